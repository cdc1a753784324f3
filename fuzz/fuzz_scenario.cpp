// Scenario files drive headless runs; a person writes them and may get anything wrong. A
// scenario either parses into events that the host can send as they are, or is refused with
// the number of the line at fault.
#include <string>
#include <vector>

#include "Scenario.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* Data, size_t Size) {
    const std::string Text((const char*)Data, Size);
    std::vector<FScenarioEvent> Events;
    std::string Error;
    if (!ParseScenario(Text, Events, Error)) {
        if (Error.compare(0, 5, "line ") != 0) __builtin_trap();
        return 0;
    }
    double Last = 0.0;
    for (const FScenarioEvent& E : Events) {
        if (E.Time < Last || !(E.Time >= 0.0)) __builtin_trap();  // sorted, no NaN
        Last = E.Time;
        // Positions and deltas fit the 16-bit halves of a window message.
        if (E.X < -32768 || E.X > 32767 || E.Y < -32768 || E.Y > 32767) __builtin_trap();
        if (E.Delta < -32768 || E.Delta > 32767) __builtin_trap();
        if (E.Button < 0 || E.Button > 2) __builtin_trap();
        if (E.Line < 1) __builtin_trap();
    }
    for (const std::string& Name : {std::string((const char*)Data, Size < 16 ? Size : 16), std::string("VK_RETURN")})
        ParseVirtualKey(Name);
    return 0;
}
