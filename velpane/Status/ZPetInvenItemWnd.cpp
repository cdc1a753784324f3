// ZCPetInvenItemWnd: the pet's item grid (ZPetWnd.h). Items by server id, painting with the
// equipped mark, use by double or right click, reordering by drag, and the release outside
// the grid: to the player's inventory or paper doll (taken out of the pet's inventory) or to
// a hot-bar slot (registered as the pet's item).
#include "ZPetWnd.h"

#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEquipItemWnd.h"
#include "ZGDevice.h"
#include "ZInvenItemDrop.h"
#include "ZInventoryWnd.h"
#include "ZItem.h"
#include "ZTooltip.h"

namespace {

const TCHAR* const PetGridEquippedMark = TEXT("q5ui_vd3.PetWnd.petitem_click");
const TCHAR* const PetGridOutline = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine");
constexpr INT PetGridInset = ZCItemWnd::ITEMWND_PAINT_INSET;
constexpr INT PetGridStackCells = 10;

}  // namespace

ZCPetInvenItemWnd::ZCPetInvenItemWnd() {}

ZCPetInvenItemWnd::ZCPetInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCPetInvenItemWnd::~ZCPetInvenItemWnd() { ConditionalDestroy(); }

INT ZCPetInvenItemWnd::OnCreate() {
    guard(ZCPetInvenItemWnd::OnCreate);
    ZCItemWnd::OnCreate();
    m_pEquippedTexture = LoadTexture(PetGridEquippedMark, 0);
    m_pOutlineTexture = LoadTexture(PetGridOutline, 0);
    return 1;
    unguard;
}

// ---- Items ------------------------------------------------------------------------------------

INT ZCPetInvenItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCPetInvenItemWnd::AddItem);
    return AppendItemOfKind(Info, TOOLTIP_INVENTORY);
    unguard;
}

UBOOL ZCPetInvenItemWnd::HasItem(INT ServerID, INT& OutIndex) const {
    const INT Index = FindIndexOfServerID(ServerID);
    if (Index == INDEX_NONE) return 0;
    OutIndex = Index;
    return 1;
}

UBOOL ZCPetInvenItemWnd::HasItem(INT ServerID) const {
    INT Index = -1;
    return HasItem(ServerID, Index);
}

ZCItem* ZCPetInvenItemWnd::FindItem(INT ServerID) const {
    INT Index = -1;
    return HasItem(ServerID, Index) ? m_Items(Index) : nullptr;
}

INT ZCPetInvenItemWnd::UpdateItem(const ZItemInfo& Info) {
    guard(ZCPetInvenItemWnd::UpdateItem);
    return UpdateItemOfServerID(Info, TOOLTIP_INVENTORY);
    unguard;
}

INT ZCPetInvenItemWnd::DeleteItem(INT ServerID) {
    guard(ZCPetInvenItemWnd::DeleteItem);
    return RemoveItemOfServerID(ServerID);
    unguard;
}

void ZCPetInvenItemWnd::MoveItem(INT From, INT To) {
    if (!IsValidItem(From) || To < 0 || From == To) return;
    ZCItem* Item = m_Items(From);
    m_Items.Remove(From);
    if (To >= m_Items.Num()) m_Items.AddItem(Item);
    else m_Items.InsertItem(To, Item);
}

// ---- Painting -----------------------------------------------------------------------------------

// From the top row on: cells 5 pixels apart in a row, rows 3 apart, until a new row's y
// reaches the shown rows' height. Per item: the selection frame when selected, the outline,
// the icon and, on an equipped item, the equipped mark. A whole stack on the move shows its
// count over its cell.
INT ZCPetInvenItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCPetInvenItemWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X - 1, m_Rect.Y - 1, (INT)m_Rect.Width + 2, (INT)m_Rect.Height + 2);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    const INT Columns = m_nColumns < 1 ? 1 : m_nColumns;
    const INT StopY = (m_nCellHeight + 1) * m_nRows;
    auto Frame = [&](UTexture* Tex, INT X, INT Y) {
        if (Tex) Device->DrawTexture(X - 1, Y - 1, FRAME_SIZE, FRAME_SIZE, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
    };
    INT X = PetGridInset, Y = PetGridInset, InRow = 0;
    INT SelectedX = 0, SelectedY = 0;
    ZCItem* SelectedDrawn = nullptr;
    const INT First = m_nTopRow * Columns;
    for (INT i = First < 0 ? 0 : First; i < m_Items.Num(); i++) {
        if (InRow == Columns) {
            InRow = 0;
            X = PetGridInset;
            Y += m_nCellHeight + m_nGapY;
            if (Y >= StopY) break;
        }
        ZCItem* Item = m_Items(i);
        if (Item) {
            if (Item->IsSelected()) {
                Frame(m_pClickTexture, X, Y);
                SelectedDrawn = Item, SelectedX = X, SelectedY = Y;
            }
            Frame(m_pOutlineTexture, X, Y);
            if (UTexture* Icon = Item->GetIcon())
                Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
            if (Item->Equipped && m_pEquippedTexture)
                Device->DrawTexture(X, Y, EQUIPPED_MARK, EQUIPPED_MARK, 0, 0, m_pEquippedTexture->USize,
                                    m_pEquippedTexture->VSize, m_pEquippedTexture, 255);
        }
        X += m_nCellWidth + m_nGapX;
        InRow++;
    }
    DrawMovingStackCount(Device, SelectedDrawn, SelectedX - 1, SelectedY - 1);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

// ---- Mouse ----------------------------------------------------------------------------------------

// A double click uses the item: the press that follows arms no drag (the item window's skip
// flag) and the release that follows does nothing.
INT ZCPetInvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCPetInvenItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bSkipPress = 1;
    m_bPressed = 0;
    const INT Index = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)), ZCPoint(PetGridInset, PetGridInset));
    if (IsValidItem(Index) && GConsoleWnd) GConsoleWnd->RequestPetUseItem(m_Items(Index)->ServerID);
    m_bDropSuppressed = 1;
    ClearSelect();
    m_nSelectedIndex = -1;
    return 1;
    unguard;
}

INT ZCPetInvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCPetInvenItemWnd::OnRButtonDown);
    (void)WParam;
    const INT Index = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)), ZCPoint(PetGridInset, PetGridInset));
    if (IsValidItem(Index) && GConsoleWnd) GConsoleWnd->RequestPetUseItem(m_Items(Index)->ServerID);
    m_bPressed = 0;
    return 1;
    unguard;
}

// The release of an item pressed in this grid:
//   the pressed index names no item            nothing
//   no drag armed, or right after a double click nothing
//   inside the grid                            the item moves to the cell (an empty cell past
//                                              the last item puts it at the end)
//   outside                                    ReleaseOutside
INT ZCPetInvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCPetInvenItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    const INT Pressed = m_nSelectedIndex;
    if (!IsValidItem(Pressed)) {
        m_bPressed = 0;
        return 1;
    }
    if (m_bPressed && !m_bDropSuppressed) {
        if (HitTest(X, Y)) {
            const INT Target = GetItemIndexAt(ZCPoint(X, Y), ZCPoint(PetGridInset, PetGridInset));
            if (Target >= 0 && Target != Pressed) {
                MoveItem(Pressed, Target);
                m_nSelectedIndex = Target < m_Items.Num() ? Target : m_Items.Num() - 1;
            }
        } else {
            ReleaseOutside(m_Items(Pressed), X, Y);
        }
    }
    m_bDropSuppressed = 0;
    m_bPressed = 0;
    return 1;
    unguard;
}

void ZCPetInvenItemWnd::TakeOut(INT ServerID, INT Count) {
    if (!GConsoleWnd) return;
    Q5ParamStack Stack(PetGridStackCells);
    Stack.PushBack(ServerID);
    Stack.PushBack(Count);
    Stack.PushBack(0);
    GConsoleWnd->RequestGetItemFromPet(&Stack);
}

// Outside the grid, by the window under the point:
//   the player's inventory grid or paper doll   taken out: a stack of 2 or more asks how many
//                                               (dialog 55), or with the whole stack on the
//                                               move goes whole after the count check; any
//                                               other item goes singly
//   a hot-bar slot                              registered there as the pet's item
//   anything else                               nothing
void ZCPetInvenItemWnd::ReleaseOutside(ZCItem* Item, INT X, INT Y) {
    guard(ZCPetInvenItemWnd::ReleaseOutside);
    if (!Item || !GConsoleWnd) return;
    ZCWnd* Target = InvenWndOfHandle(FindVelpane(X, Y));
    if (!Target) return;
    // The engine's class test: whatever its tree counts as an inventory grid or paper doll.
    if (Target->IsA(ZCInvenItemWnd::StaticClass()) || Target->IsA(ZCEquipItemWnd::StaticClass())) {
        if (Item->IsStackable() && Item->Count > 1) {
            if (GConsoleWnd->GetMoveAllItemState() == MOVEALL_None) {
                ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, DIALOG_TAKE_OUT, MSG_TAKE_OUT, 0, 1);
                Info.OwnerHandle = m_pHandle;
                GConsoleWnd->ShowDialogBox(Info);
            } else if (GConsoleWnd->CheckItemLimit(Item->ClassID, Item->Count)) {
                TakeOut(Item->ServerID, Item->Count);
            }
        } else {
            TakeOut(Item->ServerID, 1);
        }
        return;
    }
    if (ZItemShortcutSlotTarget* Slot = dynamic_cast<ZItemShortcutSlotTarget*>(Target)) {
        Q5ParamStack Stack(PetGridStackCells);
        Stack.PushBack(SHORTCUT_ITEM);
        Stack.PushBack(Slot->GetShortcutID());
        Stack.PushBack(Item->ServerID);
        Stack.PushBack(SHORTCUT_OWNER_PET);
        GConsoleWnd->RequestShortCutReg(&Stack);
        ClearSelect();
        m_nSelectedIndex = -1;
    }
    unguard;
}
