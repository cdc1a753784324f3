// The word-wrap tool's text work without a window: where a reply's lines put their breaks,
// the tag repair, the blank collapse, and the request and reply as they travel.
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "Q5WordWrap.h"
#include "TestSupport.h"

namespace {

std::string WrapUtf8(const FString& S) { return appToUTF8(S); }
FString WrapWide(const char* S) { return appFromUTF8(std::string(S)); }

// A reader over a byte buffer, as the socket reads (all or nothing).
FWordWrapReader WrapBufferReader(const std::vector<BYTE>& Bytes, size_t& At) {
    return [&Bytes, &At](void* Data, INT Length) -> UBOOL {
        if (Length < 0 || At + (size_t)Length > Bytes.size()) return 0;
        memcpy(Data, Bytes.data() + At, (size_t)Length);
        At += (size_t)Length;
        return 1;
    };
}

std::vector<BYTE> WrapReply(INT Count, const char16_t* Text) {
    std::vector<BYTE> Out;
    for (INT i = 0; i < 4; i++) Out.push_back((BYTE)((DWORD)Count >> (8 * i)));
    for (const char16_t* P = Text; P && *P; P++) {
        Out.push_back((BYTE)(*P & 0xFF));
        Out.push_back((BYTE)(*P >> 8));
    }
    return Out;
}

}  // namespace

// Each reply's lines are placed in the page from the scan position on; the break goes right
// after a line's last character, before a tag that follows it.
TEST(WordWrapText, RepliesPutBreaksAfterTheirLines) {
    struct FCase {
        const char* Why;
        const char* Page;
        std::vector<const char*> Replies;  // one reply per text run, in order
        const char* Expected;
        INT ScanPos;  // -1: the end of the page
    };
    const FCase Cases[] = {
        {"a reply without a break changes nothing", "กขค งจฉ", {"กขค งจฉ"}, "กขค งจฉ", 0},
        {"one break: after the line; the text after the last break is not placed", "กขคง จฉชซ",
         {"กขคง <br1>จฉชซ"}, "กขคง <br1>จฉชซ", 10},
        {"a line interrupted by a font tag is found; the break goes before the closing tag",
         "<font color=\"FF0000\">กขค</font>งจฉ", {"กขค<br1>งจฉ"}, "<font color=\"FF0000\">กขค<br1></font>งจฉ", 29},
        {"a link tag inside the line is skipped", "ab<a action=\"bypass x\">cd</a>ef", {"abcd<br1>ef"},
         "ab<a action=\"bypass x\">cd<br1></a>ef", 30},
        {"two tags in a row between two characters are both skipped", "ab</font><font color=\"00FF00\">cd ef",
         {"abcd <br1>ef"}, "ab</font><font color=\"00FF00\">cd <br1>ef", 38},
        {"lines of one reply are placed in order", "aa bb cc dd", {"aa <br1>bb <br1>cc <br1>dd"},
         "aa <br1>bb <br1>cc <br1>dd", 24},
        {"each run's reply goes on from where the last one stopped", "xy xy xy",
         {"xy <br1>xy", "xy <br1>xy"}, "xy <br1>xy <br1>xy", 16},
        {"a line that is not in the page ends the placing for this page", "abc def ghi",
         {"zzz<br1>def <br1>ghi"}, "abc def ghi", -1},
        {"a line of one character is skipped; the next line is still placed", "a bc de", {"a<br1>bc <br1>de"},
         "a bc <br1>de", 10},
        {"an empty line is skipped too", "ab cd", {"<br1>ab <br1>cd"}, "ab <br1>cd", 8},
        {"a tag written in capitals is page text, not a tag to skip", "ab<FONT>cd", {"abcd<br1>"}, "ab<FONT>cd", -1},
        {"a link tag never closed runs to the page's end: a line is not found across it, but after it; a "
         "break put after it brings a \">\" of its own",
         "ab<a ab cd ab ef", {"ab c<br1>d a<br1>b ef"}, "ab<a ab c<br1>d a<br1>b ef", 22},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        FWordWrapPage Page;
        Page.Text = WrapWide(C.Page);
        for (const char* Reply : C.Replies) Page.InsertBreaks(WrapWide(Reply));
        EXPECT_EQ(WrapUtf8(Page.Text), C.Expected);
        EXPECT_EQ(Page.ScanPos, C.ScanPos < 0 ? Page.Text.Len() : C.ScanPos);
    }
}

// A line is read along its path through the page: from its first character on, the tags that
// start where the next character is looked for are skipped, whether the line starts in the
// page's text or inside a tag's own text. The first position whose path reads the line wins.
TEST(WordWrapText, ALineIsReadAlongItsPathFromTheFirstPositionThatHoldsIt) {
    struct FCase {
        const char* Why;
        const char* Page;
        const char* Line;
        const char* Expected;
    };
    const FCase Cases[] = {
        {"a run of tags, each closing where the next opens, is skipped in one step", "a<a 1><font 2></a>b c",
         "ab", "a<a 1><font 2></a>b<br1> c"},
        {"a line inside a tag's text runs on past its \">\" into the page's text", "k<font x>yz", "x>yz",
         "k<font x>yz<br1>"},
        {"from the first tag of a run, the line goes on after the whole run", "a<a 1><a 2>b", "1>b",
         "a<a 1><a 2>b<br1>"},
        {"a tag starting inside a tag's text is skipped to the run's end", "<a q<font r>s", "qs", "<a q<font r>s<br1>"},
        {"a line in a tag's text comes before the same line later in the page", "<a xy>q xy", "xy",
         "<a xy<br1>>q xy"},
        {"a line may start with a tag's \"<\"", "q<a b>c", "<a", "q<a<br1> b>c"},
        {"a line wholly inside a tag's text", "z<font color=\"FF\">w", "olor", "z<font color<br1>=\"FF\">w"},
        {"the line ends at the page's last character", "<b x<a x<a >xy", "xy", "<b x<a x<a >xy<br1>"},
        {"the page's end cuts the line", "<b x<a x<a >x", "xy", "<b x<a x<a >x"},
        {"a line that repeats itself, found only after a near miss", "aab<a 1>aaab<a 2>aaaab", "aaaab",
         "aab<a 1>aaab<a 2>aaaab<br1>"},
        {"a near miss across a tag, then the line", "xyx<a 1>yxz xyxyxy", "xyxyxy", "xyx<a 1>yxz xyxyxy<br1>"},
        {"the longest start of the line that ends a tag's text misses; a shorter one holds", "q<a aa<a >aab", "aaab",
         "q<a aa<a >aab<br1>"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        FWordWrapPage Page;
        Page.Text = WrapWide(C.Page);
        Page.PlaceLine(WrapWide(C.Line));
        EXPECT_EQ(WrapUtf8(Page.Text), C.Expected);
    }
}

namespace {

// Where a line's break goes, found the plain way: each position from From on is tried in
// turn, the line read along its path. npos when no position holds it.
size_t WrapPlainFind(const std::u16string& Page, size_t From, const std::u16string& Line) {
    const size_t N = Page.size();
    auto TagAt = [&](size_t At) {
        for (const char16_t* Tag : {u"<a ", u"<font", u"</a", u"</f"})
            if (Page.compare(At, std::char_traits<char16_t>::length(Tag), Tag) == 0) return true;
        return false;
    };
    auto Skip = [&](size_t At) {
        while (At < N && TagAt(At)) {
            const size_t Close = Page.find(u'>', At);
            if (Close == std::u16string::npos) return N;
            At = Close + 1;
        }
        return At;
    };
    for (size_t P = From; P < N; P++) {
        size_t At = P, I = 0;
        while (At < N && Page[At] == Line[I]) {
            At++;
            if (++I == Line.size()) return At;
            At = Skip(At);
        }
    }
    return std::u16string::npos;
}

}  // namespace

// Pages of tags, near misses and repeats, and lines read from them along their paths (some
// spoiled at one character), placed one by one and a few to a reply: each line's break goes
// where trying each position in turn puts it, and the scan goes on from there.
TEST(WordWrapText, EveryLineGoesWhereTryingEachPositionPutsIt) {
    // Short pages of every piece; and long pages, mostly "x", whose lines are long too, so that
    // a line and its near misses run across the stretches the search reads the page in.
    const char16_t* const Pieces[] = {u"x", u"y", u"x", u"y", u" ", u"<a ", u"<font", u"</a", u"</f", u">", u"<b"};
    const char16_t* const LongPieces[] = {u"x", u"x", u"x", u"x", u"x", u"x", u"x", u"y", u"<a ", u">", u"</f"};
    std::mt19937 Random(20240611);
    auto Below = [&](size_t N) { return (size_t)(Random() % N); };
    INT Found = 0, Missed = 0, Replies = 0;
    for (INT Round = 0; Round < 4000; Round++) {
        const bool bLong = Round % 4 == 1;
        // Every other round sends its lines a few to a reply.
        const bool bReplies = Round % 2 == 0;
        std::u16string Text;
        const size_t Count = bLong ? 100 + Below(400) : 1 + Below(30);
        for (size_t i = 0; i < Count; i++) Text += bLong ? LongPieces[Below(std::size(LongPieces))] : Pieces[Below(std::size(Pieces))];
        FWordWrapPage Page;
        Page.Text = FString(Text);
        size_t Scan = 0;  // where the plain way goes on from
        for (INT Try = 0; Try < 4 && Scan < Text.size(); Try++) {
            std::u16string Reply;
            std::string Lines;
            const size_t InReply = bReplies ? 1 + Below(3) : 1;
            for (size_t k = 0; k < InReply && Scan < Text.size(); k++) {
                // A line: the characters along the path of a position at or after the scan position.
                std::u16string Line;
                const size_t Want = 2 + Below(bLong ? 80 : Round % 3 == 0 ? 12 : 5);
                for (size_t At = Scan + Below(Text.size() - Scan); At < Text.size() && Line.size() < Want;) {
                    Line += Text[At];
                    At = At + 1;
                    while (At < Text.size() && (Text.compare(At, 3, u"<a ") == 0 || Text.compare(At, 5, u"<font") == 0 ||
                                                Text.compare(At, 3, u"</a") == 0 || Text.compare(At, 3, u"</f") == 0)) {
                        const size_t Close = Text.find(u'>', At);
                        At = Close == std::u16string::npos ? Text.size() : Close + 1;
                    }
                }
                if (Line.size() < 2 || (bReplies && Line.find(u"<br1>") != std::u16string::npos)) continue;
                if (Below(4) == 0) Line[Below(Line.size())] = Below(2) ? u'x' : u'y';
                const size_t Expected = WrapPlainFind(Text, Scan, Line);
                if (Expected == std::u16string::npos) {
                    Missed++;
                    Scan = Text.size();
                } else {
                    Found++;
                    Text.insert(Expected, u"<br1>");
                    Scan = Expected + 5;
                }
                Reply += Line + u"<br1>";
                Lines += " \"" + WrapUtf8(FString(Line)) + "\"";
            }
            if (bReplies) {
                Page.InsertBreaks(FString(Reply));
                Replies++;
            } else if (!Reply.empty()) {
                Page.PlaceLine(FString(Reply.substr(0, Reply.size() - 5)));
            }
            ASSERT_EQ(WrapUtf8(Page.Text), WrapUtf8(FString(Text))) << "lines" << Lines;
            ASSERT_EQ(Page.ScanPos, (INT)Scan) << "lines" << Lines;
        }
    }
    // Both ways out were taken often.
    EXPECT_GT(Found, 1000);
    EXPECT_GT(Missed, 1000);
    EXPECT_GT(Replies, 1000);
}

// Spans cut by a break are closed before it and opened again after it, with their own tag.
TEST(WordWrapText, TagRepairSplitsSpansAtBreaks) {
    struct FCase {
        const char* Why;
        const char* Page;
        const char* Expected;
    };
    const FCase Cases[] = {
        {"one break in a font span", "<font color=\"FF0000\">ab<br1>cd</font>",
         "<font color=\"FF0000\">ab</font><br1><font color=\"FF0000\">cd</font>"},
        {"three breaks: every one split", "<font color=\"1\">a<br1>b<br1>c<br1>d</font>",
         "<font color=\"1\">a</font><br1><font color=\"1\">b</font><br1><font color=\"1\">c</font><br1>"
         "<font color=\"1\">d</font>"},
        {"a link span", "<a action=\"bypass -h x\">ab<br1>cd</a>",
         "<a action=\"bypass -h x\">ab</a><br1><a action=\"bypass -h x\">cd</a>"},
        // The font passes run first, so the link's tags close and open inside the font's.
        {"a link inside a font span: both split", "<font color=\"2\"><a action=\"x\">a<br1>b</a></font>",
         "<font color=\"2\"><a action=\"x\">a</font></a><br1><a action=\"x\"><font color=\"2\">b</a></font>"},
        {"a break after the span is left alone", "<font color=\"3\">ab</font><br1>cd",
         "<font color=\"3\">ab</font><br1>cd"},
        {"the second of two spans", "<font color=\"4\">ab</font>cd<font color=\"5\">e<br1>f</font>",
         "<font color=\"4\">ab</font>cd<font color=\"5\">e</font><br1><font color=\"5\">f</font>"},
        {"a span that is never closed is left as it is", "<font color=\"6\">ab<br1>cd", "<font color=\"6\">ab<br1>cd"},
        {"an opening tag without its end is left as it is", "<font color=\"7\"ab<br1>cd</font>",
         "<font color=\"7\"ab<br1>cd</font>"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        FString Text = WrapWide(C.Page);
        WordWrapFixTags(Text);
        EXPECT_EQ(WrapUtf8(Text), C.Expected);
    }
    // A span of more breaks than there are passes keeps the last ones unsplit.
    FString Long = TEXT("<font color=\"8\">");
    for (INT i = 0; i < WORDWRAP_FIX_PASSES + 2; i++) Long += TEXT("x<br1>");
    Long += TEXT("y</font>");
    WordWrapFixTags(Long);
    INT Reopened = 0;
    for (INT At = 0; (At = Long.GetStd().find(u"<br1><font", At)) != (INT)std::u16string::npos; At++) Reopened++;
    EXPECT_EQ(Reopened, WORDWRAP_FIX_PASSES);
}

TEST(WordWrapText, RunsOfBlanksBecomeOne) {
    const struct {
        const char* In;
        const char* Out;
    } Cases[] = {{"a  b   c", "a b c"}, {"  a", " a"}, {"a \t b", "a \t b"}, {"", ""}, {"ก    ข", "ก ข"}};
    for (const auto& C : Cases) {
        FString Text = WrapWide(C.In);
        WordWrapCollapseBlanks(Text);
        EXPECT_EQ(WrapUtf8(Text), C.Out) << C.In;
    }
}

// The request: width, count, UTF-16LE characters; a run longer than a request takes is refused.
TEST(WordWrapText, RequestCarriesWidthCountAndText) {
    TArray<BYTE> Out;
    ASSERT_TRUE(WordWrapBuildRequest(u"ก1", 2, 300, Out));
    const std::vector<BYTE> Expected = {0x2C, 0x01, 0, 0, 2, 0, 0, 0, 0x01, 0x0E, 0x31, 0x00};
    EXPECT_EQ(std::vector<BYTE>(Out.GetData(), Out.GetData() + Out.Num()), Expected);
    const FString Long(WORDWRAP_MAX_RUN_CHARS + 1, 'x');
    EXPECT_FALSE(WordWrapBuildRequest(*Long, Long.Len(), 300, Out));
    EXPECT_EQ(Out.Num(), 0);
    EXPECT_TRUE(WordWrapBuildRequest(*Long, WORDWRAP_MAX_RUN_CHARS, 300, Out));
}

// A reply is read whole or refused, never past what its count allows.
TEST(WordWrapText, RepliesAreReadWholeOrRefused) {
    struct FCase {
        const char* Why;
        std::vector<BYTE> Bytes;
        bool bOk;
        const char* Text;
        const char* Reason;
    };
    std::vector<BYTE> Short = WrapReply(3, u"ab");
    const FCase Cases[] = {
        {"a reply", WrapReply(4, u"a<b1"), true, "a<b1", ""},
        {"an empty reply", WrapReply(0, nullptr), true, "", ""},
        {"the largest reply", WrapReply(WORDWRAP_MAX_REPLY_CHARS, std::u16string(WORDWRAP_MAX_REPLY_CHARS, u'x').c_str()),
         true, nullptr, ""},
        {"one character more does not fit", WrapReply(WORDWRAP_MAX_REPLY_CHARS + 1, nullptr), false, "",
         "an answer of 2047 characters does not fit (at most 2046)"},
        {"a negative count", WrapReply(-1, nullptr), false, "", "an answer of -1 characters does not fit (at most 2046)"},
        {"the characters stop early", Short, false, "", "the answer stopped before its 3 characters"},
        {"no count at all", {1, 2}, false, "", "no answer"},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Why);
        size_t At = 0;
        FString Out, Why;
        EXPECT_EQ(WordWrapReadReply(WrapBufferReader(C.Bytes, At), Out, Why) != 0, C.bOk);
        if (C.Text) { EXPECT_EQ(WrapUtf8(Out), C.Text); }
        EXPECT_EQ(WrapUtf8(Why), C.Reason);
    }
}
