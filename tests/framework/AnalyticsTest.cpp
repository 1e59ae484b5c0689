/*
 * Checks what Analytics hands to its sink, once by reading the log file back from the writable
 * directory and once through a sink that keeps the reports in memory. The sink is shared static
 * state, so the fixture resets it after each test. The log test also installs a virtual clock,
 * which makes the time stamps exact.
 */
#include "depends/device/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "FrameworkFixture.h"
#include "engine/core/Clock.h"

namespace {

class AnalyticsTest : public FrameworkFixture {
protected:
    void TearDown() override {
        Analytics::setSink(nullptr);
        FrameworkFixture::TearDown();
    }
};

TEST_F(AnalyticsTest, TheDesktopLogHasOneJsonObjectALine) {
    Analytics::setSink(nullptr);
    auto clock = std::make_unique<engine::VirtualClock>(engine::WallTime{1767225600, 500000});
    // The move below empties the owning pointer, so this raw one is kept to move the time on
    // later.
    engine::VirtualClock* time = clock.get();
    engine::Clock::install(std::move(clock));
    Analytics::sendEvent("zentor2.0_studio", "");
    // The start is 1767225600 s plus 500000 µs, so the first line carries 1767225600.5 and the
    // next one 1767225602.5.
    time->advance(2.0);
    Analytics::sendScreenEvent("zentor2.0_minigame_nailsalon");
    Analytics::sendEvent("quote \" and\nnewline", "v");

    engine::Clock::install(nullptr);
    std::istringstream log(writable.read(JsonLinesAnalyticsSink::kFileName));
    std::vector<nlohmann::json> lines;
    for (std::string line; std::getline(log, line);) {
        // Exceptions are switched off, so a broken line becomes a discarded value that fails the
        // checks below instead of throwing. An unescaped newline in the third event would also
        // raise the line count above 3.
        lines.push_back(nlohmann::json::parse(line, nullptr, false));
    }
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (nlohmann::json{
                            {"event", "zentor2.0_studio"}, {"value", ""}, {"time", 1767225600.5}}));
    EXPECT_EQ(lines[1],
              (nlohmann::json{{"screen", "zentor2.0_minigame_nailsalon"}, {"time", 1767225602.5}}));
    EXPECT_EQ(lines[2]["event"], "quote \" and\nnewline");
}

TEST_F(AnalyticsTest, ARecordingSinkKeepsReportsInOrder) {
    auto sink = std::make_unique<RecordingAnalyticsSink>();
    RecordingAnalyticsSink* recording = sink.get();
    Analytics::setSink(std::move(sink));
    Analytics::sendScreenEvent("home");
    Analytics::sendEvent("tap", "1");
    Analytics::sendScreenEvent("map");

    using Report = RecordingAnalyticsSink::Report;
    EXPECT_EQ(recording->reports(),
              (std::vector<Report>{{true, "home", ""}, {false, "tap", "1"}, {true, "map", ""}}));
    EXPECT_EQ(recording->screens(), (std::vector<std::string>{"home", "map"}));
    // With another sink set, the reports must not reach the log file as well.
    EXPECT_TRUE(writable.read(JsonLinesAnalyticsSink::kFileName).empty());
}

}  // namespace
