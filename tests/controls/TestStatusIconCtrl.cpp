// The status-icon grid: icons filled from the script's description and the skill data, the
// table of rows and the control's size, the count-down and blink timers, the digits and the
// hidden-time overlay as drawn, the hover tooltip.
#include <algorithm>

#include "SimpleControlTestSupport.h"
#include "GameData.h"
#include "UnTex.h"
#include "ZConsoleWindow.h"
#include "ZStatusIconCtrl.h"

namespace {

// Texture names the tests hand to the grid; an item's texture is checked by loading the same name
// again through Tex and comparing the pointers.
const TCHAR* const StoneSkin = TEXT("Icon.Skill.StoneSkin_icon");
const TCHAR* const KeenMind = TEXT("Icon.Skill.KeenMind_icon");
const TCHAR* const Blessing = TEXT("Icon.Skill.Blessing_icon");
// Used as a back texture, this widens an icon's cell from 24 to 26 and insets the icon by one
// pixel.
const TCHAR* const IconBack = TEXT("Q5UI_VD3.PlayerStatusWnd.IconBack");

// Walks the whole object table and counts the ZStatusIconItem objects not flagged RF_Destroyed.
// Tests take the count before adding icons and compare later, so a refused add that leaves an item
// behind, or a delete or Clear that does not destroy one, shows up as a difference.
INT CountStatusIconItems() {
    INT N = 0;
    for (INT i = 0; i < UObject::GetObjectCount(); i++) {
        UObject* Obj = UObject::GetIndexedObject(i);
        if (Obj && Obj->IsA(ZStatusIconItem::StaticClass()) && !Obj->HasAnyFlags(RF_Destroyed)) N++;
    }
    return N;
}

// The header has twelve columns, the last being hidden. Row 1 stops after eleven fields and is
// still taken with HiddenTime 0. Rows 4 (flag 2), 5 (flag not a number) and 6 (thirteen fields)
// are refused. That makes the three ParseSkills reports as rejected.
TEST(StatusIconSkillDataTest, HiddenTimeIsAnOptionalColumnOfTheSkillTable) {
    FQ5GameData Data;
    const INT Rejected = Data.ParseSkills(TEXT("id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\n"
                                               "1\t1\tOld row\t\t\t\t0\t0\t-1\t0\t0\n"
                                               "2\t1\tShown\t\t\t\t0\t0\t-1\t0\t0\t0\n"
                                               "3\t1\tHidden\t\t\t\t0\t0\t-1\t0\t0\t1\n"
                                               "4\t1\tBad flag\t\t\t\t0\t0\t-1\t0\t0\t2\n"
                                               "5\t1\tNot a number\t\t\t\t0\t0\t-1\t0\t0\tyes\n"
                                               "6\t1\tToo long\t\t\t\t0\t0\t-1\t0\t0\t0\t0\n"),
                                          TEXT("skills"));
    EXPECT_EQ(Rejected, 3);
    // One expectation per skill: whether level 1 of it can be looked up, and the HiddenTime it was
    // given.
    struct Case {
        INT Skill;
        bool bKnown;
        INT Hidden;
    } Cases[] = {{1, true, 0}, {2, true, 0}, {3, true, 1}, {4, false, 0}, {5, false, 0}, {6, false, 0}};
    for (const Case& C : Cases) {
        const FQ5MSData* D = Data.GetMSData(C.Skill, 1);
        // An assertion, so a skill that is missing or wrongly present stops the loop before D is
        // read.
        ASSERT_EQ(D != nullptr, C.bKnown) << C.Skill;
        if (D) {
            EXPECT_EQ(D->HiddenTime, C.Hidden) << C.Skill;
        }
    }
}

// Loads three level-1 skills into the global game data before each test. Skills 10 and 12 are
// shown normally, and only 12 has a second name. Skill 14 carries the hidden flag 1, which the
// hidden-time test relies on.
class StatusIconTest : public FSimpleControlTest {
protected:
    void SetUp() override {
        FSimpleControlTest::SetUp();
        GQ5GameData.ParseSkills(
            TEXT("id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\n"
                 "10\t1\tStone Skin\t\tHardens the skin.\tBuff\t0\t20\t-1\t0\t0\t0\n"
                 "12\t1\tKeen Mind\tFocused\tSharper spells.\tBuff\t0\t25\t-1\t0\t0\t0\n"
                 "14\t1\tBlessing of the Grove\t\tIts end is not told.\tBuff\t0\t0\t-1\t0\t0\t1\n"),
            TEXT("skills"));
    }

    // The two flags go to the grid's constructor: the first makes a plain grid (no digits, no
    // blinking) and the second turns the hover tooltip off, as the Quiet grid below shows. The
    // 10x10 size is only a start, because adding icons resizes the control.
    ZStatusIconCtrl* MakeGrid(INT bPlain = 0, INT bNoTooltip = 0) {
        // Registered with post-paint, as the XML definitions make it, so it shows tooltips.
        return Add(NewWnd<ZStatusIconCtrl>(bPlain, bNoTooltip), "Buffs", 9, GridX, GridY, 10, 10,
                   ZWS_SHOW | ZWS_POSTPAINT);
    }
    // Builds icon data the way the script sends it. The name and description are placeholders, so
    // a test can tell whether the skill table replaced them. The icon is 24 px at level 1, shown,
    // with no back texture unless one is passed.
    static FStatusIconInfo Icon(INT Skill, INT Time, const TCHAR* IconName = StoneSkin, INT Flags = SIF_SHOWN,
                                const TCHAR* Back = TEXT("")) {
        FStatusIconInfo I;
        I.Name = TEXT("Script name");
        I.IconName = IconName;
        I.IconSize = 24;
        I.Description = TEXT("Script text");
        I.BackTextureName = Back;
        I.RemainTime = Time;
        I.SkillID = Skill;
        I.SkillLevel = 1;
        I.Flags = Flags;
        return I;
    }
    // The digit draws as "kind:text@x,y,alpha" in control coordinates (kind by cell width:
    // 8 the small centred digits, 11 the large ones).
    std::vector<std::string> DigitDraws(ZStatusIconCtrl* Grid) {
        // Paints first so there are canvas calls to read. Positions are taken relative to the
        // control's window rect, so expectations do not depend on where GridX and GridY put it.
        // The alpha is 255 minus argument 7: for example, a recorded 51 reads as 204.
        PaintCalls();
        std::vector<std::string> Out;
        const ZCRect R = Grid->GetWindowRect();
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawSpecialDigit")))
            Out.push_back(std::string(C.Args(0).AsInt() == 8 ? "small" : "large") + ":" + ToUtf8(C.Args(5).AsString()) +
                          "@" + std::to_string(C.Args(2).AsInt() - R.X) + "," + std::to_string(C.Args(3).AsInt() - R.Y) +
                          "," + std::to_string(255 - C.Args(7).AsInt()));
        return Out;
    }
    // The DrawTextureRect calls of a texture as "x,y,w,h" in control coordinates.
    std::vector<std::string> RectDraws(ZStatusIconCtrl* Grid, UObject* Texture) {
        // Keeps only the DrawTextureRect calls whose argument 4 is the given texture, so the back
        // texture, the icon and any overlay can be checked apart.
        std::vector<std::string> Out;
        const ZCRect R = Grid->GetWindowRect();
        for (const FCanvasCall& C : CallsNamed(TEXT("DrawTextureRect")))
            if (C.Args(4).AsObject() == Texture)
                Out.push_back(std::to_string(C.Args(0).AsInt() - R.X) + "," + std::to_string(C.Args(1).AsInt() - R.Y) +
                              "," + std::to_string(C.Args(2).AsInt()) + "," + std::to_string(C.Args(3).AsInt()));
        return Out;
    }
    // The tests compare these pointers with the textures the items hold and with the draw calls'
    // arguments.
    static UTexture* Tex(const TCHAR* Name) { return ZCObject::LoadTexture(Name, 0); }

    // Where the grid sits on the panel. DigitDraws and RectDraws subtract the resulting window
    // origin again.
    enum { GridX = 40, GridY = 30 };
};

// Skill 12 has data, so its name, second name and description come from the skill table, while the
// icon name and texture stay the script's. Reserved starts equal to the remaining time of 40.
// Skill 99 has no data and keeps the script's texts.
TEST_F(StatusIconTest, IconsTakeTheSkillDataOverTheScriptsTexts) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    ASSERT_EQ(Grid->AddCol(0, Icon(12, 40, KeenMind, SIF_SHOWN | SIF_CENTREDDIGITS | SIF_SCRIPTFLAG | SIF_HIDDENTIME)), 1);
    ASSERT_EQ(Grid->AddCol(0, Icon(99, 5)), 1) << "a skill without data keeps the script's texts";
    ZStatusIconItem* Keen = Grid->GetIconItem(0, 0);
    ZStatusIconItem* Unknown = Grid->GetIconItem(0, 1);
    EXPECT_TEXT_EQ(Keen->Name, TEXT("Keen Mind"));
    EXPECT_TEXT_EQ(Keen->AdditionalName, TEXT("Focused"));
    EXPECT_TEXT_EQ(Keen->Description, TEXT("Sharper spells."));
    EXPECT_TEXT_EQ(Keen->IconName, KeenMind);
    EXPECT_EQ(Keen->IconTexture, Tex(KeenMind));
    EXPECT_EQ(Keen->ClassID, 12);
    EXPECT_EQ(Keen->Level, 1);
    EXPECT_EQ(Keen->m_RemainTime, 40);
    EXPECT_EQ(Keen->Reserved, 40);
    EXPECT_EQ(Keen->m_bCentredDigits, 1);
    EXPECT_EQ(Keen->m_bScriptFlag, 1);
    // The hidden-time bit comes only from the skill data, which is 0 for skill 12.
    EXPECT_EQ(Keen->m_bHiddenTime, 0) << "the script's hidden-time bit is not taken";
    EXPECT_EQ(Keen->Tooltip.TooltipKind, TOOLTIP_ABNORMALSTATUS);
    EXPECT_TEXT_EQ(Keen->Tooltip.Title, TEXT("Keen Mind"));
    EXPECT_EQ(Keen->Tooltip.Lines.Num(), 1) << "the remaining time line";
    EXPECT_TEXT_EQ(Unknown->Name, TEXT("Script name"));
    EXPECT_TEXT_EQ(Unknown->Description, TEXT("Script text"));

    // Out is pre-filled to show what GetItem leaves alone. The bits already in Flags (0x30)
    // survive, with the item's bits ORed in. IconName is not written back, and the hidden-time bit
    // is absent because the item never took it. A column or row outside the table returns 0.
    FStatusIconInfo Out;
    Out.IconName = TEXT("kept");
    Out.Flags = 0x30;
    ASSERT_EQ(Grid->GetItem(0, 0, Out), 1);
    EXPECT_TEXT_EQ(Out.Name, TEXT("Keen Mind"));
    EXPECT_EQ(Out.RemainTime, 40);
    EXPECT_EQ(Out.SkillID, 12);
    EXPECT_EQ(Out.SkillLevel, 1);
    EXPECT_EQ(Out.Flags, 0x30 | SIF_SHOWN | SIF_CENTREDDIGITS | SIF_SCRIPTFLAG);
    EXPECT_TEXT_EQ(Out.IconName, TEXT("kept"));
    EXPECT_EQ(Grid->GetItem(0, 2, Out), 0);
    EXPECT_EQ(Grid->GetItem(3, 0, Out), 0);
}

// The control's width is its widest row and its height is the sum of the row heights. Row 0 is 3 x
// 24 = 72 wide and row 1 has one 26 cell, so the size is 72 x (24 + 26 = 50). A row index past the
// count adds nothing, and GetColCount answers -1 for a row that does not exist.
TEST_F(StatusIconTest, RowsAndColumnsSizeTheControl) {
    ZStatusIconCtrl* Grid = MakeGrid();
    const INT Live = CountStatusIconItems();
    Grid->AddRow(-1);
    Grid->AddRow(-1);
    Grid->AddRow(5);  // past the row count: nothing
    EXPECT_EQ(Grid->GetRowCount(), 2);
    EXPECT_EQ(Grid->GetColCount(2), -1);

    // Row 0: three plain 24-px icons; row 1: one icon with a back texture (cell 26).
    for (INT i = 0; i < 3; i++) Grid->AddCol(0, Icon(10, 100));
    Grid->AddCol(1, Icon(10, 100, StoneSkin, SIF_SHOWN, IconBack));
    EXPECT_EQ(Grid->GetWindowRect().Width, 72.f);
    EXPECT_EQ(Grid->GetWindowRect().Height, 50.f);
    EXPECT_EQ(Grid->GetIconItem(1, 0)->m_CellRect, ZCRect(0, 24, 26.f, 26.f));
    EXPECT_EQ(Grid->GetIconItem(0, 2)->m_CellRect, ZCRect(48, 0, 24.f, 24.f));

    // Refusals make nothing: a row outside the table, a column past the row's count.
    EXPECT_EQ(Grid->AddCol(7, Icon(10, 1)), 0);
    EXPECT_EQ(Grid->AddCol(-1, Icon(10, 1)), 0);
    EXPECT_EQ(Grid->AddCol(1, 2, Icon(10, 1)), 0);
    EXPECT_EQ(Grid->AddCol(1, -1, Icon(10, 1)), 0);
    EXPECT_EQ(CountStatusIconItems(), Live + 4) << "no icon is left behind by a refused add";

    // Inserting at the row's count appends; at 0 it goes first.
    EXPECT_EQ(Grid->AddCol(1, 1, Icon(12, 7, KeenMind)), 1);
    EXPECT_EQ(Grid->AddCol(1, 0, Icon(14, 8, Blessing)), 1);
    EXPECT_EQ(Grid->GetIconItem(1, 0)->ClassID, 14);
    EXPECT_EQ(Grid->GetIconItem(1, 2)->ClassID, 12);
    EXPECT_EQ(Grid->GetWindowRect().Width, 74.f) << "24 + 26 + 24";

    // A hidden icon still takes its place in the row.
    FStatusIconInfo Hidden = Icon(10, 3, StoneSkin, 0);
    Grid->AddCol(0, 0, Hidden);
    EXPECT_EQ(Grid->GetWindowRect().Width, 96.f);
    EXPECT_EQ(Grid->GetIconItem(0, 1)->m_CellRect.X, 24);

    // Deleting the last icon of a row removes the row; the control shrinks.
    Grid->DelItem(0, 0);
    Grid->DelItem(0, 0);
    Grid->DelItem(0, 0);
    Grid->DelItem(0, 0);
    EXPECT_EQ(Grid->GetRowCount(), 1);
    EXPECT_EQ(Grid->GetIconItem(0, 0)->ClassID, 14);
    EXPECT_EQ(Grid->GetWindowRect().Width, 74.f);
    EXPECT_EQ(Grid->GetWindowRect().Height, 26.f);
    EXPECT_EQ(CountStatusIconItems(), Live + 3);

    // Sizes from the script are held to what a grid can lay out.
    FStatusIconInfo Huge = Icon(10, 1), Negative = Icon(10, 1);
    Huge.IconSize = 0x7FFFFFF0;
    Negative.IconSize = -30;
    Grid->AddRow(-1);
    Grid->AddCol(1, Huge);
    Grid->AddCol(1, Huge);
    Grid->AddCol(1, Negative);
    EXPECT_EQ(Grid->GetIconItem(1, 0)->m_IconSize, 256);
    EXPECT_EQ(Grid->GetIconItem(1, 2)->m_CellSize, 0);
    EXPECT_EQ(Grid->GetWindowRect().Width, 512.f);

    // Clear destroys every item (the count returns to Live) and zeroes the total width, but does
    // not resize the window.
    Grid->Clear();
    EXPECT_EQ(Grid->GetRowCount(), 0);
    EXPECT_EQ(CountStatusIconItems(), Live);
    EXPECT_EQ(Grid->GetTotalWidth(), 0);
    EXPECT_EQ(Grid->GetWindowRect().Width, 512.f) << "an empty grid keeps its last size";
}

// Two rows are made and the icon goes into row 0, so deleting it removes only row 0. The empty
// row, now index 0, stays and takes the next icon.
TEST_F(StatusIconTest, DeletingAnIconLeavesTheOtherRowsAlone) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddRow(-1);  // an empty row the script fills later
    Grid->AddCol(0, Icon(10, 100));
    Grid->DelItem(0, 0);
    EXPECT_EQ(Grid->GetRowCount(), 1) << "only the emptied row went";
    EXPECT_EQ(Grid->AddCol(0, Icon(10, 100)), 1);

    // Asked for an icon of an empty row, the empty row goes (the script's way to drop a row).
    Grid->AddRow(0);
    EXPECT_EQ(Grid->GetColCount(0), 0);
    Grid->DelItem(0, 0);
    EXPECT_EQ(Grid->GetRowCount(), 1);
    EXPECT_EQ(Grid->GetColCount(0), 1);
    // Column 5 of a one-icon row and row 4 of a one-row table do not exist, so both deletes do
    // nothing.
    Grid->DelItem(0, 5);  // no such icon in a full row: nothing
    Grid->DelItem(4, 0);
    EXPECT_EQ(Grid->GetColCount(0), 1);
}

// Each loop pass is one second. It checks for digits before the tick, runs the blink timer ten
// times, then runs the count-down once. Starting at 75, digits first appear at 59 and blinking
// first shows while 30 remain. The 81 passes run the time past 0, where it stays.
TEST_F(StatusIconTest, CountdownShowsDigitsBelowSixtyAndBlinksInTheLastThirtySeconds) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 75));
    ZStatusIconItem* Item = Grid->GetIconItem(0, 0);
    INT FirstDigits = -1, FirstBlink = -1;
    for (INT Second = 0; Second <= 80; Second++) {
        if (FirstDigits < 0 && !DigitDraws(Grid).empty()) FirstDigits = Item->m_RemainTime;
        for (INT Tenth = 0; Tenth < 10; Tenth++) Grid->OnTimer(ZSTATUSICON_BLINK_TIMER);
        if (FirstBlink < 0 && Item->m_Alpha != 255) FirstBlink = Item->m_RemainTime;
        Grid->OnTimer(ZSTATUSICON_COUNTDOWN_TIMER);
    }
    EXPECT_EQ(FirstDigits, 59) << "75 s: 16 seconds without a number";
    EXPECT_EQ(FirstBlink, 30);
    EXPECT_EQ(Item->m_RemainTime, 0) << "stays at 0";
    EXPECT_EQ(Item->Reserved, 0);
    // Once at 0, the time is still drawn as a single large digit at x 7 with alpha 204, as for 9
    // in the next test.
    EXPECT_EQ(DigitDraws(Grid), std::vector<std::string>{"large:0@7,10,204"});
    const INT Alpha = Item->m_Alpha;
    Grid->OnTimer(ZSTATUSICON_BLINK_TIMER);
    EXPECT_NE(Item->m_Alpha, Alpha) << "an icon at 0 keeps blinking";
}

TEST_F(StatusIconTest, BlinkSwingsTheAlphaBetweenZeroAndFull) {
    // Each blink tick moves the alpha by 25 in the current direction, flipping direction at the
    // ends. Traced examples: 10 falling clamps to 0 and turns rising; 250 rising clamps to 255 and
    // turns falling; -40 falling ends at 25 rising; 300 rising ends at 230 falling. Centred digits
    // make no difference.
    struct Case {
        INT bCentred, Alpha, Falling, Expected, ExpectedFalling;
    } Cases[] = {
        {0, 255, 1, 230, 1}, {0, 10, 1, 0, 0},   {0, 0, 0, 25, 0},     {0, 250, 0, 255, 1},
        {0, -40, 1, 25, 0},  {0, 300, 0, 230, 1}, {1, 0, 1, 25, 0},    {1, 255, 0, 230, 1},
        {1, 10, 1, 0, 0},    {1, 240, 0, 255, 1}, {1, 100, 0, 125, 0},
    };
    // The first icon has 20 s left, so it blinks. The second has 31 s and must not blink, which
    // shows that only icons at 30 s or less are touched.
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 20));
    Grid->AddCol(0, Icon(10, 31));
    ZStatusIconItem* Item = Grid->GetIconItem(0, 0);
    ZStatusIconItem* Later = Grid->GetIconItem(0, 1);
    for (const Case& C : Cases) {
        Item->m_bCentredDigits = C.bCentred;
        Item->m_Alpha = C.Alpha;
        Item->m_FadeDirection = C.Falling;
        Grid->OnTimer(ZSTATUSICON_BLINK_TIMER);
        EXPECT_EQ(Item->m_Alpha, C.Expected) << C.bCentred << " " << C.Alpha << " " << C.Falling;
        EXPECT_EQ(Item->m_FadeDirection, C.ExpectedFalling) << C.bCentred << " " << C.Alpha << " " << C.Falling;
    }
    EXPECT_EQ(Later->m_Alpha, 255) << "31 s left: no blinking yet";
}

// Large digits sit at y 10 with alpha 204: one digit at x 7, two at x 2. From 60 up nothing is
// drawn. Centred digits are small, at y 8 with alpha 255: x 8 for one digit, x 4 for two. A
// negative time or an icon without SIF_SHOWN draws no digits.
TEST_F(StatusIconTest, DigitsAreWrittenByTimeAndKind) {
    struct Case {
        INT Time, Flags;
        std::vector<std::string> Expected;
    } Cases[] = {
        {9, SIF_SHOWN, {"large:9@7,10,204"}},
        {10, SIF_SHOWN, {"large:10@2,10,204"}},
        {59, SIF_SHOWN, {"large:59@2,10,204"}},
        {60, SIF_SHOWN, {}},
        {5, SIF_SHOWN | SIF_CENTREDDIGITS, {"small:5@8,8,255"}},
        {12, SIF_SHOWN | SIF_CENTREDDIGITS, {"small:12@4,8,255"}},
        {-1, SIF_SHOWN, {}},
        {5, 0, {}},
    };
    for (const Case& C : Cases) {
        ZStatusIconCtrl* Grid = MakeGrid();
        Grid->AddRow(-1);
        Grid->AddCol(0, Icon(10, C.Time, StoneSkin, C.Flags));
        EXPECT_EQ(DigitDraws(Grid), C.Expected) << C.Time << " flags " << C.Flags;
        // Unregistering each case's grid keeps its draws out of the next case's paint.
        Panel->UnRegisterChildWindow(Grid->GetHandle());
    }
    // A plain grid writes no digits and does not blink.
    ZStatusIconCtrl* Plain = MakeGrid(1);
    Plain->AddRow(-1);
    Plain->AddCol(0, Icon(10, 9));
    EXPECT_TRUE(DigitDraws(Plain).empty());
    Plain->OnTimer(ZSTATUSICON_BLINK_TIMER);
    EXPECT_EQ(Plain->GetIconItem(0, 0)->m_Alpha, 255);
    // Every texture draw of this paint has argument 5 at 0, where the normal grid in the next test
    // draws with 1.
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawTextureRect"))) EXPECT_EQ(C.Args(5).AsInt(), 0) << "plain mode";
}

// The backed icon's cell is 26. The back texture fills it at the control's origin, the icon is
// drawn inset at 1,1 and 24 x 24, and the next icon starts at x 26.
TEST_F(StatusIconTest, BackTextureWidensTheCellAndInsetsTheIcon) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 100, StoneSkin, SIF_SHOWN, IconBack));
    Grid->AddCol(0, Icon(12, 100, KeenMind));
    ASSERT_NE(Tex(IconBack), nullptr);
    EXPECT_EQ(Grid->GetIconItem(0, 0)->m_CellSize, 26);
    PaintCalls();
    const ZCRect R = Grid->GetWindowRect();
    EXPECT_EQ(TextureDraws(Tex(IconBack)),
              std::vector<std::string>{std::to_string(R.X) + "," + std::to_string(R.Y) + ",26,26"});
    EXPECT_EQ(RectDraws(Grid, Tex(StoneSkin)), std::vector<std::string>{"1,1,24,24"});
    EXPECT_EQ(RectDraws(Grid, Tex(KeenMind)), std::vector<std::string>{"26,0,24,24"});
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawTextureRect"))) EXPECT_EQ(C.Args(5).AsInt(), 1);
}

// Skill 14's data carries the hidden flag, so the item hides its time even though the script sent
// only SIF_SHOWN. IsMSHiddenTime answers 0 for level 2, for which there is no data.
TEST_F(StatusIconTest, HiddenTimeDrawsTheOverlayAndKeepsTheTimeOutOfTheTooltip) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(14, 20, Blessing, SIF_SHOWN, IconBack));
    ZStatusIconItem* Item = Grid->GetIconItem(0, 0);
    EXPECT_EQ(Item->m_bHiddenTime, 1);
    EXPECT_EQ(ZConsoleWnd::IsMSHiddenTime(14, 1), 1);
    EXPECT_EQ(ZConsoleWnd::IsMSHiddenTime(14, 2), 0) << "no data: told";
    // The script's time stands in the tooltip until the first count-down tick hides it.
    EXPECT_EQ(Item->Reserved, 20);
    EXPECT_EQ(Item->Tooltip.Lines.Num(), 1);
    // The first count-down tick sets Reserved to -1 and empties the tooltip lines, while the real
    // time keeps falling (20 to 19). GetItem then reports SIF_HIDDENTIME.
    Grid->OnTimer(ZSTATUSICON_COUNTDOWN_TIMER);
    EXPECT_EQ(Item->m_RemainTime, 19);
    EXPECT_EQ(Item->Reserved, -1);
    EXPECT_EQ(Item->Tooltip.Lines.Num(), 0);
    FStatusIconInfo Out;
    Grid->GetItem(0, 0, Out);
    EXPECT_TRUE(Out.Flags & SIF_HIDDENTIME);

    // Instead of digits, the debuff overlay is drawn over the icon's area, inset one pixel inside
    // the back texture like the icon.
    EXPECT_TRUE(DigitDraws(Grid).empty());
    const ZCRect R = Grid->GetWindowRect();
    UTexture* Overlay = Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.debuff"));
    ASSERT_NE(Overlay, nullptr);
    EXPECT_EQ(TextureDraws(Overlay),
              std::vector<std::string>{std::to_string(R.X + 1) + "," + std::to_string(R.Y + 1) + ",24,24"});

    Grid->OnTimer(ZSTATUSICON_COUNTDOWN_TIMER);
    EXPECT_EQ(Item->m_RemainTime, 18) << "the time still runs";
    EXPECT_EQ(Item->Reserved, -1);
    EXPECT_EQ(Item->Tooltip.Lines.Num(), 0);
}

// One tick lowers Reserved from 10 to 9, and the tooltip's single line must then read differently
// from before.
TEST_F(StatusIconTest, TheCountdownRefreshesTheTooltipTime) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 10));
    ZStatusIconItem* Item = Grid->GetIconItem(0, 0);
    ASSERT_EQ(Item->Tooltip.Lines.Num(), 1);
    const FString Before = Item->Tooltip.Lines(0).Value;
    Grid->OnTimer(ZSTATUSICON_COUNTDOWN_TIMER);
    EXPECT_EQ(Item->Reserved, 9);
    ASSERT_EQ(Item->Tooltip.Lines.Num(), 1);
    EXPECT_FALSE(FString(Item->Tooltip.Lines(0).Value).ExactEquals(Before)) << ToUtf8(Before);
}

// Three icons of 24 make the control 72 wide. The third has an empty icon name, so it takes a cell
// but is neither drawn nor hit.
TEST_F(StatusIconTest, HoveredIconShowsItsTooltipAtItsCell) {
    ZStatusIconCtrl* Grid = MakeGrid();
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 100));
    Grid->AddCol(0, Icon(12, 100, KeenMind));
    Grid->AddCol(0, Icon(10, 100, TEXT("")));  // no icon: neither drawn nor hit
    const ZCRect R = Grid->GetWindowRect();
    EXPECT_EQ(R.Width, 72.f);

    // x 30 falls inside the second cell (24 to 48), so that icon is hovered and its tooltip,
    // titled with the skill name Keen Mind, is drawn.
    Move(R.X + 30, R.Y + 5);
    PaintCalls();
    EXPECT_EQ(Grid->GetHoveredItem(), Grid->GetIconItem(0, 1));
    EXPECT_FALSE(CallsNamed(TEXT("DrawText")).empty()) << "the tooltip's text was drawn";
    bool bTitle = false;
    for (const FCanvasCall& C : CallsNamed(TEXT("DrawText")))
        if (C.Args(3).AsString().InStr(TEXT("Keen Mind")) >= 0) bTitle = true;
    EXPECT_TRUE(bTitle);

    // The shared edge belongs to both cells: the later one wins.
    Move(R.X + 24, R.Y + 5);
    PaintCalls();
    EXPECT_EQ(Grid->GetHoveredItem(), Grid->GetIconItem(0, 1));
    // x 60 lies in the third cell, which has no icon, so nothing is hovered and no tooltip text is
    // drawn.
    Move(R.X + 60, R.Y + 5);
    PaintCalls();
    EXPECT_EQ(Grid->GetHoveredItem(), nullptr);
    EXPECT_TRUE(CallsNamed(TEXT("DrawText")).empty());

    // Deleting icons forgets the hovered one at once.
    Move(R.X + 5, R.Y + 5);
    PaintCalls();
    ASSERT_EQ(Grid->GetHoveredItem(), Grid->GetIconItem(0, 0));
    Grid->DelItem(0, 0);
    EXPECT_EQ(Grid->GetHoveredItem(), nullptr);

    // Built with the no-tooltip flag set, this grid reports no hovered item even with the mouse
    // over its icon.
    ZStatusIconCtrl* Quiet = Add(NewWnd<ZStatusIconCtrl>(0, 1), "Quiet", 10, GridX, 200, 10, 10, ZWS_SHOW | ZWS_POSTPAINT);
    Quiet->AddRow(-1);
    Quiet->AddCol(0, Icon(10, 100));
    Move(Quiet->GetWindowRect().X + 5, Quiet->GetWindowRect().Y + 5);
    PaintCalls();
    EXPECT_EQ(Quiet->GetHoveredItem(), nullptr);
}

// Creating the grid registers two timers on the console: 505 every 1000 ms and 489 every 100 ms.
// The ticks of 0.5 s and 0.6 s add up to 1.1 s, so the count-down fires once (3 to 2) and the
// blink timer runs meanwhile. Unregistering the control leaves no live timer for it.
TEST_F(StatusIconTest, TimersRunOnTheConsoleAndStopWithTheControl) {
    ZStatusIconCtrl* Grid = MakeGrid();
    auto Timers = [&]() {
        std::vector<std::pair<INT, DWORD>> Out;
        for (const ZTimerInfo& T : Console->m_TimerList)
            if (T.Wnd == Grid && !T.bKilled) Out.push_back({T.Id, T.Interval});
        return Out;
    };
    EXPECT_EQ(Timers(), (std::vector<std::pair<INT, DWORD>>{{505, 1000}, {489, 100}}));
    Grid->AddRow(-1);
    Grid->AddCol(0, Icon(10, 3));
    Console->Tick(0.5f);
    Console->Tick(0.6f);
    EXPECT_EQ(Grid->GetIconItem(0, 0)->m_RemainTime, 2) << "one second went by";
    EXPECT_LT(Grid->GetIconItem(0, 0)->m_Alpha, 255);

    Panel->UnRegisterChildWindow(Grid->GetHandle());
    EXPECT_TRUE(Timers().empty());
}

}  // namespace
