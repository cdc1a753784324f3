// The console's small services: the seven-signs texts and status page order, the item
// additional name ("NAME_None" is none), the confirmation dialog, requests handed on as they
// come, and the joypad and script relays.
#include <functional>
#include <string>

#include "EngineGlobals.h"
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "XMLUIManager.h"
#include "ZGaraDialogBox.h"

namespace {

// The fixture fills the global game data with small string, message and item tables and puts a
// fresh network handler on the engine. TearDown takes the handler off the engine, destroys it and
// clears the game data, so no test sees another test's tables or requests.
class FConsoleServiceEventsTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // Each string row's text is "s" followed by its id, so a lookup result names the row it
        // came from. For example, id 816 reads "s816", and id 27 is the fallback row the
        // seven-signs texts use.
        std::string Strings = "id\ttext\n27\ts27\n";
        for (INT Id : {814, 815, 816, 817, 818, 819, 820, 821, 822, 844})
            Strings += std::to_string(Id) + "\ts" + std::to_string(Id) + "\n";
        GQ5GameData.ParseSystemStrings(appFromUTF8(Strings), TEXT("services test"));
        // Message rows follow the same pattern with "m" and the id. Row 1500 is the exception: it
        // carries real text, which the confirmation test reads back from the dialog.
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n")
                                        TEXT("27\tm27\tNone\tNone\t0\tFFFFFFFF\n")
                                        TEXT("1178\tm1178\tNone\tNone\t0\tFFFFFFFF\n")
                                        TEXT("1179\tm1179\tNone\tNone\t0\tFFFFFFFF\n")
                                        TEXT("1180\tm1180\tNone\tNone\t0\tFFFFFFFF\n")
                                        TEXT("1500\tReally go on?\tNone\tNone\t0\tFFFFFFFF\n"),
                                    TEXT("services test"));
        // The three items cover the three kinds of additional name. Item 10 has the literal
        // NAME_None, item 11 has a real name, and item 12 has an empty field.
        GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                                   TEXT("10\tSpear\tNAME_None\t0\t0\t0\td\n")
                                   TEXT("11\tBlade\tof Dawn\t0\t0\t0\td\n")
                                   TEXT("12\tStaff\t\t0\t0\t0\td\n"),
                               TEXT("services test"));
        // The console's requests in these tests reach this handler through Engine->NetworkHandler,
        // and Requests() describes what it holds.
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        // The engine's pointer is cleared before the handler is destroyed, so the engine never
        // keeps a destroyed handler. Both steps are guarded because SetUp may have stopped early.
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    // A null result becomes the string "null", so a missing text can be compared like any other
    // text instead of being dereferenced.
    static std::string Text(const TCHAR* T) { return T ? ToUtf8(FString(T)) : "null"; }
    UQ5NetworkHandler* Net = nullptr;
};

}  // namespace

// Seal n reads string 815+n: 1 gives s816 and 3 gives s818. Sides run the other way: 1 gives s815
// and 2 gives s814. Event state 4 breaks the run (s844, while 5 gives s822). Every value outside a
// function's mapped range, including 0 and -1, falls back to entry 27: string s27 for the names
// and message m27 for the status text.
TEST_F(FConsoleServiceEventsTest, SevenSignsTextsByValueWithEntry27ForTheRest) {
    const struct {
        const TCHAR* (*Fn)(INT);
        INT Value;
        const char* Expected;
    } Cases[] = {
        {ZConsoleWnd::GetSSQSealName, 1, "s816"},        {ZConsoleWnd::GetSSQSealName, 3, "s818"},
        {ZConsoleWnd::GetSSQSealName, 0, "s27"},         {ZConsoleWnd::GetSSQSealName, 4, "s27"},
        {ZConsoleWnd::GetSSQSideName, 1, "s815"},        {ZConsoleWnd::GetSSQSideName, 2, "s814"},
        {ZConsoleWnd::GetSSQSideName, 3, "s27"},         {ZConsoleWnd::GetSSQEventStateName, 1, "s819"},
        {ZConsoleWnd::GetSSQEventStateName, 3, "s821"},  {ZConsoleWnd::GetSSQEventStateName, 4, "s844"},
        {ZConsoleWnd::GetSSQEventStateName, 5, "s822"},  {ZConsoleWnd::GetSSQEventStateName, 6, "s27"},
        {ZConsoleWnd::GetSSQEventStateName, -1, "s27"},  {ZConsoleWnd::GetSSQSealStatusText, 1, "m1178"},
        {ZConsoleWnd::GetSSQSealStatusText, 3, "m1180"}, {ZConsoleWnd::GetSSQSealStatusText, 0, "m27"},
    };
    // The streamed value names the failing case, because one function appears with several values.
    for (const auto& C : Cases) EXPECT_EQ(Text(C.Fn(C.Value)), C.Expected) << C.Value;
}

// Pushing 101 to 116 tags each server value with its position, so the output shows where each
// value lands. For example, the second server value (102) ends up in field 12, and the seventh and
// sixth (107 and 106) stay in order while 110 and 111 swap.
TEST_F(FConsoleServiceEventsTest, TheStatusPageTakesTheServersValuesInItsOwnOrder) {
    Q5ParamStack Stack(16);
    for (INT i = 1; i <= 16; i++) Stack.PushBack(100 + i);
    INT Fields[ZConsoleWnd::SSQ_STATUS_FIELDS];
    ZConsoleWnd::GetSSQStatusFields(&Stack, Fields);
    std::string Out;
    for (INT F : Fields) Out += (Out.empty() ? "" : ",") + std::to_string(F);
    EXPECT_EQ(Out, "101,105,106,107,109,111,110,112,113,114,115,116,102,103,104,108");

    // A short stack leaves the missing values 0 and reads nothing past its end.
    Q5ParamStack Short(4);
    // With two values, the first lands in field 0 and the second in field 12. These are the same
    // places the full mapping above gives them.
    Short.PushBack(1);
    Short.PushBack(2);
    ZConsoleWnd::GetSSQStatusFields(&Short, Fields);
    EXPECT_FALSE(Short.IsError());
    EXPECT_EQ(Fields[0], 1);
    EXPECT_EQ(Fields[12], 2);
    EXPECT_EQ(Fields[1], 0);
}

// "NAME_None" is how the game data says "no additional name": it is never shown.
TEST_F(FConsoleServiceEventsTest, AnItemWhoseAdditionalNameIsNameNoneHasNone) {
    // Ids 99 and 0 are not in the item table. They give no name, just like NAME_None and an empty
    // field.
    const struct {
        INT ClassID;
        bool bHas;
        const char* Name;
    } Cases[] = {
        {10, false, "null"}, {11, true, "of Dawn"}, {12, false, "null"}, {99, false, "null"}, {0, false, "null"},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(ZConsoleWnd::HasItemAdditionalName(C.ClassID) != 0, C.bHas) << C.ClassID;
        const TCHAR* Name = ZConsoleWnd::GetItemAdditionalName(C.ClassID);
        // An empty result is folded into "null" together with a null pointer. Because of this,
        // item 12's empty field and item 10's NAME_None read the same.
        EXPECT_EQ(Name && *Name ? Text(Name) : "null", C.Name) << C.ClassID;
    }
}

// Each case runs one console call and expects exactly one described request. A null byte buffer
// for the clan privileges shows up as "<bytes 0>".
TEST_F(FConsoleServiceEventsTest, RequestsAreHandedOnAsTheyCome) {
    const struct {
        const char* Case;
        std::function<void(ZConsoleWnd*)> Call;
        const char* Requests;
    } Cases[] = {
        {"observer end", [](ZConsoleWnd* C) { Q5ParamStack S; C->RequestObserverEnd(&S); }, "NetObserverEnd()"},
        {"clan privileges", [](ZConsoleWnd* C) { C->RequestPledgePower(9, 2, nullptr); }, "NetRequestPledgePower(9, 2, <bytes 0>)"},
        {"seven-signs page", [](ZConsoleWnd* C) { C->RequestSSQStatus(3); }, "NetSSQStatus(3)"},
        {"petition feedback",
         [](ZConsoleWnd* C) {
             // The stack holds an int and then a string, and the request carries them in that
             // order.
             Q5ParamStack S;
             S.PushBack(4);
             S.PushBack(TEXT("thanks"));
             C->RequestPetitionFeedback(&S);
         },
         "NetPetitionFeedback(4, \"thanks\")"},
        {"friend message", [](ZConsoleWnd* C) { C->SendFriendMessage(TEXT("Ash"), TEXT("hi")); },
         "NetSendFriendMessage(\"Ash\", \"hi\")"},
        {"messenger report", [](ZConsoleWnd* C) { C->ReportMessengerMessage(TEXT("acc"), TEXT("yo"), 1); },
         "NetReportMessengerMessage(\"acc\", \"yo\", 1)"},
        {"confirmation answer",
         [](ZConsoleWnd* C) {
             // The two stack values go out as the answer's two arguments, in push order.
             Q5ParamStack S;
             S.PushBack(11);
             S.PushBack(1);
             C->SendConfirmDlg(&S);
         },
         "NetSendConfirmDlg(11, 1)"},
    };
    for (const auto& C : Cases) {
        // The log is cleared before each call, so the comparison sees only the current case's
        // request.
        Net->ClearRequests();
        C.Call(Console);
        EXPECT_EQ(Requests(), C.Requests) << C.Case;
    }
    // Without a network handler nothing is sent and nothing breaks.
    Engine->NetworkHandler = nullptr;
    // Both calls answer 0 when no handler is set, and no request is recorded anywhere.
    EXPECT_EQ(Console->RequestPledgePower(9, 2, nullptr), 0);
    EXPECT_EQ(Console->RequestSSQStatus(1), 0);
}

TEST_F(FConsoleServiceEventsTest, AConfirmationIsTheSystemMessageInTheFirstDialog) {
    // Message 1500's text, loaded in SetUp, becomes the first dialog box's message, and the box is
    // shown.
    Console->ConfirmDlg(1500);
    ASSERT_NE(Console->m_pGaraDialogBox1, nullptr);
    EXPECT_TRUE(Console->m_pGaraDialogBox1->IsShowWindow());
    EXPECT_EQ(ToUtf8(Console->m_pGaraDialogBox1->GetMessage()), "Really go on?");
}

// Only the flag's low byte counts: 0x100 is off.
TEST_F(FConsoleServiceEventsTest, JoypadModesRaiseTheirOnAndOffEvents) {
    const struct {
        bool bSecond;
        INT Flag;
        INT Event;
    } Cases[] = {
        {false, 1, 55}, {false, 0, 56}, {false, 0x100, 56}, {false, 0x101, 55},
        {true, 1, 57},  {true, 0, 58},  {true, 0x200, 58},
    };
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    // All four ids are registered to the recording script. Without that, the log would stay empty
    // and the assertion below would stop the test.
    for (INT Id : {55, 56, 57, 58}) Console->RegisterUIEvent(Id, Script);
    for (const auto& C : Cases) {
        EventLog().clear();
        if (C.bSecond) {
            Console->SetJoyPadEx2On(C.Flag);
        } else {
            Console->SetJoyPadEx1On(C.Flag);
        }
        ASSERT_FALSE(EventLog().empty()) << C.Flag;
        // Only the first log line is checked, for the event id right after the opening
        // parenthesis.
        EXPECT_NE(EventLog()[0].find("(" + std::to_string(C.Event)), std::string::npos) << EventLog()[0];
    }
}

TEST_F(FConsoleServiceEventsTest, ScriptEventsWithTheirStacks) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(22, Script);
    Console->RegisterUIEvent(5, Script);
    Q5ParamStack Stack;
    Stack.PushBack(3);
    Stack.PushBack(4);
    EventLog().clear();
    Console->ExecuteUIEvent22(&Stack);
    ASSERT_EQ(EventLog().size(), 1u);
    // Event 22 hands the caller's stack on unchanged: the log shows the id, then "stack", then the
    // values 3 and 4.
    EXPECT_EQ(EventLog()[0], "S:OnEvent(22,stack,3,4)");

    // GIsUseXMLUI is a global, so it is saved here and restored at the end for the tests that
    // follow.
    const INT SavedXML = GIsUseXMLUI;
    GIsUseXMLUI = 1;
    EventLog().clear();
    // While the scripts hear it, the fourth cell points at the fourth value as a 32-bit float.
    std::string Fourth;
    // The hook runs while the script handles the event. It reads the stack bound to the XML UI
    // manager and moves the read index to cell 3 to dereference the float pointer. It then
    // restores the read index so the script's own reads are not disturbed.
    GScriptHook = [&](UUIScript*, const std::string& Event) {
        Q5ParamStack* Bound = Console->m_pXMLUIManager->GetParamStack()->GetParamStack();
        if (Event != "OnEvent" || !Bound || Bound->GetKind(3) != PK_Pointer) return;
        const INT ReadIndex = Bound->GetReadIndex();
        Bound->SetReadIndex(3);
        Fourth = std::to_string(*(const FLOAT*)Bound->TopPointer());
        Bound->SetReadIndex(ReadIndex);
    };
    // The script log shows only the first two values, 7 and 8. The double 2.5 reaches the scripts
    // through the pointer cell as the float 2.5f.
    Console->ExecuteUIEvent5(7, 8, 9, 2.5);
    GScriptHook = nullptr;
    ASSERT_EQ(EventLog().size(), 1u);
    EXPECT_EQ(EventLog()[0], "S:OnEvent(5,stack,7,8)");
    EXPECT_EQ(Fourth, std::to_string(2.5f));
    GIsUseXMLUI = 0;
    EventLog().clear();
    // With the XML UI switched off, event 5 reaches no script at all.
    Console->ExecuteUIEvent5(7, 8, 9, 2.5);
    EXPECT_TRUE(EventLog().empty());
    GIsUseXMLUI = SavedXML;
}
