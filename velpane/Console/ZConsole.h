// ZCConsole, engine class "CConsole": the in-game root window. The console window makes one
// at start-up, sized to the screen; its OnCreate builds the hand-built game windows from the
// layout table (ZConsoleLayout.cpp: class, place in terms of the screen size, style, title,
// anchor; creation order is the initial front-to-back order), files them under their UI
// states and keeps one pointer per row. It draws nothing of its own.
//
// A row whose window class is not part of the module has no maker: it is skipped, its
// pointer stays null, and OnCreate says once, in one log line, which rows it skipped. Every
// operation on a member window tests the pointer first.
//
// Sibling files: ZConsoleLayout.cpp (the layout table and the state lists),
// ZConsoleRoot.cpp (the operations the UI states and the notice buttons ask of it).
//
// Slots overridden: 3 destructor, 36 OnTimer, 37 OnCreate, 38 OnDestroy, 70 SetWindowSize,
// 72 ShowWindow, 73 HideWindow, 89 OnPaint.
#pragma once

#include "ZConsoleServices.h"
#include "ZWnd.h"

class ZConsoleWnd;
class ZConsoleMessengerView;
class ZCXMLDebugWnd;
class ZCItem;
struct FVector;
class UTexture;

// The rows of the layout table, in creation order after the two country logos. The names
// give the window each row makes (its class is in the table).
enum EConsoleWndID {
    CWND_CountryLogo,
    CWND_CountryMiniLogo,
    CWND_Auth,                // log-on box
    CWND_LoginFunction,       // log-on side buttons
    CWND_Warning,             // warning page
    CWND_WarningDialog,       // system warning dialog
    CWND_Eula,                // licence agreement page
    CWND_Announce,            // announcement page
    CWND_LoginServer,         // server list
    CWND_Message,             // message line
    CWND_Lobby,
    CWND_PawnCreate,          // character creation
    CWND_Credit,
    CWND_Petition,            // petition chat
    CWND_PetitionFeedBack,
    CWND_FishViewport,        // fishing view
    CWND_ReplayLogo,
    CWND_ReplayList,
    CWND_ReplayMenu,          // benchmark menu
    CWND_ReplayPlay,          // benchmark play
    CWND_BenchMarkResult,
    CWND_ZoneTitle,
    CWND_SSQMainBoard,        // seven-signs board
    CWND_Calc,                // calculator
    CWND_GMSnoopManager,
    CWND_GMPetition,          // GM petition chat
    CWND_PetitionBegin,       // petition start
    CWND_Empower,             // clan privileges
    CWND_NPCHtmlViewer,       // NPC dialogue viewer
    CWND_ItemHtmlViewer,      // item page viewer
    CWND_Board,               // community board
    CWND_Inventory,
    CWND_ItemEnchant,
    CWND_TargetStatus,
    CWND_Party,
    CWND_PetStatus,
    CWND_SummonedStatus,
    CWND_Store,               // warehouse
    CWND_Deliver,             // freight
    CWND_SelectDeliver,       // freight destination
    CWND_Shop,                // NPC shop
    CWND_ShopPreview,
    CWND_VIPShop,             // luxury shop
    CWND_Trade,
    CWND_Menu,                // menu bar
    CWND_SystemMenu,
    CWND_HelpHtmlViewer,      // help viewer
    CWND_GaraDialog1,         // general dialog
    CWND_GaraDialog2,         // second general dialog
    CWND_MacroList,
    CWND_MacroInfo,           // macro icon
    CWND_MacroEdit,
    CWND_Train,               // skill training
    CWND_TownMap,
    CWND_Observer,            // observer bar
    CWND_PrivateShop,
    CWND_PrivateBuy,
    CWND_TutorialViewer,
    CWND_TutorialButton,      // notice buttons
    CWND_QuestButton,
    CWND_MailButton,
    CWND_Radar,
    CWND_Pet,
    CWND_Summoned,            // summon
    CWND_Chat,
    CWND_RecipeBook,
    CWND_RecipeTree,
    CWND_RecipeManufacture,   // crafting
    CWND_RecipeShop,
    CWND_RecipeBuyList,
    CWND_RecipeBuyManufacture,  // manufacture order
    CWND_HennaList,
    CWND_HennaInfo,           // henna detail
    CWND_Messenger,
    CWND_ManorShop,
    CWND_GM,                  // GM panel
    CWND_GMInventory,         // GM views
    CWND_GMMagicSkill,
    CWND_GMDetailStatus,
    CWND_GMQuest,
    CWND_GMStore,
    CWND_GMAction,
    CWND_SiegeInfo,
    CWND_XMasSeal,            // seal window
    CWND_BroadcastGM,         // event-match GM panel
    CWND_BroadcastGMFence,    // event-match fence dialog
    CWND_BroadcastObserver,   // event-match spectator view
    CWND_BroadcastGMMsg,      // spectator GM message banner
    CWND_BroadcastSpecialMsg, // spectator special banner
    CWND_QuestList,
    CWND_ManorInfo,
    CWND_ManorSeedSetting,
    CWND_ManorCropSetting,
    CWND_ManorCropSell,       // crop sale list
    CWND_ManorCropSellChange, // crop sale dialog
    CWND_ManorSeedChange,     // seed setting dialog
    CWND_ManorCropChange,     // crop setting dialog
    CWND_CommandChannel,
    CWND_HeroTower,           // hero list
    CWND_HeroTowerContent,    // hero page
    CWND_OlympiadControl,     // olympiad control bar
    CWND_OlympiadPlayer1,
    CWND_OlympiadPlayer2,
    CWND_OlympiadEffects1,
    CWND_OlympiadEffects2,
    CWND_OlympiadTarget,
    CWND_XMLDebug,
    CWND_PCCafeEvent,         // PC-cafe event button
    CWND_RestartMenu,
    CWND_TestHtmlViewer,
    CWND_Count
};

// The place kinds of ZCWnd::SetPosition with keep-anchor set: where the window stays when
// the screen size changes.
enum EScreenPosKindX {
    SPX_Left = 0,    // L: offset from the left edge
    SPX_Right = 1,   // R: offset from the right edge (kept as screen width - x)
    SPX_Center = 2,  // C: centred (kept as the width)
    SPX_Middle = 5,  // M: offset from the middle (kept as screen width / 2 - x)
};
enum EScreenPosKindY {
    SPY_Center = 2,  // C: centred
    SPY_Top = 3,     // T: from the top
    SPY_Bottom = 4,  // B: from the bottom
    SPY_Middle = 5,  // M: from the middle
};

// A length in terms of the screen: (INT)(ScreenFactor * screen size + Offset), computed in
// floating point and truncated toward zero (W/2 - 128 is {0.5f, -128}; (H - 211)/2 is
// {0.5f, -105.5f}, which truncates as the whole expression does).
struct FConsoleScreenExpr {
    FLOAT ScreenFactor = 0.f;
    FLOAT Offset = 0.f;
    INT Eval(FLOAT Screen) const { return (INT)(ScreenFactor * Screen + Offset); }
};

// What a row does beyond the common set-up.
enum EConsoleRowSpecial {
    CROW_None = 0,
    CROW_MessageLine,     // system message 94 as its text, shown at once
    CROW_GaraButtons1,    // OK and Cancel titled by system strings 140 and 141
    CROW_GaraButtons2,    // ... by 184 and 185
    CROW_NPCBackTexture,  // the NPC viewers' back texture
    CROW_HelpBackTexture, // the help viewer's back texture
    CROW_ClearAnchor,     // after the anchor placed it, the anchor is cleared (the place stays)
    CROW_AuthBox,         // 256 x 108 at H/2 - 54 where no one-time password is offered
    CROW_GMMsgBanner,     // (W/2 - 360, 834) C/T while the spectator state is current
    CROW_NotConsoleOnly,  // not made in console-only mode
    CROW_TestHtmlOnly,    // made only with the HTML test switch
};

typedef ZCWnd* (*FConsoleWndMaker)();

// One row of the layout table.
struct FConsoleWndRow {
    EConsoleWndID Id;
    const TCHAR* ClassName;  // the window class the row makes
    FConsoleWndMaker Make;   // null: the class is not part of the module; the row is skipped
    UBOOL bHasPosition;      // SetPosition with the values below
    FConsoleScreenExpr X, Y, Width, Height;  // X, Width from the screen width; Y, Height from its height
    UBOOL bKeepAnchor;
    INT KindX, KindY;        // EScreenPosKindX / EScreenPosKindY
    DWORD Style;             // RegisterChildWindow's style word
    INT SavePosition, SaveSize;  // SetSaveWnd; both 0: not saved
    INT Title;               // system-string index of the title; -1: none
    INT AnchorPoint;         // AnchorType; AT_None: no anchor
    INT AnchorX, AnchorY;
    INT SizeW, SizeH;        // SetWindowSize after the registration; 0: none
    FLOAT RelW, RelH;        // SetWindowSizeRel; RelW < 0: none
    INT RelOffsetW, RelOffsetH;
    INT Special;             // EConsoleRowSpecial
};

// A window class of a game area above the console (chat, HTML viewer, log-on, ...). The area
// registers its maker by class name with one static FConsoleWndMakerRow beside the class; a
// layout row without a maker of its own is made by the registered one. The list is intrusive,
// so static construction order never matters.
struct FConsoleWndMakerRow {
    FConsoleWndMakerRow(const TCHAR* InClassName, FConsoleWndMaker InMake);
    const TCHAR* ClassName;
    FConsoleWndMaker Make;
    FConsoleWndMakerRow* Next = nullptr;
};
// The maker registered for ClassName ("ZCChatWnd"); null when none.
FConsoleWndMaker FindConsoleWndMaker(const TCHAR* ClassName);

// Registers `new Class()` as the maker of the layout row named "Class". Place it in the
// class's source file.
#define VELPANE_CONSOLE_WINDOW(Class)                                                           \
    [[maybe_unused]] static FConsoleWndMakerRow Class##ConsoleWndMakerRow(                      \
        TEXT(#Class), []() -> ZCWnd* { return new Class(); });

// The UI states' window lists, in registration order.
struct FConsoleStateList {
    const TCHAR* State;
    const EConsoleWndID* Windows;
    INT Count;
    // The list is filed as each window is made, not after the whole table.
    UBOOL bAtCreation;
};

// The table, from CWND_Auth on (the two country logos are made before it, their textures
// named by localization.ini, and have no rows).
const FConsoleWndRow* GetConsoleWndRows();
INT GetConsoleWndRowCount();
const FConsoleWndRow* FindConsoleWndRow(INT Id);
const FConsoleStateList* GetConsoleStateLists();
INT GetConsoleStateListCount();

enum {
    CONSOLE_BALLOON_TIMER_ID = 0xFA0D05,  // the chat-balloon clock
    CONSOLE_BALLOON_TIMER_MS = 1000,      // one tick a second
    CONSOLE_BALLOON_LIFE_TICKS = 5,       // a balloon goes when stamp + this < the clock: 5 to 6 s
    CONSOLE_BALLOON_WHOLE_CHARS = 18,     // a longer message shows this many and "..."
    CONSOLE_BALLOON_UNITS = 23,           // the balloon buffer, terminator included
    CONSOLE_BOARD_PENDING_TICKS = 10,     // a board request unanswered this long is given up
};

// The root window's private messages.
enum {
    CONSOLE_MSG_ControlNotify = 0x501,     // a control's notification; first parameter its id
    CONSOLE_CTRL_LeaveGame = 4098,         // the control that asks to leave the game
    CONSOLE_MSG_MoveToPosition = 0xF0000001,  // first parameter: a world position (FVector*)
};

// The chat-balloon record of one speaker: creature id, the clock's second when the balloon
// was set, and the balloon text. The root window keeps them by value, at most one a speaker.
class ZCChatMsgInfo {
public:
    void SetCreatureID(INT ID) { m_CreatureID = ID; }
    void SetTimeStamp(INT Second) { m_TimeStamp = Second; }
    void SetMsg(const FString& Text) { m_Msg = Text; }
    INT GetCreatureID() const { return m_CreatureID; }
    INT GetTimeStamp() const { return m_TimeStamp; }
    const FString& GetMsg() const { return m_Msg; }

private:
    INT m_CreatureID = 0;
    INT m_TimeStamp = 0;
    FString m_Msg;
};

// What a page that runs page commands (links and the community board's forms) offers the
// root window: the value of one of its form controls by name (null when none has the name),
// and whether it is a tutorial page. The page viewers implement it.
class ZConsolePageSource {
public:
    virtual ~ZConsolePageSource() = default;
    virtual const TCHAR* GetFormValue(const TCHAR* ControlName) = 0;
    virtual UBOOL IsTutorialPage() const { return 0; }
};

// What the in-game root asks of its page windows (the NPC dialogue and help viewers): load a
// page file of the game's pages folder, or a page text the server sent (1 when it was laid
// out). The NPC page window implements it.
class ZConsolePageWindow {
public:
    virtual ~ZConsolePageWindow() = default;
    virtual void LoadPageFile(const TCHAR* FileName) = 0;
    virtual UBOOL LoadPageText(const TCHAR* Html) = 0;
};

// The tutorial's page window (row CWND_TutorialViewer): a page text the server sent. The
// tutorial window implements it.
class ZConsoleTutorialViewer {
public:
    virtual ~ZConsoleTutorialViewer() = default;
    virtual void LoadTutorialPage(const TCHAR* Text) = 0;
};

// What the console window, the log-on screen and the credits page viewer ask of the credits
// window (row CWND_Credit). The credits window implements it.
class ZConsoleCreditWindow {
public:
    virtual ~ZConsoleCreditWindow() = default;
    // The first page, its font and the music stopped (the credits button of the log-on screen).
    virtual void Start() = 0;
    // The frame: the page's time and the credit music (while the window is shown).
    virtual void Tick(FLOAT DeltaTime) = 0;
    // A click on the page: the next page, or the log-on screen after the last.
    virtual void NextPage() = 0;
    // Escape pressed in the page viewer: back to the log-on screen.
    virtual void OnViewerEscape() = 0;
};

// What a hot-bar slot window offers the root window when one of its icons is dropped on the
// bare screen (whether the dragged item is its shortcut, and deleting it), and the windows
// that register a dragged icon on a slot (the slot index, 0-119; -1 while it shows none).
// The hot-bar slot windows implement it.
class ZConsoleShortcutSlot {
public:
    virtual ~ZConsoleShortcutSlot() = default;
    virtual UBOOL IsShortcutItem(ZCItem* Item) const = 0;
    virtual void DeleteItem() = 0;
    virtual INT GetShortcutID() { return -1; }
};

// What the console window, the in-game root and the scripts ask of the community board
// (row CWND_Board). The board window implements it; the console reaches it only through this.
class ZConsoleBoardWindow {
public:
    enum { BOARD_LINK_COUNT = 8, BOARD_LINK_UNITS = 128 };
    virtual ~ZConsoleBoardWindow() = default;
    // Sends the board command of a page kind (0 home ... 6 friends); 1 when sent.
    virtual INT OpenBBS(INT Kind) = 0;
    // Shows the board with the page kind's tab in front (without telling the tab's owner).
    virtual void ShowBoardTab(INT Kind) = 0;
    // The first tab (home) goes in front, quietly, for the next time the board shows.
    virtual void SetFirstTabOnTop() = 0;
    // The links the server sent with a page (each cut to BOARD_LINK_UNITS - 1 characters);
    // the answer has come, so nothing is pending any more.
    virtual void SetBoardLinks(const TCHAR* const (&Links)[BOARD_LINK_COUNT]) = 0;
    // A board page text (ready HTML or one numbered part) for the board viewer.
    virtual void ShowBoardHtml(const TCHAR* Page) = 0;
};

// ---- Relays to the game windows of the areas above ------------------------------------------
// The console's events hand their values on to one window each; the window implements its
// interface and is found by its row. A missing window drops the values.

// The restart menu (row CWND_RestartMenu): the five restart points offered after death.
class ZConsoleRestartMenu {
public:
    enum { RESTART_POINT_COUNT = 5 };
    virtual ~ZConsoleRestartMenu() = default;
    virtual void SetRestartPointInfo(const INT (&Points)[RESTART_POINT_COUNT]) = 0;
    // The values no longer stand (the console hid the menu).
    virtual void InvalidateRestartPoints() {}
};

// The storage window (row CWND_Store) and the private sell and buy store windows (rows
// CWND_PrivateShop, CWND_PrivateBuy): the one value each takes of the shop values.
class ZConsoleShopValueWindow {
public:
    virtual ~ZConsoleShopValueWindow() = default;
    virtual void SetShopWindowValue(INT Value) = 0;
};

// The recipe book (row CWND_RecipeBook): its two shop values.
class ZConsoleRecipeBook {
public:
    virtual ~ZConsoleRecipeBook() = default;
    virtual void SetRecipeBookValues(INT First, INT Second) = 0;
};

// A castle's siege record, in stack order: three integers, the second name, the first name,
// an integer, the third name, two integers.
struct FSiegeCastleRecord {
    INT Head[3] = {};
    FString Name1, Name2, Name3;
    INT Middle = 0;
    INT Tail[2] = {};
};
// A siege participant, in stack order: an integer, two strings, three integers (an attacker
// row has only two, the third stays 0), an integer, two strings.
struct FSiegeParticipantRow {
    INT Head = 0;
    FString Text[2];
    INT Values[3] = {};
    INT Middle = 0;
    FString Tail[2];
};

// The castle-siege information window (row CWND_SiegeInfo) and its pages.
class ZConsoleSiegeInfo {
public:
    virtual ~ZConsoleSiegeInfo() = default;
    // Clears itself, then takes the record.
    virtual void SetCastleInfo(const FSiegeCastleRecord& Record) = 0;
    // A new list follows: the page empties (what it asked for and its castle stay).
    virtual void ResetAttackerList() = 0;
    virtual void ResetDefenderList() = 0;
    virtual void AddAttacker(const FSiegeParticipantRow& Row) = 0;
    virtual void AddDefender(const FSiegeParticipantRow& Row) = 0;
    virtual void SetSiegeDate(INT Date) = 0;
    // The list is complete: the page refreshes its buttons.
    virtual void EndAttackerList() = 0;
    virtual void EndDefenderList() = 0;
};

// The summon status window (row CWND_SummonedStatus): its life-time gauge. The first
// life-time event starts it with the total, later ones move it.
class ZConsoleSummonStatus {
public:
    virtual ~ZConsoleSummonStatus() = default;
    virtual UBOOL IsLifeTimeStarted() = 0;
    // Empties the window's buffs, then starts the gauge over Total milliseconds.
    virtual void StartLifeTime(INT Total) = 0;
    virtual void SetLifeTimePos(INT Position) = 0;
    // The summon went: the gauge stops and empties and counts as not started.
    virtual void StopLifeTime() = 0;
};

// What the in-game root window and the console window ask of the chat window (row
// CWND_Chat): every chat line the root routes to it, and the switches of the party, clan and
// alliance tabs. The chat window implements it; the root reaches it only through this.
// Where a typed line comes from. Client commands ("///") reach the engine's console and the
// interface itself, so only the player's own hands may give them: the chat box and macros.
// A page link from the server may run numbered commands only; text the engine relays may be
// chat, builder commands (checked against the builder level like every builder command) and
// numbered commands.
enum EChatLineSource {
    CHATSRC_EditBox,   // typed into the chat box
    CHATSRC_Macro,     // a macro's chat command
    CHATSRC_HtmlLink,  // a command link of a page (server content)
    CHATSRC_Engine,    // relayed by the engine or the console
};

class ZConsoleChatWindow {
public:
    virtual ~ZConsoleChatWindow() = default;
    // The typed-line interpreter: one line from Source (EChatLineSource); the result is the
    // chat window's EChatLineResult.
    virtual INT ExecuteChatLine(const TCHAR* Text, INT Source) = 0;
    // A numbered chat command given by number alone (no arguments).
    virtual INT ExecuteChatCommandNumber(INT Type) = 0;
    // The input line's text, as the player would have typed it.
    virtual void SetStringInEditBox(const TCHAR* Text) = 0;
    // Someone whispered to the player: the newest whisper partner.
    virtual void AddWhisperName(const TCHAR* Name) = 0;
    // One line in Color (0xAARRGGBB) of ChatType; Kind is the system line's kind (type 5).
    virtual void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) = 0;
    virtual void EnablePartyChat(INT bOn) = 0;
    virtual void EnablePledgeChat(INT bOn) = 0;
    virtual void EnableAllyChat(INT bOn) = 0;
    // The system-message window above the chat window (option Game SystemMsgWnd).
    virtual void ShowSystemMsgWnd(UBOOL bShow) = 0;
    virtual UBOOL IsSystemMsgWndShown() = 0;
    // The next chat tab (Forward 1) or the previous one (0), brought to the front.
    virtual void SetNextChatType(INT Forward) = 0;
    // The input line, which the key handling gives the focus when the player starts typing.
    virtual ZCWnd* GetChatEditWnd() = 0;
};

// What the console window asks of the macro list window (row CWND_MacroList) while the
// server's macro list arrives: forget every macro, then take the received ones in order. The
// macro list window implements it.
// What the console window asks of the inventory window (row CWND_Inventory) before it
// equips from the hot bar: whether the paper doll already wears an item of that class. The
// inventory window implements it.
class ZConsolePaperDoll {
public:
    virtual ~ZConsolePaperDoll() = default;
    virtual UBOOL IsWearingItemClass(INT ClassID) = 0;
};

// Beyond the list's reception, the window runs its macros: the console's queries read the
// list, the frame ticks the running macros and the game events set the waits of the first
// running one (FMacroInfo, the status area's macro record).
struct FQ5MacroRecord;
typedef FQ5MacroRecord ZMacroData;
struct FMacroInfo;
class ZConsoleMacroListWindow {
public:
    virtual ~ZConsoleMacroListWindow() = default;
    virtual void ClearMacros() = 0;
    // The next stored macro takes the server's record, and a macro record is made from it for
    // the console to add (AddMacroRecord); null when the list has no room left.
    virtual FMacroInfo* MakeMacroRecord(const ZMacroData& Macro) = 0;
    // Appends a macro record, which the list then owns.
    virtual void AddMacroRecord(FMacroInfo* Macro) {}
    // Every running macro stops (a right click on an item uses it instead).
    virtual void StopAllMacroExecution() {}
    virtual INT GetMacroCount() { return 0; }
    // The record at an index of the list, null outside it.
    virtual FMacroInfo* GetMacro(INT Index) { return nullptr; }
    // The first macro with the id: its name (null when none or empty) and icon number (-1).
    virtual const TCHAR* GetMacroName(INT MacroID) { return nullptr; }
    virtual INT GetMacroIconNum(INT MacroID) { return -1; }
    virtual UBOOL IsAnyMacroRunning() { return 0; }
    // The first macro with the id starts (it runs from the next frame); null when none.
    virtual FMacroInfo* ExecuteMacro(INT MacroID) { return nullptr; }
    // The frame of every running macro.
    virtual void TickMacros(FLOAT Seconds) {}
    // The waits of the first running macro's current line.
    virtual void SetSkillLineDelay(INT SkillID, INT Milliseconds) {}
    virtual void EndTargetLineDelay() {}
    virtual void SetOneSecondLineDelay() {}
    // A skill's cool-down shows over every running macro whose current line uses it.
    virtual void StartMacroCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) {}
};

// The target status window (row CWND_TargetStatus): the level difference between the player
// and the new target, as the server sent it (the window colours the target's name by it), and
// its width. The target status window implements it.
class ZConsoleTargetStatus {
public:
    virtual ~ZConsoleTargetStatus() = default;
    virtual void SetLevelDiff(INT LevelDiff) = 0;
    // Widens (or narrows) the window by Change pixels within its own limits: the saved
    // layout restores the saved width this way, the default positions the default width.
    virtual void ResizeBy(INT Change) = 0;
};

// The game master's panel (row CWND_GM): its name box, which takes the name of a player the
// game master selects. The panel implements it.
class ZConsoleGMPanel {
public:
    virtual ~ZConsoleGMPanel() = default;
    virtual void SetNameBoxText(const TCHAR* Name) = 0;
};

// ---- Petition windows ----------------------------------------------------------------------
// The player's petition conversation (row CWND_Petition) and the game master's (row
// CWND_GMPetition) take the petition lines the root routes to them; the player's window
// also takes the server's end-of-petition event, which lets the player give feedback once.
class ZConsolePetitionChat {
public:
    virtual ~ZConsolePetitionChat() = default;
    // One conversation line in Color (0xAARRGGBB) of ChatType; Kind is not used.
    virtual void AddChatMessage(const TCHAR* Text, DWORD Color, INT ChatType, INT Kind) = 0;
};
class ZConsolePetitionWindow : public ZConsolePetitionChat {
public:
    // The petition is over: the feedback button becomes usable.
    virtual void EnableFeedBack() = 0;
};
// The petition request form (row CWND_PetitionBegin), as the petition chat command opens it:
// cleared, Text (when there is one) typed into it, shown and focused.
class ZConsolePetitionForm {
public:
    virtual ~ZConsolePetitionForm() = default;
    virtual void OpenPetitionForm(const TCHAR* Text) = 0;
};
// The game master's snoop windows (row CWND_GMSnoopManager): lines the server reports for
// watched characters.
class ZConsoleSnoopManager {
public:
    virtual ~ZConsoleSnoopManager() = default;
    // The index of the window bound to the character, binding a free one when none is;
    // with every window bound, a notice and 0.
    virtual INT AssignSnoopWnd(INT CharacterID, const TCHAR* CharacterName) = 0;
    // The line for every window bound to the character, each shown.
    virtual void AddSnoopMessage(INT CharacterID, const TCHAR* Text, DWORD Color, INT ChatType) = 0;
};

class ZCConsole : public ZCWnd, public ZInGameRootHooks {
    DECLARE_CLASS(ZCConsole, ZCWnd, 0, Velpane)
public:
    // For the class registration: no owner.
    ZCConsole();
    explicit ZCConsole(ZConsoleWnd* Owner);
    ~ZCConsole() override;

    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The spectator view always covers the screen: it takes the same size.
    void SetWindowSize(FLOAT Width, FLOAT Height) override;           // 70
    // A screen rectangle (left, top, right, bottom) becomes the window's own: left, top and
    // the width and height it spans. Its children stay where they are.
    void SetScreenRect(INT Left, INT Top, INT Right, INT Bottom);
    // With language type 0 the game window's input method is put in native mode.
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- What the UI states and the notice buttons ask of it (ZConsoleRoot.cpp) ----
    void OnGamingStateShown() override;
    void OnGamingStateLeft() override;
    void ShowObserverWnd() override;
    void ShowChatWnd() override;
    void ClearAndHideChatWnd() override;
    // The notice buttons' actions: 0 tutorial request, 1 quest page, 2 board page.
    static void RunEffectAction(INT EffectType, INT Data);
    // Shows the XML main window on a tab (-1 toggles it; see ZConsoleRoot.cpp).
    void ShowMainWnd(INT Tab, INT bForce);

    // ---- Members ----
    ZConsoleWnd* GetOwnerConsole() const { return m_pOwner; }
    // The window of a row, null when the row was skipped or the window is gone.
    ZCWnd* GetWnd(INT Id) const { return (Id >= 0 && Id < CWND_Count) ? m_Wnds[Id] : nullptr; }
    // Forgets a window that is being destroyed (the console window's OnDestroyWnd).
    void ForgetWnd(UObject* Wnd);
    // Files Wnd, a child of this window made elsewhere, under a row this build left empty
    // (the root forgets it again when it is destroyed). 0 when the row is taken or Wnd is
    // no child of this window.
    INT FileRowWnd(INT Id, ZCWnd* Wnd);
    // The rows OnCreate skipped because their class is not part of the module.
    const TArray<INT>& GetSkippedRows() const { return m_SkippedRows; }
    INT GetSecondCount() const { return m_SecondCount; }
    INT GetBalloonTimer() const { return m_BalloonTimer; }
    // The chat window, when the row CWND_Chat was made by a class that is one.
    ZConsoleChatWindow* GetChatWindow() const { return dynamic_cast<ZConsoleChatWindow*>(GetWnd(CWND_Chat)); }

    // ---- Chat, balloons and private messages (ZConsoleRootChat.cpp) ----
    // Routes a chat line by type (table in ZConsoleRootChat.cpp) and sets the speaker's
    // balloon, unless the line is a petition line or the speaker runs a private store.
    void AddChatMessage(INT SpeakerID, const TCHAR* Speaker, const TCHAR* Text, DWORD Color, INT ChatType);
    // A system line (chat type 5) for the chat window; nothing for a null or empty text.
    void AddSystemChatMessage(const TCHAR* Text, INT Param, DWORD Color);
    // System message n of the game data as a system line; nothing when it has no text.
    void AddSystemMessageToChat(INT Index, DWORD Color);
    // The balloon text of a message: whole up to 18 characters, else the first 18 and "...".
    static FString MakeBalloonText(const TCHAR* Text);
    const TArray<ZCChatMsgInfo>& GetChatBalloons() const { return m_ChatBalloons; }
    // Control 4098's notification asks to leave the game; the move message carries a world
    // position and is taken only from MoveToPosition, never from the message queue.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // The module's own dispatch of the move message.
    INT MoveToPosition(const FVector& Position);
    // A page command from a page (its ZConsolePageSource): "Link <token>" asks for the
    // linked page (the tutorial's own request from a tutorial page); "Write <type> <a> <b>
    // <control> [<control>] [<control>]" posts to the community board with the named form
    // values (cell order in ZConsoleRootChat.cpp). 1 when the command was taken, 0 for any
    // other command or an incomplete post, which sends nothing.
    virtual INT ExecuteLinkCommand(const TCHAR* Command, ZCWnd* SourcePage);

    // ---- Show, hide and toggle (ZConsoleRootToggles.cpp) ----
    // Each works on its window only when it exists (sounds in ZConsoleRootToggles.cpp).
    void ToggleSystemMenuWnd();
    // Blocked while the trade or freight window is shown; opening asks for the item list.
    void ToggleInventoryWnd();
    void ToggleMessengerWnd();
    // The messenger signs out (before a restart or the return to the log-on screen).
    void SignOutMsn();
    // The messenger window, when the row CWND_Messenger was made by a class that is one.
    ZConsoleMessengerView* GetMessengerView() const;
    void ToggleChatWnd();
    // Loads the help page (the macro help with the flag) and shows the help viewer.
    void ToggleHelpWnd(INT bMacroHelp);
    // UI event 67 with "SSQStatus=<status>".
    void ShowMinimapWnd(INT SevenSignsStatus);
    // Asks for the board page once: a further toggle sends nothing while a request is
    // pending. The pending request ends when the page arrives (BoardPageArrived), when the
    // board is closed, or after CONSOLE_BOARD_PENDING_TICKS of the balloon clock, so a
    // lost answer does not disable the board for the session.
    void ToggleBoardWnd();
    void BoardPageArrived() { m_BoardRequestSecond = -1; }
    UBOOL IsBoardRequestPending() const;
    void ShowOptionWnd();
    void ToggleMacroListWnd();
    void ToggleMacroInfoWnd();
    void ToggleMacroEditWnd();
    void ToggleXMasSealWnd();
    // The GM panel (its command edit box takes the focus) and its six views of a named
    // character: opening a view asks the server for that character's data of its kind.
    void ToggleGMWnd();
    void ToggleGMInventoryWnd(const TCHAR* CharName);
    void ToggleGMMagicSkillWnd(const TCHAR* CharName);
    void ToggleGMDetailStatusWnd(const TCHAR* CharName);
    void ToggleGMQuestWnd(const TCHAR* CharName);
    void ToggleGMStoreWnd(const TCHAR* CharName);
    void ToggleGMActionWnd(const TCHAR* CharName);
    // Hides the listed windows that are shown (order in ZConsoleRootToggles.cpp).
    void CloseAllWindow();
    // The three notice buttons above the chat window (higher when its system-message
    // window is shown).
    void RearrangeConsoleButtons();
    // A hot-bar icon dropped on the bare screen leaves the hot-bar (1), unless option Game
    // IsLockShortcutWnd locks it (0, kept). The script hears of every drop first.
    INT OnDropItem(WPARAM Item, LPARAM LParam) override;  // 107

    // The main window's pages that the UI scripts make (null until they set them).
    ZCWnd* m_pTabStatusWnd = nullptr;
    ZCWnd* m_pTabSkillWnd = nullptr;
    ZCWnd* m_pTabActionWnd = nullptr;
    ZCWnd* m_pTabQuestWnd = nullptr;
    ZCXMLDebugWnd* m_pXMLDebugWnd = nullptr;  // the row CWND_XMLDebug, typed
    UTexture* m_pMoveAllItemTex = nullptr;    // drag icon of a whole stack
    UTexture* m_pBlackTexture = nullptr;
    UTexture* m_pChatTexture = nullptr;

    // ---- Petition windows (ZConsolePetitionEvents.cpp) ----
    // A petition line: to the game master's petition window first; when that one is shown
    // nothing more. Otherwise the player's petition window pops up (or its icon blinks while
    // it is minimised) and takes the line.
    void RoutePetitionLine(const TCHAR* Line, DWORD Color, INT ChatType);
    ZConsolePetitionWindow* GetPetitionWindow() const { return dynamic_cast<ZConsolePetitionWindow*>(GetWnd(CWND_Petition)); }
    ZConsolePetitionForm* GetPetitionForm() const { return dynamic_cast<ZConsolePetitionForm*>(GetWnd(CWND_PetitionBegin)); }
    ZConsoleSnoopManager* GetSnoopManager() const { return dynamic_cast<ZConsoleSnoopManager*>(GetWnd(CWND_GMSnoopManager)); }

private:
    void CreateRow(const FConsoleWndRow& Row, FLOAT W, FLOAT H);
    void CreateCountryLogo(INT Id, const TCHAR* KeyFormat, const TCHAR* Default);
    void RegisterStates(UBOOL bAtCreation, INT OnlyId);

    ZConsoleWnd* m_pOwner = nullptr;
    ZCWnd* m_Wnds[CWND_Count] = {};
    TArray<INT> m_SkippedRows;
    INT m_BalloonTimer = 0;   // the handle ZSetTimer gave back; 0: not running
    INT m_SecondCount = 0;    // balloon clock ticks
    // Balloon clock tick: records past their life go, and their pawns' balloons with them.
    void ExpireChatBalloons();
    TArray<ZCChatMsgInfo> m_ChatBalloons;
    const FVector* m_pDispatchedMove = nullptr;  // set only while MoveToPosition dispatches
    INT m_BoardRequestSecond = -1;  // the clock's second of the pending board request; -1: none
};
