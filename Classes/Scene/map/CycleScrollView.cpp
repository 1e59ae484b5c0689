/*
 * Builds a strip of pictures inside a scroll view and keeps the scrollable size in step with it.
 * init fixes the direction and the view's size, creates the container and scroll view, then
 * appends the pictures one after another. _runningX and _runningY carry the state between appends:
 * one grows with the strip, the other stays on its middle line. Extra end pictures and content
 * nodes go into the same container, so they scroll along, but they do not lengthen the strip.
 */
#include "Scene/map/CycleScrollView.h"

#include "depends/CMVisibleRect.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/render/Sprite.h"

CycleScrollView* CycleScrollView::create(const std::vector<std::string>& picturePaths,
                                         Direction direction) {
    auto* view = engine::createAutoreleased<CycleScrollView>(picturePaths, direction);
    if (!view) engine::log("CycleScrollView: the view could not be built");
    return view;
}

bool CycleScrollView::init(const std::vector<std::string>& picturePaths, Direction direction) {
    if (!initWithColor(kViewColor)) return false;
    // Direction, paths and content size must be set before the two building steps, which read
    // them.
    _direction = direction;
    _picturePaths = picturePaths;
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(engine::Director::getInstance()->getVisibleSize());
    setPosition(0, 0);
    initScrollView();
    initResources();
    return true;
}

void CycleScrollView::initScrollView() {
    const engine::Size size = getContentSize();
    _container = engine::LayerColor::create(kContainerColor);
    _container->setContentSize(size);
    _container->setAnchorPoint(engine::Vec2(0, 0));
    _container->setPosition(0, 0);

    _scrollView = engine::ui::ScrollView::create();
    _scrollView->setContentSize(size);
    _scrollView->setDelegate(this);
    _scrollView->setBounceEnabled(true);
    _scrollView->setDirection(_direction);
    _scrollView->setAnchorPoint(engine::Vec2(0, 0));
    _scrollView->setInnerContainerSize(size);
    _scrollView->setPosition(0, 0);
    _scrollView->addChild(_container);
    addChild(_scrollView);

    // Fixes the middle line from the container's starting, view-sized extent, in whole points; the
    // other coordinate stays 0, where the strip begins.
    if (isHorizontal()) {
        _runningY = static_cast<int>(_container->getContentSize().height / 2);
    } else {
        _runningX = static_cast<int>(_container->getContentSize().width / 2);
    }
}

void CycleScrollView::initResources() {
    for (const std::string& path : _picturePaths) {
        // A picture that fails to load leaves no gap, since the running length grows only when one
        // is added.
        if (engine::Sprite* picture = engine::Sprite::create(path)) addContainerBgChild(picture);
    }
}

void CycleScrollView::addContainerBgChild(engine::Node* node) {
    if (!node) return;
    const engine::Size containerSize = _container->getContentSize();
    engine::Size contentSize;
    if (isHorizontal()) {
        node->setAnchorPoint(engine::Vec2(0, 0.5f));
        node->setPosition(static_cast<float>(_runningX), static_cast<float>(_runningY));
        _container->addChild(node);
        // Truncated at each step: widths 1000.6 and 800 put the second picture at 1000 and end the
        // strip at 1800.
        _runningX = static_cast<int>(_runningX + node->getContentSize().width);
        contentSize = engine::Size(static_cast<float>(_runningX), containerSize.height);
    } else {
        node->setAnchorPoint(engine::Vec2(0.5f, 0));
        node->setPosition(static_cast<float>(_runningX), static_cast<float>(_runningY));
        _container->addChild(node);
        _runningY = static_cast<int>(_runningY + node->getContentSize().height);
        contentSize = engine::Size(containerSize.width, static_cast<float>(_runningY));
    }
    // Both sizes must change together, as the scroll range comes from the inner container. The
    // length is that of the pictures alone, so the first one replaces the view's own length.
    _container->setContentSize(contentSize);
    _scrollView->setInnerContainerSize(contentSize);
}

void CycleScrollView::addChildToContainer(engine::Node* node) {
    if (!node) {
        engine::log("%s", kNullChildMessage);
        return;
    }
    // Only the axis across the strip is shifted; along it the node's position counts from the
    // strip's start.
    const engine::Vec2 offset = CMVisibleRect::getDesignOffset();
    if (isHorizontal()) {
        node->setPositionY(node->getPositionY() + offset.y);
    } else {
        node->setPositionX(node->getPositionX() + offset.x);
    }
    // The node's own z order is passed on, so callers set it before this call.
    _container->addChild(node, node->getLocalZOrder());
}

void CycleScrollView::showPicture(engine::Sprite* holder, const engine::Sprite* picture) {
    // Copying into the existing holder keeps pointers from getExtraLeft and getExtraRight valid
    // when the picture changes.
    holder->setTexture(picture->getTexture());
    holder->setTextureRect(picture->getTextureRect());
}

void CycleScrollView::addExtraLeft(const std::string& picturePath) {
    engine::Sprite* picture = engine::Sprite::create(picturePath);
    // Loading comes before the holder is made, so a failed first picture leaves the holder null.
    if (!picture) return;  // the piece stays as it was
    if (!_leftHolder) {
        _leftHolder = engine::Sprite::create();
        _container->addChild(_leftHolder);
    }
    showPicture(_leftHolder, picture);
    // Anchored by its right edge at 0, a picture 400 wide covers -400 to 0, outside the strip's
    // length.
    _leftHolder->setAnchorPoint(engine::Vec2(1, 0.5f));
    _leftHolder->setPosition(0, static_cast<float>(_runningY));
}

void CycleScrollView::addExtraRight(const std::string& picturePath) {
    engine::Sprite* picture = engine::Sprite::create(picturePath);
    if (!picture) return;
    if (!_rightHolder) {
        _rightHolder = engine::Sprite::create();
        _rightHolder->setAnchorPoint(engine::Vec2(0, 0.5f));
        _container->addChild(_rightHolder);
    }
    showPicture(_rightHolder, picture);
    // The end is read at the time of the call, so strip pictures should be added first; appending
    // more later does not move this piece until it is set again.
    _rightHolder->setPosition(_container->getContentSize().width, static_cast<float>(_runningY));
}
