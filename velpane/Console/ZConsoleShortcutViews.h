// The hot bar, the skill book, the macro editor and the skill trainer as the console window
// sees them. Their classes belong to the status area above the console, which implements
// these interfaces: the console makes the hot-bar model through the maker the status area
// registers (ZConsoleWnd::ShortcutItemsMaker) and finds every window by its row or by the
// main window's page, reaching each only through its interface here. (The macro list window
// is ZConsoleMacroListWindow of ZConsole.h.)
//
// A hot-bar slot's record is a ZCItem whose words carry the shortcut:
//   EtcItemType  shortcut type (1 item, 2 skill, 3 action, 4 macro, 5 recipe)
//   Reserved     slot 0-119
//   ClassID      item class id, skill id, action id or macro id
//   ServerID     item server id; the recipe index for a recipe
//   Level        skill level
//   ItemValue1   item owner (1 player inventory, 2 pet inventory)
//   ItemValue2   the skill's disabled flag (0 or 1)
//   ItemValue11  the skill's MP cost
//   ItemValue18  the event's last value
//   ItemFlag3    an item switched to automatic use
//   ItemType, Count, Enchant, Grade, BodyPart, ConsumeType, ConfirmMessage
//                an item's words as the inventory holds them
// An empty slot keeps its record with the cleared words (type -1).
#pragma once

#include "Velpane.h"

class ZCCoolTimeIcon;
class ZCEditBox;
class ZCItem;
class ZCWnd;
struct ZItemInfo;

// The 120-slot hot-bar model.
class ZConsoleShortcutItems {
public:
    virtual ~ZConsoleShortcutItems() = default;
    // Fills the slot the info's Reserved word names; 1, or 0 for a slot outside 0-119.
    virtual INT AddShortcutItem(const ZItemInfo& Info) = 0;
    // Deletes the slot's shortcut, asking the server to delete it too: 1, or 0 for a slot
    // outside 0-119 or while the request cannot go (a locked hot bar keeps the shortcut).
    virtual INT DeleteShortcutItem(INT Slot) = 0;
    // The slot empties here only; 1, or 0 outside 0-119.
    virtual INT ClearShortcutItem(INT Slot) = 0;
    // Every slot empties here (nothing is asked of the server).
    virtual void Clear() = 0;
    // The slot's record, null outside 0-119.
    virtual ZCItem* GetShortcutItem(INT Slot) = 0;
    virtual UBOOL IsShortcutUsed(INT Slot) = 0;
    // An item of the player's inventory changed (its server id); the pet's changed.
    virtual INT UpdateItem(INT ServerID) = 0;
    virtual INT UpdatePetItem(INT Value) = 0;
    // A skill of the skill list: its shortcuts take its level and disabled flag.
    virtual void UpdateSkill(const ZItemInfo& Skill) = 0;
    // The macro list changed for a macro (change 2 changed, 0 deleted).
    virtual INT UpdateMacro(INT MacroID, INT Change) = 0;
    // The server switched the automatic use of an item class on or off.
    virtual INT SetAutoSoulShot(INT ClassID, INT bOn) = 0;
    // A skill's cool-down, seconds in all and still to run.
    virtual void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) = 0;
    // Pages 0-9: 1 when the page became current (UI event 60), else 0.
    virtual INT SetShortcutPage(INT Page) = 0;
    virtual INT GetShortcutPage() = 0;
    virtual INT ShortcutPageUp() = 0;
    virtual INT ShortcutPageDown() = 0;
    // The frame: use delays and cool-downs.
    virtual void Tick(FLOAT Seconds) = 0;
    // The model goes (the console's shut-down).
    virtual void DestroyShortcutItems() = 0;
};

// The skill book (the main window's skill page, or the page the script placed) and the game
// master's view of a character's skills.
class ZConsoleSkillBook {
public:
    virtual ~ZConsoleSkillBook() = default;
    // A skill of the list: kind 1 to the passive grid, any other to the active grid.
    virtual INT AddSkill(const ZItemInfo& Skill) = 0;
    // Both grids empty.
    virtual void ClearSkills() = 0;
    // The running cool-down of the first active skill with the id; null when none.
    virtual ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID) = 0;
    // The cool-down of every active skill with this id and level starts.
    virtual void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) = 0;
    // Names and descriptions again from the game data (a language change).
    virtual void ResetSkillTexts() = 0;
};

// The macro editor (row CWND_MacroEdit): its twelve command lines, which a skill, an action
// or a hot-bar slot dragged onto them fills.
class ZConsoleMacroEditor {
public:
    enum { MACRO_LINE_COUNT = 12, MACRO_LINE_UNITS = 32 };
    virtual ~ZConsoleMacroEditor() = default;
    // The line (0-11) of the editor at the screen point, -1 when no line is there.
    virtual INT GetLineAtPoint(INT X, INT Y) = 0;
    virtual ZCEditBox* GetLine(INT Index) = 0;
    // Whether a window is one of the command lines (its parent's parent is the editor).
    virtual UBOOL IsCommandLine(ZCWnd* Wnd) = 0;
    // The drag-over highlight of one line (below 12) or of every line switched off.
    virtual void ClearLineHighlight(INT Index) = 0;
    virtual void ClearLineHighlights() = 0;
};
