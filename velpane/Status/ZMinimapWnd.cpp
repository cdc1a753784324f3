// ZCMinimapWnd: coordinates, the view, town buttons, marks and the mouse (ZMinimapWnd.h).
// Painting and the hover tips are in ZMinimapWndPaint.cpp.
#include "ZMinimapWnd.h"

#include "Engine.h"
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "WinMessages.h"
#include "XMLNewControl.h"
#include "ZButton.h"
#include "ZConsoleWindow.h"
#include "ZOutsideNumbers.h"

namespace {

// The XML layer's MinimapCtrl element builds the map through this maker.
ZCWnd* MakeMinimapCtrl(const INT (&Flags)[ZMinimapCtrl::FLAG_COUNT]) {
    // Passes the six flags in the constructor's order: time, towns, grid, own mark, zone text and
    // seal text.
    return XMLNewControl<ZCMinimapWnd>(Flags[0], Flags[1], Flags[2], Flags[3], Flags[4], Flags[5]);
}
const ZMinimapCtrl::FMakerRow GMinimapCtrlMakerRow(&MakeMinimapCtrl);

constexpr DWORD MinimapTownButtonStyle = ZWS_CLIPTOPARENT | ZWS_SHOW;  // 0x100002
constexpr DWORD MinimapPartyMarkStyle = ZWS_POSTPAINT | ZWS_SHOW;      // 0x22
constexpr INT MinimapOffView = 9999;                                   // where an off-view town button waits
// The cursor shape handed to SetQ5Cursor when a drag starts in OnLButtonDown.
constexpr INT MinimapCursorDrag = 3;

// Every edge is inclusive, so X = 40459 is inside and X = 40458 is not; only x and y are tested
// here.
UBOOL MinimapInFixedBoxXY(INT X, INT Y) {
    return X >= ZCMinimapWnd::FixedBoxMinX && X <= ZCMinimapWnd::FixedBoxMaxX && Y >= ZCMinimapWnd::FixedBoxMinY &&
           Y <= ZCMinimapWnd::FixedBoxMaxY;
}

// Kept apart from the x/y test because WorldToMap uses only x and y, while the player's place and
// AdjustMapView also demand this height range.
UBOOL MinimapInFixedBoxZ(INT Z) { return Z >= ZCMinimapWnd::FixedBoxMinZ && Z <= ZCMinimapWnd::FixedBoxMaxZ; }

// The player pawn's position (0, 0, 0 without one).
void MinimapPawnPosition(FLOAT& X, FLOAT& Y, FLOAT& Z) {
    // Zeroed first so that without a console the result is (0, 0, 0), which AdjustMapView treats
    // as no position and ignores.
    X = Y = Z = 0.f;
    if (GConsoleWnd) GConsoleWnd->GetPlayerPawnPosition(X, Y, Z);
}

// The zone maps file's sizes and button places, held to the map coordinates' range: any
// number may stand in the file, and the view subtracts scroll offsets from them.
INT MinimapHeld(INT FileValue) { return Clamp<INT>(FileValue, -ZMAP_COORD_LIMIT, ZMAP_COORD_LIMIT); }

// A zone's map record when it has a map picture of its own.
const FQ5ZoneNameInfo* MinimapZoneWithMap(INT ZoneID) {
    // Both a missing record and an empty texture name give null, so callers fall back to the world
    // map's sizes.
    const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(ZoneID);
    return Zone && Zone->TextureName.Len() ? Zone : nullptr;
}

}  // namespace

// Delegates with every flag set to 1.
ZCMinimapWnd::ZCMinimapWnd() : ZCMinimapWnd(1, 1, 1, 1, 1, 1) {}

ZCMinimapWnd::ZCMinimapWnd(INT bShowTime, INT bShowTown, INT bShowGrid, INT bShowMyLocMark, INT bShowMyLocText,
                           INT bShowSSQText) {
    m_Flags[FLAG_ShowTime] = bShowTime;
    m_Flags[FLAG_ShowTown] = bShowTown;
    m_Flags[FLAG_ShowGrid] = bShowGrid;
    m_Flags[FLAG_ShowMyLocMark] = bShowMyLocMark;
    m_Flags[FLAG_ShowMyLocText] = bShowMyLocText;
    m_Flags[FLAG_ShowSSQText] = bShowSSQText;
}

ZCMinimapWnd::~ZCMinimapWnd() { ConditionalDestroy(); }

// ---- Coordinates ---------------------------------------------------------------------------

void ZCMinimapWnd::GetMinimapPosition(INT& X, INT& Y, INT MapIndex) {
    // The world map: (x + 131072) x 41/8192, so world (0, 0) lands on map pixel (656, 1312).
    if (MapIndex == 0) {
        X = ZMapCoord(X, -WORLD_OFFSET_X, WorldScale);
        Y = ZMapCoord(Y, -WORLD_OFFSET_Y, WorldScale);
        return;
    }
    const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(MapIndex);
    if (!Zone) {
        // Only a zone with no record gives (-1, -1); a record without a picture still converts by
        // its own origin and scale.
        X = Y = -1;
        return;
    }
    X = ZMapCoord(X, Zone->OriginX, Zone->Scale);
    Y = ZMapCoord(Y, Zone->OriginY, Zone->Scale);
}

INT ZCMinimapWnd::GetMapWidth(INT MapIndex) {
    const FQ5ZoneNameInfo* Zone = MinimapZoneWithMap(MapIndex);
    // A zone's file size is held to the coordinate range; the world map is 1804 wide and 2624
    // high.
    return Zone ? MinimapHeld(Zone->MapWidth) : WORLD_MAP_WIDTH;
}

INT ZCMinimapWnd::GetMapHeight(INT MapIndex) {
    const FQ5ZoneNameInfo* Zone = MinimapZoneWithMap(MapIndex);
    return Zone ? MinimapHeld(Zone->MapHeight) : WORLD_MAP_HEIGHT;
}

INT ZCMinimapWnd::FindMapIndex(INT X, INT Y, INT Z) const {
    // With towns off every position shows on the world map.
    if (!m_Flags[FLAG_ShowTown]) return 0;
    FLOAT PX, PY, PZ;
    MinimapPawnPosition(PX, PY, PZ);
    // The test is an exact float compare, so only whole-number pawn coordinates take the
    // current-zone branch; any other position is looked up by place.
    const UBOOL bPlayerHere = (FLOAT)X == PX && (FLOAT)Y == PY && (FLOAT)Z == PZ;
    const INT ZoneID = bPlayerHere ? GQ5GameData.GetCurrentZoneID() : GQ5GameData.GetZoneID((FLOAT)X, (FLOAT)Y, (FLOAT)Z);
    const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(ZoneID);
    // A known zone without a picture gives 0; an unknown zone id passes through, and GetMapWidth
    // and GetMapHeight then fall back to the world map's sizes.
    if (Zone && Zone->TextureName.IsEmpty()) return 0;
    return ZoneID;
}

void ZCMinimapWnd::WorldToMap(INT X, INT Y, INT& OutX, INT& OutY, INT MapIndex) {
    // Any point whose x and y fall in the fixed box goes to the single map point (100, 2478),
    // whatever its height.
    if (MinimapInFixedBoxXY(X, Y)) {
        OutX = FixedPointX;
        OutY = FixedPointY;
        return;
    }
    OutX = X;
    OutY = Y;
    GetMinimapPosition(OutX, OutY, MapIndex);
}

void ZCMinimapWnd::GetPlayerMapPosition(INT& OutX, INT& OutY, INT MapIndex) {
    FLOAT PX, PY, PZ;
    MinimapPawnPosition(PX, PY, PZ);
    const INT X = ZFloatToInt(PX), Y = ZFloatToInt(PY), Z = ZFloatToInt(PZ);
    // Unlike WorldToMap, the player also needs z in -6874..-4874, so a player above or below the
    // box maps normally.
    if (MinimapInFixedBoxXY(X, Y) && MinimapInFixedBoxZ(Z)) {
        OutX = FixedPointX;
        OutY = FixedPointY;
        return;
    }
    OutX = X;
    OutY = Y;
    GetMinimapPosition(OutX, OutY, MapIndex);
}

// With a map of 1804 and a view of 328: point 100 gives 0, point 1700 is past 1640 and gives 1476,
// and point 1000 gives 836.
INT ZCMinimapWnd::CentreScroll(FLOAT Point, FLOAT MapSize, FLOAT ViewSize) {
    if (Point < ViewSize * 0.5f) return 0;
    if (Point > MapSize - ViewSize * 0.5f) return ZFloatToInt(MapSize - ViewSize);
    return ZFloatToInt(Point - ViewSize * 0.5f);
}

void ZCMinimapWnd::CentreOn(INT MapX, INT MapY) {
    // Sizes come from the current map, so m_CurrentMap must be set before centring.
    m_ScrollX = CentreScroll((FLOAT)MapX, (FLOAT)GetMapWidth(m_CurrentMap), m_Rect.Width);
    m_ScrollY = CentreScroll((FLOAT)MapY, (FLOAT)GetMapHeight(m_CurrentMap), m_Rect.Height);
}

UBOOL ZCMinimapWnd::IsInsideView(INT VX, INT VY) const {
    // Keeps a 12-pixel border: with a 328 view, VX may be 12..316 but VY only 12..315, because the
    // lower y bound is exclusive.
    return 11 < VX && VX <= ViewWidth() - 12 && 11 < VY && VY < ViewHeight() - 12;
}

// ---- Creation ------------------------------------------------------------------------------

INT ZCMinimapWnd::OnCreate() {
    guard(ZCMinimapWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pMyLocTexture = LoadTexture(TEXT("Q5UI.MinimapWnd.MinimapPos"), 0);
    m_pTargetTexture = LoadTexture(TEXT("Q5UI.MinimapWnd.TargetPos"), 0);
    m_pQuestTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.MapIcon_Mark"), 0);
    m_pShadowTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.MapShadow"), 0);
    m_pMoonTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.Map_Moon"), 0);
    m_pSunTexture = LoadTexture(TEXT("Q5UI_VD3.Minimap.Map_Sun"), 0);

    ZCButton* ZoomOut =
        new ZCButton(TEXT("Q5UI_VD3.Minimap.MapButton_ZoomOut1"), TEXT("Q5UI_VD3.Minimap.MapButton_ZoomOut2"), 0);
    ZoomOut->SetControlID(ZOOMOUT_ID);
    ZoomOut->SetPosition(0, 0, ZOOMOUT_SIZE, ZOOMOUT_SIZE);
    // AdoptChild may return null, so the anchor is set only on a button that was adopted; it sits
    // 3 pixels in from the bottom-right corner.
    m_pZoomOutBtn = AdoptChild(ZoomOut, ZWS_SHOW);
    if (m_pZoomOutBtn) m_pZoomOutBtn->SetAnchor(AT_BottomRight, -3, -3);

    // Eight party marks are made up front, all alike and hidden.
    for (ZCButton*& Mark : m_pPartyMarks) {
        ZCButton* Button =
            new ZCButton(TEXT("Q5UI_VD3.Minimap.minimap_party"), TEXT("Q5UI_VD3.Minimap.minimap_party"), 0);
        Button->SetPosition(0, 0, PARTY_MARK_SIZE, PARTY_MARK_SIZE);
        Mark = AdoptChild(Button, MinimapPartyMarkStyle);
        if (Mark) Mark->HideWindow();
    }
    // Runs after the fixed children exist; town buttons are added after them.
    InitializeMapDisplay();
    return 1;
    unguard;
}

void ZCMinimapWnd::InitializeMapDisplay() {
    guard(ZCMinimapWnd::InitializeMapDisplay);
    // The zone texture table: every zone whose record names a map picture, in table order.
    // Walking the records themselves leaves no look-up that could miss.
    m_TownMaps.Empty();
    // Only records naming a picture get a slot, so a slot's position k is the table position used
    // in the town button's control id.
    for (INT i = 0; i < GQ5GameData.NumZoneNameInfos(); i++) {
        const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfoEntry(i);
        if (!Zone || Zone->TextureName.IsEmpty()) continue;
        FTownMap Slot;
        Slot.ZoneID = Zone->ZoneID;
        m_TownMaps.AddItem(Slot);
    }

    FString Package;
    const FString TownKey = FString::Printf(TEXT("%s_TownMap"), *GCountryName);
    // The package comes from key "<country>_TownMap" in the section named after the country in
    // localization.ini; a missing config, key or empty value falls back to Q5Font.TownMap.
    if (!GConfig || !GConfig->GetString(*GCountryName, *TownKey, Package, TEXT("localization.ini")) || Package.IsEmpty())
        Package = TEXT("Q5Font.TownMap");

    for (INT k = 0; k < m_TownMaps.Num(); k++) {
        FTownMap& Slot = m_TownMaps(k);
        const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(Slot.ZoneID);
        if (!Zone) continue;
        // A ButtonX of -1 means the zone gets no button, but its texture is still loaded below.
        if (Zone->ButtonX != -1) {
            ZCButton* Town = new ZCButton(TEXT("Q5UI_VD3.Minimap.MapButton_ZoomIn1"),
                                          TEXT("Q5UI_VD3.Minimap.MapButton_ZoomIn2"), 0);
            // The id carries the table position k rather than the button count, so OnTownBtnClick
            // can index m_TownMaps directly.
            Town->SetControlID(TOWN_BUTTON_ID + k);
            Town->SetPosition(MinimapHeld(Zone->ButtonX) - m_ScrollX, MinimapHeld(Zone->ButtonY) - m_ScrollY, TOWN_BUTTON_SIZE,
                          TOWN_BUTTON_SIZE);
            // Both arrays grow only when adoption succeeds, keeping button i paired with zone i.
            if (ZCButton* Adopted = AdoptChild(Town, MinimapTownButtonStyle)) {
                m_TownButtons.AddItem(Adopted);
                m_TownButtonZones.AddItem(Slot.ZoneID);
            }
        }
        Slot.Texture = LoadTexture(*FString::Printf(TEXT("%s.%s"), *Package, *Zone->TextureName), 1);
    }

    FString Prefix;
    const FString MapKey = FString::Printf(TEXT("%s_minimap"), *GCountryName);
    if (!GConfig || !GConfig->GetString(*GCountryName, *MapKey, Prefix, TEXT("localization.ini")) || Prefix.IsEmpty())
        Prefix = TEXT("Q5Font.Minimap.vd4_worldmap");
    // Six tiles, named with the prefix followed by 1 to 6.
    for (INT i = 0; i < WORLD_TILE_COLUMNS * WORLD_TILE_ROWS; i++)
        m_pWorldTiles[i] = LoadTexture(*FString::Printf(TEXT("%s%d"), *Prefix, i + 1), 0);
    unguard;
}

INT ZCMinimapWnd::OnDestroy() {
    guard(ZCMinimapWnd::OnDestroy);
    // Every child pointer and mark list is cleared before the base's OnDestroy runs.
    m_pZoomOutBtn = nullptr;
    m_TownButtons.Empty();
    m_TownButtonZones.Empty();
    for (ZCButton*& Mark : m_pPartyMarks) Mark = nullptr;
    m_QuestLocs.Empty();
    m_Targets.Empty();
    // A window destroyed mid-drag releases the cursor lock that OnLButtonDown took.
    if (m_bDragging) {
        m_bDragging = 0;
        UnlockCursor();
    }
    return ZCWnd::OnDestroy();
    unguard;
}

void ZCMinimapWnd::ShowWindow() {
    guard(ZCMinimapWnd::ShowWindow);
    ZCWnd::ShowWindow();
    if (m_pZoomOutBtn) m_pZoomOutBtn->HideWindow();
    unguard;
}

INT ZCMinimapWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    guard(ZCMinimapWnd::WindowProc);
    // Ids 0xB01000..0xB01020 are consumed here, but OnTownBtnClick acts only on positions 0..31
    // that exist in the table.
    if (Msg == WM_Q5_CONTROLNOTIFY) {
        const INT ID = (INT)WParam;
        if (ID == ZOOMOUT_ID) {
            OnZoomOutBtnClick();
            return 1;
        }
        if (ID >= TOWN_BUTTON_ID && ID <= TOWN_BUTTON_LAST_ID) {
            OnTownBtnClick(ID);
            return 1;
        }
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
    unguard;
}

// ---- The view ------------------------------------------------------------------------------

void ZCMinimapWnd::ShowZoomOutFor(INT MapIndex) {
    if (!m_pZoomOutBtn) return;
    // The zoom-out button shows on any zone map and hides on the world map.
    if (MapIndex != 0) m_pZoomOutBtn->ShowWindow();
    else m_pZoomOutBtn->HideWindow();
}

void ZCMinimapWnd::InitPosition() {
    guard(ZCMinimapWnd::InitPosition);
    FLOAT PX, PY, PZ;
    MinimapPawnPosition(PX, PY, PZ);
    // The saved world scroll is left alone; ResetAndInitPosition zeroes it first.
    m_CurrentMap = FindMapIndex(ZFloatToInt(PX), ZFloatToInt(PY), ZFloatToInt(PZ));
    // A map size of 0 or less returns early, leaving m_CurrentMap changed but the scroll and
    // buttons untouched.
    if (GetMapWidth(m_CurrentMap) <= 0 || GetMapHeight(m_CurrentMap) <= 0) return;
    ShowZoomOutFor(m_CurrentMap);
    INT MX, MY;
    GetPlayerMapPosition(MX, MY, m_CurrentMap);
    CentreOn(MX, MY);
    RearrangeMapDisplay(m_CurrentMap);
    unguard;
}

void ZCMinimapWnd::ResetAndInitPosition() {
    m_SavedWorldScrollX = m_SavedWorldScrollY = 0;
    InitPosition();
}

void ZCMinimapWnd::AdjustMapView(INT X, INT Y, INT Z, INT bStay, INT Snap) {
    guard(ZCMinimapWnd::AdjustMapView);
    // (0, 0, 0) is the no-pawn value and is ignored.
    if (X == 0 && Y == 0 && Z == 0) return;
    const INT Map = FindMapIndex(X, Y, Z);
    if (bStay == 0) {
        // The world scroll is saved only when leaving the world map, so a zone-to-zone move keeps
        // the older saved scroll.
        if (m_CurrentMap == 0) {
            m_SavedWorldScrollX = m_ScrollX;
            m_SavedWorldScrollY = m_ScrollY;
        }
        m_CurrentMap = Map;
    } else if (bStay == 1 && Map != m_CurrentMap) {
        m_CurrentMap = 0;
    }
    if (GetMapWidth(m_CurrentMap) <= 0 || GetMapHeight(m_CurrentMap) <= 0) return;
    ShowZoomOutFor(m_CurrentMap);
    INT MX = X, MY = Y;
    if (MinimapInFixedBoxXY(X, Y) && MinimapInFixedBoxZ(Z)) {
        MX = FixedPointX;
        MY = FixedPointY;
    } else {
        GetMinimapPosition(MX, MY, m_CurrentMap);
    }
    if (Snap) {
        // Snap example: MX = 130 gives 130 / 61 = 2, then 2 x 61 + 30 = 152, the middle of cell 2.
        MX = MX / GRID_CELL * GRID_CELL + GRID_CELL / 2;
        MY = MY / GRID_CELL * GRID_CELL + GRID_CELL / 2;
    }
    CentreOn(MX, MY);
    RearrangeMapDisplay(m_CurrentMap);
    unguard;
}

void ZCMinimapWnd::RearrangeMapDisplay(INT MapIndex) {
    guard(ZCMinimapWnd::RearrangeMapDisplay);
    // On a zone map all town buttons hide and none are moved.
    if (MapIndex != 0) {
        for (ZCButton* Town : m_TownButtons)
            if (Town->IsShowWindow()) Town->HideWindow();
        return;
    }
    for (INT i = 0; i < m_TownButtons.Num(); i++) {
        ZCButton* Town = m_TownButtons(i);
        if (!Town->IsShowWindow()) Town->ShowWindow();
        const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(m_TownButtonZones(i));
        if (!Zone || Zone->ButtonX == -1) continue;
        INT X = MinimapHeld(Zone->ButtonX) - m_ScrollX, Y = MinimapHeld(Zone->ButtonY) - m_ScrollY;
        // Edges are inclusive; a button outside 0..width or 0..height is parked at (9999, 9999).
        if (X < 0 || Y < 0 || X > ViewWidth() || Y > ViewHeight()) X = Y = MinimapOffView;
        Town->SetPosition(X, Y, TOWN_BUTTON_SIZE, TOWN_BUTTON_SIZE);
    }
    unguard;
}

void ZCMinimapWnd::RefreshButtonLoc() {
    guard(ZCMinimapWnd::RefreshButtonLoc);
    if (m_CurrentMap != 0) return;
    for (INT i = 0; i < m_TownButtons.Num(); i++) {
        ZCButton* Town = m_TownButtons(i);
        Town->ShowWindow();
        const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(m_TownButtonZones(i));
        if (!Zone || Zone->ButtonX == -1) continue;
        // Unlike RearrangeMapDisplay, places are neither held to the range nor parked, so buttons
        // follow a drag even past the view's edges.
        Town->SetPosition(Zone->ButtonX - m_ScrollX, Zone->ButtonY - m_ScrollY, TOWN_BUTTON_SIZE, TOWN_BUTTON_SIZE);
    }
    unguard;
}

void ZCMinimapWnd::OnTownBtnClick(INT ControlID) {
    guard(ZCMinimapWnd::OnTownBtnClick);
    const INT K = ControlID - TOWN_BUTTON_ID;
    // Rejects positions below 0, above 31 or past the table; a zone whose record has since gone
    // also returns without changing the view.
    if (K < 0 || K > TOWN_BUTTON_MAX_INDEX || K >= m_TownMaps.Num()) return;
    const INT ZoneID = m_TownMaps(K).ZoneID;
    const FQ5ZoneNameInfo* Zone = GQ5GameData.GetZoneNameInfo(ZoneID);
    if (!Zone) return;
    // The world scroll is saved so that the zoom-out button can bring it back.
    m_SavedWorldScrollX = m_ScrollX;
    m_SavedWorldScrollY = m_ScrollY;
    m_CurrentMap = ZoneID;
    for (ZCButton* Town : m_TownButtons) Town->HideWindow();
    if (m_pZoomOutBtn) m_pZoomOutBtn->ShowWindow();
    FLOAT PX, PY, PZ;
    MinimapPawnPosition(PX, PY, PZ);
    INT MX = ZFloatToInt(PX), MY = ZFloatToInt(PY);
    GetMinimapPosition(MX, MY, ZoneID);
    // A town map of size 0 or less keeps the old scroll.
    if (GetMapWidth(m_CurrentMap) > 0 && GetMapHeight(m_CurrentMap) > 0) {
        // The player outside this town's map: its top-left corner shows.
        if (MX < 0 || MX > MinimapHeld(Zone->MapWidth) || MY < 0 || MY > MinimapHeld(Zone->MapHeight)) m_ScrollX = m_ScrollY = 0;
        else CentreOn(MX, MY);
    }
    SetFocus();
    unguard;
}

void ZCMinimapWnd::OnZoomOutBtnClick() {
    guard(ZCMinimapWnd::OnZoomOutBtnClick);
    if (m_CurrentMap != 0) {
        // The restored scroll stands only if AdjustMapView returns early; otherwise it re-centres
        // on the player on the world map.
        m_ScrollX = m_SavedWorldScrollX;
        m_ScrollY = m_SavedWorldScrollY;
        m_CurrentMap = 0;
        if (m_pZoomOutBtn) m_pZoomOutBtn->HideWindow();
        FLOAT PX, PY, PZ;
        MinimapPawnPosition(PX, PY, PZ);
        // Stay 1 with m_CurrentMap already 0 always leaves the view on the world map, even when
        // the player stands in a town.
        AdjustMapView(ZFloatToInt(PX), ZFloatToInt(PY), ZFloatToInt(PZ), 1, 0);
        RearrangeMapDisplay(m_CurrentMap);
    }
    SetFocus();
    unguard;
}

// ---- Marks ---------------------------------------------------------------------------------

void ZCMinimapWnd::AddTargetLoc(INT X, INT Y, INT Z) {
    // Duplicates are kept; DeleteTargetLoc removes every equal entry.
    if (X == 0 || Y == 0 || Z == 0) return;
    m_Targets.AddItem(FMapLoc{X, Y, Z});
}

void ZCMinimapWnd::DeleteTargetLoc(INT X, INT Y, INT Z) { m_Targets.RemoveItem(FMapLoc{X, Y, Z}); }

void ZCMinimapWnd::Clear() {
    m_QuestLocs.Empty();
    m_Targets.Empty();
}

void ZCMinimapWnd::SetQuestOn(INT bOn) {
    m_bQuestOn = bOn;
    if (bOn) m_QuestLocs.Empty();
}

UBOOL ZCMinimapWnd::GetFirstQuestLocation(INT& X, INT& Y, INT& Z) const {
    // With no quest locations the outputs are left untouched and 0 is returned.
    if (!m_QuestLocs.Num()) return 0;
    X = m_QuestLocs(0).X;
    Y = m_QuestLocs(0).Y;
    Z = m_QuestLocs(0).Z;
    return 1;
}

void ZCMinimapWnd::DrawGridIcon(const TCHAR* Texture1, const TCHAR* Texture2, INT X, INT Y, INT bClear, INT MarginX,
                                INT MarginY) {
    guard(ZCMinimapWnd::DrawGridIcon);
    if (bClear) m_GridIcons.Empty();
    INT MX, MY;
    // Grid icons always use world-map pixels, with the fixed box applied.
    WorldToMap(X, Y, MX, MY, 0);
    FGridIcon Icon;
    // Example: MX = 152 and MarginX = 4 give column 2, X = 126 and width 53.
    Icon.Column = MX / GRID_CELL;
    Icon.Row = MY / GRID_CELL;
    Icon.X = Icon.Column * GRID_CELL + MarginX;
    Icon.Y = Icon.Row * GRID_CELL + MarginY;
    Icon.Width = GRID_CELL - 2 * MarginX;
    Icon.Height = GRID_CELL - 2 * MarginY;
    INT Removed = 0;
    // Walks backwards so that removals do not shift entries still to be checked.
    for (INT i = m_GridIcons.Num() - 1; i >= 0; i--)
        if (m_GridIcons(i).Column == Icon.Column && m_GridIcons(i).Row == Icon.Row) {
            m_GridIcons.Remove(i);
            Removed++;
        }
    // An occupied cell takes Texture2, so repeated calls on one cell keep Texture2.
    const TCHAR* Name = Removed ? Texture2 : Texture1;
    // A null or empty name adds nothing, but the cell's old icon is already gone, so the call
    // clears that cell.
    Icon.Texture = Name && *Name ? LoadTexture(Name, 1) : nullptr;
    if (Icon.Texture) m_GridIcons.AddItem(Icon);
    unguard;
}

// ---- Party locations -----------------------------------------------------------------------

void ZCMinimapWnd::ReadPartyLocations(TArray<PartyInfo>& Out) {
    // Emptied first, so with no console or no network handler the result is an empty list.
    Out.Empty();
    UQ5NetworkHandler* Net = GConsoleWnd ? GConsoleWnd->GetNetworkHandler() : nullptr;
    if (!Net) return;
    for (const auto& Entry : Net->PartyMembers) {
        // Each entry is copied, with its ID taken from the table's key.
        PartyInfo Info = Entry.second;
        Info.ID = Entry.first;
        Out.AddItem(Info);
    }
}

// ---- The mouse -----------------------------------------------------------------------------

INT ZCMinimapWnd::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCMinimapWnd::OnMouseMove);
    // Window-relative, the same space as m_LastMouseX and m_LastMouseY.
    const INT MX = UnpackPointX(LParam) - m_Rect.X;
    const INT MY = UnpackPointY(LParam) - m_Rect.Y;
    const INT W = ViewWidth(), H = ViewHeight();
    // Scrolling happens only while the pointer is inside the view; the last point is still updated
    // below, so re-entering does not jump.
    if (m_bDragging && 0 < MX && MX <= W && 0 < MY && MY <= H) {
        // Dragging left makes DX positive: from 100 to 90 gives DX = 10, so the scroll grows by
        // 10, up to the map size minus the view.
        const INT DX = m_LastMouseX - MX, DY = m_LastMouseY - MY;
        const INT MaxX = GetMapWidth(m_CurrentMap) - W, MaxY = GetMapHeight(m_CurrentMap) - H;
        if (DX > 0) {
            m_ScrollX += DX;
            if (m_ScrollX > MaxX) m_ScrollX = MaxX;
        } else {
            // Adds the negative delta, stopping at 0; each direction is held on one side only.
            m_ScrollX -= -DX;
            if (m_ScrollX < 0) m_ScrollX = 0;
        }
        if (DY > 0) {
            m_ScrollY += DY;
            if (m_ScrollY > MaxY) m_ScrollY = MaxY;
        } else {
            m_ScrollY -= -DY;
            if (m_ScrollY < 0) m_ScrollY = 0;
        }
        // Town buttons follow the scroll while dragging.
        RefreshButtonLoc();
    }
    // The own-mark hover is a 21 x 21 box around the mark's point from the last paint, and only
    // while that point is inside the 12-pixel border.
    m_bMyLocHover = 12 <= m_MyLocX && m_MyLocX <= W - 12 && 12 <= m_MyLocY && m_MyLocY < H - 12 &&
                    MX >= m_MyLocX - 10 && MX <= m_MyLocX + 10 && MY >= m_MyLocY - 10 && MY <= m_MyLocY + 10;
    m_bQuestHover = 0;
    if (m_bQuestOn && m_QuestLocs.Num()) {
        INT QX, QY;
        WorldToMap(m_QuestLocs(0).X, m_QuestLocs(0).Y, QX, QY, m_CurrentMap);
        QX -= m_ScrollX;
        QY -= m_ScrollY;
        // The quest hover box runs 20 pixels right of and 20 pixels above the mark's point, whose
        // view place is inside a 5-pixel border.
        m_bQuestHover =
            5 <= QX && QX <= W - 5 && 5 <= QY && QY < H - 5 && QX <= MX && MX <= QX + 20 && QY - 20 <= MY && MY <= QY;
    }
    m_LastMouseX = MX;
    m_LastMouseY = MY;
    return 1;
    unguard;
}

INT ZCMinimapWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    guard(ZCMinimapWnd::OnLButtonDown);
    ZCWnd::OnLButtonDown(WParam, LParam);
    const INT MX = UnpackPointX(LParam) - m_Rect.X;
    const INT MY = UnpackPointY(LParam) - m_Rect.Y;
    // A press outside the view runs the base handler but starts no drag.
    if (0 < MX && MX <= ViewWidth() && 0 < MY && MY <= ViewHeight()) {
        m_LastMouseX = MX;
        m_LastMouseY = MY;
        m_bDragging = 1;
        SetQ5Cursor(MinimapCursorDrag, nullptr, nullptr);
        LockCursor();
    }
    return 1;
    unguard;
}

INT ZCMinimapWnd::OnLButtonUp(WPARAM WParam, LPARAM LParam) {
    guard(ZCMinimapWnd::OnLButtonUp);
    ZCWnd::OnLButtonUp(WParam, LParam);
    // The cursor is unlocked and dragging cleared on every release, even when no drag had started.
    UnlockCursor();
    m_bDragging = 0;
    return 1;
    unguard;
}
