// Constant sections and the constant manager: what the scripts get, in which order, and
// what a section missing its values or its manager reports.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "XMLConstantData.h"
#include "XMLTestSupport.h"
#include "ZConstantManager.h"

class FXMLConstantTest : public FXMLUITest {
protected:
    // A Constant section read from a document loaded without the schema, so that values the
    // schema refuses still reach the section.
    std::unique_ptr<XMLConstantData> Section(const std::string& Children) {
        WriteGameFile("Interface/c.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\"><Constant>" + Children + "</Constant></Q5UI>");
        XMLDocument* Doc = nullptr;
        auto Data = std::make_unique<XMLConstantData>();
        if (!Xml.LoadDocument(TEXT("..\\Interface\\c.xml"), &Doc)) return Data;
        TArray<XMLNode*> Nodes;
        Doc->GetDocumentNode()->GetChildNodeList(TEXT("Constant"), &Nodes);
        EXPECT_EQ(Nodes.Num(), 1);
        if (Nodes.Num()) {
            EXPECT_EQ(Data->Process(Nodes(0)), 1);
        }
        return Data;
    }
    XMLManager Xml;
};

TEST_F(FXMLConstantTest, ConstantsReachTheManagerKindByKindLastOfAnIdWinning) {
    const struct {
        const char* Case;
        std::string Children;
        const char* Expected;  // DumpConstants
        const char* Error;     // a reported error ("" none)
    } Cases[] = {
        {"ints then string", "<ConstantString id=\"1\" value=\"a\"/><ConstantInt id=\"1\" value=\"5\"/><ConstantInt id=\"2\" value=\"6\"/>",
         "int 1=5\nint 2=6\nstring 1=a\n", ""},
        {"last of an id wins", "<ConstantInt id=\"5\" value=\"10\"/><ConstantInt id=\"5\" value=\"20\"/>", "int 5=20\n", ""},
        {"float", "<ConstantFloat id=\"3\" value=\"1.5\"/>", "float 3=1.5\n", ""},
        // A reported item is dropped, never handed on with its unset value.
        {"float unset value", "<ConstantFloat id=\"3\" value=\"-9999\"/>", "", "XMLConstantData:value is not defined!!"},
        {"bool in capitals", "<ConstantBool id=\"4\" value=\"TRUE\"/><ConstantBool id=\"5\" value=\"1\"/>", "bool 4=1\n",
         "XMLConstantData:value is not defined!!"},
        {"missing id", "<ConstantInt value=\"7\"/>", "", "XMLConstantData:id is not defined!!"},
        {"text undefined counts as missing", "<ConstantString id=\"2\" value=\"undefined\"/>", "",
         "XMLConstantData:value is not defined!!"},
        {"empty section", "", "", ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        Console->GetConstantManager()->Clear();
        appClearLogHistory();
        auto Data = Section(C.Children);
        EXPECT_EQ(Data->Create(), 1);
        EXPECT_EQ(DumpConstants(), C.Expected);
        // Nothing beyond what the dump shows: no item of id -9999 either.
        EXPECT_EQ(Console->GetConstantManager()->Num(), (INT)std::count(C.Expected, C.Expected + strlen(C.Expected), '\n'));
        if (*C.Error) {
            EXPECT_EQ(CountLog(C.Error), 1);
        }
    }
}

TEST_F(FXMLConstantTest, WithoutAManagerEveryConstantIsReported) {
    auto Data = Section("<ConstantInt id=\"1\" value=\"2\"/><ConstantBool id=\"8\" value=\"true\"/>");
    ZConsoleServices* Saved = GConsoleServices;
    GConsoleServices = nullptr;
    appClearLogHistory();
    EXPECT_EQ(Data->Create(), 0);
    GConsoleServices = Saved;
    EXPECT_EQ(CountLog("XMLUI ERROR - Failed to add Constant(id=1)!!"), 1);
    EXPECT_EQ(CountLog("XMLUI ERROR - Failed to add Constant(id=8)!!"), 1);
}

TEST_F(FXMLConstantTest, ManagerKindsAreIndependentAndClearEmptiesAll) {
    ZCConstantManager M;
    M.SetConstantString(7, TEXT("seven"));
    INT I = 42;
    EXPECT_FALSE(M.GetConstantInt(7, I));
    EXPECT_EQ(I, 42);  // untouched
    FString S;
    EXPECT_TRUE(M.GetConstantString(7, S));
    EXPECT_TEXT_EQ(S, TEXT("seven"));
    M.SetConstantInt(7, 1);
    M.SetConstantBool(7, -1);
    M.SetConstantFloat(7, 2.5f);
    EXPECT_EQ(M.Num(), 4);
    M.Clear();
    FLOAT F = 0;
    EXPECT_FALSE(M.GetConstantInt(7, I) || M.GetConstantString(7, S) || M.GetConstantBool(7, I) || M.GetConstantFloat(7, F));
}

TEST_F(FXMLConstantTest, DestroyingTheWindowsClearsTheConstantsAndAReloadBringsThemBack) {
    WriteSchema();
    WriteDefinitions("K.xml", "<Constant><ConstantInt id=\"1\" value=\"9\"/><ConstantString id=\"1\" value=\"nine\"/>"
                              "<ConstantBool id=\"2\" value=\"false\"/><ConstantFloat id=\"3\" value=\"0.5\"/></Constant>" +
                                  WindowXml("W", "", "", PlainPlacement()));
    // Older than the archive the build writes, so the second build reads the archive.
    std::filesystem::last_write_time(GamePath("Interface/K.xml"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    std::filesystem::last_write_time(GamePath("Interface/Schema.xsd"),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    const char* Every = "int 1=9\nstring 1=nine\nbool 2=0\nfloat 3=0.5\n";
    BuildUI();
    EXPECT_EQ(DumpConstants(), Every);
    Manager()->DestroyWindows();
    EXPECT_EQ(DumpConstants(), "");
    BuildUI();  // from the archive this time: every kind is back
    EXPECT_TEXT_EQ(Manager()->GetLoadSource(), TEXT("interface.xdat"));
    EXPECT_EQ(DumpConstants(), Every);
}
