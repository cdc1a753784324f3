// The text list box: wrapping with an indent for the following lines, the top row that follows
// new rows, painting each row in its colour and indent at the row pitch, the scroll bar that
// stays hidden when the box was made without it, hit tests at the painted pitch, and long
// texts from outside (5000 units) wrapped whole in every wrapping mode. Snapshots of a chat
// list and a list box with a selection.
#include "ListBoxTestSupport.h"
#include "UnCanvas.h"
#include "ZButton.h"
#include "ZGDevice.h"
#include "ZSliderBar.h"

namespace {

class TextListBoxTest : public FListBoxTest {
protected:
    void TearDown() override {
        GLanguageType = LANG_Korean;
        FListBoxTest::TearDown();
    }
    // The rows' texts joined, oldest first.
    static FString Joined(const ZCListBox* Box) {
        FString Out;
        for (INT i = 0; i < Box->GetRowNum(); i++) Out += Box->GetRowText(i);
        return Out;
    }
};

const TCHAR* const ThreeLines =
    TEXT("Northwind caravan leaves the east gate at dusk; bring two days of water, spare rope and your own lantern.");

TEST_F(TextListBoxTest, WrappedTextContinuesIndentedAndNarrower) {
    ZCTextListBox* Box = MakeTextListBox(100, 8, 1, 14, 200, 120);
    Box->AddWrappedString(ThreeLines, 0xFF80C0FF, 7, 20);
    ASSERT_GE(Box->GetRowNum(), 3);
    EXPECT_TRUE(Joined(Box).ExactEquals(ThreeLines));
    for (INT i = 0; i < Box->GetRowNum(); i++) {
        EXPECT_EQ(Box->GetRowIndent(i), i == 0 ? 0 : 20) << i;
        EXPECT_EQ(Box->GetRowColor(i), 0xFF80C0FFu) << i;
        EXPECT_EQ(Box->GetItemData(i), 7) << i;
        EXPECT_LE(TextWidth(Box->GetRowText(i)), i == 0 ? 200 - 22 : 200 - 22 - 20) << i;
    }
    // The first row was cut at the wider width: it is longer than a continuation line would be.
    EXPECT_GT(TextWidth(Box->GetRowText(0)), 200 - 22 - 20 - 12);

    // Painted at the row pitch (the spacing), 2 pixels in plus the indent, emoticons on.
    FTextSize A;
    ZCGDevice::GetTextSize(&A, TEXT("A"));
    PaintCalls();
    INT Seen = 0;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText"))) {
        for (INT i = 0; i < Box->GetRowNum(); i++) {
            if (!C.Args(3).AsString().ExactEquals(Box->GetRowText(i))) continue;
            EXPECT_EQ(C.Args(0).AsInt(), BX + 2 + (i ? 20 : 0)) << i;
            EXPECT_EQ(C.Args(1).AsInt(), BY + i * 14 - A.Height / 2 + 9) << i;
            EXPECT_EQ((DWORD)C.Args(2).AsInt(), 0xFF80C0FFu) << i;
            EXPECT_EQ(C.Args(10).AsInt(), 1) << "emoticons";
            Seen++;
        }
    }
    EXPECT_EQ(Seen, Box->GetRowNum());
}

TEST_F(TextListBoxTest, NewRowsMoveTheTopRowAlongAndTheLimitDropsTheOldest) {
    ZCTextListBox* Box = MakeTextListBox(6, 3, 1, 14, 200, 42);
    Box->AddWrappedString(TEXT("one"), 0xFFFFFFFF, 0, 0);
    Box->AddWrappedString(TEXT("two"), 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(Box->GetTopRow(), 0);
    Box->AddWrappedString(ThreeLines, 0xFFFFFFFF, 0, 20);
    const INT Rows = Box->GetRowNum();
    ASSERT_GE(Rows, 5);
    ASSERT_LE(Rows, 6);
    EXPECT_EQ(Box->GetTopRow(), Rows - 3);
    EXPECT_TRUE(IsShown(Box->GetSlider()));
    // Past the limit the oldest rows go; the newest stay.
    Box->AddWrappedString(TEXT("three"), 0xFFFFFFFF, 0, 0);
    Box->AddWrappedString(TEXT("four"), 0xFFFFFFFF, 0, 0);
    EXPECT_EQ(Box->GetRowNum(), 6);
    EXPECT_TRUE(FString(Box->GetRowText(5)).ExactEquals(TEXT("four")));
    EXPECT_FALSE(FString(Box->GetRowText(0)).ExactEquals(TEXT("one")));
    // Nothing for a null text; an empty text makes no row either.
    Box->AddWrappedString(nullptr, 0xFFFFFFFF, 0, 0);
    Box->AddWrappedString(TEXT(""), 0xFFFFFFFF, 0, 0);
    EXPECT_TRUE(FString(Box->GetRowText(5)).ExactEquals(TEXT("four")));
}

TEST_F(TextListBoxTest, ScrollBarMadeHiddenStaysHidden) {
    for (BYTE bShow : {0, 1}) {
        ZCTextListBox* Box = MakeTextListBox(100, 3, bShow, 14, 200, 42);
        ZCWnd* BarPieces[] = {Box->GetUpButton(), Box->GetDownButton(), Box->GetSlider()};
        for (INT i = 0; i < 8; i++) Box->AddWrappedString(TEXT("line"), 0xFFFFFFFF, 0, 0);
        for (ZCWnd* P : BarPieces) EXPECT_EQ(IsShown(P), bShow) << (int)bShow;
        Panel->HideWindow();
        Panel->ShowWindow();
        Box->ShowWindow();
        for (ZCWnd* P : BarPieces) EXPECT_EQ(IsShown(P), bShow) << (int)bShow;
        Box->AddWrappedString(TEXT("more"), 0xFFFFFFFF, 0, 0);
        for (ZCWnd* P : BarPieces) EXPECT_EQ(IsShown(P), bShow) << (int)bShow;
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

TEST_F(TextListBoxTest, ClicksHitTheRowsWherePainted) {
    ZCTextListBox* Box = MakeTextListBox(100, 6, 1, 20, 200, 120);
    for (INT i = 0; i < 5; i++) Box->AddWrappedString(*FString::Printf(TEXT("line %d"), i), 0xFFFFFFFF, i, 0);
    struct Case {
        INT DY, Row;
    } Cases[] = {{5, 0}, {19, 0}, {20, 1}, {45, 2}, {99, 4}};
    for (const Case& K : Cases) {
        ClearEvents();
        Press(BX + 40, BY + K.DY);
        EXPECT_EQ(Box->GetSelectedRow(), K.Row) << K.DY;
        EXPECT_EQ(Events(), "owner:0x501(41," + std::to_string(K.Row) + ")") << K.DY;
    }
}

TEST_F(TextListBoxTest, FiveThousandUnitLineIsWrappedWholeInEveryMode) {
    FString Words, Solid;
    for (INT i = 0; Words.Len() < 5000; i++) Words += FString::Printf(TEXT("w%d "), i);
    Words = Words.Left(5000);
    for (INT i = 0; i < 5000; i++) Solid += (TCHAR)('a' + i % 26);
    struct Case {
        const char* What;
        INT Language;
        const FString* Text;
    } Cases[] = {
        {"per character", LANG_Korean, &Words},
        {"per character, no blanks", LANG_Korean, &Solid},
        {"English words", LANG_English, &Words},
        {"English, one endless word", LANG_English, &Solid},
        {"Thai cells", LANG_Thai, &Words},
    };
    for (const Case& K : Cases) {
        GLanguageType = K.Language;
        Root()->GetGDevice()->Initialize();
        ZCTextListBox* Box = MakeTextListBox(2000, 10, 1, 14, 240, 140);
        Box->AddWrappedString(**K.Text, 0xFFFFFFFF, 0, 16);
        EXPECT_GT(Box->GetRowNum(), 20) << K.What;
        EXPECT_TRUE(Joined(Box).ExactEquals(*K.Text)) << K.What;
        for (INT i = 0; i < Box->GetRowNum(); i++)
            ASSERT_LE(TextWidth(Box->GetRowText(i)), i ? 240 - 22 - 16 : 240 - 22) << K.What << " row " << i;
        // The newest rows are the ones shown, and painting them is safe.
        EXPECT_EQ(Box->GetTopRow(), Box->GetRowNum() - 10) << K.What;
        PaintCalls();
        // A plain list box shows the long text cut to its width.
        ZCListBox* List = NewWnd<ZCListBox>(10, 5);
        Add(List, "Plain", 42, 260, 10, 200, 80);
        List->AddString(**K.Text, 0xFFFFFFFF, 0);
        List->SetSelectedRow(0);
        PaintCalls();
        ASSERT_NE(List->GetRow(0)->Tooltip, nullptr) << K.What;
        Panel->UnRegisterChildWindow(List->GetHandle());
        Panel->UnRegisterChildWindow(Box->GetHandle());
    }
}

TEST_F(TextListBoxTest, Snapshot) {
    ZCTextListBox* Chat = MakeTextListBox(200, 14, 1, 15, 300, 214);
    struct Line {
        const TCHAR* Text;
        DWORD Color;
    } Lines[] = {
        {TEXT("[System] Welcome to the Saltmarsh server. Mind the tide tables before crossing the flats."), 0xFFFFD75E},
        {TEXT("Ivra: anyone heading to the lighthouse ruins? need two more for the keeper"), 0xFFDCDCDC},
        {TEXT("Tomlin: on my way, bringing the ferry pass"), 0xFFDCDCDC},
        {TEXT("(Party) Brisk: pulling the next pack in ten, heal up"), 0xFF7FD3FF},
        {TEXT("(Whisper from Maelis) the auction closes at the hour, your bid still stands"), 0xFFE08FE0},
        {TEXT("[Trade] selling salted eel, cured hides and three lantern wicks, fair prices, ask Oren"), 0xFF9FE39F},
        {TEXT("Ivra: thanks all!"), 0xFFDCDCDC},
    };
    for (const Line& L : Lines) Chat->AddWrappedString(L.Text, L.Color, 0, 20);

    ZCListBox* List = NewWnd<ZCListBox>(50, 9);
    Add(List, "Members", 43, 330, 10, 180, 120, ZWS_SHOW | ZWS_POSTPAINT);
    List->SetRowSpacing(1);
    const TCHAR* Names[] = {TEXT("Ivra (Warden, 34)"), TEXT("Tomlin (Ferryman, 29)"), TEXT("Brisk (Bladesinger, 41)"),
                            TEXT("Maelis (Scribe, 22)"), TEXT("Oren (Merchant, 30)"), TEXT("Sael (Tidecaller, 37)"),
                            TEXT("Harrow (Lamplighter, 18)"), TEXT("Quill (Cartographer, 26)"),
                            TEXT("Wren (Outrider, 33)"), TEXT("Dunmore (Keeper of the Eastern Lighthouse, 45)"),
                            TEXT("Fenn (Diver, 21)")};
    for (const TCHAR* N : Names) List->AddString(N, 0xFFB0C4DE, 0);
    List->WindowProc(WM_MOUSEWHEEL, (WPARAM)((DWORD)(WORD)(SWORD)-240 << 16), 0);  // to the last page
    List->GetRowAt(PanelX + 330 + 20, PanelY + 10 + 13 * 7 + 3);  // select row 9: the long one
    SetMouse(PanelX + 330 + 20, PanelY + 10 + 13 * 7 + 3);
    EXPECT_FALSE(WriteSnapshot("textlistbox_chat").empty());
    EXPECT_EQ(List->GetSelectedRow(), 9);
    // The mouse elsewhere: the selection alone, no tooltip.
    SetMouse(600, 460);
    EXPECT_FALSE(WriteSnapshot("listbox_selection").empty());
}

}  // namespace
