// What the tests of the simple controls share (check box, combo box, count spin, progress
// bar, text box, texture and name controls): an owner window that writes the control
// notifications it gets into the shared event log (so they interleave with the recording
// script's events), and a fixture with the root window manager, a console window (timers,
// frame time, mouse position) and a panel that holds the controls under test.
#pragma once

#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "TestDispatchSupport.h"
#include "UnCanvas.h"

// Logs "owner:0x501(id,value)" into EventLog() for each control notification.
class ZCSCOwnerWnd : public ZCWnd {
    DECLARE_CLASS(ZCSCOwnerWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCSCOwnerWnd() = default;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    UUIScript* GetUIScript() override { return Script; }
    UUIScript* Script = nullptr;  // not owned
};

class FSimpleControlTest : public FDispatchTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Registers a control under the panel (shown) with a window name and control id, at a
    // rectangle relative to the panel. Null when the registry refuses it (it is deleted then).
    template <class T> T* Add(T* Ctrl, const char* Name, INT ID, INT X, INT Y, INT W, INT H, DWORD Style = ZWS_SHOW) {
        Ctrl->SetWindowName(Wide(Name));
        Ctrl->SetControlID(ID);
        return AddChildWindow(Panel, Ctrl, Style, X, Y, W, H) ? Ctrl : nullptr;
    }

    // Mouse through the root dispatch; the viewport's mouse position follows.
    INT Down(INT X, INT Y) { SetMouse(X, Y); return Click(WM_LBUTTONDOWN, X, Y, MK_LBUTTON); }
    INT Up(INT X, INT Y) { SetMouse(X, Y); return Click(WM_LBUTTONUP, X, Y, 0); }
    INT Move(INT X, INT Y) { SetMouse(X, Y); return Click(WM_MOUSEMOVE, X, Y, 0); }
    void Press(INT X, INT Y) { Down(X, Y); Up(X, Y); }

    // Paints the tree into the pixel viewport and returns the calls it made.
    const TArray<FCanvasCall>& PaintCalls();
    // The recorded calls of one operation ("DrawTexture", "DrawText").
    std::vector<FCanvasCall> CallsNamed(const TCHAR* Name);
    // The DrawText calls as "text@x,y" (absolute canvas pixels).
    std::vector<std::string> TextDraws();
    // The DrawTexture calls of one texture as "x,y,w,h".
    std::vector<std::string> TextureDraws(UObject* Texture);

    static FString Wide(const char* S);
    // EventLog() joined by spaces, without the plain button events (OnLButtonDown/Up).
    static std::string Events();
    static void ClearEvents() { EventLog().clear(); }

    enum { PanelX = 20, PanelY = 20, PanelW = 560, PanelH = 400 };
    ZCSCOwnerWnd* Panel = nullptr;
    UUIScript* Script = nullptr;  // tag "script"
};
