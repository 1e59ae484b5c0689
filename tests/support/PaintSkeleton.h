#pragma once

// A small Spine skeleton written into a test's folder, for tests that swap pictures into
// slots or show canvases on them. One 64x64 grey page; skeleton coordinates:
// - "blusher": region "face" (40x20) on bone "cheek" at (100, 100);
// - "blusher2": region "face2" (40x20, the same atlas region "face") 30 above it;
// - "mouth": mesh "lips" (20x20 square) on bone "mouth" at (100, 40);
// - "shadow": weighted mesh "shade" (20x10, atlas region stored turned) on bone "skin" at
//   (40, 100);
// - "box": a bounding box.

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Image.h"

namespace testsupport {

struct PaintSkeletonFiles {
    std::string json;
    std::string atlas;
};

inline const char* const kPaintSkeletonAtlas = R"(
paint.png
size: 64,64
format: RGBA8888
filter: Nearest,Nearest
repeat: none
face
  rotate: false
  xy: 0, 0
  size: 40, 20
  orig: 40, 20
  offset: 0, 0
  index: -1
lips
  rotate: false
  xy: 0, 24
  size: 20, 20
  orig: 20, 20
  offset: 0, 0
  index: -1
shade
  rotate: true
  xy: 24, 24
  size: 20, 10
  orig: 20, 10
  offset: 0, 0
  index: -1
)";

inline const char* const kPaintSkeletonJson = R"({
  "skeleton": { "spine": "3.6.53", "width": 200, "height": 200 },
  "bones": [
    { "name": "root" },
    { "name": "cheek", "parent": "root", "x": 100, "y": 100 },
    { "name": "mouth", "parent": "root", "x": 100, "y": 40 },
    { "name": "skin", "parent": "root", "x": 40, "y": 100 }
  ],
  "slots": [
    { "name": "blusher", "bone": "cheek", "attachment": "face" },
    { "name": "blusher2", "bone": "cheek", "attachment": "face2" },
    { "name": "mouth", "bone": "mouth", "attachment": "lips" },
    { "name": "shadow", "bone": "skin", "attachment": "shade" },
    { "name": "box", "bone": "root", "attachment": "box" }
  ],
  "skins": {
    "default": {
      "blusher": { "face": { "width": 40, "height": 20 } },
      "blusher2": { "face2": { "path": "face", "y": 30, "width": 40, "height": 20 } },
      "mouth": {
        "lips": { "type": "mesh", "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
                  "triangles": [0, 1, 2, 2, 3, 0],
                  "vertices": [-10, 10, 10, 10, 10, -10, -10, -10],
                  "hull": 4, "width": 20, "height": 20 }
      },
      "shadow": {
        "shade": { "type": "mesh", "uvs": [0, 0, 1, 0, 1, 1, 0, 1],
                   "triangles": [0, 1, 2, 2, 3, 0],
                   "vertices": [1, 3, -10, 5, 1, 1, 3, 10, 5, 1, 1, 3, 10, -5, 1,
                                1, 3, -10, -5, 1],
                   "hull": 4, "width": 20, "height": 10 }
      },
      "box": { "box": { "type": "boundingbox", "vertexCount": 3,
                        "vertices": [0, 0, 10, 0, 0, 10] } }
    }
  },
  "animations": {}
})";

// Writes "paint.json", "paint.atlas" and the grey page "paint.png" into `folder` (ending
// with "/").
inline PaintSkeletonFiles writePaintSkeleton(const std::string& folder) {
    std::vector<unsigned char> grey;
    for (int i = 0; i < 64 * 64; ++i)
        grey.insert(grey.end(), {128, 128, 128, 255});
    engine::Image page;
    page.initWithRawData(grey.data(), grey.size(), 64, 64, engine::PixelFormat::RGBA8888);
    page.saveToFile(folder + "paint.png");
    PaintSkeletonFiles files{folder + "paint.json", folder + "paint.atlas"};
    for (const auto& [path, text] :
         {std::pair<std::string, const char*>{files.json, kPaintSkeletonJson},
          {files.atlas, kPaintSkeletonAtlas}}) {
        if (FILE* out = std::fopen(path.c_str(), "wb")) {
            std::fwrite(text, 1, std::strlen(text), out);
            std::fclose(out);
        }
    }
    return files;
}

}  // namespace testsupport
