// The luxury exchange shop: products assembled from their item events, what they cost
// (items, PC-cafe and clan points), the quantity and the exchange question, and the item
// pane's stat lines by kind.
#include <gtest/gtest.h>

#include <set>

#include "ItemRecords.h"
#include "ShopsTestSupport.h"
#include "ZCVIPShopWnd.h"
#include "ZEditBox.h"
#include "ZNameCtrl.h"

namespace {

class FLuxuryShopTest : public FShopsTest {
protected:
    void SetUp() override {
        FShopsTest::SetUp();
        FString Strings = TEXT("id\ttext\n");
        for (INT Id : {52, 94, 95, 97, 98, 99, 111, 317, 388, 404, 496, 1277, 1311}) Strings += FString::Printf(TEXT("%d\tS%d\n"), Id, Id);
        GQ5GameData.ParseSystemStrings(Strings, TEXT("luxury test"));
        FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n1383\tExchange?\tNone\tNone\t0\tFFDCDCDC\n");
        GQ5GameData.ParseSystemMsgs(Msgs, TEXT("luxury test"));
    }
    ZCVIPShopWnd* Shop() { return RowWnd<ZCVIPShopWnd>(CWND_VIPShop, 0, 40, 512, 401); }
    static FQ5ProductRecord Product(INT Slot, INT Flag, INT ProductID, INT ClassID, INT Kind, INT Count = 1) {
        FQ5ProductRecord R;
        R.ItemIndex = Slot;
        R.ProductValue = Flag;
        R.ProductID = ProductID;
        R.ClassID = ClassID;
        R.Kind = Kind;
        R.Count = Count;
        return R;
    }
    static FQ5NeededItemRecord Needed(INT ProductID, INT ClassID, INT Count) {
        FQ5NeededItemRecord R;
        R.ProductID = ProductID;
        R.ClassID = ClassID;
        R.Count = Count;
        return R;
    }
    // The standard list: product 7 of a sword and five potions (quantity), product 8 a helm
    // (fixed quantity); 7 costs 300 PC-cafe points and 2 maps, 8 costs clan points.
    void OpenList() {
        Shop();
        Console->BeginVIPShopList(44);
        Console->AddProductItem(Product(0, 1, 7, TI_Sword, KIND_Weapon));
        Console->AddProductItem(Product(0, 0, 8, TI_Helm, KIND_Armor));
        Console->AddProductItem(Product(1, 1, 7, TI_Potion, KIND_Other, 5));
        Console->AddProductNeededItem(Needed(7, -100, 300));
        Console->AddProductNeededItem(Needed(7, TI_Map, 2));
        Console->AddProductNeededItem(Needed(7, TI_Unknown, 1));  // no such item: skipped
        Console->AddProductNeededItem(Needed(8, -200, 50));
        Console->EndVIPShopList();
    }
    std::string Needs(ZCVIPShopWnd* W) {
        std::string Out;
        for (INT i = 0; i < W->GetNeededPane()->GetNeededCount(); i++) {
            const ZVIPNeededItem* N = W->GetNeededPane()->GetNeeded(i);
            Out += (Out.empty() ? "" : ",") + ToUtf8(*N->Name) + "x" + std::to_string(N->Count) + "@" + ToUtf8(*N->IconName) +
                   "#" + std::to_string(N->ItemType);
        }
        return Out;
    }
};

TEST_F(FLuxuryShopTest, ProductsAssembleByIdAndCarryWhatTheyCost) {
    OpenList();
    ZCVIPShopWnd* W = Shop();
    EXPECT_TRUE(W->IsShowWindow());
    ASSERT_EQ(W->GetProductCount(), 2);
    EXPECT_EQ(W->GetProduct(0)->ItemCount, 2);  // the grid marks it with the plus icon
    EXPECT_EQ(W->GetProduct(1)->ItemCount, 1);
    EXPECT_EQ(Classes(W->GetGrid()), "1,10");   // one icon per product, its first item
    Select(W->GetGrid(), 0);
    EXPECT_EQ(W->GetItemPane()->GetShownCount(), 2);
    EXPECT_EQ(Needs(W), "S1277x300@icon.etc_i.etc_pccafe_point_i00#-1,Mapx2@Default.WhiteTexture#2");
    Select(W->GetGrid(), 1);
    EXPECT_EQ(Needs(W), "S1311x50@icon.etc_i.etc_bloodpledge_point_i00#-1");
}

TEST_F(FLuxuryShopTest, ItemEventsCannotWriteOutsideAProduct) {
    Shop();
    Console->BeginVIPShopList(1);
    Console->AddProductItem(Product(0, 1, 9, TI_Sword, KIND_Weapon));
    for (INT Slot : {50, -1, 1000}) Console->AddProductItem(Product(Slot, 1, 9, TI_Potion, KIND_Other));
    EXPECT_EQ(Shop()->GetProduct(0)->ItemCount, 1);
    for (INT i = 0; i < 80; i++) Console->AddProductItem(Product(1 + i % 49, 1, 9, TI_Potion, KIND_Other));
    EXPECT_EQ(Shop()->GetProduct(0)->ItemCount, (INT)FVIPProduct::MAX_ITEMS);
    // A product whose only item names a slot outside is no product at all.
    Console->AddProductItem(Product(77, 1, 10, TI_Helm, KIND_Armor));
    EXPECT_EQ(Shop()->GetProductCount(), 1);
    Console->EndVIPShopList();
    Select(Shop()->GetGrid(), 0);
    EXPECT_EQ(Shop()->GetItemPane()->GetShownCount(), 50);
}

// The item events name slots: a product holds each slot once (a slot named again takes the
// later item), counts its slots rather than its events, and shows the slots it holds in slot
// order, one row each, its grid icon the first of them.
TEST_F(FLuxuryShopTest, AProductShowsTheSlotsItHoldsEachOnce) {
    struct FEvent {
        INT Slot, ClassID, Kind;
    };
    const struct {
        const char* Why;
        std::vector<FEvent> Events;
        INT Times;               // the events sent this many times over
        const char* GridClass;   // the product's icon in the grid
        const char* PaneClasses; // the item pane's rows
    } Cases[] = {
        {"slot 0 fifty times", {{0, TI_Sword, KIND_Weapon}}, 50, "1", "1"},
        {"slots 0 and 49", {{0, TI_Sword, KIND_Weapon}, {49, TI_Potion, KIND_Other}}, 1, "1", "1,20"},
        {"slots 49 and 0, twice", {{49, TI_Potion, KIND_Other}, {0, TI_Sword, KIND_Weapon}}, 2, "1", "1,20"},
        {"slot 3 alone", {{3, TI_Helm, KIND_Armor}}, 1, "10", "10"},
        {"slot 0 named again", {{0, TI_Sword, KIND_Weapon}, {0, TI_Helm, KIND_Armor}}, 1, "10", "10"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCVIPShopWnd* W = Shop();
        Console->BeginVIPShopList(1);
        for (INT t = 0; t < C.Times; t++)
            for (const FEvent& E : C.Events) Console->AddProductItem(Product(E.Slot, 1, 9, E.ClassID, E.Kind));
        Console->EndVIPShopList();
        ASSERT_EQ(W->GetProductCount(), 1);
        std::set<INT> Slots;
        for (const FEvent& E : C.Events) Slots.insert(E.Slot);
        EXPECT_EQ(W->GetProduct(0)->ItemCount, (INT)Slots.size());
        EXPECT_EQ(Classes(W->GetGrid()), C.GridClass);
        Select(W->GetGrid(), 0);
        ZCVIPShopItemInfoWnd* Pane = W->GetItemPane();
        std::string Rows;
        for (INT k = 0; Pane->GetNameCtrl(k); k++) Rows += (k ? "," : "") + std::to_string(Pane->GetNameCtrl(k)->m_ClassID);
        EXPECT_EQ(Rows, C.PaneClasses);
        EXPECT_EQ(Pane->GetShownCount(), (INT)Slots.size());
    }
}

TEST_F(FLuxuryShopTest, OKAsksWithListProductAndAQuantityOfAtLeastOne) {
    OpenList();
    ZCVIPShopWnd* W = Shop();
    ZCEditBox* Quantity = W->GetQuantityBox();
    W->OnOKBtnClick();  // nothing chosen
    EXPECT_EQ(OpenDialog(), "none");
    Select(W->GetGrid(), 0);
    EXPECT_TRUE(Quantity->IsEnableWindow());
    struct {
        const TCHAR* Typed;
        UBOOL bAsked;
    } Cases[] = {{TEXT("3"), 1}, {TEXT("0"), 0}, {TEXT("000"), 0}, {TEXT(""), 0}};
    for (const auto& C : Cases) {
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
        Quantity->Clear();
        if (*C.Typed) Quantity->SetString(C.Typed, 0);
        W->OnOKBtnClick();
        EXPECT_EQ(OpenDialog() != "none", C.bAsked) << ToUtf8(C.Typed);
    }
    Quantity->Clear();
    Quantity->SetString(TEXT("3"), 0);
    W->OnOKBtnClick();
    EXPECT_EQ(OpenDialog(), "81 msg=Exchange? r=44 count=0 edit=0");
    EXPECT_EQ(Console->m_pGaraDialogBox1->GetReserved2(), 7);
    Net->ClearRequests();
    Console->m_pGaraDialogBox1->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetDialog81Answer(44, 7, 3)");
    // A product without a quantity is fixed at one; choosing it takes back an open question.
    W->OnOKBtnClick();
    Select(W->GetGrid(), 1);
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_FALSE(Quantity->IsEnableWindow());
    EXPECT_EQ(ToUtf8(Quantity->GetString()), "1");
    Net->ClearRequests();
    W->OnOKBtnClick();
    Console->m_pGaraDialogBox1->OnOKBtnClick();
    EXPECT_EQ(Requests(), "NetDialog81Answer(44, 8, 1)");
}

TEST_F(FLuxuryShopTest, ItemPaneStatLinesFollowTheKind) {
    auto Lines = [](const ZItemInfo& I) {
        std::string Out;
        const TArray<FString> L = ZCVIPShopItemInfoWnd::MakeInfoLines(I);
        for (INT i = 0; i < L.Num(); i++)
            if (L(i).InStr(TEXT(" : ")) >= 0) Out += (Out.empty() ? "" : "|") + ToUtf8(*L(i).Left(L(i).InStr(TEXT(" : "))));
        return Out;
    };
    ZItemInfo Weapon, Shield, Helm, Ring, Potion;
    Weapon.ItemType = 0;
    Shield.ItemType = 1, Shield.BodyPart = 0x100;
    Helm.ItemType = 1, Helm.ClassID = TI_Helm;  // data type 3
    Ring.ItemType = 2;
    Potion.ItemType = 5;
    EXPECT_EQ(Lines(Weapon), "S94|S98|S111|S404|S496|S52");
    EXPECT_EQ(Lines(Shield), "S95|S317|S97|S52");
    EXPECT_EQ(Lines(Helm), "S388|S95|S52");
    EXPECT_EQ(Lines(Ring), "S99|S52");
    EXPECT_EQ(Lines(Potion), "S52");
    // The values are the item record's: the weapon's shot counts, the shield's values after its
    // defence, the listed armour's value 13; a product takes them from its item's data.
    auto Values = [](const ZItemInfo& I) {
        std::string Out;
        const TArray<FString> L = ZCVIPShopItemInfoWnd::MakeInfoLines(I);
        for (INT i = 0; i < L.Num(); i++)
            if (L(i).InStr(TEXT(" : ")) >= 0) Out += (Out.empty() ? "" : "|") + ToUtf8(*L(i).Mid(L(i).InStr(TEXT(" : ")) + 3));
        return Out;
    };
    Shield.ItemValue3 = 7, Shield.ItemValue11 = 8;
    EXPECT_EQ(Values(Shield), "0|7|8|0");
    Helm.ItemValue13 = 12;
    EXPECT_EQ(Values(Helm).substr(0, 3), "12|");
    Shop();
    Console->BeginVIPShopList(1);
    Console->AddProductItem(Product(0, 1, 7, TI_Greatsword, KIND_Weapon));
    Console->EndVIPShopList();
    const ZItemInfo& Greatsword = Shop()->GetProduct(0)->Items[0];
    EXPECT_EQ(Greatsword.ItemValue14, 2);
    EXPECT_EQ(Greatsword.ItemValue15, 3);
    const std::string Shown = Values(Greatsword);
    EXPECT_NE(Shown.find("X 2|X 3"), std::string::npos) << Shown;
}

// The panes name their rows with name controls: the items' at (46, row x 36 + 10), 180 x 14, with
// the stack number, the needed items' 170 x 14 without it; a scroll step moves them, and the
// item pane hides the ones scrolled out. The one shown item's description wraps at 200 pixels.
TEST_F(FLuxuryShopTest, PaneRowsAreNameControlsAndTheDescriptionWraps) {
    OpenList();
    ZCVIPShopWnd* W = Shop();
    Select(W->GetGrid(), 0);
    ZCVIPShopItemInfoWnd* Items = W->GetItemPane();
    ZCVIPShopNeededItemWnd* Needs = W->GetNeededPane();
    struct {
        ZCNameCtrl* Ctrl;
        INT Y, Width;
        const char* Name;
        INT ClassID, Kind, Count, bStack;
    } Rows[] = {
        {Items->GetNameCtrl(0), 10, 180, "Sword", TI_Sword, KIND_Weapon, 1, 1},
        {Items->GetNameCtrl(1), 46, 180, "Potion", TI_Potion, KIND_Other, 5, 1},
        {Needs->GetNameCtrl(0), 10, 170, "S1277", 0, -1, 300, 0},
        {Needs->GetNameCtrl(1), 46, 170, "Map", TI_Map, 2, 2, 0},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Name);
        ASSERT_TRUE(R.Ctrl);
        const ZCRect Rect = R.Ctrl->GetClientRect();
        EXPECT_EQ((INT)Rect.X, 46);
        EXPECT_EQ((INT)Rect.Y, R.Y);
        EXPECT_EQ((INT)Rect.Width, R.Width);
        EXPECT_EQ((INT)Rect.Height, 14);
        EXPECT_EQ(ToUtf8(*R.Ctrl->m_Name), R.Name);
        EXPECT_EQ(R.Ctrl->m_Kind, (INT)NCK_Item);
        EXPECT_EQ(R.Ctrl->m_ClassID, R.ClassID);
        EXPECT_EQ(R.Ctrl->m_ItemType, R.Kind);
        EXPECT_EQ(R.Ctrl->m_Count, R.Count);
        EXPECT_EQ(R.Ctrl->m_bShowStackNumber, R.bStack);
    }
    EXPECT_EQ(Items->GetNameCtrl(2), nullptr);
    EXPECT_EQ(Needs->GetNameCtrl(2), nullptr);
    // The panes draw no names of their own; the needed pane its counts.
    EXPECT_EQ(Texts(Items), "");
    EXPECT_EQ(Texts(Needs), "46,25:x 300 46,61:x 2");

    // A product of 50 rows scrolls: the rows move with it, those out of the pane are hidden.
    Console->BeginVIPShopList(1);
    for (INT i = 0; i < 50; i++) Console->AddProductItem(Product(i, 1, 9, TI_Potion, KIND_Other));
    Console->EndVIPShopList();
    Select(W->GetGrid(), 0);
    ASSERT_TRUE(Items->GetNameCtrl(49));
    Items->OnPaint(&Device);  // the content height
    Items->OnSliderBarMove(150);
    const INT Moved = Items->GetScrollY();
    ASSERT_LT(Moved, 0);
    EXPECT_EQ((INT)Items->GetNameCtrl(0)->GetClientRect().Y, 10 + Moved);
    EXPECT_FALSE(Items->GetNameCtrl(0)->IsShowWindow());
    const INT Inside = (-Moved) / 36 + 1;
    EXPECT_TRUE(Items->GetNameCtrl(Inside)->IsShowWindow());
    EXPECT_FALSE(Items->GetNameCtrl(49)->IsShowWindow());
    // A new choice starts at the top with new rows.
    Select(W->GetGrid(), 0);
    EXPECT_EQ(Items->GetScrollY(), 0);
    EXPECT_EQ((INT)Items->GetNameCtrl(0)->GetClientRect().Y, 10);
    EXPECT_TRUE(Items->GetNameCtrl(0)->IsShowWindow());

    // One item: the description, its line markers made breaks, wraps at 200 pixels.
    Console->BeginVIPShopList(1);
    Console->AddProductItem(Product(0, 1, 8, TI_Helm, KIND_Armor));
    Console->EndVIPShopList();
    Select(W->GetGrid(), 0);
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    Items->OnPaint(&Device);
    INT Wrapped = 0;
    for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText")))
        if (ToUtf8(Call->Args[3].AsString()) == "A helm.") {
            EXPECT_EQ(Call->Args[5].AsInt(), 200);
            EXPECT_NE(Call->Args[6].AsInt(), 0);
            Wrapped++;
        }
    Canvas->SetRecordCalls(0);
    EXPECT_EQ(Wrapped, 1);
}

// A list of more product ids than the grid shows keeps the first 80: 2,000 products of 50 items
// each (some 330 KB apiece) would otherwise be held, 650 MB for a grid that shows 80.
TEST_F(FLuxuryShopTest, TheShopKeepsNoMoreProductsThanTheGridShows) {
    Shop();
    Console->BeginVIPShopList(1);
    for (INT Id = 1; Id <= 2000; Id++) Console->AddProductItem(Product(0, 1, Id, TI_Sword, KIND_Weapon));
    EXPECT_EQ(Shop()->GetProductCount(), (INT)FVIPProduct::MAX_PRODUCTS);
    // A kept product still takes its further items; a dropped one takes nothing.
    Console->AddProductItem(Product(1, 1, 80, TI_Potion, KIND_Other));
    Console->AddProductItem(Product(1, 1, 81, TI_Potion, KIND_Other));
    Console->AddProductNeededItem(Needed(81, -100, 5));
    EXPECT_EQ(Shop()->GetProductCount(), (INT)FVIPProduct::MAX_PRODUCTS);
    EXPECT_EQ(Shop()->GetProduct(79)->ItemCount, 2);
    Console->EndVIPShopList();
    EXPECT_EQ(Shop()->GetGrid()->GetItemNum(), (INT)FVIPProduct::MAX_PRODUCTS);
    EXPECT_LE(Shop()->GetProductCount() * sizeof(FVIPProduct), 30u << 20);
}

}  // namespace
