// The game data's look of the world (GameDataWorld.h): its six tables, their readers and
// look-ups, and the item resource names by body type.
#include "GameData.h"

#include "GameDataRows.h"
#include "UnFile.h"
#include "UnWorld.h"

namespace {

// The mesh sets of the body types and the packages of their hair.
const TCHAR* const GBodyTypeNames[BODYTYPE_COUNT] = {
    TEXT("MFighter"), TEXT("FFighter"), TEXT("MDarkElf"), TEXT("FDarkElf"), TEXT("MDwarf"),
    TEXT("FDwarf"),   TEXT("MElf"),     TEXT("FElf"),     TEXT("MMagic"),   TEXT("FMagic"),
    TEXT("MOrc"),     TEXT("FOrc"),     TEXT("MShaman"),  TEXT("FShaman"),
};
// Indexed like GBodyTypeNames, so the male and female set of each kind share one package; both
// tables must keep BODYTYPE_COUNT entries in the same order.
const TCHAR* const GBodyTypePackages[BODYTYPE_COUNT] = {
    TEXT("Fighter"), TEXT("Fighter"), TEXT("DarkElf"), TEXT("DarkElf"), TEXT("Dwarf"),
    TEXT("Dwarf"),   TEXT("Elf"),     TEXT("Elf"),     TEXT("Magic"),   TEXT("Magic"),
    TEXT("Orc"),     TEXT("Orc"),     TEXT("Shaman"),  TEXT("Shaman"),
};

// Builds a resource name by putting the body set's name in place of "{body}" in the pattern; for
// example "Armor.{body}Chest" with body type 1 gives "Armor.FFighterChest".
FString ResourceForBody(const FString& Pattern, INT BodyType) {
    const TCHAR* Body = appBodyTypeName(BodyType);
    // An empty pattern means the item has no such resource, and a body type outside 0-13 has no
    // name, so both give an empty string rather than a half-filled name.
    if (Pattern.IsEmpty() || !Body) return FString();
    return Pattern.Substitute(TEXT("{body}"), Body);
}

// "name:frames:rate" joined by ","; 0 at the first part that is not one.
UBOOL ParseSequences(const FString& Column, TArray<FQ5MeshSeqData>& Out, FString& Why) {
    Out.Empty();
    const FString List = Column.Trim();
    // Running i one past the end closes the last part, which has no comma after it, like the
    // others; an empty or blank column never enters the loop and succeeds with no sequences.
    for (INT Start = 0, i = 0; List.Len() && i <= List.Len(); i++) {
        if (i < List.Len() && List[i] != ',') continue;
        const FString Part = List.Mid(Start, i - Start).Trim();
        Start = i + 1;
        FString Name, Rest, Frames, Rate;
        INT NumFrames = 0;
        // Name is the text before the first colon, and the rest splits into frames and rate, so
        // "Walk:12:15" gives Walk, 12 frames, 15 per second; "Walk:12" or the empty part left by a
        // trailing comma fails, and a rate that reads as 0 is refused.
        if (!Part.Split(TEXT(":"), &Name, &Rest) || !Rest.Split(TEXT(":"), &Frames, &Rate) || Name.Trim().IsEmpty() ||
            !GameDataRows::ParseNumber(Frames, NumFrames) || NumFrames <= 0 || appAtof(*Rate.Trim()) <= 0.f) {
            Why = FString::Printf(TEXT("sequence \"%s\" is not name:frames:rate with both above 0"), *Part);
            return 0;
        }
        // Sequences are appended in list order, which the header gives as the mesh's order.
        FQ5MeshSeqData& Seq = Out(Out.Add());
        Seq.Name = Name.Trim();
        Seq.NumFrames = NumFrames;
        Seq.Rate = appAtof(*Rate.Trim());
    }
    return 1;
}

}  // namespace

// The bounds check lets callers pass the -1 body type that PawnModels allows for none and get null
// back.
const TCHAR* appBodyTypeName(INT BodyType) {
    return BodyType >= 0 && BodyType < BODYTYPE_COUNT ? GBodyTypeNames[BodyType] : nullptr;
}

const TCHAR* appBodyTypePackage(INT BodyType) {
    return BodyType >= 0 && BodyType < BODYTYPE_COUNT ? GBodyTypePackages[BodyType] : nullptr;
}

FString FQ5ItemData::GetMeshName(INT BodyType) const { return ResourceForBody(MeshPattern, BodyType); }

// Only texture slots 0 and 1 exist; any other index gives an empty name, as a missing pattern
// does.
FString FQ5ItemData::GetTextureName(INT BodyType, INT Index) const {
    return Index >= 0 && Index < 2 ? ResourceForBody(TexturePatterns[Index], BodyType) : FString();
}

// ---- Loading ----------------------------------------------------------------------------

UBOOL FQ5GameData::LoadWorldTables(const FString& Folder) {
    // The details of items and skills come after the tables that give them.
    UBOOL bOk = LoadOptionalTable(Folder, TEXT("ItemModels.tsv"), &FQ5GameData::ParseItemModels);
    // The load call stands before "&& bOk", so every table is still read after an earlier one
    // failed; the result is 0 if any table failed.
    bOk = LoadOptionalTable(Folder, TEXT("SkillEffects.tsv"), &FQ5GameData::ParseSkillEffects) && bOk;
    bOk = LoadOptionalTable(Folder, TEXT("NpcModels.tsv"), &FQ5GameData::ParseNpcModels) && bOk;
    bOk = LoadOptionalTable(Folder, TEXT("PawnModels.tsv"), &FQ5GameData::ParsePawnModels) && bOk;
    bOk = LoadOptionalTable(Folder, TEXT("Meshes.tsv"), &FQ5GameData::ParseMeshes) && bOk;
    bOk = LoadOptionalTable(Folder, TEXT("WorldObjects.tsv"), &FQ5GameData::ParseWorldObjects) && bOk;
    return bOk;
}

// Empties the NPC, pawn, mesh and world-object tables; the item and skill details written by the
// readers live on the rows of Items and Skills.
void FQ5GameData::ClearWorldTables() {
    NpcModels.clear();
    PawnModels.Empty();
    Meshes.clear();
    // Each kind's list is emptied in place, so indexing by WOK_Material and WOK_Effect stays in
    // range.
    for (TArray<FString>& List : WorldObjects) List.Empty();
    // The meshes, materials and effects made from the old tables stand for names that may
    // no longer exist.
    appWorldResetResources();
}

// ---- Readers ----------------------------------------------------------------------------

using GameDataRows::CheckRow;
using GameDataRows::ForEachRow;
using GameDataRows::Unescape;

INT FQ5GameData::ParseItemModels(const FString& Text, const TCHAR* SourceName) {
    // GAMEDATA_REJECT names Cap and SourceName, so they must be in scope under these names; the
    // handler captures them by reference, and a rejection returns from the handler for that row
    // only.
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // N gets the class id, body part, weapon kind and stance value, in that order.
        if (!CheckRow(Cols, 7, {0, 1, 2, 3}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        auto It = Items.find(N[0]);
        // An item id absent from Items is dropped without a warning, which is why Items must be
        // loaded first.
        if (It == Items.end()) return;
        // The range checks come after the lookup, so they are only reported for known items; a
        // rejected row leaves the item unchanged, since fields are written only after every check.
        if (N[1] != 0 && (N[1] < 6 || N[1] > 19)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("body part %d is not 0 or 6 to 19"), N[1]));
        if (N[2] < -1 || N[2] > 7) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("weapon kind %d is not -1 to 7"), N[2]));
        FQ5ItemData& D = It->second;
        D.BodyPart = N[1];
        D.WeaponKind = N[2];
        D.StanceValue = N[3];
        D.MeshPattern = Cols[4].Trim();
        D.TexturePatterns[0] = Cols[5].Trim();
        D.TexturePatterns[1] = Cols[6].Trim();
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseSkillEffects(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // Column 2, the time, is left out of the number list because it may be fractional; N holds
        // skill id, level, cast flag and flag word.
        if (!CheckRow(Cols, 6, {0, 1, 3, 4}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        auto It = Skills.find(std::make_pair(N[0], N[1]));
        if (It == Skills.end()) return;
        if (N[2] != 0 && N[2] != 1) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("cast flag %d is not 0 or 1"), N[2]));
        const FLOAT Time = appAtof(*Cols[2].Trim());
        // appAtof gives 0 for an empty column, so a blank time is refused by its own test.
        if (Cols[2].Trim().IsEmpty() || Time < 0.f)
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("time value \"%s\" is not a number of 0 or more"), *Cols[2]));
        FQ5MSData& D = It->second;
        D.TimeValue = Time;
        D.bCast = N[2];
        D.FlagWord = N[3];
        const FString Effect = Cols[5].Trim();
        // "None" and an empty column both leave EffectName empty.
        D.EffectName = Effect == TEXT("None") ? FString() : Effect;
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseNpcModels(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT ID = 0;
        FString Why;
        // The id is the only number column; the six text columns may be empty.
        if (!CheckRow(Cols, 7, {0}, &ID, Why)) GAMEDATA_REJECT(LineNo, Why);
        // The first row with an id wins; later rows with the same id are rejected, as are negative
        // ids.
        if (ID < 0 || NpcModels.count(ID)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("bad or duplicate id %d"), ID));
        FQ5NpcModel& M = NpcModels[ID];
        M.NpcID = ID;
        M.PawnClass = Cols[1].Trim();
        M.MeshName = Cols[2].Trim();
        for (INT i = 0; i < 4; i++) M.TextureNames[i] = Cols[3 + i].Trim();
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParsePawnModels(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        INT N[4] = {};
        FString Why;
        // N holds body type, race, sex and class id from columns 1, 3, 4 and 5; column 2 is the
        // mesh.
        if (!CheckRow(Cols, 6, {1, 3, 4, 5}, N, Why)) GAMEDATA_REJECT(LineNo, Why);
        if (Cols[0].Trim().IsEmpty()) GAMEDATA_REJECT(LineNo, TEXT("no pawn class"));
        // -1 is allowed for a class with no body set; 14 or more is refused.
        if (N[0] < -1 || N[0] >= BODYTYPE_COUNT)
            GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("body type %d is not -1 to %d"), N[0], BODYTYPE_COUNT - 1));
        // Rows are appended in file order without a duplicate check, so the look-ups below return
        // the first matching row.
        FQ5PawnModel& M = PawnModels(PawnModels.Add());
        M.PawnClass = Cols[0].Trim();
        M.BodyType = N[0];
        M.MeshName = Cols[2].Trim();
        M.Race = N[1];
        M.Sex = N[2];
        M.ClassID = N[3];
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseMeshes(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        // Checked here directly because this table has no number columns to hand to CheckRow.
        if (Cols.Num() != 2) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("expected 2 columns, found %d"), Cols.Num()));
        const FString Name = Cols[0].Trim();
        if (Name.IsEmpty() || Meshes.count(Name)) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("no or duplicate mesh \"%s\""), *Name));
        FQ5MeshData Mesh;
        FString Why;
        // Mesh is a local value, so a bad sequence list leaves Meshes without the row rather than
        // with some of its sequences.
        if (!ParseSequences(Cols[1], Mesh.Sequences, Why)) GAMEDATA_REJECT(LineNo, Why);
        Mesh.Name = Name;
        Meshes[Name] = Mesh;
    });
    return FinishRows(Cap, SourceName);
}

INT FQ5GameData::ParseWorldObjects(const FString& Text, const TCHAR* SourceName) {
    FWarningCap Cap;
    ForEachRow(Text, [&](INT LineNo, const TArray<FString>& Cols) {
        if (Cols.Num() != 2) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("expected 2 columns, found %d"), Cols.Num()));
        const FString Kind = Cols[0].Trim();
        const FString Name = Cols[1].Trim();
        // The kind text picks the index into WorldObjects; anything else gives -1 and is rejected.
        const INT K = Kind == TEXT("material") ? WOK_Material : Kind == TEXT("effect") ? WOK_Effect : -1;
        if (K < 0) GAMEDATA_REJECT(LineNo, FString::Printf(TEXT("kind \"%s\" is not material or effect"), *Kind));
        if (Name.IsEmpty()) GAMEDATA_REJECT(LineNo, TEXT("no name"));
        // A repeated name is kept once and not reported.
        WorldObjects[K].AddUniqueItem(Name);
    });
    return FinishRows(Cap, SourceName);
}

// ---- Look-ups ---------------------------------------------------------------------------

TArray<INT> FQ5GameData::GetItemIDs() const {
    TArray<INT> IDs;
    for (const auto& Row : Items) IDs.AddItem(Row.first);
    return IDs;
}

TArray<const FQ5MSData*> FQ5GameData::GetMSDataList() const {
    TArray<const FQ5MSData*> List;
    // The pointers point into Skills and stay valid only while those entries remain there.
    for (const auto& Row : Skills) List.AddItem(&Row.second);
    return List;
}

const FQ5NpcModel* FQ5GameData::GetNpcModel(INT NpcID) const {
    auto It = NpcModels.find(NpcID);
    return It == NpcModels.end() ? nullptr : &It->second;
}

TArray<INT> FQ5GameData::GetNpcModelIDs() const {
    TArray<INT> IDs;
    for (const auto& Row : NpcModels) IDs.AddItem(Row.first);
    return IDs;
}

const FQ5PawnModel* FQ5GameData::GetPawnModel(const TCHAR* PawnClass) const {
    // A null class matches nothing.
    if (!PawnClass) return nullptr;
    for (const FQ5PawnModel& M : PawnModels)
        if (M.PawnClass == PawnClass) return &M;
    return nullptr;
}

const TCHAR* FQ5GameData::GetPawnClassName(INT Race, INT Sex, INT ClassID) const {
    for (const FQ5PawnModel& M : PawnModels)
        if (M.Race >= 0 && M.Race == Race && M.Sex == Sex && M.ClassID == ClassID) return *M.PawnClass;
    return nullptr;
}

const FQ5MeshData* FQ5GameData::GetMeshData(const TCHAR* MeshName) const {
    // Null and empty names give null without a lookup.
    if (!MeshName || !*MeshName) return nullptr;
    auto It = Meshes.find(FString(MeshName));
    return It == Meshes.end() ? nullptr : &It->second;
}

UBOOL FQ5GameData::HasWorldObject(EQ5WorldObjectKind Kind, const TCHAR* Name) const {
    // Null and empty names give 0; any other name must have been listed under this kind in
    // WorldObjects.tsv.
    return Name && *Name && WorldObjects[Kind].ContainsItem(FString(Name));
}

// Returns the list by value, so callers hold their own copy.
TArray<FString> FQ5GameData::GetWorldObjects(EQ5WorldObjectKind Kind) const { return WorldObjects[Kind]; }
