// ZCIME, engine class "CIME": the base of the per-language input-method objects. The object is
// a child window of the edit control's IME manager; the root dispatch hands it the focused
// edit control's input-method messages. It reads the input method's strings, attributes,
// clause offsets and cursor into fixed buffers of its own and tells the edit control what
// changed through the relay codes (ZIMEManager.h). The game draws the composition itself, so
// the input method's own windows are kept hidden.
//
// Slots: 25 WindowProc (message mapping below), 37 OnCreate, 38 OnDestroy; new:
//   109 OnSetFocus  110 OnKillFocus  111 OnImeNotify  112 OnImeStartComposition
//   113 OnImeEndComposition  114 OnImeSetContext  115 OnImeComposition  116 OnInputLangChange
//   117 OnImeControl  118 OnImeCompositionFull  119 OnImeChar
//
// Every value read from the input method is checked before use: a negative count (an error)
// reads as empty, and no count, offset or widened length ever leaves its buffer.
#pragma once

#include "ZControl.h"
#include "ZIMEManager.h"

struct HIMC__;
typedef HIMC__* HIMC;

// One clause of the composition (or one candidate entry).
struct IMEStringItem {
    enum { TEXT_SIZE = 1024 };
    TCHAR Text[TEXT_SIZE];
    INT IsTarget;  // 1 when the clause's first attribute byte is odd (a target clause)
};

class ZCIME : public ZControl {
    DECLARE_CLASS(ZCIME, ZControl, 0, Velpane)
public:
    enum {
        STRING_UNITS = 1024,   // UTF-16 units of each string buffer (2048 bytes)
        ATTR_BYTES = 1024,     // attribute bytes
        CLAUSE_ENTRIES = 256,  // 32-bit clause offsets (1024 bytes)
    };

    ZCIME() : ZCIME(0) {}
    explicit ZCIME(INT EditType);
    ~ZCIME() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT HitTest(INT X, INT Y) override { return 0; }                  // 27 never a click target
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38

    virtual INT OnSetFocus();                                           // 109
    virtual INT OnKillFocus();                                          // 110
    virtual INT OnImeNotify(WPARAM WParam, LPARAM LParam);              // 111
    virtual INT OnImeStartComposition(WPARAM WParam, LPARAM LParam);    // 112
    virtual INT OnImeEndComposition(WPARAM WParam, LPARAM LParam);      // 113
    virtual INT OnImeSetContext(WPARAM WParam, LPARAM LParam);          // 114
    virtual INT OnImeComposition(WPARAM WParam, LPARAM LParam);         // 115
    virtual INT OnInputLangChange(WPARAM WParam, LPARAM LParam);        // 116
    virtual INT OnImeControl(WPARAM WParam, LPARAM LParam);             // 117
    virtual INT OnImeCompositionFull(WPARAM WParam, LPARAM LParam);     // 118
    virtual INT OnImeChar(WPARAM WParam, LPARAM LParam);                // 119

    // Password (2) and ID (6) boxes keep the input method closed and alphanumeric. Every other
    // box is ordinary: a Number box keeps the player's input method as it is and takes the
    // digits composed in it.
    INT IsProtectedEditType() const { return m_nEditType == EBT_Password || m_nEditType == EBT_ID; }
    // Whether the system reports a Unicode platform (NT, or version above 4.0); asked once.
    static INT IsUnicodePlatform();
    // Forgets the cached platform answer (start-up and tests).
    static void ResetPlatformCache();
    // Code page := the ANSI code page of the current keyboard layout's language (unchanged
    // when the system cannot tell).
    void UpdateCodePage();

    // What the edit controls read.
    const TCHAR* GetCompositionString() const { return m_CompStr; }
    const TCHAR* GetResultString() const { return m_ResultStr; }
    const TCHAR* GetReadingString() const { return m_CompReadStr; }
    const TCHAR* GetReadingWindowText() const { return m_ReadingWndText; }
    INT GetCompositionLength() const { return m_nCompLen; }
    INT GetResultLength() const { return m_nResultLen; }
    INT GetCursorPos() const { return m_nCursorPos; }
    INT IsCompositionEnd() const { return m_bCompositionEnd; }
    INT HasIMEFocus() const { return m_bHasFocus; }
    INT GetEditType() const { return m_nEditType; }
    INT GetSavedOpenStatus() const { return m_nSavedOpenStatus; }
    INT GetCompositionAttrCount() const { return m_nCompAttrCount; }
    // The attribute byte of composition unit Index; 0 outside the attributes read.
    BYTE GetCompositionAttr(INT Index) const;
    INT GetCompositionClauseCount() const { return m_nCompClauseCount; }
    // Clause offset Index; 0 outside the offsets read.
    DWORD GetCompositionClause(INT Index) const;
    // The clause list of the language object (empty for objects without one).
    virtual const TArray<IMEStringItem>* GetClauseList() const { return nullptr; }

    // Fields after those of ZControl, in order.
    INT m_bCompositionEnd = 1;
    INT m_nEditType = 0;
    INT m_bHasFocus = 0;
    INT m_nCursorPos = 0;
    INT m_nSavedOpenStatus = 1;
    INT m_nCodePage = 0;
    TCHAR m_CompStr[STRING_UNITS] = {};
    TCHAR m_CompReadStr[STRING_UNITS] = {};
    TCHAR m_ResultStr[STRING_UNITS] = {};
    TCHAR m_ReadingWndText[STRING_UNITS] = {};
    BYTE m_CompAttr[ATTR_BYTES] = {};
    BYTE m_CompReadAttr[ATTR_BYTES] = {};
    DWORD m_CompClause[CLAUSE_ENTRIES] = {};
    DWORD m_CompReadClause[CLAUSE_ENTRIES] = {};
    DWORD m_ResultClause[CLAUSE_ENTRIES] = {};
    INT m_nCompLen = 0;
    INT m_nCompAttrCount = 0;
    INT m_nCompClauseCount = 0;
    INT m_nCompReadLen = 0;
    INT m_nCompReadAttrCount = 0;
    INT m_nCompReadClauseSize = 0;
    INT m_nResultLen = 0;
    INT m_nResultClauseSize = 0;

protected:
    // Relays a code to the manager (the parent).
    void Relay(UINT Code, WPARAM WParam, LPARAM LParam) { SendMessageToParent(Code, WParam, LParam); }
    // The base part of the focus loss (saving the modes, clearing the flags).
    void KillFocusBase();
    // Keeps a protected box alphanumeric on IMN_SETCONVERSIONMODE while it has the focus.
    void KeepProtectedAlphanumeric(WPARAM Command);
    // Whether the reads take the narrow path (language 2, 3 or 4 on a non-Unicode platform).
    INT UsesNarrowPath() const;
    // One bounded read of ImmGetCompositionStringW into Buffer (BufferBytes bytes), zeroed
    // first. Returns the byte count stored (0 for an error); with the narrow path the value
    // is widened and *Units gets its unit count. Never writes beyond the buffer.
    INT ReadValue(HIMC Context, DWORD Index, void* Buffer, INT BufferBytes, INT* Units);
    // Reads a string value into Str (STRING_UNITS units, terminated); returns its length.
    INT ReadString(HIMC Context, DWORD Index, TCHAR* Str);
    // The common composition reading; Clauses receives the clause pass (null: no clause list).
    INT ReadComposition(LPARAM Flags, TArray<IMEStringItem>* Clauses);
    // How a language departs from the common reading.
    struct FCompositionVariant {
        // With GCS_CURSORPOS the cursor is read only while some attribute byte is ATTR_INPUT;
        // otherwise it is the composition length (Japanese, Chinese).
        UBOOL bCursorByInputAttr = 0;
        // The clause arrays (composition and reading clauses) are neither read nor cleared.
        UBOOL bKeepClauseArrays = 0;
        // The clause pass relays nothing at its end.
        UBOOL bNoClausePassRelay = 0;
        // When set: receives the composition as it was before this message (with GCS_COMPSTR),
        // or the cleared composition (empty) without it.
        FString* PreviousComposition = nullptr;
    };
    INT ReadComposition(LPARAM Flags, TArray<IMEStringItem>* Clauses, const FCompositionVariant& Variant);
};
