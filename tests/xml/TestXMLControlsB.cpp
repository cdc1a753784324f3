// Element definitions of the display and HUD controls: text box, text list box, texture,
// progress bar, status-icon grid, name label, multi-line edit, tab row, and the minimap,
// gauge and hot-bar slot elements that are read and archived but not built in this build.
// Each element's attribute variants against the control they build, the checks a content
// author meets (with the schema and, for values the schema already refuses, without it), the
// archive record of each element read back, and a control that cannot be allocated.
#include <filesystem>
#include <memory>

#include "GameData.h"
#include "UnFile.h"
#include "UnPNG.h"
#include "XMLMinimapCtrlData.h"
#include "XMLStatusBarCtrlData.h"
#include "XMLShortcutItemWindowData.h"
#include "XMLTabCtrlData.h"
#include "XMLTestSupport.h"
#include "XMLTextBoxData.h"
#include "XMLUIManager.h"
#include "ZCountSpin.h"
#include "ZGDevice.h"
#include "ZListBox.h"
#include "ZMinimapWnd.h"
#include "ZMultiEdit.h"
#include "ZNameCtrl.h"
#include "ZSliderBar.h"
#include "ZStatusBarCtrl.h"
#include "ZStatusIconCtrl.h"
#include "ZTabControl.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"
#include "ZWnd.h"

namespace {

// <Tag Attrs><DefaultProperty name=Name>(W x H at 4,4 of its window)</DefaultProperty>Inner</Tag>
std::string CtlB(const std::string& Tag, const std::string& Attrs, const std::string& Name,
                 const std::string& Inner = "", int W = 120, int H = 40) {
    // Builds one control element as text, with its placement inside DefaultProperty. For example,
    // CtlB("TextBox", "text=\"x\"", "T") gives "<TextBox text=\"x\"><DefaultProperty name=\"T\">",
    // then a 120 x 40 TopLeft placement at 4,4, then "</DefaultProperty></TextBox>". Attrs always
    // follows a space, so an empty Attrs gives "<TextBox >". The rectangle checks further down
    // expect ZCRect(4, 4, 120, 40) because of these defaults.
    return "<" + Tag + " " + Attrs + "><DefaultProperty name=\"" + Name + "\">" + PlainPlacement(W, H, "TopLeft", 4, 4) +
           "</DefaultProperty>" + Inner + "</" + Tag + ">";
}

// A plain window "Host" of 300 x 200 holding the children.
std::string HostB(const std::string& Children, const std::string& Name = "Host") {
    // The default name "Host" is the first part of every "Host.X" path the tests look up. A 300 x
    // 200 host leaves room for the 120 x 40 children at 4,4 and for the 160 x 90 multi-line edit.
    return WindowXml(Name, "", "", PlainPlacement(300, 200), Children);
}

// Gives exactly eight uppercase hex digits, zero-padded, so a colour compares as text such as
// FFDCDCDC. A failed check then shows both sides readably. Sixteen bytes hold the eight digits and
// the terminator.
std::string HexB(DWORD V) {
    char Buf[16];
    std::snprintf(Buf, sizeof(Buf), "%08X", (unsigned)V);
    return Buf;
}

// A null texture prints "none", which is what the expected strings hold for a text box without
// backTex.
std::string TextureNameB(UTexture* T) { return T ? ToUtf8(T->GetPathName()) : "none"; }

// Tab-separated string table read by GQ5GameData.Load. Id 670 resolves a text box's sysstring to
// "Server", 736 is the first tab's title, and 1304 gives "Friends", whose measured size sets the
// second tab's width.
const char* const ControlsBStrings = "id\ttext\n670\tServer\n736\tCharacter\n1304\tFriends\n";
// Message table with its header row; id 80 supplies the text the systemMsg case expects, "The name
// is too long.".
const char* const ControlsBMessages = "id\ttext\tsound\tvoice\tkind\tcolor\n80\tThe name is too long.\tNone\tNone\t0\tFFFFB4B4\n";

}  // namespace

// Fixture that writes the schema, the two text tables and four textures before each test.
// BuildFrom goes through schema checking and BuildUI, while ProcessUnchecked hands XML straight to
// the definition classes.
class FXMLControlsBTest : public FXMLUITest {
protected:
    // The base SetUp runs first so the game folder exists before the schema and tables are written
    // into it. GQ5GameData.Load must come after both tables are written, or sysstring and
    // systemMsg lookups would find nothing.
    void SetUp() override {
        FXMLUITest::SetUp();
        WriteSchema();
        WriteGameFile("GameData/SystemString.tsv", ControlsBStrings);
        WriteGameFile("GameData/SystemMsg.tsv", ControlsBMessages);
        ASSERT_TRUE(GQ5GameData.Load());
        // The textures the cases name, as small images in the game folder.
        for (const char* Rel : {"Q5UI/etcWnd/OptionBack", "Q5UI/SkillWnd/SkillBack", "Q5UI/Velpane/Tab1", "Q5UI/Velpane/Tab2"}) {
            // Each texture is a 4 x 4 image given as 64 bytes (4 per pixel) with the values 0x40
            // through 0x7F. The PNG goes to Textures/ under the same folder parts that the
            // definitions write with dots, for example Q5UI.etcWnd.OptionBack.
            TArray<BYTE> Pixels, Png;
            for (INT i = 0; i < 4 * 4 * 4; i++) Pixels.AddItem((BYTE)(0x40 + i));
            FString Error;
            // An encoder failure stops the test here and streams the encoder's reason, instead of
            // failing later with an unexplained missing texture.
            ASSERT_TRUE(appEncodePNG(Pixels.GetData(), 4, 4, Png, Error)) << ToUtf8(Error);
            WriteGameBytes(std::string("Textures/") + Rel + ".png", std::vector<BYTE>(Png.GetData(), Png.GetData() + Png.Num()));
        }
    }
    // Clears the loaded tables before the base teardown, in the reverse order of SetUp, so the
    // next test's Load starts from empty data.
    void TearDown() override {
        GQ5GameData.Clear();
        FXMLUITest::TearDown();
    }
    // Builds the UI from one definition file (no archive is used).
    INT BuildFrom(const std::string& Body) {
        // Deleting the archive forces BuildUI to read Case.xml. Otherwise an archive left by an
        // earlier case could be newer than the files and be used in its place, as the last part of
        // the archive test shows.
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        WriteDefinitions("Case.xml", Body);
        // Clearing the log here means CountLog and FindLog see only the lines of this one build,
        // so a count of 1 is not inflated by an earlier case in the same loop.
        appClearLogHistory();
        // BuildUI's result is returned. The cases expect 0 when the schema refuses the file and 1
        // when the UI was built.
        return BuildUI();
    }
    template <class T> T* Control(const char* Path) {
        // dynamic_cast gives null both when no control has that path and when it has another type,
        // so each caller's ASSERT_NE catches either case.
        return dynamic_cast<T*>(Manager()->FindControl(appFromUTF8(Path), nullptr));
    }
    // Reads the first Window of Body with the definition classes alone, without the schema, as
    // an element the schema would refuse reaches them; the window definition, or null when
    // Process refused it.
    std::unique_ptr<XMLUIData> ProcessUnchecked(const std::string& Body) {
        // A separate file name keeps Case.xml untouched. The archive test later back-dates
        // Unchecked.xml too, because it may sit in the interface folder.
        WriteDefinitions("Unchecked.xml", Body);
        XMLManager Xml;
        XMLDocument* Doc = nullptr;
        // Each early return of null (unreadable document, no root, no Window element) looks the
        // same to the caller as a definition that Process refused.
        if (!Xml.LoadDocument(appFromUTF8(GamePath("Interface/Unchecked.xml").c_str()), &Doc)) return nullptr;
        XMLNode* Root = Doc->GetDocumentNode();
        TArray<XMLNode*> Windows;
        if (!Root || !Root->GetChildNodeList(TEXT("Window"), &Windows) || Windows.Num() == 0) return nullptr;
        // The definition comes from Set's "Window" factory and is owned by the unique_ptr. Callers
        // then cast its first child to the element type under test.
        std::unique_ptr<XMLUIData> Data(Set.CreateUIData(TEXT("Window")));
        // The log is cleared just before Process, so a refusal message counted afterwards was
        // written by Process alone and not by loading.
        appClearLogHistory();
        if (!Data->Process(Windows(0), FString())) return nullptr;
        return Data;
    }
    // A data manager with no owning UI manager. It serves as the factory in ProcessUnchecked and
    // as the owner passed to the stand-alone record objects in the archive tests.
    XMLDataManager Set{nullptr};
};

// ---- Text box --------------------------------------------------------------------------

TEST_F(FXMLControlsBTest, TextBoxAttributesMakeTheControl) {
    // Flattens every text-box field into one string, so each case needs a single comparison and a
    // mismatch shows all fields at once.
    auto Describe = [](ZCTextBox* B) {
        return "text=" + ToUtf8(B->GetText()) + " align=" + std::to_string(B->m_Align) + " font=" +
               std::to_string(B->m_FontType) + " back=" + TextureNameB(B->m_pBackTexture) + " offsetY=" +
               std::to_string(B->m_DigitOffsetY) + " sys=" + std::to_string(B->m_SystemStringIndex) +
               " msg=" + std::to_string(B->m_SystemMsgIndex) + " color=" + HexB(B->m_Color) +
               " emoticon=" + std::to_string(B->m_bEmoticon) + " autosize=" + std::to_string(B->m_bAutoSize);
    };
    // Each case gives the attributes and any inner element, plus the whole expected description.
    // FFDCDCDC is the colour every case without a TextColor expects.
    const struct {
        const char* Case;
        std::string Attrs, Inner;
        std::string Expected;
    } Cases[] = {
        {"a literal text", "text=\"Hello\"", "",
         "text=Hello align=0 font=0 back=none offsetY=0 sys=-1 msg=-1 color=FFDCDCDC emoticon=0 autosize=0"},
        {"a system string wins over the text", "sysstring=\"670\" text=\"never\"", "",
         "text=Server align=0 font=0 back=none offsetY=0 sys=670 msg=-1 color=FFDCDCDC emoticon=0 autosize=0"},
        {"a system message when there is no system string", "systemMsg=\"80\"", "",
         "text=The name is too long. align=0 font=0 back=none offsetY=0 sys=-1 msg=80 color=FFDCDCDC emoticon=0 autosize=0"},
        // No text source at all: the readers' "undefined" is shown, so the author sees it.
        {"no text source shows undefined", "", "",
         "text=undefined align=0 font=0 back=none offsetY=0 sys=-1 msg=-1 color=FFDCDCDC emoticon=0 autosize=0"},
        {"text colour", "text=\"x\"", "<TextColor R=\"255\" G=\"0\" B=\"0\"/>",
         "text=x align=0 font=0 back=none offsetY=0 sys=-1 msg=-1 color=FFFF0000 emoticon=0 autosize=0"},
        {"alignment, font, background and digit offset",
         "text=\"x\" align=\"Center\" fontType=\"SpecialDigitLarge\" backTex=\"Q5UI.etcWnd.OptionBack\" offsetY=\"3\"", "",
         "text=x align=2 font=10 back=Q5UI.etcWnd.OptionBack offsetY=3 sys=-1 msg=-1 color=FFDCDCDC emoticon=0 autosize=0"},
        {"emoticons and automatic size on", "text=\"x\" emoticon=\"true\" autosize=\"true\"", "",
         "text=x align=0 font=0 back=none offsetY=0 sys=-1 msg=-1 color=FFDCDCDC emoticon=1 autosize=1"},
        // Read as a flag: "false" clears it (a test for non-empty text would have set it).
        {"emoticon false", "text=\"x\" emoticon=\"false\" autosize=\"false\"", "",
         "text=x align=0 font=0 back=none offsetY=0 sys=-1 msg=-1 color=FFDCDCDC emoticon=0 autosize=0"},
    };
    // Every case builds its own UI from scratch, because BuildFrom deletes the archive and
    // rewrites Case.xml each time.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        BuildFrom(HostB(CtlB("TextBox", C.Attrs, "T", C.Inner)));
        // Any error line is streamed with the failure, so the log text that explains a wrong
        // description is visible.
        EXPECT_EQ(CountLog("XMLUI ERROR"), 0) << FindLog("XMLUI ERROR");
        ZCTextBox* Box = Control<ZCTextBox>("Host.T");
        ASSERT_NE(Box, nullptr) << DumpTree();
        EXPECT_EQ(Describe(Box), C.Expected);
        // The placement from CtlB must survive every attribute combination; a text box sized from
        // its text would move or resize here.
        EXPECT_EQ(Box->GetWindowRect(), ZCRect(4, 4, 120.f, 40.f));
    }
}

// Every channel keeps its low 8 bits: a value past 255 never spills into another channel or
// the alpha (only the schema's range check stood between such a file and a wrong colour).
TEST_F(FXMLControlsBTest, TextColourChannelsAreMaskedTo8Bits) {
    // Each case is one set of raw channel values and the colour expected after masking. For
    // example, G = 0x1FF keeps 0xFF, giving FF00FF00.
    const struct {
        INT R, G, B;
        DWORD Expected;
    } Cases[] = {
        {255, 0, 0, 0xFFFF0000}, {0, 255, 0, 0xFF00FF00}, {0, 0, 255, 0xFF0000FF},
        {0, 0x1FF, 0, 0xFF00FF00},  // unmasked: 0xFF01FF00
        {0, 0, 0x100, 0xFF000000},  // unmasked: 0xFF000100
        {0, -1, 0, 0xFF00FF00},     // unmasked: 0xFFFFFF00 (every channel white)
        {0x1FF, 0, 0, 0xFFFF0000},
    };
    // The trace names the three raw channel values, so a failing case identifies itself.
    for (const auto& C : Cases) {
        SCOPED_TRACE(std::to_string(C.R) + "," + std::to_string(C.G) + "," + std::to_string(C.B));
        // Through the element, as a file that was never checked against the schema gives it.
        auto Window = ProcessUnchecked(HostB(CtlB("TextBox", "text=\"x\"", "T",
                                                  "<TextColor R=\"" + std::to_string(C.R) + "\" G=\"" +
                                                      std::to_string(C.G) + "\" B=\"" + std::to_string(C.B) + "\"/>")));
        // A null window here means Process refused the element; the streamed error line says why.
        ASSERT_NE(Window, nullptr) << FindLog("XMLUI ERROR");
        // The host's definition holds its children in order, so index 0 is the only child, the
        // text box.
        auto* Box = dynamic_cast<XMLTextBoxData*>(static_cast<XMLWindowData*>(Window.get())->GetChildren()(0));
        ASSERT_NE(Box, nullptr);
        // Compared as hex text, so a spill into a neighbouring channel shows as a visible digit
        // change.
        EXPECT_EQ(HexB(Box->GetTextColor()), HexB(C.Expected));
    }
    // The schema refuses such a value before any definition sees it.
    EXPECT_EQ(BuildFrom(HostB(CtlB("TextBox", "text=\"x\"", "T", "<TextColor R=\"256\" G=\"0\" B=\"0\"/>"))), 0);
    // The load failure line must name Case.xml, so an author can tell which file the schema
    // refused.
    EXPECT_NE(FindLog("XMLDocument:failed to load document!!").find("Case.xml"), std::string::npos);
}

// ---- Text list box, texture, progress, status icons, name, multi-line edit ---------------

namespace {

// "up" is 1 only when an up button exists and is shown, so a list without a scroll bar reads 0
// whether the button is absent or merely hidden.
std::string DescribeTextListB(ZCWnd* W) {
    auto* L = dynamic_cast<ZCTextListBox*>(W);
    return "max=" + std::to_string(L->GetMaxRow()) + " show=" + std::to_string(L->GetShowRow()) +
           " gap=" + std::to_string(L->GetRowSpacing()) + " scroll=" + std::to_string(L->IsShowScrollBar()) +
           " up=" + std::to_string(L->GetUpButton() && L->GetUpButton()->IsShowWindow());
}

// "behind" reports one window style bit. The cases expect it set for a texture with no layer
// attribute and clear for layer="Normal". Region width and height are cast to int for printing.
std::string DescribeTextureB(ZCWnd* W) {
    auto* T = dynamic_cast<ZCTextureCtrl*>(W);
    return TextureNameB(T->GetTexture()) + " type=" + std::to_string(T->m_DrawType) +
           " behind=" + std::to_string((W->GetWindowStyle() & 0x1000000) != 0) + " region=" +
           std::to_string(T->m_Region.X) + "," + std::to_string(T->m_Region.Y) + "," +
           std::to_string((int)T->m_Region.Width) + "," + std::to_string((int)T->m_Region.Height);
}

// Prints bar texture, back texture and border inset. With no attributes the cases expect the
// white-on-black default textures and an inset of 2.
std::string DescribeProgressB(ZCWnd* W) {
    auto* P = dynamic_cast<ZCProgressCtrl*>(W);
    return TextureNameB(P->m_pBarTexture) + " on " + TextureNameB(P->m_pBackTexture) + " inset " +
           std::to_string(P->m_Border);
}

// "noclip" prints m_bPlain, the field that NoClip="true" sets in the cases below.
std::string DescribeStatusIconsB(ZCWnd* W) {
    auto* S = dynamic_cast<ZStatusIconCtrl*>(W);
    return "noclip=" + std::to_string(S->m_bPlain) + " notooltip=" + std::to_string(S->m_bNoTooltip);
}

// The control style is printed as a raw number; both multi-line cases expect 16.
std::string DescribeMultiEditB(ZCWnd* W) {
    auto* M = dynamic_cast<ZCMultiEdit*>(W);
    return "max=" + std::to_string(M->GetMaxRows()) + " shown=" + std::to_string(M->GetShownRows()) +
           " style=" + std::to_string(M->GetControlStyle());
}

}  // namespace

// Covers several control types with one loop; each case carries its own describer.
TEST_F(FXMLControlsBTest, DisplayControlAttributesMakeTheControl) {
    const struct {
        const char* Case;
        std::string Element;
        // A std::function per case lets one table mix the shared describers with inline lambdas
        // that print only the fields that case is about.
        std::function<std::string(ZCWnd*)> Describe;
        std::string Expected;
    } Cases[] = {
        {"text list with scroll bar",
         CtlB("TextListBox", "maxRow=\"50\" showRow=\"4\" lineGap=\"2\" isShowScroll=\"true\"", "C"),
         DescribeTextListB,
         "max=50 show=4 gap=2 scroll=1 up=1"},
        {"text list without scroll bar",
         CtlB("TextListBox", "maxRow=\"10\" showRow=\"3\" lineGap=\"0\" isShowScroll=\"false\"", "C"),
         DescribeTextListB,
         "max=10 show=3 gap=0 scroll=0 up=0"},
        {"texture, background layer by default", CtlB("Texture", "file=\"Q5UI.etcWnd.OptionBack\"", "C"),
         DescribeTextureB,
         "Q5UI.etcWnd.OptionBack type=0 behind=1 region=0,0,0,0"},
        {"texture on the normal layer with a region",
         CtlB("Texture", "file=\"Q5UI.etcWnd.OptionBack\" type=\"Normal\" layer=\"Normal\"", "C",
              "<TextureCoords u=\"2\" v=\"3\" usize=\"16\" vsize=\"8\"/>"),
         DescribeTextureB,
         "Q5UI.etcWnd.OptionBack type=1 behind=0 region=2,3,16,8"},
        {"texture region from its sizes only, tiled",
         CtlB("Texture", "file=\"Q5UI.etcWnd.OptionBack\" type=\"Tile\"", "C", "<TextureCoords usize=\"16\" vsize=\"8\"/>"),
         [](ZCWnd* W) {
             // Prints only the draw type and region. With usize and vsize alone, u and v read as
             // 0, giving region 0,0,16,8 and the Tile type 2.
             auto* T = dynamic_cast<ZCTextureCtrl*>(W);
             return "type=" + std::to_string(T->m_DrawType) + " region=" + std::to_string(T->m_Region.X) + "," +
                    std::to_string(T->m_Region.Y) + "," + std::to_string((int)T->m_Region.Width) + "," +
                    std::to_string((int)T->m_Region.Height);
         },
         "type=2 region=0,0,16,8"},
        // The name "undefined" goes to the loader, which falls back to its default texture.
        {"texture without a file", CtlB("Texture", "", "C"),
         [](ZCWnd* W) { return TextureNameB(dynamic_cast<ZCTextureCtrl*>(W)->GetTexture()); }, "Default.BlackTexture"},
        {"progress defaults", CtlB("Progress", "", "C"),
         DescribeProgressB,
         "Default.WhiteTexture on Default.BlackTexture inset 2"},
        {"progress textures without inset",
         CtlB("Progress", "backTexture=\"Q5UI.etcWnd.OptionBack\" barTexture=\"Q5UI.SkillWnd.SkillBack\" gap=\"0\"", "C"),
         DescribeProgressB,
         "Q5UI.SkillWnd.SkillBack on Q5UI.etcWnd.OptionBack inset 0"},
        {"status icons, both flags off", CtlB("StatusIconCtrl", "", "C"),
         DescribeStatusIconsB,
         "noclip=0 notooltip=0"},
        {"status icons without tooltips", CtlB("StatusIconCtrl", "NoTooltip=\"true\"", "C"),
         DescribeStatusIconsB,
         "noclip=0 notooltip=1"},
        {"status icons unclipped", CtlB("StatusIconCtrl", "NoClip=\"true\" NoTooltip=\"false\"", "C"),
         DescribeStatusIconsB,
         "noclip=1 notooltip=0"},
        {"an empty name label", CtlB("NameCtrl", "", "C"),
         [](ZCWnd* W) {
             // A NameCtrl with no attributes has an empty name and shows its stack number, as the
             // expected "name='' stack=1" records.
             auto* N = dynamic_cast<ZCNameCtrl*>(W);
             return "name='" + ToUtf8(N->m_Name) + "' stack=" + std::to_string(N->m_bShowStackNumber);
         },
         "name='' stack=1"},
        // Both row counts or the default control, never a control with half of them.
        {"multi-line edit with both row counts", CtlB("MultiEdit", "maxRow=\"20\" showRow=\"5\"", "C"),
         DescribeMultiEditB,
         "max=20 shown=5 style=16"},
        {"multi-line edit with maxRow only", CtlB("MultiEdit", "maxRow=\"20\"", "C"),
         DescribeMultiEditB,
         "max=1 shown=1 style=16"},
    };
    // Every case builds its own UI, so a control left over from an earlier case cannot be found
    // under Host.C.
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        BuildFrom(HostB(C.Element));
        EXPECT_EQ(CountLog("XMLUI ERROR"), 0) << FindLog("XMLUI ERROR");
        ZCWnd* Wnd = Control<ZCWnd>("Host.C");
        ASSERT_NE(Wnd, nullptr) << DumpTree();
        // Checks that the control was made from the definitions, not only that something with this
        // path exists.
        EXPECT_TRUE(Wnd->IsXMLWnd());
        EXPECT_EQ(Wnd->GetWindowRect(), ZCRect(4, 4, 120.f, 40.f));
        EXPECT_EQ(C.Describe(Wnd), C.Expected);
    }
}

// The definitions size a control once it is registered; a multi-line edit built that way
// keeps its scroll bar on its own right edge and shows the rows its height holds.
TEST_F(FXMLControlsBTest, MultiEditSizedAfterCreationPlacesItsScrollBar) {
    // A 160 x 90 edit is bigger than the 120 x 40 default. The slider checks then show the
    // geometry came from the size set after registration, not from the creation size.
    BuildFrom(HostB(CtlB("MultiEdit", "maxRow=\"20\" showRow=\"5\"", "C", "", 160, 90)));
    ZCMultiEdit* Edit = Control<ZCMultiEdit>("Host.C");
    ASSERT_NE(Edit, nullptr);
    const ZCRect R = Edit->GetWindowRect();
    ASSERT_NE(Edit->GetSliderBar(), nullptr);
    const ZCRect S = Edit->GetSliderBar()->GetWindowRect();
    // Worked example: for R = (4, 4, 160, 90), the slider is 15 wide at X 149, starts at Y 19, and
    // is 60 tall, leaving 15 above and below.
    EXPECT_EQ(S.X, R.X + (INT)R.Width - 15);
    EXPECT_EQ(S.Y, R.Y + 15);
    EXPECT_EQ((INT)S.Height, (INT)R.Height - 30);
    // Visible rows are the height minus 2, divided by line height plus 2. If the line height were
    // 12, that is 88 / 14 = 6 rows.
    EXPECT_EQ(Edit->GetVisibleRows(), ((INT)R.Height - 2) / (Edit->GetLineHeight() + 2));
    // More than one row shows the edit was resized; the default control from the maxRow-only case
    // shows 1.
    EXPECT_GT(Edit->GetVisibleRows(), 1);
}

// ---- Tab row -----------------------------------------------------------------------------

TEST_F(FXMLControlsBTest, TabButtonsFollowTheDocumentAndTheFirstIsInFrontAfterLoad) {
    // Each page is 100 x 60, placed 40 below its host's top so it sits under the 20-high tab row.
    const std::string Page = "<Size><AbsoluteSize width=\"100\" height=\"60\"/></Size>"
                             "<Position relativePoint=\"TopLeft\" offsetY=\"40\"/>";
    // The row is 200 x 20 and holds three buttons. The second names a window that is never
    // defined.
    const std::string Tabs =
        CtlB("Tab", "", "Tabs",
             "<TabButton buttonName=\"736\" target=\"PageA\" width=\"60\" height=\"20\" normalTex=\"Q5UI.Velpane.Tab1\""
             " pushedTex=\"Q5UI.Velpane.Tab2\" movable=\"false\" gap=\"4\" tooltip=\"670\"/>"
             // A window that does not exist: no button, no message.
             "<TabButton buttonName=\"670\" target=\"Nobody\" width=\"60\" height=\"20\" normalTex=\"a\""
             " pushedTex=\"b\" movable=\"false\"/>"
             // Width 0: sized from its title; no gap and no tooltip given.
             "<TabButton buttonName=\"1304\" target=\"PageB\" width=\"0\" height=\"20\" normalTex=\"Q5UI.Velpane.Tab1\""
             " pushedTex=\"Q5UI.Velpane.Tab2\" movable=\"true\"/>",
             200, 20);
    // The pages come after the tab row in the document, yet the row still binds them: the pending
    // count checked below is 0 once the build ends.
    BuildFrom(HostB(Tabs + WindowXml("PageA", "", "", Page) + WindowXml("PageB", "", "", Page)));
    EXPECT_EQ(CountLog("XMLUI ERROR"), 0) << FindLog("XMLUI ERROR");
    ZCTabControl* Row = Control<ZCTabControl>("Host.Tabs");
    ASSERT_NE(Row, nullptr) << DumpTree();
    ZCWnd* PageA = Control<ZCWnd>("Host.PageA");
    ZCWnd* PageB = Control<ZCWnd>("Host.PageB");
    // Two tabs, not three: the button aimed at "Nobody" was dropped without any error line.
    ASSERT_EQ(Row->GetTabCount(), 2);
    EXPECT_EQ(Row->GetPendingCount(), 0);
    EXPECT_EQ(Row->GetTabWindow(0), PageA);
    EXPECT_EQ(Row->GetTabWindow(1), PageB);
    // After load the first tab is in front, so only PageA is shown.
    EXPECT_EQ(Row->GetTopIndex(), 0);
    EXPECT_TRUE(PageA->IsShowWindow());
    EXPECT_FALSE(PageB->IsShowWindow());
    ZCTabButton* First = Row->GetTabButton(0);
    ZCTabButton* Second = Row->GetTabButton(1);
    // m_ArrayNum counts kept buttons only, so the "Friends" button is 1 although it is third in
    // the document.
    EXPECT_EQ(First->m_ArrayNum, 0);
    EXPECT_EQ(Second->m_ArrayNum, 1);
    EXPECT_EQ(First->m_bFrontTab, 1);
    EXPECT_EQ(Second->m_bFrontTab, 0);
    EXPECT_EQ(First->m_TitleIndex, 736);
    EXPECT_EQ(First->m_TooltipIndex, 670);
    EXPECT_EQ(Second->m_TooltipIndex, -1);
    EXPECT_EQ(TextureNameB(First->m_pNormalTexture), "Q5UI.Velpane.Tab1");
    // The second sits after the first's width and gap; its own width comes from "Friends".
    EXPECT_EQ(Second->GetWindowRect().X - First->GetWindowRect().X, 60 + 4);
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, TEXT("Friends"));
    // Width 0 sizes the button from its title: text width plus 10 and text height plus 5. If
    // "Friends" measured 40 x 12, the button would be 50 x 17.
    EXPECT_EQ((INT)Second->GetWindowRect().Width, Size.Width + 10);
    EXPECT_EQ((INT)Second->GetWindowRect().Height, Size.Height + 5);
    // A movable button gives the row its split style.
    EXPECT_EQ(Row->GetStyle() & ZTCS_SPLIT, (INT)ZTCS_SPLIT);

    // An empty row.
    BuildFrom(HostB(CtlB("Tab", "", "Tabs")));
    ASSERT_NE(Control<ZCTabControl>("Host.Tabs"), nullptr);
    EXPECT_EQ(Control<ZCTabControl>("Host.Tabs")->GetTabCount(), 0);
}

TEST_F(FXMLControlsBTest, TabButtonDefaultsAndRefusals) {
    // Every required attribute except movable, which each use appends itself, so a single missing
    // or wrong attribute is all that differs.
    const std::string Full = "buttonName=\"736\" target=\"P\" width=\"1\" height=\"2\" normalTex=\"n\" pushedTex=\"p\"";
    {
        // Read without the schema so the values the definition fills in for absent gap and tooltip
        // can be read back directly.
        auto Window = ProcessUnchecked(HostB(CtlB("Tab", "", "Tabs",
                                                  "<TabButton " + Full + " movable=\"true\"/>"
                                                  "<TabButton " + Full + " movable=\"false\" gap=\"7\" tooltip=\"9\"/>")));
        ASSERT_NE(Window, nullptr);
        auto* Tab = dynamic_cast<XMLTabCtrlData*>(static_cast<XMLWindowData*>(Window.get())->GetChildren()(0));
        ASSERT_NE(Tab, nullptr);
        ASSERT_EQ(Tab->GetButtons().Num(), 2);
        // When omitted, gap reads 0 and tooltip reads -1; movable="true" reads 1 and "false" reads
        // 0.
        EXPECT_EQ(Tab->GetButtons()(0)->GetGap(), 0);
        EXPECT_EQ(Tab->GetButtons()(0)->GetTooltip(), -1);
        EXPECT_EQ(Tab->GetButtons()(0)->GetMovable(), 1);
        EXPECT_EQ(Tab->GetButtons()(1)->GetGap(), 7);
        EXPECT_EQ(Tab->GetButtons()(1)->GetTooltip(), 9);
        EXPECT_EQ(Tab->GetButtons()(1)->GetMovable(), 0);
    }
    // Each case is one faulty button with the exact message its definition logs.
    const struct {
        const char* Case;
        std::string Button;
        const char* Message;
    } Cases[] = {
        {"movable neither true nor false", "<TabButton " + Full + " movable=\"maybe\"/>",
         "XMLTabCtrlData(Tabs):movable is not defined"},
        {"no target", "<TabButton buttonName=\"1\" width=\"1\" height=\"2\" normalTex=\"n\" pushedTex=\"p\" movable=\"true\"/>",
         "XMLTabCtrlData(Tabs):target is not defined"},
        {"no button name", "<TabButton target=\"P\" width=\"1\" height=\"2\" normalTex=\"n\" pushedTex=\"p\" movable=\"true\"/>",
         "XMLTabCtrlData(Tabs):buttonName is not defined"},
        {"no pushed texture", "<TabButton buttonName=\"1\" target=\"P\" width=\"1\" height=\"2\" normalTex=\"n\" movable=\"true\"/>",
         "XMLTabCtrlData(Tabs):pushedTex is not defined"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Process refuses the whole Window because of one bad button, and the reason is logged
        // exactly once.
        EXPECT_EQ(ProcessUnchecked(HostB(CtlB("Tab", "", "Tabs", C.Button))), nullptr);
        EXPECT_EQ(CountLog(C.Message), 1) << C.Message;
        // The schema refuses the same file at load, naming it.
        EXPECT_EQ(BuildFrom(HostB(CtlB("Tab", "", "Tabs", C.Button))), 0);
        EXPECT_NE(FindLog("XMLDocument:failed to load document!!").find("Case.xml"), std::string::npos);
    }
}

// ---- Refusals of the other elements ------------------------------------------------------

TEST_F(FXMLControlsBTest, IncompleteElementsAreRefusedWithTheirMessage) {
    // Each case leaves out one required attribute or gives a flag that is neither true nor false.
    // The TextureCoords messages name width and height for usize and vsize.
    const struct {
        const char* Case;
        std::string Element;
        const char* Message;
    } Cases[] = {
        {"TextColor without B", CtlB("TextBox", "text=\"x\"", "T", "<TextColor R=\"255\" G=\"0\"/>"),
         "XMLTextBoxData(T):B is not defined for TextColor!!"},
        {"TextColor without R", CtlB("TextBox", "text=\"x\"", "T", "<TextColor G=\"0\" B=\"0\"/>"),
         "XMLTextBoxData(T):R is not defined for TextColor!!"},
        {"text list without maxRow", CtlB("TextListBox", "showRow=\"1\" lineGap=\"0\" isShowScroll=\"true\"", "T"),
         "XMLTextListBoxData(T):maxRow is not defined!!"},
        {"text list without showRow", CtlB("TextListBox", "maxRow=\"1\" lineGap=\"0\" isShowScroll=\"true\"", "T"),
         "XMLTextListBoxData(T):showRow is not defined!!"},
        {"text list without lineGap", CtlB("TextListBox", "maxRow=\"1\" showRow=\"1\" isShowScroll=\"true\"", "T"),
         "XMLTextListBoxData(T):lineGap is not defined!!"},
        {"text list scroll neither true nor false",
         CtlB("TextListBox", "maxRow=\"1\" showRow=\"1\" lineGap=\"0\" isShowScroll=\"yes\"", "T"),
         "XMLTextListBoxData(T):isShowScroll is not defined!!"},
        {"texture region without usize", CtlB("Texture", "", "T", "<TextureCoords vsize=\"8\"/>"),
         "XMLTextureCtrlData(T):width is not defined!!"},
        {"texture region without vsize", CtlB("Texture", "", "T", "<TextureCoords usize=\"8\"/>"),
         "XMLTextureCtrlData(T):height is not defined!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Without the schema the definition itself refuses the element, so its message must appear
        // exactly once.
        EXPECT_EQ(ProcessUnchecked(HostB(C.Element)), nullptr);
        EXPECT_EQ(CountLog(C.Message), 1) << C.Message;
        // A valid second window in the same file does not save the build: the schema refuses the
        // whole file and BuildUI returns 0.
        EXPECT_EQ(BuildFrom(HostB(C.Element) + WindowXml("Other", "", "", PlainPlacement())), 0);
        EXPECT_NE(FindLog("XMLDocument:failed to load document!!").find("Case.xml"), std::string::npos);
    }
    // A misspelt attribute or a bad value of these elements is refused with file, line and
    // reason.
    for (const std::string& Bad : {CtlB("Texture", "layer=\"Front\"", "T"), CtlB("Progress", "barTexure=\"x\"", "T"),
                                   CtlB("StatusBar", "warnTexture=\"x\"", "T")}) {
        SCOPED_TRACE(Bad);
        EXPECT_EQ(BuildFrom(HostB(Bad)), 0);
        const std::string Line = FindLog("XMLDocument:failed to load document!!");
        EXPECT_NE(Line.find("Case.xml"), std::string::npos) << Line;
        EXPECT_NE(Line.find("Line="), std::string::npos) << Line;
    }
}

// ---- Elements whose control this build does not have ------------------------------------

TEST_F(FXMLControlsBTest, ElementsWithoutAControlAreReadButNotBuilt) {
    // Elements the definitions read and archive but for which no control is made. The expected
    // message names both the host and the element.
    const struct {
        const char* Case;
        std::string Element;
        const char* Message;
    } Cases[] = {
        {"hot-bar slot", CtlB("ShortcutItemWindow", "alwaysShowOutline=\"true\"", "C"),
         "XMLWindowData(Host):ShortcutItemWindow(C) left out: the shortcut slot control is not available"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Leaving out a control is not a failure: the build returns 1 and the other window is
        // made.
        EXPECT_EQ(BuildFrom(HostB(C.Element) + WindowXml("Other", "", "", PlainPlacement())), 1);
        EXPECT_EQ(CountLog(C.Message), 1) << C.Message;
        // The element may pass through several steps, but only one "not available" line is
        // written.
        EXPECT_EQ(CountLog("not available"), 1);  // one line, not one per step
        EXPECT_EQ(CountLog("ERROR"), 0);
        // The window is built without the control.
        ZCWnd* Host = Manager()->GetWindow(TEXT("Host"));
        ASSERT_NE(Host, nullptr);
        // The host is built without children, and exactly two windows exist, Host and Other.
        EXPECT_EQ(Host->GetChildCount(), 0);
        EXPECT_NE(Manager()->GetWindow(TEXT("Other")), nullptr);
        EXPECT_EQ(Manager()->GetWindowCount(), 2);
        // The file was read cleanly: the archive was written.
        EXPECT_TRUE(GameFileExists("System/interface.xdat"));
    }
    // What they read: a minimap with only showgrid has the third flag alone.
    auto Window = ProcessUnchecked(HostB(CtlB("MinimapCtrl", "showgrid=\"true\" showtime=\"false\"", "C")));
    ASSERT_NE(Window, nullptr);
    auto* Minimap = dynamic_cast<XMLMinimapCtrlData*>(static_cast<XMLWindowData*>(Window.get())->GetChildren()(0));
    ASSERT_NE(Minimap, nullptr);
    std::string Flags;
    // Builds one digit per flag in index order. showgrid is third and showtime="false" stays 0, so
    // "001000".
    for (INT i = 0; i < XMLMinimapCtrlData::FLAG_COUNT; i++) Flags += std::to_string(Minimap->GetFlag(i));
    EXPECT_EQ(Flags, "001000");
}

// ---- The gauge ---------------------------------------------------------------------------

TEST_F(FXMLControlsBTest, StatusBarBuildsTheGaugeWithRegenBeforeWarning) {
    // The gauge's constructor takes the regeneration texture before the warning texture: a
    // swap would give the bar a warning overlay where the definition gave an extension.
    const struct {
        // Each case says which texture attributes are present and whether the built gauge should
        // report regeneration and warning.
        const char* Case;
        const char* Attributes;
        UBOOL bRegen, bWarning;
    } Cases[] = {
        {"regen only", "RegenTexture=\"r\" WarnTexture=\"undefined\"", 1, 0},
        {"warning only", "WarnTexture=\"w\"", 0, 1},
        {"both", "RegenTexture=\"r\" WarnTexture=\"w\"", 1, 1},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Title and texture sizes are the same for every case, so only the regen and warning
        // attributes differ.
        const std::string Attrs = std::string("Title=\"HP\" TextureWidth=\"8\" TextureHeight=\"12\" ") + C.Attributes;
        ASSERT_EQ(BuildFrom(HostB(CtlB("StatusBar", Attrs.c_str(), "C"))), 1);
        EXPECT_EQ(CountLog("not available"), 0);
        ZCWnd* Host = Manager()->GetWindow(TEXT("Host"));
        ASSERT_NE(Host, nullptr);
        ASSERT_EQ(Host->GetChildCount(), 1);
        // The gauge is the host's only child, reached through the child list's handle rather than
        // by its path.
        auto* Bar = dynamic_cast<ZCStatusBarCtrl*>(ZCWnd::HandleWnd(Host->GetChildHead()->Handle));
        ASSERT_NE(Bar, nullptr);
        EXPECT_TEXT_EQ(*Bar->GetCaption(), TEXT("HP"));
        // Each flag must match the attribute that was given, which catches the two textures being
        // passed in the wrong order.
        EXPECT_EQ(Bar->HasRegen(), C.bRegen);
        EXPECT_EQ(Bar->IsWarning(), C.bWarning);
    }
}

TEST_F(FXMLControlsBTest, MinimapCtrlBuildsTheMapWithItsFlagsInOrder) {
    // Each attribute is its own display flag: a swap would show a clock where the element
    // asked for the seal line. The map draws its hover tips in the post-paint pass.
    const struct {
        // The flag order shown by the cases: showtime, showtown, showgrid, showmylocmark,
        // showmyloctext, showssqtext. For example, showgrid with showmyloctext gives 001010.
        const char* Attributes;
        const char* Flags;
    } Cases[] = {
        {"showtime=\"true\"", "100000"},
        {"showgrid=\"true\" showmyloctext=\"true\"", "001010"},
        {"showtown=\"true\" showmylocmark=\"true\" showssqtext=\"true\"", "010101"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Attributes);
        // Unlike the read-only check of the minimap element, here a minimap control is built, and
        // no "not available" line may appear.
        ASSERT_EQ(BuildFrom(HostB(CtlB("MinimapCtrl", C.Attributes, "C"))), 1);
        EXPECT_EQ(CountLog("not available"), 0);
        ZCWnd* Host = Manager()->GetWindow(TEXT("Host"));
        ASSERT_NE(Host, nullptr);
        ZCWnd* Control = Manager()->FindControl(TEXT("Host.C"), nullptr);
        auto* Map = dynamic_cast<ZCMinimapWnd*>(Control);
        ASSERT_NE(Map, nullptr);
        std::string Flags;
        // The control's flags are read in index order, so the string must equal the element's flag
        // order.
        for (INT i = 0; i < ZMinimapCtrl::FLAG_COUNT; i++) Flags += std::to_string(Map->GetFlag(i));
        EXPECT_EQ(Flags, C.Flags);
        // The post-paint style bit must be set on the map, since its hover tips are drawn in that
        // pass.
        EXPECT_NE(Map->GetVelpaneStyle() & ZWS_POSTPAINT, 0u);
    }
}

// ---- A control that cannot be allocated --------------------------------------------------

TEST_F(FXMLControlsBTest, ControlThatCannotBeAllocatedFailsItsDefinitionOnly) {
    // Each case pairs the control class with an element that would otherwise build it and the
    // message its definition logs when allocation fails.
    const struct {
        UClass* Class;
        std::string Element;
        const char* Message;
    } Cases[] = {
        {ZCTextBox::StaticClass(), CtlB("TextBox", "text=\"x\"", "C"), "XMLTextBoxData(C):creation failed!!"},
        {ZCTextListBox::StaticClass(), CtlB("TextListBox", "maxRow=\"1\" showRow=\"1\" lineGap=\"0\" isShowScroll=\"true\"", "C"),
         "XMLTextListBoxData(C):creation failed!!"},
        {ZCTextureCtrl::StaticClass(), CtlB("Texture", "", "C"), "XMLTextureCtrlData(C):creation failed!!"},
        {ZCProgressCtrl::StaticClass(), CtlB("Progress", "", "C"), "XMLProgressData(C):creation failed!!"},
        {ZStatusIconCtrl::StaticClass(), CtlB("StatusIconCtrl", "", "C"), "XMLStatusIconCtrlData(C):creation failed!!"},
        {ZCStatusBarCtrl::StaticClass(), CtlB("StatusBar", "Title=\"HP\"", "C"), "XMLStatusBarCtrlData(C):creation failed!!"},
        {ZCNameCtrl::StaticClass(), CtlB("NameCtrl", "", "C"), "XMLNameCtrlData(C):creation failed!!"},
        {ZCMultiEdit::StaticClass(), CtlB("MultiEdit", "", "C"), "XMLMultiEditData(C):creation failed!!"},
        {ZCTabControl::StaticClass(), CtlB("Tab", "", "C"), "XMLTabCtrlData(C):creation failed!!"},
        {ZCMinimapWnd::StaticClass(), CtlB("MinimapCtrl", "showtime=\"true\"", "C"), "XMLMinimapCtrlData(C):creation failed!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        // The engine refuses to allocate an object of an abstract class.
        C.Class->ClassFlags |= CLASS_Abstract;
        BuildFrom(HostB(C.Element) + WindowXml("Other", "", "", PlainPlacement()));
        // The flag is cleared before any expectation runs, so a failed check cannot leave the
        // class abstract for the next case or test.
        C.Class->ClassFlags &= ~(DWORD)CLASS_Abstract;
        // Exactly one creation-failure line per case, naming the definition and the control.
        EXPECT_EQ(CountLog(C.Message), 1) << C.Message;
        // The window stays, without the control that could not be made.
        EXPECT_NE(Manager()->GetWindow(TEXT("Host")), nullptr);
        // The failed control is absent while both windows exist, so the failure stays inside that
        // one definition.
        EXPECT_EQ(Manager()->FindControl(TEXT("Host.C"), nullptr), nullptr);
        EXPECT_NE(Manager()->GetWindow(TEXT("Other")), nullptr);
    }
}

// ---- Archive records ---------------------------------------------------------------------

TEST_F(FXMLControlsBTest, EveryRecordReadsBackFromTheArchive) {
    // The first target is the dotted "Win.PageA" and the second button gives neither gap nor
    // tooltip. The read-back checks both that the text is kept as written and that the defaults
    // are stored.
    const std::string Tab =
        CtlB("Tab", "", "Tabs",
             "<TabButton buttonName=\"736\" target=\"Win.PageA\" width=\"60\" height=\"20\" normalTex=\"n1\""
             " pushedTex=\"p1\" movable=\"true\" gap=\"4\" tooltip=\"670\"/>"
             "<TabButton buttonName=\"1304\" target=\"PageB\" width=\"0\" height=\"0\" normalTex=\"n2\""
             " pushedTex=\"p2\" movable=\"false\"/>");
    // One host holding one of every element this file covers, including the two that are not
    // built, so a single archive holds every record type.
    const std::string Body = HostB(
        CtlB("TextBox", "sysstring=\"670\" align=\"Right\" fontType=\"Big\" offsetY=\"2\" emoticon=\"true\"", "Text",
             "<TextColor R=\"1\" G=\"2\" B=\"3\"/>") +
        CtlB("TextListBox", "maxRow=\"50\" showRow=\"4\" lineGap=\"2\" isShowScroll=\"false\"", "List") +
        CtlB("Texture", "file=\"Q5UI.etcWnd.OptionBack\" type=\"Tile\"", "Pic", "<TextureCoords u=\"1\" usize=\"16\" vsize=\"8\"/>") +
        CtlB("Progress", "barTexture=\"Q5UI.SkillWnd.SkillBack\"", "Bar") + CtlB("StatusIconCtrl", "NoClip=\"true\"", "Icons") +
        CtlB("NameCtrl", "", "Name") + CtlB("MultiEdit", "maxRow=\"20\" showRow=\"5\"", "Edit") + Tab +
        CtlB("MinimapCtrl", "showtown=\"true\" showssqtext=\"true\"", "Map") +
        CtlB("StatusBar", "Title=\"HP\" TextureWidth=\"30\" ForeTexture=\"fore\" BackTexture=\"back\""
                          " WarnTexture=\"warn\" RegenTexture=\"regen\"", "Gauge") +
        CtlB("ShortcutItemWindow", "alwaysShowOutline=\"true\"", "Slot"));
    // Deleting the archive makes LoadXML read Case.xml and write a new archive; Written keeps
    // those bytes for the round-trip check.
    GFileManager->Delete(XMLUIManager::GetXdatPath());
    WriteDefinitions("Case.xml", Body);
    std::vector<BYTE> Written;
    {
        XMLUIManager FromFiles;
        ASSERT_EQ(FromFiles.LoadXML(), 1);
        Written = ReadGameBytes("System/interface.xdat");
    }
    // A fresh manager that has never seen the files. Everything it holds comes from LoadXdat, and
    // Why carries the reason if the load is refused.
    XMLUIManager Probe;
    Probe.Init();
    XMLDataManager* Loaded = Probe.GetDataManager();
    FString Why;
    ASSERT_EQ(Loaded->LoadXdat(XMLUIManager::GetXdatPath(), &Why), 1) << ToUtf8(Why);
    // The archive holds only the host window, with all the elements as its children.
    ASSERT_EQ(Loaded->GetWindows().Num(), 1);
    XMLWindowData* Host = Loaded->GetWindows()(0);
    auto Child = [&](const TCHAR* Name) { return Host->GetChildData(Name); };

    auto* Text = dynamic_cast<XMLTextBoxData*>(Child(TEXT("Text")));
    ASSERT_NE(Text, nullptr);
    // Only sysstring was given, so the stored text is "undefined" and the id 670 is kept, not the
    // resolved "Server".
    EXPECT_TEXT_EQ(Text->GetText(), TEXT("undefined"));
    EXPECT_EQ(Text->GetSysstring(), 670);
    EXPECT_EQ(Text->GetSystemMsg(), -1);  // stored after its conversion
    EXPECT_TEXT_EQ(Text->GetBackTex(), TEXT(""));
    // align="Right" reads 3 (Center read 2 earlier) and fontType="Big" reads 1.
    EXPECT_EQ(Text->GetAlign(), 3);
    EXPECT_EQ(Text->GetFontType(), 1);
    EXPECT_EQ(Text->GetOffsetY(), 2);
    // R=1, G=2, B=3 with full alpha give FF010203.
    EXPECT_EQ(HexB(Text->GetTextColor()), "FF010203");
    EXPECT_EQ(Text->GetEmoticon(), 1);
    EXPECT_EQ(Text->GetAutosize(), 0);

    auto* Tabs = dynamic_cast<XMLTabCtrlData*>(Child(TEXT("Tabs")));
    ASSERT_NE(Tabs, nullptr);
    ASSERT_EQ(Tabs->GetButtons().Num(), 2);
    // Joins all nine fields of a tab button into one line for comparison.
    auto Nine = [](const XMLTabButtonData* B) {
        return std::to_string(B->GetButtonName()) + " " + ToUtf8(B->GetTarget()) + " " + std::to_string(B->GetWidth()) +
               "x" + std::to_string(B->GetHeight()) + " " + ToUtf8(B->GetNormalTex()) + "/" + ToUtf8(B->GetPushedTex()) +
               " movable=" + std::to_string(B->GetMovable()) + " gap=" + std::to_string(B->GetGap()) +
               " tooltip=" + std::to_string(B->GetTooltip());
    };
    EXPECT_EQ(Nine(Tabs->GetButtons()(0)), "736 Win.PageA 60x20 n1/p1 movable=1 gap=4 tooltip=670");
    // The second button's absent gap and tooltip come back as 0 and -1, the same defaults the
    // unchecked read showed.
    EXPECT_EQ(Nine(Tabs->GetButtons()(1)), "1304 PageB 0x0 n2/p2 movable=0 gap=0 tooltip=-1");

    auto* Map = dynamic_cast<XMLMinimapCtrlData*>(Child(TEXT("Map")));
    ASSERT_NE(Map, nullptr);
    std::string Flags;
    for (INT i = 0; i < XMLMinimapCtrlData::FLAG_COUNT; i++) Flags += std::to_string(Map->GetFlag(i));
    // showtown is flag 2 and showssqtext is flag 6, so "010001".
    EXPECT_EQ(Flags, "010001");

    // The gauge keeps warning and regeneration apart (its constructor takes them the other
    // way round); a missing texture height stays -9999.
    auto* Gauge = dynamic_cast<XMLStatusBarCtrlData*>(Child(TEXT("Gauge")));
    ASSERT_NE(Gauge, nullptr);
    EXPECT_TEXT_EQ(Gauge->GetTitle(), TEXT("HP"));
    EXPECT_EQ(Gauge->GetTextureWidth(), 30);
    EXPECT_EQ(Gauge->GetTextureHeight(), XMLUI_UNDEFINED_INT);
    EXPECT_TEXT_EQ(Gauge->GetForeTexture(), TEXT("fore"));
    EXPECT_TEXT_EQ(Gauge->GetBackTexture(), TEXT("back"));
    EXPECT_TEXT_EQ(Gauge->GetWarnTexture(), TEXT("warn"));
    EXPECT_TEXT_EQ(Gauge->GetRegenTexture(), TEXT("regen"));
    {
        // The record itself keeps member order after the common record: title, width, height,
        // fore, back, warn, regen.
        TArray<BYTE> Record;
        {
            // Scoped so the writer is finished with Record before the reader opens it.
            FBufferWriter W(Record);
            ASSERT_EQ(Gauge->Serialize(W), 1);
        }
        FBufferReader R(Record.GetData(), Record.Num());
        // A plain XMLUIData reads the shared leading record, leaving R at the gauge's own fields.
        XMLUIData Common(&Set);
        ASSERT_EQ(Common.Serialize(R), 1);
        FString Title, Fore, Back, Warn, Regen;
        INT Width = 0, Height = 0;
        XMLSerializeText(R, Title);
        R << Width << Height;
        for (FString* T : {&Fore, &Back, &Warn, &Regen}) XMLSerializeText(R, *T);
        EXPECT_FALSE(R.IsError());
        // AtEnd shows nothing follows regen; an extra or reordered field would leave bytes or
        // cause a read error.
        EXPECT_TRUE(R.AtEnd());
        EXPECT_EQ(ToUtf8(Title + TEXT(" ") + Fore + TEXT(" ") + Back + TEXT(" ") + Warn + TEXT(" ") + Regen),
                  "HP fore back warn regen");
        EXPECT_EQ(Width, 30);
        EXPECT_EQ(Height, XMLUI_UNDEFINED_INT);
    }

    auto* Slot = dynamic_cast<XMLShortcutItemWindowData*>(Child(TEXT("Slot")));
    ASSERT_NE(Slot, nullptr);
    // The slot control is never built, but its one attribute still comes back from the archive.
    EXPECT_EQ(Slot->GetAlwaysShowOutline(), 1);

    // Every record comes back whole: the set writes the same bytes again.
    ASSERT_EQ(Loaded->SaveXdat(TEXT("again.xdat")), 1);
    EXPECT_EQ(ReadGameBytes("System/again.xdat"), Written);

    // And a start from the archive builds what a start from the files builds.
    GFileManager->Delete(XMLUIManager::GetXdatPath());
    WriteDefinitions("Case.xml", HostB(CtlB("TextBox", "text=\"x\"", "Text") + Tab +
                                       CtlB("Texture", "file=\"Q5UI.etcWnd.OptionBack\"", "Pic") +
                                       CtlB("Progress", "gap=\"0\"", "Bar") + CtlB("NameCtrl", "", "Name") +
                                       CtlB("MultiEdit", "", "Edit") + CtlB("StatusIconCtrl", "", "Icons") +
                                       CtlB("TextListBox", "maxRow=\"5\" showRow=\"2\" lineGap=\"1\" isShowScroll=\"true\"", "List")));
    appClearLogHistory();
    BuildUI();
    // The first build must come from the XML files; its tree dump is the reference for the archive
    // build.
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("XML"));
    const std::string Reference = DumpTree();
    EXPECT_NE(Reference.find("Pic"), std::string::npos) << Reference;
    // The archive is used while it is newer than the schema and every file.
    const auto Older = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
    for (const char* Rel : {"Interface/Case.xml", "Interface/Schema.xsd", "Interface/Unchecked.xml"})
        if (GameFileExists(Rel)) std::filesystem::last_write_time(GamePath(Rel), Older);
    BuildUI();
    // The second build must use the archive and produce exactly the same control tree.
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(DumpTree(), Reference);
}

// A damaged tab record: a count beyond what the archive holds is refused, never allocated.
TEST_F(FXMLControlsBTest, HostileTabButtonCountIsRefused) {
    // A tab record with no buttons, written out so its trailing count can be overwritten.
    XMLTabCtrlData Tab(&Set);
    Tab.SetName(TEXT("Tabs"));
    Tab.SetPosition(1, 1, FString(), 0, 0, 0);
    TArray<BYTE> Record;
    {
        FBufferWriter W(Record);
        ASSERT_EQ(Tab.Serialize(W), 1);
    }
    // At least four bytes are needed so the last four can be overwritten as the count.
    ASSERT_GE(Record.Num(), 4);
    for (INT Count : {-1, 0x7fffffff, 10001, 3}) {
        SCOPED_TRACE(Count);
        TArray<BYTE> Bad = Record;
        const INT At = Bad.Num() - 4;
        // Writes Count little-endian into the last four bytes: 3 becomes 03 00 00 00 and -1
        // becomes FF FF FF FF. No button data follows, so even 3 is more than the record holds.
        for (INT b = 0; b < 4; b++) Bad(At + b) = (BYTE)((DWORD)Count >> (8 * b));
        FBufferReader R(Bad.GetData(), Bad.Num());
        XMLTabCtrlData Back(&Set);
        // Every bad count must fail the read, and at most one button may have been created before
        // the refusal.
        EXPECT_EQ(Back.Serialize(R), 0);
        EXPECT_LE(Back.GetButtons().Num(), 1);
    }
}
