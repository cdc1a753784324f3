// Window definitions: small definition files and the window tree they build (names, style
// bits, sizes, anchors, states), the errors a content author sees, extends chains and
// look-ups in the definition set.
#include <vector>

#include "UIGameState.h"
#include "VirtualMain.h"
#include "XMLTestSupport.h"
#include "ZWnd.h"

namespace {

// Shared placement for most cases: a 100 by 80 window whose top-left corner sits at offset 10,20,
// which is why most rows below expect the rectangle (10, 20, 100, 80).
const char* const Plain = "<Size><AbsoluteSize width=\"100\" height=\"80\"/></Size>"
                          "<Position relativePoint=\"TopLeft\" offsetX=\"10\" offsetY=\"20\"/>";

}  // namespace

// Fixture that builds the console's XML UI from definition files written for the test, then
// inspects the windows the manager made by name or dotted path.
class FXMLDefinitionTest : public FXMLUITest {
protected:
    // Every test here builds from definition files that are loaded with the schema, so the schema
    // is written before any build.
    void SetUp() override {
        FXMLUITest::SetUp();
        WriteSchema();
    }
    // Builds the UI from one definition file (no archive is used).
    INT BuildFrom(const std::string& Body) {
        // Removing the archive makes the build read Case.xml itself, so each call sees only the
        // Body it was given and not a set archived by an earlier build.
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        WriteDefinitions("Case.xml", Body);
        // Clearing the log here lets CountLog and FindLog see only messages from this one build.
        appClearLogHistory();
        return BuildUI();
    }
    // Resolves a dotted path such as "W.Inner" through the manager; a miss gives null, which
    // callers assert against before using the window.
    ZCWnd* Find(const char* Path) { return Manager()->FindControl(appFromUTF8(Path), nullptr); }
};

TEST_F(FXMLDefinitionTest, DefinitionsBuildTheWindowTree) {
    // Base gives the size and alwaysOnTop for the extends case, whose own definition carries only
    // a Position with offsetX 5, so W is expected at 5,0 with Base's 150 by 60.
    const std::string Base = WindowXml("Base", "", "alwaysOnTop=\"true\"",
                                       "<Size><AbsoluteSize width=\"150\" height=\"60\"/></Size>"
                                       "<Position relativePoint=\"TopLeft\"/>");
    // Each row is a whole definition set built from scratch, one window checked in it, the style
    // bits that must all be on (Set) and all off (Clear), its rectangle and whether it is shown.
    const struct {
        const char* Case;
        std::string Xml;
        const char* Window;  // checked window (path)
        DWORD Set;           // style bits that must be set
        DWORD Clear;         // style bits that must be clear
        INT X, Y, W, H;      // rectangle
        INT bShown;
    } Cases[] = {
        {"plain window", WindowXml("W", "", "", Plain), "W", 0x4000000 | 0x2, 0x800000 | 0x4 | 0x80, 10, 20, 100, 80, 1},
        {"always on top and back",
         WindowXml("W", "", "alwaysOnTop=\"true\" alwaysOnBack=\"true\"", Plain), "W", 0x800000 | 0x1000000, 0,
         10, 20, 100, 80, 1},
        {"virtual", WindowXml("W", "", "virtual=\"true\"", Plain), "W", 0x4, 0, 10, 20, 100, 80, 1},
        {"extends gives size and always-on-top",
         Base + WindowXml("W", "", "extends=\"Base\"", "<Position relativePoint=\"TopLeft\" offsetX=\"5\"/>"), "W",
         0x800000, 0, 5, 0, 150, 60, 1},
        {"anchor point defaults to the relative point",
         WindowXml("W", "", "", "<Size><AbsoluteSize width=\"100\" height=\"80\"/></Size>"
                                "<Position relativePoint=\"BottomRight\" offsetX=\"-10\" offsetY=\"-10\"/>"),
         "W", 0, 0, 640 - 110, 480 - 90, 100, 80, 1},
        {"centred", WindowXml("W", "", "", "<Size><AbsoluteSize width=\"100\" height=\"80\"/></Size>"
                                           "<Position anchorPoint=\"CenterCenter\" relativePoint=\"CenterCenter\"/>"),
         "W", 0, 0, 270, 200, 100, 80, 1},
        {"frame without a Frame element", WindowXml("W", "frame=\"true\"", "", Plain), "W", 0x80, 0x4000, 10, 20, 100,
         80, 1},
        {"exit button false", WindowXml("W", "frame=\"true\"", "", Plain, "<Frame exitbutton=\"false\"/>"), "W",
         0x80 | 0x4000, 0, 10, 20, 100, 80, 1},
        {"window flags",
         WindowXml("W", "stuckable=\"true\" alwaysFullAlpha=\"true\" passThrough=\"true\" iconable=\"true\"", "", Plain),
         "W", 0x1000 | 0x2000000 | 0x8 | 0x2000, 0, 10, 20, 100, 80, 1},
        {"hidden", WindowXml("W", "hidden=\"true\"", "", Plain), "W", 0, 0x4000000 | 0x2, 10, 20, 100, 80, 0},
        {"an Anchor element has no effect", WindowXml("W", "", "", Plain, "<Anchor/>"), "W", 0x4000000, 0, 10, 20, 100,
         80, 1},
        {"nested window relative to its parent",
         WindowXml("W", "", "", "<Size><AbsoluteSize width=\"200\" height=\"100\"/></Size><Position relativePoint=\"TopLeft\"/>",
                   WindowXml("Inner", "", "", "<Size><RelativeSize widthRate=\"50\" heightRate=\"100\" offsetHeight=\"-20\"/></Size>"
                                              "<Position relativePoint=\"BottomRight\"/>")),
         "W.Inner", 0x4000000, 0, 100, 20, 100, 80, 1},
        {"grandchild found by path",
         WindowXml("W", "", "", Plain,
                   WindowXml("Mid", "", "", "<Size><AbsoluteSize width=\"50\" height=\"40\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"1\" offsetY=\"2\"/>",
                             WindowXml("Leaf", "", "virtual=\"true\"", "<Size><AbsoluteSize width=\"10\" height=\"10\"/></Size><Position relativePoint=\"TopLeft\" offsetX=\"3\" offsetY=\"4\"/>"))),
         "W.Leaf", 0x4, 0, 14, 26, 10, 10, 1},
    };
    // BuildFrom replaces every definition on each pass, so a case never sees windows from the one
    // before.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        BuildFrom(C.Xml);
        // Any XMLUI ERROR fails the case, and the first such log line is printed to show why.
        EXPECT_EQ(CountLog("XMLUI ERROR"), 0) << FindLog("XMLUI ERROR");
        ZCWnd* Wnd = Find(C.Window);
        // On a miss the dump of the built tree shows which names did exist.
        ASSERT_NE(Wnd, nullptr) << DumpTree();
        EXPECT_TRUE(Wnd->IsXMLWnd());
        const DWORD Style = Wnd->GetWindowStyle();
        // The style is printed in hex so the missing or extra bits can be read off directly.
        EXPECT_EQ(Style & C.Set, C.Set) << std::hex << Style;
        EXPECT_EQ(Style & C.Clear, 0u) << std::hex << Style;
        const ZCRect R = Wnd->GetWindowRect();
        // Expected rectangles take the screen as 640 by 480: BottomRight with offsets -10 puts
        // 100x80 at 640-100-10 = 530, 480-80-10 = 390; centred gives (640-100)/2 = 270, (480-80)/2
        // = 200; Inner is 50% of 200 = 100 wide and 100-20 = 80 high with its bottom-right on its
        // parent's, so 100,20; Leaf adds offsets 10+1+3 = 14 and 20+2+4 = 26.
        EXPECT_EQ(R, ZCRect(C.X, C.Y, (FLOAT)C.W, (FLOAT)C.H)) << DumpTree();
        // Only the hidden row expects 0; it also expects the two bits every shown plain window has
        // to be clear.
        EXPECT_EQ(Wnd->IsShowWindow() ? 1 : 0, C.bShown);
    }
}

// Three windows in one file: Framed with a bare Frame and a ResizeFrame, Small with a sized and
// directed Frame, and Gaming assigned to a UI state.
TEST_F(FXMLDefinitionTest, FrameResizeAndStateSettings) {
    BuildFrom(WindowXml("Framed", "frame=\"true\" resizeframe=\"true\"", "", Plain,
                        "<Frame/><ResizeFrame x=\"1\" y=\"2\" width=\"3\" height=\"4\" maxIncrease=\"50\"/>") +
              WindowXml("Small", "frame=\"true\"", "", Plain, "<Frame size=\"Small\" direction=\"Left\"/>") +
              WindowXml("Gaming", "state=\"GamingState\"", "", Plain));
    ZCWnd* Framed = Find("Framed");
    ASSERT_NE(Framed, nullptr);
    EXPECT_EQ(Framed->GetFrameDirection(), XDIR_Top);  // a Frame without a direction
    // The ResizeFrame element names no direction, yet the resize frame is expected to face Right.
    EXPECT_EQ(Framed->GetResizeFrameDirection(), XDIR_Right);
    // The ResizeFrame's x, y, width and height come back unchanged as the resize rectangle.
    EXPECT_EQ(Framed->GetResizeFrameRect(), ZCRect(1, 2, 3.f, 4.f));
    EXPECT_EQ(Framed->GetWindowStyle() & 0x8000000, 0x8000000u);
    ZCWnd* Small = Find("Small");
    ASSERT_NE(Small, nullptr);
    EXPECT_EQ(Small->GetFrameDirection(), XDIR_Left);
    // size="Small" reads back as frame size 1, the value the frame type table gives Small.
    EXPECT_EQ(Small->GetFrameSize(), 1);
    // A window with a state is left to that state.
    ZCWnd* Gaming = Find("Gaming");
    ASSERT_NE(Gaming, nullptr);
    UIGameState* State = Console->GetUIGameStateManager().FindState(TEXT("GamingState"));
    ASSERT_NE(State, nullptr);
    // The state attribute files the window under that state of the console's state manager.
    EXPECT_TRUE(State->IsWindowInState(Gaming));
}

// Each case puts a good window in A.xml and the case's definitions in B.xml, asks a separate
// manager for LoadXML's verdict, then builds the console UI to see the message and the windows
// made.
TEST_F(FXMLDefinitionTest, ErrorsNameTheDefinitionAndTheOthersAreBuilt) {
    const std::string Good = WindowXml("Good", "", "", Plain);
    const struct {
        const char* Case;
        std::string Xml;
        const char* Message;  // the error a content author reads
        INT bLoads;           // LoadXML's verdict on the files
        INT Windows;          // windows built
    } Cases[] = {
        {"no size without extends", WindowXml("Bad", "", "", "<Position relativePoint=\"TopLeft\"/>"),
         "XMLUIData(Bad):failed to get unique Size element!!", 0, 1},
        {"no relative point without extends",
         WindowXml("Bad", "", "", "<Size><AbsoluteSize width=\"1\" height=\"1\"/></Size><Position/>"),
         "XMLUIData(Bad):relativePoint is not defined!!", 0, 1},
        {"duplicated name", WindowXml("Good", "", "", Plain), "Duplicated Window name=Good!!", 1, 1},
        {"extends names nothing", WindowXml("Bad", "", "extends=\"Nobody\"", "<Position relativePoint=\"TopLeft\"/>"),
         "XMLUIData(Bad):extends Nobody, which names no definition!!", 1, 2},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        WriteDefinitions("A.xml", Good);
        WriteDefinitions("B.xml", C.Xml);
        {
            // The separate manager lives only inside this block, so it is gone before the archive
            // check and before the console's own build.
            XMLUIManager Fresh;
            EXPECT_EQ(Fresh.LoadXML(), C.bLoads);
        }
        // The archive is written only after a clean read.
        EXPECT_EQ(GameFileExists("System/interface.xdat"), C.bLoads == 1);
        // Deleting the archive again makes BuildUI re-read both files, so the error is logged by
        // this build too.
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        appClearLogHistory();
        BuildUI();
        // Each message is expected exactly once per build.
        EXPECT_EQ(CountLog(C.Message), 1) << C.Message;
        EXPECT_NE(Find("Good"), nullptr) << DumpTree();
        // A missing Size or relativePoint drops Bad, leaving 1; the second Good is refused,
        // leaving 1; a dangling extends is logged but Bad is still built, giving 2, and that set
        // even passes LoadXML.
        EXPECT_EQ(Manager()->GetWindowCount(), C.Windows) << DumpTree();
    }
}

TEST_F(FXMLDefinitionTest, RefusedWindowLeavesNothingBehindInTheConsole) {
    // The second "Saved" is refused after it asked the console to keep its position.
    BuildFrom(WindowXml("Saved", "savePosition=\"true\"", "", Plain) +
              WindowXml("Saved", "savePosition=\"true\" saveSize=\"true\"", "", Plain));
    EXPECT_EQ(CountLog("Duplicated Window name=Saved!!"), 1);
    // The first Saved asked only for its position, so one position entry and no size entry remain;
    // the refused second one's requests were withdrawn.
    EXPECT_EQ(Console->m_SavePositionWndList.Num(), 1);
    EXPECT_EQ(Console->m_SaveSizeWndList.Num(), 0);
    // The kept entry is the window the manager registered under that name.
    EXPECT_EQ(Console->m_SavePositionWndList(0), Manager()->GetWindow(TEXT("Saved")));
}

// A full registry refuses a window after it asked the console to keep its position and size:
// the refused window is freed and no list of the console keeps it, so laying out the saved
// windows again reads only live ones.
TEST_F(FXMLDefinitionTest, AWindowAFullRegistryRefusesLeavesNothingBehindInTheConsole) {
    // A first build with Kept alone gives the list lengths the rebuild must come back to.
    BuildFrom(WindowXml("Kept", "savePosition=\"true\" saveSize=\"true\"", "", Plain));
    const INT Position = Console->m_SavePositionWndList.Num(), Size = Console->m_SaveSizeWndList.Num();
    ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
    // The definitions again with the registry one place short of full: "Kept" takes the place,
    // "Saved" finds none.
    Console->m_pXMLUIManager->DestroyWindows();
    // One window object is registered over and over; every handle is kept so each can be
    // unregistered at the end.
    ZCWnd* Filler = new ZCWnd();
    std::vector<ZCWndHandle*> Fillers;
    while (Root->GetRegisteredCount() < (DWORD)VELPANE_MAX_HANDLES - 1) Fillers.push_back(Root->RegisterVelpane(Filler, 0, nullptr));
    WriteDefinitions("Case.xml", WindowXml("Kept", "savePosition=\"true\" saveSize=\"true\"", "", Plain) +
                                     WindowXml("Saved", "savePosition=\"true\" saveSize=\"true\"", "", Plain));
    GFileManager->Delete(XMLUIManager::GetXdatPath());
    appClearLogHistory();
    Console->InitializeXMLUI();
    EXPECT_GE(CountLog("window registry full"), 1);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Saved")), nullptr);
    ZCWnd* Kept = Manager()->GetWindow(TEXT("Kept"));
    ASSERT_NE(Kept, nullptr);
    // Back to the baseline lengths: Saved's requests are gone and Kept's entries are not doubled.
    EXPECT_EQ(Console->m_SavePositionWndList.Num(), Position);
    EXPECT_EQ(Console->m_SaveSizeWndList.Num(), Size);
    EXPECT_TRUE(Console->m_SavePositionWndList.ContainsItem(Kept));
    // Laying out the saved windows again walks both lists, which now hold only Kept.
    Console->ReArrangeSavedWnd();
    // The handles are released before the shared filler object they point to is deleted.
    for (ZCWndHandle* H : Fillers) Root->UnRegisterVelpane(H);
    delete Filler;
}

// B.xml fails the schema while A.xml and C.xml are valid: the failure is named with its file and
// line, the others still build, BuildUI returns 0 and no archive is written.
TEST_F(FXMLDefinitionTest, BrokenFileIsNamedWithItsLineAndTheOthersLoad) {
    WriteDefinitions("A.xml", WindowXml("First", "", "", Plain));
    // The misspelt attribute colour sits on the third line of B.xml, hence Line=3 below.
    WriteGameFile("Interface/B.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n<Window>\n  <DefaultProperty name=\"X\" colour=\"red\">"
                                     "<Position relativePoint=\"TopLeft\"/></DefaultProperty></Window></Q5UI>");
    WriteDefinitions("C.xml", WindowXml("Third", "", "", Plain));
    appClearLogHistory();
    EXPECT_EQ(BuildUI(), 0);
    const std::string Line = FindLog("XMLDocument:failed to load document!!");
    EXPECT_NE(Line.find("B.xml"), std::string::npos) << Line;
    EXPECT_NE(Line.find("Line=3"), std::string::npos) << Line;
    EXPECT_NE(Line.find("colour"), std::string::npos) << Line;
    EXPECT_NE(Find("First"), nullptr);
    EXPECT_NE(Find("Third"), nullptr);
    EXPECT_FALSE(GameFileExists("System/interface.xdat"));
}

// ---- extends -----------------------------------------------------------------------------

TEST_F(FXMLDefinitionTest, ExtendsCyclesAreRefusedWithTheirChain) {
    // Windows in a cycle carry only a Position; their size would have to come through the chain.
    const std::string Pos = "<Position relativePoint=\"TopLeft\"/>";
    // The refusal lists the chain from the window being built up to the first name seen twice, so
    // Lead is reported with Lead -> P -> Q -> P though only P and Q form the ring.
    const struct {
        const char* Case;
        std::string Xml;
        const char* Refused;  // the error naming the chain
        const char* Built;    // a window that is still built ("" none)
    } Cases[] = {
        {"itself", WindowXml("Self", "", "extends=\"Self\"", Pos), "XMLUIData(Self):extends chain is a cycle (Self -> Self)!!", ""},
        {"a ring of three",
         WindowXml("A", "", "extends=\"B\"", Pos) + WindowXml("B", "", "extends=\"C\"", Pos) +
             WindowXml("C", "", "extends=\"A\"", Pos) + WindowXml("Fine", "", "", Plain),
         "XMLUIData(A):extends chain is a cycle (A -> B -> C -> A)!!", "Fine"},
        {"a chain that runs into a ring it is not part of",
         WindowXml("Lead", "", "extends=\"P\"", Pos) + WindowXml("P", "", "extends=\"Q\"", Pos) +
             WindowXml("Q", "", "extends=\"P\"", Pos) + WindowXml("Fine", "", "", Plain),
         "XMLUIData(Lead):extends chain is a cycle (Lead -> P -> Q -> P)!!", "Fine"},
        {"a child extending its own window",
         WindowXml("Outer", "", "", Plain, WindowXml("Inner", "", "extends=\"Outer.Inner\"", Pos)),
         "XMLUIData(Inner):extends chain is a cycle (Inner -> Inner)!!", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        BuildFrom(C.Xml);
        EXPECT_EQ(CountLog(C.Refused), 1) << C.Refused;
        // An empty Built means no window has to survive that case.
        if (*C.Built) {
            EXPECT_NE(Find(C.Built), nullptr);
        }
    }
    // The chain is checked before anything is made: the window of the child is not built.
    EXPECT_EQ(Manager()->GetWindow(TEXT("Outer")), nullptr);
}

// A window keeps the children made before one that fails, and the failure ends its build: the
// later children are not made, and the window is filed under no UI state. A window whose own
// registration fails says so in its own name.
TEST_F(FXMLDefinitionTest, AChildThatFailsEndsItsWindowsBuildWhereItStands) {
    // A button without its pushed image cannot be made.
    const std::string Broken = std::string("<Button normalTex=\"X.Y.a\"><DefaultProperty name=\"Broken\">") + Plain +
                               "</DefaultProperty></Button>";
    // Host, in GamingState, holds Before, then the broken button, then After; Twice is defined
    // twice at the top level.
    BuildFrom(WindowXml("Host", "state=\"GamingState\"", "", Plain,
                        WindowXml("Before", "", "", Plain) + Broken + WindowXml("After", "", "", Plain)) +
              WindowXml("Twice", "", "", Plain) + WindowXml("Twice", "", "", Plain));
    EXPECT_EQ(CountLog("XMLWindowData(Host):failed to create child window(Broken)!!"), 1);
    ZCWnd* Host = Find("Host");
    ASSERT_NE(Host, nullptr) << DumpTree();
    EXPECT_NE(Find("Host.Before"), nullptr);
    // After comes after the failing child, so it is never made.
    EXPECT_EQ(Find("Host.After"), nullptr);
    // The failed build also skips filing Host under its state.
    EXPECT_FALSE(Console->GetUIGameStateManager().FindState(TEXT("GamingState"))->IsWindowInState(Host));
    // The second Twice is reported in the window data's name, not in the generic data's.
    EXPECT_EQ(CountLog("XMLUI ERROR - XMLWindowData(Twice):failed to create default property!!"), 1);
    EXPECT_EQ(CountLog("XMLUIData(Twice):failed to create default property!!"), 0);
}

TEST_F(FXMLDefinitionTest, LongExtendsChainsAreBoundedNotRecursed) {
    // W0 has Plain's size and alwaysOnBack; W1 to W40 each extend the one before, so W20 is 20
    // links from W0 and W40 is 40, past the bound of 32 in the message.
    std::string Xml = WindowXml("W0", "", "alwaysOnBack=\"true\"", Plain);
    for (int i = 1; i <= 40; i++)
        Xml += WindowXml("W" + std::to_string(i), "", "extends=\"W" + std::to_string(i - 1) + "\"",
                         "<Position relativePoint=\"TopLeft\"/>");
    BuildFrom(Xml);
    EXPECT_NE(Find("W20"), nullptr);  // within the bound: takes W0's size and flag
    EXPECT_EQ(Find("W20")->GetWindowStyle() & 0x1000000, 0x1000000u);
    // W40's chain is too long, so it is not built at all.
    EXPECT_EQ(Find("W40"), nullptr);
    EXPECT_EQ(CountLog("XMLUIData(W40):extends chain is longer than 32"), 1);
}

// ---- Look-ups and re-parenting -----------------------------------------------------------

TEST_F(FXMLDefinitionTest, GetDataFindsChildrenFirstThenTopLevelByPath) {
    // Without an archive the separate manager reads A.xml itself.
    GFileManager->Delete(XMLUIManager::GetXdatPath());
    // A holds Panel, which holds a Deep, and then a Deep of its own; B is a second top-level
    // window without children.
    WriteDefinitions("A.xml", WindowXml("A", "", "", Plain,
                                        WindowXml("Panel", "", "", Plain, WindowXml("Deep", "", "", Plain)) +
                                            WindowXml("Deep", "", "", Plain)) +
                                  WindowXml("B", "", "", Plain));
    XMLUIManager Fresh;
    ASSERT_EQ(Fresh.LoadXML(), 1);
    XMLDataManager* Set = Fresh.GetDataManager();
    const TArray<XMLWindowData*>& Windows = Set->GetWindows();
    // Only the two top-level windows are listed; Panel and both Deeps hang below A.
    ASSERT_EQ(Windows.Num(), 2);
    XMLUIData* Panel = Windows(0)->GetChildren()(0);
    XMLUIData* DeepInPanel = static_cast<XMLWindowData*>(Panel)->GetChildren()(0);
    EXPECT_EQ(Set->GetData(TEXT("A")), Windows(0));
    EXPECT_EQ(Set->GetData(TEXT("A.Deep")), DeepInPanel);  // depth first: inside Panel first
    EXPECT_EQ(Set->GetData(TEXT("B.Deep")), nullptr);
    EXPECT_EQ(Set->GetData(TEXT("Deep")), nullptr);  // no window is being created
    // An empty path finds nothing.
    EXPECT_EQ(Set->GetData(TEXT("")), nullptr);
    // Every element kind the set reads has its row.
    INT Count = 0;
    // Returns the kind table and writes its row count into Count.
    const FXMLUIDataKind* Kinds = XMLDataManager::GetKinds(Count);
    for (INT i = 0; i < Count; i++) {
        // Each row's element name must make data whose type reads back as that same name.
        XMLUIData* Made = Set->CreateUIData(Kinds[i].Element);
        ASSERT_NE(Made, nullptr);
        EXPECT_TEXT_EQ(Made->GetType(), Kinds[i].Element);
        delete Made;
    }
    // A node name that is no kind gives null.
    EXPECT_EQ(Set->CreateUIData(TEXT("#text")), nullptr);
}

TEST_F(FXMLDefinitionTest, ParentAttributeMovesTheWindowOnceAllExist) {
    // Child is defined before Host and names it as parent, so the move can only happen once Host
    // exists; Lost names a parent that is never defined.
    BuildFrom(WindowXml("Child", "parent=\"Host\"", "", Plain) + WindowXml("Lost", "parent=\"Nobody\"", "", Plain) +
              WindowXml("Host", "", "", "<Size><AbsoluteSize width=\"300\" height=\"200\"/></Size>"
                                        "<Position relativePoint=\"TopLeft\" offsetX=\"100\"/>"));
    ZCWnd* Host = Find("Host");
    ZCWnd* Child = Manager()->GetWindow(TEXT("Child"));
    ASSERT_NE(Host, nullptr);
    ASSERT_NE(Child, nullptr);
    EXPECT_EQ(Child->GetParentWnd(), Host);
    // After the move Child is found through Host's path.
    EXPECT_EQ(Find("Host.Child"), Child);
    EXPECT_EQ(Manager()->GetWindow(TEXT("Lost"))->GetParentWnd(), nullptr);  // stays at the top
}
