// The private manufacture shops: the owner's set-up and the visitor's list.
#include "ZCRecipeShopWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCRecipeWnd.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZItem.h"
#include "ZPrivateStoreRules.h"
#include "ZTextBox.h"
#include "ZWndUtil.h"

VELPANE_CONSOLE_WINDOW(ZCRecipeShopWnd)
VELPANE_CONSOLE_WINDOW(ZCRecipeBuyListWnd)

namespace {

const TCHAR* const ManufactureButtonNormal = TEXT("Q5UI_VD3.Button.Btn1_Normal");
const TCHAR* const ManufactureButtonDown = TEXT("Q5UI_VD3.Button.Btn1_NormalOn");
// Colours by use: ManufactureText for plain text, product names and the " : " separators;
// ManufactureLabel for the fee and rate labels; ManufactureValue for the list counter and the rate
// value.
constexpr DWORD ManufactureText = 0xFFDCDCDC, ManufactureLabel = 0xFFA3A3A3, ManufactureValue = 0xFFB09B79;

// Creates the button, gives it its id and rectangle, and adopts it shown. The name is set only
// when Title is 0 or more, so the scroll arrows, which pass -1, stay unnamed. The adopted pointer
// is returned and may be null, in which case no name is set.
ZCButton* ManufactureButton(ZCWnd* Wnd, const TCHAR* Normal, const TCHAR* Down, INT ID, INT X, INT Y, INT W, INT H,
                            INT Title) {
    ZCButton* New = new ZCButton(Normal, Down, 0);
    New->SetControlID(ID);
    New->SetPosition(X, Y, W, H);
    ZCButton* Adopted = Wnd->AdoptChild(New, ZWS_SHOW);
    if (Adopted && Title >= 0) Adopted->SetButtonName(Title);
    return Adopted;
}

// The width of " : " with its trailing blank (a text's last blank adds no width of its own).
INT ManufactureSeparatorWidth() {
    // " : |" is measured with a bar after the trailing blank, so that blank counts. Subtracting
    // the bar measured alone leaves the width of " : " with its blank.
    FTextSize With, Mark;
    ZCGDevice::GetTextSize(&With, TEXT(" : |"));
    ZCGDevice::GetTextSize(&Mark, TEXT("|"));
    return With.Width - Mark.Width;
}

}  // namespace

// ---- The set-up's grids ---------------------------------------------------------------------

ZCRecipeShopItemWnd::ZCRecipeShopItemWnd() {}

ZCRecipeShopItemWnd::ZCRecipeShopItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCCommerceItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCRecipeShopItemWnd::~ZCRecipeShopItemWnd() { ConditionalDestroy(); }

UClass* ZCRecipeShopItemWnd::GetDropTargetClass() const { return ZCRecipeShopItemWnd::StaticClass(); }

// Nothing is shown without a row or a console. OwnerHandle ties the fee dialog to this grid, and
// the recipe's ClassID rides in the reserved fields. The fee the player types is applied in
// OnDialogMsg, to this grid's selected row.
void ZCRecipeShopItemWnd::AskFee(ZCItem* Row) {
    if (!Row || !GConsoleWnd) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = FEE_DIALOG;
    Info.EditType = 3;
    Info.UseFirstDialog = 1;
    Info.EditMode = 1;
    Info.UseLargeLimit = 1;
    Info.OwnerHandle = m_pHandle;
    Info.SetSystemMessage(FEE_MESSAGE);
    Info.SetReserved(Row->ClassID, 0, 0);
    GConsoleWnd->ShowDialogBox(Info);
}

// Works through the pair grid only; without a pair or an item nothing changes, not even the
// selection.
void ZCRecipeShopItemWnd::MoveRecipe(ZCItem* Item) {
    guard(ZCRecipeShopItemWnd::MoveRecipe);
    ZCCommerceItemWnd* Pair = GetPairWnd();
    if (!Pair || !Item) return;
    ClearSelect();
    if (Pair->GetMode() == MODE_List) {
        // A recipe is listed once; listing it again keeps its first fee.
        if (!Pair->FindRowOfClass(Item->ClassID)) Pair->AddItemCopy(Item, GetChosenCount(Item));
    } else {
        // Taking a recipe off the list: the entry at the selected index is removed whatever Item
        // is; Item only has to be non-null.
        RemoveItemAt(m_nSelectedIndex);
    }
    // The selection is dropped after each move, so a second OK or double click needs a fresh pick.
    m_nSelectedIndex = -1;
    UpdateScrollBar();
    unguard;
}

// DialogID is ignored, so any answer that reaches this grid is taken as a fee. The answer is never
// refused: it returns 1 even with no selected row, and then nothing moves.
INT ZCRecipeShopItemWnd::OnDialogMsg(INT Value, INT DialogID) {
    (void)DialogID;
    ZCItem* Row = GetSelectedRow();
    if (!Row) return 1;
    // The fee is written on this grid's selected row before the move. If the class is already
    // listed, MoveRecipe adds nothing, so the listed entry keeps its first fee.
    Row->Price = Value;
    MoveRecipe(Row);
    return 1;
}

// A drag ends here. It counts only when a press was held on a valid selected row and the button is
// released outside this grid, over another grid.
INT ZCRecipeShopItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeShopItemWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nClickIndex = -1;
    ZCItem* Row = IsValidItem(m_nSelectedIndex) ? m_Items(m_nSelectedIndex) : nullptr;
    if (Row && m_bPressed && !HitTest(X, Y))
        if (ZCCommerceItemWnd* Target = FindDropTarget(X, Y)) {
            // The drop target becomes the pair, so MoveRecipe and the fee answer act on the grid
            // the recipe was dropped on.
            SetPairWnd(Target);
            // Dropping onto the list needs a fee first, so the move waits for the dialog's answer.
            // Dropping onto the learned grid takes the recipe off the list at once.
            if (Target->GetMode() == MODE_List) AskFee(Row);
            else MoveRecipe(Row);
        }
    // The press always ends here, whether or not anything moved.
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCRecipeShopItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeShopItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_bDblClicked = 1;
    // Picks the cell under the point, offset by the paint inset. It may find no row, and then
    // nothing moves.
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    ZCItem* Row = GetSelectedRow();
    ZCCommerceItemWnd* Pair = GetPairWnd();
    // Same routing as a drop, but towards the grid already paired in OnCreate.
    if (Row && Pair) {
        if (Pair->GetMode() == MODE_List) AskFee(Row);
        else MoveRecipe(Row);
    }
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- The set-up window ----------------------------------------------------------------------

ZCRecipeShopWnd::ZCRecipeShopWnd() {}

ZCRecipeShopWnd::~ZCRecipeShopWnd() { ConditionalDestroy(); }

INT ZCRecipeShopWnd::OnCreate() {
    guard(ZCRecipeShopWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.RecipeWnd.Recipe1_Back"), 0);
    ZCFrameCtrl* Frame = new ZCFrameCtrl();
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 256, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    auto Grid = [this](INT Y, INT Mode, INT Side) {
        // Both grids are 6 columns by 4 rows, hold up to 160 items, and use 32-pixel cells with
        // 5/3 pixel gaps. Only the top (48 or 215) and the mode/side differ.
        ZCRecipeShopItemWnd* New = new ZCRecipeShopItemWnd(6, 4, 160, 32, 5, 3);
        New->SetPosition(9, Y, 239, 139);
        New->SetMode(Mode);
        New->SetSide(Side);
        return AdoptChild(New, ZWS_SHOW | ZWS_POSTPAINT);
    };
    m_pLearned = Grid(48, ZCRecipeShopItemWnd::MODE_Learned, ZCCommerceItemWnd::SIDE_Player);
    m_pList = Grid(215, ZCRecipeShopItemWnd::MODE_List, ZCCommerceItemWnd::SIDE_Other);
    // The grids are paired both ways only when both were adopted; otherwise GetPairWnd is null and
    // MoveRecipe returns early.
    if (m_pLearned && m_pList) {
        m_pLearned->SetPairWnd(m_pList);
        m_pList->SetPairWnd(m_pLearned);
    }
    // The up and down arrows sit between the two grids, on the row where OnPaint draws the counter
    // (y 194 to 198).
    ManufactureButton(this, TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarUpOnBtn"), UP_ID, 112,
                      194, 15, 15, -1);
    ManufactureButton(this, TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownBtn"), TEXT("Q5UI_VD3.ScrollBar.ScrollBarDownOnBtn"), DOWN_ID,
                      130, 194, 15, 15, -1);
    ManufactureButton(this, ManufactureButtonNormal, ManufactureButtonDown, QUIT_ID, 11, 372, 76, 23, 385);
    ManufactureButton(this, ManufactureButtonNormal, ManufactureButtonDown, MESSAGE_ID, 91, 372, 76, 23, 384);
    ManufactureButton(this, ManufactureButtonNormal, ManufactureButtonDown, OK_ID, 171, 372, 76, 23, 428);
    return 1;
    unguard;
}

INT ZCRecipeShopWnd::OnDestroy() {
    // The grid pointers are cleared before the base destroys the children, so Clear, the
    // Add*ListItem calls and the buttons then find null and do nothing.
    m_pLearned = m_pList = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCRecipeShopWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeShopWnd::WindowProc);
    // The base handler runs first; only control notifications it leaves unhandled reach this
    // switch, with the control id in WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    switch ((INT)WParam) {
        case QUIT_ID: return OnQuitBtnClick();
        case OK_ID: return OnOKBtnClick();
        case UP_ID: return OnUpBtnClick();
        case DOWN_ID: return OnDownBtnClick();
        case CANCEL_ID: return OnCancelBtnClick();
        case MESSAGE_ID: return OnMessageBtnClick();
        default: return 0;
    }
    unguard;
}

void ZCRecipeShopWnd::SetShopMode(INT Mode) {
    m_nMode = Mode;
    // Only mode 1 gets the set-up title; every other value gets TITLE_OTHER.
    SetWindowTitle(Mode == 1 ? TITLE_SETUP : TITLE_OTHER);
}

// Returns 0 when the grid does not exist, so the item is reported as not added.
INT ZCRecipeShopWnd::AddFirstListItem(const ZItemInfo& Info) { return m_pLearned ? m_pLearned->AddItem(Info) : 0; }

INT ZCRecipeShopWnd::AddSecondListItem(const ZItemInfo& Info) { return m_pList ? m_pList->AddItem(Info) : 0; }

void ZCRecipeShopWnd::Clear() {
    if (m_pLearned) m_pLearned->Clear();
    if (m_pList) m_pList->Clear();
}

void ZCRecipeShopWnd::HideWindowWithPacket() {
    // The quit request and the clearing happen only for a shown window; a hidden one is just
    // hidden again. No sound plays here, unlike OnQuitBtnClick.
    if (IsShowWindow()) {
        if (GConsoleWnd) GConsoleWnd->RequestRecipeShopManageQuit();
        Clear();
    }
    HideWindow();
}

INT ZCRecipeShopWnd::OnOKBtnClick() {
    guard(ZCRecipeShopWnd::OnOKBtnClick);
    const INT N = m_pList ? m_pList->GetItemNum() : 0;
    Q5ParamStack Stack(3 * N + 1);
    // The row count is pushed first, then a recipe id and fee per entry. For example, two entries
    // push 5 values: 2, id0, fee0, id1, fee1. An empty list pushes only 0. A missing row pushes 0,
    // 0, so the pairs keep their places.
    Stack.PushBack(N);
    for (INT i = 0; i < N; i++) {
        const ZCItem* Row = m_pList->GetItem(i);
        Stack.PushBack(Row ? Row->ServerID : 0);
        Stack.PushBack(Row ? Row->Price : 0);
    }
    if (GConsoleWnd) GConsoleWnd->RequestRecipeShopListSet(&Stack);
    // Clearing and hiding follow even without a console to send through.
    Clear();
    HideWindow();
    return 1;
    unguard;
}

INT ZCRecipeShopWnd::OnQuitBtnClick() {
    if (GConsoleWnd) GConsoleWnd->RequestRecipeShopManageQuit();
    Clear();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(PrivateStore::CLOSE_SOUND);
    return 1;
}

// Same as quit, except it sends the cancel request instead of the quit request.
INT ZCRecipeShopWnd::OnCancelBtnClick() {
    if (GConsoleWnd) GConsoleWnd->RequestRecipeShopManageCancel();
    Clear();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(PrivateStore::CLOSE_SOUND);
    return 1;
}

INT ZCRecipeShopWnd::OnUpBtnClick() {
    if (!m_pList) return 1;
    // A negative GetSelectedNum means no selection, and nothing is removed.
    const INT Selected = m_pList->GetSelectedNum();
    if (Selected >= 0) m_pList->RemoveItemAt(Selected);
    return 1;
}

INT ZCRecipeShopWnd::OnDownBtnClick() {
    // Asks the fee for the learned grid's selected recipe. AskFee does nothing when GetItem yields
    // no row.
    if (m_pLearned) m_pLearned->AskFee(m_pLearned->GetItem(m_pLearned->GetSelectedNum()));
    return 1;
}

INT ZCRecipeShopWnd::OnMessageBtnClick() {
    guard(ZCRecipeShopWnd::OnMessageBtnClick);
    // The dialog opens with the player's current store message already typed in, under system
    // string 334 and edit type 0.
    const FString Message = PrivateStore::GetPlayerStoreMessage();
    PrivateStore::FDialog D;
    D.DialogID = MESSAGE_DIALOG;
    D.Message = 334;
    D.EditType = 0;
    D.StartText = *Message;
    PrivateStore::ShowDialog(D);
    return 1;
    unguard;
}

FString ZCRecipeShopWnd::MakeCounterText() const {
    // For example, 3 listed recipes give "(3/20)". The 20 is only shown here; this code checks no
    // limit against it.
    return FString::Printf(TEXT("(%d/%d)"), m_pList ? m_pList->GetItemNum() : 0, (INT)SHOWN_LIMIT);
}

INT ZCRecipeShopWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeShopWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    // The background starts under the 20-pixel title frame.
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTexture, 255);
    if (const TCHAR* L = GQ5GameData.GetSystemString(643)) Device->DrawTextW(11, 32, ManufactureText, L);
    if (const TCHAR* L = GQ5GameData.GetSystemString(661)) Device->DrawTextW(11, 198, ManufactureText, L);
    const FString Counter = MakeCounterText();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Counter);
    // Right-aligned 5 pixels from the window's right edge. A 40-pixel-wide counter in the
    // 256-pixel window is drawn at x 211.
    Device->DrawTextW((INT)m_Rect.Width - 5 - Size.Width, 198, ManufactureValue, *Counter);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The visitor's list box -------------------------------------------------------------------

ZCRecipeListBox::ZCRecipeListBox() : ZCListBox(MAX_ROWS, SHOWN_ROWS) {}

ZCRecipeListBox::~ZCRecipeListBox() {
    // The rows were allocated in AddRecipeRow and belong to the list box, so they are freed before
    // the window is destroyed.
    FreeRows();
    ConditionalDestroy();
}

void ZCRecipeListBox::FreeRows() {
    for (INT i = 0; i < m_Recipes.Num(); i++) delete m_Recipes(i);
    // Emptying after the deletes makes a later call (Clear, OnDestroy, destructor) a no-op rather
    // than a second delete.
    m_Recipes.Empty();
}

INT ZCRecipeListBox::OnCreate() {
    guard(ZCRecipeListBox::OnCreate);
    ZCListBox::OnCreate();
    m_pSelect = LoadTexture(TEXT("Q5UI_VD3.etc.IconSelect2"), 0);
    return 1;
    unguard;
}

INT ZCRecipeListBox::OnDestroy() {
    FreeRows();
    return ZCListBox::OnDestroy();
}

void ZCRecipeListBox::Clear() {
    FreeRows();
    ZCListBox::Clear();
    // Selection, scroll position and row count go back to the empty state, so GetSelectedRecipe
    // returns 0 until a new click.
    m_nSelected = -1;
    m_nTopRow = 0;
    m_nRowCount = 0;
}

INT ZCRecipeListBox::AddRecipeRow(const ZRecipeItemInfo& Info) {
    guard(ZCRecipeListBox::AddRecipeRow);
    // At 100 rows the row is refused with 0, and nothing is allocated.
    if (m_Recipes.Num() >= MAX_ROWS) return 0;
    FRecipeRow* Row = new FRecipeRow();
    Row->Info = Info;
    // An empty icon name, tested by its first character, falls back to a black texture.
    Row->Icon = LoadTexture(Info.IconName[0] ? Info.IconName : TEXT("Default.BlackTexture"), 1);
    // The tooltip of an item with the product's name, its description and the fee as price.
    ZCItem Shown;
    ZItemInfo::CopyText(Shown.Name, Info.ProductName);
    ZItemInfo::CopyText(Shown.Description, Info.Description);
    // EventValue2 is the fee; OnPaint draws the same value on the fee line.
    Shown.Price = Info.EventValue2;
    Row->Tooltip.SetItemTooltipInfo(&Shown, TOOLTIP_INVENTORY, 4);
    m_Recipes.AddItem(Row);
    // m_nRowCount mirrors the array so the base list box's scroll bar counts these rows.
    m_nRowCount = m_Recipes.Num();
    UpdateScrollBar();
    return 1;
    unguard;
}

UBOOL ZCRecipeListBox::GetSelectedRecipe(ZRecipeItemInfo& Out) const {
    if (!m_Recipes.IsValidIndex(m_nSelected)) return 0;
    Out = m_Recipes(m_nSelected)->Info;
    return 1;
}

INT ZCRecipeListBox::GetRowAt(INT X, INT Y) {
    // The point becomes box-relative; points outside the box's rectangle give -1.
    X -= (INT)m_Rect.X;
    Y -= (INT)m_Rect.Y;
    if (X < 0 || X > (INT)m_Rect.Width || Y < 0 || Y > (INT)m_Rect.Height) return -1;
    const INT Pitch = GetRowPitch();
    // Only the SHOWN_ROWS rows from m_nTopRow that exist are tested. With TOP_MARGIN 4 and pitch
    // 50, local y 60 lies in row 1 (54 to 103) and gives m_nTopRow + 1. Local y 2, above the first
    // row, gives -1.
    for (INT R = 0; R < SHOWN_ROWS && m_nTopRow + R < m_Recipes.Num(); R++) {
        const INT Top = TOP_MARGIN + R * Pitch;
        if (X < (INT)m_Rect.Width && Y >= Top && Y < Top + Pitch) return m_nTopRow + R;
    }
    return -1;
}

INT ZCRecipeListBox::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    // Kept in the same screen coordinates as m_Rect, for OnPostPaint to hit-test.
    m_nMouseX = UnpackPointX(LParam);
    m_nMouseY = UnpackPointY(LParam);
    return 1;
}

INT ZCRecipeListBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeListBox::OnLButtonDown);
    (void)WParam;
    const INT Row = GetRowAt(UnpackPointX(LParam), UnpackPointY(LParam));
    // A click between or below the rows stores -1 and so clears the selection. The parent is
    // notified only on a hit.
    m_nSelected = Row;
    if (Row >= 0 && Row < m_Recipes.Num()) NotifyParent(Row);
    return 1;
    unguard;
}

INT ZCRecipeListBox::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeListBox::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    const INT Pitch = GetRowPitch();
    for (INT R = 0; R < SHOWN_ROWS && m_nTopRow + R < m_Recipes.Num(); R++) {
        const INT I = m_nTopRow + R;
        const FRecipeRow* Row = m_Recipes(I);
        const INT Y0 = TOP_MARGIN + R * Pitch;
        // The highlight is 46 pixels high and 17 pixels narrower than the box.
        if (I == m_nSelected && m_pSelect) Device->DrawTexture(0, Y0, (INT)m_Rect.Width - 17, ROW_HEIGHT, 0, 0, 32, 40, m_pSelect, 255);
        // The icon's whole texture is scaled into 32x32, 7 pixels below the row top. The name is
        // drawn 3 pixels down, the fee line at 17 and the rate line at 31.
        if (Row->Icon) Device->DrawTexture(LEFT_MARGIN, Y0 + 7, 32, 32, 0, 0, Row->Icon->USize, Row->Icon->VSize, Row->Icon, 255);
        const INT TX = LEFT_MARGIN + 42;
        Device->DrawTextW(TX, Y0 + 3, ManufactureText, Row->Info.ProductName);
        // Fee: label, " : ", the grouped number in its digit colour, the currency.
        FTextSize Size;
        INT X = TX;
        const TCHAR* FeeLabel = GQ5GameData.GetSystemString(641);
        if (FeeLabel) {
            Device->DrawTextW(X, Y0 + 17, ManufactureLabel, FeeLabel);
            ZCGDevice::GetTextSize(&Size, FeeLabel);
            X += Size.Width;
        }
        Device->DrawTextW(X, Y0 + 17, ManufactureText, TEXT(" : "));
        // Advances past " : " including its trailing blank, so the number does not touch the
        // colon.
        X += ManufactureSeparatorWidth();
        TCHAR Comma[32];
        const FString Digits = FString::Printf(TEXT("%d"), Row->Info.EventValue2);
        ZCWnd::MakeCommaNumberStr(Comma, 32, *Digits);
        // The colour is chosen from the plain digits, while the grouped text is what is drawn.
        Device->DrawTextW(X, Y0 + 17, ZCWnd::GetNumberStrColor(*Digits), Comma);
        ZCGDevice::GetTextSize(&Size, Comma);
        // The currency follows the number after a 5-pixel gap, in yellow.
        if (const TCHAR* Currency = GQ5GameData.GetSystemString(469)) Device->DrawTextW(X + Size.Width + 5, Y0 + 17, 0xFFFFFF00, Currency);
        X = TX;
        if (const TCHAR* RateLabel = GQ5GameData.GetSystemString(642)) {
            Device->DrawTextW(X, Y0 + 31, ManufactureLabel, RateLabel);
            ZCGDevice::GetTextSize(&Size, RateLabel);
            X += Size.Width;
        }
        Device->DrawTextW(X, Y0 + 31, ManufactureText, TEXT(" : "));
        // The success rate is printed as a percentage, for example RecipeValue 85 as "85%".
        Device->DrawTextW(X + ManufactureSeparatorWidth(), Y0 + 31, ManufactureValue, *FString::Printf(TEXT("%d%%"), Row->Info.RecipeValue));
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCRecipeListBox::OnPostPaint(ZCGDevice* Device) {
    guard(ZCRecipeListBox::OnPostPaint);
    // Before any mouse move the point is -1,-1, which is outside the box, so no tooltip is drawn.
    const INT Row = GetRowAt(m_nMouseX, m_nMouseY);
    if (!Device || !m_pTooltip || !m_Recipes.IsValidIndex(Row)) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The tooltip is placed relative to the box, matching the origin set just above.
    m_pTooltip->DrawSimpleTooltip(Device, m_Recipes(Row)->Tooltip, m_nMouseX - (INT)m_Rect.X, m_nMouseY - (INT)m_Rect.Y, m_Rect);
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

// ---- The visitor's list window -----------------------------------------------------------------

ZCRecipeBuyListWnd::ZCRecipeBuyListWnd() {}

ZCRecipeBuyListWnd::~ZCRecipeBuyListWnd() { ConditionalDestroy(); }

INT ZCRecipeBuyListWnd::OnCreate() {
    guard(ZCRecipeBuyListWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 256, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.RecipeWnd.Recipe3_Back"), 0);
    m_pMPTexture = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar"), 0);
    ZCRecipeListBox* List = new ZCRecipeListBox();
    List->SetControlID(LIST_ID);
    // The list box sits between the title area and the MP row at y 323.
    List->SetPosition(9, 49, 238, 254);
    m_pList = AdoptChild(List, ZWS_SHOW | ZWS_POSTPAINT);
    if (m_pList) {
        // The base list box gets the same margins and spacing that GetRowAt and OnPaint use.
        m_pList->SetMargins(ZCRecipeListBox::LEFT_MARGIN, ZCRecipeListBox::TOP_MARGIN);
        m_pList->SetRowSpacing(ZCRecipeListBox::ROW_GAP);
    }
    m_pCloseBtn = ManufactureButton(this, ManufactureButtonNormal, ManufactureButtonDown, CLOSE_ID, 91, 372, 76, 23, CLOSE_TITLE);
    ZCTextBox* Box = new ZCTextBox();
    Box->SetPosition(73, 342, 84, 17);
    // The amount is right-aligned in its box; OnPaint refills the box's text.
    Box->m_Align = TBA_Right;
    m_pAmountBox = AdoptChild(Box, ZWS_SHOW | ZWS_POSTPAINT);
    return 1;
    unguard;
}

INT ZCRecipeBuyListWnd::OnDestroy() {
    // The child pointers are cleared before the base destroys the children, so Clear and
    // AddRecipeRow then do nothing.
    m_pList = nullptr;
    m_pCloseBtn = nullptr;
    m_pAmountBox = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCRecipeBuyListWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeBuyListWnd::WindowProc);
    // As in the set-up window, only unhandled control notifications are dispatched, by the id in
    // WParam.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    if ((INT)WParam == LIST_ID) return OnRecipeSelected();
    if ((INT)WParam == CLOSE_ID) return OnCloseBtnClick();
    return 0;
    unguard;
}

void ZCRecipeBuyListWnd::Clear() {
    if (m_pList) m_pList->Clear();
}

void ZCRecipeBuyListWnd::SetShopOwner(INT OwnerID, INT MP, INT MaxMP, INT Amount) {
    // The owner id is later sent with each recipe choice. MP and MaxMP size the bar, and the
    // amount fills the amount box on every paint.
    m_nOwnerID = OwnerID;
    m_nMP = MP;
    m_nMaxMP = MaxMP;
    m_nAmount = Amount;
}

INT ZCRecipeBuyListWnd::AddRecipeRow(const ZRecipeItemInfo& Row) { return m_pList ? m_pList->AddRecipeRow(Row) : 0; }

INT ZCRecipeBuyListWnd::OnRecipeSelected() {
    ZRecipeItemInfo Row;
    // The request goes only when a row is selected and a console exists.
    if (m_pList && m_pList->GetSelectedRecipe(Row) && GConsoleWnd) GConsoleWnd->RequestRecipeShopMakeInfo(m_nOwnerID, Row.RecipeIndex);
    return 1;
}

INT ZCRecipeBuyListWnd::OnCloseBtnClick() {
    // Closing only hides the list and plays the close sound; no request is sent and the rows stay
    // until Clear.
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
}

INT ZCRecipeBuyListWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeBuyListWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTexture, 255);
    if (const TCHAR* L = GQ5GameData.GetSystemString(643)) Device->DrawTextW(11, 32, ManufactureText, L);
    if (const TCHAR* L = GQ5GameData.GetSystemString(644)) Device->DrawTextW(18, 323, ManufactureText, L);
    // The bar width comes from RecipeMPBarWidth. A width of 0 or less draws nothing; otherwise the
    // 8x12 texture is tiled across it.
    const INT Bar = RecipeMPBarWidth(m_nMP, m_nMaxMP);
    if (Bar > 0 && m_pMPTexture) Device->DrawTextureTiled(75, 323, Bar, 12, 0, 0, 8, 12, m_pMPTexture, 255);
    if (m_pAmountBox) {
        // The amount box is rewritten on every paint. Its text is the grouped number, and its
        // tooltip is ConvertNumToText of the same plain digits.
        const FString Digits = FString::Printf(TEXT("%d"), m_nAmount);
        TCHAR Comma[32];
        ZCWnd::MakeCommaNumberStr(Comma, 32, *Digits);
        m_pAmountBox->SetText(Comma);
        m_pAmountBox->m_TooltipInfo.SetTextTooltipInfo(*ZWndUtil::ConvertNumToText(*Digits, 0), TOOLTIP_DEFAULT);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
