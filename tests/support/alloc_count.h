// alloc_count.h - counts every allocation of the process while switched on, by
// standing in for malloc, calloc and realloc. Linked into the programs that check
// that running frames allocate nothing (a test and a benchmark). A sanitizer owns
// malloc itself: in such builds nothing is counted and HALVORAN_SANITIZED is set.
#ifndef HALVORAN_TESTS_ALLOC_COUNT_H
#define HALVORAN_TESTS_ALLOC_COUNT_H

#include <atomic>

#if defined(__SANITIZE_ADDRESS__)
#define HALVORAN_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define HALVORAN_SANITIZED 1
#endif
#endif

extern std::atomic<long> g_allocations;        // allocations since last set to 0
extern std::atomic<bool> g_countAllocations;   // counting while true

#endif
