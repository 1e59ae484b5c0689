/*
 * Keeps a stack of pools, the last one built being current, and releases what a pool holds when it
 * is cleared or destroyed.
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {
namespace {
std::vector<AutoreleasePool*>& poolStack() {
    static std::vector<AutoreleasePool*> stack;
    return stack;
}
}  // namespace

AutoreleasePool::AutoreleasePool() {
    poolStack().push_back(this);
}

AutoreleasePool::~AutoreleasePool() {
    clear();
    // The process-wide pool never joined the stack, so it has nothing to remove.
    if (!_nested) return;
    auto& stack = poolStack();
    stack.erase(std::remove(stack.begin(), stack.end(), this), stack.end());
}

AutoreleasePool& AutoreleasePool::current() {
    // Nested pools stack on top of the one that lives as long as the process.
    static AutoreleasePool processPool{ProcessWide{}};
    auto& stack = poolStack();
    return stack.empty() ? processPool : *stack.back();
}

// Takes over a reference without retaining; an object added twice is released twice.
void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    std::vector<Ref*> releasing;
    // A release may run a destructor that autoreleases more objects; swapping keeps that from
    // changing the list being walked.
    releasing.swap(_objects);
    for (Ref* object : releasing)
        object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
