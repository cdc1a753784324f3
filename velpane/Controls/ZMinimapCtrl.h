// ZMinimapCtrl: the minimap control as the areas below the status windows see it. The map
// itself (ZCMinimapWnd, engine class "CMinimapWnd") lives with the status windows, because it
// draws from the console window's quest target, the party window's members and its map cover
// parent; the XML layer builds it through the maker the status area registers here, and the
// script natives drive it through this interface. Without a registered maker the XML layer
// builds no minimap.
#pragma once

#include "Velpane.h"

class ZCWnd;

class ZMinimapCtrl {
public:
    enum { FLAG_COUNT = 6 };  // showtime, showtown, showgrid, showmylocmark, showmyloctext, showssqtext
    typedef ZCWnd* (*FMaker)(const INT (&Flags)[FLAG_COUNT]);

    virtual ~ZMinimapCtrl() = default;

    // World positions are whole units (the natives truncate the script's reals).
    virtual void AdjustMapView(INT X, INT Y, INT Z, INT bStay, INT Snap) = 0;
    // Forgets the world view it kept while a zone map showed, then centres on the player.
    virtual void ResetAndInitPosition() = 0;
    virtual void AddTargetLoc(INT X, INT Y, INT Z) = 0;
    virtual void DeleteTargetLoc(INT X, INT Y, INT Z) = 0;
    virtual void SetQuestOn(INT bOn) = 0;
    // The first quest location: 1 and the place, or 0 (the out values untouched).
    virtual UBOOL GetFirstQuestLocation(INT& X, INT& Y, INT& Z) const = 0;
    virtual void SetSSQStatus(INT Status) = 0;
    virtual void DrawGridIcon(const TCHAR* Texture1, const TCHAR* Texture2, INT X, INT Y, INT bClear, INT MarginX,
                              INT MarginY) = 0;

    // A new minimap with the six display flags (each 0 or 1), or null without a maker.
    static ZCWnd* Make(const INT (&Flags)[FLAG_COUNT]);
    static UBOOL HasMaker();
    // The status area's registration (one static row).
    struct FMakerRow {
        explicit FMakerRow(FMaker Make);
    };
};
