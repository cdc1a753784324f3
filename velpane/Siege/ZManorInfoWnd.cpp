// The manor information window, its tab strip and its three pages (ZManorInfoWnd.h).
#include "ZManorInfoWnd.h"

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZComboBox.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCManorInfoWnd)

namespace {

// System strings.
enum {
    // System string numbers handed to ManorUI::String and to the choosers' AddString. The seed and
    // crop captions also serve as the first two tab titles in the strip's OnCreate, so changing
    // one changes both places.
    ManorStrSeedCaption = 1113,
    ManorStrCropCaption = 1114,
    ManorStrDefaultTab = 1115,
    ManorStrToday = 1116,
    ManorStrTomorrow = 1117,
    ManorStrBuySeed = 1119,
    ManorStrSellCrop = 1130,
    ManorStrDefaultCaption = 1131,
};
// The system message number for the seed page's notice. OnPaint checks that GetSystemMsg knows it
// before formatting anything.
constexpr INT ManorMsgMyManor = 1605;

// The page's layout.
constexpr INT PageListX = 7, PageListY = 42, PageListW = 586, PageListH = 199, PageShownRows = 10;
// Offsets inside a page; PaintCaption and the notice move the origin to the page's rect first. The
// notice shares the caption's X and sits on the bottom row (250), left of the right-hand button at
// 518.
constexpr INT PageCaptionX = 16, PageCaptionY = 15, PageNoticeY = 250;
// The two button slots of a page: 518 for the single button or the right one, 438 for the default
// page's left button.
constexpr INT PageButtonY = 249, PageRightButtonX = 518, PageLeftButtonX = 438;
// Both choosers share one row at Y 12, the time chooser left of the manor chooser.
constexpr INT TimeComboX = 164, ManorComboX = 354, ComboY = 12, TimeComboW = 70, ManorComboW = 130, ComboH = 17;

// The window's layout.
constexpr INT InfoStripY = 20, InfoStripH = 28, InfoPageY = 48, InfoPageH = 278;
// Tab position and size inside the strip, handed to the tab control and to every AddTabControl
// call.
constexpr INT TabX = 12, TabY = 5, TabW = 94, TabH = 23;

// Each page's column widths add up to the list width PageListW: 329+80+80+97 = 586,
// 269+80+80+80+77 = 586 and 169+50+80+80+95+112 = 586. The counts 4, 5 and 6 passed to AddColumns
// in the OnCreate methods must match these arrays.
const FManorColumn SeedColumns[] = {{1120, 329, 0}, {1121, 80, 1}, {1122, 80, 1}, {1123, 97, 1}};
const FManorColumn CropColumns[] = {{1124, 269, 0}, {1154, 80, 1}, {1125, 80, 1}, {1126, 80, 1}, {1127, 77, 0}};
const FManorColumn DefaultColumns[] = {{1124, 169, 0}, {537, 50, 1}, {1132, 80, 1},
                                       {1133, 80, 1},  {1134, 95, 0}, {1135, 112, 0}};

// The pages' records, each value shown in the cell of its place.
constexpr FManorValue SeedRecord[] = {
    {MANOR_VALUE_Item, 0, -1}, {MANOR_VALUE_Int, 1, -1},     {MANOR_VALUE_Int, 2, -1},    {MANOR_VALUE_Int, 3, -1},
    {MANOR_VALUE_Int, 4, -1},  {MANOR_VALUE_Rewards, 5, -1}, {MANOR_VALUE_Rewards, 6, -1}};
// Each entry tells ReadRows how to read one value from the event and which row cell receives it.
// The order must follow the event's layout in the header: id, three ints, the reward-type byte,
// the detail int, then two reward lists. SeedRecord is the same without the byte, and
// DefaultRecord has three ints.
constexpr FManorValue CropRecord[] = {
    {MANOR_VALUE_Item, 0, -1}, {MANOR_VALUE_Int, 1, -1}, {MANOR_VALUE_Int, 2, -1},     {MANOR_VALUE_Int, 3, -1},
    {MANOR_VALUE_Byte, 4, -1}, {MANOR_VALUE_Int, 5, -1}, {MANOR_VALUE_Rewards, 6, -1}, {MANOR_VALUE_Rewards, 7, -1}};
constexpr FManorValue DefaultRecord[] = {{MANOR_VALUE_Item, 0, -1},    {MANOR_VALUE_Int, 1, -1},
                                         {MANOR_VALUE_Int, 2, -1},     {MANOR_VALUE_Int, 3, -1},
                                         {MANOR_VALUE_Rewards, 4, -1}, {MANOR_VALUE_Rewards, 5, -1}};

// Tolerates null, so ApplyViewOnly can be called with only one button.
void ManorShow(ZCWnd* Wnd, UBOOL bShow) {
    if (!Wnd) return;
    if (bShow) Wnd->ShowWindow();
    else Wnd->HideWindow();
}

// The seed and crop pages' choosers: the time (today, tomorrow; today first), then the manor.
void ManorMakeChoosers(ZCWnd* Page, INT TimeID, INT ManorID, ZCComboBox*& Time, ZCComboBox*& Manor) {
    // Today is entry 0 and tomorrow entry 1, so the selected index is the time value sent in
    // requests. Selecting 0 here makes a fresh page ask for today. The manor chooser stays empty
    // until an event's FillManorCombo.
    Time = ManorUI::MakeCombo(Page, TimeID, TimeComboX, ComboY, TimeComboW, ComboH, ZWS_SHOW);
    if (Time) {
        Time->AddString(ManorStrToday);
        Time->AddString(ManorStrTomorrow);
        Time->SetSelectedNum(0);
    }
    Manor = ManorUI::MakeCombo(Page, ManorID, ManorComboX, ComboY, ManorComboW, ComboH, ZWS_SHOW);
}

}  // namespace

// ---- The page base ----------------------------------------------------------------------------

ZCManorInfoDownWnd::~ZCManorInfoDownWnd() { ConditionalDestroy(); }

// Every page's OnCreate calls this first, so m_pList exists before the page adds its columns.
INT ZCManorInfoDownWnd::OnCreate() {
    guard(ZCManorInfoDownWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor1_back2"), 0);
    // The list is 199 pixels high and shows 10 rows.
    m_pList = ManorUI::MakeList(this, MANOR_INFO_ID_LIST, PageListX, PageListY, PageListW, PageListH, PageShownRows, 3);
    return 1;
    unguard;
}

// The pointers are cleared here so the page keeps no pointer to its list or texture once the base
// has destroyed the window.
INT ZCManorInfoDownWnd::OnDestroy() {
    guard(ZCManorInfoDownWnd::OnDestroy);
    m_pList = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The seed, crop and default pages paint this background first, then their own caption.
INT ZCManorInfoDownWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorInfoDownWnd::OnPaint);
    ManorUI::DrawBack(Device, this, m_pBackTexture);
    return 1;
    unguard;
}

void ZCManorInfoDownWnd::ApplyViewOnly(ZCWnd* First, ZCWnd* Second) {
    // Only a flag of exactly 1 hides the buttons; 0 or any other value shows them. The
    // IsShowWindow test hides the buttons while the page is hidden, and the ShowWindow overrides
    // run this again after showing, so the flag survives hiding and showing.
    const UBOOL bShow = m_bViewOnly != 1 && IsShowWindow();
    ManorShow(First, bShow);
    ManorShow(Second, bShow);
}

// Reads in order: the view-only flag, then for a one-manor page the manor id and one skipped
// value, then the row count. Any failed read stops before the rows, leaving the list empty because
// it was cleared first. A flag or manor id read before the failure still sticks. Example: a seed
// stack starting 0, 7, x, 2 gives view-only 0, manor 7 and two rows.
void ZCManorInfoDownWnd::ReadEvent(Q5ParamStack* Stack, INT* ManorID, const FManorValue* Record, INT ValueCount,
                                   INT TooltipKind) {
    if (m_pList) m_pList->DeleteAllItem();
    ManorUI::FReader R(Stack);
    INT Count = 0;
    if (R.Int(m_bViewOnly) && (!ManorID || (R.Int(*ManorID) && R.Skip())) && R.Int(Count))
        ManorUI::ReadRows(R, Count, m_pList, Record, ValueCount, ValueCount, TooltipKind);
}

// The origin goes back to 0,0 afterwards so drawing that follows on the shared device starts from
// the screen origin again.
void ZCManorInfoDownWnd::PaintCaption(ZCGDevice* Device, INT Caption) {
    if (!Device) return;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextW(PageCaptionX, PageCaptionY, ManorTextColor, ManorUI::String(Caption));
    Device->SetOrigin(0, 0);
}

// ---- The seed page ----------------------------------------------------------------------------

ZCManorSeedInfoWnd::~ZCManorSeedInfoWnd() { ConditionalDestroy(); }

// m_MyManorID starts at -1 and changes only through SetMyManorID, which the frame calls when a
// seed event opens the hidden window.
INT ZCManorSeedInfoWnd::OnCreate() {
    guard(ZCManorSeedInfoWnd::OnCreate);
    ZCManorInfoDownWnd::OnCreate();
    m_pBuyBtn = ManorUI::MakeButton(this, MANOR_SEED_ID_BUY, PageRightButtonX, PageButtonY, ManorStrBuySeed);
    ManorMakeChoosers(this, MANOR_SEED_ID_TIME, MANOR_SEED_ID_MANOR, m_pTimeCombo, m_pManorCombo);
    ManorUI::AddColumns(m_pList, SeedColumns, 4);
    m_bViewOnly = 0;
    m_MyManorID = -1;
    return 1;
    unguard;
}

INT ZCManorSeedInfoWnd::OnDestroy() {
    guard(ZCManorSeedInfoWnd::OnDestroy);
    m_pManorCombo = m_pTimeCombo = nullptr;
    m_pBuyBtn = nullptr;
    return ZCManorInfoDownWnd::OnDestroy();
    unguard;
}

// The base handles the message first. Only control notices it leaves unhandled are dispatched,
// using the control id carried in WParam.
INT ZCManorSeedInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorSeedInfoWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_SEED_ID_TIME: OnTimeComboBox(); return 1;
    case MANOR_SEED_ID_MANOR: OnManorComboBox(); return 1;
    case MANOR_SEED_ID_BUY: OnBuySeedBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// The base ShowWindow runs first so IsShowWindow is already true when ApplyViewOnly decides
// whether the buy button appears.
void ZCManorSeedInfoWnd::ShowWindow() {
    guard(ZCManorSeedInfoWnd::ShowWindow);
    ZCWnd::ShowWindow();
    ApplyViewOnly(m_pBuyBtn);
    unguard;
}

// The notice is formatted and drawn on every paint, and is left out while the page is view-only.
INT ZCManorSeedInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorSeedInfoWnd::OnPaint);
    ZCManorInfoDownWnd::OnPaint(Device);
    PaintCaption(Device, ManorStrSeedCaption);
    ZConsoleWnd* Console = ManorUI::Console();
    // Without its message the notice is left out: formatting an unknown message reports it in
    // the chat, and this runs every frame.
    if (!Device || !Console || m_bViewOnly == 1 || !GQ5GameData.GetSystemMsg(ManorMsgMyManor)) return 1;
    // "Your manor: ..." with the remembered manor's name.
    Q5ParamStack Param(MANOR_LINK_STACK_CELLS);
    // The two argument cells, a leading 0 and then the remembered manor's name, are handed to the
    // console before the message is formatted.
    Param.PushBack(0);
    Param.PushBack(ZConsoleWnd::GetManorName(m_MyManorID));
    Console->AddSystemMessageParam(&Param);
    Q5ParamStack Number(MANOR_LINK_STACK_CELLS);
    Number.PushBack(ManorMsgMyManor);
    TCHAR Notice[ZConsoleWnd::SYSMSG_TEXT_UNITS];
    Notice[0] = 0;
    // The console formats message ManorMsgMyManor with the pushed arguments into Notice. Notice
    // starts empty, so an empty string is drawn if nothing is written.
    Console->EndSystemMessageParam(&Number, 1, Notice, 0);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTextW(PageCaptionX, PageNoticeY, ManorTextColor, Notice);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// Refills the rows and m_ManorID from the event. It then passes that manor to FillManorCombo and
// reapplies the button rule for the event's view-only flag.
void ZCManorSeedInfoWnd::OnShowSeedInfo(Q5ParamStack* Stack) {
    guard(ZCManorSeedInfoWnd::OnShowSeedInfo);
    ReadEvent(Stack, &m_ManorID, SeedRecord, ARRAY_COUNT(SeedRecord), MANOR_TIP_SEEDINFO);
    ManorUI::FillManorCombo(m_pManorCombo, m_ManorID);
    ApplyViewOnly(m_pBuyBtn);
    unguard;
}

INT ZCManorSeedInfoWnd::GetSelectedManorID() const { return ManorUI::SelectedReserved(m_pManorCombo); }

// Gives 0 (today) when the chooser does not exist.
INT ZCManorSeedInfoWnd::GetSelectedTime() const { return m_pTimeCombo ? m_pTimeCombo->GetSelectedNum() : 0; }

// Both choosers and the seed tab end here. The answer comes back through
// ZCManorInfoWnd::OnShowSeedInfo and refills this page.
void ZCManorSeedInfoWnd::RequestData() {
    ManorUI::SendLink(MANOR_ASK_SEEDINFO, GetSelectedManorID(), GetSelectedTime());
}

// ---- The crop page ----------------------------------------------------------------------------

ZCManorCropInfoWnd::~ZCManorCropInfoWnd() { ConditionalDestroy(); }

// Same order as the seed page: the base first so the list exists for AddColumns.
INT ZCManorCropInfoWnd::OnCreate() {
    guard(ZCManorCropInfoWnd::OnCreate);
    ZCManorInfoDownWnd::OnCreate();
    m_pSellBtn = ManorUI::MakeButton(this, MANOR_CROP_ID_SELL, PageRightButtonX, PageButtonY, ManorStrSellCrop);
    ManorMakeChoosers(this, MANOR_CROP_ID_TIME, MANOR_CROP_ID_MANOR, m_pTimeCombo, m_pManorCombo);
    ManorUI::AddColumns(m_pList, CropColumns, 5);
    m_bViewOnly = 0;
    return 1;
    unguard;
}

INT ZCManorCropInfoWnd::OnDestroy() {
    guard(ZCManorCropInfoWnd::OnDestroy);
    m_pManorCombo = m_pTimeCombo = nullptr;
    m_pSellBtn = nullptr;
    return ZCManorInfoDownWnd::OnDestroy();
    unguard;
}

// Same dispatch as the seed page, using the crop page's control ids.
INT ZCManorCropInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorCropInfoWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_CROP_ID_TIME: OnTimeComboBox(); return 1;
    case MANOR_CROP_ID_MANOR: OnManorComboBox(); return 1;
    case MANOR_CROP_ID_SELL: OnSellCropBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Base first, so the sell button follows the same visibility rule as the seed page's buy button.
void ZCManorCropInfoWnd::ShowWindow() {
    guard(ZCManorCropInfoWnd::ShowWindow);
    ZCWnd::ShowWindow();
    ApplyViewOnly(m_pSellBtn);
    unguard;
}

INT ZCManorCropInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorCropInfoWnd::OnPaint);
    ZCManorInfoDownWnd::OnPaint(Device);
    PaintCaption(Device, ManorStrCropCaption);
    return 1;
    unguard;
}

// Refills rows and m_ManorID, rebuilds the manor chooser from that manor and reapplies the
// view-only rule to the sell button.
void ZCManorCropInfoWnd::OnShowCropInfo(Q5ParamStack* Stack) {
    guard(ZCManorCropInfoWnd::OnShowCropInfo);
    ReadEvent(Stack, &m_ManorID, CropRecord, ARRAY_COUNT(CropRecord), MANOR_TIP_CROPINFO);
    ValidateManorComboBox();
    ApplyViewOnly(m_pSellBtn);
    unguard;
}

void ZCManorCropInfoWnd::ValidateManorComboBox() { ManorUI::FillManorCombo(m_pManorCombo, m_ManorID); }

INT ZCManorCropInfoWnd::GetSelectedManorID() const { return ManorUI::SelectedReserved(m_pManorCombo); }

INT ZCManorCropInfoWnd::GetSelectedTime() const { return m_pTimeCombo ? m_pTimeCombo->GetSelectedNum() : 0; }

// Both crop choosers call this, so changing either one requests the list again with the current
// manor and time.
void ZCManorCropInfoWnd::OnViewBtnClick() {
    ManorUI::SendLink(MANOR_ASK_CROPINFO, GetSelectedManorID(), GetSelectedTime());
}

// ---- The default page -------------------------------------------------------------------------

ZCManorDefaultInfoWnd::~ZCManorDefaultInfoWnd() { ConditionalDestroy(); }

// The only page with two buttons: buy on the left slot (438), sell on the right (518).
INT ZCManorDefaultInfoWnd::OnCreate() {
    guard(ZCManorDefaultInfoWnd::OnCreate);
    ZCManorInfoDownWnd::OnCreate();
    m_pBuyBtn = ManorUI::MakeButton(this, MANOR_DEFAULT_ID_BUY, PageLeftButtonX, PageButtonY, ManorStrBuySeed);
    m_pSellBtn = ManorUI::MakeButton(this, MANOR_DEFAULT_ID_SELL, PageRightButtonX, PageButtonY, ManorStrSellCrop);
    ManorUI::AddColumns(m_pList, DefaultColumns, 6);
    m_bViewOnly = 0;
    return 1;
    unguard;
}

INT ZCManorDefaultInfoWnd::OnDestroy() {
    guard(ZCManorDefaultInfoWnd::OnDestroy);
    m_pBuyBtn = m_pSellBtn = nullptr;
    return ZCManorInfoDownWnd::OnDestroy();
    unguard;
}

// The default page has no choosers, so only its two buttons are dispatched.
INT ZCManorDefaultInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorDefaultInfoWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Result || Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case MANOR_DEFAULT_ID_BUY: OnBuySeedBtnClick(); return 1;
    case MANOR_DEFAULT_ID_SELL: OnSellCropBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

void ZCManorDefaultInfoWnd::ShowWindow() {
    guard(ZCManorDefaultInfoWnd::ShowWindow);
    ZCWnd::ShowWindow();
    ApplyViewOnly(m_pBuyBtn, m_pSellBtn);
    unguard;
}

INT ZCManorDefaultInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorDefaultInfoWnd::OnPaint);
    ZCManorInfoDownWnd::OnPaint(Device);
    PaintCaption(Device, ManorStrDefaultCaption);
    return 1;
    unguard;
}

// No manor id pointer: the default event carries only the flag and the count before its rows, with
// no manor or skipped value.
void ZCManorDefaultInfoWnd::OnShowManorDefaultInfo(Q5ParamStack* Stack) {
    guard(ZCManorDefaultInfoWnd::OnShowManorDefaultInfo);
    ReadEvent(Stack, nullptr, DefaultRecord, ARRAY_COUNT(DefaultRecord), MANOR_TIP_DEFAULTINFO);
    ApplyViewOnly(m_pBuyBtn, m_pSellBtn);
    unguard;
}

// ---- The tab strip ----------------------------------------------------------------------------

ZCManorInfoUpWnd::~ZCManorInfoUpWnd() { ConditionalDestroy(); }

// Pages belong to the frame, so the strip reaches them through its parent. The result is null when
// the parent is not a ZCManorInfoWnd.
ZCManorInfoDownWnd* ZCManorInfoUpWnd::GetManorInfoDownWnd(INT Index) const {
    const ZCManorInfoWnd* Main = Cast<ZCManorInfoWnd>(GetParentWnd());
    return Main ? Main->GetManorInfoDownWnd(Index) : nullptr;
}

// The tabs are added in MANOR_PAGE_* order, and OnTabClick compares the index it gets against
// those values, so the two orders must stay the same.
INT ZCManorInfoUpWnd::OnCreate() {
    guard(ZCManorInfoUpWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(MANOR_INFO_ID_TAB);
    Tabs->SetPosition(TabX, TabY, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, 3);
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        const INT Titles[MANOR_PAGE_COUNT] = {ManorStrSeedCaption, ManorStrCropCaption, ManorStrDefaultTab};
        for (INT i = 0; i < MANOR_PAGE_COUNT; i++) {
            // The pages are made before the strip: a missing one is a broken window.
            ZCManorInfoDownWnd* Page = GetManorInfoDownWnd(i);
            // Stops at once if the frame has not made the page yet, rather than binding a tab to
            // null.
            check(Page);
            m_pTabCtrl->AddTabControl(Titles[i], Page, TabW, TabH, TEXT("Q5UI_VD3.Manor.manor1_tab2"),
                                      TEXT("Q5UI_VD3.Manor.manor1_tab1"), 1, -1, 0);
        }
    }
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.Manor.manor1_back1"), 0);
    return 1;
    unguard;
}

INT ZCManorInfoUpWnd::OnDestroy() {
    guard(ZCManorInfoUpWnd::OnDestroy);
    m_pTabCtrl = nullptr;
    m_pBackTexture = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// A notice from the tab control carries the clicked tab's index in LParam.
INT ZCManorInfoUpWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCManorInfoUpWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (!Result && Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == MANOR_INFO_ID_TAB) {
        OnTabClick((INT)LParam);
        return 1;
    }
    return Result;
    unguard;
}

INT ZCManorInfoUpWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCManorInfoUpWnd::OnPaint);
    ManorUI::DrawBack(Device, this, m_pBackTexture);
    return 1;
    unguard;
}

// While the frame shows itself for an event, the page already holds the server's answer, so
// nothing is sent.
void ZCManorInfoUpWnd::OnTabClick(INT Index) {
    guard(ZCManorInfoUpWnd::OnTabClick);
    const ZCManorInfoWnd* Main = Cast<ZCManorInfoWnd>(GetParentWnd());
    if (Main && Main->IsQuietShow()) return;
    switch (Index) {
    case MANOR_PAGE_SEED:
        if (ZCManorSeedInfoWnd* Seed = Cast<ZCManorSeedInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_SEED))) Seed->RequestData();
        break;
    case MANOR_PAGE_CROP:
        if (ZCManorCropInfoWnd* Crop = Cast<ZCManorCropInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_CROP))) {
            INT ManorID = Crop->GetSelectedManorID();
            // A crop page without a choice asks for the manor the window was opened on.
            ZCComboBox* Combo = Crop->GetManorCombo();
            // The frame sets the crop chooser to -1 when a seed event opens the hidden window. For
            // example, opened on manor 5, the first crop click asks for manor 5 with the chosen
            // time. Once the user picks a manor, the chooser's value is used instead.
            if (!Combo || Combo->GetSelectedNum() < 0)
                if (ZCManorSeedInfoWnd* Seed = Cast<ZCManorSeedInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_SEED)))
                    ManorID = Seed->GetMyManorID();
            ManorUI::SendLink(MANOR_ASK_CROPINFO, ManorID, Crop->GetSelectedTime());
        }
        break;
    // The default page has no manor or time, so -1 and 0 are sent.
    case MANOR_PAGE_DEFAULT: ManorUI::SendLink(MANOR_ASK_DEFAULTINFO, -1, 0); break;
    default: break;
    }
    unguard;
}

// ---- The window -------------------------------------------------------------------------------

ZCManorInfoWnd::~ZCManorInfoWnd() { ConditionalDestroy(); }

// The strip sits at Y 20 with height 28, ending at 48 where the pages start (InfoPageY). All three
// pages share the same rect below it.
INT ZCManorInfoWnd::OnCreate() {
    guard(ZCManorInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    const INT W = (INT)m_Rect.Width;
    m_pFrameCtrl = ManorUI::MakeTitleBar(this, MANOR_INFO_ID_FRAME);
    // The frame control's id is stored beside the title bar itself.
    m_nFrameCtrlID = MANOR_INFO_ID_FRAME;
    // The pages first: the strip binds its tabs to them as it is made.
    ZCManorInfoDownWnd* Pages[MANOR_PAGE_COUNT] = {new ZCManorSeedInfoWnd(), new ZCManorCropInfoWnd(),
                                                   new ZCManorDefaultInfoWnd()};
    for (INT i = 0; i < MANOR_PAGE_COUNT; i++) {
        Pages[i]->SetPosition(0, InfoPageY, W, InfoPageH, 0, 0, 3);
        m_pPages[i] = AdoptChild(Pages[i], ZWS_SHOW);
    }
    ZCManorInfoUpWnd* Up = new ZCManorInfoUpWnd();
    Up->SetPosition(0, InfoStripY, W, InfoStripH, 0, 0, 3);
    m_pUpWnd = AdoptChild(Up, ZWS_SHOW);
    return 1;
    unguard;
}

// Clears the pointers to the strip and pages before the base destroys the window.
INT ZCManorInfoWnd::OnDestroy() {
    guard(ZCManorInfoWnd::OnDestroy);
    m_pUpWnd = nullptr;
    for (ZCManorInfoDownWnd*& Page : m_pPages) Page = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Indexes outside 0..2 give null, which lets callers such as the strip's lookup pass any index.
ZCManorInfoDownWnd* ZCManorInfoWnd::GetManorInfoDownWnd(INT Index) const {
    return (Index >= 0 && Index < MANOR_PAGE_COUNT) ? m_pPages[Index] : nullptr;
}

// Shows the window only if it was hidden, then brings the page's tab forward through the tab
// control. The quiet flag is already back to 0 by then, so later tab clicks request data again.
void ZCManorInfoWnd::BringPage(INT Index) {
    if (!IsShowWindow()) {
        // The strip re-applies its front tab as it shows and tells us; the server's answer is
        // already here, so that must not ask again.
        m_bQuietShow = 1;
        ShowWindow();
        m_bQuietShow = 0;
    }
    // Does nothing when the strip or its tab control is missing.
    if (ZCTabControl* Tabs = m_pUpWnd ? m_pUpWnd->GetTabControl() : nullptr) Tabs->OnTabClick(Index, 0);
}

// The page is filled before anything else, so m_ManorID already holds the event's manor when it is
// remembered.
void ZCManorInfoWnd::OnShowSeedInfo(Q5ParamStack* Stack) {
    guard(ZCManorInfoWnd::OnShowSeedInfo);
    ZCManorSeedInfoWnd* Seed = Cast<ZCManorSeedInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_SEED));
    if (Seed) Seed->OnShowSeedInfo(Stack);
    // Only when this event opens the window: remember its manor and empty the crop chooser, which
    // OnTabClick then falls back from. This must come before BringPage, which shows the window and
    // would make the test false.
    if (!IsShowWindow()) {
        if (Seed) Seed->SetMyManorID();
        if (ZCManorCropInfoWnd* Crop = Cast<ZCManorCropInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_CROP)))
            if (Crop->GetManorCombo()) Crop->GetManorCombo()->SetSelectedNum(-1);
    }
    BringPage(MANOR_PAGE_SEED);
    unguard;
}

// Unlike the seed event, this never touches the remembered manor or the crop chooser.
void ZCManorInfoWnd::OnShowCropInfo(Q5ParamStack* Stack) {
    guard(ZCManorInfoWnd::OnShowCropInfo);
    if (ZCManorCropInfoWnd* Crop = Cast<ZCManorCropInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_CROP))) Crop->OnShowCropInfo(Stack);
    BringPage(MANOR_PAGE_CROP);
    unguard;
}

void ZCManorInfoWnd::OnShowManorDefaultInfo(Q5ParamStack* Stack) {
    guard(ZCManorInfoWnd::OnShowManorDefaultInfo);
    if (ZCManorDefaultInfoWnd* Default = Cast<ZCManorDefaultInfoWnd>(GetManorInfoDownWnd(MANOR_PAGE_DEFAULT)))
        Default->OnShowManorDefaultInfo(Stack);
    BringPage(MANOR_PAGE_DEFAULT);
    unguard;
}
