// FBoardPageAssembler: community board pages from their numbered parts (see HtmlBoardPage.h).
#include "HtmlBoardPage.h"

// Placeholders in field order; the post fields take the leading entries, and the last two receive
// the comment and thread parts in BuildPost.
const TCHAR* const GBoardPlaceholders[BOARD_POST_FIELDS + 2] = {
    TEXT("<!--ROOT_BID-->"),     TEXT("<!--THREAD_ORDER-->"), TEXT("<!--BID-->"),        TEXT("<!--STEP-->"),
    TEXT("<!--PARENT_BID-->"),   TEXT("<!--CHAR_ID-->"),      TEXT("<!--CHAR_NAME-->"),  TEXT("<!--ACCOUNT_ID-->"),
    TEXT("<!--ACCOUNT_NAME-->"), TEXT("<!--WORLD_ID-->"),     TEXT("<!--WRITER-->"),     TEXT("<!--TITLE-->"),
    TEXT("<!--CONTENT-->"),      TEXT("<!--POST_DATE-->"),    TEXT("<!--MODIFY_DATE-->"), TEXT("<!--READ_COUNT-->"),
    TEXT("<!--STATUS-->"),       TEXT("<!--IP-->"),           TEXT("<!--COMMENT-->"),    TEXT("<!--THREAD-->"),
};

namespace {

// The part codes, in buffer order.
const TCHAR* const BoardPageCodes[BOARDPART_Count] = {
    TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("1001"), TEXT("1002"), TEXT("101"), TEXT("102"), TEXT("103"),
};

// The fields of a backspace-separated list, in order; the list ends with the text.
TArray<FString> BoardPageSplitFields(const FString& List) {
    // Each separator closes a field and the end closes the last, so a trailing separator adds an
    // empty field and an empty list gives none.
    TArray<FString> Fields;
    FString Field;
    for (INT i = 0; i < List.Len(); i++) {
        if (List[i] == BOARD_FIELD_SEPARATOR) {
            Fields.AddItem(Field);
            Field = FString();
        } else {
            Field += FString::Chr(List[i]);
        }
    }
    if (List.Len()) Fields.AddItem(Field);
    return Fields;
}

// Replaces the first occurrence of Placeholder after the page's first character.
void BoardPageReplaceFirst(FString& Page, const TCHAR* Placeholder, const FString& Value) {
    // The search starts at the second character, so a placeholder at the very start is never
    // replaced; a page of fewer than two characters stays as it is.
    if (Page.Len() < 2) return;
    const TCHAR* Start = *Page;
    const TCHAR* Found = appStrstr(Start + 1, Placeholder);
    if (!Found) return;
    const INT At = (INT)(Found - Start);
    Page = Page.Left(At) + Value + Page.Mid(At + appStrlen(Placeholder));
}

}  // namespace

FString BoardEscapeField(const FString& Value) {
    FString Out;
    for (INT i = 0; i < Value.Len(); i++) {
        switch (Value[i]) {
        // After escaping, a field value holds no '<', so a later placeholder search cannot match
        // inside it.
        case '<': Out += TEXT("&lt;"); break;
        case '>': Out += TEXT("&gt;"); break;
        case '&': Out += TEXT("&amp;"); break;
        default: Out += FString::Chr(Value[i]); break;
        }
    }
    return Out;
}

INT FBoardPage::EditValueFor(INT Index) const {
    // With a writer, index 0 is the writer and any other index the title; without one, every index
    // is the title. -1 means no such edit value.
    if (bHasWriter) {
        if (Index == 0) return BOARDFIELD_Writer;
        return bHasTitle ? BOARDFIELD_Title : -1;
    }
    return bHasTitle ? BOARDFIELD_Title : -1;
}

INT FBoardPageAssembler::PartOfCode(const FString& Code) {
    for (INT i = 0; i < BOARDPART_Count; i++)
        if (Code.ExactEquals(BoardPageCodes[i])) return i;
    return -1;
}

void FBoardPageAssembler::Empty(INT First, INT Last) {
    // Both ends are included.
    for (INT i = First; i <= Last; i++) m_Parts[i] = FString();
}

UBOOL FBoardPageAssembler::Take(const TCHAR* Text, FBoardPage& Out) {
    guard(FBoardPageAssembler::Take);
    if (!Text || !*Text) return 0;
    // Text starting with '<' is a whole page by itself; it leaves the stored parts and counters as
    // they are.
    if (Text[0] == '<') {
        Out = FBoardPage();
        Out.Kind = m_LastKind = BOARDPAGE_Ready;
        Out.Html = Text;
        return 1;
    }
    const TCHAR* P = Text;
    while (*P == BOARD_FIELD_SEPARATOR) P++;
    const TCHAR* CodeStart = P;
    while (*P && *P != BOARD_FIELD_SEPARATOR) P++;
    const FString Code = FString(CodeStart).Left((INT)(P - CodeStart));
    const INT Part = PartOfCode(Code);
    // Unknown codes are dropped without touching any state.
    if (Part < 0) return 0;
    const TCHAR* Content = *P ? P + 1 : P;
    FString Value(Content);
    // A part keeps at most BOARD_PART_UNITS - 1 characters.
    if (Value.Len() >= BOARD_PART_UNITS) {
        GLog->Logf(TEXT("HTML: board part \"%s\" of %d characters cut to %d"), *Code, Value.Len(),
                   (INT)BOARD_PART_UNITS - 1);
        Value = Value.Left(BOARD_PART_UNITS - 1);
    }
    m_Parts[Part] = Value;
    // Counts arrivals, not distinct codes: a code sent twice counts twice and replaces its earlier
    // text.
    if (Part <= BOARDPART_Thread)
        m_PostCount++;
    else if (Part <= BOARDPART_EditFields)
        m_EditCount++;
    else
        m_JoinedCount++;

    // At most one page comes out per call, checked in the order joined, post, edit; the used parts
    // are cleared and their count restarts.
    if (m_JoinedCount >= 3) {
        Out = FBoardPage();
        Out.Kind = m_LastKind = BOARDPAGE_Joined;
        Out.Html = m_Parts[BOARDPART_Joined1] + m_Parts[BOARDPART_Joined2] + m_Parts[BOARDPART_Joined3];
        Empty(BOARDPART_Joined1, BOARDPART_Joined3);
        m_JoinedCount = 0;
        return 1;
    }
    if (m_PostCount >= 4) {
        BuildPost(Out);
        Empty(BOARDPART_Template, BOARDPART_Thread);
        m_PostCount = 0;
        return 1;
    }
    if (m_EditCount >= 2) {
        BuildEdit(Out);
        Empty(BOARDPART_EditTemplate, BOARDPART_EditFields);
        m_EditCount = 0;
        return 1;
    }
    return 0;
    unguard;
}

void FBoardPageAssembler::BuildPost(FBoardPage& Out) {
    Out = FBoardPage();
    Out.Kind = m_LastKind = BOARDPAGE_Post;
    FString Page = m_Parts[BOARDPART_Template];
    const TArray<FString> Fields = BoardPageSplitFields(m_Parts[BOARDPART_Fields]);
    for (INT i = 0; i < BOARD_POST_FIELDS && i < Fields.Num(); i++)
        BoardPageReplaceFirst(Page, GBoardPlaceholders[i], BoardEscapeField(Fields[i]));
    // Comment and thread parts go in as markup, unescaped, after the fields.
    BoardPageReplaceFirst(Page, GBoardPlaceholders[BOARD_POST_FIELDS], m_Parts[BOARDPART_Comment]);
    BoardPageReplaceFirst(Page, GBoardPlaceholders[BOARD_POST_FIELDS + 1], m_Parts[BOARDPART_Thread]);
    Out.Html = Page;
}

void FBoardPageAssembler::BuildEdit(FBoardPage& Out) {
    Out = FBoardPage();
    Out.Kind = m_LastKind = BOARDPAGE_Edit;
    FString Page = m_Parts[BOARDPART_EditTemplate];
    const TArray<FString> Fields = BoardPageSplitFields(m_Parts[BOARDPART_EditFields]);
    for (INT i = 0; i < BOARD_EDIT_FIELDS && i < Fields.Num(); i++) {
        const FString& Value = Fields[i];
        // Form values are control text, not markup: they are kept as they stand.
        const UBOOL bKept = !Value.ExactEquals(TEXT(" "));
        switch (i) {
        case BOARDFIELD_Writer:
            Out.bHasWriter = bKept;
            if (bKept) Out.Writer = Value;
            break;
        case BOARDFIELD_Title:
            Out.bHasTitle = bKept;
            if (bKept) Out.Title = Value;
            break;
        case BOARDFIELD_Content:
            Out.bHasContent = bKept;
            if (bKept) Out.Content = Value;
            break;
        // Other edit fields fill the placeholder of the same index, escaped.
        default: BoardPageReplaceFirst(Page, GBoardPlaceholders[i], BoardEscapeField(Value)); break;
        }
    }
    Out.Html = Page;
}
