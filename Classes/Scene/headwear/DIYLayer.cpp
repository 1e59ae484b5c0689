// The pendant designer's set-up: layouts, carousels, wheels, the pendant and its clipped paint.
#include "Scene/headwear/DIYLayer.h"

#include <cstdlib>

#include "Scene/headwear/HeadwearItems.h"
#include "Scene/headwear/component/CircularAdapter.h"
#include "Scene/headwear/component/CircularScrollView.h"
#include "Scene/headwear/component/ScribblePatternItem.h"
#include "Scene/headwear/component/UIRotateScrollPan.h"
#include "depends/CMVisibleRect.h"
#include "depends/component/CSVParse.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/ui/ActionTimeline.h"
#include "engine/ui/LayoutReader.h"
#include "myutils/UtilSet.h"

namespace {

// Builds the pendant designer in stages, from layouts and choosers to the pendant itself. init
// loads the main layout first, because the frame carousel and both wheels hang on image views
// found in it. The carousels and wheels report through callbacks to the methods that apply a
// choice. initAccessory then stacks the pendant: the ground picture, the clipped paint and pattern
// over it, and the armature on top. A missing holder or picture leaves its member null and the
// rest of the set-up goes on.
constexpr const char* kPatternIcons = "content/DIY/pattern/icon/%d.png";
constexpr const char* kDecorationIcons = "content/DIY/decoration/icon/%d.png";
constexpr const char* kPatternPicture = "content/DIY/pattern/1.png";
constexpr const char* kGroundingPictures = "content/DIY/frame/grounding%d.png";
constexpr const char* kDecorationPictures = "content/DIY/decoration/%d.png";
constexpr float kCarouselHeight = 142;
constexpr float kWheelRadius = 80;
constexpr float kWheelStep = 60;
constexpr int kLastPatternIcon = 16;
constexpr int kLastDecorationIcon = 10;
const engine::Vec2 kPatternOffset(0, -130);

// A cell as the C library's atoi reads it, kept to its low 8 bits (256 is 0, -1 is 255).
uint8_t channelOf(const std::string& cell) {
    // Text that does not begin with a number gives 0, and 300 wraps round to 44 instead of
    // stopping at 255.
    return static_cast<uint8_t>(std::strtol(cell.c_str(), nullptr, 10));
}

engine::Node* findTaggedIcon(const std::vector<engine::Node*>& icons, int tag) {
    for (engine::Node* icon : icons) {
        if (icon->getTag() == tag) return icon;
    }
    return nullptr;
}

}  // namespace

// Balances the retain in initUI; the timeline is the one member held by a count of its own.
DIYLayer::~DIYLayer() {
    if (_doneTimeline) _doneTimeline->release();
}

bool DIYLayer::init() {
    // Only a failure of the main layout makes the designer fail. The later stages return nothing
    // and just log what they lack.
    if (!StudioLayer::initWithCSBFile(kLayout)) return false;
    if (m_pTimeline) m_pTimeline->gotoFrameAndPause(0);
    setBackground(kBackground);
    initUI();
    initCircularScrollView();
    initRotateScrollPan();
    initAccessory();
    swallowTouchesBeneath();
    return true;
}

// Tied to this node in the scene graph, so the listener's turn follows the designer's place in the
// drawing order and needs no fixed priority.
void DIYLayer::swallowTouchesBeneath() {
    // Drawn before its own children, the designer hears a touch only when none of its
    // widgets took it, and keeps it from the scene beneath.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _swallower = listener;
}

void DIYLayer::initUI() {
    _doneLayout = engine::ui::LayoutReader::createNode(kDoneLayout);
    if (!_doneLayout) {
        engine::log("DIYLayer: layout %s did not load", kDoneLayout);
        return;
    }
    StudioLayer::fitToVisibleArea(_doneLayout);
    // One above the colour carousel's 99, so the done button stays on top where the two overlap.
    addToUILayer(_doneLayout, 100);
    _doneTimeline = engine::ui::LayoutReader::createTimeline(kDoneLayout);
    if (_doneTimeline) {
        // Retained because the member is used beyond this call, while the action running on the
        // layout may end and let go of it.
        _doneTimeline->retain();
        _doneLayout->runAction(_doneTimeline);
    }
    setClickForBtns(_doneLayout);
}

std::vector<engine::Node*> DIYLayer::loadItemData(const std::string& category) {
    return loadItemIcons(getRootPath(), category);
}

void DIYLayer::initCircularScrollView() {
    const float visibleWidth = engine::Director::getInstance()->getVisibleSize().width;
    // Both carousels are as wide as the visible area, so half of it is the middle of each: 640
    // gives 320.
    const float centreX = 0.5f * visibleWidth;
    if (engine::ui::ImageView* holder = findImageView("icon_bg")) {
        _frameView = CircularScrollView::create(engine::Size(visibleWidth, kCarouselHeight));
        const engine::Size size = holder->getContentSize();
        // Centres the carousel on its holder, whose size comes from the layout.
        _frameView->setPosition(size.width / 2, size.height / 2);
        holder->addChild(_frameView);
        _frameView->setSpace(20);
        _frameView->setScrollCallback([this] { frameCircularViewCall(); });
        _frameView->setEnableAdjust(true, centreX);
        _frameView->setEnableThrow(false);
        _frameAdapter = CircularAdapter::create(_frameView);
        _frameAdapter->setType("frame");
        _frameAdapter->setDatas(loadItemData("frame"));
    } else {
        engine::log("DIYLayer: the layout has no icon_bg for the frames");
    }

    _colourView = CircularScrollView::create(engine::Size(visibleWidth, kCarouselHeight));
    // Placed directly on the UI layer at design coordinates counted from the bottom border, so
    // unlike the frame carousel it needs no holder in the layout.
    CMVisibleRect::setPositionAdapted(_colourView, 320, 265, CMVisibleRect::kBorderDesign,
                                      CMVisibleRect::kBorderBottom);
    addToUILayer(_colourView, 99);
    _colourView->setSpace(10);
    _colourView->setScrollCallback([this] { colorCircularViewCall(); });
    _colourView->setEnableAdjust(true, centreX);
    _colourView->setEnableThrow(false);
    _colourAdapter = CircularAdapter::create(_colourView);
    // The colour table first: a colour item without a row of its own is left out.
    _colours = readColorTable(kColourTable);
    addColourItems(loadItemData("color"), loadItemData("bling_color"));
}

// Works only on its arguments, so the order can be checked without a scene. With glitter icons 1
// and 2, colour icons 1 to 3 and two table rows, the plan is eraser, colour 1, glitter 2, colour
// 2; colour 3 drops out because 3 is more than 2.
std::vector<DIYLayer::ColourItem> DIYLayer::planColourItems(
    const std::vector<engine::Node*>& colours, const std::vector<engine::Node*>& glitters,
    size_t tableRows) {
    std::vector<ColourItem> plan;
    for (int k = 1; k <= kCarouselColours; ++k) {
        if (findTaggedIcon(glitters, k)) {
            plan.push_back({k == 1 ? ColourItem::kEraser : ColourItem::kGlitter, k});
        }
        // Table rows count from 1 here, so number k needs at least k colours in the table.
        if (findTaggedIcon(colours, k) && static_cast<size_t>(k) <= tableRows) {
            plan.push_back({ColourItem::kColour, k});
        }
    }
    return plan;
}

void DIYLayer::addColourItems(const std::vector<engine::Node*>& colours,
                              const std::vector<engine::Node*>& glitters) {
    // One entry is added to the carousel for each planned item, in the same order, so a carousel
    // position can be looked up in _colourItems.
    _colourItems = planColourItems(colours, glitters, _colours.size());
    for (const ColourItem& item : _colourItems) {
        const bool colour = item.kind == ColourItem::kColour;
        // Set anew for each item because the two kinds alternate in the plan.
        _colourAdapter->setType(colour ? "color" : "bling_color");
        // The icon is not null, as the plan lists only numbers whose icon was found in the same
        // list.
        _colourAdapter->addData(findTaggedIcon(colour ? colours : glitters, item.number));
    }
}

std::vector<engine::Color3B> DIYLayer::readColorTable(const std::string& path) {
    std::vector<engine::Color3B> colours;
    const std::unique_ptr<CSVParse> table = CSVParse::create(path);
    // An unreadable table gives no colours, and planColourItems then leaves out every colour item
    // while the eraser and glitter pens remain.
    if (!table) return colours;
    // Row 0 is skipped, so row k of the table lands at index k - 1 and a table of 21 rows gives 20
    // colours.
    for (int row = 1; row < table->getRows(); ++row) {
        colours.emplace_back(channelOf(table->getDatas(row, "r")),
                             channelOf(table->getDatas(row, "g")),
                             channelOf(table->getDatas(row, "b")));
    }
    return colours;
}

// Each wheel sits halfway up one side of its holder, the patterns at the left edge and the
// decorations at the right. A wheel whose holder is missing is not made.
void DIYLayer::initRotateScrollPan() {
    if (engine::ui::ImageView* holder = findImageView("pattern_bg")) {
        _patternWheel =
            UIRotateScrollPan::create(kPatternIcons, kWheelRadius, kWheelStep, 0, kLastPatternIcon);
        _patternWheel->setPosition(0, 0.5f * holder->getContentSize().height);
        holder->addChild(_patternWheel);
        _patternWheel->setRotateEventCallBack(
            [this](UIRotateScrollPan* wheel, int index) { patternRotatePanCall(wheel, index); });
    }
    if (engine::ui::ImageView* holder = findImageView("deco_bg")) {
        _decorationWheel = UIRotateScrollPan::create(kDecorationIcons, kWheelRadius, kWheelStep, 0,
                                                     kLastDecorationIcon);
        // Mirrors the wheel for the right edge, so that it faces the pattern wheel.
        _decorationWheel->setScaleX(-1);
        const engine::Size size = holder->getContentSize();
        _decorationWheel->setPosition(size.width, 0.5f * size.height);
        holder->addChild(_decorationWheel);
        _decorationWheel->setRotateEventCallBack(
            [this](UIRotateScrollPan* wheel, int index) { decorationRotatePanCall(wheel, index); });
    }
}

// Without the armature nothing of the pendant is made: ground, clipping, paint and pattern all
// stay null.
void DIYLayer::initAccessory() {
    _initialFrame = 1;
    _accessory = UtilSet::getInstance()->createArmature(kAccessoryFile, kAccessoryName);
    if (!_accessory) {
        engine::log("DIYLayer: no pendant armature %s", kAccessoryName);
        return;
    }
    CMVisibleRect::setPositionAdapted(_accessory, 320, 580);
    addToContentLayer(_accessory, 1);
    _accessory->getAnimation()->playWithIndex(0);

    // The armature's own position serves when it has no "ground" bone.
    engine::Vec2 centre = _accessory->getPosition();
    if (engine::Bone* ground = _accessory->getBone("ground")) {
        // The bone only marks the place. Its picture is hidden because the separate ground sprite
        // below stands in for it, under the paint.
        if (engine::Node* display = ground->getDisplayRenderNode()) display->setVisible(false);
        // The bone's anchor goes through world space into the content layer's space, where the
        // ground sprite and the clipping node are placed.
        centre = getContentLayer()->convertToNodeSpace(
            ground->convertToWorldSpace(ground->getAnchorPointInPoints()));
    }
    const std::string ground = numberedPath(kGroundingPictures, _initialFrame);
    _groundingSprite = engine::Sprite::create(ground);
    if (_groundingSprite) {
        _groundingSprite->setPosition(centre);
        addToContentLayer(_groundingSprite, 0);
    }
    // The stencil starts as an empty node, so the shape inside it can be exchanged without
    // replacing the clipping node. It is the same picture as the ground sprite, at the same
    // centre, so the paint ends at the ground's edge.
    _clipping = engine::ClippingNode::create(engine::Node::create());
    _clipping->setPosition(centre);
    // With a threshold of 0, only fully transparent pixels of the shape cut the paint away.
    _clipping->setAlphaThreshold(0);
    // Same depth as the ground sprite but added later, so it is drawn over it; the armature at
    // depth 1 covers both.
    addToContentLayer(_clipping, 0);
    if (engine::Sprite* shape = engine::Sprite::create(ground)) {
        // The tag lets the shape be found again among the stencil's children.
        _clipping->getStencil()->addChild(shape, 0, kStencilPictureTag);
    }

    showPictureOnBone(_accessory, "decorate", numberedPath(kDecorationPictures, 1));
    _paintPiece = ScribblePatternItem::create(1);
    // Added before the pattern, so the pattern band lies over the paint.
    _clipping->addChild(_paintPiece);
    _patternSprite = engine::Sprite::create(kPatternPicture);
    if (_patternSprite) {
        _patternSprite->setPosition(kPatternOffset);
        _clipping->addChild(_patternSprite);
    }
}
