// What the console window hands the chat window: the key commands that pick a tab or the
// input line, typing that starts a chat line, the client's own lines, and the note of an
// action that needs a player target.
#include <cstring>
#include <string>

#include "ChatWndTestSupport.h"
#include "Imm32.h"
#include "UnNetwork.h"
#include "User.h"
#include "VirtualKeys.h"
#include "WinMessages.h"
#include "ZEditBox.h"
#include "ZShortcutManager.h"
#include "ZTabControl.h"

namespace {

class FChatConsoleCallsTest : public FChatWndTest {
protected:
    void SetUp() override {
        FChatWndTest::SetUp();
        if (HasFatalFailure()) return;
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        const char* Words = "group\tkey\ttext\nAction\t1\tOnly on players.\n";
        ASSERT_EQ(GQ5GameData.ParseUIWords(appFromUTF8(Words, std::strlen(Words)), TEXT("test")), 0);
        User Wolf;
        Wolf.ID = 701;
        Wolf.Name = TEXT("Wolf");
        Wolf.Flags = UF_NonPlayer;
        Net->AddUser(Wolf);
        Chat->ShowWindow();
        Other = NewTopWnd(TEXT("OtherWnd"), 300, 300, 100, 40, ZWS_SHOW);
        OtherEdit = Other->AdoptChild(new ZCEditBox(1, TEXT(""), 1, 0, 0, 0), ZWS_SHOW);
        ASSERT_NE(OtherEdit, nullptr);
        Plain = NewTopWnd(TEXT("PlainWnd"), 300, 360, 100, 40, ZWS_SHOW);
    }
    void TearDown() override {
        if (Engine) Engine->NetworkHandler = nullptr;
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        FChatWndTest::TearDown();
    }
    INT Run(const TCHAR* Command) {
        FShortcutCommand Binding;
        Binding.Command = Command;
        return Console->ExecuteShortcutCommand(Binding);
    }
    ZCWnd* ChatEdit() const { return Chat->GetEditBox(); }
    // Nothing holds the keyboard focus.
    void DropFocus() {
        if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
        ASSERT_EQ(ZCWnd::GetFocusedWnd(), nullptr);
    }

    UQ5NetworkHandler* Net = nullptr;
    ZCHNTestWnd* Other = nullptr;
    ZCEditBox* OtherEdit = nullptr;
    ZCHNTestWnd* Plain = nullptr;  // a window without a text field
};

// The tab commands step through the five tabs, going round at either end.
TEST_F(FChatConsoleCallsTest, TabCommandsStepThroughTheChatTabs) {
    const struct {
        const TCHAR* Command;
        INT From, To;
    } Cases[] = {
        {TEXT("SetNextChatType"), CHATTAB_Entire, CHATTAB_Market},
        {TEXT("SetNextChatType"), CHATTAB_Ally, CHATTAB_Entire},
        {TEXT("SetPrevChatType"), CHATTAB_Market, CHATTAB_Entire},
        {TEXT("SetPrevChatType"), CHATTAB_Entire, CHATTAB_Ally},
    };
    // Every tab can be picked.
    Console->EnablePartyChat(1);
    Console->EnablePledgeChat(1);
    Console->EnableAllyChat(1);
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Command) + " from " + std::to_string(C.From));
        Chat->GetTabCtrl()->SetTopOrder(C.From, 1);
        ASSERT_EQ(Chat->GetChatType(), C.From);
        EXPECT_EQ(Run(C.Command), 1);
        EXPECT_EQ(Chat->GetChatType(), C.To);
    }
}

// In chat-entry mode the command gives the input line the focus, unless a shown text field
// has it; out of that mode it does nothing.
TEST_F(FChatConsoleCallsTest, FocusChatWindowGivesTheInputLineTheFocusInChatEntryMode) {
    const struct {
        const char* Why;
        INT bEnterChatting;
        INT Focus;  // 0 nothing, 1 another shown edit box, 2 a window without a text field
        UBOOL bChatFocused;
    } Cases[] = {
        {"chat entry, nothing focused", 1, 0, 1},
        {"chat entry, a plain window focused", 1, 2, 1},
        {"chat entry, another edit box is typed in", 1, 1, 0},
        {"no chat entry", 0, 0, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        GIsEnterChatting = C.bEnterChatting;
        DropFocus();
        if (C.Focus == 1) OtherEdit->SetFocus();
        if (C.Focus == 2) Plain->SetFocus();
        EXPECT_EQ(Run(TEXT("FocusChatWindow")), 1);
        EXPECT_EQ(ChatEdit()->HasFocus() ? 1 : 0, C.bChatFocused);
        if (C.Focus == 1) {
            EXPECT_TRUE(OtherEdit->HasFocus());
        }
    }
}

// In the game, a typed key with no text field focused starts a chat line (out of chat-entry
// mode): the input line takes the focus, and the key goes on to it rather than to a binding.
// An input-method message does the same with the input line.
TEST_F(FChatConsoleCallsTest, TypingInTheGameFocusesTheInputLine) {
    Console->SetUIState(TEXT("GamingState"));
    Console->GetShortcutManager()->SetCommand(TEXT("ShowHelp"), 'H', 0, 0, TEXT(""));
    const struct {
        const char* Why;
        INT bEnterChatting;
        INT bOtherEditFocused;
        INT Result;          // of HandleKeyboardInput
        UBOOL bChatFocused;
    } Cases[] = {
        {"a letter starts the chat line", 0, 0, 0, 1},
        {"a field being typed in keeps the key", 0, 1, 0, 0},
        {"in chat-entry mode the letter is a command", 1, 0, 1, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        GIsEnterChatting = C.bEnterChatting;
        DropFocus();
        if (C.bOtherEditFocused) OtherEdit->SetFocus();
        EXPECT_EQ(Console->HandleKeyboardInput('H', 0), C.Result);
        EXPECT_EQ(ChatEdit()->HasFocus() ? 1 : 0, C.bChatFocused);
    }
    GIsEnterChatting = 0;
    DropFocus();
    EXPECT_EQ(Console->HookShortCutKey(WM_IME_STARTCOMPOSITION, 0, 0), 0);
    EXPECT_TRUE(ChatEdit()->HasFocus());
}

// The client's own lines (notices of the typed-line interpreter and of the console) are system
// lines of the chat window, in their colour.
TEST_F(FChatConsoleCallsTest, ClientLinesAreSystemRowsOfTheChatWindow) {
    Console->AddClientChatMessage(TEXT("search private store!!!!!!!!!!"), 0xFFDCDCDC);
    Console->AddClientChatMessage(TEXT(""), 0xFFDCDCDC);
    ZCListBox* Entire = Chat->GetList(CHATLIST_Entire);
    ASSERT_EQ(Entire->GetRowNum(), 1);
    EXPECT_EQ(ToUtf8(Entire->GetRowText(0)), "search private store!!!!!!!!!!");
    EXPECT_EQ(Entire->GetRowColor(0), 0xFFDCDCDCu);
}

// Without a network (console-only mode) a chat line the player sends is echoed in the chat
// window as normal chat.
TEST_F(FChatConsoleCallsTest, ConsoleOnlyChatIsEchoedInTheChatWindow) {
    const INT Saved = GIsOnlyQ5Console;
    GIsOnlyQ5Console = 1;
    Console->SendChatMsgToServer(0, TEXT("hello there"), nullptr);
    GIsOnlyQ5Console = Saved;
    EXPECT_EQ(DescribeRequests(Net), "");
    ZCListBox* Entire = Chat->GetList(CHATLIST_Entire);
    ASSERT_EQ(Entire->GetRowNum(), 1);
    EXPECT_EQ(ToUtf8(Entire->GetRowText(0)), "hello there");
    EXPECT_EQ(Entire->GetRowColor(0), 0xFFDCDCDCu);
}

// Inviting or expelling someone who is not a player writes the game data's note in the normal
// chat list, and sends nothing.
TEST_F(FChatConsoleCallsTest, PlayerOnlyActionsWriteTheirNoteInTheChatWindow) {
    Console->m_SelectedActorID = 701;
    for (INT Action : {7, 9}) {
        SCOPED_TRACE(Action);
        Chat->Clear();
        Net->ClearRequests();
        Console->DoAction(Action, 0, 0);
        EXPECT_EQ(DescribeRequests(Net), "");
        EXPECT_EQ(WhereRows(), "E");
        ZCListBox* Entire = Chat->GetList(CHATLIST_Entire);
        EXPECT_EQ(ToUtf8(Entire->GetRowText(0)), "Only on players.");
        EXPECT_EQ(Entire->GetRowColor(0), 0xFFB09B79u);
    }
}

}  // namespace
