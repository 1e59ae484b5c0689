#include "depends/device/NextFrame.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"

namespace {

// The scheduler target that device answers hang on; each answer has its own key.
char deviceAnswers;

}  // namespace

void runOnNextFrame(std::function<void()> call) {
    if (!call) return;
    static unsigned long nextKey = 0;
    const std::string key = "device-answer-" + std::to_string(nextKey++);
    engine::Director::getInstance()->getScheduler()->schedule(
        [call = std::move(call)](float) { call(); }, &deviceAnswers, 0.0f, 0, 0.0f, false, key);
}
