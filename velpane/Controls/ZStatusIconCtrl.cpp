// The status-icon grid: icons filled from the script's description, the table of rows, the
// layout, the count-down and blink timers, painting and the hover tooltip.
#include "ZStatusIconCtrl.h"

#include "GameData.h"
#include "UnTex.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

namespace {
const TCHAR* const GOverlayTextureName = TEXT("Q5UI_VD3.PlayerStatusWnd.debuff");
const DWORD GDigitColor = 0xFFDCDCDC;
// Times are written over the icon below this many seconds, and the icon blinks from this
// many on.
const INT GShowDigitsBelow = 60;
const INT GBlinkFrom = 30;
const INT GBlinkStep = 25;
const INT GMaxIconSize = 256;

UTexture* LoadNamedTexture(const FString& Name) {
    return Name.Len() ? ZCObject::LoadTexture(*Name, 0) : nullptr;
}
}  // namespace

// ---- ZStatusIconItem ----------------------------------------------------------------------

ZStatusIconItem::ZStatusIconItem() {
    m_IconSize = 24;
    m_CellSize = 26;
    m_RemainTime = 0;
    m_Alpha = 255;
    m_bShown = 1;
    m_FadeDirection = 1;
    m_bCentredDigits = 0;
    m_bScriptFlag = 0;
    m_bHiddenTime = 0;
    m_pBackTexture = nullptr;
}

ZStatusIconItem::~ZStatusIconItem() { ConditionalDestroy(); }

void ZStatusIconItem::UpdateTooltip() {
    guard(ZStatusIconItem::UpdateTooltip);
    // Records the item as an abnormal-status tooltip. CountDown calls this after every tick so
    // that the tooltip follows the new remaining time held in Reserved.
    Tooltip.SetItemTooltipInfo(this, TOOLTIP_ABNORMALSTATUS, 0);
    unguard;
}

void ZStatusIconItem::CopyStatusIconInfo(const FStatusIconInfo& Info) {
    guard(ZStatusIconItem::CopyStatusIconInfo);
    // The script's texts are stored first; the game-data look-ups at the end of this method
    // overwrite Name and Description whenever they return a text for this skill and level.
    ZItemInfo::CopyText(Name, *Info.Name);
    ZItemInfo::CopyText(IconName, *Info.IconName);
    ZItemInfo::CopyText(Description, *Info.Description);
    IconTexture = LoadNamedTexture(Info.IconName);
    m_pBackTexture = LoadNamedTexture(Info.BackTextureName);
    Level = Info.SkillLevel;
    ClassID = Info.SkillID;
    m_RemainTime = Info.RemainTime;
    // The size comes from the script: held to what a grid can lay out without overflowing.
    m_IconSize = Clamp(Info.IconSize, 0, GMaxIconSize);
    // A back texture adds one pixel of frame on each side: an icon of 24 gives a cell of 26, and
    // OnPaint shifts the icon by that pixel. Without a back texture the cell and the icon are the
    // same size.
    m_CellSize = m_pBackTexture ? m_IconSize + 2 : m_IconSize;
    m_bShown = (Info.Flags & SIF_SHOWN) ? 1 : 0;
    m_bCentredDigits = (Info.Flags & SIF_CENTREDDIGITS) ? 1 : 0;
    m_bScriptFlag = (Info.Flags & SIF_SCRIPTFLAG) ? 1 : 0;
    // Whether the time is told is the skill's, whatever the script says.
    m_bHiddenTime = ZConsoleServices::IsMSHiddenTime(ClassID, Level);
    // The tooltip's time; a hidden time becomes -1 with the first count-down tick.
    Reserved = m_RemainTime;

    // AdditionalName is only written when the skill data exists and has a non-empty second name;
    // otherwise it keeps whatever the item already held.
    if (const FQ5MSData* Data = GQ5GameData.GetMSData(ClassID, Level))
        if (Data->SecondName.Len()) ZItemInfo::CopyText(AdditionalName, *Data->SecondName);
    if (const TCHAR* SkillName = ZConsoleServices::GetMSName(ClassID, Level)) ZItemInfo::CopyText(Name, SkillName);
    if (const TCHAR* SkillText = ZConsoleServices::GetMSDescription(ClassID, Level)) ZItemInfo::CopyText(Description, SkillText);
    // Built last, so the tooltip sees the final names and the Reserved time.
    UpdateTooltip();
    unguard;
}

// ---- ZStatusIconTable ---------------------------------------------------------------------

namespace {
// Rows are raw GMalloc blocks built with placement new, so they must be released through FreeRow,
// which runs the destructor and then frees the block; delete must not be used on them.
ZStatusIconRow* NewRow() { return new (GMalloc->Malloc(sizeof(ZStatusIconRow), TEXT("new"))) ZStatusIconRow(); }

void FreeRow(ZStatusIconRow* Row) {
    if (!Row) return;
    Row->~ZStatusIconRow();
    GMalloc->Free(Row);
}

// Icons are made with new in ZStatusIconCtrl::AddCol, so they are deleted here after Clear.
void DeleteIcon(ZStatusIconItem* Item) {
    if (!Item) return;
    Item->Clear();
    delete Item;
}
}  // namespace

ZStatusIconTable::~ZStatusIconTable() { Clear(); }

INT ZStatusIconTable::GetColCount(INT Row) const {
    const ZStatusIconRow* R = GetRow(Row);
    // -1 for a missing row keeps it apart from an empty row (0); ZStatusIconCtrl::AddCol and
    // DelItem both depend on that difference.
    return R ? R->Num() : -1;
}

ZStatusIconItem* ZStatusIconTable::GetItem(INT Row, INT Col) const {
    const ZStatusIconRow* R = GetRow(Row);
    return R && R->IsValidIndex(Col) ? (*R)(Col) : nullptr;
}

ZStatusIconRow* ZStatusIconTable::AddRow(INT Index) {
    guard(ZStatusIconTable::AddRow);
    // An Index equal to the row count is accepted and InsertItem places the row at the end; only
    // an index beyond the count is refused, before any row is allocated.
    if (Index > m_Rows.Num()) return nullptr;
    ZStatusIconRow* Row = NewRow();
    if (Index < 0)
        m_Rows.AddItem(Row);
    else
        m_Rows.InsertItem(Index, Row);
    return Row;
    unguard;
}

INT ZStatusIconTable::AddCol(INT Row, ZStatusIconItem* Item) {
    ZStatusIconRow* R = GetRow(Row);
    if (!R || !Item) return 0;
    R->AddItem(Item);
    return 1;
}

INT ZStatusIconTable::AddCol(INT Row, INT Col, ZStatusIconItem* Item) {
    ZStatusIconRow* R = GetRow(Row);
    // Col may equal the row's count, which appends; for example a row of 3 icons accepts columns 0
    // to 3.
    if (!R || !Item || Col < 0 || Col > R->Num()) return 0;
    R->InsertItem(Col, Item);
    return 1;
}

INT ZStatusIconTable::DelItem(INT Row, INT Col) {
    guard(ZStatusIconTable::DelItem);
    ZStatusIconRow* R = GetRow(Row);
    if (!R || !R->IsValidIndex(Col)) return 0;
    ZStatusIconItem* Item = (*R)(Col);
    // The pointer is taken out of the row before the icon is deleted, so the row never holds a
    // freed item. If the row is left empty it is removed as well, and every later row moves up one
    // index.
    R->Remove(Col);
    DeleteIcon(Item);
    if (R->Num() == 0) DeleteRow(Row);
    return 1;
    unguard;
}

void ZStatusIconTable::DeleteRow(INT Row) {
    guard(ZStatusIconTable::DeleteRow);
    ZStatusIconRow* R = GetRow(Row);
    if (!R) return;
    // The row leaves the list first, so row indices are already shifted by the time its icons are
    // deleted.
    m_Rows.Remove(Row);
    for (INT i = 0; i < R->Num(); i++) DeleteIcon((*R)(i));
    FreeRow(R);
    unguard;
}

void ZStatusIconTable::Clear() {
    guard(ZStatusIconTable::Clear);
    while (m_Rows.Num() > 0) DeleteRow(0);
    // By this point DeleteRow has emptied the list one row at a time, always at index 0, because
    // every removal shifts the remaining rows down.
    m_Rows.Empty();
    unguard;
}

// ---- ZStatusIconCtrl ----------------------------------------------------------------------

ZStatusIconCtrl::ZStatusIconCtrl() : ZStatusIconCtrl(0, 0) {}

ZStatusIconCtrl::ZStatusIconCtrl(INT bPlain, INT bNoTooltip) {
    m_bPlain = bPlain;
    m_bNoTooltip = bNoTooltip;
    m_TotalHeight = m_TotalWidth = 0;
    m_pHoveredItem = nullptr;
    m_MouseX = m_MouseY = 0;
    m_CountdownTimerID = m_BlinkTimerID = 0;
    m_pOverlayTexture = nullptr;
}

ZStatusIconCtrl::~ZStatusIconCtrl() { ConditionalDestroy(); }

INT ZStatusIconCtrl::OnCreate() {
    guard(ZStatusIconCtrl::OnCreate);
    ZControl::OnCreate();
    // Each timer runs every 1000 ms and 100 ms respectively. OnTimer dispatches on the constant
    // ids, while the returned ids are kept only so that OnDestroy can kill the timers.
    m_CountdownTimerID = ZSetTimer(ZSTATUSICON_COUNTDOWN_TIMER, 1000);
    m_BlinkTimerID = ZSetTimer(ZSTATUSICON_BLINK_TIMER, 100);
    // The overlay exists only after creation; before that, hidden-time icons are drawn without it.
    m_pOverlayTexture = LoadTexture(GOverlayTextureName, 0);
    return 1;
    unguard;
}

INT ZStatusIconCtrl::OnDestroy() {
    guard(ZStatusIconCtrl::OnDestroy);
    if (m_CountdownTimerID) ZKillTimer(m_CountdownTimerID);
    if (m_BlinkTimerID) ZKillTimer(m_BlinkTimerID);
    // Zeroed so a second OnDestroy kills nothing.
    m_CountdownTimerID = m_BlinkTimerID = 0;
    // Every icon is deleted before the base class tears the control down.
    Clear();
    return ZControl::OnDestroy();
    unguard;
}

void ZStatusIconCtrl::Clear() {
    guard(ZStatusIconCtrl::Clear);
    m_Table.Clear();
    m_TotalHeight = m_TotalWidth = 0;
    // The hovered icon was deleted along with the table, so the pointer is dropped before anything
    // can draw its tooltip.
    m_pHoveredItem = nullptr;
    CalculateSize();
    unguard;
}

// ---- Rows and icons -----------------------------------------------------------------------

void ZStatusIconCtrl::AddRow(INT Index) {
    guard(ZStatusIconCtrl::AddRow);
    m_Table.AddRow(Index);
    // Runs even when the table refused an index past the row count.
    CalculateSize();
    unguard;
}

INT ZStatusIconCtrl::AddCol(INT Row, const FStatusIconInfo& Info) {
    guard(ZStatusIconCtrl::AddCol);
    // The current count is passed as the column, so the icon is appended; for a missing row the
    // count is -1, which the other overload refuses.
    return AddCol(Row, GetColCount(Row), Info);
    unguard;
}

INT ZStatusIconCtrl::AddCol(INT Row, INT Col, const FStatusIconInfo& Info) {
    guard(ZStatusIconCtrl::AddCol);
    // Checked before the icon is made: a refused icon is never made, so nothing is left over.
    const INT Count = GetColCount(Row);
    if (Count < 0 || Col < 0 || Col > Count) return 0;
    ZStatusIconItem* Item = new ZStatusIconItem();
    Item->CopyStatusIconInfo(Info);
    // A refusal here comes after the checks above passed; the icon made for it is cleared and
    // deleted, so nothing leaks.
    if (!m_Table.AddCol(Row, Col, Item)) {
        DeleteIcon(Item);
        return 0;
    }
    CalculateSize();
    return 1;
    unguard;
}

void ZStatusIconCtrl::DelItem(INT Row, INT Col) {
    guard(ZStatusIconCtrl::DelItem);
    // The table removes a row that its deletion left empty. Asked for an icon that an empty
    // row does not have, the empty row itself goes (scripts remove rows this way); a row
    // that merely moved up into the index is left alone.
    if (!m_Table.DelItem(Row, Col) && GetColCount(Row) == 0) m_Table.DeleteRow(Row);
    CalculateSize();
    unguard;
}

INT ZStatusIconCtrl::GetItem(INT Row, INT Col, FStatusIconInfo& Out) const {
    const ZStatusIconItem* Item = m_Table.GetItem(Row, Col);
    if (!Item) return 0;
    Out.Name = Item->Name;
    Out.RemainTime = Item->m_RemainTime;
    Out.SkillID = Item->ClassID;
    Out.SkillLevel = Item->Level;
    // The low four bits are cleared and rebuilt from the item's flags; any higher bits Out already
    // had are kept.
    INT Flags = Out.Flags & ~0xF;
    if (Item->m_bShown) Flags |= SIF_SHOWN;
    if (Item->m_bCentredDigits) Flags |= SIF_CENTREDDIGITS;
    if (Item->m_bScriptFlag) Flags |= SIF_SCRIPTFLAG;
    if (Item->m_bHiddenTime) Flags |= SIF_HIDDENTIME;
    Out.Flags = Flags;
    return 1;
}

void ZStatusIconCtrl::CalculateSize() {
    guard(ZStatusIconCtrl::CalculateSize);
    // The hovered icon may just have been deleted; the next paint finds it again.
    m_pHoveredItem = nullptr;
    INT Y = 0, Widest = 0;
    // Rows stack top to bottom, each one as tall as its tallest cell, and icons run left to right
    // within a row. For example, cells of 26, 24 and 26 give a row 76 wide and 26 high; a second
    // row holding one 24 cell brings the total to 76 by 50.
    for (INT r = 0; r < m_Table.GetRowCount(); r++) {
        const ZStatusIconRow* Row = m_Table.GetRow(r);
        INT X = 0, RowHeight = 0;
        for (INT c = 0; c < Row->Num(); c++) {
            ZStatusIconItem* Item = (*Row)(c);
            if (!Item) continue;
            // A hidden icon keeps its old cell rectangle, but X still advances by its cell size,
            // so its place in the row stays empty.
            if (Item->IsVisibleIcon())
                Item->m_CellRect = ZCRect(X, Y, (FLOAT)Item->m_CellSize, (FLOAT)Item->m_CellSize);
            X += Item->m_CellSize;
            RowHeight = Max(RowHeight, Item->m_CellSize);
        }
        Widest = Max(Widest, X);
        Y += RowHeight;
    }
    // The window is only resized when the totals change.
    if (Y != m_TotalHeight || Widest != m_TotalWidth) {
        m_TotalHeight = Y;
        m_TotalWidth = Widest;
        SetWindowSize((FLOAT)Widest, (FLOAT)Y);
    }
    unguard;
}

// ---- Timers -------------------------------------------------------------------------------

INT ZStatusIconCtrl::OnTimer(INT ID) {
    guard(ZStatusIconCtrl::OnTimer);
    // Times count down even in plain mode; only the blinking is switched off there.
    if (ID == ZSTATUSICON_COUNTDOWN_TIMER)
        CountDown();
    else if (ID == ZSTATUSICON_BLINK_TIMER && !m_bPlain)
        Blink();
    return 1;
    unguard;
}

void ZStatusIconCtrl::CountDown() {
    guard(ZStatusIconCtrl::CountDown);
    for (INT r = 0; r < m_Table.GetRowCount(); r++) {
        const ZStatusIconRow* Row = m_Table.GetRow(r);
        for (INT c = 0; c < Row->Num(); c++) {
            ZStatusIconItem* Item = (*Row)(c);
            // Times at 0 stay at 0, and negative times are never counted down.
            if (!Item || Item->m_RemainTime < 1) continue;
            Item->m_RemainTime--;
            // A hidden time shows as -1 in the tooltip from the first tick on.
            Item->Reserved = Item->m_bHiddenTime ? -1 : Item->m_RemainTime;
            Item->UpdateTooltip();
        }
    }
    unguard;
}

void ZStatusIconCtrl::Blink() {
    guard(ZStatusIconCtrl::Blink);
    for (INT r = 0; r < m_Table.GetRowCount(); r++) {
        const ZStatusIconRow* Row = m_Table.GetRow(r);
        for (INT c = 0; c < Row->Num(); c++) {
            ZStatusIconItem* Item = (*Row)(c);
            // Only icons with 0 to 30 seconds left blink; any other icon keeps the alpha it last
            // had, and an icon at 0 goes on blinking.
            if (!Item || Item->m_RemainTime < 0 || Item->m_RemainTime > GBlinkFrom) continue;
            INT& Alpha = Item->m_Alpha;
            INT& Falling = Item->m_FadeDirection;
            // With centred digits the direction only turns at exactly 0 or 255, which the clamp
            // below always produces; the other style first clamps an alpha that is out of range.
            if (Item->m_bCentredDigits) {
                if (Alpha == 0) Falling = 0;
                if (Alpha == 255) Falling = 1;
            } else if (Alpha < 0) {
                Alpha = 0;
                Falling = 0;
            } else if (Alpha > 255) {
                Alpha = 255;
                Falling = 1;
            }
            // A step of 25 every 100 ms: a falling alpha of 5 becomes -20, is clamped to 0 and
            // starts rising, so each full sweep takes about 1.1 seconds.
            Alpha += Falling ? -GBlinkStep : GBlinkStep;
            if (Alpha < 0) {
                Alpha = 0;
                Falling = 0;
            } else if (Alpha > 255) {
                Alpha = 255;
                Falling = 1;
            }
        }
    }
    unguard;
}

// ---- Painting and the mouse ---------------------------------------------------------------

INT ZStatusIconCtrl::OnPaint(ZCGDevice* Device) {
    guard(ZStatusIconCtrl::OnPaint);
    if (!Device) return 0;
    // Plain mode passes texture mode 0 to every draw call of the icons; otherwise 1.
    const INT Flag = m_bPlain ? 0 : 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The hovered icon is found again on every paint, so it never outlives a layout change by more
    // than one frame.
    m_pHoveredItem = nullptr;
    for (INT r = 0; r < m_Table.GetRowCount(); r++) {
        const ZStatusIconRow* Row = m_Table.GetRow(r);
        for (INT c = 0; c < Row->Num(); c++) {
            ZStatusIconItem* Item = (*Row)(c);
            if (!Item || !Item->IsVisibleIcon()) continue;
            const INT X = Item->m_CellRect.X, Y = Item->m_CellRect.Y;
            const INT Cell = Item->m_CellSize, Icon = Item->m_IconSize;
            const BYTE Alpha = (BYTE)Item->m_Alpha;
            INT D = 0;
            if (UTexture* Back = Item->m_pBackTexture) {
                Device->DrawTexture(X, Y, Cell, Cell, 0, 0, Back->USize, Back->VSize, Back, 255, Flag);
                D = 1;
            }
            Device->DrawTextureRect(X + D, Y + D, Icon, Icon, Item->IconTexture, Flag, Alpha);
            const INT Time = Item->m_RemainTime;
            // Digits are written only outside plain mode, for times from 0 to 59, and never for a
            // skill that hides its time.
            if (!m_bPlain && Time >= 0 && Time < GShowDigitsBelow && !Item->m_bHiddenTime) {
                TCHAR Digits[16];
                appSnprintf(Digits, 16, TEXT("%d"), Time);
                // Centred digits sit around x+12, the middle of a 24-pixel icon. Otherwise the
                // large font is used at alpha 204, and a single digit is pushed right to x+7
                // instead of x+2.
                if (Item->m_bCentredDigits)
                    Device->DrawSpecialDigit(GDD_Number, X + 12 - ZCGDevice::GetDigitTextWidth(GDD_Number, Digits) / 2,
                                             Y + 8, GDigitColor, Digits, 255);
                else
                    Device->DrawSpecialDigit(GDD_XLarge, Time < 10 ? X + 7 : X + 2, Y + 10, GDigitColor, Digits, 204);
            }
            if (Item->m_bHiddenTime && m_pOverlayTexture)
                Device->DrawTexture(X + D, Y + D, Icon, Icon, 0, 0, Cell, Cell, m_pOverlayTexture, Alpha, Flag);
            // Both the mouse position and the cell rectangle are in control coordinates. When
            // cells overlap, the last visible icon in row order wins.
            if (!m_bNoTooltip && Item->m_CellRect.IsInclude(m_MouseX, m_MouseY)) m_pHoveredItem = Item;
        }
    }
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZStatusIconCtrl::OnPostPaint(ZCGDevice* Device) {
    guard(ZStatusIconCtrl::OnPostPaint);
    ZStatusIconItem* Item = m_pHoveredItem;
    // Nothing is drawn without a hovered visible icon or a tooltip window. The tooltip is placed
    // one pixel inside the cell's corner and bounded by the control's rectangle.
    if (!Device || !Item || !Item->IsVisibleIcon() || !m_pTooltip) return 0;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    m_pTooltip->DrawTooltip(Device, Item->Tooltip, Item->m_CellRect.X + 1, Item->m_CellRect.Y + 1, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZStatusIconCtrl::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZStatusIconCtrl::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    // Stored relative to the control, matching the cell rectangles that OnPaint tests against.
    m_MouseX = UnpackPointX(LParam) - m_Rect.X;
    m_MouseY = UnpackPointY(LParam) - m_Rect.Y;
    return 1;
    unguard;
}
