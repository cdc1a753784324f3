// ZCEditBox: the single-line edit box (text model, keys, mouse, IME relay). Painting is in
// ZEditBoxPaint.cpp.
#include "ZEditBox.h"

#include <algorithm>
#include <string>
#include <vector>

#include "EngineGlobals.h"
#include "UnCanvas.h"
#include "UIScript.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "VirtualKeys.h"
#include "ZCandidateBox.h"
#include "ZChineseIME.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZIME.h"
#include "ZThaiSequence.h"
#include "ZWndPrivate.h"

// ---- Text buffers that forget what they held ------------------------------------------------
//
// Every change of a part goes through these helpers: a buffer is overwritten with zeros before
// it is given back or shrinks, so no copy of the text (a password above all) stays behind in
// freed or unused memory of the box.

namespace EditText {

// Zeroes every unit the buffer owns, including the slack between size and capacity: the resize to
// capacity stays inside the current allocation, so nothing moves. The string ends empty but keeps
// its capacity, so later appends can reuse the zeroed buffer.
void Wipe(FString& S) {
    std::u16string& D = S.GetStd();
    D.resize(D.capacity(), 0);
    std::fill(D.begin(), D.end(), u'\0');
    D.clear();
}

// Grows D (wiping the old buffer) so that Extra more units fit without reallocating.
void Reserve(std::u16string& D, size_t Extra) {
    // Enough room already: nothing moves. For example, size 10, capacity 15 and Extra 5 gives 15
    // <= 15 and returns.
    if (D.size() + Extra <= D.capacity()) return;
    std::u16string N;
    // The new capacity is the largest of double the old capacity, the size needed, and 32. For
    // example, capacity 15, size 10 and Extra 20 gives max(30, 30, 32) = 32.
    N.reserve(std::max<size_t>({D.capacity() * 2, D.size() + Extra, 32}));
    N.append(D);
    // The used units of the old buffer are zeroed before the swap hands that buffer to N, which
    // frees it at the end of the scope.
    std::fill(D.begin(), D.end(), u'\0');
    D.swap(N);  // N now holds the old, wiped buffer and frees it
}

// Wipes first, so a null text or a length of 0 or less leaves S empty. Reserving before the append
// keeps the append from reallocating outside these helpers.
void Assign(FString& S, const TCHAR* Text, INT Len) {
    Wipe(S);
    if (!Text || Len <= 0) return;
    std::u16string& D = S.GetStd();
    Reserve(D, (size_t)Len);
    D.append(Text, (size_t)Len);
}

// A null text or a non-positive length changes nothing.
void Append(FString& S, const TCHAR* Text, INT Len) {
    if (!Text || Len <= 0) return;
    std::u16string& D = S.GetStd();
    Reserve(D, (size_t)Len);
    D.append(Text, (size_t)Len);
}

// Reserve leaves room for the insert at the front, so shifting the old units right happens inside
// the same allocation.
void Prepend(FString& S, const TCHAR* Text, INT Len) {
    if (!Text || Len <= 0) return;
    std::u16string& D = S.GetStd();
    Reserve(D, (size_t)Len);
    D.insert(0, Text, (size_t)Len);
}

// Erases Count units at Pos and zeroes the units the string no longer uses.
void Erase(FString& S, INT Pos, INT Count) {
    // A negative Pos, a Pos at or past the end, or a non-positive Count is ignored. A Count
    // running past the end is cut by std::erase: "abcdef" with Pos 4 and Count 5 becomes "abcd".
    std::u16string& D = S.GetStd();
    if (Pos < 0 || Count <= 0 || Pos >= (INT)D.size()) return;
    const size_t Old = D.size();
    D.erase((size_t)Pos, (size_t)Count);
    const size_t New = D.size();
    // Growing back to the old size with zeros overwrites the units the erase left behind, then the
    // string shrinks again. For example, "abcdef" with erase(1, 2) holds "adef"; this step zeroes
    // positions 4 and 5.
    D.resize(Old, u'\0');
    D.resize(New);
}

INT Len(const FString& S) { return S.Len(); }

}  // namespace EditText

using namespace EditText;

namespace {

UBOOL IsDigit(TCHAR C) { return C >= '0' && C <= '9'; }

// The plain printable range typed characters are taken from: Latin-1 without the control
// characters (0x7F and 0x80-0x9F). Thai comes only through the Thai check, other scripts
// only through the input method.
UBOOL IsPlainPrintable(TCHAR C) { return C >= 0x20 && C <= 0xFF && !(C >= 0x7F && C <= 0x9F); }

// Display width of a Thai cell with font 0 of the viewport canvas (0 without one).
INT ThaiCellWidth(const ThaiCharacter& Cell) {
    UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
    return Canvas ? Cell.GetWidth(Canvas->GetFontExact(0)) : 0;
}

// Counts commas among the first N units, stopping early at a terminating zero.
INT CountCommas(const TCHAR* S, INT N) {
    INT C = 0;
    for (INT i = 0; i < N && S[i]; i++)
        if (S[i] == ',') C++;
    return C;
}

}  // namespace

// ---- Construction ---------------------------------------------------------------------------

ZCEditBox::ZCEditBox() : ZCEditBox(0, nullptr, 1, 0, 0, 0) {}

// All six options come from the caller; the default constructor passes type 0, no back texture,
// popup above, no extra width, not English-only and no chat mark.
ZCEditBox::ZCEditBox(INT EditType, const TCHAR* BackTextureName, INT ImePopupAbove, INT ExtraWidth, INT EnglishOnly,
                     INT ChatMarkOn) {
    m_nEditType = EditType;
    if (BackTextureName && *BackTextureName) m_pBackTexture = LoadTexture(BackTextureName, 1);
    m_bIMEPopupAbove = ImePopupAbove;
    m_nExtraWidth = ExtraWidth;
    // Under the English language type the box is English-only whatever the caller passed.
    m_bEnglishOnly = (GLanguageType == LANG_English) ? 1 : EnglishOnly;
    m_bChatMarkOn = ChatMarkOn;
    m_bShowCaret = 1;
    m_bCanType = 1;
    m_bCaretPhase = 1;
    m_bFirstClickSelects = 1;
    m_nReadingCursor = -1;
}

// The text is wiped before the window is destroyed, so no copy outlives the object.
ZCEditBox::~ZCEditBox() {
    WipeAll();
    ConditionalDestroy();
}

// Wipes every text part, including the composition, reading and join buffers, and the Thai cells
// built from the text.
void ZCEditBox::WipeAll() {
    Wipe(m_LeftString);
    Wipe(m_RightString);
    Wipe(m_TextBuffer);
    Wipe(m_CompositionString);
    Wipe(m_ReadingString);
    WipeCells(m_LeftCells);
    WipeCells(m_RightCells);
}

// A count of 0 or less is ignored, so a set limit cannot be removed this way. Can-type is
// re-evaluated at once against the new limit.
void ZCEditBox::SetLimitedCharNum(INT Count) {
    if (Count <= 0) return;
    m_nLimitCharNum = Count;
    EvaluateLimit();
}

void ZCEditBox::SetDefaultString(const TCHAR* Text) { m_DefaultString = Text; }

void ZCEditBox::SetEditType(INT Type) {
    m_nEditType = Type;
    // The input method's protection (Password, ID) follows the new type at the next focus.
    if (m_pIMEManager) {
        m_pIMEManager->m_nEditType = Type;
        if (ZCIME* Language = m_pIMEManager->GetLanguageIME()) Language->m_nEditType = Type;
    }
}

// ---- Small measures ---------------------------------------------------------------------------

INT ZCEditBox::GetTextWidth(const TCHAR* Text) {
    // Null or empty text measures 0.
    if (!Text || !*Text) return 0;
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    // The text measure leaves out trailing blanks (a wrapped line ends there); in a box a
    // typed blank moves the caret, so those count with their glyph width.
    INT W = Size.Width;
    // Walks back over trailing blanks and adds one blank's width for each. For example, "ab  "
    // measures as "ab" plus two blank widths.
    for (INT i = appStrlen(Text) - 1; i >= 0 && Text[i] == ' '; i--) {
        FTextSize Blank;
        ZCGDevice::GetCharSize(&Blank, ' ');
        W += Blank.Width;
    }
    return W;
}

INT ZCEditBox::CharWidth(TCHAR C) const {
    // A password box measures every character as '*', so widths match what is drawn.
    const TCHAR Buf[2] = {IsPassword() ? (TCHAR)'*' : C, 0};
    return GetTextWidth(Buf);
}

// Start is clamped to 0 and Count is cut at the end of the part. For example, length 5, Start 3
// and Count 10 measures 2 units. A password part is Count times the width of '*'.
INT ZCEditBox::PartWidth(const FString& Part, INT Start, INT Count) const {
    const INT N = Part.Len();
    if (Start < 0) Start = 0;
    if (Start >= N) return 0;
    if (Count > N - Start) Count = N - Start;
    if (Count <= 0) return 0;
    if (IsPassword()) return appTextExtent((SQWORD)Count * CharWidth('*'));
    return GetTextWidth(*Part.Mid(Start, Count));
}

// ---- Measures that stop early ----------------------------------------------------------------
// Often all that is wanted is whether the text passes a width, a box wide; the text may be far
// longer (SetString takes any length). These measure growing pieces from the start and stop
// as soon as the answer is known, so a long text costs about what fits in the box. A text's
// width only grows as it grows at its end, so a piece wider than Cap means the whole is too.

INT ZCEditBox::PartWidthUpTo(const FString& Part, INT Cap) const {
    const INT N = Part.Len();
    // Piece sizes start at 64 and double until they pass half the length; then the whole part is
    // measured. For N = 300 the sizes are 64, 128, 256 and 300. For N = 50 only 50 is measured.
    // For N = 0 the result is 0.
    for (INT Take = std::min(N, 64);; Take = (Take > N / 2) ? N : Take * 2) {
        const INT W = PartWidth(Part, 0, Take);
        if (W > Cap || Take >= N) return W;
    }
}

// Measures left, composition and right in display order and stops once Cap is passed. The result
// is exact only when it is at most Cap; past Cap it only tells that the text is too wide. The
// right part gets only the cap that remains.
INT ZCEditBox::TextWidthUpTo(INT Cap, const TCHAR* Composition) const {
    const INT L = PartWidthUpTo(m_LeftString, Cap);
    if (L > Cap) return L;
    const INT C = Composition ? GetTextWidth(Composition) : 0;
    if (L + C > Cap) return L + C;
    return appAddExtent(L + C, PartWidthUpTo(m_RightString, Cap - L - C));
}

INT ZCEditBox::IsThai() const { return GLanguageType == LANG_Thai; }

// -1 when there are no console services, which matches no input-method kind the box tests for.
INT ZCEditBox::GetIMEKind() const { return GConsoleServices ? GConsoleServices->GetIMEIndicatorType() : -1; }

// Extra width counts only when positive.
INT ZCEditBox::GetTextRoom() const { return BoxWidth() + (m_nExtraWidth > 0 ? m_nExtraWidth : 0); }

// Under the Thai language type this counts display cells, so a base letter with its marks is one
// character.
INT ZCEditBox::GetCharCount(const TCHAR* Text) {
    if (!Text) return 0;
    if (GLanguageType != LANG_Thai) return appStrlen(Text);
    TArray<ThaiCharacter> Cells;
    FString Converted;
    ZCGDevice::MakeThaiCharArray(Text, Cells, Converted);
    // Without a canvas to split with, every code unit counts.
    return Cells.Num() ? Cells.Num() : appStrlen(Text);
}

// Counts in the same units as GetCharCount, which the character limit is compared against.
INT ZCEditBox::TextCount() const {
    if (!IsThai()) return m_LeftString.Len() + m_RightString.Len();
    return GetCharCount(*m_LeftString) + GetCharCount(*m_RightString);
}

// The number of code units of the last character on the left: 1, or in Thai the size of the last
// cell. Clamped to the part length, so a 3-unit cell with only 2 units left gives 2.
INT ZCEditBox::LastLeftUnits() const {
    const INT N = m_LeftString.Len();
    if (N <= 0) return 0;
    INT U = 1;
    if (IsThai() && m_LeftCells.Num()) U = m_LeftCells.Last().GetCharCount();
    return std::clamp(U, 1, N);
}

INT ZCEditBox::FirstRightUnits() const {
    const INT N = m_RightString.Len();
    if (N <= 0) return 0;
    INT U = 1;
    if (IsThai() && m_RightCells.Num()) U = m_RightCells(0).GetCharCount();
    return std::clamp(U, 1, N);
}

INT ZCEditBox::LeadingWidth(INT Count) const {
    // The first Count characters of left + right, measured without joining the parts.
    const INT L = m_LeftString.Len();
    if (Count <= L) return PartWidth(m_LeftString, 0, Count);
    return PartWidth(m_LeftString) + PartWidth(m_RightString, 0, Count - L);
}

// Each cell is overwritten with a default cell before the array is emptied.
void ZCEditBox::WipeCells(TArray<ThaiCharacter>& Cells) {
    for (INT i = 0; i < Cells.Num(); i++) Cells(i) = ThaiCharacter();
    Cells.Empty();
}

// Keeps the offset between 0 and the total text length.
void ZCEditBox::AdvanceScroll(INT Units) {
    const INT Max = m_LeftString.Len() + m_RightString.Len();
    m_nScrollOffset = std::clamp(m_nScrollOffset + Units, 0, Max);
}

void ZCEditBox::SetLeft(const FString& Text) { Assign(m_LeftString, *Text, Text.Len()); }

void ZCEditBox::SetRight(const FString& Text) { Assign(m_RightString, *Text, Text.Len()); }

// Does nothing outside Thai. The converted text the builder writes is wiped after each part, since
// it is another copy of the text.
void ZCEditBox::RebuildThaiCells() {
    if (!IsThai()) return;
    FString Converted;
    WipeCells(m_LeftCells);
    WipeCells(m_RightCells);
    ZCGDevice::MakeThaiCharArray(*m_LeftString, m_LeftCells, Converted);
    Wipe(Converted);
    ZCGDevice::MakeThaiCharArray(*m_RightString, m_RightCells, Converted);
    Wipe(Converted);
}

// Without a limit, can-type is left as it is; width checks elsewhere set it.
void ZCEditBox::EvaluateLimit() {
    if (m_nLimitCharNum > 0) m_bCanType = TextCount() < m_nLimitCharNum ? 1 : 0;
}

// The manager reports 0 from IsCompositionEnd while a composition is open. Without a manager the
// box never counts as composing.
INT ZCEditBox::IsComposing() const { return m_pIMEManager && m_pIMEManager->IsCompositionEnd() == 0; }

INT ZCEditBox::CompositionEnded() const { return !IsComposing(); }

// ---- Text ------------------------------------------------------------------------------------

const TCHAR* ZCEditBox::GetString() {
    // Joins left and right into m_TextBuffer. The returned pointer is into that member, and an
    // empty text gives null rather than "".
    guard(ZCEditBox::GetString);
    Assign(m_TextBuffer, *m_LeftString, m_LeftString.Len());
    Append(m_TextBuffer, *m_RightString, m_RightString.Len());
    if (IsNumber()) {
        std::u16string& D = m_TextBuffer.GetStd();
        const INT Old = (INT)D.size();
        INT O = 0;
        // Compacts in place, skipping commas. For example, "1,234" leaves O = 4, and the Erase
        // that follows zeroes the stale tail unit.
        for (INT i = 0; i < Old; i++)
            if (D[i] != ',') D[O++] = D[i];
        Erase(m_TextBuffer, O, Old - O);
    }
    return m_TextBuffer.Len() ? *m_TextBuffer : nullptr;
    unguard;
}

void ZCEditBox::NotifyEditBoxChange() {
    guard(ZCEditBox::NotifyEditBoxChange);
    if (UUIScript* Script = GetUIScript()) Script->eventOnChangeEditBox(GetWindowName());
    unguard;
}

// Besides the text, this resets scrolling, the selection and can-type. The reading string is left
// as it is.
void ZCEditBox::Clear() {
    guard(ZCEditBox::Clear);
    Wipe(m_LeftString);
    Wipe(m_RightString);
    Wipe(m_CompositionString);
    Wipe(m_TextBuffer);
    m_nScrollOffset = 0;
    m_nEndScrollOffset = 0;
    m_nSelectCount = 0;
    m_nSelectWidth = 0;
    m_bCanType = 1;
    WipeCells(m_LeftCells);
    WipeCells(m_RightCells);
    unguard;
}

// Nothing happens while the box cannot type or when Text is null.
void ZCEditBox::SetString(const TCHAR* Text, INT Append_) {
    guard(ZCEditBox::SetString);
    if (!m_bCanType || !Text) return;
    FString Taken;
    if (IsNumber()) {
        // Digits only, and never more than the number buffers hold. The character limit does
        // not cut a set text: like any box, a Number box takes it whole and can type goes to 0.
        INT Existing = 0;
        for (INT i = 0; i < m_LeftString.Len(); i++) Existing += IsDigit(m_LeftString[i]);
        for (INT i = 0; i < m_RightString.Len(); i++) Existing += IsDigit(m_RightString[i]);
        for (const TCHAR* P = Text; *P; P++)
            if (IsDigit(*P)) Taken += *P;
        // With E digits already in the box, at most NUMBER_MAX_DIGITS - E new digits stay. A
        // negative room gives 0, and an empty result returns before any change.
        const INT Keep = std::clamp(NUMBER_MAX_DIGITS - Existing, 0, Taken.Len());
        if (Keep < Taken.Len()) Erase(Taken, Keep, Taken.Len() - Keep);
        if (!Taken.Len()) return;
    } else {
        Assign(Taken, Text, appStrlen(Text));
    }
    // Set text always goes into the left part: appended at the caret, or placed at the start of
    // the left part.
    if (Append_) Append(m_LeftString, *Taken, Taken.Len());
    else Prepend(m_LeftString, *Taken, Taken.Len());
    Wipe(Taken);
    RebuildThaiCells();
    NotifyEditBoxChange();
    // Number boxes regroup the digits with commas after the change.
    if (IsNumber()) UpdateText();
    ScrollAfterInsertion();
    EvaluateLimit();
    unguard;
}

void ZCEditBox::ScrollAfterInsertion() {
    // The scroll offset steps forward (a character, in Thai the cell that starts there) while
    // the left part from the offset on is wider than the box. Measuring the whole rest at each
    // step would cost the text's length squared; as the shown width only shrinks while the
    // offset grows, the first offset of those steps that fits is searched for instead, from
    // the far end, where the shown part is short: an insertion measures about what is shown.
    const INT Limit = BoxWidth() - 12;
    const INT L = m_LeftString.Len();
    const INT Max = L + m_RightString.Len();
    // The offset is already at or past the caret, so no left text is shown and none can overflow.
    if (m_nScrollOffset >= L) return;
    // The offsets the steps visit, up to the first at or past the end of the left part.
    std::vector<INT> Steps;
    // Thai lists its steps cell by cell, as a cell's units cannot be split. Other languages step
    // one unit at a time and use no list.
    if (IsThai() && m_LeftCells.Num()) {
        INT Units = 0, Cell = 0;
        for (INT S = m_nScrollOffset;;) {
            Steps.push_back(S);
            if (S >= L) break;
            // The cell that starts at or after the offset.
            while (Cell < m_LeftCells.Num() && Units < S) Units += m_LeftCells(Cell++).GetCharCount();
            const INT Step = Cell < m_LeftCells.Num() ? std::max(1, m_LeftCells(Cell).GetCharCount()) : 1;
            S = std::min(S + Step, Max);
        }
    }
    // Without a list there is one step per unit, both ends included. For example, offset 2 and L =
    // 6 gives Count 5, the offsets 2 to 6.
    const INT Count = Steps.empty() ? L - m_nScrollOffset + 1 : (INT)Steps.size();
    auto Offset = [&](INT i) { return Steps.empty() ? m_nScrollOffset + i : Steps[i]; };
    // An offset at or past the left part's end shows no left text and so always fits.
    auto Fits = [&](INT i) { return Offset(i) >= L || PartWidth(m_LeftString, Offset(i)) <= Limit; };
    // The last step fits (it is past the left part). Bracket the first that fits from the end
    // with doubling strides (No = -1: none known not to fit yet), then halve the bracket.
    INT No = -1, Yes = Count - 1;
    // Tries Yes-1, then 2 further, then 4 further, and so on. Each fitting try becomes the new
    // Yes, and the first try that does not fit becomes No. Tries never go below No + 1.
    for (INT Stride = 1; Yes - No > 1; Stride *= 2) {
        const INT Try = std::max(No + 1, Yes - Stride);
        if (!Fits(Try)) {
            No = Try;
            break;
        }
        Yes = Try;
        if (Stride > Count) break;
    }
    // The rule held here: index No does not fit (or is -1) and index Yes fits. Halving keeps it
    // until the two are adjacent.
    while (Yes - No > 1) {
        const INT Mid = No + (Yes - No) / 2;
        if (Fits(Mid)) Yes = Mid;
        else No = Mid;
    }
    // If the current offset already fits, Yes reaches 0 and the offset stays where it was.
    m_nScrollOffset = Offset(Yes);
}

// Index runs across left, composition and right as shown. For example, with L = 3, C = 2 and R =
// 4, index 4 is composition unit 1 and index 6 is right unit 1.
void ZCEditBox::DeleteString(INT Index) {
    guard(ZCEditBox::DeleteString);
    NotifyEditBoxChange();
    const INT L = m_LeftString.Len(), C = m_CompositionString.Len(), R = m_RightString.Len();
    if (Index < 0 || Index >= L + C + R) return;
    if (Index < L) {
        Erase(m_LeftString, Index, 1);
        RebuildThaiCells();
        ScrollAfterInsertion();
    } else if (Index < L + C) {
        Erase(m_CompositionString, Index - L, 1);
    } else {
        Erase(m_RightString, Index - L - C, 1);
        RebuildThaiCells();
    }
    EvaluateLimit();
    unguard;
}

// Regroups all digits with commas and keeps the caret after the same digit. Digits past
// NUMBER_MAX_DIGITS are dropped.
void ZCEditBox::UpdateText() {
    guard(ZCEditBox::UpdateText);
    if (!IsNumber()) return;
    const INT N = m_LeftString.Len();
    TCHAR Formatted[NUMBER_BUFFER] = {};
    TCHAR Digits[NUMBER_BUFFER] = {};
    INT D = 0;
    // A leading minus stays in front of the grouped digits (the calculator's display shows
    // negative results).
    const TCHAR First = N ? m_LeftString[0] : m_RightString.Len() ? m_RightString[0] : 0;
    if (First == '-') Digits[D++] = '-';
    for (INT i = 0; i < m_LeftString.Len() && D < NUMBER_MAX_DIGITS; i++)
        if (IsDigit(m_LeftString[i])) Digits[D++] = m_LeftString[i];
    for (INT i = 0; i < m_RightString.Len() && D < NUMBER_MAX_DIGITS; i++)
        if (IsDigit(m_RightString[i])) Digits[D++] = m_RightString[i];
    Digits[D] = 0;
    if (First == '-') {
        Formatted[0] = '-';
        // The sign is written first, and the digits after it are grouped into the rest of the
        // buffer.
        ZCWnd::MakeCommaNumberStr(Formatted + 1, NUMBER_BUFFER - 1, Digits + 1);
    } else {
        ZCWnd::MakeCommaNumberStr(Formatted, NUMBER_BUFFER, Digits);
    }
    const INT FLen = appStrlen(Formatted);
    // Moves the caret by the change in commas before it. For example, left "1234" and right empty
    // gives "1,234", 4 + 1 - 0 = 5, so the caret goes to the end. Left "1,23" and right "4" gives
    // 4 + 1 - 1 = 4, so the caret stays before the "4".
    INT Caret = N + CountCommas(Formatted, std::min(N, FLen)) - CountCommas(*m_LeftString, N);
    Caret = std::clamp(Caret, 0, FLen);
    Assign(m_LeftString, Formatted, Caret);
    Assign(m_RightString, Formatted + Caret, FLen - Caret);
    RebuildThaiCells();
    EvaluateLimit();
    unguard;
}

// Applies only under the Thai input-method kind, and only to characters of classes 1 to 9. The
// sequence rules then decide whether the character may follow the left text.
INT ZCEditBox::CheckThaiInput(TCHAR Ch) {
    if (GetIMEKind() != IMEIND_Thai) return 0;
    const INT Class = ZCIMEManager::GetThaiCharClass(Ch);
    if (Class <= 0 || Class > 9) return 0;
    return ZThaiSequenceAllowedAfter(Ch, *m_LeftString, m_LeftString.Len()) ? 1 : 0;
}

// ---- Typing -----------------------------------------------------------------------------------

INT ZCEditBox::OnChar(WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::OnChar);
    (void)LParam;
    const TCHAR Ch = (TCHAR)WParam;
    if (!IsEnableWindow()) return 1;
    // Backspace (8) is not refused for a full box, and neither is typing over a selection, as that
    // selection is about to be replaced.
    if (Ch != 8 && !m_bCanType && m_nSelectWidth <= 0) return 1;
    if (IsNumber() && !IsDigit(Ch)) return 1;
    // Values above 16 bits would be cut by the TCHAR cast, so they are refused.
    if (WParam > 0xFFFF) return 1;
    const INT Kind = GetIMEKind();
    // Plain printable Latin-1 is taken under any kind. Units above 0x81 are taken only under kind
    // E001, and Thai only when CheckThaiInput allows it.
    const UBOOL bTake = IsPlainPrintable(Ch) || (Kind == IMEIND_ChineseE001 && Ch > 0x81) || (Kind == IMEIND_Thai && CheckThaiInput(Ch));
    if (!bTake) return 1;
    // The selection is removed first, so the text it frees counts for the limit check.
    DeleteSelection();
    // For example, a limit of 10 with 10 characters present gives 10 < 11, and the character is
    // refused.
    if (m_nLimitCharNum > 0 && m_nLimitCharNum < TextCount() + 1) return 1;
    if (IsNumber() && m_LeftString.Len() + m_RightString.Len() >= NUMBER_BUFFER - 1) return 1;

    const UBOOL bWasEmpty = m_LeftString.Len() == 0;
    Append(m_LeftString, &Ch, 1);
    NotifyEditBoxChange();
    // A '"' typed into an empty chat box is reported to the parent.
    if (bWasEmpty && m_nEditType == EBT_Chat && Ch == '"') NotifyParent(EBN_QuoteFirst);
    RebuildThaiCells();
    if (IsNumber()) UpdateText();

    // The shown left part now overflows the box, so scrolling moves forward.
    if (PartWidth(m_LeftString, m_nScrollOffset) > BoxWidth()) {
        INT Step = 1;
        if (IsThai() && m_LeftCells.Num()) {
            INT Units = 0, Cell = 0;
            while (Cell < m_LeftCells.Num() && Units < m_nScrollOffset) Units += m_LeftCells(Cell++).GetCharCount();
            if (Cell < m_LeftCells.Num()) {
                Step = m_LeftCells(Cell).GetCharCount();
                if (Cell + 1 < m_LeftCells.Num() && ThaiCellWidth(m_LeftCells(Cell + 1)) == 0) Step += m_LeftCells(Cell + 1).GetCharCount();
            }
        } else {
            // Steps 1 when the typed character is narrower than the first two shown characters
            // together, else 2. For example, a typed width of 4 against 14 steps 1.
            Step = CharWidth(Ch) < PartWidth(m_LeftString, m_nScrollOffset, 2) ? 1 : 2;
        }
        AdvanceScroll(std::max(1, Step));
        // The end offset is recorded for DoEnd to restore.
        m_nEndScrollOffset = m_nScrollOffset;
    }
    EvaluateLimit();
    return 1;
    unguard;
}

// ---- Caret moves and deletion -------------------------------------------------------------------

void ZCEditBox::MoveCaretLeftOne() {
    // Moves the last character (in Thai, the last cell) from the left part to the front of the
    // right part. The temporary copy is wiped.
    const INT U = LastLeftUnits();
    if (U <= 0) return;
    const INT L = m_LeftString.Len();
    FString Moved(*m_LeftString + (L - U), U);
    Prepend(m_RightString, *Moved, U);
    Wipe(Moved);
    Erase(m_LeftString, L - U, U);
    RebuildThaiCells();
}

// Moves the first character (in Thai, the first cell) to the end of the left part.
void ZCEditBox::MoveCaretRightOne() {
    const INT U = FirstRightUnits();
    if (U <= 0) return;
    Append(m_LeftString, *m_RightString, U);
    Erase(m_RightString, 0, U);
    RebuildThaiCells();
}

void ZCEditBox::DeleteFirstRight() {
    // Delete without a selection: Thai removes the first cell; other languages move the
    // caret right and take the character back out.
    if (!m_RightString.Len()) return;
    if (IsThai()) {
        Erase(m_RightString, 0, FirstRightUnits());
        NotifyEditBoxChange();
        RebuildThaiCells();
        return;
    }
    const INT Before = m_LeftString.Len();
    DoRight(0);
    // Only when DoRight really moved a character and no composition is open is it backspaced out.
    // That way the scroll handling of DoBackspace applies to a forward delete too.
    if (m_LeftString.Len() > Before && CompositionEnded()) DoBackspace();
}

void ZCEditBox::DoBackspace() {
    guard(ZCEditBox::DoBackspace);
    // Commas at the caret move to the right part, so the unit deleted is a digit. For example,
    // left "12," and right "3" becomes left "12" and right ",3" before the "2" is deleted.
    while (IsNumber() && m_LeftString.Len() && m_LeftString[m_LeftString.Len() - 1] == ',') {
        // The comma goes over to the right part; the digit before it is the one deleted.
        const TCHAR Comma = ',';
        Prepend(m_RightString, &Comma, 1);
        Erase(m_LeftString, m_LeftString.Len() - 1, 1);
    }
    const INT N = m_LeftString.Len();
    if (!N) return;
    // The width of the character about to be deleted, measured before the erase.
    const INT U = CharWidth(m_LeftString[N - 1]);
    INT& S = m_nScrollOffset;
    // Scroll is adjusted only when the box is scrolled.
    if (S > 0) {
        const INT SL = std::min(S, N);
        const INT Shown = PartWidth(m_LeftString, SL);
        const INT Limit = BoxWidth() - 12;
        if (IsThai() && m_LeftCells.Num()) {
            // Cells of left[0, s).
            INT Units = 0, Cells = 0;
            while (Cells < m_LeftCells.Num() && Units + m_LeftCells(Cells).GetCharCount() <= SL)
                Units += m_LeftCells(Cells++).GetCharCount();
            const INT E = Cells >= 1 ? ThaiCellWidth(m_LeftCells(Cells - 1)) : 0;
            const INT L2 = Cells >= 2 ? E + ThaiCellWidth(m_LeftCells(Cells - 2)) : 0;
            const INT LastUnits = Cells >= 1 ? m_LeftCells(Cells - 1).GetCharCount() : 1;
            const INT TwoUnits = Cells >= 2 ? LastUnits + m_LeftCells(Cells - 2).GetCharCount() : LastUnits;
            // Thai cases, counted in cells. A deleted width of 12 or more with the two cells
            // before the offset measuring 7 to 12 moves the offset back two cells. The next two
            // cases keep it, and any other case moves it back one cell.
            if (U >= 12 && L2 >= 7 && L2 <= 12) {
                S = std::max(0, S - TwoUnits);
                m_nEndScrollOffset = std::max(0, m_nEndScrollOffset - TwoUnits);
            } else if (U < 12 && E > 11 && Shown >= Limit) {
            } else if (U < E && Shown >= Limit) {
            } else {
                S = std::max(0, S - LastUnits);
                m_nEndScrollOffset = std::max(0, m_nEndScrollOffset - LastUnits);
            }
        } else {
            // Same cases as Thai, counted in units: back two, keep, keep, or back one.
            const INT E = CharWidth(m_LeftString[SL - 1]);
            const INT L2 = SL >= 2 ? PartWidth(m_LeftString, SL - 2, 2) : 0;
            if (U >= 12 && L2 >= 7 && L2 <= 12) {
                S = std::max(0, S - 2);
                m_nEndScrollOffset = std::max(0, m_nEndScrollOffset - 2);
            } else if (U < 12 && E > 11 && Shown >= Limit) {
            } else if (U < E && Shown >= Limit) {
            } else {
                S = std::max(0, S - 1);
                m_nEndScrollOffset = std::max(0, m_nEndScrollOffset - 1);
            }
        }
    }
    // The erase comes after the scroll choice, which measured the text before the deletion.
    Erase(m_LeftString, N - 1, 1);
    NotifyEditBoxChange();
    // A deletion always frees room, so typing is allowed again.
    m_bCanType = 1;
    RebuildThaiCells();
    // When the whole text plus the composition fits the box, scrolling returns to the start.
    if (TextWidthUpTo(BoxWidth(), *m_CompositionString) <= BoxWidth()) m_nScrollOffset = 0;
    // Number boxes regroup unless at most one unit remains.
    if (IsNumber() && m_LeftString.Len() + m_RightString.Len() > 1) UpdateText();
    // An offset left past the end of the text is reset to 0.
    if (m_nScrollOffset > m_LeftString.Len() + m_RightString.Len()) m_nScrollOffset = 0;
    unguard;
}

// A selection takes precedence over the next character. After the delete, a comma at the caret is
// stepped over.
void ZCEditBox::DoDelete() {
    guard(ZCEditBox::DoDelete);
    if (!DeleteSelection() && !m_bSelecting && m_RightString.Len()) DeleteFirstRight();
    if (IsNumber() && m_RightString.Len() && m_RightString[0] == ',') DoRight(0);
    EvaluateLimit();
    unguard;
}

// m_nSelectCount > 0 counts selected characters right of the caret, and < 0 those left of it. With
// Shift held, left shrinks a right selection or grows a left one, and the caret stays put.
void ZCEditBox::DoLeft(UBOOL bSelecting) {
    guard(ZCEditBox::DoLeft);
    if (bSelecting) {
        if (m_nSelectCount > 0) {
            const INT Idx = std::min(m_nSelectCount, m_RightString.Len()) - 1;
            if (Idx >= 0) m_nSelectWidth = appAddExtent(m_nSelectWidth, -CharWidth(m_RightString[Idx]));
            m_nSelectCount--;
        } else if (-m_nSelectCount < m_LeftString.Len()) {
            const INT Idx = m_LeftString.Len() + m_nSelectCount - 1;
            m_nSelectWidth = appAddExtent(m_nSelectWidth, CharWidth(m_LeftString[Idx]));
            m_nSelectCount--;
            // When the selection reaches the box's left edge, the view scrolls back by one.
            if (m_nCaretX - m_nSelectWidth <= 0) m_nScrollOffset = std::max(0, m_nScrollOffset - 1);
        }
        return;
    }
    m_nSelectCount = m_nSelectWidth = 0;
    // While a composition is open, the caret stays put, except under the Chinese kinds from E001
    // to E020.
    if (IsComposing() && !(GetIMEKind() >= IMEIND_ChineseE001 && GetIMEKind() <= IMEIND_ChineseE020)) return;
    if (!m_LeftString.Len()) return;
    // With the caret within 12 of the left edge, the view scrolls back by the character being
    // moved.
    if (m_nCaretX <= 12) m_nScrollOffset = std::max(0, m_nScrollOffset - LastLeftUnits());
    MoveCaretLeftOne();
    // The caret jumps over a comma. For example, left "12," and right "345" becomes left "12" and
    // right ",345", then left "1" and right "2,345".
    if (IsNumber() && m_RightString.Len() && m_RightString[0] == ',' && m_LeftString.Len()) MoveCaretLeftOne();
    unguard;
}

void ZCEditBox::DoRight(UBOOL bSelecting) {
    guard(ZCEditBox::DoRight);
    if (bSelecting) {
        if (m_nSelectCount < 0) {
            if (m_LeftString.Len() >= -m_nSelectCount) {
                const INT Idx = m_LeftString.Len() + m_nSelectCount;
                m_nSelectWidth = appAddExtent(m_nSelectWidth, -CharWidth(m_LeftString[Idx]));
                m_nSelectCount++;
            }
        } else if (m_nSelectCount < m_RightString.Len()) {
            m_nSelectWidth = appAddExtent(m_nSelectWidth, CharWidth(m_RightString[m_nSelectCount]));
            m_nSelectCount++;
            const INT P = LeadingWidth(m_nScrollOffset);
            // When the selection's end comes within 10 of the right edge, the view scrolls forward
            // one.
            if (m_nCaretX + m_nSelectWidth + PartWidth(m_LeftString) - P >= BoxWidth() - 10) AdvanceScroll(1);
        }
        return;
    }
    m_nSelectCount = m_nSelectWidth = 0;
    if (IsComposing() && !(GetIMEKind() >= IMEIND_ChineseE001 && GetIMEKind() <= IMEIND_ChineseE020)) return;
    if (!m_RightString.Len()) return;
    // With the caret within 12 of the right edge, the view scrolls forward by the character being
    // passed.
    if (BoxWidth() - 12 <= m_nCaretX) AdvanceScroll(FirstRightUnits());
    MoveCaretRightOne();
    // The caret moves past a comma so it does not rest in front of one.
    if (IsNumber() && m_RightString.Len() && m_RightString[0] == ',') MoveCaretRightOne();
    unguard;
}

// With Shift, the whole left part is selected as a positive count. After the move below those
// characters lie right of the caret, which is where a positive count points.
void ZCEditBox::DoHome(UBOOL bSelecting) {
    if (bSelecting) {
        m_nSelectWidth = PartWidth(m_LeftString);
        m_nSelectCount = m_LeftString.Len();
    } else {
        m_nSelectCount = m_nSelectWidth = 0;
    }
    // While composing (non-Chinese kinds), the selection is set but the text does not move.
    if (IsComposing() && !(GetIMEKind() >= IMEIND_ChineseE001 && GetIMEKind() <= IMEIND_ChineseE020)) return;
    Prepend(m_RightString, *m_LeftString, m_LeftString.Len());
    Wipe(m_LeftString);
    RebuildThaiCells();
    m_nScrollOffset = 0;
}

// Mirror of DoHome. The right part is selected as a negative count, which after the move lies left
// of the caret.
void ZCEditBox::DoEnd(UBOOL bSelecting) {
    if (bSelecting) {
        m_nSelectWidth = PartWidth(m_RightString);
        m_nSelectCount = -m_RightString.Len();
    } else {
        m_nSelectCount = m_nSelectWidth = 0;
    }
    if (IsComposing() && !(GetIMEKind() >= IMEIND_ChineseE001 && GetIMEKind() <= IMEIND_ChineseE020)) return;
    Append(m_LeftString, *m_RightString, m_RightString.Len());
    Wipe(m_RightString);
    RebuildThaiCells();
    // Restores the scroll recorded at the last overflowing input, no further than the text's
    // length.
    m_nScrollOffset = std::min(m_nEndScrollOffset, m_LeftString.Len());
}

// The selection is cleared first; its count decides what goes. A right selection is erased cell by
// cell. A left one is backspaced, so the comma and scroll handling of DoBackspace apply. Returns
// whether there was a selection.
INT ZCEditBox::DeleteSelection() {
    guard(ZCEditBox::DeleteSelection);
    const INT Count = m_nSelectCount;
    m_nSelectCount = 0;
    m_nSelectWidth = 0;
    if (Count > 0) {
        for (INT i = 0; i < Count && m_RightString.Len(); i++) {
            Erase(m_RightString, 0, FirstRightUnits());
            RebuildThaiCells();
        }
        NotifyEditBoxChange();
        if (IsNumber()) UpdateText();
    } else if (Count < 0) {
        for (INT i = 0; i < -Count && m_LeftString.Len(); i++) {
            const INT Units = LastLeftUnits();
            // A selected character is as many backspaces as units in the last cell.
            for (INT u = 0; u < Units && m_LeftString.Len(); u++) DoBackspace();
        }
    }
    if (Count) EvaluateLimit();
    return Count != 0;
    unguard;
}

// ---- Keys ---------------------------------------------------------------------------------------

INT ZCEditBox::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCEditBox::OnKeyDown);
    // A disabled box is not edited by keys either (typing is already refused).
    switch (IsEnableWindow() ? Key : 0) {
    case VK_BACK:
        // Backspace waits for the composition to end, and a selection is deleted instead of the
        // character before the caret.
        if (CompositionEnded() && !DeleteSelection() && m_LeftString.Len()) DoBackspace();
        EvaluateLimit();
        break;
    case VK_RETURN: DoComplete(); break;
    // Shift marks selecting until it is released (OnKeyUp).
    case VK_SHIFT: m_bSelecting = 1; break;
    case VK_END: DoEnd(m_bSelecting); break;
    case VK_HOME: DoHome(m_bSelecting); break;
    case VK_LEFT: DoLeft(m_bSelecting); break;
    case VK_RIGHT: DoRight(m_bSelecting); break;
    case VK_UP:
        if (m_nEditType == EBT_Chat) NotifyParent(EBN_Up);
        break;
    case VK_DOWN:
        if (m_nEditType == EBT_Chat) NotifyParent(EBN_Down);
        break;
    case VK_DELETE: DoDelete(); break;
    case VK_PROCESSKEY:  // a key the input method processes: kind 10 moves the composition box's caret
        if (GetIMEKind() == IMEIND_ChineseE004 && m_pIMEManager && m_pIMEManager->m_pChineseIME) {
            if (ZCCompositeBox* Box = m_pIMEManager->m_pChineseIME->GetCompositeBox()) {
                // Only these two key-data values move the composition box's caret; other values
                // change nothing.
                if ((DWORD)LParam == 0x14B0001u) Box->MoveCaretLeft();
                else if ((DWORD)LParam == 0x14D0001u) Box->MoveCaretRight();
            }
        }
        break;
    default: break;
    }
    // The base handler sees every key, including those handled above.
    ZCWnd::OnKeyDown(Key, LParam);
    return 1;
    unguard;
}

INT ZCEditBox::OnKeyUp(WPARAM Key, LPARAM LParam) {
    (void)LParam;
    // Releasing Shift also clears the shared shift flag of the window system.
    if (Key == VK_SHIFT) {
        m_bSelecting = 0;
        GWndShiftDown = 0;
    }
    return 1;
}

// ---- Completion and commit ------------------------------------------------------------------------

void ZCEditBox::DoComplete() {
    // Enter always resets scrolling.
    guard(ZCEditBox::DoComplete);
    m_nScrollOffset = 0;
    m_nEndScrollOffset = 0;
    if (!m_LeftString.Len() && !m_CompositionString.Len() && !m_RightString.Len()) {
        NotifyParent(EBN_EmptyEnter);
        return;
    }
    // Enter during a composition completes nothing; it belongs to the input method.
    if (m_CompositionString.Len() || IsComposing()) return;
    if (m_bChatMarkOn && !IsPassword()) {
        const TCHAR* Text = GetString();
        if (!Text) return;
        m_ChatMark.UpdateMarkInMatch(appStrlen(Text), Text);
        // When the chat limit is reached, the text is reported to the script and cleared instead
        // of completed.
        if (m_ChatMark.GetChatLimit()) {
            if (UUIScript* Script = GetUIScript()) Script->eventOnChatMarkedEditBox(GetWindowName());
            Clear();
            return;
        }
    }
    // The parent is told first, then the script.
    NotifyParent(EBN_Complete);
    if (UUIScript* Script = GetUIScript()) Script->eventOnCompleteEditBox(GetWindowName());
    unguard;
}

// Joins everything into the left part, leaving the caret at the end. For example, with limit 10,
// left 6, right 2 and composition 3, the total 11 exceeds 10, so the composition is dropped. It is
// wiped either way.
void ZCEditBox::Commit() {
    guard(ZCEditBox::Commit);
    if (!IsThai()) {
        const INT Need = m_CompositionString.Len() + m_RightString.Len() + m_LeftString.Len();
        if (m_nLimitCharNum <= 0 || m_nLimitCharNum >= Need)
            Append(m_LeftString, *m_CompositionString, m_CompositionString.Len());
        Append(m_LeftString, *m_RightString, m_RightString.Len());
        Wipe(m_CompositionString);
        Wipe(m_RightString);
    } else {
        // Thai moves only the right part in; the composition is not touched.
        Append(m_LeftString, *m_RightString, m_RightString.Len());
        Wipe(m_RightString);
        RebuildThaiCells();
        WipeCells(m_RightCells);
    }
    EvaluateLimit();
    unguard;
}

// ---- Focus, timers, lifecycle ----------------------------------------------------------------------

void ZCEditBox::SetFocus() {
    guard(ZCEditBox::SetFocus);
    ZCWnd::SetFocus();
    // The manager is told only when the box really took focus.
    if (HasFocus() && m_pIMEManager) m_pIMEManager->OnSetFocus();
    unguard;
}

void ZCEditBox::KillFocus() {
    guard(ZCEditBox::KillFocus);
    // The next click after refocus selects all again.
    m_bFirstClickSelects = 1;
    // Text is committed before the manager is told focus is lost.
    Commit();
    m_nSelectCount = m_nSelectWidth = 0;
    m_bMouseSelecting = 0;
    if (HasFocus() && m_pIMEManager) m_pIMEManager->OnKillFocus();
    ZCWnd::KillFocus();
    unguard;
}

void ZCEditBox::HideWindow() {
    guard(ZCEditBox::HideWindow);
    const INT bHad = HasFocus();
    if (bHad) KillFocus();
    ZCWnd::HideWindow();
    // Focus passes to the next window only when this box had it.
    if (bHad) SetNextFocusUnderConsole(m_pHandle);
    unguard;
}

INT ZCEditBox::OnTimer(INT ID) {
    // Toggles the caret's blink phase every 500 ms, and fades chat marks every 1000 ms while they
    // are on.
    if (ID == EDITBOX_TIMER_CARET) m_bCaretPhase = !m_bCaretPhase;
    else if (ID == EDITBOX_TIMER_CHATMARK && m_bChatMarkOn) m_ChatMark.ReduceMarkInMatch();
    return 1;
}

INT ZCEditBox::OnCreate() {
    guard(ZCEditBox::OnCreate);
    ZControl::OnCreate();
    static const TCHAR* const Frame[3] = {TEXT("Q5UI_VD3.Etc.inputbox1"), TEXT("Q5UI_VD3.Etc.inputbox2"),
                                          TEXT("Q5UI_VD3.Etc.inputbox3")};
    static const TCHAR* const FrameOff[3] = {TEXT("Q5UI_VD3.Etc.inputbox1_disable"),
                                             TEXT("Q5UI_VD3.Etc.inputbox2_disable"),
                                             TEXT("Q5UI_VD3.Etc.inputbox3_disable")};
    for (INT i = 0; i < 3; i++) {
        m_pFrameTexture[i] = LoadTexture(Frame[i], 1);
        m_pFrameTextureDisable[i] = LoadTexture(FrameOff[i], 1);
    }
    m_pHighLightTexture = LoadTexture(TEXT("Q5UI.MacroWnd.Macro_Line_HighLight"), 1);
    m_nBlinkTimerID = ZSetTimer(EDITBOX_TIMER_CARET, 500);
    Wipe(m_LeftString);
    Wipe(m_RightString);
    Wipe(m_CompositionString);
    m_pSelectTexture = LoadTexture(TEXT("Default.WhiteTexture"), 1);

    const INT Kind = GetIMEKind();
    // The offset goes to the input method with the caret position (OnIMEQueryCaret), placing its
    // windows above or below the box.
    if (m_bIMEPopupAbove) {
        if (Kind == IMEIND_ChineseE006 || Kind == IMEIND_TaiwanE020 || Kind == IMEIND_ChineseE001 ||
            Kind == IMEIND_ChineseE020)
            m_nIMEYOffset = 152;
        else m_nIMEYOffset = (GLanguageType == LANG_Japanese) ? -137 : 137;
    } else {
        m_nIMEYOffset = (GLanguageType == LANG_Taiwanese) ? -17 : 17;
    }

    // Without a manager (registry full) the box takes typed characters but no composition.
    m_pIMEManager = AdoptChild(new ZCIMEManager(m_nEditType), ZWS_SHOW);

    // The chat-mark timer and data exist only for boxes created with chat marks on.
    if (m_bChatMarkOn) {
        m_nChatMarkTimerID = ZSetTimer(EDITBOX_TIMER_CHATMARK, 1000);
        m_ChatMark.ClearData();
    }
    return 1;
    unguard;
}

INT ZCEditBox::OnDestroy() {
    guard(ZCEditBox::OnDestroy);
    m_ChatMark.ClearData();
    // Timers are killed only if they were set, and their IDs are reset.
    if (m_nChatMarkTimerID) ZKillTimer(m_nChatMarkTimerID);
    if (m_nBlinkTimerID) ZKillTimer(m_nBlinkTimerID);
    m_nChatMarkTimerID = m_nBlinkTimerID = 0;
    // The pointer to the manager is dropped before the base class destroys the window.
    m_pIMEManager = nullptr;
    WipeAll();
    ZControl::OnDestroy();
    return 1;
    unguard;
}

// ---- Mouse -------------------------------------------------------------------------------------------

INT ZCEditBox::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::OnLButtonDown);
    (void)WParam;
    // The first click after focus selects the whole left part (negative count) and does not move
    // the caret.
    if (m_bFirstClickSelects) {
        m_nSelectCount = -m_LeftString.Len();
        m_nSelectWidth = PartWidth(m_LeftString);
        return 1;
    }
    const INT X = UnpackPointX(LParam) - m_Rect.X;
    m_nSelectCount = m_nSelectWidth = 0;
    if (X < m_nCaretX) {
        INT Sum = 0;
        const INT Need = m_nCaretX - X;
        // Moves the caret left one character at a time until the widths passed cover the distance
        // to the click. If a move changes nothing (composition open), it stops.
        while (Sum < Need && m_LeftString.Len()) {
            const INT Before = m_LeftString.Len();
            Sum = appAddExtent(Sum, CharWidth(m_LeftString[Before - 1]));
            DoLeft(0);
            if (m_LeftString.Len() == Before) break;
        }
    } else if (X > m_nCaretX) {
        INT Sum = 0;
        const INT Need = X - m_nCaretX;
        while (Sum < Need && m_RightString.Len()) {
            const INT Before = m_RightString.Len();
            Sum = appAddExtent(Sum, CharWidth(m_RightString[0]));
            DoRight(0);
            if (m_RightString.Len() == Before) break;
        }
    }
    // The caret moved under the mouse: the paint places it from the new parts.
    m_nCaretX = PartWidth(m_LeftString, std::min(m_nScrollOffset, m_LeftString.Len()));
    // Starts a mouse drag from the new caret with an empty selection.
    m_bSelecting = 1;
    m_bMouseSelecting = 1;
    m_nSelectCount = m_nSelectWidth = 0;
    return 1;
    unguard;
}

INT ZCEditBox::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::OnMouseMove);
    (void)WParam;
    // Only a drag started by OnLButtonDown selects.
    if (!m_bSelecting || !m_bMouseSelecting) return 1;
    const INT X = UnpackPointX(LParam) - m_Rect.X;
    m_nSelectCount = m_nSelectWidth = 0;
    // Rebuilt from the caret on each move. For example, caret 40 and mouse 25 need 15, so
    // characters of width 6 are taken until 18 >= 15, giving count -3.
    if (X < m_nCaretX) {
        const INT Need = m_nCaretX - X;
        for (INT i = m_LeftString.Len() - 1; i >= 0 && m_nSelectWidth < Need; i--) {
            m_nSelectWidth = appAddExtent(m_nSelectWidth, CharWidth(m_LeftString[i]));
            m_nSelectCount--;
        }
    } else if (X > m_nCaretX) {
        INT Need = X - m_nCaretX;
        if (m_nCaretX == 0) Need += PartWidth(m_RightString, 0, m_nScrollOffset) - PartWidth(m_LeftString);
        for (INT i = 0; i < m_RightString.Len() && m_nSelectWidth < Need; i++) {
            m_nSelectWidth = appAddExtent(m_nSelectWidth, CharWidth(m_RightString[i]));
            m_nSelectCount++;
        }
    }
    const INT V = PartWidth(m_LeftString) + PartWidth(m_RightString) - LeadingWidth(m_nScrollOffset);
    // Dragging within 10 of the right edge scrolls forward while the text overflows; within 10 of
    // the left edge it scrolls back.
    if (X > BoxWidth() - 10 && V > BoxWidth() - 10) AdvanceScroll(1);
    else if (X < 10) m_nScrollOffset = std::max(0, m_nScrollOffset - 1);
    return 1;
    unguard;
}

INT ZCEditBox::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    m_bSelecting = 0;
    m_bMouseSelecting = 0;
    // From now on, clicks place the caret rather than selecting all.
    m_bFirstClickSelects = 0;
    return 1;
}

INT ZCEditBox::OnLButtonDblClick(WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::OnLButtonDblClick);
    (void)WParam;
    (void)LParam;
    // Commit puts all text in the left part, so the selection below covers the whole text.
    Commit();
    m_nSelectCount = -m_LeftString.Len();
    m_nSelectWidth = PartWidth(m_LeftString);
    return 1;
    unguard;
}

INT ZCEditBox::OnDragItem(WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::OnDragItem);
    ZCWnd::OnDragItem(WParam, LParam);
    ZCItem* Item = nullptr;
    ZCWnd* Src = nullptr;
    if (GConsoleServices) GConsoleServices->GetDragDropState(&Item, &Src);
    // With nothing dragged, the message is not handled.
    if (!Item) return 0;
    // A hot-bar shortcut dragged over the box lights it up (macro lines take shortcuts).
    if (Src && appStricmp(Src->GetClass()->GetName(), TEXT("CShortcutItemWnd")) == 0) SetHighLight(1);
    return 1;
    unguard;
}

INT ZCEditBox::OnDragItemEnd(WPARAM WParam, LPARAM LParam) {
    ZCWnd::OnDragItemEnd(WParam, LParam);
    SetHighLight(0);
    return 1;
}

// ---- IME relay ----------------------------------------------------------------------------------------

INT ZCEditBox::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCEditBox::WindowProc);
    // The base control gets the message first; relay messages come here only when it did not take
    // them.
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    switch (Msg) {
    case WM_LBUTTONDBLCLK: return OnLButtonDblClick(WParam, LParam) ? 1 : 0;
    case IMERELAY_COMPOSITION: return OnIMEComposition(WParam);
    case IMERELAY_RESULT: return OnIMEResult();
    case IMERELAY_UNUSED14: return OnIMERelayNothing();
    case IMERELAY_QUERYCARET: return OnIMEQueryCaret((ZCWndHandle*)WParam);
    case IMERELAY_ENDCOMPOSITION: return OnIMEEndComposition();
    case IMERELAY_CLAUSEUPDATE: return OnIMECompositionUpdate(WParam, LParam);
    case IMERELAY_CURSORPOS: return OnIMECursorPos((INT)WParam);
    case IMERELAY_READINGSTRING: return OnIMEReadingString(WParam, LParam);
    case IMERELAY_STARTCOMPOSITION: return OnIMEStartComposition();
    default: return 0;
    }
    unguard;
}

INT ZCEditBox::OnIMEComposition(WPARAM LastChar) {
    guard(ZCEditBox::OnIMEComposition);
    // Any composition change hides the reading.
    m_bShowReading = 0;
    Wipe(m_ReadingString);
    if (IsNumber() && !IsDigit((TCHAR)LastChar)) return 1;
    const INT Room = GetTextRoom() - 12;
    // Can-type is decided before the new composition is read. The limit counts characters,
    // otherwise width against the room less 12.
    if (m_nLimitCharNum > 0) m_bCanType = TextCount() < m_nLimitCharNum ? 1 : 0;
    else m_bCanType = TextWidthUpTo(Room) < Room ? 1 : 0;
    if (!m_bCanType) return 1;
    const TCHAR* Comp = m_pIMEManager ? m_pIMEManager->GetCompositionString() : nullptr;
    Assign(m_CompositionString, Comp, Comp ? appStrlen(Comp) : 0);
    if (m_nLimitCharNum > 0) {
        EvaluateLimit();
    } else {
        // Measured no further than the room: a longer text leaves no room either way.
        const INT Base = TextWidthUpTo(Room);
        if (Base + GetTextWidth(*m_CompositionString) < Room) {
            m_bCanType = 1;
        } else {
            INT Removed = 0;
            // Cuts the composition from its end until it fits the room left.
            while (m_CompositionString.Len() && Base + GetTextWidth(*m_CompositionString) >= Room) {
                Erase(m_CompositionString, m_CompositionString.Len() - 1, 1);
                Removed++;
            }
            // If as many units were cut as remain, the rest is dropped too. For example, 4 units
            // with 3 cut leaves 1, and 3 >= 1 wipes it.
            if (Removed >= m_CompositionString.Len()) Wipe(m_CompositionString);
            m_bCanType = 0;
        }
    }
    // Input-method kinds 9 and 10 show the composition in the Chinese composition box; its
    // caret follows the composition's growth and shrinking.
    const INT Kind = GetIMEKind();
    if ((Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE004) && m_pIMEManager && m_pIMEManager->m_pChineseIME) {
        ZCChineseIME* Chinese = m_pIMEManager->m_pChineseIME;
        if (ZCCompositeBox* Box = Chinese->GetCompositeBox()) {
            // A shorter composition moves the caret back over the old text (the new one may
            // no longer reach it); a longer one moves it on over the new text.
            const INT Previous = Chinese->m_PreviousComposition.Len();
            // Previous is the composition held before this message in the Chinese object, compared
            // with the new one.
            if (m_CompositionString.Len() < Previous) Box->MoveCaretLeft();
            Box->SetText(*m_CompositionString);
            if (m_CompositionString.Len() > Previous) Box->MoveCaretRight();
            Box->SetText(*m_CompositionString);
        }
    }
    return 1;
    unguard;
}

INT ZCEditBox::OnIMEResult() {
    guard(ZCEditBox::OnIMEResult);
    m_bShowReading = 0;
    Wipe(m_ReadingString);
    if (!m_bCanType) return 1;
    FString Text;
    // Number boxes take the result only when the composition is all digits, and take it from the
    // composition.
    if (IsNumber()) {
        for (INT i = 0; i < m_CompositionString.Len(); i++)
            if (!IsDigit(m_CompositionString[i])) return 1;
        Assign(Text, *m_CompositionString, m_CompositionString.Len());
    } else {
        const TCHAR* R = m_pIMEManager ? m_pIMEManager->GetResultString() : nullptr;
        Assign(Text, R, R ? appStrlen(R) : 0);
    }
    // A result is taken whole while the box can type, even past the character limit (can type
    // then goes to 0). Only the number buffers bound it: digits beyond NUMBER_MAX_DIGITS are cut.
    if (IsNumber()) {
        INT Existing = 0;
        for (INT i = 0; i < m_LeftString.Len(); i++) Existing += IsDigit(m_LeftString[i]);
        for (INT i = 0; i < m_RightString.Len(); i++) Existing += IsDigit(m_RightString[i]);
        const INT Keep = std::clamp(NUMBER_MAX_DIGITS - Existing, 0, Text.Len());
        if (Keep < Text.Len()) Erase(Text, Keep, Text.Len() - Keep);
    }
    if (Text.Len()) {
        const UBOOL bWasEmpty = m_LeftString.Len() == 0;
        Append(m_LeftString, *Text, Text.Len());
        NotifyEditBoxChange();
        // Reported only when the whole result is a single '"' into an empty chat box.
        if (bWasEmpty && m_nEditType == EBT_Chat && Text.Len() == 1 && Text[0] == '"') NotifyParent(EBN_QuoteFirst);
        RebuildThaiCells();
        if (IsNumber()) UpdateText();
        const INT Room = GetTextRoom() - 12;
        // When room remains but the shown left part comes within 12 of the right edge, the view
        // scrolls. It moves 2 when the first shown character is narrower than 12, else 1.
        if (TextWidthUpTo(Room, *m_CompositionString) < Room && PartWidth(m_LeftString, m_nScrollOffset) + 12 > BoxWidth()) {
            const INT W = m_nScrollOffset < m_LeftString.Len() ? CharWidth(m_LeftString[m_nScrollOffset]) : 12;
            AdvanceScroll(W < 12 ? 2 : 1);
            m_nEndScrollOffset = m_nScrollOffset;
        }
        // The composition is cleared only when text was taken.
        Wipe(m_CompositionString);
    }
    Wipe(Text);
    EvaluateLimit();
    return 1;
    unguard;
}

INT ZCEditBox::OnIMECompositionUpdate(WPARAM A, LPARAM B) {
    guard(ZCEditBox::OnIMECompositionUpdate);
    if (IsNumber()) return 1;
    const TCHAR* Comp = m_pIMEManager ? m_pIMEManager->GetCompositionString() : nullptr;
    // Two flags: (0, 0) takes the composition; (1, 0) takes it only if the text still fits the
    // room; (1, 1) clears it. Other pairs leave it.
    if (A == 0 && B == 0) {
        Assign(m_CompositionString, Comp, Comp ? appStrlen(Comp) : 0);
    } else if (A == 1 && B == 0) {
        const INT Room = GetTextRoom() - 12;
        if (TextWidthUpTo(Room, Comp) < Room) Assign(m_CompositionString, Comp, Comp ? appStrlen(Comp) : 0);
    } else if (A == 1 && B == 1) {
        Wipe(m_CompositionString);
    }
    EvaluateLimit();
    return 1;
    unguard;
}

INT ZCEditBox::OnIMEReadingString(WPARAM Length, LPARAM Cursor) {
    guard(ZCEditBox::OnIMEReadingString);
    // The reading is shown from here until the next composition or result hides it.
    m_bShowReading = 1;
    Wipe(m_ReadingString);
    // Number boxes take a reading only for a WParam of 48 to 57, the codes of '0' to '9'.
    if (IsNumber() && !(Length >= 48 && Length <= 57)) return 1;
    const TCHAR* Text = m_pIMEManager ? m_pIMEManager->GetReadingWindowText() : nullptr;
    if (!Text) return 1;
    m_nReadingCursor = (INT)Cursor;
    if (m_nLimitCharNum > 0) {
        Assign(m_ReadingString, Text, appStrlen(Text));
        m_bCanType = TextCount() < m_nLimitCharNum ? 1 : 0;
    } else if (TextWidthUpTo(GetTextRoom() - 12, *m_CompositionString) < GetTextRoom() - 12) {
        Assign(m_ReadingString, Text, appStrlen(Text));
    }
    return 1;
    unguard;
}

INT ZCEditBox::OnIMEQueryCaret(ZCWndHandle* ImeHandle) {
    // Answers the input method with the caret x and the y offset chosen in OnCreate.
    if (ImeHandle) SendMessageToHandle(ImeHandle, IMERELAY_CARETANSWER, (WPARAM)(INT)m_nIMECaretX, (LPARAM)m_nIMEYOffset);
    return 1;
}

INT ZCEditBox::OnIMEEndComposition() {
    // The composition is cleared only when the manager reports the end as exactly 1.
    if (m_pIMEManager && m_pIMEManager->IsCompositionEnd() == 1) Wipe(m_CompositionString);
    return 1;
}

INT ZCEditBox::OnIMECursorPos(INT Position) {
    m_nCompositionCursor = Position;
    return 1;
}

INT ZCEditBox::OnIMEStartComposition() {
    // A starting composition removes the selection, so composed text replaces it.
    DeleteSelection();
    return 1;
}
