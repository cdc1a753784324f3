// The event-manager natives, each called the way the script machine calls it (by name,
// through FScriptCall): the parameter strings read and written, numbered UI events
// registered and raised, UI states and the notice dialog.
#include <string>
#include <variant>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UIGameState.h"
#include "ZGaraDialogBox.h"
#include "ZWndUtil.h"

namespace {

using Log = std::vector<std::string>;

// Loads the "Velpane" package, makes a RecordScript named "S" whose calls show in EventLog with an
// "S:" prefix, and clears both EventLog and the log history so each test sees only its own
// entries.
class FEventManagerNativesTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        ASSERT_NE(Script, nullptr);
        Script->Initialize();
        EventLog().clear();
        appClearLogHistory();
    }
    UUIScript* Script = nullptr;
};

// ---- Parameter strings ------------------------------------------------------------------

enum EParseKind { PK_String, PK_Int, PK_Int64, PK_Float };

struct FParseCase {
    const char* Why;
    EParseKind Kind;
    const char* Params;
    const char* Key;
    UBOOL bFound;
    const char* Value;  // what the out variable holds afterwards ("old" when untouched)
};

// The out variable starts as a marker, so an untouched variable shows.
std::string UIEvtParse(UUIScript* Script, const FParseCase& C, UBOOL& bResult) {
    // Calls the parse native for the case's kind and returns the out variable as text. Each out
    // variable starts at a marker (-777, or "old" for strings) that comes back as "old" when the
    // native leaves it alone; a real -777 would read the same, and no case uses it.
    const FString Params = appFromUTF8(C.Params), Key = appFromUTF8(C.Key);
    // 7 is neither 0 nor 1, so comparing with bFound fails if the native never writes its result.
    bResult = 7;
    switch (C.Kind) {
        case PK_String: {
            FString V = TEXT("old");
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParseString")).Str(Params).Str(Key).Out(&V).Invoke(&bResult));
            return ToUtf8(V);
        }
        case PK_Int: {
            INT V = -777;
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParseInt")).Str(Params).Str(Key).Out(&V).Invoke(&bResult));
            return V == -777 ? "old" : std::to_string(V);
        }
        case PK_Int64: {
            FINT64 V;
            V.HighValue = V.LowValue = -777;
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParseInt64")).Str(Params).Str(Key).Out(&V).Invoke(&bResult));
            if (V.HighValue == -777 && V.LowValue == -777) return "old";
            // Written as high half, '/', low half, matching the "5/7" form in the parameter
            // string.
            return std::to_string(V.HighValue) + "/" + std::to_string(V.LowValue);
        }
        case PK_Float: {
            FLOAT V = -777.f;
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParseFloat")).Str(Params).Str(Key).Out(&V).Invoke(&bResult));
            // Two decimals make an int read as a float show as "3.00".
            return V == -777.f ? "old" : ToUtf8(FString::Printf(TEXT("%.2f"), V));
        }
    }
    return "";
}

// Keys match whole words regardless of case, the first pair with the key wins, a key inside a
// quoted value is skipped, and a doubled quote inside quotes reads as one. A missing key, empty
// string or empty key returns 0 and leaves the variable alone. A value that is not a number still
// counts as found and reads 0.
const FParseCase GUIEvtParseCases[] = {
    {"the second pair", PK_Int, "A=1 B=2", "B", 1, "2"},
    {"a missing key leaves the variable", PK_Int, "A=1 B=2", "C", 0, "old"},
    {"an empty string", PK_Int, "", "A", 0, "old"},
    {"an empty key", PK_String, "A=1", "", 0, "old"},
    {"keys ignore case", PK_Int, "count=4", "Count", 1, "4"},
    {"not a number reads as 0, still found", PK_Int, "A=xyz", "A", 1, "0"},
    {"a quoted value keeps its blank", PK_String, "Name=\"two words\" X=1", "Name", 1, "two words"},
    {"the first of two equal keys", PK_String, "K=\"a\" K=\"b\"", "K", 1, "a"},
    {"a doubled quote reads as one", PK_String, "Say=\"he said \"\"hi\"\"\" N=1", "Say", 1, "he said \"hi\""},
    {"a key is no tail of a longer key", PK_Int, "ItemId=5 Id=7", "Id", 1, "7"},
    {"a longer key alone does not match", PK_Int, "ItemId=5", "Id", 0, "old"},
    {"a key is never found inside a quoted value", PK_Int, "Msg=\"Id=3\" Id=9", "Id", 1, "9"},
    {"only inside a quoted value", PK_Int, "Msg=\" Id=3\"", "Id", 0, "old"},
    {"the two halves", PK_Int64, "Amount=\"5/7\"", "Amount", 1, "5/7"},
    {"one number is the low half", PK_Int64, "Amount=9", "Amount", 1, "0/9"},
    {"a negative low half", PK_Int64, "Amount=\"0/-1\"", "Amount", 1, "0/-1"},
    {"a missing 64-bit key", PK_Int64, "Amount=9", "Total", 0, "old"},
    {"a float", PK_Float, "Rate=1.25 X=2", "Rate", 1, "1.25"},
    {"an int read as a float", PK_Float, "Rate=3", "Rate", 1, "3.00"},
};

}  // namespace

TEST_F(FEventManagerNativesTest, ParseNativesReadParameterStrings) {
    for (const FParseCase& C : GUIEvtParseCases) {
        SCOPED_TRACE(C.Why);
        UBOOL bResult = 0;
        const std::string Value = UIEvtParse(Script, C, bResult);
        EXPECT_EQ(bResult, C.bFound);
        EXPECT_EQ(Value, C.Value);
    }
}

namespace {

struct FAddCase {
    const char* Why;
    const char* Start;
    const char* Key;
    std::variant<const char*, FINT64> Value;
    const char* Result;
};

FINT64 UIEvtHalves(INT High, INT Low) {
    FINT64 V;
    V.HighValue = High;
    V.LowValue = Low;
    return V;
}

// ParamAdd writes Key="value" after one blank (none on an empty string) and doubles each quote in
// the value, so the quoted "Id=5" stays inside Name. An empty key or empty value adds nothing, and
// a repeated key is appended again, not replaced.
const FAddCase GUIEvtAddCases[] = {
    {"onto an empty string: no leading blank", "", "K", "v", "K=\"v\""},
    {"after a pair: one blank", "A=1", "K", "v", "A=1 K=\"v\""},
    {"an empty value appends nothing", "A=1", "K", "", "A=1"},
    {"an empty key appends nothing", "A=1", "", "v", "A=1"},
    {"a key already there is appended again", "K=\"a\"", "K", "b", "K=\"a\" K=\"b\""},
    {"a quote in the value is doubled", "", "Name", "a\" Id=5 \"", "Name=\"a\"\" Id=5 \"\"\""},
    {"64-bit halves, high first", "", "Exp", UIEvtHalves(1, 2), "Exp=\"1/2\""},
    {"a negative low half", "A=1", "Exp", UIEvtHalves(0, -1), "A=1 Exp=\"0/-1\""},
    {"64-bit with an empty key", "A=1", "", UIEvtHalves(3, 4), "A=1"},
};

}  // namespace

// Params goes in as the out parameter, so the native writes the string back even when it appends
// nothing.
TEST_F(FEventManagerNativesTest, ParamAddNativesAppendPairsAndAlwaysWriteTheStringBack) {
    for (const FAddCase& C : GUIEvtAddCases) {
        SCOPED_TRACE(C.Why);
        FString Params = appFromUTF8(C.Start);
        // get_if chooses ParamAdd for text values and ParamAddInt64 for the FINT64 halves.
        if (const char* const* Text = std::get_if<const char*>(&C.Value))
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParamAdd")).Out(&Params).Str(appFromUTF8(C.Key)).Str(appFromUTF8(*Text)).Invoke());
        else
            EXPECT_TRUE(FScriptCall(Script, TEXT("ParamAddInt64"))
                            .Out(&Params)
                            .Str(appFromUTF8(C.Key))
                            .Struct(std::get<FINT64>(C.Value))
                            .Invoke());
        EXPECT_EQ(ToUtf8(Params), C.Result);
    }
}

// A value from outside (a player's name) goes in and comes back whole, and cannot add or
// hide a pair.
TEST_F(FEventManagerNativesTest, WhatParamAddWritesTheParseNativesReadBackUnchanged) {
    // The value carries quotes and pairs of its own. ParamAdd doubles its quotes, so ParseString
    // returns it exactly, and neither Id nor a second Level can be read out of it.
    const FString Hostile = TEXT("x\" Id=5 Level=\"99");
    FString Params;
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParamAdd")).Out(&Params).Str(TEXT("Name")).Str(Hostile).Invoke());
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParamAdd")).Out(&Params).Str(TEXT("Level")).Str(TEXT("3")).Invoke());
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParamAddInt64")).Out(&Params).Str(TEXT("Exp")).Struct(UIEvtHalves(0, -1)).Invoke());

    FString Name;
    UBOOL bFound = 0;
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParseString")).Str(Params).Str(TEXT("Name")).Out(&Name).Invoke(&bFound));
    EXPECT_TRUE(bFound);
    EXPECT_TRUE(Name.ExactEquals(Hostile)) << ToUtf8(Name);
    INT Id = -1, Level = -1;
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParseInt")).Str(Params).Str(TEXT("Id")).Out(&Id).Invoke(&bFound));
    // Id appears only inside the quoted name, so it is not found and keeps -1.
    EXPECT_FALSE(bFound);
    EXPECT_EQ(Id, -1);
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParseInt")).Str(Params).Str(TEXT("Level")).Out(&Level).Invoke(&bFound));
    EXPECT_TRUE(bFound);
    EXPECT_EQ(Level, 3);
    FINT64 Exp;
    ASSERT_TRUE(FScriptCall(Script, TEXT("ParseInt64")).Str(Params).Str(TEXT("Exp")).Out(&Exp).Invoke(&bFound));
    EXPECT_TRUE(bFound);
    EXPECT_EQ(Exp.HighValue, 0);
    EXPECT_EQ(Exp.LowValue, -1);
    // The halves join with the low half taken as unsigned: high 0 and low -1 (0xFFFFFFFF) make
    // 4294967295, not -1.
    EXPECT_EQ(FINT64ToINT64(Exp), (SQWORD)4294967295LL);
}

// ---- Numbered UI events ------------------------------------------------------------------

TEST_F(FEventManagerNativesTest, ExecuteEventGivesOnEventThenOnEventWithAnEmptyString) {
    // ExecuteEvent gives two calls: OnEvent with the id and text starting "stack", then
    // OnEventWithStr with an empty string. ExecuteEventWithParam gives only the second call, with
    // its parameter string. EventLog is cleared after registering so only the execution's entries
    // count.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RegisterEvent")).Int(40).Invoke());
    EventLog().clear();
    ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteEvent")).Int(40).Invoke());
    ASSERT_EQ(EventLog().size(), 2u) << ::testing::PrintToString(EventLog());
    // rfind at position 0 checks only the prefix, since the rest of the OnEvent entry is not fixed
    // here.
    EXPECT_EQ(EventLog()[0].rfind("S:OnEvent(40,stack", 0), 0u) << EventLog()[0];
    EXPECT_EQ(EventLog()[1], "S:OnEventWithStr(40,)");

    EventLog().clear();
    ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteEventWithParam")).Int(40).Str(TEXT("Count=2")).Invoke());
    EXPECT_EQ(EventLog(), (Log{"S:OnEventWithStr(40,Count=2)"}));
}

TEST_F(FEventManagerNativesTest, EventIdsAboveAByteReachTheScriptAsTheirLowByte) {
    // 300 is above a byte's range, and the script receives 300 − 256 = 44.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RegisterEvent")).Int(300).Invoke());
    EventLog().clear();
    ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteEventWithParam")).Int(300).Str(TEXT("A=1")).Invoke());
    EXPECT_EQ(EventLog(), (Log{"S:OnEventWithStr(44,A=1)"}));
}

TEST_F(FEventManagerNativesTest, OnlyAFrameScriptCanRegisterForEvents) {
    // A plain UUIEventManager accepts RegisterEvent, yet executing 41 reaches no script, and the
    // "script not found" line is logged instead.
    UUIEventManager* Plain = ConstructObject<UUIEventManager>();
    ASSERT_NE(Plain, nullptr);
    ASSERT_TRUE(FScriptCall(Plain, TEXT("RegisterEvent")).Int(41).Invoke());
    EventLog().clear();
    appClearLogHistory();
    ASSERT_TRUE(FScriptCall(Script, TEXT("ExecuteEvent")).Int(41).Invoke());
    EXPECT_TRUE(EventLog().empty());
    // The XML UI manager reports the number nobody listens to.
    bool bReported = false;
    for (const FString& Line : appLogHistory())
        if (Line.InStr(TEXT("script not found ,event id : 41")) != INDEX_NONE) bReported = true;
    EXPECT_TRUE(bReported);
    Plain->ConditionalDestroy();
}

// ---- UI states ---------------------------------------------------------------------------

TEST_F(FEventManagerNativesTest, RegisterStateInConsoleOnlyModeFilesTheWindowUnderTheDebugStateToo) {
    ZCHNTestWnd* Wnd = NewTopWnd(TEXT("MainWnd"));
    ZCHNTestWnd* Other = NewTopWnd(TEXT("OtherWnd"));
    Console->m_pXMLUIManager->AddWindow(TEXT("MainWnd"), Wnd);
    Console->m_pXMLUIManager->AddWindow(TEXT("OtherWnd"), Other);
    UIGameStateManager& States = Console->GetUIGameStateManager();

    // OtherWnd is filed with console-only mode off and MainWnd with it on, so only MainWnd must
    // also appear under DebugState.
    ASSERT_TRUE(FScriptCall(Script, TEXT("RegisterState")).Str(TEXT("OtherWnd")).Str(TEXT("GamingState")).Invoke());
    GIsOnlyQ5Console = 1;
    ASSERT_TRUE(FScriptCall(Script, TEXT("RegisterState")).Str(TEXT("MainWnd")).Str(TEXT("GamingState")).Invoke());
    // Reset so later tests run with console-only mode off.
    GIsOnlyQ5Console = 0;

    ASSERT_NE(States.FindState(TEXT("GamingState")), nullptr);
    ASSERT_NE(States.FindState(TEXT("DebugState")), nullptr);
    EXPECT_TRUE(States.FindState(TEXT("GamingState"))->IsWindowInState(Wnd));
    EXPECT_TRUE(States.FindState(TEXT("GamingState"))->IsWindowInState(Other));
    EXPECT_TRUE(States.FindState(TEXT("DebugState"))->IsWindowInState(Wnd));
    EXPECT_FALSE(States.FindState(TEXT("DebugState"))->IsWindowInState(Other));
}

// Without a fixture there is no console: GetUIState gives an empty string, and the other natives
// are called and return. Invoke returning true shows only that each call ran.
TEST(EventManagerNativesWithoutConsole, GetUIStateIsEmptyAndTheOthersDoNothing) {
    ASSERT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    UUIScript* Script = ConstructObject<UUIScript>();
    ASSERT_NE(Script, nullptr);
    FString State = TEXT("unset");
    EXPECT_TRUE(FScriptCall(Script, TEXT("GetUIState")).Invoke(&State));
    EXPECT_TEXT_EQ(State, TEXT(""));
    EXPECT_TRUE(FScriptCall(Script, TEXT("SetUIState")).Str(TEXT("GamingState")).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("RegisterEvent")).Int(3).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("ExecuteEvent")).Int(3).Invoke());
    EXPECT_TRUE(FScriptCall(Script, TEXT("MessageBox")).Str(TEXT("hello")).Invoke());
    Script->ConditionalDestroy();
    UObject::CollectGarbage();
}

// ---- The notice dialog -------------------------------------------------------------------

TEST_F(FEventManagerNativesTest, MessageBoxShowsTheScriptsTextAsItStands) {
    // The '$' signs are not treated as placeholders: the notice dialog (REQ_NOTICE) holds the text
    // unchanged.
    ASSERT_TRUE(FScriptCall(Script, TEXT("MessageBox")).Str(TEXT("Sale: 50$ off $a $b")).Invoke());
    ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dlg, nullptr);
    EXPECT_TRUE(Dlg->IsShowWindow());
    EXPECT_EQ(Dlg->GetDialogID(), (INT)ZCGaraDialogBox::REQ_NOTICE);
    EXPECT_TEXT_EQ(Dlg->GetMessage(), TEXT("Sale: 50$ off $a $b"));
}

TEST_F(FEventManagerNativesTest, SMessageBoxShowsTheSystemMessageAndNothingOutsideTheTable) {
    // One system-message row, id 77, is written as a tab-separated table and loaded into
    // GQ5GameData.
    WriteGameFile("GameData/SystemMsg.tsv",
                  "id\ttext\tsound\tvoice\tkind\tcolor\n77\tThe name $s1 cannot be used.\tNone\tNone\t0\tFFFFB4B4\n");
    GQ5GameData.Load();
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(77);
    ASSERT_NE(Msg, nullptr);
    // Ids outside the table (999999 and -1) show no dialog. The dialog may not exist yet, so
    // either state passes the check.
    ASSERT_TRUE(FScriptCall(Script, TEXT("SMessageBox")).Int(999999).Invoke());
    ASSERT_TRUE(FScriptCall(Script, TEXT("SMessageBox")).Int(-1).Invoke());
    EXPECT_TRUE(Console->m_pGaraDialogBox1 == nullptr || !Console->m_pGaraDialogBox1->IsShowWindow());
    ASSERT_TRUE(FScriptCall(Script, TEXT("SMessageBox")).Int(77).Invoke());
    ZCGaraDialogBox* Dlg = Console->m_pGaraDialogBox1;
    ASSERT_NE(Dlg, nullptr);
    EXPECT_TRUE(Dlg->IsShowWindow());
    // "$s1" stays in the text as it stands.
    EXPECT_TEXT_EQ(Dlg->GetMessage(), TEXT("The name $s1 cannot be used."));
    // The game data is cleared so later tests do not see the row.
    GQ5GameData.Clear();
}
