// The drawings of the screens whose names are in textures/common.txt and that the generic
// rules would leave blank or alike: tabs of the chat and channel windows and the place a
// split-off tab leaves, check boxes drawn as buttons, the pickers' arrows, the lobby's
// gauge troughs, the message line's band, and the pictograms of the menus, the console
// buttons, the main character window's tabs and the actions.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "TexGenDraw.h"

namespace {

const FRGBA GInk{236, 220, 176, 255};       // the light glyph on dark grounds
const FRGBA GInkShade{150, 132, 96, 255};   // its second tone
const FRGBA GGroundDark{20, 22, 28, 255};   // a sunken place

// ---- Tabs and boxes ---------------------------------------------------------------------------

// A tab of a tab row. The front tab is lit and open at its foot, so it joins the list under
// it; the others are darker and closed, so the front one stands out at a glance.
FToolImage RowTab(int W, int H, bool bFront) {
    FToolImage I(W, H);
    if (bFront) Gradient(I, {134, 116, 80, 255}, {82, 70, 50, 255});
    else Gradient(I, {60, 54, 44, 255}, {34, 30, 26, 255});
    const FRGBA Light = bFront ? FRGBA{214, 192, 136, 255} : FRGBA{120, 108, 84, 255};
    Fill(I, 0, 0, W, 1, Light);
    Fill(I, 0, 0, 1, H, Light);
    Fill(I, W - 1, 0, 1, H, {24, 20, 16, 255});
    if (bFront) Fill(I, 1, 1, W - 2, 2, {236, 206, 120, 255});
    else Fill(I, 0, H - 1, W, 1, {120, 108, 84, 255});
    return I;
}

// Where a split-off tab stood: a sunken, empty place with a dotted outline.
FToolImage SplitTabPlace(int W, int H) {
    FToolImage I(W, H);
    Fill(I, 0, 0, W, H, {16, 16, 20, 255});
    for (int X = 0; X < W; X += 2) {
        I.Set(X, 0, 96, 88, 70, 255);
        I.Set(X, H - 1, 96, 88, 70, 255);
    }
    for (int Y = 0; Y < H; Y += 2) {
        I.Set(0, Y, 96, 88, 70, 255);
        I.Set(W - 1, Y, 96, 88, 70, 255);
    }
    return I;
}

// A check box drawn from two button images: a dark box, with a tick when checked.
FToolImage TickBox(int W, int H, bool bChecked) {
    FToolImage I = IconGround(W, H, {18, 20, 26, 255}, {34, 36, 44, 255});
    if (bChecked) {
        PictoLine(I, W * 0.22, H * 0.52, W * 0.42, H * 0.74, 1.1, {240, 220, 150, 255});
        PictoLine(I, W * 0.42, H * 0.74, W * 0.80, H * 0.26, 1.1, {240, 220, 150, 255});
    }
    return I;
}

// ---- Pictograms -------------------------------------------------------------------------------

// One glyph drawn into the square (X, Y, S) of the image.
enum EGlyph {
    G_Person, G_Bag, G_Map, G_Gear, G_Board, G_Macro, G_Help, G_Petition, G_Sliders, G_Restart, G_Quit,
    G_Book, G_Hand, G_Shield, G_Scroll, G_Letter, G_Quest, G_Tutorial, G_Sit, G_Sword, G_Trade, G_Arrow,
    G_Nearest, G_Assist, G_Invite, G_Leave, G_Expel, G_Stall, G_Rooms, G_Greet, G_Bow, G_Wave, G_PawFollow,
    G_PawAttack, G_Howl, G_Pickup, G_OrbAttack, G_OrbFollow, G_Dismount, G_Left, G_Right, G_Warning, G_Crown,
};

void DrawGlyph(FToolImage& I, EGlyph G, double X, double Y, double S) {
    auto P = [&](double U) { return U * S; };
    auto Line = [&](double X0, double Y0, double X1, double Y1, double Half, FRGBA C) {
        PictoLine(I, X + P(X0), Y + P(Y0), X + P(X1), Y + P(Y1), std::max(0.6, P(Half)), C);
    };
    auto Disc = [&](double CX, double CY, double R, FRGBA C) { PictoDisc(I, X + P(CX), Y + P(CY), P(R), C); };
    auto Ring = [&](double CX, double CY, double R, double Half, FRGBA C) {
        PictoRing(I, X + P(CX), Y + P(CY), P(R), std::max(0.6, P(Half)), C);
    };
    auto Box = [&](double X0, double Y0, double X1, double Y1, FRGBA C) {
        PictoBox(I, X + P(X0), Y + P(Y0), X + P(X1), Y + P(Y1), C);
    };
    auto Tri = [&](double AX, double AY, double BX, double BY, double CX, double CY, FRGBA C) {
        PictoTriangle(I, X + P(AX), Y + P(AY), X + P(BX), Y + P(BY), X + P(CX), Y + P(CY), C);
    };
    // A small figure: head and body, at (CX, CY) of height H.
    auto Figure = [&](double CX, double CY, double H, FRGBA C) {
        Disc(CX, CY - H * 0.32, H * 0.17, C);
        Tri(CX - H * 0.28, CY + H * 0.42, CX + H * 0.28, CY + H * 0.42, CX, CY - H * 0.1, C);
    };
    const FRGBA Red{214, 84, 70, 255}, Green{120, 196, 110, 255}, Blue{110, 160, 230, 255}, Gold{236, 196, 96, 255};
    switch (G) {
    case G_Person: Figure(0.5, 0.52, 0.8, GInk); break;
    case G_Bag:
        Box(0.22, 0.38, 0.78, 0.84, GInkShade);
        Ring(0.5, 0.36, 0.16, 0.05, GInk);
        Box(0.22, 0.38, 0.78, 0.46, GInk);
        break;
    case G_Map:
        Box(0.16, 0.22, 0.84, 0.8, {214, 196, 146, 255});
        Line(0.26, 0.66, 0.44, 0.40, 0.04, Red);
        Line(0.44, 0.40, 0.66, 0.56, 0.04, Red);
        Disc(0.68, 0.56, 0.06, Red);
        break;
    case G_Gear:
        for (int k = 0; k < 8; k++) {
            const double A = k * 3.14159265 / 4;
            Line(0.5, 0.5, 0.5 + 0.36 * std::cos(A), 0.5 + 0.36 * std::sin(A), 0.07, GInk);
        }
        Disc(0.5, 0.5, 0.26, GInk);
        Disc(0.5, 0.5, 0.1, GGroundDark);
        break;
    case G_Board:
        Box(0.16, 0.2, 0.84, 0.72, {150, 110, 64, 255});
        for (int k = 0; k < 3; k++) Line(0.26, 0.32 + k * 0.13, 0.74, 0.32 + k * 0.13, 0.03, GInk);
        Line(0.3, 0.72, 0.24, 0.88, 0.04, GInkShade);
        Line(0.7, 0.72, 0.76, 0.88, 0.04, GInkShade);
        break;
    case G_Macro:
        Box(0.22, 0.16, 0.78, 0.84, {214, 196, 146, 255});
        for (int k = 0; k < 4; k++) Line(0.3, 0.3 + k * 0.14, k == 3 ? 0.52 : 0.7, 0.3 + k * 0.14, 0.03, {90, 70, 44, 255});
        Tri(0.56, 0.64, 0.56, 0.84, 0.74, 0.74, Green);
        break;
    case G_Help:
        Ring(0.5, 0.36, 0.16, 0.06, GInk);
        Box(0.32, 0.2, 0.44, 0.36, GGroundDark);
        Line(0.64, 0.44, 0.5, 0.56, 0.06, GInk);
        Line(0.5, 0.56, 0.5, 0.64, 0.06, GInk);
        Disc(0.5, 0.8, 0.06, GInk);
        break;
    case G_Petition:
        Box(0.14, 0.18, 0.86, 0.66, GInk);
        Tri(0.3, 0.64, 0.46, 0.64, 0.26, 0.84, GInk);
        Line(0.5, 0.27, 0.5, 0.48, 0.05, Red);
        Disc(0.5, 0.57, 0.05, Red);
        break;
    case G_Sliders:
        for (int k = 0; k < 3; k++) {
            const double LY = 0.28 + k * 0.22, KX = k == 1 ? 0.66 : k == 0 ? 0.34 : 0.5;
            Line(0.18, LY, 0.82, LY, 0.03, GInkShade);
            Box(KX - 0.06, LY - 0.08, KX + 0.06, LY + 0.08, GInk);
        }
        break;
    case G_Restart:
        for (int k = 0; k <= 40; k++) {
            const double A = 0.6 + k * 0.12;
            Disc(0.5 + 0.28 * std::cos(A), 0.5 + 0.28 * std::sin(A), 0.055, Green);
        }
        Tri(0.5 + 0.28 * std::cos(0.6) - 0.14, 0.5 + 0.28 * std::sin(0.6) - 0.02, 0.5 + 0.28 * std::cos(0.6) + 0.12,
            0.5 + 0.28 * std::sin(0.6) - 0.06, 0.5 + 0.28 * std::cos(0.6) + 0.02, 0.5 + 0.28 * std::sin(0.6) + 0.16, Green);
        break;
    case G_Quit:
        Ring(0.5, 0.54, 0.28, 0.06, Red);
        Box(0.42, 0.12, 0.58, 0.42, GGroundDark);
        Line(0.5, 0.16, 0.5, 0.5, 0.06, Red);
        break;
    case G_Book:
        Box(0.18, 0.2, 0.49, 0.8, {120, 60, 50, 255});
        Box(0.51, 0.2, 0.82, 0.8, {120, 60, 50, 255});
        Box(0.22, 0.24, 0.47, 0.76, {214, 196, 146, 255});
        Box(0.53, 0.24, 0.78, 0.76, {214, 196, 146, 255});
        Disc(0.65, 0.5, 0.08, Blue);
        break;
    case G_Hand:
        Box(0.3, 0.46, 0.7, 0.84, GInk);
        for (int k = 0; k < 4; k++) Line(0.34 + k * 0.1, 0.48, 0.34 + k * 0.1, 0.18 + (k == 0 || k == 3 ? 0.08 : 0), 0.045, GInk);
        Line(0.3, 0.6, 0.16, 0.44, 0.05, GInk);
        break;
    case G_Shield:
        Box(0.22, 0.16, 0.78, 0.5, {90, 110, 160, 255});
        Tri(0.22, 0.5, 0.78, 0.5, 0.5, 0.88, {90, 110, 160, 255});
        Line(0.5, 0.2, 0.5, 0.78, 0.05, Gold);
        Line(0.28, 0.42, 0.72, 0.42, 0.05, Gold);
        break;
    case G_Scroll:
        Box(0.26, 0.2, 0.74, 0.8, {226, 208, 160, 255});
        Box(0.2, 0.16, 0.8, 0.24, {170, 140, 96, 255});
        Box(0.2, 0.76, 0.8, 0.84, {170, 140, 96, 255});
        for (int k = 0; k < 3; k++) Line(0.34, 0.36 + k * 0.13, 0.66, 0.36 + k * 0.13, 0.03, {110, 90, 60, 255});
        break;
    case G_Letter:
        Box(0.14, 0.28, 0.86, 0.74, GInk);
        Line(0.16, 0.3, 0.5, 0.56, 0.04, GInkShade);
        Line(0.84, 0.3, 0.5, 0.56, 0.04, GInkShade);
        break;
    case G_Quest:
        Box(0.28, 0.18, 0.72, 0.82, {226, 208, 160, 255});
        Line(0.5, 0.3, 0.5, 0.58, 0.07, Red);
        Disc(0.5, 0.7, 0.06, Red);
        break;
    case G_Tutorial:
        Box(0.2, 0.2, 0.8, 0.8, {226, 208, 160, 255});
        Line(0.5, 0.34, 0.5, 0.36, 0.06, Blue);
        Line(0.5, 0.46, 0.5, 0.7, 0.06, Blue);
        break;
    case G_Sit:
        Disc(0.42, 0.26, 0.1, GInk);
        Line(0.42, 0.36, 0.42, 0.6, 0.07, GInk);
        Line(0.42, 0.6, 0.66, 0.6, 0.07, GInk);
        Line(0.66, 0.6, 0.66, 0.8, 0.07, GInk);
        Line(0.22, 0.82, 0.8, 0.82, 0.03, GInkShade);
        break;
    case G_Sword:
        Line(0.24, 0.76, 0.76, 0.24, 0.06, {214, 208, 180, 255});
        Line(0.2, 0.6, 0.4, 0.8, 0.05, Gold);
        Line(0.14, 0.86, 0.26, 0.74, 0.06, {110, 70, 40, 255});
        break;
    case G_Trade:
        Line(0.2, 0.38, 0.76, 0.38, 0.05, GInk);
        Tri(0.7, 0.26, 0.7, 0.5, 0.84, 0.38, GInk);
        Line(0.8, 0.64, 0.24, 0.64, 0.05, Gold);
        Tri(0.3, 0.52, 0.3, 0.76, 0.16, 0.64, Gold);
        break;
    case G_Arrow:
        Ring(0.5, 0.5, 0.3, 0.04, GInkShade);
        Tri(0.34, 0.28, 0.34, 0.72, 0.72, 0.5, GInk);
        break;
    case G_Nearest:
        Ring(0.5, 0.5, 0.3, 0.04, GInk);
        Ring(0.5, 0.5, 0.14, 0.04, GInk);
        Disc(0.5, 0.5, 0.05, Red);
        break;
    case G_Assist:
        Figure(0.3, 0.56, 0.6, GInkShade);
        Figure(0.58, 0.56, 0.6, GInk);
        Tri(0.7, 0.2, 0.7, 0.4, 0.86, 0.3, Red);
        break;
    case G_Invite:
        Figure(0.4, 0.56, 0.7, GInk);
        Line(0.74, 0.3, 0.74, 0.58, 0.05, Green);
        Line(0.6, 0.44, 0.88, 0.44, 0.05, Green);
        break;
    case G_Leave:
        Figure(0.36, 0.56, 0.7, GInk);
        Line(0.6, 0.44, 0.86, 0.44, 0.05, GInkShade);
        Tri(0.78, 0.32, 0.78, 0.56, 0.92, 0.44, GInkShade);
        break;
    case G_Expel:
        Figure(0.4, 0.56, 0.7, GInk);
        Line(0.64, 0.32, 0.86, 0.54, 0.05, Red);
        Line(0.86, 0.32, 0.64, 0.54, 0.05, Red);
        break;
    case G_Stall:
        Tri(0.14, 0.36, 0.86, 0.36, 0.5, 0.14, Red);
        Box(0.2, 0.36, 0.8, 0.44, {214, 196, 146, 255});
        Box(0.24, 0.44, 0.3, 0.84, GInkShade);
        Box(0.7, 0.44, 0.76, 0.84, GInkShade);
        Box(0.22, 0.62, 0.78, 0.68, GInk);
        break;
    case G_Rooms:
        Box(0.18, 0.3, 0.82, 0.84, GInkShade);
        Tri(0.1, 0.32, 0.9, 0.32, 0.5, 0.1, GInk);
        Box(0.42, 0.56, 0.58, 0.84, GGroundDark);
        break;
    case G_Greet:
        Figure(0.38, 0.56, 0.7, GInk);
        Line(0.54, 0.44, 0.74, 0.22, 0.05, GInk);
        Ring(0.78, 0.2, 0.08, 0.03, Gold);
        break;
    case G_Bow:
        Disc(0.62, 0.42, 0.1, GInk);
        Line(0.3, 0.3, 0.56, 0.44, 0.08, GInk);
        Line(0.3, 0.3, 0.36, 0.84, 0.08, GInk);
        break;
    case G_Wave:
        Figure(0.4, 0.56, 0.7, GInk);
        Line(0.54, 0.46, 0.7, 0.2, 0.05, GInk);
        Line(0.8, 0.16, 0.86, 0.3, 0.03, Gold);
        Line(0.86, 0.1, 0.92, 0.26, 0.03, Gold);
        break;
    case G_PawFollow:
    case G_PawAttack:
    case G_Howl:
        Disc(0.5, 0.62, 0.16, {190, 150, 100, 255});
        for (int k = 0; k < 4; k++) Disc(0.26 + k * 0.16, 0.36 - (k == 1 || k == 2 ? 0.08 : 0), 0.07, {190, 150, 100, 255});
        if (G == G_PawAttack) Line(0.7, 0.9, 0.92, 0.68, 0.04, Red);
        if (G == G_PawFollow) Tri(0.74, 0.78, 0.74, 0.94, 0.9, 0.86, Green);
        if (G == G_Howl) Ring(0.8, 0.2, 0.1, 0.03, Blue);
        break;
    case G_Pickup:
        Line(0.5, 0.16, 0.5, 0.5, 0.05, GInk);
        Tri(0.36, 0.44, 0.64, 0.44, 0.5, 0.6, GInk);
        Disc(0.5, 0.76, 0.12, Gold);
        break;
    case G_OrbAttack:
    case G_OrbFollow:
        Disc(0.46, 0.5, 0.2, {150, 110, 220, 255});
        Disc(0.4, 0.44, 0.06, {230, 210, 255, 255});
        if (G == G_OrbAttack) Line(0.66, 0.86, 0.88, 0.64, 0.04, Red);
        else Tri(0.72, 0.74, 0.72, 0.9, 0.88, 0.82, Green);
        break;
    case G_Dismount:
        Box(0.16, 0.46, 0.7, 0.66, {150, 110, 70, 255});
        Disc(0.74, 0.42, 0.1, {150, 110, 70, 255});
        Line(0.22, 0.66, 0.22, 0.84, 0.04, {150, 110, 70, 255});
        Line(0.62, 0.66, 0.62, 0.84, 0.04, {150, 110, 70, 255});
        Line(0.4, 0.4, 0.4, 0.14, 0.05, GInk);
        Tri(0.28, 0.22, 0.52, 0.22, 0.4, 0.08, GInk);
        break;
    case G_Warning:
        Tri(0.5, 0.1, 0.08, 0.86, 0.92, 0.86, Gold);
        Line(0.5, 0.34, 0.5, 0.6, 0.06, GGroundDark);
        Disc(0.5, 0.73, 0.055, GGroundDark);
        break;
    case G_Crown:
        Box(0.2, 0.56, 0.8, 0.78, Gold);
        Tri(0.2, 0.58, 0.2, 0.26, 0.38, 0.58, Gold);
        Tri(0.36, 0.58, 0.5, 0.2, 0.64, 0.58, Gold);
        Tri(0.62, 0.58, 0.8, 0.26, 0.8, 0.58, Gold);
        Disc(0.5, 0.67, 0.05, Red);
        break;
    case G_Left: Tri(0.7, 0.2, 0.7, 0.8, 0.26, 0.5, GInk); break;
    case G_Right: Tri(0.3, 0.2, 0.3, 0.8, 0.74, 0.5, GInk); break;
    }
}

// A pictogram button or icon: a framed ground with the glyph; pressed ("down") darker with
// the glyph one pixel lower, "light" (a button calling for attention) brighter.
FToolImage GlyphImage(int W, int H, EGlyph G, FRGBA Top, FRGBA Bottom, int Look /*0 normal 1 down 2 light*/) {
    if (Look == 1) Top = Mix(Top, {0, 0, 0, 255}, 0.35), Bottom = Mix(Bottom, {0, 0, 0, 255}, 0.35);
    if (Look == 2) Top = Mix(Top, {255, 230, 160, 255}, 0.45), Bottom = Mix(Bottom, {255, 230, 160, 255}, 0.3);
    FToolImage I = IconGround(W, H, Top, Bottom);
    const double S = std::min(W, H) - 4;
    DrawGlyph(I, G, (W - S) / 2, (H - S) / 2 + (Look == 1 ? 1 : 0), S);
    return I;
}

int LookOf(const std::string& Leaf) {
    if (Has(Leaf, "_down") || Has(Leaf, "_click")) return 1;
    if (Has(Leaf, "_light")) return 2;
    return 0;
}

// ---- Named textures ---------------------------------------------------------------------------

struct FGlyphName {
    const char* Name;  // lower case, without a look suffix
    EGlyph Glyph;
};

// The action window's icons, by the names of the game data.
const FGlyphName GActionIcons[] = {
    {"icon_sit", G_Sit},           {"icon_attack", G_Sword},        {"icon_trade", G_Trade},
    {"icon_next", G_Arrow},        {"icon_nearest", G_Nearest},     {"icon_assist", G_Assist},
    {"icon_invite", G_Invite},     {"icon_leave", G_Leave},         {"icon_expel", G_Expel},
    {"icon_stall", G_Stall},       {"icon_rooms", G_Rooms},         {"icon_greet", G_Greet},
    {"icon_bow", G_Bow},           {"icon_wave", G_Wave},           {"icon_pet_follow", G_PawFollow},
    {"icon_pet_attack", G_PawAttack}, {"icon_pet_howl", G_Howl},    {"icon_pickup", G_Pickup},
    {"icon_summon_attack", G_OrbAttack}, {"icon_summon_follow", G_OrbFollow}, {"icon_dismount", G_Dismount},
};
// The system menu's seven icons and the main menu's four buttons, by number.
const EGlyph GSystemMenuIcons[7] = {G_Board, G_Macro, G_Help, G_Petition, G_Sliders, G_Restart, G_Quit};
const EGlyph GMainMenuIcons[4] = {G_Person, G_Bag, G_Map, G_Gear};
// The main character window's five pages: status, skills, actions, clan, quests.
const EGlyph GMainWndPages[5] = {G_Person, G_Book, G_Hand, G_Shield, G_Scroll};

// Pictures that windows show as their icons, by the names of their textures: the dialogs'
// sign, the party's marks, the icons windows minimise to, the hot bar's recipe mark and the
// character sheet's titles.
const FGlyphName GWindowIcons[] = {
    {"warningicon", G_Warning},        {"party_leadericon", G_Crown},  {"menuicon2", G_Bag},
    {"menuicon3", G_Map},              {"menuicon4", G_Gear},          {"macrolisticon", G_Macro},
    {"macroediticon", G_Macro},        {"macro_icon", G_Macro},        {"board_icon", G_Board},
    {"shortcut_recipeicon", G_Scroll}, {"myinfo_heroicon", G_Shield},  {"myinfo_nobleicon", G_Crown},
    {"aboutotpicon", G_Help},
};
// The party's class marks ("party_styleiconN", its kin "party_styleiconN_K"): a mark per
// class line on a ground per step.
const EGlyph GPartyStyleIcons[7] = {G_Sword, G_Shield, G_Bow, G_Hand, G_Book, G_Help, G_OrbAttack};
const FRGBA GPartyStyleGrounds[4][2] = {{{70, 90, 140, 255}, {28, 34, 60, 255}},
                                        {{90, 130, 80, 255}, {30, 50, 28, 255}},
                                        {{140, 100, 70, 255}, {56, 36, 24, 255}},
                                        {{130, 80, 140, 255}, {50, 28, 56, 255}}};

// The number at the end of a leaf ("systemicon3_down" gives 3), 0 when none.
int TrailingNumber(const std::string& Leaf) {
    size_t End = Leaf.find('_');
    if (End == std::string::npos) End = Leaf.size();
    if (End >= 2 && Leaf.compare(End - 2, 2, "on") == 0) End -= 2;  // "MainWndTabBtn3On"
    size_t Begin = End;
    while (Begin > 0 && std::isdigit((unsigned char)Leaf[Begin - 1])) Begin--;
    return Begin < End ? std::atoi(Leaf.substr(Begin, End - Begin).c_str()) : 0;
}

// The gauges' troughs under the lobby's character figures: the bars fill them from the left,
// and the figures sit inside them.
FToolImage LobbyListBack(int W, int H) {
    FToolImage I = Panel(W, H, 11);
    const int Troughs[3][3] = {{35, 55, 85}, {35, 69, 85}, {35, 83, 206}};
    for (const auto& T : Troughs) GaugeTrough(I, T[0], T[1], T[2], "");
    return I;
}

// The band behind the message line: dark, its upper edge ruled, even along its length so it
// repeats across the screen without seams.
FToolImage MessageBand(int W, int H) {
    FToolImage I(W, H);
    Gradient(I, {24, 26, 34, 255}, {10, 12, 16, 255});
    Fill(I, 0, 0, W, 1, {120, 108, 84, 255});
    return I;
}

std::optional<FToolImage> DrawCommonTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    auto Size = [](int V, int Default) { return V > 0 ? V : Default; };
    // Hover looks come from the generic rule: the normal look drawn here, lit.
    if (Leaf.size() > 5 && Leaf.compare(Leaf.size() - 5, 5, "_over") == 0 && L.compare(0, 8, "default.") != 0)
        return std::nullopt;

    // Tabs, their empty place and the channel window's box.
    if (Has(L, ".chatwnd.") || Has(L, ".partycommandwnd.")) {
        const int TW = Size(W, 64), TH = Size(H, 23);
        if (Leaf == "chatting_tab1" || Leaf == "herochat_tab1") return RowTab(TW, TH, true);
        if (Leaf == "chatting_tab2" || Leaf == "herochat_tab2") return RowTab(TW, TH, false);
        if (Leaf == "chatting_tab3") return SplitTabPlace(TW, TH);
        if (Leaf == "herochat_btn1" || Leaf == "herochat_btn2") return TickBox(Size(W, 15), Size(H, 15), Leaf == "herochat_btn1");
    }
    // The pickers' arrows of the creation screen.
    if (Has(L, ".button.") && (Leaf.compare(0, 5, "prev1") == 0 || Leaf.compare(0, 5, "next1") == 0))
        return GlyphImage(Size(W, 15), Size(H, 15), Leaf[0] == 'p' ? G_Left : G_Right, {104, 92, 68, 255},
                          {56, 48, 36, 255}, LookOf(Leaf));
    if (Has(L, ".systemmenuwnd.systemicon")) {
        const int N = TrailingNumber(Leaf);
        if (N >= 1 && N <= 7)
            return GlyphImage(Size(W, 36), Size(H, 36), GSystemMenuIcons[N - 1], {58, 64, 84, 255}, {28, 30, 40, 255},
                              LookOf(Leaf));
    }
    if (Has(L, ".menuicon.menubutton")) {
        const int N = TrailingNumber(Leaf);
        if (N >= 1 && N <= 4)
            return GlyphImage(Size(W, 34), Size(H, 34), GMainMenuIcons[N - 1], {58, 64, 84, 255}, {28, 30, 40, 255},
                              LookOf(Leaf));
    }
    if (Has(L, ".consolebtn.")) {
        const EGlyph G = Has(Leaf, "quest") ? G_Quest : Has(Leaf, "mail") ? G_Letter : G_Tutorial;
        return GlyphImage(Size(W, 32), Size(H, 32), G, {70, 62, 46, 255}, {36, 32, 24, 255}, LookOf(Leaf));
    }
    // The main character window: its page tabs (the selected one "On", lit) and the icons
    // it minimises to.
    if (Has(L, ".tabbutton.mainwndtab")) {
        const int N = TrailingNumber(Leaf);
        if (N >= 1 && N <= 5) {
            const bool bIcon = Has(Leaf, "icon"), bOn = Leaf.size() > 2 && Leaf.compare(Leaf.size() - 2, 2, "on") == 0;
            if (bIcon) return GlyphImage(Size(W, 32), Size(H, 32), GMainWndPages[N - 1], {58, 64, 84, 255}, {28, 30, 40, 255}, 0);
            if (Has(Leaf, "btn"))
                return GlyphImage(Size(W, 44), Size(H, 41), GMainWndPages[N - 1],
                                  bOn ? FRGBA{134, 116, 80, 255} : FRGBA{60, 54, 44, 255},
                                  bOn ? FRGBA{82, 70, 50, 255} : FRGBA{34, 30, 26, 255}, 0);
        }
    }
    {
        std::string Bare = Leaf;
        if (Bare.size() > 5 && Bare.compare(Bare.size() - 5, 5, "_down") == 0) Bare.resize(Bare.size() - 5);
        // The party's marks are 11 pixels square (the buttons draw their texture's corner).
        const int Side = Bare.compare(0, 6, "party_") == 0 ? 11 : 32;
        for (const FGlyphName& A : GWindowIcons)
            if (Bare == A.Name)
                return GlyphImage(Size(W, Side), Size(H, Side), A.Glyph, {58, 64, 84, 255}, {28, 30, 40, 255}, LookOf(Leaf));
    }
    if (Leaf.compare(0, 15, "party_styleicon") == 0 && Leaf.size() > 15 && std::isdigit((unsigned char)Leaf[15])) {
        const int N = std::clamp(Leaf[15] - '0', 1, 7);
        const int Step = Leaf.size() > 17 && Leaf[16] == '_' ? std::clamp(Leaf[17] - '0', 0, 3) : 0;
        return GlyphImage(Size(W, 11), Size(H, 11), GPartyStyleIcons[N - 1], GPartyStyleGrounds[Step][0],
                          GPartyStyleGrounds[Step][1], 0);
    }
    if (L.compare(0, 12, "icon.action.") == 0)
        for (const FGlyphName& A : GActionIcons)
            if (Leaf == A.Name) return GlyphImage(Size(W, 32), Size(H, 32), A.Glyph, {58, 64, 84, 255}, {28, 30, 40, 255}, 0);
    if (L == "q5ui_vd3.lobbywnd.select1_back") return LobbyListBack(Size(W, 256), Size(H, 108));
    if (L == "tov.cbui141") return MessageBand(Size(W, 64), Size(H, 52));
    // The hover looks of the engine's plain textures stay plain.
    if (L == "default.whitetexture_over" || L == "default.blacktexture_over") {
        FToolImage I(Size(W, 8), Size(H, 8));
        const int V = L[8] == 'w' ? 255 : 0;
        Fill(I, 0, 0, I.Width, I.Height, {V, V, V, 255});
        return I;
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Common, &DrawCommonTexture);
