// Layout objects and text flow: positions and recorded draws for small pages (a fixed font:
// 7 pixels a character, lines 12 high, a text run 18 high with its 6 pixels of spacing),
// colour ranges, links, centring, line breaks, controls handed to the viewer, the bounded
// buffers and the guarded page-build state.
#include "HtmlTestSupport.h"

namespace {

class HtmlLayoutTest : public FHtmlTest {
protected:
    static ZCHtmlObject* Child(ZCHtmlFrame* F, INT i) { return F && i < F->Children.Num() ? F->Children[i] : nullptr; }
    // Formats an object as "X,Y WxH", e.g. "0,18 1x9" for a BR below an 18-high run.
    static std::string Pos(const ZCHtmlObject* O) {
        return O ? std::to_string(O->X) + "," + std::to_string(O->Y) + " " + std::to_string(O->Width) + "x" +
                       std::to_string(O->Height)
                 : "<none>";
    }
};

// The expected values match starting from 0xFF and shifting in one hex digit per character: "12"
// gives 0x0000FF12, and six digits give 0xFFRRGGBB. A '#' or a non-digit stops the reading at
// once, leaving 0x000000FF; a null text gives 0 instead.
TEST_F(HtmlLayoutTest, MatchedColours) {
    struct FCase {
        const TCHAR* Text;
        DWORD Colour;
        const char* Why;
    } Cases[] = {
        {nullptr, 0, "no text"},
        {u"LEVEL", 0xFFFFCC00u, "the level colour"},
        {u"level", 0x000000FFu, "only the exact word: the prefix alone is read"},
        {u"FF0000", 0xFFFF0000u, "six digits: opaque"},
        {u"00ff80", 0xFF00FF80u, "lower-case digits"},
        {u"#FF0000", 0x000000FFu, "a number sign stops the digits: transparent blue"},
        {u"12", 0x0000FF12u, "two digits"},
        {u"123456789", 0xFFFFFFFFu, "past 32 bits"},
        {u"", 0x000000FFu, "an empty value reads the prefix"},
    };
    for (const FCase& C : Cases) EXPECT_EQ(GetMatchedColor(C.Text), C.Colour) << C.Why;
}

// Each draw reads "x,y box W offset O 'text' colour [first-last:colour]", with inclusive character
// indices: "two" in "one two three" is 4-6. Centring: "abcd" is 4 * 7 = 28 wide, so (100 - 28) / 2
// = 36.
TEST_F(HtmlLayoutTest, FlowAndDraws) {
    struct FCase {
        const char* Page;
        INT Width;
        std::vector<std::string> Draws;
        const char* Why;
    } Cases[] = {
        {"<HTML>one <FONT COLOR=FF0000>two</FONT> three</HTML>", 300,
         {"0,0 box 300 offset 0 'one two three' FFDCDCDC [4-6:FFFF0000]"},
         "plain, coloured and plain runs draw as one text with one range"},
        {"<HTML>ab<BR>cd</HTML>", 300,
         {"0,0 box 300 offset 0 'ab' FFDCDCDC []", "0,27 box 300 offset 0 'cd' FFDCDCDC []"},
         "BR: the next text at x 0, 9 pixels below the line"},
        {"<HTML>ab<BR1>cd</HTML>", 300,
         {"0,0 box 300 offset 0 'ab' FFDCDCDC []", "0,18 box 300 offset 0 'cd' FFDCDCDC []"},
         "BR1: directly on the next line"},
        {"<HTML>ab<P>cd</HTML>", 300, {"0,0 box 300 offset 0 'abcd' FFDCDCDC []"},
         "no break element: the second text continues the line"},
        {"<HTML><FONT COLOR=LEVEL>lv</FONT><BR><FONT COLOR=#00FF00>hx</FONT></HTML>", 300,
         {"0,0 box 300 offset 0 'lv' FFDCDCDC [0-1:FFFFCC00]", "0,27 box 300 offset 0 'hx' FFDCDCDC [0-1:000000FF]"},
         "LEVEL, and a number sign giving transparent blue"},
        {"<HTML><FONT>x</FONT>y</HTML>", 300, {"0,0 box 300 offset 0 'xy' FFDCDCDC []"},
         "FONT without COLOR colours nothing"},
        {"<HTML>a</CENTER></FONT>b</HTML>", 300, {"0,0 box 300 offset 0 'ab' FFDCDCDC []"},
         "unmatched end tags change nothing"},
        {"<HTML><CENTER>ab<FONT>cd</FONT></CENTER></HTML>", 100, {"36,0 box 100 offset 36 'abcd' FFDCDCDC []"},
         "a centred pair starts at (W - sum of widths) / 2"},
        {"<HTML>aaaa bbbb cccc</HTML>", 70,
         {"0,0 box 70 offset 0 'aaaa bbbb cccc' FFDCDCDC []"}, "wrapped in the frame's width"},
    };
    for (const FCase& C : Cases) {
        ZCHtmlFrame* Page = Build(*appFromUTF8(C.Page), C.Width);
        ASSERT_NE(Page, nullptr);
        EXPECT_EQ(DrawTexts(Page), C.Draws) << C.Why;
    }
}

// Heights add up as 18 per run, 9 per BR and 0 per BR1: "cd" sits at 18 + 9 = 27, "ef" at 27 + 18
// = 45, and the page ends at 45 + 18 = 63. The run at 45 is 28 wide because P does not break, so
// it leads the four characters "efgh".
TEST_F(HtmlLayoutTest, PositionsOfRunsAndBreaks) {
    ZCHtmlFrame* Page = Build(TEXT("<HTML>ab<BR>cd<BR1>ef<P>gh</HTML>"), 300);
    ASSERT_EQ(Page->Children.Num(), 6);
    EXPECT_EQ(Pos(Child(Page, 0)), "0,0 14x18");
    EXPECT_EQ(Pos(Child(Page, 1)), "0,18 1x9");
    EXPECT_EQ(Pos(Child(Page, 2)), "0,27 14x18");
    EXPECT_EQ(Pos(Child(Page, 3)), "0,45 1x0");
    EXPECT_EQ(Pos(Child(Page, 4)), "0,45 28x18");  // leads "efgh"
    EXPECT_EQ(Child(Page, 5)->Y, 45);             // on the same line
    EXPECT_EQ(Page->Height, 63);
    EXPECT_EQ(Page->GetContentBottom(), 63);
    // A wrapped chain: the text after it starts on the chain's last line.
    ZCHtmlFrame* Wrapped = Build(TEXT("<HTML>aaaa bbbb<BR>c</HTML>"), 50);
    // At width 50, "aaaa bbbb" wraps to two lines, 12 + 12 + 6 = 30 high and 4 * 7 = 28 wide. The
    // BR is child 1, so "c" lands at 30 + 9 = 39.
    EXPECT_EQ(Pos(Child(Wrapped, 0)), "0,0 28x30");
    EXPECT_EQ(Child(Wrapped, 2)->Y, 39);
}

TEST_F(HtmlLayoutTest, CentredImagesAndTexts) {
    ZCHtmlFrame* Page = Build(TEXT("<HTML><CENTER><IMG SRC=Pkg.Pic WIDTH=40 HEIGHT=10>ab</CENTER></HTML>"), 100);
    // The 40-wide image centres at (100 - 40) / 2 = 30. "ab" goes below it at y 10, centred at
    // (100 - 14) / 2 = 43.
    EXPECT_EQ(Pos(Child(Page, 0)), "30,0 40x10");
    EXPECT_EQ(Child(Page, 1)->X, 43);
    EXPECT_EQ(Child(Page, 1)->Y, 10);
    // An image wider than the page widens the frame and sits at 0.
    ZCHtmlFrame* Wide = Build(TEXT("<HTML><CENTER><IMG SRC=Pkg.Pic WIDTH=140 HEIGHT=10></CENTER></HTML>"), 100);
    EXPECT_EQ(Child(Wide, 0)->X, 0);
    EXPECT_EQ(Wide->Width, 140);
    // Each of the two builds asks the site for the texture once.
    EXPECT_EQ(Site.Log, (std::vector<std::string>{"texture 'Pkg.Pic'", "texture 'Pkg.Pic'"}));
    Canvas->ClearCalls();
    Page->Draw(Device);
    ASSERT_EQ(Canvas->FindCalls(TEXT("DrawTexture")).Num(), 1);
    // Only Page is drawn after clearing, so exactly one texture draw appears, at x 30.
    EXPECT_EQ(Canvas->FindCalls(TEXT("DrawTexture"))[0]->Args[0].AsInt(), 30);
}

// The link covers only "link": the site logs kind 2 with w28 (4 * 7), and the run after it starts
// at x 28. In ' after more', "more" is at indices 7-10.
TEST_F(HtmlLayoutTest, OnlyTheFirstRunAfterALinkIsTheLink) {
    ZCHtmlFrame* Page = Build(TEXT("<HTML><A ACTION=\"buy 5\" MSG=\"sure?\"><FONT COLOR=00FF00>link</FONT> after ")
                              TEXT("<FONT COLOR=0000FF>more</FONT></A></HTML>"),
                              300);
    EXPECT_EQ(DrawTexts(Page), (std::vector<std::string>{
                                   "0,0 box 300 offset 0 'link' FF00FF00 [0-3:FF00FF00]",
                                   "28,0 box 300 offset 28 ' after more' FFDCDCDC [7-10:FF0000FF]",
                               }));
    EXPECT_EQ(Site.Log, (std::vector<std::string>{"link 2 at 0,0 w28 target 'buy 5' caption 'sure?'"}));
    EXPECT_EQ(Site.Links[0].LinkEnd, 28);
}

// LINK gives kind 1 and drops MSG, CMD gives kind 8 with its value as the caption, and HREF alone
// logs nothing.
TEST_F(HtmlLayoutTest, LinkKinds) {
    struct FCase {
        const char* Page;
        std::vector<std::string> Log;
        const char* Why;
    } Cases[] = {
        {"<A LINK=help2.htm MSG=x>go</A>", {"link 1 at 0,0 w14 target 'help2.htm' caption ''"}, "a page link has no message"},
        {"<A CMD=/sit>sit</A>", {"link 8 at 0,0 w21 target '' caption '/sit'"}, "a command link"},
        {"<A LINK=p1>a</A><A CMD=/c>b</A>", {"link 1 at 0,0 w7 target 'p1' caption ''", "link 8 at 7,0 w7 target '' caption '/c'"},
         "the target of a link stays for a command link"},
        {"<A HREF=x.htm>plain</A>", {}, "HREF alone makes no link"},
        {"<A LINK=p>a</A>b", {"link 1 at 0,0 w7 target 'p' caption ''"}, "the end tag ends the link"},
    };
    for (const FCase& C : Cases) {
        Site.Log.clear();
        Build(*(FString(TEXT("<HTML>")) + appFromUTF8(C.Page) + TEXT("</HTML>")), 300);
        EXPECT_EQ(Site.Log, C.Log) << C.Why;
    }
}

// Controls are stacked with a 9-pixel break after each: 0, 20 + 9 = 29, 29 + 21 + 9 = 59, 59 + 46
// + 9 = 114, 114 + 21 + 9 = 144. Without sizes, an edit is 50x21, a multi-line edit 50x46, a combo
// box 30x21 and a button 10x10. A button without FORE or BACK gets the default black and white
// textures. The combo box passes LIST as its target.
TEST_F(HtmlLayoutTest, ControlsHandedToTheViewer) {
    Build(TEXT("<HTML><BUTTON ACTION=buy VALUE=OK WIDTH=40 HEIGHT=20><BR>")
          TEXT("<EDIT VAR=qty ACTION=set TYPE=number LENGTH=3><BR>")
          TEXT("<MULTIEDIT VAR=note><BR>")
          TEXT("<COMBOBOX LIST=a;b SEL=1 VAR=pick><BR>")
          TEXT("<BUTTON FORE=Pkg.F BACK=Pkg.B></HTML>"),
          300);
    EXPECT_EQ(Site.Log,
              (std::vector<std::string>{
                  "control 3 at 0,0 40x20 name '' target 'buy' caption 'OK' fore 'Default.BlackTexture' back "
                  "'Default.WhiteTexture' type 0 max 0 sel 0",
                  "control 5 at 0,29 50x21 name 'qty' target 'set' caption '' fore '' back '' type 3 max 3 sel 0",
                  "control 4 at 0,59 50x46 name 'note' target '' caption '' fore '' back '' type 0 max 0 sel 0",
                  "control 7 at 0,114 30x21 name 'pick' target 'a;b' caption '' fore '' back '' type 0 max 0 sel 1",
                  "control 3 at 0,144 10x10 name '' target '' caption '' fore 'Pkg.F' back 'Pkg.B' type 0 max 0 sel 0",
              }));
}

// TYPE is matched case by case: "PASSWORD" and unknown values give 0, and no case here yields 1.
TEST_F(HtmlLayoutTest, EditTypes) {
    struct FCase {
        const char* Type;
        INT EditType;
    } Cases[] = {{"normal", 0}, {"password", 2}, {"number", 3}, {"date", 4}, {"time", 5}, {"PASSWORD", 0}, {"other", 0}};
    for (const FCase& C : Cases) {
        ZCHtmlFrame* Page = Build(*(FString(TEXT("<HTML><EDIT TYPE=")) + appFromUTF8(C.Type) + TEXT("></HTML>")), 300);
        ASSERT_EQ(Page->Children.Num(), 1);
        // The EDIT is the page's only child, and its EditType is read through ZCHtmlTagInfo.
        EXPECT_EQ(static_cast<ZCHtmlTagInfo*>(Child(Page, 0))->EditType, C.EditType) << C.Type;
    }
}

TEST_F(HtmlLayoutTest, LinkTargetAndMessageAreBounded) {
    const FString Long(300, 'a');
    Build(*(FString(TEXT("<HTML><A ACTION=\"")) + Long + TEXT("\" MSG=\"") + Long + TEXT("\">x</A></HTML>")), 300);
    ASSERT_EQ(Site.Links.size(), 1u);
    // The 300-character ACTION and MSG are each cut to one character short of HTML_LINK_BUFFER.
    EXPECT_EQ(Site.Links[0].Target.Len(), HTML_LINK_BUFFER - 1);
    EXPECT_EQ(Site.Links[0].Caption.Len(), HTML_LINK_BUFFER - 1);
}

TEST_F(HtmlLayoutTest, ThaiBufferIsBounded) {
    GQ5ThaiHtmlMode = 1;
    const FString Run(800, 'k');
    Build(*(FString(TEXT("<HTML>")) + Run + TEXT("<B>") + Run + TEXT("<BR>tail</HTML>")), 300);
    // The mode is cleared before the ASSERTs, because a failing ASSERT returns early and would
    // otherwise leave Thai mode on for later tests.
    GQ5ThaiHtmlMode = 0;
    // The first 800-character run is cut to one short of HTML_THAI_BUFFER. After the BR, "tail" is
    // handed over separately with the page's width of 300.
    ASSERT_EQ(Site.Thai.size(), 2u);
    EXPECT_EQ(Site.Thai[0].Len(), HTML_THAI_BUFFER - 1);
    EXPECT_EQ(HtmlUtf8(Site.Thai[1]), "tail");
    EXPECT_EQ(Site.ThaiWidths[1], 300);
}

TEST_F(HtmlLayoutTest, APageBuildNeverReenters) {
    // A viewer whose link window asks for a page while this one is being laid out.
    ZCHtmlFrame* Inner = reinterpret_cast<ZCHtmlFrame*>(1);
    Site.OnLink = [&] {
        FHtmlElementList* List = Parser.CreateElementList(TEXT("<HTML><CENTER>other</CENTER></HTML>"));
        Inner = ZCHtmlFrame::BuildPage(*List, &Site, 0, 100, 0);
        ListParser::DeleteElementList(List);
        HtmlResetBuildState();
    };
    // The callback fires for both links, including the one inside CENTER. Its nested build is
    // refused each time, yet the outer build still records "q" and ends with bBuilding clear.
    ZCHtmlFrame* Page = Build(TEXT("<HTML><A LINK=p>a</A><CENTER><A LINK=q>b</A></CENTER></HTML>"), 100);
    ASSERT_NE(Page, nullptr);
    EXPECT_EQ(Inner, nullptr);
    EXPECT_EQ(Site.Links.size(), 2u);
    EXPECT_EQ(HtmlUtf8(Site.Links[1].Target), "q");
    EXPECT_FALSE(GHtmlBuildState().bBuilding);
    // Once the build is over, the next one runs.
    Site.OnLink = nullptr;
    // With the callback removed, a fresh build succeeds, so the guard does not stay set after a
    // build.
    EXPECT_NE(Build(TEXT("<HTML>x</HTML>"), 100), nullptr);
}

TEST_F(HtmlLayoutTest, RightAlignedCellRunEndsAtTheCellEdge) {
    ZCHtmlFrame* Page = Build(TEXT("<HTML><TABLE><TR><TD WIDTH=100 ALIGN=right>ab</TD></TR></TABLE></HTML>"), 300);
    ZCHtmlTable* Table = static_cast<ZCHtmlTable*>(Child(Page, 0));
    ASSERT_EQ(Table->Rows.Num(), 1);
    ZCHtmlFrame* Cell = Table->Rows[0][0];
    ZCHtmlObject* Run = Child(Cell, 0);
    ASSERT_NE(Run, nullptr);
    // With ALIGN=right, the run's right edge meets the cell's edge. AlignedX equals X, so no
    // second shift is applied when drawing.
    EXPECT_EQ(Run->X + Run->Width, Cell->Width);
    EXPECT_EQ(Run->AlignedX, Run->X);
}

}  // namespace
