// What the frame benchmarks share (BenchSupport.cpp, linked into each of them).
#pragma once

#include <atomic>
#include <cstddef>
#include <string>

#include "Core.h"

class UCanvas;
class UEngine;
class ZConsoleWnd;

// Counting heap allocations: a program linked with BenchSupport.cpp replaces malloc,
// calloc, realloc and operator new, and counts every allocation while GCountAllocs is set.
//
//   GAllocCount = 0; GCountAllocs = true;  ...frames...  GCountAllocs = false;

extern std::atomic<bool> GCountAllocs;
extern std::atomic<size_t> GAllocCount;

// The engine and the started console window, once per run: a copy of the built content in
// a temporary folder (the engine works in its System/), the engine with a pixel viewport of
// the given size and the interface fonts, a counting canvas sharing those fonts, and the
// console window started on the engine. Name prefixes the messages and the folder.
struct FBenchConsoleWorld {
    std::string WorkDir;
    UEngine* Engine = nullptr;
    ZConsoleWnd* Console = nullptr;
    UCanvas* Pixels = nullptr;
    UCanvas* Null = nullptr;

    FBenchConsoleWorld(const char* Name, const char* BuiltContent, INT Width, INT Height);
    ~FBenchConsoleWorld();
    FBenchConsoleWorld(const FBenchConsoleWorld&) = delete;
    FBenchConsoleWorld& operator=(const FBenchConsoleWorld&) = delete;
};

// An inventory of Count items as the server sends it on entering the game: the list event
// (bShow opens the inventory window), one add event per item and the kept order applied.
// The items cycle through the sample game's weapons, armour, jewellery, stacks and quest
// items; none is worn. Server ids count from 50000.
void BenchSendItemList(ZConsoleWnd* Console, INT Count, INT bShow);
