/*
 * Routes log lines into a vector and checks their printf-style formatting.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(Log, FormatsLinesIntoTheSink) {
    std::vector<std::string> lines;
    engine::setLogSink([&](const std::string& line) { lines.push_back(line); });
    engine::log("loaded %d of %s", 3, "items");
    engine::log("%s", "");
    // Drops the sink while the local vector its lambda refers to still exists.
    engine::setLogSink(nullptr);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "loaded 3 of items");
    EXPECT_EQ(lines[1], "");
}
