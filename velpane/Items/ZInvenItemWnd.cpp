// ZCInvenItemWnd: the inventory's grids. Items by server id, the adena sum, painting with
// outlines, using an item (double click, right click) and releasing a dragged one.
#include "ZInventoryWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "User.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEquipItemWnd.h"
#include "ZGDevice.h"
#include "ZInvenDropTargets.h"
#include "ZInvenItemDrop.h"

namespace {

const TCHAR* const InvenGridOutlineDown = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine_down");
const TCHAR* const InvenGridOutline = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine");
constexpr INT InvenGridInset = ZCItemWnd::ITEMWND_PAINT_INSET;
constexpr INT InvenGridNoUseKind = 5;   // an item of this kind is not used by a drop on the paper doll
constexpr INT InvenSpecialDropKind = 2; // an etc item ...
constexpr INT InvenSpecialDropSubtype = 8;  // ... of this subtype asks its own drop question
constexpr DWORD InvenDropBlockedColor = 0xFFDCDCDC;

}  // namespace

ZCInvenItemWnd::ZCInvenItemWnd() {}

ZCInvenItemWnd::ZCInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCInvenItemWnd::~ZCInvenItemWnd() { ConditionalDestroy(); }

INT ZCInvenItemWnd::OnCreate() {
    guard(ZCInvenItemWnd::OnCreate);
    ZCItemWnd::OnCreate();
    m_pOutlineDownTexture = LoadTexture(InvenGridOutlineDown, 0);
    m_pOutlineTexture = LoadTexture(InvenGridOutline, 0);
    return 1;
    unguard;
}

ZCInventoryWnd* ZCInvenItemWnd::GetInventoryParent() const { return Cast<ZCInventoryWnd>(GetParentWnd()); }

// ---- Items ----------------------------------------------------------------------------------

INT ZCInvenItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCInvenItemWnd::AddItem);
    return AppendItemOfKind(Info, TOOLTIP_INVENTORY);
    unguard;
}

UBOOL ZCInvenItemWnd::FindIndexByServerID(INT ServerID, INT& OutIndex) const {
    const INT Index = FindIndexOfServerID(ServerID);
    if (Index == INDEX_NONE) return 0;
    OutIndex = Index;
    return 1;
}

UBOOL ZCInvenItemWnd::HasServerID(INT ServerID) const {
    INT Index = -1;
    return FindIndexByServerID(ServerID, Index);
}

INT ZCInvenItemWnd::RemoveItemByServerID(INT ServerID) {
    guard(ZCInvenItemWnd::RemoveItemByServerID);
    return RemoveItemOfServerID(ServerID);
    unguard;
}

INT ZCInvenItemWnd::UpdateItemInfo(const ZItemInfo& Info) {
    guard(ZCInvenItemWnd::UpdateItemInfo);
    return UpdateItemOfServerID(Info, TOOLTIP_INVENTORY);
    unguard;
}

SQWORD ZCInvenItemWnd::GetAdenaCount() const {
    SQWORD Sum = 0;
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i) && m_Items(i)->ClassID == ADENA_CLASS_ID) Sum += m_Items(i)->Count;
    return Sum;
}

void ZCInvenItemWnd::MoveItem(INT From, INT To) {
    if (From < 0 || From >= m_Items.Num() || To < 0 || To >= m_Items.Num() || From == To) return;
    ZCItem* Item = m_Items(From);
    m_Items.Remove(From);
    m_Items.InsertItem(To, Item);
    // The pressed item stays the pressed item wherever it now stands: a new item the server
    // puts first moves every other one while a drag is under way, and the release acts on
    // the item at the pressed index.
    auto Follow = [From, To](INT& Index) {
        if (Index == From) Index = To;
        else if (From < Index && Index <= To) Index--;
        else if (To <= Index && Index < From) Index++;
    };
    Follow(m_nSelectedIndex);
    Follow(m_nClickIndex);
}

// ---- Painting -------------------------------------------------------------------------------

INT ZCInvenItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCItemWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X - 1, m_Rect.Y - 1, (INT)m_Rect.Width + 2, (INT)m_Rect.Height + 3);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT Columns = m_nColumns < 1 ? 1 : m_nColumns;
    const INT PitchX = m_nCellWidth + m_nGapX, PitchY = m_nCellHeight + m_nGapY;
    const INT LastY = PitchY * m_nRows + InvenGridInset;
    auto Frame = [&](UTexture* Tex, INT X, INT Y, INT Size) {
        if (Tex) Device->DrawTexture(X - 1, Y - 1, Size, Size, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
    };
    INT SelectedX = 0, SelectedY = 0;
    UBOOL bSelectedShown = 0;
    const INT First = m_nTopRow * Columns;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        const INT X = InvenGridInset + ((i - First) % Columns) * PitchX;
        const INT Y = InvenGridInset + ((i - First) / Columns) * PitchY;
        if (Y >= LastY) break;
        ZCItem* Item = m_Items(i);
        if (!Item) continue;
        if (UTexture* Icon = Item->GetIcon())
            Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
        if (Item->IsSelected()) {
            Frame(m_pClickTexture, X, Y, OUTLINE_SELECT);
        } else {
            Frame(m_pOutlineDownTexture, X, Y, OUTLINE_SELECT);
            Frame(m_pOutlineTexture, X, Y, OUTLINE_NORMAL);
        }
        if (i == m_nSelectedIndex) SelectedX = X, SelectedY = Y, bSelectedShown = 1;
    }
    DrawMovingStackCount(Device, bSelectedShown ? GetItem(m_nSelectedIndex) : nullptr, SelectedX - 1, SelectedY - 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- Mouse ----------------------------------------------------------------------------------

INT ZCInvenItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCInvenItemWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nHoverIndex = GetItemIndexAt(ZCPoint(X, Y), ZCPoint(InvenGridInset, InvenGridInset));
    if (m_nHoverIndex != m_nClickIndex) m_nClickIndex = -1;
    if (!HasFocus()) return 1;
    if (m_bPressed && IsValidItem(m_nSelectedIndex)) {
        UTexture* Overlay = nullptr;
        if (GConsoleServices && GConsoleServices->GetMoveAllItemState() == MOVEALL_Armed)
            Overlay = GConsoleServices->GetMoveAllItemTexture();
        SetQ5Cursor(ITEMWND_DRAG_CURSOR, m_Items(m_nSelectedIndex)->GetIcon(), Overlay);
        LockCursor();
    }
    InvenHighlightButtons(this, X, Y);
    return 1;
    unguard;
}

void ZCInvenItemWnd::UseItemAt(INT X, INT Y) {
    guard(ZCInvenItemWnd::UseItemAt);
    ZCItem* Item = GetItem(GetItemIndexAt(ZCPoint(X, Y), ZCPoint(InvenGridInset, InvenGridInset)));
    if (!Item || !GConsoleWnd) return;
    if (Item->ItemValue18) {
        ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_UseByName, INVENMSG_UseByName, 0, 0);
        GConsoleWnd->ShowDialogBox(Info);
    } else if (Item->GetConfirmMsg() > 0) {
        ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_UseConfirm, Item->GetConfirmMsg(), 0, 0);
        GConsoleWnd->ShowDialogBox(Info);
    } else {
        GConsoleWnd->RequestUseItem(Item->ServerID);
    }
    unguard;
}

INT ZCInvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCInvenItemWnd::OnLButtonDblClick);
    (void)WParam;
    // The press that follows selects without arming a drag, and the release that follows
    // neither moves nor drops.
    m_bSkipPress = 1;
    m_bPressed = 0;
    UseItemAt(UnpackPointX(LParam), UnpackPointY(LParam));
    m_bDblClicked = 1;
    ClearSelect();
    return 1;
    unguard;
}

INT ZCInvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCInvenItemWnd::OnRButtonDown);
    (void)WParam;
    UseItemAt(UnpackPointX(LParam), UnpackPointY(LParam));
    if (GConsoleWnd) GConsoleWnd->StopAllMacroExecution();
    m_bPressed = 0;
    return 1;
    unguard;
}

// The release of an item pressed in this grid:
//   1. the pressed index names no item, the press armed nothing, the release ends a double
//      click: nothing (flags cleared)
//   2. inside the grid: the item moves to the cell (an empty cell past the last item puts
//      it at the end)
//   3. outside: ReleaseOutside decides by the window under the point
INT ZCInvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCInvenItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    const INT Pressed = m_nSelectedIndex;
    if (Pressed < 0 || Pressed >= m_Items.Num()) {
        m_bPressed = 0;
        return 1;
    }
    if (!m_bPressed || m_bDblClicked) {
        m_bPressed = m_bDblClicked = 0;
        return 1;
    }
    ZCItem* Item = m_Items(Pressed);
    if (!Item) {
        m_bPressed = 0;
        return 1;
    }
    if (HitTest(X, Y)) {
        const INT Target = GetItemIndexAt(ZCPoint(X, Y), ZCPoint(InvenGridInset, InvenGridInset));
        if (Target != Pressed && Target >= 0) {
            if (Target < m_Items.Num()) {
                MoveItem(Pressed, Target);
            } else {
                MoveItem(Pressed, m_Items.Num() - 1);
                m_nSelectedIndex = m_Items.Num() - 1;
            }
        }
    } else {
        ReleaseOutside(Item, X, Y);
    }
    m_bPressed = m_bDblClicked = 0;
    return 1;
    unguard;
}

// Outside the grid, by the window under the point:
//   none found                           nothing
//   the paper doll                       used (equipping is a use), unless of kind 5
//   a hot-bar slot                       registered there as a shortcut
//   the pet's inventory                  given: one item at once; a stack asks how many
//                                        (dialog 54), a whole stack goes after the count check
//   a button of an inventory window      destroyed (trash) or registered as a recipe
//   the recipe book's grid, an inventory window or a window inside the game's inventory
//                                        nothing
//   anything else (the world)            dropped to the ground (ReleaseToWorld)
void ZCInvenItemWnd::ReleaseOutside(ZCItem* Item, INT X, INT Y) {
    guard(ZCInvenItemWnd::ReleaseOutside);
    ZCWndHandle* Handle = FindVelpane(X, Y);
    if (!Handle || !GConsoleWnd) return;
    ZCWnd* Target = InvenWndOfHandle(Handle);
    if (!Target) {
        ReleaseToWorld(Item);
        return;
    }
    if (ZCEquipItemWnd* Doll = Cast<ZCEquipItemWnd>(Target)) {
        Doll->GetCellAt(X, Y);
        if (Item->ItemType != InvenGridNoUseKind) GConsoleWnd->RequestUseItem(Item->ServerID);
        ClearSelect();
        m_nSelectedIndex = -1;
        return;
    }
    if (ZItemShortcutSlotTarget* Slot = dynamic_cast<ZItemShortcutSlotTarget*>(Target)) {
        InvenRegisterShortcut(Slot->GetShortcutID(), Item->ServerID);
        ClearSelect();
        m_nSelectedIndex = -1;
        return;
    }
    if (dynamic_cast<ZItemPetInventoryTarget*>(Target)) {
        if (!Item->IsStackable() || Item->Count < 2) {
            InvenGiveToPet(Item->ServerID, 1);
        } else if (GConsoleWnd->GetMoveAllItemState() == MOVEALL_None) {
            ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_GiveToPet, INVENMSG_PetCountGrid, 0, 1);
            GConsoleWnd->ShowDialogBox(Info);
        } else if (GConsoleWnd->CheckItemLimit(Item->ClassID, Item->Count)) {
            InvenGiveToPet(Item->ServerID, Item->Count);
        }
        return;
    }
    if (Target->IsA(ZCButton::StaticClass())) {
        if (ZCInventoryWnd* Inventory = Cast<ZCInventoryWnd>(Target->GetParentWnd())) {
            InvenResetButtons(Inventory);
            InvenDropOnButtons(Inventory, Item, X, Y, m_pHandle);
            return;
        }
    }
    ZCConsole* Root = GConsoleWnd->GetInGameConsole();
    ZCWnd* GameInventory = Root ? Root->GetWnd(CWND_Inventory) : nullptr;
    if (dynamic_cast<ZItemRecipeBookTarget*>(Target) || Target->IsA(ZCInventoryWnd::StaticClass()) ||
        (GameInventory && Target->IsChildOf(GameInventory)))
        return;
    ReleaseToWorld(Item);
    unguard;
}

// A drop to the ground. Over an actor nothing happens. A single item asks in the grid's own
// dialog (400; the special etc items 651 in the general dialog); a stack asks how many (71)
// or, with the whole stack on the move, confirms the whole stack (1833) after the count check
// (refused while the player may not drop a whole stack: message 179 in the chat).
void ZCInvenItemWnd::ReleaseToWorld(ZCItem* Item) {
    guard(ZCInvenItemWnd::ReleaseToWorld);
    if (GConsoleWnd->GetTargetedActor(1)) return;
    const FQ5ItemData* Data = GQ5GameData.GetItemData(Item->ClassID);
    const UBOOL bSpecial = Data && Data->Kind == InvenSpecialDropKind && Data->Subtype == InvenSpecialDropSubtype;
    auto Dialog = [&](INT DialogID, INT Message, UBOOL bCountEntry) {
        ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, DialogID, Message, 0, bCountEntry);
        Info.OwnerHandle = m_pHandle;
        Info.DropX = GConsoleWnd->PointerLocation[0];
        Info.DropY = GConsoleWnd->PointerLocation[1];
        Info.DropZ = GConsoleWnd->PointerLocation[2];
        return Info;
    };
    if (bSpecial) {
        ZCDialogBoxInfo Info = Dialog(INVENDLG_Drop, INVENMSG_DropSpecial, 0);
        GConsoleWnd->ShowDialogBox(Info);
        return;
    }
    if (!Item->IsStackable() || Item->Count < 2) {
        PopItemDlg(Dialog(INVENDLG_Drop, INVENMSG_Drop, 0));
        return;
    }
    if (GConsoleWnd->GetMoveAllItemState() == MOVEALL_None) {
        ZCDialogBoxInfo Info = Dialog(INVENDLG_Drop, INVENMSG_DropCount, 1);
        GConsoleWnd->ShowDialogBox(Info);
        return;
    }
    if (GConsoleWnd->IsPlayerDropBlocked()) {
        if (ZCConsole* Root = GConsoleWnd->GetInGameConsole())
            if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(INVENMSG_DropBlocked))
                Root->AddSystemChatMessage(*Msg->Text, 0, InvenDropBlockedColor);
        return;
    }
    if (!GConsoleWnd->CheckItemLimit(Item->ClassID, Item->Count)) return;
    ZCDialogBoxInfo Info = Dialog(INVENDLG_DropAll, INVENMSG_DropAll, 0);
    Info.MaxCount = Item->Count;
    PopItemDlg(Info);
    unguard;
}
