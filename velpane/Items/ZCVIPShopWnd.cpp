// ZCVIPShopWnd and its grid and panes: the luxury exchange shop.
#include "ZCVIPShopWnd.h"

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZItem.h"
#include "ZNameCtrl.h"
#include "ZWndUtil.h"
#include "UnParamStack.h"

VELPANE_CONSOLE_WINDOW(ZCVIPShopWnd)

namespace {

constexpr DWORD LuxuryText = 0xFFDCDCDC, LuxuryLabel = 0xFFA3A3A3, LuxuryValue = 0xFFB09B79, LuxuryDescription = 0xFFB2BECF;
// Vertical step between rows in both panes. Name rows, icon boxes, count text and scroll ranges
// all use it, so row i starts at i x 36 (row 3 at 108).
constexpr INT LuxuryRowPitch = 36;

// A null or empty icon name falls back to the black texture, so every row still gets a texture to
// draw.
UTexture* LuxuryIcon(ZCWnd* Wnd, const TCHAR* Name) {
    return Wnd->LoadTexture(Name && *Name ? Name : TEXT("Default.BlackTexture"), 1);
}

// A missing system string leaves an empty label but keeps the " : " separator. The item pane's
// painter still finds the colon at 0 and draws the value after it.
FString LuxuryLine(INT Label, const FString& Value) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Label);
    return FString::Printf(TEXT("%s : %s"), Text ? Text : TEXT(""), *Value);
}

FString LuxuryNumber(INT V) { return FString::Printf(TEXT("%d"), V); }

// The name data of an item row: name, class id, kind, enchant level, grade value, count.
Q5ParamStack LuxuryNameData(const TCHAR* Name, INT ClassID, INT Kind, INT Enchant, INT Grade, INT Count) {
    // The name goes first, then the five numbers in the fixed order of the parameters. Callers
    // pass a product item's Grade or a needed entry's Value as the grade value.
    Q5ParamStack S(8);
    S.PushBack(Name);
    for (INT V : {ClassID, Kind, Enchant, Grade, Count}) S.PushBack(V);
    return S;
}

}  // namespace

// ---- The panes' name rows -----------------------------------------------------------------------

ZCNameCtrl* ZCVIPShopNameRows::Add(ZCScrollWnd* Pane, INT Row, INT Width, Q5ParamStack& Data, UBOOL bShowStackNumber) {
    guard(ZCVIPShopNameRows::Add);
    ZCNameCtrl* Ctrl = new ZCNameCtrl();
    // The row's Y adds the pane's current scroll offset to row x 36. FollowScroll only moves
    // controls by later scroll steps, so a row added while the pane is scrolled still lines up
    // with the older ones.
    Ctrl->SetPosition(ROW_X, Row * LuxuryRowPitch + ROW_Y + Pane->GetScrollY(), Width, ROW_HEIGHT);
    // The item pane passes 1 and keeps the stack number. The needed pane passes 0 because it
    // paints its own "x count" under the name.
    if (!bShowStackNumber) Ctrl->SetShowStackNumber(0);
    // When adoption fails nothing is recorded, so m_Ctrls only ever holds controls the pane
    // adopted.
    Ctrl = Pane->AdoptChild(Ctrl, ZWS_SHOW | ZWS_POSTPAINT);
    if (!Ctrl) return nullptr;
    Data.Restart();
    Ctrl->SetNameData(&Data, NCK_Item, 0);
    m_Ctrls.push_back(Ctrl);
    return Ctrl;
    unguard;
}

void ZCVIPShopNameRows::RemoveAll(ZCScrollWnd* Pane) {
    guard(ZCVIPShopNameRows::RemoveAll);
    // Swapping first leaves m_Ctrls empty before any delete. Entries with no handle, or with
    // another parent, are dropped from the list without being deleted.
    std::vector<ZCNameCtrl*> Ctrls;
    Ctrls.swap(m_Ctrls);
    for (ZCNameCtrl* C : Ctrls)
        if (C && C->GetHandle() && C->GetParentWnd() == Pane) {
            // Unregistering before the delete keeps the pane from holding a pointer to the freed
            // control.
            Pane->UnRegisterChildWindow(C->GetHandle());
            delete C;
        }
    unguard;
}

void ZCVIPShopNameRows::FollowScroll(ZCScrollWnd* Pane, UBOOL bHideOutside) {
    guard(ZCVIPShopNameRows::FollowScroll);
    // The last scroll step is negated and applied to every row as a relative move. A step of 36
    // moves each name row up by 36, one full row.
    const INT DY = -Pane->GetLastScrollDY();
    const INT H = (INT)Pane->GetClientRect().Height;
    for (ZCNameCtrl* C : m_Ctrls) {
        if (!C || !C->GetHandle()) continue;
        if (DY) C->MoveWindowEX(0, DY);
        // The needed pane calls this with 0, so its rows only move and their visibility is never
        // changed here.
        if (!bHideOutside) continue;
        const ZCRect R = C->GetClientRect();
        // A row stays shown while any part of it lies between 0 and the pane's height, edges
        // included. With a height of 150, a row at Y -20 that is 18 high ends at -2 and is hidden;
        // a row at Y 140 is shown.
        if ((INT)R.Y <= H && (INT)(R.Y + R.Height) >= 0)
            C->ShowWindow();
        else
            C->HideWindow();
    }
    unguard;
}

// ---- The product grid ---------------------------------------------------------------------

ZCVIPShopItemWnd::ZCVIPShopItemWnd() {}

ZCVIPShopItemWnd::ZCVIPShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCVIPShopItemWnd::~ZCVIPShopItemWnd() { ConditionalDestroy(); }

INT ZCVIPShopItemWnd::OnCreate() {
    ZCItemWnd::OnCreate();
    // This icon is painted over the cells of products that hold two or more items.
    m_pPlusIcon = LoadTexture(TEXT("Q5UI_VD3.MultiSellWnd.Multisell_plusicon"), 0);
    return 1;
}

INT ZCVIPShopItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCVIPShopItemWnd::AddItem);
    // At the grid's maximum the item is refused and 0 is returned. The shop's product list can
    // still be longer than the grid.
    if (m_Items.Num() >= m_nMaxItem) return 0;
    ZCItem* Item = new ZCItem(Info);
    Item->IconTexture = LuxuryIcon(this, Info.IconName);
    Item->Tooltip.SetItemTooltipInfo(Item, TOOLTIP_INVENTORY, 0);
    m_Items.AddItem(Item);
    // The scroll bar is recomputed after every single add, so the grid's range follows the cell
    // count.
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCVIPShopItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCVIPShopItemWnd::OnLButtonDown);
    (void)WParam;
    // A new choice takes back the exchange question of the last one.
    ZCGaraDialogBox* Dialog = GConsoleWnd ? GConsoleWnd->m_pGaraDialogBox1 : nullptr;
    // Only the dialog with the shop's exchange id is hidden. Another dialog showing in the same
    // box is left alone.
    if (Dialog && Dialog->IsShowWindow() && Dialog->GetDialogID() == ZCVIPShopWnd::EXCHANGE_DIALOG) Dialog->HideWindow();
    const INT Index = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                     ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Both indices take the hit cell even when it is empty or outside the items. Only a valid
    // index goes on to select a cell and a product.
    m_nSelectedIndex = m_nClickIndex = Index;
    if (IsValidItem(Index)) {
        ClearSelect();
        m_Items(Index)->Select();
        // A grid index is a product index, because EndProducts adds one cell per product in
        // m_Products order.
        if (ZCVIPShopWnd* Shop = Cast<ZCVIPShopWnd>(GetParentWnd())) Shop->SelectProduct(Index);
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCVIPShopItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCVIPShopItemWnd::OnPaint);
    ZCItemWnd::OnPaint(Device);
    ZCVIPShopWnd* Shop = Cast<ZCVIPShopWnd>(GetParentWnd());
    if (!Device || !Shop || !m_pPlusIcon) return 1;
    // The visible cells run from the top row's first cell over rows x columns. With 6 columns, 9
    // rows and top row 2, cells 12 through 65 are checked.
    const INT First = m_nTopRow * m_nColumns, Last = First + m_nRows * m_nColumns;
    Device->SetOrigin(0, 0);
    for (INT i = First; i < Last && i < m_Items.Num(); i++) {
        const FVIPProduct* Product = Shop->GetProduct(i);
        // Products with fewer than two held slots get no plus icon.
        if (!Product || Product->ItemCount < 2) continue;
        // Cell positions are absolute, from the grid's rectangle with the origin reset to 0. In
        // the grid OnCreate builds (6 columns), cell 7 past First sits in column 1, row 1: one
        // cell width plus GapX to the right, one cell height plus GapY down.
        const INT X = (INT)m_Rect.X + ITEMWND_PAINT_INSET + ((i - First) % m_nColumns) * (m_nCellWidth + m_nGapX);
        const INT Y = (INT)m_Rect.Y + ITEMWND_PAINT_INSET + ((i - First) / m_nColumns) * (m_nCellHeight + m_nGapY);
        Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, m_pPlusIcon->USize, m_pPlusIcon->VSize, m_pPlusIcon, 255);
    }
    return 1;
    unguard;
}

// ---- The item pane ------------------------------------------------------------------------------

ZCVIPShopItemInfoWnd::ZCVIPShopItemInfoWnd() {}

ZCVIPShopItemInfoWnd::~ZCVIPShopItemInfoWnd() { ConditionalDestroy(); }

INT ZCVIPShopItemInfoWnd::OnCreate() {
    ZCScrollWnd::OnCreate();
    // The icon box is the frame drawn under each row's icon in both layouts of OnPaint.
    m_pIconBox = LoadTexture(TEXT("Q5ui_vd3.etc.iconbox"), 0);
    return 1;
}

// The name rows leave before the base takes the children down.
INT ZCVIPShopItemInfoWnd::OnDestroy() {
    Clear();
    return ZCScrollWnd::OnDestroy();
}

void ZCVIPShopItemInfoWnd::ShowWindow() {
    // Back to the top, the name rows with it.
    if (m_nScrollY) OnSliderBarMove(0);
    // The slider is synced even when no scroll happened, so it never shows a stale position after
    // the pane is reopened.
    SyncSliderToOffset();
    ZCScrollWnd::ShowWindow();
}

void ZCVIPShopItemInfoWnd::Clear() {
    // Every one of the MAX_ITEMS slots is reset, not only the shown ones. A later SetItem then
    // starts from empty rows.
    for (INT i = 0; i < FVIPProduct::MAX_ITEMS; i++) {
        m_Items[i] = ZItemInfo();
        m_Icons[i] = nullptr;
    }
    m_Names.RemoveAll(this);
    m_nShown = 0;
    m_nScrollY = 0;
    SyncSliderToOffset();
    // With a range of 0 the pane has nothing to scroll until the next paint sets the range from
    // what it drew.
    AdjustScrollRange(0);
}

// Index is a display row. m_nShown counts calls, not distinct rows, so OnPaint relies on rows
// being written once each from 0 upward, as ShowProduct's Row++ does. An index out of range is
// ignored without counting.
void ZCVIPShopItemInfoWnd::SetItem(INT Index, const ZItemInfo& Item) {
    if (Index < 0 || Index >= FVIPProduct::MAX_ITEMS) return;
    m_nShown++;
    m_Items[Index] = Item;
    m_Icons[Index] = LuxuryIcon(this, Item.IconName);
    Q5ParamStack Data = LuxuryNameData(Item.Name, Item.ClassID, Item.ItemType, Item.Enchant, Item.Grade, Item.Count);
    m_Names.Add(this, Index, NAME_WIDTH, Data, 1);
}

// The base scrolls first, then the name rows are moved by that step and hidden or shown against
// the pane's height. The three handlers below follow the same order.
INT ZCVIPShopItemInfoWnd::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCScrollWnd::OnMouseWheel(WParam, LParam);
    m_Names.FollowScroll(this, 1);
    return Result;
}

INT ZCVIPShopItemInfoWnd::OnUpBtnClick() {
    ZCScrollWnd::OnUpBtnClick();
    m_Names.FollowScroll(this, 1);
    return 1;
}

INT ZCVIPShopItemInfoWnd::OnDownBtnClick() {
    ZCScrollWnd::OnDownBtnClick();
    m_Names.FollowScroll(this, 1);
    return 1;
}

INT ZCVIPShopItemInfoWnd::OnSliderBarMove(INT Position) {
    ZCScrollWnd::OnSliderBarMove(Position);
    m_Names.FollowScroll(this, 1);
    return 1;
}

// The lines depend on ItemType. Type 0 gets the weapon type with the slot, two attack values, the
// speed and two "X n" lines. Type 1 gets the slot and then a three-line block when BodyPart has
// bit 0x100 or 0x80, or else a defence line (after one more line for the data-type-3 check). Type
// 2 gets the slot and one defence line. Types 0, 1, 2 and 5 then add one more line from
// ItemValue1, type 3 adds only the slot, and any other type gets no lines.
TArray<FString> ZCVIPShopItemInfoWnd::MakeInfoLines(const ZItemInfo& I) {
    TArray<FString> Lines;
    FString Slot;
    ZConsoleServices::GetItemSlotString(I.ItemType, I.BodyPart, Slot, I.ItemValue10);
    switch (I.ItemType) {
        case 0: {
            const TCHAR* Weapon = ZConsoleServices::GetWeaponTypeString(I.WeaponType);
            Lines.AddItem(FString::Printf(TEXT("%s / %s"), Weapon ? Weapon : TEXT(""), *Slot));
            Lines.AddItem(LuxuryLine(94, LuxuryNumber(ZConsoleServices::GetEnchantedPAttack(I.WeaponType, I.BodyPart, I.Grade, I.Enchant, I.PhysicalAttack))));
            Lines.AddItem(LuxuryLine(98, LuxuryNumber(ZConsoleServices::GetEnchantedMAttack(I.WeaponType, I.BodyPart, I.Grade, I.Enchant, I.MagicAttack))));
            const TCHAR* Speed = ZConsoleServices::GetAttackSpeedString(I.ItemValue8);
            Lines.AddItem(LuxuryLine(111, Speed ? Speed : TEXT("")));
            // The shots a blow and the spirit shots a spell take.
            Lines.AddItem(LuxuryLine(404, FString::Printf(TEXT("X %d"), I.ItemValue14)));
            Lines.AddItem(LuxuryLine(496, FString::Printf(TEXT("X %d"), I.ItemValue15)));
            break;
        }
        case 1:
            Lines.AddItem(Slot);
            // Either of these two BodyPart bits picks the block that uses ShieldDefense and two
            // raw values, instead of the plain Defense line.
            if (I.BodyPart & (0x100 | 0x80)) {
                Lines.AddItem(LuxuryLine(95, LuxuryNumber(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.ShieldDefense))));
                Lines.AddItem(LuxuryLine(317, LuxuryNumber(I.ItemValue3)));
                Lines.AddItem(LuxuryLine(97, LuxuryNumber(I.ItemValue11)));
            } else {
                if (ZConsoleServices::IsItemDataType3(I.ClassID)) Lines.AddItem(LuxuryLine(388, LuxuryNumber(I.ItemValue13)));
                Lines.AddItem(LuxuryLine(95, LuxuryNumber(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.Defense))));
            }
            break;
        case 2:
            Lines.AddItem(Slot);
            Lines.AddItem(LuxuryLine(99, LuxuryNumber(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.MagicDefense))));
            break;
        default: break;
    }
    if (I.ItemType == 0 || I.ItemType == 1 || I.ItemType == 2 || I.ItemType == 5) Lines.AddItem(LuxuryLine(52, LuxuryNumber(I.ItemValue1)));
    else if (I.ItemType == 3) Lines.AddItem(Slot);
    return Lines;
}

INT ZCVIPShopItemInfoWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCVIPShopItemInfoWnd::OnPaint);
    ZCScrollWnd::OnPaint(Device);
    if (!Device) return 1;
    // The origin carries the scroll offset, so every row below is drawn at its unscrolled position
    // and shifts with the pane.
    Device->SetOrigin(m_Rect.X, m_Rect.Y + m_nScrollY);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    INT Bottom = 0;
    // A product with exactly one held slot gets the detailed layout of m_Items[0]. Any other
    // count, zero included, gets the icon list and draws no lines.
    if (m_nShown == 1) {
        const ZItemInfo& I = m_Items[0];
        const INT X = 10, Y = 4;
        if (m_pIconBox) Device->DrawTexture(X - 1, Y - 1, 34, 34, 0, 0, m_pIconBox->USize, m_pIconBox->VSize, m_pIconBox, 255);
        if (m_Icons[0]) Device->DrawTexture(X, Y, 32, 32, 0, 0, m_Icons[0]->USize, m_Icons[0]->VSize, m_Icons[0], 255);
        // The name is the name control's, right of the icon.
        FTextSize A;
        ZCGDevice::GetCharSize(&A, 'A');
        const TArray<FString> Lines = MakeInfoLines(I);
        // The info lines start one character height plus 8 below the icon's top, beside the name
        // control.
        INT LineY = Y + A.Height + 8;
        for (INT l = 0; l < Lines.Num(); l++) {
            const INT LX = l == 0 ? 46 : X;
            const INT Colon = Lines(l).InStr(TEXT(" : "));
            if (l == 0 || Colon < 0) {
                Device->DrawTextW(LX, LineY, LuxuryValue, *Lines(l));
            } else {
                const FString Label = Lines(l).Left(Colon);
                FTextSize Size;
                ZCGDevice::GetTextSize(&Size, *(Label + TEXT(" : ")));
                Device->DrawTextW(LX, LineY, LuxuryLabel, *Label);
                ZCGDevice::GetTextSize(&A, *Label);
                Device->DrawTextW(LX + A.Width, LineY, LuxuryText, TEXT(" : "));
                // The value starts after the measured width of label plus " : ", so it lines up
                // whatever the label's length.
                Device->DrawTextW(LX + Size.Width, LineY, LuxuryValue, *Lines(l).Mid(Colon + 3));
            }
            LineY += l == 0 ? 20 : A.Height + 4;
        }
        const FString Description = ZWndUtil::GetNewLineString(I.Description);
        if (Description.Len()) {
            // The description is wrapped at DESCRIPTION_WIDTH and then measured at the same width,
            // so the bottom takes in every wrapped line.
            Device->DrawTextW(X, LineY, LuxuryDescription, *Description, DESCRIPTION_WIDTH, 1);
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *Description, DESCRIPTION_WIDTH, 0, 1);
            LineY += Size.Height + 4;
        }
        Bottom = LineY;
    } else {
        for (INT i = 0; i < m_nShown && i < FVIPProduct::MAX_ITEMS; i++) {
            if (m_pIconBox) Device->DrawTexture(10, i * LuxuryRowPitch + 5, 34, 34, 0, 0, m_pIconBox->USize, m_pIconBox->VSize, m_pIconBox, 255);
            if (m_Icons[i]) Device->DrawTexture(11, i * LuxuryRowPitch + 6, 32, 32, 0, 0, m_Icons[i]->USize, m_Icons[i]->VSize, m_Icons[i], 255);
        }
        // The list's bottom is rows x 36 plus 5. Three rows give 113.
        Bottom = m_nShown * LuxuryRowPitch + 5;
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    // The scroll range is reset from each paint's bottom, so it follows the content without a
    // separate layout pass.
    AdjustScrollRange(Bottom);
    return 1;
    unguard;
}

// ---- The needed pane ----------------------------------------------------------------------------

ZCVIPShopNeededItemWnd::ZCVIPShopNeededItemWnd() {}

ZCVIPShopNeededItemWnd::~ZCVIPShopNeededItemWnd() { ConditionalDestroy(); }

INT ZCVIPShopNeededItemWnd::OnCreate() {
    ZCScrollWnd::OnCreate();
    m_pIconBox = LoadTexture(TEXT("Q5ui_vd3.etc.iconbox"), 0);
    return 1;
}

// The name rows leave before the base takes the children down.
INT ZCVIPShopNeededItemWnd::OnDestroy() {
    Clear();
    return ZCScrollWnd::OnDestroy();
}

void ZCVIPShopNeededItemWnd::Clear() {
    m_Needed.clear();
    m_Icons.clear();
    m_Names.RemoveAll(this);
    m_nScrollY = 0;
    SyncSliderToOffset();
    AdjustScrollRange(0);
}

void ZCVIPShopNeededItemWnd::AddNeededItem(const ZVIPNeededItem& Entry) {
    // Entries beyond MAX_NEEDED are dropped without notice, and nothing is added to the icons or
    // name rows.
    if ((INT)m_Needed.size() >= FVIPProduct::MAX_NEEDED) return;
    m_Needed.push_back(Entry);
    m_Icons.push_back(LuxuryIcon(this, *Entry.IconName));
    Q5ParamStack Data = LuxuryNameData(*Entry.Name, Entry.ClassID, Entry.ItemType, Entry.Enchant, Entry.Value, Entry.Count);
    // The new entry's row is its index. The stack number is hidden because this pane's OnPaint
    // draws "x count" itself.
    m_Names.Add(this, (INT)m_Needed.size() - 1, NAME_WIDTH, Data, 0);
}

INT ZCVIPShopNeededItemWnd::OnMouseWheel(WPARAM WParam, LPARAM LParam) {
    const INT Result = ZCScrollWnd::OnMouseWheel(WParam, LParam);
    m_Names.FollowScroll(this, 0);
    return Result;
}

INT ZCVIPShopNeededItemWnd::OnUpBtnClick() {
    ZCScrollWnd::OnUpBtnClick();
    m_Names.FollowScroll(this, 0);
    return 1;
}

INT ZCVIPShopNeededItemWnd::OnDownBtnClick() {
    ZCScrollWnd::OnDownBtnClick();
    m_Names.FollowScroll(this, 0);
    return 1;
}

INT ZCVIPShopNeededItemWnd::OnSliderBarMove(INT Position) {
    ZCScrollWnd::OnSliderBarMove(Position);
    m_Names.FollowScroll(this, 0);
    return 1;
}

INT ZCVIPShopNeededItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCVIPShopNeededItemWnd::OnPaint);
    ZCScrollWnd::OnPaint(Device);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y + m_nScrollY);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    for (INT i = 0; i < (INT)m_Needed.size(); i++) {
        if (m_pIconBox) Device->DrawTexture(10, i * LuxuryRowPitch + 5, 34, 34, 0, 0, m_pIconBox->USize, m_pIconBox->VSize, m_pIconBox, 255);
        if (m_Icons[i]) Device->DrawTexture(11, i * LuxuryRowPitch + 6, 32, 32, 0, 0, m_Icons[i]->USize, m_Icons[i]->VSize, m_Icons[i], 255);
        // The needed count is drawn 25 below the row's top, under the name control, at the name's
        // left edge.
        Device->DrawTextW(46, i * LuxuryRowPitch + 25, LuxuryText, *FString::Printf(TEXT("x %d"), m_Needed[i].Count));
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    AdjustScrollRange((INT)m_Needed.size() * LuxuryRowPitch + 5);
    return 1;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

ZCVIPShopWnd::ZCVIPShopWnd() {}

ZCVIPShopWnd::~ZCVIPShopWnd() {
    // The children go down first. The products are freed afterwards because the grid's OnPaint
    // reads them through GetProduct.
    ConditionalDestroy();
    FreeProducts();
}

// The window owns every FVIPProduct in m_Products. They are deleted here and the list is emptied
// so no stale pointer stays.
void ZCVIPShopWnd::FreeProducts() {
    for (FVIPProduct* P : m_Products) delete P;
    m_Products.clear();
}

INT ZCVIPShopWnd::OnCreate() {
    guard(ZCVIPShopWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 512, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    SetWindowTitle(TITLE);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.MultiSellWnd.multicell_back"), 0);
    // 6 columns by 9 rows shows 54 cells at a time, while up to 80 items may be added and scrolled
    // to.
    ZCVIPShopItemWnd* Grid = new ZCVIPShopItemWnd(6, 9, 80, 32, 5, 3);
    Grid->SetPosition(9, 48, 240, 314);
    m_pGrid = AdoptChild(Grid, ZWS_SHOW | ZWS_POSTPAINT);
    ZCVIPShopItemInfoWnd* Items = new ZCVIPShopItemInfoWnd();
    Items->SetPosition(262, 45, 244, 150);
    m_pItemPane = AdoptChild(Items, ZWS_SHOW);
    ZCVIPShopNeededItemWnd* Needed = new ZCVIPShopNeededItemWnd();
    Needed->SetPosition(262, 217, 244, 150);
    m_pNeededPane = AdoptChild(Needed, ZWS_SHOW);
    ZCEditBox* Quantity = new ZCEditBox(3, nullptr, 1, 0, 0, 0);
    Quantity->SetControlID(QUANTITY_ID);
    Quantity->SetPosition(165, 374, 63, 17);
    m_pQuantity = AdoptChild(Quantity, ZWS_SHOW);
    // Both buttons share one texture pair, one row (Y 372) and one size. A button whose adoption
    // fails gets no title and is returned as null.
    auto Button = [this](INT ID, INT X, INT Title) {
        ZCButton* New = new ZCButton(TEXT("Q5UI_VD3.Button.btn1_normal"), TEXT("Q5UI_VD3.Button.btn1_normalon"), 0);
        New->SetControlID(ID);
        New->SetPosition(X, 372, 76, 23);
        ZCButton* Adopted = AdoptChild(New, ZWS_SHOW);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pOKBtn = Button(OK_ID, 307, 140);
    m_pCancelBtn = Button(CANCEL_ID, 387, 141);
    return 1;
    unguard;
}

INT ZCVIPShopWnd::OnDestroy() {
    // Clear runs while the child pointers are still set, so the panes drop their name rows. The
    // pointers are nulled before the base takes the children down.
    Clear();
    m_pGrid = nullptr;
    m_pItemPane = nullptr;
    m_pNeededPane = nullptr;
    m_pQuantity = nullptr;
    m_pOKBtn = m_pCancelBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCVIPShopWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCVIPShopWnd::WindowProc);
    // The base gets the message first. Only control notifications it leaves unhandled are routed
    // by control id in WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == OK_ID) return OnOKBtnClick();
    if ((INT)WParam == CANCEL_ID) return OnCancelBtnClick();
    return 0;
    unguard;
}

void ZCVIPShopWnd::HideWindow() {
    ZCWnd::HideWindow();
    // Hiding drops every product. Showing the list again needs a fresh BeginProducts, AddProduct
    // and EndProducts pass.
    Clear();
}

void ZCVIPShopWnd::Clear() {
    m_nSelected = -1;
    m_nListValue = 0;
    // The grid and panes are emptied before the products are freed, so nothing painted still
    // refers to a freed product.
    if (m_pGrid) m_pGrid->Clear();
    if (m_pItemPane) m_pItemPane->Clear();
    if (m_pNeededPane) m_pNeededPane->Clear();
    FreeProducts();
}

// The lowest held slot is used for the product's grid cell. Held bits 3 and 7 give 3; no held bits
// give slot 0.
INT FVIPProduct::FirstSlot() const {
    for (INT Slot = 0; Slot < MAX_ITEMS; Slot++)
        if (HoldsSlot(Slot)) return Slot;
    return 0;
}

// A list is built in order: BeginProducts, then AddProduct and AddNeededItem, then EndProducts,
// which fills the grid.
void ZCVIPShopWnd::BeginProducts(INT ListValue) {
    Clear();
    m_nListValue = ListValue;
}

void ZCVIPShopWnd::AddProduct(INT ItemIndex, INT ProductValue, const ZItemInfo& Info) {
    guard(ZCVIPShopWnd::AddProduct);
    FVIPProduct* Product = nullptr;
    for (FVIPProduct* P : m_Products)
        if (P->GetProductID() == Info.Reserved) Product = P;
    // The server names the slot; one outside the product's 50 is not written.
    const UBOOL bInside = ItemIndex >= 0 && ItemIndex < FVIPProduct::MAX_ITEMS;
    // The flag of a known product is updated even when the slot index is refused below.
    if (Product) Product->QuantityFlag = ProductValue;
    if (!bInside) return;
    const UBOOL bNew = Product == nullptr;
    // A new product beyond MAX_PRODUCTS is dropped, along with its item.
    if (bNew && (INT)m_Products.size() >= FVIPProduct::MAX_PRODUCTS) return;
    if (bNew) {
        Product = new FVIPProduct();
        Product->QuantityFlag = ProductValue;
        Product->Items[0].Reserved = Info.Reserved;
        m_Products.push_back(Product);
    }
    ZItemInfo& Slot = Product->Items[ItemIndex];
    Slot = Info;
    // The game data's description, when it has one, replaces the one the server's info carried.
    if (const TCHAR* Description = GQ5GameData.GetItemDescription(Info.ClassID)) ZItemInfo::CopyText(Slot.Description, Description);
    // The count is of slots held, not of events: a slot named again is still one item.
    if (!Product->HoldsSlot(ItemIndex)) {
        // A 64-bit mask covers all 50 slots. Slot 5 named twice sets bit 5 once, so ItemCount
        // stays 1.
        Product->HeldSlots |= (QWORD)1 << ItemIndex;
        Product->ItemCount++;
    }
    unguard;
}

// The entry is copied into every product with this id that still has room. The result is 1 when at
// least one product took it.
INT ZCVIPShopWnd::AddNeededItem(INT ProductID, const ZVIPNeededItem& Entry) {
    INT Added = 0;
    for (FVIPProduct* P : m_Products)
        if (P->GetProductID() == ProductID && (INT)P->Needed.size() < FVIPProduct::MAX_NEEDED) {
            P->Needed.push_back(Entry);
            Added = 1;
        }
    return Added;
}

void ZCVIPShopWnd::EndProducts() {
    guard(ZCVIPShopWnd::EndProducts);
    if (m_pGrid) m_pGrid->Clear();
    if (m_pItemPane) m_pItemPane->Clear();
    if (m_pNeededPane) m_pNeededPane->Clear();
    for (FVIPProduct* P : m_Products)
        if (m_pGrid) m_pGrid->AddItem(P->Items[P->FirstSlot()]);
    unguard;
}

void ZCVIPShopWnd::SelectProduct(INT Index) {
    // An index out of range clears the selection, and ShowProduct then leaves both panes empty.
    m_nSelected = Index >= 0 && Index < (INT)m_Products.size() ? Index : -1;
    ShowProduct();
}

void ZCVIPShopWnd::ShowProduct() {
    guard(ZCVIPShopWnd::ShowProduct);
    if (m_pItemPane) m_pItemPane->Clear();
    if (m_pNeededPane) m_pNeededPane->Clear();
    const FVIPProduct* P = GetProduct(m_nSelected);
    if (!P) return;
    for (const ZVIPNeededItem& N : P->Needed)
        if (m_pNeededPane) m_pNeededPane->AddNeededItem(N);
    // The held slots, each once, in slot order, one row after another: slots the server left
    // out leave no empty rows between.
    INT Row = 0;
    for (INT Slot = 0; Slot < FVIPProduct::MAX_ITEMS; Slot++)
        if (P->HoldsSlot(Slot) && m_pItemPane) m_pItemPane->SetItem(Row++, P->Items[Slot]);
    // Flags 0 and 1 reset the quantity box to "1", and only flag 1 lets the player edit it. Any
    // other flag leaves the box as it was.
    if (m_pQuantity && (P->QuantityFlag == 0 || P->QuantityFlag == 1)) {
        m_pQuantity->Clear();
        m_pQuantity->SetString(TEXT("1"), 0);
        m_pQuantity->SetEnable(P->QuantityFlag == 1);
    }
    unguard;
}

INT ZCVIPShopWnd::OnOKBtnClick() {
    guard(ZCVIPShopWnd::OnOKBtnClick);
    const FVIPProduct* P = GetProduct(m_nSelected);
    if (!P || !GConsoleWnd) return 1;
    const TCHAR* Text = m_pQuantity ? m_pQuantity->GetString() : nullptr;
    const FString Quantity = Text ? FString(Text).Trim() : FString();
    // Only a whole number of at least one goes to the server: the box lets a minus through.
    INT Value = 0;
    // At most nine digits keeps appAtoi inside INT: 999999999 fits. "-5" and "0" both end with
    // Value below 1, and no dialog opens.
    UBOOL bNumber = Quantity.Len() > 0 && Quantity.Len() <= 9;
    for (INT i = 0; bNumber && i < Quantity.Len(); i++) bNumber = Quantity[i] >= '0' && Quantity[i] <= '9';
    if (bNumber) Value = appAtoi(*Quantity);
    if (Value < 1) return 1;
    ZCDialogBoxInfo Info;
    Info.DialogID = EXCHANGE_DIALOG;
    Info.UseFirstDialog = 1;
    Info.EditMode = 0;
    Info.SetSystemMessage(EXCHANGE_MESSAGE);
    // The exchange dialog carries the list value, the product id and -1. The chosen quantity
    // travels as text in the reserved name.
    Info.SetReserved(m_nListValue, P->GetProductID(), -1);
    Info.SetReservedName(*FString::Printf(TEXT("%d"), Value));
    GConsoleWnd->ShowDialogBox(Info);
    return 1;
    unguard;
}

INT ZCVIPShopWnd::OnCancelBtnClick() {
    // HideWindow clears again, so the shop ends empty however it is closed.
    Clear();
    HideWindow();
    return 1;
}

INT ZCVIPShopWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCVIPShopWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The background starts at Y 20, under the 20-pixel-high frame control OnCreate places at the
    // top.
    if (m_pBackTexture)
        Device->DrawTexture(0, 20, (INT)m_Rect.Width, (INT)m_Rect.Height - 20, 0, 0, m_pBackTexture->USize, m_pBackTexture->VSize,
                            m_pBackTexture, 255);
    auto Label = [Device](INT X, INT Y, INT Index) {
        if (const TCHAR* T = GQ5GameData.GetSystemString(Index)) Device->DrawTextW(X, Y, LuxuryText, T);
    };
    Label(11, 32, 562);
    Label(267, 32, 564);
    Label(267, 203, 565);
    if (const TCHAR* T = GQ5GameData.GetSystemString(808)) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, T);
        // This label is right-aligned to end at X 164, just left of the quantity box at 165.
        Device->DrawTextW(164 - Size.Width, 378, LuxuryText, T);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
