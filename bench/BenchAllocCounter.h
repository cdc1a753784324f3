// Counting heap allocations in a benchmark: a program linked with BenchAllocCounter.cpp
// replaces malloc, calloc, realloc and operator new, and counts every allocation while
// GCountAllocs is set.
//
//   GAllocCount = 0; GCountAllocs = true;  ...frames...  GCountAllocs = false;
#pragma once

#include <atomic>
#include <cstddef>

extern std::atomic<bool> GCountAllocs;
extern std::atomic<size_t> GAllocCount;
