// The game master's side of an event match.
//
//   ZCBroadcastGMWnd       "CBroadcastGMWnd"       the match panel, 700 x 500: team names and
//                                                  leaders, create and remove, lock each team,
//                                                  start with a five-second countdown, pause,
//                                                  end, score, announcements, the game-end
//                                                  message, the fence, firecrackers, and the
//                                                  command list
//   ZCBroadcastGMFenceWnd  "CBroadcastGMFenceWnd"  the modal dialog that asks for the arena's
//                                                  fence (centre and two sizes) before create
//
// Every action is one or more "eventmatch" builder commands (ZEventMatch.h) sent through the
// console window; the server's answers come back as console events and decide which buttons
// are usable. The panel keeps its state in its buttons' captions: a button's caption (a system
// string) says which of its two roles it is in, and a handler looks at the caption to decide.
//
//   panel state          create/remove   lock (per team)   start/end   pause/resume
//   no match             1068            1071, off         1075, off   1073, off
//   waiting for create   1099, off
//   match exists         1069            1071 / 1072
//   both teams locked                    1072              1075        1073
//   counting down                                          1102, off
//   running                              off               1076        1073 / 1074 paused
//   ending                                                 1103, then 1075
//
// The option file and the command list are read through the configuration cache by the file
// names typed into the panel (ZBroadcastGMWndMatch.cpp).
//
// Slots: ZCBroadcastGMWnd overrides 3, 25, 36 OnTimer, 37, 38, 79 MinimizeWindow, 89.
// ZCBroadcastGMFenceWnd overrides 3, 25, 37, 38, 89 (DoModal is the dialog base's).
#pragma once

#include "ZConsoleEventMatchViews.h"
#include "ZDialogBox.h"
#include "ZEventMatch.h"
#include "ZWnd.h"

class ZCButton;
class ZCEditBox;
class ZCListCtrl;
class UTexture;

class ZCBroadcastGMWnd : public ZCWnd, public ZConsoleEventMatchPanel {
    DECLARE_CLASS(ZCBroadcastGMWnd, ZCWnd, 0, Velpane)
public:
    enum { WIDTH = 700, HEIGHT = 500 };
    enum : INT {
        TITLE_ID = (INT)0xFFFFF001,
        COUNTDOWN_TIMER_ID = (INT)0xFFFFA001,
        COUNTDOWN_TIMER_MS = 1000,
        COUNTDOWN_FIRST = 4,  // the counter after the first second's message
    };

    // The buttons, in creation order.
    enum EGMButton {
        GMBTN_Create,       // create / remove
        GMBTN_Leader1,
        GMBTN_Lock1,
        GMBTN_Leader2,
        GMBTN_Lock2,
        GMBTN_Pause,        // pause / resume
        GMBTN_Start,        // start / end
        GMBTN_Score,
        GMBTN_Announce,
        GMBTN_CommandList,
        GMBTN_GameEnd,      // the game-end message
        GMBTN_Fence,
        GMBTN_Firecracker1,
        GMBTN_Firecracker2,
        GMBTN_Count
    };
    // The edit boxes, in creation order.
    enum EGMEdit {
        GMEDIT_TeamName1,
        GMEDIT_TeamName2,
        GMEDIT_Leader1,
        GMEDIT_Leader2,
        GMEDIT_OptionFile,
        GMEDIT_CommandFile,
        GMEDIT_Score1,
        GMEDIT_Score2,
        GMEDIT_Announce,
        GMEDIT_Count
    };
    // The captions (system strings) that carry the panel's state.
    enum EGMCaption {
        GMCAP_Create = 1068,
        GMCAP_Remove = 1069,
        GMCAP_Leader = 1070,
        GMCAP_Lock = 1071,
        GMCAP_Unlock = 1072,
        GMCAP_Pause = 1073,
        GMCAP_Resume = 1074,
        GMCAP_Start = 1075,
        GMCAP_End = 1076,
        GMCAP_Score = 1077,
        GMCAP_Announce = 1078,
        GMCAP_CommandList = 1079,
        GMCAP_GameEnd = 1080,
        GMCAP_FenceOn = 1081,   // the next press sends fence value 2
        GMCAP_FenceOff = 1082,  // ... and this one value 1
        GMCAP_Firecracker1 = 1083,
        GMCAP_Firecracker2 = 1084,
        GMCAP_Locking = 1097,
        GMCAP_Removing = 1098,  // also while a team unlocks
        GMCAP_Creating = 1099,
        GMCAP_Pausing = 1100,
        GMCAP_Resuming = 1101,
        GMCAP_CountingDown = 1102,
        GMCAP_Ending = 1103,
    };
    // The system messages it warns with.
    enum EGMWarning {
        GMWARN_NoLeader1 = 1416,
        GMWARN_NoLeader2 = 1417,
        GMWARN_NoTeamName1 = 1418,
        GMWARN_NoTeamName2 = 1419,
        GMWARN_SameTeamNames = 1420,
    };
    // The states of a match in the match-state event.
    enum EGMGameState { GMGAME_NotStarted = 1, GMGAME_Running = 2, GMGAME_Paused = 3 };

    // One row per button: control id, place and caption at creation, and whether it is one of
    // the eleven match controls (on while a match exists).
    struct FButtonRow {
        INT ID;
        INT X, Y;
        INT Caption;
        UBOOL bEnabled;
        UBOOL bMatchControl;
    };
    // One row per edit box: control id, place, width and character limit (0: none).
    struct FEditRow {
        INT ID;
        INT X, Y, Width;
        INT Limit;
    };
    static const FButtonRow& GetButtonRow(INT Button);
    static const FEditRow& GetEditRow(INT Edit);

    ZCBroadcastGMWnd();
    ~ZCBroadcastGMWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- ZConsoleEventMatchPanel: the server's answers ----
    // Only while a create waits for its answer: the id is kept, the match controls go on.
    void NotifyCreateBroadcastGame(const TCHAR* MatchID) override;
    // A team's members arrive (for the panel's match only); the end locks the team and lists
    // its members up to the first free slot.
    void NotifyTeamInfoStart(INT MatchID, INT Team, INT Value) override;
    void NotifyTeamInfo(const FQ5EventMatchMember& Member) override;
    void NotifyTeamInfoEnd() override;
    // An existing match's state (match id, game state, fence state, team 1's name and lock
    // state, team 2's name and lock state).
    void OnGMInfo(Q5ParamStack* Stack) override;
    // A member joined (match id, member index, team number, leader flag, object id, name,
    // class id, level). A member that names no slot (team number not 1 or 2, index outside
    // 0-8) is dropped.
    void OnGMMemberInfo(Q5ParamStack* Stack) override;

    // The fence dialog's OK: sends the create command with the team names and the five texts.
    void NotifyFenceInfo(const FString& X, const FString& Y, const FString& Z, const FString& Size1,
                         const FString& Size2);

    // ---- The panel's states (each a fixed list of changes) ----
    void NotifyRemoveBroadcastGame();
    void NotifyLockParty(INT TeamIndex);
    void NotifyUnlockParty(INT TeamIndex);
    void NotifyLockPartyA() { NotifyLockParty(0); }
    void NotifyLockPartyB() { NotifyLockParty(1); }
    void NotifyUnlockPartyA() { NotifyUnlockParty(0); }
    void NotifyUnlockPartyB() { NotifyUnlockParty(1); }
    void NotifyStartBroadcastGame();
    void NotifyEndBroadcastGame();
    void NotifyPauseBroadcastGame();
    void NotifyResumeBroadcastGame();
    // Message type 8 now, then one message a second (7, 6, 5, 4), then the start.
    void StartCountDown();

    // ---- The buttons (ZBroadcastGMWnd.cpp and ZBroadcastGMWndMatch.cpp) ----
    INT OnCreateBtnClick();
    INT OnLeaderBtnClick(INT TeamIndex);
    INT OnLockBtnClick(INT TeamIndex);
    INT OnStartBroadcastGameBtnClick();
    INT OnPauseBtnClick();
    INT OnScoreBtnClick();
    INT OnAnnounceBtnClick();
    INT OnGameEndMsgBtnClick();
    INT OnFenceBtnClick();
    INT OnFirecrackerBtnClick(INT TeamIndex);
    INT OnShowBroadcastCommandWndBtnClick();
    // The option file into the panel's option record; 0 after the warning of the first
    // missing entry.
    UBOOL ReadBroadcastOptionFile(const TCHAR* FileName);

    // ---- Queries ----
    const FString& GetBroadcastGameID() const { return m_MatchID; }
    // The caption (system string) a button shows; -1 without the button.
    INT GetCaption(INT Button) const;
    ZCButton* GetButton(INT Button) const { return Button >= 0 && Button < GMBTN_Count ? m_pButtons[Button] : nullptr; }
    ZCEditBox* GetEdit(INT Edit) const { return Edit >= 0 && Edit < GMEDIT_Count ? m_pEdits[Edit] : nullptr; }
    ZCListCtrl* GetMemberList(INT TeamIndex) const;
    const ZEventMatchTeam& GetTeam(INT TeamIndex) const { return m_Teams[TeamIndex == 1 ? 1 : 0]; }
    const ZEventMatchOption& GetOption() const { return m_Option; }
    INT GetCurrentTeam() const { return m_CurrentTeam; }
    INT GetCountDown() const { return m_CountDown; }
    // The text of an edit box ("" when empty or missing).
    FString GetEditText(INT Edit) const;

private:
    void SetCaption(INT Button, INT Caption);
    void EnableButton(INT Button, UBOOL bEnable);
    void EnableMatchControls(UBOOL bEnable);
    void SetEditText(INT Edit, const FString& Text);
    void SendCommand(const FString& Text);
    void Warn(INT SystemMsg);
    void ClearMemberList(INT TeamIndex);
    void AddMemberRow(INT TeamIndex, const ZEventMatchMember& Member);

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pButtons[GMBTN_Count] = {};
    INT m_Captions[GMBTN_Count] = {};
    ZCEditBox* m_pEdits[GMEDIT_Count] = {};
    ZCListCtrl* m_pLists[EVENTMATCH_TEAMS] = {};
    FString m_MatchID;  // "" while no match exists
    ZEventMatchOption m_Option;
    ZEventMatchTeam m_Teams[EVENTMATCH_TEAMS];
    INT m_CurrentTeam = -1;  // the team of a running team-info sequence
    INT m_CountDown = -1;    // -1: no countdown
    INT m_CountDownTimer = 0;
};

class ZCBroadcastGMFenceWnd : public ZCDialogBox {
    DECLARE_CLASS(ZCBroadcastGMFenceWnd, ZCWnd, 0, Velpane)
public:
    enum { WIDTH = 500, HEIGHT = 170 };
    enum : INT {
        TITLE_ID = (INT)0xEFFFF001,
        OK_ID = (INT)0xFFFFE001,
        CANCEL_ID = (INT)0xFFFFE002,
        POSITION_ID = (INT)0xFFFFE003,
        EDIT_ID = (INT)0xFFFFD001,  // all five edit boxes share it; none notifies anything handled
    };
    // A fence side is accepted from this length to this one.
    enum { FENCE_SIZE_MIN = 100, FENCE_SIZE_MAX = 4999, FENCE_SIZE_WARNING = 1414 };
    enum EFenceEdit { FENCE_X, FENCE_Y, FENCE_Z, FENCE_Size1, FENCE_Size2, FENCE_Count };

    ZCBroadcastGMFenceWnd() = default;
    ~ZCBroadcastGMFenceWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Both sizes (their leading digits) in range: the dialog closes and the panel sends the
    // create command with the five texts as typed. Otherwise a warning; the dialog stays.
    INT OnOKBtnClick();
    INT OnCancelBtnClick();
    // The player's own position into x, y and z (truncated toward zero); nothing without a
    // character in the world.
    INT OnCurrentPositionBtnClick();
    // Whether a typed size is accepted (its leading digits, as the engine reads numbers).
    static UBOOL IsFenceSizeText(const TCHAR* Text);

    ZCEditBox* GetEdit(INT Edit) const { return Edit >= 0 && Edit < FENCE_Count ? m_pEdits[Edit] : nullptr; }
    FString GetEditText(INT Edit) const;

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
    ZCButton* m_pPositionBtn = nullptr;
    ZCEditBox* m_pEdits[FENCE_Count] = {};
};
