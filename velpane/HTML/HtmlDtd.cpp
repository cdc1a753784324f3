// The tag table (see HtmlDtd.h). Rows are in ordinal order of the 16-bit code units of
// their names; FindTag's binary search depends on it.
#include "HtmlDtd.h"

namespace {
// FindAttribute scans each list linearly, so a list need not be sorted (FONT ends with FG and B,
// SPIN starts with NAME). Positions alone give the numbers: LINK is fourth here, matching
// HA_A_Link = 4.
const TCHAR* const DtdAttrA[] = {u"ACTION", u"CMD", u"HREF", u"LINK", u"MSG"};
const TCHAR* const DtdAttrBar[] = {u"ALIGN", u"DISABLED", u"HEIGHT", u"MAX", u"MIN",
                                   u"NAME", u"TOOLTIP", u"VALUE", u"WIDTH"};
const TCHAR* const DtdAttrBody[] = {u"DEFFIXEDFONT", u"DEFFON"};
const TCHAR* const DtdAttrButton[] = {u"ACTION", u"BACK", u"FORE", u"HEIGHT", u"VALUE", u"WIDTH"};
const TCHAR* const DtdAttrComboBox[] = {u"LIST", u"SEL", u"VAR", u"WIDTH"};
const TCHAR* const DtdAttrEdit[] = {u"ACTION", u"HEIGHT", u"LENGTH", u"TYPE", u"VAR", u"WIDTH"};
const TCHAR* const DtdAttrFont[] = {u"COLOR", u"FACE", u"SIZE", u"FG", u"B"};
const TCHAR* const DtdAttrHtml[] = {u"HEIGHT", u"IMGSRC", u"NOSCROLLBAR", u"QUERYDELAY",
                                    u"TEXTANI", u"WIDTH", u"X", u"Y"};
const TCHAR* const DtdAttrImg[] = {u"HEIGHT", u"SRC", u"TOOLTIP", u"WIDTH"};
const TCHAR* const DtdAttrInput[] = {u"CHECKED,", u"DISABLED", u"HEIGHT", u"MAX", u"MAXLENGTH", u"MIN",
                                     u"NAME", u"SIZE", u"TOOLTIP", u"TYPE", u"VALUE", u"WIDTH"};
const TCHAR* const DtdAttrMultiEdit[] = {u"HEIGHT", u"VAR", u"WIDTH"};
const TCHAR* const DtdAttrOl[] = {u"TYP"};
const TCHAR* const DtdAttrOption[] = {u"SELECTED", u"TOOLTIP", u"VALUE"};
const TCHAR* const DtdAttrP[] = {u"ALIGN"};
const TCHAR* const DtdAttrSelect[] = {u"DISABLED", u"HEIGHT", u"MULTIPLE", u"NAME", u"SIZE", u"TOOLTIP", u"WIDTH"};
const TCHAR* const DtdAttrSpin[] = {u"NAME", u"MAX", u"MIN", u"READONLY", u"SIZE", u"TOOLTIP", u"VALU"};
const TCHAR* const DtdAttrTable[] = {u"ALIGN,", u"BACKGROUND", u"BGCOLOR", u"BORDER", u"BORDERCOLOR",
                                     u"BORDERCOLORDARK", u"BORDERCOLORLIGHT", u"CELLPADDING", u"CELLSPACING",
                                     u"HEIGHT", u"WIDTH"};
const TCHAR* const DtdAttrTd[] = {u"ALIGN", u"BACKGROUND", u"BGCOLOR", u"BORDER",
                                  u"FIXWIDTH", u"HEIGHT", u"VALIGN", u"WIDTH"};
const TCHAR* const DtdAttrTextArea[] = {u"ALIGN", u"DISABLED", u"NAME", u"ROWS", u"TOOLTIP"};
const TCHAR* const DtdAttrUl[] = {u"TYPE"};
const TCHAR* const DtdAttrVolumn[] = {u"DISABLED", u"NAME", u"MIN", u"MAX", u"READONL", u"SIZE", u"TOOLTIP", u"VALUE"};

// DTD_ROW takes the attribute count from the array's size, so adding a name to a list updates its
// row. DTD_BARE gives a null list with count 0, so FindAttribute's loop never runs and every
// lookup on that row returns -1.
#define DTD_ROW(Name, List) {Name, List, (INT)(sizeof(List) / sizeof(List[0]))}
#define DTD_BARE(Name) {Name, nullptr, 0}
// Rows are indexed 0 to 50 in this order: A is 0, TD is 40 and VOLUMN is 50. A new tag must go
// where its name sorts, and DtdKinds and HTML_DTD_ROWS must change with it.
const FHtmlTagRow DtdRows[HTML_DTD_ROWS] = {
    DTD_ROW(u"A", DtdAttrA),           DTD_BARE(u"ADDRESS"),
    DTD_BARE(u"B"),                    DTD_ROW(u"BAR", DtdAttrBar),
    DTD_ROW(u"BODY", DtdAttrBody),     DTD_BARE(u"BR"),
    DTD_BARE(u"BR1"),                  DTD_ROW(u"BUTTON", DtdAttrButton),
    DTD_BARE(u"CENTER"),               DTD_ROW(u"COMBOBOX", DtdAttrComboBox),
    DTD_BARE(u"COMMENT"),              DTD_ROW(u"EDIT", DtdAttrEdit),
    DTD_BARE(u"EXTEND"),               DTD_ROW(u"FONT", DtdAttrFont),
    DTD_BARE(u"H1"), DTD_BARE(u"H2"),  DTD_BARE(u"H3"), DTD_BARE(u"H4"),
    DTD_BARE(u"H5"), DTD_BARE(u"H6"),  DTD_BARE(u"H7"),
    DTD_BARE(u"HEAD"),                 DTD_ROW(u"HTML", DtdAttrHtml),
    DTD_BARE(u"I"),                    DTD_ROW(u"IMG", DtdAttrImg),
    DTD_ROW(u"INPUT", DtdAttrInput),   DTD_BARE(u"LEFT"),
    DTD_BARE(u"LI"),                   DTD_ROW(u"MULTIEDIT", DtdAttrMultiEdit),
    DTD_ROW(u"OL", DtdAttrOl),         DTD_ROW(u"OPTION", DtdAttrOption),
    DTD_ROW(u"P", DtdAttrP),           DTD_BARE(u"PRE"),
    DTD_BARE(u"RIGHT"),                DTD_ROW(u"SELECT", DtdAttrSelect),
    DTD_ROW(u"SPIN", DtdAttrSpin),     DTD_BARE(u"STRIKE"),
    DTD_BARE(u"SUB"),                  DTD_BARE(u"SUP"),
    DTD_ROW(u"TABLE", DtdAttrTable),   DTD_ROW(u"TD", DtdAttrTd),
    DTD_ROW(u"TEXTAREA", DtdAttrTextArea), DTD_BARE(u"TEXTCODE"),
    DTD_BARE(u"TITLE"),                DTD_BARE(u"TR"),
    DTD_BARE(u"TT"),                   DTD_BARE(u"U"),
    DTD_ROW(u"UL", DtdAttrUl),         DTD_BARE(u"UNKNOWN"),
    DTD_BARE(u"VAR"),                  DTD_ROW(u"VOLUMN", DtdAttrVolumn),
};
#undef DTD_ROW
#undef DTD_BARE

// Parallel to DtdRows, entry i is the element kind of row i. Row 0 (A) gives 15, HEK_A, and row 42
// (TEXTCODE) gives 1, HEK_Text.
const INT DtdKinds[HTML_DTD_ROWS] = {
    15, 37, 21, 12, 45, 16, 53, 49, 19, 52, 3, 51, 5, 20, 29, 30, 31, 32, 33, 34, 35, 46, 44, 22, 6, 7,
    17, 40, 50, 39, 9, 28, 36, 18, 8, 11, 25, 26, 27, 41, 43, 10, 1, 4, 42, 24, 23, 38, 2, 14, 13,
};

// Ordinal comparison of unsigned 16-bit code units.
INT DtdCompare(const TCHAR* A, const TCHAR* B) {
    // The loop stops at the first differing unit or at the end of A. When B ends first its 0
    // differs, so a prefix sorts before the longer name, e.g. BR before BR1.
    while (*A && *A == *B) {
        ++A;
        ++B;
    }
    // Units are widened through char16_t, so the difference is taken on unsigned values 0 to
    // 65535; callers use only the sign of the result.
    return (INT)(unsigned)(char16_t)*A - (INT)(unsigned)(char16_t)*B;
}
}  // namespace

namespace {
// The rows whose names begin with each letter, [First, End): every name begins with an
// upper-case letter, so the first character alone leaves a row or a few to search.
struct FDtdLetterRows {
    // Indexed by first letter minus 'A'. A letter with no rows keeps First = End = 0, an empty
    // range. unsigned char suffices because row indexes stay below 51.
    unsigned char First[26] = {};
    unsigned char End[26] = {};
    FDtdLetterRows() {
        // Walking backward, the first row met for a letter is its last, so End gets that index
        // plus one and is never overwritten. First is lowered at every row and ends at the
        // letter's first row: for T, rows 39 to 45 give First 39 and End 46.
        for (INT i = HTML_DTD_ROWS - 1; i >= 0; i--) {
            const INT L = DtdRows[i].Name[0] - 'A';
            if (!End[L]) End[L] = (unsigned char)(i + 1);
            First[L] = (unsigned char)i;
        }
    }
};
}  // namespace

INT Dtdef::FindTag(const TCHAR* Name) const {
    // The null check comes first. A first character outside 'A' to 'Z' (lower case, a digit, or
    // the 0 of an empty name) has no range and returns -1.
    if (!Name) return -1;
    if (Name[0] < 'A' || Name[0] > 'Z') return -1;
    // Built on the first call only; every later search starts from the letter's range.
    static const FDtdLetterRows Letters;
    INT Low = Letters.First[Name[0] - 'A'], High = Letters.End[Name[0] - 'A'];
    // Example TD: the range is [39, 46). Middle 42 is TEXTCODE, which sorts after TD at its second
    // unit (E over D), so High becomes 42. Middle 40 is then TD, which is returned.
    while (Low < High) {
        const INT Middle = Low + (High - Low) / 2;
        const INT C = DtdCompare(DtdRows[Middle].Name, Name);
        if (C == 0) return Middle;
        if (C < 0)
            Low = Middle + 1;
        else
            High = Middle;
    }
    return -1;
}

INT Dtdef::FindAttribute(INT RowIndex, const TCHAR* Name) const {
    if (RowIndex < 0 || RowIndex >= HTML_DTD_ROWS || !Name) return -1;
    const FHtmlTagRow& R = DtdRows[RowIndex];
    for (INT i = 0; i < R.NumAttributes; i++)
        if (DtdCompare(R.Attributes[i], Name) == 0) return i + 1;
    return -1;
}

INT Dtdef::KindOf(INT RowIndex) {
    // Out-of-range rows give 0, HEK_None, instead of reading outside DtdKinds.
    return RowIndex >= 0 && RowIndex < HTML_DTD_ROWS ? DtdKinds[RowIndex] : 0;
}

// Row does no bounds check; callers must pass an index in [0, HTML_DTD_ROWS), such as a FindTag
// result that is not -1.
const FHtmlTagRow& Dtdef::Row(INT RowIndex) {
    return DtdRows[RowIndex];
}
