#pragma once

#include <new>
#include <utility>
#include <vector>

namespace engine {

// Reference-counted engine object. It starts with one reference, owned by whoever made it;
// autorelease() hands that reference to the current pool, which drops it after the frame.
class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

protected:
    Ref() = default;

private:
    unsigned _referenceCount = 1;
};

// Owning handle for C++ owners: retains what it holds, releases it when it lets go.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : _object(object) {
        if (_object) _object->retain();
    }
    RefPtr(const RefPtr& other) : RefPtr(other._object) {}
    RefPtr(RefPtr&& other) noexcept : _object(std::exchange(other._object, nullptr)) {}
    template <typename U>
    RefPtr(const RefPtr<U>& other) : RefPtr(other.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other._object);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            reset();
            _object = std::exchange(other._object, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(_object, object);
        if (old) old->release();
    }
    T* get() const { return _object; }
    T* operator->() const { return _object; }
    T& operator*() const { return *_object; }
    explicit operator bool() const { return _object != nullptr; }
    bool operator==(const RefPtr& other) const { return _object == other._object; }
    bool operator!=(const RefPtr& other) const { return _object != other._object; }
    bool operator==(const T* other) const { return _object == other; }
    bool operator!=(const T* other) const { return _object != other; }

private:
    T* _object = nullptr;
};

// Adopts the reference of a freshly made object without retaining again.
template <typename T>
RefPtr<T> adoptRef(T* object) {
    RefPtr<T> handle(object);
    if (object) object->release();
    return handle;
}

// The objects of a list of handles, for handing out without the references.
template <typename T>
std::vector<T*> rawPointers(const std::vector<RefPtr<T>>& handles) {
    std::vector<T*> objects;
    objects.reserve(handles.size());
    for (const RefPtr<T>& handle : handles)
        objects.push_back(handle.get());
    return objects;
}

// Two-phase factory helper: new, init(args...), autorelease; null when init fails.
template <typename T, typename... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace engine

// The argument-free `static T* create()` of a class with `bool init()`.
#define ENGINE_CREATE_FUNC(T)                     \
    static T* create() {                          \
        return ::engine::createAutoreleased<T>(); \
    }

#include "engine/base/AutoreleasePool.h"
