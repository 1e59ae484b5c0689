// Delayed calls, their keys and random integers.
#include <cstdlib>

#include "Scene/nailpreset/core/NodeHelper.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/ActionInterval.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Node.h"
#include "engine/core/Scheduler.h"

std::string NodeHelper::delayInvoked(float delay, const std::function<void()>& function,
                                     engine::Node* node) {
    const std::string key = randomUUID(false);
    if (!function) {
        engine::log("NodeHelper::delayInvoked: nothing to call");
        return key;
    }
    if (node) {
        node->runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                 engine::CallFunc::create(function)));
        return key;
    }
    // Never scheduled paused: a paused director does not tick, so the delay already waits out a
    // pause, while a paused timer would pause this helper as a target, and with it every later
    // delayed call, for good.
    engine::Director::getInstance()->getScheduler()->schedule([function](float) { function(); },
                                                              this, 0, 0, delay, false, key);
    return key;
}

std::string NodeHelper::randomUUID(bool lowerCase) const {
    const char base = lowerCase ? 'a' : 'A';
    std::string key(kKeyLength, '-');
    for (int i = 0; i < kKeyLength; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        key[i] = static_cast<char>(base + lrand48() % 26);
    }
    return key;
}

int NodeHelper::randomI(int min, int max) const {
    if (max < min) {
        engine::log("%s", kBadRangeMessage);
        return min;
    }
    // In long: the span of the whole int range does not fit an int.
    const long span = static_cast<long>(max) - min + 1;
    return static_cast<int>(min + lrand48() % span);
}
