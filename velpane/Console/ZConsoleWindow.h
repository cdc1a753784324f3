// ZConsoleWnd: the module's console window, engine class "ConsoleWnd" (registered parent
// UQ5ConsoleWnd, class flags 4). The engine makes one instance, keeps it in GQ5Console and
// drives the whole interface through it: start-up, the frame tick and post-render paint,
// window messages. The areas below the console (framework, controls, text input, XML UI)
// reach it only through ZConsoleServices (GConsoleServices): UI timers, the frame delta
// time, the drag-and-drop and move-all states, the cursor lock, the mouse position, UI
// sounds, window lookup by name, the input-method indicator and the general dialogs.
//
// Console slots named by the framework (the number is the original build's; code calls the
// operation by name):
//   210 SendCommandText          446 FindControl (window lookup by name)
//   461 OnDestroyWnd             463 SaveAndExit
//
// Start-up creates the root window manager, the in-game root window ZCConsole (which builds
// the hand-built game windows), the constant, key-binding and option managers and the XML UI
// manager.
#pragma once

#include <unordered_map>

#include "UIGameState.h"
#include "Velpane.h"
#include "UnConsole.h"
#include "ZConsoleServices.h"
#include "ZConsoleRecords.h"
#include "ZItem.h"
#include "ZShortcutManager.h"

class ZCObject;
class ZCWnd;
class ZCFrameCtrl;
class ZCItem;
struct FMacroInfo;
class ZCGaraDialogBox;
class ZCWarningDialogBox;
class ZConsoleMessageLine;
class ZConsoleAuthBox;
class ZConsoleNoticePage;
class FNetSecret;
class Q5ParamStack;
class UQ5NetworkHandler;
class APawn;
class AQ5Pickup;
struct FQ5ItemData;
struct FQ5PetInfo;
struct FQ5PledgeInfo;
struct FQ5WorldObject;
struct ZCDialogBoxInfo;
struct ZCItemRequestInfo;
class User;
class ZCVirtualWndMain;
class XMLUIManager;
class UUIScript;
class UTexture;
class UViewport;
class FQ5ReplayManager;
class ZCWndHandle;
class ZCPawnCreateTarget;
class ZCConsole;
class ZCDataManager;
class ZConsoleRadarView;
class ZConsoleQuestJournal;
class ZCPartyMemberInfo;

// One UI timer of the console's timer list (ZSetTimer / ZKillTimer).
struct ZTimerInfo {
    INT Id = 0;               // chosen by the caller; given back in WM_TIMER
    DWORD Interval = 0;       // period in milliseconds
    INT bKilled = 0;          // 1 once stopped; the next tick removes the record
    FLOAT Elapsed = 0.f;      // seconds since the last firing
    ZCObject* Wnd = nullptr;  // receives OnTimer (script) and WM_TIMER
};

// What the indicator is computed from: the keyboard layout and the game window's input
// context as the platform reports them.
struct FIMEIndicatorInput {
    DWORD KeyboardLayout = 0x04090409;  // GetKeyboardLayout(0)
    UBOOL bOpen = 0;                    // ImmGetOpenStatus
    UBOOL bConversionRead = 0;          // ImmGetConversionStatus succeeded
    DWORD Conversion = 0;               // its conversion mode
    FString IMEFileName;                // ImmGetIMEFileName ("" when none)
    INT LanguageType = LANG_English;    // GLanguageType
};

class ZConsoleWnd : public UQ5ConsoleWnd, public ZConsoleServices {
    DECLARE_CLASS(ZConsoleWnd, UQ5ConsoleWnd, 4, Velpane)
public:
    ZConsoleWnd();
    ~ZConsoleWnd() override;

    // ---- Members (in the console window's declaration order) ----
    XMLUIManager* m_pXMLUIManager = nullptr;         // owned
    // The game-data manager made when the XML interface starts (kept by the root set).
    class UUIDataManager* m_pUIDataManager = nullptr;
    ZCConstantManager* m_pConstantManager = nullptr; // owned; made at start-up
    ZCShortcutManager* m_pShortcutManager = nullptr; // owned; made at start-up
    ZCOptionManager* m_pOptionManager = nullptr;     // owned; made at start-up
    ZCVirtualWndMain* m_pVirtualWndMain = nullptr;   // root window manager; owned
    ZCWnd* m_pConsole = nullptr;                     // in-game root window (start-up makes none)
    // The Thai page word-wrap tool (Thai page mode only): a top-level window this console
    // made and deletes at Finalize.
    ZCWnd* m_pWordWrapperWnd = nullptr;
    // The developer viewers (pawn-viewer start-up only): top-level windows this console made
    // and deletes at Finalize; the developer tools' classes, found by name.
    ZCWnd* m_pPawnViewerWnd = nullptr;
    ZCWnd* m_pNpcViewerWnd = nullptr;
    ZCWnd* m_pSkillViewerWnd = nullptr;
    UIGameStateManager m_UIGameStateManager;         // the UI states (UIGameState.h)
    TArray<ZTimerInfo> m_TimerList;                  // UI timers, in order of creation
    // How many records of m_TimerList are live (not killed) for each window that has any: a
    // window taken down, or a timer killed, looks through the list only when it has one.
    std::unordered_map<const UObject*, INT> m_LiveTimers;
    INT m_WheelDelta = 0;                            // last wheel-axis value
    INT m_bWheelConsumed = 0;                        // a wheel step was consumed
    FLOAT m_fDeltaTime = 0.f;                        // seconds of the last Tick
    ZCFrameCtrl* m_pDraggingTitleCtrl = nullptr;     // title bar being dragged
    INT m_bInitialized = 0;                          // 1 after start-up, 0 after Finalize
    INT m_PrevQ5Mark = 0;                            // SetPrevQ5Mark / RestorePrevQ5Mark
    INT m_bPrevQ5MarkSaved = 0;
    INT m_ServerAgeLimit = 2;
    ZCWnd* m_pCurrentDraggingWnd = nullptr;          // SetCurrentDraggingWnd
    TArray<ZCWnd*> m_SavePositionWndList;            // windows whose position is saved
    TArray<ZCWnd*> m_SaveSizeWndList;                // windows whose size is saved
    INT m_MoveAllItemState = 0;                      // SetMoveAllItemState
    ZCItem* m_pMoveAllItem = nullptr;
    INT m_DragDropState = 0;                         // SetDragDropState
    ZCItem* m_pDragDropItem = nullptr;
    ZCWnd* m_pDragDropSrcWnd = nullptr;
    INT m_bObserverMode = 0;
    UTexture* m_pMoveAllItemTex = nullptr;           // overlay of the item-drag cursor (move-all)

    // ---- Engine console interface ----
    // Stores the engine, asks the first viewport for its window, runs Initialize. 0 for a
    // null engine.
    INT Init(UEngine* InEngine) override;
    // The same for the replay start-up (InitializeReplayMode, then console state 5) and the
    // developer-viewer start-up (InitializePawnViewer).
    INT InitReplayMode(UEngine* InEngine) override;
    INT InitForPawnViewer(UEngine* InEngine) override;
    INT InitForXMLConvert() override;
    INT DestroyForXMLConvert() override;
    // Tear-down; nothing unless initialised; a second call does nothing.
    void Finalize() override;
    // Slot 461: a window is being destroyed. Removes it from the console's own lists and
    // kills every timer of it.
    void OnDestroyWnd(UObject* Wnd) override;
    // Finalize, then the engine's Destroy.
    void Destroy() override;
    UCanvas* GetCanvasPointer() override;

    // The frame: base tick, delta time, dragged title bar, timers, the frame services
    // (TickFrameServices), XML tick.
    void Tick(FLOAT DeltaTime) override;
    // Hands the canvas to the root window manager's paint pass while initialised and returns
    // what the pass answered; otherwise paints nothing and returns the canvas itself.
    LRESULT ConsolePostRender(UCanvas* Canvas) override;
    // Window-message entry (see DispatchWndMsgX).
    LRESULT DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) override;
    // Messages 1290 and 1291 to every messenger client (ZConsoleMessenger.h); others ignored.
    void OnMessengerSocket(HWND Wnd, UINT Msg, WPARAM WParam, LPARAM LParam) override;
    // Nonzero when the interface consumed the message. 0 while not initialised; the key
    // pre-filter; WM_DESTROY/WM_CLOSE/WM_QUIT finalise; WM_PAINT answers 0; every other
    // message goes to the root window manager.
    LRESULT DispatchWndMsgX(UINT Msg, WPARAM WParam, LPARAM LParam);
    // Engine input events (mouse buttons and wheel) as window messages.
    INT MasterConsoleEventProcess(INT Key, INT Action, FLOAT Value);

    // ---- Start-up operations ----
    INT Initialize(HWND MainWnd);
    // Builds the XML UI: one log line with the windows built, the time taken and where the
    // definitions came from. A definition file that fails is reported; the windows of the
    // other files are still built (the result is then 0).
    INT InitializeXMLUI();

    // ---- UI timers ----
    // Appends {Id, Ms, not killed, 0 elapsed, Wnd}; returns Id.
    INT ZSetTimer(INT Id, DWORD Ms, ZCObject* Wnd) override;
    // Kills the first live record with Id and Wnd: 1; 0 when none.
    INT ZKillTimer(INT Id, ZCObject* Wnd) override;
    FLOAT GetDeltaTime() const override { return m_fDeltaTime; }

    // ---- Drag and drop, move-all, dragging window ----
    // State, item, drag-cursor texture, source slot window. State 1 shows the item-drag
    // cursor (index 4) with the texture and locks the cursor; state 0 unlocks it.
    void SetDragDropState(INT State, ZCItem* Item, UTexture* CursorTex, ZCWnd* SrcWnd) override;
    // The state; the out values (either may be null) receive the item and the source window.
    INT GetDragDropState(ZCItem** OutItem, ZCWnd** OutSrcWnd) const override;
    void SetMoveAllItemState(INT State, ZCItem* Item) override;
    INT GetMoveAllItemState(ZCItem** OutItem = nullptr) const override;
    UTexture* GetMoveAllItemTexture() const override { return m_pMoveAllItemTex; }
    // A different window than the one remembered: the remembered one gets 0x504 (drag left).
    void SetCurrentDraggingWnd(ZCWnd* Wnd) override;
    // The title bar being dragged (ticked every frame); null clears. A destroyed title bar
    // clears its own record (OnDestroyWnd).
    void SetDraggingTitleCtrl(ZCFrameCtrl* Ctrl) override { m_pDraggingTitleCtrl = Ctrl; }
    ZCFrameCtrl* GetDraggingTitleCtrl() const override { return m_pDraggingTitleCtrl; }

    // ---- Cursor, mouse ----
    // The process-wide cursor lock: while set, SetQ5Cursor changes nothing.
    void LockCursor() override;
    void UnlockCursor() override;
    static UBOOL IsCursorLocked();
    // Shows cursor Index (the item textures make the item-drag cursor) unless locked.
    void SetQ5Cursor(INT Index, UTexture* Tex1, UTexture* Tex2) override;
    // The viewport input's mouse position, whole pixels.
    void GetMousePosition(INT& X, INT& Y) override;
    // The engine player controller of the first viewport, or null.
    UObject* GetPlayerController() override;
    UViewport* GetMainViewport() override;
    FQ5ReplayManager* GetReplayManager() override;

    // ---- Sounds ----
    // Plays a sound through the engine client and answers its result; "" and "None" play
    // nothing and answer 0.
    INT PlayConsoleSound(const TCHAR* SoundName) override;
    // Entry Index of the table of 19 UI sounds (0 button click, 2 disabled click...).
    void PlayConsoleSoundByIndex(INT Index) override;
    // A voice sound through the engine audio object, with the same checks and answer.
    INT PlayVoiceSound(const TCHAR* SoundName);
    static INT GetConsoleSoundCount();
    static const TCHAR* GetConsoleSoundName(INT Index);  // null outside the table

    // ---- Windows ----
    // Slot 446: the window of that name (or dotted path) through the XML UI manager; null
    // without one.
    ZCWnd* FindControl(const FString& Name);
    ZCWnd* FindUIControl(const FString& Path, ZCWnd* Parent) override;
    // "Reloading XMLUI...", the reload, then "Finished reloading XMLUI." or
    // "Failed to reload XMLUI!!".
    INT ReloadXMLUI() override;

    // ---- What the script's query and command natives ask (ZConsoleScriptQueries.cpp) ----
    User* GetPlayerUserRecord() override;
    User* GetLobbySelectedUserRecord() override { return m_pLobbySelectedCharacterInfo; }
    User* GetTargetUserRecord() override { return GetSelectedActor(); }
    User* GetUserRecordByID(INT ObjectID) override { return GetUserByID(ObjectID); }
    UBOOL GetPlayerPawnLocation(FLOAT& X, FLOAT& Y, FLOAT& Z) override;
    UBOOL GetPledgeMarkIDs(INT PledgeID, INT& CrestID, INT& EmblemID) override;
    INT GetPartyMemberCount() override;
    UBOOL GetPartyMemberPosition(INT Index, FLOAT& X, FLOAT& Y, FLOAT& Z) override;
    // Bounded to the 4096 units of the message buffer.
    FString FillSystemMsg(const FString& Template, const FString& Param1, const FString& Param2) override;
    void RequestReloadUI() override;
    void SetTabPageWnd(INT Page, INT X, INT Y) override;
    const TCHAR* GetZoneNameWithZoneID(INT ZoneID) override;
    const TCHAR* GetLootingMethodName(INT Method) override;
    // The makers of the four page windows, by page; null until the page's window class is
    // part of the module (then SetTabPageWnd creates nothing).
    typedef ZCWnd* (*FTabPageMaker)();
    static FTabPageMaker& TabPageMaker(INT Page);
    INT ExecuteUIEventWithStack(INT Id, Q5ParamStack* Stack) override;

    // ---- XML UI bridge, input state, fog (ZConsoleWindowBridge.cpp) ----
    // Files the script under the UI event id (nothing without the XML UI manager).
    void RegisterUIEvent(INT Id, UUIScript* Script) override;
    // Whether a shown, hit-testable window of the current UI state is at the point; 0
    // without the root window manager.
    INT IsInterfaceFocused(INT X, INT Y);
    void EnablePKMode() { m_bPKMode = 1; }
    void DisablePKMode() { m_bPKMode = 0; }
    // The fog distances from env.int [FOG], by the terrain clipping range (see the table
    // in ZConsoleWindowBridge.cpp), into GQ5FogStart and GQ5FogEnd.
    void UpdateFog() override;
    ZCConstantManager* GetConstantManager() override { return m_pConstantManager; }
    ZCShortcutManager* GetShortcutManager() override { return m_pShortcutManager; }
    ZCOptionManager* GetOptionManager() override { return m_pOptionManager; }
    UEngine* GetEngine() override { return m_Engine; }
    // After a language change: UI event 76 with an empty text, then the language change
    // (0x510) to every window.
    void ResetConsoleLanguage() override;
    // Kept in m_bChatSystemMsgWndShown and, in the game, passed to the chat window, which
    // shows or hides its system-message window and places what sits above it.
    void ShowChatSystemMsgWnd(UBOOL bShow) override;
    UBOOL m_bChatSystemMsgWndShown = 0;
    // UI event 61 with "OnOff" 1 when the joypad is both present and in use, else 0.
    void UpdateJoypadStatus() override;
    ZCWnd* GetInGameRootWnd() override { return m_pConsole; }
    ZCVirtualWndMain* GetVirtualWndMain() override { return m_pVirtualWndMain; }
    void RemoveXMLWindow(ZCWnd* Wnd) override;
    void AddSavePositionWnd(ZCWnd* Wnd) override;
    void AddSaveSizeWnd(ZCWnd* Wnd) override;
    // Sends the language change (0x510) to the windows.
    void NotifyLanguageChanged();

    // ---- Input method ----
    // The indicator kind of the current keyboard layout and the game window's input context.
    INT GetIMEIndicatorType() override;
    // The decision itself, from what the platform reported.
    static INT ComputeIMEIndicatorType(const FIMEIndicatorInput& In);

    // ---- Clan crests ----
    // The 16 x 12 clan crest and the 8 x 12 alliance crest of a clan, as the network
    // handler keeps them (ZConsoleLookups.cpp); null when none or without a handler.
    UTexture* GetPledgeCrestTexture(INT PledgeID) override;
    UTexture* GetAllyCrestTexture(INT PledgeID) override;
    // The clan record of a clan id, null when unknown.
    const ZPledgeInfo* GetPledgeByID(INT PledgeID) const override;
    // Adds the record, or replaces the one with the same clan id.
    void SetPledgeInfo(const ZPledgeInfo& Info);
    TArray<ZPledgeInfo> m_PledgeList;

    // The item and skill words and values for tooltips are ZConsoleServices' (static).

    // ---- UI states ----
    // Files the window under the state (null window: nothing).
    void RegisterUIState(ZCWnd* Wnd, const FString& StateName);
    // The same for the window that FindControl finds by name or dotted path.
    void RegisterUIStateByName(const FString& WindowName, const FString& StateName) override;
    // Takes the window out of every state (OnDestroyWnd does it for every window).
    void UnregisterUIState(ZCWnd* Wnd);
    void SetUIState(const FString& StateName) override;
    // The current state's proper name ("GAMINGSTATE"); "" before the first change.
    FString GetUIState() const override;
    UIGameStateManager& GetUIGameStateManager() override { return m_UIGameStateManager; }
    void UnregisterUIEvent(UUIScript* Script) override;
    INT ExecuteUIEvent(INT Id, const FString& Param) override;
    INT ExecuteUIEvent(INT Id) override;
    void SetConsoleState(INT State) override { SetState(State); }

    // ---- Misc ----
    void SetPrevQ5Mark(INT Value) override;
    void RestorePrevQ5Mark() override;
    INT IsObserverMode() const override { return m_bObserverMode; }
    // Text with literal "\n" markers turned into line breaks.
    void GetNewLineString(const FString& Text, FString& Out) const override;
    // Slot 463: the same as ExitGame (the layout is written, then the engine exits).
    void SaveAndExit();

    // ---- Dialogs (ZConsoleDialogs.cpp) ----
    // The two general game dialogs and the warning dialog, made by CreateDialogWindows as
    // hidden top-level windows of the root window manager when the first question or
    // warning comes (their destruction clears them).
    ZCGaraDialogBox* m_pGaraDialogBox1 = nullptr;
    ZCGaraDialogBox* m_pGaraDialogBox2 = nullptr;
    ZCWarningDialogBox* m_pWarningDialogBox = nullptr;
    // Makes whichever of the three is missing; 0 without a root window manager.
    INT CreateDialogWindows();
    // Unregisters and deletes them (Finalize does it while the root still exists).
    void DestroyDialogWindows();
    // Fills FormattedMessage from Message and its parameters (MakeFullSystemMsg: "$"
    // followed by two characters takes the next parameter, "%" marks a particle; 4096
    // units at most), then opens the request in the first or second general dialog, shows
    // it and gives it the focus. Nothing when both texts are empty.
    void ShowDialogBox(ZCDialogBoxInfo& Info) override;
    void HideDialogsOf(ZCWndHandle* Owner) override;
    INT TakeBackFirstDialog() override;
    // Request 31 in the first dialog with the script's text as it stands ("$" is no
    // template marker here).
    void ShowScriptMessageBox(const FString& Text) override;
    // System message N as a notice (request 31, first dialog).
    void ShowSystemMsgDialog(INT Index);
    // A warning in the warning dialog. A nonzero bExit sets the dialog's exit flag, which
    // stays set: OK of this or any later warning then ends the program.
    void ShowWarningMessage(const TCHAR* Text, INT bExit);
    // System message N (below 3000) as it stands, marks unfilled: kind 4 as a notice that
    // plays its sound and voice; otherwise a line of the system message list and a system
    // line of the chat window (routing value 0) in the message's own colour (Color is not
    // used), then its sound and voice.
    void AddSystemMessage(INT Index, DWORD Color) override;
    // A client line of the chat window (system chat type, routing value 5), in Color; empty
    // texts are dropped.
    void AddClientChatMessage(const TCHAR* Text, DWORD Color);
    // The system-message and client lines given, in order (with or without a chat window).
    TArray<FString> m_SystemMessageLines;
    TArray<FString> m_ClientChatLines;

    // ---- Player and target (stand-ins until the game windows arrive) ----
    // The current target's record from the network handler's user table: the one of
    // m_SelectedActorID, else the one of the character the target pawn shows; null without one.
    User* GetSelectedActor();
    INT m_SelectedActorID = 0;
    INT IsPKMode() const override;  // ZConsoleQueries.cpp
    INT m_bPKMode = 0;
    // The quest display switch (SetQuestOn changes it once per change).
    void SetQuestOn(INT bOn);
    INT m_bQuestOn = 0;
    // The player's location as the engine client holds it.
    FLOAT m_PlayerLocation[3] = {0.f, 0.f, 0.f};
    // Whether the pawn the player's record refers to carries the engine's drop blocking
    // (PAWNF_DropBlocked); 0 without a record or a live pawn.
    UBOOL IsPlayerDropBlocked();
    // The live pawn a character record refers to (User::Pawn is the engine's untyped handle):
    // null without a record or when no pawn object lives there.
    static APawn* GetLivePawn(const User* Character);

    // ---- Request operations with logic of their own (ZConsoleRequests.cpp; the plain
    // forwarders are the rows of ZConsoleForwarders.inl, declared below) ----
    UQ5NetworkHandler* GetNetworkHandler() const override;
    INT RequestUseItem(INT ItemServerID);  // stack (id, IsPKMode) to NetUseItem
    INT RequestDestroyItem(const ZCItemRequestInfo& Item);
    INT RequestDropItem(const ZCItemRequestInfo& Item, FLOAT X, FLOAT Y, FLOAT Z);
    // The answer of dialog 32 has no receiver yet: it sends nothing.
    void AnswerDialog32(INT Answer, INT Value1, INT Value2) { (void)Answer, (void)Value1, (void)Value2; }
    // Stack (bitmap file name, conversion value): uploads the 16 x 12 clan crest, the 8 x 12
    // alliance crest or the 64 x 64 clan emblem (ZConsoleCrestUpload.cpp). The file must be
    // a whole 8-bit palettised bitmap of that size; it is brought to the server's size,
    // converted to a DXT1 texture in the crest folder and the texture's bytes are sent. The
    // name must be a plain ".bmp" file name of the working folder: no folders, no drive,
    // nothing outside it. A missing file shows system message 528, a refused one the
    // upload's own message, a crest folder or work file that cannot be made one more; each
    // sends nothing and returns 0.
    INT RegisterPledgeCrest(Q5ParamStack* Stack);
    INT RegisterAllyCrest(Q5ParamStack* Stack);
    INT RegisterPledgeEmblem(Q5ParamStack* Stack);
    // The check of the typed name.
    static UBOOL IsPlainCrestFileName(const FString& Name);

    // ---- Chat in and out (ZConsoleChat.cpp) ----
    // Chat types the console's chat operations name (the chat window files lines by them).
    enum EConsoleChatType {
        CHAT_Normal = 0,
        CHAT_Whisper = 2,     // an NPC's name enters the whisper-name history
        CHAT_System = 5,      // client and system lines
        CHAT_NoSpeaker = 18,  // the line is the message alone
    };
    // A chat line is built in a buffer of this many UTF-16 units, the terminator included.
    enum { CHAT_LINE_UNITS = 1024 };
    // One line as the chat routing received it (the speaker's object id, name, the built
    // line, its colour 0xAARRGGBB and the chat type it is filed under).
    struct FConsoleChatLine {
        INT SpeakerID = 0;
        FString Speaker;
        FString Line;
        DWORD Color = 0;
        INT ChatType = 0;
        INT Routing = 0;  // system lines: the chat window's routing value (message kind)
    };
    // A line for a game master's snoop window of one snooped object.
    struct FConsoleSnoopLine {
        INT ObjectID = 0;
        FString SnoopedName;  // the window's title
        FString Line;         // "speaker: text"
        DWORD Color = 0;
    };
    // NPC speech (stack: speaker object id, chat type, NPC id as the server sends it, text).
    // The name is the NPC's of (NPC id - 1000000); colour and filed type by chat type (table
    // in ZConsoleChat.cpp); a whisper adds the name to the whisper history. 0 and nothing
    // shown for an empty text, else 1.
    INT NpcSay(Q5ParamStack* Stack) override;
    // The player's chat line: in console-only mode only echoed as a normal line; otherwise
    // (type, text, target) on a stack of 10 to NetSendChat. Returns 0.
    INT SendChatMsgToServer(INT ChatType, const TCHAR* Text, const TCHAR* TargetName) override;
    // Enable (1) or disable (0) the chat window's party, clan and alliance tabs; the switch
    // is kept here and passed to the chat window when the game has one.
    void EnablePartyChat(INT bOn);
    void EnablePledgeChat(INT bOn);
    void EnableAllyChat(INT bOn);
    // A snooped line (stack: object id, snooped name, an unread value, chat type, speaker,
    // text): "speaker: text" in the colour of its type for the snoop window of the object;
    // lines of types without a colour and lines without text are dropped. 1 when filed. A
    // line with text binds a snoop window to the object first, even when it is dropped.
    INT ReceiveSnoopMessage(Q5ParamStack* Stack) override;
    // The in-game chat routing's entry: builds the line (MakeChatLine) and files it.
    void RouteChatMessage(INT SpeakerID, const TCHAR* Speaker, const TCHAR* Text, DWORD Color, INT ChatType);
    // "speaker: text", or the text alone for CHAT_NoSpeaker, cut to CHAT_LINE_UNITS - 1
    // units (never between the halves of a surrogate pair).
    static FString MakeChatLine(const TCHAR* Speaker, const TCHAR* Text, INT ChatType);
    // The colours and filed types of NPC speech, and the snoop colours (0 when the type is
    // not shown).
    static DWORD GetNpcSayColor(INT ChatType, INT* OutFiledType);
    static DWORD GetSnoopColor(INT ChatType);
    // What the chat window, its whisper history and tab switches, and the snoop windows
    // would receive; the operations fill them whether or not those windows exist.
    TArray<FConsoleChatLine> m_ChatLines;
    TArray<FString> m_WhisperNames;
    TArray<FConsoleSnoopLine> m_SnoopLines;
    INT m_bPartyChatTab = 0;
    INT m_bPledgeChatTab = 0;
    INT m_bAllyChatTab = 0;

    // ---- System-message templates and text services (ZConsoleText.cpp) ----
    // Fills Template into Out (OutUnits units, terminator included; the text is cut to fit):
    // each "$" and the two characters after it take the next unused of the three parameters
    // (null ones are passed over); with none left only the "$" is dropped. "%" and one of the
    // four Korean particles writes the particle's form for the character written before it
    // (none yet counts as no final consonant); "%" and any other character vanish. Returns
    // the units written.
    static INT MakeFullSystemMsg(TCHAR* Out, INT OutUnits, const TCHAR* Template, const TCHAR* Param1,
                                 const TCHAR* Param2 = nullptr, const TCHAR* Param3 = nullptr);
    static FString MakeFullSystemMsg(const TCHAR* Template, const TCHAR* Param1, const TCHAR* Param2 = nullptr,
                                     const TCHAR* Param3 = nullptr);
    // Hangul syllable with a final consonant (every other character counts as without).
    static UBOOL HasFinalConsonant(TCHAR C);
    // The form of a particle after Prev (0 for no character yet); 0 when Particle is not
    // one of the four.
    static TCHAR ChooseParticle(TCHAR Particle, TCHAR Prev);
    // The three template parameters of MakeFullSystemMsg.
    enum { SYSMSG_MAX_PARAMS = 3 };
    // The message with one number as its parameter (a type-1 parameter and the text-only
    // form of EndSystemMessageParam), cut to OutUnits; parameters gathered before do not
    // fill it. An unknown message leaves an empty text and gives 0.
    INT FormatSystemMessageNumber(INT MsgNum, INT Number, TCHAR* Out, INT OutUnits);
    // Removes, in place, every character the UI font cannot show except CR and LF; nothing
    // for a null text or without the UI font.
    static void RemoveInvalidCharacters(TCHAR* Text);
    // 0 when the text holds "&", else 1 (null too).
    static INT CheckNoAmpersand(const TCHAR* Text);
    // "name-additional name" (an additional name other than "" and "NAME_None"), else the
    // name, into Out (cut to fit); Out is untouched and 0 is returned for an item without
    // a name.
    static INT GetItemFullName(TCHAR* Out, INT OutUnits, INT ClassID);
    // The manor's name (system strings); "" for an unknown manor id or a missing string.
    static const TCHAR* GetManorName(INT ManorID);
    // One of the 16 class style groups (0 for an unlisted class id).
    static INT GetClassStyleType(INT ClassID);
    // Attack bonus factor: e below 4, else 2e - 3. Defence: e below 4, else 3e - 6.
    static INT EnchantFactorAttack(INT Enchant);
    static INT EnchantFactorDefense(INT Enchant);
    // A message box with OK, the text formatted into 256 units at most; nothing without a
    // caption or format.
    static void ShowDebugMessageBox(const TCHAR* Caption, const TCHAR* Fmt, ...);
    // Frees a block of the engine allocator.
    void FreeMemory(void* Block) override;

    // ---- Log-on and lobby (ZConsoleLogon.cpp); display events (ZConsoleDisplay.cpp) ----
    // Requests of the log-on, server-list, lobby, creation and restart screens: each passes
    // its values, in order, to the network handler (0 without one). The lobby requests put
    // the console in state 1 while the server answers, only when the handler accepted.
    INT RequestAuthLogin(const TCHAR* Account, const TCHAR* Password, INT OneTimeNumber);  // 1 / 0
    INT RequestAuthCardKeyLogin(INT Answer1, INT Answer2);                                 // 1 / 0
    INT RequestServerList();
    INT RequestServerLogin(INT ServerID);
    // The server list's log-on: a stack of the server id and the row's two connection values.
    INT RequestServerLogin(Q5ParamStack* Stack);
    // Flag 1 and the saved location while a GM server change is under way, else 0 and zeros;
    // accepted: console state 1, UI state "LoadingState", 1.
    INT RequestGameStart(INT Slot);
    INT RequestCharacterDelete(INT Slot);
    INT RequestCharacterRestore(INT Slot);
    INT RequestNewCharacter();
    // The creation screen's name and its 23 appearance, class and statistic values.
    enum { CHARACTER_CREATE_VALUES = 23 };
    INT RequestCharacterCreate(const TCHAR* Name, const INT (&Values)[CHARACTER_CREATE_VALUES]);
    // NetRestart, then a running replay recording stops.
    INT RequestRestart(Q5ParamStack* Stack);
    INT RequestRestartPoint(Q5ParamStack* Stack);  // the restart point 0-4
    // NetCloseConnection, then a running replay recording stops.
    void CloseConnection();

    // The one-time-password field is offered for language 0 only.
    UBOOL IsUseOTP() const;
    // Stores the level (0, 1 or 2) and raises UI event 15 with it on a parameter stack.
    void SetServerAgeLimit(INT Level);
    // System string 462 gives level 0, 461 level 1, any other text 2.
    void SetServerAgeLimitText(const TCHAR* Text);
    INT GetServerAgeLimit() const { return m_ServerAgeLimit; }
    UBOOL IsLimitContentForYoungUsers() const { return m_ServerAgeLimit == 0; }
    User* GetLobbySelectedCharacterInfo() const { return m_pLobbySelectedCharacterInfo; }
    // The centred message line (ShowCenterMessage): the line window is emptied, takes a
    // non-empty text and is shown and focused when hidden. The text is also kept in
    // m_LoginMessage (an empty text clears it) and a non-empty one is logged.
    void ShowLoginMessage(const TCHAR* Text);
    void ShowCenterMessage(const TCHAR* Text) { ShowLoginMessage(Text); }
    void ShowLoginSystemMessage(INT Index);  // system message N in the message line
    // UI state "WarnMsgState" with the game data's warning text on the warning page, when
    // there is a warning text; else nothing.
    void ShowWarnMsgState();
    void ShowObserverWnd();
    void HideObserverWnd();
    // Messenger sign-out, close and reset the connection, a notice line, the log-on camera,
    // console state 2 and UI state "LoginState".
    void ReturnToLoginState();
    // UI state "CharacterSelectState", the selection camera, console state 4.
    void EnterCharacterSelectState() override;
    // "SetState <name>": UI state <name>, 1; any other command: 0.
    INT ExecutionConsole(const TCHAR* Command) override;

    // Console events of the account log-on (ZConsoleLogonEvents.cpp).
    void CardKeyLoginStart(INT CardKeyIndex, INT Number) override;
    // The reason's messages joined by blanks; back to the log-on screen unless reason 31.
    void RefuseLogOn(DWORD Reason) override;
    void ReceiveNotice(Q5ParamStack* Stack) override;
    void AcceptGameStart(INT Unused) override;
    INT AcceptNewCharacter(INT Flag) override;
    INT AcceptCharacterCreate(INT Flag) override;
    void BlockedAccountWithMsg(const TCHAR* Text) override;
    void BlockedAccount(INT Flags) override;
    // The composed refusal and block texts (empty when the reason or flags have none).
    static FString MakeRefuseLogOnText(DWORD Reason);
    static FString MakeBlockedAccountText(const TCHAR* Text);
    static INT GetBlockedAccountMessage(INT Flags);  // -1: none
    // What the network handler read back of the last log-on; the module keeps none of it.
    // Each is the caller's own copy, wiped when the caller lets it go.
    FNetSecret GetUserAccount() const;
    FNetSecret GetUserPassword() const;
    INT GetUserOneTimePassword() const;
    // The log-on screen's windows on the in-game root (null without them).
    ZConsoleMessageLine* GetMessageLine() const;
    ZConsoleAuthBox* GetAuthBox() const;
    ZConsoleNoticePage* GetNoticePage(INT ConsoleWndID) const;
    // The server mask of the notice: 128 bits, one per server id; the server list reads it.
    enum { SERVER_MASK_WORDS = 4 };
    DWORD m_ServerMask[SERVER_MASK_WORDS] = {0, 0, 0, 0};
    void SetServerMask(const DWORD* Mask);  // null clears it

    // Console events of the log-on road.
    void SetSelectedCreatureID(INT CreatureID) override;  // UI event 43
    void AcceptLogOn() override {}
    void OnCharacterCreateFail(INT Reason) override;
    // Console state 5: 5, nothing else. No lobby window: the row is dropped with a log line, 0.
    INT AddCharacterInfo(User Info) override;
    void AcceptCharacterDelete(INT Code) override;
    void ReceiveServerList(INT SelectServerID) override;
    void AddServerList(Q5ParamStack* Stack) override;
    void EndServerList() override;
    void ReceiveServerTime(INT Key, INT Value) override;
    void SetServerListValue(INT ServerID, INT Value) override;
    void AddRecommandedData(const INT (&Values)[RECOMMENDED_DATA_VALUES]) override;
    void EndRecommandedData() override {}
    // Stack: accepted flag (low byte), value. See ZConsoleLogon.cpp for the table.
    void ReceiveVersionCheck(Q5ParamStack* Stack) override;
    void RestartBegin() override;
    void BrowseToLobby() override;
    void HideRestartMenu() override;
    void ShowRestartMenu() override;
    void SetLoadingTex(const TCHAR* TextureName) override {}
    void ShowReplayLogo() override;
    void HideReplayLogo() override;
    void UpdateBenchMarkState() override;
    void ReceiveServerClose() override;
    void EmptyHandlerTwoArgs(INT A, INT B) override {}
    void EmptyHandlerThreeArgs(INT A, INT B, INT C) override {}

    // The game master's server change (ZConsoleGMChangeServer.cpp): Begin stores the target
    // and starts at step 1; the frame tick acts on each step once, and the log-on road's
    // events advance it (SetGMChangeServerState only to the step after the current one); the
    // location is given back truncated to integers.
    void BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z);
    void SetGMChangeServerState(INT Step) override;
    void GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const override;
    void TickGMChangeServer() override;
    INT EndGMChangeServer() override;
    void SetGMChangeServerID(INT ServerID) override { m_GMChangeServerID = ServerID; }
    // One step back (never below idle), one step on.
    void PrevGMChangeServerState() override;
    void NextGMChangeServerState() override { m_GMChangeServerState++; }
    // The steps of the change; each names what the frame does when it reaches it.
    enum EGMChangeServerStep {
        GMSTEP_Idle = 0,
        GMSTEP_Begun = 1,          // on at once to GMSTEP_Restart
        GMSTEP_Restart = 2,        // the restart request; the restart's arrival in the lobby advances
        GMSTEP_LogOnAgain = 3,     // back to the log-on screen, log on with the stored account
        GMSTEP_ServerList = 4,     // the server list request; the end of the list advances
        GMSTEP_ServerLogOn = 5,    // the target server's log-on; the character list advances
        GMSTEP_GameStart = 6,      // the lobby starts the character, then the countdown
        GMSTEP_GMOn = 7,           // the builder command "gmon" once the countdown has run
        GMSTEP_End = 8,            // the change ends
    };
    // Frames between the game start and "gmon".
    enum { GM_CHANGE_SERVER_GMON_DELAY = 30 };

    User* m_pLobbySelectedCharacterInfo = nullptr;  // owned copy of the lobby's chosen record
    INT m_VersionCheckValue = 0;                    // second value of the last version check
    INT m_bGMChangeServer = 0;                      // a GM server change is under way
    INT m_GMChangeServerState = 0;
    INT m_GMChangeServerID = 0;
    FLOAT m_GMChangeServerLocation[3] = {0.f, 0.f, 0.f};
    INT m_GMChangeServerActedState = 0;             // the step the frame acted on last
    INT m_GMChangeServerCountdown = 0;              // frames left before the next step is acted on
    FString m_LoginMessage;                         // what the log-on message line says

    // Display events.
    void ShowTutorialMark(INT Value) override;
    void ShowQuestMark(Q5ParamStack* Stack) override;
    void OnExMailArrivedPacket() override;
    void ShowTutorialHtml(const TCHAR* Page) override;
    void HideTutorialViewer() override;
    // Flag 0 hides the board: 1. A stack without the eight links and a page, or an empty
    // page: 0. Otherwise the board shows the page and its links: 1 when it did.
    INT ShowBoardPage(INT bShow, Q5ParamStack* Stack) override;
    void ShowZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) override;
    void ShowMinimapWnd(INT Value) override;
    void OnUseCalculatorItem(INT ItemClassID) override;
    void IgnoreNpcHtmlPacket(Q5ParamStack* Stack) override;
    void PawnViewerFunction(INT Function) override;

    // ---- Network request forwarders (ZConsoleForwarders.cpp) ----
    // One operation per row of ZConsoleForwarders.inl: each hands its values, unchanged and
    // in order, to its network-handler operation and returns the result (0 without a
    // handler or with a null stack).
#define CONSOLE_FORWARD(Op, NetOp, Params, Args) INT Op Params;
#define CONSOLE_FORWARD_STACK(Op, NetOp) INT Op(Q5ParamStack* Stack);
#include "ZConsoleForwarders.inl"
#undef CONSOLE_FORWARD_STACK
#undef CONSOLE_FORWARD
    // Sends nothing while option Game IsLockShortcutWnd is on; else the stack (hot-bar
    // slot) goes to NetShortCutDel.
    INT RequestShortCutDel(Q5ParamStack* Stack);
    // Picks up the nearest object within Radius (Mode as the caller gives it): nothing is
    // sent when the handler finds none.
    INT RequestPickUpNearestItem(INT Radius, INT Mode);
    // A builder (GM) command typed as text: pushed on a stack and sent by
    // RequestBuilderCommand.
    INT SendBypassBuildCmd(FString Text);

    // ---- Page link commands (ZConsoleHtmlLink.cpp) ----
    // The action text of a page's link or button, sent as a server command; the one way
    // viewers, the community board and the clan window send theirs. Source is the page (a
    // ZConsolePageSource gives "$name" values and says whether it is a tutorial page).
    // Results: HTMLLINK_NotSent, HTMLLINK_Sent, HTMLLINK_SentAndClose (table and refusals in
    // ZConsoleHtmlLink.cpp).
    enum EHtmlLinkResult { HTMLLINK_NotSent = 0, HTMLLINK_Sent = 1, HTMLLINK_SentAndClose = 2 };
    // The joined command holds at most this many characters; a longer one is refused whole.
    enum { HTMLLINK_COMMAND_CHARS = 1023, HTMLLINK_TOKEN_UNITS = 256, HTMLLINK_STACK_CELLS = 10 };
    INT SendHtmlLink(const TCHAR* Text, ZCWnd* Source);

    // ---- Relays to one game window each (ZConsoleRelays.cpp) ----
    // Each reads its values from a copy of the stack: a short or mistyped stack relays
    // nothing (logged). The windows are found by their rows (interfaces in ZConsole.h).
    // Raises UI event 3, cancels the target, ends the second general dialog as if its time
    // had run out, and gives five non-all-zero restart points to the restart menu.
    void ReceiveRestartPoint(Q5ParamStack* Stack) override;
    // Seven values: 2 storage, 4 private sell store, 5 private buy store, 6 and 7 the recipe
    // book; 1 and 3 are read and dropped.
    void SetShopWindowValues(Q5ParamStack* Stack) override;
    void ReceiveSiegeCastleInfo(Q5ParamStack* Stack) override;
    void AddSiegeAttacker(Q5ParamStack* Stack) override;
    void AddSiegeDefender(Q5ParamStack* Stack) override;
    void SetSiegeDate(INT Date) override;
    void EndSiegeAttackerList() override;
    void EndSiegeDefenderList() override;
    // ---- Castle sieges, the seven signs, the heroes and olympiad combat
    // (ZConsoleSiegeEvents.cpp; the views are in ZConsoleSiegeViews.h) ----
    // A participant list starts: the siege window's attackers (1) or defenders (2) empty.
    void ResetSiegePartList1() override;
    void ResetSiegePartList2() override;
    // The board hides, its status page takes the sixteen values (GetSSQStatusFields), and
    // the board shows on its first page with the focus.
    void ReceiveSSQStatus(Q5ParamStack* Stack) override;
    // The status page's previous winners, read by the page (nothing shows or hides).
    void OnSSQPreWinners(Q5ParamStack* Stack) override;
    // The main-event page empties; then one record per contest. A contest's member list
    // keeps its first SSQ_MEMBER_TEXTS texts; the others are read past.
    void ClearSSQMainEvent() override;
    void OnSSQMainEvent(Q5ParamStack* Stack) override;
    // The seal page empties, then takes one record per seal with the header's shares.
    void ReceiveSSQSealList(Q5ParamStack* Stack) override;
    // The hero list window reads the stack (and shows itself).
    void OnHeroList(Q5ParamStack* Stack) override;
    // ---- The manor (ZConsoleManorEvents.cpp; the views are in ZConsoleManorViews.h) ----
    // The manor list is replaced: a count, then per manor its id and name (a short stack
    // keeps the manors read so far).
    void OnSendManorList(Q5ParamStack* Stack) override;
    // Each hands the stack, read from its start, to the window of its row; nothing happens
    // without the in-game root or the window.
    void OnShowSeedInfo(Q5ParamStack* Stack) override;
    void OnShowCropInfo(Q5ParamStack* Stack) override;
    void OnShowManorDefaultInfo(Q5ParamStack* Stack) override;
    void OnShowSeedSetting(Q5ParamStack* Stack) override;
    void OnShowCropSetting(Q5ParamStack* Stack) override;
    void OnShowSellCropList(Q5ParamStack* Stack) override;
    void OnShowProcureCropDetail(Q5ParamStack* Stack) override;
    struct FManorEntry {
        INT ManorID = 0;
        FString Name;
    };
    // The manors in the order the server listed them.
    const TArray<FManorEntry>& GetManorList() const { return m_ManorList; }
    TArray<FManorEntry> m_ManorList;
    // With the observer window: watching starts (the mark setting is saved and switched off,
    // the observer flag set, the window shown) or ends (the mark restored, the flag cleared,
    // the window hidden). Without it nothing changes.
    void ReceiveObserverModeOnPacket() override;
    void ReceiveObserverModeOffPacket() override;
    // The olympiad player windows showing the attacker or the target get the attack; those
    // showing the caster get a skill use (OnReceiveMagicSkillUse, after the spectator view).
    void OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) override;
    void NotifyOlympiadSkillUse(const User& Caster, INT SkillID);
    // The summon's life time: a started gauge moves to Current; otherwise the window empties
    // its buffs and starts the gauge over Total.
    void SetSummonTime(INT Current, INT Total) override;
    // The pending tutorial events, one bit each (the mask is an engine console event).
    // AckTutorialEvent takes one bit (a value
    // with exactly one bit set): a pending one is sent once and cleared; anything else
    // sends nothing and returns 0.
    void SetTutorialEventMask(DWORD Mask) override { m_TutorialEventMask = Mask; }
    DWORD GetTutorialEventMask() const { return m_TutorialEventMask; }
    INT AckTutorialEvent(DWORD Bit);
    DWORD m_TutorialEventMask = 0;

    // ---- Quest, zone and game-data look-ups (ZConsoleLookups.cpp) ----
    // Answers from the game data (GQ5GameData) and from the network handler's world records;
    // nothing is cached here. Quest-table searches take the first entry in row order.
    INT IsShowableJournalQuest(INT QuestID, INT Level);  // 0 when no entry
    INT IsShowableItemNumQuest(INT QuestID, INT Level);  // 0 when no entry
    const TCHAR* GetQuestName(INT QuestID);               // first entry of any level; null when none
    const TCHAR* GetQuestDescrition(INT QuestID, INT Level);  // null when none
    // The server's quest-list events (engine console events). They feed the quest journal,
    // the game master's quest view and the quest list information window; each makes its
    // checks, and without its window the event ends there (see ZConsoleLookups.cpp).
    void EndQuestList() override;
    void AddQuestID(INT QuestID, INT State) override;
    void ReceiveQuestList() override;
    void AddGMQuestID(INT QuestID, INT State) override;
    void AddGMQuestPair(INT ItemClassID, INT Count) override;
    void ShowQuestListInfoWnd(INT Value) override;
    const TCHAR* GetCurrentZoneName();
    INT GetCurrentZoneID();
    INT GetZoneID(FLOAT X, FLOAT Y, FLOAT Z);  // 0 when no zone holds the place
    // The castle record's name, second and third text; null when no record has the id.
    const TCHAR* GetCastleName(INT CastleID);
    const TCHAR* GetCastleText2(INT CastleID);
    const TCHAR* GetCastleText3(INT CastleID);
    // Skill data of (skill id, level): the icon texture name (null when none) and whether
    // the skill is a toggle (operate kind 3).
    const TCHAR* GetMSIconName(INT SkillID, INT Level);
    INT IsMSToggle(INT SkillID, INT Level);
    // The network handler's records, passed through (null without a handler or a record).
    FQ5PetInfo* GetPetInfo(FQ5PetInfo* Info);
    User* GetUserByName(const TCHAR* Name);
    User* GetUserByID(INT ObjectID);
    FQ5WorldObject* GetStaticObjectByID(INT ObjectID);
    FQ5WorldObject* GetGroundItemByID(INT ObjectID);
    FQ5PledgeInfo* GetEnginePledgeByID(INT PledgeID);  // the handler's clan record (NetGetPledgeByID)
    UTexture* GetPledgeCrestTextureByID(INT CrestID);  // 16 x 12
    UTexture* GetAllyCrestTextureByID(INT CrestID);    // 8 x 12
    // The engine client's targeted actor when it is a pawn: with Flag 1 only when its
    // character's record exists and is not marked. Null otherwise.
    APawn* GetTargetedActor(INT Flag);
    // The targeted actor when it is an item lying in the world, else null.
    AQ5Pickup* GetTargetedPickup();

    // ---- In-game root window (ZConsoleRoot.cpp) ----
    // Makes the in-game root window as m_pConsole: sized to the screen and registered with the
    // root window manager, which builds its game windows (ZConsole.h). The general dialogs and
    // the warning dialog it made become the console window's dialogs, and its drag icon the
    // move-all overlay. 0 when the root window manager refused it.
    INT CreateInGameRootWnd();
    // m_pConsole as the in-game root window's class (null without one).
    ZCConsole* GetInGameConsole() const;
    // Thai page mode: makes the word-wrap tool window (class "Q5WordWrapperWnd", registered
    // by the developer tools) at the screen's centre, 300 x 300, shown. 0 without that class
    // or when the root window manager refused it.
    INT CreateWordWrapperWnd();
    // The word-wrap tool the page layout hands its text runs to; null outside Thai page mode.
    class ZConsoleWordWrapper* GetWordWrapper() const;
    ZInGameRootHooks* GetInGameRootHooks() override;
    // Unregisters and deletes the in-game root window with its game windows (Finalize does
    // it too); the console window carries on with its top-level windows alone.
    void DestroyInGameRootWnd();

    // ---- Root window operations (ZConsoleRootChat.cpp, ZConsoleChat.cpp) ----
    // Files a line among what the chat window receives (the newest lines are kept).
    void FileChatLine(const FConsoleChatLine& Line);

    // ---- System messages, text, dialog and sound services (ZConsoleSystemMsg.cpp,
    // ZConsoleServicesText.cpp) ----
    // One gathered system-message parameter: an owned copy of its text (null: the parameter
    // produced none) and its length in UTF-16 units.
    struct ZSystemMsgParam {
        TCHAR* Text = nullptr;
        INT Length = 0;
        ZSystemMsgParam() = default;
        ZSystemMsgParam(const ZSystemMsgParam& Other) { SetText(Other.Text); }
        ZSystemMsgParam(ZSystemMsgParam&& Other) noexcept : Text(Other.Text), Length(Other.Length) {
            Other.Text = nullptr;
            Other.Length = 0;
        }
        ZSystemMsgParam& operator=(const ZSystemMsgParam& Other);
        ~ZSystemMsgParam() { Clear(); }
        void Clear();
        // A copy of a non-empty text; null or empty leaves the record as it is.
        void SetText(const TCHAR* InText);
        void SetNumber(INT Value);       // "%d"
        void SetInt64(SQWORD Value);     // decimal, with its sign
    };
    // Parameter types of the system-message parameter stacks.
    enum ESystemMsgParamType {
        SYSMSGPARAM_Text = 0,     // a string cell
        SYSMSGPARAM_Number = 1,   // 32-bit number
        SYSMSGPARAM_Npc = 2,      // NPC id as the server sends it (table id + 1,000,000)
        SYSMSGPARAM_Item = 3,     // item class id
        SYSMSGPARAM_Skill = 4,    // skill id, skill level
        SYSMSGPARAM_Castle = 5,   // castle id
        SYSMSGPARAM_Number64 = 6, // number cell, 32- or 64-bit, shown as a 64-bit number
        SYSMSGPARAM_Text2 = 7,    // a string cell, as type 0
    };
    // A system message is built in this many units, the terminator included; longer texts
    // are cut on a character boundary. Message numbers run from 0 to SYSMSG_LAST_NUMBER.
    enum { SYSMSG_TEXT_UNITS = 1024, SYSMSG_LAST_NUMBER = 2999 };
    // Routing value and colour of the line that reports an unknown message.
    static constexpr DWORD SYSMSG_FORMAT_ERROR_ROUTING = 0xFFB09B79, SYSMSG_FORMAT_ERROR_COLOR = 0xFFDCDCDC;
    // Reads one parameter (type, then its values) from the stack and appends it to the
    // gathered list; the new entry's index (-1 for a null stack).
    INT AddSystemMessageParam(Q5ParamStack* Stack);
    // Completes a message from the gathered parameters. Stack: message number, and in
    // dialog mode a time bar length (ms, 0 none) and a value handed back. Number 0 in
    // dialog mode closes the first general dialog. Text-only: the text goes to Out (when
    // not null; OutUnits units) and nothing is shown. Otherwise by the message's kind: 4 a
    // notice dialog, else a chat line with the kind as routing value, then its sound and
    // voice. An unknown number adds the format-error line. Every path empties the list.
    void EndSystemMessageParam(Q5ParamStack* Stack, BYTE bTextOnly, TCHAR* Out, INT bDialog,
                               INT OutUnits = SYSMSG_TEXT_UNITS);
    // Stack: message number, parameter count, the parameters (types 0-5; other types give an
    // empty parameter and take no value). Writes the text into Out (OutUnits units); an
    // unknown message leaves Out untouched. Unlike EndSystemMessageParam, "%" and a
    // character that is no particle both vanish, and a particle after an empty parameter
    // takes its form for "no parameter yet".
    void MakeSystemMessageText(Q5ParamStack* Stack, TCHAR* Out, INT OutUnits = SYSMSG_TEXT_UNITS);
    // True outside the Hangul syllables and for a syllable without a final consonant.
    static UBOOL HasNoFinalConsonant(TCHAR C);
    // The gathered parameters; emptied by every completed message.
    TArray<ZSystemMsgParam> m_SystemMsgParams;

    // The general dialog with the request's text (the template filled with its three
    // parameters): the first one when the request's window flag is set, else the second.
    // Disconnection notice: the messenger is left and request 29 (OK leaves the game) opens,
    // with system message 127 for reasons 0-2 and without text for any other.
    void ShowDisconnectionNotice(INT Reason);
    // Request 28 with system message 125, owned by the system menu window.
    void ShowSystemMenuRequest28();
    // Replaces every banned word of the game data in Text (A-Z matched without regard to
    // case, both in the text and in the word) by the game data's replacement; the search
    // goes on after each replacement, so a replacement holding a banned word is not taken
    // up again. Characters the UI font cannot show are removed first (CR and LF stay).
    // 1 when a word was replaced.
    static INT FilterBannedWords(FString& Text);
    INT FilterTextBannedWords(FString& Text) override { return FilterBannedWords(Text); }
    // The same on a caller's buffer of Units units: the result is cut to fit on a character
    // boundary.
    static INT FilterBannedWords(TCHAR* Text, INT Units);
    // The name checks of ZConsoleServices, then: no banned word, and no NPC of that name
    // (letter case ignored). 1 when the name may be used.
    static INT IsValidCharacterName(const TCHAR* Name);
    // System message 713 with the date and time of the value (seconds since 1970, UTC).
    void MakeSiegeDateText(INT Time, TCHAR* Out, INT OutUnits = SYSMSG_TEXT_UNITS);
    // The engine viewport's command execution with the engine log as output: 0 without an
    // engine client or viewport. The text is passed as it is; callers that take it from
    // outside input (chat commands, page links) decide what may reach here.
    INT ExecEngineCommand(const TCHAR* Command);
    // The quest display state SetQuestOn keeps: 0 not set yet, 1 on, 2 off.
    INT m_QuestDisplayState = 0;
    // ---- Life cycle and frame tick (ZConsoleLife.cpp, ZConsoleTick.cpp) ----
    // Engine console states the start-up operations set.
    enum { CONSOLESTATE_InGame = 5, CONSOLESTATE_PawnViewer = 7 };
    // Replay start-up, in its own order: the managers first, then the module globals, the
    // root window manager, the in-game root window (registered, not entered) and the XML UI
    // (its result neither checked nor logged). No UI state, camera move or joypad update; no
    // party-data manager, so nothing may count on one in replays. 1; 1 at once when running.
    INT InitializeReplayMode(HWND MainWnd);
    // Developer-viewer start-up: the normal start-up, then the in-game root window hidden,
    // console state 7, UI state "PawnViewerState" and the three viewers made, placed at the
    // right edge of the main window's client area and hidden. While running it does nothing
    // at all: a second call must not stack a second viewer set on the first. 1.
    INT InitializePawnViewer(HWND MainWnd);
    // One developer viewer: made by its class's maker, placed at (X, 100), registered with
    // Style, titled and hidden. Null when the module has no such class.
    ZCWnd* CreateViewerWnd(const TCHAR* ClassName, INT X, INT Width, INT Height, DWORD Style, const TCHAR* Title);
    // The conversion run without a game: a fresh XML UI manager with the forced reload, which
    // reads the schema and every definition file and writes interface.xdat. 0 (with "ZConsoleWnd:
    // Failed to load XML" reported) when the definitions fail, else 1.
    INT XMLConvert() override;
    // The key-binding, option and constant managers, in that order, each made only when
    // missing and asserted (a missing one stops the program with its member name).
    void CreateManagers();
    // Start-up's module globals: the main window handle, the console pointer, the canvas.
    void StoreModuleGlobals(HWND MainWnd);
    // The frame's steps between the timers and the XML tick: the engine's force-feedback
    // update while GQ5FFEffectUse is on (see ZConsoleTick.cpp for the order).
    void TickFrameServices(FLOAT DeltaTime);

    // ---- Records, player and target queries, actions, item checks ----
    // Records (ZConsoleRecords.cpp). A buff row of an observed player: name, icon and
    // description of (skill, level), the level read as a signed 16-bit number. A skill
    // without a description leaves the description empty, never the text of an earlier row.
    static void FillSpelledInfo(ZSpelledInfo& Info, INT SkillID, INT Level, INT RemainingTime);
    // The recipe-shop row of a recipe index: 0 and nothing filled for an index the game data
    // does not hold; a missing product item leaves the texts empty and the product value 0.
    static UBOOL FillRecipeItemInfo(ZRecipeItemInfo& Info, INT RecipeIndex, INT Value1, INT Value2);
    // The recipe-row event: the row for the recipe shop window. 1 when a row was built.
    INT OnRecipeItemRow(INT RecipeIndex, INT Value1, INT Value2);
    // The lobby's chosen character: Save keeps an owned copy of the name and the values the
    // game start reads (a second save replaces the first), Clear deletes it, and
    // GetLobbySelectedCharacterInfo (above) gives it back. Destroy clears it.
    void SaveLobbySelectedCharacterInfo(const User* Info);
    void ClearLobbySelectedCharacterInfo();

    // Player, camera and target (ZConsoleQueries.cpp).
    APawn* GetPlayerPawn();
    // The pawn's location, (0, 0, 0) without a pawn.
    void GetPlayerPawnPosition(FLOAT& X, FLOAT& Y, FLOAT& Z);
    // The player controller's location, (0, 0, 0) without a controller.
    void GetCameraPosition(FLOAT& X, FLOAT& Y, FLOAT& Z);
    User* GetPlayerInfo() { return GetPlayerUserRecord(); }
    // The targeted pawn itself, and the object id of the current target (the selected
    // record's, else the targeted pawn's); null / 0 without a player pawn.
    APawn* GetSelectedActorPointer();
    INT GetSelectedCreatureID();
    // 1 starting class, 2 first change, 3 second change, -1 for ids without a step and
    // without a player record.
    INT GetPlayerClassStep();
    static INT GetClassStep(INT ClassID);
    // The style name of the game data (UI words "ClassStyle" 1-9) and the
    // party style icon of a class; null for a class outside the sixteen style types.
    static const TCHAR* GetClassStyleName(INT ClassID);
    static const TCHAR* GetClassIconName(INT ClassID);
    const TCHAR* GetClassStyleIconName(INT ClassID) override { return GetClassIconName(ClassID); }
    // The paper-doll slot of an item of that body-part mask: the equipped earring or ring
    // of that id first (8/9, 13/14), then the slot of the mask; -1 for any other mask.
    INT GetEquipSlotIndex(INT Mask, INT ItemID);
    static INT GetEquipSlotIndexOf(INT Mask, INT ItemID, const User* Player);
    INT IsPlayerCraftClass();
    static INT IsCraftClass(INT ClassID);
    // The name or icon of the first in-use action-list entry of the id; null when none.
    static const TCHAR* GetActionName(INT ActionID);
    static const TCHAR* GetActionIconName(INT ActionID);
    // The character under a picking line (the four values of the line, within Distance):
    // the first pawn hit; when ObjectID is among the hits, the one after it (Direction 1) or
    // before it (Direction 0), going round at the ends, so repeated picks cycle through
    // stacked characters. Null without a pawn, its level or a hit.
    User* PickActor(FLOAT Distance, INT ObjectID, INT Direction, FLOAT Line1, FLOAT Line2, FLOAT Line3,
                    FLOAT Line4) override;
    // The class ids of the paper doll's items, then of the inventory grid's, in a new array of
    // the engine allocator (FreeMemory gives it back); null and Count 0 without items or
    // without the inventory window.
    INT* GetInventoryItemClassList(INT& Count) override;
    // The location request for the player pawn: mode 2 with x and y (z 0) when Flag is set,
    // else mode 3 with x, y and z, each truncated to an integer. 1 (0 without a handler).
    INT SendLocationRequest(FLOAT X, FLOAT Y, FLOAT Z, INT Flag);

    // Actions (ZConsoleActions.cpp): the ids the client carries out itself, every other id
    // as an action-use request (id, PK flag, Shift flag). 0 after a request.
    INT DoAction(INT ActionID, INT PK, INT Shift) override;
    // The party-room list (all rooms, any level, page 1), then UI event 53 opens the
    // party-matching window. 1 when the request went (action 11, chat command 20).
    INT OpenPartyRooms();

    // Item checks (ZConsoleItemChecks.cpp). Whether Count may be entered for an item of
    // the class: consume type 2 takes 0 to 1,000,000, type 3 0 to 2,000,000,000; a refused
    // count shows its notice and gives 0. Other types take any count.
    INT CheckItemLimit(INT ClassID, INT Count);
    // One auto-use shortcut of the hot bar: the item's class and server ids.
    struct FAutoSpiritShortcut {
        INT ClassID = 0;
        INT ServerID = 0;
    };
    // The shots to use for a weapon of Grade: with Flag set the first of the grade's list
    // found among the shortcuts, else every shortcut of the grade's own shots in hot-bar
    // order. Server ids, in use order.
    static TArray<INT> ChooseAutoSpirit(INT Grade, INT Flag, const TArray<FAutoSpiritShortcut>& Shortcuts);
    // The equipped weapon changed: the chosen shots (ChooseAutoSpirit) of the weapon the
    // inventory's paper doll holds are used, from the hot-bar slots switched to automatic
    // use (OnExAutoSoulShot). Nothing without the inventory window or a weapon.
    void EquipAutoSpirit(INT Flag) override;

    // ---- Private stores, crafting and the luxury shop (ZConsoleCraftEvents.cpp) ----
    // Each finds its window by its row (ZConsoleCraftViews.h); a row whose class or recipe
    // the game data lacks adds nothing.
    void OnPrivateSellStoreSetup(INT OwnerID, INT bPackage, INT Adena) override;
    void OnPrivateSellStoreVisit(INT OwnerID, INT bPackage, INT Adena) override;
    void OnPrivateSellStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second) override;
    void OnPrivateSellStoreVisitItem(const FQ5ItemRecord& Record) override;
    void OnPrivateBuyStoreSetupItem(const FQ5ItemRecord& First, const FQ5ItemRecord& Second, INT OwnerID,
                                    INT Adena) override;
    void OnPrivateBuyStoreVisitItem(const FQ5ItemRecord& Record, INT OwnerID, INT Adena) override;
    // Clears and hides the buy store.
    void ClosePrivateBuyWnd() override;
    // The book row of a recipe: server id the recipe index, class id the recipe item, level,
    // the recipe item's name, description and weight, the product's icon and grade.
    static UBOOL MakeRecipeItemInfo(INT RecipeIndex, ZItemInfo& Out);
    void OpenRecipeBook(INT Kind, INT Value) override;
    void AddRecipeBookItem(INT RecipeIndex) override;
    void OpenRecipeManufactureEvent(Q5ParamStack* Stack) override;
    void OpenRecipeShop(INT Type, INT Value1, INT Value2) override;
    void AddRecipeShopFirstListItem(INT RecipeIndex, INT Value) override;
    void AddRecipeShopSecondListItem(INT RecipeIndex, INT Value, INT Fee) override;
    void OpenRecipeBuyList(INT OwnerID, INT MP, INT MaxMP, INT Amount) override;
    void AddRecipeBuyListItem(INT RecipeIndex, INT Value, INT Fee) override;
    void OpenRecipeBuyManufacture(INT OwnerID, INT RecipeIndex, INT MP, INT MaxMP, INT Result, INT Fee) override;
    void UpdateCrafterGauge(INT ObjectID, INT MP) override;
    void BeginVIPShopList(INT ListValue) override;
    void AddProductItem(const FQ5ProductRecord& Record) override;
    void AddProductNeededItem(const FQ5NeededItemRecord& Record) override;
    void EndVIPShopList() override;
    // "<system string 663>-<owner's name>", empty when the owner is unknown or nameless.
    FString MakeShopOwnerTitle(INT OwnerID);
    // ---- Pet inventory, training, fishing, seal, PC-cafe points, short answers and the HTML
    // page (ZConsolePetEvents.cpp, ZConsoleHudEvents.cpp, ZConsoleAnswerEvents.cpp) ----
    // The pet window's events: its item list (each record built from the game data; a
    // class the game data lacks changes nothing), only while the pet window and its
    // inventory page exist; the name button.
    void ClearPetWnd() override;
    void AddPetInventoryItem(const FQ5ItemRecord& Record) override;
    void UpdatePetInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) override;
    void SetPetNameButton(INT bMayName) override;
    class ZConsolePetWindow* GetPetWindow();
    // The training window: opened on its list (cleared, shown, the acquire type, focus,
    // title 1436 for type 2, else 477), hidden; a row (ReceiveSkillTrainInfo) and a detail
    // (ReceiveSkillAcquireInfo: the detail page cleared and filled, the window shown on it,
    // focus and title as above), with their texts from the game data; an item the detail's
    // skill needs. A malformed stack changes nothing.
    void ShowTrainWnd(Q5ParamStack* Stack) override;
    void HideTrainWnd() override;
    void ReceiveSkillTrainInfo(Q5ParamStack* Stack) override;
    void ReceiveSkillAcquireInfo(Q5ParamStack* Stack) override;
    void AddTrainNeededItem(Q5ParamStack* Stack) override;
    enum { TRAIN_TITLE = 477, TRAIN_TITLE_CLAN = 1436, TRAIN_ACQUIRE_CLAN = 2 };
    // The fishing window's events (nothing without the window): shown for flag 0; hidden for
    // 0 and for -1 (which comes through the interface again as 0); cleared; a fight's start,
    // steps and end.
    void ShowFishingWndEvent(INT Flag) override;
    void HideFishingWndEvent(INT Value) override;
    void ResetFishingEvent(INT bButton) override;
    void StartFishingEvent(INT HP, INT Time, INT bQuietStart) override;
    void FishingStepEvent(INT HP, INT Time, INT Warning, INT HintKind, INT StepKind, INT Number, INT GaugeLook) override;
    void FishingWarningEvent() override;
    // The frame steps of the fishing window and the zone title (Tick's steps 7 and 11).
    void TickFishingWindow(FLOAT DeltaTime);
    void TickZoneTitleWindow(FLOAT DeltaTime);
    // The seal window takes the item's picture, then toggles (ZCConsole::ToggleXMasSealWnd).
    void ToggleSealWnd(INT ItemClassID) override;
    // The PC-cafe window reads the stack.
    void PCCafeEventEvent(Q5ParamStack* Stack) override;
    // Sound 5; an item id above 0: the item page viewer titled with the item's name, 0: the
    // NPC page viewer titled with system string 444; the page loaded, shown and focused. A
    // negative id does nothing.
    void ReceiveHtmlPage(const TCHAR* Page, INT ItemClassID) override;
    enum { HTMLPAGE_NPC_TITLE = 444, HTMLPAGE_SOUND = 5 };
    // The short answers: each shows its system message by the value's sign (table in
    // ZConsoleAnswerEvents.cpp), in the answers' colour.
#define CONSOLE_ANSWER_EVENT(Name) void Name(Q5ParamStack* Stack) override;
#include "ConsoleAnswerEvents.inl"
#undef CONSOLE_ANSWER_EVENT
    // The system message an answer shows for the value (none: -1); Answer is the row's index
    // in ConsoleAnswerEvents.inl, a null stack the events that take no value.
    static INT GetAnswerMessage(INT Answer, Q5ParamStack* Stack);
    void ShowAnswerMessage(INT Answer, Q5ParamStack* Stack);

    // ---- Items, enchanting and hennas (ZConsoleItemEvents.cpp, ZConsoleItemRecords.cpp) ----
    // The item record of an item event (a form below): the event record's fields and the
    // class's game data (table in ZConsoleItemRecords.cpp). 0, and Out cleared, for a class
    // id the game data lacks.
    enum EItemRecordForm {
        ITEMREC_Inventory,
        ITEMREC_InventoryUpdate,
        ITEMREC_Trade,         // the trade's three lists and its inventory updates
        ITEMREC_ShopGoods,     // an NPC shop's goods
        ITEMREC_ShopSellable,  // the player's items an NPC shop buys
        ITEMREC_ShopPreview,   // a try-on offer
        ITEMREC_Manor,         // a manor's seeds, the player's crops
        ITEMREC_Store,         // both warehouse lists
        ITEMREC_Deliver,       // an item freight can send
        ITEMREC_PrivateSell,   // a sell store's rows: price, reference price (store value)
        ITEMREC_PrivateBuy,    // a buy store's rows: the same, and the wanted count (slot value)
        ITEMREC_PetInventory,  // the pet's inventory
        ITEMREC_PetInventoryUpdate,
        ITEMREC_GMInventory,   // a character's inventory in the game master's view
        ITEMREC_GMStore,       // a character's warehouse in the game master's view
        ITEMREC_TrainNeeded,   // an item a skill's training needs
        ITEMREC_Count
    };
    static UBOOL MakeItemRecord(const FQ5ItemRecord& Record, INT Form, ZItemInfo& Out);
    // The item record's values by the item's data kind (table in ZConsoleItemRecords.cpp): the
    // short form without the weapon's shot counts and the armour's ItemValue13, an update
    // without the weapon's ItemValue4.
    static void CopyItemDataWords(const FQ5ItemData& Data, UBOOL bShort, UBOOL bUpdate, ZItemInfo& Out);
    // An item's name and icon name by class id; null for a negative or unknown id.
    static const TCHAR* GetItemName(INT ClassID);
    static const TCHAR* GetIconName(INT ClassID);
    // The inventory window's view, null without one.
    class ZConsoleInventoryView* GetInventoryView();
    // The inventory's events: a full list (cleared; shown and focused with the flag), an
    // update list (cleared), one item of either, one change (1 add, 2 modify, 3 remove),
    // the full list's end (the main grid takes the player's order).
    void ReceiveItemList(INT bShow) override;
    void ReceiveUpdateItemList() override;
    void AddInventoryItem(const FQ5ItemRecord& Record) override;
    void UpdateInventoryItem(INT ChangeKind, const FQ5ItemRecord& Record) override;
    void ApplyInventoryItemOrder() override;
    void IgnoreItemPacket(Q5ParamStack* Stack) override;
    // 1 when the inventory holds an item of the class (0 without the window).
    INT HasInventoryItemEvent(INT ClassID) override;
    // The server id of the inventory's first item of the class; 0 when none.
    INT GetInventoryServerIDByClassID(INT ClassID);
    // A shown window holds the inventory open (the shop selling, the storage taking in).
    UBOOL IsInventoryHeld();
    // The enchant window: shown with the enchantable items (title "%s(%s)" of system string
    // 1220 and the scroll's name when a scroll is named); the server's result hides it, and
    // so does a store window opening.
    void ShowItemEnchantWnd(INT ScrollClassID) override;
    void CloseItemEnchantWnd(INT Result) override;
    void HideItemEnchantWnd() override;
    // The paper doll's henna symbols go (the status page of the XML UI takes the first
    // seventeen values as its slot table); each symbol then comes on its own.
    void SetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) override;
    void AddHennaSymbol(INT HennaID, INT bActive) override;
    // The henna windows (mode 0 draw, 1 remove): the list opens at the details' place and
    // the details at the list's; a row for a dye or henna the game data lacks is not added.
    void OpenHennaDrawList(INT Amount) override;
    void OpenHennaRemoveList(INT Amount) override;
    void AddHennaDrawItem(INT HennaID, INT DyeClassID, INT Value3, INT Value4, INT Value5) override;
    void AddHennaRemoveItem(INT HennaID, INT Value2, INT Value3, INT Value4, INT Value5) override;
    void OpenHennaDrawInfo(const FQ5HennaInfoRecord& Record) override;
    void OpenHennaRemoveInfo(const FQ5HennaInfoRecord& Record) override;
    void OpenHennaList(INT Mode, INT Amount);
    void OpenHennaInfo(INT Mode, const FQ5HennaInfoRecord& Record);
    // Every running macro of the macro list window stops (nothing without the window).
    void StopAllMacroExecution();
    // ---- The hot bar's, macros' and skills' events and queries (ZConsoleShortcutEvents.cpp) ----
    void ReceiveShortCutList() override;
    void UpdateShortCutItem(INT ItemServerID) override;
    void UpdatePetShortCutItem(INT Value) override;
    void ReceiveShortCutDelete(INT Slot) override;
    // 0 the next page (9 wraps to 0), 1 the previous one (0 wraps to 9); others nothing.
    void JoypadShortcutUpDown(INT Direction) override;
    // The items whose hot-bar use waits 200 ms before the slot is ready again.
    static INT IsReuseDelayItem(INT ItemClassID);
    // The macro list window's list (ZConsoleMacroListWindow), its queries and its running.
    class ZConsoleMacroListWindow* GetMacroListWindow();
    INT GetMacroCount();
    FMacroInfo* GetMacro(INT Index);
    const TCHAR* GetMacroName(INT MacroID);
    INT GetMacroIconNum(INT MacroID);
    INT IsAnyMacroRunning();
    FMacroInfo* ExecuteMacro(INT MacroID);
    // Hands a macro record to the macro list window, which owns it from then on: 1; 0 (the
    // record still the caller's) without a record, the in-game root or the macro list.
    INT AddMacro(FMacroInfo* Macro);
    // Destroys a macro record (its run stops; its command parser goes with it) and, when bit 0
    // of the flags is set, frees it as well. The status area, which defines the record, sets
    // MacroRecordDeleter.
    static void DeleteMacroRecord(FMacroInfo* Macro, INT Flags);
    typedef void (*FMacroRecordDeleter)(FMacroInfo* Macro, UBOOL bFree);
    static FMacroRecordDeleter& MacroRecordDeleter();
    void SetSkillLineDelay(INT SkillID, INT Milliseconds) override;
    void SetOneSecondLineDelay() override;
    // Also the spectator view's target, when there is one.
    void EndTargetLineDelay() override;
    // Ignored when the total is not positive or below the remaining time; otherwise the
    // running macros' lines, the hot bar and (XML UI, skill book shown) the skill book.
    void SetSkillCoolTime(INT SkillID, INT Level, INT Total, INT Remaining) override;
    // The skill book: the page the script placed (XML UI), else the main window's page.
    class ZConsoleSkillBook* GetSkillBook();
    class ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID);
    void ClearMagicSkillWnd() override;
    void SkillListPacket(Q5ParamStack* Stack) override;
    void GMViewReceiveSkillList() override;
    // The GM skill view emptied, as its list's start empties it; nothing without the view.
    void ClearGMSkillList() override;
    void GMViewAddSkill(Q5ParamStack* Stack) override;
    void GMViewAddSkillShort(Q5ParamStack* Stack) override;
    // The skill record of a list event (kind, class id, level, flag, the game data's texts).
    static void MakeSkillItemInfo(INT Kind, INT SkillID, INT Level, INT Flag, ZItemInfo& Out);
    void AddGMHennaItem(INT HennaID, INT bActive) override;
    void ShowStatusWnd() override;
    void ToggleInventory() override;
    // The macro editor's command lines (row CWND_MacroEdit), null without the editor.
    class ZConsoleMacroEditor* GetMacroEditor();

    // ---- Shops, the warehouse, trade and freight (ZConsoleShopEvents.cpp) ----
    // Opening a list clears its window, sets its mode and values, shows it and gives it the
    // focus. The NPC dialogue hides first; a list the player sells from (the NPC shop's sale,
    // the manor's crops, the warehouse's deposit) hides a shown inventory, since the window
    // lists the inventory's items itself. The NPC shop and its try-on window hide each other.
    void ShowShopBuyList(INT Adena, INT ListID) override;
    void ShowShopSellList(INT Adena, INT ListID) override;
    void AddShopSecondListItem(const FQ5ItemRecord& Record) override;
    void AddShopFirstListItem(const FQ5ItemRecord& Record) override;
    void ShowShopPreviewList(INT PreviewValue, INT Adena, INT ListID) override;
    void AddShopPreviewItem(const FQ5ItemRecord& Record) override;
    void ShowManorSeedList(INT Adena, INT ManorID) override;
    void ShowManorCropList(INT Adena, INT ManorID) override;
    void AddManorSeedItem(const FQ5ItemRecord& Record) override;
    void AddManorCropItem(const FQ5ItemRecord& Record) override;
    // The type is taken as a signed 16-bit value and set before anything else (it titles
    // the window).
    void ShowWarehouseDeposit(INT StoreType, INT Adena) override;
    void ShowWarehouseWithdraw(INT StoreType, INT Adena) override;
    void AddStoreFirstListItem(const FQ5ItemRecord& Record) override;
    void AddStoreSecondListItem(const FQ5ItemRecord& Record) override;
    // A shown inventory hides and the trade window is cleared; with the player's and the
    // partner's records known the window opens titled "partner" or "partner - clan", else
    // the trade is cancelled at once (RequestTradeDone 0) and the window stays hidden.
    void ReceiveTradeStart(INT PartnerID) override;
    void AddTradeStartItem(const FQ5ItemRecord& Record) override;
    // An offer the server accepted: the player's lowers the trade's pending weight by its
    // weight, the partner's raises it.
    void AddTradeOwnItem(const FQ5ItemRecord& Record) override;
    void AddTradeOtherItem(const FQ5ItemRecord& Record) override;
    void UpdateTradeStartItem(INT ChangeKind, const FQ5ItemRecord& Record) override;
    void TradePressOtherOk() override;
    // The trade window clears and hides, and so does a shown second general dialog.
    void ReceiveTradeDoneMsg(INT Value) override;
    void AddDeliverCharacter(Q5ParamStack* Stack) override;
    void AddDeliverItem(INT FirstFlag, INT ReceiverID, INT Adena, const FQ5ItemRecord& Record) override;

    // ---- Keyboard input, shortcut commands and hot-bar use (ZConsoleInput.cpp,
    // ZConsoleShortcuts.cpp) ----
    // The key bindings' part of a window message: F10 as a system key counts as an ordinary
    // key; a key-down (or system key-down) runs its binding through HandleKeyboardInput; the
    // release of the key left of 1 (0xC0) is always taken; the input-method messages set the
    // chat's input mode while no text field has the focus. 1 when a binding took the key.
    INT HookShortCutKey(UINT Msg, WPARAM WParam, LPARAM LParam);
    // The modifiers held now, the focus rules of the UI state, then the binding of the
    // current state and the binding of every state (table in ZConsoleInput.cpp). 1 when a
    // command took the key.
    INT HandleKeyboardInput(INT Key, LPARAM LParam);
    // The chat window's input line; null without a chat window.
    ZCWnd* GetChatEditBox() const;
    // The chat input mode read from the game window's input context when an input-method
    // message comes while no text field has the focus and chat entry is off.
    DWORD m_ChatIMEConversion = 0;
    DWORD m_ChatIMESentence = 0;
    // A left click in the lobby: the lobby character under the cursor becomes the selected
    // one; clicking the selected one again replays its animation.
    void PickLobbyCharacter();
    INT m_LobbyPickedCharacter = -1;  // character index of the last pick; -1 none

    // Runs a binding's command text (vocabulary in ZConsoleShortcuts.cpp). 0 when the
    // command declines the key (it then goes on to the windows), else 1.
    INT ExecuteShortcutCommand(FShortcutCommand Binding);
    // The UI event that carries every command outside the vocabulary to the scripts: a
    // stack of (command text as a string cell, nParam1, nParam2).
    enum { UIEVENT_ShortcutCommand = 7 };
    // Hot-bar slots: page x 12 + position, pages 0-9.
    enum { SHORTCUT_PAGES = 10, SHORTCUT_SLOTS_PER_PAGE = 12, SHORTCUT_SLOTS = 120, SHORTCUT_PAGE_EVENT = 60 };
    enum EShortcutType { SHORTCUT_Item = 1, SHORTCUT_Skill, SHORTCUT_Action, SHORTCUT_Macro, SHORTCUT_Recipe };
    // The hot-bar model (ZConsoleShortcutViews.h), made at start-up by the maker the status
    // area registers and kept for the run; null without one (then the hot bar holds nothing
    // and stays on page 0).
    class ZConsoleShortcutItems* m_pShortcutItemManager = nullptr;
    typedef class ZConsoleShortcutItems* (*FShortcutItemsMaker)();
    static FShortcutItemsMaker& ShortcutItemsMaker();
    INT GetShortcutPage() const;
    // 1 when the page is 0-9 and became current (UI event 60 "ShortcutPage=<page>"), else 0
    // and nothing changes.
    INT SetShortcutPage(INT Page) override;
    // The in-game root's chat window runs a script's line as relayed text, the command of an
    // action word, or takes the input line's text (ZConsoleChat.cpp).
    INT ExecuteChatCommand(const FString& Text) override;
    INT ExecuteChatCommandFromAction(const FString& Word) override;
    void SetChatInputText(const FString& Text) override;
    void OpenBoard(INT Kind) override;
    // The slot's record (words in ZConsoleShortcutViews.h), also for an empty slot; null
    // without the hot-bar model or outside 0-119.
    ZCItem* GetShortcutItem(INT Slot) const;
    UBOOL IsShortcutUsed(INT Slot) const;
    // The slot's shortcut used (with the PK and Shift flags of a chat command); 0 for an
    // empty slot.
    INT UseShortcut(INT Slot, INT bPKMode = 0, INT bShift = 0);
    // Uses one shortcut record by its type (see ZConsoleShortcuts.cpp); null does nothing.
    INT UseShortcutItem(ZCItem* Shortcut, INT bPKMode, INT bShift);
    // Position 0-11 of the current page, after every running macro stopped.
    INT UseJoyPadShortcut(INT Position) override;
    // The game event that fills a slot (stack layouts in ZConsoleShortcuts.cpp): the hot-bar
    // model's answer, or 0 for a missing source item.
    INT AddShortCutItem(Q5ParamStack* Stack) override;
    // Empties every slot (a new shortcut list from the server starts with it).
    void ClearShortcutItems() override;
    TooltipInfo m_MoveAllSavedTooltip;        // the moved item's tooltip (SetMoveAllItemState)
    // ---- UI states, camera modes and mode events (ZConsoleStates.cpp) ----
    // Whether the current state is the named one (names compare as the state names do,
    // without regard to case).
    INT IsInUIState(const FString& StateName) const;
    INT IsInUIState(const TCHAR* StateName) const;  // compares in place: asked every tick
    void SetReplaySelectState();
    // The camera modes are UI states of their own; leaving one returns to "GamingState".
    // Each goes through SetUIState, so an override of it sees them.
    void StartSpecialCameraMode() override;
    void FinishSpecialCameraMode() override;
    void StartGMCameraMode() override;
    void FinishGMCameraMode() override;
    // The account's character list arrives: nothing while in "GamingState"; otherwise the
    // character selection, the greeting voice unless Flag is 1, and the GM server change's
    // step 6. The rows follow through AddCharacterInfo.
    void ReceiveCharacterInfo(INT Flag) override;
    // The greeting voice's name for the country ("SystemMsg_<code>.char_start"; "e" when the
    // engine does not run natively).
    static FString MakeCharStartVoiceName();
    // Mode (low byte): 0 leaves olympiad observing (or hides the olympiad target window),
    // 1 and 2 show that window, 3 enters observing or, already there, clears its windows.
    void OnOlympiadMode(INT Mode) override;
    // In "BroadcastObserverState" only: the spectator view tags the pawn of a match member.
    void OnCharInfo(const User& Character) override;
    // UI event 11 with the stack (when the XML UI exists), then UI sound 5.
    void OnExShowAdventurerGuideBook(Q5ParamStack* Stack) override;
    // With the XML UI: toggles the window "OptionWnd" (sound 6 and hide, or sound 5, show
    // and focus). Without it, or without that window, nothing and no sound.
    void ShowOptionWnd();

    // ---- Saved window layout (ZConsoleSavedLayout.cpp) ----
    // The layout file, read and written through the configuration cache. Each window has a
    // section: its name, or its save id in decimal when it has none. Keys posX and posY
    // (screen position), width and height (size, truncated to integers); the target status
    // window's section (its save id) keeps its width, the chat window's its "Height".
    static const TCHAR* const SavedLayoutFile;
    // The target status window's own width; the chat window's reset sizes it to its height
    // less this margin.
    enum { TARGET_STATUS_DEFAULT_WIDTH = 172, CHAT_DEFAULT_HEIGHT_MARGIN = 187 };
    static FString GetSavedLayoutSection(ZCWnd* Wnd);
    // Applies the saved places and sizes to the registered windows (start-up); nothing
    // without the in-game root window. A window without a complete entry keeps its place or
    // size; every size-listed window gets its current size written back.
    void ReArrangeSavedWnd();
    // Writes the layout of Root's subtree, depth first (null: the in-game root window). A
    // window with save id 0 or less is skipped with its whole subtree.
    void SaveWndInfo(ZCWnd* Root);
    // After a change of screen size: minimised windows come back (unless the interface is
    // XML only) and the in-game root window takes the screen size.
    void RearrangePosition() override;
    // Every window of the in-game root back in its default place, the chat window at the
    // bottom left, the notice buttons above it.
    void DefaultPosition() override;
    // The in-game root window keeps the rectangle as its own (ZCConsole::SetScreenRect).
    void SetScreenRect(INT Left, INT Top, INT Right, INT Bottom) override;
    // Leaving the game: the layout is written, then the engine is asked to exit.
    void ExitGame() override;
    // The chat window and the target status window of the in-game root (null when none).
    ZCWnd* GetLayoutChatWnd() const;
    ZCWnd* GetLayoutTargetStatusWnd() const;

    // ---- Questions, world events and services ----
    // Questions from game events (ZConsoleQuestions.cpp). Each asks in the second general
    // dialog when it can; an unknown inviter (no character record for the id) or a missing
    // name sends the refusal at once instead (the party-room and command-channel invitations
    // expect none and do nothing). Names travel as string cells; an empty one is missing.
    void AskDialog7Event(Q5ParamStack* Stack) override;         // inviter id
    // Inviter name, looting kind 0-4 (an unknown kind asks with the text of kind 0).
    void AskJoinPartyEvent(Q5ParamStack* Stack) override;
    // Inviter id, clan name, unit type, and the unit name only when the unit type is not 0.
    void ReceiveAskJoinPledge(Q5ParamStack* Stack) override;
    void AskStartPledgeWarEvent(Q5ParamStack* Stack) override;  // first name, second name
    void AskStopPledgeWarEvent(Q5ParamStack* Stack) override;   // first name, second name
    // Inviter id, first name, a value not used, second name.
    void AskJoinAllyEvent(Q5ParamStack* Stack) override;
    void AskDialog52Event(const TCHAR* Text, const TCHAR* Name) override;
    void AskDialog53Event(const TCHAR* Text, const TCHAR* Name) override;  // no time bar
    void AskDialog59Event(Q5ParamStack* Stack) override;        // name; always asked
    void OnExAskJoinMPCC(Q5ParamStack* Stack) override;         // name
    void OnExAskJoinPartyRoom(Q5ParamStack* Stack) override;    // name
    // UI event 16, the chat window, menu bar, radar, observer and zone-title windows hidden,
    // then the quit question (dialog 28) in the first dialog, answered by the system menu.
    void AskQuitEvent() override;
    // Dialog 80 with the text as it stands, answered by the system menu.
    void ShowMenuNoticeEvent(const TCHAR* Text) override;
    // One question in the second dialog: system message SystemMsg with up to three
    // parameters (null: none), an optional reserved name, the default time bar or none.
    void AskQuestion(INT DialogID, INT SystemMsg, const TCHAR* Param1, const TCHAR* Param2, const TCHAR* Param3,
                     const TCHAR* ReservedName, INT bTimeBar);
    // The name in the character record of the id; null when the client has none.
    const TCHAR* GetQuestionNameOfID(INT ObjectID);
    // The system message of the party question by looting kind, and of the clan question
    // by unit type (0 the clan; 100, 200; -1; any other).
    static INT GetJoinPartyMessage(INT LootingKind);
    static INT GetJoinPledgeMessage(INT UnitType);

    // World events (ZConsoleWorldEvents.cpp). A player's chat line (stack: sender id, chat
    // type, sender name, text): banned words replaced, then the line in the colour of its
    // type (table in ZConsoleWorldEvents.cpp; type 10 speaks as system string 328, type 18
    // without a name); a whisper adds the sender to the whisper history. 0 for an empty text.
    INT ReceiveChatEvent(Q5ParamStack* Stack) override;
    static DWORD GetPlayerChatColor(INT ChatType, INT* OutFiledType);
    // The console's whisper history and the chat window's (when the game has one).
    void AddWhisperHistory(const TCHAR* Name);
    // Unless option Game IsLockShortcutWnd is on: the stack to NetShortCutReg, then UI
    // sound 3. 0 and silent while locked.
    INT RequestShortCutReg(Q5ParamStack* Stack);
    // Equips the hot-bar slot's item: only weapon, armour and accessory records (item type
    // 0-2) whose game data says weapon or armour, and not when the paper doll already wears
    // an item of that class (without an inventory window the request goes and the server
    // decides). The use-item request equips it. 1 when the request went.
    INT Equip(INT Slot);
    static UBOOL ShouldEquip(const ZCItem* Shortcut, class ZConsolePaperDoll* PaperDoll);
    // The per-frame cursor shape: 0 normal, 1 attack, 2 talk or trade, 3 pick up. What the
    // frame found under the mouse, and the answers of the tests made on it:
    enum ECursorKind { CURSOR_Normal = 0, CURSOR_Attack = 1, CURSOR_Talk = 2, CURSOR_PickUp = 3 };
    enum { CURSOR_PAWN_IGNORED = 0x40 };  // a pawn flag: the pawn counts as not there
    struct FCursorProbe {
        UBOOL bRootCursor = 0;         // the root window manager holds a cursor of its own
        UBOOL bPawn = 0;               // a pawn is under the mouse
        DWORD PawnFlags = 0;
        UBOOL bPickup = 0;             // an item lying on the ground is under the mouse
        UBOOL bPKMode = 0;
        UBOOL bColorCursor = 0;        // GQ5UseColorCursor
        const User* Player = nullptr;  // the player's record
        const User* Hovered = nullptr; // the hovered pawn's character record
        UBOOL bHoveredIsTarget = 0;
        UBOOL bPledgeRelation = 0;     // the clan-relation test on the two clans
        UBOOL bPlayerSurrendered = 0;  // the surrender test on the player's (clan, war) pair
        UBOOL bTargetSurrendered = 0;  // and on the target's
        UBOOL bPawnAttack = 0;         // the pawn's attack test
        UBOOL bPawnTalk = 0;           // the pawn's talk test
    };
    // The kind to show, or -1 when the cursor is to be left as it is (colour cursors off).
    static INT ChooseCursorKind(const FCursorProbe& Probe);
    // After each frame's rendering, while the mouse is inside the main viewport: the cursor
    // takes the kind of what the engine's hit test found under it (UEngine::HitActor), and
    // an item lying there gets its label. Over the interface's windows the kind is normal and
    // no label is drawn. Every such frame sets the cursor again (a lock, as while an icon is
    // dragged, keeps it); with colour cursors off it is never set.
    void UpdateCursor();
    // The probe of one frame: what lies under the mouse and the tests made on it.
    void ProbeCursor(FCursorProbe& Probe, AQ5Pickup*& OutPickup);
    // The ground item's label at its place, raised by half its height, through the engine's
    // canvas; nothing for an item without a record or a name.
    void DrawGroundItemLabel(AQ5Pickup* Pickup);
    enum : DWORD { GROUND_ITEM_LABEL_COLOR = 0xFFDCDCDC };
    // The label of an item on the ground: its name, and "name(1,234)" for a stackable item;
    // "" for an item without a name.
    static FString MakeGroundItemLabel(INT ClassID, UBOOL bStackable, INT Count);
    // The server's macro list, one macro an event: Total (low byte) macros in all, the first
    // flag (low byte), the macro, and the hot bar's update (macro id, change kind: low byte
    // with its sign). The first packet of a list empties the list; a list of nothing (total 0,
    // first flag 0) updates the hot bar at once; the packet that completes the count updates
    // the hot bar and makes the next packet start a new list. The list keeps at most
    // MACRO_LIST_ENTRIES macros: any further macro of the same list is dropped.
    enum { MACRO_LIST_ENTRIES = 24 };
    void ReceiveMacroListEvent(INT Total, INT bFirst, ZMacroData Macro, INT ChangeKind, INT MacroID) override;
    INT m_MacroReceivedCount = 0;
    INT m_bMacroFirstPacket = 1;
    // The hot bar's macro slots follow the list (ZCShortcutItemManager::UpdateMacro).
    INT UpdateShortCutMacro(INT MacroID, INT ChangeKind);
    // Stack: the new privileges. With the player's record: stored, then UI event 19 with the
    // record's clan standing (MakePledgePowerParams). Nothing without the record.
    void PledgePowerEvent(Q5ParamStack* Stack) override;
    // The standing word, then its seven byte values each widened to a value.
    static void MakePledgePowerParams(const User& Player, Q5ParamStack& Out);
    // Kind 1 shows the summon window, any other kind the pet window: sound 5, then focus.
    void ShowPetWndEvent(INT Kind) override;
    // The pet, summon, pet status and summon status windows hidden (the second event in
    // another order, to the same effect), the summon timer ended (its gauge stopped and
    // emptied, not running), then sound 6.
    void HidePetWndsEvent() override;
    void HidePetWndsEvent2() override;
    void HidePetWnds(const INT (&Order)[4]);
    // The tick's target-window follow-up: in "GamingState" (not in XML-only mode) the target
    // window shows and takes the focus while there is a target (a character record, an
    // object id or a static object), and hides when there is none.
    void IsSelectedTarget();
    UBOOL HasCurrentTarget();

    // Services (ZConsoleServiceEvents.cpp). The seven-signs texts: seal 1-3, side 1-2, event
    // state 1-5 (system strings) and seal status 1-3 (system messages); any other value gives
    // entry 27.
    static const TCHAR* GetSSQSealName(INT Seal);
    static const TCHAR* GetSSQSideName(INT Side);
    static const TCHAR* GetSSQEventStateName(INT State);
    static const TCHAR* GetSSQSealStatusText(INT Status);
    // The seven-signs status page's fields from the server's sixteen values (the page lists
    // them in another order than the server sends them; missing values count as 0).
    enum { SSQ_STATUS_FIELDS = 16 };
    static void GetSSQStatusFields(Q5ParamStack* Stack, INT (&Fields)[SSQ_STATUS_FIELDS]);
    // System message MsgNum as a confirmation dialog (dialog mode, no time bar). Completing a
    // system message answers nothing, so neither does this.
    void ConfirmDlg(INT MsgNum);
    // The target of the quest window the script placed (SetTabQuestWnd): its name and its
    // three values, the target's place. Only with the XML UI and that window; otherwise the
    // outputs stay as they were.
    void GetTargetInfo(FString& Name, INT& X, INT& Y, INT& Z) const;
    // Requests handed on as they come (0 without a network handler).
    INT RequestObserverEnd(Q5ParamStack* Stack);
    INT RequestPledgePower(INT ObjectID, INT Mode, const BYTE* Block);  // block: 32 bytes, or null
    INT RequestSSQStatus(INT Page);                              // the page 1-4 on a stack
    INT RequestPetitionFeedback(Q5ParamStack* Stack);
    INT SendFriendMessage(const TCHAR* Name, const TCHAR* Text);
    // Every message of the outside messenger is reported to the game server, received (1)
    // or sent (0); the engine interface asks for it.
    INT ReportMessengerMessage(const TCHAR* Account, const TCHAR* Text, INT bReceived);
    // The game's own friend list, handed to the messenger window (ZConsoleFriendEvents.cpp).
    void ReceiveFriendAdd(INT DBId, const TCHAR* Name, INT Status, INT ServerId) override;
    void ReceiveFriendChange(INT Kind, INT DBId, const TCHAR* Name, INT Status, INT ServerId) override;
    void ReceiveFriendStatus(INT Status, const TCHAR* Name, INT DBId) override;
    // The text goes through the banned-word filter first; a line without sender or text is
    // dropped.
    void ReceiveFriendMessage(INT Kind, const TCHAR* Sender, const TCHAR* Text) override;
    void ClearGameFriendList() override;
    void EndGameFriendList() override;
    // UI event 55/56 (57/58 for the second mode) with an empty text, by the low byte of the
    // flag.
    void SetJoyPadEx1On(INT bOn) override;
    void SetJoyPadEx2On(INT bOn) override;
    void ExecuteUIEvent22(Q5ParamStack* Stack) override;  // UI event 22 with the stack
    // With the XML UI: UI event 5 with the three values and a pointer to the fourth as a
    // 32-bit float (valid while the event is heard).
    void ExecuteUIEvent5(INT Value1, INT Value2, INT Value3, double Value4) override;
    // ---- Party, relays and targeting ----
    // Party data (ZConsoleParty.cpp). The data manager is made last at start-up and deleted
    // by Finalize; replays run without one, and every operation below then skips its part.
    ZCDataManager* m_pDataManager = nullptr;
    // A member joins: stack of 14 values (layout in ZConsoleParty.cpp). The record goes to the
    // data manager (refused there when the id is listed or eight members are), the stack is
    // rewound for the party window, and the chat window's party tab is switched on.
    void PartyAddMemberPacket(Q5ParamStack* Stack) override;
    // A member changed: stack of 10 values. An unknown member is offered to the data manager
    // (a listed one is left as it is); the stack is rewound for the party window.
    void PartyUpdateMemberPacket(Q5ParamStack* Stack) override;
    // Stack (creature id, the party window's member key): the member leaves the data manager.
    void PartyDeleteMemberPacket(Q5ParamStack* Stack) override;
    // The party broke up: every member leaves the data manager, party chat is switched off.
    void PartyDeleteAllPacket(INT Unused) override;
    // The member record of the add event's stack: name, creature id, the three gauge pairs,
    // level and class id (0 for a value the stack lacks). The stack's read position moves.
    static void ReadPartyAddStack(Q5ParamStack* Stack, ZCPartyMemberInfo& Out);
    // 1 when the id is one of the party members (0 for id 0 and without a data manager).
    INT IsPartyMember(INT CreatureID) const;
    // 1 when a buff on the player has the skill class id.
    INT IsBuffActive(INT SkillClassID) const;
    // The guide arrow's target, kept by the data manager ((0, 0, 0) without one). Setting the
    // quest target's position sets the arrow's too.
    void Get3DArrowTargetPos(INT& X, INT& Y, INT& Z) const;
    void Set3DArrowTargetPos(INT X, INT Y, INT Z);

    // ---- Radar, maps, cursed weapons and the quest target (ZConsoleMapEvents.cpp) ----
    // Radar target types 0 add, 1 remove, 2 clear; kinds 0 radar, 1 scripts' map, 2 both:
    // adding turns the journal's target-shown flag and the guide arrow on, clearing turns
    // the flag off; the map kinds raise UI events 68, 69, 70, the radar kinds reach the
    // radar window (a clear clears it for any kind).
    void ReceiveRadarTarget(INT Type, INT Kind, INT X, INT Y, INT Z) override;
    // Off the radar, and UI event 69 whatever was shown.
    void ReceiveDeleteRadar(INT X, INT Y, INT Z) override;
    void SetRadarColor(DWORD Color, FLOAT Seconds) override;
    void ChangeMap() override;  // UI event 73
    // UI event 74: "NUM", then "ID<i>" and "NAME<i>" (left out when the item has no name).
    void ReceiveCursedWeaponList(const TArray<INT>& ItemIDs) override;
    // UI event 75: "NUM", then "ID<i>", "NAME<i>", "ISOWNED<i>", "X<i>", "Y<i>", "Z<i>" (the
    // position truncated). The arrays are read together up to the shortest one.
    void ReceiveCursedWeaponLocation(const TArray<INT>& ItemIDs, const TArray<INT>& Owned,
                                     const TArray<FVector>& Positions) override;
    // Stack (texture name, x, y): the town map shows that picture with the point marked, and
    // takes the focus. Nothing without the window or for a stack that lacks a value.
    void ShowTownMap(Q5ParamStack* Stack) override;
    ZConsoleRadarView* GetRadarView() const;
    ZConsoleQuestJournal* GetQuestJournal() const;
    // The journal's target (its quest id, name and place; 0, "" and (0, 0, 0) without the
    // journal). Setting the target's place sets the guide arrow's too.
    INT GetCurrentQuestID() const;
    FString GetQuestTargetName() const;
    void GetQuestTargetPos(INT& X, INT& Y, INT& Z) const;
    void SetQuestTargetPos(INT X, INT Y, INT Z);
    void SetQuestTarget(const FString& Name, INT X, INT Y, INT Z, INT QuestID);
    // The journal's two flags: the first ("target set") and the second ("target shown");
    // 0 without the journal. Any non-zero flag stores 1.
    BYTE IsQuestTargetShown() const;
    BYTE GetQuestTargetFlag() const;
    void SetQuestTargetFlag(INT Flag);

    // UI-event relays (rows of ZConsoleRelays.inl; ZConsoleUIEventRelays.cpp).
#define CONSOLE_RELAY(Op, EventId) INT Op(Q5ParamStack* Stack) override;
#define CONSOLE_RELAY_EMPTY(Op, EventId) INT Op() override;
#include "ZConsoleRelays.inl"
#undef CONSOLE_RELAY_EMPTY
#undef CONSOLE_RELAY
    // Automatic use of a shot item switched (stack: item class id, on/off): the on/off value.
    INT OnExAutoSoulShot(Q5ParamStack* Stack) override;
    // In console-only mode: "Network not found" and UI event 10 with a stack holding one 0
    // (only with the XML UI). Otherwise a stack with the server id of the raid-record item
    // (class RAID_RECORD_ITEM_CLASS; 0 when the player has none) goes to the handler.
    void RequestRaidRecord() override;
    enum { RAID_RECORD_ITEM_CLASS = 8153 };
    // The rank words of ranks 0-8 (system strings); "" for any other rank.
    static FString GetUserRankText(INT Rank);
    // 1 for the item classes the hot-bar may use automatically (table in ZConsoleUIEventRelays.cpp).
    static INT IsAutoUseItem(INT ItemClassID);
    // Options are the option manager's: nothing is loaded here. Always 0.
    BYTE LoadOption() const { return 0; }

    // Targeting requests (ZConsoleTargeting.cpp). Every target and attack request carries the
    // Shift state: 1 while Shift is held.
    UBOOL IsShiftHeld();
    // The player's own character at the pawn's place; nothing without a pawn.
    void RequestSelfTarget() override;
    // The object, with the pawn's place; 0 and nothing sent without a pawn, else the result.
    INT RequestTargetByID(INT ObjectID);
    // The nearest, or the next, object within Range (sent as a float) of the kind Mode asks
    // for, when the handler finds one; TargetNext only targets an object shown by a pawn and
    // marks the target pending in the engine first.
    void TargetNearest(INT Range, INT Mode);
    void TargetNext(INT Range, INT Mode);
    // Targets what the party member has targeted: a character by its record, any other object
    // by the handler's world records. Nothing when the member, its pawn, its target or the
    // object is unknown.
    void AssistPartyMember(INT MemberID);
    void RequestTargetAt(INT ObjectID, FLOAT X, FLOAT Y, FLOAT Z);
    // Nothing while a target is pending in the engine. The force flag is the PK mode when
    // that is on; Shift held overrides the caller's default. Forced: an attack request, else a
    // target request. A placed ground landmark is then taken away.
    void RequestAttack(INT ObjectID, FLOAT X, FLOAT Y, FLOAT Z, INT bForce, INT ShiftDefault);
    // A targeting key: TARGETKIND_Next targets the next object after the current target (-1
    // without one), TARGETKIND_Nearest the nearest one, both within TARGET_KEY_RANGE;
    // TARGETKIND_Assist assists (AssistTarget). Any other kind does nothing.
    enum ETargetKind { TARGETKIND_Next = 4, TARGETKIND_Nearest = 5, TARGETKIND_Assist = 6 };
    enum { TARGET_KEY_RANGE = 200 };
    void SelectTargetByKind(INT Kind) override;
    // Targets what the current target has targeted, with the player's place: a character by
    // its record, any other object by the handler's world records. The target request's
    // result; 0 and nothing sent when there is no target, it targets nothing, or the object is
    // unknown.
    INT AssistTarget();
    // The server's level difference to the new target goes to the target status window. When
    // the target is a player and the game master's panel is shown, the panel's name box takes
    // the target's name. Last, the event-match spectator view hears of the new target.
    void ReceiveTargetLevelDiff(INT LevelDiff) override;

    // Character creation (ZConsoleCharacterCreate.cpp).
    // The creation screen's record: the name in values 1-12 (two UTF-16 units a value, the
    // first in the low half, zero-terminated), race, class id, gender, six recommended values,
    // hair style, hair colour and face. The network handler takes the name as text and the
    // twelve values after it (the rest of its values are 0); the result is
    // RequestCharacterCreate's.
    enum { CHARACTER_CREATE_RECORD_VALUES = 24, CHARACTER_CREATE_NAME_VALUES = 12 };
    INT RequestCharacterCreate(const INT (&Record)[CHARACTER_CREATE_RECORD_VALUES]);
    // The name held in a record's first twelve values (at most 24 units; no terminator needed).
    static FString CharacterCreateRecordName(const INT (&Record)[CHARACTER_CREATE_RECORD_VALUES]);
    // The creation screen of the in-game root (null without the root or the row).
    ZCPawnCreateTarget* GetPawnCreateTarget() const;
    // ---- Clan windows (ZConsoleClanEvents.cpp) ----
    // The game master's clan view (held by the GM action window) takes the clan record, an
    // emptied member list, and one member at a time; nothing without that view.
    void GMViewReceivePledgeInfo(FQ5PledgeInfo* Info) override;
    void ReceivePledgeMemberList() override;
    void ClearGMPledgeMemberList() override;
    void AddPledgeMember(Q5ParamStack* Stack) override;
    // ---- The game master's status and inventory views (ZConsoleGMViewEvents.cpp) ----
    // The status view takes the record; the slot table empties the inventory view's paper
    // doll and goes to the status view; the inventory view's list begins (shown and focused
    // with the flag) and takes one item at a time. Nothing without the view.
    void SetGMDetailStatusUser(User Record) override;
    void GMSetEquipSlotItems(const INT (&Values)[EQUIP_SLOT_VALUES]) override;
    void ShowGMInventoryWnd(INT bShow, INT ItemLimit) override;
    void AddGMInventoryItem(const FQ5ItemRecord& Record) override;
    // The warehouse view: emptied, withdraw mode, the adena, shown and focused; then its items.
    void ShowGMStoreWnd(INT Adena) override;
    void AddGMStoreItem(const FQ5ItemRecord& Record) override;
    // The privilege window takes the answer when it shows that member; a block of any other
    // size than 32 bytes is refused.
    void ReceivePledgePower(INT ObjectID, const BYTE* Block, INT Size) override;
    // The clan window's record from the engine's (a cleared record with the engine's fields).
    static ZPledgeInfo MakePledgeInfo(const FQ5PledgeInfo& Engine);
    // A member from the event's stack: name (copied when not null), level, class id, two
    // values, online id; fields the stack lacks keep their initial values.
    static ZPledgeMemberInfo ReadPledgeMember(Q5ParamStack* Stack);
    // The upload form of a crest bitmap (the whole file as read): a 16 x 12 clan crest or
    // an 8 x 12 alliance crest becomes 16 x 16 or 8 x 16, its top four rows index 255; an
    // emblem stays as it is. Empty when the file is not a whole 8-bit palettised bitmap of
    // the kind's size. Kind: CRESTKIND_*.
    enum { CRESTKIND_Pledge, CRESTKIND_Ally, CRESTKIND_Emblem };
    static TArray<BYTE> MakeCrestUploadBitmap(const BYTE* Data, INT Size, INT Kind);
    // ---- Clan events for the clan window's scripts (ZConsoleClanUIEvents.cpp) ----
    void ReceivePledgeExtendedInfo(INT Value) override;
    // UI event 18 with the record's fields (MakePledgeInfoUpdateParams).
    void ReceivePledgeInfoUpdate(FQ5PledgeInfo* Info) override;
    static void MakePledgeInfoUpdateParams(const FQ5PledgeInfo& Info, Q5ParamStack& Out);
    void DeleteAllPledgeMember() override;
    void DeletePledgeMember(INT Member) override;
    void RaiseClanEvent31Or32(Q5ParamStack* Stack) override;
    // The answer's system message (the first of the pair for a value other than 0) as a
    // system line of the chat.
    void ShowResultMessage200(Q5ParamStack* Stack) override;
    void ShowResultMessage203(Q5ParamStack* Stack) override;
    void ShowResultMessage519(Q5ParamStack* Stack) override;
    void ShowResultMessage521(Q5ParamStack* Stack) override;
    void ShowResultMessage523(Q5ParamStack* Stack) override;

    // ---- Status windows, status lists and olympiad fighters (ZConsoleStatusEvents.cpp) ----
    // Kind 0: the party member's buff list in the party window; 1 the pet's, 2 the summon's
    // status window; any other kind nothing. A list shorter than its count ends early.
    void ReceivePartySpelled(Q5ParamStack* Stack) override;
    // When both creature status windows belong to the current UI state and the one of the
    // kind (1 summon, else pet) is hidden: shown, its buffs emptied, focused. Returns whether
    // that window was already shown; 0 when the two windows are not both in the UI state.
    INT ShowPetStatusWnd(INT Kind) override;
    void ReceivePetStatus(Q5ParamStack* Stack) override;
    // Flips the buff display of the party, pet status and summon status windows.
    void ToggleShowPartyBuff();
    // The lists of status effects: UI events 40 (A), 42 (B), 41 (C). List A is also kept as
    // the data manager's buff list; nothing of it while olympiad observing.
    void ClearStatusListA() override;
    void SetStatusListA(Q5ParamStack* Stack) override;
    void ClearStatusListB() override;
    void SetStatusListB(Q5ParamStack* Stack) override;
    void ClearStatusListC() override;
    void SetStatusListC(Q5ParamStack* Stack) override;
    struct FStatusListEntry {
        INT SkillID = 0;
        INT Level = 0;
        INT RemainTime = 0;
    };
    // A list's parameter string from its stack (rewound first); the entries read, when asked.
    FString MakeStatusListParam(Q5ParamStack* Stack, UBOOL bRemainTime, TArray<FStatusListEntry>* OutEntries);
    // The user info goes to a fighter's window by the player number (low byte, signed): the
    // observer's two player windows, or else the olympiad target window following that number.
    void OnOlympiadUserInfo(Q5ParamStack* Stack) override;
    // The buffs of the fighter shown by either player window refill that fighter's strip.
    void OnOlympiadSpelledInfo(Q5ParamStack* Stack) override;
    // Both player windows and their strips, then the target window, start over.
    void OnOlympiadMatchEnd() override;

    // ---- Command channel window events (ZConsoleCommandChannelEvents.cpp) ----
    // Each reaches the in-game root's command channel window; nothing without one.
    // Open: shown, the channel open. Close: hidden, cleared, the channel closed.
    void OnExOpenMPCC() override;
    void OnExCloseMPCC() override;
    // The information page emptied, then given the channel's information.
    void OnExMultiPartyCommandChannelInfo(Q5ParamStack* Stack) override;
    void AddCommandChannelMember(Q5ParamStack* Stack) override;
    void OnExSetMpccRouting(Q5ParamStack* Stack) override;

    // ---- Event matches and their spectators (ZConsoleEventMatchEvents.cpp) ----
    // Each hands its values on unchanged to the game master's panel, the spectator view or a
    // spectator banner of the in-game root; a missing window drops them.
    // Mode 1: "BroadcastObserverState", then the spectator view starts watching; mode 0:
    // "GamingState"; other modes nothing.
    void OnEventMatchObserver(const FQ5EventMatchStart& Start) override;
    // Kind 0: the announcement banner with the text; 1-8: the picture banner of that type;
    // other kinds nothing.
    void OnEventMatchMessage(const FQ5EventMatchMessage& Message) override;
    void OnEventMatchScore(INT MatchID, INT Score1, INT Score2) override;
    // The panel takes a team's members while it is shown; the spectator view takes the
    // start in "BroadcastObserverState" and the members and end while it is shown.
    void OnEventMatchTeamInfoStart(INT MatchID, BYTE Team, INT Value) override;
    void OnEventMatchTeamInfo(const FQ5EventMatchMember& Member) override;
    void OnEventMatchTeamInfoEnd() override;
    // The panel with the id as "%d" text.
    void OnEventMatchCreate(INT MatchID) override;
    void OnEventMatchUserInfo(const FQ5EventMatchUserInfo& Info) override;
    void OnEventMatchSpellInfoStart(INT MatchID, INT MemberID, INT Value) override;
    void OnEventMatchSpellInfo(INT Value1, INT SkillID, INT Value3, INT Remaining) override;
    void OnEventMatchSpellInfoEnd() override;
    void OnEventMatchTeamUnlocked(INT MatchID, BYTE Team) override;
    // Shows the panel.
    void OnEventMatchGMTest() override;
    // The spectator view hears of every skill use between characters, then the olympiad
    // player windows showing the caster (NotifyOlympiadSkillUse).
    void OnReceiveMagicSkillUse(const User& Caster, const User& Target, INT SkillID) override;
    // Shows the panel, which then reads the match's state; a joined member for the panel.
    void ShowEventMatchPanelEvent(Q5ParamStack* Stack) override;
    void UpdateEventMatchPanelEvent(Q5ParamStack* Stack) override;
    // The chat window runs the line as relayed text, or the chat command of the action word.
    void ExecuteCommand(const TCHAR* Text) override;
    void ExecuteCommandFromAction(const TCHAR* ActionWord) override;
    // The player's target changed (after the console's own work): the spectator view
    // follows a match member as target.
    void NotifyEventMatchTargetChanged();
    // The spectator's shortcut commands; 1 when the spectator view ran it.
    enum EEventMatchShortcut {
        EMSHORTCUT_ShowPartyWnd,           // "BroadcastShowPartyWindow"
        EMSHORTCUT_LockPosition,           // "BroadcastLockPosition"
        EMSHORTCUT_InitPosition,           // "BroadcastInitPosition"
        EMSHORTCUT_ToggleShowClassOrName,  // "BroadcastToggleShowClassOrName"
        EMSHORTCUT_SwitchMsgMode,          // "BroadcastSwitchMessageMode"
    };
    INT RunEventMatchShortcut(INT Command);

    // ---- Petition windows (ZConsolePetitionEvents.cpp) ----
    // The end-of-petition event: the player's petition window enables its feedback button.
    void EndPetitionEvent() override;

    // ---- In-game menus and replay (ZConsoleMenus.cpp) ----
    // The log-out request to the network handler; a running replay recording then stops.
    INT RequestLogout();
    // The replay-state event by the name the replay windows know it by.
    void UpdateReplayUIState() { UpdateBenchMarkState(); }

private:
    INT RegisterCrestFile(Q5ParamStack* Stack, INT Kind);
    // The target request for what the pawn's character has targeted (AssistPartyMember,
    // AssistTarget); 0 and nothing sent when that is nothing known.
    INT TargetWhatPawnTargets(APawn* Pawn);
    INT RegisterCrestFile(Q5ParamStack* Stack, INT Width, INT Height, INT MaxBytes, INT Kind);
    // One scan of the timer list (Tick).
    void TickTimers(FLOAT DeltaTime);
    // OnTimer on the window's script, then WM_TIMER to the window.
    void FireTimer(INT Id, ZCObject* Wnd);
    ZCObject* m_pFiringWnd = nullptr;   // the window whose timer is firing
    UBOOL m_bFiringWndDestroyed = 0;    // it was destroyed by its own timer handler
};

// The module's pointer to the current console window: set by start-up (Initialize,
// InitForXMLConvert), cleared by Finalize, like GConsoleServices. The console's own area and
// the game areas above it reach the console through it.
extern ZConsoleWnd* GConsoleWnd;
