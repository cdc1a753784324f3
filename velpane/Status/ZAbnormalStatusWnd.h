// The buff strip: buff and debuff icons (abnormal states) in rows of ten.
//
//   ZCAbnormalStatusItem  "CAbnormalStatusItem"  one entry: a skill item with its place in the
//                                                strip, its remaining seconds, and its blink
//   ZCAbnormalStatusWnd   "CAbnormalStatusWnd"   the strip: a countdown timer (once a second)
//                                                and a blink timer (ten times a second); the
//                                                last minute counts down under the icon, the
//                                                last 30 seconds blink, timeless skills wear an
//                                                overlay instead of a countdown
//
// The in-game root makes two strips for the two fighters of an olympiad match watched as an
// observer (rows CWND_OlympiadEffects1, 2); the console fills them (ZConsoleBuffStrip). Other
// windows reuse the strip as a child: make it with the cell value, add ZSpelledInfo records.
//
// Slots: ZCAbnormalStatusItem overrides the destructor. ZCAbnormalStatusWnd overrides 3, 25,
// 36 OnTimer, 37, 38, 85 Clear, 89, 90, 94 and adds SetAbnormalStatusWndSize.
#pragma once

#include "ZConsoleStatusViews.h"
#include "ZItem.h"
#include "ZWnd.h"

class ZCAbnormalStatusItem : public ZCItem {
    DECLARE_CLASS(ZCAbnormalStatusItem, ZCItem, 0, Velpane)
public:
    ZCAbnormalStatusItem() = default;
    ~ZCAbnormalStatusItem() override;

    INT m_X = 0;
    INT m_Y = 0;
    INT m_RemainSeconds = 0;
    INT m_Alpha = 255;
    INT m_bVisible = 1;
    INT m_bFading = 1;
    TooltipInfo m_Tooltip;
};

class ZCAbnormalStatusWnd : public ZCWnd, public ZConsoleBuffStrip {
    DECLARE_CLASS(ZCAbnormalStatusWnd, ZCWnd, 0, Velpane)
public:
    enum {
        COUNTDOWN_TIMER_ID = 249,
        COUNTDOWN_TIMER_MS = 1000,
        BLINK_TIMER_ID = 233,
        BLINK_TIMER_MS = 100,
        FRAME_ID = 0xFFA0B3,
        MAX_ENTRIES = 30,        // three rows of ten: every entry has its cell
        PER_ROW = 10,
        CELL_WIDTH = 26,
        CELL_HEIGHT = 25,
        ICON = 24,
        FRAME_BAR = 12,
        BLINK_SECONDS = 30,      // the last seconds blink
        COUNTDOWN_SECONDS = 60,  // the last seconds show their count
        BLINK_STEP = 25,
        DIGIT_ALPHA = 204,
        TOOLTIP_KIND = 16,
        PAINTED_CELL_VALUE = 26,
    };

    ZCAbnormalStatusWnd() : ZCAbnormalStatusWnd(24) {}
    explicit ZCAbnormalStatusWnd(INT CellValue) : m_CellValue(CellValue) {}
    ~ZCAbnormalStatusWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    // Stops both timers and destroys every entry.
    INT OnDestroy() override;                                         // 38
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    virtual void SetAbnormalStatusWndSize();

    // ---- ZConsoleBuffStrip ----
    void DeleteAllStatus() override;
    INT AddStatus(const ZSpelledInfo& Info) override;

    // The timer steps (the window's timers call them).
    void CountDown();
    void Blink();
    // The cell under a window-relative point by the hit rule (cell value v: cells v + 1
    // apart); -1 outside.
    static INT HitCell(INT X, INT Y, INT CellValue);
    // The window size for a number of entries.
    static void SizeFor(INT Count, INT& Width, INT& Height);

    INT GetEntryCount() const { return m_Entries.Num(); }
    const ZCAbnormalStatusItem* GetEntry(INT i) const { return m_Entries.IsValidIndex(i) ? m_Entries[i] : nullptr; }
    INT GetHoveredCell() const { return m_HoveredCell; }
    INT GetCellValue() const { return m_CellValue; }

protected:
    // Entry i for a strip's own paint, which records where its tooltip goes (m_X, m_Y).
    ZCAbnormalStatusItem* EntryForPaint(INT i) { return m_Entries.IsValidIndex(i) ? m_Entries[i] : nullptr; }

private:
    void UpdateTooltip(ZCAbnormalStatusItem& Item);

    TArray<ZCAbnormalStatusItem*> m_Entries;  // owned
    INT m_CellValue = 24;
    INT m_HoveredCell = -1;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pOverlayTexture = nullptr;
};
