// The picker of the character creation screen (see ZSelectCtrl.h).
#include "ZSelectCtrl.h"

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZGDevice.h"

namespace {

const TCHAR* const SelectCtrlLeft = TEXT("Q5ui_vd3.etc.textbox1");
const TCHAR* const SelectCtrlMiddle = TEXT("Q5ui_vd3.etc.textbox2");
const TCHAR* const SelectCtrlRight = TEXT("Q5ui_vd3.etc.textbox3");

// The box: an 8-pixel cap on each side of a stretched middle, 17 high; the two 15-pixel
// buttons sit inside its right end.
constexpr INT SelectCtrlCapW = 8;
constexpr INT SelectCtrlBoxH = 17;
constexpr INT SelectCtrlMiddleLess = 54;   // the middle is the width less this
constexpr INT SelectCtrlRightCapFrom = 46; // the right cap starts this far from the right
constexpr INT SelectCtrlPrevFrom = 33;     // the previous button starts this far from the right
constexpr INT SelectCtrlNextFrom = 15;
constexpr INT SelectCtrlButtonSize = 15;
constexpr INT SelectCtrlTextX = 3, SelectCtrlTextY = 3;
constexpr DWORD SelectCtrlTextColor = 0xFFDCDCDC;

}  // namespace

ZCSelectCtrl::~ZCSelectCtrl() { ConditionalDestroy(); }

INT ZCSelectCtrl::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSelectCtrl::WindowProc);
    // The base class gets the message first, and only what it leaves reaches the step buttons. The
    // buttons report a click as WM_Q5_CONTROLNOTIFY with their control id in WParam.
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == SELECTCTRL_ID_Prev) return SelectPrev();
    if ((INT)WParam == SELECTCTRL_ID_Next) return SelectNext();
    return 0;
    unguard;
}

// Each button is 15 by 15 at y 1, so it sits inside the 17-pixel box. The picker adopts it and
// returns the adopted pointer, which OnDestroy later drops.
ZCPushButton* ZCSelectCtrl::MakeStepButton(INT ID, INT X, const TCHAR* Normal, const TCHAR* Pushed) {
    ZCPushButton* Button = new ZCPushButton(Normal, Pushed);
    Button->SetControlID(ID);
    Button->SetPosition(X, 1, SelectCtrlButtonSize, SelectCtrlButtonSize);
    return AdoptChild(Button, ZWS_SHOW);
}

INT ZCSelectCtrl::OnCreate() {
    guard(ZCSelectCtrl::OnCreate);
    ZControl::OnCreate();
    m_pLeftTexture = LoadTexture(SelectCtrlLeft, 1);
    m_pMiddleTexture = LoadTexture(SelectCtrlMiddle, 1);
    m_pRightTexture = LoadTexture(SelectCtrlRight, 1);
    // The buttons are placed from the width at creation. For a width of 100 the previous button
    // starts at 67 and the next at 85, ending at the right edge.
    const INT W = (INT)m_Rect.Width;
    m_pPrevBtn = MakeStepButton(SELECTCTRL_ID_Prev, W - SelectCtrlPrevFrom, TEXT("Q5ui_vd3.Button.PREV1"),
                                TEXT("Q5ui_vd3.Button.PREV1_down"));
    m_pNextBtn = MakeStepButton(SELECTCTRL_ID_Next, W - SelectCtrlNextFrom, TEXT("Q5ui_vd3.Button.NEXT1"),
                                TEXT("Q5ui_vd3.Button.NEXT1_down"));
    return 1;
    unguard;
}

INT ZCSelectCtrl::OnDestroy() {
    guard(ZCSelectCtrl::OnDestroy);
    // The framework destroys the children; the picker only stops pointing at them.
    m_pPrevBtn = m_pNextBtn = nullptr;
    Clear();
    return ZControl::OnDestroy();
    unguard;
}

void ZCSelectCtrl::Clear() {
    m_Items.Empty();
    m_CurrentIndex = -1;
}

void ZCSelectCtrl::AddItem(INT SystemStringIndex) {
    if (SystemStringIndex < 0) return;
    m_Items.AddItem(SystemStringIndex);
}

INT ZCSelectCtrl::SelectPrev() {
    guard(ZCSelectCtrl::SelectPrev);
    if (m_Items.Num() == 0 || !IsEnableWindow()) return 0;
    // Values below 1 wrap to the last item, and that includes the -1 of no selection. With 3
    // items, 0 and -1 both become 2.
    m_CurrentIndex = m_CurrentIndex < 1 ? m_Items.Num() - 1 : m_CurrentIndex - 1;
    // The parent hears of every step, a wrap included.
    NotifyParent(m_CurrentIndex);
    return 1;
    unguard;
}

INT ZCSelectCtrl::SelectNext() {
    guard(ZCSelectCtrl::SelectNext);
    if (m_Items.Num() == 0 || !IsEnableWindow()) return 0;
    // From -1 this gives 0. From the last index (2 of 3 items) it wraps back to 0.
    m_CurrentIndex = m_CurrentIndex < m_Items.Num() - 1 ? m_CurrentIndex + 1 : 0;
    NotifyParent(m_CurrentIndex);
    return 1;
    unguard;
}

INT ZCSelectCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZCSelectCtrl::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, 0, SelectCtrlCapW, SelectCtrlBoxH, 0, 0, SelectCtrlCapW, SelectCtrlBoxH, m_pLeftTexture, 255);
    // The 8-pixel middle texture is stretched over W - 54 pixels from x 8. For W = 100 it covers 8
    // to 54, and the right cap is drawn at W - 46 = 54, so the three pieces join with the buttons'
    // area to their right.
    Device->DrawTexture(SelectCtrlCapW, 0, W - SelectCtrlMiddleLess, SelectCtrlBoxH, 0, 0, SelectCtrlCapW,
                        SelectCtrlBoxH, m_pMiddleTexture, 255);
    Device->DrawTexture(W - SelectCtrlRightCapFrom, 0, SelectCtrlCapW, SelectCtrlBoxH, 0, 0, SelectCtrlCapW,
                        SelectCtrlBoxH, m_pRightTexture, 255);
    // The index is checked here because the owner can write m_CurrentIndex directly. A -1, or an
    // index past the list, draws the empty box.
    if (m_CurrentIndex >= 0 && m_CurrentIndex < m_Items.Num()) {
        // A missing system string draws no text.
        const TCHAR* Text = GQ5GameData.GetSystemString(m_Items(m_CurrentIndex));
        if (Text) Device->DrawTextW(SelectCtrlTextX, SelectCtrlTextY, SelectCtrlTextColor, Text);
    }
    // Clip and origin are reset so that painting done after this box is neither offset nor cut to
    // it.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
