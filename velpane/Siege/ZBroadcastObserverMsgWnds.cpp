// The spectator view's score bar, skill-use message window and the two banners
// (ZBroadcastObserverMsgWnds.h).
// Sections: [Score bar] [Skill-use messages] [Announcement banner] [Picture banner]
#include "ZBroadcastObserverMsgWnds.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "ZBroadcastObserverWnd.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCBroadcastObserverGMMsgWnd)
VELPANE_CONSOLE_WINDOW(ZCBroadcastObserverSpecialMsgWnd)

namespace {

constexpr DWORD ObserverMsgTeam0Color = 0xFFDCDCDC;
constexpr DWORD ObserverMsgTeam1Color = 0xFFFF3737;
constexpr DWORD ObserverMsgSkillColor = 0xFFFFD23C;
constexpr DWORD ObserverMsgTextColor = 0xFFDCDCDC;
constexpr INT ObserverBannerPieceW = 32;

// The width a text takes on a line. The canvas measures a text as a line it lays out, which
// leaves trailing blanks out; a part followed by another on the same line keeps them (": ").
INT ObserverTextWidth(const TCHAR* Text, INT Font) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text, 0, 0, 0, nullptr, 0, Font);
    // The canvas measures ": " as ":" alone, so the loop counts the one trailing blank and adds
    // one space's width; a null text counts no blanks.
    INT Blanks = 0;
    for (INT i = Text ? appStrlen(Text) : 0; i > 0 && Text[i - 1] == ' '; i--) Blanks++;
    if (Blanks) {
        FTextSize Blank;
        ZCGDevice::GetCharSize(&Blank, ' ', Font);
        Size.Width += Blanks * Blank.Width;
    }
    return Size.Width;
}

// A window's one timer, kept as the id ZSetTimer returned (0: not running).
void StopTimer(ZCWnd* Wnd, INT& Timer, INT ID) {
    // Only a started timer is killed, and the id is zeroed either way, so a second call does
    // nothing.
    if (Timer) Wnd->ZKillTimer(ID);
    Timer = 0;
}

// The banners' hide timer starts over at every show; when it fires it stops and the banner
// hides. 1 when the call was that timer's.
void StartHideTimer(ZCWnd* Banner, INT& Timer, INT ID, INT Milliseconds) {
    // Stopping first means a show during an earlier show replaces the hide timer instead of
    // leaving a second one running.
    StopTimer(Banner, Timer, ID);
    Timer = Banner->ZSetTimer(ID, Milliseconds);
}
INT HideOnTimer(ZCWnd* Banner, INT& Timer, INT ID, INT FiredID) {
    // A message for another id, or one that arrives after the timer was stopped, is not claimed
    // (0), so the banner's OnTimer returns 0 for it.
    if (FiredID != ID || !Timer) return 0;
    StopTimer(Banner, Timer, ID);
    Banner->HideWindow();
    return 1;
}

}  // namespace

// ---- [Score bar] ------------------------------------------------------------------------------

namespace {

// The background pieces' texture regions (width; all 128 high).
constexpr INT TopBackRegionW[ZCBroadcastObserverTopWnd::BACK_PIECES] = {256, 256, 64, 32, 64, 256};
// Each digit and the colon are drawn 128 square, at 1:1 from their textures.
constexpr INT TopPieceH = 128;
constexpr INT TopDigitSize = 128;
constexpr INT TopDigitY = 28, TopColonY = 18;
// With W = 1024 (Mid 512), digit 1 starts at 407, the colon at 461 and digit 2 at 517.
constexpr INT TopDigit1Offset = -105, TopColonOffset = -51, TopDigit2Offset = 5;  // from the middle
// A name may take up to the stretch width plus this many pixels.
constexpr INT TopNameY = 40, TopNameWidthExtra = 130;

}  // namespace

// The controller may be null; each use below checks it and falls back to zero, the bar's own width
// or an empty name.
ZCBroadcastObserverTopWnd::ZCBroadcastObserverTopWnd(ZCBroadcastObserverWnd* Controller) : m_pController(Controller) {}

ZCBroadcastObserverTopWnd::~ZCBroadcastObserverTopWnd() { ConditionalDestroy(); }

INT ZCBroadcastObserverTopWnd::OnCreate() {
    guard(ZCBroadcastObserverTopWnd::OnCreate);
    ZCWnd::OnCreate();
    // The background pieces load 1-based (br_top_back1 on), the digits 0-based, so m_pDigits[n] is
    // the picture of digit n.
    for (INT i = 0; i < BACK_PIECES; i++)
        m_pBack[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.BroadcastObs.br_top_back%d"), i + 1), 0);
    for (INT i = 0; i < DIGITS; i++)
        m_pDigits[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.BroadcastObs.br_score%d"), i), 0);
    m_pColon = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_scorecolon"), 0);
    return 1;
    unguard;
}

INT ZCBroadcastObserverTopWnd::OnDestroy() {
    guard(ZCBroadcastObserverTopWnd::OnDestroy);
    // The three slide timers are stopped before the base destroy, so none outlives the window.
    StopTimers();
    return ZCWnd::OnDestroy();
    unguard;
}

// In the shown flow at most one of the three runs at a time: each phase stops its own timer before
// starting the next.
void ZCBroadcastObserverTopWnd::StopTimers() {
    StopTimer(this, m_SlideInTimer, SLIDE_IN_TIMER_ID);
    StopTimer(this, m_HoldTimer, HOLD_TIMER_ID);
    StopTimer(this, m_SlideOutTimer, SLIDE_OUT_TIMER_ID);
}

// Checked in the cycle's order; 0 when the bar is idle.
INT ZCBroadcastObserverTopWnd::GetRunningTimer() const {
    if (m_SlideInTimer) return SLIDE_IN_TIMER_ID;
    if (m_HoldTimer) return HOLD_TIMER_ID;
    if (m_SlideOutTimer) return SLIDE_OUT_TIMER_ID;
    return 0;
}

// Each show restarts the cycle from the slide-in, even mid-hold or mid-slide-out.
void ZCBroadcastObserverTopWnd::ShowWindow() {
    guard(ZCBroadcastObserverTopWnd::ShowWindow);
    ZCWnd::ShowWindow();
    StopTimers();
    m_SlideInTimer = ZSetTimer(SLIDE_IN_TIMER_ID, SLIDE_TIMER_MS);
    unguard;
}

INT ZCBroadcastObserverTopWnd::OnTimer(INT ID) {
    guard(ZCBroadcastObserverTopWnd::OnTimer);
    // The bar slides against the controller's top edge, or 0 without one.
    const INT Top = m_pController ? m_pController->m_Rect.Y : 0;
    if (ID == SLIDE_IN_TIMER_ID && m_SlideInTimer) {
        // One SLIDE_STEP down per tick; the check after the move lets the tick that reaches or
        // passes Top go on to the snap, which also undoes any overshoot.
        if (m_Rect.Y < Top) {
            MoveWindowEX(0, SLIDE_STEP);
            if (m_Rect.Y < Top) return 1;
        }
        // In place: the bar takes its full size and stays there a while.
        const INT ControllerX = m_pController ? m_pController->m_Rect.X : 0;
        // Without a controller the width falls back to the bar's own width plus BAR_MARGIN, so
        // subtracting the margin below keeps the current width.
        const FLOAT ControllerW = m_pController ? m_pController->m_Rect.Width : m_Rect.Width + (FLOAT)BAR_MARGIN;
        SetPosition(ControllerX + BAR_X, Top, (INT)ControllerW - BAR_MARGIN, BAR_H, 0, 0, 3);
        StopTimer(this, m_SlideInTimer, SLIDE_IN_TIMER_ID);
        m_HoldTimer = ZSetTimer(HOLD_TIMER_ID, HOLD_TIMER_MS);
    } else if (ID == HOLD_TIMER_ID && m_HoldTimer) {
        StopTimer(this, m_HoldTimer, HOLD_TIMER_ID);
        m_SlideOutTimer = ZSetTimer(SLIDE_OUT_TIMER_ID, SLIDE_TIMER_MS);
    } else if (ID == SLIDE_OUT_TIMER_ID && m_SlideOutTimer) {
        // The bar moves up until its bottom edge is at or above Top, then its timer stops; the
        // window is moved out of view, not hidden. Each branch also checks its timer variable, so
        // a stale message after a stop is ignored.
        if (m_Rect.Y + (INT)m_Rect.Height > Top) {
            MoveWindowEX(0, -SLIDE_STEP);
        } else {
            StopTimer(this, m_SlideOutTimer, SLIDE_OUT_TIMER_ID);
        }
    }
    return 1;
    unguard;
}

// Only 0 to 9 have pictures; any other score, such as 12, shows digit 0, and so does a team index
// above 1.
INT ZCBroadcastObserverTopWnd::GetScoreDigit(INT TeamIndex) const {
    if (!m_pController || TeamIndex > 1) return 0;
    const INT Score = m_pController->GetScore(TeamIndex);
    return Score >= 0 && Score <= 9 ? Score : 0;
}

UTexture* ZCBroadcastObserverTopWnd::GetScore(INT TeamIndex) const { return m_pDigits[GetScoreDigit(TeamIndex)]; }

// Empty without a controller or for an index above 1.
FString ZCBroadcastObserverTopWnd::GetTeamName(INT TeamIndex) const {
    return m_pController && TeamIndex <= 1 ? m_pController->GetTeamName(TeamIndex) : FString();
}

INT ZCBroadcastObserverTopWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverTopWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    // The seven pieces span 840 + 2·S pixels (two 256 ends, two stretches and 64 + 200 + 64 in the
    // middle); when that equals W the 200-wide middle piece is centred on Mid.
    const INT S = MiddleStretch(W);
    const INT Mid = W / 2;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // Left end, stretch, the middle's three pieces, stretch, right end.
    const INT PieceX[7] = {0, 256, 256 + S, 320 + S, 520 + S, 584 + S, 584 + 2 * S};
    const INT PieceW[7] = {256, S, 64, 200, 64, S, 256};
    // Texture 1 fills both stretches; the 200-wide middle piece is drawn from a region 32 wide.
    const INT PieceTex[7] = {0, 1, 2, 3, 4, 1, 5};
    for (INT i = 0; i < 7; i++)
        Device->DrawTexture(PieceX[i], 0, PieceW[i], TopPieceH, 0, 0, TopBackRegionW[PieceTex[i]], TopPieceH,
                            m_pBack[PieceTex[i]], 255, 1);
    Device->DrawTexture(Mid + TopDigit1Offset, TopDigitY, TopDigitSize, TopDigitSize, 0, 0, TopDigitSize, TopDigitSize,
                        GetScore(0), 255, 1);
    Device->DrawTexture(Mid + TopColonOffset, TopColonY, TopDigitSize, TopDigitSize, 0, 0, TopDigitSize, TopDigitSize,
                        m_pColon, 255, 1);
    Device->DrawTexture(Mid + TopDigit2Offset, TopDigitY, TopDigitSize, TopDigitSize, 0, 0, TopDigitSize, TopDigitSize,
                        GetScore(1), 255, 1);
    // Team 1's name ends at its digit; team 2's starts after the middle pieces.
    const FString Name1 = GetTeamName(0), Name2 = GetTeamName(1);
    // Right-aligned so the name ends at digit 1's left edge: Mid 512 and a 60-wide name give 512 −
    // 105 − 60 = 347.
    const INT Name1X = Mid + TopDigit1Offset - ObserverTextWidth(*Name1, NAME_FONT);
    Device->DrawTextW(Name1X, TopNameY, ObserverMsgTeam0Color, *Name1, S + TopNameWidthExtra, 0, 0, NAME_FONT);
    // Team 2's name starts at the right edge of the 200-wide middle piece.
    Device->DrawTextW(520 + S, TopNameY, ObserverMsgTeam1Color, *Name2, S + TopNameWidthExtra, 0, 0, NAME_FONT);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- [Skill-use messages] ---------------------------------------------------------------------

namespace {

// The whole window stretches this 32 x 256 region.
constexpr INT MsgWndBackRegionW = 32, MsgWndBackRegionH = 256;
// The per-team view's second column adds W / 2 to this indent.
constexpr INT MsgWndLineX = 20;

}  // namespace

ZCBroadcastObserverMsgWnd::ZCBroadcastObserverMsgWnd() {}

ZCBroadcastObserverMsgWnd::~ZCBroadcastObserverMsgWnd() { ConditionalDestroy(); }

INT ZCBroadcastObserverMsgWnd::OnCreate() {
    guard(ZCBroadcastObserverMsgWnd::OnCreate);
    ZCWnd::OnCreate();
    // The expiry clock runs for the window's whole life, from its creation.
    m_Timer = ZSetTimer(EXPIRY_TIMER_ID, EXPIRY_TIMER_MS);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_msg3_back"), 0);
    return 1;
    unguard;
}

INT ZCBroadcastObserverMsgWnd::OnDestroy() {
    guard(ZCBroadcastObserverMsgWnd::OnDestroy);
    StopTimer(this, m_Timer, EXPIRY_TIMER_ID);
    return ZCWnd::OnDestroy();
    unguard;
}

// Slot wraps into 0 to RING_LINES − 1, negative values too (−1 gives the last slot); a ring out of
// range reads ring 0.
const ZSkillUseMsg& ZCBroadcastObserverMsgWnd::GetLine(INT Ring, INT Slot) const {
    const INT R = Ring >= 0 && Ring < MSGRING_Count ? Ring : 0;
    const INT S = ((Slot % RING_LINES) + RING_LINES) % RING_LINES;
    return m_Rings[R][S];
}

// 0 for a ring out of range.
INT ZCBroadcastObserverMsgWnd::GetWritePos(INT Ring) const {
    return Ring >= 0 && Ring < MSGRING_Count ? m_WritePos[Ring] : 0;
}

// Overwrites the oldest slot and moves past it, so the write position always points at the oldest
// line and reading from it runs oldest to newest. Ring is not checked; callers pass the MSGRING
// constants.
void ZCBroadcastObserverMsgWnd::WriteLine(INT Ring, const ZSkillUseMsg& Line) {
    m_Rings[Ring][m_WritePos[Ring]] = Line;
    m_WritePos[Ring] = (m_WritePos[Ring] + 1) % RING_LINES;
}

// Every line goes to the combined ring and to its caster's team ring; a caster team other than 0
// or 1 lands only in the combined ring.
void ZCBroadcastObserverMsgWnd::AddSkillMsg(const FString& CasterName, INT CasterTeam, INT CasterIndex,
                                            const FString& TargetName, INT TargetTeam, INT TargetIndex,
                                            const FString& SkillName) {
    guard(ZCBroadcastObserverMsgWnd::AddSkillMsg);
    ZSkillUseMsg Line;
    Line.CasterName = CasterName;
    Line.TargetName = TargetName;
    Line.SkillName = SkillName;
    Line.CasterTeam = CasterTeam;
    Line.TargetTeam = TargetTeam;
    Line.CasterIndex = CasterIndex;
    Line.TargetIndex = TargetIndex;
    WriteLine(MSGRING_All, Line);
    if (CasterTeam == 0) WriteLine(MSGRING_Team0, Line);
    else if (CasterTeam == 1) WriteLine(MSGRING_Team1, Line);
    // A new line restarts the wait before the oldest line is removed.
    m_Expiry = EXPIRY_SECONDS;
    unguard;
}

// Cycles Both → PerTeam → None → Both; None stops expiry (−1), the other two restart its wait.
void ZCBroadcastObserverMsgWnd::SwitchMsgMode() {
    switch (m_Mode) {
    case MSGMODE_Both:
        m_Mode = MSGMODE_PerTeam;
        m_Expiry = EXPIRY_SECONDS;
        break;
    case MSGMODE_PerTeam:
        m_Mode = MSGMODE_None;
        m_Expiry = -1;
        break;
    default:
        m_Mode = MSGMODE_Both;
        m_Expiry = EXPIRY_SECONDS;
        break;
    }
}

// Scans from the write position, the oldest slot, and clears the first used line; 0 when the ring
// holds none.
UBOOL ZCBroadcastObserverMsgWnd::FreeOldest(INT Ring) {
    for (INT i = 0; i < RING_LINES; i++) {
        ZSkillUseMsg& Line = m_Rings[Ring][(m_WritePos[Ring] + i) % RING_LINES];
        if (Line.IsUsed()) {
            Line = ZSkillUseMsg();
            return 1;
        }
    }
    return 0;
}

// One call per timer tick: m_Expiry counts down to 0, the next tick removes one line and resets
// it, so with EXPIRY_SECONDS = N one line goes every N + 1 ticks. −1 means nothing to remove until
// AddSkillMsg or SwitchMsgMode sets it again.
void ZCBroadcastObserverMsgWnd::ExpireStep() {
    if (m_Expiry > 0) {
        m_Expiry--;
        return;
    }
    if (m_Expiry < 0) return;
    // Each ring loses lines only while its mode is shown.
    if (m_Mode == MSGMODE_Both) {
        m_Expiry = FreeOldest(MSGRING_All) ? EXPIRY_SECONDS : -1;
    } else if (m_Mode == MSGMODE_PerTeam) {
        const UBOOL bFreed0 = FreeOldest(MSGRING_Team0);
        const UBOOL bFreed1 = FreeOldest(MSGRING_Team1);
        // Both team rings lose a line in the same tick; expiry goes on while either still had one.
        m_Expiry = bFreed0 || bFreed1 ? EXPIRY_SECONDS : -1;
    }
}

// Other ids return 0, unclaimed.
INT ZCBroadcastObserverMsgWnd::OnTimer(INT ID) {
    if (ID != EXPIRY_TIMER_ID) return 0;
    ExpireStep();
    return 1;
}

// A team other than 0 or 1 reports not drawn; its colour is then unused.
DWORD ZCBroadcastObserverMsgWnd::TeamColor(INT TeamIndex, UBOOL& bDrawn) {
    bDrawn = TeamIndex == 0 || TeamIndex == 1;
    return TeamIndex == 1 ? ObserverMsgTeam1Color : ObserverMsgTeam0Color;
}

// The caster part is the number CasterIndex + 1 (index 0 shows 1), then the name when asked, then
// ">"; the target part has its number and name, the third part the separator, the last the skill
// name.
void ZCBroadcastObserverMsgWnd::MakeLineParts(const ZSkillUseMsg& Line, UBOOL bWithNames, FEventMatchText (&Parts)[4]) {
    Parts[0].AddNumber(Line.CasterIndex + 1);
    Parts[1].AddNumber(Line.TargetIndex + 1);
    if (bWithNames) {
        Parts[0].Add(*Line.CasterName);
        Parts[1].Add(*Line.TargetName);
    }
    Parts[0].Add(TEXT(">"));
    Parts[2].Add(TEXT(": "));
    Parts[3].Add(*Line.SkillName);
}

void ZCBroadcastObserverMsgWnd::DrawSkillText(ZCGDevice* Device, const ZSkillUseMsg& Line, INT X, INT Y,
                                              UBOOL bWithNames) {
    FEventMatchText Parts[4];
    MakeLineParts(Line, bWithNames, Parts);
    UBOOL bCasterDrawn = 0, bTargetDrawn = 0;
    const DWORD Colors[4] = {TeamColor(Line.CasterTeam, bCasterDrawn), TeamColor(Line.TargetTeam, bTargetDrawn),
                             ObserverMsgTeam1Color, ObserverMsgSkillColor};
    const UBOOL bDrawn[4] = {bCasterDrawn, bTargetDrawn, 1, 1};
    // Each part starts where the one before ends; a part of no team keeps its room.
    for (INT i = 0; i < 4; i++) {
        if (bDrawn[i]) Device->DrawTextW(X, Y, Colors[i], Parts[i], 0, 0, 0, TEXT_FONT);
        X += ObserverTextWidth(Parts[i], TEXT_FONT);
    }
}

INT ZCBroadcastObserverMsgWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverMsgWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, (INT)m_Rect.Height, 0, 0, MsgWndBackRegionW, MsgWndBackRegionH, m_pBackTexture, 255, 1);
    // A slot keeps its row: fewer than six lines sit at the bottom, the newest last.
    for (INT i = 0; i < RING_LINES; i++) {
        if (m_Mode == MSGMODE_Both) {
            const ZSkillUseMsg& Line = GetLine(MSGRING_All, m_WritePos[MSGRING_All] + i);
            if (Line.CasterName.Len()) DrawSkillText(Device, Line, MsgWndLineX, LINE_H * i, 1);
        } else if (m_Mode == MSGMODE_PerTeam) {
            const ZSkillUseMsg& Line0 = GetLine(MSGRING_Team0, m_WritePos[MSGRING_Team0] + i);
            const ZSkillUseMsg& Line1 = GetLine(MSGRING_Team1, m_WritePos[MSGRING_Team1] + i);
            if (Line0.CasterName.Len()) DrawSkillText(Device, Line0, MsgWndLineX, LINE_H * i, 0);
            if (Line1.CasterName.Len()) DrawSkillText(Device, Line1, W / 2 + MsgWndLineX, LINE_H * i, 0);
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- [Announcement banner] ------------------------------------------------------------------

namespace {

constexpr INT GMMsgPieceH = 128;

}  // namespace

ZCBroadcastObserverGMMsgWnd::~ZCBroadcastObserverGMMsgWnd() { ConditionalDestroy(); }

INT ZCBroadcastObserverGMMsgWnd::OnCreate() {
    guard(ZCBroadcastObserverGMMsgWnd::OnCreate);
    ZCWnd::OnCreate();
    m_Pieces.Load(TEXT("Q5UI_VD3.BroadcastObs.br_msg2_back%d"));
    // The banner starts with this system message's text; without that message m_Msg stays empty.
    if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(DEFAULT_MSG)) m_Msg = Msg->Text;
    return 1;
    unguard;
}

INT ZCBroadcastObserverGMMsgWnd::OnDestroy() {
    guard(ZCBroadcastObserverGMMsgWnd::OnDestroy);
    StopTimer(this, m_HideTimer, HIDE_TIMER_ID);
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCBroadcastObserverGMMsgWnd::ShowWindow() {
    guard(ZCBroadcastObserverGMMsgWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The hide timer restarts at every show, so the banner hides HIDE_TIMER_MS after its last
    // show.
    StartHideTimer(this, m_HideTimer, HIDE_TIMER_ID, HIDE_TIMER_MS);
    unguard;
}

INT ZCBroadcastObserverGMMsgWnd::OnTimer(INT ID) {
    guard(ZCBroadcastObserverGMMsgWnd::OnTimer);
    return HideOnTimer(this, m_HideTimer, HIDE_TIMER_ID, ID);
    unguard;
}

INT ZCBroadcastObserverGMMsgWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverGMMsgWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_Pieces.Draw(Device, W, ObserverBannerPieceW, GMMsgPieceH, 255);
    // Centred: W = 800 and a 300-wide text start at 250.
    const INT TextW = ObserverTextWidth(*m_Msg, TEXT_FONT);
    Device->DrawTextW(W / 2 - TextW / 2, TEXT_Y, ObserverMsgTextColor, *m_Msg, W, 0, 0, TEXT_FONT);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- [Picture banner] -------------------------------------------------------------------------

namespace {

constexpr INT SpecialPieceH = 512;
// Every picture's top sits 32 below the banner's.
constexpr INT SpecialPictureY = 32;
// Wide pictures are 512 across, centred at Mid − 256; W = 1024 puts them at 256.
constexpr INT SpecialWideW = 512, SpecialWideHalf = 256;
// Count pictures are 256 square at Mid − 128; W = 1024 puts them at 384.
constexpr INT SpecialCountSize = 256, SpecialCountHalf = 128;

}  // namespace

ZCBroadcastObserverSpecialMsgWnd::~ZCBroadcastObserverSpecialMsgWnd() { ConditionalDestroy(); }

INT ZCBroadcastObserverSpecialMsgWnd::OnCreate() {
    guard(ZCBroadcastObserverSpecialMsgWnd::OnCreate);
    ZCWnd::OnCreate();
    m_Pieces.Load(TEXT("Q5UI_VD3.BroadcastObs.br_msg1_back%d"));
    m_pStart = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_msg1_start"), 0);
    m_pFinish = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_msg1_finish"), 0);
    m_pGameOver = LoadTexture(TEXT("Q5UI_VD3.BroadcastObs.br_msg1_gameover"), 0);
    // br_msg1_count1 to count5 go into slots 0 to 4; GetPicture picks slot Type − EMMSG_Count1, so
    // count1 pairs with EMMSG_Count1.
    for (INT i = 0; i < 5; i++)
        m_pCounts[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.BroadcastObs.br_msg1_count%d"), i + 1), 0);
    return 1;
    unguard;
}

INT ZCBroadcastObserverSpecialMsgWnd::OnDestroy() {
    guard(ZCBroadcastObserverSpecialMsgWnd::OnDestroy);
    StopTimer(this, m_HideTimer, HIDE_TIMER_ID);
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCBroadcastObserverSpecialMsgWnd::ShowWindow() {
    guard(ZCBroadcastObserverSpecialMsgWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // The duration is chosen from m_MsgType as it is at the show, so the type must be set before
    // ShowWindow.
    StartHideTimer(this, m_HideTimer, HIDE_TIMER_ID, m_MsgType == EMMSG_Start ? START_HIDE_MS : HIDE_TIMER_MS);
    unguard;
}

INT ZCBroadcastObserverSpecialMsgWnd::OnTimer(INT ID) {
    guard(ZCBroadcastObserverSpecialMsgWnd::OnTimer);
    return HideOnTimer(this, m_HideTimer, HIDE_TIMER_ID, ID);
    unguard;
}

// Finish and game over draw 512 x 256, start 512 x 512, counts 256 x 256, each at 1:1; any other
// type gives null and OnPaint draws only the background.
UTexture* ZCBroadcastObserverSpecialMsgWnd::GetPicture(INT Type, INT Width, ZCRect& Out) const {
    const INT Mid = Width / 2;
    switch (Type) {
    case EMMSG_Finish: Out = ZCRect(Mid - SpecialWideHalf, SpecialPictureY, SpecialWideW, 256); return m_pFinish;
    case EMMSG_Start: Out = ZCRect(Mid - SpecialWideHalf, SpecialPictureY, SpecialWideW, 512); return m_pStart;
    case EMMSG_GameOver: Out = ZCRect(Mid - SpecialWideHalf, SpecialPictureY, SpecialWideW, 256); return m_pGameOver;
    default: break;
    }
    if (Type >= EMMSG_Count1 && Type <= EMMSG_Count5) {
        Out = ZCRect(Mid - SpecialCountHalf, SpecialPictureY, SpecialCountSize, SpecialCountSize);
        return m_pCounts[Type - EMMSG_Count1];
    }
    return nullptr;
}

INT ZCBroadcastObserverSpecialMsgWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCBroadcastObserverSpecialMsgWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_Pieces.Draw(Device, W, ObserverBannerPieceW, SpecialPieceH, 255);
    ZCRect Place;
    if (UTexture* Picture = GetPicture(m_MsgType, W, Place))
        Device->DrawTexture(Place.X, Place.Y, (INT)Place.Width, (INT)Place.Height, 0, 0, (INT)Place.Width,
                            (INT)Place.Height, Picture, 255, 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
