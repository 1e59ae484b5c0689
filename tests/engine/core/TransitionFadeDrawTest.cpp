// What a fade looks like on screen: the outgoing scene darkens to black, the incoming one
// comes up out of it, and nothing shows through the black at the middle.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/core/TransitionScene.h"
#include "engine/render/Image.h"
#include "support/GLTestContext.h"
#include "support/VirtualTime.h"

namespace {

using namespace engine;

class TransitionFadeDraw : public ::testing::Test {
protected:
    void SetUp() override { GL_TEST_REQUIRE(); }

    static Scene* filled(const Color4B& color) {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(color));
        return scene;
    }
    // The pixel at the middle of the screen after `frames` more frames.
    Image::Pixel centreAfter(int frames) {
        time.step(frames);
        const Image image = testsupport::GLTestContext::context()->readPixels();
        return image.getPixel(320, 480);
    }

    testsupport::VirtualTime time;
};

TEST_F(TransitionFadeDraw, DarkensToBlackAndComesBackWithTheNewScene) {
    testsupport::GLTestContext::renderer();  // set on the director again after the reset
    Scene* from = filled(Color4B::WHITE);
    // Lifted above the rest: the black must still cover it.
    LayerColor* lifted = LayerColor::create(Color4B::RED, 100, 100);
    lifted->setPosition(270, 430);
    lifted->setGlobalZOrder(100);
    from->addChild(lifted);
    Director::getInstance()->runWithScene(from);
    EXPECT_EQ(centreAfter(1).r, 255);

    Director::getInstance()->replaceScene(TransitionFade::create(1.0f, filled(Color4B::BLUE)));
    // One frame to put the transition on stage, then the fade's first step is at 0.
    const Image::Pixel quarter = centreAfter(17);
    EXPECT_NEAR(quarter.r, 128, 3);
    EXPECT_EQ(quarter.g, 0);

    const Image::Pixel middle = centreAfter(15);
    EXPECT_LE(middle.r + middle.g + middle.b, 3);

    const Image::Pixel threeQuarters = centreAfter(15);
    EXPECT_EQ(threeQuarters.r, 0);
    EXPECT_NEAR(threeQuarters.b, 128, 3);

    const Image::Pixel end = centreAfter(15);
    EXPECT_EQ(end.b, 255);
    EXPECT_FALSE(Director::getInstance()->isRunningTransition());
}

}  // namespace
