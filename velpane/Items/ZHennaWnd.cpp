// The henna list box, the henna list window and the henna details window.
#include "ZHennaWnd.h"

#include "GameData.h"
#include "ItemRecords.h"
#include "UnCanvas.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"

// Each comment below goes above the numbered line.
VELPANE_CONSOLE_WINDOW(ZCHennaListWnd)
VELPANE_CONSOLE_WINDOW(ZCHennaInfoWnd)

namespace {

const TCHAR* const HennaListBackTexture = TEXT("Q5UI_vd3.HennaWnd.henna1_back");
const TCHAR* const HennaInfoBackTexture = TEXT("Q5UI_vd3.HennaWnd.Henna2_back");
const TCHAR* const HennaButtonNormal = TEXT("Q5UI_vd3.button.btn1_normal");
const TCHAR* const HennaButtonPressed = TEXT("Q5UI_vd3.button.btn1_normalon");
// The title strip's height: the frame control covers it, and each background is drawn only below
// it, from y 20 down to the window's bottom.
constexpr INT HennaTitleH = 20;
constexpr INT HennaListX = 7, HennaListY = 46, HennaListW = 241, HennaListH = 309;
constexpr INT HennaListLeftMargin = 15;
constexpr INT HennaHeadingX = 15, HennaHeadingY = 28;
// These are right edges, not left ones: the amount is drawn so that it ends at this x, whatever
// its width.
constexpr INT HennaListAmountRight = 230, HennaListAmountY = 374;
constexpr INT HennaInfoAmountRight = 229, HennaInfoAmountY = 329;
// Cancel spans x 51 to 127 and OK spans 131 to 207, both on one row at y 372.
constexpr INT HennaCancelX = 51, HennaOKX = 131, HennaButtonY = 372, HennaButtonW = 76, HennaButtonH = 23;
constexpr INT HennaIconSize = 32;
constexpr INT HennaNameLimit = 60;  // a name is cut this much short of the window's width

// The two sections of the details window, top and bottom: the label's, the icon's and the
// name's y; the description follows 14 below the name, the dye's value 28 below it.
struct FHennaSectionPlace {
    INT LabelY, IconY, NameY;
};
// Worked example for the top section: label at 43, icon at 71, name at 66, description at 80,
// value at 94. Top indexes this array and so must be 0 or 1.
constexpr FHennaSectionPlace HennaSections[2] = {{43, 71, 66}, {132, 161, 156}};
constexpr INT HennaLabelX = 18, HennaIconX = 16, HennaTextX = 58, HennaLineGap = 14;

// The stat block: heading, then three rows of two columns (names at x 17 and 135).
constexpr INT HennaStatHeadingX = 18, HennaStatHeadingY = 221;
// The rows sit 16 apart, and the two columns share them.
constexpr INT HennaStatRowsY[3] = {247, 263, 279};
constexpr INT HennaStatNameX[2] = {17, 135};
// These are centres, not left edges: each value is drawn half its measured width to the left of
// them.
constexpr INT HennaStatBeforeCentre[2] = {64, 182};
constexpr INT HennaStatArrowX[2] = {78, 196};
constexpr INT HennaStatAfterCentre[2] = {97, 215};
// The value pair (before, after) of each row, left column then right column.
constexpr INT HennaStatPairs[2][3][2] = {{{2, 3}, {8, 9}, {4, 5}}, {{0, 1}, {10, 11}, {6, 7}}};

// An empty name loads the default black texture instead, so every row and section asks for some
// icon.
UTexture* HennaIcon(const FString& Name) {
    return ZCObject::LoadTexture(Name.Len() ? *Name : TEXT("Default.BlackTexture"), 1);
}

// A missing system string becomes an empty one, so the Printf and DrawTextW calls never receive a
// null pointer.
const TCHAR* HennaSysStr(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// The text's pixel width as the device measures it, used to right-align the amounts and to centre
// the stat values.
INT HennaTextWidth(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

}  // namespace

// ---- The list box ---------------------------------------------------------------------------

ZCHennaListBox::ZCHennaListBox() : ZCListBox(MAX_ROWS, SHOWN_ROWS) {}

// Entries are freed before the base teardown. FreeEntries empties the array, so a box already torn
// down through OnDestroy deletes nothing twice.
ZCHennaListBox::~ZCHennaListBox() {
    FreeEntries();
    ConditionalDestroy();
}

// The box owns each row that AddHennaItem allocated. Every pointer is deleted, then the array is
// emptied so that later calls find nothing to free.
void ZCHennaListBox::FreeEntries() {
    for (INT i = 0; i < m_Entries.Num(); i++) delete m_Entries(i);
    m_Entries.Empty();
}

// The rows are freed before the base list box is destroyed.
INT ZCHennaListBox::OnDestroy() {
    guard(ZCHennaListBox::OnDestroy);
    FreeEntries();
    return ZCListBox::OnDestroy();
    unguard;
}

// The owned rows are freed first, then the base list's own state is cleared.
void ZCHennaListBox::Clear() {
    guard(ZCHennaListBox::Clear);
    FreeEntries();
    ZCListBox::Clear();
    unguard;
}

// Each entry is copied into a new row along with its icon, which is loaded once here rather than
// at each paint.
void ZCHennaListBox::AddHennaItem(const FConsoleHennaEntry& Entry) {
    guard(ZCHennaListBox::AddHennaItem);
    FHennaListEntry* Row = new FHennaListEntry();
    Row->Entry = Entry;
    Row->Icon = HennaIcon(Entry.IconName);
    m_Entries.AddItem(Row);
    // Every entry counts for scrolling, beyond the rows given at construction too.
    m_nRowCount = m_Entries.Num();
    UpdateScrollBar();
    unguard;
}

// m_nSelected may be -1 or past the current rows; IsValidIndex rejects both, and Out is left
// untouched on failure.
UBOOL ZCHennaListBox::GetSelectedEntry(FConsoleHennaEntry& Out) const {
    if (!m_Entries.IsValidIndex(m_nSelected)) return 0;
    Out = m_Entries(m_nSelected)->Entry;
    return 1;
}

// The test works in box-relative coordinates. With a pitch of 48 and an m_nTopMargin of 9, a Y of
// 60 falls in row 1 (57 up to 105), giving m_nTopRow + 1. The 5-pixel gap under each row counts as
// part of that row.
INT ZCHennaListBox::GetRowAt(INT X, INT Y) {
    guard(ZCHennaListBox::GetRowAt);
    X -= m_Rect.X;
    Y -= m_Rect.Y;
    if (X < 0 || X > (INT)m_Rect.Width || Y < 0 || Y > (INT)m_Rect.Height) return -1;
    const INT Pitch = GetRowPitch();
    // Only rows on screen are tested, and none beyond the last entry.
    for (INT R = 0; R < SHOWN_ROWS && m_nTopRow + R < m_Entries.Num(); R++) {
        const INT Top = Pitch * R + m_nTopMargin;
        if (Y >= Top && Y < Top + Pitch) return m_nTopRow + R;
    }
    // Below the last row there is no entry: a click there chooses nothing (and so asks the
    // server for nothing), rather than the entry chosen before.
    return -1;
    unguard;
}

INT ZCHennaListBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCHennaListBox::OnLButtonDown);
    (void)WParam;
    // The point's halves taken unsigned: a point left of or above the screen is no row.
    const INT Row = GetRowAt((INT)(LParam & 0xFFFF), (INT)((LParam >> 16) & 0xFFFF));
    // A row out of range leaves the selection and the parent untouched; the click counts as
    // handled either way.
    if (Row < 0 || Row >= m_Entries.Num()) return 1;
    m_nSelected = Row;
    // The parent is told only after m_nSelected is set, because its OnSelect reads the selection
    // back through GetSelectedEntry.
    NotifyParent(Row);
    return 1;
    unguard;
}

INT ZCHennaListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCHennaListBox::OnPaint);
    if (!Device) return 1;
    // Drawing is made relative to the box. The origin and clip are reset at the end so that later
    // painters start from the screen's origin.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The icon column is fixed at x 5 on every paint.
    m_nXMargin = PAINT_LEFT_MARGIN;
    const INT Pitch = GetRowPitch();
    // Both m_nRowCount and the entry count bound the loop, so a row is drawn only if its entry
    // exists.
    for (INT R = 0; R < SHOWN_ROWS && m_nTopRow + R < m_nRowCount && m_nTopRow + R < m_Entries.Num(); R++) {
        const FHennaListEntry* Row = m_Entries(m_nTopRow + R);
        const INT Y0 = Pitch * R + m_nTopMargin;
        // The icon is scaled from its full texture size to 32 by 32, starting 4 below the row's
        // top.
        if (Row->Icon) Device->DrawTexture(m_nXMargin, Y0 + 4, ICON_SIZE, ICON_SIZE, 0, 0, Row->Icon->USize, Row->Icon->VSize, Row->Icon, 255);
        // Only a row with no second line gets the width-limited name call, with the box width less
        // 60.
        if (Row->Entry.SecondLine.IsEmpty())
            Device->DrawTextW(TEXT_X, Y0 + 2, TextColor, *Row->Entry.Name, (INT)m_Rect.Width - 60, 0, 1);
        else
            Device->DrawTextW(TEXT_X, Y0 + 2, TextColor, *Row->Entry.Name);
        Device->DrawTextW(TEXT_X, Y0 + 14, TextColor, *Row->Entry.SecondLine);
        // The row shows Values[3]; Values[0] is the id that OnSelect sends.
        const FString Value = FString::Printf(TEXT("%s %d"), HennaSysStr(VALUE_LABEL), Row->Entry.Values[3]);
        Device->DrawTextW(TEXT_X, Y0 + 27, TextColor, *Value);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The list window ------------------------------------------------------------------------

ZCHennaListWnd::ZCHennaListWnd() {}

ZCHennaListWnd::~ZCHennaListWnd() { ConditionalDestroy(); }

// The frame goes across the title strip first, then the background loads, then the list box is
// added. SetMargins and SetRowSpacing run only if AdoptChild returned the box.
INT ZCHennaListWnd::OnCreate() {
    guard(ZCHennaListWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, HennaTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_pBackTexture = LoadTexture(HennaListBackTexture, 0);
    ZCHennaListBox* Box = new ZCHennaListBox();
    Box->SetControlID(LIST_ID);
    Box->SetPosition(HennaListX, HennaListY, HennaListW, HennaListH);
    m_pListBox = AdoptChild(Box, ZWS_SHOW);
    if (m_pListBox) {
        m_pListBox->SetMargins(HennaListLeftMargin, ZCHennaListBox::TOP_MARGIN);
        m_pListBox->SetRowSpacing(ZCHennaListBox::ROW_GAP);
    }
    return 1;
    unguard;
}

// The pointer is dropped before the base teardown, so Clear and AddHennaItem, which test it, do
// nothing afterwards.
INT ZCHennaListWnd::OnDestroy() {
    guard(ZCHennaListWnd::OnDestroy);
    m_pListBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// The base sees each message first. Only a message it leaves unhandled, and which is a
// notification from the list box, reaches OnSelect.
INT ZCHennaListWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCHennaListWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == LIST_ID) return OnSelect();
    return 0;
    unguard;
}

// A mode other than drawing or removing keeps whatever title was shown before. SetHennaListMode
// must come first for the title to match.
void ZCHennaListWnd::ShowWindow() {
    guard(ZCHennaListWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_Mode == HENNAMODE_Draw) SetWindowTitle(TITLE_DRAW);
    else if (m_Mode == HENNAMODE_Remove) SetWindowTitle(TITLE_REMOVE);
    unguard;
}

void ZCHennaListWnd::Clear() {
    if (m_pListBox) m_pListBox->Clear();
    m_Amount = 0;
}

// The mode and amount are only stored here. The title follows at the next ShowWindow and the
// amount at the next paint; the rows are not touched.
void ZCHennaListWnd::SetHennaListMode(INT Mode, INT Amount) {
    m_Mode = Mode;
    m_Amount = Amount;
}

void ZCHennaListWnd::AddHennaItem(const FConsoleHennaEntry& Entry) {
    if (m_pListBox) m_pListBox->AddHennaItem(Entry);
}

INT ZCHennaListWnd::OnSelect() {
    guard(ZCHennaListWnd::OnSelect);
    FConsoleHennaEntry Entry;
    if (!m_pListBox || !m_pListBox->GetSelectedEntry(Entry) || !GConsoleWnd) return 1;
    // The chosen entry's Values[0] is sent. Nothing goes out when no row is selected or there is
    // no console window, and 1 is returned in every case.
    if (m_Mode == HENNAMODE_Draw) GConsoleWnd->RequestHennaItemInfo(Entry.Values[0]);
    else if (m_Mode == HENNAMODE_Remove) GConsoleWnd->RequestHennaUnequipInfo(Entry.Values[0]);
    return 1;
    unguard;
}

INT ZCHennaListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCHennaListWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, HennaTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - HennaTitleH, 0, 0, m_pBackTexture->USize,
                            m_pBackTexture->VSize, m_pBackTexture, 255);
    // A heading appears only in the two known modes.
    if (m_Mode == HENNAMODE_Draw || m_Mode == HENNAMODE_Remove)
        Device->DrawTextW(HennaHeadingX, HennaHeadingY, TextColor, HennaSysStr(m_Mode == HENNAMODE_Draw ? HEADING_DRAW : HEADING_REMOVE));
    const FString Amount = FString::Printf(TEXT("%d"), m_Amount);
    // The amount is right-aligned: one measuring 18 pixels is drawn from x 212 so that it ends at
    // 230.
    Device->DrawTextW(HennaListAmountRight - HennaTextWidth(*Amount), HennaListAmountY, TextColor, *Amount);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The details window ---------------------------------------------------------------------

ZCHennaInfoWnd::ZCHennaInfoWnd() {
    // Both items live as long as the window, so SetHennaInfo, OnOK and DrawSection use them
    // without null checks.
    m_pDyeItem = new ZCItem();
    m_pSymbolItem = new ZCItem();
}

ZCHennaInfoWnd::~ZCHennaInfoWnd() {
    delete m_pDyeItem;
    delete m_pSymbolItem;
    ConditionalDestroy();
}

// The same frame and background pattern as the list window is used, followed by Cancel to the left
// of OK.
INT ZCHennaInfoWnd::OnCreate() {
    guard(ZCHennaInfoWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, (INT)m_Rect.Width, HennaTitleH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_pBackTexture = LoadTexture(HennaInfoBackTexture, 0);
    auto MakeButton = [this](INT ID, INT X, INT Title) {
        ZCButton* Btn = new ZCButton(HennaButtonNormal, HennaButtonPressed, 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(X, HennaButtonY, HennaButtonW, HennaButtonH);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW | ZWS_POSTPAINT);
        // A button's name is set only if AdoptChild returned the button; otherwise the stored
        // pointer is null.
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pCancelBtn = MakeButton(CANCEL_ID, HennaCancelX, CANCEL_TITLE);
    m_pOKBtn = MakeButton(OK_ID, HennaOKX, OK_TITLE);
    return 1;
    unguard;
}

// The base runs first; the button pointers are then dropped, and 1 is returned whatever the base
// returned.
INT ZCHennaInfoWnd::OnDestroy() {
    guard(ZCHennaInfoWnd::OnDestroy);
    ZCWnd::OnDestroy();
    m_pOKBtn = m_pCancelBtn = nullptr;
    return 1;
    unguard;
}

// OK and Cancel notifications are handled only after the base declines the message; notifications
// from any other control return 0.
INT ZCHennaInfoWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCHennaInfoWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case OK_ID: return OnOK();
        case CANCEL_ID: return OnCancel();
        default: return 0;
    }
    unguard;
}

void ZCHennaInfoWnd::ShowWindow() {
    guard(ZCHennaInfoWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_Mode == HENNAMODE_Draw) SetWindowTitle(ZCHennaListWnd::TITLE_DRAW);
    else if (m_Mode == HENNAMODE_Remove) SetWindowTitle(ZCHennaListWnd::TITLE_REMOVE);
    unguard;
}

// Only the stats are reset; the two items, the mode and the amount keep their values.
void ZCHennaInfoWnd::Clear() {
    for (INT& S : m_Stats) S = 0;
}

void ZCHennaInfoWnd::SetHennaInfoMode(INT Mode, INT Amount) {
    m_Mode = Mode;
    m_Amount = Amount;
}

// A negative dye id skips the lookup. If either record is missing, nothing changes, and the window
// keeps the previous details.
void ZCHennaInfoWnd::SetHennaInfo(const FQ5HennaInfoRecord& Record) {
    guard(ZCHennaInfoWnd::SetHennaInfo);
    const FQ5ItemData* Dye = Record.DyeClassID >= 0 ? GQ5GameData.GetItemData(Record.DyeClassID) : nullptr;
    const FQ5HennaData* Henna = GQ5GameData.GetHennaData(Record.HennaID);
    if (!Dye || !Henna) return;
    // The dye: its name, its additional name as the description line, its icon, the first
    // value as the count and the second as the value shown with the amount label.
    m_pDyeItem->Clear();
    ZItemInfo::CopyText(m_pDyeItem->Name, *Dye->Name);
    ZItemInfo::CopyText(m_pDyeItem->Description, ZConsoleServices::GetItemAdditionalName(Record.DyeClassID));
    ZItemInfo::CopyText(m_pDyeItem->IconName, *Dye->IconName);
    m_pDyeItem->IconTexture = HennaIcon(Dye->IconName);
    m_pDyeItem->ClassID = Record.DyeClassID;
    m_pDyeItem->Count = Record.DyeValue1;
    m_pDyeItem->Price = Record.DyeValue2;
    // The symbol: the henna's name, second text and icon, and the henna id.
    m_pSymbolItem->Clear();
    ZItemInfo::CopyText(m_pSymbolItem->Name, *Henna->Name);
    ZItemInfo::CopyText(m_pSymbolItem->Description, *Henna->SecondText);
    ZItemInfo::CopyText(m_pSymbolItem->IconName, *Henna->IconName);
    m_pSymbolItem->IconTexture = HennaIcon(Henna->IconName);
    // The henna id is kept in ClassID; OnOK later sends it with the equip or unequip request.
    m_pSymbolItem->ClassID = Record.HennaID;
    // All twelve stats are copied in the record's order, which is the order HennaStatPairs
    // indexes.
    for (INT i = 0; i < STAT_COUNT; i++) m_Stats[i] = Record.Stats[i];
    unguard;
}

// The symbol item's ClassID, set from HennaID, is what gets sent. The window hides even when there
// is no console window.
INT ZCHennaInfoWnd::OnOK() {
    guard(ZCHennaInfoWnd::OnOK);
    if (GConsoleWnd) {
        if (m_Mode == HENNAMODE_Draw) GConsoleWnd->RequestHennaEquip(m_pSymbolItem->ClassID);
        else if (m_Mode == HENNAMODE_Remove) GConsoleWnd->RequestHennaUnequip(m_pSymbolItem->ClassID);
    }
    HideWindow();
    return 1;
    unguard;
}

// Unlike OnOK, the window hides here before the request is sent.
INT ZCHennaInfoWnd::OnCancel() {
    guard(ZCHennaInfoWnd::OnCancel);
    HideWindow();
    if (GConsoleWnd) {
        if (m_Mode == HENNAMODE_Draw) GConsoleWnd->RequestHennaCancelDraw();
        else if (m_Mode == HENNAMODE_Remove) GConsoleWnd->RequestHennaCancelRemove();
    }
    return 1;
    unguard;
}

// The table is indexed column first: row 1 of the right column gives indexes 10 and 11.
void ZCHennaInfoWnd::GetStatPair(INT Row, INT Column, INT& Before, INT& After) {
    Before = HennaStatPairs[Column][Row][0];
    After = HennaStatPairs[Column][Row][1];
}

void ZCHennaInfoWnd::DrawSection(ZCGDevice* Device, INT Label, ZCItem* Item, INT Top, UBOOL bNameWithTitle, UBOOL bValue) {
    const FHennaSectionPlace& P = HennaSections[Top];
    Device->DrawTextW(HennaLabelX, P.LabelY, TextColor, HennaSysStr(Label));
    if (UTexture* Icon = Item->GetIcon())
        Device->DrawTexture(HennaIconX, P.IconY, HennaIconSize, HennaIconSize, 0, 0, Icon->USize, Icon->VSize, Icon, 255);
    // A name takes one of three forms: prefixed with the removal title string, width-limited for
    // the dye in the top section (the window's width less 60), or plain.
    if (bNameWithTitle) {
        const FString Name = FString::Printf(TEXT("%s %s"), HennaSysStr(ZCHennaListWnd::TITLE_REMOVE), Item->Name);
        Device->DrawTextW(HennaTextX, P.NameY, TextColor, *Name);
    } else if (Item == m_pDyeItem && Top == 0) {
        Device->DrawTextW(HennaTextX, P.NameY, TextColor, Item->Name, (INT)m_Rect.Width - HennaNameLimit, 0, 1);
    } else {
        Device->DrawTextW(HennaTextX, P.NameY, TextColor, Item->Name);
    }
    FString Line;
    // The description passes through the console window's GetNewLineString when there is one;
    // otherwise it is drawn as stored.
    if (GConsoleWnd) GConsoleWnd->GetNewLineString(Item->Description, Line);
    else Line = Item->Description;
    Device->DrawTextW(HennaTextX, P.NameY + HennaLineGap, TextColor, *Line);
    // The value printed is Price, which SetHennaInfo filled from DyeValue2.
    if (bValue) {
        const FString Value = FString::Printf(TEXT("%s %d"), HennaSysStr(VALUE_LABEL), Item->Price);
        Device->DrawTextW(HennaTextX, P.NameY + 2 * HennaLineGap, TextColor, *Value);
    }
}

INT ZCHennaInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCHennaInfoWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, HennaTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - HennaTitleH, 0, 0, m_pBackTexture->USize,
                            m_pBackTexture->VSize, m_pBackTexture, 255);
    // Drawing shows the dye first, removing the symbol first.
    if (m_Mode == HENNAMODE_Draw) {
        // In draw mode the dye goes on top with its value and the symbol below without one.
        DrawSection(Device, DYE_LABEL, m_pDyeItem, 0, 0, 1);
        DrawSection(Device, SYMBOL_LABEL, m_pSymbolItem, 1, 0, 0);
    } else if (m_Mode == HENNAMODE_Remove) {
        // In remove mode the symbol goes on top with the removal title before its name, and the
        // dye below keeps its value.
        DrawSection(Device, SYMBOL_LABEL, m_pSymbolItem, 0, 1, 0);
        DrawSection(Device, DYE_LABEL, m_pDyeItem, 1, 0, 1);
    }
    // The stat block and the amount are drawn in every mode, even when neither section was.
    Device->DrawTextW(HennaStatHeadingX, HennaStatHeadingY, TextColor, HennaSysStr(STAT_HEADING));
    for (INT Column = 0; Column < 2; Column++)
        for (INT Row = 0; Row < 3; Row++) {
            const INT Y = HennaStatRowsY[Row];
            // Stat names run 104 to 106 down the left column and 107 to 109 down the right: column
            // 1, row 2 gives 104 + 3 + 2 = 109.
            Device->DrawTextW(HennaStatNameX[Column], Y, StatNameColor, HennaSysStr(FIRST_STAT_NAME + Column * 3 + Row));
            INT Before = 0, After = 0;
            GetStatPair(Row, Column, Before, After);
            const FString A = FString::Printf(TEXT("%d"), m_Stats[Before]);
            const FString B = FString::Printf(TEXT("%d"), m_Stats[After]);
            // For example, a value 12 pixels wide in the left column is drawn from 64 - 6 = 58.
            Device->DrawTextW(HennaStatBeforeCentre[Column] - HennaTextWidth(*A) / 2, Y, StatValueColor, *A);
            Device->DrawTextW(HennaStatArrowX[Column], Y, StatValueColor, TEXT(">"));
            Device->DrawTextW(HennaStatAfterCentre[Column] - HennaTextWidth(*B) / 2, Y, StatValueColor, *B);
        }
    const FString Amount = FString::Printf(TEXT("%d"), m_Amount);
    // The amount is right-aligned to end at x 229.
    Device->DrawTextW(HennaInfoAmountRight - HennaTextWidth(*Amount), HennaInfoAmountY, TextColor, *Amount);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
