// Running actions: one table of (action, target, keys) to what was sent to the server, the
// system messages and chat lines shown and the result.
#include <cstring>
#include <string>
#include <vector>

#include "GameData.h"
#include "KeyState.h"
#include "ReplayManager.h"
#include "TestConsoleSupport.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZGaraDialogBox.h"

namespace {

enum EActionsTarget { AT_None, AT_Player, AT_Npc, AT_PawnOnly };

class FConsoleActionsTest : public FConsoleGameTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.Clear();
        PlatformResetKeyState();
        StartNetwork();
        Load(&FQ5GameData::ParseSystemMsgs, "id\ttext\tsound\tvoice\tkind\tcolour\n"
                                            "50\tOnly players join a channel.\tNone\tNone\t0\tFFFFFFFF\n"
                                            "144\tThat is not a player.\tNone\tNone\t0\tFFFFFFFF\n"
                                            "242\tYou have no target.\tNone\tNone\t0\tFFFFFFFF\n"
                                            "1722\tWhose name?\tNone\tNone\t0\tFFFFFFFF\n");
        Load(&FQ5GameData::ParseUIWords, "group\tkey\ttext\nAction\t1\tOnly on players.\n");
        // The action list: entries 0-13; the social numbers of 12 and 13 are 7 and 0.
        std::string Actions = "use\tid\tsocial\tname\ticon\n";
        for (INT i = 0; i < 14; ++i)
            Actions += "1\t" + std::to_string(i) + "\t" + (i == 12 ? "7" : "0") + "\tA\tI\n";
        Load(&FQ5GameData::ParseActions, Actions.c_str());
        // A game: the player (500) at (1, 2, 3); a player (700) and an NPC (701) nearby.
        StartPlayer();
        AddUser(500, TEXT("Hero"), 0);
        AddUser(700, TEXT("Pat"), 0);
        AddUser(701, TEXT("Wolf"), UF_NonPlayer);
        Replay.bRecording = 0;
        Engine->ReplayManager = &Replay;
    }
    void TearDown() override {
        PlatformResetKeyState();
        if (Engine) Engine->ReplayManager = nullptr;
        GQ5GameData.Clear();
        FConsoleGameTest::TearDown();
    }
    void Load(INT (FQ5GameData::*Parser)(const FString&, const TCHAR*), const char* Text) {
        ASSERT_EQ((GQ5GameData.*Parser)(appFromUTF8(Text, std::strlen(Text)), TEXT("test")), 0) << Text;
    }
    void Target(EActionsTarget Kind) {
        Console->m_SelectedActorID = Kind == AT_Player ? 700 : Kind == AT_Npc ? 701 : 0;
        APawn* Actor = nullptr;
        if (Kind != AT_None) {
            Actor = NewObject<APawn>();
            Actor->ObjectID = Kind == AT_Npc ? 701 : Kind == AT_Player ? 700 : 702;
        }
        // The player target's character has targeted the NPC.
        if (User* Record = Net->NetGetUserByID(700)) Record->Pawn = Kind == AT_Player ? Actor : nullptr;
        if (Kind == AT_Player) Actor->TargetID = 701;
        Engine->Client->TargetedActor = Actor;
    }
    std::string Sent() const {
        return DescribeRequests(Net);
    }
    std::string Shown() const {
        std::string Out;
        for (const FString& L : Console->m_SystemMessageLines) Out += (Out.empty() ? "" : "|") + ToUtf8(L);
        for (const auto& L : Console->m_ChatLines) Out += (Out.empty() ? "" : "|") + ToUtf8(L.Line);
        return Out;
    }

    FQ5ReplayManager Replay;
};

TEST_F(FConsoleActionsTest, EveryActionByTargetAndKeys) {
    GQ5PartyLooting = 3;
    struct {
        INT Action;
        EActionsTarget Target;
        INT PK, Shift;
        UBOOL bPKFlag, bControl, bShiftKey;
        const char* Sent;
        const char* Shown;
        INT Result;
    } Cases[] = {
        // Every id the client does not carry out goes to the server as an action use.
        {1, AT_None, 0, 0, 0, 0, 0, "NetActionUse(1, 0, 0)", "", 0},
        {58, AT_Player, 1, 1, 0, 0, 0, "NetActionUse(58, 1, 1)", "", 0},
        {0, AT_None, 0, 0, 0, 0, 0, "NetActionUse(0, 0, 0)", "", 0},
        {-4, AT_None, 0, 0, 0, 0, 0, "NetActionUse(-4, 0, 0)", "", 0},
        {15, AT_None, 0, 0, 1, 0, 0, "NetActionUse(15, 1, 0)", "", 0},  // the PK flag wins
        {41, AT_None, 0, 0, 0, 1, 0, "NetActionUse(41, 1, 0)", "", 0},  // Control forces it
        {54, AT_None, 0, 0, 0, 0, 1, "NetActionUse(54, 0, 1)", "", 0},  // Shift held
        // Trade needs a targeted pawn.
        {3, AT_None, 0, 0, 0, 0, 0, "", "", 1},
        {3, AT_Npc, 0, 0, 0, 0, 0, "NetTrade(701)", "", 0},
        // Party invite, expel: players only; anyone else gets the note in the chat.
        {7, AT_Player, 0, 0, 0, 0, 0, "NetInviteParty(\"Pat\", 3)", "", 0},
        {7, AT_Npc, 0, 0, 0, 0, 0, "", "Only on players.", 1},
        {7, AT_None, 0, 0, 0, 0, 0, "", "Only on players.", 1},
        {8, AT_None, 0, 0, 0, 0, 0, "NetWithdrawParty()", "", 0},
        {9, AT_Player, 0, 0, 0, 0, 0, "NetOustPartyMember(\"Pat\")", "", 0},
        {9, AT_Npc, 0, 0, 0, 0, 0, "", "Only on players.", 1},
        {10, AT_None, 0, 0, 0, 0, 0, "NetPrivateStoreManage()", "", 0},
        {11, AT_None, 0, 0, 0, 0, 0, "NetPartyRoomList(1, -1, 1)", "", 0},
        // Gestures: the action list's number, none for an entry without one.
        {12, AT_None, 0, 0, 0, 0, 0, "NetSocialAction(7)", "", 0},
        {13, AT_None, 0, 0, 0, 0, 0, "", "", 1},
        {14, AT_None, 0, 0, 0, 0, 0, "", "", 1},  // beyond the list
        {33, AT_None, 0, 0, 0, 0, 0, "", "", 1},
        {18, AT_None, 0, 0, 0, 0, 0, "NetFindNearestObject(200, -1) NetPickUp(900)", "", 0},
        {28, AT_None, 0, 0, 0, 0, 0, "NetPrivateStoreBuyManage()", "", 0},
        {40, AT_None, 0, 0, 0, 0, 0, "", "You have no target.", 1},
        {40, AT_Npc, 0, 0, 0, 0, 0, "", "That is not a player.", 1},
        {40, AT_Player, 0, 0, 0, 0, 0, "NetPlayerTargetAction(700)", "", 0},
        {50, AT_Npc, 0, 0, 0, 0, 0, "", "Only on players.", 1},
        {50, AT_Player, 0, 0, 0, 0, 0, "NetNamedPlayerAction(\"Pat\")", "", 0},
        {56, AT_Player, 0, 0, 0, 0, 0, "NetExAskJoinMPCC(\"Pat\")", "", 0},
        {56, AT_Npc, 0, 0, 0, 0, 0, "", "Only players join a channel.", 1},
        // Attack: nothing without a selection; the selected character from the player's
        // place, forced (an attack) with PK, else a target request.
        {2, AT_None, 0, 0, 0, 0, 0, "", "", 1},
        {2, AT_Player, 0, 0, 0, 0, 0, "NetTarget(700, 1, 2, 3, 0)", "", 0},
        {2, AT_Npc, 1, 0, 0, 0, 0, "NetAttack(701, 1, 2, 3, 0)", "", 0},
        // Next target after the current one (-1 without one), nearest target: range 200.
        {4, AT_None, 0, 0, 0, 0, 0, "NetFindNextObject(200, -1)", "", 0},
        {4, AT_Player, 0, 0, 0, 0, 0, "NetFindNextObject(200, 700)", "", 0},
        {5, AT_None, 0, 0, 0, 0, 0, "NetFindNearestObject(200, -1) NetTarget(900, 1, 2, 3, 0)", "", 0},
        // Assisting: the target's own target, nothing without one.
        {6, AT_None, 0, 0, 0, 0, 0, "", "", 0},
        {6, AT_Npc, 0, 0, 0, 0, 0, "", "", 0},
        {6, AT_Player, 0, 0, 0, 0, 1, "NetTarget(701, 1, 2, 3, 1)", "", 0},
    };
    Net->NearestObjectID = 900;
    for (const auto& C : Cases) {
        Net->ClearRequests();
        Console->m_SystemMessageLines.Empty();
        Console->m_ChatLines.Empty();
        Target(C.Target);
        Console->m_bPKMode = C.bPKFlag;
        PlatformSetKeyState(0x11, C.bControl);
        PlatformSetKeyState(0x10, C.bShiftKey);
        EXPECT_EQ(Console->DoAction(C.Action, C.PK, C.Shift), C.Result) << C.Action << " target " << C.Target;
        EXPECT_EQ(Sent(), C.Sent) << C.Action << " target " << C.Target;
        EXPECT_EQ(Shown(), C.Shown) << C.Action << " target " << C.Target;
    }
}

TEST_F(FConsoleActionsTest, GesturesNeedAnActionListLongerThanTheId) {
    GQ5GameData.Clear();
    // Twelve entries, all with a gesture number: id 12 is past the end.
    std::string Actions = "use\tid\tsocial\tname\ticon\n";
    for (INT i = 0; i < 12; ++i) Actions += "1\t" + std::to_string(i) + "\t5\tA\tI\n";
    Load(&FQ5GameData::ParseActions, Actions.c_str());
    EXPECT_EQ(Console->DoAction(12, 0, 0), 1);
    EXPECT_EQ(Sent(), "");
}

TEST_F(FConsoleActionsTest, ReplayRecordingTogglesAndADialogAsksForAName) {
    EXPECT_EQ(Console->DoAction(55, 0, 0), 1);
    EXPECT_TRUE(Replay.bRecording);
    Console->DoAction(55, 0, 0);
    EXPECT_FALSE(Replay.bRecording);
    EXPECT_EQ(Replay.SaveStartStopCount, 2);
    Engine->ReplayManager = nullptr;
    EXPECT_EQ(Console->DoAction(55, 0, 0), 1);  // no replay manager: nothing
    EXPECT_EQ(Sent(), "");

    Console->DoAction(57, 0, 0);
    ASSERT_NE(Console->m_pGaraDialogBox1, nullptr);
    EXPECT_TRUE(Console->m_pGaraDialogBox1->IsShowWindow());
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetDialogID(), 88);
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetEditMode(), 1);
    EXPECT_EQ(ToUtf8(Console->m_pGaraDialogBox1->GetMessage()), "Whose name?");
    EXPECT_EQ(Sent(), "");
}

TEST_F(FConsoleActionsTest, PartyRoomsAlsoRaiseTheirUIEvent) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(53, Script);
    EventLog().clear();
    Console->DoAction(11, 0, 0);
    INT Seen = 0;
    for (const std::string& L : EventLog()) Seen += L.rfind("S:OnEvent(53,", 0) == 0;
    EXPECT_EQ(Seen, 1);
    EXPECT_EQ(Sent(), "NetPartyRoomList(1, -1, 1)");
}

}  // namespace
