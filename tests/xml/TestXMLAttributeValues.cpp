// The attribute readers read short plain values in place and every other value the general
// way; both give the same answers: prefixed and non-ASCII names, values made of several
// pieces, long and non-ASCII values, letter case. A definition's text field that may be
// "undefined" reads as the text it was given.
#include "XMLTestSupport.h"

namespace {

class FXMLAttributeValueTest : public FXMLUITest {
protected:
    XMLNode* Load(const std::string& Text) {
        WriteGameFile("Interface/values.xml", Text);
        Managers.push_back(std::make_unique<XMLManager>());
        XMLDocument* Doc = nullptr;
        if (!Managers.back()->LoadDocument(TEXT("..\\Interface\\values.xml"), &Doc)) return nullptr;
        return Doc->GetDocumentNode();
    }
    void TearDown() override {
        for (auto& M : Managers) {
            M->DestroyNodes();
            M.reset();
        }
        FXMLUITest::TearDown();
    }
    std::vector<std::unique_ptr<XMLManager>> Managers;
};

TEST_F(FXMLAttributeValueTest, InPlaceAndGeneralReadersAgree) {
    const std::string Long(80, '7');
    XMLNode* N = Load("<!DOCTYPE Root [<!ENTITY seven \"7\"><!ENTITY yes \"true\">]>\n"
                      "<Root xmlns:p=\"urn:p\" p:i=\"41\" i=\"42\" \xC3\xA9t\xC3\xA9=\"43\" pieces=\"4&seven;\" "
                      "flag=\"&yes;\" Flag=\"FALSE\" long=\"" + Long + "\" wide=\"\xC3\xA9\" amp=\"1&amp;2\" "
                      "anchor=\"bottomright\" tip=\"ClanInfo\"/>");
    ASSERT_NE(N, nullptr);
    const struct {
        const TCHAR* Name;
        INT Int;
        INT Bool;
        INT Anchor;
        const char* Text;  // null: missing
    } Cases[] = {
        {TEXT("p:i"), 41, -1, 0, "41"},            // prefix and all
        {TEXT("i"), 42, -1, 0, "42"},
        {TEXT("P:i"), -9999, -1, 0, nullptr},      // names are exact
        {TEXT("\u00E9t\u00E9"), 43, -1, 0, "43"},  // a name of other characters
        {TEXT("pieces"), 47, -1, 0, "47"},        // a value made of pieces
        {TEXT("flag"), 0, 1, 0, "true"},
        {TEXT("Flag"), 0, 0, 0, "FALSE"},          // values ignore letter case
        {TEXT("long"), 2147483647, -1, 0, nullptr},
        {TEXT("wide"), 0, -1, 0, "\xC3\xA9"},
        {TEXT("amp"), 1, -1, 0, "1&2"},
        {TEXT("anchor"), 0, -1, 9, "bottomright"},
        {TEXT("missing"), -9999, -1, 0, nullptr},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.Name));
        EXPECT_EQ(N->HasAttribute(C.Name), C.Text != nullptr || C.Int == 2147483647);
        if (C.Int != 2147483647) { EXPECT_EQ(N->GetAttributeInt(C.Name), C.Int); }
        EXPECT_EQ(N->GetAttributeBool(C.Name), C.Bool);
        EXPECT_EQ(N->GetAttributeAnchorType(C.Name), C.Anchor);
        if (C.Text) { EXPECT_EQ(ToUtf8(N->GetAttributeString(C.Name)), C.Text); }
        // The reader without a text of its own for a missing attribute gives the same text.
        FString Scratch;
        EXPECT_TRUE(N->GetAttributeString(C.Name, Scratch).ExactEquals(N->GetAttributeString(C.Name)));
    }
    // A long value is read the general way, whole.
    EXPECT_EQ(ToUtf8(N->GetAttributeString(TEXT("long"))), Long);
    EXPECT_EQ(N->GetAttributeInt(TEXT("long")), appAtoi(*N->GetAttributeString(TEXT("long"))));
    EXPECT_FLOAT_EQ(N->GetAttributeFloat(TEXT("amp")), 1.f);
    EXPECT_EQ(N->GetAttributeTooltipType(TEXT("tip")), 0x8000);
}

// A definition's text field keeps "undefined" as a flag; it must read exactly as the FString
// it stands for, whatever was assigned and in whichever order.
TEST(FXMLTextTest, ReadsAsExactlyTheTextAssigned) {
    const struct {
        const TCHAR* Assigned;
        UBOOL bEmpty;
        UBOOL bUndefined;  // equal to the marker (letter case ignored, as FString compares)
    } Cases[] = {
        {TEXT(""), 1, 0},
        {TEXT("undefined"), 0, 1},
        {TEXT("Undefined"), 0, 1},  // kept as written, yet equal to the marker
        {TEXT("undefined "), 0, 0},
        {TEXT("BenchWnd12"), 0, 0},
    };
    for (const auto& From : Cases)
        for (const auto& C : Cases) {
            SCOPED_TRACE(ToUtf8(From.Assigned) + " then " + ToUtf8(C.Assigned));
            for (int Way = 0; Way < 2; Way++) {
                FXMLText T(From.Assigned);
                if (Way == 0)
                    T = C.Assigned;
                else
                    T = FString(C.Assigned);
                EXPECT_TRUE(T.Get().ExactEquals(FString(C.Assigned)));
                EXPECT_EQ(ToUtf8(*T), ToUtf8(C.Assigned));
                EXPECT_EQ(T.IsEmpty(), C.bEmpty);
                EXPECT_EQ(T.Len(), appStrlen(C.Assigned));
                EXPECT_EQ(T == XMLUI_UNDEFINED_STRING, C.bUndefined);
                EXPECT_EQ(T.IsMarkedUndefined(), T.ExactEquals(XMLUndefinedString()));
                EXPECT_EQ(T != XMLUndefinedString(), !C.bUndefined);
                const FString& AsString = T;
                EXPECT_TRUE(AsString.ExactEquals(FString(C.Assigned)));
            }
        }
    FXMLText T(XMLUndefinedString());
    T.Empty();
    EXPECT_TRUE(T.IsEmpty());
    EXPECT_FALSE(T == XMLUI_UNDEFINED_STRING);
}

}  // namespace
