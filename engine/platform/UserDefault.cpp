/*
 * Keeps settings as one in-memory JSON object, filled from disk on first use and written out whole
 * after each change. Getters load if needed, look the key up and check its JSON type before
 * converting; setters go through store(), which marks the object dirty and calls flush(). Three
 * flags carry the state between calls: whether a load was attempted, whether memory is ahead of
 * the file, and whether the file on disk must be moved away before it is replaced.
 */
#include "engine/platform/UserDefault.h"

#include "engine/base/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/FileUtils.h"

namespace engine {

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
    instance._keepAside = false;
}

std::string UserDefault::getFilePath() {
    // The path is only worked out by reload(), so it is empty until a load has happened.
    ensureLoaded();
    return _path;
}

void UserDefault::ensureLoaded() {
    if (!_loaded) reload();
}

void UserDefault::reload() {
    // Set before reading, so a failed read also counts as loaded. Otherwise the next getter would
    // load again and wipe changes that exist only in memory.
    _loaded = true;
    _dirty = false;
    _keepAside = false;
    _values = nlohmann::json::object();
    _path = FileUtils::getInstance().getWritablePath() + kFileName;

    std::string text;
    const FileReadStatus status = readWholeFile(_path, text);
    // A missing file is a normal first run: nothing needs keeping, and the first change creates
    // it.
    if (status == FileReadStatus::Missing) return;
    if (status == FileReadStatus::Unreadable) {
        log("UserDefault: %s cannot be read; starting with no stored settings", _path.c_str());
        _keepAside = true;
        return;
    }
    if (text.empty()) {
        log("UserDefault: %s is empty; starting with no stored settings", _path.c_str());
        return;
    }
    // With exceptions turned off, bad text gives a discarded value. Valid JSON such as [1, 2] is
    // turned away too, because string keys need an object.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        log("UserDefault: %s is malformed; starting with no stored settings", _path.c_str());
        _keepAside = true;
        return;
    }
    _values = std::move(parsed);
}

// A file that could not be read may still hold the player's settings: it is kept under
// another name before anything is written over it.
bool UserDefault::moveUnreadableFileAside() {
    if (!_keepAside) return true;
    const std::string movedTo = moveFileAside(_path, "unreadable");
    if (movedTo.empty()) {
        log("UserDefault: cannot move the unreadable %s aside; changes stay in memory only",
            _path.c_str());
        return false;
    }
    log("UserDefault: moved the unreadable %s aside to %s", _path.c_str(), movedTo.c_str());
    _keepAside = false;
    return true;
}

bool UserDefault::flush() {
    ensureLoaded();
    if (!_dirty) return true;
    // Text that is not UTF-8 is stored with replacement characters rather than refused.
    const std::string text = _values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    // The old file must be out of the way before the replacement. If either step fails, _dirty
    // stays set and the next flush() tries both again as needed.
    if (!moveUnreadableFileAside()) return false;
    if (!replaceFileAtomically(_path, text)) return false;
    _dirty = false;
    return true;
}

template <typename T>
void UserDefault::store(const std::string& key, const T& value) {
    // Loading has to come first, or a later first load would replace _values and lose this change.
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
    // Only whole JSON numbers count: 3 is returned, while 3.0, as setFloatForKey writes it, gives
    // the default. getDoubleForKey accepts both.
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
    // Tests presence only, so a key can exist and still read as the default when its type differs.
    return _values.contains(key);
}

void UserDefault::deleteValueForKey(const std::string& key) {
    ensureLoaded();
    // Removing an absent key changes nothing and so causes no write.
    if (_values.erase(key) == 0) return;
    _dirty = true;
    flush();
}

}  // namespace engine
