// Window sticking: while a stuckable window (style 0x1000) is dragged by its title bar or
// its icon, it snaps to the screen edges and to the edges of other shown stuckable windows
// within 10 pixels, and comes loose once the mouse pulls it further away. Sticks are kept
// on both sides; a null entry stands for the screen edge. Stuck groups keep their relative
// place on the screen when a state root window is resized.
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"
#include "ZWnd.h"
#include "ZWndPrivate.h"

namespace {
// Special handle values of IsStuck.
ZCWndHandle* const StuckAnything = (ZCWndHandle*)(PTRINT)-1;
// IsStuck answers true for this value when the direction's list holds a window handle, not only a
// null screen edge. Two entries cannot both be null, since StickWnd never adds an entry already
// present, so any list of two or more holds a window.
ZCWndHandle* const StuckAnyWindow = (ZCWndHandle*)(PTRINT)-2;

inline INT Abs(INT V) { return V < 0 ? -V : V; }

// Fails the assertion for any direction outside 0 to SD_MAX; Line is passed only to the failure
// report.
void CheckDirection(INT Direction, INT Line) {
    if (!(0 <= Direction && Direction < SD_MAX))
        appFailAssert("0 <= a_nStickDirection && a_nStickDirection < SD_MAX", "Src/ZWnd", Line);
}
}  // namespace

// Maps each side to the side facing it. StickWnd and UnstickWnd use it to mirror a stick on the
// other window. Any other value fails the assertion.
INT ZCWnd::GetOppStickDirection(INT Direction) {
    switch (Direction) {
    case SD_TOP: return SD_BOTTOM;
    case SD_BOTTOM: return SD_TOP;
    case SD_LEFT: return SD_RIGHT;
    case SD_RIGHT: return SD_LEFT;
    default: appFailAssert("FALSE", "Src/ZWnd", 3382);
    }
}

// Direction -1 asks every side in turn. Handle may be null (the screen edge), one of the two
// special values, or a window's handle, which is compared by address only, with no liveness check.
INT ZCWnd::IsStuck(INT Direction, ZCWndHandle* Handle) {
    if (Direction == -1) {
        for (INT d = 0; d < SD_MAX; d++)
            if (IsStuck(d, Handle)) return 1;
        return 0;
    }
    CheckDirection(Direction, 3272);
    const TArray<ZCWndHandle*>& List = m_StuckWnd[Direction];
    if (Handle == StuckAnything) return List.Num() > 0;
    if (Handle == StuckAnyWindow) return List.Num() >= 2 || (List.Num() == 1 && List(0) != nullptr);
    return List.ContainsItem(Handle);
}

// A window stays stuck to another on one side only: the handle is first taken off every other
// side, and each removal is mirrored. The entry is added before the mirrored call, so that call's
// own mirror test finds it and stops the recursion. Example: A sticking left to B puts B in A's
// left list, then B's call puts A in B's right list and finds A already holding B on the left.
void ZCWnd::StickWnd(INT Direction, ZCWndHandle* Handle) {
    guard(ZCWnd::StickWnd);
    CheckDirection(Direction, 3308);
    if (IsStuck(Direction, Handle)) return;
    if (Handle)
        for (INT d = 0; d < SD_MAX; d++)
            if (d != Direction && IsStuck(d, Handle)) UnstickWnd(d, Handle);
    m_StuckWnd[Direction].AddItem(Handle);
    if (Handle && Handle->m_pWnd && m_pHandle) {
        const INT Opp = GetOppStickDirection(Direction);
        if (!Handle->m_pWnd->IsStuck(Opp, m_pHandle)) Handle->m_pWnd->StickWnd(Opp, m_pHandle);
    }
    unguard;
}

// The entry is removed before the mirror, so the other window's mirrored call finds it gone at its
// own first test and does not call back.
void ZCWnd::UnstickWnd(INT Direction, ZCWndHandle* Handle) {
    guard(ZCWnd::UnstickWnd);
    if (!IsStuck(Direction, Handle)) return;
    m_StuckWnd[Direction].RemoveItem(Handle);
    if (Handle && Handle->m_pWnd && m_pHandle) {
        const INT Opp = GetOppStickDirection(Direction);
        if (Handle->m_pWnd->IsStuck(Opp, m_pHandle)) Handle->m_pWnd->UnstickWnd(Opp, m_pHandle);
    }
    unguard;
}

void ZCWnd::InitStuckState() {
    for (INT d = 0; d < SD_MAX; d++) m_StuckWnd[d].Empty();
}

// bHadSticks is read before InitStuckState empties the arrays; those arrays are emptied without
// mirroring, which is why the sweep below is needed.
void ZCWnd::UnstickAll() {
    guard(ZCWnd::UnstickAll);
    ZCVirtualWndMain* Root = GetRoot();
    UBOOL bHadSticks = 0;
    for (INT d = 0; d < SD_MAX; d++) bHadSticks |= m_StuckWnd[d].Num() > 0;
    InitStuckState();
    // Sticks are kept on both sides, but placing a window by program empties only its own
    // arrays: other windows may still name this one. Sweep them all when this window could
    // have been stuck to.
    if (!Root || !m_pHandle || (!bHadSticks && !(m_dwStyle & ZWS_STUCKABLE))) return;
    const TArray<ZCWndHandle*>& Registry = Root->GetRegistry();
    for (INT i = 0; i < Registry.Num(); i++) {
        ZCWnd* W = Registry(i) ? Registry(i)->m_pWnd : nullptr;
        if (!W || W == this) continue;
        for (INT d = 0; d < SD_MAX; d++) W->m_StuckWnd[d].RemoveItem(m_pHandle);
    }
    unguard;
}

// Collects the whole stuck group depth first. The ContainsItem test stops at windows already
// collected, so mutual entries (A names B, B names A) do not loop.
void ZCWnd::GetStuckWndList(TArray<ZCWnd*>* List) {
    guard(ZCWnd::GetStuckWndList);
    if (!List) appFailAssert("a_StuckWndList", "Src/ZWnd", 3203);
    if (List->ContainsItem(this)) return;
    List->AddItem(this);
    for (INT d = 0; d < SD_MAX; d++) {
        // A stuck handle whose window has gone (or a screen edge, null) leads nowhere.
        const TArray<ZCWndHandle*> Entries = m_StuckWnd[d];
        for (INT i = 0; i < Entries.Num(); i++)
            if (ZCWnd* W = ZCWndRef(Entries(i)).Get()) W->GetStuckWndList(List);
    }
    unguard;
}

// Grows the caller's Rect, usually seeded with this window's own rectangle, to the bounding box of
// the stuck group. Each out-pointer receives the member whose edge sets that side, or this window
// if none reaches past it. Example: Rect X=100 W=50 and a member at X=80 W=40 give X=80 W=70 with
// that member as Left; its right edge, 120, stays inside 150.
void ZCWnd::GetPositioningRect(ZCRect* Rect, ZCWnd** Left, ZCWnd** Right, ZCWnd** Top, ZCWnd** Bottom) {
    guard(ZCWnd::GetPositioningRect);
    if (!Rect) appFailAssert("a_pRect", "Src/ZWnd", 3087);
    ZCWnd* L = this;
    ZCWnd* R = this;
    ZCWnd* T = this;
    ZCWnd* B = this;
    TArray<ZCWnd*> Group;
    GetStuckWndList(&Group);
    for (INT i = 0; i < Group.Num(); i++) {
        ZCWnd* W = Group(i);
        if (!W) appFailAssert("pStuckWnd", "Src/ZWnd", 3095);
        const ZCRect& WR = W->m_Rect;
        // Widening by the left shift keeps the right edge in place before the right-edge test
        // reads it.
        if (WR.X < Rect->X) {
            Rect->Width += (FLOAT)(Rect->X - WR.X);
            Rect->X = WR.X;
            L = W;
        }
        if (WR.Y < Rect->Y) {
            Rect->Height += (FLOAT)(Rect->Y - WR.Y);
            Rect->Y = WR.Y;
            T = W;
        }
        if ((FLOAT)WR.X + WR.Width > (FLOAT)Rect->X + Rect->Width) {
            Rect->Width = (FLOAT)WR.X + WR.Width - (FLOAT)Rect->X;
            R = W;
        }
        if ((FLOAT)WR.Y + WR.Height > (FLOAT)Rect->Y + Rect->Height) {
            Rect->Height = (FLOAT)WR.Y + WR.Height - (FLOAT)Rect->Y;
            B = W;
        }
    }
    if (Left) *Left = L;
    if (Right) *Right = R;
    if (Top) *Top = T;
    if (Bottom) *Bottom = B;
    unguard;
}

// Called with the drag's proposed move in DX and DY, which it may override. GX and GY are the grab
// point inside the window: the icon's own offset, or the frame's offset plus its client position.
// Without either, no sticking applies.
void ZCWnd::StickToWindow(INT* DX, INT* DY) {
    guard(ZCWnd::StickToWindow);
    if (!DX || !DY || !(m_dwStyle & ZWS_STUCKABLE) || !GConsoleServices) return;
    INT GX, GY;
    if (ZCIcon* Icon = Cast<ZCIcon>(this)) {
        GX = Icon->m_GrabOffsetX;
        GY = Icon->m_GrabOffsetY;
    } else if (m_pFrameCtrl) {
        const ZCPoint FramePos = m_pFrameCtrl->GetClientPosition();
        GX = m_pFrameCtrl->m_GrabOffsetX + FramePos.X;
        GY = m_pFrameCtrl->m_GrabOffsetY + FramePos.Y;
    } else {
        return;
    }
    INT MX = 0, MY = 0;
    GConsoleServices->GetMousePosition(MX, MY);
    const INT X = m_Rect.X, Y = m_Rect.Y, W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT SX = GTOVScreenX, SY = GTOVScreenY;

    // Screen edges already stuck: each lets go once the mouse pulls far enough.
    if (IsStuck(SD_LEFT, nullptr)) {
        // Stuck left means X is 0, so MX - GX is the whole move. Example: GX=20 and the mouse at
        // 35 give 15, which is at least 10, so DX=15 and the edge lets go. The early return skips
        // every other snap in that call.
        if (Abs(MX - GX) >= 10) { *DX = MX - GX; UnstickWnd(SD_LEFT, nullptr); return; }
        *DX = 0;
    }
    if (IsStuck(SD_TOP, nullptr)) {
        if (Abs(MY - GY) >= 10) { *DY = MY - GY; UnstickWnd(SD_TOP, nullptr); return; }
        *DY = 0;
    }
    if (IsStuck(SD_RIGHT, nullptr)) {
        if (Abs(MX - X - GX) >= 10) { *DX = MX - X - GX; UnstickWnd(SD_RIGHT, nullptr); return; }
        *DX = 0;
    }
    if (IsStuck(SD_BOTTOM, nullptr)) {
        // The bottom edge lets go one pixel later than the other three.
        if (Abs(MY - Y - GY) >= 11) { *DY = MY - Y - GY; UnstickWnd(SD_BOTTOM, nullptr); return; }
        *DY = 0;
    }
    // Screen edges within reach.
    if (!IsStuck(SD_LEFT, nullptr) && -9 <= X && X <= 9) { *DX = -X; StickWnd(SD_LEFT, nullptr); }
    if (!IsStuck(SD_TOP, nullptr) && -9 <= Y && Y <= 9) { *DY = -Y; StickWnd(SD_TOP, nullptr); }
    if (!IsStuck(SD_RIGHT, nullptr) && SX - 10 < X + W && X + W < SX + 10) { *DX = SX - (X + W); StickWnd(SD_RIGHT, nullptr); }
    if (!IsStuck(SD_BOTTOM, nullptr) && SY - 10 < Y + H && Y + H < SY + 10) { *DY = SY - (Y + H); StickWnd(SD_BOTTOM, nullptr); }

    // Other shown stuckable windows.
    ZCVirtualWndMain* Root = GetRoot();
    if (!Root) return;
    const TArray<ZCWndHandle*> Stuckable = Root->GetStuckableWindows();
    for (INT i = 0; i < Stuckable.Num(); i++) {
        ZCWndHandle* E = Stuckable(i);
        // Skipped: null entries, this window's own handle, and handles the root does not report as
        // live.
        if (!E || E == m_pHandle || !Root->IsLiveHandle(E)) continue;
        ZCWnd* EW = E->m_pWnd;
        if (!EW || !EW->IsShowWindow()) continue;
        const INT EX = EW->m_Rect.X, EY = EW->m_Rect.Y, EWd = (INT)EW->m_Rect.Width, EH = (INT)EW->m_Rect.Height;
        // Both overlap tests are inclusive, so windows that only meet at a corner count as
        // overlapping.
        const UBOOL bVOverlap = Y <= EY + EH && EY <= Y + H;
        const UBOOL bHOverlap = X <= EX + EWd && EX <= X + W;
        // Stuck to E: the move is held at 0 while the mouse stays within 10 pixels of where the
        // stuck place puts the grab point, and the sides still overlap. Otherwise the window
        // follows the mouse, lets go of E, and continue skips snapping back to E in the same call.
        if (IsStuck(SD_LEFT, E)) {
            if (Abs(MX - (EX + EWd + GX)) < 10 && bVOverlap) *DX = 0;
            else { *DX = MX - EX - GX - EWd; UnstickWnd(SD_LEFT, E); continue; }
        }
        if (IsStuck(SD_TOP, E)) {
            if (Abs(MY - (EY + EH + GY)) < 10 && bHOverlap) *DY = 0;
            else { *DY = MY - EY - GY - EH; UnstickWnd(SD_TOP, E); continue; }
        }
        // For right and bottom sticks, the window's current X or Y is the stuck place, so MX - X -
        // GX is the pull from it.
        if (IsStuck(SD_RIGHT, E)) {
            if (Abs(MX - X - GX) < 10 && bVOverlap) *DX = 0;
            else { *DX = MX - X - GX; UnstickWnd(SD_RIGHT, E); continue; }
        }
        if (IsStuck(SD_BOTTOM, E)) {
            if (Abs(MY - Y - GY) < 10 && bHOverlap) *DY = 0;
            else { *DY = MY - Y - GY; UnstickWnd(SD_BOTTOM, E); continue; }
        }
        // The left-edge snap is withheld while stuck below E (kept as the layout relies on it).
        if (!IsStuck(SD_BOTTOM, E) && EX + EWd - 10 < X && X < EX + EWd + 10 && bVOverlap) {
            *DX = EX + EWd - X;
            StickWnd(SD_LEFT, E);
        }
        if (!IsStuck(SD_TOP, E) && EY + EH - 10 < Y && Y < EY + EH + 10 && bHOverlap) {
            *DY = EY + EH - Y;
            StickWnd(SD_TOP, E);
        }
        // Snapping to E's left side is not tried while this window holds E on its left. StickWnd
        // would otherwise move the stick from one side to the other within the same call.
        if (!IsStuck(SD_RIGHT, E) && !IsStuck(SD_LEFT, E) && EX - 10 < X + W && X + W < EX + 10 && bVOverlap) {
            *DX = EX - (X + W);
            StickWnd(SD_RIGHT, E);
        }
        if (!IsStuck(SD_BOTTOM, E) && !IsStuck(SD_TOP, E) && EY - 10 < Y + H && Y + H < EY + 10 && bHOverlap) {
            *DY = EY - (Y + H);
            StickWnd(SD_BOTTOM, E);
        }
    }
    unguard;
}

// On a root resize from Old to New size, moves the whole stuck group so that its left and top keep
// their share of the free space. ZWF_REARRANGED is set on every member, so calls for the group's
// other members return at once.
void ZCWnd::RearrangePosition(FLOAT OldWidth, FLOAT OldHeight, FLOAT NewWidth, FLOAT NewHeight) {
    guard(ZCWnd::RearrangePosition);
    if (m_dwZWndFlags & ZWF_REARRANGED) return;
    if (m_pRelativeSize) SetWindowSize(0.f, 0.f);
    ZCRect G = m_Rect;
    ZCWnd* L = this;
    ZCWnd* T = this;
    GetPositioningRect(&G, &L, nullptr, &T, nullptr);
    const INT LX = L->m_Rect.X, TY = T->m_Rect.Y;
    const FLOAT GW = (FLOAT)(INT)G.Width, GH = (FLOAT)(INT)G.Height;
    // The ratio is refreshed only when more than 200 pixels were free; otherwise the earlier ratio
    // is kept. Example: a group 300 wide at LX=350 on width 1000 gives 350/700 = 0.5. On width
    // 1600 the group goes to 0.5 × 1300 = 650, so DX=300.
    if (GW + 200.f < OldWidth) m_fRearrangeRatioX = (FLOAT)LX / (OldWidth - GW);
    if (GH + 200.f < OldHeight) m_fRearrangeRatioY = (FLOAT)TY / (OldHeight - GH);
    // When the group no longer fits the new size, DX = -LX places its left edge at 0.
    FLOAT DX = (FLOAT)-LX, DY = (FLOAT)-TY;
    if (GW < NewWidth) DX = m_fRearrangeRatioX * (NewWidth - GW) - (FLOAT)LX;
    if (GH < NewHeight) DY = m_fRearrangeRatioY * (NewHeight - GH) - (FLOAT)TY;
    TArray<ZCWnd*> Group;
    GetStuckWndList(&Group);
    for (INT i = 0; i < Group.Num(); i++) {
        ZCWnd* W = Group(i);
        if (!W) appFailAssert("pStuckWnd", "Src/ZWnd", 3190);
        W->SetZWndFlags(ZWF_REARRANGED);
        // Every member moves by the same truncated amount, so the members keep their places
        // relative to one another.
        W->MoveChildWindow((INT)DX, (INT)DY, 0.f);
    }
    unguard;
}
