// Game-data tables are tab-separated text files of the game folder.
#include "Engine.h"
#include "GameData.h"
#include "UnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    // The readers report into the log; echoing every line would be most of the run time.
    static const bool bQuiet = (appSetLogEcho(0), true);
    (void)bQuiet;
    static FQ5GameData* GameData = new FQ5GameData();
    const FString Text = appDecodeText(Data, Size);
    GameData->Clear();
    GameData->ParseSystemStrings(Text, TEXT("fuzz"));
    GameData->ParseSystemMsgs(Text, TEXT("fuzz"));
    GameData->ParseItems(Text, TEXT("fuzz"));
    GameData->ParseSkills(Text, TEXT("fuzz"));
    GameData->ParseItemSets(Text, TEXT("fuzz"));
    GameData->ParseItemSetEnchant(Text, TEXT("fuzz"));
    GameData->ParseHuntingZones(Text, TEXT("fuzz"));
    GameData->ParseNpcNames(Text, TEXT("fuzz"));
    GameData->ParseStaticObjectNames(Text, TEXT("fuzz"));
    GameData->ParseNpcs(Text, TEXT("fuzz"));
    GameData->ParseUIWords(Text, TEXT("fuzz"));
    GameData->ParseQuests(Text, TEXT("fuzz"));
    GameData->ParseCastles(Text, TEXT("fuzz"));
    GameData->ParseZones(Text, TEXT("fuzz"));
    GameData->ParseQuestDetails(Text, TEXT("fuzz"));
    GameData->ParseRaids(Text, TEXT("fuzz"));
    GameData->ParseGameTips(Text, TEXT("fuzz"));
    GameData->ParseCommands(Text, TEXT("fuzz"));
    GameData->ParseZoneMaps(Text, TEXT("fuzz"));
    for (INT i = -1; i < 8; i++) {
        GameData->GetSystemString(i);
        GameData->GetSystemMsg(i);
        GameData->GetItemData(i);
        GameData->GetMSData(i, i);
        GameData->GetItemSetListName(i, i, 0);
        GameData->GetItemSetEnchantEffect(i);
        GameData->GetUIWord(TEXT("Slot"), i);
        GameData->GetStaticObjectName(i);
        GameData->GetQuestData(i, i);
        GameData->FindQuest(i);
        GameData->GetQuestEntry(i);
        GameData->GetCastleData(i);
        GameData->GetHuntingZoneData(i);
        GameData->GetRaidData(i);
        GameData->GetGameTipData(i);
        GameData->GetZoneID((FLOAT)i * 1000.f, (FLOAT)-i * 1000.f, 0.f);
        GameData->GetCommandType(i < 0 ? nullptr : TEXT("/invite"));
        GameData->GetZoneNameInfo(i);
        GameData->GetZoneNameInfoEntry(i);
    }
    // Nothing kept from one input to the next: a run that keeps memory makes libFuzzer look
    // for leaks after it, which is most of the time a run takes.
    GameData->Clear();
    appClearLogHistory();
    return 0;
}
