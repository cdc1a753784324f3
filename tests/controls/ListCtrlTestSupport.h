// What the list-control tests share: a list control "Roster" (control id 7) under the
// panel of the simple-control fixture, with a text column, a numeric column and an icon
// column, and helpers that build records and read the list back.
#pragma once

#include <string>
#include <vector>

#include "SimpleControlTestSupport.h"
#include "ZListCtrl.h"

class FListCtrlTest : public FSimpleControlTest {
protected:
    void SetUp() override;

    // The list at (10, 10) in the panel: screen (ListX, ListY), ListW wide and tall enough
    // for the header and the shown rows.
    static constexpr INT ListX = PanelX + 10, ListY = PanelY + 10, ListW = 300, HeaderH = 20, RowH = 17, ID = 7;
    static constexpr INT NameW = 120, LevelW = 60, CrestW = 60;
    ZCListCtrl* MakeList(INT MaxRows = 100, INT ShownRows = 10, DWORD Style = ZWS_SHOW, INT bColumns = 1);
    // The three columns: "Name" (text), "Level" (numeric), "Crest" (icons).
    void AddColumns(ZCListCtrl* List);

    // A record of (name, level) cells and an empty third cell.
    static ZCLVRecord* Row(const char* Name, const char* Level = "0");
    // Records for each name, levels 1, 2, 3 ...
    void Fill(ZCListCtrl* List, const std::vector<const char*>& Names);
    // The texts of one column from the first record to the last, joined by spaces.
    static std::string Column(ZCListCtrl* List, INT Column);

    // The screen y in the middle of visible row k.
    static INT RowY(INT K) { return ListY + HeaderH + K * RowH + RowH / 2; }
    // The screen point in the middle of column c's header.
    static INT HeaderX(INT C);
    static INT HeaderY() { return ListY + HeaderH / 2; }
    void ClickHeader(INT C) { Press(HeaderX(C), HeaderY()); }

    INT ListH(INT ShownRows) const { return HeaderH + ShownRows * RowH; }
};
