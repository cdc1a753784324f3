// The tour (host/demo/tour.list, run by ./run tour) and the host tests go together: every row
// of the tour is run, with the row's frames and options (FHostRunTest::RunTourRow), by a test
// that checks what its scenario says it shows; a row no test runs is a tour nobody checks.
#include "HostRunSupport.h"

namespace {

// Each row of the tour and the test that runs it as the tour does.
struct FTourCheck {
    const char* Row;
    const char* Test;  // "Suite.Name"
};
// Table compared both ways with tour.list: each entry must name a registered test and a row still
// in the tour, and each tour row must appear here. A new tour row therefore needs a line here. Two
// rows may share a test, as "menus" and "replay" do.
const FTourCheck GTourChecks[] = {
    {"logon", "HostRoad.TheLogOnRoadReachesTheServerList"},
    {"road", "HostRoad.TheWholeRoadEntersTheGame"},
    {"lobby", "HostLobby.TheStartButtonAndItsPanelAreEachOnePiece"},
    {"create", "HostCreate.ANewCharacterIsMadeFromTheLobby"},
    {"world", "HostWorld.TheGameOpensOnAHudThatMovesOnWithoutOverlaps"},
    {"world-wide", "HostWorld.TheHudHasNoOverlapsOnAWideScreen"},
    {"ingame", "HostInGame.TheGameStatesShowTheRootWindowsMembers"},
    {"keys", "HostKeys.ABoundKeyOpensItsWindowAndTheSecondPressClosesIt"},
    {"options-1", "HostOptions.AChangedOptionIsWrittenAndReadBackAfterARestart"},
    {"chat", "HostChat.TypedLinesGoOutInTheirChannelsAndComeBack"},
    {"party", "HostParty.TheInvitationIsAskedAndTheAnswerReachesTheServer"},
    {"channel", "HostChannel.TheChannelWindowChatsAndShowsItsParties"},
    {"clan", "HostClan.TheClanPageAsksForThePlayersPrivilegesAndThePrivilegeWindowShowsThem"},
    {"action", "HostAction.EachActionShowsItsOwnIcon"},
    {"petition", "HostPetition.APetitionIsAnsweredAndRatedAndWatchedChatReachesTheSnoopWindows"},
    {"npc", "HostNpc.TheDialogueOpensAndItsLinkReachesTheServer"},
    {"htmlpage", "HostPages.TheNpcViewerShowsScrollsAndChangesItsPage"},
    {"menus", "HostMenus.SystemMenuRestartMenuAndReplayList"},
    {"credits", "HostCredits.TheCreditsShowTheirPagesAndReturnToTheLogOnScreen"},
    {"credits-escape", "HostCreditsEscape.EscapeLeavesTheCreditsForTheLogOnScreen"},
    {"replay", "HostMenus.SystemMenuRestartMenuAndReplayList"},
    {"layout-1", "HostLayout.TheLayoutSavedAtExitIsRestoredAtTheNextStart"},
    {"status", "HostStatus.TheHudFollowsTheServersFight"},
    {"maps", "HostMaps.TheMapTheJournalAndTheQuestTargetFollowThePlayer"},
    {"hotbar", "HostHotbar.ASkillAndAMacroGoOntoTheHotBarAndRun"},
    {"items", "HostItems.TheInventoryTourReachesTheServerAndKeepsTheOrder"},
    {"shops", "HostShops.TheShopsTourReachesTheServerAndEachWindowDraws"},
    {"crafting", "HostCrafting.StoresCraftingAndTheLuxuryShopReachTheServerAndDraw"},
    {"pet", "HostPet.CompanionsTrainingFishingAndTheSmallWindowsThroughTheServer"},
    {"siege", "HostSiege.SiegeSevenSignsHeroesAndOlympiadThroughTheServer"},
    {"manor", "HostManor.ManorPagesSettingsAndASaleThroughTheServer"},
    {"eventmatch-gm", "HostEventMatch.TheGameMasterCreatesLocksAndStartsAMatch"},
    {"eventmatch-watch", "HostEventMatch.TheSpectatorWatchesTheMatch"},
    {"gm", "HostGM.ThePanelOpensTheViewsOfTheTypedCharacter"},
    {"messenger", "HostMessenger.ThePlayerSignsInFromTheWindowAndTheLogHoldsEachStepWithoutSecrets"},
    {"thai", "HostPages.ConvertedThaiPagesKeepTheirFirstParagraph"},
    {"demo", "HostDemo.ScenarioScreenshotsShowWhatChanged"},
    {"ime", "HostDemo.JapaneseCandidateListShowsTheGameCandidateBox"},
    {"script", "HostScript.AClickOnTheSampleButtonReachesTheScriptAndItsNatives"},
    {"sights", "HostSights.TheServerOpensTheSummonTutorialObserverAndDebugWindows"},
    {"pawnviewer", "HostPawnViewer.TheEnginesCommandsShowEachViewerInTurn"},
};

// Walks every suite and test registered with gtest's UnitTest singleton, builds "Suite.Name" for
// each and compares it with Full. It returns false when nothing matches. Tests from other files
// count as long as they are linked into this binary, since gtest registers them before any test
// runs.
bool TestExists(const std::string& Full) {
    const ::testing::UnitTest& All = *::testing::UnitTest::GetInstance();
    for (int i = 0; i < All.total_test_suite_count(); i++) {
        const ::testing::TestSuite& Suite = *All.GetTestSuite(i);
        for (int j = 0; j < Suite.total_test_count(); j++)
            if (std::string(Suite.name()) + "." + Suite.GetTestInfo(j)->name() == Full) return true;
    }
    return false;
}

// The tour test starts no host. It only reads tour.list and checks files beside it through the
// fixture's Bin, and SetUp prepares the host as the other host tests do.
class HostTour : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("world.scenario");
    }
};

}  // namespace

TEST_F(HostTour, EveryRowIsRunByATestThatChecksIt) {
    const std::vector<FTourRow> Rows = ReadTourRows(Bin / ".." / "demo" / "tour.list");
    // A floor on the row count keeps an empty or cut-short read from passing with nothing checked;
    // the table itself holds 41 entries.
    ASSERT_GE(Rows.size(), 40u);
    std::set<std::string> Listed;
    for (const FTourCheck& Check : GTourChecks) {
        Listed.insert(Check.Row);
        // A renamed or deleted test fails here, with the row that still points at it.
        EXPECT_TRUE(TestExists(Check.Test)) << Check.Row << ": no test " << Check.Test;
    }
    std::set<std::string> InTour;
    for (const FTourRow& Row : Rows) {
        InTour.insert(Row.Name);
        // A row of the tour that is missing from the table fails here, so every tour row has a
        // test bound to it.
        EXPECT_TRUE(Listed.count(Row.Name)) << "the tour's row " << Row.Name << " is run by no test";
        // Each row's scenario is expected at demo/<row>.scenario next to tour.list.
        EXPECT_TRUE(std::filesystem::exists(Bin / ".." / "demo" / (Row.Name + ".scenario"))) << Row.Name;
        EXPECT_GT(Row.Frames, 0) << Row.Name;
    }
    // The reverse check: a table entry whose row was dropped from tour.list fails here, so the
    // table keeps no rows the tour no longer plays.
    for (const std::string& Row : Listed) EXPECT_TRUE(InTour.count(Row)) << Row << " is no longer in the tour";
}

// The check every tour row's run makes of its log: errors and things not found are faults,
// wherever on the line they stand; a settings file not written yet is not.
TEST(HostLog, FaultsAreErrorsAndMissingThingsButNotUnwrittenSettings) {
    // Each log line paired with whether HostLogFaults must report it. Lines that merely contain
    // "found", or are plain Log lines, are not faults.
    const struct {
        const char* Line;
        bool bFault;
    } Cases[] = {
        {"Warning: XMLUI ERROR - script not found ,event id : 37", true},
        {"Warning: Texture Q5UI.Foo.Bar_over not found", true},
        {"ScriptWarning: ERROR in a native", true},
        {"Log: Config: chatfilter.ini not found (in /tmp/x/System); its settings take their defaults", false},
        {"Warning: Config: chatfilter.ini not found", true},  // only the log's own settings note is excused
        {"Log: Host: console window started", false},
        {"Log: Server: the name was found", false},
    };
    // All cases are joined into one output with a newline after each. Expected collects the
    // faulting lines in input order, so HostLogFaults must return whole lines in the order they
    // appear.
    std::string Output;
    std::vector<std::string> Expected;
    for (const auto& Case : Cases) {
        Output += std::string(Case.Line) + "\n";
        if (Case.bFault) Expected.push_back(Case.Line);
    }
    EXPECT_EQ(HostLogFaults(Output), Expected);
}
