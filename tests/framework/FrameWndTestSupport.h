// What the UI-state, frame-window and drawer tests share:
//   - a script package "Interface" whose classes log every event as
//     "<class>:<Event>(<args>)" into EventLog() (the language variants of one class log
//     under their own class names, so a test sees which one was chosen);
//   - ZCSTestFrame, a frame window that also logs Clear;
//   - FFrameWndTest, a started console window with an in-game root window stand-in
//     (640 x 480 at 0, 0) under which the test's frame windows live.
#pragma once

#include <string>

#include "TestWndSupport.h"
#include "ZFrameWnd.h"

class ZCSTestFrame : public ZCFrameWnd {
    DECLARE_CLASS(ZCSTestFrame, ZCFrameWnd, 0, VelpaneTests)
public:
    ZCSTestFrame() = default;
    ZCSTestFrame(const FString& BackTexture, const FString& ScriptClass) : ZCFrameWnd(BackTexture, ScriptClass) {}
    void Clear() override;
};

// Registers (and unregisters) the script package "Interface" with the classes StateWndA,
// StateWndB, TestFrame, TestFrame_j, TestFrame_k and DrawerScript.
void RegisterInterfaceTestScripts();
void UnregisterInterfaceTestScripts();

class FFrameWndTest : public FWndTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A frame window under Parent (the in-game root stand-in when null) at a rectangle
    // relative to it, marked as an XML window and entered in the XML UI's window map.
    ZCSTestFrame* Frame(const char* Name, const char* Script = "", DWORD Style = ZWS_SHOW, INT X = 0, INT Y = 0,
                        INT W = 100, INT H = 100, ZCWnd* Parent = nullptr, const char* BackTexture = "");
    UIGameStateManager& States() { return Console->m_UIGameStateManager; }
    // Sets the console's frame time and ticks the window.
    void TickFrame(ZCWnd* Wnd, FLOAT DeltaTime) { Tick(Wnd, DeltaTime); }

    ZCWnd* InGameRoot = nullptr;  // owned by the console window (Finalize deletes it)
};
