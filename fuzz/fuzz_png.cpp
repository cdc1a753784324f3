// Textures are PNG files from the game folder.
#include "Engine.h"
#include "UnPNG.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    INT W = 0, H = 0;
    TArray<BYTE> Pixels;
    FString Error;
    if (appDecodePNG(Data, Size, W, H, Pixels, Error) && Pixels.Num() != W * H * 4) __builtin_trap();
    return 0;
}
