// The console's event-match events and what each window hears of them: the game master's
// panel, the spectator view and the two banners are stand-ins filed under their rows of the
// in-game root, logging every call. Also the spectator's shortcut words, the character and
// target events that end at the spectator view, and the two relayed commands.
#include <stdexcept>
#include <string>
#include <vector>

#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleEventMatchViews.h"

namespace {

std::vector<std::string> GEventMatchCalls;

// Every event-match window in one: what it is told, as "<tag>:<call>(<values>)".
class ZCEventMatchTestWnd : public ZCHNTestWnd,
                            public ZConsoleEventMatchPanel,
                            public ZConsoleEventMatchObserver,
                            public ZConsoleEventMatchGMMsg,
                            public ZConsoleEventMatchSpecialMsg,
                            public ZConsoleChatWindow {
public:
    std::string Name;
    UBOOL bThrowOnTeamStart = 0;
    void Log(const std::string& Call) { GEventMatchCalls.push_back(Name + ":" + Call); }
    static std::string S(const FString& Text) { return ToUtf8(Text); }
    static std::string I(INT V) { return std::to_string(V); }

    void ShowWindow() override {
        ZCHNTestWnd::ShowWindow();
        Log("Show");
    }
    // ---- Panel ----
    void NotifyCreateBroadcastGame(const TCHAR* MatchID) override { Log("Create(" + S(MatchID) + ")"); }
    void NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) override {
        if (bThrowOnTeamStart) throw std::runtime_error("team start");
        Log("TeamStart(" + I(MatchID) + "," + I(Team) + "," + I(Value) + ")");
    }
    void NotifyTeamInfo(const FQ5EventMatchMember& M) override {
        Log("Team(" + I(M.Index) + "," + I(M.ObjectID) + "," + S(M.Name) + "," + I(M.Values[9]) + ")");
    }
    void NotifyTeamInfoEnd() override { Log("TeamEnd"); }
    void OnGMInfo(Q5ParamStack* Stack) override { Log("GMInfo(" + I(Stack->Top()) + ")"); }
    void OnGMMemberInfo(Q5ParamStack* Stack) override { Log("GMMember(" + I(Stack->Top()) + ")"); }
    // ---- Spectator view ----
    void NotifyStartObserver(INT MatchID, const FString& A, const FString& B) override {
        Log("Start(" + I(MatchID) + "," + S(A) + "," + S(B) + ")");
    }
    void NotifyScore(INT MatchID, INT A, INT B) override { Log("Score(" + I(MatchID) + "," + I(A) + "," + I(B) + ")"); }
    void NotifyUserInfo(const FQ5EventMatchUserInfo& Info) override {
        Log("User(" + I(Info.ObjectID) + "," + S(Info.Name) + "," + I(Info.Values[7]) + ")");
    }
    void NotifySpellInfoStart(INT MatchID, INT MemberID, INT V) override {
        Log("SpellStart(" + I(MatchID) + "," + I(MemberID) + "," + I(V) + ")");
    }
    void NotifySpellInfo(INT A, INT B, INT C, INT D) override {
        Log("Spell(" + I(A) + "," + I(B) + "," + I(C) + "," + I(D) + ")");
    }
    void NotifySpellInfoEnd() override { Log("SpellEnd"); }
    void NotifyTeamUnlocked(INT MatchID, INT Team) override { Log("Unlocked(" + I(MatchID) + "," + I(Team) + ")"); }
    void NotifyMagicSkillUse(INT Caster, INT Target, INT Skill) override {
        Log("Skill(" + I(Caster) + "," + I(Target) + "," + I(Skill) + ")");
    }
    void NotifyCharInfo(const User& Character) override { Log("CharInfo(" + I(Character.ID) + ")"); }
    void SetUpTarget() override { Log("SetUpTarget"); }
    void ShowPartyWnd() override { Log("ShowPartyWnd"); }
    void LockPosition() override { Log("LockPosition"); }
    void InitPosition() override { Log("InitPosition"); }
    void ToggleShowClassOrName() override { Log("ToggleShowClassOrName"); }
    void SwitchMsgMode() override { Log("SwitchMsgMode"); }
    // ---- Banners ----
    void SetMsg(const FString& Text) override { Log("SetMsg(" + S(Text) + ")"); }
    void SetMsgType(INT Type) override { Log("SetMsgType(" + I(Type) + ")"); }
    // ---- Chat window ----
    INT ExecuteChatLine(const TCHAR* Text, INT Source) override {
        Log("Line(" + S(Text) + "," + I(Source) + ")");
        return 0;
    }
    INT ExecuteChatCommandNumber(INT Type) override {
        Log("Number(" + I(Type) + ")");
        return 0;
    }
    void SetStringInEditBox(const TCHAR*) override {}
    void AddWhisperName(const TCHAR*) override {}
    void AddChatMessage(const TCHAR*, DWORD, INT, INT) override {}
    void EnablePartyChat(INT) override {}
    void EnablePledgeChat(INT) override {}
    void EnableAllyChat(INT) override {}
    void ShowSystemMsgWnd(UBOOL) override {}
    UBOOL IsSystemMsgWndShown() override { return 0; }
    void SetNextChatType(INT) override {}
    ZCWnd* GetChatEditWnd() override { return nullptr; }
};

class FConsoleEventMatchTest : public FConsoleGameTest {
public:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        StartNetwork();
        GEventMatchCalls.clear();
        Panel = FileWnd(CWND_BroadcastGM, "panel", 1);
        Observer = FileWnd(CWND_BroadcastObserver, "view", 1);
        GMMsg = FileWnd(CWND_BroadcastGMMsg, "gmmsg", 0);
        Special = FileWnd(CWND_BroadcastSpecialMsg, "special", 0);
        GEventMatchCalls.clear();
    }
    void TearDown() override {
        GEventMatchCalls.clear();
        FConsoleGameTest::TearDown();
    }
    // A stand-in filed under Row in place of the row's own window.
    ZCEventMatchTestWnd* FileWnd(INT Row, const char* Name, UBOOL bShown) {
        ZCConsole* Root = Console->GetInGameConsole();
        if (ZCWnd* Own = Root->GetWnd(Row)) {
            Root->UnRegisterChildWindow(Own->GetHandle());
            delete Own;
        }
        ZCEventMatchTestWnd* W = Root->AdoptChild(new ZCEventMatchTestWnd(), bShown ? (DWORD)ZWS_SHOW : 0u);
        W->Name = Name;
        EXPECT_EQ(Root->FileRowWnd(Row, W), 1) << Row;
        return W;
    }
    static std::string Calls() {
        std::string Out;
        for (const std::string& C : GEventMatchCalls) Out += (Out.empty() ? "" : " ") + C;
        GEventMatchCalls.clear();
        return Out;
    }
    static FQ5EventMatchMember Member(INT Index, INT ID, const TCHAR* Name) {
        FQ5EventMatchMember M;
        M.Index = Index;
        M.ObjectID = ID;
        M.Name = Name;
        M.Values[9] = 99;  // every value goes on, the last one too
        return M;
    }
    ZCEventMatchTestWnd* Panel = nullptr;
    ZCEventMatchTestWnd* Observer = nullptr;
    ZCEventMatchTestWnd* GMMsg = nullptr;
    ZCEventMatchTestWnd* Special = nullptr;
};

}  // namespace

// Watching starts with mode 1 (the spectator state, then the view learns the match) and ends
// with mode 0 (back to the game); another mode changes nothing.
TEST_F(FConsoleEventMatchTest, ObserverModesSwitchTheStateAndStartWatching) {
    Console->SetUIState(TEXT("GamingState"));
    FQ5EventMatchStart Start;
    Start.MatchID = 7;
    Start.TeamName1 = TEXT("Hawks");
    Start.TeamName2 = TEXT("Wolves");
    Start.Mode = 2;
    Console->OnEventMatchObserver(Start);
    EXPECT_TRUE(Console->IsInUIState(TEXT("GamingState")));
    EXPECT_EQ(Calls(), "");
    Start.Mode = 1;
    Console->OnEventMatchObserver(Start);
    EXPECT_TRUE(Console->IsInUIState(TEXT("BroadcastObserverState")));
    EXPECT_EQ(Calls(), "view:Start(7,Hawks,Wolves)");
    Start.Mode = 0;
    Console->OnEventMatchObserver(Start);
    EXPECT_TRUE(Console->IsInUIState(TEXT("GamingState")));
    EXPECT_EQ(Calls(), "");
}

// Kind 0 is the game master's text on the announcement banner, 1 to 8 a picture banner type;
// both banners are shown after they took the value. Other kinds reach no window.
TEST_F(FConsoleEventMatchTest, MessageKindsChooseTheBanner) {
    const struct {
        BYTE Kind;
        const char* Calls;
    } Cases[] = {
        {0, "gmmsg:SetMsg(Hold the centre) gmmsg:Show"},
        {1, "special:SetMsgType(1) special:Show"},
        {2, "special:SetMsgType(2) special:Show"},
        {8, "special:SetMsgType(8) special:Show"},
        {9, ""},
        {255, ""},  // -1 as the packet's byte
    };
    for (const auto& C : Cases) {
        FQ5EventMatchMessage M;
        M.Kind = C.Kind;
        M.Text = TEXT("Hold the centre");
        Console->OnEventMatchMessage(M);
        EXPECT_EQ(Calls(), C.Calls) << "kind " << (INT)C.Kind;
    }
}

// The team-info sequence: the panel hears it while shown; the spectator view hears the start
// only in the spectator state (even when shown in another), the members and the end while
// shown.
TEST_F(FConsoleEventMatchTest, TeamInfoReachesEachWindowOnlyWhenItMayListen) {
    const struct {
        UBOOL bPanelShown, bViewShown, bSpectatorState;
        const char* Calls;
    } Cases[] = {
        {1, 1, 1,
         "panel:TeamStart(7,2,5) view:TeamStart(7,2,5) panel:Team(3,501,Ann,99) view:Team(3,501,Ann,99) panel:TeamEnd "
         "view:TeamEnd"},
        {1, 1, 0, "panel:TeamStart(7,2,5) panel:Team(3,501,Ann,99) view:Team(3,501,Ann,99) panel:TeamEnd view:TeamEnd"},
        {0, 1, 1, "view:TeamStart(7,2,5) view:Team(3,501,Ann,99) view:TeamEnd"},
        {1, 0, 1, "panel:TeamStart(7,2,5) view:TeamStart(7,2,5) panel:Team(3,501,Ann,99) panel:TeamEnd"},
        {0, 0, 0, ""},
    };
    for (const auto& C : Cases) {
        Console->SetUIState(C.bSpectatorState ? TEXT("BroadcastObserverState") : TEXT("GamingState"));
        // The state shows and hides its windows; the case decides afterwards.
        for (auto [W, bShown] : {std::pair{Panel, C.bPanelShown}, std::pair{Observer, C.bViewShown}}) {
            if (bShown) W->ZCHNTestWnd::ShowWindow();
            else W->HideWindow();
        }
        GEventMatchCalls.clear();
        Console->OnEventMatchTeamInfoStart(7, 2, 5);
        Console->OnEventMatchTeamInfo(Member(3, 501, TEXT("Ann")));
        Console->OnEventMatchTeamInfoEnd();
        EXPECT_EQ(Calls(), C.Calls) << C.bPanelShown << C.bViewShown << C.bSpectatorState;
    }
}

// The events that reach one window whatever is shown.
TEST_F(FConsoleEventMatchTest, MatchEventsReachTheirWindow) {
    Panel->HideWindow();
    Observer->HideWindow();
    GEventMatchCalls.clear();
    Console->OnEventMatchCreate(12);
    Console->OnEventMatchScore(7, 2, 1);
    FQ5EventMatchUserInfo Info;
    Info.ObjectID = 501;
    Info.Name = TEXT("Ann");
    Info.Values[7] = 42;
    Console->OnEventMatchUserInfo(Info);
    Console->OnEventMatchSpellInfoStart(7, 501, 0);
    Console->OnEventMatchSpellInfo(1, 20, 3, 90);
    Console->OnEventMatchSpellInfoEnd();
    Console->OnEventMatchTeamUnlocked(7, 1);
    User Caster, Target;
    Caster.ID = 501;
    Target.ID = 602;
    Console->OnReceiveMagicSkillUse(Caster, Target, 26);
    EXPECT_EQ(Calls(),
              "panel:Create(12) view:Score(7,2,1) view:User(501,Ann,42) view:SpellStart(7,501,0) view:Spell(1,20,3,90) "
              "view:SpellEnd view:Unlocked(7,1) view:Skill(501,602,26)");
}

// The panel is shown by the test event and by the match-state event, which it then reads; a
// joined member goes to it as it is.
TEST_F(FConsoleEventMatchTest, PanelEventsShowItAndHandOnTheirStacks) {
    Panel->HideWindow();
    GEventMatchCalls.clear();
    Console->OnEventMatchGMTest();
    EXPECT_EQ(Calls(), "panel:Show");
    Panel->HideWindow();
    Q5ParamStack State(10);
    State.PushBack(7);
    Console->ShowEventMatchPanelEvent(&State);
    EXPECT_EQ(Calls(), "panel:Show panel:GMInfo(7)");
    EXPECT_TRUE(Panel->IsShowWindow());
    Q5ParamStack Joined(10);
    Joined.PushBack(8);
    Console->UpdateEventMatchPanelEvent(&Joined);
    EXPECT_EQ(Calls(), "panel:GMMember(8)");
}

// A character that appears is the spectator view's only in the spectator state; a new target
// reaches it after the console's own work, in any state.
TEST_F(FConsoleEventMatchTest, CharacterAndTargetEventsEndAtTheSpectatorView) {
    User Character;
    Character.ID = 501;
    Console->SetUIState(TEXT("GamingState"));
    GEventMatchCalls.clear();
    Console->OnCharInfo(Character);
    EXPECT_EQ(Calls(), "");
    Console->SetUIState(TEXT("BroadcastObserverState"));
    GEventMatchCalls.clear();
    Console->OnCharInfo(Character);
    EXPECT_EQ(Calls(), "view:CharInfo(501)");
    Console->ReceiveTargetLevelDiff(3);
    EXPECT_EQ(Calls(), "view:SetUpTarget");
}

// The spectator's key words run the view's commands; the target-name word is the console's
// own (the canvas flag), and without the view the key is still taken.
TEST_F(FConsoleEventMatchTest, ShortcutWordsRunTheSpectatorCommands) {
    const struct {
        const TCHAR* Word;
        const char* Calls;
    } Cases[] = {
        {TEXT("BroadcastShowPartyWindow"), "view:ShowPartyWnd"},
        {TEXT("BroadcastLockPosition"), "view:LockPosition"},
        {TEXT("BroadcastInitPosition"), "view:InitPosition"},
        {TEXT("BroadcastToggleShowClassOrName"), "view:ToggleShowClassOrName"},
        {TEXT("BroadcastSwitchMessageMode"), "view:SwitchMsgMode"},
        {TEXT("BroadcastToggleTargetName"), ""},
    };
    for (const auto& C : Cases) {
        FShortcutCommand Binding;
        Binding.Command = C.Word;
        EXPECT_EQ(Console->ExecuteShortcutCommand(Binding), 1) << ToUtf8(C.Word);
        EXPECT_EQ(Calls(), C.Calls) << ToUtf8(C.Word);
    }
    ZCConsole* Root = Console->GetInGameConsole();
    Root->UnRegisterChildWindow(Observer->GetHandle());
    delete Observer;
    FShortcutCommand Binding;
    Binding.Command = TEXT("BroadcastLockPosition");
    EXPECT_EQ(Console->ExecuteShortcutCommand(Binding), 1);
    EXPECT_EQ(Calls(), "");
}

// The engine's chat line runs as relayed text (it may chat, never reach the engine's
// console); an action word runs the chat command the game data gives it.
TEST_F(FConsoleEventMatchTest, RelayedCommandsGoToTheChatWindow) {
    FileWnd(CWND_Chat, "chat", 1);
    Console->ExecuteCommand(TEXT("hello there"));
    Console->ExecuteCommandFromAction(TEXT("NoSuchWord"));
    EXPECT_EQ(Calls(), "chat:Line(hello there," + std::to_string(CHATSRC_Engine) + ") chat:Number(" +
                           std::to_string(GQ5GameData.GetCommandTypeFromAction(TEXT("NoSuchWord"))) + ")");
}

// A window's failure passes through the operations with their names spelt right in the crash
// call-stack text.
TEST_F(FConsoleEventMatchTest, FailuresNameTheOperationsInTheCallStack) {
    Panel->bThrowOnTeamStart = 1;
    appClearCallStackText();
    EXPECT_THROW(Console->OnEventMatchTeamInfoStart(7, 1, 0), std::runtime_error);
    const std::string Stack = ToUtf8(appGetCallStackText());
    EXPECT_NE(Stack.find("ZConsoleWnd::OnEventMatchTeamInfoStart"), std::string::npos) << Stack;
    EXPECT_EQ(Stack.find("ZConsoel"), std::string::npos) << Stack;
    appClearCallStackText();
}
