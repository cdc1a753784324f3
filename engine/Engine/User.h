// The engine's records of characters and other world objects, as the network layer keeps
// them and hands them to the interface: User (a character), PartyInfo (a party member's
// position), the clan record, the pet record and the record of a world object.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

// Private-store states of a character (GetPrivateStoreState).
enum EPrivateStoreState {
    PSS_None = 0,
    PSS_Sell = 1,
    PSS_SellManage = 2,
    PSS_Buy = 3,
    PSS_BuyManage = 4,
    PSS_Recipe = 5,
    PSS_RecipeManage = 6,
};

// Bits of User::Flags.
enum EUserFlags : DWORD {
    UF_PledgeMaster = 0x0001,  // leads its clan
    UF_Noble = 0x0002,
    UF_Hero = 0x0004,
    UF_NonPlayer = 0x0008,     // an NPC or monster, not a player character
    UF_Dead = 0x0010,
    UF_GM = 0x0020,
    UF_Owned = 0x0040,         // a pet or summon, owned by a player character
    UF_Hostile = 0x0080,       // attacks on sight (a monster)
};

// The six movement speeds of a character (User::Speeds): running and walking on the ground,
// in water and in the air.
enum EUserSpeed {
    USPD_Run = 0,
    USPD_Walk = 1,
    USPD_SwimRun = 2,
    USPD_SwimWalk = 3,
    USPD_FlyRun = 4,
    USPD_FlyWalk = 5,
    USPD_Count = 6,
};

// The values the character sheet lists (User::Stats), each under its label.
enum EUserStat {
    USTAT_Attack,
    USTAT_Defence,
    USTAT_MagicAttack,
    USTAT_MagicDefence,
    USTAT_AttackSpeed,
    USTAT_Accuracy,
    USTAT_Evasion,
    USTAT_Critical,
    USTAT_CastingSpeed,
    USTAT_Str,
    USTAT_Dex,
    USTAT_Con,
    USTAT_Int,
    USTAT_Wit,
    USTAT_Men,
    USTAT_Reputation,
    USTAT_PK,
    USTAT_PvP,
    USTAT_Count,
};

// The equipment words of a character record (User::EquipWord), by body part: one item class
// id per part from 6 to 19, 0 for nothing worn. The names of 6 to 14 are the keys the pawn
// viewer keeps them under.
enum EEquipSlot {
    ST_HEAD = 6,
    ST_RHAND = 7,
    ST_LHAND = 8,
    ST_GLOVES = 9,
    ST_CHEST = 10,
    ST_LEGS = 11,
    ST_FEET = 12,
    ST_BACK = 13,
    ST_RLHAND = 14,     // a two-handed weapon
    ST_ONEPIECE = 15,   // armour of chest and legs in one
    ST_ALLDRESS = 16,   // armour of the whole body
    ST_HAIR = 17,       // the first hair accessory
    ST_HAIR2 = 18,      // the second hair accessory
    ST_HAIRALL = 19,    // a hair piece taking both
    ST_FIRST = ST_HEAD,
    ST_LAST = ST_HAIRALL,
    ST_COUNT = ST_LAST - ST_FIRST + 1,
};

class ENGINE_API User {
public:
    User() = default;

    FString Name;
    FString NickName;              // title
    INT ID = 0;                    // object id in the world
    INT Kind = 0;                  // third word: 0 player character, 1 NPC, 2 pet or summon
    INT NpcID = 0;                 // for NPCs: the class in the game data's NPC tables
    INT Level = 1;
    SQWORD Exp = 0;                // experience, 64-bit
    INT HP = 0, MaxHP = 0;
    INT MP = 0, MaxMP = 0;
    INT CP = 0, MaxCP = 0;
    INT Race = 0;
    INT Sex = 0;
    INT ClassID = 0;
    FString ClassName;
    INT PledgeID = 0;              // clan id, 0 without a clan
    INT AllyID = 0;
    INT PledgePower = 0;           // clan privileges
    // The clan standing the privilege event reports to the scripts with the privileges: a
    // word and seven byte-sized values (engine words 500 and 564-570).
    INT PledgeStandingWord = 0;
    BYTE PledgeStandingBytes[7] = {0, 0, 0, 0, 0, 0, 0};
    // Above 0 on either the player's record or the hovered character's: the cursor shows
    // attack over that character (engine word 600).
    INT AttackCursorWord = 0;
    INT SurrenderWarID = 0;
    INT CriminalRate = 0;
    INT SP = 0;                    // skill points
    INT Weight = 0, MaxWeight = 0;
    INT Rank = 0;                  // 0-8 (a word of the rank table)
    // How the player stands to this character's clan: -1 not set (the target panel colours
    // the clan name by it).
    INT Relation = -1;
    // The movement speeds (EUserSpeed) and the multiplier the character sheet applies.
    DOUBLE SpeedMultiplier = 1.0;
    INT Speeds[USPD_Count] = {0, 0, 0, 0, 0, 0};
    INT Stats[USTAT_Count] = {};   // EUserStat
    SWORD Fame = 0;                // two 16-bit values the character sheet lists last
    SWORD Recommendations = 0;
    INT BuilderLevel = 0;          // game-master level, 0 for players
    INT MeshType = 0;
    INT PrivateStoreState = PSS_None;
    FString StoreMessage;          // the message over the character's private store
    DWORD Flags = 0;               // EUserFlags
    DWORD Flags2 = 0;
    INT Value = 0;
    INT Marked = 0;                // nonzero: the record is marked (hidden from targeting)
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    // The item ids of the character's two earrings and two rings (0: none equipped).
    INT EarringIDs[2] = {0, 0};
    INT RingIDs[2] = {0, 0};
    // What the inventory shows of the character besides the weights above: the crafting
    // value (non-zero: the character crafts, so the inventory offers its recipe and trash
    // buttons) and how many items the character may carry.
    INT CraftValue = 0;
    SWORD ItemLimit = 0;
    void* Pawn = nullptr;          // the pawn that shows the character (engine-side)
    // A default character of the creation scene: nonzero once the scene spawned it (byte
    // 356; its appearance applies only then), and its appearance (bytes 412, 416, 420).
    INT DefaultCharacterSpawned = 0;
    INT HairStyle = 0;
    INT HairColor = 0;
    INT Face = 0;
    // What the character wears (EEquipSlot); EquipWord gives the word of one body part.
    INT EquipItems[ST_COUNT] = {};
    INT* EquipWord(INT BodyPart) { return BodyPart >= ST_FIRST && BodyPart <= ST_LAST ? &EquipItems[BodyPart - ST_FIRST] : nullptr; }
    INT GetEquip(INT BodyPart) const { return BodyPart >= ST_FIRST && BodyPart <= ST_LAST ? EquipItems[BodyPart - ST_FIRST] : 0; }
    // The chat balloon the pawn draws over the character: the record holds its own copy of
    // the text (empty: no balloon), so nothing the interface frees can leave it dangling.
    // The change counter goes up whenever a balloon is set on an empty pawn or removed.
    FString ChatBalloonText;
    INT ChatBalloonChanges = 0;
    // The lobby's view of an account character: seconds until the character is deleted
    // (above 0 while it waits for deletion), the server's block on playing it, and whether
    // it was the character played last.
    INT DeleteCountdown = 0;
    BYTE bBlocked = 0;
    INT bLastUsed = 0;

    const TCHAR* GetName() const { return *Name; }
    const TCHAR* GetNickName() const { return *NickName; }
    // The pawn class that shows the character: the record's class name, else the game data's
    // class of its race, sex and class id (UnWorld.cpp); "" when neither gives one.
    const TCHAR* GetClassNamePointer() const;
    INT GetPledgeID() const { return PledgeID; }
    INT GetCriminalRate() const { return CriminalRate; }
    INT GetSurrenderWarID() const { return SurrenderWarID; }
    INT GetMeshType() const { return MeshType; }
    INT GetPrivateStoreState() const { return PrivateStoreState; }
    UBOOL IsPledgeMaster() const { return (Flags & UF_PledgeMaster) != 0; }
    UBOOL IsNonPlayer() const { return (Flags & UF_NonPlayer) != 0; }
    void SetPledgePower(INT Power) { PledgePower = Power; }
    void SetPawnResource(void* InPawn) { Pawn = InPawn; }
    // Applies the record's appearance (hair style, hair colour, face; a world pawn also takes
    // its equipment and NPC id, UnWorld.cpp) to the pawn it shows.
    void SetPawnResource();
};

// A party member's position, as the network layer keeps it per member id.
struct ENGINE_API PartyInfo {
    INT ID = 0;
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
};

// The engine's clan record.
struct ENGINE_API FQ5PledgeInfo {
    INT PledgeID = 0;    // byte 0
    FString Name;        // byte 4
    FString MasterName;  // byte 52
    INT Level = 0;       // byte 100, the first of the five clan values
    // The other four clan values (bytes 104-116): whether the clan holds a castle (A) and a
    // clan hall (B), and two values the interface only carries.
    INT HoldingFlagA = 0;
    INT HoldingFlagB = 0;
    INT Value4 = 0;
    INT Value5 = 0;
    INT State = 0;       // byte 120; 3 selects the first status text of the clan window
    INT Word = 0;        // byte 124, carried
    INT CrestID = 0;     // 16x12 clan crest (byte 128)
    INT HoldingIDA = 0;  // byte 208, castle-table id of holding A
    INT HoldingIDB = 0;  // byte 212, castle-table id of holding B
    INT Flag = 0;        // byte 216, chooses between the second and third status text
    INT EmblemID = 0;    // 64x64 clan emblem
    INT AllyID = 0;
    FString AllyName;
    INT AllyCrestID = 0; // 8x12 alliance crest
    // The clan's standing towards the player: positive friendly, 0 neutral, negative hostile
    // (the target panel colours the clan name by its sign).
    INT Standing = 0;
    // The clan's points (what clan skills cost at a trainer).
    INT Points = 0;
    // Values the clan update event carries to the scripts as they are (bytes 152, 204, 220)
    // and the text it carries (byte 156).
    INT UpdateValue152 = 0;
    FString UpdateText156;
    INT UpdateValue204 = 0;
    INT UpdateValue220 = 0;
};

// The player's pet or summon, filled by the network handler for the caller.
struct ENGINE_API FQ5PetInfo {
    INT ID = 0;
    INT NpcID = 0;
    FString Name;
    INT Level = 0;
    SQWORD Exp = 0, MinExp = 0, MaxExp = 0;
    INT HP = 0, MaxHP = 0;
    INT MP = 0, MaxMP = 0;
    INT Fed = 0, MaxFed = 0;
    INT Weight = 0, MaxWeight = 0;
    INT IsSummon = 0;
    // What the action window reads: the kind (word 0: 1 summon, 2 pet) and the flag word
    // (word 45) that, with a pet id of 0 or more, offers the conditional actions.
    INT Kind = 0;
    INT ActionFlag = 0;
    // What the pet window shows besides the gauges: a further value under the weight gauge
    // (byte 84), and the twelve values of the detail page (bytes 132-168, then 184 and 188).
    enum { DETAIL_VALUES = 12 };
    INT Value84 = 0;
    INT Details[DETAIL_VALUES] = {};
};

// A static object or an item lying in the world.
struct ENGINE_API FQ5WorldObject {
    INT ID = 0;
    INT ClassID = 0;     // static-object class or item class id
    INT Count = 1;       // items: stack size
    UBOOL bStackable = 0;  // items: one record holds a stack (its count is shown)
    FLOAT X = 0.f, Y = 0.f, Z = 0.f;
    // Static objects: the name id (the game data's static-object names give its name), the
    // kind (1: one whose HP a target panel shows, a door or a gate) and its HP.
    INT NameID = 0;
    INT Kind = 0;
    INT HP = 0, MaxHP = 0;
};
