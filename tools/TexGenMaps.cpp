// velpane-texgen's drawer for the map, radar and quest windows: the world map's six tiles (one
// picture of the sample world cut into 1024 x 1024 pieces), the zones' town maps, the map
// buttons and markers, the town map's frame (open in the middle, where the map shows) and the
// quest journal's icons.
//
// The sample world, in world-map pixels (the world map is 1804 x 2624): a continent in the
// middle of a sea, a vale (Greywater, about 556-656 x 1212-1312), a coast east of it
// (Saltmarsh, 656-756 x 1212-1312) and heights to the south (Hollowmere, 556-756 x 1312-1412),
// with a river and a road joining the three towns.
#include <cmath>
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

constexpr int MapTile = 1024;
constexpr int MapColumns = 2;

// A smooth value noise in 0..1 from a few octaves of hashed grid points.
double MapNoise(double X, double Y, uint32_t Seed) {
    auto Corner = [Seed](int IX, int IY) {
        uint32_t H = Seed ^ ((uint32_t)IX * 73856093u) ^ ((uint32_t)IY * 19349663u);
        H = (H ^ (H >> 13)) * 1274126177u;
        return (double)(H & 0xFFFF) / 65535.0;
    };
    double Sum = 0, Amp = 1, Total = 0;
    for (int Octave = 0; Octave < 4; Octave++) {
        const int IX = (int)std::floor(X), IY = (int)std::floor(Y);
        const double FX = X - IX, FY = Y - IY;
        const double SX = FX * FX * (3 - 2 * FX), SY = FY * FY * (3 - 2 * FY);
        const double A = Corner(IX, IY), B = Corner(IX + 1, IY), C = Corner(IX, IY + 1), D = Corner(IX + 1, IY + 1);
        Sum += Amp * ((A * (1 - SX) + B * SX) * (1 - SY) + (C * (1 - SX) + D * SX) * SY);
        Total += Amp;
        Amp *= 0.5;
        X *= 2.1;
        Y *= 2.1;
    }
    return Sum / Total;
}

// The distance of a point from the segment A-B.
double SegmentDistance(double PX, double PY, double AX, double AY, double BX, double BY) {
    const double DX = BX - AX, DY = BY - AY;
    double T = ((PX - AX) * DX + (PY - AY) * DY) / (DX * DX + DY * DY);
    T = T < 0 ? 0 : (T > 1 ? 1 : T);
    const double QX = AX + T * DX - PX, QY = AY + T * DY - PY;
    return std::sqrt(QX * QX + QY * QY);
}

// The world map's colour at a world-map pixel.
FRGBA WorldColor(int X, int Y) {
    // The continent: an ellipse round the middle of the map, its coast frayed by noise.
    const double CX = 760, CY = 1330;
    const double NX = (X - CX) / 640.0, NY = (Y - CY) / 1000.0;
    const double Edge = std::sqrt(NX * NX + NY * NY) + (MapNoise(X / 90.0, Y / 90.0, 7) - 0.5) * 0.45;
    const FRGBA Deep{24, 52, 92, 255}, Shallow{52, 96, 140, 255};
    if (Edge > 1.0) return Mix(Shallow, Deep, std::min(1.0, (Edge - 1.0) * 3));
    if (Edge > 0.97) return {196, 182, 132, 255};  // beach
    const double Height = MapNoise(X / 140.0, Y / 140.0, 21);
    FRGBA Land = Height > 0.62 ? Mix(FRGBA{104, 98, 84, 255}, FRGBA{170, 166, 158, 255}, (Height - 0.62) * 3)
                 : Height > 0.45 ? FRGBA{62, 96, 52, 255}
                                 : FRGBA{96, 132, 68, 255};
    // The heights south of the vale are rockier.
    if (Y > 1312 && Y < 1420 && X > 550 && X < 760) Land = Mix(Land, FRGBA{128, 118, 100, 255}, 0.55);
    // A river from the heights to the coast, and the road between the three towns.
    if (SegmentDistance(X, Y, 640, 1400, 700, 1262) < 2.5 || SegmentDistance(X, Y, 700, 1262, 760, 1200) < 2.5)
        return {70, 120, 170, 255};
    if (SegmentDistance(X, Y, 606, 1262, 706, 1262) < 1.2 || SegmentDistance(X, Y, 656, 1262, 656, 1362) < 1.2)
        return {150, 124, 86, 255};
    // The zones' borders, faint.
    const bool bBorder = ((X == 556 || X == 656 || X == 756) && Y >= 1212 && Y <= 1412) ||
                         ((Y == 1212 || Y == 1312 || Y == 1412) && X >= 556 && X <= 756);
    if (bBorder) return Mix(Land, FRGBA{230, 220, 180, 255}, 0.5);
    return Land;
}

FToolImage WorldTile(int Index) {
    FToolImage I(MapTile, MapTile);
    const int Column = (Index - 1) % MapColumns, Row = (Index - 1) / MapColumns;
    for (int y = 0; y < MapTile; y++)
        for (int x = 0; x < MapTile; x++) {
            const FRGBA C = WorldColor(Column * MapTile + x, Row * MapTile + y);
            I.Set(x, y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, 255);
        }
    return I;
}

void Disc(FToolImage& I, double CX, double CY, double R, FRGBA C) {
    for (int y = (int)(CY - R - 1); y <= (int)(CY + R + 1); y++)
        for (int x = (int)(CX - R - 1); x <= (int)(CX + R + 1); x++)
            if ((x + 0.5 - CX) * (x + 0.5 - CX) + (y + 0.5 - CY) * (y + 0.5 - CY) <= R * R)
                I.Set(x, y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
}

// A zone's own map: fields and woods, a river, roads and the town's houses, in a scheme of
// its own per zone.
FToolImage TownMap(int W, int H, uint32_t Seed, FRGBA Field, FRGBA Wood) {
    FToolImage I(W, H);
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            const double N = MapNoise(x / 48.0, y / 48.0, Seed);
            FRGBA C = N > 0.55 ? Mix(Wood, FRGBA{20, 40, 20, 255}, (N - 0.55)) : Mix(Field, Wood, N * 0.4);
            // Field strips.
            if (N < 0.35 && ((x / 12 + y / 40) % 2 == 0)) C = Mix(C, FRGBA{200, 190, 110, 255}, 0.25);
            I.Set(x, y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, 255);
        }
    // A river across and two roads meeting at the town.
    for (int x = 0; x < W; x++) {
        const int RY = (int)(H * 0.7 + std::sin(x / 40.0 + Seed) * 18);
        Fill(I, x, RY, 1, 7, {70, 120, 170, 255});
    }
    const int TX = W / 2, TY = H / 2;
    Fill(I, 0, TY - 2, W, 5, {150, 124, 86, 255});
    Fill(I, TX - 2, 0, 5, H, {150, 124, 86, 255});
    // The town: a ring of roofs round a square.
    Fill(I, TX - 30, TY - 30, 60, 60, {176, 160, 130, 255});
    for (int k = 0; k < 12; k++) {
        const double A = k * 3.14159265358979 / 6;
        const int HX = TX + (int)(44 * std::cos(A)), HY = TY + (int)(44 * std::sin(A));
        Fill(I, HX - 6, HY - 5, 12, 10, {150, 60, 44, 255});
        Fill(I, HX - 6, HY - 5, 12, 2, {190, 90, 64, 255});
    }
    Disc(I, TX, TY, 6, {90, 90, 100, 255});  // the well
    Frame(I, {40, 36, 30, 255}, {40, 36, 30, 255});
    return I;
}

// A round map button with a plus or a minus.
FToolImage MapButton(int S, bool bPlus, int State) {
    FToolImage I(S, S);
    const FRGBA Rim{190, 170, 120, 255};
    const FRGBA Face = State == 1 ? FRGBA{60, 50, 36, 255} : State == 2 ? FRGBA{120, 100, 60, 255} : FRGBA{86, 72, 50, 255};
    Disc(I, S / 2.0, S / 2.0, S / 2.0 - 0.5, Rim);
    Disc(I, S / 2.0, S / 2.0, S / 2.0 - 2.5, Face);
    const int L = S / 2 - 5, C = S / 2;
    Fill(I, C - L, C - 1, 2 * L, 3, {240, 230, 200, 255});
    if (bPlus) Fill(I, C - 1, C - L, 3, 2 * L, {240, 230, 200, 255});
    return I;
}

// The town map's marker: a red pin whose point is the marked place (the picture's top-left).
FToolImage MapPin(int S) {
    FToolImage I(S, S);
    Disc(I, 8, 7, 6, {200, 40, 36, 255});
    Disc(I, 6, 5, 2, {250, 180, 170, 255});
    for (int k = 0; k < 8; k++) Fill(I, 8 - (k < 4 ? 1 : 0), 12 + k, 2, 1, {60, 40, 30, 255});
    return I;
}

// A frame with an open middle: the town map shows through it.
FToolImage OpenFrame(int W, int H, int HoleX, int HoleY, int HoleW, int HoleH) {
    FToolImage I(W, H);
    Gradient(I, {46, 42, 36, 255}, {26, 24, 20, 255});
    Frame(I, {140, 126, 96, 255}, {40, 36, 28, 255});
    Fill(I, HoleX - 1, HoleY - 1, HoleW + 2, HoleH + 2, {120, 108, 84, 255});
    Fill(I, HoleX, HoleY, HoleW, HoleH, {0, 0, 0, 0});
    return I;
}

// The quest journal's small icons: the kinds and the target mark.
FToolImage QuestInfoIcon(int S, int Kind) {
    FToolImage I(S, S);
    const FRGBA Colors[5] = {{90, 160, 220, 255}, {220, 150, 60, 255}, {120, 200, 110, 255}, {200, 200, 200, 255},
                             {220, 60, 60, 255}};
    Disc(I, S / 2.0, S / 2.0, S / 2.0 - 0.5, {30, 26, 20, 255});
    Disc(I, S / 2.0, S / 2.0, S / 2.0 - 1.5, Colors[(Kind - 1) % 5]);
    return I;
}

// The marks the minimap draws: the player (a white-rimmed arrow head), a target (a flag on a
// pole whose foot is the marked place), the quest target (a gold exclamation mark) and a party
// member (a blue dot).
FToolImage MinimapMark(const std::string& Leaf) {
    if (Leaf == "minimappos") {
        FToolImage I(16, 16);
        Disc(I, 8, 8, 7, {250, 250, 240, 255});
        Disc(I, 8, 8, 5, {40, 170, 60, 255});
        return I;
    }
    if (Leaf == "targetpos") {
        FToolImage I(32, 32);
        Fill(I, 15, 4, 2, 27, {60, 40, 30, 255});
        Fill(I, 17, 4, 11, 8, {220, 60, 50, 255});
        return I;
    }
    if (Leaf == "mapicon_mark") {
        FToolImage I(32, 32);
        Disc(I, 10, 10, 9, {40, 30, 10, 255});
        Disc(I, 10, 10, 8, {240, 200, 60, 255});
        Fill(I, 9, 4, 3, 8, {60, 40, 10, 255});
        Fill(I, 9, 14, 3, 2, {60, 40, 10, 255});
        return I;
    }
    FToolImage I(16, 16);  // minimap_party
    Disc(I, 8, 8, 6, {230, 240, 255, 255});
    Disc(I, 8, 8, 4, {60, 110, 230, 255});
    return I;
}

// The clock's sun and moon.
FToolImage SunOrMoon(bool bSun) {
    FToolImage I(25, 25);
    if (bSun) {
        for (int k = 0; k < 8; k++) {
            const double A = k * 3.14159265358979 / 4;
            Disc(I, 12.5 + 9.5 * std::cos(A), 12.5 + 9.5 * std::sin(A), 2, {250, 190, 60, 255});
        }
        Disc(I, 12.5, 12.5, 7, {255, 214, 80, 255});
    } else {
        Disc(I, 12.5, 12.5, 9, {226, 228, 236, 255});
        Disc(I, 16.5, 9.5, 8, {0, 0, 0, 0});
    }
    return I;
}

// The journal's open and close icons: a framed square with a plus or minus (quests), or an
// arrow down or up (steps); the hover form lighter.
FToolImage QuestTreeIcon(const std::string& Leaf) {
    FToolImage I(14, 14);
    const bool bOver = Has(Leaf, "_over");
    Fill(I, 0, 0, 14, 14, bOver ? FRGBA{150, 128, 84, 255} : FRGBA{104, 88, 60, 255});
    Frame(I, {210, 190, 140, 255}, {40, 32, 22, 255});
    const FRGBA Mark{250, 240, 210, 255};
    if (Has(Leaf, "plusbtn") || Has(Leaf, "minusbtn")) {
        Fill(I, 3, 6, 8, 2, Mark);
        if (Has(Leaf, "plusbtn")) Fill(I, 6, 3, 2, 8, Mark);
    } else {
        const bool bDown = Has(Leaf, "downbtn");
        for (int k = 0; k < 4; k++) {
            const int Y = bDown ? 4 + k : 9 - k;
            Fill(I, 3 + k, Y, 8 - 2 * k, 1, Mark);
        }
    }
    return I;
}

std::optional<FToolImage> DrawMapsTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    if (Has(L, ".minimap.vd4_worldmap") && Leaf.size() == 13 && Leaf[12] >= '1' && Leaf[12] <= '6')
        return WorldTile(Leaf[12] - '0');
    if (Has(L, "q5font.townmap.")) {
        if (Leaf == "greywater_vale") return TownMap(512, 512, 3, {110, 150, 74, 255}, {52, 90, 46, 255});
        if (Leaf == "saltmarsh_coast") return TownMap(512, 512, 11, {150, 160, 110, 255}, {80, 110, 90, 255});
        if (Leaf == "hollowmere_heights") return TownMap(1024, 512, 17, {140, 134, 110, 255}, {92, 86, 70, 255});
    }
    if (L == "town_map.icon_i00") return MapPin(W > 0 ? W : 32);
    if (Has(L, ".minimap.mapbutton_zoom")) {
        const bool bPlus = Has(Leaf, "zoomin");
        const int State = Has(Leaf, "_over") ? 2 : (Leaf.back() == '2' ? 1 : 0);
        return MapButton(W > 0 ? W : (bPlus ? 26 : 24), bPlus, State);
    }
    if (L == "q5ui.minimapwnd.minimapback") return OpenFrame(334, 333, 3, 0, 328, 328);
    if (L == "q5ui.minimapwnd.minimappos" || L == "q5ui.minimapwnd.targetpos" || L == "q5ui_vd3.minimap.mapicon_mark" ||
        L == "q5ui_vd3.minimap.minimap_party")
        return MinimapMark(Leaf);
    if (L == "q5ui_vd3.minimap.mapshadow") {
        FToolImage I(329, 23);
        Gradient(I, {0, 0, 0, 60}, {0, 0, 0, 170});
        return I;
    }
    // The journal's and the quest list's backs are opaque: nothing behind them shows through.
    if (L == "q5ui_vd3.questwnd.questinfo_back" || L == "q5ui_vd3.questwnd.questwndback") {
        FToolImage I(W > 0 ? W : 256, H > 0 ? H : 256);
        Gradient(I, {36, 34, 48, 255}, {20, 20, 28, 255});
        Frame(I, {120, 108, 84, 255}, {60, 54, 42, 255});
        return I;
    }
    // Opaque: the game master's event-match panel and its fence dialog take their body from it,
    // and nothing behind them may show through.
    if (L == "q5ui_vd3.minimap.mapback") {
        FToolImage I(334, 363);
        Gradient(I, {40, 38, 34, 255}, {22, 20, 18, 255});
        Frame(I, {140, 126, 96, 255}, {40, 36, 28, 255});
        return I;
    }
    // 15 pixels: the quest list draws its type icon 15 x 15 from the picture's corner, and a
    // smaller picture repeats into the cell; the journal and the legend scale it down.
    if (Has(L, ".questwnd.questwndinfoicon_")) return QuestInfoIcon(W > 0 ? W : 15, Leaf.back() - '0');
    if (L == "q5ui_vd3.minimap.map_sun" || L == "q5ui_vd3.minimap.map_moon") return SunOrMoon(Has(Leaf, "sun"));
    if (Has(L, ".questwnd.questwnd") &&
        (Has(Leaf, "plusbtn") || Has(Leaf, "minusbtn") || Has(Leaf, "upbtn") || Has(Leaf, "downbtn")))
        return QuestTreeIcon(Leaf);
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Maps, &DrawMapsTexture);
