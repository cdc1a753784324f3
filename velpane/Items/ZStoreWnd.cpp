// ZCStoreWnd and its grid ZCStoreItemWnd: the warehouse's modes, types, fee, capacity,
// pending weight and requests.
#include "ZStoreWnd.h"

#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZInvenWeightWnd.h"
#include "ZItem.h"

VELPANE_CONSOLE_WINDOW(ZCStoreWnd)

namespace {

// The labels: depositing, the inventory's items above and the storage below; withdrawing,
// the storage above and the withdrawal below. Fee and adena in both.
const ZCCommerceWnd::FCommerceLabels StoreLabels[] = {
    /* deposit  */ {138, 132, ZCStoreWnd::FEE_LABEL, ZCCommerceWnd::ADENA_LABEL},
    /* withdraw */ {132, 133, ZCStoreWnd::FEE_LABEL, ZCCommerceWnd::ADENA_LABEL},
};
// The titles of storage types 1 to 4.
constexpr INT StoreTypeTitles[] = {1216, 1217, 1218, 131};

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCStoreItemWnd::ZCStoreItemWnd() {}

ZCStoreItemWnd::ZCStoreItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCStoreItemWnd::~ZCStoreItemWnd() { ConditionalDestroy(); }

UClass* ZCStoreItemWnd::GetDropTargetClass() const { return ZCStoreItemWnd::StaticClass(); }

// Acts only when withdrawing under a ZCStoreWnd parent. An overflowing product saturates at the
// INT maximum, and a negative one clamps to 0. A storage-side call adds the weight and an
// inventory-side call reduces it. Example: unit weight 20 and count 4 move 80.
void ZCStoreItemWnd::OnMoved(ZCItem* Row, SQWORD Count) {
    ZCStoreWnd* Store = Cast<ZCStoreWnd>(GetParentWnd());
    if (!Store || m_nMode != STOREMODE_Withdraw) return;
    SQWORD Weight = 0;
    if (__builtin_mul_overflow((SQWORD)GetUnitWeight(Row), Count, &Weight)) Weight = 0x7FFFFFFFLL;
    const INT Change = (INT)Clamp<SQWORD>(Weight, 0, 0x7FFFFFFFLL);
    if (m_nSide == SIDE_Other) Store->AddWeight(Change);
    else Store->ReduceWeight(Change);
}

// Only the in-game root's CWND_Store window, when it is a ZCStoreWnd, recomputes its fee.
void ZCStoreItemWnd::AfterMove() {
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (ZCStoreWnd* Store = Root ? dynamic_cast<ZCStoreWnd*>(Root->GetWnd(CWND_Store)) : nullptr) Store->UpdateFee();
}

// ---- The window ---------------------------------------------------------------------------------

ZCStoreWnd::ZCStoreWnd() {}

ZCStoreWnd::~ZCStoreWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCStoreWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    return new ZCStoreItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

// When depositing, the inventory's grid goes above; when withdrawing, the storage's grid goes
// above. Any other mode gives -1.
INT ZCStoreWnd::UpperSideOf(INT Mode) const {
    switch (Mode) {
        case STOREMODE_Deposit: return ZCCommerceItemWnd::SIDE_Player;
        case STOREMODE_Withdraw: return ZCCommerceItemWnd::SIDE_Other;
        default: return -1;
    }
}

const ZCCommerceWnd::FCommerceLabels* ZCStoreWnd::GetLabels() const {
    // Indexing by the mode relies on deposit being 0 and withdraw being 1.
    return m_nMode == STOREMODE_Deposit || m_nMode == STOREMODE_Withdraw ? &StoreLabels[m_nMode] : nullptr;
}

// Stores the mode and passes it to both grids. It does not move the grids; ShowWindow arranges
// them.
void ZCStoreWnd::SetMode(INT Mode) {
    guard(ZCStoreWnd::SetMode);
    m_nMode = Mode;
    for (ZCCommerceItemWnd* Grid : {m_pPlayerGrid, m_pOtherGrid})
        if (Grid) Grid->SetMode(Mode);
    unguard;
}

// The type is always kept, but only types 1 to 4 change the title. Example: type 4 takes
// StoreTypeTitles[3]. Other types leave the earlier title.
void ZCStoreWnd::SetStoreType(INT Type) {
    guard(ZCStoreWnd::SetStoreType);
    m_nStoreType = Type;
    if (Type >= 1 && Type <= (INT)(sizeof(StoreTypeTitles) / sizeof(StoreTypeTitles[0])))
        SetWindowTitle(StoreTypeTitles[Type - 1]);
    unguard;
}

void ZCStoreWnd::ShowWindow() {
    guard(ZCStoreWnd::ShowWindow);
    // The grids are arranged for the current mode before the base shows the window.
    ArrangeItemWnds();
    ZCCommerceWnd::ShowWindow();
    unguard;
}

// Mode, type and capacity are not reset here, so they survive closing.
void ZCStoreWnd::Clear() {
    guard(ZCStoreWnd::Clear);
    m_nAdena = 0;
    m_nFee = 0;
    ZCCommerceWnd::Clear();
    unguard;
}

INT ZCStoreWnd::AddInventorySideItem(const ZItemInfo& Info) { return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0; }

INT ZCStoreWnd::AddStorageSideItem(const ZItemInfo& Info) { return m_pOtherGrid ? m_pOtherGrid->AddItem(Info) : 0; }

// Charges for every row of the storage grid, which holds the deposit while depositing. Example: 4
// rows give 120. Any other mode gives 0.
void ZCStoreWnd::UpdateFee() {
    m_nFee = (m_nMode == STOREMODE_Deposit && m_pOtherGrid) ? FEE_PER_ROW * m_pOtherGrid->GetItemNum() : 0;
}

void ZCStoreWnd::AddWeight(INT Weight) {
    if (m_pWeightWnd) m_pWeightWnd->AddWeight(Weight);
}

void ZCStoreWnd::ReduceWeight(INT Weight) {
    if (m_pWeightWnd) m_pWeightWnd->ReduceWeight(Weight);
}

void ZCStoreWnd::ResetItemTexts() {
    guard(ZCStoreWnd::ResetItemTexts);
    for (ZCCommerceItemWnd* Grid : {m_pOtherGrid, m_pPlayerGrid})
        if (Grid) Grid->ResetItemTexts();
    unguard;
}

INT ZCStoreWnd::OnOKBtnClick() {
    guard(ZCStoreWnd::OnOKBtnClick);
    // Each row sends its slot value and its count; the deposit's rows are the storage's grid
    // (below while depositing), the withdrawal's the inventory's (below while withdrawing).
    const UBOOL bDeposit = m_nMode == STOREMODE_Deposit;
    // A mode other than deposit is forced to withdraw before the rows are collected.
    if (!bDeposit) SetMode(STOREMODE_Withdraw);
    ZCCommerceItemWnd* Rows = bDeposit ? m_pOtherGrid : m_pPlayerGrid;
    const INT N = Rows ? Rows->CountChosenRows() : 0;
    // The request starts with N, then each chosen row's Reserved value and count. It is sent and
    // the window hides even when N is 0.
    Q5ParamStack Stack(3 * N + 2);
    Stack.PushBack(N);
    for (INT i = 0; Rows && i < Rows->GetItemNum(); i++) {
        ZCItem* Row = Rows->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        if (!Row || Chosen <= 0) continue;
        Stack.PushBack(Row->Reserved);
        Stack.PushBack((INT)Chosen);
    }
    if (GConsoleWnd) {
        if (bDeposit) GConsoleWnd->RequestWarehouseDeposit(&Stack);
        else GConsoleWnd->RequestWarehouseWithdraw(&Stack);
    }
    HideWindow();
    return 1;
    unguard;
}

// Example: type 1 with capacity 100 and 37 stored rows gives "(37/100)". Every type other than 1
// and 4, including 0, shows against 200.
FString ZCStoreWnd::MakeCapacityText() const {
    if (m_nStoreType == TYPE_NO_CAPACITY) return FString();
    const INT Stored = m_pOtherGrid ? m_pOtherGrid->GetItemNum() : 0;
    const INT Capacity = m_nStoreType == TYPE_CAPACITY_SET ? m_nCapacity : CAPACITY_OF_OTHERS;
    return FString::Printf(TEXT("(%d/%d)"), Stored, Capacity);
}

void ZCStoreWnd::PaintExtra(ZCGDevice* Device) {
    if (m_nMode != STOREMODE_Deposit && m_nMode != STOREMODE_Withdraw) return;
    const FString Text = MakeCapacityText();
    if (Text.Len() == 0) return;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Text);
    // The text is right-aligned over the storage grid: on the lower label row when depositing, on
    // the upper one when withdrawing.
    const INT Y = m_nMode == STOREMODE_Deposit ? LowerLabelY : UpperLabelY;
    Device->DrawTextW((INT)m_Rect.Width - CAPACITY_RIGHT_GAP - Size.Width, Y, CapacityColor, *Text);
}
