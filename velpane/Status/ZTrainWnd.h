// The skill training window: at a trainer, the skills the player can learn or enchant, the
// detail of the one chosen, and the learn button.
//
//   ZCTrainWnd       "CTrainWnd"       the frame: a list page and a detail page, one shown
//   ZCTrainListWnd   "CTrainListWnd"   the list page: the rows and the points line
//   ZCTrainListBox   "CTrainListBox"   the rows: icon, name, level and cost (an enchant row its
//                                      enchant name); a click asks the server for the detail
//   ZCTrainInfoWnd   "CTrainInfoWnd"   the detail page: learn or enchant layout, up to four
//                                      needed items, learn and back buttons
//
// The console's training events fill it (ZConsoleTrainWindow); the in-game root makes it
// (row CWND_Train). Acquire type 2 is a clan skill: the cost is then the clan's points, and
// the window says so in its title and labels.
//
// Slots: ZCTrainWnd 37, 85, 89; ZCTrainListWnd 25, 37, 85, 89 and adds OnSkillSelected;
// ZCTrainListBox 37, 38, 85, 89, 95, 109; ZCTrainInfoWnd 25, 37, 85, 89 and adds
// OnLearnBtnClick, OnBackBtnClick.
#pragma once

#include <memory>

#include "ZConsoleHudViews.h"
#include "ZListBox.h"
#include "ZWnd.h"

class ZCButton;
class ZCItem;
class UTexture;

enum ETrainConstant {
    TRAIN_ACQUIRE_CLAN = 2,       // the acquire type of clan skills
    TRAIN_LABEL_COST = 365,       // cost label, and its clan-skill form
    TRAIN_LABEL_COST_CLAN = 1437,
    TRAIN_LABEL_POINTS = 92,      // points line label, and its clan-skill form
    TRAIN_LABEL_POINTS_CLAN = 1372,
    TRAIN_LABEL_LEVEL = 88,
    TRAIN_LEVEL_NONE = 371,       // shown for a level below 1
};

// The points line both pages draw: the clan's points for clan skills (0 without a clan), else
// the player's skill points, right-aligned at (224, 326) with its label before it. Nothing
// without the player's record.
void TrainDrawPointsLine(ZCGDevice* Device, INT AcquireType);

class ZCTrainListBox : public ZCListBox {
    DECLARE_CLASS(ZCTrainListBox, ZCListBox, 0, Velpane)
public:
    enum { MAX_ROWS = 100, SHOWN_ROWS = 7, ICON = 32, ROW_GAP = 8, TOP_MARGIN = 1, ICON_X = 0, COST_LABEL_X = 76 };
    ZCTrainListBox();
    ZCTrainListBox(INT MaxRow, INT ShowRow);
    ~ZCTrainListBox() override;

    INT OnCreate() override;                                     // 37
    INT OnDestroy() override;                                    // 38
    // Every row freed; no selection, top row 0, no rows.
    void Clear() override;                                       // 85
    INT OnPaint(ZCGDevice* Device) override;                     // 89
    // The row under the point becomes the selection and is reported to the parent (0x501,
    // control id, row); a point on no row changes and reports nothing.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;    // 95
    // -1 outside the box; else the selection, which a shown row's band under the point
    // changes.
    INT GetRowAt(INT X, INT Y) override;                         // 109
    INT GetRowPitch() override { return ICON + ROW_GAP; }

    // A copy of the row (its texts, its icon loaded by name); rows past the maximum are kept
    // too, and the scroll bar follows.
    void AddSkill(const ZSkillTrainInfo& Row);
    // The selected row into Out: 0 when nothing is selected.
    INT GetSelectedSkill(ZSkillTrainInfo& Out) const;
    INT GetRecordCount() const { return (INT)m_Records.size(); }
    void SetAcquireType(INT Type) { m_AcquireType = Type; }
    INT GetAcquireType() const { return m_AcquireType; }

private:
    struct FTrainRow {
        ZSkillTrainInfo Info;
        UTexture* Icon = nullptr;
    };
    // The shown row under the point, -1 for none.
    INT RowAtPoint(INT X, INT Y);
    std::vector<std::unique_ptr<FTrainRow>> m_Records;
    INT m_AcquireType = -1;
    UTexture* m_pOutlineDown = nullptr;
    UTexture* m_pOutline = nullptr;
};

class ZCTrainListWnd : public ZCWnd {
    DECLARE_CLASS(ZCTrainListWnd, ZCWnd, 0, Velpane)
public:
    enum { LISTBOX_ID = 6660, HEADING = 364 };
    ZCTrainListWnd() = default;
    ~ZCTrainListWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The chosen row's detail is asked for: an enchant row (id, level), a learnable row (id,
    // level, the row's request value). Nothing without a selection.
    virtual INT OnSkillSelected();

    // The page takes the row's enchant mode (which hides the points line), then the row.
    void AddSkill(const ZSkillTrainInfo& Row);
    void SetAcquireType(INT Type);
    INT GetAcquireType() const { return m_AcquireType; }
    INT IsEnchantMode() const { return m_bEnchantMode; }
    ZCTrainListBox* GetListBox() const { return m_pListBox; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCTrainListBox* m_pListBox = nullptr;
    INT m_bEnchantMode = 0;
    INT m_AcquireType = -1;
};

class ZCTrainInfoWnd : public ZCWnd {
    DECLARE_CLASS(ZCTrainInfoWnd, ZCWnd, 0, Velpane)
public:
    enum { LEARN_ID = 2, BACK_ID = 3, NEEDED_SLOTS = 4, LEARN_TITLE = 368, BACK_TITLE = 369 };
    ZCTrainInfoWnd() = default;
    ~ZCTrainInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The texts, icon, cost, ids, acquire type and needed items go; the description, the
    // enchant flag, the rate and the experience cost stay until the next detail.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Learns (or enchants) the skill; the page stays. 1.
    virtual INT OnLearnBtnClick();
    // Back to the list without a request; the buttons hide until the page shows again. 1.
    virtual INT OnBackBtnClick();

    void SetSkillAcquireInfo(const ZSkillAcquireInfo& Info);
    // The first free slot of four takes the item; a fifth is dropped.
    void AddNeededItem(const ZItemInfo& Info);
    void DrawEnchantInfo(ZCGDevice* Device);
    void SetAcquireType(INT Type) { m_AcquireType = Type; }
    INT GetAcquireType() const { return m_AcquireType; }

    // What the page holds, read by tests.
    struct FDetail {
        FString Name, IconName, Description, OperateType;
        UTexture* Icon = nullptr;
        INT SkillID = -1, Level = -1, Cost = 0, MpConsume = 0, CastRange = 0;
        SQWORD ExpCost = 0;
        INT bEnchant = 0, Rate = 0, AcquireType = 0;
        INT Value10 = 0, Value12 = -1;
    };
    const FDetail& GetDetail() const { return m_Detail; }
    // The slot's item while it is taken (reserved value above 0), else null.
    ZCItem* GetNeededItem(INT Slot) const;
    ZCButton* GetLearnButton() const { return m_pLearnBtn; }
    ZCButton* GetBackButton() const { return m_pBackBtn; }

private:
    void DrawIcon(ZCGDevice* Device, INT X, INT Y);
    void DrawNeededItems(ZCGDevice* Device, INT FirstY, INT StopY);
    // Label, " : " and value on one line at (13, Y).
    static void DrawValueLine(ZCGDevice* Device, INT Y, INT Label, const TCHAR* Value);

    UTexture* m_pLearnBack = nullptr;
    UTexture* m_pEnchantBack = nullptr;
    UTexture* m_pOutlineDown = nullptr;
    UTexture* m_pOutline = nullptr;
    FDetail m_Detail;
    ZCItem* m_NeededItems[NEEDED_SLOTS] = {};
    ZCButton* m_pLearnBtn = nullptr;
    ZCButton* m_pBackBtn = nullptr;
    INT m_AcquireType = -1;
};

class ZCTrainWnd : public ZCWnd, public ZConsoleTrainWindow {
    DECLARE_CLASS(ZCTrainWnd, ZCWnd, 0, Velpane)
public:
    enum { FRAME_ID = 4, TITLE = 477, PAGE_Y = 20, PAGE_W = 256, PAGE_H = 381 };
    ZCTrainWnd() = default;
    ~ZCTrainWnd() override;

    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    void Clear() override;                    // 85
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleTrainWindow ----
    void ClearTraining() override { Clear(); }
    void ShowSkillList(INT AcquireType) override;
    void AddSkill(const ZSkillTrainInfo& Row) override;
    void ClearSkillInfo() override;
    void SetSkillAcquireInfo(const ZSkillAcquireInfo& Info) override;
    void ShowSkillInfo(INT AcquireType) override;
    void AddNeededItem(const ZItemInfo& Info) override;

    ZCTrainListWnd* GetListPage() const { return m_pListPage; }
    ZCTrainInfoWnd* GetInfoPage() const { return m_pInfoPage; }

private:
    ZCTrainListWnd* m_pListPage = nullptr;
    ZCTrainInfoWnd* m_pInfoPage = nullptr;
};
