// The UI font (ZQ5Font) and fonts in canvas slots.
#include <sys/stat.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <new>

#include "Engine.h"
#include "FQ5TextAlignParser.h"
#include "TestCanvasSupport.h"
#include "UnMem.h"
#include "ZConsoleWindow.h"
#include "ZQ5Font.h"

namespace {

// An allocator in front of the engine's that refuses (throws) any block above a cap: a
// hostile count in a font file must be refused before anything is allocated for it.
class FCappedMalloc : public FMalloc {
public:
    FCappedMalloc(FMalloc* InInner, size_t InCap) : Inner(InInner), Cap(InCap) {}
    void* Malloc(size_t Size, const TCHAR* Tag) override {
        Check(Size);
        return Inner->Malloc(Size, Tag);
    }
    void* Realloc(void* Ptr, size_t NewSize, const TCHAR* Tag) override {
        Check(NewSize);
        return Inner->Realloc(Ptr, NewSize, Tag);
    }
    void Free(void* Ptr) override { Inner->Free(Ptr); }
    INT GetOutstandingAllocations() const override { return Inner->GetOutstandingAllocations(); }

private:
    void Check(size_t Size) const {
        if (Size > Cap) throw std::bad_alloc();
    }
    FMalloc* Inner;
    size_t Cap;
};

class FFontTest : public FCanvasTest {
protected:
    void TearDown() override {
        for (ZQ5Font* F : Made) F->ConditionalDestroy();
        FCanvasTest::TearDown();
    }
    ZQ5Font* NewFont() {
        ZQ5Font* F = ConstructObject<ZQ5Font>();
        Made.push_back(F);
        return F;
    }
    // Writes the bytes as System/<Name> and loads them into a new font, with no block above
    // 64 MB to be had meanwhile (a load that asks for one gives -3).
    INT Load(ZQ5Font* F, const FFontFileBuilder& B, const char* Name = "test.gly", const TCHAR* Tex = TEXT("")) {
        WriteGameBytes(std::string("System/") + Name, B.Bytes);
        FCappedMalloc Capped(GMalloc, 64u << 20);
        FMalloc* const Saved = GMalloc;
        GMalloc = &Capped;
        INT Result = -3;
        try {
            Result = F->LoadFontFile(Tex, *appFromUTF8(Name));
        } catch (const std::bad_alloc&) {
        }
        GMalloc = Saved;
        return Result;
    }
    // Two plain ranges: 'A'..'C' ('B' empty) and 'B'..'B' (present), header 12 and 9.
    static FFontFileBuilder TwoRanges(const char* Tag) {
        FFontFileBuilder B;
        if (Tag) B.Tag(Tag);
        B.Int(12).Int(9).Int(2);
        B.Int('A').Int(3).Glyph(1, 1, 7, 12).Glyph(0, 0, 0, 0).Glyph(15, 1, 5, 12);
        B.Int('B').Int(1).Glyph(30, 14, 6, 12);
        return B;
    }
    std::vector<ZQ5Font*> Made;
};

TEST_F(FFontTest, ClassIsRegisteredAsVelpaneQ5Font) {
    UClass* C = UObject::StaticLoadClass(UQ5Font::StaticClass(), nullptr, TEXT("Velpane.Q5Font"));
    ASSERT_NE(C, nullptr);
    EXPECT_EQ(C, ZQ5Font::StaticClass());
    EXPECT_TRUE(C->IsChildOf(USubsystem::StaticClass()));
}

TEST_F(FFontTest, PlainRangesTaggedOrNot) {
    for (const char* Tag : {"v1.0", (const char*)nullptr}) {
        SCOPED_TRACE(Tag ? Tag : "no tag");
        ZQ5Font* F = NewFont();
        ASSERT_EQ(Load(F, TwoRanges(Tag)), 0);
        EXPECT_EQ(F->RangeKind, 0);
        EXPECT_EQ(F->HeaderValue1, 12);
        EXPECT_EQ(F->HeaderValue2, 9);
        EXPECT_EQ(F->RangeCount, 2);
        const INT* A = F->FindGlyph('A');
        ASSERT_NE(A, nullptr);
        EXPECT_EQ(A[0], 1);
        EXPECT_EQ(A[2], 7);
        // 'B' is empty in the first range and found in the second.
        const INT* B = F->FindGlyph('B');
        ASSERT_NE(B, nullptr);
        EXPECT_EQ(B[0], 30);
        EXPECT_NE(F->FindGlyph('C'), nullptr);
        EXPECT_EQ(F->FindGlyph('A' - 1), nullptr);  // just below the range
        EXPECT_EQ(F->FindGlyph('D'), nullptr);      // first + count
        EXPECT_EQ(F->FindGlyph(0x10000 + 'A'), A);  // codes are 16 bits
        EXPECT_EQ(F->GetVariantMask('A'), 0u);
        EXPECT_EQ(F->GetVariantValue('A', 1), 0);
    }
}

TEST_F(FFontTest, TaglessFileReadsItsFirstBytesAsHeader) {
    FFontFileBuilder B;
    B.Int(15).Int(11).Int(1).Int('x').Int(1).Glyph(2, 3, 4, 5);  // 0F 00 00 00: not a tag
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, B), 0);
    EXPECT_EQ(F->HeaderValue1, 15);
    EXPECT_EQ(F->HeaderValue2, 11);
    EXPECT_NE(F->FindGlyph('x'), nullptr);
    // Four bytes that only look like a tag are header value 1 too: as a line height, far
    // out of bounds.
    FFontFileBuilder W;
    W.Tag("w1.0").Int(5).Int(1).Int('x').Int(1).Glyph(2, 3, 4, 5);
    appClearLogHistory();
    EXPECT_EQ(Load(F, W, "w.gly"), -1);
    EXPECT_TRUE(appLogContains(TEXT("Font file w.gly refused: header value 1 is 808333687 (0 to 256)")));
    EXPECT_EQ(F->HeaderValue1, 15);
}

TEST_F(FFontTest, ExtendedRangesCarryVariants) {
    FFontFileBuilder B;
    B.Tag("v1.1").Int(14).Int(11).Int(2);
    // Range 1: 'a'..'b', table entry i = 100 + i; 'a' mask 0x5, 'b' mask 0x2 but no glyph.
    B.Int('a').Int(2);
    for (INT i = 0; i < 32; i++) B.Int(100 + i);
    B.Glyph(1, 1, 6, 14).Int(0x5).Glyph(0, 0, 0, 0).Int(0x2);
    // Range 2: 'b' again, table entry i = 200 + i, mask 0x8.
    B.Int('b').Int(1);
    for (INT i = 0; i < 32; i++) B.Int(200 + i);
    B.Glyph(9, 1, 6, 14).Int(0x8);
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, B), 0);
    EXPECT_EQ(F->RangeKind, 1);
    EXPECT_EQ(F->Ranges, nullptr);
    ASSERT_NE(F->RangesEX, nullptr);
    const INT* A = F->FindGlyph('a');
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A[2], 6);
    EXPECT_EQ(F->FindGlyph('b')[0], 9);        // falls through to range 2
    EXPECT_EQ(F->GetVariantMask('a'), 0x5u);
    EXPECT_EQ(F->GetVariantMask('b'), 0x8u);    // the first range with a present glyph
    EXPECT_EQ(F->GetVariantValue('a', 0x4), 102);  // highest bit of 0x4 is bit 2
    EXPECT_EQ(F->GetVariantValue('a', 0x6), 102);  // shares bit 2 with the mask
    EXPECT_EQ(F->GetVariantValue('a', 0x2), 0);    // no shared bit
    EXPECT_EQ(F->GetVariantValue('b', 0x2), 101);  // range 1 answers though 'b' has no glyph there
    EXPECT_EQ(F->GetVariantValue('b', 0x8), 203);
    EXPECT_EQ(F->GetVariantValue('z', 0x1), 0);
}

// A font without ranges would draw every text invisible: refused like any bad file, with
// the font left as it was.
TEST_F(FFontTest, NoRangesIsRefused) {
    ZQ5Font* F = NewFont();
    FFontFileBuilder B;
    B.Tag("v1.0").Int(1).Int(2).Int(0);
    appClearLogHistory();
    EXPECT_EQ(Load(F, B, "none.gly"), -1);
    EXPECT_TRUE(appLogContains(TEXT("Font file none.gly refused: it has 0 ranges (1 to 1024)")));
    EXPECT_EQ(F->Ranges, nullptr);
    EXPECT_EQ(F->RangesEX, nullptr);
    EXPECT_EQ(F->FindGlyph('A'), nullptr);
}

// Every value that reaches drawing is checked before the font takes the file; the first one
// out of bounds is named with the file.
TEST_F(FFontTest, ValuesOutOfBoundsRefuseTheFile) {
    struct FCase {
        FFontFileBuilder File;
        const char* Why;
    };
    auto Plain = [](INT H1, INT H2, INT First, std::vector<std::array<INT, 4>> Glyphs) {
        FFontFileBuilder B;
        B.Tag("v1.0").Int(H1).Int(H2).Int(1).Int(First).Int((INT)Glyphs.size());
        for (const auto& G : Glyphs) B.Glyph(G[0], G[1], G[2], G[3]);
        return B;
    };
    FFontFileBuilder ManyRanges;
    ManyRanges.Tag("v1.0").Int(12).Int(9).Int(1025);
    for (INT r = 0; r < 1025; r++) ManyRanges.Int(r).Int(0);
    FFontFileBuilder Extended;
    Extended.Tag("v1.1").Int(12).Int(9).Int(1).Int('a').Int(1);
    for (INT i = 0; i < 32; i++) Extended.Int(i);
    Extended.Glyph(0, 1, 7, 0x10000).Int(1);
    const FCase Cases[] = {
        {Plain(12, 9, 'A', {{0, 1, 100000, 12}}), "glyph U+0041 is 100000 pixels wide (0 to 256)"},
        {Plain(12, 9, 'A', {{0, 1, 7, 12}, {0, 1, -3, 12}}), "glyph U+0042 is -3 pixels wide (0 to 256)"},
        {Plain(12, 9, 'A', {{-8, 1, 7, 12}}), "glyph U+0041 starts at u -8"},
        {Extended, "glyph U+0061 is 65536 pixels high (1 to 256)"},
        {Plain(-1, 9, 'A', {{0, 1, 7, 12}}), "header value 1 is -1 (0 to 256)"},
        {Plain(12, 0x7FFFFFFF, 'A', {{0, 1, 7, 12}}), "header value 2 is 2147483647 (0 to 256)"},
        {Plain(12, 9, 0xFFFF, {{0, 1, 7, 12}, {0, 1, 7, 12}}), "range 1 starts at 65535 with 2 glyphs, past the 16-bit codes"},
        {Plain(12, 9, -1, {{0, 1, 7, 12}}), "range 1 starts at -1 with 1 glyphs, past the 16-bit codes"},
        {ManyRanges, "it has 1025 ranges (1 to 1024)"},
    };
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, TwoRanges("v1.0"), "good.gly"), 0);
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        appClearLogHistory();
        EXPECT_EQ(Load(F, C.File, "bad.gly"), -1);
        EXPECT_TRUE(appLogContains(*(FString(TEXT("Font file bad.gly refused: ")) + appFromUTF8(C.Why))))
            << (appLogHistory().Num() ? appToUTF8(appLogHistory().Last()) : std::string());
        EXPECT_EQ(F->HeaderValue1, 12);  // the font keeps what it had
        EXPECT_NE(F->FindGlyph('B'), nullptr);
    }
    // Empty records (v or height 0) are never drawn: their other values do not matter.
    EXPECT_EQ(Load(F, Plain(12, 9, 'A', {{-5, 0, 999999, 12}, {0, 1, 7, 12}}), "holes.gly"), 0);
    EXPECT_EQ(F->FindGlyph('A'), nullptr);
    EXPECT_NE(F->FindGlyph('B'), nullptr);
}

TEST_F(FFontTest, DamagedFilesFailAndLeaveTheFontAsItWas) {
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, TwoRanges("v1.0"), "good.gly"), 0);
    const INT Outstanding = GMalloc->GetOutstandingAllocations();

    std::vector<FFontFileBuilder> Bad;
    FFontFileBuilder Full = TwoRanges("v1.0");
    for (size_t Cut : {2u, 6u, 14u, 20u, 40u, 1u}) {  // truncated at several points
        FFontFileBuilder T = Full;
        T.Bytes.resize(T.Bytes.size() - Cut);
        Bad.push_back(T);
    }
    FFontFileBuilder Huge;
    Huge.Tag("v1.0").Int(1).Int(1).Int(0x7FFFFFFF);  // range count far past the file
    Bad.push_back(Huge);
    FFontFileBuilder Neg;
    Neg.Tag("v1.0").Int(1).Int(1).Int(-1);
    Bad.push_back(Neg);
    FFontFileBuilder HugeGlyphs;
    HugeGlyphs.Tag("v1.1").Int(1).Int(1).Int(1).Int('a').Int(0x40000000);
    for (INT i = 0; i < 32; i++) HugeGlyphs.Int(0);
    Bad.push_back(HugeGlyphs);
    FFontFileBuilder HugePlainGlyphs;
    HugePlainGlyphs.Tag("v1.0").Int(1).Int(1).Int(1).Int('a').Int(0x40000000).Glyph(1, 1, 7, 12);
    Bad.push_back(HugePlainGlyphs);
    FFontFileBuilder NegGlyphs;
    NegGlyphs.Tag("v1.0").Int(1).Int(1).Int(1).Int('a').Int(-5);
    Bad.push_back(NegGlyphs);
    FFontFileBuilder Empty;
    Bad.push_back(Empty);

    for (size_t i = 0; i < Bad.size(); i++) {
        SCOPED_TRACE("case " + std::to_string(i));
        EXPECT_EQ(Load(F, Bad[i], "bad.gly"), -1);
        EXPECT_EQ(F->HeaderValue1, 12);
        EXPECT_EQ(F->RangeCount, 2);
        EXPECT_NE(F->FindGlyph('B'), nullptr);
        EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Outstanding);
    }
    EXPECT_EQ(F->LoadFontFile(TEXT(""), TEXT("no-such-file.gly")), -1);
    EXPECT_EQ(F->RangeCount, 2);
}

TEST_F(FFontTest, ReloadAndUnloadFreeTheRecords) {
    ZQ5Font* F = NewFont();
    const INT Before = GMalloc->GetOutstandingAllocations();
    ASSERT_EQ(Load(F, TwoRanges("v1.0")), 0);
    const INT Loaded = GMalloc->GetOutstandingAllocations();
    EXPECT_GT(Loaded, Before);
    ASSERT_EQ(Load(F, TwoRanges("v1.0")), 0);
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Loaded);
    F->UnloadFontFile();
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before);
    EXPECT_EQ(F->RangeCount, 0);
    EXPECT_EQ(F->HeaderValue1, 0);
    EXPECT_EQ(F->FindGlyph('A'), nullptr);
}

TEST_F(FFontTest, DestroyingAFontFreesItsRecords) {
    ZQ5Font* F = ConstructObject<ZQ5Font>();
    const INT Before = GMalloc->GetOutstandingAllocations();
    ASSERT_EQ(Load(F, TwoRanges("v1.0")), 0);
    EXPECT_GT(GMalloc->GetOutstandingAllocations(), Before);
    F->ConditionalDestroy();
    EXPECT_EQ(GMalloc->GetOutstandingAllocations(), Before);
}

TEST_F(FFontTest, TextureAndSharedMaterials) {
    UTexture* Page = ConstructObject<UTexture>(UTexture::StaticClass(), UObject::CreatePackage(nullptr, TEXT("FontTest")),
                                               FName(TEXT("Page")));
    Page->Init(64, 32, FColor(255, 255, 255, 255));
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, TwoRanges("v1.0"), "test.gly", TEXT("FontTest.Page")), 0);
    ASSERT_EQ(F->GetFontTexture(), Page);
    EXPECT_TRUE(F->HasFontTexture());
    EXPECT_TRUE(Page->HasAnyFlags(RF_Native));
    UMaterial* M0 = F->GetFontMaterial(0);
    UMaterial* M1 = F->GetFontMaterial(1);
    ASSERT_NE(M0, nullptr);
    ASSERT_NE(M1, nullptr);
    EXPECT_NE(M0, M1);
    EXPECT_EQ(F->GetFontMaterial(7), M0);
    UFinalBlend* B = Cast<UFinalBlend>(M1);
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->Material, Page);
    EXPECT_EQ(B->FrameBufferBlending, 2);
    EXPECT_EQ(B->Flags, 15u);
    EXPECT_EQ(B->AlphaRef, 0);
    EXPECT_TRUE(GGlobalTempObjects.ContainsItem(B));
    F->UnloadFontFile();
    EXPECT_FALSE(Page->HasAnyFlags(RF_Native));
    EXPECT_EQ(F->GetFontMaterial(0), nullptr);
    // Glyphs must lie inside the page they are cut from ('B' at 30,14 6x12 does not fit
    // a 32 x 24 page).
    Page->Init(32, 24, FColor(255, 255, 255, 255));
    ZQ5Font* Small = NewFont();
    appClearLogHistory();
    EXPECT_EQ(Load(Small, TwoRanges("v1.0"), "test.gly", TEXT("FontTest.Page")), -1);
    EXPECT_TRUE(appLogContains(TEXT("Font file test.gly refused: glyph U+0042 (30,14 6x12) reaches past its 32x24 page")));
    EXPECT_FALSE(Page->HasAnyFlags(RF_Native));
    // A texture that cannot be found is no failure.
    ZQ5Font* G = NewFont();
    EXPECT_EQ(Load(G, TwoRanges("v1.0"), "test.gly", TEXT("No.Such.Texture")), 0);
    EXPECT_FALSE(G->HasFontTexture());
    EXPECT_NE(G->FindGlyph('A'), nullptr);
}

#ifdef VELPANE_BUILD_CONTENT
// The font the build generates, through the canvas's font slot.
TEST_F(FFontTest, GeneratedFontLoadsIntoACanvasSlotAndDraws) {
    const std::string Src = VELPANE_BUILD_CONTENT;
    auto Copy = [&](const std::string& From, const std::string& To) {
        std::ifstream In(Src + "/" + From, std::ios::binary);
        ASSERT_TRUE(In.good()) << "run the build first: " << From;
        WriteGameBytes(To, std::vector<BYTE>(std::istreambuf_iterator<char>(In), {}));
    };
    Copy("System/Normal.gly", "System/Normal.gly");
    Copy("Textures/UIFont/Fonts/Normal.png", "Textures/UIFont/Fonts/Normal.png");
    ASSERT_EQ(Canvas->LoadFont(1, TEXT("UIFont.Fonts.Normal"), TEXT("normal.GLY")), 1);
    UQ5Font* F = Canvas->GetFontExact(1);
    ASSERT_NE(F, nullptr);
    ZQ5Font* Z = Cast<ZQ5Font>(F);
    ASSERT_NE(Z, nullptr);
    ASSERT_TRUE(Z->HasFontTexture());
    const INT* A = Z->FindGlyph('A');
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A[3], Z->HeaderValue1);      // cells are a line high
    EXPECT_GT(Z->HeaderValue2, 0);         // the baseline
    EXPECT_LT(Z->HeaderValue2, Z->HeaderValue1);
    EXPECT_NE(Z->FindGlyph(0xE9), nullptr);  // Latin-1
    EXPECT_EQ(Z->FindGlyph(0xE000), nullptr);  // private use: in no range
    const INT W = Canvas->DrawTextSimple(2, 2, 0xFFFFFFFF, TEXT("Hi"), 1);
    EXPECT_EQ(W, Z->GlyphWidth('H') + Z->GlyphWidth('i'));
    INT LitPixels = 0;
    for (INT y = 2; y < 2 + A[3]; y++)
        for (INT x = 2; x < 2 + W; x++) LitPixels += Lit(x, y) ? 1 : 0;
    EXPECT_GT(LitPixels, 10);
    Canvas->ReleaseFont(1);
    EXPECT_EQ(Canvas->GetFontExact(1), nullptr);
}
#endif

TEST_F(FFontTest, CanvasLoadFontFailuresLeaveTheSlotEmpty) {
    EXPECT_EQ(Canvas->LoadFont(9, TEXT("x"), TEXT("y.gly")), 0);
    EXPECT_EQ(Canvas->LoadFont(2, TEXT("x"), TEXT("missing.gly")), 0);
    EXPECT_EQ(Canvas->GetFontExact(2), nullptr);
    GFontClassName = TEXT("Velpane.NoSuchFontClass");
    WriteGameBytes("System/ok.gly", TwoRanges("v1.0").Bytes);
    EXPECT_EQ(Canvas->LoadFont(2, TEXT(""), TEXT("ok.gly")), 0);
    EXPECT_EQ(Canvas->GetFontExact(2), nullptr);
    GFontClassName = TEXT("Velpane.Q5Font");
    EXPECT_EQ(Canvas->LoadFont(2, TEXT(""), TEXT("ok.gly")), 1);
    EXPECT_NE(Canvas->GetFontExact(2), nullptr);
}

// What the canvas checks of every font it is to draw with, whatever class made it: a glyph
// at all, sizes within FONT_MAX_GLYPH_SIZE, rectangles inside the page.
TEST_F(FFontTest, CanvasChecksEveryGlyphOfAFont) {
    struct FCase {
        INT Glyph[4];
        const char* Why;  // "" when the font is fine
    } Cases[] = {
        {{0, 0, 7, 12}, ""},
        {{0, 0, 256, 12}, "glyph U+0021 (0,0 256x12) reaches past its 14x12 page"},
        {{0, 0, 100000, 12}, "glyph U+0021 is 100000 pixels wide (0 to 256)"},
        {{0, 0, 7, 0x40000000}, "glyph U+0021 is 1073741824 pixels high (0 to 256)"},
        {{-1, 0, 7, 12}, "glyph U+0021 starts at -1,0, outside its page"},
        {{8, 0, 7, 12}, "glyph U+0021 (8,0 7x12) reaches past its 14x12 page"},
        {{0x7FFFFFFF, 0x7FFFFFFF, 7, 12}, "glyph U+0021 (2147483647,2147483647 7x12) reaches past its 14x12 page"},
    };
    UQ5FixedFont* Fixed = ConstructObject<UQ5FixedFont>();
    Fixed->Setup(7, 12);  // a 14 x 12 page: the solid cell, then the blank one
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        std::copy(C.Glyph, C.Glyph + 4, Fixed->Glyph);
        FString Why;
        EXPECT_EQ(appCheckFontGlyphs(Fixed, Why), !*C.Why);
        EXPECT_EQ(appToUTF8(Why), C.Why);
    }
    FString Why;
    ZQ5Font* Empty = NewFont();
    EXPECT_FALSE(appCheckFontGlyphs(Empty, Why));
    EXPECT_EQ(appToUTF8(Why), "it has no glyphs: every text would be invisible");
    Fixed->ConditionalDestroy();
}

// Font files the canvas cannot draw safely leave the slot empty with a line naming the file;
// a FIFO under a font's name is refused at once instead of blocking the start-up.
TEST_F(FFontTest, CanvasRefusesFontFilesItCannotDrawSafely) {
    ASSERT_EQ(mkfifo(GamePath("System/pipe.gly").c_str(), 0600), 0);
    FFontFileBuilder NoRanges;
    NoRanges.Tag("v1.0").Int(12).Int(9).Int(0);
    WriteGameBytes("System/none.gly", NoRanges.Bytes);
    FFontFileBuilder Wide;
    Wide.Tag("v1.0").Int(12).Int(9).Int(1).Int('A').Int(1).Glyph(0, 1, 0x7FFFFFF0, 12);
    WriteGameBytes("System/wide.gly", Wide.Bytes);
    for (const char* File : {"pipe.gly", "none.gly", "wide.gly"}) {
        SCOPED_TRACE(File);
        appClearLogHistory();
        EXPECT_EQ(Canvas->LoadFont(3, TEXT(""), *appFromUTF8(File)), 0);
        EXPECT_EQ(Canvas->GetFontExact(3), nullptr);
        bool bNamed = false;
        for (const FString& L : appLogHistory()) bNamed |= L.InStr(*appFromUTF8(File)) != INDEX_NONE;
        EXPECT_TRUE(bNamed);
        if (!strcmp(File, "pipe.gly")) {
            EXPECT_TRUE(appLogContains(TEXT("Canvas: font file pipe.gly is not a regular file; font slot 3 stays empty")));
        }
    }
}

// Text far longer than any line, in a font at the size limit: widths and heights add up in
// 64 bits and stay within TEXT_MAX_EXTENT instead of wrapping round to small or negative
// values (which would place text on screen where it is not).
TEST_F(FFontTest, LongTextInLargeGlyphsMeasuresWithoutOverflow) {
    UQ5FixedFont* Big = ConstructObject<UQ5FixedFont>();
    Big->Setup(FONT_MAX_GLYPH_SIZE, FONT_MAX_GLYPH_SIZE);
    Canvas->SetFont(4, Big, 1);
    const FString Long(70000, TEXT('W'));
    FTextSize Size;
    EXPECT_EQ(Canvas->GetTextSize(*Long, &Size, 0, 0, 0, 4, nullptr, 0), (INT)TEXT_MAX_EXTENT);
    EXPECT_EQ(Size.Width, (INT)TEXT_MAX_EXTENT);  // 70000 x 256 is past the limit
    // One glyph per line: 70000 lines of 256 pixels.
    Canvas->GetTextSize(*Long, &Size, 1, 0, 1, 4, nullptr, 0);
    EXPECT_EQ(Size.Width, FONT_MAX_GLYPH_SIZE);
    EXPECT_EQ(Size.Height, (INT)TEXT_MAX_EXTENT);
    EXPECT_EQ(Canvas->DrawText(0x7FFFFF00, 0x7FFFFF00, 0xFFFFFFFF, *Long, 0, 1, 1, 0.f, 0, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1),
              FONT_MAX_GLYPH_SIZE);
    FTextLineBreak B = appFindLineBreakUnits(*Long, Long.Len(), 0, 0x7FFFFFFF, 1,
                                             std::vector<INT>(Long.Len(), 0x40000000).data(), nullptr, 0);
    EXPECT_EQ(B.End, 1);  // two widths of 2^30 pass INT_MAX: the second does not fit
    EXPECT_EQ(B.Width, (INT)TEXT_MAX_EXTENT);
}

// A program may end while the engine is still up (the host leaving on an error, a tool that
// never tears down). The libraries' static destructors then take the objects of their
// classes along, library by library: the module's fonts go before the engine's canvases
// that hold them, and no canvas may touch a font after that.
TEST_F(FFontTest, ProcessEndingWithTheEngineUpExitsCleanly) {
    WriteGameBytes("System/exit.gly", TwoRanges("v1.0").Bytes);
    EXPECT_EXIT(
        {
            appEngineStartup();
            UEngine* Engine = ConstructObject<UEngine>();
            Engine->AddToRoot();
            Engine->Init(320, 240, CANVAS_Pixels, 1, 1);
            UCanvas* Viewport = Engine->Client->GetViewport(0)->Canvas;
            // Owned fonts of the module's class in two canvases, one of them also shared.
            if (Viewport->LoadFont(0, TEXT(""), TEXT("exit.gly")) != 1 ||
                Canvas->LoadFont(3, TEXT(""), TEXT("exit.gly")) != 1)
                std::_Exit(3);
            Viewport->SetFont(1, Canvas->GetFontExact(3), 0);
            // The interface started on it and one frame drawn, as the host does.
            ZConsoleWnd* Console = ConstructObject<ZConsoleWnd>();
            Console->AddToRoot();
            GQ5Console = Console;
            Engine->Console = Console;
            if (Console->Init(Engine) != 1) std::_Exit(4);
            Console->Tick(0.02f);
            Console->ConsolePostRender(Viewport);
            Viewport->DrawTextSimple(2, 2, 0xFFFFFFFF, TEXT("AB"), 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
