// The action window: grids of action icons, clicks that run actions, and what a dragged
// action produces on a hot-bar slot or a macro line (see ZActionWnd.h).
#include "ZActionWnd.h"
#include "ZMainWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleServices.h"
#include "ZConsoleShortcutViews.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

namespace {

// The action list's "every pet / summon" and "conditional" marks in an NPC-id list.
constexpr INT ActionWndAllNpcs = -2;
// Only the first entry of an action's NPC-id list is checked for this mark: AddBasicAction treats
// the action as conditional when NpcIDs(0) is -1.
constexpr INT ActionWndConditional = -1;
// NPC-id list entries are stored without this offset. ActionWndFitsNpc adds it before comparing,
// so an entry of 35 matches an out pet whose NpcID is 1000035.
constexpr INT ActionWndNpcIDBase = 1000000;
// The pet record's kinds.
constexpr INT ActionWndPetKindSummon = 1;
// AddPetAction fills its grid only when the record's kind is 2, and AddSummonAction only when it
// is 1. Any other kind leaves both grids empty.
constexpr INT ActionWndPetKindPet = 2;
// Action 37 is offered to the crafting classes only.
constexpr INT ActionWndCraftAction = 37;
// The refused drop's line in the chat window.
constexpr INT ActionWndChatTypeSystem = 5;
constexpr DWORD ActionWndRefusedColor = 0xFFB09B79;

// The three grids of the action window: category, columns, rows, place, heading.
struct FActionWndGridRow {
    INT Category;
    INT Columns;
    INT Rows;
    INT X, Y, Width, Height;
    INT Heading;  // system string
    INT HeadingX, HeadingY;
};
// One row per grid, in the order of m_pGrids. ZCActionItemListWnd::OnCreate builds a grid from
// each row, and its OnPaint draws each row's heading. For example, the second row makes a 6 x 1
// grid at (18, 155), 219 x 34 in size.
const FActionWndGridRow ActionWndGridRows[ZCActionItemListWnd::ACTIONLIST_GRIDS] = {
    {ACTIONCAT_Basic, 6, 3, 18, 25, 219, 104, 129, 22, 11},
    {ACTIONCAT_Second, 6, 1, 18, 155, 219, 34, 130, 22, 141},
    {ACTIONCAT_Third, 6, 3, 18, 215, 219, 104, 204, 22, 201},
};
// AddItem refuses entries past this count. A 6 x 3 grid therefore shows at most 15 of its 18
// cells.
constexpr INT ActionWndGridMaxItems = 15;
constexpr INT ActionWndGridIconSize = 32;
constexpr DWORD ActionWndHeadingColor = 0xFFDCDCDC;
constexpr INT ActionWndHeadingRoom = 17;  // the headings sit this far above the list window

// Actions with no typed form: a drop on a macro line is refused with message 1257.
UBOOL ActionWndHasNoCommand(INT ActionID) {
    // Examples: 36 and 45 give 1; 40 and 28 give 0; every id from 1000 up gives 1. A negative id
    // gives 0.
    switch (ActionID) {
    case 20: case 27: case 32: case 36: case 39: return 1;
    default: return (ActionID >= 41 && ActionID <= 49) || ActionID >= 1000;
    }
}

// The dynamic_cast yields null when the services object is not a ZConsoleWnd, so every caller
// checks the result before use.
ZConsoleWnd* ActionWndConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// The live pawn at the address a character record keeps (null when none lives there).
APawn* ActionWndLivePawn(const void* Address) {
    // The stored address is only compared with each live object's pointer and is never
    // dereferenced itself. A stale address therefore finds no match and yields null. The scan
    // walks the whole object list, once per conditional action.
    if (!Address) return nullptr;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj == Address) return Obj->IsA(APawn::StaticClass()) ? static_cast<APawn*>(Obj) : nullptr;
    }
    return nullptr;
}

// The player's pet or summon record; false when there is none.
UBOOL ActionWndPetInfo(FQ5PetInfo& Out) {
    ZConsoleWnd* Console = ActionWndConsole();
    // A non-null return from GetPetInfo means Out was filled; Out's contents are not relied on
    // otherwise.
    return Console && Console->GetPetInfo(&Out) != nullptr;
}

}  // namespace

// ---- The item -------------------------------------------------------------------------------

ZCActionItem::ZCActionItem(const ZItemInfo& Info) : ZCItem(Info) {
    // CopyItemInfo puts the action id in ClassID and the record's SocialAction word in ItemType;
    // these lines read them back.
    IconTexture = Info.IconTexture;
    ActionID = Info.ClassID;
    ActionValue = Info.ItemType;
}

// ---- The grid: making and filling -----------------------------------------------------------

ZCActionItemWnd::ZCActionItemWnd() : ZCActionItemWnd(ACTIONCAT_Basic, 5, 2, 15, 32) {}

ZCActionItemWnd::ZCActionItemWnd(INT Category, INT Columns, INT Rows, INT MaxItems, INT IconSize) {
    m_nCategory = Category;
    // Columns and rows are clamped to at least 1 because GetPointedNum, OnPaint and OnPostPaint
    // divide by m_nColumns. MaxItems and IconSize are taken as given.
    m_nColumns = Columns < 1 ? 1 : Columns;
    m_nRows = Rows < 1 ? 1 : Rows;
    m_nMaxItems = MaxItems;
    m_nIconSize = IconSize;
    // The outline textures are loaded at construction, not in OnCreate, and OnDestroy drops them.
    m_pOutlineDownTexture = LoadTexture(TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine_down"), 1);
    m_pOutlineTexture = LoadTexture(TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine"), 1);
}

ZCActionItemWnd::~ZCActionItemWnd() {
    // A grid deleted without OnDestroy still owns its items.
    DestroyItems();
    ConditionalDestroy();
}

void ZCActionItemWnd::DestroyItems() {
    // The grid owns its items: each is deleted here. The indices go back to -1 so nothing reads a
    // freed item. A second call does nothing, because Empty leaves the array with no entries.
    for (INT i = 0; i < m_Items.Num(); i++) delete m_Items(i);
    m_Items.Empty();
    m_nSelectedIndex = m_nHoverIndex = -1;
}

INT ZCActionItemWnd::OnCreate() {
    guard(ZCActionItemWnd::OnCreate);
    return ZCWnd::OnCreate();
    unguard;
}

INT ZCActionItemWnd::OnDestroy() {
    guard(ZCActionItemWnd::OnDestroy);
    DestroyItems();
    m_pOutlineDownTexture = m_pOutlineTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCActionItemWnd::Clear() {
    guard(ZCActionItemWnd::Clear);
    DestroyItems();
    // Clear also drops any press or drag in progress, so a refill during a drag cannot leave a
    // stale drag behind.
    m_bPressed = m_bDragging = 0;
    unguard;
}

void ZCActionItemWnd::Initialize() {
    guard(ZCActionItemWnd::Initialize);
    // Clearing first lets Initialize run any number of times without duplicating items.
    Clear();
    switch (m_nCategory) {
    case ACTIONCAT_Pet: AddPetAction(); break;
    case ACTIONCAT_Summon: AddSummonAction(); break;
    case ACTIONCAT_Basic:
    case ACTIONCAT_Third:
    // The three listed categories share one filler. IsCategoryRight separates them by the record's
    // Type word.
    case ACTIONCAT_Second: AddBasicAction(); break;
    default: break;
    }
    unguard;
}

INT ZCActionItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCActionItemWnd::AddItem);
    // When the grid is full the item is not created, and callers ignore the 0.
    if (m_Items.Num() >= m_nMaxItems) return 0;
    ZCActionItem* Item = new ZCActionItem(Info);
    Item->Tooltip.SetItemTooltipInfo(Item, ACTIONWND_TOOLTIP_KIND, 0);
    m_Items.AddItem(Item);
    return 1;
    unguard;
}

void ZCActionItemWnd::CopyItemInfo(const FQ5ActionData* Data, ZItemInfo& Info) {
    if (!Data) {
        // On a null record the assert fires and Info is left as the caller made it.
        appFailAssert("pData", "Src/ZActionWnd", 574);
        return;
    }
    Info.ClassID = Data->ActionID;
    Info.ItemType = Data->SocialAction;
    ZItemInfo::CopyText(Info.Name, *Data->Name);
    ZItemInfo::CopyText(Info.IconName, *Data->IconName);
    ZItemInfo::CopyText(Info.Description, *Data->Description);
    Info.IconTexture = LoadTexture(Info.IconName, 0);
    // The fallback gives every item an icon. OnPaint skips only items whose GetIcon is null.
    if (!Info.IconTexture) Info.IconTexture = LoadTexture(TEXT("Default.BlackTexture"), 0);
}

// Categories Basic, Second, Third, Pet and Summon take records of Type 1 to 5 in that order; any
// other category accepts none.
INT ZCActionItemWnd::IsCategoryRight(INT Type) const {
    switch (m_nCategory) {
    case ACTIONCAT_Basic: return Type == 1;
    case ACTIONCAT_Second: return Type == 2;
    case ACTIONCAT_Third: return Type == 3;
    case ACTIONCAT_Pet: return Type == 4;
    case ACTIONCAT_Summon: return Type == 5;
    default: return 0;
    }
}

void ZCActionItemWnd::AddBasicAction() {
    guard(ZCActionItemWnd::AddBasicAction);
    ZConsoleWnd* Console = ActionWndConsole();
    for (INT i = 0; i < GQ5GameData.GetActionListCount(); i++) {
        const FQ5ActionData* Data = GQ5GameData.GetActionEntry(i);
        // Unused records and records of another category are skipped before anything is loaded for
        // them.
        if (!Data->bInUse || !IsCategoryRight(Data->Type)) continue;
        // The craft action is skipped when there is no console as well as when the player is not a
        // crafting class.
        if (Data->ActionID == ActionWndCraftAction && !(Console && Console->IsPlayerCraftClass())) continue;
        ZItemInfo Info;
        CopyItemInfo(Data, Info);
        FQ5PetInfo Pet;
        // The pet record is read anew for each accepted action, so the conditional test always
        // sees the current pet.
        const UBOOL bPet = ActionWndPetInfo(Pet);
        if (Data->NpcIDs.Num() > 0 && Data->NpcIDs(0) == ActionWndConditional) {
            // A conditional action: offered while the player's pawn is in the state that
            // allows it, or while a pet with the flag word set is out.
            User* Player = Console ? Console->GetPlayerInfo() : nullptr;
            // A conditional action needs a player record with a pawn address even when the pet
            // flag alone would allow it.
            if (!Player || !Player->Pawn) continue;
            APawn* Pawn = ActionWndLivePawn(Player->Pawn);
            const UBOOL bPawnState = Pawn && Pawn->ActionState != 0;
            // The pet flag counts only with a real pet: GetPetInfo succeeded and its ID is not
            // negative.
            const UBOOL bPetFlag = bPet && Pet.ActionFlag != 0 && Pet.ID >= 0;
            if (!bPawnState && !bPetFlag) continue;
        }
        AddItem(Info);
    }
    unguard;
}

namespace {

// The pet or summon grid's rule: the record fits the grid, and its NPC-id list names the
// out pet's NPC class (or all of them).
UBOOL ActionWndFitsNpc(const FQ5ActionData& Data, INT NpcClassID) {
    // An empty list matches nothing. A leading -2 matches every NPC class. Otherwise any entry may
    // match: a list {5, 12} fits NpcClassID 1000012 through its second entry.
    if (Data.NpcIDs.Num() == 0) return 0;
    if (Data.NpcIDs(0) == ActionWndAllNpcs) return 1;
    for (INT i = 0; i < Data.NpcIDs.Num(); i++)
        if (Data.NpcIDs(i) + ActionWndNpcIDBase == NpcClassID) return 1;
    return 0;
}

}  // namespace

void ZCActionItemWnd::AddPetAction() {
    guard(ZCActionItemWnd::AddPetAction);
    FQ5PetInfo Pet;
    // An ID of -1 means no pet is out. The kind check keeps a summon's actions out of the pet
    // grid.
    if (!ActionWndPetInfo(Pet) || Pet.ID == -1 || Pet.Kind != ActionWndPetKindPet) return;
    for (INT i = 0; i < GQ5GameData.GetActionListCount(); i++) {
        const FQ5ActionData* Data = GQ5GameData.GetActionEntry(i);
        // The pet list does not look at the in-use word.
        if (!IsCategoryRight(Data->Type)) continue;
        ZItemInfo Info;
        CopyItemInfo(Data, Info);
        if (ActionWndFitsNpc(*Data, Pet.NpcID)) AddItem(Info);
    }
    unguard;
}

void ZCActionItemWnd::AddSummonAction() {
    guard(ZCActionItemWnd::AddSummonAction);
    FQ5PetInfo Pet;
    // Unlike the pet list, the summon list also requires the record's in-use word.
    if (!ActionWndPetInfo(Pet) || Pet.ID == -1 || Pet.Kind != ActionWndPetKindSummon) return;
    for (INT i = 0; i < GQ5GameData.GetActionListCount(); i++) {
        const FQ5ActionData* Data = GQ5GameData.GetActionEntry(i);
        if (!Data->bInUse || !IsCategoryRight(Data->Type)) continue;
        ZItemInfo Info;
        CopyItemInfo(Data, Info);
        if (ActionWndFitsNpc(*Data, Pet.NpcID)) AddItem(Info);
    }
    unguard;
}

// ---- The grid: layout and painting ----------------------------------------------------------

INT ZCActionItemWnd::GetPointedNum(INT X, INT Y) const {
    // The hit test measures from the grid's own corner, in cells one icon plus one gap wide or
    // tall.
    const INT PitchX = m_nIconSize + ACTIONWND_GAP_X, PitchY = m_nIconSize + ACTIONWND_GAP_Y;
    const INT DX = X - (INT)m_Rect.X, DY = Y - (INT)m_Rect.Y;
    // The tests use ">" not ">=", so a point exactly on the far edge passes and divides to one
    // past the last cell.
    if (DX < 0 || DX > PitchX * m_nColumns || DY < 0 || DY > PitchY * m_nRows) return -1;
    INT Column = DX / PitchX, Row = DY / PitchY;
    // The right and bottom edges belong to the last column and row.
    if (Column == m_nColumns) Column--;
    if (Row == m_nRows) Row--;
    return Row * m_nColumns + Column;
}

INT ZCActionItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCActionItemWnd::OnPaint);
    // A paint without a device still reports success.
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT S = m_nIconSize;
    for (INT i = 0; i < m_Items.Num(); i++) {
        // An item without an icon keeps its cell empty.
        ZCActionItem* Item = m_Items(i);
        UTexture* Icon = Item ? Item->GetIcon() : nullptr;
        if (!Icon) continue;
        // Cells fill row by row: with 6 columns, item 7 is drawn in column 1 of row 1.
        const INT X = ACTIONWND_INSET + (i % m_nColumns) * (S + ACTIONWND_GAP_X);
        const INT Y = ACTIONWND_INSET + (i / m_nColumns) * (S + ACTIONWND_GAP_Y);
        Device->DrawTexture(X, Y, S, S, 0, 0, S, S, Icon, 255);
        // Every icon gets the plain outline, one pixel up and left of the icon. Only the selected
        // icon, while the button is held, gets the pressed outline over it.
        if (m_pOutlineTexture)
            Device->DrawTexture(X - 1, Y - 1, ACTIONWND_OUTLINE, ACTIONWND_OUTLINE, 0, 0, ACTIONWND_OUTLINE,
                                ACTIONWND_OUTLINE, m_pOutlineTexture, 255);
        if (i == m_nSelectedIndex && m_bPressed && m_pOutlineDownTexture)
            Device->DrawTexture(X - 1, Y - 1, ACTIONWND_OUTLINE, ACTIONWND_OUTLINE, 0, 0, ACTIONWND_OUTLINE,
                                ACTIONWND_OUTLINE, m_pOutlineDownTexture, 255);
    }
    // The clip and origin are reset so later windows paint in screen coordinates.
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCActionItemWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCActionItemWnd::OnPostPaint);
    // Returns 0 when there is nothing to show: no device, no tooltip window, or the hovered cell
    // holds no item.
    if (!Device || !IsValidItem(m_nHoverIndex) || !m_pTooltip) return 0;
    // The tooltip anchor is the hovered cell's corner relative to the grid's origin, without the
    // inset that OnPaint adds.
    const INT X = (m_nHoverIndex % m_nColumns) * (m_nIconSize + ACTIONWND_GAP_X);
    const INT Y = (m_nHoverIndex / m_nColumns) * (m_nIconSize + ACTIONWND_GAP_Y);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawTooltip(Device, m_Items(m_nHoverIndex)->Tooltip, X, Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The grid: mouse ------------------------------------------------------------------------
//
//   | press on           | release on                   | result                          |
//   |--------------------|------------------------------|---------------------------------|
//   | icon i             | icon i                       | the action runs                 |
//   | icon i             | another cell of this grid    | deselect only                   |
//   | icon i, dragged    | a hot-bar slot / macro line  | DropOnShortcutSlot / DropOnMacroLine |
//   | an empty cell      | anything                     | nothing                         |

void ZCActionItemWnd::ClearSelect() {
    // Only the items' own select flags are cleared; m_nSelectedIndex is left to the caller.
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)) m_Items(i)->ClearSelect();
}

INT ZCActionItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCActionItemWnd::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    const INT Index = GetPointedNum(UnpackPointX(LParam), UnpackPointY(LParam));
    // Both indices are set even for an empty cell, so a later release on an empty-cell press finds
    // no valid selection and does nothing.
    m_nSelectedIndex = m_nHoverIndex = Index;
    if (!IsValidItem(Index)) return 1;
    ClearSelect();
    m_Items(Index)->Select();
    // Every valid press starts a drag, so a release anywhere off the pressed cell takes the drop
    // branch of OnLButtonUp.
    m_bDragging = m_bPressed = 1;
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(ACTIONWND_PRESS_SOUND);
    return 1;
    unguard;
}

INT ZCActionItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCActionItemWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // Hover is tracked on every move, drag or not, so OnPostPaint's tooltip follows the pointer.
    m_nHoverIndex = GetPointedNum(X, Y);
    // The drag cursor and the line highlights are updated only while this grid holds focus during
    // a drag.
    if (!HasFocus() || !m_bDragging) return 1;
    if (ZCActionItem* Item = SelectedItem()) {
        // The cursor shows the dragged action's icon and is locked while the drag lasts.
        SetQ5Cursor(ACTIONWND_DRAG_CURSOR, Item->GetIcon(), nullptr);
        LockCursor();
    }
    // The command line of the macro editor under the drag lights up; none elsewhere.
    ZConsoleWnd* Console = ActionWndConsole();
    ZConsoleMacroEditor* Editor = Console ? Console->GetMacroEditor() : nullptr;
    if (!Editor) return 1;
    ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
    if (Under && Editor->IsCommandLine(Under)) {
        if (ZCEditBox* Line = Editor->GetLine(Editor->GetLineAtPoint(X, Y))) Line->SetHighLight(1);
    } else {
        Editor->ClearLineHighlights();
    }
    return 1;
    unguard;
}

INT ZCActionItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCActionItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    // The pressed outline goes away on any release, whether or not anything was selected.
    m_bPressed = 0;
    if (IsValidItem(m_nSelectedIndex)) {
        const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
        // Releasing on the pressed cell runs the action. Any other spot counts as a drop, and
        // spots that are neither a hot-bar slot nor a macro command line do nothing.
        if (GetPointedNum(X, Y) == m_nSelectedIndex) {
            HandleAction();
        } else if (m_bDragging) {
            ZCWnd* Under = ZCWnd::HandleWnd(FindVelpane(X, Y));
            ZConsoleWnd* Console = ActionWndConsole();
            ZConsoleMacroEditor* Editor = Console ? Console->GetMacroEditor() : nullptr;
            // Hot-bar slots are tested before macro lines, so a window that is both would receive
            // a shortcut.
            if (ZConsoleShortcutSlot* Slot = dynamic_cast<ZConsoleShortcutSlot*>(Under)) {
                DropOnShortcutSlot(Slot->GetShortcutID());
            } else if (Editor && Under && Editor->IsCommandLine(Under)) {
                const INT Line = Editor->GetLineAtPoint(X, Y);
                // GetLineAtPoint can give a negative index; that drop is ignored and leaves the
                // highlights as they are.
                if (Line >= 0) {
                    DropOnMacroLine(Editor->GetLine(Line));
                    Editor->ClearLineHighlight(Line);
                }
            }
        }
        // After any release with a valid selection, the selection is cleared whatever the outcome.
        ClearSelect();
        m_nSelectedIndex = -1;
    }
    // The drag flag is dropped even when no valid item was pressed.
    m_bDragging = 0;
    return 1;
    unguard;
}

void ZCActionItemWnd::HandleAction() {
    guard(ZCActionItemWnd::HandleAction);
    if (ZCActionItem* Item = SelectedItem())
        if (GConsoleServices) GConsoleServices->DoAction(Item->GetActionID(), 0, 0);
    unguard;
}

// ---- The grid: drop results -----------------------------------------------------------------

void ZCActionItemWnd::MakeShortcutRegStack(INT ShortcutID, INT ActionID, Q5ParamStack& Out) {
    // The stack holds the shortcut type, the slot and the action. Action 20 adds a fourth value,
    // 2, and action 5 adds 1. Action 30 adds nothing, so the stack keeps three values.
    Out.PushBack((INT)ACTIONWND_SHORTCUT_TYPE);
    Out.PushBack(ShortcutID);
    Out.PushBack(ActionID);
    if (ActionID >= 0 && ActionID <= 14) Out.PushBack(1);
    else if (ActionID >= 15 && ActionID <= 27) Out.PushBack(2);
}

INT ZCActionItemWnd::MakeMacroLineText(INT ActionID, FString& Out) {
    Out.Empty();
    // A refused action leaves Out empty.
    if (ActionWndHasNoCommand(ActionID)) return ACTIONMACRO_Refused;
    // A negative id keeps Out empty and still returns ACTIONMACRO_Text, so the drop clears the
    // line. Otherwise the line is "/" followed by the game data's command string.
    if (ActionID >= 0) Out = FString(TEXT("/")) + GQ5GameData.GetCmdStringByActionID(ActionID);
    // The length limit counts the leading slash.
    return Out.Len() <= ACTIONWND_MACRO_LINE_MAX ? ACTIONMACRO_Text : ACTIONMACRO_TooLong;
}

INT ZCActionItemWnd::DropOnShortcutSlot(INT ShortcutID) {
    guard(ZCActionItemWnd::DropOnShortcutSlot);
    ZCActionItem* Item = SelectedItem();
    ZConsoleWnd* Console = ActionWndConsole();
    if (!Item || !Console) return 0;
    Q5ParamStack Stack(10);
    MakeShortcutRegStack(ShortcutID, Item->GetActionID(), Stack);
    // The console's request result is returned as the drop's result.
    return Console->RequestShortCutReg(&Stack);
    unguard;
}

INT ZCActionItemWnd::DropOnMacroLine(ZCEditBox* Line) {
    guard(ZCActionItemWnd::DropOnMacroLine);
    ZCActionItem* Item = SelectedItem();
    // Returns -1 when no item is selected or there is no line, and the line is not touched.
    if (!Item || !Line) return -1;
    FString Text;
    const INT Result = MakeMacroLineText(Item->GetActionID(), Text);
    // A refused drop leaves the line's text as it was and posts the system message to the chat
    // window. Nothing is posted when the message, the console or the chat window is missing.
    if (Result == ACTIONMACRO_Refused) {
        ZConsoleWnd* Console = ActionWndConsole();
        ZCConsole* Root = Console ? Console->GetInGameConsole() : nullptr;
        const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(ACTIONWND_MACRO_REFUSED_MSG);
        if (ZConsoleChatWindow* Chat = Root ? Root->GetChatWindow() : nullptr)
            if (Msg) Chat->AddChatMessage(*Msg->Text, ActionWndRefusedColor, ActionWndChatTypeSystem, 0);
    } else if (Result == ACTIONMACRO_Text) {
        // The line is emptied before the text goes in. Empty text leaves it blank.
        Line->Clear();
        if (Text.Len()) Line->SetString(*Text, 1);
    }
    // The drop highlight is removed whatever the outcome, including a too-long text that changes
    // nothing else.
    Line->SetHighLight(0);
    return Result;
    unguard;
}

// ---- The list window ------------------------------------------------------------------------

ZCActionItemListWnd::~ZCActionItemListWnd() { ConditionalDestroy(); }

INT ZCActionItemListWnd::OnCreate() {
    guard(ZCActionItemListWnd::OnCreate);
    // The base result is ignored; creation always reports 1.
    ZCWnd::OnCreate();
    for (INT i = 0; i < ACTIONLIST_GRIDS; i++) {
        const FActionWndGridRow& Row = ActionWndGridRows[i];
        ZCActionItemWnd* Grid =
            new ZCActionItemWnd(Row.Category, Row.Columns, Row.Rows, ActionWndGridMaxItems, ActionWndGridIconSize);
        // Each grid keeps the pointer AdoptChild gives back, and all later grid calls go through
        // those pointers.
        Grid->SetPosition(Row.X, Row.Y, Row.Width, Row.Height, 0, 0, 3);
        m_pGrids[i] = AdoptChild(Grid, ZWS_POSTPAINT | ZWS_SHOW);
    }
    return 1;
    unguard;
}

INT ZCActionItemListWnd::OnDestroy() {
    guard(ZCActionItemListWnd::OnDestroy);
    // The pointers are nulled before the base destroys the children, so Clear or AddItem after
    // destruction reach no grid.
    for (ZCActionItemWnd*& Grid : m_pGrids) Grid = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCActionItemListWnd::Clear() {
    guard(ZCActionItemListWnd::Clear);
    for (ZCActionItemWnd* Grid : m_pGrids)
        if (Grid) Grid->Clear();
    unguard;
}

// Each grid's Initialize clears it before refilling, so this call replaces the lists rather than
// appending to them.
void ZCActionItemListWnd::AddItem() {
    guard(ZCActionItemListWnd::AddItem);
    for (ZCActionItemWnd* Grid : m_pGrids)
        if (Grid) Grid->Initialize();
    unguard;
}

INT ZCActionItemListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCActionItemListWnd::OnPaint);
    if (!Device) return 1;
    // The first heading sits above the window's own top edge.
    Device->SetClip(m_Rect.X, m_Rect.Y - ActionWndHeadingRoom, m_Rect.Width, m_Rect.Height + ActionWndHeadingRoom);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // A heading whose system string is missing is skipped; its grid still shows.
    for (const FActionWndGridRow& Row : ActionWndGridRows)
        if (const TCHAR* Heading = GQ5GameData.GetSystemString(Row.Heading))
            Device->DrawTextW(Row.HeadingX, Row.HeadingY, ActionWndHeadingColor, Heading);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- The page -------------------------------------------------------------------------------

ZCActionWnd::~ZCActionWnd() { ConditionalDestroy(); }

INT ZCActionWnd::OnCreate() {
    guard(ZCActionWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.ActionWnd.Action_Back"), 1);
    ZCActionItemListWnd* List = new ZCActionItemListWnd();
    // The list covers the whole page, so the grid and heading positions in the table are page
    // coordinates.
    List->SetPosition(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 3);
    m_pListWnd = AdoptChild(List, ZWS_SHOW);
    return 1;
    unguard;
}

INT ZCActionWnd::OnDestroy() {
    guard(ZCActionWnd::OnDestroy);
    m_pListWnd = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCActionWnd::ShowWindow() {
    guard(ZCActionWnd::ShowWindow);
    // The grids are emptied before the page shows and refilled after. Each showing therefore
    // reflects the current pet, summon, craft class and pawn state.
    if (m_pListWnd) m_pListWnd->Clear();
    ZCWnd::ShowWindow();
    if (m_pListWnd) m_pListWnd->AddItem();
    unguard;
}

void ZCActionWnd::Clear() {
    guard(ZCActionWnd::Clear);
    if (m_pListWnd) m_pListWnd->Clear();
    unguard;
}

// Names, descriptions and icons are copied into items when they are built, so a language change
// needs this full rebuild.
void ZCActionWnd::ResetItemLanguage() {
    guard(ZCActionWnd::ResetItemLanguage);
    if (!m_pListWnd) return;
    m_pListWnd->Clear();
    m_pListWnd->AddItem();
    unguard;
}

INT ZCActionWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCActionWnd::OnPaint);
    // Without a background texture nothing is drawn, but painting still reports success.
    if (!Device || !m_pBackTexture) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The texture is drawn 1:1 from its top-left corner, source and target the same size as the
    // page.
    Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height,
                        m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// The main window's third page (and the script's SetTabActionWnd) makes this window.
[[maybe_unused]] static const UBOOL GActionWndPageMakerSet =
    (ZConsoleWnd::TabPageMaker(2) = []() -> ZCWnd* { return new ZCActionWnd(); }, 1);
// The hand-built main window's action tab: the page under the tabs, 256 x 335.
static ZCWnd* ActionWndMakeMainPage() {
    // The page sits 66 pixels down, under the main window's tabs.
    ZCActionWnd* Wnd = new ZCActionWnd();
    Wnd->SetPosition(0, 66, 256, 335);
    return Wnd;
}
// The row is built during static initialization and hands ActionWndMakeMainPage to the main window
// for MAINTAB_Action.
[[maybe_unused]] static const ZCMainWnd::FPageMakerRow GActionMainPageRow(MAINTAB_Action, &ActionWndMakeMainPage);
