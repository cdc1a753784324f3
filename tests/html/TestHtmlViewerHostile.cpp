// The viewer with pages that are too large (the notice that takes their place) and with a
// command link that names no target.
#include "HtmlViewerTestSupport.h"

#include <fstream>

#include "ZDynamicLinker.h"

namespace {

std::vector<std::string>& HtmlViewerHostileRun() {
    static std::vector<std::string> Lines;
    return Lines;
}

INT HtmlViewerHostileRunner(const TCHAR* Line, ZCWnd* Source) {
    (void)Source;
    HtmlViewerHostileRun().push_back(appToUTF8(FString(Line)));
    return 1;
}

class HtmlViewerHostileTest : public FHtmlViewerTest {
protected:
    // The texts the viewer draws, in order.
    std::vector<std::string> PageTexts() {
        std::vector<std::string> Out;
        Viewport->SetRecordCalls(1);
        Viewport->Calls.Empty();
        PaintTree();
        for (const FCanvasCall& C : Viewport->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawRangedText")))) Out.push_back(appToUTF8(C.Args[3].AsString()));
        Viewport->SetRecordCalls(0);
        return Out;
    }
};

// A page too large to show: refused with its log line. Built from the server's text, the
// viewer shows the notice instead of the page it had or nothing at all; a page file too large
// to read is one that cannot be read, and the page shown stays.
TEST_F(HtmlViewerHostileTest, APageTooLargeIsRefused) {
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    const std::string Notice = appToUTF8(FString(HTML_PAGE_REFUSED_TEXT));
    std::u16string Lines = u"<HTML><EDIT VAR=a>";
    for (INT i = 0; i < HTML_MAX_OBJECTS; i++) Lines += u"a<BR>";
    {
        WriteGameFile("Q5text/big.htm", "");
        std::ofstream Big(GamePath("Q5text/big.htm"), std::ios::binary);
        Big.seekp(3 * (std::streamoff)HTML_MAX_PAGE_CHARS);
        Big.put('x');
    }
    struct FCase {
        const char* Why;
        std::function<INT()> Load;
        INT Result;
        const char* Line;
        std::string Shown;
    } Cases[] = {
        {"layout objects", [&] { return V->LoadHtmlFormString((const TCHAR*)Lines.c_str()); }, 1,
         "HTML: a page of more than 65536 layout objects refused", Notice},
        {"a page file", [&] { return V->LoadHtml(TEXT("..\\Q5text\\big.htm")); }, 0,
         "HTML: page file ..\\Q5text\\big.htm refused", "the page before"},
    };
    for (const FCase& C : Cases) {
        ASSERT_EQ(V->LoadHtmlFormString(TEXT("<HTML>the page before</HTML>")), 1);
        appClearLogHistory();
        EXPECT_EQ(C.Load(), C.Result) << C.Why;
        EXPECT_TRUE(appLogContains(*appFromUTF8(C.Line))) << C.Why;
        EXPECT_EQ(PageTexts(), std::vector<std::string>{C.Shown}) << C.Why;
        // Nothing of the refused page was made: no control, no link.
        EXPECT_EQ(V->GetControls().Num(), 0) << C.Why;
    }
}

// A "CMD" link keeps the target that came before it, usually none; it is a working link all
// the same, and a click runs its command.
TEST_F(HtmlViewerHostileTest, ACommandLinkWithoutATargetRunsItsCommand) {
    GQ5GameData.ParseCommands(FString(TEXT("number\tword\n16\tinvite\n")), TEXT("test"));
    HtmlViewerHostileRun().clear();
    const FHtmlChatLineRunner Before = HtmlSetChatLineRunner(&HtmlViewerHostileRunner);
    ZCHtmlViewer* V = Viewer();
    ASSERT_NE(V, nullptr);
    ASSERT_EQ(V->LoadHtmlFormString(TEXT("<HTML><A LINK=x.htm>page</A> <A CMD=\"/invite Marta\">Invite</A></HTML>")), 1);
    ZCDynamicLinker* Command = nullptr;
    for (ZControl* C : V->GetControls())
        if (ZCDynamicLinker* L = dynamic_cast<ZCDynamicLinker*>(C))
            if (L->GetPieceCount() && appToUTF8(FString(static_cast<ZCFileLinker*>(L->GetPiece(0))->GetCaption())) ==
                                          "/invite Marta")
                Command = L;
    ASSERT_NE(Command, nullptr);
    Command->GetPiece(0)->WindowProc(WM_LBUTTONDOWN, 0, 0);
    EXPECT_EQ(HtmlViewerHostileRun(), std::vector<std::string>{"/invite Marta"});
    HtmlSetChatLineRunner(Before);
}

}  // namespace
