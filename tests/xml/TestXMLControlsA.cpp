// Control definitions: Button, ChatWindow, CheckBox, ComboBox, EditBox, ItemWindow,
// ListBox and ListCtrl. Each element's attribute variants against the properties of the
// control it builds, the errors a content author reads, what the archive keeps, and that a
// definition that fails leaves no control behind.
#include <chrono>
#include <filesystem>

#include "GameData.h"
#include "UnFile.h"
#include "UnPNG.h"
#include "XMLButtonData.h"
#include "XMLChatWindowData.h"
#include "ZChatListBox.h"
#include "XMLComboBoxData.h"
#include "XMLTestSupport.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZComboBox.h"
#include "ZEditBox.h"
#include "ZItemWnd.h"
#include "ZListBox.h"
#include "ZListCtrl.h"

namespace {

// Textures the fixtures write into the game folder ("XCtlA.Btn.a" ...).
const char* const CtlATextures[] = {"XCtlA.Btn.a", "XCtlA.Btn.a_over", "XCtlA.Btn.b", "XCtlA.Btn.h",
                                    "XCtlA.Btn.d", "XCtlA.Item.sel",   "XCtlA.Item.unsel"};

// The attributes of a 4 x 2 item grid of 32 x 30 cells.
const char* const CtlAGrid =
    "col=\"4\" row=\"2\" maxItem=\"8\" itemWidth=\"32\" itemHeight=\"30\" gapX=\"2\" gapY=\"3\"";

// A control element: <Kind Attrs><DefaultProperty name=Name>size at (X, Y)</DefaultProperty>Inner</Kind>
std::string CtlAXml(const std::string& Kind, const std::string& Name, const std::string& Attrs,
                    const std::string& Inner = "", const std::string& DefaultAttrs = "", int W = 120, int H = 60) {
    // Attributes go on the control element, while the name and DefaultAttrs (such as
    // extends="Base") go on DefaultProperty; Inner follows the default property. For example,
    // CtlAXml("Button", "B", "normalTex=\"a\"") gives a Button whose DefaultProperty is named B
    // and places it W x H, 120 x 60 by default, at 4, 4 from the top left.
    return "<" + Kind + " " + Attrs + "><DefaultProperty name=\"" + Name + "\" " + DefaultAttrs + ">" +
           PlainPlacement(W, H, "TopLeft", 4, 4) + "</DefaultProperty>" + Inner + "</" + Kind + ">";
}

// The window every control of a case sits in.
std::string CtlAHost(const std::string& Children, const std::string& Name = "Host") {
    // The host is 400 x 300, and its children are found by dotted paths such as "Host.B", which is
    // why every control case is wrapped in it.
    return WindowXml(Name, "", "", PlainPlacement(400, 300), Children);
}

// The window as a control of class T, or null (without the engine's failed-cast log line).
template <class T> T* CtlAAs(ZCWnd* Wnd) { return Cast<T>(Wnd); }

// A missing texture prints as "-", so an expected line such as "drop=-" means that no texture
// pointer was set at all.
std::string CtlATex(UTexture* T) { return T ? ToUtf8(T->GetPathName()) : "-"; }

// Live objects of a class (and its subclasses).
INT CtlALiveObjects(UClass* Class) {
    // The whole object table is walked, empty slots are skipped, and IsA counts subclasses too. A
    // test that expects 0 therefore fails if any object of the class outlives a failed definition.
    INT Count = 0;
    for (INT i = 0; i < UObject::GetObjectCount(); i++)
        if (UObject* O = UObject::GetIndexedObject(i))
            if (O->IsA(Class)) Count++;
    return Count;
}

// What a test reads of each kind of control, as one line.
std::string CtlADescribe(ZCWnd* Wnd) {
    // "none" is what ArchiveGivesBackTheSameControls searches for to prove that every listed path
    // was found.
    if (!Wnd) return "none";
    // Each line is formatted into this 512-byte buffer, and snprintf cuts anything longer, so
    // expected lines must stay shorter.
    char Buf[512];
    // The branches are tried in this order and the first class that matches writes the line, so a
    // control that is an instance of two of these classes is described by the earlier branch.
    if (ZCButton* B = CtlAAs<ZCButton>(Wnd)) {
        // drop is read from m_pDisableTexture, and timer prints whether the disable timer is
        // armed, then its time in ms. A button with no DisableTime shows "timer=1/0".
        std::snprintf(Buf, sizeof(Buf), "normal=%s pushed=%s over=%s drop=%s style=%d title=%d sound=%d timer=%d/%d",
                      CtlATex(B->m_pNormalTexture).c_str(), CtlATex(B->m_pPushedTexture).c_str(),
                      CtlATex(B->m_pOverTexture).c_str(), CtlATex(B->m_pDisableTexture).c_str(), B->m_ButtonStyle,
                      B->m_TitleIndex, B->m_bClickSound, B->m_bUseDisableTimer, B->m_DisableTime);
        return Buf;
    }
    if (ZCCheckBox* C = CtlAAs<ZCCheckBox>(Wnd)) {
        // The value printed as width comes from m_Font. The maxWidth="80" case expects "width=80"
        // there.
        std::snprintf(Buf, sizeof(Buf), "title=%d checked=%d textFirst=%d width=%d", C->m_TitleIndex, C->m_bChecked,
                      C->m_bTextFirst, C->m_Font);
        return Buf;
    }
    if (ZCComboBox* C = CtlAAs<ZCComboBox>(Wnd)) {
        // GetSelectedNum opens the line, so a box with no items reads "selected=0 []".
        std::string Out = "selected=" + std::to_string(C->GetSelectedNum()) + " [";
        for (INT i = 0; i < C->m_Elements.Num(); i++) {
            const ComboElem& E = C->m_Elements(i);
            // " | " is written before every entry but the first, so one entry has no separator.
            if (i) Out += " | ";
            // Each entry shows one text source: a string index of 0 or more first, then a message
            // index, and only then the literal text. For example, an entry with message 3 and
            // reserved 0 reads "m3 r0".
            if (E.StringIndex >= 0)
                Out += "s" + std::to_string(E.StringIndex);
            else if (E.MessageIndex >= 0)
                Out += "m" + std::to_string(E.MessageIndex);
            else
                Out += "t:" + ToUtf8(E.Text);
            // Reserved is printed for every entry, -1 included, so "r-1" shows that the value was
            // not given.
            Out += " r" + std::to_string(E.Reserved);
        }
        return Out + "]";
    }
    if (ZCEditBox* E = CtlAAs<ZCEditBox>(Wnd)) {
        // back prints the edit box's back texture and popupAbove prints IsIMEPopupAbove. Every
        // case in this file expects back=- and popupAbove=1.
        std::snprintf(Buf, sizeof(Buf), "type=%d limit=%d chatMark=%d back=%s popupAbove=%d", E->GetEditType(),
                      E->GetLimitedCharNum(), E->IsChatMarkOn(), CtlATex(E->GetBackTexture()).c_str(),
                      E->IsIMEPopupAbove());
        return Buf;
    }
    if (ZCItemWnd* G = CtlAAs<ZCItemWnd>(Wnd)) {
        // The selection and unselection image sizes are printed even when the texture is "-",
        // which is how "sel=- 34x34" shows the grid's own default size.
        std::snprintf(Buf, sizeof(Buf), "grid=%dx%d max=%d cell=%dx%d gap=%d,%d sel=%s %dx%d unsel=%s %dx%d",
                      G->m_nColumns, G->m_nRows, G->m_nMaxItem, G->m_nCellWidth, G->m_nCellHeight, G->m_nGapX,
                      G->m_nGapY, CtlATex(G->GetSelectedTexture()).c_str(), G->m_nSelectedTexWidth,
                      G->m_nSelectedTexHeight, CtlATex(G->GetUnselectedTexture()).c_str(), G->m_nUnselectedTexWidth,
                      G->m_nUnselectedTexHeight);
        return Buf;
    }
    if (ZCListBox* L = CtlAAs<ZCListBox>(Wnd)) {
        // showRow is the raw value (-1 when not given) and shown is what the list uses. For
        // example, a 60-pixel-high list shows 5 when showRow is not given.
        std::snprintf(Buf, sizeof(Buf), "maxRow=%d showRow=%d shown=%d follow=%d", L->GetMaxRow(), L->m_nShowRow,
                      L->GetShowRow(), L->m_bAutoScroll);
        return Buf;
    }
    if (ZCListCtrl* L = CtlAAs<ZCListCtrl>(Wnd)) {
        // rowHeight and header are read from the list as they stand, so an unset contentsHeight
        // shows as -9999.
        std::snprintf(Buf, sizeof(Buf), "max=%d shown=%d noScrollBar=%d rowHeight=%d header=%d", L->GetMaxRows(),
                      L->GetShownRows(), L->m_bNoScrollBar, L->GetRowHeight(), L->GetHeaderHeight());
        std::string Out = Buf;
        for (INT i = 0; i < L->GetColumnCount(); i++) {
            ZCHeaderCtrl* H = L->GetColumn(i);
            const ZCRect R = H->GetClientRect();
            // A column's x is its window rect's X minus the list's, so the position is relative to
            // the list. Widths 60, 80 and 100 therefore give x = 0, 60 and 140.
            const ZCRect Own = H->GetWindowRect(), List = L->GetWindowRect();
            // Width and height come from the column's client rect, so the height shows the header
            // height (19 by default, 25 when headerHeight is given).
            std::snprintf(Buf, sizeof(Buf), " | col x=%d w=%d h=%d title=%d click=%d number=%d", Own.X - List.X,
                          (int)R.Width, (int)R.Height, H->m_nTitle, H->m_bClickable, H->m_bNumeric);
            Out += Buf;
        }
        return Out;
    }
    // Reached by a window of none of the classes above.
    return "unknown control";
}

}  // namespace

// Each test builds the UI from a fresh Case.xml, finds controls by dotted path and reads their
// state through CtlADescribe. PlainElement serves the tests that call a definition's Process
// directly, without the schema.
class FXMLControlsATest : public FXMLUITest {
protected:
    void SetUp() override {
        FXMLUITest::SetUp();
        // The schema is written before any build, so each BuildFrom reads Case.xml against it and
        // refuses bad attribute values.
        WriteSchema();
        GQ5GameData.Clear();
        // These system strings (0, 5, 12 and 140) and system message 3 are the ids that the cases
        // use for titles and combo entries.
        GQ5GameData.ParseSystemStrings(TEXT("id\ttext\n0\tZero\n5\tFive\n12\tTwelve\n140\tOK\n"), TEXT("test"));
        GQ5GameData.ParseSystemMsgs(TEXT("id\ttext\tsound\tvoice\tkind\tcolour\n3\tThree\t\t\t0\tFFFFFFFF\n"),
                                    TEXT("test"));
        // Only these names are written, so a texture such as XCtlA.Item.none fails to load, as the
        // image-failure cases require.
        for (const char* Name : CtlATextures) WriteTexture(Name);
    }
    void TearDown() override {
        // The nodes of each plain document are destroyed before its manager is released, and only
        // at teardown, so the node pointers handed out by PlainElement stay valid for the whole
        // test.
        for (auto& P : Plains) {
            P->DestroyNodes();
            P.reset();
        }
        // Game data is cleared again, so the strings and messages from SetUp do not outlast the
        // test.
        GQ5GameData.Clear();
        FXMLUITest::TearDown();
    }
    // A 4 x 4 PNG for the dotted texture name.
    void WriteTexture(const std::string& Dotted) {
        // Dots become folder separators: "XCtlA.Btn.a" is written as "Textures/XCtlA/Btn/a.png".
        std::string Rel = "Textures/" + Dotted;
        for (char& C : Rel)
            if (C == '.') C = '/';
        // 4 x 4 pixels at 4 bytes each gives 64 bytes, all 0xC0.
        std::vector<BYTE> Pixels(4 * 4 * 4, 0xC0);
        TArray<BYTE> Png;
        FString Error;
        // A failed encode ends only this helper, reporting the encoder's error text; the test
        // itself goes on.
        ASSERT_TRUE(appEncodePNG(Pixels.data(), 4, 4, Png, Error)) << ToUtf8(Error);
        WriteGameBytes(Rel + ".png", std::vector<BYTE>(Png.GetData(), Png.GetData() + Png.Num()));
    }
    // Builds the UI from one definition file, never from the archive.
    INT BuildFrom(const std::string& Body) {
        // Deleting the archive first makes BuildUI read the definition files, so a case never sees
        // an earlier case's archive.
        GFileManager->Delete(XMLUIManager::GetXdatPath());
        WriteDefinitions("Case.xml", Body);
        // The log is cleared just before the build, so Errors, CountLog and FindLog see only this
        // build's lines.
        appClearLogHistory();
        // The result of BuildUI is returned; the refusal tests expect 0 when the schema rejects
        // the file.
        return BuildUI();
    }
    // Paths are dotted window names, such as "Host.B", converted from UTF-8.
    ZCWnd* Find(const char* Path) { return Manager()->FindControl(appFromUTF8(Path), nullptr); }
    // The first element of a document read without the schema (nothing refuses it), for
    // what Process itself checks.
    XMLNode* PlainElement(const std::string& Xml) {
        // Every call overwrites plain.xml but loads it into its own manager, so nodes from earlier
        // calls stay usable.
        WriteGameFile("Interface/plain.xml", Xml);
        Plains.push_back(std::make_unique<XMLManager>());
        XMLDocument* Doc = nullptr;
        if (!Plains.back()->LoadDocument(TEXT("..\\Interface\\plain.xml"), &Doc)) return nullptr;
        // The document node is returned, and the tests hand it to Process as the control element
        // itself. A failed load returns null, which the tests check with ASSERT_NE.
        return Doc->GetDocumentNode();
    }
    // Errors logged since the last clear, one per line.
    std::string Errors() const {
        std::string Out;
        for (const FString& Line : appLogHistory())
            if (Line.InStr(TEXT("XMLUI ERROR")) != INDEX_NONE) Out += ToUtf8(Line) + "\n";
        return Out;
    }
    // These are the managers created by PlainElement; they are owned here until TearDown.
    std::vector<std::unique_ptr<XMLManager>> Plains;
};

// ---- Button ------------------------------------------------------------------------------

TEST_F(FXMLControlsATest, ButtonAttributesChooseTheConstructorAndSetters) {
    // Both textures are given in most cases, since a button without its pushed texture fails (see
    // the next test).
    const std::string AB = "normalTex=\"XCtlA.Btn.a\" pushedTex=\"XCtlA.Btn.b\" ";
    // A Button whose own-only values must not pass to the one extending it.
    const std::string Base =
        CtlAXml("Button", "Base", AB + "buttonName=\"140\" defaultSoundOn=\"false\" DisableTime=\"1500\"");
    // Each case builds its own file, and Expected is CtlADescribe's line for Host.B. noHighlight
    // shows as style=2 with no over image, and an unset buttonName shows as title=-1.
    const struct {
        const char* Case;
        std::string Xml;
        const char* Expected;
    } Cases[] = {
        {"two textures: the over image is <normal>_over", CtlAXml("Button", "B", AB),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=-1 sound=1 timer=1/0"},
        {"noHighlight: no over image at all", CtlAXml("Button", "B", AB + "noHighlight=\"true\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=- drop=- style=2 title=-1 sound=1 timer=1/0"},
        {"noHighlight ignores a highlightTex too",
         CtlAXml("Button", "B", AB + "noHighlight=\"true\" highlightTex=\"XCtlA.Btn.h\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=- drop=- style=2 title=-1 sound=1 timer=1/0"},
        {"noHighlight false is the default", CtlAXml("Button", "B", AB + "noHighlight=\"false\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=-1 sound=1 timer=1/0"},
        {"highlightTex", CtlAXml("Button", "B", AB + "highlightTex=\"XCtlA.Btn.h\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.h drop=- style=0 title=-1 sound=1 timer=1/0"},
        {"dropTex alone: four-name form with an empty over name",
         CtlAXml("Button", "B", AB + "dropTex=\"XCtlA.Btn.d\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=XCtlA.Btn.d "
         "style=0 title=-1 sound=1 timer=1/0"},
        {"all four", CtlAXml("Button", "B", AB + "highlightTex=\"XCtlA.Btn.h\" dropTex=\"XCtlA.Btn.d\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.h drop=XCtlA.Btn.d style=0 title=-1 sound=1 timer=1/0"},
        {"title by system string", CtlAXml("Button", "B", AB + "buttonName=\"140\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=140 sound=1 timer=1/0"},
        {"title 0 is system string 0", CtlAXml("Button", "B", AB + "buttonName=\"0\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=0 sound=1 timer=1/0"},
        {"no click sound", CtlAXml("Button", "B", AB + "defaultSoundOn=\"false\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=-1 sound=0 timer=1/0"},
        {"disable time", CtlAXml("Button", "B", AB + "DisableTime=\"1500\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=-1 sound=1 timer=1/1500"},
        {"textures through extends; title, sound and timer are not inherited",
         Base + CtlAXml("Button", "B", "", "", "extends=\"Base\""),
         "normal=XCtlA.Btn.a pushed=XCtlA.Btn.b over=XCtlA.Btn.a_over drop=- style=0 title=-1 sound=1 timer=1/0"},
        {"an own texture beats the inherited one",
         Base + CtlAXml("Button", "B", "normalTex=\"XCtlA.Btn.h\"", "", "extends=\"Base\""),
         "normal=XCtlA.Btn.h pushed=XCtlA.Btn.b over=- drop=- style=0 title=-1 sound=1 timer=1/0"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Every case is built from scratch, so the Base button exists only in the two extends
        // cases.
        BuildFrom(CtlAHost(C.Xml));
        // Each case, including the extends ones, must build without a single XMLUI error.
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.B")), C.Expected);
    }
}

TEST_F(FXMLControlsATest, ButtonWithoutItsTwoTexturesFailsItsWindow) {
    const struct {
        const char* Case;
        std::string Xml;
    } Cases[] = {
        {"no pushed texture", CtlAXml("Button", "B", "normalTex=\"XCtlA.Btn.a\"")},
        {"extends a definition of another kind",
         CtlAXml("CheckBox", "Other", "string=\"5\"") + CtlAXml("Button", "B", "", "", "extends=\"Other\"")},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Fine is a second top window after Host, showing that one failing child does not stop the
        // windows built after it.
        BuildFrom(CtlAHost(C.Xml) + WindowXml("Fine", "", "", PlainPlacement()));
        EXPECT_EQ(CountLog("XMLUI ERROR - XMLButtonData(B):creation failed!!"), 1) << Errors();
        // The host reports its failed child by name, in addition to the button's own creation
        // message.
        EXPECT_EQ(CountLog("XMLWindowData(Host):failed to create child window(B)!!"), 1);
        // The window keeps what was built before the child that failed.
        EXPECT_NE(Find("Host"), nullptr);
        EXPECT_EQ(Find("Host.B"), nullptr);
        EXPECT_NE(Find("Fine"), nullptr);
        // No button object may survive; a button made up and then dropped would count here.
        EXPECT_EQ(CtlALiveObjects(ZCButton::StaticClass()), 0);
    }
}

// Every XML button arms its disable timer, with 0 ms when DisableTime is not given: a click
// disables it until the console's next timer pass, and it reports both ends to its parent.
TEST_F(FXMLControlsATest, ButtonDisableTimerIsArmedEvenWithoutDisableTime) {
    // Only the two textures are given, with no DisableTime, so the timer is armed with 0 ms.
    BuildFrom(CtlAHost(CtlAXml("Button", "B", "normalTex=\"XCtlA.Btn.a\" pushedTex=\"XCtlA.Btn.b\"")));
    ZCButton* B = CtlAAs<ZCButton>(Find("Host.B"));
    ASSERT_NE(B, nullptr);
    // A click disables the button at once.
    B->OnClickButton();
    EXPECT_FALSE(B->IsEnableWindow());
    // A single console tick of 0.016 s re-enables it, since the disable time is 0.
    Console->Tick(0.016f);
    EXPECT_TRUE(B->IsEnableWindow());
}

TEST_F(FXMLControlsATest, BadButtonValuesAreRefusedWhenTheFileIsRead) {
    const struct {
        const char* Case;
        const char* Attrs;
        const char* Reason;  // part of the refusal
    } Cases[] = {
        {"noHighlight that is no boolean", "noHighlight=\"yes\"", "noHighlight"},
        {"negative disable time", "DisableTime=\"-5\"", "DisableTime"},
        {"misspelt attribute", "pushTex=\"XCtlA.Btn.b\"", "pushTex"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The whole file is refused, so BuildFrom returns 0 and no window at all is built.
        EXPECT_EQ(BuildFrom(CtlAHost(CtlAXml("Button", "B", std::string("normalTex=\"XCtlA.Btn.a\" ") + C.Attrs))), 0);
        // The refusal line names the file, a "Line=" position and the attribute at fault; each
        // part is checked separately so that the wording around them may vary.
        const std::string Line = FindLog("XMLDocument:failed to load document!!");
        EXPECT_NE(Line.find("Case.xml"), std::string::npos) << Line;
        EXPECT_NE(Line.find("Line="), std::string::npos) << Line;
        EXPECT_NE(Line.find(C.Reason), std::string::npos) << Line;
        EXPECT_EQ(Find("Host"), nullptr);
    }
}

// ---- ChatWindow --------------------------------------------------------------------------

TEST_F(FXMLControlsATest, ChatWindowIsReadAndArchivedAndBuildsAChatListWithEveryChannelOff) {
    // These are BuildFrom's steps written out in full, so that the archive this build writes can
    // be read back below.
    GFileManager->Delete(XMLUIManager::GetXdatPath());
    WriteDefinitions("Case.xml", CtlAHost(CtlAXml("ChatWindow", "Chat", "")) +
                                     WindowXml("Fine", "", "", PlainPlacement()));
    appClearLogHistory();
    BuildUI();
    EXPECT_EQ(Errors(), "");
    // This message would mean that the chat element was skipped; with it absent and one child
    // present, the list was built.
    EXPECT_EQ(CountLog("left out: the chat list control is not available"), 0);
    ASSERT_NE(Find("Host"), nullptr);
    EXPECT_EQ(Find("Host")->GetChildCount(), 1);
    EXPECT_NE(Find("Fine"), nullptr);
    // The chat area's list: 200 rows kept, 9 shown, the scroll bar shown, and no channel
    // on until a filter reader sets the flags (only the always-shown lines pass).
    ZCChatListBox* List = dynamic_cast<ZCChatListBox*>(Find("Host.Chat"));
    ASSERT_NE(List, nullptr);
    EXPECT_EQ(List->GetMaxRow(), XMLCHAT_MAX_ROWS);
    EXPECT_EQ(List->m_nShowRow, XMLCHAT_SHOWN_ROWS);
    EXPECT_EQ(List->IsShowScrollBar(), 1);
    // Each row holds a chat type, a sub-kind and the expected FilterString result. With every
    // channel off, only the petition system line and announcements pass.
    const INT Types[][3] = {{CHATTYPE_Normal, 0, 0}, {CHATTYPE_Shout, 0, 0}, {CHATTYPE_System, 0, 0},
                            {CHATTYPE_System, CHATSYS_Petition, 1}, {CHATTYPE_Announce, 0, 1}};
    for (const auto& T : Types) { EXPECT_EQ(List->FilterString(T[0], T[1]), T[2]) << T[0] << "/" << T[1]; }
    // The file was read cleanly: the archive holds the element and a start from it says the same.
    XMLUIManager Fresh;
    Fresh.Init();
    ASSERT_EQ(Fresh.GetDataManager()->LoadXdat(XMLUIManager::GetXdatPath()), 1);
    XMLWindowData* Host = Fresh.GetDataManager()->GetWindows()(0);
    ASSERT_EQ(Host->GetChildren().Num(), 1);
    EXPECT_TEXT_EQ(Host->GetChildren()(0)->GetType(), TEXT("ChatWindow"));
    EXPECT_TEXT_EQ(Host->GetChildren()(0)->GetName(), TEXT("Chat"));
}

// ---- CheckBox ----------------------------------------------------------------------------

TEST_F(FXMLControlsATest, CheckBoxAttributesReachTheConstructor) {
    const struct {
        const char* Attrs;
        const char* Expected;
    } Cases[] = {
        {"string=\"12\"", "title=12 checked=0 textFirst=0 width=0"},
        {"string=\"12\" checked=\"true\"", "title=12 checked=1 textFirst=0 width=0"},
        {"string=\"12\" checked=\"false\"", "title=12 checked=0 textFirst=0 width=0"},
        {"string=\"5\" leftAligned=\"true\"", "title=5 checked=0 textFirst=1 width=0"},
        {"string=\"5\" maxWidth=\"80\"", "title=5 checked=0 textFirst=0 width=80"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Attrs);
        BuildFrom(CtlAHost(CtlAXml("CheckBox", "C", C.Attrs)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.C")), C.Expected);
    }
    // The schema refuses a box without its title when the file is read ...
    EXPECT_EQ(BuildFrom(CtlAHost(CtlAXml("CheckBox", "C", "checked=\"true\""))), 0);
    EXPECT_NE(FindLog("XMLDocument:failed to load document!!").find("string"), std::string::npos);
    // ... and the definition itself refuses it where no schema judged the file.
    XMLDataManager Set(nullptr);
    // The definition is created by kind and owned by the test, which deletes it at the end.
    XMLUIData* Box = Set.CreateUIData(TEXT("CheckBox"));
    // The element has no string attribute, and no schema checks it here, so Process itself must
    // refuse it.
    XMLNode* Node = PlainElement(CtlAXml("CheckBox", "C", "checked=\"true\""));
    ASSERT_NE(Node, nullptr);
    appClearLogHistory();
    EXPECT_EQ(Box->Process(Node, TEXT("Host")), 0);
    // The message uses its own wording, "tileIndex", for the missing string attribute.
    EXPECT_EQ(Errors(), "XMLUI ERROR - XMLCheckBoxData(C):tileIndex should be present!!\n");
    delete Box;
}

// ---- ComboBox ----------------------------------------------------------------------------

TEST_F(FXMLControlsATest, ComboItemsTakeTheFirstTextSourceGiven) {
    const struct {
        const char* Case;
        const char* Items;
        const char* Expected;
    } Cases[] = {
        {"no items", "", "selected=0 []"},
        {"system string beats text", "<ComboItem sysstring=\"5\" text=\"Ignored\"/>", "selected=0 [s5 r-1]"},
        {"system message beats text", "<ComboItem systemMsg=\"3\" text=\"Ignored\"/>", "selected=0 [m3 r-1]"},
        {"reserved 0 counts as given", "<ComboItem systemMsg=\"3\" reserved=\"0\"/>", "selected=0 [m3 r0]"},
        {"literal texts in order, with and without a value",
         "<ComboItem text=\"North\"/><ComboItem text=\"South\" reserved=\"9\"/>"
         "<ComboItem sysstring=\"12\" reserved=\"-4\"/>",
         "selected=0 [t:North r-1 | t:South r9 | s12 r-4]"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The items go inside the ComboBox element, after its DefaultProperty.
        BuildFrom(CtlAHost(CtlAXml("ComboBox", "C", "", C.Items)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.C")), C.Expected);
    }
}

// An entry without any text fails the definition. The combo box made up to then is freed
// with it (it is neither attached nor kept by the definition, so nothing else would).
TEST_F(FXMLControlsATest, ComboBoxWithAnEntryWithoutTextFailsAndLeavesNoControlBehind) {
    // The second entry has only a reserved value and no text source, so the definition fails after
    // the combo box has been made up.
    BuildFrom(CtlAHost(CtlAXml("ComboBox", "C", "", "<ComboItem text=\"North\"/><ComboItem reserved=\"7\"/>")) +
              WindowXml("Fine", "", "", PlainPlacement()));
    EXPECT_EQ(CountLog("XMLUI ERROR - XMLComboBoxData(C):undefined string!!"), 1) << Errors();
    EXPECT_NE(Find("Host"), nullptr);
    EXPECT_EQ(Find("Host.C"), nullptr);
    EXPECT_NE(Find("Fine"), nullptr);
    // No combo box object may remain, proving that the half-built control is freed.
    EXPECT_EQ(CtlALiveObjects(ZCComboBox::StaticClass()), 0);
}

// A negative system-string index (only possible where no schema judged the file) adds no
// entry and says nothing.
TEST_F(FXMLControlsATest, ComboItemWithANegativeSystemStringAddsNothing) {
    XMLDataManager Set(nullptr);
    // Process and Create are called by hand, with a test host window, to reach a value the schema
    // would refuse.
    XMLUIData* Combo = Set.CreateUIData(TEXT("ComboBox"));
    XMLNode* Node =
        PlainElement(CtlAXml("ComboBox", "C", "", "<ComboItem sysstring=\"-1\"/><ComboItem sysstring=\"5\"/>"));
    ASSERT_NE(Node, nullptr);
    // Process accepts the negative index; the entry is dropped only when the control is created.
    ASSERT_EQ(Combo->Process(Node, TEXT("Host")), 1);
    ZCHNTestWnd* Host = NewTopWnd(TEXT("Host"), 0, 0, 300, 200);
    appClearLogHistory();
    // A null first argument is enough here; the host window is the parent.
    ASSERT_EQ(Combo->Create(nullptr, Host), 1);
    EXPECT_EQ(Errors(), "");
    // Only the sysstring 5 entry is added: "[s5 r-1]".
    EXPECT_EQ(CtlADescribe(Combo->GetControl()), "selected=0 [s5 r-1]");
    delete Combo;
}

// ---- EditBox -----------------------------------------------------------------------------

TEST_F(FXMLControlsATest, EditBoxAttributesReachTheConstructorAndLimit) {
    const struct {
        const char* Attrs;
        const char* Expected;
    } Cases[] = {
        {"", "type=0 limit=0 chatMark=0 back=- popupAbove=1"},
        {"editBoxType=\"Password\"", "type=2 limit=0 chatMark=0 back=- popupAbove=1"},
        {"editBoxType=\"ID\" maxLength=\"16\"", "type=6 limit=16 chatMark=0 back=- popupAbove=1"},
        {"maxLength=\"0\"", "type=0 limit=0 chatMark=0 back=- popupAbove=1"},  // handed on, ignored by the box
        {"editBoxType=\"Chat\" ChatMarkOn=\"true\"", "type=1 limit=0 chatMark=1 back=- popupAbove=1"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Attrs);
        // The type names map to numbers: no type gives 0, Chat gives 1, Password gives 2 and ID
        // gives 6.
        BuildFrom(CtlAHost(CtlAXml("EditBox", "E", C.Attrs)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.E")), C.Expected);
    }
    // A type name outside the table is refused with the file's line and the value.
    EXPECT_EQ(BuildFrom(CtlAHost(CtlAXml("EditBox", "E", "editBoxType=\"Pasword\""))), 0);
    EXPECT_NE(FindLog("XMLDocument:failed to load document!!").find("Pasword"), std::string::npos);
}

// ---- ItemWindow --------------------------------------------------------------------------

TEST_F(FXMLControlsATest, ItemWindowGridAndSlotImages) {
    const std::string Grid = CtlAGrid;
    const struct {
        const char* Case;
        std::string Inner;
        const char* Expected;
    } Cases[] = {
        // The grid's own selection image (none in this game folder) at its own size.
        {"grid only", "", "grid=4x2 max=8 cell=32x30 gap=2,3 sel=- 34x34 unsel=- 0x0"},
        {"selected image", "<SelectedItem width=\"34\" height=\"36\" texture=\"XCtlA.Item.sel\"/>",
         "grid=4x2 max=8 cell=32x30 gap=2,3 sel=XCtlA.Item.sel 34x36 unsel=- 0x0"},
        {"both images, either order",
         "<UnselectedItem width=\"32\" height=\"32\" texture=\"XCtlA.Item.unsel\"/>"
         "<SelectedItem width=\"34\" height=\"36\" texture=\"XCtlA.Item.sel\"/>",
         "grid=4x2 max=8 cell=32x30 gap=2,3 sel=XCtlA.Item.sel 34x36 unsel=XCtlA.Item.unsel 32x32"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // The grid attributes give 4 columns, 2 rows, 8 items, 32 x 30 cells and gaps of 2, 3.
        BuildFrom(CtlAHost(CtlAXml("ItemWindow", "G", Grid, C.Inner)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.G")), C.Expected);
    }
}

// What Process itself requires (where no schema judged the file), each with its message.
TEST_F(FXMLControlsATest, ItemWindowProcessNamesTheFirstMissingValue) {
    const struct {
        const char* Attrs;
        const char* Inner;
        const char* Message;
    } Cases[] = {
        {"col=\"4\" row=\"2\" maxItem=\"8\" itemWidth=\"32\" itemHeight=\"30\" gapX=\"2\"", "",
         "XMLItemWindowData(G):gapY is not defined!!"},
        {"row=\"2\"", "", "XMLItemWindowData(G):col is not defined!!"},
        {"col=\"4\" row=\"2\" maxItem=\"8\" itemWidth=\"32\" itemHeight=\"30\" gapX=\"2\" gapY=\"3\"",
         "<SelectedItem width=\"34\" height=\"36\"/>", "XMLItemWindowData(G):texture in SelectedItem is not defined!!"},
        {"col=\"4\" row=\"2\" maxItem=\"8\" itemWidth=\"32\" itemHeight=\"30\" gapX=\"2\" gapY=\"3\"",
         "<UnselectedItem height=\"36\" texture=\"XCtlA.Item.sel\"/>",
         "XMLItemWindowData(G):width in UnselectedItem is not defined!!"},
    };
    XMLDataManager Set(nullptr);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        // A new definition is made for each case, so one case's partly read values never carry
        // into the next.
        XMLUIData* Grid = Set.CreateUIData(TEXT("ItemWindow"));
        XMLNode* Node = PlainElement(CtlAXml("ItemWindow", "G", C.Attrs, C.Inner));
        ASSERT_NE(Node, nullptr);
        appClearLogHistory();
        // Process stops at the first missing value and logs exactly one line naming it.
        EXPECT_EQ(Grid->Process(Node, TEXT("Host")), 0);
        EXPECT_EQ(Errors(), std::string("XMLUI ERROR - ") + C.Message + "\n");
        delete Grid;
    }
}

// A slot image that does not load fails the definition with both names; the grid made up
// to then is freed with it.
TEST_F(FXMLControlsATest, ItemWindowWhoseImageDoesNotLoadFailsAndLeavesNoControlBehind) {
    const std::string Grid = CtlAGrid;
    const struct {
        const char* Inner;
        const char* Message;
    } Cases[] = {
        {"<SelectedItem width=\"34\" height=\"36\" texture=\"XCtlA.Item.none\"/>",
         "XMLItemWindowData(G):Failed to load SelectedItemTex(XCtlA.Item.none)!!"},
        {"<SelectedItem width=\"34\" height=\"36\" texture=\"XCtlA.Item.sel\"/>"
         "<UnselectedItem width=\"34\" height=\"36\" texture=\"XCtlA.Item.none\"/>",
         "XMLItemWindowData(G):Failed to load UnelectedItemTex(XCtlA.Item.none)!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        // The image is named in the file but was never written, so the texture load fails at
        // creation time.
        BuildFrom(CtlAHost(CtlAXml("ItemWindow", "G", Grid, C.Inner)) + WindowXml("Fine", "", "", PlainPlacement()));
        EXPECT_EQ(CountLog(C.Message), 1) << Errors();
        EXPECT_NE(Find("Host"), nullptr);
        EXPECT_EQ(Find("Host.G"), nullptr);
        EXPECT_NE(Find("Fine"), nullptr);
        // No grid object may survive the failed creation.
        EXPECT_EQ(CtlALiveObjects(ZCItemWnd::StaticClass()), 0);
    }
}

// ---- ListBox and ListCtrl ----------------------------------------------------------------

TEST_F(FXMLControlsATest, ListBoxRowsAndFollowFlag) {
    const struct {
        const char* Attrs;
        const char* Expected;
    } Cases[] = {
        // 60 pixels high: five rows of 12 when showRow is not given.
        {"maxRow=\"50\"", "maxRow=50 showRow=-1 shown=5 follow=0"},
        {"maxRow=\"50\" showRow=\"3\" showLastLine=\"true\"", "maxRow=50 showRow=3 shown=3 follow=1"},
        {"maxRow=\"50\" showLastLine=\"false\"", "maxRow=50 showRow=-1 shown=5 follow=0"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Attrs);
        // The list is 60 pixels high, so with no showRow it shows 60 / 12 = 5 rows.
        BuildFrom(CtlAHost(CtlAXml("ListBox", "L", C.Attrs)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.L")), C.Expected);
    }
    // With the follow flag the newest row stays in view.
    ZCListBox* List = CtlAAs<ZCListBox>(Find("Host.L"));
    ASSERT_NE(List, nullptr);
    BuildFrom(CtlAHost(CtlAXml("ListBox", "L", "maxRow=\"50\" showRow=\"3\" showLastLine=\"true\"")));
    List = CtlAAs<ZCListBox>(Find("Host.L"));
    ASSERT_NE(List, nullptr);
    // Ten rows with three shown and the follow flag: the top row becomes 10 - 3 = 7, keeping rows
    // 7 to 9 in view.
    for (INT i = 0; i < 10; i++) List->AddString(TEXT("row"), 0xFFFFFFFF, i);
    EXPECT_EQ(List->GetTopRow(), 7);
    // Process itself requires maxRow.
    XMLDataManager Set(nullptr);
    XMLUIData* Box = Set.CreateUIData(TEXT("ListBox"));
    // showRow is given but maxRow is not, so Process must refuse the element.
    XMLNode* Node = PlainElement(CtlAXml("ListBox", "L", "showRow=\"3\""));
    ASSERT_NE(Node, nullptr);
    appClearLogHistory();
    EXPECT_EQ(Box->Process(Node, TEXT("Host")), 0);
    EXPECT_EQ(Errors(), "XMLUI ERROR - XMLListBoxData(L):maxRow is not defined!!\n");
    delete Box;
}

TEST_F(FXMLControlsATest, ListCtrlDefaultsFlagsAndColumns) {
    const struct {
        const char* Case;
        const char* Attrs;
        const char* Columns;
        const char* Expected;
    } Cases[] = {
        // showRow and contentsHeight not given reach the list as -9999 (it shows one row).
        {"defaults", "", "", "max=100 shown=1 noScrollBar=0 rowHeight=-9999 header=0"},
        {"every attribute", "maxRow=\"20\" showRow=\"4\" flags=\"true\" contentsHeight=\"16\" headerHeight=\"22\"", "",
         "max=20 shown=4 noScrollBar=0 rowHeight=16 header=0"},
        {"flags false: no scroll bar", "flags=\"false\" showRow=\"4\" contentsHeight=\"16\"", "",
         "max=100 shown=4 noScrollBar=1 rowHeight=16 header=0"},
        {"three columns side by side, as high as the header", "showRow=\"4\" contentsHeight=\"16\"",
         "<ListColumn string=\"5\" width=\"60\" bNumber=\"true\" bAscend=\"true\" bClickEnable=\"true\"/>"
         "<ListColumn string=\"12\" width=\"80\" bNumber=\"false\" bClickEnable=\"false\"/>"
         "<ListColumn width=\"100\"/>",
         "max=100 shown=4 noScrollBar=0 rowHeight=16 header=19"
         " | col x=0 w=60 h=19 title=5 click=1 number=1"
         " | col x=60 w=80 h=19 title=12 click=0 number=0"
         " | col x=140 w=100 h=19 title=-9999 click=-1 number=-1"},
        {"header height", "headerHeight=\"25\"", "<ListColumn string=\"5\" width=\"60\"/>",
         "max=100 shown=1 noScrollBar=0 rowHeight=-9999 header=25 | col x=0 w=60 h=25 title=5 click=-1 number=-1"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        // Each list is 300 x 120, so three columns of 60 + 80 + 100 = 240 pixels fit across it.
        BuildFrom(CtlAHost(CtlAXml("ListCtrl", "L", C.Attrs, C.Columns, "", 300, 120)));
        EXPECT_EQ(Errors(), "");
        EXPECT_EQ(CtlADescribe(Find("Host.L")), C.Expected);
    }
}

// ---- Every kind --------------------------------------------------------------------------

namespace {

// One window holding a control of every kind that builds, with values off their defaults.
std::string CtlAEveryKind() {
    // Btn extends Base, which gives the textures and buttonName 140; Btn itself sets noHighlight,
    // a drop texture, a 250 ms timer and no sound. The chat window sits in its own window,
    // ChatHost.
    return CtlAHost(
               CtlAXml("Button", "Base", "normalTex=\"XCtlA.Btn.a\" pushedTex=\"XCtlA.Btn.b\" buttonName=\"140\"") +
               CtlAXml("Button", "Btn",
                       "dropTex=\"XCtlA.Btn.d\" noHighlight=\"true\" DisableTime=\"250\" defaultSoundOn=\"false\"",
                       "", "extends=\"Base\"") +
               CtlAXml("CheckBox", "Check", "string=\"12\" checked=\"true\" leftAligned=\"true\" maxWidth=\"90\"") +
               CtlAXml("ComboBox", "Combo", "",
                       "<ComboItem sysstring=\"5\"/><ComboItem systemMsg=\"3\" reserved=\"0\"/>"
                       "<ComboItem text=\"Ost\" reserved=\"2\"/>") +
               CtlAXml("EditBox", "Edit", "editBoxType=\"Number\" maxLength=\"6\" ChatMarkOn=\"true\"") +
               CtlAXml("ItemWindow", "Grid",
                       "col=\"3\" row=\"2\" maxItem=\"6\" itemWidth=\"32\" itemHeight=\"32\" gapX=\"1\" gapY=\"2\"",
                       "<SelectedItem width=\"34\" height=\"34\" texture=\"XCtlA.Item.sel\"/>") +
               CtlAXml("ListBox", "Lines", "maxRow=\"30\" showLastLine=\"true\"") +
               CtlAXml("ListCtrl", "Table",
                       "maxRow=\"40\" showRow=\"5\" flags=\"false\" contentsHeight=\"15\" headerHeight=\"21\"",
                       "<ListColumn string=\"5\" width=\"70\" bNumber=\"false\"/>"
                       "<ListColumn string=\"12\" width=\"50\" bClickEnable=\"false\"/>",
                       "", 300, 120)) +
           CtlAHost(CtlAXml("ChatWindow", "Chat", ""), "ChatHost");
}

// These are the eight controls of Host that are compared between the two builds; the chat list is
// checked separately.
const char* const CtlAEveryControl[] = {"Host.Base", "Host.Btn", "Host.Check", "Host.Combo", "Host.Edit",
                                        "Host.Grid", "Host.Lines", "Host.Table"};

}  // namespace

TEST_F(FXMLControlsATest, ArchiveGivesBackTheSameControls) {
    namespace fs = std::filesystem;
    BuildFrom(CtlAEveryKind());
    // Only button errors are checked here, since the buttons are the part built through extends.
    EXPECT_EQ(Errors().find("XMLButtonData"), std::string::npos) << Errors();
    std::string FromFiles;
    for (const char* Path : CtlAEveryControl) FromFiles += std::string(Path) + ": " + CtlADescribe(Find(Path)) + "\n";
    // Every path must be found in the first build, or the comparison with the archive would prove
    // nothing.
    EXPECT_EQ(FromFiles.find("none"), std::string::npos) << FromFiles;
    EXPECT_NE(FromFiles.find("title=140"), std::string::npos);  // the base button's own title
    // The files older than the archive: the next start reads the archive.
    const auto Old = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Moving the definition and schema files an hour back makes the archive newer, so the next
    // start reads the archive.
    fs::last_write_time(GamePath("Interface/Case.xml"), Old);
    fs::last_write_time(GamePath("Interface/Schema.xsd"), Old);
    appClearLogHistory();
    BuildUI();
    // The second build must really come from interface.xdat, or the comparison below would compare
    // the files with themselves.
    ASSERT_TRUE(Manager()->GetLoadSource().ExactEquals(TEXT("interface.xdat"))) << ToUtf8(Manager()->GetLoadSource());
    std::string FromArchive;
    for (const char* Path : CtlAEveryControl)
        FromArchive += std::string(Path) + ": " + CtlADescribe(Find(Path)) + "\n";
    EXPECT_EQ(FromArchive, FromFiles);
    // The chat list comes back from the archive too.
    EXPECT_EQ(CountLog("left out: the chat list control is not available"), 0);
    ASSERT_NE(Find("ChatHost"), nullptr);
    EXPECT_EQ(Find("ChatHost")->GetChildCount(), 1);

    // Definition by definition: a record read back writes the same bytes (unset values
    // included, such as the extending button's -1 and -9999).
    XMLUIManager Probe;
    Probe.Init();
    XMLDataManager* Set = Probe.GetDataManager();
    // A separate manager reads the archive, so the records checked below are exactly the ones the
    // build wrote.
    ASSERT_EQ(Set->LoadXdat(XMLUIManager::GetXdatPath()), 1);
    INT Kinds = 0;
    for (XMLWindowData* Window : Set->GetWindows())
        for (XMLUIData* Child : Window->GetChildren()) {
            SCOPED_TRACE(ToUtf8(Child->GetType()));
            TArray<BYTE> First, Second;
            {
                FBufferWriter W(First);
                ASSERT_EQ(Child->Serialize(W), 1);
            }
            // Each record is read into a fresh definition of the same kind and written again, and
            // the two byte arrays must match.
            XMLUIData* Copy = Set->CreateUIData(Child->GetType());
            {
                FBufferReader R(First.GetData(), First.Num());
                ASSERT_EQ(Copy->Serialize(R), 1);
                // AtEnd shows that the reader used the whole record and no more.
                EXPECT_TRUE(R.AtEnd());
            }
            {
                FBufferWriter W(Second);
                Copy->Serialize(W);
            }
            EXPECT_EQ(std::vector<BYTE>(First.GetData(), First.GetData() + First.Num()),
                      std::vector<BYTE>(Second.GetData(), Second.GetData() + Second.Num()));
            delete Copy;
            Kinds++;
        }
    // Host has eight children and ChatHost has one.
    EXPECT_EQ(Kinds, 9);  // both buttons, six other controls, the chat list
    XMLButtonData* Btn = dynamic_cast<XMLButtonData*>(Set->GetWindows()(0)->GetChildData(TEXT("Btn")));
    ASSERT_NE(Btn, nullptr);
    // Btn never set its own buttonName, so the record keeps the unset -9999 rather than Base's
    // 140.
    EXPECT_EQ(Btn->GetButtonName(), -9999);
    EXPECT_TEXT_EQ(Btn->GetExtends(), TEXT("Base"));
}

// The record readers behind a good header: every cut of the payload is refused, and no
// flipped byte makes a reader run past its record or take a count without bound.
TEST_F(FXMLControlsATest, DamagedControlRecordsNeverCrashTheReader) {
    BuildFrom(CtlAEveryKind());
    const std::vector<BYTE> File = ReadGameBytes("System/interface.xdat");
    // The first 16 bytes are treated as the header; only the payload after them is cut and
    // flipped.
    ASSERT_GT(File.size(), 16u);
    const std::vector<BYTE> Payload(File.begin() + 16, File.end());
    XMLUIManager Probe;
    Probe.Init();
    XMLDataManager* Set = Probe.GetDataManager();
    // WrapPayload builds a good header for any payload, so only the damage to the records is
    // exercised.
    auto Load = [Set](const std::vector<BYTE>& Bytes) {
        TArray<BYTE> P, Whole;
        P.Add((INT)Bytes.size());
        if (!Bytes.empty()) appMemcpy(P.GetData(), Bytes.data(), (INT)Bytes.size());
        XMLDataManager::WrapPayload(P, Whole);
        return Set->LoadXdatBytes(Whole);
    };
    // The untouched payload must load, so every failure below comes from the damage.
    ASSERT_EQ(Load(Payload), 1);
    for (size_t Offset = 0; Offset < Payload.size(); Offset++) {
        // Every shorter prefix, the empty one included, must be refused.
        EXPECT_EQ(Load(std::vector<BYTE>(Payload.begin(), Payload.begin() + Offset)), 0) << "cut at " << Offset;
        // Three masks (lowest bit, 0x40 and top bit) are flipped at every offset, one at a time.
        for (BYTE Mask : {0x01, 0x40, 0x80}) {
            std::vector<BYTE> Flipped = Payload;
            Flipped[Offset] ^= Mask;
            Load(Flipped);  // may read as other values; must never crash or overrun
        }
    }
    // Counts beyond their bound are refused outright.
    XMLComboBoxData Combo(Set);
    TArray<BYTE> Record;
    {
        FBufferWriter W(Record);
        // A default combo box has no items, so its record ends with the item count.
        Combo.Serialize(W);
    }
    Record(Record.Num() - 1) = 0x40;  // the item count's high byte
    FBufferReader R(Record.GetData(), Record.Num());
    XMLComboBoxData Back(Set);
    // The inflated count is refused outright and no item is added.
    EXPECT_EQ(Back.Serialize(R), 0);
    EXPECT_EQ(Back.GetItems().Num(), 0);
}

// A control that cannot be allocated fails its definition with the creation message, as a
// texture-less button does, instead of stopping the program; the other windows are built.
TEST_F(FXMLControlsATest, ControlThatCannotBeAllocatedFailsItsDefinitionOnly) {
    const struct {
        UClass* Class;
        std::string Xml;
        const char* Message;
    } Cases[] = {
        {ZCButton::StaticClass(), CtlAXml("Button", "X", "normalTex=\"XCtlA.Btn.a\" pushedTex=\"XCtlA.Btn.b\""),
         "XMLButtonData(X):creation failed!!"},
        {ZCCheckBox::StaticClass(), CtlAXml("CheckBox", "X", "string=\"5\""), "XMLCheckBoxData(X):creation failed!!"},
        {ZCComboBox::StaticClass(), CtlAXml("ComboBox", "X", ""), "XMLComboBoxData(X):creation failed!!"},
        {ZCEditBox::StaticClass(), CtlAXml("EditBox", "X", ""), "XMLEditBoxData(X):creation failed!!"},
        {ZCItemWnd::StaticClass(),
         CtlAXml("ItemWindow", "X", CtlAGrid),
         "XMLItemWindowData(X):creation failed!!"},
        {ZCListBox::StaticClass(), CtlAXml("ListBox", "X", "maxRow=\"5\""), "XMLListBoxData(X):creation failed!!"},
        {ZCListCtrl::StaticClass(), CtlAXml("ListCtrl", "X", ""), "XMLListData(X):creation failed!!"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Message);
        // The engine refuses to allocate an object of an abstract class.
        struct FRestore {
            UClass* Class;
            DWORD Flags;
            // The destructor puts the class flags back when each iteration ends, so only one class
            // is abstract at a time and none stays abstract after the test.
            ~FRestore() { Class->ClassFlags = Flags; }
        } Restore{C.Class, C.Class->ClassFlags};
        // With the class marked abstract, the engine refuses to allocate the control, which drives
        // the creation-failure path.
        C.Class->ClassFlags |= CLASS_Abstract;
        BuildFrom(CtlAHost(C.Xml) + WindowXml("Fine", "", "", PlainPlacement()));
        // Each kind logs its own creation message; the list control's message is under
        // XMLListData.
        EXPECT_EQ(CountLog(C.Message), 1) << Errors();
        EXPECT_NE(Find("Host"), nullptr);
        EXPECT_EQ(Find("Host.X"), nullptr);
        // Fine is still built, showing that only the failing definition is lost.
        EXPECT_NE(Find("Fine"), nullptr);
    }
}
