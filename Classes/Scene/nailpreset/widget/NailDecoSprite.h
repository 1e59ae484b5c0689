#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// A gem or decoration on a nail. One finger drags it (its anchor moves under the finger, so
// scaling and turning pivot there); a second finger anywhere pinches it, within the scale
// limits, and twists it. Only one decoration in the whole game is held at a time. While held, a
// faint copy of its picture lights it up. Released wholly outside the nail's active rectangle,
// it hands itself to `deleteCallback`; removing it is the owner's work.
class NailDecoSprite : public engine::Sprite {
public:
    static constexpr float kDefaultMinScale = 0.3f;
    static constexpr float kDefaultMaxScale = 1.2f;
    static constexpr uint8_t kHighlightOpacity = 60;
    static constexpr int kHighlightZOrder = 1;
    static constexpr float kDegreesPerRadian = 57.29578f;

    // Null when the picture does not load.
    static NailDecoSprite* create(const std::string& path);
    ~NailDecoSprite() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    virtual bool initWithPath(const std::string& path);
    virtual float getMinScale() const { return _minScale; }
    virtual void setMinScale(float scale) { _minScale = scale; }
    virtual float getMaxScale() const { return _maxScale; }
    virtual void setMaxScale(float scale) { _maxScale = scale; }
    virtual bool touchBegan(engine::Touch* touch, engine::Event* event);
    virtual void touchMoved(engine::Touch* touch, engine::Event* event);
    virtual void touchEnded(engine::Touch* touch, engine::Event* event);
    virtual void touchcancel(engine::Touch* touch, engine::Event* event);
    // Off: no listener, and a hold this decoration has is let go.
    virtual void setTouchEnable(bool enable);

    // The nail's area in world coordinates.
    void setactiveRect(const engine::Rect& rect) { _activeRect = rect; }
    const engine::Rect& getActiveRect() const { return _activeRect; }
    bool isTouchEnabled() const { return _touchListener != nullptr; }
    // Whether this decoration holds the game's one hold.
    bool isHeld() const { return !_touches.empty(); }
    engine::Sprite* getHighlight() const { return _highlight; }

    // Called with this decoration when it is released wholly outside the active rectangle.
    std::function<void(engine::Ref*)> deleteCallback;
    // The picture the decoration was made from; copies are made from it.
    std::string filePath;

    // True while any decoration holds a touch.
    static bool isHasDecoSelect;

protected:
    NailDecoSprite() = default;

private:
    // A finger this decoration holds, by id, with where it was last seen.
    struct HeldTouch {
        int id;
        engine::Vec2 location;
    };

    void initData(const std::string& path);
    // The bounding box with its origin in world coordinates; the size as it is in the parent.
    engine::Rect hitBox() const;
    bool isHolding(int touchID) const;
    void dropTouch(int touchID);
    void moveAnchorTo(const engine::Vec2& worldPoint);
    void takePinchBaseline();
    void pinchAndTwist();
    // Lets the hold go if this decoration has it (leaving the stage, cleanup, destruction).
    void releaseHold();

    float _minScale = kDefaultMinScale;
    float _maxScale = kDefaultMaxScale;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // owned by the dispatcher
    std::vector<HeldTouch> _touches;  // in the order they were taken, at most two
    float _startDistance = 0;
    float _startScale = 1;
    float _startAngle = 0;  // radians
    float _startRotation = 0;
    engine::Sprite* _highlight = nullptr;  // child
    engine::Rect _activeRect;
};
