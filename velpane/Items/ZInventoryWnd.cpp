// ZCInventoryWnd: building the window, showing, hiding and minimising it, placing and
// changing items, the look-ups the console asks for, and painting. Sibling files:
// ZInventoryItemOrder.cpp (the item-order file), ZInvenItemWnd.cpp (the grids).
#include "ZInventoryWnd.h"

#include <utility>

#include "GameData.h"
#include "UnCanvas.h"
#include "User.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZEquipItemWnd.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZIcon.h"
#include "ZInvenWeightWnd.h"
#include "ZTabControl.h"
#include "ZTextBox.h"
#include "ZWndUtil.h"

VELPANE_CONSOLE_WINDOW(ZCInventoryWnd)

namespace {

// Texture names for the background and the two icons are loaded in OnCreate; the tab, recipe,
// trash and minimised-icon names are passed as strings to the controls that use them.
const TCHAR* const InvenBackTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_Back");
const TCHAR* const InvenAdenaIconTexture = TEXT("Q5UI.WindowIcon.WindowIconAdena");
const TCHAR* const InvenWeightIconTexture = TEXT("Q5UI.WindowIcon.Weight");
const TCHAR* const InvenTabOnTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_tab2");
const TCHAR* const InvenTabOffTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_tab1");
const TCHAR* const InvenRecipeTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_recipe");
const TCHAR* const InvenTrashTexture = TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash");
const TCHAR* const InvenMinimizedIcon = TEXT("Q5UI_VD3.MenuIcon.Menuicon2");

enum : DWORD {
    INVEN_STYLE_BUTTON = ZWS_SHOW,                   // title bar, tab control
    INVEN_STYLE_CHILD = ZWS_SHOW | ZWS_POSTPAINT,    // grids, gauges, text box, buttons
};

// Where the children go (relative to the window).
struct FInvenPlace {
    INT X, Y, W, H;
};
// The title bar spans the full WIDTH (256) and is 20 tall, which is why the background is painted
// from InvenBackY = 20 downward.
constexpr FInvenPlace InvenTitlePlace = {0, 0, ZCInventoryWnd::WIDTH, 20};
constexpr FInvenPlace InvenDollPlace = {8, 31, 240, 122};
// Both grids are placed in this same rectangle; OnCreate hands each to its own tab of the tab
// control.
constexpr FInvenPlace InvenGridPlace = {9, 189, 236, 139};
constexpr FInvenPlace InvenTabPlace = {12, 159, 189, 23};
constexpr FInvenPlace InvenWeightPlace = {117, 372, 85, 12};
constexpr FInvenPlace InvenAdenaPlace = {115, 356, 84, 17};
// Six columns by four rows of 32-pixel cells; GRID_MAX_ITEMS (250) goes to the grid constructor
// separately as its item cap.
constexpr INT InvenGridColumns = 6, InvenGridRows = 4, InvenCellSize = 32, InvenGapX = 5, InvenGapY = 3;
// Two tabs of 94 with a 1-pixel gap: 94 + 1 + 94 = 189, the width of InvenTabPlace.
constexpr INT InvenTabWidth = 94, InvenTabHeight = 23, InvenTabGap = 1;
constexpr INT InvenMainTabTitle = 2, InvenQuestTabTitle = 118;
constexpr INT InvenRecipeTooltip = 891, InvenTrashTooltip = 890;
// The background starts below the 20-pixel title bar and is stretched to HEIGHT - 20 = 381 pixels.
constexpr INT InvenBackY = 20;
// Both icons share x = 98; the adena icon's y (355) sits beside the adena box (356) and the weight
// icon's y (372) matches InvenWeightPlace.
constexpr INT InvenIconX = 98, InvenAdenaIconY = 355, InvenWeightIconY = 372, InvenIconW = 16, InvenIconH = 12;
// The count text is right-aligned, ending 5 pixels before the window's right edge.
constexpr INT InvenCountRightGap = 5;
// The ItemType value that sends a non-equipped item to the quest grid in AddItem and UpdateItem.
constexpr INT InvenQuestKind = 3;

}  // namespace

ZCInventoryWnd::ZCInventoryWnd() {}

ZCInventoryWnd::~ZCInventoryWnd() { ConditionalDestroy(); }

// Null when there is no console window; every caller here checks for null before using the record.
User* ZCInventoryWnd::GetPlayer() const { return GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr; }

// ---- Building -------------------------------------------------------------------------------

INT ZCInventoryWnd::OnCreate() {
    guard(ZCInventoryWnd::OnCreate);
    ZCWnd::OnCreate();
    // Any of these textures may fail to load; OnPaint tests each one before drawing it.
    m_pBackTexture = LoadTexture(InvenBackTexture, 0);
    m_pAdenaIcon = LoadTexture(InvenAdenaIconTexture, 0);
    m_pWeightIcon = LoadTexture(InvenWeightIconTexture, 0);

    auto Place = [](ZCWnd* Wnd, const FInvenPlace& P) { Wnd->SetPosition(P.X, P.Y, P.W, P.H); };
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Place(Frame, InvenTitlePlace);
    // Each member holds what AdoptChild returns, and later code tests these members for null
    // before using them.
    m_pFrameCtrl = AdoptChild(Frame, INVEN_STYLE_BUTTON);

    ZCEquipItemWnd* Doll = new ZCEquipItemWnd(InvenCellSize);
    Place(Doll, InvenDollPlace);
    m_pEquipWnd = AdoptChild(Doll, INVEN_STYLE_CHILD);

    // The main grid and then the quest grid are built from the same constants; writing through the
    // member's address stores each adopted grid in its own member.
    for (ZCInvenItemWnd** Grid : {&m_pMainGrid, &m_pQuestGrid}) {
        ZCInvenItemWnd* New =
            new ZCInvenItemWnd(InvenGridColumns, InvenGridRows, GRID_MAX_ITEMS, InvenCellSize, InvenGapX, InvenGapY);
        Place(New, InvenGridPlace);
        *Grid = AdoptChild(New, INVEN_STYLE_CHILD);
    }

    ZCTabControl* Tabs = new ZCTabControl();
    Tabs->SetControlID(TAB_ID);
    Place(Tabs, InvenTabPlace);
    m_pTabCtrl = AdoptChild(Tabs, INVEN_STYLE_BUTTON);
    ZCInvenWeightWnd* Weight = new ZCInvenWeightWnd();
    Place(Weight, InvenWeightPlace);
    m_pWeightWnd = AdoptChild(Weight, INVEN_STYLE_CHILD);
    // The main grid becomes the first tab and the quest grid the second; no tabs are added if the
    // tab control was not adopted.
    if (m_pTabCtrl) {
        m_pTabCtrl->AddTabControl(InvenMainTabTitle, m_pMainGrid, InvenTabWidth, InvenTabHeight, InvenTabOnTexture,
                                  InvenTabOffTexture, InvenTabGap, -1, 0);
        m_pTabCtrl->AddTabControl(InvenQuestTabTitle, m_pQuestGrid, InvenTabWidth, InvenTabHeight, InvenTabOnTexture,
                                  InvenTabOffTexture, InvenTabGap, -1, 0);
    }

    ZCButton* Recipe = new ZCButton(InvenRecipeTexture, InvenRecipeTexture, 0);
    // The button's rectangle is window-relative; IsOverRecipe tests the same numbers offset by the
    // window's screen position.
    Recipe->SetPosition(RecipeX, RecipeY, ButtonSize, ButtonSize);
    m_pRecipeBtn = AdoptChild(Recipe, INVEN_STYLE_CHILD);
    if (m_pRecipeBtn) m_pRecipeBtn->SetToolTip(InvenRecipeTooltip, TOOLTIP_DEFAULT);
    ZCButton* Trash = new ZCButton(InvenTrashTexture, InvenTrashTexture, 0);
    Trash->SetPosition(TrashX, TrashY, ButtonSize, ButtonSize);
    m_pTrashBtn = AdoptChild(Trash, INVEN_STYLE_CHILD);
    if (m_pTrashBtn) {
        // The trash button starts hidden; OnPaint shows it once the player record has a nonzero
        // CraftValue.
        m_pTrashBtn->HideWindow();
        m_pTrashBtn->SetToolTip(InvenTrashTooltip, TOOLTIP_DEFAULT);
    }

    ZCTextBox* Adena = new ZCTextBox();
    Place(Adena, InvenAdenaPlace);
    // Right alignment makes the comma-grouped sum end at the box's right edge whatever its length.
    Adena->m_Align = TBA_Right;
    m_pAdenaBox = AdoptChild(Adena, INVEN_STYLE_CHILD);
    return 1;
    unguard;
}

INT ZCInventoryWnd::OnDestroy() {
    guard(ZCInventoryWnd::OnDestroy);
    // The order is saved first, while m_pMainGrid still points at the grid. Unlike HideWindow,
    // this saves even when the grid is empty.
    SaveItemOrder();
    // Members are cleared before the base call so nothing reaches the children through them
    // afterwards.
    m_pMainGrid = m_pQuestGrid = nullptr;
    m_pEquipWnd = nullptr;
    m_pTabCtrl = nullptr;
    m_pWeightWnd = nullptr;
    m_pTrashBtn = m_pRecipeBtn = nullptr;
    m_pAdenaBox = nullptr;
    return ZCWnd::OnDestroy();
    unguard;
}

// ---- Show, hide, minimise -------------------------------------------------------------------

void ZCInventoryWnd::ShowWindow() {
    guard(ZCInventoryWnd::ShowWindow);
    // The state is read before the base ShowWindow, so the icon's position is still used when the
    // window comes back.
    const UBOOL bMinimized = IsMinimizedWindow();
    ZCWnd::ShowWindow();
    if (m_pTabCtrl) m_pTabCtrl->UpdateTabWindows();
    if (bMinimized && m_pIconWnd) {
        // The window reopens at the icon's top-left, keeping its own size; the icon then gets an
        // empty rectangle and is hidden.
        const ZCRect Icon = m_pIconWnd->GetWindowRect();
        SetPosition(Icon.X, Icon.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
        m_pIconWnd->SetPosition(0, 0, 0, 0);
        m_pIconWnd->HideWindow();
    }
    const User* Player = GetPlayer();
    if (m_pRecipeBtn) {
        // This is rechecked on every show: without a player record, or with a CraftValue of 0, the
        // recipe button is hidden.
        if (Player && Player->CraftValue) m_pRecipeBtn->ShowWindow();
        else m_pRecipeBtn->HideWindow();
    }
    LoadItemOrder();
    unguard;
}

void ZCInventoryWnd::HideWindow() {
    guard(ZCInventoryWnd::HideWindow);
    ZCWnd::HideWindow();
    // With zero items SaveItemOrder would write an empty list of class ids; this check skips that
    // case.
    if (m_pMainGrid && m_pMainGrid->GetItemNum() > 0) SaveItemOrder();
    unguard;
}

void ZCInventoryWnd::MinimizeWindow() {
    guard(ZCInventoryWnd::MinimizeWindow);
    // The icon names the window; no sound plays (the base minimise plays one).
    if (m_pIconWnd) {
        m_pIconWnd->SetIcon(InvenMinimizedIcon, ICON_MENU_NAME, 1);
        // If the window's left edge is off screen, the icon is moved by the same amount; for
        // example, an X of -40 moves it by 40.
        if (m_Rect.X < 0) m_pIconWnd->MoveWindowEX(-m_Rect.X, 0);
    }
    // This calls the class's own HideWindow, so the item order is also saved here when the main
    // grid has items.
    HideWindow();
    if (m_pIconWnd) {
        m_pIconWnd->ShowWindow();
        m_pIconWnd->SetFocus();
    }
    unguard;
}

// Returns nonzero while the Deliver window is shown or the console reports the inventory as held,
// and 0 when there is no console window.
INT ZCInventoryWnd::IsRestoreBlocked() {
    if (!GConsoleWnd) return 0;
    ZCConsole* Root = GConsoleWnd->GetInGameConsole();
    ZCWnd* Deliver = Root ? Root->GetWnd(CWND_Deliver) : nullptr;
    return (Deliver && Deliver->IsShowWindow()) || GConsoleWnd->IsInventoryHeld();
}

// ---- Items ----------------------------------------------------------------------------------

void ZCInventoryWnd::Clear() {
    guard(ZCInventoryWnd::Clear);
    if (m_pEquipWnd) m_pEquipWnd->Clear();
    if (m_pMainGrid) m_pMainGrid->Clear();
    if (m_pQuestGrid) m_pQuestGrid->Clear();
    unguard;
}

INT ZCInventoryWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCInventoryWnd::AddItem);
    // Equipped wins over ItemType, so an equipped quest item goes on the paper doll. Unlike
    // UpdateItem's add, nothing moves to the front, and the result is 1 even when the grid refuses
    // the item.
    if (Info.Equipped) {
        if (m_pEquipWnd) m_pEquipWnd->AddItem(Info);
    } else if (ZCInvenItemWnd* Grid = Info.ItemType == InvenQuestKind ? m_pQuestGrid : m_pMainGrid) {
        Grid->AddItem(Info);
    }
    return 1;
    unguard;
}

INT ZCInventoryWnd::UpdateItem(INT ChangeKind, const ZItemInfo& Info) {
    guard(ZCInventoryWnd::UpdateItem);
    // The grid is picked from ItemType before the change kind is known; each case below uses it
    // only for items that are not equipped.
    ZCInvenItemWnd* Grid = Info.ItemType == InvenQuestKind ? m_pQuestGrid : m_pMainGrid;
    // Returns 1 without applying anything if any of the three children is missing.
    if (!Grid || !m_pEquipWnd || !m_pMainGrid) return 1;
    // Added to its grid; a new carried item is shown first.
    auto AddToGrid = [&]() {
        // The move happens only when AddItem accepted the item and the grid is the main one; with
        // 5 items already there, the new one lands at index 5 and moves to 0.
        if (Grid->AddItem(Info) && Grid == m_pMainGrid) MoveLastItemToFront();
    };
    switch (ChangeKind) {
        case ITEMCHANGE_Add:
            if (Info.Equipped) m_pEquipWnd->AddItem(Info);
            else AddToGrid();
            break;
        case ITEMCHANGE_Modify:
            if (Info.Equipped) {
                if (m_pEquipWnd->HasServerID(Info.ServerID)) {
                    m_pEquipWnd->UpdateItemInfo(Info);
                } else {
                    // An item just put on is removed from the main grid only; the quest grid is
                    // not searched.
                    m_pMainGrid->RemoveItemByServerID(Info.ServerID);
                    m_pEquipWnd->AddItem(Info);
                }
            } else if (Grid->HasServerID(Info.ServerID)) {
                Grid->UpdateItemInfo(Info);
            } else {
                m_pEquipWnd->RemoveItemByServerID(Info.ServerID);
                AddToGrid();
            }
            break;
        case ITEMCHANGE_Remove:
            if (Info.Equipped) m_pEquipWnd->RemoveItemByServerID(Info.ServerID);
            else Grid->RemoveItemByServerID(Info.ServerID);
            break;
        // Unknown change kinds are ignored and still return 1.
        default: break;
    }
    return 1;
    unguard;
}

void ZCInventoryWnd::MoveLastItemToFront() {
    // Needs at least two items; with 7 items, MoveItem(6, 0) puts the last one first.
    if (m_pMainGrid && m_pMainGrid->GetItemNum() > 1) m_pMainGrid->MoveItem(m_pMainGrid->GetItemNum() - 1, 0);
}

void ZCInventoryWnd::ClearHennaSymbols() {
    if (m_pEquipWnd) m_pEquipWnd->DeleteHennaSymbols();
}

void ZCInventoryWnd::AddHennaSymbol(const FQ5HennaData& Henna, INT bActive) {
    if (m_pEquipWnd) m_pEquipWnd->AddHennaSymbol(Henna, bActive);
}

// ---- Look-ups -------------------------------------------------------------------------------

ZCItem* ZCInventoryWnd::FindItemByServerID(INT ServerID) {
    // FindIndexByServerID fills Index; the quest grid is not searched.
    INT Index = -1;
    if (m_pEquipWnd && m_pEquipWnd->FindIndexByServerID(ServerID, Index)) return m_pEquipWnd->GetItem(Index);
    if (m_pMainGrid && m_pMainGrid->FindIndexByServerID(ServerID, Index)) return m_pMainGrid->GetItem(Index);
    return nullptr;
}

namespace {

// A null grid makes the loop end at once; empty slots are skipped, and the first match in index
// order is returned.
ZCItem* InvenFirstOfClass(ZCItemWnd* Grid, INT ClassID) {
    for (INT i = 0; Grid && i < Grid->GetItemNum(); i++)
        if (ZCItem* Item = Grid->GetItem(i))
            if (Item->ClassID == ClassID) return Item;
    return nullptr;
}

}  // namespace

UBOOL ZCInventoryWnd::HasItemClassID(INT ClassID) {
    // The checks short-circuit in this order: paper doll, main grid, quest grid.
    return IsWearingItemClass(ClassID) || InvenFirstOfClass(m_pMainGrid, ClassID) || InvenFirstOfClass(m_pQuestGrid, ClassID);
}

INT ZCInventoryWnd::GetServerIDByClassID(INT ClassID) {
    for (INT i = 0; m_pEquipWnd && i < m_pEquipWnd->GetItemNum(); i++)
        if (m_pEquipWnd->GetItem(i)->ClassID == ClassID) return m_pEquipWnd->GetItem(i)->ServerID;
    if (ZCItem* Item = InvenFirstOfClass(m_pMainGrid, ClassID)) return Item->ServerID;
    if (ZCItem* Item = InvenFirstOfClass(m_pQuestGrid, ClassID)) return Item->ServerID;
    return 0;
}

UBOOL ZCInventoryWnd::IsWearingItemClass(INT ClassID) { return m_pEquipWnd && m_pEquipWnd->HasClassID(ClassID); }

// Returns the first paper-doll item, in index order, whose ItemType is 0; nullptr when there is
// none.
ZCItem* ZCInventoryWnd::GetEquippedWeapon() {
    for (INT i = 0; m_pEquipWnd && i < m_pEquipWnd->GetItemNum(); i++)
        if (m_pEquipWnd->GetItem(i)->ItemType == 0) return m_pEquipWnd->GetItem(i);
    return nullptr;
}

void ZCInventoryWnd::GetItemClassIDs(TArray<INT>& Out) {
    // Out is emptied first, then filled with the paper doll's class ids followed by the main
    // grid's. Quest-grid items are left out and duplicates are kept.
    Out.Empty();
    for (INT i = 0; m_pEquipWnd && i < m_pEquipWnd->GetItemNum(); i++) Out.AddItem(m_pEquipWnd->GetItem(i)->ClassID);
    for (INT i = 0; m_pMainGrid && i < m_pMainGrid->GetItemNum(); i++) Out.AddItem(m_pMainGrid->GetItem(i)->ClassID);
}

void ZCInventoryWnd::ResetItemTexts() {
    guard(ZCInventoryWnd::ResetItemTexts);
    // Name and description are fetched again by ClassID, and the tooltip is rebuilt afterwards
    // from the item so it picks up the new texts.
    auto Reset = [](ZCItem* Item) {
        if (!Item) return;
        ZItemInfo::CopyText(Item->Name, GQ5GameData.GetItemName(Item->ClassID));
        ZItemInfo::CopyText(Item->Description, GQ5GameData.GetItemDescription(Item->ClassID));
        Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0);
    };
    for (INT i = 0; m_pEquipWnd && i < m_pEquipWnd->GetItemNum(); i++) Reset(m_pEquipWnd->GetItem(i));
    for (ZCInvenItemWnd* Grid : {m_pMainGrid, m_pQuestGrid})
        for (INT i = 0; Grid && i < Grid->GetItemNum(); i++) Reset(Grid->GetItem(i));
    unguard;
}

INT ZCInventoryWnd::GetHeldItemCount() const {
    // This sum is what OnPaint sets against the player's ItemLimit.
    return (m_pEquipWnd ? m_pEquipWnd->GetItemNum() : 0) + (m_pQuestGrid ? m_pQuestGrid->GetItemNum() : 0) +
           (m_pMainGrid ? m_pMainGrid->GetItemNum() : 0);
}

UBOOL ZCInventoryWnd::IsOverTrash(INT X, INT Y) const {
    // Both edges are included: with the window at X = 100, x from 308 to 342 counts, which is 35
    // pixels for the 34-pixel ButtonSize.
    return X >= m_Rect.X + TrashX && X <= m_Rect.X + TrashX + ButtonSize && Y >= m_Rect.Y + TrashY &&
           Y <= m_Rect.Y + TrashY + ButtonSize;
}

// Same test as IsOverTrash: with the window at X = 100, x from 114 to 148 counts.
UBOOL ZCInventoryWnd::IsOverRecipe(INT X, INT Y) const {
    return X >= m_Rect.X + RecipeX && X <= m_Rect.X + RecipeX + ButtonSize && Y >= m_Rect.Y + RecipeY &&
           Y <= m_Rect.Y + RecipeY + ButtonSize;
}

// For example, 12 held and a limit of 80 gives "(12/80)".
FString ZCInventoryWnd::MakeCountText(INT Held, INT Limit) { return FString::Printf(TEXT("(%d/%d)"), Held, Limit); }

// ---- Painting -------------------------------------------------------------------------------

INT ZCInventoryWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCInventoryWnd::OnPaint);
    if (!Device) return 1;
    // From here on, drawing coordinates are window-relative and clipped to the window; both
    // settings are undone at the end, in reverse order.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The whole source texture is stretched into the 256 x 381 area below the title bar.
    if (m_pBackTexture)
        Device->DrawTexture(0, InvenBackY, WIDTH, HEIGHT - InvenBackY, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize,
                            m_pBackTexture, 255);
    // The adena box shows the sum with commas; its tooltip the number in words.
    const INT Adena = m_pMainGrid ? m_pMainGrid->GetAdenaCount() : 0;
    // The text is rebuilt only when the sum changes. m_LastAdena starts at -1, so the first paint
    // sets the box even when the sum is 0.
    if (m_pAdenaBox && Adena != m_LastAdena) {
        m_LastAdena = Adena;
        const FString Digits = FString::Printf(TEXT("%d"), Adena);
        TCHAR Comma[64];
        MakeCommaNumberStr(Comma, 64, *Digits);
        m_pAdenaBox->SetText(Comma);
        // The tooltip is built from the plain digits, not from the comma-grouped text.
        m_pAdenaBox->m_TooltipInfo.SetTextTooltipInfo(*ZWndUtil::ConvertNumToText(*Digits, 0), TOOLTIP_DEFAULT);
    }
    // Each icon is drawn at the shared x and its own y, and is skipped if its texture did not
    // load.
    for (const auto& Icon : {std::make_pair(m_pAdenaIcon, InvenAdenaIconY), std::make_pair(m_pWeightIcon, InvenWeightIconY)})
        if (Icon.first)
            Device->DrawTexture(InvenIconX, Icon.second, InvenIconW, InvenIconH, 0, 0, Icon.first->USize, Icon.first->VSize,
                                Icon.first, 255);
    if (const User* Player = GetPlayer()) {
        // Showing the button from paint means it appears as soon as the player record gains a
        // crafting value.
        if (Player->CraftValue && m_pTrashBtn && !m_pTrashBtn->IsShowWindow()) m_pTrashBtn->ShowWindow();
        // The text is measured, then placed so its right edge sits 5 pixels inside the window: x =
        // Width - text width - 5, at y = 162.
        const FString Text = MakeCountText(GetHeldItemCount(), (INT)Player->ItemLimit);
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Text);
        Device->DrawTextW((INT)m_Rect.Width - Size.Width - InvenCountRightGap, COUNT_TEXT_Y, CountTextColor, *Text);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    // Returns 1 in every case, including a null Device.
    return 1;
    unguard;
}
