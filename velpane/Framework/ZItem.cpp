// The item record, the item object and their conversions to and from the script structure.
#include "ZItem.h"

#include "KeyState.h"
#include "UIEvents.h"
#include "VirtualKeys.h"
#include "ZConsoleServices.h"

// The 38 words that the record, the item object and the script structure share, in order.
// The first five are the texture words.
#define ZITEM_WORDS(X)                                                                                       \
    X(ItemType) X(EtcItemType) X(ServerID) X(ClassID) X(Count) X(Price) X(Level) X(BodyPart) X(ItemValue1)  \
    X(ItemValue2) X(WeaponType) X(PhysicalAttack) X(MagicAttack) X(Defense) X(MagicDefense) X(ShieldDefense) \
    X(ItemValue3) X(ItemValue4) X(Grade) X(ItemValue5) X(ItemValue6) X(ItemValue7) X(ItemValue8)            \
    X(ItemValue9) X(ItemValue10) X(ItemValue11) X(ItemValue12) X(Enchant) X(ItemValue13) X(ItemValue14)      \
    X(ItemValue15) X(ConfirmMessage) X(ItemValue16)

// Each text is a fixed TCHAR buffer, and every copy into it goes through CopyText.
#define ZITEM_TEXTS(X) \
    X(Name) X(AdditionalName) X(IconName) X(IconPartName1) X(IconPartName2) X(IconPartName3) X(IconPartName4) X(Description)

// The script conversions clear these pointers instead of copying them.
#define ZITEM_TEXTURES(X) X(IconTexture) X(IconPartTexture1) X(IconPartTexture2) X(IconPartTexture3) X(IconPartTexture4)

// ---- ZItemInfo ----------------------------------------------------------------------------

void ZItemInfo::CopyText(TCHAR* Dest, INT Size, const TCHAR* Src) {
    // A null Dest or a non-positive Size writes nothing at all, and a null Src still empties Dest.
    if (!Dest || Size <= 0) return;
    appStrncpy(Dest, Src ? Src : TEXT(""), Size);
}

// The macro zeroes every word first, and the next line overwrites the ones whose default is -1.
// Reserved is not in the macro, so it is set on its own.
ZItemInfo::ZItemInfo() {
#define X(F) F[0] = 0;
    ZITEM_TEXTS(X)
#undef X
#define X(F) F = nullptr;
    ZITEM_TEXTURES(X)
#undef X
#define X(F) F = 0;
    ZITEM_WORDS(X)
#undef X
    ItemType = EtcItemType = Level = ItemValue2 = WeaponType = ItemValue10 = ItemValue16 = -1;
    ItemValue17 = 0;
    ConsumeType = Equipped = 0;
    Reserved = -1;
    ItemFlag2 = ItemFlag1 = ItemValue18 = ItemValue19 = ItemFlag3 = 0;
}

void ZItemInfo::SetFromItemInfo(const FItemInfo& In) {
    guard(ZItemInfo::SetFromItemInfo);
#define X(F) CopyText(F, *In.F);
    ZITEM_TEXTS(X)
#undef X
    // Script integers cannot carry texture pointers of this process.
#define X(F) F = nullptr;
    ZITEM_TEXTURES(X)
#undef X
#define X(F) F = In.F;
    ZITEM_WORDS(X)
#undef X
    Reserved = In.Reserved;
    ItemValue18 = In.ItemValue18;
    ConsumeType = In.ConsumeType;
    // Only the low 16 bits are kept, as a signed value: 0x18001 becomes 0x8001, which is -32767.
    ItemValue17 = (SWORD)(In.ItemValue17 & 0xFFFF);
    // For example, Flags 0x5 gives Equipped 1, ItemFlag1 0, ItemFlag2 1 and ItemFlag3 0.
    Equipped = (In.Flags & 0x1) ? 1 : 0;
    ItemFlag1 = (In.Flags & 0x2) ? 1 : 0;
    ItemFlag2 = (In.Flags & 0x4) ? 1 : 0;
    ItemFlag3 = (In.Flags & 0x8) ? 1 : 0;
    ItemValue19 = 0;
    unguard;
}

// ---- ZCItem -------------------------------------------------------------------------------

ZCItem::ZCItem() {
    SetFlags(RF_Native);
    // FullName and SecondText are emptied here because Clear leaves SecondText alone.
    Name[0] = AdditionalName[0] = IconName[0] = IconPartName1[0] = IconPartName2[0] = IconPartName3[0] =
        IconPartName4[0] = Description[0] = FullName[0] = SecondText[0] = 0;
    Clear();
}

ZCItem::ZCItem(const ZItemInfo& ItemData) : ZCItem() { Init(ItemData); }

ZCItem::~ZCItem() { ConditionalDestroy(); }

void ZCItem::Destroy() {
    guard(ZCItem::Destroy);
    UObject::Destroy();
    ClearFlags(RF_Native);
    unguard;
}

void ZCItem::Clear() {
    guard(ZCItem::Clear);
#define X(F) F[0] = 0;
    ZITEM_TEXTS(X)
#undef X
    FullName[0] = 0;
#define X(F) F = nullptr;
    ZITEM_TEXTURES(X)
#undef X
    // The words Clear resets; ConfirmMessage and ItemValue16 keep their values.
    const INT KeepConfirm = ConfirmMessage, KeepValue16 = ItemValue16;
#define X(F) F = 0;
    ZITEM_WORDS(X)
#undef X
    ConfirmMessage = KeepConfirm;
    ItemValue16 = KeepValue16;
    // Unlike ZItemInfo's constructor, Clear does not touch ItemValue16, ItemValue18 or ItemFlag3,
    // so they keep their earlier values.
    ItemType = EtcItemType = Level = ItemValue2 = WeaponType = ItemValue10 = Reserved = -1;
    ItemValue17 = 0;
    ConsumeType = Equipped = ItemFlag2 = ItemFlag1 = ItemValue19 = 0;
    unguard;
}

void ZCItem::Init(const ZItemInfo& Data) {
    guard(ZCItem::Init);
    Clear();
    // These are fields Clear keeps, so Init resets them itself.
    FullName[0] = SecondText[0] = 0;
    MoveCount = MoveLimit = Selected = 0;
// The texture pointers are copied as they are, so the object and Data point at the same textures.
#define X(F) F = Data.F;
    ZITEM_TEXTURES(X)
#undef X
#define X(F) ZItemInfo::CopyText(F, Data.F);
    ZITEM_TEXTS(X)
#undef X
    // Every word but ItemValue5 and ItemValue6, which the object keeps for itself.
    const INT Keep5 = ItemValue5, Keep6 = ItemValue6;
#define X(F) F = Data.F;
    ZITEM_WORDS(X)
#undef X
    ItemValue5 = Keep5;
    ItemValue6 = Keep6;
    ItemValue17 = Data.ItemValue17;
    ConsumeType = Data.ConsumeType;
    Equipped = Data.Equipped;
    Reserved = Data.Reserved;
    ItemFlag2 = Data.ItemFlag2;
    ItemFlag1 = Data.ItemFlag1;
    ItemValue18 = Data.ItemValue18;
    ItemValue19 = Data.ItemValue19;
    ItemFlag3 = Data.ItemFlag3;
    unguard;
}

const TCHAR* ZCItem::MakeFullName() {
    guard(ZCItem::MakeFullName);
    FullName[0] = 0;
    // Enchant 3, EtcItemType 0, Name "Sword" and AdditionalName "Fire" give "+3Sword-Fire". A zero
    // or negative Enchant, or etc type 7, 13 or 14, drops the prefix.
    if (Enchant > 0 && EtcItemType != 7 && EtcItemType != 13 && EtcItemType != 14)
        appSnprintf(FullName, ZItemInfo::NameSize, TEXT("+%d"), Enchant);
    if (Name[0]) appStrncat(FullName, Name, ZItemInfo::NameSize);
    if (AdditionalName[0]) {
        appStrncat(FullName, TEXT("-"), ZItemInfo::NameSize);
        appStrncat(FullName, AdditionalName, ZItemInfo::NameSize);
    }
    return FullName;
    unguard;
}

void ZCItem::Select() {
    guard(ZCItem::Select);
    Selected = 1;
    // The high bit of GetKeyState tells whether Alt is down at this moment.
    const UBOOL bAlt = (GetKeyState(VK_MENU) & 0x8000) != 0;
    // A single item or a press without Alt still marks the slot selected, but it clears the
    // move-all state and leaves the tooltip as it is.
    if (Count <= 1 || !bAlt) {
        if (GConsoleServices) GConsoleServices->SetMoveAllItemState(0, nullptr);
        return;
    }
    if (GConsoleServices) GConsoleServices->SetMoveAllItemState(1, this);
    // With Count 10, MoveCount 4 shows "4". MoveCount 0 or 12 shows "10", the whole stack.
    const INT Moving = (MoveCount != 0 && MoveCount < Count) ? MoveCount : Count;
    Tooltip.SetTextTooltipInfo(*FString::Printf(TEXT("%d"), Moving), TOOLTIP_DEFAULT);
    unguard;
}

void ZCItem::CopyItemInfo(ZCItem* Other) {
    guard(ZCItem::CopyItemInfo);
    if (!Other || Other == this) return;
// A null texture on the other item keeps this item's own texture.
#define X(F) if (Other->F) F = Other->F;
    ZITEM_TEXTURES(X)
#undef X
    ZItemInfo::CopyText(Name, Other->Name);
    if (Other->IconName[0]) {
        ZItemInfo::CopyText(IconName, Other->IconName);
        ZItemInfo::CopyText(IconPartName1, Other->IconPartName1);
        ZItemInfo::CopyText(IconPartName2, Other->IconPartName2);
        ZItemInfo::CopyText(IconPartName3, Other->IconPartName3);
        ZItemInfo::CopyText(IconPartName4, Other->IconPartName4);
    }
    ZItemInfo::CopyText(AdditionalName, Other->AdditionalName);
    ZItemInfo::CopyText(Description, Other->Description);
    // MakeFullName also rebuilds the other item's FullName buffer before it is copied here.
    ZItemInfo::CopyText(FullName, Other->MakeFullName());
// Unlike Init, this copies ItemValue5 and ItemValue6 too.
#define X(F) F = Other->F;
    ZITEM_WORDS(X)
#undef X
    ItemValue17 = Other->ItemValue17;
    ConsumeType = Other->ConsumeType;
    Equipped = Other->Equipped;
    Reserved = Other->Reserved;
    ItemFlag2 = Other->ItemFlag2;
    ItemFlag1 = Other->ItemFlag1;
    ItemValue18 = Other->ItemValue18;
    ItemValue19 = Other->ItemValue19;
    Selected = Other->Selected;
    Tooltip = Other->Tooltip;
    unguard;
}

void ZCItem::ToItemInfo(FItemInfo& Out) const {
    guard(ZCItem::ToItemInfo);
#define X(F) Out.F = F;
    ZITEM_TEXTS(X)
    ZITEM_WORDS(X)
#undef X
#define X(F) Out.F = 0;
    ZITEM_TEXTURES(X)
#undef X
    Out.Reserved = Reserved;
    Out.ItemValue18 = ItemValue18;
    Out.ConsumeType = ConsumeType;
    Out.ItemValue17 = ItemValue17;
    // Only bits 0-2 are replaced: Flags 0xF9 with Equipped 1, ItemFlag1 0 and ItemFlag2 1 becomes
    // 0xFD. Bit 3 keeps its old value because ItemFlag3 is not written.
    Out.Flags = (Out.Flags & ~(DWORD)0x7) | (Equipped ? 0x1u : 0u) | (ItemFlag1 ? 0x2u : 0u) | (ItemFlag2 ? 0x4u : 0u);
    unguard;
}

// The address is only compared against each entry of the object list, never dereferenced, so an
// address with no object gives null. An address that holds an object of another class also gives
// null. The cost grows with the object count.
ZCItem* ZCItem::FindLiveItem(const void* Address) {
    if (!Address) return nullptr;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj == Address) return Obj->IsA(ZCItem::StaticClass()) ? static_cast<ZCItem*>(Obj) : nullptr;
    }
    return nullptr;
}
