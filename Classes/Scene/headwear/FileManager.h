#pragma once

#include <string>
#include <vector>

namespace engine {
class RenderTexture;
struct Vec2;
}  // namespace engine

// The player's saved pictures on the writable storage. A folder F holds up to three designs
// as slot files "1.png".."3.png" in S/F (S the storage path), each with an icon of the same
// name in S/F/icon. A save fills the first slot without a complete design, else replaces
// the oldest; a load lists the complete slots newest first, design and icon at the same
// position. Pictures are stored with straight (not premultiplied) alpha. Main thread only.
class FileManager {
public:
    static FileManager* getInstance();

    // Writes the texture's picture (upright) into the next slot of `folder`, and its icon: the
    // picture drawn at `iconScale`, moved by `iconOffset`, into a canvas of the scaled size.
    // Failures are logged; a slot is written whole or left as it was.
    void saveFile(engine::RenderTexture* texture, const std::string& folder, float iconScale,
                  const engine::Vec2& iconOffset);
    // Appends the full paths of the saved designs of `folder` and of their icons, paired by
    // position.
    void loadFile(std::vector<std::string>& designs, std::vector<std::string>& icons,
                  const std::string& folder);
    // Appends "folderPath/name" for every regular file of the folder whose name ends in
    // ".png" or ".jpg" (lower case), sorted by name. A missing folder lists nothing; one that
    // cannot be read logs "invalid path".
    void getFilesPathByDir(const std::string& folderPath, std::vector<std::string>& paths);

    // The slot (1..kSlotCount) the next save of `folder` fills.
    int nextSlot(const std::string& folder) const;
    // S/F, and the paths of a slot's design and icon.
    static std::string folderPath(const std::string& folder);
    static std::string designPath(const std::string& folder, int slot);
    static std::string iconPath(const std::string& folder, int slot);

    static constexpr int kSlotCount = 3;
    static constexpr const char* kIconFolder = "icon";
    static constexpr const char* kInvalidPathMessage = "invalid path";

private:
    FileManager() = default;
};
