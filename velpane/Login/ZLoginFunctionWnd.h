// ZCLoginFunctionWnd: the side buttons of the log-on screen (new account, home page, options,
// credits, replay).
//
// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint; own slots after
// ZCWnd's: OnNewAccountBtnClick, OnOptionBtnClick, OnCreditBtnClick, OnHomePageBtnClick,
// OnReplayBtnClick.
#pragma once

#include "ZWnd.h"

class ZCButton;

class ZCLoginFunctionWnd : public ZCWnd {
    DECLARE_CLASS(ZCLoginFunctionWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD {
        NEW_ACCOUNT_ID = 0xAFF12012,
        HOME_PAGE_ID = 0xAFF12015,
        OPTION_ID = 0xAFF12011,
        CREDIT_ID = 0xAFF12014,
        REPLAY_ID = 0xAFF12016,
    };
    enum { BUTTON_COUNT = 5, BACK_W = 120, BACK_H = 138 };
    enum { MSG_NewAccount = 1186, MSG_HomePage = 1187 };

    ZCLoginFunctionWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    virtual INT OnNewAccountBtnClick();
    virtual INT OnOptionBtnClick();
    virtual INT OnCreditBtnClick();
    virtual INT OnHomePageBtnClick();
    virtual INT OnReplayBtnClick();

    ZCButton* GetButton(INT Index) const { return Index >= 0 && Index < BUTTON_COUNT ? m_pButtons[Index] : nullptr; }

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pButtons[BUTTON_COUNT] = {};
};
