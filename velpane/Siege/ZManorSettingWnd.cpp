// The lord's manor setting windows (ZManorSettingWnd.h).
#include "ZManorSettingWnd.h"

#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZGDevice.h"
#include "ZManorChangeWnd.h"

VELPANE_CONSOLE_WINDOW(ZCManorSeedInfoSettingWnd)
VELPANE_CONSOLE_WINDOW(ZCManorCropInfoSettingWnd)

namespace {

constexpr INT SettingTitleH = 20;
constexpr INT SettingListX = 7, SettingListY = 73, SettingListW = 586, SettingListH = 199, SettingShownRows = 10;
constexpr INT SettingButtonY = 297;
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
constexpr INT SettingMsgClear = 1600, SettingMsgToday = 1601;

const FManorColumn SeedSettingColumns[] = {{1120, 249, 0}, {1137, 80, 1}, {1138, 80, 1}, {1139, 80, 1}, {1140, 97, 1}};
const FManorColumn CropSettingColumns[] = {{1124, 149, 0}, {1146, 70, 1}, {1147, 70, 1}, {1148, 70, 0},
                                           {1225, 70, 1},  {1149, 70, 1}, {1150, 87, 0}};

// Cells of the seed rows.
enum { SeedName, SeedTodayAmount, SeedTodayPrice, SeedTomAmount, SeedTomPrice, SeedMinPrice, SeedMaxPrice,
       SeedDetail, SeedRewards1, SeedRewards2, SeedCells };
// Cells of the crop rows.
enum { CropName, CropTodayAmount, CropTodayPrice, CropTodayType, CropTomAmount, CropTomPrice, CropTomType,
       CropMinPrice, CropMaxPrice, CropDetail, CropRewards1, CropRewards2, CropCells };

// The request's values per row after the manor id and the count.
constexpr INT SeedRequestCells = 3, CropRequestCells = 4;

}  // namespace

// ---- The base ---------------------------------------------------------------------------------

ZCManorInfoSettingWnd::~ZCManorInfoSettingWnd() { ConditionalDestroy(); }

INT ZCManorInfoSettingWnd::OnCreate() {
    guard(ZCManorInfoSettingWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = ManorUI::MakeTitleBar(this, MANOR_SETTING_ID_FRAME);
    m_nFrameCtrlID = MANOR_SETTING_ID_FRAME;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor2_back"), 0);
    m_pList = ManorUI::MakeList(this, MANOR_SETTING_ID_LIST, SettingListX, SettingListY, SettingListW, SettingListH,
                                SettingShownRows, 3);
    return 1;
    unguard;
}

INT ZCManorInfoSettingWnd::OnDestroy() {
    guard(ZCManorInfoSettingWnd::OnDestroy);
    m_pList = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCManorInfoSettingWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorInfoSettingWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (!Result && Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == MANOR_SETTING_ID_LIST) return OnListCtrl((INT)LParam);
    return Result;
    unguard;
}

INT ZCManorInfoSettingWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorInfoSettingWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height - SettingTitleH;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pBackTexture) Device->DrawTexture(0, SettingTitleH, W, H, 0, 0, W, H, m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- What the setting windows share -----------------------------------------------------------

ZCManorSettingWndBase::~ZCManorSettingWndBase() { ConditionalDestroy(); }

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
    if (Msg == (UINT)MANOR_ANSWER_CLEAR) {
        OnClearConfirmMsg();
        return 1;
    }
    if (Msg == (UINT)MANOR_ANSWER_TODAY) {
        OnTodayConfirmMsg();
        return 1;
    }
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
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
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    if (m_pAdenaTexture) Device->DrawTexture(107, 278, 16, 12, 0, 0, 16, 12, m_pAdenaTexture, 255);
    if (m_pTextBoxTextures[0]) Device->DrawTexture(126, 276, 8, 17, 0, 0, 8, 17, m_pTextBoxTextures[0], 255);
    if (m_pTextBoxTextures[1]) Device->DrawTexture(134, 276, 70, 17, 0, 0, 8, 17, m_pTextBoxTextures[1], 255);
    if (m_pTextBoxTextures[2]) Device->DrawTexture(204, 276, 8, 17, 0, 0, 8, 17, m_pTextBoxTextures[2], 255);
    Device->DrawTextW(16, 47, ManorTextColor, ZConsoleWnd::GetManorName(m_ManorID));
    Device->DrawTextW(16, 279, ManorTextColor, ManorUI::String(SettingStrTotal));
    Device->DrawTextW(130, 279, ManorTextColor, *ManorUI::GroupedNumber(m_Total));
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void ZCManorSettingWndBase::OnSetToTodayBtnClick() {
    guard(ZCManorSettingWndBase::OnSetToTodayBtnClick);
    ZConsoleWnd* Console = ManorUI::Console();
    if (!Console) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = MANOR_DLG_TODAY;
    Info.OwnerHandle = GetHandle();
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(SettingMsgToday);
    Console->ShowDialogBox(Info);
    unguard;
}

void ZCManorSettingWndBase::OnClearBtnClick() {
    guard(ZCManorSettingWndBase::OnClearBtnClick);
    ZConsoleWnd* Console = ManorUI::Console();
    if (!Console) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = MANOR_DLG_CLEAR;
    Info.OwnerHandle = GetHandle();
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(SettingMsgClear);
    Console->ShowDialogBox(Info);
    unguard;
}

void ZCManorSettingWndBase::OnClearConfirmMsg() {
    guard(ZCManorSettingWndBase::OnClearConfirmMsg);
    const FManorDayCells Cells = GetDayCells();
    if (m_pList) {
        TArray<ZCLVRecord*> Rows = m_pList->GetRecordArray();
        for (INT r = 0; r < Rows.Num(); r++) {
            check(Rows(r));
            for (INT c = 0; c < Cells.Count; c++) ManorUI::SetCell(Rows(r), Cells.Tomorrow + c, TEXT("0"));
        }
    }
    CalcDefaultPriceSum();
    unguard;
}

void ZCManorSettingWndBase::OnTodayConfirmMsg() {
    guard(ZCManorSettingWndBase::OnTodayConfirmMsg);
    const FManorDayCells Cells = GetDayCells();
    if (m_pList) {
        TArray<ZCLVRecord*> Rows = m_pList->GetRecordArray();
        for (INT r = 0; r < Rows.Num(); r++) {
            ZCLVRecord* Row = Rows(r);
            check(Row);
            for (INT c = 0; c < Cells.Count; c++)
                ManorUI::SetCell(Row, Cells.Tomorrow + c, ManorUI::CellText(Row, Cells.Today + c));
        }
    }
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

FManorDayCells ZCManorSeedInfoSettingWnd::GetDayCells() const { return {SeedTodayAmount, SeedTomAmount, 2}; }

void ZCManorSeedInfoSettingWnd::OnShowSeedSetting(Q5ParamStack* Stack) {
    guard(ZCManorSeedInfoSettingWnd::OnShowSeedSetting);
    if (m_pList) m_pList->DeleteAllItem();
    ManorUI::FReader R(Stack);
    INT Count = 0;
    if (R.Int(m_ManorID) && R.Int(Count)) {
        for (INT i = 0; i < Count; i++) {
            INT ItemID = 0, Detail = 0, MaxAmount = 0, DefaultPrice = 0, MinPrice = 0, MaxPrice = 0;
            INT TodayAmount = 0, TodayPrice = 0, TomAmount = 0, TomPrice = 0;
            FString Rewards1, Rewards2;
            if (!R.Int(ItemID) || !R.Int(Detail) || !R.Rewards(Rewards1) || !R.Rewards(Rewards2) || !R.Int(MaxAmount) ||
                !R.Int(DefaultPrice) || !R.Int(MinPrice) || !R.Int(MaxPrice) || !R.Int(TodayAmount) ||
                !R.Int(TodayPrice) || !R.Int(TomAmount) || !R.Int(TomPrice))
                break;
            ZCLVRecord* Row = ManorUI::NewRow(SeedCells);
            ManorUI::SetCell(Row, SeedName, ManorUI::ItemName(ItemID));
            ManorUI::SetCellInt(Row, SeedTodayAmount, TodayAmount);
            ManorUI::SetCellInt(Row, SeedTodayPrice, TodayPrice);
            ManorUI::SetCellInt(Row, SeedTomAmount, TomAmount);
            ManorUI::SetCellInt(Row, SeedTomPrice, TomPrice);
            ManorUI::SetCellInt(Row, SeedMinPrice, MinPrice);
            ManorUI::SetCellInt(Row, SeedMaxPrice, MaxPrice);
            ManorUI::SetCellInt(Row, SeedDetail, Detail);
            ManorUI::SetCell(Row, SeedRewards1, *Rewards1);
            ManorUI::SetCell(Row, SeedRewards2, *Rewards2);
            Row->SetReserved(ItemID, MaxAmount, DefaultPrice);
            ManorUI::AddRow(m_pList, Row, MANOR_TIP_SEEDSETTING);
        }
    }
    CalcDefaultPriceSum();
    ShowWindow();
    unguard;
}

void ZCManorSeedInfoSettingWnd::CalcDefaultPriceSum() {
    guard(ZCManorSeedInfoSettingWnd::CalcDefaultPriceSum);
    m_Total = 0;
    if (!m_pList) return;
    TArray<ZCLVRecord*> Rows = m_pList->GetRecordArray();
    for (INT r = 0; r < Rows.Num(); r++) {
        const ZCLVRecord* Row = Rows(r);
        check(Row);
        m_Total += (SQWORD)ManorUI::CellInt(Row, SeedTomAmount) * (SQWORD)Row->GetReserved(2);
    }
    unguard;
}

void ZCManorSeedInfoSettingWnd::NotifyChangeTomValue(INT Amount, INT Price) {
    guard(ZCManorSeedInfoSettingWnd::NotifyChangeTomValue);
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row) return;
    ManorUI::SetCellInt(Row, SeedTomAmount, Amount);
    ManorUI::SetCellInt(Row, SeedTomPrice, Price);
    CalcDefaultPriceSum();
    unguard;
}

void ZCManorSeedInfoSettingWnd::OnChangeBtnClick() {
    guard(ZCManorSeedInfoSettingWnd::OnChangeBtnClick);
    ZCConsole* Root = ManorUI::Root();
    ZCManorSeedInfoChangeWnd* Dialog = Root ? Cast<ZCManorSeedInfoChangeWnd>(Root->GetWnd(CWND_ManorSeedChange)) : nullptr;
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Dialog || !Row) return;
    Dialog->SetSeedName(ManorUI::CellText(Row, SeedName));
    Dialog->SetMaxAmt(Row->GetReserved(1));
    Dialog->SetAmt(ManorUI::CellText(Row, SeedTomAmount));
    Dialog->SetPrice(ManorUI::CellText(Row, SeedTomPrice));
    Dialog->SetMinMaxPrice(ManorUI::CellInt(Row, SeedMinPrice), ManorUI::CellInt(Row, SeedMaxPrice));
    Dialog->DoModal();
    unguard;
}

void ZCManorSeedInfoSettingWnd::OnOKBtnClick() {
    guard(ZCManorSeedInfoSettingWnd::OnOKBtnClick);
    ZConsoleWnd* Console = ManorUI::Console();
    TArray<ZCLVRecord*> Rows;
    if (m_pList) Rows = m_pList->GetRecordArray();
    Q5ParamStack Stack(ManorUI::RequestCells(2, Rows.Num(), SeedRequestCells));
    Stack.PushBack(m_ManorID);
    Stack.PushBack(Rows.Num());
    for (INT r = 0; r < Rows.Num(); r++) {
        const ZCLVRecord* Row = Rows(r);
        check(Row);
        Stack.PushBack(Row->GetReserved(0));
        Stack.PushBack(ManorUI::CellInt(Row, SeedTomAmount));
        Stack.PushBack(ManorUI::CellInt(Row, SeedTomPrice));
    }
    if (Console) Console->RequestSetSeed(&Stack);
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

FManorDayCells ZCManorCropInfoSettingWnd::GetDayCells() const { return {CropTodayAmount, CropTomAmount, 3}; }

void ZCManorCropInfoSettingWnd::OnShowCropSetting(Q5ParamStack* Stack) {
    guard(ZCManorCropInfoSettingWnd::OnShowCropSetting);
    if (m_pList) m_pList->DeleteAllItem();
    ManorUI::FReader R(Stack);
    INT Count = 0;
    if (R.Int(m_ManorID) && R.Int(Count)) {
        for (INT i = 0; i < Count; i++) {
            INT ItemID = 0, Detail = 0, MaxAmount = 0, Further = 0, MinPrice = 0, MaxPrice = 0;
            INT TodayAmount = 0, TodayPrice = 0, TodayType = 0, TomAmount = 0, TomPrice = 0, TomType = 0;
            FString Rewards1, Rewards2;
            if (!R.Int(ItemID) || !R.Int(Detail) || !R.Rewards(Rewards1) || !R.Rewards(Rewards2) || !R.Int(MaxAmount) ||
                !R.Int(Further) || !R.Int(MinPrice) || !R.Int(MaxPrice) || !R.Int(TodayAmount) || !R.Int(TodayPrice) ||
                !R.Int(TodayType) || !R.Int(TomAmount) || !R.Int(TomPrice) || !R.Int(TomType))
                break;
            ZCLVRecord* Row = ManorUI::NewRow(CropCells);
            ManorUI::SetCell(Row, CropName, ManorUI::ItemName(ItemID));
            ManorUI::SetCellInt(Row, CropTodayAmount, TodayAmount);
            ManorUI::SetCellInt(Row, CropTodayPrice, TodayPrice);
            ManorUI::SetCellInt(Row, CropTodayType, TodayType);
            ManorUI::SetCellInt(Row, CropTomAmount, TomAmount);
            ManorUI::SetCellInt(Row, CropTomPrice, TomPrice);
            ManorUI::SetCellInt(Row, CropTomType, TomType);
            ManorUI::SetCellInt(Row, CropMinPrice, MinPrice);
            ManorUI::SetCellInt(Row, CropMaxPrice, MaxPrice);
            ManorUI::SetCellInt(Row, CropDetail, Detail);
            ManorUI::SetCell(Row, CropRewards1, *Rewards1);
            ManorUI::SetCell(Row, CropRewards2, *Rewards2);
            Row->SetReserved(ItemID, MaxAmount, Further);
            ManorUI::AddRow(m_pList, Row, MANOR_TIP_CROPSETTING);
        }
    }
    CalcDefaultPriceSum();
    ShowWindow();
    unguard;
}

void ZCManorCropInfoSettingWnd::CalcDefaultPriceSum() {
    guard(ZCManorCropInfoSettingWnd::CalcDefaultPriceSum);
    m_Total = 0;
    if (!m_pList) return;
    TArray<ZCLVRecord*> Rows = m_pList->GetRecordArray();
    for (INT r = 0; r < Rows.Num(); r++) {
        const ZCLVRecord* Row = Rows(r);
        check(Row);
        m_Total += (SQWORD)ManorUI::CellInt(Row, CropTomAmount) * (SQWORD)ManorUI::CellInt(Row, CropTomPrice);
    }
    unguard;
}

void ZCManorCropInfoSettingWnd::NotifyChangeTomValue(INT Amount, INT Price, INT RewardType) {
    guard(ZCManorCropInfoSettingWnd::NotifyChangeTomValue);
    ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row) return;
    ManorUI::SetCellInt(Row, CropTomAmount, Amount);
    ManorUI::SetCellInt(Row, CropTomPrice, Price);
    ManorUI::SetCellInt(Row, CropTomType, RewardType);
    CalcDefaultPriceSum();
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
    Dialog->SetRewardType(ManorUI::CellInt(Row, CropTomType));
    Dialog->SetMinMaxPrice(ManorUI::CellInt(Row, CropMinPrice), ManorUI::CellInt(Row, CropMaxPrice));
    Dialog->DoModal();
    unguard;
}

void ZCManorCropInfoSettingWnd::OnOKBtnClick() {
    guard(ZCManorCropInfoSettingWnd::OnOKBtnClick);
    ZConsoleWnd* Console = ManorUI::Console();
    TArray<ZCLVRecord*> Rows;
    if (m_pList) Rows = m_pList->GetRecordArray();
    Q5ParamStack Stack(ManorUI::RequestCells(2, Rows.Num(), CropRequestCells));
    Stack.PushBack(m_ManorID);
    Stack.PushBack(Rows.Num());
    for (INT r = 0; r < Rows.Num(); r++) {
        const ZCLVRecord* Row = Rows(r);
        check(Row);
        Stack.PushBack(Row->GetReserved(0));
        Stack.PushBack(ManorUI::CellInt(Row, CropTomAmount));
        Stack.PushBack(ManorUI::CellInt(Row, CropTomPrice));
        Stack.PushBack((INT)(SBYTE)ManorUI::CellInt(Row, CropTomType));
    }
    if (Console) Console->RequestSetCrop(&Stack);
    HideWindow();
    unguard;
}
