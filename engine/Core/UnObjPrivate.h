// Inside the object system: the object list, pending headers, the name index and the
// package registries. Only Core's own sources include this header.
#pragma once

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "UnScript.h"

// The header that StaticAllocateObject records for memory it handed out, taken over by
// UObject's constructor when it runs on that memory.
struct FPendingObject {
    void* Memory;
    UClass* Class;
    UObject* Outer;
    FName Name;
    DWORD Flags;
};

struct FScriptPackageEntry {
    FString Name;
    FScriptPackageLoader Loader = nullptr;
    UBOOL bLoaded = 0;
};

struct __attribute__((visibility("hidden"))) FObjectSystem {
    // The alignment of every object's memory: one cache line.
    enum : size_t { ObjectAlignment = 64 };
    std::vector<UObject*> Objects;  // by index; null for a free slot
    std::vector<INT> FreeSlots;
    std::vector<FPendingObject> Pending;
    // Memory handed out and not yet freed: each object's address and the block of the
    // allocator it lies in (see Allocate).
    std::unordered_map<void*, void*> HeapBlocks;
    std::unordered_multimap<INT, UObject*> ByName;    // name index -> objects, oldest first
    std::unordered_map<UObject*, INT> InnerCount;     // objects that are the outer of others
    std::unordered_map<UClass*, UObject::FObjectLoader> Loaders;
    std::vector<FScriptPackageEntry> ScriptPackages;
    std::unordered_set<std::u16string> MissesLogged;  // "CLASS NAME" in capitals
    std::unordered_map<UObject*, QWORD> Serials;      // creation order of linked objects
    QWORD NextSerial = 0;
    std::unordered_map<UObject*, QWORD> PurgedPackages;  // package -> NextSerial when purged
    UPackage* TransientPackage = nullptr;
    INT FreedCount = 0;       // blocks freed since start-up
    UBOOL bCollecting = 0;

    // Never destroyed: class objects of unloading modules and the program's exit still
    // reach it, whatever order the static destructors run in.
    static FObjectSystem& Get() {
        static FObjectSystem* System = new FObjectSystem;
        return *System;
    }

    // Header changes keep the name index and the outer counts in step.
    static void Link(UObject* Obj);
    static void Unlink(UObject* Obj);
    static void SetOuter(UObject* Obj, UObject* NewOuter);
    static void SetName(UObject* Obj, FName NewName);
    static void SetClass(UObject* Obj, UClass* NewClass) { Obj->Class = NewClass; }
    static UBOOL IsHeap(const UObject* Obj) { return (Obj->ObjectFlags & RF_StaticObject) == 0; }
    static UBOOL IsLive(const UObject* Obj) { return (Obj->ObjectFlags & (RF_Destroyed | RF_PendingKill)) == 0; }

    // Zero-filled memory with a pending header; no class object is read (packages are
    // made this way while Core's own class objects are still being constructed).
    static void* Allocate(UClass* Class, size_t Size, UObject* Outer, FName Name, DWORD Flags);
    static UBOOL IsPending(const void* Memory);
    // Destroys (once) and frees a heap object.
    static void DestroyAndFree(UObject* Obj);
    // Destroys, then frees, every linked heap object that Doomed selects, oldest first: an
    // owner made before what it owns frees it in its own destructor, and each is freed once.
    template <class TPred> static INT Purge(TPred Doomed);
    // Frees the heap objects inside Obj (a rooted one moves to the transient package; a
    // static one loses its outer).
    static void ReleaseInners(UObject* Obj);
    // The live object called Name inside Outer (ANY_PACKAGE: anywhere), newest first.
    static UObject* FindIn(UClass* Class, UObject* Outer, FName Name, UBOOL ExactClass);
    FScriptPackageEntry* FindScriptPackage(const TCHAR* Name);
};

template <class TPred> INT FObjectSystem::Purge(TPred Doomed) {
    FObjectSystem& S = Get();
    INT Freed = 0;
    for (INT Round = 0; Round < 16; Round++) {
        std::vector<std::pair<QWORD, INT>> List;
        for (INT i = 0; i < (INT)S.Objects.size(); i++)
            if (UObject* O = S.Objects[i]; O && IsHeap(O) && Doomed(O)) List.emplace_back(S.Serials[O], i);
        if (List.empty()) break;
        std::sort(List.begin(), List.end());
        std::vector<UObject*> Objs;
        for (auto& [Serial, I] : List) Objs.push_back(S.Objects[I]);
        // Still the same object at that slot (it may have gone with an earlier one).
        auto Linked = [&](size_t k) { return S.Objects[List[k].second] == Objs[k] && S.Serials.count(Objs[k]) && S.Serials[Objs[k]] == List[k].first; };
        for (size_t k = 0; k < Objs.size(); k++)
            if (Linked(k)) Objs[k]->ConditionalDestroy();
        for (size_t k = 0; k < Objs.size(); k++)
            if (Linked(k)) {
                DestroyAndFree(Objs[k]);
                Freed++;
            }
    }
    return Freed;
}

// Calls a function with only the first GivenCount parameters supplied (FScriptCall).
void GSetScriptCallGiven(void* Parms, INT GivenCount);
// Whether two declared C++ types are the same value type for a parameter of Kind.
UBOOL GScriptTypesMatch(EScriptType Kind, const std::type_info* A, const std::type_info* B);
const TCHAR* GScriptTypeName(EScriptType Kind);
