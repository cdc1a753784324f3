// Texts fitted into a width or a box for the messenger's windows, in the interface font.
#include "FrameworkTest.h"
#include "MsnUtil.h"
#include "TestWndSupport.h"
#include "UnCanvas.h"

namespace {

// Widths come from the interface font through ZCGDevice, so the expected cut points follow
// whatever size that font has rather than fixed numbers.
class MsnTextFitTest : public FFrameworkTest {
protected:
    INT WidthOf(const TCHAR* Text) {
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, Text);
        return Size.Width;
    }
};

}  // namespace

TEST_F(MsnTextFitTest, ATextIsCutToTheWidthWithItsReserve) {
    const FString Text = TEXT("A contact with a rather long friendly name");
    const INT Full = WidthOf(*Text);
    ASSERT_GT(Full, 60);
    FString Out;
    // At exactly its own width the whole text is taken even with a reserve of 12, so the reserve
    // only counts once the text has to be cut.
    EXPECT_EQ(Util::FitTextToWidth(Text, Out, Full, 12), Text.Len()) << "it fits: no full stops";
    EXPECT_EQ(Utf8(Out), Utf8(Text));
    const INT Taken = Util::FitTextToWidth(Text, Out, Full / 2, 12);
    ASSERT_GT(Taken, 0);
    EXPECT_LT(Taken, Text.Len());
    EXPECT_EQ(Utf8(Out), Utf8(Text.Left(Taken)) + "...");
    // The two checks pin the cut to the last character that fits: with Full at 200, the kept
    // prefix fits in 88 and one character more would not.
    EXPECT_LE(WidthOf(*Text.Left(Taken)), Full / 2 - 12);
    EXPECT_GT(WidthOf(*Text.Left(Taken + 1)), Full / 2 - 12) << "as many characters as fit";
    // The count returned is 3, but Out keeps the line feed after "two".
    EXPECT_EQ(Util::FitTextToWidth(TEXT("two\nlines and more text than fits"), Out, 40, 0), 3);
    EXPECT_EQ(Utf8(Out), "two\n") << "a line feed ends the line";
}

TEST_F(MsnTextFitTest, ABoxTakesTheLinesItsHeightHolds) {
    FTextSize Line;
    ZCGDevice::GetCharSize(&Line, 'A');
    ASSERT_GT(Line.Height, 0);
    const FString Text = TEXT("one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    FString Out;
    // One unit short of a line's height leaves the box empty, not one clipped line.
    Util::FitTextToBox(Text, Out, 80, Line.Height - 1);
    EXPECT_TRUE(Out.IsEmpty()) << "lower than one line";
    Util::FitTextToBox(Text, Out, 80, Line.Height * 2);
    ASSERT_FALSE(Out.IsEmpty());
    EXPECT_TRUE(Utf8(Out).size() > 3 && Utf8(Out).substr(Utf8(Out).size() - 3) == "...") << Utf8(Out);
    EXPECT_EQ(Utf8(Out).rfind("one two", 0), 0u);
    FString Lines;
    // Three line heights hold all three lines, each started after its own line feed.
    Util::FitTextToBox(TEXT("ab\ncd\nef"), Lines, 200, Line.Height * 3);
    EXPECT_EQ(Utf8(Lines), "ab\ncd\nef") << "each line goes on after its line feed";
}
