// The quest journal and the quest list window.
//
//   ZCQuestGaraTreeCtrl  "CQuestGaraTreeCtrl"  the journal's scrolling tree control: its tree
//                                              is a ZCQuestGaraTree; only the selected quest
//                                              stays open; it remembers a quest id across
//                                              refreshes
//   ZCQuestGaraTreeWnd   "CQuestGaraTreeWnd"   the journal: a header per quest the character
//                                              holds, a title per step reached, the step's
//                                              description and needed items under it; the
//                                              open step of the selected quest is the quest
//                                              target the minimap, radar and guide arrow show.
//                                              The main window's quest page (and the page the
//                                              script's SetTabQuestWnd places)
//   ZCQuestListInfoWnd   "CQuestListInfoWnd"   every quest of the game data with its level
//                                              range, type and starting NPC; its button makes
//                                              a quest's starting NPC the target (row
//                                              CWND_QuestList)
//
// Quest state (the server's per quest): top bit clear, a count n (steps 1..n); top bit set,
// bits 0-29 a mask (step k present when bit k-1 is set). Steps above 30 do not exist.
//
// The journal decides the target in its paint, from the tree's current item (the last step
// title the previous tree paint drew, or an item clicked since): a last step with a target,
// while the check box is checked, becomes the target; anything else clears it.
//
// Slots: ZCQuestGaraTreeCtrl overrides 3, 37, 85, 89. ZCQuestGaraTreeWnd overrides 3, 25, 37,
// 38, 72 ShowWindow, 85 Clear, 89, 90, 94. ZCQuestListInfoWnd overrides 3, 25, 37, 38, 85,
// 89, 90, 94.
#pragma once

#include "ZConsoleMapViews.h"
#include "ZGaraTree.h"
#include "ZTooltip.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCCheckBox;
class ZCListCtrl;

class ZCQuestGaraTreeCtrl : public ZCGaraTreeCtrl {
    DECLARE_CLASS(ZCQuestGaraTreeCtrl, ZCGaraTreeCtrl, 0, Velpane)
public:
    enum { TREE_ID = 0xA00 };

    ZCQuestGaraTreeCtrl() = default;
    ~ZCQuestGaraTreeCtrl() override;

    // The scroll window's parts and the quest tree, (width - 16) x height.
    INT OnCreate() override;                  // 37
    // The tree control's, and the tree forgets its hovered item.
    void Clear() override;                    // 85
    // Every open header but the selected one closes; the scroll range follows the tree.
    INT OnPaint(ZCGDevice* Device) override;  // 89

    ZCQuestGaraTree* GetQuestTree() const { return Cast<ZCQuestGaraTree>(m_pTree); }
    INT GetRememberedQuestID() const { return m_RememberedQuestID; }
    void SetRememberedQuestID(INT QuestID) { m_RememberedQuestID = QuestID; }

private:
    INT m_RememberedQuestID = 0;
};

class ZCQuestGaraTreeWnd : public ZCWnd, public ZConsoleQuestJournal {
    DECLARE_CLASS(ZCQuestGaraTreeWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        ABANDON_BUTTON_ID = 253,
        TARGET_CHECK_ID = (INT)0xFF00FF23,
        DIALOG_Abandon = 30,
        DIALOG_NoQuestChosen = 31,
        MSG_Abandon = 182,
        MSG_NoQuestChosen = 1201,
        MAX_QUESTS_SHOWN = 25,   // the count beside the title is "(held/25)"
        MAX_STEP = 30,
        WIDTH = 256, HEIGHT = 335,
        LEGEND_X = 232, LEGEND_Y = 10, LEGEND_HOVER_Y = 5, LEGEND_SIZE = 15,
        TOOLTIP_KIND_ICONLINES = 0x1000,
    };

    ZCQuestGaraTreeWnd() = default;
    ~ZCQuestGaraTreeWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Shown, emptied, then refilled through the console's end of the quest list.
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94

    // ---- ZConsoleQuestJournal ----
    // The steps of the state, each added in ascending order; the quest counts even when it
    // adds nothing.
    void AddQuest(INT QuestID, INT State) override;
    void BeginRefresh() override;
    void ReselectRememberedQuest() override;
    void SetTreeCtrlData(INT QuestID) override;
    void SetTarget(const FString& Name, INT X, INT Y, INT Z, INT QuestID) override;
    void SetTargetLocation(INT X, INT Y, INT Z) override;
    FString GetTargetName() const override { return m_TargetName; }
    void GetTargetLocation(INT& X, INT& Y, INT& Z) const override;
    INT GetTargetQuestID() const override { return m_TargetQuestID; }
    UBOOL IsTargetSet() const override { return m_bTargetSet; }
    UBOOL IsTargetShown() const override { return m_bTargetShown; }
    void SetTargetShown(UBOOL bShown) override { m_bTargetShown = bShown ? 1 : 0; }
    void ClearTargetFlags() override { m_bTargetSet = m_bTargetShown = 0; }

    // The quest display off (UI event 72 once per change), then both flags cleared.
    void ClearTarget();
    void OnAbandonBtnClick();
    void OnTargetCheckClick();
    // The steps a quest state holds, ascending.
    static TArray<INT> DecodeSteps(INT State);

    INT GetQuestCount() const { return m_QuestCount; }
    ZCQuestGaraTreeCtrl* GetTreeCtrl() const { return m_pTreeCtrl; }
    ZCQuestGaraTree* GetTree() const { return m_pTreeCtrl ? m_pTreeCtrl->GetQuestTree() : nullptr; }
    ZCCheckBox* GetTargetCheck() const { return m_pTargetCheck; }
    ZCButton* GetAbandonButton() const { return m_pAbandonBtn; }
    UBOOL IsLegendHovered() const { return m_bLegendHover; }

private:
    // One step's items (header on step 1, title, detail); the new header when one was added.
    ZCGaraTVItem* AddStep(INT QuestID, INT Step, ZCGaraTVItem* Header, UBOOL bNotLast);
    // The held counts of a detail's lines, from the inventory.
    void RefreshHeldCounts(ZCGaraTVItem* Detail);

    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pLegendTexture = nullptr;
    ZCQuestGaraTreeCtrl* m_pTreeCtrl = nullptr;
    ZCButton* m_pAbandonBtn = nullptr;
    ZCCheckBox* m_pTargetCheck = nullptr;
    INT m_QuestCount = 0;
    INT m_bLegendHover = 0;
    TooltipInfo m_LegendTooltip;
    FString m_TargetName;
    INT m_TargetLocation[3] = {0, 0, 0};
    INT m_TargetQuestID = 0;
    BYTE m_bTargetSet = 0;
    BYTE m_bTargetShown = 0;
};

class ZCQuestListInfoWnd : public ZCWnd, public ZConsoleQuestList {
    DECLARE_CLASS(ZCQuestListInfoWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { LIST_ID = 0xF00A1, TARGET_BUTTON_ID = 0xF00A0 };
    enum {
        MAX_ROWS = 2000,
        SHOWN_ROWS = 13,
        COLUMNS = 5,
        LEGEND_X = 578, LEGEND_Y = 30, LEGEND_SIZE = 15,
        TOOLTIP_KIND_ROW = 0x10000,
        TOOLTIP_KIND_ICONLINES = 0x1000,
        SYSSTR_NoMinimum = 866, SYSSTR_OrAbove = 859,
    };

    ZCQuestListInfoWnd() = default;
    ~ZCQuestListInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94

    // ---- ZConsoleQuestList ----
    void RefillQuestList() override;

    // The first step of every used quest entry, in table order, one row each.
    void FillQuestList();
    // The selected quest's starting NPC becomes the target.
    void OnTargetBtnClick();
    // The level cell's text of a range (below 1: no bound).
    static FString MakeLevelText(INT MinLevel, INT MaxLevel);

    ZCListCtrl* GetListCtrl() const { return m_pListCtrl; }

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pLegendTexture = nullptr;
    UTexture* m_pTypeIcons[5] = {};
    ZCListCtrl* m_pListCtrl = nullptr;
    ZCButton* m_pTargetBtn = nullptr;
    INT m_bLegendHover = 0;
    TooltipInfo m_LegendTooltip;
};
