/*
 * Sends screen and event reports to one process-wide sink, which appends JSON lines to a file
 * until setSink installs another. The static senders look the sink up at each call, so a
 * replacement receives every later report.
 */
#include "depends/device/Analytics.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/core/Clock.h"
#include "engine/platform/FileUtils.h"

namespace {

// Made on first use, so a report sent during static initialisation still finds a sink. The owning
// pointer is returned by reference so that setSink can replace it.
std::unique_ptr<AnalyticsSink>& currentSink() {
    static std::unique_ptr<AnalyticsSink> sink = std::make_unique<JsonLinesAnalyticsSink>();
    return sink;
}

// Seconds since the epoch on the engine's wall clock (virtual in tests and headless runs).
double wallSeconds() {
    const engine::WallTime now = engine::Clock::now();
    // For example, 5 seconds and 250000 microseconds give 5.25.
    return static_cast<double>(now.seconds) + now.microseconds / 1e6;
}

// Text that is not UTF-8 is replaced rather than refused: a report is never worth a failure.
std::string toLine(nlohmann::json report) {
    report["time"] = wallSeconds();
    // An indent of -1 keeps the object on one line, and line breaks inside strings are escaped, so
    // each report takes exactly one line.
    return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

void Analytics::sendScreenEvent(const std::string& screenName) {
    getSink().screen(screenName);
}

void Analytics::sendEvent(const std::string& eventName, const std::string& value) {
    getSink().event(eventName, value);
}

void Analytics::setSink(std::unique_ptr<AnalyticsSink> sink) {
    // The previous sink is destroyed here, so a reference taken earlier from getSink must not be
    // used afterwards.
    currentSink() = sink ? std::move(sink) : std::make_unique<JsonLinesAnalyticsSink>();
}

AnalyticsSink& Analytics::getSink() {
    return *currentSink();
}

std::string JsonLinesAnalyticsSink::path() const {
    return _path.empty() ? engine::FileUtils::getInstance().getWritablePath() + kFileName : _path;
}

void JsonLinesAnalyticsSink::screen(const std::string& screenName) {
    append(toLine(nlohmann::json{{"screen", screenName}}));
}

void JsonLinesAnalyticsSink::event(const std::string& eventName, const std::string& value) {
    append(toLine(nlohmann::json{{"event", eventName}, {"value", value}}));
}

void JsonLinesAnalyticsSink::append(const std::string& line) const {
    const std::string file = path();
    std::ofstream out(file, std::ios::app);
    out << line << '\n';
    // A failed open also leaves the stream in a failed state, so it is logged here and the report
    // is dropped without an exception.
    if (!out) engine::log("Analytics: cannot write %s", file.c_str());
}

std::vector<std::string> RecordingAnalyticsSink::screens() const {
    std::vector<std::string> names;
    for (const Report& report : _reports) {
        if (report.isScreen) names.push_back(report.name);
    }
    return names;
}
