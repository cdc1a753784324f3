// The window natives on found windows, called by name as a script calls them. One row per
// effect; each row leaves the fixture as it found it, or works on a window no later row
// reads.
#include <functional>

#include "UIAPITestSupport.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"
#include "ZTooltip.h"

namespace {

// One row of the table: What labels the row in failure traces, Run makes the calls and returns
// what it saw as text, and Expected is that text exactly.
struct FWindowEffectCase {
    const char* What;
    std::function<std::string()> Run;
    const char* Expected;
};

// The API class every row calls through; API() matches it against the class name and reuses one
// transient object for it.
const char* const W = "UIAPI_WINDOW";

}  // namespace

TEST_F(FUIAPITest, WindowNativesActOnTheWindowTheyFindByName) {
    // Starting value handed to Get: a native that writes no result would return 7, which matches
    // neither 0 nor 1 in any expected string.
    const UBOOL Unset = 7;
    const FWindowEffectCase Cases[] = {
        {"hide, ask, show, ask", [&] {
             // Other is shown from SetUp; hiding and asking gives 0, showing again gives 1, so the
             // row ends with Other shown.
             Run(W, "HideWindow", "Other");
             const UBOOL Hidden = Get(W, "IsShowWindow", Unset, "Other");
             Run(W, "ShowWindow", "Other");
             return std::to_string(Hidden) + std::to_string(Get(W, "IsShowWindow", Unset, "Other"));
         }, "01"},
        {"a dotted path finds a child",
         [&] { return std::to_string(Get(W, "IsShowWindow", Unset, "Panel.Text")); }, "1"},
        {"disable, ask, enable, ask", [&] {
             // Disabling then enabling gives "01" and leaves Other enabled for the later rows.
             Run(W, "DisableWindow", "Other");
             const UBOOL Off = Get(W, "IsEnableWindow", Unset, "Other");
             Run(W, "EnableWindow", "Other");
             return std::to_string(Off) + std::to_string(Get(W, "IsEnableWindow", Unset, "Other"));
         }, "01"},
        {"always on top adds and removes the style bit", [&] {
             // The bool arguments reach the script as 1 and 0 through Push(bool); the style bit is
             // read straight off the window, not through a native.
             Run(W, "SetAlwaysOnTop", "Other", true);
             const bool On = Other->GetWindowStyle() & ZWS_ALWAYSFRONT;
             Run(W, "SetAlwaysOnTop", "Other", false);
             return std::to_string(On) + std::to_string((bool)(Other->GetWindowStyle() & ZWS_ALWAYSFRONT));
         }, "10"},
        {"alpha 300 is 44 at once, on the children too", [&] {
             // 300 does not fit a byte; the expected 44 is 300 less 256, read on Panel and on its
             // child Text, and IsFading 0 shows no fade was started. The row puts 255 back.
             Run(W, "SetAlpha", "Panel", 300);
             const std::string S = std::to_string(Panel->GetAlpha()) + " " + std::to_string(Text->GetAlpha()) + " " +
                                   std::to_string(Panel->IsFading());
             Run(W, "SetAlpha", "Panel", 255);
             return S;
         }, "44 44 0"},
        {"move by a delta, move by nothing, move to a place", [&] {
             // Other starts at 400,300 100x50: a delta of 10,-5 gives 410,295, a zero delta
             // changes nothing, and MoveTo returns it to 400,300. Other is not anchored, so no log
             // line mentions an anchor.
             Run(W, "Move", "Other", 10, -5);
             const std::string A = RectText(Other->GetWindowRect());
             Run(W, "Move", "Other", 0, 0);
             const std::string B = RectText(Other->GetWindowRect());
             Run(W, "MoveTo", "Other", 400, 300);
             return A + " | " + B + " | " + RectText(Other->GetWindowRect()) + " log" +
                    std::to_string(CountLog(TEXT("anchored")));
         }, "410,295 100x50 | 410,295 100x50 | 400,300 100x50 log0"},
        {"sizes: absolute, then relative to the parent (640 x 480)", [&] {
             // The absolute size keeps the position: 400,300 120x60.
             Run(W, "SetWindowSize", "Other", 120, 60);
             const std::string A = RectText(Get(W, "GetRect", FRect{}, "Other"));
             // The relative size is a fraction of the 640x480 root plus pixels: 0.25*640+10 = 170
             // and 0.5*480-40 = 200, position kept; the anchor rows below expect this 170x200.
             Run(W, "SetWindowSizeRel", "Other", 0.25f, 0.5f, 10, -40);
             return A + " | " + RectText(Get(W, "GetRect", FRect{}, "Other"));
         }, "400,300 120x60 | 400,300 170x200"},
        // The title bar keeps the width of its window (its own relative size wins); a window
        // without one is left alone.
        {"the title bar's size; a window without one is left alone", [&] {
             // Framed is 200 wide at 340,20, so its frame control reports 340,20 200x20 rather
             // than the 150 and 16 asked for.
             Run(W, "SetFrameSize", "Framed", 150, 16);
             // Other has no title bar: its rect before and after the call must match, giving 1.
             const ZCRect Before = Other->GetWindowRect();
             Run(W, "SetFrameSize", "Other", 150, 16);
             return RectText(Framed->GetFrameCtrl()->GetWindowRect()) + " other " +
                    std::to_string(Before == Other->GetWindowRect());
         }, "340,20 200x20 other 1"},
        {"the resize grip keeps its place", [&] {
             // The grip is placed directly at 3,4; the native may change only its size.
             Other->SetResizeFrameRect(ZCRect(3, 4, 10.f, 10.f));
             Run(W, "SetResizeFrameSize", "Other", 20, 30);
             return RectText(Other->GetResizeFrameRect());
         }, "3,4 20x30"},
        {"title and tooltip from system strings", [&] {
             // 9001 is the "Log on" string parsed in SetUp.
             Run(W, "SetWindowTitle", "Framed", 9001);
             Run(W, "SetTooltipText", "Other", 9002);  // only a window of the default tooltip style shows it
             // Before the tooltip style is set the call leaves TitleIndex at -1; after
             // TOOLTIP_DEFAULT the same call stores 9002.
             const INT Before = Other->GetTooltip()->Info.TitleIndex;
             Other->SetTooltipStyle(TOOLTIP_DEFAULT, 0);
             Run(W, "SetTooltipText", "Other", 9002);
             return ToUtf8(Framed->GetFrameCtrl()->GetTitleText()) + "/" + std::to_string(Before) + "/" +
                    std::to_string(Other->GetTooltip()->Info.TitleIndex);
         }, "Log on/-1/9002"},
        {"show-hide animation of a frame window", [&] {
             Run(W, "SetUseShowHideAnim", "Framed", false);
             const INT Off = Framed->GetUseShowHideAnim();
             Run(W, "SetUseShowHideAnim", "Framed", true);
             return std::to_string(Off) + std::to_string(Framed->GetUseShowHideAnim());
         }, "01"},
        {"anchor: empty target is the in-game root; a missing target keeps the anchor", [&] {
             // An empty target anchors to InGameRoot at 0,0, so TopLeft to TopLeft with 7,9 puts
             // Other at 7,9, keeping 170x200.
             Run(W, "SetAnchor", "Other", "", "TopLeft", "TopLeft", 7, 9);
             const std::string A =
                 RectText(Other->GetWindowRect()) + (Other->GetAnchorTarget() == InGameRoot ? " root" : " ?");
             // NoSuchWindow is not found: anchor, place and target stay as before, and the loop
             // still demands no script warning.
             Run(W, "SetAnchor", "Other", "NoSuchWindow", "BottomRight", "BottomRight", 1, 1);
             return A + " | " + RectText(Other->GetWindowRect()) +
                    (Other->GetAnchorTarget() == InGameRoot ? " root" : " ?");
         }, "7,9 170x200 root | 7,9 170x200 root"},
        {"anchor: an unknown anchor point takes the relative point (TopRight to TopRight)", [&] {
             Run(W, "SetAnchor", "Other", "Framed", "TopRight", "Middle", 0, 0);
             const ZCRect F = Framed->GetWindowRect(), O = Other->GetWindowRect();
             // Only right edges and top edges are compared, each 1 when equal, so the row holds
             // for any size of either window.
             return std::to_string(O.X + (INT)O.Width == F.X + (INT)F.Width) + std::to_string(O.Y == F.Y);
         }, "11"},
        // The move is made, and the anchor places the window again at once.
        {"an anchored window is reported and stays by its anchor; cleared it moves", [&] {
             // Anchored to the root at 0,0; the move after it logs the refusal once and the anchor
             // puts Other back at 0,0.
             Run(W, "SetAnchor", "Other", "", "TopLeft", "TopLeft", 0, 0);
             Run(W, "Move", "Other", 5, 6);
             const std::string A = RectText(Other->GetWindowRect()) + " log" +
                                   std::to_string(CountLog(TEXT("Cannot move anchored window(Other)")));
             // After ClearAnchor, IsAnchored is 0 and the same move lands at 5,6 from 0,0, with no
             // new log line, so the count stays 1.
             Run(W, "ClearAnchor", "Other");
             Run(W, "Move", "Other", 5, 6);
             return A + " | " + std::to_string(Other->IsAnchored()) + " " + RectText(Other->GetWindowRect()) + " log" +
                    std::to_string(CountLog(TEXT("Cannot move anchored window(Other)")));
         }, "0,0 170x200 log1 | 0 5,6 170x200 log1"},
        {"two timers with one id fire twice a period; one kill stops one", [&] {
             // The same id twice gives two timers; 0.15 s covers one 100 ms period, so each fires
             // once, 2 events.
             Run(W, "SetUITimer", "Panel", 5, 100);
             Run(W, "SetUITimer", "Panel", 5, 100);
             Console->Tick(0.15f);
             const INT Two = Events("script:OnTimer(5)");
             // One kill stops one timer, so the next 0.1 s brings one more firing, 3 in all; each
             // firing also reaches Panel as WM_TIMER(5). The second kill is for the remaining
             // timer.
             Run(W, "KillUITimer", "Panel", 5);
             Console->Tick(0.1f);
             const INT Three = Events("script:OnTimer(5)");
             Run(W, "KillUITimer", "Panel", 5);
             return std::to_string(Two) + std::to_string(Three) + std::to_string(Events("Panel:WM_TIMER(5)"));
         }, "233"},
        {"minimised: the icon is named, asked about and made to blink", [&] {
             const UBOOL Before = Get(W, "IsMinimizedWindow", Unset, "Panel");
             // The icon name comes from string 9001, "Log on"; the call with -1 after it keeps
             // that name.
             Run(W, "Iconize", "Panel", "Icons.NoSuchIcon", 9001);
             Run(W, "Iconize", "Panel", "Icons.NoSuchIcon", -1);  // a negative index keeps the name
             // The window is minimised directly, not through a native; IsMinimizedWindow then
             // gives 1 where it gave 0 before.
             Panel->MinimizeWindow();
             const UBOOL After = Get(W, "IsMinimizedWindow", Unset, "Panel");
             Run(W, "NotifyAlarm", "Panel");
             return std::to_string(Before) + std::to_string(After) + " " + ToUtf8(Panel->GetIconWnd()->m_Name) + " " +
                    std::to_string(Panel->GetIconWnd()->m_bAlarm);
         }, "01 Log on 1"},
        {"Clear reaches the window's own Clear", [&] {
             // One element is added so Clear has something to remove.
             Combo->AddString(TEXT("x"));
             Run(W, "Clear", "Combo");
             return std::to_string(Combo->GetElementCount());
         }, "0"},
    };
    // Rows run in array order on one shared fixture; the event log and log history are emptied
    // before each, so the counts see only that row, and any script warning fails it.
    for (const FWindowEffectCase& C : Cases) {
        SCOPED_TRACE(C.What);
        EventLog().clear();
        appClearLogHistory();
        EXPECT_EQ(C.Run(), C.Expected);
        EXPECT_EQ(ScriptWarnings(), 0);
    }
}

TEST_F(FUIAPITest, SetFocusGivesTheWindowTheFocus) {
    // Edit lives under Panel, yet its bare name finds it.
    Run(W, "SetFocus", "Edit");
    EXPECT_EQ(ZCWnd::GetFocusedWnd(), (ZCWnd*)Edit);
}
