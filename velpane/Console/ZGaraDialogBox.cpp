/*
 * Runs a question dialog that can show a message, an optional edit box with a numeric keypad
 * beside it and a countdown bar, and turns the player's OK or Cancel into a console request or a
 * message to the window that opened it. SetDialogBox loads a request into member fields after
 * cancelling one still open, and ShowWindow plays the request's sounds and calls Layout to size
 * the dialog and show only the controls that request needs. Child notifications reach WindowProc
 * and go to the keypad, OK, Cancel, edit-result and time-out handlers. OK parses and limits the
 * typed value and dispatches on the request id in RunOKAction, closing only when that reports it
 * is done. Cancel runs RunCancelAction, then Clear empties the fields and the dialog hides.
 * m_IsAnswering marks an answer in progress, so HideWindow sends its own confirm reply only for a
 * confirm question closed without one.
 */
#include "ZGaraDialogBox.h"

#include "Engine.h"
#include "GameData.h"
#include "Imm32.h"
#include "KeyState.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "User.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZCountSpin.h"
#include "ZDialogBox.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZItem.h"
#include "ZWndUtil.h"

namespace {
// Colour of the name-check messages.
constexpr DWORD NameMessageColor = 0xFFB09B79;
// The confirmation question that is replaced silently and ignores Enter.
constexpr INT SilentConfirmQuestion = 1510;
// Requests 19 and 52 run their time bar this long whatever the request says.
constexpr INT LongTimeBarMs = 900000;
// Text of the drop refusal when the player may not drop.
constexpr INT DropBlockedSystemString = 1983;

// One keypad key: texture base name, offset (X is added to the dialog width, so the pad sits right
// of the dialog) and size in pixels.
struct FCalcKey {
    const TCHAR* Texture;
    INT X, Y, W, H;
};
// What each key is titled with: our key textures are plain, so the key says what it does.
const TCHAR* const CalcKeyTitles[ZCGaraDialogBox::NUM_CALC_KEYS] = {
    TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6"), TEXT("7"),
    TEXT("8"), TEXT("9"), TEXT("0"), TEXT("BS"), TEXT("All"), TEXT("C"),
};
// Indexed like the keys' alternative ids: 0 to 8 type 1 to 9, 9 types 0, 10 is backspace, 11 fills
// in the maximum and 12 resets to 0, matching OnCalculatorBtnClick; backspace and C are double
// height, All double width.
const FCalcKey CalcKeys[ZCGaraDialogBox::NUM_CALC_KEYS] = {
    {TEXT("Q5UI_VD3.Calculate.Calculate1_1"), 7, 7, 28, 28},    {TEXT("Q5UI_VD3.Calculate.Calculate1_2"), 36, 7, 28, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_3"), 65, 7, 28, 28},   {TEXT("Q5UI_VD3.Calculate.Calculate1_4"), 7, 36, 28, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_5"), 36, 36, 28, 28},  {TEXT("Q5UI_VD3.Calculate.Calculate1_6"), 65, 36, 28, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_7"), 7, 65, 28, 28},   {TEXT("Q5UI_VD3.Calculate.Calculate1_8"), 36, 65, 28, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_9"), 65, 65, 28, 28},  {TEXT("Q5UI_VD3.Calculate.Calculate1_0"), 7, 94, 28, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_bs"), 94, 7, 28, 57},  {TEXT("Q5UI_VD3.Calculate.Calculate1_all"), 36, 94, 57, 28},
    {TEXT("Q5UI_VD3.Calculate.Calculate1_c"), 94, 65, 28, 57},
};

// The text as a signed decimal number: optional blanks and sign, then digits; anything
// after the digits is ignored. Saturates instead of wrapping.
SQWORD ParseValue(const TCHAR* Text) {
    // A null text counts as 0, as do an empty text and one with no leading digits ("abc"); "12abc"
    // gives 12.
    if (!Text) return 0;
    while (*Text == ' ') ++Text;
    bool bNegative = false;
    // Only one sign is taken; a "+" leaves the value positive.
    if (*Text == '-' || *Text == '+') bNegative = *Text++ == '-';
    SQWORD Value = 0;
    constexpr SQWORD Most = 9223372036854775807LL;
    for (; *Text >= '0' && *Text <= '9'; ++Text) {
        const INT Digit = *Text - '0';
        // Before each step the value is checked against what still fits: at 922337203685477580 a
        // digit 8 would pass the largest value, since (Most - 8) / 10 is ...579, so the result
        // sticks at Most; a digit 7 gives exactly Most.
        Value = Value > (Most - Digit) / 10 ? Most : Value * 10 + Digit;
    }
    // Negating Most cannot overflow, so "-99999999999999999999" gives -Most.
    return bNegative ? -Value : Value;
}

// A parameter stack of the usual capacity that lives for one request.
struct FStack : Q5ParamStack {
    FStack() : Q5ParamStack(10) {}
    // Each argument is pushed in order, left to right, so FStack(Name, 1) holds the name first and
    // then 1.
    template <class... T> FStack(T... Values) : Q5ParamStack(10) { (PushBack(Values), ...); }
};

// Can be null; every caller checks before using it.
ZConsoleWnd* Console() { return GConsoleWnd; }
}  // namespace

ZCGaraDialogBox::ZCGaraDialogBox() = default;
ZCGaraDialogBox::~ZCGaraDialogBox() = default;

// ---- Creation ------------------------------------------------------------------------------

ZCButton* ZCGaraDialogBox::MakeButton(const TCHAR* Normal, const TCHAR* Pushed, const TCHAR* Over, INT ID) {
    ZCButton* Btn = Over ? new ZCButton(Normal, Pushed, Over, 0) : new ZCButton(Normal, Pushed, 0);
    Btn->SetControlID(ID);
    return Btn;
}

INT ZCGaraDialogBox::OnCreate() {
    guard(ZCGaraDialogBox::OnCreate);
    // The base control is created first so the children below have a parent to join.
    ZControl::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.Calculate.Calculate12_back"), 1);
    m_pPadTexture = LoadTexture(TEXT("Q5UI_vd3.Calculate.Calculate1_back"), 1);
    m_pIconTexture = LoadTexture(TEXT("Q5UI_vd3.dialog.warningicon"), 1);

    ZCEditBox* Edit = new ZCEditBox(3, nullptr, 1, 150, 0, 0);
    Edit->SetControlID(EDIT_BOX_ID);
    // The edit box is 156 wide and centred horizontally in the dialog.
    Edit->SetPosition((m_DialogWidth - 156) / 2, 73, 156, 17, 0, 0, 3);
    m_pEditBox = AdoptChild(Edit, ZWS_SHOW);

    // All keys notify under the one CALC_KEY_ID, so WindowProc sends each of them to
    // OnCalculatorBtnClick, which tells them apart by the notification's LParam, numbered like
    // CalcKeys.
    for (INT i = 0; i < NUM_CALC_KEYS; ++i) {
        const FString Normal = CalcKeys[i].Texture;
        const FString Down = Normal + TEXT("_down");
        const FString Over = Normal + TEXT("_over");
        ZCButton* Key = MakeButton(*Normal, *Down, *Over, CALC_KEY_ID);
        Key->SetAlternativeID(i);
        Key->SetButtonName(CalcKeyTitles[i]);
        Key->SetWindowSize((FLOAT)CalcKeys[i].W, (FLOAT)CalcKeys[i].H);
        Key->SetAnchor(1, m_DialogWidth + CalcKeys[i].X, CalcKeys[i].Y);
        m_pCalcKeys[i] = AdoptChild(Key, ZWS_SHOW);
    }

    ZCProgressCtrl* Bar =
        new ZCProgressCtrl(TEXT("Q5UI_vd3.dialog.minibar_back"), TEXT("Q5UI_vd3.dialog.minibar_time1"), 1);
    Bar->SetControlID(TIME_BAR_ID);
    Bar->SetPosition((m_DialogWidth - 222) / 2, 61, 222, 6, 0, 0, 3);
    // The time is set only when the bar was adopted; 10000 ms matches the default that Clear
    // restores.
    if ((m_pTimeBar = AdoptChild(Bar, ZWS_SHOW))) {
        m_pTimeBar->SetProgressTime(10000);
        m_pTimeBar->Reset();
    }

    // These positions hold until the first show: Layout moves both buttons again each time the
    // dialog is shown.
    ZCButton* OK = MakeButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), nullptr, OK_BUTTON_ID);
    OK->SetPosition((m_DialogWidth - 156) / 2, 75, 76, 23, 0, 0, 3);
    m_pOKBtn = AdoptChild(OK, ZWS_SHOW);
    ZCButton* Cancel =
        MakeButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), nullptr, CANCEL_BUTTON_ID);
    Cancel->SetPosition((m_DialogWidth - 156) / 2 + 81, 75, 76, 23, 0, 0, 3);
    m_pCancelBtn = AdoptChild(Cancel, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCGaraDialogBox::OnDestroy() {
    // The children are registered: the window tree deletes them with the dialog.
    for (ZCButton*& Key : m_pCalcKeys) Key = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    m_pTimeBar = nullptr;
    m_pEditBox = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCGaraDialogBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base class handles every message first; only control notifications are dispatched
    // further, with WParam as the control id.
    const INT Result = ZControl::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
        case CALC_KEY_ID: return OnCalculatorBtnClick((INT)LParam);
        case OK_BUTTON_ID: return OnOKBtnClick();
        case CANCEL_BUTTON_ID: return OnCancelBtnClick();
        case EDIT_BOX_ID: return OnEditResult((INT)LParam);
        case TIME_BAR_ID: return OnTimeOut();
        default: return Result;
    }
}

void ZCGaraDialogBox::SetFocus() {
    ZCWnd::SetFocus();
    // In edit mode the edit box takes focus so typing goes straight into it.
    if (m_EditMode && m_pEditBox) m_pEditBox->SetFocus();
}

INT ZCGaraDialogBox::OnKeyDown(WPARAM Key, LPARAM LParam) {
    (void)LParam;
    // Keys other than Enter are swallowed without action.
    if (Key != VK_RETURN) return 1;
    if (m_DialogID == REQ_CONFIRM_QUESTION && m_Reserved1 == SilentConfirmQuestion) return 1;
    // Enter confirms edit dialogs and the one-button notices; any other question is answered by
    // Enter as a cancel.
    if (m_EditMode) OnOKBtnClick();
    else if (m_DialogID == REQ_PLEDGE_CREST_FIRST_STEP || m_DialogID == REQ_SAVE_AND_EXIT || m_DialogID == REQ_NOTICE) OnOKBtnClick();
    else OnCancelBtnClick();
    return 1;
}

INT ZCGaraDialogBox::OnEditResult(INT Value) {
    // 1 confirms, 0 cancels, any other result leaves the dialog open.
    if (Value == 1) return OnOKBtnClick();
    if (Value == 0) return OnCancelBtnClick();
    return 1;
}

// Running out of time counts as a cancel, so the owner gets the same refusal as with the button.
INT ZCGaraDialogBox::OnTimeOut() { return OnCancelBtnClick(); }

INT ZCGaraDialogBox::OnCalculatorBtnClick(INT Key) {
    guard(ZCGaraDialogBox::OnCalculatorBtnClick);
    if (!m_pEditBox) return 1;
    TCHAR Digit[16];
    // Key index 4, for example, types "5".
    if (Key >= 0 && Key <= 8) {
        appSprintf(Digit, TEXT("%d"), Key + 1);
        m_pEditBox->SetString(Digit, 1);
    } else if (Key == 9) {
        m_pEditBox->SetString(TEXT("0"), 1);
    } else if (Key == 10) {
        // Backspace is sent as a VK_BACK key-down so the edit box removes a character as for a
        // real key press.
        SendMessageToHandle(m_pEditBox->GetHandle(), WM_KEYDOWN, VK_BACK, 0);
    } else if (Key == 11) {
        // All and C empty the box first, so the text ends as just the request's maximum
        // (m_MaxCount 25 gives "25") or "0". Indices outside 0 to 12 do nothing.
        m_pEditBox->Clear();
        appSprintf(Digit, TEXT("%d"), m_MaxCount);
        m_pEditBox->SetString(Digit, 1);
    } else if (Key == 12) {
        m_pEditBox->Clear();
        m_pEditBox->SetString(TEXT("0"), 1);
    }
    return 1;
    unguard;
}

// ---- Opening and closing -------------------------------------------------------------------

void ZCGaraDialogBox::SetDialogBox(const ZCDialogBoxInfo& Info) {
    guard(ZCGaraDialogBox::SetDialogBox);
    // A request still open is cancelled so its owner hears a refusal before it is replaced; only
    // the silent confirm question is dropped without an answer.
    if (m_DialogID != REQ_NONE && !(m_DialogID == REQ_CONFIRM_QUESTION && m_Reserved1 == SilentConfirmQuestion)) OnCancelBtnClick();
    // Clear resets every field to the empty request before the new values are read.
    Clear();
    m_UseLargeLimit = Info.UseLargeLimit;
    m_DialogID = Info.DialogID;
    m_EditType = Info.EditType;
    if (m_pEditBox) m_pEditBox->SetEditType(Info.EditType);
    m_EditMode = Info.EditMode;
    m_LimitClassID = Info.LimitClassID;
    m_OwnerHandle = ZCWndRef(Info.OwnerHandle);
    m_UseTimeBar = Info.UseTimeBar;
    if (m_pTimeBar) {
        if (m_UseTimeBar) {
            // The request's time is taken only when the bar is used; otherwise the time stays at
            // Clear's 10000 ms.
            m_TimeBarTime = Info.TimeBarTime;
            m_pTimeBar->ShowWindow();
            m_pTimeBar->Reset();
            m_pTimeBar->Start();
        } else {
            m_pTimeBar->HideWindow();
        }
    }
    // The formatted message wins over the plain one; with both empty the message stays empty from
    // Clear.
    if (Info.FormattedMessage.Len()) m_Message = Info.FormattedMessage;
    else if (Info.Message.Len()) m_Message = Info.Message;
    // Every carried value comes from this request: a zero or an empty name is taken as it
    // stands, so nothing of an earlier request can act on a later one.
    m_ReservedName = Info.ReservedName;
    m_Reserved1 = Info.Reserved1;
    m_Reserved2 = Info.Reserved2;
    m_Reserved3 = Info.Reserved3;
    m_MaxCount = Info.MaxCount;
    m_DropX = Info.DropX;
    m_DropY = Info.DropY;
    m_DropZ = Info.DropZ;
    m_SoundName = Info.SoundName;
    m_VoiceName = Info.VoiceName;
    // Default text is only placed in an edit-mode dialog.
    if (m_EditMode && Info.DefaultEditText.Len() && m_pEditBox) m_pEditBox->SetString(*Info.DefaultEditText, 1);
    unguard;
}

void ZCGaraDialogBox::SetButtonName(INT OKIndex, INT CancelIndex) {
    // A name is applied only when its system string index resolves; otherwise the button keeps its
    // current name.
    if (m_pOKBtn && GQ5GameData.GetSystemString(OKIndex)) m_pOKBtn->SetButtonName(OKIndex);
    if (m_pCancelBtn && GQ5GameData.GetSystemString(CancelIndex)) m_pCancelBtn->SetButtonName(CancelIndex);
}

void ZCGaraDialogBox::SetEditText(const TCHAR* Text) {
    // Ignored outside edit mode, where the edit box is hidden.
    if (m_EditMode && Text && m_pEditBox) m_pEditBox->SetString(Text, 1);
}

void ZCGaraDialogBox::Clear() {
    // REQ_NONE marks no open request, so a later SetDialogBox has nothing to cancel.
    m_DialogID = REQ_NONE;
    m_EditMode = 0;
    m_OwnerHandle.Reset();
    m_Message.Empty();
    m_MaxCount = 0;
    m_UseTimeBar = 0;
    m_TimeBarTime = 10000;
    m_LimitClassID = 0;
    m_UseLargeLimit = 0;
    // The carried values go with the request (they would otherwise reach the next one).
    m_ReservedName.Empty();
    m_Reserved1 = m_Reserved2 = m_Reserved3 = 0;
    m_DropX = m_DropY = m_DropZ = 0;
    m_SoundName.Empty();
    m_VoiceName.Empty();
    if (m_pEditBox) m_pEditBox->Clear();
}

void ZCGaraDialogBox::ShowWindow() {
    guard(ZCGaraDialogBox::ShowWindow);
    ZCWnd::ShowWindow();
    if (ZConsoleWnd* C = Console()) {
        // Sounds come from the current request and play on every show, so each request plays its
        // own.
        if (m_SoundName.Len()) C->PlayConsoleSound(*m_SoundName);
        if (m_VoiceName.Len()) C->PlayVoiceSound(*m_VoiceName);
    }
    // Layout runs after the base show so sizes and child visibility match the request just loaded.
    Layout();
    // The first dialog goes to the very front of its parent's children (a top-level dialog
    // has no parent to reorder).
    ZConsoleWnd* C = Console();
    if (C && C->m_pGaraDialogBox1 == this && GetHandle())
        if (ZCWnd* Parent = GetParentWnd()) Parent->ForceSetHeadWindow(GetHandle());
    unguard;
}

void ZCGaraDialogBox::Layout() {
    guard(ZCGaraDialogBox::Layout);
    // The base size is set first because the button positions below are derived from the dialog
    // width: with a width of 260, OK sits at 53 and Cancel 80 further right at 133.
    SetWindowSize((FLOAT)m_DialogWidth, (FLOAT)m_DialogHeight);
    const ZCRect Client = GetClientRect();
    if (m_pOKBtn) m_pOKBtn->MoveWindowRelativeTo((m_DialogWidth - 154) / 2, 99, Client);
    if (m_pCancelBtn) m_pCancelBtn->MoveWindowRelativeTo((m_DialogWidth - 154) / 2 + 80, 99, Client);
    // The keypad appears only for edit type 3 in edit mode; the dialog is then widened by its
    // height, making room for the square pad that OnPaint draws right of the dialog.
    const UBOOL bPad = m_EditMode && m_EditType == 3;
    if (bPad) SetWindowSize((FLOAT)(m_DialogWidth + m_DialogHeight), (FLOAT)m_DialogHeight);
    for (ZCButton* Key : m_pCalcKeys)
        if (Key) {
            if (bPad) Key->ShowWindow();
            else Key->HideWindow();
        }
    if (m_pEditBox) {
        if (m_EditMode) m_pEditBox->ShowWindow();
        else m_pEditBox->HideWindow();
    }
    // Cancel is shown before the check below, so a button hidden for an earlier one-button request
    // comes back for the next request.
    if (m_pCancelBtn) m_pCancelBtn->ShowWindow();
    if (m_DialogID == REQ_PLEDGE_CREST_FIRST_STEP || m_DialogID == REQ_SAVE_AND_EXIT || m_DialogID == REQ_NOTICE || m_DialogID == REQ_EXIT) {
        if (m_pCancelBtn) m_pCancelBtn->HideWindow();
        // The OK button is 76 wide, so half the width minus 38 centres it.
        if (m_pOKBtn) m_pOKBtn->MoveWindowRelativeTo((INT)(m_Rect.Width * 0.5f - 38.f), 99, GetClientRect());
    }
    if (m_pTimeBar) {
        if (m_UseTimeBar) {
            m_pTimeBar->ShowWindow();
            // The time is set on every layout, so the bar follows the request now shown.
            m_pTimeBar->SetProgressTime((m_DialogID == REQ_REPLY_START_PLEDGE_WAR || m_DialogID == REQ_DIALOG52_ANSWER) ? LongTimeBarMs : m_TimeBarTime);
        } else {
            m_pTimeBar->HideWindow();
        }
    }
    unguard;
}

void ZCGaraDialogBox::HideWindow() {
    guard(ZCGaraDialogBox::HideWindow);
    // A confirm question closed without an answer is still answered, with 0 in the middle slot and
    // the carried values around it; while an answer is under way m_IsAnswering stops this second
    // reply.
    if (IsShowWindow() && !m_IsAnswering && m_DialogID == REQ_CONFIRM_QUESTION) {
        if (ZConsoleWnd* C = Console()) {
            FStack Stack(m_Reserved1, 0, m_Reserved3);
            C->SendConfirmDlg(&Stack);
        }
    }
    // The fields are emptied before the base hide, so nothing of this request is left for the next
    // one.
    Clear();
    ZCWnd::HideWindow();
    unguard;
}

void ZCGaraDialogBox::Close() {
    // Clear runs before HideWindow, so the request id is already REQ_NONE there and HideWindow's
    // unanswered-confirm reply cannot fire from Close.
    Clear();
    HideWindow();
    if (m_pEditBox && m_pEditBox->HasFocus()) m_pEditBox->KillFocus();
    KillFocus();
    // Reset last, after hiding, so the flag covers everything the close set off.
    m_IsAnswering = 0;
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCGaraDialogBox::OnPaint(ZCGDevice* Device) {
    guard(ZCGaraDialogBox::OnPaint);
    if (!Device) return 1;
    // Drawing uses dialog-relative coordinates through the origin, clipped to the dialog
    // rectangle.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->DrawTextureRect(0, 0, W, H, m_pBackTexture, 0, 255);
    Device->DrawTextureRect(11, 8, 24, 24, m_pIconTexture, 0, 255);
    ZConsoleWnd* C = Console();
    if (m_Message.Len()) {
        FString Text = m_Message;
        // With a console the message goes through GetNewLineString into Text; without one it is
        // drawn as stored.
        if (C) C->GetNewLineString(m_Message, Text);
        Device->DrawTextW(41, 9, 0xFFDCDCDC, *Text, m_DialogWidth - 48);
    }
    if (m_EditMode && m_EditType == 3) {
        Device->DrawTextureRect(m_DialogWidth, 0, m_DialogHeight, m_DialogHeight, m_pPadTexture, 0, 255);
        const TCHAR* Digits = m_pEditBox ? m_pEditBox->GetString() : nullptr;
        // The edit box is read on every paint, so the number shown under the box follows each
        // keystroke.
        if (Digits && *Digits) {
            const FString Words = ZWndUtil::ConvertNumToText(Digits, 1);
            FString Text = Words;
            if (C) C->GetNewLineString(Words, Text);
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *Text);
            // Centred over the dialog at y 57, just above the time bar at y 61.
            Device->DrawTextW((m_DialogWidth - Size.Width) / 2, 57, 0xFFE4CA7F, *Text, m_DialogWidth);
        }
    }
    // Origin and clip are restored so painting that follows is not offset or cut.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- Answers -------------------------------------------------------------------------------

FString ZCGaraDialogBox::EditText() {
    // Gives an empty string when there is no edit box or no text.
    const TCHAR* Text = m_pEditBox ? m_pEditBox->GetString() : nullptr;
    return Text ? FString(Text) : FString();
}

INT ZCGaraDialogBox::SendOwner(UINT Code, WPARAM A, LPARAM B) {
    // An owner that went while the dialog was open hears nothing.
    ZCWndHandle* Owner = m_OwnerHandle.GetHandle();
    // A zero return is what the OK handlers read as "the owner did not take the answer".
    if (!Owner) return 0;
    return SendMessageToHandle(Owner, Code, A, B);
}

INT ZCGaraDialogBox::MultiByteLength(const TCHAR* Text) {
    if (!Text || !*Text) return 0;
    char Buffer[800];
    // The text is converted to the system ANSI code page; the length of -1 includes the
    // terminator, so "abc" gives N = 4 and a length of 3.
    const int N = WideCharToMultiByte(CP_ACP, 0, Text, -1, Buffer, (int)sizeof(Buffer), nullptr, nullptr);
    // A text that does not fit the buffer is longer than any name may be.
    if (N <= 0) return (INT)sizeof(Buffer);
    return N - 1;  // without the terminator
}

INT ZCGaraDialogBox::IsAcceptableName(const TCHAR* Name) {
    // A name must pass both checks: no invalid character and a valid character name.
    return !ZConsoleWnd::HasInvalidCharacter(Name) && ZConsoleWnd::IsValidCharacterName(Name);
}

void ZCGaraDialogBox::NoticeNotHandled() {
    // The flag is cleared so the dialog, left open, can be answered again.
    m_IsAnswering = 0;
    if (ZConsoleWnd* C = Console()) C->ShowSystemMsgDialog(1369);
}

INT ZCGaraDialogBox::DropAllowed() {
    ZConsoleWnd* C = Console();
    // Without a console the drop is not checked and is allowed.
    if (!C || !C->IsPlayerDropBlocked()) return 1;
    const TCHAR* Text = GQ5GameData.GetSystemString(DropBlockedSystemString);
    C->AddClientChatMessage(Text, 0xFFDCDCDC);
    return 0;
}

void ZCGaraDialogBox::SecondStep(INT NewRequest, INT EditMode, INT EditType, const TCHAR* ReservedName, INT SystemMsg) {
    // Opens the follow-up request as a new dialog owned by this one, with the given edit settings,
    // carried name and system message; callers return 0 so OnOKBtnClick does not close over it.
    ZCDialogBoxInfo Info;
    Info.DialogID = NewRequest;
    Info.EditMode = EditMode;
    Info.EditType = EditType;
    if (ReservedName) Info.SetReservedName(ReservedName);
    Info.UseFirstDialog = 1;
    Info.OwnerHandle = GetHandle();
    Info.SetSystemMessage(SystemMsg);
    m_IsAnswering = 0;
    if (ZConsoleWnd* C = Console()) C->ShowDialogBox(Info);
}

INT ZCGaraDialogBox::CheckName(INT Request) {
    ZConsoleWnd* C = Console();
    if (!C) return 1;
    User* Target = nullptr;
    // For request 15 a selected actor of Kind 0 is needed; without one the dialog closes without a
    // message.
    if (Request == 15) {
        Target = C->GetSelectedActor();
        if (!Target || Target->Kind != 0) return 1;
    }
    const FString Text = EditText();
    if (IsAcceptableName(*Text)) {
        // A name that is too long keeps its text and the focus, and the dialog stays open (0).
        if (MultiByteLength(*Text) > MAX_NAME_BYTES) {
            C->AddSystemMessage(80, NameMessageColor);
            if (m_pEditBox) m_pEditBox->SetFocus();
            return 0;
        }
        if (Request == 15) {
            // The target's name goes first, then the new nickname.
            FStack Stack(Target->Name, Text);
            C->RequestGiveNickName(&Stack);
        } else {
            C->RequestChangePetName(*Text);
        }
        return 1;
    }
    // An invalid name shows a message depending on the request, and the box is emptied for another
    // try.
    C->AddSystemMessage(Request == 15 ? 204 : 591, NameMessageColor);
    if (m_pEditBox) {
        m_pEditBox->Clear();
        m_pEditBox->SetFocus();
    }
    return 0;
}

INT ZCGaraDialogBox::OnOKBtnClick() {
    guard(ZCGaraDialogBox::OnOKBtnClick);
    // Set before any action, so a hide triggered by one does not also send HideWindow's default
    // reply.
    m_IsAnswering = 1;
    if (m_UseTimeBar && m_pTimeBar) m_pTimeBar->Stop();
    // A dialog without edit box answers with 1; an edit box with empty or non-numeric text gives
    // 0.
    SQWORD Value = 1;
    if (m_EditMode) {
        const TCHAR* Text = m_pEditBox ? m_pEditBox->GetString() : nullptr;
        if (Text) Value = ParseValue(Text);
    }
    const INT ConsumeType = ZConsoleWnd::GetItemConsumeType(m_LimitClassID);
    SQWORD Limit = 0x7FFFFFFF;  // every count goes out as a 32-bit number: none may wrap
    INT LimitMessage = 1369;
    // The limit depends on the consume type of the request's class: type 3 or the large-limit flag
    // use LargeLimit, type 2 uses SmallLimit with its own message, anything else 2147483647;
    // typing 3000000000 in a plain dialog drops the request with notice 1369.
    if (ConsumeType == 3 || m_UseLargeLimit) Limit = LargeLimit;
    else if (ConsumeType == 2) Limit = SmallLimit, LimitMessage = 1338;
    if (Value > Limit) {
        // The request is dropped: nothing is sent, the dialog's fields are emptied and the
        // notice tells why.
        Clear();
        if (ZConsoleWnd* C = Console()) C->ShowSystemMsgDialog(LimitMessage);
        m_IsAnswering = 0;
        return 1;
    }
    // Negative input is answered as 0: "-5" sends 0.
    if (Value < 0) Value = 0;

    // A nonzero result closes the dialog; zero leaves it open for another try or for the request
    // that replaced it.
    if (RunOKAction(Value)) Close();
    else m_IsAnswering = 0;
    return 1;
    unguard;
}

INT ZCGaraDialogBox::RunOKAction(SQWORD Value64) {
    guard(ZCGaraDialogBox::RunOKAction);
    ZConsoleWnd* C = Console();
    const INT Value = (INT)Value64;
    const INT Request = m_DialogID;
    const FString Text = EditText();
    const UBOOL bText = Text.Len() > 0;
    // An owner answer that may open a new request in this dialog: when it did, that new
    // request stays open.
    auto StillHolds = [&]() { return m_DialogID == Request; };
    // Every item request carries the server id held in m_Reserved1 and the given count.
    auto Item = [&](INT Count) {
        ZCItemRequestInfo Info;
        Info.ServerID = m_Reserved1;
        Info.Count = Count;
        return Info;
    };
    // Without a console the dialog closes and nothing is sent.
    if (!C) return 1;

    switch (Request) {
        case 0:
        case 1: SendOwner(ANSWER_GENERAL, 1, 0); return StillHolds();
        case 2:
        case 3:
        case 8:
        case 35:
            // In edit mode the number goes out only when text was typed, with the request id as
            // the second value; otherwise the plain answer is 1.
            if (m_EditMode) {
                if (bText) SendOwner(ANSWER_GENERAL, Value, Request);
            } else {
                SendOwner(ANSWER_GENERAL, 1, Request);
            }
            return StillHolds();
        case 4:
            // The item is dropped at the coordinates carried by the request.
            if (DropAllowed()) C->RequestDropItem(Item(Value), (FLOAT)m_DropX, (FLOAT)m_DropY, (FLOAT)m_DropZ);
            return 1;
        case 5:
            // A window that asked and takes the answer itself (the quest window's item
            // grid) destroys the item; else the dialog does. Either way the item is the one
            // the dialog carries: the window is told its server id, never left to look for
            // it by where it stood when the question was put.
            if (SendOwner(ANSWER_GENERAL, Value, m_Reserved1)) return StillHolds();
            C->RequestDestroyItem(Item(Value));
            C->PlayConsoleSoundByIndex(4);
            return 1;
        case 6:
            C->RequestDialog6Item(m_Reserved1, Value);
            C->PlayConsoleSoundByIndex(4);
            return 1;
        // Requests answered on a parameter stack send 1 here; RunCancelAction sends 0 for the same
        // requests.
        case 7: { FStack S(1); C->RequestDialog7Answer(&S); return 1; }
        case 10: { FStack S(1); C->RequestAnswerJoinParty(&S); return 1; }
        case 11: { FStack S(Text); C->RequestDialog11Text(&S); return 1; }
        case 12: C->RequestDialog12Confirm(); return 1;
        case 14: { FStack S(1); C->RequestAnswerJoinPledge(&S); return 1; }
        case 15:
        case 57: return CheckName(Request);
        // The first step opens request 17 in edit mode, whose OK registers the crest with the
        // typed text.
        case 16: SecondStep(17, 1, 0, nullptr, 208); return 0;
        case 83: SecondStep(84, 1, 0, nullptr, 208); return 0;
        case 17: { FStack S(Text, 0); C->RegisterPledgeCrest(&S); return 1; }
        case 84: { FStack S(Text, 0); C->RegisterPledgeEmblem(&S); return 1; }
        case 18: { FStack S(Text); C->RequestStartPledgeWar(&S); return 1; }
        case 19: { FStack S(m_ReservedName, 1); C->RequestReplyStartPledgeWar(&S); return 1; }
        case 20: { FStack S(Text); C->RequestStopPledgeWar(&S); return 1; }
        case 21: { FStack S(m_ReservedName, 1); C->RequestReplyStopPledgeWar(&S); return 1; }
        case 23:
            // An empty name closes without a second step; otherwise the name is carried into
            // confirm request 78, whose OK sends it from m_ReservedName, so 23 with "Ann" ends as
            // RequestDialog78Text with "Ann".
            if (!bText) return 1;
            SecondStep(78, 0, 3, *Text, 1252);
            return 0;
        case 25:
            if (!bText) return 1;
            SecondStep(79, 0, 3, *Text, 1253);
            return 0;
        case 50:
            if (!bText) return 1;
            SecondStep(77, 0, 3, *Text, 1251);
            return 0;
        case 24: { FStack S(m_ReservedName); C->RequestOustPledgeMember(&S); return 1; }
        case 26: C->RequestWithdrawalPledge(); return 1;
        case 27:
        // The owner is told the request id itself as the first value.
        case 28: SendOwner(ANSWER_GENERAL, Request, 0); return StillHolds();
        case 29: C->SaveAndExit(); return 1;
        case 30:
            // Likewise the quest window abandons the quest the dialog carries (told its id)
            // itself; for the quest journal the dialog abandons it and turns the display off.
            if (SendOwner(ANSWER_GENERAL, Value, m_Reserved1)) return StillHolds();
            C->RequestDestroyQuest(m_Reserved1);
            C->SetQuestOn(0);
            return 1;
        case 32: C->AnswerDialog32(1, m_Reserved1, m_Reserved2); return 1;
        case 33:
        case 69: C->RequestUseItem(m_Reserved1); return 1;
        case 34: C->RequestRecipeItemDelete(m_Reserved1); return 1;
        case 36: if (bText) C->RequestRecipeShopMessageSet(*Text); return 1;
        case 39: if (bText) C->RequestPrivateStoreMsgSet(*Text); return 1;
        case 44: if (bText) C->RequestPrivateStoreBuyMsgSet(*Text); return 1;
        case 37:
        case 42:
        case 43: {
            const UINT Code = Request == 37 ? ANSWER_REQUEST37 : Request == 42 ? ANSWER_REQUEST42 : ANSWER_REQUEST43;
            if (!m_EditMode) {
                SendOwner(Code, 1, 0);
                return StillHolds();
            }
            if (!bText || !m_OwnerHandle) return 1;  // nothing to send, or nobody to answer: closes
            if (SendOwner(Code, Value, 0)) return StillHolds();
            if (Request == 42) return 0;  // stays, without a message
            NoticeNotHandled();
            return 0;
        }
        case 38:
            // A plain dialog sends 1, an edit dialog the typed number.
            if ((m_EditMode && !bText) || !m_OwnerHandle) return 1;
            if (SendOwner(ANSWER_REQUEST38, m_EditMode ? Value : 1, 0)) return StillHolds();
            NoticeNotHandled();
            return 0;
        case 40:
        case 41:
        case 45:
        case 46: {
            const UINT Code = Request == 40   ? ANSWER_REQUEST40
                              : Request == 41 ? ANSWER_REQUEST41
                              : Request == 45 ? ANSWER_REQUEST45
                                              : ANSWER_REQUEST46;
            // These requests send no value; the message code alone tells the owner which it was.
            if (!m_OwnerHandle) return 1;  // nobody to answer: the dialog closes
            if (SendOwner(Code, 0, 0)) return StillHolds();
            // Request 45 stays open without a message when the owner did not take it.
            if (Request == 45) return 0;
            NoticeNotHandled();
            return 0;
        }
        case 47: if (bText) { FStack S(Text, 0); C->RegisterAllyCrest(&S); } return 1;
        case 48: C->RequestDestroyAlly(); return 1;
        case 49: C->RequestWithdrawAlly(); return 1;
        case 51: { FStack S(1); C->RequestAnswerJoinAlly(&S); return 1; }
        case 52: { FStack S(m_ReservedName, 1); C->RequestDialog52Answer(&S); return 1; }
        case 53: { FStack S(m_ReservedName, 1); C->RequestDialog53Answer(&S); return 1; }
        case 54: { FStack S(m_Reserved1, Value); C->RequestGiveItemToPet(&S); return 1; }
        case 55: { FStack S(m_Reserved1, Value, 0); C->RequestGetItemFromPet(&S); return 1; }
        case 56:
            if (DropAllowed())
                C->RequestDropItem(Item(Value), C->m_PlayerLocation[0], C->m_PlayerLocation[1], C->m_PlayerLocation[2]);
            return 1;
        case 58: {
            // Key 16 is Shift; the high bit is set while it is held down.
            const INT bShift = (GetKeyState(16) & 0x8000) ? 1 : 0;
            FStack S(20, C->IsPKMode(), bShift);
            C->RequestActionUse(&S);
            return 1;
        }
        case 59: { FStack S(1); C->RequestDialog59Answer(&S); return 1; }
        case 60: SendOwner(ANSWER_REQUEST60, 0, 0); return StillHolds();
        case 61: SendOwner(ANSWER_REQUEST61, 0, 0); return StillHolds();
        case 62:
        case 63:
        case 64:
        case 65: {
            // 62 sends (1, 1), 63 (1, 0), 64 (0, 1) and 65 (0, 0).
            const INT A = Request <= 63 ? 1 : 0, B = (Request == 62 || Request == 64) ? 1 : 0;
            FStack S(m_Reserved1, A, B);
            C->RequestDialog62Answer(&S);
            return 1;
        }
        case 66:
        case 67: { FStack S(m_Reserved1, m_Reserved2, Request == 66 ? 1 : 0); C->RequestDialog66Answer(&S); return 1; }
        case 68:
        case 71: SendOwner(ANSWER_GENERAL, 0, 0); return StillHolds();
        case 70: { FStack S(m_Reserved1, 1, m_Reserved3); C->SendConfirmDlg(&S); return 1; }
        case 72: {
            User* Target = C->GetSelectedActor();
            if (Target && Target->Kind == 0) {
                // The nickname is sent empty.
                FStack S(Target->Name, TEXT(""));
                C->RequestGiveNickName(&S);
            }
            return 1;
        }
        case 73: C->RequestDeletePledgeCrest(); return 1;
        case 74:
        case 75: {
            // The name becomes part of a command text: only a valid character name may.
            if (!IsAcceptableName(*m_ReservedName)) {
                C->AddSystemMessage(204, NameMessageColor);
                return 1;
            }
            // With "Ann" as the name the command becomes "sendhome Ann" or "recall Ann".
            FStack S(FString(Request == 74 ? TEXT("sendhome ") : TEXT("recall ")) + m_ReservedName);
            C->SendCommandText(&S);
            return 1;
        }
        case 76: { FStack S(m_ReservedName); C->RequestDialog76Text(&S); return 1; }
        case 77: { FStack S(m_ReservedName); C->RequestDismissAlly(&S); return 1; }
        case 78: { FStack S(m_ReservedName); C->RequestDialog78Text(&S); return 1; }
        case 79: { FStack S(m_ReservedName); C->RequestDialog79Text(&S); return 1; }
        case 80: appRequestExit(0); return 1;
        case 81: { FStack S(m_Reserved1, m_Reserved2, appAtoi(*m_ReservedName)); C->RequestDialog81Answer(&S); return 1; }
        case 82: { FStack S(1); C->RequestExAcceptJoinMPCC(&S); return 1; }
        case 85: C->RequestDeletePledgeEmblem(); return 1;
        case 86: SendOwner(ANSWER_REQUEST86, 0, 0); return StillHolds();
        case 87: SendOwner(ANSWER_REQUEST87, 0, 0); return StillHolds();
        case 88: C->SendDialogText(*Text); return 1;
        case 89: { FStack S(1); C->AnswerJoinPartyRoom(&S); return 1; }
        case 90:
            // This drop uses the request's maximum, not the typed value.
            if (DropAllowed()) C->RequestDropItem(Item(m_MaxCount), (FLOAT)m_DropX, (FLOAT)m_DropY, (FLOAT)m_DropZ);
            return 1;
        default: return 1;  // 9, 13, 22, 31 and ids outside the table only close
    }
    unguard;
}

void ZCGaraDialogBox::RunCancelAction() {
    ZConsoleWnd* C = Console();
    if (!C) return;
    // Only the listed requests send a refusal; all others close silently.
    switch (m_DialogID) {
        case 0:
        case 1: SendOwner(ANSWER_GENERAL, 0, 0); break;
        case 7: { FStack S(0); C->RequestDialog7Answer(&S); break; }
        case 10: { FStack S(0); C->RequestAnswerJoinParty(&S); break; }
        case 14: { FStack S(0); C->RequestAnswerJoinPledge(&S); break; }
        case 19: { FStack S(m_ReservedName, 0); C->RequestReplyStartPledgeWar(&S); break; }
        case 21: { FStack S(m_ReservedName, 0); C->RequestReplyStopPledgeWar(&S); break; }
        case 32: C->AnswerDialog32(0, m_Reserved1, m_Reserved2); break;
        case 40: SendOwner(ANSWER_REQUEST40_CANCEL, 0, 0); break;
        case 41:
            // Request 41 hides its owner window, if it still exists.
            if (ZCWnd* Owner = m_OwnerHandle.Get()) Owner->HideWindow();
            break;
        case 51: { FStack S(0); C->RequestAnswerJoinAlly(&S); break; }
        case 52: { FStack S(m_ReservedName, 0); C->RequestDialog52Answer(&S); break; }
        case 53: { FStack S(m_ReservedName, 0); C->RequestDialog53Answer(&S); break; }
        case 59: { FStack S(0); C->RequestDialog59Answer(&S); break; }
        case 70: { FStack S(m_Reserved1, 0, m_Reserved3); C->SendConfirmDlg(&S); break; }
        case 82: { FStack S(0); C->RequestExAcceptJoinMPCC(&S); break; }
        case 89: { FStack S(0); C->AnswerJoinPartyRoom(&S); break; }
        default: break;
    }
}

INT ZCGaraDialogBox::OnCancelBtnClick() {
    guard(ZCGaraDialogBox::OnCancelBtnClick);
    // Set so that HideWindow below does not send a second reply for a confirm question.
    m_IsAnswering = 1;
    if (m_UseTimeBar && m_pTimeBar) m_pTimeBar->Stop();
    // Focus leaves the edit box before the dialog hides.
    if (m_pEditBox && m_pEditBox->HasFocus()) m_pEditBox->KillFocus();
    // The refusal is sent before Clear, since it reads the carried values Clear empties.
    RunCancelAction();
    Clear();
    HideWindow();
    KillFocus();
    // Reset after the hide, so the dialog can take the next request's answer.
    m_IsAnswering = 0;
    return 1;
    unguard;
}
