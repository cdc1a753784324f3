// GQ5GameData: the game's data tables, read from the GameData folder of the game folder
// ("..\GameData" from the working directory System/). Each table is a UTF-8 file of
// tab-separated columns with a header row:
//   SystemString.tsv   id, text
//   SystemMsg.tsv      id, text, sound, voice, kind, colour (ARGB hex, "FFB09B79" or "0xFFB09B79")
// Item and skill tables (optional: a missing file leaves its table empty without a report):
//   Items.tsv          id, name, additional name, kind, data type, consume type, description
//   Skills.tsv         id, level, name, second name, description, operate type, hp, mp,
//                      cast range, value 27, value 28 [, hidden time (0 or 1; 0 when left out)
//                      [, icon, operate kind (0-3), operate word flag (0 or 1)]]
//   ItemSets.tsv       class id, set (0-2), id list ("a,b"), name list, effect
//   ItemSetEnchant.tsv class id, enchant count, effect
//   HuntingZones.tsv   id, name [, type, min level, max level, location, description, zone]
//   NpcNames.tsv       id, name
//   StaticObjectNames.tsv  name id, name: what the world's static objects (doors, gates,
//                      signposts) are called; their records carry only the name id
//   Npcs.tsv           id, HP shown (0/1), skills ("id:level" pairs joined by ",", or empty):
//                      what the target panel shows of an NPC
//   UIWords.tsv        group, key, text (words the console window looks up: weapon types,
//                      grades, slots, attack speeds, skill operate types, class names)
//   Quests.tsv         quest id (from 1), level, name, description, journal (0/1), item count (0/1)
//   Castles.tsv        castle id (from 1), name, second text, third text
//   Zones.tsv          zone id, name, min x, min y, max x, max y (the zone's box on the ground)
//   QuestDetails.tsv   quest id, level, journal name, min level, max level, type, target name,
//                      target location, start NPC id, start NPC location, requirement,
//                      introduction, class ids, item lead value, item ids, cleared quest,
//                      quest zone (read after Quests.tsv: each row details an entry it gave);
//                      a row may add the needed counts ("a,b", one per item id, negative
//                      for "at least") and then the keep-target flag (0/1)
//   ZoneMaps.tsv       zone id, town button x, town button y (world-map pixels; -1: no
//                      button), origin x, origin y (the world point at the zone map's pixel
//                      0,0), map width, map height (pixels), scale (pixels per world unit),
//                      texture (the zone map's name in the town-map package; empty: none)
//   Raids.tsv          id, monster id, monster level, monster zone, location, description
//   GameTips.tsv       value 1, value 2, value 3, flag (0 or 1), text (in row order)
//   BannedWords.tsv    kind ("word" or "replacement"), text: the words typed texts may not
//                      hold, in row order, and the one text that replaces them
//   Recipes.tsv        recipe index, product item id, recipe value
//   Actions.tsv        in use (0/1), action id, social-action number, name, icon (in row
//                      order: the row's position is its place in the action list); rows
//                      may add four more columns: type (the action window's grid, 1-5),
//                      NPC-id list, description, command word
// Items.tsv rows may add three more columns: icon texture name, product value for kind 0,
// product value for kind 1.
//   ItemDetails.tsv    class id, weight, price, grade, subtype, confirm message, recipe value,
//                      weapon type, attack speed, physical attack, magic attack, defense,
//                      magic defense, part icons ("a,b,c,d" or empty) (read after Items.tsv:
//                      each row details an item it gave; rows of other ids are left out)
//   Hennas.tsv         henna id, name, icon, second text, description, bonuses (six numbers
//                      "a,b,c,d,e,f")
//   Commands.tsv       command number, command word (typed after '/'; words compare ignoring
//                      case, each word once)
// Skills.tsv rows may add two more columns: enchant value, enchant text. Locations are
// "x,y,z" (three numbers); id lists are "a,b,c" or empty.
// Ids are decimal numbers from 0. In text columns "\n", "\t" and "\\" stand for a line
// break, a tab and a backslash. Blank lines and lines starting with '#' are skipped.
// A malformed row (wrong column count, an id that is not a number, a duplicate id, a bad
// kind or colour) is reported with file and line through GWarn and skipped; a missing file
// or folder is reported and leaves its table empty. Lookups of numbers that no row gave
// return null.
//
// The engine reaches the tables both as GQ5GameData.X() and GQ5GameData->X().
#pragma once

#include <map>

#include "Core.h"
#include "GameDataWorld.h"
#include "UnActor.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

struct ENGINE_API FQ5SystemMsg {
    INT ID = 0;
    FString Text;
    FString Sound;   // sound name, "" or "None" for none
    FString Voice;   // voice name, "" or "None" for none
    INT Kind = 0;    // 4: shown as a dialog instead of a chat line
    DWORD Color = 0xFFFFFFFF;  // ARGB
};

// One item's game data (Items.tsv).
struct ENGINE_API FQ5ItemData {
    INT ClassID = 0;
    FString Name;
    FString AdditionalName;
    INT Kind = 0;         // 0 weapon, 1 armour, 2 etc
    INT DataType = 0;     // 3: armour that shows its stat lines
    INT ConsumeType = 0;  // etc items: 1, 2, 3 stackable
    FString Description;
    // The optional columns: the icon texture and the two values a recipe row shows for its
    // product (the first for kind 0, the second for kind 1).
    FString IconName;
    INT ProductValue0 = 0;
    INT ProductValue1 = 0;
    // ItemDetails.tsv: the values the item windows and tooltips read, by meaning. The engine
    // keeps them at fixed byte offsets of its item record, given in brackets; the grade
    // stands at a kind's own offset (weapon 308, armour 1512, etc item 260).
    FString IconPartNames[4];   // [64-76] a multi-cell item's part pictures on the paper doll
    INT UseConfirmMessage = 0;  // [100] system message that confirms a use; 0 none
    INT Weight = 0;             // [196] one item's weight
    INT Price = 0;              // what one item is worth to an NPC shop
    INT Subtype = 0;            // [256] etc items: 2 and 16 share a slot, 5 confirm by name, 8 special drop
    INT Grade = 0;              // crystal grade 0-5
    INT RecipeValue = 0;        // non-zero: the item registers a recipe
    INT WeaponType = 0;         // [304] weapons: 1-8
    INT AttackSpeed = 0;        // [332] weapons
    INT PhysicalAttack = 0;     // [296] weapons
    INT MagicAttack = 0;        // [300] weapons
    INT Defense = 0;            // [1520] armour
    INT MagicDefense = 0;       // [1524] armour and jewellery
    // ItemDetails.tsv's optional last twelve columns: further values of the item record that
    // the item records carry by kind (the words of ZItemInfo named after them) and the
    // tooltips show in part; 0 when a row leaves them out.
    INT ItemValue2 = 0;         // [200] every kind
    INT ShieldDefense = 0;      // [324] weapons: the base defence of a shield
    INT ItemValue3 = 0;         // [328] weapons: shown after the shield defence
    INT ItemValue4 = 0;         // [192] every kind
    INT ItemValue5 = 0;         // [292] weapons
    INT ItemValue6 = 0;         // [312] weapons
    INT ItemValue7 = 0;         // [316] weapons
    INT ItemValue9 = 0;         // [336] weapons: the MP a use costs
    INT ItemValue11 = 0;        // [320] weapons, [1516] armour
    INT ItemValue13 = 0;        // [1528] armour that shows its stat lines
    INT ShotCount = 0;          // [340] weapons: the shots a blow takes
    INT SpiritShotCount = 0;    // [344] weapons: the spirit shots a spell takes
    // ItemModels.tsv (GameDataWorld.h): the body part the item is worn on (6-19; 0 none), its
    // weapon kind (0-7; -1 none), the stance value (not negative: the wearer takes the
    // weapon stance) and its mesh and two texture names, "{body}" standing for the body set.
    INT BodyPart = 0;
    INT WeaponKind = -1;
    INT StanceValue = -1;
    FString MeshPattern;
    FString TexturePatterns[2];
    // The item's resource names for a wearer of body type BodyType (0-13): "" when the item
    // has none or the body type is none.
    FString GetMeshName(INT BodyType) const;
    FString GetTextureName(INT BodyType, INT Index) const;
};

// One henna symbol (Hennas.tsv), by its henna id.
struct ENGINE_API FQ5HennaData {
    enum { BONUS_COUNT = 6 };
    INT HennaID = 0;
    FString Name;
    FString IconName;
    FString SecondText;
    FString Description;
    INT Bonus[BONUS_COUNT] = {};  // the six stat changes the symbol gives
};

// One recipe (Recipes.tsv), by its index.
struct ENGINE_API FQ5RecipeData {
    struct FIngredient {
        INT ClassID = 0;
        INT Count = 0;
    };
    INT Index = 0;
    INT ProductID = 0;  // the item class the recipe makes
    INT Value = 0;      // the success rate in percent
    // The wide rows' columns (a three-column row leaves them: no recipe item, level 0, one
    // product, no MP cost, no ingredients, the common book).
    INT RecipeItemID = -1;  // the recipe's own item (the book's name and description)
    INT Level = 0;
    INT ProductCount = 1;
    INT MPCost = 0;
    INT BookKind = 1;       // 0 the crafter's own book, 1 the common one
    TArray<FIngredient> Ingredients;
};

// One entry of the action list (Actions.tsv).
struct ENGINE_API FQ5ActionData {
    INT bInUse = 0;
    INT ActionID = 0;
    INT SocialAction = 0;  // the gesture number a social action sends (0: none)
    FString Name;
    FString IconName;
    // The action window's columns (a five-column row leaves them empty).
    INT Type = 0;              // which grid shows it: 1 basic, 2 second, 3 third, 4 pet, 5 summon
    TArray<INT> NpcIDs;        // pet/summon NPC class ids minus 1000000; -2 first: all; -1 first: conditional
    FString Description;
    FString CommandWord;       // the chat command word (typed after '/'), "" none
};

// One skill level's game data (Skills.tsv). Value27 / Value28: a non-zero Value27 makes
// the tooltip show Value28 as the level.
struct ENGINE_API FQ5MSData {
    INT SkillID = 0;
    INT Level = 0;
    FString Name;
    FString SecondName;
    FString Description;
    FString OperateType;  // a word ("" none)
    INT HpConsume = 0;
    INT MpConsume = 0;
    INT CastRange = -1;   // negative: none
    INT Value27 = 0;
    INT Value28 = 0;
    INT HiddenTime = 0;   // 1: effect icons of the skill show no remaining time
    // The optional last three columns: the icon texture name, the operate kind
    // (EMSOperateKind; -1 when the row leaves it out) and the flag that makes the skill's
    // operate word the third one (system string 313).
    FString IconName;
    INT OperateKind = -1;
    INT bOperateWordFlag = 0;
    // The enchant text is shown only when the enchant value is not 0.
    INT EnchantValue = 0;
    FString EnchantText;
    // The two last optional columns: what a trainer shows of an enchantable level, its
    // enchant name (byte 80) and enchant description (byte 92, "\\n" for a line break).
    FString EnchantName;
    FString EnchantDescription;
    // SkillEffects.tsv (GameDataWorld.h): the time value (seconds) the skill's cast takes, the
    // cast flag (1: the skill is cast through the skill process, 0: only its effect shows),
    // the flag word and the effect's name ("" for none).
    FLOAT TimeValue = 0.f;
    INT bCast = 0;
    INT FlagWord = 0;
    FString EffectName;
};

// Operate kinds of a skill (FQ5MSData::OperateKind).
enum EMSOperateKind {
    MSOK_Active = 0,
    MSOK_Active2 = 1,
    MSOK_Passive = 2,
    MSOK_Toggle = 3,
};

// One entry of the quest table (Quests.tsv): one per quest step (level). Several entries
// share a quest id.
struct ENGINE_API FQ5QuestData {
    INT QuestID = 0;
    INT Level = 0;
    FString Name;
    FString Description;
    INT bShowJournal = 0;  // the quest journal lists this step
    INT bShowItemNum = 0;  // the journal shows the step's item count
    // The step's details (QuestDetails.tsv); zero and empty where no row gave them.
    FString JournalName;
    INT MinLevel = 0, MaxLevel = 0;
    INT QuestType = 0;
    FString TargetName;
    FVector TargetLoc;
    INT StartNpcID = 0;
    FVector StartNpcLoc;
    FString Requirement;
    FString Intro;
    TArray<INT> Classes;  // class limits (none: any class)
    INT ItemLead = 0;     // the value the item list starts with
    TArray<INT> Items;
    TArray<INT> ItemCounts;  // needed count per item (parallel to Items; 0 when not given)
    INT ClearedQuest = 0;
    INT QuestZone = 0;
    INT bKeepTarget = 0;  // showing the step's target does not mark it as the journal's own
    INT bHasDetails = 0;  // a QuestDetails row gave them
};

// One hunting zone (HuntingZones.tsv); the first word (the id) marks a usable record when
// it is greater than 0.
struct ENGINE_API FQ5HuntingZoneData {
    INT ID = 0;
    INT Type = 0;
    INT MinLevel = 0, MaxLevel = 0;
    FVector Location;
    FString Description;
    FString Name;
    INT Zone = 0;
};

// One raid boss (Raids.tsv); usable when its id is greater than 0.
struct ENGINE_API FQ5RaidData {
    INT ID = 0;
    INT MonsterID = 0;
    INT MonsterLevel = 0;
    INT MonsterZone = 0;
    FVector Location;
    FString Description;
};

// One loading-screen tip (GameTips.tsv), by its row index.
struct ENGINE_API FQ5GameTipData {
    INT Value1 = 0, Value2 = 0, Value3 = 0;
    INT bFlag = 0;
    FString Text;
};

// One page of the staff credits (Credits.tsv): the page file in the pages folder, the
// background texture ("" keeps the one shown), the seconds it stays, and where on the screen
// it stands (1-9: left/centre/right by top/middle/bottom, in rows).
struct ENGINE_API FQ5CreditData {
    INT Index = 0;
    FString File;
    FString Background;
    INT Seconds = 0;
    INT Position = 0;
};

// One NPC's record (Npcs.tsv): whether a target panel shows its HP, and its skills.
struct ENGINE_API FQ5NpcSkill {
    INT SkillID = 0;
    INT Level = 0;
};
struct ENGINE_API FQ5NpcData {
    INT NpcID = 0;
    INT bShowHP = 0;
    TArray<FQ5NpcSkill> Skills;
};

// One castle record (Castles.tsv).
struct ENGINE_API FQ5CastleData {
    INT CastleID = 0;
    FString Name;
    FString Text2;
    FString Text3;
};

// One zone (Zones.tsv): a box on the ground, height ignored.
struct ENGINE_API FQ5ZoneData {
    INT ZoneID = 0;
    FString Name;
    INT MinX = 0, MinY = 0, MaxX = 0, MaxY = 0;
};

// One zone's map record (ZoneMaps.tsv): where its town button sits on the world map and how
// world positions map onto its own map picture.
struct ENGINE_API FQ5ZoneNameInfo {
    INT ZoneID = 0;
    INT ButtonX = -1, ButtonY = -1;  // world-map pixels; ButtonX -1: no button
    INT OriginX = 0, OriginY = 0;    // the world position at the zone map's pixel (0, 0)
    INT MapWidth = 0, MapHeight = 0; // pixels
    FLOAT Scale = 0.f;               // pixels per world unit
    FString TextureName;             // inside the town-map package; empty: no zone map
};

class ENGINE_API FQ5GameData {
public:
    FQ5GameData* operator->() { return this; }
    const FQ5GameData* operator->() const { return this; }

    // Reads every table from Folder (default "..\GameData"). Returns 1 when every file was
    // read without a rejected row; the tables hold whatever could be read either way.
    UBOOL Load(const TCHAR* Folder = nullptr);
    // The engine's form: Load(0) reads the default folder.
    UBOOL Load(INT) { return Load((const TCHAR*)nullptr); }
    void Clear();

    // System string n; null when no row gave it. Valid until the next Load or Clear.
    const TCHAR* GetSystemString(INT Index) const;
    // System message n; null when no row gave it. Valid until the next Load or Clear.
    const FQ5SystemMsg* GetSystemMsg(INT Index) const;
    INT NumSystemStrings() const { return (INT)SystemStrings.size(); }
    INT NumSystemMsgs() const { return (INT)SystemMsgs.size(); }

    // ---- Items, skills, item sets, zones, NPCs, words ----
    const FQ5ItemData* GetItemData(INT ClassID) const;      // null when unknown
    const FQ5HennaData* GetHennaData(INT HennaID) const;    // null when unknown
    // An item's texts by class id; null when the table lacks the id.
    const TCHAR* GetItemName(INT ClassID) const;
    const TCHAR* GetItemAdditionalName(INT ClassID) const;
    const TCHAR* GetItemDescription(INT ClassID) const;
    const FQ5MSData* GetMSData(INT SkillID, INT Level) const;  // null when unknown
    // Set items: a class id is a set item when an ItemSets row names it.
    UBOOL IsSetItem(INT ClassID) const;
    // The comma lists and the effect of set Set (0-2) of ClassID; "" when there is none.
    // GetItemSetListName with a non-zero Flag leaves out the name of ClassID itself (the
    // tooltip layout counts only the other pieces).
    FString GetItemSetListID(INT ClassID, INT Set) const;
    FString GetItemSetListName(INT ClassID, INT Set, INT Flag) const;
    FString GetItemSetEffect(INT ClassID, INT Set) const;
    INT GetItemSetEnchantCount(INT ClassID) const;  // 0 when none
    FString GetItemSetEnchantEffect(INT ClassID) const;
    const TCHAR* GetHuntingZoneName(INT ZoneID) const;  // null when unknown
    const TCHAR* GetNpcName(INT NpcID) const;           // null when unknown
    // A static object's name by the name id of its record; an empty text when the table
    // lacks the id, so a caller can show it unchecked.
    const TCHAR* GetStaticObjectName(INT NameID) const;
    // A word of a group ("WeaponType", "Grade", ...) by its key; null when unknown.
    const TCHAR* GetUIWord(const TCHAR* Group, INT Key) const;

    // Parsers over text already in memory (tests and fuzzing). SourceName names the text in
    // reports. They add to the tables; they return the number of rows rejected.
    INT ParseSystemStrings(const FString& Text, const TCHAR* SourceName);
    INT ParseSystemMsgs(const FString& Text, const TCHAR* SourceName);
    INT ParseItems(const FString& Text, const TCHAR* SourceName);
    INT ParseItemDetails(const FString& Text, const TCHAR* SourceName);
    INT ParseHennas(const FString& Text, const TCHAR* SourceName);
    INT ParseSkills(const FString& Text, const TCHAR* SourceName);
    INT ParseItemSets(const FString& Text, const TCHAR* SourceName);
    INT ParseItemSetEnchant(const FString& Text, const TCHAR* SourceName);
    INT ParseHuntingZones(const FString& Text, const TCHAR* SourceName);
    INT ParseNpcNames(const FString& Text, const TCHAR* SourceName);
    INT ParseStaticObjectNames(const FString& Text, const TCHAR* SourceName);
    INT ParseUIWords(const FString& Text, const TCHAR* SourceName);

    // ---- Quests, castles and zones ----
    // The engine keeps fixed tables of 2000 quest entries and 100 castle records: rows
    // beyond them are reported and skipped. Searches run in row order and stop at the first
    // match.
    enum { MAX_QUEST_ENTRIES = 2000, MAX_CASTLE_RECORDS = 100 };
    const FQ5QuestData* GetQuestData(INT QuestID, INT Level) const;  // null when none
    const FQ5QuestData* FindQuest(INT QuestID) const;                // first entry of any level
    INT NumQuestEntries() const { return Quests.Num(); }
    const FQ5QuestData* GetQuestEntry(INT Index) const { return Quests.IsValidIndex(Index) ? &Quests[Index] : nullptr; }
    const FQ5CastleData* GetCastleData(INT CastleID) const;          // null when none
    const TCHAR* GetZoneName(INT ZoneID) const;                      // null when unknown
    // The first zone whose box holds (X, Y); 0 when none does.
    INT GetZoneID(FLOAT X, FLOAT Y, FLOAT Z) const;
    // The zone the player is in, as the engine last set it (0: none known).
    void SetCurrentZoneID(INT ZoneID) { CurrentZoneID = ZoneID; }
    INT GetCurrentZoneID() const { return CurrentZoneID; }
    const TCHAR* GetCurrentZoneName() const { return GetZoneName(CurrentZoneID); }
    INT ParseQuests(const FString& Text, const TCHAR* SourceName);
    INT ParseCastles(const FString& Text, const TCHAR* SourceName);
    INT ParseZones(const FString& Text, const TCHAR* SourceName);
    // Zone map records, by zone id (null when none) and in row order.
    const FQ5ZoneNameInfo* GetZoneNameInfo(INT ZoneID) const;
    INT NumZoneNameInfos() const { return ZoneMaps.Num(); }
    const FQ5ZoneNameInfo* GetZoneNameInfoEntry(INT Index) const {
        return ZoneMaps.IsValidIndex(Index) ? &ZoneMaps[Index] : nullptr;
    }
    INT ParseZoneMaps(const FString& Text, const TCHAR* SourceName);

    // ---- Quest details, hunting zones, raids and game tips ----
    const FQ5HuntingZoneData* GetHuntingZoneData(INT ID) const;  // null when none
    const FQ5RaidData* GetRaidData(INT ID) const;                // null when none
    const FQ5GameTipData* GetGameTipData(INT Index) const;       // null out of range
    INT GetGameTipDataCount() const { return GameTips.Num(); }
    // 1 when the NPC table holds the id.
    UBOOL HasNpc(INT NpcID) const { return NpcNames.count(NpcID) != 0; }
    // The NPC's record; null when Npcs.tsv has none.
    const FQ5NpcData* GetNpcData(INT NpcID) const;
    INT ParseNpcs(const FString& Text, const TCHAR* SourceName);
    INT ParseQuestDetails(const FString& Text, const TCHAR* SourceName);
    INT ParseRaids(const FString& Text, const TCHAR* SourceName);
    INT ParseGameTips(const FString& Text, const TCHAR* SourceName);

    // ---- Credits ----
    // The credit pages in index order: the n-th (from 0), null past the last.
    const FQ5CreditData* GetCreditData(INT N) const;
    INT GetCreditDataCount() const { return (INT)Credits.size(); }
    INT ParseCredits(const FString& Text, const TCHAR* SourceName);

    // ---- Banned words ----
    // The words in row order, and what replaces each occurrence ("" when no row gave it).
    const TArray<FString>& GetBannedWords() const { return BannedWords; }
    const FString& GetBannedWordReplacement() const { return BannedWordReplacement; }
    INT ParseBannedWords(const FString& Text, const TCHAR* SourceName);
    // Every NPC id of the NPC table, in ascending order.
    TArray<INT> GetNpcIDs() const;
    // The item table and the skill table in their own order: class ids ascending; skills
    // by id, then level. The records stay valid until the next Load or Clear.
    TArray<const FQ5ItemData*> GetItemTable() const;
    TArray<const FQ5MSData*> GetSkillTable() const;
    // ---- Recipes and the action list ----
    const FQ5RecipeData* GetRecipeDataByIndex(INT Index) const;  // null when none
    // The recipe (lowest index first) that makes the product with exactly that success rate;
    // null when none.
    const FQ5RecipeData* GetRecipeDataBy2Condition(INT ProductID, INT SuccessRate) const;
    INT GetActionListCount() const { return Actions.Num(); }
    const FQ5ActionData* GetActionEntry(INT Index) const { return Actions.IsValidIndex(Index) ? &Actions[Index] : nullptr; }
    INT ParseRecipes(const FString& Text, const TCHAR* SourceName);
    INT ParseActions(const FString& Text, const TCHAR* SourceName);
    // The chat command word of the first in-use action with this id; "" when none.
    const TCHAR* GetCmdStringByActionID(INT ActionID) const;
    // The skill a chat command names (its name, case ignored): the lowest level of the
    // lowest skill id of that name; null for a null or unknown name.
    const FQ5MSData* GetMSCommandData(const TCHAR* Name) const;
    // ---- Chat command words ----
    // The kinds of a typed slash line's first token that no row gives: "//word" is a builder
    // command, "///word" a client command; a word the table does not know is
    // COMMAND_Unknown, which no chat command carries out (it is above the builder kind).
    enum : INT {
        COMMAND_Builder = 0x10000000,
        COMMAND_Client = 0x10000001,
        COMMAND_Unknown = 0x10000002,
    };
    // The command number of a slash line's first token ('/' or the full-width U+FF0F in front,
    // three, two or one of them); COMMAND_Unknown for a null token or an unknown word.
    INT GetCommandType(const TCHAR* Token) const;
    // The command number of a bare command word (an action's word, no slash in front);
    // COMMAND_Unknown for a null or unknown word.
    INT GetCommandTypeFromAction(const TCHAR* Word) const;
    INT ParseCommands(const FString& Text, const TCHAR* SourceName);

    // ---- The world's look (GameDataWorld.h, GameDataWorld.cpp) ----
    // Every item class id and every skill record, in table order (ids ascending; a skill's
    // levels ascending after its id).
    TArray<INT> GetItemIDs() const;
    TArray<const FQ5MSData*> GetMSDataList() const;
    const FQ5NpcModel* GetNpcModel(INT NpcID) const;  // null when none
    TArray<INT> GetNpcModelIDs() const;                // ascending
    const FQ5PawnModel* GetPawnModel(const TCHAR* PawnClass) const;  // the first row of the class
    // The pawn class of a character type; null when no row gives it.
    const TCHAR* GetPawnClassName(INT Race, INT Sex, INT ClassID) const;
    const FQ5MeshData* GetMeshData(const TCHAR* MeshName) const;  // null when none
    UBOOL HasWorldObject(EQ5WorldObjectKind Kind, const TCHAR* Name) const;
    // The names of one kind, in row order.
    TArray<FString> GetWorldObjects(EQ5WorldObjectKind Kind) const;
    INT ParseItemModels(const FString& Text, const TCHAR* SourceName);
    INT ParseSkillEffects(const FString& Text, const TCHAR* SourceName);
    INT ParseNpcModels(const FString& Text, const TCHAR* SourceName);
    INT ParsePawnModels(const FString& Text, const TCHAR* SourceName);
    INT ParseMeshes(const FString& Text, const TCHAR* SourceName);
    INT ParseWorldObjects(const FString& Text, const TCHAR* SourceName);

    // The warning text shown by the warning state (empty: none) and the licence texts.
    // The notices of the log-on road (Load reads GameData/Warning.txt, Licence.txt and, for
    // test servers, LicenceTest.txt; empty when the file is missing).
    FString WarningText;
    FString LicenceText;
    FString LicenceText2;
    void LoadNoticeText(const FString& Folder, const TCHAR* FileName, FString& Out);

    // Every report made since the last Load or Clear (also sent to GWarn). Skipped rows are
    // listed up to ten per table; a last line counts the others.
    TArray<FString> Reports;
    // How often Load has run (a language switch reloads the tables).
    INT LoadCount = 0;

private:
    void Report(const FString& Line);
    // A skipped row: reported while the cap admits it, counted always.
    void RejectRow(FWarningCap& Cap, const TCHAR* SourceName, INT LineNo, const FString& Why);
    // The count line for rows past the cap; returns the number of rows skipped.
    INT FinishRows(const FWarningCap& Cap, const TCHAR* SourceName);
    UBOOL LoadTable(const FString& Folder, const TCHAR* FileName, INT (FQ5GameData::*Parser)(const FString&, const TCHAR*));
    std::map<INT, FString> SystemStrings;
    std::map<INT, FQ5SystemMsg> SystemMsgs;
    struct FItemSetRow {
        FString IDs, Names, Effect;
    };
    struct FItemSetEnchantRow {
        INT Count = 0;
        FString Effect;
    };
    UBOOL LoadOptionalTable(const FString& Folder, const TCHAR* FileName,
                            INT (FQ5GameData::*Parser)(const FString&, const TCHAR*));
    // The world's tables (GameDataWorld.cpp); Clear also lets go of the world objects made
    // from the old tables.
    UBOOL LoadWorldTables(const FString& Folder);
    void ClearWorldTables();
    INT ParseIdNames(const FString& Text, const TCHAR* SourceName, std::map<INT, FString>& Table);
    std::map<INT, FQ5ItemData> Items;
    std::map<INT, FQ5HennaData> Hennas;
    std::map<std::pair<INT, INT>, FQ5MSData> Skills;
    std::map<std::pair<INT, INT>, FItemSetRow> ItemSets;
    std::map<INT, FItemSetEnchantRow> ItemSetEnchants;
    std::map<INT, FQ5HuntingZoneData> HuntingZones;
    std::map<INT, FQ5RaidData> Raids;
    TArray<FQ5GameTipData> GameTips;
    std::map<INT, FQ5CreditData> Credits;  // by index
    std::map<INT, FQ5RecipeData> Recipes;
    TArray<FQ5ActionData> Actions;  // in row order
    std::map<INT, FString> NpcNames;
    std::map<INT, FString> StaticObjectNames;  // by name id
    std::map<INT, FQ5NpcData> Npcs;
    std::map<FString, INT> CommandWords;  // upper-cased word -> command number
    std::map<std::pair<FString, INT>, FString> UIWords;  // group compared ignoring case
    TArray<FQ5QuestData> Quests;    // in row order, at most MAX_QUEST_ENTRIES
    TArray<FQ5CastleData> Castles;  // in row order, at most MAX_CASTLE_RECORDS
    TArray<FQ5ZoneData> Zones;      // in row order
    TArray<FQ5ZoneNameInfo> ZoneMaps;  // in row order
    TArray<FString> BannedWords;    // in row order
    FString BannedWordReplacement;
    std::map<INT, FQ5NpcModel> NpcModels;
    TArray<FQ5PawnModel> PawnModels;             // in row order
    std::map<FString, FQ5MeshData> Meshes;       // by upper-cased name
    TArray<FString> WorldObjects[WOK_Effect + 1];  // by kind, in row order
    INT CurrentZoneID = 0;
};

ENGINE_API extern FQ5GameData GQ5GameData;
