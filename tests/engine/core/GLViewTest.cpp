/*
 * Checks how a GLView fits a design resolution into a frame of another size, and how frame pixels
 * become design points. A table runs each resolution policy through the same 640x960 request and
 * compares design size, visible area and viewport. The later tests install a view in the Director
 * and send touches through it, or leave the view out to see the defaults.
 */
#include "engine/core/GLView.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

// One row of the policy table. The viewport is in frame pixels, while the design size, visible
// size and origin are in design points.
struct PolicyCase {
    const char* name;
    float frameW, frameH;
    ResolutionPolicy policy;
    Size design, visible;
    Vec2 origin;
    Rect viewport;
};

// SHOW_ALL takes the smaller of the two scales: on 640x1136 that is 1, leaving 176 pixels, 88 on
// each side. NO_BORDER takes the larger, 1136/960 = 1.1833, so the viewport is 757.33 wide and
// starts at (640 - 757.33) / 2 = -58.67. Only 640 / 1.1833 = 540.85 points of the width stay
// visible, starting at 49.58.
TEST(GLView, ResolutionPolicies) {
    const PolicyCase cases[] = {
        {"same aspect",
         320,
         480,
         ResolutionPolicy::SHOW_ALL,
         {640, 960},
         {640, 960},
         {0, 0},
         {0, 0, 320, 480}},
        {"tall screen fixed width",
         640,
         1136,
         ResolutionPolicy::FIXED_WIDTH,
         {640, 1136},
         {640, 1136},
         {0, 0},
         {0, 0, 640, 1136}},
        {"wide screen fixed height",
         768,
         960,
         ResolutionPolicy::FIXED_HEIGHT,
         {768, 960},
         {768, 960},
         {0, 0},
         {0, 0, 768, 960}},
        {"tall screen show all",
         640,
         1136,
         ResolutionPolicy::SHOW_ALL,
         {640, 960},
         {640, 960},
         {0, 0},
         {0, 88, 640, 960}},
        {"tall screen no border",
         640,
         1136,
         ResolutionPolicy::NO_BORDER,
         {640, 960},
         {540.8451f, 960},
         {49.5775f, 0},
         {-58.6667f, 0, 757.3333f, 1136}},
        {"exact fit",
         320,
         960,
         ResolutionPolicy::EXACT_FIT,
         {640, 960},
         {640, 960},
         {0, 0},
         {0, 0, 320, 960}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RefPtr<GLView> view(GLView::create("test", c.frameW, c.frameH));
        // The two FIXED policies keep one requested side and rewrite the other to match the frame,
        // so the design size read back can differ from 640x960. A 640x1136 frame with FIXED_WIDTH
        // gives a height of 1136.
        view->setDesignResolutionSize(640, 960, c.policy);
        EXPECT_NEAR(view->getDesignResolutionSize().width, c.design.width, 0.01);
        EXPECT_NEAR(view->getDesignResolutionSize().height, c.design.height, 0.01);
        EXPECT_NEAR(view->getVisibleSize().width, c.visible.width, 0.01);
        EXPECT_NEAR(view->getVisibleSize().height, c.visible.height, 0.01);
        EXPECT_NEAR(view->getVisibleOrigin().x, c.origin.x, 0.01);
        EXPECT_NEAR(view->getVisibleOrigin().y, c.origin.y, 0.01);
        const Rect& vp = view->getViewPortRect();
        EXPECT_NEAR(vp.origin.x, c.viewport.origin.x, 0.01);
        EXPECT_NEAR(vp.origin.y, c.viewport.origin.y, 0.01);
        EXPECT_NEAR(vp.size.width, c.viewport.size.width, 0.01);
        EXPECT_NEAR(vp.size.height, c.viewport.size.height, 0.01);
        // Pixels and design points map back and forth.
        const Vec2 point(123, 456);
        const Vec2 frame = view->designToFrame(point);
        const Vec2 back = view->frameToDesign(frame.x, frame.y);
        EXPECT_NEAR(back.x, point.x, 1e-3);
        EXPECT_NEAR(back.y, point.y, 1e-3);
    }
}

// A zero frame side yields no view at all. A negative design side is ignored, and the size set
// before it stays in force.
TEST(GLView, BadSizesAreRefused) {
    EXPECT_EQ(GLView::create("bad", 0, 100), nullptr);
    RefPtr<GLView> view(GLView::create("ok", 320, 480));
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    view->setDesignResolutionSize(-1, 960, ResolutionPolicy::SHOW_ALL);
    EXPECT_EQ(view->getDesignResolutionSize(), Size(640, 960));
}

using GLViewTouches = testsupport::VirtualTimeTest;

TEST_F(GLViewTouches, FramePixelsBecomeDesignPoints) {
    auto* view = GLView::create("phone", 320, 568);
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::SHOW_ALL);
    Director::getInstance()->setOpenGLView(view);
    std::vector<Vec2> seen;
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [&](Touch* t, Event*) {
        seen.push_back(t->getLocation());
        // Returning true claims the touch; without that the listener would not be told when it
        // ends.
        return true;
    };
    listener->onTouchEnded = [&](Touch* t, Event*) { seen.push_back(t->getLocation()); };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 1);
    // SHOW_ALL letterboxes 640x960 into 320x480 with 44 pixels above and below.
    const int ids[] = {7};
    // Pixels count down from the top of the frame, design points up from the bottom. Pixel (0, 44)
    // is the viewport's top left and becomes (0, 960). For (160, 284), 240 pixels below the
    // viewport's top at scale 0.5 are 480 points, so y is 960 - 480 = 480.
    const float downX[] = {0}, downY[] = {44};
    const float upX[] = {160}, upY[] = {284};
    view->handleTouchesBegin(1, ids, downX, downY);
    view->handleTouchesEnd(1, ids, upX, upY);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NEAR(seen[0].x, 0, 1e-3);
    EXPECT_NEAR(seen[0].y, 960, 1e-3);
    EXPECT_NEAR(seen[1].x, 320, 1e-3);
    EXPECT_NEAR(seen[1].y, 480, 1e-3);
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 960));
}

// The fixture starts without a view, and the Director then answers with 640x960 at the zero
// origin.
TEST_F(GLViewTouches, WithoutAViewTheDesignSizeIsTheDefault) {
    EXPECT_EQ(Director::getInstance()->getOpenGLView(), nullptr);
    EXPECT_EQ(Director::getInstance()->getWinSize(), Size(640, 960));
    EXPECT_EQ(Director::getInstance()->getVisibleSize(), Size(640, 960));
    EXPECT_EQ(Director::getInstance()->getVisibleOrigin(), Vec2::ZERO);
}

}  // namespace
