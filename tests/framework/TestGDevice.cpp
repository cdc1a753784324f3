// The drawing device: what it hands the canvas (recorded calls), its origin, extent, alpha
// and clip rules, and the text services on the viewport canvas.
#include <string>
#include <vector>

#include "FrameworkTest.h"
#include "ZConsoleWindow.h"

namespace {

class FGDeviceTest : public FFrameworkTest {
protected:
    void SetUp() override {
        FFrameworkTest::SetUp();
        if (HasFatalFailure()) return;
        Rec = NewCanvas(ViewportWidth, ViewportHeight, CANVAS_Recording);
        Device = new ZCGDevice();
        Device->SetCanvas(Rec);
        Tex = UTexture::CreateTransient(8, 8, FColor(200, 100, 50, 255));
    }
    void TearDown() override {
        delete Device;
        Device = nullptr;
        FFrameworkTest::TearDown();
    }
    // The only recorded call of that name (fails the test when there is not exactly one).
    const FCanvasCall& Only(const TCHAR* Name) {
        TArray<const FCanvasCall*> Calls = Rec->FindCalls(Name);
        EXPECT_EQ(Calls.Num(), 1) << appToUTF8(Name);
        static FCanvasCall None;
        return Calls.Num() ? *Calls(0) : None;
    }
    static std::vector<INT> Ints(const FCanvasCall& C, std::initializer_list<INT> Which) {
        std::vector<INT> Out;
        for (INT I : Which) Out.push_back(C.Args.IsValidIndex(I) ? C.Args(I).AsInt() : -99999);
        return Out;
    }
    INT Width(const TCHAR* Text) {
        INT W = 0;
        for (const TCHAR* P = Text; *P; P++) W += UIFont->GlyphWidth(*P);
        return W;
    }
    // Every line of Text wrapped to Width in font 0, in order.
    static std::vector<FString> Wrap(const TCHAR* Text, INT Width, INT Slot = 0) {
        std::vector<FString> Lines;
        for (const TCHAR* L = ZCGDevice::GetFirstLineString(Text, Width, Slot); L && Lines.size() < 10000;
             L = ZCGDevice::GetNextLineString(Width, Slot))
            Lines.push_back(FString(L));
        return Lines;
    }

    UCanvas* Rec = nullptr;
    ZCGDevice* Device = nullptr;
    UTexture* Tex = nullptr;
};

TEST_F(FGDeviceTest, OriginIsAddedAndTheExtentFollowsTheDraws) {
    Device->SetOrigin(10, 20);
    EXPECT_EQ(Device->GetDrawnTop(), 20);
    EXPECT_EQ(Device->GetDrawnBottom(), 0);
    Device->DrawTexture(5, 5, 16, 16, 0, 0, 8, 8, Tex, 255, 0);
    EXPECT_EQ(Ints(Only(TEXT("DrawTexture")), {0, 1, 2, 3}), (std::vector<INT>{15, 25, 16, 16}));
    EXPECT_EQ(Device->GetDrawnTop(), 20);
    EXPECT_EQ(Device->GetDrawnBottom(), 41);
    // Drawing above the origin moves the top; a line widens by both end points.
    Device->DrawLine(0, -7, 3, 40, 0xFFFFFFFF, 1);
    EXPECT_EQ(Device->GetDrawnTop(), 13);
    EXPECT_EQ(Device->GetDrawnBottom(), 60);
    // SetOrigin starts the extent again.
    Device->SetOrigin(0, 5);
    EXPECT_EQ(Device->GetDrawnTop(), 5);
    EXPECT_EQ(Device->GetDrawnBottom(), 0);
}

TEST_F(FGDeviceTest, PushAndPopOrigin) {
    Device->SetOrigin(100, 200);
    Device->PushOrigin(3, 4);
    Device->PushOrigin(3, 4);
    EXPECT_EQ(Device->PopOrigin(), 1);
    EXPECT_EQ(Device->GetOriginX(), 103);
    EXPECT_EQ(Device->GetOriginY(), 204);
    EXPECT_EQ(Device->GetLineStartX(), 100);
    EXPECT_EQ(Device->PopOrigin(), 0);
    // A pop without a push changes nothing.
    EXPECT_EQ(Device->PopOrigin(), 0);
    EXPECT_EQ(Device->GetOriginX(), 100);
    EXPECT_EQ(Device->GetOriginY(), 200);
}

TEST_F(FGDeviceTest, FinalAlpha) {
    struct FCase {
        BYTE DeviceAlpha;
        UBOOL bTransparent;
        BYTE CallerAlpha;
        BYTE Expected;
    };
    const FCase Cases[] = {
        {255, 1, 255, 127},  // transparency halves the device alpha
        {255, 1, 128, 128},  // a caller alpha of its own is used as it is
        {200, 1, 255, 100},
        {200, 0, 255, 200},
        {200, 0, 17, 17},
        {255, 0, 255, 255},
        {0, 1, 255, 0},
    };
    for (const FCase& C : Cases) {
        Device->SetAlpha(C.DeviceAlpha);
        Device->SetTransparencyMode(C.bTransparent);
        EXPECT_EQ(Device->GetFinalAlpha(C.CallerAlpha), C.Expected)
            << (int)C.DeviceAlpha << " " << C.bTransparent << " " << (int)C.CallerAlpha;
        Rec->ClearCalls();
        Device->DrawTexture(0, 0, 8, 8, 0, 0, 8, 8, Tex, C.CallerAlpha, 0);
        Device->DrawTextureTiled(0, 0, 8, 8, 0, 0, 8, 8, Tex, C.CallerAlpha);
        Device->DrawTextureRect(0, 0, 8, 8, Tex, 0, C.CallerAlpha);
        EXPECT_EQ(Only(TEXT("DrawTexture")).Args(9).AsInt(), C.Expected);
        EXPECT_EQ(Only(TEXT("DrawTile")).Args(9).AsInt(), C.Expected);
        EXPECT_EQ(Only(TEXT("DrawTextureRect")).Args(6).AsInt(), C.Expected);
    }
}

TEST_F(FGDeviceTest, TextColourAlphaIsAndedWithTheFinalAlpha) {
    struct FCase {
        DWORD Color;
        BYTE DeviceAlpha;
        UBOOL bTransparent;
        DWORD Expected;
    };
    const FCase Cases[] = {
        {0x80FFFFFF, 255, 0, 0x80FFFFFF},  // AND keeps the colour's own alpha
        {0xFFDCDCDC, 0x40, 0, 0x40DCDCDC},
        {0x80DCDCDC, 0x40, 0, 0x00DCDCDC},  // a bitwise AND, not the smaller of the two
        {0xFF102030, 255, 1, 0x7F102030},
    };
    for (const FCase& C : Cases) {
        Device->SetAlpha(C.DeviceAlpha);
        Device->SetTransparencyMode(C.bTransparent);
        Rec->ClearCalls();
        Device->DrawTextW(0, 0, C.Color, TEXT("Ab"));
        EXPECT_EQ(Only(TEXT("DrawText")).Args(2).AsColor(), C.Expected) << std::hex << C.Color;
    }
    // The HTML form passes the colour unchanged.
    Rec->ClearCalls();
    Device->DrawHtmlText(0, 0, 0x80DCDCDC, TEXT("Ab"));
    EXPECT_EQ(Only(TEXT("DrawText")).Args(2).AsColor(), 0x80DCDCDCu);
}

TEST_F(FGDeviceTest, TextDrawsPassTheirArgumentsAndMeasure) {
    Device->SetOrigin(10, 20);
    const INT Drawn = Device->DrawTextW(5, 6, 0xFFDCDCDC, TEXT("Hello"), 200, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0, -1);
    const FCanvasCall& C = Only(TEXT("DrawText"));
    // X, Y, colour, text, 0, a5, a6, 0.0, a7, a8 (font), a9 (emoticons), ..., a16.
    EXPECT_EQ(Ints(C, {0, 1, 4, 5, 6, 8, 9, 10, 19}), (std::vector<INT>{15, 26, 0, 200, 1, 1, 0, 1, -1}));
    EXPECT_EQ(C.Args(3).AsString(), FString(TEXT("Hello")));
    EXPECT_EQ(Drawn, Width(TEXT("Hello")));
    const INT LineHeight = Viewport->GetLineHeight(0);
    EXPECT_GT(LineHeight, 0);
    EXPECT_EQ(Device->GetLastTextHeight(), LineHeight);
    EXPECT_EQ(Device->GetDrawnBottom(), 26 + LineHeight);

    // Two lines measure two line heights.
    Device->DrawTextW(0, 0, 0xFFDCDCDC, TEXT("a\nb"));
    EXPECT_EQ(Device->GetLastTextHeight(), 2 * LineHeight);

    // Nothing to draw: 0 and no call.
    Rec->ClearCalls();
    EXPECT_EQ(Device->DrawTextW(0, 0, 0xFFFFFFFF, nullptr), 0);
    EXPECT_EQ(Rec->FindCalls(TEXT("DrawText")).Num(), 0);
}

TEST_F(FGDeviceTest, HtmlTextStartsItsFirstLineWhereTheRunContinues) {
    Device->SetOrigin(10, 0);
    Device->PushOrigin(30, 0);
    Device->DrawHtmlText(2, 3, 0xFFFFFFFF, TEXT("link"), 150, 1, 0, 1, 0, 0, 0, 7);
    const FCanvasCall& C = Only(TEXT("DrawText"));
    // ..., a13 HTML mode 1, a14 origin x - line start x, a15 1, a16 = a12, ..., -1.
    EXPECT_EQ(Ints(C, {0, 1, 5, 9, 13, 14, 15, 16, 19}), (std::vector<INT>{42, 3, 150, 1, 1, 30, 1, 7, -1}));
}

TEST_F(FGDeviceTest, ClipInsideTheBaseClip) {
    ZCWndHandle Owner{}, Other{};
    struct FCase {
        INT X, Y, W, H;
        std::vector<INT> Expected;
    };
    const FCase Cases[] = {
        {0, 0, 100, 100, {50, 50, 50, 50}},
        {60, 70, 10, 10, {60, 70, 10, 10}},
        {120, 120, 100, 100, {120, 120, 30, 30}},
        {0, 0, 10, 10, {50, 50, -40, -40}},  // not meeting: passed on as it is
    };
    Device->SetBaseClip(ZCRect(50, 50, 100.f, 100.f), &Owner);
    for (const FCase& C : Cases) {
        Rec->ClearCalls();
        Device->SetClip(C.X, C.Y, C.W, C.H);
        EXPECT_EQ(Ints(Only(TEXT("SetClip")), {0, 1, 2, 3}), C.Expected) << C.X << "," << C.Y;
    }
    // Nested base clips keep the outer one; another handle cannot end it.
    Device->SetBaseClip(ZCRect(0, 0, 10.f, 10.f), &Other);
    Device->ReleaseBaseClip(&Other);
    EXPECT_TRUE(Device->IsBaseClipSet());
    EXPECT_EQ(Device->GetBaseClipOwner(), &Owner);
    EXPECT_EQ(Device->GetBaseClipRect(), ZCRect(50, 50, 100.f, 100.f));
    Device->ReleaseBaseClip(&Owner);
    EXPECT_FALSE(Device->IsBaseClipSet());

    // Without a base clip the rectangle goes through; the float form truncates.
    Rec->ClearCalls();
    Device->SetClip(1, 2, 10.9f, 5.5f);
    EXPECT_EQ(Ints(Only(TEXT("SetClip")), {0, 1, 2, 3}), (std::vector<INT>{1, 2, 10, 5}));
    Device->ReleaseClip();
    Only(TEXT("ReleaseClip"));
}

TEST_F(FGDeviceTest, TextureDrawsSkipNothingToDraw) {
    UTexture* Empty = UTexture::CreateTransient(0, 0);
    for (UMaterial* T : {(UMaterial*)nullptr, (UMaterial*)Empty}) {
        Device->SetOrigin(0, 0);
        Rec->ClearCalls();
        Device->DrawTexture(0, 0, 8, 8, 0, 0, 8, 8, T, 255, 0);
        Device->DrawTextureTiled(0, 0, 8, 8, 0, 0, 8, 8, T, 255);
        Device->DrawTextureRect(0, 0, 8, 8, T, 0, 255);
        Device->DrawTextureColor(0, 0, 8, 8, 0, 0, 8, 8, T, 0xFFFFFFFF);
        EXPECT_EQ(Rec->CallCount, 0);
        EXPECT_EQ(Device->GetDrawnBottom(), 0);
    }
    // Without a canvas nothing is drawn and nothing fails.
    Device->ReleaseCanvas();
    Rec->ClearCalls();
    Device->DrawTexture(0, 0, 8, 8, 0, 0, 8, 8, Tex, 255, 0);
    Device->FillRect(0, 0, 8, 8, 0xFFFFFFFF);
    Device->SetClip(0, 0, 5, 5);
    EXPECT_EQ(Device->DrawTextW(0, 0, 0xFFFFFFFF, TEXT("x")), 0);
    EXPECT_EQ(Device->DrawSpecialDigit(1, 0, 0, 0xFFFFFFFF, TEXT("12")), 0);
    EXPECT_EQ(Rec->CallCount, 0);
}

TEST_F(FGDeviceTest, FillRectAndColourDraws) {
    Device->SetOrigin(4, 4);
    Device->FillRect(1, 2, 30, 10, 0x80FF0000);
    const FCanvasCall& F = Only(TEXT("FillRect"));
    EXPECT_EQ(Ints(F, {0, 1, 2, 3}), (std::vector<INT>{5, 6, 30, 10}));
    ASSERT_NE(F.Args(4).AsObject(), nullptr);
    EXPECT_EQ(FString(F.Args(4).AsObject()->GetName()), FString(TEXT("WhiteTexture")));
    EXPECT_EQ(F.Args(5).AsColor(), 0x80FF0000u);
    Device->DrawTextureColor(0, 0, 8, 8, 1, 2, 3, 4, Tex, 0x11223344);
    const FCanvasCall& C = Only(TEXT("DrawTextureColor"));
    EXPECT_EQ(C.Args(4).AsFloat(), 1.f);
    EXPECT_EQ(C.Args(7).AsFloat(), 4.f);
    EXPECT_EQ(C.Args(9).AsColor(), 0x11223344u);
    EXPECT_EQ(Device->GetDrawnBottom(), 16);  // the fill reaches 4 + 2 + 10
}

TEST_F(FGDeviceTest, SpecialDigitKinds) {
    Device->Initialize();
    struct FCase {
        INT Kind;
        INT CellW, CellH;
        const TCHAR* Texture;
    };
    const FCase Cases[] = {
        {0, 5, 5, TEXT("cbui13")},
        {1, 8, 8, TEXT("Number")},
        {2, 11, 14, TEXT("XLargeNumber")},
    };
    Device->SetOrigin(10, 10);
    for (const FCase& C : Cases) {
        Rec->ClearCalls();
        Device->DrawSpecialDigit(C.Kind, 1, 2, 0xFFFFFFFF, TEXT("12"), 200);
        const FCanvasCall& Call = Only(TEXT("DrawSpecialDigit"));
        EXPECT_EQ(Ints(Call, {0, 1, 2, 3, 7}), (std::vector<INT>{C.CellW, C.CellH, 11, 12, 55}));
        ASSERT_NE(Call.Args(6).AsObject(), nullptr) << C.Kind;
        EXPECT_EQ(FString(Call.Args(6).AsObject()->GetName()), FString(C.Texture));
    }
    // No extent, and no cell size for other kinds.
    EXPECT_EQ(Device->GetDrawnBottom(), 0);
    Rec->ClearCalls();
    EXPECT_EQ(Device->DrawSpecialDigit(3, 0, 0, 0xFFFFFFFF, TEXT("1")), 0);
    EXPECT_EQ(Device->DrawSpecialDigit(-1, 0, 0, 0xFFFFFFFF, TEXT("1")), 0);
    EXPECT_EQ(Device->DrawSpecialDigit(0, 0, 0, 0xFFFFFFFF, nullptr), 0);
    EXPECT_EQ(Rec->CallCount, 0);
}

TEST_F(FGDeviceTest, CrestsNeedAnIdAndACrestTexture) {
    // Without a console window there is no crest to draw; ids of 0 or less never draw.
    ASSERT_EQ(GConsoleWnd, nullptr);
    for (INT Id : {-1, 0, 7}) {
        EXPECT_EQ(Device->DrawPledgeCrest(0, 0, Id), 0) << Id;
        EXPECT_EQ(Device->DrawAllianceCrest(0, 0, Id), 0) << Id;
    }
    EXPECT_EQ(Rec->CallCount, 0);
}

TEST_F(FGDeviceTest, WorldDrawsTakeNoOrigin) {
    Device->SetOrigin(50, 50);
    Device->Draw3DCoordText(100.f, 2.f, 3.f, 0xFFFFFFFF, TEXT("name"), 1, 2, 3, 4);
    Device->DrawChatting(100.f, 2.f, 3.f, 0xFFFFFFFF, TEXT("hi"), 1, 2, 3, 4, 5, 6);
    Device->DrawRadarTarget(7, 8);
    Device->DrawViewport(nullptr, 1, 2, 30, 40);
    EXPECT_EQ(Only(TEXT("Draw3DCoordText")).Args(9).AsInt(), 0);
    EXPECT_EQ(Only(TEXT("DrawChatting")).Args(10).AsInt(), 6);
    EXPECT_EQ(Ints(Only(TEXT("DrawRadarTarget")), {0, 1}), (std::vector<INT>{7, 8}));
    EXPECT_EQ(Ints(Only(TEXT("DrawViewport")), {1, 2, 3, 4}), (std::vector<INT>{51, 52, 30, 40}));
    EXPECT_EQ(Device->GetDrawnBottom(), 0);
}

TEST_F(FGDeviceTest, InitializeLoadsDigitsAndMakesTheParserInEnglishOnly) {
    GLanguageType = LANG_Korean;
    ZCGDevice* Korean = new ZCGDevice();
    Korean->Initialize();
    EXPECT_EQ(ZCGDevice::GetTextAlignParser(), nullptr);
    for (INT Kind = 0; Kind < GDD_Max; Kind++) {
        ASSERT_NE(Korean->GetDigitTexture(Kind), nullptr);
        EXPECT_TRUE(Korean->GetDigitTexture(Kind)->HasAnyFlags(RF_Native));
    }
    delete Korean;

    GLanguageType = LANG_English;
    Device->Initialize();
    EXPECT_NE(ZCGDevice::GetTextAlignParser(), nullptr);
    Device->ConditionalDestroy();
    EXPECT_EQ(ZCGDevice::GetTextAlignParser(), nullptr);
}

TEST_F(FGDeviceTest, CharSize) {
    FTextSize S;
    ZCGDevice::GetCharSize(&S, 'A', 0);
    const INT* G = UIFont->FindGlyph('A');
    ASSERT_NE(G, nullptr);
    EXPECT_EQ(S.Width, G[2]);
    EXPECT_EQ(S.Height, G[3]);
    // An empty slot and a character without a glyph give 0, 0.
    ZCGDevice::GetCharSize(&S, 'A', 5);
    EXPECT_EQ(S.Width, 0);
    EXPECT_EQ(S.Height, 0);
    ZCGDevice::GetCharSize(&S, 0x0001, 0);
    EXPECT_EQ(S.Width, 0);
    // The true-type path: the canvas's scaled size, truncated.
    GIsTrueFontUse = 1;
    Viewport->ScaleFactor = 1.5f;
    ZCGDevice::GetCharSize(&S, 'A', 0);
    EXPECT_EQ(S.Width, (INT)(G[2] * 1.5f));
    EXPECT_EQ(S.Height, (INT)(G[3] * 1.5f));
}

TEST_F(FGDeviceTest, TextSizeOnTheViewportCanvas) {
    FTextSize S;
    EXPECT_EQ(ZCGDevice::GetTextSize(&S, nullptr), 0);
    ZCGDevice::GetTextSize(&S, TEXT("Hello"));
    EXPECT_EQ(S.Width, Width(TEXT("Hello")));
    EXPECT_EQ(S.Height, Viewport->GetLineHeight(0));
    // Wrapped at a width (p3) with the wrap flag (p5): more lines.
    ZCGDevice::GetTextSize(&S, TEXT("aaaa bbbb cccc"), Width(TEXT("aaaa ")), 0, 1);
    EXPECT_EQ(S.Height, 3 * Viewport->GetLineHeight(0));
    // Without a viewport canvas nothing is measured.
    UCanvas::SetViewportCanvas(nullptr);
    if (!UCanvas::GetViewportCanvas()) {
        FTextSize T;
        T.Width = 77;
        EXPECT_EQ(ZCGDevice::GetTextSize(&T, TEXT("x")), 0);
        EXPECT_EQ(T.Width, 77);
        EXPECT_EQ(ZCGDevice::GetFirstLineString(TEXT("x"), 100), nullptr);
    }
    UCanvas::SetViewportCanvas(Viewport);
}

// ---- Line wrapping ------------------------------------------------------------------------

class FWrapTest : public FGDeviceTest {
protected:
    void SetUp() override {
        FGDeviceTest::SetUp();
        if (HasFatalFailure()) return;
        GLanguageType = LANG_Korean;
        // Fixed metrics for the Thai cases: every character 7 pixels wide.
        Fixed = ConstructObject<UQ5FixedFont>();
        Fixed->Setup(7, 12);
        Viewport->SetFont(FixedSlot, Fixed, 1);
    }
    enum { FixedSlot = 3 };
    UQ5FixedFont* Fixed = nullptr;
};

TEST_F(FWrapTest, BreaksBetweenAnyTwoCharacters) {
    const INT WA = UIFont->GlyphWidth('a');
    ASSERT_GT(WA, 1);
    struct FCase {
        const TCHAR* Text;
        INT Width;
        std::vector<FString> Lines;
    };
    const std::vector<FCase> Cases = {
        {TEXT("abc"), WA - 1, {}},                                   // nothing fits: null at once
        {TEXT("ab\ncd"), 1000, {TEXT("ab\n"), TEXT("cd")}},          // LF ends the line, kept
        {TEXT("a\r\nb"), 1000, {TEXT("a\r\n"), TEXT("b")}},          // CR kept, no width
        {TEXT("a\tb"), 1000, {TEXT("ab")}},                          // other controls dropped
        {TEXT("aaaa"), 2 * WA, {TEXT("aa"), TEXT("aa")}},
        {TEXT("aa aa"), 3 * WA, {TEXT("aa "), TEXT("aa")}},          // the blank stays on the line
        {TEXT(""), 100, {}},
    };
    for (const FCase& C : Cases) EXPECT_EQ(Wrap(C.Text, C.Width), C.Lines) << appToUTF8(C.Text);
    // No font in the slot: null.
    EXPECT_EQ(ZCGDevice::GetFirstLineString(TEXT("abc"), 100, 6), nullptr);
    // Used up: null again.
    Wrap(TEXT("ab"), 1000);
    EXPECT_EQ(ZCGDevice::GetNextLineString(1000, 0), nullptr);
}

// In the languages that wrap between any two characters, a word of Latin letters or digits
// moves to the next line whole, unless it is wider than a line. Every character is 7 wide.
TEST_F(FWrapTest, EnglishWordsStayWholeInLanguagesThatBreakAnywhere) {
    struct FCase {
        INT Language;
        const TCHAR* Text;
        INT Chars;  // characters a line has room for
        std::vector<FString> Lines;
    };
    const std::vector<FCase> Cases = {
        {LANG_Japanese, TEXT("Brother Oswin: Fresh bread"), 10,
         {TEXT("Brother "), TEXT("Oswin: "), TEXT("Fresh "), TEXT("bread")}},
        {LANG_Korean, TEXT("at the gate."), 5, {TEXT("at "), TEXT("the "), TEXT("gate.")}},
        {LANG_Chinese, TEXT("a word in 2026"), 6, {TEXT("a word"), TEXT(" in "), TEXT("2026")}},
        // Kana and ideographs still break between any two of them, and next to a Latin word.
        {LANG_Japanese, TEXT("\x65E5\x672C\x8A9E\x306E\x30C6\x30AD\x30B9\x30C8\x3067\x3059"), 4,
         {TEXT("\x65E5\x672C\x8A9E\x306E"), TEXT("\x30C6\x30AD\x30B9\x30C8"), TEXT("\x3067\x3059")}},
        {LANG_Japanese, TEXT("\x65E5\x672C\x8A9Etext\x65E5\x672C"), 5,
         {TEXT("\x65E5\x672C\x8A9E"), TEXT("text\x65E5"), TEXT("\x672C")}},
        // A word wider than a line breaks where the line is full; line feeds end lines.
        {LANG_Japanese, TEXT("abcdefghij"), 4, {TEXT("abcd"), TEXT("efgh"), TEXT("ij")}},
        {LANG_Japanese, TEXT("ab cd\nefg hij"), 6, {TEXT("ab cd\n"), TEXT("efg "), TEXT("hij")}},
    };
    for (const FCase& C : Cases) {
        GLanguageType = C.Language;
        EXPECT_EQ(Wrap(C.Text, C.Chars * 7, FixedSlot), C.Lines) << appToUTF8(C.Text) << " in " << C.Chars;
    }
}

TEST_F(FWrapTest, TextsLongerThanTheBufferAreWrappedWhole) {
    FString Long;
    for (INT i = 0; i < 5000; i++) Long += (TCHAR)('a' + i % 26);
    const std::vector<FString> Lines = Wrap(*Long, 300);
    FString Joined;
    for (const FString& L : Lines) {
        EXPECT_LE(Width(*L), 300);
        Joined += L;
    }
    EXPECT_EQ(Joined, Long);
}

TEST_F(FWrapTest, EnglishUsesTheParserAndKeepsWords) {
    GLanguageType = LANG_English;
    Device->Initialize();
    ASSERT_NE(ZCGDevice::GetTextAlignParser(), nullptr);
    const INT W = Width(TEXT("hello wor"));
    EXPECT_EQ(Wrap(TEXT("hello world"), W), (std::vector<FString>{TEXT("hello "), TEXT("world")}));
}

TEST_F(FWrapTest, ThaiWrapsByDisplayCells) {
    GLanguageType = LANG_Thai;
    // Consonant + vowel above + tone mark form one cell; the marks take no room.
    const FString Text = TEXT("\x0E01\x0E34\x0E48\x0E02\x0E01\x0E33\x0E07 ab\ncd");
    TArray<ThaiCharacter> Cells;
    FString Converted;
    ZCGDevice::MakeThaiCharArray(*Text, Cells, Converted);
    ASSERT_GT(Cells.Num(), 0);
    // Cells 7, 7, 14 (a consonant with SARA AM), 7, then the Latin part. Any width that
    // fits a cell: the lines give back the converted text.
    const std::vector<FString> AtFourteen = Wrap(*Text, 14, FixedSlot);
    ASSERT_GE(AtFourteen.size(), 2u);
    EXPECT_EQ(AtFourteen[0], Converted.Left(4));  // the marked consonant and the next one
    for (INT Width : {14, 21, 40, 1000}) {
        const std::vector<FString> Lines = Wrap(*Text, Width, FixedSlot);
        FString Joined;
        for (const FString& L : Lines) Joined += L;
        EXPECT_EQ(Joined, Converted) << Width;
        ASSERT_FALSE(Lines.empty());
        // The line feed ends a line.
        UBOOL bFoundLF = 0;
        for (const FString& L : Lines)
            if (L.Len() && L[L.Len() - 1] == '\n') bFoundLF = 1;
        EXPECT_TRUE(bFoundLF) << Width;
    }
    // A first cell that does not fit: null.
    EXPECT_EQ(ZCGDevice::GetFirstLineString(*Text, 6, FixedSlot), nullptr);
}

}  // namespace
