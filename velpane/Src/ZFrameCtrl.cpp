// The title bar and the resize grip, as far as the window framework needs them: classes,
// construction, titles and sizes, and a plain painting of the bar and the grip.
#include "ZFrameCtrl.h"

#include "ZGDevice.h"
#include "UnCanvas.h"

IMPLEMENT_CLASS(ZCFrameCtrl)
IMPLEMENT_CLASS(ZCResizeFrame)

// ---- ZCFrameCtrl --------------------------------------------------------------------------

ZCFrameCtrl::ZCFrameCtrl() {
    // Direction and BarType keep their initial value 0, so this bar paints as the wide bar with a
    // title.
    m_bShowFrame = 1;
    LoadFrameTextures();
}

ZCFrameCtrl::ZCFrameCtrl(INT bShowFrame, INT Direction, INT BarType) {
    m_bShowFrame = bShowFrame;
    m_Direction = Direction;
    m_BarType = BarType;
    // Both constructors load all nine textures whatever the bar type, so OnPaint can use any of
    // them.
    LoadFrameTextures();
}

ZCFrameCtrl::~ZCFrameCtrl() { ConditionalDestroy(); }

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

void ZCFrameCtrl::SetCtrlSize(INT Width, INT Height) {
    guard(ZCFrameCtrl::SetCtrlSize);
    SetWindowSize((FLOAT)(DWORD)Width, (FLOAT)(DWORD)Height);
    unguard;
}

void ZCFrameCtrl::OnCloseBtnClick() { CloseOwnerWnd(); }

void ZCFrameCtrl::OnMinimizeBtnClick() {
    if (ZCWnd* Owner = GetOwnerWnd()) Owner->MinimizeWindow();
}

void ZCFrameCtrl::InsertTitle(const TCHAR* Text) {
    if (Text) {
        m_Title = Text;
        // The title position is reset only when new text is given.
        m_TitleX = m_TitleY = 0;
    }
    m_TitleIndex = -1;
}

void ZCFrameCtrl::InsertTitle(INT Index) {
    m_Title.Empty();
    // A title index of 0 or more takes priority over m_Title in OnPaint.
    m_TitleIndex = Index;
}

void ZCFrameCtrl::CreateExpandBtn(INT CollapsedHeight, INT ExpandedHeight) {
    m_CollapsedHeight = CollapsedHeight;
    m_ExpandedHeight = ExpandedHeight;
}

void ZCFrameCtrl::CloseOwnerWnd() {
    guard(ZCFrameCtrl::CloseOwnerWnd);
    // The owner is hidden first; focus is then taken from the bar itself, whether or not an owner
    // exists.
    if (ZCWnd* Owner = GetOwnerWnd()) Owner->HideWindowWithPacket();
    KillFocus();
    unguard;
}

INT ZCFrameCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCFrameCtrl::OnPaint);
    // Every path returns 0. A hidden frame or an empty rectangle draws nothing and leaves the
    // origin untouched.
    if (!Device || !m_bShowFrame) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    if (W <= 0 || H <= 0) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_BarType == 1) {
        UTexture* A = m_Direction ? m_pSmallBar1 : m_pSmallBarH1;
        UTexture* B = m_Direction ? m_pSmallBar2 : m_pSmallBarH2;
        UTexture* C = m_Direction ? m_pSmallBar3 : m_pSmallBarH3;
        if (m_Direction) {
            // Caps are half the length up to 8 pixels, so short bars lose their middle. For
            // example, H = 10 gives caps of 5 and a middle of 0. Every piece stretches its full
            // source texture.
            const INT Cap = Min(H / 2, 8);
            if (A) Device->DrawTexture(0, 0, W, Cap, 0, 0, A->USize, A->VSize, A, 255, 1);
            if (B) Device->DrawTexture(0, Cap, W, H - 2 * Cap, 0, 0, B->USize, B->VSize, B, 255, 1);
            if (C) Device->DrawTexture(0, H - Cap, W, Cap, 0, 0, C->USize, C->VSize, C, 255, 1);
        } else {
            const INT Cap = Min(W / 2, 8);
            if (A) Device->DrawTexture(0, 0, Cap, H, 0, 0, A->USize, A->VSize, A, 255, 1);
            if (B) Device->DrawTexture(Cap, 0, W - 2 * Cap, H, 0, 0, B->USize, B->VSize, B, 255, 1);
            if (C) Device->DrawTexture(W - Cap, 0, Cap, H, 0, 0, C->USize, C->VSize, C, 255, 1);
        }
    } else {
        // The wide bar uses caps of up to 16 pixels. A null system string or an empty title skips
        // the text.
        const INT Cap = Min(W / 2, 16);
        if (m_pBackLeft) Device->DrawTexture(0, 0, Cap, H, 0, 0, m_pBackLeft->USize, m_pBackLeft->VSize, m_pBackLeft, 255, 1);
        if (m_pBackMid) Device->DrawTexture(Cap, 0, W - 2 * Cap, H, 0, 0, m_pBackMid->USize, m_pBackMid->VSize, m_pBackMid, 255, 1);
        if (m_pBackRight) Device->DrawTexture(W - Cap, 0, Cap, H, 0, 0, m_pBackRight->USize, m_pBackRight->VSize, m_pBackRight, 255, 1);
        const TCHAR* Title = m_TitleIndex >= 0 ? GQ5GameData.GetSystemString(m_TitleIndex) : *m_Title;
        if (Title && *Title) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, Title);
            // The title is centred vertically and never goes above the top. For example, H = 20
            // with a 12-pixel text gives TY = 4.
            const INT TY = Max(0, (H - Size.Height) / 2);
            Device->DrawTextW(8, TY, 0xFFDCDCDC, Title);
        }
    }
    // The origin is set back to (0, 0), not to its value before the call.
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

// ---- ZCResizeFrame ------------------------------------------------------------------------

ZCResizeFrame::ZCResizeFrame() {
    // The base constructor has already loaded the bar textures and set the frame on. Turning it
    // off here stops the base painting from running for grips.
    m_bShowFrame = 0;
    m_pGripTextureH = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_sizecontrol2"), 1);
    m_pGripTextureV = LoadTexture(TEXT("Q5UI_VD3.ChatWnd.Chatting_sizeControl"), 1);
}

// The delegating call loads the grip textures before the type and grip flag are stored.
ZCResizeFrame::ZCResizeFrame(INT ResizeType, INT bDrawGrip) : ZCResizeFrame() {
    m_ResizeType = ResizeType;
    m_bDrawGrip = bDrawGrip;
}

ZCResizeFrame::~ZCResizeFrame() { ConditionalDestroy(); }

INT ZCResizeFrame::OnPaint(ZCGDevice* Device) {
    guard(ZCResizeFrame::OnPaint);
    if (!Device || !m_bDrawGrip) return 0;
    // Left and right resizing use the H grip texture; every other type uses the V texture.
    UTexture* Grip = (m_ResizeType == DT_Left || m_ResizeType == DT_Right) ? m_pGripTextureH : m_pGripTextureV;
    if (!Grip) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, Grip->USize, Grip->VSize, Grip, 255, 1);
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
