/*
 * Runs the log-on box. The box takes an account, a password and, when the console reports one-time
 * passwords in use, a one-time number; in card-key mode it takes instead a card-key answer typed
 * into the password box. OnCreate builds the edit boxes and buttons, chooses the background and
 * the button row from that one-time setting, and starts a repeating timer. Button clicks and
 * completion notices from the password and one-time boxes arrive through WindowProc, and each of
 * them ends in OnLoginBtnClick. Each attempt sends one console request, wipes the secret boxes and
 * sets a resend guard that the next timer tick clears. StartCardKeyLogin and LeaveCardKeyLogin
 * switch the mode that ShowWindow and OnPaint read.
 */
#include "ZAuthWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZHtmlViewer.h"
#include "ZIMEManager.h"
#include "ZTooltip.h"

VELPANE_CONSOLE_WINDOW(ZCAuthWnd)

namespace {

// Where the controls sit in the box.
struct FAuthEditPlace {
    INT X, Y, W, H;
};
constexpr FAuthEditPlace AuthAccountPlace{84, 20, 128, 17};
constexpr FAuthEditPlace AuthPasswordPlace{84, 42, 128, 17};
constexpr FAuthEditPlace AuthOTPPlace{84, 64, 128, 17};
// With the one-time box in use, the button row drops 20 pixels to clear the third box at y 64.
constexpr INT AuthButtonY = 72, AuthButtonYWithOTP = 92;
constexpr INT AuthLoginX = 31, AuthExitX = 131, AuthButtonW = 96, AuthButtonH = 23;
constexpr INT AuthHelpSize = 16, AuthHelpOffsetX = 5, AuthHelpOffsetY = 2;
// The one-time password's help page, one of our own pages.
const TCHAR* const AuthOTPHelpPage = TEXT("..\\Q5text\\help_OTP.html");
// The labels' rows, ending at x 78.
constexpr INT AuthLabelY[3] = {23, 45, 67};
// The prompt's buffer, terminator included.
constexpr INT AuthPromptUnits = 256;

// Builds an edit box of the given type and control ID at P. The caller adopts it into the window.
ZCEditBox* AuthMakeEdit(INT Type, DWORD ID, const FAuthEditPlace& P) {
    ZCEditBox* Edit = new ZCEditBox(Type, nullptr, 1, 128, 1, 0);
    Edit->SetControlID(ID);
    Edit->SetPosition(P.X, P.Y, P.W, P.H, 0, 0, 3);
    return Edit;
}

ZCButton* AuthMakeButton(const TCHAR* Normal, const TCHAR* Pushed, DWORD ID) {
    ZCButton* Btn = new ZCButton(Normal, Pushed, 0);
    Btn->SetControlID(ID);
    return Btn;
}

// Returns null when the message is missing, and every caller checks for that.
const TCHAR* AuthSystemMsg(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? *Msg->Text : nullptr;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

INT ZCAuthWnd::OnCreate() {
    guard(ZCAuthWnd::OnCreate);
    ZCWnd::OnCreate();
    // The one-time setting is read once, at creation. The background and the button row are fixed
    // from it until the box is rebuilt.
    m_bUseOTP = GConsoleWnd && GConsoleWnd->IsUseOTP();
    m_pBackTexture = LoadTexture(m_bUseOTP ? TEXT("Q5UI_VD3.LoginWnd.otplogon_back") : TEXT("Q5UI_VD3.LoginWnd.logon_back"), 0);
    // This timer clears the resend guard on every tick, so a second request can go out only after
    // the next tick.
    m_Timer = ZSetTimer(RESEND_TIMER_ID, RESEND_TIMER_MS);

    m_pAccountEdit = AdoptChild(AuthMakeEdit(EBT_ID, ACCOUNT_EDIT_ID, AuthAccountPlace), ZWS_SHOW);
    m_pPasswordEdit = AdoptChild(AuthMakeEdit(EBT_Password, PASSWORD_EDIT_ID, AuthPasswordPlace), ZWS_SHOW);
    m_pOTPEdit = AdoptChild(AuthMakeEdit(EBT_Password, OTP_EDIT_ID, AuthOTPPlace), ZWS_SHOW);
    if (m_pOTPEdit) m_pOTPEdit->SetDefaultString(AuthSystemMsg(MSG_OTPDefault));

    ZCButton* Help = AuthMakeButton(TEXT("Q5UI_VD3.LoginWnd.aboutotpicon"), TEXT("Q5UI_VD3.LoginWnd.aboutotpicon_down"),
                                    OTP_HELP_ID);
    Help->SetWindowSize((FLOAT)AuthHelpSize, (FLOAT)AuthHelpSize);
    m_pHelpBtn = AdoptChild(Help, ZWS_SHOW | ZWS_POSTPAINT);
    // The help icon is anchored to the one-time box's right edge, offset 5 across and 2 down, so
    // it follows that box.
    if (m_pHelpBtn && m_pOTPEdit) m_pHelpBtn->SetAnchor(AT_TopLeft, AT_TopRight, m_pOTPEdit, AuthHelpOffsetX, AuthHelpOffsetY);
    // The icon's tooltip is a system message, not a system string: its text is set as text.
    if (m_pHelpBtn && m_pHelpBtn->GetTooltip() && m_pHelpBtn->GetTooltipStyle() == TOOLTIP_DEFAULT)
        if (const TCHAR* Tip = AuthSystemMsg(MSG_OTPHelpTooltip)) m_pHelpBtn->GetTooltip()->Info.SetTextTooltipInfo(Tip, TOOLTIP_DEFAULT);

    const INT ButtonY = m_bUseOTP ? AuthButtonYWithOTP : AuthButtonY;
    ZCButton* Login = AuthMakeButton(TEXT("Q5UI_VD3.BUTTON.bigbutton"), TEXT("Q5UI_VD3.BUTTON.bigbutton_down"), LOGIN_BUTTON_ID);
    Login->SetPosition(AuthLoginX, ButtonY, AuthButtonW, AuthButtonH, 0, 0, 3);
    if ((m_pLoginBtn = AdoptChild(Login, ZWS_SHOW))) m_pLoginBtn->SetButtonName(STR_Login);
    ZCButton* Exit = AuthMakeButton(TEXT("Q5UI_VD3.BUTTON.bigbutton"), TEXT("Q5UI_VD3.BUTTON.bigbutton_down"), EXIT_BUTTON_ID);
    Exit->SetPosition(AuthExitX, ButtonY, AuthButtonW, AuthButtonH, 0, 0, 3);
    if ((m_pExitBtn = AdoptChild(Exit, ZWS_SHOW))) m_pExitBtn->SetButtonName(STR_Exit);

    // Tab order (Tab target, Shift+Tab target): the box hands the focus to the account box.
    auto H = [](ZCWnd* W) { return W ? W->GetHandle() : nullptr; };
    // The box itself sends both Tab and Shift+Tab to the account box.
    SetTabOrder(H(m_pAccountEdit), H(m_pAccountEdit));
    if (m_pAccountEdit && m_pPasswordEdit) {
        if (m_bUseOTP && m_pOTPEdit) {
            // Tab cycles account to password to one-time box and back to account, and Shift+Tab
            // runs the same cycle in reverse.
            m_pAccountEdit->SetTabOrder(H(m_pPasswordEdit), H(m_pOTPEdit));
            m_pPasswordEdit->SetTabOrder(H(m_pOTPEdit), H(m_pAccountEdit));
            m_pOTPEdit->SetTabOrder(H(m_pAccountEdit), H(m_pPasswordEdit));
        } else {
            // Without the one-time box, Tab and Shift+Tab simply swap between the two boxes.
            m_pAccountEdit->SetTabOrder(H(m_pPasswordEdit), H(m_pPasswordEdit));
            m_pPasswordEdit->SetTabOrder(H(m_pAccountEdit), H(m_pAccountEdit));
        }
    }
    // The one-time box and help icon are still created, and only hidden, so OnLoginBtnClick and
    // ShowWindow work with the same pointers in both setups.
    if (!m_bUseOTP) HideOneTimePassword();
    return 1;
    unguard;
}

INT ZCAuthWnd::OnDestroy() {
    // The timer is killed only if OnCreate set it.
    if (m_Timer) {
        ZKillTimer(RESEND_TIMER_ID);
        m_Timer = 0;
    }
    // The children are registered: the window tree deletes them with the box.
    m_pAccountEdit = m_pPasswordEdit = m_pOTPEdit = nullptr;
    m_pHelpBtn = m_pLoginBtn = m_pExitBtn = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCAuthWnd::HideOneTimePassword() {
    if (m_pOTPEdit) m_pOTPEdit->HideWindow();
    if (m_pHelpBtn) m_pHelpBtn->HideWindow();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCAuthWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // For messages other than control notifications, the base result is returned as is. For
    // notifications, the control ID in WParam routes the message, and LParam carries an edit box's
    // notice code.
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
        case LOGIN_BUTTON_ID: return OnLoginBtnClick();
        case EXIT_BUTTON_ID: return OnExitBtnClick();
        case PASSWORD_EDIT_ID: return OnPasswordDone((INT)LParam);
        case OTP_HELP_ID: return OnOneTimePasswordHelpBtnClick();
        case OTP_EDIT_ID: return OnOneTimePasswordDone((INT)LParam);
        default: return 0;
    }
}

INT ZCAuthWnd::OnTimer(INT ID) {
    if ((DWORD)ID == RESEND_TIMER_ID) m_bResendGuard = 0;
    return 1;
}

INT ZCAuthWnd::OnPasswordDone(INT Value) {
    // Only the EBN_Complete notice logs on; other notices from the box are acknowledged and
    // dropped.
    if (Value == EBN_Complete) OnLoginBtnClick();
    return 1;
}

INT ZCAuthWnd::OnOneTimePasswordDone(INT Value) {
    if (Value == EBN_Complete) OnLoginBtnClick();
    return 1;
}

INT ZCAuthWnd::OnExitBtnClick() {
    appRequestExit(0);
    return 1;
}

// ---- Log-on ----------------------------------------------------------------------------------

INT ZCAuthWnd::ParseCardKeyAnswer(const TCHAR* Text) {
    // The text must be exactly CARDKEY_ANSWER_DIGITS decimal digits; any other character or any
    // other length gives -1. The length check comes before each digit is added, so the value never
    // grows past that many digits. Leading zeros count toward the length: "007" is three digits
    // with the value 7.
    if (!Text) return -1;
    INT Value = 0, Count = 0;
    for (; Text[Count]; Count++) {
        if (Count >= CARDKEY_ANSWER_DIGITS || Text[Count] < '0' || Text[Count] > '9') return -1;
        Value = Value * 10 + (Text[Count] - '0');
    }
    return Count == CARDKEY_ANSWER_DIGITS ? Value : -1;
}

// The account box is left as it is, so only the secrets need to be typed again.
void ZCAuthWnd::WipeSecrets() {
    // A password-type box overwrites its buffers when cleared.
    if (m_pPasswordEdit) m_pPasswordEdit->Clear();
    if (m_pOTPEdit) m_pOTPEdit->Clear();
}

// Card-key mode: the password box holds the answer; empty -> message 1236.
// Normal mode: empty account -> 86, empty password -> 87.
// Either way a click within the resend guard only clicks; a request the handler refuses shows
// message 90, and the guard is set whether it took the request or not.
INT ZCAuthWnd::OnLoginBtnClick() {
    guard(ZCAuthWnd::OnLoginBtnClick);
    ZConsoleWnd* Console = GConsoleWnd;
    // A refused answer that does not parse is still sent, as -1, with the card-key index.
    if (m_CardKeyMode) {
        const TCHAR* Answer = m_pPasswordEdit ? m_pPasswordEdit->GetString() : nullptr;
        if (!Answer) {
            if (Console) Console->ShowLoginSystemMessage(MSG_NoCardKeyAnswer);
        } else if (!m_bResendGuard) {
            const INT Value = ParseCardKeyAnswer(Answer);
            const INT Accepted = Console ? Console->RequestAuthCardKeyLogin(m_CardKeyIndex, Value) : 0;
            WipeSecrets();
            if (!Accepted && Console) Console->ShowLoginSystemMessage(MSG_RequestRefused);
            m_bResendGuard = 1;
        }
    } else {
        const TCHAR* Account = m_pAccountEdit ? m_pAccountEdit->GetString() : nullptr;
        const TCHAR* Password = m_pPasswordEdit ? m_pPasswordEdit->GetString() : nullptr;
        if (!Account) {
            if (Console) Console->ShowLoginSystemMessage(MSG_NoAccount);
        } else if (!Password) {
            if (Console) Console->ShowLoginSystemMessage(MSG_NoPassword);
        } else if (!m_bResendGuard) {
            // A hidden box is empty: the one-time number is then 0.
            const TCHAR* OTP = m_pOTPEdit ? m_pOTPEdit->GetString() : nullptr;
            const INT OneTimeNumber = OTP ? appAtoi(OTP) : 0;
            const INT Accepted = Console ? Console->RequestAuthLogin(Account, Password, OneTimeNumber) : 0;
            WipeSecrets();
            if (!Accepted && Console) Console->ShowLoginSystemMessage(MSG_RequestRefused);
            m_bResendGuard = 1;
        }
    }
    // The sound plays on every click, including clicks that were refused or blocked by the guard.
    if (Console) Console->PlayConsoleSoundByIndex(0);
    return 1;
    unguard;
}

// The number is kept for the prompt OnPaint formats, and the index is kept for the card-key
// request.
void ZCAuthWnd::StartCardKeyLogin(INT Index, INT Number) {
    guard(ZCAuthWnd::StartCardKeyLogin);
    m_CardKeyNumber = Number;
    m_CardKeyIndex = Index;
    m_CardKeyMode = 1;
    if (m_pAccountEdit) m_pAccountEdit->HideWindow();
    if (m_pPasswordEdit) {
        m_pPasswordEdit->Clear();
        m_pPasswordEdit->SetFocus();
    }
    unguard;
}

// The account box is not shown again here. ShowWindow does that the next time it runs with the
// mode off.
void ZCAuthWnd::LeaveCardKeyLogin() {
    m_CardKeyMode = 0;
    m_CardKeyIndex = 0;
    m_CardKeyNumber = 0;
}

void ZCAuthWnd::FocusAccount() {
    if (m_pAccountEdit) m_pAccountEdit->SetFocus();
}

// ---- Showing and painting --------------------------------------------------------------------

void ZCAuthWnd::ShowWindow() {
    guard(ZCAuthWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the box again in card-key mode repeats the setup from StartCardKeyLogin, so the
    // answer box starts empty and has the focus.
    if (m_CardKeyMode) {
        if (m_pAccountEdit) m_pAccountEdit->HideWindow();
        if (m_pPasswordEdit) {
            m_pPasswordEdit->Clear();
            m_pPasswordEdit->SetFocus();
        }
    } else {
        // The account box shows with the box (it may have been hidden by card-key mode).
        if (m_pAccountEdit) {
            if (!m_pAccountEdit->IsShowWindow()) m_pAccountEdit->ShowWindow();
            m_pAccountEdit->SetFocus();
        }
    }
    if (!m_bUseOTP) HideOneTimePassword();
    unguard;
}

void ZCAuthWnd::Clear() { WipeSecrets(); }

// Returns 1 even when no viewer exists. If the viewer is not a ZCNPCHtmlViewer, or the path does
// not resolve, it is shown with whatever it last held.
INT ZCAuthWnd::OnOneTimePasswordHelpBtnClick() {
    guard(ZCAuthWnd::OnOneTimePasswordHelpBtnClick);
    ZConsoleWnd* Console = GConsoleWnd;
    ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
    ZCWnd* Viewer = Root ? Root->GetWnd(CWND_HelpHtmlViewer) : nullptr;
    if (!Viewer) return 1;
    // Read only from the pages folder, as every page the viewer opens.
    FString Page;
    if (ZCNPCHtmlViewer* Pages = Cast<ZCNPCHtmlViewer>(Viewer))
        if (HtmlResolvePagePath(AuthOTPHelpPage, HTML_PAGES_FOLDER, Page)) Pages->LoadHtml(*Page);
    Viewer->ShowWindow();
    Viewer->SetFocus();
    // Centred once, then free to move.
    Viewer->SetAnchor(AT_CenterCenter, 0, 0);
    Viewer->SetAnchor(AT_None, 0, 0);
    return 1;
    unguard;
}

INT ZCAuthWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCAuthWnd::OnPaint);
    // Returns 0 with no device, unlike most paint handlers here, which return 1.
    if (!Device) return 0;
    const ZCRect Rect = GetClientRect();
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The source rectangle matches the client size, so the texture's top-left W by H area is drawn
    // one to one.
    if (m_pBackTexture) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255);
    if (m_CardKeyMode) {
        // The buffer starts zeroed, so with no console the prompt stays empty and nothing is
        // drawn.
        TCHAR Prompt[AuthPromptUnits] = {};
        if (GConsoleWnd) GConsoleWnd->FormatSystemMessageNumber(MSG_CardKeyPrompt, m_CardKeyNumber, Prompt, AuthPromptUnits);
        if (Prompt[0]) Device->DrawTextW(PROMPT_X, PROMPT_Y, TextColor, Prompt);
        return 1;
    }
    const INT Labels[3] = {STR_AccountLabel, STR_PasswordLabel, STR_OTPLabel};
    // Labels are right-aligned on LABEL_RIGHT_X. For example, a label 40 pixels wide starts at
    // LABEL_RIGHT_X - 40. The third label, for the one-time box, is drawn only when that box is in
    // use.
    for (INT i = 0; i < (m_bUseOTP ? 3 : 2); i++) {
        const TCHAR* Label = GQ5GameData.GetSystemString(Labels[i]);
        if (!Label || !*Label) continue;
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Label);
        Device->DrawTextW(LABEL_RIGHT_X - Size.Width, AuthLabelY[i], TextColor, Label);
    }
    return 1;
    unguard;
}
