// Types shared by the core tests and the test module they load (plain values only: the
// tests reach the module's classes through its exports, never by C++ name).
#pragma once

#include "Core.h"

struct FTestPoint {
    INT X = 0;
    INT Y = 0;
};

// Exported by the module (looked up with dlsym).
extern "C" {
// Fields of a TestHooked object: the one its constructor leaves alone and the one it sets.
typedef UBOOL (*FTestInspectHooked)(UObject* Obj, INT* Untouched, INT* Built);
// Makes Child owned by Parent (two windows): Parent's destructor deletes it.
typedef UBOOL (*FTestSetChild)(UObject* Parent, UObject* Child);
// Called from the destructor of every object of the module's classes.
typedef void (*FTestDestroyHook)(const TCHAR* ClassName);
}
