// Drawer windows: the drawer record, the owner look-up and re-parenting, the slide out and
// back in, the flip at the screen edge and the clip that hides the part behind the owner.
#include "ZDrawerWnd.h"

#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZFrameWnd.h"

namespace {

// The screen for the flip test: the in-game root window's rectangle, else the screen size
// the interface is laid out for.
ZCRect ScreenRect() {
    if (GConsoleServices && GConsoleServices->GetInGameRootWnd()) return GConsoleServices->GetInGameRootWnd()->GetWindowRect();
    return ZCRect(0, 0, (FLOAT)GScreenWidth, (FLOAT)GScreenHeight);
}

INT OppositeDirection(INT Direction) {
    switch (Direction) {
    case DD_Left: return DD_Right;
    case DD_Right: return DD_Left;
    case DD_Up: return DD_Down;
    case DD_Down: return DD_Up;
    default: return Direction;
    }
}

}  // namespace

// ---- ZCDrawerWindowInfo ----------------------------------------------------------------------

ZCDrawerWindowInfo::~ZCDrawerWindowInfo() { ConditionalDestroy(); }

void ZCDrawerWindowInfo::Init(const FString& InOwnerName, ZCFrameWnd* InDrawer, INT InDirection, INT InOffset,
                              INT bInDirectionFixed) {
    OwnerName = InOwnerName;
    Owner = nullptr;
    Drawer = InDrawer;
    Offset = InOffset;
    bOpposite = 0;
    Direction = InDirection;
    bDirectionFixed = bInDirectionFixed ? 1 : 0;
}

void ZCDrawerWindowInfo::Init(ZCWnd* InOwner, ZCFrameWnd* InDrawer, INT InDirection, INT InOffset,
                              INT bInDirectionFixed) {
    // The name is kept only for an accepted owner: a rejected one is not looked up again.
    Init(FString(), InDrawer, InDirection, InOffset, bInDirectionFixed);
    if (!InOwner || !InDrawer) return;
    // A window given directly may be the drawer's parent already; but the drawer itself or
    // one of its descendants would close a cycle in the window tree.
    if (InDrawer->WouldCloseCycle(InOwner)) {
        XMLUIPrintErrorMsg(TEXT("%s cannot be drawer owner of %s"), *InOwner->GetWindowName(),
                                    *InDrawer->GetWindowName());
        return;
    }
    if (!AttachToOwner(InDrawer, InOwner, 0)) return;
    Owner = InOwner;
    OwnerName = InOwner->GetWindowName();
}

INT ZCDrawerWindowInfo::AttachToOwner(ZCFrameWnd* Drawer, ZCWnd* Owner, DWORD OwnerStyle) {
    guard(ZCDrawerWindowInfo::AttachToOwner);
    if (!Drawer || !Owner) return 0;
    ZCWndHandle* Handle = Drawer->GetHandle();
    if (Drawer->GetParentWnd() != Owner) {
        // Both must be registered with the same root for the drawer to join the owner's list.
        if (!Handle || !Owner->GetHandle() || Drawer->GetRoot() != Owner->GetRoot()) return 0;
        if (ZCWnd* OldParent = Drawer->GetParentWnd())
            OldParent->RemoveChild(Handle);
        else if (ZCVirtualWndMain* Root = Drawer->GetRoot())
            Root->RemoveTopWindow(Handle);
        Owner->AddChild(Handle);
    }
    if (OwnerStyle) Owner->AddWindowStyle(OwnerStyle);
    if (ZCFrameWnd* OwnerFrame = Cast<ZCFrameWnd>(Owner)) OwnerFrame->AddDrawerChildWnd(Drawer);
    return 1;
    unguard;
}

ZCWnd* ZCDrawerWindowInfo::GetOwnerWnd() {
    guard(ZCDrawerWindowInfo::GetOwnerWnd);
    if (Owner) return Owner;
    if (!Drawer || OwnerName.IsEmpty() || !GConsoleServices) return nullptr;
    ZCFrameWnd* Found = Cast<ZCFrameWnd>(GConsoleServices->FindUIControl(OwnerName, nullptr));
    if (!Found) return nullptr;
    if (!Drawer->IsValidForParent(Found)) {
        XMLUIPrintErrorMsg(TEXT("%s cannot be drawer owner of %s"), *Found->GetWindowName(),
                                    *Drawer->GetWindowName());
        return nullptr;
    }
    // Clicks inside the owner's rectangle, and on its children outside it (the open drawer).
    if (!AttachToOwner(Drawer, Found, ZWS_CLICKALL | ZWS_CLICKCHILD)) return nullptr;
    Owner = Found;
    return Owner;
    unguard;
}

INT ZCDrawerWindowInfo::GetDirection() const { return bOpposite ? OppositeDirection(Direction) : Direction; }

// ---- ZCFrameWnd: drawer operations -----------------------------------------------------------

void ZCFrameWnd::AddDrawerChildWnd(ZCFrameWnd* Drawer) {
    if (Drawer && Drawer != this) m_DrawerChildWnds.AddUniqueItem(Drawer);
}

INT ZCFrameWnd::WouldCloseCycle(ZCWnd* Candidate) {
    if (!Candidate || Candidate == this) return 1;
    for (ZCWnd* W = Candidate->GetParentWnd(); W; W = W->GetParentWnd())
        if (W == this) return 1;
    return 0;
}

INT ZCFrameWnd::IsValidForParent(ZCWnd* Candidate) {
    if (!Candidate || Candidate == this) return 0;
    for (ZCWnd* W = GetParentWnd(); W; W = W->GetParentWnd())
        if (W == Candidate) return 0;
    // Nor one of its own descendants: the drawer would become its own ancestor.
    return WouldCloseCycle(Candidate) ? 0 : 1;
}

ZCWnd* ZCFrameWnd::DrawerOwner() const { return m_pDrawerInfo ? m_pDrawerInfo->GetResolvedOwner() : nullptr; }

void ZCFrameWnd::SetDrawerWnd(const FString& OwnerName, INT Direction, INT Offset, INT bDirectionFixed) {
    guard(ZCFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(FWS_DRAWER);
    SetShowHideAnimType(SHA_Drawer);
    if (!m_pDrawerInfo) m_pDrawerInfo = new ZCDrawerWindowInfo();
    m_pDrawerInfo->Init(OwnerName, this, Direction, Offset, bDirectionFixed);
    RemoveWindowStyle(ZWS_STUCKABLE);
    AddWindowStyle(ZWS_CLICKALL);
    unguard;
}

void ZCFrameWnd::SetDrawerWnd(ZCWnd* Owner, INT Direction, INT Offset, INT bDirectionFixed) {
    guard(ZCFrameWnd::SetDrawerWnd);
    AddFrameWndStyle(FWS_DRAWER);
    SetShowHideAnimType(SHA_Drawer);
    if (!m_pDrawerInfo) m_pDrawerInfo = new ZCDrawerWindowInfo();
    m_pDrawerInfo->Init(Owner, this, Direction, Offset, bDirectionFixed);
    AddWindowStyle(ZWS_CLICKALL);
    if (m_pDrawerInfo->GetResolvedOwner())
        if (ZCWnd* Parent = GetParentWnd()) Parent->AddWindowStyle(ZWS_CLICKALL | ZWS_CLICKCHILD);
    unguard;
}

void ZCFrameWnd::UnsetDrawerWnd() {
    guard(ZCFrameWnd::UnsetDrawerWnd);
    RemoveFrameWndStyle(FWS_DRAWER);
    if (m_pDrawerInfo) {
        delete m_pDrawerInfo;
        m_pDrawerInfo = nullptr;
    }
    m_bDrawerShowing = m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    // No slide is left to clip.
    m_bDrawerClip = 0;
    unguard;
}

void ZCFrameWnd::AnchorToOwner(INT Point, INT X, INT Y) {
    if (ZCWnd* Owner = DrawerOwner()) SetAnchor(Point, Point, Owner, X, Y);
}

void ZCFrameWnd::ShowWindow_Drawer() {
    guard(ZCFrameWnd::ShowWindow_Drawer);
    ZCWnd::ShowWindow();
    ZCWnd* Owner = m_pDrawerInfo ? m_pDrawerInfo->GetOwnerWnd() : nullptr;
    if (!Owner) return;
    const INT bWasHiding = m_bDrawerHiding;
    m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    m_bDrawerShowing = 1;
    SetDrawerClipRect();
    m_pDrawerInfo->SetOppositeDirection(0);

    const INT Direction = m_pDrawerInfo->GetBaseDirection();
    if (!m_pDrawerInfo->IsDirectionFixed()) {
        const ZCRect O = Owner->GetWindowRect();
        const ZCRect Screen = ScreenRect();
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        const INT OW = (INT)O.Width, OH = (INT)O.Height;
        UBOOL bFlip = 0;
        switch (Direction) {
        case DD_Left: bFlip = O.X - W < 0; break;
        case DD_Right: bFlip = O.X + OW + W > (INT)Screen.Width; break;
        case DD_Up: bFlip = O.Y - H < 0; break;
        case DD_Down: bFlip = O.Y + OH + H > (INT)Screen.Height; break;
        default: break;
        }
        if (bFlip) m_pDrawerInfo->SetOppositeDirection(1);
    }

    // A running hide slide turns round where the drawer is; otherwise the drawer starts
    // closed, behind the owner's edge.
    if (!bWasHiding) {
        const INT Offset = m_pDrawerInfo->GetOffset();
        switch (m_pDrawerInfo->GetDirection()) {
        case DD_Left: AnchorToOwner(AT_TopLeft, 0, Offset); break;
        case DD_Right: AnchorToOwner(AT_TopRight, 0, Offset); break;
        case DD_Up: AnchorToOwner(AT_TopLeft, Offset, 0); break;
        case DD_Down: AnchorToOwner(AT_BottomLeft, Offset, 0); break;
        default: break;
        }
    }
    // The clip follows the (possibly flipped) direction and the new place at once, so the
    // first frame does not draw the drawer over its owner.
    SetDrawerClipRect();
    unguard;
}

void ZCFrameWnd::ShowWindow_DrawerInstant() {
    guard(ZCFrameWnd::ShowWindow_DrawerInstant);
    ZCWnd::ShowWindow();
    DrawerShowTransitionFinished();
    unguard;
}

INT ZCFrameWnd::HideWindow_Drawer() {
    guard(ZCFrameWnd::HideWindow_Drawer);
    if (!m_pDrawerInfo || !m_pDrawerInfo->GetOwnerWnd()) return 0;
    // A drawer that is not shown has nothing to slide back.
    if (!(m_dwStyle & ZWS_SHOW)) return 0;
    m_bDrawerShowing = 0;
    m_bDrawerHiding = 1;
    NoteWndLayoutChange();
    SetDrawerClipRect();
    return 1;
    unguard;
}

void ZCFrameWnd::SetDrawerClipRect() {
    ZCWnd* Owner = DrawerOwner();
    if (!Owner) return;
    m_bDrawerClip = 1;
    INT Left = m_Rect.X, Top = m_Rect.Y;
    INT Right = m_Rect.X + (INT)m_Rect.Width, Bottom = m_Rect.Y + (INT)m_Rect.Height;
    const ZCRect O = Owner->GetWindowRect();
    switch (m_pDrawerInfo->GetDirection()) {
    case DD_Left: Right = O.X; break;
    case DD_Right: Left = O.X + (INT)O.Width; break;
    case DD_Up: Bottom = O.Y; break;
    case DD_Down: Top = O.Y + (INT)O.Height; break;
    default: break;
    }
    m_DrawerClipRect = ZCRect(Left, Top, (FLOAT)Max(0, Right - Left), (FLOAT)Max(0, Bottom - Top));
}

void ZCFrameWnd::DrawerShowTransitionFinished() {
    guard(ZCFrameWnd::DrawerShowTransitionFinished);
    if (!m_pDrawerInfo || !DrawerOwner() || !m_bDrawerShowing) return;
    const INT Offset = m_pDrawerInfo->GetOffset();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    switch (m_pDrawerInfo->GetDirection()) {
    case DD_Left: AnchorToOwner(AT_TopLeft, -W, Offset); break;
    case DD_Right: AnchorToOwner(AT_TopRight, W, Offset); break;
    case DD_Up: AnchorToOwner(AT_TopLeft, Offset, -H); break;
    case DD_Down: AnchorToOwner(AT_BottomLeft, Offset, H); break;
    default: break;
    }
    m_bDrawerClip = 0;
    m_bDrawerShowing = 0;
    SetFocus();
    unguard;
}

void ZCFrameWnd::DrawerHideTransitionFinished() {
    guard(ZCFrameWnd::DrawerHideTransitionFinished);
    const INT bUse = m_bUseShowHideAnim;
    m_bUseShowHideAnim = 0;
    // The slide is over before the plain hide runs, so the window still counts as shown
    // and its script gets OnHide.
    m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    HideWindow();
    m_bUseShowHideAnim = bUse;
    m_bDrawerClip = 0;
    m_bDrawerHiding = 0;
    NoteWndLayoutChange();
    unguard;
}

void ZCFrameWnd::TickDrawer(FLOAT DeltaTime) {
    guard(ZCFrameWnd::TickDrawer);
    if (!m_pDrawerInfo || (!m_bDrawerShowing && !m_bDrawerHiding)) return;
    const FLOAT Travel = DeltaTime * DRAWER_SLIDE_SPEED + m_fSlideRemainder;
    const INT Step = (INT)Travel;
    m_fSlideRemainder = Travel - (FLOAT)Step;

    const ZCPoint A = GetAnchorOffset();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    const INT Offset = m_pDrawerInfo->GetOffset();
    // The next anchor of the slide, when the drawer has not reached its end yet.
    INT Point = AT_None, X = 0, Y = 0;
    if (m_bDrawerShowing) {
        switch (m_pDrawerInfo->GetDirection()) {
        case DD_Left:
            if (Step - A.X <= W) Point = AT_TopLeft, X = A.X - Step, Y = Offset;
            break;
        case DD_Right:
            if (A.X + Step <= W) Point = AT_TopRight, X = A.X + Step, Y = Offset;
            break;
        case DD_Up:
            if (Step - A.Y <= H) Point = AT_TopLeft, X = Offset, Y = A.Y - Step;
            break;
        case DD_Down:
            if (A.Y + Step <= H) Point = AT_BottomLeft, X = Offset, Y = A.Y + Step;
            break;
        default: break;
        }
    } else {
        switch (m_pDrawerInfo->GetDirection()) {
        case DD_Left:
            if (A.X + Step < 0) Point = AT_TopLeft, X = A.X + Step, Y = Offset;
            break;
        case DD_Right:
            if (A.X - Step >= 1) Point = AT_TopRight, X = A.X - Step, Y = Offset;
            break;
        case DD_Up:
            if (A.Y + Step < 0) Point = AT_TopLeft, X = Offset, Y = A.Y + Step;
            break;
        case DD_Down:
            if (A.Y - Step >= 1) Point = AT_BottomLeft, X = Offset, Y = A.Y - Step;
            break;
        default: break;
        }
    }
    if (Point != AT_None) {
        AnchorToOwner(Point, X, Y);
        SetDrawerClipRect();
        return;
    }
    if (m_bDrawerShowing) {
        // Fully out. A direction that anchors nothing stops the slide here as well.
        if (DrawerOwner()) DrawerShowTransitionFinished();
        m_bDrawerShowing = 0;
        m_bDrawerClip = 0;
        return;
    }
    DrawerHideTransitionFinished();
    unguard;
}
