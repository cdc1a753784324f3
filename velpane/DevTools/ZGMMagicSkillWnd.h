// The game master's view of another character's skills, 256 x 355:
//   ZCGMMagicSkillWnd  the view: a title bar of its own (id 0xF0F117), the skill book's
//                      background and the skill panel below it
//   ZCGMSkillWnd       the panel (control id 0x1F01, at (0, 20), 256 x 335): two skill grids
//                      on two tabs (active skills first, passive second; tab control 0xF0F012)
//   ZCGMSkillItemWnd   the player's skill grid (ZCSkillItemWnd: active-skill frames, toggle
//                      glows, cool-time sweeps, disabled overlays, the skill tooltip), 6 x 7
//                      cells of 32 pixels, up to 80 skills; a click ends the press and uses
//                      nothing
//
// The console's answer fills it (ZConsoleSkillBook): the list begins (both grids emptied),
// then one skill record each, kind 1 to the second grid and any other to the first. The
// records carry the game data's texts for the skill and level (ZConsoleShortcutEvents.cpp).
//
// The row CWND_GMMagicSkill makes it hidden; the panel's skill button toggles it.
//
// Slots overridden: ZCGMMagicSkillWnd 3 destructor, 37 OnCreate, 38 OnDestroy, 85 Clear,
// 89 OnPaint; ZCGMSkillWnd 3, 37, 38, 89 (draws nothing); ZCGMSkillItemWnd 3, 25 WindowProc
// (the skill grid's), 96 OnLButtonUp, 100 OnLButtonDblClick.
#pragma once

#include "ZConsoleShortcutViews.h"
#include "ZControl.h"
#include "ZMagicSkillWnd.h"

class UTexture;
class ZCTabControl;

class ZCGMSkillItemWnd : public ZCSkillItemWnd {
    DECLARE_CLASS(ZCGMSkillItemWnd, ZCSkillItemWnd, 0, Velpane)
public:
    enum { COLUMNS = 6, ROWS = 7, MAX_SKILLS = 80, CELL = 32, GAP_X = 5, GAP_Y = 3 };

    ZCGMSkillItemWnd();
    ZCGMSkillItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCGMSkillItemWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    INT OnLButtonDblClick(WPARAM WParam, LPARAM LParam) override;     // 100
};

class ZCGMSkillWnd : public ZControl {
    DECLARE_CLASS(ZCGMSkillWnd, ZControl, 0, Velpane)
public:
    enum {
        CONTROL_ID = 0x1F01,
        TAB_ID = 0xF0F012,
        WIDTH = 256,
        HEIGHT = 335,
        KIND_SECOND_GRID = 1,  // a skill record of this kind goes to the second grid
    };

    ZCGMSkillWnd();
    ~ZCGMSkillWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Kind 1 to the second grid, any other to the first; 0 when that grid is full.
    INT AddSkill(const ZItemInfo& Skill);
    // Both grids emptied.
    void ClearSkills();

    ZCGMSkillItemWnd* GetFirstGrid() const { return m_pFirstGrid; }
    ZCGMSkillItemWnd* GetSecondGrid() const { return m_pSecondGrid; }
    ZCTabControl* GetTabCtrl() const { return m_pTabCtrl; }

private:
    ZCGMSkillItemWnd* m_pFirstGrid = nullptr;
    ZCGMSkillItemWnd* m_pSecondGrid = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
};

class ZCGMMagicSkillWnd : public ZCWnd, public ZConsoleSkillBook {
    DECLARE_CLASS(ZCGMMagicSkillWnd, ZCWnd, 0, Velpane)
public:
    enum { WIDTH = 256, HEIGHT = 355, FRAME_ID = 0xF0F117, TITLE_HEIGHT = 20 };

    ZCGMMagicSkillWnd();
    ~ZCGMMagicSkillWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleSkillBook: the records of the console's skill events; another character's
    // skills have no cool-downs here, and their texts are the record's ----
    INT AddSkill(const ZItemInfo& Skill) override { return m_pSkillWnd ? m_pSkillWnd->AddSkill(Skill) : 0; }
    void ClearSkills() override { Clear(); }
    ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID) override { return nullptr; }
    void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) override {}
    void ResetSkillTexts() override {}

    ZCGMSkillWnd* GetSkillWnd() const { return m_pSkillWnd; }

private:
    ZCGMSkillWnd* m_pSkillWnd = nullptr;
    UTexture* m_pBackTexture = nullptr;
};
