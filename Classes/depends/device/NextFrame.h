#pragma once

#include <functional>

// Runs a call on a later frame of the main loop, as a device's answer arrives: never inside
// the call that asked. The engine's scheduler carries it, so it waits while the loop is
// stopped.
void runOnNextFrame(std::function<void()> call);
