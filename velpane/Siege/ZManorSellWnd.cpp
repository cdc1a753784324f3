// The crop sale window and dialog (ZManorSellWnd.h).
#include "ZManorSellWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"

VELPANE_CONSOLE_WINDOW(ZCManorCropSellWnd)
VELPANE_CONSOLE_WINDOW(ZCManorCropSellChangeWnd)

namespace {

// Cells of a sale row.
enum { SaleName, SaleManor, SaleRemaining, SaleFurther, SaleRewardType, SaleMyCount, SaleAmount, SaleDetail,
       // Cell indices of a sale row, ten in all. SaleColumns has seven entries whose widths add to
       // 149+5·70+87 = 586. SaleDetail and the two reward cells are the last three indices.
       SaleRewards1, SaleRewards2, SaleCells };
// Reserved values of a sale row.
enum { SaleKeyManor = 0, SaleKeyCrop = 1, SaleKeySale = 2 };
// Each sold row adds four cells to the sale request: sale key, crop, manor, amount.
constexpr INT SaleRequestCells = 4;

const FManorColumn SaleColumns[] = {{1124, 149, 0}, {1153, 70, 0}, {1154, 70, 1}, {1126, 70, 1},
                                    {1127, 70, 0},  {1155, 70, 1}, {1156, 87, 1}};
// The dialog's manor list: name, remaining amount, further value, reward type.
const FManorColumn SaleManorColumns[] = {{1153, 115, 0}, {1154, 70, 1}, {1126, 70, 1}, {1127, 67, 0}};
// Cell indices of a row in the dialog's manor list. SaleManorColumns' widths 115+70+70+67 add up
// to the list width of 322.
enum { ManorRowName, ManorRowRemaining, ManorRowFurther, ManorRowRewardType, ManorRowCells };

constexpr INT SaleStrChange = 1142, SaleStrSell = 1157, SaleStrCancel = 141, SaleStrOK = 140, SaleStrMax = 1158;
// Label of the chooser's first entry, which carries manor id -1.
constexpr INT SaleStrAnyManor = 1276;
// Height of the dialog's title bar; the background is drawn below it.
constexpr INT SaleTitleH = 20;

// Looks the window up through the console root; null when the root or window is missing or is
// another class.
ZCManorCropSellWnd* SaleWindow() {
    ZCConsole* Root = ManorUI::Root();
    return Root ? Cast<ZCManorCropSellWnd>(Root->GetWnd(CWND_ManorCropSell)) : nullptr;
}

// The same lookup for the dialog, which the sale list uses to pass crop texts.
ZCManorCropSellChangeWnd* SaleDialog() {
    ZCConsole* Root = ManorUI::Root();
    return Root ? Cast<ZCManorCropSellChangeWnd>(Root->GetWnd(CWND_ManorCropSellChange)) : nullptr;
}

}  // namespace

// ---- The sale list ----------------------------------------------------------------------------

ZCManorCropSellWnd::~ZCManorCropSellWnd() { ConditionalDestroy(); }

// The three buttons share the bottom row at Y 297: change on the left, sell and cancel on the
// right.
INT ZCManorCropSellWnd::OnCreate() {
    guard(ZCManorCropSellWnd::OnCreate);
    ZCManorInfoSettingWnd::OnCreate();
    m_pChangeBtn = ManorUI::MakeButton(this, MANOR_SELL_ID_CHANGE, 8, 297, SaleStrChange);
    m_pSellBtn = ManorUI::MakeButton(this, MANOR_SELL_ID_SELL, 438, 297, SaleStrSell);
    m_pCancelBtn = ManorUI::MakeButton(this, MANOR_SELL_ID_CANCEL, 518, 297, SaleStrCancel);
    ManorUI::AddColumns(m_pList, SaleColumns, 7);
    return 1;
    unguard;
}

INT ZCManorCropSellWnd::OnDestroy() {
    guard(ZCManorCropSellWnd::OnDestroy);
    m_pChangeBtn = m_pSellBtn = m_pCancelBtn = nullptr;
    return ZCManorInfoSettingWnd::OnDestroy();
    unguard;
}

// The base class handles the message first; only unhandled control notices reach the buttons.
INT ZCManorCropSellWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorCropSellWnd::WindowProc);
    const INT Result = ZCManorInfoSettingWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_SELL_ID_CHANGE: OnChangeBtnClick(); return 1;
    case MANOR_SELL_ID_SELL: OnSellBtnClick(); return 1;
    case MANOR_SELL_ID_CANCEL: OnCancelBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Any list notice opens the change flow for the selected row; the value is not used.
INT ZCManorCropSellWnd::OnListCtrl(INT Value) {
    (void)Value;
    OnChangeBtnClick();
    return 1;
}

// Skips one value, then reads the count. Each row is read as sale key, crop, detail, two reward
// lists, manor, remaining, further, the reward-type byte and the held count. A short read stops
// the loop, keeping rows already added. The window is shown and focused even when nothing was
// read.
void ZCManorCropSellWnd::OnShowSellCropList(Q5ParamStack* Stack) {
    guard(ZCManorCropSellWnd::OnShowSellCropList);
    if (m_pList) m_pList->DeleteAllItem();
    ManorUI::FReader R(Stack);
    INT Count = 0;
    if (R.Skip() && R.Int(Count)) {
        for (INT i = 0; i < Count; i++) {
            INT SaleKey = 0, CropID = 0, Detail = 0, ManorID = 0, Remaining = 0, Further = 0, RewardType = 0, MyCount = 0;
            FString Rewards1, Rewards2;
            if (!R.Int(SaleKey) || !R.Int(CropID) || !R.Int(Detail) || !R.Rewards(Rewards1) || !R.Rewards(Rewards2) ||
                !R.Int(ManorID) || !R.Int(Remaining) || !R.Int(Further) || !R.Byte(RewardType) || !R.Int(MyCount))
                break;
            ZCLVRecord* Row = ManorUI::NewRow(SaleCells);
            ManorUI::SetCell(Row, SaleName, ManorUI::ItemName(CropID));
            ManorUI::SetCell(Row, SaleManor, ZConsoleWnd::GetManorName(ManorID));
            ManorUI::SetCellInt(Row, SaleRemaining, Remaining);
            ManorUI::SetCellInt(Row, SaleFurther, Further);
            ManorUI::SetCellInt(Row, SaleRewardType, RewardType);
            ManorUI::SetCellInt(Row, SaleMyCount, MyCount);
            // Every row starts with amount 0, so OnSellBtnClick leaves it out until the dialog
            // sets an amount.
            ManorUI::SetCell(Row, SaleAmount, TEXT("0"));
            ManorUI::SetCellInt(Row, SaleDetail, Detail);
            ManorUI::SetCell(Row, SaleRewards1, *Rewards1);
            ManorUI::SetCell(Row, SaleRewards2, *Rewards2);
            Row->SetReserved(ManorID, CropID, SaleKey);
            ManorUI::AddRow(m_pList, Row, MANOR_TIP_CROPSALE);
        }
    }
    ShowWindow();
    SetFocus();
    unguard;
}

// Gives 0 without a list or selection. The dialog's Max button uses it as the held amount.
INT ZCManorCropSellWnd::GetMyCropCnt() {
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    return Row ? ManorUI::CellInt(Row, SaleMyCount) : 0;
}

// Writes into whichever row is selected now. The crop and sale key stay; the manor, its amounts
// and the sale amount are replaced. Nothing happens without a selection.
void ZCManorCropSellWnd::NotifyChangeSellValue(INT Amount, INT ManorID, INT Remaining, INT Further, INT RewardType) {
    guard(ZCManorCropSellWnd::NotifyChangeSellValue);
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row) return;
    Row->SetReserved(ManorID, Row->GetReserved(SaleKeyCrop), Row->GetReserved(SaleKeySale));
    ManorUI::SetCell(Row, SaleManor, ZConsoleWnd::GetManorName(ManorID));
    ManorUI::SetCellInt(Row, SaleRemaining, Remaining);
    ManorUI::SetCellInt(Row, SaleFurther, Further);
    ManorUI::SetCellInt(Row, SaleRewardType, RewardType);
    ManorUI::SetCellInt(Row, SaleAmount, Amount);
    unguard;
}

// Sends the detail request for the selected crop and hands its name and reward texts to the dialog
// right away. The dialog opens itself in OnShowProcureCropDetail.
void ZCManorCropSellWnd::OnChangeBtnClick() {
    guard(ZCManorCropSellWnd::OnChangeBtnClick);
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row) return;
    ManorUI::SendLink(MANOR_ASK_SALEDETAIL, Row->GetReserved(SaleKeyCrop), 0);
    if (ZCManorCropSellChangeWnd* Dialog = SaleDialog())
        Dialog->SetCropInfo(ManorUI::CellText(Row, SaleName), ManorUI::CellText(Row, SaleRewards1),
                            ManorUI::CellText(Row, SaleRewards2));
    unguard;
}

// Only rows with a nonzero amount are sent. The stack holds the count, then four cells per row, so
// two rows give 1 + 2·4 = 9 cells. With no amounts the request goes out with count 0. The window
// hides afterwards either way.
void ZCManorCropSellWnd::OnSellBtnClick() {
    guard(ZCManorCropSellWnd::OnSellBtnClick);
    TArray<ZCLVRecord*> Rows;
    if (m_pList) Rows = m_pList->GetRecordArray();
    TArray<const ZCLVRecord*> Sold;
    for (INT r = 0; r < Rows.Num(); r++)
        if (Rows(r) && ManorUI::CellInt(Rows(r), SaleAmount) != 0) Sold.AddItem(Rows(r));
    Q5ParamStack Stack(ManorUI::RequestCells(1, Sold.Num(), SaleRequestCells));
    Stack.PushBack(Sold.Num());
    for (INT i = 0; i < Sold.Num(); i++) {
        Stack.PushBack(Sold(i)->GetReserved(SaleKeySale));
        Stack.PushBack(Sold(i)->GetReserved(SaleKeyCrop));
        Stack.PushBack(Sold(i)->GetReserved(SaleKeyManor));
        Stack.PushBack(ManorUI::CellInt(Sold(i), SaleAmount));
    }
    if (ZConsoleWnd* Console = ManorUI::Console()) Console->RequestProcureCropList(&Stack);
    HideWindow();
    unguard;
}

// ---- The sale dialog --------------------------------------------------------------------------

ZCManorCropSellChangeWnd::~ZCManorCropSellChangeWnd() { ConditionalDestroy(); }

// The amount box accepts at most 10 characters.
INT ZCManorCropSellChangeWnd::OnCreate() {
    guard(ZCManorCropSellChangeWnd::OnCreate);
    ZCDialogBox::OnCreate();
    m_pFrameCtrl = ManorUI::MakeTitleBar(this, MANOR_SALE_ID_FRAME);
    m_nFrameCtrlID = MANOR_SALE_ID_FRAME;
    m_pMaxBtn = ManorUI::MakeButton(this, MANOR_SALE_ID_MAX, 196, 240, SaleStrMax, 1);
    m_pOKBtn = ManorUI::MakeButton(this, MANOR_SALE_ID_OK, 91, 277, SaleStrOK);
    m_pCancelBtn = ManorUI::MakeButton(this, MANOR_SALE_ID_CANCEL, 171, 277, SaleStrCancel);
    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, 264, 0, 0);
    Edit->SetControlID(MANOR_SALE_ID_AMOUNT);
    Edit->SetPosition(123, 241, 68, 17, 0, 0, 3);
    if ((m_pAmountEdit = AdoptChild(Edit, ZWS_SHOW))) m_pAmountEdit->SetLimitedCharNum(10);
    m_pManorCombo = ManorUI::MakeCombo(this, MANOR_SALE_ID_MANOR, 123, 216, 138, 17, ZWS_SHOW);
    if (m_pManorCombo) m_pManorCombo->SetSelectedNum(0);
    m_pList = new ZCListCtrl(MANOR_LIST_MAX_ROWS, 5, 4, 16, 0, 18);
    m_pList->SetControlID(MANOR_SALE_ID_LIST);
    m_pList->SetPosition(7, 92, 322, 109, 0, 0, 3);
    // m_pList takes AdoptChild's result, so it is null when adoption fails and columns are added
    // only to an adopted list.
    if ((m_pList = AdoptChild(m_pList, ZWS_SHOW))) {
        m_pList->SetTextMargin(0, 3);
        ManorUI::AddColumns(m_pList, SaleManorColumns, ManorRowCells);
    }
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor3_back"), 0);
    return 1;
    unguard;
}

// The crop texts are emptied along with the control pointers.
INT ZCManorCropSellChangeWnd::OnDestroy() {
    guard(ZCManorCropSellChangeWnd::OnDestroy);
    m_CropName = m_Rewards1 = m_Rewards2 = FString();
    m_pMaxBtn = m_pOKBtn = m_pCancelBtn = nullptr;
    m_pManorCombo = nullptr;
    m_pAmountEdit = nullptr;
    m_pList = nullptr;
    m_pBackTexture = nullptr;
    return ZCDialogBox::OnDestroy();
    unguard;
}

INT ZCManorCropSellChangeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorCropSellChangeWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_SALE_ID_MAX: OnMaxBtnClick(); return 1;
    case MANOR_SALE_ID_OK: OnOKBtnClick(); return 1;
    case MANOR_SALE_ID_CANCEL: OnCancelBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Every opening starts with an empty amount, chooser entry 0 and focus in the amount box. After a
// detail event, entry 0 is the any-manor entry with id -1.
INT ZCManorCropSellChangeWnd::DoModal() {
    guard(ZCManorCropSellChangeWnd::DoModal);
    if (m_pAmountEdit) m_pAmountEdit->Clear();
    if (m_pManorCombo) m_pManorCombo->SetSelectedNum(0);
    if (m_pAmountEdit) m_pAmountEdit->SetFocus();
    return ZCDialogBox::DoModal();
    unguard;
}

// Null texts are stored as empty strings, so OnPaint always has a string to draw.
void ZCManorCropSellChangeWnd::SetCropInfo(const TCHAR* Name, const TCHAR* Rewards1, const TCHAR* Rewards2) {
    m_CropName = Name ? Name : TEXT("");
    m_Rewards1 = Rewards1 ? Rewards1 : TEXT("");
    m_Rewards2 = Rewards2 ? Rewards2 : TEXT("");
}

// Rebuilds the list and chooser from scratch, putting the any-manor entry (id -1) first so chooser
// indices are one ahead of list rows. One value is skipped, then per manor four ints are read. A
// short read stops the loop. The dialog opens afterwards either way.
void ZCManorCropSellChangeWnd::OnShowProcureCropDetail(Q5ParamStack* Stack) {
    guard(ZCManorCropSellChangeWnd::OnShowProcureCropDetail);
    if (m_pList) m_pList->DeleteAllItem();
    if (m_pManorCombo) {
        m_pManorCombo->DeleteAllElements();
        m_pManorCombo->AddString(ManorUI::String(SaleStrAnyManor), -1);
    }
    ManorUI::FReader R(Stack);
    INT Count = 0;
    if (R.Skip() && R.Int(Count)) {
        for (INT i = 0; i < Count; i++) {
            INT ManorID = 0, Remaining = 0, Further = 0, RewardType = 0;
            if (!R.Int(ManorID) || !R.Int(Remaining) || !R.Int(Further) || !R.Int(RewardType)) break;
            ZCLVRecord* Row = ManorUI::NewRow(ManorRowCells);
            ManorUI::SetCell(Row, ManorRowName, ZConsoleWnd::GetManorName(ManorID));
            ManorUI::SetCellInt(Row, ManorRowRemaining, Remaining);
            ManorUI::SetCellInt(Row, ManorRowFurther, Further);
            ManorUI::SetCellInt(Row, ManorRowRewardType, RewardType);
            Row->SetReserved(ManorID, -1, -1);
            // A row the list refuses is deleted here, since nothing else holds it. Its chooser
            // entry is still added.
            if (m_pList && !m_pList->AddRecord(Row)) delete Row;
            if (m_pManorCombo) m_pManorCombo->AddString(ZConsoleWnd::GetManorName(ManorID), ManorID);
        }
    }
    DoModal();
    unguard;
}

// Matches reserved value 0, the manor id, and gives the first row found, or null.
ZCLVRecord* ZCManorCropSellChangeWnd::FindManorRow(INT ManorID) const {
    if (!m_pList) return nullptr;
    TArray<ZCLVRecord*>& Rows = m_pList->GetRecordArray();
    for (INT r = 0; r < Rows.Num(); r++)
        if (Rows(r) && Rows(r)->GetReserved(0) == ManorID) return Rows(r);
    return nullptr;
}

// Fills the amount box with the smaller of the crop held in the sale window and the manor's
// remaining amount. For example, holding 30 with 12 remaining gives 12. Nothing changes for the
// any-manor entry or an unknown manor.
void ZCManorCropSellChangeWnd::OnMaxBtnClick() {
    guard(ZCManorCropSellChangeWnd::OnMaxBtnClick);
    const INT ManorID = ManorUI::SelectedReserved(m_pManorCombo);
    const ZCLVRecord* Row = ManorID == -1 ? nullptr : FindManorRow(ManorID);
    if (!Row || !m_pAmountEdit) return;
    ZCManorCropSellWnd* Sale = SaleWindow();
    const INT Held = Sale ? Sale->GetMyCropCnt() : 0;
    const INT Remaining = ManorUI::CellInt(Row, ManorRowRemaining);
    m_pAmountEdit->Clear();
    m_pAmountEdit->SetString(*FString::Printf(TEXT("%d"), Held < Remaining ? Held : Remaining), 1);
    unguard;
}

// With a specific manor chosen, the sale window's selected row takes the typed amount and that
// manor's values; text that is not a number reads as 0. The any-manor entry changes nothing. The
// dialog closes in both cases.
void ZCManorCropSellChangeWnd::OnOKBtnClick() {
    guard(ZCManorCropSellChangeWnd::OnOKBtnClick);
    const INT ManorID = ManorUI::SelectedReserved(m_pManorCombo);
    const ZCLVRecord* Row = FindManorRow(ManorID);
    const INT Remaining = Row ? ManorUI::CellInt(Row, ManorRowRemaining) : 0;
    const INT Further = Row ? ManorUI::CellInt(Row, ManorRowFurther) : 0;
    const INT RewardType = Row ? ManorUI::CellInt(Row, ManorRowRewardType) : 0;
    if (ManorID != -1)
        if (ZCManorCropSellWnd* Sale = SaleWindow()) {
            const TCHAR* Text = m_pAmountEdit ? m_pAmountEdit->GetString() : nullptr;
            Sale->NotifyChangeSellValue(appAtoi(Text ? Text : TEXT("")), ManorID, Remaining, Further, RewardType);
        }
    EndModal();
    unguard;
}

// Clips to the dialog and draws relative to its corner, restoring the clip and origin at the end.
INT ZCManorCropSellChangeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorCropSellChangeWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height - SaleTitleH;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTexture(0, SaleTitleH, W, H, 0, 0, W, H, m_pBackTexture, 255);
    // Label string numbers with their positions. The first three rows (Y 38, 54, 70) get the crop
    // name and reward texts drawn beside them at X 76.
    const struct {
        INT Text, X, Y;
    } Labels[] = {{1124, 15, 38}, {1134, 15, 54}, {1135, 15, 70}, {1153, 75, 219}, {1156, 75, 244}};
    for (const auto& L : Labels) Device->DrawTextW(L.X, L.Y, ManorTextColor, ManorUI::String(L.Text));
    Device->DrawTextW(76, 38, ManorValueColor, *m_CropName);
    Device->DrawTextW(76, 54, ManorValueColor, *m_Rewards1);
    Device->DrawTextW(76, 70, ManorValueColor, *m_Rewards2);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
