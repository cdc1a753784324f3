/*
 * Defines the owner window that logs control notifications, and the edit-box fixture built on the
 * dispatch fixture. SetUp registers a recording script and shows an owner at the top level.
 * MakeBox adds a focused child box. Play turns a typing script into key and character messages
 * through Send. TakeLog drains the shared event log.
 */
#include "EditBoxTestSupport.h"

#include "Imm32.h"
#include "VirtualKeys.h"
#include "WinMessages.h"

IMPLEMENT_CLASS_FULL(ZCEditOwnerWnd, ZCHNTestWnd, 0, TEXT("VelpaneTests"), &ZCEditOwnerWnd::InternalConstructor)

INT ZCEditOwnerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The notification is logged and then still passed to the base window procedure.
    if (Msg == WM_Q5_CONTROLNOTIFY)
        EventLog().push_back("P:notify(" + std::to_string((INT)WParam) + "," + std::to_string((INT)LParam) + ")");
    return ZCHNTestWnd::WindowProc(Msg, WParam, LParam);
}

void FEditBoxTest::SetUp() {
    FDispatchTest::SetUp();
    PlatformResetIMM();
    // Text is measured on the console's canvas (the engine viewport's): it gets the UI font.
    if (View && View->Canvas) View->Canvas->SetFont(0, UIFont, 0);
    RegisterTestScripts();
    EventLog().clear();
    Script = MakeTestScript(TEXT("RecordScript"), "S");
    ASSERT_NE(Script, nullptr);
    Owner = NewWnd<ZCEditOwnerWnd>();
    Owner->Tag = "P";
    Owner->Script = Script;
    Owner->SetWindowName(TEXT("Owner"));
    AddTopWindow(Owner, ZWS_SHOW, 100, 100, 300, 60);
}

void FEditBoxTest::TearDown() {
    FDispatchTest::TearDown();
    UnregisterTestScripts();
    EventLog().clear();
}

ZCEditBoxProbe* FEditBoxTest::MakeBox(INT EditType, INT Limit, INT ChatMark, INT Width) {
    ZCEditBoxProbe* Box = NewWnd<ZCEditBoxProbe>(EditType, nullptr, 1, 0, 0, ChatMark);
    Box->SetWindowName(TEXT("Edit"));
    Box->SetControlID(7);
    AddChildWindow(Owner, Box, ZWS_SHOW, 10, 10, Width, 17);
    Box->SetLimitedCharNum(Limit);
    Box->SetFocus();
    // Cleared so that events from creating and focusing the box never reach the first TakeLog.
    EventLog().clear();
    return Box;
}

void FEditBoxTest::Play(const std::u16string& Keys) {
    for (char16_t C : Keys) {
        if (C == EditKeys::SHIFT) {
            Send(WM_KEYDOWN, VK_SHIFT, 0);
        } else if (C == EditKeys::UNSHIFT) {
            Send(WM_KEYUP, VK_SHIFT, 0);
        } else if (C >= 0xE000 && C < 0xE100) {
            Send(WM_KEYDOWN, C - 0xE000, 0);
            Send(WM_KEYUP, C - 0xE000, 0);
        } else {
            // Every other character, control characters included, goes to the box as WM_CHAR.
            Send(WM_CHAR, C, 0);
        }
    }
}

std::string FEditBoxTest::TakeLog() {
    std::string Out;
    for (const std::string& E : EventLog()) {
        // The base key handling raises the script's key events; the tests look at the rest.
        if (E.rfind("S:OnKeyDown", 0) == 0 || E.rfind("S:OnKeyUp", 0) == 0) continue;
        if (!Out.empty()) Out += ' ';
        Out += E;
    }
    EventLog().clear();
    return Out;
}
