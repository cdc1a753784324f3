// The lord's manor setting windows: what the manor sells and buys tomorrow.
//
//   ZCManorInfoSettingWnd      the base: title bar, background, a list of manor rows; a
//                              double click in the list runs OnListCtrl (also the base of
//                              the crop sale window, ZManorSellWnd.h)
//   ZCManorSeedInfoSettingWnd  the seeds (row CWND_ManorSeedSetting)
//   ZCManorCropInfoSettingWnd  the crops (row CWND_ManorCropSetting)
//
// A row shows today's values and tomorrow's; the lord edits tomorrow's one row at a time in a
// change dialog (ZManorChangeWnd.h), copies today's (after a confirmation) or clears them.
// OK sends every row's tomorrow values in list order, unchecked.
//
// The total under the list is what tomorrow's settings come to: 64-bit, so a sum past the
// 32-bit range is shown as it is, and the request stack is sized for a full list.
//
// Slots: ZCManorInfoSettingWnd replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89
// OnPaint and adds 109 OnListCtrl; the setting windows replace 3, 25, 37, 38, 89 and 109.
#pragma once

#include "ZConsoleManorViews.h"
#include "ZManorCommon.h"
#include "ZWnd.h"

class ZCButton;
class UTexture;

enum : INT {
    MANOR_SETTING_ID_FRAME = (INT)0xD0000001,
    MANOR_SETTING_ID_LIST = (INT)0xD0000011,
};

// The general dialog's requests of the setting windows and the answers OK sends back.
enum : INT {
    MANOR_DLG_CLEAR = 86,
    MANOR_DLG_TODAY = 87,
    MANOR_ANSWER_CLEAR = (INT)0xF000001C,
    MANOR_ANSWER_TODAY = (INT)0xF000001D,
};

// Where a setting row keeps today's values and tomorrow's: the first cell of each and how
// many (amount, price and, for crops, the reward type).
struct FManorDayCells {
    INT Today;
    INT Tomorrow;
    INT Count;
};

// The setting windows' buttons in order, and their ids (seed, crop).
enum { MANOR_SET_CHANGE, MANOR_SET_TODAY, MANOR_SET_CLEAR, MANOR_SET_OK, MANOR_SET_CANCEL, MANOR_SET_BUTTONS };
constexpr INT MANOR_SEED_SET_ID_FIRST = (INT)0xFFDDCDA0, MANOR_CROP_SET_ID_FIRST = (INT)0xFFDDCEA0;

class ZCManorInfoSettingWnd : public ZCWnd {
    DECLARE_CLASS(ZCManorInfoSettingWnd, ZCWnd, 0, Velpane)
public:
    ZCManorInfoSettingWnd() = default;
    ~ZCManorInfoSettingWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // A double click on a row (the row's index).
    virtual INT OnListCtrl(INT Value) { return 1; }                   // 109

    ZCListCtrl* GetList() const { return m_pList; }

protected:
    ZCListCtrl* m_pList = nullptr;
    UTexture* m_pBackTexture = nullptr;
};

// What the two setting windows share: buttons, textures, the manor and the total. A plain C++
// layer, no engine class: only the two windows are made.
class ZCManorSettingWndBase : public ZCManorInfoSettingWnd {
public:
    ~ZCManorSettingWndBase() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnListCtrl(INT Value) override;                               // 109

    virtual void OnChangeBtnClick() {}
    void OnSetToTodayBtnClick();
    void OnClearBtnClick();
    virtual void OnOKBtnClick() {}
    void OnCancelBtnClick() { HideWindow(); }
    void OnClearConfirmMsg();
    void OnTodayConfirmMsg();
    // Over every row: tomorrow's amount times the seed's default price, or times tomorrow's
    // price for crops.
    virtual void CalcDefaultPriceSum() {}

    INT GetManorID() const { return m_ManorID; }
    SQWORD GetTotal() const { return m_Total; }
    ZCButton* GetButton(INT Index) const { return (Index >= 0 && Index < MANOR_SET_BUTTONS) ? m_pButtons[Index] : nullptr; }

protected:
    ZCManorSettingWndBase() = default;
    // The buttons, textures, columns and manor of a new window.
    void CreateSetting(INT FirstID, INT ClearCaption, const FManorColumn* Columns, INT ColumnCount);
    // A setting event in place of the list's rows (the manor id, the count, the records); the
    // total follows and the window shows.
    void ReadSetting(Q5ParamStack* Stack, const FManorValue* Record, INT ValueCount, INT Cells, INT TooltipKind);
    // Tomorrow's values of the selected row, as many as the day has cells; the total follows.
    void SetSelectedTomorrow(const INT* Values);
    virtual FManorDayCells GetDayCells() const { return {0, 0, 0}; }

    ZCButton* m_pButtons[MANOR_SET_BUTTONS] = {};
    UTexture* m_pAdenaTexture = nullptr;
    UTexture* m_pTextBoxTextures[3] = {};
    INT m_ManorID = -1;
    SQWORD m_Total = 0;
    INT m_FirstButtonID = 0;
};

class ZCManorSeedInfoSettingWnd : public ZCManorSettingWndBase, public ZConsoleManorSetting {
    DECLARE_CLASS(ZCManorSeedInfoSettingWnd, ZCWnd, 0, Velpane)
public:
    ZCManorSeedInfoSettingWnd() = default;
    ~ZCManorSeedInfoSettingWnd() override;
    INT OnCreate() override;  // 37

    // Manor id, a count, then per seed: id, detail value, two reward lists, maximum amount,
    // default price, minimum and maximum price, today's amount and price, tomorrow's amount
    // and price.
    void OnShowSeedSetting(Q5ParamStack* Stack);
    void OnShowSetting(Q5ParamStack* Stack) override { OnShowSeedSetting(Stack); }
    FManorDayCells GetDayCells() const override;
    // Tomorrow's values of the selected row.
    void NotifyChangeTomValue(INT Amount, INT Price);
    void OnChangeBtnClick() override;
    void OnOKBtnClick() override;
    void CalcDefaultPriceSum() override;
};

class ZCManorCropInfoSettingWnd : public ZCManorSettingWndBase, public ZConsoleManorSetting {
    DECLARE_CLASS(ZCManorCropInfoSettingWnd, ZCWnd, 0, Velpane)
public:
    ZCManorCropInfoSettingWnd() = default;
    ~ZCManorCropInfoSettingWnd() override;
    INT OnCreate() override;  // 37

    // Manor id, a count, then per crop: id, detail value, two reward lists, maximum amount,
    // a further value, minimum and maximum price, today's amount, price and reward type,
    // tomorrow's amount, price and reward type.
    void OnShowCropSetting(Q5ParamStack* Stack);
    void OnShowSetting(Q5ParamStack* Stack) override { OnShowCropSetting(Stack); }
    FManorDayCells GetDayCells() const override;
    void NotifyChangeTomValue(INT Amount, INT Price, INT RewardType);
    void OnChangeBtnClick() override;
    void OnOKBtnClick() override;
    void CalcDefaultPriceSum() override;
};
