// alloc_count.cpp - the counting stand-ins for the allocator.
#include "support/alloc_count.h"

#include <stddef.h>

// Wraps malloc, calloc and realloc so that each call adds one to the counter while the switch is
// on, then hands the request to glibc's own __libc_ functions.
std::atomic<long> g_allocations(0);
std::atomic<bool> g_countAllocations(false);

#ifndef HALVORAN_SANITIZED
extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void __libc_free(void*);
}

extern "C" void* malloc(size_t n) {
    if (g_countAllocations) g_allocations++;
    return __libc_malloc(n);
}
extern "C" void* calloc(size_t a, size_t b) {
    if (g_countAllocations) g_allocations++;
    return __libc_calloc(a, b);
}
extern "C" void* realloc(void* p, size_t n) {
    // Counts the call whatever its outcome, so a shrink or a failed request adds one too.
    if (g_countAllocations) g_allocations++;
    return __libc_realloc(p, n);
}
extern "C" void free(void* p) { __libc_free(p); }
#endif
