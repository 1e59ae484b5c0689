#pragma once

#include "engine/base/Ref.h"

class Tool;

// What a tool does at one of its phases (at rest, touch down, going in use, release, tap).
// The runtime makes a fresh effect object by its registered name for every run, calls
// execute once and lets it go; actions it starts keep running on the tool's nodes.
// A subclass has a static createRuntime() (engine::createAutoreleased<T>()) and is entered
// with RuntimeFactory::registerRuntimeClass<T>(name) at start-up.
class Effect : public engine::Ref {
public:
    virtual bool init() { return true; }
    // `continued` is true when the touch hit no tool and the active tool went on with it.
    virtual void execute(Tool* tool, bool continued) = 0;
};
