// Game events around the player's character: other players' chat lines by chat type (colour,
// filed type, speaker) and the whisper history.
#include <functional>
#include <string>
#include <vector>

#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "UnActor.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleShortcutViews.h"
#include "ZItem.h"
#include "ZOptionManager.h"

namespace {

class FConsoleWorldEventsTest : public FConsoleTest {
protected:
    void SetUp() override {
        FConsoleTest::SetUp();
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n328\tHerald\n"), TEXT("world events test"));
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
    }
    void TearDown() override {
        if (Engine) {
            Engine->NetworkHandler = nullptr;
            if (Engine->Client)
                if (UViewport* V = Engine->Client->GetViewport(0)) V->Actor = nullptr;
        }
        for (UObject* O : Objects) O->ConditionalDestroy();
        if (Net) Net->ConditionalDestroy();
        Net = nullptr;
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    INT Chat(INT SenderID, INT Type, const TCHAR* Sender, const TCHAR* Text) {
        Q5ParamStack Stack;
        Stack.PushBack(SenderID);
        Stack.PushBack(Type);
        Stack.PushBack(Sender);
        Stack.PushBack(Text);
        return Console->ReceiveChatEvent(&Stack);
    }
    std::string Requests() const {
        return DescribeRequests(Net);
    }
    // The last chat line as "sender id|line|colour|type".
    std::string LastLine() const {
        if (!Console->m_ChatLines.Num()) return "none";
        const ZConsoleWnd::FConsoleChatLine& L = Console->m_ChatLines.Last();
        char Tail[48];
        snprintf(Tail, sizeof(Tail), "|%08X|%d", (unsigned)L.Color, L.ChatType);
        return std::to_string(L.SpeakerID) + "|" + ToUtf8(L.Line) + Tail;
    }
    std::string Whispers() const {
        std::string Out;
        for (const FString& N : Console->m_WhisperNames) Out += (Out.empty() ? "" : ",") + ToUtf8(N);
        return Out;
    }
    // The player's pawn (object 500) under the viewport's controller, with its record.
    User* EnterPlayer() {
        APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
        APawn* Pawn = ConstructObject<APawn>();
        Objects.push_back(Controller);
        Objects.push_back(Pawn);
        Pawn->ObjectID = 500;
        Controller->Pawn = Pawn;
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = 500;
        Player.Name = TEXT("Hero");
        return Net->AddUser(Player);
    }
    // The UI sounds played since the last call, as "PlaySound(name)".
    std::vector<std::string> TakeUISounds() {
        std::vector<std::string> Out;
        for (const FString& C : Engine->Client->Calls) Out.push_back(ToUtf8(C));
        Engine->Client->Calls.Empty();
        return Out;
    }
    static std::string SoundCall(INT Index) {
        return "PlaySound(" + ToUtf8(ZConsoleWnd::GetConsoleSoundName(Index)) + ")";
    }
    UQ5NetworkHandler* Net = nullptr;
    std::vector<UObject*> Objects;
};

struct FWorldChatCase {
    INT Type;
    const char* Expected;  // LastLine after Ash (sender 71) says "Hail"
};
const FWorldChatCase GWorldChatCases[] = {
    {0, "71|Ash: Hail|FFDCDCDC|0"},   {1, "71|Ash: Hail|FFFF7200|1"},   {2, "71|Ash: Hail|FFFF00FF|2"},
    {3, "71|Ash: Hail|FF00FF00|3"},   {4, "71|Ash: Hail|FF7D77FF|4"},   {5, "71|Ash: Hail|FFDCDCDC|0"},
    {6, "71|Ash: Hail|FF80FFFF|6"},   {7, "71|Ash: Hail|FF80FFFF|7"},   {8, "71|Ash: Hail|FFEAA5F5|8"},
    {9, "71|Ash: Hail|FF77FF99|9"},   {10, "71|Herald: Hail|FF80FFFF|10"}, {11, "71|Ash: Hail|FFFF7200|1"},
    {12, "71|Ash: Hail|FFDCDCDC|0"},  {13, "71|Ash: Hail|FFDCDCDC|0"},  {14, "71|Ash: Hail|FFDCDCDC|14"},
    {15, "71|Ash: Hail|FFFFE87B|15"}, {16, "71|Ash: Hail|FF7B7DF2|16"}, {17, "71|Ash: Hail|FF408CFF|17"},
    {18, "71|Hail|FF00FFFF|18"},      {19, "71|Ash: Hail|FFDCDCDC|0"},  {-1, "71|Ash: Hail|FFDCDCDC|0"},
};

}  // namespace

TEST_F(FConsoleWorldEventsTest, ChatLinesAreColouredAndFiledByTheirChatType) {
    for (const FWorldChatCase& C : GWorldChatCases) {
        EXPECT_EQ(Chat(71, C.Type, TEXT("Ash"), TEXT("Hail")), 1) << C.Type;
        EXPECT_EQ(LastLine(), C.Expected) << "chat type " << C.Type;
    }
    EXPECT_EQ(Requests(), "");
}

TEST_F(FConsoleWorldEventsTest, OnlyWhispersFillTheWhisperHistoryNewestLast) {
    Chat(1, 2, TEXT("Ash"), TEXT("psst"));
    Chat(2, 1, TEXT("Birch"), TEXT("shout"));
    Chat(3, 2, TEXT("Cedar"), TEXT("psst"));
    Chat(4, 0, TEXT("Dove"), TEXT("hello"));
    Chat(1, 2, TEXT("Ash"), TEXT("again"));
    EXPECT_EQ(Whispers(), "Cedar,Ash");
}

TEST_F(FConsoleWorldEventsTest, AnEmptyLineShowsNothingAndAddsNoWhisperer) {
    EXPECT_EQ(Chat(1, 2, TEXT("Ash"), TEXT("")), 0);
    EXPECT_EQ(LastLine(), "none");
    EXPECT_EQ(Whispers(), "");
}

// Registering a shortcut: the stack goes to the server with the registration sound, unless
// the hot bar is locked, which sends nothing and stays silent.
TEST_F(FConsoleWorldEventsTest, ShortcutRegistrationFollowsTheHotBarLock) {
    const struct {
        const char* Case;
        INT Lock;  // -1: option not set
        const char* Requests;
        bool bSound;
    } Cases[] = {
        {"option not set", -1, "NetShortCutReg(5, 2)", true},
        {"unlocked", 0, "NetShortCutReg(5, 2)", true},
        {"locked", 1, "", false},
    };
    for (const auto& C : Cases) {
        if (C.Lock >= 0) Console->m_pOptionManager->SetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), C.Lock);
        Net->ClearRequests();
        TakeUISounds();
        Q5ParamStack Stack;
        Stack.PushBack(5);
        Stack.PushBack(2);
        Console->RequestShortCutReg(&Stack);
        EXPECT_EQ(Requests(), C.Requests) << C.Case;
        const std::vector<std::string> Expected = C.bSound ? std::vector<std::string>{SoundCall(3)} : std::vector<std::string>{};
        EXPECT_EQ(TakeUISounds(), Expected) << C.Case;
    }
}

// The privilege event stores the value on the player's record and tells the scripts the
// record's standing: the word, then each of the seven bytes as a value of its own (a byte
// of 200 stays 200, not -56).
TEST_F(FConsoleWorldEventsTest, ClanPrivilegesReachThePlayersRecordAndTheScripts) {
    UUIScript* Script = MakeTestScript(TEXT("RecordScript"), "S");
    Console->RegisterUIEvent(19, Script);
    Q5ParamStack Event;
    Event.PushBack(0x1F);
    EventLog().clear();
    Console->PledgePowerEvent(&Event);  // no player yet: nothing
    EXPECT_TRUE(EventLog().empty());

    User* Player = EnterPlayer();
    Player->PledgeStandingWord = 6;
    const BYTE Bytes[7] = {1, 2, 3, 4, 5, 200, 7};
    for (INT i = 0; i < 7; i++) Player->PledgeStandingBytes[i] = Bytes[i];
    Event.Restart();
    Console->PledgePowerEvent(&Event);
    EXPECT_EQ(Player->PledgePower, 0x1F);
    ASSERT_EQ(EventLog().size(), 1u);
    EXPECT_EQ(EventLog()[0], "S:OnEvent(19,stack,6,1)");

    Q5ParamStack Params;
    ZConsoleWnd::MakePledgePowerParams(*Player, Params);
    std::string Values;
    for (INT i = 0; i < Params.Num(); i++) Values += (i ? "," : "") + std::to_string(Params.Top());
    EXPECT_EQ(Values, "6,1,2,3,4,5,200,7");
}

// The pet and summon windows' events play the open and close sounds whether or not the
// game has those windows yet.
TEST_F(FConsoleWorldEventsTest, PetWindowEventsPlayTheirSounds) {
    const struct {
        const char* Case;
        std::function<void(ZConsoleWnd*)> Event;
        INT Sound;
    } Cases[] = {
        {"summon", [](ZConsoleWnd* C) { C->ShowPetWndEvent(1); }, 5},
        {"pet", [](ZConsoleWnd* C) { C->ShowPetWndEvent(0); }, 5},
        {"hide", [](ZConsoleWnd* C) { C->HidePetWndsEvent(); }, 6},
        {"hide again", [](ZConsoleWnd* C) { C->HidePetWndsEvent2(); }, 6},
    };
    for (const auto& C : Cases) {
        TakeUISounds();
        C.Event(Console);
        EXPECT_EQ(TakeUISounds(), std::vector<std::string>{SoundCall(C.Sound)}) << C.Case;
    }
}

namespace {

// One macro-list packet: total, first flag, the macro's id, change kind and hot-bar macro id.
struct FMacroPacket {
    INT Total;
    INT bFirst;
    INT ID;
    INT Kind;
    INT UpdateID;
};
struct FMacroListCase {
    const char* Case;
    std::vector<FMacroPacket> Packets;
    const char* Entries;  // the list's macro ids afterwards
    INT Updates;          // hot-bar updates asked for
    INT LastUpdateKind;   // the change kind of the last one
    INT bFirstAfter;      // the next packet starts a new list
};

std::vector<FMacroPacket> WorldMacroList(INT Total, INT Count, INT FirstID) {
    std::vector<FMacroPacket> Out;
    for (INT i = 0; i < Count; i++) Out.push_back({Total, i == 0 ? 1 : 0, FirstID + i, 1, FirstID + i});
    return Out;
}

// The macro list window as the console fills it: the ids it was given.
class FWorldMacroList : public ZCHNTestWnd, public ZConsoleMacroListWindow {
public:
    void ClearMacros() override { IDs.clear(); }
    // No macro record is made here: the ids given are the list.
    FMacroInfo* MakeMacroRecord(const ZMacroData& Macro) override {
        IDs.push_back(Macro.MacroID);
        return nullptr;
    }
    INT GetMacroCount() override { return (INT)IDs.size(); }
    std::string Ids() const {
        std::string Out;
        for (INT ID : IDs) Out += (Out.empty() ? "" : ",") + std::to_string(ID);
        return Out;
    }
    std::vector<INT> IDs;
};

// The hot-bar model as the macro list updates it: the macro updates asked for.
class FWorldMacroUpdates : public ZConsoleShortcutItems {
public:
    INT AddShortcutItem(const ZItemInfo&) override { return 0; }
    INT DeleteShortcutItem(INT) override { return 0; }
    INT ClearShortcutItem(INT) override { return 0; }
    void Clear() override {}
    ZCItem* GetShortcutItem(INT) override { return nullptr; }
    UBOOL IsShortcutUsed(INT) override { return 0; }
    INT UpdateItem(INT) override { return 0; }
    INT UpdatePetItem(INT) override { return 0; }
    void UpdateSkill(const ZItemInfo&) override {}
    INT UpdateMacro(INT MacroID, INT Change) override {
        Updates++;
        LastID = MacroID;
        LastKind = Change;
        return 1;
    }
    INT SetAutoSoulShot(INT, INT) override { return 0; }
    void StartSkillCoolTime(INT, INT, FLOAT, FLOAT) override {}
    INT SetShortcutPage(INT) override { return 0; }
    INT GetShortcutPage() override { return 0; }
    INT ShortcutPageUp() override { return 0; }
    INT ShortcutPageDown() override { return 0; }
    void Tick(FLOAT) override {}
    void DestroyShortcutItems() override {}
    INT Updates = 0, LastID = 0, LastKind = 0;
};

// A bare in-game root holding the recording macro list, and the recording hot bar in place
// of the console's own.
class FConsoleMacroListTest : public FConsoleWorldEventsTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleWorldEventsTest::SetUp();
        ZCConsole* Root = Console->GetInGameConsole();
        List = Root->AdoptChild(new FWorldMacroList(), 0);
        ASSERT_EQ(Root->FileRowWnd(CWND_MacroList, List), 1);
        Saved = Console->m_pShortcutItemManager;
        Console->m_pShortcutItemManager = &Updates;
    }
    void TearDown() override {
        Console->m_pShortcutItemManager = Saved;
        FConsoleWorldEventsTest::TearDown();
    }
    void Send(const FMacroPacket& P) {
        ZMacroData M;
        M.MacroID = P.ID;
        ZMacroData::SetText(M.Name, TEXT("m"));
        Console->ReceiveMacroListEvent(P.Total, P.bFirst, M, P.Kind, P.UpdateID);
    }
    FWorldMacroList* List = nullptr;
    FWorldMacroUpdates Updates;
    ZConsoleShortcutItems* Saved = nullptr;
};

}  // namespace

TEST_F(FConsoleMacroListTest, TheMacroListIsRebuiltPacketByPacket) {
    std::string TwentyFour;
    for (INT i = 0; i < 24; i++) TwentyFour += (i ? "," : "") + std::to_string(1000 + i);
    const FMacroListCase Cases[] = {
        {"three packets", WorldMacroList(3, 3, 11), "11,12,13", 1, 1, 1},
        {"an empty list updates at once", {{0, 0, 0, 2, 77}}, "", 1, 2, 1},
        {"two of three so far", WorldMacroList(3, 2, 11), "11,12", 0, 0, 0},
        // The change kind is a signed byte.
        {"kind 0xFF is -1", {{1, 1, 5, 0xFF, 5}}, "5", 1, -1, 1},
        // A list never holds more than 24: the server's count is a byte.
        {"thirty of thirty", WorldMacroList(30, 30, 1000), TwentyFour.c_str(), 1, 1, 1},
        // The count byte's low bits only: 0x103 is 3.
        {"total 0x103", WorldMacroList(0x103, 3, 21), "21,22,23", 1, 1, 1},
        // A first packet claiming 0 macros still closes its list.
        {"first flag with total 0", {{0, 1, 8, 1, 8}}, "8", 1, 1, 1},
    };
    for (const FMacroListCase& C : Cases) {
        List->IDs.clear();
        Console->m_bMacroFirstPacket = 1;
        Updates = FWorldMacroUpdates();
        for (const FMacroPacket& P : C.Packets) Send(P);
        EXPECT_EQ(List->Ids(), C.Entries) << C.Case;
        EXPECT_EQ(Updates.Updates, C.Updates) << C.Case;
        EXPECT_EQ(Updates.LastKind, C.LastUpdateKind) << C.Case;
        EXPECT_EQ(Console->m_bMacroFirstPacket, C.bFirstAfter) << C.Case;
    }
}

// The next list replaces the last one, and the hot bar follows the macro the last packet
// names. (The twelve lines a macro keeps are the macro record's; tests/status.)
TEST_F(FConsoleMacroListTest, ANewListReplacesTheOldOne) {
    for (const FMacroPacket& P : WorldMacroList(2, 2, 1)) Send(P);
    Send({1, 1, 9, 2, 9});
    EXPECT_EQ(List->Ids(), "9");
    EXPECT_EQ(Updates.Updates, 2);
    EXPECT_EQ(Updates.LastID, 9);
    EXPECT_EQ(Updates.LastKind, 2);
}

namespace {
// A paper doll that wears one item class.
class FWorldTestPaperDoll : public ZConsolePaperDoll {
public:
    INT Worn = 0;
    UBOOL IsWearingItemClass(INT ClassID) override { return ClassID == Worn; }
};
}  // namespace

// Equipping from the hot bar: weapons and armour by the game data, for weapon, armour and
// accessory records only, never what the paper doll already wears.
TEST_F(FConsoleWorldEventsTest, EquippingFromTheHotBar) {
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("20\tSword\t\t0\t0\t0\td\n")
                               TEXT("21\tMail\t\t1\t0\t0\td\n")
                               TEXT("22\tPotion\t\t2\t0\t0\td\n"),
                           TEXT("world events test"));
    const struct {
        const char* Case;
        INT ItemType;
        INT ClassID;
        INT Worn;  // what the paper doll wears (0: nothing)
        bool bPaperDoll;
        bool bEquip;
    } Cases[] = {
        {"weapon", 0, 20, 0, true, true},
        {"armour", 1, 21, 0, true, true},
        {"accessory record of an armour class", 2, 21, 0, true, true},
        {"already worn", 0, 20, 20, true, false},
        {"another class worn", 0, 20, 21, true, true},
        {"etc item by its data", 0, 22, 0, true, false},
        {"unknown class", 0, 99, 0, true, false},
        {"quest record", 3, 20, 0, true, false},
        {"negative record type", -1, 20, 0, true, false},
        {"no inventory window", 0, 20, 0, false, true},
    };
    for (const auto& C : Cases) {
        ZCItem Shortcut;
        Shortcut.ItemType = C.ItemType;
        Shortcut.ClassID = C.ClassID;
        FWorldTestPaperDoll Doll;
        Doll.Worn = C.Worn;
        EXPECT_EQ(ZConsoleWnd::ShouldEquip(&Shortcut, C.bPaperDoll ? &Doll : nullptr) != 0, C.bEquip) << C.Case;
    }
    EXPECT_FALSE(ZConsoleWnd::ShouldEquip(nullptr, nullptr));

    // Through the hot bar: slot 3 holds the sword (server id 801); an empty slot sends nothing.
    ZItemInfo Sword;
    Sword.EtcItemType = ZConsoleWnd::SHORTCUT_Item;
    Sword.Reserved = 3;
    Sword.ItemType = 0;
    Sword.ClassID = 20;
    Sword.ServerID = 801;
    ASSERT_TRUE(Console->m_pShortcutItemManager);
    ASSERT_EQ(Console->m_pShortcutItemManager->AddShortcutItem(Sword), 1);
    Net->ClearRequests();
    EXPECT_EQ(Console->Equip(4), 0);
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(Console->Equip(3), 1);
    EXPECT_EQ(Requests(), "NetUseItem(801, 0)");
}

namespace {
struct FCursorCase {
    const char* Case;
    std::function<void(ZConsoleWnd::FCursorProbe&, User& Player, User& Hovered)> Set;
    INT Expected;  // -1: the cursor is left as it is
};
}  // namespace

// The order of the cursor tests: the root's own cursor, the ground, then the character under
// the mouse. With colour cursors off a character never changes the cursor.
TEST_F(FConsoleWorldEventsTest, TheCursorKindFollowsWhatIsUnderTheMouse) {
    using P = ZConsoleWnd::FCursorProbe;
    const FCursorCase Cases[] = {
        {"nothing", [](P&, User&, User&) {}, 0},
        {"nothing in PK mode", [](P& p, User&, User&) { p.bPKMode = 1; }, 1},
        {"root's own cursor", [](P& p, User&, User&) { p.bRootCursor = 1; p.bPickup = 1; p.bPKMode = 1; }, 0},
        {"ground item", [](P& p, User&, User&) { p.bPickup = 1; p.bPKMode = 1; }, 3},
        {"ignored pawn over an item", [](P& p, User&, User&) { p.bPawn = 1; p.PawnFlags = 0x40; p.bPickup = 1; }, 3},
        {"pawn without a record", [](P& p, User&, User&) { p.bPawn = 1; p.Hovered = nullptr; p.bPKMode = 1; }, 0},
        {"character", [](P& p, User&, User&) { p.bPawn = 1; }, 0},
        {"character in PK mode", [](P& p, User&, User&) { p.bPawn = 1; p.bPKMode = 1; }, 1},
        {"player's attack word", [](P& p, User& Me, User&) { p.bPawn = 1; Me.AttackCursorWord = 1; }, 1},
        {"hovered attack word", [](P& p, User&, User& H) { p.bPawn = 1; H.AttackCursorWord = 2; }, 1},
        {"attack word 0 or less", [](P& p, User& Me, User&) { p.bPawn = 1; Me.AttackCursorWord = -3; }, 0},
        {"target at war", [](P& p, User&, User&) { p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPledgeRelation = 1; }, 1},
        {"target at war, we surrendered",
         [](P& p, User&, User&) { p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPledgeRelation = 1; p.bPlayerSurrendered = 1; }, 0},
        {"target at war, they surrendered, PK on",
         [](P& p, User&, User&) {
             p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPledgeRelation = 1; p.bTargetSurrendered = 1; p.bPKMode = 1;
         }, 0},
        {"target attackable", [](P& p, User&, User&) { p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPawnAttack = 1; }, 1},
        {"target in PK mode", [](P& p, User&, User&) { p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPKMode = 1; }, 1},
        {"target to talk to", [](P& p, User&, User&) { p.bPawn = 1; p.bHoveredIsTarget = 1; p.bPawnTalk = 1; }, 2},
        {"target selling", [](P& p, User&, User& H) { p.bPawn = 1; p.bHoveredIsTarget = 1; H.PrivateStoreState = 1; }, 2},
        {"target buying", [](P& p, User&, User& H) { p.bPawn = 1; p.bHoveredIsTarget = 1; H.PrivateStoreState = 3; }, 2},
        {"target crafting", [](P& p, User&, User& H) { p.bPawn = 1; p.bHoveredIsTarget = 1; H.PrivateStoreState = 5; }, 2},
        {"target store 8", [](P& p, User&, User& H) { p.bPawn = 1; p.bHoveredIsTarget = 1; H.PrivateStoreState = 8; }, 2},
        {"target managing a store", [](P& p, User&, User& H) { p.bPawn = 1; p.bHoveredIsTarget = 1; H.PrivateStoreState = 2; }, 0},
        {"talkable but not the target", [](P& p, User&, User&) { p.bPawn = 1; p.bPawnTalk = 1; }, 0},
    };
    for (const FCursorCase& C : Cases) {
        for (INT Colour = 1; Colour >= 0; Colour--) {
            User Player, Hovered;
            P Probe;
            Probe.Player = &Player;
            Probe.Hovered = &Hovered;
            Probe.bColorCursor = Colour;
            C.Set(Probe, Player, Hovered);
            // Without colour cursors nothing is set; the ground item's label is drawn anyway.
            EXPECT_EQ(ZConsoleWnd::ChooseCursorKind(Probe), Colour ? C.Expected : -1) << C.Case << " colour " << Colour;
        }
    }
}

TEST_F(FConsoleWorldEventsTest, GroundItemLabelsCountStackableItemsWithSeparators) {
    GQ5GameData.ParseItems(TEXT("id\tname\tadditional name\tkind\tdata type\tconsume type\tdescription\n")
                               TEXT("57\tGold Coin\t\t2\t0\t3\td\n")
                               TEXT("20\tSword\t\t0\t0\t0\td\n"),
                           TEXT("world events test"));
    const struct {
        INT ClassID;
        UBOOL bStackable;
        INT Count;
        const char* Expected;
    } Cases[] = {
        {57, 1, 1234567, "Gold Coin(1,234,567)"}, {57, 1, 12, "Gold Coin(12)"}, {20, 0, 5, "Sword"},
        {99, 1, 5, ""},
    };
    for (const auto& C : Cases) EXPECT_EQ(ToUtf8(ZConsoleWnd::MakeGroundItemLabel(C.ClassID, C.bStackable, C.Count)), C.Expected);
}
