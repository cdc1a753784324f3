// The seven-signs board, its status tab and the previous winners' list (ZSSQWnd.h). The
// tree tabs are in ZSSQTrees.cpp.
#include "ZSSQWnd.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"
#include "ZTabControl.h"

VELPANE_CONSOLE_WINDOW(ZCSSQMainBoard)

namespace {

constexpr DWORD SSQGrey = 0xFF808080, SSQLight = 0xFFDCDCDC, SSQGold = 0xFFB09B79;

// System strings.
enum {
    SSQStrStatusTab = 824,
    SSQStrMainEventTab = 825,  // also a number-box row label
    SSQStrSealTab = 826,
    SSQStrWinner = 828,
    SSQStrPeriod = 833,
    SSQStrMyStatus = 834,
    SSQStrMySide = 835,
    SSQStrMySeal = 836,
    SSQStrRunning = 837,
    SSQStrOver = 838,
    SSQStrRow1 = 839,
    SSQStrRow3 = 840,
    SSQStrMyScore = 931,
    SSQStrScoreUnit = 932,
    SSQStrSecondUnit = 933,
    SSQStrCycleUnit = 934,
    SSQStrNoWinner = 936,
    SSQStrWinnersPage = 937,  // also the page button's caption on the status page
    SSQStrRefresh = 938,
    SSQStrStatusPage = 939,   // the page button's caption on the winners' page
    SSQStrSealWinners = 940,
};
enum { SSQMsgWinner = 1288, SSQMsgNoWinner = 1293 };
// A period state of 3 shows the "over" string; any other value shows "running".
constexpr INT SSQPeriodOver = 3;
constexpr INT SSQSoundWindowOpen = 5;

// The board's layout.
constexpr INT SSQBoardW = 256, SSQTitleH = 20, SSQTabPageY = 48, SSQTabPageH = 353;
// The three 74-wide tabs take 222 of the tab row's 224 pixels.
constexpr INT SSQTabX = 12, SSQTabY = 25, SSQTabRowW = 224, SSQTabRowH = 41, SSQTabW = 74, SSQTabH = 23;

// The status page's bars and number boxes.
constexpr INT SSQBarX = 92, SSQBarW = 150, SSQBarH = 11;
constexpr INT SSQBoxRowY[3] = {250, 269, 288};
// Each centre is its box's top plus 9. Values are centred on it inside the 17-high boxes.
constexpr INT SSQBoxCentreY[3] = {259, 278, 297};
struct FSSQBoxColumn {
    INT Left, Middle, Right, ValueRight;
};
// The middle piece starts 8 past the left piece, and the right piece 63 past the middle (86 + 63 =
// 149, 174 + 63 = 237). Values end 6 past the right piece, at 155 and 243.
const FSSQBoxColumn SSQBoxColumns[2] = {{78, 86, 149, 155}, {166, 174, 237, 243}};  // side 2, side 1
// Which value each box shows: [row][column]; column one is side 2's.
constexpr INT SSQBoxFields[3][2] = {
    {SSQF_Side2Row1, SSQF_Side1Row1}, {SSQF_Side2Row2, SSQF_Side1Row2}, {SSQF_Side2Row3, SSQF_Side1Row3}};

ZConsoleWnd* SSQConsole() { return dynamic_cast<ZConsoleWnd*>(GConsoleServices); }

const TCHAR* SSQString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    // Missing strings and names come back as empty text, so every caller can draw the result
    // without a check.
    return Text ? Text : TEXT("");
}

const TCHAR* SSQMessage(INT Index) {
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(Index);
    return Msg ? *Msg->Text : TEXT("");
}

const TCHAR* SSQSideName(INT Side) {
    const TCHAR* Name = ZConsoleWnd::GetSSQSideName(Side);
    return Name ? Name : TEXT("");
}

const TCHAR* SSQSealName(INT Seal) {
    const TCHAR* Name = ZConsoleWnd::GetSSQSealName(Seal);
    return Name ? Name : TEXT("");
}

FTextSize SSQTextSize(const TCHAR* Text, INT WrapWidth = 0) {
    FTextSize Size;
    // Passing a wrap width above 0 turns wrapping on, so the returned height covers every wrapped
    // line.
    ZCGDevice::GetTextSize(&Size, Text, WrapWidth, 0, WrapWidth > 0 ? 1 : 0);
    return Size;
}

// The advance of a text that another continues on the same line, its trailing blanks
// included (a text's measured width ends at its last mark).
INT SSQRunWidth(const TCHAR* Text) {
    // The appended bar becomes the text's last mark, so the measured width runs past any trailing
    // blanks. Subtracting the bar's own width leaves the advance.
    const FString Marked = FString(Text) + TEXT("|");
    return SSQTextSize(*Marked).Width - SSQTextSize(TEXT("|")).Width;
}

// The height of the letter A in font 0: the line pitch the pages are laid out in.
INT SSQLetterHeight() {
    FTextSize Size;
    ZCGDevice::GetCharSize(&Size, 'A', 0);
    return Size.Height;
}

void SSQRequestPage(INT Page) {
    // With no console, no page is requested.
    if (ZConsoleWnd* Console = SSQConsole()) Console->RequestSSQStatus(Page);
}

void SSQSetCaption(ZCButton* Button, INT Caption) {
    if (Button) Button->SetButtonName(Caption);
}

ZCButton* SSQMakeButton(ZCWnd* Owner, INT ID, INT X, INT Y, const TCHAR* Normal, const TCHAR* Pushed, INT Caption) {
    // Buttons are 76 by 23. The caption is set only when adoption returned a button.
    ZCButton* Button = new ZCButton(Normal, Pushed, 0);
    Button->SetControlID(ID);
    Button->SetPosition(X, Y, 76, 23, 0, 0, 3);
    ZCButton* Made = Owner->AdoptChild(Button, ZWS_SHOW);
    SSQSetCaption(Made, Caption);
    return Made;
}

}  // namespace

// ---- The item record ----------------------------------------------------------------------

namespace FSSQItem {
// FSSQItem keeps seven-signs data in a tree item's slots: the level in Kind, the closed and open
// buttons in Icon and LineTextures[0], the values in LineValues[0], the compare flag in Extra[0]
// and the two lists in PairLabels and PairValues.
void SetLevel(ZCGaraTVItemInfo& Info, INT Level) { Info.Kind = Level; }
INT GetLevel(const ZCGaraTVItemInfo& Info) { return Info.Kind; }
void SetButton(ZCGaraTVItemInfo& Info, INT W, INT H, const TCHAR* Closed, const TCHAR* Open) {
    Info.IconWidth = W;
    Info.IconHeight = H;
    Info.Icon = ZCObject::LoadTexture(Closed, 0);
    Info.LineTextures[0] = ZCObject::LoadTexture(Open, 0);
}
UTexture* GetButtonTexture(const ZCGaraTVItemInfo& Info, UBOOL bOpen) { return bOpen ? Info.LineTextures[0] : Info.Icon; }
void SetValue(ZCGaraTVItemInfo& Info, INT Number, INT Value) {
    // Value numbers are 1-based. 0 or anything above VALUES is ignored here and reads back as 0 in
    // GetValue.
    if (Number >= 1 && Number <= VALUES) Info.LineValues[0][Number - 1] = Value;
}
INT GetValue(const ZCGaraTVItemInfo& Info, INT Number) {
    return Number >= 1 && Number <= VALUES ? Info.LineValues[0][Number - 1] : 0;
}
void SetCompare(ZCGaraTVItemInfo& Info, UBOOL bCompare) { Info.Extra[0] = bCompare ? 1 : 0; }
UBOOL GetCompare(const ZCGaraTVItemInfo& Info) { return Info.Extra[0] != 0; }
FString* FirstList(ZCGaraTVItemInfo& Info) { return Info.PairLabels; }
FString* SecondList(ZCGaraTVItemInfo& Info) { return Info.PairValues; }
const FString* FirstList(const ZCGaraTVItemInfo& Info) { return Info.PairLabels; }
const FString* SecondList(const ZCGaraTVItemInfo& Info) { return Info.PairValues; }
}  // namespace FSSQItem

// The assertion ties the contest text count to the item's pair count, so FirstList and SecondList
// hold one contest's full lists.
static_assert((INT)ZGARATREE_PAIRS == (INT)SSQ_MEMBER_TEXTS, "a contest's lists are the item's nine pairs");

// ---- The previous winners ---------------------------------------------------------------------

ZCSSQPreWinnerWnd::ZCSSQPreWinnerWnd() { m_pRowTexture = LoadTexture(TEXT("Q5UI_VD3.Etc.TextBackline"), 0); }

ZCSSQPreWinnerWnd::~ZCSSQPreWinnerWnd() { ConditionalDestroy(); }

void ZCSSQPreWinnerWnd::AddEntry(INT SealID, INT Side, INT MessageID) {
    // The three arrays grow together, so index i names one entry in each. ClearEntries empties all
    // of them.
    m_SealIDs.AddItem(SealID);
    m_Sides.AddItem(Side);
    m_MessageIDs.AddItem(MessageID);
}

void ZCSSQPreWinnerWnd::ClearEntries() {
    m_SealIDs.Empty();
    m_Sides.Empty();
    m_MessageIDs.Empty();
    m_EntryTops.Empty();
}

INT ZCSSQPreWinnerWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQPreWinnerWnd::OnPaint);
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width;
    // Only the origin moves with the scroll offset. The clip stays on the window, so content
    // scrolls inside a fixed frame.
    Device->SetOrigin(m_Rect.X, m_Rect.Y + m_nScrollY);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // Each entry takes the height it needs (its message may wrap to several lines), so none
    // overlaps the next.
    m_EntryTops.Empty();
    INT Top = 0;
    for (INT i = 0; i < m_SealIDs.Num(); i++) {
        // The entry tops are rebuilt on every paint from the current entries.
        m_EntryTops.AddItem(Top);
        const FString Head = FString::Printf(TEXT("%s : "), SSQSealName(m_SealIDs(i)));
        const INT F = SSQTextSize(*Head).Height;
        Device->DrawTextW(6, Top + 3, SSQGrey, *Head);
        const INT HeadW = SSQRunWidth(*Head);
        const INT Side = m_Sides(i);
        // Sides 1 and 2 are named. Any other value, 0 included, shows the no-winner string.
        Device->DrawTextW(6 + HeadW, Top + 3, SSQGold, Side == 1 || Side == 2 ? SSQSideName(Side) : SSQString(SSQStrNoWinner));
        const INT WrapW = W - 26;
        // A message id of 0 or less means no message, so the message adds no height.
        const TCHAR* Message = m_MessageIDs(i) > 0 ? SSQMessage(m_MessageIDs(i)) : TEXT("");
        const INT MessageH = *Message ? SSQTextSize(Message, WrapW).Height : 0;
        if (*Message) Device->DrawTextW(10, Top + F + 9, SSQGrey, Message, WrapW, 1);
        // The head is drawn at Top + 3 and the message at Top + F + 9. With F = 12 and a one-line
        // message 12 high, the entry takes 12 + 24 + 17 = 53 pixels.
        Top += MessageH + 2 * F + 17;
    }
    m_nContentHeight = Top;
    // Stripes go on every other 17-pixel band. For a content height of 212 the loop runs i = 1, 3,
    // ..., 11, drawing 16-high bands at y 19, 53, ... 189.
    for (INT i = 1; i < m_nContentHeight / 16; i += 2)
        Device->DrawTexture(0, 17 * i + 2, W, 16, 0, 0, 8, 15, m_pRowTexture, 255);
    // The scroll range follows the height measured in this paint, so it changes as entries are
    // added or cleared.
    SetScrollRange(m_nContentHeight);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The status tab ---------------------------------------------------------------------------

ZCSSQStatusWnd::ZCSSQStatusWnd() {
    // The textures load in the constructor, before OnCreate runs.
    m_pStatusBack = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.SSQ_back1"), 0);
    m_pWinnerBack = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.SSQ_back1_1"), 0);
    m_pBarFill2 = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_bar22"), 0);
    m_pBarFill1 = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_bar12"), 0);
    m_pBarBack2 = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_bar2back"), 0);
    m_pBarBack1 = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.ssq_bar1back"), 0);
    for (INT i = 0; i < 3; i++) m_pNumberBox[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.Etc.TextBox%d"), i + 1), 0);
}

ZCSSQStatusWnd::~ZCSSQStatusWnd() { ConditionalDestroy(); }

INT ZCSSQStatusWnd::OnCreate() {
    guard(ZCSSQStatusWnd::OnCreate);
    ZCWnd::OnCreate();
    // Both buttons sit at y 324, 80 apart, leaving 4 pixels between their 76-wide faces.
    m_pRefreshBtn = SSQMakeButton(this, SSQ_ID_REFRESH, 51, 324, TEXT("Q5ui_vd3.button.Btn1_normal"),
                                  TEXT("Q5ui_vd3.button.Btn1_normalOn"), SSQStrRefresh);
    m_pPageBtn = SSQMakeButton(this, SSQ_ID_PAGE, 131, 324, TEXT("Q5ui_vd3.button.Btn1_normal"),
                               TEXT("Q5ui_vd3.button.Btn1_normalOn"), SSQStrWinnersPage);
    ZCSSQPreWinnerWnd* List = new ZCSSQPreWinnerWnd();
    // The list fills the lower part of the page and is shown only on the winners' page.
    List->SetPosition(8, 103, 240, 212, 0, 0, 3);
    m_pPreWinnerWnd = AdoptChild(List, ZWS_SHOW);
    // Clear starts the tab on the status page with the list hidden.
    Clear();
    return 1;
    unguard;
}

INT ZCSSQStatusWnd::OnDestroy() {
    guard(ZCSSQStatusWnd::OnDestroy);
    m_pPreWinnerWnd = nullptr;
    m_pPageBtn = m_pRefreshBtn = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSSQStatusWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSSQStatusWnd::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    if (Msg != WM_Q5_CONTROLNOTIFY) return Result;
    switch ((INT)WParam) {
    case SSQ_ID_PAGE: OnPageBtnClick(); return 1;
    case SSQ_ID_REFRESH: OnRefreshBtnClick(); return 1;
    default: return Result;
    }
    unguard;
}

void ZCSSQStatusWnd::ShowPage() {
    // The caption names the other page: "winners" while status shows (m_Page 0), and "status"
    // while the winners show.
    SSQSetCaption(m_pPageBtn, m_Page ? SSQStrStatusPage : SSQStrWinnersPage);
    if (!m_pPreWinnerWnd) return;
    if (m_Page) m_pPreWinnerWnd->ShowWindow();
    else m_pPreWinnerWnd->HideWindow();
}

void ZCSSQStatusWnd::ShowWindow() {
    guard(ZCSSQStatusWnd::ShowWindow);
    ZCWnd::ShowWindow();
    // This runs after the base show so the list's visibility matches m_Page.
    ShowPage();
    unguard;
}

void ZCSSQStatusWnd::Clear() {
    guard(ZCSSQStatusWnd::Clear);
    for (INT i = 0; i < 8; i++) m_Fields[i] = 0;
    m_Page = 0;
    SSQSetCaption(m_pPageBtn, SSQStrWinnersPage);
    if (m_pPreWinnerWnd) m_pPreWinnerWnd->HideWindow();
    unguard;
}

void ZCSSQStatusWnd::OnPageBtnClick() {
    guard(ZCSSQStatusWnd::OnPageBtnClick);
    // The page flips at once, and then the new page's data is requested.
    m_Page = !m_Page;
    ShowPage();
    SSQRequestPage(m_Page ? SSQ_PAGE_PRE_WINNERS : SSQ_PAGE_STATUS);
    unguard;
}

void ZCSSQStatusWnd::OnRefreshBtnClick() {
    guard(ZCSSQStatusWnd::OnRefreshBtnClick);
    if (m_Page) {
        SSQRequestPage(SSQ_PAGE_PRE_WINNERS);
    } else {
        SSQRequestPage(SSQ_PAGE_STATUS);
        // A status refresh also hides the list.
        if (m_pPreWinnerWnd) m_pPreWinnerWnd->HideWindow();
    }
    unguard;
}

void ZCSSQStatusWnd::SetStatus(const INT (&Fields)[SSQF_Count]) {
    for (INT i = 0; i < SSQF_Count; i++) m_Fields[i] = Fields[i];
}

void ZCSSQStatusWnd::ClearPreWinners() {
    m_PreWinnerSide = m_PreWinnerCount = 0;
    if (m_pPreWinnerWnd) m_pPreWinnerWnd->ClearEntries();
}

void ZCSSQStatusWnd::SetPreWinners(Q5ParamStack* Stack) {
    guard(ZCSSQStatusWnd::SetPreWinners);
    if (!Stack) return;
    // A value is popped only when the next entry is an integer. Otherwise NextInt returns 0 and
    // pops nothing, which ends the read.
    auto NextInt = [Stack](INT& Out) {
        if (Stack->GetKind(Stack->GetReadIndex()) != PK_Int) return 0;
        Out = Stack->Top();
        return 1;
    };
    INT Skipped = 0, Count = 0;
    // The header is a skipped value, the overall winning side and the entry count. If any of them
    // is missing, no entries are added.
    if (!NextInt(Skipped) || !NextInt(m_PreWinnerSide) || !NextInt(Count)) return;
    for (INT i = 0; i < Count; i++) {
        INT Seal = 0, Side = 0, Message = 0;
        // A partial entry ends the loop, so m_PreWinnerCount may be less than Count. With Count 3
        // and seven integers after the header, two entries are taken.
        if (!NextInt(Seal) || !NextInt(Side) || !NextInt(Message)) break;
        if (m_pPreWinnerWnd) m_pPreWinnerWnd->AddEntry(Seal, Side, Message);
        m_PreWinnerCount++;
    }
    unguard;
}

INT ZCSSQStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQStatusWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_Page) DrawPreWinnerPage(Device);
    else DrawStatusPage(Device);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

void ZCSSQStatusWnd::DrawStatusPage(ZCGDevice* Device) {
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    // Own-status rows sit h + 4 apart: with h = 12 they fall at y 94, 110, 126 and 142.
    const INT h = SSQLetterHeight();
    if (m_pStatusBack) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pStatusBack, 255);

    // The period and its cycle.
    const FString Period = FString::Printf(TEXT("%s - "), SSQString(SSQStrPeriod));
    Device->DrawTextW(11, 13, SSQLight, *Period);
    const INT PeriodW = SSQRunWidth(*Period);
    const FString Cycle = FString::Printf(TEXT("%d %s"), m_Fields[SSQF_Cycle], SSQString(SSQStrCycleUnit));
    Device->DrawTextW(11 + PeriodW, 13, SSQGold, *Cycle);
    // The second message is placed one period-text height plus 4 below the first, which is at y
    // 34.
    const INT t = SSQTextSize(*Period).Height;
    if (m_Fields[SSQF_Message1] > 0) Device->DrawTextW(14, 34, SSQGrey, SSQMessage(m_Fields[SSQF_Message1]));
    if (m_Fields[SSQF_Message2] > 0) Device->DrawTextW(14, t + 38, SSQGold, SSQMessage(m_Fields[SSQF_Message2]));

    // The player's side, seal and scores.
    Device->DrawTextW(11, 73, SSQLight, SSQString(SSQStrMyStatus));
    Device->DrawTextW(14, 94, SSQGrey, SSQString(SSQStrMySide));
    Device->DrawTextW(100, 94, SSQGold, SSQSideName(m_Fields[SSQF_Side]));
    Device->DrawTextW(14, h + 98, SSQGrey, SSQString(SSQStrMySeal));
    Device->DrawTextW(100, h + 98, SSQGold, SSQSealName(m_Fields[SSQF_Seal]));
    Device->DrawTextW(14, 2 * h + 102, SSQGrey, SSQString(SSQStrMyScore));
    Device->DrawTextW(100, 2 * h + 102, SSQGold,
                      *FString::Printf(TEXT("%d%s"), m_Fields[SSQF_Score], SSQString(SSQStrScoreUnit)));
    Device->DrawTextW(100, 3 * h + 106, SSQGold,
                      *FString::Printf(TEXT("(%d%s)"), m_Fields[SSQF_SecondScore], SSQString(SSQStrSecondUnit)));

    // The competition: each side's share as a bar.
    const INT StateW = Device->DrawTextW(11, 168, SSQLight, SSQString(SSQStrStatusTab));
    Device->DrawTextW(11 + StateW, 168, SSQGold,
                      *FString::Printf(TEXT(" - %s"), SSQString(m_Fields[SSQF_PeriodState] == SSQPeriodOver ? SSQStrOver : SSQStrRunning)));
    Device->DrawTextW(14, 192, SSQGold, SSQSideName(2));
    Device->DrawTextW(14, 210, SSQGold, SSQSideName(1));
    // A share is a percentage; one outside 0-100 is held to the bar.
    Device->DrawTexture(SSQBarX, 192, SSQBarW, SSQBarH, 0, 0, 8, 11, m_pBarBack2, 255);
    Device->DrawTexture(SSQBarX, 192, ZGaugeFill(m_Fields[SSQF_Side2Share], 100, SSQBarW), SSQBarH, 0, 0, 8, 11, m_pBarFill2, 255);
    Device->DrawTexture(SSQBarX, 210, SSQBarW, SSQBarH, 0, 0, 8, 11, m_pBarBack1, 255);
    Device->DrawTexture(SSQBarX, 210, ZGaugeFill(m_Fields[SSQF_Side1Share], 100, SSQBarW), SSQBarH, 0, 0, 8, 11, m_pBarFill1, 255);

    // The number boxes: side 2 in the first column, side 1 in the second.
    Device->DrawTextW(82, 237, SSQGrey, SSQSideName(2));
    Device->DrawTextW(166, 237, SSQGrey, SSQSideName(1));
    Device->DrawTextW(14, 252, SSQGrey, SSQString(SSQStrRow1));
    Device->DrawTextW(14, h + 260, SSQGrey, SSQString(SSQStrMainEventTab));
    Device->DrawTextW(14, 2 * h + 268, SSQGrey, SSQString(SSQStrRow3));
    for (INT Row = 0; Row < 3; Row++)
        for (INT Col = 0; Col < 2; Col++) {
            const FSSQBoxColumn& C = SSQBoxColumns[Col];
            const INT Y = SSQBoxRowY[Row];
            Device->DrawTexture(C.Left, Y, 8, 17, 0, 0, 8, 17, m_pNumberBox[0], 255);
            Device->DrawTexture(C.Middle, Y, 63, 17, 0, 0, 8, 17, m_pNumberBox[1], 255);
            Device->DrawTexture(C.Right, Y, 8, 17, 0, 0, 8, 17, m_pNumberBox[2], 255);
            // Box values are right-aligned. A value 24 wide and 12 high in row 0, column 0 is
            // drawn at x 131 (155 - 24), y 253 (259 - 6).
            const FString Value = FString::Printf(TEXT("%d"), m_Fields[SSQBoxFields[Row][Col]]);
            const FTextSize Size = SSQTextSize(*Value);
            Device->DrawTextW(C.ValueRight - Size.Width, SSQBoxCentreY[Row] - Size.Height / 2, SSQGrey, *Value);
        }
}

void ZCSSQStatusWnd::DrawPreWinnerPage(ZCGDevice* Device) {
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    if (m_pWinnerBack) Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pWinnerBack, 255);
    const TCHAR* Title = SSQString(SSQStrWinnersPage);
    Device->DrawTextW(11, 13, SSQLight, Title);
    const INT Side = m_PreWinnerSide;
    // The winning side's label goes 5 pixels past the title, which starts at x 11.
    if (Side == 1 || Side == 2)
        Device->DrawTextW(SSQTextSize(Title).Width + 16, 13, SSQGold,
                          *FString::Printf(TEXT("%s %s"), SSQSideName(Side), SSQString(SSQStrWinner)));
    FString Summary;
    // A nonzero side fills the winner message with the side's name; a side other than 1 or 2 fills
    // it with empty text. Side 0 shows the no-winner message instead. The summary wraps at W - 30.
    if (Side != 0) Summary = ZConsoleWnd::MakeFullSystemMsg(SSQMessage(SSQMsgWinner), Side == 1 || Side == 2 ? SSQSideName(Side) : TEXT(""));
    else Summary = SSQMessage(SSQMsgNoWinner);
    Device->DrawTextW(14, 32, SSQGrey, *Summary, W - 30, 1);
    Device->DrawTextW(11, 88, SSQLight, SSQString(SSQStrSealWinners));
}

// ---- The board --------------------------------------------------------------------------------

ZCSSQMainBoard::~ZCSSQMainBoard() { ConditionalDestroy(); }

INT ZCSSQMainBoard::OnCreate() {
    guard(ZCSSQMainBoard::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.SSQWnd.SSQ_back"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(SSQ_ID_FRAME);
    Frame->SetPosition(0, 0, SSQBoardW, SSQTitleH, 0, 0, 3);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = SSQ_ID_FRAME;

    // All three pages get the same rectangle below the tab row: y 48, 256 by 353.
    auto Page = [this](auto* Wnd) {
        Wnd->SetPosition(0, SSQTabPageY, SSQBoardW, SSQTabPageH, 0, 0, 3);
        return AdoptChild(Wnd, ZWS_SHOW);
    };
    m_pStatusWnd = Page(new ZCSSQStatusWnd());
    m_pMainEventWnd = Page(new ZCSSQMainEventWnd());
    m_pSealWnd = Page(new ZCSSQSealStatusListWnd());

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(SSQ_ID_TAB);
    Tabs->SetPosition(SSQTabX, SSQTabY, SSQTabRowW, SSQTabRowH, 0, 0, 3);
    // Tabs are added only if the tab control was adopted. Their order gives the indices OnTabClick
    // receives: 0 status, 1 main event, 2 seals.
    if ((m_pTabCtrl = AdoptChild(Tabs, ZWS_SHOW))) {
        const struct {
            INT Title;
            ZCWnd* Page;
        } Tabs[] = {{SSQStrStatusTab, m_pStatusWnd}, {SSQStrMainEventTab, m_pMainEventWnd}, {SSQStrSealTab, m_pSealWnd}};
        for (const auto& T : Tabs)
            m_pTabCtrl->AddTabControl(T.Title, T.Page, SSQTabW, SSQTabH, TEXT("Q5UI_VD3.TabButton.normal_tab_on"),
                                      TEXT("Q5UI_VD3.TabButton.normal_tab"), 1, -1, 0);
    }
    return 1;
    unguard;
}

INT ZCSSQMainBoard::OnDestroy() {
    guard(ZCSSQMainBoard::OnDestroy);
    m_pTabCtrl = nullptr;
    m_pStatusWnd = nullptr;
    m_pMainEventWnd = nullptr;
    m_pSealWnd = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCSSQMainBoard::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCSSQMainBoard::WindowProc);
    const INT Result = ZCWnd::WindowProc(Msg, WParam, LParam);
    // A tab notification carries the tab's index in LParam.
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == SSQ_ID_TAB) {
        OnTabClick((INT)LParam);
        return 1;
    }
    return Result;
    unguard;
}

void ZCSSQMainBoard::ShowWindow() {
    guard(ZCSSQMainBoard::ShowWindow);
    // The tab row re-applies its front tab as it shows again, and tells us: the first tab
    // goes in front quietly before, so a board hidden on another tab does not ask for that
    // tab's page on the way.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(0, 0);
    ZCWnd::ShowWindow();
    // Tab 0 is put in front again, this time passing 1; a notification for tab 0 reaches
    // OnTabClick, which requests nothing for index 0.
    if (m_pTabCtrl) m_pTabCtrl->SetTopOrder(0, 1);
    if (GConsoleServices) GConsoleServices->PlayConsoleSoundByIndex(SSQSoundWindowOpen);
    unguard;
}

void ZCSSQMainBoard::HideWindow() {
    guard(ZCSSQMainBoard::HideWindow);
    // Hiding resets the asked flags and clears every page, so the next show requests the
    // main-event and seal pages afresh.
    m_bMainEventAsked = m_bSealStatusAsked = 0;
    if (m_pStatusWnd) m_pStatusWnd->Clear();
    if (m_pMainEventWnd) m_pMainEventWnd->Clear();
    if (m_pSealWnd) m_pSealWnd->Clear();
    ZCWnd::HideWindow();
    unguard;
}

void ZCSSQMainBoard::OnTabClick(INT Index) {
    guard(ZCSSQMainBoard::OnTabClick);
    // Each of the two pages is requested at most once per showing of the board. The status tab (0)
    // asks for nothing here.
    if (Index == 1 && !m_bMainEventAsked) {
        SSQRequestPage(SSQ_PAGE_MAIN_EVENT);
        m_bMainEventAsked = 1;
    } else if (Index == 2 && !m_bSealStatusAsked) {
        SSQRequestPage(SSQ_PAGE_SEAL_STATUS);
        m_bSealStatusAsked = 1;
    }
    unguard;
}

INT ZCSSQMainBoard::OnPaint(ZCGDevice* Device) {
    guard(ZCSSQMainBoard::OnPaint);
    if (!Device || !m_pBackTexture) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // Only the band between the title bar and the pages is drawn here, 28 rows high from y 20.
    Device->DrawTexture(0, SSQTitleH, SSQBoardW, SSQTabPageY - SSQTitleH, 0, 0, SSQBoardW, SSQTabPageY - SSQTitleH,
                        m_pBackTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- ZConsoleSSQBoard ---------------------------------------------------------------------------

void ZCSSQMainBoard::SetSSQStatus(const INT (&Fields)[16]) {
    if (!m_pStatusWnd) return;
    // Clear also puts the status tab back on its status page and hides the list, so a status event
    // returns it from the winners' page.
    m_pStatusWnd->Clear();
    m_pStatusWnd->SetStatus(Fields);
}

void ZCSSQMainBoard::SetPreWinners(Q5ParamStack* Stack) {
    if (!m_pStatusWnd) return;
    // The old entries are cleared first so the new list replaces them.
    m_pStatusWnd->ClearPreWinners();
    m_pStatusWnd->SetPreWinners(Stack);
}

void ZCSSQMainBoard::ResetMainEvents() {
    if (!m_pMainEventWnd) return;
    m_pMainEventWnd->Clear();
    // The tree is reset before AddMainEvent adds the contests that follow.
    m_pMainEventWnd->ResetTree();
}

void ZCSSQMainBoard::AddMainEvent(const FSSQContestRecord& Contest) {
    if (m_pMainEventWnd) m_pMainEventWnd->AddEvent(Contest);
}

void ZCSSQMainBoard::ResetSeals() {
    if (!m_pSealWnd) return;
    m_pSealWnd->Clear();
    // The same reset-then-add order holds for the seals.
    m_pSealWnd->ResetTree();
}

void ZCSSQMainBoard::AddSeal(const FSSQSealRecord& Seal) {
    if (m_pSealWnd) m_pSealWnd->AddSeal(Seal);
}
