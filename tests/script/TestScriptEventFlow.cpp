// What one frame window's script hears, end to end: a frame window "FlowWnd" with the
// script Interface.FlowWnd, holding a button with a disable time and an item grid, driven
// by the XML load, the frame tick, the UI state and the mouse through the root dispatch.
#include <algorithm>
#include <string>

#include "TestConsoleSupport.h"
#include "TestDispatchSupport.h"
#include "UnScript.h"
#include "ZButton.h"
#include "ZFrameWnd.h"
#include "ZItemWnd.h"

namespace {

using FlowLog = std::vector<std::string>;

// Interface.FlowWnd extends UIScript and logs every event as "<Event>(<args>)".
void ScriptFlowRecord(UObject* Self, FFrame& Stack, void* Result) {
    (void)Self, (void)Result;
    EventLog().push_back(ToUtf8(Stack.Node->GetName()) + "(" + FormatScriptArgs(Stack) + ")");
}

void ScriptFlowLoadInterface(UPackage* Package) {
    DeclareUIScriptEvents(UUIScript::StaticClass());
    UClass* C = new UClass(TEXT("FlowWnd"), Package->GetName(), UUIScript::StaticClass(), sizeof(UUIScript), nullptr);
    for (INT i = 0; i < UI_EVENT_COUNT; i++) {
        UFunction* Base = UUIScript::StaticClass()->FindOwnFunction(FName(GetUIEventName(i), FNAME_Intrinsic));
        if (Base) DeclareScriptFunction(C, GetUIEventName(i), FUNC_Event, Base->Params, &ScriptFlowRecord);
    }
}

class FScriptFlowTest : public FDispatchTest {
protected:
    enum { FrameX = 20, FrameY = 20, GridX = 10, GridY = 60, Pitch = 36 };

    void SetUp() override {
        RegisterScriptPackage(TEXT("Interface"), &ScriptFlowLoadInterface);
        FDispatchTest::SetUp();
        GLanguageType = 1;
        GameLayer();
        Wnd = NewWnd<ZCFrameWnd>(FString(), FString(TEXT("FlowWnd")));
        Wnd->SetWindowName(TEXT("FlowWnd"));
        Wnd->SetXMLWnd(1);
        ASSERT_NE(AddTopWindow(Wnd, ZWS_SHOW, FrameX, FrameY, 400, 300), nullptr);
        ASSERT_NE(Wnd->GetOwnScript(), nullptr);

        Btn = NewWnd<ZCButton>(TEXT("Q5UI_VD3.Button.btn1_normal"), TEXT("Q5UI_VD3.Button.btn1_normalon"), 0);
        Btn->SetWindowName(TEXT("SendBtn"));
        ASSERT_NE(AddChildWindow(Wnd, Btn, ZWS_SHOW, 10, 10, 76, 23), nullptr);
        Btn->SetDisableTimer(300);

        Grid = NewWnd<ZCItemWnd>(5, 2, 30, 32, 32, 4, 4);
        Grid->SetWindowName(TEXT("Bag"));
        ASSERT_NE(AddChildWindow(Wnd, Grid, ZWS_SHOW, GridX, GridY, 5 * Pitch + 16, 2 * Pitch), nullptr);
        for (const TCHAR* Name : {TEXT("Brass Sword"), TEXT("Oak Staff"), TEXT("Red Potion")}) {
            FItemInfo Item;
            Item.Name = Name;
            Grid->AddItem(Item);
        }
        EventLog().clear();
    }
    void TearDown() override {
        FDispatchTest::TearDown();
        UnregisterScriptPackage(TEXT("Interface"));
        UObject::CollectGarbage();
    }
    FlowLog Take() {
        FlowLog Out;
        Out.swap(EventLog());
        return Out;
    }
    void Tick(FLOAT Seconds) {
        Console->Tick(Seconds);
        Wnd->WindowProc(WM_Q5_TICK, 0, 0);
    }
    void Press(INT X, INT Y) {
        SetMouse(X, Y);
        Click(WM_LBUTTONDOWN, X, Y, MK_LBUTTON);
        Click(WM_LBUTTONUP, X, Y, 0);
    }
    static INT SlotX(INT Column) { return FrameX + GridX + 1 + Column * Pitch + 16; }
    static INT SlotY(INT Row) { return FrameY + GridY + 1 + Row * Pitch + 16; }

    ZCFrameWnd* Wnd = nullptr;
    ZCButton* Btn = nullptr;
    ZCItemWnd* Grid = nullptr;
};

}  // namespace

TEST_F(FScriptFlowTest, LoadShowStateTickButtonTimerAndItemClicksReachTheScriptInOrder) {
    // Before its load the script hears nothing, not even ticks.
    Tick(0.05f);
    Wnd->HideWindow();
    Wnd->ShowWindow();
    EXPECT_EQ(Take(), FlowLog{});

    // The load: OnLoad, then OnShow because the window is shown.
    Wnd->WindowProc(WM_Q5_XMLLOAD, 0, 0);
    EXPECT_EQ(Take(), (FlowLog{"OnLoad()", "OnShow()"}));

    // Outside the current UI state no tick reaches the script; inside it every frame does.
    Console->SetUIState(TEXT("OtherState"));
    Take();
    Tick(0.05f);
    EXPECT_EQ(Take(), FlowLog{});
    Console->RegisterUIState(Wnd, TEXT("FlowState"));
    Console->SetUIState(TEXT("FlowState"));
    // Entering hides the XML window for its script to show; OnEnterState carries the name of
    // the state being left, as the state manager gives it while the new state's windows show.
    EXPECT_EQ(Take(), (FlowLog{"OnHide()", "OnEnterState(OTHERSTATE)"}));
    Tick(0.05f);
    EXPECT_EQ(Take(), (FlowLog{"OnTick()"}));
    // The script shows its window (OnShow once).
    Wnd->ShowWindow();
    Wnd->ShowWindow();
    EXPECT_EQ(Take(), (FlowLog{"OnShow()"}));

    // The button with a disable time: the click, then the timer armed (0); when the time
    // has run out, the timer ended (1).
    Press(FrameX + 20, FrameY + 20);
    FlowLog Events = Take();
    ASSERT_GE(Events.size(), 2u) << ::testing::PrintToString(Events);
    EXPECT_EQ(Events[Events.size() - 2], "OnClickButton(SendBtn)");
    EXPECT_EQ(Events.back(), "OnButtonTimer(0)");
    Tick(0.2f);
    Take();
    Tick(0.15f);
    Events = Take();
    EXPECT_NE(std::find(Events.begin(), Events.end(), "OnButtonTimer(1)"), Events.end())
        << ::testing::PrintToString(Events);

    // The item grid names itself by its window name; a plain click on an item is a click,
    // a release beside the last item is only a button-up.
    Press(SlotX(1), SlotY(0));
    EXPECT_EQ(Take(), (FlowLog{"OnLButtonDown(83,97)", "OnLButtonUp(83,97)", "OnClickItem(Bag,1)"}));
    Press(SlotX(4), SlotY(1));
    EXPECT_EQ(Take(), (FlowLog{"OnLButtonDown(191,133)", "OnLButtonUp(191,133)"}));
}
