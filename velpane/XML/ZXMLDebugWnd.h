// ZCXMLDebugWnd, engine class "CXMLDebugWnd": a frame window that shows the XML UI's notices
// and errors (XMLUIManager::PrintMsg and PrintErrorMsg) and the engine's script warnings as
// time-stamped lines, the last 100 of them, in a list box that follows the newest line. It
// is an engine output device as well: while it exists the engine log is copied to it
// (GLogHook2) and the XML UI's diagnostics reach it (GXMLUIMessageSink); both end with its
// OnDestroy. Its maker (the in-game root window) sizes, places and destroys it.
//
// Slots overridden: 25 WindowProc, 37 OnCreate, 38 OnDestroy; output device: Serialize.
#pragma once

#include "ZFrameWnd.h"

class ZCListBox;

enum {
    XMLDEBUG_MAX_ROWS = 100,             // lines kept; a new line beyond drops the oldest
    XMLDEBUG_LINE_COLOR = 0xFFDCDCDC,    // light grey, 0xAARRGGBB
};

class ZCXMLDebugWnd : public ZCFrameWnd, public FOutputDevice {
    DECLARE_CLASS(ZCXMLDebugWnd, ZCFrameWnd, 0, Velpane)
public:
    ZCXMLDebugWnd();
    ~ZCXMLDebugWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25: 0 or 1
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The engine log: script warnings appear as "ScriptWarning: %s"; other lines do not.
    void Serialize(const TCHAR* V, EName Event) override;

    // "(hh:mm:ss) text" appended; nothing before OnCreate made the list.
    void AddMsg(const TCHAR* Text);
    void AddErrorMsg(const TCHAR* Text);
    ZCListBox* GetListBox() const { return m_pDebugListBox; }

private:
    ZCListBox* m_pDebugListBox = nullptr;  // a child: the window tree owns it
};
