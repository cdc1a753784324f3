// Ini files come from the player's disk and may be damaged or hand-edited.
#include "Core.h"
#include "UnConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    FConfigFile File;
    File.ParseBytes(Data, Size, TEXT("fuzz.ini"), GNull);
    // What we write back must read again the same way.
    const FString Text = File.ToText();
    FConfigFile Again;
    Again.ParseText(Text, TEXT("fuzz.ini"), GNull);
    if (!File.bDamaged && Again.ToText() != Text) __builtin_trap();
    return 0;
}
