#include "engine/core/base/Ref.h"

#include "engine/core/base/Log.h"

#include <atomic>

namespace plume {

namespace {
// Atomic only so that a leak check from another thread reads a sane number; counting itself is
// main-thread business.
std::atomic<std::size_t> gLiveObjects{0};
} // namespace

Ref::Ref() {
    gLiveObjects.fetch_add(1, std::memory_order_relaxed);
}

Ref::~Ref() {
    gLiveObjects.fetch_sub(1, std::memory_order_relaxed);
}

void Ref::retain() {
    ++_referenceCount;
}

void Ref::release() {
    if (_referenceCount == 0) {
        // A double release would otherwise free the object twice.
        log("Ref: release of an object whose count is already zero (ignored)");
        return;
    }
    if (--_referenceCount == 0) {
        delete this;
    }
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

std::size_t Ref::liveObjectCount() {
    return gLiveObjects.load(std::memory_order_relaxed);
}

AutoreleasePool::AutoreleasePool() {
    _objects.reserve(256);
    _draining.reserve(256);
}

AutoreleasePool& AutoreleasePool::getInstance() {
    // Never destroyed: objects may be autoreleased by static destructors at exit.
    static AutoreleasePool* pool = new AutoreleasePool();
    return *pool;
}

void AutoreleasePool::addObject(Ref* object) {
    _objects.push_back(object);
}

void AutoreleasePool::clear() {
    // Releasing can destroy objects whose destructors autorelease others; keep going until the
    // pool stays empty. The two vectors swap roles, so their capacity is reused every frame.
    while (!_objects.empty()) {
        _draining.swap(_objects);
        for (Ref* object : _draining) {
            object->release();
        }
        _draining.clear();
    }
}

} // namespace plume
