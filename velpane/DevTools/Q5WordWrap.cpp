// The word-wrap tool's text work: request and reply, line placement, tag repair, blank
// collapse. See Q5WordWrap.h.
#include "Q5WordWrap.h"

#include <algorithm>
#include <string>

namespace {

using FWrapStd = std::u16string;

// The tags that may stand between two characters of a line in the page: a link's opening
// (with its blank, so "<abbr" is not one), a font's opening, and their closings.
const char16_t* const GWordWrapSkippedTags[] = {u"<a ", u"<font", u"</a", u"</f"};

UBOOL WordWrapTagAt(const FWrapStd& Text, size_t At) {
    for (const char16_t* Tag : GWordWrapSkippedTags)
        if (Text.compare(At, std::char_traits<char16_t>::length(Tag), Tag) == 0) return 1;
    return 0;
}

}  // namespace

// Past the tags that start at At, one after another: each runs to its first ">". A tag
// without one runs to the end of the text. The page remembers from where on its text holds no
// ">" at all, so a tag that is never closed is searched to the end once, not at every try of
// every line that reaches it.
size_t FWordWrapPage::SkipTags(size_t At) {
    const FWrapStd& Page = Text.GetStd();
    if (m_MemoSize != Page.size()) {
        m_MemoSize = Page.size();
        m_NoCloseFrom = FWrapStd::npos;
    }
    while (At < Page.size() && WordWrapTagAt(Page, At)) {
        if (m_NoCloseFrom != FWrapStd::npos && At >= m_NoCloseFrom) return Page.size();
        const size_t Limit = m_NoCloseFrom == FWrapStd::npos ? Page.size() : m_NoCloseFrom;
        const auto Close = std::find(Page.begin() + (std::ptrdiff_t)At, Page.begin() + (std::ptrdiff_t)Limit, u'>');
        if (Close == Page.begin() + (std::ptrdiff_t)Limit) {
            m_NoCloseFrom = At;
            return Page.size();
        }
        At = (size_t)(Close - Page.begin()) + 1;
    }
    return At;
}

void FWordWrapPage::Reset() {
    ScanPos = 0;
    m_MemoSize = FWrapStd::npos;
}

namespace {

void WordWrapPutInt(TArray<BYTE>& Out, INT V) {
    const DWORD U = (DWORD)V;
    for (INT i = 0; i < 4; i++) Out.AddItem((BYTE)(U >> (8 * i)));
}

// One repair pass over the spans opened by Open and closed by Close. A span whose text
// holds a break before its closing tag is closed before the break and opened again, with
// its own opening tag, after it; the search goes on after the opening tag put back, so a
// span is split at one break per pass and the next pass takes its next break:
//   <font color="x">aaa<br1>bbb</font>  ->  <font color="x">aaa</font><br1><font color="x">bbb</font>
// A span without a break ends the pass (no break follows it); so does one that is never
// closed, or an opening tag without its ">": there is nothing to close them with.
//
// The pass sweeps the text once. What it puts in goes before the sweep's position, so the text
// ahead of the sweep is the text as it was: the result is built as the sweep goes, and the
// next closing tag and the next break are each found once and kept until the sweep passes
// them (searching from every span to the page's end made a page of many spans quadratic).
void WordWrapFixPass(FWrapStd& Text, const FWrapStd& Open, const FWrapStd& Close) {
    const FWrapStd Break = u"<br1>";
    constexpr size_t None = FWrapStd::npos;
    FWrapStd Out;       // the text with the pass's insertions, up to Copied
    size_t Copied = 0;  // Text[0, Copied) is in Out
    UBOOL bSplit = 0;
    // The first occurrence at or after the position it was looked for from; found again only
    // once the sweep has passed it.
    struct FNext {
        const FWrapStd& What;
        size_t At = None;
        UBOOL bKnown = 0;
        size_t From(const FWrapStd& In, size_t Pos) {
            if (!bKnown || (At != None && At < Pos)) {
                At = In.find(What, Pos);
                bKnown = 1;
            }
            return At;
        }
    } NextClose{Close}, NextBreak{Break};
    size_t Pos = 0;
    for (;;) {
        const size_t OpenAt = Text.find(Open, Pos);
        if (OpenAt == None) break;
        const size_t TagEnd = Text.find(u'>', OpenAt);
        if (TagEnd == None) break;
        Pos = TagEnd + 1;
        const size_t CloseAt = NextClose.From(Text, Pos);
        const size_t BreakAt = NextBreak.From(Text, Pos);
        if (BreakAt == None || CloseAt == None) break;
        if (BreakAt < CloseAt) {
            Out.append(Text, Copied, BreakAt - Copied);
            Out += Close;
            Out += Break;
            Out.append(Text, OpenAt, TagEnd + 1 - OpenAt);
            Copied = BreakAt + Break.size();
            Pos = Copied;
            bSplit = 1;
        } else {
            Pos = CloseAt + Close.size();
        }
    }
    if (!bSplit) return;
    Out.append(Text, Copied, None);
    Text.swap(Out);
}

}  // namespace

UBOOL WordWrapBuildRequest(const TCHAR* Text, INT Length, INT Width, TArray<BYTE>& Out) {
    Out.Empty();
    if (!Text || Length < 0 || Length > WORDWRAP_MAX_RUN_CHARS) return 0;
    WordWrapPutInt(Out, Width);
    WordWrapPutInt(Out, Length);
    for (INT i = 0; i < Length; i++) {
        Out.AddItem((BYTE)(Text[i] & 0xFF));
        Out.AddItem((BYTE)(Text[i] >> 8));
    }
    return 1;
}

UBOOL WordWrapReadReply(const FWordWrapReader& Read, FString& Out, FString& Why) {
    Out.Empty();
    Why.Empty();
    BYTE Head[4];
    if (!Read(Head, 4)) {
        Why = TEXT("no answer");
        return 0;
    }
    const INT Count = (INT)((DWORD)Head[0] | ((DWORD)Head[1] << 8) | ((DWORD)Head[2] << 16) | ((DWORD)Head[3] << 24));
    if (Count < 0 || Count > WORDWRAP_MAX_REPLY_CHARS) {
        Why = FString::Printf(TEXT("an answer of %d characters does not fit (at most %d)"), Count,
                              (INT)WORDWRAP_MAX_REPLY_CHARS);
        return 0;
    }
    BYTE Body[WORDWRAP_MAX_REPLY_CHARS * 2];
    if (Count > 0 && !Read(Body, Count * 2)) {
        Why = FString::Printf(TEXT("the answer stopped before its %d characters"), Count);
        return 0;
    }
    FWrapStd& Chars = Out.GetStd();
    Chars.resize((size_t)Count);
    for (INT i = 0; i < Count; i++) Chars[i] = (char16_t)(Body[2 * i] | (Body[2 * i + 1] << 8));
    return 1;
}

void WordWrapCollapseBlanks(FString& Text) {
    FWrapStd& S = Text.GetStd();
    size_t To = 0;
    for (size_t From = 0; From < S.size(); From++) {
        if (S[From] == u' ' && To > 0 && S[To - 1] == u' ') continue;
        S[To++] = S[From];
    }
    S.resize(To);
}

void WordWrapFixTags(FString& Text) {
    for (INT i = 0; i < WORDWRAP_FIX_PASSES; i++) WordWrapFixPass(Text.GetStd(), u"<font ", u"</font>");
    for (INT i = 0; i < WORDWRAP_FIX_PASSES; i++) WordWrapFixPass(Text.GetStd(), u"<a ", u"</a>");
}

void FWordWrapPage::InsertBreaks(const FString& Wrapped) {
    const FWrapStd& W = Wrapped.GetStd();
    const FWrapStd Break = u"<br1>";
    size_t From = 0;
    for (size_t At = W.find(Break); At != FWrapStd::npos; At = W.find(Break, From)) {
        PlaceLine(FString(W.substr(From, At - From)));
        From = At + Break.size();
    }
}

void FWordWrapPage::PlaceLine(const FString& LineText) {
    FWrapStd& Page = Text.GetStd();
    const FWrapStd& Line = LineText.GetStd();
    const size_t N = Page.size();
    if (ScanPos < 0) ScanPos = 0;
    if ((size_t)ScanPos >= N) return;
    // A line of one character or none is never placed; it leaves the scan position where it
    // is, so the lines after it are still found.
    if (Line.size() < 2) return;
    for (size_t P = (size_t)ScanPos; P < N; P++) {
        if (Page[P] != Line[0]) continue;
        size_t At = P + 1;  // the page position of the next comparison (p + k)
        size_t I = 1;
        for (;;) {
            At = SkipTags(At);
            if (At >= N || Page[At] != Line[I]) break;
            At++;
            if (I + 1 == Line.size()) {
                Page.insert(At, u"<br1>");
                ScanPos = (INT)(At + 5);
                // The text with no ">" moves with what was put before it; a break put into
                // it ends with a ">" of its own.
                if (m_NoCloseFrom != FWrapStd::npos) m_NoCloseFrom = At < m_NoCloseFrom ? m_NoCloseFrom + 5 : At + 5;
                m_MemoSize = Page.size();
                return;
            }
            I++;
        }
    }
    ScanPos = (INT)N;
}
