// What the tests of the container and status control natives share: a panel of named
// controls (an item grid, a list control, a list box, a text list box, a tab control with
// three pages, a status-icon grid, a progress bar, a name label and a plain window of no
// control class), found by name through the console window's XML UI manager the way the
// natives find them, and the script package "Velpane" loaded so that every native is
// declared and bound. Natives are called by name through the script machine, never as C++
// members.
#pragma once

#include <map>
#include <string>
#include <type_traits>

#include "TestDispatchSupport.h"
#include "UnScript.h"
#include "ZControl.h"

class XMLUIManager;
class ZCItemWnd;
class ZCListCtrl;
class ZCListBox;
class ZCTextListBox;
class ZCTabControl;
class ZStatusIconCtrl;
class ZCProgressCtrl;
class ZCNameCtrl;

class FControlNativesTest : public FDispatchTest {
protected:
    void SetUp() override;
    void TearDown() override;

public:
    using FDispatchTest::Console;

    // The script object of an API class (one per class, made on first use).
    UObject* Api(UClass* Class);
    template <class T> UObject* Api() { return Api(T::StaticClass()); }

    // Log lines since SetUp (or the last ClearWarnings) that contain the text.
    INT CountLog(const char* Utf8) const;
    std::string LastLog(const char* Utf8) const;
    void ClearWarnings();
    // Script warnings logged since SetUp (or the last ClearWarnings).
    INT CountScriptWarnings() const;

    static FString Wide(const char* S);
    // Names the control and puts it under the panel (shown) at a rectangle relative to it.
    template <class T> T* Put(T* Ctrl, const char* Name, INT ID, INT X, INT Y, INT W, INT H) {
        Ctrl->SetWindowName(Wide(Name));
        if constexpr (std::is_base_of_v<ZControl, T>) Ctrl->SetControlID(ID);
        return AddChildWindow(Panel, Ctrl, ZWS_SHOW, X, Y, W, H) ? Ctrl : nullptr;
    }

    // Screen layout of the panel and its controls.
    enum {
        PanelX = 0, PanelY = 0, PanelW = 620, PanelH = 460,
        GridX = 10, GridY = 10, GridColumns = 4, GridRows = 2, GridMaxItems = 3, GridCell = 32,
        ListMaxRows = 3, ListShownRows = 2,
        TextBoxW = 200,
    };
    // The point in the middle of grid slot Index, screen pixels.
    static INT GridSlotX(INT Index) { return PanelX + GridX + 1 + (Index % GridColumns) * GridCell + GridCell / 2; }
    static INT GridSlotY(INT Index) { return PanelY + GridY + 1 + (Index / GridColumns) * GridCell + GridCell / 2; }

    XMLUIManager* Manager = nullptr;
    ZCRouteLogWnd* Panel = nullptr;
    ZCItemWnd* Grid = nullptr;          // "Bag": 4 x 2 slots, 3 items at most
    ZCListCtrl* List = nullptr;         // "Roster", id 12: 3 rows at most, 2 shown, 3 columns
    ZCListBox* Box = nullptr;           // "Log", id 13: the default 100 rows
    ZCTextListBox* TextBox = nullptr;   // "Chat", id 14: 200 pixels wide
    ZCTabControl* Tabs = nullptr;       // "Tabs", id 15: "One", "Two", "Three"; tab 1 disabled
    ZCWnd* Pages[3] = {};               // "PageOne", "PageTwo", "PageThree" (plain windows)
    ZStatusIconCtrl* Icons = nullptr;   // "Buffs", id 16
    ZCProgressCtrl* Bar = nullptr;      // "Cast", id 17
    ZCNameCtrl* Label = nullptr;        // "Target", id 18
    ZCWnd* Plain = nullptr;             // "Plain": a window of no control class

private:
    std::map<UClass*, UObject*> ApiObjects;
};
