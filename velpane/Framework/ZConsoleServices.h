// ZConsoleServices: what the window framework, the controls, text input, the dialogs and the
// XML UI need of the console window, and nothing more. The console window (ZConsoleWnd)
// implements it; its start-up sets GConsoleServices and its Finalize clears it, so code below
// the console never names the console window itself and works (doing less) without one.
//
// The item and skill words and the name checks read only the game data: they are static,
// usable before start-up, and reachable as ZConsoleServices::... as well.
#pragma once

#include "Velpane.h"

#include <cstdarg>

class UObject;
class UTexture;
class UCanvas;
class UViewport;
class UUIScript;
class FQ5ReplayManager;
class ZCObject;
class User;
class Q5ParamStack;
class ZCWnd;
class ZCWndHandle;
class ZCFrameCtrl;
class ZCItem;
class ZCVirtualWndMain;
class UIGameStateManager;
class ZCConstantManager;
class ZCShortcutManager;
class ZCOptionManager;
class UEngine;
class UQ5NetworkHandler;
struct ZCDialogBoxInfo;

// Input-method indicator kinds (GetIMEIndicatorType).
enum EIMEIndicatorType {
    IMEIND_None = -1,        // a language without an indicator
    IMEIND_KoreanAlpha = 0,  // Korean input method in native (Hangul) mode
    IMEIND_Alpha = 1,        // alphanumeric input
    IMEIND_Japanese = 2,
    IMEIND_ChineseE002 = 4,
    IMEIND_ChineseE006 = 5,
    IMEIND_ChineseE008 = 6,
    IMEIND_TaiwanE020 = 7,
    IMEIND_ChineseE00E = 8,
    IMEIND_ChineseE001 = 9,
    IMEIND_ChineseE004 = 10,
    IMEIND_ChineseUnreported = 11,  // never reported; drawn and keyed like kinds 10 and 12
    IMEIND_ChineseE020 = 12,
    IMEIND_Thai = 13,
};

// A clan record, as far as the interface reads it (the clan windows fill the list). A new
// record is cleared: zeros and empty names.
struct ZPledgeInfo {
    enum { VALUE_COUNT = 5 };
    INT PledgeID = 0;
    INT CrestID = 0;  // non-zero when the clan has a crest
    FString Name;
    // What the clan window shows of the clan beside its name.
    FString MasterName;                 // the status and holdings lines need it
    INT Values[VALUE_COUNT] = {};       // [0] level, [1] holding flag A, [2] holding flag B, [3] [4] carried
    FString ExtraName;                  // the game master's view draws it when set
    INT State = 0;                      // 3 selects the first status text
    INT Word = 0;                       // carried
    INT HoldingIDA = 0;                 // castle-table id of holding A
    INT HoldingIDB = 0;                 // castle-table id of holding B
    INT Flag = 0;                       // chooses between the second and third status text
};

// Drag-and-drop and move-all states (SetDragDropState, SetMoveAllItemState).
enum EDragDropState {
    DRAGDROP_None = 0,
    DRAGDROP_Dragging = 1,  // an item follows the cursor (item-drag cursor, cursor locked)
};
enum EMoveAllItemState {
    MOVEALL_None = 0,
    MOVEALL_Armed = 1,    // the move-all key was held on an item: the next drop moves the stack
    MOVEALL_Dropped = 2,  // dropped on the bare screen: the owner window finishes it
};

// What the UI states ask of the in-game root window's member windows (the party, restart
// menu, command-channel, PC-cafe event, pet status, chat and observer windows). The console's
// area fills it in (ZCConsole); each operation tests its windows and skips a missing one.
class ZInGameRootHooks {
public:
    virtual ~ZInGameRootHooks() = default;
    // After the gaming state showed its windows: the members that decide for themselves
    // whether they show do so.
    virtual void OnGamingStateShown() = 0;
    // A full exit from the gaming state: the quest target and the PC-cafe event are reset.
    virtual void OnGamingStateLeft() = 0;
    virtual void ShowObserverWnd() = 0;
    // Shows the chat window (and focuses it) when it is hidden.
    virtual void ShowChatWnd() = 0;
    virtual void ClearAndHideChatWnd() = 0;
};

class ZConsoleServices {
public:
    // ---- UI timers and the frame ----
    // Appends a timer record; returns Id. Fires OnTimer and WM_TIMER to Wnd every Ms.
    virtual INT ZSetTimer(INT Id, DWORD Ms, ZCObject* Wnd) = 0;
    // Kills the first live record with Id and Wnd: 1; 0 when none.
    virtual INT ZKillTimer(INT Id, ZCObject* Wnd) = 0;
    // Seconds of the last Tick.
    virtual FLOAT GetDeltaTime() const = 0;

    // ---- Drag and drop, move-all, dragged windows ----
    virtual void SetDragDropState(INT State, ZCItem* Item, UTexture* CursorTex, ZCWnd* SrcWnd) = 0;
    // The state; the out values (either may be null) receive the item and the source window.
    virtual INT GetDragDropState(ZCItem** OutItem, ZCWnd** OutSrcWnd) const = 0;
    virtual void SetMoveAllItemState(INT State, ZCItem* Item) = 0;
    virtual INT GetMoveAllItemState(ZCItem** OutItem = nullptr) const = 0;
    // The overlay the item-drag cursor carries while a whole stack moves.
    virtual UTexture* GetMoveAllItemTexture() const = 0;
    // A different window than the one remembered: the remembered one gets 0x504 (drag left).
    virtual void SetCurrentDraggingWnd(ZCWnd* Wnd) = 0;
    // The title bar being dragged (ticked every frame); null clears.
    virtual void SetDraggingTitleCtrl(ZCFrameCtrl* Ctrl) = 0;
    virtual ZCFrameCtrl* GetDraggingTitleCtrl() const = 0;

    // ---- Cursor, mouse, engine objects ----
    virtual void LockCursor() = 0;
    virtual void UnlockCursor() = 0;
    virtual void SetQ5Cursor(INT Index, UTexture* Tex1, UTexture* Tex2) = 0;
    // The viewport input's mouse position, whole pixels.
    virtual void GetMousePosition(INT& X, INT& Y) = 0;
    // The engine player controller of the first viewport, or null.
    virtual UObject* GetPlayerController() = 0;
    // The engine client's first viewport, or null.
    virtual UViewport* GetMainViewport() = 0;
    // The engine's replay manager, or null.
    virtual FQ5ReplayManager* GetReplayManager() = 0;
    virtual UCanvas* GetCanvasPointer() = 0;
    // The engine object the console was started with (client, render device, audio), or null.
    virtual UEngine* GetEngine() = 0;

    // ---- What a changed option asks of the console ----
    // The fog distances again, from the terrain clipping range and the frame-rate mode.
    virtual void UpdateFog() = 0;
    // After the game data changed language: the windows take their texts again.
    virtual void ResetConsoleLanguage() = 0;
    // Shows or hides the chat window's system-message window and places it again.
    virtual void ShowChatSystemMsgWnd(UBOOL bShow) = 0;
    // Tells the scripts whether the joypad is on (engine switches GQ5CanUseJoystick and
    // GQ5UsingJoystick).
    virtual void UpdateJoypadStatus() = 0;

    // ---- Sounds ----
    // Entry Index of the table of UI sounds (0 button click, 2 disabled click...).
    virtual void PlayConsoleSoundByIndex(INT Index) = 0;

    // ---- Windows ----
    // The in-game root window, or null (the XML UI alone has none).
    virtual ZCWnd* GetInGameRootWnd() = 0;
    // The in-game root window's member operations, or null without one.
    virtual ZInGameRootHooks* GetInGameRootHooks() { return nullptr; }
    virtual ZCVirtualWndMain* GetVirtualWndMain() = 0;
    // A window by name or dotted path through the XML UI manager, searched under Parent (null:
    // the in-game root window); null without an XML UI manager.
    virtual ZCWnd* FindUIControl(const FString& Path, ZCWnd* Parent) = 0;
    // The numbered UI constants of the XML UI's Constant sections (null before start-up).
    virtual ZCConstantManager* GetConstantManager() = 0;
    // The key-binding table that the XML UI's Shortcut sections fill (null before start-up).
    virtual ZCShortcutManager* GetShortcutManager() = 0;
    // Option.ini and the engine settings it mirrors (null before start-up).
    virtual ZCOptionManager* GetOptionManager() = 0;
    // Rebuilds the XML UI (a reload asked for with RegReloadUI, run at the next tick):
    // 1 when it was rebuilt without a failure.
    virtual INT ReloadXMLUI() = 0;
    // A window is being destroyed: the console forgets it (lists, timers, states).
    virtual void OnDestroyWnd(UObject* Wnd) = 0;
    // A window is leaving the XML UI: out of the XML window map.
    virtual void RemoveXMLWindow(ZCWnd* Wnd) = 0;
    virtual void AddSavePositionWnd(ZCWnd* Wnd) = 0;
    virtual void AddSaveSizeWnd(ZCWnd* Wnd) = 0;
    // Text with literal "\n" markers turned into line breaks.
    virtual void GetNewLineString(const FString& Text, FString& Out) const = 0;

    // ---- Script events and UI states ----
    // Files Script for numbered UI event Id (again when it registers again); nothing
    // without an XML UI manager or without a script.
    virtual void RegisterUIEvent(INT Id, UUIScript* Script) = 0;
    // Removes every numbered UI event registration of the script.
    virtual void UnregisterUIEvent(UUIScript* Script) = 0;
    // Raises a numbered UI event with a parameter text (or none) on its scripts.
    virtual INT ExecuteUIEvent(INT Id, const FString& Param) = 0;
    virtual INT ExecuteUIEvent(INT Id) = 0;
    virtual UIGameStateManager& GetUIGameStateManager() = 0;
    virtual void RegisterUIStateByName(const FString& WindowName, const FString& StateName) = 0;
    virtual void SetUIState(const FString& StateName) = 0;
    virtual FString GetUIState() const = 0;
    // The engine console's own state (2 log-on ...).
    virtual void SetConsoleState(INT State) = 0;
    virtual INT IsObserverMode() const = 0;
    virtual void SetPrevQ5Mark(INT Value) = 0;
    virtual void RestorePrevQ5Mark() = 0;

    // ---- Input method ----
    virtual INT GetIMEIndicatorType() = 0;

    // ---- Clans ----
    // The 16 x 12 clan crest and the 8 x 12 alliance crest of a crest id, null when none.
    virtual UTexture* GetPledgeCrestTexture(INT CrestID) = 0;
    virtual UTexture* GetAllyCrestTexture(INT CrestID) = 0;
    virtual const ZPledgeInfo* GetPledgeByID(INT PledgeID) const = 0;

    // ---- The general game dialogs ----
    // Fills the message from its parameters and opens the request in the first or second
    // general dialog.
    virtual void ShowDialogBox(ZCDialogBoxInfo& Info) = 0;
    // Hides each general dialog that Owner opened (the second, then the first).
    virtual void HideDialogsOf(ZCWndHandle* Owner) = 0;
    // Takes back the shown first general dialog, whoever opened it: cleared and hidden, 1.
    // 0 when it is not shown.
    virtual INT TakeBackFirstDialog() = 0;
    // A script's text, shown as it stands in the first general dialog as a notice.
    virtual void ShowScriptMessageBox(const FString& Text) = 0;

    // ---- Server requests of the scripts (request natives, party matching, minimap, audio) ----
    // The request natives hand their values straight to the engine's network handler: the
    // console's own request operations for them only forward, unchanged and in order, so one
    // handler accessor serves every request instead of one virtual per request. Null without
    // an engine or a handler; the natives then send nothing.
    virtual UQ5NetworkHandler* GetNetworkHandler() const { return nullptr; }
    // A UI sound by name through the engine client, and the client's answer; "" and "None"
    // play nothing and answer 0.
    virtual INT PlayConsoleSound(const TCHAR* SoundName) { return 0; }
    // Nonzero while the player forces attacks (player-kill mode).
    virtual INT IsPKMode() const { return 0; }
    // System message Index to the system-message list (or its dialog); Color is the caller's
    // wish, the game data's colour wins.
    virtual void AddSystemMessage(INT Index, DWORD Color) {}
    // The player's chat line of a chat type to the server (echoed only, without a network).
    virtual INT SendChatMsgToServer(INT ChatType, const TCHAR* Text, const TCHAR* TargetName) { return 0; }
    // Two requests with logic of their own: targeting the player's own character (nothing
    // without a pawn), and the raid record (the raid-record item's server id; in console-only
    // mode a "Network not found" answer to the scripts instead).
    virtual void RequestSelfTarget() {}
    virtual void RequestRaidRecord() {}

    // ---- Item and skill words and values for tooltips (game data; ZConsoleItemData.cpp) ----
    // The crystal-grade icon word of grade 1-5 (drawn between backquotes); null below 1.
    static const TCHAR* GetItemGradeString(INT Grade);
    // The weapon-type word of types 1-8; null otherwise.
    static const TCHAR* GetWeaponTypeString(INT WeaponType);
    // The attack-speed word of a speed value; null when unknown.
    static const TCHAR* GetAttackSpeedString(INT Speed);
    // The equipment-slot word of an item (weapons, armour, accessories, quest items).
    static void GetItemSlotString(INT ItemType, INT BodyPart, FString& Out, INT ItemValue10);
    // Values with the enchant bonus of the grade.
    static INT GetEnchantedPAttack(INT WeaponType, INT BodyPart, INT Grade, INT Enchant, INT Base);
    static INT GetEnchantedMAttack(INT WeaponType, INT BodyPart, INT Grade, INT Enchant, INT Base);
    static INT GetEnchantedDefense(INT Grade, INT Enchant, INT Base);
    // Nonzero when the class id's item data has the value 3 in its kind field.
    static INT IsItemDataType3(INT ClassID);
    // The consume type of an etc item's data, else 0.
    static INT GetItemConsumeType(INT ClassID);
    // Nonzero when the NPC class's data says its HP is shown (the target panel's gauges).
    static UBOOL IsNpcHpShown(INT NpcClassID);
    static const TCHAR* GetItemAdditionalName(INT ClassID);
    static UBOOL HasItemAdditionalName(INT ClassID);
    // Skill data of (skill id, level): name and description or null; the operate-type word
    // (system string 311, 312 or 313 when the record gives its operate kind, else the
    // record's own word) or null; costs 0 when none; cast range negative when none.
    static const TCHAR* GetMSName(INT SkillID, INT Level);
    static const TCHAR* GetMSDescription(INT SkillID, INT Level);
    static const TCHAR* GetMSOperateTypeString(INT SkillID, INT Level);
    static INT GetMSHpConsume(INT SkillID, INT Level);
    static INT GetMSMpConsume(INT SkillID, INT Level);
    static INT GetMSCastRange(INT SkillID, INT Level);
    // 1 when the skill data of (skill id, level) hides the remaining time of its effect
    // icons (they draw an overlay instead), else 0.
    static INT IsMSHiddenTime(INT SkillID, INT Level);
    // The character class name of a class id ("" when unknown).
    static FString GetClassName(INT ClassID);
    // 1 for a null or empty name or one with a character the UI font cannot show.
    static INT HasInvalidCharacter(const TCHAR* Name);
    // 0 for an empty name or one holding anything but letters and digits; else 1.
    static INT IsValidCharacterName(const TCHAR* Name);

    // ---- What the script's query and command natives ask of the console (UUIScript) ----
    // Character records of the network handler, null when missing: the player's own (none
    // is kept yet), the one chosen in the lobby, the current target, any by object id.
    virtual User* GetPlayerUserRecord() { return nullptr; }
    virtual User* GetLobbySelectedUserRecord() { return nullptr; }
    virtual User* GetTargetUserRecord() { return nullptr; }
    virtual User* GetUserRecordByID(INT /*ObjectID*/) { return nullptr; }
    // The party-member map's entries in map order: the count, and member Index's position
    // (0 and the position untouched when Index is outside the map).
    virtual INT GetPartyMemberCount() { return 0; }
    // The player pawn's location (0 and the position untouched without a pawn).
    virtual UBOOL GetPlayerPawnLocation(FLOAT& /*X*/, FLOAT& /*Y*/, FLOAT& /*Z*/) { return 0; }
    // The engine's clan record's crest and emblem ids (0 and both untouched without one).
    virtual UBOOL GetPledgeMarkIDs(INT /*PledgeID*/, INT& /*CrestID*/, INT& /*EmblemID*/) { return 0; }
    virtual UBOOL GetPartyMemberPosition(INT /*Index*/, FLOAT& /*X*/, FLOAT& /*Y*/, FLOAT& /*Z*/) { return 0; }
    // A system-message template filled with two parameters (the console's bounded filler).
    virtual FString FillSystemMsg(const FString& Template, const FString& /*Param1*/, const FString& /*Param2*/) {
        return Template;
    }
    // Names of the game data's system strings: a zone's (ids 1-7, 9-15, 100) and a looting
    // method's (0-4); null for any other number.
    virtual const TCHAR* GetZoneNameWithZoneID(INT /*ZoneID*/) { return nullptr; }
    virtual const TCHAR* GetLootingMethodName(INT /*Method*/) { return nullptr; }
    // Places a new page window (0 detailed status, 1 skills, 2 actions, 3 quests) at (X, Y) in
    // its holder window of the main window and feeds it the page's game events; the page held
    // before is destroyed. Nothing without the holder or the page's window class.
    virtual void SetTabPageWnd(INT /*Page*/, INT /*X*/, INT /*Y*/) {}
    // Asks the XML UI to rebuild itself at its next tick (never inside the caller).
    virtual void RequestReloadUI() {}
    // Raises a numbered UI event with a parameter stack on its scripts (0 without an XML UI).
    virtual INT ExecuteUIEventWithStack(INT /*Id*/, Q5ParamStack* /*Stack*/) { return 0; }
    // The console's banned-word filter on Text, in place; 1 when a word was replaced.
    virtual INT FilterTextBannedWords(FString& /*Text*/) { return 0; }
    // Runs an action id: the ones the client carries out itself, every other as an action-use
    // request (PK flag, Shift flag).
    virtual INT DoAction(INT /*ActionID*/, INT /*PK*/, INT /*Shift*/) { return 0; }
    // A class's party style icon texture name; null for a class without one.
    virtual const TCHAR* GetClassStyleIconName(INT /*ClassID*/) { return nullptr; }
    // Every in-game window back to its default place.
    virtual void DefaultPosition() {}
    // The hot bar's current page: 0-9 become current and raise UI event 60 with
    // "ShortcutPage=<page>"; any other page changes nothing (0).
    virtual INT SetShortcutPage(INT /*Page*/) { return 0; }
    // Every hot-bar slot empties here (leaving the game state), nothing asked of the server.
    virtual void ClearShortcutItems() {}
    // The chat window, when the game has one: a line run as the interpreter runs relayed
    // text (chat, builder and numbered commands; no client commands), the chat command of an
    // action word, and the text of the input line. 0 / nothing without a chat window.
    virtual INT ExecuteChatCommand(const FString& /*Text*/) { return 0; }
    virtual INT ExecuteChatCommandFromAction(const FString& /*Word*/) { return 0; }
    virtual void SetChatInputText(const FString& /*Text*/) {}
    // The community board asks for a page kind (0 home ... 6 friends) and shows itself with
    // that tab in front; nothing without a board.
    virtual void OpenBoard(INT /*Kind*/) {}

protected:
    ZConsoleServices() = default;
    ~ZConsoleServices() = default;
};

// The console window's services while it runs: set by its start-up, cleared by its Finalize.
extern ZConsoleServices* GConsoleServices;
// The viewport canvas the console window's start-up keeps for text measuring (null before
// start-up and after Finalize).
extern UCanvas* GConsoleCanvas;

// The XML UI's diagnostics ("XMLUI - %s", "XMLUI ERROR - %s" to the warning log; printf
// style, formatted into 4096 characters at most). Windows of every area report through them.
void XMLUIPrintMsg(const TCHAR* Fmt, ...);
void XMLUIPrintErrorMsg(const TCHAR* Fmt, ...);
void XMLUIPrintV(UBOOL bError, const TCHAR* Fmt, va_list Args);
// Where the XML UI's diagnostics are shown besides the warning log (the XML debug window
// while it exists): the bare text, and whether it is an error. Null: nowhere else.
typedef void (*FXMLUIMessageSink)(UBOOL bError, const TCHAR* Text);
extern FXMLUIMessageSink GXMLUIMessageSink;
