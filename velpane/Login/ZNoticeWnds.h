// The notice pages between a successful account log-on and the server list:
//   ZCEulaWnd      the licence agreement ("EulaMsgState"), agree / disagree
//   ZCAnnounceWnd  the announcement of the Chinese client ("ChinaWarnMsgState"), OK
//   ZCWarningWnd   the warning notice ("WarnMsgState"), OK
// and ZCNoticeInfoWnd, the striped scrolling text box the licence and warning pages show
// their text in. The order is licence (or announcement) -> warning when notice flag bit 0 is
// set -> server list; disagreeing goes back to the log-on box with the connection closed.
#pragma once

#include "ZConsoleLogonWnds.h"
#include "ZScrollWnd.h"
#include "ZWnd.h"

class ZCButton;

// Slots overridden: 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint.
class ZCNoticeInfoWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCNoticeInfoWnd, ZCScrollWnd, 0, Velpane)
public:
    // The text holds at most this many characters; a longer one is cut to it.
    enum { TEXT_MAX_CHARS = 65535, STRIPE_W = 8, STRIPE_H = 15, TEXT_X = 1, TEXT_Y = 2, WRAP_MARGIN = 20 };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCNoticeInfoWnd() = default;
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override { m_Text.Empty(); } // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Clears, then takes the text (null or empty leaves the box empty).
    void SetText(const TCHAR* Text);
    const FString& GetText() const { return m_Text; }

    UTexture* m_pStripeTexture = nullptr;
    FString m_Text;
};

// What the three pages share: a background, the text box (licence and warning), OK-style
// buttons and the notice flags. A plain C++ layer, no engine class: only the pages are made.
class ZCNoticePageBase : public ZCWnd, public ZConsoleNoticePage {
public:
    enum { BUTTON_W = 76, BUTTON_H = 23, BUTTON_Y = 396, BOX_X = 6, BOX_Y = 6, BOX_W = 536, BOX_H = 375 };

    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void SetNoticeText(const TCHAR* Text) override;
    void SetNoticeFlags(INT Flags) override { m_NoticeFlags = Flags; }
    INT GetNoticeFlags() const override { return m_NoticeFlags; }
    // A non-empty text goes to the text box.
    void SetText(const TCHAR* Text) { SetNoticeText(Text); }

    ZCNoticeInfoWnd* GetInfoWnd() const { return m_pInfoWnd; }

    UTexture* m_pBackTexture = nullptr;
    ZCNoticeInfoWnd* m_pInfoWnd = nullptr;
    INT m_NoticeFlags = 0;

protected:
    ZCNoticePageBase() = default;
    void CreateInfoWnd();
    ZCButton* CreateButton(DWORD ID, INT X, INT Title);
};

// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint; own
// slots OnAgreeBtnClick, OnDisagreeBtnClick.
class ZCEulaWnd : public ZCNoticePageBase, public ZConsoleOKButtonWindow {
    DECLARE_CLASS(ZCEulaWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { AGREE_ID = 0xA000FA, DISAGREE_ID = 0xA000FB };
    enum { AGREE_X = 196, DISAGREE_X = 276, STR_Agree = 599, STR_Disagree = 600 };

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    void Clear() override;                                            // 85
    // Chinese client: the announcement, which takes these flags. Else bit 0: the warning;
    // else the server list.
    virtual INT OnAgreeBtnClick();
    // Connection closed, back to the log-on box.
    virtual INT OnDisagreeBtnClick();
    // The agree button's action.
    void PressOKButton() override;

    ZCButton* m_pAgreeBtn = nullptr;
    ZCButton* m_pDisagreeBtn = nullptr;
};

// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint,
// 92 OnKeyDown; own slot OnOKBtnClick.
class ZCWarningWnd : public ZCNoticePageBase {
    DECLARE_CLASS(ZCWarningWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { OK_ID = 248 };
    enum { STR_OK = 140 };

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    void Clear() override;                                            // 85
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    virtual INT OnOKBtnClick();

    ZCButton* m_pOKBtn = nullptr;
};

// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint, 92 OnKeyDown; own
// slot OnOKBtnClick. It has no text box: its text is its background.
class ZCAnnounceWnd : public ZCNoticePageBase, public ZConsoleOKButtonWindow {
    DECLARE_CLASS(ZCAnnounceWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { OK_ID = 0xA000FC };
    enum { STR_OK = 140 };

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;                // 92
    virtual INT OnOKBtnClick();
    void PressOKButton() override;

    ZCButton* m_pOKBtn = nullptr;
};
