// ZCJapaneseIME: Japanese input; clauses, candidate list paging and the candidate box.
#include "ZJapaneseIME.h"

#include "EngineGlobals.h"
#include "Imm32.h"
#include "WinMessages.h"
#include "ZIMEManager.h"

// Each Japanese object starts from the common ZCIME state for its edit type; the clause list,
// candidate list and box pointer start empty.
ZCJapaneseIME::ZCJapaneseIME(INT EditType) : ZCIME(EditType) {}

// The clause and candidate lists are released here as well as in OnDestroy, before
// ConditionalDestroy runs.
ZCJapaneseIME::~ZCJapaneseIME() {
    m_ClauseList.Empty();
    m_CandidateList.Free();
    ConditionalDestroy();
}

INT ZCJapaneseIME::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCJapaneseIME::WindowProc);
    // The common ZCIME mapping sees every message first. Only messages it leaves unhandled reach
    // the caret answer (x in wParam, y in lParam, from the edit control) or the candidate box's
    // pick notification, whose lParam is a row of the shown page.
    if (ZCIME::WindowProc(Msg, WParam, LParam)) return 1;
    if (Msg == IMERELAY_CARETANSWER) return ShowCandidateBoxAt((INT)WParam, (INT)LParam) ? 1 : 0;
    if (Msg == WM_Q5_CONTROLNOTIFY && WParam == ZCCandidateBox::NOTIFY_PICKED)
        return PickCandidate(m_CandidateList, (INT)LParam);
    return 0;
    unguard;
}

INT ZCJapaneseIME::OnCreate() {
    guard(ZCJapaneseIME::OnCreate);
    ZCIME::OnCreate();
    // Each creation resets the saved conversion mode to full-shape native, the sentence mode to
    // phrase prediction and the saved open status to 0.
    GSavedIMEConversion = IME_CMODE_FULLSHAPE | IME_CMODE_NATIVE;
    GSavedIMESentence = IME_SMODE_PHRASEPREDICT;
    m_nSavedOpenStatus = 0;
    ZCCandidateBox* Box = new ZCCandidateBox(ZCCandidateBox::DEFAULT_ROWS, ZCCandidateBox::DEFAULT_ROW_HEIGHT);
    Box->SetPosition(0, 0, BOX_WIDTH, BOX_HEIGHT);
    // The box is adopted shown and then hidden, so it waits invisibly for ShowCandidateBoxAt. When
    // AdoptChild gives null, m_pCandidateBox stays null and every box step here is skipped.
    if ((m_pCandidateBox = AdoptChild(Box, ZWS_SHOW))) Box->HideWindow();
    return 1;
    unguard;
}

void ZCJapaneseIME::ShowWindow() {
    guard(ZCJapaneseIME::ShowWindow);
    ZCWnd::ShowWindow();
    // Showing the edit control must not bring up an empty or stale candidate box.
    if (m_pCandidateBox) m_pCandidateBox->HideWindow();
    unguard;
}

INT ZCJapaneseIME::OnDestroy() {
    guard(ZCJapaneseIME::OnDestroy);
    m_ClauseList.Empty();
    FreeCandidateList();
    m_pCandidateBox = nullptr;  // destroyed with the child windows
    return ZCIME::OnDestroy();
    unguard;
}

INT ZCJapaneseIME::IsJapaneseLayout() {
    // GetKeyboardLayout(0) is the calling thread's layout. Its low word is the language
    // identifier, and PRIMARYLANGID keeps that identifier's low 10 bits.
    return PRIMARYLANGID((DWORD)(UINT_PTR)GetKeyboardLayout(0)) == LANG_JAPANESE ? 1 : 0;
}

INT ZCJapaneseIME::OnKillFocus() {
    guard(ZCJapaneseIME::OnKillFocus);
    KillFocusBase();
    HIMC Context = GetIMEContext();
    // The input method's composition is cancelled and its candidate window closed before the local
    // list and clauses are dropped. The next focus then starts with nothing left over.
    ImmNotifyIME(Context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
    ImmNotifyIME(Context, NI_CLOSECANDIDATE, 0, 0);
    ReleaseIMEContext(Context);
    FreeCandidateList();
    m_ClauseList.Empty();
    if (m_pCandidateBox && m_pCandidateBox->IsShowWindow()) m_pCandidateBox->HideWindow();
    return 1;
    unguard;
}

INT ZCJapaneseIME::OnImeNotify(WPARAM WParam, LPARAM LParam) {
    guard(ZCJapaneseIME::OnImeNotify);
    // Without focus every notification returns 0, so candidates meant for another control never
    // fill this box.
    if (!m_bHasFocus) return 0;
    switch (WParam) {
    case IMN_CHANGECANDIDATE:
    // Opening and changing both read the whole list again, which also asks for the page holding
    // the selection.
    case IMN_OPENCANDIDATE: UpdateCandidateList(); return 1;
    case IMN_CLOSECANDIDATE:
        // lParam is the set of lists closing; bit 0 is list 0. An English-only box receives
        // every bit set, so a box left open there is closed too.
        if (LParam & 1) {
            FreeCandidateList();
            if (m_pCandidateBox) m_pCandidateBox->HideWindow();
        }
        return 1;
    // Conversion-mode changes are still answered 0, like notifications this object does not
    // handle.
    case IMN_SETCONVERSIONMODE: KeepProtectedAlphanumeric(WParam); return 0;
    default: return 0;
    }
    unguard;
}

INT ZCJapaneseIME::OnImeEndComposition(WPARAM, LPARAM) {
    guard(ZCJapaneseIME::OnImeEndComposition);
    // The flag is set before the relay, so anything read while the edit control handles 0xF0000017
    // sees the composition as ended.
    m_bCompositionEnd = 1;
    Relay(IMERELAY_ENDCOMPOSITION, 0, 0);
    return 1;
    unguard;
}

INT ZCJapaneseIME::OnImeSetContext(WPARAM, LPARAM) { return 1; }

INT ZCJapaneseIME::OnInputLangChange(WPARAM, LPARAM) { return 1; }

INT ZCJapaneseIME::OnImeComposition(WPARAM WParam, LPARAM LParam) {
    guard(ZCJapaneseIME::OnImeComposition);
    (void)WParam;
    // A composition from another language's input method is consumed unread.
    if ((GLanguageType == LANG_Japanese || GLanguageType == LANG_Taiwanese || GLanguageType == LANG_Chinese) &&
        !IsJapaneseLayout())
        return 1;
    FCompositionVariant Variant;
    // With this variant the common reading places the cursor from the input attributes, so it sits
    // at the end once the whole composition is converted.
    Variant.bCursorByInputAttr = 1;
    return ReadComposition(LParam, &m_ClauseList, Variant);
    unguard;
}

void ZCJapaneseIME::UpdateCandidateList() {
    guard(ZCJapaneseIME::UpdateCandidateList);
    UpdateCandidates(this, m_pCandidateBox, m_CandidateList);
    unguard;
}

void ZCJapaneseIME::FillCandidateBox() {
    guard(ZCJapaneseIME::FillCandidateBox);
    FillCandidates(this, m_pCandidateBox, m_CandidateList);
    unguard;
}

INT ZCJapaneseIME::ShowCandidateBoxAt(INT X, INT Y) {
    guard(ZCJapaneseIME::ShowCandidateBoxAt);
    PlaceCandidateBox(m_pCandidateBox, X, Y);
    return 1;
    unguard;
}

// ---- Shared candidate handling --------------------------------------------------------------

DWORD ZCJapaneseIME::UpdateCandidates(ZCIME* Owner, ZCCandidateBox* Box, ZCCandidateList& List) {
    guard(ZCJapaneseIME::UpdateCandidates);
    HIMC Context = GetIMEContext();
    const DWORD Size = List.Read(Context);
    if (Size && List.IsValid()) {
        const DWORD PageSize = List.GetPageSize();
        const DWORD Selection = List.GetSelection();
        // Paging applies only when the input method reports a page size. Example: selection 20
        // gives PageStart 20 / 9 * 9 = 18, while selections 0 to 8 stay on page 0.
        const DWORD PageLength = PageSize ? PAGE_STEP : 0;
        DWORD PageStart = 0;
        if (Selection && PageSize && PageLength && Selection >= PageLength) PageStart = Selection / PAGE_STEP * PAGE_STEP;
        // A selection the list does not hold names no page: nothing is asked for it.
        if (Selection < List.GetCount() && PageStart != List.GetPageStart())
            ImmNotifyIME(Context, NI_SETCANDIDATE_PAGESTART, 0, PageStart);
        FillCandidates(Owner, Box, List);
    }
    // The context is released on both paths, including when no list was read.
    ReleaseIMEContext(Context);
    return Size;
    unguard;
}

void ZCJapaneseIME::FillCandidates(ZCIME* Owner, ZCCandidateBox* Box, const ZCCandidateList& List) {
    guard(ZCJapaneseIME::FillCandidates);
    if (!Box) return;
    const INT MaxWidth = Box->FillFromList(List, PAGE_STEP);
    // Example: a widest candidate of 60 gives an 80 x 135 box. The edit control answers the query
    // with 0xF0000016, which WindowProc hands to ShowCandidateBoxAt.
    Box->SetBoxSize(MaxWidth + 20, BOX_HEIGHT);
    if (Owner) Owner->SendMessageToParent(IMERELAY_QUERYCARET, (WPARAM)Owner->GetHandle(), 0);
    unguard;
}

void ZCJapaneseIME::PlaceCandidateBox(ZCCandidateBox* Box, INT X, INT Y) {
    guard(ZCJapaneseIME::PlaceCandidateBox);
    if (!Box) return;
    if (!Box->IsShowWindow()) {
        // Back to the parent's origin, then to X, Y from there. No sticking to other windows:
        // the box belongs where the caret is.
        const ZCPoint At = Box->GetClientPosition();
        Box->MoveWindowEX(-At.X, -At.Y);
        Box->MoveWindowEX(X, Y);
    }
    // The frame kind sizes the shown box (100 x 135), whatever width the fill measured.
    Box->SetKind(0);
    Box->ShowWindow();
    unguard;
}

INT ZCJapaneseIME::PickCandidate(const ZCCandidateList& List, INT Row) {
    guard(ZCJapaneseIME::PickCandidate);
    if (Row < 0 || !List.IsValid()) return 0;
    // Row counts from the page start. Example: page start 18 and row 2 give index 20, which
    // returns 0 when the list holds only 20 candidates.
    const DWORD Index = List.GetPageStart() + (DWORD)Row;
    if (Index >= List.GetCount()) return 0;
    HIMC Context = GetIMEContext();
    ImmNotifyIME(Context, NI_SELECTCANDIDATESTR, 0, Index);
    ImmNotifyIME(Context, NI_CLOSECANDIDATE, 0, 0);
    ReleaseIMEContext(Context);
    return 1;
    unguard;
}
