// The crop sale: the player's crops and, for each, the manor it goes to and how many.
//
//   ZCManorCropSellWnd        the list (row CWND_ManorCropSell): the console's sale list event
//                             fills and shows it; change asks the server which manors buy
//                             the selected crop; sell sends every row with an amount
//   ZCManorCropSellChangeWnd  the dialog (row CWND_ManorCropSellChange): the server's answer
//                             fills it and opens it; the chosen manor and amount go back to
//                             the selected row
//
// The amount is the player's to choose: the dialog only offers the smaller of what he holds
// and what the manor still buys (max); the server judges the sale. The sale request stack is
// sized for a full list.
//
// Slots: ZCManorCropSellWnd replaces 3, 25, 37, 38, 89, 109 OnListCtrl;
// ZCManorCropSellChangeWnd 3, 25, 37, 38, 73 HideWindow, 89, 109 DoModal.
#pragma once

#include "ZConsoleManorViews.h"
#include "ZDialogBox.h"
#include "ZManorSettingWnd.h"

class ZCComboBox;
class ZCEditBox;

enum : INT {
    MANOR_SELL_ID_CHANGE = (INT)0xFFDDCFA0,
    MANOR_SELL_ID_SELL = (INT)0xFFDDCFA1,
    MANOR_SELL_ID_CANCEL = (INT)0xFFDDCFA2,
    MANOR_SALE_ID_FRAME = (INT)0xF0000A40,
    MANOR_SALE_ID_MAX = (INT)0xF0000A10,
    MANOR_SALE_ID_OK = (INT)0xF0000A11,
    MANOR_SALE_ID_CANCEL = (INT)0xF0000A12,
    MANOR_SALE_ID_AMOUNT = (INT)0xF0000A20,
    MANOR_SALE_ID_MANOR = (INT)0xF0000A30,
    MANOR_SALE_ID_LIST = (INT)0xF0000A00,
};

class ZCManorCropSellWnd : public ZCManorInfoSettingWnd, public ZConsoleManorCropSale {
    DECLARE_CLASS(ZCManorCropSellWnd, ZCWnd, 0, Velpane)
public:
    ZCManorCropSellWnd() = default;
    ~ZCManorCropSellWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnListCtrl(INT Value) override;                               // 109

    // One value not used, a count, then per crop: sale key, crop id, detail value, two
    // reward lists, manor id, remaining amount, further value, reward type, the player's
    // count. Nothing to sell yet in any row; the window shows with the focus.
    void OnShowSellCropList(Q5ParamStack* Stack) override;
    // The player's count of the selected crop; 0 without a selection.
    INT GetMyCropCnt();
    // The selected row's manor, its three values and the amount.
    void NotifyChangeSellValue(INT Amount, INT ManorID, INT Remaining, INT Further, INT RewardType);
    void OnChangeBtnClick();
    void OnSellBtnClick();
    void OnCancelBtnClick() { HideWindow(); }

private:
    ZCButton* m_pChangeBtn = nullptr;
    ZCButton* m_pSellBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
};

class ZCManorCropSellChangeWnd : public ZCDialogBox, public ZConsoleManorSaleDetail {
    DECLARE_CLASS(ZCManorCropSellChangeWnd, ZCDialogBox, 0, Velpane)
public:
    ZCManorCropSellChangeWnd() = default;
    ~ZCManorCropSellChangeWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void HideWindow() override { EndModal(); }                        // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT DoModal() override;                                           // 109

    void SetCropInfo(const TCHAR* Name, const TCHAR* Rewards1, const TCHAR* Rewards2);
    // One value not used, a count, then per manor: id, remaining amount, further value,
    // reward type. The dialog opens.
    void OnShowProcureCropDetail(Q5ParamStack* Stack) override;
    void OnMaxBtnClick();
    void OnOKBtnClick();
    void OnCancelBtnClick() { EndModal(); }

    ZCListCtrl* GetList() const { return m_pList; }
    ZCComboBox* GetManorCombo() const { return m_pManorCombo; }
    ZCEditBox* GetAmountEdit() const { return m_pAmountEdit; }
    const FString& GetCropName() const { return m_CropName; }

private:
    // The manor list's row of that manor; null when none.
    ZCLVRecord* FindManorRow(INT ManorID) const;
    ZCButton* m_pMaxBtn = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCComboBox* m_pManorCombo = nullptr;
    ZCEditBox* m_pAmountEdit = nullptr;
    ZCListCtrl* m_pList = nullptr;
    UTexture* m_pBackTexture = nullptr;
    FString m_CropName;
    FString m_Rewards1;
    FString m_Rewards2;
};
