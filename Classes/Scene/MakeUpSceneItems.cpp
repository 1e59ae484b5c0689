// The makeup station's model and items: the face skeleton with its start slots, the two item
// grids, the pick (a painting tool's new picture, or an item on the model and in the record)
// and the face render.
#include "MyEffect/ScribbleSpineNode.h"
#include "MyEffect/SpineLogics.h"
#include "Scene/MakeUpScene.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "depends/component/FileUtility.h"
#include "depends/component/IconCells.h"
#include "depends/component/SpineUtils.h"
#include "depends/module/ToolManager.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/skeleton/SkeletonAnimation.h"

using engine::spine::SkeletonAnimation;

namespace {

// Fills the makeup station: it puts up the face skeleton, builds two item grids over one tap
// handler and turns a tap into a visible change. A tap takes its category from the tapped grid's
// adapter; a tool with a SpineLogic is given a new picture to paint, while with other tools the
// item is written to GameData and then hung on skeleton slots. Categories come in pairs, a base
// name and the same name with "_b", and slots go by the base name. The face render later reads the
// same record and the cached paint canvases to make one sprite.
constexpr float kGridHeightCut = 80.0f;
constexpr float kGoodGridShiftX = 30.0f;
constexpr float kGridShiftY = -5.0f;

const char* const kPlaceholderSlots[] = {"earings", "blusher", "eyeliner",   "headwear", "necklace",
                                         "h_brow",  "eyelash", "eye_shadow", "h_eyelash"};

// The slots whose canvases the face render draws, in order.
const char* const kSavedCanvases[] = {"h_eye",   "eyeliner", "h_brow", "eye_shadow",
                                      "eyelash", "blusher",  "face",   "mouth"};

bool endsWith(const std::string& text, const std::string& suffix) {
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string itemPicture(const std::string& type, long index) {
    return MakeUpLayer::getMakeUpRootPath() + "/" + type + "/" + std::to_string(index) + ".png";
}

std::string layerPicture(const std::string& type, long index, int layer) {
    return MakeUpLayer::getMakeUpRootPath() + "/" + type + "/" + std::to_string(index) + "_" +
           std::to_string(layer) + ".png";
}

// A picture through the texture cache, quietly null when there is none.
engine::Texture2D* loadPicture(const std::string& path) {
    if (!FileUtility::isFileExist(path)) return nullptr;
    return engine::TextureCache::getInstance().addImage(path);
}

}  // namespace

// "necklace_b" has 10 characters, so the first 8 stay and give "necklace"; a name without the
// ending comes back as it is.
std::string MakeUpScene::baseName(const std::string& type) {
    return endsWith(type, "_b") ? type.substr(0, type.size() - 2) : type;
}

SkeletonAnimation* MakeUpScene::getSkeleton() const {
    return dynamic_cast<SkeletonAnimation*>(getModel());
}

// ---- the model ----

void MakeUpScene::initModel() {
    SkeletonAnimation* model = SkeletonAnimation::createWithJsonFile(kSkeletonFile, kAtlasFile, 1);
    if (!model) {
        engine::log("MakeUpScene: the model did not load; the station goes on without her");
        return;
    }
    setModel(model);
    CMVisibleRect::setPosition(model, 320, -250, CMVisibleRect::kBorderDesign,
                               CMVisibleRect::kBorderDesign);
    addToContentLayer(model, 0, 0);
    model->setAnimation(kModelTrack, kReaction, false);
    // Queued behind the reaction on the same track, so the eyes close after it ends; setAnimation
    // here would cut the reaction off.
    model->addAnimation(kModelTrack, kCloseEye, false, 0);
}

void MakeUpScene::replaceModel() {
    SkeletonAnimation* model = getSkeleton();
    if (!model) return;
    for (const char* slot : kPlaceholderSlots)
        SpineUtils::changeDisplay(model, slot, kPlaceholder);
    switch (GameData::getInstance()->getModelId()) {
        case 1:
            SpineUtils::changeDisplay(model, "h_model", "content/makeup/model/model1.png");
            SpineUtils::changeDisplay(model, "h_close_eye", "content/makeup/model/close_eye1.png");
            break;
        case 2:
            SpineUtils::changeDisplay(model, "h_model", "content/makeup/model/model2.png");
            SpineUtils::changeDisplay(model, "h_close_eye", "content/makeup/model/h_close_eye.png");
            break;
        default:
            break;
    }
}

// Appends without clearing, and the order matters: saveMakeUpSprite draws the canvases in this
// sequence, so a later name covers an earlier one.
void MakeUpScene::initSaveBoneNames(std::vector<std::string>& names) {
    names.insert(names.end(), std::begin(kSavedCanvases), std::end(kSavedCanvases));
    setMakeUpSizeAndScale(engine::Size(kFaceSize, kFaceSize), 1);
}

// ---- the grids ----

void MakeUpScene::initGridAndAdapter() {
    auto onItem = [this](GridView* grid, long index) { itemClick(grid, index); };
    // Each piece is built only while its pointer is null, so a repeated call keeps the existing
    // grids and adapters and tries again what failed.
    if (!_gridView) {
        _gridView = itemgrids::makeGrid(
            findNodeByName(getRootNode(), kGoodHost), kSceneName, kGoodHost, kGridHeightCut,
            engine::Vec2(kGoodGridShiftX, kGridShiftY), kGoodGridTag, onItem);
    }
    if (_gridView && !_adapter) _adapter = ChoiceAdapter::create(_gridView, kFramePicture);
    if (_gridView) _gridView->setVisible(false);
    if (!_badGridView) {
        _badGridView =
            itemgrids::makeGrid(findNodeByName(getRootNode(), kBadHost), kSceneName, kBadHost,
                                kGridHeightCut, engine::Vec2(0, kGridShiftY), kBadGridTag, onItem);
    }
    if (_badGridView && !_badAdapter) {
        _badAdapter = ChoiceAdapter::create(_badGridView, kFramePicture);
    }
    if (_badGridView) _badGridView->setVisible(false);
}

// Opens closed grids, and nudges them when they already stand open. Without the good grid, or
// while a timeline is playing, the call does nothing.
void MakeUpScene::showGrid() {
    if (!_gridView || isTimelinePlaying()) return;
    if (isGridHidePending()) {
        // Still closing: the grids slid away, so they open afresh.
        _gridHide.cancel(this);
        // With the pending hide cancelled, its work is done here at once; the visibility test
        // below then sees closed grids and opens them instead of nudging.
        itemgrids::setVisible(_gridView, _badGridView, false);
    }
    if (!_gridView->isVisible()) {
        playAction("in_2", false);
        itemgrids::openWithGlide(_gridView, kOpenGlideSeconds);
        itemgrids::openWithGlide(_badGridView, kOpenGlideSeconds);
    } else {
        // One nudge at a time: the flag stays set until the callback clears it, so quick taps
        // cannot stack movements on a grid that is already off its place.
        if (_isNudging) return;
        _isNudging = true;
        itemgrids::nudge(_gridView, _badGridView, kNudgeDistance, kNudgeSeconds,
                         [this] { _isNudging = false; });
    }
    if (_buttonLayer && _buttonLayer->isSettingOpen()) _buttonLayer->closeSetting();
}

void MakeUpScene::hideGrid() {
    if (!itemgrids::isShown(_gridView) || isTimelinePlaying() || isGridHidePending()) return;
    playAction("out_2", false);
    // The grids stay visible while "out_2" plays and are switched off afterwards; until then
    // isGridHidePending lets showGrid step in and makes a second hideGrid return.
    _gridHide.schedule(this, kGridHideSeconds,
                       [this] { itemgrids::setVisible(_gridView, _badGridView, false); });
    // Dropped at once, not with the delayed hide: itemClick returns without a tool, so taps on the
    // sliding grids do nothing.
    setCurrentTool(nullptr);
}

void MakeUpScene::changeGridData(const std::string& type) {
    const GridCells cells = getIconData(type);
    if (!_adapter) {
        engine::log("Assert failed: %s", kNoAdapterMessage);
    } else {
        _adapter->setData(cells, type);
        if (type != "hair" && type != "h_eye") _adapter->defaultChoose();
    }
    const std::string alternate = type + "_b";
    if (_badAdapter) _badAdapter->setData(getIconData(alternate), alternate);
    _currentType = type;
}

GridCells MakeUpScene::getIconData(const std::string& type) {
    return loadIconData(type);
}

GridCells MakeUpScene::loadIconData(const std::string& type) {
    const std::string folder = getIconPath(type);
    engine::log("icon count = %d", FileUtility::getImgFileCount(folder));
    return loadNumberedIcons(folder, kCellPicture);
}

// ---- the pick ----

void MakeUpScene::itemClick(GridView* grid, long index) {
    Tool* tool = getCurrentTool();
    if (!tool || !grid) return;
    // The category comes from the grid that was tapped: the grids show one category, whatever
    // tool was dragged since.
    std::string type;
    if (grid->getTag() == kGoodGridTag && _adapter) type = _adapter->getType();
    if (grid->getTag() == kBadGridTag && _badAdapter) type = _badAdapter->getType();
    if (type.empty()) return;
    engine::log("item -----type%s", type.c_str());
    // The kind of logic decides the pick: a SpineLogic tool paints, so only its target changes;
    // other tools put the item on at once.
    if (dynamic_cast<SpineLogic*>(tool->getLogic())) {
        if (!retarget(tool, type, index)) return;
    } else {
        engine::log("1234");
        changeClothes(type, index);
        playPickVoice(type);
        react();
    }
    itemgrids::frameChoice(grid->getTag(), kGoodGridTag, kBadGridTag, index, _adapter.get(),
                           _badAdapter.get());
}

bool MakeUpScene::retarget(Tool* tool, const std::string& type, long index) {
    // Relies on itemClick having tested the type with dynamic_cast; another caller must do the
    // same, as static_cast checks nothing.
    auto* logic = static_cast<SpineLogic*>(tool->getLogic());
    const ToolBean* bean = tool->getToolBean();
    // Both grids of a pair suit one tool: with targetPath "blusher", the types "blusher" and
    // "blusher_b" pass and "eyelash" is refused.
    if (!bean || baseName(type) != bean->targetPath) {
        engine::log(
            "MakeUpScene: the grids show %s, not what the current tool paints; the pick "
            "is left",
            type.c_str());
        return false;
    }
    const std::string target = "makeup/" + type + "/" + std::to_string(index) + ".png";
    logic->setTargetPath(target);
    if (ScribbleSpineNode* canvas = logic->getCanvas()) canvas->useTarget(target);
    if (!tool->isActionLocked()) {
        ToolManager::getInstance()->executeEffect(tool, ToolPhase::Click, true);
    }
    return true;
}

// A pick during the cooldown stays silent, so quick picks do not pile voices on each other.
void MakeUpScene::playPickVoice(const std::string& type) {
    // On the scene's own scheduler: the cooldown ends with the station.
    if (!_voiceCooldown.start(this)) return;
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    if (type == "hair_b") {
        audio->playEffect(kBadHairVoice);
    } else if (type == "headwear_b") {
        audio->playEffect(kBadHeadwearVoice);
    } else {
        audio->playRandomEffect(_voiceList);
    }
}

// Writes the record before it looks for the model, so a choice is kept even when no skeleton
// loaded. Categories without a branch leave the record alone and still go on the model.
void MakeUpScene::changeClothes(const std::string& type, long index) {
    GameData* record = GameData::getInstance();
    if (type == "h_eye" || type == "h_eye_b") {
        record->setEyeId(index);
        // The number counts within one category, so the full name is kept with it: 3 in "h_eye"
        // and 3 in "h_eye_b" are different pictures, and saveMakeUpSprite builds the path from
        // both.
        record->setEyeStr(type);
    } else if (type == "earings" || type == "earings_b") {
        record->setEarringId(index);
        record->setEarringStr(type);
    } else if (type == "hair") {
        record->setHairstr("good" + std::to_string(index));
    } else if (type == "hair_b") {
        record->setHairstr("bad" + std::to_string(index));
    } else if (type == "headwear" || type == "headwear_b") {
        record->setHeadwearId(index);
        record->setHeadwearStr(type);
    } else if (type == "necklace" || type == "necklace_b") {
        record->setNecklaceId(index);
        record->setNecklaceStr(type);
    }
    if (!getSkeleton()) {
        engine::log("%s", kNoModelMessage);
        return;
    }
    putOnModel(baseName(type), type, index);
}

void MakeUpScene::putOnModel(const std::string& base, const std::string& type, long index) {
    SkeletonAnimation* model = getSkeleton();
    // Layer slots "<base>_1", "<base>_2"... up to the first the skeleton lacks; slot names use
    // the base name, pictures the full category.
    for (int layer = 1;; ++layer) {
        const std::string slot = base + "_" + std::to_string(layer);
        // Tested only at the foot of the loop, so layer 1 is tried even for a skeleton with no
        // "necklace_1"; that pass can still reach the flat slot "necklace" before the loop ends.
        const bool slotExists = model->findSlot(slot) != nullptr;
        if (engine::Texture2D* picture = loadPicture(layerPicture(type, index, layer))) {
            SpineUtils::changeDisplay(model, slot, picture);
        } else if (base == "hair" && layer == 2) {
            // A look without a back layer clears it.
            SpineUtils::changeDisplay(model, "hair_2", kPlaceholder);
            return;
        } else if (layer == 1) {
            // Without a picture for layer 1 the item may be one flat image: necklace 5 with no
            // "5_1.png" shows "5.png" on the slot "necklace".
            if (engine::Texture2D* whole = loadPicture(itemPicture(type, index))) {
                SpineUtils::changeDisplay(model, base, whole);
            }
        }
        if (!slotExists) break;
    }
    engine::TextureCache::getInstance().removeUnusedTextures();
}

// ---- the face render ----

engine::Sprite* MakeUpScene::saveMakeUpSprite(float /*x*/, float /*y*/) {
    const engine::Vec2 offset = CMVisibleRect::getDesignOffset();
    // Moves canvases from scene coordinates into the texture: with a zero design offset, one at
    // (250, 600) is drawn at (200, 250).
    const engine::Vec2 shift(-50 - offset.x, -350 - offset.y);
    const engine::Size size = getMakeUpSize();
    engine::RenderTexture* face = engine::RenderTexture::create(int(size.width), int(size.height));
    if (!face) {
        engine::log("MakeUpScene: no %dx%d render texture for the face", int(size.width),
                    int(size.height));
        return nullptr;
    }
    face->beginWithClear(0, 0, 0, 0);
    for (const std::string& name : getSaveBoneNames()) {
        ScribbleSpineNode* canvas = ScribbleSpineNode::getScribbleNodeIncache(name);
        if (!canvas) continue;
        // The canvases are live nodes, so each is moved for its visit alone and put back;
        // otherwise the painted face would jump on screen.
        const engine::Vec2 place = canvas->getPosition();
        canvas->setPosition(place + shift);
        face->visitNode(canvas);
        canvas->setPosition(place);
    }
    GameData* record = GameData::getInstance();
    // Id 0 counts as no eyes chosen. The recorded eyes are drawn after the canvases, so they lie
    // over the makeup.
    if (record->getEyeId() != 0) {
        const std::string eyes = itemPicture(record->getEyeStr(), record->getEyeId());
        if (engine::Texture2D* picture = loadPicture(eyes)) {
            engine::Sprite* sprite = engine::Sprite::createWithTexture(picture);
            sprite->setPosition(kEyeX, kEyeY);
            face->visitNode(sprite);
        }
    }
    face->end();
    face->saveToFile(faceFileName(), true);
    engine::log("path  %s", engine::FileUtils::getInstance().getWritablePath().c_str());
    engine::Sprite* sprite = engine::Sprite::createWithTexture(face->getTexture());
    // Render textures hold their rows bottom up, so a sprite made straight from one needs the flip
    // to stand upright.
    if (sprite) sprite->setFlippedY(true);
    return sprite;
}
