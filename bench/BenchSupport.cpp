// What the frame benchmarks share (BenchSupport.h): this program's allocator, counting
// while a benchmark asks, and the engine with the started console window.
#include "BenchSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "Engine.h"
#include "ItemRecords.h"
#include "ZConsoleWindow.h"

// (The replaced operators below are the allocator: their delete is free.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// Every heap allocation of the process goes through malloc, calloc or realloc (operator new
// is replaced below to use malloc); the counter runs only while a benchmark asks for it.

std::atomic<bool> GCountAllocs{false};
std::atomic<size_t> GAllocCount{0};

namespace {
inline void CountAlloc() {
    if (GCountAllocs.load(std::memory_order_relaxed)) GAllocCount.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* malloc(size_t Size) {
    CountAlloc();
    return __libc_malloc(Size);
}
void* calloc(size_t Count, size_t Size) {
    CountAlloc();
    return __libc_calloc(Count, Size);
}
void* realloc(void* Ptr, size_t Size) {
    CountAlloc();
    return __libc_realloc(Ptr, Size);
}
}

void* operator new(size_t Size) {
    if (void* P = malloc(Size ? Size : 1)) return P;
    throw std::bad_alloc();
}
void* operator new[](size_t Size) { return operator new(Size); }
void* operator new(size_t Size, const std::nothrow_t&) noexcept { return malloc(Size ? Size : 1); }
void* operator new[](size_t Size, const std::nothrow_t&) noexcept { return malloc(Size ? Size : 1); }
void* operator new(size_t Size, std::align_val_t Align) {
    CountAlloc();
    void* P = nullptr;
    if (posix_memalign(&P, Max<size_t>((size_t)Align, sizeof(void*)), Size ? Size : 1) != 0) throw std::bad_alloc();
    return P;
}
void* operator new[](size_t Size, std::align_val_t Align) { return operator new(Size, Align); }
void operator delete(void* P) noexcept { free(P); }
void operator delete[](void* P) noexcept { free(P); }
void operator delete(void* P, size_t) noexcept { free(P); }
void operator delete[](void* P, size_t) noexcept { free(P); }
void operator delete(void* P, std::align_val_t) noexcept { free(P); }
void operator delete[](void* P, std::align_val_t) noexcept { free(P); }
void operator delete(void* P, size_t, std::align_val_t) noexcept { free(P); }
void operator delete[](void* P, size_t, std::align_val_t) noexcept { free(P); }

// ---- The engine and the console window ----------------------------------------------------

FBenchConsoleWorld::FBenchConsoleWorld(const char* Name, const char* BuiltContent, INT Width, INT Height) {
    namespace fs = std::filesystem;
    appSetLogEcho(0);
    appSetAssertHandler(&appDefaultAssertHandler);
    std::error_code Ec;
    WorkDir = (fs::temp_directory_path() / (std::string("velpane-") + Name + "-" + std::to_string(getpid()))).string();
    fs::remove_all(WorkDir, Ec);
    fs::copy(BuiltContent, WorkDir, fs::copy_options::recursive, Ec);
    if (Ec) fprintf(stderr, "%s: copying the content failed: %s\n", Name, Ec.message().c_str());
    const std::string System = WorkDir + "/System";
    if (chdir(System.c_str()) != 0) fprintf(stderr, "%s: cannot work in %s\n", Name, System.c_str());
    GFileManager->SetDefaultDirectory(*appFromUTF8(System.c_str()));
    GScreenWidth = GTOVScreenX = Width;
    GScreenHeight = GTOVScreenY = Height;

    appEngineStartup();
    // The engine stand-in keeps every call it gets as a new string for tests to read; that
    // is no part of what the interface costs a frame.
    appSetEngineCallRecording(0);
    GQ5GameData.Load();
    Engine = ConstructObject<UEngine>();
    Engine->AddToRoot();
    Engine->Init(Width, Height, CANVAS_Pixels, 0, 0);
    Pixels = Engine->Client->GetViewport(0)->Canvas;
    const TCHAR* FontFiles[][2] = {{TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")},
                                   {TEXT("UIFont.Fonts.Bold"), TEXT("..\\System\\Bold.gly")},
                                   {TEXT("UIFont.Fonts.Large"), TEXT("..\\System\\Large.gly")}};
    for (INT Slot = 0; Slot < 3; Slot++)
        if (!Pixels->LoadFont(Slot, FontFiles[Slot][0], FontFiles[Slot][1]))
            fprintf(stderr, "%s: font %d did not load\n", Name, Slot);
    Null = ConstructObject<UCanvas>();
    Null->AddToRoot();
    Null->Init(Width, Height, CANVAS_Null);
    for (INT Slot = 0; Slot < 3; Slot++) Null->SetFont(Slot, Pixels->GetFontExact(Slot), 0);

    Console = ConstructObject<ZConsoleWnd>();
    Console->AddToRoot();
    GQ5Console = Console;
    Engine->Console = Console;
    if (!Console->Init(Engine)) fprintf(stderr, "%s: the console window did not start\n", Name);
}

FBenchConsoleWorld::~FBenchConsoleWorld() {
    Console->Finalize();
    std::error_code Ec;
    if (chdir("/") == 0) std::filesystem::remove_all(WorkDir, Ec);
}

// ---- The inventory ----------------------------------------------------------------------------

void BenchSendItemList(ZConsoleWnd* Console, INT Count, INT bShow) {
    // (class, server kind, body part, count): weapon, armour, jewellery, stacks, quest items.
    static const INT Kinds[][4] = {{1, 0, 0x80, 1},    {2, 0, 0x4000, 1},  {100, 0, 0x80, 1},  {104, 0, 0x4000, 1},
                                   {110, 1, 0x40, 1},  {20, 1, 0x400, 1},  {113, 1, 0x800, 1}, {21, 1, 0x100, 1},
                                   {120, 2, 0x6, 1},   {30, 2, 0x30, 1},   {121, 2, 0x8, 1},   {57, 5, 0, 125000},
                                   {1060, 5, 0, 24},   {130, 5, 0, 12},    {140, 5, 0, 30},    {150, 3, 0, 1}};
    constexpr INT KindCount = sizeof(Kinds) / sizeof(Kinds[0]);
    Console->ReceiveItemList(bShow);
    for (INT i = 0; i < Count; i++) {
        const INT* K = Kinds[i % KindCount];
        FQ5ItemRecord R;
        R.ServerID = 50000 + i;
        R.ClassID = K[0];
        R.Kind = (SWORD)K[1];
        R.BodyPart = K[2];
        R.Count = K[3];
        R.Enchant = i % 5;
        Console->AddInventoryItem(R);
    }
    Console->ApplyInventoryItemOrder();
}
