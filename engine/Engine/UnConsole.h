// UQ5ConsoleWnd: the engine's console-window interface. The module's console window derives
// from it; the engine makes one instance, keeps it in GQ5Console and drives the interface
// through these virtual operations: start-up (Init and the other start-up modes), the frame
// (Tick, ConsolePostRender), window messages (DispatchWndMsg), game events from the network
// layer, and shut-down (Finalize, Destroy).
//
// The base keeps the engine object (m_Engine), the engine console's state number and the
// lobby scene; the scene operations only record their calls (Calls), since there is no 3D
// scene. Every other operation does nothing here and answers 0.
//
// Engine console states: 1 waiting for a server answer, 2 log-on, 3 character creation,
// 4 character selection, 5 in game, 7 pawn viewer (EQ5ConsoleState).
#pragma once

#include "EventMatchRecords.h"
#include "MacroRecords.h"
#include "UnSubsystem.h"
#include "User.h"
#include "Win32Types.h"

enum EQ5ConsoleState {
    Q5CONSOLE_Waiting = 1,          // a lobby request was accepted; the server answers
    Q5CONSOLE_LogOn = 2,
    Q5CONSOLE_CharacterCreate = 3,  // also after a creation failure
    Q5CONSOLE_CharacterSelect = 4,
    Q5CONSOLE_InGame = 5,           // also replay mode
    Q5CONSOLE_PawnViewer = 7,
};

class UCanvas;
class UEngine;
class Q5ParamStack;
struct FQ5PledgeInfo;
struct FVector;
struct FQ5ItemRecord;
struct FQ5ProductRecord;
struct FQ5NeededItemRecord;
struct FQ5HennaInfoRecord;

class ENGINE_API UQ5ConsoleWnd : public USubsystem {
    DECLARE_CLASS(UQ5ConsoleWnd, USubsystem, 0, Engine)
public:
    UQ5ConsoleWnd() = default;
    void Destroy() override;

    UEngine* m_Engine = nullptr;   // given by the start-up operation
    // The point of the world under the mouse, as the engine last found it (whole units);
    // the interface passes it on with a drop to the ground.
    INT PointerLocation[3] = {0, 0, 0};
    INT m_State = 0;               // engine console state
    INT TickCount = 0;             // base ticks run
    FLOAT LastDeltaTime = 0.f;
    TArray<FString> Calls;         // engine-side calls made by the interface, as text

    // ---- Engine console state and lobby scene ----
    void SetState(INT NewState);
    INT GetState() const { return m_State; }
    // Moves the lobby camera (camera state 2 log-on, 3 character creation, 4 selection).
    void MoveCameraByState(INT A, INT CameraState);
    void SpawnDefaultCharacter(INT Index);
    void ShowAllDefaultCharacter();
    void ShowOnlyOneDefaultCharacter(INT Index);
    void ResetDefaultCharacterYaw(INT Index);
    void DefaultCharacterTurn(INT Index, FLOAT Rate);
    void DefaultCharacterStop(INT Index);
    void SetCurrentMakingRace(INT Race);
    // A named event of the lobby scene (camera and animation); the base logs it and keeps the
    // last one, which is all a host without a 3D scene can show of it.
    void ExecLobbyEvent(const TCHAR* EventName, INT Flag);
    FString LastLobbyEvent;
    INT LastLobbyEventFlag = 0;
    void SelectedCharacterNum(INT Index);
    void PlayIntroMusic();
    // The lobby's character records (slots 0-7) that the scene shows and names: Insert keeps
    // a copy of the record in its slot (a slot outside 0-7 is recorded and dropped), Reset
    // empties them all.
    void InsertSelectCharacterInfo(INT Slot, const User& Info);
    void ResetSelectCharacterInfo();
    void StopIntroMusic();
    void RestoreLobbyMusic();

    // The default characters of the character-creation scene: race x 4 + class x 2 + gender,
    // race 4 using 16 and 17 only. The creation screen writes their appearance fields.
    enum { DEFAULT_CHARACTER_COUNT = 18, SELECT_CHARACTER_SLOTS = 8 };
    User DefaultCharacters[DEFAULT_CHARACTER_COUNT];
    User SelectCharacterInfo[SELECT_CHARACTER_SLOTS];
    UBOOL bSelectCharacterInfoSet[SELECT_CHARACTER_SLOTS] = {};

    // ---- Start-up and shut-down ----
    // Stores the engine object; 0 for a null one.
    virtual INT Init(UEngine* InEngine);
    virtual INT InitReplayMode(UEngine* InEngine);
    virtual INT InitForPawnViewer(UEngine* InEngine);
    virtual INT InitForXMLConvert() { return 1; }
    virtual INT XMLConvert() { return 0; }
    virtual INT DestroyForXMLConvert() { return 1; }
    // Undoes start-up; the engine calls it before destroying the object and when the main
    // window goes.
    virtual void Finalize() {}
    // A window of the interface is being destroyed.
    virtual void OnDestroyWnd(UObject* Wnd) {}
    // Leave the game: asks the engine to exit.
    virtual void ExitGame();
    // The canvas of the client's first viewport (null without one).
    virtual UCanvas* GetCanvasPointer();

    // ---- The frame ----
    // The engine base tick: counts and keeps the elapsed seconds. The module's tick calls it
    // first.
    void Tick(FLOAT DeltaTime) override;
    // After the 3D scene, with the viewport's canvas. What the paint pass answered, or the
    // canvas itself (pointer-sized) when nothing was painted; the engine reads neither.
    virtual LRESULT ConsolePostRender(UCanvas* Canvas) { return (LRESULT)Canvas; }
    // A window message from the engine's window procedure; nonzero when handled.
    virtual LRESULT DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) { return 0; }
    // The messenger's socket notifications (messages 1290 and 1291) from the window procedure.
    virtual void OnMessengerSocket(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) {}

    // ---- Game events of the log-on road (the network layer calls them) ----
    virtual void AcceptLogOn() {}
    virtual void ReceiveServerList(INT SelectServerID) {}
    virtual void AddServerList(Q5ParamStack* Stack) {}
    virtual void EndServerList() {}
    virtual void SetServerListValue(INT ServerID, INT Value) {}
    // The answer to a server measurement: Key is the first connection value of the server
    // that was measured.
    virtual void ReceiveServerTime(INT Key, INT Value) {}
    virtual void ReceiveVersionCheck(Q5ParamStack* Stack) {}
    virtual INT AddCharacterInfo(User Info);
    virtual void EnterCharacterSelectState() {}
    virtual void OnCharacterCreateFail(INT Reason) {}
    virtual void AcceptCharacterDelete(INT Code) {}
    virtual void RestartBegin() {}
    virtual void BrowseToLobby() {}
    virtual void ReceiveServerClose() {}
    virtual void SetLoadingTex(const TCHAR* TextureName) {}
    // The account log-on's answers: a card-key question (index handed back unchanged with
    // the answer, number shown to the player), a refusal with its reason, the notice that
    // leads to the licence (stack: notice flags, pointer to the 16-byte server mask), and the
    // two kinds of blocked account (a text of the server's, or block flags).
    virtual void CardKeyLoginStart(INT CardKeyIndex, INT Number) {}
    virtual void RefuseLogOn(DWORD Reason) {}
    virtual void ReceiveNotice(Q5ParamStack* Stack) {}
    virtual void BlockedAccountWithMsg(const TCHAR* Text) {}
    virtual void BlockedAccount(INT Flags) {}
    // The lobby's answers: game start (the value is not read), a new-character screen and a
    // created character (flag non-zero: accepted). The two lobby answers return 0 for an
    // accepted flag.
    virtual void AcceptGameStart(INT Unused) {}
    virtual INT AcceptNewCharacter(INT Flag) { return 0; }
    virtual INT AcceptCharacterCreate(INT Flag) { return 0; }

    // ---- Further log-on, lobby and display events ----
    virtual void SetSelectedCreatureID(INT CreatureID) {}
    // One recommended-character row of the character-creation screen.
    enum { RECOMMENDED_DATA_VALUES = 20 };
    virtual void AddRecommandedData(const INT (&Values)[RECOMMENDED_DATA_VALUES]) {}
    virtual void EndRecommandedData() {}
    // The restart points the server offers after the player's character died: a stack of
    // five values, 0 for a point not offered.
    virtual void ReceiveRestartPoint(Q5ParamStack* Stack) {}
    virtual void HideRestartMenu() {}
    virtual void ShowRestartMenu() {}
    virtual void ShowReplayLogo() {}
    virtual void HideReplayLogo() {}
    virtual void UpdateBenchMarkState() {}
    // Two events of the network layer share each of these empty handlers.
    virtual void EmptyHandlerTwoArgs(INT A, INT B) {}
    virtual void EmptyHandlerThreeArgs(INT A, INT B, INT C) {}
    // A console command typed into the engine console; 1 when the interface ran it.
    virtual INT ExecutionConsole(const TCHAR* Command) { return 0; }
    virtual void ShowTutorialMark(INT Value) {}
    virtual void ShowQuestMark(Q5ParamStack* Stack) {}
    virtual void OnExMailArrivedPacket() {}
    virtual void ShowTutorialHtml(const TCHAR* Page) {}
    virtual void HideTutorialViewer() {}
    // A flag and a stack of eight link texts followed by the page.
    virtual INT ShowBoardPage(INT bShow, Q5ParamStack* Stack) { return 0; }
    virtual void ShowZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) {}
    virtual void ShowMinimapWnd(INT Value) {}
    virtual void OnUseCalculatorItem(INT ItemClassID) {}
    virtual void IgnoreNpcHtmlPacket(Q5ParamStack* Stack) {}
    virtual void PawnViewerFunction(INT Function) {}

    // ---- Game events of the quest lists and the tutorial (the network layer calls them) ----
    virtual void EndQuestList() {}
    virtual void AddQuestID(INT QuestID, INT State) {}
    virtual void ReceiveQuestList() {}
    virtual void AddGMQuestID(INT QuestID, INT State) {}
    // The game master's quest view: a pair of an item class id and a count the character holds.
    virtual void AddGMQuestPair(INT ItemClassID, INT Count) {}
    virtual void ShowQuestListInfoWnd(INT Value) {}
    virtual void SetTutorialEventMask(DWORD Mask) {}

    // ---- Chat events (the network layer calls them) ----
    // NPC speech: a stack of speaker object id, chat type, NPC id as the server sends it, text.
    // 1 when the line was shown.
    virtual INT NpcSay(Q5ParamStack* Stack) { return 0; }
    // A player's chat line: a stack of sender object id, chat type, sender name, text. 1 when
    // the line was shown.
    virtual INT ReceiveChatEvent(Q5ParamStack* Stack) { return 0; }
    // Numbered system message Index of the game data, in Color (0xAARRGGBB).
    virtual void AddSystemMessage(INT Index, DWORD Color) {}
    // ---- Party, party-matching and relayed events (the network layer calls them) ----
    // A party member joins (14 values) or changes (10 values); see the console window for
    // the stack layouts.
    virtual void PartyAddMemberPacket(Q5ParamStack* Stack) {}
    virtual void PartyUpdateMemberPacket(Q5ParamStack* Stack) {}
    // A member leaves (creature id, the party window's member key); the party breaks up.
    virtual void PartyDeleteMemberPacket(Q5ParamStack* Stack) {}
    virtual void PartyDeleteAllPacket(INT Unused) {}
    // The server's level difference between the player and the newly selected target.
    virtual void ReceiveTargetLevelDiff(INT LevelDiff) {}
    // The buffs of a party member, the pet or the summon: kind (0 party member, 1 pet,
    // 2 summon), the owner's object id, the count, then per buff skill id, level and a third
    // value.
    virtual void ReceivePartySpelled(Q5ParamStack* Stack) {}
    // A pet (any kind but 1) or a summon (kind 1) came into play: its status window shows.
    // Whether that window was already shown.
    virtual INT ShowPetStatusWnd(INT Kind) { return 0; }
    // The pet's status packet (object id, name, ...).
    virtual void ReceivePetStatus(Q5ParamStack* Stack) {}
    // The summon's life time: the position and the total, in milliseconds.
    virtual void SetSummonTime(INT Current, INT Total) {}
    // The three lists of status effects on the player (count, then per entry skill id, level
    // and, for lists A and B, the remaining seconds), and their clearing.
    virtual void ClearStatusListA() {}
    virtual void SetStatusListA(Q5ParamStack* Stack) {}
    virtual void ClearStatusListB() {}
    virtual void SetStatusListB(Q5ParamStack* Stack) {}
    virtual void ClearStatusListC() {}
    virtual void SetStatusListC(Q5ParamStack* Stack) {}
    // An olympiad fighter's status (player number, then what the fighter's window reads) and
    // buffs (object id, count, per buff skill id, level, remaining seconds); the match end.
    virtual void OnOlympiadUserInfo(Q5ParamStack* Stack) {}
    virtual void OnOlympiadSpelledInfo(Q5ParamStack* Stack) {}
    virtual void OnOlympiadMatchEnd() {}
    // An attack between characters (both as the network layer's character records), with
    // three flags whose meaning is the server's.
    virtual void OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) {}
    // Events whose stack goes on to the scripts as it came.
    virtual INT OnExSetCompassZoneCode(Q5ParamStack* Stack) { return 0; }
    virtual INT OnExGetBossRecord(Q5ParamStack* Stack) { return 0; }
    virtual INT OnExShowScreenMessage(Q5ParamStack* Stack) { return 0; }
    virtual INT PartyMatchEvent44() { return 0; }
    virtual INT PartyMatchEvent45(Q5ParamStack* Stack) { return 0; }
    virtual INT PartyMatchEvent46(Q5ParamStack* Stack) { return 0; }
    virtual INT OnListPartyWating(Q5ParamStack* Stack) { return 0; }
    virtual INT PartyMatchEvent48(Q5ParamStack* Stack) { return 0; }
    virtual INT PartyMatchEvent49(Q5ParamStack* Stack) { return 0; }
    virtual INT OnExListPartyMatchingWaitingRoomStart(Q5ParamStack* Stack) { return 0; }
    virtual INT OnExListPartyMatchingWaitingRoom(Q5ParamStack* Stack) { return 0; }
    // Automatic use of a shot item switched (item class id, on/off); the state now in force.
    virtual INT OnExAutoSoulShot(Q5ParamStack* Stack) { return 0; }
    // The server offers the PC-cafe coupon: the scripts open their coupon window.
    virtual INT OnShowPCCafeCouponShowUI() { return 0; }

    // ---- UI states, camera modes and mode events (the engine and the network layer call
    // them) ----
    // The engine enters and leaves its special and GM camera modes.
    virtual void StartSpecialCameraMode() {}
    virtual void FinishSpecialCameraMode() {}
    virtual void StartGMCameraMode() {}
    virtual void FinishGMCameraMode() {}
    // The account's character list arrives (flag 1: without the greeting voice).
    virtual void ReceiveCharacterInfo(INT Flag) {}
    // Olympiad mode change (only the low byte counts).
    virtual void OnOlympiadMode(INT Mode) {}
    // A character appeared near the player (its record, with its pawn when it has one).
    virtual void OnCharInfo(const User& Character) {}
    virtual void OnExShowAdventurerGuideBook(Q5ParamStack* Stack) {}

    // ---- Questions, chat lines and small world events (the network layer calls them) ----
    // Invitations and requests the player answers in a question dialog. Stacks carry names
    // as string cells and ids as integers, in the order each operation reads them.
    virtual void AskDialog7Event(Q5ParamStack* Stack) {}
    virtual void AskJoinPartyEvent(Q5ParamStack* Stack) {}
    virtual void ReceiveAskJoinPledge(Q5ParamStack* Stack) {}
    virtual void AskStartPledgeWarEvent(Q5ParamStack* Stack) {}
    virtual void AskStopPledgeWarEvent(Q5ParamStack* Stack) {}
    virtual void AskJoinAllyEvent(Q5ParamStack* Stack) {}
    virtual void AskDialog52Event(const TCHAR* Text, const TCHAR* Name) {}
    virtual void AskDialog53Event(const TCHAR* Text, const TCHAR* Name) {}
    virtual void AskDialog59Event(Q5ParamStack* Stack) {}
    virtual void OnExAskJoinMPCC(Q5ParamStack* Stack) {}
    virtual void OnExAskJoinPartyRoom(Q5ParamStack* Stack) {}
    virtual void AskQuitEvent() {}
    virtual void ShowMenuNoticeEvent(const TCHAR* Text) {}
    // A targeting key: 4 the next target, 5 the nearest, 6 the target's target.
    virtual void SelectTargetByKind(INT Kind) {}
    // The player's own clan privileges changed: a stack holding the new value.
    virtual void PledgePowerEvent(Q5ParamStack* Stack) {}
    virtual void ShowPetWndEvent(INT Kind) {}
    virtual void HidePetWndsEvent() {}
    virtual void HidePetWndsEvent2() {}
    // The joypad's extra modes (only the low byte of the flag counts), and two events that
    // only reach the scripts.
    virtual void SetJoyPadEx1On(INT bOn) {}
    virtual void SetJoyPadEx2On(INT bOn) {}
    virtual void ExecuteUIEvent22(Q5ParamStack* Stack) {}
    virtual void ExecuteUIEvent5(INT Value1, INT Value2, INT Value3, double Value4) {}

    // ---- Clan windows (the network layer calls them) ----
    // A clan's record for the game master's clan view.
    virtual void GMViewReceivePledgeInfo(FQ5PledgeInfo* Info) {}
    // A member list follows: the clan view's list is emptied.
    virtual void ReceivePledgeMemberList() {}
    // One member: name, level, class id, two values, online id (the member's object id
    // while logged on).
    virtual void AddPledgeMember(Q5ParamStack* Stack) {}
    // The server's answer to a privilege question (modes 1 and 2): the member's object id
    // and the 32-byte privilege block (Size bytes at Block).
    virtual void ReceivePledgePower(INT ObjectID, const BYTE* Block, INT Size) {}
    // The clan packets the clan window's scripts follow (UI events 17 to 35); those that take
    // the engine's stack pass it on as it came.
    virtual void ReceivePledgeExtendedInfo(INT Value) {}
    virtual INT ReceivePledgeInfo(Q5ParamStack* Stack) { return 0; }
    virtual void ReceivePledgeInfoUpdate(FQ5PledgeInfo* Info) {}
    virtual INT ReceivePledgePowerGradeList(Q5ParamStack* Stack) { return 0; }
    virtual INT RaiseClanEvent23(Q5ParamStack* Stack) { return 0; }
    virtual INT ReceiveSetAcademyMaster(Q5ParamStack* Stack) { return 0; }
    virtual INT AddPledgeMemberMultiple(Q5ParamStack* Stack) { return 0; }
    virtual void DeleteAllPledgeMember() {}
    virtual INT RaiseClanEvent28(Q5ParamStack* Stack) { return 0; }
    virtual INT UpdatePledgeMember(Q5ParamStack* Stack) { return 0; }
    virtual void DeletePledgeMember(INT Member) {}
    virtual void RaiseClanEvent31Or32(Q5ParamStack* Stack) {}
    virtual INT RaiseClanEvent33(Q5ParamStack* Stack) { return 0; }
    virtual INT ReceivePledgeSkillList(Q5ParamStack* Stack) { return 0; }
    virtual INT ReceivePledgeSkillList2(Q5ParamStack* Stack) { return 0; }
    // The short answers of clan, alliance and party requests (a stack holding one value).
    virtual void ShowResultMessage200(Q5ParamStack* Stack) {}
    virtual void ShowResultMessage203(Q5ParamStack* Stack) {}
    virtual void ShowResultMessage519(Q5ParamStack* Stack) {}
    virtual void ShowResultMessage521(Q5ParamStack* Stack) {}
    virtual void ShowResultMessage523(Q5ParamStack* Stack) {}

    // ---- Castle sieges, the seven signs and the heroes (the network layer calls them) ----
    // A castle's siege record: castle id, lord flag, clan id, second owner text, first owner
    // text, a value not shown, alliance text, current time, siege time.
    virtual void ReceiveSiegeCastleInfo(Q5ParamStack* Stack) {}
    // A participant list: its start (1 attackers, 2 defenders), one row per clan (clan id,
    // clan name, second name, row value, cell value, the defenders' state, a value not shown,
    // alliance name, alliance second name; attackers send no state), its end.
    virtual void ResetSiegePartList1() {}
    virtual void AddSiegeAttacker(Q5ParamStack* Stack) {}
    virtual void EndSiegeAttackerList() {}
    virtual void ResetSiegePartList2() {}
    virtual void AddSiegeDefender(Q5ParamStack* Stack) {}
    virtual void EndSiegeDefenderList() {}
    // One selectable siege time (seconds since 1970).
    virtual void SetSiegeDate(INT Date) {}
    // The seven-signs pages: the status page's sixteen values; the previous period's
    // winners (a value not read, the winning side, a count, then per seal its id, winning
    // side and message id); the main events (cleared, then a period value, an event count,
    // per event its id and a contest count, per contest its id, value, side 1's score and
    // member texts, side 2's score and member texts); the seals (a value not read, the
    // shares an owner and any other side need, a count, then per seal id, owner, side 1's
    // and side 2's share).
    virtual void ReceiveSSQStatus(Q5ParamStack* Stack) {}
    virtual void OnSSQPreWinners(Q5ParamStack* Stack) {}
    virtual void ClearSSQMainEvent() {}
    virtual void OnSSQMainEvent(Q5ParamStack* Stack) {}
    virtual void ReceiveSSQSealList(Q5ParamStack* Stack) {}
    // The heroes: a count, then per hero name, class id, clan name, clan crest id, alliance
    // name, alliance crest id and a count.
    virtual void OnHeroList(Q5ParamStack* Stack) {}
    // The manor: the manors of the world (a count, then per manor its id and name); the
    // information pages (seed, crop, default), the lord's seed and crop settings, the
    // player's crops for sale and which manors buy one crop. Each window reads its own
    // record from the stack.
    virtual void OnSendManorList(Q5ParamStack* Stack) {}
    virtual void OnShowSeedInfo(Q5ParamStack* Stack) {}
    virtual void OnShowCropInfo(Q5ParamStack* Stack) {}
    virtual void OnShowManorDefaultInfo(Q5ParamStack* Stack) {}
    virtual void OnShowSeedSetting(Q5ParamStack* Stack) {}
    virtual void OnShowCropSetting(Q5ParamStack* Stack) {}
    virtual void OnShowSellCropList(Q5ParamStack* Stack) {}
    virtual void OnShowProcureCropDetail(Q5ParamStack* Stack) {}
    // The player starts and stops watching from a fixed point (a siege or an arena seen from
    // afar).
    virtual void ReceiveObserverModeOnPacket() {}
    virtual void ReceiveObserverModeOffPacket() {}

    // ---- Petition and snoop events (the network layer calls them) ----
    // The petition being handled is over: the player may now give feedback.
    virtual void EndPetitionEvent() {}
    // A chat line of a character a game master watches: a stack of character id, character
    // name, one value not used, chat type, speaker name, text. 1 when the line was filed.
    virtual INT ReceiveSnoopMessage(Q5ParamStack* Stack) { return 0; }

    // ---- Pet, training, fishing, seal, PC-cafe points and short answers (the network
    // layer calls them) ----
    // The pet's inventory: a new list begins, one item of it, one change of an item (1 add,
    // 2 modify, 3 remove); whether the pet may still be given a name.
    virtual void ClearPetWnd() {}
    virtual void AddPetInventoryItem(const FQ5ItemRecord& Record) {}
    virtual void UpdatePetInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) {}
    virtual void SetPetNameButton(INT bMayName) {}
    // A trainer's skills: the list opens (a stack holding the acquire type: 2 clan skills),
    // closes; one row (enchant flag, skill id, level; a learnable row then a value not used,
    // its cost, a further value and the value its request sends back; an enchant row its
    // cost, the 64-bit experience cost and the value its request sends back); the detail of
    // the chosen skill (enchant flag, skill id, level, cost; a learnable skill then its
    // acquire type; an enchant the 64-bit experience cost and the success rate); one item
    // that skill needs (a stack: kind, class id, count, body-part mask).
    virtual void ShowTrainWnd(Q5ParamStack* Stack) {}
    virtual void HideTrainWnd() {}
    virtual void ReceiveSkillTrainInfo(Q5ParamStack* Stack) {}
    virtual void ReceiveSkillAcquireInfo(Q5ParamStack* Stack) {}
    virtual void AddTrainNeededItem(Q5ParamStack* Stack) {}
    // Fishing: the window shows (flag 0) and hides (0 or -1); the fight state is cleared (the
    // window's button shown for flag 1); a fight starts (the fish's HP, the clock value, the
    // quiet-start flag); each step of it (HP, clock, warning, hint kind, step kind, a number,
    // gauge look); the fight ends.
    virtual void ShowFishingWndEvent(INT Flag) {}
    virtual void HideFishingWndEvent(INT Value) {}
    virtual void ResetFishingEvent(INT bButton) {}
    virtual void StartFishingEvent(INT HP, INT Time, INT bQuietStart) {}
    virtual void FishingStepEvent(INT HP, INT Time, INT Warning, INT HintKind, INT StepKind, INT Number,
                                  INT GaugeLook) {}
    virtual void FishingWarningEvent() {}
    // A seasonal seal item was used: its picture is shown (or hidden again).
    virtual void ToggleSealWnd(INT ItemClassID) {}
    // The player's PC-cafe points: points, change, kind (0 reset, 1 and 2 shown), message
    // parameter, sign mode.
    virtual void PCCafeEventEvent(Q5ParamStack* Stack) {}
    // A page of HTML the server sent with the item class id that opened it (0: an NPC's).
    virtual void ReceiveHtmlPage(const TCHAR* Page, INT ItemClassID) {}
    // The short answers to item and clan requests, each a stack holding one value (or none):
    // the interface shows their system messages.
#define CONSOLE_ANSWER_EVENT(Name) virtual void Name(Q5ParamStack* Stack) {}
#include "ConsoleAnswerEvents.inl"
#undef CONSOLE_ANSWER_EVENT

    // ---- The game's own friend list (the network layer calls them) ----
    // One entry of the friend list, or a friend added: database id, name, status (0
    // offline), server id.
    virtual void ReceiveFriendAdd(INT DBId, const TCHAR* Name, INT Status, INT ServerId) {}
    // A friend changed: kind 1 added, 2 updated, 3 removed (other kinds change nothing).
    virtual void ReceiveFriendChange(INT Kind, INT DBId, const TCHAR* Name, INT Status, INT ServerId) {}
    virtual void ReceiveFriendStatus(INT Status, const TCHAR* Name, INT DBId) {}
    // A friend's line: kind 0 a text, the other kinds the server's notices about a line.
    virtual void ReceiveFriendMessage(INT Kind, const TCHAR* Sender, const TCHAR* Text) {}
    // A new friend list follows / the list is complete.
    virtual void ClearGameFriendList() {}
    virtual void EndGameFriendList() {}

    // ---- Window layout (the engine calls them) ----
    // After a change of screen size.
    virtual void RearrangePosition() {}
    // Every window back to its default place.
    virtual void DefaultPosition() {}
    // The screen rectangle (left, top, right, bottom) the in-game root window keeps as its own.
    virtual void SetScreenRect(INT Left, INT Top, INT Right, INT Bottom) {}

    // ---- What the engine asks of the interface ----
    // The class ids of the player's items (the paper doll's, then the inventory grid's): a new
    // array of the engine allocator that the engine gives back with FreeMemory; null and a
    // count of 0 without items.
    virtual INT* GetInventoryItemClassList(INT& Count) {
        Count = 0;
        return nullptr;
    }
    // Frees a block the interface allocated for the engine.
    virtual void FreeMemory(void* Block) {}
    // The character under the player's picking line (its four values, within Distance); with
    // the object id of the last pick, the next (Direction 1) or previous (0) one along it.
    virtual User* PickActor(FLOAT Distance, INT ObjectID, INT Direction, FLOAT Line1, FLOAT Line2, FLOAT Line3,
                            FLOAT Line4) {
        return nullptr;
    }

    // ---- Items, enchanting and hennas (the network layer calls them) ----
    // The inventory's full list begins (flag: the inventory opens with it), an update list
    // begins, one item of either, one change of an item (1 add, 2 modify, 3 remove), and
    // the end of the full list.
    virtual void ReceiveItemList(INT bShow) {}
    virtual void ReceiveUpdateItemList() {}
    virtual void AddInventoryItem(const FQ5ItemRecord& Record) {}
    virtual void UpdateInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) {}
    virtual void ApplyInventoryItemOrder() {}
    // A stack of three values the interface does not use.
    virtual void IgnoreItemPacket(Q5ParamStack* Stack) {}
    // The engine's own question: does the player carry an item of the class? (0 or 1)
    virtual INT HasInventoryItemEvent(INT ClassID) { return 0; }
    // The equipped weapon changed: the automatic shots are used for it (flag: only the
    // first matching shot).
    virtual void EquipAutoSpirit(INT Flag) {}
    // An enchant scroll was used: the player chooses the item (the scroll's class id, -1
    // when none is named); the server's result ends the choice; a store window hides it.
    virtual void ShowItemEnchantWnd(INT ScrollClassID) {}
    virtual void CloseItemEnchantWnd(INT Result) {}
    virtual void HideItemEnchantWnd() {}
    // The paper doll's slot table (eighteen values) is sent again: the henna symbols
    // follow, one event each (henna id, active flag).
    enum { EQUIP_SLOT_VALUES = 18 };
    virtual void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) {}
    virtual void AddHennaSymbol(INT HennaID, INT bActive) {}
    // The henna windows: a list of dyes to draw or of symbols to remove (its amount), one
    // row each, and the details of the one chosen.
    virtual void OpenHennaDrawList(INT Amount) {}
    virtual void OpenHennaRemoveList(INT Amount) {}
    virtual void AddHennaDrawItem(INT HennaID, INT DyeClassID, INT Value3, INT Value4, INT Value5) {}
    virtual void AddHennaRemoveItem(INT HennaID, INT Value2, INT Value3, INT Value4, INT Value5) {}
    virtual void OpenHennaDrawInfo(const FQ5HennaInfoRecord& Record) {}
    virtual void OpenHennaRemoveInfo(const FQ5HennaInfoRecord& Record) {}

    // ---- Shops, the warehouse, trade and freight (the network layer calls them) ----
    // An NPC shop's list opens (the player's adena, the list's id): goods to buy, or the
    // player's items it buys; then one event per row. The try-on list carries a value of its
    // own first.
    virtual void ShowShopBuyList(INT Adena, INT ListID) {}
    virtual void ShowShopSellList(INT Adena, INT ListID) {}
    virtual void AddShopSecondListItem(const FQ5ItemRecord& Record) {}  // a row of the goods
    virtual void AddShopFirstListItem(const FQ5ItemRecord& Record) {}   // a sellable item
    virtual void ShowShopPreviewList(INT PreviewValue, INT Adena, INT ListID) {}
    virtual void AddShopPreviewItem(const FQ5ItemRecord& Record) {}
    // A manor's seeds for sale, or the crops it buys (adena, manor id), then their rows.
    virtual void ShowManorSeedList(INT Adena, INT ManorID) {}
    virtual void ShowManorCropList(INT Adena, INT ManorID) {}
    virtual void AddManorSeedItem(const FQ5ItemRecord& Record) {}
    virtual void AddManorCropItem(const FQ5ItemRecord& Record) {}
    // The warehouse opens to take in or to give out (its type 1-4, the adena), then its rows:
    // the inventory's depositable items (first list) or the stored items (second list).
    // The inventory and storage limits (seven values; the second is the warehouse's capacity).
    virtual void SetShopWindowValues(Q5ParamStack* Stack) {}
    virtual void ShowWarehouseDeposit(INT StoreType, INT Adena) {}
    virtual void ShowWarehouseWithdraw(INT StoreType, INT Adena) {}
    virtual void AddStoreFirstListItem(const FQ5ItemRecord& Record) {}
    virtual void AddStoreSecondListItem(const FQ5ItemRecord& Record) {}
    // A trade with another character: it starts (the partner's object id), the player's
    // tradable items follow, each offer of the player and of the partner comes back as it is
    // accepted, the player's items change (1 add, 2 remove, 3 replace), the partner
    // confirms, the trade ends (a value not read).
    virtual void ReceiveTradeStart(INT PartnerID) {}
    virtual void AddTradeStartItem(const FQ5ItemRecord& Record) {}
    virtual void AddTradeOwnItem(const FQ5ItemRecord& Record) {}
    virtual void AddTradeOtherItem(const FQ5ItemRecord& Record) {}
    virtual void UpdateTradeStartItem(INT ChangeKind, const FQ5ItemRecord& Record) {}
    virtual void TradePressOtherOk() {}
    virtual void ReceiveTradeDoneMsg(INT Value) {}
    // Freight: a destination (a stack of the first-row flag, character id, name; a flag of 0
    // starts a new list), and an item that can be sent (first-row flag, receiver, adena).
    virtual void AddDeliverCharacter(Q5ParamStack* Stack) {}
    virtual void AddDeliverItem(INT FirstFlag, INT ReceiverID, INT Adena, const FQ5ItemRecord& Record) {}

    // ---- Private stores, crafting and the luxury shop (the network layer calls them) ----
    // A sell store opens for its owner's set-up or for a visit (owner object id, package-sale
    // flag, adena); the set-up's rows pair an inventory item with its place in the store (a
    // negative class id leaves either out), a visit's rows are the store's offers.
    virtual void OnPrivateSellStoreSetup(INT OwnerID, INT bPackage, INT Adena) {}
    virtual void OnPrivateSellStoreVisit(INT OwnerID, INT bPackage, INT Adena) {}
    virtual void OnPrivateSellStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second) {}
    virtual void OnPrivateSellStoreVisitItem(const FQ5ItemRecord& Record) {}
    // A buy store has no opening event: its first row opens it (owner object id, adena).
    virtual void OnPrivateBuyStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second, INT OwnerID,
                                            INT Adena) {}
    virtual void OnPrivateBuyStoreVisitItem(const FQ5ItemRecord& Record, INT OwnerID, INT Adena) {}
    // The buy store closes (a visit ended or the store went).
    virtual void ClosePrivateBuyWnd() {}
    // The recipe book opens (book kind, a value) and takes its recipes, one event each; a
    // recipe opens for crafting (recipe index, current MP, maximum MP, result, book kind).
    virtual void OpenRecipeBook(INT Kind, INT Value) {}
    virtual void AddRecipeBookItem(INT RecipeIndex) {}
    virtual void OpenRecipeManufactureEvent(Q5ParamStack* Stack) {}
    // The player's manufacture shop set-up (type, two values), its learned recipes and its
    // offers (recipe index, value[, fee]).
    virtual void OpenRecipeShop(INT Type, INT Value1, INT Value2) {}
    virtual void AddRecipeShopFirstListItem(INT RecipeIndex, INT Value) {}
    virtual void AddRecipeShopSecondListItem(INT RecipeIndex, INT Value, INT Fee) {}
    // Another character's manufacture shop: its list (owner, MP, maximum MP, amount), a row
    // (recipe index, value, fee), an order's details (owner, recipe, MP, maximum MP, result,
    // fee); a crafter's MP changed (object id, MP).
    virtual void OpenRecipeBuyList(INT OwnerID, INT MP, INT MaxMP, INT Amount) {}
    virtual void AddRecipeBuyListItem(INT RecipeIndex, INT Value, INT Fee) {}
    virtual void OpenRecipeBuyManufacture(INT OwnerID, INT RecipeIndex, INT MP, INT MaxMP, INT Result, INT Fee) {}
    virtual void UpdateCrafterGauge(INT ObjectID, INT MP) {}
    // The luxury shop: opens (list value), products (one event per item of a product), what
    // a product costs, ends.
    virtual void BeginVIPShopList(INT ListValue) {}
    virtual void AddProductItem(const FQ5ProductRecord& Record) {}
    virtual void AddProductNeededItem(const FQ5NeededItemRecord& Record) {}
    virtual void EndVIPShopList() {}

    // ---- The command channel (the network layer calls them) ----
    // The player's party joined a channel / the channel closed for the player.
    virtual void OnExOpenMPCC() {}
    virtual void OnExCloseMPCC() {}
    // The channel's information (name, routing type, first count, second count), then one
    // member-party event (party name, number) per party.
    virtual void OnExMultiPartyCommandChannelInfo(Q5ParamStack* Stack) {}
    virtual void AddCommandChannelMember(Q5ParamStack* Stack) {}
    // The routing type changed (type).
    virtual void OnExSetMpccRouting(Q5ParamStack* Stack) {}

    // ---- The game master's inspection views (the network layer calls them) ----
    // The clan view's member list is emptied.
    virtual void ClearGMPledgeMemberList() {}
    // The skill view's list is emptied (both of its grids).
    virtual void ClearGMSkillList() {}
    // The status view: the inspected character's record, as the server describes it.
    virtual void SetGMDetailStatusUser(User Record) {}
    // The inspected character's paper-doll slot table (eighteen values): the inventory view's
    // equipment is emptied (its items follow) and the status view keeps the first seventeen.
    virtual void GMSetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) {}
    // The inventory view's list begins (flag: the view opens with it; the character's item
    // limit), then one item each.
    virtual void ShowGMInventoryWnd(INT bShow, INT ItemLimit) {}
    virtual void AddGMInventoryItem(const FQ5ItemRecord& Record) {}
    // The warehouse view opens emptied with the character's adena, then one stored item each.
    virtual void ShowGMStoreWnd(INT Adena) {}
    virtual void AddGMStoreItem(const FQ5ItemRecord& Record) {}

    // ---- The game master's server change (the engine calls them, in this order) ----
    // Advances to Step only from the step before it.
    virtual void SetGMChangeServerState(INT Step) {}
    // The target position saved at the start, truncated to integers.
    virtual void GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const { X = Y = Z = 0; }
    // The frame's step of a running change.
    virtual void TickGMChangeServer() {}
    // Ends the change (idle, step 0); 0.
    virtual INT EndGMChangeServer() { return 0; }
    virtual void SetGMChangeServerID(INT ServerID) {}
    // One step back, one step on.
    virtual void PrevGMChangeServerState() {}
    virtual void NextGMChangeServerState() {}

    // ---- Radar, maps and cursed weapons (the network layer calls them) ----
    // A marked position: type 0 adds, 1 removes, 2 clears all; kind 0 radar only, 1 the
    // scripted map only, 2 both.
    virtual void ReceiveRadarTarget(INT Type, INT Kind, INT X, INT Y, INT Z) {}
    virtual void ReceiveDeleteRadar(INT X, INT Y, INT Z) {}
    // The radar's background fades to the colour (0xRRGGBB) over the seconds.
    virtual void SetRadarColor(DWORD Color, FLOAT Seconds) {}
    virtual void ChangeMap() {}
    // The cursed weapons (item ids), and where they are: owned flags and positions, read at
    // the same index as the ids.
    virtual void ReceiveCursedWeaponList(const TArray<INT>& ItemIDs) {}
    virtual void ReceiveCursedWeaponLocation(const TArray<INT>& ItemIDs, const TArray<INT>& Owned,
                                             const TArray<FVector>& Positions) {}
    // A town's map picture with a marked point: a stack of the texture name, x and y.
    virtual void ShowTownMap(Q5ParamStack* Stack) {}

    // ---- Event matches, their spectators and relayed commands (the network layer calls
    // them; the records are in EventMatchRecords.h) ----
    // Watching a match starts (mode 1) or ends (mode 0).
    virtual void OnEventMatchObserver(const FQ5EventMatchStart& Start) {}
    virtual void OnEventMatchMessage(const FQ5EventMatchMessage& Message) {}
    virtual void OnEventMatchScore(INT MatchID, INT Score1, INT Score2) {}
    // A team's members follow (team number 1 or 2; the third value is not read), one record
    // each, then the end of the list.
    virtual void OnEventMatchTeamInfoStart(INT MatchID, BYTE Team, INT Value) {}
    virtual void OnEventMatchTeamInfo(const FQ5EventMatchMember& Member) {}
    virtual void OnEventMatchTeamInfoEnd() {}
    // The server created the match the game master asked for.
    virtual void OnEventMatchCreate(INT MatchID) {}
    virtual void OnEventMatchUserInfo(const FQ5EventMatchUserInfo& Info) {}
    // A member's buffs follow, four values each (the second the skill id, the fourth the
    // remaining seconds), then the end of the list.
    virtual void OnEventMatchSpellInfoStart(INT MatchID, INT MemberID, INT Value) {}
    virtual void OnEventMatchSpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) {}
    virtual void OnEventMatchSpellInfoEnd() {}
    virtual void OnEventMatchTeamUnlocked(INT MatchID, BYTE Team) {}
    // The game master's panel is asked for.
    virtual void OnEventMatchGMTest() {}
    // A skill was used on a target (both as the network layer's character records).
    virtual void OnReceiveMagicSkillUse(const User& Caster, const User& Target, INT SkillID) {}
    // The game master's panel: an existing match's state (match id, game state, fence state,
    // then per team its name and lock state), and a member that joined (match id, member
    // index, team number, leader flag, object id, name, class id, level).
    virtual void ShowEventMatchPanelEvent(Q5ParamStack* Stack) {}
    virtual void UpdateEventMatchPanelEvent(Q5ParamStack* Stack) {}
    // A chat line, and the chat command of an action word, run as if the player had typed
    // them.
    virtual void ExecuteCommand(const TCHAR* Text) {}
    virtual void ExecuteCommandFromAction(const TCHAR* ActionWord) {}

    // ---- The hot bar, macros and skills (the network layer calls them) ----
    // The shortcut list begins (every slot empties); one shortcut each (type, slot, then the
    // type's values); an item a slot holds changed (its server id); one slot deleted.
    virtual void ReceiveShortCutList() {}
    virtual INT AddShortCutItem(Q5ParamStack* Stack) { return 0; }
    virtual void UpdateShortCutItem(INT ItemServerID) {}
    virtual void UpdatePetShortCutItem(INT Value) {}
    virtual void ReceiveShortCutDelete(INT Slot) {}
    // The joypad: page down (0) or up (1), and a position of the current page used.
    virtual void JoypadShortcutUpDown(INT Direction) {}
    virtual INT UseJoyPadShortcut(INT Position) { return 0; }
    // The macro list, one macro an event: the total count, the first flag, the macro, and
    // the change kind and macro id the hot bar follows once the list is complete.
    virtual void ReceiveMacroListEvent(INT Total, INT bFirst, FQ5MacroRecord Macro, INT ChangeKind, INT MacroID) {}
    // The waits of a running macro's line: a skill was used (its id and reuse time in
    // milliseconds), the engine's one-second event, the target changed.
    virtual void SetSkillLineDelay(INT SkillID, INT Milliseconds) {}
    virtual void SetOneSecondLineDelay() {}
    virtual void EndTargetLineDelay() {}
    // A skill's cool-down started (total and remaining milliseconds).
    virtual void SetSkillCoolTime(INT SkillID, INT Level, INT Total, INT Remaining) {}
    // The player's skill list, one skill an event (kind, level, skill id, flag), and the
    // skill window emptied.
    virtual void SkillListPacket(Q5ParamStack* Stack) {}
    virtual void ClearMagicSkillWnd() {}
    // The game master's view of a character's skills: emptied, then one skill an event
    // (kind, level, skill id, flag; or level and skill id alone).
    virtual void GMViewReceiveSkillList() {}
    virtual void GMViewAddSkill(Q5ParamStack* Stack) {}
    virtual void GMViewAddSkillShort(Q5ParamStack* Stack) {}
    // A henna symbol of the game master's view of a character (henna id, active flag).
    virtual void AddGMHennaItem(INT HennaID, INT bActive) {}
    // The character sheet's tab of the main window, and the inventory opened or closed.
    virtual void ShowStatusWnd() {}
    virtual void ToggleInventory() {}
};

// The engine's console window (the module's instance once the engine made it).
ENGINE_API extern UQ5ConsoleWnd* GQ5Console;
