// The game master's match panel and its fence dialog: a scripted session (the commands sent and
// the panel's state after each step), the refusals, the server's answers, and the fence
// dialog's checks.
#include <functional>

#include "EventMatchTestSupport.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZHtmlViewer.h"
#include "ZListCtrl.h"

namespace {

using GM = ZCBroadcastGMWnd;

class FBroadcastGMTest : public FEventMatchTest {
protected:
    void SetUp() override {
        FEventMatchTest::SetUp();
        LoadMessages(
            "1414\tSM 1414\tNone\tNone\t0\tFFFFFFFF\n1415\tSM 1415\tNone\tNone\t0\tFFFFFFFF\n"
            "1416\tSM 1416\tNone\tNone\t0\tFFFFFFFF\n1417\tSM 1417\tNone\tNone\t0\tFFFFFFFF\n"
            "1418\tSM 1418\tNone\tNone\t0\tFFFFFFFF\n1419\tSM 1419\tNone\tNone\t0\tFFFFFFFF\n"
            "1420\tSM 1420\tNone\tNone\t0\tFFFFFFFF\n1421\tSM 1421\tNone\tNone\t0\tFFFFFFFF\n"
            "1423\tSM 1423 buff $s1\tNone\tNone\t0\tFFFFFFFF\n");
        LoadWords("Class\t1\tWanderer\n");
        Panel = AddWnd(new GM(), CWND_BroadcastGM, 10, 10, GM::WIDTH, GM::HEIGHT);
        Fence = AddWnd(new ZCBroadcastGMFenceWnd(), CWND_BroadcastGMFence, 100, 100, ZCBroadcastGMFenceWnd::WIDTH,
                       ZCBroadcastGMFenceWnd::HEIGHT, 0);
        ASSERT_NE(Panel, nullptr);
        ASSERT_NE(Fence, nullptr);
    }
    void Click(INT Button) { Notify(Panel, GM::GetButtonRow(Button).ID); }
    void TypeIn(INT Edit, const TCHAR* Text) { Type(Panel->GetEdit(Edit), Text); }
    // The warning the console shows ("" for none), then forgotten.
    std::string Warning() {
        ZCWarningDialogBox* Box = Console->m_pWarningDialogBox;
        if (!Box || !Box->IsShowWindow()) return "";
        const std::string Text = ToUtf8(Box->GetWarningMessage());
        Box->EndModal();
        return Text;
    }
    // The buttons' captions and their usability: "<caption><+|->" each.
    std::string State() const {
        const struct {
            const char* Name;
            INT Button;
        } Rows[] = {{"create", GM::GMBTN_Create}, {"lead1", GM::GMBTN_Leader1}, {"lock1", GM::GMBTN_Lock1},
                    {"lead2", GM::GMBTN_Leader2}, {"lock2", GM::GMBTN_Lock2},   {"start", GM::GMBTN_Start},
                    {"pause", GM::GMBTN_Pause},   {"fence", GM::GMBTN_Fence},   {"score", GM::GMBTN_Score}};
        std::string Out;
        for (const auto& R : Rows) {
            ZCButton* B = Panel->GetButton(R.Button);
            Out += (Out.empty() ? "" : " ") + std::string(R.Name) + " " + std::to_string(Panel->GetCaption(R.Button)) +
                   (B && B->IsEnableWindow() ? "+" : "-");
        }
        return Out;
    }
    // The server's member list of a team: members at the given indexes (ids 500 + 10 x team +
    // index, names "M<team><index>", level 40 + index, class 1).
    void SendTeam(INT Team, std::initializer_list<INT> Indexes, INT MatchID = 7) {
        Console->OnEventMatchTeamInfoStart(MatchID, (BYTE)Team, 0);
        for (INT i : Indexes) {
            FQ5EventMatchMember M;
            M.Index = i;
            M.ObjectID = 500 + 10 * Team + i;
            M.Name = FString::Printf(TEXT("M%d%d"), Team, i);
            M.Values[EMV_Level] = 40 + i;
            M.Values[EMV_ClassID] = 1;
            Console->OnEventMatchTeamInfo(M);
        }
        Console->OnEventMatchTeamInfoEnd();
    }
    std::vector<std::string> Rows(INT Team) const {
        std::vector<std::string> Out;
        ZCListCtrl* List = Panel->GetMemberList(Team);
        for (INT i = 0; List && i < List->GetRecordCount(); i++) {
            ZCLVRecord* R = List->GetRecordArray()(i);
            Out.push_back(ToUtf8(R->GetData(0)->GetText()) + "/" + ToUtf8(R->GetData(1)->GetText()) + "/" +
                          ToUtf8(R->GetData(2)->GetText()));
        }
        return Out;
    }
    // A match created and both teams locked with two members each.
    void CreateAndLock() {
        TypeIn(GM::GMEDIT_TeamName1, TEXT("Hawks"));
        TypeIn(GM::GMEDIT_TeamName2, TEXT("Wolves"));
        Panel->NotifyFenceInfo(TEXT("1"), TEXT("2"), TEXT("3"), TEXT("300"), TEXT("300"));
        Console->OnEventMatchCreate(7);
        TypeIn(GM::GMEDIT_Leader1, TEXT("M10"));
        TypeIn(GM::GMEDIT_Leader2, TEXT("M20"));
        Click(GM::GMBTN_Lock1);
        SendTeam(1, {0, 1});
        Click(GM::GMBTN_Lock2);
        SendTeam(2, {0, 1});
        TakeCommands();
    }
    GM* Panel = nullptr;
    ZCBroadcastGMFenceWnd* Fence = nullptr;
};

}  // namespace

// A whole session, step by step: the commands each step sends and the panel's buttons after
// it. The countdown sends type 8 at once, then 7, 6, 5, 4 a second apart, then the start with
// type 2 twice; the firecrackers name the team's members only.
TEST_F(FBroadcastGMTest, ScriptedSessionCommandsAndStates) {
    WriteSystemFile("Rules.ini",
                    "[Buff]\nBuffCnt=1\nBuffID0=20\nBuffLv0=2\n[Skill]\nDefaultAllow=1\nExpSkillCnt=1\nExpSkillID0=4\n"
                    "[Item]\nDefaultAllow=0\nExpItemCnt=1\nExpItemID0=57\n[Etc]\nTeleportDelay=5\n");
    struct FStep {
        const char* Name;
        std::function<void()> Do;
        std::vector<std::string> Commands;
        const char* State;
    };
    const FStep Steps[] = {
        {"at first", [] {}, {},
         "create 1068+ lead1 1070- lock1 1071- lead2 1070- lock2 1071- start 1075- pause 1073- fence 1081- score 1077-"},
        {"create opens the fence dialog",
         [&] {
             TypeIn(GM::GMEDIT_TeamName1, TEXT("Hawks"));
             TypeIn(GM::GMEDIT_TeamName2, TEXT("Wolves"));
             Click(GM::GMBTN_Create);
             EXPECT_TRUE(Fence->IsModal());
         },
         {},
         "create 1068+ lead1 1070- lock1 1071- lead2 1070- lock2 1071- start 1075- pause 1073- fence 1081- score 1077-"},
        {"the fence is given",
         [&] {
             const TCHAR* Texts[] = {TEXT("-10"), TEXT("20"), TEXT("30"), TEXT("1200"), TEXT("900")};
             for (INT i = 0; i < ZCBroadcastGMFenceWnd::FENCE_Count; i++) Type(Fence->GetEdit(i), Texts[i]);
             Notify(Fence, ZCBroadcastGMFenceWnd::OK_ID);
             EXPECT_FALSE(Fence->IsShowWindow());
         },
         {"eventmatch create 1 Hawks Wolves -10 20 30 1200 900"},
         "create 1099- lead1 1070- lock1 1071- lead2 1070- lock2 1071- start 1075- pause 1073- fence 1081- score 1077-"},
        {"the server created match 7", [&] { Console->OnEventMatchCreate(7); }, {},
         "create 1069+ lead1 1070+ lock1 1071+ lead2 1070+ lock2 1071+ start 1075- pause 1073- fence 1081+ score 1077+"},
        {"team 1 locks under its leader",
         [&] {
             TypeIn(GM::GMEDIT_Leader1, TEXT("M10"));
             Click(GM::GMBTN_Lock1);
         },
         {"eventmatch leader 7 1 M10", "eventmatch lock 7 1"},
         "create 1069+ lead1 1070+ lock1 1097- lead2 1070+ lock2 1071+ start 1075- pause 1073- fence 1081+ score 1077+"},
        {"the server lists team 1", [&] { SendTeam(1, {0, 1}); }, {},
         "create 1069+ lead1 1070- lock1 1072+ lead2 1070+ lock2 1071+ start 1075- pause 1073- fence 1081+ score 1077+"},
        {"team 2 locks and is listed",
         [&] {
             TypeIn(GM::GMEDIT_Leader2, TEXT("M20"));
             Click(GM::GMBTN_Lock2);
             SendTeam(2, {0, 1, 2});
         },
         {"eventmatch leader 7 2 M20", "eventmatch lock 7 2"},
         "create 1069+ lead1 1070- lock1 1072+ lead2 1070- lock2 1072+ start 1075+ pause 1073+ fence 1081+ score 1077+"},
        {"start sends the rules and counts down",
         [&] {
             TypeIn(GM::GMEDIT_OptionFile, TEXT("Rules.ini"));
             Click(GM::GMBTN_Start);
         },
         {"eventmatch item_rule 7 deny_all A57", "eventmatch skill_rule 7 allow_all D4", "eventmatch msg 7 8 NULL"},
         "create 1069+ lead1 1070- lock1 1072+ lead2 1070- lock2 1072+ start 1102- pause 1073+ fence 1081+ score 1077+"},
        {"four seconds pass", [&] { Run(4.5f); },
         {"eventmatch msg 7 7 NULL", "eventmatch msg 7 6 NULL", "eventmatch msg 7 5 NULL", "eventmatch msg 7 4 NULL"},
         "create 1069+ lead1 1070- lock1 1072+ lead2 1070- lock2 1072+ start 1102- pause 1073+ fence 1081+ score 1077+"},
        {"the fifth second starts the match", [&] { Run(1.2f); },
         {"eventmatch msg 7 2 NULL", "eventmatch useskill 7 20 2", "eventmatch start 7", "eventmatch msg 7 2 NULL"},
         "create 1069+ lead1 1070- lock1 1072- lead2 1070- lock2 1072- start 1076+ pause 1073+ fence 1081+ score 1077+"},
        {"the countdown has ended", [&] { Run(2.f); }, {},
         "create 1069+ lead1 1070- lock1 1072- lead2 1070- lock2 1072- start 1076+ pause 1073+ fence 1081+ score 1077+"},
        {"score, an announcement by Enter, the fence twice, firecrackers, the game-end message",
         [&] {
             TypeIn(GM::GMEDIT_Score1, TEXT("2"));
             TypeIn(GM::GMEDIT_Score2, TEXT("1"));
             Click(GM::GMBTN_Score);
             TypeIn(GM::GMEDIT_Announce, TEXT("Hold on"));
             Notify(Panel, GM::GetEditRow(GM::GMEDIT_Announce).ID, EBN_Complete);
             EXPECT_EQ(Panel->GetEditText(GM::GMEDIT_Announce), FString());
             Click(GM::GMBTN_Fence);
             Click(GM::GMBTN_Fence);
             Click(GM::GMBTN_Firecracker1);
             Click(GM::GMBTN_GameEnd);
         },
         {"eventmatch score 7 2 1", "eventmatch msg 7 0 \"Hold on\"", "eventmatch fence 7 2", "eventmatch fence 7 1",
          "eventmatch firecracker M10", "eventmatch firecracker M11", "eventmatch msg 7 3 NULL"},
         "create 1069+ lead1 1070- lock1 1072- lead2 1070- lock2 1072- start 1076+ pause 1073+ fence 1081+ score 1077+"},
        {"pause", [&] { Click(GM::GMBTN_Pause); }, {"eventmatch pause 7"},
         "create 1069+ lead1 1070- lock1 1072- lead2 1070- lock2 1072- start 1076+ pause 1074+ fence 1081+ score 1077+"},
        {"resume", [&] { Click(GM::GMBTN_Pause); }, {"eventmatch start 7"},
         "create 1069+ lead1 1070- lock1 1072- lead2 1070- lock2 1072- start 1076+ pause 1073+ fence 1081+ score 1077+"},
        {"end", [&] { Click(GM::GMBTN_Start); },
         {"eventmatch dispelall 7", "eventmatch end 7", "eventmatch msg 7 1 NULL"},
         "create 1069+ lead1 1070+ lock1 1072+ lead2 1070+ lock2 1072+ start 1075+ pause 1073+ fence 1081+ score 1077+"},
        {"team 1 unlocks at once, without waiting for the server", [&] { Click(GM::GMBTN_Lock1); },
         {"eventmatch unlock 7 1"},
         "create 1069+ lead1 1070+ lock1 1071+ lead2 1070+ lock2 1072+ start 1075- pause 1073- fence 1081+ score 1077+"},
        {"remove", [&] { Click(GM::GMBTN_Create); }, {"eventmatch remove 7"},
         "create 1068+ lead1 1070- lock1 1071- lead2 1070- lock2 1071- start 1075- pause 1073- fence 1081- score 1077-"},
    };
    for (const FStep& Step : Steps) {
        Step.Do();
        EXPECT_EQ(TakeCommands(), Step.Commands) << Step.Name;
        EXPECT_EQ(State(), Step.State) << Step.Name;
        EXPECT_EQ(Warning(), "") << Step.Name;
    }
    EXPECT_EQ(ToUtf8(Panel->GetBroadcastGameID()), "");
    EXPECT_TRUE(Rows(0).empty());
    EXPECT_TRUE(Rows(1).empty());
}

// Missing or equal team names, and locking without a leader: a warning and nothing sent.
TEST_F(FBroadcastGMTest, RefusalsWarnAndSendNothing) {
    const struct {
        const TCHAR *Name1, *Name2;
        const char* Warning;
    } Cases[] = {
        {TEXT(""), TEXT("Wolves"), "SM 1418"},
        {TEXT("Hawks"), TEXT(""), "SM 1419"},
        {TEXT("Hawks"), TEXT("Hawks"), "SM 1420"},
    };
    for (const auto& C : Cases) {
        TypeIn(GM::GMEDIT_TeamName1, C.Name1);
        TypeIn(GM::GMEDIT_TeamName2, C.Name2);
        Click(GM::GMBTN_Create);
        EXPECT_EQ(Warning(), C.Warning);
        EXPECT_FALSE(Fence->IsShowWindow());
    }
    Panel->NotifyFenceInfo(TEXT("1"), TEXT("2"), TEXT("3"), TEXT("300"), TEXT("300"));
    Console->OnEventMatchCreate(7);
    TakeCommands();
    Click(GM::GMBTN_Lock1);
    EXPECT_EQ(Warning(), "SM 1416");
    Click(GM::GMBTN_Lock2);
    EXPECT_EQ(Warning(), "SM 1417");
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_EQ(Panel->GetCaption(GM::GMBTN_Lock1), GM::GMCAP_Lock);
}

// A create answer while no create waits changes nothing; team lists stop at the first free
// slot; the lists, the leader button and the team-info sequence follow only the panel's match.
TEST_F(FBroadcastGMTest, ServerAnswersForThePanelsOwnMatchOnly) {
    Console->OnEventMatchCreate(7);
    EXPECT_EQ(Panel->GetCaption(GM::GMBTN_Create), GM::GMCAP_Create);
    EXPECT_EQ(ToUtf8(Panel->GetBroadcastGameID()), "");

    Panel->NotifyFenceInfo(TEXT("1"), TEXT("2"), TEXT("3"), TEXT("300"), TEXT("300"));
    Console->OnEventMatchCreate(7);
    SendTeam(1, {0, 1, 3});
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"M10/40/Wanderer", "M11/41/Wanderer"}));
    SendTeam(2, {0, 1}, 8);
    EXPECT_TRUE(Rows(1).empty());
    EXPECT_EQ(Panel->GetCaption(GM::GMBTN_Lock2), GM::GMCAP_Lock);

    // The leader button takes the target's name, or empties the leader box without a target.
    StartPlayer();
    AddUser(900, TEXT("Target"), 0);
    Console->m_SelectedActorID = 900;
    Click(GM::GMBTN_Leader2);
    EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_Leader2)), "Target");
    Console->m_SelectedActorID = 901;
    Click(GM::GMBTN_Leader2);
    EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_Leader2)), "");
}

// The match state of an existing match: the buttons follow the game, fence and lock states;
// the team names come back, the lists and members are emptied.
TEST_F(FBroadcastGMTest, MatchStateSetsUpThePanel) {
    const struct {
        INT Game, Fence, Lock1, Lock2;
        const char* State;
    } Cases[] = {
        {1, 0, 1, 1, "create 1069+ lead1 1070+ lock1 1072+ lead2 1070+ lock2 1072+ start 1075+ pause 1073- fence 1081+ score 1077+"},
        {1, 2, 1, 0, "create 1069+ lead1 1070+ lock1 1072+ lead2 1070+ lock2 1071+ start 1075- pause 1073- fence 1082+ score 1077+"},
        {2, 1, 1, 1, "create 1069+ lead1 1070+ lock1 1072- lead2 1070+ lock2 1072- start 1076+ pause 1073+ fence 1081+ score 1077+"},
        {3, 2, 1, 1, "create 1069+ lead1 1070+ lock1 1072- lead2 1070+ lock2 1072- start 1076+ pause 1074+ fence 1082+ score 1077+"},
    };
    for (const auto& C : Cases) {
        CreateAndLock();
        Q5ParamStack S(10);
        S.PushBack(12);
        S.PushBack(C.Game);
        S.PushBack(C.Fence);
        S.PushBack(TEXT("Red"));
        S.PushBack(C.Lock1);
        S.PushBack(TEXT(""));
        S.PushBack(C.Lock2);
        Console->ShowEventMatchPanelEvent(&S);
        EXPECT_EQ(State(), C.State) << C.Game << " " << C.Fence;
        EXPECT_EQ(ToUtf8(Panel->GetBroadcastGameID()), "12");
        EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_TeamName1)), "Red");
        EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_TeamName2)), "");
        EXPECT_TRUE(Rows(0).empty() && Rows(1).empty());
        EXPECT_EQ(Panel->GetTeam(0).Members[0].ID, -1);
        Click(GM::GMBTN_Create);  // remove, for the next case
        TakeCommands();
    }
}

// A member that joined is stored and listed, a leader fills the leader box; one of another
// match, or one that names no slot (team 0 or 3, index -1 or 9), is dropped.
TEST_F(FBroadcastGMTest, JoinedMembersFillTheirSlotOnly) {
    Panel->NotifyFenceInfo(TEXT("1"), TEXT("2"), TEXT("3"), TEXT("300"), TEXT("300"));
    Console->OnEventMatchCreate(7);
    auto Join = [&](INT Match, INT Index, INT Team, INT Leader, INT ID, const TCHAR* Name) {
        Q5ParamStack S(10);
        for (INT V : {Match, Index, Team, Leader, ID}) S.PushBack(V);
        S.PushBack(Name);
        S.PushBack(1);   // class
        S.PushBack(33);  // level
        Console->UpdateEventMatchPanelEvent(&S);
    };
    Join(7, 2, 2, 1, 802, TEXT("Kaia"));
    Join(7, 0, 1, 0, 801, TEXT("Ann"));
    Join(8, 1, 1, 0, 803, TEXT("Other"));
    Join(7, 9, 1, 0, 804, TEXT("Nine"));
    Join(7, -1, 2, 0, 805, TEXT("Minus"));
    Join(7, 0, 3, 0, 806, TEXT("Three"));
    Join(7, 0, 0, 0, 807, TEXT("Zero"));
    EXPECT_EQ(Rows(0), (std::vector<std::string>{"Ann/33/Wanderer"}));
    EXPECT_EQ(Rows(1), (std::vector<std::string>{"Kaia/33/Wanderer"}));
    EXPECT_EQ(Panel->GetTeam(1).Members[2].ID, 802);
    EXPECT_EQ(Panel->GetTeam(1).Members[2].Values[EMV_Level], 33);
    EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_Leader2)), "Kaia");
    EXPECT_EQ(ToUtf8(Panel->GetEditText(GM::GMEDIT_Leader1)), "");
    EXPECT_EQ(CountLogLinesHolding("names no slot; dropped"), 4);
}

// The option file at start: an empty name and a missing entry warn (an entry's warning names
// its index); the match does not start and nothing is sent.
TEST_F(FBroadcastGMTest, StartRefusedByTheOptionFile) {
    CreateAndLock();
    Click(GM::GMBTN_Start);
    EXPECT_EQ(Warning(), "SM 1421");
    WriteSystemFile("Rules.ini", "[Buff]\nBuffCnt=2\nBuffID0=20\nBuffLv0=1\nBuffLv1=1\n");
    TypeIn(GM::GMEDIT_OptionFile, TEXT("Rules.ini"));
    Click(GM::GMBTN_Start);
    EXPECT_EQ(Warning(), "SM 1423 buff 1");
    Run(2.f);
    EXPECT_TRUE(TakeCommands().empty());
    EXPECT_EQ(Panel->GetCaption(GM::GMBTN_Start), GM::GMCAP_Start);
    EXPECT_EQ(Panel->GetCountDown(), -1);
}

// The command list: no file name warns; a file becomes a page of links in the NPC viewer,
// which comes up in front.
TEST_F(FBroadcastGMTest, CommandListOpensThePageViewer) {
    ZCNPCHtmlViewer* Viewer = AddWnd(new ZCNPCHtmlViewer(), CWND_NPCHtmlViewer, 0, 0, 300, 400, 0);
    ASSERT_NE(Viewer, nullptr);
    Click(GM::GMBTN_CommandList);
    EXPECT_EQ(Warning(), "SM 1415");
    EXPECT_FALSE(Viewer->IsShowWindow());
    WriteSystemFile("Cmds.ini", "[Cmd]\nCmdCnt=3\nCmd0=//recall Ann\nCmd1=//announce Fish & Chips <b>now</b>\n"
                                "Cmd2=//kick \"Bo\"\n");
    TypeIn(GM::GMEDIT_CommandFile, TEXT("Cmds.ini"));
    Click(GM::GMBTN_CommandList);
    EXPECT_TRUE(Viewer->IsShowWindow());
    std::vector<std::string> Targets;
    // A command link carries its command as the piece's caption: what a click hands to the chat
    // line, as the file has it. The command with a double quote has no link.
    for (const FHtmlLinkPiece& Link : Viewer->GetViewer()->GetLinkPieces()) Targets.push_back(ToUtf8(Link.Caption));
    EXPECT_EQ(Targets, (std::vector<std::string>{"//recall Ann", "//announce Fish & Chips <b>now</b>"}));
    EXPECT_EQ(Root()->GetChildHead()->Handle, Viewer->GetHandle());
}

// The fence dialog accepts both sides from 100 to 4999 by their leading digits and passes the
// texts on as typed; otherwise it warns and stays open. Cancel sends nothing.
TEST_F(FBroadcastGMTest, FenceSidesBoundaries) {
    TypeIn(GM::GMEDIT_TeamName1, TEXT("A"));
    TypeIn(GM::GMEDIT_TeamName2, TEXT("B"));
    const struct {
        const TCHAR *Size1, *Size2;
        UBOOL bAccepted;
    } Cases[] = {
        {TEXT("100"), TEXT("4999"), 1}, {TEXT("99"), TEXT("500"), 0},   {TEXT("500"), TEXT("5000"), 0},
        {TEXT("150abc"), TEXT("200"), 1}, {TEXT(""), TEXT("200"), 0}, {TEXT("abc"), TEXT("200"), 0},
        {TEXT("-150"), TEXT("200"), 0},
    };
    for (const auto& C : Cases) {
        Panel->NotifyRemoveBroadcastGame();
        Click(GM::GMBTN_Create);
        ASSERT_TRUE(Fence->IsModal());
        Type(Fence->GetEdit(ZCBroadcastGMFenceWnd::FENCE_X), TEXT("x?"));
        Type(Fence->GetEdit(ZCBroadcastGMFenceWnd::FENCE_Size1), C.Size1);
        Type(Fence->GetEdit(ZCBroadcastGMFenceWnd::FENCE_Size2), C.Size2);
        Notify(Fence, ZCBroadcastGMFenceWnd::OK_ID);
        const std::vector<std::string> Sent = TakeCommands();
        if (C.bAccepted) {
            EXPECT_EQ(Sent, (std::vector<std::string>{"eventmatch create 1 A B x?   " + ToUtf8(C.Size1) + " " +
                                                      ToUtf8(C.Size2)}));
            EXPECT_FALSE(Fence->IsShowWindow()) << ToUtf8(C.Size1);
            EXPECT_EQ(Warning(), "");
        } else {
            EXPECT_TRUE(Sent.empty()) << ToUtf8(C.Size1) << " " << ToUtf8(C.Size2);
            EXPECT_EQ(Warning(), "SM 1414");
            EXPECT_TRUE(Fence->IsModal());
            Notify(Fence, ZCBroadcastGMFenceWnd::CANCEL_ID);
            EXPECT_FALSE(Fence->IsShowWindow());
            EXPECT_TRUE(TakeCommands().empty());
            EXPECT_EQ(Panel->GetCaption(GM::GMBTN_Create), GM::GMCAP_Create);
        }
    }
}

// The position button writes the player's position truncated toward zero; without a
// character in the world the texts stay.
TEST_F(FBroadcastGMTest, FencePositionIsThePlayersOwn) {
    Type(Fence->GetEdit(ZCBroadcastGMFenceWnd::FENCE_X), TEXT("kept"));
    Notify(Fence, ZCBroadcastGMFenceWnd::POSITION_ID);
    EXPECT_EQ(ToUtf8(Fence->GetEditText(ZCBroadcastGMFenceWnd::FENCE_X)), "kept");
    StartPlayer()->Location = FVector(-1234.7f, 55.2f, -0.9f);
    AddUser(500, TEXT("Hero"), 0);
    Notify(Fence, ZCBroadcastGMFenceWnd::POSITION_ID);
    EXPECT_EQ(ToUtf8(Fence->GetEditText(ZCBroadcastGMFenceWnd::FENCE_X)), "-1234");
    EXPECT_EQ(ToUtf8(Fence->GetEditText(ZCBroadcastGMFenceWnd::FENCE_Y)), "55");
    EXPECT_EQ(ToUtf8(Fence->GetEditText(ZCBroadcastGMFenceWnd::FENCE_Z)), "0");
}
