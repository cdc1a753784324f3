// The text box: alignment, colour, fonts, line breaks, automatic sizing, text sources and
// the language change, and the hover tooltip.
#include "GameData.h"
#include "SimpleControlTestSupport.h"
#include "ZTextBox.h"

namespace {

class TextBoxTest : public FSimpleControlTest {
protected:
    // At (10, 240) in the panel: screen (30, 260), 200 x 40.
    enum { TX = PanelX + 10, TY = PanelY + 240, TW = 200, TH = 40, ID = 13 };
    // Every box made here gets the colour 0xFF40C0F0 and sits at panel (10, 240) as "Text" with id
    // 13, TW by TH, so all expected screen positions in these tests derive from TX and TY.
    ZCTextBox* Box(const char* Text, INT Align, INT FontType = 0, INT bAutoSize = 0, INT StringIndex = -1,
                   DWORD Style = ZWS_SHOW, const char* Back = "") {
        ZCTextBox* B = NewWnd<ZCTextBox>(Wide(Text), Align, FontType, Wide(Back), 3, StringIndex, -1, 0xFF40C0F0,
                                         0, bAutoSize);
        return Add(B, "Text", ID, 10, 240, TW, TH, Style);
    }
    // Measures with the same device call the box uses. The result depends on the font in the
    // measuring canvas at the moment of the call, which the font step in the right-alignment test
    // relies on.
    static INT Width(const char* Text) {
        FTextSize S;
        ZCGDevice::GetTextSize(&S, *Wide(Text));
        return S.Width;
    }
};

TEST_F(TextBoxTest, AlignmentPlacesTheTextAndItsColourIsUsed) {
    const INT W = Width("Hello");
    ASSERT_GT(W, 0);
    struct Case {
        INT Align, X;
    } Cases[] = {
        {TBA_Left, 0}, {TBA_Center, (INT)((FLOAT)TW * 0.5f - (FLOAT)(W / 2))}, {TBA_Right, TW - W}, {0, 0}, {7, 0},
    };
    ZCTextBox* B = Box("Hello", TBA_Left);
    for (const Case& C : Cases) {
        // Written directly, as the script natives do: no new layout needed.
        B->m_Align = C.Align;
        PaintCalls();
        // Each paint must draw the text exactly once at the box's top edge. Only x follows the
        // alignment.
        EXPECT_EQ(TextDraws(), std::vector<std::string>{"Hello@" + std::to_string(TX + C.X) + "," + std::to_string(TY)})
            << C.Align;
    }
    // CallsNamed holds the calls of the last paint; argument 2 of DrawText carries the colour.
    const std::vector<FCanvasCall> Texts = CallsNamed(TEXT("DrawText"));
    ASSERT_EQ(Texts.size(), 1u);
    EXPECT_EQ(Texts[0].Args(2).AsColor(), 0xFF40C0F0u);
    // The colour is written straight to the field and must show at the next paint with no other
    // call.
    B->m_Color = 0xFF102030;
    PaintCalls();
    EXPECT_EQ(CallsNamed(TEXT("DrawText"))[0].Args(2).AsColor(), 0xFF102030u);
}

// The text's size is measured once and kept for later paints: a new text, another font in the
// canvas slot or another box width must each show at the next paint.
TEST_F(TextBoxTest, RightAlignedTextFollowsANewTextFontAndWidth) {
    // Width measures with the viewport canvas, so moving the bold font into its slot 0 changes
    // both the box's measure and the expected widths.
    UCanvas* Measuring = ZCGDevice::GetViewportCanvas();
    ASSERT_NE(Measuring, nullptr);
    UCanvas* Other = NewCanvas(16, 16, CANVAS_Null);
    ASSERT_EQ(Other->LoadFont(0, TEXT("UIFont.Fonts.Bold"), TEXT("..\\System\\Bold.gly")), 1);
    UQ5Font* Normal = Measuring->GetFontExact(0);
    UQ5Font* Bold = Other->GetFontExact(0);
    ZCTextBox* B = Box("Hello", TBA_Right);
    // Returns -1 unless the paint made exactly one DrawText, so a missing or doubled draw fails
    // the comparison.
    auto PaintedX = [&]() {
        PaintCalls();
        const std::vector<FCanvasCall> Texts = CallsNamed(TEXT("DrawText"));
        return Texts.size() == 1 ? Texts[0].Args(0).AsInt() : -1;
    };
    struct Step {
        const char* What;
        void (*Change)(ZCTextBox* B, UCanvas* Measuring, UQ5Font* Bold);
        const char* Text;
        INT BoxWidth;
    } Steps[] = {
        {"first paint", [](ZCTextBox*, UCanvas*, UQ5Font*) {}, "Hello", TW},
        {"painted again unchanged", [](ZCTextBox*, UCanvas*, UQ5Font*) {}, "Hello", TW},
        {"a longer text", [](ZCTextBox* B, UCanvas*, UQ5Font*) { B->SetText(FString(TEXT("Hello, wide world"))); },
         "Hello, wide world", TW},
        {"another font in the slot", [](ZCTextBox*, UCanvas* M, UQ5Font* Bold) { M->SetFont(0, Bold, 0); },
         "Hello, wide world", TW},
        {"a wider box", [](ZCTextBox* B, UCanvas*, UQ5Font*) { B->SetWindowSize(260.f, (FLOAT)TH); },
         "Hello, wide world", 260},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.What);
        S.Change(B, Measuring, Bold);
        const INT W = Width(S.Text);
        ASSERT_GT(W, 0);
        // Right alignment puts x at TX + box width - text width: with TX 30, TW 200 and a 31 pixel
        // text, 30 + 200 - 31 = 199.
        EXPECT_EQ(PaintedX(), TX + S.BoxWidth - W);
    }
    // The font step shows something only where the two fonts measure the text differently.
    const INT BoldWidth = Width("Hello, wide world");
    // The normal font goes back into the slot. If both fonts measured the text alike, the font
    // step would have proved nothing.
    Measuring->SetFont(0, Normal, 0);
    EXPECT_NE(Width("Hello, wide world"), BoldWidth);
}

TEST_F(TextBoxTest, LiteralBackslashNSplitsLines) {
    // The C++ literal holds a backslash and an n, not a line break. The box turns it into CR LF
    // and keeps two lines, the second drawn one m_LineHeight lower.
    ZCTextBox* B = Box("A\\nB", TBA_Left);
    EXPECT_EQ(ToUtf8(B->GetText()), "A\r\nB");
    EXPECT_EQ(B->m_LineCount, 2);
    ASSERT_EQ(B->m_Lines.Num(), 2);
    ASSERT_GT(B->m_LineHeight, 0);
    PaintCalls();
    const std::vector<std::string> Expected = {"A@" + std::to_string(TX) + "," + std::to_string(TY),
                                               "B@" + std::to_string(TX) + "," + std::to_string(TY + B->m_LineHeight)};
    EXPECT_EQ(TextDraws(), Expected);

    // A trailing break gives an empty last line, and the lines still stack.
    ZCTextBox* T = Add(NewWnd<ZCTextBox>(Wide("One\\nTwo\\n"), 1, 0, FString(), 0, -1, -1, 0xFFDCDCDC, 0, 0), "T2",
                       14, 10, 300, 200, 60);
    // A trailing break still counts as a line, whose width is 0.
    EXPECT_EQ(T->m_LineCount, 3);
    ASSERT_EQ(T->m_LineWidths.Num(), 3);
    EXPECT_EQ(T->m_LineWidths(2), 0);
    EXPECT_GT(T->m_LineHeight, 0);

    // Without a break: one line and no arrays.
    ZCTextBox* One = Add(NewWnd<ZCTextBox>(Wide("plain"), 1, 0, FString(), 0, -1, -1, 0xFFDCDCDC, 0, 0), "T3", 15,
                         300, 300, 100, 20);
    EXPECT_EQ(One->m_LineCount, 1);
    // A single line keeps m_Lines empty while m_LineCount is still 1.
    EXPECT_EQ(One->m_Lines.Num(), 0);
}

TEST_F(TextBoxTest, AutoSizeMovesTheBoxOntoItsTextOnceAtTheNextPaint) {
    const INT W = Width("Centred text");
    ZCTextBox* B = Box("Centred text", TBA_Center, 0, 1);
    const INT X = (INT)((FLOAT)TW * 0.5f - (FLOAT)(W / 2));
    // Auto size changes nothing at construction; the box moves only when it is painted.
    EXPECT_EQ(B->GetWindowRect().X, TX);  // nothing before the paint
    PaintCalls();
    EXPECT_EQ(TextDraws()[0], "Centred text@" + std::to_string(TX + X) + "," + std::to_string(TY));
    // After the first paint the box sits where its text was drawn and takes the text's width and
    // m_TextHeight as its size.
    EXPECT_EQ(B->GetWindowRect().X, TX + X);
    EXPECT_EQ((INT)B->GetWindowRect().Width, W);
    EXPECT_EQ((INT)B->GetWindowRect().Height, B->m_TextHeight);
    // A second paint draws at the same place, so the alignment offset is not applied again to the
    // moved box.
    PaintCalls();
    EXPECT_EQ(TextDraws()[0], "Centred text@" + std::to_string(TX + X) + "," + std::to_string(TY));
    EXPECT_EQ(B->GetWindowRect().X, TX + X);

    // A multi-line text moves by its leftmost line.
    ZCTextBox* M = Add(NewWnd<ZCTextBox>(Wide("ab\\nlonger line"), TBA_Right, 0, FString(), 0, -1, -1, 0xFFDCDCDC, 0, 1),
                       "M", 16, 10, 300, 200, 60);
    PaintCalls();
    // Right aligned in a 200 wide box, the longest line starts furthest left, so the box moves to
    // TX + 200 minus that line's width.
    EXPECT_EQ(M->GetWindowRect().X, TX + 200 - Width("longer line"));
    EXPECT_EQ((INT)M->GetWindowRect().Width, Width("longer line"));
}

TEST_F(TextBoxTest, EmptyTextDrawsOnlyTheBackground) {
    ZCTextBox* B = Box("", TBA_Left, 0, 0, -1, ZWS_SHOW, "Q5UI_VD3.Etc.EditBack");
    ASSERT_NE(B->m_pBackTexture, nullptr);
    PaintCalls();
    // The back texture is drawn once over the whole 200 by 40 box rect, even with no text.
    EXPECT_EQ(TextureDraws(B->m_pBackTexture),
              std::vector<std::string>{std::to_string(TX) + "," + std::to_string(TY) + ",200,40"});
    EXPECT_TRUE(TextDraws().empty());
    EXPECT_TRUE(CallsNamed(TEXT("DrawSpecialDigit")).empty());
}

TEST_F(TextBoxTest, DigitFontsDrawWithTheDigitStripAtTheOffset) {
    struct Case {
        INT FontType, Kind;
    } Cases[] = {{9, 0}, {10, 1}, {11, 2}};
    for (const Case& C : Cases) {
        ZCTextBox* B = Box("1234", TBA_Left, C.FontType);
        PaintCalls();
        const std::vector<FCanvasCall> Digits = CallsNamed(TEXT("DrawSpecialDigit"));
        ASSERT_EQ(Digits.size(), 1u) << C.FontType;
        const INT CellW[] = {5, 8, 11};
        // Font types 9, 10 and 11 draw through DrawSpecialDigit with cells 5, 8 and 11 wide, 3
        // pixels below the top, instead of through DrawText.
        EXPECT_EQ(Digits[0].Args(0).AsInt(), CellW[C.Kind]);
        EXPECT_EQ(Digits[0].Args(2).AsInt(), TX);
        EXPECT_EQ(Digits[0].Args(3).AsInt(), TY + 3);
        EXPECT_TRUE(TextDraws().empty());
        // Each case's box shares id 13. Hiding it leaves only the next case's box painting.
        B->HideWindow();
    }
    // 8 and above 11 have nothing to draw with.
    Box("1234", TBA_Left, 8);
    Box("1234", TBA_Left, 12);
    PaintCalls();
    EXPECT_TRUE(CallsNamed(TEXT("DrawSpecialDigit")).empty());
    EXPECT_TRUE(TextDraws().empty());
}

TEST_F(TextBoxTest, SystemStringFollowsTheLanguageUntilSetTextReplacesIt) {
    ZCTextBox* ByIndex = Box("", TBA_Left, 0, 0, 10);
    // Index 10 is resolved from the tables loaded before the test, giving "Sound".
    EXPECT_EQ(ToUtf8(ByIndex->GetText()), "Sound");
    ZCTextBox* Literal = Add(NewWnd<ZCTextBox>(FString(), 1, 0, FString(), 0, 11, -1, 0xFFDCDCDC, 0, 0), "L", 17, 10,
                             300, 100, 20);
    Literal->SetText(TEXT("Mine"));
    // SetText clears both indices, so a later language change leaves the literal text in place.
    EXPECT_EQ(Literal->m_SystemStringIndex, -1);
    EXPECT_EQ(Literal->m_SystemMsgIndex, -1);

    // The tables of another language.
    GQ5GameData.Clear();
    GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n10\tSon\n11\tMusique\n"), TEXT("test"));
    // The language-change message makes boxes still bound to an index fetch their text again from
    // the new tables.
    Send(WM_Q5_LANGCHANGE);
    EXPECT_EQ(ToUtf8(ByIndex->GetText()), "Son");
    EXPECT_EQ(ToUtf8(Literal->GetText()), "Mine");

    // A system message, and an index no table holds (no text, no crash).
    ZCTextBox* Msg = Add(NewWnd<ZCTextBox>(FString(), 1, 0, FString(), 0, -1, 5, 0xFFDCDCDC, 0, 0), "Msg", 18, 10,
                         330, 100, 20);
    // Message 5 is in no table yet, so the text stays empty. Once ParseSystemMsgs adds it, the
    // next language change fills it in.
    EXPECT_EQ(ToUtf8(Msg->GetText()), "");
    ZCTextBox* Missing = Add(NewWnd<ZCTextBox>(FString(), 1, 0, FString(), 0, 999, -1, 0xFFDCDCDC, 0, 0), "Missing",
                             19, 10, 360, 100, 20);
    EXPECT_EQ(ToUtf8(Missing->GetText()), "");
    GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n5\tMessage five\t\t\t0\tFFFFFFFF\n"),
                                TEXT("test"));
    Send(WM_Q5_LANGCHANGE);
    EXPECT_EQ(ToUtf8(Msg->GetText()), "Message five");
}

TEST_F(TextBoxTest, HoveredBoxDrawsItsOwnTooltipAndNothingWhenTheRecordIsEmpty) {
    ZCTextBox* B = Box("Hover me", TBA_Left, 0, 0, -1, ZWS_SHOW | ZWS_POSTPAINT);
    Move(TX + 10, TY + 10);
    EXPECT_EQ(B->m_bHovered, 1);
    PaintCalls();
    // While hovered with an empty tooltip record, the box draws nothing besides its text.
    EXPECT_EQ(TextDraws().size(), 1u);  // the text only: the record is empty

    B->m_TooltipInfo.SetTextTooltipInfo(TEXT("Tip text"), 0x400);
    PaintCalls();
    bool bTip = false;
    for (const std::string& T : TextDraws()) bTip |= T.rfind("Tip text@", 0) == 0;
    EXPECT_TRUE(bTip);

    // 100 pixels below TY is outside the 40 pixel high box, so hover clears and the tooltip text
    // is no longer drawn.
    Move(TX + 10, TY + 100);
    EXPECT_EQ(B->m_bHovered, 0);
    PaintCalls();
    EXPECT_EQ(TextDraws().size(), 1u);
}

}  // namespace
