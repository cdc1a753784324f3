// The skill training window: the list and the detail through the console's training events,
// the clan skills' labels and points, the requests of the rows and buttons, the detail's
// lines and needed items, and a long list.
#include "HudTestSupport.h"
#include "ZButton.h"
#include "ZFrameCtrl.h"
#include "ZItem.h"
#include "ZTrainWnd.h"

namespace {

class FTrainWndTest : public FHudTest {
protected:
    enum { ClanID = 40, ClanPoints = 3000, PlayerSP = 1234 };
    void SetUp() override {
        FHudTest::SetUp();
        // Skills: Slash 1 (a range), Slash 2 (its enchant name and description), Guard 1 (no
        // range); the rows carry the enchant value and text, then the enchant name and
        // description.
        const std::string Rows =
            "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\tev\tet\ten\ted\n"
            "101\t1\tSlash\t-\tCuts.\tActive\t0\t12\t40\t0\t0\t0\tDefault.WhiteTexture\t0\t0\t0\t-\t-\t-\n"
            "101\t2\tSlash\t-\tCuts more.\tActive\t0\t14\t40\t0\t0\t0\tDefault.WhiteTexture\t0\t0\t0\t-\tSlash +1\tHits\\nharder\n"
            "102\t1\tGuard\t-\tStands.\tActive\t0\t5\t-1\t0\t0\t0\tDefault.GrayTexture\t0\t0\t0\t-\t-\t-\n";
        ASSERT_EQ(GQ5GameData.ParseSkills(appFromUTF8(Rows.c_str(), (INT)Rows.size()), TEXT("train test")), 0);
        User* Player = StartGame(30);
        Player->SP = PlayerSP;
        Player->PledgeID = ClanID;
        FQ5PledgeInfo Clan;
        Clan.PledgeID = ClanID;
        Clan.Points = ClanPoints;
        Net->AddPledge(Clan);
        Train = RowWnd<ZCTrainWnd>(CWND_Train, 0, 20);
        ASSERT_TRUE(Train);
    }
    void Open(INT AcquireType) {
        Q5ParamStack S = Stack({AcquireType});
        Console->ShowTrainWnd(&S);
    }
    // A learnable row: skill, level, cost, request value; an enchant row: skill, level, cost,
    // experience cost, request value.
    void LearnRow(INT Skill, INT Level, INT Cost, INT Request) {
        Q5ParamStack S = Stack({0, Skill, Level, 5, Cost, 9, Request});
        Console->ReceiveSkillTrainInfo(&S);
    }
    void EnchantRow(INT Skill, INT Level, INT Cost, INT Exp, INT Request) {
        Q5ParamStack S = Stack({1, Skill, Level, Cost, Exp, Request});
        Console->ReceiveSkillTrainInfo(&S);
    }
    void LearnDetail(INT Skill, INT Level, INT Cost, INT AcquireType) {
        Q5ParamStack S = Stack({0, Skill, Level, Cost, AcquireType});
        Console->ReceiveSkillAcquireInfo(&S);
    }
    void EnchantDetail(INT Skill, INT Level, INT Cost, INT Exp, INT Rate) {
        Q5ParamStack S = Stack({1, Skill, Level, Cost, Exp, Rate});
        Console->ReceiveSkillAcquireInfo(&S);
    }
    // An item the skill needs: kind, class id, count, body-part mask.
    void Needed(INT Kind, INT ClassID, INT Count, INT BodyPart = 0) {
        Q5ParamStack S = Stack({Kind, ClassID, Count, BodyPart});
        Console->AddTrainNeededItem(&S);
    }
    std::string Title() const { return ToUtf8(Train->GetFrameCtrl()->GetTitleText()); }
    // The screen point of the list's row K.
    ZCPoint Row(INT K) const {
        const ZCRect R = Train->GetListPage()->GetListBox()->GetWindowRect();
        return ZCPoint(R.X + 60, R.Y + 1 + 40 * K + 20);
    }
    ZCTrainWnd* Train = nullptr;
};

}  // namespace

TEST_F(FTrainWndTest, ClanSkillsChangeTheTitleTheLabelsAndThePoints) {
    const struct {
        const char* Case;
        INT Type;
        INT ClanOfPlayer;
        const char* Title;
        const char* CostLabel;
        const char* PointsLabel;
        const char* Points;
    } Cases[] = {
        {"the player's skills", 0, ClanID, "Trainer", "Cost", "SP", "1234"},
        {"another acquire type", 1, ClanID, "Trainer", "Cost", "SP", "1234"},
        {"clan skills", 2, ClanID, "Clan trainer", "Clan cost", "Clan points", "3000"},
        {"clan skills without a clan", 2, 0, "Clan trainer", "Clan cost", "Clan points", "0"},
    };
    for (const auto& C : Cases) {
        Net->NetGetUserByID(500)->PledgeID = C.ClanOfPlayer;
        Open(C.Type);
        LearnRow(101, 1, 300, 77);
        LearnRow(102, 0, 50, 78);
        EXPECT_TRUE(Train->IsShowWindow()) << C.Case;
        EXPECT_TRUE(Train->GetListPage()->IsShowWindow()) << C.Case;
        EXPECT_FALSE(Train->GetInfoPage()->IsShowWindow()) << C.Case;
        EXPECT_EQ(Title(), C.Title) << C.Case;
        EXPECT_EQ(Train->GetListPage()->GetListBox()->GetRecordCount(), 2) << "the list starts afresh: " << C.Case;
        Paint();
        EXPECT_TRUE(Drew(C.CostLabel)) << C.Case;
        EXPECT_TRUE(Drew(C.PointsLabel)) << C.Case;
        EXPECT_TRUE(Drew(C.Points)) << C.Case;
        EXPECT_TRUE(Drew("300")) << C.Case;
        // A level below 1 shows the word for none.
        EXPECT_TRUE(Drew("None")) << C.Case;
    }
    // An enchant row shows its enchant name and puts the page in enchant mode: no points line.
    EnchantRow(101, 2, 900, 50000, 79);
    EXPECT_TRUE(Train->GetListPage()->IsEnchantMode());
    Paint();
    EXPECT_TRUE(Drew("Slash +1"));
    EXPECT_FALSE(Drew("Clan points"));
    // A malformed row is not added.
    Q5ParamStack Short = Stack({0, 101});
    Console->ReceiveSkillTrainInfo(&Short);
    EXPECT_EQ(Train->GetListPage()->GetListBox()->GetRecordCount(), 3);
}

TEST_F(FTrainWndTest, RowsAndButtonsSendTheirRequests) {
    Open(2);
    LearnRow(101, 1, 300, 77);
    EnchantRow(101, 2, 900, 50000, 79);
    Net->ClearRequests();
    Send(WM_LBUTTONDOWN, Row(0).X, Row(0).Y);
    Send(WM_LBUTTONDOWN, Row(1).X, Row(1).Y);
    // Below the last row nothing is chosen again.
    Send(WM_LBUTTONDOWN, Row(3).X, Row(3).Y);
    EXPECT_EQ(Requests(), "NetAcquireSkillInfo(101, 1, 77) NetEnchantSkillInfo(101, 2)");
    EXPECT_EQ(Train->GetListPage()->GetListBox()->GetSelectedRow(), 1);

    // The detail of a learnable clan skill: the detail page in front, learned with its type.
    LearnDetail(101, 1, 300, 2);
    EXPECT_FALSE(Train->GetListPage()->IsShowWindow());
    EXPECT_TRUE(Train->GetInfoPage()->IsShowWindow());
    EXPECT_EQ(Title(), "Clan trainer");
    ZCButton* Learn = Train->GetInfoPage()->GetLearnButton();
    ZCButton* Back = Train->GetInfoPage()->GetBackButton();
    ASSERT_TRUE(Learn && Back);
    Net->ClearRequests();
    Train->GetInfoPage()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTrainInfoWnd::LEARN_ID, 0);
    EXPECT_EQ(Requests(), "NetAcquireSkill(101, 1, 2)");
    EXPECT_TRUE(Train->GetInfoPage()->IsShowWindow()) << "the page stays";
    // Back: the list again without a request; the buttons come back with the next detail.
    Net->ClearRequests();
    Train->GetInfoPage()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTrainInfoWnd::BACK_ID, 0);
    EXPECT_EQ(Requests(), "");
    EXPECT_TRUE(Train->GetListPage()->IsShowWindow());
    EXPECT_FALSE(Train->GetInfoPage()->IsShowWindow());
    EXPECT_FALSE(Learn->IsShowWindow());
    // An enchant's detail carries no acquire type: it is 0 (title 477), not the clan list's.
    EnchantDetail(101, 2, 900, 50000, 75);
    EXPECT_TRUE(Learn->IsShowWindow());
    EXPECT_TRUE(Back->IsShowWindow());
    EXPECT_EQ(Train->GetInfoPage()->GetAcquireType(), 0);
    EXPECT_EQ(Train->GetInfoPage()->GetDetail().AcquireType, 0);
    EXPECT_EQ(Title(), "Trainer");
    Train->GetInfoPage()->WindowProc(WM_Q5_CONTROLNOTIFY, ZCTrainInfoWnd::LEARN_ID, 0);
    EXPECT_EQ(Requests(), "NetEnchantSkill(101, 2)");
}

TEST_F(FTrainWndTest, TheDetailsLinesAndItsNeededItems) {
    Open(0);
    // A learnable skill with a range shows the range line; one without does not.
    for (const auto& C : {std::pair<INT, bool>{101, true}, {102, false}}) {
        LearnDetail(C.first, 1, 300, 0);
        Paint();
        EXPECT_EQ(Drew("Range"), C.second) << C.first;
        EXPECT_TRUE(Drew("MP")) << C.first;
    }
    // Up to four needed items; the fifth is dropped, and so is an unknown item.
    LearnDetail(101, 1, 300, 0);
    Needed(5, HI_Unknown, 1);
    for (INT i = 0; i < 5; i++) Needed(i < 4 ? 5 : 0, i < 4 ? HI_Potion : HI_Sword, i + 1);
    for (INT Slot = 0; Slot < 4; Slot++) {
        ZCItem* Item = Train->GetInfoPage()->GetNeededItem(Slot);
        ASSERT_TRUE(Item) << Slot;
        EXPECT_EQ(Item->Count, Slot + 1);
    }
    Paint();
    EXPECT_TRUE(Drew("Potion X 4"));
    EXPECT_FALSE(Drew("Sword X 5"));
    // The record carries the event's kind and body part, and the item's values by the short
    // form: a weapon without its shot counts, an etc item without the inventory's flags.
    const std::string Details = "id\tw\tp\tg\ts\tc\tr\twt\tsp\tpa\tma\td\tmd\tparts\tv2\tsd\tv3\tv4\tv5\tv6\tv7"
                                "\tmp\tv11\tv13\tshots\tspirit\n"
                                "1\t100\t10\t0\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\t0\t0\t0\t7\t0\t0\t0\t0\t0\t0\t2\t3\n"
                                "20\t5\t3\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t\n";
    ASSERT_EQ(GQ5GameData.ParseItemDetails(appFromUTF8(Details.c_str(), (INT)Details.size()), TEXT("test")), 0);
    LearnDetail(101, 1, 300, 0);
    Needed(0, HI_Sword, 1, 0x4000);
    Needed(5, HI_Potion, 3);
    const ZCItem* Sword = Train->GetInfoPage()->GetNeededItem(0);
    const ZCItem* Potion = Train->GetInfoPage()->GetNeededItem(1);
    ASSERT_TRUE(Sword && Potion);
    EXPECT_EQ(Sword->ItemType, 0);
    EXPECT_EQ(Sword->BodyPart, 0x4000);
    EXPECT_EQ(Sword->ItemValue4, 7);
    EXPECT_EQ(Sword->ItemValue14, 0);
    EXPECT_EQ(Sword->ItemValue15, 0);
    EXPECT_EQ(Potion->ItemType, 5);
    EXPECT_EQ(Potion->EtcItemType, 2);
    EXPECT_EQ(Potion->ItemFlag1, 0);
    // A stack without its four values adds nothing.
    Q5ParamStack Short = Stack({5, HI_Potion});
    Console->AddTrainNeededItem(&Short);
    EXPECT_EQ(Train->GetInfoPage()->GetNeededItem(2), nullptr);
    // The next detail starts without items.
    EnchantDetail(101, 2, 900, 50000, 75);
    EXPECT_EQ(Train->GetInfoPage()->GetNeededItem(0), nullptr);
    Paint();
    EXPECT_TRUE(Drew("Slash +1"));
    EXPECT_TRUE(Drew("75%"));
    EXPECT_TRUE(Drew("50000"));
    EXPECT_TRUE(Drew("Hits\nharder"));
    // An enchant of a skill the game data lacks shows neither enchant text nor description.
    EnchantDetail(555, 1, 900, 50000, 75);
    Paint();
    EXPECT_FALSE(Drew("Slash +1"));
    EXPECT_FALSE(Drew("Hits\nharder"));
}

TEST_F(FTrainWndTest, MoreThanAHundredRowsAreKeptAndScroll) {
    Open(0);
    for (INT i = 0; i < 120; i++) LearnRow(101, 1, 100 + i, i);
    ZCTrainListBox* Box = Train->GetListPage()->GetListBox();
    EXPECT_EQ(Box->GetRecordCount(), 120);
    EXPECT_EQ(Box->GetRowCount(), 120);
    for (INT i = 0; i < 200; i++) Box->OnDownBtnClick();
    EXPECT_EQ(Box->GetTopRow(), 113);
    Paint();
    EXPECT_TRUE(Drew("219"));
    EXPECT_FALSE(Drew("212"));
    // The shown rows answer clicks with their own rows.
    Net->ClearRequests();
    Send(WM_LBUTTONDOWN, Row(6).X, Row(6).Y);
    EXPECT_EQ(Requests(), "NetAcquireSkillInfo(101, 1, 119)");
}
