// ZCChatFilterFlags: the twelve channel flags of one chat tab's list, which the chat filter
// window edits and stores in chatfilter.ini, one section per tab, and which the list reads
// to decide what it shows.
#pragma once

#include "Core.h"

// The flags, in the order of the ini keys and of the filter window's boxes.
enum EChatFilterFlag {
    CHATFLAG_System,    // system lines
    CHATFLAG_Damage,    // damage lines (under system)
    CHATFLAG_Chat,      // player chat at all
    CHATFLAG_Normal,    // the channels below, each under chat
    CHATFLAG_Shout,
    CHATFLAG_Pledge,
    CHATFLAG_Party,
    CHATFLAG_Market,
    CHATFLAG_Tell,
    CHATFLAG_Ally,
    CHATFLAG_UseItems,  // item-use lines (under system)
    CHATFLAG_Hero,      // hero chat (under chat)
    CHATFLAG_Count
};

// The chat window's tabs (its current tab).
enum EChatTab {
    CHATTAB_Entire,
    CHATTAB_Market,
    CHATTAB_Party,
    CHATTAB_Pledge,
    CHATTAB_Ally,
    CHATTAB_Count
};

struct ZCChatFilterFlags {
    INT Flags[CHATFLAG_Count] = {};

    INT Get(INT Flag) const { return Flag >= 0 && Flag < CHATFLAG_Count ? Flags[Flag] : 0; }
    void Set(INT Flag, INT bOn) {
        if (Flag >= 0 && Flag < CHATFLAG_Count) Flags[Flag] = bOn ? 1 : 0;
    }
};

// The ini file and its names.
inline constexpr const TCHAR* ChatFilterIniName = TEXT("chatfilter.ini");
inline constexpr const TCHAR* ChatFilterSections[CHATTAB_Count] = {
    TEXT("entire_tab"), TEXT("market_tab"), TEXT("party_tab"), TEXT("pledge_tab"), TEXT("ally_tab"),
};
inline constexpr const TCHAR* ChatFilterKeys[CHATFLAG_Count] = {
    TEXT("system"), TEXT("damage"), TEXT("chat"),   TEXT("normal"), TEXT("shout"),    TEXT("pledge"),
    TEXT("party"),  TEXT("market"), TEXT("tell"),   TEXT("ally"),   TEXT("useitems"), TEXT("hero"),
};
// The value of a key that the file does not hold, by tab and flag.
inline constexpr BYTE ChatFilterDefaults[CHATTAB_Count][CHATFLAG_Count] = {
    //  sys dmg chat norm shout pledge party market tell ally items hero
    {1, 1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0},  // entire
    {1, 1, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0},  // market
    {1, 1, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0},  // party
    {1, 1, 1, 0, 1, 1, 0, 0, 1, 0, 0, 0},  // pledge
    {1, 1, 1, 0, 1, 0, 0, 0, 1, 1, 0, 0},  // ally
};
// The flag of a tab's own channel, which its filter may not hide; -1 for the entire tab.
inline constexpr INT ChatFilterOwnChannel[CHATTAB_Count] = {
    -1, CHATFLAG_Market, CHATFLAG_Party, CHATFLAG_Pledge, CHATFLAG_Ally,
};
