// SPDX-License-Identifier: GPL-3.0-or-later
#include "freememory.h"

// Any header of the C library tells which one it is.
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace FreeMemory {

void returnPromptly()
{
#if defined(__GLIBC__)
    // A fixed threshold turns off glibc's habit of raising both thresholds to the largest block
    // freed so far: after one freed screen picture it would otherwise keep up to twice that
    // much at the top of each thread's heap, where malloc_trim() does not reach.
    constexpr int largeBlock = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, largeBlock);
    mallopt(M_TRIM_THRESHOLD, largeBlock);
#endif
}

void returnToSystem()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace FreeMemory
