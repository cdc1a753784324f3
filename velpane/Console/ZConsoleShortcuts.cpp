// ZConsoleWnd: the commands key bindings run (ExecuteShortcutCommand) and the hot bar as the
// console sees it: the hot-bar model's records and page, using a slot, the joypad's use of a
// slot, and the game event that fills a slot. The key handling that finds a binding is in
// ZConsoleInput.cpp; the model's other events and the macro list's queries are in
// ZConsoleShortcutEvents.cpp.
//
// A command text is a command word and blank-separated "Name=value" parameters. The words
// below run native code, first match wins; every other word goes to the scripts as UI
// event 7 with the whole text as a string cell and "nParam1=", "nParam2=" (default -1).
// "CameraSpeed" runs its own step and then goes on to the scripts as well.
//
// A slot's record carries its shortcut in the item words listed in ZConsoleShortcutViews.h.
#include "ZConsoleWindow.h"
#include "ZConsole.h"
#include "ZConsoleHudViews.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleShortcutViews.h"
#include "ZConsoleLogonWnds.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "UnParse.h"
#include "VirtualKeys.h"
#include "ZDialogBox.h"
#include "ZOptionManager.h"
#include "ZWnd.h"

namespace {

enum {
    SHORTCUTCMD_Declined = 0,
    SHORTCUTCMD_Done = 1,
    SHORTCUTCMD_ToScripts = 2,  // the command's own step ran; the scripts hear of it too
};

enum { SHORTCUTCMD_InGameState = 5 };                  // engine console state of a running game
enum { SHORTCUTCMD_MinFrameOn = 1283, SHORTCUTCMD_MinFrameOff = 1284 };  // system messages
enum { SHORTCUTCMD_MinFrameEvent = 36, SHORTCUTCMD_ShortcutWndEvent = 65 };  // UI events
enum { SHORTCUTCMD_GMLevelFirst = 1, SHORTCUTCMD_GMLevelLast = 6 };
enum { SHORTCUTCMD_StackCells = 10 };
enum { SHORTCUTCMD_ItemOwnerInventory = 1, SHORTCUTCMD_ItemOwnerPet = 2 };
enum { SHORTCUTCMD_ConfirmUseDialog = 69 };  // dialog request: use the item (Reserved1) once confirmed
// Dialog request 33 registers a recipe item (Reserved1) in the recipe book; message 798 asks.
enum { SHORTCUTCMD_RecipeRegisterDialog = 33, SHORTCUTCMD_RecipeRegisterMessage = 798 };
enum { SHORTCUTCMD_ClickSound = 0 };          // the console's sound table
constexpr FLOAT ShortcutCmdCameraRest = 5.f;  // where a camera value that reached 0 goes

typedef INT (*FShortcutCmdHandler)(ZConsoleWnd& Console, const TCHAR* Params);

ZCConsole* ShortcutCmdRoot(ZConsoleWnd& Console) { return Console.GetInGameConsole(); }

UBOOL ShortcutCmdIsGM(ZConsoleWnd& Console) {
    const User* Player = Console.GetPlayerUserRecord();
    return Player && Player->BuilderLevel >= SHORTCUTCMD_GMLevelFirst && Player->BuilderLevel <= SHORTCUTCMD_GMLevelLast;
}

INT ShortcutCmdUseShortcutItem(ZConsoleWnd& Console, const TCHAR* Params) {
    INT Num = -1;
    Parse(Params, TEXT("Num="), Num);
    Console.StopAllMacroExecution();
    // A binding without a position (or with a negative one) names no slot: it uses nothing,
    // rather than the last slot of the page before.
    if (Num < 0) return SHORTCUTCMD_Done;
    // Num comes from a key binding: a position past every slot names none, and is not added
    // to the page (a large one would overflow the sum).
    if (Num >= ZConsoleWnd::SHORTCUT_SLOTS) return SHORTCUTCMD_Done;
    Console.UseShortcut(Console.GetShortcutPage() * ZConsoleWnd::SHORTCUT_SLOTS_PER_PAGE + Num);
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdTargetCancel(ZConsoleWnd& Console, const TCHAR*) {
    APlayerController* Controller = Cast<APlayerController>(Console.GetPlayerController());
    if (Controller && Controller->bTargetCancelBlocked) return SHORTCUTCMD_Done;
    Q5ParamStack Stack(SHORTCUTCMD_StackCells);
    Stack.PushInt(0);
    Console.RequestTargetCancel(&Stack);
    Console.StopAllMacroExecution();
    return SHORTCUTCMD_Done;
}

// In chat-entry mode the keys are commands until the player asks for the chat line; a text
// field the player is typing in keeps the focus.
INT ShortcutCmdFocusChat(ZConsoleWnd& Console, const TCHAR*) {
    if (!GIsEnterChatting) return SHORTCUTCMD_Done;
    ZCWnd* Edit = Console.GetChatEditBox();
    if (!Edit || Edit->HasFocus()) return SHORTCUTCMD_Done;
    ZCWnd* Focused = ZCWnd::GetFocusedWnd();
    if (Focused && Focused->IsEditWindow() && Focused->IsShowWindow()) return SHORTCUTCMD_Done;
    Edit->SetFocus();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdTabShowInventory(ZConsoleWnd& Console, const TCHAR*) {
    if (Console.GetState() != SHORTCUTCMD_InGameState) return SHORTCUTCMD_Done;
    // Tab moves the focus along a window's tab order before it opens the inventory.
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd())
        if (Focused->GetNextOrder() || Focused->GetPreOrder()) return SHORTCUTCMD_Declined;
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleInventoryWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowInventory(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleInventoryWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowMain(ZConsoleWnd& Console, const TCHAR* Params) {
    static const TCHAR* const Tabs[] = {TEXT("STATUS"), TEXT("SKILL"), TEXT("ACTION"), TEXT("PLEDGE"), TEXT("QUEST")};
    FString Word;
    Parse(Params, TEXT("Tab="), Word);
    const FString Upper = Word.Caps();
    INT Tab = -1;  // toggles the window
    for (INT i = 0; i < (INT)(sizeof(Tabs) / sizeof(Tabs[0])); i++)
        if (Upper.ExactEquals(Tabs[i])) Tab = i;
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ShowMainWnd(Tab, 0);
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowSystemMenu(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleSystemMenuWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowBoard(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleBoardWnd();
    return SHORTCUTCMD_Done;
}

// The in-game root out of its state hides every hand-built game window; a second press
// brings them back.
INT ShortcutCmdHideAll(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCWnd* Root = Console.m_pConsole) {
        if (Root->IsCurrentState()) Root->ExitState();
        else Root->EnterState();
    }
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdFinishHideAll(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCWnd* Root = Console.m_pConsole) Root->EnterState();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdCloseAll(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->CloseAllWindow();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowGM(ZConsoleWnd& Console, const TCHAR*) {
    if (ShortcutCmdIsGM(Console))
        if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleGMWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowGMPetition(ZConsoleWnd& Console, const TCHAR*) {
    if (!ShortcutCmdIsGM(Console)) return SHORTCUTCMD_Done;
    if (ZCConsole* Root = ShortcutCmdRoot(Console))
        if (ZCWnd* Petition = Root->GetWnd(CWND_GMPetition)) {
            Petition->ShowWindow();
            Petition->SetFocus();
        }
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdOpenMinimap(ZConsoleWnd& Console, const TCHAR*) {
    Q5ParamStack Stack(SHORTCUTCMD_StackCells);
    Console.RequestOpenMinimap(&Stack);
    return SHORTCUTCMD_Done;
}

// The buff display of the party window and its two companions (pet and summon status).
INT ShortcutCmdShowPartyBuff(ZConsoleWnd& Console, const TCHAR*) {
    Console.ToggleShowPartyBuff();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdApplyMinFrame(ZConsoleWnd& Console, const TCHAR*) {
    ZCOptionManager* Options = Console.GetOptionManager();
    if (!Options) return SHORTCUTCMD_Done;
    UBOOL bOn = 0;
    Options->GetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), bOn);
    Console.AddSystemMessage(bOn ? SHORTCUTCMD_MinFrameOff : SHORTCUTCMD_MinFrameOn, 0xFFFFFFFF);
    Options->SetOptionBool(TEXT("Video"), TEXT("ISKEEPMINFRAMERATE"), bOn ? 0 : 1);
    Console.ExecuteUIEvent(SHORTCUTCMD_MinFrameEvent);
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowMessenger(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleMessengerWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowMacroList(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleMacroListWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowChat(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ToggleChatWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdSetPage(ZConsoleWnd& Console, const TCHAR* Params) {
    INT Page = -1;
    Parse(Params, TEXT("Num="), Page);
    Console.SetShortcutPage(Page);
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdChatType(ZConsoleWnd& Console, INT Forward) {
    ZCConsole* Root = ShortcutCmdRoot(Console);
    if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr) Chat->SetNextChatType(Forward);
    return SHORTCUTCMD_Done;
}
INT ShortcutCmdPrevChatType(ZConsoleWnd& Console, const TCHAR*) { return ShortcutCmdChatType(Console, 0); }
INT ShortcutCmdNextChatType(ZConsoleWnd& Console, const TCHAR*) { return ShortcutCmdChatType(Console, 1); }

// The OK button of a shown log-on window (its row), as if clicked; the licence and
// announcement pages click first (sound 0).
INT ShortcutCmdPressOK(ZConsoleWnd& Console, INT Row, UBOOL bClickSound) {
    ZCConsole* Root = ShortcutCmdRoot(Console);
    ZCWnd* Wnd = Root ? Root->GetWnd(Row) : nullptr;
    ZConsoleOKButtonWindow* Window = dynamic_cast<ZConsoleOKButtonWindow*>(Wnd);
    if (!Window || !Wnd->IsShowWindow()) return SHORTCUTCMD_Done;
    if (bClickSound) Console.PlayConsoleSoundByIndex(SHORTCUTCMD_ClickSound);
    Window->PressOKButton();
    return SHORTCUTCMD_Done;
}
INT ShortcutCmdEulaOK(ZConsoleWnd& Console, const TCHAR*) { return ShortcutCmdPressOK(Console, CWND_Eula, 1); }
INT ShortcutCmdAnnounceOK(ZConsoleWnd& Console, const TCHAR*) { return ShortcutCmdPressOK(Console, CWND_Announce, 1); }
INT ShortcutCmdServerSelectOK(ZConsoleWnd& Console, const TCHAR*) {
    return ShortcutCmdPressOK(Console, CWND_LoginServer, 0);
}

// The event-match spectator view's commands (taken even without the view).
template <INT Command> INT ShortcutCmdSpectator(ZConsoleWnd& Console, const TCHAR*) {
    Console.RunEventMatchShortcut(Command);
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdToggleTargetName(ZConsoleWnd& Console, const TCHAR*) {
    if (UViewport* Viewport = Console.GetMainViewport())
        if (Viewport->Canvas) Viewport->Canvas->ToggleTargetName();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowShortcutWnd(ZConsoleWnd& Console, const TCHAR*) {
    Console.ExecuteUIEvent(SHORTCUTCMD_ShortcutWndEvent, FString());
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdShowOption(ZConsoleWnd& Console, const TCHAR*) {
    if (ZCConsole* Root = ShortcutCmdRoot(Console)) Root->ShowOptionWnd();
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdPerspective(ZConsoleWnd& Console, const TCHAR* Params) {
    FLOAT Speed = 1.f;
    Parse(Params, TEXT("SPEED="), Speed);
    if (APlayerController* Controller = Cast<APlayerController>(Console.GetPlayerController()))
        for (FLOAT* Value : {&Controller->CameraDistance, &Controller->CameraHeight, &Controller->CameraPitch}) {
            *Value += Speed;
            if (*Value == 0.f) *Value = ShortcutCmdCameraRest;
        }
    return SHORTCUTCMD_Done;
}

INT ShortcutCmdCameraSpeed(ZConsoleWnd& Console, const TCHAR* Params) {
    FLOAT Speed = 0.f;
    Parse(Params, TEXT("SPEED="), Speed);
    if (AYsmerePlayerController* Controller = Cast<AYsmerePlayerController>(Console.GetPlayerController()))
        Controller->CameraSpeed += Speed;
    return SHORTCUTCMD_ToScripts;
}

struct FShortcutCmdRow {
    const TCHAR* Word;
    FShortcutCmdHandler Handler;
};

const FShortcutCmdRow ShortcutCmdRows[] = {
    {TEXT("UseShortcutItem"), ShortcutCmdUseShortcutItem},
    {TEXT("TargetCancel"), ShortcutCmdTargetCancel},
    {TEXT("FocusChatWindow"), ShortcutCmdFocusChat},
    {TEXT("TabShowInventoryWindow"), ShortcutCmdTabShowInventory},
    {TEXT("ShowInventoryWindow"), ShortcutCmdShowInventory},
    {TEXT("ShowMainWindow"), ShortcutCmdShowMain},
    {TEXT("ShowSystemMenuWindow"), ShortcutCmdShowSystemMenu},
    {TEXT("ShowBoardWindow"), ShortcutCmdShowBoard},
    {TEXT("HideAllWindow"), ShortcutCmdHideAll},
    {TEXT("FinishHideAllWindow"), ShortcutCmdFinishHideAll},
    {TEXT("CloseAllWindow"), ShortcutCmdCloseAll},
    {TEXT("ShowGMWindow"), ShortcutCmdShowGM},
    {TEXT("ShowGMPetitionWindow"), ShortcutCmdShowGMPetition},
    {TEXT("RequestOpenMinimap"), ShortcutCmdOpenMinimap},
    {TEXT("ShowPartyBuff"), ShortcutCmdShowPartyBuff},
    {TEXT("ApplyMinFrame"), ShortcutCmdApplyMinFrame},
    {TEXT("ShowMessengerWindow"), ShortcutCmdShowMessenger},
    {TEXT("ShowMacroListWindow"), ShortcutCmdShowMacroList},
    {TEXT("ShowChatWindow"), ShortcutCmdShowChat},
    {TEXT("SetShortcutPage"), ShortcutCmdSetPage},
    {TEXT("SetPrevChatType"), ShortcutCmdPrevChatType},
    {TEXT("SetNextChatType"), ShortcutCmdNextChatType},
    {TEXT("BroadcastShowPartyWindow"), ShortcutCmdSpectator<ZConsoleWnd::EMSHORTCUT_ShowPartyWnd>},
    {TEXT("BroadcastLockPosition"), ShortcutCmdSpectator<ZConsoleWnd::EMSHORTCUT_LockPosition>},
    {TEXT("BroadcastInitPosition"), ShortcutCmdSpectator<ZConsoleWnd::EMSHORTCUT_InitPosition>},
    {TEXT("BroadcastToggleShowClassOrName"), ShortcutCmdSpectator<ZConsoleWnd::EMSHORTCUT_ToggleShowClassOrName>},
    {TEXT("BroadcastToggleTargetName"), ShortcutCmdToggleTargetName},
    {TEXT("BroadcastSwitchMessageMode"), ShortcutCmdSpectator<ZConsoleWnd::EMSHORTCUT_SwitchMsgMode>},
    {TEXT("EulaWndOKButton"), ShortcutCmdEulaOK},
    {TEXT("ChinaWarnMsgOKButton"), ShortcutCmdAnnounceOK},
    {TEXT("ServerSelectOKButton"), ShortcutCmdServerSelectOK},
    {TEXT("ShowShortcutWnd"), ShortcutCmdShowShortcutWnd},
    {TEXT("ShowOptionWindow"), ShortcutCmdShowOption},
    {TEXT("Perspective"), ShortcutCmdPerspective},
    {TEXT("CameraSpeed"), ShortcutCmdCameraSpeed},
};

}  // namespace

INT ZConsoleWnd::ExecuteShortcutCommand(FShortcutCommand Binding) {
    guard(ZConsoleWnd::ExecuteShortcutCommand);
    // A binding of another state counts as handled: the key is the state's, not the windows'.
    if (!Binding.State.IsEmpty() && Binding.State != ZCShortcutManager::NormalizeStateName(GetUIState())) return 1;
    const TCHAR* Text = *Binding.Command;
    for (const FShortcutCmdRow& Row : ShortcutCmdRows) {
        const TCHAR* Params = Text;
        if (!ParseCommand(&Params, Row.Word)) continue;
        const INT Result = Row.Handler(*this, Params);
        if (Result != SHORTCUTCMD_ToScripts) return Result;
        break;
    }
    INT Param1 = -1, Param2 = -1;
    Parse(Text, TEXT("nParam1="), Param1);
    Parse(Text, TEXT("nParam2="), Param2);
    Q5ParamStack Stack(SHORTCUTCMD_StackCells);
    Stack.PushString(Text);
    Stack.PushInt(Param1);
    Stack.PushInt(Param2);
    ExecuteUIEventWithStack(UIEVENT_ShortcutCommand, &Stack);
    return 1;
    unguard;
}

// ---- The hot bar ---------------------------------------------------------------------------

ZConsoleWnd::FShortcutItemsMaker& ZConsoleWnd::ShortcutItemsMaker() {
    static FShortcutItemsMaker Maker = nullptr;
    return Maker;
}

INT ZConsoleWnd::GetShortcutPage() const {
    return m_pShortcutItemManager ? m_pShortcutItemManager->GetShortcutPage() : 0;
}

INT ZConsoleWnd::SetShortcutPage(INT Page) {
    return m_pShortcutItemManager ? m_pShortcutItemManager->SetShortcutPage(Page) : 0;
}

ZCItem* ZConsoleWnd::GetShortcutItem(INT Slot) const {
    return m_pShortcutItemManager ? m_pShortcutItemManager->GetShortcutItem(Slot) : nullptr;
}

void ZConsoleWnd::ClearShortcutItems() {
    if (m_pShortcutItemManager) m_pShortcutItemManager->Clear();
}

UBOOL ZConsoleWnd::IsShortcutUsed(INT Slot) const {
    return m_pShortcutItemManager && m_pShortcutItemManager->IsShortcutUsed(Slot);
}

INT ZConsoleWnd::UseShortcut(INT Slot, INT bPKMode, INT bShift) {
    guard(ZConsoleWnd::UseShortcut);
    if (!IsShortcutUsed(Slot)) return 0;
    return UseShortcutItem(GetShortcutItem(Slot), bPKMode, bShift);
    unguard;
}

INT ZConsoleWnd::UseShortcutItem(ZCItem* Shortcut, INT bPKMode, INT bShift) {
    guard(ZConsoleWnd::UseShortcut);
    if (!Shortcut) return 0;
    if (IsPKMode()) bPKMode = IsPKMode();
    if (UViewport* Viewport = GetMainViewport())
        if (Viewport->Input && Viewport->Input->KeyDown(VK_SHIFT)) bShift = 1;
    switch (Shortcut->EtcItemType) {
        case SHORTCUT_Item: {
            // A crafting class registers a recipe item by name in the recipe book: asked first.
            const FQ5ItemData* Data = GQ5GameData.GetItemData(Shortcut->ClassID);
            if (Data && Data->RecipeValue != 0 && IsPlayerCraftClass()) {
                ZCDialogBoxInfo Info;
                Info.DialogID = SHORTCUTCMD_RecipeRegisterDialog;
                Info.EditMode = 0;
                Info.SetSystemMessage(SHORTCUTCMD_RecipeRegisterMessage);
                Info.SetMessageParams(Shortcut->Name, nullptr, nullptr);
                Info.SetReserved(Shortcut->ServerID, -1, -1);
                ShowDialogBox(Info);
                return 0;
            }
            if (Shortcut->ConfirmMessage > 0) {
                // The player confirms first; nothing is sent until then.
                ZCDialogBoxInfo Info;
                Info.DialogID = SHORTCUTCMD_ConfirmUseDialog;
                Info.SetSystemMessage(Shortcut->ConfirmMessage);
                Info.SetReserved(Shortcut->ServerID, -1, -1);
                ShowDialogBox(Info);
                return 0;
            }
            if (Shortcut->ItemValue1 == SHORTCUTCMD_ItemOwnerInventory) return RequestUseItem(Shortcut->ServerID);
            if (Shortcut->ItemValue1 == SHORTCUTCMD_ItemOwnerPet) return RequestPetUseItem(Shortcut->ServerID);
            return 0;
        }
        case SHORTCUT_Skill: {
            Q5ParamStack Stack(SHORTCUTCMD_StackCells);
            Stack.PushInt(Shortcut->ClassID);
            Stack.PushInt(bPKMode);
            Stack.PushInt(bShift);
            RequestUseSkill(&Stack);
            return 0;
        }
        case SHORTCUT_Action: return DoAction(Shortcut->ClassID, bPKMode, bShift);
        case SHORTCUT_Macro:
            // The macro starts on the next frame (a running one goes on where it is).
            ExecuteMacro(Shortcut->ClassID);
            return 0;
        case SHORTCUT_Recipe: return RequestRecipeMakeInfo(Shortcut->ServerID);
        default: return Shortcut->EtcItemType;
    }
    unguard;
}

INT ZConsoleWnd::UseJoyPadShortcut(INT Position) {
    guard(ZConsoleWnd::UseJoyPadShortcut);
    StopAllMacroExecution();
    // The position comes from the host as it stands: the slot is worked out wide, and one
    // outside the hot bar names none.
    const SQWORD Slot = (SQWORD)Position + (SQWORD)GetShortcutPage() * SHORTCUT_SLOTS_PER_PAGE;
    return Slot >= 0 && Slot < SHORTCUT_SLOTS ? UseShortcut((INT)Slot) : 0;
    unguard;
}

INT ZConsoleWnd::AddShortCutItem(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::AddShortCutItem);
    if (!Stack) return 0;
    ZItemInfo Info;
    Info.EtcItemType = Stack->Top();
    Info.Reserved = Stack->Top();
    switch (Info.EtcItemType) {
        case SHORTCUT_Item: {
            Info.ServerID = Stack->Top();
            const INT Owner = Stack->Top();
            if (Owner != SHORTCUTCMD_ItemOwnerInventory && Owner != SHORTCUTCMD_ItemOwnerPet) return Owner;
            // The item's words come from the inventory that holds it: the player's or the pet's.
            const ZCItem* Item = nullptr;
            if (Owner == SHORTCUTCMD_ItemOwnerInventory) {
                if (ZConsoleInventoryView* Inventory = GetInventoryView()) Item = Inventory->FindItemByServerID(Info.ServerID);
            } else if (ZConsolePetWindow* Pet = GetPetWindow()) {
                Item = Pet->FindPetItem(Info.ServerID);
            }
            if (!Item) return 0;
            Info.ClassID = Item->ClassID;
            ZItemInfo::CopyText(Info.Name, Item->Name);
            ZItemInfo::CopyText(Info.AdditionalName, Item->AdditionalName);
            ZItemInfo::CopyText(Info.IconName, Item->IconName);
            Info.ItemType = Item->ItemType;
            Info.Count = Item->Count;
            Info.Enchant = Item->Enchant;
            Info.Grade = Item->Grade;
            Info.BodyPart = Item->BodyPart;
            Info.ConsumeType = Item->ConsumeType;
            Info.ConfirmMessage = Item->ConfirmMessage;
            Info.ItemValue1 = Owner;
            break;
        }
        case SHORTCUT_Skill: {
            Info.ClassID = Stack->Top();
            Info.Level = Stack->Top();
            Info.ItemValue2 = Stack->Top() ? 1 : 0;
            Info.ItemValue18 = Stack->Top();
            if (const FQ5MSData* Skill = GQ5GameData.GetMSData(Info.ClassID, Info.Level)) {
                ZItemInfo::CopyText(Info.IconName, *Skill->IconName);
                ZItemInfo::CopyText(Info.Name, *Skill->Name);
                Info.ItemValue11 = Skill->MpConsume;
            }
            break;
        }
        case SHORTCUT_Action:
            Info.ClassID = Stack->Top();
            Info.ItemValue18 = Stack->Top();
            ZItemInfo::CopyText(Info.IconName, GetActionIconName(Info.ClassID));
            ZItemInfo::CopyText(Info.Name, GetActionName(Info.ClassID));
            break;
        case SHORTCUT_Macro: {
            Info.ClassID = Stack->Top();
            Info.ItemValue18 = Stack->Top();
            // Named and drawn as the macro of the list (the hot bar's default icon otherwise).
            const INT IconNum = GetMacroIconNum(Info.ClassID);
            if (IconNum >= 0)
                ZItemInfo::CopyText(Info.IconName, *FString::Printf(TEXT("Q5UI.MacroWnd.Macro_Icon%d"), IconNum + 1));
            ZItemInfo::CopyText(Info.Name, GetMacroName(Info.ClassID));
            break;
        }
        case SHORTCUT_Recipe:
            Info.ServerID = Stack->Top();
            Info.ItemValue18 = Stack->Top();
            // Named and drawn as the item the recipe makes.
            if (const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(Info.ServerID))
                if (const FQ5ItemData* Product = GQ5GameData.GetItemData(Recipe->ProductID)) {
                    ZItemInfo::CopyText(Info.Name, *Product->Name);
                    ZItemInfo::CopyText(Info.IconName, *Product->IconName);
                }
            break;
        default: return 0;
    }
    if (Stack->IsError() || !m_pShortcutItemManager) return 0;
    return m_pShortcutItemManager->AddShortcutItem(Info);
    unguard;
}
