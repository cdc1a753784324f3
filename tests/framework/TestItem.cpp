// The item record and item object: defaults, the conversions to and from the script
// structure (flag bits, long texts cut to their buffers), the full name, selection with the
// move-all state, copying, and the drop message carrying a live item's values.
#include <string>
#include <vector>

#include "KeyState.h"
#include "TestDispatchSupport.h"
#include "UIEvents.h"
#include "VirtualKeys.h"
#include "ZItem.h"

namespace {

// Builds an FString of N copies of C, for texts longer than the item buffers.
FString Repeat(TCHAR C, INT N) {
    const std::u16string S((size_t)N, C);
    return FString(S.c_str(), N);
}

class FItemTest : public FDispatchTest {
protected:
    // Destroys every item made through NewItem and releases Alt, which one test presses, so no
    // state carries into the next test.
    void TearDown() override {
        for (ZCItem* I : Items) I->ConditionalDestroy();
        Items.clear();
        PlatformSetKeyState(VK_MENU, 0);
        FDispatchTest::TearDown();
    }
    ZCItem* NewItem() {
        ZCItem* Item = new ZCItem();
        Items.push_back(Item);
        return Item;
    }
    // Turns a TCHAR text into UTF-8 so it can be compared with plain char literals.
    static std::string S(const TCHAR* T) { return appToUTF8(FString(T)); }
    std::vector<ZCItem*> Items;
};

TEST_F(FItemTest, FreshRecordsHoldTheirDefaults) {
    // The first group, including type, level and several value fields, starts at -1. Ids, counts,
    // flags and the rest start at 0, texts start empty and no texture is set.
    const ZItemInfo R;
    for (INT V : {R.ItemType, R.EtcItemType, R.Level, R.ItemValue2, R.WeaponType, R.ItemValue10, R.ItemValue16,
                  R.Reserved})
        EXPECT_EQ(V, -1);
    for (INT V : {R.ServerID, R.ClassID, R.Count, R.Price, R.BodyPart, R.ItemValue1, R.PhysicalAttack, R.Grade,
                  R.Enchant, R.ConfirmMessage, R.ConsumeType, R.Equipped, R.ItemFlag1, R.ItemFlag2, R.ItemFlag3,
                  R.ItemValue18, R.ItemValue19, (INT)R.ItemValue17})
        EXPECT_EQ(V, 0);
    EXPECT_EQ(R.Name[0], 0);
    EXPECT_EQ(R.Description[0], 0);
    EXPECT_EQ(R.IconTexture, nullptr);

    const ZCItemRequestInfo Q;
    EXPECT_EQ(Q.ItemType, -1);
    EXPECT_EQ(Q.Reserved, -1);
    EXPECT_EQ(Q.ServerID, 0);

    ZCItem* I = NewItem();
    // A new item carries RF_Native, and its empty name and description read as null.
    EXPECT_TRUE(I->HasAnyFlags(RF_Native));
    EXPECT_EQ(I->ItemType, -1);
    EXPECT_EQ(I->ItemValue16, -1);
    EXPECT_EQ(I->GetName(), nullptr);
    EXPECT_EQ(I->GetDescription(), nullptr);
}

TEST_F(FItemTest, ScriptStructureRoundTripWithFlagBitsAndCutTexts) {
    FItemInfo In;
    In.Name = TEXT("Brass Sword");
    In.AdditionalName = TEXT("Fire");
    In.IconName = TEXT("Icon.Weapon.BrassSword");
    In.IconPartName2 = TEXT("Icon.Part2");
    In.Description = Repeat('d', 5000);           // longer than its 2048 buffer
    In.IconPartName4 = Repeat('p', 300);           // longer than its 128 buffer
    In.IconTexture = 12345;                               // no pointer can come from script
    In.ItemType = 0;
    In.ClassID = 1;
    In.Count = 3;
    In.Price = 700;
    In.ItemValue5 = 55;
    In.ItemValue6 = 66;
    In.ItemValue12 = 12;
    In.Enchant = 4;
    In.ConfirmMessage = 80;
    In.ItemValue16 = 16;
    In.Reserved = 42;
    In.ItemValue18 = 18;
    In.ConsumeType = 2;
    In.ItemValue17 = 0x12345;  // only the low 16 bits fit
    // Flags 0b1011: bit 0 sets Equipped, bit 1 sets ItemFlag1, bit 2 (clear) sets ItemFlag2 and
    // bit 3 sets ItemFlag3.
    In.Flags = 0b1011;

    ZItemInfo R;
    // Long texts are cut to their buffer size less one for the terminator. The value 0x12345 keeps
    // only its low 16 bits, 0x2345, and the script's texture number never becomes a pointer.
    R.SetFromItemInfo(In);
    EXPECT_EQ(R.Equipped, 1);
    EXPECT_EQ(R.ItemFlag1, 1);
    EXPECT_EQ(R.ItemFlag2, 0);
    EXPECT_EQ(R.ItemFlag3, 1);
    EXPECT_EQ(R.ItemValue19, 0);
    EXPECT_EQ(R.ItemValue17, 0x2345);
    EXPECT_EQ(R.IconTexture, nullptr);
    EXPECT_EQ(appStrlen(R.Description), ZItemInfo::DescriptionSize - 1);
    EXPECT_EQ(appStrlen(R.IconPartName4), ZItemInfo::IconNameSize - 1);
    EXPECT_EQ(S(R.Name), "Brass Sword");
    EXPECT_EQ(R.ItemValue5, 55);

    ZCItem* Item = NewItem();
    Item->Init(R);
    EXPECT_EQ(Item->ItemValue5, 0);  // the object keeps its own copies of these two
    EXPECT_EQ(Item->ItemValue6, 0);
    EXPECT_EQ(Item->ItemFlag3, 1);
    EXPECT_EQ(Item->ConfirmMessage, 80);

    FItemInfo Out;
    // 0xF0 | 0x8 = 0xF8. ToItemInfo sets bit 0 from Equipped and bit 1 from ItemFlag1 and leaves
    // the other bits, giving 0xFB.
    Out.Flags = 0xF0 | 0x8;  // bits above 2 stay as they were
    Out.IconTexture = 99;
    Item->ToItemInfo(Out);
    EXPECT_EQ(Out.Flags, 0xF0u | 0x8u | 0x1u | 0x2u);
    // Textures come back as 0 in the script structure, whatever was there before.
    EXPECT_EQ(Out.IconTexture, 0);
    EXPECT_EQ(Out.IconPartTexture4, 0);
    EXPECT_TRUE(Out.Name.ExactEquals(In.Name));
    EXPECT_TRUE(Out.AdditionalName.ExactEquals(In.AdditionalName));
    EXPECT_TRUE(Out.IconPartName2.ExactEquals(In.IconPartName2));
    // The cut description stays cut on the way back.
    EXPECT_EQ(Out.Description.Len(), ZItemInfo::DescriptionSize - 1);
    EXPECT_EQ(Out.ItemType, 0);
    EXPECT_EQ(Out.ClassID, 1);
    EXPECT_EQ(Out.Count, 3);
    EXPECT_EQ(Out.Price, 700);
    EXPECT_EQ(Out.ItemValue12, 12);
    EXPECT_EQ(Out.Enchant, 4);
    EXPECT_EQ(Out.ConfirmMessage, 80);
    EXPECT_EQ(Out.ItemValue16, 16);
    EXPECT_EQ(Out.Reserved, 42);
    EXPECT_EQ(Out.ItemValue18, 18);
    EXPECT_EQ(Out.ConsumeType, 2);
    EXPECT_EQ(Out.ItemValue17, 0x2345);
    // Values the object did not keep come back as 0, and untouched defaults come back as -1.
    EXPECT_EQ(Out.ItemValue5, 0);
    EXPECT_EQ(Out.ItemValue6, 0);
    EXPECT_EQ(Out.Level, -1);
    EXPECT_EQ(Out.WeaponType, -1);

    // A negative 16-bit value widens with its sign.
    In.ItemValue17 = 0xFFFF;
    R.SetFromItemInfo(In);
    Item->Init(R);
    Item->ToItemInfo(Out);
    EXPECT_EQ(Out.ItemValue17, -1);
}

TEST_F(FItemTest, FullNameStackableAndClear) {
    struct FCase {
        const TCHAR* Name;
        const TCHAR* Additional;
        INT Enchant, EtcType;
        const char* Want;
    } Cases[] = {
        {TEXT("Sword"), TEXT("Fire"), 3, -1, "+3Sword-Fire"},
        {TEXT("Sword"), TEXT(""), 0, -1, "Sword"},
        {TEXT("Scroll"), TEXT(""), 5, 13, "Scroll"},
        {TEXT("Map"), TEXT(""), 5, 7, "Map"},
        {TEXT("Stone"), TEXT(""), 5, 14, "Stone"},
        {TEXT("Charm"), TEXT(""), 5, 15, "+5Charm"},
        {TEXT(""), TEXT("Fire"), 1, -1, "+1-Fire"},
    };
    // The full name is "+" and the enchant when it is above 0, then the name, then "-" and the
    // additional name when that is not empty. The enchant is left out for EtcItemType 7, 13 and
    // 14, but shown for 15 and -1.
    ZCItem* I = NewItem();
    for (const FCase& C : Cases) {
        ZItemInfo::CopyText(I->Name, C.Name);
        ZItemInfo::CopyText(I->AdditionalName, C.Additional);
        I->Enchant = C.Enchant;
        I->EtcItemType = C.EtcType;
        EXPECT_EQ(S(I->MakeFullName()), C.Want);
    }
    // A full name longer than its buffer is cut, never overrun.
    ZItemInfo::CopyText(I->Name, *Repeat('n', 400));
    ZItemInfo::CopyText(I->AdditionalName, *Repeat('a', 400));
    I->Enchant = 9;
    I->EtcItemType = 0;
    // The 400-character name and 400-character additional name, plus "+9" and "-", are cut to
    // NameSize - 1.
    EXPECT_EQ(appStrlen(I->MakeFullName()), ZItemInfo::NameSize - 1);

    for (INT Type = 0; Type <= 4; Type++) {
        I->ConsumeType = Type;
        // Only consume types 1 to 3 stack.
        EXPECT_EQ(I->IsStackable(), (Type >= 1 && Type <= 3) ? 1 : 0) << Type;
    }

    I->ConfirmMessage = 5;
    I->ItemValue16 = 6;
    I->ItemValue18 = 7;
    I->ItemFlag3 = 1;
    I->MoveCount = 2;
    I->Selected = 1;
    I->Count = 10;
    // Clear resets the count to 0 and Reserved to -1 and empties the name. The confirm message,
    // values 16 and 18, flag 3, move count and selection all survive.
    I->Clear();
    EXPECT_EQ(I->ConfirmMessage, 5);
    EXPECT_EQ(I->ItemValue16, 6);
    EXPECT_EQ(I->ItemValue18, 7);
    EXPECT_EQ(I->ItemFlag3, 1);
    EXPECT_EQ(I->MoveCount, 2);
    EXPECT_EQ(I->Selected, 1);
    EXPECT_EQ(I->Count, 0);
    EXPECT_EQ(I->Reserved, -1);
    EXPECT_EQ(I->GetName(), nullptr);
}

TEST_F(FItemTest, SelectWithAltMovesTheWholeStack) {
    ZCItem* I = NewItem();
    I->Count = 10;
    // The move-all state is set first, so the Select without Alt can be seen to clear it.
    Console->SetMoveAllItemState(1, I);
    // Without Alt: the move-all state is cleared.
    I->Select();
    EXPECT_EQ(I->IsSelected(), 1);
    ZCItem* Moving = nullptr;
    EXPECT_EQ(Console->GetMoveAllItemState(&Moving), 0);

    PlatformSetKeyState(VK_MENU, 1);
    struct FCase {
        INT MoveCount;
        const char* Shown;
    } Cases[] = {{0, "10"}, {4, "4"}, {12, "10"}};
    for (const FCase& C : Cases) {
        I->MoveCount = C.MoveCount;
        I->Select();
        EXPECT_EQ(Console->GetMoveAllItemState(&Moving), 1);
        EXPECT_EQ(Moving, I);
        EXPECT_EQ(appToUTF8(I->Tooltip.Title), C.Shown);
        EXPECT_EQ(I->Tooltip.TooltipKind, TOOLTIP_DEFAULT);
    }
    // A single piece never moves as a stack.
    I->Count = 1;
    I->Select();
    // With one piece the state stays off, and a null out pointer is accepted here.
    EXPECT_EQ(Console->GetMoveAllItemState(nullptr), 0);
    I->ClearSelect();
    EXPECT_EQ(I->IsSelected(), 0);
}

TEST_F(FItemTest, CopyItemInfoKeepsWhatTheOtherLacks) {
    ZCItem* A = NewItem();
    ZCItem* B = NewItem();
    UTexture* Tex = ZCObject::LoadTexture(TEXT("Default.BlackTexture"), 1);
    A->IconTexture = Tex;
    ZItemInfo::CopyText(A->IconName, TEXT("Icon.A"));
    ZItemInfo::CopyText(A->IconPartName1, TEXT("Icon.A1"));
    ZItemInfo::CopyText(A->Description, TEXT("old"));
    A->MoveCount = 3;
    A->ItemFlag3 = 1;
    ZItemInfo::CopyText(B->Name, TEXT("Ring"));
    B->Enchant = 2;
    B->Count = 8;
    B->Selected = 1;
    B->ItemFlag3 = 0;
    B->MoveCount = 9;
    B->Tooltip.SetTextTooltipInfo(TEXT("tip"), 1);
    // A keeps its texture and icon names where B has none, and its description is emptied because
    // B's is empty. The full name is rebuilt as "+2Ring". Count, selection and tooltip come from
    // B, while A keeps its own MoveCount and ItemFlag3.
    A->CopyItemInfo(B);
    EXPECT_EQ(A->IconTexture, Tex);               // B has none
    EXPECT_EQ(S(A->IconName), "Icon.A");          // B has no icon name
    EXPECT_EQ(S(A->IconPartName1), "Icon.A1");
    EXPECT_EQ(A->GetDescription(), nullptr);      // emptied like B's
    EXPECT_EQ(S(A->FullName), "+2Ring");
    EXPECT_EQ(A->Count, 8);
    EXPECT_EQ(A->Selected, 1);
    EXPECT_EQ(A->MoveCount, 3);
    EXPECT_EQ(A->ItemFlag3, 1);
    EXPECT_EQ(appToUTF8(A->Tooltip.Title), "tip");
    A->CopyItemInfo(nullptr);                     // nothing happens
    EXPECT_EQ(A->Count, 8);
}

TEST_F(FItemTest, OnlyLiveItemObjectsAreReadFromMessages) {
    ZCItem* I = NewItem();
    // FindLiveItem returns the pointer only for a live item object. A plain integer's address,
    // null, and the console (an object of another class) all give null.
    EXPECT_EQ(ZCItem::FindLiveItem(I), I);
    static INT NotAnItem = 0;
    EXPECT_EQ(ZCItem::FindLiveItem(&NotAnItem), nullptr);
    EXPECT_EQ(ZCItem::FindLiveItem(nullptr), nullptr);
    EXPECT_EQ(ZCItem::FindLiveItem(Console), nullptr);  // an object, but no item
}

}  // namespace
