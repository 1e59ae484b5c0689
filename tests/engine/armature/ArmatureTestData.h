/*
 * Supplies the "hand" armature JSON and the temp directory helpers that the armature tests share.
 * Values in the movements' frames are relative to the bones' setup: a frame with x 30 puts the
 * palm, set up at x 100, at 130. Many expected numbers in the tests follow from this data, so
 * changing it means working them out again.
 */
#pragma once

#include <filesystem>
#include <string>

#include "support/ScopedTempDir.h"

namespace armature_test {

// "hand": root > palm > finger (two sprites and a nested armature), and "ring" used as a
// display; movements "wave" (looped, 60 frames) and "point" (once, 30 frames).
inline const char* kHandFile = R"({
  "format": "makeover-armature", "version": 1,
  "armatures": [
    { "name": "hand", "bones": [
        { "name": "root", "parent": "", "x": 0, "y": 0 },
        { "name": "palm", "parent": "root", "x": 100, "y": 50, "rotation": 90, "scaleX": 2, "scaleY": 0.5,
          "z": 2, "blend": ["SRC_ALPHA", "ONE"], "displayIndex": 0,
          "displays": [ { "type": "sprite", "name": "palm.png" }, { "type": "sprite", "name": "fist.png" } ] },
        { "name": "finger", "parent": "palm", "x": 10, "y": 0, "z": 1, "displayIndex": -1,
          "displays": [ { "type": "sprite", "name": "finger.png" }, { "type": "armature", "name": "ring" } ] } ] },
    { "name": "ring", "bones": [ { "name": "band", "displays": [ { "type": "sprite", "name": "ring.png" } ] } ] } ],
  "animations": [
    { "name": "hand", "movements": [
        { "name": "wave", "duration": 60, "loop": true, "bones": [
            { "name": "palm", "frames": [
                { "frame": 0, "x": 0, "rotation": 0, "displayIndex": 0 },
                { "frame": 30, "x": 30, "rotation": 60, "displayIndex": 1, "opacity": 0, "ease": "instant" },
                { "frame": 60, "x": 0, "rotation": 0 } ] } ] },
        { "name": "point", "duration": 30, "bones": [
            { "name": "finger", "frames": [
                { "frame": 0, "displayIndex": 0, "scaleX": 1 },
                { "frame": 30, "displayIndex": -1, "scaleX": 3 } ] } ] } ] } ]
})";

// For a path that ends in a slash, parent_path() only drops that slash; without one it would go up
// a directory. Callers add their own "/" before a file name.
inline std::filesystem::path tempDir() {
    return std::filesystem::path(testsupport::processTempDir().path()).parent_path();
}

// Returns the path to hand to the manager. Writing a name again replaces the text at the same
// path, which the test for changed files relies on.
inline std::string writeTemp(const std::string& name, const std::string& text) {
    return testsupport::processTempDir().write(name, text);
}

}  // namespace armature_test
