// The console window's dialogs and messages: its two general game dialogs, the warning
// dialog, system messages and the name checks that typed names go through.
#include "Engine.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualMain.h"
#include "ZConsole.h"
#include "UnActor.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"

namespace {
// The general dialogs' size without the calculator pad, and the warning dialog's.
constexpr INT GaraWidth = 306, GaraHeight = 128;
constexpr INT WarningWidth = 280, WarningHeight = 108;

template <class T> T* MakeTopDialog(ZCVirtualWndMain* Root, const TCHAR* Name, INT W, INT H) {
    T* Dlg = new T();
    Dlg->SetWindowName(Name);
    INT ScreenW = 640, ScreenH = 480;
    if (GConsoleCanvas) {
        ScreenW = GConsoleCanvas->SizeX;
        ScreenH = GConsoleCanvas->SizeY;
    }
    Dlg->m_Rect = ZCRect((ScreenW - W) / 2, (ScreenH - H) / 2, (FLOAT)W, (FLOAT)H);
    NoteWndLayoutChange();
    return Root->AdoptTopWindow(Dlg, 0);
}

template <class T> void DestroyTopDialog(ZCVirtualWndMain* Root, T*& Dlg) {
    if (!Dlg) return;
    T* Gone = Dlg;
    Dlg = nullptr;
    if (Root && Gone->GetHandle() && Root->IsLiveHandle(Gone->GetHandle())) Root->UnRegisterVelpane(Gone->GetHandle());
    delete Gone;
}
}  // namespace

INT ZConsoleWnd::CreateDialogWindows() {
    guard(ZConsoleWnd::CreateDialogWindows);
    if (!m_pVirtualWndMain) return 0;
    if (!m_pGaraDialogBox1) {
        m_pGaraDialogBox1 = MakeTopDialog<ZCGaraDialogBox>(m_pVirtualWndMain, TEXT("GaraDialogBox1"), GaraWidth, GaraHeight);
        if (m_pGaraDialogBox1) m_pGaraDialogBox1->SetButtonName(140, 141);
    }
    if (!m_pGaraDialogBox2) {
        m_pGaraDialogBox2 = MakeTopDialog<ZCGaraDialogBox>(m_pVirtualWndMain, TEXT("GaraDialogBox2"), GaraWidth, GaraHeight);
        if (m_pGaraDialogBox2) m_pGaraDialogBox2->SetButtonName(184, 185);
    }
    if (!m_pWarningDialogBox)
        m_pWarningDialogBox =
            MakeTopDialog<ZCWarningDialogBox>(m_pVirtualWndMain, TEXT("WarningDialogBox"), WarningWidth, WarningHeight);
    return m_pGaraDialogBox1 && m_pGaraDialogBox2 && m_pWarningDialogBox;
    unguard;
}

void ZConsoleWnd::DestroyDialogWindows() {
    guard(ZConsoleWnd::DestroyDialogWindows);
    DestroyTopDialog(m_pVirtualWndMain, m_pGaraDialogBox1);
    DestroyTopDialog(m_pVirtualWndMain, m_pGaraDialogBox2);
    DestroyTopDialog(m_pVirtualWndMain, m_pWarningDialogBox);
    unguard;
}

void ZConsoleWnd::HideDialogsOf(ZCWndHandle* Owner) {
    guard(ZConsoleWnd::HideDialogsOf);
    if (!Owner) return;
    if (m_pGaraDialogBox2 && m_pGaraDialogBox2->GetOwnerHandle() == Owner) m_pGaraDialogBox2->HideWindow();
    if (m_pGaraDialogBox1 && m_pGaraDialogBox1->GetOwnerHandle() == Owner) m_pGaraDialogBox1->HideWindow();
    unguard;
}

INT ZConsoleWnd::TakeBackFirstDialog() {
    guard(ZConsoleWnd::TakeBackFirstDialog);
    ZCGaraDialogBox* First = m_pGaraDialogBox1;
    if (!First || !First->IsShowWindow()) return 0;
    First->Clear();
    First->HideWindow();
    return 1;
    unguard;
}

void ZConsoleWnd::ShowDialogBox(ZCDialogBoxInfo& Info) {
    guard(ZConsoleWnd::ShowDialogBox);
    if (!Info.Message.Len() && !Info.FormattedMessage.Len()) return;
    if (Info.Message.Len()) {
        // The template's "$" marks take the three parameters in turn and its "%" marks the
        // particle forms, in a text of 4096 units at most.
        Info.FormattedMessage = MakeFullSystemMsg(*Info.Message, *Info.MessageParam1, *Info.MessageParam2,
                                                  *Info.MessageParam3);
    }
    // The dialogs are made when the first question is asked (their edit boxes keep UI
    // timers, which a console that never asks anything does not need).
    if (!m_pGaraDialogBox1 || !m_pGaraDialogBox2) CreateDialogWindows();
    ZCGaraDialogBox* Dlg = Info.UseFirstDialog ? m_pGaraDialogBox1 : m_pGaraDialogBox2;
    if (!Dlg) return;
    Dlg->SetDialogBox(Info);
    Dlg->ShowWindow();
    Dlg->SetFocus();
    unguard;
}

void ZConsoleWnd::ShowSystemMsgDialog(INT Index) {
    ZCDialogBoxInfo Info;
    Info.DialogID = ZCGaraDialogBox::REQ_NOTICE;
    Info.UseFirstDialog = 1;
    Info.SetSystemMessage(Index);
    ShowDialogBox(Info);
}

void ZConsoleWnd::ShowScriptMessageBox(const FString& Text) {
    guard(ZConsoleWnd::ShowScriptMessageBox);
    ZCDialogBoxInfo Info;
    Info.DialogID = ZCGaraDialogBox::REQ_NOTICE;
    Info.UseFirstDialog = 1;
    // Given as the finished text, so no template substitution runs over it.
    Info.FormattedMessage = Text;
    ShowDialogBox(Info);
    unguard;
}

void ZConsoleWnd::ShowWarningMessage(const TCHAR* Text, INT bExit) {
    guard(ZConsoleWnd::ShowWarningMessage);
    if (!m_pWarningDialogBox) CreateDialogWindows();
    ZCWarningDialogBox* Dlg = m_pWarningDialogBox;
    if (!Dlg) return;
    // The exit flag is only ever set here; once set it stays until OK ends the program,
    // whatever warnings come after.
    if (bExit) Dlg->SetExitFlag(1);
    if (!Text) return;
    Dlg->SetWarningMessage(Text);
    Dlg->DoModal();
    unguard;
}

void ZConsoleWnd::AddSystemMessage(INT Index, DWORD Color) {
    guard(ZConsoleWnd::AddSystemMessage);
    if (Index < 0 || Index >= 3000) return;
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    if (!Msg) return;
    if (Msg->Kind == 4) {
        // The notice plays the message's sound and voice as it opens.
        ShowSystemMsgDialog(Index);
        return;
    }
    (void)Color;  // the list draws the message in the colour the game data gives it
    // The text as it stands: "$" and "%" marks are not filled on this path.
    const FQ5SystemMsg Entry = *Msg;
    m_SystemMessageLines.AddItem(Entry.Text);
    // A system line of the chat window with routing value 0.
    if (ZCConsole* Root = GetInGameConsole()) Root->AddSystemChatMessage(*Entry.Text, 0, Entry.Color);
    PlayConsoleSound(*Entry.Sound);
    PlayVoiceSound(*Entry.Voice);
    unguard;
}

void ZConsoleWnd::AddClientChatMessage(const TCHAR* Text, DWORD Color) {
    if (!Text || !*Text) return;
    m_ClientChatLines.AddItem(FString(Text));
    // A system line of the chat window, of the client's own kind.
    if (ZCConsole* Root = GetInGameConsole()) Root->AddSystemChatMessage(Text, CHAT_System, Color);
}

User* ZConsoleWnd::GetSelectedActor() {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return nullptr;
    if (m_SelectedActorID) return Net->NetGetUserByID(m_SelectedActorID);
    // Otherwise the record of the character the engine's target pawn shows, when it is one.
    APawn* Pawn = GetSelectedActorPointer();
    return Pawn && Pawn->ObjectID ? Net->NetGetUserByID(Pawn->ObjectID) : nullptr;
}

