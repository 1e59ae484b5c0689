#pragma once

// A finger canvas on stage as the design screen shows it, with pictures read back from its
// render: where the nail, its band and the finger lie, and what colour a point of the nail has.

#include <cstdlib>
#include <string>

#include "NailStage.h"
#include "Scene/nailpreset/finger/FingerLayer.h"
#include "Scene/nailpreset/finger/NailController.h"
#include "engine/core/Layer.h"
#include "engine/particles/ParticleSystemQuad.h"
#include "engine/render/ClippingNode.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"

namespace nail_test {

constexpr const char* kRedPolish = "content/naildesign/bottle_1/1.png";   // (229, 57, 53)
constexpr const char* kBluePolish = "content/naildesign/bottle_1/5.png";  // (30, 136, 229)
constexpr const char* kThickBrush = "content/brush_solid/solid_brush_48.png";

struct Rgba {
    int r, g, b, a;
};
constexpr Rgba kRed{229, 57, 53, 255};
constexpr Rgba kBlue{30, 136, 229, 255};
constexpr Rgba kBareNail{250, 214, 218, 255};
constexpr Rgba kClear{0, 0, 0, 0};

inline bool near(const engine::Image::Pixel& pixel, const Rgba& colour, int tolerance = 12) {
    return std::abs(pixel.r - colour.r) <= tolerance && std::abs(pixel.g - colour.g) <= tolerance &&
           std::abs(pixel.b - colour.b) <= tolerance && std::abs(pixel.a - colour.a) <= tolerance;
}

inline std::string describe(const engine::Image::Pixel& p) {
    return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) +
           ", " + std::to_string(p.a) + ")";
}

// A screen that shows one finger's canvas, as the design screen does: it takes the canvas from
// the controller and gives it back uncleaned before it goes.
class DesignHost : public engine::Layer {
public:
    static DesignHost* create(FingerLayer::FingerType type) {
        auto* host = new DesignHost();
        host->init();
        host->autorelease();
        host->finger = NailController::getInstance()->showFingerLayer(type, host, 0);
        return host;
    }
    void cleanup() override {
        NailController::getInstance()->releaseFingerLayers(this);
        engine::Layer::cleanup();
    }
    ~DesignHost() override { NailController::getInstance()->releaseFingerLayers(this); }

    FingerLayer* finger = nullptr;
};

class FingerStage : public NailStage {
protected:
    void SetUp() override {
        NailStage::SetUp();
        NailController::getInstance()->clearData();
        FingerLayer::_bFirstTips = true;
    }
    void TearDown() override {
        NailController::getInstance()->clearData();
        NailStage::TearDown();
    }

    // Finger 3's canvas on a design screen, drawn every frame.
    FingerLayer* openFinger(FingerLayer::FingerType type = FingerLayer::FINGER_3) {
        drawFrames();
        DesignHost* host = DesignHost::create(type);
        runWith(host);
        return host->finger;
    }

    // A point of the nail (nail coordinates: origin at its base's left end) on the screen.
    static Vec2 onNail(FingerLayer* finger, float x, float y) {
        return finger->getClipingNode()->convertToWorldSpace(Vec2(x, y));
    }

    // The render's pixel at a point of the container (origin at the nail base's left end, y
    // up); the render itself is upright once read.
    static engine::Image::Pixel renderedAt(const engine::Image& image, float x, float y) {
        return image.getPixel(static_cast<int>(x), image.getHeight() - 1 - static_cast<int>(y));
    }

    static engine::Image renderOf(FingerLayer* finger) {
        engine::RenderTexture* render = finger->renderDesignNail();
        return render ? render->newImage() : engine::Image();
    }

    // A finger drawn across the screen from `from` to `to` in `steps` moves.
    void stroke(const Vec2& from, const Vec2& to, int steps = 8) {
        touchDown(from);
        for (int i = 1; i <= steps; ++i)
            touchMove(from + (to - from) * (float(i) / steps));
        touchUp(to);
    }
};

}  // namespace nail_test
