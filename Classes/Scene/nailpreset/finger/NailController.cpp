/*
 * Keeps the finger canvases in one vector and routes work to them by finger type. Calls that name
 * a finger go through findFingerLayer, which builds a missing canvas on demand, so they work
 * before loadData too. Calls that walk the vector, such as renderAllDesignNail and
 * setFingersStencil, reach just the canvases made so far. The vector owns one reference per
 * canvas, taken in addFingerLayer and given back in clearData, so a canvas can move between hosts
 * without being freed.
 */
#include "Scene/nailpreset/finger/NailController.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Node.h"
#include "engine/render/RenderTexture.h"

namespace {

// Relies on the five enumerators being consecutive, as the loop in loadData does.
bool isFinger(FingerLayer::FingerType type) {
    return type >= FingerLayer::FINGER_1 && type <= FingerLayer::FINGER_5;
}

}  // namespace

void NailController::loadData() {
    for (int type = FingerLayer::FINGER_1; type <= FingerLayer::FINGER_5; ++type) {
        // The result is not needed: a canvas that cannot be built is logged and left out, so the
        // vector can end up with fewer than five.
        findFingerLayer(static_cast<FingerType>(type));
    }
    // Lookups made before may have added fingers out of order.
    std::sort(_fingerLayers.begin(), _fingerLayers.end(),
              [](const FingerLayer* a, const FingerLayer* b) {
                  return a->getFingerType() < b->getFingerType();
              });
}

void NailController::clearData() {
    std::vector<FingerLayer*> layers;
    // The member is emptied before the first canvas goes, so anything that runs during a removal
    // finds no canvas that is about to be released, and the loop walks a list nobody else can
    // change.
    layers.swap(_fingerLayers);
    for (FingerLayer* layer : layers) {
        layer->removeFromParentAndCleanup(true);
        // Comes last, because the canvas may be freed here once its parent has let go of it.
        layer->release();
    }
}

FingerLayer* NailController::findFingerLayer(const FingerType& type) {
    for (FingerLayer* layer : _fingerLayers) {
        if (layer->getFingerType() == type) return layer;
    }
    if (!isFinger(type)) {
        engine::log("NailController: %d is not a finger", static_cast<int>(type));
        return nullptr;
    }
    return addFingerLayer(type);
}

FingerLayer* NailController::addFingerLayer(FingerType type) {
    FingerLayer* layer = FingerLayer::create(type);
    if (!layer) {
        engine::log("NailController: the canvas of finger %d could not be built",
                    static_cast<int>(type));
        return nullptr;
    }
    // This reference keeps the canvas alive while it has no parent, as between releaseFingerLayers
    // and the next showFingerLayer.
    layer->retain();
    _fingerLayers.push_back(layer);
    return layer;
}

engine::RenderTexture* NailController::renderDesignNail(const FingerType& type) {
    FingerLayer* layer = findFingerLayer(type);
    return layer ? layer->renderDesignNail() : nullptr;
}

NailController::Renders NailController::renderAllDesignNail() {
    Renders renders;
    for (FingerLayer* layer : _fingerLayers) {
        if (engine::RenderTexture* render = layer->renderDesignNail()) {
            renders[layer->getFingerType()] = render;
        }
    }
    return renders;
}

void NailController::applyToAllNail(const FingerType& source) {
    FingerLayer* from = findFingerLayer(source);
    if (!from) return;
    ScribbleShapeNode* paint = from->getScribbleShapeNode();
    engine::Sprite* sticker = from->getSticker();
    // The child lists are copied, so each finger receives the same nodes whatever the change calls
    // below do to the layers.
    const std::vector<engine::Node*> decorations = from->getDecorateLayer()->getChildren();
    const std::vector<engine::Node*> gems = from->getGemLayer()->getChildren();
    for (FingerLayer* layer : _fingerLayers) {
        if (layer->getFingerType() == source) continue;
        // A null paint is ignored there, so a source without a paint canvas leaves the paint of
        // the other fingers as it was.
        layer->changeScribbleNodeSkin(paint);
        layer->changeStickerSkin(sticker);
        layer->changeDecorates(decorations);
        layer->changeGems(gems);
    }
}

void NailController::addFingerGem(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->addGem(path);
}

void NailController::addFingerDecorate(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->addDecorate(path);
}

void NailController::setFingerStickerScribble(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->setStickerScribble(path);
}

void NailController::setFingerStickerSkin(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->setStickerSkin(path);
}

void NailController::setFingerUseBrush(const FingerType& type, const std::string& path) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->setUseBrush(path);
}

void NailController::setPaintEnable(const FingerType& type, bool enable) {
    if (FingerLayer* layer = findFingerLayer(type)) layer->setPaintEnable(enable);
}

void NailController::setFingersStencil(const std::string& path) {
    for (FingerLayer* layer : _fingerLayers)
        layer->setFingerStencil(path);
}

void NailController::setFingerHighLight(const std::string& path) {
    for (FingerLayer* layer : _fingerLayers)
        layer->setFingerHighLight(path);
}

FingerLayer* NailController::showFingerLayer(const FingerType& type, engine::Node* host, int z) {
    FingerLayer* layer = findFingerLayer(type);
    if (!layer || !host) return layer;
    // A canvas already on this host is left alone and keeps its old z; `z` counts just when the
    // canvas moves.
    if (layer->getParent() != host) {
        layer->removeFromParentAndCleanup(false);
        host->addChild(layer, z);
    }
    return layer;
}

void NailController::releaseFingerLayers(engine::Node* host) {
    if (!host) return;
    for (FingerLayer* layer : _fingerLayers) {
        // The parent check matters when screens overlap: if the next screen has already taken a
        // canvas, a late call from the old host must not pull it off again.
        if (layer->getParent() == host) layer->removeFromParentAndCleanup(false);
    }
}
