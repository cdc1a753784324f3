// ZCGMPetitionWnd: the game master's petition conversation (see ZGMPetitionWnd.h).
#include "ZGMPetitionWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "UnTex.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZListBox.h"
#include "ZPetitionWnd.h"

// Runs the game master's petition window on the conversation parts shared with the player's
// petition window. OnCreate has the shared builder make the title, list, input and two buttons.
// WindowProc sends edit-box and button notifications to their handlers. Typed lines and both
// buttons reach the server through the console window, as builder commands in a parameter stack or
// as petition chat. Incoming lines and painting use the shared petition helpers.
VELPANE_CONSOLE_WINDOW(ZCGMPetitionWnd)

namespace {

constexpr INT GMPetitionStackCells = 10;
constexpr INT GMPetitionBuilderPrefix = 2;  // "//" in front of a builder command
const TCHAR* const GMPetitionStartCommand = TEXT("startpet");
const TCHAR* const GMPetitionEndCommand = TEXT("endpet");

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::OnCreate() {
    guard(ZCGMPetitionWnd::OnCreate);
    ZCWnd::OnCreate();
    // One shared builder makes the title frame, list, input and both buttons; the left button is
    // Start and the right one End.
    const FPetitionConversationParts Parts = PetitionBuildConversation(this, m_pBackTexture, TITLE_ID, LIST_ID,
                                                                       INPUT_ID, START_ID, STR_Start, END_ID, STR_End);
    m_pFrameCtrl = Parts.Title;
    m_pList = Parts.List;
    m_pInput = Parts.Input;
    m_pStartBtn = Parts.Left;
    m_pEndBtn = Parts.Right;
    return 1;
    unguard;
}

INT ZCGMPetitionWnd::OnDestroy() {
    // Clearing the pointers lets Clear do nothing once the children are gone.
    m_pInput = nullptr;
    m_pList = nullptr;
    m_pStartBtn = m_pEndBtn = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // Messages other than control notifications keep the base result; notifications return only
    // what the matching handler gives.
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
    // For the input, LParam carries the edit-box code that OnChatEditBox checks.
    case INPUT_ID: return OnChatEditBox((INT)LParam);
    case START_ID: return OnStartBtnClick();
    case END_ID: return OnEndBtnClick();
    default: return 0;
    }
}

void ZCGMPetitionWnd::SendBuilderCommand(const TCHAR* Command) {
    if (!GConsoleWnd) return;
    // The command travels as the single string on a 10-cell parameter stack; without a console
    // window nothing is sent.
    Q5ParamStack Stack(GMPetitionStackCells);
    Stack.PushBack(Command);
    GConsoleWnd->RequestBuilderCommand(&Stack);
}

INT ZCGMPetitionWnd::OnChatEditBox(INT Code) {
    guard(ZCGMPetitionWnd::OnChatEditBox);
    if (Code != EBN_Complete || !m_pInput) return 1;
    const TCHAR* Got = m_pInput->GetString();
    // An empty input is left alone and not cleared.
    if (!Got || !*Got) return 1;
    const FString Text = Got;
    switch (m_CmdParser.GetCommandType(*Text)) {
    // The two leading slashes are skipped: "//startpet" is sent as "startpet".
    case FQ5GameData::COMMAND_Builder: SendBuilderCommand(*Text + GMPetitionBuilderPrefix); break;
    case CMDKIND_PlainChat:
        if (GConsoleWnd) GConsoleWnd->SendChatMsgToServer(PETCHAT_GameMaster, *Text, nullptr);
        break;
    default: break;  // client commands and numbered chat commands are not taken here
    }
    // Every non-empty line is cleared, including one that was sent nowhere.
    m_pInput->Clear();
    return 1;
    unguard;
}

INT ZCGMPetitionWnd::OnStartBtnClick() {
    // The buttons pass the command word alone, the same text a typed builder line has once its
    // slashes are dropped.
    SendBuilderCommand(GMPetitionStartCommand);
    return 1;
}

INT ZCGMPetitionWnd::OnEndBtnClick() {
    SendBuilderCommand(GMPetitionEndCommand);
    return 1;
}

void ZCGMPetitionWnd::Clear() {
    if (m_pInput) m_pInput->Clear();
    if (m_pList) m_pList->Clear();
}

void ZCGMPetitionWnd::AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) {
    // Kind is not used; the shared helper takes the text, colour and chat type.
    PetitionAddConversationLine(m_pList, Text, Color, ChatType);
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMPetitionWnd::OnPaint);
    if (!Device) return 0;
    PetitionPaintConversation(this, Device, m_pBackTexture);
    return 1;
    unguard;
}
