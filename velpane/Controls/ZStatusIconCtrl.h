// The status-icon grid: the effects on a character (buffs and debuffs) as rows of small
// skill icons.
//
//   ZStatusIconItem   "StatusIconItem"  one icon: a skill item with icon and cell size, the
//                                       remaining time, its blink alpha and flags
//   ZStatusIconTable                    the rows of icons; owns the rows and the icons
//   ZStatusIconCtrl   "StatusIconCtrl"  the control: lays the icons out and sizes itself to
//                                       them, counts the times down (timer 505, every
//                                       second), blinks icons in their last 30 seconds
//                                       (timer 489, every 100 ms), writes times below 60
//                                       over the icons and shows the hovered icon's tooltip
//
// Scripts describe an icon with FStatusIconInfo. Skill names, descriptions and whether a
// skill hides its time come from the game data (the console's skill look-ups), not from
// the script.
//
// Slots replaced by the control: 36 OnTimer, 37 OnCreate, 38 OnDestroy, 85 Clear,
// 89 OnPaint, 90 OnPostPaint, 94 OnMouseMove.
#pragma once

#include "ZControl.h"
#include "ZItem.h"
#include "UIScriptStructs.h"

// Timer ids of the control on the console's timer service.
enum {
    ZSTATUSICON_COUNTDOWN_TIMER = 505,  // every 1000 ms
    ZSTATUSICON_BLINK_TIMER = 489,      // every 100 ms
};

class ZStatusIconItem : public ZCItem {
    DECLARE_CLASS(ZStatusIconItem, ZCItem, 0, Velpane)
public:
    ZStatusIconItem();
    ~ZStatusIconItem() override;

    // Fills the item from the script's description (textures loaded by name, skill texts
    // from the game data, the tooltip record of a buff of that skill).
    void CopyStatusIconInfo(const FStatusIconInfo& Info);
    // Fills the tooltip record again (the remaining time changed).
    void UpdateTooltip();
    // Drawn and hit: shown and with an icon.
    INT IsVisibleIcon() const { return m_bShown && IconTexture; }

    INT m_IconSize = 24;
    INT m_CellSize = 26;
    INT m_RemainTime = 0;
    INT m_Alpha = 255;
    INT m_bShown = 1;
    INT m_FadeDirection = 1;  // 0 rising, 1 falling
    INT m_bCentredDigits = 0;
    INT m_bScriptFlag = 0;
    INT m_bHiddenTime = 0;
    ZCRect m_CellRect;  // control coordinates, set by the layout
    UTexture* m_pBackTexture = nullptr;
};

typedef TArray<ZStatusIconItem*> ZStatusIconRow;

class ZStatusIconTable {
public:
    ZStatusIconTable() = default;
    ~ZStatusIconTable();
    ZStatusIconTable(const ZStatusIconTable&) = delete;
    ZStatusIconTable& operator=(const ZStatusIconTable&) = delete;

    INT GetRowCount() const { return m_Rows.Num(); }
    // -1 for a row outside the table.
    INT GetColCount(INT Row) const;
    // Null outside the table.
    ZStatusIconItem* GetItem(INT Row, INT Col) const;
    ZStatusIconRow* GetRow(INT Row) const { return m_Rows.IsValidIndex(Row) ? m_Rows(Row) : nullptr; }
    // A new empty row at Index (appended for a negative index); null for an index past the
    // row count.
    ZStatusIconRow* AddRow(INT Index);
    // The table takes the item when the result is 1; on 0 it stays the caller's.
    INT AddCol(INT Row, ZStatusIconItem* Item);
    INT AddCol(INT Row, INT Col, ZStatusIconItem* Item);
    // Clears and deletes the item and takes it out of its row; a row left empty goes too.
    // 1 when there was such an item.
    INT DelItem(INT Row, INT Col);
    // Clears and deletes every item of the row, and the row.
    void DeleteRow(INT Row);
    void Clear();

private:
    TArray<ZStatusIconRow*> m_Rows;
};

class ZStatusIconCtrl : public ZControl {
    DECLARE_CLASS(ZStatusIconCtrl, ZControl, 0, Velpane)
public:
    // The engine's default construction: (0, 0).
    ZStatusIconCtrl();
    // bPlain: no time digits, no blinking, the plain texture mode. bNoTooltip: no hover
    // test, so no tooltip.
    ZStatusIconCtrl(INT bPlain, INT bNoTooltip);
    ~ZStatusIconCtrl() override;

    INT OnTimer(INT ID) override;                               // 36
    INT OnCreate() override;                                    // 37
    INT OnDestroy() override;                                   // 38
    void Clear() override;                                      // 85
    INT OnPaint(ZCGDevice* Device) override;                    // 89
    INT OnPostPaint(ZCGDevice* Device) override;                // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;     // 94

    INT GetRowCount() const { return m_Table.GetRowCount(); }
    INT GetColCount(INT Row) const { return m_Table.GetColCount(Row); }
    // A new empty row at Index, appended for a negative index; nothing past the row count.
    void AddRow(INT Index);
    // A new icon appended to the row / inserted at column Col (0 .. the row's icon count).
    // 1 when placed; a refused icon is not made at all.
    INT AddCol(INT Row, const FStatusIconInfo& Info);
    INT AddCol(INT Row, INT Col, const FStatusIconInfo& Info);
    // Deletes the icon; the row goes when it is left empty.
    void DelItem(INT Row, INT Col);
    // Name, remaining time, skill id and level and flag bits 0-3 of the icon into Out (its
    // other members stay). 0 when there is no such icon.
    INT GetItem(INT Row, INT Col, FStatusIconInfo& Out) const;
    ZStatusIconItem* GetIconItem(INT Row, INT Col) const { return m_Table.GetItem(Row, Col); }

    // Lays the icons out and sizes the control to them.
    void CalculateSize();

    INT GetTotalWidth() const { return m_TotalWidth; }
    INT GetTotalHeight() const { return m_TotalHeight; }
    ZStatusIconItem* GetHoveredItem() const { return m_pHoveredItem; }

    INT m_bPlain = 0;
    INT m_bNoTooltip = 0;
    ZStatusIconTable m_Table;
    INT m_TotalHeight = 0;
    INT m_TotalWidth = 0;
    ZStatusIconItem* m_pHoveredItem = nullptr;
    INT m_MouseX = 0;
    INT m_MouseY = 0;
    INT m_CountdownTimerID = 0;
    INT m_BlinkTimerID = 0;
    UTexture* m_pOverlayTexture = nullptr;

private:
    void CountDown();
    void Blink();
};
