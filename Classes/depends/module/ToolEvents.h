#pragma once

#include <string>

class Tool;

// Custom events of the tool runtime, sent through the engine's event dispatcher.
namespace tool_events {
// A new touch started while a tool was still current; user data: that Tool*.
constexpr const char* kCancelCurrentTool = "cancel_current_tool";
// A logic began or finished its work; user data: a LogicData*.
constexpr const char* kLogicBegin = "logic_begin";
constexpr const char* kLogicDone = "logic_done";
}  // namespace tool_events

// The user data of "logic_begin" and "logic_done": the logic's tool and a name text (the
// tool's boneName, or the name of the bone or area reached). Valid while the event is
// delivered; a listener that keeps it copies it.
struct LogicData {
    Tool* tool = nullptr;
    std::string name;
};
