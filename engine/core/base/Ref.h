// Ref.h -- intrusive reference counting, the autorelease pool and RefPtr.
//
// Every engine object that is shared (nodes, actions, animations, frames) derives from Ref. A new
// object starts with one reference owned by whoever made it; create...() functions hand that
// reference to the autorelease pool, which the Director drains after every frame, so an object that
// nobody retained by then is deleted. Containers of counted objects hold RefPtr<T>.
// Not thread-safe: everything runs on the main thread.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace plume {

class Ref {
  public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    void release();
    // Hands one reference to the current autorelease pool; returns this for chaining.
    Ref* autorelease();
    unsigned getReferenceCount() const { return _referenceCount; }

    // Number of Ref objects alive in the process (for leak checks and soak figures).
    static std::size_t liveObjectCount();

  protected:
    Ref();

  private:
    unsigned _referenceCount = 1;
};

class AutoreleasePool {
  public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    // Releases every pooled reference; objects added while draining are released too.
    void clear();
    std::size_t size() const { return _objects.size(); }

  private:
    AutoreleasePool();
    std::vector<Ref*> _objects;
    std::vector<Ref*> _draining;
};

// A counted reference: retains on copy, releases on destruction.
template <typename T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : _p(p) {
        if (_p) {
            _p->retain();
        }
    }
    RefPtr(const RefPtr& o) : RefPtr(o._p) {}
    RefPtr(RefPtr&& o) noexcept : _p(std::exchange(o._p, nullptr)) {}
    template <typename U> RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) {
        if (this != &o) {
            RefPtr(o).swap(*this);
        }
        return *this;
    }
    RefPtr& operator=(RefPtr&& o) noexcept {
        RefPtr(std::move(o)).swap(*this);
        return *this;
    }
    RefPtr& operator=(T* p) {
        RefPtr(p).swap(*this);
        return *this;
    }

    void reset() {
        if (T* p = std::exchange(_p, nullptr)) {
            p->release();
        }
    }
    void swap(RefPtr& o) noexcept { std::swap(_p, o._p); }

    T* get() const { return _p; }
    T* operator->() const { return _p; }
    T& operator*() const { return *_p; }
    explicit operator bool() const { return _p != nullptr; }
    bool operator==(const RefPtr& o) const { return _p == o._p; }
    bool operator==(const T* p) const { return _p == p; }

  private:
    T* _p = nullptr;
};

// Two-phase creation: construct, init with the given arguments, autorelease; null when init fails.
//   static Sprite* create(const std::string& f) {
//       return plume::createWith<Sprite>(&Sprite::initWithFile, f);
//   }
//
// The class keeps its constructor protected, so that create() is the only way to a usable object;
// createWith reaches it through a local subclass that adds nothing. A class that is final, or whose
// constructor createWith can call directly (a friend of createWith), is made as itself.
template <typename T, typename Init, typename... Args> T* createWith(Init init, Args&&... args) {
    T* object = nullptr;
    if constexpr (requires { new T(); }) {
        object = new T();
    } else {
        struct Made final : T {};
        object = new Made();
    }
    if ((object->*init)(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

} // namespace plume
