// AlarmWnd, engine class "AlarmWnd": the messenger's pop-up notice at the screen's lower
// right. It slides up from below the bottom edge (3 pixels a frame until its bottom is 44
// pixels above the screen's), stays 8 seconds and goes back down, hidden. It tells of a
// contact that came online, a message in a hidden conversation, new e-mail, or a sign-in
// ended by the service; a click on an online or message notice opens the conversation.
// A new notice while one shows puts the old one away first, so the new one slides up anew.
//
// Slots: replaces 3 destructor, 36 OnTimer, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 73 HideWindow, 89 OnPaint, 95 OnLButtonDown.
#pragma once

#include "MsnCommand.h"
#include "MsnFriend.h"
#include "ZWnd.h"

class MsnWnd;
class UTexture;

enum {
    ALARMWND_SLIDE_TIMER = 2640,
    ALARMWND_STAY_TIMER = 2641,
    ALARMWND_STAY_MS = 8000,
    ALARMWND_STEP = 3,          // pixels a slide step
    ALARMWND_RISE_ABOVE = 44,   // its bottom ends this far above the screen's bottom
    ALARMWND_W = 172,
    ALARMWND_H = 106,
};

enum EAlarmKind {
    ALARM_FriendOnline = 0,
    ALARM_Message = 1,
    ALARM_NewMail = 2,
    ALARM_SignedInElsewhere = 3,  // "OTH"
    ALARM_ServiceShutdown = 4,    // "SSD"
};

class AlarmWnd : public ZCWnd {
    DECLARE_CLASS(AlarmWnd, ZCWnd, 0, Velpane)
public:
    AlarmWnd() = default;
    // The sounds go through the panel's client: the alarm keeps only its panel.
    explicit AlarmWnd(MsnWnd* InPanel) : m_pPanel(InPanel) {}
    ~AlarmWnd() override;

    INT OnTimer(INT ID) override;                                  // 36
    INT OnCreate() override;                                       // 37
    INT OnDestroy() override;                                      // 38
    // Slides up from the bottom; the online and e-mail notices sound.
    void ShowWindow() override;                                    // 72
    // Back below the screen, the timers stopped.
    void HideWindow() override;                                    // 73
    INT OnPaint(ZCGDevice* Device) override;                       // 89
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;      // 95

    void SetFriendOnline(const MsnFriend& Contact);
    void SetMessage(const MsnFriend& Contact, const MsnMessage& Message, ZCWnd* ChatWindow);
    void SetNewMail(const FString& Address);
    // The two notices of a sign-in the service ended.
    void SetKind(INT Kind) { m_Kind = Kind; }

    // The text of the notice.
    FString MakeText();
    INT GetKind() const { return m_Kind; }
    INT GetSlideOffset() const { return m_SlideOffset; }
    UBOOL IsSliding() const { return m_bSliding; }
    UBOOL IsStaying() const { return m_bStaying; }

private:
    // A notice that shows is put away before it takes another.
    void HideIfShown();

    MsnWnd* m_pPanel = nullptr;
    INT m_Kind = ALARM_FriendOnline;
    MsnFriend m_Contact;
    FString m_Text;
    MsnMessage m_Message;
    ZCWndRef m_ChatWnd;
    UBOOL m_bSliding = 0;
    UBOOL m_bStaying = 0;
    INT m_SlideOffset = 0;
    UTexture* m_pBackTexture = nullptr;
};
