// Crest and emblem uploads read a bitmap file the player names. The first byte picks the
// upload (clan crest, alliance crest, clan emblem); the rest is the file. A file is taken
// only when it is a whole 8-bit bitmap of the upload's size; the name check takes the same
// bytes as a name.
#include "Velpane.h"
#include "ZConsoleWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 16)) return 0;
    // Width, height, largest file, rows of the upload form.
    static const INT Kinds[3][4] = {{16, 12, 3072, 16}, {8, 12, 3072, 16}, {64, 64, 1078 + 4096, 64}};
    const INT Kind = Data[0] % 3;
    const INT* K = Kinds[Kind];
    const BYTE* File = Data + 1;
    const INT FileSize = (INT)Size - 1;
    const TArray<BYTE> Upload = ZConsoleWnd::MakeCrestUploadBitmap(File, FileSize, Kind);
    if (Upload.Num()) {
        // Taken only when the file holds the palette and every row it claims.
        if (FileSize < 1078 + K[0] * K[1] || FileSize > K[2] || File[0] != 'B' || File[1] != 'M') __builtin_trap();
        if (Upload.Num() != 1078 + K[0] * K[3]) __builtin_trap();
    }
    const FString Name = appFromUTF8((const char*)File, (size_t)FileSize);
    if (ZConsoleWnd::IsPlainCrestFileName(Name)) {
        // Nothing that could leave the working folder.
        if (Name.InStr(TEXT("/")) != INDEX_NONE || Name.InStr(TEXT("\\")) != INDEX_NONE ||
            Name.InStr(TEXT(":")) != INDEX_NONE || Name[0] == '.')
            __builtin_trap();
    }
    return 0;
}
