// The Shortcut, DefaultPosition and Option sections and the key-binding table: what a build
// binds and places, what a reload takes back, what the archive keeps, and which items are
// refused with which report.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "VirtualKeys.h"
#include "XMLDefaultPositionData.h"
#include "XMLOptionData.h"
#include "XMLShortcutData.h"
#include "XMLTestSupport.h"
#include "ZShortcutManager.h"

// A hand-built game window ("C" + its name is its class) that counts how often a default
// position is stored in it.
class ZCSectDefPosWnd : public ZCWnd {
    DECLARE_CLASS(ZCSectDefPosWnd, ZCWnd, 0, VelpaneTests)
public:
    ZCSectDefPosWnd() = default;
    ZCPositionInfo* SetDefaultPositionInfo(INT RelativePoint, INT Anchored, INT OffsetX, INT OffsetY, INT Width,
                                           INT Height) override {
        Stored++;
        return ZCWnd::SetDefaultPositionInfo(RelativePoint, Anchored, OffsetX, OffsetY, Width, Height);
    }
    INT Stored = 0;
};
IMPLEMENT_CLASS_FULL(ZCSectDefPosWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCSectDefPosWnd::InternalConstructor)

namespace {

// The definition files' times relative to the archive a build writes: older files let the
// next build start from the archive, newer ones make it read the files again.
void SectSetAge(const std::string& Path, int Hours) {
    std::filesystem::last_write_time(Path, std::filesystem::file_time_type::clock::now() + std::chrono::hours(Hours));
}

// A window's default-position record: "relativePoint anchored=a offset=x,y size=wxh", or "none".
std::string SectPosition(ZCWnd* Wnd) {
    if (!Wnd) return "no window";
    const ZCPositionInfo* P = Wnd->GetPositionInfo();
    if (!P) return "none";
    const ZCPoint O = P->GetOffset();
    return std::to_string(P->GetRelativePoint()) + " anchored=" + std::to_string(P->GetAnchored()) + " offset=" +
           std::to_string(O.X) + "," + std::to_string(O.Y) + " size=" + std::to_string(P->GetWidth()) + "x" +
           std::to_string(P->GetHeight());
}

}  // namespace

class FXMLSectionTest : public FXMLUITest {
protected:
    // The command bound to the combination in the state ("" none).
    std::string Bound(INT Key, INT Sub1, INT Sub2, const TCHAR* State = TEXT("")) {
        return ToUtf8(Console->GetShortcutManager()->GetCommand(Key, Sub1, Sub2, State).Command);
    }
    // The first section of Element in a document loaded without the schema (so that values
    // the schema refuses still reach the section): its Process result.
    template <class T> INT ProcessAlone(T& Section, const char* Element, const std::string& Xml) {
        WriteGameFile("Interface/s.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">" + Xml + "</Q5UI>");
        XMLDocument* Doc = nullptr;
        if (!Xml_.LoadDocument(TEXT("..\\Interface\\s.xml"), &Doc)) return -1;
        TArray<XMLNode*> Nodes;
        Doc->GetDocumentNode()->GetChildNodeList(appFromUTF8(Element), &Nodes);
        if (Nodes.Num() != 1) return -1;
        return Section.Process(Nodes(0));
    }
    // The in-game root window with one hand-built game window in it.
    ZCSectDefPosWnd* MakeHandBuiltWindow() {
        ZCHNTestWnd* Root = NewTopWnd(TEXT("GameRoot"), 0, 0, 640, 480, ZWS_SHOW);
        Console->m_pConsole = Root;
        auto* Wnd = new ZCSectDefPosWnd();
        Wnd->SetWindowName(TEXT("SkillBook"));
        Wnd->m_Rect = ZCRect(0, 0, 100.f, 100.f);
        return static_cast<ZCSectDefPosWnd*>(Root->AdoptChild(Wnd, ZWS_SHOW));
    }
    XMLManager Xml_;
};

// ---- The key-binding table ---------------------------------------------------------------

TEST_F(FXMLSectionTest, KeyStringsNameTheKeysAndTheStateInCapitals) {
    const struct {
        INT Key, Sub1, Sub2;
        const TCHAR* State;
        const char* Expected;  // the key string; "" none
    } Cases[] = {
        {VK_TAB, 0, 0, TEXT(""), "TAB+NONE+NONE"},
        {'A', VK_CONTROL, VK_SHIFT, TEXT(""), "A+CTRL+SHIFT"},
        {VK_F12, VK_MENU, 0, TEXT(""), "F12+ALT+NONE"},
        {VK_OEM_7, 0, 0, TEXT(""), "SINGLEQUOTE+NONE+NONE"},
        {VK_BACK, 0, 0, TEXT(""), ""},            // not a main key of the table
        {'A', 'B', 0, TEXT(""), ""},              // B is no modifier
        {'A', 0, VK_LWIN, TEXT(""), ""},
        {0, 0, 0, TEXT(""), ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Expected);
        EXPECT_EQ(ToUtf8(ZCShortcutManager::GetKeyString(C.Key, C.Sub1, C.Sub2)), C.Expected);
    }
    // One state part for every spelling of one state.
    for (const TCHAR* State : {TEXT("GamingState"), TEXT("GAMING"), TEXT("gaming"), TEXT("gamingstate")})
        EXPECT_EQ(ToUtf8(ZCShortcutManager::NormalizeStateName(State)), "GAMINGSTATE");
    EXPECT_EQ(ToUtf8(ZCShortcutManager::NormalizeStateName(TEXT(""))), "");
}

TEST_F(FXMLSectionTest, BindingsAreLookedUpWithAndWithoutStateAndAnInvalidKeyIsNeverBound) {
    ZCShortcutManager T;
    EXPECT_EQ(T.SetCommand(TEXT("Everywhere"), VK_TAB, 0, 0, TEXT("")), 1);
    EXPECT_EQ(T.SetCommand(TEXT("InGame"), VK_TAB, 0, 0, TEXT("Gaming")), 1);
    EXPECT_EQ(T.SetCommand(TEXT("First"), 'Q', VK_CONTROL, 0, TEXT("")), 1);
    EXPECT_EQ(T.SetCommand(TEXT("Second"), 'Q', VK_CONTROL, 0, TEXT("")), 1);
    // An invalid key has no key string: binding it would answer for every invalid key.
    EXPECT_EQ(T.SetCommand(TEXT("Stray"), VK_BACK, 0, 0, TEXT("")), 0);
    EXPECT_EQ(T.SetCommand(TEXT("Stray"), VK_BACK, 0, 0, TEXT("GamingState")), 0);
    EXPECT_EQ(T.Num(), 3);

    const struct {
        INT Key, Sub1;
        const TCHAR* State;
        const char* Command;
        const char* StoredState;
    } Lookups[] = {
        {VK_TAB, 0, TEXT(""), "Everywhere", ""},
        {VK_TAB, 0, TEXT("GAMINGSTATE"), "InGame", "GAMINGSTATE"},
        {VK_TAB, 0, TEXT("LoginState"), "", ""},  // the caller then asks again without state
        {'Q', VK_CONTROL, TEXT(""), "Second", ""},
        {'Q', 0, TEXT(""), "", ""},
        {VK_BACK, 0, TEXT(""), "", ""},
        {VK_F13, 0, TEXT(""), "", ""},
    };
    for (const auto& L : Lookups) {
        SCOPED_TRACE(L.Command);
        const FShortcutCommand Found = T.GetCommand(L.Key, L.Sub1, 0, L.State);
        EXPECT_EQ(ToUtf8(Found.Command), L.Command);
        EXPECT_EQ(ToUtf8(Found.State), L.StoredState);
    }
    EXPECT_EQ(T.RemoveCommand(VK_TAB, 0, 0, TEXT("gaming")), 1);
    EXPECT_EQ(ToUtf8(T.GetCommand(VK_TAB, 0, 0, TEXT("GamingState")).Command), "");
    EXPECT_EQ(ToUtf8(T.GetCommand(VK_TAB, 0, 0, TEXT("")).Command), "Everywhere");
    T.Init();
    EXPECT_EQ(T.Num(), 0);
    EXPECT_EQ(ToUtf8(T.GetCommand(VK_TAB, 0, 0, TEXT("")).Command), "");
}

// One combination bound in several states, and the modifiers in both orders: each lookup finds
// its own binding whatever state was asked for before it, and rebinding or removing one
// state's binding leaves the others.
TEST_F(FXMLSectionTest, BindingsOfOneCombinationInSeveralStatesStayApart) {
    ZCShortcutManager T;
    ASSERT_EQ(T.SetCommand(TEXT("Plain"), 'A', VK_CONTROL, VK_SHIFT, TEXT("")), 1);
    ASSERT_EQ(T.SetCommand(TEXT("Gaming"), 'A', VK_CONTROL, VK_SHIFT, TEXT("GamingState")), 1);
    ASSERT_EQ(T.SetCommand(TEXT("Login"), 'A', VK_CONTROL, VK_SHIFT, TEXT("login")), 1);
    ASSERT_EQ(T.SetCommand(TEXT("Swapped"), 'A', VK_SHIFT, VK_CONTROL, TEXT("")), 1);
    ASSERT_EQ(T.Num(), 4);

    struct FLookup {
        INT Sub1, Sub2;
        const TCHAR* State;
        const char* Command;
    };
    const FLookup Before[] = {
        {VK_CONTROL, VK_SHIFT, TEXT("gaming"), "Gaming"},
        {VK_CONTROL, VK_SHIFT, TEXT(""), "Plain"},
        {VK_CONTROL, VK_SHIFT, TEXT("LOGINSTATE"), "Login"},
        {VK_CONTROL, VK_SHIFT, TEXT("Gaming"), "Gaming"},
        {VK_CONTROL, VK_SHIFT, TEXT("Lobby"), ""},
        {VK_SHIFT, VK_CONTROL, TEXT(""), "Swapped"},
        {VK_SHIFT, VK_CONTROL, TEXT("Gaming"), ""},
        {VK_CONTROL, 0, TEXT(""), ""},
    };
    auto Check = [&T](const FLookup* Lookups, size_t N) {
        for (size_t i = 0; i < N; i++) {
            const FLookup& L = Lookups[i];
            SCOPED_TRACE(std::to_string(i) + " " + ToUtf8(L.State));
            EXPECT_EQ(ToUtf8(T.GetCommand('A', L.Sub1, L.Sub2, L.State).Command), L.Command);
        }
    };
    Check(Before, std::size(Before));

    // Rebinding in one state, and removing another state's binding.
    ASSERT_EQ(T.SetCommand(TEXT("Gaming2"), 'A', VK_CONTROL, VK_SHIFT, TEXT("GAMING")), 1);
    ASSERT_EQ(T.RemoveCommand('A', VK_CONTROL, VK_SHIFT, TEXT("LoginState")), 1);
    ASSERT_EQ(T.RemoveCommand('A', VK_CONTROL, VK_SHIFT, TEXT("LoginState")), 0);
    EXPECT_EQ(T.Num(), 3);
    const FLookup After[] = {
        {VK_CONTROL, VK_SHIFT, TEXT("LoginState"), ""},
        {VK_CONTROL, VK_SHIFT, TEXT("gamingstate"), "Gaming2"},
        {VK_CONTROL, VK_SHIFT, TEXT(""), "Plain"},
        {VK_SHIFT, VK_CONTROL, TEXT(""), "Swapped"},
    };
    Check(After, std::size(After));

    // The last binding of a combination gone, then bound again.
    ASSERT_EQ(T.RemoveCommand('A', VK_SHIFT, VK_CONTROL, TEXT("")), 1);
    EXPECT_EQ(ToUtf8(T.GetCommand('A', VK_SHIFT, VK_CONTROL, TEXT("")).Command), "");
    ASSERT_EQ(T.SetCommand(TEXT("Back"), 'A', VK_SHIFT, VK_CONTROL, TEXT("")), 1);
    EXPECT_EQ(ToUtf8(T.GetCommand('A', VK_SHIFT, VK_CONTROL, TEXT("")).Command), "Back");
}

// ---- Shortcut sections -------------------------------------------------------------------

// A main key that is missing or names no key fails the section; a modifier that names no key
// counts as none, and the message names it. Keys the table cannot bind are kept as read, and
// binding them is refused and reported.
TEST_F(FXMLSectionTest, ShortcutItemsAreReadOrRefusedWithAReportNamingTheKey) {
    const struct {
        const char* Case;
        std::string Items;
        INT Result;
        INT ItemsKept;
        INT Subkey1;        // the first item's first modifier (when one was kept)
        const char* Log;    // "" none: a line Process or Create writes
    } Cases[] = {
        {"key and command only", "<ShortcutItem key=\"Tab\" command=\"C\"/>", 1, 1, 0, ""},
        {"two modifiers", "<ShortcutItem key=\"A\" subkey1=\"Ctrl\" subkey2=\"Shift\" command=\"C\"/>", 1, 1, VK_CONTROL, ""},
        {"modifier None", "<ShortcutItem key=\"A\" subkey1=\"None\" command=\"C\"/>", 1, 1, 0, ""},
        {"empty section", "", 1, 0, 0, ""},
        {"missing key", "<ShortcutItem key=\"A\" command=\"C\"/><ShortcutItem command=\"C\"/>", 0, 1, 0,
         "XMLUI ERROR - XMLShortcutData(Keys):key is not defined!!"},
        {"unknown key name fails like a missing one", "<ShortcutItem key=\"Tabb\" command=\"C\"/>", 0, 0, 0,
         "XMLUI ERROR - XMLShortcutData(Keys):key is not defined!!"},
        {"unknown modifier name counts as none", "<ShortcutItem key=\"A\" subkey1=\"Control\" command=\"C\"/>", 1, 1, 0,
         "XMLUI - XMLShortcutData(Keys):subkey1 \"Control\" is not a key name; no modifier"},
        {"a key the table cannot bind is kept, and refused when bound",
         "<ShortcutItem key=\"Backspace\" command=\"C\"/>", 1, 1, 0,
         "XMLUI ERROR - XMLShortcutData(Keys):keys 8+0+0 cannot be bound!!"},
        {"a modifier that is no modifier is kept, and refused when bound",
         "<ShortcutItem key=\"A\" subkey1=\"B\" command=\"C\"/>", 1, 1, 'B',
         "XMLUI ERROR - XMLShortcutData(Keys):keys 65+66+0 cannot be bound!!"},
        {"missing command", "<ShortcutItem key=\"Tab\"/>", 0, 0, 0,
         "XMLUI ERROR - XMLShortcutData(Keys):command is not defined!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        appClearLogHistory();
        XMLShortcutData Section;
        EXPECT_EQ(ProcessAlone(Section, "Shortcut", "<Shortcut name=\"Keys\">" + C.Items + "</Shortcut>"), C.Result);
        ASSERT_EQ(Section.GetItems().Num(), C.ItemsKept);
        EXPECT_EQ(ToUtf8(Section.GetState()), "");
        if (C.ItemsKept) {
            EXPECT_EQ(Section.GetItems()[0]->GetSubkey1(), C.Subkey1);
        }
        EXPECT_EQ(Section.Create(), 1);
        if (*C.Log) {
            EXPECT_EQ(CountLog(C.Log), 1) << C.Log;
        }
        Section.DestroyShortcut();
    }
}

TEST_F(FXMLSectionTest, AReloadTakesTheOldBindingsOutWithTheirStateAndTheArchiveKeepsTheSections) {
    WriteSchema();
    WriteDefinitions("Keys.xml",
                     "<Shortcut name=\"All\"><ShortcutItem key=\"Escape\" command=\"CloseAll\"/>"
                     "<ShortcutItem key=\"R\" subkey1=\"Ctrl\" subkey2=\"Shift\" command=\"Reload\"/></Shortcut>"
                     "<Shortcut name=\"Game\" state=\"GamingState\"><ShortcutItem key=\"Tab\" command=\"Panel\"/></Shortcut>");
    SectSetAge(GamePath("Interface/Keys.xml"), -1);
    SectSetAge(GamePath("Interface/Schema.xsd"), -1);
    BuildUI();
    EXPECT_EQ(Bound(VK_ESCAPE, 0, 0), "CloseAll");
    EXPECT_EQ(Bound('R', VK_CONTROL, VK_SHIFT), "Reload");
    EXPECT_EQ(Bound(VK_TAB, 0, 0, TEXT("GAMING")), "Panel");
    EXPECT_EQ(Bound(VK_TAB, 0, 0), "");  // only in the game state
    // The sections stay with the set until the windows go: they know what to take back.
    EXPECT_EQ(Manager()->GetDataManager()->GetShortcuts().Num(), 2);

    // A start from the archive binds the same.
    EXPECT_EQ(Console->ReloadXMLUI(), 1);
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(Bound(VK_TAB, 0, 0, TEXT("GamingState")), "Panel");
    EXPECT_EQ(Bound('R', VK_CONTROL, VK_SHIFT), "Reload");
    EXPECT_EQ(Console->GetShortcutManager()->Num(), 3);

    // The file changes: the old bindings, the state-bound one included, are gone.
    WriteDefinitions("Keys.xml", "<Shortcut name=\"All\"><ShortcutItem key=\"F1\" command=\"Help\"/></Shortcut>");
    SectSetAge(GamePath("Interface/Keys.xml"), 1);
    EXPECT_EQ(Console->ReloadXMLUI(), 1);
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("XML"));
    EXPECT_EQ(Bound(VK_TAB, 0, 0, TEXT("GamingState")), "");
    EXPECT_EQ(Bound(VK_ESCAPE, 0, 0), "");
    EXPECT_EQ(Bound(VK_F1, 0, 0), "Help");
    EXPECT_EQ(Console->GetShortcutManager()->Num(), 1);

    // Destroying the windows leaves an empty table.
    Manager()->DestroyWindows();
    EXPECT_EQ(Console->GetShortcutManager()->Num(), 0);
}

// ---- Default positions -------------------------------------------------------------------

TEST_F(FXMLSectionTest, DefaultPositionsReachXMLAndHandBuiltWindowsOncePerBuild) {
    WriteSchema();
    WriteDefinitions("W.xml", WindowXml("Bag", "", "", PlainPlacement()));
    const std::string Positions =
        "<DefaultPosition>"
        "<DefaultPositionItem windowName=\"Bag\"><Position relativePoint=\"TopLeft\" offsetX=\"10\" anchored=\"true\"/>"
        "</DefaultPositionItem>"
        "<DefaultPositionItem windowName=\"SkillBook\"><Position relativePoint=\"BottomRight\" offsetX=\"-4\" "
        "offsetY=\"-6\" anchored=\"false\"/><Size width=\"200\"/></DefaultPositionItem>"
        "<DefaultPositionItem windowName=\"Nowhere\"><Position relativePoint=\"TopLeft\" anchored=\"true\"/>"
        "</DefaultPositionItem>"
        "</DefaultPosition>";
    WriteDefinitions("P.xml", Positions);
    for (const char* File : {"Interface/W.xml", "Interface/P.xml", "Interface/Schema.xsd"}) SectSetAge(GamePath(File), -1);
    ZCSectDefPosWnd* HandBuilt = MakeHandBuiltWindow();

    BuildUI();
    EXPECT_EQ(SectPosition(Manager()->FindControl(TEXT("Bag"), nullptr)), "1 anchored=1 offset=10,0 size=-1x-1");
    EXPECT_EQ(SectPosition(HandBuilt), "9 anchored=0 offset=-4,-6 size=200x-1");
    EXPECT_EQ(HandBuilt->Stored, 1);
    // Freed once applied: a later build does not apply them again.
    EXPECT_EQ(Manager()->GetDataManager()->GetDefaultPositions().Num(), 0);
    EXPECT_EQ(Manager()->GetDataManager()->GetOptions().Num(), 0);

    // From the archive: the same places, each stored once more (this build's, not the last).
    EXPECT_EQ(Console->ReloadXMLUI(), 1);
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(SectPosition(Manager()->FindControl(TEXT("Bag"), nullptr)), "1 anchored=1 offset=10,0 size=-1x-1");
    EXPECT_EQ(HandBuilt->Stored, 2);

    // Read again from the files: the archive written then holds the section once.
    SectSetAge(GamePath("Interface/P.xml"), 1);
    EXPECT_EQ(Console->ReloadXMLUI(), 1);
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("XML"));
    EXPECT_EQ(HandBuilt->Stored, 3);
    XMLDataManager Archive(Manager());
    FString Why;
    ASSERT_EQ(Archive.LoadXdat(XMLUIManager::GetXdatPath(), &Why), 1) << ToUtf8(Why);
    ASSERT_EQ(Archive.GetDefaultPositions().Num(), 1);
    EXPECT_EQ(Archive.GetDefaultPositions()(0)->GetItems().Num(), 3);
}

TEST_F(FXMLSectionTest, AFailedDefaultPositionItemIsReportedAndNeverApplied) {
    const struct {
        const char* Case;
        std::string Item;
        const char* Error;  // "" none: the item is kept
        const char* Kept;   // relativePoint, anchored, offsets, size of the kept item
    } Cases[] = {
        {"offsets default to 0, no size", "<DefaultPositionItem windowName=\"W\"><Position relativePoint=\"TopLeft\" "
                                          "offsetX=\"10\" anchored=\"true\"/></DefaultPositionItem>",
         "", "1 1 10,0 -1x-1"},
        {"width only", "<DefaultPositionItem windowName=\"W\"><Position relativePoint=\"CenterCenter\" anchored=\"false\"/>"
                       "<Size width=\"120\"/></DefaultPositionItem>",
         "", "5 0 0,0 120x-1"},
        {"no window name", "<DefaultPositionItem><Position relativePoint=\"TopLeft\" anchored=\"true\"/></DefaultPositionItem>",
         "XMLDefaultPositionData:windowName is not defined!!", ""},
        {"no Position", "<DefaultPositionItem windowName=\"W\"/>",
         "XMLDefaultPositionItemData:failed to get unique Position element!!", ""},
        {"no relative point", "<DefaultPositionItem windowName=\"W\"><Position anchored=\"true\"/></DefaultPositionItem>",
         "XMLDefaultPositionItemData:relativePoint is not defined!!", ""},
        {"no anchored", "<DefaultPositionItem windowName=\"W\"><Position relativePoint=\"TopLeft\"/></DefaultPositionItem>",
         "XMLDefaultPositionItemData:anchored is not defined!!", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        appClearLogHistory();
        XMLDefaultPositionData Section;
        EXPECT_EQ(ProcessAlone(Section, "DefaultPosition", "<DefaultPosition>" + C.Item + "</DefaultPosition>"), 1);
        if (*C.Error) {
            EXPECT_EQ(CountLog(C.Error), 1);
            EXPECT_EQ(Section.GetItems().Num(), 0);
            continue;
        }
        ASSERT_EQ(Section.GetItems().Num(), 1);
        const XMLDefaultPositionItemData* I = Section.GetItems()(0);
        EXPECT_EQ(std::to_string(I->GetRelativePoint()) + " " + std::to_string(I->GetAnchored()) + " " +
                      std::to_string(I->GetOffsetX()) + "," + std::to_string(I->GetOffsetY()) + " " +
                      std::to_string(I->GetWidth()) + "x" + std::to_string(I->GetHeight()),
                  C.Kept);
    }
}

// ---- Option sections ---------------------------------------------------------------------

TEST_F(FXMLSectionTest, OptionSectionsAreCheckedAndAFaultyOneFailsItsDocument) {
    const struct {
        const char* Case;
        std::string Xml;
        INT Result;
        INT Items;
        const char* Error;
    } Cases[] = {
        {"one item", "<Option section=\"GAME\"><OptionItem name=\"A\" default=\"1\"/></Option>", 1, 1, ""},
        {"empty", "<Option section=\"GAME\"/>", 1, 0, ""},
        {"no section", "<Option><OptionItem name=\"A\" default=\"1\"/></Option>", 0, 0, "XMLOptionData:failed to get section!!"},
        {"no name", "<Option section=\"G\"><OptionItem name=\"A\" default=\"1\"/><OptionItem default=\"1\"/></Option>", 0, 1,
         "XMLOptionData:name is not defined!!"},
        {"no default", "<Option section=\"G\"><OptionItem name=\"A\"/></Option>", 0, 0, "XMLOptionData:default is not defined!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        appClearLogHistory();
        XMLOptionData Section;
        EXPECT_EQ(ProcessAlone(Section, "Option", C.Xml), C.Result);
        EXPECT_EQ(Section.GetItems().Num(), C.Items);
        if (*C.Error) {
            EXPECT_EQ(CountLog(C.Error), 1);
        }
    }
    // In a definition file the schema already refuses it: the file fails, the others build.
    WriteSchema();
    WriteDefinitions("O.xml", "<Option section=\"GAME\"><OptionItem name=\"A\"/></Option>");
    WriteDefinitions("W.xml", WindowXml("Bag", "", "", PlainPlacement()));
    appClearLogHistory();
    EXPECT_EQ(BuildUI(), 0);
    EXPECT_NE(FindLog("O.xml"), "");
    EXPECT_NE(Manager()->FindControl(TEXT("Bag"), nullptr), nullptr);
}

TEST_F(FXMLSectionTest, TheSampleSectionsValidateAndBind) {
    WriteSchema();
    for (const char* File : {"Shortcuts.xml", "DefaultPositions.xml", "ServerWindows.xml"}) {
        std::ifstream In(std::string(VELPANE_SOURCE_CONTENT_DIR) + "/Interface/" + File, std::ios::binary);
        std::stringstream Text;
        Text << In.rdbuf();
        ASSERT_FALSE(Text.str().empty()) << File;
        WriteGameFile(std::string("Interface/") + File, Text.str());
    }
    EXPECT_EQ(BuildUI(), 1) << FindLog("ERROR");
    EXPECT_EQ(Bound('R', VK_CONTROL, VK_SHIFT), "ReloadUI");
    EXPECT_EQ(Bound(VK_F2, 0, 0, TEXT("SampleState")), "ShowServerPanel");
    // A binding runs before the focused window sees the key: Escape belongs to the game
    // only, so the credits, the notices and the lobby still get it.
    const struct {
        const TCHAR* State;
        const char* Command;
    } EscapeRows[] = {
        {TEXT("GamingState"), "CloseAllWindow"}, {TEXT(""), ""}, {TEXT("CreditState"), ""},
        {TEXT("LoginState"), ""}, {TEXT("CharacterSelectState"), ""},
    };
    for (const auto& Row : EscapeRows) {
        EXPECT_EQ(Bound(VK_ESCAPE, 0, 0, Row.State), Row.Command) << ToUtf8(Row.State);
    }
    // The keys the game's own texts name (the system menu's labels, the help page) do what
    // the texts say.
    const struct {
        INT Key;
        const char* Command;
    } NamedKeys[] = {
        {'B', "ShowBoardWindow"}, {'R', "ShowMacroListWindow"}, {'T', "RequestOpenMinimap"}, {'I', "ShowInventoryWindow"},
    };
    for (const auto& Row : NamedKeys) {
        EXPECT_EQ(Bound(Row.Key, VK_MENU, 0, TEXT("GamingState")), Row.Command) << (char)Row.Key;
    }
    EXPECT_EQ(SectPosition(Manager()->FindControl(TEXT("ServerHelpWnd"), nullptr)), "5 anchored=1 offset=0,0 size=320x240");
}
