// The count spin and the progress bar.
#include "ZCountSpin.h"

#include "UnCanvas.h"
#include "ZButton.h"
#include "ZGDevice.h"

// ---- ZCCountSpin ----------------------------------------------------------------------------

ZCCountSpin::ZCCountSpin() : ZCCountSpin(0, 100, nullptr) {}

// Starts at the minimum value and fills the value text at once, so a spin painted before any click
// already shows its number; a null label becomes "Default".
ZCCountSpin::ZCCountSpin(INT MinValue, INT MaxValue, const TCHAR* Label) {
    m_MinValue = MinValue;
    m_MaxValue = MaxValue;
    m_Value = MinValue;
    m_Label = Label ? Label : TEXT("Default");
    m_TextX = 5;
    m_TextY = 5;
    UpdateValueText();
}

ZCCountSpin::~ZCCountSpin() { ConditionalDestroy(); }

void ZCCountSpin::UpdateValueText() { appSnprintf(m_ValueText, ZCOUNTSPIN_VALUE_SIZE, TEXT("%d"), m_Value); }

// The base control sees each message first; only when it declines are control notifications
// checked. Their WParam is the sender's control id, which maps the two arrows to their click
// handlers.
INT ZCCountSpin::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCCountSpin::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        if (WParam == (WPARAM)ZCOUNTSPIN_UPBTN_ID) {
            OnUpBtnClick();
            return 1;
        }
        if (WParam == (WPARAM)ZCOUNTSPIN_DOWNBTN_ID) {
            OnDownBtnClick();
            return 1;
        }
    }
    return 0;
    unguard;
}

// Builds one arrow as a push button with the given id and place. When AdoptChild returns null, no
// repeat time is set and null is returned. The repeat time of 180 lets a held arrow keep stepping.
ZCPushButton* ZCCountSpin::MakeArrow(INT ID, INT X, INT Y, INT Width, INT Height) {
    ZCPushButton* Btn = new ZCPushButton(TEXT("Default.WhiteTexture"), TEXT("Default.BlackTexture"));
    Btn->SetControlID(ID);
    Btn->SetPosition(X, Y, Width, Height, 0, 0, 3);
    if ((Btn = AdoptChild(Btn, ZWS_SHOW))) Btn->m_RepeatTime = 180;
    return Btn;
}

INT ZCCountSpin::OnCreate() {
    guard(ZCCountSpin::OnCreate);
    // The plain window creation: a spin has no disabled look of its own.
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Default.EditBack"), 1);
    const ZCRect Client = GetClientRect();
    const FLOAT W = Client.Width, H = Client.Height;
    // The arrows stack in the right end of the box: for a 100 x 30 box, X = 75, each arrow is 20
    // wide and 10 high, the up one at y 3 and the down one at y 30 - 10 - 3 = 17.
    const INT X = (INT)(W - H + 5.f);
    const INT BtnW = (INT)(H - 10.f);
    const INT BtnH = (INT)((H - 10.f) * 0.5f);
    m_pUpBtn = MakeArrow(ZCOUNTSPIN_UPBTN_ID, X, 3, BtnW, BtnH);
    m_pDownBtn = MakeArrow(ZCOUNTSPIN_DOWNBTN_ID, X, (INT)(H - (H - 10.f) * 0.5f - 3.f), BtnW, BtnH);
    return 1;
    unguard;
}

// The member is cleared before the child is unregistered and deleted, so the spin never keeps a
// pointer to a freed button; a null member is skipped, so a second call does nothing.
void ZCCountSpin::DropArrow(ZCPushButton*& Btn) {
    if (!Btn) return;
    ZCPushButton* Gone = Btn;
    Btn = nullptr;
    UnRegisterChildWindow(Gone->GetHandle());
    delete Gone;
}

INT ZCCountSpin::OnDestroy() {
    guard(ZCCountSpin::OnDestroy);
    DropArrow(m_pUpBtn);
    DropArrow(m_pDownBtn);
    return ZCWnd::OnDestroy();
    unguard;
}

// At the maximum nothing changes and the parent is not told; otherwise the value steps by one, the
// parent gets code 1 (the down arrow sends 2), and the text is rebuilt.
void ZCCountSpin::OnUpBtnClick() {
    guard(ZCCountSpin::OnUpBtnClick);
    if (m_Value >= m_MaxValue) return;
    m_Value++;
    NotifyParent(1);
    UpdateValueText();
    unguard;
}

void ZCCountSpin::OnDownBtnClick() {
    guard(ZCCountSpin::OnDownBtnClick);
    if (m_Value <= m_MinValue) return;
    m_Value--;
    NotifyParent(2);
    UpdateValueText();
    unguard;
}

INT ZCCountSpin::OnPaint(ZCGDevice* Device) {
    guard(ZCCountSpin::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextureRect(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, m_pBackTexture, 0, 255);
    // The value is drawn 5 pixels after the label, using the label width that DrawTextW returns;
    // the coordinates are relative to the box because the origin was moved to its corner.
    const INT LabelW = Device->DrawTextW(m_TextX, m_TextY, 0xFFDCDCDC, *m_Label);
    Device->DrawTextW(m_TextX + LabelW + 5, m_TextY, 0xFFDCDCDC, m_ValueText);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- ZCProgressCtrl -------------------------------------------------------------------------

namespace {
const TCHAR* const GProgressBackName = TEXT("Default.BlackTexture");
const TCHAR* const GProgressBarName = TEXT("Default.WhiteTexture");
}  // namespace

ZCProgressCtrl::ZCProgressCtrl() : ZCProgressCtrl(nullptr, nullptr, 2) {}

// A null or empty name falls back to the default texture. The bar starts stopped, with nothing
// elapsed and a length of 1 ms, so its divisor is never zero.
ZCProgressCtrl::ZCProgressCtrl(const TCHAR* BackName, const TCHAR* BarName, INT Border) {
    m_pBackTexture = LoadTexture((BackName && BackName[0]) ? BackName : GProgressBackName, 1);
    m_pBarTexture = LoadTexture((BarName && BarName[0]) ? BarName : GProgressBarName, 1);
    m_Border = appWndPart(Border);  // from a definition: held so that its double fits
    m_bStopped = 1;
    m_ElapsedTime = 0;
    m_ProgressTime = 1;
}

ZCProgressCtrl::~ZCProgressCtrl() { ConditionalDestroy(); }

INT ZCProgressCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCProgressCtrl::WindowProc);
    return ZControl::WindowProc(Msg, WParam, LParam);
    unguard;
}

// A bar makes nothing of its own when created.
INT ZCProgressCtrl::OnCreate() { return 1; }

INT ZCProgressCtrl::OnDestroy() {
    guard(ZCProgressCtrl::OnDestroy);
    // Nothing of its own to free, but the window framework must still unlink it (focus,
    // anchors, the parent's child list, the console's timer records).
    ZCWnd::OnDestroy();
    return 1;
    unguard;
}

// Lengths below 1 ms become 1, which keeps the divisor in GetBarWidth nonzero.
void ZCProgressCtrl::SetProgressTime(INT Milliseconds) { m_ProgressTime = Milliseconds < 1 ? 1u : (DWORD)Milliseconds; }

// Takes the time left and stores the time elapsed: with a length of 1000 and 300 left, elapsed is
// 700. A value at or above the length gives 0, and negative values count as 0.
void ZCProgressCtrl::SetPos(INT Remaining) {
    if (Remaining < 0) Remaining = 0;
    m_ElapsedTime = (DWORD)Remaining >= m_ProgressTime ? 0u : m_ProgressTime - (DWORD)Remaining;
}

void ZCProgressCtrl::Reset() {
    m_ElapsedTime = 0;
    m_bStopped = 1;
}

// The bar shrinks as time passes: with width 104, border 2 and 700 of 1000 elapsed, inner is 100,
// used is 70, and 30 pixels are drawn. The 64-bit product keeps elapsed times inner from
// overflowing.
INT ZCProgressCtrl::GetBarWidth() const {
    INT Inner = (INT)(m_Rect.Width - (FLOAT)(2 * m_Border));
    if (Inner < 0) Inner = 0;
    const DWORD Total = m_ProgressTime ? m_ProgressTime : 1u;
    const DWORD Elapsed = m_ElapsedTime > Total ? Total : m_ElapsedTime;
    const INT Used = (INT)((QWORD)Elapsed * (QWORD)Inner / (QWORD)Total);
    return Inner - Used;
}

INT ZCProgressCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCProgressCtrl::OnPaint);
    if (!Device) return 1;
    // The frame time in seconds becomes whole milliseconds; a negative step counts as zero.
    const FLOAT Step = GetDeltaTime() * 1000.f;
    const DWORD StepMs = Step > 0.f ? (DWORD)Step : 0u;
    if (m_ProgressTime < 1) m_ProgressTime = 1;
    // Once the elapsed time reaches the length, it is clamped and the bar stops. The parent gets
    // code 0 once, because later paints skip this block while m_bStopped stays set.
    if (!m_bStopped) {
        m_ElapsedTime += StepMs;
        if (m_ElapsedTime >= m_ProgressTime) {
            m_ElapsedTime = m_ProgressTime;
            m_bStopped = 1;
            NotifyParent(0);
        }
    }
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255, 1);
    const INT BarW = GetBarWidth();
    // A bar with no width left is not drawn at all.
    if (BarW > 0)
        Device->DrawTexture(m_Border, m_Border, BarW, (INT)(m_Rect.Height - (FLOAT)(2 * m_Border)), 0, 0, W, H,
                            m_pBarTexture, 255, 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
