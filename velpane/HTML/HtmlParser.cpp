// ListParser: the one-pass page tokenizer and the text-run rewriting (see HtmlParser.h).
//
// Sections: [Elements] [Reading files] [Tokenizing] [Entities and game-data codes]
#include "HtmlParser.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <new>
#include <string_view>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "GameData.h"
#include "HtmlObject.h"
#include "UnFile.h"

// ==== [Elements] ==========================================================================

INT HtmlAtoi(const TCHAR* S) {
    if (!S) return 0;
    while (HtmlIsBlank(*S)) S++;
    INT Sign = 1;
    if (*S == '-' || *S == '+') Sign = (*S++ == '-') ? -1 : 1;
    SQWORD V = 0;
    for (; *S >= '0' && *S <= '9'; S++) {
        V = V * 10 + (*S - '0');
        // Past the range of INT the number saturates; the rest of a long digit text is read
        // and ignored, so a number text of any length costs one pass.
        if (V > (SQWORD)INT_MAX + 1) V = (SQWORD)INT_MAX + 1;
    }
    V *= Sign;
    if (V > INT_MAX) V = INT_MAX;
    if (V < INT_MIN) V = INT_MIN;
    return (INT)V;
}

UBOOL HtmlElement::HasAttribute(INT Number) const {
    for (INT i = 0; i < NumAttributes; i++)
        if (Attributes[i].Number == Number) return 1;
    return 0;
}

const TCHAR* HtmlElement::GetAttribute(INT Number) const {
    for (INT i = 0; i < NumAttributes; i++)
        if (Attributes[i].Number == Number) return Attributes[i].Value;
    return nullptr;
}

INT HtmlElement::GetAttributeInt(INT Number, INT Default) const {
    const TCHAR* V = GetAttribute(Number);
    return V ? HtmlAtoi(V) : Default;
}

// ==== [Reading files] =====================================================================

namespace {
// Page files are UTF-16 little-endian, and any sequence of code units is text to show, so a
// file is refused only when its bytes plainly hold markup in another form, in more than one
// place: one tag-like run of bytes can be two or three characters of a valid page (U+683C
// U+6D74 U+3E6C are "<html>" read one byte at a time), several in a file without a single
// "<" character cannot. A file with a "<" character is always read, whatever else it holds.
//   - 8-bit text (ASCII, UTF-8, any single-byte code page): two tags spelt a byte at a time,
//     and no zero byte anywhere, which every line break, blank, digit or Latin letter of a
//     little-endian page would bring;
//   - big-endian UTF-16: two tags spelt a byte pair at a time, high byte first.
// A tag is "<", a letter, "/" or "!", then printable ASCII or blanks up to a ">".
enum { HTML_FOREIGN_TAGS_TO_REFUSE = 2 };

// Whether the unit (a byte, or a character of a byte-swapped reading) can stand inside a tag.
UBOOL HtmlForeignTagChar(INT C) {
    return (C >= 0x20 && C <= 0x7E) || C == '\t' || C == '\r' || C == '\n';
}

// The tags in the Count units read by Unit(i), counted up to as many as refuse a file.
template <typename FUnit>
INT HtmlCountForeignTags(INT Count, FUnit Unit) {
    INT Tags = 0;
    for (INT i = 0; i + 1 < Count && Tags < HTML_FOREIGN_TAGS_TO_REFUSE;) {
        if (Unit(i) != '<') {
            i++;
            continue;
        }
        const INT First = Unit(i + 1);
        if (!appIsAlpha((TCHAR)First) && First != '/' && First != '!') {
            i++;
            continue;
        }
        INT j = i + 1;
        while (j < Count && Unit(j) != '>' && Unit(j) != '<' && HtmlForeignTagChar(Unit(j))) j++;
        if (j < Count && Unit(j) == '>') Tags++;
        // A run that ends in anything but ">" is no tag; a "<" that ends it may start one.
        i = j < Count && Unit(j) == '<' ? j : j + 1;
    }
    return Tags;
}

// Why a page file plainly is not UTF-16 little-endian, or null when it may be.
const TCHAR* HtmlPageFileNotUTF16(const BYTE* Bytes, INT Size, UBOOL bHasLtChar) {
    if (bHasLtChar || Size <= 0) return nullptr;
    if (!memchr(Bytes, 0, (size_t)Size) &&
        HtmlCountForeignTags(Size, [&](INT i) { return (INT)Bytes[i]; }) >= HTML_FOREIGN_TAGS_TO_REFUSE)
        return TEXT("8-bit text: its tags are single bytes");
    if (HtmlCountForeignTags(Size / 2, [&](INT i) { return (INT)((Bytes[2 * i] << 8) | Bytes[2 * i + 1]); }) >=
        HTML_FOREIGN_TAGS_TO_REFUSE)
        return TEXT("big-endian UTF-16: its \"<\" is 00 3C");
    return nullptr;
}
}  // namespace

ListParser::~ListParser() {
    FreeHtmlFile();
}

void ListParser::FreeHtmlFile() {
    m_FileBytes.Empty();
    m_FileText.Empty();
}

const TCHAR* ListParser::ReadHtmlFile(const TCHAR* Path) {
    guard(ListParser::ReadHtmlFile);
    FreeHtmlFile();
    ClearError();
    if (!Path) return nullptr;
    FArchive* Reader = GFileManager->CreateFileReader(Path, 0, GNull);
    if (!Reader) return nullptr;
    // The size of what was opened, checked before anything is kept of it.
    const INT Size = Reader->TotalSize();
    if (Size > 2 * (INT)HTML_MAX_PAGE_CHARS) {
        delete Reader;
        m_bTooLarge = 1;
        GWarn->Logf(TEXT("HTML: page file %s refused: %d bytes, more than %d"), Path, Size, 2 * (INT)HTML_MAX_PAGE_CHARS);
        return nullptr;
    }
    const INT Bytes = Size > 0 ? Size : 0;
    m_FileBytes.Add(Bytes + 2);
    for (INT i = 0; i < m_FileBytes.Num(); i++) m_FileBytes[i] = 0;
    if (Bytes) Reader->Serialize(&m_FileBytes[0], Bytes);
    delete Reader;
    // Little-endian pairs, whatever the machine's order; an odd byte count leaves one byte
    // that pairs with a zero, and the last pair of zeros ends the text.
    const INT Chars = (m_FileBytes.Num() + 1) / 2 + 1;
    m_FileText.Add(Chars);
    UBOOL bHasLtChar = 0;
    for (INT i = 0; i < Chars; i++) {
        const INT Lo = 2 * i, Hi = 2 * i + 1;
        const BYTE L = Lo < m_FileBytes.Num() ? m_FileBytes[Lo] : 0;
        const BYTE H = Hi < m_FileBytes.Num() ? m_FileBytes[Hi] : 0;
        m_FileText[i] = (TCHAR)(L | (H << 8));
        bHasLtChar |= m_FileText[i] == '<';
    }
    m_FileText.Last() = 0;
    if (const TCHAR* Why = HtmlPageFileNotUTF16(&m_FileBytes[0], Bytes, bHasLtChar)) {
        FreeHtmlFile();
        GWarn->Logf(TEXT("HTML: page file %s not read: its markup is not UTF-16 little-endian (%s)"), Path, Why);
        return nullptr;
    }
    return &m_FileText[0];
    unguard;
}

// ==== [Tokenizing] ========================================================================

namespace {
// The wide-character letter-or-digit test of tag names: ASCII letters and digits, and the
// letters of other scripts (code units from U+00C0 up, leaving out the multiplication and
// division signs, punctuation and symbol blocks, surrogates and private use).
UBOOL HtmlParserIsWordChar(TCHAR C) {
    if (appIsAlnum(C)) return 1;
    if (C < 0xC0 || C == 0xD7 || C == 0xF7) return 0;
    if (C >= 0x2000 && C <= 0x2BFF) return 0;
    if (C >= 0x3000 && C <= 0x303F) return 0;
    if (C >= 0xD800 && C <= 0xF8FF) return 0;
    if (C >= 0xFE30 && C <= 0xFE4F) return 0;
    if (C >= 0xFF00 && C <= 0xFF0F) return 0;
    if (C >= 0xFF1A && C <= 0xFF20) return 0;
    if (C >= 0xFEFF) return C >= 0xFF21 && C <= 0xFFDC;
    return 1;
}

const TCHAR* HtmlParserSkipBlanks(const TCHAR* P) {
    while (HtmlIsBlank(*P)) P++;
    return P;
}

// Text runs are most of a page, and finding where one ends, where its lines break and
// whether it holds an "&" is most of the work of reading it: eight characters are looked at
// a time.

// The length of a zero-terminated text, or Max + 1 when it is longer than Max. Loads are of
// aligned 16 bytes, which never cross a page: one may read past the terminator, but never
// beyond the 16 bytes that hold it. Address checking is off here for that reason alone.
#if defined(__GNUC__)
__attribute__((no_sanitize_address))
#endif
size_t HtmlTextLength(const TCHAR* Text, size_t Max) {
#if defined(__SSE2__)
    if (((uintptr_t)Text & 1) == 0) {
        const __m128i Zero = _mm_setzero_si128();
        const TCHAR* Block = (const TCHAR*)((uintptr_t)Text & ~(uintptr_t)15);
        unsigned Mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_load_si128((const __m128i*)Block), Zero));
        Mask &= 0xFFFFu << (2 * (Text - Block));  // what lies before Text is not the text's
        while (!Mask) {
            Block += 8;
            // Every character before Block is read and none is the terminator.
            if ((size_t)(Block - Text) > Max) return Max + 1;
            Mask = (unsigned)_mm_movemask_epi8(_mm_cmpeq_epi16(_mm_load_si128((const __m128i*)Block), Zero));
        }
        const size_t Len = (size_t)(Block - Text) + (size_t)__builtin_ctz(Mask) / 2;
        return Len > Max ? Max + 1 : Len;
    }
#endif
    size_t Len = 0;
    while (Text[Len] && Len <= Max) Len++;
    return Len;
}

// The first of [P, End) that is one of Cs; End when there is none.
template <TCHAR... Cs> const TCHAR* HtmlFindAny(const TCHAR* P, const TCHAR* End) {
#if defined(__SSE2__)
    if (End - P >= 8) {
        for (;;) {
            const __m128i V = _mm_loadu_si128((const __m128i*)P);
            const __m128i Hit = (_mm_cmpeq_epi16(V, _mm_set1_epi16((short)Cs)) | ...);
            if (const unsigned Mask = (unsigned)_mm_movemask_epi8(Hit)) return P + __builtin_ctz(Mask) / 2;
            if (P == End - 8) return End;
            // The last eight end at End; those before P that they cover again hold no match.
            P = End - P >= 16 ? P + 8 : End - 8;
        }
    }
#endif
    for (; P < End; P++)
        if (((*P == Cs) || ...)) return P;
    return End;
}
}  // namespace

ListParser::FTagName ListParser::ParseTagName(const TCHAR* Lt) const {
    FTagName R;
    const TCHAR* P = HtmlParserSkipBlanks(Lt + 1);
    if (P[0] == '!' && P[1] == '-') {
        R.Code = -1;
        R.IsStart = 0;
        R.End = P + 2;
        return R;
    }
    if (*P == '!') P = HtmlParserSkipBlanks(P + 1);
    if (*P == '/') {
        R.IsStart = 0;
        P = HtmlParserSkipBlanks(P + 1);
    }
    R.End = P;
    if (!HtmlParserIsWordChar(*P)) return R;  // -100
    TCHAR Name[32];
    INT Len = 0;
    UBOOL bLong = 0;
    while (*P && !HtmlIsBlank(*P) && *P != '<' && *P != '>') {
        TCHAR C = *P++;
        if (C >= 'a' && C <= 'z') C = (TCHAR)(C - 'a' + 'A');
        // No tag name is this long: a longer name is read to its end and not found.
        if (Len < 31)
            Name[Len++] = C;
        else
            bLong = 1;
    }
    Name[Len] = 0;
    R.End = P;
    const INT Row = bLong ? -1 : m_Dtd.FindTag(Name);
    R.Code = Row >= 0 ? Row : -10;
    return R;
}

const TCHAR* ListParser::SkipTag(HtmlElement* E, const TCHAR* Start) {
    const TCHAR* P = Start + 1;
    while (*P && *P != '>' && *P != '<') P++;
    if (*P == '>') P++;
    E->Text = FString(Start, (INT)(P - Start));
    return P;
}

const TCHAR* ListParser::ReadText(HtmlElement* E, const TCHAR* P, UBOOL& bHasAmp) const {
    std::u16string& S = E->Text.GetStd();
    S.clear();
    const TCHAR* Q = P;
    // Leading blanks go (line breaks among them), unless FONT came just before. The run ends
    // at the first "<" after its first character, which is never a blank: the blanks stop
    // there at the latest.
    if (m_LastKind != HEK_Font)
        while (HtmlIsBlank(*Q)) Q++;
    // A "<" as the first character is an ordinary one.
    const TCHAR* X = Q == P && *Q == '<' ? Q + 1 : Q;
    // One look at each character finds the end, the first line break and any "&".
    const TCHAR* FirstBreak = nullptr;
    bHasAmp = 0;
    for (;;) {
        X = HtmlFindAny<'<', '\r', '\n', '&'>(X, m_TextEnd);
        if (X == m_TextEnd || *X == '<') break;
        if (*X == '&')
            bHasAmp = 1;
        else if (!FirstBreak)
            FirstBreak = X;
        X++;
    }
    const TCHAR* const End = X;
    if (!FirstBreak) {
        S.assign(Q, (size_t)(End - Q));
        return End;
    }
    S.reserve((size_t)(End - Q));
    // Copied a line at a time; the line breaks themselves are left out.
    S.assign(Q, (size_t)(FirstBreak - Q));
    Q = FirstBreak;
    while (Q < End) {
        while (Q < End && (*Q == '\r' || *Q == '\n')) Q++;
        const TCHAR* Line = Q;
        Q = HtmlFindAny<'\r', '\n'>(Q, End);
        S.append(Line, (size_t)(Q - Line));
    }
    return End;
}

const TCHAR* ListParser::ParseAttributes(FHtmlElementList& List, HtmlElement* E, INT Row, const TCHAR* P) {
    // The attributes kept are gathered first and copied together into the list's store: the
    // element's attributes, then their values.
    size_t Count = 0;
    size_t Chars = 0;
    for (;;) {
        P = HtmlParserSkipBlanks(P);
        if (*P == 0 || *P == '<' || *P == '>') break;
        TCHAR Name[32];
        INT Len = 0;
        UBOOL bLong = 0;
        if (*P != '=' && *P != '"') {
            while (*P && !HtmlIsBlank(*P) && *P != '<' && *P != '=' && *P != '>') {
                TCHAR C = *P++;
                if (C >= 'a' && C <= 'z') C = (TCHAR)(C - 'a' + 'A');
                // No attribute name is this long: a longer name is read to its end and not found.
                if (Len < 31)
                    Name[Len++] = C;
                else
                    bLong = 1;
            }
            P = HtmlParserSkipBlanks(P);
        }
        Name[Len] = 0;
        UBOOL bValue = 0;
        if (*P == '=') {
            P = HtmlParserSkipBlanks(P + 1);
            bValue = 1;
        } else if (*P == '"') {
            bValue = 1;
        }
        const TCHAR* Value = P;
        size_t ValueLen = 0;
        if (bValue) {
            if (*P == '"') {
                Value = ++P;
                while (*P && *P != '"') P++;
                ValueLen = (size_t)(P - Value);
                if (*P == '"') P++;
            } else {
                while (*P && !HtmlIsBlank(*P) && *P != '<' && *P != '>') P++;
                ValueLen = (size_t)(P - Value);
            }
            P = HtmlParserSkipBlanks(P);
        }
        if (Len > 0) {
            const INT Number = bLong ? -1 : m_Dtd.FindAttribute(Row, Name);
            if (Number != -1) {
                if (Count == m_Attrs.size()) m_Attrs.emplace_back();
                m_Attrs[Count++] = FAttrSpan{Number, Value, ValueLen};
                Chars += ValueLen + 1;
            }
        }
    }
    if (Count) {
        const size_t Bytes = Count * sizeof(FHtmlAttribute) + Chars * sizeof(TCHAR);
        unsigned char* Room = NewStore(List, Bytes);
        FHtmlAttribute* Attrs = reinterpret_cast<FHtmlAttribute*>(Room);
        TCHAR* To = new (Room + Count * sizeof(FHtmlAttribute)) TCHAR[Chars];
        for (size_t i = 0; i < Count; i++) {
            const FAttrSpan& A = m_Attrs[i];
            std::char_traits<char16_t>::copy(To, A.Value, A.Len);
            To[A.Len] = 0;
            new (&Attrs[i]) FHtmlAttribute{A.Number, To};
            To += A.Len + 1;
        }
        E->Attributes = Attrs;
        E->NumAttributes = (INT)Count;
    }
    return *P == '>' ? P + 1 : P;
}

const TCHAR* ListParser::ReadExtendBlock(HtmlElement* E, INT Row, const TCHAR* Start) const {
    const TCHAR* P = Start + 1;
    for (;;) {
        while (*P && *P != '<') P++;
        if (!*P) break;
        const FTagName N = ParseTagName(P);
        if (N.Code == Row && !N.IsStart) {
            P = N.End;
            while (*P && *P != '>') P++;
            if (*P == '>') P++;
            break;
        }
        P++;
    }
    E->Text = FString(Start, (INT)(P - Start));
    return P;
}

FHtmlElementList* ListParser::CreateElementList(const TCHAR* Text) {
    guard(ListParser::CreateElementList);
    ClearError();
    m_LastKind = 0;
    if (Text) {
        const size_t Len = HtmlTextLength(Text, HTML_MAX_PAGE_CHARS);
        if (Len > HTML_MAX_PAGE_CHARS) {
            m_bTooLarge = 1;
            GWarn->Logf(TEXT("HTML: a page of more than %d characters refused"), (INT)HTML_MAX_PAGE_CHARS);
            return nullptr;
        }
        m_TextEnd = Text + Len;
    }
    FHtmlElementList* List = new FHtmlElementList;
    if (!Text) return List;
    const TCHAR* P = Text;
    if (*P == 0xFEFF) P++;
    m_AmpRuns.clear();
    while (*P) {
        if (List->Num() >= HTML_MAX_ELEMENTS) {
            m_bTooLarge = 1;
            GWarn->Logf(TEXT("HTML: a page of more than %d elements refused"), (INT)HTML_MAX_ELEMENTS);
            DeleteElementList(List);
            return nullptr;
        }
        HtmlElement* E = NewElement(*List);
        if (!E) {
            m_bOutOfMemory = 1;
            DeleteElementList(List);
            return nullptr;
        }
        const TCHAR* Start = P;
        // Known for a run ReadText reads; a tag of the text kind (TEXTCODE) is looked through.
        UBOOL bHasAmp = 1;
        if (*P == '<') {
            const FTagName N = ParseTagName(P);
            E->IsStart = N.IsStart;
            if (N.Code <= -100) {
                P = Start;
            } else if (N.Code == -1 || N.Code == -10) {
                E->Kind = N.Code == -1 ? HEK_Comment : HEK_Unknown;
                if (N.Code == -1) E->IsStart = 0;
                P = SkipTag(E, Start);
            } else {
                E->Kind = Dtdef::KindOf(N.Code);
                if (E->Kind >= HEK_FirstWithAttributes)
                    P = ParseAttributes(*List, E, N.Code, N.End);
                else if (E->Kind == HEK_Extend)
                    P = ReadExtendBlock(E, N.Code, Start);
                else
                    P = SkipTag(E, Start);
            }
            if (E->Kind == HEK_Title) P = ReadText(E, P, bHasAmp);
        }
        if (P == Start) {
            E->Kind = HEK_Text;
            E->IsStart = 1;
            P = ReadText(E, P, bHasAmp);
        }
        if (E->Kind != HEK_Font && m_LastKind == HEK_Text && List->Num()) {
            // Trailing blanks go, unless the run is nothing but blanks.
            std::u16string& S = List->Last()->Text.GetStd();
            size_t End = S.size();
            while (End > 0 && HtmlIsBlank(S[End - 1])) End--;
            if (End > 0) S.resize(End);
        }
        if (E->Kind != HEK_Text || !E->Text.IsEmpty()) {
            List->AddItem(E);
            TakeElement(*List);
            m_LastKind = E->Kind;
            if (E->Kind == HEK_Text && bHasAmp) m_AmpRuns.push_back(E);
        } else {
            *E = HtmlElement();  // an empty run: its room serves the next element
            m_LastKind = 0;
        }
    }
    // Only a run with an "&" can hold an entity or a code.
    for (HtmlElement* Run : m_AmpRuns) ReplaceEntities(Run->Text);
    return List;
    unguard;
}

void ListParser::DeleteElementList(FHtmlElementList* List) {
    delete List;  // and its elements with its blocks
}

unsigned char* ListParser::NewStore(FHtmlElementList& List, size_t Bytes) {
    Bytes = (Bytes + 7) & ~(size_t)7;
    if (List.StoreSize - List.StoreUsed < Bytes) {
        // Like the element blocks, growing with the page; a tag larger than a block has one
        // of its own size. A new block is aligned for any object.
        const size_t Size = std::max(Bytes, List.StoreSize ? std::min<size_t>(2 * List.StoreSize, 65536) : 512);
        List.Store.emplace_back(new unsigned char[Size]);
        List.StoreSize = Size;
        List.StoreUsed = 0;
    }
    unsigned char* Room = List.Store.back().get() + List.StoreUsed;
    List.StoreUsed += Bytes;
    return Room;
}

UBOOL ListParser::NewElementBlock(FHtmlElementList& List) {
    // Blocks grow with the page, from a few elements to a thousand: a short page takes
    // little room, a long one a block per thousand elements.
    const INT Size = List.BlockSize ? (List.BlockSize < 1024 ? 2 * List.BlockSize : 1024) : 16;
    List.Blocks.reserve(List.Blocks.size() + 1);  // so the block cannot be lost below
    void* Room = ::operator new(sizeof(HtmlElement) * (size_t)Size, std::nothrow);
    if (!Room) return 0;
    List.Blocks.push_back({static_cast<HtmlElement*>(Room), Size});
    List.BlockSize = Size;
    List.BlockUsed = 0;
    List.BlockMade = 0;
    return 1;
}

FHtmlElementList::~FHtmlElementList() {
    // Every block before the last is full; the last holds the elements made in it.
    for (size_t b = 0; b < Blocks.size(); b++) {
        const INT Made = b + 1 < Blocks.size() ? Blocks[b].Size : BlockMade;
        for (INT i = 0; i < Made; i++) Blocks[b].Room[i].~HtmlElement();
        ::operator delete(Blocks[b].Room);
    }
}

// ==== [Entities and game-data codes] ======================================================

namespace {
struct FHtmlEntityRow {
    std::u16string_view Entity;
    std::u16string_view Replacement;
};
// In this order: "&amp;" before "&lt;" and "&gt;" lets "&amp;lt;" end as "<".
constexpr FHtmlEntityRow HtmlEntityRows[] = {
    {u"&nbsp;", u" "}, {u"&apos;", u"'"}, {u"&quot;", u"\""}, {u"&amp;", u"&"},
    {u"&lt;", u"<"},   {u"&gt;", u"> "},  {u"&#160;", u" "},  {u"&#10;", u"\n"},
};
// ReplaceEntities rewrites a text where it is, which a replacement longer than its entity
// would overrun.
constexpr bool HtmlEntitiesNeverGrow() {
    for (const FHtmlEntityRow& Row : HtmlEntityRows)
        if (Row.Replacement.size() > Row.Entity.size()) return false;
    return true;
}
static_assert(HtmlEntitiesNeverGrow(), "an entity's replacement is never longer than the entity");

const TCHAR* HtmlCodeSystemString(INT N) { return GQ5GameData.GetSystemString(N); }
const TCHAR* HtmlCodeCastleName(INT N) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(N);
    return C ? *C->Name : nullptr;
}
const TCHAR* HtmlCodeCastleText2(INT N) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(N);
    return C ? *C->Text2 : nullptr;
}
const TCHAR* HtmlCodeCastleText3(INT N) {
    const FQ5CastleData* C = GQ5GameData.GetCastleData(N);
    return C ? *C->Text3 : nullptr;
}
const TCHAR* HtmlCodeNpcName(INT N) { return GQ5GameData.GetNpcName(N); }
const TCHAR* HtmlCodeItemName(INT N) {
    const FQ5ItemData* I = GQ5GameData.GetItemData(N);
    return I ? *I->Name : nullptr;
}

struct FHtmlCodeRow {
    std::u16string_view Code;
    const TCHAR* (*Lookup)(INT);
};
// The castle texts are the castle records the console's castle look-ups read.
const FHtmlCodeRow HtmlCodeRows[] = {
    {u"&$", HtmlCodeSystemString}, {u"&%", HtmlCodeCastleName}, {u"&^", HtmlCodeCastleText2},
    {u"&*", HtmlCodeCastleText3},  {u"&@", HtmlCodeNpcName},    {u"&#", HtmlCodeItemName},
};
}  // namespace

namespace {
// Which rows of the two tables can still match: a bit for each character that follows an "&"
// somewhere in S (from From on). An entity or code is "&" and such a character, so a row
// whose bit is clear has no occurrence and its pass would leave the text as it is.
enum : unsigned {
    HtmlAmpN = 1u << 0, HtmlAmpA = 1u << 1, HtmlAmpQ = 1u << 2, HtmlAmpL = 1u << 3, HtmlAmpG = 1u << 4,
    HtmlAmpHash = 1u << 5, HtmlAmpDollar = 1u << 6, HtmlAmpPercent = 1u << 7, HtmlAmpCaret = 1u << 8,
    HtmlAmpStar = 1u << 9, HtmlAmpAt = 1u << 10,
};
unsigned HtmlAmpBit(char16_t C) {
    switch (C) {
        case u'n': return HtmlAmpN;
        case u'a': return HtmlAmpA;
        case u'q': return HtmlAmpQ;
        case u'l': return HtmlAmpL;
        case u'g': return HtmlAmpG;
        case u'#': return HtmlAmpHash;
        case u'$': return HtmlAmpDollar;
        case u'%': return HtmlAmpPercent;
        case u'^': return HtmlAmpCaret;
        case u'*': return HtmlAmpStar;
        case u'@': return HtmlAmpAt;
        default: return 0;
    }
}
unsigned HtmlAmpFollowers(const std::u16string& S, size_t From) {
    unsigned Bits = 0;
    const TCHAR* const End = S.data() + S.size();
    for (const TCHAR* P = HtmlFindAny<'&'>(S.data() + From, End); End - P > 1; P = HtmlFindAny<'&'>(P + 1, End))
        Bits |= HtmlAmpBit(P[1]);
    return Bits;
}
}  // namespace

void ListParser::ReplaceEntities(FString& Text) {
    std::u16string& S = Text.GetStd();
    // Every entity and code starts with "&": most runs have none, and nothing before the
    // first one changes (replacements only ever put an "&" where one was).
    size_t FirstAmp = (size_t)(HtmlFindAny<'&'>(S.data(), S.data() + S.size()) - S.data());
    if (FirstAmp == S.size()) return;
    unsigned Followers = HtmlAmpFollowers(S, FirstAmp);
    // One pass per entity, in the table's order. Each entity ends in ";" and no replacement
    // does, so a text already rewritten never ends in the entity: checking the end of the
    // rewritten text at each ";" finds every one, and also one that a replacement completes
    // ("&amp;lt;" gives "&lt;", which the "&lt;" pass then meets whole). A pass changes
    // nothing before the entity's first occurrence, so it starts there, and the text between
    // two ";" is moved whole. No replacement is longer than its entity, so the rewritten
    // text (the first W units) never overtakes the part still to be read, and the pass
    // rewrites the text where it is.
    for (const FHtmlEntityRow& Row : HtmlEntityRows) {
        const std::u16string_view Entity = Row.Entity;
        if (!(Followers & HtmlAmpBit(Entity[1]))) continue;
        const size_t At = S.find(Entity.data(), FirstAmp, Entity.size());
        if (At == std::u16string::npos) continue;
        const std::u16string_view Replacement = Row.Replacement;
        TCHAR* const D = S.data();
        const TCHAR* const End = D + S.size();
        TCHAR* W = D + At;
        for (const TCHAR* R = W; R < End;) {
            const TCHAR* const Semi = HtmlFindAny<';'>(R, End);
            const TCHAR* const Next = Semi == End ? End : Semi + 1;
            if (W != R) std::char_traits<char16_t>::move(W, R, (size_t)(Next - R));
            W += Next - R;
            R = Next;
            if (Semi != End && (size_t)(W - D) >= Entity.size() &&
                std::u16string_view(W - Entity.size(), Entity.size()) == Entity) {
                W -= Entity.size();
                std::char_traits<char16_t>::copy(W, Replacement.data(), Replacement.size());
                W += Replacement.size();
            }
        }
        S.resize((size_t)(W - D));
        // A replacement "&" may have made new entities of what follows it.
        Followers = HtmlAmpFollowers(S, FirstAmp);
    }
    FirstAmp = S.find(u'&', FirstAmp);
    if (FirstAmp == std::u16string::npos) return;
    std::u16string Out;
    for (const FHtmlCodeRow& Row : HtmlCodeRows) {
        // A row with no code followed by a ";" would copy the text unchanged.
        if (!(Followers & HtmlAmpBit(Row.Code[1]))) continue;
        const size_t First = S.find(Row.Code, FirstAmp);
        if (First == std::u16string::npos || S.find(u';', First) == std::u16string::npos) continue;
        // Searching goes on after each inserted name, never inside it: names are data, and
        // one that holds its own code would otherwise be expanded for ever.
        Out.assign(S, 0, FirstAmp);
        size_t From = FirstAmp;
        for (;;) {
            const size_t At = S.find(Row.Code, From);
            const size_t Semi = At == std::u16string::npos ? At : S.find(u';', At);
            if (Semi == std::u16string::npos) {
                Out.append(S, From);
                break;
            }
            Out.append(S, From, At - From);
            const size_t NumberAt = At + 2;
            const std::u16string Number = S.substr(NumberAt, Semi - NumberAt);
            const INT Value = HtmlAtoi(Number.c_str());
            if (Number.empty() || Value == 0) {
                // The code and its number go, the ";" stays, and this code is done with.
                Out.append(S, Semi);
                break;
            }
            const TCHAR* Found = Row.Lookup(Value);
            Out.append(Found ? Found : u"-");
            From = Semi + 1;
        }
        S.swap(Out);
        // An inserted name may hold further codes.
        Followers = HtmlAmpFollowers(S, FirstAmp);
    }
}
