// XMLMinimapCtrlData: the element MinimapCtrl, the minimap and world-map window with six
// display flags (time, towns, grid, own-location mark, own-location text, seal text).
//
// The minimap control belongs to the status and HUD windows, above this area: they register
// its maker (ZMinimapCtrl::FMakerRow), and Create builds it with the six flags and the
// post-paint style. Without a maker the element is read, checked and archived like any
// other; the window that holds it is built without it, with one log line
// (GetMissingControl), and Create refuses.
//
// Virtual operations: XMLUIData's; overrides the destructor, Process, Create, Serialize,
// Init, Destroy.
#pragma once

#include "XMLUIData.h"
#include "ZMinimapCtrl.h"

class XMLMinimapCtrlData : public XMLUIData {
public:
    explicit XMLMinimapCtrlData(XMLDataManager* InSet);
    ~XMLMinimapCtrlData() override;

    INT Process(XMLNode* Node, const FString& ParentName) override;
    INT Create(XMLUIManager* Map, ZCWnd* Parent) override;
    const TCHAR* GetMissingControl() override { return ZMinimapCtrl::HasMaker() ? nullptr : TEXT("minimap control"); }
    INT Serialize(FArchive& Ar) override;
    void Init() override;
    void Destroy() override;

    // The display flags in constructor order, 0 or 1 after Process (-1 after Init).
    enum { FLAG_COUNT = 6 };
    INT GetFlag(INT Index) const { return Index >= 0 && Index < FLAG_COUNT ? m_Flags[Index] : 0; }

private:
    // showtime, showtown, showgrid, showmylocmark, showmyloctext, showssqtext
    INT m_Flags[FLAG_COUNT] = {-1, -1, -1, -1, -1, -1};
};
