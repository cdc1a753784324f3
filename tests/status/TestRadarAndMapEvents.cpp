// The radar window (its marks, the colour fade with UI event 6 and what it asks the canvas to
// draw), the console's radar, map and cursed-weapon events, and the script's natives that
// reach the minimap and the radar.
#include <cmath>

#include "MapTestSupport.h"
#include "UIAPIMinimap.h"
#include "UIScript.h"
#include "UnCanvas.h"
#include "UnScript.h"
#include "ZQuestJournalWnd.h"
#include "ZRadarWnd.h"

namespace {

class FRadarTest : public FMapTest {
protected:
    ZCRadarWnd* MakeRadar() { return AddWnd(new ZCRadarWnd(), CWND_Radar, 922, 0, 102, 102); }
    // The journal as the main window's quest page, where the console finds it.
    ZCQuestGaraTreeWnd* MakeJournal() {
        ZCQuestGaraTreeWnd* Journal = AddWnd(new ZCQuestGaraTreeWnd(), -1, 0, 66, 256, 335, 0);
        Root()->m_pTabQuestWnd = Journal;
        return Journal;
    }
    // One radar fade tick.
    void Tick() { Console->Tick(0.101f); }
    static std::string Red(const ZCRadarWnd* R) {
        char Buffer[32];
        snprintf(Buffer, sizeof(Buffer), "%.1f", R->GetCurrentColor().R);
        return Buffer;
    }
    // The canvas's radar calls of the last paint, in order.
    std::vector<std::string> RadarCalls() const {
        std::vector<std::string> Out;
        for (const FCanvasCall& C : Canvas()->Calls) {
            const std::string Name = ToUtf8(C.Name);
            if (Name == "DrawRadarBack") Out.push_back("back " + std::to_string((DWORD)C.Args(0).AsInt()));
            else if (Name == "DrawRadarTarget") Out.push_back("target " + std::to_string(C.Args(0).AsInt()) + "," + std::to_string(C.Args(1).AsInt()));
            else if (Name == "DrawRadarEtc") Out.push_back("etc");
        }
        return Out;
    }
    INT FadeEvents() { return (INT)EventTexts(ZCRadarWnd::UIEVENT_FadeEnded).size(); }
};

}  // namespace

TEST_F(FRadarTest, FadeStepsToTheColourAndRaisesEvent6AtTheEnd) {
    ZCRadarWnd* Radar = MakeRadar();
    Listen(ZCRadarWnd::UIEVENT_FadeEnded);
    Radar->SetRadarColor(0x00FF0000, 1.f);
    EXPECT_TRUE(Radar->IsFading());
    for (INT i = 1; i <= 9; i++) {
        Tick();
        char Expected[32];
        snprintf(Expected, sizeof(Expected), "%.1f", 25.5 * i);
        EXPECT_EQ(Red(Radar), Expected) << i;
    }
    EXPECT_EQ(Red(Radar), "229.5");
    EXPECT_EQ(Radar->GetDrawColor(), 0xE50000u);  // drawn as 229
    EXPECT_EQ(FadeEvents(), 0);
    Tick();
    EXPECT_EQ(Red(Radar), "255.0");
    EXPECT_FALSE(Radar->IsFading());
    EXPECT_EQ(Radar->GetTargetColor().R, 0.f);
    EXPECT_EQ(FadeEvents(), 1);
    EXPECT_EQ(EventCount(ZCRadarWnd::UIEVENT_FadeEnded), 1);  // with a stack, and then with a text
    for (INT i = 0; i < 5; i++) Tick();
    EXPECT_EQ(FadeEvents(), 1);
}

TEST_F(FRadarTest, ANewFadeStartsFromTheColourReachedAndAShortOneLandsAtOnce) {
    ZCRadarWnd* Radar = MakeRadar();
    Listen(ZCRadarWnd::UIEVENT_FadeEnded);
    Radar->SetRadarColor(0x00C80000, 1.f);  // 20 a tick
    for (INT i = 0; i < 5; i++) Tick();
    ASSERT_EQ(Red(Radar), "100.0");
    // Back to black over 0.5 s: 20 down each tick from where it stands.
    Radar->SetRadarColor(0x00000000, 0.5f);
    Tick();
    EXPECT_EQ(Red(Radar), "80.0");
    for (INT i = 0; i < 4; i++) Tick();
    EXPECT_EQ(Red(Radar), "0.0");
    EXPECT_EQ(FadeEvents(), 1);
    // Fades shorter than a tick have no steps to divide the change into: the first tick
    // lands on the colour.
    // So do the server's times that are no time at all.
    for (FLOAT Seconds : {0.05f, 0.f, -1.f, -1e30f, NAN}) {
        Radar->SetRadarColor(0x00102030, Seconds);
        Tick();
        EXPECT_EQ(Radar->GetDrawColor(), 0x102030u) << Seconds;
        Radar->SetRadarColor(0, 0.f);
        Tick();
    }
}

TEST_F(FRadarTest, MarksAndThePaintOrder) {
    ZCRadarWnd* Radar = MakeRadar();
    Radar->AddTargetLoc(5, 6, 7);
    Radar->AddTargetLoc(0, 0, 0);  // every value is taken
    Radar->AddTargetLoc(5, 6, 7);
    Radar->SetRadarColor(0x00000080, 0.f);
    Tick();
    Paint();
    EXPECT_EQ(RadarCalls(), (std::vector<std::string>{"back 128", "target 5,6", "target 0,0", "target 5,6", "etc"}));
    Radar->DeleteTargetLoc(5, 6, 7);
    Paint();
    EXPECT_EQ(RadarCalls(), (std::vector<std::string>{"back 128", "target 0,0", "etc"}));
    Radar->Clear();
    EXPECT_EQ(Radar->GetTargets().Num(), 0);
}

TEST_F(FRadarTest, RadarTargetEventsByTypeAndKind) {
    ZCRadarWnd* Radar = MakeRadar();
    ZCQuestGaraTreeWnd* Journal = MakeJournal();
    for (INT Id : {68, 69, 70}) Listen(Id);
    const struct {
        const char* Case;
        INT Type, Kind;
        INT Event;            // 0: none
        INT RadarTargets;     // after the event, starting from one mark at (1, 2, 3)
        INT TargetShown;      // the journal's second flag afterwards, starting from 0
        UBOOL bArrowMoves;
    } Rows[] = {
        {"add to the radar only", 0, 0, 0, 2, 1, 1},
        {"add to the map only: the arrow, no blip", 0, 1, 68, 1, 1, 1},
        {"add to both", 0, 2, 68, 2, 1, 1},
        {"remove from the radar only", 1, 0, 0, 0, 0, 0},
        {"remove from the map only", 1, 1, 69, 1, 0, 0},
        {"remove from both", 1, 2, 69, 0, 0, 0},
        {"clear, radar kind: no event", 2, 0, 0, 0, 0, 0},
        {"clear, map kind", 2, 1, 70, 0, 0, 0},
        {"clear, both", 2, 2, 70, 0, 0, 0},
        {"another type changes nothing", 3, 2, 0, 1, 0, 0},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        Radar->Clear();
        Radar->AddTargetLoc(1, 2, 3);
        Journal->SetTargetShown(R.Type == 2 ? 1 : 0);
        Console->Set3DArrowTargetPos(9, 9, 9);
        EventLog().clear();
        Console->ReceiveRadarTarget(R.Type, R.Kind, 1, 2, 3);
        EXPECT_EQ(Radar->GetTargets().Num(), R.RadarTargets);
        EXPECT_EQ(Console->GetQuestTargetFlag(), R.TargetShown);
        INT X, Y, Z;
        Console->Get3DArrowTargetPos(X, Y, Z);
        EXPECT_EQ(X == 1 && Y == 2 && Z == 3, R.bArrowMoves);
        for (INT Id : {68, 69, 70})
            EXPECT_EQ(EventTexts(Id), Id != R.Event ? std::vector<std::string>{}
                                                    : std::vector<std::string>{Id == 70 ? "" : "X=1 Y=2 Z=3"})
                << Id;
    }
    // The delete event always tells the scripts, whatever was shown.
    EventLog().clear();
    Console->ReceiveDeleteRadar(-4, 5, -6);
    EXPECT_EQ(EventTexts(69), (std::vector<std::string>{"X=-4 Y=5 Z=-6"}));
}

TEST_F(FRadarTest, MapChangeAndCursedWeaponEvents) {
    LoadStrings("");
    const std::string Items = "id\tname\tadd\tkind\ttype\tconsume\tdesc\n8190\tBlade of Ruin\t\t0\t0\t0\td\n";
    ASSERT_EQ(GQ5GameData.ParseItems(appFromUTF8(Items.c_str(), (INT)Items.size()), TEXT("test")), 0);
    for (INT Id : {73, 74, 75}) Listen(Id);
    Console->ChangeMap();
    EXPECT_EQ(EventTexts(73), (std::vector<std::string>{""}));

    const struct {
        const char* Case;
        TArray<INT> IDs;
        const char* Expected;
    } Lists[] = {
        {"none", {}, "NUM=0"},
        {"a named and an unnamed weapon", {8190, 8191}, "NUM=2 ID0=8190 NAME0=\"Blade of Ruin\" ID1=8191"},
    };
    for (const auto& L : Lists) {
        EventLog().clear();
        Console->ReceiveCursedWeaponList(L.IDs);
        EXPECT_EQ(EventTexts(74), (std::vector<std::string>{L.Expected})) << L.Case;
    }

    const struct {
        const char* Case;
        TArray<INT> IDs, Owned;
        TArray<FVector> Places;
        const char* Expected;
    } Places[] = {
        {"positions are truncated", {8190}, {1}, {FVector(-12.7f, 3.9f, -0.5f)},
         "NUM=1 ID0=8190 NAME0=\"Blade of Ruin\" ISOWNED0=1 X0=-12 Y0=3 Z0=0"},
        // The arrays come from one packet: the shortest decides how many entries there are.
        {"fewer owned flags than ids", {8190, 8191}, {0}, {FVector(1, 2, 3), FVector(4, 5, 6)},
         "NUM=1 ID0=8190 NAME0=\"Blade of Ruin\" ISOWNED0=0 X0=1 Y0=2 Z0=3"},
        {"fewer places than ids", {8191, 8190}, {1, 1}, {},  "NUM=0"},
    };
    for (const auto& P : Places) {
        EventLog().clear();
        Console->ReceiveCursedWeaponLocation(P.IDs, P.Owned, P.Places);
        EXPECT_EQ(EventTexts(75), (std::vector<std::string>{P.Expected})) << P.Case;
    }
}

TEST_F(FRadarTest, ScriptNativesReachTheMinimapAndTheRadar) {
    LoadWorld();
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    Map->SetWindowName(TEXT("TestMap"));
    ZCRadarWnd* Radar = MakeRadar();
    // Loading the package declares the natives and binds them to their exports.
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    UObject* API = UObject::StaticConstructObject(UUIAPI_MINIMAPCTRL::StaticClass(), UObject::GetTransientPackage());
    auto Call = [&](const TCHAR* Native) { return FScriptCall(API, Native); };

    // The follow flag defaults to true: the map of the place shows.
    EXPECT_TRUE(Call(TEXT("AdjustMapView")).Str(TEXT("TestMap")).Struct(FVector(-10000.5f, -10000.9f, 3.f)).Invoke());
    EXPECT_EQ(Map->GetCurrentMap(), 1);
    EXPECT_TRUE(Call(TEXT("AdjustMapView")).Str(TEXT("TestMap")).Struct(FVector(5000.f, -10000.f, 3.f)).Bool(0).Int(0).Invoke());
    EXPECT_EQ(Map->GetCurrentMap(), 0);
    // InitPosition forgets the world view the map kept.
    Map->SetSavedWorldScroll(5, 5);
    EXPECT_TRUE(Call(TEXT("InitPosition")).Str(TEXT("TestMap")).Invoke());
    EXPECT_EQ(Map->GetSavedWorldScrollX(), 0);
    EXPECT_EQ(Map->GetCurrentMap(), 1);
    // Targets are truncated; a coordinate that truncates to 0 adds nothing.
    for (FVector Place : {FVector(7.9f, 8.f, 9.f), FVector(0.4f, 8.f, 9.f), FVector(7.f, 8.f, 9.f)})
        Call(TEXT("AddTarget")).Str(TEXT("TestMap")).Struct(Place).Invoke();
    EXPECT_EQ(Map->GetTargets().Num(), 2);
    Call(TEXT("DeleteTarget")).Str(TEXT("TestMap")).Struct(FVector(7.2f, 8.f, 9.f)).Invoke();
    EXPECT_EQ(Map->GetTargets().Num(), 0);
    Call(TEXT("AddTarget")).Str(TEXT("TestMap")).Struct(FVector(1, 2, 3)).Invoke();
    Call(TEXT("DeleteAllTarget")).Str(TEXT("TestMap")).Invoke();
    EXPECT_EQ(Map->GetTargets().Num(), 0);
    Call(TEXT("SetShowQuest")).Str(TEXT("TestMap")).Bool(1).Invoke();
    EXPECT_TRUE(Map->IsQuestOn());
    Call(TEXT("SetSSQStatus")).Str(TEXT("TestMap")).Int(2).Invoke();
    EXPECT_EQ(Map->GetSSQStatus(), 2);
    FVector Where(5, 5, 5);
    Call(TEXT("DrawGridIcon")).Str(TEXT("TestMap")).Str(TEXT("a")).Str(TEXT("b")).Out(&Where).Int(0).Int(2).Int(2).Invoke();
    EXPECT_EQ(Map->GetGridIcons().Num(), 1);
    // No quest location: 0 and the vector as it was; a name that is no minimap does nothing.
    UBOOL bFound = 1;
    EXPECT_TRUE(Call(TEXT("GetQuestLocation")).Str(TEXT("TestMap")).Out(&Where).Invoke(&bFound));
    EXPECT_EQ(bFound, 0);
    EXPECT_EQ(Where.X, 5.f);
    Radar->SetWindowName(TEXT("Radar"));
    EXPECT_TRUE(Call(TEXT("SetSSQStatus")).Str(TEXT("Radar")).Int(3).Invoke());
    EXPECT_TRUE(Call(TEXT("SetSSQStatus")).Str(TEXT("Nowhere")).Int(3).Invoke());
    EXPECT_EQ(Map->GetSSQStatus(), 2);

    // The script's radar colour reaches the radar through the console.
    UUIScript* Script = MakeTestScript(TEXT("QuietScript"), "Q");
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetRadarColor")).Struct(FColor(10, 20, 30, 99)).Float(0.f).Invoke());
    Tick();
    EXPECT_EQ(Radar->GetDrawColor(), 0x0A141Eu);
    API->ConditionalDestroy();
}
