// velpane-texgen's drawings of the item windows: the item icons by kind and grade, the parts
// of items that cover several places of the paper doll, the henna symbols, and the panels
// of the inventory, enchant, henna, shop-like and trade windows (with their cell and slot
// insets where the windows draw their items).
//
// Icon names: "ItemIcon.<Group>.<Shape>[_G<grade>][_p<part>]", groups Weapon, Armor, Jewel,
// Etc, Quest and Henna. The grade (0-5) colours the icon's frame; a part is one piece of a
// multi-cell item (p1 the upper, p2 the lower).
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <tuple>
#include <utility>

#include "TexGenDraw.h"

namespace {

// ---- Shapes ---------------------------------------------------------------------------------

// Pixels within R of the segment (X0, Y0)-(X1, Y1).
void Seg(FToolImage& I, double X0, double Y0, double X1, double Y1, double R, FRGBA C) {
    const double DX = X1 - X0, DY = Y1 - Y0, L2 = DX * DX + DY * DY;
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            double T = L2 > 0 ? ((X + 0.5 - X0) * DX + (Y + 0.5 - Y0) * DY) / L2 : 0;
            T = std::clamp(T, 0.0, 1.0);
            const double PX = X0 + T * DX - (X + 0.5), PY = Y0 + T * DY - (Y + 0.5);
            if (PX * PX + PY * PY <= R * R) Fill(I, X, Y, 1, 1, C);
        }
}

void Disc(FToolImage& I, double CX, double CY, double R, FRGBA C) {
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            const double DX = X + 0.5 - CX, DY = Y + 0.5 - CY;
            if (DX * DX + DY * DY <= R * R) Fill(I, X, Y, 1, 1, C);
        }
}

void Ring(FToolImage& I, double CX, double CY, double R, double Thick, FRGBA C) {
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            const double D = std::sqrt((X + 0.5 - CX) * (X + 0.5 - CX) + (Y + 0.5 - CY) * (Y + 0.5 - CY));
            if (D <= R && D >= R - Thick) Fill(I, X, Y, 1, 1, C);
        }
}

// An inset: a darker square with a shadowed top-left and a lit bottom-right edge.
void Inset(FToolImage& I, int X, int Y, int W, int H, FRGBA Ground) {
    Fill(I, X, Y, W, H, Ground);
    Fill(I, X, Y, W, 1, {10, 10, 12, 255});
    Fill(I, X, Y, 1, H, {10, 10, 12, 255});
    Fill(I, X, Y + H - 1, W, 1, {92, 82, 64, 255});
    Fill(I, X + W - 1, Y, 1, H, {92, 82, 64, 255});
}

// ---- Colours --------------------------------------------------------------------------------

// The frame colour of each grade (none, D, C, B, A, S).
const FRGBA GradeColors[6] = {
    {150, 140, 120, 255}, {90, 170, 90, 255}, {80, 130, 220, 255},
    {170, 90, 210, 255},  {220, 80, 70, 255}, {80, 214, 214, 255},
};
const FRGBA Steel{200, 206, 214, 255}, SteelDark{110, 116, 126, 255}, Wood{140, 96, 52, 255}, Leather{150, 104, 64, 255},
    Gold{236, 196, 84, 255}, Paper{224, 210, 170, 255}, Ink{70, 54, 40, 255};

// ---- Item icons -----------------------------------------------------------------------------

struct FIconName {
    std::string Group, Shape;
    int Grade = 0, Part = 0;
};

// "itemicon.weapon.greatsword_g5_p1" -> Weapon, greatsword, 5, 1.
std::optional<FIconName> ParseIconName(const std::string& L) {
    const char* Prefix = "itemicon.";
    if (L.compare(0, 9, Prefix) != 0) return std::nullopt;
    const size_t Dot = L.find('.', 9);
    if (Dot == std::string::npos) return std::nullopt;
    FIconName N;
    N.Group = L.substr(9, Dot - 9);
    std::string Rest = L.substr(Dot + 1);
    auto Suffix = [&Rest](const char* Tag, int& Out) {
        const size_t At = Rest.rfind(Tag);
        if (At == std::string::npos || At + 3 != Rest.size() || !std::isdigit((unsigned char)Rest.back())) return;
        Out = Rest.back() - '0';
        Rest.resize(At);
    };
    Suffix("_p", N.Part);
    Suffix("_g", N.Grade);
    N.Shape = Rest;
    N.Grade = std::clamp(N.Grade, 0, 5);
    return N;
}

void DrawWeapon(FToolImage& I, const std::string& S, int Part) {
    const FRGBA Edge = Steel;
    if (S == "sword") {
        Seg(I, 8, 24, 24, 8, 2.0, Edge);
        Seg(I, 6, 20, 12, 26, 1.5, Gold);
        Seg(I, 4, 28, 8, 24, 1.6, Leather);
    } else if (S == "greatsword") {
        // Two parts stacked: the blade's point (p1) and its hilt (p2); whole when p0.
        if (Part != 2) Seg(I, 16, 3, 16, Part == 1 ? 31 : 22, 3.2, Edge), Seg(I, 16, 3, 16, Part == 1 ? 31 : 22, 1.0, SteelDark);
        if (Part != 1) {
            const double Top = Part == 2 ? 0 : 22;
            if (Part == 2) Seg(I, 16, 0, 16, 12, 3.2, Edge);
            Seg(I, 8, Top + (Part == 2 ? 13 : 1), 24, Top + (Part == 2 ? 13 : 1), 1.8, Gold);
            Seg(I, 16, Top + (Part == 2 ? 15 : 3), 16, Part == 2 ? 28 : 30, 1.6, Leather);
            Disc(I, 16, Part == 2 ? 29 : 30, 2.2, Gold);
        }
    } else if (S == "dagger") {
        Seg(I, 12, 20, 22, 10, 1.7, Edge);
        Seg(I, 9, 18, 14, 23, 1.4, Gold);
        Seg(I, 7, 25, 11, 21, 1.5, Leather);
    } else if (S == "blunt") {
        Seg(I, 10, 26, 20, 12, 1.5, Wood);
        Seg(I, 14, 8, 26, 16, 4.0, SteelDark);
        Seg(I, 14, 8, 26, 16, 2.2, Edge);
    } else if (S == "dual") {
        Seg(I, 7, 25, 25, 7, 1.6, Edge);
        Seg(I, 7, 7, 25, 25, 1.6, Edge);
        Disc(I, 16, 16, 2.5, Gold);
    } else if (S == "fist") {
        for (int k = 0; k < 4; k++) Disc(I, 9 + k * 5, 13, 2.4, Edge);
        Seg(I, 8, 20, 24, 20, 3.5, Leather);
    } else if (S == "pole") {
        Seg(I, 6, 27, 22, 11, 1.3, Wood);
        Seg(I, 21, 12, 27, 5, 2.4, Edge);
    } else if (S == "staff") {
        Seg(I, 10, 28, 20, 9, 1.5, Wood);
        Disc(I, 21, 7, 4.0, {120, 200, 240, 255});
    } else if (S == "bow") {
        for (double A = -1.2; A <= 1.2; A += 0.02) Disc(I, 10 + 14 * std::cos(A), 16 + 13 * std::sin(A), 1.3, Wood);
        Seg(I, 14, 4, 14, 28, 0.6, Paper);
    }
}

void DrawArmor(FToolImage& I, const std::string& S, int Part) {
    const FRGBA Plate = Steel, Trim = Gold;
    if (S == "chest" || (S == "fullplate" && Part != 2)) {
        const int Top = (S == "fullplate" && Part == 0) ? 3 : 5;
        Fill(I, 9, Top, 14, S == "fullplate" && Part == 0 ? 13 : 20, S == "chest" ? Leather : Plate);
        Seg(I, 9, Top + 1, 5, Top + 7, 2.2, S == "chest" ? Leather : Plate);
        Seg(I, 23, Top + 1, 27, Top + 7, 2.2, S == "chest" ? Leather : Plate);
        Seg(I, 16, Top + 2, 16, Top + 12, 0.6, Trim);
    }
    if (S == "legs" || (S == "fullplate" && Part != 1)) {
        const int Top = (S == "fullplate" && Part == 0) ? 17 : 4;
        const FRGBA C = S == "legs" ? SteelDark : Plate;
        Fill(I, 9, Top, 14, 4, C);
        Fill(I, 9, Top + 4, 6, S == "fullplate" && Part == 0 ? 10 : 22, C);
        Fill(I, 17, Top + 4, 6, S == "fullplate" && Part == 0 ? 10 : 22, C);
    }
    if (S == "head") {
        for (int Y = 6; Y < 22; Y++)
            for (int X = 6; X < 26; X++) {
                const double DX = (X - 16) / 10.0, DY = (Y - 20) / 13.0;
                if (DX * DX + DY * DY <= 1.0) Fill(I, X, Y, 1, 1, Leather);
            }
        Fill(I, 5, 20, 22, 3, Trim);
    } else if (S == "hands") {
        Fill(I, 10, 12, 12, 14, Leather);
        for (int k = 0; k < 4; k++) Fill(I, 10 + k * 3, 5, 2, 8, Leather);
        Seg(I, 9, 16, 5, 11, 1.6, Leather);
    } else if (S == "feet") {
        Fill(I, 11, 5, 8, 18, Leather);
        Fill(I, 11, 20, 15, 6, Leather);
        Fill(I, 10, 25, 17, 2, Ink);
    } else if (S == "shield") {
        for (int Y = 4; Y < 29; Y++)
            for (int X = 5; X < 27; X++) {
                const double W = Y < 16 ? 11 : 11 * (1.0 - (Y - 16) / 13.0);
                if (std::fabs(X - 16 + 0.5) <= W) Fill(I, X, Y, 1, 1, Plate);
            }
        Seg(I, 16, 6, 16, 26, 1.0, Trim);
        Seg(I, 7, 12, 25, 12, 1.0, Trim);
    }
}

void DrawJewel(FToolImage& I, const std::string& S, FRGBA Stone) {
    if (S == "ring") {
        Ring(I, 16, 18, 9, 2.4, Gold);
        Disc(I, 16, 9, 3.2, Stone);
    } else if (S == "earring") {
        Ring(I, 16, 11, 6, 1.6, {220, 224, 232, 255});
        Seg(I, 16, 17, 16, 22, 0.8, {220, 224, 232, 255});
        Disc(I, 16, 25, 3.0, Stone);
    } else if (S == "necklace") {
        for (double A = 0.2; A <= 2.95; A += 0.02) Disc(I, 16 + 11 * std::cos(A), 8 + 12 * std::sin(A), 0.9, Gold);
        Disc(I, 16, 23, 4.0, Stone);
    }
}

void DrawFlask(FToolImage& I, FRGBA Liquid) {
    Disc(I, 16, 20, 8, {210, 230, 240, 200});
    Disc(I, 16, 21, 6.5, Liquid);
    Fill(I, 13, 5, 6, 8, {210, 230, 240, 200});
    Fill(I, 12, 3, 8, 3, Wood);
}

void DrawScroll(FToolImage& I, FRGBA Seal) {
    Fill(I, 8, 8, 16, 16, Paper);
    Seg(I, 7, 8, 25, 8, 2.0, {190, 170, 120, 255});
    Seg(I, 7, 24, 25, 24, 2.0, {190, 170, 120, 255});
    for (int k = 0; k < 3; k++) Fill(I, 11, 12 + k * 3, 10, 1, Ink);
    Disc(I, 20, 21, 3, Seal);
}

void DrawEtc(FToolImage& I, const std::string& S) {
    if (S == "gold") {
        for (int k = 0; k < 3; k++) Disc(I, 12 + k * 4, 22 - k * 5, 6, k % 2 ? Gold : FRGBA{210, 170, 60, 255});
    } else if (S == "potionred") {
        DrawFlask(I, {210, 40, 50, 255});
    } else if (S == "potionblue") {
        DrawFlask(I, {50, 90, 220, 255});
    } else if (S == "dyered" || S == "dyegreen" || S == "dyeblue") {
        const FRGBA C = S == "dyered" ? FRGBA{220, 50, 40, 255} : S == "dyegreen" ? FRGBA{60, 190, 80, 255} : FRGBA{60, 110, 230, 255};
        Fill(I, 10, 12, 12, 15, {210, 230, 240, 200});
        Fill(I, 11, 16, 10, 10, C);
        Fill(I, 12, 7, 8, 5, Wood);
        Disc(I, 24, 8, 3, C);
    } else if (S == "scrollreturn") {
        DrawScroll(I, {60, 120, 220, 255});
    } else if (S == "scrollenchant") {
        DrawScroll(I, {230, 180, 40, 255});
    } else if (S == "recipe") {
        Fill(I, 8, 5, 16, 22, Paper);
        for (int k = 0; k < 5; k++) Fill(I, 11, 9 + k * 3, 10 - (k % 2) * 3, 1, Ink);
        Seg(I, 21, 21, 26, 26, 1.2, Ink);
    } else if (S == "shot") {
        for (int k = 0; k < 3; k++) Disc(I, 10 + k * 6, 18 + (k % 2) * 4, 3.5, {250, 240, 180, 255});
    } else if (S == "arrows") {
        for (int k = 0; k < 3; k++) {
            Seg(I, 6 + k * 4, 27, 20 + k * 4, 7, 0.8, Wood);
            Seg(I, 20 + k * 4, 7, 22 + k * 4, 4, 1.3, Steel);
        }
    } else if (S == "lantern") {
        Fill(I, 10, 9, 12, 16, {60, 56, 50, 255});
        Fill(I, 12, 11, 8, 12, {255, 210, 110, 255});
        Ring(I, 16, 8, 4, 1.2, {60, 56, 50, 255});
    } else if (S == "charm") {
        Seg(I, 16, 4, 16, 10, 0.7, Paper);
        Disc(I, 16, 18, 7, {180, 60, 140, 255});
        Disc(I, 16, 18, 3, Gold);
    } else if (S == "seed") {
        // A small pouch and the seeds spilt before it.
        Disc(I, 13, 14, 7, {150, 112, 70, 255});
        Seg(I, 10, 7, 16, 7, 1.2, {110, 80, 46, 255});
        for (const auto& [X, Y] : {std::pair{20.0, 22.0}, {24.0, 19.0}, {17.0, 25.0}, {25.0, 25.0}, {21.0, 27.0}})
            Disc(I, X, Y, 1.8, {214, 182, 110, 255});
    } else if (S == "grain") {
        // A sheaf: stalks tied in the middle, ears at the top.
        for (double X : {11.0, 15.0, 19.0, 23.0}) {
            Seg(I, 17, 28, X, 10, 0.8, {190, 160, 70, 255});
            Seg(I, X, 10, X, 4, 1.6, {226, 196, 96, 255});
        }
        Seg(I, 12, 19, 22, 19, 1.0, {120, 80, 40, 255});
    } else if (S == "ore" || S == "coal") {
        // A heap of lumps: grey stone with rusty flecks, or black.
        const FRGBA C = S == "ore" ? FRGBA{120, 110, 104, 255} : FRGBA{64, 60, 66, 255};
        for (const auto& [X, Y, R] : {std::tuple{11.0, 21.0, 6.0}, {21.0, 22.0, 6.5}, {16.0, 13.0, 6.0}})
            Disc(I, X, Y, R, C);
        for (const auto& [X, Y] : {std::pair{10.0, 19.0}, {20.0, 24.0}, {17.0, 11.0}})
            Disc(I, X, Y, 1.5, S == "ore" ? FRGBA{180, 90, 50, 255} : FRGBA{90, 90, 100, 255});
    } else if (S == "ingot") {
        Fill(I, 6, 14, 20, 8, Steel);
        Fill(I, 9, 11, 14, 3, Mix(Steel, {255, 255, 255, 255}, 0.35));
    } else if (S == "leather") {
        Seg(I, 6, 24, 26, 8, 2.6, {150, 96, 50, 255});
        Fill(I, 23, 7, 5, 5, Gold);
    }
}

void DrawQuest(FToolImage& I, const std::string& S) {
    if (S == "map") {
        Fill(I, 6, 7, 20, 18, Paper);
        Seg(I, 9, 20, 22, 11, 0.7, {170, 60, 50, 255});
        Disc(I, 22, 11, 2, {170, 60, 50, 255});
    } else if (S == "key") {
        Ring(I, 10, 16, 5, 2, {210, 214, 224, 255});
        Seg(I, 15, 16, 27, 16, 1.2, {210, 214, 224, 255});
        Fill(I, 22, 17, 2, 4, {210, 214, 224, 255});
        Fill(I, 25, 17, 2, 3, {210, 214, 224, 255});
    } else if (S == "pelt") {
        for (int Y = 6; Y < 28; Y++)
            for (int X = 5; X < 27; X++) {
                const double DX = (X - 16) / 11.0, DY = (Y - 17) / 11.0;
                if (DX * DX + DY * DY <= 1.0) Fill(I, X, Y, 1, 1, ((X + Y) % 3) ? FRGBA{120, 110, 100, 255} : FRGBA{90, 82, 74, 255});
            }
    } else if (S == "ledger") {
        Fill(I, 7, 6, 18, 21, {120, 40, 40, 255});
        Fill(I, 9, 8, 14, 17, Paper);
        Fill(I, 15, 8, 1, 17, Ink);
    }
}

// A henna symbol: a rune on a coloured stone.
FToolImage DrawHenna(int W, int H, const std::string& S) {
    FToolImage I(W, H);
    const FRGBA C = S == "might" ? FRGBA{200, 50, 40, 255} : S == "cunning" ? FRGBA{50, 170, 70, 255} : FRGBA{60, 100, 220, 255};
    const double CX = W / 2.0, CY = H / 2.0, R = std::min(W, H) / 2.0 - 1;
    Disc(I, CX, CY, R, Mix(C, {0, 0, 0, 255}, 0.45));
    Ring(I, CX, CY, R, 1.5, C);
    const FRGBA Rune{250, 236, 190, 255};
    const double T = std::max(0.9, R / 8.0);
    if (S == "might") {
        Seg(I, CX, CY - R * 0.6, CX, CY + R * 0.6, T, Rune);
        Seg(I, CX - R * 0.5, CY - R * 0.2, CX + R * 0.5, CY - R * 0.2, T, Rune);
    } else if (S == "cunning") {
        Seg(I, CX - R * 0.5, CY + R * 0.5, CX, CY - R * 0.6, T, Rune);
        Seg(I, CX, CY - R * 0.6, CX + R * 0.5, CY + R * 0.5, T, Rune);
    } else {
        Ring(I, CX, CY, R * 0.5, T * 1.2, Rune);
        Disc(I, CX, CY, T, Rune);
    }
    return I;
}

FToolImage DrawItemIcon(const FIconName& N, int W, int H) {
    FToolImage I(W, H);
    const FRGBA Frame = GradeColors[N.Grade];
    Gradient(I, {46, 44, 48, 255}, {18, 18, 22, 255});
    if (N.Group == "weapon") DrawWeapon(I, N.Shape, N.Part);
    else if (N.Group == "armor") DrawArmor(I, N.Shape, N.Part);
    else if (N.Group == "jewel") DrawJewel(I, N.Shape, Frame);
    else if (N.Group == "etc") DrawEtc(I, N.Shape);
    else if (N.Group == "quest") DrawQuest(I, N.Shape);
    // The grade's frame; quest items have a frame of their own.
    const FRGBA Edge = N.Group == "quest" ? FRGBA{200, 160, 60, 255} : Frame;
    Fill(I, 0, 0, W, 1, Edge);
    Fill(I, 0, H - 1, W, 1, Mix(Edge, {0, 0, 0, 255}, 0.4));
    Fill(I, 0, 0, 1, H, Edge);
    Fill(I, W - 1, 0, 1, H, Mix(Edge, {0, 0, 0, 255}, 0.4));
    if (N.Grade > 0) Fill(I, W - 5, 1, 4, 4, Edge);
    return I;
}

// ---- Window panels --------------------------------------------------------------------------

FToolImage Panel(int W, int H) {
    FToolImage I(W, H);
    Gradient(I, {44, 40, 36, 255}, {24, 22, 22, 255});
    Frame(I, {140, 124, 92, 255}, {56, 48, 38, 255});
    return I;
}

// The inventory's body (below its title bar): the paper doll's fifteen cells, the tab row,
// the grid's 6 x 4 cells, the adena box and the weight gauge's trough. Every place is the
// window's own (its y less the 20 of the title bar).
FToolImage InventoryBack(int W, int H) {
    FToolImage I = Panel(W, H);
    const int Y0 = -20;
    Inset(I, 8, 31 + Y0, 200, 122, {30, 28, 28, 255});
    // A faint figure behind the cells.
    Disc(I, 108, 31 + Y0 + 30, 12, {46, 42, 40, 255});
    Fill(I, 94, 31 + Y0 + 44, 28, 52, {46, 42, 40, 255});
    const int CellXs[5] = {7, 46, 85, 130, 169}, CellYs[3] = {7, 45, 83};
    for (int R = 0; R < 3; R++)
        for (int C = 0; C < 5; C++) Inset(I, 8 + CellXs[C] - 1, 31 + Y0 + CellYs[R] - 1, 34, 34, {20, 20, 22, 255});
    Inset(I, 209, 31 + Y0, 39, 122, {30, 28, 28, 255});
    Fill(I, 10, 182 + Y0, 236, 1, {120, 106, 80, 255});
    Inset(I, 9, 189 + Y0, 236, 139, {24, 22, 22, 255});
    for (int R = 0; R < 4; R++)
        for (int C = 0; C < 6; C++) Inset(I, 9 + 1 + C * 37 - 1, 189 + Y0 + 1 + R * 35 - 1, 34, 34, {34, 32, 32, 255});
    Inset(I, 114, 355 + Y0, 86, 17, {16, 16, 18, 255});
    Inset(I, 116, 371 + Y0, 87, 14, {16, 16, 18, 255});
    return I;
}

FToolImage EnchantBack(int W, int H) {
    FToolImage I = Panel(W, H);
    Inset(I, 9, 28, 240, 318, {24, 22, 22, 255});
    for (int R = 0; R < 9; R++)
        for (int C = 0; C < 6; C++) Inset(I, 9 + C * 37, 28 + R * 35, 34, 34, {34, 32, 32, 255});
    return I;
}

// A coin before an amount's box: the windows draw the player's money there without a caption.
void AmountCoin(FToolImage& I, double X, double Y) {
    Disc(I, X, Y + 1.5, 4.5, {210, 170, 60, 255});
    Disc(I, X + 4, Y, 4.5, Gold);
}

FToolImage HennaListBack(int W, int H) {
    FToolImage I = Panel(W, H);
    Inset(I, 7, 26, 241, 309, {24, 22, 22, 255});
    for (int R = 0; R < 6; R++) {
        const int Y = 26 + 9 + R * 48;
        Fill(I, 10, Y + 43, 224, 1, {60, 54, 44, 255});
        Inset(I, 7 + 5 - 1, Y + 4 - 1, 34, 34, {34, 32, 32, 255});
    }
    Inset(I, 180, 350, 56, 18, {16, 16, 18, 255});
    AmountCoin(I, 168, 358);
    return I;
}

FToolImage HennaInfoBack(int W, int H) {
    FToolImage I = Panel(W, H);
    Inset(I, 8, 18, 240, 84, {28, 26, 26, 255});
    Inset(I, 8, 107, 240, 84, {28, 26, 26, 255});
    Inset(I, 15, 50, 34, 34, {34, 32, 32, 255});
    Inset(I, 15, 140, 34, 34, {34, 32, 32, 255});
    Inset(I, 8, 196, 240, 86, {28, 26, 26, 255});
    Inset(I, 176, 305, 56, 18, {16, 16, 18, 255});
    AmountCoin(I, 164, 313);
    return I;
}

// A grid of cell insets inside its own inset: Columns x Rows cells of 34 pixels at the
// windows' pitch (37 across, 35 down) from (X, Y), the grid's own corner.
void CellGrid(FToolImage& I, int X, int Y, int W, int Columns, int Rows) {
    Inset(I, X, Y, W, Rows * 35 + 1, {24, 22, 22, 255});
    for (int R = 0; R < Rows; R++)
        for (int C = 0; C < Columns; C++) Inset(I, X + 1 + C * 37 - 1, Y + 1 + R * 35 - 1, 34, 34, {34, 32, 32, 255});
}

// The two-grid windows' body (below the title bar): the upper list of four rows, the lower
// of three with the rule between them above the lower list's caption (at y 198), the troughs
// of the amount, the adena and the weight gauge (70 x 12 at (28, 331): the shop, the
// warehouse and the stores have one; the windows without show the trough empty).
FToolImage StoreBack(int W, int H) {
    FToolImage I = Panel(W, H);
    const int Y0 = -20;
    CellGrid(I, 9, 48 + Y0, 239, 6, 4);
    CellGrid(I, 9, 215 + Y0, 239, 6, 3);
    Fill(I, 10, 194 + Y0, 236, 1, {120, 106, 80, 255});
    Inset(I, 158, 332 + Y0, 89, 17, {16, 16, 18, 255});
    Inset(I, 158, 351 + Y0, 89, 17, {16, 16, 18, 255});
    Inset(I, 27, 330 + Y0, 72, 14, {16, 16, 18, 255});
    return I;
}

// The workshop's recipe list (below the title bar): the list's well, the crafter's MP bar's
// trough and the amount's box with a coin before it, for the amount is money.
FToolImage WorkshopListBack(int W, int H) {
    FToolImage I = Panel(W, H);
    const int Y0 = -20;
    Inset(I, 9, 49 + Y0, 238, 254, {24, 22, 22, 255});
    GaugeTrough(I, 75, 323 + Y0, 165, "");
    Inset(I, 73, 342 + Y0, 84, 17, {16, 16, 18, 255});
    AmountCoin(I, 62, 349 + Y0);
    return I;
}

// The crafting window and the workshop's order window (below the title bar): the ingredient
// grid's cells and the MP bar's trough.
FToolImage CraftBack(int W, int H) {
    FToolImage I = Panel(W, H);
    const int Y0 = -20;
    CellGrid(I, 9, 140 + Y0, 239, 6, 3);
    GaugeTrough(I, 75, 261 + Y0, 165, "");
    return I;
}

// The trade window's body: the tradable items (four rows), the own and the partner's offer
// (three rows each), the gauge's trough.
FToolImage TradeBack(int W, int H) {
    FToolImage I = Panel(W, H);
    const int Y0 = -20;
    CellGrid(I, 9, 35 + Y0, 239, 6, 4);
    CellGrid(I, 9, 202 + Y0, 239, 6, 3);
    CellGrid(I, 9, 329 + Y0, 239, 6, 3);
    Fill(I, 10, 198 + Y0, 236, 1, {120, 106, 80, 255});
    Fill(I, 10, 325 + Y0, 236, 1, {120, 106, 80, 255});
    Inset(I, 179, 181 + Y0, 72, 14, {16, 16, 18, 255});
    return I;
}

// The freight destinations' body: the text line and the list box's trough.
FToolImage DestinationBack(int W, int H) {
    FToolImage I = Panel(W, H);
    Inset(I, 8, 30, 240, 70, {28, 26, 26, 255});
    Inset(I, 38, 40, 180, 19, {16, 16, 18, 255});
    return I;
}

// A locked offer: a dark veil with a hatch, a padlock in the middle.
FToolImage TradeLock(int W, int H) {
    FToolImage I(W, H);
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) Fill(I, X, Y, 1, 1, (X + Y) % 8 < 2 ? FRGBA{170, 140, 70, 120} : FRGBA{0, 0, 0, 90});
    const double CX = W / 2.0, CY = H / 2.0;
    Ring(I, CX, CY - 6, 8, 2.5, {230, 196, 96, 255});
    Fill(I, (int)CX - 11, (int)CY - 4, 22, 16, {230, 196, 96, 255});
    Disc(I, CX, CY + 3, 2.5, {60, 44, 20, 255});
    return I;
}

// The frame behind a trade row: an inset cell.
FToolImage IconBox(int W, int H) {
    FToolImage I(W, H);
    Inset(I, 0, 0, W, H, {34, 32, 32, 255});
    return I;
}

FToolImage Tab(int W, int H, bool bActive) {
    FToolImage I(W, H);
    if (bActive) Gradient(I, {120, 104, 74, 255}, {70, 60, 44, 255});
    else Gradient(I, {64, 58, 48, 255}, {36, 32, 28, 255});
    Fill(I, 0, 0, W, 1, {190, 170, 124, 255});
    Fill(I, 0, 0, 1, H, {160, 142, 106, 255});
    Fill(I, W - 1, 0, 1, H, {30, 26, 20, 255});
    return I;
}

FToolImage Trash(int W, int H, bool bDrag) {
    FToolImage I(W, H);
    Gradient(I, bDrag ? FRGBA{110, 60, 40, 255} : FRGBA{62, 56, 48, 255}, {26, 24, 22, 255});
    Frame(I, {150, 134, 100, 255}, {20, 18, 14, 255});
    const FRGBA C = bDrag ? FRGBA{250, 210, 150, 255} : FRGBA{190, 184, 170, 255};
    Fill(I, 9, 10, 16, 2, C);
    Fill(I, 14, 8, 6, 2, C);
    for (int X = 11; X < 24; X += 4) Fill(I, X, 13, 2, 13, C);
    Fill(I, 10, 26, 14, 2, C);
    return I;
}

FToolImage RecipeButton(int W, int H, bool bDrag) {
    FToolImage I(W, H);
    Gradient(I, bDrag ? FRGBA{60, 90, 60, 255} : FRGBA{62, 56, 48, 255}, {26, 24, 22, 255});
    Frame(I, {150, 134, 100, 255}, {20, 18, 14, 255});
    Fill(I, 10, 7, 14, 20, bDrag ? FRGBA{240, 236, 200, 255} : Paper);
    for (int k = 0; k < 4; k++) Fill(I, 12, 10 + k * 4, 10, 1, Ink);
    return I;
}

FToolImage CellOutline(int W, int H, bool bDown) {
    FToolImage I(W, H);
    const FRGBA C = bDown ? FRGBA{14, 12, 10, 200} : FRGBA{120, 106, 80, 200};
    if (bDown) {
        Fill(I, 0, 0, W, 1, C);
        Fill(I, 0, 0, 1, H, C);
    } else {
        Fill(I, 0, H - 1, W, 1, C);
        Fill(I, W - 1, 0, 1, H, C);
    }
    return I;
}

FToolImage WeightBar(int W, int H, int Bar) {
    // Green while light, through yellow and orange, to red when overloaded.
    const FRGBA Colors[6] = {{70, 170, 70, 255},  {150, 180, 60, 255}, {210, 180, 50, 255},
                             {220, 120, 40, 255}, {200, 40, 40, 255},  {60, 90, 200, 255}};
    FToolImage I(W, H);
    const FRGBA C = Colors[std::clamp(Bar, 0, 5)];
    Gradient(I, Mix(C, {255, 255, 255, 255}, 0.3), Mix(C, {0, 0, 0, 255}, 0.35));
    return I;
}

std::optional<FToolImage> DrawItemsTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    auto Size = [&](int DW, int DH) { return std::make_pair(W > 0 ? W : DW, H > 0 ? H : DH); };
    if (std::optional<FIconName> Icon = ParseIconName(L)) {
        const auto [IW, IH] = Size(32, 32);
        if (Icon->Group == "henna") return DrawHenna(IW, IH, Icon->Shape);
        return DrawItemIcon(*Icon, IW, IH);
    }
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    if (Has(L, ".inventorywnd.")) {
        if (Leaf == "inventory_back") return InventoryBack(Size(256, 381).first, Size(256, 381).second);
        if (Leaf == "itemenchant_back") return EnchantBack(Size(256, 381).first, Size(256, 381).second);
        if (Leaf == "inventory_tab1" || Leaf == "inventory_tab2") return Tab(Size(94, 23).first, Size(94, 23).second, Leaf == "inventory_tab1");
        if (Leaf == "inventory_trash" || Leaf == "inventory_trash_drag") return Trash(Size(34, 34).first, Size(34, 34).second, Leaf != "inventory_trash");
        if (Leaf == "inventory_recipe" || Leaf == "inventory_recipe_drag")
            return RecipeButton(Size(34, 34).first, Size(34, 34).second, Leaf != "inventory_recipe");
        if (Leaf == "inventory_outline" || Leaf == "inventory_outline_down")
            return CellOutline(Size(35, 35).first, Size(35, 35).second, Leaf == "inventory_outline_down");
        if (Leaf == "inventory_mark") {
            FToolImage I(Size(26, 26).first, Size(26, 26).second);
            Fill(I, 0, 0, I.Width, I.Height, {20, 18, 18, 255});
            Frame(I, {190, 160, 100, 255}, {90, 74, 50, 255});
            return I;
        }
        if (Leaf == "icon_dualcap") {
            // The hatch over the cells a multi-cell item spreads to.
            FToolImage I(Size(32, 32).first, Size(32, 32).second);
            for (int Y = 0; Y < I.Height; Y++)
                for (int X = 0; X < I.Width; X++)
                    if ((X + Y) % 6 < 2) Fill(I, X, Y, 1, 1, {0, 0, 0, 110});
            return I;
        }
        if (Leaf == "totalamount_ondragicon") {
            FToolImage I(Size(16, 16).first, Size(16, 16).second);
            Disc(I, I.Width / 2.0, I.Height / 2.0, I.Width / 2.0 - 1, {230, 190, 70, 255});
            Fill(I, I.Width / 2 - 4, I.Height / 2 - 1, 8, 2, {40, 30, 10, 255});
            Fill(I, I.Width / 2 - 1, I.Height / 2 - 4, 2, 8, {40, 30, 10, 255});
            return I;
        }
    }
    // The skill book's two tabs (and the game master's skill view's) are as wide as the
    // inventory's: the front one lit.
    if (Has(L, ".skillwnd.") && (Leaf == "skill_tab1" || Leaf == "skill_tab2"))
        return Tab(Size(94, 23).first, Size(94, 23).second, Leaf == "skill_tab1");
    if (Has(L, ".recipewnd.") && Leaf == "recipe3_back") return WorkshopListBack(Size(256, 381).first, Size(256, 381).second);
    if (Has(L, ".recipewnd.") && Leaf == "recipe4_back") return CraftBack(Size(256, 381).first, Size(256, 381).second);
    if (Has(L, ".recipewnd.")) {
        // The tree's node frames are borders only: the item's icon shows through them.
        auto Border = [&](FRGBA Light, FRGBA Dark) {
            FToolImage I(Size(32, 32).first, Size(32, 32).second);
            Frame(I, Light, Dark);
            return I;
        };
        if (Leaf == "recipetreeiconback") return Border({190, 160, 100, 255}, {90, 74, 50, 255});
        if (Leaf == "recipetreeiconback_click") return Border({250, 220, 140, 255}, {160, 120, 60, 255});
        if (Leaf == "recipetreeicondisableback") return Border({110, 106, 100, 255}, {60, 58, 56, 255});
        if (Leaf == "recipetreebtn" || Leaf == "recipetreebtn_click") {
            // A small tree: a root box above two leaves, joined by lines.
            FToolImage I = Button(Size(32, 32).first, Size(32, 32).second, Leaf == "recipetreebtn" ? BS_Normal : BS_Over);
            const FRGBA Line{230, 220, 190, 255}, Box{200, 170, 100, 255};
            Fill(I, 12, 5, 8, 7, Box);
            Fill(I, 15, 12, 2, 5, Line);
            Fill(I, 8, 16, 16, 2, Line);
            Fill(I, 8, 17, 2, 4, Line);
            Fill(I, 22, 17, 2, 4, Line);
            Fill(I, 5, 21, 8, 6, Box);
            Fill(I, 19, 21, 8, 6, Box);
            return I;
        }
    }
    if (Has(L, "icon.etc_i.")) {
        // The points a luxury product may cost: a PC-cafe coin and a clan banner.
        FToolImage I(Size(32, 32).first, Size(32, 32).second);
        if (Leaf == "etc_pccafe_point_i00") {
            Disc(I, 16, 16, 12, {60, 120, 220, 255});
            Ring(I, 16, 16, 12, 1.5, {200, 220, 250, 255});
            Fill(I, 11, 10, 3, 12, {230, 240, 255, 255});
            Fill(I, 14, 10, 5, 3, {230, 240, 255, 255});
            Fill(I, 14, 15, 5, 3, {230, 240, 255, 255});
            Fill(I, 18, 12, 2, 4, {230, 240, 255, 255});
            return I;
        }
        if (Leaf == "etc_bloodpledge_point_i00") {
            Fill(I, 8, 4, 2, 25, Wood);
            Fill(I, 10, 5, 15, 14, {180, 40, 40, 255});
            Disc(I, 17, 12, 3.5, Gold);
            return I;
        }
    }
    if (Has(L, ".multisellwnd.") && Leaf == "multisell_plusicon") {
        // A plus in the top right corner: a bundle of several items.
        FToolImage I(Size(32, 32).first, Size(32, 32).second);
        Fill(I, 21, 2, 9, 9, {30, 24, 16, 220});
        Fill(I, 22, 6, 7, 1, {250, 220, 120, 255});
        Fill(I, 25, 3, 1, 7, {250, 220, 120, 255});
        return I;
    }
    if (Has(L, ".storewnd.") && Leaf == "store1_back") return StoreBack(Size(256, 381).first, Size(256, 381).second);
    if (Has(L, ".deliverwnd.") && Leaf == "warehouse_back") return DestinationBack(Size(256, 181).first, Size(256, 181).second);
    if (Has(L, ".tradewnd.")) {
        if (Leaf == "trade_back") return TradeBack(Size(256, 451).first, Size(256, 451).second);
        if (Leaf == "trade_slotlock") return TradeLock(Size(239, 108).first, Size(239, 108).second);
    }
    if (Has(L, ".etc.") && Leaf == "iconbox") return IconBox(Size(34, 34).first, Size(34, 34).second);
    if (Has(L, ".button.") && (Leaf == "upbutton" || Leaf == "upbutton_over")) {
        // The up arrow: a light triangle on a button, as the combo box's down arrow is.
        FToolImage I = Button(Size(15, 15).first, Size(15, 15).second, Leaf == "upbutton" ? BS_Normal : BS_Over);
        for (int R = 0; R < 4; R++) Fill(I, 4 + R, 9 - R, 7 - 2 * R, 1, {230, 220, 190, 255});
        return I;
    }
    if (Has(L, ".hennawnd.")) {
        if (Leaf == "henna1_back") return HennaListBack(Size(256, 381).first, Size(256, 381).second);
        if (Leaf == "henna2_back") return HennaInfoBack(Size(256, 381).first, Size(256, 381).second);
    }
    if (Leaf.compare(0, 12, "ps_weightbar") == 0 && Leaf.size() == 13) return WeightBar(Size(85, 12).first, Size(85, 12).second, Leaf[12] - '1');
    if (Leaf == "windowiconadena") {
        FToolImage I(Size(16, 12).first, Size(16, 12).second);
        Disc(I, 6, 7, 4.5, {210, 170, 60, 255});
        Disc(I, 10, 5, 4.5, Gold);
        return I;
    }
    if (Leaf == "weight" && Has(L, ".windowicon.")) {
        FToolImage I(Size(16, 12).first, Size(16, 12).second);
        Fill(I, 3, 4, 10, 7, {150, 150, 160, 255});
        Ring(I, 8, 4, 3, 1.2, {150, 150, 160, 255});
        return I;
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Items, &DrawItemsTexture);
