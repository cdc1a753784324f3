// The item, skill, buff and shortcut texts of a tooltip record: which values of the item
// object reach the tooltip, in which order, under which labels (system strings) and in which
// formats and colours.
#include "GameData.h"
#include "ZConsoleServices.h"
#include "ZItem.h"
#include "ZListCtrl.h"
#include "ZTooltip.h"
#include "ZWndUtil.h"

namespace {

const TCHAR* SysStr(INT Index) {
    const TCHAR* S = GQ5GameData.GetSystemString(Index);
    // A missing system string becomes an empty text, so labels and values never receive null.
    return S ? S : TEXT("");
}

FString Num(INT Value) { return FString::Printf(TEXT("%d"), Value); }

// Appends the line as a label line [Label] with Value, or as a value-only line when Label
// is negative. The line record is reused by the caller, as the price lines do.
void Emit(TooltipInfo& Info, TooltipLine& Line, INT Label, const FString& Value) {
    if (Label >= 0) {
        Line.bHasLabel = 1;
        Line.SetLabel(SysStr(Label));
    } else {
        Line.bHasLabel = 0;
    }
    Line.SetValue(*Value);
    Info.AddLine(Line);
}

// Appends a fresh default line.
void Add(TooltipInfo& Info, INT Label, const FString& Value) {
    TooltipLine Line;
    Emit(Info, Line, Label, Value);
}

// Spells the price out through the shared helper, which is fed the plain decimal form rather than
// the comma-grouped one.
FString PriceWords(INT Price) { return ZWndUtil::ConvertNumToText(*Num(Price), 0); }

}  // namespace

// Clears the record and fills it in three stages: header fields chosen by the first matching Kind
// bit in the order 0x1, 0x2, 0x14, 0x88, 0x20, 0x40; price lines selected by the Flags bits 0x4,
// 0x8 and 0x20; then the kind's lines chosen by a second chain that tests 0x1, 0x10, 0x2, 0x4,
// 0x40. The chains test bits in different orders, so Kind 0x12 takes its header from the 0x2
// branch but its lines from the 0x10 branch. A null item returns at once and leaves the record as
// it was.
void TooltipInfo::SetItemTooltipInfo(ZCItem* Item, INT Kind, INT Flags) {
    guard(TooltipInfo::SetItemTooltipInfo);
    if (!Item) return;
    Clear();
    TooltipKind = Kind;
    DisplayFlags = Flags;
    const ZCItem& I = *Item;
    // Turns a null name into an empty string instead of building an FString from null.
    auto Text = [](const TCHAR* S) { return S ? FString(S) : FString(); };

    // Header fields, by the first kind bit that matches.
    if (Kind & 0x1) {
        Title = Text(I.GetName());
        SecondText = Text(I.GetAdditionalName());
        Grade = I.Grade;
    } else if (Kind & 0x2) {
        Title = Text(I.GetName());
        SecondText = Text(I.GetAdditionalName());
        Enchant = I.Enchant;
        Grade = I.Grade;
        // A positive move limit, or a zero limit with a nonzero move count, shows the move count
        // instead of the stack count: MoveLimit 0 with MoveCount 3 shows 3, while MoveLimit -1
        // shows Count.
        Count = (I.MoveLimit > 0 || (I.MoveLimit == 0 && I.MoveCount != 0)) ? I.MoveCount : I.Count;
        StackType = I.ConsumeType;
        ItemType = I.ItemType;
        ClassID = I.ClassID;
        UseCount = I.ItemValue9;
    } else if (Kind & 0x14) {
        // Reached for bit 0x4 or 0x10 (mask 0x14) when neither 0x1 nor 0x2 is set.
        Title = Text(I.GetName());
        SecondText = Text(I.GetAdditionalName());
        Level = I.Level;
        ClassID = I.ClassID;
    } else if (Kind & 0x88) {
        // Mask 0x88 matches bit 0x8 or 0x80; these kinds get only the title.
        Title = Text(I.GetName());
    } else if (Kind & 0x20) {
        ItemType = I.ItemType;
        // Unlike the other branches, a null name leaves Title and SecondText untouched instead of
        // assigning an empty string.
        if (I.GetName()) Title = I.GetName();
        if (I.GetAdditionalName()) SecondText = I.GetAdditionalName();
        Enchant = I.Enchant;
        Grade = I.Grade;
        Count = I.Count;
        // The hot-bar's shortcut item keeps the use count in its own field (the shortcut
        // windows fill it); a plain item has none.
        UseCount = 0;
        StackType = I.ConsumeType;
        Level = I.Level;
        ShortcutType = I.EtcItemType;
        ClassID = I.ClassID;
    } else if (Kind & 0x40) {
        Title = Text(I.GetName());
        SecondText = Text(I.GetAdditionalName());
        Enchant = I.Enchant;
        Grade = I.Grade;
        Count = I.Count;
        StackType = I.ConsumeType;
    }

    // Price lines; one line record serves them all, so after a words line the next price
    // line of this call has no label.
    {
        TooltipLine Line;
        const FString Comma = GetCommaNumString(I.Price);
        // The colour is chosen from the comma-grouped text and stays on the shared line, so every
        // price line and words line of this call is drawn in it.
        const DWORD Color = GetAmountColor(*Comma);
        Line.ValueColor = Color;
        auto PriceLine = [&](INT Label, const FString& Value, const FString& Words) {
            // Only the label text is written here; bHasLabel is not set, so whether the first
            // price line is labelled depends on the default state of TooltipLine.
            if (Line.bHasLabel) Line.SetLabel(SysStr(Label));
            Line.SetValue(*Value);
            AddLine(Line);
            // A price of zero or less adds no words line and leaves bHasLabel as it was. With
            // Flags 0x4|0x20 and price 0 there are two labelled lines. With price 5, bit 0x4 gives
            // a label line and a words line, and 0x20's line then goes out without a label.
            if (I.Price > 0) {
                Line.bHasLabel = 0;
                Line.SetValue(*Words);
                AddLine(Line);
            }
        };
        // Bit 0x4: the grouped price followed by system string 469, under label 322.
        if (Flags & 0x4)
            PriceLine(322, FString::Printf(TEXT("%s %s"), *Comma, SysStr(469)),
                      FString::Printf(TEXT("(%s)"), *PriceWords(I.Price)));
        // Bit 0x8 puts system string 468 in front of both the number and the words.
        if (Flags & 0x8)
            PriceLine(322, FString::Printf(TEXT("%s %s %s"), SysStr(468), *Comma, SysStr(469)),
                      FString::Printf(TEXT("(%s %s)"), SysStr(468), *PriceWords(I.Price)));
        // Bit 0x20 uses label 641 and shows the bare grouped number.
        if (Flags & 0x20) PriceLine(641, Comma, FString::Printf(TEXT("(%s)"), *PriceWords(I.Price)));
    }

    // The kind's lines.
    if (Kind & 0x1) {
        Add(*this, 52, Num(I.ItemValue1));
    } else if (Kind & 0x10) {
        // A negative Reserved adds no line; zero or more is shown as a time in its largest unit.
        if (I.Reserved >= 0) Add(*this, 1199, ZWndUtil::MakeTimeStr(I.Reserved, TSF_LargestUnit));
    } else if (Kind & 0x2) {
        // The 0x800 bit, a stackable item and a positive Reserved are all needed for this count
        // line.
        if ((Kind & 0x800) && I.IsStackable() && I.Reserved > 0) Add(*this, 808, Num(I.Reserved));
        FString Slot;
        // The console services fill the slot text from the type, body part and ItemValue10;
        // several cases below reuse it as a value-only line.
        ZConsoleServices::GetItemSlotString(I.ItemType, I.BodyPart, Slot, I.ItemValue10);
        switch (I.ItemType) {
        case 0:
            // Without a weapon-type word the type/slot line is skipped, but the attack lines still
            // follow.
            if (const TCHAR* Word = ZConsoleServices::GetWeaponTypeString(I.WeaponType))
                Add(*this, -1, FString::Printf(TEXT("%s / %s"), Word, *Slot));
            // Attack values are shown after the console services apply the enchant adjustment, not
            // as stored on the item.
            Add(*this, 94, Num(ZConsoleServices::GetEnchantedPAttack(I.WeaponType, I.BodyPart, I.Grade, I.Enchant, I.PhysicalAttack)));
            Add(*this, 98, Num(ZConsoleServices::GetEnchantedMAttack(I.WeaponType, I.BodyPart, I.Grade, I.Enchant, I.MagicAttack)));
            {
                const TCHAR* Speed = ZConsoleServices::GetAttackSpeedString(I.ItemValue8);
                // An unknown speed still adds the labelled line, with an empty value.
                Add(*this, 111, Speed ? FString(Speed) : FString());
            }
            // These multiplier lines appear only for positive values, shown as "X" followed by the
            // number.
            if (I.ItemValue14 > 0) Add(*this, 404, FString::Printf(TEXT("X %d"), I.ItemValue14));
            if (I.ItemValue15 > 0) Add(*this, 496, FString::Printf(TEXT("X %d"), I.ItemValue15));
            Add(*this, 52, Num(I.ItemValue1));
            if (I.ItemValue9 != 0) Add(*this, 320, Num(I.ItemValue9));
            break;
        case 1:
            // Body-part bits 0x180 take the first layout. Otherwise only items the services report
            // as data type 3 get lines, and any other type-1 item adds nothing here.
            if (I.BodyPart & 0x180) {
                Add(*this, 95, Num(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.ShieldDefense)));
                Add(*this, 317, Num(I.ItemValue3));
                Add(*this, 97, Num(I.ItemValue11));
                Add(*this, 52, Num(I.ItemValue1));
            } else if (ZConsoleServices::IsItemDataType3(I.ClassID)) {
                Add(*this, -1, Slot);
                Add(*this, 388, Num(I.ItemValue13));
                Add(*this, 95, Num(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.Defense)));
                Add(*this, 52, Num(I.ItemValue1));
            }
            break;
        case 2:
            Add(*this, -1, Slot);
            Add(*this, 99, Num(ZConsoleServices::GetEnchantedDefense(I.Grade, I.Enchant, I.MagicDefense)));
            Add(*this, 52, Num(I.ItemValue1));
            break;
        case 3: Add(*this, -1, Slot); break;
        case 5:
            switch (I.EtcItemType) {
            case 7: {
                // The values 0 and 1 pick between two system strings; any other value shows an
                // empty value under label 969.
                const TCHAR* Value = I.ItemValue12 == 0 ? SysStr(971) : I.ItemValue12 == 1 ? SysStr(970) : TEXT("");
                Add(*this, 969, Value);
                Add(*this, 88, Num(I.Enchant));
                break;
            }
            case 15: Add(*this, 972, Num(I.Enchant)); break;
            case 13: {
                Add(*this, 670, Num(I.ItemValue17));
                FString List;
                auto Append = [&](INT Number) {
                    if (List.Len()) List += TEXT(",");
                    List += Num(Number);
                };
                // Enchant's low 16 bits list the numbers 1 to 16 and ItemValue12's low 16 bits
                // list 17 to 32: Enchant 0x5 with ItemValue12 0x1 gives "1,3,17".
                for (INT i = 0; i < 16; i++)
                    if (I.Enchant & (1 << i)) Append(i + 1);
                for (INT j = 0; j < 16; j++)
                    if (I.ItemValue12 & (1 << j)) Append(j + 17);
                Add(*this, 671, List);
                break;
            }
            case 14: {
                Add(*this, 670, Num(I.Enchant));
                const INT Value = I.ItemValue17;
                FString State;
                // Low four bits first, then the value shifted down by four: 0x23 gives "3,2". A
                // negative value skips the second part.
                if (Value & 0xF) State = Num(Value & 0xF);
                if ((Value >> 4) > 0) State += FString(TEXT(",")) + Num(Value >> 4);
                Add(*this, 671, State);
                // The record's value times 100, in 64 bits: the server's word may be any int.
                Add(*this, 744, appI64toa((SQWORD)I.ItemValue12 * 100));
                break;
            }
            default: break;
            }
            // Every item of type 5, whatever its subtype, ends with the ItemValue1 line.
            Add(*this, 52, Num(I.ItemValue1));
            break;
        default: break;
        }
    } else if (Kind & 0x4) {
        // Each line comes from a console lookup by class id and level. A null word and zero HP or
        // MP costs are left out, and a negative range hides the range line.
        if (const TCHAR* Word = ZConsoleServices::GetMSOperateTypeString(I.ClassID, I.Level)) Add(*this, -1, Word);
        if (INT Hp = ZConsoleServices::GetMSHpConsume(I.ClassID, I.Level)) Add(*this, 1195, Num(Hp));
        if (INT Mp = ZConsoleServices::GetMSMpConsume(I.ClassID, I.Level)) Add(*this, 320, Num(Mp));
        const INT Range = ZConsoleServices::GetMSCastRange(I.ClassID, I.Level);
        if (Range >= 0) Add(*this, 321, Num(Range));
    } else if (Kind & 0x40) {
        Add(*this, 736, Num(I.Reserved));
        Add(*this, 737, Num(I.Count));
    }

    // Assigned after all lines, even when the item has no description; the size is then computed
    // from the whole record.
    Description = Text(I.GetDescription());
    CalcTooltipSize();
    unguard;
}

// Fills the record from a list-view row. Kind must equal one of the case values exactly, unlike
// the bit tests in SetItemTooltipInfo, and any other value falls to the default layout. The class
// kinds and the match-list kinds skip the description.
void TooltipInfo::SetLVDataTooltipInfo(ZCLVRecord* Record, INT Kind) {
    guard(TooltipInfo::SetLVDataTooltipInfo);
    if (!Record) return;
    Clear();
    TooltipKind = Kind;
    const ZCLVRecord& R = *Record;
    // A cell the record does not have reads as empty.
    auto CellText = [&R](INT Cell) -> FString {
        const ZCLVData* D = R.GetData(Cell);
        return D ? FString(D->GetText()) : FString();
    };
    auto CellReserved = [&R](INT Cell, INT Which) -> INT {
        const ZCLVData* D = R.GetData(Cell);
        // A missing cell gives -1, which QuestState turns into an empty value.
        return D ? D->GetReserved(Which) : -1;
    };
    auto ClassName = [](const FString& Number) { return ZConsoleServices::GetClassName(appAtoi(*Number)); };
    auto QuestState = [](INT Value) -> FString {
        // 0 and 2 share one string and 1 and 3 another; any other value is shown as empty.
        if (Value == 0 || Value == 2) return SysStr(861);
        if (Value == 1 || Value == 3) return SysStr(862);
        return FString();
    };
    auto Zone = [this](INT ZoneID) {
        // Zone 0, and a zone without a name, add no line.
        if (ZoneID == 0) return;
        if (const TCHAR* Name = GQ5GameData.GetHuntingZoneName(ZoneID)) Add(*this, 1304, Name);
    };
    // The list kinds that show cell 0 alone, then three labelled cells of their own layout.
    auto MatchList = [&](INT A, INT B, INT C) {
        Add(*this, -1, CellText(0));
        Add(*this, 537, CellText(A));
        Add(*this, 1134, CellText(B));
        Add(*this, 1135, CellText(C));
    };
    UBOOL bDescription = 1;
    switch (Kind) {
    case 0x8000:
        Add(*this, 391, ClassName(CellText(2)));
        bDescription = 0;
        break;
    case 0x10000:
        Add(*this, 1200, CellText(0));
        Add(*this, 1201, CellText(1));
        Add(*this, 922, CellText(2));
        Add(*this, 1202, QuestState(CellReserved(3, 0)));
        break;
    case 0x20000: MatchList(4, 5, 6); bDescription = 0; break;
    case 0x40000: MatchList(5, 6, 7); bDescription = 0; break;
    case 0x80000: MatchList(7, 8, 9); bDescription = 0; break;
    case 0x100000: MatchList(9, 10, 11); bDescription = 0; break;
    case 0x200000: MatchList(1, 4, 5); bDescription = 0; break;
    case 0x400000: MatchList(7, 8, 9); bDescription = 0; break;
    case 0x800000:
        Add(*this, 391, ClassName(CellText(1)));
        bDescription = 0;
        break;
    case 0x1000000:
        Add(*this, 1200, CellText(0));
        Add(*this, 1202, QuestState(R.GetReserved(0)));
        Zone(R.GetReserved(1));
        if (R.GetReserved(2) != 0)
            if (const TCHAR* Npc = GQ5GameData.GetNpcName(R.GetReserved(2))) Add(*this, 1203, Npc);
        break;
    case 0x4000000:
    case 0x8000000: Zone(R.GetReserved(0)); break;
    case 0x10000000: break;
    default: {
        // The record's reserved words choose between a cell value and system string 411. Word 0
        // gates cell 1's second reserved value, shown as a number. Word 1 gates cell 0's, shown as
        // a class name.
        Add(*this, 392, R.GetReserved(0) != 0 ? Num(CellReserved(1, 1)) : FString(SysStr(411)));
        Add(*this, 391, R.GetReserved(1) != 0 ? ZConsoleServices::GetClassName(CellReserved(0, 1)) : FString(SysStr(411)));
        // States 0 to 4 map to these system strings; any other state adds no line.
        static const INT States[5] = {487, 488, 798, 799, 800};
        const INT State = R.GetReserved(2);
        if (State >= 0 && State < 5) Add(*this, 489, SysStr(States[State]));
        break;
    }
    }
    // The description is the record's reserved string for every kind that did not clear the flag
    // above.
    if (bDescription) Description = R.GetReservedString();
    CalcTooltipSize();
    unguard;
}
