// The tag table: rows found by exact name, attribute numbers by position in each tag's list,
// the odd spellings pages depend on, and the kinds the tokenizer stores.
#include "HtmlTestSupport.h"

namespace {

// FindTag matches whole names exactly and case by case: "A" is row 0 but "a" gives -1, "VOLUMN" is
// row 50 but "VOLUME" gives -1, and "TAB" and "H8" give -1 even though they begin like real rows.
TEST(HtmlDtd, FindTagIsExactAndOrdinal) {
    struct FCase {
        const TCHAR* Name;
        INT Row;
        // Each case's reason is streamed after a failed EXPECT_EQ, so the message names the case
        // that broke.
        const char* Why;
    } Cases[] = {
        {u"A", 0, "first row"},
        {u"VOLUMN", 50, "last row, spelled so"},
        {u"TD", 40, "middle of the table"},
        {u"BR1", 6, "the one-line break"},
        {u"H7", 20, "last heading"},
        {u"TEXTCODE", 42, "text shown as written"},
        {u"a", -1, "lower case is not found"},
        {u"", -1, "empty name"},
        {u"ZZZ", -1, "past the end in sort order"},
        {u"H8", -1, "no heading beyond H7"},
        {u"TAB", -1, "a name that only begins like a tag"},
        {u"VOLUME", -1, "the usual spelling is not the table's"},
    };
    Dtdef Dtd;
    for (const FCase& C : Cases) EXPECT_EQ(Dtd.FindTag(C.Name), C.Row) << C.Why;
}

// Attribute numbers count from 1 in each tag's list. TD's last attribute is WIDTH at 8, matching
// its 8 attributes in GoldenTable. The names match only as spelled in the table, so "ALIGN,",
// "CHECKED,", "READONL", "VALU", "DEFFON" and "TYP" are found, while their usual spellings and
// lower-case "action" give -1.
TEST(HtmlDtd, FindAttributeGivesListPositions) {
    struct FCase {
        const TCHAR* Tag;
        const TCHAR* Attr;
        INT Number;
    } Cases[] = {
        {u"TD", u"WIDTH", 8},      {u"TD", u"VALIGN", 7},       {u"TD", u"ALIGN", 1},
        {u"TABLE", u"ALIGN", -1},  {u"TABLE", u"ALIGN,", 1},    {u"TABLE", u"CELLSPACING", 9},
        {u"FONT", u"COLOR", 1},    {u"FONT", u"FG", 4},         {u"FONT", u"B", 5},
        {u"VOLUMN", u"NAME", 2},   {u"VOLUMN", u"MAX", 4},      {u"VOLUMN", u"READONL", 5},
        {u"VOLUMN", u"READONLY", -1},
        {u"SPIN", u"VALUE", -1},   {u"SPIN", u"VALU", 7},       {u"SPIN", u"READONLY", 4},
        {u"INPUT", u"CHECKED", -1}, {u"INPUT", u"CHECKED,", 1}, {u"INPUT", u"WIDTH", 12},
        {u"BODY", u"DEFFON", 2},   {u"BODY", u"DEFFONT", -1},   {u"OL", u"TYP", 1},
        {u"OL", u"TYPE", -1},      {u"UL", u"TYPE", 1},         {u"A", u"MSG", 5},
        {u"A", u"action", -1},     {u"BR", u"CLEAR", -1},       {u"TR", u"ALIGN", -1},
        {u"BR", u"", -1},
    };
    Dtdef Dtd;
    for (const FCase& C : Cases) {
        // FindTag's row goes straight in, so an unknown tag would reach FindAttribute as -1.
        EXPECT_EQ(Dtd.FindAttribute(Dtd.FindTag(C.Tag), C.Attr), C.Number)
            << HtmlUtf8(C.Tag) << " " << HtmlUtf8(C.Attr);
    }
    // A row of -1 (a failed FindTag) and row 51, one past VOLUMN's row 50, both give -1 instead of
    // reading outside the table.
    EXPECT_EQ(Dtd.FindAttribute(-1, u"WIDTH"), -1);
    EXPECT_EQ(Dtd.FindAttribute(51, u"WIDTH"), -1);
}

// The whole table, row by row: name, kind and attribute count.
TEST(HtmlDtd, GoldenTable) {
    struct FRow {
        const char* Name;
        // Kind is the number KindOf reports; it does not follow row order, e.g. TEXTCODE is 1 and
        // BR1 is 53.
        INT Kind;
        INT Attributes;
    } Rows[HTML_DTD_ROWS] = {
        {"A", 15, 5},         {"ADDRESS", 37, 0},  {"B", 21, 0},       {"BAR", 12, 9},      {"BODY", 45, 2},
        {"BR", 16, 0},        {"BR1", 53, 0},      {"BUTTON", 49, 6},  {"CENTER", 19, 0},   {"COMBOBOX", 52, 4},
        {"COMMENT", 3, 0},    {"EDIT", 51, 6},     {"EXTEND", 5, 0},   {"FONT", 20, 5},     {"H1", 29, 0},
        {"H2", 30, 0},        {"H3", 31, 0},       {"H4", 32, 0},      {"H5", 33, 0},       {"H6", 34, 0},
        {"H7", 35, 0},        {"HEAD", 46, 0},     {"HTML", 44, 8},    {"I", 22, 0},        {"IMG", 6, 4},
        {"INPUT", 7, 12},     {"LEFT", 17, 0},     {"LI", 40, 0},      {"MULTIEDIT", 50, 3}, {"OL", 39, 1},
        {"OPTION", 9, 3},     {"P", 28, 1},        {"PRE", 36, 0},     {"RIGHT", 18, 0},    {"SELECT", 8, 7},
        {"SPIN", 11, 7},      {"STRIKE", 25, 0},   {"SUB", 26, 0},     {"SUP", 27, 0},      {"TABLE", 41, 11},
        {"TD", 43, 8},        {"TEXTAREA", 10, 5}, {"TEXTCODE", 1, 0}, {"TITLE", 4, 0},     {"TR", 42, 0},
        {"TT", 24, 0},        {"U", 23, 0},        {"UL", 38, 1},      {"UNKNOWN", 2, 0},   {"VAR", 14, 0},
        {"VOLUMN", 13, 8},
    };
    Dtdef Dtd;
    for (INT i = 0; i < HTML_DTD_ROWS; i++) {
        // FindTag takes TCHAR text, so the UTF-8 name is converted first.
        const FString Name = appFromUTF8(Rows[i].Name);
        // FindTag returning i proves each row's position, so the row numbers in
        // FindTagIsExactAndOrdinal follow from this list.
        EXPECT_EQ(Dtd.FindTag(*Name), i) << Rows[i].Name;
        EXPECT_EQ(Dtdef::KindOf(i), Rows[i].Kind) << Rows[i].Name;
        EXPECT_EQ(Dtdef::Row(i).NumAttributes, Rows[i].Attributes) << Rows[i].Name;
        if (i > 0) {
            // Strictly increasing names also rule out two rows with the same name.
            EXPECT_LT(appStrcmp(Dtdef::Row(i - 1).Name, Dtdef::Row(i).Name), 0) << "rows out of order at " << i;
        }
    }
}

}  // namespace
