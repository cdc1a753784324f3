// The minimised-window icon: drag, click to restore, name label, blinking.
#include "ZIcon.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "VirtualMain.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"

// The label background is loaded once, at construction. If the load gives null, OnPostPaint skips
// the background but still draws the name.
ZCIcon::ZCIcon() { m_pNameBackTexture = LoadTexture(TEXT("Default.ChatBack"), 1); }

ZCIcon::~ZCIcon() { ConditionalDestroy(); }

INT ZCIcon::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCIcon::WindowProc);
    // ZCWnd's message map already sends the double click to OnLButtonDblClick, which
    // swallows it.
    return ZControl::WindowProc(Msg, WParam, LParam);
    unguard;
}

// A null texture name or a null name leaves that value as it is. The label side is always
// overwritten, and only the low byte of Above counts, so Above = 0x100 gives 0 and puts the label
// below the icon.
void ZCIcon::SetIcon(const TCHAR* TextureName, const TCHAR* Name, INT Above) {
    guard(ZCIcon::SetIcon);
    if (TextureName) m_pIconTexture = LoadTexture(TextureName, 1);
    if (Name) m_Name = Name;
    m_bNameAbove = (BYTE)(Above & 0xFF);
    unguard;
}

void ZCIcon::SetIcon(const TCHAR* TextureName, INT NameIndex, INT Above) {
    guard(ZCIcon::SetIcon);
    if (TextureName) m_pIconTexture = LoadTexture(TextureName, 1);
    if (NameIndex >= 0) {
        const TCHAR* S = GQ5GameData.GetSystemString(NameIndex);
        // A missing system string empties the name, and GetLabelRect then reports that no label is
        // shown.
        m_Name = S ? S : TEXT("");
    }
    m_bNameAbove = (BYTE)(Above & 0xFF);
    unguard;
}

void ZCIcon::NotifyAlarm() {
    guard(ZCIcon::NotifyAlarm);
    // A hidden icon drops the notice without setting m_bAlarm, so it will not blink once shown
    // unless it is notified again.
    if (!IsShowWindow()) return;
    m_bAlarm = 1;
    // A second notice while blinking keeps the one timer.
    if (!m_AlarmTimerID) m_AlarmTimerID = ZSetTimer(ZICON_ALARM_TIMER, 500);
    unguard;
}

INT ZCIcon::OnTimer(INT ID) {
    if (ID != ZICON_ALARM_TIMER) return 0;
    // Each 500 ms tick flips the phase, and OnPaint tints only in the on phase while m_bAlarm is
    // set, so the icon alternates between plain and tinted. Other timer IDs return 0 without
    // touching state.
    m_bAlarmOn = !m_bAlarmOn;
    return 1;
}

void ZCIcon::HideWindow() {
    guard(ZCIcon::HideWindow);
    ZCWnd::HideWindow();
    // Hiding resets the label to below the icon, so a later SetIcon must pass Above again to put
    // it above.
    m_bNameAbove = 0;
    unguard;
}

// ---- Drag and click -----------------------------------------------------------------------

INT ZCIcon::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCIcon::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    LockCursor();
    m_nDragX = UnpackPointX(LParam);
    m_nDragY = UnpackPointY(LParam);
    // The grab offset is the cursor minus the icon's top-left, which CorrectDragPosition uses
    // later: a press at (110,205) on an icon at (100,200) gives (10,5).
    m_GrabOffsetX = m_nDragX - m_Rect.X;
    m_GrabOffsetY = m_nDragY - m_Rect.Y;
    return 1;
    unguard;
}

INT ZCIcon::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCIcon::OnMouseMove);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    if (WParam & MK_LBUTTON) {
        // Each step sends only the change since the last seen cursor position, and then that
        // position becomes the new base: going from (110,205) to (115,203) sends (5,-2). A zero
        // change still sends the message but does not count as a drag.
        const INT DX = X - m_nDragX, DY = Y - m_nDragY;
        if (DX || DY) m_bMoved = 1;
        SendMessageToHandle(m_pHandle, WM_MOVE, 0, PackPoint(DX, DY));
        m_nDragX = X;
        m_nDragY = Y;
    } else {
        // Without the button held, only the hover flag changes, and OnPostPaint draws the label
        // only while it is set.
        m_bMouseOver = IsInRect(X, Y, m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height) ? 1 : 0;
    }
    return 1;
    unguard;
}

INT ZCIcon::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCIcon::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    // A press that moved the icon ends as a drag: the window is not restored, and m_bMoved is
    // cleared only here.
    if (m_bMoved) {
        UnlockCursor();
        ReturnFocusToParent();
        m_bMoved = 0;
        return 1;
    }
    // A click: the window comes back and the news is seen. The press locked the cursor;
    // the click gives it back as the drag does.
    UnlockCursor();
    // Clearing the timer ID lets the next NotifyAlarm start a fresh timer.
    m_bAlarm = 0;
    if (m_AlarmTimerID) ZKillTimer(m_AlarmTimerID);
    m_AlarmTimerID = 0;
    if (ZCWnd* Parent = GetParentWnd()) Parent->RestoreWindow();
    return 1;
    unguard;
}

void ZCIcon::CorrectDragPosition() {
    INT X = 0, Y = 0;
    if (GConsoleServices) GConsoleServices->GetMousePosition(X, Y);
    // The icon is moved so that its top-left equals the cursor minus the grab offset: with the
    // cursor at (130,220), offset (10,5) and the icon at (115,210), it moves by (5,5).
    const INT DX = X - m_GrabOffsetX - m_Rect.X, DY = Y - m_GrabOffsetY - m_Rect.Y;
    if (DX || DY) SendMessageToHandle(m_pHandle, WM_MOVE, 0, PackPoint(DX, DY));
}

// ---- Painting -----------------------------------------------------------------------------

INT ZCIcon::OnPaint(ZCGDevice* Device) {
    guard(ZCIcon::OnPaint);
    if (!Device) return 0;
    // The correction runs only while a press that has moved the icon is still held.
    if (m_bMoved) CorrectDragPosition();
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pIconTexture) {
        Device->DrawTexture(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTexture, 255, 1);
        if (m_bAlarm && m_bAlarmOn) Device->DrawTextureColor(0, 0, 32, 32, 0, 0, 32, 32, m_pIconTexture, 0xFF388080);
    }
    // The clip and origin are reset so that later drawing is not offset or cut to this icon.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}

UBOOL ZCIcon::GetLabelRect(INT ScreenWidth, ZCRect* Out) const {
    if (!Out || !m_Name.Len()) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *m_Name);
    INT X = 0;
    // The label starts at the icon's left edge unless it would pass the screen's right edge. Then
    // it shifts left to end at that edge: icon X 700, text width 150, screen 800 gives X = -50,
    // covering 650..800.
    if (m_Rect.X + Size.Width > ScreenWidth) X = ScreenWidth - Size.Width - m_Rect.X;
    const INT Y = m_bNameAbove ? -Size.Height : (INT)m_Rect.Height;
    *Out = ZCRect(X, Y, (FLOAT)Size.Width, (FLOAT)Size.Height);
    return 1;
}

INT ZCIcon::OnPostPaint(ZCGDevice* Device) {
    guard(ZCIcon::OnPostPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_Name.Len() && m_bMouseOver) {
        // The screen is the in-game root window; before it exists, the viewport.
        INT ScreenWidth = 0;
        if (GConsoleServices && GConsoleServices->GetInGameRootWnd()) ScreenWidth = (INT)GConsoleServices->GetInGameRootWnd()->GetClientRect().Width;
        else if (UCanvas* Canvas = ZCGDevice::GetViewportCanvas()) ScreenWidth = Canvas->SizeX;
        ZCRect Label;
        if (GetLabelRect(ScreenWidth, &Label)) {
            // The label lies partly or wholly outside the icon's rectangle, so it gets its own
            // clip in screen coordinates (icon top-left plus label offset). Drawing still uses
            // offsets from the icon's origin.
            Device->SetClip(m_Rect.X + Label.X, m_Rect.Y + Label.Y, Label.Width, Label.Height);
            if (m_pNameBackTexture)
                Device->DrawTextureRect(Label.X, Label.Y, (INT)Label.Width, (INT)Label.Height, m_pNameBackTexture, 0, 255);
            Device->DrawTextW(Label.X, Label.Y, 0xFFDCDCDC, *m_Name);
            Device->ReleaseClip();
        }
    }
    // This releases the icon's own clip, after the label's clip was released inside the branch.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 0;
    unguard;
}
