// The UI font (ZQ5Font) and fonts in canvas slots.
#include <fstream>
#include <new>

#include "TestCanvasSupport.h"
#include "UnMem.h"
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
    B.Tag("w1.0").Int(5).Int(1).Int('x').Int(1).Glyph(2, 3, 4, 5);  // not a tag: header value 1
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, B), 0);
    EXPECT_EQ(F->HeaderValue1, 0x302E3177);
    EXPECT_EQ(F->HeaderValue2, 5);
    EXPECT_NE(F->FindGlyph('x'), nullptr);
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

TEST_F(FFontTest, NoRangesMeansNoGlyphs) {
    FFontFileBuilder B;
    B.Tag("v1.0").Int(1).Int(2).Int(0);
    ZQ5Font* F = NewFont();
    ASSERT_EQ(Load(F, B), 0);
    EXPECT_EQ(F->Ranges, nullptr);
    EXPECT_EQ(F->RangesEX, nullptr);
    EXPECT_EQ(F->FindGlyph('A'), nullptr);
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
    Page->Init(4, 4, FColor(255, 255, 255, 255));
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

}  // namespace
