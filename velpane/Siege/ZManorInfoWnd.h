// The manor information window: a title bar, a strip of three tabs and one of three pages.
//
//   ZCManorInfoWnd          the frame (row CWND_ManorInfo): the console's seed, crop and
//                           default information events fill a page, show the window and put
//                           that page's tab on top without asking the server again
//   ZCManorInfoUpWnd        the tab strip: a click on a tab asks the server for that page
//   ZCManorInfoDownWnd      the base of the pages: a list over a background
//   ZCManorSeedInfoWnd      the seeds a manor sells: manor and time choosers, buy seeds
//   ZCManorCropInfoWnd      the crops a manor buys: the same choosers, sell crops
//   ZCManorDefaultInfoWnd   every crop with its reward lists: buy seeds, sell crops
//
// The pages keep only what the last event brought; every action is one manor link request
// (ZManorCommon.h) whose answer refills a page. The seed page also remembers the manor of the
// event that opened the window: the crop tab asks for it while its own chooser is empty.
//
// A view-only event hides the page's buttons (and the seed page's notice) until an event
// without the flag arrives, also across hiding and showing.
//
// Slots: ZCManorInfoDownWnd replaces 3, 37 OnCreate, 38 OnDestroy, 89 OnPaint; each page also
// 25 WindowProc and 72 ShowWindow; ZCManorInfoUpWnd 3, 25, 37, 38, 89; ZCManorInfoWnd 3, 37,
// 38.
#pragma once

#include "ZConsoleManorViews.h"
#include "ZManorCommon.h"
#include "ZWnd.h"

class ZCButton;
class ZCComboBox;
class ZCTabControl;
class UTexture;

// Control ids.
enum : INT {
    MANOR_INFO_ID_FRAME = (INT)0xFFF00001,
    MANOR_INFO_ID_TAB = (INT)0xFF000001,
    MANOR_INFO_ID_LIST = (INT)0xF0000001,
    MANOR_SEED_ID_BUY = (INT)0xFFDDCCB0,
    MANOR_SEED_ID_TIME = (INT)0xFFDDCCA0,
    MANOR_SEED_ID_MANOR = (INT)0xFFDDCCA1,
    MANOR_CROP_ID_SELL = (INT)0xFFDECCA0,
    MANOR_CROP_ID_TIME = (INT)0xFFDECCB0,
    MANOR_CROP_ID_MANOR = (INT)0xFFDECCB1,
    MANOR_DEFAULT_ID_BUY = (INT)0xFADDCCA0,
    MANOR_DEFAULT_ID_SELL = (INT)0xFADDCCA1,
};

// The pages in tab order.
enum { MANOR_PAGE_SEED = 0, MANOR_PAGE_CROP = 1, MANOR_PAGE_DEFAULT = 2, MANOR_PAGE_COUNT = 3 };

class ZCManorInfoDownWnd : public ZCWnd {
    DECLARE_CLASS(ZCManorInfoDownWnd, ZCWnd, 0, Velpane)
public:
    ZCManorInfoDownWnd() = default;
    ~ZCManorInfoDownWnd() override;
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    ZCListCtrl* GetList() const { return m_pList; }
    INT GetViewOnly() const { return m_bViewOnly; }

protected:
    // The page's caption over its background.
    void PaintCaption(ZCGDevice* Device, INT Caption);
    // The page's buttons are shown while it is and no view-only event holds.
    void ApplyViewOnly(ZCWnd* First, ZCWnd* Second = nullptr);
    // An event's records in place of the list's rows: the view-only flag, for a page of one
    // manor (ManorID not null) that manor and a value not used, the count, the records.
    void ReadEvent(Q5ParamStack* Stack, INT* ManorID, const FManorValue* Record, INT ValueCount, INT TooltipKind);
    ZCListCtrl* m_pList = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_bViewOnly = 0;
};

class ZCManorSeedInfoWnd : public ZCManorInfoDownWnd {
    DECLARE_CLASS(ZCManorSeedInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCManorSeedInfoWnd() = default;
    ~ZCManorSeedInfoWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Flag, manor id, one value not used, a count, then per seed its id, three values, the
    // detail value and two reward lists.
    void OnShowSeedInfo(Q5ParamStack* Stack);
    INT GetSelectedManorID() const;
    INT GetSelectedTime() const;
    // The manor shown becomes the remembered one.
    void SetMyManorID() { m_MyManorID = m_ManorID; }
    INT GetMyManorID() const { return m_MyManorID; }
    INT GetShownManorID() const { return m_ManorID; }
    void RequestData();
    void OnManorComboBox() { RequestData(); }
    void OnTimeComboBox() { RequestData(); }
    void OnBuySeedBtnClick() { ManorUI::SendLink(MANOR_ASK_BUYSEED, -1, 0); }

    ZCComboBox* GetManorCombo() const { return m_pManorCombo; }
    ZCComboBox* GetTimeCombo() const { return m_pTimeCombo; }
    ZCButton* GetBuyButton() const { return m_pBuyBtn; }

private:
    ZCComboBox* m_pManorCombo = nullptr;
    ZCButton* m_pBuyBtn = nullptr;
    ZCComboBox* m_pTimeCombo = nullptr;
    INT m_ManorID = -1;
    INT m_MyManorID = -1;
};

class ZCManorCropInfoWnd : public ZCManorInfoDownWnd {
    DECLARE_CLASS(ZCManorCropInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCManorCropInfoWnd() = default;
    ~ZCManorCropInfoWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Flag, manor id, one value not used, a count, then per crop its id, three values, the
    // reward type, the detail value and two reward lists.
    void OnShowCropInfo(Q5ParamStack* Stack);
    INT GetSelectedManorID() const;
    INT GetSelectedTime() const;
    INT GetShownManorID() const { return m_ManorID; }
    void OnViewBtnClick();
    void OnManorComboBox() { OnViewBtnClick(); }
    void OnTimeComboBox() { OnViewBtnClick(); }
    void OnSellCropBtnClick() { ManorUI::SendLink(MANOR_ASK_SELLCROP, -1, 0); }
    void ValidateManorComboBox();

    ZCComboBox* GetManorCombo() const { return m_pManorCombo; }
    ZCComboBox* GetTimeCombo() const { return m_pTimeCombo; }
    ZCButton* GetSellButton() const { return m_pSellBtn; }

private:
    ZCComboBox* m_pManorCombo = nullptr;
    ZCButton* m_pSellBtn = nullptr;
    ZCComboBox* m_pTimeCombo = nullptr;
    INT m_ManorID = -1;
};

class ZCManorDefaultInfoWnd : public ZCManorInfoDownWnd {
    DECLARE_CLASS(ZCManorDefaultInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCManorDefaultInfoWnd() = default;
    ~ZCManorDefaultInfoWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Flag, a count, then per crop its id, the detail value, two values and two reward lists.
    void OnShowManorDefaultInfo(Q5ParamStack* Stack);
    void OnBuySeedBtnClick() { ManorUI::SendLink(MANOR_ASK_BUYSEED, -1, 0); }
    void OnSellCropBtnClick() { ManorUI::SendLink(MANOR_ASK_SELLCROP, -1, 0); }
    ZCButton* GetBuyButton() const { return m_pBuyBtn; }
    ZCButton* GetSellButton() const { return m_pSellBtn; }

private:
    ZCButton* m_pBuyBtn = nullptr;
    ZCButton* m_pSellBtn = nullptr;
};

class ZCManorInfoUpWnd : public ZCWnd {
    DECLARE_CLASS(ZCManorInfoUpWnd, ZCWnd, 0, Velpane)
public:
    ZCManorInfoUpWnd() = default;
    ~ZCManorInfoUpWnd() override;
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The page of the parent manor window; null for another parent or index.
    ZCManorInfoDownWnd* GetManorInfoDownWnd(INT Index) const;
    // The tab's request: the seed or crop page for its chosen manor and time, or the
    // default page.
    void OnTabClick(INT Index);
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

private:
    ZCTabControl* m_pTabCtrl = nullptr;
    UTexture* m_pBackTexture = nullptr;
};

class ZCManorInfoWnd : public ZCWnd, public ZConsoleManorInfo {
    DECLARE_CLASS(ZCManorInfoWnd, ZCWnd, 0, Velpane)
public:
    ZCManorInfoWnd() = default;
    ~ZCManorInfoWnd() override;
    INT OnCreate() override;   // 37
    INT OnDestroy() override;  // 38

    // Null outside 0 .. 2.
    ZCManorInfoDownWnd* GetManorInfoDownWnd(INT Index) const;
    ZCManorInfoUpWnd* GetUpWnd() const { return m_pUpWnd; }
    // While an event shows the window: the strip's tab notice sends nothing.
    UBOOL IsQuietShow() const { return m_bQuietShow; }

    // ---- ZConsoleManorInfo ----
    void OnShowSeedInfo(Q5ParamStack* Stack) override;
    void OnShowCropInfo(Q5ParamStack* Stack) override;
    void OnShowManorDefaultInfo(Q5ParamStack* Stack) override;

private:
    // Shows the window when hidden and puts the page's tab on top without a request.
    void BringPage(INT Index);
    ZCManorInfoUpWnd* m_pUpWnd = nullptr;
    ZCManorInfoDownWnd* m_pPages[MANOR_PAGE_COUNT] = {};
    UBOOL m_bQuietShow = 0;
};
