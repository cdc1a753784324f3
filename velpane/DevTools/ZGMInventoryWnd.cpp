// ZCGMInventoryWnd, ZCGMEquipItemWnd, ZCGMInvenItemWnd: the game master's inventory view
// (ZGMInventoryWnd.h). Sections: [Paper doll] [Grids] [Window] [Paint]
#include "ZGMInventoryWnd.h"

#include <memory>
#include <utility>

#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZTabControl.h"

// Builds the read-only inventory view and routes the server's item list into it. OnCreate makes
// the title bar, the paper doll, two grids stacked at one place and a tab control that switches
// between them. BeginItemList and AddItem then send each item to the paper doll or to one grid.
// The paper doll rewrites earring and ring masks before its base class sees them, keeping two
// flags that Clear, ClearEquipItems and BeginItemList reset. Mouse handlers in every grid end the
// press without acting on the item.
VELPANE_CONSOLE_WINDOW(ZCGMInventoryWnd)

// ---- [Paper doll] ---------------------------------------------------------------------------

namespace {

// The cell of an item by its body-part mask; the first matching row wins. The first four
// rows test single bits (earrings and rings), the others the whole mask. Any other mask
// (0x20000 among them) has no cell: the item is held but not drawn.
struct FGMDollRow {
    INT Mask;
    // Rows with bBit set are tested with a bitwise and, so a mask carrying several bits can still
    // match. Rows without it need the mask to equal Mask exactly.
    UBOOL bBit;  // 1: the mask has this bit; 0: the mask is exactly this
    INT Cell;
};
// Order matters: the four single-bit rows come first, so a combined mask resolves there before any
// exact-match row is tried.
constexpr FGMDollRow GGMDollRows[] = {
    {0x2, 1, 8},        {0x4, 1, 9},        {0x10, 1, 13},      {0x20, 1, 14},      {0x1, 0, 3},
    {0x8, 0, 4},        {0x40, 0, 1},       {0x80, 0, 5},       {0x100, 0, 7},      {0x200, 0, 10},
    {0x400, 0, 6},      {0x800, 0, 11},     {0x1000, 0, 12},    {0x2000, 0, 19},    {0x4000, 0, 16},
    {0x8000, 0, 15},    {0x10000, 0, 0},    {0x40000, 0, 2},    {0x80000, 0, 18},
};
constexpr INT GMDollEarringBits = ZCGMEquipItemWnd::EARRING_LEFT | ZCGMEquipItemWnd::EARRING_RIGHT;
constexpr INT GMDollRingBits = ZCGMEquipItemWnd::RING_LEFT | ZCGMEquipItemWnd::RING_RIGHT;
constexpr INT GMDollSharedWeapon = 6;

}  // namespace

ZCGMEquipItemWnd::ZCGMEquipItemWnd() {}

ZCGMEquipItemWnd::ZCGMEquipItemWnd(INT CellSize) : ZCEquipItemWnd(CellSize) {}

ZCGMEquipItemWnd::~ZCGMEquipItemWnd() { ConditionalDestroy(); }

INT ZCGMEquipItemWnd::SlotOfMask(INT BodyPart) {
    // Example: mask 0x8 fails the four bit rows and matches {0x8, 0, 4}, giving cell 4. Mask 0x9
    // fails every bit row and equals no exact row, so the result is -1.
    for (const FGMDollRow& Row : GGMDollRows)
        if (Row.bBit ? (BodyPart & Row.Mask) != 0 : BodyPart == Row.Mask) return Row.Cell;
    return -1;
}

INT ZCGMEquipItemWnd::GetEquipSlotIndex(INT BodyPart, INT ServerID) {
    (void)ServerID;
    // Placement depends on the mask alone; the server id plays no part.
    return SlotOfMask(BodyPart);
}

UBOOL ZCGMEquipItemWnd::IsSharedCellWeapon(INT WeaponType) { return WeaponType == GMDollSharedWeapon; }

INT ZCGMEquipItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCGMEquipItemWnd::AddItem);
    // The capacity is checked here as well, so a full paper doll rejects the item before the
    // earring and ring flags change.
    if (GetItemNum() >= CAPACITY) return 0;
    // The record holds wide texts of fixed size: copied on the heap.
    std::unique_ptr<ZItemInfo> Placed(new ZItemInfo(Info));
    // Mask refers to the heap copy's field, so the rewrite below changes only the placed copy and
    // never the caller's Info.
    INT& Mask = Placed->BodyPart;
    // The earring test comes first, so a mask with both earring and ring bits counts as an
    // earring. Example: the first item of mask 0x6 becomes 0x4 (cell 9), the next becomes 0x2
    // (cell 8), and every later one stays 0x2.
    if (Mask & GMDollEarringBits) {
        Mask = m_bEarringPlaced ? EARRING_LEFT : EARRING_RIGHT;
        m_bEarringPlaced = 1;
    } else if (Mask & GMDollRingBits) {
        Mask = m_bRingPlaced ? RING_LEFT : RING_RIGHT;
        m_bRingPlaced = 1;
    }
    return ZCEquipItemWnd::AddItem(*Placed);
    unguard;
}

INT ZCGMEquipItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCGMEquipItemWnd::OnLButtonUp);
    // Only the generic window handling runs, past ZCEquipItemWnd's own release handler, so
    // releasing over an item does nothing to it.
    ZCWnd::OnLButtonUp(WParam, LParam);
    EndPress();
    return 1;
    unguard;
}

INT ZCGMEquipItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    EndPress();
    return 1;
}

INT ZCGMEquipItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    EndPress();
    return 1;
}

// ---- [Grids] --------------------------------------------------------------------------------

ZCGMInvenItemWnd::ZCGMInvenItemWnd() {}

ZCGMInvenItemWnd::ZCGMInvenItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCInvenItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCGMInvenItemWnd::~ZCGMInvenItemWnd() { ConditionalDestroy(); }

INT ZCGMInvenItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCGMInvenItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    // The press flag and the clicked index are reset by hand, because the grid's own release
    // handler is bypassed.
    m_bPressed = 0;
    m_nClickIndex = -1;
    return 1;
    unguard;
}

INT ZCGMInvenItemWnd::OnRButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    m_bPressed = 0;
    return 1;
}

INT ZCGMInvenItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    m_bPressed = 0;
    return 1;
}

// ---- [Window] -------------------------------------------------------------------------------

namespace {

const TCHAR* const GMInvenBackTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_Back");
const TCHAR* const GMInvenAdenaIconTexture = TEXT("Q5UI.WindowIcon.WindowIconAdena");
const TCHAR* const GMInvenWeightIconTexture = TEXT("Q5UI.WindowIcon.Weight");
const TCHAR* const GMInvenTabNormal = TEXT("Q5UI_VD3.InventoryWnd.Inventory_tab2");
const TCHAR* const GMInvenTabPushed = TEXT("Q5UI_VD3.InventoryWnd.Inventory_tab1");

// Where the children go (relative to the window).
struct FGMInvenPlace {
    INT X, Y, W, H;
};
constexpr FGMInvenPlace GMInvenTitlePlace = {0, 0, ZCGMInventoryWnd::WIDTH, 20};
constexpr FGMInvenPlace GMInvenDollPlace = {8, 31, 240, 122};
// Both grids are given this one place; only the tab control decides which of them is visible.
constexpr FGMInvenPlace GMInvenGridPlace = {9, 189, 236, 139};
constexpr FGMInvenPlace GMInvenTabPlace = {12, 159, 189, 23};
constexpr INT GMInvenCellSize = 32;
// Cells of 32 pixels one pixel apart, closer than the player's inventory sets its own.
constexpr INT GMInvenGridColumns = 6, GMInvenGridRows = 4, GMInvenGapX = 1, GMInvenGapY = 1;
constexpr INT GMInvenTabWidth = 94, GMInvenTabHeight = 23, GMInvenTabGap = 1;
constexpr INT GMInvenFirstTabTitle = 2, GMInvenSecondTabTitle = 118;
constexpr INT GMInvenBackY = 20;
constexpr INT GMInvenAdenaRight = 199, GMInvenAdenaY = 356;
constexpr INT GMInvenIconX = 98, GMInvenAdenaIconY = 355, GMInvenWeightIconY = 372, GMInvenIconW = 16, GMInvenIconH = 12;
constexpr INT GMInvenCountRightGap = 5;

enum : DWORD {
    GMINVEN_STYLE_CONTROL = ZWS_SHOW,               // title bar, tab control
    GMINVEN_STYLE_GRID = ZWS_SHOW | ZWS_POSTPAINT,  // the paper doll and the grids
};

}  // namespace

ZCGMInventoryWnd::ZCGMInventoryWnd() {}

ZCGMInventoryWnd::~ZCGMInventoryWnd() { ConditionalDestroy(); }

INT ZCGMInventoryWnd::OnCreate() {
    guard(ZCGMInventoryWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(GMInvenBackTexture, 0);
    m_pAdenaIcon = LoadTexture(GMInvenAdenaIconTexture, 0);
    m_pWeightIcon = LoadTexture(GMInvenWeightIconTexture, 0);

    auto Place = [](ZCWnd* Wnd, const FGMInvenPlace& P) { Wnd->SetPosition(P.X, P.Y, P.W, P.H); };
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Place(Frame, GMInvenTitlePlace);
    m_pFrameCtrl = AdoptChild(Frame, GMINVEN_STYLE_CONTROL);
    m_nFrameCtrlID = FRAME_ID;

    ZCGMEquipItemWnd* Doll = new ZCGMEquipItemWnd(GMInvenCellSize);
    Place(Doll, GMInvenDollPlace);
    m_pEquipWnd = AdoptChild(Doll, GMINVEN_STYLE_GRID);
    // Both grids must exist before the tab control is filled, because AddTabControl is handed
    // their pointers.
    for (ZCGMInvenItemWnd** Grid : {&m_pFirstGrid, &m_pSecondGrid}) {
        ZCGMInvenItemWnd* New = new ZCGMInvenItemWnd(GMInvenGridColumns, GMInvenGridRows, GRID_MAX_ITEMS, GMInvenCellSize,
                                                     GMInvenGapX, GMInvenGapY);
        Place(New, GMInvenGridPlace);
        *Grid = AdoptChild(New, GMINVEN_STYLE_GRID);
    }
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Place(Tabs, GMInvenTabPlace);
    m_pTabCtrl = AdoptChild(Tabs, GMINVEN_STYLE_CONTROL);
    if (m_pTabCtrl) {
        m_pTabCtrl->AddTabControl(GMInvenFirstTabTitle, m_pFirstGrid, GMInvenTabWidth, GMInvenTabHeight, GMInvenTabNormal,
                                  GMInvenTabPushed, GMInvenTabGap, -1, 0);
        m_pTabCtrl->AddTabControl(GMInvenSecondTabTitle, m_pSecondGrid, GMInvenTabWidth, GMInvenTabHeight, GMInvenTabNormal,
                                  GMInvenTabPushed, GMInvenTabGap, -1, 0);
    }
    return 1;
    unguard;
}

INT ZCGMInventoryWnd::OnDestroy() {
    guard(ZCGMInventoryWnd::OnDestroy);
    // The child pointers are dropped before the base teardown. Later AddItem, Clear or paint calls
    // then see null and return early.
    m_pFirstGrid = m_pSecondGrid = nullptr;
    m_pEquipWnd = nullptr;
    m_pTabCtrl = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCGMInventoryWnd::ShowWindow() {
    guard(ZCGMInventoryWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // This runs after the base show, so the tab control has the last word over which of the two
    // overlapping grids is visible.
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    unguard;
}

void ZCGMInventoryWnd::Clear() {
    guard(ZCGMInventoryWnd::Clear);
    if (m_pEquipWnd) {
        m_pEquipWnd->Clear();
        m_pEquipWnd->ResetSides();
    }
    if (m_pFirstGrid) m_pFirstGrid->Clear();
    if (m_pSecondGrid) m_pSecondGrid->Clear();
    unguard;
}

void ZCGMInventoryWnd::BeginItemList(INT ItemLimit) {
    // Clear also resets the paper doll's sides, so the first earring and ring of the new list take
    // the right-hand cells again. The limit is stored after clearing.
    Clear();
    m_ItemLimit = ItemLimit;
}

INT ZCGMInventoryWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCGMInventoryWnd::AddItem);
    // A missing target gives 0, the same as a full one, so the caller sees the item as not placed.
    if (Info.Equipped) return m_pEquipWnd ? m_pEquipWnd->AddItem(Info) : 0;
    // Example: an unequipped item of kind 3 goes to the second grid, and any other kind goes to
    // the first.
    ZCGMInvenItemWnd* Grid = Info.ItemType == QUEST_KIND ? m_pSecondGrid : m_pFirstGrid;
    return Grid ? Grid->AddItem(Info) : 0;
    unguard;
}

void ZCGMInventoryWnd::ClearEquipItems() {
    if (!m_pEquipWnd) return;
    m_pEquipWnd->Clear();
    // The next earring and ring are again the first ones on the paper doll.
    m_pEquipWnd->ResetSides();
}

// Only children still present are counted; a null one adds nothing, so after OnDestroy the count
// is 0.
INT ZCGMInventoryWnd::GetHeldItemCount() const {
    INT Count = 0;
    if (m_pSecondGrid) Count += m_pSecondGrid->GetItemNum();
    if (m_pEquipWnd) Count += m_pEquipWnd->GetItemNum();
    if (m_pFirstGrid) Count += m_pFirstGrid->GetItemNum();
    return Count;
}

// ---- [Paint] --------------------------------------------------------------------------------

INT ZCGMInventoryWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCGMInventoryWnd::OnPaint);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background starts under the 20-pixel title bar and stretches the whole texture over 256
    // x 381.
    if (m_pBackTexture)
        Device->DrawTexture(0, GMInvenBackY, WIDTH, HEIGHT - GMInvenBackY, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize,
                            m_pBackTexture, 255);
    FTextSize Size;
    TCHAR Adena[64];
    // Only the first grid's adena is shown; without that grid the sum reads 0. The number is
    // printed plain, then passed through MakeCommaNumberStr into a 64-character buffer.
    MakeCommaNumberStr(Adena, 64, *FString::Printf(TEXT("%d"), m_pFirstGrid ? m_pFirstGrid->GetAdenaCount() : 0));
    ZCGDevice::GetTextSize(&Size, Adena);
    Device->DrawTextW(GMInvenAdenaRight - Size.Width, GMInvenAdenaY, AdenaColor, Adena);
    for (const auto& Icon : {std::make_pair(m_pAdenaIcon, GMInvenAdenaIconY), std::make_pair(m_pWeightIcon, GMInvenWeightIconY)})
        if (Icon.first)
            Device->DrawTexture(GMInvenIconX, Icon.second, GMInvenIconW, GMInvenIconH, 0, 0, Icon.first->USize,
                                Icon.first->VSize, Icon.first, 255);
    const FString Count = FString::Printf(TEXT("(%d/%d)"), GetHeldItemCount(), m_ItemLimit);
    ZCGDevice::GetTextSize(&Size, *Count);
    // The count is right-aligned 5 pixels from the window's right edge: in a 256-wide window, a
    // 40-pixel text starts at 211.
    Device->DrawTextW((INT)m_Rect.Width - Size.Width - GMInvenCountRightGap, COUNT_TEXT_Y, CountColor, *Count);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}
