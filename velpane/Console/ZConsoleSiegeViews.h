// What the console's seven-signs, hero and olympiad combat events hand on to the windows of
// the Siege area. The windows implement these; the console finds each by its row of the
// in-game root and drops the values when it is missing.
//   ZConsoleSSQBoard         the seven-signs board (row CWND_SSQMainBoard) and its three pages
//   ZConsoleHeroList         the hero list window (row CWND_HeroTower)
//   ZConsoleOlympiadCombat   the two olympiad player windows (rows CWND_OlympiadPlayer1, 2):
//                            their combat lines
// The castle-siege window's interface is ZConsoleSiegeInfo (ZConsole.h); the olympiad player
// and target windows' status interfaces are in ZConsoleStatusViews.h.
#pragma once

#include "Velpane.h"

class Q5ParamStack;
class User;

// A contest's member list holds this many texts; a longer list keeps its first ones.
enum { SSQ_MEMBER_TEXTS = 9 };

// One contest of a seven-signs main event, as the console reads it: the period value the
// whole event shares, the event and the contest, both sides' scores and member lists.
struct FSSQContestRecord {
    INT Period = 0;
    INT EventID = 0;
    INT ContestID = 0;
    INT ContestValue = 0;
    INT Side2Score = 0;
    INT Side1Score = 0;
    FString Side2Texts[SSQ_MEMBER_TEXTS];
    FString Side1Texts[SSQ_MEMBER_TEXTS];
};

// One seal of the seal-status page with the page's header: the share the owning side needs
// to keep it, the share any other side needs to take it; the shares in percent.
struct FSSQSealRecord {
    INT Leading = 0;  // the header's first value; nothing reads it
    INT OwnerNeeded = 0;
    INT OtherNeeded = 0;
    INT SealID = 0;
    INT OwnerSide = 0;
    INT Side1Share = 0;
    INT Side2Share = 0;
};

class ZConsoleSSQBoard {
public:
    virtual ~ZConsoleSSQBoard() = default;
    // The status page empties, then takes the sixteen values in the page's order
    // (ZConsoleWnd::GetSSQStatusFields).
    virtual void SetSSQStatus(const INT (&Fields)[16]) = 0;
    // The previous winners: emptied, then read from the stack.
    virtual void SetPreWinners(Q5ParamStack* Stack) = 0;
    // The main-event page empties and starts a new tree; then one contest at a time.
    virtual void ResetMainEvents() = 0;
    virtual void AddMainEvent(const FSSQContestRecord& Contest) = 0;
    // The seal page empties and starts a new tree; then one seal at a time.
    virtual void ResetSeals() = 0;
    virtual void AddSeal(const FSSQSealRecord& Seal) = 0;
};

class ZConsoleHeroList {
public:
    virtual ~ZConsoleHeroList() = default;
    // The whole list (count, then seven values per hero); the window shows itself.
    virtual void OnHeroList(Q5ParamStack* Stack) = 0;
};

class ZConsoleOlympiadCombat {
public:
    virtual ~ZConsoleOlympiadCombat() = default;
    // The fighter shown used a skill.
    virtual void NotifyMagicSkillUse(INT SkillID) = 0;
    // The fighter shown attacked or was attacked.
    virtual void OnAttack(const User& Attacker, const User& Target, INT Flag1, INT Flag2, INT Flag3) = 0;
};
