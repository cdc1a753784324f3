// The item record every item window, tooltip and script conversion shares (ZItemInfo), the
// item object an item window keeps per slot (ZCItem, engine class "CItem"), the item request
// handed to the console's item requests (ZCItemRequestInfo), and the conversions between
// them and the script structure FItemInfo.
//
// Texts live in fixed wide buffers; every copy into them is bounded: a longer text is cut
// to the buffer (terminator included) and never overruns it.
#pragma once

#include "Velpane.h"
#include "ZTooltip.h"

class UTexture;
struct FItemInfo;

struct ZItemInfo {
    enum {
        NameSize = 256,
        IconNameSize = 128,
        DescriptionSize = 2048,
    };
    TCHAR Name[NameSize];
    TCHAR AdditionalName[NameSize];
    TCHAR IconName[IconNameSize];
    TCHAR IconPartName1[IconNameSize];
    TCHAR IconPartName2[IconNameSize];
    TCHAR IconPartName3[IconNameSize];
    TCHAR IconPartName4[IconNameSize];
    TCHAR Description[DescriptionSize];
    // The 38 words that FItemInfo mirrors, IconTexture .. ItemValue16.
    UTexture* IconTexture;
    UTexture* IconPartTexture1;
    UTexture* IconPartTexture2;
    UTexture* IconPartTexture3;
    UTexture* IconPartTexture4;
    INT ItemType;        // 0 weapon, 1 armour, 2 accessory, 3 quest item, 5 other
    INT EtcItemType;     // 7, 13 and 14 have no enchant prefix in the full name
    INT ServerID;
    INT ClassID;
    INT Count;
    INT Price;
    INT Level;
    INT BodyPart;        // 0x4000 two-handed; 0x80 / 0x100 shield
    INT ItemValue1;
    INT ItemValue2;
    INT WeaponType;
    INT PhysicalAttack;
    INT MagicAttack;
    INT Defense;
    INT MagicDefense;
    INT ShieldDefense;
    INT ItemValue3;
    INT ItemValue4;
    INT Grade;
    INT ItemValue5;      // not taken into item objects
    INT ItemValue6;      // not taken into item objects
    INT ItemValue7;
    INT ItemValue8;
    INT ItemValue9;
    INT ItemValue10;
    INT ItemValue11;
    INT ItemValue12;
    INT Enchant;
    INT ItemValue13;
    INT ItemValue14;
    INT ItemValue15;
    INT ConfirmMessage;  // system message to confirm before use; 0 none
    INT ItemValue16;
    // Further words.
    SWORD ItemValue17;
    INT ConsumeType;     // 1, 2, 3: counted (stackable)
    INT Equipped;
    INT Reserved;        // the keeping window's value (the hot-bar's slot number)
    INT ItemFlag2;
    INT ItemFlag1;
    INT ItemValue18;
    INT ItemValue19;
    INT ItemFlag3;

    // Texts empty, textures null, every word at its default (-1 for ItemType, EtcItemType,
    // Level, ItemValue2, WeaponType, ItemValue10, ItemValue16 and Reserved; 0 otherwise).
    ZItemInfo();

    // From the script structure: the eight strings (cut to their buffers), the 38 words,
    // Reserved, ItemValue18, ConsumeType, ItemValue17 (low 16 bits) and the flag word
    // (bits 0-3: Equipped, ItemFlag1, ItemFlag2, ItemFlag3); ItemValue19 = 0. The script
    // holds no texture pointers: the texture words become null.
    void SetFromItemInfo(const FItemInfo& In);

    // Bounded copy: at most Size - 1 characters and a terminator. Null empties.
    static void CopyText(TCHAR* Dest, INT Size, const TCHAR* Src);
    template <size_t N> static void CopyText(TCHAR (&Dest)[N], const TCHAR* Src) { CopyText(Dest, (INT)N, Src); }
};

// The item request the console's item requests take (fields in the engine record's order).
struct ZCItemRequestInfo {
    SWORD ItemType = -1;
    INT ServerID = 0;
    INT ClassID = 0;
    INT Count = 0;
    INT Value1 = 0;
    INT Value2 = 0;
    INT BodyPart = 0;
    SWORD ItemValue17 = 0;
    SWORD Equipped = 0;
    INT Enchant = 0;
    INT ItemValue12 = 0;
    INT Value3 = 0;
    INT Reserved = -1;
};

// The item object of an item window slot.
//   Virtual slots beyond UObject's: 10 Destroy (replaced), 25 Init (new).
class ZCItem : public UObject {
    DECLARE_CLASS(ZCItem, UObject, 0, Velpane)
public:
    ZCItem();
    explicit ZCItem(const ZItemInfo& ItemData);
    ~ZCItem() override;

    // The engine's Destroy, then the module's object flag is cleared.
    void Destroy() override;                  // 10
    // Clear, then the textures, texts and words of the record (not ItemValue5/6).
    virtual void Init(const ZItemInfo& Data);  // 25

    // Texts and textures empty; the taken words at their defaults. ItemValue18,
    // ConfirmMessage, ItemValue16, ItemFlag3, MoveCount, MoveLimit and Selected stay.
    void Clear();
    UTexture* GetIcon() const { return IconTexture; }
    UTexture* GetIconPart2() const { return IconPartTexture2; }
    UTexture* GetIconPart3() const { return IconPartTexture3; }
    UTexture* GetIconPart4() const { return IconPartTexture4; }
    // The text, or null when it is empty.
    const TCHAR* GetName() const { return Name[0] ? Name : nullptr; }
    const TCHAR* GetAdditionalName() const { return AdditionalName[0] ? AdditionalName : nullptr; }
    const TCHAR* GetDescription() const { return Description[0] ? Description : nullptr; }
    // "+<enchant>" (not for etc types 7, 13, 14), the name, "-" and the additional name.
    const TCHAR* MakeFullName();
    INT GetPrice() const { return Price; }
    INT GetReserved() const { return Reserved; }
    void SetReserved(INT Value) { Reserved = Value; }
    // Marks the slot selected; with Alt held on a stack of more than one the console's
    // move-all state is set and the tooltip shows the count that will move.
    void Select();
    INT IsSelected() const { return Selected; }
    void ClearSelect() { Selected = 0; }
    INT IsStackable() const { return ConsumeType >= 1 && ConsumeType <= 3; }
    INT GetConfirmMsg() const { return ConfirmMessage; }
    // Copies another item into this one (textures only when the other has them, icon names
    // only when the other has an icon name; MoveCount, MoveLimit and ItemFlag3 stay).
    void CopyItemInfo(ZCItem* Other);
    // Fills the script structure: texture words 0, ItemValue5/6 from this object's own
    // copies, Equipped/ItemFlag1/ItemFlag2 into bits 0-2 of the flag word (its other bits
    // stay).
    void ToItemInfo(FItemInfo& Out) const;
    // The live item object at Address (a message parameter), or null when no item object of
    // the engine's object list lives there.
    static ZCItem* FindLiveItem(const void* Address);

    UTexture* IconTexture = nullptr;
    UTexture* IconPartTexture1 = nullptr;
    UTexture* IconPartTexture2 = nullptr;
    UTexture* IconPartTexture3 = nullptr;
    UTexture* IconPartTexture4 = nullptr;
    TCHAR Name[ZItemInfo::NameSize];
    TCHAR AdditionalName[ZItemInfo::NameSize];
    TCHAR IconName[ZItemInfo::IconNameSize];
    TCHAR IconPartName1[ZItemInfo::IconNameSize];
    TCHAR IconPartName2[ZItemInfo::IconNameSize];
    TCHAR IconPartName3[ZItemInfo::IconNameSize];
    TCHAR IconPartName4[ZItemInfo::IconNameSize];
    TCHAR Description[ZItemInfo::DescriptionSize];
    TCHAR FullName[ZItemInfo::NameSize];
    TCHAR SecondText[ZItemInfo::IconNameSize];
    INT ItemType = -1;
    INT EtcItemType = -1;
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
    INT ItemValue5 = 0;  // the object's own copy; Init does not set it
    INT ItemValue6 = 0;  // likewise
    INT ItemValue7 = 0;
    INT ItemValue8 = 0;
    INT ItemValue9 = 0;
    INT ItemValue10 = -1;
    INT ItemValue11 = 0;
    INT ItemValue12 = 0;
    INT Enchant = 0;
    INT ItemValue13 = 0;
    INT ItemValue14 = 0;
    INT ItemValue15 = 0;
    INT ConfirmMessage = 0;
    INT ItemValue16 = -1;
    SWORD ItemValue17 = 0;
    INT ConsumeType = 0;
    INT Equipped = 0;
    INT Reserved = -1;
    INT ItemFlag2 = 0;
    INT ItemFlag1 = 0;
    INT ItemValue18 = 0;
    INT ItemValue19 = 0;
    INT ItemFlag3 = 0;
    // Own words.
    INT MoveCount = 0;  // count of a partial move; 0 = the whole Count
    INT MoveLimit = 0;  // second count of a partial move
    INT Selected = 0;
    TooltipInfo Tooltip;
};
