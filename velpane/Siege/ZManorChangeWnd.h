// The lord's change dialogs: tomorrow's values of one row of a setting window
// (ZManorSettingWnd.h), checked before they go back.
//
//   ZCManorSeedInfoChangeWnd  amount and price (row CWND_ManorSeedChange)
//   ZCManorCropInfoChangeWnd  amount, price and reward type (row CWND_ManorCropChange)
//
// The amount must lie in 0 .. the row's maximum; the price in the row's range unless the
// amount is 0 (a row switched off). Out of range, a warning names the range and the dialog
// stays open; otherwise the values go to the setting window's selected row.
//
// Slots: each replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 73 HideWindow, 89 OnPaint
// and 109 DoModal.
#pragma once

#include "ZDialogBox.h"
#include "ZManorCommon.h"

class ZCButton;
class ZCComboBox;
class ZCEditBox;
class UTexture;

enum : INT {
    MANOR_CHANGE_ID_FRAME = (INT)0xFFDCCC20,
    MANOR_CHANGE_ID_OK = (INT)0xFFDCCC00,
    MANOR_CHANGE_ID_CANCEL = (INT)0xFFDCCC01,
    MANOR_CHANGE_ID_AMOUNT = (INT)0xFFDCCC10,
    MANOR_CHANGE_ID_PRICE = (INT)0xFFDCCC11,
    MANOR_CHANGE_ID_REWARD = (INT)0xFFDCCC30,
};

// A dialog's labels (system strings) and warnings (system messages).
struct FManorChangeTexts {
    INT AmountLabel;
    INT MaxLabel;
    INT PriceLabel;
    INT AmountWarning;
    INT PriceWarning;
};

// What the two dialogs share. A plain C++ layer, no engine class: only the two dialogs are
// made.
class ZCManorChangeWndBase : public ZCDialogBox {
public:
    ~ZCManorChangeWndBase() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void HideWindow() override { EndModal(); }                        // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT DoModal() override;                                           // 109

    void SetMaxAmt(INT Max) { m_MaxAmount = Max; }
    void SetAmt(const TCHAR* Text);
    void SetPrice(const TCHAR* Text);
    void SetMinMaxPrice(INT Min, INT Max) {
        m_MinPrice = Min;
        m_MaxPrice = Max;
    }
    void OnOKBtnClick();
    void OnCancelBtnClick() { EndModal(); }

    const FString& GetItemName() const { return m_Name; }
    INT GetMaxAmt() const { return m_MaxAmount; }
    ZCEditBox* GetAmountEdit() const { return m_pAmountEdit; }
    ZCEditBox* GetPriceEdit() const { return m_pPriceEdit; }

protected:
    ZCManorChangeWndBase() = default;
    // The values passed the checks: they go to the setting window.
    virtual void Accept(INT Amount, INT Price) {}
    virtual FManorChangeTexts GetTexts() const { return {0, 0, 0, 0, 0}; }
    void ShowRangeWarning(INT Message, INT Low, INT High);

    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCEditBox* m_pAmountEdit = nullptr;
    ZCEditBox* m_pPriceEdit = nullptr;
    UTexture* m_pBackTexture = nullptr;
    FString m_Name;
    INT m_MaxAmount = 0;
    INT m_MinPrice = 0;
    INT m_MaxPrice = 0;
};

class ZCManorSeedInfoChangeWnd : public ZCManorChangeWndBase {
    DECLARE_CLASS(ZCManorSeedInfoChangeWnd, ZCDialogBox, 0, Velpane)
public:
    ZCManorSeedInfoChangeWnd() = default;
    ~ZCManorSeedInfoChangeWnd() override;
    void SetSeedName(const TCHAR* Name) { m_Name = Name ? Name : TEXT(""); }

protected:
    void Accept(INT Amount, INT Price) override;
    FManorChangeTexts GetTexts() const override;
};

class ZCManorCropInfoChangeWnd : public ZCManorChangeWndBase {
    DECLARE_CLASS(ZCManorCropInfoChangeWnd, ZCDialogBox, 0, Velpane)
public:
    ZCManorCropInfoChangeWnd() = default;
    ~ZCManorCropInfoChangeWnd() override;
    INT OnCreate() override;   // 37
    INT OnDestroy() override;  // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void SetCropName(const TCHAR* Name) { m_Name = Name ? Name : TEXT(""); }
    // Selects element Type - 1 ("1" or "2"); 0 selects the first. Other types select nothing,
    // and OK then hands back 0.
    void SetRewardType(INT Type);
    ZCComboBox* GetRewardCombo() const { return m_pRewardCombo; }

protected:
    void Accept(INT Amount, INT Price) override;
    FManorChangeTexts GetTexts() const override;

private:
    ZCComboBox* m_pRewardCombo = nullptr;
};
