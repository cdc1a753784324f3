// The console window's item and skill look-ups (static members of ZConsoleServices) for tooltips: words and values from the
// game data tables (GQ5GameData), and the enchant bonus formulas.
#include "ZConsoleServices.h"

#include "GameData.h"

namespace {

// The bonus per grade (0 none, 1-5) times the enchant factor: the level itself up to +3,
// then 2e - 3 for attack and 3e - 6 for defence. Levels of 0 and below add nothing; the
// sum saturates instead of wrapping.
INT EnchantBonus(const INT (&PerGrade)[6], INT Grade, INT Enchant, INT Base, UBOOL bDefense) {
    if (Grade < 0 || Grade > 5 || Enchant <= 0) return Base;
    const SQWORD E = Enchant;
    const SQWORD Factor = E < 4 ? E : (bDefense ? 3 * E - 6 : 2 * E - 3);
    const SQWORD Value = (SQWORD)Base + (SQWORD)PerGrade[Grade] * Factor;
    if (Value > 0x7fffffff) return 0x7fffffff;
    if (Value < -0x7fffffffll - 1) return (INT)(-0x7fffffffll - 1);
    return (INT)Value;
}

}  // namespace

const TCHAR* ZConsoleServices::GetItemGradeString(INT Grade) {
    if (Grade < 1) return nullptr;
    return GQ5GameData.GetUIWord(TEXT("Grade"), Grade);
}

const TCHAR* ZConsoleServices::GetWeaponTypeString(INT WeaponType) {
    if (WeaponType < 1 || WeaponType > 8) return nullptr;
    return GQ5GameData.GetUIWord(TEXT("WeaponType"), WeaponType);
}

const TCHAR* ZConsoleServices::GetAttackSpeedString(INT Speed) {
    return GQ5GameData.GetUIWord(TEXT("AttackSpeed"), Speed);
}

void ZConsoleServices::GetItemSlotString(INT ItemType, INT BodyPart, FString& Out, INT /*ItemValue10*/) {
    INT Key = -1;
    switch (ItemType) {
    case 0: Key = (BodyPart & 0x4000) ? 1 : 0; break;
    case 1:
        if (BodyPart & 0x180) Key = 2;
        else if (BodyPart & 0x400) Key = 3;
        else if (BodyPart & 0x40) Key = 4;
        else if (BodyPart & 0x1000) Key = 5;
        else if (BodyPart & 0x200) Key = 6;
        else if (BodyPart & 0x800) Key = 7;
        else Key = 12;
        break;
    case 2:
        if (BodyPart & 0x30) Key = 8;
        else if (BodyPart & 0x6) Key = 9;
        else if (BodyPart & 0x8) Key = 10;
        break;
    case 3: Key = 11; break;
    default: break;
    }
    const TCHAR* Word = Key >= 0 ? GQ5GameData.GetUIWord(TEXT("Slot"), Key) : nullptr;
    Out = Word ? FString(Word) : FString();
}

INT ZConsoleServices::GetEnchantedPAttack(INT WeaponType, INT BodyPart, INT Grade, INT Enchant, INT Base) {
    static const INT None[6] = {0, 0, 0, 0, 0, 0};
    static const INT OneHanded[6] = {0, 2, 3, 3, 4, 5};
    static const INT TwoHanded[6] = {0, 2, 4, 4, 5, 6};
    static const INT Bow[6] = {0, 4, 6, 6, 8, 10};
    const INT(*Table)[6] = &None;
    switch (WeaponType) {
    case 1:
    case 2: Table = BodyPart == 0x4000 ? &TwoHanded : &OneHanded; break;
    case 5:
    case 8: Table = &TwoHanded; break;
    case 6: Table = &Bow; break;
    case 3:
    case 4:
    case 7: Table = &OneHanded; break;
    default: break;
    }
    return EnchantBonus(*Table, Grade, Enchant, Base, 0);
}

INT ZConsoleServices::GetEnchantedMAttack(INT WeaponType, INT, INT Grade, INT Enchant, INT Base) {
    static const INT PerGrade[6] = {0, 2, 3, 3, 3, 4};
    if (WeaponType < 1 || WeaponType > 8) return Base;
    return EnchantBonus(PerGrade, Grade, Enchant, Base, 0);
}

INT ZConsoleServices::GetEnchantedDefense(INT Grade, INT Enchant, INT Base) {
    static const INT PerGrade[6] = {0, 1, 1, 1, 1, 1};
    return EnchantBonus(PerGrade, Grade, Enchant, Base, 1);
}

INT ZConsoleServices::IsItemDataType3(INT ClassID) {
    const FQ5ItemData* D = GQ5GameData.GetItemData(ClassID);
    return D && D->DataType == 3;
}

INT ZConsoleServices::GetItemConsumeType(INT ClassID) {
    const FQ5ItemData* D = GQ5GameData.GetItemData(ClassID);
    return D && D->Kind == 2 ? D->ConsumeType : 0;
}

UBOOL ZConsoleServices::IsNpcHpShown(INT NpcClassID) {
    const FQ5NpcData* D = GQ5GameData.GetNpcData(NpcClassID);
    return D && D->bShowHP;
}

// The game data writes "NAME_None" for an item without an additional name: it is no name,
// and no caller may show it.
static UBOOL ItemDataIsAdditionalName(const FQ5ItemData* D) {
    return D && D->AdditionalName.Len() > 0 && D->AdditionalName != TEXT("NAME_None");
}

const TCHAR* ZConsoleServices::GetItemAdditionalName(INT ClassID) {
    const FQ5ItemData* D = GQ5GameData.GetItemData(ClassID);
    return ItemDataIsAdditionalName(D) ? *D->AdditionalName : nullptr;
}

UBOOL ZConsoleServices::HasItemAdditionalName(INT ClassID) {
    return ClassID && ItemDataIsAdditionalName(GQ5GameData.GetItemData(ClassID));
}

const TCHAR* ZConsoleServices::GetMSName(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->Name.Len() ? *D->Name : nullptr;
}

const TCHAR* ZConsoleServices::GetMSDescription(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->Description.Len() ? *D->Description : nullptr;
}

const TCHAR* ZConsoleServices::GetMSOperateTypeString(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    if (!D) return nullptr;
    // A record that gives its operate kind uses one of the three operate words of the
    // system strings: 313 when its word flag is set, else 312 for a passive skill, else 311.
    if (D->OperateKind >= 0) {
        const INT Index = D->bOperateWordFlag ? 313 : D->OperateKind == MSOK_Passive ? 312 : 311;
        if (const TCHAR* Word = GQ5GameData.GetSystemString(Index)) return Word;
    }
    return D->OperateType.Len() ? *D->OperateType : nullptr;
}

INT ZConsoleServices::GetMSHpConsume(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D ? D->HpConsume : 0;
}

INT ZConsoleServices::GetMSMpConsume(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D ? D->MpConsume : 0;
}

INT ZConsoleServices::GetMSCastRange(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D ? D->CastRange : -1;
}

INT ZConsoleServices::IsMSHiddenTime(INT SkillID, INT Level) {
    const FQ5MSData* D = GQ5GameData.GetMSData(SkillID, Level);
    return D && D->HiddenTime ? 1 : 0;
}

FString ZConsoleServices::GetClassName(INT ClassID) {
    const TCHAR* Word = GQ5GameData.GetUIWord(TEXT("Class"), ClassID);
    return Word ? FString(Word) : FString();
}
