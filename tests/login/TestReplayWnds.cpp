// The replay list (listing, play, delete, leaving), the replay logo's placement and the
// benchmark windows' calls, against a replay folder the tests fill and the engine's replay
// manager.
#include <gtest/gtest.h>

#include <fstream>

#include "LoginTestSupport.h"
#include "ReplayManager.h"
#include "ZCheckBox.h"
#include "ZListCtrl.h"
#include "ZReplayListWnd.h"
#include "ZReplayWnds.h"

namespace {

namespace fs = std::filesystem;

// The fixture creates a REPLAY folder under the game directory, points the engine at a replay
// manager it owns, and finds the replay list window. TearDown clears that pointer and the replay,
// benchmark and exit globals, so no test leaks them into the next.
class FReplayWndsTest : public FLoginTest {
protected:
    void SetUp() override {
        FLoginTest::SetUp();
        Folder = fs::path(GameDir()) / "REPLAY";
        fs::create_directories(Folder);
        // The manager is a fixture member, so the engine's pointer to it must be cleared in
        // TearDown before the fixture goes away.
        Engine->ReplayManager = &Replay;
        List = dynamic_cast<ZCReplayListWnd*>(Root()->GetWnd(CWND_ReplayList));
        ASSERT_NE(List, nullptr);
        // The exit request is cleared so appIsExitRequested reflects only what the test itself
        // does.
        appClearExitRequest();
    }
    void TearDown() override {
        Engine->ReplayManager = nullptr;
        GQ5ReplayStandAlone = 0;
        GQ5ReplayMode = 0;
        GIsBenchmarking = 0;
        appClearExitRequest();
        FLoginTest::TearDown();
    }

    // A replay file the manager recognises (or, with bOurs 0, any file) under the folder.
    void MakeFile(const std::string& Name, UBOOL bOurs = 1) const {
        // Only the first line differs: with bOurs 0 the file still gets listed, which is all the
        // listing tests need.
        std::ofstream(Folder / Name) << (bOurs ? "VELPANE-REPLAY 1\n" : "something else\n");
    }
    // The rows as "number:name" joined by blanks.
    std::string Rows() const {
        std::string Out;
        ZCListCtrl* L = List->GetList();
        for (INT i = 0; i < L->GetRecordCount(); i++) {
            // Column 0 holds the row number and column 1 the name, the same columns Select
            // compares.
            ZCLVRecord* R = L->GetRecordArray()(i);
            Out += (Out.empty() ? "" : " ") + Text(R->GetData(0)->GetText()) + ":" + Text(R->GetData(1)->GetText());
        }
        return Out;
    }
    // Selects the row whose name is Name.
    void Select(const std::string& Name) {
        ZCListCtrl* L = List->GetList();
        for (INT i = 0; i < L->GetRecordCount(); i++)
            if (Text(L->GetRecordArray()(i)->GetData(1)->GetText()) == Name) {
                L->SetSelectedIndex(i, 0);
                return;
            }
        // The loop returns once a row matches, so reaching here means no row had that name.
        FAIL() << "no row " << Name;
    }
    // The replay manager's and the random generator's log lines since the mark, in order.
    std::vector<std::string> EngineCallsSince(INT Mark) const {
        std::vector<std::string> Out;
        const TArray<FString>& History = appLogHistory();
        for (INT i = Mark; i < History.Num(); i++) {
            const std::string Line = ToUtf8(History(i));
            for (const char* Tag : {"FQ5ReplayManager::", "appRandInit"}) {
                const size_t At = Line.find(Tag);
                if (At != std::string::npos) Out.push_back(Line.substr(At));
            }
        }
        return Out;
    }
    // The mark is the current log length, so EngineCallsSince(LogMark()) starts at the next line
    // logged.
    static INT LogMark() { return appLogHistory().Num(); }

    fs::path Folder;
    FQ5ReplayManager Replay;
    ZCReplayListWnd* List = nullptr;
};

// ---- Listing ----

TEST_F(FReplayWndsTest, RowsNameTheFilesUpToTheirLastDot) {
    // "a.b.Q5R" lists as "a.b", cut at its last dot, and ".Q5R" lists with an empty name. The
    // lower-case "plain.q5r" also counts. notes.txt and the directory named folder.Q5R are left
    // out, giving rows 0 to 2.
    MakeFile("a.b.Q5R");
    MakeFile(".Q5R");
    MakeFile("plain.q5r");
    MakeFile("notes.txt");
    fs::create_directories(Folder / "folder.Q5R");
    List->RefreshList();
    EXPECT_EQ(Rows(), "0: 1:a.b 2:plain");
}

// Three hundred files are made, and only 256 rows are expected; the last row is numbered 255 and
// named r255.
TEST_F(FReplayWndsTest, TheListHoldsTheFirst256FilesOfTheListing) {
    for (INT i = 0; i < 300; i++) {
        char Name[16];
        std::snprintf(Name, sizeof(Name), "r%03d.Q5R", i);
        MakeFile(Name, 0);
    }
    List->RefreshList();
    ZCListCtrl* L = List->GetList();
    ASSERT_EQ(L->GetRecordCount(), 256);
    EXPECT_EQ(Text(L->GetRecordArray()(255)->GetData(1)->GetText()), "r255");
    EXPECT_EQ(Text(L->GetRecordArray()(255)->GetData(0)->GetText()), "255");
}

// A file made after the first show appears on the second, so each show lists the folder again.
TEST_F(FReplayWndsTest, ShowingTheWindowReadsTheFolderAgain) {
    List->ShowWindow();
    EXPECT_EQ(Rows(), "");
    MakeFile("new.Q5R");
    List->ShowWindow();
    EXPECT_EQ(Rows(), "0:new");
}

// Header clicks on both columns, 0 and 1, leave the rows exactly as listed.
TEST_F(FReplayWndsTest, AHeaderClickKeepsTheListingOrder) {
    MakeFile("b.Q5R");
    MakeFile("a.Q5R");
    MakeFile("c.Q5R");
    List->RefreshList();
    const std::string Before = Rows();
    for (INT Column = 0; Column < 2; Column++) Notify(List->GetList(), ZLISTCTRL_HEADER_ID, Column);
    EXPECT_EQ(Rows(), Before);
}

// ---- Play and delete ----

TEST_F(FReplayWndsTest, DeleteRemovesExactlyTheListedFile) {
    // The remaining file's name, "a", is the first part of the deleted "a.b", so deleting must
    // match the whole listed name.
    MakeFile("a.Q5R");
    MakeFile("a.b.Q5R");
    List->RefreshList();
    Select("a.b");
    Notify(List, ZCReplayListWnd::DELETE_ID);
    EXPECT_FALSE(fs::exists(Folder / "a.b.Q5R"));
    EXPECT_TRUE(fs::exists(Folder / "a.Q5R")) << "another replay whose name is the first part";
    EXPECT_EQ(Rows(), "0:a");
}

// Each case expects the first logged manager call to be OnPublicLoad with the row name and both
// option checks. The empty name from ".Q5R" is passed as it is. The manager records the loaded
// name and takes its public mode from the first option, and three plays give a load count of 3.
TEST_F(FReplayWndsTest, PlayHandsTheListedNameAndTheOptionsToTheManager) {
    struct {
        const char* File;
        const char* Row;
        INT bFirst, bSecond;
        const char* Expected;
    } Cases[] = {
        {"a.b.Q5R", "a.b", 0, 0, "FQ5ReplayManager::OnPublicLoad(a.b, 0, 0)"},
        {"x.Q5R", "x", 1, 0, "FQ5ReplayManager::OnPublicLoad(x, 1, 0)"},
        {".Q5R", "", 0, 1, "FQ5ReplayManager::OnPublicLoad(, 0, 1)"},
    };
    for (const auto& C : Cases) MakeFile(C.File);
    List->RefreshList();
    for (const auto& C : Cases) {
        Select(C.Row);
        List->GetOption(0)->SetCheck(C.bFirst);
        List->GetOption(1)->SetCheck(C.bSecond);
        // The mark is taken just before the press so only this press's calls are compared.
        const INT Mark = LogMark();
        Notify(List, ZCReplayListWnd::PLAY_ID);
        const std::vector<std::string> Calls = EngineCallsSince(Mark);
        ASSERT_FALSE(Calls.empty()) << C.File;
        EXPECT_EQ(Calls[0], C.Expected);
        EXPECT_EQ(Text(*Replay.LoadedName), C.Row) << "the manager found the very file";
        EXPECT_EQ(Replay.bPublicMode, C.bFirst);
    }
    EXPECT_EQ(Replay.LoadCount, 3);
}

TEST_F(FReplayWndsTest, NamesThatLeaveTheFolderAreRefused) {
    // On this system a backslash is part of a file name; the file manager reads it as a
    // folder separator, so the name would reach a file outside the replay folder.
    const fs::path Outside = fs::path(GameDir()) / "evil.Q5R";
    // A recognised replay sits outside the folder, so a name that reached it could load or delete
    // it.
    std::ofstream(Outside) << "VELPANE-REPLAY 1\n";
    MakeFile("..\\evil.Q5R");
    List->RefreshList();
    Select("..\\evil");
    const INT Mark = LogMark();
    Notify(List, ZCReplayListWnd::PLAY_ID);
    Notify(List, ZCReplayListWnd::DELETE_ID);
    EXPECT_TRUE(EngineCallsSince(Mark).empty());
    EXPECT_TRUE(fs::exists(Outside));
    // Two refusals are expected, one for play and one for delete, with no manager call and the
    // outside file still present.
    EXPECT_EQ(CountLogLines(TEXT("Replay name refused")), 2);
}

// Dots inside a name keep the file in the replay folder: it plays and is deleted like any.
TEST_F(FReplayWndsTest, ANameWithTwoDotsInsideItIsAReplayOfTheFolder) {
    // Here ".." lies inside the name rather than after a separator, so the name is accepted: it
    // plays, is deleted, and no refusal is logged.
    MakeFile("duel..final.Q5R");
    List->RefreshList();
    Select("duel..final");
    INT Mark = LogMark();
    Notify(List, ZCReplayListWnd::PLAY_ID);
    const std::vector<std::string> Calls = EngineCallsSince(Mark);
    ASSERT_FALSE(Calls.empty());
    EXPECT_EQ(Calls[0], "FQ5ReplayManager::OnPublicLoad(duel..final, 0, 0)");
    Mark = LogMark();
    Notify(List, ZCReplayListWnd::DELETE_ID);
    EXPECT_FALSE(fs::exists(Folder / "duel..final.Q5R"));
    EXPECT_EQ(CountLogLines(TEXT("Replay name refused")), 0);
}

// With no row selected, the play button, Enter through Key, Enter on the list and delete all leave
// the manager silent and the file in place.
TEST_F(FReplayWndsTest, PlayAndDeleteWithoutASelectedRowDoNothing) {
    MakeFile("a.Q5R");
    List->RefreshList();
    const INT Mark = LogMark();
    Notify(List, ZCReplayListWnd::PLAY_ID);
    Key(VK_RETURN);
    List->OnKeyDown(VK_RETURN, 0);
    Notify(List, ZCReplayListWnd::DELETE_ID);
    EXPECT_TRUE(EngineCallsSince(Mark).empty());
    EXPECT_TRUE(fs::exists(Folder / "a.Q5R"));
}

// Enter and a LIST_ID notification each load once, so the count reaches 2.
TEST_F(FReplayWndsTest, EnterPlaysAndADoubleClickPlays) {
    MakeFile("a.Q5R");
    List->RefreshList();
    Select("a");
    List->OnKeyDown(VK_RETURN, 0);
    Notify(List, ZCReplayListWnd::LIST_ID, 0);
    EXPECT_EQ(Replay.LoadCount, 2);
}

// Escape and the exit button act alike. In a stand-alone run they request an exit and stay in
// REPLAYSELECTSTATE; otherwise they return to LOGINSTATE without exiting.
TEST_F(FReplayWndsTest, LeavingEndsAStandAloneRunOrReturnsToTheLogOnScreen) {
    struct {
        INT bStandAlone;
        INT Key;  // 0: the exit button
        UBOOL bExits;
        const char* State;
    } Cases[] = {
        {1, VK_ESCAPE, 1, "REPLAYSELECTSTATE"},
        {0, VK_ESCAPE, 0, "LOGINSTATE"},
        {1, 0, 1, "REPLAYSELECTSTATE"},
        {0, 0, 0, "LOGINSTATE"},
    };
    for (const auto& C : Cases) {
        GQ5ReplayStandAlone = C.bStandAlone;
        Console->SetUIState(TEXT("ReplaySelectState"));
        // The exit request is cleared for each case so a previous case's request does not carry
        // over.
        appClearExitRequest();
        if (C.Key)
            List->OnKeyDown(C.Key, 0);
        else
            Notify(List, ZCReplayListWnd::EXIT_ID);
        EXPECT_EQ(appIsExitRequested(), C.bExits) << C.bStandAlone << " " << C.Key;
        EXPECT_EQ(UIState(), C.State) << C.bStandAlone << " " << C.Key;
    }
}

// ---- Logo ----

TEST_F(FReplayWndsTest, LogosScaleWithTheLargerScreenRatio) {
    // For 1280x1024 the ratios are 1280/1024 = 1.25 and 1024/768 ≈ 1.333, and the larger is the
    // scale. For example, the mini logo height 96 becomes 128 and the logo's Y of 21 becomes 28.
    struct {
        INT X, Y;
        FLOAT Scale;
        ZCReplayLogoWnd::FLogoPlaces Places;
    } Cases[] = {
        {1024, 768, 1.f, {819, 672, 185, 96, 21, 21, 179, 44}},
        {1280, 1024, 1024.f / 768.f, {1006, 896, 247, 128, 28, 28, 238, 59}},
    };
    for (const auto& C : Cases) {
        EXPECT_FLOAT_EQ(ZCReplayLogoWnd::LogoScale(C.X, C.Y), C.Scale);
        const ZCReplayLogoWnd::FLogoPlaces P = ZCReplayLogoWnd::PlaceLogos(C.X, C.Y);
        const INT Got[] = {P.MiniX, P.MiniY, P.MiniW, P.MiniH, P.LogoX, P.LogoY, P.LogoW, P.LogoH};
        const INT Want[] = {C.Places.MiniX, C.Places.MiniY, C.Places.MiniW, C.Places.MiniH,
                            C.Places.LogoX, C.Places.LogoY, C.Places.LogoW, C.Places.LogoH};
        // The value index in the message names which of the eight places differs.
        for (INT i = 0; i < 8; i++) EXPECT_EQ(Got[i], Want[i]) << C.X << "x" << C.Y << " value " << i;
    }
}

// ---- Benchmark and playback ----

class FBenchMarkTest : public FReplayWndsTest {
protected:
    void SetUp() override {
        FReplayWndsTest::SetUp();
        Menu = dynamic_cast<ZCReplayMenuWnd*>(Root()->GetWnd(CWND_ReplayMenu));
        Result = dynamic_cast<ZCBenchMarkResultWnd*>(Root()->GetWnd(CWND_BenchMarkResult));
        ASSERT_NE(Menu, nullptr);
        ASSERT_NE(Result, nullptr);
        ASSERT_NE(Menu->GetPanel(), nullptr);
        // Replay mode is switched on because the replay state update does nothing outside it, as
        // TheStateEventActsOnlyInReplayMode shows.
        GQ5ReplayMode = 1;
    }
    ZCReplayMenuWnd* Menu = nullptr;
    ZCBenchMarkResultWnd* Result = nullptr;
};

// SetState(0) must already log the benchmark flag as 1. The benchmark data is reset next, and the
// random generator is seeded with 0 last.
TEST_F(FBenchMarkTest, BenchmarkSetsTheFlagThenStartsResetsAndSeedsInThisOrder) {
    const INT Mark = LogMark();
    Notify(Menu->GetPanel(), ZCReplayFunctionWnd::BENCHMARK_ID);
    const std::vector<std::string> Expected = {"FQ5ReplayManager::SetState(0) benchmarking 1",
                                               "FQ5ReplayManager::ResetBMData", "appRandInit(0)"};
    EXPECT_EQ(EngineCallsSince(Mark), Expected);
    EXPECT_EQ(GIsBenchmarking, 1);
}

TEST_F(FBenchMarkTest, OKClearsTheFlagResetsReturnsToTheMenuAndItsState) {
    GIsBenchmarking = 1;
    // Manager state 5 with the benchmark flag set maps to the result state checked just below.
    Replay.State = 5;
    Console->UpdateReplayUIState();
    EXPECT_EQ(UIState(), "BENCHMARKRESULTSTATE");
    const INT Mark = LogMark();
    // OK must reset the benchmark data before SetState(1), which already sees the flag as 0.
    Notify(Result, ZCBenchMarkResultWnd::OK_ID);
    const std::vector<std::string> Expected = {"FQ5ReplayManager::ResetBMData",
                                               "FQ5ReplayManager::SetState(1) benchmarking 0"};
    EXPECT_EQ(EngineCallsSince(Mark), Expected);
    EXPECT_EQ(GIsBenchmarking, 0);
    EXPECT_EQ(UIState(), "BENCHMARKMENUSTATE");
}

// For both flag values, Play logs only SetState(0), showing the value as set, and leaves the flag
// untouched.
TEST_F(FBenchMarkTest, PlayStartsPlaybackAndLeavesTheBenchmarkFlag) {
    for (INT Flag : {0, 1}) {
        GIsBenchmarking = Flag;
        const INT Mark = LogMark();
        Notify(Menu->GetPanel(), ZCReplayFunctionWnd::PLAY_ID);
        const std::vector<std::string> Expected = {"FQ5ReplayManager::SetState(0) benchmarking " + std::to_string(Flag)};
        EXPECT_EQ(EngineCallsSince(Mark), Expected);
        EXPECT_EQ(GIsBenchmarking, Flag);
    }
}

TEST_F(FBenchMarkTest, TheStateEventActsOnlyInReplayMode) {
    Console->SetUIState(TEXT("LoginState"));
    GQ5ReplayMode = 0;
    Replay.State = 1;
    Console->UpdateReplayUIState();
    EXPECT_EQ(UIState(), "LOGINSTATE");
}

// The chat window is shown only in state 2 with chat data; states 1 and 5 keep it hidden even with
// chat data.
TEST_F(FBenchMarkTest, PlaybackShowsTheChatOfAReplayThatCarriesIt) {
    ZCWnd* Chat = Root()->GetWnd(CWND_Chat);
    ASSERT_NE(Chat, nullptr);
    struct {
        INT State;
        UBOOL bChat;
        bool bShown;
    } Cases[] = {{2, 1, true}, {2, 0, false}, {1, 1, false}, {5, 1, false}};
    for (const auto& C : Cases) {
        Console->SetUIState(TEXT("LoginState"));
        // The chat is hidden before each case, so a shown chat comes only from this update.
        Chat->HideWindow();
        Replay.State = C.State;
        Replay.bUseChatData = C.bChat;
        Console->UpdateReplayUIState();
        EXPECT_EQ(Chat->IsShowWindow() != 0, C.bShown) << "state " << C.State << " chat " << C.bChat;
    }
}

// The score is split at its first " -- ". The part before it is drawn at 100,150, and the rest,
// separator included, at 170,180. A score without the separator is drawn whole, and the machine
// lines follow at 230, 260 and 290.
TEST_F(FBenchMarkTest, TheScoreIsDrawnInTwoPartsSplitAtItsSeparator) {
    GMachineOS = TEXT("OS");
    GMachineCPU = TEXT("CPU");
    GMachineVideo = TEXT("Video");
    struct {
        const TCHAR* Score;
        std::vector<std::string> Drawn;
    } Cases[] = {
        {TEXT("1234 -- 56 fps"), {"100,150:1234", "170,180: -- 56 fps", "100,230:OS", "100,260:CPU", "100,290:Video"}},
        {TEXT("1234"), {"100,150:1234", "100,230:OS", "100,260:CPU", "100,290:Video"}},
        {TEXT("a -- b -- c"), {"100,150:a", "170,180: -- b -- c", "100,230:OS", "100,260:CPU", "100,290:Video"}},
    };
    for (const auto& C : Cases) {
        Replay.BMScore = C.Score;
        Result->ShowWindow();
        EXPECT_EQ(DrawnTexts(Result), C.Drawn) << Text(C.Score);
    }
    // The machine strings are globals, so they are emptied after the cases.
    GMachineOS = GMachineCPU = GMachineVideo = FString();
}

TEST_F(FBenchMarkTest, WithoutAManagerTheResultKeepsItsScore) {
    Replay.BMScore = TEXT("99 -- x");
    Result->ShowWindow();
    Engine->ReplayManager = nullptr;
    // The second show runs without a manager and is expected to keep the score read on the first
    // show.
    Result->ShowWindow();
    EXPECT_EQ(Text(*Result->GetScore()), "99 -- x");
}

}  // namespace
