// The software canvas: pixels, clipping, blending, text, recording and counting.
#include <cmath>

#include "FQ5TextAlignParser.h"
#include "TestCanvasSupport.h"
#include "UnPNG.h"

namespace {

TEST_F(FCanvasTest, DrawTileRepeatsTheRegionAtItsOwnSize) {
    UTexture* T = Ramp(4, 4);
    Canvas->DrawTile(10, 10, 8, 8, 0, 0, 4, 4, T, 255);
    EXPECT_EQ(Canvas->GetPixel(10, 10), RampTexel(0, 0));
    EXPECT_EQ(Canvas->GetPixel(14, 10), RampTexel(0, 0));  // the second tile
    EXPECT_EQ(Canvas->GetPixel(11, 12), RampTexel(1, 2));
    EXPECT_EQ(Canvas->GetPixel(17, 17), RampTexel(3, 3));
    EXPECT_EQ(Canvas->GetPixel(18, 18), FColor(0, 0, 0, 255));
}

TEST_F(FCanvasTest, DrawTextureStretchesAndWrapsTexels) {
    UTexture* T = Ramp(2, 2);
    Canvas->DrawTexture(0, 0, 4, 4, 0.f, 0.f, 2.f, 2.f, T, 255, 0);
    EXPECT_EQ(Canvas->GetPixel(1, 1), RampTexel(0, 0));
    EXPECT_EQ(Canvas->GetPixel(2, 1), RampTexel(1, 0));
    EXPECT_EQ(Canvas->GetPixel(3, 3), RampTexel(1, 1));
    // A region past the edge wraps around to the start.
    Canvas->DrawTexture(20, 0, 2, 1, 1.f, 0.f, 2.f, 1.f, T, 255, 0);
    EXPECT_EQ(Canvas->GetPixel(20, 0), RampTexel(1, 0));
    EXPECT_EQ(Canvas->GetPixel(21, 0), RampTexel(0, 0));
}

TEST_F(FCanvasTest, ClipLimitsDrawingAndIsKeptInsideTheSurface) {
    Canvas->SetClip(5, 5, 10, 10);
    Canvas->FillRect(0, 0, 30, 30, White(), 0xFFFFFFFF);
    EXPECT_FALSE(Lit(4, 4));
    EXPECT_TRUE(Lit(5, 5));
    EXPECT_TRUE(Lit(14, 14));
    EXPECT_FALSE(Lit(15, 15));
    Canvas->ReleaseClip();
    Canvas->FillRect(0, 0, 2, 2, White(), 0xFFFFFFFF);
    EXPECT_TRUE(Lit(0, 0));

    Canvas->SetClip(-100, -100, 100000, 100000);
    EXPECT_EQ(Canvas->ClipX, 0);
    EXPECT_EQ(Canvas->ClipW, 64);
    Canvas->SetClip(100, 100, -5, 10);
    EXPECT_EQ(Canvas->ClipW, 0);
    // Drawing with an empty clip, far outside or with absurd sizes is harmless.
    Canvas->FillRect(-2000000000, -2000000000, 2147483647, 2147483647, White(), 0xFFFFFFFF);
    Canvas->ReleaseClip();
    Canvas->DrawTexture(2000000000, 5, 2147483647, 3, 0.f, 0.f, 1.f, 1.f, White(), 255, 0);
}

TEST_F(FCanvasTest, AlphaBlendsOverWhatIsThere) {
    Canvas->FillRect(0, 0, 4, 4, White(), 0x80FFFFFF);
    EXPECT_NEAR(Canvas->GetPixel(1, 1).R, 128, 1);
    Canvas->DrawTexture(10, 0, 4, 4, 0.f, 0.f, 8.f, 8.f, White(), 64, 0);
    EXPECT_NEAR(Canvas->GetPixel(11, 1).G, 64, 1);
    Canvas->DrawTextureRect(20, 0, 4, 4, White(), 0, 0);  // alpha 0 draws nothing
    EXPECT_FALSE(Lit(21, 1));
    // The colour modulates the texture.
    Canvas->FillRect(30, 0, 4, 4, White(), 0xFF00FF00);
    EXPECT_EQ(Canvas->GetPixel(31, 1), FColor(0, 255, 0, 255));
}

TEST_F(FCanvasTest, FinalBlendDrawsTheTextureItWraps) {
    UFinalBlend* B = ConstructObject<UFinalBlend>();
    B->Material = Ramp(2, 2);
    Canvas->DrawTextureColor(0, 0, 2, 2, 0.f, 0.f, 2.f, 2.f, B, 0xFFFFFFFF);
    EXPECT_EQ(Canvas->GetPixel(1, 1), RampTexel(1, 1));
    B->Material = B;  // a blend wrapping itself draws nothing and does not hang
    Canvas->DrawTextureColor(10, 0, 2, 2, 0.f, 0.f, 2.f, 2.f, B, 0xFFFFFFFF);
    EXPECT_FALSE(Lit(10, 0));
}

TEST_F(FCanvasTest, NullAndEmptyTexturesDrawNothing) {
    UTexture* Empty = UTexture::CreateTransient(0, 0);
    Canvas->DrawTexture(0, 0, 8, 8, 0.f, 0.f, 1.f, 1.f, nullptr, 255, 0);
    Canvas->DrawTile(0, 0, 8, 8, 0, 0, 0, 0, Empty, 255);
    Canvas->FillRect(0, 0, 8, 8, Empty, 0xFFFFFFFF);
    EXPECT_FALSE(Lit(1, 1));
}

TEST_F(FCanvasTest, LinesHaveThicknessAndSurviveFarEndPoints) {
    Canvas->DrawLine(2, 10, 20, 10, 0xFFFF0000, 1);
    EXPECT_EQ(Canvas->GetPixel(2, 10), FColor(255, 0, 0, 255));
    EXPECT_EQ(Canvas->GetPixel(20, 10), FColor(255, 0, 0, 255));
    EXPECT_FALSE(Lit(10, 11));
    Canvas->DrawLine(2, 20, 20, 20, 0xFF00FF00, 3);
    EXPECT_TRUE(Lit(10, 21));
    Canvas->DrawLine(-2000000000, -2000000000, 2000000000, 2000000000, 0xFFFFFFFF, 1);
    EXPECT_TRUE(Lit(40, 40));
}

// ---- Text ---------------------------------------------------------------------------------

TEST_F(FCanvasTest, TextDrawsGlyphCellsAndReturnsTheWidth) {
    EXPECT_EQ(Canvas->DrawTextSimple(2, 3, 0xFFFF0000, TEXT("AB")), 14);
    EXPECT_EQ(Canvas->GetPixel(2, 3), FColor(255, 0, 0, 255));
    EXPECT_EQ(Canvas->GetPixel(15, 14), FColor(255, 0, 0, 255));
    EXPECT_FALSE(Lit(16, 3));
    // A blank advances without drawing; a code without a glyph is skipped.
    EXPECT_EQ(Canvas->DrawTextSimple(0, 30, 0xFFFFFFFF, TEXT("A B\x01")), 21);
    EXPECT_FALSE(Lit(10, 31));
    EXPECT_TRUE(Lit(15, 31));
    // An empty slot uses font 0; no text or no font gives 0.
    EXPECT_EQ(Canvas->DrawTextSimple(0, 50, 0xFFFFFFFF, TEXT("A"), 5), 7);
    EXPECT_EQ(Canvas->DrawTextSimple(0, 50, 0xFFFFFFFF, nullptr), 0);
    Canvas->SetFont(0, nullptr);
    EXPECT_EQ(Canvas->DrawTextSimple(0, 50, 0xFFFFFFFF, TEXT("A")), 0);
}

TEST_F(FCanvasTest, LineFeedStartsANewLineAndCarriageReturnIsIgnored) {
    EXPECT_EQ(Canvas->DrawTextSimple(0, 0, 0xFFFFFFFF, TEXT("AB\r\nC")), 14);
    EXPECT_TRUE(Lit(0, 12));
    EXPECT_FALSE(Lit(8, 12));
    FTextSize S;
    Canvas->GetTextSize(TEXT("AB\r\nC"), &S, 0, 0, 0, 0, nullptr, 0);
    EXPECT_EQ(S.Width, 14);
    EXPECT_EQ(S.Height, 24);
}

struct FWrapCase {
    const TCHAR* Text;
    INT Box, Offset;
    INT Width, Height, EndOffset;
};

TEST_F(FCanvasTest, TextSizeWrapsAtBlanksInsideTheBox) {
    const FWrapCase Cases[] = {
        {TEXT("AAA BBB"), 0, 0, 49, 12, 49},            // no box: one line
        {TEXT("AAA BBB"), 30, 0, 21, 24, 21},           // "AAA " | "BBB"
        {TEXT("AAAAAAAAAA"), 30, 0, 28, 36, 14},        // a long word breaks between letters
        {TEXT("AA BB"), 35, 0, 35, 12, 35},             // fits exactly
        {TEXT("AA BB CC"), 40, 20, 35, 24, 35},         // first line has 20: "AA " | "BB CC"
        {TEXT("AAAA"), 40, 30, 28, 24, 28},             // the word moves to the next line whole
        {TEXT("A"), 40, 10, 7, 12, 17},                 // one line: the end includes the offset
    };
    for (const FWrapCase& C : Cases) {
        FTextSize S;
        INT End = Canvas->GetTextSize(C.Text, &S, C.Box, 0, 1, 0, nullptr, C.Offset);
        SCOPED_TRACE(appToUTF8(C.Text) + " box " + std::to_string(C.Box));
        EXPECT_EQ(S.Width, C.Width);
        EXPECT_EQ(S.Height, C.Height);
        EXPECT_EQ(End, C.EndOffset);
    }
}

// Text layouts are kept from call to call; each way the glyphs under a kept layout can
// change must give the new measure, not the kept one.
TEST_F(FCanvasTest, KeptTextLayoutsFollowFontChanges) {
    auto Width = [&](const TCHAR* Text, INT Box = 0, INT Slot = 0) {
        FTextSize S;
        Canvas->GetTextSize(Text, &S, Box, 0, Box > 0, Slot, nullptr, 0);
        return S.Width;
    };
    EXPECT_EQ(Width(TEXT("AAA")), 21);
    EXPECT_EQ(Width(TEXT("AAA")), 21);  // kept
    // The same text in another box, or another text, is its own layout.
    EXPECT_EQ(Width(TEXT("AAA BBB"), 30), 21);
    EXPECT_EQ(Width(TEXT("AAA BBB")), 49);
    EXPECT_EQ(Width(TEXT("AAAA")), 28);
    // New metrics for the font in the slot.
    Font->Setup(9, 12);
    EXPECT_EQ(Width(TEXT("AAA")), 27);
    EXPECT_EQ(Canvas->DrawTextSimple(0, 0, 0xFFFFFFFF, TEXT("AAA")), 27);
    // Another font put into the slot.
    UQ5FixedFont* Narrow = ConstructObject<UQ5FixedFont>();
    Narrow->Setup(5, 12);
    Canvas->SetFont(0, Narrow, 1);
    EXPECT_EQ(Width(TEXT("AAA")), 15);
    // A font in another slot; then that font destroyed: the slot falls back to slot 0.
    UQ5FixedFont* Wide = ConstructObject<UQ5FixedFont>();
    Wide->Setup(11, 12);
    Canvas->SetFont(1, Wide, 0);
    EXPECT_EQ(Width(TEXT("AAA"), 0, 1), 33);
    Wide->ConditionalDestroy();
    EXPECT_EQ(Width(TEXT("AAA"), 0, 1), 15);
    // No font left to measure with.
    Canvas->SetFont(0, nullptr);
    EXPECT_EQ(Width(TEXT("AAA")), 0);
}

// Many more texts than are kept at once: each still measures as its own, the first ones
// after the kept ones were let go, long ones too.
TEST_F(FCanvasTest, TextLayoutsStayRightPastWhatIsKept) {
    auto Width = [&](const FString& Text) {
        FTextSize S;
        Canvas->GetTextSize(*Text, &S, 0, 0, 0, 0, nullptr, 0);
        return S.Width;
    };
    for (INT Round = 0; Round < 2; Round++)
        for (INT i = 0; i < 20000; i++) {
            const FString Text = FString::Printf(TEXT("%d"), i);
            ASSERT_EQ(Width(Text), 7 * Text.Len()) << i;
        }
    FString Long;
    for (INT i = 0; i < 3000; i++) Long += TEXT("AB");
    EXPECT_EQ(Width(Long), 42000);
    EXPECT_EQ(Width(Long), 42000);
}

// What is kept turns over in parts when full: a buffer whose layouts were kept before, asked
// for again after more new texts than the cache holds in all (its address may now name a
// slot another text took), gets the layout of what it holds.
TEST_F(FCanvasTest, TextLayoutsStayRightAsWhatIsKeptTurnsOver) {
    auto Width = [&](const TCHAR* Text, INT Box = 0) {
        FTextSize S;
        Canvas->GetTextSize(Text, &S, Box, 0, Box > 0, 0, nullptr, 0);
        return S.Width;
    };
    TCHAR Buffer[8] = {'A', 'A', 'A', ' ', 'B', 'B', 'B', 0};
    ASSERT_EQ(Width(Buffer, 30), 21);
    ASSERT_EQ(Width(Buffer), 49);
    for (INT Round = 0; Round < 2; Round++) {
        for (INT i = 0; i < 36000; i++) {
            const FString Text = FString::Printf(TEXT("%d-%d"), Round, i);
            ASSERT_EQ(Width(*Text), 7 * Text.Len()) << Round << " " << i;
        }
        EXPECT_EQ(Width(Buffer, 30), 21) << Round;
        EXPECT_EQ(Width(Buffer), 49) << Round;
        Buffer[3] = 0;
        EXPECT_EQ(Width(Buffer), 21) << Round;
        Buffer[3] = ' ';
    }
}

// A text is usually measured and then drawn at once, and the second call is only compared
// with the first. Texts that differ from the last one only a little, or a buffer changed in
// place between the calls, must still get their own layout.
TEST_F(FCanvasTest, TextAskedForRightAfterAnotherGetsItsOwnLayout) {
    auto Width = [&](const TCHAR* Text, INT Box = 0) {
        FTextSize S;
        Canvas->GetTextSize(Text, &S, Box, 0, Box > 0, 0, nullptr, 0);
        return S.Width;
    };
    auto Drawn = [&](const TCHAR* Text, INT MaxChars, INT Emoticons = 0) {
        return Canvas->DrawText(0, 0, 0xFFFFFFFF, Text, 0, 0, 0, 0.f, 0, 0, Emoticons, 0, 0, 0, 0, 0, 0, 0, 0, MaxChars);
    };
    TCHAR Buffer[8] = {'A', 'A', 'A', 'A', 0, 0, 0, 0};
    EXPECT_EQ(Width(Buffer), 28);
    Buffer[2] = 0;  // the same buffer, shorter
    EXPECT_EQ(Width(Buffer), 14);
    Buffer[2] = 'B';  // longer again, with a new character in it
    EXPECT_EQ(Width(Buffer), 28);
    EXPECT_EQ(Drawn(Buffer, -1), 28);
    // Cut at, below and beyond the length laid out last.
    EXPECT_EQ(Drawn(Buffer, 4), 28);
    EXPECT_EQ(Drawn(Buffer, 2), 14);
    EXPECT_EQ(Drawn(Buffer, 6), 28);
    // The same text in a box that wraps it, then with emoticons on.
    EXPECT_EQ(Width(TEXT("AAA BBB"), 30), 21);
    EXPECT_EQ(Width(TEXT("AAA BBB")), 49);
    EXPECT_EQ(Drawn(TEXT("`ab`A"), -1, 0), 35);
    EXPECT_EQ(Drawn(TEXT("`ab`A"), -1, 1), 19);
    // Thai text measured after a plain text, and the plain text again after it.
    const TCHAR Thai[] = {0x0E01, 0x0E34, 0x0E01, 0};  // the vowel mark rides on the character before
    EXPECT_EQ(Width(Thai), 14);
    EXPECT_EQ(Width(Thai), 14);
    EXPECT_EQ(Width(TEXT("AAA")), 21);

    // Another canvas with another font: the same text measured on one and drawn on the other
    // takes each canvas's own font.
    UCanvas* Other = ConstructObject<UCanvas>();
    Other->Init(64, 64, CANVAS_Pixels);
    UQ5FixedFont* Wide = ConstructObject<UQ5FixedFont>();
    Wide->Setup(11, 12);
    Other->SetFont(0, Wide, 1);
    EXPECT_EQ(Width(TEXT("AAA")), 21);
    EXPECT_EQ(Other->DrawText(0, 0, 0xFFFFFFFF, TEXT("AAA"), 0, 0, 0, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), 33);
    EXPECT_EQ(Drawn(TEXT("AAA"), -1), 21);
    Other->ConditionalDestroy();
}

TEST_F(FCanvasTest, DrawTextArgumentsBoxClipEmoticonHtmlAndLength) {
    // Wrapped into a box of 30: the second line starts below the first.
    Canvas->DrawText(0, 0, 0xFFFFFFFF, TEXT("AAA BBB"), 0, 30, 1, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    EXPECT_TRUE(Lit(0, 12));
    EXPECT_FALSE(Lit(22, 12));
    // Clipped at the box's right edge.
    Canvas->Clear(FColor(0, 0, 0, 255));
    Canvas->DrawText(0, 0, 0xFFFFFFFF, TEXT("AAAAAA"), 0, 10, 0, 0.f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    EXPECT_TRUE(Lit(9, 0));
    EXPECT_FALSE(Lit(10, 0));
    // An emoticon is one square unit as wide as the line is high, at half alpha.
    Canvas->Clear(FColor(0, 0, 0, 255));
    EXPECT_EQ(Canvas->DrawText(0, 0, 0xFFFFFFFF, TEXT("`smile`A"), 0, 0, 0, 0.f, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, -1), 19);
    EXPECT_NEAR(Canvas->GetPixel(5, 5).R, 128, 1);
    EXPECT_EQ(Canvas->GetPixel(12, 5).R, 255);
    // Without the flag the backquotes are characters.
    EXPECT_EQ(Canvas->DrawText(0, 40, 0xFFFFFFFF, TEXT("`a`"), 0, 0, 0, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1), 21);
    // HTML continuation: the second line starts FirstLineOffset left of X.
    Canvas->Clear(FColor(0, 0, 0, 255));
    Canvas->DrawText(20, 0, 0xFFFFFFFF, TEXT("AA BB"), 0, 30, 1, 0.f, 0, 0, 0, 0, 0, 1, 10, 1, 0, 0, 0, -1);
    EXPECT_TRUE(Lit(20, 0));
    EXPECT_TRUE(Lit(10, 12));
    // MaxChars cuts the text.
    EXPECT_EQ(Canvas->DrawText(0, 50, 0xFFFFFFFF, TEXT("ABCD"), 0, 0, 0, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2), 14);
}

TEST_F(FCanvasTest, SpecialDigitsComeFromTheStripCells) {
    // A strip of 16 cells of 2x2, cell i coloured (i * 10, 0, 0).
    UTexture* Strip = UTexture::CreateTransient(32, 2);
    FColor* P = Strip->GetPixels();
    ASSERT_NE(P, nullptr);
    for (INT x = 0; x < 32; x++)
        for (INT y = 0; y < 2; y++) P[y * 32 + x] = FColor((BYTE)((x / 2) * 10), 0, 0, 255);
    EXPECT_EQ(Canvas->DrawSpecialDigit(2, 2, 0, 0, 0xFFFFFFFF, TEXT("1% 9x"), Strip, 0), 8);
    EXPECT_EQ(Canvas->GetPixel(0, 0).R, 10);   // '1'
    EXPECT_EQ(Canvas->GetPixel(2, 0).R, 110);  // '%' is cell 11
    EXPECT_EQ(Canvas->GetPixel(6, 0).R, 90);   // after the blank, '9'; 'x' is skipped
    Canvas->Clear(FColor(0, 0, 0, 255));
    Canvas->DrawSpecialDigit(2, 2, 0, 0, 0xFFFFFFFF, TEXT("5"), Strip, 255);  // 255 - alpha = 255: invisible
    EXPECT_FALSE(Lit(0, 0));
    EXPECT_EQ(Canvas->DrawSpecialDigit(2, 2, 0, 0, 0xFFFFFFFF, nullptr, Strip, 0), 0);
}

TEST_F(FCanvasTest, WorldDrawingProjectsOrSkips) {
    INT X, Y;
    EXPECT_TRUE(Canvas->Project(100.f, 0.f, 0.f, X, Y));
    EXPECT_EQ(X, 32);
    EXPECT_EQ(Y, 32);
    EXPECT_FALSE(Canvas->Project(-5.f, 0.f, 0.f, X, Y));
    EXPECT_FALSE(Canvas->Project(NAN, 0.f, 0.f, X, Y));
    Canvas->Draw3DCoordText(100.f, 0.f, 0.f, 0xFFFFFFFF, TEXT("A"), 0, 2, 0, 1, 0);
    EXPECT_TRUE(Lit(30, 25));
    Canvas->DrawChatting(-100.f, 0.f, 0.f, 0xFFFFFFFF, TEXT("hi"), 2, 0, 0, 0, 1, 0);  // behind: nothing
    Canvas->DrawViewport(nullptr, 0, 40, 64, 24);
    EXPECT_TRUE(Lit(0, 41));
}

TEST_F(FCanvasTest, FadingTextFadesAndGoes) {
    Canvas->AddFadingText(TEXT("A"), 0, 20, 0xFFFFFFFF, 2.f, 0);
    Canvas->TickTextAnimations(1.f);
    Canvas->DrawTextAnimations();
    EXPECT_NEAR(Canvas->GetPixel(1, 21).R, 127, 2);
    Canvas->TickTextAnimations(1.5f);
    EXPECT_EQ(Canvas->NumTextAnimations(), 0);
}

TEST_F(FCanvasTest, SaveToPNGWritesTheSurface) {
    Canvas->FillRect(0, 0, 1, 1, White(), 0xFF102030);
    ASSERT_TRUE(Canvas->SaveToPNG(TEXT("..\\shot.png")));
    INT W, H;
    TArray<BYTE> Pixels;
    FString Error;
    ASSERT_TRUE(appLoadPNG(TEXT("../SHOT.png"), W, H, Pixels, Error)) << appToUTF8(Error);
    EXPECT_EQ(W, 64);
    EXPECT_EQ(H, 64);
    EXPECT_EQ(((FColor*)Pixels.GetData())[0], FColor(0x10, 0x20, 0x30, 255));
}

// ---- Recording and null canvases ------------------------------------------------------------

TEST_F(FCanvasTest, RecordingCanvasKeepsEveryCallWithItsArguments) {
    UCanvas* R = ConstructObject<UCanvas>();
    R->Init(800, 600, CANVAS_Recording);
    R->SetFont(0, Font);
    UTexture* W = White();
    R->SetClip(1, 2, 3, 4);
    R->DrawTexture(5, 6, 16, 16, 0.f, 4.f, 16.f, 12.f, W, 127, 1);
    INT Width = R->DrawText(10, 20, 0x80FFFFFF, TEXT("AB"), 0, 200, 0, 0.f, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    FTextSize S;
    R->GetTextSize(TEXT("AB"), &S, 0, 0, 0, 0, nullptr, 0);
    R->ReleaseClip();
    EXPECT_EQ(Width, 14);
    EXPECT_EQ(S.Width, 14);
    ASSERT_EQ(R->Calls.Num(), 5);
    EXPECT_EQ(R->CallCount, 5);
    const FCanvasCall& T = R->Calls[1];
    EXPECT_EQ(T.Name, TEXT("DrawTexture"));
    EXPECT_EQ(T.Slot, 39);
    ASSERT_EQ(T.Args.Num(), 11);
    EXPECT_EQ(T.Args[0].AsInt(), 5);
    EXPECT_FLOAT_EQ(T.Args[5].AsFloat(), 4.f);
    EXPECT_EQ(T.Args[8].AsObject(), W);
    EXPECT_EQ(T.Args[9].AsInt(), 127);
    EXPECT_EQ(appToUTF8(T.ToString()), "DrawTexture(5, 6, 16, 16, 0, 4, 16, 12, <Default.WhiteTexture>, 127, 1)");
    const FCanvasCall& D = R->Calls[2];
    EXPECT_EQ(D.Slot, 46);
    ASSERT_EQ(D.Args.Num(), 20);
    EXPECT_EQ(D.Args[2].AsColor(), 0x80FFFFFFu);
    EXPECT_EQ(D.Args[3].AsString(), TEXT("AB"));
    EXPECT_EQ(D.Args[5].AsInt(), 200);
    EXPECT_EQ(D.Args[19].AsInt(), -1);
    EXPECT_EQ(R->FindCalls(TEXT("ReleaseClip")).Num(), 1);
    EXPECT_EQ(R->Pixels.Num(), 0);  // nothing drawn
    R->ConditionalDestroy();
}

TEST_F(FCanvasTest, NullCanvasOnlyCounts) {
    UCanvas* N = ConstructObject<UCanvas>();
    N->Init(800, 600, CANVAS_Null);
    N->DrawTile(0, 0, 10, 10, 0, 0, 1, 1, White(), 255);
    N->DrawLine(0, 0, 5, 5, 0xFFFFFFFF, 1);
    N->BroadcastObserverEnter();
    EXPECT_EQ(N->CallCount, 3);
    EXPECT_EQ(N->Calls.Num(), 0);
    EXPECT_TRUE(N->bBroadcastObserver);
    N->ConditionalDestroy();
}

// ---- Text-align parser ------------------------------------------------------------------------

struct FParseCase {
    const TCHAR* Text;
    INT Width;
    std::vector<std::string> Lines;
};

TEST_F(FCanvasTest, TextAlignParserWrapsWordsAndKeepsEveryCharacter) {
    // Glyphs are 7 pixels wide.
    const FParseCase Cases[] = {
        {TEXT("Hello world"), 100, {"Hello world"}},
        {TEXT("Hello world"), 50, {"Hello ", "world"}},
        {TEXT("Hello  big world"), 50, {"Hello  ", "big ", "world"}},
        {TEXT("one\ntwo"), 100, {"one\n", "two"}},
        {TEXT("abcdefghij"), 30, {"abcd", "efgh", "ij"}},
        {TEXT("ab abcdefgh"), 30, {"ab ", "abcd", "efgh"}},
        {TEXT("\n\n"), 100, {"\n", "\n"}},
        {TEXT(""), 100, {}},
        {TEXT("wide"), 3, {"w", "i", "d", "e"}},  // narrower than a glyph: one per line
        {TEXT("any"), 0, {}},                     // no width: nothing
    };
    FQ5TextAlignParser Parser(Canvas);
    for (const FParseCase& C : Cases) {
        SCOPED_TRACE(appToUTF8(C.Text) + " @" + std::to_string(C.Width));
        Parser.Clear();
        Parser.SetParserParam(C.Text, C.Width, 0, 0, 0, 1, 0, nullptr, 0);
        std::vector<std::string> Got;
        for (const TCHAR* L = Parser.GetLineBuffer(); L && Got.size() < 20; L = Parser.GetLineBuffer()) {
            Got.push_back(appToUTF8(L));
            Parser.SetWidthParam(C.Width);
        }
        EXPECT_EQ(Got, C.Lines);
    }
    // A narrower width for the following lines.
    Parser.Clear();
    Parser.SetParserParam(TEXT("aa bb cc"), 100, (UQ5Font*)Font);
    EXPECT_EQ(appToUTF8(Parser.GetLineBuffer()), "aa bb cc");
    Parser.SetParserParam(TEXT("aa bb cc"), 21, Font);
    EXPECT_EQ(appToUTF8(Parser.GetLineBuffer()), "aa ");
    Parser.SetWidthParam(50);
    EXPECT_EQ(appToUTF8(Parser.GetLineBuffer()), "bb cc");
    EXPECT_EQ(Parser.GetLineBuffer(), nullptr);
}

// ---- Thai cells -----------------------------------------------------------------------------

struct FThaiCase {
    const TCHAR* Text;
    INT Cells;
    const TCHAR* Converted;
    std::vector<INT> Counts;
};

TEST(ThaiCells, SplitIntoDisplayCells) {
    const FThaiCase Cases[] = {
        {u"สวัสดี", 4, u"สวัสดี", {1, 2, 1, 2}},   // hello: marks ride on their consonants
        {u"ที่", 1, u"ที่", {3}},                    // vowel above and tone mark
        {u"ก่ิ", 1, u"กิ่", {3}},                    // a tone typed before the vowel is put after it
        {u"ทำ", 1, u"ทำ", {2}},                     // SARA AM joins the cell
        {u"น้ำ", 1, u"น้ำ", {3}},                    // tone mark before SARA AM
        {u"ไทย", 3, u"ไทย", {1, 1, 1}},             // a leading vowel is a cell of its own
        {u"่ก", 2, u"่ก", {1, 1}},                  // a mark with no base stands alone
        {u"A ก๑", 4, u"A ก๑", {1, 1, 1, 1}},        // Latin, blank and Thai digit
        {u"", 0, u"", {}},
    };
    for (const FThaiCase& C : Cases) {
        SCOPED_TRACE(appToUTF8(C.Text));
        TArray<ThaiCharacter> Cells;
        FString Converted;
        EXPECT_EQ(appMakeThaiCells(C.Text, Cells, Converted), C.Cells);
        EXPECT_TRUE(Converted.ExactEquals(FString(C.Converted)));
        std::vector<INT> Counts;
        INT Total = 0;
        for (const ThaiCharacter& T : Cells) {
            Counts.push_back(T.GetCharCount());
            Total += T.GetCharCount();
        }
        EXPECT_EQ(Counts, C.Counts);
        EXPECT_EQ(Total, Converted.Len());  // the cells cover the converted text
    }
}

TEST(ThaiCells, UnitsAndWidths) {
    TArray<ThaiCharacter> Cells;
    FString Converted;
    appMakeThaiCells(u"น้ำ่A", Cells, Converted);
    ASSERT_EQ(Cells.Num(), 3);
    EXPECT_EQ(Cells[0].Chars[1], 0x0E19);
    EXPECT_EQ(Cells[0].Chars[4], 0x0E49);
    EXPECT_EQ(Cells[0].Chars[0], 0x0E33);
    EXPECT_EQ(Cells[1].Chars[5], 0x0E48);  // a second tone after SARA AM has no base
    EXPECT_EQ(Cells[2].Chars[7], 'A');
    UQ5FixedFont* F = ConstructObject<UQ5FixedFont>();
    F->Setup(5, 9);
    EXPECT_EQ(Cells[0].GetWidth(F), 10);  // base + SARA AM; marks add nothing
    EXPECT_EQ(Cells[1].GetWidth(F), 5);
    EXPECT_EQ(Cells[0].GetWidth(nullptr), 0);
    EXPECT_EQ(appThaiCharClass(0x0E4E), 0);
    EXPECT_EQ(appThaiCharClass(0x0E33), 3);
    F->ConditionalDestroy();
}

TEST_F(FCanvasTest, ThaiMarksDrawOverTheirBase) {
    // Base consonant and its tone mark take one cell's width.
    EXPECT_EQ(Canvas->DrawTextSimple(0, 0, 0xFFFFFFFF, u"ก่ก"), 14);
    TArray<ThaiCharacter> Cells;
    FString Converted;
    Canvas->MakeThaiCharArray(u"ก่ก", Cells, Converted);
    EXPECT_EQ(Cells.Num(), 2);
}

}  // namespace
