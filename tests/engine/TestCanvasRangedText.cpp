// Text in several colours (the HTML viewer's runs): which characters take a range's colour,
// where the first line starts, and what a recording canvas keeps.
#include "TestCanvasSupport.h"

namespace {

TEST_F(FCanvasTest, RangedTextColoursItsCharacters) {
    const FCanvasColorRange Ranges[] = {{1, 1, 0xFFFF0000u}, {3, 9, 0xFF0000FFu}};
    Canvas->DrawRangedText(0, 0, 0xFFFFFFFFu, TEXT("abcd"), 0, 0, 0, Ranges, 2);
    struct FCase {
        INT X;
        FColor Colour;
        const char* Why;
    } Cases[] = {
        {3, FColor(255, 255, 255, 255), "outside every range"},
        {10, FColor(255, 0, 0, 255), "inside the first range"},
        {17, FColor(255, 255, 255, 255), "between the ranges"},
        {24, FColor(0, 0, 255, 255), "a range past the text's end"},
    };
    for (const FCase& C : Cases) {
        const FColor P = Canvas->GetPixel(C.X, 6);
        EXPECT_EQ((INT)P.R, (INT)C.Colour.R) << C.Why;
        EXPECT_EQ((INT)P.G, (INT)C.Colour.G) << C.Why;
        EXPECT_EQ((INT)P.B, (INT)C.Colour.B) << C.Why;
    }
}

TEST_F(FCanvasTest, RangedTextFirstLineStartsIntoTheBox) {
    // Box 35 wide, first line 14 in at x 14: "ab" fits there, "cd" wraps to the box's left
    // edge at x 0.
    const INT Widest = Canvas->DrawRangedText(14, 0, 0xFFFFFFFFu, TEXT("ab cd"), 35, 0, 14, nullptr, 0);
    EXPECT_EQ(Widest, 14);
    EXPECT_FALSE(Lit(3, 6));
    EXPECT_TRUE(Lit(17, 6));
    EXPECT_TRUE(Lit(3, 18));
}

TEST_F(FCanvasTest, RangedTextIsRecordedWithItsRanges) {
    Canvas->SetMode(CANVAS_Recording);
    const FCanvasColorRange Ranges[] = {{0, 2, 0xFFFFCC00u}, {4, 4, 0x000000FFu}};
    Canvas->DrawRangedText(5, 6, 0xFFDCDCDCu, TEXT("abcde"), 100, 0, 7, Ranges, 2);
    TArray<const FCanvasCall*> Calls = Canvas->FindCalls(TEXT("DrawRangedText"));
    ASSERT_EQ(Calls.Num(), 1);
    EXPECT_EQ(appToUTF8(Calls[0]->Args[7].AsString()), "0-2:FFFFCC00;4-4:000000FF");
    EXPECT_EQ(Calls[0]->Args[6].AsInt(), 7);
}

}  // namespace
