/*
 * Builds a tool from three centred pictures and turns fractions of the in-use one into world
 * points. init makes the pictures and the setters then fill in points, bean and logic.
 * ToolManager, as a friend, writes the touch state from which followTouch moves the in-use
 * picture, and the response and action points move with it.
 */
#include "depends/module/Tool.h"

#include "depends/module/NodeOnStage.h"
#include "depends/module/OperateLogic.h"
#include "engine/base/Log.h"

using engine::Sprite;
using engine::Vec2;

Tool* Tool::create(const std::string& defaultImg, const std::string& selectImg,
                   const std::string& useImg) {
    return engine::createAutoreleased<Tool>(defaultImg, selectImg, useImg);
}

bool Tool::init(const std::string& defaultImg, const std::string& selectImg,
                const std::string& useImg) {
    if (!Node::init()) return false;
    if (defaultImg.empty()) {
        engine::log("Tool: no normal picture given");
        return false;
    }
    Sprite* normal = Sprite::create(defaultImg);
    if (!normal) {
        engine::log("Tool: normal picture '%s' did not load", defaultImg.c_str());
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The size is set before the other pictures are made, since makePicture centres them by it.
    setContentSize(normal->getContentSize());
    _defaultImg = normal;
    _defaultImg->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    addChild(_defaultImg, kDefaultImgZ);
    _selectImg = makePicture(selectImg, kSelectImgZ, false);
    _useImg = makePicture(useImg, kUseImgZ, false);
    // Runs last because it reads the positions of all three pictures.
    saveOriginPos();
    return true;
}

Tool::~Tool() {
    // Another holder's reference may keep the logic alive longer than the tool, so its pointer
    // back is cleared.
    if (_logic) _logic->forgetTool();
}

Sprite* Tool::makePicture(const std::string& path, int z, bool visible) {
    Sprite* picture = path.empty() ? nullptr : Sprite::create(path);
    if (!picture) {
        if (!path.empty()) engine::log("Tool: picture '%s' did not load", path.c_str());
        picture = Sprite::create();
    }
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    picture->setVisible(visible);
    addChild(picture, z);
    return picture;
}

void Tool::saveOriginPos() {
    _originDefault = _defaultImg->getPosition();
    _originSelect = _selectImg->getPosition();
    _originUse = _useImg->getPosition();
}

void Tool::setDragPoint(const Vec2& point) {
    _dragPoint = point;
    // With the anchor on the drag point, setting the picture's position in followTouch puts that
    // very point under the finger.
    _useImg->setAnchorPoint(point);
}

namespace {

Vec2 pointOf(const Sprite* picture, const Vec2& fraction) {
    const engine::Size size = picture->getContentSize();
    // Node space starts at the picture's lower left corner whatever its anchor: fraction (0.5,0.2)
    // of a 200 by 100 picture is local (100,20).
    return picture->convertToWorldSpace(Vec2(fraction.x * size.width, fraction.y * size.height));
}

}  // namespace

Vec2 Tool::getResponseWorldPoint() const {
    return pointOf(_useImg, _responsePoint);
}

Vec2 Tool::getActionWorldPoint() const {
    return pointOf(_useImg, _actionPoint);
}

void Tool::setToolBean(const ToolBean& bean) {
    _bean = bean;
    if (_logic) _logic->setBean(&*_bean);
}

void Tool::setLogic(OperateLogic* logic) {
    // Without this check, setting the same logic again would make it forget the tool it still
    // serves.
    if (_logic == logic) return;
    if (_logic) _logic->forgetTool();
    // This does not point the logic at the tool; OperateLogic::setData does.
    _logic = logic;
}

bool Tool::containsWorldPoint(const Vec2& world) const {
    return node_on_stage::contains(this, world);
}

bool Tool::isShownOnStage() const {
    return node_on_stage::isShown(this);
}

void Tool::followTouch() {
    if (!_touch) return;
    // The finger is in world points, while the picture is placed in the tool's own space.
    _useImg->setPosition(convertToNodeSpace(_touch->location));
}
