// Font definition files of the UI font are read from the game folder. Each input is loaded
// by the font class directly (every lookup must stay inside what was read), then through the
// canvas, which refuses fonts it cannot draw safely and lays out and draws text with the
// others: wrapped, in a box, with emoticons and Thai marks, far off the surface and on it.
// The file lives in memory (memfd): nothing is left behind on disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdio>

#include "Velpane.h"
#include "ZQ5Font.h"

namespace {

const TCHAR* const Texts[] = {
    TEXT("The quick brown fox jumps over the lazy dog."),
    TEXT("Line one\nline two\r\n\nafter a blank line\n"),
    TEXT("A `smile` and `wave` between words, `unclosed"),
    TEXT("\x0E01\x0E34\x0E48\x0E32 \x0E40\x0E01\x0E21 \x0E19\x0E33\x0E49"),
    TEXT("Averyveryverylongwordwithoutanyblankthatmustbreakbetweencharacters"),
    TEXT("\x3000\xAC00\xD55C \x00E9\x00FC tab\there"),
};

struct FState {
    int Fd = -1;
    FString Path;
    UTexture* Page = nullptr;
    UCanvas* Canvas = nullptr;
    UCanvas* Measure = nullptr;
    ZQ5Font* Font = nullptr;
};

FState& State() {
    static FState S = [] {
        FState N;
        N.Fd = memfd_create("velpane-fuzz-font", MFD_CLOEXEC);
        N.Path = FString::Printf(TEXT("/proc/self/fd/%d"), N.Fd);
        UTexture::StaticInitTextures();
        // The page the glyphs are cut from, found by name as a font texture is.
        N.Page = ConstructObject<UTexture>(UTexture::StaticClass(), UObject::CreatePackage(nullptr, TEXT("FuzzFont")),
                                           FName(TEXT("Page")), RF_Public);
        N.Page->Init(256, 128, FColor(255, 255, 255, 255));
        N.Page->AddToRoot();
        N.Canvas = ConstructObject<UCanvas>();
        N.Canvas->Init(96, 64, CANVAS_Pixels);
        N.Canvas->AddToRoot();
        N.Measure = ConstructObject<UCanvas>();
        N.Measure->Init(96, 64, CANVAS_Null);
        N.Measure->AddToRoot();
        N.Font = ConstructObject<ZQ5Font>();
        N.Font->AddToRoot();
        return N;
    }();
    return S;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    // The readers report into the log; echoing every line would be most of the run time.
    static const bool bQuiet = (appSetLogEcho(0), true);
    (void)bQuiet;
    FState& S = State();
    if (S.Fd < 0 || ftruncate(S.Fd, 0) != 0) return 0;
    if (Size && pwrite(S.Fd, Data, Size, 0) != (ssize_t)Size) return 0;

    // The font class alone: whatever it accepts, lookups stay inside its records.
    if (S.Font->LoadFontFile(TEXT("FuzzFont.Page"), *S.Path) == 0) {
        for (INT c = 0; c < 0x300; c++) {
            S.Font->FindGlyph(c);
            S.Font->GetVariantMask(c);
            S.Font->GetVariantValue(c, 1u << (c % 32));
        }
        // Measured only (no pixels), whatever its glyphs: extents stay within their limit.
        S.Measure->SetFont(0, S.Font, 0);
        for (const TCHAR* T : Texts) {
            FTextSize Size;
            S.Measure->GetTextSize(T, &Size, 40, 0, 1, 0, nullptr, 7);
            if (Size.Width < 0 || Size.Height < 0 || Size.Width > TEXT_MAX_EXTENT || Size.Height > TEXT_MAX_EXTENT)
                __builtin_trap();
        }
        S.Measure->SetFont(0, nullptr);
    }
    S.Font->UnloadFontFile();

    // Through the canvas, as the engine loads fonts: drawn only when it passes the checks.
    if (S.Canvas->LoadFont(1, TEXT("FuzzFont.Page"), *S.Path)) {
        UQ5Font* F = S.Canvas->GetFontExact(1);
        FString Why;
        if (!F || !appCheckFontGlyphs(F, Why)) __builtin_trap();
        for (const TCHAR* T : Texts) {
            for (INT Box : {0, 1, 30, 90}) {
                S.Canvas->DrawText(3, 2, 0xFFFFFFFF, T, 0, Box, 1, 0.f, 1, 1, 1, 0, 0, 1, 5, 0, 0, 0, 0, -1);
                FTextSize Size;
                S.Canvas->GetTextSize(T, &Size, Box, 0, 1, 1, nullptr, 0);
                if (Size.Width < 0 || Size.Height < 0) __builtin_trap();
            }
            S.Canvas->DrawTextSimple(-0x7FFFFF00, 0x7FFFFF00, 0xFFFFFFFF, T, 1);
            S.Canvas->DrawTextSimple(0x7FFFFF00, -0x7FFFFF00, 0xFFFFFFFF, T, 1);
        }
        S.Canvas->ReleaseFont(1);
    }
    // Nothing kept from one input to the next (a run that keeps memory makes libFuzzer look
    // for leaks after it): the canvas's font object goes with the garbage.
    appClearLogHistory();
    UObject::CollectGarbage();
    return 0;
}
