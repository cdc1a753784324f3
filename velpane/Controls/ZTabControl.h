// ZCTabControl, engine class "CTabControl": a row of tab buttons (ZCTabButton), each bound
// to a window, its tab page. Clicking a tab brings its page to the front and hides the pages
// of the other docked tabs. With the split style a tab can be dragged out of the row: it is
// then split off, its page stays visible and travels with it; dropping it back onto its
// place in the row docks it again.
//
// The control tells its parent what happened with the control notification 0x501: the tab
// index for a click, the tab index plus the number of tabs when a split tab is docked again.
// The page windows get the style ZWS_STAYHIDDEN, so only the tab control shows and hides
// them; the control does not own them (nor deletes them).
//
// Tabs are added by code (by title index or literal title) or, from the XML window
// definitions, as pending definitions that OnLoad (message 0x50D, once every window of the
// set exists) turns into tabs.
//
// Slots replaced: 37 OnCreate, 38 OnDestroy, 39 OnLoad, 72 ShowWindow. Slots added:
// 109 UpdateTabWindows, 110 OnTabClick, 111 OnTabMove, 112 OnTabRelease (the last three
// are the operations the tab buttons call, through ZCTabButtonOwner).
#pragma once

#include "ZButton.h"
#include "ZControl.h"

// Control-style bit of a tab control (m_Style).
enum {
    ZTCS_SPLIT = 1,  // tabs can be dragged out of the row and docked again
};

// A tab with a literal title (the second AddTabControl form; no split support).
struct ZCTabInfo {
    const TCHAR* Title = nullptr;  // null refuses the tab
    ZCWnd* Window = nullptr;
    INT Width = 0;   // 0 with Height 0: measured from the title
    INT Height = 0;
    const TCHAR* NormalTexture = nullptr;  // both names or the defaults
    const TCHAR* PushedTexture = nullptr;
    INT Gap = 0;            // pixels after the tab
    INT TooltipIndex = -1;  // system string of the tooltip; negative none
};

// A tab listed in the XML window definitions, waiting for OnLoad.
struct ZCTabDefinition {
    INT TitleIndex = -1;
    FString WindowName;  // found under the tab control's parent
    INT Width = 0;
    INT Height = 0;
    FString NormalTexture;
    FString PushedTexture;
    INT Gap = 0;
    INT TooltipIndex = -1;
    INT bSplit = 0;
};

class ZCTabControl : public ZControl, public ZCTabButtonOwner {
    DECLARE_CLASS(ZCTabControl, ZControl, 0, Velpane)
public:
    ZCTabControl();
    explicit ZCTabControl(INT Style);
    ~ZCTabControl() override;

    INT OnCreate() override;   // 37 (takes the tab id)
    INT OnDestroy() override;  // 38
    INT OnLoad() override;     // 39 (creates the pending tabs)
    void ShowWindow() override;  // 72 (a hidden control re-applies its front tab)
    virtual void UpdateTabWindows();                            // 109
    void OnTabClick(INT Index, INT bNotify) override;           // 110
    void OnTabMove(INT Index, INT DX, INT DY) override;         // 111
    void OnTabRelease(INT Index) override;                      // 112

    // A tab titled by system string TitleIndex; the arguments in the order of the XML tab
    // definition. Width and Height both nonzero are used; otherwise the title is measured
    // (+10, +5). Texture names: both or the defaults. Returns the new index, or -1 when the
    // system string has no text.
    INT AddTabControl(INT TitleIndex, ZCWnd* Window, INT Width, INT Height, const TCHAR* NormalTexture,
                      const TCHAR* PushedTexture, INT Gap, INT TooltipIndex, INT bSplit);
    // A tab with a literal title (never split off). -1 for a null title.
    INT AddTabControl(const ZCTabInfo& Info);
    // Keeps a definition for OnLoad.
    void AddTabControl(const ZCTabDefinition& Definition);

    // Brings tab Index to the front without sound, script event or focus change; the page is
    // shown only while the control is shown. The parent is told when the low byte of
    // Notify is nonzero.
    void SetTopOrder(INT Index, INT Notify);
    // Disables (1) or enables (0) a tab; with the split style its button also loses or gets
    // back the draggable style.
    void SetDisable(INT Index, INT bDisable);
    INT IsSplit(INT Index);
    INT IsSplit(ZCWnd* Window);
    // Docks every split tab again (the front tab is not changed).
    void DefaultPosition();
    TArray<ZCTabButton*> GetTabButtons() const { return m_Buttons; }

    INT GetTabCount() const { return m_Buttons.Num(); }
    INT GetTopIndex() const { return m_TopIndex; }
    ZCWnd* GetTopWindow() const { return m_pTopWindow; }
    // The page of tab Index; null for no tab, no page, or a page that has been destroyed
    // since it was added.
    ZCWnd* GetTabWindow(INT Index) const;
    ZCTabButton* GetTabButton(INT Index) const { return m_Buttons.IsValidIndex(Index) ? m_Buttons(Index) : nullptr; }
    INT GetTabID() const { return m_TabID; }
    INT GetStyle() const { return m_Style; }
    INT GetPendingCount() const { return m_PendingTabs.Num(); }

    // Fields, in the order of the control record.
    INT m_NextTabX = 0;
    TArray<ZCTabButton*> m_Buttons;
    INT m_TabID = 0;
    ZCWnd* m_pTopWindow = nullptr;
    TArray<ZCWnd*> m_Windows;
    TArray<ZCTabDefinition> m_PendingTabs;
    INT m_TopIndex = 0;
    INT m_Style = 0;
    // The pages as they were when added: a page destroyed meanwhile (its reference reads
    // null) is never touched again.
    TArray<ZCWndRef> m_WindowHandles;

private:
    // The tab at Index when it exists and its button is enabled.
    ZCTabButton* EnabledTab(INT Index) const;
    // Hides the page of every docked tab and shows its button as a back tab.
    void HideDockedTabs();
    // Makes, registers and places a tab button; null when the control cannot take children.
    ZCTabButton* CreateTabButton(const TCHAR* NormalTexture, const TCHAR* PushedTexture, DWORD WndStyle, INT Width,
                                 INT Height);
    // The common end of both AddTabControl forms.
    INT AppendTab(ZCTabButton* Button, ZCWnd* Window, INT Width, INT Gap);
    void PlayTabSound();
};
