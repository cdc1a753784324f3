// The native quest window and its two pages.
//
//   ZCQuestWnd      "CQuestWnd"      240 x 300: a quest list on top, below it a tab row over
//                                    the description of the chosen quest's steps (with
//                                    previous/next step and abandon buttons) and the quest
//                                    items, which are dragged onto the window's drop square
//                                    to be destroyed
//   ZCQuestInfoWnd  "CQuestInfoWnd"  the scrolling description of one step of the chosen quest
//   ZCQuestItemWnd  "CQuestItemWnd"  the quest items: a 6 x 4 grid of at most 80
//
// The module makes the quest window only through its class and fills neither its list nor the
// info page's quest records: whoever uses the window does (GetListBox, AddQuestRecord).
//
// Abandoning a quest and destroying an item go through the general dialog (30 and 5), which
// carries the quest id or the item's server id and hands it back with the answer. The dialog
// is not modal: while it is open the player may choose another row, and the list and the grid
// may be emptied and filled again, so the answer acts on the quest or item of that id while
// the window still lists it, and on nothing else.
//
// Slots: ZCQuestWnd overrides 3, 25, 37, 38, 72 ShowWindow, 85 Clear, 89 and adds
// IsInDropSquare. ZCQuestInfoWnd overrides 3, 37, 38, 85, 89. ZCQuestItemWnd
// overrides 3, 25, 85, 89, 95, 96.
#pragma once

#include "ZItemWnd.h"
#include "ZScrollWnd.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCListBox;
class ZCTabControl;
class ZCQuestInfoWnd;
class ZCQuestItemWnd;

class ZCQuestWnd : public ZCWnd {
    DECLARE_CLASS(ZCQuestWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        LIST_ID = 0x1A03,
        TAB_ID = 246,
        ABANDON_ID = 247,
        NEXT_ID = 248,
        PREV_ID = 249,
        DIALOG_Abandon = 30,
        MSG_Abandon = 182,
        ITEMS_TUTORIAL_EVENT = 8192,  // the pending tutorial event of the items page
    };
    enum {
        WIDTH = 240, HEIGHT = 300,
        FRAME_OFFSET = 21,  // the children start this much lower under a title bar
        MODE_Description = 0, MODE_Items = 1,
        DROP_X = 160, DROP_Y = 420,
        SYSSTR_Title = 324, SYSSTR_DescriptionTab = 325, SYSSTR_ItemsTab = 326, SYSSTR_Abandon = 327,
        MAX_QUESTS_SHOWN = 25,
    };
    static constexpr FLOAT DropSize = 27.f;

    ZCQuestWnd() = default;
    ~ZCQuestWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Emptied, shown, the tab's page again, and the step buttons by the mode.
    void ShowWindow() override;                                       // 72
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Whether a screen point lies on the drop square (edges included).
    virtual INT IsInDropSquare(INT X, INT Y);

    void OnTabChange(INT Index);
    void OnAbandonBtnClick();
    // The abandon dialog's answer (0xF0000003 with the quest id it carries): that quest is
    // abandoned while the list still holds a row of it.
    void OnAbandonAnswer(INT QuestID);

    INT GetMode() const { return m_Mode; }
    ZCListBox* GetListBox() const { return m_pListBox; }
    ZCQuestInfoWnd* GetInfoWnd() const { return m_pInfoWnd; }
    ZCQuestItemWnd* GetItemWnd() const { return m_pItemWnd; }
    ZCTabControl* GetTabControl() const { return m_pTabCtrl; }
    ZCButton* GetButton(INT ID) const;

private:
    void ShowStepButtons(UBOOL bShow);

    UTexture* m_pBack[3] = {};
    ZCListBox* m_pListBox = nullptr;
    ZCQuestInfoWnd* m_pInfoWnd = nullptr;
    ZCQuestItemWnd* m_pItemWnd = nullptr;
    ZCTabControl* m_pTabCtrl = nullptr;
    ZCButton* m_pAbandonBtn = nullptr;
    ZCButton* m_pNextBtn = nullptr;
    ZCButton* m_pPrevBtn = nullptr;
    INT m_Mode = MODE_Description;
};

class ZCQuestInfoWnd : public ZCScrollWnd {
    DECLARE_CLASS(ZCQuestInfoWnd, ZCScrollWnd, 0, Velpane)
public:
    struct FQuestRecord {
        INT QuestID = 0;
        INT LastStep = 0;   // n: steps 0..n
        INT ShownStep = 0;
        TArray<INT> Steps;  // the quest table's step of each index
    };

    ZCQuestInfoWnd() = default;
    ~ZCQuestInfoWnd() override;

    INT OnCreate() override;                     // 37
    INT OnDestroy() override;                    // 38
    // Every record freed, nothing selected, no text.
    void Clear() override;                       // 85
    // The step's text wrapped to the width left of the scroll bar, moved by the offset.
    INT OnPaint(ZCGDevice* Device) override;     // 89

    // A quest with its steps in order (the last shows first); none for an empty list.
    void AddQuestRecord(INT QuestID, const TArray<INT>& Steps);
    // The list's row: its last step's text. An index outside the records selects nothing.
    void SelectQuest(INT Index);
    void NextStep();
    void PrevStep();

    INT GetSelected() const { return m_Selected; }
    INT GetShownStepIndex() const;
    const FString& GetText() const { return m_Text; }
    INT GetRecordCount() const { return m_Records.Num(); }

private:
    void ShowStep(FQuestRecord& Record, INT Index);
    void ScrollToTop();

    TArray<FQuestRecord> m_Records;
    INT m_Selected = -1;
    FString m_Text;
};

class ZCQuestItemWnd : public ZCItemWnd {
    DECLARE_CLASS(ZCQuestItemWnd, ZCItemWnd, 0, Velpane)
public:
    enum : INT { DIALOG_Destroy = 5, MSG_DestroyCount = 73, MSG_DestroyOne = 74, EDIT_Number = 3 };
    enum { PRESS_SOUND = 3, OUTLINE = 34 };

    // 6 columns, 4 rows shown, at most 80 items, 32-pixel cells, one pixel apart.
    ZCQuestItemWnd();
    ~ZCQuestItemWnd() override;

    INT OnCreate() override;                                    // 37
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    // Selects the item under the point and starts its drag.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;   // 95
    // A drag released on a quest window's drop square asks to destroy the item.
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;     // 96
    // As the inventory's grids add one: refused (0) at 80 items; else the item, its icon
    // ("Default.BlackTexture" when it names none) and its inventory tooltip, appended.
    INT AddItem(const ZItemInfo& Info) override;                // 111
    using ZCItemWnd::AddItem;

    // The destroy dialog's answer (0xF0000003 with the count and the item's server id): the
    // item of that id, when the grid still holds it, is destroyed in that count held to its
    // own (nothing below one); the selection is cleared and the press forgotten.
    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    // Every item deleted and the press forgotten.
    void Clear() override;                                      // 85

    INT GetPressedIndex() const { return m_PressedIndex; }
    UBOOL IsDragging() const { return m_bDragging; }

private:
    UTexture* m_pOutline = nullptr;
    INT m_PressedIndex = -1;
    UBOOL m_bDragging = 0;
};
