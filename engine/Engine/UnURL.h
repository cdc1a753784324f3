// FURL: a travel address "Protocol://Host:Port/Map?Option?Option#Portal", as the engine
// browses to maps. Only what the interface uses: building one from the player's settings
// (LoadURLConfig), one relative to another, options, and the text form.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

enum ETravelType {
    TRAVEL_Absolute = 0,
    TRAVEL_Partial = 1,
    TRAVEL_Relative = 2,
};

struct ENGINE_API FURL {
    FString Protocol = TEXT("q5");
    FString Host;
    INT Port = 7777;
    FString Map = TEXT("Entry");
    TArray<FString> Op;  // options, "Key=Value" or "Key"
    FString Portal;
    UBOOL Valid = 1;

    FURL() = default;
    // Parses TextURL; relative to Base (its host and, for TRAVEL_Relative, its options).
    // A text with control characters or a broken port leaves Valid 0.
    FURL(const FURL* Base, const TCHAR* TextURL, ETravelType Type);

    // Adds the options of section Section of the configuration Filename ("User"): every
    // key becomes "Key=Value".
    void LoadURLConfig(const TCHAR* Section, const TCHAR* Filename = nullptr);
    void AddOption(const TCHAR* Str);
    UBOOL HasOption(const TCHAR* Key) const;
    // Value of "Key=Value", Default when absent.
    const TCHAR* GetOption(const TCHAR* Key, const TCHAR* Default) const;
    FString String() const;
};
