// The castle siege window through the console's siege events: what each event fills, the
// confirmations and the requests they send, the participant lists asked for once per showing,
// the defenders' states and counters, the buttons for clan members and the lord, and the
// owner block and list as drawn.
#include "SiegeBoardsTestSupport.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZSiegeInfoWnd.h"
#include "ZTabControl.h"

namespace {

constexpr INT SiegeCastle = 1, SiegeOwnClan = 31;

class FSiegeInfoTest : public FSiegeBoardsTest {
protected:
    void SetUp() override {
        FSiegeBoardsTest::SetUp();
        LoadStrings("567\tApproved\n568\tAsked\n579\tRefused\n588\tLord\n576\tAttackers\n577\tIn\n578\tOut\n"
                    "584\tNot set\n585\tChoose\n589\tClan\n590\tAlliance\n591\tNo alliance\n595\tNo lord\n"
                    "583\tSiege\n586\tAttack\n587\tDefend\n");
        LoadMessages("663\tSiege on $s1?\tNone\tNone\t0\tFFFFFFFF\n667\tAttack $s1?\tNone\tNone\t0\tFFFFFFFF\n"
                     "668\tDefend $s1?\tNone\tNone\t0\tFFFFFFFF\n669\tLeave $s1?\tNone\tNone\t0\tFFFFFFFF\n"
                     "670\tRefuse $s1?\tNone\tNone\t0\tFFFFFFFF\n671\tApprove $s1?\tNone\tNone\t0\tFFFFFFFF\n"
                     "713\t$s1-$s2-$s3 $s4:$s5\tNone\tNone\t0\tFFFFFFFF\n");
        LoadCastles("1\tGreywater Keep\tthe lord\tthe keep\n");
        Siege = AddWnd(new ZCSiegeInfoMainWnd(), CWND_SiegeInfo, 0, 100, 256, 401, 0);
        ASSERT_TRUE(Siege);
    }
    // The castle event, fields in the order the server pushes them.
    void SendCastle(INT Lord, INT SiegeTime, const TCHAR* First = TEXT("Rowan"), INT Clan = SiegeOwnClan) {
        Q5ParamStack S = SiegeStack({SiegeCastle, Lord, Clan, TEXT("Wardens"), First, 99, TEXT("Riverpact"), 1000, SiegeTime});
        Console->ReceiveSiegeCastleInfo(&S);
    }
    void SendAttacker(INT Clan, const TCHAR* Name) {
        Q5ParamStack S = SiegeStack({Clan, Name, TEXT("second"), 11, 12, 13, TEXT("Northmark"), TEXT("north second")});
        Console->AddSiegeAttacker(&S);
    }
    void SendDefender(INT Clan, const TCHAR* Name, INT State) {
        Q5ParamStack S = SiegeStack({Clan, Name, TEXT("second"), 11, 12, State, 13, TEXT("Northmark"), TEXT("north second")});
        Console->AddSiegeDefender(&S);
    }
    // A participant tab's list as the server sends it: reset, rows, end.
    void SendDefenders(std::initializer_list<std::pair<INT, INT>> ClansAndStates) {
        Console->ResetSiegePartList2();
        INT i = 0;
        for (const auto& C : ClansAndStates) SendDefender(C.first, *FString::Printf(TEXT("Clan%d"), i++), C.second);
        Console->EndSiegeDefenderList();
    }
    std::vector<std::string> ShownButtons(ZCSiegePartInfoWnd* Part) const {
        std::vector<std::string> Out;
        for (INT i = 0; i < 4; i++)
            if (Part->GetButton(i) && Part->GetButton(i)->IsShowWindow()) Out.push_back(std::to_string(i + 1));
        return Out;
    }
    ZCSiegeInfoMainWnd* Siege = nullptr;
};

}  // namespace

TEST_F(FSiegeInfoTest, EventsFillTheWindowInTheOrderTheServerPushes) {
    SendCastle(1, 0, *appFromUTF8(std::string(300, 'x').c_str()));
    EXPECT_TRUE(Siege->IsShowWindow());
    const ZSiegeInfo& Info = Siege->GetSiegeInfo();
    EXPECT_EQ(Info.CastleID, SiegeCastle);
    EXPECT_EQ(Info.LordFlag, 1);
    EXPECT_EQ(Info.ClanID, SiegeOwnClan);
    // The second text comes before the first; a text longer than its field is cut.
    EXPECT_EQ(Info.FirstText.Len(), SIEGE_TEXT_UNITS - 1);
    EXPECT_TEXT_EQ(*Info.SecondText, TEXT("Wardens"));
    EXPECT_TEXT_EQ(*Info.ThirdText, TEXT("Riverpact"));
    EXPECT_EQ(Info.Spare, 99);
    EXPECT_EQ(Info.CurrentTime, 1000);
    EXPECT_EQ(Info.SiegeTime, 0);

    SendAttacker(7, TEXT("Ravens"));
    ZCSiegePartInfoWnd* Attackers = Siege->GetAttackersWnd();
    ASSERT_EQ(Attackers->GetList()->GetRecordCount(), 1);
    const ZCLVRecord* Row = Attackers->GetList()->GetRecordArray()(0);
    EXPECT_TEXT_EQ(Row->GetData(0)->GetText(), TEXT("Ravens"));
    EXPECT_TEXT_EQ(Row->GetData(0)->GetReservedString(), TEXT("second"));
    EXPECT_EQ(Row->GetData(0)->GetReserved(0), 12);  // the cell value
    EXPECT_EQ(Row->GetData(0)->GetReserved(1), SIEGE_SIDE_ATTACKERS);
    EXPECT_TEXT_EQ(Row->GetData(1)->GetText(), TEXT("Northmark"));
    EXPECT_TEXT_EQ(Row->GetData(1)->GetReservedString(), TEXT("north second"));
    EXPECT_TEXT_EQ(Row->GetReservedString(), TEXT("Northmark"));
    EXPECT_EQ(Row->GetReserved(0), 7);   // the clan id: the row's key
    EXPECT_EQ(Row->GetReserved(1), 11);  // the row value
    EXPECT_EQ(Attackers->GetClans()(0).Spare, 13);
    EXPECT_EQ(Attackers->GetClans()(0).State, 0);

    // A new list empties the old one; the castle stays.
    Console->ResetSiegePartList1();
    EXPECT_EQ(Attackers->GetList()->GetRecordCount(), 0);
    EXPECT_EQ(Attackers->GetClans().Num(), 0);
    // The times offered go to the date choice, element i + 1 for time i.
    Console->SetSiegeDate(86400);
    Console->SetSiegeDate(2 * 86400);
    ZCComboBox* Combo = Siege->GetDateWnd()->GetComboBox();
    ASSERT_EQ(Combo->GetElementCount(), 3);
    EXPECT_TEXT_EQ(Combo->GetString(0), TEXT("Choose"));
    EXPECT_TEXT_EQ(Combo->GetString(2), TEXT("1970- 1- 3  0: 0"));
}

TEST_F(FSiegeInfoTest, ConfirmedDialogsSendTheirRequests) {
    StartGame(SiegeOwnClan);
    ZPledgeInfo Clan;
    Clan.PledgeID = 40;
    Clan.Name = TEXT("Thorns");
    Console->SetPledgeInfo(Clan);
    SendCastle(1, 0);
    Console->SetSiegeDate(86400);
    Console->SetSiegeDate(2 * 86400);
    Net->ClearRequests();
    ZCSiegePartInfoWnd* Attackers = Siege->GetAttackersWnd();
    ZCSiegePartInfoWnd* Defenders = Siege->GetDefendersWnd();
    SendDefenders({{40, SIEGE_STATE_ASKED}, {41, SIEGE_STATE_APPROVED}});
    auto Select = [&](INT Row) { Defenders->GetList()->SetSelectedIndex(Row, 0); };
    const struct {
        const char* Why;
        std::function<void()> Act;
        INT Dialog;           // -1: no dialog opens
        const char* Text;
        const char* Sent;     // after OK
    } Cases[] = {
        {"register as attacker", [&] { Attackers->OnJoinBtnClick(); }, SIEGE_DLG_JOIN_ATTACKERS, "Attack Greywater Keep?",
         "NetDialog62Answer(1, 1, 1)"},
        {"withdraw as attacker", [&] { Attackers->OnLeaveBtnClick(); }, SIEGE_DLG_LEAVE_ATTACKERS, "Leave Greywater Keep?",
         "NetDialog62Answer(1, 1, 0)"},
        {"register as defender", [&] { Defenders->OnJoinBtnClick(); }, SIEGE_DLG_JOIN_DEFENDERS, "Defend Greywater Keep?",
         "NetDialog62Answer(1, 0, 1)"},
        {"withdraw as defender", [&] { Defenders->OnLeaveBtnClick(); }, SIEGE_DLG_LEAVE_DEFENDERS, "Leave Greywater Keep?",
         "NetDialog62Answer(1, 0, 0)"},
        {"approve an asking clan", [&] { Select(0), Defenders->OnApproveBtnClick(); }, SIEGE_DLG_APPROVE, "Approve Thorns?",
         "NetDialog66Answer(1, 40, 1)"},
        {"refuse an asking clan", [&] { Select(0), Defenders->OnRefuseBtnClick(); }, SIEGE_DLG_REFUSE, "Refuse Thorns?",
         "NetDialog66Answer(1, 40, 0)"},
        {"an approved clan is not approved again", [&] { Select(1), Defenders->OnApproveBtnClick(); }, -1, "", ""},
        {"nor refused without its clan record", [&] { Select(1), Defenders->OnRefuseBtnClick(); }, -1, "", ""},
        {"the second time offered", [&] { Siege->GetDateWnd()->OnDateSelected(2); }, SIEGE_DLG_DATE,
         "Siege on 1970- 1- 3  0: 0?", "NetSiegeDateChange(1, 172800)"},
        {"the placeholder is no time", [&] { Siege->GetDateWnd()->OnDateSelected(0); }, -1, "", ""},
    };
    for (const auto& C : Cases) {
        if (Dialog()) Dialog()->HideWindow();
        C.Act();
        const UBOOL bOpened = Dialog() && Dialog()->IsShowWindow();
        EXPECT_EQ(bOpened, C.Dialog >= 0) << C.Why;
        if (!bOpened || C.Dialog < 0) continue;
        EXPECT_EQ(Dialog()->GetDialogID(), C.Dialog) << C.Why;
        EXPECT_EQ(ToUtf8(Dialog()->GetMessage()), C.Text) << C.Why;
        EXPECT_EQ(TakeRequests(), "") << C.Why;
        PressOK();
        EXPECT_EQ(TakeRequests(), C.Sent) << C.Why;
    }
}

// The date dialog is not modal: while it is open the castle's record may come again, which
// empties the panel's times (and may bring another castle or other times). OK sends the time
// the dialog named for the castle it was chosen for while the panel still offers it, else
// nothing.
TEST_F(FSiegeInfoTest, TheDateAnswerSendsTheTimeTheDialogNamed) {
    StartGame(SiegeOwnClan);
    const struct {
        const char* Why;
        INT Castle;                // the castle of the record that comes again
        std::vector<INT> Times;    // its times
        const char* Sent;
    } Cases[] = {
        {"the record again, the same times", SiegeCastle, {86400, 2 * 86400}, "NetSiegeDateChange(1, 172800)"},
        {"the record again, the times in another order", SiegeCastle, {2 * 86400, 86400}, "NetSiegeDateChange(1, 172800)"},
        {"the record again without the time", SiegeCastle, {86400}, ""},
        {"another castle's record with the same times", SiegeCastle + 1, {86400, 2 * 86400}, ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        if (Dialog()) Dialog()->HideWindow();
        SendCastle(1, 0);
        Console->SetSiegeDate(86400);
        Console->SetSiegeDate(2 * 86400);
        Siege->GetDateWnd()->OnDateSelected(2);
        ASSERT_TRUE(Dialog() && Dialog()->IsShowWindow());
        ASSERT_EQ(Dialog()->GetDialogID(), SIEGE_DLG_DATE);
        Q5ParamStack S = SiegeStack({C.Castle, 1, SiegeOwnClan, TEXT("Wardens"), TEXT("Rowan"), 99, TEXT("Riverpact"), 1000, 0});
        Console->ReceiveSiegeCastleInfo(&S);
        for (INT Time : C.Times) Console->SetSiegeDate(Time);
        TakeRequests();
        PressOK();
        EXPECT_EQ(TakeRequests(), C.Sent);
    }
}

TEST_F(FSiegeInfoTest, ParticipantListsAreAskedForOncePerShowing) {
    SendCastle(0, 5000);
    Net->ClearRequests();
    ZCTabControl* Tabs = Siege->GetTabControl();
    Tabs->SetTopOrder(1, 1);
    Tabs->SetTopOrder(0, 1);
    Tabs->SetTopOrder(1, 1);
    Tabs->SetTopOrder(2, 1);
    Tabs->SetTopOrder(2, 1);
    EXPECT_EQ(TakeRequests(), "NetSiegeAttackerList(1) NetSiegeDefenderList(1)");
    EXPECT_TRUE(Siege->GetDefendersWnd()->IsShowWindow());
    EXPECT_FALSE(Siege->GetAttackersWnd()->IsShowWindow());
    EXPECT_FALSE(Siege->GetDateWnd()->IsShowWindow());
    // Showing clears the window and brings the date tab to the front: the lists are asked
    // for again (the castle comes with the next castle event).
    Siege->HideWindow();
    SendCastle(0, 5000);
    EXPECT_TRUE(Siege->GetDateWnd()->IsShowWindow());
    Tabs->SetTopOrder(1, 1);
    EXPECT_EQ(TakeRequests(), "NetSiegeAttackerList(1)");
}

TEST_F(FSiegeInfoTest, DefenderStatesNameTheRowAndCountOnce) {
    SendCastle(0, 5000);
    SendDefenders({{40, 1}, {41, 2}, {42, 3}, {43, 4}, {44, 5}});
    ZCSiegePartInfoWnd* Defenders = Siege->GetDefendersWnd();
    std::vector<std::string> States;
    for (ZCLVRecord* Row : Defenders->GetList()->GetRecordArray()) States.push_back(ToUtf8(Row->GetData(1)->GetText()));
    EXPECT_EQ(States, (std::vector<std::string>{"Lord", "Asked", "Approved", "Refused", ""}));
    EXPECT_EQ(Defenders->GetApprovedCount(), 1);
    EXPECT_EQ(Defenders->GetOtherCount(), 2);
    // The state column tells approved and asking clans apart; nothing selected is neither.
    EXPECT_EQ(Defenders->GetSelectedClanID(), 0);
    EXPECT_EQ(Defenders->GetSelectedState(), -1);
    const INT Expected[5] = {-1, SIEGE_STATE_ASKED, SIEGE_STATE_APPROVED, -1, -1};
    for (INT i = 0; i < 5; i++) {
        Defenders->GetList()->SetSelectedIndex(i, 0);
        EXPECT_EQ(Defenders->GetSelectedState(), Expected[i]) << i;
        EXPECT_EQ(Defenders->GetSelectedClanID(), 40 + i) << i;
    }

    // Rows past the list's 256 are not shown but still kept and counted.
    Console->ResetSiegePartList1();
    for (INT i = 0; i < 257; i++) SendAttacker(100 + i, TEXT("Clan"));
    EXPECT_EQ(Siege->GetAttackersWnd()->GetList()->GetRecordCount(), 256);
    EXPECT_EQ(Siege->GetAttackersWnd()->GetClans().Num(), 257);
}

TEST_F(FSiegeInfoTest, ButtonsFollowTheClanListedAndTheLord) {
    StartGame(SiegeOwnClan);
    const struct {
        INT Side;
        INT Lord;
        UBOOL bOwnClanListed;
        std::vector<std::string> Shown;
    } Cases[] = {
        {SIEGE_SIDE_ATTACKERS, 0, 0, {"1"}},
        {SIEGE_SIDE_ATTACKERS, 0, 1, {"2"}},
        {SIEGE_SIDE_ATTACKERS, 1, 0, {}},
        {SIEGE_SIDE_DEFENDERS, 0, 0, {"1"}},
        {SIEGE_SIDE_DEFENDERS, 0, 1, {"2"}},
        {SIEGE_SIDE_DEFENDERS, 1, 1, {"3", "4"}},
    };
    for (const auto& C : Cases) {
        SendCastle(C.Lord, 5000);
        const INT Clan = C.bOwnClanListed ? SiegeOwnClan : 77;
        ZCSiegePartInfoWnd* Part;
        if (C.Side == SIEGE_SIDE_ATTACKERS) {
            Siege->GetTabControl()->SetTopOrder(1, 1);
            Console->ResetSiegePartList1();
            SendAttacker(Clan, TEXT("Clan"));
            Console->EndSiegeAttackerList();
            Part = Siege->GetAttackersWnd();
        } else {
            Siege->GetTabControl()->SetTopOrder(2, 1);
            SendDefenders({{Clan, 1}});
            Part = Siege->GetDefendersWnd();
        }
        EXPECT_EQ(Part->IsClanListed(), C.bOwnClanListed);
        EXPECT_EQ(ShownButtons(Part), C.Shown) << C.Side << " lord " << C.Lord << " listed " << C.bOwnClanListed;
    }
}

TEST_F(FSiegeInfoTest, TheDatePanelOffersTimesOnlyToTheLordBeforeTheSiegeIsSet) {
    LoadUIFont();
    const struct {
        INT Lord;
        INT SiegeTime;
        UBOOL bCombo;
        const char* SecondLine;  // what the siege-time line shows ("" nothing)
    } Cases[] = {
        {1, 0, 1, ""},
        {0, 0, 0, "Not set"},
        {1, 86400, 0, "1970- 1- 2  0: 0"},
        {0, -1, 0, ""},
        {1, -1, 0, ""},
    };
    for (const auto& C : Cases) {
        SendCastle(C.Lord, C.SiegeTime);
        EXPECT_EQ(Siege->GetDateWnd()->GetComboBox()->IsShowWindow(), C.bCombo) << C.Lord << " " << C.SiegeTime;
        // The siege-time line's value sits at (80, 50) of the panel, which is at y 248.
        std::string Shown;
        Paint();
        for (const std::string& D : TextDraws())
            if (D.size() > 7 && D.compare(D.size() - 7, 7, "@80,298") == 0) Shown = D.substr(0, D.size() - 7);
        EXPECT_EQ(Shown, C.SecondLine) << C.Lord << " " << C.SiegeTime;
    }
}

TEST_F(FSiegeInfoTest, TheOwnerBlockAndTheListDrawTheirCrests) {
    UseBuiltTextures();
    LoadUIFont();
    UTexture* Clan = UTexture::LoadByName(TEXT("SiegeCrest.Clan.Wardens"));
    UTexture* Ally = UTexture::LoadByName(TEXT("SiegeCrest.Alliance.Riverpact"));
    ASSERT_TRUE(Clan && Ally);
    FQ5PledgeInfo Owner;
    Owner.PledgeID = SiegeOwnClan;
    Owner.CrestID = 5;
    Owner.AllyCrestID = 6;
    Net->AddPledge(Owner);
    Net->PledgeCrests[5] = Clan;
    Net->AllyCrests[6] = Ally;

    SendCastle(0, 5000);
    Paint();
    // Crests drawn: the second and third texts start after them.
    EXPECT_EQ(TextureDraws(Clan), (std::vector<std::string>{"80,186,16,12"}));
    EXPECT_EQ(TextureDraws(Ally), (std::vector<std::string>{"88,202,8,12"}));
    EXPECT_EQ(WhereDrawn("Rowan"), "80,170");
    EXPECT_EQ(WhereDrawn("Wardens"), "100,186");
    EXPECT_EQ(WhereDrawn("Riverpact"), "100,202");
    EXPECT_FALSE(WhereDrawn("Greywater Keep").empty());

    // Without an owner only the "no lord" line is drawn in the block.
    SendCastle(0, 5000, TEXT(""), 0);
    Paint();
    EXPECT_EQ(WhereDrawn("No lord"), "80,170");
    EXPECT_TRUE(WhereDrawn("Wardens").empty());
    EXPECT_TRUE(TextureDraws(Clan).empty());

    // The attackers' list: the clan crest before the clan, the alliance crest before the
    // alliance, rows 14 pixels apart below the header.
    SendCastle(0, 5000);
    Siege->GetTabControl()->SetTopOrder(1, 1);
    Console->ResetSiegePartList1();
    SendAttacker(SiegeOwnClan, TEXT("Wardens"));
    SendAttacker(SiegeOwnClan, TEXT("Wardens"));
    Console->EndSiegeAttackerList();
    Paint();
    // The list sits at (7, 266): header 19, the first row 3 below it.
    EXPECT_EQ(TextureDraws(Clan), (std::vector<std::string>{"80,186,16,12", "7,289,16,12", "7,303,16,12"}));
    EXPECT_EQ(TextureDraws(Ally), (std::vector<std::string>{"88,202,8,12", "137,289,8,12", "137,303,8,12"}));
    ZCSiegeInfoListCtrl* List = Siege->GetAttackersWnd()->GetList();
    const ZCRect R = List->GetWindowRect();
    EXPECT_EQ(List->GetRecordAt(R.X + 20, R.Y + 19 + 3), 0);
    EXPECT_EQ(List->GetRecordAt(R.X + 20, R.Y + 19 + 3 + 13), 0);
    EXPECT_EQ(List->GetRecordAt(R.X + 20, R.Y + 19 + 3 + 14), 1);
    EXPECT_EQ(List->GetRecordAt(R.X + 20, R.Y + 19 + 3 + 28), -1);  // no third row
    EXPECT_EQ(List->GetRecordAt(R.X + 20, R.Y + 19 + 2), -1);        // above the first band
    EXPECT_EQ(List->GetRecordAt(R.X - 1, R.Y + 30), -1);
}
