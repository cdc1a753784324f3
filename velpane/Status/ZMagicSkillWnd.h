// The skill book: the character's skills as icon grids on two tabs, active and passive, with
// each skill's cool-down sweep, the glow of an active toggle skill and a dark overlay on a
// disabled skill. Every time the book is shown it empties and asks the server for the skill
// list, which the console's skill-list event brings back one skill at a time.
//
//   ZCMagicSkillWnd  "CMagicSkillWnd": the window, a page of the main window (its skill tab,
//                    or in the XML interface the page the script places); the console reaches
//                    it as a ZConsoleSkillBook
//   ZCSkillWnd       "CSkillWnd": its content, the tab row and the two grids
//   ZCSkillItemWnd   "CSkillItemWnd": one grid, with a sweep per skill
//
// A press on a skill and the release decide:
//   on the same skill          the skill is used
//   on a hot-bar slot          the slot is registered with the skill (2, slot, id, 1)
//   on a macro editor line     an active skill writes "/<skill word> <name>" into the line
//   anywhere else              nothing
//
// A window that shows another character's skills (the game master's view) derives from
// ZCMagicSkillWnd and replaces RequestList (its own request names the character); the grids,
// their drags and the ZConsoleSkillBook operations stay those of the book.
#pragma once

#include "ZConsoleShortcutViews.h"
#include "ZControl.h"
#include "ZItemWnd.h"
#include "ZWnd.h"

class ZCCoolTimeIcon;
class ZCTabControl;
class UTexture;

class ZCSkillItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCSkillItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum {
        FRAME_SIZE = 34,
        GLOW_SIZE = 32,
        DRAG_CURSOR = 4,
        SKILL_WORD = 3025,  // system string: the skill command's word
        KIND_Active = 0,
        KIND_Passive = 1,
    };
    static constexpr DWORD CoolTimeTint = 0xFF008080;

    // The item grid's frames "q5ui_vd3.InventoryWnd.inventory_outline" / "..._down".
    ZCSkillItemWnd();
    // The book's grids: frames "q5ui.velpane.icon_back" / "q5ui.velpane.icon_click".
    ZCSkillItemWnd(INT Columns, INT Rows, INT MaxItem, INT CellSize, INT GapX, INT GapY);
    ~ZCSkillItemWnd() override;

    // The scroll window's handling only: 1 when it took the message.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnDestroy() override;                                         // 38
    // Every skill and its sweep go.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96
    // A skill of the list with its icon (black when missing), sweep and tooltip; 0 when
    // the grid is full.
    INT AddItem(const ZItemInfo& Info) override;                      // 111

    // The sweep of the first skill with the id; null when none.
    ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID);
    // Every skill with the id and level starts its sweep.
    void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining);
    // Names, descriptions and tooltips again from the game data.
    void ResetSkillTexts();
    // The skill under a screen point, -1 outside the grid.
    INT GetItemIndexAtPoint(INT X, INT Y) const;
    ZCCoolTimeIcon* GetCoolTime(INT Index) const { return m_CoolTimes.IsValidIndex(Index) ? m_CoolTimes(Index) : nullptr; }
    // The text a macro line takes for an active skill ("" for a passive one).
    static FString MakeMacroLineText(const ZCItem* Skill);

protected:
    // The press ends without a use: no pressed frame, no press of the grid.
    void EndSkillPress() {
        m_bSkillPressed = 0;
        SetPressed(0);
    }

private:
    void DeleteCoolTimes();

    UTexture* m_pFrameTexture = nullptr;
    UTexture* m_pPressedTexture = nullptr;
    UTexture* m_pToggleTexture = nullptr;
    UTexture* m_pDisabledTexture = nullptr;
    INT m_bSkillPressed = 0;
    TArray<ZCCoolTimeIcon*> m_CoolTimes;  // owned, one per item
};

class ZCSkillWnd : public ZControl {
    DECLARE_CLASS(ZCSkillWnd, ZControl, 0, Velpane)
public:
    enum {
        TAB_ID = 0x0AF11000,
        ACTIVE_TITLE = 120,
        PASSIVE_TITLE = 121,
    };
    ZCSkillWnd();
    ~ZCSkillWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown with the current tab's grid, the other one hidden.
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override { return 1; }             // 89

    INT AddSkill(const ZItemInfo& Skill);
    ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID);
    ZCSkillItemWnd* GetActiveGrid() const { return m_pActiveGrid; }
    ZCSkillItemWnd* GetPassiveGrid() const { return m_pPassiveGrid; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }

private:
    ZCSkillItemWnd* m_pActiveGrid = nullptr;
    ZCSkillItemWnd* m_pPassiveGrid = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
};

class ZCMagicSkillWnd : public ZCWnd, public ZConsoleSkillBook {
    DECLARE_CLASS(ZCMagicSkillWnd, ZCWnd, 0, Velpane)
public:
    enum { SKILLWND_ID = 7937, PAGE_WIDTH = 256, PAGE_HEIGHT = 335, PAGE_Y = 66 };

    ZCMagicSkillWnd();
    ~ZCMagicSkillWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown again only from hidden: emptied, the list asked for, shown.
    void ShowWindow() override;                                       // 72
    // Emptied, then hidden.
    void HideWindow() override;                                       // 73
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // The skill list asked of the server (not in console-only mode).
    virtual void RequestList();

    // ---- ZConsoleSkillBook ----
    INT AddSkill(const ZItemInfo& Skill) override;
    void ClearSkills() override { Clear(); }
    ZCCoolTimeIcon* GetSkillCooltimeInfo(INT SkillID) override;
    void StartSkillCoolTime(INT SkillID, INT Level, FLOAT Total, FLOAT Remaining) override;
    void ResetSkillTexts() override;

    ZCSkillWnd* GetSkillWnd() const { return m_pSkillWnd; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCSkillWnd* m_pSkillWnd = nullptr;
    INT m_bListAsked = 0;  // the list was asked for since the book was last hidden
};
