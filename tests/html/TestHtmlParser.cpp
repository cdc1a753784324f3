// The page tokenizer: golden element lists for small pages, the entity and game-data code
// table (a name that holds its own code included), UTF-16LE files and the byte-order mark.
#include <climits>

#include "HtmlTestSupport.h"

namespace {

// One element as text: kind, "/" for an end tag or comment, 'text', then number=value
// for each attribute; elements joined by " | ".
std::string HtmlParserDump(const FHtmlElementList& List) {
    // Out builds the golden string in list order, with " | " between elements but none before the
    // first.
    std::string Out;
    for (INT i = 0; i < List.Num(); i++) {
        const HtmlElement& E = *List[i];
        if (i) Out += " | ";
        // An element whose IsStart is zero gets a leading "/" before its kind number; per the
        // cases, comments print this way too, so "<!-- a > b -->c" dumps as "/3 '<!-- a >'".
        Out += (E.IsStart ? "" : "/") + std::to_string(E.Kind);
        // Text is printed only when non-empty, so a bare tag shows just its kind, e.g. "21".
        if (!E.Text.IsEmpty()) Out += " '" + HtmlUtf8(E.Text) + "'";
        // Attributes print by number, not name, in stored order, e.g. "15 3=p.htm"; an attribute
        // with an empty value still prints as "5=".
        for (INT a = 0; a < E.NumAttributes; a++)
            Out += " " + std::to_string(E.Attributes[a].Number) + "=" + HtmlUtf8(E.Attributes[a].Value);
    }
    return Out;
}

// Each test uses the Parser member from FHtmlTest; the helpers return strings so each case is
// checked by one EXPECT_EQ.
class HtmlParserTest : public FHtmlTest {
protected:
    std::string Tokens(const FString& Page) {
        // A list made here must be released through ListParser::DeleteElementList; a null list
        // dumps as "<null>" and is still passed to the delete, which AttributeLookups shows
        // accepts null.
        FHtmlElementList* List = Parser.CreateElementList(*Page);
        std::string Out = List ? HtmlParserDump(*List) : "<null>";
        // Deleting after the dump is fine because Out holds copied text, not pointers into the
        // list.
        ListParser::DeleteElementList(List);
        return Out;
    }
    std::string Replaced(const FString& Text) {
        // ReplaceEntities edits its argument in place, so a copy keeps the caller's text
        // unchanged.
        FString S = Text;
        ListParser::ReplaceEntities(S);
        return HtmlUtf8(S);
    }
};

TEST_F(HtmlParserTest, GoldenElementLists) {
    struct FCase {
        const char* Page;
        const char* Tokens;
        const char* Why;
    } Cases[] = {
        {"<b x>bold</b>", "21 | 1 'bold' | /21", "a letter after < opens a tag"},
        {"< b>bold", "21 | 1 'bold'", "blanks between < and the name"},
        {"a <= b", "1 'a' | 1 '<= b'", "< before a non-letter stays text"},
        {"one\r\ntwo\nthree", "1 'onetwothree'", "line breaks join without a blank"},
        {"<A ACTION=\"go now\">x</A>", "15 1=go now | 1 'x' | /15", "quoted value without the marks"},
        {"<A HREF=\"p.htm\">x</A>", "15 3=p.htm | 1 'x' | /15", "HREF is accepted and kept"},
        {"<a link=page2 msg>x", "15 4=page2 5= | 1 'x'", "names are upper-cased; no = gives an empty value"},
        {"<TD WIDTH=50%>", "43 8=50%", "the per-cent sign stays in the value"},
        {"<BR CLEAR=all>x", "16 | 1 'x'", "BR takes no attributes and is still BR"},
        {"<TR ALIGN=left>", "42", "TR likewise"},
        {"a<BR/>b", "1 'a' | 2 '<BR/>' | 1 'b'", "a slash after the name makes an unknown tag"},
        {"<TITLE>Word</TITLE>\r\n<BODY>", "4 'Word' | /4 | 45", "title text; no element for the line break"},
        {"<!-- a > b -->c", "/3 '<!-- a >' | 1 'b -->c'", "a comment ends at its first >"},
        {"<!-- a <= b", "/3 '<!-- a ' | 1 '<= b'", "or before a <"},
        {"x<EXTEND>hid<b>y</b></EXTEND>z", "1 'x' | 5 '<EXTEND>hid<b>y</b></EXTEND>' | 1 'z'",
         "an extend block swallows its content"},
        {"x<EXTEND>never ends", "1 'x' | 5 '<EXTEND>never ends'", "an unended extend block runs to the end"},
        {"<TEXTCODE>", "1 '<TEXTCODE>'", "the text-code tag is shown as written"},
        {"<TEXTCODE &amp;>", "1 '<TEXTCODE &>'", "with its entities replaced, as in a text run"},
        {"<UNKNOWN>", "2 '<UNKNOWN>'", "the table's own unknown row"},
        {"<blink>x</blink>", "2 '<blink>' | 1 'x' | /2 '</blink>'", "tags not in the table"},
        {"a <FONT COLOR=FF0000> b </FONT> c", "1 'a ' | 20 1=FF0000 | 1 ' b ' | /20 | 1 ' c'",
         "blanks next to FONT are kept"},
        {"a <B> b </B> c", "1 'a' | 21 | 1 'b' | /21 | 1 'c'", "elsewhere trimmed at both ends"},
        {"x <B>   <B>", "1 'x' | 21 | 21", "a run of blanks alone is dropped"},
        {"<A ACTION=\"unended", "15 1=unended", "an unended quote runs to the end"},
        {"<IMG SRC=a<B>", "6 2=a | 21", "a < ends the tag and starts the next"},
        {"<FONT =x \"q\" COLOR=1>", "20 1=1", "values without names are dropped"},
        {"a<", "1 'a' | 1 '<'", "a lone < at the end"},
        {"<!x>y", "2 '<!x>' | 1 'y'", "a ! before the name is skipped"},
        {"</ TD>", "/43", "blanks after the slash"},
    };
    // Pages are written as UTF-8 literals and converted with appFromUTF8 before tokenizing; Why
    // names the failing case.
    for (const FCase& C : Cases) EXPECT_EQ(Tokens(appFromUTF8(C.Page)), C.Tokens) << C.Why;
}

TEST_F(HtmlParserTest, EntitiesAndGameDataCodes) {
    struct FCase {
        const char* Text;
        const char* Result;
        const char* Why;
    } Cases[] = {
        {"&amp;lt;", "<", "an & left by a replacement forms a new entity"},
        {"&amp;amp;", "&", "the same with amp"},
        {"&gt;", "> ", "greater-than gains a blank"},
        {"a&#10;b", "a\nb", "numeric line feed"},
        {"&nbsp;&apos;&quot;&#160;", " '\" ", "the other entities"},
        {"&@7001;", "Warden Ilsa", "NPC name"},
        {"[&@7001;][&@7001;]", "[Warden Ilsa][Warden Ilsa]", "every occurrence"},
        {"&@;x&@7001;", ";x&@7001;", "an empty number ends that code's expansion"},
        {"&@0;x&@7001;", ";x&@7001;", "so does the number 0"},
        {"&@7001;&@0;&@7001;", "Warden Ilsa;&@7001;", "after a valid one too"},
        {"&#65;", "Brass Sword", "a numeric reference is an item code"},
        {"&#999;", "-", "an unknown item"},
        {"&$5;", "Five", "system string"},
        {"&%1;/&^1;/&*1;", "Greywater Keep/the lord/the ford", "castle texts"},
        {"&%2;", "-", "an unknown castle"},
        {"&@7001", "&@7001", "no semicolon: left as it is"},
        {"&@ 7001;", "Warden Ilsa", "blanks before the number"},
        {"&@7100;!", "Echo &@7100; Echo!", "a name holding its own code is inserted once"},
        {"&$6;&$6;", "six holds &$6; itselfsix holds &$6; itself", "each code once, then on after the name"},
        {"&amp;@7001;", "Warden Ilsa", "entities first, then codes"},
    };
    // The same conversion applies; the result is compared as UTF-8 via HtmlUtf8.
    for (const FCase& C : Cases) EXPECT_EQ(Replaced(appFromUTF8(C.Text)), C.Result) << C.Why;
}

TEST_F(HtmlParserTest, LongNumberTextsAreReadWithoutOverflow) {
    // A number text of any length saturates instead of overflowing and names nothing.
    EXPECT_EQ(Replaced(FString(TEXT("&@")) + FString(600, '9') + TEXT(";x")), "-x");
    // Leading zeros do not saturate: 600 zeros and then 7001 still read as 7001.
    EXPECT_EQ(Replaced(FString(TEXT("&@")) + FString(600, '0') + TEXT("7001;")), "Warden Ilsa");
    EXPECT_EQ(HtmlAtoi(TEXT("99999999999")), INT_MAX);
    EXPECT_EQ(HtmlAtoi(TEXT("-99999999999")), INT_MIN);
    // HtmlAtoi skips leading blanks, takes a sign and stops at the first non-digit; a text
    // starting with a letter, like "x12", gives 0.
    EXPECT_EQ(HtmlAtoi(TEXT("  -12x")), -12);
    EXPECT_EQ(HtmlAtoi(TEXT("x12")), 0);
}

TEST_F(HtmlParserTest, EntitiesApplyToTextRunsOnly) {
    // The ACTION value keeps "&amp;" as written, while the text run after the tag has both the
    // entity and the game-data code replaced.
    EXPECT_EQ(Tokens(TEXT("<A ACTION=\"a&amp;b\">&amp;&@7001;")), "15 1=a&amp;b | 1 '&Warden Ilsa'");
}

TEST_F(HtmlParserTest, ByteOrderMarkIsNotShown) {
    // The mark U+FEFF is dropped, and the two blanks after it are trimmed as leading blanks of the
    // run.
    EXPECT_EQ(Tokens(FString(TEXT("\xFEFF  hi"))), "1 'hi'");
    EXPECT_EQ(Tokens(FString(TEXT("\xFEFF<B>hi"))), "21 | 1 'hi'");
}

TEST_F(HtmlParserTest, ReadsWholeFileAsUtf16LittleEndian) {
    // "<B>x" with a byte-order mark, and an odd trailing byte that pairs with a zero.
    WriteGameBytes("Html/a.htm", {0xFF, 0xFE, '<', 0, 'B', 0, '>', 0, 'x', 0, 'y'});
    const TCHAR* Text = Parser.ReadHtmlFile(TEXT("../Html/a.htm"));
    ASSERT_NE(Text, nullptr);
    // The byte count is checked exactly, so any change in how the buffer is padded or terminated
    // shows up here.
    EXPECT_EQ(Parser.GetFileBytes().Num(), 13);
    EXPECT_EQ(Text[0], 0xFEFF);  // kept in the buffer: positions in the file stay
    // Skipping index 0 shows the rest decoded as "<B>xy", with the odd byte becoming 'y'.
    EXPECT_EQ(HtmlUtf8(FString(Text + 1)), "<B>xy");
    FHtmlElementList* List = Parser.CreateElementList(Text);
    // Tokenizing the raw buffer, mark included, gives the same elements as text without the mark.
    EXPECT_EQ(HtmlParserDump(*List), "21 | 1 'xy'");
    ListParser::DeleteElementList(List);

    // A missing file returns null and empties the byte buffer, so the previous file's bytes do not
    // linger.
    EXPECT_EQ(Parser.ReadHtmlFile(TEXT("../Html/missing.htm")), nullptr);
    EXPECT_EQ(Parser.GetFileBytes().Num(), 0);
    WriteGameBytes("Html/empty.htm", {});
    // An empty file is not an error: it yields a non-null text that is empty.
    const TCHAR* Empty = Parser.ReadHtmlFile(TEXT("../Html/empty.htm"));
    ASSERT_NE(Empty, nullptr);
    EXPECT_EQ(Empty[0], 0);
}

TEST_F(HtmlParserTest, AttributeLookups) {
    // One EDIT tag with a padded WIDTH, a repeated VAR and a LENGTH that has no value.
    FHtmlElementList* List = Parser.CreateElementList(TEXT("<EDIT WIDTH=\" 40px\" VAR=n VAR=m LENGTH>"));
    ASSERT_EQ(List->Num(), 1);
    const HtmlElement& E = *(*List)[0];
    EXPECT_TRUE(E.HasAttribute(HA_Edit_Var));
    EXPECT_FALSE(E.HasAttribute(HA_Edit_Action));
    // VAR appears twice, and the lookup returns the first, "n".
    EXPECT_EQ(HtmlUtf8(E.GetAttribute(HA_Edit_Var)), "n");  // the first occurrence
    EXPECT_EQ(E.GetAttribute(HA_Edit_Action), nullptr);
    // " 40px" reads as 40: the leading blank is skipped and reading stops at "p".
    EXPECT_EQ(E.GetAttributeInt(HA_Edit_Width, 0), 40);
    // LENGTH is present but empty, so it reads as 0 rather than the default 7; only an absent
    // attribute, like HEIGHT, falls back to its default of 15.
    EXPECT_EQ(E.GetAttributeInt(HA_Edit_Length, 7), 0);  // present but empty
    EXPECT_EQ(E.GetAttributeInt(HA_Edit_Height, 15), 15);
    ListParser::DeleteElementList(List);
    ListParser::DeleteElementList(nullptr);
}

}  // namespace
