/*
 * Loads the game's tab-separated data tables from one folder into lookup tables and answers
 * queries on them. Load clears everything, then reads each file through LoadTable or
 * LoadOptionalTable, which decode the bytes and hand the text to a member parser. Each parser
 * walks rows with ForEachRow and checks their columns, then stores a record or reports the row
 * through RejectRow; FinishRows adds a summary line when rows went unlisted. Every problem goes
 * both to the warning log and to Reports, which Clear empties, so Reports describes only the
 * latest load. Item details need the item table and quest details need the quest table, so Load's
 * order matters, and getters return pointers into tables that the next Clear or Load replaces.
 */
#include "GameData.h"

#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "GameDataRows.h"
#include "UnFile.h"

// Global instance; the methods below work on whichever object they are called on, not on this
// global by name.
FQ5GameData GQ5GameData;

using namespace GameDataRows;

namespace {

// "FFB09B79" or "0xFFB09B79": one to eight hex digits.
UBOOL ParseColor(const FString& Column, DWORD& Out) {
    // Surrounding blanks are dropped first, so " ff " reads as 0xFF.
    FString S = Column.Trim();
    // The prefix is stripped only when something follows it; a bare "0x" stays whole and then
    // fails on the 'x', which is no hex digit.
    if (S.Len() > 2 && S[0] == '0' && (S[1] == 'x' || S[1] == 'X')) S = S.Mid(2);
    // Eight digits at most keep the value inside the 32 bits of a DWORD, so the shifts below never
    // push digits out; an empty string is refused rather than read as 0.
    if (S.IsEmpty() || S.Len() > 8) return 0;
    DWORD Value = 0;
    for (INT i = 0; i < S.Len(); i++) {
        TCHAR C = S[i];
        DWORD D;
        if (C >= '0' && C <= '9') D = C - '0';
        else if (C >= 'a' && C <= 'f') D = C - 'a' + 10;
        else if (C >= 'A' && C <= 'F') D = C - 'A' + 10;
        else return 0;
        // Each digit shifts the total one nibble left: "1A" gives 1, then 1*16+10 = 26.
        Value = (Value << 4) | D;
    }
    // Out is written only on success, so a refused colour leaves the caller's value as it was.
    Out = Value;
    return 1;
}

}  // namespace

// Every report is kept in Reports, where callers can read it after a load, and is also written to
// the warning log.
void FQ5GameData::Report(const FString& Line) {
    Reports.AddItem(Line);
    GWarn->Log(Line);
}

// Cap.Admit decides whether this rejection still gets its own line; as the summary in FinishRows
// puts it, only the first Cap.Limit rows are listed and the rest are only counted.
void FQ5GameData::RejectRow(FWarningCap& Cap, const TCHAR* SourceName, INT LineNo, const FString& Why) {
    if (Cap.Admit()) Report(FString::Printf(TEXT("GameData: %s:%d: %s; row skipped"), SourceName, LineNo, *Why));
}

// Adds the summary line only when Cap.Suppressed() is non-zero, then returns Cap.Count; LoadTable
// counts a table as good only when this value is 0.
INT FQ5GameData::FinishRows(const FWarningCap& Cap, const TCHAR* SourceName) {
    if (Cap.Suppressed())
        Report(FString::Printf(TEXT("GameData: %s: %d more rows skipped (only the first %d are listed)"), SourceName,
                               Cap.Suppressed(), Cap.Limit));
    return Cap.Count;
}

// Resets every table, the current zone id and the notice texts, and also empties Reports, so
// reports never carry over from an earlier load.
void FQ5GameData::Clear() {
    SystemStrings.clear();
    SystemMsgs.clear();
    Items.clear();
    Hennas.clear();
    Skills.clear();
    ItemSets.clear();
    ItemSetEnchants.clear();
    HuntingZones.clear();
    Raids.clear();
    GameTips.Empty();
    Credits.clear();
    Recipes.clear();
    Actions.Empty();
    NpcNames.clear();
    StaticObjectNames.clear();
    Npcs.clear();
    CommandWords.clear();
    UIWords.clear();
    Quests.Empty();
    Castles.Empty();
    Zones.Empty();
    ZoneMaps.Empty();
    BannedWords.Empty();
    BannedWordReplacement.Empty();
    ClearWorldTables();
    CurrentZoneID = 0;
    WarningText.Empty();
    LicenceText.Empty();
    LicenceText2.Empty();
    Reports.Empty();
}

// Returns a pointer into the stored string, or null for an unknown index; the pointer lives until
// the table is cleared or reloaded.
const TCHAR* FQ5GameData::GetSystemString(INT Index) const {
    auto It = SystemStrings.find(Index);
    return It != SystemStrings.end() ? *It->second : nullptr;
}

const FQ5SystemMsg* FQ5GameData::GetSystemMsg(INT Index) const {
    auto It = SystemMsgs.find(Index);
    return It != SystemMsgs.end() ? &It->second : nullptr;
}

// Two columns per row: a non-negative id and its unescaped text. The first row with an id wins and
// later ones are reported as duplicates.
INT FQ5GameData::ParseSystemStrings(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT Id = 0;
        FString Why;
        if (Cols.Num() != 2) Why = FString::Printf(TEXT("expected 2 columns, found %d"), Cols.Num());
        else if (!ParseNumber(Cols[0], Id) || Id < 0) Why = FString::Printf(TEXT("id \"%s\" is not a number from 0"), *Cols[0]);
        else if (SystemStrings.count(Id)) Why = FString::Printf(TEXT("duplicate id %d"), Id);
        // The checks above stop at the first failure, so a row with the wrong column count never
        // indexes Cols; "return RejectRow(...)" both reports the row and leaves the lambda, as
        // RejectRow returns void.
        if (!Why.IsEmpty()) return RejectRow(Cap, SourceName, LineNo, Why);
        SystemStrings[Id] = Unescape(Cols[1]);
    });
    return FinishRows(Cap, SourceName);
}

// Six columns: id, text, sound, voice, kind and an ARGB colour read by ParseColor; only the text
// is unescaped, while sound and voice are just trimmed.
INT FQ5GameData::ParseSystemMsgs(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        FQ5SystemMsg Msg;
        FString Why;
        if (Cols.Num() != 6) Why = FString::Printf(TEXT("expected 6 columns, found %d"), Cols.Num());
        else if (!ParseNumber(Cols[0], Msg.ID) || Msg.ID < 0) Why = FString::Printf(TEXT("id \"%s\" is not a number from 0"), *Cols[0]);
        else if (SystemMsgs.count(Msg.ID)) Why = FString::Printf(TEXT("duplicate id %d"), Msg.ID);
        else if (!ParseNumber(Cols[4], Msg.Kind)) Why = FString::Printf(TEXT("kind \"%s\" is not a number"), *Cols[4]);
        else if (!ParseColor(Cols[5], Msg.Color)) Why = FString::Printf(TEXT("colour \"%s\" is not an ARGB hex value"), *Cols[5]);
        // A row is stored only after every check passes, so no half-filled message ever enters the
        // table.
        if (!Why.IsEmpty()) return RejectRow(Cap, SourceName, LineNo, Why);
        Msg.Text = Unescape(Cols[1]);
        Msg.Sound = Cols[2].Trim();
        Msg.Voice = Cols[3].Trim();
        SystemMsgs[Msg.ID] = Msg;
    });
    return FinishRows(Cap, SourceName);
}

// Reads FileName from Folder, decodes it to text and runs Parser on it, passing the full path as
// the source name for its messages. A missing or unreadable file is reported and leaves the table
// as Clear left it.
UBOOL FQ5GameData::LoadTable(const FString& Folder, const TCHAR* FileName,
                             INT (FQ5GameData::*Parser)(const FString&, const TCHAR*)) {
    // Folder and file name are joined with a backslash.
    FString Path = Folder + TEXT("\\") + FileName;
    if (!GFileManager->FileExists(*Path)) {
        Report(FString::Printf(TEXT("GameData: %s not found; its table is empty"), *Path));
        return 0;
    }
    TArray<BYTE> Bytes;
    FString Problem;
    if (!appReadContentFile(Bytes, *Path, Problem)) {
        Report(FString::Printf(TEXT("GameData: %s %s; its table is empty"), *Path, *Problem));
        return 0;
    }
    // The parser returns a count, so "== 0" turns it into success: one bad row makes the whole
    // table count as failed, although its good rows stay loaded.
    return (this->*Parser)(appDecodeText(Bytes.GetData(), (size_t)Bytes.Num()), *Path) == 0;
}

// Clears everything, then loads each table in turn; returns 1 only if every table loaded without a
// reported problem.
UBOOL FQ5GameData::Load(const TCHAR* Folder) {
    Clear();
    // Bumped before the folder check, so calls that fail on a missing folder are counted too.
    LoadCount++;
    // A null or empty Folder falls back to "..\GameData", which is resolved from the working
    // directory; that is why the message below names it.
    FString Dir = (Folder && *Folder) ? FString(Folder) : FString(TEXT("..\\GameData"));
    if (!GFileManager->DirectoryExists(*Dir)) {
        Report(FString::Printf(TEXT("GameData: folder %s not found (working directory %s); game data tables are empty"),
                               *Dir, *GFileManager->GetDefaultDirectory()));
        return 0;
    }
    // The system string and message tables go through LoadTable directly, so a missing file counts
    // as a failure; the tables after them may be absent.
    UBOOL bOk = LoadTable(Dir, TEXT("SystemString.tsv"), &FQ5GameData::ParseSystemStrings);
    // Writing the call before "&& bOk" keeps every later table loading after an earlier failure;
    // with bOk first, short-circuiting would skip them all.
    bOk = LoadTable(Dir, TEXT("SystemMsg.tsv"), &FQ5GameData::ParseSystemMsgs) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Items.tsv"), &FQ5GameData::ParseItems) && bOk;
    // Must follow Items: ParseItemDetails only fills items already in the table and quietly drops
    // rows for the rest.
    bOk = LoadOptionalTable(Dir, TEXT("ItemDetails.tsv"), &FQ5GameData::ParseItemDetails) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Hennas.tsv"), &FQ5GameData::ParseHennas) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Skills.tsv"), &FQ5GameData::ParseSkills) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("ItemSets.tsv"), &FQ5GameData::ParseItemSets) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("ItemSetEnchant.tsv"), &FQ5GameData::ParseItemSetEnchant) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("HuntingZones.tsv"), &FQ5GameData::ParseHuntingZones) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("NpcNames.tsv"), &FQ5GameData::ParseNpcNames) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Npcs.tsv"), &FQ5GameData::ParseNpcs) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("StaticObjectNames.tsv"), &FQ5GameData::ParseStaticObjectNames) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("UIWords.tsv"), &FQ5GameData::ParseUIWords) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Quests.tsv"), &FQ5GameData::ParseQuests) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Castles.tsv"), &FQ5GameData::ParseCastles) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Zones.tsv"), &FQ5GameData::ParseZones) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("ZoneMaps.tsv"), &FQ5GameData::ParseZoneMaps) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("BannedWords.tsv"), &FQ5GameData::ParseBannedWords) && bOk;
    // Must follow Quests: each row here is attached to an existing quest entry found by id and
    // level.
    bOk = LoadOptionalTable(Dir, TEXT("QuestDetails.tsv"), &FQ5GameData::ParseQuestDetails) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Raids.tsv"), &FQ5GameData::ParseRaids) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("GameTips.tsv"), &FQ5GameData::ParseGameTips) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Credits.tsv"), &FQ5GameData::ParseCredits) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Recipes.tsv"), &FQ5GameData::ParseRecipes) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Actions.tsv"), &FQ5GameData::ParseActions) && bOk;
    bOk = LoadOptionalTable(Dir, TEXT("Commands.tsv"), &FQ5GameData::ParseCommands) && bOk;
    // The world tables' result joins the total the same way.
    bOk = LoadWorldTables(Dir) && bOk;
    // The notices of the log-on road, plain texts; a missing file leaves its notice out.
    LoadNoticeText(Dir, TEXT("Licence.txt"), LicenceText);
    LoadNoticeText(Dir, TEXT("LicenceTest.txt"), LicenceText2);
    LoadNoticeText(Dir, TEXT("Warning.txt"), WarningText);
    // This summary goes to GLog only, not into Reports.
    GLog->Logf(TEXT("GameData: %d system strings, %d system messages, %d items, %d skill levels"), NumSystemStrings(),
               NumSystemMsgs(), (INT)Items.size(), (INT)Skills.size());
    return bOk;
}

// Out is emptied first, so a missing or unreadable file leaves an empty notice rather than the
// previous load's text; a missing file is silent, only a read failure is reported.
void FQ5GameData::LoadNoticeText(const FString& Folder, const TCHAR* FileName, FString& Out) {
    Out.Empty();
    const FString Path = Folder + TEXT("\\") + FileName;
    if (!GFileManager->FileExists(*Path)) return;
    TArray<BYTE> Bytes;
    FString Problem;
    if (!appReadContentFile(Bytes, *Path, Problem)) {
        Report(FString::Printf(TEXT("GameData: %s %s; the notice is left out"), *Path, *Problem));
        return;
    }
    Out = appDecodeText(Bytes.GetData(), (size_t)Bytes.Num());
    // Line ends as the text box draws them.
    Out = Out.Substitute(TEXT("\r\n"), TEXT("\n"));
}

// ---- Items, skills, item sets, zones, NPCs, words ----

UBOOL FQ5GameData::LoadOptionalTable(const FString& Folder, const TCHAR* FileName,
                                     INT (FQ5GameData::*Parser)(const FString&, const TCHAR*)) {
    // An absent file is normal here: it is logged to GLog only, stays out of Reports and counts as
    // success. A present file goes through LoadTable, so a read error or one bad row still makes
    // Load return 0.
    FString Path = Folder + TEXT("\\") + FileName;
    if (!GFileManager->FileExists(*Path)) {
        GLog->Logf(TEXT("GameData: %s not present; its table is empty"), *Path);
        return 1;
    }
    return LoadTable(Folder, FileName, Parser);
}

namespace {

// "x,y,z": three numbers (blanks allowed around each).
UBOOL GameDataParseVector(const FString& Column, FVector& Out) {
    // Numbers not read stay 0, but a column with fewer than three parts is refused anyway.
    FLOAT V[3] = {};
    INT n = 0, Start = 0;
    const FString S = Column.Trim();
    // Running i up to S.Len() makes the end of the string act as a final comma, so the last part
    // is read by the same code: "1, 2.5,-3" cuts parts at i = 1, 6 and 9.
    for (INT i = 0; i <= S.Len(); i++) {
        if (i < S.Len() && S[i] != ',') continue;
        // A fourth part is refused as soon as it is reached, before it is parsed: "1,2,3,4" fails.
        if (n == 3) return 0;
        const FString Part = S.Mid(Start, i - Start).Trim();
        const std::string Utf8 = appToUTF8(*Part);
        char* End = nullptr;
        // strtof sets End to the first character it did not use; an empty part is refused rather
        // than read as 0.
        V[n] = Utf8.empty() ? 0.f : strtof(Utf8.c_str(), &End);
        // Leftover characters, as in "1.5m", leave End on them and refuse the part; "1,,3" fails
        // on its empty middle part.
        if (Utf8.empty() || *End) return 0;
        n++;
        Start = i + 1;
    }
    // "1,2" ends with n == 2 and is refused; Out changes only on success.
    if (n != 3) return 0;
    Out = FVector(V[0], V[1], V[2]);
    return 1;
}

// "a,b,c" or empty: whole numbers.
UBOOL GameDataParseIdList(const FString& Column, TArray<INT>& Out) {
    // Out is emptied first, so after a failure it may hold the numbers read before the bad part.
    Out.Empty();
    const FString S = Column.Trim();
    // A blank column is a valid empty list.
    if (S.IsEmpty()) return 1;
    INT Start = 0;
    // Same end-as-comma loop as GameDataParseVector: "4,8" gives 4, then 8.
    for (INT i = 0; i <= S.Len(); i++) {
        if (i < S.Len() && S[i] != ',') continue;
        INT V = 0;
        // Each part goes to ParseNumber as cut, blanks included.
        if (!ParseNumber(S.Mid(Start, i - Start), V)) return 0;
        Out.AddItem(V);
        Start = i + 1;
    }
    return 1;
}

}  // namespace

// Rows hold id, name, additional name, kind, data type, consume type and description, and in
// 10-column rows also an icon and two product values; the id must be non-negative and unique.
INT FQ5GameData::ParseItems(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // Rows of 7 columns, or 10 with the icon and the two product values.
        INT Product[2] = {};
        // The product values in columns 8 and 9 are checked only for 10-column rows; in 7-column
        // rows Product stays 0 and is not stored.
        if (Cols.Num() == 10 && !CheckRow(Cols, 10, {8, 9}, Product, Why)) GAMEDATA_REJECT(LineNo, Why);
        // N gets columns 0, 3, 4 and 5 in that order: N[0] id, N[1] kind, N[2] data type, N[3]
        // consume type. Any width other than 10 is checked against 7.
        if (!CheckRow(Cols, Cols.Num() == 10 ? 10 : 7, {0, 3, 4, 5}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (N[0] < 0 || Items.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("bad or duplicate id %d"), N[0]));
        // operator[] creates the record; the fields not set here keep their defaults until
        // ItemDetails fills them.
        FQ5ItemData& D = Items[N[0]];
        D.ClassID = N[0];
        D.Name = Unescape(Cols[1]);
        D.AdditionalName = Unescape(Cols[2]);
        D.Kind = N[1];
        D.DataType = N[2];
        D.ConsumeType = N[3];
        D.Description = Unescape(Cols[6]);
        if (Cols.Num() == 10) {
            D.IconName = Unescape(Cols[7]);
            D.ProductValue0 = Product[0];
            D.ProductValue1 = Product[1];
        }
    });
    return FinishRows(Cap, SourceName);
}

// The details of items Items.tsv gave; a row of an item it did not give is left out. Rows of
// 14 columns, or 26 with the further values of the item record.
INT FQ5GameData::ParseItemDetails(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        // N takes columns 0 to 12 (id, weight, price, grade, subtype, use-confirm message, recipe
        // value, weapon type, attack speed, physical and magic attack, defence, magic defence);
        // More takes columns 14 to 25. Column 13 is the part-icon list.
        INT N[13] = {};
        INT More[12] = {};
        FString Why;
        // In 14-column rows More stays all zero, so the twelve further fields are set to 0.
        if (Cols.Num() == 26 && !CheckRow(Cols, 26, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25}, More, Why))
            GAMEDATA_REJECT(LineNo, Why);
        if (!CheckRow(Cols, Cols.Num() == 26 ? 26 : 14, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}, N, Why))
            GAMEDATA_REJECT(LineNo, Why);
        // The item table decides which items exist: a game folder whose item table leaves an
        // item out keeps its details without a complaint.
        auto It = Items.find(N[0]);
        // This plain return skips the row without RejectRow, so it adds nothing to the count and
        // the table still loads as good.
        if (It == Items.end()) return;
        if (N[1] < 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("negative weight %d"), N[1]));
        if (N[2] < 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("negative price %d"), N[2]));
        if (N[3] < 0 || N[3] > 5) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("grade %d is not 0 to 5"), N[3]));
        // Up to four part pictures, separated by commas.
        FString Parts[4];
        INT PartCount = 0;
        const FString List = Cols[13].Trim();
        // The Len() test keeps an empty list from yielding one empty part; otherwise i runs to
        // Len() so the end acts as a final comma, and "a,b" gives "a" and "b".
        for (INT Start = 0, i = 0; List.Len() && i <= List.Len(); i++) {
            if (i < List.Len() && List[i] != ',') continue;
            // A fifth part rejects the row before any field is written, so the item keeps the
            // values it had.
            if (PartCount == 4) GAMEDATA_REJECT(LineNo, TEXT("more than four part icons"));
            Parts[PartCount++] = List.Mid(Start, i - Start).Trim();
            Start = i + 1;
        }
        FQ5ItemData& D = It->second;
        D.Weight = N[1];
        D.Price = N[2];
        D.Grade = N[3];
        D.Subtype = N[4];
        D.UseConfirmMessage = N[5];
        D.RecipeValue = N[6];
        D.WeaponType = N[7];
        D.AttackSpeed = N[8];
        D.PhysicalAttack = N[9];
        D.MagicAttack = N[10];
        D.Defense = N[11];
        D.MagicDefense = N[12];
        D.ItemValue2 = More[0];
        D.ShieldDefense = More[1];
        D.ItemValue3 = More[2];
        D.ItemValue4 = More[3];
        D.ItemValue5 = More[4];
        D.ItemValue6 = More[5];
        D.ItemValue7 = More[6];
        D.ItemValue9 = More[7];
        D.ItemValue11 = More[8];
        D.ItemValue13 = More[9];
        D.ShotCount = More[10];
        D.SpiritShotCount = More[11];
        // Slots past the listed parts are set to empty strings.
        for (INT i = 0; i < 4; i++) D.IconPartNames[i] = Parts[i];
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseHennas(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT Id = 0;
        FString Why;
        // Six columns: id, name, icon, second text, description and the bonus list; only the id is
        // numeric at this step.
        if (!CheckRow(Cols, 6, {0}, &Id, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (Id < 0 || Hennas.count(Id)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("bad or duplicate id %d"), Id));
        TArray<INT> Bonus;
        // The bonus column must hold exactly BONUS_COUNT comma-separated numbers.
        if (!GameDataParseIdList(Cols[5], Bonus) || Bonus.Num() != FQ5HennaData::BONUS_COUNT)
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("bonuses \"%s\" are not six numbers"), *Cols[5]));
        FQ5HennaData& H = Hennas[Id];
        H.HennaID = Id;
        H.Name = Unescape(Cols[1]);
        // The icon name is only trimmed, not unescaped.
        H.IconName = Cols[2].Trim();
        H.SecondText = Unescape(Cols[3]);
        H.Description = Unescape(Cols[4]);
        for (INT i = 0; i < FQ5HennaData::BONUS_COUNT; i++) H.Bonus[i] = Bonus[i];
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseSkills(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        // N gets, in order, columns 0 and 1 (skill id, level), 6 to 11 (HP cost, MP cost, cast
        // range, two values, hidden time) and, in rows of 15 or more, 13 and 14 (operate kind,
        // word flag). Columns 2 to 5 are texts and 12 is the icon.
        INT N[10] = {};
        FString Why;
        // The hidden-time column is optional, and so are the icon, operate kind and operate
        // word flag after it, the enchant value and text after those, and the enchant name
        // and description after those: rows of 11, 12, 15, 17 and 19 columns are good.
        INT Enchant = 0;
        // The enchant value in column 15 is checked for any row of 17 or more columns, before the
        // width branch below.
        if (Cols.Num() >= 17 && !ParseNumber(Cols[15], Enchant))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("column 16 \"%s\" is not a number"), *Cols[15]));
        if (Cols.Num() == 15 || Cols.Num() == 17 || Cols.Num() == 19) {
            if (!CheckRow(Cols, Cols.Num(), {0, 1, 6, 7, 8, 9, 10, 11, 13, 14}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
            if (N[7] != 0 && N[7] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("hidden time %d is not 0 or 1"), N[7]));
            if (N[8] < MSOK_Active || N[8] > MSOK_Toggle)
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("operate kind %d is not 0 to 3"), N[8]));
            if (N[9] != 0 && N[9] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("operate word flag %d is not 0 or 1"), N[9]));
        } else if (Cols.Num() == 12) {
            if (!CheckRow(Cols, 12, {0, 1, 6, 7, 8, 9, 10, 11}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
            if (N[7] != 0 && N[7] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("hidden time %d is not 0 or 1"), N[7]));
        } else if (!CheckRow(Cols, 11, {0, 1, 6, 7, 8, 9, 10}, N, Why)) {
            GAMEDATA_REJECT(LineNo, Why);
        }
        // Keyed by (id, level), so the map runs by skill id, then level; GetSkillTable and
        // GetMSCommandData see that order.
        const std::pair<INT, INT> Key(N[0], N[1]);
        if (Skills.count(Key)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate skill %d level %d"), N[0], N[1]));
        FQ5MSData& D = Skills[Key];
        D.SkillID = N[0];
        D.Level = N[1];
        D.Name = Unescape(Cols[2]);
        D.SecondName = Unescape(Cols[3]);
        D.Description = Unescape(Cols[4]);
        D.OperateType = Unescape(Cols[5]);
        D.HpConsume = N[2];
        D.MpConsume = N[3];
        D.CastRange = N[4];
        D.Value27 = N[5];
        D.Value28 = N[6];
        D.HiddenTime = N[7];
        if (Cols.Num() >= 17) {
            D.EnchantValue = Enchant;
            D.EnchantText = Unescape(Cols[16]);
        }
        if (Cols.Num() == 19) {
            D.EnchantName = Unescape(Cols[17]);
            // The description keeps its "\n" markers: the trainer turns them into breaks.
            D.EnchantDescription = Cols[18].Trim();
        }
        // 12-column rows keep their hidden time but get no icon, operate kind or word flag.
        if (Cols.Num() >= 15) {
            D.IconName = Cols[12].Trim();
            D.OperateKind = N[8];
            D.bOperateWordFlag = N[9];
        }
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseItemSets(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[2] = {};
        FString Why;
        // Five columns: item id, set number and three texts; column 2 is only trimmed, while
        // columns 3 and 4 are unescaped.
        if (!CheckRow(Cols, 5, {0, 1}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        // Sets 0 to 2 are the three keys IsSetItem probes.
        if (N[1] < 0 || N[1] > 2) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("set %d is not 0, 1 or 2"), N[1]));
        const std::pair<INT, INT> Key(N[0], N[1]);
        if (ItemSets.count(Key)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate set %d of %d"), N[1], N[0]));
        ItemSets[Key] = FItemSetRow{Cols[2].Trim(), Unescape(Cols[3]), Unescape(Cols[4])};
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseItemSetEnchant(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[2] = {};
        FString Why;
        // Three columns: item id, count and unescaped effect text; the first row for an id wins.
        if (!CheckRow(Cols, 3, {0, 1}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (ItemSetEnchants.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate id %d"), N[0]));
        ItemSetEnchants[N[0]] = FItemSetEnchantRow{N[1], Unescape(Cols[2])};
    });
    return FinishRows(Cap, SourceName);
}

// Shared parser for id-to-name tables: two columns, id and unescaped name, first row per id wins.
// Table is written in place, so the caller picks which map is filled.
INT FQ5GameData::ParseIdNames(const FString& Text, const TCHAR* SourceName, std::map<INT, FString>& Table) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[1] = {};
        FString Why;
        if (!CheckRow(Cols, 2, {0}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (Table.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate id %d"), N[0]));
        Table[N[0]] = Unescape(Cols[1]);
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseHuntingZones(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[5] = {};
        FString Why;
        // The details after the name are optional, all together: rows of 2 or 8 columns.
        const UBOOL bDetails = Cols.Num() == 8;
        // In 8-column rows N gets columns 0, 2, 3, 4 and 7: id, type, minimum level, maximum level
        // and zone; column 5 is the location and 6 the description. Any width other than 8 is
        // checked against 2.
        if (bDetails ? !CheckRow(Cols, 8, {0, 2, 3, 4, 7}, N, Why) : !CheckRow(Cols, 2, {0}, N, Why))
            GAMEDATA_REJECT(LineNo, Why);
        FVector Loc;
        if (bDetails && !GameDataParseVector(Cols[5], Loc))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("location \"%s\" is not x,y,z"), *Cols[5]));
        // Duplicates are checked after the format, so a malformed duplicate is reported for its
        // format.
        if (HuntingZones.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate id %d"), N[0]));
        FQ5HuntingZoneData& D = HuntingZones[N[0]];
        D.ID = N[0];
        D.Name = Unescape(Cols[1]);
        // 2-column rows leave every detail at its default.
        if (bDetails) {
            D.Type = N[1];
            D.MinLevel = N[2];
            D.MaxLevel = N[3];
            D.Location = Loc;
            D.Description = Unescape(Cols[6]);
            D.Zone = N[4];
        }
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseCommands(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[1] = {};
        FString Why;
        if (!CheckRow(Cols, 2, {0}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        // Words are stored upper-cased, so the duplicate check and both lookups below ignore case:
        // "sit" and "SIT" are one word.
        const FString Word = Unescape(Cols[1]).Caps();
        if (!Word.Len()) GAMEDATA_REJECT(LineNo, FString(TEXT("empty command word")));
        // Refuses ASCII slashes, the full-width slash U+FF0F, blanks and commas. GetCommandType
        // reads leading slashes as the prefix, so a stored word that began with one could never be
        // matched.
        for (INT i = 0; i < Word.Len(); i++)
            if (Word[i] == '/' || Word[i] == 0xFF0F || Word[i] == ' ' || Word[i] == ',')
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("command word \"%s\" holds a separator or slash"), *Word));
        if (CommandWords.count(Word))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate command word \"%s\""), *Word));
        // N[0] is the command type that the lookups return.
        CommandWords[Word] = N[0];
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::GetCommandType(const TCHAR* Token) const {
    if (!Token) return COMMAND_Unknown;
    // Counts leading slashes, ASCII or full-width: "///x" gives COMMAND_Client, "//x"
    // COMMAND_Builder, and a token with no slash COMMAND_Unknown, all without a table lookup.
    INT Slashes = 0;
    while (Token[Slashes] == '/' || Token[Slashes] == 0xFF0F) Slashes++;
    if (Slashes >= 3) return COMMAND_Client;
    if (Slashes == 2) return COMMAND_Builder;
    if (Slashes == 0) return COMMAND_Unknown;
    // With exactly one slash, the rest of the token is upper-cased and looked up: "/Sit" finds
    // "SIT", and an unknown word gives COMMAND_Unknown.
    auto It = CommandWords.find(FString(Token + 1).Caps());
    return It != CommandWords.end() ? It->second : COMMAND_Unknown;
}

INT FQ5GameData::GetCommandTypeFromAction(const TCHAR* Word) const {
    // The same table lookup with no slash prefix expected; a null or empty word gives
    // COMMAND_Unknown.
    if (!Word || !*Word) return COMMAND_Unknown;
    auto It = CommandWords.find(FString(Word).Caps());
    return It != CommandWords.end() ? It->second : COMMAND_Unknown;
}

INT FQ5GameData::ParseNpcNames(const FString& Text, const TCHAR* SourceName) {
    return ParseIdNames(Text, SourceName, NpcNames);
}

INT FQ5GameData::ParseStaticObjectNames(const FString& Text, const TCHAR* SourceName) {
    return ParseIdNames(Text, SourceName, StaticObjectNames);
}

INT FQ5GameData::ParseBannedWords(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[1] = {};
        FString Why;
        // Two columns, none numeric: a kind, "word" or "replacement", and an unescaped value.
        if (!CheckRow(Cols, 2, {}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        const FString Kind = Cols[0].Trim();
        const FString Value = Unescape(Cols[1]);
        if (Kind == TEXT("word")) {
            // An empty word would match everywhere: the filter could never finish a text.
            if (Value.IsEmpty()) GAMEDATA_REJECT(LineNo, FString(TEXT("empty banned word")));
            // Words are appended in file order with no duplicate check.
            BannedWords.AddItem(Value);
        } else if (Kind == TEXT("replacement")) {
            // Each replacement row overwrites the last, so the file's final one is kept; an empty
            // replacement is accepted.
            BannedWordReplacement = Value;
        } else {
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("unknown kind \"%s\""), *Kind));
        }
    });
    return FinishRows(Cap, SourceName);
}

// Ids come from NpcNames in ascending order, the map's order; the Npcs table is not consulted.
TArray<INT> FQ5GameData::GetNpcIDs() const {
    TArray<INT> IDs;
    for (const auto& Row : NpcNames) IDs.AddItem(Row.first);
    return IDs;
}

// Pointers to map values stay valid while the map holds them, that is until Clear or the next
// Load; rows come in ascending class id order.
TArray<const FQ5ItemData*> FQ5GameData::GetItemTable() const {
    TArray<const FQ5ItemData*> Rows;
    for (const auto& Row : Items) Rows.AddItem(&Row.second);
    return Rows;
}

// Rows come in skill id order, then level order.
TArray<const FQ5MSData*> FQ5GameData::GetSkillTable() const {
    TArray<const FQ5MSData*> Rows;
    for (const auto& Row : Skills) Rows.AddItem(&Row.second);
    return Rows;
}

INT FQ5GameData::ParseUIWords(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[1] = {};
        FString Why;
        // Three columns: group name, numeric key and unescaped text; the group must not be blank
        // and each (group, key) pair may appear once.
        if (!CheckRow(Cols, 3, {1}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        const std::pair<FString, INT> Key(Cols[0].Trim(), N[0]);
        if (Key.first.IsEmpty() || UIWords.count(Key))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("empty or duplicate word %s %d"), *Key.first, N[0]));
        UIWords[Key] = Unescape(Cols[2]);
    });
    return FinishRows(Cap, SourceName);
}

// ---- Quests, castles and zones ----

INT FQ5GameData::ParseQuests(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // N gets columns 0, 1, 4 and 5: quest id, level, journal flag and item-count flag; columns
        // 2 and 3 are name and description.
        if (!CheckRow(Cols, 6, {0, 1, 4, 5}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        // Quest id 0 marks an unused entry of the engine's table: it can name no quest.
        if (N[0] <= 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("quest id %d is not a number from 1"), N[0]));
        if ((N[2] != 0 && N[2] != 1) || (N[3] != 0 && N[3] != 1))
            GAMEDATA_REJECT(LineNo, TEXT("the journal and item-count flags are 0 or 1"));
        // Duplicates are found by a linear scan, so the time to load grows with the square of the
        // quest count.
        if (GetQuestData(N[0], N[1]))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate quest %d level %d"), N[0], N[1]));
        // Rows past MAX_QUEST_ENTRIES are each rejected on their own line, as long as the warning
        // cap admits them.
        if (Quests.Num() >= MAX_QUEST_ENTRIES)
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("the quest table is full (%d entries)"), (INT)MAX_QUEST_ENTRIES));
        // AddZeroed gives a zero-filled entry, so bHasDetails and every detail field start at 0
        // until QuestDetails fills them.
        FQ5QuestData& Q = Quests(Quests.AddZeroed());
        Q.QuestID = N[0];
        Q.Level = N[1];
        Q.Name = Unescape(Cols[2]);
        Q.Description = Unescape(Cols[3]);
        Q.bShowJournal = N[2];
        Q.bShowItemNum = N[3];
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseCastles(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[1] = {};
        FString Why;
        // Four columns: an id above 0, a name and two texts; capped at MAX_CASTLE_RECORDS, with
        // duplicates found by a scan.
        if (!CheckRow(Cols, 4, {0}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (N[0] <= 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("castle id %d is not a number from 1"), N[0]));
        if (GetCastleData(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate castle %d"), N[0]));
        if (Castles.Num() >= MAX_CASTLE_RECORDS)
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("the castle table is full (%d records)"), (INT)MAX_CASTLE_RECORDS));
        FQ5CastleData& C = Castles(Castles.AddZeroed());
        C.CastleID = N[0];
        C.Name = Unescape(Cols[1]);
        C.Text2 = Unescape(Cols[2]);
        C.Text3 = Unescape(Cols[3]);
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseZones(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[5] = {};
        FString Why;
        // N gets columns 0 and 2 to 5: zone id, then MinX, MinY, MaxX, MaxY; column 1 is the name.
        if (!CheckRow(Cols, 6, {0, 2, 3, 4, 5}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        // Duplicates are found by GetZoneName, which scans the zones in file order.
        if (GetZoneName(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate zone %d"), N[0]));
        // Equal minimum and maximum are accepted, giving a box that is a line or a point.
        if (N[1] > N[3] || N[2] > N[4]) GAMEDATA_REJECT(LineNo, TEXT("the box's minimum lies beyond its maximum"));
        FQ5ZoneData& Z = Zones(Zones.AddZeroed());
        Z.ZoneID = N[0];
        Z.Name = Unescape(Cols[1]);
        Z.MinX = N[1], Z.MinY = N[2], Z.MaxX = N[3], Z.MaxY = N[4];
    });
    return FinishRows(Cap, SourceName);
}

namespace {

// A real number column ("0.25", "-3", "1e-2").
UBOOL GameDataParseFloat(const FString& Column, FLOAT& Out) {
    // Trims, then converts: "1e-2" gives 0.01. Empty text, trailing characters such as "0.5x" and
    // infinite or NaN results are refused, leaving Out as it was.
    const std::string Utf8 = appToUTF8(*Column.Trim());
    if (Utf8.empty()) return 0;
    char* End = nullptr;
    const float V = strtof(Utf8.c_str(), &End);
    if (*End || !std::isfinite(V)) return 0;
    Out = V;
    return 1;
}

}  // namespace

INT FQ5GameData::ParseZoneMaps(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[7] = {};
        FString Why;
        // N gets columns 0 to 6: zone id, button x and y, origin x and y, map width and height;
        // column 7 is the scale as a real number and 8 the texture name.
        if (!CheckRow(Cols, 9, {0, 1, 2, 3, 4, 5, 6}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        FLOAT Scale = 0.f;
        if (!GameDataParseFloat(Cols[7], Scale))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("column 8 \"%s\" is not a number"), *Cols[7]));
        if (GetZoneNameInfo(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate zone %d"), N[0]));
        if (N[5] < 0 || N[6] < 0) GAMEDATA_REJECT(LineNo, TEXT("a map size is negative"));
        FQ5ZoneNameInfo& Z = ZoneMaps(ZoneMaps.AddZeroed());
        Z.ZoneID = N[0];
        Z.ButtonX = N[1], Z.ButtonY = N[2];
        Z.OriginX = N[3], Z.OriginY = N[4];
        Z.MapWidth = N[5], Z.MapHeight = N[6];
        Z.Scale = Scale;
        // The texture name is unescaped, then trimmed.
        Z.TextureName = Unescape(Cols[8]).Trim();
    });
    return FinishRows(Cap, SourceName);
}

// Linear scan in file order; null when no entry has the id.
const FQ5ZoneNameInfo* FQ5GameData::GetZoneNameInfo(INT ZoneID) const {
    for (const FQ5ZoneNameInfo& Z : ZoneMaps)
        if (Z.ZoneID == ZoneID) return &Z;
    return nullptr;
}


const FQ5ItemData* FQ5GameData::GetItemData(INT ClassID) const {
    auto It = Items.find(ClassID);
    return It != Items.end() ? &It->second : nullptr;
}

const FQ5HennaData* FQ5GameData::GetHennaData(INT HennaID) const {
    auto It = Hennas.find(HennaID);
    return It != Hennas.end() ? &It->second : nullptr;
}

// Each item-text getter returns a pointer into the stored record, or null for an unknown class id.
const TCHAR* FQ5GameData::GetItemName(INT ClassID) const {
    const FQ5ItemData* Data = GetItemData(ClassID);
    return Data ? *Data->Name : nullptr;
}

const TCHAR* FQ5GameData::GetItemAdditionalName(INT ClassID) const {
    const FQ5ItemData* Data = GetItemData(ClassID);
    return Data ? *Data->AdditionalName : nullptr;
}

const TCHAR* FQ5GameData::GetItemDescription(INT ClassID) const {
    const FQ5ItemData* Data = GetItemData(ClassID);
    return Data ? *Data->Description : nullptr;
}

// Exact (id, level) match only; another level of the same skill is not tried.
const FQ5MSData* FQ5GameData::GetMSData(INT SkillID, INT Level) const {
    auto It = Skills.find(std::make_pair(SkillID, Level));
    return It != Skills.end() ? &It->second : nullptr;
}

// Probes sets 0, 1 and 2, the only numbers ParseItemSets accepts.
UBOOL FQ5GameData::IsSetItem(INT ClassID) const {
    for (INT Set = 0; Set < 3; Set++)
        if (ItemSets.count(std::make_pair(ClassID, Set))) return 1;
    return 0;
}

FString FQ5GameData::GetItemSetListID(INT ClassID, INT Set) const {
    auto It = ItemSets.find(std::make_pair(ClassID, Set));
    return It != ItemSets.end() ? It->second.IDs : FString();
}

// With Flag 0 the whole name list comes back. Otherwise IDs and Names are walked in step, comma by
// comma, and the name paired with ClassID is dropped: IDs "10,11,12", Names "Helm,Mail,Boots" and
// ClassID 11 give "Helm,Boots".
FString FQ5GameData::GetItemSetListName(INT ClassID, INT Set, INT Flag) const {
    auto It = ItemSets.find(std::make_pair(ClassID, Set));
    if (It == ItemSets.end()) return FString();
    if (!Flag) return It->second.Names;
    // With the flag, the name at the position of ClassID's own id is left out.
    const FString& IDs = It->second.IDs;
    const FString& Names = It->second.Names;
    FString Out;
    INT IdStart = 0, NameStart = 0;
    // The loop ends after the last name, when NameEnd reaches the end of Names; if Names has more
    // parts than IDs, IdStart passes IDs.Len() and the extra names are all kept.
    for (INT n = 0; NameStart <= Names.Len(); n++) {
        INT IdEnd = IdStart;
        while (IdEnd < IDs.Len() && IDs[IdEnd] != ',') IdEnd++;
        INT NameEnd = NameStart;
        while (NameEnd < Names.Len() && Names[NameEnd] != ',') NameEnd++;
        // Each id is trimmed and read with appAtoi before it is compared.
        const UBOOL bOwn = IdStart <= IDs.Len() && appAtoi(*IDs.Mid(IdStart, IdEnd - IdStart).Trim()) == ClassID;
        if (!bOwn) {
            // A comma goes in only between kept names, so a dropped first or last name leaves no
            // stray separator.
            if (Out.Len()) Out += TEXT(",");
            Out += Names.Mid(NameStart, NameEnd - NameStart);
        }
        IdStart = IdEnd + 1;
        NameStart = NameEnd + 1;
        if (NameEnd >= Names.Len()) break;
    }
    return Out;
}

FString FQ5GameData::GetItemSetEffect(INT ClassID, INT Set) const {
    auto It = ItemSets.find(std::make_pair(ClassID, Set));
    return It != ItemSets.end() ? It->second.Effect : FString();
}

// 0 when the item has no enchant row.
INT FQ5GameData::GetItemSetEnchantCount(INT ClassID) const {
    auto It = ItemSetEnchants.find(ClassID);
    return It != ItemSetEnchants.end() ? It->second.Count : 0;
}

FString FQ5GameData::GetItemSetEnchantEffect(INT ClassID) const {
    auto It = ItemSetEnchants.find(ClassID);
    return It != ItemSetEnchants.end() ? It->second.Effect : FString();
}

const TCHAR* FQ5GameData::GetHuntingZoneName(INT ZoneID) const {
    auto It = HuntingZones.find(ZoneID);
    return It != HuntingZones.end() ? *It->second.Name : nullptr;
}

const TCHAR* FQ5GameData::GetNpcName(INT NpcID) const {
    auto It = NpcNames.find(NpcID);
    return It != NpcNames.end() ? *It->second : nullptr;
}

// Unlike the other name getters, an unknown id gives an empty string rather than null, so the
// result can be used as text directly.
const TCHAR* FQ5GameData::GetStaticObjectName(INT NameID) const {
    auto It = StaticObjectNames.find(NameID);
    return It != StaticObjectNames.end() ? *It->second : TEXT("");
}

const TCHAR* FQ5GameData::GetUIWord(const TCHAR* Group, INT Key) const {
    // A null Group gives null; Group is matched as given, while the stored groups were trimmed.
    if (!Group) return nullptr;
    auto It = UIWords.find(std::make_pair(FString(Group), Key));
    return It != UIWords.end() ? *It->second : nullptr;
}

// Linear scan in file order.
const FQ5QuestData* FQ5GameData::GetQuestData(INT QuestID, INT Level) const {
    for (const FQ5QuestData& Q : Quests)
        if (Q.QuestID == QuestID && Q.Level == Level) return &Q;
    return nullptr;
}

// First entry with the id at any level, in file order.
const FQ5QuestData* FQ5GameData::FindQuest(INT QuestID) const {
    for (const FQ5QuestData& Q : Quests)
        if (Q.QuestID == QuestID) return &Q;
    return nullptr;
}

const FQ5CastleData* FQ5GameData::GetCastleData(INT CastleID) const {
    for (const FQ5CastleData& C : Castles)
        if (C.CastleID == CastleID) return &C;
    return nullptr;
}

const TCHAR* FQ5GameData::GetZoneName(INT ZoneID) const {
    for (const FQ5ZoneData& Z : Zones)
        if (Z.ZoneID == ZoneID) return *Z.Name;
    return nullptr;
}

// Returns the first zone, in file order, whose box holds (X, Y) with its edges included; Z is
// ignored. With a box from (0,0) to (100,50), the point (100,20) is inside. Gives 0 when no box
// holds the point, and earlier rows win where boxes overlap.
INT FQ5GameData::GetZoneID(FLOAT X, FLOAT Y, FLOAT Z) const {
    (void)Z;
    for (const FQ5ZoneData& Zone : Zones)
        if (X >= (FLOAT)Zone.MinX && X <= (FLOAT)Zone.MaxX && Y >= (FLOAT)Zone.MinY && Y <= (FLOAT)Zone.MaxY)
            return Zone.ZoneID;
    return 0;
}

// ---- Quest details, hunting zones, raids and game tips ----

INT FQ5GameData::ParseQuestDetails(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[9] = {};
        FString Why;
        // Seventeen columns, then optionally the needed counts and the keep-target flag.
        const INT Columns = Cols.Num() >= 17 && Cols.Num() <= 19 ? Cols.Num() : 17;
        // N gets columns 0, 1, 3, 4, 5, 8, 13, 15 and 16: quest id, level, minimum and maximum
        // level, quest type, start NPC id, item lead, cleared quest and quest zone.
        if (!CheckRow(Cols, Columns, {0, 1, 3, 4, 5, 8, 13, 15, 16}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        FVector TargetLoc, NpcLoc;
        if (!GameDataParseVector(Cols[7], TargetLoc))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("target location \"%s\" is not x,y,z"), *Cols[7]));
        if (!GameDataParseVector(Cols[9], NpcLoc))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("start NPC location \"%s\" is not x,y,z"), *Cols[9]));
        TArray<INT> Classes, ItemIDs;
        if (!GameDataParseIdList(Cols[12], Classes))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("class list \"%s\" is not a list of numbers"), *Cols[12]));
        if (!GameDataParseIdList(Cols[14], ItemIDs))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("item list \"%s\" is not a list of numbers"), *Cols[14]));
        TArray<INT> Counts;
        // With a counts column the two lists must match in length; without it the counts are
        // zero-filled, so ItemCounts has one entry per item either way.
        if (Columns >= 18) {
            if (!GameDataParseIdList(Cols[17], Counts))
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("needed counts \"%s\" are not a list of numbers"), *Cols[17]));
            if (Counts.Num() != ItemIDs.Num())
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("%d needed counts for %d items"), Counts.Num(), ItemIDs.Num()));
        } else {
            Counts.AddZeroed(ItemIDs.Num());
        }
        INT bKeep = 0;
        if (Columns >= 19 && (!ParseNumber(Cols[18], bKeep) || (bKeep != 0 && bKeep != 1)))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("keep-target flag \"%s\" is not 0 or 1"), *Cols[18]));
        // GetQuestData is const, so the cast is needed to fill the entry found; Quests does not
        // grow while Q is held, so the pointer stays valid.
        FQ5QuestData* Q = const_cast<FQ5QuestData*>(GetQuestData(N[0], N[1]));
        if (!Q) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("no quest %d level %d in the quest table"), N[0], N[1]));
        // A second details row for the same quest and level is rejected and the first stays.
        if (Q->bHasDetails) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate details of quest %d level %d"), N[0], N[1]));
        Q->bHasDetails = 1;
        Q->JournalName = Unescape(Cols[2]);
        Q->MinLevel = N[2];
        Q->MaxLevel = N[3];
        Q->QuestType = N[4];
        Q->TargetName = Unescape(Cols[6]);
        Q->TargetLoc = TargetLoc;
        Q->StartNpcID = N[5];
        Q->StartNpcLoc = NpcLoc;
        Q->Requirement = Unescape(Cols[10]);
        Q->Intro = Unescape(Cols[11]);
        Q->Classes = Classes;
        Q->ItemLead = N[6];
        Q->Items = ItemIDs;
        Q->ItemCounts = Counts;
        Q->ClearedQuest = N[7];
        Q->QuestZone = N[8];
        Q->bKeepTarget = bKeep;
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseRaids(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // Six columns: id, monster id, monster level, zone, then an "x,y,z" location and an
        // unescaped description.
        if (!CheckRow(Cols, 6, {0, 1, 2, 3}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        FVector Loc;
        if (!GameDataParseVector(Cols[4], Loc))
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("location \"%s\" is not x,y,z"), *Cols[4]));
        if (Raids.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate id %d"), N[0]));
        FQ5RaidData& R = Raids[N[0]];
        R.ID = N[0];
        R.MonsterID = N[1];
        R.MonsterLevel = N[2];
        R.MonsterZone = N[3];
        R.Location = Loc;
        R.Description = Unescape(Cols[5]);
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseNpcs(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[2] = {};
        FString Why;
        // Three columns: NPC id, HP-shown flag and the skill list.
        if (!CheckRow(Cols, 3, {0, 1}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (N[1] != 0 && N[1] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("HP shown %d is not 0 or 1"), N[1]));
        if (Npcs.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate id %d"), N[0]));
        // "id:level" pairs joined by commas.
        TArray<FQ5NpcSkill> Skills;
        FString Rest = Cols[2].Trim();
        // Each pass takes the text up to the next comma: "101:3, 205:1" yields skill 101 at level
        // 3 and 205 at level 1. A trailing comma leaves Rest empty and ends the loop, and an empty
        // column gives no skills.
        while (Rest.Len()) {
            const INT Comma = Rest.InStr(TEXT(","));
            const FString Pair = Comma < 0 ? Rest : Rest.Left(Comma);
            Rest = Comma < 0 ? FString() : Rest.Mid(Comma + 1);
            const INT Colon = Pair.InStr(TEXT(":"));
            INT Id = 0, Level = 0;
            // Colon <= 0 refuses both a missing colon and an empty id before it.
            if (Colon <= 0 || !ParseNumber(Pair.Left(Colon).Trim(), Id) || !ParseNumber(Pair.Mid(Colon + 1).Trim(), Level))
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("skill \"%s\" is not id:level"), *Pair));
            FQ5NpcSkill Skill;
            Skill.SkillID = Id;
            Skill.Level = Level;
            Skills.AddItem(Skill);
        }
        FQ5NpcData& D = Npcs[N[0]];
        D.NpcID = N[0];
        D.bShowHP = N[1];
        D.Skills = Skills;
    });
    return FinishRows(Cap, SourceName);
}

const FQ5NpcData* FQ5GameData::GetNpcData(INT NpcID) const {
    auto It = Npcs.find(NpcID);
    return It == Npcs.end() ? nullptr : &It->second;
}

INT FQ5GameData::ParseCredits(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[3] = {};
        FString Why;
        // N gets columns 0, 3 and 4: page index, seconds and position; columns 1 and 2 are the
        // file and the background.
        if (!CheckRow(Cols, 5, {0, 3, 4}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (Credits.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("duplicate credit page %d"), N[0]));
        if (N[1] < 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("page time %d is negative"), N[1]));
        FQ5CreditData& C = Credits[N[0]];
        C.Index = N[0];
        C.File = Unescape(Cols[1]);
        C.Background = Unescape(Cols[2]);
        C.Seconds = N[1];
        C.Position = N[2];
    });
    return FinishRows(Cap, SourceName);
}

// N is a position in ascending page order, not a page number: with pages 5, 9 and 12,
// GetCreditData(1) gives page 9. std::advance walks the map, so the cost grows with N.
const FQ5CreditData* FQ5GameData::GetCreditData(INT N) const {
    if (N < 0 || N >= (INT)Credits.size()) return nullptr;
    auto It = Credits.begin();
    std::advance(It, N);
    return &It->second;
}

INT FQ5GameData::ParseGameTips(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // Five columns: three numbers, a 0-or-1 flag and a text; tips are appended in file order
        // with no id check, and GetGameTipData indexes them by that position.
        if (!CheckRow(Cols, 5, {0, 1, 2, 3}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (N[3] != 0 && N[3] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("flag %d is not 0 or 1"), N[3]));
        FQ5GameTipData& T = GameTips(GameTips.AddZeroed());
        T.Value1 = N[0];
        T.Value2 = N[1];
        T.Value3 = N[2];
        T.bFlag = N[3];
        T.Text = Unescape(Cols[4]);
    });
    return FinishRows(Cap, SourceName);
}

const FQ5HuntingZoneData* FQ5GameData::GetHuntingZoneData(INT ID) const {
    auto It = HuntingZones.find(ID);
    return It != HuntingZones.end() ? &It->second : nullptr;
}

const FQ5RaidData* FQ5GameData::GetRaidData(INT ID) const {
    auto It = Raids.find(ID);
    return It != Raids.end() ? &It->second : nullptr;
}

const FQ5GameTipData* FQ5GameData::GetGameTipData(INT Index) const {
    // Null for an index outside the tips loaded.
    return GameTips.IsValidIndex(Index) ? &GameTips[Index] : nullptr;
}

// ---- Recipes and the action list ----------------------------------------------------------

const FQ5RecipeData* FQ5GameData::GetRecipeDataByIndex(INT Index) const {
    // Index is the recipe's key from column 0, not a position in the table.
    auto It = Recipes.find(Index);
    return It != Recipes.end() ? &It->second : nullptr;
}

const FQ5MSData* FQ5GameData::GetMSCommandData(const TCHAR* Name) const {
    // A null or empty name gives null; names compare ignoring case, over every stored skill level.
    if (!Name || !*Name) return nullptr;
    // The map runs by (id, level): the first match is the lowest of both.
    for (const auto& Pair : Skills)
        if (appStricmp(*Pair.second.Name, Name) == 0) return &Pair.second;
    return nullptr;
}

const FQ5RecipeData* FQ5GameData::GetRecipeDataBy2Condition(INT ProductID, INT SuccessRate) const {
    // First recipe in index order whose product and value both match.
    for (const auto& It : Recipes)
        if (It.second.ProductID == ProductID && It.second.Value == SuccessRate) return &It.second;
    return nullptr;
}

INT FQ5GameData::ParseRecipes(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        // Rows of 3 columns, or 9 with recipe item, level, product count, MP cost, book kind
        // and the ingredients ("class:count,class:count").
        INT N[8] = {};
        FString Why;
        // Any width other than 9 is checked against 3, and then only index, product and value are
        // stored.
        const UBOOL bWide = Cols.Num() == 9;
        if (bWide ? !CheckRow(Cols, 9, {0, 1, 2, 3, 4, 5, 6, 7}, N, Why) : !CheckRow(Cols, 3, {0, 1, 2}, N, Why))
            GAMEDATA_REJECT(LineNo, Why);
        if (N[0] < 0 || Recipes.count(N[0])) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("bad or duplicate index %d"), N[0]));
        TArray<FQ5RecipeData::FIngredient> Ingredients;
        if (bWide) {
            const FString List = Cols[8].Trim();
            INT Start = 0;
            // The ingredient list is read with the end as a final comma: "10:2,11:5" gives class
            // 10 twice and class 11 five times. An empty list gives no ingredients.
            for (INT i = 0; !List.IsEmpty() && i <= List.Len(); i++) {
                if (i < List.Len() && List[i] != ',') continue;
                const FString Part = List.Mid(Start, i - Start);
                Start = i + 1;
                const INT Colon = Part.InStr(TEXT(":"));
                FQ5RecipeData::FIngredient In;
                // A part without a colon or with a count below 1 rejects the row; both halves go
                // to ParseNumber untrimmed.
                if (Colon < 0 || !ParseNumber(Part.Left(Colon), In.ClassID) ||
                    !ParseNumber(Part.Mid(Colon + 1), In.Count) || In.Count < 1)
                    GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("ingredient \"%s\" is not class:count"), *Part));
                Ingredients.AddItem(In);
            }
        }
        FQ5RecipeData& R = Recipes[N[0]];
        R.Index = N[0];
        R.ProductID = N[1];
        R.Value = N[2];
        if (bWide) {
            R.RecipeItemID = N[3];
            R.Level = N[4];
            R.ProductCount = N[5];
            R.MPCost = N[6];
            R.BookKind = N[7];
            R.Ingredients = Ingredients;
        }
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseActions(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[3] = {};
        FString Why;
        // Rows of 5 columns, or 9 with the action window's type, NPC ids, description and word.
        const UBOOL bWide = Cols.Num() == 9;
        // N gets columns 0 to 2: in-use flag, action id and social action; columns 3 and 4 are the
        // name and the icon.
        if (!CheckRow(Cols, bWide ? 9 : 5, {0, 1, 2}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (N[0] != 0 && N[0] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("in-use flag %d is not 0 or 1"), N[0]));
        INT Type = 0;
        TArray<INT> NpcIDs;
        if (bWide) {
            if (!ParseNumber(Cols[5], Type) || Type < 0 || Type > 5)
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("type \"%s\" is not 0 to 5"), *Cols[5]));
            if (!GameDataParseIdList(Cols[6], NpcIDs))
                GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("NPC-id list \"%s\" is not a list of numbers"), *Cols[6]));
        }
        // Appended in file order with no duplicate check on the action id.
        FQ5ActionData& A = Actions(Actions.AddZeroed());
        A.bInUse = N[0];
        A.ActionID = N[1];
        A.SocialAction = N[2];
        A.Name = Unescape(Cols[3]);
        A.IconName = Unescape(Cols[4]);
        if (bWide) {
            A.Type = Type;
            A.NpcIDs = NpcIDs;
            A.Description = Unescape(Cols[7]);
            A.CommandWord = Unescape(Cols[8]).Trim();
        }
    });
    return FinishRows(Cap, SourceName);
}

// Returns the command word of the first in-use action with the id, in file order, or an empty
// string when none matches; 5-column rows set no command word.
const TCHAR* FQ5GameData::GetCmdStringByActionID(INT ActionID) const {
    for (INT i = 0; i < Actions.Num(); i++)
        if (Actions[i].bInUse && Actions[i].ActionID == ActionID) return *Actions[i].CommandWord;
    return TEXT("");
}

