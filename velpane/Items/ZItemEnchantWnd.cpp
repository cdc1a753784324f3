// ZCItemEnchantWnd: the enchant choice's window and its grid.
#include "ZItemEnchantWnd.h"

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEquipItemWnd.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZInventoryWnd.h"

VELPANE_CONSOLE_WINDOW(ZCItemEnchantWnd)

namespace {

const TCHAR* const EnchantBackTexture = TEXT("Q5UI_VD3.InventoryWnd.itemenchant_back");
// The title bar is 20 tall, and the background is drawn below it.
constexpr INT EnchantWidth = 256, EnchantTitleH = 20;
constexpr INT EnchantGridX = 9, EnchantGridY = 48, EnchantGridW = 240, EnchantGridH = 318;
// Nine visible rows of six cells; 250 is the item cap passed to the grid.
constexpr INT EnchantColumns = 6, EnchantRows = 9, EnchantMaxItems = 250, EnchantCell = 32, EnchantGapX = 5, EnchantGapY = 3;
// OK spans x 51 to 127 and Cancel spans 131 to 207, leaving a 4-pixel gap between them.
constexpr INT EnchantOKX = 51, EnchantCancelX = 131, EnchantButtonY = 372, EnchantButtonW = 76, EnchantButtonH = 23;
constexpr INT EnchantTextX = 11, EnchantTextY = 32;
// Sent to RequestEnchantItem in place of a server id when the choice is cancelled.
constexpr INT EnchantNoChoice = -1;
// Only ItemType 0, 1 and 2 pass IsEnchantable.
constexpr INT EnchantKindLast = 2;

}  // namespace

// ---- The grid -------------------------------------------------------------------------------

ZCItemEnchantItemWnd::ZCItemEnchantItemWnd() {}

ZCItemEnchantItemWnd::ZCItemEnchantItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCItemEnchantItemWnd::~ZCItemEnchantItemWnd() { ConditionalDestroy(); }

INT ZCItemEnchantItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCItemEnchantItemWnd::OnLButtonDown);
    (void)WParam;
    // The selected and hover indexes are set even when the click misses an item; only a valid
    // index changes which item is marked.
    const INT Index = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)), ZCPoint(0, 0));
    m_nSelectedIndex = m_nHoverIndex = Index;
    if (IsValidItem(Index)) {
        // All marks are cleared first, so at most one item shows as selected.
        ClearSelect();
        m_Items(Index)->Select();
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

// The grid's entries are new objects copied from the inventory's items, with any selection
// cleared, so picking one does not touch the inventory.
void ZCItemEnchantItemWnd::AppendCopy(ZCItem* Item) {
    ZCItem* Copy = new ZCItem();
    Copy->CopyItemInfo(Item);
    Copy->ClearSelect();
    m_Items.AddItem(Copy);
}

// ---- The window -----------------------------------------------------------------------------

ZCItemEnchantWnd::ZCItemEnchantWnd() {}

ZCItemEnchantWnd::~ZCItemEnchantWnd() { ConditionalDestroy(); }

INT ZCItemEnchantWnd::OnCreate() {
    guard(ZCItemEnchantWnd::OnCreate);
    // The window builds its own title bar (without a close button): the framework's
    // creation is not run.
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetPosition(0, 0, EnchantWidth, EnchantTitleH);
    // The title bar has no close button, so the window is left through Cancel or OK.
    m_pFrameCtrl = AdoptChild(Frame, ZWS_NOCLOSEBUTTON | ZWS_SHOW);
    ZCItemEnchantItemWnd* Grid =
        new ZCItemEnchantItemWnd(EnchantColumns, EnchantRows, EnchantMaxItems, EnchantCell, EnchantGapX, EnchantGapY);
    Grid->SetPosition(EnchantGridX, EnchantGridY, EnchantGridW, EnchantGridH);
    m_pGrid = AdoptChild(Grid, ZWS_SHOW | ZWS_POSTPAINT);
    // The title is set only when the button was adopted; the result may be null.
    auto MakeButton = [this](INT ID, INT X, INT Title) {
        ZCButton* Btn = new ZCButton(0, 0);
        Btn->SetControlID(ID);
        Btn->SetPosition(X, EnchantButtonY, EnchantButtonW, EnchantButtonH);
        ZCButton* Adopted = AdoptChild(Btn, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pOKBtn = MakeButton(OK_ID, EnchantOKX, OK_TITLE);
    m_pCancelBtn = MakeButton(CANCEL_ID, EnchantCancelX, CANCEL_TITLE);
    m_pBackTexture = LoadTexture(EnchantBackTexture, 0);
    return 1;
    unguard;
}

INT ZCItemEnchantWnd::OnDestroy() {
    guard(ZCItemEnchantWnd::OnDestroy);
    // The base is destroyed first, then the members are cleared.
    ZCWnd::OnDestroy();
    m_pGrid = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return 1;
    unguard;
}

INT ZCItemEnchantWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCItemEnchantWnd::WindowProc);
    // The base gets the first chance at every message. Only control notifications whose WParam is
    // the OK or Cancel id are handled here.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case OK_ID: return OnOK();
        case CANCEL_ID: return OnCancel();
        default: return 0;
    }
    unguard;
}

void ZCItemEnchantWnd::HideWindow() {
    guard(ZCItemEnchantWnd::HideWindow);
    // The copies are dropped on every hide; LoadEnchantableItems builds them again.
    Clear();
    ZCWnd::HideWindow();
    unguard;
}

void ZCItemEnchantWnd::Clear() {
    if (m_pGrid) m_pGrid->Clear();
}

// A null item is never enchantable.
UBOOL ZCItemEnchantWnd::IsEnchantable(const ZCItem* Item) { return Item && Item->ItemType >= 0 && Item->ItemType <= EnchantKindLast; }

void ZCItemEnchantWnd::LoadEnchantableItems() {
    guard(ZCItemEnchantWnd::LoadEnchantableItems);
    if (!m_pGrid) return;
    // Clearing first keeps repeated loads from adding duplicates.
    m_pGrid->Clear();
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    // Cast yields null if the inventory row holds some other window, and then the grid stays
    // empty.
    ZCInventoryWnd* Inventory = Root ? Cast<ZCInventoryWnd>(Root->GetWnd(CWND_Inventory)) : nullptr;
    if (!Inventory) return;
    // The copies go straight into the grid, as many as the inventory holds.
    if (ZCInvenItemWnd* Main = Inventory->GetMainGrid())
        for (INT i = 0; i < Main->GetItemNum(); i++)
            if (IsEnchantable(Main->GetItem(i))) m_pGrid->AppendCopy(Main->GetItem(i));
    // Main-grid items come first, then paper-doll items; the quest grid is not read.
    if (ZCEquipItemWnd* Doll = Inventory->GetEquipWnd())
        for (INT i = 0; i < Doll->GetItemNum(); i++)
            if (IsEnchantable(Doll->GetItem(i))) m_pGrid->AppendCopy(Doll->GetItem(i));
    // The rows past the ninth are reached by scrolling: the scroll bar learns the new count.
    m_pGrid->UpdateScrollBar();
    unguard;
}

INT ZCItemEnchantWnd::OnOK() {
    guard(ZCItemEnchantWnd::OnOK);
    // The request carries the copy's ServerID. OK leaves the window open, while Cancel hides it.
    const INT Selected = m_pGrid ? m_pGrid->GetSelectedNum() : -1;
    if (Selected >= 0 && GConsoleWnd)
        if (ZCItem* Item = m_pGrid->GetItem(Selected)) GConsoleWnd->RequestEnchantItem(Item->ServerID);
    return 1;
    unguard;
}

INT ZCItemEnchantWnd::OnCancel() {
    guard(ZCItemEnchantWnd::OnCancel);
    // EnchantNoChoice tells the console that nothing was chosen; hiding the window then also
    // clears the grid.
    if (GConsoleWnd) GConsoleWnd->RequestEnchantItem(EnchantNoChoice);
    HideWindow();
    return 1;
    unguard;
}

INT ZCItemEnchantWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCItemEnchantWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture)
        Device->DrawTexture(0, EnchantTitleH, (INT)m_Rect.Width, (INT)m_Rect.Height - EnchantTitleH, 0, 0,
                            m_pBackTexture->USize, m_pBackTexture->VSize, m_pBackTexture, 255);
    // The system string TEXT_LINE is drawn at (11, 32) only when the game data has it.
    if (const TCHAR* Text = GQ5GameData.GetSystemString(TEXT_LINE)) Device->DrawTextW(EnchantTextX, EnchantTextY, TextColor, Text);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
