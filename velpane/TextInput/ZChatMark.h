// ZCChatLimit, ZCChatData, ZCChatMark: flood control over sent chat lines. Every sender of
// chat owns one ZCChatMark: the chat window and every edit box built with flood control on.
// Each counted line adds marks for its length to a total and, when the same sentence was
// sent before, to that sentence's own mark; while the total or a sentence's mark is above
// the start limit, lines are refused. A once-a-second decay takes marks off until every
// count is at most the end limit, which lifts the refusal.
//
// The class lives with the edit box (text input) because every edit box embeds one; the chat
// window above the console uses the same class. Notices go through the console services:
// the chat-window forms add system messages, the "InMatch" forms (XML chat boxes) raise UI
// event 50 with the system message's text and its colour.
//
//   state    | entered by                                       | left by
//   free     | construction, ClearData, ResetMark (no notice)   | an update whose total or repeated
//            | a decay step releasing all counts (notice 965)   | sentence mark passes start (964, 1078)
//   limited  | (as above)                                       | a decay step with the total and every
//            |                                                  | sentence mark at most end (965)
#pragma once

#include "Core.h"

// System messages of the flood control.
enum EChatMarkSystemMsg {
    CHATMARK_MSG_Limited = 964,      // chatting too fast: the limit starts
    CHATMARK_MSG_LimitedWait = 1078, // the second line of the same notice
    CHATMARK_MSG_Released = 965,     // the limit ends
    CHATMARK_MSG_Refused = 966,      // a line was refused (shown by the sender)
};
// The colour the notices ask for (the game data's colour of the message wins where the
// console shows it); the XML form passes its four components.
constexpr DWORD CHATMARK_NoticeColor = 0xFFB09B79;
// The numbered UI event that adds a system line to an XML chat.
constexpr INT CHATMARK_UIEvent_SystemLine = 50;

struct ZCChatLimit {
    INT start = 20000;   // a total or sentence mark above it starts the limit
    INT end = 10000;     // the limit ends when the total and every sentence mark are at most this
    INT server = 100000; // stored and settable; nothing reads it
    INT sec = 200;       // marks removed from the total and each sentence per decay step
    INT chr = 60;        // marks per character of a line
    INT enter = 100;     // marks per line
    INT senten = 2000;   // marks of a new sentence, and the fixed part of a repeat
    FLOAT weight = 0.1f; // growth applied to the current total or sentence mark

    void SetConstants(INT Start, INT End, INT Server, INT Sec, INT Char, INT Enter, INT Senten, FLOAT Weight);
    INT IsMarkOver(INT Mark) const { return start < Mark; }
    INT IsChatLimit(INT Mark) const { return end < Mark; }
    // count x char + enter + weight x total, in double precision, truncated toward zero.
    INT GetSpeedMark(INT Count, INT Total) const;
    // weight x mark + senten, in double precision, truncated toward zero.
    INT GetSentence(INT Mark) const;
};

// One remembered sentence: an owned copy of its text and its mark.
struct ZCChatData {
    FString text;
    INT mark = 0;
};

class ZCChatMark {
public:
    // Sentences remembered at most. Decay drops sentences at 0, which bounds the list by the
    // rate of sending; limits without decay (sec 0) would not, so past this many the
    // sentence with the lowest mark (the oldest of equal ones) is forgotten for a new one.
    enum { MAX_SENTENCES = 1024 };

    ZCChatMark() = default;
    ~ZCChatMark() { ClearData(); }

    // One counted line of the chat window (nothing for a null text); notices are system
    // messages.
    void UpdateMark(INT Count, const TCHAR* Text);
    // The same for an XML chat box; notices are UI events 50.
    void UpdateMarkInMatch(INT Count, const TCHAR* Text);
    // One decay step (the chat window's and the edit box's one-second timers).
    void ReduceMark();
    void ReduceMarkInMatch();
    // 1 while chatting is limited; the sender reads it right after an update.
    INT GetChatLimit() const { return m_bLimited; }
    // Total 0, flag 0, every sentence forgotten; no notice.
    void ClearData();
    // ClearData, then new limits (the client command that sets the flood limits).
    void ResetMark(INT Start, INT End, INT Server, INT Sec, INT Char, INT Enter, INT Senten, FLOAT Weight);

    INT GetTotal() const { return m_nTotal; }
    INT GetSentenceCount() const { return m_Sentences.Num(); }
    // The mark of a remembered sentence (exact text), -1 when it is not remembered.
    INT GetSentenceMark(const TCHAR* Text) const;
    const ZCChatLimit& GetLimits() const { return m_Limits; }

private:
    enum ENoticeForm { NOTICE_SystemMessage, NOTICE_UIEvent };
    void Update(INT Count, const TCHAR* Text, ENoticeForm Form);
    void Reduce(ENoticeForm Form);
    static void Notify(INT MsgIndex, ENoticeForm Form);

    INT m_nTotal = 0;
    INT m_bLimited = 0;
    ZCChatLimit m_Limits;
    // Sentences in first-sent order, compared exactly (case counts).
    TArray<ZCChatData> m_Sentences;
};
