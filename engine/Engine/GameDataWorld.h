// The game data's look of the world: how pawns, NPCs and items appear, which meshes with
// which animations, materials and effects exist. The world stand-in (UnWorld.h) makes its
// objects from these tables, and the developer viewers list them. Read with the other
// tables by FQ5GameData::Load (GameDataWorld.cpp); each is optional:
//   ItemModels.tsv    class id, body part (6-19, the User record's equipment words; 0 none),
//                     weapon kind (0-7; -1 none), stance value, mesh, texture 0, texture 1
//                     ("{body}" in a name stands for the wearer's body set, "MFighter" ...);
//                     rows of items Items.tsv does not give are left out
//   SkillEffects.tsv  skill id, level, time value (seconds), cast flag (0/1), flag word,
//                     effect name ("" or "None": none); rows of skill levels Skills.tsv does
//                     not give are left out
//   NpcModels.tsv     NPC id, pawn class, mesh, texture 1-4 (texts may be empty)
//   PawnModels.tsv    pawn class, body type (0-13; -1 none), mesh, race, sex, class id; a row
//                     with race -1 is a class of its own (an NPC's), the others are the
//                     character types (several may share a class)
//   Meshes.tsv        mesh, animation sequences ("name:frames:rate" joined by ","; empty for
//                     a mesh without any)
//   WorldObjects.tsv  kind ("material" or "effect"), name
// Names of meshes, classes, materials and effects are dotted paths ("Package.Name"); they
// compare ignoring case.
#pragma once

#include "Core.h"

#ifndef ENGINE_API
#define ENGINE_API __attribute__((visibility("default")))
#endif

// The body types of the characters (0-13): each names a mesh set, and a package that holds
// the set's hair meshes.
enum { BODYTYPE_COUNT = 14 };
// "MFighter", "FFighter", "MDarkElf" ...; null outside 0-13.
ENGINE_API const TCHAR* appBodyTypeName(INT BodyType);
// "Fighter", "Fighter", "DarkElf" ...; null outside 0-13.
ENGINE_API const TCHAR* appBodyTypePackage(INT BodyType);

struct ENGINE_API FQ5NpcModel {
    INT NpcID = 0;
    FString PawnClass;
    FString MeshName;
    FString TextureNames[4];
};

struct ENGINE_API FQ5PawnModel {
    FString PawnClass;
    INT BodyType = -1;
    FString MeshName;
    // The character type the row stands for; -1 for a class that is none.
    INT Race = -1;
    INT Sex = -1;
    INT ClassID = -1;
};

struct ENGINE_API FQ5MeshSeqData {
    FString Name;
    INT NumFrames = 0;
    FLOAT Rate = 0.f;  // frames per second at play rate 1
};

struct ENGINE_API FQ5MeshData {
    FString Name;
    TArray<FQ5MeshSeqData> Sequences;  // in the mesh's order
};

// The kinds of WorldObjects.tsv.
enum EQ5WorldObjectKind {
    WOK_Material = 0,
    WOK_Effect = 1,
};
