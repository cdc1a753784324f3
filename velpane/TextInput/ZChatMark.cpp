// ZCChatMark: flood control over completed chat lines (see ZChatMark.h).
#include "ZChatMark.h"

#include "ZConsoleServices.h"

namespace {
// The UI event that adds a system line to the chat.
constexpr INT UIEVENT_SystemChatLine = 50;
// Sentences remembered at most; the oldest goes first.
constexpr INT MaxSentences = 32;
}

void ZCChatMark::ClearData() {
    m_nTotalMarks = 0;
    m_bLimited = 0;
    m_Sentences.Empty();
}

void ZCChatMark::Announce(const TCHAR* Text) {
    if (GConsoleServices)
        GConsoleServices->ExecuteUIEvent(UIEVENT_SystemChatLine, FString(Text));
}

void ZCChatMark::ReduceMarkInMatch() {
    guard(ZCChatMark::ReduceMarkInMatch);
    const INT Step = m_Limits.DecayStep;
    m_nTotalMarks = m_nTotalMarks > Step ? m_nTotalMarks - Step : 0;
    UBOOL bAllUnder = m_nTotalMarks < m_Limits.ReleaseLimit;
    for (INT i = 0; i < m_Sentences.Num(); i++) {
        FSentence& S = m_Sentences(i);
        S.Marks = S.Marks > Step ? S.Marks - Step : 0;
        if (S.Marks >= m_Limits.ReleaseLimit) bAllUnder = 0;
    }
    // Sentences that decayed to nothing are forgotten.
    for (INT i = m_Sentences.Num() - 1; i >= 0; i--)
        if (m_Sentences(i).Marks == 0) m_Sentences.Remove(i);
    if (m_bLimited && bAllUnder) {
        m_bLimited = 0;
        Announce(TEXT("You may chat again."));
    }
    unguard;
}

void ZCChatMark::UpdateMarkInMatch(INT Length, const TCHAR* Text) {
    guard(ZCChatMark::UpdateMarkInMatch);
    if (!Text) return;
    const INT Marks = m_Limits.MarksFor(Length);
    m_nTotalMarks += Marks;
    INT SentenceMarks = 0;
    INT Found = -1;
    for (INT i = 0; i < m_Sentences.Num(); i++)
        if (m_Sentences(i).Text.ExactEquals(FString(Text))) {
            Found = i;
            break;
        }
    if (Found >= 0) {
        m_Sentences(Found).Marks += Marks;
        SentenceMarks = m_Sentences(Found).Marks;
    } else {
        if (m_Sentences.Num() >= MaxSentences) m_Sentences.Remove(0);
        FSentence S;
        S.Text = Text;
        S.Marks = Marks;
        m_Sentences.AddItem(S);
        SentenceMarks = Marks;
    }
    if (!m_bLimited && (m_nTotalMarks > m_Limits.StartLimit || SentenceMarks > m_Limits.StartLimit)) {
        m_bLimited = 1;
        Announce(TEXT("You are sending messages too quickly."));
        Announce(TEXT("Chat is paused for a few seconds."));
    }
    unguard;
}
