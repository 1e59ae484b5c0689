// The decorations on the strip: three lights, eight swinging shines and the stool.
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "Scene/map/CycleScrollView.h"
#include "Scene/map/MapPaths.h"
#include "Scene/map/MapScene.h"
#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/actions/ActionInterval.h"
#include "engine/render/Sprite.h"

namespace {

struct Light {
    const char* file;
    engine::Vec2 position;
};
constexpr Light kLights[] = {{"light1.png", {861.11f, 794.95f}},
                             {"light2.png", {1432.3f, 869.35f}},
                             {"light3.png", {263.93f, 869.35f}}};
// Lights at 50 are drawn over the stool at 4, and both over the shines at 1.
constexpr int kLightZ = 50;

// The anchors lie near the top edge (y from 0.91 to 0.99). Rotation turns about the anchor, so a
// shine swings as if it hung from its upper end.
struct Shine {
    engine::Vec2 anchor;
    engine::Vec2 position;
};
// The order picks the picture: entry 0 is drawn with shine1.png and entry 7 with shine8.png.
constexpr Shine kShines[] = {
    {{0.42f, 0.99f}, {227.15f, 1068.51f}}, {{0.71f, 0.99f}, {1839.63f, 1049.06f}},
    {{0.5f, 0.99f}, {1389.08f, 1071.02f}}, {{0.51f, 0.93f}, {856.25f, 985.16f}},
    {{0.04f, 0.95f}, {9.64f, 1032.08f}},   {{0.96f, 0.94f}, {2032.31f, 1032.08f}},
    {{0.9f, 0.91f}, {1279.55f, 1064.03f}}, {{0.13f, 0.95f}, {375.04f, 1068.03f}},
};
constexpr int kShineZ = 1;
constexpr float kShineMinDegrees = 10, kShineMaxDegrees = 20;
constexpr float kShineMinSeconds = 2, kShineMaxSeconds = 5;

constexpr const char* kStoolFile = "content/bg/map/parts/stool.png";
constexpr engine::Vec2 kStoolPosition{1314.58f, 359.9f};
constexpr int kStoolZ = 4;

// From the same unseeded lrand48 sequence as every other random draw of the game.
float randomFloat(float min, float max) {
    // The division is done in double because a float cannot hold every 31-bit draw. A draw of 2^30
    // between 10 and 20 gives 15.
    constexpr double kSpan = 2147483648.0;  // lrand48 gives [0, 2^31)
    return static_cast<float>(min + (max - min) * (static_cast<double>(lrand48()) / kSpan));
}

std::string shineFile(int number) {
    char path[64];
    std::snprintf(path, sizeof path, "content/bg/map/parts/shine%d.png", number);
    return path;
}

}  // namespace

// Everything goes into the scroll view's container and so moves with the strip. addShine uses
// _scrollView without a check and relies on the one here. A picture that does not load costs only
// its own decoration.
void MapScene::initParts() {
    if (!_scrollView) return;
    for (const Light& light : kLights) {
        engine::Sprite* sprite =
            engine::Sprite::create(fillPathPattern("content/bg/map/parts/%s", light.file));
        if (!sprite) continue;
        sprite->setPosition(light.position);
        sprite->setLocalZOrder(kLightZ);
        _scrollView->addChildToContainer(sprite);
    }
    for (int i = 0; i < static_cast<int>(std::size(kShines)); ++i)
        addShine(i + 1, kShines[i].anchor, kShines[i].position);
    if (engine::Sprite* stool = engine::Sprite::create(kStoolFile)) {
        stool->setLocalZOrder(kStoolZ);
        stool->setPosition(kStoolPosition);
        _scrollView->addChildToContainer(stool);
    }
}

// A shine swings to one side and back for ever, each by its own angle and pace.
void MapScene::addShine(int number, const engine::Vec2& anchor, const engine::Vec2& position) {
    engine::Sprite* shine = engine::Sprite::create(shineFile(number));
    if (!shine) return;
    shine->setAnchorPoint(anchor);
    shine->setPosition(position);
    shine->setLocalZOrder(kShineZ);
    _scrollView->addChildToContainer(shine);

    const float degrees = randomFloat(kShineMinDegrees, kShineMaxDegrees);
    const float seconds = randomFloat(kShineMinSeconds, kShineMaxSeconds);
    // The draw decides only the side of the first swing; the angle itself is always positive.
    const float sign = NodeHelper::getInstance()->randomI(0, 1) == 1 ? 1.0f : -1.0f;
    // Two turns of equal length and opposite angle bring the shine back to where it began, so it
    // never drifts. With 12 degrees, 3 seconds and sign -1 it turns by -12, then by +12, in a
    // cycle of 6 seconds.
    shine->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateBy::create(seconds, sign * degrees),
                                 engine::RotateBy::create(seconds, -sign * degrees))));
}
