// The lord's manor setting windows (ZManorSettingWnd.h).
#include "ZManorSettingWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZManorChangeWnd.h"
#include "ZOutsideNumbers.h"

VELPANE_CONSOLE_WINDOW(ZCManorSeedInfoSettingWnd)
VELPANE_CONSOLE_WINDOW(ZCManorCropInfoSettingWnd)

namespace {

constexpr INT SettingTitleH = 20;
// The list control shows SettingShownRows (10) rows at a time. The lord scrolls for any further
// rows ReadSetting adds.
constexpr INT SettingListX = 7, SettingListY = 73, SettingListW = 586, SettingListH = 199, SettingShownRows = 10;
constexpr INT SettingButtonY = 297;
// Index i is button i in CreateSetting's caption order: change, today, clear, OK, cancel. The
// first three sit at the left and OK and cancel at the right.
constexpr INT SettingButtonX[MANOR_SET_BUTTONS] = {8, 88, 168, 438, 518};

// System strings and messages.
enum {
    SettingStrChange = 1142,
    SettingStrToday = 1143,
    SettingStrSeedClear = 1144,
    SettingStrCropClear = 1151,
    SettingStrOK = 140,
    SettingStrCancel = 141,
    SettingStrTotal = 1141,
};
// Paired in the button handlers: SettingMsgClear goes with MANOR_DLG_CLEAR and SettingMsgToday
// with MANOR_DLG_TODAY.
constexpr INT SettingMsgClear = 1600, SettingMsgToday = 1601;

const FManorColumn SeedSettingColumns[] = {{1120, 249, 0}, {1137, 80, 1}, {1138, 80, 1}, {1139, 80, 1}, {1140, 97, 1}};
const FManorColumn CropSettingColumns[] = {{1124, 149, 0}, {1146, 70, 1}, {1147, 70, 1}, {1148, 70, 0},
                                           {1225, 70, 1},  {1149, 70, 1}, {1150, 87, 0}};

// Cells of the seed rows.
enum { SeedName, SeedTodayAmount, SeedTodayPrice, SeedTomAmount, SeedTomPrice, SeedMinPrice, SeedMaxPrice,
       // SeedCells (10) is the number of cells ReadSetting gives each seed row. OnCreate adds only
       // five columns, one for each cell from SeedName to SeedTomPrice.
       SeedDetail, SeedRewards1, SeedRewards2, SeedCells };
// Cells of the crop rows.
enum { CropName, CropTodayAmount, CropTodayPrice, CropTodayType, CropTomAmount, CropTomPrice, CropTomType,
       // CropCells (12) is the crop row's cell count. Each day gets a type cell after its price,
       // and seven columns are shown, from CropName to CropTomType.
       CropMinPrice, CropMaxPrice, CropDetail, CropRewards1, CropRewards2, CropCells };

// The records: id (also the row's first reserved value), detail value, two reward lists,
// maximum amount and one more value (the second and third reserved values), the price range,
// today's values, tomorrow's.
constexpr FManorValue SeedSettingRecord[] = {{MANOR_VALUE_Item, SeedName, 0},
                                             {MANOR_VALUE_Int, SeedDetail, -1},
                                             {MANOR_VALUE_Rewards, SeedRewards1, -1},
                                             {MANOR_VALUE_Rewards, SeedRewards2, -1},
                                             {MANOR_VALUE_Int, -1, 1},
                                             {MANOR_VALUE_Int, -1, 2},
                                             {MANOR_VALUE_Int, SeedMinPrice, -1},
                                             {MANOR_VALUE_Int, SeedMaxPrice, -1},
                                             {MANOR_VALUE_Int, SeedTodayAmount, -1},
                                             {MANOR_VALUE_Int, SeedTodayPrice, -1},
                                             {MANOR_VALUE_Int, SeedTomAmount, -1},
                                             {MANOR_VALUE_Int, SeedTomPrice, -1}};
// Each entry takes one value from the stack, in order: its kind, the cell it fills (-1 for none)
// and the reserved slot it fills (-1 for none). Crops differ from seeds only in reading a type
// after each day's price.
constexpr FManorValue CropSettingRecord[] = {{MANOR_VALUE_Item, CropName, 0},
                                             {MANOR_VALUE_Int, CropDetail, -1},
                                             {MANOR_VALUE_Rewards, CropRewards1, -1},
                                             {MANOR_VALUE_Rewards, CropRewards2, -1},
                                             {MANOR_VALUE_Int, -1, 1},
                                             {MANOR_VALUE_Int, -1, 2},
                                             {MANOR_VALUE_Int, CropMinPrice, -1},
                                             {MANOR_VALUE_Int, CropMaxPrice, -1},
                                             {MANOR_VALUE_Int, CropTodayAmount, -1},
                                             {MANOR_VALUE_Int, CropTodayPrice, -1},
                                             {MANOR_VALUE_Int, CropTodayType, -1},
                                             {MANOR_VALUE_Int, CropTomAmount, -1},
                                             {MANOR_VALUE_Int, CropTomPrice, -1},
                                             {MANOR_VALUE_Int, CropTomType, -1}};

// The lord's confirmation of copying today's values or clearing tomorrow's; its answer comes
// back to the window as the dialog's message.
void AskConfirmation(ZCWnd* Owner, INT DialogID, INT Message) {
    // Without a console no dialog appears and no answer ever comes, so tomorrow's values stay as
    // they are.
    ZConsoleWnd* Console = ManorUI::Console();
    if (!Console) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = DialogID;
    // The owner's handle is what lets WindowProc receive the answer as MANOR_ANSWER_CLEAR or
    // MANOR_ANSWER_TODAY.
    Info.OwnerHandle = Owner->GetHandle();
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(Message);
    Console->ShowDialogBox(Info);
}

// Tomorrow's values of every row: today's copied, or cleared to 0.
void SetTomorrow(ZCListCtrl* List, const FManorDayCells& Cells, UBOOL bFromToday) {
    if (!List) return;
    TArray<ZCLVRecord*> Rows = List->GetRecordArray();
    for (INT r = 0; r < Rows.Num(); r++) {
        ZCLVRecord* Row = Rows(r);
        check(Row);
        // Today's and tomorrow's cells run side by side in the same order. For a crop with Count
        // 3, c = 2 copies CropTodayType (cell 3) into CropTomType (cell 6). Clearing writes the
        // text "0" into all three, type included.
        for (INT c = 0; c < Cells.Count; c++)
            ManorUI::SetCell(Row, Cells.Tomorrow + c, bFromToday ? ManorUI::CellText(Row, Cells.Today + c) : TEXT("0"));
    }
}

// Over every row: tomorrow's amount times the row's price, in 64 bits (held to their range).
template <class FPrice>
SQWORD TomorrowTotal(ZCListCtrl* List, INT AmountCell, FPrice PriceOf) {
    SQWORD Total = 0;
    if (!List) return Total;
    TArray<ZCLVRecord*> Rows = List->GetRecordArray();
    for (INT r = 0; r < Rows.Num(); r++) {
        const ZCLVRecord* Row = Rows(r);
        check(Row);
        // Both factors are widened before the multiply. For example, an amount of 1000 at a price
        // of 3,000,000 gives 3,000,000,000, which would overflow a 32-bit INT but fits in SQWORD.
        Total = ZAddCount64(Total, (SQWORD)ManorUI::CellInt(Row, AmountCell) * (SQWORD)PriceOf(Row));
    }
    return Total;
}

// OK's request: the manor id, the row count, then per row its item id and tomorrow's values in
// list order (the third, a crop's reward type, as its signed byte), sized for a full list.
struct FTomorrowRequest {
    // Rows is declared before Stack, so it is built first. Stack's initializer can then read
    // Rows.Num(); reordering these members would have it read an unbuilt array.
    TArray<ZCLVRecord*> Rows;
    Q5ParamStack Stack;
    FTomorrowRequest(ZCListCtrl* List, INT ManorID, const FManorDayCells& Cells)
        : Rows(List ? List->GetRecordArray() : TArray<ZCLVRecord*>()),
          Stack(ManorUI::RequestCells(2, Rows.Num(), 1 + Cells.Count)) {
        Stack.PushBack(ManorID);
        Stack.PushBack(Rows.Num());
        for (INT r = 0; r < Rows.Num(); r++) {
            const ZCLVRecord* Row = Rows(r);
            check(Row);
            // Reserved value 0 holds the item id, which the record's first entry stores there when
            // the row is read.
            Stack.PushBack(Row->GetReserved(0));
            for (INT c = 0; c < Cells.Count; c++) {
                const INT Value = ManorUI::CellInt(Row, Cells.Tomorrow + c);
                // Only a crop reaches c == 2, because a seed's Count is 2. The byte cast turns,
                // for example, 200 into -56 before it is pushed.
                Stack.PushBack(c == 2 ? (INT)(SBYTE)Value : Value);
            }
        }
    }
};

}  // namespace

// ---- The base ---------------------------------------------------------------------------------

ZCManorInfoSettingWnd::~ZCManorInfoSettingWnd() { ConditionalDestroy(); }

INT ZCManorInfoSettingWnd::OnCreate() {
    guard(ZCManorInfoSettingWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = ManorUI::MakeTitleBar(this, MANOR_SETTING_ID_FRAME);
    m_nFrameCtrlID = MANOR_SETTING_ID_FRAME;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor2_back"), 0);
    // The list must exist before CreateSetting runs, because CreateSetting adds its columns to
    // m_pList.
    m_pList = ManorUI::MakeList(this, MANOR_SETTING_ID_LIST, SettingListX, SettingListY, SettingListW, SettingListH,
                                SettingShownRows, 3);
    return 1;
    unguard;
}

INT ZCManorInfoSettingWnd::OnDestroy() {
    guard(ZCManorInfoSettingWnd::OnDestroy);
    // Only the cached pointers are dropped. Later calls that check m_pList then do nothing.
    m_pList = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCManorInfoSettingWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorInfoSettingWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // A notification is forwarded only when the base left it unhandled and it came from the list
    // control. LParam is passed on as the value, and the setting windows ignore it.
    if (!Result && Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == MANOR_SETTING_ID_LIST) return OnListCtrl((INT)LParam);
    return Result;
    unguard;
}

INT ZCManorInfoSettingWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorInfoSettingWnd::OnPaint);
    ManorUI::DrawBack(Device, this, m_pBackTexture, SettingTitleH);
    return 1;
    unguard;
}

// ---- What the setting windows share -----------------------------------------------------------

ZCManorSettingWndBase::~ZCManorSettingWndBase() { ConditionalDestroy(); }

// CreateSetting must follow ZCManorInfoSettingWnd::OnCreate, since m_pList is made there.
// m_ManorID stays -1 until ReadSetting reads one from the server.
void ZCManorSettingWndBase::CreateSetting(INT FirstID, INT ClearCaption, const FManorColumn* Columns, INT ColumnCount) {
    m_pAdenaTexture = LoadTexture(TEXT("Q5UI.WindowIcon.WindowIconAdena"), 0);
    for (INT i = 0; i < 3; i++)
        m_pTextBoxTextures[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.Etc.textbox%d"), i + 1), 0);
    const INT Captions[MANOR_SET_BUTTONS] = {SettingStrChange, SettingStrToday, ClearCaption, SettingStrOK, SettingStrCancel};
    m_FirstButtonID = FirstID;
    for (INT i = 0; i < MANOR_SET_BUTTONS; i++)
        m_pButtons[i] = ManorUI::MakeButton(this, FirstID + i, SettingButtonX[i], SettingButtonY, Captions[i]);
    ManorUI::AddColumns(m_pList, Columns, ColumnCount);
    m_ManorID = -1;
    m_Total = 0;
}

void ZCManorSettingWndBase::ReadSetting(Q5ParamStack* Stack, const FManorValue* Record, INT ValueCount, INT Cells,
                                        INT TooltipKind) {
    // The list is emptied first, so a short or empty stack never leaves the rows of an earlier
    // list behind.
    if (m_pList) m_pList->DeleteAllItem();
    ManorUI::FReader R(Stack);
    INT Count = 0;
    // If the manor id or the count can't be read, no rows are added. The total is still
    // recomputed, to 0 for an empty list, and the window is still shown.
    if (R.Int(m_ManorID) && R.Int(Count)) ManorUI::ReadRows(R, Count, m_pList, Record, ValueCount, Cells, TooltipKind);
    CalcDefaultPriceSum();
    ShowWindow();
}

// Values must hold Cells.Count entries in tomorrow's cell order: two for a seed, three for a crop,
// as each NotifyChangeTomValue builds them. Without a selection nothing changes.
void ZCManorSettingWndBase::SetSelectedTomorrow(const INT* Values) {
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row) return;
    const FManorDayCells Cells = GetDayCells();
    for (INT c = 0; c < Cells.Count; c++) ManorUI::SetCellInt(Row, Cells.Tomorrow + c, Values[c]);
    CalcDefaultPriceSum();
}

INT ZCManorSettingWndBase::OnDestroy() {
    guard(ZCManorSettingWndBase::OnDestroy);
    for (ZCButton*& Button : m_pButtons) Button = nullptr;
    m_pAdenaTexture = nullptr;
    for (UTexture*& T : m_pTextBoxTextures) T = nullptr;
    return ZCManorInfoSettingWnd::OnDestroy();
    unguard;
}

INT ZCManorSettingWndBase::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorSettingWndBase::WindowProc);
    const INT Result = ZCManorInfoSettingWnd::WindowProc(Msg, WParam, LParam);
    if (Result) return Result;
    // The confirmation answers arrive as their own messages. They are checked only after the base
    // has declined the message.
    if (Msg == (UINT)MANOR_ANSWER_CLEAR) {
        OnClearConfirmMsg();
        return 1;
    }
    if (Msg == (UINT)MANOR_ANSWER_TODAY) {
        OnTodayConfirmMsg();
        return 1;
    }
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    // An id outside the five buttons reaches default and returns the base's result, which is 0 at
    // this point.
    switch ((INT)WParam - m_FirstButtonID) {
    case MANOR_SET_CHANGE: OnChangeBtnClick(); return 1;
    case MANOR_SET_TODAY: OnSetToTodayBtnClick(); return 1;
    case MANOR_SET_CLEAR: OnClearBtnClick(); return 1;
    case MANOR_SET_OK: OnOKBtnClick(); return 1;
    case MANOR_SET_CANCEL: OnCancelBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Any list notification opens the change dialog for the selected row. OnChangeBtnClick returns
// without one.
INT ZCManorSettingWndBase::OnListCtrl(INT Value) {
    (void)Value;
    OnChangeBtnClick();
    return 1;
}

INT ZCManorSettingWndBase::OnPaint(ZCGDevice* Device) {
    guard(ZCManorSettingWndBase::OnPaint);
    ZCManorInfoSettingWnd::OnPaint(Device);
    if (!Device) return 1;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // After SetOrigin every coordinate below is relative to the window. The origin is put back at
    // the end so later painting isn't shifted.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pAdenaTexture) Device->DrawTexture(107, 278, 16, 12, 0, 0, 16, 12, m_pAdenaTexture, 255);
    if (m_pTextBoxTextures[0]) Device->DrawTexture(126, 276, 8, 17, 0, 0, 8, 17, m_pTextBoxTextures[0], 255);
    // The three textures form one box. The ends are 8 wide at x 126 and 204, and the 8-pixel-wide
    // middle is stretched to 70 to fill x 134 to 204.
    if (m_pTextBoxTextures[1]) Device->DrawTexture(134, 276, 70, 17, 0, 0, 8, 17, m_pTextBoxTextures[1], 255);
    if (m_pTextBoxTextures[2]) Device->DrawTexture(204, 276, 8, 17, 0, 0, 8, 17, m_pTextBoxTextures[2], 255);
    Device->DrawTextW(16, 47, ManorTextColor, ZConsoleWnd::GetManorName(m_ManorID));
    Device->DrawTextW(16, 279, ManorTextColor, ManorUI::String(SettingStrTotal));
    // m_Total is the 64-bit sum from CalcDefaultPriceSum, drawn inside that box.
    Device->DrawTextW(130, 279, ManorTextColor, *ManorUI::GroupedNumber(m_Total));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void ZCManorSettingWndBase::OnSetToTodayBtnClick() {
    guard(ZCManorSettingWndBase::OnSetToTodayBtnClick);
    // This only asks the lord. The copy itself happens when MANOR_ANSWER_TODAY reaches WindowProc
    // and calls OnTodayConfirmMsg.
    AskConfirmation(this, MANOR_DLG_TODAY, SettingMsgToday);
    unguard;
}

void ZCManorSettingWndBase::OnClearBtnClick() {
    guard(ZCManorSettingWndBase::OnClearBtnClick);
    AskConfirmation(this, MANOR_DLG_CLEAR, SettingMsgClear);
    unguard;
}

void ZCManorSettingWndBase::OnClearConfirmMsg() {
    guard(ZCManorSettingWndBase::OnClearConfirmMsg);
    // A flag of 0 writes "0" into every one of tomorrow's cells. The total is then recomputed,
    // which for seeds gives 0 because every amount is 0.
    SetTomorrow(m_pList, GetDayCells(), 0);
    CalcDefaultPriceSum();
    unguard;
}

void ZCManorSettingWndBase::OnTodayConfirmMsg() {
    guard(ZCManorSettingWndBase::OnTodayConfirmMsg);
    SetTomorrow(m_pList, GetDayCells(), 1);
    CalcDefaultPriceSum();
    unguard;
}

// ---- Seeds ------------------------------------------------------------------------------------

ZCManorSeedInfoSettingWnd::~ZCManorSeedInfoSettingWnd() { ConditionalDestroy(); }

INT ZCManorSeedInfoSettingWnd::OnCreate() {
    guard(ZCManorSeedInfoSettingWnd::OnCreate);
    ZCManorInfoSettingWnd::OnCreate();
    CreateSetting(MANOR_SEED_SET_ID_FIRST, SettingStrSeedClear, SeedSettingColumns, 5);
    return 1;
    unguard;
}

// For a seed, today's amount and price are cells 1 to 2, tomorrow's are cells 3 to 4, and there
// are 2 values per day.
FManorDayCells ZCManorSeedInfoSettingWnd::GetDayCells() const { return {SeedTodayAmount, SeedTomAmount, 2}; }

void ZCManorSeedInfoSettingWnd::OnShowSeedSetting(Q5ParamStack* Stack) {
    guard(ZCManorSeedInfoSettingWnd::OnShowSeedSetting);
    ReadSetting(Stack, SeedSettingRecord, ARRAY_COUNT(SeedSettingRecord), SeedCells, MANOR_TIP_SEEDSETTING);
    unguard;
}

void ZCManorSeedInfoSettingWnd::CalcDefaultPriceSum() {
    guard(ZCManorSeedInfoSettingWnd::CalcDefaultPriceSum);
    // A seed's price is its default price, the row's third reserved value.
    m_Total = TomorrowTotal(m_pList, SeedTomAmount, [](const ZCLVRecord* Row) { return Row->GetReserved(2); });
    unguard;
}

void ZCManorSeedInfoSettingWnd::NotifyChangeTomValue(INT Amount, INT Price) {
    guard(ZCManorSeedInfoSettingWnd::NotifyChangeTomValue);
    const INT Values[] = {Amount, Price};
    SetSelectedTomorrow(Values);
    unguard;
}

void ZCManorSeedInfoSettingWnd::OnChangeBtnClick() {
    guard(ZCManorSeedInfoSettingWnd::OnChangeBtnClick);
    ZCConsole* Root = ManorUI::Root();
    ZCManorSeedInfoChangeWnd* Dialog = Root ? Cast<ZCManorSeedInfoChangeWnd>(Root->GetWnd(CWND_ManorSeedChange)) : nullptr;
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Dialog || !Row) return;
    Dialog->SetSeedName(ManorUI::CellText(Row, SeedName));
    // Reserved value 1 is the maximum amount from the record, and the dialog is given it as its
    // limit.
    Dialog->SetMaxAmt(Row->GetReserved(1));
    Dialog->SetAmt(ManorUI::CellText(Row, SeedTomAmount));
    Dialog->SetPrice(ManorUI::CellText(Row, SeedTomPrice));
    Dialog->SetMinMaxPrice(ManorUI::CellInt(Row, SeedMinPrice), ManorUI::CellInt(Row, SeedMaxPrice));
    Dialog->DoModal();
    unguard;
}

void ZCManorSeedInfoSettingWnd::OnOKBtnClick() {
    guard(ZCManorSeedInfoSettingWnd::OnOKBtnClick);
    // Every row is sent, changed or not, with tomorrow's values as they stand in the list.
    FTomorrowRequest Request(m_pList, m_ManorID, GetDayCells());
    if (ZConsoleWnd* Console = ManorUI::Console()) Console->RequestSetSeed(&Request.Stack);
    // The window hides even when no console was found and nothing was sent.
    HideWindow();
    unguard;
}

// ---- Crops ------------------------------------------------------------------------------------

ZCManorCropInfoSettingWnd::~ZCManorCropInfoSettingWnd() { ConditionalDestroy(); }

INT ZCManorCropInfoSettingWnd::OnCreate() {
    guard(ZCManorCropInfoSettingWnd::OnCreate);
    ZCManorInfoSettingWnd::OnCreate();
    CreateSetting(MANOR_CROP_SET_ID_FIRST, SettingStrCropClear, CropSettingColumns, 7);
    return 1;
    unguard;
}

// For a crop, today's amount, price and type are cells 1 to 3 and tomorrow's are cells 4 to 6.
FManorDayCells ZCManorCropInfoSettingWnd::GetDayCells() const { return {CropTodayAmount, CropTomAmount, 3}; }

void ZCManorCropInfoSettingWnd::OnShowCropSetting(Q5ParamStack* Stack) {
    guard(ZCManorCropInfoSettingWnd::OnShowCropSetting);
    ReadSetting(Stack, CropSettingRecord, ARRAY_COUNT(CropSettingRecord), CropCells, MANOR_TIP_CROPSETTING);
    unguard;
}

void ZCManorCropInfoSettingWnd::CalcDefaultPriceSum() {
    guard(ZCManorCropInfoSettingWnd::CalcDefaultPriceSum);
    // Unlike seeds, a crop's total uses tomorrow's own price cell. For example, an amount of 20 at
    // 150 adds 3000, so a price change made in the dialog also moves the total.
    m_Total = TomorrowTotal(m_pList, CropTomAmount,
                            [](const ZCLVRecord* Row) { return ManorUI::CellInt(Row, CropTomPrice); });
    unguard;
}

void ZCManorCropInfoSettingWnd::NotifyChangeTomValue(INT Amount, INT Price, INT RewardType) {
    guard(ZCManorCropInfoSettingWnd::NotifyChangeTomValue);
    const INT Values[] = {Amount, Price, RewardType};
    SetSelectedTomorrow(Values);
    unguard;
}

void ZCManorCropInfoSettingWnd::OnChangeBtnClick() {
    guard(ZCManorCropInfoSettingWnd::OnChangeBtnClick);
    ZCConsole* Root = ManorUI::Root();
    ZCManorCropInfoChangeWnd* Dialog = Root ? Cast<ZCManorCropInfoChangeWnd>(Root->GetWnd(CWND_ManorCropChange)) : nullptr;
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Dialog || !Row) return;
    Dialog->SetCropName(ManorUI::CellText(Row, CropName));
    Dialog->SetMaxAmt(Row->GetReserved(1));
    Dialog->SetAmt(ManorUI::CellText(Row, CropTomAmount));
    Dialog->SetPrice(ManorUI::CellText(Row, CropTomPrice));
    // The dialog is given tomorrow's type as its current choice, alongside the amount and price
    // text.
    Dialog->SetRewardType(ManorUI::CellInt(Row, CropTomType));
    Dialog->SetMinMaxPrice(ManorUI::CellInt(Row, CropMinPrice), ManorUI::CellInt(Row, CropMaxPrice));
    Dialog->DoModal();
    unguard;
}

void ZCManorCropInfoSettingWnd::OnOKBtnClick() {
    guard(ZCManorCropInfoSettingWnd::OnOKBtnClick);
    FTomorrowRequest Request(m_pList, m_ManorID, GetDayCells());
    // The request carries three values per crop row, and the reward type goes out as a signed
    // byte.
    if (ZConsoleWnd* Console = ManorUI::Console()) Console->RequestSetCrop(&Request.Stack);
    HideWindow();
    unguard;
}
