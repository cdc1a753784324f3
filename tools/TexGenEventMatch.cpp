// velpane-texgen's drawer for the event-match spectator view ("Q5UI_VD3.BroadcastObs.*"): the
// score bar's pieces and its large digits, the player and team panel pieces (only the part of
// a piece a panel shows carries its frame), the bars, the row numbers and the dead cross, the
// banners' pieces and their pictures (start, finish, game over, the countdown digits), drawn
// with a 5 x 7 block letter alphabet.
#include <algorithm>
#include <cstring>
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

struct FEventMatchGlyph {
    char C;
    const char* Rows[7];
};
const FEventMatchGlyph GEventMatchGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {':', {".....", "..#..", "..#..", ".....", "..#..", "..#..", "....."}},
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
};

const FEventMatchGlyph* EventMatchGlyph(char C) {
    for (const FEventMatchGlyph& G : GEventMatchGlyphs)
        if (G.C == C) return &G;
    return nullptr;
}

// The width of a text in blocks of Scale pixels: 5 per letter and 1 between letters.
int EventMatchTextWidth(const char* Text, int Scale) {
    const int N = (int)strlen(Text);
    return N ? (6 * N - 1) * Scale : 0;
}

// Block letters with a dark outline, their top left corner at (X, Y).
void EventMatchText(FToolImage& I, const char* Text, int X, int Y, int Scale, FRGBA Color) {
    const FRGBA Outline{16, 12, 8, 255};
    for (int Pass = 0; Pass < 2; Pass++) {
        int CX = X;
        for (const char* P = Text; *P; P++, CX += 6 * Scale) {
            const FEventMatchGlyph* G = EventMatchGlyph(*P);
            if (!G) continue;
            for (int r = 0; r < 7; r++)
                for (int c = 0; c < 5; c++) {
                    if (G->Rows[r][c] != '#') continue;
                    const int BX = CX + c * Scale, BY = Y + r * Scale;
                    if (Pass == 0) Fill(I, BX - 2, BY - 2, Scale + 4, Scale + 4, Outline);
                    // A lighter top half gives the letters some body.
                    else Fill(I, BX, BY, Scale, Scale, r < 3 ? Mix(Color, {255, 255, 255, 255}, 0.25) : Color);
                }
        }
    }
}

// Text centred on (CX, CY).
void EventMatchTextCentred(FToolImage& I, const char* Text, int CX, int CY, int Scale, FRGBA Color) {
    EventMatchText(I, Text, CX - EventMatchTextWidth(Text, Scale) / 2, CY - 7 * Scale / 2, Scale, Color);
}

const FRGBA EventMatchGold{214, 178, 92, 255};
const FRGBA EventMatchGoldDark{120, 96, 46, 255};
const FRGBA EventMatchTeam1{236, 62, 62, 255};    // the second team's red

// A band of a panel piece: the shown height Shown of a piece H high carries the fill and
// the frame's top and bottom lines; the rest stays clear.
FToolImage EventMatchBand(int W, int H, int Shown, FRGBA Top, FRGBA Bottom, bool bLeft, bool bRight) {
    FToolImage I(W, H);
    for (int y = 0; y < Shown; y++) Fill(I, 0, y, W, 1, Mix(Top, Bottom, Shown > 1 ? (double)y / (Shown - 1) : 0));
    Fill(I, 0, 0, W, 2, EventMatchGold);
    Fill(I, 0, Shown - 2, W, 2, EventMatchGoldDark);
    if (bLeft) Fill(I, 0, 0, 2, Shown, EventMatchGold);
    if (bRight) Fill(I, W - 2, 0, 2, Shown, EventMatchGoldDark);
    return I;
}

// The piece number (1 left, 2 middle, 3 right) at the end of a name.
int EventMatchPiece(const std::string& L) { return L.empty() ? 0 : L.back() - '0'; }

std::optional<FToolImage> EventMatchPanelPiece(const std::string& L, int W, int H) {
    const int Piece = EventMatchPiece(L);
    const bool bLeft = Piece == 1, bRight = Piece == 3;
    const int Width = W > 0 ? W : 32;
    // The player panel shows 224 of its 256 rows, a member row 70 of its 128, the announcement
    // banner 88 and the picture banner 320.
    if (Has(L, "br_party1_back"))
        return EventMatchBand(Width, H > 0 ? H : 256, 224, {24, 30, 48, 215}, {10, 12, 22, 215}, bLeft, bRight);
    if (Has(L, "br_dead1_back"))
        return EventMatchBand(Width, H > 0 ? H : 256, 224, {58, 24, 24, 215}, {20, 10, 10, 215}, bLeft, bRight);
    if (Has(L, "br_party2_back"))
        return EventMatchBand(Width, H > 0 ? H : 128, 70, {34, 40, 60, 230}, {14, 16, 28, 230}, bLeft, bRight);
    if (Has(L, "br_dead2_back"))
        return EventMatchBand(Width, H > 0 ? H : 128, 70, {90, 40, 40, 230}, {40, 16, 16, 230}, bLeft, bRight);
    if (Has(L, "br_partyon_back")) {
        FToolImage I = EventMatchBand(Width, H > 0 ? H : 128, 70, {150, 120, 50, 150}, {90, 70, 20, 150}, bLeft, bRight);
        Fill(I, 0, 0, I.Width, 3, {255, 220, 120, 255});
        Fill(I, 0, 67, I.Width, 3, {255, 220, 120, 255});
        return I;
    }
    if (Has(L, "br_msg2_back"))
        return EventMatchBand(Width, H > 0 ? H : 128, 88, {30, 26, 16, 225}, {12, 10, 6, 225}, bLeft, bRight);
    if (Has(L, "br_msg1_back"))
        return EventMatchBand(Width, H > 0 ? H : 512, 320, {20, 22, 34, 170}, {8, 8, 14, 170}, bLeft, bRight);
    return std::nullopt;
}

// The score bar: two ends, the stretched bands between them and the middle plate the digits
// stand on. The bar shows 113 of the pieces' 128 rows.
std::optional<FToolImage> EventMatchTopPiece(const std::string& L, int W, int H) {
    const int Piece = EventMatchPiece(L);
    const int Shown = 113;
    FToolImage I = EventMatchBand(W > 0 ? W : 64, H > 0 ? H : 128, Shown, {26, 30, 50, 225}, {8, 10, 20, 225}, false, false);
    if (Piece == 1 || Piece == 6) {
        // The ends fade out towards the screen's side.
        for (int x = 0; x < std::min(48, I.Width); x++) {
            const int X = Piece == 1 ? x : I.Width - 1 - x;
            for (int y = 0; y < I.Height; y++) I.At(X, y)[3] = (uint8_t)(I.At(X, y)[3] * x / 48);
        }
    } else if (Piece == 3 || Piece == 5) {
        // The plate's gold edges.
        const int X = Piece == 3 ? I.Width - 4 : 0;
        Fill(I, X, 0, 4, Shown, EventMatchGold);
    } else if (Piece == 4) {
        for (int y = 2; y < Shown - 2; y++) Fill(I, 0, y, I.Width, 1, Mix({60, 52, 30, 240}, {24, 20, 10, 240}, (double)y / Shown));
    }
    return I;
}

std::optional<FToolImage> DrawEventMatchTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    if (!Has(L, "q5ui_vd3.broadcastobs.")) return std::nullopt;
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    if (Has(L, "br_top_back")) return EventMatchTopPiece(L, W, H);
    if (Has(L, "_back") && Leaf.find("bar") == std::string::npos && Leaf != "br_msg3_back") {
        if (std::optional<FToolImage> I = EventMatchPanelPiece(L, W, H)) return I;
    }
    if (Has(L, "br_bar")) return Bar(W > 0 ? W : 8, H > 0 ? H : 8, Hash(Name), L);
    if (Leaf == "br_msg3_back") {
        FToolImage I(W > 0 ? W : 32, H > 0 ? H : 256);
        Gradient(I, {12, 14, 24, 150}, {4, 4, 8, 200});
        Fill(I, 0, 0, I.Width, 2, EventMatchGold);
        return I;
    }
    if (Leaf == "br_scorecolon") {
        FToolImage I(W > 0 ? W : 128, H > 0 ? H : 128);
        EventMatchTextCentred(I, ":", I.Width / 2, 46, 9, EventMatchGold);
        return I;
    }
    if (Leaf.rfind("br_score", 0) == 0 && Leaf.size() == 9) {
        // The digits stand in the upper part of their cell: the bar shows its top 85 rows.
        FToolImage I(W > 0 ? W : 128, H > 0 ? H : 128);
        const char Digit[2] = {Leaf[8], 0};
        EventMatchTextCentred(I, Digit, I.Width / 2, 38, 9, {250, 236, 196, 255});
        return I;
    }
    if (Leaf == "br_party_x") {
        FToolImage I(W > 0 ? W : 64, H > 0 ? H : 64);
        EventMatchTextCentred(I, "X", I.Width / 2, I.Height / 2, 7, EventMatchTeam1);
        return I;
    }
    if ((Leaf.rfind("br_party1_", 0) == 0 || Leaf.rfind("br_party2_", 0) == 0) && Leaf.size() == 11) {
        // A member's number on a disc in its team's colour (party2: the first team).
        FToolImage I(W > 0 ? W : 64, H > 0 ? H : 64);
        const FRGBA Disc = Leaf[8] == '2' ? FRGBA{60, 84, 130, 235} : FRGBA{140, 36, 36, 235};
        const int C = I.Width / 2, R = I.Width / 2 - 6;
        for (int y = 0; y < I.Height; y++)
            for (int x = 0; x < I.Width; x++) {
                const int D = (x - C) * (x - C) + (y - C) * (y - C);
                if (D <= R * R) Fill(I, x, y, 1, 1, D >= (R - 3) * (R - 3) ? EventMatchGold : Disc);
            }
        const char Digit[2] = {Leaf[10], 0};
        EventMatchTextCentred(I, Digit, C, C, 5, {245, 240, 225, 255});
        return I;
    }
    if (Leaf == "br_msg1_start" || Leaf == "br_msg1_finish" || Leaf == "br_msg1_gameover") {
        FToolImage I(W > 0 ? W : 512, H > 0 ? H : 256);
        if (Leaf == "br_msg1_start") EventMatchTextCentred(I, "START", I.Width / 2, 140, 15, {120, 220, 110, 255});
        else if (Leaf == "br_msg1_finish") EventMatchTextCentred(I, "FINISH", I.Width / 2, 128, 13, EventMatchGold);
        else EventMatchTextCentred(I, "GAME OVER", I.Width / 2, 128, 8, EventMatchTeam1);
        return I;
    }
    if (Leaf.rfind("br_msg1_count", 0) == 0 && Leaf.size() == 14) {
        FToolImage I(W > 0 ? W : 256, H > 0 ? H : 256);
        const char Digit[2] = {Leaf[13], 0};
        EventMatchTextCentred(I, Digit, I.Width / 2, 128, 20, {250, 236, 196, 255});
        return I;
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(EventMatch, &DrawEventMatchTexture);
