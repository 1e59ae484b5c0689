#include "engine/platform/UserDefault.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

// Writes the whole text to a file and makes sure it reached the disk before returning.
bool writeDurably(const std::string& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    return written == text.size() && synced && closed;
}

bool replaceAtomically(const std::string& path, const std::string& text) {
    const std::string temporary = path + ".tmp";
    if (!writeDurably(temporary, text)) {
        log("UserDefault: cannot write %s", temporary.c_str());
        ::unlink(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0) {
        log("UserDefault: cannot replace %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

UserDefault& UserDefault::getInstance() {
    static UserDefault instance;
    return instance;
}

void UserDefault::resetForTests() {
    UserDefault& instance = getInstance();
    instance._values = nlohmann::json::object();
    instance._path.clear();
    instance._loaded = false;
    instance._dirty = false;
}

std::string UserDefault::getFilePath() {
    ensureLoaded();
    return _path;
}

void UserDefault::ensureLoaded() {
    if (!_loaded) reload();
}

void UserDefault::reload() {
    _loaded = true;
    _dirty = false;
    _values = nlohmann::json::object();
    _path = FileUtils::getInstance().getWritablePath() + kFileName;

    const std::string text = FileUtils::getInstance().getStringFromFile(_path);
    if (text.empty()) return;
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log("UserDefault: %s is malformed; starting with no stored settings", _path.c_str());
        return;
    }
    _values = std::move(parsed);
}

bool UserDefault::flush() {
    ensureLoaded();
    if (!_dirty) return true;
    // Text that is not UTF-8 is stored with replacement characters rather than refused.
    const std::string text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    if (!replaceAtomically(_path, text)) return false;
    _dirty = false;
    return true;
}

template <typename T>
void UserDefault::store(const std::string& key, const T& value) {
    ensureLoaded();
    _values[key] = value;
    _dirty = true;
    flush();
}

bool UserDefault::getBoolForKey(const std::string& key, bool defaultValue) {
    ensureLoaded();
    const auto found = _values.find(key);
    return found != _values.end() && found->is_boolean() ? found->get<bool>() : defaultValue;
}

int UserDefault::getIntegerForKey(const std::string& key, int defaultValue) {
    ensureLoaded();
    const auto found = _values.find(key);
    return found != _values.end() && found->is_number_integer() ? found->get<int>() : defaultValue;
}

float UserDefault::getFloatForKey(const std::string& key, float defaultValue) {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const std::string& key, double defaultValue) {
    ensureLoaded();
    const auto found = _values.find(key);
    return found != _values.end() && found->is_number() ? found->get<double>() : defaultValue;
}

std::string UserDefault::getStringForKey(const std::string& key, const std::string& defaultValue) {
    ensureLoaded();
    const auto found = _values.find(key);
    return found != _values.end() && found->is_string() ? found->get<std::string>() : defaultValue;
}

void UserDefault::setBoolForKey(const std::string& key, bool value) {
    store(key, value);
}
void UserDefault::setIntegerForKey(const std::string& key, int value) {
    store(key, value);
}
void UserDefault::setFloatForKey(const std::string& key, float value) {
    store(key, value);
}
void UserDefault::setDoubleForKey(const std::string& key, double value) {
    store(key, value);
}
void UserDefault::setStringForKey(const std::string& key, const std::string& value) {
    store(key, value);
}

bool UserDefault::hasKey(const std::string& key) {
    ensureLoaded();
    return _values.contains(key);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    if (_values.erase(key) == 0) return;
    _dirty = true;
    flush();
}

}  // namespace engine
