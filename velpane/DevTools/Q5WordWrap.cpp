// The word-wrap tool's text work: request and reply, line placement, tag repair, blank
// collapse. See Q5WordWrap.h.
#include "Q5WordWrap.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using FWrapStd = std::u16string;

// The tags that may stand between two characters of a line in the page: a link's opening
// (with its blank, so "<abbr" is not one), a font's opening, and their closings.
const char16_t* const GWordWrapSkippedTags[] = {u"<a ", u"<font", u"</a", u"</f"};

UBOOL WordWrapTagAt(const FWrapStd& Text, size_t At) {
    if (At >= Text.size() || Text[At] != u'<') return 0;
    for (const char16_t* Tag : GWordWrapSkippedTags)
        if (Text.compare(At, std::char_traits<char16_t>::length(Tag), Tag) == 0) return 1;
    return 0;
}

}  // namespace

// Past the tags that start at At, one after another: each runs to its first ">". A tag
// without one runs to the end of the text. The page remembers the last stretch it searched for
// a ">" and the ">" that ended it (or that none did), so that tags which all close at one ">"
// far away are searched to it once, not at every try of every line that reaches them.
size_t FWordWrapPage::SkipTags(size_t At) {
    const FWrapStd& Page = Text.GetStd();
    const size_t N = Page.size();
    if (m_MemoSize != N) {
        m_MemoSize = N;
        m_GapFrom = FWrapStd::npos;
    }
    while (At < N && WordWrapTagAt(Page, At)) {
        size_t Close;
        if (m_GapFrom != FWrapStd::npos && m_GapFrom <= At && At <= m_GapTo) {
            Close = m_GapTo;
        } else {
            Close = (size_t)(std::find(Page.begin() + (std::ptrdiff_t)At, Page.end(), u'>') - Page.begin());
            // A search from before the stretch known ends at its ">" too: it takes in the old one.
            m_GapFrom = At;
            m_GapTo = Close;
        }
        if (Close >= N) return N;
        At = Close + 1;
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

// A reply's breaks go into the page together. Each line is searched for in the text ahead of
// the scan, which the breaks put before it do not change, so the text is rewritten once at the
// end: putting each break in as it was found moved the page's whole tail every time.
void FWordWrapPage::InsertBreaks(const FString& Wrapped) {
    const FWrapStd& W = Wrapped.GetStd();
    const FWrapStd Break = u"<br1>";
    if (ScanPos < 0) ScanPos = 0;
    size_t Scan = (size_t)ScanPos;
    std::vector<size_t> Breaks;
    size_t From = 0;
    for (size_t At = W.find(Break); At != FWrapStd::npos; At = W.find(Break, From)) {
        if (!PlaceLineFrom(W.data() + From, At - From, Scan, Breaks)) break;
        From = At + Break.size();
    }
    PutBreaks(Breaks, Scan);
}

void FWordWrapPage::PlaceLine(const FString& LineText) {
    if (ScanPos < 0) ScanPos = 0;
    size_t Scan = (size_t)ScanPos;
    std::vector<size_t> Breaks;
    PlaceLineFrom(LineText.GetStd().data(), LineText.GetStd().size(), Scan, Breaks);
    PutBreaks(Breaks, Scan);
}

bool FWordWrapPage::PlaceLineFrom(const char16_t* Line, size_t Length, size_t& Scan, std::vector<size_t>& Breaks) {
    const size_t N = Text.GetStd().size();
    if (Scan >= N) return false;
    // A line of one character or none is never placed; it leaves the scan position where it
    // is, so the lines after it are still found.
    if (Length < 2) return true;
    const size_t At = FindLine(FWrapStd(Line, Length), Scan);
    if (At == FWrapStd::npos) {
        Scan = N;
        return false;
    }
    Breaks.push_back(At);
    Scan = At;
    return true;
}

void FWordWrapPage::PutBreaks(const std::vector<size_t>& Breaks, size_t Scan) {
    FWrapStd& Page = Text.GetStd();
    const size_t Added = 5 * Breaks.size();
    if (Breaks.empty()) {
        // Nothing put in: the scan moved to the page's end, or stayed.
        if (Scan != (size_t)ScanPos) ScanPos = (INT)Scan;
        return;
    }
    FWrapStd Out;
    Out.reserve(Page.size() + Added);
    size_t Copied = 0;
    for (const size_t At : Breaks) {
        Out.append(Page, Copied, At - Copied);
        Out += u"<br1>";
        Copied = At;
    }
    Out.append(Page, Copied, FWrapStd::npos);
    Page.swap(Out);
    // Every break lies at or before the scan, so what follows the last one moved by all of
    // them; the stretch without a ">" still holds from there on.
    ScanPos = (INT)(Scan + Added);
    const size_t Last = Breaks.back();
    if (m_GapFrom != FWrapStd::npos && m_MemoSize + Added == Page.size() && Max(m_GapFrom, Last) <= m_GapTo) {
        m_GapFrom = Max(m_GapFrom, Last) + Added;
        m_GapTo += Added;
    } else {
        m_GapFrom = FWrapStd::npos;
    }
    m_MemoSize = Page.size();
}

// ---- Placing a reply line ------------------------------------------------------------------
//
// A line is found at P when Line[0] is Page[P] and each next character is the next page
// character once the tags starting there are skipped: the line is read along the path
// P -> Next(P) -> Next(Next(P)) ..., Next(q) = SkipTags(q + 1). Trying every P along its
// path costs the line's length times the page, and far more when tags close far away (each
// try skips them again). The search below reads the page once instead.
//
// The path from the scan position is the page's main path c0, c1, c2 ... and its characters
// the main text M. Every other position lies in the tags between two main positions c(i) and
// c(i+1) (a run of tags, one closing where the next opens, skipped in one step). Inside them
// a path goes on character by character until the next position starts a tag or the run
// ends; skipping from there lands on c(i+1), since the first ">" after any point of a tag is
// that tag's own. So the tags split into pieces at each tag start, and the path of a
// position P in a piece is the rest of the piece, then M from i + 1 on:
//   - P = c(i): the line is M[i, i + L);
//   - P in a piece: the line lies in the piece, or the piece's last m characters are its
//     first m and M[i + 1, ...) starts with its other L - m.
// The first test is a match of the line against M from the right (the reversed line's
// borders, read from M's end backwards): B(j) is the longest k for which M[j, j + k) ends
// the line, and every such k is B(j), its border, its border's border ... : a node on the
// way from B(j) to the root of the border tree. The second runs the line's own borders
// over the piece: its full matches, then each m that both ends the piece and starts the line
// (the border chain of the state at the piece's end), whose rest L - m must lie on the way
// from B(i + 1) to the root. Positions are tried in page order and the first match wins,
// as trying each P in turn would find it.
//
// M is read a stretch at a time, so a line found near the scan position costs about its own
// length: B(j) depends on M[j, j + L) only, so after reading M up to H the positions below
// H - L are decided. The first stretch reads L + 16 of M; each later one reads 2L + 64 more
// and decides L + 64 of them.

namespace {

// Borders[k]: the longest proper border of Text[0, k), for k in [0, Len].
void WordWrapBorders(const char16_t* Text, size_t Len, std::vector<uint32_t>& Borders) {
    Borders.assign(Len + 1, 0);
    for (size_t k = 2, b = 0; k <= Len; k++) {
        while (b > 0 && Text[k - 1] != Text[b]) b = Borders[b];
        if (Text[k - 1] == Text[b]) b++;
        Borders[k] = (uint32_t)b;
    }
}

// One step of a border automaton of Text (Len characters): the state after State reads C.
uint32_t WordWrapStep(const char16_t* Text, size_t Len, const std::vector<uint32_t>& Borders, uint32_t State, char16_t C) {
    if (State == Len) State = Borders[State];
    while (State > 0 && Text[State] != C) State = Borders[State];
    return Text[State] == C ? State + 1 : 0;
}

// The line as the search needs it: its borders, and the reversed line's borders as a tree
// (node k's parent is its border) with each node's span in a walk of the tree, so that "A lies
// on the way from B to the root" is one comparison. The tree is made at its first question:
// most lines never ask one.
struct FWordWrapLine {
    const FWrapStd& Line;
    FWrapStd Reversed;
    std::vector<uint32_t> Borders, ReversedBorders, Enter, Leave;

    explicit FWordWrapLine(const FWrapStd& InLine) : Line(InLine), Reversed(InLine.rbegin(), InLine.rend()) {
        WordWrapBorders(Line.data(), Line.size(), Borders);
        WordWrapBorders(Reversed.data(), Reversed.size(), ReversedBorders);
    }
    // Whether A is B or lies on the way from B to the root of the reversed line's border tree.
    bool OnWay(uint32_t A, uint32_t B) {
        if (Enter.empty()) WalkTree();
        return Enter[A] <= Enter[B] && Leave[B] <= Leave[A];
    }

private:
    void WalkTree() {
        const size_t L = Line.size();
        // Children grouped by parent (a parent's index is below its child's), then a walk
        // that numbers each node on entering and on leaving it.
        std::vector<uint32_t> First(L + 2, 0), Child(L);
        for (size_t k = 1; k <= L; k++) First[ReversedBorders[k] + 1]++;
        for (size_t k = 1; k <= L + 1; k++) First[k] += First[k - 1];
        std::vector<uint32_t> Fill(First.begin(), First.end() - 1);
        for (size_t k = 1; k <= L; k++) Child[Fill[ReversedBorders[k]]++] = (uint32_t)k;
        Enter.assign(L + 1, 0);
        Leave.assign(L + 1, 0);
        std::vector<std::pair<uint32_t, uint32_t>> Stack;  // node, its next child
        Stack.reserve(L + 1);
        uint32_t Clock = 0;
        Stack.emplace_back(0, First[0]);
        Enter[0] = Clock++;
        while (!Stack.empty()) {
            const uint32_t Node = Stack.back().first;
            const uint32_t Next = Stack.back().second;
            if (Next < First[Node + 1]) {
                Stack.back().second++;
                const uint32_t C = Child[Next];
                Enter[C] = Clock++;
                Stack.emplace_back(C, First[C]);
            } else {
                Leave[Node] = Clock++;
                Stack.pop_back();
            }
        }
    }
};

}  // namespace

size_t FWordWrapPage::FindLine(const FWrapStd& LineText, size_t Scan) {
    const FWrapStd& Page = Text.GetStd();
    const size_t N = Page.size();
    FWordWrapLine Line(LineText);
    const size_t L = LineText.size();
    std::vector<size_t> Main;     // the main path's positions, c0 = the scan position
    std::vector<uint32_t> Right;  // B(j) of the stretch being decided, from its first index
    bool bMainEnds = false;
    Main.push_back(Scan);
    for (size_t Decided = 0;;) {
        // Read the main path on to 2L + 64 past what is decided, or to the page's end; the first
        // stretch only L + 16, enough for a line found at once.
        const size_t Want = Decided + (Decided == 0 ? L + 16 : 2 * L + 64);
        while (!bMainEnds && Main.size() < Want) {
            const size_t Next = SkipTags(Main.back() + 1);
            if (Next >= N) bMainEnds = true;
            else Main.push_back(Next);
        }
        const size_t Read = Main.size();
        const size_t DecideTo = bMainEnds ? Read : Read - L;
        // B(j) for j in [Decided, DecideTo], read from the stretch's end (exact once L ahead).
        Right.assign(Read - Decided + 1, 0);
        uint32_t State = 0;
        for (size_t j = Read; j-- > Decided;) {
            State = WordWrapStep(Line.Reversed.data(), L, Line.ReversedBorders, State, Page[Main[j]]);
            Right[j - Decided] = State;
        }
        for (size_t i = Decided; i < DecideTo; i++) {
            if (Right[i - Decided] == L) return Main[i + L - 1] + 1;
            // The tags between c(i) and c(i + 1), piece by piece.
            const size_t TagsEnd = i + 1 < Read ? Main[i + 1] : N;
            const uint32_t Rest = Right[i + 1 - Decided];
            for (size_t Piece = Main[i] + 1; Piece < TagsEnd;) {
                size_t End = Piece + 1;
                while (End < TagsEnd && !WordWrapTagAt(Page, End)) End++;
                uint32_t S = 0;
                for (size_t q = Piece; q < End; q++) {
                    S = WordWrapStep(LineText.data(), L, Line.Borders, S, Page[q]);
                    if (S == L) return q + 1;
                }
                for (uint32_t m = S; m > 0; m = Line.Borders[m])
                    if (Line.OnWay((uint32_t)(L - m), Rest)) return Main[i + L - m] + 1;
                Piece = End;
            }
        }
        if (bMainEnds) return FWrapStd::npos;
        Decided = DecideTo;
    }
}

