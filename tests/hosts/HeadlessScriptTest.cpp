/*
 * Feeds script text straight to parseScript and checks both outcomes. A good script yields steps
 * holding a kind, numbers, text, a touch id and the source line, while a bad one yields no script
 * but an error with a line and a message.
 */
#include "hosts/common/HeadlessScript.h"

#include <gtest/gtest.h>

using host::parseScript;
using Kind = host::ScriptStep::Kind;

TEST(HeadlessScript, ReadsEveryCommandAndSkipsCommentsAndBlanks) {
    const auto result = parseScript(
        "# launch\n"
        "wait 5.5\n"
        "\n"
        "tap 320 480\n"
        "drag 10 20 300 20 0.5\n"
        "touch-down 1 10 10\n"
        "touch-move 1 12 10\n"
        "touch-up 1 14 10\n"
        "back\nbackground\nforeground\n"
        "screenshot home.png\n"
        "expect-scene HomeScene 12\n"
        "expect-scene MapScene\n");
    ASSERT_TRUE(result.script) << result.error.message;
    const auto& steps = result.script->steps;
    // Fourteen lines of text less the comment and the blank give 12 steps. The check stops the
    // test here because the lines below index into the steps.
    ASSERT_EQ(steps.size(), 12u);
    EXPECT_EQ(steps[0].kind, Kind::Wait);
    EXPECT_FLOAT_EQ(steps[0].numbers[0], 5.5f);
    EXPECT_EQ(steps[0].line, 2);
    EXPECT_EQ(steps[2].kind, Kind::Drag);
    EXPECT_EQ(steps[2].numbers.size(), 5u);
    EXPECT_EQ(steps[3].touchId, 1);
    EXPECT_EQ(steps[9].text, "home.png");
    EXPECT_EQ(steps[10].numbers, std::vector<float>{12.f});
    EXPECT_TRUE(steps[11].numbers.empty());
}

TEST(HeadlessScript, RejectsBadLinesWithTheirLineNumber) {
    struct Case {
        const char* text;
        int line;
    };
    // Several cases lack a final newline, so the last line must be parsed without one too.
    const Case cases[] = {
        {"jump 1", 1},
        {"wait\n", 1},
        {"wait 1\nwait x", 2},
        {"wait -1", 1},
        {"tap 1", 1},
        {"tap 1 2 3", 1},
        {"wait nan", 1},
        {"touch-down a 1 2", 1},
        {"screenshot", 1},
        {"screenshot shot.jpg", 1},
        {"screenshot ../up.png", 1},
        {"screenshot dir/a.png", 1},
        {"screenshot .png", 1},
        {"expect-scene Home soon", 1},
        {"drag 1 2 3 4 -0.5", 1},
        {"drag 1 2 3 4 0", 1},
    };
    for (const Case& c : cases) {
        const auto result = parseScript(c.text);
        EXPECT_FALSE(result.script) << c.text;
        EXPECT_EQ(result.error.line, c.line) << c.text;
        EXPECT_FALSE(result.error.message.empty()) << c.text;
    }
}

TEST(HeadlessScript, DragTakesPointsOutsideTheVisibleArea) {
    const auto result = parseScript("drag -40 -10.5 700 -3 0.25\n");
    ASSERT_TRUE(result.script) << result.error.message;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(result.script->steps[0].numbers, (std::vector<float>{-40, -10.5f, 700, -3, 0.25f}));
}
