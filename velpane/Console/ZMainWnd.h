// ZCMainWnd, engine class "CMainWnd": the hand-built main character window. One frame with a
// title bar, a back strip and a row of five icon tabs over five pages: the detailed status,
// the skill book, the actions, the clan and the quest journal. The module makes no instance
// itself (the XML window "MainWnd" is what the menu and the shortcut open); one exists only
// where something constructs the engine class.
//
// The page classes belong to the status, skill, clan and quest areas, which the module does
// not have yet: until they come, each page pointer stays null and its tab has no page. The
// tabs, titles and icons work without them.
//
// Slots overridden: 3 destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 73 HideWindow, 79 MinimizeWindow, 89 OnPaint. Slot added after ZCWnd's: 108 OnTabClick.
#pragma once

#include "ZWnd.h"

class UTexture;
class ZCTabControl;

enum {
    MAINWND_FRAME_ID = 62118,  // the title bar's control id
    MAINWND_TAB_ID = 62119,    // the tab control's id, which its click notifications carry
    MAINWND_TAB_COUNT = 5,
};

// The tabs in order: 0 detailed status, 1 skills, 2 actions, 3 clan, 4 quests.
enum EMainWndTab {
    MAINTAB_Status = 0,
    MAINTAB_Skill = 1,
    MAINTAB_Action = 2,
    MAINTAB_Pledge = 3,
    MAINTAB_Quest = 4,
};

// One tab: its button images, its tooltip (also the name of the minimised icon), the window
// title it gives and the minimised icon's texture.
struct FMainWndTab {
    const TCHAR* NormalTexture;
    const TCHAR* SelectedTexture;
    INT Tooltip;  // system string
    INT Title;    // system string
    const TCHAR* Icon;
};
const FMainWndTab* GetMainWndTab(INT Index);  // null outside 0-4

class ZCMainWnd : public ZCWnd {
    DECLARE_CLASS(ZCMainWnd, ZCWnd, 0, Velpane)
public:
    ZCMainWnd();
    ~ZCMainWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    void HideWindow() override;                                       // 73
    void MinimizeWindow() override;                                   // 79
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The title bar shows the tab's title; an index outside 0-4 changes nothing. Returns 1.
    virtual INT OnTabClick(INT Index);                                // 108

    // Re-enables the clan tab (a clan change may have disabled it) and lets the tab control
    // show its current page again; a hidden main window hides what that showed.
    void RefreshTabs();

    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }
    UTexture* GetTabBackTexture() const { return m_pTabBackTexture; }
    // The tab whose page is current: found by its page while the pages exist, else the tab
    // control's front index.
    INT GetCurrentTab() const;
    ZCWnd* PageOfTab(INT Index) const { return PageOf(Index); }

    // The pages that the areas above this one make: a page's source file registers its
    // maker for its tab with a static FPageMakerRow; OnCreate makes the page, adopts it
    // shown at the place the maker gave it and keeps it as the tab's page.
    typedef ZCWnd* (*FPageMaker)();
    struct FPageMakerRow {
        FPageMakerRow(INT Tab, FPageMaker Make);
    };
    static FPageMaker GetPageMaker(INT Tab);  // null outside 0-4 or without a maker
    // The main character window made last, while it exists (null otherwise): the console
    // finds the quest journal among its pages.
    static ZCMainWnd* GetCurrent();

    // Members, in the order of the window record.
    ZCWnd* m_pDetailStatusWnd = nullptr;
    ZCWnd* m_pActionWnd = nullptr;
    ZCWnd* m_pPledgeWnd = nullptr;
    ZCWnd* m_pMagicSkillWnd = nullptr;
    ZCWnd* m_pQuestWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    UTexture* m_pTabBackTexture = nullptr;

private:
    // The page of a tab (null while its class is not in the module).
    ZCWnd* PageOf(INT Index) const;
    ZCWnd** PageSlot(INT Index);
};
