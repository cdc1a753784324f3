// Textures are PNG files from the game folder. Chunk checksums are not checked here: with
// them on, nearly every mutation stops at the first checksum and the decoder is never reached.
#include "Engine.h"
#include "UnPNG.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    FPNGReadOptions Options;
    Options.bIgnoreChecksums = 1;
    Options.MaxPixelBytes = 16 << 20;  // keeps each run short; the size check itself is covered
    INT W = 0, H = 0;
    TArray<BYTE> Pixels;
    FString Error;
    const UBOOL bOk = appDecodePNG(Data, Size, W, H, Pixels, Error, Options);
    if (bOk && ((SQWORD)Pixels.Num() != (SQWORD)W * H * 4 || W <= 0 || H <= 0)) __builtin_trap();
    if (!bOk && (Pixels.Num() != 0 || Error.IsEmpty())) __builtin_trap();
    INT HW = 0, HH = 0;
    if (bOk && (!appReadPNGSize(Data, Size, HW, HH) || HW != W || HH != H)) __builtin_trap();
    return 0;
}
