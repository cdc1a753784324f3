// The messenger's pop-up notice (MsnAlarmWnd.h).
#include "MsnAlarmWnd.h"

#include "Msn.h"
#include "MsnUI.h"
#include "MsnUtil.h"
#include "MsnWnd.h"
#include "ZGDevice.h"

namespace {
// The text starts 11 pixels in and 16 down, and is fitted into the window's size less 22 across
// and 32 down. For a 172 by 106 notice that is a 150 by 74 box.
constexpr INT AlarmTextX = 11, AlarmTextY = 16, AlarmTextSpareW = 22, AlarmTextSpareH = 32;
// One millisecond asks for a tick as often as the timer can fire, so the slide moves one 3-pixel
// step per tick.
constexpr INT AlarmSlideMs = 1;  // fires once a frame
}  // namespace

AlarmWnd::~AlarmWnd() { ConditionalDestroy(); }

INT AlarmWnd::OnCreate() {
    guard(AlarmWnd::OnCreate);
    ZCWnd::OnCreate();
    // The background is loaded once, at creation; OnPaint skips it when the load gave null.
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msn_alarm"), 1);
    return 1;
    unguard;
}

INT AlarmWnd::OnDestroy() {
    guard(AlarmWnd::OnDestroy);
    // Both timers are stopped and both flags cleared, so a destroyed notice gets no further slide
    // or stay tick.
    ZKillTimer(ALARMWND_SLIDE_TIMER);
    ZKillTimer(ALARMWND_STAY_TIMER);
    m_bSliding = m_bStaying = 0;
    return ZCWnd::OnDestroy();
    unguard;
}

// Hiding first moves the window back down by the distance it rose, so the next ShowWindow starts
// again from offset 0.
void AlarmWnd::HideIfShown() {
    if (IsShowWindow()) HideWindow();
}

void AlarmWnd::SetFriendOnline(const MsnFriend& Contact) {
    HideIfShown();
    m_Kind = ALARM_FriendOnline;
    m_Contact = Contact;
}

void AlarmWnd::SetMessage(const MsnFriend& Contact, const MsnMessage& Message, ZCWnd* ChatWindow) {
    HideIfShown();
    m_Kind = ALARM_Message;
    m_Contact = Contact;
    m_Message = Message;
    // The chat window is held as a reference that OnLButtonDown resolves with Get, skipping the
    // click when that yields null.
    m_ChatWnd = ZCWndRef::To(ChatWindow);
}

void AlarmWnd::SetNewMail(const FString& Address) {
    HideIfShown();
    m_Kind = ALARM_NewMail;
    m_Text = Address;
}

void AlarmWnd::ShowWindow() {
    guard(AlarmWnd::ShowWindow);
    ZCWnd::ShowWindow();
    m_SlideOffset = 0;
    ZSetTimer(ALARMWND_SLIDE_TIMER, AlarmSlideMs);
    m_bSliding = 1;
    Msn* Client = m_pPanel ? m_pPanel->GetClient() : nullptr;
    // Message notices make no sound here; the conversation window plays kind 1 itself in
    // ReceiveInstantMessage.
    if (Client && m_Kind == ALARM_FriendOnline) Client->PlayAlarmSound(0);
    else if (Client && m_Kind == ALARM_NewMail) Client->PlayAlarmSound(2);
    unguard;
}

void AlarmWnd::HideWindow() {
    guard(AlarmWnd::HideWindow);
    ZCWnd::HideWindow();
    ZKillTimer(ALARMWND_SLIDE_TIMER);
    ZKillTimer(ALARMWND_STAY_TIMER);
    m_bSliding = m_bStaying = 0;
    // The window goes back down by the distance it rose, 150 pixels after a full rise of a
    // 106-pixel notice, so the next show starts from the same place.
    if (m_SlideOffset) MoveWindowEX(0, m_SlideOffset);
    m_SlideOffset = 0;
    unguard;
}

INT AlarmWnd::OnTimer(INT ID) {
    guard(AlarmWnd::OnTimer);
    if (ID == ALARMWND_SLIDE_TIMER && m_bSliding) {
        // For a 106-pixel notice the target is 106 + 44 = 150 pixels, reached in 50 steps of 3. A
        // target that is not a multiple of 3 is passed by up to 2 pixels.
        if (m_SlideOffset < (INT)m_Rect.Height + ALARMWND_RISE_ABOVE) {
            MoveWindowEX(0, -ALARMWND_STEP);
            m_SlideOffset += ALARMWND_STEP;
        }
        // This is a separate test rather than an else, so the tick that reaches the top also
        // starts the stay.
        if (m_SlideOffset >= (INT)m_Rect.Height + ALARMWND_RISE_ABOVE) {
            ZKillTimer(ALARMWND_SLIDE_TIMER);
            m_bSliding = 0;
            // The flag keeps a later slide tick from restarting the 8-second stay.
            if (!m_bStaying) {
                ZSetTimer(ALARMWND_STAY_TIMER, ALARMWND_STAY_MS);
                m_bStaying = 1;
            }
        }
    } else if (ID == ALARMWND_STAY_TIMER) {
        // The stay ends the notice; HideWindow also stops both timers.
        HideWindow();
    }
    return 1;
    unguard;
}

FString AlarmWnd::MakeText() {
    switch (m_Kind) {
    case ALARM_FriendOnline: return MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_ContactOnline), m_Contact.GetDisplayName(), 0);
    case ALARM_Message: {
        const FString Header = MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_Says), m_Contact.GetDisplayName(), 1);
        // A message notice is the "says" header, a space, then the message text.
        return FString::Printf(TEXT("%s %s"), *Header, *m_Message.Text);
    }
    case ALARM_NewMail: return MsnUI::WithName(MsnUI::SystemMessage(MSNMSG_NewEMail), m_Text, 0);
    // The two sign-out kinds come only through SetKind and carry fixed text.
    case ALARM_SignedInElsewhere: return MsnUI::SystemMessage(MSNMSG_SignedInElsewhere);
    case ALARM_ServiceShutdown: return MsnUI::SystemMessage(MSNMSG_ServiceShutdown);
    default: return FString();
    }
}

INT AlarmWnd::OnPaint(ZCGDevice* Device) {
    guard(AlarmWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    FString Fitted;
    Util::FitTextToBox(MakeText(), Fitted, W - AlarmTextSpareW, H - AlarmTextSpareH);
    Device->DrawTextW(AlarmTextX, AlarmTextY, MSNCOLOR_Text, *Fitted, W - AlarmTextSpareW, 1);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT AlarmWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(AlarmWnd::OnLButtonDown);
    (void)WParam;
    (void)LParam;
    // Only online and message notices react to a click; the others take it and do nothing.
    if (m_Kind == ALARM_FriendOnline) {
        if (m_pPanel) m_pPanel->OpenChatFromAlarm(m_Contact);
    } else if (m_Kind == ALARM_Message) {
        if (ZCWnd* Chat = m_ChatWnd.Get()) {
            Chat->ShowWindow();
            Chat->SetFocus();
        }
    }
    return 1;
    unguard;
}
