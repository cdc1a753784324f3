// Font definition files of the UI font are read from the game folder.
#include <unistd.h>

#include <cstdio>

#include "Velpane.h"
#include "ZQ5Font.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static char Path[] = "/tmp/velpane-fuzz-font-XXXXXX";
    static int Fd = mkstemp(Path);
    if (Fd < 0) return 0;
    FILE* F = fopen(Path, "wb");
    if (!F) return 0;
    fwrite(Data, 1, Size, F);
    fclose(F);
    static ZQ5Font* Font = nullptr;
    if (!Font) {
        Font = ConstructObject<ZQ5Font>();
        Font->AddToRoot();
    }
    const FString Name = appFromUTF8(Path);
    if (Font->LoadFontFile(TEXT("Fuzz.Font"), *Name) == 0)
        for (INT c = 0; c < 0x300; c++) {
            Font->FindGlyph(c);
            Font->GetVariantMask(c);
            Font->GetVariantValue(c, 1 << (c % 32));
        }
    Font->UnloadFontFile();
    return 0;
}
