// The olympiad match windows: what a spectator and a fighter see of the two match players.
//
//   ZCOlympiadControlWnd  "COlympiadControlWnd"  the spectator's bar: stop observing, other
//                                                matches
//   ZCOlympiadPlayerWnd   "COlympiadPlayerWnd"   one match player (two of them, rows
//                                                CWND_OlympiadPlayer1, 2): name, CP and HP
//                                                gauges and, expanded, the last five combat
//                                                lines (skill uses and attacks)
//   ZCOlympiadTargetWnd   "COlympiadTargetWnd"   the fighter's view of the opponent: name and
//                                                gauges of the player number it follows
//
// The spectator's windows show with "OlympiadObserverState", the target window with
// "GamingState" and the mode event. The console's olympiad events fill them
// (ZConsoleStatusViews.h: user info, initialise; ZConsoleSiegeViews.h: combat lines); each
// player window is matched to the combat events by its player's id. Below each player window
// the in-game root keeps a buff strip (rows CWND_OlympiadEffects1, 2), which the player
// window moves along when it expands or collapses.
//
// Slots: ZCOlympiadControlWnd replaces 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint;
// ZCOlympiadPlayerWnd replaces 3, 25, 37, 38, 85 Clear, 89; ZCOlympiadTargetWnd replaces 3,
// 37, 38, 85, 89.
#pragma once

#include "ZConsoleSiegeViews.h"
#include "ZConsoleStatusViews.h"
#include "ZWnd.h"

class ZCButton;
class ZCNameCtrl;
class UTexture;

// Control ids.
enum {
    OLYMPIAD_ID_CONTROL_FRAME = (INT)0xAADDCEA0,
    OLYMPIAD_ID_STOP_OBSERVING = (INT)0xAADDCEB0,
    OLYMPIAD_ID_OTHER_GAME = (INT)0xAADDCEB1,
    OLYMPIAD_ID_PLAYER_FRAME = (INT)0xAFDDCEA0,  // the player and target windows' title bars
};

enum {
    OLYMPIAD_MSG_LINES = 5,          // combat lines a player window keeps
    OLYMPIAD_MAX_SKILL_ID = 1999,    // skill uses of higher ids (taken unsigned) add no line
    OLYMPIAD_COLLAPSED_HEIGHT = 46,
    OLYMPIAD_EXPANDED_HEIGHT = 126,
    OLYMPIAD_BUFF_SHIFT = 80,        // how far the buff strip moves with the expansion
};

// The fighter's fields of the user-info event after the player number, in pop order.
struct ZOlympiadUserInfo {
    INT ID = -1;
    FString Name;
    INT Unread = 0;
    INT CurHP = 0, MaxHP = 0;
    INT CurCP = 0, MaxCP = 0;
};

class ZCOlympiadControlWnd : public ZCWnd {
    DECLARE_CLASS(ZCOlympiadControlWnd, ZCWnd, 0, Velpane)
public:
    ZCOlympiadControlWnd() = default;
    ~ZCOlympiadControlWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pStopButton = nullptr;
    ZCButton* m_pOtherGameButton = nullptr;
};

// The three pieces of a small window's back and the two gauges, shared by the player and
// the target window.
struct FOlympiadLook {
    UTexture* Back[3] = {};          // collapsed: left, middle, right
    UTexture* CpBar = nullptr;
    UTexture* HpBar = nullptr;
    UTexture* CpBarBack = nullptr;
    UTexture* HpBarBack = nullptr;
    void Load();
};

class ZCOlympiadPlayerWnd : public ZCWnd, public ZConsoleOlympiadPlayer, public ZConsoleOlympiadCombat {
    DECLARE_CLASS(ZCOlympiadPlayerWnd, ZCWnd, 0, Velpane)
public:
    enum { GAUGE_WIDTH = 326 };
    ZCOlympiadPlayerWnd() = default;
    ~ZCOlympiadPlayerWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override { Initialize(); }                           // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // ---- ZConsoleOlympiadPlayer ----
    INT GetID() override { return m_ID; }
    void OnOlympiadUserInfo(Q5ParamStack* Stack) override;
    // No player: id -1, empty name, gauges and lines.
    void Initialize() override;
    // ---- ZConsoleOlympiadCombat ----
    // A line naming the skill (level 1); nothing for ids above OLYMPIAD_MAX_SKILL_ID.
    void NotifyMagicSkillUse(INT SkillID) override;
    // As the attacker, flag 3 adds message 44; as the target, flag 1 adds message 42 with
    // the attacker's name, else flag 2 message 111.
    void OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) override;

    // Stores a line in the ring; the sixth line overwrites the first.
    void AddMsg(const TCHAR* Text);
    // The title bar's expand button: the buff strip below follows when it is where this
    // window left it.
    void OnFrame(INT Value);
    // The line drawn I-th (0 oldest) while expanded.
    const FString& GetMsgLine(INT I) const { return m_Msgs[(m_MsgIndex + I) % OLYMPIAD_MSG_LINES]; }
    const ZOlympiadUserInfo& GetInfo() const { return m_Info; }
    UBOOL IsExpanded() const;

    FOlympiadLook m_Look;
    UTexture* m_pExpandedBack[3] = {};
    ZOlympiadUserInfo m_Info;
    INT m_ID = -1;
    INT m_MsgIndex = 0;
    FString m_Msgs[OLYMPIAD_MSG_LINES];
};

class ZCOlympiadTargetWnd : public ZCWnd, public ZConsoleOlympiadTarget {
    DECLARE_CLASS(ZCOlympiadTargetWnd, ZCWnd, 0, Velpane)
public:
    enum { GAUGE_WIDTH = 150 };
    ZCOlympiadTargetWnd() = default;
    ~ZCOlympiadTargetWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override { Initialize(); }  // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleOlympiadTarget ----
    void SetPlayerNum(INT Num) override { m_PlayerNum = Num; }
    INT GetPlayerNum() override { return m_PlayerNum; }
    void OnOlympiadUserInfo(Q5ParamStack* Stack) override;
    // Empty name and gauges; it follows no player number (0).
    void Initialize() override;

    const ZOlympiadUserInfo& GetInfo() const { return m_Info; }

    FOlympiadLook m_Look;
    ZCNameCtrl* m_pNameCtrl = nullptr;
    ZOlympiadUserInfo m_Info;
    INT m_PlayerNum = 0;
};
