// The character lobby: characters added (seven at most), selection by the blocked flag and
// the deletion countdown, the delete and restore questions, the game-start conditions, and
// the name-tag colours and bars of the character list.
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "LobbyTestSupport.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZLobbyWnd.h"

namespace {

// The header row names the columns. Message 78's "$s1" is replaced by the character's name, as
// "Delete Bo?", and message 1555 is the restore question.
FString LobbyTestMessages() {
    FString Rows = TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n");
    Rows += TEXT("77\tNo room for another character\tNone\tNone\t0\tFFFFFFFF\n");
    Rows += TEXT("78\tDelete $s1?\tNone\tNone\t0\tFFFFFFFF\n");
    Rows += TEXT("205\tThat name cannot be shown\tNone\tNone\t0\tFFFFFFFF\n");
    Rows += TEXT("1555\tRestore this character?\tNone\tNone\t0\tFFFFFFFF\n");
    return Rows;
}

// A character of the account: state letters as the server sends it
// ('L' last used, 'W' waiting for deletion, 'B' blocked, 'N' negative countdown).
User LobbyChar(const char* Name, const char* State = "") {
    // Each record starts at level 10 with 100 of 100 HP and the given name. The state letters then
    // change the flags.
    User U;
    U.Name = appFromUTF8(std::string(Name));
    U.Level = 10;
    U.HP = U.MaxHP = 100;
    U.ClassName = TEXT("Engine.Pawn");
    for (const char* C = State; *C; C++) {
        if (*C == 'L') U.bLastUsed = 1;
        // 'W' sets 3 days and 1 hour, 3 × 86400 + 3600 = 262800 seconds. Letters are applied in
        // order, so a later 'N' overrides it with -1.
        if (*C == 'W') U.DeleteCountdown = 3 * 86400 + 3600;
        if (*C == 'B') U.bBlocked = 1;
        if (*C == 'N') U.DeleteCountdown = -1;
    }
    return U;
}

}  // namespace

// SetUp clears the game data and loads only the lobby messages. It also checks that the lobby, its
// character list and its dialog exist before any test runs.
class FLobbyWndTest : public FLobbyAreaTest {
protected:
    void SetUp() override {
        FLobbyAreaTest::SetUp();
        GQ5GameData.Clear();
        GQ5GameData.ParseSystemMsgs(LobbyTestMessages(), TEXT("lobby test"));
        Lobby = dynamic_cast<ZCLobbyWnd*>(Root()->GetWnd(CWND_Lobby));
        ASSERT_NE(Lobby, nullptr);
        List = Lobby->GetPawnSelect();
        ASSERT_NE(List, nullptr);
        ASSERT_NE(Lobby->GetDialog(), nullptr);
    }
    void Add(const std::vector<User>& Chars) {
        // Characters are added through the console, as the server's records are, so the lobby's
        // counts, selection and scene calls all follow from this path.
        for (const User& U : Chars) Console->AddCharacterInfo(U);
    }
    // Start and delete buttons: "SD" enabled, "--" disabled.
    std::string Buttons() const {
        // One letter for each button, start first: "S-" means start is enabled and delete is
        // disabled.
        std::string Out;
        Out += Lobby->GetStartWnd()->GetStartButton()->IsEnableWindow() ? 'S' : '-';
        Out += Lobby->GetFunctionWnd()->GetDeleteButton()->IsEnableWindow() ? 'D' : '-';
        return Out;
    }

    // "" when Wanted appear in Calls in this order (others may stand between), else the
    // first one missing.
    static std::string InOrder(const std::vector<std::string>& Calls, const std::vector<std::string>& Wanted) {
        // The search resumes after each match. With Calls {a, x, b}, Wanted {a, b} gives "".
        // Wanted {b, a} finds b at 2, then reaches the end looking for a and returns "a".
        size_t At = 0;
        for (const std::string& W : Wanted) {
            while (At < Calls.size() && Calls[At] != W) At++;
            if (At == Calls.size()) return W;
            At++;
        }
        return "";
    }
    void DisableStartAndDelete() {
        // Both buttons are disabled first, so a later "SD" shows that the code under test enabled
        // them.
        Lobby->GetStartWnd()->GetStartButton()->SetEnable(0);
        Lobby->GetFunctionWnd()->GetDeleteButton()->SetEnable(0);
    }

    ZCLobbyWnd* Lobby = nullptr;
    ZCPawnSelectWnd* List = nullptr;
};

TEST_F(FLobbyWndTest, SevenCharactersAreTakenAndTheEighthRefused) {
    // Each of the seven accepted characters returns 1 and adds one InsertSelectCharacterInfo call
    // with its slot and name. The eighth returns 0 and changes no count.
    for (INT i = 0; i < 7; i++)
        EXPECT_EQ(Console->AddCharacterInfo(LobbyChar(("Hero" + std::to_string(i)).c_str())), 1);
    EXPECT_EQ(Console->AddCharacterInfo(LobbyChar("Eighth")), 0);
    EXPECT_EQ(Lobby->GetCount(), 7);
    EXPECT_EQ(List->GetCount(), 7);
    EXPECT_EQ(List->GetNames()->GetElementCount(), 7);
    // Slot 7 is past the last filled slot, 6, so it has no name.
    EXPECT_EQ(List->GetCharacterName(7), nullptr);
    const std::vector<std::string> Calls = TakeCalls();
    ASSERT_EQ(Calls.size(), 7u);
    EXPECT_EQ(Calls[0], "InsertSelectCharacterInfo(0, Hero0)");
    EXPECT_EQ(Calls[6], "InsertSelectCharacterInfo(6, Hero6)");
    // With seven the new-character button only shows message 77.
    Lobby->GetFunctionWnd()->OnNewCharacterBtnClick();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(ToUtf8(Console->m_LoginMessage), "No room for another character");
}

// A click on a character of the scene picks it in the character list as the drop-down would,
// and puts an open question away; the same character again replays its animation.
TEST_F(FLobbyWndTest, AClickOnACharacterOfTheSceneSelectsItInTheList) {
    // The pawn is marked as lobby character 2, and Engine->HitActor makes the mouse press land on
    // it. The dialog is shown so the test can see that the click puts it away.
    Add({LobbyChar("Ana"), LobbyChar("Bo"), LobbyChar("Cy")});
    Console->SetState(4);
    APawn* Pawn = Cast<APawn>(UObject::StaticConstructObject(APawn::StaticClass(), UObject::GetTransientPackage()));
    ASSERT_NE(Pawn, nullptr);
    Pawn->bLobbyCharacter = 1;
    Pawn->LobbyCharacterIndex = 2;
    Pawn->AnimSequence = TEXT("Greet");
    Pawn->AnimRate = 1.f;
    Engine->HitActor = Pawn;
    Lobby->GetDialog()->ShowWindow();
    TakeCalls();
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, 0), 1);
    // The first press selects slot 2 in the list and in the drop-down, enables both buttons,
    // reports SelectedCharacterNum(2) and plays no animation.
    EXPECT_EQ(List->GetSelectedIndex(), 2);
    EXPECT_EQ(List->GetNames()->GetSelectedNum(), 2);
    EXPECT_FALSE(Lobby->GetDialog()->IsShowWindow());
    EXPECT_EQ(Buttons(), "SD");
    const std::vector<std::string> Calls = TakeCalls();
    EXPECT_NE(std::find(Calls.begin(), Calls.end(), "SelectedCharacterNum(2)"), Calls.end());
    EXPECT_TRUE(Pawn->AnimCalls.Num() == 0);
    // The character already selected: it greets again.
    EXPECT_EQ(Console->DispatchWndMsg(WM_LBUTTONDOWN, 0, 0), 1);
    // A press on the character already selected plays its animation once instead of selecting it
    // again.
    EXPECT_EQ(Pawn->AnimCalls.Num(), 1);
    // The hit actor is cleared before the pawn is destroyed.
    Engine->HitActor = nullptr;
    Pawn->ConditionalDestroy();
}

TEST_F(FLobbyWndTest, NewCharacterAsksTheServerBelowSeven) {
    // With one character, below the limit of seven, the button sends a single NetNewCharacter()
    // and nothing else.
    Add({LobbyChar("Ana")});
    Lobby->GetFunctionWnd()->OnNewCharacterBtnClick();
    EXPECT_EQ(TakeRequests(), (std::vector<std::string>{"NetNewCharacter()"}));
}

TEST_F(FLobbyWndTest, LastUsedCharacterIsSelectedUnlessWaitingOrBlocked) {
    struct FCase {
        const char* Why;
        const char* State;
        INT Selected;
        const char* Buttons;
    };
    // Only "L" alone selects slot 1 and enables both buttons. With 'W' or 'B' as well, the
    // selection stays -1 and both buttons stay off. The scene is told SelectedCharacterNum(1) only
    // when slot 1 is selected.
    const FCase Cases[] = {
        {"last used, free: selected", "L", 1, "SD"},
        {"last used, waiting for deletion: not selected", "LW", -1, "--"},
        {"last used, blocked: selected and refused", "LB", -1, "--"},
        {"last used, blocked and waiting: selected and refused", "LBW", -1, "--"},
        {"not last used: not selected", "", -1, "--"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        // The list, buttons and recorded calls are reset for each case, so no selection carries
        // over.
        Lobby->ClearCharacterList();
        DisableStartAndDelete();  // as at creation
        Console->Calls.Empty();
        Add({LobbyChar("Ana"), LobbyChar("Bo", C.State), LobbyChar("Cy")});
        EXPECT_EQ(List->GetSelectedIndex(), C.Selected);
        EXPECT_EQ(Buttons(), C.Buttons);
        const std::vector<std::string> Calls = TakeCalls();
        const bool bTold = std::find(Calls.begin(), Calls.end(), "SelectedCharacterNum(1)") != Calls.end();
        EXPECT_EQ(bTold, C.Selected == 1);
    }
}

TEST_F(FLobbyWndTest, SelectionFollowsBlockedFlagAndCountdown) {
    Add({LobbyChar("Ana"), LobbyChar("Bo", "B"), LobbyChar("Cy", "W"), LobbyChar("Di", "N")});
    TakeCalls();
    struct FCase {
        const char* Why;
        INT Index;
        INT Selected;
        const char* Call;
        const char* Buttons;
        UBOOL bDialog;
    };
    // A free character is selected and reported. A blocked one gives -1 with no call. A waiting
    // one keeps index 2, reports -1 and opens the restore question. A countdown of -1 sets the
    // index silently. Indices 4 (the count), 7 and -2 give -1.
    const FCase Cases[] = {
        {"a free character", 0, 0, "SelectedCharacterNum(0)", "SD", 0},
        {"a blocked one is refused", 1, -1, nullptr, "--", 0},
        {"a waiting one asks to restore", 2, 2, "SelectedCharacterNum(-1)", "--", 1},
        {"a negative countdown only moves the index", 3, 3, nullptr, "--", 0},
        {"the count itself names no record", 4, -1, nullptr, "--", 0},
        {"nor does the eighth slot", 7, -1, nullptr, "--", 0},
        {"nor a negative index", -2, -1, nullptr, "--", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        // The dialog is hidden and cleared each round, so the dialog ID check sees only what this
        // selection opened.
        Lobby->GetDialog()->HideWindow();
        Lobby->GetDialog()->Clear();
        DisableStartAndDelete();
        List->SelectCharacter(C.Index);
        EXPECT_EQ(List->GetSelectedIndex(), C.Selected);
        EXPECT_EQ(Buttons(), C.Buttons);
        const std::vector<std::string> Calls = TakeCalls();
        EXPECT_EQ(Calls, C.Call ? std::vector<std::string>{C.Call} : std::vector<std::string>{});
        EXPECT_EQ(Lobby->GetDialog()->GetDialogID() == LOBBY_DIALOG_Restore, (bool)C.bDialog);
    }
}

TEST_F(FLobbyWndTest, RestoreQuestionSendsRestoreOnYesAndClearsOnNo) {
    struct FCase {
        const char* Why;
        UBOOL bYes;
        std::vector<std::string> Requests;
    };
    const FCase Cases[] = {
        {"yes restores that character", 1, {"NetCharacterRestore(1)"}},
        {"no just clears the selection", 0, {}},
    };
    // Both answers end with no selection in the list or the drop-down, both buttons enabled and
    // SelectedCharacterNum(-1). Only yes sends NetCharacterRestore with the slot, here 1.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Lobby->ClearCharacterList();
        Add({LobbyChar("Ana"), LobbyChar("Cy", "W")});
        List->SelectCharacter(1);
        ZCGaraDialogBox* Dialog = Lobby->GetDialog();
        ASSERT_EQ(Dialog->GetDialogID(), LOBBY_DIALOG_Restore);
        EXPECT_EQ(ToUtf8(Dialog->GetMessage()), "Restore this character?");
        TakeRequests();
        TakeCalls();
        if (C.bYes) Dialog->OnOKBtnClick();
        else Dialog->OnCancelBtnClick();
        EXPECT_EQ(TakeRequests(), C.Requests);
        EXPECT_EQ(List->GetSelectedIndex(), -1);
        EXPECT_EQ(List->GetNames()->GetSelectedNum(), -1);
        EXPECT_EQ(Buttons(), "SD");
        const std::vector<std::string> Calls = TakeCalls();
        EXPECT_NE(std::find(Calls.begin(), Calls.end(), "SelectedCharacterNum(-1)"), Calls.end());
    }
}

TEST_F(FLobbyWndTest, DeleteAsksWithTheNameAndSendsOnYesOnly) {
    struct FCase {
        const char* Why;
        UBOOL bYes;
        std::vector<std::string> Requests;
        INT SelectedAfter;
    };
    const FCase Cases[] = {
        {"yes deletes the selected character", 1, {"NetCharacterDelete(1)"}, 1},
        {"no clears the selection and enables the buttons", 0, {}, -1},
    };
    // Yes sends NetCharacterDelete(1) and leaves slot 1 selected. No sends nothing, clears the
    // selection to -1 and enables both buttons.
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Lobby->ClearCharacterList();
        Add({LobbyChar("Ana"), LobbyChar("Bo")});
        List->SelectCharacter(1);
        Lobby->GetFunctionWnd()->OnDelCharacterBtnClick();
        ZCGaraDialogBox* Dialog = Lobby->GetDialog();
        ASSERT_EQ(Dialog->GetDialogID(), LOBBY_DIALOG_Delete);
        EXPECT_EQ(ToUtf8(Dialog->GetMessage()), "Delete Bo?");
        TakeRequests();
        if (C.bYes) Dialog->OnOKBtnClick();
        else Dialog->OnCancelBtnClick();
        EXPECT_EQ(TakeRequests(), C.Requests);
        EXPECT_EQ(List->GetSelectedIndex(), C.SelectedAfter);
        if (!C.bYes) { EXPECT_EQ(Buttons(), "SD"); }
    }
}

// The lobby's dialog is not modal: while a question is open another character may be chosen,
// and the server's list may come again (selecting its last-used character). Yes acts on the
// character the question was put for, in the slot it holds now, and on no other.
TEST_F(FLobbyWndTest, DeleteAndRestoreAnswerTheCharacterTheQuestionNamed) {
    // With Bo in slot 1, choosing another character still answers for slot 1. A new list moves the
    // answer to Bo's new slot, 2 or 0. A list without Bo makes yes send nothing.
    struct FCase {
        const char* Why;
        UBOOL bDelete;                // the delete question, else the restore question
        std::vector<User> Again;      // the list the server sends while the question is open
        INT ChosenAfter;              // a character chosen then (-1: none)
        std::vector<std::string> Requests;
    };
    const FCase Cases[] = {
        {"delete, another chosen", 1, {}, 2, {"NetCharacterDelete(1)"}},
        {"delete, the list again with Bo last", 1, {LobbyChar("Cy", "L"), LobbyChar("Ana"), LobbyChar("Bo")}, -1, {"NetCharacterDelete(2)"}},
        {"delete, the list again without Bo", 1, {LobbyChar("Ana", "L"), LobbyChar("Cy")}, -1, {}},
        {"restore, another chosen", 0, {}, 0, {"NetCharacterRestore(1)"}},
        {"restore, the list again with Bo first", 0, {LobbyChar("Bo", "W"), LobbyChar("Ana", "L")}, -1, {"NetCharacterRestore(0)"}},
        {"restore, the list again without Bo", 0, {LobbyChar("Ana", "L"), LobbyChar("Cy")}, -1, {}},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Lobby->ClearCharacterList();
        Add({LobbyChar("Ana"), LobbyChar("Bo", C.bDelete ? "" : "W"), LobbyChar("Cy")});
        List->SelectCharacter(1);
        if (C.bDelete) Lobby->GetFunctionWnd()->OnDelCharacterBtnClick();
        ZCGaraDialogBox* Dialog = Lobby->GetDialog();
        ASSERT_EQ(Dialog->GetDialogID(), C.bDelete ? LOBBY_DIALOG_Delete : LOBBY_DIALOG_Restore);
        if (!C.Again.empty()) {
            Lobby->ClearCharacterList();
            // The new list selects its 'L' character, Cy or Ana, which is not Bo. The ASSERT after
            // it checks that this left the question open with the same ID.
            Add(C.Again);
        }
        if (C.ChosenAfter >= 0) List->SelectCharacter(C.ChosenAfter);
        ASSERT_EQ(Dialog->GetDialogID(), C.bDelete ? LOBBY_DIALOG_Delete : LOBBY_DIALOG_Restore);
        TakeRequests();
        Dialog->OnOKBtnClick();
        EXPECT_EQ(TakeRequests(), C.Requests);
    }
}

TEST_F(FLobbyWndTest, EnterStartsLikeTheStartButton) {
    // Ana is last used, so she is selected in slot 0. Key 13 then sends one request starting
    // "NetGameStart(0,", and the last audio call is StopVoice(1.50, 0).
    Add({LobbyChar("Ana", "L")});
    ASSERT_EQ(List->GetSelectedIndex(), 0);
    TakeRequests();
    Lobby->OnKeyDown(13, 0);
    const std::vector<std::string> Requests = TakeRequests();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].rfind("NetGameStart(0,", 0), 0u) << Requests[0];
    EXPECT_EQ(Engine->Audio->Calls.Num() > 0 ? ToUtf8(Engine->Audio->Calls.Last()) : std::string(), "StopVoice(1.50, 0)");
}

// Enter in the lobby scene, which no window takes, starts the selected character through the
// lobby.
TEST_F(FLobbyWndTest, EnterInTheLobbySceneStartsTheSelectedCharacter) {
    // The console is put in state 4 with the character-select UI state. Focus is removed so that
    // no window takes the key, and the dispatcher returns 1 for it.
    Console->SetState(4);
    Console->SetUIState(TEXT("CharacterSelectState"));
    Add({LobbyChar("Ana")});
    List->SelectCharacter(0);
    ASSERT_EQ(List->GetSelectedIndex(), 0);
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
    TakeRequests();
    EXPECT_EQ(Console->DispatchWndMsg(WM_KEYDOWN, 13, 0), 1);
    const std::vector<std::string> Requests = TakeRequests();
    ASSERT_EQ(Requests.size(), 1u);
    EXPECT_EQ(Requests[0].rfind("NetGameStart(0,", 0), 0u) << Requests[0];
}

TEST_F(FLobbyWndTest, ShowingTheLobbyClearsTheSelection) {
    // Ana starts selected. Showing the lobby clears that to -1, enables both buttons, hides the
    // dialog and reports SelectedCharacterNum(-1).
    Add({LobbyChar("Ana", "L"), LobbyChar("Bo")});
    ASSERT_EQ(List->GetSelectedIndex(), 0);
    DisableStartAndDelete();
    TakeCalls();
    Lobby->ShowWindow();
    EXPECT_EQ(List->GetSelectedIndex(), -1);
    EXPECT_EQ(Buttons(), "SD");
    EXPECT_FALSE(Lobby->GetDialog()->IsShowWindow());
    const std::vector<std::string> Calls = TakeCalls();
    EXPECT_NE(std::find(Calls.begin(), Calls.end(), "SelectedCharacterNum(-1)"), Calls.end());
}

TEST_F(FLobbyWndTest, DeleteAsksNothingWithoutAFreeSelection) {
    Add({LobbyChar("Ana"), LobbyChar("Bo", "B"), LobbyChar("Cy", "W")});
    // Index -1 selects nothing, 1 is blocked and 2 is waiting. The dialog is cleared again after
    // selecting, because a waiting character opens the restore question.
    for (INT Index : {-1, 1, 2}) {
        SCOPED_TRACE(Index);
        Lobby->GetDialog()->Clear();
        List->SelectCharacter(Index);
        Lobby->GetDialog()->Clear();
        Lobby->OnDelCharacterBtnClick();
        EXPECT_NE(Lobby->GetDialog()->GetDialogID(), LOBBY_DIALOG_Delete);
    }
}

TEST_F(FLobbyWndTest, GameStartNeedsAFreeSelectedCharacter) {
    struct FCase {
        const char* Why;
        const char* State;
        INT Select;
        UBOOL bStarts;
    };
    // Only a free selected character starts the game. The request then carries its slot, 1, and
    // the lobby empties, moves to LoadingState and makes its scene calls in the order checked
    // below.
    const FCase Cases[] = {
        {"nothing selected", "", -1, 0},
        {"a waiting character", "W", 1, 0},
        {"a blocked character", "B", 1, 0},
        {"a free character", "", 1, 1},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        Lobby->ClearCharacterList();
        Add({LobbyChar("Ana"), LobbyChar("Bo", C.State)});
        List->SelectCharacter(C.Select);
        // Selecting a waiting character opens the restore question, so the dialog is cleared
        // before the start click.
        Lobby->GetDialog()->Clear();
        TakeRequests();
        TakeCalls();
        Lobby->GetStartWnd()->OnGameStartBtnClick();
        const std::vector<std::string> Requests = TakeRequests();
        if (C.bStarts) {
            ASSERT_EQ(Requests.size(), 1u);
            EXPECT_EQ(Requests[0].rfind("NetGameStart(1,", 0), 0u) << Requests[0];
            EXPECT_EQ(Lobby->GetCount(), 0);
            EXPECT_EQ(List->GetCount(), 0);
            EXPECT_TRUE(Console->GetUIState() == FString(TEXT("LoadingState")));
            // The scene forgets the characters before the start goes out; the intro music
            // stops after it.
            EXPECT_EQ(InOrder(TakeCalls(), {"SelectedCharacterNum(-1)", "ResetSelectCharacterInfo()", "SetState(1)",
                                            "StopIntroMusic()"}),
                      "");
        } else {
            EXPECT_TRUE(Requests.empty());
            EXPECT_EQ(Lobby->GetCount(), 2);
        }
    }
}

TEST_F(FLobbyWndTest, BackReturnsToLogOnAndEmptiesTheList) {
    // Going back sends NetCloseConnection, empties the lobby and returns the UI to LoginState.
    Add({LobbyChar("Ana", "L")});
    TakeRequests();
    Lobby->GetFunctionWnd()->OnGameCancelBtnClick();
    EXPECT_EQ(Lobby->GetCount(), 0);
    EXPECT_TRUE(Console->GetUIState() == FString(TEXT("LoginState")));
    const std::vector<std::string> Requests = TakeRequests();
    EXPECT_NE(std::find(Requests.begin(), Requests.end(), "NetCloseConnection()"), Requests.end());
}

TEST(LobbyPaintTest, NameTagShadeFromCriminalRate) {
    struct FCase {
        INT Rate, Shade;
        DWORD Color;
    };
    // A rate of 0 or less gives shade 0 and white. A positive rate gives at least 100 (1 gives
    // 100) and at most 255 (2000 gives 255). Red stays at FF and green and blue are 255 - shade:
    // 160 gives 95, which is 0x5F.
    const FCase Cases[] = {
        {0, 0, 0xFFFFFFFF},   {-5, 0, 0xFFFFFFFF}, {1, 100, 0xFFFF9B9B}, {160, 160, 0xFFFF5F5F},
        {150, 150, 0xFFFF6969}, {2000, 255, 0xFFFF0000}, {0x7FFFFFFF, 255, 0xFFFF0000},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Rate);
        EXPECT_EQ(LobbyPaint::CriminalShade(C.Rate), C.Shade);
        EXPECT_EQ(LobbyPaint::NameTagColor(C.Rate), C.Color);
    }
}

TEST(LobbyPaintTest, BarsAndExperienceShare) {
    struct FCase {
        const char* Why;
        SQWORD Value, Max;
        INT Full, Width, Height;
    };
    // The width is Full × Value / Max, truncated: 85 × 50 / 100 = 42.5 gives 42, and 85 × 1 / 100
    // = 0.85 gives 0. Over the maximum, the width stays 85 and the height drops from 12 to 10. A
    // maximum of 0 gives width 0.
    const FCase Cases[] = {
        {"over its maximum: full and flatter", 150, 100, 85, 85, 10},
        {"at its maximum", 100, 100, 85, 85, 12},
        {"half", 50, 100, 85, 42, 12},
        {"below one pixel: nothing", 1, 100, 85, 0, 12},
        {"no maximum: nothing", 50, 0, 85, 0, 12},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        const LobbyPaint::FBar Bar = LobbyPaint::GaugeBar(C.Value, C.Max, C.Full);
        EXPECT_EQ(Bar.Width, C.Width);
        EXPECT_EQ(Bar.Height, C.Height);
    }
    // Level 101 is past the table and gives 0.
    EXPECT_EQ(LobbyPaint::ExpAtLevel(2), 68);
    EXPECT_EQ(LobbyPaint::ExpAtLevel(80), 4200000000LL);
    EXPECT_EQ(LobbyPaint::ExpAtLevel(100), 99999999999999LL);
    EXPECT_EQ(LobbyPaint::ExpAtLevel(101), 0);
    // A share of 0.5 at 34 toward level 2's 68 means level 1 starts at 0. Level 79 starts at
    // 2099275834, so a quarter of the way to 4200000000 gives 0.25.
    EXPECT_DOUBLE_EQ(LobbyPaint::ExpShare(1, 34), 0.5);
    EXPECT_NEAR(LobbyPaint::ExpShare(79, 2099275834LL + (4200000000LL - 2099275834LL) / 4), 0.25, 1e-6);
    // The last level and beyond have no next entry: the bar is full, nothing past the table
    // is read.
    EXPECT_DOUBLE_EQ(LobbyPaint::ExpShare(100, 99999999999999LL), 1.0);
    EXPECT_DOUBLE_EQ(LobbyPaint::ExpShare(250, 0), 1.0);
    EXPECT_DOUBLE_EQ(LobbyPaint::ExpShare(0, 0), 0.0);
    // The character record's experience at the ends of 64 bits: no difference wraps.
    EXPECT_LT(LobbyPaint::ExpShare(2, LLONG_MIN), -1e16);
    EXPECT_GT(LobbyPaint::ExpShare(2, LLONG_MAX), 1e16);
    // Every level begins above the one before it.
    for (INT L = 2; L <= 100; L++) EXPECT_GT(LobbyPaint::ExpAtLevel(L), LobbyPaint::ExpAtLevel(L - 1)) << L;
}

TEST(LobbyPaintTest, CriminalRateTextMarksTheTop) {
    // 999998 is written as it is, while 999999 gets a trailing "+".
    EXPECT_EQ(ToUtf8(LobbyPaint::CriminalText(999998)), "999998");
    EXPECT_EQ(ToUtf8(LobbyPaint::CriminalText(999999)), "999999+");
    EXPECT_EQ(ToUtf8(LobbyPaint::CriminalText(0)), "0");
}

// Name tags over the scene's characters: colour from the criminal rate, raised over the
// pawn, a deletion balloon above a waiting character only.
TEST_F(FLobbyWndTest, NameTagsFollowTheSceneRecords) {
    // The tag sits at 30 + 7 + 44 = 81, or 85 for mesh type 0. A countdown of 90061 = 86400 + 3600
    // + 60 + 1 seconds shows as "1d 1h 1m", with the seconds left out. Di is blocked, so she gets
    // no balloon despite her countdown.
    struct FCase {
        const char* Name;
        INT CriminalRate;
        INT Countdown;
        BYTE bBlocked;
        INT MeshType;
        INT TagZ;          // pawn at z 30: + 7 + half height 44, + 4 for mesh type 0
        DWORD Color;
        const char* Balloon;  // drawn 9 above the tag in 0xFFDCDCDC, or none
    };
    const FCase Cases[] = {
        {"Ana", 0, 0, 0, 1, 81, 0xFFFFFFFF, nullptr},
        {"Bo", 1, 0, 0, 0, 85, 0xFFFF9B9B, nullptr},
        {"Cy", 2000, 90061, 0, 1, 81, 0xFFFF0000, "Deleted in : 1d 1h 1m"},
        {"Di", 0, 90061, 1, 1, 81, 0xFFFFFFFF, nullptr},
    };
    // Strings 1108 to 1111 supply the words and unit letters of the balloon text.
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n1108\tDeleted in\n1109\td\n1110\th\n1111\tm\n"), TEXT("lobby test"));
    UCanvas* Canvas = ConstructObject<UCanvas>();
    // The canvas records its draw calls instead of drawing, so the calls can be read back as text.
    Canvas->Init(1024, 768, CANVAS_Recording);
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        APawn* Pawn = ConstructObject<APawn>();
        Pawn->Location = FVector(10.f, 20.f, 30.f);
        User U = LobbyChar(C.Name);
        U.CriminalRate = C.CriminalRate;
        U.DeleteCountdown = C.Countdown;
        U.bBlocked = C.bBlocked;
        U.MeshType = C.MeshType;
        U.Pawn = Pawn;
        // The scene holds only this record in slot 0, so each paint draws one tag at most.
        Console->ResetSelectCharacterInfo();
        Console->InsertSelectCharacterInfo(0, U);
        Canvas->ClearCalls();
        Lobby->OnPaint(&Device);
        std::string Drawn;
        for (const FCanvasCall& Call : Canvas->Calls) {
            const std::string S = ToUtf8(Call.ToString());
            if (S.rfind("Draw3DCoordText", 0) == 0 || S.rfind("DrawChatting", 0) == 0) Drawn += (Drawn.empty() ? "" : "|") + S;
        }
        // The colour is printed through an INT cast, so 0xFFFFFFFF appears as -1.
        std::string Expected = "Draw3DCoordText(10, 20, " + std::to_string(C.TagZ) + ", " + std::to_string((INT)C.Color) +
                               ", \"" + C.Name + "\", 0, 2, 0, 1, 0)";
        if (C.Balloon)
            Expected += "|DrawChatting(10, 20, " + std::to_string(C.TagZ + 9) + ", " + std::to_string((INT)0xFFDCDCDC) +
                        ", \"" + C.Balloon + "\", 2, 0, 0, 0, 1, 0)";
        EXPECT_EQ(Drawn, Expected);
        Console->ResetSelectCharacterInfo();
        Pawn->ConditionalDestroy();
    }
    Device.SetCanvas(nullptr);
    Canvas->ConditionalDestroy();
}

// The name caption ends before the drop-down of names beside it.
TEST_F(FLobbyWndTest, TheNameLabelEndsBeforeTheDropDown) {
    // The UI font is loaded so that GetTextSize returns a real width for "Name". The caption's x
    // plus that width must not pass the drop-down's left edge.
    LoadUIFont();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n50\tName\n88\tLv.\n101\tReputation\n"), TEXT("lobby test"));
    UCanvas* Canvas = ConstructObject<UCanvas>();
    Canvas->Init(1024, 768, CANVAS_Recording);
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    List->OnPaint(&Device);
    ZCWnd* Names = List->GetNames();
    ASSERT_NE(Names, nullptr);
    bool bDrawn = false;
    for (const FCanvasCall& Call : Canvas->Calls)
        if (Call.Name.ExactEquals(FString(TEXT("DrawText"))) && Call.Args(3).AsString() == TEXT("Name")) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, TEXT("Name"));
            EXPECT_GT(Size.Width, 0);
            EXPECT_LE(Call.Args(0).AsInt() + Size.Width, Names->GetWindowRect().X);
            bDrawn = true;
        }
    EXPECT_TRUE(bDrawn);
}
