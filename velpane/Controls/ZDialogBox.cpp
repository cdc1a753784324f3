/*
 * Fills dialog request records and runs the modal dialog cycle. The record setters copy caller
 * text into its strings, emptying a field on null or empty input, and SetSystemMessage takes the
 * text, sound and voice from the game data. ZCDialogBox shows itself, becomes the root's modal
 * window and takes the focus in DoModal. EndModal hides it through ZCWnd directly, so it gets past
 * its own HideWindow refusal, and then releases the modal hold. The warning dialog builds its OK
 * button as a registered child, paints back, icon and message, and on the OK notification either
 * requests program exit or ends the modal cycle.
 */
#include "ZDialogBox.h"

#include "Engine.h"
#include "GameData.h"
#include "ZButton.h"
#include "ZGDevice.h"

// ---- ZCDialogBoxInfo ------------------------------------------------------------------------

namespace {
// Null and an empty string both count as no text, so a reused record never keeps an earlier
// request's value in the field.
void AssignOrEmpty(FString& Field, const TCHAR* Text) {
    if (Text && *Text) Field = Text;
    else Field.Empty();
}
}  // namespace

void ZCDialogBoxInfo::SetMessage(const TCHAR* Text) { AssignOrEmpty(Message, Text); }

void ZCDialogBoxInfo::SetSystemMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    // A missing entry or one without text clears only Message; SoundName and VoiceName keep
    // whatever they held.
    if (!Msg || !Msg->Text.Len()) {
        Message.Empty();
        return;
    }
    Message = Msg->Text;
    SoundName = Msg->Sound;
    VoiceName = Msg->Voice;
}

void ZCDialogBoxInfo::SetMessageParams(const TCHAR* P1, const TCHAR* P2, const TCHAR* P3) {
    AssignOrEmpty(MessageParam1, P1);
    AssignOrEmpty(MessageParam2, P2);
    AssignOrEmpty(MessageParam3, P3);
}

void ZCDialogBoxInfo::SetReservedName(const TCHAR* Text) { AssignOrEmpty(ReservedName, Text); }

void ZCDialogBoxInfo::SetDefaultEditText(const TCHAR* Text) { AssignOrEmpty(DefaultEditText, Text); }

// ---- ZCDialogBox ----------------------------------------------------------------------------

INT ZCDialogBox::OnCreate() {
    ZControl::OnCreate();
    return 1;
}

INT ZCDialogBox::OnDestroy() {
    ZControl::OnDestroy();
    return 1;
}

void ZCDialogBox::HideWindow() {
    // While the modal bit is set the call does nothing; closing then has to go through EndModal,
    // which calls ZCWnd::HideWindow itself.
    if (m_dwStyle & ZWS_MODAL) return;
    ZCWnd::HideWindow();
}

INT ZCDialogBox::DoModal() {
    guard(ZCDialogBox::DoModal);
    ZCWnd::ShowWindow();
    SetModal(GetHandle());
    SetFocus();
    // The result is whether the focus really landed on the dialog, so a caller sees 0 when the
    // dialog could not take it.
    return HasFocus();
    unguard;
}

void ZCDialogBox::EndModal() {
    guard(ZCDialogBox::EndModal);
    ZCWnd::HideWindow();
    ReleaseModal(GetHandle());
    unguard;
}

// ---- ZCWarningDialogBox ---------------------------------------------------------------------

INT ZCWarningDialogBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    // The base handler runs first for every message; only the OK button's notification replaces
    // its result with OnOKBtnClick's.
    const INT Result = ZControl::WindowProc(Msg, WParam, LParam);
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == OK_BUTTON_ID) return OnOKBtnClick();
    return Result;
}

INT ZCWarningDialogBox::OnCreate() {
    guard(ZCWarningDialogBox::OnCreate);
    ZCDialogBox::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.dialog.system_back"), 1);
    m_pIconTexture = LoadTexture(TEXT("Q5UI_vd3.dialog.warningicon"), 1);

    ZCButton* Btn = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
    Btn->SetControlID(OK_BUTTON_ID);
    // Centres the 76-pixel button: half the width minus 38, so a 300-wide dialog puts it at x 112.
    Btn->SetPosition((INT)(m_Rect.Width * 0.5f) - 38, 75, 76, 23, 0, 0, 3);
    Btn->SetButtonName(140);
    m_pOKBtn = AdoptChild(Btn, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCWarningDialogBox::OnDestroy() {
    // The button is a registered child: the window tree destroys it with the dialog.
    m_pOKBtn = nullptr;
    return ZCDialogBox::OnDestroy();
}

INT ZCWarningDialogBox::OnPaint(ZCGDevice* Device) {
    guard(ZCWarningDialogBox::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->DrawTextureRect(0, 0, W, H, m_pBackTexture, 0, 255);
    Device->DrawTextureRect(11, 15, 24, 24, m_pIconTexture, 0, 255);
    if (m_Message.Len()) Device->DrawTextW(41, 16, 0xFFDCDCDC, *m_Message, 200, 0, 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCWarningDialogBox::OnOKBtnClick() {
    guard(ZCWarningDialogBox::OnOKBtnClick);
    if (m_bExit) {
        appRequestExit(0);
        return 1;
    }
    EndModal();
    m_bExit = 0;
    return 1;
    unguard;
}
