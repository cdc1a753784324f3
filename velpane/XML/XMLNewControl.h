// XMLNewControl: makes the live control of an element definition as an engine object in the
// transient package, as operator new of the engine classes does, except that a refused
// allocation gives null instead of stopping the program: an element whose control cannot
// be made is reported as a failed definition and the other windows are still built.
#pragma once

#include "UnObject.h"

template <class T, class... A> T* XMLNewControl(A&&... Args) {
    UObject* Memory = UObject::StaticAllocateObject(T::StaticClass(), (UObject*)UObject::GetTransientPackage(),
                                                    NAME_None, 0, nullptr, GError, nullptr, sizeof(T));
    if (!Memory) return nullptr;
    try {
        return new ((EInternal*)Memory) T(static_cast<A&&>(Args)...);
    } catch (...) {
        // The internal form frees nothing when the constructor throws.
        UObject::FreeObjectMemory(Memory);
        throw;
    }
}
