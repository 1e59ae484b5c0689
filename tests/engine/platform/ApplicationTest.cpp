/*
 * Checks the application object's lifetime, its context attributes, URL opening and shutdown. The
 * instance pointer, attributes, URL opener, log sink and Director are all process-wide, so tests
 * that install an opener or sink or stop the Director undo it before they end.
 */
#include "engine/platform/Application.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"

namespace {

class TestApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void initGLContextAttrs() override {
        engine::GLContextAttrs attrs = {8, 8, 8, 8, 24, 8};
        setGLContextAttrs(attrs);
    }
};

// The constructor registers the instance and the destructor clears it, so the first check also
// needs no other application to be alive.
TEST(Application, TheInstanceIsTheLiveApplication) {
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
    {
        TestApplication application;
        EXPECT_EQ(engine::Application::getInstance(), &application);
    }
    EXPECT_EQ(engine::Application::getInstance(), nullptr);
}

TEST(Application, ContextAttributesAreWhatTheGameAskedFor) {
    // Starts from values that differ in each field checked below, so the test cannot pass on
    // attributes left by earlier code.
    engine::Application::setGLContextAttrs({5, 6, 5, 0, 16, 0});
    TestApplication application;
    application.initGLContextAttrs();
    const engine::GLContextAttrs attrs = engine::Application::getGLContextAttrs();
    EXPECT_EQ(attrs.red, 8);
    EXPECT_EQ(attrs.alpha, 8);
    EXPECT_EQ(attrs.depth, 24);
    EXPECT_EQ(attrs.stencil, 8);
}

TEST(Application, OpenUrlLogsAndUsesTheInstalledOpener) {
    TestApplication application;
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });

    // With no opener installed the call returns false but still logs the URL.
    EXPECT_FALSE(application.openURL("https://example.org/privacy"));
    std::vector<std::string> opened;
    engine::Application::setUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    EXPECT_TRUE(application.openURL("https://example.org/a b;c"));
    // Both callbacks capture local vectors by reference, so they are removed before the ASSERT
    // below can leave the test.
    engine::Application::setUrlOpener(nullptr);
    engine::setLogSink(nullptr);

    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.org/a b;c"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("https://example.org/privacy"), std::string::npos);
}

TEST(Application, EndAsksTheDirectorToStop) {
    engine::Director::getInstance()->reset();
    TestApplication application;
    application.end();
    EXPECT_TRUE(engine::Director::getInstance()->hasEnded());
    engine::Director::getInstance()->reset();
    EXPECT_FALSE(engine::Director::getInstance()->hasEnded());
}

}  // namespace
