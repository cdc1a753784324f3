// ZCChatFilterWnd: the small window, opened by the chat window's option button, that shows
// the current tab's twelve channel flags as check boxes. OK stores them into the tab's list
// and into chatfilter.ini; Cancel drops the changes. Init reads every tab's flags from the
// file (defaults for missing keys) when the chat window is made and each time the filter
// opens.
//
// Box rules (SetValue and the clicks):
//   system unchecked -> damage and item-use boxes disabled
//   chat unchecked   -> normal, shout, pledge, party, market, tell, ally and hero disabled
//   market, party, pledge and ally tabs -> the tab's own channel box always disabled
//   system and chat are never disabled
//
// Slots: destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 89 OnPaint;
// added: OnCheckBox1Click, OnCheckBox3Click, OnOkBtnClick, OnCancelBtnClick.
#pragma once

#include "ZChatFilterFlags.h"
#include "ZWnd.h"

class ZCCheckBox;
class ZCButton;
class UTexture;

// What the filter window needs of the chat window that owns it.
class ZCChatFilterHost {
public:
    // The current tab (EChatTab).
    virtual INT GetChatType() = 0;
    // The channel flags of a tab's list; null when the tab has no list.
    virtual ZCChatFilterFlags* GetTabFilterFlags(INT Tab) = 0;
    // 1: the filter window was closed (OK, Cancel).
    virtual void SetShowFilterWnd(INT bClosed) = 0;
    // The chat window's top edge (screen pixels) and whether its system-message window shows:
    // the filter opens above both.
    virtual INT GetChatWndTop() = 0;
    virtual UBOOL IsChatSystemMsgWndShown() = 0;

protected:
    ~ZCChatFilterHost() = default;
};

// Control ids of the window's children. The ally, item-use and hero boxes share one id:
// nothing handles their clicks, OK reads their state.
enum EChatFilterCtrlID : DWORD {
    CHATFILTER_ID_System = 0xF0F01450,
    CHATFILTER_ID_Damage = 0xF0F01451,
    CHATFILTER_ID_Chat = 0xF0F01452,
    CHATFILTER_ID_Normal = 0xF0F01453,
    CHATFILTER_ID_Shout = 0xF0F01454,
    CHATFILTER_ID_Pledge = 0xF0F01455,
    CHATFILTER_ID_Party = 0xF0F01456,
    CHATFILTER_ID_Market = 0xF0F01457,
    CHATFILTER_ID_Tell = 0xF0F01458,
    CHATFILTER_ID_Shared = 0xF0F01470,
    CHATFILTER_ID_OK = 0xF0FF1458,
    CHATFILTER_ID_Cancel = 0xF0FF1459,
};

class ZCChatFilterWnd : public ZCWnd {
    DECLARE_CLASS(ZCChatFilterWnd, ZCWnd, 0, Velpane)
public:
    enum { WIDTH = 256, HEIGHT = 191 };
    // How far above the chat window's top the filter's top sits.
    enum { RISE_WITH_SYSTEM_MSG = 321, RISE_ALONE = 191 };

    ZCChatFilterWnd();
    explicit ZCChatFilterWnd(ZCChatFilterHost* Host);
    ~ZCChatFilterWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    virtual INT OnCheckBox1Click();
    virtual INT OnCheckBox3Click();
    virtual INT OnOkBtnClick();
    virtual INT OnCancelBtnClick();

    // Reads every tab's flags from chatfilter.ini into the tabs' lists; the boxes show the
    // current tab's.
    void Init();
    // Loads the boxes and applies the rules above (the engine's argument order).
    void SetValue(INT System, INT Chat, INT Damage, INT Normal, INT Shout, INT Pledge, INT Party, INT Market,
                  INT Tell, INT Ally, INT UseItems, INT Hero);
    void SetValue(const ZCChatFilterFlags& Flags);

    void SetHost(ZCChatFilterHost* Host) { m_pHost = Host; }
    // The box of a flag (EChatFilterFlag); null before OnCreate.
    ZCCheckBox* GetCheckBox(INT Flag) const;

private:
    // The disabled states that follow from the system and chat boxes and the current tab.
    void ApplySystemRule();
    void ApplyChatRule();

    ZCChatFilterHost* m_pHost = nullptr;
    ZCCheckBox* m_pCheckBoxes[CHATFLAG_Count] = {};
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
