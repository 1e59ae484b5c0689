#pragma once

#include <string>

#include "depends/component/scribble/ScribblePatternNode.h"
#include "engine/core/Node.h"
#include "engine/render/Image.h"

namespace engine {
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

// The paintable decoration of the pendant designer: a pattern canvas over decoration n, whose
// region map "<root>/<n>a.png" gives each region of the decoration a colour of its own.
// Brush mode: a stroke paints only the region under the finger where it began. Powder mode:
// the finger stamps the glitter picture (at a random turn) at once, every half second while it
// rests and at every move of 3 points or more. The piece is placed by its centre.
class ScribblePatternItem : public engine::Node {
public:
    enum Type { kBrush = 0, kPowder = 1 };

    // Returns the piece whatever its initialiser gives; null only when memory runs out.
    static ScribblePatternItem* create(int designNumber);
    ~ScribblePatternItem() override;

    // False (logged) when the decoration picture or the canvas cannot be made.
    bool initWithFile(int designNumber);

    // Another decoration and region map; the paint already laid stays, the size does not
    // change.
    void changeDisplayAndPattern(int designNumber);

    void setType(Type type) { _type = type; }
    void setType(int type) { _type = type == kPowder ? kPowder : kBrush; }
    Type getType() const { return _type; }
    void usePowderPenName(const std::string& path) { _powderPenPath = path; }
    const std::string& getPowderPenName() const { return _powderPenPath; }
    ScribblePatternNode* getScribblePatternNode() const { return _canvas; }
    engine::Sprite* getDisplaySprite() const { return _display; }
    int getDesignNumber() const { return _designNumber; }
    // Where the current powder touch began, in the canvas picture's space; (0, 0) between
    // touches.
    const engine::Vec2& getPowderPoint() const { return _powderPoint; }
    bool isPowderScheduled() const { return isScheduled(kPowderSchedule); }

    // One glitter stamp at a point of the canvas picture, drawn into it at once.
    void powderPaint(const engine::Vec2& point);

    static std::string getRootPath() { return "content/DIY/decoration"; }
    static std::string decorationPicture(int designNumber);
    static std::string regionPicture(int designNumber);

    static constexpr const char* kBrushPicture = "content/DIY/color/color_brush.png";
    static constexpr const char* kPowderSchedule = "powder_schedule";
    static constexpr float kPowderInterval = 0.5f;
    static constexpr float kPowderMove = 3.0f;

    ScribblePatternItem() = default;

private:
    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded();

    engine::Vec2 toPicture(const engine::Vec2& world) const;
    bool inPicture(const engine::Vec2& point) const;
    void pickRegionAt(const engine::Vec2& world);
    void startPowderTimer(const engine::Vec2& point);
    void loadRegionMap();

    Type _type = kBrush;
    ScribblePatternNode* _canvas = nullptr;  // child at z 0
    engine::Sprite* _display = nullptr;      // hidden child at z 1
    engine::Image _regionMap;
    int _designNumber = 0;
    std::string _powderPenPath;
    engine::Vec2 _powderPoint;
    engine::EventListenerTouchOneByOne* _touchListener = nullptr;  // held by the dispatcher
};
