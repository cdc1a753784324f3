// The spectator view's score bar and message windows.
//
//   ZCBroadcastObserverTopWnd         "CBroadcastObserverTopWnd"  the score bar across the top:
//                                     both team names, each score as one large digit, a colon.
//                                     Every score slides it down into view; it stays five
//                                     seconds, then slides back up above the screen edge (it is
//                                     never hidden)
//   ZCBroadcastObserverMsgWnd         "CBroadcastObserverMsgWnd"  the last six skills members
//                                     used on each other, along the bottom: one column for both
//                                     teams with names (mode 0), one column per team without
//                                     names (mode 1), or nothing (mode 2); the oldest line of
//                                     the shown mode goes ten seconds after the last change
//   ZCBroadcastObserverGMMsgWnd       "CBroadcastObserverGMMsgWnd"  the game master's
//                                     announcement, for five seconds
//   ZCBroadcastObserverSpecialMsgWnd  "CBroadcastObserverSpecialMsgWnd"  a picture: the
//                                     countdown digits 5 to 1 and game over, finish (five
//                                     seconds each) and start (one second)
//
// The two banners are windows of the in-game root (rows CWND_BroadcastGMMsg and
// CWND_BroadcastSpecialMsg), in no UI state; the console's message event fills and shows them.
//
// A skill-use line reads "<caster number><caster name>><target number><target name>: <skill>",
// the numbers 1-9, each part in its team's colour (0xFFDCDCDC team index 0, 0xFFFF3737 team
// index 1), ": " red, the skill 0xFFFFD23C; without names "3>5: Heal".
//
// Slots: the score bar overrides 3, 36, 37, 38, 72 ShowWindow, 89; the message window 3, 36,
// 37, 38, 89; the banners 3, 36, 37, 38, 72, 89.
#pragma once

#include "ZBroadcastObserverPanels.h"
#include "ZConsoleEventMatchViews.h"
#include "ZEventMatch.h"
#include "ZWnd.h"

class ZCBroadcastObserverWnd;
class UTexture;

class ZCBroadcastObserverTopWnd : public ZCWnd {
    DECLARE_CLASS(ZCBroadcastObserverTopWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        SLIDE_IN_TIMER_ID = 0xFE0000,
        SLIDE_OUT_TIMER_ID = 0xFE0001,
        HOLD_TIMER_ID = 0xFE0002,
        SLIDE_TIMER_MS = 1,  // each call moves the bar SLIDE_STEP pixels
        HOLD_TIMER_MS = 5000,
        SLIDE_STEP = 3,
    };
    enum { BAR_X = 60, BAR_MARGIN = 120, BAR_H = 113, NAME_FONT = 4 };
    enum { BACK_PIECES = 6, DIGITS = 10 };

    ZCBroadcastObserverTopWnd() : ZCBroadcastObserverTopWnd(nullptr) {}
    explicit ZCBroadcastObserverTopWnd(ZCBroadcastObserverWnd* Controller);
    ~ZCBroadcastObserverTopWnd() override;

    INT OnTimer(INT ID) override;             // 36
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // Slides in from wherever the bar is.
    void ShowWindow() override;               // 72
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The digit of a team's score: digit 0 for a score outside 0-9, a team index above 1 or
    // without the view.
    UTexture* GetScore(INT TeamIndex) const;
    INT GetScoreDigit(INT TeamIndex) const;
    FString GetTeamName(INT TeamIndex) const;
    // Which timer runs: 0 none, else its id.
    INT GetRunningTimer() const;
    // The stretch of the middle pieces at bar width W: W / 2 - 420.
    static INT MiddleStretch(INT Width) { return Width / 2 - 420; }

private:
    void StopTimers();
    ZCBroadcastObserverWnd* m_pController = nullptr;  // the parent
    UTexture* m_pBack[BACK_PIECES] = {};
    UTexture* m_pDigits[DIGITS] = {};
    UTexture* m_pColon = nullptr;
    INT m_SlideInTimer = 0, m_HoldTimer = 0, m_SlideOutTimer = 0;
};

// One skill-use line; a free line has empty names and every index -1.
struct ZSkillUseMsg {
    FString CasterName;
    FString TargetName;
    FString SkillName;
    INT CasterTeam = -1;
    INT TargetTeam = -1;
    INT CasterIndex = -1;
    INT TargetIndex = -1;
    UBOOL IsUsed() const { return CasterTeam != -1; }
};

class ZCBroadcastObserverMsgWnd : public ZCWnd {
    DECLARE_CLASS(ZCBroadcastObserverMsgWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        EXPIRY_TIMER_ID = (INT)0xFEFFF001,
        EXPIRY_TIMER_MS = 1000,
        EXPIRY_SECONDS = 10,
        RING_LINES = 6,
        LINE_H = 30,
        TEXT_FONT = 6,
    };
    enum EMsgMode { MSGMODE_Both = 0, MSGMODE_PerTeam = 1, MSGMODE_None = 2 };
    // The rings: every skill use, and those of team index 0 and of 1 as caster.
    enum EMsgRing { MSGRING_All = 0, MSGRING_Team0, MSGRING_Team1, MSGRING_Count };

    ZCBroadcastObserverMsgWnd();
    ~ZCBroadcastObserverMsgWnd() override;

    INT OnTimer(INT ID) override;             // 36
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void AddSkillMsg(const FString& CasterName, INT CasterTeam, INT CasterIndex, const FString& TargetName,
                     INT TargetTeam, INT TargetIndex, const FString& SkillName);
    // Mode 0 -> 1 -> 2 -> 0; the expiry starts over at ten (stops in mode 2).
    void SwitchMsgMode();
    // The expiry's one-second step (the timer's).
    void ExpireStep();

    INT GetMode() const { return m_Mode; }
    INT GetExpiry() const { return m_Expiry; }
    // The line at a slot of a ring, and the slot the next line goes to (also the oldest).
    const ZSkillUseMsg& GetLine(INT Ring, INT Slot) const;
    INT GetWritePos(INT Ring) const;
    // A line's text parts as drawn: caster part ("%d%s>" or "%d>"), target part ("%d%s" or
    // "%d"), ": ", skill name.
    static void MakeLineParts(const ZSkillUseMsg& Line, UBOOL bWithNames, FEventMatchText (&Parts)[4]);
    static DWORD TeamColor(INT TeamIndex, UBOOL& bDrawn);

private:
    void WriteLine(INT Ring, const ZSkillUseMsg& Line);
    // Frees the oldest used line of a ring; 1 when there was one.
    UBOOL FreeOldest(INT Ring);
    void DrawSkillText(ZCGDevice* Device, const ZSkillUseMsg& Line, INT X, INT Y, UBOOL bWithNames);

    UTexture* m_pBackTexture = nullptr;
    ZSkillUseMsg m_Rings[MSGRING_Count][RING_LINES];
    INT m_WritePos[MSGRING_Count] = {};
    INT m_Expiry = -1;  // seconds to the next removal; -1 idle
    INT m_Mode = MSGMODE_Both;
    INT m_Timer = 0;
};

class ZCBroadcastObserverGMMsgWnd : public ZCWnd, public ZConsoleEventMatchGMMsg {
    DECLARE_CLASS(ZCBroadcastObserverGMMsgWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { HIDE_TIMER_ID = 0xB0000, HIDE_TIMER_MS = 5000 };
    enum { DEFAULT_MSG = 1431, TEXT_FONT = 7, TEXT_Y = 15 };

    ZCBroadcastObserverGMMsgWnd() = default;
    ~ZCBroadcastObserverGMMsgWnd() override;

    INT OnTimer(INT ID) override;             // 36
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // Shown for five seconds from now.
    void ShowWindow() override;               // 72
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void SetMsg(const FString& Text) override { m_Msg = Text; }
    const FString& GetMsg() const { return m_Msg; }
    UBOOL IsHideTimerRunning() const { return m_HideTimer != 0; }

private:
    FObserverPieces m_Pieces;
    FString m_Msg;
    INT m_HideTimer = 0;
};

class ZCBroadcastObserverSpecialMsgWnd : public ZCWnd, public ZConsoleEventMatchSpecialMsg {
    DECLARE_CLASS(ZCBroadcastObserverSpecialMsgWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { HIDE_TIMER_ID = 0xC0000, START_HIDE_MS = 1000, HIDE_TIMER_MS = 5000 };

    ZCBroadcastObserverSpecialMsgWnd() = default;
    ~ZCBroadcastObserverSpecialMsgWnd() override;

    INT OnTimer(INT ID) override;             // 36
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    // Shown for one second (type 2, the start) or five (every other type) from now.
    void ShowWindow() override;               // 72
    INT OnPaint(ZCGDevice* Device) override;  // 89

    void SetMsgType(INT Type) override { m_MsgType = Type; }
    INT GetMsgType() const { return m_MsgType; }
    UBOOL IsHideTimerRunning() const { return m_HideTimer != 0; }
    // The picture of a type and where it is drawn at banner width W (null for none).
    UTexture* GetPicture(INT Type, INT Width, ZCRect& Out) const;

private:
    FObserverPieces m_Pieces;
    UTexture* m_pStart = nullptr;
    UTexture* m_pFinish = nullptr;
    UTexture* m_pGameOver = nullptr;
    UTexture* m_pCounts[5] = {};
    INT m_MsgType = EMMSG_Start;
    INT m_HideTimer = 0;
};
