// The recipe book, the crafting window, the ingredient tree and the manufacture shops: the
// console's recipe events, held counts, the MP bar, result lines, the tree's shape over a
// cyclic recipe set, the owner's list and the visitor's order.
#include <gtest/gtest.h>

#include "ShopsTestSupport.h"
#include "UnClient.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZCRecipeShopWnd.h"
#include "ZCRecipeTreeWnd.h"
#include "ZCRecipeWnd.h"
#include "ZFrameCtrl.h"
#include "ZInvenDropTargets.h"

namespace {

// A hot-bar slot as a drop target.
class FTestShortcutSlot : public ZCWnd, public ZItemShortcutSlotTarget {
public:
    INT GetShortcutID() override { return 17; }
};

// Recipes: 10 makes the greatsword (90 %) of a sword, five potions and two maps; 11 makes
// the sword (100 %) of three scrolls and a charm; 12 makes potions below 100 %; 13 makes the
// scroll (100 %) of a sword, which loops back to recipe 11.
const char* const GTestRecipes =
    "index\tproduct\trate\trecipe item\tlevel\tcount\tmp\tbook\tingredients\n"
    "10\t3\t90\t25\t2\t1\t30\t1\t1:1,20:5,30:2\n"
    "11\t1\t100\t26\t1\t2\t12\t0\t21:3,22:1\n"
    "12\t20\t70\t27\t1\t10\t5\t1\t23:1\n"
    "13\t21\t100\t28\t1\t1\t5\t1\t1:1\n";
// The recipes' own items.
const char* const GTestRecipeItems =
    "id\tname\tadditional\tkind\tdata type\tconsume\tdescription\ticon\tp0\tp1\n"
    "26\tSword recipe\t\t2\t0\t0\tTeaches.\tDefault.WhiteTexture\t0\t0\n"
    "27\tPotion recipe\t\t2\t0\t0\tTeaches.\tDefault.WhiteTexture\t0\t0\n"
    "28\tScroll recipe\t\t2\t0\t0\tTeaches.\tDefault.WhiteTexture\t0\t0\n";

class FCraftingTest : public FShopsTest {
protected:
    enum { OwnerID = 700 };
    void SetUp() override {
        FShopsTest::SetUp();
        GQ5GameData.ParseItems(appFromUTF8(GTestRecipeItems), TEXT("crafting test"));
        GQ5GameData.ParseRecipes(appFromUTF8(GTestRecipes), TEXT("crafting test"));
        FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n");
        Msgs += TEXT("959\t$s1 x$s2 made.\tNone\tNone\t0\tFFDCDCDC\n960\t$s1 failed.\tNone\tNone\t0\tFFDCDCDC\n");
        for (INT Id : {74, 963, 1383}) Msgs += FString::Printf(TEXT("%d\tm%d $s1\tNone\tNone\t0\tFFDCDCDC\n"), Id, Id);
        GQ5GameData.ParseSystemMsgs(Msgs, TEXT("crafting test"));
        FString Strings = TEXT("id\ttext\n");
        for (INT Id : {663, 1212, 1213, 1214, 1215}) Strings += FString::Printf(TEXT("%d\tS%d\n"), Id, Id);
        GQ5GameData.ParseSystemStrings(Strings, TEXT("crafting test"));
        User Owner;
        Owner.ID = OwnerID;
        Owner.Name = TEXT("Smith");
        Net->AddUser(Owner);
    }
    ZCRecipeBookWnd* Book() { return RowWnd<ZCRecipeBookWnd>(CWND_RecipeBook, LeftX, LeftY, 256, 401); }
    ZCRecipeManufactureWnd* Craft() { return RowWnd<ZCRecipeManufactureWnd>(CWND_RecipeManufacture, RightX, RightY, 256, 401); }
    ZCRecipeGaraTreeWnd* Tree() { return RowWnd<ZCRecipeGaraTreeWnd>(CWND_RecipeTree, RightX, RightY, 256, 401); }
    ZCRecipeShopWnd* OwnerShop() { return RowWnd<ZCRecipeShopWnd>(CWND_RecipeShop, LeftX, LeftY, 256, 401); }
    ZCRecipeBuyListWnd* List() { return RowWnd<ZCRecipeBuyListWnd>(CWND_RecipeBuyList, LeftX, LeftY, 256, 401); }
    ZCRecipeBuyManufactureWnd* Order() {
        return RowWnd<ZCRecipeBuyManufactureWnd>(CWND_RecipeBuyManufacture, RightX, RightY, 256, 401);
    }
    void OpenCraft(INT Recipe, INT MP, INT MaxMP, INT Result, INT BookKind) {
        Book();
        Craft();
        Tree();
        Q5ParamStack Stack(10);
        for (INT V : {Recipe, MP, MaxMP, Result, BookKind}) Stack.PushBack(V);
        Console->OpenRecipeManufactureEvent(&Stack);
    }
    // The console sounds since the last call, by index; the buttons' own click left out.
    enum { ClickSound = 0 };
    std::vector<INT> TakeSounds() {
        std::vector<INT> Out;
        for (const FString& Call : Engine->Client->Calls)
            for (INT i = 0; i < ZConsoleWnd::GetConsoleSoundCount(); i++)
                if (i != ClickSound && Call.ExactEquals(FString::Printf(TEXT("PlaySound(%s)"), ZConsoleWnd::GetConsoleSoundName(i))))
                    Out.push_back(i);
        Engine->Client->Calls.Empty();
        return Out;
    }
    static std::string Title(ZCWnd* W) {
        return W->m_pFrameCtrl && W->m_pFrameCtrl->GetTitleText() ? ToUtf8(W->m_pFrameCtrl->GetTitleText()) : "";
    }
    // Each ingredient as "<class>:<held>/<needed>[!]" (! when short).
    static std::string Ingredients(ZCRecipeManufactureWnd* W) {
        std::string Out;
        ZCItemWnd* Grid = W->GetIngredientGrid();
        for (INT i = 0; i < Grid->GetItemNum(); i++) {
            const ZCItem* I = Grid->GetItem(i);
            Out += (Out.empty() ? "" : ",") + std::to_string(I->ClassID) + ":" + std::to_string(I->Count) + "/" +
                   std::to_string(I->Reserved) + (ZCRecipeManufactureItemWnd::IsShort(I) ? "!" : "");
        }
        return Out;
    }
    // The tree's nodes depth first as "class(held/needed)" with children in brackets.
    static std::string Shape(const ZCGaraTVItem* Node) {
        if (!Node) return "";
        std::string Out = std::to_string(Node->m_Info.ID);
        if (Node->m_Info.Kind != 1) Out += "(" + std::to_string(Node->m_Info.Reserved[1]) + "/" + std::to_string(Node->m_Info.Reserved[0]) + ")";
        if (Node->GetChildCount()) {
            Out += "[";
            for (INT i = 0; i < Node->GetChildCount(); i++) Out += (i ? " " : "") + Shape(Node->GetChild(i));
            Out += "]";
        }
        return Out;
    }
};

// ---- The recipe book ------------------------------------------------------------------------

TEST_F(FCraftingTest, BookKindSetsTitleAndTheLimitOfItsCounter) {
    Book();
    Q5ParamStack Limits(10);
    for (INT V : {0, 0, 0, 0, 0, 50, 100}) Limits.PushBack(V);
    Console->SetShopWindowValues(&Limits);
    Console->OpenRecipeBook(1, 0);
    for (INT R : {10, 11, 999, 12}) Console->AddRecipeBookItem(R);  // 999: no such recipe
    EXPECT_EQ(Title(Book()), "S1214");
    EXPECT_EQ(ToUtf8(Book()->MakeCounterText()), "(3/100)");
    Console->OpenRecipeBook(0, 0);
    EXPECT_EQ(Title(Book()), "S1215");
    EXPECT_EQ(ToUtf8(Book()->MakeCounterText()), "(0/50)");
    Console->OpenRecipeBook(2, 0);
    EXPECT_EQ(Title(Book()), "S1215");  // another kind keeps the title, counts against kind 0
    EXPECT_EQ(ToUtf8(Book()->MakeCounterText()), "(0/50)");
    // A row: server id the recipe, class the recipe item, icon of the product.
    Console->AddRecipeBookItem(10);
    const ZCItem* Row = Book()->GetGrid()->GetItem(0);
    EXPECT_EQ(Row->ServerID, 10);
    EXPECT_EQ(Row->ClassID, TI_Recipe);
    EXPECT_EQ(Row->Level, 2);
    EXPECT_EQ(ToUtf8(Row->Name), "Recipe");
    EXPECT_EQ(ToUtf8(Row->IconName), "Default.WhiteTexture");
}

TEST_F(FCraftingTest, BookDropsAndDoubleClickSendTheirRequests) {
    Book();
    Console->OpenRecipeBook(1, 0);
    Console->AddRecipeBookItem(11);
    ZCRecipeBookWnd* B = Book();
    FTestShortcutSlot* Slot = MakeChild(new FTestShortcutSlot(), 300, 420, 32, 32, ZWS_SHOW);
    const ZCPoint Icon = Cell(B->GetGrid(), 0);
    const ZCRect R = B->GetWindowRect();
    Net->ClearRequests();
    Send(WM_LBUTTONDBLCLK, Icon.X, Icon.Y);
    Send(WM_LBUTTONUP, Icon.X, Icon.Y);
    EXPECT_EQ(Requests(), "NetRecipeMakeInfo(11)");
    // Onto the trash: the question first, its OK deletes.
    Net->ClearRequests();
    Drag(Icon.X, Icon.Y, R.X + ZCRecipeBookWnd::TrashX + 10, R.Y + ZCRecipeBookWnd::TrashY + 10);
    EXPECT_EQ(OpenDialog(), "34 msg=m74 Sword recipe r=11 count=0 edit=0");
    Console->m_pGaraDialogBox1->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetRecipeItemDelete(11)");
    EXPECT_EQ(B->GetGrid()->GetItemNum(), 1);  // the server's answer removes it
    // Onto a hot-bar slot; onto nothing.
    Net->ClearRequests();
    Drag(Icon.X, Icon.Y, 310, 430);
    Drag(Icon.X, Icon.Y, 620, 460);
    EXPECT_EQ(Requests(), "NetShortCutReg(5, 17, 11, 1)");
    (void)Slot;
}

// ---- The crafting window -----------------------------------------------------------------------

TEST_F(FCraftingTest, CraftingCountsHeldIngredientsAndFollowsTheBook) {
    SendList({Rec(1, TI_Sword, KIND_Weapon), Rec(2, TI_Potion, KIND_Other, 3), Rec(3, TI_Potion, KIND_Other, 1),
              Rec(4, TI_Map, KIND_Quest, 2)});
    Book()->ShowWindow();
    OpenCraft(10, 30, 100, -1, 1);
    ZCRecipeManufactureWnd* W = Craft();
    EXPECT_FALSE(Book()->IsShowWindow());
    EXPECT_TRUE(W->IsShowWindow());
    EXPECT_EQ(W->GetWindowRect().X, Book()->GetWindowRect().X);  // in the book's place
    // Potions are short (4 of 5); the maps are held in the quest grid.
    EXPECT_EQ(Ingredients(W), "1:1/1,20:4/5!,30:2/2");
    EXPECT_EQ(W->GetCrafterID(), (INT)PlayerID);
    Net->ClearRequests();
    Click(W->GetMakeButton());
    EXPECT_EQ(Requests(), "NetRecipeItemMakeSelf(10)");
    // Back to the book of its kind; a kind of no book only closes. Both sound the close.
    struct {
        INT Kind;
        const char* Request;
    } Backs[] = {{1, "NetRecipeBookOpen(1)"}, {0, "NetRecipeBookOpen(0)"}, {3, ""}};
    for (const auto& C : Backs) {
        OpenCraft(10, 30, 100, -1, C.Kind);
        Net->ClearRequests();
        TakeSounds();
        Click(W->GetBackButton());
        EXPECT_EQ(Requests(), C.Request) << C.Kind;
        EXPECT_EQ(TakeSounds(), std::vector<INT>{6}) << C.Kind;
        EXPECT_FALSE(W->IsShowWindow());
    }
    // An unknown recipe changes nothing.
    Book()->ShowWindow();
    OpenCraft(999, 1, 1, 1, 1);
    EXPECT_TRUE(Book()->IsShowWindow());
}

TEST_F(FCraftingTest, ResultLineAndMPBar) {
    struct {
        INT MP, MaxMP, Width;
    } Bars[] = {{30, 100, 49}, {0, 100, 0}, {150, 100, 165}, {-5, 100, 0}, {5, 0, 0}, {1000000000, 1000000000, 165},
                 // the server's numbers at the ends of an int: full, or nothing
                 {2147483647, 1, 165}, {-2147483647 - 1, -1, 0}};
    for (const auto& C : Bars) EXPECT_EQ(RecipeMPBarWidth(C.MP, C.MaxMP), C.Width) << C.MP << "/" << C.MaxMP;
    struct {
        INT Recipe, Result;
        const char* Line;
    } Results[] = {{11, 1, "Sword x2 made."}, {11, 0, "Sword failed."}, {11, -1, ""}, {12, 1, "Potion x10 made."}};
    for (const auto& C : Results) {
        OpenCraft(C.Recipe, 10, 10, C.Result, 1);
        EXPECT_EQ(ToUtf8(Craft()->MakeResultText()), C.Line) << C.Recipe << " " << C.Result;
    }
}

TEST_F(FCraftingTest, CrafterMPFollowsOnlyItsOwnCrafter) {
    OpenCraft(11, 10, 100, -1, 1);
    List();
    Order();
    Console->OpenRecipeBuyList(OwnerID, 20, 200, 0);
    Console->OpenRecipeBuyManufacture(OwnerID, 11, 30, 200, -1, 500);
    Console->OpenRecipeBuyList(OwnerID, 20, 200, 0);
    Console->UpdateCrafterGauge(OwnerID, 77);
    EXPECT_EQ(Craft()->GetMP(), 10);
    EXPECT_EQ(List()->GetMP(), 77);
    EXPECT_EQ(Order()->GetMP(), 77);
    Console->UpdateCrafterGauge(PlayerID, 55);
    EXPECT_EQ(Craft()->GetMP(), 55);
    EXPECT_EQ(List()->GetMP(), 77);
    Console->UpdateCrafterGauge(12345, 1);
    EXPECT_EQ(Craft()->GetMP(), 55);
}

// ---- The ingredient tree ------------------------------------------------------------------------

TEST_F(FCraftingTest, TreeExpandsFullRateRecipesAndStopsAtALoop) {
    SendList({Rec(1, TI_Scroll, KIND_Other, 2), Rec(2, TI_Map, KIND_Quest, 2), Rec(3, TI_Potion, KIND_Other, 4)});
    OpenCraft(10, 30, 100, -1, 1);
    Click(Craft()->GetTreeButton());
    ZCRecipeGaraTreeWnd* T = Tree();
    EXPECT_TRUE(T->IsShowWindow());
    EXPECT_EQ(T->GetMPCost(), 30);
    EXPECT_EQ(T->GetRate(), 90);
    EXPECT_EQ(T->GetLevel(), 2);
    // The greatsword: its sword is made at 100 % (scrolls and a charm), the scroll again at
    // 100 % from a sword, which is on the path and stays a leaf; potions are made below
    // 100 % and stay leaves; maps count the main grid only.
    EXPECT_EQ(Shape(T->GetTree()->GetRootItem()), "3[1(0/1)[21(2/3)[1(0/1)] 22(0/1)] 20(4/5) 30(0/2)]");
    // The same button closes it.
    Click(Craft()->GetTreeButton());
    EXPECT_FALSE(T->IsShowWindow());
    // An unknown recipe leaves it empty.
    T->Clear();
    T->SetRecipe(999);
    EXPECT_EQ(T->GetTree()->GetRootItem(), nullptr);
    EXPECT_EQ(T->GetMPCost(), 0);
}

// ---- The manufacture shops ----------------------------------------------------------------------

// The up button takes the selected recipe off the list; the selection goes with it, so a
// second press takes nothing (the row that moved into its place was never chosen).
TEST_F(FCraftingTest, TheUpButtonTakesOffTheChosenRecipeOnly) {
    OwnerShop();
    Console->OpenRecipeShop(1, 0, 0);
    for (INT R : {10, 11, 12}) Console->AddRecipeShopFirstListItem(R, 0);
    ZCRecipeShopWnd* W = OwnerShop();
    for (INT i : {0, 1, 2}) {
        DoubleClick(W->GetLearnedGrid(), i);
        Answer(TEXT("100"));
    }
    ASSERT_EQ(W->GetListGrid()->GetItemNum(), 3);
    Select(W->GetListGrid(), 1);
    const struct {
        const char* Why;
        INT Left;
    } Presses[] = {{"the chosen recipe", 2}, {"nothing chosen any more", 2}};
    for (const auto& P : Presses) {
        W->WindowProc(WM_Q5_CONTROLNOTIFY, ZCRecipeShopWnd::UP_ID, 0);
        EXPECT_EQ(W->GetListGrid()->GetItemNum(), P.Left) << P.Why;
    }
    Net->ClearRequests();
    W->WindowProc(WM_Q5_CONTROLNOTIFY, ZCRecipeShopWnd::OK_ID, 0);
    EXPECT_EQ(Requests(), "NetRecipeShopListSet(2, 10, 100, 12, 100)");
}

TEST_F(FCraftingTest, OwnerListTakesEachRecipeOnceAndIsSentInOrder) {
    OwnerShop();
    Console->OpenRecipeShop(1, 0, 0);
    EXPECT_EQ(Title(OwnerShop()), "S1212");
    for (INT R : {10, 11, 12}) Console->AddRecipeShopFirstListItem(R, 0);
    ZCRecipeShopWnd* W = OwnerShop();
    auto List = [&](INT Index, const TCHAR* Fee) {
        DoubleClick(W->GetLearnedGrid(), Index);
        EXPECT_EQ(OpenDialog().substr(0, 7), "35 msg=");
        Answer(Fee);
    };
    List(1, TEXT("300"));
    List(0, TEXT("1200"));
    List(1, TEXT("999"));  // listed already: keeps 300
    EXPECT_EQ(W->GetListGrid()->GetItemNum(), 2);
    EXPECT_EQ(ToUtf8(W->MakeCounterText()), "(2/20)");
    Net->ClearRequests();
    W->WindowProc(WM_Q5_CONTROLNOTIFY, ZCRecipeShopWnd::OK_ID, 0);
    EXPECT_EQ(Requests(), "NetRecipeShopListSet(2, 11, 300, 10, 1200)");
    EXPECT_FALSE(W->IsShowWindow());

    // An empty list goes too; modes other than 1 take the other title; a hidden window's
    // close sends nothing, a shown one quits.
    Console->OpenRecipeShop(0, 0, 0);
    EXPECT_EQ(Title(W), "S1213");
    Net->ClearRequests();
    W->WindowProc(WM_Q5_CONTROLNOTIFY, ZCRecipeShopWnd::OK_ID, 0);
    EXPECT_EQ(Requests(), "NetRecipeShopListSet(0)");
    Net->ClearRequests();
    W->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "");
    Console->OpenRecipeShop(1, 0, 0);
    W->HideWindowWithPacket();
    EXPECT_EQ(Requests(), "NetRecipeShopManageQuit()");
}

TEST_F(FCraftingTest, VisitorPicksARowAndOrdersAtTheFeeOfTheOrderDetails) {
    SendList({Rec(1, TI_Scroll, KIND_Other, 3), Rec(2, TI_Map, KIND_Quest, 4), Rec(3, TI_Sword, KIND_Weapon)});
    List();
    Order();
    Tree();
    Console->OpenRecipeBuyList(OwnerID, 50, 100, 1234567);
    for (INT R : {10, 11, 12, 13, 10, 11, 12}) Console->AddRecipeBuyListItem(R, 0, 100 * R);
    ZCRecipeBuyListWnd* L = List();
    EXPECT_EQ(Title(L), "S663-Smith");
    ZCRecipeListBox* Box = L->GetList();
    EXPECT_EQ(Box->GetRecipeRowNum(), 7);
    // Rows are 46 high with a 4-pixel gap that belongs to the row above.
    const ZCRect R = Box->GetWindowRect();
    struct {
        INT Y, Row;
    } Hits[] = {{4, 0}, {49, 0}, {53, 0}, {54, 1}, {4 + 4 * 50 + 40, 4}, {3, -1}};
    for (const auto& H : Hits) EXPECT_EQ(Box->GetRowAt(R.X + 20, R.Y + H.Y), H.Row) << H.Y;
    // A click asks for the row's recipe.
    Net->ClearRequests();
    Click(ZCPoint(R.X + 20, R.Y + 4 + 50 + 10));
    EXPECT_EQ(Requests(), "NetRecipeShopMakeInfo(700, 11)");
    L->OnPaint(&Device);
    EXPECT_EQ(ToUtf8(L->GetAmountBox()->GetText()), "1,234,567");

    // The order details open the order window in the list's place, with their own fee.
    Console->OpenRecipeBuyManufacture(OwnerID, 11, 40, 100, 1, 750);
    ZCRecipeBuyManufactureWnd* O = Order();
    EXPECT_FALSE(L->IsShowWindow());
    EXPECT_TRUE(O->IsShowWindow());
    EXPECT_EQ(Ingredients(O), "21:3/3,22:0/1!");
    EXPECT_EQ(ToUtf8(O->MakeResultText()), "Sword x2 made.");
    Net->ClearRequests();
    Click(O->GetMakeButton());
    EXPECT_EQ(Requests(), "NetRecipeShopMakeItem(700, 11, 750)");
    // Close only hides; back asks for the list again, with the close sound.
    Net->ClearRequests();
    TakeSounds();
    Click(O->GetCloseButton());
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(TakeSounds(), std::vector<INT>{});
    Console->OpenRecipeBuyManufacture(OwnerID, 11, 40, 100, 1, 750);
    Click(O->GetBackButton());
    EXPECT_EQ(Requests(), "NetRecipeShopPrev(700)");
    EXPECT_EQ(TakeSounds(), std::vector<INT>{6});
    // An unknown recipe opens no order.
    Console->OpenRecipeBuyList(OwnerID, 50, 100, 0);
    Console->OpenRecipeBuyManufacture(OwnerID, 999, 40, 100, 1, 750);
    EXPECT_TRUE(L->IsShowWindow());
}

}  // namespace
