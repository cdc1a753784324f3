// The recipe book, the crafting window and the order window of a manufacture shop.
#include "ZCRecipeWnd.h"

#include "GameData.h"
#include "UnParamStack.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCRecipeTreeWnd.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"
#include "ZInventoryWnd.h"
#include "ZItem.h"
#include "ZOutsideNumbers.h"

// Provides the recipe book, the crafting window and a shop-order variant of the crafting window,
// plus shared helpers for held counts, label lines and word wrap. In the book's grid, a
// double-click asks the console for a recipe's make info. Dragging a recipe onto the trash opens a
// delete dialog, and dragging it onto a shortcut slot registers a shortcut. SetCraftRecipe and
// SetCrafter fill the crafting window, which paints the product header, a grid of ingredients
// greyed when short, the last result and an MP bar; its buttons make the item, go back to the
// book, close, or toggle the ingredient tree window. The order window reuses all of this but sends
// shop requests carrying the crafter id and fee, and it goes back to the crafter's shop.
VELPANE_CONSOLE_WINDOW(ZCRecipeBookWnd)
VELPANE_CONSOLE_WINDOW(ZCRecipeManufactureWnd)
VELPANE_CONSOLE_WINDOW(ZCRecipeBuyManufactureWnd)

namespace {

const TCHAR* const RecipeButtonNormal = TEXT("Q5UI_VD3.Button.Btn1_Normal");
const TCHAR* const RecipeButtonDown = TEXT("Q5UI_VD3.Button.Btn1_NormalOn");
const TCHAR* const RecipeShortTexture = TEXT("Default.ChatBack");
// Every window's title frame spans this width and height across the top.
constexpr INT RecipeTitleH = 20, RecipeWidth = 256;

// Plain controls are only shown; grids and buttons also ask for post-paint.
enum : DWORD {
    RECIPE_STYLE_CONTROL = ZWS_SHOW,
    RECIPE_STYLE_PART = ZWS_SHOW | ZWS_POSTPAINT,
};

// Null when there is no console; callers then treat the player as holding nothing or skip opening
// windows.
ZCConsole* RecipeRoot() { return GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr; }

ZCFrameCtrl* RecipeMakeFrame(ZCWnd* Wnd, INT ID) {
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(ID);
    Frame->SetPosition(0, 0, RecipeWidth, RecipeTitleH);
    return Wnd->AdoptChild(Frame, RECIPE_STYLE_CONTROL);
}

void RecipeLabelLine(ZCGDevice* Device, INT X, INT Y, INT Label, const FString& Value) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Label);
    // A missing system string draws an empty label, and the value then starts right after " : ".
    if (!Text) Text = TEXT("");
    // The value starts where "label : " ends; measured with a character after it, since a
    // text's trailing blank adds no width.
    FTextSize Size, Sep, Mark;
    ZCGDevice::GetTextSize(&Size, Text);
    // For example, if "MP : |" measures 40 and "|" measures 3, the value starts at X + 37.
    ZCGDevice::GetTextSize(&Sep, *(FString(Text) + TEXT(" : |")));
    ZCGDevice::GetTextSize(&Mark, TEXT("|"));
    Device->DrawTextW(X, Y, ZCRecipeManufactureWnd::LabelColor, Text);
    Device->DrawTextW(X + Size.Width, Y, ZCRecipeManufactureWnd::TextColor, TEXT(" : "));
    Device->DrawTextW(X + Sep.Width - Mark.Width, Y, ZCRecipeManufactureWnd::ValueColor, *Value);
}

// Words laid out into lines no wider than Width.
TArray<FString> RecipeWrap(const FString& Text, INT Width) {
    TArray<FString> Lines;
    FString Line;
    INT Start = 0;
    // The loop runs one index past the end, so the last word is handled when i equals the length.
    for (INT i = 0; i <= Text.Len(); i++) {
        // Splits only on single spaces; two spaces in a row give an empty word that adds an extra
        // blank.
        if (i < Text.Len() && Text[i] != ' ') continue;
        const FString Word = Text.Mid(Start, i - Start);
        Start = i + 1;
        const FString Tried = Line.Len() ? Line + TEXT(" ") + Word : Word;
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Tried);
        // A word wider than Width on an empty line is kept whole rather than broken. With Width
        // 200, a line "a b" of 150 and a try of 210, "a b" is emitted and the new word starts the
        // next line.
        if (Size.Width > Width && Line.Len()) {
            Lines.AddItem(Line);
            Line = Word;
        } else {
            Line = Tried;
        }
    }
    // The last partial line is emitted only if it is not empty, so empty text gives no lines.
    if (Line.Len()) Lines.AddItem(Line);
    return Lines;
}

}  // namespace

// Exposes the same label layout to the tree window's header.
void RecipeDrawLabelLine(ZCGDevice* Device, INT X, INT Y, INT Label, const FString& Value) { RecipeLabelLine(Device, X, Y, Label, Value); }

// Sums Count over matching items in the main grid, plus the quest grid when bWithQuestGrid is set.
// A missing grid is skipped, and a missing console or inventory gives 0.
INT RecipeHeldCount(INT ClassID, UBOOL bWithQuestGrid) {
    ZCConsole* Root = RecipeRoot();
    ZCInventoryWnd* Inventory = Root ? Cast<ZCInventoryWnd>(Root->GetWnd(CWND_Inventory)) : nullptr;
    if (!Inventory) return 0;
    // Summed in 64 bits and converted by ZHoldToInt, so many large stacks do not overflow during
    // the sum.
    SQWORD Held = 0;
    for (ZCItemWnd* Grid : {(ZCItemWnd*)Inventory->GetMainGrid(), bWithQuestGrid ? (ZCItemWnd*)Inventory->GetQuestGrid() : nullptr})
        for (INT i = 0; Grid && i < Grid->GetItemNum(); i++)
            if (const ZCItem* Item = Grid->GetItem(i))
                if (Item->ClassID == ClassID) Held += Item->Count;
    return ZHoldToInt(Held);
}

// The bar width is scaled to BAR_WIDTH by ZGaugeFill from the current and maximum MP.
INT RecipeMPBarWidth(INT MP, INT MaxMP) { return ZGaugeFill(MP, MaxMP, ZCRecipeManufactureWnd::BAR_WIDTH); }

// ---- The recipe book's grid ----------------------------------------------------------------

ZCRecipeBookItemWnd::ZCRecipeBookItemWnd() {}

ZCRecipeBookItemWnd::ZCRecipeBookItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCRecipeBookItemWnd::~ZCRecipeBookItemWnd() { ConditionalDestroy(); }

INT ZCRecipeBookItemWnd::AddItem(const ZItemInfo& Info) {
    guard(ZCRecipeBookItemWnd::AddItem);
    return AppendItemOfKind(Info, TOOLTIP_DEFAULT);
    unguard;
}

INT ZCRecipeBookItemWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeBookItemWnd::OnLButtonDown);
    (void)WParam;
    // Selection and hover are both set to the cell under the point, even when no item is there.
    const INT Index = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                     ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    m_nSelectedIndex = m_nHoverIndex = Index;
    // Only a valid cell clears the other selections, selects itself and arms a drag.
    if (IsValidItem(Index)) {
        ClearSelect();
        m_Items(Index)->Select();
        m_bPressed = 1;
    }
    return 1;
    unguard;
}

INT ZCRecipeBookItemWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeBookItemWnd::OnMouseMove);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    m_nHoverIndex = GetItemIndexAt(ZCPoint(X, Y), ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Without focus only the hover index updates.
    if (!HasFocus()) return 1;
    // While a drag is armed, each move sets the drag cursor with the item's icon and locks the
    // cursor.
    if (m_bPressed && IsValidItem(m_nSelectedIndex)) {
        SetQ5Cursor(ITEMWND_DRAG_CURSOR, m_Items(m_nSelectedIndex)->GetIcon(), nullptr);
        LockCursor();
    }
    if (ZCRecipeBookWnd* Book = Cast<ZCRecipeBookWnd>(GetParentWnd())) Book->SetTrashHighlight(Book->IsOverTrash(X, Y));
    return 1;
    unguard;
}

INT ZCRecipeBookItemWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeBookItemWnd::OnLButtonUp);
    (void)WParam;
    const INT X = UnpackPointX(LParam), Y = UnpackPointY(LParam);
    ZCItem* Item = IsValidItem(m_nSelectedIndex) ? m_Items(m_nSelectedIndex) : nullptr;
    // With no selected item no drop target is searched, so release only resets state.
    ZCWndHandle* Handle = Item ? FindVelpane(X, Y) : nullptr;
    ZCWnd* Target = Handle ? ZCWnd::HandleWnd(Handle) : nullptr;
    if (Target && GConsoleWnd) {
        ZCRecipeBookWnd* Book = Cast<ZCRecipeBookWnd>(Target);
        // When the drop lands on the grid itself, the book that holds it is used so the trash test
        // still runs.
        if (!Book && Target == this) Book = Cast<ZCRecipeBookWnd>(GetParentWnd());
        // A drop on the trash opens the delete dialog whether or not a drag was armed. The server
        // id is stored in the dialog's reserved values for its answer.
        if (Book && Book->IsOverTrash(X, Y)) {
            ZCDialogBoxInfo Info;
            Info.DialogID = DELETE_DIALOG;
            Info.OwnerHandle = m_pHandle;
            Info.EditMode = 0;
            Info.SetSystemMessage(DELETE_MESSAGE);
            Info.SetMessageParams(Item->GetName(), nullptr, nullptr);
            Info.SetReserved(Item->ServerID, -1, -1);
            GConsoleWnd->ShowDialogBox(Info);
        } else if (m_bPressed) {
            if (ZItemShortcutSlotTarget* Slot = dynamic_cast<ZItemShortcutSlotTarget*>(Target)) {
                Q5ParamStack Stack(4);
                Stack.PushBack((INT)SHORTCUT_RECIPE);
                Stack.PushBack(Slot->GetShortcutID());
                Stack.PushBack(Item->ServerID);
                Stack.PushBack(1);
                GConsoleWnd->RequestShortCutReg(&Stack);
            }
        }
    }
    // After every release the trash highlight and the drag state are cleared, even when nothing
    // was dropped.
    if (ZCRecipeBookWnd* Book = Cast<ZCRecipeBookWnd>(GetParentWnd())) Book->SetTrashHighlight(0);
    m_bPressed = 0;
    return 1;
    unguard;
}

INT ZCRecipeBookItemWnd::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeBookItemWnd::OnLButtonDblClick);
    (void)WParam;
    m_nSelectedIndex = GetItemIndexAt(ZCPoint(UnpackPointX(LParam), UnpackPointY(LParam)),
                                      ZCPoint(ITEMWND_PAINT_INSET, ITEMWND_PAINT_INSET));
    // Asks the console for the make info of the clicked recipe. The selection is then cleared
    // whether or not a cell was hit.
    if (IsValidItem(m_nSelectedIndex) && GConsoleWnd) GConsoleWnd->RequestRecipeMakeInfo(m_Items(m_nSelectedIndex)->ServerID);
    ClearSelect();
    m_nSelectedIndex = -1;
    m_bPressed = 0;
    return 1;
    unguard;
}

// ---- The recipe book -------------------------------------------------------------------------

ZCRecipeBookWnd::ZCRecipeBookWnd() {}

ZCRecipeBookWnd::~ZCRecipeBookWnd() { ConditionalDestroy(); }

INT ZCRecipeBookWnd::OnCreate() {
    guard(ZCRecipeBookWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pFrameCtrl = RecipeMakeFrame(this, FRAME_ID);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.RecipeWnd.Recipe2_Back"), 0);
    m_pTrashTexture = LoadTexture(TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash"), 0);
    m_pTrashDragTexture = LoadTexture(TEXT("Q5UI_VD3.InventoryWnd.Inventory_trash_Drag"), 0);
    // The grid shows 6 columns by 8 rows of 32-pixel cells with gaps of 5 and 3, and holds at most
    // 160 recipes.
    ZCRecipeBookItemWnd* Grid = new ZCRecipeBookItemWnd(6, 8, 160, 32, 5, 3);
    Grid->SetPosition(9, 48, 239, 279);
    m_pGrid = AdoptChild(Grid, RECIPE_STYLE_PART);
    m_bTrashHover = 0;
    if (const TCHAR* Tip = GQ5GameData.GetSystemString(TRASH_TIP)) m_TrashTooltip.SetTextTooltipInfo(Tip, TOOLTIP_BUTTON);
    return 1;
    unguard;
}

INT ZCRecipeBookWnd::OnDestroy() {
    m_pGrid = nullptr;
    return ZCWnd::OnDestroy();
}

void ZCRecipeBookWnd::Clear() {
    if (m_pGrid) m_pGrid->Clear();
}

void ZCRecipeBookWnd::SetRecipeBookKind(INT Kind) {
    m_nKind = Kind;
    // Kind 1 is the common book and 0 the player's own. Any other value is stored but keeps the
    // current title.
    if (Kind == 1) SetWindowTitle(TITLE_COMMON);
    else if (Kind == 0) SetWindowTitle(TITLE_OWN);
}

INT ZCRecipeBookWnd::AddRecipe(const ZItemInfo& Info) { return m_pGrid ? m_pGrid->AddItem(Info) : 0; }

UBOOL ZCRecipeBookWnd::IsOverTrash(INT X, INT Y) const {
    // The trash rectangle is relative to the window's corner. The test is inclusive, so it covers
    // TrashSize + 1 pixels each way.
    const INT DX = X - (INT)m_Rect.X - TrashX, DY = Y - (INT)m_Rect.Y - TrashY;
    return DX >= 0 && DX <= TrashSize && DY >= 0 && DY <= TrashSize;
}

FString ZCRecipeBookWnd::MakeCounterText() const {
    // Any kind other than 1 uses the own-book limit.
    return FString::Printf(TEXT("(%d/%d)"), m_pGrid ? m_pGrid->GetItemNum() : 0, m_nKind == 1 ? m_nLimitCommon : m_nLimitOwn);
}

INT ZCRecipeBookWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    // This hover only drives the trash tooltip; the drag highlight is set separately by the grid.
    m_bTrashHover = IsOverTrash(UnpackPointX(LParam), UnpackPointY(LParam));
    return 1;
}

INT ZCRecipeBookWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeBookWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTexture, 255);
    if (UTexture* Trash = m_bTrashHighlight ? m_pTrashDragTexture : m_pTrashTexture)
        Device->DrawTexture(TrashX, TrashY, 32, 32, 0, 0, Trash->USize, Trash->VSize, Trash, 255);
    if (const TCHAR* Label = GQ5GameData.GetSystemString(LABEL)) Device->DrawTextW(11, 32, 0xFFDCDCDC, Label);
    const FString Counter = MakeCounterText();
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, *Counter);
    // The counter is right-aligned 10 pixels from the window's right edge.
    Device->DrawTextW((INT)m_Rect.Width - Size.Width - 10, 33, CounterColor, *Counter);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCRecipeBookWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCRecipeBookWnd::OnPostPaint);
    // The tooltip is drawn only while hovering the trash and when a tooltip drawer exists.
    if (Device && m_bTrashHover && m_pTooltip) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        m_pTooltip->DrawSimpleTooltip(Device, m_TrashTooltip, TrashX, TrashY, m_Rect);
        Device->SetOrigin(0, 0);
    }
    return 1;
    unguard;
}

// ---- The ingredient grid ----------------------------------------------------------------------

ZCRecipeManufactureItemWnd::ZCRecipeManufactureItemWnd() {}

ZCRecipeManufactureItemWnd::ZCRecipeManufactureItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY)
    : ZCItemWnd(Columns, Rows, MaxItem, CellSize, GapX, GapY) {}

ZCRecipeManufactureItemWnd::~ZCRecipeManufactureItemWnd() { ConditionalDestroy(); }

// Reserved holds the needed count and Count the held count: holding 1 of 3 is short. A null item
// is never short.
UBOOL ZCRecipeManufactureItemWnd::IsShort(const ZCItem* Item) { return Item && Item->Count < Item->Reserved; }

INT ZCRecipeManufactureItemWnd::AddItemCopy(ZCItem* Item) {
    guard(ZCRecipeManufactureItemWnd::AddItemCopy);
    // A full grid adds nothing and returns 0. The grid owns the copy, so callers may pass a
    // temporary.
    if (!Item || m_Items.Num() >= m_nMaxItem) return 0;
    ZCItem* Copy = new ZCItem();
    Copy->CopyItemInfo(Item);
    Copy->Count = Item->Count;
    Copy->Reserved = Item->Reserved;
    Copy->Tooltip.SetItemTooltipInfo(Copy, TOOLTIP_RECIPEMANUFACTURE, 0);
    m_Items.AddItem(Copy);
    UpdateScrollBar();
    return 1;
    unguard;
}

INT ZCRecipeManufactureItemWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeManufactureItemWnd::OnPaint);
    ZCItemWnd::OnPaint(Device);
    if (!Device) return 1;
    // An ingredient the player holds too few of is greyed.
    const INT First = m_nTopRow * m_nColumns, Last = First + m_nRows * m_nColumns;
    for (INT i = First; i < Last && i < m_Items.Num(); i++) {
        if (!IsShort(m_Items(i))) continue;
        // The overlay texture is loaded on the first short item; if loading fails, no overlays are
        // drawn.
        if (!m_pShortTexture) m_pShortTexture = LoadTexture(RecipeShortTexture, 0);
        if (!m_pShortTexture) break;
        // Cell positions are absolute, because the origin is reset to 0,0 just before drawing.
        const INT X = (INT)m_Rect.X + ITEMWND_PAINT_INSET + ((i - First) % m_nColumns) * (m_nCellWidth + m_nGapX);
        const INT Y = (INT)m_Rect.Y + ITEMWND_PAINT_INSET + ((i - First) / m_nColumns) * (m_nCellHeight + m_nGapY);
        Device->SetOrigin(0, 0);
        Device->DrawTexture(X, Y, m_nCellWidth, m_nCellHeight, 0, 0, m_pShortTexture->USize, m_pShortTexture->VSize,
                            m_pShortTexture, 255);
    }
    return 1;
    unguard;
}

// ---- The crafting window ---------------------------------------------------------------------

ZCRecipeManufactureWnd::ZCRecipeManufactureWnd() { m_pProduct = new ZCItem(); }

ZCRecipeManufactureWnd::~ZCRecipeManufactureWnd() {
    ConditionalDestroy();
    delete m_pProduct;
    m_pProduct = nullptr;
}

INT ZCRecipeManufactureWnd::OnCreate() {
    guard(ZCRecipeManufactureWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pOutline = LoadTexture(TEXT("Q5UI_VD3.Etc.menu_outline"), 0);
    m_pOutlineDown = LoadTexture(TEXT("Q5UI_VD3.Etc.menu_outline_down"), 0);
    m_pOutlineNow = m_pOutline;
    m_pFrameCtrl = RecipeMakeFrame(this, FRAME_ID);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.RecipeWnd.Recipe4_Back"), 0);
    m_pMPTexture = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar"), 0);
    // The grid shows 6 columns by 3 rows of 32-pixel cells and holds up to 160 ingredients.
    ZCRecipeManufactureItemWnd* Grid = new ZCRecipeManufactureItemWnd(6, 3, 160, 32, 5, 3);
    Grid->SetPosition(10, 141, 238, 103);
    m_pIngredients = AdoptChild(Grid, RECIPE_STYLE_PART);
    ZCButton* Tree = new ZCButton(TEXT("Q5UI.RecipeWnd.RecipeTreeBtn"), TEXT("Q5UI.RecipeWnd.RecipeTreeBtn_click"), 0);
    Tree->SetControlID(TREE_ID);
    Tree->SetPosition(206, 71, 32, 32);
    m_pTreeBtn = AdoptChild(Tree, RECIPE_STYLE_PART);
    if (m_pTreeBtn) m_pTreeBtn->SetToolTip(TREE_TIP, TOOLTIP_DEFAULT);
    // Makes one bottom-row button, 76 by 23 at height 372; the three use x 11, 91 and 171.
    auto Button = [this](INT ID, INT X, INT Title) {
        ZCButton* New = new ZCButton(RecipeButtonNormal, RecipeButtonDown, 0);
        New->SetControlID(ID);
        New->SetPosition(X, 372, 76, 23);
        ZCButton* Adopted = AdoptChild(New, RECIPE_STYLE_PART);
        if (Adopted) Adopted->SetButtonName(Title);
        return Adopted;
    };
    m_pMakeBtn = Button(MAKE_ID, 11, MAKE_TITLE);
    m_pBackBtn = Button(BACK_ID, 91, BACK_TITLE);
    // WindowProc matches the close button's id through the same GetCloseID.
    m_pCloseBtn = Button(GetCloseID(), 171, CLOSE_TITLE);
    return 1;
    unguard;
}

INT ZCRecipeManufactureWnd::OnDestroy() {
    m_pIngredients = nullptr;
    m_pTreeBtn = m_pMakeBtn = m_pBackBtn = m_pCloseBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCRecipeManufactureWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeManufactureWnd::WindowProc);
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg != WM_Q5_CONTROLNOTIFY) return 0;
    const INT ID = (INT)WParam;
    if (ID == MAKE_ID) return OnMakeBtnClick();
    if (ID == BACK_ID) return OnBackBtnClick();
    if (ID == GetCloseID()) return OnCloseBtnClick();
    if (ID == TREE_ID) return OnTreeBtnClick();
    return 0;
    unguard;
}

void ZCRecipeManufactureWnd::Clear() {
    // The crafter and fee are not reset here; the order window's Clear resets them.
    m_nRecipeID = m_nProductID = m_nProductCount = m_nMPCost = m_nRate = m_nMP = m_nMaxMP = 0;
    if (m_pIngredients) m_pIngredients->Clear();
}

void ZCRecipeManufactureWnd::SetCrafter(INT CrafterID, INT MP, INT MaxMP) {
    m_nCrafterID = CrafterID;
    m_nMP = MP;
    m_nMaxMP = MaxMP;
}

// The fee is stored before the product check, so it is kept even when an unknown product leaves
// everything else unchanged.
void ZCRecipeManufactureWnd::SetCraftRecipe(const FQ5RecipeData& Recipe, INT Fee) {
    guard(ZCRecipeManufactureWnd::SetCraftRecipe);
    m_nFee = Fee;
    const FQ5ItemData* Product = GQ5GameData.GetItemData(Recipe.ProductID);
    if (!Product) return;
    m_nRecipeID = Recipe.Index;
    m_nProductID = Recipe.ProductID;
    m_nProductCount = Recipe.ProductCount;
    m_nMPCost = Recipe.MPCost;
    m_nRate = Recipe.Value;
    if (m_pProduct) {
        ZItemInfo::CopyText(m_pProduct->Name, *Product->Name);
        ZItemInfo::CopyText(m_pProduct->Description, *Product->Description);
        ZItemInfo::CopyText(m_pProduct->IconName, *Product->IconName);
        m_pProduct->IconTexture = LoadTexture(Product->IconName.Len() ? *Product->IconName : TEXT("Default.BlackTexture"), 1);
        m_pProduct->ClassID = Product->ClassID;
        m_pProduct->Grade = Product->Grade;
    }
    for (INT i = 0; i < Recipe.Ingredients.Num(); i++) {
        const FQ5RecipeData::FIngredient& In = Recipe.Ingredients(i);
        // A temporary per ingredient: Reserved is the needed count and Count the held count
        // including the quest grid. AddItemCopy keeps a copy of it.
        ZCItem Ingredient;
        Ingredient.ClassID = In.ClassID;
        Ingredient.Reserved = In.Count;
        if (const FQ5ItemData* Data = GQ5GameData.GetItemData(In.ClassID)) {
            ZItemInfo::CopyText(Ingredient.Name, *Data->Name);
            ZItemInfo::CopyText(Ingredient.AdditionalName, *Data->AdditionalName);
            ZItemInfo::CopyText(Ingredient.IconName, *Data->IconName);
            ZItemInfo::CopyText(Ingredient.Description, *Data->Description);
        }
        // An unknown item or an empty icon name gets the black texture.
        Ingredient.IconTexture = LoadTexture(Ingredient.IconName[0] ? Ingredient.IconName : TEXT("Default.BlackTexture"), 1);
        Ingredient.Count = RecipeHeldCount(In.ClassID, 1);
        if (m_pIngredients) m_pIngredients->AddItemCopy(&Ingredient);
    }
    unguard;
}

UBOOL ZCRecipeManufactureWnd::IsOverTreeBtn(INT X, INT Y) const {
    if (!m_pTreeBtn) return 0;
    const ZCRect R = m_pTreeBtn->GetWindowRect();
    return X >= R.X && X <= R.X + R.Width && Y >= R.Y && Y <= R.Y + R.Height;
}

FString ZCRecipeManufactureWnd::MakeResultText() const {
    // Only result 1 (made) or 0 (failed) produces text; any other value shows none.
    if (m_nResult != 0 && m_nResult != 1) return FString();
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(m_nResult == 1 ? MADE_MESSAGE : FAILED_MESSAGE);
    if (!Msg || !m_pProduct) return FString();
    const TCHAR* Template = *Msg->Text;
    const FString Count = FString::Printf(TEXT("%d"), m_nProductCount);
    // The message template is filled with the product's name and product count.
    return ZConsoleWnd::MakeFullSystemMsg(Template, m_pProduct->Name, *Count);
}

INT ZCRecipeManufactureWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeManufactureWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTexture, 255);
    if (m_pProduct && m_nProductID) {
        if (m_pProduct->IconTexture)
            Device->DrawTexture(16, 49, 32, 32, 0, 0, m_pProduct->IconTexture->USize, m_pProduct->IconTexture->VSize,
                                m_pProduct->IconTexture, 255);
        Device->DrawTextW(58, 48, TextColor, m_pProduct->Name);
        if (const TCHAR* Grade = ZConsoleServices::GetItemGradeString(m_pProduct->Grade)) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, m_pProduct->Name);
            Device->DrawTextW(Size.Width + 60, 48, TextColor, *FString::Printf(TEXT("`%s`"), Grade), 1);
        }
        RecipeLabelLine(Device, 58, 64, MP_LABEL, FString::Printf(TEXT("%d"), m_nMPCost));
        RecipeLabelLine(Device, 58, 80, RATE_LABEL, FString::Printf(TEXT("%d%%"), m_nRate));
        RecipeLabelLine(Device, 58, 96, COUNT_LABEL, FString::Printf(TEXT("%d"), m_nProductCount));
    }
    if (const TCHAR* L = GQ5GameData.GetSystemString(INGREDIENT_LABEL)) Device->DrawTextW(11, 124, TextColor, L);
    if (const TCHAR* L = GQ5GameData.GetSystemString(RESULT_LABEL)) Device->DrawTextW(11, 290, TextColor, L);
    // A 34-pixel outline is stretched to 36 at 205,70, framing the 32-pixel tree button at 206,71
    // by one pixel.
    if (m_pOutlineNow) Device->DrawTexture(205, 70, 36, 36, 0, 0, 34, 34, m_pOutlineNow, 255);
    const FString Result = MakeResultText();
    if (Result.Len()) {
        // WrapsResult chooses between wrapping and a single line. Wrapped lines fit the window
        // width minus 30 and are spaced 14 pixels apart from y 329.
        if (WrapsResult()) {
            const TArray<FString> Lines = RecipeWrap(Result, (INT)m_Rect.Width - 30);
            for (INT i = 0; i < Lines.Num(); i++) Device->DrawTextW(14, 329 + i * 14, ResultColor, *Lines(i));
        } else {
            Device->DrawTextW(14, 329, ResultColor, *Result);
        }
    }
    // The product's held count, including the quest grid, is recounted on every paint; it is 0
    // before a recipe is set.
    RecipeLabelLine(Device, 14, 313, HELD_LABEL, FString::Printf(TEXT("%d"), m_nProductID ? RecipeHeldCount(m_nProductID, 1) : 0));
    if (const TCHAR* L = GQ5GameData.GetSystemString(GAUGE_LABEL)) Device->DrawTextW(18, 261, TextColor, L);
    const INT Bar = RecipeMPBarWidth(m_nMP, m_nMaxMP);
    // The 8 by 12 texture is tiled across Bar pixels; a zero width draws nothing.
    if (Bar > 0 && m_pMPTexture) Device->DrawTextureTiled(75, 261, Bar, 12, 0, 0, 8, 12, m_pMPTexture, 255);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCRecipeManufactureWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    const UBOOL bOver = IsOverTreeBtn(UnpackPointX(LParam), UnpackPointY(LParam));
    // The outline shows pressed while over the button, either on hover alone or, when
    // HoverNeedsPress, only after a press on the button.
    m_pOutlineNow = bOver && (!HoverNeedsPress() || m_bTreePressed) ? m_pOutlineDown : m_pOutline;
    return 1;
}

INT ZCRecipeManufactureWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    if (IsOverTreeBtn(UnpackPointX(LParam), UnpackPointY(LParam))) {
        m_bTreePressed = 1;
        m_pOutlineNow = m_pOutlineDown;
    }
    return 1;
}

INT ZCRecipeManufactureWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    (void)WParam, (void)LParam;
    // Any release restores the normal outline, wherever the pointer is.
    m_pOutlineNow = m_pOutline;
    m_bTreePressed = 0;
    return 1;
}

INT ZCRecipeManufactureWnd::OnMakeBtnClick() {
    if (GConsoleWnd) GConsoleWnd->RequestRecipeItemMakeSelf(m_nRecipeID);
    return 1;
}

INT ZCRecipeManufactureWnd::OnBackBtnClick() {
    guard(ZCRecipeManufactureWnd::OnBackBtnClick);
    HideWindow();
    if (!GConsoleWnd) return 1;
    // Only book kinds 0 and 1 reopen a book; the close sound plays either way when the console
    // exists.
    if (m_nBookKind == 0 || m_nBookKind == 1) {
        Q5ParamStack Stack(10);
        Stack.PushBack(m_nBookKind);
        GConsoleWnd->RequestRecipeBookOpen(&Stack);
    }
    GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
    unguard;
}

INT ZCRecipeManufactureWnd::OnCloseBtnClick() {
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
}

INT ZCRecipeManufactureWnd::OnTreeBtnClick() {
    guard(ZCRecipeManufactureWnd::OnTreeBtnClick);
    ZCConsole* Root = RecipeRoot();
    // The tree window toggles: if shown it hides; otherwise it is cleared, filled with this
    // recipe, shown and focused.
    ZCRecipeGaraTreeWnd* Tree = Root ? Cast<ZCRecipeGaraTreeWnd>(Root->GetWnd(CWND_RecipeTree)) : nullptr;
    if (!Tree) return 1;
    if (Tree->IsShowWindow()) {
        Tree->HideWindow();
        return 1;
    }
    Tree->Clear();
    Tree->SetRecipe(m_nRecipeID);
    Tree->ShowWindow();
    Tree->SetFocus();
    return 1;
    unguard;
}

// ---- The order window -------------------------------------------------------------------------

ZCRecipeBuyManufactureWnd::ZCRecipeBuyManufactureWnd() {}

ZCRecipeBuyManufactureWnd::~ZCRecipeBuyManufactureWnd() { ConditionalDestroy(); }

void ZCRecipeBuyManufactureWnd::Clear() {
    ZCRecipeManufactureWnd::Clear();
    // Also resets the crafter and fee, which the base Clear keeps.
    m_nCrafterID = 0;
    m_nFee = 0;
}

INT ZCRecipeBuyManufactureWnd::OnMakeBtnClick() {
    // A shop order sends the crafter, the recipe and the fee instead of a self-make request.
    if (GConsoleWnd) GConsoleWnd->RequestRecipeShopMakeItem(m_nCrafterID, m_nRecipeID, m_nFee);
    return 1;
}

INT ZCRecipeBuyManufactureWnd::OnBackBtnClick() {
    HideWindow();
    if (GConsoleWnd) {
        // Back asks for the previous shop page of the same crafter instead of reopening a book.
        GConsoleWnd->RequestRecipeShopPrev(m_nCrafterID);
        GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    }
    return 1;
}

INT ZCRecipeBuyManufactureWnd::OnCloseBtnClick() {
    HideWindow();
    return 1;
}
