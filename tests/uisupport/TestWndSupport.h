// What the window tests share: a window class whose answers a test can set (IME control,
// state root, restore blocked, its own script), and a fixture with a started console window
// (its root window manager, timers, delta time, name lookup) that builds small trees.
#pragma once

#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "ZControl.h"
#include "ZWnd.h"

class ZCHWTestWnd : public ZCWnd {
    DECLARE_CLASS(ZCHWTestWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCHWTestWnd() = default;
    INT IsIMEControl() override { return bIME; }
    UUIScript* GetUIScript() override { return Script ? Script : ZCWnd::GetUIScript(); }
    INT IsStateRootWnd() override { return bStateRoot; }
    INT IsRestoreBlocked() override { return bBlockRestore; }
    INT OnResizeWnd(INT Amount) override {
        Resizes.push_back(Amount);
        return ZCWnd::OnResizeWnd(Amount);
    }

    INT bIME = 0;
    INT bStateRoot = 0;
    INT bBlockRestore = 0;
    UUIScript* Script = nullptr;  // not owned
    std::vector<INT> Resizes;
};

class FWndTest : public FConsoleTest {
protected:
    void SetUp() override;
    void TearDown() override;

    ZCVirtualWndMain* Root() const { return Console->m_pVirtualWndMain; }
    // A top-level window at a screen rectangle (destroyed by TearDown).
    ZCHWTestWnd* Top(const char* Name, DWORD Style = ZWS_SHOW, INT X = 0, INT Y = 0, INT W = 100, INT H = 100);
    // A child at a rectangle relative to the parent (its parent's destruction takes it).
    ZCHWTestWnd* Child(ZCWnd* Parent, const char* Name, DWORD Style = ZWS_SHOW, INT X = 0, INT Y = 0, INT W = 50,
                       INT H = 50);
    // Unregisters and deletes a window made by Top before TearDown.
    void Destroy(ZCWnd* TopWnd);
    // The names of the children, front to back, joined by spaces.
    static std::string Order(const ZCWnd* Parent);
    // Back to front (the paint order).
    static std::string BackOrder(const ZCWnd* Parent);
    // Runs the console's tick with a frame time (timers and the XML tick) and sends the tick
    // message to the window.
    void Tick(ZCWnd* Wnd, FLOAT DeltaTime);

    std::vector<ZCWnd*> Tops;
};

std::string Utf8(const FString& S);
