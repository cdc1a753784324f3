// The clan privilege window: the block each box sets, what Apply sends in each mode, that
// Cancel and hiding send nothing and forget everything, the group boxes, and the server's
// answer filling the boxes (without which Apply on a member sends nothing).
#include <gtest/gtest.h>

#include <string>

#include "ClanTestSupport.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCheckBox.h"

namespace {

class FEmpowerWndTest : public FClanTest {
protected:
    void SetUp() override {
        FClanTest::SetUp();
        Wnd = Empower();
        ASSERT_NE(Wnd, nullptr);
    }
    // Opened as the clan window opens it.
    void Open(INT ID, const TCHAR* Name, INT Mode) {
        Wnd->Clear();
        Wnd->SetEmpowerTarget(ID, Name, Mode);
        Wnd->ShowWindow();
    }
    void Answer(INT ID, DWORD Word) {
        BYTE Block[PLEDGE_POWER_BLOCK_SIZE] = {};
        for (INT i = 0; i < 4; i++) Block[i] = (BYTE)(Word >> (8 * i));
        Console->ReceivePledgePower(ID, Block, PLEDGE_POWER_BLOCK_SIZE);
    }
    INT Notify(INT ID) { return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(UINT)ID, 1); }
    // The block of the last privilege request as a little-endian word of its first four
    // bytes; "none" without a request, "bad" when a byte past the fourth is set or the block
    // is not 32 bytes.
    std::string SentWord() const {
        const FNetRequest* R = Net->FindLastRequest(TEXT("NetRequestPledgePower"));
        if (!R) return "none";
        const TArray<BYTE>& B = R->Args[2].Bytes;
        if (B.Num() != PLEDGE_POWER_BLOCK_SIZE) return "bad";
        for (INT i = 4; i < B.Num(); i++)
            if (B[i]) return "bad";
        char Text[16];
        snprintf(Text, sizeof(Text), "%X", (unsigned)(B[0] | B[1] << 8 | B[2] << 16 | (DWORD)B[3] << 24));
        return std::to_string(R->GetInt(0)) + "/" + std::to_string(R->GetInt(1)) + "/" + Text;
    }
    std::string Checked() const {
        std::string Out;
        for (INT i = 0; i < EMPBOX_PowerCount; i++) Out += Wnd->GetBox(i)->IsChecked() ? '1' : '0';
        return Out;
    }
    ZCEmpowerWnd* Wnd = nullptr;
};

// Each privilege alone, as the word the block's first four bytes make.
struct FClanPowerBitCase {
    INT Box;
    DWORD Word;
};
const FClanPowerBitCase GClanPowerBits[] = {
    {EMPBOX_P1, 0x2},     {EMPBOX_P2, 0x4},      {EMPBOX_P3, 0x8},     {EMPBOX_P4, 0x80},
    {EMPBOX_P5, 0x20},    {EMPBOX_P6, 0x400},    {EMPBOX_P7, 0x4000},  {EMPBOX_P8, 0x2000},
    {EMPBOX_P9, 0x8000},  {EMPBOX_P10, 0x400000}, {EMPBOX_P11, 0x80000},
};

TEST_F(FEmpowerWndTest, EachPrivilegeSetsItsOwnBitOfTheBlock) {
    for (const FClanPowerBitCase& C : GClanPowerBits) {
        SCOPED_TRACE(C.Box);
        Open(77, TEXT("Ash"), ZCEmpowerWnd::MODE_Member);
        Answer(77, 0);
        Wnd->GetBox(C.Box)->SetCheck(1);
        Net->Requests.Empty();
        EXPECT_EQ(Notify(ZCEmpowerWnd::APPLY_ID), 1);
        char Want[32];
        snprintf(Want, sizeof(Want), "77/3/%X", (unsigned)C.Word);
        EXPECT_EQ(SentWord(), Want);
    }
}

struct FClanApplyCase {
    const char* Why;
    INT Mode;
    INT TargetID;
    bool bAnswered;
    INT Button;
    const char* Sent;    // SentWord()
    bool bStaysShown;
};
const FClanApplyCase GClanApplyCases[] = {
    {"own privileges: apply only closes", ZCEmpowerWnd::MODE_Own, 500, true, ZCEmpowerWnd::APPLY_ID, "none", false},
    {"member, answered, nothing checked: 32 zero bytes", ZCEmpowerWnd::MODE_Member, 77, true, ZCEmpowerWnd::APPLY_ID,
     "77/3/0", false},
    {"member before the answer: nothing sent, still open", ZCEmpowerWnd::MODE_Member, 77, false,
     ZCEmpowerWnd::APPLY_ID, "none", true},
    {"member without an id: nothing sent", ZCEmpowerWnd::MODE_Member, 0, true, ZCEmpowerWnd::APPLY_ID, "none", false},
    {"cancel on an answered member sends nothing", ZCEmpowerWnd::MODE_Member, 77, true, ZCEmpowerWnd::CANCEL_ID, "none",
     false},
    {"cancel before the answer", ZCEmpowerWnd::MODE_Member, 77, false, ZCEmpowerWnd::CANCEL_ID, "none", false},
};

TEST_F(FEmpowerWndTest, ApplySendsOnlyAnAnsweredMembersBoxesAndCancelNeverSends) {
    for (const FClanApplyCase& C : GClanApplyCases) {
        SCOPED_TRACE(C.Why);
        Open(C.TargetID, TEXT("Ash"), C.Mode);
        if (C.bAnswered) Answer(C.TargetID, 0);
        Net->Requests.Empty();
        EXPECT_EQ(Notify(C.Button), 1);
        EXPECT_EQ(SentWord(), C.Sent);
        EXPECT_EQ((bool)Wnd->IsShowWindow(), C.bStaysShown);
        if (!C.bStaysShown) {
            // Closed by any button: name, target, mode and boxes are forgotten.
            EXPECT_EQ(Wnd->GetTargetID(), 0);
            EXPECT_EQ(Wnd->GetViewMode(), 0);
            EXPECT_EQ(Wnd->GetTargetName().Len(), 0);
        }
        Wnd->HideWindow();
    }
}

TEST_F(FEmpowerWndTest, TheAnswerFillsTheBoxesOfTheMemberShownOnly) {
    Open(77, TEXT("Ash"), ZCEmpowerWnd::MODE_Member);
    Answer(78, 0x2);  // another member's answer
    EXPECT_EQ(Checked(), "00000000000");
    EXPECT_FALSE(Wnd->IsPowerLoaded());
    BYTE Short[31] = {0x2};
    Console->ReceivePledgePower(77, Short, 31);  // not a privilege block
    EXPECT_FALSE(Wnd->IsPowerLoaded());
    Answer(77, 0x2 | 0x4000 | 0x400000);
    EXPECT_EQ(Checked(), "10000010010");  // P1, P7, P10
    EXPECT_TRUE(Wnd->IsPowerLoaded());
    // Unchanged boxes go back as they came.
    Net->Requests.Empty();
    Notify(ZCEmpowerWnd::APPLY_ID);
    EXPECT_EQ(SentWord(), "77/3/404002");
    // A closed window takes no answer.
    Answer(77, 0x2);
    EXPECT_EQ(Checked(), "00000000000");
}

TEST_F(FEmpowerWndTest, GroupBoxesSetTheirPrivilegesUnlessReadOnly) {
    Open(77, TEXT("Ash"), ZCEmpowerWnd::MODE_Member);
    Wnd->GetBox(EMPBOX_GroupA)->SetCheck(1);
    Notify(ZCEmpowerWnd::GROUPA_ID);
    EXPECT_EQ(Checked(), "11111000000");
    Wnd->GetBox(EMPBOX_GroupC)->SetCheck(1);
    Notify(ZCEmpowerWnd::GROUPC_ID);
    EXPECT_EQ(Checked(), "11111000111");
    Wnd->GetBox(EMPBOX_GroupA)->SetCheck(0);
    Notify(ZCEmpowerWnd::GROUPA_ID);
    EXPECT_EQ(Checked(), "00000000111");

    // Own privileges are read-only: the group box changes nothing.
    Open(500, TEXT("Hero"), ZCEmpowerWnd::MODE_Own);
    for (INT i = 0; i < EMPBOX_Count; i++) EXPECT_TRUE(Wnd->GetBox(i)->IsDisable()) << i;
    Wnd->GetBox(EMPBOX_GroupB)->SetCheck(1);
    Notify(ZCEmpowerWnd::GROUPB_ID);
    EXPECT_EQ(Checked(), "00000000000");
    // Hiding makes the boxes editable again.
    Wnd->HideWindow();
    for (INT i = 0; i < EMPBOX_Count; i++) EXPECT_FALSE(Wnd->GetBox(i)->IsDisable()) << i;
}

}  // namespace
