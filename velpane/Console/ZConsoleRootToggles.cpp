// ZCConsole: the show, hide and toggle operations behind the shortcut commands and the menu
// bar, with their sounds. Each tests its window: a window whose class is not part of the
// module is null, and its toggle does nothing.
#include "ZConsole.h"
#include "ZConsoleMessengerViews.h"

#include "UnParamStack.h"
#include "XMLUIManager.h"
#include "ZConsoleWindow.h"
#include "ZOptionManager.h"

namespace {

// The console's UI sounds (PlayConsoleSoundByIndex).
enum {
    ROOTSND_WindowOpen = 5,
    ROOTSND_WindowClose = 6,
    ROOTSND_InventoryOpen = 13,
    ROOTSND_InventoryClose = 14,
    ROOTSND_SystemOpen = 17,
    ROOTSND_SystemClose = 18,
    ROOTSND_None = -1,
};
constexpr INT ConsoleRootMinimapEvent = 67;
constexpr INT ConsoleRootToggleStackCells = 10;

UBOOL ConsoleRootIsShown(ZCWnd* Wnd) { return Wnd && Wnd->IsShowWindow(); }

// Shown: sound, hide. Hidden: show, focus, sound (the open sound after the focus).
void ConsoleRootToggle(ZConsoleWnd* Owner, ZCWnd* Wnd, INT OpenSound, INT CloseSound) {
    if (!Wnd) return;
    if (Wnd->IsShowWindow()) {
        if (Owner && CloseSound != ROOTSND_None) Owner->PlayConsoleSoundByIndex(CloseSound);
        Wnd->HideWindow();
    } else {
        Wnd->ShowWindow();
        Wnd->SetFocus();
        if (Owner && OpenSound != ROOTSND_None) Owner->PlayConsoleSoundByIndex(OpenSound);
    }
}

// The help viewer's pages, in the game's pages folder.
const TCHAR* const ConsoleRootHelpPage = TEXT("..\\Q5text\\help.htm");
const TCHAR* const ConsoleRootMacroHelpPage = TEXT("..\\Q5text\\help_macro.htm");

// What CloseAllWindow hides, in order.
const INT ConsoleRootCloseAllOrder[] = {
    CWND_Inventory, CWND_Shop,          CWND_ShopPreview,  CWND_VIPShop,     CWND_Store,
    CWND_Trade,     CWND_SystemMenu,    CWND_HelpHtmlViewer, CWND_GaraDialog1, CWND_GaraDialog2,
    CWND_PrivateShop, CWND_PrivateBuy,  CWND_SSQMainBoard, CWND_Petition,    CWND_GMPetition,
    CWND_Deliver,   CWND_SelectDeliver, CWND_SiegeInfo,
};

// The notice buttons' x and their height above the chat window (167 above it while its
// system-message window is shown).
constexpr INT ConsoleRootNoticeX[] = {5, 42, 79};
constexpr INT ConsoleRootNoticeAboveChat = 37;
constexpr INT ConsoleRootNoticeAboveSystemMsg = 167;  // the system-message window's height and gaps more

}  // namespace

void ZCConsole::ToggleSystemMenuWnd() {
    guard(ZCConsole::ToggleSystemMenuWnd);
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_SystemMenu), ROOTSND_SystemOpen, ROOTSND_SystemClose);
    unguard;
}

void ZCConsole::ToggleInventoryWnd() {
    guard(ZCConsole::ToggleInventoryWnd);
    ZCWnd* Inventory = GetWnd(CWND_Inventory);
    if (!Inventory || !m_pOwner) return;
    // Trading and freight hold the inventory open, and so do the shop in its selling mode
    // and the warehouse in its deposit mode (their windows answer for their mode).
    if (ConsoleRootIsShown(GetWnd(CWND_Trade)) || ConsoleRootIsShown(GetWnd(CWND_Deliver)) || m_pOwner->IsInventoryHeld())
        return;
    if (Inventory->IsShowWindow()) {
        m_pOwner->PlayConsoleSoundByIndex(ROOTSND_InventoryClose);
        Inventory->HideWindow();
    } else {
        // The item list's answer shows the inventory.
        m_pOwner->RequestItemList();
        m_pOwner->PlayConsoleSoundByIndex(ROOTSND_InventoryOpen);
    }
    unguard;
}

void ZCConsole::ToggleMessengerWnd() {
    guard(ZCConsole::ToggleMessengerWnd);
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_Messenger), ROOTSND_None, ROOTSND_None);
    unguard;
}

ZConsoleMessengerView* ZCConsole::GetMessengerView() const {
    return dynamic_cast<ZConsoleMessengerView*>(GetWnd(CWND_Messenger));
}

void ZCConsole::SignOutMsn() {
    guard(ZCConsole::SignOutMsn);
    if (ZConsoleMessengerView* Messenger = GetMessengerView()) Messenger->SignOutMsn();
    unguard;
}

void ZCConsole::ToggleChatWnd() {
    guard(ZCConsole::ToggleChatWnd);
    ZCWnd* Chat = GetWnd(CWND_Chat);
    if (!Chat) return;
    if (Chat->IsShowWindow())
        Chat->HideWindow();
    else
        ShowChatWnd();
    unguard;
}

void ZCConsole::ToggleHelpWnd(INT bMacroHelp) {
    guard(ZCConsole::ToggleHelpWnd);
    ZCWnd* Help = GetWnd(CWND_HelpHtmlViewer);
    if (!Help) return;
    // Opening loads the page afresh (the macro windows ask for their own help page), so a
    // page the player scrolled or followed links in starts over.
    if (!Help->IsShowWindow())
        if (ZConsolePageWindow* Pages = dynamic_cast<ZConsolePageWindow*>(Help))
            Pages->LoadPageFile(bMacroHelp ? ConsoleRootMacroHelpPage : ConsoleRootHelpPage);
    ConsoleRootToggle(m_pOwner, Help, ROOTSND_None, ROOTSND_None);
    unguard;
}

void ZCConsole::ShowMinimapWnd(INT SevenSignsStatus) {
    guard(ZCConsole::ShowMinimapWnd);
    if (!m_pOwner) return;
    m_pOwner->ExecuteUIEvent(ConsoleRootMinimapEvent, FString::Printf(TEXT("SSQStatus=%d"), SevenSignsStatus));
    unguard;
}

UBOOL ZCConsole::IsBoardRequestPending() const {
    return m_BoardRequestSecond >= 0 && m_SecondCount - m_BoardRequestSecond < CONSOLE_BOARD_PENDING_TICKS;
}

void ZCConsole::ToggleBoardWnd() {
    guard(ZCConsole::ToggleBoardWnd);
    ZCWnd* Board = GetWnd(CWND_Board);
    if (!Board || !m_pOwner) return;
    if (Board->IsShowWindow()) {
        m_pOwner->PlayConsoleSoundByIndex(ROOTSND_WindowClose);
        Board->HideWindow();
        BoardPageArrived();  // closing ends a pending request
        return;
    }
    if (IsBoardRequestPending()) return;
    Q5ParamStack Stack(ConsoleRootToggleStackCells);
    m_pOwner->RequestShowBoard(&Stack);
    // The board shows when its page arrives, on its first tab.
    if (ZConsoleBoardWindow* Tabs = dynamic_cast<ZConsoleBoardWindow*>(Board)) Tabs->SetFirstTabOnTop();
    Board->HideWindow();
    m_pOwner->PlayConsoleSoundByIndex(ROOTSND_WindowOpen);
    m_BoardRequestSecond = m_SecondCount;
    unguard;
}

void ZCConsole::ShowOptionWnd() {
    guard(ZCConsole::ShowOptionWnd);
    if (!m_pOwner) return;
    ConsoleRootToggle(m_pOwner, m_pOwner->FindControl(TEXT("OptionWnd")), ROOTSND_SystemOpen, ROOTSND_SystemClose);
    unguard;
}

void ZCConsole::ToggleMacroListWnd() {
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_MacroList), ROOTSND_WindowOpen, ROOTSND_WindowClose);
}
void ZCConsole::ToggleMacroInfoWnd() {
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_MacroInfo), ROOTSND_WindowOpen, ROOTSND_WindowClose);
}
void ZCConsole::ToggleMacroEditWnd() {
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_MacroEdit), ROOTSND_WindowOpen, ROOTSND_WindowClose);
}
void ZCConsole::ToggleXMasSealWnd() {
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_XMasSeal), ROOTSND_None, ROOTSND_None);
}

namespace {

// A GM view: shown, it hides; hidden, it asks for the character's data, shows and focuses.
void ConsoleRootToggleGMView(ZConsoleWnd* Owner, ZCWnd* View, INT (ZConsoleWnd::*Request)(const TCHAR*),
                             const TCHAR* CharName) {
    if (!View || !Owner) return;
    if (View->IsShowWindow()) {
        View->HideWindow();
        return;
    }
    (Owner->*Request)(CharName);
    View->ShowWindow();
    View->SetFocus();
}

}  // namespace

void ZCConsole::ToggleGMWnd() {
    guard(ZCConsole::ToggleGMWnd);
    // The panel focuses its own command edit box when it is shown.
    ConsoleRootToggle(m_pOwner, GetWnd(CWND_GM), ROOTSND_None, ROOTSND_None);
    unguard;
}
void ZCConsole::ToggleGMInventoryWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMInventory), &ZConsoleWnd::RequestGMViewInventory, CharName);
}
void ZCConsole::ToggleGMMagicSkillWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMMagicSkill), &ZConsoleWnd::RequestGMViewMagicSkill, CharName);
}
void ZCConsole::ToggleGMDetailStatusWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMDetailStatus), &ZConsoleWnd::RequestGMViewDetailStatus,
                            CharName);
}
void ZCConsole::ToggleGMQuestWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMQuest), &ZConsoleWnd::RequestGMViewQuest, CharName);
}
void ZCConsole::ToggleGMStoreWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMStore), &ZConsoleWnd::RequestGMViewStore, CharName);
}
void ZCConsole::ToggleGMActionWnd(const TCHAR* CharName) {
    ConsoleRootToggleGMView(m_pOwner, GetWnd(CWND_GMAction), &ZConsoleWnd::RequestGMViewAction, CharName);
}

void ZCConsole::CloseAllWindow() {
    guard(ZCConsole::CloseAllWindow);
    for (INT Id : ConsoleRootCloseAllOrder)
        if (ZCWnd* Wnd = GetWnd(Id))
            if (Wnd->IsShowWindow()) Wnd->HideWindow();
    unguard;
}

void ZCConsole::RearrangeConsoleButtons() {
    guard(ZCConsole::RearrangeConsoleButtons);
    ZCWnd* Chat = GetWnd(CWND_Chat);
    if (!Chat) return;
    // Above the chat window, or above its system-message window while that shows.
    ZConsoleChatWindow* ChatLines = GetChatWindow();
    const UBOOL bSystemMsg = ChatLines && ChatLines->IsSystemMsgWndShown();
    const INT Y = (INT)Chat->GetWindowRect().Y - (bSystemMsg ? ConsoleRootNoticeAboveSystemMsg : ConsoleRootNoticeAboveChat);
    const INT Buttons[] = {CWND_TutorialButton, CWND_QuestButton, CWND_MailButton};
    for (INT i = 0; i < 3; i++)
        if (ZCWnd* Button = GetWnd(Buttons[i])) Button->MoveWindowRelativeTo(ConsoleRootNoticeX[i], Y, m_Rect);
    unguard;
}

// ---- Drops on the bare screen ----------------------------------------------------------------

INT ZCConsole::OnDropItem(WPARAM Item, LPARAM LParam) {
    guard(ZCConsole::OnDropItem);
    ZCWnd::OnDropItem(Item, LParam);
    if (!m_pOwner) return 0;
    ZCItem* Dragged = nullptr;
    ZCWnd* Source = nullptr;
    m_pOwner->GetDragDropState(&Dragged, &Source);
    ZConsoleShortcutSlot* Slot = dynamic_cast<ZConsoleShortcutSlot*>(Source);
    if (!Dragged || !Slot || !Slot->IsShortcutItem(Dragged)) return 0;
    UBOOL bLocked = 0;
    if (m_pOwner->m_pOptionManager &&
        m_pOwner->m_pOptionManager->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked) && bLocked)
        return 0;
    Slot->DeleteItem();
    return 1;
    unguard;
}
