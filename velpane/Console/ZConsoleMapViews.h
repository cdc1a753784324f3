// What the console's radar, map and quest events hand on to the map and quest windows of the
// Status area. The windows implement these; the console finds each by its row of the in-game
// root (the journal by the main window's quest page) and drops the values when it is missing.
//   ZConsoleRadarView     the radar (row CWND_Radar)
//   ZConsoleTownMapView   the town map (row CWND_TownMap)
//   ZConsoleQuestList     the quest list window (row CWND_QuestList)
//   ZConsoleQuestJournal  the quest journal, the main window's quest page (the page the
//                         script places with SetTabQuestWnd)
#pragma once

#include "Velpane.h"

class ZConsoleRadarView {
public:
    virtual ~ZConsoleRadarView() = default;
    // Every value is taken, zeros included; Delete removes every equal entry.
    virtual void AddTargetLoc(INT X, INT Y, INT Z) = 0;
    virtual void DeleteTargetLoc(INT X, INT Y, INT Z) = 0;
    // The background fades from its colour now to Color (0xRRGGBB) over Seconds.
    virtual void SetRadarColor(DWORD Color, FLOAT Seconds) = 0;
};

class ZConsoleTownMapView {
public:
    virtual ~ZConsoleTownMapView() = default;
    // The picture (a texture name; null changes nothing) and its marked point in map pixels.
    virtual void SetTownMap(const TCHAR* TextureName, INT X, INT Y) = 0;
};

class ZConsoleQuestList {
public:
    virtual ~ZConsoleQuestList() = default;
    // Emptied, then filled again from the quest table's first steps.
    virtual void RefillQuestList() = 0;
};

// The journal keeps the one quest target the minimap, the radar and the guide arrow show:
// its name, place and quest id, and two flags, "target set" (the first) and "target shown"
// (the second).
class ZConsoleQuestJournal {
public:
    virtual ~ZConsoleQuestJournal() = default;
    // One quest of the server's list (its id and step state).
    virtual void AddQuest(INT QuestID, INT State) = 0;
    // A refresh begins: emptied, with a new root.
    virtual void BeginRefresh() = 0;
    // A refresh ended: the quest remembered by the tree is selected and opened again.
    virtual void ReselectRememberedQuest() = 0;
    // The quest the tree remembers (a notice button hands it over).
    virtual void SetTreeCtrlData(INT QuestID) = 0;

    virtual void SetTarget(const FString& Name, INT X, INT Y, INT Z, INT QuestID) = 0;
    virtual void SetTargetLocation(INT X, INT Y, INT Z) = 0;
    virtual FString GetTargetName() const = 0;
    virtual void GetTargetLocation(INT& X, INT& Y, INT& Z) const = 0;
    virtual INT GetTargetQuestID() const = 0;
    virtual UBOOL IsTargetSet() const = 0;
    virtual UBOOL IsTargetShown() const = 0;
    virtual void SetTargetShown(UBOOL bShown) = 0;
    // Both flags cleared (the player left the game state).
    virtual void ClearTargetFlags() = 0;
};
