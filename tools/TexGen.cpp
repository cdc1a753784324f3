// velpane-texgen: draws the interface's textures procedurally and writes them as PNG files
// under a textures folder, one file per texture: <root>/<Pkg>/<Group>/<Name>.png.
//
//   velpane-texgen ROOT [LIST...]
//
// A few textures are drawn to measure (digit strips, the log-on background, the standard
// buttons); every name in LIST (one dotted name a line, optionally followed by WxH; '#'
// starts a comment) is drawn by the kind its name suggests: backgrounds, buttons with
// their normal, over, pressed and disabled looks, bars, icons, frames. Names that differ
// only in case are written once (the file layer ignores case).
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "TexGenDraw.h"
#include "ToolPng.h"

namespace {

// A 3x5 pixel alphabet for the digit strips: "0123456789.%/-:+", then the capitals A-Z.
constexpr int GDigitCells = 42;
const char* const GDigitRows[GDigitCells][5] = {
    {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
    {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
    {"###", "#..", "###", "#.#", "###"}, {"###", "..#", ".#.", ".#.", ".#."}, {"###", "#.#", "###", "#.#", "###"},
    {"###", "#.#", "###", "..#", "###"}, {"...", "...", "...", "...", ".#."}, {"#.#", "..#", ".#.", "#..", "#.#"},
    {"..#", "..#", ".#.", "#..", "#.."}, {"...", "...", "###", "...", "..."}, {"...", ".#.", "...", ".#.", "..."},
    {"...", ".#.", "###", ".#.", "..."},
    {".#.", "#.#", "###", "#.#", "#.#"}, {"##.", "#.#", "##.", "#.#", "##."}, {".##", "#..", "#..", "#..", ".##"},
    {"##.", "#.#", "#.#", "#.#", "##."}, {"###", "#..", "##.", "#..", "###"}, {"###", "#..", "##.", "#..", "#.."},
    {".##", "#..", "#.#", "#.#", ".##"}, {"#.#", "#.#", "###", "#.#", "#.#"}, {"###", ".#.", ".#.", ".#.", "###"},
    {"..#", "..#", "..#", "#.#", ".#."}, {"#.#", "#.#", "##.", "#.#", "#.#"}, {"#..", "#..", "#..", "#..", "###"},
    {"#.#", "###", "###", "#.#", "#.#"}, {"##.", "#.#", "#.#", "#.#", "#.#"}, {".#.", "#.#", "#.#", "#.#", ".#."},
    {"##.", "#.#", "##.", "#..", "#.."}, {".#.", "#.#", "#.#", ".#.", "..#"}, {"##.", "#.#", "##.", "#.#", "#.#"},
    {".##", "#..", ".#.", "..#", "##."}, {"###", ".#.", ".#.", ".#.", ".#."}, {"#.#", "#.#", "#.#", "#.#", "###"},
    {"#.#", "#.#", "#.#", "#.#", ".#."}, {"#.#", "#.#", "###", "###", "#.#"}, {"#.#", "#.#", ".#.", "#.#", "#.#"},
    {"#.#", "#.#", ".#.", ".#.", ".#."}, {"###", "..#", ".#.", "#..", "###"},
};

// The same characters 5 x 7, for cells from 6 x 8 on: the 3 x 5 forms blown up look coarse
// and leave wide gaps between the digits of a number.
const char* const GDigitRows57[16][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}, {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}, {"####.", "....#", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}, {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}, {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}, {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."},
    {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}, {"##..#", "##..#", "...#.", "..#..", ".#...", "#..##", "#..##"},
    {"....#", "...#.", "...#.", "..#..", ".#...", ".#...", "#...."}, {".....", ".....", ".....", "#####", ".....", ".....", "....."},
    {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}, {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."},
};

FToolImage DigitStrip(int CellW, int CellH) {
    FToolImage I(CellW * GDigitCells, CellH);
    // Digits and signs in 5 x 7 where the cell has room; letters keep their 3 x 5 forms.
    const bool bLarge = CellW >= 6 && CellH >= 8;
    for (int c = 0; c < GDigitCells; c++) {
        const bool bFive = bLarge && c < 16;
        const int Cols = bFive ? 5 : 3, Rows = bFive ? 7 : 5;
        const int Scale = bFive ? std::max(1, std::min(CellW / Cols, CellH / Rows)) : std::max(1, std::min(CellW / 4, CellH / 6));
        const int GW = Cols * Scale, GH = Rows * Scale;
        const int OX = c * CellW + (CellW - GW) / 2, OY = (CellH - GH) / 2;
        for (int r = 0; r < Rows; r++)
            for (int k = 0; k < Cols; k++)
                if ((bFive ? GDigitRows57[c][r][k] : GDigitRows[c][r][k]) == '#')
                    Fill(I, OX + k * Scale, OY + r * Scale, Scale, Scale, {255, 255, 255, 255});
    }
    return I;
}

FToolImage LogonBack() {
    FToolImage I(1024, 768);
    for (int y = 0; y < I.Height; y++) {
        for (int x = 0; x < I.Width; x++) {
            const double T = (double)y / I.Height;
            const double Glow = std::exp(-(((x - 512.0) * (x - 512.0)) / 90000.0 + ((y - 300.0) * (y - 300.0)) / 40000.0));
            const int R = (int)(18 + 30 * T + 60 * Glow), G = (int)(24 + 26 * T + 70 * Glow), B = (int)(48 + 40 * (1 - T) + 90 * Glow);
            I.Set(x, y, (uint8_t)std::min(R, 255), (uint8_t)std::min(G, 255), (uint8_t)std::min(B, 255), 255);
        }
    }
    // A distant mountain line.
    for (int x = 0; x < I.Width; x++) {
        const int Top = 520 + (int)(40 * std::sin(x / 97.0) + 25 * std::sin(x / 31.0 + 1.3));
        Fill(I, x, Top, 1, I.Height - Top, {14, 18, 30, 255});
    }
    return I;
}

// The game's emblem for the log-on screen: a bronze ring on a dark disc with a "V" of two
// strokes, on a transparent ground (Wide x Tall; the emblem fills the shorter side).
FToolImage Emblem(int Wide, int Tall) {
    FToolImage I(Wide, Tall);
    const double CX = Wide / 2.0, CY = Tall / 2.0, R = std::min(Wide, Tall) / 2.0 - 2;
    // Distance from (X, Y) to the segment A-B.
    auto Segment = [](double X, double Y, double AX, double AY, double BX, double BY) {
        const double DX = BX - AX, DY = BY - AY;
        double T = ((X - AX) * DX + (Y - AY) * DY) / (DX * DX + DY * DY);
        T = std::max(0.0, std::min(1.0, T));
        const double PX = AX + T * DX - X, PY = AY + T * DY - Y;
        return std::sqrt(PX * PX + PY * PY);
    };
    for (int y = 0; y < Tall; y++) {
        for (int x = 0; x < Wide; x++) {
            const double D = std::sqrt((x - CX) * (x - CX) + (y - CY) * (y - CY));
            if (D > R) continue;
            const double Shade = 1.0 - 0.5 * (y - (CY - R)) / (2 * R);
            int Red = (int)(26 * Shade), Green = (int)(30 * Shade), Blue = (int)(52 * Shade);
            if (D > R * 0.86) Red = (int)(200 * Shade), Green = (int)(164 * Shade), Blue = (int)(96 * Shade);
            const double Stroke = R * 0.09;
            const double Left = Segment(x, y, CX - R * 0.45, CY - R * 0.45, CX, CY + R * 0.5);
            const double Right = Segment(x, y, CX + R * 0.45, CY - R * 0.45, CX, CY + R * 0.5);
            if (std::min(Left, Right) < Stroke) Red = 236, Green = 214, Blue = 160;
            I.Set(x, y, (uint8_t)Red, (uint8_t)Green, (uint8_t)Blue, 255);
        }
    }
    return I;
}

// The chat window's panel pieces stack on each other, so only the outer pieces have edges:
// an opaque night-blue ground, a bronze rule along the top of the top band and of the
// bottom panel, and side rules on every piece.
FToolImage ChatPanelPiece(int W, int H, bool bTopRule) {
    FToolImage I(W, H);
    Fill(I, 0, 0, W, H, {16, 20, 34, 255});
    Fill(I, 0, 0, 1, H, {120, 108, 84, 255});
    Fill(I, W - 1, 0, 1, H, {60, 54, 42, 255});
    if (bTopRule) Fill(I, 0, 0, W, 1, {150, 132, 96, 255});
    return I;
}

// A soft round glow, brightest in the middle, for pulsing buttons.
FToolImage Glow(int W, int H) {
    FToolImage I(W, H);
    const double CX = (W - 1) / 2.0, CY = (H - 1) / 2.0, R = std::min(W, H) / 2.0;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const double D = std::sqrt((X - CX) * (X - CX) + (Y - CY) * (Y - CY)) / R;
            const double A = D >= 1.0 ? 0.0 : (1.0 - D) * (1.0 - D);
            I.Set(X, Y, 255, 236, 170, (uint8_t)(A * 255.0));
        }
    return I;
}

// A tree's expand/collapse button: a framed square with a plus (closed) or a minus (open).
FToolImage TreeSign(int W, int H, bool bPlus) {
    FToolImage I(W, H);
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const bool Edge = X == 0 || Y == 0 || X == W - 1 || Y == H - 1;
            if (Edge) I.Set(X, Y, 176, 164, 120, 255);
            else I.Set(X, Y, 34, 36, 44, 235);
        }
    const int CX = W / 2, CY = H / 2;
    for (int X = 3; X < W - 3; X++) I.Set(X, CY, 236, 226, 190, 255);
    if (bPlus)
        for (int Y = 3; Y < H - 3; Y++) I.Set(CX, Y, 236, 226, 190, 255);
    return I;
}

// The scroll bar's pieces: arrow buttons (a bronze square with a light triangle; the
// pressed "On" look lighter) and the thumb's three pieces, 15 wide, rounded at the caps and
// shaded from a lit left edge to a dark right one, so the middle tiles without seams.
FToolImage ScrollArrowButton(int W, int H, bool bUp, bool bPressed) {
    FToolImage I(W, H);
    if (bPressed) Gradient(I, {150, 132, 96, 255}, {104, 90, 64, 255});
    else Gradient(I, {104, 92, 68, 255}, {56, 48, 36, 255});
    Frame(I, {186, 168, 126, 255}, {22, 18, 14, 255});
    const int CX = W / 2, Rows = std::max(2, (H - 6) / 2), Top = (H - Rows) / 2;
    for (int R = 0; R < Rows; R++) {
        const int Half = R, Y = bUp ? Top + R : Top + Rows - 1 - R;
        Fill(I, CX - Half, Y, 2 * Half + 1, 1, bPressed ? FRGBA{255, 246, 214, 255} : FRGBA{232, 216, 172, 255});
    }
    return I;
}

// The lobby's view buttons: a round bronze button with a light glyph, a triangle pointing left
// or right (turn) or a plus or minus sign (close-up on and off); "_click" is the pressed look.
FToolImage LobbyViewButton(int W, int H, const std::string& Leaf) {
    FToolImage I(W, H);
    const bool bPressed = Leaf.find("_click") != std::string::npos;
    const FRGBA Face = bPressed ? FRGBA{150, 132, 96, 255} : FRGBA{96, 84, 62, 255};
    const FRGBA Rim{200, 180, 132, 255}, Glyph = bPressed ? FRGBA{255, 246, 214, 255} : FRGBA{232, 216, 172, 255};
    const float CX = (W - 1) / 2.f, CY = (H - 1) / 2.f, R = std::min(W, H) / 2.f - 1.f;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const float D = std::hypot(X - CX, Y - CY);
            if (D <= R - 2.f) Fill(I, X, Y, 1, 1, Face);
            else if (D <= R) Fill(I, X, Y, 1, 1, Rim);
        }
    const int MX = W / 2, MY = H / 2, Size = std::min(W, H) / 4;
    if (Leaf.compare(0, 4, "left") == 0 || Leaf.compare(0, 5, "right") == 0) {
        const bool bLeft = Leaf[0] == 'l';
        for (int C = 0; C < Size; C++) {
            const int X = bLeft ? MX - Size / 2 + C : MX + Size / 2 - C;
            Fill(I, X, MY - C, 1, 2 * C + 1, Glyph);
        }
    } else {
        Fill(I, MX - Size, MY - 1, 2 * Size + 1, 3, Glyph);
        if (Leaf.compare(0, 6, "zoomin") == 0) Fill(I, MX - 1, MY - Size, 3, 2 * Size + 1, Glyph);
    }
    return I;
}

FToolImage SliderThumbPiece(int W, int H, int Part) {  // 0 top cap, 1 middle, 2 bottom cap
    FToolImage I(W, H);
    const FRGBA Edge{28, 24, 18, 255};
    for (int X = 0; X < W; X++) {
        FRGBA C = Mix({176, 158, 118, 255}, {88, 76, 56, 255}, W > 1 ? (double)X / (W - 1) : 0.0);
        if (X == 1) C = {214, 198, 156, 255};
        if (X == 0 || X == W - 1) C = Edge;
        Fill(I, X, 0, 1, H, C);
    }
    if (Part == 1) return I;
    // The cap: a dark rim row with its two corners cut away, and a lit row under it.
    const int Rim = Part == 0 ? 0 : H - 1, Inner = Part == 0 ? 1 : H - 2;
    Fill(I, 0, Rim, W, 1, {0, 0, 0, 0});
    Fill(I, 2, Rim, W - 4, 1, Edge);
    I.Set(0, Inner, 0, 0, 0, 0);
    I.Set(W - 1, Inner, 0, 0, 0, 0);
    I.Set(1, Inner, Edge.R, Edge.G, Edge.B, 255);
    I.Set(W - 2, Inner, Edge.R, Edge.G, Edge.B, 255);
    if (Part == 0) Fill(I, 2, Inner, W - 4, 1, {226, 210, 168, 255});
    return I;
}

// One piece of the tooltip's nine-piece frame: 1 to 9 run left to right, top to bottom
// (corners, edges and centre), each 8 x 8 and stretched by the painter where it is an edge.
FToolImage TooltipPiece(int Piece) {
    FToolImage I(8, 8);
    const int Row = (Piece - 1) / 3, Col = (Piece - 1) % 3;
    for (int Y = 0; Y < 8; Y++)
        for (int X = 0; X < 8; X++) {
            const bool Top = Row == 0 && Y == 0, Bottom = Row == 2 && Y == 7;
            const bool Left = Col == 0 && X == 0, Right = Col == 2 && X == 7;
            if ((Top || Bottom) && (Left || Right)) continue;  // rounded corner
            if (Top || Bottom || Left || Right) I.Set(X, Y, 176, 164, 120, 255);
            else I.Set(X, Y, 18, 20, 28, 255);
        }
    return I;
}

// A title bar's minimise or close button: the button with its mark, a bar along the bottom
// (minimise) or a cross (close); the pressed one ("...OnBtn") sunk, the mark one pixel lower.
FToolImage TitleBarButton(int W, int H, bool bClose, EButtonState S) {
    FToolImage I = Button(W, H, S);
    const double D = S == BS_Down ? 1.0 : 0.0, Half = std::max(0.7, W / 15.0 * 0.8);
    const FRGBA Mark{240, 228, 196, 255};
    if (bClose) {
        PictoLine(I, W * 0.3, H * 0.3 + D, W * 0.7, H * 0.7 + D, Half, Mark);
        PictoLine(I, W * 0.7, H * 0.3 + D, W * 0.3, H * 0.7 + D, Half, Mark);
    } else {
        PictoLine(I, W * 0.28, H * 0.68 + D, W * 0.72, H * 0.68 + D, Half, Mark);
    }
    return I;
}

// A piece of a title bar that the frame control tiles: Part 0 starts the bar, 1 is the
// stretch in the middle (no edges across it, so tiling shows no seams), 2 ends it. A piece
// taller than wide belongs to a vertical bar.
// Orient: 1 a bar that runs down, 0 one that runs across, -1 the longer side decides.
FToolImage TitlePiece(int W, int H, int Part, int Orient = -1) {
    FToolImage I(W, H);
    const bool Vertical = Orient < 0 ? H > W : Orient == 1;
    const int Len = Vertical ? H : W, Across = Vertical ? W : H;
    const FRGBA Top = {112, 94, 62, 255}, Bottom = {58, 46, 30, 255};
    const FRGBA Light = {196, 176, 124, 255}, Dark = {28, 22, 14, 255};
    for (int a = 0; a < Across; a++) {
        const FRGBA C = Mix(Top, Bottom, Across > 1 ? (double)a / (Across - 1) : 0.0);
        const FRGBA E = a == 0 ? Light : a == Across - 1 ? Dark : C;
        for (int l = 0; l < Len; l++) {
            FRGBA P = E;
            if (a > 0 && a < Across - 1) {
                if (Part == 0 && l == 0) P = Light;
                if (Part == 2 && l == Len - 1) P = Dark;
            }
            if (Vertical) I.Set(a, l, P.R, P.G, P.B, P.A);
            else I.Set(l, a, P.R, P.G, P.B, P.A);
        }
    }
    return I;
}

// A frame of the cool-down sweep: the part of the cool-down still to come, from the clock
// hand at Degrees (clockwise from twelve o'clock) round to twelve, is shaded dark; a thin
// light hand marks the edge. Frame 0 is dark all over, frame 359 almost clear.
FToolImage CoolTimeSweep(int W, int H, int Degrees) {
    FToolImage I(W, H);
    const double CX = W / 2.0, CY = H / 2.0;
    const double Pi = 3.14159265358979323846;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const double DX = X + 0.5 - CX, DY = Y + 0.5 - CY;
            double A = std::atan2(DX, -DY) * 180.0 / Pi;  // 0 at twelve, clockwise
            if (A < 0) A += 360.0;
            if (A >= Degrees) I.Set(X, Y, 0, 0, 0, 150);
            // The hand: pixels within half a pixel of the ray at Degrees.
            const double R = std::sqrt(DX * DX + DY * DY);
            const double HA = Degrees * Pi / 180.0;
            const double Across = std::fabs(DX * std::cos(HA) + DY * std::sin(HA));
            const double Along = DX * std::sin(HA) - DY * std::cos(HA);
            if (Degrees > 0 && Across < 0.6 && Along > 0 && R < std::min(CX, CY)) I.Set(X, Y, 250, 236, 190, 200);
        }
    return I;
}

// A frame of the flash at the end of a cool-down (N 1 to 9): a light ring that widens and
// fades.
FToolImage CoolTimeEnd(int W, int H, int N) {
    FToolImage I(W, H);
    const double CX = (W - 1) / 2.0, CY = (H - 1) / 2.0, Max = std::min(W, H) / 2.0;
    const double Ring = Max * N / 9.0, Fade = 1.0 - (N - 1) / 9.0;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const double D = std::sqrt((X - CX) * (X - CX) + (Y - CY) * (Y - CY));
            const double Band = std::max(0.0, 1.0 - std::fabs(D - Ring) / 3.0);
            const double Fill = D < Ring ? 0.35 : 0.0;
            const double A = std::min(1.0, Band + Fill) * Fade;
            if (A > 0) I.Set(X, Y, 255, 248, 210, (uint8_t)(A * 230.0));
        }
    return I;
}

// The candidate list's frame: a left strip with the row keys (short frame "1".."9" on nine rows
// of 15 pixels from y 1; tall frame "0".."9" on ten rows, the input-method boxes move its first
// row to the bottom), its dimmed twin for empty rows, a centre piece stretched across and a
// right edge. The short pieces are 136 pixels tall, the tall ones 151.
FToolImage CandidatePiece(const std::string& Leaf, int W, int H) {
    const bool bTall = !Leaf.empty() && Leaf.back() == '2';
    const bool bLeft = Leaf.compare(0, 4, "left") == 0, bRight = Leaf.compare(0, 5, "right") == 0;
    const bool bDisabled = Has(Leaf, "disable");
    if (W <= 0) W = bLeft ? 11 : bRight ? 4 : 12;
    if (H <= 0) H = bTall ? 151 : 136;
    FToolImage I(W, H);
    const FRGBA Ground{18, 22, 34, 255}, Edge{150, 136, 100, 255}, Shade{60, 54, 42, 255};
    Fill(I, 0, 0, W, H, Ground);
    Fill(I, 0, 0, W, 1, Edge);
    Fill(I, 0, H - 1, W, 1, Shade);
    if (bRight) Fill(I, W - 1, 0, 1, H, Shade);
    if (bLeft) {
        Fill(I, 0, 0, 1, H, Edge);
        Fill(I, 1, 1, 9, H - 2, bDisabled ? FRGBA{34, 34, 38, 255} : FRGBA{40, 36, 28, 255});
        const FRGBA Ink = bDisabled ? FRGBA{84, 84, 88, 255} : FRGBA{226, 204, 140, 255};
        const int Rows = bTall ? 10 : 9;
        for (int r = 0; r < Rows; r++) {
            const int Digit = bTall ? r : r + 1;
            const int OX = 2, OY = 1 + r * 15 + 2;  // 3x5 glyph at scale 2 (6x10) in a 9x15 cell
            for (int y = 0; y < 5; y++)
                for (int x = 0; x < 3; x++)
                    if (GDigitRows[Digit][y][x] == '#') Fill(I, OX + x * 2, OY + y * 2, 2, 2, Ink);
        }
    }
    return I;
}

// The overlay of an effect icon whose time is not told: a see-through dark veil with
// diagonal stripes, so the icon stays recognisable under it.
FToolImage HiddenTimeVeil(int W, int H) {
    FToolImage I(W, H);
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            if ((X + Y) % 6 < 2) I.Set(X, Y, 200, 60, 60, 150);
            else I.Set(X, Y, 20, 10, 30, 90);
        }
    return I;
}

// The list pieces: a header tab piece (0 left, 1 middle, 2 right; pressed darker), the
// faint band of striped rows, and the selection bar with its fading end.
FToolImage ListHeaderPiece(int W, int H, int Part, bool bDown, bool bOver) {
    FToolImage I(W, H);
    FRGBA Top = bDown ? FRGBA{44, 38, 30, 255} : FRGBA{92, 80, 58, 255};
    FRGBA Bottom = bDown ? FRGBA{70, 60, 44, 255} : FRGBA{46, 40, 30, 255};
    if (bOver) Top = {124, 108, 76, 255}, Bottom = {62, 54, 40, 255};
    Gradient(I, Top, Bottom);
    Fill(I, 0, 0, W, 1, bDown ? FRGBA{30, 26, 20, 255} : FRGBA{168, 150, 110, 255});
    Fill(I, 0, H - 1, W, 1, {24, 20, 16, 255});
    if (Part == 0) Fill(I, 0, 0, 1, H, {150, 134, 100, 255});
    if (Part == 2) Fill(I, W - 1, 0, 1, H, {24, 20, 16, 255});
    return I;
}

FToolImage ListSelection(int W, int H, bool bEnd) {
    FToolImage I(W, H);
    for (int X = 0; X < W; X++) {
        const double Fade = bEnd ? 1.0 - (double)X / W : 1.0;
        for (int Y = 0; Y < H; Y++) {
            const FRGBA C = Mix({150, 120, 60, 255}, {90, 70, 34, 255}, H > 1 ? (double)Y / (H - 1) : 0.0);
            I.Set(X, Y, C.R, C.G, C.B, (uint8_t)(190 * Fade));
        }
    }
    return I;
}

// An item icon of the sample game: a dark slot with a simple picture of the thing its name
// says (sword, staff, cap, shield, potion, scroll, ring, herb, arrow, key, map).
FToolImage ItemIcon(int W, int H, const std::string& L) {
    FToolImage I(W, H);
    Gradient(I, {46, 44, 52, 255}, {22, 20, 26, 255});
    Frame(I, {120, 110, 90, 255}, {10, 10, 12, 255});
    const double S = std::min(W, H) / 32.0;
    auto Disc = [&](double CX, double CY, double R, FRGBA C) {
        for (int Y = 0; Y < H; Y++)
            for (int X = 0; X < W; X++)
                if ((X + 0.5 - CX * S) * (X + 0.5 - CX * S) + (Y + 0.5 - CY * S) * (Y + 0.5 - CY * S) <= R * R * S * S)
                    I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
    };
    auto Line = [&](double X0, double Y0, double X1, double Y1, double Half, FRGBA C) {
        const double DX = X1 - X0, DY = Y1 - Y0, Len2 = DX * DX + DY * DY;
        for (int Y = 0; Y < H; Y++)
            for (int X = 0; X < W; X++) {
                const double PX = (X + 0.5) / S, PY = (Y + 0.5) / S;
                double T = Len2 > 0 ? ((PX - X0) * DX + (PY - Y0) * DY) / Len2 : 0;
                T = std::clamp(T, 0.0, 1.0);
                const double QX = X0 + T * DX - PX, QY = Y0 + T * DY - PY;
                if (QX * QX + QY * QY <= Half * Half) I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
            }
    };
    auto Box = [&](double X0, double Y0, double X1, double Y1, FRGBA C) {
        Fill(I, (int)(X0 * S), (int)(Y0 * S), (int)((X1 - X0) * S), (int)((Y1 - Y0) * S), C);
    };
    if (Has(L, "sword")) {
        Line(8, 24, 24, 8, 1.6, {214, 208, 180, 255});
        Line(6, 20, 12, 26, 1.2, {170, 130, 50, 255});
        Line(4, 28, 8, 24, 1.4, {110, 70, 40, 255});
    } else if (Has(L, "staff")) {
        Line(7, 27, 23, 9, 1.5, {140, 96, 50, 255});
        Disc(24, 8, 4, {120, 200, 255, 255});
    } else if (Has(L, "cap")) {
        Disc(16, 18, 9, {150, 104, 60, 255});
        Box(5, 18, 27, 23, {120, 80, 44, 255});
    } else if (Has(L, "shield")) {
        Box(8, 6, 24, 18, {150, 156, 170, 255});
        Disc(16, 17, 8, {150, 156, 170, 255});
        Line(16, 8, 16, 24, 1.0, {90, 96, 110, 255});
    } else if (Has(L, "potion")) {
        const FRGBA C = Has(L, "red") ? FRGBA{210, 40, 50, 255} : FRGBA{50, 90, 220, 255};
        Box(13, 5, 19, 12, {200, 200, 210, 255});
        Disc(16, 19, 8, C);
        Disc(13, 16, 2, {255, 255, 255, 200});
    } else if (Has(L, "scroll")) {
        Box(8, 8, 24, 24, {226, 208, 160, 255});
        Box(6, 6, 26, 9, {190, 160, 110, 255});
        Box(6, 23, 26, 26, {190, 160, 110, 255});
        for (int R = 12; R < 22; R += 3) Box(10, R, 22, R + 1, {120, 100, 70, 255});
    } else if (Has(L, "ring")) {
        Disc(16, 17, 9, {200, 120, 60, 255});
        Disc(16, 17, 6, {34, 32, 38, 255});
        Disc(16, 8, 3, {120, 230, 160, 255});
    } else if (Has(L, "herb")) {
        Line(16, 27, 16, 12, 1.0, {70, 130, 50, 255});
        Disc(11, 12, 5, {80, 170, 70, 255});
        Disc(21, 12, 5, {80, 170, 70, 255});
        Disc(16, 8, 5, {100, 190, 80, 255});
    } else if (Has(L, "arrow")) {
        for (int K = 0; K < 3; K++) {
            Line(6 + K * 4, 26, 20 + K * 4, 8, 0.8, {170, 130, 80, 255});
            Line(20 + K * 4, 8, 22 + K * 4, 5, 1.4, {200, 200, 210, 255});
        }
    } else if (Has(L, "key")) {
        Disc(10, 12, 5, {200, 204, 214, 255});
        Disc(10, 12, 2, {34, 32, 38, 255});
        Line(13, 15, 25, 27, 1.3, {200, 204, 214, 255});
        Line(21, 23, 24, 20, 1.0, {200, 204, 214, 255});
    } else if (Has(L, "map")) {
        Box(6, 7, 26, 25, {214, 196, 146, 255});
        Line(9, 20, 15, 12, 0.7, {150, 60, 50, 255});
        Line(15, 12, 22, 17, 0.7, {150, 60, 50, 255});
        Disc(22, 17, 1.5, {180, 30, 30, 255});
    } else {
        Disc(16, 16, 8, {180, 170, 140, 255});
    }
    return I;
}

// The server list's mark for a server that queues its log-ons: an hourglass with bronze caps,
// pale glass and sand running from the upper bulb into the lower one, on a clear ground.
FToolImage Sandglass(int W, int H) {
    FToolImage I(W, H);
    const FRGBA Cap{200, 164, 96, 255}, Glass{200, 214, 230, 150}, Sand{236, 190, 90, 255};
    const int CapH = std::max(1, H / 8);
    Fill(I, 0, 0, W, CapH, Cap);
    Fill(I, 0, H - CapH, W, CapH, Cap);
    const int Top = CapH, Bottom = H - CapH, Middle = H / 2;
    const double Half = (W - 2) / 2.0, CX = (W - 1) / 2.0;
    for (int Y = Top; Y < Bottom; Y++) {
        // The bulbs narrow linearly to a one-pixel neck at the middle row.
        const double T = std::fabs((Y + 0.5) - Middle) / std::max(1.0, (double)(Middle - Top));
        const double Reach = std::max(0.5, Half * std::min(1.0, T));
        for (int X = 0; X < W; X++) {
            if (std::fabs(X - CX) > Reach) continue;
            // Sand: the lower part of the upper bulb, the bottom of the lower bulb, and the
            // thread through the neck.
            const bool bUpperSand = Y < Middle && Y >= Top + (Middle - Top) / 2;
            const bool bLowerSand = Y >= Middle && Y >= Bottom - (Bottom - Middle) / 3;
            const bool bThread = Y >= Middle - 1 && Y < Bottom && std::fabs(X - CX) < 0.6;
            const FRGBA C = bUpperSand || bLowerSand || bThread ? Sand : Glass;
            I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
        }
    }
    return I;
}

// The combo box's drop-down arrow, 15 x 15 (normal and pressed).
FToolImage DropArrowButton(bool bDown) {
    FToolImage Arrow = Button(15, 15, bDown ? BS_Down : BS_Normal);
    for (int R = 0; R < 4; R++)  // a downward triangle
        Fill(Arrow, 4 + R + bDown, 6 + R + bDown, 7 - 2 * R, 1, {230, 220, 190, 255});
    return Arrow;
}

// A lighter copy: every colour a quarter of the way to white, alpha kept.
FToolImage Lit(FToolImage I) {
    for (int y = 0; y < I.Height; y++)
        for (int x = 0; x < I.Width; x++) {
            uint8_t* P = I.At(x, y);
            for (int c = 0; c < 3; c++) P[c] = (uint8_t)(P[c] + (255 - P[c]) / 4);
        }
    return I;
}

// Draws a texture for a name that has no drawing of its own.
FToolImage ByName(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    const uint32_t Seed = Hash(Name);
    if (std::optional<FToolImage> Drawn = DrawByAreaDrawers(Name, W, H)) return std::move(*Drawn);
    // The hover look of a control, "<name>_over": its normal look, lit. (Buttons load it
    // beside their normal image.)
    if (Leaf.size() > 5 && Leaf.compare(Leaf.size() - 5, 5, "_over") == 0)
        return Lit(ByName(Name.substr(0, Name.size() - 5), W, H));
    if (Leaf == "downbutton" || Leaf == "downbutton_down") return DropArrowButton(Leaf != "downbutton");
    // An outline goes round what is drawn under it (an icon, a menu entry): a frame, clear
    // inside.
    if (Has(Leaf, "outline")) {
        FToolImage I(W > 0 ? W : 34, H > 0 ? H : 34);
        if (Has(Leaf, "down")) Frame(I, {236, 206, 120, 255}, {236, 206, 120, 255});
        else Frame(I, {150, 136, 100, 255}, {60, 54, 42, 255});
        return I;
    }
    if (L == "symbol.sandglass") return Sandglass(W > 0 ? W : 10, H > 0 ? H : 12);
    if (Has(L, ".listctrl.tab") && Leaf.size() >= 4 && Leaf[3] >= '1' && Leaf[3] <= '3')
        return ListHeaderPiece(W > 0 ? W : 8, H > 0 ? H : 19, Leaf[3] - '1', Has(Leaf, "down"), Has(Leaf, "over"));
    if (Has(L, ".chatwnd.chatting_back") && Leaf != "chatting_back5")
        return ChatPanelPiece(W > 0 ? W : 348, H > 0 ? H : 15, Leaf == "chatting_back2" || Leaf == "chatting_back1");
    if (Leaf == "chatting_system") return ChatPanelPiece(W > 0 ? W : 348, H > 0 ? H : 128, true);
    if (Leaf == "textbackline") {
        FToolImage I(W > 0 ? W : 8, H > 0 ? H : 15);
        Fill(I, 0, 0, I.Width, I.Height, {255, 255, 255, 20});
        return I;
    }
    if (Leaf == "treeplus" || Leaf == "treeminus") return TreeSign(W > 0 ? W : 11, H > 0 ? H : 11, Leaf == "treeplus");
    if (Has(L, ".scrollbar.")) {
        if (Leaf == "sliderbartop" || Leaf == "sliderbarcenter" || Leaf == "sliderbarbottom")
            return SliderThumbPiece(W > 0 ? W : 15, H > 0 ? H : 8, Leaf == "sliderbartop" ? 0 : Leaf == "sliderbarcenter" ? 1 : 2);
        if (Leaf.compare(0, 9, "scrollbar") == 0 && (Has(Leaf, "upbtn") || Has(Leaf, "uponbtn") || Has(Leaf, "downbtn") || Has(Leaf, "downonbtn")))
            return ScrollArrowButton(W > 0 ? W : 15, H > 0 ? H : 15, Has(Leaf, "up"), Has(Leaf, "onbtn"));
    }
    if (Has(L, ".lobbywnd.") && (Leaf.compare(0, 4, "left") == 0 || Leaf.compare(0, 5, "right") == 0 ||
                                  Leaf.compare(0, 4, "zoom") == 0))
        return LobbyViewButton(W > 0 ? W : 44, H > 0 ? H : 44, Leaf);
    if (Leaf == "textselect" || Leaf == "textselect2")
        return ListSelection(W > 0 ? W : (Leaf == "textselect" ? 16 : 32), H > 0 ? H : 13, Leaf == "textselect2");
    if (L.compare(0, 10, "icon.item.") == 0) return ItemIcon(W > 0 ? W : 32, H > 0 ? H : 32, Leaf);
    // The selection frame of an item slot: a light two-pixel border, clear inside.
    if (Leaf == "item_click") {
        FToolImage I(W > 0 ? W : 34, H > 0 ? H : 34);
        Fill(I, 0, 0, I.Width, 2, {236, 206, 120, 255});
        Fill(I, 0, I.Height - 2, I.Width, 2, {236, 206, 120, 255});
        Fill(I, 0, 0, 2, I.Height, {236, 206, 120, 255});
        Fill(I, I.Width - 2, 0, 2, I.Height, {236, 206, 120, 255});
        return I;
    }
    // Cool-time frames: "cooltimeend00N" (the flash) and "cooltimeN" (the sweep).
    if (Leaf.compare(0, 11, "cooltimeend") == 0 && Leaf.size() > 11 && std::isdigit((unsigned char)Leaf.back()))
        return CoolTimeEnd(W > 0 ? W : 32, H > 0 ? H : 32, std::clamp(Leaf.back() - '0', 1, 9));
    if (Leaf.compare(0, 8, "cooltime") == 0 && Leaf.size() > 8 && Leaf.size() <= 11 &&
        Leaf.find_first_not_of("0123456789", 8) == std::string::npos)
        return CoolTimeSweep(W > 0 ? W : 32, H > 0 ? H : 32, std::clamp(std::stoi(Leaf.substr(8)), 0, 359));
    if (Leaf.size() == 8 && Leaf.compare(0, 7, "tooltip") == 0 && Leaf[7] >= '1' && Leaf[7] <= '9')
        return TooltipPiece(Leaf[7] - '0');
    if (Has(Leaf, "glow")) return Glow(W > 0 ? W : 128, H > 0 ? H : 128);
    if (Leaf == "debuff") return HiddenTimeVeil(W > 0 ? W : 26, H > 0 ? H : 26);
    if (Has(L, ".candidatewnd.")) return CandidatePiece(Leaf, W, H);
    if (Leaf == "framebackleft" || Leaf == "framebackmid" || Leaf == "framebackright")
        // The title bar runs across, though its end pieces (16 x 20) are taller than wide.
        return TitlePiece(W > 0 ? W : 16, H > 0 ? H : 20, Leaf == "framebackleft" ? 0 : Leaf == "framebackmid" ? 1 : 2, 0);
    // The small title bars are pieces of a bar shorter than it is thick: "smallbar_hN" (8 x
    // 12) of one across the top, drawn right to left from 1 to 3; "smallbarN" (12 x 8) of
    // one down the side, top to bottom.
    if (Leaf.compare(0, 8, "smallbar") == 0 && !Leaf.empty() && Leaf.back() >= '1' && Leaf.back() <= '3') {
        const bool bAcross = Leaf.compare(0, 10, "smallbar_h") == 0;
        const int Piece = Leaf.back() - '1';
        return TitlePiece(W > 0 ? W : (bAcross ? 8 : 12), H > 0 ? H : (bAcross ? 12 : 8), bAcross ? 2 - Piece : Piece,
                          bAcross ? 0 : 1);
    }
    if (Has(L, ".framectrl.") && (Leaf.compare(0, 9, "framemini") == 0 || Leaf.compare(0, 10, "frameclose") == 0)) {
        const EButtonState S = Has(Leaf, "onbtn") ? BS_Down : Has(Leaf, "_over") ? BS_Over : BS_Normal;
        return TitleBarButton(W > 0 ? W : 15, H > 0 ? H : 15, Leaf.compare(0, 10, "frameclose") == 0, S);
    }
    // A name ending in "back" is the panel behind a button ("lobby_startbtnback"), not a button.
    const bool bPanel = Leaf.size() >= 4 && Leaf.compare(Leaf.size() - 4, 4, "back") == 0;
    const bool bButton = !bPanel && (Has(Leaf, "btn") || Has(Leaf, "button") || Has(L, ".button."));
    if (bButton) {
        EButtonState S = BS_Normal;
        if (Has(Leaf, "disable")) S = BS_Disabled;
        else if (Has(Leaf, "down") || Has(Leaf, "push") || Has(Leaf, "click")) S = BS_Down;
        else if (Has(Leaf, "over") || Has(Leaf, "on")) S = BS_Over;
        return Button(W > 0 ? W : 64, H > 0 ? H : 32, S);
    }
    // A back made to its window's size carries the window's frame; one without a size may be
    // drawn repeated over a larger window, so it has no edges to repeat.
    if (Has(Leaf, "back") || Has(Leaf, "bg") || Has(Leaf, "wnd") || Has(Leaf, "window"))
        return W > 0 && H > 0 ? Panel(W, H, Seed) : Background(W > 0 ? W : 256, H > 0 ? H : 256, Seed);
    if (Has(Leaf, "bar") || Has(Leaf, "gauge")) return Bar(W > 0 ? W : 16, H > 0 ? H : 16, Seed, Leaf);
    if (Has(Leaf, "icon")) return Icon(W > 0 ? W : 32, H > 0 ? H : 32, Seed);
    return Generic(W > 0 ? W : 32, H > 0 ? H : 32, Seed);
}

bool MakeDirs(const std::string& Path) {
    std::error_code Ec;
    std::filesystem::create_directories(Path, Ec);
    return std::filesystem::is_directory(Path, Ec);
}

// Canonical spelling per folder and file, so names that differ in case share one file.
struct FNameTable {
    std::map<std::string, std::string> Spelling;
    std::string Canon(const std::string& Key, const std::string& Given) {
        auto It = Spelling.find(Lower(Key));
        if (It != Spelling.end()) return It->second;
        Spelling[Lower(Key)] = Given;
        return Given;
    }
};

bool Write(const std::string& Root, FNameTable& Names, const std::string& Dotted, const FToolImage& Img,
           std::set<std::string>& Done) {
    if (Done.count(Lower(Dotted))) return true;
    std::vector<std::string> Parts;
    std::stringstream SS(Dotted);
    std::string P;
    while (std::getline(SS, P, '.')) {
        if (P.empty() || P == ".." || P.find('/') != std::string::npos || P.find('\\') != std::string::npos) {
            fprintf(stderr, "velpane-texgen: skipping bad name %s\n", Dotted.c_str());
            return true;
        }
        Parts.push_back(P);
    }
    if (Parts.size() < 2) return true;
    std::string Dir = Root, Key;
    for (size_t i = 0; i + 1 < Parts.size(); i++) {
        Key += Parts[i] + "/";
        const std::string C = Names.Canon(Key, Parts[i]);
        Dir += "/" + C;
    }
    if (!MakeDirs(Dir)) {
        fprintf(stderr, "velpane-texgen: cannot make %s\n", Dir.c_str());
        return false;
    }
    Done.insert(Lower(Dotted));
    return ToolWritePNG(Dir + "/" + Parts.back() + ".png", Img);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        fprintf(stderr, "usage: velpane-texgen ROOT [LIST...]\n");
        return 2;
    }
    const std::string Root = argv[1];
    if (!MakeDirs(Root)) {
        fprintf(stderr, "velpane-texgen: cannot make %s\n", Root.c_str());
        return 1;
    }
    FNameTable Names;
    std::set<std::string> Done;
    bool Ok = true;
    // Drawn to measure.
    Ok &= Write(Root, Names, "TOV.cbui13", DigitStrip(5, 5), Done);
    Ok &= Write(Root, Names, "Q5UI.Velpane.Number", DigitStrip(8, 8), Done);
    Ok &= Write(Root, Names, "Q5UI_VD3.Etc.XLargeNumber", DigitStrip(11, 14), Done);
    Ok &= Write(Root, Names, "Q5UI_VD3.LoginWnd.logon_back", LogonBack(), Done);
    Ok &= Write(Root, Names, "Q5Font.start_logo-k", Emblem(256, 256), Done);
    Ok &= Write(Root, Names, "Q5Font.start_minilogo-k", Emblem(232, 120), Done);
    Ok &= Write(Root, Names, "Q5Font.replay_logo-k", Emblem(256, 64), Done);
    const char* States[] = {"", "_Over", "_Down", "_Disable"};
    for (int s = 0; s < 4; s++) {
        Ok &= Write(Root, Names, std::string("Q5UI_VD3.Button.Btn1_Normal") + States[s], Button(76, 23, (EButtonState)s), Done);
        Ok &= Write(Root, Names, std::string("Q5UI_VD3.Button.BigButton") + States[s], Button(128, 32, (EButtonState)s), Done);
        Ok &= Write(Root, Names, std::string("Q5UI_VD3.Button.SmallButton2") + States[s], Button(66, 21, (EButtonState)s), Done);
    }
    Ok &= Write(Root, Names, "Q5UI_VD3.Button.Btn1_NormalOn", Button(76, 23, BS_Over), Done);
    Ok &= Write(Root, Names, "Q5UI_VD3.Frame.WindowBack", Background(256, 256, 7), Done);
    {
        FToolImage Title(256, 24);
        Gradient(Title, {110, 92, 60, 255}, {60, 48, 30, 255});
        Frame(Title, {190, 170, 120, 255}, {30, 24, 16, 255});
        Ok &= Write(Root, Names, "Q5UI_VD3.Frame.TitleBar", Title, Done);
        FToolImage Edit(64, 16);
        Gradient(Edit, {12, 12, 16, 255}, {22, 22, 28, 255});
        Frame(Edit, {40, 40, 44, 255}, {110, 104, 90, 255});
        Ok &= Write(Root, Names, "Q5UI_VD3.Etc.EditBack", Edit, Done);
    }
    // The edit box frame: left cap, middle and right cap of 8 x 17, tiled across the box;
    // the "_disable" set (a box without the focus) is dimmer.
    for (int Off = 0; Off < 2; Off++) {
        const FRGBA Back0 = Off ? FRGBA{14, 14, 18, 255} : FRGBA{8, 8, 12, 255};
        const FRGBA Back1 = Off ? FRGBA{24, 24, 28, 255} : FRGBA{20, 20, 26, 255};
        const FRGBA Edge = Off ? FRGBA{84, 80, 72, 255} : FRGBA{184, 166, 120, 255};
        const FRGBA Shade = Off ? FRGBA{40, 38, 34, 255} : FRGBA{76, 66, 48, 255};
        for (int Piece = 1; Piece <= 3; Piece++) {
            FToolImage Cap(8, 17);
            Gradient(Cap, Back0, Back1);
            Fill(Cap, 0, 0, 8, 1, Edge);
            Fill(Cap, 0, 16, 8, 1, Shade);
            if (Piece == 1) Fill(Cap, 0, 0, 1, 17, Edge);
            if (Piece == 3) Fill(Cap, 7, 0, 1, 17, Shade);
            Ok &= Write(Root, Names, "Q5UI_VD3.Etc.inputbox" + std::to_string(Piece) + (Off ? "_disable" : ""), Cap, Done);
        }
    }
    // The page multi-line edit's nine-piece frame (4-pixel borders; pieces 1 to 9 left to
    // right, top to bottom): corners and edges carry the border, the centre is the field; the
    // "_disable" set (no focus) is dimmer.
    for (int Off = 0; Off < 2; Off++) {
        const FRGBA Back0 = Off ? FRGBA{14, 14, 18, 255} : FRGBA{8, 8, 12, 255};
        const FRGBA Back1 = Off ? FRGBA{24, 24, 28, 255} : FRGBA{20, 20, 26, 255};
        const FRGBA Edge = Off ? FRGBA{84, 80, 72, 255} : FRGBA{184, 166, 120, 255};
        const FRGBA Shade = Off ? FRGBA{40, 38, 34, 255} : FRGBA{76, 66, 48, 255};
        for (int Piece = 1; Piece <= 9; Piece++) {
            const int Col = (Piece - 1) % 3, Row = (Piece - 1) / 3;
            FToolImage Part(4, 4);
            Gradient(Part, Back0, Back1);
            if (Row == 0) Fill(Part, 0, 0, 4, 1, Edge);
            if (Row == 2) Fill(Part, 0, 3, 4, 1, Shade);
            if (Col == 0) Fill(Part, 0, 0, 1, 4, Edge);
            if (Col == 2) Fill(Part, 3, 0, 1, 4, Shade);
            Ok &= Write(Root, Names, "q5ui_vd3.multiedit.M_inputbox0" + std::to_string(Piece) + (Off ? "_disable" : ""),
                        Part, Done);
        }
    }
    // The combo box: box and row pieces of 8 x 17 (left cap, middle, right cap; "_disable"
    // dimmer), the row highlight (tiled) with its right end, and the 15 x 15 drop-down arrow
    // (normal and pressed).
    for (int Off = 0; Off < 2; Off++) {
        const FRGBA Back0 = Off ? FRGBA{30, 30, 32, 255} : FRGBA{16, 16, 22, 255};
        const FRGBA Back1 = Off ? FRGBA{40, 40, 42, 255} : FRGBA{30, 30, 38, 255};
        const FRGBA Edge = Off ? FRGBA{90, 90, 90, 255} : FRGBA{150, 136, 100, 255};
        const FRGBA Shade = Off ? FRGBA{50, 50, 50, 255} : FRGBA{60, 52, 38, 255};
        for (int Piece = 1; Piece <= 3; Piece++) {
            FToolImage Cap(8, 17);
            Gradient(Cap, Back0, Back1);
            Fill(Cap, 0, 0, 8, 1, Edge);
            Fill(Cap, 0, 16, 8, 1, Shade);
            if (Piece == 1) Fill(Cap, 0, 0, 1, 17, Edge);
            if (Piece == 3) Fill(Cap, 7, 0, 1, 17, Shade);
            Ok &= Write(Root, Names, "Q5UI_VD3.Etc.textbox" + std::to_string(Piece) + (Off ? "_disable" : ""), Cap, Done);
        }
    }
    {
        FToolImage Select(16, 13), SelectEnd(32, 13);
        Gradient(Select, {110, 96, 60, 200}, {70, 60, 38, 200});
        Gradient(SelectEnd, {110, 96, 60, 200}, {70, 60, 38, 200});
        for (int X = 16; X < 32; X++)  // the right end fades out
            for (int Y = 0; Y < 13; Y++) SelectEnd.Set(X, Y, 110 - (X - 16) * 2, 96 - (X - 16) * 2, 60, (uint8_t)(200 - (X - 16) * 12));
        Ok &= Write(Root, Names, "Q5UI_VD3.ListCtrl.TextSelect", Select, Done);
        Ok &= Write(Root, Names, "Q5UI_VD3.ListCtrl.TextSelect2", SelectEnd, Done);
        for (int Down = 0; Down < 2; Down++)
            Ok &= Write(Root, Names, Down ? "Q5UI_VD3.Button.downbutton_down" : "Q5UI_VD3.Button.downbutton",
                        DropArrowButton(Down), Done);
    }
    // The check box: a 12 x 12 box, with a check mark when checked, grey when it cannot be
    // used.
    for (int Look = 0; Look < 4; Look++) {
        const bool bChecked = Look & 1, bUnable = Look & 2;
        FToolImage Box(12, 12);
        Gradient(Box, bUnable ? FRGBA{44, 44, 44, 255} : FRGBA{16, 18, 24, 255}, bUnable ? FRGBA{56, 56, 56, 255} : FRGBA{34, 36, 44, 255});
        Frame(Box, bUnable ? FRGBA{100, 100, 100, 255} : FRGBA{170, 154, 116, 255}, bUnable ? FRGBA{70, 70, 70, 255} : FRGBA{110, 98, 70, 255});
        if (bChecked) {
            const FRGBA Mark = bUnable ? FRGBA{140, 140, 140, 255} : FRGBA{240, 220, 150, 255};
            const int Pts[][2] = {{2, 6}, {3, 7}, {4, 8}, {5, 7}, {6, 6}, {7, 5}, {8, 4}, {9, 3}};
            for (const auto& P : Pts) Fill(Box, P[0], P[1], 1, 2, Mark);
        }
        static const char* const Names4[4] = {"Q5UI.Control.CheckBox", "Q5UI.Control.CheckBox_Checked",
                                              "Q5UI.Control.CheckBox_Unable", "Q5UI.Control.CheckBox_Checked_unable"};
        Ok &= Write(Root, Names, Names4[Look], Box, Done);
    }
    // The radio button: a 12 x 12 ring, with a dot when chosen (RadioButton2) and empty when
    // not (RadioButton1).
    for (int Chosen = 0; Chosen < 2; Chosen++) {
        FToolImage Radio(12, 12);
        for (int Y = 0; Y < 12; Y++)
            for (int X = 0; X < 12; X++) {
                const float DX = X - 5.5f, DY = Y - 5.5f, D = std::sqrt(DX * DX + DY * DY);
                if (D <= 5.8f) Fill(Radio, X, Y, 1, 1, D >= 4.6f ? FRGBA{170, 154, 116, 255} : FRGBA{24, 26, 34, 255});
                if (Chosen && D <= 2.6f) Fill(Radio, X, Y, 1, 1, {240, 220, 150, 255});
            }
        Ok &= Write(Root, Names, Chosen ? "Q5UI_VD3.RadioCtrl.RadioButton2" : "Q5UI_VD3.RadioCtrl.RadioButton1", Radio, Done);
    }
    for (int Arg = 2; Arg < argc; Arg++) {
        std::ifstream In(argv[Arg]);
        if (!In) {
            fprintf(stderr, "velpane-texgen: cannot read %s\n", argv[Arg]);
            return 1;
        }
        std::string Line;
        while (std::getline(In, Line)) {
            const size_t Hash = Line.find('#');
            if (Hash != std::string::npos) Line.resize(Hash);
            std::stringstream SS(Line);
            std::string Name, Size;
            if (!(SS >> Name)) continue;
            int W = 0, H = 0;
            if (SS >> Size && sscanf(Size.c_str(), "%dx%d", &W, &H) != 2) W = H = 0;
            W = std::clamp(W, 0, 2048);
            H = std::clamp(H, 0, 2048);
            Ok &= Write(Root, Names, Name, ByName(Name, W, H), Done);
        }
    }
    return Ok ? 0 : 1;
}
