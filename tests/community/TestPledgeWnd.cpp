// The clan window: which buttons a player may use, what each button does, the member list
// (one row per name whatever its case, refreshed online ids, sorting) and the header.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "ClanTestSupport.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZBoardWnd.h"
#include "ZButton.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZListCtrl.h"

namespace {

// Helpers turn the clan window's buttons and member rows into strings, so each table case below is
// checked with a single comparison.
class FPledgeWndTest : public FClanTest {
protected:
    // "1" per enabled button, in the order of EPledgeButton.
    std::string EnabledButtons() const {
        std::string Out;
        // A button the window does not have counts as '0': the null check runs before
        // IsEnableWindow. The result is always PLEDGEBTN_Count characters long, so
        // "111111110111111" means every button but position 8, leave.
        for (INT i = 0; i < PLEDGEBTN_Count; i++) Out += (Wnd->GetButton(i) && Wnd->GetButton(i)->IsEnableWindow()) ? '1' : '0';
        return Out;
    }
    // Sends the control-notify message with the button row's ID as WPARAM through WindowProc and
    // returns its result. The handler cases expect that result to be 1 even when the click is
    // refused.
    INT Click(INT Button) { return Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)GetPledgeButtonRow(Button)->ID, 0); }
    // Row I's cells as "name|level|class|state|online id".
    std::string RowText(INT I) const {
        ZCLVRecord* R = Wnd->GetMemberList()->GetRecordArray()(I);
        std::string Out;
        // Each column's text is followed by "|", and reserved slot 0 is appended last. The
        // expectations show that slot holding the online id, so Ash online as 77 reads
        // "Ash|12|4|1|77".
        for (INT c = 0; c < PLEDGECOL_Count; c++) Out += ToUtf8(R->GetData(c)->GetText()) + "|";
        return Out + std::to_string(R->GetReserved(0));
    }
    void SelectRow(INT I) { Wnd->GetMemberList()->SetSelectedIndex(I, 0); }
};

// One row of the button matrix: the player's Flags and PledgeID set before a show, and the
// EnabledButtons string expected after it.
struct FClanButtonMatrixCase {
    const char* Why;
    DWORD Flags;
    INT PledgeID;
    const char* Enabled;  // invite, give title, remove title, expel, own rights, member rights,
                          // war, truce, leave, crest, drop crest, penalty, emblem, drop emblem, board
};
// Positions follow the order in Enabled. So a plain member's "000010001001001" enables own rights
// (4), leave (8), penalty (11) and board (14). A PledgeID of 0 wins over every flag except
// UF_Noble, which alone still enables the two title buttons.
const FClanButtonMatrixCase GClanButtonMatrix[] = {
    {"master: everything but leave", UF_PledgeMaster, 7, "111111110111111"},
    {"member: leave, own rights, penalty, board", 0, 7, "000010001001001"},
    {"no clan: nothing", 0, 0, "000000000000000"},
    {"no clan outweighs the master flag", UF_PledgeMaster, 0, "000000000000000"},
    {"noble without a clan: the two title buttons", UF_Noble, 0, "011000000000000"},
    {"noble member: titles as well", UF_Noble, 7, "011010001001001"},
    {"noble master: as a master", UF_Noble | UF_PledgeMaster, 7, "111111110111111"},
};

TEST_F(FPledgeWndTest, ButtonsFollowThePlayersStandingAtEveryShow) {
    MakePledgeWnd();
    ASSERT_NE(Wnd, nullptr);
    // Without the player's record nothing changes: the buttons stay as made.
    Wnd->ShowWindow();
    // With no player entered, ShowWindow leaves every button enabled as it was made.
    EXPECT_EQ(EnabledButtons(), "111111111111111");
    User* Player = EnterPlayer();
    // All cases reuse one window and only re-show it. Each show must therefore recompute every
    // button, including turning buttons back on after a "nothing" case.
    for (const FClanButtonMatrixCase& C : GClanButtonMatrix) {
        SCOPED_TRACE(C.Why);
        Player->Flags = C.Flags;
        Player->PledgeID = C.PledgeID;
        Wnd->ShowWindow();
        EXPECT_EQ(EnabledButtons(), C.Enabled);
    }
}

TEST_F(FPledgeWndTest, AMemberIsOneRowWhateverTheCaseOfItsName) {
    MakePledgeWnd();
    Wnd->AddPledgeMember(Member(TEXT("Ash"), 10, 3, 0));
    Wnd->AddPledgeMember(Member(TEXT("Bob"), 2, -1, 0));
    // The same member again, logged on now, spelt otherwise: the row is refreshed in place.
    Wnd->AddPledgeMember(Member(TEXT("ASH"), 12, 4, 77));
    ASSERT_EQ(Wnd->GetMemberList()->GetRecordCount(), 2);
    EXPECT_EQ(RowText(0), "Ash|12|4|1|77");
    EXPECT_EQ(RowText(1), "Bob|2||2|0");
    // A class id of -1 leaves the class cell without text or icon; neither state text shows.
    ZCLVRecord* Bob = Wnd->GetMemberList()->GetRecordArray()(1);
    EXPECT_EQ(Bob->GetData(PLEDGECOL_Class)->GetIcon(), nullptr);
    EXPECT_EQ(Bob->GetData(PLEDGECOL_Class)->IsShowText(), 0);
    EXPECT_EQ(Bob->GetData(PLEDGECOL_State)->IsShowText(), 0);
    // Reserved slot 1 holds the class id as given, here -1, even though the class cell shows
    // nothing.
    EXPECT_EQ(Bob->GetReserved(1), -1);
    // Rows without a name never match: each unnamed member is a row of its own.
    Wnd->AddPledgeMember(Member(TEXT(""), 1, 1, 0));
    Wnd->AddPledgeMember(Member(TEXT(""), 1, 1, 0));
    // Two empty names are never treated as the same member, so the count goes from 2 to 4.
    EXPECT_EQ(Wnd->GetMemberList()->GetRecordCount(), 4);
    Wnd->Clear();
    EXPECT_EQ(Wnd->GetMemberList()->GetRecordCount(), 0);
}

TEST_F(FPledgeWndTest, LevelsSortAsNumbersAndOnlineMembersFirst) {
    MakePledgeWnd();
    Wnd->AddPledgeMember(Member(TEXT("cara"), 10, 1, 0));
    Wnd->AddPledgeMember(Member(TEXT("Bob"), 2, 1, 31));
    Wnd->AddPledgeMember(Member(TEXT("ash"), 9, 1, 0));
    ZCListCtrl* List = Wnd->GetMemberList();
    auto Names = [&] {
        std::string Out;
        for (INT i = 0; i < List->GetRecordCount(); i++) Out += ToUtf8(List->GetRecordArray()(i)->GetData(0)->GetText()) + " ";
        return Out;
    };
    // As text, "10" would sort before "2". The level column orders by number, giving 2, 9, 10.
    List->SortByColumn(PLEDGECOL_Level);
    EXPECT_EQ(Names(), "Bob ash cara ");  // 2 before 9 before 10
    List->SortByColumn(PLEDGECOL_Name);
    EXPECT_EQ(Names(), "ash Bob cara ");  // letter case ignored
    // The state cell is "1" for a nonzero online id and "2" for zero, so Bob, online as 31, comes
    // first.
    List->SortByColumn(PLEDGECOL_State);
    EXPECT_EQ(Names(), "Bob ash cara ");  // "1" (online) before "2"
}

// ---- Buttons --------------------------------------------------------------------------------

struct FClanHandlerCase {
    // One button click: an optional Setup run after the per-case reset, then the requests sent,
    // the newest system line and the dialog id expected. Empty strings mean none.
    const char* Why;
    INT Button;
    std::function<void()> Setup;
    const char* Requests;
    const char* SystemLine;  // the newest system message line
    INT Dialog;              // the general dialog shown, -1 none
};

TEST_F(FPledgeWndTest, EachButtonAsksTheServerOrOpensItsDialog) {
    // In these cases a target flagged 1 (an NPC) is refused like no target. Own privileges asks
    // for the player's own id 500 with 1, while member privileges asks with the row's online id
    // and 2. Without the master flag, member privileges does nothing at all. A logged-off row
    // opens the offline dialog instead of sending a request.
    const FClanHandlerCase Cases[] = {
        {"invite without a target", PLEDGEBTN_Invite, nullptr, "", "no target to invite", -1},
        {"invite an NPC", PLEDGEBTN_Invite, [this] { TargetCharacter(42, TEXT("Guard"), 1); }, "",
         "no target to invite", -1},
        {"invite a player", PLEDGEBTN_Invite, [this] { TargetCharacter(42, TEXT("Rowan"), 0); },
         "NetAskJoinPledge(42)", "", -1},
        {"give a title without a target", PLEDGEBTN_GiveTitle, nullptr, "", "no target for titles", -1},
        {"give a title", PLEDGEBTN_GiveTitle, [this] { TargetCharacter(42, TEXT("Rowan"), 0); }, "", "",
         ZCPledgeWnd::DLG_GiveTitle},
        {"remove a title", PLEDGEBTN_RemoveTitle, [this] { TargetCharacter(42, TEXT("Rowan"), 0); }, "",
         "", ZCPledgeWnd::DLG_RemoveTitle},
        {"register a crest", PLEDGEBTN_RegisterCrest, nullptr, "", "", ZCPledgeWnd::DLG_RegisterCrest},
        {"delete the crest", PLEDGEBTN_DeleteCrest, nullptr, "", "", ZCPledgeWnd::DLG_DeleteCrest},
        {"register an emblem", PLEDGEBTN_RegisterEmblem, nullptr, "", "", ZCPledgeWnd::DLG_RegisterEmblem},
        {"delete the emblem", PLEDGEBTN_DeleteEmblem, nullptr, "", "", ZCPledgeWnd::DLG_DeleteEmblem},
        {"declare war", PLEDGEBTN_DeclareWar, nullptr, "", "", ZCPledgeWnd::DLG_DeclareWar},
        {"offer a truce", PLEDGEBTN_EndWar, nullptr, "", "", ZCPledgeWnd::DLG_EndWar},
        {"expel without a row", PLEDGEBTN_Expel, nullptr, "", "no row", -1},
        {"expel the selected member", PLEDGEBTN_Expel, [this] { SelectRow(0); }, "", "",
         ZCPledgeWnd::DLG_Expel},
        {"leave as a member", PLEDGEBTN_Leave, nullptr, "", "", ZCPledgeWnd::DLG_Leave},
        {"leave as the master", PLEDGEBTN_Leave,
         [this] { Console->GetPlayerInfo()->Flags = UF_PledgeMaster; }, "", "master cannot leave", -1},
        {"penalty", PLEDGEBTN_Penalty, nullptr, "NetUserCommand(100)", "", -1},
        {"own privileges", PLEDGEBTN_OwnPower, nullptr, "NetRequestPledgePower(500, 1, <bytes 0>)", "", -1},
        {"member privileges, not the master", PLEDGEBTN_MemberPower, [this] { SelectRow(0); }, "", "",
         -1},
        {"member privileges of a logged-on member", PLEDGEBTN_MemberPower,
         [this] {
             // Flags is reset to 0 at the top of every pass, so this master flag holds for this
             // case only.
             Console->GetPlayerInfo()->Flags = UF_PledgeMaster;
             SelectRow(0);
         },
         "NetRequestPledgePower(77, 2, <bytes 0>)", "", -1},
        {"member privileges of a logged-off member", PLEDGEBTN_MemberPower,
         [this] {
             Console->GetPlayerInfo()->Flags = UF_PledgeMaster;
             SelectRow(1);
         },
         "", "", ZCPledgeWnd::DLG_MemberOffline},
    };
    MakePledgeWnd();
    // The player belongs to clan 7 for every case, so no case is refused for lacking a clan.
    EnterPlayer()->PledgeID = 7;
    for (const FClanHandlerCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Console->GetPlayerInfo()->Flags = 0;
        Console->m_SelectedActorID = 0;
        // Rows are rebuilt in a fixed order: row 0 is Ash, online as 77, and row 1 is Bob, logged
        // off. Cases that select a row depend on this order.
        Wnd->Clear();
        Wnd->AddPledgeMember(Member(TEXT("Ash"), 10, 3, 77));
        Wnd->AddPledgeMember(Member(TEXT("Bob"), 12, 3, 0));
        // Hiding the dialog, system lines and requests left by the previous case means the checks
        // below see only this click's output.
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
        Console->m_SystemMessageLines.Empty();
        Net->Requests.Empty();
        // A null Setup is skipped, which leaves the click working on the bare reset state.
        if (C.Setup) C.Setup();
        EXPECT_EQ(Click(C.Button), 1);
        EXPECT_EQ(Requests(), C.Requests);
        EXPECT_EQ(LastSystemLine(), C.SystemLine);
        EXPECT_EQ(OpenDialogID(), C.Dialog);
    }
}

TEST_F(FPledgeWndTest, TheExpelQuestionNamesTheMemberAndKeepsItForTheAnswer) {
    MakePledgeWnd();
    EnterPlayer()->PledgeID = 7;
    Wnd->AddPledgeMember(Member(TEXT("Ash"), 10, 3, 77));
    SelectRow(0);
    Click(PLEDGEBTN_Expel);
    ASSERT_EQ(OpenDialogID(), ZCPledgeWnd::DLG_Expel);
    // The dialog keeps the member's name apart from its message text, for use when the question is
    // answered.
    EXPECT_TEXT_EQ(Console->m_pGaraDialogBox1->GetReservedName(), TEXT("Ash"));
    EXPECT_TEXT_EQ(Console->m_pGaraDialogBox1->GetMessage(), TEXT("expel Ash?"));
}

TEST_F(FPledgeWndTest, PrivilegeButtonsOpenThePrivilegeWindowOnTheirMember) {
    MakePledgeWnd();
    User* Player = EnterPlayer();
    Player->PledgeID = 7;
    ASSERT_NE(Empower(), nullptr);
    // Own privileges targets the player: id 500 and name Hero, the same id the handler table
    // expects in its own-privilege request.
    Click(PLEDGEBTN_OwnPower);
    EXPECT_EQ(Empower()->GetViewMode(), (INT)ZCEmpowerWnd::MODE_Own);
    EXPECT_EQ(Empower()->GetTargetID(), 500);
    EXPECT_TEXT_EQ(*Empower()->GetTargetName(), TEXT("Hero"));
    EXPECT_TRUE(Empower()->IsShowWindow());
    // Hidden so the member-privilege click below must show the window again.
    Empower()->HideWindow();

    // A member added logged off and later logged on opens with the id it has now.
    Player->Flags = UF_PledgeMaster;
    Wnd->AddPledgeMember(Member(TEXT("Ash"), 10, 3, 0));
    // The second add merges into the row made by the first. The privilege window then gets the
    // current id 88 but the row's first spelling, "Ash".
    Wnd->AddPledgeMember(Member(TEXT("ash"), 10, 3, 88));
    SelectRow(0);
    Click(PLEDGEBTN_MemberPower);
    EXPECT_EQ(Empower()->GetViewMode(), (INT)ZCEmpowerWnd::MODE_Member);
    EXPECT_EQ(Empower()->GetTargetID(), 88);
    EXPECT_TEXT_EQ(*Empower()->GetTargetName(), TEXT("Ash"));
}

TEST_F(FPledgeWndTest, TheBoardButtonAsksForTheClanBoardAndShowsTheBoard) {
    MakePledgeWnd();
    ZCBoardWnd* Board = Cast<ZCBoardWnd>(Console->GetInGameConsole()->GetWnd(CWND_Board));
    ASSERT_NE(Board, nullptr);
    Net->Requests.Empty();
    EXPECT_EQ(Click(PLEDGEBTN_Board), 1);
    // Exactly one request, naming the clan board page, and the board window is shown.
    EXPECT_EQ(Requests(), "NetBypassToServer(\"_bbsclan\")");
    EXPECT_TRUE(Board->IsShowWindow());
    // Showing the board asked for no other page.
    EXPECT_EQ(Net->Requests.Num(), 1);
}

// ---- The game master's feed -----------------------------------------------------------------

TEST_F(FPledgeWndTest, TheEngineClanRecordAndMemberStacksBecomeTheWindowsRecords) {
    FQ5PledgeInfo Engine;
    Engine.PledgeID = 7;
    Engine.Name = TEXT("Wardens");
    Engine.MasterName = TEXT("Hero");
    Engine.Level = 4;
    Engine.HoldingFlagA = 1;
    Engine.HoldingFlagB = 2;
    Engine.Value4 = 5;
    Engine.Value5 = 6;
    Engine.State = 3;
    Engine.Word = 8;
    Engine.CrestID = 9;
    Engine.HoldingIDA = 1;
    Engine.HoldingIDB = 2;
    Engine.Flag = 1;
    const ZPledgeInfo Info = ZConsoleWnd::MakePledgeInfo(Engine);
    EXPECT_EQ(Info.PledgeID, 7);
    EXPECT_TEXT_EQ(*Info.Name, TEXT("Wardens"));
    EXPECT_TEXT_EQ(*Info.MasterName, TEXT("Hero"));
    // Values holds Level, HoldingFlagA, HoldingFlagB, Value4 and Value5 in that order. The
    // distinct test numbers make a swapped slot show up at its index.
    const INT Want[ZPledgeInfo::VALUE_COUNT] = {4, 1, 2, 5, 6};
    for (INT i = 0; i < ZPledgeInfo::VALUE_COUNT; i++) EXPECT_EQ(Info.Values[i], Want[i]) << i;
    EXPECT_EQ(Info.State, 3);
    EXPECT_EQ(Info.Word, 8);
    EXPECT_EQ(Info.CrestID, 9);
    EXPECT_EQ(Info.HoldingIDA, 1);
    EXPECT_EQ(Info.HoldingIDB, 2);
    EXPECT_EQ(Info.Flag, 1);

    // A member stack in push order; a short one leaves the rest at the initial values.
    Q5ParamStack Full(10);
    Full.PushBack(FString(TEXT("Ash")));
    // Push order is name, level, class, two zero values, then online id.
    for (INT V : {12, 4, 0, 0, 77}) Full.PushBack(V);
    const ZPledgeMemberInfo A = ZConsoleWnd::ReadPledgeMember(&Full);
    EXPECT_TEXT_EQ(*A.Name, TEXT("Ash"));
    EXPECT_EQ(A.Level, 12);
    EXPECT_EQ(A.ClassID, 4);
    EXPECT_EQ(A.OnlineID, 77);
    Q5ParamStack Short(10);
    // A null pointer where the name goes gives an empty Name. The reader then stops after the
    // level, leaving ClassID at -1 and OnlineID at 0, and the stack is not left flagged as in
    // error.
    Short.PushPointer(nullptr);
    Short.PushBack(3);
    const ZPledgeMemberInfo B = ZConsoleWnd::ReadPledgeMember(&Short);
    EXPECT_EQ(B.Name.Len(), 0);
    EXPECT_EQ(B.Level, 3);
    EXPECT_EQ(B.ClassID, -1);
    EXPECT_EQ(B.OnlineID, 0);
    EXPECT_FALSE(Short.IsError());
}

TEST_F(FPledgeWndTest, SetPledgeInfoKeepsNamesItIsNotGivenAndNeverTheExtraName) {
    MakePledgeWnd();
    ZPledgeInfo First;
    First.PledgeID = 7;
    First.Name = TEXT("Wardens");
    First.MasterName = TEXT("Hero");
    First.ExtraName = TEXT("not copied");
    Wnd->SetPledgeInfo(First);
    ZPledgeInfo Update;
    Update.PledgeID = 8;
    Update.Values[0] = 5;
    // Update has empty names, so the earlier Name and MasterName survive, while PledgeID and
    // Values are replaced. ExtraName is never taken, not even from the first call.
    Wnd->SetPledgeInfo(Update);
    EXPECT_EQ(Wnd->GetPledgeInfo().PledgeID, 8);
    EXPECT_TEXT_EQ(*Wnd->GetPledgeInfo().Name, TEXT("Wardens"));
    EXPECT_TEXT_EQ(*Wnd->GetPledgeInfo().MasterName, TEXT("Hero"));
    EXPECT_EQ(Wnd->GetPledgeInfo().ExtraName.Len(), 0);
    EXPECT_EQ(Wnd->GetPledgeInfo().Values[0], 5);
    // DeletePledgeInfo resets both the names and PledgeID.
    Wnd->DeletePledgeInfo();
    EXPECT_EQ(Wnd->GetPledgeInfo().Name.Len(), 0);
    EXPECT_EQ(Wnd->GetPledgeInfo().PledgeID, 0);
}

// ---- Header ---------------------------------------------------------------------------------

struct FClanHeaderCase {
    // One header case: the names, State, Flag and the two holding flags fed in, and every text
    // expected from one paint.
    const char* Why;
    const TCHAR* Name;
    const TCHAR* Master;
    INT State, Flag, HoldA, HoldB;
    const char* Texts;  // every text drawn, "x,y:text" joined by "; " ({W}: after holding B's name)
};
// In the expectations, labels sit at x 19, values at x 61, the right column at 192 with the level
// value at 208, and rows at y 10, 26 and 42. With no master name, neither the state text nor the
// holdings line is drawn. Holding id 1 shows Greywater, id 2 shows Hollow Hall, and with neither
// flag set the line reads "None".
const FClanHeaderCase GClanHeaderCases[] = {
    {"no clan: the placeholder and the labels", TEXT(""), TEXT(""), 0, 0, 0, 0,
     "19,10:No clan; 19,26:Leader; 192,26:Lv.; 19,42:Holds"},
    {"no master: name, level, labels only", TEXT("Wardens"), TEXT(""), 3, 1, 1, 1,
     "19,10:Wardens; 19,26:Leader; 192,26:Lv.; 208,26:4; 19,42:Holds"},
    {"disbanding, no holdings", TEXT("Wardens"), TEXT("Hero"), 3, 0, 0, 0,
     "19,10:Wardens; 19,26:Leader; 61,26:Hero; 192,10:Disbanding; 192,26:Lv.; 208,26:4; 19,42:Holds; 61,42:None"},
    {"at war, holding A", TEXT("Wardens"), TEXT("Hero"), 0, 1, 1, 0,
     "19,10:Wardens; 19,26:Leader; 61,26:Hero; 192,10:At war; 192,26:Lv.; 208,26:4; 19,42:Holds; 61,42:Greywater"},
    {"at peace, both holdings: B, then A", TEXT("Wardens"), TEXT("Hero"), 0, 0, 1, 1,
     "19,10:Wardens; 19,26:Leader; 61,26:Hero; 192,10:At peace; 192,26:Lv.; 208,26:4; 19,42:Holds; "
     "61,42:Hollow Hall; {W},42:,; {W4},42:Greywater"},
};

TEST_F(FPledgeWndTest, TheHeaderShowsWhatTheClanRecordHolds) {
    MakePledgeWnd();
    UCanvas* Canvas = Engine->Client->GetViewport(0)->Canvas;
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    FTextSize HallSize;
    ZCGDevice::GetTextSize(&HallSize, TEXT("Hollow Hall"));
    // The comma is drawn right after holding B's name, which starts at x 61. The name is measured
    // with the same device the window paints with, so a font change cannot break the expected
    // positions.
    const INT W = 61 + HallSize.Width;
    for (const FClanHeaderCase& C : GClanHeaderCases) {
        SCOPED_TRACE(C.Why);
        Wnd->DeletePledgeInfo();
        ZPledgeInfo Info;
        Info.Name = C.Name;
        Info.MasterName = C.Master;
        Info.Values[0] = 4;
        Info.Values[1] = C.HoldA;
        Info.Values[2] = C.HoldB;
        Info.State = C.State;
        Info.Flag = C.Flag;
        Info.HoldingIDA = 1;
        Info.HoldingIDB = 2;
        Wnd->SetPledgeInfo(Info);
        Canvas->SetRecordCalls(1);
        // Calls are cleared after recording is turned on, so only this paint's calls are read.
        Canvas->ClearCalls();
        EXPECT_EQ(Wnd->OnPaint(&Device), 1);
        std::string Texts;
        for (INT i = 0; i < Canvas->Calls.Num(); i++) {
            const FCanvasCall& Call = Canvas->Calls(i);
            if (!Call.Name.ExactEquals(TEXT("DrawText"))) continue;
            // DrawText's arguments 0 and 1 are absolute; subtracting the window's origin makes
            // them comparable to the table. Argument 3 is the text.
            const INT X = Call.Args[0].AsInt() - Wnd->m_Rect.X, Y = Call.Args[1].AsInt() - Wnd->m_Rect.Y;
            Texts += (Texts.empty() ? "" : "; ") + std::to_string(X) + "," + std::to_string(Y) + ":" +
                     ToUtf8(Call.Args[3].AsString());
        }
        // The comma follows holding B's name by its drawn width, holding A four pixels on.
        std::string Want = C.Texts;
        // Only the "at peace" case holds the marks. For the others, find returns npos and the
        // string is left as written.
        for (const auto& [Mark, Value] : {std::pair<std::string, INT>{"{W}", W}, {"{W4}", W + 4}})
            if (size_t At = Want.find(Mark); At != std::string::npos) Want.replace(At, Mark.size(), std::to_string(Value));
        EXPECT_EQ(Texts, Want);
    }
}

}  // namespace

// The sample game's captions fit the clan page's buttons (76 pixels wide) in the UI font: a
// caption wider than its button is cut at both ends.
TEST_F(FPledgeWndTest, TheSampleCaptionsFitTheirButtons) {
    const std::filesystem::path Content(VELPANE_COMMUNITY_CONTENT_DIR);
    std::error_code Ec;
    std::filesystem::copy_file(Content / "System" / "Normal.gly", std::filesystem::path(GameDir()) / "System" / "Normal.gly",
                               std::filesystem::copy_options::overwrite_existing, Ec);
    // The font file comes from the content build, so a failed copy stops the test with that hint
    // rather than measuring in a missing font.
    ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    // The captions are measured in the font just copied, loaded into slot 0, rather than in
    // whatever font is loaded by default.
    ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
    FString Strings;
    ASSERT_TRUE(appLoadFileToString(Strings, *appFromUTF8((Content / "GameData" / "SystemString.tsv").string())));
    GQ5GameData.ParseSystemStrings(Strings, TEXT("sample content"));
    MakePledgeWnd();
    ASSERT_NE(Wnd, nullptr);
    for (INT i = 0; i < PLEDGEBTN_Count; i++) {
        const FPledgeButtonRow* Row = GetPledgeButtonRow(i);
        ASSERT_NE(Row, nullptr);
        const TCHAR* Caption = GQ5GameData.GetSystemString(Row->Title);
        ASSERT_NE(Caption, nullptr) << Row->Title;
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Caption);
        // A width of 0 would mean nothing was measured, which would make the upper bound pass for
        // any caption.
        EXPECT_GT(Size.Width, 0);
        // Four pixels of the button's width are kept free for the caption, so a 76-pixel button
        // allows at most 72.
        EXPECT_LE(Size.Width, (INT)Wnd->GetButton(i)->GetWindowRect().Width - 4) << ToUtf8(FString(Caption));
    }
}
