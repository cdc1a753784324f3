// Document access: loading with the schema (every error with file, line and reason), the
// root element, children by name, the attribute readers and the enumeration tables.
#include "XMLTestSupport.h"

namespace {

// A minimal valid window, put in place by snprintf where a case's text has %s.
const char* const ValidBody =
    "<Window><DefaultProperty name=\"A\"><Size><AbsoluteSize width=\"10\" height=\"20\"/></Size>"
    "<Position relativePoint=\"TopLeft\"/></DefaultProperty></Window>";

}  // namespace

// Fixture whose Xml manager holds the schema loaded in SetUp, so its loads are validated; Plains
// holds schemaless managers for reading attributes.
class FXMLDocumentTest : public FXMLUITest {
protected:
    void SetUp() override {
        FXMLUITest::SetUp();
        WriteSchema();
        // The schema must load, or no validated case here means anything.
        ASSERT_EQ(Xml.LoadSchema(TEXT("..\\Interface\\Schema.xsd")), 1);
    }
    // A document loaded without a schema (nothing judges it), for the readers: its
    // document element, whatever its name.
    XMLNode* LoadPlain(const std::string& Text) {
        WriteGameFile("Interface/plain.xml", Text);
        // Each plain document gets its own manager, kept until TearDown, because the node handed
        // back belongs to that manager's document.
        Plains.push_back(std::make_unique<XMLManager>());
        XMLDocument* Doc = nullptr;
        // A failed load gives null, which callers assert against.
        if (!Plains.back()->LoadDocument(TEXT("..\\Interface\\plain.xml"), &Doc)) return nullptr;
        return Doc->GetDocumentNode();
    }
    void TearDown() override {
        // Each manager's nodes are destroyed before the manager itself is released, then the
        // schema manager's.
        for (auto& P : Plains) {
            P->DestroyNodes();
            P.reset();
        }
        Xml.DestroyNodes();
        FXMLUITest::TearDown();
    }
    XMLManager Xml;
    std::vector<std::unique_ptr<XMLManager>> Plains;
};

// ---- Loading -----------------------------------------------------------------------------

TEST_F(FXMLDocumentTest, LoadReportsFileLineAndReason) {
    const struct {
        const char* Case;
        const char* File;
        const char* Text;  // null: the file is not written
        INT bLoads;
        INT Line;           // expected line of the error (-1 when loaded)
        const char* Reason; // part of the reason
    } Cases[] = {
        {"valid", "ok.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n%s\n</Q5UI>", 1, -1, ""},
        {"misspelt attribute", "attr.xml",
         "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n<Window>\n<DefaultProperty name=\"A\" alwaysOnTopp=\"true\">"
         "<Position relativePoint=\"TopLeft\"/></DefaultProperty></Window></Q5UI>",
         0, 3, "alwaysOnTopp"},
        {"two errors: the first is the one reported", "two.xml",
         "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n<Window>\n<DefaultProperty name=\"A\" alwaysOnTopp=\"true\">\n"
         "<Position relativePoint=\"Middle\"/></DefaultProperty></Window></Q5UI>",
         0, 3, "alwaysOnTopp"},
        {"bad enumeration value", "enum.xml",
         "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n<Window>\n<DefaultProperty name=\"A\">\n"
         "<Position relativePoint=\"Middle\"/></DefaultProperty></Window></Q5UI>",
         0, 4, "Middle"},
        {"huge number", "huge.xml",
         "<Q5UI xmlns=\"" XMLUI_TEST_NS "\"><Window><DefaultProperty name=\"A\"><Size>\n"
         "<AbsoluteSize width=\"99999999999\" height=\"1\"/></Size><Position relativePoint=\"TopLeft\"/>"
         "</DefaultProperty></Window></Q5UI>",
         0, 2, "width"},
        {"wrong root", "root.xml", "<Other xmlns=\"" XMLUI_TEST_NS "\">\n</Other>", 0, 1, "Other"},
        {"foreign namespace", "ns.xml", "<Q5UI xmlns=\"urn:somebody:else\"/>", 0, 1, "urn:somebody:else"},
        {"not well-formed", "broken.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\">\n<Window>\n</Q5UI>", 0, 3, "Premature end"},
        {"missing", "missing.xml", nullptr, 0, 0, "not found"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        if (C.Text) {
            char Text[1024];
            // Only the valid case holds %s; the other texts have no %, so snprintf copies them
            // unchanged, and all fit in 1024 bytes.
            std::snprintf(Text, sizeof(Text), C.Text, ValidBody);
            WriteGameFile(std::string("Interface/") + C.File, Text);
        }
        appClearLogHistory();
        XMLDocument* Doc = nullptr;
        const FString Path = FString(TEXT("..\\Interface\\")) + appFromUTF8(C.File);
        EXPECT_EQ(Xml.LoadDocument(Path, &Doc), C.bLoads);
        const XMLParseErrorInfo& E = Xml.GetLastError();
        EXPECT_EQ(E.Line, C.Line);
        if (C.bLoads) {
            EXPECT_NE(Doc, nullptr);
            // A successful load only has to hand back a document.
            continue;
        }
        EXPECT_NE(ToUtf8(E.Reason).find(C.Reason), std::string::npos) << ToUtf8(E.Reason);
        EXPECT_NE(ToUtf8(E.File).find(C.File), std::string::npos) << ToUtf8(E.File);
        // One line names all three.
        const std::string Line = FindLog("XMLDocument:failed to load document!! File=");
        EXPECT_NE(Line.find(C.File), std::string::npos) << Line;
        EXPECT_NE(Line.find("Line=" + std::to_string(C.Line)), std::string::npos) << Line;
        EXPECT_NE(Line.find(C.Reason), std::string::npos) << Line;
    }
}

TEST_F(FXMLDocumentTest, TheRootIsQ5UIInTheSchemasNamespace) {
    // The manager's namespace comes from the loaded schema.
    EXPECT_TRUE(Xml.GetNamespace().ExactEquals(TEXT(XMLUI_TEST_NS)));
    WriteGameFile("Interface/ok.xml", std::string("<Q5UI xmlns=\"" XMLUI_TEST_NS "\">") + ValidBody + "</Q5UI>");
    XMLDocument* Doc = nullptr;
    ASSERT_EQ(Xml.LoadDocument(TEXT("..\\Interface\\ok.xml"), &Doc), 1);
    XMLNode* Root = Doc->GetRootNode();
    ASSERT_NE(Root, nullptr);
    EXPECT_TEXT_EQ(Root->GetName(), TEXT("Q5UI"));

    // Loaded without the schema the UI namespace is unknown: the root query finds nothing.
    WriteGameFile("Interface/plain.xml", "<Q5UI xmlns=\"" XMLUI_TEST_NS "\"/>");
    XMLManager Plain;
    XMLDocument* PlainDoc = nullptr;
    ASSERT_EQ(Plain.LoadDocument(TEXT("..\\Interface\\plain.xml"), &PlainDoc), 1);
    // The root is looked up in the UI namespace, which a schemaless manager does not know; the
    // document node is still there.
    EXPECT_EQ(PlainDoc->GetRootNode(), nullptr);
    EXPECT_NE(PlainDoc->GetDocumentNode(), nullptr);
    // Plain's nodes are destroyed before it goes out of scope.
    Plain.DestroyNodes();
}

TEST_F(FXMLDocumentTest, SchemaThatCannotBeUsedIsRefused) {
    const struct {
        const char* Case;
        const char* Text;
    } Cases[] = {
        {"not well-formed", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"},
        {"no schema", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\"><xs:element/></xs:schema>"},
        {"no schema, further down", "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">\n\n<xs:element/></xs:schema>"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Case);
        WriteGameFile("Interface/Bad.xsd", C.Text);
        appClearLogHistory();
        XMLManager Other;
        EXPECT_EQ(Other.LoadSchema(TEXT("..\\Interface\\Bad.xsd")), 0);
        // A failed schema load leaves no collection behind.
        EXPECT_EQ(Other.GetSchemaCollection(), nullptr);
        EXPECT_EQ(CountLog("XMLUI ERROR - XMLManager:failed to load schema(..\\Interface\\Bad.xsd)!!"), 1);
        // The schema is compiled from the tree the load read: the refusal is the one that
        // compiling the file itself gives, file, line and reason.
        FXmlSchemaCache Direct;
        // The same file is compiled directly to get the reference file, line and reason the
        // manager must report.
        FXmlParseError E;
        EXPECT_EQ(Direct.Add(FString(), TEXT("..\\Interface\\Bad.xsd"), &E), 0);
        EXPECT_FALSE(E.Reason.IsEmpty());
        EXPECT_EQ(ToUtf8(Other.GetLastError().File), ToUtf8(E.Url));
        EXPECT_EQ(ToUtf8(Other.GetLastError().Reason), ToUtf8(E.Reason));
        EXPECT_EQ(Other.GetLastError().Line, E.Line);
        Other.DestroyNodes();
    }
}

// ---- Children ----------------------------------------------------------------------------

TEST_F(FXMLDocumentTest, ChildLookUp) {
    // Five children: two Size, one Position, a comment and a Tooltip.
    XMLNode* Root = LoadPlain("<Q5UI xmlns=\"" XMLUI_TEST_NS "\"><Size/><Size/><Position/><!-- note -->"
                              "<Tooltip/></Q5UI>");
    ASSERT_NE(Root, nullptr);
    XMLNode* Out = Root;
    appClearLogHistory();
    // Duplicates give 0 and reset Out to null though it held Root, and they are logged.
    EXPECT_EQ(Root->GetUniqueChildNode(TEXT("Size"), &Out), 0);
    EXPECT_EQ(Out, nullptr);
    EXPECT_EQ(CountLog("XMLNode:GetUniqueChildNode found duplicated child nodes(Size)!!"), 1);
    EXPECT_EQ(Root->GetUniqueChildNode(TEXT("Position"), &Out), 1);
    EXPECT_TEXT_EQ(Out->GetName(), TEXT("Position"));
    appClearLogHistory();
    EXPECT_EQ(Root->GetUniqueChildNode(TEXT("TabOrder"), &Out), 0);  // optional: silent
    EXPECT_EQ(appLogHistory().Num(), 0);

    TArray<XMLNode*> List;
    // The list is appended to, not cleared, and each call walks from the first child again: two
    // calls of 2 give 4.
    EXPECT_EQ(Root->GetChildNodeList(TEXT("Size"), &List), 1);
    EXPECT_EQ(Root->GetChildNodeList(TEXT("Size"), &List), 1);  // walked from the first again
    EXPECT_EQ(List.Num(), 4);
    List.Empty();
    // An empty name takes every child, the comment included, which lands at index 3.
    EXPECT_EQ(Root->GetChildNodeList(FString(), &List), 1);
    ASSERT_EQ(List.Num(), 5);
    EXPECT_TEXT_EQ(List(3)->GetName(), TEXT("#comment"));
    // Without a list to fill the call gives 0.
    EXPECT_EQ(Root->GetChildNodeList(TEXT("Size"), nullptr), 0);
}

// ---- Readers -----------------------------------------------------------------------------

TEST_F(FXMLDocumentTest, ReadersGiveTheirMissingValues) {
    XMLNode* N = LoadPlain("<Q5UI xmlns=\"" XMLUI_TEST_NS "\" i1=\"12abc\" i2=\"abc\" i3=\"-7\" f1=\"1.5\" "
                           "b1=\"true\" b2=\"false\" b3=\"yes\" b4=\"TRUE\" s1=\"\" s2=\"text\"/>");
    ASSERT_NE(N, nullptr);
    const struct {
        const TCHAR* Attr;
        INT Int;
    } Ints[] = {{TEXT("i1"), 12}, {TEXT("i2"), 0}, {TEXT("i3"), -7}, {TEXT("none"), -9999}};
    // Integers take the leading digits ("12abc" reads 12), text without digits reads 0, and a
    // missing attribute reads -9999.
    for (const auto& C : Ints) EXPECT_EQ(N->GetAttributeInt(C.Attr), C.Int) << ToUtf8(C.Attr);
    EXPECT_FLOAT_EQ(N->GetAttributeFloat(TEXT("f1")), 1.5f);
    EXPECT_FLOAT_EQ(N->GetAttributeFloat(TEXT("none")), -9999.0f);
    const struct {
        const TCHAR* Attr;
        INT Bool;
    } Bools[] = {{TEXT("b1"), 1}, {TEXT("b2"), 0}, {TEXT("b3"), -1}, {TEXT("b4"), 1}, {TEXT("none"), -1}};
    // Only "true" in either case reads 1 and "false" reads 0; other text such as "yes" and a
    // missing attribute both read -1.
    for (const auto& C : Bools) EXPECT_EQ(N->GetAttributeBool(C.Attr), C.Bool) << ToUtf8(C.Attr);
    EXPECT_TEXT_EQ(N->GetAttributeString(TEXT("s1")), TEXT(""));
    EXPECT_TEXT_EQ(N->GetAttributeString(TEXT("s2")), TEXT("text"));
    // A missing string reads "undefined", which differs from an empty value.
    EXPECT_TEXT_EQ(N->GetAttributeString(TEXT("none")), TEXT("undefined"));
}

// Each table is paired with the reader using it; every row's name read back must give that row's
// value, and a missing attribute gives Default.
TEST_F(FXMLDocumentTest, EnumerationTablesRowByRow) {
    const struct {
        const FXMLEnumTable* Table;
        INT (XMLNode::*Reader)(const TCHAR*) const;
        INT Count;    // rows the table must have
        INT Default;  // missing attribute and unknown text
    } Tables[] = {
        {&GXMLAnchorTypes, &XMLNode::GetAttributeAnchorType, 9, 0},
        {&GXMLEditBoxTypes, &XMLNode::GetAttributeEditBoxType, 7, 0},
        {&GXMLTextAligns, &XMLNode::GetAttributeTextAlign, 3, 0},
        {&GXMLFontTypes, &XMLNode::GetAttributeFontType, 9, 0},
        {&GXMLTextureCtrlTypes, &XMLNode::GetAttributeTextureCtrlType, 3, 0},
        {&GXMLLayers, &XMLNode::GetAttributeLayer, 2, 1},
        {&GXMLDirections, &XMLNode::GetAttributeDirection, 4, 0},
        {&GXMLFrameTypes, &XMLNode::GetFrameType, 2, 0},
        {&GXMLTooltipTypes, &XMLNode::GetAttributeTooltipType, 22, 0},
    };
    for (const auto& T : Tables) {
        SCOPED_TRACE(ToUtf8(T.Table->Kind));
        EXPECT_EQ(T.Table->Count, T.Count);
        for (INT i = 0; i < T.Table->Count; i++) {
            // A fresh document per row, with that row's name as the attribute value.
            XMLNode* N = LoadPlain("<Q5UI xmlns=\"" XMLUI_TEST_NS "\" v=\"" + ToUtf8(T.Table->Rows[i].Name) + "\"/>");
            ASSERT_NE(N, nullptr);
            EXPECT_EQ((N->*T.Reader)(TEXT("v")), T.Table->Rows[i].Value) << ToUtf8(T.Table->Rows[i].Name);
            // Layers default to 1 when the attribute is missing; every other table defaults to 0.
            EXPECT_EQ((N->*T.Reader)(TEXT("none")), T.Default);
        }
    }
    // Values the tables give, spot-checked against the files' vocabulary.
    const struct {
        const FXMLEnumTable* Table;
        const TCHAR* Name;
        INT Value;
    } Rows[] = {
        {&GXMLAnchorTypes, TEXT("BottomRight"), 9},    {&GXMLEditBoxTypes, TEXT("ID"), 6},
        {&GXMLFontTypes, TEXT("ZoneTitle"), 4},        {&GXMLFontTypes, TEXT("SpecialDigitXLarge"), 11},
        {&GXMLLayers, TEXT("Normal"), 0},              {&GXMLFrameTypes, TEXT("Small"), 1},
        {&GXMLTooltipTypes, TEXT("PartyMatch"), 0x800000}, {&GXMLTooltipTypes, TEXT("ZoneList"), 0x10000000},
    };
    for (const auto& R : Rows) {
        XMLNode* N = LoadPlain("<Q5UI xmlns=\"" XMLUI_TEST_NS "\" v=\"" + ToUtf8(R.Name) + "\"/>");
        // The generic reader given the table directly must agree with the rows listed here.
        EXPECT_EQ(N->GetAttributeEnum(TEXT("v"), *R.Table), R.Value) << ToUtf8(R.Name);
    }
}

TEST_F(FXMLDocumentTest, UnknownTooltipIsReportedOthersQuietlyDefault) {
    XMLNode* N = LoadPlain("<Q5UI xmlns=\"" XMLUI_TEST_NS "\" t=\"Bogus\" a=\"Bogus\" k=\"Enter\" f=\"F1\" x=\"NoKey\"/>");
    ASSERT_NE(N, nullptr);
    appClearLogHistory();
    // An unknown tooltip reads 0 and is logged with its kind and element name.
    EXPECT_EQ(N->GetAttributeTooltipType(TEXT("t")), 0);
    EXPECT_EQ(CountLog("XMLUI ERROR - Unkown Enumeration type Tooltip in Q5UI"), 1);
    EXPECT_EQ(N->GetAttributeTooltipType(TEXT("none")), 0);
    EXPECT_EQ(N->GetAttributeAnchorType(TEXT("a")), 0);
    // Still one error: neither the missing tooltip nor the unknown anchor added a log line.
    EXPECT_EQ(CountLog("Unkown Enumeration"), 1);
    // Input keys by their engine names without the prefix.
    EXPECT_EQ(N->GetAttributeInputKey(TEXT("k")), 13);
    EXPECT_EQ(N->GetAttributeInputKey(TEXT("f")), 112);
    // An unknown or missing key name reads 0.
    EXPECT_EQ(N->GetAttributeInputKey(TEXT("x")), 0);
    EXPECT_EQ(N->GetAttributeInputKey(TEXT("none")), 0);
}
