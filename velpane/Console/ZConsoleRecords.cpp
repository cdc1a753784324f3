// The records the console builds for list windows (ZConsoleRecords.h), the recipe-row event
// and the lobby character copy.
#include "GameData.h"
#include "User.h"
#include "ZConsole.h"
#include "ZConsoleCraftViews.h"
#include "ZConsoleWindow.h"

// Copies at most Units - 1 units, so the terminator always fits: with Units 4, "abcdef" becomes
// "abc". A null Text leaves an empty string. Nothing is written when Out is null or Units is 0 or
// less.
void ZConsoleRecordCopyText(TCHAR* Out, INT Units, const TCHAR* Text) {
    if (!Out || Units <= 0) return;
    INT n = 0;
    if (Text)
        for (; Text[n] && n < Units - 1; ++n) Out[n] = Text[n];
    // A cut text never ends on the first half of a surrogate pair.
    if (Text && Text[n] && n > 0 && Out[n - 1] >= 0xD800 && Out[n - 1] <= 0xDBFF) --n;
    Out[n] = 0;
}

// Flag starts at 1 while every other number starts at 0; texts are emptied by clearing only their
// first unit.
ZSpelledInfo& ZSpelledInfo::Init() {
    Name[0] = IconName[0] = Description[0] = Text2[0] = 0;
    Value = 0;
    RemainingTime = 0;
    SkillID = 0;
    SkillLevel = 0;
    Flag = 1;
    return *this;
}

// SkillID, SkillLevel, Value3, Value7 and Value10 start at -1 and the rest at 0. Object is cleared
// without being freed.
ZSkillTrainInfo& ZSkillTrainInfo::Init() {
    Name[0] = IconName[0] = Description[0] = OperateType[0] = 0;
    Object = nullptr;
    SkillID = SkillLevel = Value3 = -1;
    Value4 = 0;
    Value64Low = Value64High = 0;
    Value7 = -1;
    Value8 = Value9 = 0;
    Value10 = -1;
    return *this;
}

ZSkillAcquireInfo::ZSkillAcquireInfo() { Name[0] = IconName[0] = OperateType[0] = 0; }

// Deletes each of the four owned objects and nulls its slot. Copying is deleted, so no two records
// can delete the same objects.
ZSkillAcquireInfo::~ZSkillAcquireInfo() {
    for (FOwned*& Object : Objects) {
        delete Object;
        Object = nullptr;
    }
}

// The constructor calls this, and FillRecipeItemInfo calls it again, so a reused record carries
// nothing over from its last row.
ZRecipeItemInfo& ZRecipeItemInfo::Init() {
    ProductName[0] = IconName[0] = Description[0] = 0;
    Pointer = nullptr;
    RecipeIndex = ProductID = -1;
    RecipeValue = 0;
    EventValue2 = 0;
    ProductValue = 0;
    EventValue1 = 0;
    Value11 = -1;
    Text.Empty();
    return *this;
}

void ZConsoleWnd::FillSpelledInfo(ZSpelledInfo& Info, INT SkillID, INT Level, INT RemainingTime) {
    Info.Init();
    Info.SkillID = SkillID;
    // Keeps only the low 16 bits of Level and reads them as signed: 0xFFFF becomes -1 and 70000
    // becomes 4464.
    Info.SkillLevel = (INT)(SWORD)(_WORD)Level;
    Info.RemainingTime = RemainingTime;
    ZConsoleRecordCopyText(Info.Name, ZSpelledInfo::NameSize, GetMSName(SkillID, Info.SkillLevel));
    // The icon name comes from the global console window; if there is none, the icon name stays
    // empty.
    ZConsoleRecordCopyText(Info.IconName, ZSpelledInfo::IconNameSize, GConsoleWnd ? GConsoleWnd->GetMSIconName(SkillID, Info.SkillLevel) : nullptr);
    ZConsoleRecordCopyText(Info.Description, ZSpelledInfo::DescriptionSize, GetMSDescription(SkillID, Info.SkillLevel));
}

UBOOL ZConsoleWnd::FillRecipeItemInfo(ZRecipeItemInfo& Info, INT RecipeIndex, INT Value1, INT Value2) {
    // An unknown recipe index returns 0 before Init runs, so Info is left untouched.
    const FQ5RecipeData* Recipe = GQ5GameData.GetRecipeDataByIndex(RecipeIndex);
    if (!Recipe) return 0;
    Info.Init();
    Info.RecipeIndex = RecipeIndex;
    Info.ProductID = Recipe->ProductID;
    Info.RecipeValue = Recipe->Value;
    Info.EventValue2 = Value2;
    Info.EventValue1 = Value1;
    // A product with no item data leaves the texts empty and ProductValue at 0, and the call still
    // returns 1.
    if (const FQ5ItemData* Item = GQ5GameData.GetItemData(Recipe->ProductID)) {
        ZConsoleRecordCopyText(Info.ProductName, ZRecipeItemInfo::NameSize, *Item->Name);
        ZConsoleRecordCopyText(Info.Description, ZRecipeItemInfo::DescriptionSize, *Item->Description);
        ZConsoleRecordCopyText(Info.IconName, ZRecipeItemInfo::IconNameSize, *Item->IconName);
        // Item kind 0 takes ProductValue0, kind 1 takes ProductValue1, and any other kind gives 0.
        Info.ProductValue = Item->Kind == 0 ? Item->ProductValue0 : Item->Kind == 1 ? Item->ProductValue1 : 0;
    }
    return 1;
}

INT ZConsoleWnd::OnRecipeItemRow(INT RecipeIndex, INT Value1, INT Value2) {
    ZRecipeItemInfo Info;
    if (!FillRecipeItemInfo(Info, RecipeIndex, Value1, Value2)) return 0;
    // The row belongs to the list of another character's manufacture shop (Value1 the row's
    // further value, Value2 its fee).
    ZCConsole* Root = GetInGameConsole();
    // Returns 1 whenever the recipe exists, even when the buy-list window is missing and the row
    // is dropped.
    if (ZConsoleRecipeBuyListView* List = Root ? dynamic_cast<ZConsoleRecipeBuyListView*>(Root->GetWnd(CWND_RecipeBuyList)) : nullptr)
        List->AddRecipeRow(Info);
    return 1;
}

// Always frees the previous copy first; a null Info therefore just clears it. The new copy stays
// owned by the console until ClearLobbySelectedCharacterInfo runs.
void ZConsoleWnd::SaveLobbySelectedCharacterInfo(const User* Info) {
    ClearLobbySelectedCharacterInfo();
    if (!Info) return;
    User* Copy = new User();
    Copy->Name = Info->Name;
    // The values the game start and the lobby's scripts read of the chosen character.
    Copy->ID = Info->ID;
    Copy->Level = Info->Level;
    Copy->Race = Info->Race;
    Copy->Sex = Info->Sex;
    Copy->ClassID = Info->ClassID;
    Copy->HP = Info->HP;
    Copy->MaxHP = Info->MaxHP;
    Copy->MP = Info->MP;
    Copy->MaxMP = Info->MaxMP;
    Copy->PledgeID = Info->PledgeID;
    m_pLobbySelectedCharacterInfo = Copy;
}

void ZConsoleWnd::ClearLobbySelectedCharacterInfo() {
    delete m_pLobbySelectedCharacterInfo;
    m_pLobbySelectedCharacterInfo = nullptr;
}
