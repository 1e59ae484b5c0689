/*
 * Runs the design screen of one finger from its building to the hand-over of the result. A tap on
 * the bar sets _category, switches painting on or off in NailController and fills the strip; a tap
 * on an item then reads _category to decide whether the picture becomes polish, sticker, gem or
 * decoration on the canvas. The entry plays once and opens the first category only when the table
 * is up. Finishing has a fixed order: render, copy to the other fingers if asked, call the
 * delegate, remove the layer. The delegate has to be set before that, since startRender is where
 * it is called.
 */
#include "Scene/nailpreset/NailDesignLayer.h"

#include <cstdio>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "Scene/nailpreset/finger/NailController.h"
#include "Scene/nailpreset/ui/CornerButtons.h"
#include "Scene/nailpreset/widget/PageViewer.h"
#include "base/GameData.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/CMAudioUtil.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"

namespace {

struct Category {
    const char* name;
    const char* face;  // the button's normal and pressed background
    const char* mark;  // laid over the face while the button is selected
    // The three polishes share page 1, the sticker has page 2, and gem and decorate share page 3.
    int page;
    const char* brush;  // "" for the categories that do not paint
};

// The name is also the name of the check box, by which menuClick finds the row again. The first
// row is the category the entry opens.
const Category kCategories[] = {
    {"bottle_1", "content/naildesign/ui/nail_polish_1_s.png",
     "content/naildesign/ui/nail_polish_1_d.png", 1, "content/brush_solid/solid_brush_48.png"},
    {"bottle_2", "content/naildesign/ui/nail_polish_2_s.png",
     "content/naildesign/ui/nail_polish_2_d.png", 1, "content/brush_solid/solid_brush_20.png"},
    {"bottle_3", "content/naildesign/ui/nail_polish_3_s.png",
     "content/naildesign/ui/nail_polish_3_d.png", 1, "content/brush_solid/solid_brush_48.png"},
    {"sticker", "content/naildesign/ui/fingernail_s.png", "content/naildesign/ui/fingernail_d.png",
     2, ""},
    {"gem", "content/naildesign/ui/diamond_s.png", "content/naildesign/ui/diamond_d.png", 3, ""},
    {"decorate", "content/naildesign/ui/bowknot_s.png", "content/naildesign/ui/bowknot_d.png", 3,
     ""},
};

constexpr const char* kIcons = "content/naildesign/%s/icon/%d.png";
constexpr const char* kItemPicture = "content/naildesign/%s/%ld.png";
constexpr const char* kThickBrush = "content/brush_solid/solid_brush_48.png";
constexpr const char* kDot = "content/point_1.png";
constexpr const char* kSelectedDot = "content/point_2.png";
constexpr const char* kApplyAllPicture = "ui/public/btn_applyall.png";
constexpr const char* kDonePicture = "ui/public/btn_done.png";
constexpr const char* kCategorySound = "sound/tool/select7.mp3";
constexpr const char* kClickSound = "sound/ui/button_common2.mp3";
constexpr const char* kFinePolish = "bottle_2";
constexpr const char* kPlainPolish = "bottle_1";
const std::vector<std::string> kVoices = {
    "sound/model/nail/nail_1.mp3", "sound/model/nail/nail_2.mp3", "sound/model/nail/nail_3.mp3",
    "sound/model/nail/nail_4.mp3", "sound/model/nail/nail_5.mp3"};

// Null for a name that is not in the table.
const Category* categoryNamed(const std::string& name) {
    for (const Category& category : kCategories) {
        if (name == category.name) return &category;
    }
    return nullptr;
}

// Accepts null and answers false for it, which is why menuClick may read category->brush once this
// has returned true.
bool paints(const Category* category) {
    return category && category->brush[0] != '\0';
}

// Category "gem" and number 4 give "content/naildesign/gem/4.png".
std::string itemPicture(const std::string& category, long number) {
    char path[256];
    std::snprintf(path, sizeof path, kItemPicture, category.c_str(), number);
    return path;
}

}  // namespace

// The layer joins the autorelease pool only after a successful init. A failed one is deleted here
// at once, so the destructor has to cope with a half-built screen; deleting null does nothing.
NailDesignLayer* NailDesignLayer::create(FingerLayer::FingerType finger) {
    auto* layer = new (std::nothrow) NailDesignLayer();
    if (layer && layer->initWithFingerType(finger)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

NailDesignLayer::~NailDesignLayer() {
    // Called here as well as in cleanup(), because a layer whose init failed is deleted without
    // ever having been cleaned up.
    NailController::getInstance()->releaseFingerLayers(this);
    removeAllChildrenWithCleanup(true);
    // Has to follow the removal of the children: a sprite that still lives keeps its texture in
    // use.
    engine::TextureCache::getInstance().removeUnusedTextures();
}

// Only a missing layout makes this fail; without a table or a canvas the screen still opens and
// the gap is logged. _finger must be set before showFinger, which asks the controller for that
// finger's canvas.
bool NailDesignLayer::initWithFingerType(FingerLayer::FingerType finger) {
    if (!initWithFile(kLayoutFile)) return false;
    addCategoryBar();
    _finger = finger;
    setBackground(kBackground);
    addFinishButtons();

    NailItemStrip::Style style;
    style.iconPattern = kIcons;
    style.logCacheHits = true;
    style.jumpingIcons = 6;
    style.restAfterJump = 0.2f;
    style.frameUnpickedChoice = true;
    _strip.build(this, style, [this](GridView* grid, long number) { itemClick(grid, number); });

    showFinger();
    takeEveryTouch();
    return true;
}

void NailDesignLayer::addCategoryBar() {
    _pageViewer = PageViewer::create(kBarHeight);
    for (const Category& category : kCategories) {
        engine::ui::CheckBox* box = engine::ui::CheckBox::create();
        box->loadTextures(category.face, category.face, category.mark, "", "");
        box->setName(category.name);
        // Kept in table order, so the front box belongs to kCategories[0]; playEntry relies on the
        // two matching.
        _categoryBoxes.push_back(box);
        if (_pageViewer) _pageViewer->addItem(box, category.page);
    }
    _table = engine::Sprite::create(kTablePicture);
    if (!_table) {
        engine::log("NailDesignLayer: no table %s; the screen has no category bar", kTablePicture);
        return;
    }
    _table->setAnchorPoint(engine::Vec2(0.5f, 0));
    const engine::Size table = _table->getContentSize();
    // With the anchor on its lower edge, a y of minus its own height puts the table's top on the
    // bottom border. It stays out of sight until playEntry lifts it by that same height.
    CMVisibleRect::setPositionAdapted(_table, 320, -table.height, CMVisibleRect::kBorderDesign,
                                      CMVisibleRect::kBorderBottom);
    addToUILayer(_table, 0);
    if (!_pageViewer) return;
    _pageViewer->setItemClickDelegate(
        [this](engine::Node* item, int page, int index) { menuClick(item, page, index); });
    _pageViewer->setIndicate(kDot, kSelectedDot);
    _pageViewer->setPage(kFirstPage);
    // Centred on the table and raised by kBarRaise: a table 200 high puts the bar at y 145.
    _pageViewer->setPosition(table.width * 0.5f, table.height * 0.5f + kBarRaise);
    _table->addChild(_pageViewer);
}

void NailDesignLayer::addFinishButtons() {
    addCornerButtons(this, {kApplyAllPicture, kApplyAllButton}, {kDonePicture, kDoneButton}, 10,
                     [this](engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
                         uiClick(sender, type);
                     });
}

void NailDesignLayer::showFinger() {
    NailController* nails = NailController::getInstance();
    _fingerLayer = nails->showFingerLayer(_finger, this, 0);
    if (!_fingerLayer) {
        engine::log("NailDesignLayer: no canvas for finger %d; there is nothing to design",
                    int(_finger));
        return;
    }
    char skin[128];
    // Model ids are shifted by one for the file name: model 0 wears finger_1.png.
    std::snprintf(skin, sizeof skin, kFingerSkin, GameData::getInstance()->getModelId() + 1);
    _fingerLayer->setFingerSkin(skin);
    // The same brush as that of "bottle_1", the category the entry opens without going through
    // menuClick.
    _fingerLayer->setUseBrush(kThickBrush);
}

// The screen lies over the salon and its top bar: touches that nothing on it takes stop here.
void NailDesignLayer::takeEveryTouch() {
    auto* shield = engine::EventListenerTouchOneByOne::create();
    shield->setSwallowTouches(true);
    shield->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        // False while the screen or one of its ancestors is hidden, so a hidden screen swallows
        // nothing.
        return NodeHelper::getInstance()->isAncestorsVisible(this);
    };
    // With scene graph priority, nodes drawn above this layer are asked first, so its own buttons
    // still get their touches before the shield does.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(shield, this);
}

void NailDesignLayer::cleanup() {
    // The canvas goes back uncleaned, so it can still paint on the next visit.
    NailController::getInstance()->releaseFingerLayers(this);
    StudioLayer::cleanup();
}

void NailDesignLayer::onEnter() {
    StudioLayer::onEnter();
    // onEnter runs again whenever the layer re-enters a running scene. A second entry would lift
    // the table by another full height.
    if (!_firstEntry) return;
    _firstEntry = false;
    playEntry();
}

void NailDesignLayer::playEntry() {
    if (_table) {
        _table->runAction(engine::MoveBy::create(kTableRiseSeconds,
                                                 engine::Vec2(0, _table->getContentSize().height)));
    }
    if (_pageViewer) _pageViewer->setPage(kFirstPage);
    // The wait equals the table's rise, so the bar begins to scroll from its third page to its
    // first as the table arrives. The sequence runs on the layer, not on the table, and so still
    // opens the first panel when there is no table.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kTableRiseSeconds), engine::CallFunc::create([this] {
            if (_pageViewer) _pageViewer->scrollToPage(1, kBarScrollSeconds, nullptr);
            if (!_categoryBoxes.empty()) _categoryBoxes.front()->setSelected(true);
            _category = kCategories[0].name;
            showItemPanel(_category);
        })));
}

void NailDesignLayer::menuClick(engine::Node* item, int, int) {
    auto* box = dynamic_cast<engine::ui::CheckBox*>(item);
    if (!box) return;
    box->setSelected(true);
    CMAudioUtil::getInstance()->playEffect(kCategorySound);
    setMenusState(false);
    // setMenusState has just cleared every box, this one included. Selecting it again also means
    // that a tap on the current category leaves it selected.
    box->setSelected(true);
    _category = box->getName();
    NailController* nails = NailController::getInstance();
    // Painting is switched off for every category first; only a row with a brush turns it on again
    // below.
    nails->setPaintEnable(_finger, false);
    const Category* category = categoryNamed(_category);
    if (paints(category)) {
        // Painting goes on with the polish picked last.
        nails->setPaintEnable(_finger, true);
        nails->setFingerUseBrush(_finger, category->brush);
    }
    showItemPanel(_category);
}

void NailDesignLayer::setMenusState(bool selected) {
    for (engine::ui::CheckBox* box : _categoryBoxes)
        box->setSelected(selected);
}

// Only the strip sees the replaced name: _category stays "bottle_2", so itemClick can still tell
// the two polishes apart.
void NailDesignLayer::showItemPanel(const std::string& category) {
    // The fine polish offers the plain polishes with a thinner brush.
    const std::string shown = category == kFinePolish ? kPlainPolish : category;
    _strip.show(shown, _table ? _table->getContentSize().height : 0);
}

void NailDesignLayer::itemClick(GridView*, long number) {
    CMAudioUtil* audio = CMAudioUtil::getInstance();
    // One voice at most in kVoicePauseSeconds: a tap at 0 seconds speaks, one at 3 stays silent,
    // one at 6 speaks again. The click sound is played for every tap.
    if (_voiceAllowed) {
        _voiceAllowed = false;
        audio->playRandomEffect(kVoices);
        NodeHelper::getInstance()->delayInvoked(
            kVoicePauseSeconds, [this] { _voiceAllowed = true; }, this);
    }
    audio->playEffect(kClickSound);
    ChoiceAdapter* adapter = _strip.getAdapter();
    if (!adapter) return;
    // Read before choose() replaces it; afterwards a sticker picked twice could not be told from a
    // new one.
    const long previous = adapter->getChoose();
    _strip.choose(number);
    const std::string path = itemPicture(adapter->getType(), number);

    NailController* nails = NailController::getInstance();
    nails->setPaintEnable(_finger, false);
    // Tests the category on the bar, not the adapter's type, which is "bottle_1" for the fine
    // polish too. Item 3 of "bottle_2" therefore paints with bottle_1/3.png, and the finer line
    // comes from the brush set in menuClick.
    if (paints(categoryNamed(_category))) {
        nails->setPaintEnable(_finger, true);
        nails->setFingerStickerScribble(
            _finger, _category == kFinePolish ? itemPicture(kPlainPolish, number) : path);
    } else if (_category == "sticker") {
        // The chosen sticker picked again takes it off: no frame then.
        _strip.choose(number == previous ? -1 : number);
        nails->setFingerStickerSkin(_finger, path);
    } else if (_category == "gem") {
        nails->addFingerGem(_finger, path);
    } else if (_category == "decorate") {
        nails->addFingerDecorate(_finger, path);
    }
}

void NailDesignLayer::uiClick(engine::Ref* sender, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    auto* widget = dynamic_cast<engine::Node*>(sender);
    // Any sender other than the apply-all button counts as done.
    const bool all = widget && widget->getName() == kApplyAllButton;
    // Must come before the removal below: cleanup() gives the canvas back, and the render is made
    // from it.
    startRender(all);
    CMAudioUtil::getInstance()->playEffect(kClickSound);
    // Freed at the end of the frame: this call still runs inside one of its buttons.
    retain();
    autorelease();
    removeFromParentAndCleanup(true);
}

// The delegate is called last, so the other fingers already have the design when it hears that all
// is true.
void NailDesignLayer::startRender(bool all) {
    NailController* nails = NailController::getInstance();
    engine::RenderTexture* render = nails->renderDesignNail(_finger);
    if (all) nails->applyToAllNail(_finger);
    if (_delegate) _delegate(_finger, render, all);
}
