// Textures and materials: PNG loading by dotted name, the default textures, DXT decoding.
#include "UnTex.h"

#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "UnFile.h"
#include "UnPNG.h"
#include "UnTime.h"

IMPLEMENT_CLASS_FULL(UMaterial, UObject, 0, ENGINE_PACKAGE, &UMaterial::InternalConstructor)
IMPLEMENT_CLASS_FULL(UFinalBlend, UMaterial, 0, ENGINE_PACKAGE, &UFinalBlend::InternalConstructor)
IMPLEMENT_CLASS_FULL(UTexture, UMaterial, 0, ENGINE_PACKAGE, &UTexture::InternalConstructor)

// ---- UMaterial / UFinalBlend ------------------------------------------------------------

INT UMaterial::MaterialUSize() {
    UTexture* T = GetDrawTexture();
    return T ? T->USize : 0;
}

INT UMaterial::MaterialVSize() {
    UTexture* T = GetDrawTexture();
    return T ? T->VSize : 0;
}

UTexture* UFinalBlend::GetDrawTexture() {
    // A chain of blends ends at a texture; a cycle (a blend wrapping itself) ends nowhere.
    UMaterial* M = Material;
    for (INT Depth = 0; M && Depth < 8; Depth++) {
        if (UTexture* T = Cast<UTexture>(M)) return T;
        UFinalBlend* Blend = Cast<UFinalBlend>(M);
        if (!Blend) return M->GetDrawTexture();
        M = Blend->Material;
    }
    return nullptr;
}

// ---- UTexture ---------------------------------------------------------------------------

void UTexture::Init(INT InUSize, INT InVSize, FColor Fill) {
    USize = Max(InUSize, 0);
    VSize = Max(InVSize, 0);
    Format = TEXF_RGBA8;
    Data.Empty();
    Data.Add(USize * VSize * 4);
    FColor* P = (FColor*)Data.GetData();
    for (INT i = 0; i < USize * VSize; i++) P[i] = Fill;
    Invalidate();
}

namespace {

// 5:6:5 colour to BGRA.
inline void Expand565(WORD C, BYTE* Out) {
    BYTE R = (BYTE)((C >> 11) & 31), G = (BYTE)((C >> 5) & 63), B = (BYTE)(C & 31);
    Out[0] = (BYTE)((B << 3) | (B >> 2));
    Out[1] = (BYTE)((G << 2) | (G >> 4));
    Out[2] = (BYTE)((R << 3) | (R >> 2));
    Out[3] = 255;
}

inline WORD ReadLE16(const BYTE* P) { return (WORD)(P[0] | (P[1] << 8)); }

// The colour half of a block: four palette entries from two 5:6:5 endpoints; with
// bOneBitAlpha (DXT1 with c0 <= c1) the fourth entry is transparent black.
void DecodeColorBlock(const BYTE* Block, BYTE Palette[4][4], UBOOL bDXT1) {
    WORD C0 = ReadLE16(Block), C1 = ReadLE16(Block + 2);
    Expand565(C0, Palette[0]);
    Expand565(C1, Palette[1]);
    if (!bDXT1 || C0 > C1) {
        for (INT k = 0; k < 3; k++) {
            Palette[2][k] = (BYTE)((2 * Palette[0][k] + Palette[1][k]) / 3);
            Palette[3][k] = (BYTE)((Palette[0][k] + 2 * Palette[1][k]) / 3);
        }
        Palette[2][3] = Palette[3][3] = 255;
    } else {
        for (INT k = 0; k < 3; k++) Palette[2][k] = (BYTE)((Palette[0][k] + Palette[1][k]) / 2);
        Palette[2][3] = 255;
        Palette[3][0] = Palette[3][1] = Palette[3][2] = Palette[3][3] = 0;
    }
}

// The DXT5 alpha half: two endpoints and 16 three-bit indices.
void DecodeAlphaBlock(const BYTE* Block, BYTE OutAlpha[16]) {
    BYTE A[8];
    A[0] = Block[0];
    A[1] = Block[1];
    if (A[0] > A[1]) {
        for (INT i = 1; i <= 6; i++) A[i + 1] = (BYTE)(((7 - i) * A[0] + i * A[1]) / 7);
    } else {
        for (INT i = 1; i <= 4; i++) A[i + 1] = (BYTE)(((5 - i) * A[0] + i * A[1]) / 5);
        A[6] = 0;
        A[7] = 255;
    }
    QWORD Bits = 0;
    for (INT i = 0; i < 6; i++) Bits |= (QWORD)Block[2 + i] << (8 * i);
    for (INT i = 0; i < 16; i++) OutAlpha[i] = A[(Bits >> (3 * i)) & 7];
}

}  // namespace

UBOOL appDecodeDXT(BYTE Format, const BYTE* Data, size_t DataSize, INT Width, INT Height, BYTE* OutBGRA) {
    if ((Format != TEXF_DXT1 && Format != TEXF_DXT5) || Width <= 0 || Height <= 0 || !OutBGRA) return 0;
    const size_t BlockBytes = Format == TEXF_DXT1 ? 8 : 16;
    const INT BlocksX = (Width + 3) / 4, BlocksY = (Height + 3) / 4;
    if (!Data || DataSize < (size_t)BlocksX * BlocksY * BlockBytes) return 0;
    for (INT by = 0; by < BlocksY; by++) {
        for (INT bx = 0; bx < BlocksX; bx++) {
            const BYTE* Block = Data + ((size_t)by * BlocksX + bx) * BlockBytes;
            BYTE Alpha[16];
            const BYTE* ColorBlock = Block;
            if (Format == TEXF_DXT5) {
                DecodeAlphaBlock(Block, Alpha);
                ColorBlock = Block + 8;
            }
            BYTE Palette[4][4];
            DecodeColorBlock(ColorBlock, Palette, Format == TEXF_DXT1);
            DWORD Indices = (DWORD)ColorBlock[4] | ((DWORD)ColorBlock[5] << 8) | ((DWORD)ColorBlock[6] << 16) |
                            ((DWORD)ColorBlock[7] << 24);
            for (INT py = 0; py < 4; py++) {
                for (INT px = 0; px < 4; px++) {
                    INT x = bx * 4 + px, y = by * 4 + py;
                    if (x >= Width || y >= Height) continue;
                    INT i = py * 4 + px;
                    BYTE* Out = OutBGRA + ((size_t)y * Width + x) * 4;
                    const BYTE* Src = Palette[(Indices >> (2 * i)) & 3];
                    Out[0] = Src[0];
                    Out[1] = Src[1];
                    Out[2] = Src[2];
                    Out[3] = Format == TEXF_DXT5 ? Alpha[i] : Src[3];
                }
            }
        }
    }
    return 1;
}

UBOOL UTexture::ConvertDXT(TArray<BYTE>& Out) const {
    Out.Empty();
    if (USize <= 0 || VSize <= 0) return 0;
    const size_t Bytes = (size_t)USize * VSize * 4;
    if (Format == TEXF_RGBA8) {
        if ((size_t)Data.Num() < Bytes) return 0;
        Out.GetStd().assign(Data.GetData(), Data.GetData() + Bytes);
        return 1;
    }
    if (Format != TEXF_DXT1 && Format != TEXF_DXT5) return 0;
    Out.Add((INT)Bytes);
    if (!appDecodeDXT(Format, Data.GetData(), (size_t)Data.Num(), USize, VSize, Out.GetData())) {
        Out.Empty();
        return 0;
    }
    return 1;
}

const FColor* UTexture::GetDrawPixels() {
    if (USize <= 0 || VSize <= 0) return nullptr;
    if (Format == TEXF_RGBA8) return (size_t)Data.Num() >= (size_t)USize * VSize * 4 ? (const FColor*)Data.GetData() : nullptr;
    if (!DecodedValid) {
        TArray<BYTE> Bytes;
        DecodedValid = 1;
        Decoded.Empty();
        if (ConvertDXT(Bytes)) {
            Decoded.Add(USize * VSize);
            std::memcpy(Decoded.GetData(), Bytes.GetData(), (size_t)Bytes.Num());
        }
    }
    return Decoded.Num() ? Decoded.GetData() : nullptr;
}

UBOOL UTexture::SaveToPNG(const TCHAR* Filename) {
    TArray<BYTE> Bytes;
    FString Error;
    if (!ConvertDXT(Bytes) || !appSavePNG(Filename, Bytes.GetData(), USize, VSize, Error)) {
        GLog->Logf(TEXT("Texture %s: cannot save %s: %s"), GetName(), Filename ? Filename : TEXT(""),
                   Error.IsEmpty() ? TEXT("no pixels") : *Error);
        return 0;
    }
    return 1;
}

UTexture* UTexture::CreateTransient(INT InUSize, INT InVSize, FColor Fill) {
    StaticInitTextures();
    UTexture* T = ConstructObject<UTexture>();
    if (T) T->Init(InUSize, InVSize, Fill);
    return T;
}

// ---- Names and loading ------------------------------------------------------------------

namespace {

// Splits a dotted name into its parts; 0 when a part is empty or could leave the folder.
UBOOL SplitDottedName(const TCHAR* Name, TArray<FString>& Parts) {
    Parts.Empty();
    if (!Name || !*Name) return 0;
    FString Part;
    for (const TCHAR* P = Name;; P++) {
        if (*P == '.' || *P == 0) {
            if (Part.IsEmpty()) return 0;
            Parts.AddItem(Part);
            Part.Empty();
            if (*P == 0) break;
            continue;
        }
        if (*P < 0x20 || *P == '/' || *P == '\\' || *P == ':' || *P == '*' || *P == '?' || *P == '"' || *P == '<' ||
            *P == '>' || *P == '|')
            return 0;
        Part += *P;
    }
    return Parts.Num() >= 2;
}

struct FDefaultTexture {
    const TCHAR* Name;
    FColor Color;
};

// The textures the interface relies on being there. Their colours: plain white and black
// for fills, grey shades for disabled and neutral parts, a dark yellow accent, a blue
// highlight for menus, and dark translucent backs for edit boxes and the chat window.
const FDefaultTexture GDefaultTextures[] = {
    {TEXT("WhiteTexture"), FColor(255, 255, 255, 255)},
    {TEXT("BlackTexture"), FColor(0, 0, 0, 255)},
    {TEXT("Disable"), FColor(64, 64, 64, 160)},
    {TEXT("GrayTexture"), FColor(128, 128, 128, 255)},
    {TEXT("Darkyellow"), FColor(160, 130, 40, 255)},
    {TEXT("MenuHighlight"), FColor(60, 90, 160, 200)},
    {TEXT("EditBack"), FColor(16, 16, 20, 200)},
    {TEXT("ChatBack"), FColor(0, 0, 0, 120)},
    {TEXT("chat"), FColor(20, 20, 28, 160)},
    // Stands in for a texture that could not be had (see the budget); drawn as a checker.
    {TEXT("DefaultTexture"), FColor(128, 128, 128, 255)},
};

SQWORD GTextureBudget = UTexture::DEFAULT_MEMORY_BUDGET;
SQWORD GTextureMemoryInUse = 0;

// The package "Parts[0].Parts[1]...." of the first Count parts, made when missing.
UPackage* GetPackagePath(const TArray<FString>& Parts, INT Count) {
    FString Path;
    for (INT i = 0; i < Count; i++) {
        if (i) Path += TEXT(".");
        Path += Parts[i];
    }
    return UObject::CreatePackage(nullptr, *Path);
}

// Texture names compared ignoring case, as FString compares them. Asked on every load that
// misses, so a hash set rather than a scan of up to its bound.
class FTexNameSet {
public:
    bool Contains(const TCHAR* Name) const { return Names.count(Key(Name)) != 0; }
    INT Num() const { return (INT)Names.size(); }
    void Add(const TCHAR* Name) { Names.insert(Key(Name)); }

private:
    static std::u16string Key(const TCHAR* Name) { return FString(Name).Caps().GetStd(); }
    std::unordered_set<std::u16string> Names;
};

// Names reported missing once already (bounded, so a hostile caller cannot grow it).
FTexNameSet GMissingLogged;

// "..\Textures\Pkg\Group\Name.png" for the parts of a dotted name; empty when a part
// would leave the folder.
FString TexturePathOfParts(const TArray<FString>& Parts) {
    for (const FString& P : Parts)
        if (P == TEXT("..")) return FString();
    FString Path = TEXT("..\\Textures");
    for (const FString& P : Parts) {
        Path += TEXT("\\");
        Path += P;
    }
    Path += TEXT(".png");
    return Path;
}

UObject* MakeDefaultTexture(const TCHAR* Name) {
    for (const FDefaultTexture& D : GDefaultTextures) {
        if (appStricmp(D.Name, Name) != 0) continue;
        TArray<FString> Parts;
        Parts.AddItem(TEXT("Default"));
        UPackage* Pkg = GetPackagePath(Parts, 1);
        UTexture* T = (UTexture*)UObject::StaticFindObject(UTexture::StaticClass(), Pkg, D.Name, 1);
        if (!T) {
            T = ConstructObject<UTexture>(UTexture::StaticClass(), Pkg, FName(D.Name), RF_Public);
            T->Init(8, 8, D.Color);
            if (!appStricmp(D.Name, TEXT("DefaultTexture"))) {
                FColor* P = T->GetPixels();
                for (INT i = 0; i < 64; i++)
                    if (((i % 8) / 4 + (i / 8) / 4) % 2) P[i] = FColor(64, 64, 64, 255);
            }
            T->AddToRoot();
        }
        return T;
    }
    return nullptr;
}

// Names that were refused for the budget: the default texture stands in for them without
// the file being read again (bounded, as the missing names).
FTexNameSet GOverBudget;

// The file each name (exactly as asked) was last looked for in and not found. The interface
// asks for its optional textures again with every window made; a name kept here goes
// straight to the file look-up, which still decides. Kept only after the whole miss was
// handled (its line logged), and dropped when the file is found, so a kept name is never
// one refused for the budget.
struct FTexNameHash {
    using is_transparent = void;
    size_t operator()(std::u16string_view S) const { return std::hash<std::u16string_view>()(S); }
};
using FMissingTexturePaths = std::unordered_map<std::u16string, FString, FTexNameHash, std::equal_to<>>;
FMissingTexturePaths& MissingTexturePaths() {
    static FMissingTexturePaths Paths;
    return Paths;
}
constexpr size_t MissingTexturePathsMax = 4096;

}  // namespace

UObject* LoadTextureFromFolder(UClass* Class, const TCHAR* FullName, DWORD LoadFlags) {
    static thread_local INT Depth = 0;
    FScopedLoadTimer Timer(GLoadTimes().TextureSeconds, Depth);
    auto& Missing = MissingTexturePaths();
    auto Known = FullName ? Missing.find(std::u16string_view(FullName)) : Missing.end();
    if (Known != Missing.end()) {
        if (GFileManager->FileSize(*Known->second) < 0) return nullptr;
        Missing.erase(Known);
    }
    TArray<FString> Parts;
    if (!SplitDottedName(FullName, Parts)) return nullptr;
    if (Parts.Num() == 2 && appStricmp(*Parts[0], TEXT("Default")) == 0) {
        if (UObject* D = MakeDefaultTexture(*Parts[1])) return D;
    }
    FString Path = TexturePathOfParts(Parts);
    if (Path.IsEmpty()) return nullptr;
    if (GOverBudget.Contains(FullName)) return MakeDefaultTexture(TEXT("DefaultTexture"));
    if (GFileManager->FileSize(*Path) < 0) {
        // Missing textures are normal (the interface asks for optional ones): one short
        // line per name.
        if (!GMissingLogged.Contains(FullName) && GMissingLogged.Num() < 1024) {
            GMissingLogged.Add(FullName);
            GLog->Logf(NAME_DevLoad, TEXT("Texture %s not found"), FullName);
        }
        if (Missing.size() >= MissingTexturePathsMax) Missing.clear();
        Missing.emplace(FullName, Path);
        return nullptr;
    }
    TArray<BYTE> Bytes;
    FString Problem;
    if (!appReadContentFile(Bytes, *Path, Problem)) {
        GWarn->Logf(TEXT("Texture %s: cannot load %s: the file %s"), FullName, *Path, *Problem);
        return nullptr;
    }
    // The budget is checked on the header's size, before any pixel memory is taken.
    INT W = 0, H = 0;
    const SQWORD Left = Max<SQWORD>(GTextureBudget - GTextureMemoryInUse, 0);
    if (appReadPNGSize(Bytes.GetData(), (size_t)Bytes.Num(), W, H) && (SQWORD)W * H * 4 > Left) {
        if (GOverBudget.Num() < 1024) GOverBudget.Add(FullName);
        GWarn->Logf(TEXT("Texture %s: %dx%d needs %I64d KB, more than the %I64d KB left of the %I64d KB texture ")
                        TEXT("memory budget; the default texture stands in"),
                    FullName, W, H, (SQWORD)W * H * 4 / 1024, Left / 1024, GTextureBudget / 1024);
        return MakeDefaultTexture(TEXT("DefaultTexture"));
    }
    TArray<BYTE> Pixels;
    FString Error;
    if (!appDecodePNG(Bytes.GetData(), (size_t)Bytes.Num(), W, H, Pixels, Error)) {
        GWarn->Logf(TEXT("Texture %s: cannot load %s: %s"), FullName, *Path, *Error);
        return nullptr;
    }
    Bytes.Empty();
    UPackage* Outer = GetPackagePath(Parts, Parts.Num() - 1);
    UTexture* T = ConstructObject<UTexture>(UTexture::StaticClass(), Outer, FName(*Parts.Last()), RF_Public);
    if (!T) return nullptr;
    T->USize = W;
    T->VSize = H;
    T->Format = TEXF_RGBA8;
    T->Data = std::move(Pixels);
    T->BudgetBytes = (SQWORD)W * H * 4;
    GTextureMemoryInUse += T->BudgetBytes;
    return T;
}

namespace {

UBOOL GTexturesInitialised = 0;

// Registers the loader when the library loads; the default textures are made on first
// request or by StaticInitTextures.
struct FTextureLoaderRegistration {
    FTextureLoaderRegistration() { UObject::RegisterLoader(UTexture::StaticClass(), &LoadTextureFromFolder); }
} GTextureLoaderRegistration;

}  // namespace

FString UTexture::TexturePath(const TCHAR* DottedName) {
    TArray<FString> Parts;
    if (!SplitDottedName(DottedName, Parts)) return FString();
    return TexturePathOfParts(Parts);
}

void UTexture::StaticInitTextures() {
    if (GTexturesInitialised) return;
    GTexturesInitialised = 1;
    for (const FDefaultTexture& D : GDefaultTextures) MakeDefaultTexture(D.Name);
}

SQWORD UTexture::GetMemoryBudget() { return GTextureBudget; }
void UTexture::SetMemoryBudget(SQWORD Bytes) { GTextureBudget = Max<SQWORD>(Bytes, 0); }
SQWORD UTexture::GetMemoryInUse() { return GTextureMemoryInUse; }

void UTexture::Destroy() {
    GTextureMemoryInUse -= BudgetBytes;
    BudgetBytes = 0;
    Data.Empty();
    Invalidate();
    UMaterial::Destroy();
}

UTexture* UTexture::LoadByName(const TCHAR* DottedName) {
    if (!DottedName || !*DottedName) return nullptr;
    return (UTexture*)UObject::StaticLoadObject(UTexture::StaticClass(), ANY_PACKAGE, DottedName, nullptr, LOAD_NoWarn);
}
