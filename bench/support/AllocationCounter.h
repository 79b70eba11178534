// AllocationCounter.h -- how many heap allocations a stretch of benchmark code made.
//
// Every benchmark program links the replaced global operator new of AllocationCounter.cpp, which
// counts each call (plain, array, nothrow and aligned forms) and otherwise allocates as usual.
#pragma once

#include <cstdint>

namespace plumewing::bench {

// Allocations made by the whole program so far.
std::uint64_t allocationCount();

} // namespace plumewing::bench
