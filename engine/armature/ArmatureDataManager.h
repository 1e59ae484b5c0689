#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"

namespace engine {

// The armatures and movements read from armature files, by armature name. Armatures already
// made keep the data they use when it is removed here.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    static void destroyInstance();

    // Reads the file's armature, animation and picture data, once: a file already read is not
    // read again until it is forgotten or removed. A missing or malformed file is logged and
    // adds nothing.
    void addArmatureFileInfo(const std::string& path);
    // Drops the data that came from the file and forgets it was read.
    void removeArmatureFileInfo(const std::string& path);
    // Forgets the file was read (its data stays), so the next add reads it again.
    void forgetArmatureFile(const std::string& path);
    bool isFileRead(const std::string& path) const { return _read.count(path) != 0; }

    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    std::shared_ptr<const AnimationData> getAnimationData(const std::string& name) const;
    void removeAll();

private:
    struct FileNames {
        std::vector<std::shared_ptr<const ArmatureData>> armatures;
        std::vector<std::shared_ptr<const AnimationData>> animations;
    };

    void dropFileData(const std::string& path);

    std::map<std::string, std::shared_ptr<const ArmatureData>> _armatures;
    std::map<std::string, std::shared_ptr<const AnimationData>> _animations;
    std::map<std::string, FileNames> _files;
    std::set<std::string> _read;
};

}  // namespace engine
