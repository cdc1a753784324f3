// ZCEquipItemWnd: the paper doll's items and henna symbols, its painting and tooltips, the
// press, the unequip clicks and the release of a dragged item.
#include "ZEquipItemWnd.h"

#include <memory>

#include "GameData.h"
#include "UnParamStack.h"
#include "User.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZInvenDropTargets.h"
#include "ZInvenItemDrop.h"
#include "ZInventoryWnd.h"

namespace {

// Each of these textures is loaded once in OnCreate. Every drawing step that uses one checks it
// for null first and then draws nothing, so a missing texture only leaves its layer out.
const TCHAR* const EquipClickTexture = TEXT("q5ui.Velpane.item_click");
const TCHAR* const EquipOutlineDownTexture = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine_down");
const TCHAR* const EquipOutlineTexture = TEXT("q5ui_vd3.InventoryWnd.Inventory_OutLine");
const TCHAR* const EquipDualCapTexture = TEXT("Q5UI.InventoryWnd.Icon_dualcap");
const TCHAR* const EquipHennaMarkTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_Mark");
const TCHAR* const EquipHennaDimTexture = TEXT("Default.ChatBack");

// The cells' corners (relative to the paper doll), by column and by row.
constexpr INT EquipCellXs[ZCEquipItemWnd::COLUMNS] = {7, 46, 85, 130, 169};
// Cell n sits in column n % 5 and row n / 5. Cell 12, for example, is column 2, row 2, so its
// corner is (85, 83). The gaps between entries exceed the default 32-pixel cell, so GetCellAt's
// inclusive edges never reach two cells.
constexpr INT EquipCellYs[ZCEquipItemWnd::ROWS] = {7, 45, 83};
constexpr INT EquipSharedCell = 5;  // where a weapon sharing a slot is drawn

// Body-part bits of the earring and ring slots, and the unequip bits of each of the
// player's two slots.
constexpr INT EquipEarringBits = 0x2 | 0x4;
constexpr INT EquipRingBits = 0x10 | 0x20;
// Entry i pairs with the player's i-th earring or ring id in GetUnequipMask: a ring worn in the
// second place sends 0x20.
constexpr INT EquipEarringSlotBits[2] = {0x2, 0x4};
constexpr INT EquipRingSlotBits[2] = {0x10, 0x20};
constexpr INT EquipStackCells = 10;

// The cells a multi-cell slot covers after its first: the part (1-4) drawn on each.
struct FEquipPartCell {
    INT Cell, Part;
};
struct FEquipMultiSlot {
    INT Slot, Primary;
    FEquipPartCell Parts[4];  // Part 0 ends the list
};
// Each row gives the slot, its primary cell and the cells it paints. The primary cell also appears
// in Parts with part 1, so it is painted too. Slot 16, for instance, draws part 1 on cell 5 and
// part 2 on cell 7, with the dual-cap overlay on cell 7 only.
const FEquipMultiSlot EquipMultiSlots[] = {
    {15, 6, {{6, 1}, {11, 2}, {0, 0}, {0, 0}}},
    {16, 5, {{5, 1}, {7, 2}, {0, 0}, {0, 0}}},
    {17, 6, {{6, 1}, {11, 2}, {10, 3}, {12, 4}}},
    {18, 0, {{0, 1}, {2, 2}, {0, 0}, {0, 0}}},
};

// Linear search over the four rows. A slot outside 15-18 yields nullptr, which OnPaint and
// PrimaryCellOfSlot treat as nothing to draw or no cell.
const FEquipMultiSlot* EquipMultiSlotOf(INT Slot) {
    for (const FEquipMultiSlot& M : EquipMultiSlots)
        if (M.Slot == Slot) return &M;
    return nullptr;
}

// Single cells are slots 0-14 and multi-cell slots are 15-18. Slot 19 and -1 fall in neither, so
// they get no cell and no painting.
UBOOL EquipIsSingleCell(INT Slot) { return Slot >= 0 && Slot < ZCEquipItemWnd::CAPACITY; }
UBOOL EquipIsMultiCell(INT Slot) { return Slot >= ZCEquipItemWnd::SLOT_FIRST_MULTI && Slot <= ZCEquipItemWnd::SLOT_LAST_MULTI; }

// A picture is taken only when it has a name and has loaded.
UTexture* EquipPart(const TCHAR* Name, UTexture* Tex) { return (Name && Name[0] && Tex) ? Tex : nullptr; }

// A null or empty name still loads a texture, the default black one, so a part pointer is set even
// when the record names no part. EquipPart therefore checks the name as well as the texture.
UTexture* EquipLoadIcon(const TCHAR* Name) { return ZCObject::LoadTexture((Name && Name[0]) ? Name : TEXT("Default.BlackTexture"), 1); }

}  // namespace

// ---- ZCHennaItem ----------------------------------------------------------------------------

ZCHennaItem::~ZCHennaItem() { ConditionalDestroy(); }

// ---- Construction ---------------------------------------------------------------------------

ZCEquipItemWnd::ZCEquipItemWnd() {}

// The default constructor keeps the member's 32-pixel cell size. The cell size drives hit tests,
// cell drawing and tooltip placement.
ZCEquipItemWnd::ZCEquipItemWnd(INT CellSize) : m_CellSize(CellSize) {}

// Clear leaves the henna symbols in place, so they are deleted separately before the engine object
// goes.
ZCEquipItemWnd::~ZCEquipItemWnd() {
    Clear();
    DeleteHennaSymbols();
    ConditionalDestroy();
}

INT ZCEquipItemWnd::OnCreate() {
    guard(ZCEquipItemWnd::OnCreate);
    // The base creation runs first, then the six shared textures are loaded. The result is 1
    // whether or not any load found its texture.
    ZCWnd::OnCreate();
    m_pClickTexture = LoadTexture(EquipClickTexture, 0);
    m_pOutlineDownTexture = LoadTexture(EquipOutlineDownTexture, 0);
    m_pOutlineTexture = LoadTexture(EquipOutlineTexture, 0);
    m_pDualCapTexture = LoadTexture(EquipDualCapTexture, 0);
    m_pHennaMarkTexture = LoadTexture(EquipHennaMarkTexture, 0);
    m_pDimTexture = LoadTexture(EquipHennaDimTexture, 0);
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnDestroy() {
    guard(ZCEquipItemWnd::OnDestroy);
    // Only the equipped items go here. Henna symbols survive until the destructor or
    // DeleteHennaSymbols.
    Clear();
    return ZCWnd::OnDestroy();
    unguard;
}

// ---- Items ----------------------------------------------------------------------------------

void ZCEquipItemWnd::Clear() {
    guard(ZCEquipItemWnd::Clear);
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        // If the console's move-all state points at this item, it is reset before the delete, so
        // that state never holds a deleted item.
        if (GConsoleServices) {
            ZCItem* Moving = nullptr;
            GConsoleServices->GetMoveAllItemState(&Moving);
            if (Moving == Item) GConsoleServices->SetMoveAllItemState(0, nullptr);
        }
        delete Item;
    }
    m_Items.Empty();
    // The selected index and the sharing flag are reset because both describe the list that has
    // just been emptied.
    m_SelectedIndex = -1;
    m_bSlotShared = 0;
    unguard;
}

INT ZCEquipItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCEquipItemWnd::AddItem);
    // CAPACITY is 15 items, matching the cell count, though a multi-cell item covers more than one
    // cell and a slot-19 item covers none.
    if (m_Items.Num() >= CAPACITY) return 0;
    ZCItem* Item = new ZCItem(Info);
    // All five pictures are loaded now. An empty part name gives the default texture, which
    // EquipPart later rejects by its name.
    Item->IconTexture = EquipLoadIcon(Info.IconName);
    Item->IconPartTexture1 = EquipLoadIcon(Info.IconPartName1);
    Item->IconPartTexture2 = EquipLoadIcon(Info.IconPartName2);
    Item->IconPartTexture3 = EquipLoadIcon(Info.IconPartName3);
    Item->IconPartTexture4 = EquipLoadIcon(Info.IconPartName4);
    Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0);
    m_Items.AddItem(Item);
    // Sharing depends on every item's ItemFlag1, so it is recomputed after each add, update and
    // removal.
    UpdateSlotSharing();
    return 1;
    unguard;
}

INT ZCEquipItemWnd::UpdateItemInfo(const ZItemInfo& Info) {
    guard(ZCEquipItemWnd::UpdateItemInfo);
    INT Index = -1;
    // An unknown server id changes nothing and returns 0.
    if (!FindIndexByServerID(Info.ServerID, Index)) return 0;
    // The record is built as a temporary item with its icon and tooltip, then copied into the
    // existing item, so the pointer held in m_Items stays the same. The temporary is freed when
    // the scope ends.
    std::unique_ptr<ZCItem> Temp(new ZCItem(Info));
    Temp->IconTexture = EquipLoadIcon(Info.IconName);
    Temp->Tooltip.SetItemTooltipInfo(Temp.get(), TOOLTIP_INVENTORY, 0);
    ZCItem* Item = m_Items(Index);
    Item->CopyItemInfo(Temp.get());
    // Only the first picture is loaded for a change: a multi-cell item then shows it on every
    // cell it covers, as the engine does until the next full list.
    Item->IconPartTexture1 = Item->IconPartTexture2 = Item->IconPartTexture3 = Item->IconPartTexture4 = nullptr;
    UpdateSlotSharing();
    return 1;
    unguard;
}

INT ZCEquipItemWnd::RemoveItemByServerID(INT ServerID) {
    guard(ZCEquipItemWnd::RemoveItemByServerID);
    INT Index = -1;
    if (!FindIndexByServerID(ServerID, Index)) return 0;
    ZCItem* Item = m_Items(Index);
    // The item is taken out of the list before the delete, and the move-all state is reset if it
    // names this item, so nothing keeps the freed pointer.
    m_Items.Remove(Index);
    if (GConsoleServices) {
        ZCItem* Moving = nullptr;
        GConsoleServices->GetMoveAllItemState(&Moving);
        if (Moving == Item) GConsoleServices->SetMoveAllItemState(0, nullptr);
    }
    delete Item;
    // The selection names the selected item wherever it now stands (the drag cursor shows its
    // icon), or nothing once it has gone.
    if (m_SelectedIndex == Index) m_SelectedIndex = -1;
    else if (m_SelectedIndex > Index) m_SelectedIndex--;
    UpdateSlotSharing();
    return 1;
    unguard;
}

UBOOL ZCEquipItemWnd::HasServerID(INT ServerID) const {
    INT Index = -1;
    // Index is a throwaway: only the found flag is returned.
    return FindIndexByServerID(ServerID, Index);
}

// OutIndex is written only on success, so callers start it at -1. The first match in array order
// wins.
UBOOL ZCEquipItemWnd::FindIndexByServerID(INT ServerID, INT& OutIndex) const {
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)->ServerID == ServerID) {
            OutIndex = i;
            return 1;
        }
    return 0;
}

UBOOL ZCEquipItemWnd::HasClassID(INT ClassID) const {
    guard(ZCEquipItemWnd::HasClassID);
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)->ClassID == ClassID) return 1;
    return 0;
    unguard;
}

// This returns the first match in array order, so with two equipped items of the same class the
// second one's enchant is not reported.
INT ZCEquipItemWnd::GetEnchantCount(INT ClassID) const {
    guard(ZCEquipItemWnd::GetEnchantCount);
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)->ClassID == ClassID) return m_Items(i)->Enchant;
    return 0;
    unguard;
}

void ZCEquipItemWnd::ClearAllSelection() {
    // Only the select flag on equipped items is cleared. Henna symbols and m_SelectedIndex are
    // left as they are.
    for (INT i = 0; i < m_Items.Num(); i++) m_Items(i)->ClearSelect();
}

void ZCEquipItemWnd::UpdateSlotSharing() {
    // One equipped item with ItemFlag1 set makes the flag 1. Removing that item and recomputing
    // brings the flag back to 0.
    m_bSlotShared = 0;
    for (INT i = 0; i < m_Items.Num(); i++)
        if (m_Items(i)->ItemFlag1) m_bSlotShared = 1;
}

// ---- Henna symbols --------------------------------------------------------------------------

void ZCEquipItemWnd::AddHennaSymbol(const FQ5HennaData& Henna, INT bActive) {
    guard(ZCEquipItemWnd::AddHennaSymbol);
    ZCHennaItem* Symbol = new ZCHennaItem();
    ZItemInfo::CopyText(Symbol->Name, *Henna.Name);
    ZItemInfo::CopyText(Symbol->Description, *Henna.Description);
    ZItemInfo::CopyText(Symbol->IconName, *Henna.IconName);
    Symbol->ClassID = Henna.HennaID;
    Symbol->bActive = bActive ? 1 : 0;
    Symbol->IconTexture = EquipLoadIcon(Symbol->IconName);
    Symbol->X = HENNA_X;
    // Symbols stack downward in arrival order, relative to the paper doll: the third one (index 2)
    // gets Y = 8 + 27 x 2 = 62. GetHennaIndexAt adds the window's corner. Positions are never
    // recomputed, so symbols are replaced as a set through DeleteHennaSymbols.
    Symbol->Y = HENNA_Y + HENNA_PITCH * m_HennaSymbols.Num();
    Symbol->Width = Symbol->Height = (FLOAT)HENNA_SIZE;
    Symbol->Tooltip.SetItemTooltipInfo(Symbol, TOOLTIP_HENNA, 0);
    m_HennaSymbols.AddItem(Symbol);
    unguard;
}

void ZCEquipItemWnd::DeleteHennaSymbols() {
    for (INT i = 0; i < m_HennaSymbols.Num(); i++) delete m_HennaSymbols(i);
    m_HennaSymbols.Empty();
    // The hover index would point past the emptied list, so it is reset along with it.
    m_HoverHenna = -1;
}

// ---- Cells ----------------------------------------------------------------------------------

INT ZCEquipItemWnd::CellX(INT Cell) { return EquipCellXs[Cell % COLUMNS]; }
INT ZCEquipItemWnd::CellY(INT Cell) { return EquipCellYs[Cell / COLUMNS]; }

// A single cell is its own slot. A multi-cell slot gives its table's primary cell, so slot 17
// gives 6. Slots 19 and -1 give -1.
INT ZCEquipItemWnd::PrimaryCellOfSlot(INT Slot) {
    if (EquipIsSingleCell(Slot)) return Slot;
    const FEquipMultiSlot* Multi = EquipMultiSlotOf(Slot);
    return Multi ? Multi->Primary : -1;
}

// Screen coordinates are compared against each cell's corner plus the window's corner. Both edges
// are inclusive, and the first cell matched wins.
INT ZCEquipItemWnd::GetCellAt(INT X, INT Y) const {
    for (INT Cell = 0; Cell < CAPACITY; Cell++) {
        const INT Left = m_Rect.X + CellX(Cell), Top = m_Rect.Y + CellY(Cell);
        if (X >= Left && X <= Left + m_CellSize && Y >= Top && Y <= Top + m_CellSize) return Cell;
    }
    return -1;
}

INT ZCEquipItemWnd::GetHennaIndexAt(INT X, INT Y) const {
    for (INT i = 0; i < m_HennaSymbols.Num(); i++) {
        const ZCHennaItem* H = m_HennaSymbols(i);
        const INT Left = m_Rect.X + H->X, Top = m_Rect.Y + H->Y;
        if (X >= Left && X <= Left + (INT)H->Width && Y >= Top && Y <= Top + (INT)H->Height) return i;
    }
    return -1;
}

// All cell lookup goes through the console. Without one, every item gets -1 and is neither drawn
// nor clickable.
INT ZCEquipItemWnd::GetEquipSlotIndex(INT BodyPart, INT ServerID) {
    return GConsoleWnd ? GConsoleWnd->GetEquipSlotIndex(BodyPart, ServerID) : -1;
}

// Without a console no henna frames are drawn, though symbols may still be held.
INT ZCEquipItemWnd::GetHennaFrameCount() { return GConsoleWnd ? GConsoleWnd->GetPlayerClassStep() : 0; }

UBOOL ZCEquipItemWnd::IsSharedCellWeapon(INT WeaponType) { return WeaponType == WEAPON_SharedA || WeaponType == WEAPON_SharedB; }

// The item's slot is mapped to its primary cell. A click on a multi-cell item's other cell (say
// cell 11 for slot 15) therefore never reaches that item.
ZCItem* ZCEquipItemWnd::GetItemOfCell(INT Cell) {
    if (Cell < 0) return nullptr;
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        if (PrimaryCellOfSlot(GetEquipSlotIndex(Item->BodyPart, Item->ServerID)) == Cell) return Item;
    }
    return nullptr;
}

// Multi-cell items, and anything other than earrings or rings, send their whole body-part mask. An
// earring or ring sends only the bits of the player's places whose id matches. A ring whose server
// id equals RingIDs[1] sends 0x20; one in neither place, or with no player, sends 0.
INT ZCEquipItemWnd::GetUnequipMask(const ZCItem* Item, INT Slot, const User* Player) {
    if (!Item) return 0;
    if (EquipIsMultiCell(Slot)) return Item->BodyPart;
    const INT* SlotIDs = nullptr;
    const INT* SlotBits = nullptr;
    if (Item->BodyPart & EquipEarringBits) {
        SlotIDs = Player ? Player->EarringIDs : nullptr;
        SlotBits = EquipEarringSlotBits;
    } else if (Item->BodyPart & EquipRingBits) {
        SlotIDs = Player ? Player->RingIDs : nullptr;
        SlotBits = EquipRingSlotBits;
    } else {
        return Item->BodyPart;
    }
    INT Mask = 0;
    for (INT i = 0; SlotIDs && i < 2; i++)
        if (SlotIDs[i] == Item->ServerID) Mask |= SlotBits[i];
    return Mask;
}

void ZCEquipItemWnd::UnequipItem(ZCItem* Item) {
    guard(ZCEquipItemWnd::UnequipItem);
    // Nothing is sent without an item or a console.
    if (!Item || !GConsoleWnd) return;
    const INT Slot = GetEquipSlotIndex(Item->BodyPart, Item->ServerID);
    // The mask is the only parameter pushed onto the request's stack.
    Q5ParamStack Stack(EquipStackCells);
    Stack.PushBack(GetUnequipMask(Item, Slot, GConsoleWnd->GetPlayerInfo()));
    GConsoleWnd->RequestUnequipItem(&Stack);
    unguard;
}

ZCInventoryWnd* ZCEquipItemWnd::GetInventoryParent() const { return Cast<ZCInventoryWnd>(GetParentWnd()); }

// ---- Painting -------------------------------------------------------------------------------

void ZCEquipItemWnd::DrawAtCell(ZCGDevice* Device, UTexture* Tex, INT Cell) {
    // Coordinates are relative to the origin OnPaint sets, and the whole texture is scaled to one
    // cell.
    if (Tex) Device->DrawTexture(CellX(Cell), CellY(Cell), m_CellSize, m_CellSize, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
}

void ZCEquipItemWnd::DrawSelectionFrame(ZCGDevice* Device, ZCItem* Item, INT X, INT Y) {
    // The frame starts one pixel up and left of the cell corner, which is why OnPaint widens its
    // clip by one pixel on each side.
    auto Frame = [&](UTexture* Tex, INT Size) {
        if (Tex) Device->DrawTexture(X - 1, Y - 1, Size, Size, 0, 0, Tex->USize, Tex->VSize, Tex, 255);
    };
    // A selected item gets the click frame. Any other item gets both outline layers, the down
    // layer first so the plain one is drawn over it.
    if (Item->IsSelected()) {
        Frame(m_pClickTexture, SELECT_FRAME);
    } else {
        Frame(m_pOutlineDownTexture, SELECT_FRAME);
        Frame(m_pOutlineTexture, OUTLINE_FRAME);
    }
}

INT ZCEquipItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCEquipItemWnd::OnPaint);
    if (!Device) return 1;
    // The clip spans the window plus one pixel around it, and the origin moves to its corner.
    // Everything below is drawn in paper-doll coordinates until both are restored at the end.
    Device->SetClip(m_Rect.X - 1, m_Rect.Y - 1, (INT)m_Rect.Width + 2, (INT)m_Rect.Height + 2);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        const INT Slot = GetEquipSlotIndex(Item->BodyPart, Item->ServerID);
        // Slots 19 and -1, and any other out-of-range slot, are skipped. Such items still stay in
        // the list and count toward the 15.
        if (Slot < 0 || Slot > SLOT_LAST_MULTI) continue;
        INT Single = -1;
        // The sharing rule takes precedence over the slot: while a slot is shared, a type-6 weapon
        // is drawn in cell 5 even if its slot is a multi-cell one.
        if (m_bSlotShared && IsSharedCellWeapon(Item->WeaponType)) Single = EquipSharedCell;
        else if (EquipIsSingleCell(Slot)) Single = Slot;
        if (Single >= 0) {
            DrawAtCell(Device, Item->GetIcon(), Single);
            DrawSelectionFrame(Device, Item, CellX(Single), CellY(Single));
            continue;
        }
        const FEquipMultiSlot* Multi = EquipMultiSlotOf(Slot);
        if (!Multi) continue;
        // Parts 1-4: the second to fifth pictures; without a second one all four are the
        // first, otherwise a missing later one takes the part before it.
        UTexture* Parts[5] = {Item->GetIcon()};
        // If names 1, 2 and 4 are present and name 3 is absent, the parts are [p1, p2, p2, p4]. If
        // name 1 is absent, every part is the main icon, as after UpdateItemInfo clears the part
        // pointers.
        Parts[1] = EquipPart(Item->IconPartName1, Item->IconPartTexture1);
        if (!Parts[1]) {
            Parts[1] = Parts[2] = Parts[3] = Parts[4] = Item->GetIcon();
        } else {
            Parts[2] = EquipPart(Item->IconPartName2, Item->IconPartTexture2);
            Parts[3] = EquipPart(Item->IconPartName3, Item->IconPartTexture3);
            Parts[4] = EquipPart(Item->IconPartName4, Item->IconPartTexture4);
            for (INT p = 2; p <= 4; p++)
                if (!Parts[p]) Parts[p] = Parts[p - 1];
        }
        // Part 0 ends the row. Every cell past the first part gets the dual-cap overlay on top of
        // its picture.
        for (const FEquipPartCell& PC : Multi->Parts) {
            if (PC.Part == 0) break;
            DrawAtCell(Device, Parts[PC.Part], PC.Cell);
            if (PC.Part > 1) DrawAtCell(Device, m_pDualCapTexture, PC.Cell);
        }
        // The frame goes on the primary cell only, matching where GetItemOfCell lets the item be
        // clicked.
        DrawSelectionFrame(Device, Item, CellX(Multi->Primary), CellY(Multi->Primary));
    }
    if (m_pHennaMarkTexture) {
        // Frames follow the class step count, and symbols fill them from the top. With three steps
        // and one symbol, three frames are drawn and only the first holds a picture.
        const INT Steps = GetHennaFrameCount();
        for (INT b = 0; b < Steps; b++) {
            const INT Y = HENNA_PITCH * b + HENNA_Y;
            Device->DrawTexture(HENNA_FRAME_X, Y, HENNA_FRAME_SIZE, HENNA_FRAME_SIZE, 0, 0, m_pHennaMarkTexture->USize,
                                m_pHennaMarkTexture->VSize, m_pHennaMarkTexture, 255);
            ZCHennaItem* Symbol = GetHennaSymbol(b);
            if (!Symbol || !Symbol->GetIcon()) continue;
            Device->DrawTextureRect(HENNA_X, Y + 1, HENNA_SIZE, HENNA_SIZE, Symbol->GetIcon(), 0, 255);
            // Inactive symbols get the dim texture laid over them.
            if (!Symbol->bActive && m_pDimTexture) Device->DrawTextureRect(HENNA_X + 1, Y + 1, HENNA_SIZE, HENNA_SIZE, m_pDimTexture, 0, 255);
        }
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCEquipItemWnd::OnPostPaint);
    // Without a tooltip object nothing is drawn, not even the henna tooltip.
    if (!Device || !m_pTooltip) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_HoverCell >= 0) {
        const INT Column = m_HoverCell % COLUMNS, Row = m_HoverCell / COLUMNS;
        // The anchor reproduces each cell's corner for the default 32-pixel cells, 4 pixels lower.
        // Column 3 gives 3 x 32 + 34 = 130, and row 1 gives 38 + 11 = 49 against the cell's 45.
        // Columns 3 and 4 need their own formulas because the gap before column 3 is wider.
        INT X = Column * (m_CellSize + 7) + 7;
        if (Column == 3) X = 3 * m_CellSize + 34;
        else if (Column == 4) X = 4 * m_CellSize + 41;
        const INT Y = Row * (m_CellSize + 6) + 11;
        if (ZCItem* Item = GetItemOfCell(m_HoverCell)) {
            // A selected item shows the full tooltip, and any other item the simple one.
            if (Item->IsSelected()) m_pTooltip->DrawTooltip(Device, Item->Tooltip, X, Y, m_Rect);
            else m_pTooltip->DrawSimpleTooltip(Device, Item->Tooltip, X, Y, m_Rect);
        }
    }
    // GetHennaSymbol returns null for -1, so no hovered symbol means no tooltip.
    if (ZCHennaItem* Symbol = GetHennaSymbol(m_HoverHenna))
        m_pTooltip->DrawTooltip(Device, Symbol->Tooltip, HENNA_X, HENNA_TOOLTIP_PITCH * m_HoverHenna + HENNA_Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- Mouse ----------------------------------------------------------------------------------

INT ZCEquipItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCEquipItemWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    // Hover state updates even without focus, so tooltips follow the mouse. The drag cursor and
    // the button highlights need focus.
    m_HoverCell = GetCellAt(X, Y);
    m_HoverHenna = GetHennaIndexAt(X, Y);
    if (!HasFocus()) return 1;
    // A drag shows the selected item's icon as a locked cursor only while the press from
    // OnLButtonDown is still live on a cell.
    if (m_bPressed && m_ClickedCell >= 0 && m_ClickedCell <= SLOT_HIDDEN && m_Items.IsValidIndex(m_SelectedIndex)) {
        SetQ5Cursor(DRAG_CURSOR, m_Items(m_SelectedIndex)->GetIcon(), nullptr);
        LockCursor();
    }
    InvenHighlightButtons(this, X, Y);
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCEquipItemWnd::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    // The press records the item it reached by server id, so that OnLButtonUp can find it again
    // even if the list changes during the drag.
    m_ClickedCell = m_HoverCell = GetCellAt(UnpackPointX(LParam), UnpackPointY(LParam));
    const ZCItem* Reached = GetItemOfCell(m_ClickedCell);
    m_bPressedItem = Reached != nullptr;
    m_PressedServerID = Reached ? Reached->ServerID : 0;
    // The selection is rebuilt from scratch. The first item whose primary cell is the clicked one
    // is selected, and an empty cell leaves none selected.
    m_SelectedIndex = -1;
    for (INT i = 0; i < m_Items.Num(); i++) {
        ZCItem* Item = m_Items(i);
        const INT Slot = GetEquipSlotIndex(Item->BodyPart, Item->ServerID);
        if (EquipIsMultiCell(Slot)) {
            ClearAllSelection();
            if (PrimaryCellOfSlot(Slot) != m_ClickedCell) continue;
        } else if (!EquipIsSingleCell(Slot) || Slot != m_ClickedCell) {
            continue;
        } else {
            ClearAllSelection();
        }
        Item->Select();
        m_SelectedIndex = i;
        break;
    }
    // A press that follows a double click starts no drag and plays no sound; it only clears the
    // flag set in OnLButtonDblClick.
    if (!m_bDblClicked) {
        m_bPressed = 1;
        if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(PRESS_SOUND);
    } else {
        m_bDblClicked = 0;
    }
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCEquipItemWnd::OnRButtonDown);
    (void)WParam;
    m_ClickedCell = GetCellAt(UnpackPointX(LParam), UnpackPointY(LParam));
    if (ZCItem* Item = GetItemOfCell(m_ClickedCell)) {
        UnequipItem(Item);
        // In this file only the right click stops macros; the double-click unequip does not.
        if (GConsoleWnd) GConsoleWnd->StopAllMacroExecution();
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCEquipItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    m_ClickedCell = GetCellAt(UnpackPointX(LParam), UnpackPointY(LParam));
    if (ZCItem* Item = GetItemOfCell(m_ClickedCell)) UnequipItem(Item);
    ClearAllSelection();
    // Clearing the press here means the release after a double click finds m_bPressed at 0 and
    // never calls ReleaseOn.
    m_ClickedCell = -1;
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCEquipItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCEquipItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    // The server may take the pressed item off, or put another in its cell, while the drag is
    // under way: the release acts on the item pressed while it is still worn, else on nothing.
    INT Index = -1;
    ZCItem* Item = m_bPressedItem && FindIndexByServerID(m_PressedServerID, Index) ? m_Items(Index) : nullptr;
    // The pressed record is always cleared, so a release without a fresh press acts on nothing.
    m_bPressedItem = 0;
    if (Item && m_bPressed) ReleaseOn(Item, UnpackPointX(LParam), UnpackPointY(LParam));
    m_bPressed = 0;
    return 1;
    unguard;
}

// Where a dragged equipped item lands:
//   an inventory grid           unequipped (not while it shares a slot)
//   a hot-bar slot              registered there as a shortcut
//   the pet's inventory         given to the pet (a stack asks how many, dialog 54)
//   a button of the inventory   destroyed or registered as a recipe (trash / recipe button)
//   the 3D view (the root)      dropped to the ground, unless an actor is under the mouse
//   anything else               nothing
void ZCEquipItemWnd::ReleaseOn(ZCItem* Item, INT X, INT Y) {
    guard(ZCEquipItemWnd::ReleaseOn);
    // The window under the release is resolved through its handle. With no window there, or no
    // console, nothing happens.
    ZCWndHandle* Handle = FindVelpane(X, Y);
    ZCWnd* Target = InvenWndOfHandle(Handle);
    if (!Target || !GConsoleWnd) return;
    if (Target->IsA(ZCInvenItemWnd::StaticClass())) {
        // An item that shares a slot is not unequipped by a drag, and its selection and clicked
        // cell stay as they were.
        if (!Item->ItemFlag1) {
            UnequipItem(Item);
            ClearAllSelection();
            m_ClickedCell = -1;
        }
    } else if (ZItemShortcutSlotTarget* Slot = dynamic_cast<ZItemShortcutSlotTarget*>(Target)) {
        InvenRegisterShortcut(Slot->GetShortcutID(), Item->ServerID);
        ClearAllSelection();
        m_ClickedCell = -1;
    } else if (dynamic_cast<ZItemPetInventoryTarget*>(Target)) {
        // A stack of two or more asks how many to give; anything else gives one at once.
        if (Item->IsStackable() && Item->Count >= 2) {
            ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_GiveToPet, INVENMSG_PetCountDoll, 0, 1);
            GConsoleWnd->ShowDialogBox(Info);
        } else {
            InvenGiveToPet(Item->ServerID, 1);
        }
    } else if (Target->IsA(ZCButton::StaticClass()) && Cast<ZCInventoryWnd>(Target->GetParentWnd())) {
        ZCInventoryWnd* Inventory = Cast<ZCInventoryWnd>(Target->GetParentWnd());
        InvenResetButtons(Inventory);
        // The inventory's buttons are reset before the drop is tested against them.
        InvenDropOnButtons(Inventory, Item, X, Y, m_pHandle);
    } else if (Target->IsA(ZCConsole::StaticClass())) {
        // With an actor under the mouse the release does nothing, so no drop dialog opens.
        if (GConsoleWnd->GetTargetedActor(1)) return;
        const UBOOL bStack = Item->IsStackable() && Item->Count >= 2;
        ZCDialogBoxInfo Info = MakeInvenItemDialog(Item, INVENDLG_Drop, bStack ? INVENMSG_DropCount : INVENMSG_Drop, 0, bStack);
        // The drop dialog carries the pointer's world location, taken at the moment of the
        // release.
        Info.DropX = GConsoleWnd->PointerLocation[0];
        Info.DropY = GConsoleWnd->PointerLocation[1];
        Info.DropZ = GConsoleWnd->PointerLocation[2];
        GConsoleWnd->ShowDialogBox(Info);
    }
    unguard;
}
