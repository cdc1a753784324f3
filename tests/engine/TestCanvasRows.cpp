// The pixel canvas draws whole rows at a time (opaque rows copied, translucent ones blended a
// row at a time, glyphs straight from the font page). Each case here draws on the canvas and
// on a reference surface that follows the drawing rules pixel by pixel, over a background
// and with textures whose alphas take every kind of value, and wants the two to agree on
// every pixel.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "CanvasRows.h"
#include "TestCanvasSupport.h"

namespace {

// The rules, one pixel at a time: the destination pixel's centre picks a texel (stretched:
// floor(U + (x + 0.5) * UL / W), wrapping; tiled: the region repeated at its own size), the
// texel is modulated channel by channel, (T * M + 127) / 255, and blended over the pixel,
// (S * A + D * (255 - A) + 127) / 255 for the colours, A + (D.A * (255 - A) + 127) / 255 for
// the alpha.
struct FReference {
    INT W = 0, H = 0;
    std::vector<FColor> P;
    INT ClipX = 0, ClipY = 0, ClipW = 0, ClipH = 0;

    static BYTE Mul(INT A, INT B) { return (BYTE)((A * B + 127) / 255); }
    void Blend(INT X, INT Y, FColor C) {
        if (X < ClipX || Y < ClipY || X >= ClipX + ClipW || Y >= ClipY + ClipH || X < 0 || Y < 0 || X >= W || Y >= H)
            return;
        FColor& D = P[(size_t)Y * W + X];
        const INT A = C.A, Inv = 255 - A;
        D.R = (BYTE)((C.R * A + D.R * Inv + 127) / 255);
        D.G = (BYTE)((C.G * A + D.G * Inv + 127) / 255);
        D.B = (BYTE)((C.B * A + D.B * Inv + 127) / 255);
        D.A = (BYTE)(A + (D.A * Inv + 127) / 255);
    }
    void Region(INT X, INT Y, INT RW, INT RH, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UTexture* T, FColor M, bool bTile) {
        if (M.A == 0) return;
        const FColor* Src = T->GetDrawPixels();
        const INT TW = T->USize, TH = T->VSize;
        auto Wrap = [](INT v, INT n) { v %= n; return v < 0 ? v + n : v; };
        for (INT y = 0; y < RH; y++)
            for (INT x = 0; x < RW; x++) {
                INT tx, ty;
                if (bTile) {
                    tx = (INT)U + x % std::max(std::abs((INT)UL), 1);
                    ty = (INT)V + y % std::max(std::abs((INT)VL), 1);
                } else {
                    tx = (INT)std::floor(U + (x + 0.5) * (double)UL / RW);
                    ty = (INT)std::floor(V + (y + 0.5) * (double)VL / RH);
                }
                FColor C = Src[(size_t)Wrap(ty, TH) * TW + Wrap(tx, TW)];
                C = FColor(Mul(C.R, M.R), Mul(C.G, M.G), Mul(C.B, M.B), Mul(C.A, M.A));
                Blend(X + x, Y + y, C);
            }
    }
    void Solid(INT X, INT Y, INT RW, INT RH, FColor C) {
        for (INT y = Y; y < Y + RH; y++)
            for (INT x = X; x < X + RW; x++)
                if (C.A) Blend(x, y, C);
    }
};

class FCanvasRowsTest : public FCanvasTest {
protected:
    enum { W = 97, H = 61 };  // odd, so rows end between whole groups of pixels

    void SetUp() override {
        FCanvasTest::SetUp();
        bWasWide = CanvasRows::UseWideGroups(1);
        Canvas->Init(W, H, CANVAS_Pixels);
        Mixed = Pattern(13, 9, 0);
        Opaque = Pattern(16, 8, 1);
    }
    // Texels of every kind: alpha 0, 1, 127, 128, 254, 255 and others, or all opaque.
    static UTexture* Pattern(INT TW, INT TH, UBOOL bOpaque) {
        static const BYTE Alphas[] = {0, 255, 128, 1, 254, 127, 200, 255, 0, 64};
        UTexture* T = UTexture::CreateTransient(TW, TH);
        FColor* P = T->GetPixels();
        for (INT y = 0; y < TH; y++)
            for (INT x = 0; x < TW; x++)
                P[y * TW + x] = FColor((BYTE)(x * 19 + y * 7), (BYTE)(255 - x * 13), (BYTE)(y * 29 + 3),
                                       bOpaque ? 255 : Alphas[(x * 3 + y * 5) % 10]);
        return T;
    }
    // The same background on the canvas and the reference, alphas varied too.
    void Background(FReference& R) {
        R.W = W;
        R.H = H;
        R.P.assign((size_t)W * H, FColor());
        for (INT y = 0; y < H; y++)
            for (INT x = 0; x < W; x++) {
                const FColor C((BYTE)(x * 5), (BYTE)(y * 4), (BYTE)((x + y) * 3), (BYTE)((x * 11 + y * 17) % 256));
                Canvas->Pixels[y * W + x] = C;
                R.P[(size_t)y * W + x] = C;
            }
        R.ClipX = R.ClipY = 0;
        R.ClipW = W;
        R.ClipH = H;
    }
    void ExpectSame(const FReference& R) {
        INT Wrong = 0;
        for (INT y = 0; y < H; y++)
            for (INT x = 0; x < W; x++) {
                const FColor A = Canvas->GetPixel(x, y), B = R.P[(size_t)y * W + x];
                if (A != B && ++Wrong <= 3)
                    ADD_FAILURE() << "pixel " << x << "," << y << ": canvas " << A.DWColor() << ", rule " << B.DWColor();
            }
        EXPECT_EQ(Wrong, 0);
    }
    void TearDown() override {
        CanvasRows::UseWideGroups(bWasWide);
        FCanvasTest::TearDown();
    }
    UTexture* Mixed = nullptr;
    UTexture* Opaque = nullptr;
    UBOOL bWasWide = 0;
};

// Each case runs with the widest pixel groups the processor has and with groups of four.
const struct {
    const char* What;
    UBOOL bWide;
} GroupWidths[] = {{"widest groups", 1}, {"groups of four", 0}};

struct FRowCase {
    const char* What;
    std::function<void(UCanvas*, FReference&, UTexture* Mixed, UTexture* Opaque)> Draw;
};

TEST_F(FCanvasRowsTest, RowDrawingGivesThePerPixelResult) {
    const FColor Plain(255, 255, 255, 255);
    const FRowCase Cases[] = {
        {"opaque texels one to one", [&](UCanvas* C, FReference& R, UTexture*, UTexture* O) {
             C->DrawTexture(3, 4, 16, 8, 0.f, 0.f, 16.f, 8.f, O, 255, 0);
             R.Region(3, 4, 16, 8, 0.f, 0.f, 16.f, 8.f, O, Plain, false);
         }},
        {"translucent texels one to one, wrapping past the texture's edges",
         [&](UCanvas* C, FReference& R, UTexture* M, UTexture*) {
             C->DrawTexture(1, 2, 60, 40, 5.f, 3.f, 60.f, 40.f, M, 255, 0);
             R.Region(1, 2, 60, 40, 5.f, 3.f, 60.f, 40.f, M, Plain, false);
         }},
        {"negative and fractional texel origin", [&](UCanvas* C, FReference& R, UTexture* M, UTexture*) {
             C->DrawTexture(7, 9, 33, 21, -4.5f, -2.25f, 33.f, 21.f, M, 255, 0);
             R.Region(7, 9, 33, 21, -4.5f, -2.25f, 33.f, 21.f, M, Plain, false);
         }},
        {"stretched up and squeezed down", [&](UCanvas* C, FReference& R, UTexture* M, UTexture* O) {
             C->DrawTexture(0, 0, 71, 37, 1.f, 1.f, 11.f, 6.f, M, 255, 0);
             R.Region(0, 0, 71, 37, 1.f, 1.f, 11.f, 6.f, M, Plain, false);
             C->DrawTexture(40, 30, 9, 5, 0.f, 0.f, 40.f, 23.f, O, 255, 0);
             R.Region(40, 30, 9, 5, 0.f, 0.f, 40.f, 23.f, O, Plain, false);
         }},
        {"tiled at the region's size", [&](UCanvas* C, FReference& R, UTexture* M, UTexture*) {
             C->DrawTile(2, 3, 90, 50, 2, 1, 7, 5, M, 255);
             R.Region(2, 3, 90, 50, 2.f, 1.f, 7.f, 5.f, M, Plain, true);
         }},
        {"whole texture with an alpha", [&](UCanvas* C, FReference& R, UTexture* M, UTexture* O) {
             C->DrawTextureRect(5, 5, 50, 30, O, 0, 77);
             R.Region(5, 5, 50, 30, 0.f, 0.f, 16.f, 8.f, O, FColor(255, 255, 255, 77), false);
             C->DrawTexture(20, 10, 45, 45, 0.f, 0.f, 45.f, 45.f, M, 200, 0);
             R.Region(20, 10, 45, 45, 0.f, 0.f, 45.f, 45.f, M, FColor(255, 255, 255, 200), false);
         }},
        {"tinted", [&](UCanvas* C, FReference& R, UTexture* M, UTexture* O) {
             C->DrawTextureColor(0, 0, 97, 61, 0.f, 0.f, 97.f, 61.f, M, 0xC080FF40);
             R.Region(0, 0, 97, 61, 0.f, 0.f, 97.f, 61.f, M, FColor(0x80, 0xFF, 0x40, 0xC0), false);
             C->DrawTextureColor(10, 10, 30, 20, 0.f, 0.f, 16.f, 8.f, O, 0xFF3366CC);
             R.Region(10, 10, 30, 20, 0.f, 0.f, 16.f, 8.f, O, FColor(0x33, 0x66, 0xCC, 0xFF), false);
         }},
        {"clipped on every side and off the surface", [&](UCanvas* C, FReference& R, UTexture* M, UTexture* O) {
             C->SetClip(9, 7, 41, 29);
             R.ClipX = 9, R.ClipY = 7, R.ClipW = 41, R.ClipH = 29;
             C->DrawTexture(-20, -10, 100, 70, 3.f, 2.f, 100.f, 70.f, M, 255, 0);
             R.Region(-20, -10, 100, 70, 3.f, 2.f, 100.f, 70.f, M, Plain, false);
             C->DrawTile(30, 20, 60, 60, 0, 0, 16, 8, O, 128);
             R.Region(30, 20, 60, 60, 0.f, 0.f, 16.f, 8.f, O, FColor(255, 255, 255, 128), true);
             C->ReleaseClip();
             R.ClipX = R.ClipY = 0, R.ClipW = W, R.ClipH = H;
             C->DrawTexture(80, 50, 40, 40, 0.f, 0.f, 40.f, 40.f, M, 255, 0);
             R.Region(80, 50, 40, 40, 0.f, 0.f, 40.f, 40.f, M, Plain, false);
         }},
        {"solid fills: opaque, translucent, clear", [&](UCanvas* C, FReference& R, UTexture*, UTexture*) {
             C->DrawLine(3, 5, 90, 5, 0xFF102030, 3);
             for (INT x = 3; x <= 90; x++) R.Solid(x - 1, 4, 3, 3, FColor(0x10, 0x20, 0x30, 0xFF));
             C->DrawLine(4, 20, 70, 20, 0x80F0E0D0, 4);
             for (INT x = 4; x <= 70; x++) R.Solid(x - 1, 19, 4, 4, FColor(0xF0, 0xE0, 0xD0, 0x80));
             C->DrawLine(4, 40, 70, 40, 0x00FFFFFF, 2);
         }},
    };
    for (const auto& Width : GroupWidths)
        for (const FRowCase& Case : Cases) {
            SCOPED_TRACE(std::string(Width.What) + ": " + Case.What);
            CanvasRows::UseWideGroups(Width.bWide);
            FReference R;
            Background(R);
            Case.Draw(Canvas, R, Mixed, Opaque);
            ExpectSame(R);
        }
}

// Opaque fills and clears copy what they have filled onto the rest in growing pieces: every
// count sets exactly its pixels, whatever piece the count ends in.
TEST(FCanvasRowsFill, SetsExactlyTheCountedPixels) {
    const FColor C(0x12, 0x34, 0x56, 0xFF), Before(1, 2, 3, 4);
    for (INT Count : {0, 1, 15, 16, 17, 31, 32, 33, 100, 1000, 1024 * 768 + 3}) {
        std::vector<FColor> P((size_t)Count + 2, Before);
        CanvasRows::Fill(P.data() + 1, Count, C);
        EXPECT_EQ(P.front(), Before) << Count;
        EXPECT_EQ(P.back(), Before) << Count;
        INT Set = 0;
        for (INT i = 1; i <= Count; i++) Set += P[(size_t)i] == C ? 1 : 0;
        EXPECT_EQ(Set, Count);
    }
}

// Text: each glyph is its cell of the font page, modulated by the text colour; a box that
// clips cuts the last glyph. The page's texels have every kind of alpha, as smoothed glyphs do.
TEST_F(FCanvasRowsTest, GlyphsComeFromTheFontPageAsTheirCellsWould) {
    UQ5Font* F = Canvas->GetFont(0);
    UTexture* Page = F->GetFontTexture();
    ASSERT_NE(Page, nullptr);
    UTexture* Smooth = Pattern(Page->USize, Page->VSize, 0);
    for (INT i = 0; i < Page->USize * Page->VSize; i++) Page->GetPixels()[i] = Smooth->GetPixels()[i];
    const struct {
        const char* What;
        DWORD Color;
        INT BoxWidth;  // clips at X + BoxWidth when above 0
    } Cases[] = {
        {"opaque colour", 0xFFE0C080, 0},
        {"translucent colour", 0x7F40FF90, 0},
        {"clipped by the box", 0xFFFFFFFF, 24},
    };
    const TCHAR* Text = TEXT("Ab c!");
    for (const auto& Width : GroupWidths) {
        for (const auto& Case : Cases) {
            SCOPED_TRACE(std::string(Width.What) + ": " + Case.What);
            CanvasRows::UseWideGroups(Width.bWide);
            FReference R;
            Background(R);
            const INT X = 3, Y = 5;
            Canvas->DrawText(X, Y, Case.Color, Text, 0, Case.BoxWidth, 0, 0.f, Case.BoxWidth > 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                             0, -1);
            INT Pen = X;
            for (const TCHAR* P = Text; *P; P++) {
                const INT* G = F->FindGlyph(*P);
                INT GW = G[2];
                if (Case.BoxWidth > 0 && Pen + GW > X + Case.BoxWidth) GW = X + Case.BoxWidth - Pen;
                if (GW > 0)
                    R.Region(Pen, Y, GW, G[3], (FLOAT)G[0], (FLOAT)G[1], (FLOAT)GW, (FLOAT)G[3], Page, FColor(Case.Color),
                             false);
                Pen += G[2];
            }
            ExpectSame(R);
        }
    }
}

}  // namespace
