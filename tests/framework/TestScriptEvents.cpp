// The script events: class registration, the name globals, and what each raising operation
// hands to the script function.
#include <functional>
#include <string>

#include "TestConsoleSupport.h"
#include "UnParamStackObject.h"

namespace {

using Log = std::vector<std::string>;

// Every test starts with an empty event log, no script hook and the test scripts registered. A
// hook set by one test, like the throwing one below, is cleared again at teardown so it cannot
// reach the next test. Garbage is collected after the test scripts are unregistered and before the
// base fixture tears down.
class FScriptEventsTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        EventLog().clear();
        GScriptHook = nullptr;
        RegisterTestScripts();
    }
    void TearDown() override {
        GScriptHook = nullptr;
        UnregisterTestScripts();
        UObject::CollectGarbage();
        FVelpaneTest::TearDown();
    }
};

}  // namespace

// This is a plain test without the fixture: it checks class names, superclasses, class flags and
// the package name straight from the static classes.
TEST(ScriptEventClasses, AreRegisteredUnderTheirEngineParents) {
    EXPECT_TEXT_EQ(UUIScript::StaticClass()->GetName(), TEXT("UIScript"));
    EXPECT_EQ(UUIScript::StaticClass()->GetSuperClass(), UUIEventManager::StaticClass());
    EXPECT_EQ(UUIScript::StaticClass()->ClassFlags, 0x400000u);
    EXPECT_TEXT_EQ(UUIEventManager::StaticClass()->GetName(), TEXT("UIEventManager"));
    EXPECT_EQ(UUIEventManager::StaticClass()->GetSuperClass(), UInteractions::StaticClass());
    EXPECT_EQ(UUIEventManager::StaticClass()->ClassFlags, 0x400000u);
    EXPECT_TRUE(UUIScript::StaticClass()->PackageName == TEXT("Velpane"));
}

// Initialize must run before the name globals and GetUIEventName give these values.
TEST_F(FScriptEventsTest, InitializeFillsTheNameGlobalsInTableOrder) {
    UUIScript* S = MakeTestScript(TEXT("QuietScript"), "Q");
    ASSERT_NE(S, nullptr);
    S->Initialize();
    EXPECT_TEXT_EQ(GetUIEventName(0), TEXT("OnLoad"));
    EXPECT_TEXT_EQ(GetUIEventName(11), TEXT("OnFrameExpandClick"));
    EXPECT_TEXT_EQ(GetUIEventName(34), TEXT("OnComboBoxItemSelected"));
    // Index 35 comes after the last name the test checks (index 34), and it yields null instead of
    // a name.
    EXPECT_TRUE(GetUIEventName(35) == nullptr);
    EXPECT_TRUE(VELPANE_OnLoad == FName(TEXT("OnLoad")));
    EXPECT_TRUE(VELPANE_OnDropItem == FName(TEXT("OnDropItem")));
    EXPECT_TRUE(VELPANE_OnComboBoxItemSelected == FName(TEXT("OnComboBoxItemSelected")));
    // Every event is declared on UIScript, so every script class finds it.
    for (INT i = 0; i < UI_EVENT_COUNT; i++)
        EXPECT_NE(UUIScript::StaticClass()->FindOwnFunction(FName(GetUIEventName(i))), nullptr) << i;
}

// Loading the package must succeed, report the package as loaded, and leave OnClickButton findable
// as a function declared on UIScript itself.
TEST_F(FScriptEventsTest, LoadingThePackageVelpaneDeclaresTheEvents) {
    EXPECT_NE(UObject::LoadPackage(nullptr, TEXT("Velpane")), nullptr);
    EXPECT_TRUE(IsScriptPackageLoaded(TEXT("Velpane")));
    EXPECT_NE(UUIScript::StaticClass()->FindOwnFunction(FName(TEXT("OnClickButton"))), nullptr);
}

// Raise is a std::function and not a function pointer because the OnDropItem case captures the
// local Item.
struct FRaiseCase {
    const char* Expected;
    std::function<void(UUIScript*)> Raise;
};

// Every expected line has the form tag:Event(arguments), where the tag is the one passed to
// MakeTestScript. The text must match exactly.
TEST_F(FScriptEventsTest, EachRaiserHandsItsArgumentsToTheScript) {
    UUIScript* S = MakeTestScript(TEXT("RecordScript"), "S");
    ASSERT_NE(S, nullptr);
    S->Initialize();
    UParamStack* Stack = ConstructObject<UParamStack>();
    FItemInfo Item;
    Item.Name = TEXT("Long Sword");
    Item.ClassID = 7;
    // Worked numbers: the id 300 reaches the script as 44 (300 - 256), and the key codes 0x41 and
    // 0x10 are logged in decimal as 65 and 16. The dropped item is logged as its Name and ClassID
    // joined by "/".
    const FRaiseCase Cases[] = {
        {"S:OnLoad()", [](UUIScript* X) { X->eventOnLoad(); }},
        {"S:OnTick()", [](UUIScript* X) { X->eventOnTick(); }},
        {"S:OnShow()", [](UUIScript* X) { X->eventOnShow(); }},
        {"S:OnHide()", [](UUIScript* X) { X->eventOnHide(); }},
        {"S:OnEventWithStr(44,a=1)", [](UUIScript* X) { X->eventOnEventWithStr(300, TEXT("a=1")); }},
        {"S:OnTimer(-5)", [](UUIScript* X) { X->eventOnTimer(-5); }},
        {"S:OnMinimize()", [](UUIScript* X) { X->eventOnMinimize(); }},
        {"S:OnEnterState(GamingState)", [](UUIScript* X) { X->eventOnEnterState(TEXT("GamingState")); }},
        {"S:OnExitState(LoginState)", [](UUIScript* X) { X->eventOnExitState(TEXT("LoginState")); }},
        {"S:OnHideWindowWithPacket()", [](UUIScript* X) { X->eventOnHideWindowWithPacket(); }},
        {"S:OnFrameExpandClick(3)", [](UUIScript* X) { X->eventOnFrameExpandClick(3); }},
        {"S:OnDefaultPosition()", [](UUIScript* X) { X->eventOnDefaultPosition(); }},
        {"S:OnKeyDown(65)", [](UUIScript* X) { X->eventOnKeyDown(0x41); }},
        {"S:OnKeyUp(16)", [](UUIScript* X) { X->eventOnKeyUp(0x10); }},
        {"S:OnLButtonDown(-3,700)", [](UUIScript* X) { X->eventOnLButtonDown(-3, 700); }},
        {"S:OnLButtonUp(1,2)", [](UUIScript* X) { X->eventOnLButtonUp(1, 2); }},
        {"S:OnLButtonDblClick(3,4)", [](UUIScript* X) { X->eventOnLButtonDblClick(3, 4); }},
        {"S:OnRButtonDown(5,6)", [](UUIScript* X) { X->eventOnRButtonDown(5, 6); }},
        {"S:OnRButtonUp(7,8)", [](UUIScript* X) { X->eventOnRButtonUp(7, 8); }},
        {"S:OnRButtonDblClick(9,10)", [](UUIScript* X) { X->eventOnRButtonDblClick(9, 10); }},
        {"S:OnDropItem(InventoryWnd,Long Sword/7,10,20)",
         [&Item](UUIScript* X) { X->eventOnDropItem(TEXT("InventoryWnd"), Item, 10, 20); }},
        {"S:OnClickButton(OKButton)", [](UUIScript* X) { X->eventOnClickButton(TEXT("OKButton")); }},
        {"S:OnButtonTimer(1)", [](UUIScript* X) { X->eventOnButtonTimer(1); }},
        {"S:OnCompleteEditBox(ChatEdit)", [](UUIScript* X) { X->eventOnCompleteEditBox(TEXT("ChatEdit")); }},
        {"S:OnChangeEditBox(ChatEdit)", [](UUIScript* X) { X->eventOnChangeEditBox(TEXT("ChatEdit")); }},
        {"S:OnChatMarkedEditBox(ChatEdit)", [](UUIScript* X) { X->eventOnChatMarkedEditBox(TEXT("ChatEdit")); }},
        {"S:OnClickListCtrlRecord(List)", [](UUIScript* X) { X->eventOnClickListCtrlRecord(TEXT("List")); }},
        {"S:OnDBClickListCtrlRecord(List)", [](UUIScript* X) { X->eventOnDBClickListCtrlRecord(TEXT("List")); }},
        {"S:OnClickCheckBox(Check)", [](UUIScript* X) { X->eventOnClickCheckBox(TEXT("Check")); }},
        {"S:OnClickItem(Grid,2)", [](UUIScript* X) { X->eventOnClickItem(TEXT("Grid"), 2); }},
        {"S:OnDBClickItem(Grid,3)", [](UUIScript* X) { X->eventOnDBClickItem(TEXT("Grid"), 3); }},
        {"S:OnRClickItem(Grid,4)", [](UUIScript* X) { X->eventOnRClickItem(TEXT("Grid"), 4); }},
        {"S:OnRDBClickItem(Grid,5)", [](UUIScript* X) { X->eventOnRDBClickItem(TEXT("Grid"), 5); }},
        {"S:OnComboBoxItemSelected(Combo,12)", [](UUIScript* X) { X->eventOnComboBoxItemSelected(TEXT("Combo"), 12); }},
    };
    // The log is cleared before each raise, so each case must produce exactly one entry, and no
    // extra one.
    for (const FRaiseCase& C : Cases) {
        EventLog().clear();
        C.Raise(S);
        EXPECT_EQ(EventLog(), (Log{C.Expected}));
    }
    EventLog().clear();
    S->eventOnEvent(13, Stack);  // no stack bound: the script reads zeros
    EXPECT_EQ(EventLog(), (Log{"S:OnEvent(13,stack,0,0)"}));
    // The stack was built by this test, so the test destroys it itself.
    Stack->ConditionalDestroy();
}

// QuietScript defines no handlers. Raising events on it must log nothing and leave no call-stack
// text behind.
TEST_F(FScriptEventsTest, AScriptWithoutHandlersRunsTheEmptyDeclarations) {
    UUIScript* Q = MakeTestScript(TEXT("QuietScript"), "Q");
    ASSERT_NE(Q, nullptr);
    Q->Initialize();
    Q->eventOnClickButton(TEXT("OK"));
    Q->eventOnDropItem(TEXT("W"), FItemInfo(), 1, 2);
    Q->eventOnLoad();
    EXPECT_TRUE(EventLog().empty());
    EXPECT_TRUE(appGetCallStackText().IsEmpty());
}

TEST_F(FScriptEventsTest, ScriptErrorsPassThroughTheRaiserUnchanged) {
    UUIScript* S = MakeTestScript(TEXT("RecordScript"), "S");
    S->Initialize();
    // The hook runs while the event is being raised and throws an engine error from inside that
    // call.
    GScriptHook = [](UUIScript*, const std::string&) { appThrowf(TEXT("script failure")); };
    // FAIL is reached only if the raise returns normally. The catch checks that the message
    // reaches the caller exactly as it was thrown.
    try {
        S->eventOnClickButton(TEXT("OK"));
        FAIL() << "the error was swallowed";
    } catch (const FEngineError& E) {
        EXPECT_TRUE(E.Message == TEXT("script failure"));
    }
}
