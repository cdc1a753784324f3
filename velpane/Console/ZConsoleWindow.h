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
    void PlayConsoleSound(const TCHAR* SoundName);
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
    // The 16 x 12 clan crest and the 8 x 12 alliance crest of a crest id, null when none.
    // No crest textures are kept: both answer null.
    UTexture* GetPledgeCrestTexture(INT CrestID) override;
    UTexture* GetAllyCrestTexture(INT CrestID) override;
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
    // Slot 463: asks the engine to exit (no layout file is written).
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
    void AddSystemMessage(INT Index, DWORD Color);
    // A client line of the chat window (system chat type), in Color; empty texts are dropped.
    void AddClientChatMessage(const TCHAR* Text, DWORD Color);
    // What the message list and the chat window would show, until those windows exist.
    TArray<FString> m_SystemMessageLines;
    TArray<FString> m_ClientChatLines;

    // ---- Player and target (stand-ins until the game windows arrive) ----
    // The current target's record from the network handler's user table; null without one.
    User* GetSelectedActor();
    INT m_SelectedActorID = 0;
    INT IsPKMode() const { return m_bPKMode; }
    INT m_bPKMode = 0;
    // The quest display switch (SetQuestOn changes it once per change).
    void SetQuestOn(INT bOn) { m_bQuestOn = bOn ? 1 : 0; }
    INT m_bQuestOn = 0;
    // The player's location as the engine client holds it, and the pawn's drop blocking.
    FLOAT m_PlayerLocation[3] = {0.f, 0.f, 0.f};
    INT m_bPawnDropBlocked = 0;

    // ---- Request operations (ZConsoleRequests.cpp) ----
    // Each passes its values, in order, to the network handler's operation of the same name
    // with Net in place of Request, and returns its result (0 without a handler).
    UQ5NetworkHandler* GetNetworkHandler() const;
    INT RequestUseItem(INT ItemServerID);  // stack (id, IsPKMode) to NetUseItem
    INT RequestDestroyItem(const ZCItemRequestInfo& Item);
    INT RequestDropItem(const ZCItemRequestInfo& Item, FLOAT X, FLOAT Y, FLOAT Z);
    INT RequestDialog6Item(INT ItemServerID, INT Count);
    INT RequestDestroyQuest(INT QuestID);
    INT RequestRecipeItemDelete(INT RecipeID);
    INT RequestRecipeShopMessageSet(const TCHAR* Text);
    INT RequestPrivateStoreMsgSet(const TCHAR* Text);
    INT RequestPrivateStoreBuyMsgSet(const TCHAR* Text);
    INT RequestChangePetName(const TCHAR* Name);
    INT RequestDialog12Confirm();
    INT RequestWithdrawalPledge();
    INT RequestDestroyAlly();
    INT RequestWithdrawAlly();
    INT RequestDeletePledgeCrest();   // NetUploadPledgeCrest(0, null)
    INT RequestDeletePledgeEmblem();  // NetUploadPledgeEmblem(0, null)
    INT RequestDialog7Answer(Q5ParamStack* Stack);
    INT RequestAnswerJoinParty(Q5ParamStack* Stack);
    INT RequestDialog11Text(Q5ParamStack* Stack);
    INT RequestAnswerJoinPledge(Q5ParamStack* Stack);
    INT RequestStartPledgeWar(Q5ParamStack* Stack);
    INT RequestReplyStartPledgeWar(Q5ParamStack* Stack);
    INT RequestStopPledgeWar(Q5ParamStack* Stack);
    INT RequestReplyStopPledgeWar(Q5ParamStack* Stack);
    INT RequestOustPledgeMember(Q5ParamStack* Stack);
    INT RequestGiveNickName(Q5ParamStack* Stack);
    INT RequestAnswerJoinAlly(Q5ParamStack* Stack);
    INT RequestDismissAlly(Q5ParamStack* Stack);
    INT RequestDialog52Answer(Q5ParamStack* Stack);
    INT RequestDialog53Answer(Q5ParamStack* Stack);
    INT RequestGiveItemToPet(Q5ParamStack* Stack);
    INT RequestGetItemFromPet(Q5ParamStack* Stack);
    INT RequestActionUse(Q5ParamStack* Stack);
    INT RequestDialog59Answer(Q5ParamStack* Stack);
    INT RequestDialog62Answer(Q5ParamStack* Stack);
    INT RequestDialog66Answer(Q5ParamStack* Stack);
    INT RequestDialog76Text(Q5ParamStack* Stack);
    INT RequestDialog78Text(Q5ParamStack* Stack);
    INT RequestDialog79Text(Q5ParamStack* Stack);
    INT RequestDialog81Answer(Q5ParamStack* Stack);
    INT RequestExAcceptJoinMPCC(Q5ParamStack* Stack);
    INT AnswerJoinPartyRoom(Q5ParamStack* Stack);  // NetAnswerJoinPartyRoom
    INT SendConfirmDlg(Q5ParamStack* Stack);       // NetSendConfirmDlg
    INT SendCommandText(Q5ParamStack* Stack);      // slot 210; NetSendCommandText
    INT SendDialogText(const TCHAR* Text);         // NetSendDialogText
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
