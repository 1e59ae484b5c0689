/*
 * Decides when a stroke may make another bubble and how large it grows; the making itself is left
 * to Logic_3.
 */
#include "MyEffect/BubbleLogics.h"

#include <cstdlib>

namespace {

const char* const kCooldownKey = "MyLogic_1.cooldown";

// 0.5 to 1.4 in tenths.
float bubbleScale() {
    // The remainder runs from 0 to 9, so 4 gives 0.5 + 0.4 = 0.9.
    return 0.5f + static_cast<float>(lrand48() % 10) / 10.0f;
}

}  // namespace

MyLogic_1* MyLogic_1::createRuntime() {
    return engine::createAutoreleased<MyLogic_1>();
}

void MyLogic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    readBoneArea(true);
}

void MyLogic_1::createBubbles(const engine::Vec2& worldPoint) {
    // The comparison is strict: at 150 results one more bubble is made, at 151 none.
    if (!_canMakeBubble || static_cast<int>(_results.size()) > kBubbleLimit) return;
    makeBubble(worldPoint, bubbleScale());
    // The flag is never cleared, so this only sets it again.
    scheduleOnce([this](float dt) { canCreateBubbles(dt); }, kBubbleCooldown, kCooldownKey);
}

MyLogic_5* MyLogic_5::createRuntime() {
    return engine::createAutoreleased<MyLogic_5>();
}

void MyLogic_5::createBubbles(const engine::Vec2& worldPoint) {
    if (!_canMakeBubble) return;
    makeBubble(worldPoint, bubbleScale());
    _canMakeBubble = true;
}
