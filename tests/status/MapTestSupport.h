// The map and quest windows' fixture: the status fixture with a small world (zones, their map
// records, quests) given as rows, the player standing in it, and a minimap made as the XML
// layer makes one.
#pragma once

#include <string>
#include <vector>

#include "StatusTestSupport.h"
#include "UnClient.h"
#include "WinMessages.h"
#include "ZMinimapWnd.h"

class FMapTest : public FStatusTest {
protected:
    // Zones 1 (a 512 x 512 town map at scale 0.0256 from (-20000, -20000), its button at
    // (593, 1249)), 2 (another, its button off the usual view at (1700, 100)), 3 (a record
    // without a map: it shows the world map) and 4 (a zone with no record at all).
    void LoadWorld() {
        const std::string Zones = "zone\tname\tminx\tminy\tmaxx\tmaxy\n"
                                  "1\tVale\t-20000\t-20000\t0\t0\n"
                                  "2\tCoast\t0\t-20000\t20000\t0\n"
                                  "3\tHeights\t-20000\t0\t20000\t20000\n"
                                  "4\tWilds\t50000\t50000\t60000\t60000\n";
        ASSERT_EQ(GQ5GameData.ParseZones(appFromUTF8(Zones.c_str(), (INT)Zones.size()), TEXT("test")), 0);
        const std::string Maps = "zone\tbx\tby\tox\toy\tw\th\tscale\ttexture\n"
                                 "1\t593\t1249\t-20000\t-20000\t512\t512\t0.0256\tvale\n"
                                 "2\t1700\t100\t0\t-20000\t512\t512\t0.0256\tcoast\n"
                                 "3\t-1\t-1\t0\t0\t0\t0\t0\t\n";
        ASSERT_EQ(GQ5GameData.ParseZoneMaps(appFromUTF8(Maps.c_str(), (INT)Maps.size()), TEXT("test")), 0);
    }
    // The player at a place of the world, in that zone.
    void PlacePlayer(FLOAT X, FLOAT Y, FLOAT Z, INT ZoneID) {
        if (!Pawn) StartGame();
        Pawn->Location = FVector(X, Y, Z);
        GQ5GameData.SetCurrentZoneID(ZoneID);
    }
    // A minimap of 328 x 328 at (20, 20) in the in-game root, every flag as given.
    ZCMinimapWnd* MakeMap(INT bTime = 1, INT bTown = 1, INT bGrid = 1, INT bMark = 1, INT bText = 1, INT bSSQ = 1,
                          INT Size = 328) {
        return AddWnd(new ZCMinimapWnd(bTime, bTown, bGrid, bMark, bText, bSSQ), -1, 20, 20, Size, Size,
                      ZWS_SHOW | ZWS_POSTPAINT);
    }
    // Mouse messages at a point relative to a window's top-left corner.
    static void Mouse(ZCWnd* Wnd, UINT Msg, INT X, INT Y) {
        const ZCRect R = Wnd->GetWindowRect();
        Wnd->WindowProc(Msg, 0, PackPoint(R.X + X, R.Y + Y));
    }
    static std::string Scroll(const ZCMinimapWnd* Map) {
        return std::to_string(Map->GetScrollX()) + "," + std::to_string(Map->GetScrollY());
    }
    // How many UI events of that number the recording script heard.
    static INT EventCount(INT Id) {
        const std::string Head = "S:OnEvent(" + std::to_string(Id) + ",";
        INT N = 0;
        for (const std::string& E : EventLog()) N += E.rfind(Head, 0) == 0 ? 1 : 0;
        return N;
    }
    // The parameter strings the recording script heard with OnEventWithStr for an event.
    static std::vector<std::string> EventTexts(INT Id) {
        const std::string Head = "S:OnEventWithStr(" + std::to_string(Id) + ",";
        std::vector<std::string> Out;
        for (const std::string& E : EventLog())
            if (E.rfind(Head, 0) == 0) Out.push_back(E.substr(Head.size(), E.size() - Head.size() - 1));
        return Out;
    }
};
