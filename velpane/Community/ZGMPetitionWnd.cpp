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

VELPANE_CONSOLE_WINDOW(ZCGMPetitionWnd)

namespace {

constexpr INT GMPetitionTitleHeight = 20;
constexpr INT GMPetitionStackCells = 10;
constexpr INT GMPetitionBuilderPrefix = 2;  // "//" in front of a builder command
const TCHAR* const GMPetitionStartCommand = TEXT("startpet");
const TCHAR* const GMPetitionEndCommand = TEXT("endpet");

struct FGMPetitionPlace {
    INT X, Y, W, H;
};
constexpr FGMPetitionPlace GMPetitionListPlace{8, 37, 294, 312};
constexpr FGMPetitionPlace GMPetitionInputPlace{7, 357, 296, 17};
constexpr FGMPetitionPlace GMPetitionStartPlace{80, 383, 76, 23};
constexpr FGMPetitionPlace GMPetitionEndPlace{160, 383, 76, 23};

ZCButton* GMPetitionMakeButton(DWORD ID, INT Title, const FGMPetitionPlace& P) {
    ZCButton* Btn = new ZCButton(TEXT("Q5UI_vd3.button.btn1_normal"), TEXT("Q5UI_vd3.button.btn1_normalon"), 0);
    Btn->SetControlID(ID);
    Btn->SetPosition(P.X, P.Y, P.W, P.H, 0, 0, 3);
    Btn->SetButtonName(Title);
    return Btn;
}

}  // namespace

// ---- Creation ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::OnCreate() {
    guard(ZCGMPetitionWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_vd3.PetitionWnd.petition2_back"), 1);

    ZCFrameCtrl* Title = new ZCFrameCtrl(1, 0, 0);
    Title->SetControlID(TITLE_ID);
    Title->SetPosition(0, 0, W, GMPetitionTitleHeight, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Title, ZWS_SHOW);

    ZCTextListBox* List = new ZCTextListBox(LIST_MAX_ROWS, LIST_SHOWN_ROWS, 1, LIST_ROW_SPACING);
    List->SetControlID(LIST_ID);
    List->SetAutoScroll(1);
    List->SetPosition(GMPetitionListPlace.X, GMPetitionListPlace.Y, GMPetitionListPlace.W, GMPetitionListPlace.H, 0, 0, 3);
    m_pList = AdoptChild(List, ZWS_NOHIT);

    ZCEditBox* Input = new ZCEditBox(1, nullptr, 1, 0, 0, 0);
    Input->SetControlID(INPUT_ID);
    Input->SetLimitedCharNum(INPUT_MAX_CHARS);
    Input->SetPosition(GMPetitionInputPlace.X, GMPetitionInputPlace.Y, GMPetitionInputPlace.W, GMPetitionInputPlace.H, 0,
                       0, 3);
    m_pInput = AdoptChild(Input, ZWS_SHOW);

    m_pStartBtn = AdoptChild(GMPetitionMakeButton(START_ID, STR_Start, GMPetitionStartPlace), ZWS_SHOW);
    m_pEndBtn = AdoptChild(GMPetitionMakeButton(END_ID, STR_End, GMPetitionEndPlace), ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCGMPetitionWnd::OnDestroy() {
    m_pInput = nullptr;
    m_pList = nullptr;
    m_pStartBtn = m_pEndBtn = nullptr;
    return ZCWnd::OnDestroy();
}

// ---- Messages ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((DWORD)WParam) {
    case INPUT_ID: return OnChatEditBox((INT)LParam);
    case START_ID: return OnStartBtnClick();
    case END_ID: return OnEndBtnClick();
    default: return 0;
    }
}

void ZCGMPetitionWnd::SendBuilderCommand(const TCHAR* Command) {
    if (!GConsoleWnd) return;
    Q5ParamStack Stack(GMPetitionStackCells);
    Stack.PushBack(Command);
    GConsoleWnd->RequestBuilderCommand(&Stack);
}

INT ZCGMPetitionWnd::OnChatEditBox(INT Code) {
    guard(ZCGMPetitionWnd::OnChatEditBox);
    if (Code != EBN_Complete || !m_pInput) return 1;
    const TCHAR* Got = m_pInput->GetString();
    if (!Got || !*Got) return 1;
    const FString Text = Got;
    switch (m_CmdParser.GetCommandType(*Text)) {
    case FQ5GameData::COMMAND_Builder: SendBuilderCommand(*Text + GMPetitionBuilderPrefix); break;
    case CMDKIND_PlainChat:
        if (GConsoleWnd) GConsoleWnd->SendChatMsgToServer(PETCHAT_GameMaster, *Text, nullptr);
        break;
    default: break;  // client commands and numbered chat commands are not taken here
    }
    m_pInput->Clear();
    return 1;
    unguard;
}

INT ZCGMPetitionWnd::OnStartBtnClick() {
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
    PetitionAddConversationLine(m_pList, Text, Color, ChatType);
}

// ---- Painting ------------------------------------------------------------------------------

INT ZCGMPetitionWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMPetitionWnd::OnPaint);
    if (!Device) return 0;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture)
        Device->DrawTexture(0, GMPetitionTitleHeight, W, H - GMPetitionTitleHeight, 0, 0, W, H - GMPetitionTitleHeight,
                            m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
