// ZConsoleWnd: the frame services that Tick runs between the UI timers and the XML UI tick.
// Tick itself, the timer scan and the post-render paint are in ZConsoleWindow.cpp.
//
// The order of one frame:
//   1  the engine base tick            8  running macros
//   2  the frame delta time            9  the target window's check
//   3  the dragged title bar          10  the chat text capture
//   4  the UI timers                  11  the zone title
//   5  the hot-bar cool times         12  the GM server change
//   6  the credits                    13  the force-feedback update
//   7  the fishing view               14  the XML UI
// Steps 5 and 6 run in Tick itself and step 10 in the chat window; a frame here is the fishing
// view, the running macros, the target window's check, the zone title, the GM server change
// and the force-feedback update, each only when the interface has its window.
#include "ZConsoleWindow.h"
#include "ZConsole.h"

#include "UnClient.h"

void ZConsoleWnd::TickFrameServices(FLOAT DeltaTime) {
    guard(ZConsoleWnd::TickFrameServices);
    if (ZConsoleMacroListWindow* Macros = GetMacroListWindow()) Macros->TickMacros(DeltaTime);
    TickFishingWindow(DeltaTime);
    IsSelectedTarget();
    TickZoneTitleWindow(DeltaTime);
    if (m_bGMChangeServer) TickGMChangeServer();
    if (GQ5FFEffectUse)
        if (UViewport* Viewport = GetMainViewport()) Viewport->UpdateForceFeedback(DeltaTime);
    unguard;
}
