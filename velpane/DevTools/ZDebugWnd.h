// ZCDebugWnd, engine class "CDebugWnd": the plain list box of the developer viewers (their
// NPC, character and animation lists): a ZCListBox of 50 rows at most with 10 shown, which
// lets go of its scroll controls before the list box's own clean-up. It adds no data,
// drawing or input of its own; a viewer list built on it sets other sizes after
// construction and scrolls exactly as the list box does.
//
// Slots replaced: destructor, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 89 OnPaint.
#pragma once

#include "ZListBox.h"

class ZCDebugWnd : public ZCListBox {
    DECLARE_CLASS(ZCDebugWnd, ZCListBox, 0, Velpane)
public:
    enum { DEBUG_MAX_ROWS = 50, DEBUG_SHOW_ROWS = 10 };

    ZCDebugWnd();
    ~ZCDebugWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    // The up and down buttons and the slider are children: the window tree destroys them;
    // the list only stops pointing at them first.
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
};
