// Dtdef: the page markup vocabulary of the HTML viewer.
//
// One constant table of 51 tags in ordinal order of their upper-case names: for each tag,
// the element kind the tokenizer stores and the attributes it accepts. Layout reads an
// attribute by its number, its 1-based position in the tag's list, so every list keeps its
// order, and the odd spellings ("CHECKED,", "ALIGN," of TABLE, "DEFFON", "TYP", "VALU",
// "READONL", "VOLUMN") stay exactly as written: pages from the server use them.
#pragma once

#include "Core.h"

// Element kinds the tokenizer and layout act on by name.
enum EHtmlElementKind {
    HEK_None = 0,
    HEK_Text = 1,        // a run of text (also the TEXTCODE tag, shown as written)
    HEK_Unknown = 2,     // a tag whose name the table does not hold
    HEK_Comment = 3,     // "<!-" up to the first ">"
    HEK_Title = 4,
    HEK_Extend = 5,      // swallows everything up to its end tag
    HEK_Img = 6,
    HEK_A = 15,
    HEK_Br = 16,
    HEK_Center = 19,
    HEK_Font = 20,
    HEK_Table = 41,
    HEK_Tr = 42,
    HEK_Td = 43,
    HEK_Html = 44,
    HEK_Button = 49,
    HEK_MultiEdit = 50,
    HEK_Edit = 51,
    HEK_ComboBox = 52,
    HEK_Br1 = 53,
    // Kinds below this take no attributes.
    HEK_FirstWithAttributes = 6,
};

// Attribute numbers layout reads, by tag.
enum EHtmlAttr {
    HA_A_Action = 1, HA_A_Cmd = 2, HA_A_Href = 3, HA_A_Link = 4, HA_A_Msg = 5,
    HA_Button_Action = 1, HA_Button_Back = 2, HA_Button_Fore = 3, HA_Button_Height = 4, HA_Button_Value = 5,
    HA_Button_Width = 6,
    HA_ComboBox_List = 1, HA_ComboBox_Sel = 2, HA_ComboBox_Var = 3, HA_ComboBox_Width = 4,
    HA_Edit_Action = 1, HA_Edit_Height = 2, HA_Edit_Length = 3, HA_Edit_Type = 4, HA_Edit_Var = 5, HA_Edit_Width = 6,
    HA_Font_Color = 1,
    HA_Html_ImgSrc = 2, HA_Html_TextAni = 5,
    HA_Img_Height = 1, HA_Img_Src = 2, HA_Img_Tooltip = 3, HA_Img_Width = 4,
    HA_MultiEdit_Height = 1, HA_MultiEdit_Var = 2, HA_MultiEdit_Width = 3,
    HA_Table_BgColor = 3, HA_Table_Border = 4, HA_Table_CellPadding = 8, HA_Table_CellSpacing = 9,
    HA_Table_Height = 10, HA_Table_Width = 11,
    HA_Td_Align = 1, HA_Td_FixWidth = 5, HA_Td_Height = 6, HA_Td_VAlign = 7, HA_Td_Width = 8,
};

enum { HTML_DTD_ROWS = 51 };

struct FHtmlTagRow {
    const TCHAR* Name;
    const TCHAR* const* Attributes;
    INT NumAttributes;
};

class Dtdef {
public:
    virtual ~Dtdef() = default;

    // Row of an upper-case tag name by exact binary search; -1 when absent (a lower-case
    // name, a name that only begins like a tag, an empty name).
    INT FindTag(const TCHAR* Name) const;
    // 1-based number of an upper-case attribute name in the row's list; -1 for a negative
    // row, a row beyond the table or a name the list does not hold.
    INT FindAttribute(INT Row, const TCHAR* Name) const;
    // Element kind of a row (0 for a row outside the table).
    static INT KindOf(INT Row);
    static const FHtmlTagRow& Row(INT Row);
};
