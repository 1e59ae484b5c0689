#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Holds one reference of each autoreleased object until clear(); the director clears the
// current pool after every frame.
class AutoreleasePool {
public:
    AutoreleasePool();
    ~AutoreleasePool();
    AutoreleasePool(const AutoreleasePool&) = delete;
    AutoreleasePool& operator=(const AutoreleasePool&) = delete;

    // The innermost pool; a process-wide pool exists from the start.
    static AutoreleasePool& current();

    void addObject(Ref* object);
    // Releases every object added so far; objects autoreleased while clearing wait for the
    // next clear.
    void clear();
    bool contains(const Ref* object) const;
    std::size_t size() const { return _objects.size(); }

private:
    struct ProcessWide {};
    explicit AutoreleasePool(ProcessWide) : _nested(false) {}

    std::vector<Ref*> _objects;
    bool _nested = true;
};

}  // namespace engine
