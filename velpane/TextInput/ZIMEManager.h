// ZCIMEManager, engine class "CIMEManager": the one child window through which an edit control
// talks to the input method. It makes the language object for GLanguageType (0 and 1 Korean,
// 2 Japanese, 3 Taiwan, 4 Chinese, 5 Thai; none for any other value) as its own child, hands
// it the edit control's focus gain and loss, and passes the language object's relay codes up
// to the edit control. The input-method window messages themselves go from the root dispatch
// straight to the language object (the manager's children), never through the manager.
//
// Slots: 25 WindowProc (relay), 34 IsIMEManager (1), 37 OnCreate (makes the language object;
// does not run ZControl::OnCreate); new: 109 OnSetFocus, 110 OnKillFocus, 111-119 relay
// operations (table below).
//
// Relay codes (sent by the language object to the manager, passed on to the edit control):
//   code        wParam / lParam                                     manager slot  edit slot
//   0xF0000012  last composed unit (0 empty) / 0; after the clause
//               pass 0 (empty) or 1 (no clause data) / 0            111           110
//   0xF0000013  0 / 0: a result string is ready                     112           111
//   0xF0000014  never sent; swallowed here (returns 1)              115           114
//   0xF0000015  language object's handle / 0: place the candidates  116           115
//   0xF0000016  x / y: the edit control's answer to 0xF0000015, sent to that handle
//   0xF0000017  0 / 0: the composition ended (Japanese, Chinese)    117           116
//   0xF0000018  1 after a result, else 0 / the same                 113           112
//   0xF0000019  composition cursor in UTF-16 units / 0              118           117
//   0xF000001A  reading length / error index (Taiwan, Chinese)      114           113
//   0xF000001B  WM_IME_STARTCOMPOSITION's wParam / lParam           119           118
#pragma once

#include "ZControl.h"

class ZCIME;
class ZCKoreanIME;
class ZCJapaneseIME;
class ZCTaiwanIME;
class ZCChineseIME;
class ZCThaiIME;

// Edit types of the edit controls (the archive form is a 4-byte integer).
enum EditBoxType {
    EBT_Default = 0,
    EBT_Chat = 1,
    EBT_Password = 2,
    EBT_Number = 3,
    EBT_Date = 4,
    EBT_Time = 5,
    EBT_ID = 6,
};
FArchive& operator<<(FArchive& Ar, EditBoxType& V);

// The private relay codes between language object, manager and edit control.
enum : unsigned int {
    IMERELAY_COMPOSITION = 0xF0000012u,       // composition read or cleared
    IMERELAY_RESULT = 0xF0000013u,            // a result string is ready
    IMERELAY_UNUSED14 = 0xF0000014u,          // never sent by a language object
    IMERELAY_QUERYCARET = 0xF0000015u,        // candidate box needs a position
    IMERELAY_CARETANSWER = 0xF0000016u,       // the edit control's answer (x, y)
    IMERELAY_ENDCOMPOSITION = 0xF0000017u,    // composition ended (Japanese, Chinese)
    IMERELAY_CLAUSEUPDATE = 0xF0000018u,      // clause display changed
    IMERELAY_CURSORPOS = 0xF0000019u,         // new composition cursor
    IMERELAY_READINGSTRING = 0xF000001Au,     // reading-window text updated
    IMERELAY_STARTCOMPOSITION = 0xF000001Bu,  // WM_IME_STARTCOMPOSITION arrived
    IMERELAY_FIRST = IMERELAY_COMPOSITION,
    IMERELAY_LAST = IMERELAY_STARTCOMPOSITION,
};

class ZCIMEManager : public ZControl {
    DECLARE_CLASS(ZCIMEManager, ZControl, 0, Velpane)
public:
    ZCIMEManager() = default;
    explicit ZCIMEManager(INT EditType);
    ~ZCIMEManager() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // An input-method object has no area of its own: it never takes a click.
    INT HitTest(INT X, INT Y) override { return 0; }                  // 27
    INT IsIMEManager() override { return 1; }                         // 34
    INT OnCreate() override;                                          // 37

    // Forwarded to the language object's own OnSetFocus / OnKillFocus; 1 when there is one.
    virtual INT OnSetFocus();   // 109
    virtual INT OnKillFocus();  // 110
    // Relay operations: each sends its code with wParam and lParam to the edit control.
    virtual INT OnIMEComposition(WPARAM WParam, LPARAM LParam);       // 111
    virtual INT OnIMEResult(WPARAM WParam, LPARAM LParam);            // 112
    virtual INT OnIMEClauseUpdate(WPARAM WParam, LPARAM LParam);      // 113
    virtual INT OnIMEReadingString(WPARAM WParam, LPARAM LParam);     // 114
    virtual INT OnIMEUnused(WPARAM WParam, LPARAM LParam);            // 115 returns 1, relays nothing
    virtual INT OnIMEQueryCaret(WPARAM WParam, LPARAM LParam);        // 116
    virtual INT OnIMEEndComposition(WPARAM WParam, LPARAM LParam);    // 117
    virtual INT OnIMECursorPos(WPARAM WParam, LPARAM LParam);         // 118
    virtual INT OnIMEStartComposition(WPARAM WParam, LPARAM LParam);  // 119

    // The composition, result and reading-window texts (UTF-16, terminated) of the first
    // language object among Korean, Japanese, Taiwan, Chinese; null without one.
    const TCHAR* GetCompositionString();
    const TCHAR* GetResultString();
    const TCHAR* GetReadingWindowText();
    // 1: no composition in progress, 0: composing, -1: no language object.
    INT IsCompositionEnd();
    // The Thai character class (0 to 9) of a code unit; 0 unless GLanguageType is 5.
    static INT GetThaiCharClass(TCHAR C);
    // The composition cursor (UTF-16 units) of the language object; 0 without one.
    INT GetCompositionCursorPos();
    // The language object (any of the five), null without one.
    ZCIME* GetLanguageIME();
    INT GetEditType() const { return m_nEditType; }

    // Fields after those of ZControl, in order. At most one reference is set.
    ZCKoreanIME* m_pKoreanIME = nullptr;
    ZCJapaneseIME* m_pJapaneseIME = nullptr;
    ZCTaiwanIME* m_pTaiwanIME = nullptr;
    ZCChineseIME* m_pChineseIME = nullptr;
    ZCThaiIME* m_pThaiIME = nullptr;
    INT m_nEditType = 0;

private:
    // The first language object among Korean, Japanese, Taiwan, Chinese (and Thai when
    // bWithThai); null when none exists.
    ZCIME* FirstLanguageIME(UBOOL bWithThai);
};
