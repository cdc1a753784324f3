// The sign-in, progress and version panels and the outdated check (MsnSignInPanels.h).
#include "MsnSignInPanels.h"

#include <algorithm>

#include "MsnUI.h"
#include "MsnUtil.h"
#include "MsnWnd.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZIMEManager.h"

namespace {

// The last result of IsMessengerOutdated, read back by GetMessengerOutdatedFlag; 0 until the first
// check runs.
INT GMsnOutdated = 0;

#define MSN_PANEL_BACK TEXT("Q5UI_VD3.Msn.messenger_back1")

constexpr INT BoxX = 92, AccountBoxY = 131, PasswordBoxY = 151, BoxW = 151, BoxH = 17;
constexpr INT BoxExtraWidth = 128;
constexpr INT SignInX = 72, ClearX = 142, SignInRowY = 176, SmallW = 66, SmallH = 21;
constexpr INT VersionBtnX = 72, VersionBtnY = 204, VersionBtnW = 134, VersionBtnH = 23;
constexpr INT LogoX = 95, LogoY = 278, LogoW = 142, LogoH = 23;
constexpr INT HeadingY = 109, AccountLabelX = 16, AccountLabelY = 134, PasswordLabelY = 155;
constexpr INT LoadingIconX = 43, LoadingIconY = 144, LoadingIconW = 39, LoadingIconH = 33;
constexpr INT LoadingTextX = 83, LoadingTextY = 160;
constexpr INT BackBtnX = 79, BackBtnY = 274, BackBtnW = 96, BackBtnH = 23;
constexpr INT NoticeX = 18, NoticeY = 44, NoticeSpare = 36;

// With no background loaded nothing is drawn and the panel is left bare.
void DrawPanelBack(ZCGDevice* Device, UTexture* Back) {
    if (Back) Device->DrawTexture(0, 0, MSN_PANEL_W, MSN_PANEL_H, 0, 0, MSN_PANEL_W, MSN_PANEL_H, Back, 255);
}

// The version's parts as numbers; at most four.
void VersionParts(const FString& Text, INT (&Out)[4]) {
    std::fill(std::begin(Out), std::end(Out), 0);
    INT Part = 0;
    // The loop ends when the fourth dot makes Part 4, so a fifth part is never read.
    for (INT i = 0; i < Text.Len() && Part < 4; i++) {
        const TCHAR C = Text[i];
        // Characters other than digits and dots are skipped: "6a.2" reads as {6, 2, 0, 0}.
        if (C == '.') Part++;
        else if (C >= '0' && C <= '9' && Out[Part] < 100000000) Out[Part] = Out[Part] * 10 + (C - '0');
    }
}

}  // namespace

UBOOL IsVersionOlder(const FString& A, const FString& B) {
    INT PA[4], PB[4];
    VersionParts(A, PA);
    VersionParts(B, PB);
    // True only when A is strictly lower: {6, 2, 0, 0} against {6, 10, 0, 0} differs first at the
    // second part, 2 < 10, so "6.2" is older than "6.10"; equal versions give false.
    return std::lexicographical_compare(std::begin(PA), std::end(PA), std::begin(PB), std::end(PB));
}

INT IsMessengerOutdated() {
    guard(IsMessengerOutdated);
    FString Version;
    Util::GetMessengerVersion(Version);
    // By the numbers: compared as text, "10.0.0.0" would come before "6..." and count as old.
    GMsnOutdated = IsVersionOlder(Version, MSN_REQUIRED_VERSION) ? 1 : 0;
    // The result is both cached and returned, so the flag matches this check until the next one.
    return GMsnOutdated;
    unguard;
}

INT GetMessengerOutdatedFlag() { return GMsnOutdated; }

// ---- LoginWnd ----------------------------------------------------------------------------------

LoginWnd::~LoginWnd() { ConditionalDestroy(); }

INT LoginWnd::OnCreate() {
    guard(LoginWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(MSN_PANEL_BACK, 1);
    m_pLogoTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msnlogo"), 1);

    // The account box gets no control id, so only the password box's notifications reach
    // WindowProc by id.
    ZCEditBox* Account = new ZCEditBox(EBT_ID, nullptr, 1, BoxExtraWidth, 1, 0);
    Account->SetPosition(BoxX, AccountBoxY, BoxW, BoxH, 0, 0, 3);
    if ((m_pAccountBox = AdoptChild(Account, ZWS_SHOW))) m_pAccountBox->SetLimitedCharNum(LOGINWND_ACCOUNT_CHARS);

    ZCEditBox* Password = new ZCEditBox(EBT_Password, nullptr, 1, BoxExtraWidth, 1, 0);
    // This id is what WindowProc's LOGINWND_PASSWORD_ID case matches to sign in on Enter.
    Password->SetControlID(LOGINWND_PASSWORD_ID);
    Password->SetPosition(BoxX, PasswordBoxY, BoxW, BoxH, 0, 0, 3);
    if ((m_pPasswordBox = AdoptChild(Password, ZWS_SHOW))) m_pPasswordBox->SetLimitedCharNum(LOGINWND_PASSWORD_CHARS);

    // One entry per button: textures, control id, rectangle, title and the member that receives
    // the button.
    struct FButtonRow {
        const TCHAR* Normal;
        const TCHAR* Pushed;
        INT ID, X, Y, W, H, Title;
        ZCButton** Slot;
    } const Buttons[] = {
        {MSN_SMALLBUTTON_NORMAL, MSN_SMALLBUTTON_PUSHED, LOGINWND_SIGNIN_ID, SignInX, SignInRowY, SmallW, SmallH, MSNSTR_OK, &m_pSignInBtn},
        {MSN_SMALLBUTTON_NORMAL, MSN_SMALLBUTTON_PUSHED, LOGINWND_CLEAR_ID, ClearX, SignInRowY, SmallW, SmallH, MSNSTR_Cancel, &m_pClearBtn},
        {TEXT("Q5UI_VD3.Button.bigbutton3"), TEXT("Q5UI_VD3.Button.bigbutton3_down"), LOGINWND_VERSION_ID, VersionBtnX,
         VersionBtnY, VersionBtnW, VersionBtnH, MSNSTR_Version, &m_pVersionBtn},
    };
    for (const FButtonRow& B : Buttons) {
        ZCButton* Button = new ZCButton(B.Normal, B.Pushed, 0);
        Button->SetControlID(B.ID);
        Button->SetPosition(B.X, B.Y, B.W, B.H, 0, 0, 3);
        if ((*B.Slot = AdoptChild(Button, ZWS_SHOW))) (*B.Slot)->SetButtonName(B.Title);
    }

    // Tab: the panel, the account, the password, sign in, clear, and round again.
    ZCWnd* Ring[] = {(ZCWnd*)m_pPanel, m_pAccountBox, m_pPasswordBox, m_pSignInBtn, m_pClearBtn};
    // The version button is outside the ring, so Tab never reaches it.
    const INT N = (INT)ARRAY_COUNT(Ring);
    for (INT i = 0; i < N; i++) {
        ZCWnd* Wnd = Ring[i];
        ZCWnd* Next = Ring[(i + 1) % N];
        ZCWnd* Pre = Ring[(i + N - 1) % N];
        // Each window points forward to the next and back to the previous, wrapping: with N = 5,
        // the clear button (i = 4) goes on to the panel (0), and the panel goes back to the clear
        // button. A window whose own pointer or either neighbour's is null gets no tab order.
        if (Wnd && Next && Pre) Wnd->SetTabOrder(Next->GetHandle(), Pre->GetHandle());
    }
    return 1;
    unguard;
}

INT LoginWnd::OnDestroy() {
    guard(LoginWnd::OnDestroy);
    m_pAccountBox = m_pPasswordBox = nullptr;
    m_pSignInBtn = m_pClearBtn = m_pVersionBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT LoginWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(LoginWnd::WindowProc);
    // The base handles the message first; only control notifications are then routed by id.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case LOGINWND_SIGNIN_ID: SignIn(); return 1;
    case LOGINWND_CLEAR_ID: ClearInput(); return 1;
    case LOGINWND_VERSION_ID: ShowVersion(); return 1;
    case LOGINWND_PASSWORD_ID:
        // Enter in the password box signs in when it holds text.
        if (LParam == EBN_Complete) SignIn();
        return 1;
    default: return Result;
    }
    unguard;
}

void LoginWnd::SignIn() {
    guard(LoginWnd::SignIn);
    const TCHAR* Account = m_pAccountBox ? m_pAccountBox->GetString() : nullptr;
    const TCHAR* Password = m_pPasswordBox ? m_pPasswordBox->GetString() : nullptr;
    // Both boxes must hold text and a panel must exist; otherwise nothing is sent and the boxes
    // are still emptied.
    if (Account && *Account && Password && *Password && m_pPanel) {
        const FString AccountText = Account;
        FString PasswordText = Password;
        m_pPanel->Login(AccountText, PasswordText);
        // The copy is wiped: the client keeps the password only as long as it needs it.
        std::fill(PasswordText.GetStd().begin(), PasswordText.GetStd().end(), u'\0');
    }
    // Cleared after every attempt, sent or not, so the password never stays in its box.
    ClearInput();
    unguard;
}

void LoginWnd::ClearInput() {
    if (m_pAccountBox) m_pAccountBox->Clear();
    if (m_pPasswordBox) m_pPasswordBox->Clear();
}

void LoginWnd::ShowVersion() {
    guard(LoginWnd::ShowVersion);
    // Hidden before the panel shows the version window; the version window's back button reverses
    // this.
    HideWindow();
    if (m_pPanel) m_pPanel->ShowVersionWnd();
    unguard;
}

INT LoginWnd::OnPaint(ZCGDevice* Device) {
    guard(LoginWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    DrawPanelBack(Device, m_pBackTexture);
    if (m_pLogoTexture) Device->DrawTexture(LogoX, LogoY, LogoW, LogoH, 0, 0, LogoW, LogoH, m_pLogoTexture, 255);
    const FString Heading = MsnUI::SystemString(MSNSTR_SignInHeading);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Heading);
    // Centred on the panel: for a 300-wide panel and a 120-wide heading, x is 150 - 60 = 90.
    Device->DrawTextW((INT)m_Rect.Width / 2 - Size.Width / 2, HeadingY, MSNCOLOR_Text, *Heading);
    Device->DrawTextW(AccountLabelX, AccountLabelY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_AccountLabel));
    Device->DrawTextW(AccountLabelX, PasswordLabelY, MSNCOLOR_Text, *MsnUI::SystemString(MSNSTR_PasswordLabel));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- LoadingWnd --------------------------------------------------------------------------------

LoadingWnd::~LoadingWnd() { ConditionalDestroy(); }

INT LoadingWnd::OnCreate() {
    guard(LoadingWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(MSN_PANEL_BACK, 1);
    m_pIconTexture = LoadTexture(TEXT("Q5UI_VD3.Msn.msnlogin01"), 1);
    return 1;
    unguard;
}

void LoadingWnd::ShowState(INT State) {
    // Only the state is stored; OnPaint picks the text from it on each paint.
    m_State = State;
    ShowWindow();
}

INT LoadingWnd::OnPaint(ZCGDevice* Device) {
    guard(LoadingWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    DrawPanelBack(Device, m_pBackTexture);
    if (m_pIconTexture)
        Device->DrawTexture(LoadingIconX, LoadingIconY, LoadingIconW, LoadingIconH, 0, 0, LoadingIconW, LoadingIconH,
                            m_pIconTexture, 255);
    // Only STATE_SigningIn shows the signing-in message; every other state shows signing out.
    const INT Message = m_State == STATE_SigningIn ? MSNMSG_SigningIn : MSNMSG_SigningOut;
    Device->DrawTextW(LoadingTextX, LoadingTextY, MSNCOLOR_Text, *MsnUI::SystemMessage(Message));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- VersionWnd --------------------------------------------------------------------------------

VersionWnd::~VersionWnd() { ConditionalDestroy(); }

INT VersionWnd::OnCreate() {
    guard(VersionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(MSN_PANEL_BACK, 1);
    ZCButton* Back = new ZCButton(TEXT("Q5UI_VD3.Button.bigbutton"), TEXT("Q5UI_VD3.Button.bigbutton_down"), ZBS_NOOVER);
    Back->SetControlID(VERSIONWND_BACK_ID);
    Back->SetPosition(BackBtnX, BackBtnY, BackBtnW, BackBtnH, 0, 0, 3);
    if ((m_pBackBtn = AdoptChild(Back, ZWS_SHOW))) m_pBackBtn->SetButtonName(MSNSTR_Back);
    return 1;
    unguard;
}

INT VersionWnd::OnDestroy() {
    guard(VersionWnd::OnDestroy);
    m_pBackBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT VersionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(VersionWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == VERSIONWND_BACK_ID) {
        OnBackBtn();
        return 1;
    }
    return Result;
    unguard;
}

void VersionWnd::OnBackBtn() {
    guard(VersionWnd::OnBackBtn);
    HideWindow();
    // Back returns to the login panel, reversing ShowVersion.
    if (m_pPanel) m_pPanel->ShowLoginWnd();
    unguard;
}

FString VersionWnd::MakeNotice() {
    // The three notice messages are joined with three blank-line breaks between each pair.
    const TCHAR* const Gap = TEXT("\r\n\r\n\r\n");
    return MsnUI::SystemMessage(MSNMSG_VersionText1) + Gap + MsnUI::SystemMessage(MSNMSG_VersionText2) + Gap +
           MsnUI::SystemMessage(MSNMSG_VersionText3);
}

INT VersionWnd::OnPaint(ZCGDevice* Device) {
    guard(VersionWnd::OnPaint);
    if (!Device) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    DrawPanelBack(Device, m_pBackTexture);
    // The width is the panel's less 36, twice the 18-pixel left inset, so the notice keeps the
    // same margin on both sides.
    Device->DrawTextW(NoticeX, NoticeY, MSNCOLOR_Text, *MakeNotice(), (INT)m_Rect.Width - NoticeSpare, 1);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
