// The general game dialog's request table: what OK and Cancel send for each dialog id, as
// recorded by the network handler and the asking window.
#include "DialogTestSupport.h"
#include "ZEditBox.h"

namespace {

// One row of the request table: the dialog id, whether it opens in edit mode, the text typed
// before OK, and the expected outcome of OK and of Cancel, where "" means nothing was sent and no
// answer was given.
struct FRequestCase {
    INT ID;
    INT EditMode;
    // With edit mode on and no text, the box stays empty; rows such as {2, 1, nullptr} expect
    // nothing at all on OK, while 88 still sends an empty string.
    const TCHAR* Text;      // typed before OK (edit mode only)
    // Requests come first, then each answer prefixed "owner:". For example, row 5 with "5" typed
    // gives "owner:F0000003(5,11)": the typed count and the first carried value.
    const char* OnOK;       // recorded requests, then "owner:" answers
    const char* OnCancel;
};

// Every request carries Reserved 11, 22, 33, the name "Bob", MaxCount 7 and the drop
// location (1, 2, 3); the player stands at (10, 20, 30).
const FRequestCase Cases[] = {
    {0, 0, nullptr, "owner:F0000003(1,0)", "owner:F0000003(0,0)"},
    {1, 0, nullptr, "owner:F0000003(1,0)", "owner:F0000003(0,0)"},
    {2, 1, TEXT("5"), "owner:F0000003(5,2)", ""},
    {2, 1, nullptr, "", ""},
    {3, 0, nullptr, "owner:F0000003(1,3)", ""},
    {4, 1, TEXT("5"), "NetDropItem(-1, 11, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3)", ""},
    // 5 and 30: an owner that takes the answer acts itself on the carried id (and one that
    // does not, below).
    {5, 1, TEXT("5"), "owner:F0000003(5,11)", ""},
    {6, 1, TEXT("5"), "NetDialog6Item(11, 5)", ""},
    {7, 0, nullptr, "NetDialog7Answer(1)", "NetDialog7Answer(0)"},
    {8, 0, nullptr, "owner:F0000003(1,8)", ""},
    {9, 0, nullptr, "", ""},
    {10, 0, nullptr, "NetAnswerJoinParty(1)", "NetAnswerJoinParty(0)"},
    {11, 1, TEXT("hello"), "NetDialog11Text(\"hello\")", ""},
    {12, 0, nullptr, "NetDialog12Confirm()", ""},
    {13, 0, nullptr, "", ""},
    {14, 0, nullptr, "NetAnswerJoinPledge(1)", "NetAnswerJoinPledge(0)"},
    {18, 1, TEXT("Reds"), "NetStartPledgeWar(\"Reds\")", ""},
    {19, 0, nullptr, "NetReplyStartPledgeWar(\"Bob\", 1)", "NetReplyStartPledgeWar(\"Bob\", 0)"},
    {20, 1, TEXT("Reds"), "NetStopPledgeWar(\"Reds\")", ""},
    {21, 0, nullptr, "NetReplyStopPledgeWar(\"Bob\", 1)", "NetReplyStopPledgeWar(\"Bob\", 0)"},
    {22, 0, nullptr, "", ""},
    {23, 1, nullptr, "", ""},
    {24, 0, nullptr, "NetOustPledgeMember(\"Bob\")", ""},
    {26, 0, nullptr, "NetWithdrawalPledge()", ""},
    {27, 0, nullptr, "owner:F0000003(27,0)", ""},
    {28, 0, nullptr, "owner:F0000003(28,0)", ""},
    {30, 0, nullptr, "owner:F0000003(1,11)", ""},
    {31, 0, nullptr, "", ""},
    {32, 0, nullptr, "", ""},
    {33, 0, nullptr, "NetUseItem(11, 0)", ""},
    {34, 0, nullptr, "NetRecipeItemDelete(11)", ""},
    {35, 0, nullptr, "owner:F0000003(1,35)", ""},
    {36, 1, TEXT("Shop"), "NetRecipeShopMessageSet(\"Shop\")", ""},
    {36, 1, nullptr, "", ""},
    {37, 0, nullptr, "owner:F0000006(1,0)", ""},
    {37, 1, TEXT("9"), "owner:F0000006(9,0)", ""},
    {38, 0, nullptr, "owner:F0000007(1,0)", ""},
    {39, 1, TEXT("Sell"), "NetPrivateStoreMsgSet(\"Sell\")", ""},
    {40, 0, nullptr, "owner:F0000008(0,0)", "owner:F0000009(0,0)"},
    {41, 0, nullptr, "owner:F000000A(0,0)", "owner:hidden"},
    {42, 0, nullptr, "owner:F000000B(1,0)", ""},
    {43, 1, TEXT("4"), "owner:F000000C(4,0)", ""},
    {44, 1, TEXT("Buy"), "NetPrivateStoreBuyMsgSet(\"Buy\")", ""},
    {45, 0, nullptr, "owner:F000000D(0,0)", ""},
    {46, 0, nullptr, "owner:F000000F(0,0)", ""},
    {48, 0, nullptr, "NetDestroyAlly()", ""},
    {49, 0, nullptr, "NetWithdrawAlly()", ""},
    {50, 1, nullptr, "", ""},
    {51, 0, nullptr, "NetAnswerJoinAlly(1)", "NetAnswerJoinAlly(0)"},
    {52, 0, nullptr, "NetDialog52Answer(\"Bob\", 1)", "NetDialog52Answer(\"Bob\", 0)"},
    {53, 0, nullptr, "NetDialog53Answer(\"Bob\", 1)", "NetDialog53Answer(\"Bob\", 0)"},
    {54, 1, TEXT("5"), "NetGiveItemToPet(11, 5)", ""},
    {55, 1, TEXT("5"), "NetGetItemFromPet(11, 5, 0)", ""},
    {56, 1, TEXT("5"), "NetDropItem(-1, 11, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 10, 20, 30)", ""},
    {58, 0, nullptr, "NetActionUse(20, 0, 0)", ""},
    {59, 0, nullptr, "NetDialog59Answer(1)", "NetDialog59Answer(0)"},
    {60, 0, nullptr, "owner:F0000010(0,0)", ""},
    {61, 0, nullptr, "owner:F0000011(0,0)", ""},
    {62, 0, nullptr, "NetDialog62Answer(11, 1, 1)", ""},
    {63, 0, nullptr, "NetDialog62Answer(11, 1, 0)", ""},
    {64, 0, nullptr, "NetDialog62Answer(11, 0, 1)", ""},
    {65, 0, nullptr, "NetDialog62Answer(11, 0, 0)", ""},
    {66, 0, nullptr, "NetDialog66Answer(11, 22, 1)", ""},
    {67, 0, nullptr, "NetDialog66Answer(11, 22, 0)", ""},
    {68, 0, nullptr, "owner:F0000003(0,0)", ""},
    {69, 0, nullptr, "NetUseItem(11, 0)", ""},
    {70, 0, nullptr, "NetSendConfirmDlg(11, 1, 33)", "NetSendConfirmDlg(11, 0, 33)"},
    {71, 0, nullptr, "owner:F0000003(0,0)", ""},
    {72, 0, nullptr, "", ""},
    {73, 0, nullptr, "NetUploadPledgeCrest(0, <bytes 0>)", ""},
    {74, 0, nullptr, "NetSendCommandText(\"sendhome Bob\")", ""},
    {75, 0, nullptr, "NetSendCommandText(\"recall Bob\")", ""},
    {76, 0, nullptr, "NetDialog76Text(\"Bob\")", ""},
    {77, 0, nullptr, "NetDismissAlly(\"Bob\")", ""},
    {78, 0, nullptr, "NetDialog78Text(\"Bob\")", ""},
    {79, 0, nullptr, "NetDialog79Text(\"Bob\")", ""},
    {81, 0, nullptr, "NetDialog81Answer(11, 22, 0)", ""},
    {82, 0, nullptr, "NetExAcceptJoinMPCC(1)", "NetExAcceptJoinMPCC(0)"},
    {85, 0, nullptr, "NetUploadPledgeEmblem(0, <bytes 0>)", ""},
    {86, 0, nullptr, "owner:F000001C(0,0)", ""},
    {87, 0, nullptr, "owner:F000001D(0,0)", ""},
    {88, 1, TEXT("hello"), "NetSendDialogText(\"hello\")", ""},
    {88, 1, nullptr, "NetSendDialogText(\"\")", ""},
    {89, 0, nullptr, "NetAnswerJoinPartyRoom(1)", "NetAnswerJoinPartyRoom(0)"},
    {90, 0, nullptr, "NetDropItem(-1, 11, 0, 7, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3)", ""},
    {91, 0, nullptr, "", ""},
};

// Adds to the shared dialog fixture the per-row opening and the single string that both table
// tests compare against.
class GaraDialogTableTest : public FDialogTest {
protected:
    // Opens one row with fixed carried values, so the expected strings can name them literally:
    // Reserved 11, 22, 33, the name "Bob", MaxCount 7 (row 90 drops 7 without typing), and drop
    // location 1, 2, 3.
    void OpenCase(const FRequestCase& C) {
        ZCDialogBoxInfo Info = Request(C.ID, C.EditMode, 0);
        Info.SetReserved(11, 22, 33);
        Info.SetReservedName(TEXT("Bob"));
        Info.MaxCount = 7;
        // Rows 4 and 90 end their NetDropItem with this location. Row 56 uses the player's
        // location instead.
        Info.DropX = 1, Info.DropY = 2, Info.DropZ = 3;
        // Opening over the previous row's dialog can record the refusal of whatever was still
        // open, so the clearing must follow Open. Otherwise the row would see another request's
        // traffic.
        Open(Info);
        ClearRequests();
        Asker->Answers.clear();
        // Text is typed only after clearing, and only for edit-mode rows that give some.
        if (C.EditMode && C.Text) Type(C.Text);
    }
    // Joins the recorded requests with the owner's answers, separated by spaces. For example,
    // "NetDestroyQuest(11)" and the answer "F0000003(1,11)" become "NetDestroyQuest(11)
    // owner:F0000003(1,11)".
    std::string Outcome() const {
        std::string Out = Requests();
        for (const std::string& A : Asker->Answers) Out += (Out.empty() ? "owner:" : " owner:") + A;
        return Out;
    }
};

// Runs every row through OK. Each must send its expected traffic, clear its id to -1, hide, and
// leave no answer in progress.
TEST_F(GaraDialogTableTest, OKSendsTheRequestOfEachDialogIdAndCloses) {
    // Only request 56 reads this: its drop carries (10, 20, 30) rather than the carried drop
    // location (1, 2, 3).
    Console->m_PlayerLocation[0] = 10.f, Console->m_PlayerLocation[1] = 20.f, Console->m_PlayerLocation[2] = 30.f;
    for (const FRequestCase& C : Cases) {
        OpenCase(C);
        // The test stops here if a row did not open under its own id, because the outcome checks
        // for that row would then test some other dialog.
        ASSERT_EQ(First()->GetDialogID(), C.ID);
        First()->OnOKBtnClick();
        EXPECT_EQ(Outcome(), C.OnOK) << "request " << C.ID;
        EXPECT_EQ(First()->GetDialogID(), -1) << "request " << C.ID;
        EXPECT_FALSE(First()->IsShowWindow()) << "request " << C.ID;
        EXPECT_EQ(First()->IsAnswering(), 0);
        // Puts the asking window back on screen, so that a row which hid it cannot change how the
        // next row behaves.
        Asker->ShowWindow();
    }
}

// Cancel on every row. Most rows send nothing; yes/no rows send their 0 answer; row 41 records the
// owner being hidden rather than a coded answer.
TEST_F(GaraDialogTableTest, CancelSendsTheRefusalOfEachDialogIdAndCloses) {
    for (const FRequestCase& C : Cases) {
        OpenCase(C);
        First()->OnCancelBtnClick();
        EXPECT_EQ(Outcome(), C.OnCancel) << "request " << C.ID;
        EXPECT_EQ(First()->GetDialogID(), -1) << "request " << C.ID;
        EXPECT_FALSE(First()->IsShowWindow()) << "request " << C.ID;
        // Needed here because row 41's Cancel hides the owner.
        Asker->ShowWindow();
    }
}

// With no owner named, an answer-code request such as 0 delivers nothing and still closes.
TEST_F(GaraDialogTableTest, AnswerCodesNeedAnOwner) {
    ZCDialogBoxInfo Info = Request(0);
    Info.OwnerHandle = nullptr;
    Open(Info);
    First()->OnOKBtnClick();
    EXPECT_TRUE(Asker->Answers.empty());
    EXPECT_EQ(First()->GetDialogID(), -1);
}

// Destroying an item (5) and abandoning a quest (30) go to the window that asked first; when it
// takes no answer (or there is none) the dialog does it from what it carries: the item in the
// confirmed count, the quest with the quest display turned off.
TEST_F(GaraDialogTableTest, AnOwnerThatTakesNoDestroyAnswerLeavesItToTheDialog) {
    // Pairs a row with whether the request names an owner.
    const struct {
        FRequestCase Case;
        UBOOL bOwner;
    } Cases[] = {
        {{5, 1, TEXT("5"), "NetDestroyItem(-1, 11, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0) owner:F0000003(5,11)", ""}, 1},
        {{30, 0, nullptr, "NetDestroyQuest(11) owner:F0000003(1,11)", ""}, 1},
        {{5, 1, TEXT("5"), "NetDestroyItem(-1, 11, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0)", ""}, 0},
        {{30, 0, nullptr, "NetDestroyQuest(11)", ""}, 0},
    };
    // The owner records the answer but reports it as not taken, so the dialog itself sends the
    // destroy request. Row 5 with "5" typed therefore sends NetDestroyItem for item 11, count 5,
    // and the owner still gets F0000003(5,11).
    Asker->Handled = 0;
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case.ID);
        ZCDialogBoxInfo Info = Request(C.Case.ID, C.Case.EditMode, 0);
        Info.SetReserved(11, 22, 33);
        // Without an owner, the same network request goes out and no "owner:" part follows.
        if (!C.bOwner) Info.OwnerHandle = nullptr;
        Open(Info);
        ClearRequests();
        Asker->Answers.clear();
        // Only the item row types a count; the quest row is not in edit mode.
        if (C.Case.Text) Type(C.Case.Text);
        First()->OnOKBtnClick();
        EXPECT_EQ(Outcome(), C.Case.OnOK);
        EXPECT_EQ(First()->GetDialogID(), -1);
        Asker->ShowWindow();
    }
}

}  // namespace
