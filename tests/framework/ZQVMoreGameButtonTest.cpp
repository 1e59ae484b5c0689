/*
 * Puts the more-games button on a 768 by 1024 screen and checks its place, its tap, its pulse and
 * the case without a parent. The fixture swaps the function that opens web pages for one that
 * records the address, so a tap shows up in _opened and no browser is started. The manager points
 * at the button on show until that button goes. The recorder belongs to the fixture and must be
 * taken out before the fixture ends.
 */
#include <string>
#include <vector>

#include "FrameworkStage.h"
#include "depends/CFLayer.h"
#include "depends/device/ZQVMoreGameButton.h"
#include "depends/device/ZQVMoreGameManager.h"
#include "engine/platform/Application.h"
#include "support/GLTestContext.h"

using namespace engine;

namespace framework_test {
namespace {

// The live application the more-games page is opened through.
class PageOpeningApplication : public Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
};

class ZQVMoreGameButtonTest : public FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        // GTEST_SKIP leaves SetUp here and the test body does not run, but TearDown still does, so
        // it must cope with an opener and a screen that were never set.
        if (!testsupport::GLTestContext::renderer()) GTEST_SKIP() << "no headless GL";
        useScreen(768, 1024);
        _screen = CFLayer::create();
        runWith(_screen);
        Application::setUrlOpener([this](const std::string& url) {
            _opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The opener holds this fixture's pointer, so it must not outlive the fixture.
        Application::setUrlOpener(nullptr);
        FrameworkStage::TearDown();
    }

    PageOpeningApplication _application;
    CFLayer* _screen = nullptr;
    std::vector<std::string> _opened;
};

TEST_F(ZQVMoreGameButtonTest, ShowsInABottomCornerAsTheManagersCurrentButton) {
    for (bool atRight : {false, true}) {
        ZQVMoreGameButton* button = ZQVMoreGameButton::create(false);
        ASSERT_NE(button, nullptr);
        button->showButton(_screen, atRight);
        EXPECT_EQ(button->getParent(), _screen);
        EXPECT_EQ(ZQVMoreGameManager::getInstance()->getCurrentButton(), button);
        const Rect box = button->getBoundingBox();
        const Rect visible = CMVisibleRect::getVisibleRect();
        // A button of size zero would also meet the margin checks below, so the width is checked
        // first.
        EXPECT_GT(box.size.width, 0.0f) << "the pack's picture gives it its size";
        EXPECT_NEAR(box.getMinY(), visible.getMinY() + ZQVMoreGameButton::kMargin, 0.01f);
        if (atRight) {
            EXPECT_NEAR(box.getMaxX(), visible.getMaxX() - ZQVMoreGameButton::kMargin, 0.01f);
        } else {
            EXPECT_NEAR(box.getMinX(), visible.getMinX() + ZQVMoreGameButton::kMargin, 0.01f);
        }
        button->removeFromParent();
        // A frame is run after the removal, before the manager's pointer is read.
        step();
        EXPECT_EQ(ZQVMoreGameManager::getInstance()->getCurrentButton(), nullptr)
            << "the button clears the manager's pointer when it goes";
    }
}

TEST_F(ZQVMoreGameButtonTest, ATapRunsTheClickCallOrOpensTheMoreGamesPage) {
    ZQVMoreGameButton* button = ZQVMoreGameButton::create(false);
    button->showButton(_screen, false);
    tapNode(button);
    EXPECT_EQ(_opened,
              std::vector<std::string>{ZQVMoreGameManager::getInstance()->getMoreGamesUrl()});

    int calls = 0;
    button->setClickCall([&calls] { ++calls; });
    tapNode(button);
    EXPECT_EQ(calls, 1);
    // The count is still 1, left from the first tap; the second tap opened nothing.
    EXPECT_EQ(_opened.size(), 1u) << "the screen's own call replaces the page";
}

TEST_F(ZQVMoreGameButtonTest, APulsingButtonBreathes) {
    ZQVMoreGameButton* still = ZQVMoreGameButton::create(false);
    ZQVMoreGameButton* pulsing = ZQVMoreGameButton::create(true);
    still->showButton(_screen, false);
    // This button is added directly, which shows that the pulse comes from create(true) and does
    // not need showButton.
    _screen->addChild(pulsing);
    wait(0.3f);
    EXPECT_FLOAT_EQ(still->getScale(), 1.0f);
    EXPECT_GT(pulsing->getScale(), 1.0f);
}

TEST_F(ZQVMoreGameButtonTest, NoParentShowsNothing) {
    ZQVMoreGameButton* button = ZQVMoreGameButton::create(false);
    button->showButton(nullptr, false);
    // The call with a null parent returns without attaching the button and leaves a log line.
    EXPECT_EQ(button->getParent(), nullptr);
    EXPECT_TRUE(logged("ZQVMoreGameButton"));
}

}  // namespace
}  // namespace framework_test
