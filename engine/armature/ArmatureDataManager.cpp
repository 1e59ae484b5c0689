/*
 * Keeps armature and movement data in maps by name, and beside them a record of what each file
 * supplied. _read decides whether a path is read again, while _files lets that file's data be
 * taken out later; the two are separate so that a file can be forgotten while its data stays in
 * use. When two files give the same name, the one added last is found.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/base/Log.h"
#include "engine/skeleton/ResourceText.h"

namespace engine {

namespace {
// The pointer lives in a function static, so it exists before its first use, and after
// destroyInstance the next getInstance makes a new, empty manager.
std::unique_ptr<ArmatureDataManager>& instance() {
    static std::unique_ptr<ArmatureDataManager> manager;
    return manager;
}
}  // namespace

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance()) instance() = std::make_unique<ArmatureDataManager>();
    return instance().get();
}

void ArmatureDataManager::destroyInstance() {
    instance().reset();
}

void ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    if (_read.count(path)) return;
    std::string json;
    std::string fullPath;
    if (!readResourceText(path, json, &fullPath)) {
        engine::log("Armature: cannot read %s", path.c_str());
        return;
    }
    ArmatureFileData file;
    std::string error;
    // Parsed before anything is dropped, so a failed second read keeps the earlier data. The path
    // isn't marked as read either, and the next add tries again.
    if (!readArmatureFile(json, directoryOf(fullPath), file, error)) {
        engine::log("Armature: %s not loaded (%s)", path.c_str(), error.c_str());
        return;
    }
    // Read again after being forgotten: what the file gave before goes.
    dropFileData(path);
    _files[path] = FileNames{file.armatures, file.animations};
    for (auto& armature : file.armatures)
        _armatures[armature->name] = armature;
    for (auto& animation : file.animations)
        _animations[animation->name] = animation;
    _read.insert(path);
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    _read.erase(path);
    dropFileData(path);
}

void ArmatureDataManager::dropFileData(const std::string& path) {
    const auto it = _files.find(path);
    if (it == _files.end()) return;
    // A name another file has registered since stays with that file.
    for (const auto& armature : it->second.armatures) {
        const auto entry = _armatures.find(armature->name);
        // Compares the data itself, not just the name: if files A and B both gave "hero" and B
        // came last, dropping A leaves B's entry, and dropping B removes the name.
        if (entry != _armatures.end() && entry->second == armature) _armatures.erase(entry);
    }
    for (const auto& animation : it->second.animations) {
        const auto entry = _animations.find(animation->name);
        if (entry != _animations.end() && entry->second == animation) _animations.erase(entry);
    }
    _files.erase(it);
}

void ArmatureDataManager::forgetArmatureFile(const std::string& path) {
    _read.erase(path);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(
    const std::string& name) const {
    const auto it = _armatures.find(name);
    return it == _armatures.end() ? nullptr : it->second;
}

std::shared_ptr<const AnimationData> ArmatureDataManager::getAnimationData(
    const std::string& name) const {
    const auto it = _animations.find(name);
    return it == _animations.end() ? nullptr : it->second;
}

void ArmatureDataManager::removeAll() {
    _armatures.clear();
    _animations.clear();
    _files.clear();
    _read.clear();
}

}  // namespace engine
