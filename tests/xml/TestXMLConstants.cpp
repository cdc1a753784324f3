// Constant sections and the constant manager: what the scripts get, in which order, and
// what a section missing its values or its manager reports.
#include <algorithm>
#include <cstring>
#include <filesystem>

#include "UnFile.h"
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

// Each kind is an item class of its own: it reads its value with its kind's reader, hands it
// to its kind's setter, and keeps (id, value) as its record: a 32-bit id, then a 32-bit
// integer, an engine string or a 32-bit float.
TEST_F(FXMLConstantTest, EachKindIsAnItemClassWithItsOwnValueAndRecord) {
    WriteGameFile("Interface/k.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\"><ConstantInt id=\"1\" value=\"-7\"/>"
                                     "<ConstantString id=\"2\" value=\"Gate\"/><ConstantBool id=\"3\" value=\"false\"/>"
                                     "<ConstantFloat id=\"4\" value=\"2.25\"/></Q5UI>");
    XMLDocument* Doc = nullptr;
    ASSERT_TRUE(Xml.LoadDocument(TEXT("..\\Interface\\k.xml"), &Doc));
    auto Node = [&](const TCHAR* Name) {
        TArray<XMLNode*> Nodes;
        Doc->GetDocumentNode()->GetChildNodeList(Name, &Nodes);
        return Nodes.Num() == 1 ? Nodes(0) : nullptr;
    };
    XMLConstantIntData Int;
    XMLConstantStringData Text;
    XMLConstantBoolData Bool;
    XMLConstantFloatData Float;
    ASSERT_EQ(Int.Process(Node(TEXT("ConstantInt"))), 1);
    ASSERT_EQ(Text.Process(Node(TEXT("ConstantString"))), 1);
    ASSERT_EQ(Bool.Process(Node(TEXT("ConstantBool"))), 1);
    ASSERT_EQ(Float.Process(Node(TEXT("ConstantFloat"))), 1);
    EXPECT_EQ(Int.GetValue(), -7);
    EXPECT_EQ(ToUtf8(Text.GetValue()), "Gate");
    EXPECT_EQ(Bool.GetValue(), 0);
    EXPECT_FLOAT_EQ(Float.GetValue(), 2.25f);
    Console->GetConstantManager()->Clear();
    for (XMLConstantItemData* Item : std::initializer_list<XMLConstantItemData*>{&Int, &Text, &Bool, &Float})
        EXPECT_EQ(Item->Create(), 1);
    EXPECT_EQ(DumpConstants(), "int 1=-7\nstring 2=Gate\nbool 3=0\nfloat 4=2.25\n");

    // The records, and each read back by a fresh item of its kind.
    TArray<BYTE> IntRecord, TextRecord, BoolRecord, FloatRecord;
    { FBufferWriter W(IntRecord); Int.Serialize(W); }
    { FBufferWriter W(TextRecord); Text.Serialize(W); }
    { FBufferWriter W(BoolRecord); Bool.Serialize(W); }
    { FBufferWriter W(FloatRecord); Float.Serialize(W); }
    EXPECT_EQ(IntRecord.Num(), 8);
    EXPECT_EQ(BoolRecord.Num(), 8);
    EXPECT_EQ(FloatRecord.Num(), 8);
    EXPECT_GT(TextRecord.Num(), 8);
    XMLConstantIntData Int2;
    XMLConstantStringData Text2;
    XMLConstantBoolData Bool2;
    XMLConstantFloatData Float2;
    { FBufferReader R(IntRecord); Int2.Serialize(R); }
    { FBufferReader R(TextRecord); Text2.Serialize(R); }
    { FBufferReader R(BoolRecord); Bool2.Serialize(R); }
    { FBufferReader R(FloatRecord); Float2.Serialize(R); }
    EXPECT_EQ(Int2.GetID(), 1);
    EXPECT_EQ(Int2.GetValue(), -7);
    EXPECT_EQ(Text2.GetID(), 2);
    EXPECT_EQ(ToUtf8(Text2.GetValue()), "Gate");
    EXPECT_EQ(Bool2.GetID(), 3);
    EXPECT_EQ(Bool2.GetValue(), 0);
    EXPECT_EQ(Float2.GetID(), 4);
    EXPECT_FLOAT_EQ(Float2.GetValue(), 2.25f);
    // Destroy puts an item back to its unset values.
    Float2.Destroy();
    EXPECT_EQ(Float2.GetID(), XMLUI_UNDEFINED_INT);
    EXPECT_FLOAT_EQ(Float2.GetValue(), XMLUI_UNDEFINED_FLOAT);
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
