// XMLNewControl: builds the control an element definition creates, as an engine object of
// its class in the transient package, the way the engine's operator new does, but answering
// null when the object cannot be allocated (an abstract or unregistered class) instead of
// stopping the program: the definition then reports "creation failed" and fails on its own,
// and the other windows are still built.
#pragma once

#include <utility>

#include "UnObject.h"

template <class T, class... TArgs> T* XMLNewControl(TArgs&&... Args) {
    UObject* Memory = UObject::StaticAllocateObject(T::StaticClass(), (UObject*)UObject::GetTransientPackage(), NAME_None,
                                                    0, nullptr, GError, nullptr, sizeof(T));
    if (!Memory) return nullptr;
    try {
        return new ((EInternal*)Memory) T(std::forward<TArgs>(Args)...);
    } catch (...) {
        UObject::FreeObjectMemory(Memory);
        throw;
    }
}
