// Community board pages from their parts: ready HTML, the joined page, the post page with
// its field placeholders, the edit page whose title, content and writer go to the form, and
// other players' field values that try to add markup to the page.
#include "HtmlBoardPage.h"
#include "TestSupport.h"

#include <string>
#include <vector>

namespace {

std::string BoardUtf8(const FString& S) { return appToUTF8(S); }

// A part as the server sends it: code, backspace, content.
FString BoardPart(const TCHAR* Code, const FString& Content) { return FString(Code) + FString::Chr(0x0008) + Content; }

// Fields joined by backspaces.
FString BoardFields(std::initializer_list<const TCHAR*> Fields) {
    FString Out;
    bool First = true;
    for (const TCHAR* F : Fields) {
        if (!First) Out += FString::Chr(0x0008);
        Out += F;
        First = false;
    }
    return Out;
}

class FBoardPageTest : public FVelpaneTest {
protected:
    // Feeds the texts in order and gives "-" for each text that completed nothing, else
    // "<kind>:<html>".
    std::vector<std::string> Feed(const std::vector<FString>& Texts) {
        std::vector<std::string> Out;
        for (const FString& T : Texts) {
            FBoardPage Page;
            if (Assembler.Take(*T, Page))
                Out.push_back(std::to_string(Page.Kind) + ":" + BoardUtf8(Page.Html));
            else
                Out.push_back("-");
            Last = Page;
        }
        return Out;
    }
    FBoardPageAssembler Assembler;
    FBoardPage Last;
};

TEST_F(FBoardPageTest, PagesFromTheirParts) {
    const FString Template = TEXT("<p><!--ROOT_BID-->|<!--THREAD_ORDER-->|<!--BID-->|<!--STEP-->|<!--TITLE-->"
                                  "<!--COMMENT--><!--THREAD--></p>");
    const struct {
        const char* Why;
        std::vector<FString> Texts;
        std::vector<std::string> Expected;
    } Cases[] = {
        {"ready HTML loads at once", {TEXT("<html>home</html>")}, {"0:<html>home</html>"}},
        {"joined page after the third part",
         {BoardPart(TEXT("101"), TEXT("<a>")), BoardPart(TEXT("102"), TEXT("")), BoardPart(TEXT("103"), TEXT("</a>"))},
         {"-", "-", "1:<a></a>"}},
        {"post page: three parts show nothing, the fourth builds it",
         {BoardPart(TEXT("1"), Template), BoardPart(TEXT("2"), BoardFields({TEXT("5"), TEXT("2"), TEXT("9")})),
          BoardPart(TEXT("3"), TEXT("<i>c</i>")), BoardPart(TEXT("4"), TEXT("<b>t</b>"))},
         {"-", "-", "-", "2:<p>5|2|9|<!--STEP-->|<!--TITLE--><i>c</i><b>t</b></p>"}},
        {"parts in any order",
         {BoardPart(TEXT("4"), TEXT("T")), BoardPart(TEXT("3"), TEXT("C")), BoardPart(TEXT("2"), TEXT("x")),
          BoardPart(TEXT("1"), TEXT("<!--COMMENT-->[<!--ROOT_BID-->]<!--THREAD-->"))},
         {"-", "-", "-", "2:<!--COMMENT-->[x]T"}},
        {"a placeholder at the very start is not replaced",
         {BoardPart(TEXT("1"), TEXT("<!--ROOT_BID-->,<!--ROOT_BID-->")), BoardPart(TEXT("2"), TEXT("7")),
          BoardPart(TEXT("3"), TEXT("")), BoardPart(TEXT("4"), TEXT(""))},
         {"-", "-", "-", "2:<!--ROOT_BID-->,7"}},
        {"leading backspaces before the code", {FString::Chr(0x0008) + BoardPart(TEXT("101"), TEXT("a")),
                                                BoardPart(TEXT("102"), TEXT("b")), BoardPart(TEXT("103"), TEXT("c"))},
         {"-", "-", "1:abc"}},
        {"unknown code and empty texts ignored",
         {BoardPart(TEXT("7"), TEXT("x")), FString(), BoardPart(TEXT("101"), TEXT("a")), BoardPart(TEXT("102"), TEXT("b")),
          BoardPart(TEXT("103"), TEXT("c"))},
         {"-", "-", "-", "-", "1:abc"}},
        {"a repeated part counts twice (the page is built early)",
         {BoardPart(TEXT("101"), TEXT("a")), BoardPart(TEXT("101"), TEXT("b")), BoardPart(TEXT("102"), TEXT("c"))},
         {"-", "-", "1:bc"}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Assembler = FBoardPageAssembler();
        EXPECT_EQ(Feed(C.Texts), C.Expected);
    }
}

// A shown page empties its buffers and counter: the next page starts from nothing.
TEST_F(FBoardPageTest, AShownPageEmptiesItsParts) {
    Feed({BoardPart(TEXT("1"), TEXT("x<!--BID-->")), BoardPart(TEXT("2"), TEXT("a\bb\bc")), BoardPart(TEXT("3"), TEXT("")),
          BoardPart(TEXT("4"), TEXT(""))});
    EXPECT_EQ(Last.Kind, BOARDPAGE_Post);
    EXPECT_EQ(Assembler.GetLastKind(), BOARDPAGE_Post);
    EXPECT_EQ(Assembler.GetPostCount(), 0);
    for (INT i = BOARDPART_Template; i <= BOARDPART_Thread; i++) {
        EXPECT_TRUE(Assembler.GetPart(i).IsEmpty()) << i;
    }
    EXPECT_EQ(Feed({BoardPart(TEXT("4"), TEXT("t"))}), std::vector<std::string>{"-"});
    EXPECT_EQ(Assembler.GetPostCount(), 1);
}

// Other players' titles, texts and names are written as text: the markup of a hostile post
// (a command link, a form, a fake placeholder) reaches the page as entities; the templates
// and the server's comment and thread parts stay markup.
TEST_F(FBoardPageTest, HostileFieldValuesAreEscaped) {
    const FString Fields = BoardFields({TEXT("1"), TEXT("2"), TEXT("3"), TEXT("<!--TITLE-->"), TEXT("5"), TEXT("6"),
                                        TEXT("Eve<a cmd=\"//kill\">x</a>"), TEXT("8"), TEXT("9"), TEXT("10"),
                                        TEXT("Eve & co"), TEXT("<button action=\"bypass -h x\">"),
                                        TEXT("a > b")});
    EXPECT_EQ(Feed({BoardPart(TEXT("1"), TEXT("<p><!--STEP-->|<!--CHAR_NAME-->|<!--WRITER-->|<!--TITLE-->|"
                                              "<!--CONTENT--><!--COMMENT--></p>")),
                    BoardPart(TEXT("2"), Fields), BoardPart(TEXT("3"), TEXT("<a link=\"c.htm\">c</a>")),
                    BoardPart(TEXT("4"), TEXT(""))})
                  .back(),
              "2:<p>&lt;!--TITLE--&gt;|Eve&lt;a cmd=\"//kill\"&gt;x&lt;/a&gt;|Eve &amp; co|"
              "&lt;button action=\"bypass -h x\"&gt;|a &gt; b<a link=\"c.htm\">c</a></p>");
    EXPECT_EQ(BoardUtf8(BoardEscapeField(TEXT("<&>\"'x"))), "&lt;&amp;&gt;\"'x");
}

// The edit page: the fields through <!--STATUS--> fill the form template, except the
// writer, title and content, which go into the form's controls (a single blank is none).
TEST_F(FBoardPageTest, EditPageValuesGoToTheForm) {
    const FString Template = TEXT("<form><!--BID-->|<!--WRITER-->|<!--TITLE-->|<!--STATUS-->|<!--IP--></form>");
    const struct {
        const char* Why;
        const TCHAR* Writer;
        const TCHAR* Title;
        const TCHAR* Content;
        std::vector<INT> EditValues;  // for edits 0..2
        const char* Html;
    } Cases[] = {
        {"blank writer: the title into every edit", TEXT(" "), TEXT("Re: <hi>"), TEXT(" "),
         {BOARDFIELD_Title, BOARDFIELD_Title, BOARDFIELD_Title},
         "<form>3|<!--WRITER-->|<!--TITLE-->|st&lt;1&gt;|<!--IP--></form>"},
        {"writer into the first edit, title into the rest", TEXT("Bob"), TEXT("T"), TEXT("body <b>"),
         {BOARDFIELD_Writer, BOARDFIELD_Title, BOARDFIELD_Title},
         "<form>3|<!--WRITER-->|<!--TITLE-->|st&lt;1&gt;|<!--IP--></form>"},
        {"writer and no title", TEXT("Bob"), TEXT(" "), TEXT(""), {BOARDFIELD_Writer, -1, -1},
         "<form>3|<!--WRITER-->|<!--TITLE-->|st&lt;1&gt;|<!--IP--></form>"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Assembler = FBoardPageAssembler();
        const FString Fields = BoardFields({TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6"), TEXT("7"),
                                            TEXT("8"), TEXT("9"), TEXT("10"), C.Writer, C.Title, C.Content, TEXT("14"),
                                            TEXT("15"), TEXT("16"), TEXT("st<1>"), TEXT("ip-not-filled")});
        EXPECT_EQ(Feed({BoardPart(TEXT("1001"), Template), BoardPart(TEXT("1002"), Fields)}).back(),
                  std::string("3:") + C.Html);
        for (INT i = 0; i < 3; i++) {
            EXPECT_EQ(Last.EditValueFor(i), C.EditValues[i]) << "edit " << i;
        }
        EXPECT_EQ(BoardUtf8(Last.Title), BoardUtf8(FString(C.Title).ExactEquals(TEXT(" ")) ? FString() : FString(C.Title)));
        EXPECT_EQ(Last.bHasContent, !FString(C.Content).ExactEquals(TEXT(" ")));
        if (Last.bHasContent) {
            EXPECT_EQ(BoardUtf8(Last.Content), BoardUtf8(C.Content));  // control text, not markup
        }
    }
}

// A part longer than its buffer is cut to 8191 characters, never kept whole.
TEST_F(FBoardPageTest, PartsAreBounded) {
    FString Long;
    while (Long.Len() < 20000) Long += TEXT("abcdefghij");
    Feed({BoardPart(TEXT("101"), Long)});
    EXPECT_EQ(Assembler.GetPart(BOARDPART_Joined1).Len(), BOARD_PART_UNITS - 1);
}

}  // namespace
