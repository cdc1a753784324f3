// Archives (the definition cache) are read back from disk: a damaged one must fail cleanly.
#include "Core.h"
#include "UnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    FBufferReader Ar(Data, (INT)Size);
    for (INT i = 0; i < 10000 && !Ar.IsError() && !Ar.AtEnd(); i++) {
        BYTE Kind = 0;
        Ar << Kind;
        switch (Kind % 4) {
            case 0: { INT V = 0; Ar << V; break; }
            case 1: { FLOAT V = 0; Ar << V; break; }
            case 2: { FString V; Ar << V; break; }
            default: { SQWORD V = 0; Ar << V; break; }
        }
    }
    return 0;
}
