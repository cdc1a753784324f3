// What the button, title-bar and icon tests share: an owner window that logs the control
// notifications it gets (and may carry a recording script), and a fixture with the root
// window manager, a console window (timers, mouse position, cursor lock, dragged title bar)
// and mouse helpers that go through the root's dispatch.
#pragma once

#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "TestDispatchSupport.h"
#include "ZButton.h"

// Logs "0x501(id,value)" and "0x502(id,value)" for the notifications it receives, and
// "resize(n)" for grip pulls (without resizing itself unless bResize is set).
class ZCBTOwnerWnd : public ZCWnd {
    DECLARE_CLASS(ZCBTOwnerWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCBTOwnerWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    UUIScript* GetUIScript() override { return Script; }
    INT OnResizeWnd(INT Amount) override;

    UUIScript* Script = nullptr;  // not owned
    UBOOL bResize = 0;
    std::vector<std::string> Notes;
    std::string NotesText() const;
};

// A button that logs its drags (releases that are no click).
class ZCBTLogButton : public ZCButton {
    DECLARE_CLASS(ZCBTLogButton, ZCButton, 0, VelpaneTests)
public:
    ZCBTLogButton() = default;
    ZCBTLogButton(const TCHAR* Normal, const TCHAR* Pushed, INT Style) : ZCButton(Normal, Pushed, Style) {}
    INT OnDragButton(INT X, INT Y) override {
        Drags.push_back({X, Y});
        return 1;
    }
    std::vector<std::pair<INT, INT>> Drags;
};

// A tab row for the tab button: logs what the tab tells it.
class ZCBTTabRow : public ZCWnd, public ZCTabButtonOwner {
    DECLARE_CLASS(ZCBTTabRow, ZCWnd, 0, VelpaneTests)
public:
    ZCBTTabRow() = default;
    void OnTabClick(INT N, INT Flag) override;
    void OnTabRelease(INT N) override;
    void OnTabMove(INT N, INT DX, INT DY) override;
    std::vector<std::string> Calls;
};

class FButtonTest : public FDispatchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A top-level owner at a screen rectangle.
    ZCBTOwnerWnd* Owner(DWORD Style, INT X, INT Y, INT W, INT H, const char* Name = "Owner");
    // Registers a control under Parent at a rectangle relative to it (shown).
    template <class T> T* Add(ZCWnd* Parent, T* Ctrl, INT ID, INT X, INT Y, INT W, INT H) {
        Ctrl->SetControlID(ID);
        AddChildWindow(Parent, Ctrl, ZWS_SHOW, X, Y, W, H);
        return Ctrl;
    }
    // A recording script (events go to EventLog() as "Tag:Event(args)").
    UUIScript* Script(const std::string& Tag);

    // Mouse through the root dispatch; the viewport's mouse position follows.
    INT Down(INT X, INT Y) { SetMouse(X, Y); return Click(WM_LBUTTONDOWN, X, Y, MK_LBUTTON); }
    INT Up(INT X, INT Y) { SetMouse(X, Y); return Click(WM_LBUTTONUP, X, Y, 0); }
    INT Move(INT X, INT Y, UBOOL bHeld) { SetMouse(X, Y); return Click(WM_MOUSEMOVE, X, Y, bHeld ? MK_LBUTTON : 0); }
    // One console frame of Seconds (drag correction and timers).
    void Frame(FLOAT Seconds) { Console->Tick(Seconds); }
    // Back to no focus, no capture, no drag.
    void ResetInput();

    static std::string Events();  // EventLog() joined by spaces
    static void ClearEvents() { EventLog().clear(); }
};
