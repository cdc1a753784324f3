// The minimap: world, zone and view coordinates, which map shows, centring and dragging with
// their clamps, the town buttons, the marks, the clock, grid icons and what a paint draws.
#include <climits>

#include "MapTestSupport.h"
#include "UnCanvas.h"
#include "ZButton.h"
#include "ZMapWnds.h"
#include "ZPartyWnd.h"

namespace {

class FMinimapTest : public FMapTest {
protected:
    void SetUp() override {
        FMapTest::SetUp();
        LoadWorld();
    }
    // "x,y" of a conversion.
    static std::string Point(INT X, INT Y) { return std::to_string(X) + "," + std::to_string(Y); }
};

}  // namespace

TEST_F(FMinimapTest, WorldZoneAndFixedBoxConversions) {
    PlacePlayer(45000.f, 245000.f, -5000.f, 1);
    const struct {
        const char* Case;
        INT X, Y, Map;
        const char* Minimap;     // GetMinimapPosition
        const char* WorldToMap;  // with the fixed box
    } Rows[] = {
        {"world origin", 0, 0, 0, "656,1312", "656,1312"},
        {"world map corner", -131072, -262144, 0, "0,0", "0,0"},
        {"zone 1 middle", -10000, -10000, 1, "256,256", "256,256"},
        {"zone 1 corner", -20000, -20000, 1, "0,0", "0,0"},
        {"zone without a record", 100, 100, 4, "-1,-1", "-1,-1"},
        {"fixed box, world map", 45000, 245000, 0, "881,2538", "100,2478"},
        {"fixed box, edges included", 40459, 251111, 0, "858,2568", "100,2478"},
        {"just outside the box", 40458, 251111, 0, "858,2568", "858,2568"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        INT X = R.X, Y = R.Y;
        ZCMinimapWnd::GetMinimapPosition(X, Y, R.Map);
        EXPECT_EQ(Point(X, Y), R.Minimap);
        INT MX = 0, MY = 0;
        ZCMinimapWnd::WorldToMap(R.X, R.Y, MX, MY, R.Map);
        EXPECT_EQ(Point(MX, MY), R.WorldToMap);
    }
    // The player's place needs the height range too.
    INT PX = 0, PY = 0;
    ZCMinimapWnd::GetPlayerMapPosition(PX, PY, 0);
    EXPECT_EQ(Point(PX, PY), "100,2478");
    Pawn->Location.Z = -4873.f;
    ZCMinimapWnd::GetPlayerMapPosition(PX, PY, 0);
    EXPECT_EQ(Point(PX, PY), "881,2538");
    // Map sizes: a zone with a map, the world map for the others.
    EXPECT_EQ(Point(ZCMinimapWnd::GetMapWidth(1), ZCMinimapWnd::GetMapHeight(1)), "512,512");
    for (INT Map : {0, 3, 4, 99}) EXPECT_EQ(Point(ZCMinimapWnd::GetMapWidth(Map), ZCMinimapWnd::GetMapHeight(Map)), "1804,2624");
}

TEST_F(FMinimapTest, WhichMapShowsAPlace) {
    PlacePlayer(-500.f, -500.f, -100.f, 2);  // the engine says zone 2 although the box says 1
    ZCMinimapWnd* Map = MakeMap();
    ZCMinimapWnd* NoTowns = MakeMap(1, 0);
    const struct {
        const char* Case;
        INT X, Y, Z, Expected;
    } Rows[] = {
        {"the player's own place: the engine's current zone", -500, -500, -100, 2},
        {"another place: the zone of its box", -10000, -10000, 0, 1},
        {"a zone whose record has no map: the world map", 100, 100, 0, 0},
        {"a zone without a record: as it is", 55000, 55000, 0, 4},
        {"no zone at all", 90000, -90000, 0, 0},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        EXPECT_EQ(Map->FindMapIndex(R.X, R.Y, R.Z), R.Expected);
        EXPECT_EQ(NoTowns->FindMapIndex(R.X, R.Y, R.Z), 0);
    }
}

// World positions near the ends of 32 bits, a pawn far past them and a zone maps row with
// numbers at the ends of its columns: every map coordinate is held to +-2^24 (far beyond any
// map picture), so no sum or difference with an origin, a scroll or a cell wraps.
TEST_F(FMinimapTest, ExtremePositionsAndZoneMapNumbersStayInTheMapsRange) {
    const std::string Zones = "zone\tname\tminx\tminy\tmaxx\tmaxy\n5\tFar\t100000\t100000\t110000\t110000\n";
    ASSERT_EQ(GQ5GameData.ParseZones(appFromUTF8(Zones.c_str(), (INT)Zones.size()), TEXT("test")), 0);
    const std::string Maps = "zone\tbx\tby\tox\toy\tw\th\tscale\ttexture\n"
                             "5\t2147483647\t-2147483648\t2147483647\t-2147483648\t2147483647\t2147483647\t0.0256\tfar\n";
    ASSERT_EQ(GQ5GameData.ParseZoneMaps(appFromUTF8(Maps.c_str(), (INT)Maps.size()), TEXT("test")), 0);
    const struct {
        const char* Case;
        INT X, Y, Map;
        const char* Minimap;
    } Rows[] = {
        {"world x and y at 2^31 - 1", INT_MAX, INT_MAX, 0, "10748560,10749216"},
        {"world x and y at -2^31", INT_MIN, INT_MIN, 0, "-10747248,-10746592"},
        {"an origin at 2^31 - 1 and -2^31", -10000, -10000, 5, "-16777216,16777216"},
        {"both ends at once", INT_MIN, INT_MAX, 5, "-16777216,16777216"},
    };
    for (const auto& R : Rows) {
        INT X = R.X, Y = R.Y;
        ZCMinimapWnd::GetMinimapPosition(X, Y, R.Map);
        EXPECT_EQ(Point(X, Y), R.Minimap) << R.Case;
    }
    EXPECT_EQ(Point(ZCMinimapWnd::GetMapWidth(5), ZCMinimapWnd::GetMapHeight(5)), "16777216,16777216");
    // A pawn far beyond 32 bits: held to the ends of 32 bits first.
    PlacePlayer(1e30f, -1e30f, 0.f, 3);
    INT PX = 0, PY = 0;
    ZCMinimapWnd::GetPlayerMapPosition(PX, PY, 0);
    EXPECT_EQ(Point(PX, PY), "10748560,-10746592");
    // The view on the world map with zone 5's button at the column ends, then on zone 5's map:
    // scrolls and button places stay inside the held range.
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    Map->AdjustMapView(-10000, -10000, 5, 1, 0);
    EXPECT_EQ(Scroll(Map), "441,1097");
    Paint();
    Map->AdjustMapView(105000, 105000, 5, 0, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 5);
    EXPECT_EQ(Scroll(Map), "0,16776888");  // x left of the map: its edge; y past it: its far edge
    Paint();
    Mouse(Map, WM_LBUTTONDOWN, 100, 100);
    Mouse(Map, WM_MOUSEMOVE, 50, 50);
    Mouse(Map, WM_LBUTTONUP, 50, 50);
    EXPECT_EQ(Scroll(Map), "50,16776888");
}

TEST_F(FMinimapTest, CentringKeepsTheViewOnTheMap) {
    const struct {
        FLOAT Point, Map, View;
        INT Expected;
    } Rows[] = {
        {0, 1804, 328, 0},          // at the left edge
        {163, 1804, 328, 0},        // less than half a view from it
        {164, 1804, 328, 0},        // exactly half a view: p - W/2
        {900, 1804, 328, 736},      // the middle
        {1640, 1804, 328, 1476},    // half a view from the far edge
        {1641, 1804, 328, 1476},    // beyond it: map - view
        {1804, 1804, 328, 1476},    // at the far edge
        {300, 512, 328, 136},       // a town map: 300 - 164
        {500, 512, 328, 184},
    };
    for (const auto& R : Rows)
        EXPECT_EQ(ZCMinimapWnd::CentreScroll(R.Point, R.Map, R.View), R.Expected) << R.Point << " of " << R.Map;
}

TEST_F(FMinimapTest, AdjustMapViewFollowsStaysAndSnaps) {
    PlacePlayer(0.f, 0.f, 0.f, 3);
    ZCMinimapWnd* Map = MakeMap();
    // World map, centred on the world point (0, 0) = map (656, 1312).
    Map->AdjustMapView(1, 1, 1, 0, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 0);  // zone 3 has no map of its own
    EXPECT_EQ(Scroll(Map), "492,1148");
    // Nothing happens for the world origin with height 0.
    Map->AdjustMapView(0, 0, 0, 0, 0);
    EXPECT_EQ(Scroll(Map), "492,1148");
    // Following a place in zone 1 enters its map and keeps the world view.
    Map->AdjustMapView(-10000, -10000, 5, 0, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 1);
    EXPECT_EQ(Scroll(Map), "92,92");
    EXPECT_EQ(Map->GetSavedWorldScrollX(), 492);
    EXPECT_TRUE(Map->GetZoomOutButton()->IsShowWindow());
    // Staying: a place on another map brings the world map back.
    Map->AdjustMapView(5000, -10000, 5, 1, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 0);
    EXPECT_FALSE(Map->GetZoomOutButton()->IsShowWindow());
    EXPECT_EQ(Scroll(Map), Point(681 - 164, 1261 - 164));
    // Snapping puts the point in its 61-pixel cell's middle: map (681, 1261) -> (701, 1250).
    Map->AdjustMapView(5000, -10000, 5, 1, 1);
    EXPECT_EQ(Scroll(Map), Point(701 - 164, 1250 - 164));
    // The fixed box always shows at (100, 2478), whatever the map says of it.
    Map->AdjustMapView(45000, 245000, -5000, 1, 0);
    EXPECT_EQ(Scroll(Map), Point(0, 2624 - 328));
}

TEST_F(FMinimapTest, DragMovesTheViewWithinTheMap) {
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    Map->InitPosition();
    ASSERT_EQ(Map->GetCurrentMap(), 1);
    ASSERT_EQ(Scroll(Map), "92,92");
    const struct {
        const char* Case;
        INT FromX, FromY, ToX, ToY;
        const char* Expected;
    } Rows[] = {
        {"right and down", 200, 200, 150, 170, "142,122"},
        {"left and up", 100, 100, 130, 150, "112,72"},
        {"clamped at the far edges", 300, 300, 10, 10, "184,184"},
        {"clamped at 0", 10, 10, 320, 320, "0,0"},
        {"a move outside the view does nothing", 50, 50, 400, 60, "0,0"},
    };
    for (const auto& R : Rows) {
        SCOPED_TRACE(R.Case);
        Mouse(Map, WM_LBUTTONDOWN, R.FromX, R.FromY);
        EXPECT_TRUE(Map->IsDragging());
        Mouse(Map, WM_MOUSEMOVE, R.ToX, R.ToY);
        Mouse(Map, WM_LBUTTONUP, R.ToX, R.ToY);
        EXPECT_FALSE(Map->IsDragging());
        EXPECT_EQ(Scroll(Map), R.Expected);
    }
    // A move without a press moves nothing.
    Mouse(Map, WM_MOUSEMOVE, 100, 100);
    EXPECT_EQ(Scroll(Map), "0,0");
}

TEST_F(FMinimapTest, TownButtonsEnterZoneMapsAndZoomOutReturns) {
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    // Zones 1 and 2 have maps and buttons; zone 3's record has no map, so no button.
    ASSERT_EQ(Map->GetTownMaps().Num(), 2);
    ASSERT_EQ(Map->GetTownButtonCount(), 2);
    Map->AdjustMapView(-10000, -10000, 5, 1, 0);  // the world map round zone 1
    ASSERT_EQ(Map->GetCurrentMap(), 0);
    const ZCRect MapRect = Map->GetWindowRect();
    auto Place = [&](INT i) {
        const ZCRect R = Map->GetTownButton(i)->GetWindowRect();
        return Point(R.X - MapRect.X, R.Y - MapRect.Y);
    };
    // The button at its world-map place less the scroll; one beyond the view waits far off.
    EXPECT_EQ(Place(0), Point(593 - Map->GetScrollX(), 1249 - Map->GetScrollY()));
    EXPECT_EQ(Place(1), "9999,9999");
    // A drag places them all again, off-view ones included.
    Mouse(Map, WM_LBUTTONDOWN, 100, 100);
    Mouse(Map, WM_MOUSEMOVE, 99, 99);
    Mouse(Map, WM_LBUTTONUP, 99, 99);
    EXPECT_EQ(Place(1), Point(1700 - Map->GetScrollX(), 100 - Map->GetScrollY()));

    // Zone 1's button: its map, centred on the player; the world view is kept.
    const std::string World = Scroll(Map);
    Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::TOWN_BUTTON_ID, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 1);
    EXPECT_EQ(Scroll(Map), "92,92");
    EXPECT_FALSE(Map->GetTownButton(0)->IsShowWindow());
    EXPECT_TRUE(Map->GetZoomOutButton()->IsShowWindow());
    // Zone 2's map with the player elsewhere: its top-left corner.
    Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::TOWN_BUTTON_ID + 1, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 2);
    EXPECT_EQ(Scroll(Map), "0,0");
    // Ids past the zone table, and past the last routed id, change nothing.
    for (INT Id : {(INT)ZCMinimapWnd::TOWN_BUTTON_ID + 2, (INT)ZCMinimapWnd::TOWN_BUTTON_LAST_ID, (INT)ZCMinimapWnd::TOWN_BUTTON_LAST_ID + 1})
        Map->WindowProc(WM_Q5_CONTROLNOTIFY, Id, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 2);
    // Zooming out: the world map, centred on the player, the buttons back.
    Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::ZOOMOUT_ID, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 0);
    EXPECT_FALSE(Map->GetZoomOutButton()->IsShowWindow());
    EXPECT_TRUE(Map->GetTownButton(0)->IsShowWindow());
    EXPECT_EQ(Scroll(Map), Point(605 - 164, 1261 - 164));
    (void)World;
}

TEST_F(FMinimapTest, TownButtonsPastTheThirtySecondTakeNoClicks) {
    // 34 zones with maps: the routed ids end at position 32, the handler at 31.
    std::string Maps = "zone\tbx\tby\tox\toy\tw\th\tscale\ttexture\n";
    for (INT Zone = 10; Zone < 44; Zone++) Maps += std::to_string(Zone) + "\t10\t10\t0\t0\t512\t512\t0.0256\tz\n";
    GQ5GameData.Clear();
    ASSERT_EQ(GQ5GameData.ParseZoneMaps(appFromUTF8(Maps.c_str(), (INT)Maps.size()), TEXT("test")), 0);
    PlacePlayer(0.f, 0.f, 0.f, 0);
    ZCMinimapWnd* Map = MakeMap();
    ASSERT_EQ(Map->GetTownButtonCount(), 34);
    Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::TOWN_BUTTON_ID + 31, 0);
    EXPECT_EQ(Map->GetCurrentMap(), 41);
    Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::ZOOMOUT_ID, 0);
    for (INT K : {32, 33}) {
        Map->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMinimapWnd::TOWN_BUTTON_ID + K, 0);
        EXPECT_EQ(Map->GetCurrentMap(), 0) << K;
    }
}

TEST_F(FMinimapTest, TargetsQuestMarksAndGridIcons) {
    UseBuiltTextures();
    ZCMinimapWnd* Map = MakeMap();
    // A target with a zero value is no target; deleting takes every equal one.
    Map->AddTargetLoc(1, 2, 0);
    Map->AddTargetLoc(1, 2, 3);
    Map->AddTargetLoc(1, 2, 3);
    Map->AddTargetLoc(4, 5, 6);
    Map->AddTargetLoc(1, 2, 3);
    EXPECT_EQ(Map->GetTargets().Num(), 4);
    Map->DeleteTargetLoc(1, 2, 3);
    ASSERT_EQ(Map->GetTargets().Num(), 1);
    EXPECT_EQ(Map->GetTargets()(0).X, 4);

    // Grid icons: one per 61-pixel cell; a second in the same cell replaces the first with
    // the second texture; clear empties the list first.
    Map->DrawGridIcon(TEXT("Q5UI_VD3.Minimap.Map_Sun"), TEXT("Q5UI_VD3.Minimap.Map_Moon"), 0, 0, 0, 4, 6);
    ASSERT_EQ(Map->GetGridIcons().Num(), 1);
    const ZCMinimapWnd::FGridIcon First = Map->GetGridIcons()(0);
    EXPECT_EQ(Point(First.Column, First.Row), "10,21");  // (656, 1312) / 61
    EXPECT_EQ(Point(First.X, First.Y), Point(10 * 61 + 4, 21 * 61 + 6));
    EXPECT_EQ(Point(First.Width, First.Height), "53,49");
    Map->DrawGridIcon(TEXT("Q5UI_VD3.Minimap.Map_Sun"), TEXT("Q5UI_VD3.Minimap.Map_Moon"), 100, 100, 0, 0, 0);
    ASSERT_EQ(Map->GetGridIcons().Num(), 1);
    EXPECT_NE(Map->GetGridIcons()(0).Texture, First.Texture);
    Map->DrawGridIcon(TEXT("Q5UI_VD3.Minimap.Map_Sun"), TEXT("x"), 20000, 0, 0, 0, 0);
    EXPECT_EQ(Map->GetGridIcons().Num(), 2);
    Map->DrawGridIcon(TEXT("Q5UI_VD3.Minimap.Map_Sun"), TEXT("x"), 40000, 0, 1, 0, 0);
    EXPECT_EQ(Map->GetGridIcons().Num(), 1);

    // The quest flag: set, it forgets the quest locations; the script reads the first one.
    INT X = 7, Y = 7, Z = 7;
    EXPECT_FALSE(Map->GetFirstQuestLocation(X, Y, Z));
    EXPECT_EQ(X, 7);
    Map->SetQuestOn(1);
    EXPECT_TRUE(Map->IsQuestOn());
    Map->Clear();
    EXPECT_EQ(Map->GetTargets().Num(), 0);
}

TEST_F(FMinimapTest, ClockText) {
    const struct {
        FLOAT Hours;
        const char* Text;
        INT Hour24;
    } Rows[] = {
        {0.5f, "AM 12 : 30", 0},     // midnight is 12
        {13.999f, "PM 01 : 59", 13}, // one digit hour with a leading 0
        {9.1f, "AM 09 : 06", 9},     // both with a leading 0
        {11.75f, "AM 11 : 45", 11},
        {12.0f, "PM 12 : 00", 12},
        {22.25f, "PM 10 : 15", 22},  // two digits each
        {20.1f, "PM 08 : 06", 20},
    };
    for (const auto& R : Rows) {
        INT Hour = -1;
        EXPECT_EQ(ToUtf8(ZCMinimapWnd::MakeClockText(R.Hours, &Hour)), R.Text) << R.Hours;
        EXPECT_EQ(Hour, R.Hour24) << R.Hours;
    }
}

TEST_F(FMinimapTest, WorldTilePiecesFollowTheScroll) {
    const struct {
        INT Column, Row, ScrollX, ScrollY, W, H;
        const char* Piece;  // dest x,y size w,h source x,y; "none" when nothing is drawn
    } Rows[] = {
        {0, 0, 0, 0, 328, 328, "0,0 328,328 0,0"},
        {0, 0, 900, 0, 328, 328, "0,0 124,328 900,0"},     // the tile ends inside the view
        {1, 0, 900, 0, 328, 328, "124,0 204,328 0,0"},      // the next one starts where it ends
        {1, 0, 0, 0, 328, 328, "none"},                     // too far right
        {0, 1, 0, 0, 328, 328, "none"},                     // too far down
        {0, 1, 0, 900, 328, 328, "0,124 328,204 0,0"},      // the same downward
        {1, 0, 900, 0, 600, 328, "124,0 476,328 0,0"},      // a wider view: the same place
    };
    for (const auto& R : Rows) {
        const ZCMinimapWnd::FTilePiece P = ZCMinimapWnd::GetWorldmapCoords(R.Column, R.Row, R.ScrollX, R.ScrollY, R.W, R.H);
        const std::string Got = P.Width <= 0 || P.Height <= 0
                                    ? "none"
                                    : Point(P.DestX, P.DestY) + " " + Point(P.Width, P.Height) + " " + Point(P.SourceX, P.SourceY);
        EXPECT_EQ(Got, R.Piece) << R.Column << "," << R.Row << " at " << R.ScrollX << "," << R.ScrollY;
    }
}

TEST_F(FMinimapTest, PaintDrawsTilesMarksAndTexts) {
    UseBuiltTextures();
    LoadStrings("471\tZone\n833\tSeal\n973\tPreparation\n");
    PlacePlayer(-10000.f, -10000.f, -3000.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    Map->AdjustMapView(-10000, -10000, -3000, 1, 0);  // world map, player in the middle
    Map->AddTargetLoc(-9000, -9000, -3000);            // 5 pixels right and down of the player
    Paint();
    // The view round (605, 1261), scrolled to (441, 1097), lies within tile 3 (column 0,
    // row 1): the whole view from its (441, 73).
    for (INT i = 0; i < 6; i++)
        EXPECT_EQ(TextureDraws(Map->GetWorldTile(i)), i == 2 ? std::vector<std::string>{"20,20,328,328"} : std::vector<std::string>{}) << i;
    std::vector<std::string> Texts, Locs;
    for (const FCanvasCall& C : Canvas()->Calls) {
        if (C.Name.ExactEquals(FString(TEXT("DrawText")))) Texts.push_back(ToUtf8(C.Args(3).AsString()));
        if (C.Name.ExactEquals(FString(TEXT("DrawMinimapLoc"))))
            Locs.push_back(Point(C.Args(0).AsInt() - 20, C.Args(1).AsInt() - 20));
    }
    EXPECT_EQ(Locs, (std::vector<std::string>{"164,164"}));
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Zone : Vale"), Texts.end());
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Seal : Preparation"), Texts.end());
    // Seven-signs status 7 prints the label alone.
    Map->SetSSQStatus(7);
    Paint();
    Texts.clear();
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawText")))) Texts.push_back(ToUtf8(C.Args(3).AsString()));
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Seal : "), Texts.end());
}

TEST_F(FMinimapTest, AZoneLostFromTheGameDataShowsNoMapAndCarriesOn) {
    UseBuiltTextures();
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCMinimapWnd* Map = MakeMap();
    Map->InitPosition();
    ASSERT_EQ(Map->GetCurrentMap(), 1);
    // The tables are read again without the zone's record (a language change reloads them).
    GQ5GameData.Clear();
    Paint();
    Paint();
    EXPECT_EQ(CountLogLinesHolding("zone 1 has no map record any more"), 1);
    for (INT i = 0; i < 6; i++) EXPECT_TRUE(TextureDraws(Map->GetWorldTile(i)).empty()) << i;
}

TEST_F(FMinimapTest, PartyMarksFollowTheLocationTableAndTheMapCoverHighlight) {
    PlacePlayer(-10000.f, -10000.f, 0.f, 1);
    ZCPartyWnd* Party = AddWnd(new ZCPartyWnd(), CWND_Party, 0, 152, 172, 46, 0);
    for (INT ID : {701, 702, 703}) {
        Q5ParamStack S(20);
        for (INT V : {701, ID, 0}) S.PushBack(V);
        S.PushBack(*FString::Printf(TEXT("Member%d"), ID));
        for (INT V : {10, 20, 30, 40, 50, 60, 0, 1, 0, 0}) S.PushBack(V);
        Console->PartyAddMemberPacket(&S);
    }
    ASSERT_EQ(Party->GetMemberCount(), 3);
    // The table: one near the player, one unknown place, one far off, one not in the party.
    Net->PartyMembers[701] = PartyInfo{701, -9000.f, -9000.f, 0.f};
    Net->PartyMembers[702] = PartyInfo{702, -1.f, -1.f, 0.f};
    Net->PartyMembers[703] = PartyInfo{703, 90000.f, 90000.f, 0.f};
    Net->PartyMembers[999] = PartyInfo{999, -9500.f, -9500.f, 0.f};
    ZCMapCoverWnd* Cover = AddWnd(new ZCMapCoverWnd(), -1, 300, 100, 334, 383);
    ZCMinimapWnd* Map = Cover->GetMinimap();
    ASSERT_NE(Map, nullptr);
    Cover->ShowWindow();
    ASSERT_EQ(Map->GetCurrentMap(), 1);
    Paint();
    ZCButton* Mark = Map->GetPartyMark(0);
    ASSERT_TRUE(Mark->IsShowWindow());
    const ZCRect R = Mark->GetWindowRect(), M = Map->GetWindowRect();
    EXPECT_EQ(Point(R.X - M.X, R.Y - M.Y), "189,189");  // zone 1's (281, 281) less the scroll
    for (INT i = 1; i < ZCMinimapWnd::PARTY_MARKS; i++) EXPECT_FALSE(Map->GetPartyMark(i)->IsShowWindow()) << i;

    // The cover's party button rounds the table and shows the member's name for 2 seconds.
    Cover->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMapCoverWnd::PARTY_BUTTON_ID, 0);
    EXPECT_EQ(Cover->GetHighlightedEntry(), 0);
    EXPECT_TRUE(Cover->IsHighlightTimerRunning());
    Paint();
    bool bNameDrawn = false;
    for (const FCanvasCall& C : Canvas()->Calls)
        if (C.Name.ExactEquals(FString(TEXT("DrawText"))) && ToUtf8(C.Args(3).AsString()) == "Member701") bNameDrawn = true;
    EXPECT_TRUE(bNameDrawn);
    for (INT Expected : {1, 2, 3, 0}) {
        Cover->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMapCoverWnd::PARTY_BUTTON_ID, 0);
        EXPECT_EQ(Cover->GetPartyIndex(), Expected);
    }
    for (INT i = 0; i < 21; i++) Console->Tick(0.101f);
    EXPECT_EQ(Cover->GetHighlightedEntry(), -1);
    EXPECT_FALSE(Cover->IsHighlightTimerRunning());
    // An empty table: the button does nothing.
    Net->PartyMembers.clear();
    Cover->WindowProc(WM_Q5_CONTROLNOTIFY, ZCMapCoverWnd::PARTY_BUTTON_ID, 0);
    EXPECT_EQ(Cover->GetPartyIndex(), 0);
}
