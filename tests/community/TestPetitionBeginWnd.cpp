// The petition request form: its topics from localization.ini, the help page a topic opens
// (only from the pages folder), the checks a request passes before it is sent, and what a
// sent request leaves behind.
#include "PetitionTestSupport.h"
#include "ZComboBox.h"
#include "ZHtmlViewer.h"
#include "ZMultiEdit.h"

namespace {

class FPetitionBeginTest : public FPetitionTest {
protected:
    std::string Topics() const {
        std::string Out;
        for (const ZCPetitionBeginWnd::FCategory& C : Begin->GetCategories())
            Out += (Out.empty() ? "" : " ") + std::to_string(C.Title) + ":" + ToUtf8(C.Link);
        return Out;
    }
    void Type(const FString& Text) {
        Begin->GetTextEdit()->Clear();
        Begin->GetTextEdit()->SetString(*Text);
    }
    void Choose(INT Index) { Begin->GetCategoryBox()->SetSelectedNum(Index); }
};

}  // namespace

// The table stops at the first section without Title or Link; the combo box lists the prompt
// and one entry per topic read.
TEST_F(FPetitionBeginTest, TopicsComeFromTheConfigurationUpToTheFirstIncompleteSection) {
    const std::string Long(300, 'x');
    const struct {
        const char* Why;
        std::string Ini;
        const char* Topics;
    } Cases[] = {
        {"three topics", PetitionThreeTopics(), "2470:stuck.htm 2471:trade.htm 2472:conduct.htm"},
        {"the second without Link",
         "[CategoryNum]\nNum=3\n[Category1]\nTitle=2470\nLink=a.htm\n[Category2]\nTitle=2471\n"
         "[Category3]\nTitle=2472\nLink=c.htm\n",
         "2470:a.htm"},
        {"the first without Title", "[CategoryNum]\nNum=2\n[Category1]\nLink=a.htm\n[Category2]\nTitle=2471\nLink=b.htm\n",
         ""},
        {"fewer sections than Num", "[CategoryNum]\nNum=5\n[Category1]\nTitle=2470\nLink=a.htm\n", "2470:a.htm"},
        {"Num smaller than the sections", "[CategoryNum]\nNum=1\n[Category1]\nTitle=2470\nLink=a.htm\n"
                                          "[Category2]\nTitle=2471\nLink=b.htm\n",
         "2470:a.htm"},
        {"no Num", "[Category1]\nTitle=2470\nLink=a.htm\n", ""},
        {"negative Num", "[CategoryNum]\nNum=-4\n[Category1]\nTitle=2470\nLink=a.htm\n", ""},
        {"no file", "", ""},
    };
    for (const auto& C : Cases) {
        RebuildWithTopics(C.Ini);
        EXPECT_EQ(Topics(), C.Topics) << C.Why;
        EXPECT_EQ(Begin->GetCategoryBox()->GetElementCount(), Begin->GetCategories().Num() + 1) << C.Why;
    }
    // A Link keeps at most 256 characters.
    RebuildWithTopics("[CategoryNum]\nNum=1\n[Category1]\nTitle=2470\nLink=" + Long + "\n");
    ASSERT_EQ(Begin->GetCategories().Num(), 1);
    EXPECT_EQ(Begin->GetCategories()[0].Link.Len(), ZCPetitionBeginWnd::LINK_CHARS);
    // Entry k + 1 of the combo box is topic k.
    RebuildWithTopics(PetitionThreeTopics());
    EXPECT_EQ(ToUtf8(Begin->GetCategoryBox()->GetString(2)), "Trade");
}

// A topic opens its help page from the pages folder; a Link naming anything else is refused
// with a log line and leaves the page empty; the prompt entry and indexes past the topics do
// nothing.
TEST_F(FPetitionBeginTest, HelpPagesOpenOnlyFromThePagesFolder) {
    WritePage("Q5text/ok.htm", "<html><body>Help for the stuck</body></html>");
    WritePage("secret.htm", "<html><body>Outside</body></html>");
    const struct {
        const char* Link;
        UBOOL bLoads;
    } Cases[] = {
        {"ok.htm", 1},          {"..\\Q5text\\ok.htm", 1}, {"..\\secret.htm", 0}, {"../secret.htm", 0},
        {"sub\\ok.htm", 0},     {"/etc/passwd", 0},        {"C:\\secret.htm", 0}, {"..", 0},
        {"missing.htm", 0},
    };
    for (const auto& C : Cases) {
        RebuildWithTopics(std::string("[CategoryNum]\nNum=1\n[Category1]\nTitle=2470\nLink=") + C.Link + "\n");
        const INT Refusals = CountLogLinesHolding("help page refused");
        Notify(Begin, ZCPetitionBeginWnd::CATEGORY_ID, 1);
        EXPECT_EQ(Begin->GetHelpPage()->GetPage() != nullptr, C.bLoads != 0) << C.Link;
        const UBOOL bRefused = std::string(C.Link) != "missing.htm" && !C.bLoads;
        EXPECT_EQ(CountLogLinesHolding("help page refused") - Refusals, bRefused ? 1 : 0) << C.Link;
        // Clear drops the page again.
        Begin->Clear();
        EXPECT_EQ(Begin->GetHelpPage()->GetPage(), nullptr) << C.Link;
    }
    for (INT Index : {0, 2, -1}) {
        Notify(Begin, ZCPetitionBeginWnd::CATEGORY_ID, Index);
        EXPECT_EQ(Begin->GetHelpPage()->GetPage(), nullptr) << Index;
    }
}

// The checks in their order: a topic first, then the text's length (5 to 254 characters).
// Nothing refused reaches the server.
TEST_F(FPetitionBeginTest, SubmitChecksTopicThenLength) {
    const FString Text254(std::u16string(254, u'a').c_str()), Text255(std::u16string(255, u'a').c_str());
    const struct {
        const char* Why;
        INT Topic;
        FString Text;
        const char* Notice;
        UBOOL bSent;
    } Cases[] = {
        {"no topic", 0, TEXT("My horse is stuck"), "31 No topic", 0},
        {"no topic and no text", 0, TEXT(""), "31 No topic", 0},
        {"no text", 1, TEXT(""), "31 Text too short", 0},
        {"four characters", 1, TEXT("help"), "31 Text too short", 0},
        {"five characters", 3, TEXT("help!"), "", 1},
        {"254 characters", 2, Text254, "", 1},
        {"255 characters", 2, Text255, "31 Text too long", 0},
    };
    for (const auto& C : Cases) {
        Begin->ShowWindow();
        Choose(C.Topic);
        Type(C.Text);
        Notify(Begin, ZCPetitionBeginWnd::SUBMIT_ID);
        EXPECT_EQ(TakeNotice(), C.Notice) << C.Why;
        const std::string Expected =
            C.bSent ? "NetPetition(\"" + ToUtf8(C.Text) + "\", " + std::to_string(C.Topic) + ")" : std::string();
        EXPECT_EQ(TakeRequests(), Expected) << C.Why;
        // A refused request stays in the form to be corrected.
        EXPECT_EQ(Begin->IsShowWindow() != 0, !C.bSent) << C.Why;
    }
}

// A sent request starts the conversation afresh with the player's own line and leaves the
// form cleared and hidden; cancel asks the server to drop the petition.
TEST_F(FPetitionBeginTest, SentRequestStartsTheConversationAndClearsTheForm) {
    Petition->AddChatMessage(TEXT("an old line"), 0xFFFFFFFF, 7, 0);
    WritePage("Q5text/stuck.htm", "<html><body>Help</body></html>");
    Begin->OpenPetitionForm(TEXT("My horse is stuck"));
    EXPECT_TRUE(Begin->IsShowWindow());
    EXPECT_EQ(ToUtf8(Begin->GetTextEdit()->GetString()), "My horse is stuck");
    Notify(Begin, ZCPetitionBeginWnd::CATEGORY_ID, 1);
    Choose(1);
    Notify(Begin, ZCPetitionBeginWnd::SUBMIT_ID);
    EXPECT_EQ(TakeRequests(), "NetPetition(\"My horse is stuck\", 1)");
    EXPECT_EQ(Rows(Petition->GetList()), "You : My horse is stuck");
    EXPECT_EQ(Petition->GetList()->GetRowColor(0), PetitionTextColor);
    EXPECT_FALSE(Begin->IsShowWindow());
    EXPECT_EQ(Begin->GetCategoryBox()->GetSelectedNum(), 0);
    EXPECT_EQ(Begin->GetTextEdit()->GetString(), nullptr);
    EXPECT_EQ(Begin->GetHelpPage()->GetPage(), nullptr);

    Begin->OpenPetitionForm(TEXT("second"));
    Notify(Begin, ZCPetitionBeginWnd::CANCEL_ID);
    EXPECT_EQ(TakeRequests(), "NetPetitionCancel()");
    EXPECT_FALSE(Begin->IsShowWindow());
    EXPECT_EQ(Begin->GetTextEdit()->GetString(), nullptr);
}

// The petition chat command opens the form with the rest of the line.
TEST_F(FPetitionBeginTest, ThePetitionCommandOpensTheFormWithTheRestOfTheLine) {
    GQ5GameData.ParseCommands(TEXT("id\tword\n1\tpetition\n"), TEXT("petition test"));
    ZConsoleChatWindow* Chat = Root()->GetChatWindow();
    ASSERT_NE(Chat, nullptr);
    Begin->OpenPetitionForm(TEXT("left over"));
    Begin->HideWindow();
    Chat->ExecuteChatLine(TEXT("/petition I lost my way"), CHATSRC_EditBox);
    EXPECT_TRUE(Begin->IsShowWindow());
    EXPECT_EQ(ToUtf8(Begin->GetTextEdit()->GetString()), "I lost my way");
    Chat->ExecuteChatLine(TEXT("/petition"), CHATSRC_EditBox);
    EXPECT_EQ(Begin->GetTextEdit()->GetString(), nullptr);
}
