// UTexture: a named image the canvas draws from. Textures come from PNG files of the game
// folder ("Pkg.Group.Name" -> ..\Textures\Pkg\Group\Name.png, found through GFileManager,
// case ignored) or are made in memory (the "Default.*" textures, glyph pages, tests).
//
// Pixels are kept in the texture's format: TEXF_RGBA8 as 32-bit BGRA (FColor order),
// TEXF_DXT1 / TEXF_DXT5 as 4x4 compressed blocks. ConvertDXT expands either to BGRA.
#pragma once

#include "FColor.h"
#include "UnMaterial.h"

enum ETextureFormat : BYTE {
    TEXF_P8 = 0,
    TEXF_RGBA7 = 1,
    TEXF_RGB16 = 2,
    TEXF_DXT1 = 3,   // 8 bytes per 4x4 block
    TEXF_RGB8 = 4,
    TEXF_RGBA8 = 5,  // 4 bytes per pixel, B G R A
    TEXF_DXT3 = 6,
    TEXF_DXT5 = 7,   // 16 bytes per 4x4 block (alpha block, then colour block)
};

// Bits of UTexture::TextureFlags.
enum ETextureFlags : DWORD {
    TF_CoolTime = 2,  // drawn with the cool-time sweep by the item icons
};

class ENGINE_API UTexture : public UMaterial {
    DECLARE_CLASS(UTexture, UMaterial, 0, Engine)
public:
    UTexture() = default;
    UTexture* GetDrawTexture() override { return this; }

    INT USize = 0;             // width in pixels
    INT VSize = 0;             // height in pixels
    BYTE Format = TEXF_RGBA8;  // ETextureFormat
    DWORD TextureFlags = 0;    // ETextureFlags
    TArray<BYTE> Data;         // pixels in Format

    // Makes the texture an RGBA8 image of the given size, all pixels Fill.
    void Init(INT InUSize, INT InVSize, FColor Fill = FColor(0, 0, 0, 0));
    // RGBA8 pixel access (no check of the format beyond a null for others).
    FColor* GetPixels() { return Format == TEXF_RGBA8 && !Data.GetStd().empty() ? (FColor*)Data.GetData() : nullptr; }
    // Expands the pixels to 32-bit BGRA, USize * VSize * 4 bytes. RGBA8 is copied; DXT1
    // and DXT5 are decoded. Returns 0 (Out empty) for other formats or short data.
    UBOOL ConvertDXT(TArray<BYTE>& Out) const;
    // BGRA pixels for drawing, decoded once and kept (null when the texture has none).
    const FColor* GetDrawPixels();
    // Forget the cached decode after Data changed.
    void Invalidate() { Decoded.Empty(); DecodedValid = 0; }

    // Writes the texture as a PNG file through GFileManager; 0 on failure (logged).
    UBOOL SaveToPNG(const TCHAR* Filename);

    // ---- Texture memory budget --------------------------------------------------------
    // The pixels of textures read from the game folder count against one budget. A texture
    // that would take more than is left is not decoded: a warning names it, its size and
    // the budget, and the default texture ("Default.DefaultTexture", a grey checker)
    // stands in for it under that name from then on. The memory comes back when a
    // texture is destroyed.
    enum { DEFAULT_MEMORY_BUDGET = 256 << 20 };
    static SQWORD GetMemoryBudget();
    static void SetMemoryBudget(SQWORD Bytes);
    static SQWORD GetMemoryInUse();
    void Destroy() override;

    // Registers the PNG loader with the object system and makes the default textures.
    // Safe to call more than once; the engine start-up and every canvas call it.
    static void StaticInitTextures();
    // Makes a transient RGBA8 texture (tests, glyph pages, screenshots).
    static UTexture* CreateTransient(INT InUSize, INT InVSize, FColor Fill = FColor(0, 0, 0, 0));
    // Loads "Pkg.Group.Name": found if loaded, else read from the game folder. Null when
    // missing; a corrupt file is warned about with its name.
    static UTexture* LoadByName(const TCHAR* DottedName);
    // The file a dotted name maps to, "..\Textures\Pkg\Group\Name.png"; empty when the
    // name is not a safe dotted name (no empty part, no path characters, no "..").
    static FString TexturePath(const TCHAR* DottedName);

private:
    TArray<FColor> Decoded;
    UBOOL DecodedValid = 0;
    SQWORD BudgetBytes = 0;  // what this texture counts against the budget
    friend UObject* LoadTextureFromFolder(UClass*, const TCHAR*, DWORD);
};

// Decodes one DXT block set into BGRA (exposed for tests and the cursor code).
// Format TEXF_DXT1 or TEXF_DXT5; Data holds ceil(W/4)*ceil(H/4) blocks.
ENGINE_API UBOOL appDecodeDXT(BYTE Format, const BYTE* Data, size_t DataSize, INT Width, INT Height, BYTE* OutBGRA);
