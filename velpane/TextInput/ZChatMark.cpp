// ZCChatLimit, ZCChatData, ZCChatMark: flood control over sent chat lines (see ZChatMark.h).
#include "ZChatMark.h"

#include <algorithm>
#include <limits>

#include "GameData.h"
#include "UnParamStack.h"
#include "ZConsoleServices.h"

// ---- ZCChatLimit ----------------------------------------------------------------------------

void ZCChatLimit::SetConstants(INT Start, INT End, INT Server, INT Sec, INT Char, INT Enter, INT Senten, FLOAT Weight) {
    start = Start;
    end = End;
    server = Server;
    sec = Sec;
    chr = Char;
    enter = Enter;
    senten = Senten;
    weight = Weight;
}

namespace {

// Marks saturate at the largest int. Refused lines still add marks, and the weight makes each
// line add a tenth of the total, so a player who keeps sending would otherwise overflow the
// total within a few hundred lines and, wrapped negative, lift the limit.
constexpr INT ChatMarkMax = std::numeric_limits<INT>::max();

INT ChatMarkSaturate(DOUBLE Value) {
    if (Value >= (DOUBLE)ChatMarkMax) return ChatMarkMax;
    if (Value <= (DOUBLE)-ChatMarkMax) return -ChatMarkMax;
    return (INT)Value;
}

INT ChatMarkAdd(INT A, INT B) {
    return ChatMarkSaturate((DOUBLE)A + B);
}

}  // namespace

// Both formulas run in double precision on the single-precision weight (0.1f is
// 0.100000001490116...), so 0.1f x 4200 + 2000 is 2420.0000062... and truncates to 2420.
INT ZCChatLimit::GetSpeedMark(INT Count, INT Total) const {
    return ChatMarkSaturate((DOUBLE)Count * chr + enter + (DOUBLE)weight * Total);
}

INT ZCChatLimit::GetSentence(INT Mark) const {
    return ChatMarkSaturate((DOUBLE)weight * Mark + senten);
}

// ---- ZCChatMark ------------------------------------------------------------------------------

void ZCChatMark::ClearData() {
    m_nTotal = 0;
    m_bLimited = 0;
    m_Sentences.Empty();
}

void ZCChatMark::ResetMark(INT Start, INT End, INT Server, INT Sec, INT Char, INT Enter, INT Senten, FLOAT Weight) {
    ClearData();
    m_Limits.SetConstants(Start, End, Server, Sec, Char, Enter, Senten, Weight);
}

INT ZCChatMark::GetSentenceMark(const TCHAR* Text) const {
    if (!Text) return -1;
    for (INT i = 0; i < m_Sentences.Num(); i++)
        if (m_Sentences(i).text.ExactEquals(FString(Text))) return m_Sentences(i).mark;
    return -1;
}

void ZCChatMark::Notify(INT MsgIndex, ENoticeForm Form) {
    if (!GConsoleServices) return;
    if (Form == NOTICE_SystemMessage) {
        GConsoleServices->AddSystemMessage(MsgIndex, CHATMARK_NoticeColor);
        return;
    }
    // The XML chat takes the message's text and the colour as red, green, blue, alpha.
    const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(MsgIndex);
    Q5ParamStack Stack;
    Stack.PushString(Msg ? *Msg->Text : TEXT(""));
    Stack.PushInt((CHATMARK_NoticeColor >> 16) & 0xFF);
    Stack.PushInt((CHATMARK_NoticeColor >> 8) & 0xFF);
    Stack.PushInt(CHATMARK_NoticeColor & 0xFF);
    Stack.PushInt((CHATMARK_NoticeColor >> 24) & 0xFF);
    GConsoleServices->ExecuteUIEventWithStack(CHATMARK_UIEvent_SystemLine, &Stack);
}

void ZCChatMark::Update(INT Count, const TCHAR* Text, ENoticeForm Form) {
    if (!Text) return;
    // The speed mark grows with the total before this line is added.
    m_nTotal = ChatMarkAdd(m_nTotal, m_Limits.GetSpeedMark(Count, m_nTotal));
    if (!m_bLimited && m_Limits.IsMarkOver(m_nTotal)) {
        Notify(CHATMARK_MSG_Limited, Form);
        Notify(CHATMARK_MSG_LimitedWait, Form);
        m_bLimited = 1;
    }
    const FString Line(Text);
    for (INT i = 0; i < m_Sentences.Num(); i++) {
        ZCChatData& Data = m_Sentences(i);
        if (!Data.text.ExactEquals(Line)) continue;
        Data.mark = ChatMarkAdd(Data.mark, m_Limits.GetSentence(Data.mark));
        if (!m_bLimited && m_Limits.IsMarkOver(Data.mark)) {
            Notify(CHATMARK_MSG_Limited, Form);
            Notify(CHATMARK_MSG_LimitedWait, Form);
            m_bLimited = 1;
        }
        return;
    }
    // A new sentence starts at the sentence mark and is not compared with the start limit.
    if (m_Sentences.Num() >= MAX_SENTENCES) {
        INT Lowest = 0;
        for (INT i = 1; i < m_Sentences.Num(); i++)
            if (m_Sentences(i).mark < m_Sentences(Lowest).mark) Lowest = i;
        m_Sentences.Remove(Lowest);
    }
    ZCChatData Data;
    Data.text = Line;
    Data.mark = m_Limits.senten;
    m_Sentences.AddItem(Data);
}

void ZCChatMark::Reduce(ENoticeForm Form) {
    const INT Sec = m_Limits.sec;
    m_nTotal = std::max(ChatMarkSaturate((DOUBLE)m_nTotal - Sec), 0);
    INT bReleased = m_Limits.IsChatLimit(m_nTotal) ? 0 : 1;
    for (INT i = 0; i < m_Sentences.Num(); i++) {
        ZCChatData& Data = m_Sentences(i);
        Data.mark = std::max(ChatMarkSaturate((DOUBLE)Data.mark - Sec), 0);
        if (m_Limits.IsChatLimit(Data.mark)) bReleased = 0;
    }
    // A sentence whose mark has decayed to 0 is dropped, or every distinct line of a long
    // session would stay in the list for good. A repeat of it would earn 0 x weight + senten,
    // exactly the mark a new sentence starts with; only a repeat is compared with the start
    // limit, so with limits whose sentence mark alone passes start the sentence is kept.
    if (!m_Limits.IsMarkOver(m_Limits.GetSentence(0)))
        for (INT i = m_Sentences.Num() - 1; i >= 0; i--)
            if (m_Sentences(i).mark == 0) m_Sentences.Remove(i);
    if (m_bLimited && bReleased) {
        m_bLimited = 0;
        Notify(CHATMARK_MSG_Released, Form);
    }
}

void ZCChatMark::UpdateMark(INT Count, const TCHAR* Text) {
    guard(ZCChatMark::UpdateMark);
    Update(Count, Text, NOTICE_SystemMessage);
    unguard;
}

void ZCChatMark::UpdateMarkInMatch(INT Count, const TCHAR* Text) {
    guard(ZCChatMark::UpdateMarkInMatch);
    Update(Count, Text, NOTICE_UIEvent);
    unguard;
}

void ZCChatMark::ReduceMark() {
    guard(ZCChatMark::ReduceMark);
    Reduce(NOTICE_SystemMessage);
    unguard;
}

void ZCChatMark::ReduceMarkInMatch() {
    guard(ZCChatMark::ReduceMarkInMatch);
    Reduce(NOTICE_UIEvent);
    unguard;
}
