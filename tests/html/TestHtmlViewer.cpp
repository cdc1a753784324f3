// The viewer window: loading from a file and from a string (a missing file keeps the page),
// background, text animation and title, the page controls at their places and shown by the
// scroll range, following the scroll, the form-value checks of the ordinary and the board
// viewer, local links and the test window held inside their folders, link results closing
// the host, the board viewer's pending request, and the tutorial window's fit.
#include "HtmlViewerTestSupport.h"

#include "VirtualKeys.h"
#include "ZDynamicLinker.h"

namespace {

// A UTF-16 page file with its byte-order mark.
std::vector<BYTE> HtmlViewerTestPageBytes(const char16_t* Text) {
    // The buffer starts with the little-endian byte-order mark, FF then FE, so every file this
    // helper writes carries it. Tests that want a file without a mark erase these first two bytes
    // afterwards.
    std::vector<BYTE> Out = {0xFF, 0xFE};
    // The loop stops at the first zero unit. The text must therefore be zero-terminated and cannot
    // hold a NUL, and an empty text yields only the two mark bytes.
    for (const char16_t* P = Text; *P; ++P) {
        // Each 16-bit unit goes out low byte first, then high byte. For example, '<' (U+003C) is
        // written as 3C 00, and U+C73C as 3C C7, whose first byte alone looks like '<'.
        Out.push_back((BYTE)(*P & 0xFF));
        Out.push_back((BYTE)(*P >> 8));
    }
    return Out;
}

// The fixture adds two helpers on top of FHtmlViewerTest: writing page files, and collecting the
// texts a paint draws, which most tests compare against.
class HtmlViewerTest : public FHtmlViewerTest {
protected:
    // The page text is always stored as marked little-endian UTF-16 at the relative path Rel.
    // Tests later load it as "..\\Q5text\\<name>", matching the "Q5text/<name>" given here.
    void WritePage(const std::string& Rel, const char16_t* Text) { WriteGameBytes(Rel, HtmlViewerTestPageBytes(Text)); }
    // The texts the page draws, in order.
    std::vector<std::string> PageTexts(ZCHtmlViewer* V) {
        std::vector<std::string> Out;
        (void)V;
        // Recording is switched on only around this paint, and the list is emptied first. That
        // way, calls from earlier paints or loads do not leak into the result, and switching
        // recording off afterwards keeps later steps from filling Calls.
        Viewport->SetRecordCalls(1);
        Viewport->Calls.Empty();
        PaintTree();
        for (const FCanvasCall& C : Viewport->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawRangedText")))) Out.push_back(appToUTF8(C.Args[3].AsString()));
        Viewport->SetRecordCalls(0);
        return Out;
    }
};

TEST_F(HtmlViewerTest, LoadingFromAStringAndFromAFile) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // A null text is refused with 0. A fresh viewer that has been given nothing reports IsLoaded
    // false.
    EXPECT_EQ(V->LoadHtmlFormString(nullptr), 0);
    EXPECT_FALSE(V->IsLoaded());

    // A readable page text returns 1 and marks the viewer loaded. The drawn texts show the single
    // run between the tags.
    EXPECT_EQ(V->LoadHtmlFormString(TEXT("<HTML>from a string</HTML>")), 1);
    EXPECT_TRUE(V->IsLoaded());
    ASSERT_NE(V->GetPage(), nullptr);
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"from a string"});

    WritePage("Q5text/first.htm", u"<HTML>from a file</HTML>");
    // The file path is relative and uses backslashes into the Q5text folder, which is where
    // WritePage stored it. A successful file load returns 1 and replaces the string page.
    EXPECT_EQ(V->LoadHtml(TEXT("..\\Q5text\\first.htm")), 1);
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"from a file"});

    // A missing file changes nothing: the page and its controls stay.
    ZCHtmlFrame* Before = V->GetPage();
    // A load that fails returns 0 and keeps the very same page object (the pointer is compared),
    // not a rebuilt copy. The earlier text is still what gets drawn.
    EXPECT_EQ(V->LoadHtml(TEXT("..\\Q5text\\missing.htm")), 0);
    EXPECT_EQ(V->GetPage(), Before);
    EXPECT_TRUE(V->IsLoaded());
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"from a file"});

    // A page without an HTML element shows nothing but still replaces the old one.
    EXPECT_EQ(V->LoadHtmlFormString(TEXT("no markup at all")), 1);
    // The return value of 1 means the text was read, not that anything shows. After it, GetPage is
    // null and the paint draws no text at all.
    EXPECT_EQ(V->GetPage(), nullptr);
    EXPECT_TRUE(PageTexts(V).empty());
}

TEST_F(HtmlViewerTest, APageThatStartsWithAStrayEndTagStillShows) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // The return value is not checked here; only the drawing counts. The parser must pass over an
    // end tag that comes before any element and still build the page that follows.
    V->LoadHtmlFormString(TEXT("</TD><HTML>after the stray tag</HTML>"));
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"after the stray tag"});
}

TEST_F(HtmlViewerTest, BackgroundTextAnimationAndTitle) {
    struct FCase {
        const char16_t* Page;
        const char* Background;  // texture name, or "" for none
        UBOOL bAnim;
        const char* Why;
    } Cases[] = {
        {u"<HTML>x</HTML>", "", 0, "no IMGSRC: no background"},
        {u"<HTML IMGSRC=\"Default.WhiteTexture\">x</HTML>", "WhiteTexture", 0, "a named texture"},
        {u"<HTML IMGSRC=\"No.Such.Texture\">x</HTML>", "BlackTexture", 0, "a missing texture gives the black one"},
        {u"<HTML TEXTANI=1>x</HTML>", "", 1, "TEXTANI 1 starts the text animation"},
        {u"<HTML TEXTANI=2>x</HTML>", "", 0, "only exactly 1"},
        {u"<TITLE>t</TITLE><HTML TEXTANI=1>x</HTML>", "", 0, "after the title nothing is read"},
    };
    for (const FCase& C : Cases) {
        ZCHtmlViewer* V = Viewer();
        ASSERT_NE(V, nullptr);
        // The viewport's text animation is switched off before each case. Otherwise a previous
        // case with TEXTANI=1 could leave IsTextAnimOn true for a case that expects it off.
        Viewport->SetTextAnim(0, 0.f);
        V->LoadHtmlFormString(C.Page);
        // A null background stands for "" in the comparison. The missing-texture case shows that
        // an unknown IMGSRC still yields a non-null background, the black one.
        const std::string Name = V->GetBackground() ? appToUTF8(V->GetBackground()->GetName()) : "";
        EXPECT_EQ(Name, C.Background) << C.Why;
        EXPECT_EQ(V->IsTextAnim(), C.bAnim) << C.Why;
        // The viewer's flag and the viewport's state must both follow TEXTANI. The last case puts
        // a TITLE before the HTML element, and its TEXTANI=1 then changes neither.
        EXPECT_EQ(Viewport->IsTextAnimOn(), C.bAnim) << C.Why;
    }
}

TEST_F(HtmlViewerTest, TheTitleGoesToTheHostOnly) {
    ZCNPCHtmlViewer* Host = NewWnd<ZCNPCHtmlViewer>();
    ASSERT_NE(AddTopWindow(Host, ZWS_SHOW, 10, 10, 310, 401), nullptr);
    ASSERT_NE(Host->GetViewer(), nullptr);
    // The viewer inside the host window reports that host. That link is what lets a page's TITLE
    // reach the host's frame control in the next step.
    EXPECT_EQ(Host->GetViewer()->GetHost(), Host);
    Host->GetViewer()->LoadHtmlFormString(TEXT("<TITLE>Ferry</TITLE><HTML>x</HTML>"));
    ASSERT_NE(Host->GetFrameCtrl(), nullptr);
    EXPECT_EQ(appToUTF8(Host->GetFrameCtrl()->GetTitleText()), "Ferry");

    // A viewer without a host ignores the title.
    ZCHtmlViewer* Lone = Viewer();
    ASSERT_NE(Lone, nullptr);
    Lone->LoadHtmlFormString(TEXT("<TITLE>Ignored</TITLE><HTML>x</HTML>"));
    // The title is dropped, but the page itself is still built: GetPage is non-null for a viewer
    // with no host.
    EXPECT_NE(Lone->GetPage(), nullptr);
}

// The host's title is set by a page's "TITLE" and by nothing else: a page without one, or a
// file that is not read, leaves whatever the host shows, the last page's title included.
TEST_F(HtmlViewerTest, APageWithoutATitleLeavesTheHostsTitleAsItIs) {
    ZCNPCHtmlViewer* Host = NewWnd<ZCNPCHtmlViewer>();
    ASSERT_NE(AddTopWindow(Host, ZWS_SHOW, 10, 10, 310, 401), nullptr);
    ZCHtmlViewer* V = Host->GetViewer();
    ASSERT_TRUE(V && Host->GetFrameCtrl());
    // The host starts with a title of its own, so the first step shows a page's TITLE replacing
    // what the host had.
    Host->SetWindowTitle(TEXT("Dialogue"));
    WritePage("Q5text/titled.htm", u"<TITLE>Harbour</TITLE><HTML>x</HTML>");
    WritePage("Q5text/plain.htm", u"<HTML>x</HTML>");
    // This file is written as 8-bit text instead of through WritePage. Like the 8-bit files in the
    // encoding test, it is not read, so its TITLE must never reach the host.
    WriteGameFile("Q5text/eight.htm", "<TITLE>Eight</TITLE><HTML>8-bit</HTML>");
    struct FStep {
        const TCHAR* HostTitle;  // given to the host before the page (null: none)
        const TCHAR* Page;       // a page text, or a page file's path
        UBOOL bFile;
        const char* Shown;
        const char* Why;
    } Steps[] = {
        {nullptr, TEXT("<TITLE>Ferry</TITLE><HTML>x</HTML>"), 0, "Ferry", "the page's title"},
        {nullptr, TEXT("<HTML>no title</HTML>"), 0, "Ferry", "a page without a title leaves the last one's"},
        {nullptr, TEXT("</TITLE><HTML>x</HTML>"), 0, "Ferry", "an end tag names nothing"},
        {nullptr, TEXT("no markup at all"), 0, "Ferry", "a page that shows nothing"},
        {TEXT("Greta the Smith"), TEXT("<HTML>no title</HTML>"), 0, "Greta the Smith", "the host's own title stays"},
        {nullptr, TEXT("<TITLE>Forge</TITLE><HTML>x</HTML>"), 0, "Forge", "the next page's title"},
        {nullptr, TEXT("..\\Q5text\\titled.htm"), 1, "Harbour", "a page file's title"},
        {nullptr, TEXT("..\\Q5text\\plain.htm"), 1, "Harbour", "a page file without one"},
        {nullptr, TEXT("..\\Q5text\\eight.htm"), 1, "Harbour", "a file that is not read"},
        {nullptr, TEXT("..\\Q5text\\missing.htm"), 1, "Harbour", "a missing file"},
    };
    for (const FStep& S : Steps) {
        // A host title is given only in the step that checks a title-less page leaves the host's
        // own title untouched. The other steps give none.
        if (S.HostTitle) Host->SetWindowTitle(S.HostTitle);
        if (S.bFile)
            V->LoadHtml(S.Page);
        else
            V->LoadHtmlFormString(S.Page);
        // The steps run in order on one host, so each expectation builds on the ones before.
        // "Harbour" lasts through the final three file steps because plain.htm has no title,
        // eight.htm is refused and missing.htm does not exist.
        EXPECT_EQ(appToUTF8(Host->GetFrameCtrl()->GetTitleText()), S.Shown) << S.Why;
    }
}

// Page files are read as UTF-16 little-endian, with or without the byte-order mark, whatever
// their first character. A file whose markup plainly is in another form (8-bit text, however
// it starts, or big-endian UTF-16) is not read: 0, the page shown stays, and one log line
// names the file and why.
TEST_F(HtmlViewerTest, PageFilesAreReadAsLittleEndianUtf16) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // The helper builds UTF-16 in either byte order, with an optional mark that follows the same
    // order. For example, '<' becomes 3C 00 little-endian and 00 3C big-endian, and the mark is FF
    // FE or FE FF.
    auto Utf16 = [](const std::u16string& Text, bool bMark, bool bBigEndian = false) {
        std::vector<BYTE> Out;
        if (bMark) Out = bBigEndian ? std::vector<BYTE>{0xFE, 0xFF} : std::vector<BYTE>{0xFF, 0xFE};
        for (char16_t C : Text) {
            const BYTE Lo = (BYTE)(C & 0xFF), Hi = (BYTE)(C >> 8);
            Out.push_back(bBigEndian ? Hi : Lo);
            Out.push_back(bBigEndian ? Lo : Hi);
        }
        return Out;
    };
    // This copies a narrow string byte for byte, for the 8-bit and UTF-8 files that must be
    // refused.
    auto Bytes = [](const std::string& Text) { return std::vector<BYTE>(Text.begin(), Text.end()); };
    // These are the tails of the refusal reason. The log line is searched for the fixed text
    // followed by one of these, so anything after it is allowed.
    const char* EightBit = "(8-bit text";
    const char* BigEndian = "(big-endian UTF-16";
    struct FCase {
        const char* Why;
        std::vector<BYTE> File;
        std::vector<std::string> Texts;  // what the page shows after the load
        const char* Refused;             // the log line's reason when the file is not read
    } Cases[] = {
        {"LE with its mark", Utf16(u"<HTML>wide</HTML>", true), {"wide"}, nullptr},
        {"LE without a mark", Utf16(u"<HTML>wide</HTML>", false), {"wide"}, nullptr},
        {"LE after blank lines", Utf16(u"\r\n\t <HTML>wide</HTML>", false), {"wide"}, nullptr},
        {"LE starting with U+C73C", Utf16(u"\uC73C<HTML>wide \uC73C</HTML>", false), {"wide \xEC\x9C\xBC"}, nullptr},
        {"LE starting with U+4E3C", Utf16(u"\u4E3C<HTML>wide</HTML>", false), {"wide"}, nullptr},
        {"LE with U+4E3C after its mark", Utf16(u"\u4E3C<HTML>wide</HTML>", true), {"wide"}, nullptr},
        {"LE without markup: nothing to show", Utf16(u"just words", false), {}, nullptr},
        {"an empty file", {}, {}, nullptr},
        {"8-bit starting with '<'", Bytes("<HTML>plain</HTML>"), {"the page before"}, EightBit},
        {"8-bit starting with a word", Bytes("Welcome <HTML>plain</HTML>"), {"the page before"}, EightBit},
        {"8-bit starting with a tab", Bytes("\tWelcome<HTML>plain</HTML>"), {"the page before"}, EightBit},
        {"8-bit after blank lines", Bytes("\r\n  <html><body>plain</body></html>"), {"the page before"}, EightBit},
        {"8-bit of odd length", Bytes("<HTML>odd</HTML>!"), {"the page before"}, EightBit},
        {"UTF-8 with its mark", Bytes("\xEF\xBB\xBF<HTML>caf\xC3\xA9</HTML>"), {"the page before"}, EightBit},
        {"8-bit in a Latin code page", Bytes("<p>caf\xE9</p>"), {"the page before"}, EightBit},
        // One tag-like run of bytes could be characters of a page: it takes two to tell.
        {"8-bit with a single tag: read, showing nothing", Bytes("<HTML>"), {}, nullptr},
        {"BE with its mark", Utf16(u"<HTML>wide</HTML>", true, true), {"the page before"}, BigEndian},
        {"BE without a mark", Utf16(u"<HTML>wide</HTML>", false, true), {"the page before"}, BigEndian},
    };
    for (const FCase& C : Cases) {
        // Each case first restores a known page. A refused file can then be seen to leave "the
        // page before", while a read file replaces it, even with nothing to show, as the empty and
        // markup-less cases do.
        ASSERT_EQ(V->LoadHtmlFormString(TEXT("<HTML>the page before</HTML>")), 1);
        ZCHtmlFrame* Before = V->GetPage();
        // The same file name is overwritten for every case, so each load reads only this case's
        // bytes.
        WriteGameBytes("Q5text/page.htm", C.File);
        // The log history is cleared right before the load, so the count below sees only this
        // load's lines.
        appClearLogHistory();
        // A refused file returns 0. Every other file returns 1, including an empty file, a
        // little-endian file without markup, and the single-tag 8-bit file, all of which show
        // nothing.
        EXPECT_EQ(V->LoadHtml(TEXT("..\\Q5text\\page.htm")), C.Refused ? 0 : 1) << C.Why;
        EXPECT_EQ(PageTexts(V), C.Texts) << C.Why;
        std::vector<std::string> Lines;
        for (const FString& L : appLogHistory())
            if (appToUTF8(L).find("page.htm") != std::string::npos) Lines.push_back(appToUTF8(L));
        if (!C.Refused) {
            EXPECT_TRUE(Lines.empty()) << C.Why;
            continue;
        }
        // A refusal keeps the same page object, not just the same text.
        EXPECT_EQ(V->GetPage(), Before) << C.Why;
        ASSERT_EQ(Lines.size(), 1u) << C.Why;
        // The expected line joins the fixed message with the case's reason. For example, it reads
        // "...not UTF-16 little-endian (8-bit text", and find allows anything to follow.
        EXPECT_NE(Lines[0].find(std::string("HTML: page file ..\\Q5text\\page.htm not read: its markup is not "
                                            "UTF-16 little-endian ") + C.Refused),
                  std::string::npos)
            << C.Why << ": " << Lines[0];
    }
}

// Whatever a little-endian page holds is read, in every writing system: characters whose low
// byte is a "<" (U+C73C, U+043C, U+203C, U+4E3C, U+303C), pages with no byte in the ASCII
// range at all, and a page whose bytes happen to spell 8-bit tags while its characters hold a
// line break. Each is read with and without its tags and with and without its mark, and shows
// what the same text given as a string shows: its text with its tags, nothing without.
TEST_F(HtmlViewerTest, EveryLittleEndianPageIsReadWhateverItsWritingSystem) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    const struct FText {
        const char* Script;
        const char16_t* Text;
    } Texts[] = {
        {"Korean, no ASCII", u"\uC73C\uB85C\uAC00\uC138\uC694"},
        {"Korean with a blank", u"\uC548\uB155 \uC73C\uB85C"},
        {"Cyrillic, no ASCII", u"\u043C\u0438\u0440"},
        {"Cyrillic with a blank", u"\u043C\u0438\u0440 \u043C\u0438\u0440"},
        {"a double exclamation mark", u"\u203C\u203C"},
        {"Chinese", u"\u4E3C\u98EF\u6C3C"},
        {"Chinese spelling \"<html>\" twice in its bytes, with a line break", u"\u683C\u6D74\u3E6C\n\u683C\u6D74\u3E6C"},
        {"Japanese", u"\u3053\u3093\u306B\u3061\u306F\u303C"},
        {"Thai", u"\u0E2A\u0E27\u0E31\u0E2A\u0E14\u0E35"},
        {"Latin", u"caf\u00E9 \u00BC"},
    };
    // There are ten texts, each with and without tags and with and without a mark: forty loads in
    // all.
    for (const FText& T : Texts)
        for (const bool bTags : {false, true})
            for (const bool bMark : {false, true}) {
                // With tags, the text is wrapped in an HTML element. Bare, it is markup-less text
                // that should read fine but show nothing.
                const std::u16string Page = bTags ? u"<HTML>" + std::u16string(T.Text) + u"</HTML>" : std::u16string(T.Text);
                std::vector<BYTE> File = HtmlViewerTestPageBytes(Page.c_str());
                // Without a mark, the two bytes that HtmlViewerTestPageBytes always writes first
                // are removed, leaving the bare little-endian units.
                if (!bMark) File.erase(File.begin(), File.begin() + 2);
                const std::string Why = std::string(T.Script) + (bTags ? ", with tags" : ", without tags") +
                                        (bMark ? ", with its mark" : ", without a mark");
                // The page is reset before each file load, so a file that showed nothing still
                // visibly replaced something.
                ASSERT_EQ(V->LoadHtmlFormString(TEXT("<HTML>the page before</HTML>")), 1);
                WriteGameBytes("Q5text/page.htm", File);
                appClearLogHistory();
                EXPECT_EQ(V->LoadHtml(TEXT("..\\Q5text\\page.htm")), 1) << Why;
                const std::vector<std::string> Shown = PageTexts(V);
                // The file shows what its text shows given as a string.
                ASSERT_EQ(V->LoadHtmlFormString(Page.c_str()), 1);
                EXPECT_EQ(Shown, PageTexts(V)) << Why;
                // Something shows exactly when the text had tags.
                EXPECT_EQ(Shown.empty(), !bTags) << Why;
                // No log line about page.htm may appear. None of these files, including those
                // whose bytes spell 8-bit tags, counts as refused.
                for (const FString& L : appLogHistory()) EXPECT_EQ(appToUTF8(L).find("page.htm"), std::string::npos) << Why;
            }
}

TEST_F(HtmlViewerTest, PageControlsArePlacedAndShownByTheScrollRange) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // A button near the top, an edit well below the viewer's height, a combo box and a
    // multi-line edit.
    V->LoadHtmlFormString(TEXT("<HTML><BUTTON VALUE=Go ACTION=go WIDTH=40 HEIGHT=20><BR>")
                              TEXT("<TABLE HEIGHT=400><TR><TD>tall</TD></TR></TABLE>")
                              TEXT("<EDIT VAR=name WIDTH=80><COMBOBOX VAR=pick LIST=\"a;b\"><MULTIEDIT VAR=text WIDTH=90 HEIGHT=40></HTML>"));
    // The controls come in page order: button, edit, combo box, multi-line edit. The ControlOf
    // indices below rely on that order.
    ASSERT_EQ(V->GetControls().Num(), 4);
    ZCHtmlButton* Button = ControlOf<ZCHtmlButton>(V, 0);
    ZCHtmlEdit* Edit = ControlOf<ZCHtmlEdit>(V, 1);
    ASSERT_NE(Button, nullptr);
    ASSERT_NE(Edit, nullptr);
    EXPECT_NE(ControlOf<ZCHtmlComboBox>(V, 2), nullptr);
    EXPECT_NE(ControlOf<ZCHtmlMultiEdit>(V, 3), nullptr);
    // Each control reports a fixed ID. The link and edit tests below send these IDs as WPARAM so
    // the viewer can tell notifications apart.
    EXPECT_EQ(Button->GetControlID(), HTML_ID_BUTTON);
    EXPECT_EQ(Edit->GetControlID(), HTML_ID_EDIT);
    EXPECT_EQ(ControlOf<ZControl>(V, 2)->GetControlID(), HTML_ID_COMBOBOX);
    EXPECT_EQ(ControlOf<ZControl>(V, 3)->GetControlID(), HTML_ID_MULTIEDIT);
    EXPECT_EQ(appToUTF8(Button->GetTitleText()), "Go");

    // The button sits at the page's top-left; the edit below the table, out of view.
    EXPECT_EQ((INT)Button->GetWindowRect().X, ViewerX);
    EXPECT_EQ((INT)Button->GetWindowRect().Y, ViewerY);
    EXPECT_TRUE(Button->IsShowWindow());
    const INT EditTop = (INT)Edit->GetClientRect().Y;
    // The 400-high table pushes the edit below the viewer's height, so it starts out hidden.
    EXPECT_GT(EditTop, ViewerH);
    EXPECT_FALSE(Edit->IsShowWindow());

    // Scrolling moves every control by the change and shows those that overlap the client.
    V->SetScrollRange(V->GetPage()->GetContentBottom());
    // ScrollY becomes negative when scrolled down. Each control's client Y is its page Y plus
    // ScrollY; for example, an edit at 450 with ScrollY -400 lands at 50 and overlaps the client.
    V->OnSliderBarMove(EditTop - 50);
    EXPECT_EQ((INT)Edit->GetClientRect().Y, EditTop + V->GetScrollY());
    EXPECT_TRUE(Edit->IsShowWindow());
    // The button's client Y now equals ScrollY, above the top, so it no longer overlaps and is
    // hidden.
    EXPECT_FALSE(Button->IsShowWindow());
    EXPECT_EQ((INT)Button->GetClientRect().Y, V->GetScrollY());

    // Back to the top through the buttons of the bar.
    while (V->GetScrollY() < 0) V->OnUpBtnClick();
    EXPECT_TRUE(Button->IsShowWindow());
    EXPECT_FALSE(Edit->IsShowWindow());
    EXPECT_EQ((INT)Edit->GetClientRect().Y, EditTop);

    // Releasing drops the controls and scrolls to the top.
    V->ReleaseHtml();
    EXPECT_EQ(V->GetControls().Num(), 0);
    EXPECT_FALSE(V->IsLoaded());
    EXPECT_EQ(V->GetScrollY(), 0);
}

TEST_F(HtmlViewerTest, ButtonCaptionsFromSystemStringsOrLiterally) {
    struct FCase {
        const char16_t* Value;
        const char* Title;
    } Cases[] = {
        {u"&$5;", "Five"},
        {u"Plain", "Plain"},
        {u"&$5", "&$5"},
        {u"&$;", "&$;"},
    };
    for (const FCase& C : Cases) {
        ZCHtmlViewer* V = Viewer();
        ASSERT_NE(V, nullptr);
        // The value is written in quotes, so the ampersand forms reach the button unchanged by the
        // tag reader.
        V->LoadHtmlFormString(*(FString(TEXT("<HTML><BUTTON VALUE=\"")) + C.Value + TEXT("\" ACTION=a></HTML>")));
        ZCHtmlButton* B = ControlOf<ZCHtmlButton>(V, 0);
        ASSERT_NE(B, nullptr);
        // "&$5;" is replaced by the system string numbered 5, which reads Five here. Without the
        // closing semicolon, or without a number, the value is kept literally. A null title is
        // compared as "".
        EXPECT_EQ(appToUTF8(B->GetTitleText() ? B->GetTitleText() : TEXT("")), C.Title) << appToUTF8(FString(C.Value));
    }
}

TEST_F(HtmlViewerTest, FormValuesAreCheckedBeforeTheyGoIntoACommand) {
    struct FCase {
        UBOOL bBoard;
        const char* Control;  // "edit", "multi" or "combo"
        const char16_t* Text;
        const char* Value;    // "<null>" when refused
        const char* Message;
        const char* Why;
    } Cases[] = {
        {0, "edit", u"sixteen-bytes-ok", "sixteen-bytes-ok", "", "16 bytes"},
        {0, "edit", u"seventeen-bytes-x", "<null>", "bad value", "17 bytes"},
        {0, "edit", u"a&b", "<null>", "bad value", "an ampersand"},
        {0, "edit", u"   ", "<null>", "blank value", "all blanks"},
        {0, "edit", u"", "<null>", "", "no text: no value, no message"},
        {0, "multi", u"x", "<null>", "blank value", "one byte is too short for a text"},
        {0, "multi", u"xy", "xy", "", "two bytes"},
        {0, "multi", u"  \n ", "<null>", "blank value", "blank lines"},
        {0, "combo", u"", "b", "", "the selected element"},
        {1, "multi", u"x", "x", "", "the board takes one byte"},
        {1, "edit", u"seventeen-bytes-x", "seventeen-bytes-x", "", "the board takes long one-line values"},
        {1, "edit", u"a&b", "a&b", "", "the board allows ampersands"},
        {1, "edit", u"", "<null>", "bad board value", "no text in a board edit"},
        {1, "multi", u"", "<null>", "blank value", "no text in a board text"},
        {1, "edit", u"  ", "<null>", "blank value", "board blanks"},
    };
    for (const FCase& C : Cases) {
        // Each case picks the board viewer or the ordinary one. The cast gives both branches of
        // the conditional the same type.
        ZCHtmlViewer* V = C.bBoard ? (ZCHtmlViewer*)Viewer<ZCBBSHtmlViewer>() : Viewer<ZCHtmlViewer>();
        ASSERT_NE(V, nullptr);
        // There are three controls in page order: edit, multi-line edit, combo box. The combo box
        // preselects b, which is the value the combo case reads since it sets no text.
        V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=edit><MULTIEDIT VAR=multi WIDTH=100 HEIGHT=60>")
                                  TEXT("<COMBOBOX VAR=combo LIST=\"a;b\" SEL=b></HTML>"));
        ASSERT_EQ(V->GetControls().Num(), 3);
        // Only the control named by the case gets text. The others keep what the page gave them.
        if (std::string(C.Control) == "edit") ControlOf<ZCHtmlEdit>(V, 0)->SetString(C.Text, 0);
        if (std::string(C.Control) == "multi") ControlOf<ZCHtmlMultiEdit>(V, 1)->SetString(C.Text);
        // Pending messages are drained first, so the Messages call after GetFormValue returns only
        // what that read raised, and "" means none.
        Messages();
        const TCHAR* Value = V->GetFormValue(*appFromUTF8(C.Control));
        // The cases trace the rules. The ordinary viewer takes at most 16 bytes in an edit (16
        // passes, 17 fails), no ampersand and no all-blank text, and needs two bytes in a
        // multi-line edit; an empty edit is null without a message. The board lifts the length and
        // ampersand limits and accepts one byte, but reports an empty edit as a bad board value.
        EXPECT_EQ(Value ? appToUTF8(FString(Value)) : std::string("<null>"), C.Value) << C.Why;
        EXPECT_EQ(Messages(), C.Message) << C.Why;
    }
    // After the loop, names are shown to match exactly, with case: "edit" does not find "Edit". An
    // unknown name also gives null, and neither raises a message.
    ZCHtmlViewer* V = Viewer();
    V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=Edit></HTML>"));
    ControlOf<ZCHtmlEdit>(V, 0)->SetString(TEXT("x"), 0);
    EXPECT_EQ(V->GetFormValue(TEXT("edit")), nullptr) << "names match exactly";
    EXPECT_EQ(V->GetFormValue(TEXT("nothing")), nullptr);
    EXPECT_EQ(Messages(), "");
}

TEST_F(HtmlViewerTest, PagePathsStayInsideTheirFolder) {
    struct FCase {
        const char16_t* Target;
        const char16_t* Folder;
        const char* Path;  // "" when refused
        const char* Why;
    } Cases[] = {
        {u"help.htm", HTML_PAGES_FOLDER, "..\\Q5text\\help.htm", "a plain name"},
        {u"..\\Q5text\\help.htm", HTML_PAGES_FOLDER, "..\\Q5text\\help.htm", "the folder written out"},
        {u"../Q5text/help.htm", HTML_PAGES_FOLDER, "..\\Q5text\\help.htm", "forward slashes"},
        {u"..\\System\\User.ini", HTML_PAGES_FOLDER, "", "another folder"},
        {u"..\\Q5text\\..\\System\\User.ini", HTML_PAGES_FOLDER, "", "out again after the folder"},
        {u"..", HTML_PAGES_FOLDER, "", "the parent"},
        {u"C:\\Windows\\win.ini", HTML_PAGES_FOLDER, "", "a drive"},
        {u"/etc/passwd", HTML_PAGES_FOLDER, "", "an absolute path"},
        {u"\\\\server\\share\\x.htm", HTML_PAGES_FOLDER, "", "a network path"},
        {u"sub\\x.htm", HTML_PAGES_FOLDER, "", "a subfolder"},
        {u"", HTML_PAGES_FOLDER, "", "nothing"},
        {u"page.htm", HTML_TEST_FOLDER, "..\\test_html\\page.htm", "the test folder"},
        {u"..\\Q5text\\help.htm", HTML_TEST_FOLDER, "", "the test window stays in its folder"},
    };
    for (const FCase& C : Cases) {
        // Out is preset, so a refusal is seen to set it to "" rather than leave the old value.
        FString Out = TEXT("stale");
        // The result is nonzero only when a path is produced, so it must agree with a non-empty
        // expected path. A plain name gets the folder prepended, forward slashes become
        // backslashes, and anything else is refused: other folders, climbing out, drives, absolute
        // and network paths, subfolders or an empty name.
        const UBOOL bOk = HtmlResolvePagePath(C.Target, C.Folder, Out);
        EXPECT_EQ(bOk, *C.Path != 0) << C.Why;
        EXPECT_EQ(appToUTF8(Out), C.Path) << C.Why;
    }
    FString Long;
    // A name of exactly HTML_PAGE_NAME_MAX characters is already refused.
    for (INT i = 0; i < HTML_PAGE_NAME_MAX; i++) Long += TEXT("a");
    FString Out;
    EXPECT_FALSE(HtmlResolvePagePath(*Long, HTML_PAGES_FOLDER, Out)) << "a name that long is refused";
    // A null target is refused like an empty one.
    EXPECT_FALSE(HtmlResolvePagePath(nullptr, HTML_PAGES_FOLDER, Out));
}

TEST_F(HtmlViewerTest, LocalLinksOpenOnlyOurOwnPages) {
    WritePage("Q5text/next.htm", u"<HTML>next page</HTML>");
    WritePage("System/secret.htm", u"<HTML>not a page to show</HTML>");
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML>start</HTML>"));

    // The link notification carries the link ID as WPARAM and a pointer to the target text as
    // LPARAM. The target goes through the same folder rules, so a System path is refused, logged
    // once, and the page stays.
    V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_LOCAL_LINK, (LPARAM)TEXT("..\\System\\secret.htm"));
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"start"});
    EXPECT_EQ(CountLogLines("local link refused"), 1);

    // An empty target changes nothing; the test checks no log line for it.
    V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_LOCAL_LINK, (LPARAM)TEXT(""));
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"start"});

    // A plain name resolves into the Q5text folder and loads that file. Local links never go
    // through the server send, so Sent stays empty.
    V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_LOCAL_LINK, (LPARAM)TEXT("next.htm"));
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"next page"});
    EXPECT_TRUE(Sent().empty()) << "a local link sends nothing";
}

// The page's links are windows of the viewer: a click on a link's text reaches the link's
// command or page through the window framework; a link laid out below the client area is
// hidden until scrolled to, and the links go with the page.
TEST_F(HtmlViewerTest, APagesLinksTakeClicks) {
    WritePage("Q5text/next.htm", u"<HTML>next page</HTML>");
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><A ACTION=\"bypass talk\">Talk</A><BR><A LINK=next.htm>Next</A><BR>")
                              TEXT("<TABLE HEIGHT=400><TR><TD>tall</TD></TR></TABLE><A ACTION=\"bypass far\">Far</A></HTML>"));
    std::vector<ZCDynamicLinker*> Links;
    // Links are picked out of the controls with dynamic_cast, keeping page order: Talk, Next, Far.
    for (ZControl* C : V->GetControls())
        if (ZCDynamicLinker* L = dynamic_cast<ZCDynamicLinker*>(C)) Links.push_back(L);
    ASSERT_EQ(Links.size(), 3u);
    EXPECT_TRUE(Links[0]->IsShowWindow());
    // The third link lies below the 400-high table, so it is hidden until scrolled to.
    EXPECT_FALSE(Links[2]->IsShowWindow()) << "below the client area";
    const auto ClickOn = [&](ZCDynamicLinker* L) {
        // A link is made of pieces, windows covering its text. The click goes 3 pixels into the
        // first piece's window rect.
        ASSERT_GT(L->GetPieceCount(), 0);
        const ZCRect R = L->GetPiece(0)->GetWindowRect();
        // Press and release go through Send, so the framework hit-tests them like real input
        // rather than calling the link directly.
        Send(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint((INT)R.X + 3, (INT)R.Y + 3));
        Send(WM_LBUTTONUP, 0, PackPoint((INT)R.X + 3, (INT)R.Y + 3));
    };
    ClickOn(Links[0]);
    // A link with ACTION sends its command text.
    EXPECT_EQ(Sent(), std::vector<std::string>{"bypass talk"});
    ClickOn(Links[1]);
    EXPECT_EQ(PageTexts(V), std::vector<std::string>{"next page"});
    EXPECT_EQ(Sent().size(), 1u) << "a local link sends nothing";
    // Following the local link loads next.htm, which has no links. The empty control list shows
    // that the old page's links were removed.
    EXPECT_EQ(V->GetControls().Num(), 0) << "the old page's links went with it";
}

TEST_F(HtmlViewerTest, LinkResultsAndTheHostsCloseRequest) {
    struct FCase {
        INT Id;
        const TCHAR* Text;
        INT Result;
        std::vector<std::string> Sent;
        UBOOL bHostShown;
        const char* Why;
    } Cases[] = {
        {HTML_ID_SERVER_LINK, TEXT("bypass talk"), 1, {"bypass talk"}, 1, "sent: the window stays"},
        {HTML_ID_SERVER_LINK, TEXT("bypass -h talk"), 2, {"bypass -h talk"}, 0, "sent with -h: the host closes"},
        {HTML_ID_SERVER_LINK, TEXT(""), 2, {}, 1, "an empty link sends nothing"},
        {HTML_ID_BUTTON, TEXT(""), 0, {""}, 1, "a button sends even an empty action"},
        {HTML_ID_BUTTON, TEXT("bypass -h buy"), 2, {"bypass -h buy"}, 0, "a button closes too"},
        {HTML_ID_COMBOBOX, TEXT("bypass x"), 1, {}, 1, "a combo box only scrolls"},
    };
    for (const FCase& C : Cases) {
        ZCNPCHtmlViewer* Host = NewWnd<ZCNPCHtmlViewer>();
        ASSERT_NE(AddTopWindow(Host, ZWS_SHOW, 10, 10, 310, 401), nullptr);
        Host->GetViewer()->LoadHtmlFormString(TEXT("<HTML>x</HTML>"));
        Sent().clear();
        // SendResult sets what the stubbed send returns. In every case here the host hides exactly
        // when a text was sent and the send returned 2; an empty server link sends nothing, and a
        // combo box notification sends nothing either.
        SendResult() = C.Result;
        Host->GetViewer()->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)C.Id, (LPARAM)C.Text);
        EXPECT_EQ(Sent(), C.Sent) << C.Why;
        EXPECT_EQ(Host->IsShowWindow() != 0, C.bHostShown != 0) << C.Why;
    }
    // A link text longer than the link buffer is not sent cut short: it is not sent.
    {
        ZCHtmlViewer* V = Viewer();
        V->LoadHtmlFormString(TEXT("<HTML>x</HTML>"));
        Sent().clear();
        SendResult() = 1;
        FString Long = TEXT("bypass ");
        while (Long.Len() < HTML_LINK_BUFFER) Long += TEXT("w");
        V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_SERVER_LINK, (LPARAM)*Long);
        V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_BUTTON, (LPARAM)*Long);
        // Both the server link and the button drop a text that long entirely, each with its own
        // log line.
        EXPECT_TRUE(Sent().empty());
        EXPECT_EQ(CountLogLines("link text of 256 characters refused"), 2);
        // One character shorter fits and is sent whole through the button.
        const FString Fits = Long.Left(HTML_LINK_BUFFER - 1);
        V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_BUTTON, (LPARAM)*Fits);
        EXPECT_EQ(Sent(), std::vector<std::string>{appToUTF8(Fits)});
    }
    // Without a host the viewer hides itself.
    ZCHtmlViewer* Lone = Viewer();
    SendResult() = 2;
    // With no host, a send returning 2 hides the viewer itself.
    Lone->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_SERVER_LINK, (LPARAM)TEXT("bypass -h x"));
    EXPECT_FALSE(Lone->IsShowWindow());
}

TEST_F(HtmlViewerTest, AnEditsNotificationIsReadAsTextOnlyWhenItIsAnEditsAction) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=q ACTION=\"bypass search\"><MULTIEDIT VAR=t WIDTH=90 HEIGHT=40></HTML>"));
    ZCHtmlEdit* Edit = ControlOf<ZCHtmlEdit>(V, 0);
    ASSERT_NE(Edit, nullptr);
    struct FCase {
        INT Id;
        LPARAM Value;
        std::vector<std::string> Sent;
        const char* Why;
    } Cases[] = {
        {HTML_ID_EDIT, (LPARAM)Edit->GetAction(), {"bypass search"}, "the edit's action"},
        {HTML_ID_EDIT, 1, {}, "the edit box's own Enter code"},
        {HTML_ID_EDIT, HtmlMakeScrollRequest(20), {}, "an edit in view asks for no scrolling"},
        {HTML_ID_EDIT, (LPARAM)TEXT("bypass forged"), {}, "a text that is no edit's action"},
        {HTML_ID_MULTIEDIT, 1, {}, "a multi-line edit's own code"},
        {HTML_ID_MULTIEDIT, HtmlMakeScrollRequest(5), {}, "a multi-line edit in view"},
    };
    // An edit notification's value is treated as a command only when it is the edit's own action.
    // The Enter code 1, a scroll request, or any other text sends nothing.
    for (const FCase& C : Cases) {
        Sent().clear();
        V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)C.Id, C.Value);
        EXPECT_EQ(Sent(), C.Sent) << C.Why;
        // The edit is at the top, in view, so no request here moves the scroll.
        EXPECT_EQ(V->GetScrollY(), 0) << C.Why;
    }
}

TEST_F(HtmlViewerTest, AnEditAboveTheTopScrollsItIntoView) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML><EDIT VAR=top WIDTH=80><TABLE HEIGHT=600><TR><TD>tall</TD></TR></TABLE>end</HTML>"));
    ZCHtmlEdit* Edit = ControlOf<ZCHtmlEdit>(V, 0);
    ASSERT_NE(Edit, nullptr);
    V->SetScrollRange(V->GetPage()->GetContentBottom());
    // Moving the slider by 100 scrolls the edit, placed first on a 600-high page, above the
    // client's top.
    V->OnSliderBarMove(100);
    ASSERT_LT(V->GetScrollY(), 0);
    const INT Top = (INT)Edit->GetClientRect().Y;
    ASSERT_LT(Top, 0);

    // The request packs the edit's top: its low 16 bits hold HTML_EDIT_SCROLL_REQUEST, and a
    // negative top makes the whole value negative.
    const LPARAM Request = HtmlMakeScrollRequest(Top);
    EXPECT_LT((INT)Request, 0) << "an edit above the top sends a negative value";
    EXPECT_EQ((INT)Request & 0xFFFF, HTML_EDIT_SCROLL_REQUEST);
    // The press lands inside the edit's column at the viewer's top. The edit then asks for
    // scrolling, and the viewer scrolls back to 0 so the edit's client Y is 0, sending nothing.
    Edit->OnLButtonDown(0, PackPoint((INT)Edit->GetWindowRect().X + 2, ViewerY + 2));
    EXPECT_EQ(V->GetScrollY(), 0) << "the page scrolls so the edit shows";
    EXPECT_EQ((INT)Edit->GetClientRect().Y, 0);
    EXPECT_TRUE(Edit->IsShowWindow());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(HtmlViewerTest, TheBoardBlocksLinksWhileARequestIsPending) {
    ZCBBSHtmlViewer* V = Viewer<ZCBBSHtmlViewer>();
    ASSERT_NE(V, nullptr);
    V->LoadHtmlFormString(TEXT("<HTML>board</HTML>"));
    const WPARAM Link = (WPARAM)(INT)HTML_ID_SERVER_LINK;
    // The first server link is sent and marks the board pending. Until that clears, both further
    // links and buttons are dropped.
    V->WindowProc(WM_Q5_CONTROLNOTIFY, Link, (LPARAM)TEXT("bypass _bbshome"));
    EXPECT_TRUE(V->IsPending());
    V->WindowProc(WM_Q5_CONTROLNOTIFY, Link, (LPARAM)TEXT("bypass _bbsloc"));
    V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_BUTTON, (LPARAM)TEXT("bypass _bbsclan"));
    EXPECT_EQ(Sent(), std::vector<std::string>{"bypass _bbshome"}) << "the second click waits for the reply";

    // The timer gives the request up.
    V->OnTimer(HTML_BOARD_PENDING_TIMER);
    EXPECT_FALSE(V->IsPending());
    V->WindowProc(WM_Q5_CONTROLNOTIFY, Link, (LPARAM)TEXT("bypass _bbsloc"));
    EXPECT_EQ(Sent().size(), 2u);

    // A link that sent nothing leaves the board free.
    V->SetPending(0);
    SendResult() = 0;
    V->WindowProc(WM_Q5_CONTROLNOTIFY, Link, (LPARAM)TEXT("bypass nothing"));
    EXPECT_FALSE(V->IsPending());

    // The close control hides the board.
    V->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_BOARD_CLOSE, 0);
    EXPECT_FALSE(V->IsShowWindow());
}

TEST_F(HtmlViewerTest, TheTutorialWindowFitsItsPage) {
    struct FCase {
        INT PageHeight;
        INT WindowHeight;
    } Cases[] = {{0, 264}, {100, 264}, {256, 264}, {300, 308}, {672, 680}, {900, 680}};
    ZCTutorialViewerWnd* W = NewWnd<ZCTutorialViewerWnd>();
    ASSERT_NE(AddTopWindow(W, ZWS_SHOW, 10, 10, 200, 100), nullptr);
    ASSERT_NE(W->GetViewer(), nullptr);
    EXPECT_TRUE(W->GetViewer()->IsTutorialPage());
    for (const FCase& C : Cases) {
        // The window is 310 wide and as tall as the page plus 8, kept between 264 and 680. So 0,
        // 100 and 256 all give 264, 300 gives 308, and 672 and 900 give 680. The viewer is 295
        // wide and 41 less than the window's height.
        W->FitToPage(C.PageHeight);
        EXPECT_EQ((INT)W->GetWindowRect().Width, 310) << C.PageHeight;
        EXPECT_EQ((INT)W->GetWindowRect().Height, C.WindowHeight) << C.PageHeight;
        EXPECT_EQ((INT)W->GetViewer()->GetWindowRect().Width, 295) << C.PageHeight;
        EXPECT_EQ((INT)W->GetViewer()->GetWindowRect().Height, C.WindowHeight - 41) << C.PageHeight;
    }
    // Loading a page text fits the window to it.
    W->LoadHtml(TEXT("<HTML>short</HTML>"));
    EXPECT_EQ((INT)W->GetWindowRect().Height, 264);
    // Null text loads nothing and keeps the page that was there.
    W->LoadHtml(nullptr);
    EXPECT_NE(W->GetViewer()->GetPage(), nullptr) << "nothing loaded for no text";
}

TEST_F(HtmlViewerTest, TheTestWindowOpensPagesOfItsFolderOnly) {
    WritePage("test_html/probe.htm", u"<HTML>probe</HTML>");
    WritePage("Q5text/help.htm", u"<HTML>help</HTML>");
    ZCTestHtmlViewer* W = NewWnd<ZCTestHtmlViewer>();
    ASSERT_NE(AddTopWindow(W, ZWS_SHOW, 10, 10, 310, 401), nullptr);
    ASSERT_NE(W->GetNameBox(), nullptr);
    ASSERT_NE(W->GetOpenButton(), nullptr);
    // The name box sits 20 above the window's 401-high bottom, and the open button sits 192 in.
    EXPECT_EQ((INT)W->GetNameBox()->GetClientRect().Y, 401 - 20);
    EXPECT_EQ((INT)W->GetOpenButton()->GetClientRect().X, 192);

    W->GetNameBox()->SetString(TEXT("..\\Q5text\\help.htm"), 0);
    // The open control reads the name box. A path into another folder is refused with a log line,
    // and no page is loaded.
    W->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_TEST_OPEN, 0);
    EXPECT_EQ(W->GetViewer()->GetPage(), nullptr);
    EXPECT_EQ(CountLogLines("page name refused"), 1);

    W->GetNameBox()->Clear();
    W->GetNameBox()->SetString(TEXT("probe.htm"), 0);
    W->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)HTML_ID_TEST_OPEN, 0);
    EXPECT_NE(W->GetViewer()->GetPage(), nullptr);
    // An empty name returns 0.
    EXPECT_EQ(W->OpenTestPage(TEXT("")), 0);
}

TEST_F(HtmlViewerTest, TheNPCWindowHidesOnTheCloseRequestAndKeepsItsPage) {
    ZCNPCHtmlViewer* Host = NewWnd<ZCNPCHtmlViewer>();
    ASSERT_NE(AddTopWindow(Host, ZWS_SHOW, 10, 10, 310, 401), nullptr);
    ZCHtmlViewer* V = Host->GetViewer();
    ASSERT_NE(V, nullptr);
    // The viewer is inset 7 on the left and 30 at the top. It is 14 narrower and 37 shorter than
    // the host, which leaves 7 at the right and at the bottom.
    EXPECT_EQ((INT)V->GetClientRect().X, 7);
    EXPECT_EQ((INT)V->GetClientRect().Y, 30);
    EXPECT_EQ((INT)V->GetWindowRect().Width, 310 - 14);
    EXPECT_EQ((INT)V->GetWindowRect().Height, 401 - 37);
    // Null and empty text both load nothing, so the viewer stays unloaded.
    Host->LoadHtml(nullptr);
    Host->LoadHtml(TEXT(""));
    EXPECT_FALSE(V->IsLoaded());
    V->LoadHtmlFormString(TEXT("<HTML>kept</HTML>"));
    // The close request hides the host but keeps the page loaded, ready to show again.
    Host->WindowProc(HTML_MSG_CLOSE_REQUEST, 0, 0);
    EXPECT_FALSE(Host->IsShowWindow());
    EXPECT_TRUE(V->IsLoaded());
}

TEST_F(HtmlViewerTest, PaintingTheBackgroundAndTheTextAnimation) {
    struct FCase {
        UBOOL bTall;
        INT RegionWidth;  // of the background's texture region
        const char* Why;
    } Cases[] = {
        {0, ViewerW, "the page fits: the whole width"},
        {1, (INT)ViewerW - (INT)HTML_VIEWER_SCROLLBAR, "the scroll bar shows: the region leaves it out"},
    };
    for (const FCase& C : Cases) {
        ZCHtmlViewer* V = Viewer();
        ASSERT_NE(V, nullptr);
        V->LoadHtmlFormString(C.bTall ? TEXT("<HTML IMGSRC=Default.WhiteTexture TEXTANI=1>x<TABLE HEIGHT=900><TR><TD>t</TD></TR></TABLE></HTML>")
                                      : TEXT("<HTML IMGSRC=Default.WhiteTexture TEXTANI=1>x</HTML>"));
        PaintTree();  // the first paint sets the scroll range, and with it the bar
        // Only the second paint is recorded, after the scroll range, and with it the bar, exists.
        Viewport->SetRecordCalls(1);
        Viewport->Calls.Empty();
        PaintTree();
        Viewport->SetRecordCalls(0);
        std::vector<std::string> Order;
        INT Region = -1;
        for (const FCanvasCall& Call : Viewport->Calls) {
            const std::string Name = appToUTF8(Call.Name);
            // The background is the first DrawTexture whose ninth argument is the viewer's
            // background object. Its seventh argument is the region's width, which narrows by
            // HTML_VIEWER_SCROLLBAR when the bar shows.
            if (Name == "DrawTexture" && Call.Args[8].AsObject() == V->GetBackground() && Region < 0) {
                Region = (INT)Call.Args[6].AsFloat();
                Order.push_back("background");
            }
            if (Name == "StartTextAnim" || Name == "EndTextAnim") Order.push_back(Name);
            if (Name == "DrawRangedText" && appToUTF8(Call.Args[3].AsString()) == "x") Order.push_back("page");
        }
        EXPECT_EQ(Region, C.RegionWidth) << C.Why;
        // The background comes before the animation starts, and the page text falls between the
        // start and the end of the animation.
        EXPECT_EQ(Order, (std::vector<std::string>{"background", "StartTextAnim", "page", "EndTextAnim"})) << C.Why;
        V->HideWindow();  // the next case paints alone
    }
    // A press on the page stops the animation.
    ZCHtmlViewer* V = Viewer();
    V->LoadHtmlFormString(TEXT("<HTML TEXTANI=1>x</HTML>"));
    // A press inside the viewer stops the animation, both in the viewer's flag and in the
    // viewport.
    V->OnLButtonDown(0, PackPoint(ViewerX + 5, ViewerY + 5));
    EXPECT_FALSE(V->IsTextAnim());
    EXPECT_FALSE(Viewport->IsTextAnimOn());
}

TEST_F(HtmlViewerTest, TheEngineClassesAreRegisteredByName) {
    struct FCase {
        const TCHAR* Name;
        UClass* Class;
    } Cases[] = {
        {TEXT("Velpane.CHtmlViewer"), ZCHtmlViewer::StaticClass()},
        {TEXT("Velpane.CTutorialHtmlViewer"), ZCTutorialHtmlViewer::StaticClass()},
        {TEXT("Velpane.CBBSHtmlViewer"), ZCBBSHtmlViewer::StaticClass()},
        {TEXT("Velpane.CNPCHtmlViewer"), ZCNPCHtmlViewer::StaticClass()},
        {TEXT("Velpane.CTestHtmlViewer"), ZCTestHtmlViewer::StaticClass()},
        {TEXT("Velpane.CHtmlButton"), ZCHtmlButton::StaticClass()},
        {TEXT("Velpane.CHtmlEdit"), ZCHtmlEdit::StaticClass()},
        {TEXT("Velpane.CJHtmlEdit"), ZCJHtmlEdit::StaticClass()},
        {TEXT("Velpane.CHtmlMultiEdit"), ZCHtmlMultiEdit::StaticClass()},
        {TEXT("Velpane.CHtmlComboBox"), ZCHtmlComboBox::StaticClass()},
        {TEXT("Velpane.CHtmlPushButton"), ZCHtmlPushButton::StaticClass()},
        {TEXT("Velpane.CHtmlSliderBar"), ZCHtmlSliderBar::StaticClass()},
    };
    for (const FCase& C : Cases) {
        // Each script name must load exactly the class object that the matching StaticClass
        // returns.
        UClass* Found = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, C.Name, nullptr, LOAD_NoWarn);
        EXPECT_EQ(Found, C.Class) << appToUTF8(FString(C.Name));
    }
    // The layout rows find their makers by class name.
    for (const TCHAR* Row : {TEXT("ZCNPCHtmlViewer"), TEXT("ZCTutorialViewerWnd"), TEXT("ZCTestHtmlViewer")})
        EXPECT_NE(FindConsoleWndMaker(Row), nullptr) << appToUTF8(FString(Row));
}

TEST_F(HtmlViewerTest, ALoadedPageTakesTheKeyboardFocus) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    // A fresh viewer does not have the focus; a successful load gives it the focus.
    EXPECT_FALSE(V->HasFocus());
    V->LoadHtmlFormString(TEXT("<HTML>x</HTML>"));
    EXPECT_TRUE(V->HasFocus());
}

}  // namespace
