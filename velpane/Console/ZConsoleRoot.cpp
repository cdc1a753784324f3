// ZCConsole: what the UI states and the notice buttons ask of the in-game root window. Every
// operation tests its window first: a member whose class is not part of the module is null,
// and the operation does what it can without it.
#include "ZConsole.h"

#include "UnNetwork.h"
#include "VirtualMain.h"
#include "ZButton.h"
#include "ZConsoleCommandChannel.h"
#include "ZConsoleHudViews.h"
#include "ZConsoleMapViews.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGaraDialogBox.h"
#include "ZTabControl.h"

namespace {

// Sounds of the console's table (PlayConsoleSoundByIndex).
constexpr INT ConsoleRootSoundOpen = 11, ConsoleRootSoundClose = 12;

// The notice buttons' kinds.
enum { EFFECT_Tutorial = 0, EFFECT_Quest = 1, EFFECT_Mail = 2 };

// The main window's title by tab: status, skills, actions, clan, quests; any other tab 433.
INT ConsoleRootMainWndTitle(INT Tab) {
    switch (Tab) {
    case 1: return 119;
    case 2: return 127;
    case 3: return 439;
    case 4: return 118;
    default: return 433;
    }
}

constexpr INT ConsoleRootQuestTab = 4;
// The board page kind of the mail list.
constexpr INT ConsoleRootMailBoardKind = 5;

}  // namespace

// ---- The UI states' members ----------------------------------------------------------------

void ZCConsole::OnGamingStateShown() {
    guard(ZCConsole::OnGamingStateShown);
    // The party, restart menu, command channel and PC-cafe event windows decide by their own
    // state whether they show; the pet status window shows.
    if (ZCWnd* PetStatus = GetWnd(CWND_PetStatus)) PetStatus->ShowWindow();
    ZCWnd* Channel = GetWnd(CWND_CommandChannel);
    if (ZConsoleCommandChannel* Open = dynamic_cast<ZConsoleCommandChannel*>(Channel))
        if (Open->IsChOpened()) Channel->ShowWindow();
    unguard;
}

void ZCConsole::OnGamingStateLeft() {
    guard(ZCConsole::OnGamingStateLeft);
    // The quest display goes off and the journal forgets that it set or showed its target;
    // the PC-cafe window forgets its event.
    if (m_pOwner) {
        m_pOwner->SetQuestOn(0);
        if (ZConsoleQuestJournal* Journal = m_pOwner->GetQuestJournal()) Journal->ClearTargetFlags();
    }
    if (ZConsolePCCafeWindow* PCCafe = dynamic_cast<ZConsolePCCafeWindow*>(GetWnd(CWND_PCCafeEvent))) PCCafe->ResetState();
    unguard;
}

void ZCConsole::ShowObserverWnd() {
    guard(ZCConsole::ShowObserverWnd);
    if (ZCWnd* Observer = GetWnd(CWND_Observer)) Observer->ShowWindow();
    unguard;
}

void ZCConsole::ShowChatWnd() {
    guard(ZCConsole::ShowChatWnd);
    ZCWnd* Chat = GetWnd(CWND_Chat);
    if (!Chat || Chat->IsShowWindow()) return;
    Chat->ShowWindow();
    Chat->SetFocus();
    unguard;
}

void ZCConsole::ClearAndHideChatWnd() {
    guard(ZCConsole::ClearAndHideChatWnd);
    ZCWnd* Chat = GetWnd(CWND_Chat);
    if (!Chat) return;
    Chat->Clear();
    Chat->HideWindow();
    unguard;
}

// ---- The notice buttons ----------------------------------------------------------------------

void ZCConsole::RunEffectAction(INT EffectType, INT Data) {
    guard(ZCConsole::RunEffectAction);
    ZConsoleWnd* Owner = GConsoleWnd;
    if (!Owner) return;
    ZCConsole* Root = Cast<ZCConsole>(Owner->m_pConsole);
    switch (EffectType) {
    case EFFECT_Tutorial:
        Owner->RequestTutorialQuestionMark(Data);
        break;
    case EFFECT_Quest:
        // The quest page remembers the quest, then the main window opens on that page by
        // force (showing the page refreshes it, which opens the remembered quest).
        if (ZConsoleQuestJournal* Journal = Owner->GetQuestJournal()) Journal->SetTreeCtrlData(Data);
        if (Root) Root->ShowMainWnd(ConsoleRootQuestTab, 1);
        break;
    case EFFECT_Mail:
        // The mail list opens in the community board, shown on its mail tab: its page comes
        // with the server's answer. Without a board the click only hides the button.
        if (ZConsoleBoardWindow* Board = Root ? dynamic_cast<ZConsoleBoardWindow*>(Root->GetWnd(CWND_Board)) : nullptr) {
            Board->OpenBBS(ConsoleRootMailBoardKind);
            Board->ShowBoardTab(ConsoleRootMailBoardKind);
        }
        break;
    default: break;
    }
    unguard;
}

void ZCConsole::ShowMainWnd(INT Tab, INT bForce) {
    guard(ZCConsole::ShowMainWnd);
    if (!m_pOwner) return;
    ZCWnd* Main = m_pOwner->FindControl(TEXT("MainWnd"));
    if (!Main) return;
    if (Tab == -1) {
        if (Main->IsShowWindow()) {
            m_pOwner->PlayConsoleSoundByIndex(ConsoleRootSoundClose);
            Main->HideWindow();
        } else {
            Main->ShowWindow();
            Main->SetFocus();
            m_pOwner->PlayConsoleSoundByIndex(ConsoleRootSoundOpen);
        }
        return;
    }
    ZCTabControl* Tabs = Cast<ZCTabControl>(m_pOwner->FindControl(TEXT("MainWnd.MainTabCtrl")));
    if (!Tabs) return;
    if (!Main->IsShowWindow() || Tabs->GetTopIndex() != Tab || bForce) {
        Main->SetWindowTitle(ConsoleRootMainWndTitle(Tab));
        Main->ShowWindow();
        Tabs->SetTopOrder(Tab, 1);
        Main->SetFocus();
        m_pOwner->PlayConsoleSoundByIndex(ConsoleRootSoundOpen);
    } else {
        Main->HideWindow();
        m_pOwner->PlayConsoleSoundByIndex(ConsoleRootSoundClose);
    }
    unguard;
}

// ---- The console window's side ------------------------------------------------------------------

INT ZConsoleWnd::CreateInGameRootWnd() {
    guard(ZConsoleWnd::CreateInGameRootWnd);
    if (!m_pVirtualWndMain || m_pConsole) return m_pConsole ? 1 : 0;
    ZCConsole* Root = new ZCConsole(this);
    Root->SetWindowName(TEXT("Console"));
    Root->m_Rect = ZCRect(0, 0, (FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
    // The root's creation builds the game windows; they look the root up through m_pConsole
    // while they are made.
    // It is registered shown; its game windows start hidden (showing it with ShowWindow
    // would show them all) and the UI states show them. It covers the screen but is no hit
    // target itself: a point on the bare screen belongs to the game, not to the interface.
    m_pConsole = Root;
    m_pConsole = m_pVirtualWndMain->AdoptTopWindow(Root, ZWS_SHOW | ZWS_NOHIT);
    if (!m_pConsole) return 0;

    // The dialogs the root made are the ones the console's requests open.
    if (ZCGaraDialogBox* Dlg = Cast<ZCGaraDialogBox>(Root->GetWnd(CWND_GaraDialog1))) m_pGaraDialogBox1 = Dlg;
    if (ZCGaraDialogBox* Dlg = Cast<ZCGaraDialogBox>(Root->GetWnd(CWND_GaraDialog2))) m_pGaraDialogBox2 = Dlg;
    if (ZCWarningDialogBox* Dlg = Cast<ZCWarningDialogBox>(Root->GetWnd(CWND_WarningDialog))) m_pWarningDialogBox = Dlg;
    m_pMoveAllItemTex = Root->m_pMoveAllItemTex;
    ZCEffectButton::ActionHandler() = &ZCConsole::RunEffectAction;
    return 1;
    unguard;
}

void ZConsoleWnd::DestroyInGameRootWnd() {
    guard(ZConsoleWnd::DestroyInGameRootWnd);
    ZCWnd* Root = m_pConsole;
    if (!Root) return;
    m_pConsole = nullptr;
    // Its destruction takes the dialogs it made along (OnDestroyWnd clears their pointers).
    if (m_pVirtualWndMain && Root->GetHandle()) m_pVirtualWndMain->UnRegisterVelpane(Root->GetHandle());
    delete Root;
    m_pMoveAllItemTex = nullptr;
    ZCEffectButton::ActionHandler() = nullptr;
    unguard;
}

ZCConsole* ZConsoleWnd::GetInGameConsole() const { return Cast<ZCConsole>(m_pConsole); }

ZInGameRootHooks* ZConsoleWnd::GetInGameRootHooks() { return GetInGameConsole(); }
