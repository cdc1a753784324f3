// Textures: PNG reading and writing, loading by dotted name, the defaults, DXT decoding.
#include <chrono>
#include <thread>

#include "TestCanvasSupport.h"
#include "UnPNG.h"

namespace {

class FTextureTest : public FCanvasTest {
protected:
    // Writes a 2x1 PNG (red, translucent blue) as a game-folder file.
    void WritePng(const std::string& Rel) {
        FColor Px[2] = {FColor(255, 0, 0, 255), FColor(0, 0, 255, 128)};
        TArray<BYTE> Png;
        FString Error;
        ASSERT_TRUE(appEncodePNG((const BYTE*)Px, 2, 1, Png, Error));
        WriteGameBytes(Rel, std::vector<BYTE>(Png.begin(), Png.end()));
    }
    static INT LogLinesWith(const char* Part) {
        INT N = 0;
        for (const FString& L : appLogHistory())
            if (appToUTF8(L).find(Part) != std::string::npos) N++;
        return N;
    }
};

TEST_F(FTextureTest, PngRoundTripInMemory) {
    FColor Px[6];
    for (INT i = 0; i < 6; i++) Px[i] = FColor((BYTE)(i * 40), (BYTE)(255 - i * 40), (BYTE)i, (BYTE)(i * 50));
    TArray<BYTE> Png, Back;
    FString Error;
    ASSERT_TRUE(appEncodePNG((const BYTE*)Px, 3, 2, Png, Error));
    INT W, H;
    ASSERT_TRUE(appDecodePNG(Png.GetData(), Png.Num(), W, H, Back, Error));
    EXPECT_EQ(W, 3);
    EXPECT_EQ(H, 2);
    ASSERT_EQ(Back.Num(), 24);
    for (INT i = 0; i < 6; i++) EXPECT_EQ(((FColor*)Back.GetData())[i], Px[i]);
}

TEST_F(FTextureTest, PngSidesLongerThan8192AreRefusedBeforeDecoding) {
    // One row (or one column) of transparent pixels compresses to a few hundred bytes.
    std::vector<FColor> Row(8193, FColor(0, 0, 0, 0));
    struct FCase {
        INT Width, Height;
        UBOOL bLoads;
    } Cases[] = {{8192, 1, 1}, {1, 8192, 1}, {8193, 1, 0}, {1, 8193, 0}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Width) + " x " + std::to_string(C.Height));
        TArray<BYTE> Png, Back;
        FString Error;
        ASSERT_TRUE(appEncodePNG((const BYTE*)Row.data(), C.Width, C.Height, Png, Error));
        INT W = 0, H = 0;
        EXPECT_EQ(appDecodePNG(Png.GetData(), Png.Num(), W, H, Back, Error), C.bLoads);
        if (C.bLoads) {
            EXPECT_EQ(Back.Num(), C.Width * C.Height * 4);
        } else {
            EXPECT_EQ(Back.Num(), 0);
            EXPECT_FALSE(Error.IsEmpty());
        }
    }
}

TEST_F(FTextureTest, DottedNameFindsTheFileIgnoringCase) {
    WritePng("Textures/MyPkg/Icons/Sword.png");
    EXPECT_EQ(appToUTF8(UTexture::TexturePath(TEXT("MyPkg.Icons.Sword"))), "..\\Textures\\MyPkg\\Icons\\Sword.png");
    UTexture* T = UTexture::LoadByName(TEXT("mypkg.ICONS.sword"));
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->USize, 2);
    EXPECT_EQ(T->VSize, 1);
    EXPECT_EQ(T->Format, TEXF_RGBA8);
    EXPECT_EQ(T->GetPixels()[0], FColor(255, 0, 0, 255));
    EXPECT_EQ(T->GetPixels()[1], FColor(0, 0, 255, 128));
    // Loaded once: the next request finds the same object.
    EXPECT_EQ(UTexture::LoadByName(TEXT("MyPkg.Icons.Sword")), T);
    EXPECT_EQ(UObject::StaticFindObject(UTexture::StaticClass(), ANY_PACKAGE, TEXT("MyPkg.Icons.Sword")), T);
    // Two-part names have no group folder.
    WritePng("Textures/Flat/Thing.png");
    EXPECT_NE(UTexture::LoadByName(TEXT("Flat.Thing")), nullptr);
}

TEST_F(FTextureTest, MissingTextureIsNullWithOneShortLine) {
    EXPECT_EQ(UTexture::LoadByName(TEXT("Nope.Group.Missing")), nullptr);
    EXPECT_EQ(UTexture::LoadByName(TEXT("Nope.Group.Missing")), nullptr);
    EXPECT_EQ(LogLinesWith("Nope.Group.Missing"), 1);
}

// A name asked for again and again while its file is missing is still loaded once the file
// is written, and reported missing only once.
TEST_F(FTextureTest, ATextureMissingAtFirstLoadsOnceItsFileIsWritten) {
    // Long enough for the folder's listing to be kept, and the misses with it.
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    for (INT i = 0; i < 3; i++) EXPECT_EQ(UTexture::LoadByName(TEXT("Late.Group.Tex")), nullptr);
    EXPECT_EQ(LogLinesWith("Late.Group.Tex not found"), 1);
    WritePng("Textures/Late/Group/Tex.png");
    UTexture* T = UTexture::LoadByName(TEXT("Late.Group.Tex"));
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->USize, 2);
    EXPECT_EQ(UTexture::LoadByName(TEXT("late.group.tex")), T);
    EXPECT_EQ(LogLinesWith("Late.Group.Tex not found"), 1);
}

TEST_F(FTextureTest, MissingTextureLinesStopAfter1024Names) {
    // The names reported so far count for the whole run, this test's among them.
    appClearLogHistory();
    for (INT i = 0; i < 1030; i++) EXPECT_EQ(UTexture::LoadByName(*FString::Printf(TEXT("Gone.G.T%d"), i)), nullptr);
    EXPECT_LE(LogLinesWith(" not found"), 1024);
    EXPECT_EQ(LogLinesWith("Gone.G.T1029 not found"), 0);
}

TEST_F(FTextureTest, CorruptPngIsNullWithAWarningNamingTheFile) {
    WriteGameFile("Textures/Bad/G/Garbage.png", "this is not a png at all");
    // A real PNG cut short in its image data.
    WritePng("Textures/Bad/G/Cut.png");
    std::vector<BYTE> Bytes = ReadGameBytes("Textures/Bad/G/Cut.png");
    Bytes.resize(Bytes.size() - 20);
    WriteGameBytes("Textures/Bad/G/Cut.png", Bytes);
    for (const TCHAR* Name : {TEXT("Bad.G.Garbage"), TEXT("Bad.G.Cut")}) {
        appClearLogHistory();
        EXPECT_EQ(UTexture::LoadByName(Name), nullptr);
        const std::string Expected = std::string("Textures\\Bad\\G\\") + (appToUTF8(Name).substr(6)) + ".png";
        EXPECT_EQ(LogLinesWith(Expected.c_str()), 1) << Expected;
    }
}

TEST_F(FTextureTest, UnsafeNamesNeverReachTheFileSystem) {
    for (const TCHAR* Name : {TEXT(""), TEXT("Pkg"), TEXT("Pkg..Name"), TEXT(".Pkg.Name"), TEXT("Pkg.Name."),
                              TEXT("Pkg.a/b.Name"), TEXT("Pkg.a\\..\\b.Name"), TEXT("C:.x.y")}) {
        EXPECT_TRUE(UTexture::TexturePath(Name).IsEmpty()) << appToUTF8(Name);
        EXPECT_EQ(UTexture::LoadByName(Name), nullptr);
    }
}

TEST_F(FTextureTest, DefaultTexturesAreAlwaysThere) {
    for (const TCHAR* Name : {TEXT("Default.WhiteTexture"), TEXT("Default.BlackTexture"), TEXT("Default.Disable"),
                              TEXT("Default.GrayTexture"), TEXT("Default.Darkyellow"), TEXT("Default.MenuHighlight"),
                              TEXT("Default.EditBack"), TEXT("Default.ChatBack"), TEXT("Default.chat")}) {
        UTexture* T = (UTexture*)UObject::StaticLoadObject(UTexture::StaticClass(), nullptr, Name, nullptr, 1);
        ASSERT_NE(T, nullptr) << appToUTF8(Name);
        EXPECT_GT(T->USize, 0);
        EXPECT_NE(T->GetDrawPixels(), nullptr);
    }
    EXPECT_EQ(White()->GetPixels()[0], FColor(255, 255, 255, 255));
}

// Textures replaced by huge images must not take the process down: past the texture memory
// budget a texture is not decoded, a warning says which and why, and the default texture
// stands in under its name without the file being read again.
TEST_F(FTextureTest, TexturesPastTheMemoryBudgetGetTheDefaultTexture) {
    struct FBudget {
        SQWORD Saved = UTexture::GetMemoryBudget();
        ~FBudget() { UTexture::SetMemoryBudget(Saved); }
    } Restore;
    auto WriteSolid = [&](const std::string& Rel, INT W, INT H) {
        std::vector<FColor> Px((size_t)W * H, FColor(10, 20, 30, 255));
        TArray<BYTE> Png;
        FString Error;
        ASSERT_TRUE(appEncodePNG((const BYTE*)Px.data(), W, H, Png, Error));
        WriteGameBytes(Rel, std::vector<BYTE>(Png.begin(), Png.end()));
    };
    WriteSolid("Textures/Big/G/First.png", 32, 32);   // 4 KB
    WriteSolid("Textures/Big/G/Second.png", 64, 32);  // 8 KB
    const SQWORD Base = UTexture::GetMemoryInUse();
    UTexture::SetMemoryBudget(Base + 10 * 1024);
    UTexture* First = UTexture::LoadByName(TEXT("Big.G.First"));
    ASSERT_NE(First, nullptr);
    EXPECT_EQ(First->USize, 32);
    EXPECT_EQ(UTexture::GetMemoryInUse(), Base + 4096);

    appClearLogHistory();
    UTexture* Second = UTexture::LoadByName(TEXT("Big.G.Second"));
    UTexture* Default = UTexture::LoadByName(TEXT("Default.DefaultTexture"));
    ASSERT_NE(Default, nullptr);
    EXPECT_EQ(Second, Default);
    EXPECT_EQ(Default->USize, 8);
    EXPECT_EQ(UTexture::GetMemoryInUse(), Base + 4096);
    EXPECT_EQ(LogLinesWith("Texture Big.G.Second: 64x32 needs 8 KB, more than the 6 KB left of the "), 1);
    EXPECT_EQ(LogLinesWith("texture memory budget; the default texture stands in"), 1);
    // Asked again: the same stand-in, no second warning, the file not read again.
    WriteGameFile("Textures/Big/G/Second.png", "no longer a png");
    EXPECT_EQ(UTexture::LoadByName(TEXT("Big.G.Second")), Default);
    EXPECT_EQ(LogLinesWith("Big.G.Second"), 1);

    // A texture that goes gives its memory back.
    First->ConditionalDestroy();
    EXPECT_EQ(UTexture::GetMemoryInUse(), Base);
}

// A header may promise any size: sizes past the limit, or past what the caller allows, are
// refused before pixel memory is taken.
TEST_F(FTextureTest, PngSizesAreCheckedBeforeDecoding) {
    FColor Px[4] = {};
    TArray<BYTE> Png, Out;
    FString Error;
    ASSERT_TRUE(appEncodePNG((const BYTE*)Px, 2, 2, Png, Error));
    INT W = 0, H = 0;
    EXPECT_TRUE(appReadPNGSize(Png.GetData(), Png.Num(), W, H));
    EXPECT_EQ(W, 2);
    EXPECT_EQ(H, 2);
    FPNGReadOptions Small;
    Small.MaxPixelBytes = 15;
    EXPECT_FALSE(appDecodePNG(Png.GetData(), Png.Num(), W, H, Out, Error, Small));
    EXPECT_EQ(appToUTF8(Error), "2x2 needs 16 bytes, more than the 15 allowed");
    // The header's width made 8193 (its checksum is not checked before the size is).
    Png[16] = 0, Png[17] = 0, Png[18] = 0x20, Png[19] = 0x01;
    EXPECT_FALSE(appDecodePNG(Png.GetData(), Png.Num(), W, H, Out, Error));
    EXPECT_EQ(appToUTF8(Error), "8193x2 is larger than 8192x8192");
    EXPECT_EQ(Out.Num(), 0);
}

// A chunk whose length runs past the end of the file is refused before the decoder takes
// memory by that length (a 2 GB claim in a file of 70 bytes).
TEST_F(FTextureTest, PngChunksMustLieInsideTheFile) {
    FColor Px[4] = {};
    TArray<BYTE> Png, Out;
    FString Error;
    ASSERT_TRUE(appEncodePNG((const BYTE*)Px, 2, 2, Png, Error));
    INT W = 0, H = 0;
    const INT AfterHeader = 8 + 12 + 13;  // signature, then the IHDR chunk
    for (const BYTE First : {(BYTE)0x73, (BYTE)0x7F}) {
        TArray<BYTE> Bad = Png;
        Bad[AfterHeader] = First;
        EXPECT_FALSE(appDecodePNG(Bad.GetData(), Bad.Num(), W, H, Out, Error)) << (int)First;
        EXPECT_EQ(appToUTF8(Error), "a chunk runs past the end of the file");
    }
    // A file cut inside its last chunk is refused the same way; the whole one still loads.
    EXPECT_FALSE(appDecodePNG(Png.GetData(), Png.Num() - 2, W, H, Out, Error));
    EXPECT_EQ(appToUTF8(Error), "a chunk runs past the end of the file");
    EXPECT_TRUE(appDecodePNG(Png.GetData(), Png.Num(), W, H, Out, Error)) << appToUTF8(Error);
}

// ---- DXT ----------------------------------------------------------------------------------------

// One DXT1 block: colour 0 red, colour 1 blue, the given 2-bit indices for all 16 texels.
std::vector<BYTE> Dxt1Block(WORD C0, WORD C1, DWORD Indices) {
    return {(BYTE)C0, (BYTE)(C0 >> 8), (BYTE)C1, (BYTE)(C1 >> 8), (BYTE)Indices, (BYTE)(Indices >> 8),
            (BYTE)(Indices >> 16), (BYTE)(Indices >> 24)};
}

TEST(TextureDXT, Dxt1FourColourAndOneBitAlphaBlocks) {
    // Texel i uses index (i % 4): 0 red, 1 blue, 2 two thirds red, 3 one third red.
    std::vector<BYTE> B = Dxt1Block(0xF800, 0x001F, 0xE4E4E4E4);
    BYTE Out[64];
    ASSERT_TRUE(appDecodeDXT(TEXF_DXT1, B.data(), B.size(), 4, 4, Out));
    const FColor* P = (const FColor*)Out;
    EXPECT_EQ(P[0], FColor(255, 0, 0, 255));
    EXPECT_EQ(P[1], FColor(0, 0, 255, 255));
    EXPECT_EQ(P[2], FColor(170, 0, 85, 255));
    EXPECT_EQ(P[3], FColor(85, 0, 170, 255));
    // Colour 0 not above colour 1: index 2 is the average, index 3 transparent black.
    B = Dxt1Block(0x001F, 0xF800, 0xE4E4E4E4);
    ASSERT_TRUE(appDecodeDXT(TEXF_DXT1, B.data(), B.size(), 4, 4, Out));
    EXPECT_EQ(P[2], FColor(127, 0, 127, 255));
    EXPECT_EQ(P[3], FColor(0, 0, 0, 0));
    // Too little data is refused.
    EXPECT_FALSE(appDecodeDXT(TEXF_DXT1, B.data(), B.size(), 8, 4, Out));
}

TEST(TextureDXT, Dxt5AlphaBlockAndConvert) {
    UTexture::StaticInitTextures();
    UTexture* T = UTexture::CreateTransient(1, 1);
    T->Init(2, 2);
    T->Format = TEXF_DXT5;
    // Alpha endpoints 255 and 0 with eight levels; texel 0 index 0 (255), texel 1 index 1 (0),
    // texel 4 (second row) index 2 (219).
    std::vector<BYTE> Block = {255, 0, 0x08, 0x20, 0x00, 0, 0, 0};
    std::vector<BYTE> Color = Dxt1Block(0xFFFF, 0xFFFF, 0);
    Block.insert(Block.end(), Color.begin(), Color.end());
    T->Data.GetStd() = Block;
    T->Invalidate();
    TArray<BYTE> Out;
    ASSERT_TRUE(T->ConvertDXT(Out));
    ASSERT_EQ(Out.Num(), 16);
    const FColor* P = (const FColor*)Out.GetData();
    EXPECT_EQ(P[0], FColor(255, 255, 255, 255));
    EXPECT_EQ(P[1].A, 0);
    EXPECT_EQ(P[2].A, 218);
    // An unknown format converts to nothing.
    T->Format = TEXF_P8;
    EXPECT_FALSE(T->ConvertDXT(Out));
    EXPECT_EQ(Out.Num(), 0);
    T->ConditionalDestroy();
}

}  // namespace
