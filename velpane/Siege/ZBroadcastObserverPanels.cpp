// The spectator view's team panels, member rows, player panels and buff strips
// (ZBroadcastObserverPanels.h).
// Sections: [Pieces and bars] [Member rows] [Team panels] [Player panels] [Buff strips]
#include "ZBroadcastObserverPanels.h"

#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZTextBound.h"
#include "ZBroadcastObserverWnd.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

// ---- [Pieces and bars] ----------------------------------------------------------------------

namespace {

// Both end pieces of every row and player panel background are this wide; FObserverPieces::Draw
// stretches the middle piece over whatever width is left between them.
constexpr INT ObserverPieceW = 32;
// Text colours: living members' text, dead members' text and the player panel's name line.
constexpr DWORD ObserverTextColor = 0xFFDCDCDC;
constexpr DWORD ObserverDeadTextColor = 0xFF000000;
constexpr DWORD ObserverNameColor = 0xFFFFD23C;
// A selected row is drawn opaque and the other rows at half alpha; the selection frame is then
// laid over the selected row at half alpha.
constexpr BYTE ObserverSelectedAlpha = 255, ObserverOtherAlpha = 128, ObserverHighlightAlpha = 128;

// Where a bar sits in a row (y, height) and in a player panel (y; all 12 high).
struct FObserverBarPlace {
    // RowY and RowH place a bar inside a member row, which stretches the 8 by 8 source region to
    // RowH.
    INT RowY, RowH;
    INT PanelY;
};
// Indexed by OBSBAR_ value, so the order must stay cp, hp, mp to match GObserverBarNames and
// FObserverBars::Value. For example, the hp bar sits at y 46 and is 8 high in a row, and sits at y
// 112 in a player panel.
const FObserverBarPlace GObserverBarPlaces[OBSBAR_Count] = {{38, 6, 98}, {46, 8, 112}, {56, 8, 126}};
// Texture suffixes: with prefix "X", the hp bar loads "X_hp" as its fill and "Xback_hp" as its
// back.
const TCHAR* const GObserverBarNames[OBSBAR_Count] = {TEXT("cp"), TEXT("hp"), TEXT("mp")};

}  // namespace

// Format gets 1, 2 and 3 for the left, middle and right pieces, so "...back%d" loads back1, back2
// and back3.
void FObserverPieces::Load(const TCHAR* Format) {
    UTexture** Pieces[3] = {&Left, &Middle, &Right};
    for (INT i = 0; i < 3; i++) *Pieces[i] = ZCObject::LoadTexture(*FString::Printf(Format, i + 1), 0);
}

// Draws at (0, 0), so the caller must have set the origin to its own rect. With Width 256 and
// PieceW 32, the left piece covers 0-31, the middle starts at 32 and is stretched to 192 wide, and
// the right piece starts at 224. Each piece samples the same PieceW by H source region.
void FObserverPieces::Draw(ZCGDevice* Device, INT Width, INT PieceW, INT H, BYTE Alpha) const {
    Device->DrawTexture(0, 0, PieceW, H, 0, 0, PieceW, H, Left, Alpha, 1);
    Device->DrawTexture(PieceW, 0, Width - 2 * PieceW, H, 0, 0, PieceW, H, Middle, Alpha, 1);
    Device->DrawTexture(Width - PieceW, 0, PieceW, H, 0, 0, PieceW, H, Right, Alpha, 1);
}

// Loads a fill and a back texture for each bar, naming them from Prefix and the bar's name.
void FObserverBars::Load(const TCHAR* Prefix) {
    for (INT i = 0; i < OBSBAR_Count; i++) {
        Fill[i] = ZCObject::LoadTexture(*FString::Printf(TEXT("%s_%s"), Prefix, GObserverBarNames[i]), 0);
        Back[i] = ZCObject::LoadTexture(*FString::Printf(TEXT("%sback_%s"), Prefix, GObserverBarNames[i]), 0);
    }
}

// Maps a bar index to the member's current value. Any index other than CP or HP reads MP.
INT FObserverBars::Value(const ZEventMatchMember& Member, INT Bar) {
    return Member.Values[Bar == OBSBAR_CP ? EMV_CP : Bar == OBSBAR_HP ? EMV_HP : EMV_MP];
}

// Maps a bar index to the member's maximum, with the same fallback to MP as Value.
INT FObserverBars::Max(const ZEventMatchMember& Member, INT Bar) {
    return Member.Values[Bar == OBSBAR_CP ? EMV_MaxCP : Bar == OBSBAR_HP ? EMV_MaxHP : EMV_MaxMP];
}

// ---- [Member rows] --------------------------------------------------------------------------

namespace {

constexpr INT RowNumberSize = 64;
// The rows mirror each other. Team index 0 has its number at the left (x 7) and its bars to the
// right of it (x 56). Team index 1 has its bars at the left (x 5) and its number at the right (x
// 231).
constexpr INT RowNumberX[EVENTMATCH_TEAMS] = {7, 231};
constexpr INT RowNumberY = 9;
constexpr INT RowBarX[EVENTMATCH_TEAMS] = {56, 5};
constexpr INT RowTextY = 5;
constexpr INT RowTextRightEdge = 225;  // team index 1's text ends here
constexpr INT RowBarRegion = 8;

}  // namespace

// The row index is clamped to 0..EVENTMATCH_MEMBERS-1, so -3 becomes 0. It chooses both the member
// the row reads and its number texture.
ZCBroadcastObserverPartyWnd::ZCBroadcastObserverPartyWnd(INT RowIndex, ZCBroadcastObserverPartyListWnd* TeamPanel)
    : m_RowIndex(RowIndex < 0 ? 0 : RowIndex > EVENTMATCH_MEMBERS - 1 ? EVENTMATCH_MEMBERS - 1 : RowIndex),
      m_pTeamPanel(TeamPanel) {}

ZCBroadcastObserverPartyWnd::~ZCBroadcastObserverPartyWnd() { ConditionalDestroy(); }

// Without a team panel the row behaves as team index 0.
INT ZCBroadcastObserverPartyWnd::TeamIndex() const { return m_pTeamPanel ? m_pTeamPanel->GetTeamIndex() : 0; }

// The team panel must already be set: TeamIndex picks the number set, br_party2_ for team index 0
// and br_party1_ for team index 1. The digit is the row index plus one, so row 0 shows 1.
INT ZCBroadcastObserverPartyWnd::OnCreate() {
    guard(ZCBroadcastObserverPartyWnd::OnCreate);
    ZCWnd::OnCreate();
    m_Normal.Load(TEXT("Q5UI_VD3.BroadcastObs.br_party2_back%d"));
    m_Dead.Load(TEXT("Q5UI_VD3.BroadcastObs.br_dead2_back%d"));
    m_Selected.Load(TEXT("Q5UI_VD3.BroadcastObs.br_partyon_back%d"));
    m_Bars.Load(TEXT("Q5UI_VD3.BroadcastObs.br_bar2"));
    m_pNumberTexture = LoadTexture(*FString::Printf(TeamIndex() == 0 ? TEXT("Q5UI_VD3.BroadcastObs.br_party2_%d")
                                                                      : TEXT("Q5UI_VD3.BroadcastObs.br_party1_%d"),
                                                    m_RowIndex + 1),
                                   0);
    m_pDeadMarker = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_party_X"), 0);
    return 1;
    unguard;
}

INT ZCBroadcastObserverPartyWnd::OnDestroy() { return ZCWnd::OnDestroy(); }

// The team panel asks the controller. The result is null when there is no panel or no member in
// this row.
const ZEventMatchMember* ZCBroadcastObserverPartyWnd::GetUser() const {
    return m_pTeamPanel ? m_pTeamPanel->GetUser(m_RowIndex) : nullptr;
}

UBOOL ZCBroadcastObserverPartyWnd::IsSelected() const { return m_pTeamPanel && m_pTeamPanel->IsSelected(m_RowIndex); }

// ZBoundTextUnits first limits the copy to what fits in FIT_BUFFER, and a null Text counts as
// empty. The loop then measures the text in TEXT_FONT and drops one unit at a time until it fits.
// For example, a 130-pixel name with MaxWidth 100 loses trailing characters, with a measurement
// after each one, until it is 100 or less. If even one character is too wide, Out ends up empty.
void ZCBroadcastObserverPartyWnd::FitTextInto(const TCHAR* Text, INT MaxWidth, TCHAR (&Out)[FIT_BUFFER]) {
    // In place, without a copy on the heap: rows fit their text every frame.
    INT Len = ZBoundTextUnits(Text, Text ? appStrlen(Text) : 0, FIT_BUFFER);
    for (INT i = 0; i < Len; i++) Out[i] = Text[i];
    Out[Len] = 0;
    while (Len > 0) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Out, 0, 0, 0, nullptr, 0, TEXT_FONT);
        if (Size.Width <= MaxWidth) break;
        Out[--Len] = 0;
        // A character of two units goes whole.
        if (Len > 0 && Out[Len - 1] >= 0xD800 && Out[Len - 1] <= 0xDBFF) Out[--Len] = 0;
    }
}

// FitTextInto returns its result in a stack buffer; this copies that result into an FString.
FString ZCBroadcastObserverPartyWnd::FitText(const FString& Text, INT MaxWidth) {
    TCHAR Out[FIT_BUFFER];
    FitTextInto(*Text, MaxWidth, Out);
    return FString(Out);
}

// Clip and origin are set to the row's rect, so everything below is drawn in row-local
// coordinates. Both are reset at the end because the device is shared with the windows painted
// after this one. Drawing order: background, number or dead marker, text, bar backs, bar fills,
// and the selection frame on top.
INT ZCBroadcastObserverPartyWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverPartyWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    const INT Team = TeamIndex();
    const ZEventMatchMember* Member = GetUser();
    const UBOOL bSelected = IsSelected();
    const BYTE Alpha = bSelected ? ObserverSelectedAlpha : ObserverOtherAlpha;
    // A row without a member is never drawn as dead.
    const UBOOL bDead = Member && Member->IsDead();
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);

    (bDead ? m_Dead : m_Normal).Draw(Device, W, ObserverPieceW, 128, Alpha);
    // A dead member's number is replaced by the X marker, at the same place and size.
    Device->DrawTexture(RowNumberX[Team], RowNumberY, RowNumberSize, RowNumberSize, 0, 0, RowNumberSize, RowNumberSize,
                        bDead ? m_pDeadMarker : m_pNumberTexture, Alpha, 1);
    const INT BarX = RowBarX[Team];
    if (Member) {
        // The controller's toggle chooses the class name or the member name. The text is cut to
        // fit the row width minus TEXT_MARGIN.
        TCHAR Shown[FIT_BUFFER];
        FitTextInto(m_pTeamPanel && m_pTeamPanel->IsShowClassOrName() ? EventMatchClassName(Member->Values[EMV_ClassID])
                                                                       : *Member->Name,
                    W - TEXT_MARGIN, Shown);
        const DWORD Color = bDead ? ObserverDeadTextColor : ObserverTextColor;
        INT X = BarX;
        // Team index 1's text is right-aligned to end at x 225. For example, an 80-pixel name
        // starts at x 145.
        if (Team == 1) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, Shown, 0, 0, 0, nullptr, 0, TEXT_FONT);
            X = RowTextRightEdge - Size.Width;
        }
        Device->DrawTextW(X, RowTextY, Color, Shown, 0, 0, 0, TEXT_FONT);
    }
    // The bar backs are drawn even for an empty row, so it shows three empty bars.
    for (INT Bar = 0; Bar < OBSBAR_Count; Bar++) {
        const FObserverBarPlace& P = GObserverBarPlaces[Bar];
        Device->DrawTexture(BarX, P.RowY, BAR_W, P.RowH, 0, 0, RowBarRegion, RowBarRegion, m_Bars.Back[Bar], Alpha, 1);
    }
    if (Member) {
        for (INT Bar = 0; Bar < OBSBAR_Count; Bar++) {
            const FObserverBarPlace& P = GObserverBarPlaces[Bar];
            // For team index 1 the fill starts at BarX + BAR_W - Fill. A half-full bar therefore
            // starts halfway along the back and ends at its right end.
            const INT Fill = EventMatchBarFill(FObserverBars::Value(*Member, Bar), FObserverBars::Max(*Member, Bar), BAR_W);
            // Team index 1's bars empty towards the screen edge at its right.
            const INT X = Team == 1 ? BarX + BAR_W - Fill : BarX;
            Device->DrawTexture(X, P.RowY, Fill, P.RowH, 0, 0, RowBarRegion, RowBarRegion, m_Bars.Fill[Bar], Alpha, 1);
        }
    }
    // The frame uses the same pieces and height as the background, so it covers the whole row.
    if (bSelected) m_Selected.Draw(Device, W, ObserverPieceW, 128, ObserverHighlightAlpha);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// The row passes the mouse on to its team panel, as if the row were not there: the panel can
// be dragged by its rows. A press also follows the row's member.
INT ZCBroadcastObserverPartyWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    // Without a team panel the press is swallowed. Otherwise the panel receives the press before
    // the selection moves to this row.
    guard(ZCBroadcastObserverPartyWnd::OnLButtonDown);
    if (!m_pTeamPanel) return 1;
    m_pTeamPanel->WindowProc(WM_LBUTTONDOWN, WParam, LParam);
    m_pTeamPanel->SetSelectedUser(m_RowIndex);
    return 1;
    unguard;
}

INT ZCBroadcastObserverPartyWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCBroadcastObserverPartyWnd::OnLButtonUp);
    if (m_pTeamPanel) m_pTeamPanel->WindowProc(WM_LBUTTONUP, WParam, LParam);
    return 1;
    unguard;
}

INT ZCBroadcastObserverPartyWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCBroadcastObserverPartyWnd::OnMouseMove);
    if (m_pTeamPanel) m_pTeamPanel->WindowProc(WM_MOUSEMOVE, WParam, LParam);
    return 1;
    unguard;
}

// ---- [Team panels] --------------------------------------------------------------------------

ZCBroadcastObserverPartyListWnd::ZCBroadcastObserverPartyListWnd(INT TeamIndex, ZCBroadcastObserverWnd* Controller)
    : m_TeamIndex(TeamIndex == 1 ? 1 : 0), m_pController(Controller) {}

// ConditionalDestroy runs the destroy path here if it has not already run.
ZCBroadcastObserverPartyListWnd::~ZCBroadcastObserverPartyListWnd() { ConditionalDestroy(); }

// Creates one row per member slot, stacked ROW_H apart: row 2 starts at y 2*ROW_H. Each row is
// kept only as AdoptChild returns it, so a failed adoption leaves a null slot, which
// RefreshShowStatus skips.
INT ZCBroadcastObserverPartyListWnd::OnCreate() {
    guard(ZCBroadcastObserverPartyListWnd::OnCreate);
    ZCWnd::OnCreate();
    for (INT i = 0; i < EVENTMATCH_MEMBERS; i++) {
        ZCBroadcastObserverPartyWnd* Row = new ZCBroadcastObserverPartyWnd(i, this);
        Row->SetPosition(0, ZCBroadcastObserverPartyWnd::ROW_H * i, ZCBroadcastObserverPartyWnd::ROW_W,
                         ZCBroadcastObserverPartyWnd::ROW_H, 0, 0, 3);
        m_pRows[i] = AdoptChild(Row, ZWS_SHOW);
    }
    return 1;
    unguard;
}

// The row pointers are cleared before the base destroys the window, so later calls such as
// RefreshShowStatus touch no destroyed row.
INT ZCBroadcastObserverPartyListWnd::OnDestroy() {
    guard(ZCBroadcastObserverPartyListWnd::OnDestroy);
    for (ZCBroadcastObserverPartyWnd*& Row : m_pRows) Row = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Each time the panel is shown, it re-checks which rows have members.
void ZCBroadcastObserverPartyListWnd::ShowWindow() {
    guard(ZCBroadcastObserverPartyListWnd::ShowWindow);
    ZCWnd::ShowWindow();
    RefreshShowStatus();
    unguard;
}

// Rows with a member are shown and the rest are hidden. The panel's height becomes ROW_H times the
// number of shown rows; with three members it is 3*ROW_H. The rows keep their fixed y positions.
void ZCBroadcastObserverPartyListWnd::RefreshShowStatus() {
    guard(ZCBroadcastObserverPartyListWnd::RefreshShowStatus);
    INT Shown = 0;
    for (INT i = 0; i < EVENTMATCH_MEMBERS; i++) {
        if (!m_pRows[i]) continue;
        if (GetUser(i)) {
            m_pRows[i]->ShowWindow();
            Shown++;
        } else {
            m_pRows[i]->HideWindow();
        }
    }
    SetWindowSize((FLOAT)ZCBroadcastObserverPartyWnd::ROW_W, (FLOAT)(ZCBroadcastObserverPartyWnd::ROW_H * Shown));
    unguard;
}

// The member comes from the controller for this panel's team. It is null without a controller.
const ZEventMatchMember* ZCBroadcastObserverPartyListWnd::GetUser(INT RowIndex) const {
    return m_pController ? m_pController->GetUser(m_TeamIndex, RowIndex) : nullptr;
}

void ZCBroadcastObserverPartyListWnd::SetSelectedUser(INT RowIndex) {
    if (m_pController) m_pController->SetSelecteUser(m_TeamIndex, RowIndex);
}

UBOOL ZCBroadcastObserverPartyListWnd::IsSelected(INT RowIndex) const {
    return m_pController && m_pController->IsSelected(m_TeamIndex, RowIndex);
}

// Without a controller this answers 1, so rows show the class name.
UBOOL ZCBroadcastObserverPartyListWnd::IsShowClassOrName() const {
    return m_pController ? m_pController->IsShowClassOrName() : 1;
}

// ---- [Player panels] ------------------------------------------------------------------------

namespace {

constexpr INT PlayerPieceH = 256;
constexpr INT PlayerTitleX = 20, PlayerTitleY = 10, PlayerTitleFont = 7;
constexpr INT PlayerNameX = 20, PlayerNameY = 40, PlayerNameFont = 4;
constexpr INT PlayerBarRegionW = 8, PlayerBarRegionH = 16;
// The strip's anchor at the panel's lower corner (anchor points 7 bottom left, 9 bottom
// right), inset at the screen edge's side.
constexpr INT PlayerBuffAnchor[EVENTMATCH_TEAMS] = {7, 9};

}  // namespace

// Any team index other than 1 becomes 0.
ZCBroadcastObserverPlayerWnd::ZCBroadcastObserverPlayerWnd(ZCBroadcastObserverWnd* Controller, INT TeamIndex)
    : m_TeamIndex(TeamIndex == 1 ? 1 : 0), m_pController(Controller) {}

ZCBroadcastObserverPlayerWnd::~ZCBroadcastObserverPlayerWnd() { ConditionalDestroy(); }

// The buff strip is anchored to the panel's lower corner on the side given by PlayerBuffAnchor.
// Team index 0 is offset by +BUFF_INSET and team index 1 by -BUFF_INSET. The anchor is set only
// when adoption returned the strip.
INT ZCBroadcastObserverPlayerWnd::OnCreate() {
    guard(ZCBroadcastObserverPlayerWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCBroadcastObserverBuffWnd* Buff = new ZCBroadcastObserverBuffWnd(this);
    Buff->SetPosition(0, 0, BUFF_W, BUFF_H, 0, 0, 3);
    if ((m_pBuffWnd = AdoptChild(Buff, ZWS_SHOW)))
        m_pBuffWnd->SetAnchor(PlayerBuffAnchor[m_TeamIndex], m_TeamIndex == 0 ? BUFF_INSET : -BUFF_INSET, 0);
    m_Normal.Load(TEXT("Q5UI_VD3.BroadcastObs.br_party1_back%d"));
    m_Dead.Load(TEXT("Q5UI_VD3.BroadcastObs.br_dead1_back%d"));
    m_Bars.Load(TEXT("Q5UI_VD3.BroadcastObs.br_bar1"));
    return 1;
    unguard;
}

// Clearing the strip pointer turns RefreshBuffWnd into a no-op after destruction.
INT ZCBroadcastObserverPlayerWnd::OnDestroy() {
    guard(ZCBroadcastObserverPlayerWnd::OnDestroy);
    m_pBuffWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// An index that EventMatchMemberIndex rejects is ignored, so the panel keeps its previous member.
// A valid index rebuilds the buff strip for the new member.
void ZCBroadcastObserverPlayerWnd::SetUserIndex(INT Index) {
    guard(ZCBroadcastObserverPlayerWnd::SetUserIndex);
    if (EventMatchMemberIndex(Index) < 0) return;
    m_UserIndex = Index;
    RefreshBuffWnd();
    unguard;
}

void ZCBroadcastObserverPlayerWnd::RefreshBuffWnd() {
    if (m_pBuffWnd) m_pBuffWnd->Refresh();
}

const ZEventMatchMember* ZCBroadcastObserverPlayerWnd::GetUser() const {
    return m_pController ? m_pController->GetUser(m_TeamIndex, m_UserIndex) : nullptr;
}

// Drawn fully opaque, with a 256-high background. Unlike rows, the bars use BAR_H and a 8 by 16
// source region, and the fills grow from BAR_X for both teams.
INT ZCBroadcastObserverPlayerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverPlayerWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    const ZEventMatchMember* Member = GetUser();
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    (Member && Member->IsDead() ? m_Dead : m_Normal).Draw(Device, W, ObserverPieceW, PlayerPieceH, 255);
    if (Member) {
        // "Lv<level> <class>"
        FEventMatchText Title;
        Title.Add(TEXT("Lv")).AddNumber(Member->Values[EMV_Level]).Add(TEXT(" ")).Add(EventMatchClassName(Member->Values[EMV_ClassID]));
        Device->DrawTextW(PlayerTitleX, PlayerTitleY, ObserverTextColor, Title, 0, 0, 0, PlayerTitleFont);
        // The name is drawn in the name colour, bounded to the panel width.
        Device->DrawTextW(PlayerNameX, PlayerNameY, ObserverNameColor, *Member->Name, W, 0, 0, PlayerNameFont);
    }
    for (INT Bar = 0; Bar < OBSBAR_Count; Bar++)
        Device->DrawTexture(BAR_X, GObserverBarPlaces[Bar].PanelY, BAR_W, BAR_H, 0, 0, PlayerBarRegionW, PlayerBarRegionH,
                            m_Bars.Back[Bar], 255, 1);
    if (Member)
        for (INT Bar = 0; Bar < OBSBAR_Count; Bar++) {
            // The fill length comes from EventMatchBarFill, scaled to BAR_W by value over maximum.
            const INT Fill = EventMatchBarFill(FObserverBars::Value(*Member, Bar), FObserverBars::Max(*Member, Bar), BAR_W);
            Device->DrawTexture(BAR_X, GObserverBarPlaces[Bar].PanelY, Fill, BAR_H, 0, 0, PlayerBarRegionW, PlayerBarRegionH,
                                m_Bars.Fill[Bar], 255, 1);
        }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- [Buff strips] --------------------------------------------------------------------------

namespace {

constexpr INT BuffStripOverlayRegion = 26;

}  // namespace

// The strip takes the player panel it reads its member from.
ZCBroadcastObserverBuffWnd::ZCBroadcastObserverBuffWnd(ZCBroadcastObserverPlayerWnd* PlayerWnd)
    : ZCAbnormalStatusWnd(24), m_pPlayerWnd(PlayerWnd) {}

ZCBroadcastObserverBuffWnd::~ZCBroadcastObserverBuffWnd() { ConditionalDestroy(); }

// Any tooltip that already exists is deleted before a new one is made. Frame textures Tooltip1 to
// Tooltip9 fill frame slots 0 to 8.
INT ZCBroadcastObserverBuffWnd::OnCreate() {
    guard(ZCBroadcastObserverBuffWnd::OnCreate);
    ZSetTimer(COUNTDOWN_TIMER_ID, COUNTDOWN_TIMER_MS);
    ZSetTimer(BLINK_TIMER_ID, BLINK_TIMER_MS);
    // The tooltip a strip's entries would show, made as the window base makes it.
    delete m_pTooltip;
    m_pTooltip = new ZCTooltip();
    for (INT i = 1; i <= 9; i++)
        m_pTooltip->FrameTextures[i - 1] = LoadTexture(*FString::Printf(TEXT("Q5UI_vd3.Tooltip.Tooltip%d"), i), 1);
    m_pHiddenTimeOverlay = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.debuff"), 0);
    return 1;
    unguard;
}

// Icons are laid out on a grid PER_ROW wide. Index PER_ROW + 2 lands at (2*ICON, ICON).
ZCPoint ZCBroadcastObserverBuffWnd::IconPlace(INT Index) {
    return ZCPoint(ICON * (Index % PER_ROW), ICON * (Index / PER_ROW));
}

// Uses the same grid as IconPlace but with the inherited cell size, offset by one pixel. Index
// PER_ROW + 2 gives (2*TIP_CELL_W + 1, TIP_CELL_H + 1).
ZCPoint ZCBroadcastObserverBuffWnd::TooltipPlace(INT Index) {
    return ZCPoint(TIP_CELL_W * (Index % PER_ROW) + 1, TIP_CELL_H * (Index / PER_ROW) + 1);
}

// Rebuilds the strip from scratch, and an absent member leaves it empty. Each buff is added at
// level 1. Its remaining time comes from the parallel BuffRemaining array, or 0 when that array is
// shorter. The icon name is filled only when the console window exists; the name and description
// are filled only when their lookups return text.
void ZCBroadcastObserverBuffWnd::Refresh() {
    guard(ZCBroadcastObserverBuffWnd::Refresh);
    DeleteAllStatus();
    const ZEventMatchMember* Member = m_pPlayerWnd ? m_pPlayerWnd->GetUser() : nullptr;
    if (!Member) return;
    for (INT i = 0; i < Member->BuffSkillIDs.Num(); i++) {
        ZSpelledInfo Info;
        Info.Init();
        Info.SkillID = Member->BuffSkillIDs(i);
        Info.SkillLevel = 1;
        Info.RemainingTime = Member->BuffRemaining.IsValidIndex(i) ? Member->BuffRemaining(i) : 0;
        if (GConsoleWnd)
            if (const TCHAR* Icon = GConsoleWnd->GetMSIconName(Info.SkillID, 1))
                ZConsoleRecordCopyText(Info.IconName, ZSpelledInfo::IconNameSize, Icon);
        if (const TCHAR* Name = ZConsoleServices::GetMSName(Info.SkillID, 1))
            ZConsoleRecordCopyText(Info.Name, ZSpelledInfo::NameSize, Name);
        if (const TCHAR* Text = ZConsoleServices::GetMSDescription(Info.SkillID, 1))
            ZConsoleRecordCopyText(Info.Description, ZSpelledInfo::DescriptionSize, Text);
        AddStatus(Info);
    }
    unguard;
}

// An empty strip hides itself while painting. Only the first PER_ROW*ROWS_DRAWN entries are drawn.
// An entry without an icon texture is skipped entirely, while an invisible entry still gets its
// tooltip place.
INT ZCBroadcastObserverBuffWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverBuffWnd::OnPaint);
    if (!Device) return 1;
    if (GetEntryCount() == 0) {
        HideWindow();
        return 1;
    }
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT Drawn = GetEntryCount() < PER_ROW * ROWS_DRAWN ? GetEntryCount() : PER_ROW * ROWS_DRAWN;
    for (INT i = 0; i < Drawn; i++) {
        ZCAbnormalStatusItem* Item = EntryForPaint(i);
        if (!Item || !Item->IconTexture) continue;
        // The inherited hover and tooltip keep the inherited strip's cells: the tooltip goes
        // where that strip would have put the icon.
        const ZCPoint Tip = TooltipPlace(i);
        Item->m_X = Tip.X;
        Item->m_Y = Tip.Y;
        if (!Item->m_bVisible) continue;
        const ZCPoint P = IconPlace(i);
        Device->DrawTextureRect(P.X, P.Y, ICON, ICON, Item->IconTexture, 1, (BYTE)Item->m_Alpha);
        // Skills whose time is hidden get the debuff overlay, its 26 by 26 region stretched over
        // the icon at the same alpha.
        if (ZConsoleServices::IsMSHiddenTime(Item->ClassID, Item->Level))
            Device->DrawTexture(P.X, P.Y, ICON, ICON, 0, 0, BuffStripOverlayRegion, BuffStripOverlayRegion,
                                m_pHiddenTimeOverlay, (BYTE)Item->m_Alpha, 1);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
