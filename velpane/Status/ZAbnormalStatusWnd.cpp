// ZCAbnormalStatusWnd and its entries: the buff strip (ZAbnormalStatusWnd.h).
#include "ZAbnormalStatusWnd.h"

#include "EngineGlobals.h"
#include "GameData.h"
#include "UnCanvas.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZTooltip.h"

VELPANE_CONSOLE_WINDOW(ZCAbnormalStatusWnd)

namespace {

constexpr DWORD StripDigitColor = 0xffdcdcdc;
// The UI states in which a strip that receives an entry shows itself.
const TCHAR* const GStripShowStates[] = {TEXT("GamingState"), TEXT("OlympiadObserverState"), TEXT("BroadcastObserverState")};

}  // namespace

ZCAbnormalStatusItem::~ZCAbnormalStatusItem() { ConditionalDestroy(); }

// OnDestroy deletes and empties the same owned entries, so when it has run first this loop finds
// an empty array and nothing is deleted twice.
ZCAbnormalStatusWnd::~ZCAbnormalStatusWnd() {
    for (ZCAbnormalStatusItem* Item : m_Entries) delete Item;
    m_Entries.Empty();
    ConditionalDestroy();
}

// Both timers start here; OnTimer sends ticks of the countdown ID to CountDown and ticks of the
// blink ID to Blink. The frame control begins one cell high, and SetAbnormalStatusWndSize later
// stretches it to the strip's height.
INT ZCAbnormalStatusWnd::OnCreate() {
    guard(ZCAbnormalStatusWnd::OnCreate);
    ZCWnd::OnCreate();
    ZSetTimer(COUNTDOWN_TIMER_ID, COUNTDOWN_TIMER_MS);
    ZSetTimer(BLINK_TIMER_ID, BLINK_TIMER_MS);
    m_pBackTexture = LoadTexture(TEXT("Q5UI.EtcWndBack.AbnormalBack"), 0);
    m_pOverlayTexture = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.debuff"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 1, 1);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, FRAME_BAR, CELL_WIDTH);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_nFrameCtrlID = FRAME_ID;
    return 1;
    unguard;
}

INT ZCAbnormalStatusWnd::OnDestroy() {
    guard(ZCAbnormalStatusWnd::OnDestroy);
    ZKillTimer(COUNTDOWN_TIMER_ID);
    ZKillTimer(BLINK_TIMER_ID);
    // The destructor runs the same loop later, and finds an empty array because of the Empty here.
    for (ZCAbnormalStatusItem* Item : m_Entries) delete Item;
    m_Entries.Empty();
    return ZCWnd::OnDestroy();
    unguard;
}

INT ZCAbnormalStatusWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

// Returns 1 for every ID, including IDs that are neither timer.
INT ZCAbnormalStatusWnd::OnTimer(INT ID) {
    if (ID == COUNTDOWN_TIMER_ID) CountDown();
    else if (ID == BLINK_TIMER_ID) Blink();
    return 1;
}

void ZCAbnormalStatusWnd::Clear() { DeleteAllStatus(); }

// m_HoveredCell goes back to -1 so that OnPostPaint draws no tooltip for a deleted entry. With no
// entries, SizeFor gives 12 by 26 pixels, and the next OnPaint hides the window.
void ZCAbnormalStatusWnd::DeleteAllStatus() {
    guard(ZCAbnormalStatusWnd::DeleteAllStatus);
    for (ZCAbnormalStatusItem* Item : m_Entries) delete Item;
    m_Entries.Empty();
    m_HoveredCell = -1;
    SetAbnormalStatusWndSize();
    unguard;
}

void ZCAbnormalStatusWnd::UpdateTooltip(ZCAbnormalStatusItem& Item) {
    Item.m_Tooltip.SetItemTooltipInfo(&Item, TOOLTIP_KIND, 0);
}

INT ZCAbnormalStatusWnd::AddStatus(const ZSpelledInfo& Info) {
    guard(ZCAbnormalStatusWnd::AddStatus);
    // Only entries with a cell of their own are taken.
    if (m_Entries.Num() >= MAX_ENTRIES) return 0;
    // The strip shows itself only outside replay mode, only while it is hidden, and only in one of
    // GStripShowStates. In any other state the entry is still added but the window stays as it
    // was.
    if (!GQ5ReplayMode && !IsShowWindow() && GConsoleWnd)
        for (const TCHAR* State : GStripShowStates)
            if (GConsoleWnd->IsInUIState(State)) {
                ShowWindow();
                break;
            }
    ZCAbnormalStatusItem* Item = new ZCAbnormalStatusItem();
    Item->IconTexture = LoadTexture(Info.IconName, 0);
    // An icon that fails to load falls back to a black texture, so OnPaint always has a texture to
    // draw.
    if (!Item->IconTexture) Item->IconTexture = LoadTexture(TEXT("Default.BlackTexture"), 0);
    ZConsoleRecordCopyText(Item->IconName, ZItemInfo::IconNameSize, Info.IconName);
    Item->Level = Info.SkillLevel;
    Item->ClassID = Info.SkillID;
    Item->m_RemainSeconds = Info.RemainingTime;
    // Reserved starts as the remaining time; CountDown later sets it to -1 for skills with a
    // hidden time.
    Item->Reserved = Info.RemainingTime;
    // The skill's second name, as the hot bar shows it, follows the name.
    if (const FQ5MSData* Skill = GQ5GameData.GetMSData(Info.SkillID, Info.SkillLevel))
        if (Skill->SecondName.Len()) ZConsoleRecordCopyText(Item->AdditionalName, ZItemInfo::NameSize, *Skill->SecondName);
    // Name and Description are only written when the lookup finds text; otherwise they keep the
    // new item's defaults.
    if (const TCHAR* Name = ZConsoleServices::GetMSName(Info.SkillID, Info.SkillLevel))
        ZConsoleRecordCopyText(Item->Name, ZItemInfo::NameSize, Name);
    if (const TCHAR* Text = ZConsoleServices::GetMSDescription(Info.SkillID, Info.SkillLevel))
        ZConsoleRecordCopyText(Item->Description, ZItemInfo::DescriptionSize, Text);
    // The tooltip is built after every field is filled, because it reads from the item itself.
    UpdateTooltip(*Item);
    m_Entries.AddItem(Item);
    SetAbnormalStatusWndSize();
    return 1;
    unguard;
}

void ZCAbnormalStatusWnd::CountDown() {
    for (ZCAbnormalStatusItem* Item : m_Entries) {
        // Entries at 0 or below never count, so they stay as they are.
        if (Item->m_RemainSeconds <= 0) continue;
        Item->m_RemainSeconds--;
        // Example: 61 becomes 60, which OnPaint still does not print (it needs below 60); the next
        // tick gives 59, which is printed.
        Item->Reserved = ZConsoleServices::IsMSHiddenTime(Item->ClassID, Item->Level) ? -1 : Item->m_RemainSeconds;
        UpdateTooltip(*Item);
    }
}

void ZCAbnormalStatusWnd::Blink() {
    for (ZCAbnormalStatusItem* Item : m_Entries) {
        // Only entries with 0 to 30 seconds left blink; the others keep the alpha they have.
        if (Item->m_RemainSeconds < 0 || Item->m_RemainSeconds > BLINK_SECONDS) continue;
        // Bound keeps alpha in 0..255 and turns the direction at each end. Trace: 5 falls to -20,
        // is set to 0 and starts rising; 250 rises to 275, is set to 255 and starts fading.
        auto Bound = [Item]() {
            if (Item->m_Alpha < 0) {
                Item->m_Alpha = 0;
                Item->m_bFading = 0;
            }
            if (Item->m_Alpha >= 256) {
                Item->m_Alpha = 255;
                Item->m_bFading = 1;
            }
        };
        Bound();
        Item->m_Alpha += Item->m_bFading ? -BLINK_STEP : BLINK_STEP;
        Bound();
    }
}

void ZCAbnormalStatusWnd::SizeFor(INT Count, INT& Width, INT& Height) {
    const INT Full = PER_ROW * CELL_WIDTH + FRAME_BAR;
    // Example: 5 entries give 142 by 26. 11 entries give 272 by 51. 30 entries give 272 by 76,
    // since each row after the first adds 25.
    if (Count <= PER_ROW) {
        Width = CELL_WIDTH * Count + FRAME_BAR;
        Height = CELL_WIDTH;
    } else {
        Width = Full;
        Height = CELL_WIDTH + CELL_HEIGHT * ((Count - 1) / PER_ROW);
    }
}

void ZCAbnormalStatusWnd::SetAbnormalStatusWndSize() {
    INT W = 0, H = 0;
    SizeFor(m_Entries.Num(), W, H);
    SetWindowSize((FLOAT)W, (FLOAT)H);
    if (m_pFrameCtrl) m_pFrameCtrl->SetWindowSize((FLOAT)FRAME_BAR, (FLOAT)H);
}

INT ZCAbnormalStatusWnd::HitCell(INT X, INT Y, INT V) {
    const INT XX = X - FRAME_BAR;
    // Points left of the frame bar or outside the cell grid give -1.
    if (XX < 0 || XX > PER_ROW * V + PER_ROW || Y < 0 || Y > 4 * V + 4) return -1;
    // The result can be past the last entry; OnPostPaint checks it against the count. Example with
    // V 26, X 40 and Y 30: XX is 28, 28/27 is 1 and 30/27 is 1, so the cell is 11.
    return XX / (V + 1) + (Y / (V + 1)) * PER_ROW;
}

INT ZCAbnormalStatusWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCAbnormalStatusWnd::OnMouseMove);
    ZCWnd::OnMouseMove(WParam, LParam);
    // m_CellValue is the constructor's value until the first OnPostPaint sets it to 26, so hit
    // tests after a paint use cells 27 pixels apart.
    m_HoveredCell = HitCell(UnpackPointX(LParam) - m_Rect.X, UnpackPointY(LParam) - m_Rect.Y, m_CellValue);
    return 1;
    unguard;
}

INT ZCAbnormalStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCAbnormalStatusWnd::OnPaint);
    if (!Device) return 1;
    // An empty strip hides itself on paint; AddStatus is what shows it again.
    if (m_Entries.Num() == 0) {
        HideWindow();
        return 1;
    }
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    TCHAR Digits[16];
    for (INT i = 0; i < m_Entries.Num(); i++) {
        ZCAbnormalStatusItem& Item = *m_Entries[i];
        const INT Row = i / PER_ROW, Col = i % PER_ROW;
        // The icon's position is stored here because OnPostPaint places the tooltip at m_X, m_Y.
        // Example: entry 12 is row 1, column 2, so its icon sits at 65, 26.
        Item.m_X = 13 + CELL_WIDTH * Col;
        Item.m_Y = 1 + CELL_HEIGHT * Row;
        // The backing is drawn one pixel up and left of the icon and keeps the full 26-pixel cell.
        Device->DrawTexture(12 + CELL_WIDTH * Col, CELL_HEIGHT * Row, CELL_WIDTH, CELL_WIDTH, 0, 0, CELL_WIDTH, CELL_WIDTH,
                            m_pBackTexture, 255);
        if (Item.m_bVisible) Device->DrawTextureRect(Item.m_X, Item.m_Y, ICON, ICON, Item.IconTexture, 1, (BYTE)Item.m_Alpha);
        const UBOOL bTimeless = ZConsoleServices::IsMSHiddenTime(Item.ClassID, Item.Level);
        // Timeless skills never show digits; the others show them only from 59 down to 0.
        if (!bTimeless && Item.m_RemainSeconds >= 0 && Item.m_RemainSeconds < COUNTDOWN_SECONDS) {
            appSprintf(Digits, TEXT("%d"), Item.m_RemainSeconds);
            // Single digits move 5 pixels right so that they stay roughly centred under the icon.
            Device->DrawSpecialDigit(GDD_XLarge, Item.m_X + 2 + (Item.m_RemainSeconds < 10 ? 5 : 0), Item.m_Y + 10,
                                     StripDigitColor, Digits, DIGIT_ALPHA);
        }
        // Timeless skills get the overlay drawn over the icon, at the icon's blink alpha.
        if (bTimeless && Item.m_bVisible)
            Device->DrawTexture(Item.m_X, Item.m_Y, ICON, ICON, 0, 0, 26, 26, m_pOverlayTexture, (BYTE)Item.m_Alpha);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCAbnormalStatusWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCAbnormalStatusWnd::OnPostPaint);
    ZCWnd::OnPostPaint(Device);
    // From this first post-paint on, HitCell uses cell value 26 whatever the constructor was
    // given.
    m_CellValue = PAINTED_CELL_VALUE;
    const INT H = m_HoveredCell;
    // A hovered cell outside the entries, a missing device or a missing tooltip window draws
    // nothing.
    if (!Device || H < 0 || H >= m_Entries.Num() || !GetTooltip()) return 1;
    ZCAbnormalStatusItem& Item = *m_Entries[H];
    if (!Item.m_bVisible) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    GetTooltip()->DrawTooltip(Device, Item.m_Tooltip, Item.m_X, Item.m_Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
