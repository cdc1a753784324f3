// ZCMinimapWnd, engine class "CMinimapWnd": the map view of the HUD. A clipped, draggable view
// onto the world map (six 1024 x 1024 tiles) or onto one zone's own map, with the player's
// mark, the party's marks, script-set targets, the quest target, grid icons, an optional
// coordinate grid, a clock and two text lines. The XML layer builds it for a MinimapCtrl
// element (ZMinimapCtrl's maker below), the map cover window holds one, and the scripts drive
// it through ZMinimapCtrl. Painting: ZMinimapWndPaint.cpp.
//
// Three spaces. World positions are the engine's whole units. Map points are pixels of the
// shown map (the world map: x' = (x + 131072) x 41/8192, y' = (y + 262144) x 41/8192; a zone
// map: (x - origin) x the zone's scale). View points are map points minus the scroll, the map
// point shown at the window's top-left corner.
//
// Map index 0 is the world map; any other is a zone id whose map shows (its town map).
//
// Slots overridden: 3, 25 WindowProc, 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 85 Clear,
// 89 OnPaint, 90 OnPostPaint, 94 OnMouseMove, 95 OnLButtonDown, 96 OnLButtonUp.
#pragma once

#include "User.h"
#include "ZMinimapCtrl.h"
#include "ZWnd.h"

class UTexture;
class ZCButton;
class ZCGDevice;

class ZCMinimapWnd : public ZCWnd, public ZMinimapCtrl {
    DECLARE_CLASS(ZCMinimapWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        ZOOMOUT_ID = 0xB000F6,
        TOWN_BUTTON_ID = 0xB01000,      // + the zone's position in the zone texture table
        TOWN_BUTTON_LAST_ID = 0xB01020,  // the last id routed to the town handler
        TOWN_BUTTON_MAX_INDEX = 31,      // the last position the town handler takes
    };
    enum {
        FLAG_ShowTime = 0,
        FLAG_ShowTown,
        FLAG_ShowGrid,
        FLAG_ShowMyLocMark,
        FLAG_ShowMyLocText,
        FLAG_ShowSSQText,
        PARTY_MARKS = 8,
        TOWN_BUTTON_SIZE = 26,
        ZOOMOUT_SIZE = 24,
        PARTY_MARK_SIZE = 16,
        TARGET_MARK_SIZE = 32,
        GRID_CELL = 61,                  // 12288 world units, truncated
        WORLD_TILE = 1024,
        WORLD_TILE_COLUMNS = 2,
        WORLD_TILE_ROWS = 3,
        WORLD_MAP_WIDTH = 1804,
        WORLD_MAP_HEIGHT = 2624,
        WORLD_OFFSET_X = 131072,
        WORLD_OFFSET_Y = 262144,
        SYSSTR_ZoneLabel = 471,
        SYSSTR_SSQLabel = 833,
        SYSSTR_SSQStatus0 = 973,         // ... 976 for status 3
        TOOLTIP_KIND_MINIMAP = 8192,
    };
    // Pixels per world unit of the world map (41/8192, exact in a 32-bit float).
    static constexpr FLOAT WorldScale = 0.0050048828125f;
    // The box of the world that always shows at one map point (all edges inclusive).
    static constexpr INT FixedBoxMinX = 40459, FixedBoxMaxX = 50172;
    static constexpr INT FixedBoxMinY = 241581, FixedBoxMaxY = 251111;
    static constexpr INT FixedBoxMinZ = -6874, FixedBoxMaxZ = -4874;
    static constexpr INT FixedPointX = 100, FixedPointY = 2478;
    static constexpr DWORD TextColor = 0xFFDCDCDC;
    static constexpr DWORD GridLineColor = 0x40000000;

    struct FMapLoc {
        INT X = 0, Y = 0, Z = 0;
        bool operator==(const FMapLoc& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
    };
    struct FGridIcon {
        UTexture* Texture = nullptr;
        INT X = 0, Y = 0;  // world-map pixels
        INT Column = 0, Row = 0;
        INT Width = 0, Height = 0;
    };
    // One entry of the zone texture table: a zone with a map of its own.
    struct FTownMap {
        INT ZoneID = 0;
        UTexture* Texture = nullptr;
    };

    // The class default object: every flag set.
    ZCMinimapWnd();
    // The six display flags in order: time, towns, grid, own mark, zone text, seal text.
    ZCMinimapWnd(INT bShowTime, INT bShowTown, INT bShowGrid, INT bShowMyLocMark, INT bShowMyLocText, INT bShowSSQText);
    ~ZCMinimapWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // The base's, then the zoom-out button hides (the map operations show it on a zone).
    void ShowWindow() override;                                       // 72
    // The quest locations and the targets are forgotten.
    void Clear() override;                                            // 85
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    INT OnPostPaint(ZCGDevice* Device) override;                      // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;           // 94
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;         // 95
    INT OnLButtonUp(WPARAM WParam, LPARAM LParam) override;           // 96

    // ---- Coordinates ----
    // World to map pixels of a map (a zone without a record gives (-1, -1)).
    static void GetMinimapPosition(INT& X, INT& Y, INT MapIndex);
    // A zone's map size; the world map's for 0, an unknown zone or one without a map.
    static INT GetMapWidth(INT MapIndex);
    static INT GetMapHeight(INT MapIndex);
    // The map that shows a world position: 0 while towns are off; else the zone there (the
    // current zone when the position is the player's own), 0 for a zone whose record has no
    // map, an unknown zone as it is.
    INT FindMapIndex(INT X, INT Y, INT Z) const;
    // World to map pixels with the fixed box (x and y only).
    static void WorldToMap(INT X, INT Y, INT& OutX, INT& OutY, INT MapIndex);
    // The player's place in map pixels (the fixed box needs the height range too).
    static void GetPlayerMapPosition(INT& OutX, INT& OutY, INT MapIndex);
    // The scroll that puts a map point in the middle of the view, kept inside the map.
    static INT CentreScroll(FLOAT Point, FLOAT MapSize, FLOAT ViewSize);

    // ---- View ----
    // The player's map, centred on the player.
    void InitPosition();
    // Centres on a world position; Stay 0 follows it onto its map, 1 keeps the current map
    // when the position is on it (else the world map); Snap puts it in its grid cell's middle.
    void AdjustMapView(INT X, INT Y, INT Z, INT bStay, INT Snap) override;
    // Town buttons shown and placed (world map) or hidden (a zone map).
    void RearrangeMapDisplay(INT MapIndex);
    // On the world map: every town button shown at its place, off-view ones included.
    void RefreshButtonLoc();
    void OnTownBtnClick(INT ControlID);
    void OnZoomOutBtnClick();

    // ---- Marks ----
    // Ignored when any value is 0.
    void AddTargetLoc(INT X, INT Y, INT Z) override;
    // Every equal entry goes.
    void DeleteTargetLoc(INT X, INT Y, INT Z) override;
    // A non-zero flag also forgets the quest locations, so the next paint fetches the target.
    void SetQuestOn(INT bOn) override;
    void SetSSQStatus(INT Status) override { m_SSQStatus = Status; }
    // A second icon in one cell replaces the first with the second texture.
    void DrawGridIcon(const TCHAR* Texture1, const TCHAR* Texture2, INT X, INT Y, INT bClear, INT MarginX,
                      INT MarginY) override;
    void ResetAndInitPosition() override;
    UBOOL GetFirstQuestLocation(INT& X, INT& Y, INT& Z) const override;

    // ---- Reading ----
    INT GetFlag(INT Index) const { return Index >= 0 && Index < 6 ? m_Flags[Index] : 0; }
    INT GetCurrentMap() const { return m_CurrentMap; }
    INT GetScrollX() const { return m_ScrollX; }
    INT GetScrollY() const { return m_ScrollY; }
    INT GetSavedWorldScrollX() const { return m_SavedWorldScrollX; }
    INT GetSavedWorldScrollY() const { return m_SavedWorldScrollY; }
    void SetSavedWorldScroll(INT X, INT Y) { m_SavedWorldScrollX = X, m_SavedWorldScrollY = Y; }
    INT GetSSQStatus() const { return m_SSQStatus; }
    INT IsQuestOn() const { return m_bQuestOn; }
    INT IsDragging() const { return m_bDragging; }
    INT IsMyLocHovered() const { return m_bMyLocHover; }
    INT IsQuestMarkHovered() const { return m_bQuestHover; }
    const TArray<FMapLoc>& GetTargets() const { return m_Targets; }
    const TArray<FMapLoc>& GetQuestLocations() const { return m_QuestLocs; }
    const TArray<FGridIcon>& GetGridIcons() const { return m_GridIcons; }
    const TArray<FTownMap>& GetTownMaps() const { return m_TownMaps; }
    ZCButton* GetTownButton(INT Index) const { return m_TownButtons.IsValidIndex(Index) ? m_TownButtons(Index) : nullptr; }
    INT GetTownButtonCount() const { return m_TownButtons.Num(); }
    ZCButton* GetZoomOutButton() const { return m_pZoomOutBtn; }
    ZCButton* GetPartyMark(INT Index) const { return Index >= 0 && Index < PARTY_MARKS ? m_pPartyMarks[Index] : nullptr; }
    UTexture* GetWorldTile(INT Index) const { return Index >= 0 && Index < 6 ? m_pWorldTiles[Index] : nullptr; }

    // The console window's party-location table, in its order (member ids with their places;
    // x = y = -1 where a place is not known).
    static void ReadPartyLocations(TArray<PartyInfo>& Out);
    // The clock text of a time of day in hours ("AM 12 : 30"); the hour it shows on a
    // 24-hour clock for the sun or moon picture.
    static FString MakeClockText(FLOAT Hours, INT* OutHour24 = nullptr);
    // Where a world tile (column, row) lies in a view of that size at that scroll: the part
    // of the tile to draw; nothing when the width or height is 0.
    struct FTilePiece {
        INT DestX = 0, DestY = 0, Width = 0, Height = 0, SourceX = 0, SourceY = 0;
    };
    static FTilePiece GetWorldmapCoords(INT Column, INT Row, INT ScrollX, INT ScrollY, INT ViewWidth, INT ViewHeight);

private:
    void InitializeMapDisplay();
    void CentreOn(INT MapX, INT MapY);
    void ShowZoomOutFor(INT MapIndex);
    // A view point inside the border the marks keep clear of.
    UBOOL IsInsideView(INT VX, INT VY) const;
    INT ViewWidth() const { return (INT)m_Rect.Width; }
    INT ViewHeight() const { return (INT)m_Rect.Height; }
    // Painting steps (ZMinimapWndPaint.cpp).
    void PaintBackground(ZCGDevice* Device);
    void PaintGridIcons(ZCGDevice* Device);
    void PaintGrid(ZCGDevice* Device);
    void PaintPartyMarks(ZCGDevice* Device);
    void PaintQuestMarks(ZCGDevice* Device);
    void PaintTexts(ZCGDevice* Device);
    void PaintClock(ZCGDevice* Device);
    void DrawTipFrame(ZCGDevice* Device, INT Left, INT Top, INT Width, INT Height);

    INT m_Flags[6] = {};
    UTexture* m_pMyLocTexture = nullptr;
    UTexture* m_pTargetTexture = nullptr;
    UTexture* m_pQuestTexture = nullptr;
    UTexture* m_pShadowTexture = nullptr;
    UTexture* m_pMoonTexture = nullptr;
    UTexture* m_pSunTexture = nullptr;
    UTexture* m_pWorldTiles[6] = {};
    TArray<FTownMap> m_TownMaps;        // the zone texture table, in zone-table order
    TArray<ZCButton*> m_TownButtons;    // children; control id TOWN_BUTTON_ID + table position
    TArray<INT> m_TownButtonZones;      // the zone of each town button
    ZCButton* m_pZoomOutBtn = nullptr;
    ZCButton* m_pPartyMarks[PARTY_MARKS] = {};
    INT m_CurrentMap = 0;
    INT m_ScrollX = 0, m_ScrollY = 0;
    INT m_SavedWorldScrollX = 0, m_SavedWorldScrollY = 0;
    INT m_MyLocX = 0, m_MyLocY = 0;     // view point, refreshed by every paint
    TArray<FMapLoc> m_Targets;
    TArray<FMapLoc> m_QuestLocs;
    TArray<FGridIcon> m_GridIcons;
    INT m_bQuestOn = 0;
    INT m_SSQStatus = 0;
    INT m_bDragging = 0;
    INT m_LastMouseX = 0, m_LastMouseY = 0;  // window-relative
    INT m_bMyLocHover = 0;
    INT m_bQuestHover = 0;
    INT m_bReportedMissingZone = 0;
};
