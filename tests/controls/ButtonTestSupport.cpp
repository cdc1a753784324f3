/*
 * Holds the button-test helpers. The owner window records control notifications and button-timer
 * messages in Notes, then passes every message on to the base window. The tab row records each tab
 * callback in Calls. SetUp runs the dispatch fixture's SetUp first, then gives the measuring
 * canvas the UI font, registers the test scripts, empties the event log, reloads the system
 * strings and drops any effect-button action handler. TearDown clears the same state again after
 * the base TearDown, so each test starts from it.
 */
#include "ButtonTestSupport.h"

#include <cstdio>
#include <cstring>

#include "GameData.h"

IMPLEMENT_CLASS_FULL(ZCBTOwnerWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCBTOwnerWnd::InternalConstructor)
IMPLEMENT_CLASS_FULL(ZCBTTabRow, ZCWnd, 0, TEXT("VelpaneTests"), &ZCBTTabRow::InternalConstructor)
IMPLEMENT_CLASS_FULL(ZCBTLogButton, ZCButton, 0, TEXT("VelpaneTests"), &ZCBTLogButton::InternalConstructor)

INT ZCBTOwnerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // Only these two messages are logged, and both still reach the base WindowProc, so logging
    // never changes how they are handled.
    if (Msg == WM_Q5_CONTROLNOTIFY || Msg == WM_Q5_BUTTONTIMER) {
        char Buf[64];
        // The message is printed in hex and both parameters as signed ints, giving strings such as
        // "0x501(7,7)" that the tests compare literally.
        snprintf(Buf, sizeof(Buf), "0x%X(%d,%d)", Msg, (int)(INT)WParam, (int)(INT)LParam);
        Notes.push_back(Buf);
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

void ZCBTTabRow::OnTabClick(INT N, INT Flag) {
    Calls.push_back("click(" + std::to_string(N) + "," + std::to_string(Flag) + ")");
}

void ZCBTTabRow::OnTabRelease(INT N) { Calls.push_back("release(" + std::to_string(N) + ")"); }

void ZCBTTabRow::OnTabMove(INT N, INT DX, INT DY) {
    Calls.push_back("move(" + std::to_string(N) + "," + std::to_string(DX) + "," + std::to_string(DY) + ")");
}

INT ZCBTOwnerWnd::OnResizeWnd(INT Amount) {
    Notes.push_back("resize(" + std::to_string(Amount) + ")");
    // With bResize unset, a grip pull is only logged and reported as handled (1), and the window
    // keeps its size.
    return bResize ? ZCWnd::OnResizeWnd(Amount) : 1;
}

std::string ZCBTOwnerWnd::NotesText() const {
    std::string Out;
    // Joined with single spaces and no leading blank; an empty Notes gives "".
    for (const std::string& N : Notes) Out += (Out.empty() ? "" : " ") + N;
    return Out;
}

void FButtonTest::SetUp() {
    FDispatchTest::SetUp();
    // Text is measured on the console's viewport canvas: it measures with the UI font.
    if (View && View->Canvas) View->Canvas->SetFont(0, UIFont, 0);
    RegisterTestScripts();
    ClearEvents();
    // Cleared before parsing so that strings from an earlier test cannot answer a lookup. The
    // button tests read 140 as "OK" and 141 as "Cancel".
    GQ5GameData.Clear();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n140\tOK\n141\tCancel\n1001\tInventory\n"), TEXT("test"));
    // The handler is global, so a test that installs one would otherwise leak it into the next;
    // TearDown resets it again.
    ZCEffectButton::ActionHandler() = nullptr;
}

void FButtonTest::TearDown() {
    ZCEffectButton::ActionHandler() = nullptr;
    FDispatchTest::TearDown();
    GQ5GameData.Clear();
    UnregisterTestScripts();
    ClearEvents();
}

ZCBTOwnerWnd* FButtonTest::Owner(DWORD Style, INT X, INT Y, INT W, INT H, const char* Name) {
    ZCBTOwnerWnd* Wnd = NewWnd<ZCBTOwnerWnd>();
    // Each byte is widened to one UTF-16 unit, so only ASCII names come through unchanged.
    Wnd->SetWindowName(FString(std::u16string(Name, Name + strlen(Name))));
    AddTopWindow(Wnd, Style, X, Y, W, H);
    return Wnd;
}

UUIScript* FButtonTest::Script(const std::string& Tag) { return MakeTestScript(TEXT("RecordScript"), Tag); }

void FButtonTest::ResetInput() {
    // Clearing focus, capture, cursor lock and the dragged title bar keeps one case from seeing
    // the input state left by the one before.
    Root()->ClearFocus();
    Root()->ClearCapturedWindow();
    Console->UnlockCursor();
    Console->SetDraggingTitleCtrl(nullptr);
}

std::string FButtonTest::Events() {
    std::string Out;
    for (const std::string& E : EventLog()) Out += (Out.empty() ? "" : " ") + E;
    return Out;
}
