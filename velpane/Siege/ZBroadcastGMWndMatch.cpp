// ZCBroadcastGMWnd, continued: running the match. Start reads the option file and sends the
// item and skill rules, then counts down; the countdown's last second hands out the buffs and
// starts the match. Pause and resume, end, score, announcements, the game-end message, the
// fence, firecrackers, and the command list shown as a page of links.
//
// The countdown, one step a second (timer COUNTDOWN_TIMER_ID), after message 8 at the start:
//   counter   sends                                                 counter after
//   4         message 7                                             3
//   3         message 6                                             2
//   2         message 5                                             1
//   1         message 4                                             0
//   0         message 2, useskill with the buffs, start, then the   -1 (timer stopped)
//             panel's running state, which sends message 2 again
#include "ZBroadcastGMWnd.h"

#include "GameData.h"
#include "ZButton.h"
#include "ZConsole.h"
#include "ZConsoleWindow.h"
#include "ZEditBox.h"
#include "ZHtmlViewer.h"

namespace {

enum { GMMatchCountDownMsgs = 4 };  // counter values 4 to 1 send messages 7 to 4
constexpr INT GMMatchFenceOn = 2, GMMatchFenceOff = 1;

}  // namespace

// ---- Start, countdown and end ----------------------------------------------------------------

UBOOL ZCBroadcastGMWnd::ReadBroadcastOptionFile(const TCHAR* FileName) {
    guard(ZCBroadcastGMWnd::ReadBroadcastOptionFile);
    FEventMatchOptionError Error;
    if (ReadEventMatchOption(FileName, m_Option, Error)) return 1;
    if (Error.Index < 0) {
        Warn(Error.SystemMsg);
    } else if (GConsoleWnd) {
        TCHAR Text[512];
        GConsoleWnd->FormatSystemMessageNumber(Error.SystemMsg, Error.Index, Text, 512);
        GConsoleWnd->ShowWarningMessage(Text, 0);
    }
    return 0;
    unguard;
}

INT ZCBroadcastGMWnd::OnStartBroadcastGameBtnClick() {
    guard(ZCBroadcastGMWnd::OnStartBroadcastGameBtnClick);
    if (GetCaption(GMBTN_Start) == GMCAP_Start) {
        const FString File = GetEditText(GMEDIT_OptionFile);
        if (!File.Len()) {
            Warn(EMOPT_NoOptionFile);
            return 1;
        }
        if (!ReadBroadcastOptionFile(*File)) return 1;
        SendCommand(EventMatchCommand::ItemRule(m_MatchID, m_Option));
        SendCommand(EventMatchCommand::SkillRule(m_MatchID, m_Option));
        StartCountDown();
        EnableButton(GMBTN_Start, 0);
        SetCaption(GMBTN_Start, GMCAP_CountingDown);
    } else {
        SendCommand(EventMatchCommand::DispelAll(m_MatchID));
        SendCommand(EventMatchCommand::End(m_MatchID));
        SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_Finish));
        SetCaption(GMBTN_Start, GMCAP_Ending);
        NotifyEndBroadcastGame();
    }
    return 1;
    unguard;
}

void ZCBroadcastGMWnd::StartCountDown() {
    guard(ZCBroadcastGMWnd::StartCountDown);
    // A countdown already running starts over rather than ticking twice a second.
    if (m_CountDownTimer) ZKillTimer(COUNTDOWN_TIMER_ID);
    m_CountDownTimer = ZSetTimer(COUNTDOWN_TIMER_ID, COUNTDOWN_TIMER_MS);
    m_CountDown = COUNTDOWN_FIRST;
    SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_Count5));
    unguard;
}

INT ZCBroadcastGMWnd::OnTimer(INT ID) {
    guard(ZCBroadcastGMWnd::OnTimer);
    if (ID != COUNTDOWN_TIMER_ID) return 0;
    if (m_CountDown >= 1 && m_CountDown <= GMMatchCountDownMsgs) {
        // Counter 4 sends type 7 (digit 4) ... counter 1 type 4 (digit 1).
        SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_Count1 + m_CountDown - 1));
        m_CountDown--;
    } else if (m_CountDown == 0) {
        SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_Start));
        SendCommand(EventMatchCommand::UseSkill(m_MatchID, m_Option.Buffs));
        SendCommand(EventMatchCommand::Start(m_MatchID));
        NotifyStartBroadcastGame();
        if (m_CountDownTimer) ZKillTimer(COUNTDOWN_TIMER_ID);
        m_CountDownTimer = 0;
        m_CountDown = -1;
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnPauseBtnClick() {
    guard(ZCBroadcastGMWnd::OnPauseBtnClick);
    if (GetCaption(GMBTN_Pause) == GMCAP_Pause) {
        SendCommand(EventMatchCommand::Pause(m_MatchID));
        EnableButton(GMBTN_Pause, 0);
        SetCaption(GMBTN_Pause, GMCAP_Pausing);
        NotifyPauseBroadcastGame();
    } else {
        SendCommand(EventMatchCommand::Start(m_MatchID));
        EnableButton(GMBTN_Pause, 0);
        SetCaption(GMBTN_Pause, GMCAP_Resuming);
        NotifyResumeBroadcastGame();
    }
    return 1;
    unguard;
}

// ---- During the match -------------------------------------------------------------------------

INT ZCBroadcastGMWnd::OnScoreBtnClick() {
    guard(ZCBroadcastGMWnd::OnScoreBtnClick);
    SendCommand(EventMatchCommand::Score(m_MatchID, GetEditText(GMEDIT_Score1), GetEditText(GMEDIT_Score2)));
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnAnnounceBtnClick() {
    guard(ZCBroadcastGMWnd::OnAnnounceBtnClick);
    SendCommand(EventMatchCommand::Announcement(m_MatchID, GetEditText(GMEDIT_Announce)));
    SetEditText(GMEDIT_Announce, FString());
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnGameEndMsgBtnClick() {
    guard(ZCBroadcastGMWnd::OnGameEndMsgBtnClick);
    SendCommand(EventMatchCommand::Message(m_MatchID, EMMSG_GameOver));
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnFenceBtnClick() {
    guard(ZCBroadcastGMWnd::OnFenceBtnClick);
    const INT Caption = GetCaption(GMBTN_Fence);
    if (Caption == GMCAP_FenceOn) {
        SetCaption(GMBTN_Fence, GMCAP_FenceOff);
        SendCommand(EventMatchCommand::Fence(m_MatchID, GMMatchFenceOn));
    } else if (Caption == GMCAP_FenceOff) {
        SetCaption(GMBTN_Fence, GMCAP_FenceOn);
        SendCommand(EventMatchCommand::Fence(m_MatchID, GMMatchFenceOff));
    }
    return 1;
    unguard;
}

INT ZCBroadcastGMWnd::OnFirecrackerBtnClick(INT TeamIndex) {
    guard(ZCBroadcastGMWnd::OnFirecrackerBtnClick);
    for (const ZEventMatchMember& Member : m_Teams[TeamIndex ? 1 : 0].Members)
        if (Member.Exists()) SendCommand(EventMatchCommand::Firecracker(Member.Name));
    return 1;
    unguard;
}

// ---- The command list ---------------------------------------------------------------------------

INT ZCBroadcastGMWnd::OnShowBroadcastCommandWndBtnClick() {
    guard(ZCBroadcastGMWnd::OnShowBroadcastCommandWndBtnClick);
    const FString File = GetEditText(GMEDIT_CommandFile);
    if (!File.Len()) {
        Warn(EMOPT_NoCommandFile);
        return 1;
    }
    TArray<FString> Commands;
    ReadEventMatchCommandList(*File, Commands);
    const FString Page = MakeEventMatchCommandPage(Commands);
    ZCConsole* Root = GConsoleWnd ? GConsoleWnd->GetInGameConsole() : nullptr;
    ZCNPCHtmlViewer* Viewer = Root ? dynamic_cast<ZCNPCHtmlViewer*>(Root->GetWnd(CWND_NPCHtmlViewer)) : nullptr;
    if (!Viewer || !Viewer->GetViewer()) return 1;
    Viewer->GetViewer()->LoadHtmlFormString(*Page);
    // The page comes up in front of the panel that asked for it.
    Viewer->ShowWindow();
    Viewer->SetFocus();
    return 1;
    unguard;
}
