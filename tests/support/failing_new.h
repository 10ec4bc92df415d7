// Allocation failure on demand for the unit tests: replaces the global
// operator new of the test program, so include it in one file of that
// program only. The allocation after allocationsBeforeFailure further ones
// fails once (-1: none fails); allocationCount counts every allocation,
// liveAllocations the blocks not yet released.
#ifndef VOREL_TESTS_SUPPORT_FAILING_NEW_H
#define VOREL_TESTS_SUPPORT_FAILING_NEW_H

#include <cstddef>
#include <cstdlib>
#include <new>

inline long allocationsBeforeFailure = -1;
inline long allocationCount = 0;
inline long liveAllocations = 0;

// The replaced operators pair malloc with free, which the compiler cannot
// see through.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// The address sanitizer is told the same.
extern "C" const char* __asan_default_options() { return "alloc_dealloc_mismatch=0"; }

void* operator new(std::size_t n) {
  ++allocationCount;
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0)
    --allocationsBeforeFailure;
  void* p = std::malloc(n == 0 ? 1 : n);
  if (p == nullptr)
    throw std::bad_alloc();
  ++liveAllocations;
  return p;
}
void operator delete(void* p) noexcept {
  if (p != nullptr)
    --liveAllocations;
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }
// Scratch buffers of the standard algorithms come through here (a failure
// there is absorbed by the algorithm).
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  try {
    return operator new(n);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }

#endif
