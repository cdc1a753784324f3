// The petition conversation and the feedback form: the input line's petition chat, the line
// rule by chat type, the feedback button's life from one end of petition to the next, the
// feedback form's radio group and comment limit, and the routing of petition lines between
// the game master's window and the player's.
#include <functional>

#include "PetitionTestSupport.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZEditBox.h"
#include "ZIcon.h"
#include "ZMultiEdit.h"

namespace {

class FPetitionWndTest : public FPetitionTest {
protected:
    // The checked choices as a string of 0 and 1, choice 0 first.
    std::string Choices() const {
        std::string Out;
        for (INT i = 0; i < ZCPetitionFeedBackWnd::CHOICE_COUNT; i++) Out += FeedBack->GetChoice(i)->IsChecked() ? '1' : '0';
        return Out;
    }
    UBOOL FeedBackEnabled() const { return Petition->GetFeedBackButton()->IsEnableWindow() != 0; }
    void Comment(const FString& Text) {
        FeedBack->GetComment()->Clear();
        FeedBack->GetComment()->SetString(*Text);
    }
};

FString PetitionRepeat(TCHAR C, INT Count) { return FString(std::u16string(Count, C).c_str()); }

}  // namespace

// Enter sends a non-empty input as petition chat (type 6) and empties the input; other
// notifications of the input line do nothing.
TEST_F(FPetitionWndTest, InputSendsPetitionChatOnEnter) {
    const struct {
        const TCHAR* Text;
        INT Code;
        const char* Sent;
        UBOOL bCleared;
    } Cases[] = {
        {TEXT("still stuck"), EBN_Complete, "NetSendChat(6, \"still stuck\", \"\")", 1},
        {TEXT(""), EBN_Complete, "", 1},
        {TEXT("not yet"), EBN_Up, "", 0},
    };
    for (const auto& C : Cases) {
        Petition->GetInput()->Clear();
        Petition->GetInput()->SetString(C.Text, 0);
        Notify(Petition, ZCPetitionWnd::INPUT_ID, C.Code);
        EXPECT_EQ(TakeRequests(), C.Sent) << ToUtf8(C.Text);
        EXPECT_EQ(Petition->GetInput()->GetString() == nullptr, C.bCleared != 0) << ToUtf8(C.Text);
    }
}

// Type 6 lines are drawn plain and indented on continuation rows; other types keep their
// colour, their line markers become breaks and nothing is indented. Both petition windows
// follow the rule.
TEST_F(FPetitionWndTest, ConversationLinesFollowTheirChatType) {
    const std::string Long = "Ilsa: " + std::string(60, 'w') + " " + std::string(60, 'z');
    const struct {
        const char* Why;
        std::string Text;
        DWORD Color;
        INT Type;
        const char* Rows;
        DWORD RowColor;
    } Cases[] = {
        {"player petition chat", "Me: help", 0xFFFF0000, 6, "Me: help", PetitionTextColor},
        {"game master chat", "GM: on my way", 0xFF80FFFF, 7, "GM: on my way", 0xFF80FFFF},
        {"line markers", "GM: one\\ntwo", 0xFF80FFFF, 7, "GM: one\n|two", 0xFF80FFFF},
        {"markers in petition chat stay", "Me: a\\nb", 0xFF80FFFF, 6, "Me: a\\nb", PetitionTextColor},
    };
    for (ZConsolePetitionChat* Wnd : {static_cast<ZConsolePetitionChat*>(Petition), static_cast<ZConsolePetitionChat*>(GMPetition)}) {
        ZCTextListBox* List = Wnd == Petition ? Petition->GetList() : GMPetition->GetList();
        for (const auto& C : Cases) {
            List->Clear();
            Wnd->AddChatMessage(*FString(appFromUTF8(C.Text.c_str())), C.Color, C.Type, 0);
            EXPECT_EQ(Rows(List), C.Rows) << C.Why;
            EXPECT_EQ(List->GetRowColor(0), C.RowColor) << C.Why;
        }
        // A wrapped petition chat line is indented on its second row, a game master's is not.
        for (INT Type : {6, 7}) {
            List->Clear();
            Wnd->AddChatMessage(*FString(appFromUTF8(Long.c_str())), 0xFF80FFFF, Type, 0);
            ASSERT_GT(List->GetRowNum(), 1) << Type;
            EXPECT_EQ(List->GetRowIndent(1), Type == 6 ? 12 : 0) << Type;
        }
    }
}

// The feedback button: off at creation; the end-of-petition event turns it on; cancel,
// hiding the conversation and a sent or closed feedback form turn it off again.
TEST_F(FPetitionWndTest, FeedBackButtonLivesFromOneEndOfPetitionToTheNext) {
    EXPECT_FALSE(FeedBackEnabled());
    const struct {
        const char* Why;
        std::function<void()> Off;
        const char* Sent;
    } Cases[] = {
        {"cancel", [&] { Notify(Petition, ZCPetitionWnd::CANCEL_ID); }, "NetPetitionCancel()"},
        {"conversation hidden", [&] { Petition->HideWindow(); }, ""},
        {"feedback form closed", [&] { FeedBack->HideWindow(); }, ""},
        {"feedback sent", [&] { Notify(FeedBack, ZCPetitionFeedBackWnd::SUBMIT_ID); }, "NetPetitionFeedback(2, \"\")"},
    };
    for (const auto& C : Cases) {
        Console->EndPetitionEvent();
        EXPECT_TRUE(FeedBackEnabled()) << C.Why;
        Notify(Petition, ZCPetitionWnd::FEEDBACK_ID);
        EXPECT_TRUE(FeedBack->IsShowWindow()) << C.Why;
        C.Off();
        EXPECT_FALSE(FeedBackEnabled()) << C.Why;
        EXPECT_EQ(TakeRequests(), C.Sent) << C.Why;
        FeedBack->HideWindow();
    }
}

// The choices are one radio group starting at choice 2; the comment fits when its ANSI form
// with the terminator takes at most 512 bytes. A sent form comes back empty on choice 2.
TEST_F(FPetitionWndTest, FeedBackSendsOneChoiceAndACommentWithinItsLimit) {
    EXPECT_EQ(Choices(), "00100");
    Notify(FeedBack, ZCPetitionFeedBackWnd::CHOICE0_ID + 4, 1);
    EXPECT_EQ(Choices(), "00001");
    // A click on the chosen box leaves it chosen.
    FeedBack->GetChoice(4)->SetCheck(0);
    Notify(FeedBack, ZCPetitionFeedBackWnd::CHOICE0_ID + 4, 0);
    EXPECT_EQ(Choices(), "00001");
    Notify(FeedBack, ZCPetitionFeedBackWnd::CHOICE0_ID + 0, 1);
    EXPECT_EQ(Choices(), "10000");

    const struct {
        const char* Why;
        FString Text;
        UBOOL bSent;
    } Cases[] = {
        {"511 bytes", PetitionRepeat(TEXT('a'), 511), 1},
        {"512 bytes", PetitionRepeat(TEXT('a'), 512), 0},
        {"511 bytes with a Latin-1 letter", PetitionRepeat(0x00E9, 511), 1},
        {"512 bytes with a Latin-1 letter", PetitionRepeat(0x00E9, 512), 0},
    };
    for (const auto& C : Cases) {
        FeedBack->ShowWindow();
        Notify(FeedBack, ZCPetitionFeedBackWnd::CHOICE0_ID + 3, 1);
        Comment(C.Text);
        const INT Refusals = Console->m_SystemMessageLines.Num();
        Notify(FeedBack, ZCPetitionFeedBackWnd::SUBMIT_ID);
        const std::string Sent = TakeRequests();
        if (C.bSent) {
            EXPECT_EQ(Sent, "NetPetitionFeedback(3, \"" + ToUtf8(C.Text) + "\")") << C.Why;
            EXPECT_FALSE(FeedBack->IsShowWindow()) << C.Why;
            EXPECT_EQ(Choices(), "00100") << C.Why;
            EXPECT_EQ(FeedBack->GetComment()->GetString(), nullptr) << C.Why;
        } else {
            EXPECT_EQ(Sent, "") << C.Why;
            ASSERT_EQ(Console->m_SystemMessageLines.Num(), Refusals + 1) << C.Why;
            EXPECT_EQ(ToUtf8(Console->m_SystemMessageLines.Last()), "Comment too long") << C.Why;
            EXPECT_TRUE(FeedBack->IsShowWindow()) << C.Why;
            FeedBack->HideWindow();
        }
    }
}

// A petition line goes to the game master's window first; only while that one is hidden does
// the player's window take it, popping up, or blinking its icon while minimised.
TEST_F(FPetitionWndTest, PetitionLinesReachTheGameMasterFirst) {
    const struct {
        const char* Why;
        UBOOL bGMShown;
        UBOOL bMinimised;
        const char* PlayerRows;
        UBOOL bPlayerShown;
        UBOOL bBlinks;
    } Cases[] = {
        {"game master's window shown", 1, 0, "", 0, 0},
        {"both hidden", 0, 0, "Ilsa: hello", 1, 0},
        {"player's window minimised", 0, 1, "Ilsa: hello", 0, 1},
    };
    for (const auto& C : Cases) {
        Petition->RestoreWindow();
        Petition->HideWindow();
        Petition->Clear();
        GMPetition->Clear();
        if (C.bGMShown) {
            GMPetition->ShowWindow();
        } else {
            GMPetition->HideWindow();
        }
        if (C.bMinimised) {
            Petition->ShowWindow();
            Petition->MinimizeWindow();
        }
        ZCIcon* Icon = Petition->GetIconWnd();
        ASSERT_NE(Icon, nullptr);
        Root()->AddChatMessage(42, TEXT("Ilsa"), TEXT("hello"), 0xFF80FFFF, PETCHAT_GameMaster);
        EXPECT_EQ(Rows(GMPetition->GetList()), "Ilsa: hello") << C.Why;
        EXPECT_EQ(Rows(Petition->GetList()), C.PlayerRows) << C.Why;
        EXPECT_EQ(Petition->IsShowWindow() != 0, C.bPlayerShown != 0) << C.Why;
        EXPECT_EQ(Icon->m_bAlarm != 0, C.bBlinks != 0) << C.Why;
        // Never a chat balloon over the speaker.
        EXPECT_EQ(Root()->GetChatBalloons().Num(), 0) << C.Why;
    }
    // A petition system line of the chat window goes the same way, in the petition colour.
    Petition->RestoreWindow();
    Petition->HideWindow();
    Petition->Clear();
    GMPetition->HideWindow();
    Root()->GetChatWindow()->AddChatMessage(TEXT("Your petition is number 3."), 0xFFFFFFFF, 5, 6);
    EXPECT_EQ(Rows(Petition->GetList()), "Your petition is number 3.");
    EXPECT_EQ(Petition->GetList()->GetRowColor(0), 0xFF80FFFFu);
    EXPECT_TRUE(Petition->IsShowWindow());
}
