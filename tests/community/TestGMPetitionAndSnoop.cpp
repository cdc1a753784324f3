// The game master's petition window (what its input line sends, its start and end buttons)
// and the snoop windows (binding characters to windows, the notice for a fifth, filters,
// closing, and the console's snoop event that feeds them).
#include "PetitionTestSupport.h"
#include "UnParamStack.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"

namespace {

class FGMPetitionTest : public FPetitionTest {
protected:
    // The console's snoop event as the network layer raises it.
    INT SnoopLine(INT CharacterID, const TCHAR* Character, INT ChatType, const TCHAR* Speaker, const TCHAR* Text) {
        Q5ParamStack Stack;
        Stack.PushBack(CharacterID);
        Stack.PushBack(Character);
        Stack.PushBack(0);
        Stack.PushBack(ChatType);
        Stack.PushBack(Speaker);
        Stack.PushBack(Text);
        return Console->ReceiveSnoopMessage(&Stack);
    }
    ZCGMSnoopWnd* Wnd(INT Index) const { return Snoop->GetSnoopWnd(Index); }
    std::string Title(INT Index) const {
        ZCFrameCtrl* Bar = Wnd(Index)->GetFrameCtrl();
        return Bar ? ToUtf8(Bar->GetTitleText()) : "";
    }
    // Which windows are shown, as 0 and 1, window 0 first.
    std::string Shown() const {
        std::string Out;
        for (INT i = 0; i < ZCGMSnoopManager::SNOOP_WND_COUNT; i++) Out += Wnd(i)->IsShowWindow() ? '1' : '0';
        return Out;
    }
};

}  // namespace

// "//" and a word is a builder command without the slashes; a line without a slash is petition
// chat of the game master (type 7); every other slash line is sent nowhere. The input is
// emptied in every case with text.
TEST_F(FGMPetitionTest, InputSendsBuilderCommandsAndGameMasterChat) {
    GQ5GameData.ParseCommands(TEXT("id\tword\n1\tpetition\n"), TEXT("petition test"));
    const struct {
        const TCHAR* Text;
        const char* Sent;
    } Cases[] = {
        {TEXT("//kick Bob"), "NetBuilderCommand(\"kick Bob\")"},
        {TEXT("//startpet"), "NetBuilderCommand(\"startpet\")"},
        {TEXT("///stat fps"), ""},
        {TEXT("/petition help"), ""},
        {TEXT("/nosuchword"), ""},
        {TEXT("Hello, how can I help?"), "NetSendChat(7, \"Hello, how can I help?\", \"\")"},
        {TEXT(""), ""},
    };
    for (const auto& C : Cases) {
        GMPetition->GetInput()->Clear();
        GMPetition->GetInput()->SetString(C.Text, 0);
        Notify(GMPetition, ZCGMPetitionWnd::INPUT_ID, EBN_Complete);
        EXPECT_EQ(TakeRequests(), C.Sent) << ToUtf8(C.Text);
        EXPECT_EQ(GMPetition->GetInput()->GetString(), nullptr) << ToUtf8(C.Text);
    }
    // Only Enter sends.
    GMPetition->GetInput()->SetString(TEXT("//kick Bob"), 0);
    Notify(GMPetition, ZCGMPetitionWnd::INPUT_ID, EBN_Up);
    EXPECT_EQ(TakeRequests(), "");
    // The start and end buttons send exactly these words.
    Notify(GMPetition, ZCGMPetitionWnd::START_ID);
    Notify(GMPetition, ZCGMPetitionWnd::END_ID);
    EXPECT_EQ(TakeRequests(), "NetBuilderCommand(\"startpet\") NetBuilderCommand(\"endpet\")");
}

// Lines of two characters open two windows titled after them; later lines of the first go
// only to its window; a line of a type without a filter binds a window but shows nothing.
TEST_F(FGMPetitionTest, EachWatchedCharacterGetsAWindowOfItsOwn) {
    EXPECT_EQ(Shown(), "0000");
    EXPECT_EQ(SnoopLine(71, TEXT("Garrick"), 0, TEXT("Garrick"), TEXT("hello")), 1);
    EXPECT_EQ(SnoopLine(72, TEXT("Selene"), 3, TEXT("Selene"), TEXT("gather")), 1);
    EXPECT_EQ(SnoopLine(71, TEXT("Garrick"), 1, TEXT("Bram"), TEXT("pelts!")), 1);
    EXPECT_EQ(Rows(Wnd(0)->GetList()), "Garrick: hello|Bram: pelts!");
    EXPECT_EQ(Wnd(0)->GetList()->GetRowColor(1), 0xFFFF7200u);
    EXPECT_EQ(Rows(Wnd(1)->GetList()), "Selene: gather");
    EXPECT_EQ(Title(0), "Watching - Garrick");
    EXPECT_EQ(Title(1), "Watching - Selene");
    EXPECT_EQ(Shown(), "1100");
    // A petition line (type 6) is dropped, yet its character has a window from then on.
    EXPECT_EQ(SnoopLine(73, TEXT("Tomas"), 6, TEXT("Tomas"), TEXT("secret")), 0);
    EXPECT_EQ(Wnd(2)->GetCharacterID(), 73);
    EXPECT_EQ(Rows(Wnd(2)->GetList()), "");
    // A line without text binds nothing.
    Q5ParamStack NoText;
    NoText.PushBack(74);
    NoText.PushBack(TEXT("Mira"));
    NoText.PushBack(0);
    NoText.PushBack(0);
    NoText.PushBack(TEXT("Mira"));
    EXPECT_EQ(Console->ReceiveSnoopMessage(&NoText), 0);
    EXPECT_EQ(Wnd(3)->GetCharacterID(), ZCGMSnoopWnd::NO_CHARACTER);
}

// With four characters bound, a fifth gets the notice and its lines no window.
TEST_F(FGMPetitionTest, AFifthCharacterIsRefusedWithANotice) {
    for (INT i = 0; i < 4; i++) {
        EXPECT_EQ(Snoop->AssignSnoopWnd(100 + i, TEXT("x")), i);
    }
    EXPECT_EQ(TakeNotice(), "");
    EXPECT_EQ(Snoop->AssignSnoopWnd(102, TEXT("x")), 2);
    SnoopLine(105, TEXT("Fifth"), 0, TEXT("Fifth"), TEXT("unseen"));
    EXPECT_EQ(TakeNotice(), "31 All windows in use");
    for (INT i = 0; i < 4; i++) {
        EXPECT_EQ(Rows(Wnd(i)->GetList()), "") << i;
        EXPECT_EQ(Wnd(i)->GetCharacterID(), 100 + i) << i;
    }
}

// Each filter stops later lines of its chat type only; the lines already shown stay.
TEST_F(FGMPetitionTest, FiltersHideLaterLinesOfTheirTypeOnly) {
    const INT Types[ZCGMSnoopWnd::FILTER_COUNT] = {8, 4, 3, 1, 2, 0, 9};
    for (INT f = 0; f < ZCGMSnoopWnd::FILTER_COUNT; f++) {
        EXPECT_EQ(ZCGMSnoopWnd::FindFilter(Types[f]), f) << Types[f];
    }
    for (INT Type : {5, 6, 7, 10, -1}) {
        EXPECT_EQ(ZCGMSnoopWnd::FindFilter(Type), -1) << Type;
    }
    SnoopLine(71, TEXT("Garrick"), 1, TEXT("Garrick"), TEXT("before"));
    ZCGMSnoopWnd* W = Wnd(0);
    ZCCheckBox* Shout = W->GetFilter(ZCGMSnoopWnd::FindFilter(1));
    ASSERT_TRUE(Shout->IsChecked());
    Shout->SetCheck(0);
    SnoopLine(71, TEXT("Garrick"), 1, TEXT("Garrick"), TEXT("after"));
    SnoopLine(71, TEXT("Garrick"), 0, TEXT("Garrick"), TEXT("normal"));
    EXPECT_EQ(Rows(W->GetList()), "Garrick: before|Garrick: normal");
    Shout->SetCheck(1);
    SnoopLine(71, TEXT("Garrick"), 1, TEXT("Garrick"), TEXT("again"));
    EXPECT_EQ(Rows(W->GetList()), "Garrick: before|Garrick: normal|Garrick: again");
}

// Closing hides the window, asks the server to stop reporting that character and frees the
// window for the next one; the filters keep their state.
TEST_F(FGMPetitionTest, ClosingSendsTheQuitAndFreesTheWindow) {
    SnoopLine(71, TEXT("Garrick"), 0, TEXT("Garrick"), TEXT("hello"));
    SnoopLine(72, TEXT("Selene"), 0, TEXT("Selene"), TEXT("hi"));
    Wnd(0)->GetFilter(0)->SetCheck(0);
    Notify(Wnd(0), ZCGMSnoopWnd::CLOSE_ID);
    EXPECT_EQ(TakeRequests(), "NetSnoopQuit(71)");
    EXPECT_EQ(Shown(), "0100");
    EXPECT_EQ(Wnd(0)->GetCharacterID(), ZCGMSnoopWnd::NO_CHARACTER);
    EXPECT_EQ(Rows(Wnd(0)->GetList()), "");
    SnoopLine(75, TEXT("Tomas"), 0, TEXT("Tomas"), TEXT("new"));
    EXPECT_EQ(Wnd(0)->GetCharacterID(), 75);
    EXPECT_EQ(Title(0), "Watching - Tomas");
    EXPECT_EQ(Rows(Wnd(0)->GetList()), "Tomas: new");
    EXPECT_FALSE(Wnd(0)->GetFilter(0)->IsChecked());
    EXPECT_EQ(Rows(Wnd(1)->GetList()), "Selene: hi");
    // Showing the manager shows none of its windows.
    Snoop->ShowWindow();
    EXPECT_EQ(Shown(), "0000");
}
