// The hero list and the hero page frame (ZHeroTowerWnd.h).
#include "ZHeroTowerWnd.h"

#include "UnParamStack.h"
#include "User.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZListCtrl.h"

VELPANE_CONSOLE_WINDOW(ZCHeroTowerWnd)
VELPANE_CONSOLE_WINDOW(ZCHeroTowerContentWnd)

namespace {

// Height of the title bar made by HeroTitleBar; HeroPaintBack draws the background only below it.
constexpr INT HeroTitleH = 20;
// Size of the diary command buffer; appSnprintf cuts a longer command at this many units.
constexpr INT HeroDiaryCommandUnits = 64;
constexpr INT HeroStackCells = 10;

// The list's columns: width and title (system string); height 19 each.
struct FHeroColumnRow {
    INT Width;
    INT Title;
};
// The order here is the cell order of a row: name 0, class 1, clan 2, alliance 3, count 4. The
// widths add up to 169+120+128+119+50 = 586, the list's own width in OnCreate.
const FHeroColumnRow HeroColumns[] = {{169, 393}, {120, 391}, {128, 604}, {119, 605}, {50, 1191}};
constexpr INT HeroColumnH = 19;
enum { HeroStrWords = 1192, HeroStrContent = 1193, HeroStrPageButton = 1 };

// The crests in the clan cell: the alliance's at x 10, the clan's beside it (or at 10 alone).
constexpr INT HeroCrestX = 10, HeroAllyCrestW = 8, HeroClanCrestW = 16, HeroCrestH = 12, HeroCrestV = 4;

// Null when the console services object is not a ZConsoleWnd; every caller checks for it.
ZConsoleWnd* HeroConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

// Takes a value only when the entry at the read index is of the expected kind; otherwise returns 0
// and leaves Out as it was.
UBOOL HeroNextInt(Q5ParamStack& S, INT& Out) {
    if (S.GetKind(S.GetReadIndex()) != PK_Int) return 0;
    Out = S.Top();
    return 1;
}
UBOOL HeroNextText(Q5ParamStack& S, FString& Out) {
    if (S.GetKind(S.GetReadIndex()) != PK_String) return 0;
    Out = S.TopString();
    return 1;
}

// The && chain stops at the first field of the wrong kind. The order is the record's order: name,
// class id, clan name, clan crest id, alliance name, alliance crest id, count.
UBOOL HeroRead(Q5ParamStack& S, ZHeroInfo& Hero) {
    return HeroNextText(S, Hero.Name) && HeroNextInt(S, Hero.ClassID) && HeroNextText(S, Hero.ClanName) &&
           HeroNextInt(S, Hero.ClanCrestID) && HeroNextText(S, Hero.AllianceName) &&
           HeroNextInt(S, Hero.AllianceCrestID) && HeroNextInt(S, Hero.Count);
}

// The texture fills the rect below the title bar at 1:1 scale. For a 600x400 rect it draws 600x380
// at y 20. The origin and clip are set for the rect and put back afterwards, so later drawing is
// unaffected.
void HeroPaintBack(ZCGDevice* Device, const ZCRect& Rect, UTexture* Back) {
    if (!Device) return;
    const INT W = (INT)Rect.Width, H = (INT)Rect.Height - HeroTitleH;
    Device->SetOrigin(Rect.X, Rect.Y);
    Device->SetClip(Rect.X, Rect.Y, Rect.Width, Rect.Height);
    if (Back) Device->DrawTexture(0, HeroTitleH, W, H, 0, 0, W, H, Back, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
}

// The bar spans the owner's whole width at HeroTitleH; the result is whatever AdoptChild returns.
ZCFrameCtrl* HeroTitleBar(ZCWnd* Owner, INT ID) {
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(ID);
    Frame->SetPosition(0, 0, (INT)Owner->GetWindowRect().Width, HeroTitleH, 0, 0, 3);
    return Owner->AdoptChild(Frame, ZWS_SHOW);
}

// Every button is 76x23; the caption is set only when AdoptChild gave a control back.
ZCButton* HeroButton(ZCWnd* Owner, INT ID, INT X, INT Y, INT Caption) {
    ZCButton* Button = new ZCButton(0, 0);
    Button->SetControlID(ID);
    Button->SetPosition(X, Y, 76, 23, 0, 0, 3);
    ZCButton* Made = Owner->AdoptChild(Button, ZWS_SHOW);
    if (Made) Made->SetButtonName(Caption);
    return Made;
}

}  // namespace

// ---- The hero list ----------------------------------------------------------------------------

ZCHeroTowerWnd::~ZCHeroTowerWnd() { ConditionalDestroy(); }

// The base creation runs first, then the children. Buttons at x 440 and 518 leave a 2-pixel gap
// (440+76 = 516) to the right of the 405-wide edit box.
INT ZCHeroTowerWnd::OnCreate() {
    guard(ZCHeroTowerWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = HeroTitleBar(this, HERO_ID_FRAME);
    m_nFrameCtrlID = HERO_ID_FRAME;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.HeroTower.herotower1_back"), 0);

    ZCListCtrl* List = new ZCListCtrl(HERO_MAX_ROWS, 13, 5, 0, 0, 17);
    List->SetControlID(HERO_ID_LIST);
    List->SetPosition(7, 34, 586, 255, 0, 0, 3);
    // Columns are inserted only into an adopted list, in HeroColumns order.
    if ((m_pList = AdoptChild(List, ZWS_SHOW | ZWS_POSTPAINT))) {
        m_pList->SetTextMargin(0, 3);
        for (const FHeroColumnRow& Row : HeroColumns) {
            ZCLVColumn Column;
            Column.m_nWidth = Row.Width;
            Column.m_nHeight = HeroColumnH;
            Column.SetSystemStringIndex(Row.Title);
            m_pList->InsertColumn(Column);
        }
    }

    ZCEditBox* Edit = new ZCEditBox(0, nullptr, 1, 264, 0, 0);
    Edit->SetControlID(HERO_ID_EDIT);
    Edit->SetPosition(25, 300, 405, 16, 0, 0, 3);
    if ((m_pEditBox = AdoptChild(Edit, ZWS_SHOW))) m_pEditBox->SetLimitedCharNum(HERO_WORDS_CHARS);
    m_pWordsBtn = HeroButton(this, HERO_ID_WORDS, 440, 297, HeroStrWords);
    m_pContentBtn = HeroButton(this, HERO_ID_CONTENT, 518, 297, HeroStrContent);
    return 1;
    unguard;
}

// The child pointers are cleared before the base teardown; OnHeroList and the click handlers test
// them and skip a null one.
INT ZCHeroTowerWnd::OnDestroy() {
    guard(ZCHeroTowerWnd::OnDestroy);
    m_pList = nullptr;
    m_pEditBox = nullptr;
    m_pWordsBtn = m_pContentBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The base procedure sees every message first. Only control notifications from this window's three
// IDs are handled here and answered with 1; everything else returns the base result.
INT ZCHeroTowerWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCHeroTowerWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case HERO_ID_WORDS: OnHeroWordsBtnClick(); return 1;
    case HERO_ID_CONTENT: OnShowContentBtnClick(); return 1;
    case HERO_ID_LIST: OnListCtrl((INT)LParam); return 1;
    default: return Result;
    }
    unguard;
}

INT ZCHeroTowerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCHeroTowerWnd::OnPaint);
    HeroPaintBack(Device, m_Rect, m_pBackTexture);
    return 1;
    unguard;
}

// The list is emptied even when no stack comes. A record of the wrong shape ends the reading, so
// the rows before it stay and the rest of the stack is left unread.
void ZCHeroTowerWnd::OnHeroList(Q5ParamStack* Stack) {
    guard(ZCHeroTowerWnd::OnHeroList);
    if (m_pList) m_pList->DeleteAllItem();
    INT Count = 0;
    if (Stack && HeroNextInt(*Stack, Count)) {
        ZConsoleWnd* Console = HeroConsole();
        for (INT i = 0; i < Count; i++) {
            ZHeroInfo Hero;
            if (!HeroRead(*Stack, Hero)) break;
            // Without a list, records are still read in turn but no row is made.
            if (!m_pList) continue;
            ZCLVRecord* Row = new ZCLVRecord(HERO_ROW_CELLS);
            Row->GetData(0)->SetText(*Hero.Name);
            Row->GetData(1)->SetText(*ZConsoleServices::GetClassName(Hero.ClassID));
            Row->GetData(2)->SetText(*Hero.ClanName);
            Row->GetData(3)->SetText(*Hero.AllianceName);
            Row->GetData(4)->SetTextInt(Hero.Count);
            // Reserved slot 0 keeps the class id; OnShowContentBtnClick builds the diary command
            // from it.
            Row->SetReserved(Hero.ClassID, -1, -1);
            ZCLVData* Clan = Row->GetData(2);
            Clan->ClearTexture();
            UTexture* Ally = Console ? Console->GetAllyCrestTextureByID(Hero.AllianceCrestID) : nullptr;
            // The alliance crest sits at x 10 and is 8 wide. The clan crest follows it at x 18, or
            // takes x 10 when there is no alliance crest.
            if (Ally) Clan->AddTexture(Ally, HeroCrestX, 0, HeroAllyCrestW, HeroCrestH, 0, HeroCrestV, 0, 0);
            if (UTexture* Crest = Console ? Console->GetPledgeCrestTextureByID(Hero.ClanCrestID) : nullptr)
                Clan->AddTexture(Crest, Ally ? HeroCrestX + HeroAllyCrestW : HeroCrestX, 0, HeroClanCrestW, HeroCrestH, 0,
                                 HeroCrestV, 0, 0);
            // The list refuses rows past its limit; a refused row stays ours.
            if (!m_pList->AddRecord(Row)) delete Row;
        }
    }
    // The window is shown whatever the stack held.
    ShowWindow();
    ZConsoleWnd* Console = HeroConsole();
    // Without player info, the edit box and words button keep their current visibility.
    if (const User* Player = Console ? Console->GetPlayerInfo() : nullptr) {
        const UBOOL bHero = (Player->Flags & UF_Hero) != 0;
        for (ZCWnd* Wnd : {(ZCWnd*)m_pEditBox, (ZCWnd*)m_pWordsBtn})
            if (Wnd) {
                if (bHero) Wnd->ShowWindow();
                else Wnd->HideWindow();
            }
    }
    unguard;
}

// A null text counts as empty. Banned words are filtered out before the request, and the box is
// emptied only once the request has been made.
void ZCHeroTowerWnd::OnHeroWordsBtnClick() {
    guard(ZCHeroTowerWnd::OnHeroWordsBtnClick);
    ZConsoleWnd* Console = HeroConsole();
    if (!m_pEditBox || !Console) return;
    const TCHAR* Typed = m_pEditBox->GetString();
    FString Words(Typed ? Typed : TEXT(""));
    ZConsoleWnd::FilterBannedWords(Words);
    Console->RequestWriteHeroWords(Words);
    m_pEditBox->Clear();
    unguard;
}

// Needs a selected row and a console. A row whose reserved class id is 88 sends
// "_diary?class=88&page=1" as the stack's single string.
void ZCHeroTowerWnd::OnShowContentBtnClick() {
    guard(ZCHeroTowerWnd::OnShowContentBtnClick);
    ZConsoleWnd* Console = HeroConsole();
    const ZCLVRecord* Row = m_pList ? m_pList->GetSelectedItem() : nullptr;
    if (!Row || !Console) return;
    TCHAR Command[HeroDiaryCommandUnits];
    appSnprintf(Command, HeroDiaryCommandUnits, TEXT("_diary?class=%d&page=1"), Row->GetReserved(0));
    Q5ParamStack Stack(HeroStackCells);
    Stack.PushBack(Command);
    Console->RequestBypassToServer(&Stack);
    unguard;
}

// Any list notification, whatever its value, acts as a click on the content button.
void ZCHeroTowerWnd::OnListCtrl(INT Value) {
    (void)Value;
    OnShowContentBtnClick();
}

// ---- The hero page frame ----------------------------------------------------------------------

ZCHeroTowerContentWnd::~ZCHeroTowerContentWnd() { ConditionalDestroy(); }

// Same frame and background scheme as the hero list. The previous and next buttons share one
// caption string and sit at y 372, 80 pixels apart.
INT ZCHeroTowerContentWnd::OnCreate() {
    guard(ZCHeroTowerContentWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = HeroTitleBar(this, HERO_ID_CONTENT_FRAME);
    m_nFrameCtrlID = HERO_ID_CONTENT_FRAME;
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.HeroTower.herotower2_back"), 0);
    m_pPrevBtn = HeroButton(this, HERO_ID_CONTENT_PREV, 78, 372, HeroStrPageButton);
    m_pNextBtn = HeroButton(this, HERO_ID_CONTENT_NEXT, 158, 372, HeroStrPageButton);
    return 1;
    unguard;
}

// Clears the button pointers before the base teardown, as the hero list does.
INT ZCHeroTowerContentWnd::OnDestroy() {
    guard(ZCHeroTowerContentWnd::OnDestroy);
    m_pPrevBtn = m_pNextBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// Only the previous and next button notifications are handled here; every other message keeps the
// base result.
INT ZCHeroTowerContentWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCHeroTowerContentWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case HERO_ID_CONTENT_PREV: OnPrevBtnClick(); return 1;
    case HERO_ID_CONTENT_NEXT: OnNextBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

// Uses the shared painter with this window's background.
INT ZCHeroTowerContentWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCHeroTowerContentWnd::OnPaint);
    HeroPaintBack(Device, m_Rect, m_pBackTexture);
    return 1;
    unguard;
}
