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

#include "UIGameState.h"
#include "Velpane.h"
#include "UnConsole.h"
#include "ZConsoleServices.h"

class ZCObject;
class ZCWnd;
class ZCFrameCtrl;
class ZCItem;
class ZCGaraDialogBox;
class ZCWarningDialogBox;
class Q5ParamStack;
class UQ5NetworkHandler;
class APawn;
class AQ5Pickup;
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
class ZCConsole;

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
    UIGameStateManager m_UIGameStateManager;         // the UI states (UIGameState.h)
    TArray<ZTimerInfo> m_TimerList;                  // UI timers, in order of creation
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
    // The other start-up modes store the engine and run Initialize as well, then set their
    // console state (5 replay, 7 viewer).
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

    // The frame: base tick, delta time, dragged title bar, timers, XML tick.
    void Tick(FLOAT DeltaTime) override;
    // Hands the canvas to the root window manager's paint pass while initialised.
    void ConsolePostRender(UCanvas* Canvas) override;
    // Window-message entry (see DispatchWndMsgX).
    LRESULT DispatchWndMsg(UINT Msg, WPARAM WParam, LPARAM LParam) override;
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
    // Plays a sound through the engine client; "" and "None" play nothing.
    void PlayConsoleSound(const TCHAR* SoundName) override;
    // Entry Index of the table of 19 UI sounds (0 button click, 2 disabled click...).
    void PlayConsoleSoundByIndex(INT Index) override;
    // A voice sound through the engine audio object.
    void PlayVoiceSound(const TCHAR* SoundName);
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
    // Kept in m_bChatSystemMsgWndShown: the interface has no chat window whose system-message
    // window it could show, hide or place, so the request is all there is to record.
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
    // Fills FormattedMessage from Message and its parameters ("$" followed by two
    // characters takes the next parameter), then opens the request in the first or second
    // general dialog, shows it and gives it the focus. Nothing when both texts are empty.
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
    // System message N (below 3000): kind 4 as a notice, otherwise a line of the system
    // message list in Color; plays its sound and voice.
    void AddSystemMessage(INT Index, DWORD Color) override;
    // A client line of the chat window (system chat type), in Color; empty texts are dropped.
    void AddClientChatMessage(const TCHAR* Text, DWORD Color);
    // What the message list and the chat window would show, until those windows exist.
    TArray<FString> m_SystemMessageLines;
    TArray<FString> m_ClientChatLines;

    // ---- Player and target (stand-ins until the game windows arrive) ----
    // The current target's record from the network handler's user table; null without one.
    User* GetSelectedActor();
    INT m_SelectedActorID = 0;
    INT IsPKMode() const override { return m_bPKMode; }
    INT m_bPKMode = 0;
    // The quest display switch (SetQuestOn changes it once per change).
    void SetQuestOn(INT bOn) { m_bQuestOn = bOn ? 1 : 0; }
    INT m_bQuestOn = 0;
    // The player's location as the engine client holds it, and the pawn's drop blocking.
    FLOAT m_PlayerLocation[3] = {0.f, 0.f, 0.f};
    INT m_bPawnDropBlocked = 0;

    // ---- Request operations with logic of their own (ZConsoleRequests.cpp; the plain
    // forwarders are the rows of ZConsoleForwarders.inl, declared below) ----
    UQ5NetworkHandler* GetNetworkHandler() const override;
    INT RequestUseItem(INT ItemServerID);  // stack (id, IsPKMode) to NetUseItem
    INT RequestDestroyItem(const ZCItemRequestInfo& Item);
    INT RequestDropItem(const ZCItemRequestInfo& Item, FLOAT X, FLOAT Y, FLOAT Z);
    // The answer of dialog 32 has no receiver yet: it sends nothing.
    void AnswerDialog32(INT Answer, INT Value1, INT Value2) { (void)Answer, (void)Value1, (void)Value2; }
    // Stack (bitmap file name, 0): reads the bitmap and uploads it as the 16 x 12 clan crest,
    // the 8 x 12 alliance crest or the 64 x 64 clan emblem (8 bits per pixel at most). The
    // name must be a plain ".bmp" file name of the working folder: no folders, no drive,
    // nothing outside it. A refused or malformed file sends nothing and returns 0.
    INT RegisterPledgeCrest(Q5ParamStack* Stack);
    INT RegisterAllyCrest(Q5ParamStack* Stack);
    INT RegisterPledgeEmblem(Q5ParamStack* Stack);
    // The checks of those uploads: the typed name, and the file's bytes (at most MaxBytes,
    // a "BM" file header and an information header, Width x Height either way up, 1 to 8
    // bits per pixel). A file larger than MaxBytes is refused before it is read.
    static UBOOL IsPlainCrestFileName(const FString& Name);
    static UBOOL IsCrestBitmap(const BYTE* Data, INT Size, INT Width, INT Height, INT MaxBytes);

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
    INT NpcSay(Q5ParamStack* Stack);
    // The player's chat line: in console-only mode only echoed as a normal line; otherwise
    // (type, text, target) on a stack of 10 to NetSendChat. Returns 0.
    INT SendChatMsgToServer(INT ChatType, const TCHAR* Text, const TCHAR* TargetName) override;
    // Show (1) or hide (0) the chat window's party, clan and alliance tabs.
    void EnablePartyChat(INT bOn) { m_bPartyChatTab = bOn ? 1 : 0; }
    void EnablePledgeChat(INT bOn) { m_bPledgeChatTab = bOn ? 1 : 0; }
    void EnableAllyChat(INT bOn) { m_bAllyChatTab = bOn ? 1 : 0; }
    // A snooped line (stack: object id, snooped name, an unread value, chat type, speaker,
    // text): "speaker: text" in the colour of its type for the snoop window of the object;
    // lines of types without a colour and lines without text are dropped. 1 when filed.
    INT ReceiveSnoopMessage(Q5ParamStack* Stack);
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
    // Stores one parameter for the next EndSystemMessageParam: kind 1 is a number, the only
    // kind there is (others are refused with a log line). At most three are kept.
    enum { SYSMSG_PARAM_Number = 1, SYSMSG_MAX_PARAMS = 3 };
    UBOOL AddSystemMessageParam(INT Kind, INT Value);
    // System message MsgNum filled with the stored parameters into Out (OutUnits units); the
    // parameters are used up either way. 0 and an empty text for an unknown message.
    INT EndSystemMessageParam(INT MsgNum, TCHAR* Out, INT OutUnits);
    // The message with one number as its parameter.
    INT FormatSystemMessageNumber(INT MsgNum, INT Number, TCHAR* Out, INT OutUnits);
    TArray<FString> m_SystemMessageParams;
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
    static void FreeMemory(void* Block);

    // ---- Log-on and lobby (ZConsoleLogon.cpp); display events (ZConsoleDisplay.cpp) ----
    // Requests of the log-on, server-list, lobby, creation and restart screens: each passes
    // its values, in order, to the network handler (0 without one). The lobby requests put
    // the console in state 1 while the server answers, only when the handler accepted.
    INT RequestAuthLogin(const TCHAR* Account, const TCHAR* Password, INT OneTimeNumber);  // 1 / 0
    INT RequestAuthCardKeyLogin(INT Answer1, INT Answer2);                                 // 1 / 0
    INT RequestServerList();
    INT RequestServerLogin(INT ServerID);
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
    // The log-on message line. The interface has no message-line window: the line's text is
    // kept in m_LoginMessage (an empty text clears it) and a non-empty one is logged.
    void ShowLoginMessage(const TCHAR* Text);
    void ShowLoginSystemMessage(INT Index);  // system message N in the message line
    // UI state "WarnMsgState" when the game data has a warning text.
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

    // The GM server change as far as the log-on road reads and advances it: Begin stores
    // the target and starts at step 1; SetGMChangeServerState advances only to the step
    // after the current one; the location is given back truncated to integers.
    void BeginGMChangeServer(INT ServerID, FLOAT X, FLOAT Y, FLOAT Z);
    void SetGMChangeServerState(INT Step);
    void GetGMChangeServerLocation(INT& X, INT& Y, INT& Z) const;
    INT EndGMChangeServer();

    User* m_pLobbySelectedCharacterInfo = nullptr;  // not owned; the lobby's chosen record
    INT m_VersionCheckValue = 0;                    // second value of the last version check
    INT m_bGMChangeServer = 0;                      // a GM server change is under way
    INT m_GMChangeServerState = 0;
    INT m_GMChangeServerID = 0;
    FLOAT m_GMChangeServerLocation[3] = {0.f, 0.f, 0.f};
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
    void AddGMQuestPair(INT QuestID, INT State) override;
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
    ZInGameRootHooks* GetInGameRootHooks() override;
    // Unregisters and deletes the in-game root window with its game windows (Finalize does
    // it too); the console window carries on with its top-level windows alone.
    void DestroyInGameRootWnd();

    // ---- Root window operations (ZConsoleRootChat.cpp, ZConsoleChat.cpp) ----
    // Files a line among what the chat window receives (the newest lines are kept).
    void FileChatLine(const FConsoleChatLine& Line);

    // ---- UI states, camera modes and mode events (ZConsoleStates.cpp) ----
    // Whether the current state is the named one (names compare as the state names do,
    // without regard to case).
    INT IsInUIState(const FString& StateName) const;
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
    void OnCharInfo(INT Value) override;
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
    // Leaving the game: the layout is written, then the engine is asked to exit.
    void ExitGame() override;
    // The chat window and the target status window of the in-game root (null when none).
    ZCWnd* GetLayoutChatWnd() const;
    ZCWnd* GetLayoutTargetStatusWnd() const;

private:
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
