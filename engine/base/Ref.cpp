/*
 * Counts an object's references and deletes it at zero; autorelease gives one reference to the
 * current pool without raising the count.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    if (_referenceCount == 0) {
        log("Ref::release on an object with no reference left");
        return;
    }
    if (--_referenceCount == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().addObject(this);
    return this;
}

}  // namespace engine
