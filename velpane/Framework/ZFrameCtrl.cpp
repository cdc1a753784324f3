// The title bar and the resize grip: bar pieces and title, the minimise, close and expand
// buttons, the title-bar drag with its per-tick correction, and the grip pull.
#include "ZFrameCtrl.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "VirtualMain.h"
#include "ZButton.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"

namespace {

// The cursor of a window message, both coordinates as signed 16-bit values.
inline INT CursorX(LPARAM LParam) { return UnpackPointX(LParam); }
// The high word of LParam goes through SWORD, so a cursor above the origin comes back negative: a
// high word of 0xFFF6 gives -10, not 65526.
inline INT CursorY(LPARAM LParam) { return (INT)(SWORD)((LParam >> 16) & 0xFFFF); }

// The window-move message: the receiver moves by (DX, DY).
void SendMove(ZCWnd* Wnd, INT DX, INT DY) {
    // The move is relative: the receiver shifts by (DX, DY) packed into LParam. A null window gets
    // nothing, so callers may pass an owner or parent that is missing.
    if (Wnd) Wnd->WindowProc(WM_MOVE, 0, PackPoint(DX, DY));
}

}  // namespace

// ---- ZCFrameCtrl --------------------------------------------------------------------------

ZCFrameCtrl::ZCFrameCtrl() {
    // The default bar draws its frame with direction and bar type left at 0, the layout that
    // OnPaint draws with a title.
    m_bShowFrame = 1;
    LoadFrameTextures();
}

// Direction and BarType pick one of the layouts OnPaint knows: (0,0) title bar, (0,1) small
// horizontal bar, (1,1) small vertical bar. Any other pair paints nothing inside the clip.
ZCFrameCtrl::ZCFrameCtrl(INT bShowFrame, INT Direction, INT BarType) {
    m_bShowFrame = bShowFrame;
    m_Direction = Direction;
    m_BarType = BarType;
    LoadFrameTextures();
}

ZCFrameCtrl::~ZCFrameCtrl() { ConditionalDestroy(); }

// Every piece is loaded whatever the layout. OnPaint tests each texture for null, so a texture
// that fails to load only leaves its piece undrawn.
void ZCFrameCtrl::LoadFrameTextures() {
    m_pBackLeft = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.FrameBackLeft"), 1);
    m_pBackMid = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.FrameBackMid"), 1);
    m_pBackRight = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.FrameBackRight"), 1);
    m_pSmallBarH1 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar_h1"), 1);
    m_pSmallBarH2 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar_h2"), 1);
    m_pSmallBarH3 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar_h3"), 1);
    m_pSmallBar1 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar1"), 1);
    m_pSmallBar2 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar2"), 1);
    m_pSmallBar3 = LoadTexture(TEXT("Q5UI_VD3.FrameCtrl.smallbar3"), 1);
}

// The base handler sees every message first. Close and expand always claim their notify. Minimise
// claims it only when OnMinimizeBtnClick returns nonzero, and otherwise passes on the base result.
INT ZCFrameCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCFrameCtrl::WindowProc);
    INT Result = ZControl::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        switch ((INT)WParam) {
        case ZFRAME_MINIMIZE_ID: return OnMinimizeBtnClick() ? 1 : Result;
        case ZFRAME_CLOSE_ID: OnCloseBtnClick(); return 1;
        case ZFRAME_EXPAND_ID: OnExpandBtnClick(); return 1;
        default: break;
        }
    }
    return Result;
    unguard;
}

// Bar buttons are 15 by 15. AdoptChild may refuse the button and return null, so callers test the
// result before anchoring it.
ZCButton* ZCFrameCtrl::AddBarButton(const TCHAR* Normal, const TCHAR* Pushed, INT ID) {
    ZCButton* Button = new ZCButton(Normal, Pushed, 0);
    Button->SetControlID(ID);
    Button->SetWindowSize(15.f, 15.f);
    return AdoptChild(Button, ZWS_SHOW);
}

INT ZCFrameCtrl::OnCreate() {
    guard(ZCFrameCtrl::OnCreate);
    // The bar has no tooltip and no disabled look of its own: no base creation runs.
    ZCWnd* Owner = GetOwnerWnd();
    // The bar's relative size ran before it had an owner: it (and with it the buttons
    // anchored to its corner) takes its place with the owner's next size.
    if (!m_bShowFrame || !Owner) return 1;
    // The buttons follow the owner's style at creation only. A later style change neither adds nor
    // removes them. Both sit 3 pixels down from the top-right corner, with minimise 17 pixels
    // further left than close.
    const DWORD OwnerStyle = Owner->GetWindowStyle();
    if (OwnerStyle & ZWS_MINIMIZABLE) {
        m_pMinimizeBtn = AddBarButton(TEXT("Q5UI_VD3.FrameCtrl.FrameMiniBtn"), TEXT("Q5UI_VD3.FrameCtrl.FrameMiniOnBtn"),
                                      ZFRAME_MINIMIZE_ID);
        if (m_pMinimizeBtn) m_pMinimizeBtn->SetAnchor(AT_TopRight, -25, 3);
    }
    if (!(OwnerStyle & ZWS_NOCLOSEBUTTON)) {
        m_pCloseBtn = AddBarButton(TEXT("Q5UI_VD3.FrameCtrl.FrameCloseBtn"), TEXT("Q5UI_VD3.FrameCtrl.FrameCloseOnBtn"),
                                   ZFRAME_CLOSE_ID);
        if (m_pCloseBtn) m_pCloseBtn->SetAnchor(AT_TopRight, -8, 3);
    }
    return 1;
    unguard;
}

INT ZCFrameCtrl::OnDestroy() {
    guard(ZCFrameCtrl::OnDestroy);
    // The console forgets this bar as its dragging title, so its tick does not run UpdateDrag on a
    // destroyed bar.
    if (GConsoleServices && GConsoleServices->GetDraggingTitleCtrl() == this) GConsoleServices->SetDraggingTitleCtrl(nullptr);
    // A bar that goes while pressed gives the cursor back.
    if (m_bLButtonDown) UnlockCursor();
    // The button pointers are cleared before the base destroy, so nothing later reaches a child
    // through them.
    m_pCloseBtn = m_pMinimizeBtn = m_pExpandBtn = nullptr;
    ZControl::OnDestroy();
    return 1;
    unguard;
}

void ZCFrameCtrl::SetCtrlSize(INT Width, INT Height) {
    guard(ZCFrameCtrl::SetCtrlSize);
    // OnExpandBtnClick resizes the bar through this virtual slot, so an override here changes how
    // the expand toggle sizes the bar.
    SetWindowSize((FLOAT)(DWORD)Width, (FLOAT)(DWORD)Height);
    unguard;
}

void ZCFrameCtrl::OnCloseBtnClick() {
    guard(ZCFrameCtrl::OnCloseBtnClick);
    // The sound plays before the owner is hidden, and it plays even when the bar has no owner.
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(6);
    CloseOwnerWnd();
    unguard;
}

INT ZCFrameCtrl::OnMinimizeBtnClick() {
    guard(ZCFrameCtrl::OnMinimizeBtnClick);
    // The result is 1 with or without an owner, so WindowProc always claims the minimise notify.
    if (ZCWnd* Owner = GetOwnerWnd()) Owner->MinimizeWindow();
    return 1;
    unguard;
}

void ZCFrameCtrl::OnExpandBtnClick() {
    guard(ZCFrameCtrl::OnExpandBtnClick);
    ZCWnd* Owner = GetOwnerWnd();
    if (!Owner) return;
    // The owner keeps its width and takes the other height. Example: collapsed 40, expanded 120,
    // now collapsed. The button gets the _Down image, owner and bar both become 120 high, the flag
    // turns 1 and the owner is told ZFRAME_EXPANDED.
    const FLOAT W = Owner->GetWindowRect().Width;
    const TCHAR* Image = m_bExpanded ? TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton")
                                     : TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton_Down");
    const INT Height = m_bExpanded ? m_CollapsedHeight : m_ExpandedHeight;
    if (m_pExpandBtn) {
        m_pExpandBtn->SetForeground(Image);
        m_pExpandBtn->SetBackground(Image);
    }
    Owner->SetWindowSize(W, (FLOAT)Height);
    SetCtrlSize((INT)m_Rect.Width, Height);
    m_bExpanded = !m_bExpanded;
    // The flag is flipped before the notify, so the message carries the new state. WParam is the
    // bar's own control id.
    Owner->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)m_nControlID, m_bExpanded ? ZFRAME_EXPANDED : ZFRAME_COLLAPSED);
    unguard;
}

// Clearing the position makes OnPaint measure the new text again. A null text keeps the old title
// and position, but the title still becomes literal with index -1.
void ZCFrameCtrl::InsertTitle(const TCHAR* Text) {
    if (Text) {
        m_Title = Text;
        m_TitleX = m_TitleY = 0;
    }
    m_TitleIndex = -1;
}

// The computed title position is left as it is. OnPaint measures again only while both coordinates
// are 0.
void ZCFrameCtrl::InsertTitle(INT Index) {
    m_Title.Empty();
    m_TitleIndex = Index;
}

const TCHAR* ZCFrameCtrl::GetTitleText() const {
    // A non-empty literal title wins. An empty literal with index -1 is returned as it is, and a
    // missing system string yields empty text, never null.
    if (m_Title.Len() || m_TitleIndex == -1) return *m_Title;
    const TCHAR* S = GQ5GameData.GetSystemString(m_TitleIndex);
    return S ? S : TEXT("");
}

void ZCFrameCtrl::CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight) {
    guard(ZCFrameCtrl::CreateExpandBtn);
    m_CollapsedHeight = CollapsedHeight;
    m_ExpandedHeight = ExpandedHeight;
    // The heights change on every call, but only the first call makes the button. Later calls only
    // retarget the toggle.
    if (m_pExpandBtn) return;
    ZCButton* Button =
        new ZCButton(TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton"), TEXT("Q5UI_VD3.TargetWnd.Target_InfoButton"), 0);
    Button->SetControlID(ZFRAME_EXPAND_ID);
    Button->SetPosition(1, 6, 11, 13);
    m_pExpandBtn = AdoptChild(Button, ZWS_SHOW);
    unguard;
}

void ZCFrameCtrl::CloseOwnerWnd() {
    guard(ZCFrameCtrl::CloseOwnerWnd);
    if (ZCWnd* Owner = GetOwnerWnd()) Owner->HideWindowWithPacket();
    // The bar drops focus even when there is no owner to hide.
    KillFocus();
    unguard;
}

// ---- ZCFrameCtrl: dragging ----------------------------------------------------------------

INT ZCFrameCtrl::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCFrameCtrl::OnLButtonDown);
    // The cursor is locked for the press. The grab point, relative to the bar's corner, is what
    // UpdateDrag later puts back under the cursor.
    ZCWnd::OnLButtonDown(WParam, LParam);
    LockCursor();
    m_LastMouseX = CursorX(LParam);
    m_LastMouseY = CursorY(LParam);
    m_GrabOffsetX = m_LastMouseX - m_Rect.X;
    m_GrabOffsetY = m_LastMouseY - m_Rect.Y;
    // The flag is cleared so that a click without movement leaves UpdateDrag nothing to correct.
    m_bDragging = 0;
    return 1;
    unguard;
}

INT ZCFrameCtrl::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCFrameCtrl::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    if (!(WParam & MK_LBUTTON)) return 1;
    const INT X = CursorX(LParam), Y = CursorY(LParam);
    // The step wraps to signed 16 bits like the coordinates themselves. The flag is set only when
    // the cursor actually moved.
    const INT DX = (INT)(SWORD)(X - m_LastMouseX), DY = (INT)(SWORD)(Y - m_LastMouseY);
    m_bDragging = (DX || DY) ? 1 : 0;
    // The first window of the anchor chain that is free to move; a chain that loops ends
    // where it started. An anchor to a window the target lies in (its parent, or the in-game
    // root above every game window) only places it there: the climb stops below it, or one
    // drag would carry every window of that parent.
    ZCWnd* Target = GetOwnerWnd();
    // At most 64 steps are climbed, so a chain of anchors that loops still ends.
    for (INT Guard = 0; Target && Target->IsAnchored() && Guard < 64; Guard++) {
        ZCWnd* Next = Target->GetAnchorTarget();
        if (!Next || Next == Target || Target->IsChildOf(Next)) break;
        Target = Next;
    }
    SendMove(Target, DX, DY);
    m_LastMouseX = X;
    m_LastMouseY = Y;
    // The bar registers itself on each move, which lets the console's tick call UpdateDrag.
    if (GConsoleServices) GConsoleServices->SetDraggingTitleCtrl(this);
    return 1;
    unguard;
}

void ZCFrameCtrl::UpdateDrag() {
    guard(ZCFrameCtrl::UpdateDrag);
    if (!m_bDragging) return;
    INT X = 0, Y = 0;
    if (GConsoleServices) GConsoleServices->GetMousePosition(X, Y);
    // This is the bar's place under the cursor, less its place now. Example: grab (30,5), bar at
    // (100,50), cursor (140,57) gives (10,2). The bar's parent is moved, not the anchor-chain
    // target.
    const INT DX = (INT)(SWORD)(X - m_GrabOffsetX - m_Rect.X);
    const INT DY = (INT)(SWORD)(Y - m_GrabOffsetY - m_Rect.Y);
    SendMove(GetParentWnd(), DX, DY);
    // The flag is cleared, so each mouse move earns at most one correction.
    m_bDragging = 0;
    unguard;
}

INT ZCFrameCtrl::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCFrameCtrl::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    UnlockCursor();
    // The cursor is unlocked before focus goes back to the parent.
    ReturnFocusToParent();
    m_bDragging = 0;
    return 1;
    unguard;
}

// ---- ZCFrameCtrl: painting ----------------------------------------------------------------

INT ZCFrameCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCFrameCtrl::OnPaint);
    if (!Device) return 0;
    // The origin moves to the bar's corner, so every draw below uses bar-local coordinates. Origin
    // and clip are both reset before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_bShowFrame) {
        const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
        // The 16-pixel end caps always draw. The middle is tiled only when the width exceeds 32,
        // the room the two caps take. The art is 20 high whatever H is.
        if (m_Direction == 0 && m_BarType == 0) {
            if (m_pBackLeft) Device->DrawTexture(0, 0, 16, 20, 0, 0, 16, 20, m_pBackLeft, 255, 1);
            if (m_pBackRight) Device->DrawTexture(W - 16, 0, 16, 20, 0, 0, 16, 20, m_pBackRight, 255, 1);
            if (m_pBackMid && W > 32) Device->DrawTextureTiled(16, 0, W - 32, 20, 0, 0, 32, 20, m_pBackMid, 255);
            const TCHAR* Title = GetTitleText();
            // The title position is measured only while both coordinates are 0: x is 20, y is
            // centred plus 2. Example: bar 20 high, text 12 high gives 10 - 6 + 2 = 6.
            if (m_TitleX == 0 && m_TitleY == 0 && Title && *Title) {
                FTextSize Size;
                ZCGDevice::GetTextSize(&Size, Title);
                m_TitleX = 20;
                m_TitleY = (INT)(m_Rect.Height * 0.5f - Size.Height / 2 + 2);
            }
            if (Title && *Title) Device->DrawTextW(m_TitleX, m_TitleY, 0xFFC8D2DC, Title);
        } else if (m_Direction == 0 && m_BarType == 1) {
            if (m_pSmallBarH3) Device->DrawTexture(0, 0, 8, 12, 0, 0, 8, 12, m_pSmallBarH3, 255, 1);
            // The middle piece stretches an 8-wide source over W - 16 between the two 8-wide ends.
            if (m_pSmallBarH2 && W > 16) Device->DrawTexture(8, 0, W - 16, 12, 0, 0, 8, 12, m_pSmallBarH2, 255, 1);
            if (m_pSmallBarH1) Device->DrawTexture(W - 8, 0, 8, 12, 0, 0, 8, 12, m_pSmallBarH1, 255, 1);
        } else if (m_Direction == 1 && m_BarType == 1) {
            if (m_pSmallBar1) Device->DrawTexture(0, 0, 12, 8, 0, 0, 12, 8, m_pSmallBar1, 255, 1);
            // The vertical bar uses the same scheme turned: 8-high ends and a middle stretched
            // over H - 16.
            if (m_pSmallBar2 && H > 16) Device->DrawTexture(0, 8, 12, H - 16, 0, 0, 12, 8, m_pSmallBar2, 255, 1);
            if (m_pSmallBar3) Device->DrawTexture(0, H - 8, 12, 8, 0, 0, 12, 8, m_pSmallBar3, 255, 1);
        }
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    // Every painted path returns 0, as does a null device.
    return 0;
    unguard;
}

// ---- ZCResizeFrame ------------------------------------------------------------------------

ZCResizeFrame::ZCResizeFrame() {
    // With no frame, ZCFrameCtrl::OnCreate returns before adding any button. The base constructor
    // has already loaded the bar textures as well.
    m_bShowFrame = 0;
    m_pGripTextureH = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_sizecontrol2"), 1);
    m_pGripTextureV = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_sizeControl"), 1);
}

ZCResizeFrame::ZCResizeFrame(INT ResizeType, INT bDrawGrip) : ZCResizeFrame() {
    m_ResizeType = ResizeType;
    // The delegated constructor has already loaded both grip textures, so only side and grip
    // drawing are set here.
    m_bDrawGrip = bDrawGrip;
}

ZCResizeFrame::~ZCResizeFrame() { ConditionalDestroy(); }

INT ZCResizeFrame::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCResizeFrame::WindowProc);
    return ZCFrameCtrl::WindowProc(Msg, WParam, LParam);
    unguard;
}

void ZCResizeFrame::KillFocus() {
    guard(ZCResizeFrame::KillFocus);
    ZCWnd::KillFocus();
    // Losing focus ends a press, so a later move without the button pressed starts no pull.
    m_bPressed = 0;
    unguard;
}

INT ZCResizeFrame::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCResizeFrame::OnLButtonDown);
    // The base press runs first and locks the cursor. A press counts as a pull only when the
    // cursor lies inside the grip's rectangle.
    ZCFrameCtrl::OnLButtonDown(WParam, LParam);
    const INT X = CursorX(LParam), Y = CursorY(LParam);
    if (IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height)) {
        m_ResizeOffsetX = X - m_Rect.X;
        m_ResizeOffsetY = Y - m_Rect.Y;
        m_bPressed = 1;
    }
    return 1;
    unguard;
}

INT ZCResizeFrame::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCResizeFrame::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    const INT X = CursorX(LParam), Y = CursorY(LParam);
    const UBOOL bLeft = (WParam & MK_LBUTTON) ? 1 : 0;
    if (IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height)) {
        // Over the grip, the mouse is captured and the cursor shape follows the side: one shape
        // for left and right, another for top and bottom.
        SetCapture();
        SetQ5Cursor((m_ResizeType == DT_Left || m_ResizeType == DT_Right) ? 6 : 5, nullptr, nullptr);
        LockCursor();
        m_bCursorSet = 1;
    } else {
        // Capture is released only once the button is up, so a pull keeps its moves after leaving
        // the grip.
        if (!bLeft) ReleaseCapture();
        if (!m_bPressed || !bLeft) {
            if (m_bCursorSet) {
                UnlockCursor();
                m_bCursorSet = 0;
            }
            return 1;
        }
    }
    if (m_bPressed && bLeft) {
        // The distance is the grip's target place less its place now. Left and top are negated so
        // that pulling outward is positive. Example: left grip at x 200, offset 3, cursor 190
        // gives DX = -13 and NotifyParent(13).
        const INT DX = X - m_ResizeOffsetX - m_Rect.X;
        const INT DY = Y - m_ResizeOffsetY - m_Rect.Y;
        switch (m_ResizeType) {
        case DT_Left: NotifyParent(-DX); break;
        case DT_Right: NotifyParent(DX); break;
        case DT_Top: NotifyParent(-DY); break;
        case DT_Bottom: NotifyParent(DY); break;
        default: break;
        }
    }
    return 1;
    unguard;
}

INT ZCResizeFrame::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCResizeFrame::OnLButtonUp);
    ZCFrameCtrl::OnLButtonUp(WParam, LParam);
    m_bPressed = 0;
    // Clearing the offsets keeps the next pull from using this press's grab point.
    m_ResizeOffsetX = m_ResizeOffsetY = 0;
    return 1;
    unguard;
}

INT ZCResizeFrame::OnPaint(ZCGDevice* Device) {
    guard(ZCResizeFrame::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The art is chosen by side. A side whose texture is missing, or an unknown resize type, draws
    // nothing. The top and bottom art starts 3 pixels above the grip and is cut by the clip.
    if (m_bDrawGrip) {
        if ((m_ResizeType == DT_Left || m_ResizeType == DT_Right) && m_pGripTextureH)
            Device->DrawTexture(1, 4, 9, 13, 0, 0, 9, 13, m_pGripTextureH, 255, 0);
        else if ((m_ResizeType == DT_Top || m_ResizeType == DT_Bottom) && m_pGripTextureV)
            Device->DrawTexture(0, -3, 24, 10, 0, 0, 24, 10, m_pGripTextureV, 255, 0);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
