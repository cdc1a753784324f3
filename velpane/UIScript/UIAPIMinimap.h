// Script access to the minimap control of XML-built windows (ZMinimapCtrl, "CMinimapWnd"),
// natives only. Locations are world positions as vectors of three reals; each is truncated
// to whole units before the map sees it.
//
// Every native takes the control's window name (or dotted path) first and finds the control
// again on every call; a name that is not found, or a window that is no minimap, does nothing
// and leaves a result as each native says.
//
// Each native is declared to the script package beside its body (UIAPIMinimap.cpp), which
// also holds the script's radar colour native (UUIScript::execSetRadarColor).
#pragma once

#include "UIAPIWindow.h"

class UUIAPI_MINIMAPCTRL : public UUIAPI_WINDOW {
    DECLARE_CLASS(UUIAPI_MINIMAPCTRL, UUIAPI_WINDOW, 0, Velpane)
public:
    UUIAPI_MINIMAPCTRL() = default;
    ~UUIAPI_MINIMAPCTRL() override;

    void execAdjustMapView(FFrame& Stack, RESULT_DECL);    // (name, location, follow = true, snap = 0)
    void execInitPosition(FFrame& Stack, RESULT_DECL);     // (name)
    void execAddTarget(FFrame& Stack, RESULT_DECL);        // (name, location)
    void execDeleteTarget(FFrame& Stack, RESULT_DECL);     // (name, location)
    void execDeleteAllTarget(FFrame& Stack, RESULT_DECL);  // (name)
    void execSetShowQuest(FFrame& Stack, RESULT_DECL);     // (name, show)
    void execGetQuestLocation(FFrame& Stack, RESULT_DECL); // bool (name, out location); 0
    void execSetSSQStatus(FFrame& Stack, RESULT_DECL);     // (name, status)
    void execDrawGridIcon(FFrame& Stack, RESULT_DECL);     // (name, texture, texture 2, location, clear, margin x, y)
};
