#pragma once

// The headpiece widgets on stage: the framework's stage (virtual time, the asset pack, a
// temporary writable folder) with the test renderer, so pictures load and frames draw, a
// running scene to put widgets in, one finger to press, move and release between frames,
// and plain pictures of any size made on the spot.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/core/Scene.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "framework/FrameworkStage.h"
#include "support/GLTestContext.h"

namespace headwear_test {

using engine::Size;
using engine::Vec2;

class HeadwearStage : public framework_test::FrameworkStage {
protected:
    void SetUp() override {
        FrameworkStage::SetUp();
        if (!testsupport::GLTestContext::renderer()) {
            GTEST_SKIP() << "no headless OpenGL ES context (EGL surfaceless) on this machine";
        }
        engine::Director::getInstance()->setRenderer(testsupport::GLTestContext::renderer());
        scene = runWith(nullptr);
    }

    // A sprite of one colour (straight alpha), w x h points.
    static engine::Sprite* picture(int w, int h, engine::Image::Pixel colour = {255, 0, 0, 255}) {
        std::vector<unsigned char> bytes;
        for (int i = 0; i < w * h; ++i)
            bytes.insert(bytes.end(), {colour.r, colour.g, colour.b, colour.a});
        engine::Image image;
        image.initWithRawData(bytes.data(), bytes.size(), w, h, engine::PixelFormat::RGBA8888);
        return engine::Sprite::createWithTexture(engine::Texture2D::createWithImage(image));
    }

    // The finger, between frames; step() to let frames pass.
    void press(const Vec2& point) {
        finger = point;
        _view->dispatchTouches(engine::TouchPhase::BEGAN, {{1, point}});
    }
    void moveTo(const Vec2& point) {
        finger = point;
        _view->dispatchTouches(engine::TouchPhase::MOVED, {{1, point}});
    }
    void moveBy(const Vec2& delta) { moveTo(finger + delta); }
    void release() { _view->dispatchTouches(engine::TouchPhase::ENDED, {{1, finger}}); }
    void cancelTouch() { _view->dispatchTouches(engine::TouchPhase::CANCELLED, {{1, finger}}); }

    engine::Scene* scene = nullptr;
    Vec2 finger;
};

}  // namespace headwear_test
