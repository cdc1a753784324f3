// Window geometry: moves (immediate and timed), placing with a remembered screen rule,
// anchors, default positions, absolute and relative sizes, the resize grip and clipping to
// the parent. Float-to-int conversions truncate toward zero.
//
// Places, offsets and sizes come from files, definitions, scripts and the server, and may be
// any 32-bit number: every place and size set here is held to +-WND_MAX_COORD (ZWndTypes.h)
// and every sum is made wide first. Within that range the results are those of the plain
// arithmetic.
#include <new>

#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameCtrl.h"
#include "ZIcon.h"
#include "ZWnd.h"
#include "ZWndPrivate.h"

namespace {
// Anchors may chain (a window anchored to one anchored to another); a cycle built by the
// owners would recurse without end, so the chain is cut at this depth.
const INT MaxAnchorDepth = 64;
// Counts the immediate MoveChildWindow calls now nested, across every window at once. Each level
// of child recursion counts as well as each anchor follower, so the limit also stops moves in a
// child tree more than MaxAnchorDepth levels deep.
INT GAnchorDepth = 0;

// Raises the count when it is made and lowers it when it goes out of scope, so the count comes
// back down however MoveChildWindow's body is left.
struct FAnchorDepth {
    FAnchorDepth() { GAnchorDepth++; }
    ~FAnchorDepth() { GAnchorDepth--; }
};

// The object is built in memory taken from GMalloc rather than from operator new. Whatever frees
// it must therefore run the destructor and give the memory back to GMalloc, not use plain delete.
ZCRelativeSize* NewRelativeSize() {
    return new (GMalloc->Malloc(sizeof(ZCRelativeSize), TEXT("new"))) ZCRelativeSize;
}
}  // namespace

// ---- ZCRelativeSize -----------------------------------------------------------------------

INT ZCRelativeSize::GetWidth(ZCWnd* Parent) const {
    if (!Parent) return 0;
    // With no parent the width is 0. Example: a ratio of 0.5, a parent width of 300 and an offset
    // of -10 give 150 - 10 = 140.
    return appWndCoordF(WidthRatio * Parent->m_Rect.Width + (FLOAT)WidthOffset);
}

INT ZCRelativeSize::GetHeight(ZCWnd* Parent) const {
    if (!Parent) return 0;
    FLOAT H = Parent->m_Rect.Height;
    // A parent with a top frame loses 20 from its height first. Example: a parent of height 200
    // with that frame, a ratio of 1.0 and an offset of 0 give 180.
    if ((Parent->GetWindowStyle() & ZWS_FRAME) && Parent->m_nFrameDirection == DT_Top) H -= 20.f;
    return appWndCoordF(HeightRatio * H + (FLOAT)HeightOffset);
}

// ---- Anchor points ------------------------------------------------------------------------

INT ZCWnd::GetAnchorPoint(INT Type, ZCPoint* Out) const {
    if (!Out) return 0;
    const FLOAT X = (FLOAT)m_Rect.X, Y = (FLOAT)m_Rect.Y, W = m_Rect.Width, H = m_Rect.Height;
    // Half sizes truncate toward zero. Example: X = 10 and W = 25 give a TopCenter X of 22.5, so
    // 22. X = -30 and W = 25 give -17.5, so -17.
    auto P = [](FLOAT PX, FLOAT PY) { return ZCPoint(appWndCoordF(PX), appWndCoordF(PY)); };
    switch (Type) {
    case AT_TopLeft: *Out = P(X, Y); return 1;
    case AT_TopCenter: *Out = P(X + W * 0.5f, Y); return 1;
    case AT_TopRight: *Out = P(X + W, Y); return 1;
    case AT_CenterLeft: *Out = P(X, Y + H * 0.5f); return 1;
    case AT_CenterCenter: *Out = P(X + W * 0.5f, Y + H * 0.5f); return 1;
    case AT_CenterRight: *Out = P(X + W, Y + H * 0.5f); return 1;
    case AT_BottomLeft: *Out = P(X, Y + H); return 1;
    case AT_BottomCenter: *Out = P(X + W * 0.5f, Y + H); return 1;
    case AT_BottomRight: *Out = P(X + W, Y + H); return 1;
    // An unknown type leaves *Out as it was. MoveChildWindow does not check this result.
    default: return 0;
    }
}

INT ZCWnd::IsAnchored() const {
    // True when a point is set and either the target reference is live or no target name is
    // pending. The parent-relative SetAnchor sets neither a target nor a name, so it counts as
    // anchored. A named anchor with no target reference does not, and neither does a point of 0.
    return m_nAnchorPoint != 0 && (m_pAnchorTarget || m_AnchorRelativeTo.Len() == 0) ? 1 : 0;
}

INT ZCWnd::ApplyAnchor() {
    guard(ZCWnd::ApplyAnchor);
    // A zero immediate move is enough here, because MoveChildWindow replaces the deltas of an
    // anchored window with the shift that snaps it to its anchor. The method returns 1 whether or
    // not anything moved.
    if (IsAnchored()) MoveChildWindow(0, 0, 0.f);
    return 1;
    unguard;
}

ZCWnd* ZCWnd::GetAnchorTarget() const {
    ZCWnd* Target = m_pAnchorTarget.Get();
    // With no live target (a parent-relative anchor, or a target that has gone), the parent is the
    // anchor target.
    return Target ? Target : GetParentWnd();
}

void ZCWnd::AddAnchorChildWnd(ZCWnd* Wnd) {
    // Only a registered window can follow: the list keeps references, which need a handle.
    if (Wnd && Wnd != this)
        if (ZCWndRef Follower = ZCWndRef::To(Wnd)) m_AnchorChildWnds.AddUniqueItem(Follower);
}

void ZCWnd::RemoveAnchorChildWnd(ZCWnd* Wnd) {
    // Entries of windows that have gone leave too. The window's own handle is still allocated
    // here even while it is being destroyed, so its entry is recognised by handle and serial.
    ZCWndHandle* Handle = Wnd ? Wnd->GetHandle() : nullptr;
    std::vector<ZCWndRef>& List = m_AnchorChildWnds.GetStd();
    // A single erase-remove pass drops both dead references and the entry for this handle, keeping
    // the order of the rest.
    List.erase(std::remove_if(List.begin(), List.end(),
                              [Handle](const ZCWndRef& R) { return !R || R.IsFor(Handle); }),
               List.end());
}

TArray<ZCWnd*> ZCWnd::GetAnchorChildWnds() const {
    // Returns a separate array of only the live followers, so later changes to the list do not
    // reach the caller.
    TArray<ZCWnd*> Out;
    for (const ZCWndRef& R : m_AnchorChildWnds)
        if (ZCWnd* W = R.Get()) Out.AddItem(W);
    return Out;
}

// ---- Moves --------------------------------------------------------------------------------

void ZCWnd::MoveChildWindow(INT DX, INT DY, FLOAT Time) {
    guard(ZCWnd::MoveChildWindow);
    // A timed move only records the target and a speed per second and returns; TickTransitions
    // steps it each frame and finally jumps to the target. Example: X = 100, DX = 50 and Time =
    // 0.5 give a target of 150 and a speed of 100, so a 0.1 s frame moves X to 110. A new timed
    // move replaces any running one, and anchors are not consulted here.
    if (Time != 0.f) {
        m_nMoveTargetX = appWndAdd(m_Rect.X, DX);
        m_nMoveTargetY = appWndAdd(m_Rect.Y, DY);
        m_fMoveSpeedX = (FLOAT)DX / Time;
        m_fMoveSpeedY = (FLOAT)DY / Time;
        m_fMoveTransitionTime = Time;
        return;
    }
    // Past the depth limit the move is dropped without any notice.
    if (GAnchorDepth >= MaxAnchorDepth) return;
    FAnchorDepth Depth;
    // An anchored window ignores the deltas it was given and moves by whatever puts its own point
    // on the target's point plus the offset. Example: a target BottomLeft at (50,200), an own
    // TopLeft at (80,90) and an offset of (0,5) give DX = -30 and DY = 115.
    if (IsAnchored()) {
        if (ZCWnd* Target = GetAnchorTarget()) {
            ZCPoint TP, OP;
            Target->GetAnchorPoint(m_nAnchorTargetPoint, &TP);
            GetAnchorPoint(m_nAnchorPoint, &OP);
            DX = appWndCoord((SQWORD)TP.X + m_nAnchorOffsetX - OP.X);
            DY = appWndCoord((SQWORD)TP.Y + m_nAnchorOffsetY - OP.Y);
        }
    }
    // Moved by what the window actually moved: a window held at the range's edge moves its
    // children no further than itself.
    const INT OldX = m_Rect.X, OldY = m_Rect.Y;
    m_Rect.X = appWndAdd(m_Rect.X, DX);
    m_Rect.Y = appWndAdd(m_Rect.Y, DY);
    DX = appWndCoord((SQWORD)m_Rect.X - OldX);
    DY = appWndCoord((SQWORD)m_Rect.Y - OldY);
    NoteWndLayoutChange();
    FChildSnapshot Children(this);
    // Each child gets the same delta. A child that is itself anchored recomputes its own delta
    // against its target, which has already moved.
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->MoveChildWindow(DX, DY, 0.f);
    // A copy: an anchored window's ApplyAnchor may change the array or destroy windows.
    const TArray<ZCWndRef> Anchored = m_AnchorChildWnds;
    for (INT i = 0; i < Anchored.Num(); i++)
        if (m_AnchorChildWnds.ContainsItem(Anchored(i)))
            if (ZCWnd* Follower = Anchored(i).Get()) Follower->ApplyAnchor();
    unguard;
}

void ZCWnd::MoveWindow(INT DX, INT DY, FLOAT Time) {
    guard(ZCWnd::MoveWindow);
    // A zero move returns before MoveChildWindow, so unlike ApplyAnchor it never re-snaps an
    // anchored window.
    if (DX == 0 && DY == 0) return;
    // While sticky windows are on, StickToWindow may change the deltas before the move.
    if (GIsStickyWindow) StickToWindow(&DX, &DY);
    MoveChildWindow(DX, DY, Time);
    unguard;
}

void ZCWnd::MoveWindowAbs(INT X, INT Y) {
    // This goes through MoveWindow, so sticking applies, and an anchored window ends up at its
    // anchor rather than at X,Y.
    MoveWindow(appWndCoord((SQWORD)X - m_Rect.X), appWndCoord((SQWORD)Y - m_Rect.Y), 0.f);
}

// Skips MoveWindow's zero check and sticking.
void ZCWnd::MoveWindowEX(INT DX, INT DY) { MoveChildWindow(DX, DY, 0.f); }

// ---- Placing ------------------------------------------------------------------------------

void ZCWnd::SetPosition(INT X, INT Y, INT Width, INT Height, UBOOL bScreenPos, INT KindX, INT KindY) {
    guard(ZCWnd::SetPosition);
    // When a screen position is asked for, the rule is remembered for SetDefaultPosition. X kind 1
    // keeps the distance from the right edge: on a screen 1024 wide, X = 200 stores 824, and on a
    // screen 1280 wide the window is later placed at 456. Kind 2 stores the width to centre the
    // window later, kind 5 keeps the offset from the middle, and kind 0 stores X as given. For Y,
    // kind 3 is plain, kind 4 measures from the bottom, and kinds 2 and 5 work as for X. Other
    // kinds keep the old stored value.
    if (bScreenPos) {
        m_bScreenPos = 1;
        m_nScreenPosKindX = KindX;
        m_nScreenPosKindY = KindY;
        switch (KindX) {
        case 0: m_nScreenPosX = appWndCoord(X); break;
        case 1: m_nScreenPosX = appWndCoord((SQWORD)GTOVScreenX - X); break;
        case 2: m_nScreenPosX = appWndCoord(Width); break;
        case 5: m_nScreenPosX = appWndCoord((SQWORD)GTOVScreenX / 2 - X); break;
        default: break;
        }
        switch (KindY) {
        case 2: m_nScreenPosY = appWndCoord(Height); break;
        case 3: m_nScreenPosY = appWndCoord(Y); break;
        case 4: m_nScreenPosY = appWndCoord((SQWORD)GTOVScreenY - Y); break;
        case 5: m_nScreenPosY = appWndCoord((SQWORD)GTOVScreenY / 2 - Y); break;
        default: break;
        }
    }
    InitStuckState();
    const INT OldX = m_Rect.X, OldY = m_Rect.Y;
    m_Rect.X = appWndCoord(X);
    m_Rect.Y = appWndCoord(Y);
    // A width or height of 0 or less keeps the current size, which is how the icon calls
    // reposition without resizing.
    if (Width > 0) m_Rect.Width = appWndLength(Width);
    if (Height > 0) m_Rect.Height = appWndLength(Height);
    // X and Y are relative to the parent's origin, and absolute when there is no parent.
    if (ZCWnd* Parent = GetParentWnd()) {
        m_Rect.X = appWndAdd(m_Rect.X, Parent->m_Rect.X);
        m_Rect.Y = appWndAdd(m_Rect.Y, Parent->m_Rect.Y);
    }
    NoteWndLayoutChange();
    const INT DX = appWndCoord((SQWORD)m_Rect.X - OldX), DY = appWndCoord((SQWORD)m_Rect.Y - OldY);
    FChildSnapshot Children(this);
    // Children shift by the window's actual change, so they keep their places inside it.
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->MoveWindowEX(DX, DY);
    if (m_dwStyle & ZWS_CLIPTOPARENT) {
        // The clip may hide the window or shrink its rect; the clipped rect itself is not needed
        // here.
        ZCRect Ignored;
        ClipToParent(&Ignored);
    }
    unguard;
}

void ZCWnd::MoveWindowRelativeTo(INT X, INT Y, const ZCRect& Rect) {
    guard(ZCWnd::MoveWindowRelativeTo);
    InitStuckState();
    // These are two separate moves, each of which moves the children and re-applies followers'
    // anchors. An anchored window snaps back to its anchor after each one.
    MoveWindowEX(appWndCoord((SQWORD)Rect.X + X - m_Rect.X), 0);
    MoveWindowEX(0, appWndCoord((SQWORD)Rect.Y + Y - m_Rect.Y));
    unguard;
}

void ZCWnd::CenterWindowHorizontally() {
    guard(ZCWnd::CenterWindowHorizontally);
    InitStuckState();
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return;
    // Example: a parent at X 100 with width 400 and a child at X 150 with width 100 give RelX = 50
    // and a move of 200 - 50 - 50 = 100. The child lands at 250, so its centre matches the
    // parent's at 300.
    const FLOAT RelX = (FLOAT)((SQWORD)m_Rect.X - Parent->m_Rect.X);
    MoveWindowEX(appWndCoordF(Parent->m_Rect.Width * 0.5f - m_Rect.Width * 0.5f - RelX), 0);
    unguard;
}

// ---- Default position ---------------------------------------------------------------------

ZCPositionInfo* ZCWnd::SetDefaultPositionInfo(INT RelativePoint, INT Anchored, INT OffsetX, INT OffsetY, INT Width,
                                              INT Height) {
    guard(ZCWnd::SetDefaultPositionInfo);
    // The first call creates the info; later calls overwrite every field. The held object is
    // returned either way.
    if (!m_pPositionInfo) {
        m_pPositionInfo = new ZCPositionInfo(RelativePoint, Anchored, OffsetX, OffsetY, Width, Height);
        return m_pPositionInfo;
    }
    m_pPositionInfo->SetRelativePoint(RelativePoint);
    m_pPositionInfo->SetAnchored(Anchored);
    m_pPositionInfo->SetOffset(OffsetX, OffsetY);
    m_pPositionInfo->SetWidth(Width);
    m_pPositionInfo->SetHeight(Height);
    return m_pPositionInfo;
    unguard;
}

void ZCWnd::SetDefaultPosition() {
    guard(ZCWnd::SetDefaultPosition);
    if (ZCPositionInfo* Info = m_pPositionInfo) {
        const ZCPoint Offset = Info->GetOffset();
        // Anchoring places the window. When the info is not anchored, the anchor is then cleared
        // with point 0, so the window stays where it landed but no longer follows.
        SetAnchor(Info->GetRelativePoint(), Offset.X, Offset.Y);
        if (!Info->GetAnchored()) SetAnchor(0, 0, 0);
        const INT W = Info->GetWidth(), H = Info->GetHeight();
        // -1 means keep that dimension.
        if (W != -1 || H != -1) {
            // A window with a resize grip changes size only along the grip's axis, by a control
            // notify carrying the difference. Example: a height of 300 and H = 400 send +100. The
            // other dimension is ignored.
            if (m_dwStyle & ZWS_RESIZEFRAME) {
                if (m_nResizeFrameDirection == DT_Top || m_nResizeFrameDirection == DT_Bottom) {
                    if (H != -1) WindowProc(WM_Q5_CONTROLNOTIFY, ZCTRLID_RESIZEFRAME, (LPARAM)appWndCoordF((FLOAT)H - m_Rect.Height));
                } else if (m_nResizeFrameDirection == DT_Left || m_nResizeFrameDirection == DT_Right) {
                    if (W != -1) WindowProc(WM_Q5_CONTROLNOTIFY, ZCTRLID_RESIZEFRAME, (LPARAM)appWndCoordF((FLOAT)W - m_Rect.Width));
                }
            } else {
                // Without a grip both sizes are set, with -1 replaced by the current value.
                SetWindowSize((FLOAT)(W != -1 ? W : (INT)m_Rect.Width), (FLOAT)(H != -1 ? H : (INT)m_Rect.Height));
            }
        }
    } else if (m_bScreenPos) {
        // Without position info, the remembered screen rule is evaluated against the current
        // screen. Example: X kind 2 with a stored width of 300 on a screen 1024 wide gives 512 -
        // 150 = 362, which centres the window. An unknown kind gives 0.
        INT X = 0, Y = 0;
        switch (m_nScreenPosKindX) {
        case 0: X = m_nScreenPosX; break;
        case 1: X = appWndCoord((SQWORD)GTOVScreenX - m_nScreenPosX); break;
        case 2: X = appWndCoord((SQWORD)GTOVScreenX / 2 - m_nScreenPosX / 2); break;
        case 5: X = appWndCoord((SQWORD)GTOVScreenX / 2 - m_nScreenPosX); break;
        default: X = 0; break;
        }
        switch (m_nScreenPosKindY) {
        case 2: Y = appWndCoord((SQWORD)GTOVScreenY / 2 - m_nScreenPosY / 2); break;
        case 3: Y = m_nScreenPosY; break;
        case 4: Y = appWndCoord((SQWORD)GTOVScreenY - m_nScreenPosY); break;
        case 5: Y = appWndCoord((SQWORD)GTOVScreenY / 2 - m_nScreenPosY); break;
        default: Y = 0; break;
        }
        // Relative to the in-game root window; the screen itself while there is none.
        ZCWnd* Console = GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr;
        const ZCRect Screen = Console ? Console->GetClientRect() : ZCRect(0, 0, (FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
        MoveWindowRelativeTo(X, Y, Screen);
    }
    // An iconified window is restored, which plays the restore sound and may be blocked.
    if (m_pIconWnd && m_pIconWnd->IsShowWindow()) RestoreWindow();
    // Children are placed after this window, so their anchors see its new rect.
    FChildSnapshot Children(this);
    for (INT i = 0; i < Children.Num(); i++)
        if (ZCWnd* C = Children.Get(i)) C->SetDefaultPosition();
    unguard;
}

// ---- Anchors ------------------------------------------------------------------------------

void ZCWnd::SetAnchor(INT Point, INT OffsetX, INT OffsetY) {
    guard(ZCWnd::SetAnchor);
    // A parent-relative anchor uses the same point on both sides. Example: AT_BottomRight with an
    // offset of (-10,-10) puts the window's bottom-right 10 in from the parent's. This overload
    // neither registers as a follower nor resets m_bAnchorOnce. Point 0 leaves the window
    // unanchored.
    ClearAnchor();
    m_nAnchorPoint = m_nAnchorTargetPoint = Point;
    m_AnchorRelativeTo.Empty();
    m_pAnchorTarget.Reset();
    m_nAnchorOffsetX = appWndCoord(OffsetX);
    m_nAnchorOffsetY = appWndCoord(OffsetY);
    ApplyAnchor();
    unguard;
}

void ZCWnd::SetAnchor(INT OwnPoint, INT TargetPoint, ZCWnd* Target, INT OffsetX, INT OffsetY) {
    guard(ZCWnd::SetAnchor);
    ClearAnchor();
    // An own point of 0 means the same point as the target's.
    m_nAnchorPoint = OwnPoint ? OwnPoint : TargetPoint;
    m_nAnchorTargetPoint = TargetPoint;
    // A window cannot follow itself: that stands for its parent.
    m_pAnchorTarget = ZCWndRef::To((Target && Target != this) ? Target : GetParentWnd());
    m_AnchorRelativeTo.Empty();
    m_nAnchorOffsetX = appWndCoord(OffsetX);
    m_nAnchorOffsetY = appWndCoord(OffsetY);
    m_bAnchorOnce = 0;
    // Registering as a follower makes the target's immediate moves re-apply this anchor.
    if (ZCWnd* AnchorTarget = m_pAnchorTarget.Get()) AnchorTarget->AddAnchorChildWnd(this);
    ApplyAnchor();
    unguard;
}

void ZCWnd::SetAnchor(INT OwnPoint, INT TargetPoint, const FString& TargetName, INT OffsetX, INT OffsetY, INT bOnce) {
    guard(ZCWnd::SetAnchor);
    // A second named anchor before the first was resolved replaces it (ClearAnchor drops the
    // pending name) instead of stopping the program.
    ClearAnchor();
    // With both points 0 the anchor simply stays cleared.
    if (OwnPoint == 0 && TargetPoint == 0) return;
    m_nAnchorPoint = OwnPoint ? OwnPoint : TargetPoint;
    m_nAnchorTargetPoint = TargetPoint;
    m_pAnchorTarget.Reset();
    m_AnchorRelativeTo = TargetName;
    m_nAnchorOffsetX = appWndCoord(OffsetX);
    m_nAnchorOffsetY = appWndCoord(OffsetY);
    m_bAnchorOnce = bOnce;
    // While a name is set and no target reference exists, IsAnchored is false, so this call moves
    // nothing.
    ApplyAnchor();
    // An empty name with bOnce snaps the window to its parent once and then drops the anchor,
    // leaving it in place.
    if (TargetName.Len() == 0 && bOnce) {
        SetAnchor(0, 0, 0);
        m_bAnchorOnce = 0;
    }
    unguard;
}

void ZCWnd::SetAnchorOffset(INT X, INT Y) {
    // The new offset is not applied until the next ApplyAnchor.
    m_nAnchorOffsetX = appWndCoord(X);
    m_nAnchorOffsetY = appWndCoord(Y);
}

ZCPoint ZCWnd::GetAnchorOffset() { return ZCPoint(m_nAnchorOffsetX, m_nAnchorOffsetY); }

INT ZCWnd::ClearAnchor() {
    guard(ZCWnd::ClearAnchor);
    // The window leaves the follower list of its live target, or of the window the pending name
    // finds. The method always returns 0 and does not touch m_bAnchorOnce.
    if (ZCWnd* Target = m_pAnchorTarget.Get()) {
        Target->RemoveAnchorChildWnd(this);
    } else if (m_AnchorRelativeTo.Len() && GConsoleServices) {
        if (ZCWnd* Named = GConsoleServices->FindUIControl(m_AnchorRelativeTo, nullptr))
            Named->RemoveAnchorChildWnd(this);
    }
    m_nAnchorPoint = m_nAnchorTargetPoint = 0;
    m_AnchorRelativeTo.Empty();
    m_pAnchorTarget.Reset();
    m_nAnchorOffsetX = m_nAnchorOffsetY = 0;
    return 0;
    unguard;
}

// ---- Sizes --------------------------------------------------------------------------------

void ZCWnd::SetWindowSize(FLOAT Width, FLOAT Height) {
    guard(ZCWnd::SetWindowSize);
    Width = appWndLength(Width);
    Height = appWndLength(Height);
    // A relative size overrides the sizes passed in, which is why SetWindowSizeRel passes zeros.
    if (m_pRelativeSize) {
        ZCWnd* Parent = GetParentWnd();
        Width = appWndLength(m_pRelativeSize->GetWidth(Parent));
        Height = appWndLength(m_pRelativeSize->GetHeight(Parent));
    }
    // Resizing loosens the window's own sticks; a parent passing the same size down (so that
    // relative sizes follow it) is no resize and keeps them, or a screen-size change could
    // never move stuck groups together.
    if (Width != m_Rect.Width || Height != m_Rect.Height) InitStuckState();
    if ((m_dwStyle & ZWS_FRAME) && m_pFrameCtrl) m_pFrameCtrl->SetCtrlSize((INT)Width, (INT)GetClientRect().Height);
    const FLOAT OldWidth = m_Rect.Width, OldHeight = m_Rect.Height;
    m_Rect.Width = Width;
    m_Rect.Height = Height;
    NoteWndLayoutChange();
    // The window's own anchor points depend on its size (BottomRight moves when the width grows),
    // so it is re-anchored after the change.
    ApplyAnchor();
    {
        FChildSnapshot Children(this);
        // Two passes: every child is sized before any child is re-anchored, so a child anchored to
        // a sibling sees that sibling's new size.
        for (INT i = 0; i < Children.Num(); i++)
            if (ZCWnd* C = Children.Get(i)) C->SetWindowSize(C->m_Rect.Width, C->m_Rect.Height);
        for (INT i = 0; i < Children.Num(); i++)
            if (ZCWnd* C = Children.Get(i)) C->ApplyAnchor();
    }
    if (IsStateRootWnd()) {
        FChildSnapshot Children(this);
        for (INT i = 0; i < Children.Num(); i++)
            if (ZCWnd* C = Children.Get(i)) C->ClearZWndFlags(3);
        // Every child's flags are cleared before any child is rearranged from the old size to the
        // new one.
        for (INT i = 0; i < Children.Num(); i++)
            if (ZCWnd* C = Children.Get(i)) C->RearrangePosition(OldWidth, OldHeight, Width, Height);
    }
    unguard;
}

void ZCWnd::SetWindowSizeRel(FLOAT WidthRatio, FLOAT HeightRatio, INT WidthOffset, INT HeightOffset) {
    guard(ZCWnd::SetWindowSizeRel);
    if (!m_pRelativeSize) m_pRelativeSize = NewRelativeSize();
    m_pRelativeSize->Init(WidthRatio, HeightRatio, WidthOffset, HeightOffset);
    // The zeros are replaced by the relative size. With no parent both come out as 0.
    SetWindowSize(0.f, 0.f);
    unguard;
}

INT ZCWnd::OnResizeWnd(INT Amount) {
    guard(ZCWnd::OnResizeWnd);
    if (!(m_dwStyle & ZWS_RESIZEFRAME)) return 1;
    // m_nResizeValue is held within 0 to m_nResizeMaxValue, and Amount is cut to what fits.
    // Example: a value of 90, a maximum of 100 and an Amount of 25 give 115, so Amount becomes 10
    // and the value 100. A value of 5 and an Amount of -8 give -3, so Amount becomes -5 and the
    // value 0. The method returns 1 in every case.
    Amount = appWndCoord(Amount);
    if (Amount > 0) {
        if (m_nResizeValue >= m_nResizeMaxValue) return 1;
        const SQWORD Value = (SQWORD)m_nResizeValue + Amount;
        if (Value > m_nResizeMaxValue) {
            Amount = appWndCoord(Amount - (Value - m_nResizeMaxValue));
            m_nResizeValue = m_nResizeMaxValue;
        } else {
            m_nResizeValue = (INT)Value;
        }
    } else if (Amount < 0) {
        if (m_nResizeValue < 1) return 1;
        const SQWORD Value = (SQWORD)m_nResizeValue + Amount;
        if (Value < 0) {
            Amount = appWndCoord(Amount - Value);
            m_nResizeValue = 0;
        } else {
            m_nResizeValue = (INT)Value;
        }
    } else {
        return 1;
    }
    const FLOAT W = m_Rect.Width, H = m_Rect.Height;
    const ZCRect& G = m_ResizeFrameRect;
    ZCWnd* Grip = (ZCWnd*)m_pResizeFrame;
    switch (m_nResizeFrameDirection) {
    // The top grip moves the window up, then grows it, so the bottom edge stays put. The grip is
    // put back at its stored rect, and SetPosition adds the grip parent's origin.
    case DT_Top:
        MoveWindow(0, -Amount, 0.f);
        SetWindowSize(W, H + (FLOAT)Amount);
        if (Grip) Grip->SetPosition(G.X, G.Y, (INT)G.Width, (INT)G.Height, 0, 0, 3);
        break;
    case DT_Bottom:
        SetWindowSize(W, H + (FLOAT)Amount);
        // A zero immediate move re-snaps anchors and children after growing downward. The grip
        // goes to the new bottom: with a height of 300 and a grip 10 high, it sits at 290.
        MoveChildWindow(0, 0, 0.f);
        if (Grip) Grip->SetPosition(G.X, appWndCoordF(m_Rect.Height - G.Height), (INT)G.Width, (INT)G.Height, 0, 0, 3);
        break;
    case DT_Right:
        SetWindowSize(W + (FLOAT)Amount, H);
        MoveChildWindow(0, 0, 0.f);
        if (Grip) Grip->SetPosition(appWndCoordF(m_Rect.Width - G.Width), G.Y, (INT)G.Width, (INT)G.Height, 0, 0, 3);
        break;
    case DT_Left:
        // The left grip moves the window left, then widens it, so the right edge stays put.
        MoveWindow(-Amount, 0, 0.f);
        SetWindowSize(W + (FLOAT)Amount, H);
        if (Grip) Grip->SetPosition(G.X, G.Y, (INT)G.Width, (INT)G.Height, 0, 0, 3);
        break;
    default: break;
    }
    return 1;
    unguard;
}

// ---- Clipping -----------------------------------------------------------------------------

void ZCWnd::ClipToParent(ZCRect* Out) {
    guard(ZCWnd::ClipToParent);
    ZCWnd* Parent = GetParentWnd();
    if (!Parent) return;
    const INT PX = Parent->m_Rect.X, PY = Parent->m_Rect.Y;
    const INT PW = appWndCoordF(Parent->m_Rect.Width), PH = appWndCoordF(Parent->m_Rect.Height);
    const INT X = m_Rect.X, Y = m_Rect.Y;
    const FLOAT W = m_Rect.Width, H = m_Rect.Height;
    const INT PRight = appWndAdd(PX, PW), PBottom = appWndAdd(PY, PH);
    // Edges touching count as overlap.
    if ((FLOAT)X > (FLOAT)PRight || (FLOAT)X + W < (FLOAT)PX || (FLOAT)Y > (FLOAT)PBottom || (FLOAT)Y + H < (FLOAT)PY) {
        HideWindow();
        return;
    }
    // Example: a parent at X 0 with width 100 and a window at X 80 with width 50 give a Left of 0
    // and a RightCut of 30, so CutW is 20. The window's rect then shrinks to X 80, width 20. The
    // clip offsets record how much was cut from the left and top.
    const INT Left = PX > X ? appWndCoord((SQWORD)PX - X) : 0;
    const INT Top = PY > Y ? appWndCoord((SQWORD)PY - Y) : 0;
    const FLOAT RightCut = (FLOAT)X + W > (FLOAT)PRight ? (FLOAT)X + W - (FLOAT)PRight : 0.f;
    const FLOAT BottomCut = (FLOAT)Y + H > (FLOAT)PBottom ? (FLOAT)Y + H - (FLOAT)PBottom : 0.f;
    const FLOAT CutW = W - (FLOAT)Left - RightCut;
    const FLOAT CutH = H - (FLOAT)Top - BottomCut;
    m_nClipOffsetX = Left;
    m_nClipOffsetY = Top;
    if (CutW == 0.f && CutH == 0.f) {
        if (Out) *Out = ZCRect(0, 0, W, H);
        return;
    }
    if (Out) *Out = ZCRect(Left, Top, CutW, CutH);
    m_Rect = ZCRect(appWndAdd(X, Left), appWndAdd(Y, Top), appWndLength(CutW), appWndLength(CutH));
    NoteWndLayoutChange();
    unguard;
}
