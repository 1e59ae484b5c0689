#pragma once

// The nail salon's design pieces as a player meets them: the game stage (virtual time, the
// asset pack, recording sounds) with the pictures of the design screen, two-finger gestures,
// and the decoration hold put back after every test.

#include <string>

#include "Scene/nailpreset/widget/NailDecoSprite.h"
#include "engine/render/Sprite.h"
#include "game/home/GameStage.h"

namespace nail_test {

using engine::Vec2;

constexpr const char* kGemPicture = "content/naildesign/gem/1.png";
constexpr const char* kDecorationPicture = "content/naildesign/decorate/1.png";
constexpr const char* kDotPicture = "content/point_1.png";
constexpr const char* kSelectedDotPicture = "content/point_2.png";

class NailStage : public game_test::GameStage {
protected:
    void SetUp() override {
        GameStage::SetUp();
        NailDecoSprite::isHasDecoSelect = false;
    }
    void TearDown() override {
        GameStage::TearDown();
        NailDecoSprite::isHasDecoSelect = false;
    }

    // A node of that size, for items whose placement is what a test looks at.
    static engine::Node* box(float width, float height) {
        engine::Node* node = engine::Node::create();
        node->setContentSize(engine::Size(width, height));
        return node;
    }

    // A finger put down, moved by `dx` in `steps` equal moves, and lifted, a frame after each.
    void drag(const Vec2& from, float dx, int steps) {
        touchDown(from);
        Vec2 at = from;
        for (int i = 0; i < steps; ++i) {
            at.x += dx / steps;
            touchMove(at);
        }
        touchUp(at);
    }

    void touchCancel(const Vec2& point, int id = 1) {
        _view->dispatchTouches(engine::TouchPhase::CANCELLED, {{id, point}});
        step();
    }
};

}  // namespace nail_test
