// What the list-box tests share: the simple-control fixture (root dispatch, a console window,
// an owner panel that logs notifications) with a list box or a text list box placed on the
// panel, and helpers that read rows, measure text and find the scroll-bar children.
#pragma once

#include <string>
#include <vector>

#include "SimpleControlTestSupport.h"
#include "ZListBox.h"

class FListBoxTest : public FSimpleControlTest {
protected:
    // The box at (BoxX, BoxY) on the panel; screen (BX, BY).
    enum { BoxX = 10, BoxY = 10, BX = PanelX + BoxX, BY = PanelY + BoxY, ID = 41 };

    // A list box of Width x Height with the limits, registered under the panel, shown and
    // receiving post-paint (its tooltip shows while the mouse is over it).
    ZCListBox* MakeListBox(INT MaxRow, INT ShowRow, INT Width = 200, INT Height = 120, UBOOL bAutoScroll = 0);
    ZCTextListBox* MakeTextListBox(INT MaxRow, INT ShowRow, BYTE bShowScrollBar, INT RowSpacing, INT Width = 200,
                                   INT Height = 120);
    // Rows "row 0", "row 1", ... in white, data 100 + i.
    static void AddRows(ZCListBox* Box, INT Count, INT First = 0);

    // The screen y in the middle of visible row K for a pitch.
    static INT RowMidY(INT K, INT Pitch = 12) { return BY + K * Pitch + Pitch / 2; }
    // The rows' texts, oldest first.
    static std::vector<std::string> RowTexts(const ZCListBox* Box);
    // Pixel width of a text in the UI font (font slot 0 of the measuring canvas).
    static INT TextWidth(const TCHAR* Text);
    static INT IsShown(ZCWnd* Wnd) { return Wnd && (Wnd->GetWindowStyle() & ZWS_SHOW) ? 1 : 0; }

};
