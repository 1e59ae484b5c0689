/*
 * Draws a node tree into an offscreen render texture and returns the pixels as an Image, or writes
 * them to a file. saveScreenshot() builds on captureScene() and takes an empty image as failure,
 * so nothing is written when the capture fails.
 */
#include "engine/render/Screenshot.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scene.h"
#include "engine/render/AssetFiles.h"
#include "engine/render/RenderTexture.h"

namespace engine {

Image captureScene(Node* scene) {
    Director* director = Director::getInstance();
    if (!scene) scene = director->getRunningScene();
    if (!scene || !director->getRenderer()) {
        // A null scene is reported first, even if the renderer is missing too.
        log("Screenshot: no %s to draw", scene ? "renderer" : "scene");
        return Image();
    }
    const Size size = director->getWinSize();
    // Rounds to the nearest pixel: a width of 639.6 gives 640, where a plain cast would give 639.
    RenderTexture* target = RenderTexture::create(static_cast<int>(std::lround(size.width)),
                                                  static_cast<int>(std::lround(size.height)),
                                                  PixelFormat::RGBA8888, true);
    if (!target) return Image();
    target->beginWithClear(0, 0, 0, 1, 1, 0);
    target->visitNode(scene);
    target->end();
    return target->newImage();
}

bool saveScreenshot(const std::string& nameOrPath, Node* scene) {
    const Image image = captureScene(scene);
    if (image.isEmpty()) return false;
    return image.saveToFile(render_files::writableFileFor(nameOrPath), false);
}

}  // namespace engine
