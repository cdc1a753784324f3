// Community board pages as the server sends them, assembled into one page for the board
// viewer. A board page text is either ready HTML (its first character is "<") or one
// numbered part: a part code, a backspace (U+0008) and the part's content. Parts gather
// across board events until a page is complete:
//
//   codes              page                 how it is built
//   "101" "102" "103"  joined page          the three contents end to end
//   "1" "2" "3" "4"    post page            template "1"; the fields of "2" (separated by
//                                           backspaces) fill the eighteen field placeholders,
//                                           "3" replaces <!--COMMENT-->, "4" <!--THREAD-->
//   "1001" "1002"      edit page            template "1001"; the fields of "1002" fill the
//                                           first seventeen placeholders, except that the
//                                           title, content and writer are put into the form's
//                                           edit controls instead of the text
//
// Field values are other players' words (titles, texts, names): "<", ">" and "&" in them
// are written as entities before they go into a page, so a post cannot add markup (links
// that run commands, forms, images) to the page of whoever reads it, nor a placeholder
// that a later field would fill. Templates and the "3" and "4" parts are the server's own
// markup and go in as they stand.
//
// The viewer feeds every board page text to FBoardPageAssembler::Take and loads the page it
// gives back; ShowBoardPage itself belongs to the viewer.
#pragma once

#include "Core.h"

enum EBoardPageKind {
    BOARDPAGE_Ready = 0,  // ready HTML
    BOARDPAGE_Joined = 1,
    BOARDPAGE_Post = 2,
    BOARDPAGE_Edit = 3,
};

// The parts, in the order of their buffers.
enum EBoardPart {
    BOARDPART_Template = 0,     // "1"
    BOARDPART_Fields = 1,       // "2"
    BOARDPART_Comment = 2,      // "3"
    BOARDPART_Thread = 3,       // "4"
    BOARDPART_EditTemplate = 4, // "1001"
    BOARDPART_EditFields = 5,   // "1002"
    BOARDPART_Joined1 = 6,      // "101"
    BOARDPART_Joined2 = 7,      // "102"
    BOARDPART_Joined3 = 8,      // "103"
    BOARDPART_Count = 9,
};

enum {
    BOARD_PART_UNITS = 8192,   // a part holds at most BOARD_PART_UNITS - 1 characters
    BOARD_POST_FIELDS = 18,    // field placeholders a post page fills
    BOARD_EDIT_FIELDS = 17,    // those an edit page fills (through <!--STATUS-->)
    BOARD_FIELD_SEPARATOR = 0x0008,
};

// The field placeholders, in field order, then <!--COMMENT--> and <!--THREAD-->.
extern const TCHAR* const GBoardPlaceholders[BOARD_POST_FIELDS + 2];
// Field indexes whose edit-page values go into the form instead of the text.
enum { BOARDFIELD_Writer = 10, BOARDFIELD_Title = 11, BOARDFIELD_Content = 12 };

// What to load, once a page is complete.
struct FBoardPage {
    INT Kind = BOARDPAGE_Ready;
    FString Html;
    // Edit page only: the values kept for the form (a single blank counts as none).
    UBOOL bHasWriter = 0, bHasTitle = 0, bHasContent = 0;
    FString Writer, Title, Content;

    // Which value an edit page puts into its edit control number Index (0 first): the
    // writer into the first edit, the title into every edit after it, or into every edit
    // when there is no writer. Returns BOARDFIELD_Writer, BOARDFIELD_Title or -1 (none).
    INT EditValueFor(INT Index) const;
};

// "<", ">" and "&" written as "&lt;", "&gt;" and "&amp;".
FString BoardEscapeField(const FString& Value);

class FBoardPageAssembler {
public:
    // Takes one board page text. 1 when a page is complete (Out filled, its buffers emptied);
    // 0 while parts are still missing, and for a null or empty text or an unknown part code.
    UBOOL Take(const TCHAR* Text, FBoardPage& Out);
    // The kind of the page last given out.
    INT GetLastKind() const { return m_LastKind; }
    const FString& GetPart(INT Part) const { return m_Parts[Part]; }
    INT GetPostCount() const { return m_PostCount; }
    INT GetEditCount() const { return m_EditCount; }
    INT GetJoinedCount() const { return m_JoinedCount; }
    // The part index of a code ("1" ... "103"), -1 for any other.
    static INT PartOfCode(const FString& Code);

private:
    void BuildPost(FBoardPage& Out);
    void BuildEdit(FBoardPage& Out);
    void Empty(INT First, INT Last);

    FString m_Parts[BOARDPART_Count];
    // Parts count as they come, a repeated part twice: the server sends each part once.
    INT m_PostCount = 0;    // "1" to "4"
    INT m_EditCount = 0;    // "1001", "1002"
    INT m_JoinedCount = 0;  // "101" to "103"
    INT m_LastKind = BOARDPAGE_Ready;
};
