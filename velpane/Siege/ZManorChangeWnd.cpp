// The lord's change dialogs (ZManorChangeWnd.h).
#include "ZManorChangeWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZManorSettingWnd.h"
#include "ZWndUtil.h"

VELPANE_CONSOLE_WINDOW(ZCManorSeedInfoChangeWnd)
VELPANE_CONSOLE_WINDOW(ZCManorCropInfoChangeWnd)

namespace {

// Layout of both dialogs in pixels from the window's top-left corner. The edit boxes, the crop
// dialog's reward combo and the drawn maximum share ChangeEditX and ChangeEditW, so the value
// column lines up.
constexpr INT ChangeTitleH = 20;
constexpr INT ChangeEditX = 145, ChangeEditW = 68, ChangeEditH = 17, ChangeEditChars = 10;
constexpr INT ChangeAmountY = 68, ChangePriceY = 118, ChangeRewardY = 143;
constexpr INT ChangeLabelX = 31, ChangeNameX = 21, ChangeNameY = 40;
constexpr INT ChangeAmountLabelY = 71, ChangeMaxY = 96, ChangePriceLabelY = 121, ChangeRewardLabelY = 146;
constexpr INT ChangeStrRewardType = 1150;

// Makes one numeric entry box at the shared column and the given height. The character limit is
// set only when the owner adopted the box. On failure it returns null, and every user of the
// result checks it.
ZCEditBox* ChangeEdit(ZCWnd* Owner, INT ID, INT Y) {
    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, 264, 0, 0);
    Edit->SetControlID(ID);
    Edit->SetPosition(ChangeEditX, Y, ChangeEditW, ChangeEditH, 0, 0, 3);
    ZCEditBox* Made = Owner->AdoptChild(Edit, ZWS_SHOW);
    if (Made) Made->SetLimitedCharNum(ChangeEditChars);
    return Made;
}

// A missing box or a box with no string reads as "", so appAtoi always gets a valid text.
FString EditText(ZCEditBox* Edit) {
    const TCHAR* Text = Edit ? Edit->GetString() : nullptr;
    return FString(Text ? Text : TEXT(""));
}

// Clears first, so a null or empty Text leaves the box empty instead of keeping the old value.
void SetEditText(ZCEditBox* Edit, const TCHAR* Text) {
    if (!Edit) return;
    Edit->Clear();
    if (Text && Text[0]) Edit->SetString(Text, 1);
}

// Finds the setting window at console row Row. It yields null when there is no in-game console, no
// window there, or one of another class (Cast).
template <class T> T* ChangeSettingWnd(INT Row) {
    ZCConsole* Root = ManorUI::Root();
    return Root ? Cast<T>(Root->GetWnd(Row)) : nullptr;
}

}  // namespace

// ---- What both dialogs share ------------------------------------------------------------------

ZCManorChangeWndBase::~ZCManorChangeWndBase() { ConditionalDestroy(); }

// The base dialog is created before the children are adopted. m_Name and m_MaxAmount are reset
// here, so SetSeedName, SetCropName and SetMaxAmt must come after creation. The price range is not
// reset.
INT ZCManorChangeWndBase::OnCreate() {
    guard(ZCManorChangeWndBase::OnCreate);
    ZCDialogBox::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor4_back"), 0);
    m_pFrameCtrl = ManorUI::MakeTitleBar(this, MANOR_CHANGE_ID_FRAME);
    m_nFrameCtrlID = MANOR_CHANGE_ID_FRAME;
    m_pOKBtn = ManorUI::MakeButton(this, MANOR_CHANGE_ID_OK, 51, 172, 140);
    m_pCancelBtn = ManorUI::MakeButton(this, MANOR_CHANGE_ID_CANCEL, 131, 172, 141);
    m_pAmountEdit = ChangeEdit(this, MANOR_CHANGE_ID_AMOUNT, ChangeAmountY);
    m_pPriceEdit = ChangeEdit(this, MANOR_CHANGE_ID_PRICE, ChangePriceY);
    m_Name = FString();
    m_MaxAmount = 0;
    return 1;
    unguard;
}

// The control pointers are cleared before the base destroy, so no later call reaches a control of
// the destroyed window.
INT ZCManorChangeWndBase::OnDestroy() {
    guard(ZCManorChangeWndBase::OnDestroy);
    m_pOKBtn = m_pCancelBtn = nullptr;
    m_pAmountEdit = m_pPriceEdit = nullptr;
    m_pBackTexture = nullptr;
    return ZCDialogBox::OnDestroy();
    unguard;
}

// The base handler runs first. Only a control notify it left unhandled (result 0) is dispatched by
// the control id in WParam. Any other id keeps the base result.
INT ZCManorChangeWndBase::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorChangeWndBase::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_CHANGE_ID_OK: OnOKBtnClick(); return 1;
    case MANOR_CHANGE_ID_CANCEL: OnCancelBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Focus goes to the amount box before the modal loop, so typing starts there.
INT ZCManorChangeWndBase::DoModal() {
    guard(ZCManorChangeWndBase::DoModal);
    if (m_pAmountEdit) m_pAmountEdit->SetFocus();
    return ZCDialogBox::DoModal();
    unguard;
}

void ZCManorChangeWndBase::SetAmt(const TCHAR* Text) { SetEditText(m_pAmountEdit, Text); }

void ZCManorChangeWndBase::SetPrice(const TCHAR* Text) { SetEditText(m_pPriceEdit, Text); }

// Each bound is pushed as its own parameter (a 1, then the value), Low before High. The message
// number then composes the text into Text, which is shown as a warning. Nothing happens without a
// console.
void ZCManorChangeWndBase::ShowRangeWarning(INT Message, INT Low, INT High) {
    ZConsoleWnd* Console = ManorUI::Console();
    if (!Console) return;
    for (INT Value : {Low, High}) {
        Q5ParamStack Param(MANOR_LINK_STACK_CELLS);
        Param.PushBack(1);
        Param.PushBack(Value);
        Console->AddSystemMessageParam(&Param);
    }
    Q5ParamStack Number(MANOR_LINK_STACK_CELLS);
    Number.PushBack(Message);
    TCHAR Text[ZConsoleWnd::SYSMSG_TEXT_UNITS];
    Text[0] = 0;
    Console->EndSystemMessageParam(&Number, 1, Text, 0);
    Console->ShowWarningMessage(Text, 0);
}

// Example: maximum 500, price range 10..100. Amount "0" with price "5" is accepted because the row
// is switched off. Amount "600" warns 0..500, and amount "50" with price "200" warns 10..100.
// Either warning keeps the dialog open.
void ZCManorChangeWndBase::OnOKBtnClick() {
    guard(ZCManorChangeWndBase::OnOKBtnClick);
    const FManorChangeTexts Texts = GetTexts();
    const INT Amount = appAtoi(*EditText(m_pAmountEdit));
    if (Amount < 0 || Amount > m_MaxAmount) {
        ShowRangeWarning(Texts.AmountWarning, 0, m_MaxAmount);
        return;
    }
    const INT Price = appAtoi(*EditText(m_pPriceEdit));
    // An amount of 0 switches the row off: its price does not matter then.
    if (Amount != 0 && (Price < m_MinPrice || Price > m_MaxPrice)) {
        ShowRangeWarning(Texts.PriceWarning, m_MinPrice, m_MaxPrice);
        return;
    }
    Accept(Amount, Price);
    unguard;
}

// Clip and origin are set to the window, so all positions are window-relative. Both are undone
// before returning. The maximum is drawn in the value column through MakeStackableNumStr.
INT ZCManorChangeWndBase::OnPaint(ZCGDevice* Device) {
    guard(ZCManorChangeWndBase::OnPaint);
    if (!Device) return 1;
    const FManorChangeTexts Texts = GetTexts();
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTexture(0, ChangeTitleH, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->DrawTextW(ChangeNameX, ChangeNameY, ManorTextColor, *m_Name);
    Device->DrawTextW(ChangeLabelX, ChangeAmountLabelY, ManorTextColor, ManorUI::String(Texts.AmountLabel));
    Device->DrawTextW(ChangeLabelX, ChangeMaxY, ManorTextColor, ManorUI::String(Texts.MaxLabel));
    Device->DrawTextW(ChangeEditX, ChangeMaxY, ManorTextColor, *ZWndUtil::MakeStackableNumStr(m_MaxAmount));
    Device->DrawTextW(ChangeLabelX, ChangePriceLabelY, ManorTextColor, ManorUI::String(Texts.PriceLabel));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Seeds ------------------------------------------------------------------------------------

ZCManorSeedInfoChangeWnd::~ZCManorSeedInfoChangeWnd() { ConditionalDestroy(); }

// The numbers fill FManorChangeTexts in field order: amount label, max label, price label, amount
// warning, price warning.
FManorChangeTexts ZCManorSeedInfoChangeWnd::GetTexts() const { return {1139, 1224, 1140, 1558, 1557}; }

// The dialog closes first, then the checked values go to the seed setting window, which takes the
// focus. If that window is missing, the values are dropped.
void ZCManorSeedInfoChangeWnd::Accept(INT Amount, INT Price) {
    EndModal();
    if (ZCManorSeedInfoSettingWnd* Setting = ChangeSettingWnd<ZCManorSeedInfoSettingWnd>(CWND_ManorSeedSetting)) {
        Setting->NotifyChangeTomValue(Amount, Price);
        Setting->SetFocus();
    }
}

// ---- Crops ------------------------------------------------------------------------------------

ZCManorCropInfoChangeWnd::~ZCManorCropInfoChangeWnd() { ConditionalDestroy(); }

// The base runs first, so the amount and price boxes exist. The combo gets elements "1" and "2"
// with the first selected, so a dialog left untouched hands back reward type 1.
INT ZCManorCropInfoChangeWnd::OnCreate() {
    guard(ZCManorCropInfoChangeWnd::OnCreate);
    ZCManorChangeWndBase::OnCreate();
    m_pRewardCombo = ManorUI::MakeCombo(this, MANOR_CHANGE_ID_REWARD, ChangeEditX, ChangeRewardY, ChangeEditW, ChangeEditH,
                                        ZWS_SHOW | ZWS_CLICKALL);
    if (m_pRewardCombo) {
        m_pRewardCombo->AddString(TEXT("1"));
        m_pRewardCombo->AddString(TEXT("2"));
        m_pRewardCombo->SetSelectedNum(0);
    }
    return 1;
    unguard;
}

// The combo pointer is cleared before the base clears its own controls.
INT ZCManorCropInfoChangeWnd::OnDestroy() {
    guard(ZCManorCropInfoChangeWnd::OnDestroy);
    m_pRewardCombo = nullptr;
    return ZCManorChangeWndBase::OnDestroy();
    unguard;
}

// The base draws first and has released the clip and reset the origin, so the origin is set again
// for the reward label.
INT ZCManorCropInfoChangeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorCropInfoChangeWnd::OnPaint);
    ZCManorChangeWndBase::OnPaint(Device);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextW(ChangeLabelX, ChangeRewardLabelY, ManorTextColor, ManorUI::String(ChangeStrRewardType));
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Type 0 or 1 selects index 0, and 2 selects index 1. Type 3 gives index 2, past the two elements,
// and -1 gives index -2; both clear the selection.
void ZCManorCropInfoChangeWnd::SetRewardType(INT Type) {
    if (!m_pRewardCombo) return;
    const INT Index = Type == 0 ? 0 : Type - 1;
    m_pRewardCombo->SetSelectedNum(Index >= 0 && Index < m_pRewardCombo->GetElementCount() ? Index : -1);
}

FManorChangeTexts ZCManorCropInfoChangeWnd::GetTexts() const { return {1225, 1226, 1149, 1560, 1559}; }

// The reward type is the selected element's text as a number ("2" gives 2), or 0 with nothing
// selected. Here the setting window is told before the dialog closes.
void ZCManorCropInfoChangeWnd::Accept(INT Amount, INT Price) {
    const INT Selected = m_pRewardCombo ? m_pRewardCombo->GetSelectedNum() : -1;
    const INT RewardType = Selected >= 0 ? appAtoi(m_pRewardCombo->GetString(Selected)) : 0;
    if (ZCManorCropInfoSettingWnd* Setting = ChangeSettingWnd<ZCManorCropInfoSettingWnd>(CWND_ManorCropSetting)) {
        Setting->NotifyChangeTomValue(Amount, Price, RewardType);
        Setting->SetFocus();
    }
    EndModal();
}
