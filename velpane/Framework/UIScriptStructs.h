// The script structs: the records the UI scripts and the module exchange as native
// parameters and results (and the item of OnDropItem). The compiled script package declares
// each of them too, and the script machine reads and writes them by that declaration, so
// their fields stay in this order and width:
//   FINT64 (ZWndUtil.h)  high half, low half
//   FRect                x, y, width, height of a window (absolute position, size as int)
//   FResolutionInfo      one display mode: width, height, colour bits
//   FUserInfo            a character as the status windows read it (User2FUserInfo)
//   FItemInfo            an item, skill or hot-bar entry (ZItemInfo's script form)
//   FLVData              one list-control cell
//   FLVDataRecord        one list-control row
//   FStatusIconInfo      one buff or debuff icon
//   FGameTipData         one game-tip record
//   FClanMemberInfo      a clan member (no native fills or reads it)
//
// Copying. A new struct is a whole copy. Assigning onto an existing one copies every field
// in order, but a flag word takes only its named bits from the source and keeps the
// destination's other bits: the script declares those words as boolean bit fields, and
// the bits it does not declare belong to whatever holds the destination.
#pragma once

#include "FColor.h"
#include "Velpane.h"
#include "ZWndUtil.h"

// Copies the named bits of a flag word; the other bits of Dest stay.
template <class T> void CopyScriptFlagBits(T& Dest, T Src, T Named) { Dest = (Dest & ~Named) | (Src & Named); }

// ---- Plain values -----------------------------------------------------------------------

struct FRect {
    INT X = 0;
    INT Y = 0;
    INT Width = 0;
    INT Height = 0;
};

struct FResolutionInfo {
    INT Width = 0;
    INT Height = 0;
    INT ColorBits = 0;
};

// ---- FUserInfo --------------------------------------------------------------------------
// Filled from the engine's character record by UUIScript::User2FUserInfo. The detail
// windows choose one of two icons by the first flag word (the second when the first is 0)
// and draw the value word as a number.
struct FUserInfo {
    FString Name;
    INT CurHP = 0;
    INT MaxHP = 0;
    INT CurMP = 0;
    INT MaxMP = 0;
    FINT64 Exp;
    INT CurCP = 0;
    INT MaxCP = 0;
    INT Level = 0;
    INT ID = 0;         // the character's object id
    INT ClanID = 0;     // below 1: no clan
    INT Flags1 = 0;
    INT Flags2 = 0;
    INT Unused = 0;     // never filled
    INT Value = 0;
};

// ---- FItemInfo --------------------------------------------------------------------------
// Eight strings, 38 integers mirroring the item record's words from IconTexture to
// ItemValue16 in order, four more integers, then a flag word (bits 0-3: Equipped,
// ItemFlag1, ItemFlag2, ItemFlag3). ZCItem::ToItemInfo and ZItemInfo::SetFromItemInfo
// convert from and to the item record; the five texture words always reach the script as
// 0 (a script integer cannot carry a texture of this process).
struct FItemInfoFields {
    FString Name;
    FString AdditionalName;
    FString IconName;
    FString IconPartName1, IconPartName2, IconPartName3, IconPartName4;
    FString Description;
    INT IconTexture = 0;
    INT IconPartTexture1 = 0, IconPartTexture2 = 0, IconPartTexture3 = 0, IconPartTexture4 = 0;
    INT ItemType = -1;     // 3 a quest item
    INT EtcItemType = -1;  // 7, 13 and 14 have no enchant prefix; 4 a macro on the hot-bar
    INT ServerID = 0;
    INT ClassID = 0;
    INT Count = 0;
    INT Price = 0;
    INT Level = -1;
    INT BodyPart = 0;
    INT ItemValue1 = 0;
    INT ItemValue2 = -1;
    INT WeaponType = -1;
    INT PhysicalAttack = 0;
    INT MagicAttack = 0;
    INT Defense = 0;
    INT MagicDefense = 0;
    INT ShieldDefense = 0;
    INT ItemValue3 = 0;
    INT ItemValue4 = 0;
    INT Grade = 0;
    INT ItemValue5 = 0, ItemValue6 = 0, ItemValue7 = 0, ItemValue8 = 0, ItemValue9 = 0;
    INT ItemValue10 = -1;
    INT ItemValue11 = 0;
    INT ItemValue12 = 0;
    INT Enchant = 0;
    INT ItemValue13 = 0, ItemValue14 = 0, ItemValue15 = 0;
    INT ConfirmMessage = 0;
    INT ItemValue16 = -1;
    INT Reserved = -1;    // a hot-bar entry's slot
    INT ItemValue18 = 0;
    INT ConsumeType = 0;  // 1, 2 and 3 mark counted items
    INT ItemValue17 = 0;  // a 16-bit value, widened
    DWORD Flags = 0;      // EItemInfoFlags
};

enum EItemInfoFlags : DWORD {
    IIF_EQUIPPED = 0x1,
    IIF_ITEMFLAG1 = 0x2,
    IIF_ITEMFLAG2 = 0x4,
    IIF_ITEMFLAG3 = 0x8,
    IIF_NAMED = 0xF,  // the bits the script declares
};

struct FItemInfo : FItemInfoFields {
    FItemInfo() = default;
    FItemInfo(const FItemInfo&) = default;
    FItemInfo& operator=(const FItemInfo& Other) {
        if (this == &Other) return *this;
        const DWORD Kept = Flags;
        FItemInfoFields::operator=(Other);
        Flags = Kept;
        CopyScriptFlagBits<DWORD>(Flags, Other.Flags, IIF_NAMED);
        return *this;
    }
};

// ---- The list-control structs (one cell, one row) -----------------------------------------
// FLVData: the cell's text, the caller's hidden text, a texture name (a non-empty name
// makes the cell an icon cell), a flag word whose bit 0 says that Color is given, the
// colour, the icon size and three hidden values.
struct FLVData {
    enum { LVDATA_USECOLOR = 0x1 };

    FString Text;
    FString ReservedString;
    FString TextureName;
    DWORD Flags = 0;
    FColor Color;
    INT IconWidth = 0;
    INT IconHeight = 0;
    INT Reserved1 = 0;
    INT Reserved2 = 0;
    INT Reserved3 = 0;

    FLVData() = default;
    // A new cell is a whole copy (the array of a row copies its cells when it grows).
    FLVData(const FLVData& Other) = default;
    // Onto an existing cell: the three strings, bit 0 of the flag word (the target's other
    // bits stay), the colour and the five ints.
    FLVData& operator=(const FLVData& Other) {
        if (this == &Other) return *this;
        Text = Other.Text;
        ReservedString = Other.ReservedString;
        TextureName = Other.TextureName;
        CopyScriptFlagBits<DWORD>(Flags, Other.Flags, LVDATA_USECOLOR);
        Color = Other.Color;
        IconWidth = Other.IconWidth;
        IconHeight = Other.IconHeight;
        Reserved1 = Other.Reserved1;
        Reserved2 = Other.Reserved2;
        Reserved3 = Other.Reserved3;
        return *this;
    }
    UBOOL UsesColor() const { return (Flags & LVDATA_USECOLOR) != 0; }
    void SetUseColor(UBOOL bUse) { Flags = bUse ? (Flags | LVDATA_USECOLOR) : (Flags & ~(DWORD)LVDATA_USECOLOR); }
};

// FLVDataRecord: one row: its cells, the caller's hidden text and three hidden values.
// Copies are deep (each cell copied); inserting a row into a list control consumes it
// (cells and text emptied).
struct FLVDataRecord {
    TArray<FLVData> LVDataList;
    FString ReservedString;
    INT Reserved1 = 0;
    INT Reserved2 = 0;
    INT Reserved3 = 0;
};

// ---- FStatusIconInfo ----------------------------------------------------------------------

// Bits of FStatusIconInfo::Flags.
enum EStatusIconFlags {
    SIF_SHOWN = 0x1,          // drawn and hit
    SIF_CENTREDDIGITS = 0x2,  // the time in the small digits, centred
    SIF_SCRIPTFLAG = 0x4,     // kept for the script
    SIF_HIDDENTIME = 0x8,     // reported by GetItem; set from the game data, not from here
    SIF_NAMED = 0xF,          // the bits the script declares
};

// The script's description of one icon of a status-icon control. A new one shows nothing:
// no size, no bits (the script sets SIF_SHOWN and the size for an icon to appear).
struct FStatusIconInfoFields {
    FString Name;
    FString IconName;         // texture of the icon ("" none: the icon is not drawn)
    INT IconSize = 0;         // held to 0 .. 256 by the control
    FString Description;
    FString BackTextureName;  // drawn behind the icon ("" none)
    INT RemainTime = 0;       // seconds
    INT SkillID = 0;
    INT SkillLevel = 0;
    INT Flags = 0;            // EStatusIconFlags
};

struct FStatusIconInfo : FStatusIconInfoFields {
    FStatusIconInfo() = default;
    FStatusIconInfo(const FStatusIconInfo&) = default;
    FStatusIconInfo& operator=(const FStatusIconInfo& Other) {
        if (this == &Other) return *this;
        const INT Kept = Flags;
        FStatusIconInfoFields::operator=(Other);
        Flags = Kept;
        CopyScriptFlagBits<INT>(Flags, Other.Flags, SIF_NAMED);
        return *this;
    }
};

// ---- FGameTipData -------------------------------------------------------------------------
// A copy of one game-tip record of the game data, field for field: three values, a flag
// word of which bit 0 is the record's flag, and the tip's text.
struct FGameTipDataFields {
    INT Value1 = 0;
    INT Value2 = 0;
    INT Value3 = 0;
    DWORD Flags = 0;
    FString Text;
};

enum { GAMETIP_FLAG = 0x1 };

struct FGameTipData : FGameTipDataFields {
    FGameTipData() = default;
    FGameTipData(const FGameTipData&) = default;
    FGameTipData& operator=(const FGameTipData& Other) {
        if (this == &Other) return *this;
        const DWORD Kept = Flags;
        FGameTipDataFields::operator=(Other);
        Flags = Kept;
        CopyScriptFlagBits<DWORD>(Flags, Other.Flags, (DWORD)GAMETIP_FLAG);
        return *this;
    }
};

// ---- FClanMemberInfo ----------------------------------------------------------------------
// Declared by the script package; the module only builds, copies and frees it.
struct FClanMemberInfo {
    INT ID = 0;
    FString Name;
    INT Value1 = 0, Value2 = 0, Value3 = 0, Value4 = 0, Value5 = 0, Value6 = 0;
};
