// Parameter strings carry texts other players typed.
#include "Core.h"
#include "UnParse.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    const FString Text = appFromUTF8((const char*)Data, Size);
    FString S;
    INT I = 0;
    FLOAT F = 0;
    Parse(*Text, TEXT("Name="), S);
    Parse(*Text, TEXT("Count="), I);
    Parse(*Text, TEXT("Rate="), F);
    const TCHAR* Stream = *Text;
    FString Token;
    // ParseToken moves Stream past each token it reads; the cap of 1000 tokens bounds the loop
    // even if an input kept yielding tokens without reaching its end.
    for (INT n = 0; n < 1000 && ParseToken(Stream, Token, 1); n++) {}
    // A fresh pointer, since the token loop has moved Stream.
    const TCHAR* Cmd = *Text;
    ParseCommand(&Cmd, TEXT("SetState"));
    return 0;
}
