// ZCIME: the input-method object base (message mapping, focus rules, composition reading).
#include "ZIME.h"

#include <cstdlib>

#include "Engine.h"
#include "Imm32.h"
#include "WinMessages.h"
#include "WinUser.h"
#include "ZIMEManager.h"

namespace {
// -1 until asked.
INT GUnicodePlatform = -1;

// How a value's bytes are stored.
enum EValueKind { VK_String, VK_Bytes };

// Decides how ReadValue treats a value index. The composition, reading and result strings are
// UTF-16 text, counted in two-byte units and needing a terminator. Every other index, such as
// attributes, clause offsets or the cursor, is raw bytes.
EValueKind KindOf(DWORD Index) {
    switch (Index) {
    case GCS_COMPSTR:
    case GCS_COMPREADSTR:
    case GCS_RESULTSTR: return VK_String;
    default: return VK_Bytes;
    }
}
}  // namespace

// Starts with no composition in progress, no focus, the input method remembered as open and no
// code page, matching the header's field initializers.
ZCIME::ZCIME(INT EditType) {
    m_bCompositionEnd = 1;
    m_nEditType = EditType;
    m_bHasFocus = 0;
    m_nCursorPos = 0;
    m_nSavedOpenStatus = 1;
    m_nCodePage = 0;
    // Every new language object starts the shared modes over: native input, no sentence mode.
    GSavedIMEConversion = IME_CMODE_NATIVE;
    GSavedIMESentence = 0;
}

ZCIME::~ZCIME() { ConditionalDestroy(); }

// The base control gets the first look at every message, and the input-method mapping runs only
// when the base declines. A mapped handler's nonzero result becomes 1 and zero stays 0. An
// unmapped message returns 0 so the caller treats it as unhandled.
INT ZCIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCIME::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    INT Result = 0;
    switch (Msg) {
    case WM_INPUTLANGCHANGE: Result = OnInputLangChange(WParam, LParam); break;
    case WM_IME_STARTCOMPOSITION: Result = OnImeStartComposition(WParam, LParam); break;
    case WM_IME_ENDCOMPOSITION: Result = OnImeEndComposition(WParam, LParam); break;
    case WM_IME_COMPOSITION: Result = OnImeComposition(WParam, LParam); break;
    case WM_IME_SETCONTEXT: Result = OnImeSetContext(WParam, LParam); break;
    case WM_IME_NOTIFY: Result = OnImeNotify(WParam, LParam); break;
    case WM_IME_CONTROL: Result = OnImeControl(WParam, LParam); break;
    case WM_IME_COMPOSITIONFULL: Result = OnImeCompositionFull(WParam, LParam); break;
    case WM_IME_CHAR: Result = OnImeChar(WParam, LParam); break;
    default: return 0;
    }
    return Result ? 1 : 0;
    unguard;
}

// Base creation runs first, then the game window's default input-method window is hidden. When the
// system reports no such window, the hide is skipped and creation still succeeds.
INT ZCIME::OnCreate() {
    guard(ZCIME::OnCreate);
    ZControl::OnCreate();
    // The game draws the composition itself: the input method's own window stays hidden.
    if (HWND IMEWnd = ImmGetDefaultIMEWnd(GGameWindowHandle)) ::ShowWindow(IMEWnd, SW_HIDE);
    return 1;
    unguard;
}

INT ZCIME::OnDestroy() {
    guard(ZCIME::OnDestroy);
    ZControl::OnDestroy();
    return 1;
    unguard;
}

// ---- Focus ----------------------------------------------------------------------------------

INT ZCIME::OnSetFocus() {
    guard(ZCIME::OnSetFocus);
    m_bHasFocus = 1;
    HIMC Context = GetIMEContext();
    // Protected boxes force conversion mode 0 and close the input method on every focus gain.
    // Ordinary boxes get back this object's saved open status and the shared conversion and
    // sentence modes saved at the last focus loss.
    if (IsProtectedEditType()) {
        ImmSetConversionStatus(Context, 0, 0);
        ImmSetOpenStatus(Context, FALSE);
    } else {
        ImmSetOpenStatus(Context, m_nSavedOpenStatus);
        ImmSetConversionStatus(Context, GSavedIMEConversion, GSavedIMESentence);
    }
    ReleaseIMEContext(Context);
    return 1;
    unguard;
}

void ZCIME::KillFocusBase() {
    guard(ZCIME::KillFocusBase);
    if (!IsProtectedEditType()) {
        HIMC Context = GetIMEContext();
        // A failed query leaves the saved modes as they were rather than storing garbage.
        DWORD Conversion = 0, Sentence = 0;
        if (ImmGetConversionStatus(Context, &Conversion, &Sentence)) {
            GSavedIMEConversion = Conversion;
            GSavedIMESentence = Sentence;
        }
        // The open status is stored per object as 0 or 1, so this box reopens the input method on
        // its next focus gain only if it was open when the focus left.
        m_nSavedOpenStatus = ImmGetOpenStatus(Context) ? 1 : 0;
        // While chat entry is active, the input method is closed and set alphanumeric only after
        // the player's modes were saved, so the saved values still hold what the player had.
        if (GIsEnterChatting) {
            ImmSetConversionStatus(Context, 0, 0);
            ImmSetOpenStatus(Context, FALSE);
        }
        ReleaseIMEContext(Context);
    }
    m_bHasFocus = 0;
    // Focus loss also marks the composition ended, so a composition broken off by the focus change
    // does not read as still in progress.
    m_bCompositionEnd = 1;
    unguard;
}

INT ZCIME::OnKillFocus() {
    guard(ZCIME::OnKillFocus);
    KillFocusBase();
    return 1;
    unguard;
}

void ZCIME::KeepProtectedAlphanumeric(WPARAM Command) {
    guard(ZCIME::KeepProtectedAlphanumeric);
    // Acts only on a conversion-mode notice for a protected box that holds the focus. A mode
    // switched to anything but 0 is put back to 0, and a mode already 0 is not written again.
    if (Command != IMN_SETCONVERSIONMODE || !m_bHasFocus || !IsProtectedEditType()) return;
    HIMC Context = GetIMEContext();
    DWORD Conversion = 0, Sentence = 0;
    if (ImmGetConversionStatus(Context, &Conversion, &Sentence) && Conversion != 0) ImmSetConversionStatus(Context, 0, 0);
    ReleaseIMEContext(Context);
    unguard;
}

// ---- Messages -------------------------------------------------------------------------------

INT ZCIME::OnImeNotify(WPARAM, LPARAM) { return 1; }

INT ZCIME::OnImeStartComposition(WPARAM WParam, LPARAM LParam) {
    guard(ZCIME::OnImeStartComposition);
    // The start is relayed to the manager and the end flag cleared; OnImeEndComposition and
    // KillFocusBase set the flag back to 1.
    Relay(IMERELAY_STARTCOMPOSITION, WParam, LParam);
    m_bCompositionEnd = 0;
    return 1;
    unguard;
}

INT ZCIME::OnImeEndComposition(WPARAM, LPARAM) {
    m_bCompositionEnd = 1;
    return 1;
}

INT ZCIME::OnImeSetContext(WPARAM WParam, LPARAM LParam) {
    // Only an activation (WParam 1) that asks for at least one of the two windows triggers the
    // hide; a deactivation, or a request for neither, does nothing and still reports handled.
    guard(ZCIME::OnImeSetContext);
    // The flag asking for the composition window (bit 31) or the candidate window (bit 0):
    // the input method's window is told to hide all its parts.
    if (WParam == 1 && ((LParam & (LPARAM)ISC_SHOWUICOMPOSITIONWINDOW) || (LParam & ISC_SHOWUICANDIDATEWINDOW)))
        IsIMEUIMessage(WM_IME_SETCONTEXT, 1, 0);
    return 1;
    unguard;
}

// These handlers only report the message handled; being virtual, they can be overridden by derived
// language objects.
INT ZCIME::OnImeComposition(WPARAM, LPARAM) { return 1; }
INT ZCIME::OnInputLangChange(WPARAM, LPARAM) { return 1; }
INT ZCIME::OnImeControl(WPARAM, LPARAM) { return 1; }
INT ZCIME::OnImeCompositionFull(WPARAM, LPARAM) { return 1; }
INT ZCIME::OnImeChar(WPARAM, LPARAM) { return 1; }

// ---- Platform -------------------------------------------------------------------------------

INT ZCIME::IsUnicodePlatform() {
    // The answer is computed once and kept in GUnicodePlatform until ResetPlatformCache sets it
    // back to -1. Storing 0 first means a failed GetVersionExW caches non-Unicode. For example,
    // any NT platform gives 1, a non-NT 4.10 gives 1 by its minor version, and a non-NT 4.0 gives
    // 0.
    if (GUnicodePlatform < 0) {
        OSVERSIONINFOW Info{};
        Info.dwOSVersionInfoSize = sizeof(Info);
        GUnicodePlatform = 0;
        if (GetVersionExW(&Info))
            GUnicodePlatform = (Info.dwPlatformId == VER_PLATFORM_WIN32_NT || Info.dwMajorVersion > 4 ||
                                (Info.dwMajorVersion == 4 && Info.dwMinorVersion != 0))
                                   ? 1
                                   : 0;
    }
    return GUnicodePlatform;
}

void ZCIME::ResetPlatformCache() { GUnicodePlatform = -1; }

void ZCIME::UpdateCodePage() {
    guard(ZCIME::UpdateCodePage);
    char Buffer[10] = {};
    // The low word of the keyboard layout handle is its language identifier, used here as the
    // locale. The locale's default ANSI code page comes back as decimal text.
    const LCID Language = (LCID)((UINT_PTR)GetKeyboardLayout(0) & 0xFFFF);
    if (GetLocaleInfoA(Language, LOCALE_IDEFAULTANSICODEPAGE, Buffer, sizeof(Buffer)) > 0) {
        // The last byte is forced to 0 so atoi cannot run past the buffer. When the lookup fails,
        // m_nCodePage keeps its previous value.
        Buffer[sizeof(Buffer) - 1] = 0;
        m_nCodePage = atoi(Buffer);
    }
    unguard;
}

INT ZCIME::UsesNarrowPath() const {
    // True only for the Japanese, Taiwanese and Chinese language types when IsUnicodePlatform
    // reports 0; Korean, English and Thai always take the direct wide read.
    return (GLanguageType == LANG_Japanese || GLanguageType == LANG_Taiwanese || GLanguageType == LANG_Chinese) && !IsUnicodePlatform();
}

BYTE ZCIME::GetCompositionAttr(INT Index) const {
    // Index must lie inside both the count read from the input method and the fixed array;
    // anything else, including a negative index, yields 0.
    return (Index >= 0 && Index < m_nCompAttrCount && Index < ATTR_BYTES) ? m_CompAttr[Index] : 0;
}

DWORD ZCIME::GetCompositionClause(INT Index) const {
    // Bounded the same way as the attributes, against the offset count read and the array length.
    return (Index >= 0 && Index < m_nCompClauseCount && Index < CLAUSE_ENTRIES) ? m_CompClause[Index] : 0;
}

// ---- Reading --------------------------------------------------------------------------------

INT ZCIME::ReadValue(HIMC Context, DWORD Index, void* Buffer, INT BufferBytes, INT* Units) {
    guard(ZCIME::ReadValue);
    // The whole buffer and *Units are cleared before any read, so a failed or cut read still
    // leaves an empty, terminated value.
    appMemzero(Buffer, BufferBytes);
    if (Units) *Units = 0;
    const EValueKind Kind = KindOf(Index);
    // A string keeps room for its terminator.
    const INT Room = Kind == VK_String ? BufferBytes - (INT)sizeof(TCHAR) : BufferBytes;
    if (!UsesNarrowPath()) {
        LONG Got = ImmGetCompositionStringW(Context, Index, Buffer, (DWORD)BufferBytes);
        // An error (negative) reads as empty; a count beyond the buffer is cut to it.
        if (Got < 0) Got = 0;
        if (Got > Room) Got = Room;
        if (Kind == VK_String) {
            // Clearing the low bit drops an odd trailing byte so the count is whole UTF-16 units.
            // With a 2048-byte string buffer, Room is 2046: a report of 2048 is cut to 2046 and
            // *Units becomes 1023, leaving unit 1023 for the terminator.
            Got &= ~1;
            // What lies beyond the kept units is cleared, so the string ends where its count says.
            appMemzero((BYTE*)Buffer + Got, BufferBytes - Got);
        }
        // Strings report units (bytes / 2), while raw values report bytes.
        if (Units) *Units = Kind == VK_String ? Got / 2 : Got;
        return Got;
    }
    // Narrow path: the value arrives in the code page's bytes and is widened.
    enum { NARROW_BYTES = 2048, WIDE_UNITS = 4096 };
    char Narrow[NARROW_BYTES + 1] = {};
    LONG Got = ImmGetCompositionStringW(Context, Index, Narrow, NARROW_BYTES);
    if (Got < 0) Got = 0;
    if (Got > NARROW_BYTES) Got = NARROW_BYTES;
    // Narrow has one spare byte beyond NARROW_BYTES, so this terminator stays inside it even when
    // Got was cut to 2048.
    Narrow[Got] = 0;
    TCHAR Wide[WIDE_UNITS] = {};
    // Converts with the code page set by UpdateCodePage. Length -1 makes the conversion count the
    // terminator, which Count then subtracts; a failed conversion (0) gives Count 0.
    const INT Widened = MultiByteToWideChar((UINT)m_nCodePage, 0, Narrow, -1, Wide, WIDE_UNITS);
    INT Count = Widened > 0 ? Widened - 1 : 0;
    INT Stored;
    if (Kind == VK_String) {
        // A widened text longer than the buffer is cut to it.
        if (Count > Room / 2) Count = Room / 2;
        appMemcpy(Buffer, Wide, Count * sizeof(TCHAR));
        // Stored is in bytes, two per unit, while *Units below receives the unit count.
        Stored = Count * 2;
    } else {
        Stored = Count > BufferBytes ? BufferBytes : Count;
        appMemcpy(Buffer, Wide, Stored);
    }
    if (Units) *Units = Count;
    return Stored;
    unguard;
}

INT ZCIME::ReadString(HIMC Context, DWORD Index, TCHAR* Str) {
    INT Units = 0;
    // Str must hold STRING_UNITS units. ReadValue's room for a terminator keeps Units at most
    // STRING_UNITS - 1, so writing Str[Units] stays in bounds.
    ReadValue(Context, Index, Str, STRING_UNITS * (INT)sizeof(TCHAR), &Units);
    Str[Units] = 0;
    return Units;
}

INT ZCIME::ReadComposition(LPARAM LParam, TArray<IMEStringItem>* Clauses) {
    // Reads with a default variant: cursor asked for directly, clause arrays refreshed,
    // clause-pass relays sent, and no previous composition kept.
    return ReadComposition(LParam, Clauses, FCompositionVariant());
}

INT ZCIME::ReadComposition(LPARAM LParam, TArray<IMEStringItem>* Clauses, const FCompositionVariant& Variant) {
    guard(ZCIME::ReadComposition);
    // LParam carries the GCS_ flags of the composition message. Each part below is read only when
    // its flag is set and cleared otherwise, except the cursor and kept clause arrays.
    const DWORD Flags = (DWORD)LParam;
    // Makes the same hiding call as OnImeSetContext on every composition message, before any value
    // is read.
    IsIMEUIMessage(WM_IME_SETCONTEXT, 1, 0);
    IsIMEUIMessage(WM_IME_CONTROL, IMC_CLOSESTATUSWINDOW, 0);
    HIMC Context = GetIMEContext();

    // Result.
    if (Flags & GCS_RESULTSTR) {
        // The result's clause offsets are read before its text. Then the clause list is emptied
        // and the manager receives a result relay and a clause update with 1, 1.
        if (Flags & GCS_RESULTCLAUSE) {
            m_nResultClauseSize = ReadValue(Context, GCS_RESULTCLAUSE, m_ResultClause, sizeof(m_ResultClause), nullptr);
        } else {
            appMemzero(m_ResultClause, sizeof(m_ResultClause));
            m_nResultClauseSize = 0;
        }
        m_nResultLen = ReadString(Context, GCS_RESULTSTR, m_ResultStr);
        if (Clauses) Clauses->Empty();
        Relay(IMERELAY_RESULT, 0, 0);
        Relay(IMERELAY_CLAUSEUPDATE, 1, 1);
    } else {
        // Without a result flag, every result field is cleared, so GetResultString never returns
        // text from an earlier message.
        appMemzero(m_ResultStr, sizeof(m_ResultStr));
        appMemzero(m_ResultClause, sizeof(m_ResultClause));
        m_nResultLen = 0;
        m_nResultClauseSize = 0;
    }

    // Composition.
    WPARAM LastUnit = 0;
    char NarrowComp[2049] = {};
    if (Flags & GCS_COMPSTR) {
        // The copy is taken before ReadString overwrites m_CompStr, so it holds the old
        // composition.
        if (Variant.PreviousComposition) *Variant.PreviousComposition = FString(m_CompStr);
        m_nCompLen = ReadString(Context, GCS_COMPSTR, m_CompStr);
        // LastUnit is the final unit of the new composition (for "ab" it is 'b'), or 0 when empty.
        // It goes out as WParam of the composition relay.
        LastUnit = m_nCompLen > 0 ? (WPARAM)m_CompStr[m_nCompLen - 1] : 0;
        if (UsesNarrowPath()) {
            // On the narrow path, the composition's raw bytes are kept in NarrowComp only to turn
            // a byte cursor offset into units below. A failed or oversize read leaves it empty.
            const LONG Got = ImmGetCompositionStringW(Context, GCS_COMPSTR, NarrowComp, 2048);
            NarrowComp[Got > 0 && Got <= 2048 ? Got : 0] = 0;
        }
    } else {
        appMemzero(m_CompStr, sizeof(m_CompStr));
        m_nCompLen = 0;
        // Here the copy is taken after clearing, so the caller receives an empty string.
        if (Variant.PreviousComposition) *Variant.PreviousComposition = FString(m_CompStr);
    }
    // The composition relay is sent whether or not the composition flag was set.
    Relay(IMERELAY_COMPOSITION, LastUnit, 0);

    // Attributes.
    UBOOL bClausePass = 0;
    if (Flags & GCS_COMPATTR) {
        // The first attribute byte decides the path. Anything but ATTR_INPUT schedules the clause
        // pass below. ATTR_INPUT, which a zeroed empty read also equals, relays a clause update of
        // 0, 0 and empties the list.
        m_nCompAttrCount = ReadValue(Context, GCS_COMPATTR, m_CompAttr, sizeof(m_CompAttr), nullptr);
        if (m_CompAttr[0] != ATTR_INPUT) {
            bClausePass = 1;
        } else {
            Relay(IMERELAY_CLAUSEUPDATE, 0, 0);
            if (Clauses) Clauses->Empty();
        }
    } else {
        appMemzero(m_CompAttr, sizeof(m_CompAttr));
        m_nCompAttrCount = 0;
    }

    // Clauses.
    if (Variant.bKeepClauseArrays) {
        // Left as the previous message read them.
    } else if (Flags & GCS_COMPCLAUSE) {
        // ReadValue returns bytes, so dividing by 4 gives the number of 32-bit offsets; for
        // example, 12 bytes give 3.
        m_nCompClauseCount = ReadValue(Context, GCS_COMPCLAUSE, m_CompClause, sizeof(m_CompClause), nullptr) / 4;
    } else {
        appMemzero(m_CompClause, sizeof(m_CompClause));
        m_nCompClauseCount = 0;
    }

    // Cursor: a position read outside the composition is held to its ends. Without
    // GCS_CURSORPOS the last position read stays; its readers hold it to their composition.
    UBOOL bInputAttr = 0;
    // Only the attribute bytes actually read are scanned for an ATTR_INPUT unit.
    for (INT i = 0; i < m_nCompAttrCount && i < ATTR_BYTES; i++)
        if (m_CompAttr[i] == ATTR_INPUT) { bInputAttr = 1; break; }
    // With bCursorByInputAttr and no input unit, the cursor is set to the composition's end
    // instead of being asked for; with 5 units it becomes 5.
    if ((Flags & GCS_CURSORPOS) && Variant.bCursorByInputAttr && !bInputAttr) {
        m_nCursorPos = m_nCompLen;
        Relay(IMERELAY_CURSORPOS, (WPARAM)m_nCursorPos, 0);
    } else if (Flags & GCS_CURSORPOS) {
        // A null buffer with size 0 makes the call return the cursor value itself rather than copy
        // anything.
        LONG Cursor = ImmGetCompositionStringW(Context, GCS_CURSORPOS, nullptr, 0);
        if (UsesNarrowPath() && Cursor > 0) {
            // A byte offset into the narrow composition: the units of the bytes before it.
            char Head[2049] = {};
            const INT Bytes = Cursor > 2048 ? 2048 : (INT)Cursor;
            appMemcpy(Head, NarrowComp, Bytes);
            TCHAR Wide[4096];
            const INT Widened = MultiByteToWideChar((UINT)m_nCodePage, 0, Head, -1, Wide, 4096);
            // The bytes before the cursor are widened with the terminator counted, so Cursor
            // becomes the widened length minus one; two double-byte characters before a cursor of
            // 4 give 2.
            Cursor = Widened > 0 ? Widened - 1 : 0;
        }
        if (Cursor < 0) Cursor = 0;
        if (Cursor > m_nCompLen) Cursor = m_nCompLen;
        m_nCursorPos = (INT)Cursor;
        Relay(IMERELAY_CURSORPOS, (WPARAM)m_nCursorPos, 0);
    }

    // Reading string, clauses and attributes.
    if (Flags & GCS_COMPREADSTR) {
        m_nCompReadLen = ReadString(Context, GCS_COMPREADSTR, m_CompReadStr);
    } else {
        appMemzero(m_CompReadStr, sizeof(m_CompReadStr));
        m_nCompReadLen = 0;
    }
    if (Variant.bKeepClauseArrays) {
        // Left as the previous message read them.
    } else if (Flags & GCS_COMPREADCLAUSE) {
        // The reading-clause field keeps the byte count returned, unlike m_nCompClauseCount, which
        // counts offsets.
        m_nCompReadClauseSize = ReadValue(Context, GCS_COMPREADCLAUSE, m_CompReadClause, sizeof(m_CompReadClause), nullptr);
    } else {
        appMemzero(m_CompReadClause, sizeof(m_CompReadClause));
        m_nCompReadClauseSize = 0;
    }
    if (Flags & GCS_COMPREADATTR) {
        m_nCompReadAttrCount = ReadValue(Context, GCS_COMPREADATTR, m_CompReadAttr, sizeof(m_CompReadAttr), nullptr);
    } else {
        appMemzero(m_CompReadAttr, sizeof(m_CompReadAttr));
        m_nCompReadAttrCount = 0;
    }

    // The clause pass: the composition split at the clause offsets.
    if (bClausePass) {
        // The clause list is emptied and rebuilt from nothing on each clause pass.
        if (Clauses) Clauses->Empty();
        // An empty composition relays composition with 0, and one lacking clause offsets or
        // attributes relays it with 1; bNoClausePassRelay suppresses both.
        if (m_nCompLen == 0) {
            if (!Variant.bNoClausePassRelay) Relay(IMERELAY_COMPOSITION, 0, 0);
        } else if (m_nCompClauseCount && m_nCompAttrCount) {
            // Forcing the last entry to 0 guarantees the loop meets an end marker even when all
            // 256 offsets were filled.
            m_CompClause[CLAUSE_ENTRIES - 1] = 0;
            // Each neighbouring pair of offsets bounds one clause. For example, offsets 0, 2, 5
            // over a 5-unit composition give clauses [0,2) and [2,5), and the following 0 ends the
            // list.
            for (INT i = 1; i < CLAUSE_ENTRIES; i++) {
                const DWORD Start = m_CompClause[i - 1];
                DWORD End = m_CompClause[i];
                if (End == 0 || Start >= (DWORD)m_nCompLen) break;
                // An offset from the input method past the composition is held to its end; one
                // that goes backwards ends the list.
                if (End > (DWORD)m_nCompLen) End = (DWORD)m_nCompLen;
                if (End <= Start) break;
                if (Clauses) {
                    IMEStringItem Item;
                    appMemzero(&Item, sizeof(Item));
                    // Text is cut to TEXT_SIZE - 1 units, so the zeroed item always keeps a
                    // terminator.
                    const DWORD Count = End - Start < (DWORD)IMEStringItem::TEXT_SIZE - 1 ? End - Start : IMEStringItem::TEXT_SIZE - 1;
                    appMemcpy(Item.Text, m_CompStr + Start, Count * sizeof(TCHAR));
                    // IsTarget is the low bit of the clause's first attribute byte, or 0 when that
                    // start lies past the attribute array.
                    Item.IsTarget = (Start < (DWORD)ATTR_BYTES) ? (m_CompAttr[Start] & 1) : 0;
                    Clauses->AddItem(Item);
                }
            }
        } else if (!Variant.bNoClausePassRelay) {
            Relay(IMERELAY_COMPOSITION, 1, 0);
        }
    }

    // Every branch above ends here, so the context taken at the start is always released.
    ReleaseIMEContext(Context);
    return 1;
    unguard;
}
