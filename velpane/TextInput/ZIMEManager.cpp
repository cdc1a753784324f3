// ZCIMEManager: the edit control's input-method manager (language object, focus, relay).
#include "ZIMEManager.h"

#include "Engine.h"
#include "ZChineseIME.h"
#include "ZJapaneseIME.h"
#include "ZKoreanIME.h"
#include "ZThaiIME.h"
#include "ZThaiSequence.h"

// The enum is stored as a plain INT and cast back on load, so its archived size is that of INT
// whatever the enum's underlying type.
FArchive& operator<<(FArchive& Ar, EditBoxType& V) {
    INT Value = (INT)V;
    Ar << Value;
    V = (EditBoxType)Value;
    return Ar;
}

// No language object exists until OnCreate picks one by GLanguageType.
ZCIMEManager::ZCIMEManager(INT EditType) {
    m_pKoreanIME = nullptr;
    m_pJapaneseIME = nullptr;
    m_pTaiwanIME = nullptr;
    m_pChineseIME = nullptr;
    m_pThaiIME = nullptr;
    m_nEditType = EditType;
}

ZCIMEManager::~ZCIMEManager() { ConditionalDestroy(); }

INT ZCIMEManager::OnCreate() {
    guard(ZCIMEManager::OnCreate);
    // A language type without a case here gets no language object, like any unknown one; a
    // refused registration leaves none either (the box then composes nothing).
    switch (GLanguageType) {
    case LANG_Korean:
    // English boxes use the Korean language object too.
    case LANG_English: m_pKoreanIME = AdoptChild(new ZCKoreanIME(m_nEditType), ZWS_SHOW); break;
    case LANG_Japanese: m_pJapaneseIME = AdoptChild(new ZCJapaneseIME(m_nEditType), ZWS_SHOW); break;
    case LANG_Taiwanese: m_pTaiwanIME = AdoptChild(new ZCTaiwanIME(m_nEditType), ZWS_SHOW); break;
    case LANG_Chinese: m_pChineseIME = AdoptChild(new ZCChineseIME(m_nEditType), ZWS_SHOW); break;
    case LANG_Thai: m_pThaiIME = AdoptChild(new ZCThaiIME(m_nEditType), ZWS_SHOW); break;
    default: break;
    }
    return 1;
    unguard;
}

// Returns the first language object set, or null. With bWithThai 0, a Thai box has no object here,
// so the string getters give null and the cursor getter gives 0.
ZCIME* ZCIMEManager::FirstLanguageIME(UBOOL bWithThai) {
    if (m_pKoreanIME) return m_pKoreanIME;
    if (m_pJapaneseIME) return m_pJapaneseIME;
    if (m_pTaiwanIME) return m_pTaiwanIME;
    if (m_pChineseIME) return m_pChineseIME;
    if (bWithThai && m_pThaiIME) return m_pThaiIME;
    return nullptr;
}

ZCIME* ZCIMEManager::GetLanguageIME() { return FirstLanguageIME(1); }

// Focus changes go only to the chosen language object; without one, the manager returns 0.
INT ZCIMEManager::OnSetFocus() {
    guard(ZCIMEManager::OnSetFocus);
    ZCIME* IME = FirstLanguageIME(1);
    return IME ? IME->OnSetFocus() : 0;
    unguard;
}

INT ZCIMEManager::OnKillFocus() {
    guard(ZCIMEManager::OnKillFocus);
    ZCIME* IME = FirstLanguageIME(1);
    return IME ? IME->OnKillFocus() : 0;
    unguard;
}

const TCHAR* ZCIMEManager::GetCompositionString() {
    ZCIME* IME = FirstLanguageIME(0);
    return IME ? IME->GetCompositionString() : nullptr;
}

const TCHAR* ZCIMEManager::GetResultString() {
    ZCIME* IME = FirstLanguageIME(0);
    return IME ? IME->GetResultString() : nullptr;
}

const TCHAR* ZCIMEManager::GetReadingWindowText() {
    ZCIME* IME = FirstLanguageIME(0);
    return IME ? IME->GetReadingWindowText() : nullptr;
}

// -1 marks a box without a language object, distinct from the object's own 0 and 1.
INT ZCIMEManager::IsCompositionEnd() {
    ZCIME* IME = FirstLanguageIME(1);
    return IME ? IME->IsCompositionEnd() : -1;
}

INT ZCIMEManager::GetCompositionCursorPos() {
    ZCIME* IME = FirstLanguageIME(0);
    return IME ? IME->GetCursorPos() : 0;
}

INT ZCIMEManager::GetThaiCharClass(TCHAR C) {
    return ZThaiCharClass(C);
}

// After the base declines, each relay code from the language object is passed unchanged to this
// manager's parent and reported handled. IMERELAY_UNUSED14 is consumed without forwarding, and any
// other message returns 0.
INT ZCIMEManager::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCIMEManager::WindowProc);
    if (ZControl::WindowProc(Msg, WParam, LParam)) return 1;
    switch (Msg) {
    case IMERELAY_COMPOSITION: return OnIMEComposition(WParam, LParam);
    case IMERELAY_RESULT: return OnIMEResult(WParam, LParam);
    case IMERELAY_CLAUSEUPDATE: return OnIMEClauseUpdate(WParam, LParam);
    case IMERELAY_READINGSTRING: return OnIMEReadingString(WParam, LParam);
    case IMERELAY_UNUSED14: return OnIMEUnused(WParam, LParam);
    case IMERELAY_QUERYCARET: return OnIMEQueryCaret(WParam, LParam);
    case IMERELAY_ENDCOMPOSITION: return OnIMEEndComposition(WParam, LParam);
    case IMERELAY_CURSORPOS: return OnIMECursorPos(WParam, LParam);
    case IMERELAY_STARTCOMPOSITION: return OnIMEStartComposition(WParam, LParam);
    default: return 0;
    }
    unguard;
}

INT ZCIMEManager::OnIMEComposition(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_COMPOSITION, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEResult(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_RESULT, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEClauseUpdate(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_CLAUSEUPDATE, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEReadingString(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_READINGSTRING, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEUnused(WPARAM, LPARAM) { return 1; }
INT ZCIMEManager::OnIMEQueryCaret(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_QUERYCARET, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEEndComposition(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_ENDCOMPOSITION, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMECursorPos(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_CURSORPOS, WParam, LParam); return 1; }
INT ZCIMEManager::OnIMEStartComposition(WPARAM WParam, LPARAM LParam) { SendMessageToParent(IMERELAY_STARTCOMPOSITION, WParam, LParam); return 1; }
