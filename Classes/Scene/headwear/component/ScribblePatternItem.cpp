/*
 * Lets the player colour a decoration by touch, with a brush or with powder stamps. A hidden
 * picture gives the size and the coordinates, a canvas of the same size takes the paint, and an
 * image in memory maps each spot to a region colour. A press first reads the region colour under
 * the finger and hands it to the canvas, then paints. The brush follows the moves, while powder
 * stamps at once, at intervals under a resting finger, and at each quick move.
 */
#include "Scene/headwear/component/ScribblePatternItem.h"

#include <new>

#include "Scene/headwear/HeadwearItems.h"
#include "depends/component/scribble/ScribbleUtil.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/events/Touch.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "myutils/UtilSet.h"

ScribblePatternItem* ScribblePatternItem::create(int designNumber) {
    auto* piece = new (std::nothrow) ScribblePatternItem();
    if (!piece) return nullptr;
    piece->autorelease();
    // The result of the init is not passed on: the caller gets a piece even when its picture or
    // canvas is missing, which is why later methods test _display and _canvas.
    piece->initWithFile(designNumber);
    return piece;
}

ScribblePatternItem::~ScribblePatternItem() = default;

std::string ScribblePatternItem::decorationPicture(int designNumber) {
    return numberedPath("content/DIY/decoration/%d.png", designNumber);
}

std::string ScribblePatternItem::regionPicture(int designNumber) {
    // Design 3 has its picture in 3.png and its regions in 3a.png; the second file serves both as
    // the canvas's pattern and as the region map.
    return numberedPath("content/DIY/decoration/%da.png", designNumber);
}

bool ScribblePatternItem::initWithFile(int designNumber) {
    if (!Node::init()) return false;
    _designNumber = designNumber;
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    _display = engine::Sprite::create(decorationPicture(designNumber));
    if (!_display) {
        engine::log("ScribblePatternItem: no decoration %d", designNumber);
        return false;
    }
    const engine::Size size = _display->getContentSize();
    setContentSize(size);
    // Never drawn at first, yet needed: pickRegionAt() converts touches into its space. It shares
    // its centre with the canvas.
    _display->setVisible(false);
    _display->setPosition(size.width / 2, size.height / 2);
    addChild(_display, 1);

    _canvas = ScribblePatternNode::create(size);
    if (!_canvas) return false;
    _canvas->setPosition(size.width / 2, size.height / 2);
    addChild(_canvas, 0);
    _canvas->useBrush(kBrushPicture, Scribble::BrushType::Replace, 1.0f);
    _canvas->setPattern(regionPicture(designNumber));
    loadRegionMap();

    // Registered last, so a piece whose setup stopped earlier takes no touches.
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    listener->onTouchCancelled = [this](engine::Touch*, engine::Event*) { onTouchEnded(); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    _touchListener = listener;
    return true;
}

void ScribblePatternItem::loadRegionMap() {
    // Starting from an empty image keeps the previous design's regions from surviving a failed
    // load.
    _regionMap = engine::Image();
    if (!_regionMap.initWithImageFile(regionPicture(_designNumber))) {
        engine::log("ScribblePatternItem: no region map for decoration %d", _designNumber);
    }
}

void ScribblePatternItem::changeDisplayAndPattern(int designNumber) {
    _designNumber = designNumber;
    if (_display) {
        // A design without a picture leaves the old frame showing. The piece and its canvas keep
        // the size of the first design.
        if (engine::Sprite* picture = engine::Sprite::create(decorationPicture(designNumber))) {
            _display->setSpriteFrame(picture->getSpriteFrame());
        }
    }
    if (_canvas) _canvas->setPattern(regionPicture(designNumber));
    loadRegionMap();
}

engine::Vec2 ScribblePatternItem::toPicture(const engine::Vec2& world) const {
    return _canvas->getCanvas()->convertToNodeSpace(world);
}

bool ScribblePatternItem::inPicture(const engine::Vec2& point) const {
    const engine::RenderTexture* picture = _canvas->getCanvas();
    return engine::Rect(0, 0, static_cast<float>(picture->getPixelsWide()),
                        static_cast<float>(picture->getPixelsHigh()))
        .containsPoint(point);
}

// Called at the press only, so a whole stroke keeps the pattern colour of the spot where it began,
// even when the finger crosses into another region.
void ScribblePatternItem::pickRegionAt(const engine::Vec2& world) {
    const engine::Color4B colour =
        ScribbleUtil::getInstance()->getColor(_regionMap, _display->convertToNodeSpace(world));
    _canvas->setPatternColor(engine::Color4F(colour));
}

bool ScribblePatternItem::onTouchBegan(engine::Touch* touch) {
    if (!_canvas || !_display) return false;
    const engine::Vec2 location = touch->getLocation();
    const engine::Vec2 point = toPicture(location);
    // Only the canvas's own touches: wheels and carousels beside it keep theirs.
    if (!inPicture(point)) return false;
    pickRegionAt(location);
    if (_type == kBrush) {
        _canvas->paint(location);
        return true;
    }
    _powderPoint = point;
    // The timer is for a finger that stays; the direct stamp after it makes even a short tap leave
    // a mark.
    startPowderTimer(point);
    powderPaint(point);
    return true;
}

void ScribblePatternItem::onTouchMoved(engine::Touch* touch) {
    if (_type == kBrush) {
        _canvas->paint(touch->getPreviousLocation(), touch->getLocation());
        return;
    }
    const engine::Vec2 point = toPicture(touch->getLocation());
    // Two distances count here: how far the finger is from the press point, and how long this
    // single move is. Near the press point small moves leave the timer alone. Farther off, each
    // small move restarts it at the new point, so it stamps only once the finger rests for the
    // interval. A longer move stops the timer and stamps directly.
    if (point.distance(_powderPoint) > kPowderMove) unschedule(kPowderSchedule);
    if (touch->getDelta().length() < kPowderMove) {
        // A finger that rests somewhere else than where it began stamps there.
        if (!isScheduled(kPowderSchedule)) startPowderTimer(point);
        return;
    }
    unschedule(kPowderSchedule);
    if (inPicture(point)) powderPaint(point);
}

void ScribblePatternItem::onTouchEnded() {
    unschedule(kPowderSchedule);
    _powderPoint = engine::Vec2();
}

void ScribblePatternItem::startPowderTimer(const engine::Vec2& point) {
    // The point is copied into the callback, so the stamps stay on that spot until the timer is
    // stopped.
    schedule([this, point](float) { powderPaint(point); }, kPowderInterval, kPowderSchedule);
}

void ScribblePatternItem::powderPaint(const engine::Vec2& point) {
    // With no powder picture chosen, touches in powder mode are still claimed but leave no mark.
    if (!_canvas || _powderPenPath.empty()) return;
    engine::Sprite* stamp = engine::Sprite::create(_powderPenPath);
    if (!stamp) return;
    // A random turn keeps stamps piled on one spot from looking like exact copies.
    stamp->setRotation(static_cast<float>(UtilSet::getInstance()->random(0, 359)));
    stamp->setPosition(point);
    engine::RenderTexture* picture = _canvas->getCanvas();
    // The stamp is drawn straight into the canvas's texture between begin and end and never joins
    // the node tree, so a long press does not pile up child nodes.
    picture->begin();
    picture->visitNode(stamp);
    picture->end();
}
