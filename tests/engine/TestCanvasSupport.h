// Helpers shared by the canvas, texture and font tests.
#pragma once

#include <string>
#include <vector>

#include "Core.h"
#include "EngineGlobals.h"
#include "TestSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "UnTex.h"

// A fresh game folder plus a 64x64 pixel canvas with a 7x12 fixed font in slot 0.
class FCanvasTest : public FVelpaneTest {
protected:
    void SetUp() override {
        FVelpaneTest::SetUp();
        GEngineGlobals.Reset();
        UTexture::StaticInitTextures();
        Canvas = ConstructObject<UCanvas>();
        Canvas->Init(64, 64, CANVAS_Pixels);
        Canvas->Clear(FColor(0, 0, 0, 255));
        Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
    }
    void TearDown() override {
        if (Canvas) Canvas->ConditionalDestroy();
        UObject::CollectGarbage();
        FVelpaneTest::TearDown();
    }
    UTexture* White() { return UTexture::LoadByName(TEXT("Default.WhiteTexture")); }
    // A texture whose texel (x, y) is (x * 40, y * 40, 100, 255).
    UTexture* Ramp(INT W, INT H) {
        UTexture* T = UTexture::CreateTransient(W, H);
        FColor* P = T->GetPixels();
        for (INT y = 0; P && y < H; y++)
            for (INT x = 0; x < W; x++) P[y * W + x] = FColor((BYTE)(x * 40), (BYTE)(y * 40), 100, 255);
        return T;
    }
    static FColor RampTexel(INT x, INT y) { return FColor((BYTE)(x * 40), (BYTE)(y * 40), 100, 255); }
    UBOOL Lit(INT X, INT Y) const { FColor C = Canvas->GetPixel(X, Y); return C.R || C.G || C.B; }

    UCanvas* Canvas = nullptr;
    UQ5FixedFont* Font = nullptr;
};

// Little-endian font definition file builder.
struct FFontFileBuilder {
    std::vector<BYTE> Bytes;
    FFontFileBuilder& Tag(const char* T) { return Raw((const BYTE*)T); }
    FFontFileBuilder& Int(INT V) {
        const BYTE B[4] = {(BYTE)V, (BYTE)((DWORD)V >> 8), (BYTE)((DWORD)V >> 16), (BYTE)((DWORD)V >> 24)};
        return Raw(B);
    }
    // Appends four bytes (sized up front: keeps the compiler's overflow check quiet).
    FFontFileBuilder& Raw(const BYTE* Four) {
        const size_t At = Bytes.size();
        Bytes.resize(At + 4);
        for (size_t i = 0; i < 4; i++) Bytes[At + i] = Four[i];
        return *this;
    }
    FFontFileBuilder& Glyph(INT U, INT V, INT W, INT H) { return Int(U).Int(V).Int(W).Int(H); }
};
