#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace engine {

// The key-value store of stored settings. Kept in one JSON file in the writable folder; every
// change is written through at once, to a temporary file that then replaces the old one, so a
// crash leaves either the old or the new file whole, never half of one. A file that cannot be
// read (or is not a JSON object) is logged, read as empty and, before the first change is
// written, moved aside to "UserDefault.json.unreadable-<date>" so nothing the player had is
// lost. A value of another type than asked for reads as the default.
class UserDefault {
public:
    static UserDefault& getInstance();

    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int getIntegerForKey(const std::string& key, int defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key);
    void deleteValueForKey(const std::string& key);

    // Writes the store if a change has not reached the file yet (a failed write is retried).
    bool flush();
    // Reads the file again, dropping what is in memory.
    void reload();
    // The file the store lives in (in the writable folder at the time of loading).
    std::string getFilePath();

    // Forgets the loaded store, so the next call reads the file of the writable folder that
    // is current then, as a restarted process would.
    static void resetForTests();

    static constexpr const char* kFileName = "UserDefault.json";

private:
    UserDefault() = default;
    void ensureLoaded();
    bool moveUnreadableFileAside();
    template <typename T>
    void store(const std::string& key, const T& value);

    nlohmann::json _values = nlohmann::json::object();
    std::string _path;
    bool _loaded = false;
    bool _dirty = false;
    bool _keepAside = false;  // the file on disk could not be read and is not ours to overwrite
};

}  // namespace engine
