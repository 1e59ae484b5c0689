// The director drawing a running scene: onto the screen, into screenshots, and through the
// headless view's design resolution.
#include <gtest/gtest.h>

#include "NodeRenderFixture.h"
#include "engine/core/Layer.h"
#include "engine/core/Scene.h"
#include "engine/render/Screenshot.h"
#include "hosts/common/HeadlessGLView.h"
#include "support/VirtualTime.h"

using engine::Color4B;
using engine::Image;
using engine::LayerColor;
using engine::Scene;
using namespace render_test;

namespace {

class ScreenTest : public NodeRenderTest {
protected:
    // Red over the lower half of the design area, a blue square at the top right.
    static Scene* halfRedScene() {
        Scene* scene = Scene::create();
        scene->addChild(LayerColor::create(Color4B::RED, 640, 480));
        LayerColor* square = LayerColor::create(Color4B::BLUE, 100, 100);
        square->setPosition(540, 860);
        scene->addChild(square);
        return scene;
    }
    static void expectHalfRed(const Image& image) {
        ASSERT_EQ(image.getWidth(), 640);
        ASSERT_EQ(image.getHeight(), 960);
        EXPECT_TRUE(near(at(image, 10, 10), kRed)) << at(image, 10, 10);
        EXPECT_TRUE(near(at(image, 630, 470), kRed)) << at(image, 630, 470);
        EXPECT_TRUE(near(at(image, 10, 500), kBlack)) << at(image, 10, 500);
        EXPECT_TRUE(near(at(image, 600, 900), kBlue)) << at(image, 600, 900);
    }
    testsupport::VirtualTime time;
};

TEST_F(ScreenTest, DirectorFramesDrawTheRunningSceneOntoTheScreen) {
    testsupport::GLTestContext::renderer();  // the director forgot it when time reset it
    engine::Director::getInstance()->runWithScene(halfRedScene());
    time.step();
    expectHalfRed(testsupport::GLTestContext::context()->readPixels());
}

TEST_F(ScreenTest, ScreenshotsDrawTheRunningSceneOffscreen) {
    testsupport::GLTestContext::renderer();
    engine::Director::getInstance()->runWithScene(halfRedScene());
    time.step();
    renderer->clear(0, 1, 0, 1);  // the screen's pixels play no part
    expectHalfRed(engine::captureScene());

    const std::string path = tempFile("screenshot.png");
    ASSERT_TRUE(engine::saveScreenshot(path));
    const Image saved = Image::fromFile(path);
    EXPECT_EQ(saved.getPixelFormat(), engine::PixelFormat::RGB888);
    expectHalfRed(saved);
}

TEST_F(ScreenTest, ScreenshotWithoutASceneIsEmpty) {
    testsupport::GLTestContext::renderer();
    captureLog();
    EXPECT_TRUE(engine::captureScene().isEmpty());
    EXPECT_EQ(logLines.size(), 1u);
}

TEST_F(ScreenTest, HeadlessViewShowsTheDesignAreaScaledAndLetterboxed) {
    {
        // A 400x480 frame shows the 640x960 design at half size, 40 pixels of border each side.
        engine::RefPtr<host::HeadlessGLView> view = host::HeadlessGLView::create("test", 400, 480);
        ASSERT_TRUE(view);
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::SHOW_ALL);
        engine::Director* director = engine::Director::getInstance();
        director->setOpenGLView(view.get());
        director->setRenderer(view->getRenderer());
        director->runWithScene(halfRedScene());
        time.step();
        const Image screen = view->readScreen();
        ASSERT_EQ(screen.getWidth(), 400);
        ASSERT_EQ(screen.getHeight(), 480);
        EXPECT_TRUE(near(at(screen, 20, 100), kBlack)) << "letterbox";
        EXPECT_TRUE(near(at(screen, 50, 100), kRed)) << at(screen, 50, 100);
        EXPECT_TRUE(near(at(screen, 350, 230), kRed)) << at(screen, 350, 230);
        EXPECT_TRUE(near(at(screen, 350, 250), kBlack));
        EXPECT_TRUE(near(at(screen, 340, 460), kBlue)) << at(screen, 340, 460);
        EXPECT_TRUE(near(at(screen, 380, 460), kBlack)) << "letterbox";
        director->reset();
    }
    // Back on the shared context for the tests after this one.
    ASSERT_NE(testsupport::GLTestContext::renderer(), nullptr);
}

}  // namespace
