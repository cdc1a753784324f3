// ZCChatMark: flood control over completed chat lines, embedded in every edit box (and in
// the chat window). Each completed line earns marks by its length, counted in a total and
// against every earlier equal sentence; marks decay once a second. When the total or one
// sentence passes the start limit, chatting is limited until every count falls under the
// release limit again.
#pragma once

#include "Core.h"

// The limits of the flood control.
struct ZCChatLimit {
    INT StartLimit = 12;    // passing it limits chatting
    INT ReleaseLimit = 4;   // every count under it lifts the limit
    INT DecayStep = 1;      // marks taken off each second
    INT BaseMarks = 3;      // marks of any line
    INT LengthStep = 40;    // one more mark per this many characters

    // The marks a line of Length characters earns.
    INT MarksFor(INT Length) const { return BaseMarks + (Length > 0 ? Length / LengthStep : 0); }
};

class ZCChatMark {
public:
    // One earlier sentence and its marks.
    struct FSentence {
        FString Text;
        INT Marks = 0;
    };

    ZCChatMark() = default;
    ~ZCChatMark() { ClearData(); }

    // Total and flag 0; every sentence entry dropped.
    void ClearData();
    // 1 while chatting is limited.
    INT GetChatLimit() const { return m_bLimited; }
    // One second of decay; lifts the limit (and says so) once every count is under the
    // release limit.
    void ReduceMarkInMatch();
    // Counts a completed line (nothing for a null text); the first time a count passes the
    // start limit, chatting is limited and the player is told.
    void UpdateMarkInMatch(INT Length, const TCHAR* Text);

    INT GetTotalMarks() const { return m_nTotalMarks; }
    INT GetSentenceCount() const { return m_Sentences.Num(); }
    void SetLimits(const ZCChatLimit& Limits) { m_Limits = Limits; }
    const ZCChatLimit& GetLimits() const { return m_Limits; }

private:
    // UI event 50 (a system chat line) with the text.
    static void Announce(const TCHAR* Text);

    INT m_nTotalMarks = 0;
    INT m_bLimited = 0;
    ZCChatLimit m_Limits;
    TArray<FSentence> m_Sentences;
};
