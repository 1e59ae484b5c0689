#pragma once

#include <string>

#include "engine/render/Image.h"

namespace engine {

class Node;

// Draws `scene` (the director's running scene when null) into an offscreen picture of the
// design size (the director's win size, one pixel per point) over opaque black, and reads it
// back upright. Empty (and a log line) without a renderer or a scene.
Image captureScene(Node* scene = nullptr);

// captureScene() written as a PNG: a relative name goes to FileUtils' writable folder.
bool saveScreenshot(const std::string& nameOrPath, Node* scene = nullptr);

}  // namespace engine
