// The pendant designer at work: the carousels' choices, the wheels, done and the back key.
#include <cmath>

#include "Scene/headwear/DIYLayer.h"
#include "Scene/headwear/FileManager.h"
#include "Scene/headwear/HeadwearItems.h"
#include "Scene/headwear/component/CircularScrollView.h"
#include "Scene/headwear/component/ScribblePatternItem.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/armature/Armature.h"
#include "engine/base/Log.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Sprite.h"
#include "myutils/UtilSet.h"

namespace {

// numberedPath fills these patterns with a 1-based item number; it accepts %ld and %d alike.
constexpr const char* kFramePictures = "content/DIY/frame/frame%ld.png";
constexpr const char* kHighlightPictures = "content/DIY/frame/highlight%ld.png";
constexpr const char* kGroundingPictures = "content/DIY/frame/grounding%ld.png";
constexpr const char* kGlitterPictures = "content/DIY/bling_color/%ld.png";
constexpr const char* kPatternPictures = "content/DIY/pattern/%d.png";
constexpr const char* kDecorationPictures = "content/DIY/decoration/%d.png";
// An item at the centre is 1.2 times its size, one 40 points away 1.2 - 0.0025 * 40 = 1.1, and one
// 80 points away exactly 1.0.
constexpr float kLargestScale = 1.2f;
constexpr float kShrinkPerPoint = 0.0025f;
const engine::Vec2 kIconOffset(0, -33);

// Swaps just the frame, so the sprite keeps its place in the node tree. A picture that does not
// load leaves the old frame showing.
void takeFrameOf(engine::Sprite* sprite, const std::string& picture) {
    if (!sprite) return;
    if (engine::Sprite* source = engine::Sprite::create(picture)) {
        sprite->setSpriteFrame(source->getSpriteFrame());
    }
}

}  // namespace

void DIYLayer::onEnterTransitionDidFinish() {
    StudioLayer::onEnterTransitionDidFinish();
    // Settling on the first items chooses the first frame and the eraser.
    if (_frameView) _frameView->scrollToFirst(1.0f);
    if (_colourView) _colourView->scrollToFirst(1.0f);
}

// Returns the 1-based position of the item lying within kChooseDistance of the view's middle, or 0
// when there is none. If several qualify, the last in list order wins. It also resizes the items
// as it walks them, so calling it is not a pure query. The view must not be null.
int DIYLayer::choiceOf(CircularScrollView* view) {
    const float centre = 0.5f * view->getContentSize().width;
    int chosen = 0;
    int position = 0;
    for (engine::Node* item : view->getAllItems()) {
        ++position;
        const float distance = std::fabs(item->getPositionX() - centre);
        // Items out of range go back to full size explicitly, otherwise one that was scrolled away
        // quickly would stay enlarged.
        if (distance > kGrowDistance) {
            item->setScale(1.0f);
            continue;
        }
        item->setScale(kLargestScale - kShrinkPerPoint * distance);
        if (distance <= kChooseDistance) {
            // Drawn over its neighbours while it stays near the centre.
            item->setLocalZOrder(item->getLocalZOrder() + 1);
            chosen = position;
        }
    }
    return chosen;
}

void DIYLayer::frameCircularViewCall() {
    const int chosen = choiceOf(_frameView);
    // 0 means that no item is near the centre, and the previous choice then stands. An unchanged
    // choice returns early to avoid loading the same pictures again; the item sizes have been
    // refreshed by then.
    if (chosen == 0 || chosen == _chosenFrame) return;
    _chosenFrame = chosen;
    applyFrame(chosen);
}

// One number selects a matching set of pictures: frame 3 puts frame3.png and highlight3.png on the
// bones and grounding3.png on both the ground and the clipping stencil.
void DIYLayer::applyFrame(int frame) {
    showPictureOnBone(_accessory, "frame", numberedPath(kFramePictures, frame));
    showPictureOnBone(_accessory, "highlight", numberedPath(kHighlightPictures, frame));
    // The paint stays, clipped to the new shape.
    const std::string ground = numberedPath(kGroundingPictures, frame);
    takeFrameOf(_groundingSprite, ground);
    // The stencil must get the same picture as the ground, or the paint would be cut to the
    // previous frame's outline. A child that is missing or no sprite becomes null in the cast,
    // which takeFrameOf ignores.
    if (_clipping) {
        takeFrameOf(dynamic_cast<engine::Sprite*>(
                        _clipping->getStencil()->getChildByTag(kStencilPictureTag)),
                    ground);
    }
}

void DIYLayer::colorCircularViewCall() {
    const int chosen = choiceOf(_colourView);
    if (chosen == 0 || chosen == _chosenColour) return;
    _chosenColour = chosen;
    // Positions count from 1 and the vector from 0, so position 1 applies _colourItems[0]. The
    // bound keeps the index inside the vector if the view holds more items than it.
    if (chosen <= static_cast<int>(_colourItems.size())) applyColourItem(_colourItems[chosen - 1]);
}

void DIYLayer::applyColourItem(const ColourItem& item) {
    if (!_paintPiece || !_paintPiece->getScribblePatternNode()) return;
    ScribblePatternNode* canvas = _paintPiece->getScribblePatternNode();
    switch (item.kind) {
        case ColourItem::kEraser:
            _paintPiece->setType(ScribblePatternItem::kBrush);
            // Erasing is painting with the same brush picture as the colours, but with the Clear
            // type.
            canvas->useBrush(ScribblePatternItem::kBrushPicture, Scribble::BrushType::Clear, 1.0f);
            break;
        case ColourItem::kGlitter:
            engine::log("==== bling Index : %ld ====", static_cast<long>(item.number));
            _paintPiece->setType(ScribblePatternItem::kPowder);
            _paintPiece->usePowderPenName(numberedPath(kGlitterPictures, item.number));
            break;
        case ColourItem::kColour:
            engine::log("==== color Index : %ld ====", static_cast<long>(item.number));
            _paintPiece->setType(ScribblePatternItem::kBrush);
            canvas->useBrush(ScribblePatternItem::kBrushPicture, Scribble::BrushType::Replace,
                             1.0f);
            // Colour numbers start at 1, so number 1 reads _colours[0]. The index is not checked
            // here: an item of this kind must carry a number from 1 to the size of _colours.
            canvas->useTarget(engine::Color4F(_colours[item.number - 1], 1.0f));
            break;
    }
}

void DIYLayer::patternRotatePanCall(UIRotateScrollPan*, int index) {
    // The wheel counts from 0 and the files from 1: index 0 shows 1.png.
    takeFrameOf(_patternSprite, numberedPath(kPatternPictures, index + 1));
}

void DIYLayer::decorationRotatePanCall(UIRotateScrollPan*, int index) {
    // The paint piece and the bone get the same number, so both follow one turn of the wheel.
    // Without a paint piece the bone's picture still changes.
    if (_paintPiece) _paintPiece->changeDisplayAndPattern(index + 1);
    showPictureOnBone(_accessory, "decorate", numberedPath(kDecorationPictures, index + 1));
}

void DIYLayer::onButtonClick(engine::Ref*, engine::ui::Widget::TouchEventType type) {
    if (type != engine::ui::Widget::TouchEventType::ENDED) return;
    done();
}

void DIYLayer::done() {
    if (_closing) return;
    // Set before anything else, so a second tap during the closing delay neither saves again nor
    // queues another callback.
    _closing = true;
    // The content layer holds the pendant alone (armature, ground, clipped paint and pattern).
    const engine::Size size =
        _accessory ? _accessory->getContentSize() * kCaptureScale : engine::Size();
    engine::RenderTexture* picture =
        size.width >= 1 && size.height >= 1
            ? UtilSet::getInstance()->captureScreenHZ({getContentLayer()}, size, engine::Vec2())
            : nullptr;
    if (picture) {
        // With an icon scale of 1 the icon has the design's size; the offset draws it 33 points
        // lower, which cuts off its lowest 33 points.
        FileManager::getInstance()->saveFile(picture, kSaveFolder, 1.0f, kIconOffset);
    } else {
        engine::log("%s", kNoPictureMessage);
    }
    // The file is written before this delay starts, so the callback can already list the new
    // design. The callback comes before RemoveSelf because it reads a member of this layer.
    runAction(engine::Sequence::create(engine::DelayTime::create(kCloseDelay),
                                       engine::CallFunc::create([this] {
                                           if (_closeCallback) _closeCallback();
                                       }),
                                       engine::RemoveSelf::create()));
}

bool DIYLayer::onBackKeyDown() {
    // Open, the designer keeps the key; closing, it lets the scene beneath answer.
    return !_closing;
}
