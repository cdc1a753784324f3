// Parameter strings carry texts other players typed: reading any string is safe, and a text
// written into one reads back unchanged without adding or hiding a pair.
#include "Core.h"
#include "ZParam.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    // Engine strings end at their first NUL; so does the text written below.
    const FString Text(*appFromUTF8((const char*)Data, Size));

    const ZCParam Read(Text);
    FString S;
    INT I = 0;
    FLOAT F = 0;
    FINT64 V;
    Read.GetValue(TEXT("Name"), S);
    Read.GetValue(TEXT("Count"), I);
    Read.GetValue(TEXT("Rate"), F);
    Read.GetValue(TEXT("Exp"), V);

    ZCParam Written;
    Written.AddParam(TEXT("Id"), 3);
    Written.AddParam(TEXT("Name"), Text);
    Written.AddParam(TEXT("Count"), 7);
    FString Back;
    INT Id = 0, Count = 0;
    if (!Text.IsEmpty() && (!Written.GetValue(TEXT("Name"), Back) || !Back.ExactEquals(Text))) __builtin_trap();
    if (!Written.GetValue(TEXT("Id"), Id) || Id != 3) __builtin_trap();
    if (!Written.GetValue(TEXT("Count"), Count) || Count != 7) __builtin_trap();
    return 0;
}
