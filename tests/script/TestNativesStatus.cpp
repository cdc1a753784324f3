// The status-icon, progress-bar and name-control natives, called by name through the script
// machine on the panel of ControlNativesTestSupport.h:
//   - one table of effects: what a sequence of native calls leaves in the control;
//   - the read natives of the icon grid with their out icon;
//   - one table of the answers for a name that is not found and for a window of another
//     class.
#include <cstdio>
#include <functional>
#include <string>

#include "ControlNativesTestSupport.h"
#include "TestConsoleSupport.h"
#include "UIAPIStatus.h"
#include "ZCountSpin.h"
#include "ZNameCtrl.h"
#include "ZStatusIconCtrl.h"

namespace {

// Every icon gets the same texture, size 24, description, remaining time 90 and skill level 2.
// Only the name, skill id and flags vary. The GetItem tests below count on these fixed values:
// "Default.WhiteTexture", "an effect" and skill level 2.
FStatusIconInfo StatusNatIcon(const char* Name, INT SkillID, INT Flags = SIF_SHOWN) {
    FStatusIconInfo Icon;
    Icon.Name = appFromUTF8(Name);
    Icon.IconName = TEXT("Default.WhiteTexture");
    Icon.IconSize = 24;
    Icon.Description = TEXT("an effect");
    Icon.RemainTime = 90;
    Icon.SkillID = SkillID;
    Icon.SkillLevel = 2;
    Icon.Flags = Flags;
    return Icon;
}

// A call of a native by name with the window name as its first argument.
struct StatusNatCall : FScriptCall {
    // The window name is pushed before anything else, so the Int, Str and Struct calls that follow
    // always come after it as the native's later arguments.
    StatusNatCall(UObject* Api, const TCHAR* Native, const char* Window) : FScriptCall(Api, Native) { Str(appFromUTF8(Window)); }
};

class FStatusNativesTest : public FControlNativesTest {
public:
    // Each accessor returns the fixture's API object for one control class. Every call below goes
    // through one of these three.
    UObject* IconApi() { return Api<UUIAPI_STATUSICONCTRL>(); }
    UObject* BarApi() { return Api<UUIAPI_PROGRESSCTRL>(); }
    UObject* NameApi() { return Api<UUIAPI_NAMECTRL>(); }

    // These helpers always target "Buffs" and expect Invoke to be true. The out-of-range cases
    // also go through them, so true only says the call ran, not that an icon or row was added.
    void AddRow() { EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("AddRow"), "Buffs").Invoke()); }
    void AddCol(INT Row, const char* Name, INT SkillID) {
        EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("AddCol"), "Buffs").Int(Row).Struct(StatusNatIcon(Name, SkillID)).Invoke());
    }
    void InsertCol(INT Row, INT Col, const char* Name, INT SkillID) {
        EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("InsertCol"), "Buffs").Int(Row).Int(Col).Struct(StatusNatIcon(Name, SkillID)).Invoke());
    }

    // "[Haste:1 Might:2][]": the rows of the grid, each icon's name and skill id.
    std::string IconState() {
        // Each row is written as brackets around its icons, in the form name:ClassID. The skill id
        // passed to AddCol comes back as ClassID. A grid with no rows gives "none", so it is told
        // apart from a single empty row "[]". A null name prints as empty.
        std::string S;
        for (INT r = 0; r < Icons->GetRowCount(); r++) {
            S += "[";
            for (INT c = 0; c < Icons->GetColCount(r); c++) {
                const ZStatusIconItem* Item = Icons->GetIconItem(r, c);
                S += (c ? " " : "") + ToUtf8(Item->GetName() ? Item->GetName() : TEXT("")) + ":" + std::to_string(Item->ClassID);
            }
            S += "]";
        }
        return S.empty() ? "none" : S;
    }
    std::string BarState() {
        // The stopped flag is printed as 0 or 1, so expected strings read "stopped=1" for a bar
        // that is not running.
        return "total=" + std::to_string(Bar->m_ProgressTime) + " elapsed=" + std::to_string(Bar->m_ElapsedTime) +
               " stopped=" + std::to_string(Bar->IsStopped());
    }
    std::string LabelState() {
        char Colour[16];
        // The colour is eight lower-case hex digits, zero-padded, for example ffdcdcdc. The
        // label's m_Align is printed under the key "value".
        snprintf(Colour, sizeof(Colour), "%08x", (unsigned)Label->m_Color);
        return "name=" + ToUtf8(Label->m_Name) + " kind=" + std::to_string(Label->m_Kind) +
               " value=" + std::to_string(Label->m_Align) + " colour=" + Colour;
    }
};

// ---- Effects ---------------------------------------------------------------------------------

struct FStatusEffectCase {
    const char* Name;
    // Act makes the native calls on the fixture, State renders the part of the control being
    // checked, and Expected is compared with that text.
    std::function<void(FStatusNativesTest&)> Act;
    std::function<std::string(FStatusNativesTest&)> State;
    const char* Expected;
};
// Names the case in test listings (its members are functions, whose bytes would vary per run).
void PrintTo(const FStatusEffectCase& Case, std::ostream* Out) { *Out << Case.Name; }

// These named readers let table rows pass a plain function. The name-control row uses its own
// lambda instead.
std::string StatusIcons(FStatusNativesTest& T) { return T.IconState(); }
std::string StatusBar(FStatusNativesTest& T) { return T.BarState(); }

// gtest builds a fresh fixture for each row, so every row starts from an empty grid, a bar in its
// initial state and an unnamed label.
const FStatusEffectCase GStatusEffectCases[] = {
    {"AddRowAppendsEmptyRows", [](FStatusNativesTest& T) { T.AddRow(); T.AddRow(); }, StatusIcons, "[][]"},
    {"InsertRowPutsAnEmptyRowAtTheIndex",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         // Inserting at row 0 pushes the Haste row down to index 1, which gives "[][Haste:1]".
         StatusNatCall(T.IconApi(), TEXT("InsertRow"), "Buffs").Int(0).Invoke();
     },
     StatusIcons, "[][Haste:1]"},
    {"InsertRowPastTheRowsChangesNothingAndANegativeRowAppends",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         // With one row, index 2 is past the end and nothing changes. Then -1 appends an empty
         // row, which gives "[Haste:1][]".
         StatusNatCall(T.IconApi(), TEXT("InsertRow"), "Buffs").Int(2).Invoke();
         StatusNatCall(T.IconApi(), TEXT("InsertRow"), "Buffs").Int(-1).Invoke();
     },
     StatusIcons, "[Haste:1][]"},
    {"AddColAppendsToTheRowAndARowOutOfRangeAddsNothing",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         T.AddCol(0, "Might", 2);
         // Only row 0 exists, so row 1 and row -1 both add nothing.
         T.AddCol(1, "Lost", 9);
         T.AddCol(-1, "Lost", 9);
     },
     StatusIcons, "[Haste:1 Might:2]"},
    {"InsertColAtTheIconCountAppendsAndAtZeroGoesFirst",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         // Column 1 equals the icon count of 1, so Might is appended: [Haste Might]. Column 0 then
         // puts Shield first: [Shield Haste Might].
         T.InsertCol(0, 1, "Might", 2);
         T.InsertCol(0, 0, "Shield", 3);
     },
     StatusIcons, "[Shield:3 Haste:1 Might:2]"},
    {"InsertColOutsideTheRowAddsNothing",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         // Column 2 is past the icon count of 1, column -1 is negative, and row 1 does not exist.
         // None of the three adds an icon.
         T.InsertCol(0, 2, "Lost", 9);
         T.InsertCol(0, -1, "Lost", 9);
         T.InsertCol(1, 0, "Lost", 9);
     },
     StatusIcons, "[Haste:1]"},
    {"DelItemOfTheLastIconRemovesItsRow",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         T.AddCol(1, "Shield", 3);
         T.AddCol(1, "Might", 2);
         // The first call removes Shield, which leaves row 1 as [Might]. The second removes Haste,
         // the only icon of row 0. Row 0 then goes, and the former row 1 is the only row left.
         StatusNatCall(T.IconApi(), TEXT("DelItem"), "Buffs").Int(1).Int(0).Invoke();
         StatusNatCall(T.IconApi(), TEXT("DelItem"), "Buffs").Int(0).Int(0).Invoke();
     },
     StatusIcons, "[Might:2]"},
    {"ClearRemovesEveryRow",
     [](FStatusNativesTest& T) {
         T.AddRow();
         T.AddCol(0, "Haste", 1);
         // With no rows left, IconState answers "none", not "[]".
         StatusNatCall(T.IconApi(), TEXT("Clear"), "Buffs").Invoke();
     },
     StatusIcons, "none"},

    {"SetPosIsTheRemainingTime",
     [](FStatusNativesTest& T) {
         StatusNatCall(T.BarApi(), TEXT("SetProgressTime"), "Cast").Int(1000).Invoke();
         // SetPos sets the time that remains: 1000 total minus 250 gives elapsed=750. The bar was
         // never started, so it stays stopped.
         StatusNatCall(T.BarApi(), TEXT("SetPos"), "Cast").Int(250).Invoke();
     },
     StatusBar, "total=1000 elapsed=750 stopped=1"},
    {"StartRuns",
     [](FStatusNativesTest& T) { StatusNatCall(T.BarApi(), TEXT("Start"), "Cast").Invoke(); }, StatusBar,
     "total=1 elapsed=0 stopped=0"},
    {"StopAfterStartStops",
     [](FStatusNativesTest& T) {
         StatusNatCall(T.BarApi(), TEXT("Start"), "Cast").Invoke();
         StatusNatCall(T.BarApi(), TEXT("Stop"), "Cast").Invoke();
     },
     StatusBar, "total=1 elapsed=0 stopped=1"},
    {"ResumeRunsAStoppedBar",
     [](FStatusNativesTest& T) {
         // Stop on a bar that never ran, then Resume, leaves it running.
         StatusNatCall(T.BarApi(), TEXT("Stop"), "Cast").Invoke();
         StatusNatCall(T.BarApi(), TEXT("Resume"), "Cast").Invoke();
     },
     StatusBar, "total=1 elapsed=0 stopped=0"},
    {"ResetEmptiesAndStops",
     [](FStatusNativesTest& T) {
         StatusNatCall(T.BarApi(), TEXT("SetProgressTime"), "Cast").Int(1000).Invoke();
         StatusNatCall(T.BarApi(), TEXT("SetPos"), "Cast").Int(400).Invoke();
         StatusNatCall(T.BarApi(), TEXT("Start"), "Cast").Invoke();
         // Reset keeps the total of 1000, zeros the elapsed time and stops the bar, even though
         // Start ran just before.
         StatusNatCall(T.BarApi(), TEXT("Reset"), "Cast").Invoke();
     },
     StatusBar, "total=1000 elapsed=0 stopped=1"},

    {"SetNameShowsTheNameInLightGrey",
     [](FStatusNativesTest& T) {
         // The arguments are the window, then the name, then two ints. The expected text shows the
         // first int as kind 0 and the second as m_Align 1.
         StatusNatCall(T.NameApi(), TEXT("SetName"), "Target").Str(TEXT("Gremlin")).Int(0).Int(1).Invoke();
     },
     [](FStatusNativesTest& T) { return T.LabelState(); }, "name=Gremlin kind=0 value=1 colour=ffdcdcdc"},
};

class FStatusEffectTest : public FStatusNativesTest, public ::testing::WithParamInterface<FStatusEffectCase> {};

TEST_P(FStatusEffectTest, LeavesTheControlAsExpected) {
    const FStatusEffectCase& Case = GetParam();
    // Act runs first and State reads the control afterwards, so the check sees the whole sequence
    // of calls.
    Case.Act(*this);
    EXPECT_EQ(Case.State(*this), Case.Expected);
}

// Each instance is listed under its row's Name. Names must therefore stay unique and valid as
// gtest identifiers.
INSTANTIATE_TEST_SUITE_P(Natives, FStatusEffectTest, ::testing::ValuesIn(GStatusEffectCases),
                         [](const ::testing::TestParamInfo<FStatusEffectCase>& Info) { return std::string(Info.param.Name); });

// ---- Reading -----------------------------------------------------------------------------------

TEST_F(FStatusNativesTest, RowAndColumnCountsAndAColumnCountPastTheRows) {
    AddRow();
    AddCol(0, "Haste", 1);
    AddCol(0, "Might", 2);
    // The sentinel 7 shows that each count was written. GetColCount on row 1, where the row count
    // is 1, answers -1.
    INT Rows = 7, Cols = 7, Past = 7;
    EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("GetRowCount"), "Buffs").Invoke(&Rows));
    EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("GetColCount"), "Buffs").Int(0).Invoke(&Cols));
    EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("GetColCount"), "Buffs").Int(1).Invoke(&Past));
    EXPECT_EQ(Rows, 1);
    EXPECT_EQ(Cols, 2);
    EXPECT_EQ(Past, -1) << "a row equal to the row count";
}

TEST_F(FStatusNativesTest, GetItemGivesTheIconsFieldsAndKeepsTheScriptsTexturesSizeAndDescription) {
    AddRow();
    // The icon carries SIF_SHOWN | SIF_SCRIPTFLAG and a remaining time of 42, so the read-back can
    // be matched against values that differ from the helper's defaults.
    FStatusIconInfo In = StatusNatIcon("Haste", 1, SIF_SHOWN | SIF_SCRIPTFLAG);
    In.RemainTime = 42;
    EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("AddCol"), "Buffs").Int(0).Struct(In).Invoke());

    // Out is filled first with the script's own texture names, size, description and flags, so the
    // checks show which fields GetItem overwrites.
    FStatusIconInfo Out;
    Out.IconName = TEXT("Mine.Icon");
    Out.BackTextureName = TEXT("Mine.Back");
    Out.IconSize = 99;
    Out.Description = TEXT("mine");
    Out.Flags = 0x30 | SIF_CENTREDDIGITS;
    EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("GetItem"), "Buffs").Int(0).Int(0).Out(&Out).Invoke());
    EXPECT_TEXT_EQ(Out.Name, TEXT("Haste"));
    EXPECT_EQ(Out.RemainTime, 42);
    EXPECT_EQ(Out.SkillID, 1);
    EXPECT_EQ(Out.SkillLevel, 2);
    // SIF_CENTREDDIGITS from Out is gone and the icon's SIF_SHOWN | SIF_SCRIPTFLAG are in, while
    // 0x30 survives.
    EXPECT_EQ(Out.Flags, 0x30 | SIF_SHOWN | SIF_SCRIPTFLAG) << "bits above the four stay; the four are the icon's";
    // GetItem never writes the texture names, size or description, so the values the script put
    // there remain.
    EXPECT_TEXT_EQ(Out.IconName, TEXT("Mine.Icon"));
    EXPECT_TEXT_EQ(Out.BackTextureName, TEXT("Mine.Back"));
    EXPECT_EQ(Out.IconSize, 99);
    EXPECT_TEXT_EQ(Out.Description, TEXT("mine"));
}

TEST_F(FStatusNativesTest, GetItemResetsTheReportedFieldsEvenWhenThereIsNoIcon) {
    AddRow();
    AddCol(0, "Haste", 1);
    // "Buffs" has an icon only at column 0, so column 5 finds nothing. "Nowhere" and "Plain" are
    // asked for column 0.
    for (const char* Window : {"Buffs", "Nowhere", "Plain"}) {
        SCOPED_TRACE(Window);
        // Out starts with non-zero values so that the reset can be seen. Name, remaining time,
        // skill id and skill level become zero or empty. Flags keep only 0x30. Texture,
        // description and size stay as they were.
        FStatusIconInfo Out = StatusNatIcon("Old", 7, 0x30 | SIF_SHOWN | SIF_HIDDENTIME);
        Out.IconSize = 99;
        const INT Col = FString(appFromUTF8(Window)) == TEXT("Buffs") ? 5 : 0;  // no such icon there
        EXPECT_TRUE(StatusNatCall(IconApi(), TEXT("GetItem"), Window).Int(0).Int(Col).Out(&Out).Invoke());
        EXPECT_TEXT_EQ(Out.Name, TEXT(""));
        EXPECT_EQ(Out.RemainTime, 0);
        EXPECT_EQ(Out.SkillID, 0);
        EXPECT_EQ(Out.SkillLevel, 0);
        EXPECT_EQ(Out.Flags, 0x30);
        EXPECT_TEXT_EQ(Out.IconName, TEXT("Default.WhiteTexture"));
        EXPECT_TEXT_EQ(Out.Description, TEXT("an effect"));
        EXPECT_EQ(Out.IconSize, 99);
    }
}

// ---- Not found --------------------------------------------------------------------------------

struct FStatusNotFoundCase {
    // This is a function pointer, so the class is fetched when the test runs, both for Api() and
    // for the trace text.
    UClass* (*Class)();
    const TCHAR* Native;
    std::function<void(FScriptCall&)> Args;
    // When true, the native is invoked with an INT out and that value is reported. Otherwise only
    // the call itself is checked.
    UBOOL bIntResult;
    const char* Expected;  // "-" without a result, "unwritten", or the value
};

// Filler for natives that take nothing after the window name.
void StatusNoArgs(FScriptCall&) {}

const FStatusNotFoundCase GStatusNotFoundCases[] = {
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("AddRow"), StatusNoArgs, 0, "-"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("InsertRow"), [](FScriptCall& C) { C.Int(0); }, 0, "-"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("AddCol"), [](FScriptCall& C) { C.Int(0).Struct(StatusNatIcon("x", 1)); }, 0, "-"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("InsertCol"),
     [](FScriptCall& C) { C.Int(0).Int(0).Struct(StatusNatIcon("x", 1)); }, 0, "-"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("GetRowCount"), StatusNoArgs, 1, "0"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("GetColCount"), [](FScriptCall& C) { C.Int(0); }, 1, "0"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("DelItem"), [](FScriptCall& C) { C.Int(0).Int(0); }, 0, "-"},
    {&UUIAPI_STATUSICONCTRL::StaticClass, TEXT("Clear"), StatusNoArgs, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("SetProgressTime"), [](FScriptCall& C) { C.Int(500); }, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("SetPos"), [](FScriptCall& C) { C.Int(100); }, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("Reset"), StatusNoArgs, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("Start"), StatusNoArgs, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("Stop"), StatusNoArgs, 0, "-"},
    {&UUIAPI_PROGRESSCTRL::StaticClass, TEXT("Resume"), StatusNoArgs, 0, "-"},
    {&UUIAPI_NAMECTRL::StaticClass, TEXT("SetName"), [](FScriptCall& C) { C.Str(TEXT("x")).Int(0).Int(0); }, 0, "-"},
};

TEST_F(FStatusNativesTest, NamesNotFoundAndWindowsOfAnotherClassAnswerAsTheTableSays) {
    for (const FStatusNotFoundCase& Case : GStatusNotFoundCases) {
        for (const char* Window : {"Nowhere", "Plain", "Panel.Nowhere"}) {
            SCOPED_TRACE(ToUtf8(Case.Native) + " on " + Window + " of " + ToUtf8(Case.Class()->GetName()));
            // Api picks the object for the row's class, the window goes first through
            // StatusNatCall, and Args appends the rest.
            StatusNatCall Call(Api(Case.Class()), Case.Native, Window);
            Case.Args(Call);
            std::string Answer = "-";
            if (Case.bIntResult) {
                // The sentinel 77 separates a native that leaves its result untouched
                // ("unwritten") from one that writes 0.
                INT V = 77;
                EXPECT_TRUE(Call.Invoke(&V));
                Answer = V == 77 ? "unwritten" : std::to_string(V);
            } else {
                EXPECT_TRUE(Call.Invoke());
            }
            EXPECT_EQ(Answer, Case.Expected);
        }
    }
    // After every call has gone to a missing window or one of another class, the real controls are
    // unchanged. The grid has no rows, the bar is in its initial state, the label has no name, and
    // no script warning was logged. LastLog("") is printed if the warning check fails.
    EXPECT_EQ(IconState(), "none");
    EXPECT_EQ(BarState(), "total=1 elapsed=0 stopped=1");
    EXPECT_EQ(ToUtf8(Label->m_Name), "");
    EXPECT_EQ(CountScriptWarnings(), 0) << LastLog("");
}

}  // namespace
