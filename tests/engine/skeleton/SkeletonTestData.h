/*
 * Shared test data for the skeleton tests: a fake texture loader, a small atlas, and a skeleton in
 * JSON whose skins can be given in two forms. The atlas text names a page that the loader pretends
 * to load, and the attachments in the skins refer to that page's regions by path or by their own
 * name. Expected values in the tests are worked out from these numbers, so a change here alters
 * their results.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/skeleton/Atlas.h"

namespace skeleton_test {

// Hands out numbered fake textures and counts references, so tests see what the atlas holds.
class CountingLoader : public engine::spine::AtlasTextureLoader {
public:
    // The path is noted before the check for missing ones, so a failed load shows up in
    // loadedPaths too. On failure width and height stay untouched. A successful load counts as the
    // first reference.
    void* load(const std::string& path, int& width, int& height) override {
        loadedPaths.push_back(path);
        if (missing.count(path)) return nullptr;
        width = 64;
        height = 64;
        // The address of an array element serves as the texture handle. The ninth load would
        // return the first address again and mix the two counts, so a loader gives distinct
        // handles for eight loads at most.
        void* texture = &textures[nextTexture++ % 8];
        ++references[texture];
        return texture;
    }
    void retain(void* texture) override { ++references[texture]; }
    // The count may drop below zero, which lets a test notice one release too many.
    void release(void* texture) override { --references[texture]; }

    // Looks up without inserting. A texture never handed out gives 0, the same as one fully
    // released.
    int referencesOf(void* texture) const {
        const auto it = references.find(texture);
        return it == references.end() ? 0 : it->second;
    }

    std::vector<std::string> loadedPaths;
    // Only the presence of the path counts; the bool is not read, so an entry set to false still
    // makes the load fail.
    std::map<std::string, bool> missing;
    std::map<void*, int> references;
    int textures[8] = {};
    int nextTexture = 0;
};

// One 64x64 page: "head" upright at the top-left, "body" stored turned.
inline const char* kAtlasText = R"(
test.png
size: 64,64
format: RGBA8888
filter: Linear,Linear
repeat: none
head
  rotate: false
  xy: 0, 0
  size: 16, 32
  orig: 16, 32
  offset: 0, 0
  index: -1
body
  rotate: true
  xy: 16, 0
  size: 8, 16
  orig: 8, 16
  offset: 0, 0
  index: -1
)";

// Bones root > torso (10, 20, turned 90) > head; slots "body" (region) and "face" (mesh).
inline std::string skeletonJson(const std::string& skins) {
    // The skins text is pasted in as a bare JSON value, so it must be a complete map or list.
    // "walk" lasts 1 s and "blink" 0.25 s, the times of their last keys.
    return R"({
  "skeleton": { "spine": "3.6.53", "width": 100, "height": 200 },
  "bones": [
    { "name": "root" },
    { "name": "torso", "parent": "root", "x": 10, "y": 20, "rotation": 90 },
    { "name": "head", "parent": "torso", "x": 5 }
  ],
  "slots": [
    { "name": "body", "bone": "torso", "attachment": "body", "color": "ff8000ff", "blend": "additive" },
    { "name": "face", "bone": "head", "attachment": "face" }
  ],
  "skins": )" +
           skins + R"(,
  "animations": {
    "walk": {
      "bones": {
        "torso": { "rotate": [ { "time": 0, "angle": 0 }, { "time": 1, "angle": 90 } ] },
        "root": { "translate": [ { "time": 0, "x": 0, "y": 0 }, { "time": 1, "x": 10, "y": 0 } ],
                  "scale": [ { "time": 0, "x": 1, "y": 1, "curve": "stepped" }, { "time": 1, "x": 2, "y": 3 } ] }
      },
      "slots": {
        "body": { "attachment": [ { "time": 0, "name": "body" }, { "time": 0.5, "name": "body_alt" } ],
                  "color": [ { "time": 0, "color": "ffffffff" }, { "time": 1, "color": "00000000" } ] }
      }
    },
    "blink": {
      "slots": { "face": { "attachment": [ { "time": 0, "name": null }, { "time": 0.25, "name": "face" } ] } }
    }
  }
})";
}

// "body" has no path and so uses the region of its own name. "blue" covers only the slot "body",
// which lets tests see the fallback to "default" for "face".
inline const char* kSkinsAsMap = R"({
    "default": {
      "body": {
        "body": { "width": 8, "height": 16 },
        "body_alt": { "path": "head", "width": 16, "height": 32 }
      },
      "face": {
        "face": { "type": "mesh", "path": "head", "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
                  "triangles": [0, 1, 2, 2, 3, 0], "vertices": [-1, 1, 1, 1, 1, -1, -1, -1],
                  "hull": 4, "width": 2, "height": 2 }
      }
    },
    "blue": { "body": { "body": { "path": "head", "width": 16, "height": 32 } } }
  })";

// Must hold the same skins and attachments as kSkinsAsMap, since a test compares the two.
inline const char* kSkinsAsList = R"([
    { "name": "default", "attachments": {
      "body": {
        "body": { "width": 8, "height": 16 },
        "body_alt": { "path": "head", "width": 16, "height": 32 }
      },
      "face": {
        "face": { "type": "mesh", "path": "head", "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
                  "triangles": [0, 1, 2, 2, 3, 0], "vertices": [-1, 1, 1, 1, 1, -1, -1, -1],
                  "hull": 4, "width": 2, "height": 2 }
      } } },
    { "name": "blue", "attachments": { "body": { "body": { "path": "head", "width": 16, "height": 32 } } } }
  ])";

}  // namespace skeleton_test
