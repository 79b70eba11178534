// AllocationCounter.cpp -- the replaced global operator new behind bench::allocationCount().
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// The counter is constant-initialised, so allocations made while other files' globals are being
// constructed are counted too. Relaxed order is enough because no other data is published through
// it.
std::atomic<std::uint64_t> gAllocations{0};

// The call is counted before the attempt, so a failed allocation counts as well. A request for
// zero bytes becomes one byte, since malloc(0) may return null and would be taken for exhaustion.
void* countedAlloc(std::size_t size) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}

// aligned_alloc wants a size that is a multiple of the alignment, so the size is rounded up: 100
// bytes at alignment 64 become 163 / 64 * 64 = 128. Zero bytes round to 0 and then take one full
// alignment unit.
void* countedAlignedAlloc(std::size_t size, std::align_val_t align) {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    const auto a = static_cast<std::size_t>(align);
    const std::size_t rounded = (size + a - 1) / a * a;
    if (void* p = std::aligned_alloc(a, rounded ? rounded : a)) {
        return p;
    }
    throw std::bad_alloc();
}
} // namespace

void* operator new(std::size_t size) {
    return countedAlloc(size);
}
void* operator new[](std::size_t size) {
    return countedAlloc(size);
}
// Counts for itself instead of calling countedAlloc, whose throw would end the program inside a
// noexcept function; failure comes back as null.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return countedAlignedAlloc(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return countedAlignedAlloc(size, align);
}
// Memory from both malloc and aligned_alloc goes back through free, so the delete forms need
// neither the size nor the alignment.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

std::uint64_t plumewing::bench::allocationCount() {
    return gAllocations.load(std::memory_order_relaxed);
}
