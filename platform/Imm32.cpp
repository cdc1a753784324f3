// The IMM32 stand-in: one keyboard layout for the process and one input context shared by
// every window (the game has one window), played by the host or a test through the driver.
#include "Imm32.h"

#include <iconv.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstddef>
#include <cstring>
#include <strings.h>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WinMessages.h"
#include "WinUser.h"

#if VELPANE_HAVE_HANGUL
#include <hangul.h>
#endif

namespace {

// A message waiting in the queue: Post fills one in and Deliver hands its three values, with the
// sink's window, to the sink.
struct FQueuedMessage {
    UINT Msg;
    WPARAM WParam;
    LPARAM LParam;
};

// All state the input-context, version, locale and driver functions share, in one instance reached
// through State(). Handlers read it when Deliver runs, not when a message was posted, so a handler
// sees the state as it stands at delivery. PlatformResetIMM replaces the whole record but keeps
// OpenContexts.
struct FIMMState {
    // The layout GetKeyboardLayout reports; ImmGetIMEFileNameA and ImmGetProperty answer only for
    // a handle equal to it.
    DWORD Layout = 0x04090409;
    // Empty means no input method: ImmGetProperty returns 0, the version-file look-ups fail and
    // IsKnownModule knows only imm32.dll.
    std::string IMEFileName;
    // GetFileVersionInfoA writes these two words as both the file and the product version.
    DWORD IMEVersionMS = 0;
    DWORD IMEVersionLS = 0;
    BOOL bOpen = 0;
    DWORD Conversion = IME_CMODE_ALPHANUMERIC;
    DWORD Sentence = 0;
    // When set, ImmGetConversionStatus fails and leaves its outputs untouched.
    BOOL bConversionQueryFails = 0;
    // ImmGetContext calls not yet matched by ImmReleaseContext; PlatformResetIMM carries it over.
    int OpenContexts = 0;
    // Its address is the only input-context handle handed out; the functions compare handles
    // against it.
    HIMC__ Context{};
    // Platform.
    DWORD PlatformId = VER_PLATFORM_WIN32_NT;
    // With PlatformId these decide IsNarrowPlatform and what GetVersionExA and GetVersionExW
    // report.
    DWORD Major = 5;
    DWORD Minor = 1;
    // The code page that CP_ACP stands for in CodePageName.
    UINT ACP = 1252;
    // Composition.
    bool bComposing = false;
    std::u16string Comp;
    // One attribute byte per UTF-16 unit of Comp; ValueBytes takes ATTR_INPUT for any unit past
    // its end.
    std::vector<BYTE> Attr;
    // Clause boundaries in UTF-16 units, e.g. {0, 3} for one clause over three units; empty when
    // there is no composition.
    std::vector<DWORD> Clauses;
    // Caret position in UTF-16 units, kept within 0..Comp.size() by every writer.
    int Cursor = 0;
    // Survives EndComposition, so a handler of the last composition message still reads the
    // committed text.
    std::u16string Result;
    std::u16string Reading;
    // Return values that replace ImmGetCompositionStringW's answer per index; the bytes are still
    // copied into the caller's buffer.
    std::map<DWORD, LONG> Forced;
    // Candidates: the block as ImmGetCandidateListW hands it out.
    std::vector<BYTE> CandidateBlock;
    // A copy of the list stops after this many bytes (0: the whole list) while its size query
    // still reports the whole list.
    DWORD CandidateCopyLimit = 0;
    // The candidate the program last chose (NI_SELECTCANDIDATESTR), until a driver takes it.
    int ChosenCandidate = -1;
    // Messages.
    HWND SinkWnd = nullptr;
    // Called by Deliver for each message, with SinkWnd and SinkUser; with no sink the messages are
    // only logged.
    PlatformIMESink Sink = nullptr;
    void* SinkUser = nullptr;
    // Filled by Post, emptied only by Deliver.
    std::deque<FQueuedMessage> Queue;
    // Set while Deliver runs, so a nested Deliver from a handler returns at once.
    bool bDelivering = false;
    std::string MessageLog;
    std::string CallLog;
    // Created at first need by ImmGetDefaultIMEWnd and made again when it no longer names a
    // window.
    HWND DefaultIMEWnd = nullptr;
    // Input-context internals and library look-ups.
    std::vector<BYTE> PrivateData;
    // Refreshed from the state at each ImmLockIMC and handed out by address.
    INPUTCONTEXT ContextRecord{};
    // Lock counts of ImmLockIMC and ImmLockIMCC, each lowered by its unlock and never below 0.
    int ContextLocks = 0;
    int PrivateLocks = 0;
    // Decides whether GetProcAddress hands out GetReadingString for the input method's module.
    BOOL bReadingExported = 0;
    // The text SimulatedGetReadingString copies out, in UTF-16 units.
    std::u16string ReadingWindow;
    INT ReadingError = 0;
    // GetReadingString reports the whole reading's length whatever buffer it was given.
    BOOL bReadingReportsWhole = 0;
    // Successful LoadLibraryA calls per full path; GetModuleHandleA finds a module only through an
    // entry here.
    std::map<std::string, int> LoadCounts;  // by lower-case path
};

// Never destroyed: windows of the interface may still be taken down by the libraries' static
// destructors at the program's end, after this file's own would have run.
FIMMState& State() {
    // Made at first use, so a call at any point of start-up finds the record.
    static FIMMState* S = new FIMMState;
    return *S;
}

#if VELPANE_HAVE_HANGUL
// One automaton for the whole process, made at first use and never freed; PlatformResetIMM resets
// it separately because it lies outside FIMMState.
HangulInputContext* Hangul() {
    static HangulInputContext* Context = hangul_ic_new("2");
    return Context;
}
// Code points above 0xFFFF become surrogate pairs: U+1F600 gives 0xF600 after subtracting 0x10000,
// 0xF600 >> 10 = 0x3D so 0xD83D, and 0xF600 & 0x3FF = 0x200 so 0xDE00. A null string gives an
// empty one.
std::u16string FromUCS4(const ucschar* S) {
    std::u16string Out;
    for (; S && *S; S++) {
        const uint32_t C = *S;
        if (C >= 0x10000) {
            Out.push_back((char16_t)(0xD800 + ((C - 0x10000) >> 10)));
            Out.push_back((char16_t)(0xDC00 + ((C - 0x10000) & 0x3FF)));
        } else {
            Out.push_back((char16_t)C);
        }
    }
    return Out;
}
#endif

// The logs are for tests; a long host session keeps only their most recent part. A log
// takes its full room at its first entry and keeps it, and entries are formatted on the
// stack (ImmLogf, FImmLogNumber), so logging allocates nothing frame after frame.
enum { IMM_LOG_LIMIT = 1 << 16, IMM_LOG_ENTRY = 256 };

// The room is reserved once. Once a log passes IMM_LOG_LIMIT (65536) it is cut from the front to
// its last IMM_LOG_LIMIT/2 bytes, e.g. 65600 bytes lose 32832 and keep 32768, so the kept part may
// start inside an entry. An entry of at most IMM_LOG_ENTRY bytes then fits the reserved room
// without growing it.
void AppendLog(std::string& Log, const char* Entry, size_t Len) {
    if (Log.capacity() < IMM_LOG_LIMIT + 2 * IMM_LOG_ENTRY) Log.reserve(IMM_LOG_LIMIT + 2 * IMM_LOG_ENTRY);
    if (Log.size() > IMM_LOG_LIMIT) Log.erase(0, Log.size() - IMM_LOG_LIMIT / 2);
    if (!Log.empty()) Log += ' ';
    Log.append(Entry, Len);
}
// For entries built as strings (LoadLibraryA's), which are not cut at IMM_LOG_ENTRY.
void AppendLog(std::string& Log, const std::string& Entry) { AppendLog(Log, Entry.data(), Entry.size()); }

// One entry, printf-style; an entry longer than IMM_LOG_ENTRY is cut there.
__attribute__((format(printf, 2, 3))) void ImmLogf(std::string& Log, const char* Fmt, ...) {
    char Buf[IMM_LOG_ENTRY];
    va_list Args;
    va_start(Args, Fmt);
    // vsnprintf returns the length the whole entry would need, so the min below cuts it to the 255
    // bytes the buffer held before its terminator.
    const int Len = vsnprintf(Buf, sizeof(Buf), Fmt, Args);
    va_end(Args);
    // A formatting error logs nothing at all.
    if (Len < 0) return;
    AppendLog(Log, Buf, std::min<size_t>((size_t)Len, sizeof(Buf) - 1));
}

// A number as the logs write it: decimal below 10, else hex with 0x.
struct FImmLogNumber {
    // Room for "0x", sixteen hex digits and the terminator, the longest a 64-bit value takes.
    char Text[24];
    explicit FImmLogNumber(uintptr_t V) {
        // E.g. 7 is written "7", 10 is written "0xa" and 255 "0xff".
        if (V < 10) snprintf(Text, sizeof(Text), "%u", (unsigned)V);
        else snprintf(Text, sizeof(Text), "0x%llx", (unsigned long long)V);
    }
};

const char* MessageName(UINT Msg) {
    switch (Msg) {
    case WM_INPUTLANGCHANGE: return "INPUTLANGCHANGE";
    case WM_IME_STARTCOMPOSITION: return "STARTCOMPOSITION";
    case WM_IME_ENDCOMPOSITION: return "ENDCOMPOSITION";
    case WM_IME_COMPOSITION: return "COMPOSITION";
    case WM_IME_SETCONTEXT: return "SETCONTEXT";
    case WM_IME_NOTIFY: return "NOTIFY";
    case WM_IME_CONTROL: return "CONTROL";
    case WM_IME_COMPOSITIONFULL: return "COMPOSITIONFULL";
    case WM_IME_CHAR: return "CHAR";
    // Messages outside this list are logged under one shared name.
    default: return "MESSAGE";
    }
}

// Only queues: nothing reaches the sink until Deliver runs.
void Post(UINT Msg, WPARAM WParam, LPARAM LParam) { State().Queue.push_back({Msg, WParam, LParam}); }

void Deliver() {
    FIMMState& S = State();
    if (S.bDelivering) return;  // the outer loop takes what a handler queued
    S.bDelivering = true;
    while (!S.Queue.empty()) {
        // Copied before the pop, since the sink may post more messages while it handles this one.
        const FQueuedMessage M = S.Queue.front();
        S.Queue.pop_front();
        // The message is logged before the sink runs, with LParam cut to its low 32 bits, so the
        // log keeps the delivery order even when handlers post more.
        ImmLogf(S.MessageLog, "%s(%s,%s)", MessageName(M.Msg), FImmLogNumber(M.WParam).Text,
                FImmLogNumber((uintptr_t)(DWORD)M.LParam).Text);
        if (S.Sink) S.Sink(S.SinkWnd, M.Msg, M.WParam, M.LParam, S.SinkUser);
    }
    S.bDelivering = false;
}

// Leaves Result and bComposing alone; EndComposition and the cancel path decide those.
void ClearComposition() {
    FIMMState& S = State();
    S.Comp.clear();
    S.Attr.clear();
    S.Clauses.clear();
    S.Cursor = 0;
    S.Reading.clear();
}

// Posts the start message once per composition, however many changes follow.
void StartIfNeeded() {
    if (State().bComposing) return;
    State().bComposing = true;
    Post(WM_IME_STARTCOMPOSITION, 0, 0);
}

// Does nothing when no composition runs, so it may be called after any change. Result is kept for
// the handler of the composition message posted just before.
void EndComposition() {
    if (!State().bComposing) return;
    ClearComposition();
    State().bComposing = false;
    Post(WM_IME_ENDCOMPOSITION, 0, 0);
}

// A plain composition (every unit ATTR_INPUT, cursor at its end) as the keystroke and
// external paths make it.
void SetPlainComposition(const std::u16string& Comp, int Cursor) {
    // E.g. "abc" with Cursor -1 gives three ATTR_INPUT bytes, Clauses {0, 3} and Cursor 3; an
    // empty text gives no clauses and Cursor 0.
    FIMMState& S = State();
    S.Comp = Comp;
    S.Attr.assign(Comp.size(), ATTR_INPUT);
    S.Clauses.clear();
    if (!Comp.empty()) S.Clauses = {0u, (DWORD)Comp.size()};
    S.Cursor = Cursor < 0 || Cursor > (int)Comp.size() ? (int)Comp.size() : Cursor;
}

// What Windows sends for a change of the keystroke composition: a result (with the new
// composition in the same message when one follows), a changed composition, the end.
void PostCompositionChange(std::u16string Commit, std::u16string Preedit) {  // copies: callers pass the state itself
    FIMMState& S = State();
    // The composition flags sent with any non-empty preedit.
    const DWORD CompFlags = GCS_COMPSTR | GCS_COMPATTR | CS_INSERTCHAR | CS_NOMOVECARET;
    // A commit goes out as one message whose WParam is the last unit of the commit; its flags add
    // the composition flags only when a preedit follows, and the composition ends when none does.
    if (!Commit.empty()) {
        StartIfNeeded();
        S.Result = Commit;
        SetPlainComposition(Preedit, -1);
        Post(WM_IME_COMPOSITION, Commit.back(), GCS_RESULTSTR | (Preedit.empty() ? 0 : CompFlags));
        if (Preedit.empty()) EndComposition();
        return;
    }
    // An unchanged preedit posts nothing, so repeated automaton answers do not flood the sink.
    if (Preedit == S.Comp) return;
    S.Result.clear();
    if (!Preedit.empty()) {
        StartIfNeeded();
        SetPlainComposition(Preedit, -1);
        Post(WM_IME_COMPOSITION, Preedit.back(), CompFlags);
    } else if (S.bComposing) {
        SetPlainComposition(Preedit, -1);
        Post(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_COMPATTR);
        EndComposition();
    }
}

bool KoreanActive() {
    const FIMMState& S = State();
#if VELPANE_HAVE_HANGUL
    // All three must hold: a Korean layout, an open input method and the native conversion mode.
    return PRIMARYLANGID(S.Layout) == LANG_KOREAN && S.bOpen && (S.Conversion & IME_CMODE_NATIVE);
#else
    (void)S;
    return false;
#endif
}

// Commits what the keystroke automaton holds (nothing without one).
void FlushKeys() {
#if VELPANE_HAVE_HANGUL
    // An empty automaton posts nothing.
    if (hangul_ic_is_empty(Hangul())) return;
    // The flush empties the automaton and returns what it held, posted as a commit with no
    // preedit, so the composition ends.
    const std::u16string Flushed = FromUCS4(hangul_ic_flush(Hangul()));
    PostCompositionChange(Flushed, std::u16string());
#endif
}

void ResetKeys() {
#if VELPANE_HAVE_HANGUL
    // Drops what the automaton holds without committing it.
    hangul_ic_reset(Hangul());
#endif
}

// ---- Code pages ----
const char* CodePageName(UINT CodePage) {
    // CP_ACP resolves through the state's ACP; an unlisted page gives nullptr and both conversion
    // functions then return 0.
    if (CodePage == CP_ACP) CodePage = State().ACP;
    switch (CodePage) {
    case 932: return "CP932";
    case 936: return "CP936";
    case 949: return "CP949";
    case 950: return "CP950";
    case 1252: return "CP1252";
    case 874: return "CP874";
    case CP_UTF8: return "UTF-8";
    default: return nullptr;
    }
}

// Converts with iconv; false on any failure. Out holds the converted bytes.
bool Convert(const char* To, const char* From, const char* In, size_t InBytes, std::string& Out) {
    // An unknown pair of encodings fails here.
    iconv_t Cd = iconv_open(To, From);
    if (Cd == (iconv_t)-1) return false;
    // Room for four output bytes per input byte plus 16; e.g. 6 input bytes get 40.
    Out.assign(InBytes * 4 + 16, '\0');
    char* Src = const_cast<char*>(In);
    size_t SrcLeft = InBytes;
    char* Dst = Out.data();
    size_t DstLeft = Out.size();
    const size_t Rc = iconv(Cd, &Src, &SrcLeft, &Dst, &DstLeft);
    iconv_close(Cd);
    // Any conversion error, including a sequence the target cannot hold or a too small output,
    // fails the whole call.
    if (Rc == (size_t)-1) return false;
    // Keeps only the bytes written: with 40 bytes of room and 36 left, Out becomes 4 bytes.
    Out.resize(Out.size() - DstLeft);
    return true;
}

// The narrow (ANSI) form of a UTF-16 text and, per UTF-16 unit, its byte offset.
std::string Narrow(const std::u16string& Text, std::vector<DWORD>* UnitOffsets) {
    std::string Out;
    if (UnitOffsets) UnitOffsets->clear();
    // Each unit is converted on its own, so the two units of a surrogate pair are never converted
    // together; a failed unit becomes "?".
    for (size_t i = 0; i < Text.size(); i++) {
        if (UnitOffsets) UnitOffsets->push_back((DWORD)Out.size());
        char Buf[8];
        const int N = WideCharToMultiByte(CP_ACP, 0, &Text[i], 1, Buf, sizeof(Buf), "?", nullptr);
        Out.append(Buf, N > 0 ? N : 0);
    }
    // UnitOffsets ends with the total length, so it has Text.size() + 1 entries; "aあ" in CP932
    // gives "a" plus two bytes and offsets {0, 1, 3}.
    if (UnitOffsets) UnitOffsets->push_back((DWORD)Out.size());
    return Out;
}

bool IsNarrowPlatform() {
    const FIMMState& S = State();
    // Narrow only on a non-NT platform at version 4.0 or below: 4.10 counts as wide, 4.0 and 3.x
    // as narrow.
    return !(S.PlatformId == VER_PLATFORM_WIN32_NT || S.Major > 4 || (S.Major == 4 && S.Minor != 0));
}

// The bytes of one composition value (and the cursor for GCS_CURSORPOS).
bool ValueBytes(DWORD Index, std::string& Out, LONG& Cursor) {
    const FIMMState& S = State();
    const bool bNarrow = IsNarrowPlatform();
    // Text is UTF-16 bytes on a wide platform, the ANSI bytes on a narrow one.
    auto Str = [&](const std::u16string& T) {
        if (bNarrow) Out = Narrow(T, nullptr);
        else Out.assign((const char*)T.data(), T.size() * 2);
    };
    auto Attrs = [&](const std::u16string& T, const std::vector<BYTE>& A) {
        // On a narrow platform each unit's attribute is repeated once per byte of that unit, e.g.
        // "aあ" in CP932 gives three attribute bytes.
        if (!bNarrow) { Out.assign((const char*)A.data(), A.size()); return; }
        std::vector<DWORD> Offsets;
        Narrow(T, &Offsets);
        Out.clear();
        for (size_t i = 0; i < T.size(); i++)
            Out.append(Offsets[i + 1] - Offsets[i], (char)(i < A.size() ? A[i] : ATTR_INPUT));
    };
    auto Clauses = [&](const std::u16string& T, const std::vector<DWORD>& C) {
        std::vector<DWORD> V = C;
        if (bNarrow) {
            std::vector<DWORD> Offsets;
            Narrow(T, &Offsets);
            // Clause boundaries move from units to byte offsets, {0, 2} becoming {0, 3} for "aあ"
            // in CP932; a boundary past the text maps to its end.
            for (DWORD& O : V) O = O < Offsets.size() ? Offsets[O] : Offsets.back();
        }
        Out.assign((const char*)V.data(), V.size() * 4);
    };
    // The result and reading count as one clause over the whole text, and as no clause when empty.
    const std::vector<DWORD> WholeResult = S.Result.empty() ? std::vector<DWORD>() : std::vector<DWORD>{0u, (DWORD)S.Result.size()};
    const std::vector<DWORD> WholeReading = S.Reading.empty() ? std::vector<DWORD>() : std::vector<DWORD>{0u, (DWORD)S.Reading.size()};
    switch (Index) {
    case GCS_COMPSTR: Str(S.Comp); return true;
    case GCS_COMPATTR: Attrs(S.Comp, S.Attr); return true;
    case GCS_COMPCLAUSE: Clauses(S.Comp, S.Clauses); return true;
    case GCS_RESULTSTR: Str(S.Result); return true;
    case GCS_RESULTCLAUSE: Clauses(S.Result, WholeResult); return true;
    case GCS_COMPREADSTR: Str(S.Reading); return true;
    case GCS_COMPREADATTR: Attrs(S.Reading, std::vector<BYTE>(S.Reading.size(), ATTR_INPUT)); return true;
    case GCS_COMPREADCLAUSE: Clauses(S.Reading, WholeReading); return true;
    case GCS_CURSORPOS:
        if (bNarrow) {
            std::vector<DWORD> Offsets;
            Narrow(S.Comp, &Offsets);
            // The caret is clamped to 0..Comp.size() before it maps to a byte offset: caret 2 in
            // "aあ" becomes 3.
            Cursor = (LONG)Offsets[std::min<size_t>((size_t)std::max(S.Cursor, 0), Offsets.size() - 1)];
        } else {
            Cursor = S.Cursor;
        }
        return true;
    // An index not listed here makes ImmGetCompositionStringW answer IMM_ERROR_NODATA.
    default: return false;
    }
}

// An empty list leaves no block, so ImmGetCandidateListW answers 0.
void BuildCandidateBlock(const std::vector<std::u16string>& Items, int Selection, int PageSize) {
    FIMMState& S = State();
    S.CandidateBlock.clear();
    if (Items.empty()) return;
    // The block is the header up to dwOffset, one offset per item, then each item as UTF-16 with a
    // terminator. For "ab" and "c" the header is 24 + 8 = 32 bytes, the size 32 + 6 + 4 = 42 and
    // the offsets 32 and 38.
    const size_t Header = offsetof(CANDIDATELIST, dwOffset) + Items.size() * sizeof(DWORD);
    size_t Size = Header;
    for (const auto& I : Items) Size += (I.size() + 1) * 2;
    // Zero fill supplies every string terminator.
    S.CandidateBlock.assign(Size, 0);
    CANDIDATELIST Head{};
    Head.dwSize = (DWORD)Size;
    Head.dwStyle = IME_CAND_READ;
    Head.dwCount = (DWORD)Items.size();
    // Negative selection or page size become 0.
    Head.dwSelection = (DWORD)std::max(Selection, 0);
    Head.dwPageStart = 0;
    Head.dwPageSize = (DWORD)std::max(PageSize, 0);
    memcpy(S.CandidateBlock.data(), &Head, offsetof(CANDIDATELIST, dwOffset));
    size_t At = Header;
    for (size_t i = 0; i < Items.size(); i++) {
        const DWORD Offset = (DWORD)At;
        // Offsets are written by byte position into the block, past the single entry the struct's
        // offset array declares.
        memcpy(S.CandidateBlock.data() + offsetof(CANDIDATELIST, dwOffset) + i * sizeof(DWORD), &Offset, sizeof(DWORD));
        memcpy(S.CandidateBlock.data() + At, Items[i].data(), Items[i].size() * 2);
        At += (Items[i].size() + 1) * 2;
    }
}

std::u16string FromUTF8(const char* Utf8) {
    std::string Out;
    // A null or invalid UTF-8 text gives an empty string.
    if (!Utf8 || !Convert("UTF-16LE", "UTF-8", Utf8, strlen(Utf8), Out)) return std::u16string();
    return std::u16string((const char16_t*)Out.data(), Out.size() / 2);
}

}  // namespace

// ---- Layout ---------------------------------------------------------------------------------

HKL GetKeyboardLayout(DWORD) { return (HKL)(UINT_PTR)State().Layout; }

UINT ImmGetIMEFileNameA(HKL Layout, char* Buf, UINT BufLen) {
    // Another layout than the current one has no file name.
    const std::string& Name = ((DWORD)(UINT_PTR)Layout == State().Layout) ? State().IMEFileName : std::string();
    // With no buffer the length is returned without the terminator.
    if (BufLen == 0 || !Buf) return (UINT)Name.size();
    // At most BufLen - 1 bytes are copied and terminated: a 5-byte name into BufLen 4 copies 3 and
    // returns 3.
    const UINT Count = (UINT)std::min<size_t>(Name.size(), BufLen - 1);
    memcpy(Buf, Name.data(), Count);
    Buf[Count] = 0;
    return Count;
}

DWORD ImmGetProperty(HKL Layout, DWORD Index) {
    const FIMMState& S = State();
    // Only the current layout with an input-method file has properties; other indices answer 0.
    if ((DWORD)(UINT_PTR)Layout != S.Layout || S.IMEFileName.empty()) return 0;
    if (Index == IGP_PROPERTY) return IME_PROP_UNICODE | IME_PROP_AT_CARET;
    if (Index == IGP_GETIMEVERSION) return 0x40000;
    return 0;
}

// ---- Input context --------------------------------------------------------------------------

HIMC ImmGetContext(HWND Wnd) {
    // Every window gets the same context, and each call adds to the count that ImmReleaseContext
    // lowers.
    if (!Wnd) return nullptr;
    State().OpenContexts++;
    return &State().Context;
}

BOOL ImmReleaseContext(HWND Wnd, HIMC Imc) {
    // A foreign handle or a release with no open context is refused and leaves the count alone.
    if (!Wnd || Imc != &State().Context || State().OpenContexts <= 0) return 0;
    State().OpenContexts--;
    return 1;
}

BOOL ImmGetOpenStatus(HIMC Imc) { return Imc ? State().bOpen : 0; }

BOOL ImmSetOpenStatus(HIMC Imc, BOOL bOpen) {
    if (!Imc) return 0;
    FIMMState& S = State();
    // Every call is logged, even one that changes nothing.
    ImmLogf(S.CallLog, "SetOpenStatus(%d)", bOpen ? 1 : 0);
    const BOOL New = bOpen ? 1 : 0;
    // The flush comes first, so the commit reaches the queue before the open-status note.
    if (!New) FlushKeys();  // closing completes what is being composed
    // Only an actual change is notified.
    if (S.bOpen != New) {
        S.bOpen = New;
        Post(WM_IME_NOTIFY, IMN_SETOPENSTATUS, 0);
    }
    return 1;
}

BOOL ImmGetConversionStatus(HIMC Imc, DWORD* Conversion, DWORD* Sentence) {
    if (!Imc || State().bConversionQueryFails) return 0;
    if (Conversion) *Conversion = State().Conversion;
    if (Sentence) *Sentence = State().Sentence;
    return 1;
}

BOOL ImmSetConversionStatus(HIMC Imc, DWORD Conversion, DWORD Sentence) {
    if (!Imc) return 0;
    FIMMState& S = State();
    ImmLogf(S.CallLog, "SetConversionStatus(%s,%s)", FImmLogNumber(Conversion).Text, FImmLogNumber(Sentence).Text);
    // Leaving the native mode commits what the automaton holds before the mode changes.
    if (!(Conversion & IME_CMODE_NATIVE)) FlushKeys();
    const bool bConv = S.Conversion != Conversion, bSent = S.Sentence != Sentence;
    S.Conversion = Conversion;
    S.Sentence = Sentence;
    // The conversion note is queued before the sentence note, each only when its value changed.
    if (bConv) Post(WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
    if (bSent) Post(WM_IME_NOTIFY, IMN_SETSENTENCEMODE, 0);
    return 1;
}

LONG ImmGetCompositionStringW(HIMC Imc, DWORD Index, void* Buf, DWORD BufLen) {
    if (!Imc) return IMM_ERROR_NODATA;
    std::string Bytes;
    LONG Cursor = 0;
    if (!ValueBytes(Index, Bytes, Cursor)) return IMM_ERROR_NODATA;
    FIMMState& S = State();
    auto Forced = S.Forced.find(Index);
    // The caret index answers with a position, not a byte count, and copies nothing.
    if (Index == GCS_CURSORPOS) return Forced != S.Forced.end() ? Forced->second : Cursor;
    LONG Copied = 0;
    // The copy is cut at BufLen without a terminator; with no buffer the full size is returned.
    // For "abc" on a wide platform BufLen 4 copies and returns 4, BufLen 0 returns 6.
    if (Buf && BufLen) {
        Copied = (LONG)std::min<size_t>(Bytes.size(), BufLen);
        memcpy(Buf, Bytes.data(), (size_t)Copied);
    } else {
        Copied = (LONG)Bytes.size();
    }
    return Forced != S.Forced.end() ? Forced->second : Copied;
}

DWORD ImmGetCandidateListW(HIMC Imc, DWORD Index, CANDIDATELIST* List, DWORD BufLen) {
    const FIMMState& S = State();
    // Only list 0 exists; no list answers 0 even for a size query.
    if (!Imc || Index != 0 || S.CandidateBlock.empty()) return 0;
    // A size query always reports the whole block, whatever CandidateCopyLimit is.
    if (!List || BufLen == 0) return (DWORD)S.CandidateBlock.size();
    DWORD Count = (DWORD)std::min<size_t>(S.CandidateBlock.size(), BufLen);
    // E.g. a 42-byte block with limit 30 and BufLen 100 copies 30 bytes and returns 30.
    if (S.CandidateCopyLimit && Count > S.CandidateCopyLimit) Count = S.CandidateCopyLimit;
    memcpy(List, S.CandidateBlock.data(), Count);
    return Count;
}

BOOL ImmNotifyIME(HIMC Imc, DWORD Action, DWORD Index, DWORD Value) {
    if (!Imc) return 0;
    FIMMState& S = State();
    const char* ActionName = nullptr;
    switch (Action) {
    case NI_COMPOSITIONSTR: ActionName = "NI_COMPOSITIONSTR"; break;
    case NI_CLOSECANDIDATE: ActionName = "NI_CLOSECANDIDATE"; break;
    case NI_SETCANDIDATE_PAGESTART: ActionName = "NI_SETCANDIDATE_PAGESTART"; break;
    case NI_SELECTCANDIDATESTR: ActionName = "NI_SELECTCANDIDATESTR"; break;
    default: break;
    }
    const FImmLogNumber ActionNumber(Action), IndexNumber(Index), ValueNumber(Value);
    const char* IndexName = IndexNumber.Text;
    if (Action == NI_COMPOSITIONSTR && Index == CPS_CANCEL) IndexName = "CPS_CANCEL";
    else if (Action == NI_COMPOSITIONSTR && Index == CPS_COMPLETE) IndexName = "CPS_COMPLETE";
    // Logged as e.g. "NotifyIME(NI_COMPOSITIONSTR,CPS_CANCEL)"; the value is left out when it is
    // 0.
    ImmLogf(S.CallLog, "NotifyIME(%s,%s%s%s)", ActionName ? ActionName : ActionNumber.Text, IndexName, Value ? "," : "",
            Value ? ValueNumber.Text : "");
    // Cancel drops the automaton's content without committing, clears composition and result, then
    // posts an empty change and the end; it answers 1 even with nothing to cancel.
    if (Action == NI_COMPOSITIONSTR && Index == CPS_CANCEL) {
        ResetKeys();
        if (S.bComposing) {
            ClearComposition();
            S.Result.clear();
            Post(WM_IME_COMPOSITION, 0, 0);
            EndComposition();
        }
        return 1;
    }
    if (Action == NI_COMPOSITIONSTR && Index == CPS_COMPLETE) {
#if VELPANE_HAVE_HANGUL
        // A non-empty automaton commits through its own flush, which ends the composition.
        if (!hangul_ic_is_empty(Hangul())) { FlushKeys(); return 1; }
#endif
        // Otherwise the current composition text becomes the result and the composition ends.
        if (S.bComposing && !S.Comp.empty()) PostCompositionChange(S.Comp, std::u16string());
        return 1;
    }
    if (Action == NI_CLOSECANDIDATE) {
        // The close note is posted only when a list was there.
        if (!S.CandidateBlock.empty()) {
            S.CandidateBlock.clear();
            Post(WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 1);
        }
        return 1;
    }
    if (Action == NI_SELECTCANDIDATESTR) {
        // The selection moves to a candidate of the list (an index the list does not hold is
        // refused), and the input method reports the change.
        DWORD Count = 0;
        // A block shorter than the header leaves Count at 0, so every index is refused.
        if (S.CandidateBlock.size() >= offsetof(CANDIDATELIST, dwOffset))
            memcpy(&Count, S.CandidateBlock.data() + offsetof(CANDIDATELIST, dwCount), sizeof(DWORD));
        // E.g. with two candidates, index 2 is refused and the selection stays.
        if (Value >= Count) return 0;
        memcpy(S.CandidateBlock.data() + offsetof(CANDIDATELIST, dwSelection), &Value, sizeof(DWORD));
        // Kept until PlatformIMETakeChosenCandidate reads and clears it.
        S.ChosenCandidate = (int)Value;
        Post(WM_IME_NOTIFY, IMN_CHANGECANDIDATE, 1);
        return 1;
    }
    if (Action == NI_SETCANDIDATE_PAGESTART) {
        if (S.CandidateBlock.size() >= offsetof(CANDIDATELIST, dwOffset)) {
            // Only a new page is reported: a caller that sets the page it shows at every
            // report would otherwise be answered without end.
            DWORD Old = 0;
            memcpy(&Old, S.CandidateBlock.data() + offsetof(CANDIDATELIST, dwPageStart), sizeof(DWORD));
            memcpy(S.CandidateBlock.data() + offsetof(CANDIDATELIST, dwPageStart), &Value, sizeof(DWORD));
            if (Old != Value) Post(WM_IME_NOTIFY, IMN_CHANGECANDIDATE, 1);
        }
        return 1;
    }
    // Any other action is refused.
    return 0;
}

BOOL ImmIsUIMessageW(HWND UIWnd, UINT Msg, WPARAM WParam, LPARAM LParam) {
    ImmLogf(State().CallLog, "IsUIMessage(%s,%s,%s)", FImmLogNumber(Msg).Text, FImmLogNumber(WParam).Text,
            FImmLogNumber((uintptr_t)(DWORD)LParam).Text);
    // Only logs: the message is not handled, and any non-null window answers 1.
    return UIWnd ? 1 : 0;
}

HWND ImmGetDefaultIMEWnd(HWND Wnd) {
    if (!Wnd) return nullptr;
    FIMMState& S = State();
    // Made at first need and made again when the earlier window is gone, so callers always get a
    // live window.
    if (!S.DefaultIMEWnd || !IsWindow(S.DefaultIMEWnd)) S.DefaultIMEWnd = PlatformCreateWindow(u"Default IME", 0, 0, 0, 0);
    return S.DefaultIMEWnd;
}

// ---- System ---------------------------------------------------------------------------------

BOOL GetVersionExW(OSVERSIONINFOW* Info) {
    // The size field must cover the whole struct; the service-pack text is always empty.
    if (!Info || Info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOW)) return 0;
    const FIMMState& S = State();
    Info->dwMajorVersion = S.Major;
    Info->dwMinorVersion = S.Minor;
    Info->dwBuildNumber = 2600;
    Info->dwPlatformId = S.PlatformId;
    Info->szCSDVersion[0] = 0;
    return 1;
}

int MultiByteToWideChar(UINT CodePage, DWORD, const char* Src, int SrcLen, TCHAR* Dst, int DstLen) {
    const char* Name = CodePageName(CodePage);
    if (!Name || !Src || DstLen < 0) return 0;
    // A negative length includes the terminator: "ab" with -1 converts 3 bytes into 3 units.
    const size_t Bytes = SrcLen < 0 ? strlen(Src) + 1 : (size_t)SrcLen;
    std::string Out;
    if (!Convert("UTF-16LE", Name, Src, Bytes, Out)) return 0;
    const int Units = (int)(Out.size() / 2);
    // DstLen 0 is a size query.
    if (DstLen == 0) return Units;
    // A too small buffer gets nothing, not a partial copy.
    if (!Dst || Units > DstLen) return 0;
    memcpy(Dst, Out.data(), (size_t)Units * 2);
    return Units;
}

int WideCharToMultiByte(UINT CodePage, DWORD, const TCHAR* Src, int SrcLen, char* Dst, int DstLen, const char* DefaultChar,
                        BOOL* UsedDefault) {
    const char* Name = CodePageName(CodePage);
    if (UsedDefault) *UsedDefault = 0;
    if (!Name || !Src || DstLen < 0) return 0;
    size_t Units = 0;
    if (SrcLen < 0) {
        while (Src[Units]) Units++;
        Units++;
    } else {
        Units = (size_t)SrcLen;
    }
    std::string Out;
    for (size_t i = 0; i < Units; i++) {
        std::string One;
        // A high surrogate is converted together with whatever unit follows it, so a failure
        // replaces both units with one default.
        size_t N = (Src[i] >= 0xD800 && Src[i] < 0xDC00 && i + 1 < Units) ? 2 : 1;
        if (Convert(Name, "UTF-16LE", (const char*)&Src[i], N * 2, One)) {
            Out += One;
        } else {
            // The default text replaces each failed unit or pair; with SrcLen -1 the terminator is
            // converted too.
            Out += DefaultChar ? DefaultChar : "?";
            if (UsedDefault) *UsedDefault = 1;
        }
        i += N - 1;
    }
    if (DstLen == 0) return (int)Out.size();
    if (!Dst || (int)Out.size() > DstLen) return 0;
    memcpy(Dst, Out.data(), Out.size());
    return (int)Out.size();
}

namespace {
// Magic marks blocks this file wrote, so VerQueryValueA refuses any other block.
struct FVersionBlock {
    char Magic[8];  // "VELPVER"
    VS_FIXEDFILEINFO Fixed;
};
}  // namespace

// Defined at the end of the file.
bool IsSystemFolderPath(const char* Path, const std::string& FileName);

DWORD GetFileVersionInfoSizeA(const char* FileName, DWORD* Handle) {
    if (Handle) *Handle = 0;
    const FIMMState& S = State();
    // The input-method file by its bare name or by its path in the system folder.
    if (!FileName || S.IMEFileName.empty()) return 0;
    // The bare name compares without case; a full path must be exactly the system folder plus that
    // name.
    if (strcasecmp(FileName, S.IMEFileName.c_str()) != 0 && !IsSystemFolderPath(FileName, S.IMEFileName)) return 0;
    return sizeof(FVersionBlock);
}

BOOL GetFileVersionInfoA(const char* FileName, DWORD, DWORD Len, void* Data) {
    // The caller's buffer must hold the whole block, and the file must be the input method's.
    if (!Data || Len < sizeof(FVersionBlock) || GetFileVersionInfoSizeA(FileName, nullptr) == 0) return 0;
    FVersionBlock Block{};
    memcpy(Block.Magic, "VELPVER", 8);
    Block.Fixed.dwSignature = 0xFEEF04BD;
    Block.Fixed.dwStrucVersion = 0x10000;
    Block.Fixed.dwFileVersionMS = Block.Fixed.dwProductVersionMS = State().IMEVersionMS;
    Block.Fixed.dwFileVersionLS = Block.Fixed.dwProductVersionLS = State().IMEVersionLS;
    Block.Fixed.dwFileOS = 0x40004;  // NT, 32-bit Windows
    Block.Fixed.dwFileType = 2;      // a library
    memcpy(Data, &Block, sizeof(Block));
    return 1;
}

BOOL VerQueryValueA(const void* Block, const char* SubBlock, void** Buffer, UINT* Len) {
    // Only the root block is answered.
    if (!Block || !SubBlock || !Buffer || strcmp(SubBlock, "\\") != 0) return 0;
    const FVersionBlock* V = static_cast<const FVersionBlock*>(Block);
    if (memcmp(V->Magic, "VELPVER", 8) != 0) return 0;
    *Buffer = const_cast<VS_FIXEDFILEINFO*>(&V->Fixed);
    if (Len) *Len = sizeof(VS_FIXEDFILEINFO);
    return 1;
}

// ---- Platform state -------------------------------------------------------------------------

void PlatformSetKeyboardLayout(DWORD Layout, const char* IMEFileName) {
    // Changes the layout without a message; PlatformIMEChangeLayout also flushes and notifies.
    State().Layout = Layout;
    State().IMEFileName = IMEFileName ? IMEFileName : "";
}

void PlatformSetIMEFileVersion(DWORD VersionMS, DWORD VersionLS) {
    State().IMEVersionMS = VersionMS;
    State().IMEVersionLS = VersionLS;
}

// Sets the status directly, with no notification posted.
void PlatformSetIMEStatus(BOOL bOpen, DWORD Conversion, DWORD Sentence, BOOL bConversionQueryFails) {
    State().bOpen = bOpen ? 1 : 0;
    State().Conversion = Conversion;
    State().Sentence = Sentence;
    State().bConversionQueryFails = bConversionQueryFails ? 1 : 0;
}

void PlatformSetWindowsVersion(DWORD PlatformId, DWORD Major, DWORD Minor) {
    State().PlatformId = PlatformId;
    State().Major = Major;
    State().Minor = Minor;
}

void PlatformSetANSICodePage(UINT CodePage) { State().ACP = CodePage; }

int PlatformGetOpenIMEContexts() { return State().OpenContexts; }

void PlatformResetIMM() {
    const int Open = State().OpenContexts;
    // Sink, logs, composition, candidates, private data and load counts all go back to their
    // defaults; module records and their handles stay.
    State() = FIMMState();
    // Kept so a window that took a context before the reset can still release it.
    State().OpenContexts = Open;
    // The automaton lies outside FIMMState and is reset on its own.
    ResetKeys();
}

// ---- Driver ---------------------------------------------------------------------------------

void PlatformIMESetSink(HWND Wnd, PlatformIMESink Sink, void* User) {
    State().SinkWnd = Wnd;
    State().Sink = Sink;
    State().SinkUser = User;
}

void PlatformIMEDeliver() { Deliver(); }

// The pointer stays valid only until the log next changes.
const char* PlatformIMEMessageLog() { return State().MessageLog.c_str(); }
const char* PlatformIMECallLog() { return State().CallLog.c_str(); }

void PlatformIMEClearLogs() {
    State().MessageLog.clear();
    State().CallLog.clear();
}

int PlatformIMETakeChosenCandidate() {
    const int Chosen = State().ChosenCandidate;
    // Taking clears the choice, so each selection is read once.
    State().ChosenCandidate = -1;
    return Chosen;
}

void PlatformIMEStartComposition() {
    // Messages queued earlier go out first; the second Deliver sends what this call queued before
    // returning.
    Deliver();
    StartIfNeeded();
    Deliver();
}

void PlatformIMESetComposition(const FIMECompositionSnapshot& Snap, DWORD Flags) {
    Deliver();
    FIMMState& S = State();
    // Counts units up to the terminator; a null text counts 0.
    auto Len = [](const TCHAR* T) { size_t N = 0; while (T && T[N]) N++; return N; };
    S.Comp.assign(Snap.Comp ? Snap.Comp : u"", Len(Snap.Comp));
    S.Attr.assign(S.Comp.size(), ATTR_INPUT);
    // A snapshot's attribute array must hold at least as many entries as the composition has
    // units.
    if (Snap.Attr) S.Attr.assign(Snap.Attr, Snap.Attr + S.Comp.size());
    S.Clauses.clear();
    if (Snap.Clauses && Snap.ClauseCount > 0) S.Clauses.assign(Snap.Clauses, Snap.Clauses + Snap.ClauseCount);
    S.Cursor = Snap.Cursor < 0 || Snap.Cursor > (int)S.Comp.size() ? (int)S.Comp.size() : Snap.Cursor;
    S.Result.assign(Snap.Result ? Snap.Result : u"", Len(Snap.Result));
    S.Reading.assign(Snap.Reading ? Snap.Reading : u"", Len(Snap.Reading));
    // Without flags they follow which snapshot texts are non-null, not non-empty: an empty
    // non-null Comp still sets the composition flags.
    if (!Flags) {
        if (Snap.Result) Flags |= GCS_RESULTSTR | GCS_RESULTCLAUSE;
        if (Snap.Comp) Flags |= GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS;
        if (Snap.Comp && !S.Clauses.empty()) Flags |= GCS_COMPCLAUSE;
        if (Snap.Reading) Flags |= GCS_COMPREADSTR | GCS_COMPREADATTR | GCS_COMPREADCLAUSE;
    }
    StartIfNeeded();
    // WParam is the last composition unit, else the last result unit, else 0.
    const WPARAM Last = !S.Comp.empty() ? S.Comp.back() : (!S.Result.empty() ? S.Result.back() : 0);
    Post(WM_IME_COMPOSITION, Last, (LPARAM)Flags);
    Deliver();
}

void PlatformIMEEndComposition() {
    Deliver();
    EndComposition();
    Deliver();
}

void PlatformIMEForceReturn(DWORD Index, LONG Value, BOOL bActive) {
    // Active sets or replaces the forced value; inactive removes it.
    if (bActive) State().Forced[Index] = Value;
    else State().Forced.erase(Index);
}

void PlatformIMESetCandidates(const TCHAR* const* Items, int Count, int Selection, int PageSize) {
    std::vector<std::u16string> List;
    // Null items become empty strings; a null array gives no list at all.
    for (int i = 0; Items && i < Count; i++) List.emplace_back(Items[i] ? Items[i] : u"");
    BuildCandidateBlock(List, Selection, PageSize);
}

void PlatformIMESetRawCandidateList(const void* Raw, DWORD Size) {
    // Copied byte for byte; the selection and page actions touch it only when it holds at least
    // the header.
    State().CandidateBlock.assign((const BYTE*)Raw, (const BYTE*)Raw + (Raw ? Size : 0));
}

void PlatformIMESetCandidateCopyLimit(DWORD Bytes) { State().CandidateCopyLimit = Bytes; }

void PlatformIMENotify(WPARAM Command, LPARAM Data) {
    Deliver();
    Post(WM_IME_NOTIFY, Command, Data);
    Deliver();
}

void PlatformIMESetContext(BOOL bActive) {
    Deliver();
    // An activation sends ISC_SHOWUIALL in LParam; a deactivation sends 0 for both values.
    Post(WM_IME_SETCONTEXT, bActive ? 1 : 0, bActive ? (LPARAM)(DWORD)ISC_SHOWUIALL : 0);
    Deliver();
}

void PlatformIMEChangeLayout(DWORD Layout, const char* IMEFileName) {
    Deliver();
    // The flush commits what is pending under the old layout before it changes.
    FlushKeys();
    PlatformSetKeyboardLayout(Layout, IMEFileName);
    // The new layout goes in LParam, as the handler reads it.
    Post(WM_INPUTLANGCHANGE, 1 /* DEFAULT_CHARSET */, (LPARAM)(UINT_PTR)Layout);
    Deliver();
}

BOOL PlatformIMEHasHangul() {
#if VELPANE_HAVE_HANGUL
    return 1;
#else
    return 0;
#endif
}

void PlatformIMEToggleHangul() {
    Deliver();
    FIMMState& S = State();
    // Only leaving the native mode flushes; the note is posted on every toggle.
    if ((S.Conversion & IME_CMODE_NATIVE)) FlushKeys();
    S.Conversion ^= IME_CMODE_NATIVE;
    Post(WM_IME_NOTIFY, IMN_SETCONVERSIONMODE, 0);
    Deliver();
}

BOOL PlatformIMEKey(unsigned int Ch) {
    Deliver();
    BOOL bTaken = 0;
#if VELPANE_HAVE_HANGUL
    if (KoreanActive()) {
        HangulInputContext* Hic = Hangul();
        // A backspace is taken only when the automaton holds something and accepts it, and then
        // posts the shortened preedit.
        if (Ch == 8) {
            if (!hangul_ic_is_empty(Hic) && hangul_ic_backspace(Hic)) {
                PostCompositionChange(std::u16string(), FromUCS4(hangul_ic_get_preedit_string(Hic)));
                bTaken = 1;
            }
        } else if (Ch > 0x20 && Ch < 0x7F) {
            bTaken = hangul_ic_process(Hic, (int)Ch) ? 1 : 0;
            PostCompositionChange(FromUCS4(hangul_ic_get_commit_string(Hic)), FromUCS4(hangul_ic_get_preedit_string(Hic)));
        } else {
            // Any other key commits what the automaton holds and is not taken.
            FlushKeys();
        }
    } else {
        FlushKeys();
    }
#endif
    Deliver();
    // Without the library no key is ever taken.
    return bTaken;
}

int PlatformIMETypeScript(const char* Keys, void (*Unhandled)(unsigned int Ch, void* User), void* User) {
    int Taken = 0;
    // Each byte is one key; keys not taken go to Unhandled in order, and the count of taken keys
    // is returned.
    for (const unsigned char* P = (const unsigned char*)Keys; P && *P; P++) {
        if (PlatformIMEKey(*P)) Taken++;
        else if (Unhandled) Unhandled(*P, User);
    }
    return Taken;
}

BOOL PlatformIMEIsComposing() { return State().bComposing ? 1 : 0; }

void PlatformIMEFlushKeys() {
    Deliver();
    FlushKeys();
    Deliver();
}

void PlatformIMEExternalComposition(const char* Utf8, int Cursor) {
    Deliver();
    FIMMState& S = State();
    const std::u16string Comp = FromUTF8(Utf8);
    // An empty or invalid UTF-8 text ends a running composition after an emptied change.
    if (Comp.empty()) {
        if (S.bComposing) {
            ClearComposition();
            Post(WM_IME_COMPOSITION, 0, GCS_COMPSTR | GCS_COMPATTR);
            EndComposition();
        }
    } else {
        // The cursor arrives in code points; count the units before it.
        int Units = 0, Points = 0;
        // Low-surrogate units are not counted as code points; e.g. "abc" with Cursor 2 gives 2
        // units, and a cursor past the end stops at the text's length.
        for (size_t i = 0; i < Comp.size() && Points < Cursor; i++, Units++)
            if (!(Comp[i] >= 0xDC00 && Comp[i] < 0xE000)) Points++;
        StartIfNeeded();
        // Cleared so a handler of this message reads no result.
        S.Result.clear();
        SetPlainComposition(Comp, Cursor < 0 ? -1 : Units);
        Post(WM_IME_COMPOSITION, Comp.back(), GCS_COMPSTR | GCS_COMPATTR | GCS_CURSORPOS);
    }
    Deliver();
}

void PlatformIMEExternalCommit(const char* Utf8) {
    Deliver();
    const std::u16string Text = FromUTF8(Utf8);
    // An empty or invalid text posts nothing; otherwise it is a commit with no preedit, so a
    // composition is started if needed and then ended.
    if (!Text.empty()) PostCompositionChange(Text, std::u16string());
    Deliver();
}

// ---- Input-context internals, version and locale, library look-ups -------------------------

namespace {

// The one private block handle (its memory is FIMMState::PrivateData).
HIMCC__ GPrivateHandle{};
const char* const GSystemDirectory = "C:\\Windows\\System32";

std::string Lower(const char* Text) {
    std::string Out = Text ? Text : "";
    // Lowers ASCII letters byte by byte, so names and paths compare without case.
    for (char& C : Out) C = (char)tolower((unsigned char)C);
    return Out;
}

// Module records live for the process: a handle stays valid whatever the tests reset.
struct FModuleRecord {
    // Its address is the module handle, so a record must never move or be freed.
    HINSTANCE__ Handle{};
    std::string Name;  // lower-case file name
};
std::map<std::string, std::unique_ptr<FModuleRecord>>& Modules() {
    // Never cleared, so a handle handed out stays valid across PlatformResetIMM.
    static std::map<std::string, std::unique_ptr<FModuleRecord>> M;
    return M;
}
// One record per lower-case name: loading a name twice gives the same handle.
HMODULE ModuleFor(const std::string& LowerName) {
    auto& M = Modules();
    auto It = M.find(LowerName);
    if (It == M.end()) {
        auto Record = std::make_unique<FModuleRecord>();
        Record->Name = LowerName;
        It = M.emplace(LowerName, std::move(Record)).first;
    }
    return &It->second->Handle;
}
// Finds a record by handle address; a handle this file did not hand out gives nullptr.
const FModuleRecord* RecordOf(HMODULE Module) {
    for (auto& It : Modules())
        if (&It.second->Handle == Module) return It.second.get();
    return nullptr;
}
// The file name part of a path (after the last backslash or slash).
std::string FilePart(const std::string& Path) {
    const size_t At = Path.find_last_of("\\/");
    // A path with no separator is its own file name.
    return At == std::string::npos ? Path : Path.substr(At + 1);
}
// Whether a lower-case file name is a module this system has.
bool IsKnownModule(const std::string& LowerName) {
    // The input method's file lies in the system folder under its own file name, whatever
    // folder the name the layout reports puts before it.
    return LowerName == "imm32.dll" ||
           (!State().IMEFileName.empty() && LowerName == Lower(FilePart(State().IMEFileName).c_str()));
}

UINT SimulatedGetReadingString(HIMC Imc, UINT Len, TCHAR* Buf, INT* ErrorIndex, BOOL* Vertical, UINT* MaxLen) {
    const FIMMState& S = State();
    if (!Imc) return 0;
    if (ErrorIndex) *ErrorIndex = S.ReadingError;
    if (Vertical) *Vertical = 0;
    // The maximum length is always reported as 64.
    if (MaxLen) *MaxLen = 64;
    // With no buffer the whole reading's length is returned.
    if (!Buf || Len == 0) return (UINT)S.ReadingWindow.size();
    // Up to Len units are copied with no terminator: a 5-unit reading with Len 3 copies 3 and
    // returns 3, or 5 when bReadingReportsWhole is set.
    const UINT Count = (UINT)std::min<size_t>(S.ReadingWindow.size(), Len);
    memcpy(Buf, S.ReadingWindow.data(), Count * sizeof(TCHAR));
    return S.bReadingReportsWhole ? (UINT)S.ReadingWindow.size() : Count;
}

}  // namespace

INPUTCONTEXT* ImmLockIMC(HIMC Imc) {
    // Only the one context can be locked.
    if (!Imc || Imc != &State().Context) return nullptr;
    FIMMState& S = State();
    S.ContextLocks++;
    S.ContextRecord.hWnd = S.SinkWnd;
    S.ContextRecord.fOpen = S.bOpen;
    S.ContextRecord.fdwConversion = S.Conversion;
    S.ContextRecord.fdwSentence = S.Sentence;
    // A private handle is given only while private data is set.
    S.ContextRecord.hPrivate = S.PrivateData.empty() ? nullptr : &GPrivateHandle;
    return &S.ContextRecord;
}

BOOL ImmUnlockIMC(HIMC Imc) {
    if (!Imc || Imc != &State().Context || State().ContextLocks <= 0) return 0;
    State().ContextLocks--;
    return 1;
}

void* ImmLockIMCC(HIMCC Imcc) {
    FIMMState& S = State();
    // Locking fails for any other handle or when no private data is set.
    if (Imcc != &GPrivateHandle || S.PrivateData.empty()) return nullptr;
    S.PrivateLocks++;
    return S.PrivateData.data();
}

BOOL ImmUnlockIMCC(HIMCC Imcc) {
    FIMMState& S = State();
    if (Imcc != &GPrivateHandle || S.PrivateLocks <= 0) return 0;
    S.PrivateLocks--;
    return 1;
}

DWORD ImmGetIMCCSize(HIMCC Imcc) {
    // Any other handle reports size 0.
    return Imcc == &GPrivateHandle ? (DWORD)State().PrivateData.size() : 0;
}

int GetLocaleInfoA(LCID Locale, LCTYPE Type, char* Buf, int Len) {
    // Only the default ANSI code page is answered; other types fail.
    if (Type != LOCALE_IDEFAULTANSICODEPAGE || Len < 0) return 0;
    const char* Value = "1252";
    // Only the low 16 bits of the locale count; an unlisted one gets "1252".
    switch (Locale & 0xFFFF) {
    case 0x0404: case 0x0C04: case 0x1404: Value = "950"; break;  // Traditional Chinese
    case 0x0804: case 0x1004: Value = "936"; break;                // Simplified Chinese
    case 0x0411: Value = "932"; break;
    case 0x0412: Value = "949"; break;
    case 0x041E: Value = "874"; break;
    default: break;
    }
    // E.g. "950" needs 4 bytes, returned by a size query with Len 0.
    const int Need = (int)strlen(Value) + 1;
    if (Len == 0) return Need;
    if (!Buf || Len < Need) return 0;
    memcpy(Buf, Value, (size_t)Need);
    return Need;
}

BOOL GetVersionExA(OSVERSIONINFOA* Info) {
    if (!Info || Info->dwOSVersionInfoSize < sizeof(OSVERSIONINFOA)) return 0;
    const FIMMState& S = State();
    Info->dwMajorVersion = S.Major;
    Info->dwMinorVersion = S.Minor;
    Info->dwBuildNumber = 2600;
    Info->dwPlatformId = S.PlatformId;
    Info->szCSDVersion[0] = 0;
    return 1;
}

// The folder name is 19 characters, so Need is 19.
UINT GetSystemDirectoryA(char* Buf, UINT Len) {
    const UINT Need = (UINT)strlen(GSystemDirectory);
    // A buffer of Need or less gets nothing and the size including the terminator: Len 19 returns
    // 20.
    if (!Buf || Len <= Need) return Need + 1;
    // Success copies the terminator too and returns the length without it, 19.
    memcpy(Buf, GSystemDirectory, Need + 1);
    return Need;
}

HMODULE LoadLibraryA(const char* Path) {
    FIMMState& S = State();
    // Every call is logged, whether it loads or not.
    AppendLog(S.CallLog, std::string("LoadLibrary(") + (Path ? Path : "") + ")");
    if (!Path) return nullptr;
    const std::string LowerPath = Lower(Path);
    const std::string Folder = Lower(GSystemDirectory) + "\\";
    // Only the system folder holds modules; a bare name is not searched for.
    if (LowerPath.compare(0, Folder.size(), Folder) != 0) return nullptr;
    const std::string Name = LowerPath.substr(Folder.size());
    // A subfolder or an unknown name is refused; "C:\WINDOWS\system32\IMM32.DLL" loads
    // "imm32.dll".
    if (Name.find_first_of("\\/") != std::string::npos || !IsKnownModule(Name)) return nullptr;
    // Counted under the lower-case full path; nothing lowers this count.
    S.LoadCounts[LowerPath]++;
    return ModuleFor(Name);
}

HMODULE GetModuleHandleA(const char* Name) {
    if (!Name) return nullptr;
    const std::string LowerName = Lower(FilePart(Name).c_str());
    // imm32.dll is always found, loaded or not.
    if (LowerName == "imm32.dll") return ModuleFor(LowerName);
    // Other modules are found only after LoadLibraryA loaded a path with that file name;
    // FreeLibrary leaves the count as it is, so the module stays findable until PlatformResetIMM.
    for (const auto& It : State().LoadCounts)
        if (FilePart(It.first) == LowerName && It.second > 0) return ModuleFor(LowerName);
    return nullptr;
}

// Only checks the handle; nothing is counted down.
BOOL FreeLibrary(HMODULE Module) { return RecordOf(Module) ? 1 : 0; }

FARPROC GetProcAddress(HMODULE Module, const char* Name) {
    const FModuleRecord* Record = RecordOf(Module);
    if (!Record || !Name) return nullptr;
    // imm32.dll exports just the five context and private-block functions.
    if (Record->Name == "imm32.dll") {
        if (!strcmp(Name, "ImmLockIMC")) return (FARPROC)&ImmLockIMC;
        if (!strcmp(Name, "ImmUnlockIMC")) return (FARPROC)&ImmUnlockIMC;
        if (!strcmp(Name, "ImmLockIMCC")) return (FARPROC)&ImmLockIMCC;
        if (!strcmp(Name, "ImmUnlockIMCC")) return (FARPROC)&ImmUnlockIMCC;
        if (!strcmp(Name, "ImmGetIMCCSize")) return (FARPROC)&ImmGetIMCCSize;
        return nullptr;
    }
    const FIMMState& S = State();
    // The input method's module exports only GetReadingString, and only while exporting is
    // switched on and its name matches the current input method's file.
    if (!strcmp(Name, "GetReadingString") && S.bReadingExported && Record->Name == Lower(FilePart(S.IMEFileName).c_str()))
        return (FARPROC)&SimulatedGetReadingString;
    return nullptr;
}

void PlatformIMESetPrivateData(const void* Data, DWORD Size) {
    // A null pointer clears the private data.
    State().PrivateData.assign((const BYTE*)Data, (const BYTE*)Data + (Data ? Size : 0));
}

void PlatformIMESetReadingReportsWhole(BOOL bWhole) { State().bReadingReportsWhole = bWhole ? 1 : 0; }

void PlatformIMESetReadingString(BOOL bExported, const TCHAR* Reading, INT ErrorIndex) {
    FIMMState& S = State();
    S.bReadingExported = bExported ? 1 : 0;
    S.ReadingWindow.clear();
    // A null reading gives an empty window text.
    for (const TCHAR* P = Reading; P && *P; P++) S.ReadingWindow.push_back(*P);
    S.ReadingError = ErrorIndex;
}

int PlatformGetLibraryLoadCount(const char* Path) {
    const FIMMState& S = State();
    // A null path sums the loads of every path.
    if (!Path) {
        int All = 0;
        for (const auto& It : S.LoadCounts) All += It.second;
        return All;
    }
    // The path is looked up in lower case, as LoadLibraryA counts it.
    auto It = S.LoadCounts.find(Lower(Path));
    return It == S.LoadCounts.end() ? 0 : It->second;
}

// Both lock counts together; 0 means every lock was matched by an unlock.
int PlatformGetIMCLocks() { return State().ContextLocks + State().PrivateLocks; }

bool IsSystemFolderPath(const char* Path, const std::string& FileName) {
    if (!Path) return false;
    // The whole path must equal the system folder plus the file name, compared without case.
    return Lower(Path) == Lower(GSystemDirectory) + "\\" + Lower(FileName.c_str());
}
