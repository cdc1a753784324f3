// The host's look at the screen's layout (its scenario command "windows"): every window
// shown at the top of the in-game root, logged with its place and size, so a check can see
// whether the windows the player has open overlap.
#include "ZConsole.h"
#include "ZConsoleWindow.h"

namespace {

// A window's name for the report: the name the XML definition gave it, else its class.
FString LayoutReportName(ZCWnd* Wnd) {
    const FString Name = Wnd->GetWindowName();
    return Name.Len() ? Name : FString(Wnd->GetClass()->GetName());
}

// The box a window covers on the screen: its own rectangle and those of its shown children,
// which may lie outside it (the chat window's system-message pane sits above it).
void LayoutReportExtent(ZCWnd* Wnd, INT& L, INT& T, INT& R, INT& B, INT Depth) {
    const ZCRect Rect = Wnd->GetWindowRect();
    L = Min(L, Rect.X), T = Min(T, Rect.Y);
    R = Max(R, Rect.X + (INT)Rect.Width), B = Max(B, Rect.Y + (INT)Rect.Height);
    if (Depth >= 8) return;
    for (ZCWndChildNode* Node = Wnd->GetChildHead(); Node; Node = Node->Next)
        if (ZCWnd* Child = ZCWnd::HandleWnd(Node->Handle))
            if (Child->IsShowWindow()) LayoutReportExtent(Child, L, T, R, B, Depth + 1);
}

}  // namespace

// Logs one line "Layout: <name> <x> <y> <width> <height> covering <x> <y> <width> <height>"
// per shown child of the in-game root (the game's windows and the XML windows alike), front to
// back: its rectangle, then the box it and its shown children cover. Gives their number; -1
// without a console or an in-game root.
extern "C" DLL_EXPORT INT VelpaneLogShownWindows() {
    guard(VelpaneLogShownWindows);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (!Root || !GLog) return -1;
    INT Count = 0;
    for (ZCWndChildNode* Node = Root->GetChildHead(); Node; Node = Node->Next) {
        ZCWnd* Wnd = ZCWnd::HandleWnd(Node->Handle);
        if (!Wnd || !Wnd->IsShowWindow()) continue;
        const ZCRect R = Wnd->GetWindowRect();
        INT L = R.X, T = R.Y, Right = R.X + (INT)R.Width, B = R.Y + (INT)R.Height;
        LayoutReportExtent(Wnd, L, T, Right, B, 0);
        GLog->Logf(TEXT("Layout: %s %d %d %d %d covering %d %d %d %d"), *LayoutReportName(Wnd), R.X, R.Y,
                   (INT)R.Width, (INT)R.Height, L, T, Right - L, B - T);
        Count++;
    }
    return Count;
    unguard;
}
