/*
 * Makes bubbles where a stroke passes over the opaque pixels of a bone's picture. dataRefresh goes
 * through readBoneArea to setAreaFromSprite, which draws the picture off screen and keeps its
 * pixels. touchMove then asks isInRect about a point and, on a hit, calls createBubbles, which
 * leaves the sprite to makeBubble. The area is placed where the bone stands when it is read and
 * does not follow the bone afterwards.
 */
#include "depends/module/Logic_3.h"

#include <algorithm>
#include <cmath>

#include "depends/module/BoneCanvas.h"
#include "depends/module/StrokeHits.h"
#include "depends/module/ToolEvents.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

using engine::Vec2;

Logic_3* Logic_3::createRuntime() {
    return engine::createAutoreleased<Logic_3>();
}

bool Logic_3::init() {
    _canMakeBubble = true;
    return OperateLogic::init();
}

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    readBoneArea(false);
}

void Logic_3::readBoneArea(bool atSetupScale) {
    if (!_bean) return;
    _bubblePath = _bean->targetPath;
    _armature = bone_canvas::armatureOf(getBean());
    if (!_armature) return;
    engine::Bone* bone = bone_canvas::findBone(_armature.get(), _bean->boneName);
    auto* sprite = bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode()) : nullptr;
    if (!sprite) return;
    // For example, a 200 x 100 picture on a bone set up at scale 0.5 gives an area of 100 x 50 at
    // setup scale, and of 200 x 100 otherwise.
    const engine::BoneData& setup = *bone->getBoneData();
    setAreaFromSprite(sprite, atSetupScale ? setup.scaleX : 1.0f,
                      atSetupScale ? setup.scaleY : 1.0f);
}

// _hasArea is cleared first and set again only in the last step, so a failure at any point between
// leaves no area and isInRect answers false.
void Logic_3::setAreaFromSprite(engine::Sprite* sprite, float scaleX, float scaleY) {
    _hasArea = false;
    _areaPixels.clear();
    const engine::Size size = sprite->getContentSize();
    // A flipped bone is as wide as an upright one; a flattened one has no area.
    const int width = static_cast<int>(size.width * std::fabs(scaleX));
    // The cast drops fractions: a side of 40 at scale 0.02 comes to 0.8, becomes 0 and is refused
    // by the check below.
    const int height = static_cast<int>(size.height * std::fabs(scaleY));
    if (width < 1 || height < 1) {
        engine::log("Logic_3: the area of '%s' is under one pixel (%dx%d); no bubbles there",
                    _bean ? _bean->boneName.c_str() : "", width, height);
        return;
    }
    engine::SpriteFrame* frame = sprite->getSpriteFrame();
    // A second sprite of the same frame is drawn, so the bone's own display keeps its scale and
    // position.
    engine::Sprite* drawn = frame ? engine::Sprite::createWithSpriteFrame(frame) : nullptr;
    engine::RenderTexture* texture = drawn ? engine::RenderTexture::create(width, height) : nullptr;
    if (!texture) return;
    // The signed scales are used here, unlike for the size, so a mirrored bone also gets mirrored
    // pixels.
    drawn->setScaleX(scaleX);
    drawn->setScaleY(scaleY);
    drawn->setPosition(width / 2.0f, height / 2.0f);
    texture->beginWithClear(0, 0, 0, 0);
    texture->visitNode(drawn);
    texture->end();
    const engine::Image image = texture->newImage();
    // isInRect computes its byte offsets from this width and height, so an image of any other size
    // is not taken.
    if (image.getWidth() != width || image.getHeight() != height) return;
    _areaPixels.assign(image.getData(), image.getData() + image.getDataLen());
    _areaWidth = width;
    _areaHeight = height;
    const engine::Rect box = stroke_hits::worldBoundingBox(sprite);
    // Only the corner comes from the world box. The sides are the pixel counts, so one world unit
    // answers to one pixel in isInRect.
    _area = engine::Rect(box.origin.x, box.origin.y, static_cast<float>(width),
                         static_cast<float>(height));
    _hasArea = true;
}

bool Logic_3::isInRect(const Vec2& worldPoint) const {
    if (!_hasArea || !_area.containsPoint(worldPoint)) return false;
    // The far edges belong to the area but have no pixel of their own: they read the last one.
    const int column =
        std::clamp(static_cast<int>(std::floor(worldPoint.x - _area.origin.x)), 0, _areaWidth - 1);
    const int rowFromBottom =
        std::clamp(static_cast<int>(std::floor(worldPoint.y - _area.origin.y)), 0, _areaHeight - 1);
    // World y runs up while image rows run down: in an area 50 high, a point 10.4 above the bottom
    // is in row 10 from below, which is image row 39.
    const int row = _areaHeight - 1 - rowFromBottom;
    // Four bytes a pixel with alpha last: row 39, column 20 of a width of 100 gives (3900 + 20) *
    // 4 + 3 = 15683. Even a faint alpha of 1 counts as inside.
    const size_t alpha = (static_cast<size_t>(row) * _areaWidth + column) * 4 + 3;
    return alpha < _areaPixels.size() && _areaPixels[alpha] > 0;
}

void Logic_3::canCreateBubbles(float /*dt*/) {
    // Nothing in this class clears the flag once init has set it, so here it holds back no bubble.
    _canMakeBubble = true;
}

engine::Sprite* Logic_3::makeBubble(const Vec2& worldPoint, float scale) {
    if (!_node) return nullptr;
    engine::Sprite* bubble = engine::Sprite::create(_bubblePath);
    if (!bubble) return nullptr;
    // The touch is in world points, but a child is placed in its parent's own space.
    bubble->setPosition(_node->convertToNodeSpace(worldPoint));
    bubble->setScale(kBubbleStartScale);
    _node->addChild(bubble, kBubbleZ);
    bubble->runAction(engine::ScaleTo::create(kBubbleGrowSeconds, scale));
    addResult(bubble);
    return bubble;
}

void Logic_3::createBubbles(const Vec2& worldPoint) {
    if (!_canMakeBubble) return;
    makeBubble(worldPoint, 1.0f);
}

void Logic_3::touchDown(const Vec2& point) {
    OperateLogic::touchDown(point);
    dispatchLogicEvent(tool_events::kLogicBegin, _bean ? _bean->boneName : "");
}

void Logic_3::touchMove(const Vec2& previous, const Vec2& current) {
    OperateLogic::touchMove(previous, current);
    // Only the point the move starts from is tested, so a long move that jumps across the area
    // without starting in it makes no bubble.
    if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::touchEnd(const Vec2& point) {
    OperateLogic::touchEnd(point);
    dispatchLogicEvent(tool_events::kLogicDone, _bean ? _bean->boneName : "");
}
