// Crest and emblem uploads read a bitmap file the player names. The first byte picks the
// upload (clan crest, alliance crest, clan emblem); the rest is the file. A file is taken
// only when it fits the upload's limits; the name check takes the same bytes as a name.
#include "Velpane.h"
#include "ZConsoleWindow.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 16)) return 0;
    static const INT Kinds[3][3] = {{16, 12, 3072}, {8, 12, 3072}, {64, 64, 5200}};
    const INT* K = Kinds[Data[0] % 3];
    const BYTE* File = Data + 1;
    const INT FileSize = (INT)Size - 1;
    if (ZConsoleWnd::IsCrestBitmap(File, FileSize, K[0], K[1], K[2])) {
        if (FileSize < 54 || FileSize > K[2] || File[0] != 'B' || File[1] != 'M') __builtin_trap();
        const INT W = (INT)(File[18] | File[19] << 8 | File[20] << 16 | (DWORD)File[21] << 24);
        if (W != K[0]) __builtin_trap();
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
