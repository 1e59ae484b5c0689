#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class Touch;

enum class ResolutionPolicy {
    // Design area stretched to the frame on both axes.
    EXACT_FIT,
    // Uniform scale that fills the frame; part of the design area may be cut off.
    NO_BORDER,
    // Uniform scale that shows the whole design area; letterboxed.
    SHOW_ALL,
    // The design height fills the frame; the design width follows the frame's aspect.
    FIXED_HEIGHT,
    // The design width fills the frame; the design height follows the frame's aspect.
    FIXED_WIDTH,
};

enum class TouchPhase { BEGAN, MOVED, ENDED, CANCELLED };

// A finger in design points, for hosts and tests that already have them.
struct TouchPoint {
    int id = 0;
    Vec2 location;
};

// The view the game draws into: frame size in pixels, design resolution in points, and
// the entry for touches. Hosts subclass it for their GL context.
class GLView : public Ref {
public:
    static GLView* create(const std::string& name, float frameWidth, float frameHeight);
    ~GLView() override;

    virtual bool init(const std::string& name, float frameWidth, float frameHeight);
    virtual bool isOpenGLReady() { return true; }
    virtual void swapBuffers() {}
    virtual void makeCurrent() {}
    virtual void end() {}

    const std::string& getViewName() const { return _viewName; }
    void setViewName(const std::string& name) { _viewName = name; }

    virtual void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return _frameSize; }

    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    // After FIXED_WIDTH / FIXED_HEIGHT this is the adjusted size.
    const Size& getDesignResolutionSize() const { return _designSize; }
    ResolutionPolicy getResolutionPolicy() const { return _policy; }

    // The part of the design space that is on screen.
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Rect getVisibleRect() const;
    // Where the design area lands in the frame, in pixels, from the bottom-left.
    const Rect& getViewPortRect() const { return _viewPort; }
    float getScaleX() const { return _scaleX; }
    float getScaleY() const { return _scaleY; }

    // Frame pixels (y down) to design points (y up), and back.
    Vec2 frameToDesign(float px, float py) const;
    Vec2 designToFrame(const Vec2& point) const;

    // Touches in frame pixels, as screens report them.
    void handleTouchesBegin(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesMove(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesEnd(int num, const int ids[], const float xs[], const float ys[]);
    void handleTouchesCancel(int num, const int ids[], const float xs[], const float ys[]);
    // Touches already in design points: one event of the phase with every given finger.
    // A BEGAN for a finger that is down, or a later phase for one that is not, is ignored.
    void dispatchTouches(TouchPhase phase, const std::vector<TouchPoint>& points);
    // Cancels every finger that is down (focus lost, scene torn down).
    void cancelAllTouches();
    size_t getActiveTouchCount() const { return _activeTouches.size(); }

protected:
    GLView() = default;
    void updateDesignResolution();

private:
    void handleTouches(TouchPhase phase, int num, const int ids[], const float xs[],
                       const float ys[]);

    std::string _viewName;
    Size _frameSize{640, 960};
    Size _requestedDesignSize{640, 960};
    Size _designSize{640, 960};
    ResolutionPolicy _policy = ResolutionPolicy::SHOW_ALL;
    Rect _viewPort{0, 0, 640, 960};
    float _scaleX = 1.0f;
    float _scaleY = 1.0f;
    std::map<int, Touch*> _activeTouches;  // each retained
};

}  // namespace engine
