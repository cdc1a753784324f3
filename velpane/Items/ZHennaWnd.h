// The henna windows: at an NPC the player draws a henna symbol with a dye, or has one
// removed. The console's henna events drive both (ZConsoleHennaListView,
// ZConsoleHennaInfoView); they take turns at one place on screen.
//   ZCHennaListWnd  "CHennaListWnd"  the dyes that can be drawn (mode 0) or the symbols that
//                                    can be removed (mode 1) in a ZCHennaListBox; choosing
//                                    one asks the server for its details
//   ZCHennaListBox  "CHennaListBox"  the rows: an icon, the name, a second line and the
//                                    entry's value; a click on a row reports it to the list
//                                    window, a click below the last row reports nothing
//   ZCHennaInfoWnd  "CHennaInfoWnd"  the dye and the symbol side by side (the symbol first
//                                    when removing) and six stat changes as value pairs
//                                    before > after; OK draws or removes, Cancel goes back
//
// Slots overridden: ZCHennaListWnd 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow,
// 85 Clear, 89 OnPaint, added OnSelect; ZCHennaListBox 38 OnDestroy, 85 Clear, 89 OnPaint,
// 95 OnLButtonDown, 109 GetRowAt; ZCHennaInfoWnd 25 WindowProc, 37 OnCreate, 38 OnDestroy,
// 72 ShowWindow, 85 Clear, 89 OnPaint, added OnOK, OnCancel.
#pragma once

#include "ZConsoleItemViews.h"
#include "ZListBox.h"
#include "ZWnd.h"

class ZCButton;
class ZCItem;

// One row of the list: the entry's texts and values and its loaded icon.
struct FHennaListEntry {
    FConsoleHennaEntry Entry;
    UTexture* Icon = nullptr;
};

class ZCHennaListBox : public ZCListBox {
    DECLARE_CLASS(ZCHennaListBox, ZCListBox, 0, Velpane)
public:
    enum {
        MAX_ROWS = 100,
        SHOWN_ROWS = 6,
        ROW_HEIGHT = 43,
        ROW_GAP = 5,
        TOP_MARGIN = 9,
        PAINT_LEFT_MARGIN = 5,
        ICON_SIZE = 32,
        TEXT_X = 47,
        VALUE_LABEL = 637,  // system string before the row's value
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCHennaListBox();
    ~ZCHennaListBox() override;

    INT OnDestroy() override;                                     // 38
    void Clear() override;                                        // 85
    INT OnPaint(ZCGDevice* Device) override;                      // 89
    // Selects the row under the point and reports it to the parent (0x501, control id, row);
    // a point on no row changes and reports nothing.
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;     // 95
    // The row (an entry index) under the screen point; -1 outside the box and on no row.
    INT GetRowAt(INT X, INT Y) override;                          // 109
    INT GetRowPitch() override { return ROW_HEIGHT + ROW_GAP; }

    void AddHennaItem(const FConsoleHennaEntry& Entry);
    // The selected row's entry into Out; 0 when no row is selected.
    UBOOL GetSelectedEntry(FConsoleHennaEntry& Out) const;
    INT GetEntryNum() const { return m_Entries.Num(); }
    const FHennaListEntry* GetEntry(INT Index) const { return m_Entries.IsValidIndex(Index) ? m_Entries(Index) : nullptr; }

private:
    void FreeEntries();
    TArray<FHennaListEntry*> m_Entries;  // owned
};

class ZCHennaListWnd : public ZCWnd, public ZConsoleHennaListView {
    DECLARE_CLASS(ZCHennaListWnd, ZCWnd, 0, Velpane)
public:
    enum {
        FRAME_ID = 0xF01,
        LIST_ID = 0x1A06,
        TITLE_DRAW = 651,
        TITLE_REMOVE = 652,
        HEADING_DRAW = 659,
        HEADING_REMOVE = 660,
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCHennaListWnd();
    ~ZCHennaListWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The title by the mode.
    void ShowWindow() override;                                       // 72
    // The rows go and the amount becomes 0.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The chosen row's details asked for: a dye's (mode 0) or a symbol's (mode 1).
    virtual INT OnSelect();

    // ---- ZConsoleHennaListView ----
    void SetHennaListMode(INT Mode, INT Amount) override;
    void AddHennaItem(const FConsoleHennaEntry& Entry) override;

    INT GetMode() const { return m_Mode; }
    INT GetAmount() const { return m_Amount; }
    ZCHennaListBox* GetListBox() const { return m_pListBox; }

private:
    ZCHennaListBox* m_pListBox = nullptr;
    UTexture* m_pBackTexture = nullptr;
    INT m_Mode = HENNAMODE_Draw;
    INT m_Amount = 0;
};

class ZCHennaInfoWnd : public ZCWnd, public ZConsoleHennaInfoView {
    DECLARE_CLASS(ZCHennaInfoWnd, ZCWnd, 0, Velpane)
public:
    enum {
        FRAME_ID = 0xF01,
        OK_ID = 0xF02,
        CANCEL_ID = 0xF03,
        STAT_COUNT = 12,
        OK_TITLE = 140,
        CANCEL_TITLE = 543,
        DYE_LABEL = 638,
        SYMBOL_LABEL = 639,
        STAT_HEADING = 640,
        FIRST_STAT_NAME = 104,  // system strings 104-109
        VALUE_LABEL = 637,
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;
    static constexpr DWORD StatNameColor = 0xFFA3A3A3;
    static constexpr DWORD StatValueColor = 0xFFB09B79;

    ZCHennaInfoWnd();
    ~ZCHennaInfoWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void ShowWindow() override;                                       // 72
    // The twelve stat values become 0.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Draws (mode 0) or removes (mode 1) the symbol, then hides.
    virtual INT OnOK();
    // Hides, then withdraws the drawing or the removal.
    virtual INT OnCancel();

    // ---- ZConsoleHennaInfoView ----
    void SetHennaInfoMode(INT Mode, INT Amount) override;
    void SetHennaInfo(const FQ5HennaInfoRecord& Record) override;

    // The stat pair of row (0-2) and column (0 left, 1 right): the indexes of its values.
    static void GetStatPair(INT Row, INT Column, INT& Before, INT& After);
    INT GetMode() const { return m_Mode; }
    INT GetAmount() const { return m_Amount; }
    INT GetStat(INT Index) const { return Index >= 0 && Index < STAT_COUNT ? m_Stats[Index] : 0; }
    ZCItem* GetDyeItem() const { return m_pDyeItem; }
    ZCItem* GetSymbolItem() const { return m_pSymbolItem; }

private:
    // One section (label, icon, name, description, and for the dye its value) at Top.
    void DrawSection(ZCGDevice* Device, INT Label, ZCItem* Item, INT Top, UBOOL bNameWithTitle, UBOOL bValue);

    UTexture* m_pBackTexture = nullptr;
    ZCItem* m_pDyeItem = nullptr;     // owned
    ZCItem* m_pSymbolItem = nullptr;  // owned
    INT m_Stats[STAT_COUNT] = {};
    INT m_Mode = HENNAMODE_Draw;
    INT m_Amount = 0;
    ZCButton* m_pOKBtn = nullptr;
    ZCButton* m_pCancelBtn = nullptr;
};
