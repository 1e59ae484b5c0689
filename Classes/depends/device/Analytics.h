#pragma once

#include <memory>
#include <string>
#include <vector>

// Where analytics reports go. The desktop default appends them to a log file; tests install
// a RecordingAnalyticsSink.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void screen(const std::string& screenName) = 0;
    virtual void event(const std::string& eventName, const std::string& value) = 0;
};

// Reports screens shown and named events.
class Analytics {
public:
    static void sendScreenEvent(const std::string& screenName);
    static void sendEvent(const std::string& eventName, const std::string& value);

    // Replaces the sink; null goes back to the desktop log file.
    static void setSink(std::unique_ptr<AnalyticsSink> sink);
    static AnalyticsSink& getSink();
};

// Appends one JSON object a line, {"screen": name, "time": t} or
// {"event": name, "value": value, "time": t} (t: seconds since the epoch on the engine clock),
// to a file; by default "analytics.log" in the writable folder (looked up at each report).
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr const char* kFileName = "analytics.log";

    explicit JsonLinesAnalyticsSink(std::string path = "") : _path(std::move(path)) {}
    void screen(const std::string& screenName) override;
    void event(const std::string& eventName, const std::string& value) override;
    std::string path() const;

private:
    void append(const std::string& line) const;
    std::string _path;
};

class RecordingAnalyticsSink : public AnalyticsSink {
public:
    struct Report {
        bool isScreen;
        std::string name;
        std::string value;  // empty for screens
        bool operator==(const Report& other) const {
            return isScreen == other.isScreen && name == other.name && value == other.value;
        }
    };

    void screen(const std::string& screenName) override {
        _reports.push_back({true, screenName, ""});
    }
    void event(const std::string& eventName, const std::string& value) override {
        _reports.push_back({false, eventName, value});
    }
    const std::vector<Report>& reports() const { return _reports; }
    // Names of the screens reported, in order.
    std::vector<std::string> screens() const;

private:
    std::vector<Report> _reports;
};
