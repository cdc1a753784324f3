// Materials: UMaterial is the base of everything the canvas can draw with; UTexture
// (UnTex.h) holds pixels; UFinalBlend wraps another material with blending settings, as
// the UI font uses for its glyph material. The software canvas draws a UFinalBlend as the
// texture it wraps.
#pragma once

#include "Core.h"
#include "FColor.h"

class UTexture;

// The engine module's package name, spelled out where its classes are registered (the
// module's own GPackage is a different symbol and must not be shadowed by the engine).
#define ENGINE_PACKAGE TEXT("Engine")

class ENGINE_API UMaterial : public UObject {
    DECLARE_CLASS(UMaterial, UObject, 0, Engine)
public:
    UMaterial() = default;
    // The texture whose pixels this material shows (null when none).
    virtual UTexture* GetDrawTexture() { return nullptr; }
    // Width and height of what the material shows, 0 when nothing.
    INT MaterialUSize();
    INT MaterialVSize();
};

// Framebuffer blending values of UFinalBlend (the engine's order).
enum EFrameBufferBlending {
    FB_Overwrite = 0,
    FB_Modulate = 1,
    FB_AlphaBlend = 2,
    FB_AlphaModulate_MightNotFogCorrectly = 3,
    FB_Translucent = 4,
    FB_Darken = 5,
    FB_Brighten = 6,
    FB_Invisible = 7,
};

// Flag bits of UFinalBlend::Flags.
enum EFinalBlendFlags : DWORD {
    FBF_TwoSided = 1,
    FBF_ZWrite = 2,
    FBF_ZTest = 4,
    FBF_AlphaTest = 8,
};

class ENGINE_API UFinalBlend : public UMaterial {
    DECLARE_CLASS(UFinalBlend, UMaterial, 0, Engine)
public:
    UFinalBlend() = default;
    UTexture* GetDrawTexture() override;

    UMaterial* Material = nullptr;   // what is drawn (a texture or another material)
    INT FrameBufferBlending = FB_Overwrite;
    DWORD Flags = 0;                 // EFinalBlendFlags
    BYTE AlphaRef = 0;               // alpha-test reference, the last setting
};
