// The page-link controls: the pieces that cover a wrapped link (one, two or three), what a
// click on each kind of link does (the viewer told, a command run or refused, a confirmation
// asked first), the confirmation texts, and which command lines a link may run.
#include "GameData.h"
#include "TestConsoleSupport.h"
#include "UnCanvas.h"
#include "UnFont.h"
#include "WinMessages.h"
#include "ZConsole.h"
#include "ZDynamicLinker.h"
#include "ZGDevice.h"
#include "ZGaraDialogBox.h"

#include <string>
#include <vector>

namespace {

// What the test viewer and the installed line runner received, in order.
std::vector<std::string>& HtmlLinkTestLog() {
    static std::vector<std::string> Log;
    return Log;
}

INT HtmlLinkTestRunner(const TCHAR* Line, ZCWnd* Source) {
    HtmlLinkTestLog().push_back("run '" + ToUtf8(Line) + "'" + (dynamic_cast<ZCFileLinker*>(Source) ? "" : " from?"));
    return 1;
}

// Stands where a viewer stands: the linkers' parent, logging their notifications.
class ZCHtmlLinkTestHost : public ZCHNTestWnd {
public:
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override {
        if (Msg == WM_Q5_CONTROLNOTIFY) {
            char Id[16];
            snprintf(Id, sizeof(Id), "%08X", (unsigned)(INT)WParam);
            HtmlLinkTestLog().push_back(std::string("viewer ") + Id + " '" + ToUtf8((const TCHAR*)LParam) + "'");
        }
        return ZCHNTestWnd::WindowProc(Msg, WParam, LParam);
    }
};

class FHtmlLinkTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        FConsoleTest::SetUp();
        HtmlLinkTestLog().clear();
        PreviousRunner = HtmlSetChatLineRunner(&HtmlLinkTestRunner);
        GQ5GameData.ParseCommands(FString(TEXT("number\tword\n16\tlinktestinvite\n27\tlinktestsit\n")), TEXT("test"));
        GQ5GameData.ParseSystemMsgs(FString(TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n"
                                                 "7\tOpen $s1 now?\t\t\t0\tFFFFFFFF\n"
                                                 "8\tAre you sure?\t\t\t0\tFFFFFFFF\n"
                                                 "9\t$s1 and $s1\t\t\t0\tFFFFFFFF\n"
                                                 "12\t\t\t\t0\tFFFFFFFF\n")),
                                    TEXT("test"));
        Host = new ZCHtmlLinkTestHost();
        Host->m_Rect = ZCRect(40, 30, 300.f, 400.f);
        Host = Console->m_pVirtualWndMain->AdoptTopWindow(Host, ZWS_SHOW);
        ASSERT_NE(Host, nullptr);
        TopWindows.push_back(Host);  // the fixture takes it down
        // Measuring with a fixed 7 x 12 font: "A" is 12 high.
        UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
        ASSERT_NE(Canvas, nullptr);
        UQ5FixedFont* Font = ConstructObject<UQ5FixedFont>();
        Font->Setup(7, 12);
        Canvas->SetFont(0, Font, 1);
        FTextSize Char;
        ZCGDevice::GetCharSize(&Char, 'A', 0);
        H = Char.Height;
        L = H + HTML_LINK_LINE_GAP;
        ASSERT_GT(H, 0);
    }
    void TearDown() override {
        Host = nullptr;
        HtmlSetChatLineRunner(PreviousRunner);
        GQ5GameData.Clear();
        FConsoleTest::TearDown();
    }
    // A link run as layout reports it: at (X, 20) in a frame whose left edge is at 10.
    static FHtmlLinkPiece Run(INT Kind, const TCHAR* Target, const TCHAR* Caption, INT X = 10, INT Width = 70,
                              INT Height = 0, INT WrapWidth = 200, INT LinkEnd = 35, INT AlignedX = 0) {
        FHtmlLinkPiece P;
        P.Kind = Kind;
        P.X = X;
        P.Y = 20;
        P.ParentOffsetY = 5;
        P.AlignedX = AlignedX;
        P.Width = Width;
        P.Height = Height;
        P.WrapWidth = WrapWidth;
        P.LinkEnd = LinkEnd;
        P.ParentX = 10;
        P.ParentY = 20;
        P.Target = Target;
        P.Caption = Caption;
        return P;
    }
    ZCDynamicLinker* Make(const FHtmlLinkPiece& P) { return ZCDynamicLinker::AddToViewer(Host, P); }
    static void Click(ZControl* Piece) {
        ASSERT_NE(Piece, nullptr);
        Piece->WindowProc(WM_LBUTTONDOWN, 0, 0);
    }
    std::string LastChatLine() const {
        if (!Console->m_ChatLines.Num()) return "none";
        return ToUtf8(Console->m_ChatLines.Last().Line);
    }
    ZCGaraDialogBox* FirstDialog() const { return Console->m_pGaraDialogBox1; }

    ZCHtmlLinkTestHost* Host = nullptr;
    FHtmlChatLineRunner PreviousRunner = nullptr;
    INT H = 0, L = 0;
};

// The pieces by the height of the run: up to one line one piece, up to two lines two, more
// three (first line, one block for the middle lines, last line); continuation pieces start
// at the frame's left edge.
TEST_F(FHtmlLinkTest, PiecesCoverTheWrappedRun) {
    struct FRect {
        INT X, Y, W, H;
    };
    const struct {
        const char* Why;
        INT X, Width, HeightLines, HeightExtra, AlignedX;
        std::vector<FRect> Expected;  // relative to the linker; sizes with h = height of "A"
    } Cases[] = {
        {"one line at the frame's edge", 10, 70, 1, 0, 0, {{0, 0, 70, -1}}},
        {"one line further in, aligned", 40, 70, 1, 0, 4, {{0, 0, 70 - 30 + 4, -1}}},
        {"two lines", 40, 70, 2, 0, 0, {{0, 0, 200 - 30, -1}, {-30, -2, 35, -1}}},
        {"just over one line", 40, 70, 1, 1, 0, {{0, 0, 200 - 30, -1}, {-30, -2, 35, -1}}},
        {"just over two lines", 40, 70, 2, 1, 0, {{0, 0, 170, -1}, {-30, -2, 200, -3}, {-30, -4, 35, -1}}},
        {"five lines", 40, 70, 5, 0, 0, {{0, 0, 170, -1}, {-30, -2, 200, -3}, {-30, -4, 35, -1}}},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        const INT Height = C.HeightLines * L + C.HeightExtra;
        ZCDynamicLinker* Linker = Make(Run(HLK_Link, TEXT("p.htm"), TEXT(""), C.X, C.Width, Height, 200, 35, C.AlignedX));
        ASSERT_NE(Linker, nullptr);
        const ZCRect Own = Linker->GetWindowRect();
        EXPECT_EQ((INT)Own.X, 40 + C.X);       // the host's x and the run's
        EXPECT_EQ((INT)Own.Y, 30 + 20 + 5);  // the host's y, the run's and the frame offset
        ASSERT_EQ(Linker->GetPieceCount(), (INT)C.Expected.size());
        for (INT i = 0; i < Linker->GetPieceCount(); i++) {
            // Stand-ins: -1 h, -2 L, -3 height - 2L, -4 height - h.
            auto Resolve = [&](INT V) {
                return V == -1 ? H : V == -2 ? L : V == -3 ? Height - 2 * L : V == -4 ? Height - H : V;
            };
            const ZCRect R = Linker->GetPiece(i)->GetWindowRect();
            EXPECT_EQ((INT)R.X - (INT)Own.X, C.Expected[i].X) << "piece " << i;
            EXPECT_EQ((INT)R.Y - (INT)Own.Y, Resolve(C.Expected[i].Y)) << "piece " << i;
            EXPECT_EQ((INT)R.Width, Resolve(C.Expected[i].W)) << "piece " << i;
            EXPECT_EQ((INT)R.Height, Resolve(C.Expected[i].H)) << "piece " << i;
            EXPECT_EQ(Linker->GetPiece(i)->GetControlID(), HTML_LINK_PIECE_ID);
        }
        Host->UnRegisterChildWindow(Linker->GetHandle());
        delete Linker;
    }
}

// A run without a target makes no pieces; a caption longer than a piece's buffer is cut.
TEST_F(FHtmlLinkTest, NoTargetNoPiecesAndCaptionBounded) {
    ZCDynamicLinker* Empty = Make(Run(HLK_Link, TEXT(""), TEXT("")));
    ASSERT_NE(Empty, nullptr);
    EXPECT_EQ(Empty->GetPieceCount(), 0);
    FString Long = TEXT("/linktestsit ");
    while (Long.Len() < 700) Long += TEXT("x");
    ZCDynamicLinker* Cmd = Make(Run(HLK_Command, TEXT("t"), *Long));
    ASSERT_EQ(Cmd->GetPieceCount(), 1);
    EXPECT_EQ(appStrlen(static_cast<ZCFileLinker*>(Cmd->GetPiece(0))->GetCaption()), HTML_LINK_CAPTION_UNITS - 1);
}

// Every kind of link, clicked on each of its pieces: where the click goes. A command link
// never reaches the viewer; it runs only a numbered game command, anything else is refused
// with a chat line.
TEST_F(FHtmlLinkTest, ClicksByLinkKind) {
    const std::string Refused = ToUtf8(HTML_LINK_REFUSED_TEXT);
    const struct {
        const char* Why;
        INT Kind;
        const TCHAR* Target;
        const TCHAR* Caption;
        std::vector<std::string> Log;  // per click
        std::string Chat;              // the last chat line after the clicks
    } Cases[] = {
        {"local page", HLK_Link, TEXT("npc_2.htm"), TEXT(""), {"viewer FF00FF00 'npc_2.htm'"}, "none"},
        {"server action", HLK_Action, TEXT("bypass -h npc_2"), TEXT(""), {"viewer FF00FF01 'bypass -h npc_2'"}, "none"},
        {"numbered command", HLK_Command, TEXT("x"), TEXT("/linktestinvite Bob"), {"run '/linktestinvite Bob'"}, "none"},
        {"numbered command, other case", HLK_Command, TEXT("x"), TEXT("/LinkTestSit"), {"run '/LinkTestSit'"}, "none"},
        {"chat line", HLK_Command, TEXT("x"), TEXT("selling cheap, come"), {}, Refused},
        {"whisper", HLK_Command, TEXT("x"), TEXT("\"Bob give me your sword"), {}, Refused},
        {"shout", HLK_Command, TEXT("x"), TEXT("!free items at the gate"), {}, Refused},
        {"builder command", HLK_Command, TEXT("x"), TEXT("//kill Bob"), {}, Refused},
        {"client command", HLK_Command, TEXT("x"), TEXT("///exit"), {}, Refused},
        {"unknown slash word", HLK_Command, TEXT("x"), TEXT("/nosuchword"), {}, Refused},
        {"a command line with a builder command after a line feed", HLK_Command, TEXT("x"),
         TEXT("\n//kill Bob"), {}, Refused},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Console->m_ChatLines.Empty();
        ZCDynamicLinker* Linker = Make(Run(C.Kind, C.Target, C.Caption, 40, 70, 3 * L));
        ASSERT_NE(Linker, nullptr);
        ASSERT_EQ(Linker->GetPieceCount(), 3);
        for (INT i = 0; i < 3; i++) {
            HtmlLinkTestLog().clear();
            Click(Linker->GetPiece(i));
            EXPECT_EQ(HtmlLinkTestLog(), C.Log) << "piece " << i;
        }
        EXPECT_EQ(LastChatLine(), C.Chat);
        Host->UnRegisterChildWindow(Linker->GetHandle());
        delete Linker;
    }
}

// A press on the screen reaches the piece under it through the root's hit test: on the
// first and last lines of a wrapped link, not on the line's part outside the link nor on
// the invisible linker's own corner.
TEST_F(FHtmlLinkTest, ScreenClicksLandOnThePieces) {
    ZCDynamicLinker* Linker = Make(Run(HLK_Link, TEXT("npc_3.htm"), TEXT(""), 40, 70, 2 * L));
    ASSERT_EQ(Linker->GetPieceCount(), 2);
    const ZCRect First = Linker->GetPiece(0)->GetWindowRect();
    const ZCRect Second = Linker->GetPiece(1)->GetWindowRect();
    const struct {
        const char* Why;
        INT X, Y;
        size_t Notified;
    } Cases[] = {
        {"first line", (INT)First.X + 3, (INT)First.Y + 3, 1},
        {"last line", (INT)Second.X + 3, (INT)Second.Y + 3, 1},
        {"last line past the link's end", (INT)Second.X + (INT)Second.Width + 5, (INT)Second.Y + 3, 0},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        HtmlLinkTestLog().clear();
        Console->m_pVirtualWndMain->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, PackPoint(C.X, C.Y));
        Console->m_pVirtualWndMain->DispatchWndMsg(WM_LBUTTONUP, 0, PackPoint(C.X, C.Y));
        EXPECT_EQ(HtmlLinkTestLog().size(), C.Notified);
    }
}

// An action link with a confirmation text asks first: nothing goes to the viewer until the
// player confirms; cancelling sends nothing. The dialog shows the expanded message.
TEST_F(FHtmlLinkTest, ActionWithMessageWaitsForConfirmation) {
    ASSERT_NE(FirstDialog(), nullptr);
    ZCDynamicLinker* Linker = Make(Run(HLK_Action, TEXT("bypass buy 3"), TEXT("7;the gate")));
    ASSERT_EQ(Linker->GetPieceCount(), 1);
    ZCActionLinker* Piece = static_cast<ZCActionLinker*>(Linker->GetPiece(0));

    Click(Piece);
    EXPECT_TRUE(HtmlLinkTestLog().empty());
    EXPECT_EQ(FirstDialog()->GetDialogID(), HTML_CONFIRM_DIALOG_ID);
    EXPECT_EQ(ToUtf8(FirstDialog()->GetMessage()), "Open the gate now?");
    EXPECT_EQ(FirstDialog()->GetOwnerHandle(), Piece->GetHandle());
    FirstDialog()->OnCancelBtnClick();
    EXPECT_TRUE(HtmlLinkTestLog().empty());

    // The expanded text stays: the second click shows it again.
    Click(Piece);
    EXPECT_EQ(ToUtf8(FirstDialog()->GetMessage()), "Open the gate now?");
    FirstDialog()->OnOKBtnClick();
    EXPECT_EQ(HtmlLinkTestLog(), std::vector<std::string>{"viewer FF00FF01 'bypass buy 3'"});
}

// Confirmation texts: "n;argument" becomes system message n with its first "$s1" replaced.
TEST_F(FHtmlLinkTest, ExpandSystemMessageLinkTable) {
    FString LongArg;
    while (LongArg.Len() < 200) LongArg += TEXT("a");
    const struct {
        const char* Why;
        FString Text;
        FString Expected;
    } Cases[] = {
        {"message with argument", TEXT("7;abc"), TEXT("Open abc now?")},
        {"argument after the last semicolon", TEXT("7;a;b"), TEXT("Open b now?")},
        {"final semicolon not searched", TEXT("7;abc;"), TEXT("Open abc; now?")},
        {"no argument", TEXT("7"), TEXT("Open  now?")},
        {"message without $s1", TEXT("8;abc"), TEXT("Are you sure?")},
        {"only the first $s1", TEXT("9;x"), TEXT("x and $s1")},
        {"number 0 stays raw", TEXT("0;abc"), TEXT("0;abc")},
        {"negative number stays raw", TEXT("-7;abc"), TEXT("-7;abc")},
        {"no digit stays raw", TEXT("Really buy?"), TEXT("Really buy?")},
        {"unknown message stays raw", TEXT("4242;abc"), TEXT("4242;abc")},
        {"message without text stays raw", TEXT("12;abc"), TEXT("12;abc")},
        {"argument cut to 127", FString(TEXT("7;")) + LongArg,
         FString(TEXT("Open ")) + LongArg.Left(HTML_LINK_ARGUMENT_UNITS - 1) + TEXT(" now?")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        TCHAR Buffer[HTML_LINK_CAPTION_UNITS];
        appStrncpy(Buffer, *C.Text, HTML_LINK_CAPTION_UNITS);
        ExpandSystemMessageLink(Buffer);
        EXPECT_EQ(ToUtf8(Buffer), ToUtf8(C.Expected));
    }
}

// Which lines a command link may run: numbered commands only.
TEST_F(FHtmlLinkTest, LinkCommandVerdicts) {
    const struct {
        const TCHAR* Line;
        INT Verdict;
    } Cases[] = {
        {TEXT("/linktestinvite Bob"), HLCV_Run},
        {TEXT("\xFF0Flinktestsit"), HLCV_Run},  // the full-width slash
        {nullptr, HLCV_Empty},
        {TEXT(""), HLCV_Empty},
        {TEXT("hello"), HLCV_PlainChat},
        {TEXT(" /linktestsit"), HLCV_PlainChat},
        {TEXT("//summon"), HLCV_Builder},
        {TEXT("///stat"), HLCV_Client},
        {TEXT("////stat"), HLCV_Client},
        {TEXT("/"), HLCV_Unknown},
        {TEXT("/unknownword"), HLCV_Unknown},
    };
    for (const auto& C : Cases) {
        EXPECT_EQ(HtmlJudgeLinkCommand(C.Line), C.Verdict) << (C.Line ? ToUtf8(C.Line) : "null");
    }
}

}  // namespace
