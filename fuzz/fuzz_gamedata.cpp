// Game-data tables are tab-separated text files of the game folder.
#include "Engine.h"
#include "GameData.h"
#include "UnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FQ5GameData* GameData = new FQ5GameData();
    const FString Text = appDecodeText(Data, Size);
    GameData->Clear();
    GameData->ParseSystemStrings(Text, TEXT("fuzz"));
    GameData->ParseSystemMsgs(Text, TEXT("fuzz"));
    for (INT i = -1; i < 8; i++) {
        GameData->GetSystemString(i);
        GameData->GetSystemMsg(i);
    }
    return 0;
}
