// Pages shown in a real viewer window of the started console: the input (its first byte
// picks the viewer's width and the scroll, the rest is the page as UTF-16LE) is loaded as a
// server page, laid out, and its link, button and edit windows made; then frames are ticked
// and painted, the page is scrolled, its first links are pressed, and it is released. Nothing
// may crash, hang or leak, and every window the page made goes with it.
#include "FuzzConsoleWorld.h"
#include "HtmlObject.h"
#include "ZDynamicLinker.h"
#include "ZHtmlViewer.h"

#include <vector>

namespace {

// Commands a link would run are judged and dropped here.
INT FuzzHtmlViewerRunner(const TCHAR*, ZCWnd*) { return 0; }
INT FuzzHtmlViewerSender(const TCHAR*, ZCHtmlViewer*) { return 0; }

ZCHtmlViewer* FuzzHtmlViewerMake(FFuzzConsoleWorld& World) {
    HtmlSetChatLineRunner(&FuzzHtmlViewerRunner);
    SetHtmlLinkSender(&FuzzHtmlViewerSender);
    ZCHtmlViewer* V = new ZCHtmlViewer();
    V->SetWindowName(TEXT("FuzzViewer"));
    V->m_Rect = ZCRect(40, 30, 300.f, 200.f);
    ZCVirtualWndMain* Root = World.Console->GetVirtualWndMain();
    if (!Root || !Root->AdoptTopWindow(V, ZWS_SHOW)) __builtin_trap();
    return V;
}

}  // namespace

// Loads a page, ticks and paints, scrolls, presses the first links and releases the page.
void FuzzHtmlViewerShow(FFuzzConsoleWorld& World, ZCHtmlViewer* Viewer, const TCHAR* Page, BYTE Knobs) {
    Viewer->SetWindowSize((FLOAT)(64 + (Knobs & 0x3F) * 8), 200.f);
    Viewer->LoadHtmlFormString(Page);
    World.Frame();
    Viewer->OnMouseWheel((WPARAM)((DWORD)(WORD)(SWORD)(Knobs & 0x80 ? -240 : 120) << 16), 0);
    INT Pressed = 0;
    const TArray<ZControl*> Controls = Viewer->GetControls();
    for (INT i = 0; i < Controls.Num() && Pressed < 4; i++)
        if (ZCDynamicLinker* Link = dynamic_cast<ZCDynamicLinker*>(Controls[i]))
            if (ZControl* Piece = Link->GetPiece(0)) {
                Piece->WindowProc(WM_LBUTTONDOWN, 0, 0);
                Pressed++;
            }
    World.Frame();
    Viewer->ReleaseHtml();
}

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzConsoleWorld& World = *new FFuzzConsoleWorld("htmlviewer");
    static ZCHtmlViewer* Viewer = FuzzHtmlViewerMake(World);
    // The windows the game makes on first use (the dialogs a link may open) are made by a
    // first page of every kind of link; after it, every page must leave as many as it found.
    static const INT Baseline = [] {
        FFuzzConsoleWorld::FFuzzFolder In(World);
        FuzzHtmlViewerShow(World, Viewer,
                           TEXT("<HTML><A LINK=a.htm>a</A><A ACTION=\"bypass b\" MSG=\"7;x\">b</A>")
                               TEXT("<A CMD=\"/sit\">c</A><EDIT VAR=e><BUTTON VALUE=f ACTION=g></HTML>"),
                           0x20);
        return (INT)World.Console->GetVirtualWndMain()->GetRegisteredCount();
    }();
    if (Size < 1 || Size > (1 << 16)) return 0;
    FFuzzConsoleWorld::FFuzzFolder In(World);
    const size_t Count = (Size - 1) / 2;
    std::vector<TCHAR> Text(Count + 1, 0);
    for (size_t i = 0; i < Count; ++i) Text[i] = (TCHAR)(Data[1 + 2 * i] | Data[2 + 2 * i] << 8);
    FuzzHtmlViewerShow(World, Viewer, Text.data(), Data[0]);
    if ((INT)World.Console->GetVirtualWndMain()->GetRegisteredCount() != Baseline) __builtin_trap();
    return 0;
}
