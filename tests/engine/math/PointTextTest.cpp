#include "engine/math/PointText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PointText, ReadsTheBracedPairs) {
    const struct {
        const char* text;
        float x, y;
    } cases[] = {
        {"{0.5,0.2}", 0.5f, 0.2f}, {"{ 12 , -3.5 }", 12, -3.5f}, {"  {1,2}  ", 1, 2},
        {"{-0,1e2}", 0, 100},      {"{.25,+4}", 0.25f, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Vec2 point(9, 9);
        EXPECT_TRUE(engine::parsePoint(c.text, point));
        EXPECT_FLOAT_EQ(point.x, c.x);
        EXPECT_FLOAT_EQ(point.y, c.y);
        EXPECT_EQ(engine::pointFromString(c.text), point);
    }
}

TEST(PointText, TextThatIsNoPointReadsAsTheOrigin) {
    const char* cases[] = {"",       "{}",      "{1}",     "{1,2,3}", "1,2",
                           "{1,2",   "1,2}",    "{1;2}",   "{a,b}",   "{1,2}x",
                           "{1,,2}", "{nan,1}", "{1,inf}", "{1 2}",   "(1,2)"};
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        engine::Vec2 point(9, 9);
        EXPECT_FALSE(engine::parsePoint(text, point));
        EXPECT_EQ(point, engine::Vec2(9, 9));
        EXPECT_EQ(engine::pointFromString(text), engine::Vec2(0, 0));
    }
    EXPECT_EQ(engine::pointFromString(std::string("{1,2}\0{3,4}", 11)), engine::Vec2(0, 0));
}

}  // namespace
