// The console window's side of the XML UI: event registration, the interface-covers-a-point
// question, the PK-mode flag and the fog distances from env.int.
#include <cmath>

#include "XMLTestSupport.h"

class FConsoleBridgeTest : public FXMLUITest {};

// Each case sets a clipping range and checks the fog start and end UpdateFog derives. With the
// file, 6.5 takes StartRange3=1.75 and a default end of 5.5. A range of 20 keeps the file's
// EndRange5=9. The keep-minimum flag brings back the lowest bucket's 0.25 and 3 even at 20.
// Without a FOG section, or with a NaN range, the result is 1.5 and 5.5.
TEST_F(FConsoleBridgeTest, FogDistancesByClippingRange) {
    const std::string EnvInt = "[FOG]\nStartRange1=0.25\nEndRange1=3\nStartRange3=1.75\nEndRange5=9\n";
    const struct {
        const char* Case;
        bool bFile;
        FLOAT Range;
        INT bKeepMin;
        FLOAT Start, End;
    } Cases[] = {
        {"below 5", true, 4.9f, 0, 0.25f, 3.f},
        {"5 up to 6, defaults", true, 5.f, 0, 1.0f, 4.5f},
        {"6 up to 7, start given", true, 6.5f, 0, 1.75f, 5.5f},
        {"7 up to 8", true, 7.99f, 0, 2.0f, 6.5f},
        {"8 and above, end given", true, 20.f, 0, 2.5f, 9.f},
        {"keep minimum frame rate wins", true, 20.f, 1, 0.25f, 3.f},
        {"no FOG section", false, 6.f, 0, 1.5f, 5.5f},
        {"not a number", true, std::nanf(""), 0, 1.5f, 5.5f},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The config cache is cleared and env.int rewritten for each case, so no case reads the
        // previous one's values.
        GConfig->Reset();
        WriteGameFile("System/env.int", C.bFile ? EnvInt : "[Other]\nX=1\n");
        GQ5OriginTerrainCR = C.Range;
        GQ5KeepMinFrameRate = C.bKeepMin;
        // Both are set to -1 first, so a case where UpdateFog writes nothing fails the compare
        // instead of passing on a stale value.
        GQ5FogStart = GQ5FogEnd = -1.f;
        Console->UpdateFog();
        EXPECT_FLOAT_EQ(GQ5FogStart, C.Start);
        EXPECT_FLOAT_EQ(GQ5FogEnd, C.End);
    }
}

TEST_F(FConsoleBridgeTest, EventsStatesAndInputState) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(12, Script);
    EXPECT_TRUE(Manager()->IsUIEventRegistered(12, Script));

    EXPECT_EQ(Console->IsPKMode(), 0);
    Console->EnablePKMode();
    EXPECT_EQ(Console->IsPKMode(), 1);
    Console->DisablePKMode();
    EXPECT_EQ(Console->IsPKMode(), 0);

    // The panel spans 10 to 110 on both axes, so (50,50) lies inside it and (300,300) does not.
    NewTopWnd(TEXT("Panel"), 10, 10, 100, 100, 0x2);  // shown
    EXPECT_EQ(Console->IsInterfaceFocused(50, 50), 1);
    EXPECT_EQ(Console->IsInterfaceFocused(300, 300), 0);
}
