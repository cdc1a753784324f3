// The spectator view: the teams as the console's events fill them, the followed members and
// their pawns' marks, the buffs and their countdown, skill-use lines, the shortcut commands,
// and how the team and player panels draw their members.
#include <algorithm>
#include <map>

#include "EventMatchTestSupport.h"
#include "UnActor.h"

namespace {

constexpr INT ViewW = 1600, ViewH = 1210;

class FBroadcastObserverTest : public FEventMatchTest {
protected:
    void SetUp() override {
        FEventMatchTest::SetUp();
        // The windows load their textures when they are made.
        if (bDrawing) {
            UseBuiltTextures();
            LoadUIFont();
        }
        LoadWords("Class\t1\tWanderer\n");
        View = AddWnd(new ZCBroadcastObserverWnd(), CWND_BroadcastObserver, 0, 0, ViewW, ViewH, ZWS_NONEXTFOCUS | ZWS_NOHIT);
        ASSERT_NE(View, nullptr);
        Console->RegisterUIState(View, TEXT("BroadcastObserverState"));
        Console->SetUIState(TEXT("BroadcastObserverState"));
        ASSERT_TRUE(View->IsShowWindow());
        FQ5EventMatchStart Start;
        Start.MatchID = 7;
        Start.Mode = 1;
        Start.TeamName1 = TEXT("Hawks");
        Start.TeamName2 = TEXT("Wolves");
        Console->OnEventMatchObserver(Start);
    }
    // Member ids: 600 + index for team 1, 700 + index for team 2; every one has a pawn.
    static INT MemberID(INT Team, INT Index) { return (Team == 1 ? 600 : 700) + Index; }
    void SendTeam(INT Team, std::initializer_list<INT> Indexes, INT HP = 100, INT MatchID = 7) {
        Console->OnEventMatchTeamInfoStart(MatchID, (BYTE)Team, 0);
        for (INT i : Indexes) {
            if (!Net->NetGetUserByID(MemberID(Team, i))) Pawns[MemberID(Team, i)] = AddCharacter(MemberID(Team, i), TEXT("x"));
            FQ5EventMatchMember M;
            M.Index = i;
            M.ObjectID = MemberID(Team, i);
            M.Name = FString::Printf(TEXT("T%dM%d"), Team, i);
            const INT Values[EMV_Count] = {HP, 100, 50, 100, 20, 40, 30 + i, 1, 0, 0};
            for (INT k = 0; k < EMV_Count; k++) M.Values[k] = Values[k];
            Console->OnEventMatchTeamInfo(M);
        }
        Console->OnEventMatchTeamInfoEnd();
    }
    APawn* PawnOf(INT Team, INT Index) { return Pawns[MemberID(Team, Index)]; }
    // A pawn's marks as "<selected bit> <team number>/<index> [effects]".
    std::string Marks(INT Team, INT Index) {
        APawn* P = PawnOf(Team, Index);
        if (!P) return "no pawn";
        std::string Out = std::to_string(P->EventMatchFlags & PAWNEM_Selected) + " " + std::to_string(P->EventMatchTeam) +
                          "/" + std::to_string(P->EventMatchIndex) + " [";
        for (INT i = 0; i < P->AppendixEffects.Num(); i++) Out += (i ? "," : "") + std::to_string(P->AppendixEffects(i));
        return Out + "]";
    }
    void SendBuffs(INT ObjectID, std::initializer_list<std::pair<INT, INT>> Buffs, INT MatchID = 7) {
        Console->OnEventMatchSpellInfoStart(MatchID, ObjectID, 0);
        for (const auto& B : Buffs) Console->OnEventMatchSpellInfo(0, B.first, 0, B.second);
        Console->OnEventMatchSpellInfoEnd();
    }
    ZCBroadcastObserverWnd* View = nullptr;
    std::map<INT, APawn*> Pawns;
    UBOOL bDrawing = 0;
};

class FBroadcastObserverDrawTest : public FBroadcastObserverTest {
protected:
    FBroadcastObserverDrawTest() { bDrawing = 1; }
};

}  // namespace

// The team-info sequence fills a team (the panel shows a row per member, rows keep their
// places) and tags the members' pawns with team number and index.
TEST_F(FBroadcastObserverTest, TeamInfoFillsTheTeamsAndTagsPawns) {
    SendTeam(1, {0, 1, 3});
    SendTeam(2, {0, 1, 2, 3, 4, 5, 6, 7, 8});
    ASSERT_NE(View->GetUser(0, 3), nullptr);
    EXPECT_EQ(ToUtf8(View->GetUser(0, 3)->Name), "T1M3");
    EXPECT_EQ(View->GetUser(0, 2), nullptr);
    EXPECT_EQ(View->GetUser(2, 0), nullptr);
    EXPECT_EQ(View->GetUser(0, 9), nullptr);
    EXPECT_EQ(Marks(1, 3), "0 1/3 []");
    EXPECT_EQ(Marks(2, 8), "0 2/8 []");
    ZCBroadcastObserverPartyListWnd* Party = View->GetPartyListWnd(0);
    EXPECT_EQ(Party->GetWindowRect(), ZCRect(0, 340, 280, 210));
    EXPECT_TRUE(Party->GetRow(3)->IsShowWindow());
    EXPECT_FALSE(Party->GetRow(2)->IsShowWindow());
    EXPECT_EQ(Party->GetRow(3)->GetWindowRect().Y, 340 + 210);
    EXPECT_EQ(View->GetPartyListWnd(1)->GetWindowRect().Height, 630.f);

    // Another match's team, and a record without a running sequence, change nothing.
    SendTeam(1, {0}, 100, 8);
    Console->OnEventMatchTeamInfo(FQ5EventMatchMember());
    EXPECT_NE(View->GetUser(0, 3), nullptr);
    // A team starts again empty: its score and slots are cleared first.
    Console->OnEventMatchScore(7, 2, 1);
    SendTeam(1, {4});
    EXPECT_EQ(View->GetUser(0, 3), nullptr);
    EXPECT_EQ(View->GetScore(0), 0);
    EXPECT_EQ(View->GetScore(1), 1);
    EXPECT_EQ(Party->GetWindowRect().Height, 70.f);
}

// Following a member: the old one's pawn loses the selection bit and the team's effect (32 for
// team index 0, 16 for 1), the new one gets them; a click on a row, or targeting a member,
// follows it. Hiding the view takes every mark away, showing puts the followed ones back.
TEST_F(FBroadcastObserverTest, FollowingMovesThePawnMarks) {
    SendTeam(1, {0, 1, 2});
    SendTeam(2, {0, 1, 2, 3, 4, 5});
    View->SetSelecteUser(1, 5);
    View->SetSelecteUser(0, 1);
    EXPECT_EQ(Marks(2, 5), "1 2/5 [16]");
    EXPECT_EQ(Marks(1, 1), "1 1/1 [32]");
    View->SetSelecteUser(1, 3);
    EXPECT_EQ(Marks(2, 5), "0 2/5 []");
    EXPECT_EQ(Marks(2, 3), "1 2/3 [16]");
    EXPECT_TRUE(View->IsSelected(1, 3));
    EXPECT_FALSE(View->IsSelected(1, 5));
    // Indexes outside 0-8 keep the followed member.
    View->SetSelecteUser(1, 9);
    View->SetSelecteUser(1, -1);
    EXPECT_EQ(View->GetSelectedUserIndex(1), 3);
    EXPECT_EQ(View->GetSelectedUserIndex(2), -1);

    // A press on team 1's row 2.
    ZCBroadcastObserverPartyWnd* Row = View->GetPartyListWnd(0)->GetRow(2);
    const ZCRect R = Row->GetWindowRect();
    Row->WindowProc(WM_LBUTTONDOWN, 0, PackPoint(R.X + 100, R.Y + 10));
    Row->WindowProc(WM_LBUTTONUP, 0, PackPoint(R.X + 100, R.Y + 10));
    EXPECT_EQ(View->GetSelectedUserIndex(0), 2);
    EXPECT_EQ(Marks(1, 1), "0 1/1 []");
    EXPECT_EQ(Marks(1, 2), "1 1/2 [32]");

    // The player targets a member of team 2.
    StartPlayer();
    Console->m_SelectedActorID = MemberID(2, 0);
    Console->ReceiveTargetLevelDiff(0);
    EXPECT_EQ(View->GetSelectedUserIndex(1), 0);
    EXPECT_EQ(Marks(2, 0), "1 2/0 [16]");

    View->HideWindow();
    EXPECT_EQ(Marks(2, 0), "0 2/0 []");
    EXPECT_EQ(Marks(1, 2), "0 1/2 []");
    EXPECT_FALSE(Controller->bObserverView);
    View->ShowWindow();
    EXPECT_EQ(Marks(2, 0), "1 2/0 [16]");
    EXPECT_EQ(Marks(1, 2), "1 1/2 [32]");
    EXPECT_TRUE(Controller->bObserverView);
}

// Team 2 unlocked: its members' marks and slots go, its panel shows no row; team 1 stays.
// Another match's unlock changes nothing.
TEST_F(FBroadcastObserverTest, UnlockClearsOneTeam) {
    SendTeam(1, {0, 1});
    SendTeam(2, {0, 1});
    View->SetSelecteUser(0, 1);
    View->SetSelecteUser(1, 1);
    Console->OnEventMatchTeamUnlocked(8, 2);
    EXPECT_NE(View->GetUser(1, 1), nullptr);
    Console->OnEventMatchTeamUnlocked(7, 2);
    EXPECT_EQ(View->GetUser(1, 0), nullptr);
    EXPECT_EQ(View->GetUser(1, 1), nullptr);
    EXPECT_EQ(Marks(2, 1), "0 2/1 []");
    EXPECT_EQ(View->GetPartyListWnd(1)->GetWindowRect().Height, 0.f);
    EXPECT_FALSE(View->GetPartyListWnd(1)->GetRow(0)->IsShowWindow());
    EXPECT_NE(View->GetUser(0, 1), nullptr);
    EXPECT_EQ(Marks(1, 1), "1 1/1 [32]");
}

// User info finds a member by id in either team; a character appearing gets its tags; ids of
// no member are ignored.
TEST_F(FBroadcastObserverTest, UserInfoAndAppearingCharacters) {
    SendTeam(1, {0});
    SendTeam(2, {4});
    FQ5EventMatchUserInfo Info;
    Info.ObjectID = MemberID(2, 4);
    Info.Name = TEXT("Renamed");
    for (INT k = 0; k < EVENTMATCH_USER_VALUES; k++) Info.Values[k] = k + 1;
    Console->OnEventMatchUserInfo(Info);
    const ZEventMatchMember* M = View->GetUser(1, 4);
    ASSERT_NE(M, nullptr);
    EXPECT_EQ(ToUtf8(M->Name), "Renamed");
    EXPECT_EQ(M->Values[EMV_ClassID], 8);
    Info.ObjectID = -1;  // a free slot's id names no member
    Console->OnEventMatchUserInfo(Info);
    EXPECT_EQ(ToUtf8(View->GetUser(0, 0)->Name), "T1M0");

    PawnOf(2, 4)->EventMatchTeam = PawnOf(2, 4)->EventMatchIndex = 0;
    User Character = *Net->NetGetUserByID(MemberID(2, 4));
    Console->OnCharInfo(Character);
    EXPECT_EQ(Marks(2, 4), "0 2/4 []");
}

// A member's buffs come as a list that replaces the old one; the followed member's strip shows
// them at its next refresh; the remaining seconds count down once a second without a floor.
TEST_F(FBroadcastObserverTest, BuffListsAndTheirCountdown) {
    LoadSkills("20\t1\tIron Hide\t\tHard.\tActive\t0\t0\t-1\t0\t0\t0\tIcon.Skill.IronHide_icon\t0\t0\n");
    SendTeam(1, {0, 1});
    View->SetSelecteUser(0, 1);
    SendBuffs(MemberID(1, 1), {{20, 3}, {21, 60}});
    SendBuffs(MemberID(1, 0), {{20, 10}});
    SendBuffs(MemberID(1, 1), {{20, 3}, {25, 30}, {26, 90}}, 8);  // another match: dropped
    const ZEventMatchMember* M = View->GetUser(0, 1);
    EXPECT_EQ(M->BuffSkillIDs.Num(), 2);
    ZCBroadcastObserverBuffWnd* Strip = View->GetPlayerWnd(0)->GetBuffWnd();
    EXPECT_EQ(Strip->GetEntryCount(), 2);
    EXPECT_EQ(Strip->GetEntry(0)->Level, 1);
    EXPECT_EQ(ToUtf8(Strip->GetEntry(0)->Name), "Iron Hide");
    for (INT Ticks : {3, 1}) {
        for (INT i = 0; i < Ticks; i++) View->OnTimer(ZCBroadcastObserverWnd::BUFF_TIMER_ID);
    }
    EXPECT_EQ(M->BuffRemaining(0), -1);
    EXPECT_EQ(M->BuffRemaining(1), 56);
    EXPECT_EQ(View->GetUser(0, 0)->BuffRemaining(0), 6);
    // The strip took its seconds at the refresh.
    EXPECT_EQ(Strip->GetEntry(0)->m_RemainSeconds, 3);
}

// A skill one member used on another becomes a line when its id is 0-1999 and the game data
// knows it at level 1; other ids, unknown skills and non-members give none.
TEST_F(FBroadcastObserverTest, SkillUsesBecomeLines) {
    LoadSkills("1999\t1\tLast\t\t\tActive\t0\t0\t-1\t0\t0\t0\t\t0\t0\n"
               "2000\t1\tOver\t\t\tActive\t0\t0\t-1\t0\t0\t0\t\t0\t0\n"
               "5\t2\tLevelTwo\t\t\tActive\t0\t0\t-1\t0\t0\t0\t\t0\t0\n");
    SendTeam(1, {2});
    SendTeam(2, {4});
    const INT A = MemberID(1, 2), B = MemberID(2, 4);
    const struct {
        INT Caster, Target, Skill;
        UBOOL bLine;
    } Cases[] = {{A, B, 1999, 1}, {A, B, 2000, 0}, {A, B, -1, 0}, {A, B, 5, 0}, {A, 999, 1999, 0}, {999, B, 1999, 0}};
    ZCBroadcastObserverMsgWnd* Msg = View->GetMsgWnd();
    for (const auto& C : Cases) {
        const INT Before = Msg->GetWritePos(ZCBroadcastObserverMsgWnd::MSGRING_All);
        User Caster, Target;
        Caster.ID = C.Caster;
        Target.ID = C.Target;
        Console->OnReceiveMagicSkillUse(Caster, Target, C.Skill);
        EXPECT_EQ(Msg->GetWritePos(ZCBroadcastObserverMsgWnd::MSGRING_All) != Before, C.bLine) << C.Skill;
    }
    const ZSkillUseMsg& Line = Msg->GetLine(ZCBroadcastObserverMsgWnd::MSGRING_All, 0);
    EXPECT_EQ(ToUtf8(Line.CasterName) + "/" + ToUtf8(Line.TargetName) + "/" + ToUtf8(Line.SkillName), "T1M2/T2M4/Last");
    EXPECT_EQ(std::vector<INT>({Line.CasterTeam, Line.CasterIndex, Line.TargetTeam, Line.TargetIndex}),
              std::vector<INT>({0, 2, 1, 4}));
}

// The shortcut commands: both team panels hidden and shown together; the four panels stop and
// start being draggable together; the panels go back to their places, the score bar and the
// message window stay; rows switch between class and name.
TEST_F(FBroadcastObserverTest, ShortcutCommands) {
    SendTeam(1, {0});
    View->ShowPartyWnd();
    EXPECT_FALSE(View->GetPartyListWnd(0)->IsShowWindow());
    EXPECT_FALSE(View->GetPartyListWnd(1)->IsShowWindow());
    View->ShowPartyWnd();
    EXPECT_TRUE(View->GetPartyListWnd(0)->IsShowWindow());
    EXPECT_TRUE(View->GetPartyListWnd(1)->IsShowWindow());

    ZCWnd* Panels[] = {View->GetPlayerWnd(0), View->GetPlayerWnd(1), View->GetPartyListWnd(0), View->GetPartyListWnd(1)};
    for (ZCWnd* P : Panels) EXPECT_TRUE(P->IsDragable());
    View->LockPosition();
    for (ZCWnd* P : Panels) EXPECT_FALSE(P->IsDragable());
    View->LockPosition();
    for (ZCWnd* P : Panels) EXPECT_TRUE(P->IsDragable());

    for (ZCWnd* P : Panels) P->MoveWindowEX(37, 41);
    View->GetTopWnd()->MoveWindowEX(0, -20);
    View->GetMsgWnd()->MoveWindowEX(5, 5);
    View->InitPosition();
    EXPECT_EQ(View->GetPlayerWnd(0)->GetWindowRect(), ZCRect(0, 98, 520, 224));
    EXPECT_EQ(View->GetPlayerWnd(1)->GetWindowRect(), ZCRect(ViewW - 520, 98, 520, 224));
    EXPECT_EQ(View->GetPartyListWnd(0)->GetWindowRect().X, 0);
    EXPECT_EQ(View->GetPartyListWnd(1)->GetWindowRect().X, ViewW - 280);
    EXPECT_EQ(View->GetPartyListWnd(1)->GetWindowRect().Y, 340);
    EXPECT_EQ(View->GetTopWnd()->GetWindowRect().Y, -20);
    EXPECT_EQ(View->GetMsgWnd()->GetWindowRect().X, 5);

    EXPECT_TRUE(View->IsShowClassOrName());
    View->ToggleShowClassOrName();
    EXPECT_FALSE(View->IsShowClassOrName());
}

// A member row: full strength with the highlight when followed, half otherwise; dead (HP 0)
// with the dark pieces, the cross, black text and no HP fill; team index 1 mirrored, its fills
// ending at x 225; a maximum of 0 gives an empty bar; a long text is cut to fit.
TEST_F(FBroadcastObserverDrawTest, RowsDrawTheirMember) {
    SendTeam(1, {0});
    SendTeam(2, {0, 1}, 0);
    FQ5EventMatchUserInfo Info;
    Info.ObjectID = MemberID(2, 1);
    Info.Name = TEXT("Zero max");
    const INT Values[EVENTMATCH_USER_VALUES] = {50, 100, 30, 0, 10, 0, 40, 1};
    for (INT k = 0; k < EVENTMATCH_USER_VALUES; k++) Info.Values[k] = Values[k];
    Console->OnEventMatchUserInfo(Info);
    View->SetSelecteUser(0, 0);
    Paint();
    const ZCRect Row0 = View->GetPartyListWnd(0)->GetRow(0)->GetWindowRect();
    const ZCRect Row1 = View->GetPartyListWnd(1)->GetRow(0)->GetWindowRect();
    const ZCRect Row2 = View->GetPartyListWnd(1)->GetRow(1)->GetWindowRect();
    auto At = [](const ZCRect& R, INT X, INT Y, INT W, INT H) {
        return std::to_string(R.X + X) + "," + std::to_string(R.Y + Y) + "," + std::to_string(W) + "," + std::to_string(H);
    };
    auto Has = [](const std::vector<std::string>& Draws, const std::string& Want) {
        return std::find(Draws.begin(), Draws.end(), Want) != Draws.end();
    };
    const std::vector<std::string> HPFills = TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar2_hp")));
    // Followed, alive, team index 0: fills from x 56 (HP 100 of 100: the whole bar).
    EXPECT_TRUE(Has(HPFills, At(Row0, 56, 46, 220, 8)));
    EXPECT_TRUE(Has(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_partyon_back1"))), At(Row0, 0, 0, 32, 128)));
    // Dead: dark pieces and the cross, no HP fill of any width.
    EXPECT_TRUE(Has(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_dead2_back1"))), At(Row1, 0, 0, 32, 128)));
    EXPECT_TRUE(Has(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_party_X"))), At(Row1, 231, 9, 64, 64)));
    EXPECT_TRUE(Has(HPFills, At(Row1, 225, 46, 0, 8)));
    // Team index 1, HP 50 of 100: 110 wide, ending at x 225; MP and CP with a maximum of 0 empty.
    EXPECT_TRUE(Has(HPFills, At(Row2, 115, 46, 110, 8)));
    EXPECT_TRUE(Has(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar2_mp"))), At(Row2, 225, 56, 0, 8)));
    EXPECT_TRUE(Has(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar2_cp"))), At(Row2, 225, 38, 0, 6)));
    // The texts: the class name in grey, black for the dead.
    const std::vector<std::string> Texts = TextDraws();
    EXPECT_TRUE(Has(Texts, "Wanderer@" + std::to_string(Row0.X + 56) + "," + std::to_string(Row0.Y + 5) + "#FFDCDCDC"));
    bool bBlack = false;
    for (const std::string& T : Texts) bBlack |= T.rfind("Wanderer@", 0) == 0 && T.find("#FF000000") != std::string::npos;
    EXPECT_TRUE(bBlack);

    // A 40-character text is cut from the end until it fits 219 pixels; the name shows instead
    // of the class when switched.
    const FString Long = TEXT("Grandmaster of the Eastern Windswept Moors");
    const FString Cut = ZCBroadcastObserverPartyWnd::FitText(Long, 219);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Cut, 0, 0, 0, nullptr, 0, ZCBroadcastObserverPartyWnd::TEXT_FONT);
    EXPECT_LE(Size.Width, 219);
    EXPECT_LT(Cut.Len(), Long.Len());
    EXPECT_TRUE(Long.StartsWith(*Cut));
    ZCGDevice::GetTextSize(&Size, *Long.Left(Cut.Len() + 1), 0, 0, 0, nullptr, 0, ZCBroadcastObserverPartyWnd::TEXT_FONT);
    EXPECT_GT(Size.Width, 219);
    View->ToggleShowClassOrName();
    Paint();
    EXPECT_TRUE(Has(TextDraws(), "T1M0@" + std::to_string(Row0.X + 56) + "," + std::to_string(Row0.Y + 5) + "#FFDCDCDC"));
}

// A player panel: without a member the normal pieces and three empty bar backgrounds; with
// one its level and class, name and 500-pixel bars; eleven buffs put ten icons in the first row
// and the eleventh at (0, 40) of the strip, which sits at the panel's lower left.
TEST_F(FBroadcastObserverDrawTest, PlayerPanelAndItsBuffStrip) {
    std::string Rows;
    for (INT Skill = 20; Skill <= 30; Skill++)
        Rows += std::to_string(Skill) + "\t1\tS" + std::to_string(Skill) + "\t\t\tActive\t0\t0\t-1\t0\t0\t0\tIcon.Skill.IronHide_icon\t0\t0\n";
    LoadSkills(Rows);
    ZCBroadcastObserverPlayerWnd* Player = View->GetPlayerWnd(0);
    const ZCRect P = Player->GetWindowRect();
    Paint();
    // Both panels draw alike; this one at the left.
    const std::vector<std::string> Backs = TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar1back_hp")));
    EXPECT_NE(std::find(Backs.begin(), Backs.end(), std::to_string(P.X + 10) + "," + std::to_string(P.Y + 112) + ",500,12"),
              Backs.end());
    EXPECT_EQ(Backs.size(), 2u);
    EXPECT_TRUE(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar1_hp"))).empty());
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_party1_back2"))).size(), 2u);
    for (const std::string& T : TextDraws()) EXPECT_EQ(T.find("@" + std::to_string(P.X + 20) + ","), std::string::npos) << T;

    SendTeam(1, {0, 1});
    View->SetSelecteUser(0, 1);
    Console->OnEventMatchSpellInfoStart(7, MemberID(1, 1), 0);
    for (INT Skill = 20; Skill <= 30; Skill++) Console->OnEventMatchSpellInfo(0, Skill, 0, 100);
    Console->OnEventMatchSpellInfoEnd();
    Paint();
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar1_mp"))),
              (std::vector<std::string>{std::to_string(P.X + 10) + "," + std::to_string(P.Y + 126) + ",250,12"}));
    std::vector<std::string> PanelTexts;
    for (const std::string& T : TextDraws())
        if (T.find("@" + std::to_string(P.X + 20) + ",") != std::string::npos) PanelTexts.push_back(T);
    EXPECT_EQ(PanelTexts,
              (std::vector<std::string>{"Lv31 Wanderer@" + std::to_string(P.X + 20) + "," + std::to_string(P.Y + 10) + "#FFDCDCDC",
                                        "T1M1@" + std::to_string(P.X + 20) + "," + std::to_string(P.Y + 40) + "#FFFFD23C"}));
    ZCBroadcastObserverBuffWnd* Strip = Player->GetBuffWnd();
    EXPECT_EQ(Strip->GetWindowRect(), ZCRect(P.X + 10, P.Y + 224 - 80, 400, 80));
    ASSERT_EQ(Strip->GetEntryCount(), 11);
    const std::vector<std::string> Icons = TextureDraws(Tex(TEXT("Icon.Skill.IronHide_icon")));
    ASSERT_EQ(Icons.size(), 11u);
    const ZCRect S = Strip->GetWindowRect();
    for (INT i = 0; i < 10; i++) EXPECT_EQ(Icons[i], std::to_string(S.X + 40 * i) + "," + std::to_string(S.Y) + ",40,40") << i;
    EXPECT_EQ(Icons[10], std::to_string(S.X) + "," + std::to_string(S.Y + 40) + ",40,40");
    // The paint records each entry's tooltip place, where the inherited hover shows it: the
    // inherited strip's cells, (1, 1) ... (235, 1), then (1, 26).
    for (INT i = 0; i < 11; i++) {
        const ZCAbnormalStatusItem* Entry = Strip->GetEntry(i);
        EXPECT_EQ(std::to_string(Entry->m_X) + "," + std::to_string(Entry->m_Y),
                  std::to_string(26 * (i % 10) + 1) + "," + std::to_string(25 * (i / 10) + 1))
            << i;
    }

    // The dead pieces for a member at 0 HP; a strip with nothing to show hides itself.
    FQ5EventMatchUserInfo Info;
    Info.ObjectID = MemberID(1, 1);
    Info.Values[1] = 100;
    Console->OnEventMatchUserInfo(Info);
    SendBuffs(MemberID(1, 1), {});
    Paint();
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_dead1_back2"))).size(), 1u);
    EXPECT_TRUE(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_bar1_hp"))).size() <= 1u);
    EXPECT_FALSE(Strip->IsShowWindow());
}
