// Freight: the destination window ZCSelectDeliverWnd, the item window ZCDeliverWnd and its
// grid ZCDeliverItemWnd.
#include "ZDeliverWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"

VELPANE_CONSOLE_WINDOW(ZCDeliverWnd)
VELPANE_CONSOLE_WINDOW(ZCSelectDeliverWnd)

namespace {

// Used for every mode: upper, lower and fee labels from the freight window's ids, and the shared
// adena label.
const ZCCommerceWnd::FCommerceLabels DeliverLabels = {ZCDeliverWnd::UPPER_LABEL, ZCDeliverWnd::LOWER_LABEL,
                                                      ZCDeliverWnd::FEE_LABEL, ZCCommerceWnd::ADENA_LABEL};

const TCHAR* const DeliverTargetBack = TEXT("Q5UI_vd3.DeliverWnd.Warehouse_back");
const TCHAR* const DeliverButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const DeliverButtonDown = TEXT("Q5UI_vd3.button.btn1_normalon");
constexpr INT DeliverTitleH = 20;
constexpr INT DeliverComboX = 39, DeliverComboY = 61, DeliverComboW = 178, DeliverComboH = 17;
constexpr INT DeliverOKX = 51, DeliverCancelX = 131, DeliverButtonY = 172, DeliverButtonW = 76, DeliverButtonH = 23;
constexpr INT DeliverTextX = 11, DeliverTextY = 32;
// Cell count of the destination request, which carries only the chosen character id.
constexpr INT DeliverTargetCells = 1;

}  // namespace

// ---- The grid -----------------------------------------------------------------------------------

ZCDeliverItemWnd::ZCDeliverItemWnd() {}

ZCDeliverItemWnd::ZCDeliverItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCDeliverItemWnd::~ZCDeliverItemWnd() { ConditionalDestroy(); }

UClass* ZCDeliverItemWnd::GetDropTargetClass() const { return ZCDeliverItemWnd::StaticClass(); }

ZCCommerceItemWnd::FCountAsk ZCDeliverItemWnd::AskForMove(ZCItem* Row, ECommerceVia Via, const ZCCommerceItemWnd* Target) const {
    FCountAsk Ask = ZCCommerceItemWnd::AskForMove(Row, Via, Target);
    // The move starts with the row's whole Count as its default count; the base class supplies
    // everything else.
    Ask.CountValue = Row->Count;
    return Ask;
}

SQWORD ZCDeliverItemWnd::CutCount(ZCItem* Row, SQWORD Value) const {
    // Caps a requested count at the row's chosen count. For example, chosen 5 and requested 8
    // gives 5.
    const SQWORD Chosen = GetChosenCount(Row);
    return Value > Chosen ? Chosen : Value;
}

void ZCDeliverItemWnd::AfterMove() {
    // Finds the freight window through the in-game console and recomputes its fee after each move.
    // Without a console or that window, nothing happens.
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    if (ZCDeliverWnd* Deliver = Root ? dynamic_cast<ZCDeliverWnd*>(Root->GetWnd(CWND_Deliver)) : nullptr)
        Deliver->UpdateFee();
}

// ---- The item window ----------------------------------------------------------------------------

ZCDeliverWnd::ZCDeliverWnd() {}

ZCDeliverWnd::~ZCDeliverWnd() { ConditionalDestroy(); }

ZCCommerceItemWnd* ZCDeliverWnd::MakeGrid(INT Side, INT Rows) {
    (void)Side;
    // Side is ignored: both grids are ZCDeliverItemWnd with MAX_ROWS capacity and the shared cell
    // geometry.
    return new ZCDeliverItemWnd(GRID_COLUMNS, Rows, MAX_ROWS, GRID_CELL, GRID_GAP_X, GRID_GAP_Y);
}

const ZCCommerceWnd::FCommerceLabels* ZCDeliverWnd::GetLabels() const { return &DeliverLabels; }

void ZCDeliverWnd::ShowWindow() {
    guard(ZCDeliverWnd::ShowWindow);
    // Clearing before showing resets the grids, target, adena and fee, so each opening starts
    // fresh.
    Clear();
    ZCCommerceWnd::ShowWindow();
    unguard;
}

void ZCDeliverWnd::Clear() {
    guard(ZCDeliverWnd::Clear);
    // The base clear (grids, weight) runs first; the freight values are then reset, with -1
    // meaning no target.
    ZCCommerceWnd::Clear();
    m_nTargetID = -1;
    m_nAdena = 0;
    m_nFee = 0;
    unguard;
}

// Items offered for freight go into the player-side grid. Without that grid the result is 0.
INT ZCDeliverWnd::AddDeliverItem(const ZItemInfo& Info) { return m_pPlayerGrid ? m_pPlayerGrid->AddItem(Info) : 0; }

// The fee is a flat FEE_PER_ROW per row in the other-side grid. For example, 3 rows cost 3 ×
// FEE_PER_ROW; with no grid the fee is 0.
void ZCDeliverWnd::UpdateFee() { m_nFee = m_pOtherGrid ? FEE_PER_ROW * m_pOtherGrid->GetItemNum() : 0; }

INT ZCDeliverWnd::OnOKBtnClick() {
    guard(ZCDeliverWnd::OnOKBtnClick);
    const INT N = m_pOtherGrid ? m_pOtherGrid->CountChosenRows() : 0;
    // Layout: target id, row count N, then one id/count pair per chosen row. For example, two rows
    // with counts 3 and 1 fill 2·2+2 = 6 cells.
    Q5ParamStack Stack(2 * N + 2);
    Stack.PushBack(m_nTargetID);
    Stack.PushBack(N);
    for (INT i = 0; m_pOtherGrid && i < m_pOtherGrid->GetItemNum(); i++) {
        ZCItem* Row = m_pOtherGrid->GetItem(i);
        const SQWORD Chosen = ZCCommerceItemWnd::GetChosenCount(Row);
        // Rows without a positive chosen count are skipped. This keeps the pairs pushed in step
        // with CountChosenRows.
        if (!Row || Chosen <= 0) continue;
        Stack.PushBack(Row->Reserved);
        Stack.PushBack((INT)Chosen);
    }
    // The request is sent only when the console window exists. The window hides, and so clears,
    // either way.
    if (GConsoleWnd) GConsoleWnd->RequestFreightSend(&Stack);
    HideWindow();
    return 1;
    unguard;
}

// ---- The destination window -----------------------------------------------------------------------

ZCSelectDeliverWnd::ZCSelectDeliverWnd() {}

ZCSelectDeliverWnd::~ZCSelectDeliverWnd() { ConditionalDestroy(); }

INT ZCSelectDeliverWnd::OnCreate() {
    guard(ZCSelectDeliverWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, WIDTH, DeliverTitleH);
    // Title bar, combo box and the two buttons are adopted in this order. The back texture is
    // loaded last.
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    ZCComboBox* Combo = new ZCComboBox();
    Combo->SetControlID(COMBO_ID);
    Combo->SetPosition(DeliverComboX, DeliverComboY, DeliverComboW, DeliverComboH);
    m_pComboBox = AdoptChild(Combo, ZWS_SHOW);
    auto Button = [this](INT ID, INT X, INT Title) {
        ZCButton* New = new ZCButton(DeliverButtonNormal, DeliverButtonDown, 0);
        New->SetControlID(ID);
        New->SetPosition(X, DeliverButtonY, DeliverButtonW, DeliverButtonH);
        ZCButton* Adopted = AdoptChild(New, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pOKBtn = Button(OK_ID, DeliverOKX, ZCCommerceWnd::OK_TITLE);
    m_pCancelBtn = Button(CANCEL_ID, DeliverCancelX, ZCCommerceWnd::CANCEL_TITLE);
    m_pBackTexture = LoadTexture(DeliverTargetBack, 0);
    return 1;
    unguard;
}

INT ZCSelectDeliverWnd::OnDestroy() {
    guard(ZCSelectDeliverWnd::OnDestroy);
    m_pComboBox = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSelectDeliverWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSelectDeliverWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        // The combo box reports the picked index in LParam. That index is stored as the selection
        // and checked only when OK is pressed.
        case COMBO_ID: SetSelection((INT)LParam); return 1;
        case OK_ID: return OnOKBtnClick() ? 1 : 0;
        case CANCEL_ID: return OnCancelBtnClick() ? 1 : 0;
        default: return 0;
    }
    unguard;
}

void ZCSelectDeliverWnd::Clear() {
    guard(ZCSelectDeliverWnd::Clear);
    if (m_pComboBox) m_pComboBox->Clear();
    // With the selection at -1, OK does nothing until a destination is picked again.
    m_nSelected = -1;
    m_nEntries = 0;
    unguard;
}

void ZCSelectDeliverWnd::ShowWindow() {
    guard(ZCSelectDeliverWnd::ShowWindow);
    Clear();
    ZCWnd::ShowWindow();
    unguard;
}

void ZCSelectDeliverWnd::HideWindow() {
    guard(ZCSelectDeliverWnd::HideWindow);
    Clear();
    ZCWnd::HideWindow();
    unguard;
}

void ZCSelectDeliverWnd::AddCharacter(INT CharacterID, const FString& Name) {
    guard(ZCSelectDeliverWnd::AddCharacter);
    // Entries beyond MAX_ENTRIES and empty names are dropped before anything is stored, so the
    // combo index and the entry index advance together.
    if (m_nEntries >= MAX_ENTRIES || Name.Len() == 0) return;
    FDestination& Entry = m_Entries[m_nEntries];
    Entry.CharacterID = CharacterID;
    ZItemInfo::CopyText(Entry.Name, *Name);
    if (m_pComboBox) m_pComboBox->AddString(Entry.Name);
    m_nEntries++;
    unguard;
}

INT ZCSelectDeliverWnd::OnOKBtnClick() {
    guard(ZCSelectDeliverWnd::OnOKBtnClick);
    // An out-of-range selection leaves the window open and sends nothing.
    if (m_nSelected < 0 || m_nSelected >= m_nEntries) return 1;
    Q5ParamStack Stack(DeliverTargetCells);
    Stack.PushBack(m_Entries[m_nSelected].CharacterID);
    if (GConsoleWnd) GConsoleWnd->RequestFreightTarget(&Stack);
    HideWindow();
    return 1;
    unguard;
}

INT ZCSelectDeliverWnd::OnCancelBtnClick() {
    guard(ZCSelectDeliverWnd::OnCancelBtnClick);
    HideWindow();
    return 1;
    unguard;
}

// Paints with the same steps as FCommercePaintScope, written out by hand: origin, clip, back below
// the title, then release.
INT ZCSelectDeliverWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSelectDeliverWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height - DeliverTitleH;
    // The source rectangle equals the area below the title, so the texture is drawn from its
    // top-left corner at the window's size.
    if (m_pBackTexture) Device->DrawTexture(0, DeliverTitleH, W, H, 0, 0, W, H, m_pBackTexture, 255);
    // The prompt is the system message TEXT_MESSAGE, drawn in the shared label color only when
    // that message exists.
    if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(TEXT_MESSAGE))
        Device->DrawTextW(DeliverTextX, DeliverTextY, ZCCommerceWnd::LabelColor, *Msg->Text);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
