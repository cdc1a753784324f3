// The console window's message entry and keyboard handler: which keys reach the windows,
// which run a key binding (state binding before the binding of every state), the focus and
// modifier rules, the wheel steps from the engine's input events, the cursor position they
// carry, the input-method messages and the lobby's character pick.
#include <algorithm>

#include "EngineGlobals.h"
#include "Imm32.h"
#include "KeyState.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "WinUser.h"
#include "ZShortcutManager.h"

// A window that counts what it receives, answers the wheel as told and may claim to take
// typed text.
class ZCInputTestWnd : public ZCWnd {
    // Registers the class in the VelpaneTests package; IMPLEMENT_CLASS_FULL below is its required
    // pair.
    DECLARE_CLASS(ZCInputTestWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCInputTestWnd() = default;
    // Wheel messages are answered with TakesWheel without going to the base class, and are
    // counted. A button-down records its packed point and a key-down records its key; both then go
    // on to ZCWnd like every other message.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == WM_MOUSEWHEEL) {
            Wheels++;
            return TakesWheel;
        }
        if (Msg == WM_LBUTTONDOWN) LastPoint = LParam;
        if (Msg == WM_KEYDOWN) KeysDown.push_back((INT)WParam);
        return ZCWnd::WindowProc(Msg, WParam, LParam);
    }
    // bEdit is what makes this window count as a text field in the console's focus rules.
    INT IsEditWindow() override { return bEdit; }

    INT bEdit = 0;
    INT TakesWheel = 0;
    INT Wheels = 0;
    // -1 marks that no button-down has arrived yet.
    LPARAM LastPoint = -1;
    std::vector<INT> KeysDown;
};
IMPLEMENT_CLASS_FULL(ZCInputTestWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCInputTestWnd::InternalConstructor)

namespace {

// None creates no window. Edit is a shown edit window. HiddenEdit is an edit window created
// without ZWS_SHOW. Plain is a shown window that is not an edit.
enum EInputTestFocus { FOCUS_None, FOCUS_Edit, FOCUS_HiddenEdit, FOCUS_Plain };

// The bindings every row sees. Each command word is outside the native vocabulary, so a run
// reaches the scripts as UI event 7 with its text.
struct FInputTestBinding {
    // An empty State makes a general binding for every state. Sub1 and Sub2 are the modifier keys,
    // with 0 for none.
    const TCHAR* Command;
    INT Key, Sub1, Sub2;
    const TCHAR* State;
};
// 'Q' and F1 are each bound twice, once generally and once for GamingState, so the rows can tell
// which binding wins. 'E' is bound under two modifier orders, so the rows can check how held
// modifiers are matched.
const FInputTestBinding InputTestBindings[] = {
    {TEXT("AnyStateQ"), 'Q', 0, 0, TEXT("")},
    {TEXT("GamingQ"), 'Q', 0, 0, TEXT("GamingState")},
    {TEXT("GamingF1"), VK_F1, 0, 0, TEXT("GamingState")},
    {TEXT("AnyStateF1"), VK_F1, 0, 0, TEXT("")},
    {TEXT("AltShiftE"), 'E', VK_MENU, VK_SHIFT, TEXT("")},
    {TEXT("ShiftCtrlE"), 'E', VK_SHIFT, VK_CONTROL, TEXT("")},
    {TEXT("PageUp"), VK_PRIOR, 0, 0, TEXT("")},
    {TEXT("Backquote"), VK_OEM_3, 0, 0, TEXT("")},
    {TEXT("F10Key"), VK_F10, 0, 0, TEXT("")},
    {TEXT("Arrow"), VK_LEFT, 0, 0, TEXT("")},
};

// One row per message: the states and globals set before it, then what DispatchWndMsg must answer,
// which command must run and whether the focused window saw the key.
struct FInputCase {
    const char* Why;
    const TCHAR* UIState;
    // Set with SetState next to the UI state. The rows pair LoginState with 2 and GamingState with
    // 5, and CharacterSelectState with 4 or 5.
    INT ConsoleState;
    EInputTestFocus Focus;
    UBOOL bModal;
    UINT Msg;
    INT Key;
    LPARAM LParam;
    std::vector<INT> Held;   // keys held while the message comes
    UBOOL bChatting;         // GIsEnterChatting
    UBOOL bReplay;           // GQ5ReplayMode
    UBOOL bOnlyConsole;      // GIsOnlyQ5Console
    LRESULT Result;          // a key the windows take still answers 0 (the test window's answer)
    const char* Binding;     // the command that ran, "" none
    INT FocusedGotKey;       // the focused test window received the key-down
};

// The two values differ only in the top two bits of a Windows key message's lParam, the
// previous-state and transition flags, so the pair is a press and its release of the same key.
constexpr LPARAM InputF10Down = (LPARAM)0x00440001;
constexpr LPARAM InputF10Up = (LPARAM)0xC0440001;

// The columns follow FInputCase in order: Why, UIState, ConsoleState, Focus, bModal, Msg, Key,
// LParam, Held, bChatting, bReplay, bOnlyConsole, Result, Binding and FocusedGotKey.
const FInputCase InputCases[] = {
    {"page keys never reach the windows", TEXT("GamingState"), 5, FOCUS_Edit, 0, WM_KEYDOWN, VK_PRIOR, 0, {}, 0, 0, 0, 0, "", 0},
    {"with a modal window page keys reach the windows (the modal one takes them) and no binding is looked up",
     TEXT("GamingState"), 5, FOCUS_Edit, 1, WM_KEYDOWN, VK_PRIOR, 0, {}, 0, 0, 0, 1, "", 0},
    {"shift alone reaches a focused edit box", TEXT("GamingState"), 5, FOCUS_Edit, 0, WM_KEYDOWN, VK_SHIFT, 0, {VK_SHIFT},
     0, 0, 0, 0, "", 1},
    {"shift alone never reaches other windows", TEXT("GamingState"), 5, FOCUS_Plain, 0, WM_KEYDOWN, VK_SHIFT, 0, {VK_SHIFT},
     0, 0, 0, 0, "", 0},
    {"arrows only reach a shown edit box", TEXT("GamingState"), 5, FOCUS_HiddenEdit, 0, WM_KEYDOWN, VK_LEFT, 0, {}, 0, 0, 0,
     0, "", 0},
    {"a typed letter in the game is the chat's, not a binding", TEXT("GamingState"), 5, FOCUS_None, 0, WM_KEYDOWN, 'Q', 0,
     {}, 0, 0, 0, 0, "", 0},
    {"a typed letter reaches the focused edit box", TEXT("GamingState"), 5, FOCUS_Edit, 0, WM_KEYDOWN, 'Q', 0, {}, 1, 0, 0,
     0, "", 1},
    {"in chat entry the state binding wins over the general one", TEXT("GamingState"), 5, FOCUS_None, 0, WM_KEYDOWN, 'Q', 0,
     {}, 1, 0, 0, 1, "GamingQ", 0},
    {"a function key is no typing: the state binding runs", TEXT("GamingState"), 5, FOCUS_Plain, 0, WM_KEYDOWN, VK_F1, 0, {},
     0, 0, 0, 1, "GamingF1", 0},
    {"another state uses the general binding", TEXT("CharacterSelectState"), 4, FOCUS_None, 0, WM_KEYDOWN, VK_F1, 0, {}, 0,
     0, 0, 1, "AnyStateF1", 0},
    {"log-on: a letter without a text field runs the general binding", TEXT("LoginState"), 2, FOCUS_None, 0, WM_KEYDOWN,
     'Q', 0, {}, 0, 0, 0, 1, "AnyStateQ", 0},
    {"log-on: a letter with a text field is the field's", TEXT("LoginState"), 2, FOCUS_Edit, 0, WM_KEYDOWN, 'Q', 0, {}, 0,
     0, 0, 0, "", 1},
    {"alt skips the focus rules and alt+shift+ctrl drops ctrl", TEXT("GamingState"), 5, FOCUS_None, 0, WM_SYSKEYDOWN, 'E',
     0, {VK_MENU, VK_SHIFT, VK_CONTROL}, 0, 0, 0, 1, "AltShiftE", 0},
    {"shift+ctrl keep their order", TEXT("CharacterSelectState"), 4, FOCUS_None, 0, WM_KEYDOWN, 'E', 0,
     {VK_SHIFT, VK_CONTROL}, 0, 0, 0, 1, "ShiftCtrlE", 0},
    {"a replay runs no bindings", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_KEYDOWN, VK_F1, 0, {}, 0, 1, 0, 0, "",
     0},
    {"console-only runs bindings even in a replay", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_KEYDOWN, VK_F1, 0,
     {}, 0, 1, 1, 1, "AnyStateF1", 0},
    {"console-only runs bindings under a modal window", TEXT("CharacterSelectState"), 5, FOCUS_None, 1, WM_KEYDOWN, VK_F1,
     0, {}, 0, 0, 1, 1, "AnyStateF1", 0},
    {"pressing the key left of 1 runs its binding", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_KEYDOWN, VK_OEM_3,
     0, {}, 0, 0, 0, 1, "Backquote", 0},
    {"releasing the key left of 1 is always taken", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_KEYUP, VK_OEM_3, 0,
     {}, 0, 0, 0, 1, "", 0},
    {"F10 as a system key press is an ordinary key", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_SYSKEYDOWN, VK_F10,
     InputF10Down, {}, 0, 0, 0, 1, "F10Key", 0},
    {"F10 as a system key release runs nothing", TEXT("CharacterSelectState"), 5, FOCUS_None, 0, WM_SYSKEYUP, VK_F10,
     InputF10Up, {}, 0, 0, 0, 0, "", 0},
    {"log-on takes the right button", TEXT("LoginState"), 2, FOCUS_None, 0, WM_RBUTTONDOWN, 0, 0, {}, 0, 0, 0, 1, "", 0},
    {"the lobby takes Enter", TEXT("CharacterSelectState"), 4, FOCUS_None, 0, WM_KEYDOWN, VK_RETURN, 0, {}, 0, 0, 0, 1, "",
     0},
    {"the game leaves an unbound key to the engine", TEXT("GamingState"), 5, FOCUS_None, 0, WM_KEYDOWN, VK_F5, 0, {}, 0, 0,
     0, 0, "", 0},
};

}  // namespace

class FConsoleInputTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        // Keys held in an earlier test would otherwise change which modifier bindings match.
        PlatformResetKeyState();
        // The recording script handles the shortcut-command UI event, so each run of a binding
        // reaches the hook below. Every binding must be accepted, or the table rows would prove
        // nothing.
        Script = MakeTestScript(TEXT("RecordScript"), "S");
        Console->RegisterUIEvent(ZConsoleWnd::UIEVENT_ShortcutCommand, Script);
        ZCShortcutManager* Keys = Console->GetShortcutManager();
        ASSERT_NE(Keys, nullptr);
        for (const FInputTestBinding& B : InputTestBindings)
            ASSERT_EQ(Keys->SetCommand(B.Command, B.Key, B.Sub1, B.Sub2, B.State), 1) << ToUtf8(B.Command);
        // The command event's stack, read while the script handles it: (text, nParam1, nParam2).
        GScriptHook = [this](UUIScript*, const std::string& Event) {
            if (Event != "OnEvent") return;
            Q5ParamStack* Stack = Console->m_pXMLUIManager->GetParamStack()->GetParamStack();
            // Events whose stack does not start with a string are not binding commands and are
            // skipped.
            if (!Stack || Stack->GetKind(0) != PK_String) return;
            const INT Read = Stack->GetReadIndex();
            Stack->SetReadIndex(0);
            const std::string Text = ToUtf8(Stack->TopString());
            Commands.push_back(Text);
            Stack->SetReadIndex(Read);
        };
        // This shown 300 by 300 top window is the parent of every test window that AddWnd makes.
        Holder = NewTopWnd(TEXT("Holder"), 0, 0, 300, 300, ZWS_SHOW);
        ASSERT_NE(Holder, nullptr);
        // Clears the setup's own events, so the first TakeCommands sees only what the test causes.
        EventLog().clear();
    }
    void TearDown() override {
        GScriptHook = nullptr;
        PlatformResetKeyState();
        FConsoleTest::TearDown();
    }
    // With Style 0 the child is made without ZWS_SHOW, which is how the HiddenEdit rows get a
    // window that is not shown.
    ZCInputTestWnd* AddWnd(const TCHAR* Name, INT bEdit, DWORD Style = ZWS_SHOW) {
        ZCInputTestWnd* Wnd = new ZCInputTestWnd();
        Wnd->SetWindowName(Name);
        Wnd->m_Rect = ZCRect(10, 10, 100.f, 20.f);
        Wnd->bEdit = bEdit;
        return Holder->AdoptChild(Wnd, Style);
    }
    // The child is unregistered from the holder before it is deleted, so the holder keeps no
    // handle to a freed window.
    void RemoveWnd(ZCInputTestWnd* Wnd) {
        Holder->UnRegisterChildWindow(Wnd->GetHandle());
        delete Wnd;
    }
    // The command texts that reached the scripts as UI event 7.
    std::vector<std::string> TakeCommands() {
        std::vector<std::string> Out;
        // Swapping leaves Commands empty for the next row.
        Out.swap(Commands);
        EventLog().clear();
        return Out;
    }
    std::vector<std::string> Commands;

    UUIScript* Script = nullptr;
    ZCHNTestWnd* Holder = nullptr;
};

// Each row builds its focus window, modal window, states, held keys and globals, dispatches one
// message, checks the results, and then undoes everything so the next row starts clean.
TEST_F(FConsoleInputTest, EachKeyReachesTheWindowsOrItsBindingAsTheTableSays) {
    for (const FInputCase& C : InputCases) {
        SCOPED_TRACE(C.Why);
        ZCInputTestWnd* Target = nullptr;
        if (C.Focus != FOCUS_None)
            Target = AddWnd(TEXT("Target"), C.Focus == FOCUS_Plain ? 0 : 1, C.Focus == FOCUS_HiddenEdit ? 0u : (DWORD)ZWS_SHOW);
        if (Target) Target->SetFocus();
        ZCHNTestWnd* Modal = nullptr;
        if (C.bModal) {
            Modal = NewTopWnd(TEXT("Modal"), 200, 200, 50, 50, ZWS_SHOW);
            Modal->SetModal(Modal->GetHandle());
            // The target is focused again after the modal window appears, so the focus is still
            // the one the Focus column names.
            if (Target) Target->SetFocus();
        }
        Console->SetUIState(C.UIState);
        Console->SetState(C.ConsoleState);
        for (INT Key : C.Held) PlatformSetKeyState(Key, TRUE);
        GIsEnterChatting = C.bChatting;
        GQ5ReplayMode = C.bReplay;
        GIsOnlyQ5Console = C.bOnlyConsole;
        // Clears everything logged while the row was set up, so only the dispatch's own events are
        // read.
        EventLog().clear();

        const LRESULT Result = Console->DispatchWndMsg(C.Msg, (WPARAM)C.Key, C.LParam);

        EXPECT_EQ(Result, C.Result);
        const std::vector<std::string> Ran = TakeCommands();
        // The recorded text is matched by substring, so it may carry more than the command word.
        if (*C.Binding) {
            ASSERT_EQ(Ran.size(), 1u);
            EXPECT_NE(Ran[0].find(C.Binding), std::string::npos) << Ran[0];
        } else {
            EXPECT_TRUE(Ran.empty()) << Ran[0];
        }
        if (Target) {
            // Checks whether the key arrived as a key-down at any point, not only as the last one.
            const UBOOL bGot = std::find(Target->KeysDown.begin(), Target->KeysDown.end(), C.Key) != Target->KeysDown.end();
            EXPECT_EQ(bGot, C.FocusedGotKey);
        }

        PlatformResetKeyState();
        GIsEnterChatting = GQ5ReplayMode = GIsOnlyQ5Console = 0;
        // The modal state is released before the window is destroyed, so no destroyed window stays
        // modal.
        if (Modal) {
            Modal->ReleaseModal(Modal->GetHandle());
            DestroyTopWnd(Modal);
        }
        if (Target) RemoveWnd(Target);
    }
}

TEST_F(FConsoleInputTest, NothingIsTakenBeforeStartUpOrAfterTearDown) {
    // The tear-down takes the root window manager and its windows with it.
    DestroyTopWnd(Holder);
    Holder = nullptr;
    Console->Finalize();
    // After Finalize every message kind, including WM_DESTROY, answers 0.
    for (UINT Msg : {(UINT)WM_KEYDOWN, (UINT)WM_KEYUP, (UINT)WM_LBUTTONDOWN, (UINT)WM_MOUSEWHEEL, (UINT)WM_DESTROY})
        EXPECT_EQ(Console->DispatchWndMsg(Msg, VK_F1, 0), 0) << Msg;
    EXPECT_EQ(Console->MasterConsoleEventProcess(1, 1, 0.f), 0);
    EXPECT_TRUE(TakeCommands().empty());
}

// A step goes to the windows once; its release answers 1 once when a window took the step.
TEST_F(FConsoleInputTest, AWheelStepIsDispatchedOnceAndItsReleaseReportsItOnce) {
    ZCInputTestWnd* Wnd = AddWnd(TEXT("Scroller"), 0);
    ASSERT_NE(Wnd, nullptr);
    Wnd->SetFocus();
    struct FWheelCase {
        INT Takes;
        INT StepResult;
        INT Releases[2];
    } Cases[] = {{1, 1, {1, 0}}, {0, 0, {0, 0}}};
    for (const FWheelCase& C : Cases) {
        SCOPED_TRACE(C.Takes);
        Wnd->TakesWheel = C.Takes;
        Wnd->Wheels = 0;
        EXPECT_EQ(Console->MasterConsoleEventProcess(231, 0, 120.f), 0);  // the axis sets the delta
        // Event 236 with 1 is the step that reaches the window once; Wheels must be 1 after it.
        EXPECT_EQ(Console->MasterConsoleEventProcess(236, 1, 0.f), C.StepResult);
        EXPECT_EQ(Wnd->Wheels, 1);
        EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), C.Releases[0]);
        EXPECT_EQ(Console->MasterConsoleEventProcess(236, 3, 0.f), C.Releases[1]);
    }
    // An event 237 answers 0 and leaves m_WheelDelta at the 120 set by the axis event.
    EXPECT_EQ(Console->MasterConsoleEventProcess(237, 2, 0.f), 0);
    EXPECT_EQ(Console->m_WheelDelta, 120);
}

// The system cursor is in screen coordinates; the button messages carry the game window's
// client coordinates, wherever the window sits on the screen.
TEST_F(FConsoleInputTest, ButtonEventsCarryTheCursorInClientCoordinates) {
    ZCInputTestWnd* Wnd = AddWnd(TEXT("Clicked"), 0);
    ASSERT_NE(Wnd, nullptr);
    HWND Main = Console->GetMainViewport()->GetWindow();
    ASSERT_NE(Main, nullptr);
    // At (0,0) screen and client coordinates are the same. At (200,150) the cursor sits at
    // (230,170) on screen yet must arrive as (30,20), which proves the window's origin is taken
    // off.
    for (POINT Origin : {POINT{0, 0}, POINT{200, 150}}) {
        PlatformSetWindowOrigin(Main, Origin.x, Origin.y);
        PlatformSetCursorPos(Origin.x + 30, Origin.y + 20);
        Wnd->LastPoint = -1;
        // A pair of event 1 values, 1 and then 0. The button-down it delivers is what sets
        // LastPoint.
        Console->MasterConsoleEventProcess(1, 1, 0.f);
        Console->MasterConsoleEventProcess(1, 0, 0.f);
        EXPECT_EQ(Wnd->LastPoint, PackPoint(30, 20)) << Origin.x;
    }
    // Puts the game window back at the screen origin, so later tests see screen and client
    // coordinates as equal.
    PlatformSetWindowOrigin(Main, 0, 0);
}

// Without a shown text field the input method is set for commands while chatting; a focused
// text field keeps it. Every context is released.
TEST_F(FConsoleInputTest, InputMethodMessagesWithoutATextFieldSetTheChatMode) {
    struct FIMECase {
        const char* Why;
        EInputTestFocus Focus;
        UBOOL bChatting;
        DWORD Conversion;
        DWORD ExpectConversion;
        DWORD Remembered;
    } Cases[] = {
        {"chatting: back to alphanumeric", FOCUS_None, 1, IME_CMODE_NATIVE, IME_CMODE_ALPHANUMERIC, 0},
        // The mode is kept for the chat window's edit box: without a chat window it is not read.
        {"not chatting, no chat window: the mode stays and is not kept", FOCUS_None, 0, IME_CMODE_NATIVE, IME_CMODE_NATIVE,
         0},
        {"a shown text field keeps its mode", FOCUS_Edit, 1, IME_CMODE_NATIVE, IME_CMODE_NATIVE, 0},
    };
    for (const FIMECase& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCInputTestWnd* Target = C.Focus == FOCUS_Edit ? AddWnd(TEXT("Field"), 1) : nullptr;
        if (Target) Target->SetFocus();
        // Clears the remembered mode, so the Remembered column reflects only this row.
        Console->m_ChatIMEConversion = 0;
        GIsEnterChatting = C.bChatting;
        // The conversion mode is set through a context that is released at once. OpenBefore is
        // counted afterwards, so the check below sees only contexts that the console's handling
        // leaves open.
        HIMC Context = ImmGetContext(GGameWindowHandle);
        ASSERT_NE(Context, nullptr);
        ImmSetConversionStatus(Context, C.Conversion, 0);
        ImmReleaseContext(GGameWindowHandle, Context);
        const INT OpenBefore = PlatformGetOpenIMEContexts();
        for (UINT Msg : {(UINT)WM_IME_STARTCOMPOSITION, (UINT)WM_IME_NOTIFY})
            EXPECT_EQ(Console->HookShortCutKey(Msg, 0, 0), 0);
        EXPECT_EQ(PlatformGetOpenIMEContexts(), OpenBefore);
        Context = ImmGetContext(GGameWindowHandle);
        // Conversion starts at a value no row expects, so a status that was never written would
        // fail the check.
        DWORD Conversion = 0xFF, Sentence = 0;
        ImmGetConversionStatus(Context, &Conversion, &Sentence);
        ImmReleaseContext(GGameWindowHandle, Context);
        EXPECT_EQ(Conversion, C.ExpectConversion);
        EXPECT_EQ(Console->m_ChatIMEConversion, C.Remembered);
        GIsEnterChatting = 0;
        if (Target) RemoveWnd(Target);
    }
}

// A left click in the lobby is always the lobby's: on a lobby character it selects that
// character, on the selected one again it replays its animation, elsewhere nothing changes.
TEST_F(FConsoleInputTest, ALobbyClickPicksTheCharacterUnderTheCursor) {
    // State 4 is the lobby in this test. The pawn is marked as lobby character 2, with an
    // animation that a second click on it replays.
    Console->SetState(4);
    APawn* Pawn = Cast<APawn>(UObject::StaticConstructObject(APawn::StaticClass(), UObject::GetTransientPackage()));
    ASSERT_NE(Pawn, nullptr);
    Pawn->bLobbyCharacter = 1;
    Pawn->LobbyCharacterIndex = 2;
    Pawn->AnimSequence = TEXT("Greet");
    Pawn->AnimRate = 1.5f;
    struct FLobbyCase {
        const char* Why;
        APawn* Hit;
        std::vector<std::string> ConsoleCalls;
        std::vector<std::string> AnimCalls;
        // The rows run in order and depend on it: the second row selects character 2, so the third
        // row's click hits the already selected character.
        const char* MessageLine;  // after the click, with "Choose a character" shown before
    } Cases[] = {
        {"empty ground", nullptr, {}, {}, "Choose a character"},
        {"a character", Pawn, {"SelectedCharacterNum(2)"}, {}, ""},
        {"the same character again", Pawn, {}, {"PlayAnim(0,Greet,1.50,0.30,0,1)"}, ""},
    };
    for (const FLobbyCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        // HitActor is what the click lands on: null for empty ground, or the lobby pawn.
        Engine->HitActor = C.Hit;
        Console->Calls.Empty();
        Pawn->AnimCalls.Empty();
        // The message is shown again before each click. Picking a character clears it, and a click
        // on empty ground keeps it.
        Console->ShowLoginMessage(TEXT("Choose a character"));
        // A left click in the lobby answers 1 in every row, whatever it hits.
        EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, PackPoint(500, 500)), 1);
        std::vector<std::string> Calls, Anims;
        for (const FString& S : Console->Calls) Calls.push_back(ToUtf8(S));
        for (const FString& S : Pawn->AnimCalls) Anims.push_back(ToUtf8(S));
        EXPECT_EQ(Calls, C.ConsoleCalls);
        EXPECT_EQ(Anims, C.AnimCalls);
        EXPECT_EQ(ToUtf8(Console->m_LoginMessage), C.MessageLine);
    }
    // HitActor is cleared before the pawn is destroyed, so the engine never points at a destroyed
    // actor.
    Engine->HitActor = nullptr;
    Pawn->ConditionalDestroy();
}
