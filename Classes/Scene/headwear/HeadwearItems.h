#pragma once

#include <string>
#include <vector>

namespace engine {
class Armature;
class Node;
}  // namespace engine

// The numbered item folders of the necklace scene and the pendant designer, and the pictures
// they put on armature bones.

// The icons "<root>/<category>/icon/<n>.png" for n from 1 to the number of pictures in that
// folder, each tagged n; icons that do not load are left out.
std::vector<engine::Node*> loadItemIcons(const std::string& root, const std::string& category);

// `pattern` with its one "%d" or "%ld" replaced by `number`.
std::string numberedPath(const std::string& pattern, long number);
// `pattern` with its one "%s" replaced by `category`.
std::string categoryPath(const std::string& pattern, const std::string& category);

// Shows `picture` on the bone: its display 0 (changed to even when showing), which takes the
// picture's frame and becomes visible. `forgetCached` drops the picture from the texture cache
// first, for files rewritten under the same name. False, and the bone as it was, when the bone,
// its display sprite or the picture is missing.
bool showPictureOnBone(engine::Armature* armature, const std::string& boneName,
                       const std::string& picture, bool forgetCached = false);
