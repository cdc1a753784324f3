// ZConsoleWnd: the events of the small HUD windows (fishing, zone title, seasonal seal,
// PC-cafe points, calculator), their frame steps, and the server's HTML page event. Each
// window is reached through its view (ZConsoleHudViews.h); a missing window drops the event.
#include "GameData.h"
#include "ZConsole.h"
#include "ZConsoleHudViews.h"
#include "ZConsoleWindow.h"

namespace {

// Asks the in-game root for the window at that row and casts it to View. The result is null when
// there is no root, no window, or the window does not implement View. OutWnd gets the uncast
// window even when the cast fails, so callers use it only after the returned view is non-null.
template <class View> View* HudView(const ZConsoleWnd* Console, INT Row, ZCWnd** OutWnd = nullptr) {
    ZCConsole* Root = Console->GetInGameConsole();
    ZCWnd* Wnd = Root ? Root->GetWnd(Row) : nullptr;
    if (OutWnd) *OutWnd = Wnd;
    return dynamic_cast<View*>(Wnd);
}

constexpr INT HudCalculatorItem = 4393;  // the item whose use opens the calculator
constexpr INT HudFishHideAgain = -1;     // hides through the interface, as a 0 would

}  // namespace

// ---- Fishing --------------------------------------------------------------------------------

void ZConsoleWnd::ShowFishingWndEvent(INT Flag) {
    guard(ZConsoleWnd::ShowFishingWndEvent);
    ZCWnd* Wnd = nullptr;
    // Only a Flag of 0 shows the window; any other flag is dropped, as is the event when the row
    // holds no fishing window.
    if (HudView<ZConsoleFishWindow>(this, CWND_FishViewport, &Wnd) && Flag == 0) Wnd->ShowWindow();
    unguard;
}

void ZConsoleWnd::HideFishingWndEvent(INT Value) {
    guard(ZConsoleWnd::HideFishingWndEvent);
    ZCWnd* Wnd = nullptr;
    if (!HudView<ZConsoleFishWindow>(this, CWND_FishViewport, &Wnd)) return;
    // 0 hides the window. -1 calls this method again with 0, which looks the window up once more
    // and hides it. Any other value leaves the window as it is.
    if (Value == 0) Wnd->HideWindow();
    else if (Value == HudFishHideAgain) HideFishingWndEvent(0);
    unguard;
}

void ZConsoleWnd::ResetFishingEvent(INT bButton) {
    guard(ZConsoleWnd::ResetFishingEvent);
    // Clears the fight state before a fight; bButton is passed on as the button's shown (1) or
    // hidden (0) flag.
    if (ZConsoleFishWindow* Fish = HudView<ZConsoleFishWindow>(this, CWND_FishViewport)) Fish->InitFishing(bButton);
    unguard;
}

void ZConsoleWnd::StartFishingEvent(INT HP, INT Time, INT bQuietStart) {
    guard(ZConsoleWnd::StartFishingEvent);
    // bQuietStart reaches the window as its bHintOff argument.
    if (ZConsoleFishWindow* Fish = HudView<ZConsoleFishWindow>(this, CWND_FishViewport))
        Fish->StartCombat(HP, Time, bQuietStart);
    unguard;
}

void ZConsoleWnd::FishingStepEvent(INT HP, INT Time, INT Warning, INT HintKind, INT StepKind, INT Number, INT GaugeLook) {
    guard(ZConsoleWnd::FishingStepEvent);
    // The seven values go on by position; the window's own names for the last five are Effect,
    // Mode, Type, Param and Warning, so GaugeLook lands in its Warning.
    if (ZConsoleFishWindow* Fish = HudView<ZConsoleFishWindow>(this, CWND_FishViewport))
        Fish->UpdateCombat(HP, Time, Warning, HintKind, StepKind, Number, GaugeLook);
    unguard;
}

void ZConsoleWnd::FishingWarningEvent() {
    guard(ZConsoleWnd::FishingWarningEvent);
    // The warning event ends the fight: the window's end countdown starts and hides it when it
    // runs out.
    if (ZConsoleFishWindow* Fish = HudView<ZConsoleFishWindow>(this, CWND_FishViewport)) Fish->EndCombat();
    unguard;
}

void ZConsoleWnd::TickFishingWindow(FLOAT DeltaTime) {
    // The frame step has no guard block; without a fishing window the elapsed time is dropped.
    if (ZConsoleFishWindow* Fish = HudView<ZConsoleFishWindow>(this, CWND_FishViewport)) Fish->TickFishing(DeltaTime);
}

// ---- Zone title, seal, PC-cafe points, calculator ----------------------------------------------

void ZConsoleWnd::ShowZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) {
    guard(ZConsoleWnd::ShowZoneTitle);
    // Any of the three lines may be null, and the window shows nothing while the ShowZoneTitle
    // option is off.
    if (ZConsoleZoneTitle* Title = HudView<ZConsoleZoneTitle>(this, CWND_ZoneTitle))
        Title->SetZoneTitle(Title1, Title2, Title3);
    unguard;
}

void ZConsoleWnd::TickZoneTitleWindow(FLOAT DeltaTime) {
    if (ZConsoleZoneTitle* Title = HudView<ZConsoleZoneTitle>(this, CWND_ZoneTitle)) Title->TickZoneTitle(DeltaTime);
}

void ZConsoleWnd::ToggleSealWnd(INT ItemClassID) {
    guard(ZConsoleWnd::ToggleSealWnd);
    ZConsoleSealWindow* Seal = HudView<ZConsoleSealWindow>(this, CWND_XMasSeal);
    if (!Seal) return;
    // The picture is set before the toggle so the window shows the right seal when it opens;
    // GetInGameConsole is non-null here because HudView found the seal window through it.
    Seal->SetSealItem(ItemClassID);
    GetInGameConsole()->ToggleXMasSealWnd();
    unguard;
}

void ZConsoleWnd::PCCafeEventEvent(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::PCCafeEventEvent);
    // The window reads points, change, kind, message parameter and sign mode from the stack, in
    // that order.
    if (ZConsolePCCafeWindow* PCCafe = HudView<ZConsolePCCafeWindow>(this, CWND_PCCafeEvent)) PCCafe->SetPCCafePoint(Stack);
    unguard;
}

void ZConsoleWnd::OnUseCalculatorItem(INT ItemClassID) {
    guard(ZConsoleWnd::OnUseCalculatorItem);
    // Only item 4393 opens the calculator; every other item ID returns at once.
    if (ItemClassID != HudCalculatorItem) return;
    if (ZConsoleCalculator* Calc = HudView<ZConsoleCalculator>(this, CWND_Calc)) Calc->OpenCalculator();
    unguard;
}

// ---- The server's HTML page ------------------------------------------------------------------

void ZConsoleWnd::ReceiveHtmlPage(const TCHAR* Page, INT ItemClassID) {
    guard(ZConsoleWnd::ReceiveHtmlPage);
    // The sound plays before any check, so a negative ID or a missing viewer still plays it.
    PlayConsoleSoundByIndex(HTMLPAGE_SOUND);
    if (ItemClassID < 0) return;
    ZCWnd* Wnd = nullptr;
    ZConsolePageWindow* Viewer =
        HudView<ZConsolePageWindow>(this, ItemClassID > 0 ? CWND_ItemHtmlViewer : CWND_NPCHtmlViewer, &Wnd);
    if (!Viewer) return;
    if (ItemClassID > 0) {
        const TCHAR* Name = GetItemName(ItemClassID);
        // An item with no name gives an empty title instead of a null one.
        Wnd->SetWindowTitle(Name ? Name : TEXT(""));
    } else {
        // The cast makes the call use the SetWindowTitle overload that takes an INT.
        Wnd->SetWindowTitle((INT)HTMLPAGE_NPC_TITLE);
    }
    // The text is loaded before the window is shown, then the window takes the focus so it comes
    // up with its page.
    Viewer->LoadPageText(Page);
    Wnd->ShowWindow();
    Wnd->SetFocus();
    unguard;
}
