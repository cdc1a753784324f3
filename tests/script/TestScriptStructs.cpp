// The script structs: what a new one holds, what assignment copies of a flag word, deep
// row copies, the two halves of a 64-bit value and a character record's script form.
#include <cstddef>
#include <functional>
#include <string>

#include "TestConsoleSupport.h"
#include "UIScriptStructs.h"
#include "User.h"

namespace {

// The integers of FItemInfo from IconTexture to ItemValue17 lie side by side.
constexpr size_t GStructItemInts =
    (offsetof(FItemInfoFields, ItemValue17) - offsetof(FItemInfoFields, IconTexture)) / sizeof(INT) + 1;
// The +1 counts both end words, so a span that ends 41 INTs past IconTexture holds 42 integers;
// the build stops here if any field between the two ends is added, removed or moved.
static_assert(GStructItemInts == 42, "38 mirrored words and four more");

}  // namespace

// The test reads all 42 integers through a pointer to IconTexture, which depends on the layout
// checked above. Each integer must be -1 or 0, and the positions holding -1 are collected in order
// so that one comparison checks both which words hold -1 and how many do.
TEST(ScriptStructs, ANewItemInfoHasMinusOneInExactlyItsEightNamedFields) {
    const FItemInfo Info;
    const INT* Ints = &Info.IconTexture;
    std::vector<size_t> MinusOne;
    for (size_t i = 0; i < GStructItemInts; i++) {
        if (Ints[i] == -1) MinusOne.push_back(i);
        else EXPECT_EQ(Ints[i], 0) << "integer " << i;
    }
    // kind (word 5), type (6), level (11), words 14, 15, 29 and 37, the reserved value.
    EXPECT_EQ(MinusOne, (std::vector<size_t>{5, 6, 11, 14, 15, 29, 37, 38}));
    // These two are also checked by name, so a failure still names the field even if the word
    // positions counted above shift.
    EXPECT_EQ(Info.ItemType, -1);
    EXPECT_EQ(Info.Reserved, -1);
    EXPECT_EQ(Info.Flags, 0u);
    // All eight strings of a new item start empty.
    for (const FString* S : {&Info.Name, &Info.AdditionalName, &Info.IconName, &Info.IconPartName1, &Info.IconPartName2,
                             &Info.IconPartName3, &Info.IconPartName4, &Info.Description})
        EXPECT_TRUE(S->IsEmpty());
}

TEST(ScriptStructs, TheOtherStructsStartEmpty) {
    const FUserInfo User;
    EXPECT_TRUE(User.Name.IsEmpty());
    // Exp is split into two 32-bit halves, and a new record has zero in both.
    EXPECT_EQ(User.Exp.HighValue, 0);
    EXPECT_EQ(User.Exp.LowValue, 0);
    for (INT V : {User.CurHP, User.MaxHP, User.CurMP, User.MaxMP, User.CurCP, User.MaxCP, User.Level, User.ID,
                  User.ClanID, User.Flags1, User.Flags2, User.Unused, User.Value})
        EXPECT_EQ(V, 0);

    const FStatusIconInfo Icon;
    EXPECT_TRUE(Icon.Name.IsEmpty() && Icon.IconName.IsEmpty() && Icon.Description.IsEmpty() &&
                Icon.BackTextureName.IsEmpty());
    EXPECT_EQ(Icon.IconSize, 0);
    EXPECT_EQ(Icon.RemainTime, 0);
    EXPECT_EQ(Icon.SkillID, 0);
    EXPECT_EQ(Icon.SkillLevel, 0);
    EXPECT_EQ(Icon.Flags, 0);  // all four bits clear: a new icon is not shown

    const FLVData Cell;
    EXPECT_EQ(Cell.Flags, 0u);
    EXPECT_EQ(Cell.IconWidth + Cell.IconHeight + Cell.Reserved1 + Cell.Reserved2 + Cell.Reserved3, 0);
    const FLVDataRecord Row;
    EXPECT_EQ(Row.LVDataList.Num(), 0);
    EXPECT_TRUE(Row.ReservedString.IsEmpty());

    const FGameTipData Tip;
    EXPECT_EQ(Tip.Value1 + Tip.Value2 + Tip.Value3, 0);
    EXPECT_EQ(Tip.Flags, 0u);
    EXPECT_TRUE(Tip.Text.IsEmpty());

    const FClanMemberInfo Member;
    EXPECT_EQ(Member.ID + Member.Value1 + Member.Value2 + Member.Value3 + Member.Value4 + Member.Value5 + Member.Value6, 0);
    EXPECT_TRUE(Member.Name.IsEmpty());

    const FRect Rect;
    EXPECT_EQ(Rect.X + Rect.Y + Rect.Width + Rect.Height, 0);
    const FResolutionInfo Mode;
    EXPECT_EQ(Mode.Width + Mode.Height + Mode.ColorBits, 0);
}

// Each row sets the destination's and source's flag words, assigns, and compares. Going by the
// rows, assignment takes the low four bits from the source for FItemInfo and FStatusIconInfo, and
// only bit 0 for FLVData and FGameTipData. Every other bit keeps the destination's value.
TEST(ScriptStructs, AssignmentCopiesOnlyTheNamedFlagBitsAndKeepsTheOthers) {
    struct FCase {
        const char* Struct;
        DWORD Dest, Src, Want;
    };
    // Worked rows: 0xF0 <- 0x0A keeps 0xF0 and takes 0xA, giving 0xFA. 0x3F <- 0x100 takes 0 as
    // the low four bits and drops bit 8, giving 0x30. For FLVData, 0x7 <- 0x6 takes bit 0 as 0,
    // giving 0x6. For FGameTipData, 0x80000000 <- 0x3 takes only bit 0, giving 0x80000001.
    const FCase Cases[] = {
        {"FItemInfo", 0xF0, 0x0A, 0xFA},
        {"FItemInfo", 0x0F, 0xF0, 0x00},  // bits above 3 never travel
        {"FStatusIconInfo", 0x30, 0x0D, 0x3D},
        {"FStatusIconInfo", 0x3F, 0x100, 0x30},
        {"FLVData", 0x6, 0x1, 0x7},
        {"FLVData", 0x7, 0x6, 0x6},
        {"FGameTipData", 0x80000000, 0x3, 0x80000001},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::string(C.Struct) + " " + std::to_string(C.Dest) + " <- " + std::to_string(C.Src));
        // Got holds the flag word after assignment. CopyConstructed holds the flag word of a
        // struct built from the source, which should equal the whole source word.
        DWORD Got = 0, CopyConstructed = 0;
        bool bText = false;
        const std::string S = C.Struct;
        if (S == "FItemInfo") {
            FItemInfo To, From;
            To.Flags = C.Dest;
            From.Flags = C.Src;
            From.Name = TEXT("Sword");
            From.Level = 7;
            // Name and Level are set on the source first, so bText can show that assignment copies
            // these fields in full while it filters only the flag word.
            To = From;
            Got = To.Flags;
            bText = To.Name.ExactEquals(TEXT("Sword")) && To.Level == 7;
            CopyConstructed = FItemInfo(From).Flags;
        } else if (S == "FStatusIconInfo") {
            FStatusIconInfo To, From;
            // FStatusIconInfo keeps its flags in a signed INT, hence the casts in both directions.
            To.Flags = (INT)C.Dest;
            From.Flags = (INT)C.Src;
            From.Name = TEXT("Shield");
            From.RemainTime = 9;
            To = From;
            Got = (DWORD)To.Flags;
            bText = To.Name.ExactEquals(TEXT("Shield")) && To.RemainTime == 9;
            CopyConstructed = (DWORD)FStatusIconInfo(From).Flags;
        } else if (S == "FLVData") {
            FLVData To, From;
            To.Flags = C.Dest;
            From.Flags = C.Src;
            From.Text = TEXT("cell");
            From.Reserved3 = 3;
            To = From;
            Got = To.Flags;
            bText = To.Text.ExactEquals(TEXT("cell")) && To.Reserved3 == 3;
            CopyConstructed = FLVData(From).Flags;
        } else {
            FGameTipData To, From;
            To.Flags = C.Dest;
            From.Flags = C.Src;
            From.Text = TEXT("tip");
            From.Value2 = 2;
            To = From;
            Got = To.Flags;
            bText = To.Text.ExactEquals(TEXT("tip")) && To.Value2 == 2;
            CopyConstructed = FGameTipData(From).Flags;
        }
        EXPECT_EQ(Got, C.Want);
        EXPECT_TRUE(bText) << "the other fields are copied";
        // Copy construction gives the full source word, e.g. 0x100 stays 0x100, while assignment
        // for that row gave 0x30.
        EXPECT_EQ(CopyConstructed, C.Src) << "a new struct is a whole copy";
    }
}

TEST(ScriptStructs, ARowCopiesItsCellsDeeplyAndSurvivesSelfAssignment) {
    FLVDataRecord Row;
    Row.ReservedString = TEXT("row");
    Row.Reserved2 = 5;
    for (const TCHAR* Text : {TEXT("a"), TEXT("b")}) {
        FLVData Cell;
        Cell.Text = Text;
        Row.LVDataList.AddItem(Cell);
    }
    // The first cell of the copy is changed below. The original must still read "a", which shows
    // the copy has its own cell list and does not share the source's.
    FLVDataRecord Copy = Row;
    Copy.LVDataList(0).Text = TEXT("changed");
    EXPECT_TRUE(Row.LVDataList(0).Text.ExactEquals(TEXT("a")));
    ASSERT_EQ(Copy.LVDataList.Num(), 2);
    EXPECT_TRUE(Copy.LVDataList(1).Text.ExactEquals(TEXT("b")));

    // Same names Row itself, so the next line assigns a record to itself. Its cells, string and
    // Reserved2 must come through unchanged.
    FLVDataRecord& Same = Row;
    Row = Same;
    ASSERT_EQ(Row.LVDataList.Num(), 2);
    EXPECT_TRUE(Row.LVDataList(1).Text.ExactEquals(TEXT("b")));
    EXPECT_TRUE(Row.ReservedString.ExactEquals(TEXT("row")));
    EXPECT_EQ(Row.Reserved2, 5);
}

TEST(ScriptStructs, A64BitValueTravelsAsItsHighThenLowHalf) {
    struct FCase {
        SQWORD Value;
        INT High, Low;
    };
    // Worked rows: (3 << 32) + 4294967295 splits into high 3 and low 0xFFFFFFFF, and that low half
    // stored in an INT reads as -1. The value -1 has all 64 bits set, so both halves read -1.
    const FCase Cases[] = {
        {(1LL << 32) + 2, 1, 2},
        {4294967295LL, 0, -1},  // the low half is unsigned: not minus one
        {(3LL << 32) + 4294967295LL, 3, -1},
        {-1, -1, -1},
        {0, 0, 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(std::to_string(C.Value));
        const FINT64 V = INT64ToFINT64(C.Value);
        EXPECT_EQ(V.HighValue, C.High);
        EXPECT_EQ(V.LowValue, C.Low);
        // Joining the halves must give back the exact 64-bit value, including the -1 low halves,
        // which are joined as unsigned.
        EXPECT_EQ(FINT64ToINT64(V), C.Value);
    }
    // The script reads the high half first.
    static_assert(offsetof(FINT64, HighValue) < offsetof(FINT64, LowValue));
}

// The source fields and the script fields have different names: HP becomes CurHP, PledgeID becomes
// ClanID and Flags becomes Flags1. Exp is split into its two halves.
TEST(ScriptStructs, ACharacterRecordFillsEveryWordButTheUnusedOne) {
    User Src;
    Src.Name = TEXT("Arwen");
    Src.HP = 10, Src.MaxHP = 20, Src.MP = 30, Src.MaxMP = 40, Src.CP = 50, Src.MaxCP = 60;
    // (5 << 32) + 7 should arrive as HighValue 5 and LowValue 7.
    Src.Exp = (5LL << 32) + 7;
    Src.Level = 33;
    Src.ID = 1001;
    Src.PledgeID = 12;
    Src.Flags = 0x21;
    Src.Flags2 = 0x4;
    Src.Value = 99;
    FUserInfo Out;
    Out.Unused = 123;  // whatever it held
    UUIScript::User2FUserInfo(&Src, Out);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Arwen"));
    EXPECT_EQ(Out.CurHP, 10);
    EXPECT_EQ(Out.MaxHP, 20);
    EXPECT_EQ(Out.CurMP, 30);
    EXPECT_EQ(Out.MaxMP, 40);
    EXPECT_EQ(Out.CurCP, 50);
    EXPECT_EQ(Out.MaxCP, 60);
    EXPECT_EQ(Out.Exp.HighValue, 5);
    EXPECT_EQ(Out.Exp.LowValue, 7);
    EXPECT_EQ(Out.Level, 33);
    EXPECT_EQ(Out.ID, 1001);
    EXPECT_EQ(Out.ClanID, 12);
    EXPECT_EQ(Out.Flags1, 0x21);
    EXPECT_EQ(Out.Flags2, 0x4);
    // The conversion writes zero to Unused even though it held 123, so no earlier value leaks
    // through.
    EXPECT_EQ(Out.Unused, 0);
    EXPECT_EQ(Out.Value, 99);

    FUserInfo Untouched;
    Untouched.Level = 4;
    // With no source record, the conversion leaves the output alone, and the Level of 4 set
    // beforehand survives.
    UUIScript::User2FUserInfo(nullptr, Untouched);
    EXPECT_EQ(Untouched.Level, 4);
}
