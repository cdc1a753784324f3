// What the console's party, buff, pet and olympiad events hand on to the status windows of
// the Status area (and to the olympiad windows). The windows implement these; the console
// finds each by its row of the in-game root and drops the values when it is missing.
//   ZConsolePartyView        the party window (row CWND_Party)
//   ZConsoleCreatureStatus   the pet and summon status windows (rows CWND_PetStatus,
//                            CWND_SummonedStatus): their buff lists and buff display
//   ZConsolePetStatusView    the pet status window's status packet
//   ZConsoleBuffStrip        the two olympiad buff strips (rows CWND_OlympiadEffects1, 2)
//   ZConsoleOlympiadPlayer   the two olympiad player windows (rows CWND_OlympiadPlayer1, 2)
//   ZConsoleOlympiadTarget   the olympiad target window (row CWND_OlympiadTarget)
// The target status window and the summon's life-time gauge are in ZConsole.h
// (ZConsoleTargetStatus, ZConsoleSummonStatus).
#pragma once

#include "ZConsoleRecords.h"

class Q5ParamStack;

class ZConsolePartyView {
public:
    virtual ~ZConsolePartyView() = default;
    // The add packet, rewound: the window shows, fills its first free panel and raises UI
    // event 37.
    virtual void AddMember(Q5ParamStack* Stack) = 0;
    // The update packet, read on after the object id.
    virtual void UpdateMember(INT ObjectID, Q5ParamStack* Stack) = 0;
    // The panel of that name leaves; the later panels move up.
    virtual void DeleteMember(INT ObjectID, const TCHAR* Name) = 0;
    virtual void DeleteAll() = 0;
    // A member's buff list: emptied, then one entry at a time (the third value is carried).
    virtual void ClearPartySpelled(INT ObjectID) = 0;
    virtual void AddPartySpelled(INT ObjectID, INT SkillID, INT Value, INT Level) = 0;
    // Flips whether the members draw their buff icons.
    virtual void ToggleBuffDisplay() = 0;
};

class ZConsoleCreatureStatus {
public:
    virtual ~ZConsoleCreatureStatus() = default;
    virtual void ClearBuffs() = 0;
    // One buff (skill id and a value the window does not use); the level is not sent.
    virtual void AddBuff(INT SkillID, INT Value) = 0;
    virtual INT ToggleBuffDisplay() = 0;
};

class ZConsolePetStatusView {
public:
    virtual ~ZConsolePetStatusView() = default;
    // The pet's status packet: its object id and name.
    virtual void SetPetStatus(Q5ParamStack* Stack) = 0;
};

class ZConsoleBuffStrip {
public:
    virtual ~ZConsoleBuffStrip() = default;
    virtual void DeleteAllStatus() = 0;
    // 1 when the entry was added, 0 when the strip is full.
    virtual INT AddStatus(const ZSpelledInfo& Info) = 0;
};

class ZConsoleOlympiadPlayer {
public:
    virtual ~ZConsoleOlympiadPlayer() = default;
    // The object id of the fighter shown.
    virtual INT GetID() = 0;
    // The rest of the user-info stack (after the player number).
    virtual void OnOlympiadUserInfo(Q5ParamStack* Stack) = 0;
    virtual void Initialize() = 0;
};

class ZConsoleOlympiadTarget {
public:
    virtual ~ZConsoleOlympiadTarget() = default;
    // Which match player (1 or 2) the window follows.
    virtual void SetPlayerNum(INT Num) = 0;
    virtual INT GetPlayerNum() = 0;
    virtual void OnOlympiadUserInfo(Q5ParamStack* Stack) = 0;
    virtual void Initialize() = 0;
};
