// USubsystem: the engine's base for objects that are ticked by the engine (fonts, audio).
#pragma once

#include "Core.h"
#include "FColor.h"

class ENGINE_API USubsystem : public UObject {
    DECLARE_CLASS(USubsystem, UObject, 0, Engine)
public:
    USubsystem() = default;
    // Slot 25 of the engine's layout: called by the engine each frame where it keeps the
    // subsystem in its tick list. Nothing by default.
    virtual void Tick(FLOAT DeltaTime) {}
};
