// A server system message of the petition kind, from the console's message event through the
// chat window to the petition windows: it opens the player's petition window (or blinks its
// icon, or stays with the game master's window), in the petition lines' own colour, while a
// system message of another kind leaves the petition windows alone.
#include "PetitionTestSupport.h"
#include "ZIcon.h"

namespace {

constexpr DWORD PetitionLineColor = 0xFF80FFFF;

class FPetitionSystemLineTest : public FPetitionTest {
protected:
    void SetUp() override {
        FPetitionTest::SetUp();
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                         "1200\tA game master has taken your petition.\tNone\tNone\t6\tFF00FF00\n"
                                         "1201\tYou hit the wolf.\tNone\tNone\t0\tFFDCDCDC\n"),
                                    TEXT("petition system line test"));
        ASSERT_NE(Root()->GetChatWindow(), nullptr);
    }
    // The server's message event for a message without parameters.
    void ServerMessage(INT Number) {
        Q5ParamStack Stack(1);
        Stack.PushBack(Number);
        Console->EndSystemMessageParam(&Stack, 0, nullptr, 0);
    }
};

TEST_F(FPetitionSystemLineTest, PetitionKindMessagesReachThePetitionWindows) {
    const struct {
        const char* Why;
        INT Number;
        UBOOL bGMShown;
        UBOOL bMinimised;
        const char* PlayerRows;
        const char* GMRows;
        UBOOL bPlayerShown;
        UBOOL bBlinks;
    } Cases[] = {
        {"petition kind opens the player's window", 1200, 0, 0, "A game master has taken your petition.",
         "A game master has taken your petition.", 1, 0},
        {"the game master's shown window keeps it", 1200, 1, 0, "", "A game master has taken your petition.", 0, 0},
        {"another kind stays out of the petition windows", 1201, 0, 0, "", "", 0, 0},
        {"petition kind blinks a minimised window", 1200, 0, 1, "A game master has taken your petition.",
         "A game master has taken your petition.", 0, 1},
    };
    for (const auto& C : Cases) {
        Petition->RestoreWindow();
        Petition->HideWindow();
        Petition->Clear();
        GMPetition->Clear();
        if (C.bGMShown) GMPetition->ShowWindow();
        else GMPetition->HideWindow();
        if (C.bMinimised) {
            Petition->ShowWindow();
            Petition->MinimizeWindow();
        }
        ZCIcon* Icon = Petition->GetIconWnd();
        ASSERT_NE(Icon, nullptr);
        ServerMessage(C.Number);
        EXPECT_EQ(Rows(Petition->GetList()), C.PlayerRows) << C.Why;
        EXPECT_EQ(Rows(GMPetition->GetList()), C.GMRows) << C.Why;
        EXPECT_EQ(Petition->IsShowWindow() != 0, C.bPlayerShown != 0) << C.Why;
        EXPECT_EQ(Icon->m_bAlarm != 0, C.bBlinks != 0) << C.Why;
        if (*C.PlayerRows) {
            EXPECT_EQ(Petition->GetList()->GetRowColor(0), PetitionLineColor) << C.Why;
        }
    }
}

}  // namespace
