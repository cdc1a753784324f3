// What the shop-like windows draw: their labels by window and mode, the warehouse's capacity,
// the goods' stock, and the tooltip variant each row gets.
#include <gtest/gtest.h>

#include "ShopsTestSupport.h"

namespace {

class FShopPaintTest : public FShopsTest {
protected:
    // Each text drawn by the window's own paint as "y:text", with "x," in front for the
    // left-aligned ones (x 11) and "R" for the ones right-aligned to x 156.
    std::string Labels(ZCWnd* Wnd) {
        // Recording is turned on and the record cleared just before the paint, so the found calls
        // are only this window's texts; it is turned off again once they are copied.
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Wnd->OnPaint(&Device);
        struct FDrawn {
            INT X, Y;
            FString Text;
        };
        std::vector<FDrawn> Drawn;
        // Arguments 0 and 1 are the text's screen position, made relative by subtracting the
        // window's rect origin, and argument 3 is the text itself; they are copied out while the
        // record still holds them.
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText")))
            Drawn.push_back({Call->Args[0].AsInt() - Wnd->m_Rect.X, Call->Args[1].AsInt() - Wnd->m_Rect.Y, Call->Args[3].AsString()});
        Canvas->SetRecordCalls(0);
        std::string Out;
        for (const FDrawn& D : Drawn) {
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, *D.Text);
            // The x 11 test comes first, so a text at 11 that also ends at 156 is written "11,".
            // Example: a text 40 wide drawn at 116 ends at 156 and is written "R"; one at 236
            // keeps its own x, as "236,".
            const std::string Where = D.X == 11 ? "11," : D.X + Size.Width == 156 ? "R" : std::to_string(D.X) + ",";
            Out += (Out.empty() ? "" : " ") + Where + std::to_string(D.Y) + ":" + ToUtf8(D.Text);
        }
        return Out;
    }
};

TEST_F(FShopPaintTest, EachWindowLabelsItsGridsAndAmountsByMode) {
    // The destinations and trade cases below only return their window, so all four accessors are
    // called here before any case runs.
    Manor(), Deliver(), Destinations(), Trade();
    struct {
        const char* Why;
        std::function<ZCWnd*()> Open;
        const char* Labels;
    } Cases[] = {
        {"buying", [&]() -> ZCWnd* { OpenBuy({}); return Shop(); }, "11,32:S137 11,198:S139 R331:S142 R350:S134"},
        {"selling", [&]() -> ZCWnd* { OpenSell({}); return Shop(); }, "11,32:S138 11,198:S137 R331:S143 R350:S134"},
        {"trying on", [&]() -> ZCWnd* { OpenPreview({}); return Preview(); }, "11,32:S811 11,198:S812 R331:S813 R350:S134"},
        {"seeds", [&]() -> ZCWnd* { Console->ShowManorSeedList(1, 1); return Manor(); },
         "11,32:S137 11,198:S139 R331:S142 R350:S134"},
        {"crops", [&]() -> ZCWnd* { Console->ShowManorCropList(1, 1); return Manor(); },
         "11,32:S138 11,198:S137 R331:S143 R350:S134"},
        {"a deposit: the capacity over the storage below", [&]() -> ZCWnd* { OpenDeposit({}, 3); return Store(); },
         "11,32:S138 11,198:S132 R331:S135 R350:S134 236,198:(0/200)"},
        {"a withdrawal: the capacity over the storage above", [&]() -> ZCWnd* { OpenWithdraw({}, 3); return Store(); },
         "11,32:S132 11,198:S133 R331:S135 R350:S134 236,32:(0/200)"},
        {"freight", [&]() -> ZCWnd* { Console->AddDeliverItem(0, 1, 1, Rec(1, TI_Sword, KIND_Weapon)); return Deliver(); },
         "11,32:S138 11,198:S560 R331:S561 R350:S134"},
        {"the destinations", [&]() -> ZCWnd* { return Destinations(); }, "11,32:m664 $s1"},
        {"trade without a partner named", [&]() -> ZCWnd* { return Trade(); }, "11,184:S1435"},
    };
    // Each case compares the whole label string, so an extra, missing or moved text fails it;
    // SCOPED_TRACE tags a failure with the case's reason.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        ZCWnd* Wnd = C.Open();
        // The capacity text's place depends on its width; its right edge is the window's less 10.
        std::string Got = Labels(Wnd);
        // Only the capacity text starts with "(", so only the two warehouse cases enter this
        // branch.
        const size_t Cap = Got.find(":(");
        if (Cap != std::string::npos) {
            // rfind gives the space before the capacity token; if that token came first it returns
            // npos, and npos + 1 wraps to 0, the string's start.
            const size_t Start = Got.rfind(' ', Cap) + 1;
            FTextSize Size;
            ZCGDevice::GetTextSize(&Size, TEXT("(0/200)"));
            // stoi reads the x digits and stops at the comma. Example: if "(0/200)" measured 40,
            // it would be drawn at 206, and 206 + 40 == 246.
            EXPECT_EQ(std::stoi(Got.substr(Start)) + Size.Width, 246);
            // Writing "236" over the measured x keeps the golden strings the same whatever widths
            // the font gives.
            Got.replace(Start, Got.find(',', Start) - Start, "236");
        }
        EXPECT_EQ(Got, C.Labels);
    }
}

TEST_F(FShopPaintTest, TheCapacityFollowsTheStorageType) {
    struct {
        INT Type;
        INT Stored;
        const char* Text;
    } Cases[] = {{1, 3, "(3/120)"}, {2, 17, "(17/200)"}, {3, 0, "(0/200)"}, {4, 5, ""}};
    // The warehouse window is fetched before the values are set, and the values are set once for
    // all four cases.
    Store();
    Q5ParamStack Values(10);
    // Of the seven values only the second is nonzero; the cases show type 1 then reads 120, types
    // 2 and 3 read 200, and type 4 gives no text.
    for (INT V : {0, 120, 0, 0, 0, 0, 0}) Values.PushBack(V);
    Console->SetShopWindowValues(&Values);
    for (const auto& C : Cases) {
        std::vector<FQ5ItemRecord> Stored;
        // Each stored item is its own one-sword row with its own slot value 800 + i, so 17 items
        // give 17 rows and "(17/200)".
        for (INT i = 0; i < C.Stored; i++) Stored.push_back(Slotted(i + 1, TI_Sword, KIND_Weapon, 1, 800 + i));
        OpenWithdraw(Stored, C.Type);
        EXPECT_EQ(ToUtf8(Store()->MakeCapacityText()), C.Text) << C.Type;
    }
    // The capacity outlives closing the window.
    Store()->HideWindow();
    // Type 1 still reads 120 after the hide and a reopen, so the value passed once through
    // SetShopWindowValues is kept across them.
    OpenWithdraw({}, 1);
    EXPECT_EQ(ToUtf8(Store()->MakeCapacityText()), "(0/120)");
}

TEST_F(FShopPaintTest, GoodsWithAStockShowItInRed) {
    // Only texts in STOCK_COLOR are collected, so counts and prices drawn in other colours never
    // appear; the x is taken relative to the grid.
    auto Stock = [&](ZCItemWnd* Grid) {
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Grid->OnPaint(&Device);
        std::string Out;
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText")))
            if ((DWORD)Call->Args[2].AsInt() == ZCShopItemWnd::STOCK_COLOR)
                Out += (Out.empty() ? "" : " ") + std::to_string(Call->Args[0].AsInt() - Grid->m_Rect.X) + ":" +
                       ToUtf8(Call->Args[3].AsString());
        Canvas->SetRecordCalls(0);
        return Out;
    };
    // An unlimited sword, three potions, two helms: the stock at each cell's corner.
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500), Priced(0, TI_Potion, KIND_Other, 3, 30),
             Priced(0, TI_Helm, KIND_Armor, -1, 2000), Priced(0, TI_Helm, KIND_Armor, 2, 2000)});
    // Stocks 0 and -1 draw nothing; the potion row at index 1 shows 3 at x 38 and the second helm
    // row at index 3 shows 2 at x 112.
    EXPECT_EQ(Stock(Shop()->GetUpperGrid()), "38:3 112:2");
    // The purchase grid is still empty, so it draws no stock.
    EXPECT_EQ(Stock(Shop()->GetLowerGrid()), "");
    OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15)});
    // A sale's rows draw no stock, though the potion row's count is 12.
    EXPECT_EQ(Stock(Shop()->GetUpperGrid()), "");
}

TEST_F(FShopPaintTest, RowsTakeTheTooltipVariantOfTheirGrid) {
    // The variant is read straight from each row's tooltip flags.
    auto Variant = [](ZCItemWnd* Grid, INT Index) { return Grid->GetItem(Index)->Tooltip.DisplayFlags; };
    // Buying: goods 7, purchase 4; selling: 8 both; trying on: 7 and 4.
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500)});
    Select(Shop()->GetUpperGrid(), 0);
    Click(Shop()->GetDownButton());
    EXPECT_EQ(Variant(Shop()->GetUpperGrid(), 0), 7);
    EXPECT_EQ(Variant(Shop()->GetLowerGrid(), 0), 4);
    // Selling 5 of the stack of 12 leaves a partly taken upper row and makes a new lower row; both
    // read 8.
    OpenSell({Priced(1, TI_Potion, KIND_Other, 12, 15)});
    Select(Shop()->GetUpperGrid(), 0);
    Click(Shop()->GetDownButton());
    Answer(TEXT("5"));
    EXPECT_EQ(Variant(Shop()->GetUpperGrid(), 0), 8);
    EXPECT_EQ(Variant(Shop()->GetLowerGrid(), 0), 8);
    // The manor: a new row of seeds 4, of crops 8; a merged or partly taken row 0.
    Manor();
    Console->ShowManorSeedList(1, 1);
    Console->AddManorSeedItem(Priced(0, TI_Potion, KIND_Other, 25, 100));
    // A fresh seed row reads 5 before any move.
    EXPECT_EQ(Variant(Manor()->GetUpperGrid(), 0), 5);
    Select(Manor()->GetUpperGrid(), 0);
    Click(Manor()->GetDownButton());
    Answer(TEXT("10"));
    EXPECT_EQ(Variant(Manor()->GetLowerGrid(), 0), 4);
    // Taking 10 of 25 leaves the upper row partly taken, which reads 0, while the new lower row
    // reads 4.
    EXPECT_EQ(Variant(Manor()->GetUpperGrid(), 0), 0);
    Select(Manor()->GetUpperGrid(), 0);
    Click(Manor()->GetDownButton());
    Answer(TEXT("5"));
    // The 5 more merge into the lower row of 10, and that merged row reads 0.
    EXPECT_EQ(Variant(Manor()->GetLowerGrid(), 0), 0);
    Console->ShowManorCropList(1, 1);
    Console->AddManorCropItem(Priced(3, TI_Potion, KIND_Other, 12, 40));
    Select(Manor()->GetUpperGrid(), 0);
    Click(Manor()->GetDownButton());
    Answer(TEXT("4"));
    // Moving 4 of the 12 crops makes a lower row that reads 8.
    EXPECT_EQ(Variant(Manor()->GetLowerGrid(), 0), 8);
}

// While the NPC shop is shown, a move in the manor shop recomputes the manor's own total and
// leaves the NPC shop's as it was.
TEST_F(FShopPaintTest, AManorMoveWhileTheNpcShopIsShownTotalsTheManor) {
    // The NPC shop's purchase, one sword at 500, must stay its total through the manor's moves.
    OpenBuy({Priced(0, TI_Sword, KIND_Weapon, 0, 500)});
    Select(Shop()->GetUpperGrid(), 0);
    Click(Shop()->GetDownButton());
    Manor();
    Console->ShowManorSeedList(100, 4);
    Console->AddManorSeedItem(Priced(0, TI_Potion, KIND_Other, 25, 100));
    Select(Manor()->GetUpperGrid(), 0);
    Click(Manor()->GetDownButton());
    Answer(TEXT("10"));
    // 10 seeds at 100 each: 1000 for the manor, while the shop keeps 500.
    EXPECT_EQ(Manor()->GetTotalPrice(), 1000);
    EXPECT_EQ(Shop()->GetTotalPrice(), 500);
    // With the NPC shop hidden, one more manor move must still total the manor.
    Shop()->HideWindow();
    Select(Manor()->GetUpperGrid(), 0);
    Click(Manor()->GetDownButton());
    Answer(TEXT("1"));
    // The one seed merges into the row of 10: 11 × 100 = 1100.
    EXPECT_EQ(Manor()->GetTotalPrice(), 1100);
}

}  // namespace
