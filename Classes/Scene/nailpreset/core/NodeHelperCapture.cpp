// Drawing a set of nodes into a picture of a given size.
#include <algorithm>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "myutils/NodePlacements.h"

namespace {

// The scale at which the visible area covers the picture.
float coveringScale(const engine::Size& size) {
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio wins, so no side is left bare and the other may overflow. For a 480x480
    // picture of a 960x640 area the ratios are 0.5 and 0.75; at 0.75 the area measures 720x480 and
    // loses 120 at the left and right.
    const float byWidth = size.width / visible.width;
    const float byHeight = size.height / visible.height;
    return std::max(byWidth, byHeight);
}

}  // namespace

engine::RenderTexture* NodeHelper::captureScreen(const std::vector<engine::Node*>& nodes,
                                                 const engine::Size& size, bool fixedScale) {
    // Checked before any node is moved, so this exit has nothing to restore.
    if (!engine::Director::getInstance()->getRenderer()) {
        engine::log("NodeHelper::captureScreen: no renderer to draw with");
        return nullptr;
    }
    std::vector<engine::Node*> present;
    std::copy_if(nodes.begin(), nodes.end(), std::back_inserter(present),
                 [](engine::Node* node) { return node != nullptr; });

    const float scale = fixedScale ? 1.0f : coveringScale(size);
    // Must be built before the loop below, which overwrites the anchor mode, scale, anchor and
    // position that restore() brings back.
    const NodePlacements placements(present);
    for (engine::Node* node : present) {
        node->setIgnoreAnchorPointForPosition(false);
        node->setScale(scale);
        node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        node->setPosition(size.width / 2, size.height / 2);
    }

    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                      engine::PixelFormat::RGBA8888, true);
    if (texture) {
        // Cleared to transparent, so places no node covers stay see-through.
        texture->beginWithClear(0, 0, 0, 0);
        for (engine::Node* node : present)
            texture->visitNode(node);
        // end() draws at once, so the picture is whole before the nodes move back.
        texture->end();
    }
    // Runs even when the texture could not be created, because the nodes have been moved by then.
    placements.restore();
    if (texture && texture->getTexture()) texture->getTexture()->setAntiAliasTexParameters();
    return texture;
}
