// ZCRecipeGaraTreeWnd, its holder and its tree: the ingredient tree of a recipe.
#include "ZCRecipeTreeWnd.h"

#include <memory>

#include "GameData.h"
#include "WinMessages.h"
#include "ZButton.h"
#include "ZCRecipeWnd.h"
#include "ZConsoleWindow.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZItem.h"

// Builds and draws the ingredient tree of one recipe. SetRecipe looks the recipe up by index,
// fills the header fields and the product item, then asks the holder's AddRecipeNode for the root.
// AddRecipeNode recurses through the ingredients, and it stops at any item already on the path.
// The holder creates the ZCRecipeGaraTree child in its OnCreate, so nodes can only be added after
// creation. On each paint the tree clears its hovered node, and DrawItem then lays out, draws and
// hover-tests every node recursively. SetRecipe does not empty the tree, so the crafting window
// calls Clear before it.
VELPANE_CONSOLE_WINDOW(ZCRecipeGaraTreeWnd)

namespace {

// TreeIconSize is the square of each node's back plate and TreeSignSize the plus or minus sign.
// The root offset of 15 by 5 leaves room for the sign, which is drawn 14 pixels left of a node.
constexpr INT TreeIconSize = 32, TreeSignSize = 12, TreeRootX = 15, TreeRootY = 5;
constexpr DWORD TreeTextColor = 0xFFDCDCDC;

// Whether the item is Node itself or one of its ancestors.
UBOOL TreeIsOnPath(const ZCGaraTVItem* Node, INT ClassID) {
    // Walks parent links upward. A null Node, as the root has for its parent, yields 0, so the
    // product at the root is never treated as a loop.
    for (; Node; Node = Node->m_pParentItem)
        if (Node->m_Info.ID == ClassID) return 1;
    return 0;
}

void TreeDraw(ZCGDevice* Device, UTexture* Texture, INT X, INT Y, INT W, INT H) {
    // Stretches the whole texture into W by H. A null device or a texture that failed to load
    // draws nothing instead of failing.
    if (Device && Texture) Device->DrawTexture(X, Y, W, H, 0, 0, Texture->USize, Texture->VSize, Texture, 255);
}

}  // namespace

// ---- The tree -------------------------------------------------------------------------------

ZCRecipeGaraTree::ZCRecipeGaraTree() {}

ZCRecipeGaraTree::~ZCRecipeGaraTree() { ConditionalDestroy(); }

INT ZCRecipeGaraTree::OnCreate() {
    guard(ZCRecipeGaraTree::OnCreate);
    ZCGaraTree::OnCreate();
    m_pClosedBack = LoadTexture(TEXT("Q5UI.RecipeWnd.RecipeTreeIconBack"), 0);
    m_pOpenBack = LoadTexture(TEXT("Q5UI.RecipeWnd.RecipeTreeIconBack_click"), 0);
    m_pLeafBack = LoadTexture(TEXT("Q5UI.RecipeWnd.RecipeTreeIconDisableBack"), 0);
    m_pPlus = LoadTexture(TEXT("Q5UI.RecipeWnd.TreePlus"), 0);
    m_pMinus = LoadTexture(TEXT("Q5UI.RecipeWnd.TreeMinus"), 0);
    // Overlay drawn on a node whose held count is below its needed count.
    m_pShort = LoadTexture(TEXT("Default.ChatBack"), 0);
    return 1;
    unguard;
}

INT ZCRecipeGaraTree::OnPaint(ZCGDevice* Device) {
    // Reset before every paint so DrawItem sets the hover afresh; when the mouse is over no node
    // it stays null.
    m_pHovered = nullptr;
    return ZCGaraTree::OnPaint(Device);
}

INT ZCRecipeGaraTree::OnPostPaint(ZCGDevice* Device) {
    // The hovered node's own window draws its name as the tooltip.
    (void)Device;
    return 1;
}

INT ZCRecipeGaraTree::DrawItem(ZCGDevice* Device, ZCGaraTVItem* Item, INT X, INT Y) {
    guard(ZCRecipeGaraTree::DrawItem);
    // A null item adds no height to its parent's total.
    if (!Item) return 0;
    // The root stands in from the tree's corner, room for its sign on the left.
    if (Item == m_pRoot && X == 0 && Y == 0) X = TreeRootX, Y = TreeRootY;
    const ZCGaraTVItemInfo& Info = Item->m_Info;
    const UBOOL bHasChildren = Item->m_Children.Num() > 0;
    // Parents get extra width for the expand area. The width is then clipped to the space left in
    // the tree. For example, with X 200 in a 240-wide tree, Room is 40 and W becomes 40; when Room
    // is 1 or less, W is 1, so it is never zero or negative.
    INT W = Info.ItemWidth + (bHasChildren ? ZGARATREE_EXPAND_WIDTH : 0);
    const INT Room = (INT)m_Rect.Width - X;
    if (W > Room) W = Room > 1 ? Room : 1;
    Item->SetPosition(X, Y, W, Info.ItemHeight, 0, 0, 3);
    // Only nodes inside the visible area keep a shown window.
    if (IsItemInView(Item)) Item->ShowWindow();
    else Item->HideWindow();

    if (Device) {
        TreeDraw(Device, Info.Icon, X, Y, Info.IconWidth, Info.IconHeight);
        // An expanded parent gets the open plate and minus, a collapsed parent the closed plate
        // and plus, and a leaf the disabled plate with no sign.
        if (bHasChildren && Item->m_bExpanded) {
            TreeDraw(Device, m_pOpenBack, X, Y, TreeIconSize, TreeIconSize);
            TreeDraw(Device, m_pMinus, X - 14, Y + 10, TreeSignSize, TreeSignSize);
        } else if (bHasChildren) {
            TreeDraw(Device, m_pClosedBack, X, Y, TreeIconSize, TreeIconSize);
            TreeDraw(Device, m_pPlus, X - 14, Y + 10, TreeSignSize, TreeSignSize);
        } else {
            TreeDraw(Device, m_pLeafBack, X, Y, TreeIconSize, TreeIconSize);
        }
        Device->DrawTextW(X + Info.IconWidth + 5, Y + 4, TreeTextColor, Info.Label);
        if (Item != m_pRoot) {
            // Needed and held counts come from AddRecipeNode. Held 2 and needed 5 prints "(2/5)"
            // and lays the short overlay on the icon. The root shows neither.
            const INT Needed = Info.Reserved[0], Held = Info.Reserved[1];
            Device->DrawTextW(X + Info.IconWidth + 5, Y + 18, TreeTextColor, *FString::Printf(TEXT("(%d/%d)"), Held, Needed));
            if (Held < Needed) TreeDraw(Device, m_pShort, X, Y, TreeIconSize, TreeIconSize);
        }
    }

    // Returns the node's own icon height plus a 5-pixel gap, plus the height of each child
    // subtree; children are indented by half the icon width. Three 32-pixel leaves under an
    // expanded parent give 37 + 37 + 37 = 111.
    INT H = Info.IconHeight + 5;
    if (bHasChildren) {
        if (Item->m_bExpanded) {
            for (ZCGaraTVItem* Child : Item->m_Children)
                if (Child) H += DrawItem(Device, Child, X + Info.IconWidth / 2, Y + H);
        } else {
            // A collapsed parent hides all its descendants' windows, so they do not stay shown at
            // positions from an earlier expanded paint.
            HideSubtree(Item);
        }
    }
    const ZCRect R = Item->GetWindowRect();
    // Bounds are inclusive. Because this runs after the children are drawn, a node matched later
    // in drawing order replaces an earlier match.
    if (m_nLastMouseX >= R.X && m_nLastMouseX <= R.X + R.Width && m_nLastMouseY >= R.Y && m_nLastMouseY <= R.Y + R.Height)
        m_pHovered = Item;
    return H;
    unguard;
}

// ---- The holder -------------------------------------------------------------------------------

ZCRecipeGaraTreeCtrl::ZCRecipeGaraTreeCtrl() {}

ZCRecipeGaraTreeCtrl::~ZCRecipeGaraTreeCtrl() { ConditionalDestroy(); }

INT ZCRecipeGaraTreeCtrl::OnCreate() {
    guard(ZCRecipeGaraTreeCtrl::OnCreate);
    ZCScrollWnd::OnCreate();
    ZCRecipeGaraTree* Tree = new ZCRecipeGaraTree();
    Tree->SetControlID(TREE_ID);
    // The tree takes the holder's full height and leaves a 15-pixel strip on the holder's right.
    Tree->SetPosition(0, 0, (INT)m_Rect.Width - 15, (INT)m_Rect.Height, 0, 0, 3);
    // AddRecipeNode returns null while this is null.
    m_pTree = AdoptChild(Tree, ZWS_SHOW);
    return 1;
    unguard;
}

ZCGaraTVItem* ZCRecipeGaraTreeCtrl::AddRecipeNode(INT ClassID, INT Rate, INT Needed, ZCGaraTVItem* Parent) {
    guard(ZCRecipeGaraTreeCtrl::AddRecipeNode);
    if (!m_pTree) return nullptr;
    // If ClassID is already on the path from Parent to the root, no recipe is looked up and the
    // node stays a leaf. For example, if A needs B and B's recipe needs A, the A under B gets no
    // children.
    const UBOOL bLoops = TreeIsOnPath(Parent, ClassID);
    // The root uses the recipe's own rate. Every ingredient is looked up with FULL_RATE, so only a
    // recipe that makes it at 100 percent expands it.
    const FQ5RecipeData* Recipe = bLoops ? nullptr : GQ5GameData.GetRecipeDataBy2Condition(ClassID, Rate);
    const FQ5ItemData* Data = GQ5GameData.GetItemData(ClassID);
    // A recipe whose product the item data does not know is ignored, which leaves the node a leaf.
    if (Recipe && !GQ5GameData.GetItemData(Recipe->ProductID)) Recipe = nullptr;
    // An item unknown to the game data gets no node, and therefore no subtree, while its siblings
    // are still added.
    if (!Data) return nullptr;
    std::unique_ptr<ZCGaraTVItemInfo> Info(new ZCGaraTVItemInfo());
    Info->Icon = LoadTexture(Data->IconName.Len() ? *Data->IconName : TEXT("Default.BlackTexture"), 1);
    Info->IconWidth = Info->IconHeight = 32;
    Info->SetLabel(*Data->Name);
    Info->SetText(*Data->Description);
    Info->ID = ClassID;
    // Kind 1 marks the root; every child is Kind 0.
    Info->Kind = Parent ? 0 : 1;
    Info->Reserved[0] = Needed;
    // The 0 makes the held count cover only the main inventory grid, not the quest grid.
    Info->Reserved[1] = RecipeHeldCount(ClassID, 0);
    ZCGaraTVItem* Node = m_pTree->InsertItem(Info.get(), Parent);
    // Each ingredient becomes a child with its own needed count. Recursion ends at leaves and at
    // loops, since a repeated class id on the path yields no recipe.
    if (Node && Recipe)
        for (INT i = 0; i < Recipe->Ingredients.Num(); i++)
            AddRecipeNode(Recipe->Ingredients(i).ClassID, FULL_RATE, Recipe->Ingredients(i).Count, Node);
    return Node;
    unguard;
}

// ---- The window ---------------------------------------------------------------------------------

ZCRecipeGaraTreeWnd::ZCRecipeGaraTreeWnd() { m_pProduct = new ZCItem(); }

ZCRecipeGaraTreeWnd::~ZCRecipeGaraTreeWnd() {
    // Child windows are destroyed before the product item is freed.
    ConditionalDestroy();
    delete m_pProduct;
    m_pProduct = nullptr;
}

INT ZCRecipeGaraTreeWnd::OnCreate() {
    guard(ZCRecipeGaraTreeWnd::OnCreate);
    ZCWnd::OnCreate();
    ZCFrameCtrl* Frame = new ZCFrameCtrl(1, 0, 0);
    Frame->SetControlID(FRAME_ID);
    Frame->SetPosition(0, 0, 256, 20);
    m_pFrameCtrl = AdoptChild(Frame, ZWS_SHOW);
    m_pBackTexture = LoadTexture(TEXT("Q5UI_VD3.RecipeWnd.Recipe5_Back"), 0);
    ZCRecipeGaraTreeCtrl* Ctrl = new ZCRecipeGaraTreeCtrl();
    Ctrl->SetPosition(9, 104, 240, 256);
    m_pTreeCtrl = AdoptChild(Ctrl, ZWS_SHOW | ZWS_POSTPAINT);
    ZCButton* Close = new ZCButton(TEXT("Q5UI_VD3.Button.Btn1_Normal"), TEXT("Q5UI_VD3.Button.Btn1_NormalOn"), 0);
    Close->SetControlID(CLOSE_ID);
    Close->SetPosition(91, 372, 76, 23);
    m_pCloseBtn = AdoptChild(Close, ZWS_SHOW);
    if (m_pCloseBtn) m_pCloseBtn->SetButtonName(CLOSE_TITLE);
    return 1;
    unguard;
}

INT ZCRecipeGaraTreeWnd::OnDestroy() {
    // Pointers to children are dropped so nothing uses them after the base destroys the windows.
    m_pTreeCtrl = nullptr;
    m_pCloseBtn = nullptr;
    return ZCWnd::OnDestroy();
}

INT ZCRecipeGaraTreeWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCRecipeGaraTreeWnd::WindowProc);
    // The base handles messages first; only an unhandled notify from the close button reaches
    // OnCloseBtnClick.
    if (ZCWnd::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == WM_Q5_CONTROLNOTIFY && (INT)WParam == CLOSE_ID) return OnCloseBtnClick();
    return 0;
    unguard;
}

void ZCRecipeGaraTreeWnd::Clear() {
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    // Resets the header numbers; the tree is emptied through the holder.
    m_nMPCost = m_nRate = m_nLevel = 0;
}

void ZCRecipeGaraTreeWnd::SetRecipe(INT RecipeID) {
    guard(ZCRecipeGaraTreeWnd::SetRecipe);
    // Looks the recipe up by index, not by product.
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(RecipeID);
    const FQ5ItemData* Product = Recipe ? GQ5GameData.GetItemData(Recipe->ProductID) : nullptr;
    // An unknown recipe or product returns here and leaves every field as it was.
    if (!Product) return;
    m_nMPCost = Recipe->MPCost;
    m_nRate = Recipe->Value;
    m_nLevel = Recipe->Level;
    if (m_pProduct) {
        ZItemInfo::CopyText(m_pProduct->IconName, *Product->IconName);
        m_pProduct->IconTexture = LoadTexture(Product->IconName.Len() ? *Product->IconName : TEXT("Default.BlackTexture"), 1);
        // The full name is written into the fixed name buffer of NameSize characters.
        ZConsoleWnd::GetItemFullName(m_pProduct->Name, ZItemInfo::NameSize, Recipe->ProductID);
        ZItemInfo::CopyText(m_pProduct->Description, *Product->Description);
        m_pProduct->Grade = Product->Grade;
        m_pProduct->ClassID = Recipe->ProductID;
    }
    // The root is added with no parent, a needed count of 0 and the recipe's own success rate.
    if (m_pTreeCtrl) m_pTreeCtrl->AddRecipeNode(Recipe->ProductID, Recipe->Value, 0, nullptr);
    unguard;
}

INT ZCRecipeGaraTreeWnd::OnCloseBtnClick() {
    // Empties the tree before hiding, so a later SetRecipe starts from no nodes.
    if (m_pTreeCtrl) m_pTreeCtrl->Clear();
    HideWindow();
    if (GConsoleWnd) GConsoleWnd->PlayConsoleSoundByIndex(CLOSE_SOUND);
    return 1;
}

INT ZCRecipeGaraTreeWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCRecipeGaraTreeWnd::OnPaint);
    if (!Device) return 1;
    // Later coordinates are relative to the window corner; the origin goes back to 0,0 at the end
    // for the next window.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (m_pBackTexture) Device->DrawTexture(0, 20, 256, 381, 0, 0, 256, 381, m_pBackTexture, 255);
    // The header is drawn only after SetRecipe has set a product class id.
    if (m_pProduct && m_pProduct->ClassID) {
        if (m_pProduct->IconTexture)
            Device->DrawTexture(16, 49, 32, 32, 0, 0, m_pProduct->IconTexture->USize, m_pProduct->IconTexture->VSize,
                                m_pProduct->IconTexture, 255);
        Device->DrawTextW(58, 48, TreeTextColor, m_pProduct->Name);
        if (const TCHAR* Grade = ZConsoleServices::GetItemGradeString(m_pProduct->Grade)) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, m_pProduct->Name);
            // The grade is placed 60 pixels past the name width, which is 2 pixels after the
            // name's end, since the name starts at 58.
            Device->DrawTextW(Size.Width + 60, 48, TreeTextColor, *FString::Printf(TEXT("`%s`"), Grade), 1);
        }
        RecipeDrawLabelLine(Device, 58, 64, ZCRecipeManufactureWnd::MP_LABEL, FString::Printf(TEXT("%d"), m_nMPCost));
        RecipeDrawLabelLine(Device, 58, 80, ZCRecipeManufactureWnd::RATE_LABEL, FString::Printf(TEXT("%d%%"), m_nRate));
        Device->DrawTextW(214, 77, TreeTextColor, *FString::Printf(TEXT("Lv.%d"), m_nLevel));
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}
