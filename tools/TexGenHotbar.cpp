// velpane-texgen's drawer for the hot bar, the macro windows and the skill book: the seven
// macro icons, the sample skills' icons, the glow of an active toggle skill, the frames of the
// skill book's cells, the macro windows' backs and the hot bar's strip.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

// HotbarInk is the light stroke colour most pictograms share; HotbarShade is the dark one, used
// for the macro scroll's lines and the stone skin's seams.
const FRGBA HotbarInk{250, 244, 220, 255};
const FRGBA HotbarShade{30, 24, 16, 255};

// A macro icon: a scroll of command lines on its own colour, with a mark of its number.
FToolImage MacroIcon(int W, int H, int Number) {
    // Seven colour pairs, one per macro number and picked at index N - 1; the first of each pair
    // is the lighter one, and both go to IconGround in that order.
    static const FRGBA Colors[7][2] = {
        {{96, 120, 170, 255}, {34, 44, 78, 255}}, {{170, 96, 88, 255}, {70, 30, 28, 255}},
        {{96, 150, 96, 255}, {30, 66, 34, 255}},  {{176, 150, 80, 255}, {80, 60, 24, 255}},
        {{140, 96, 170, 255}, {56, 30, 74, 255}}, {{86, 150, 156, 255}, {24, 62, 66, 255}},
        {{150, 150, 150, 255}, {54, 54, 58, 255}},
    };
    // Numbers outside 1 to 7 fall back to 1, so the table index stays in range; "macro_icon9"
    // gives 9 and a letter such as 'a' gives 49, and both draw as macro 1.
    const int N = Number < 1 || Number > 7 ? 1 : Number;
    FToolImage I = IconGround(W, H, Colors[N - 1][0], Colors[N - 1][1]);
    // S maps the 32-unit design grid onto the image width; at W = 64, S = 2 and the scroll box
    // spans 16 to 48. Heights are scaled by the width too, so a non-square image keeps the width's
    // scale.
    const double S = W / 32.0;
    PictoBox(I, 8 * S, 6 * S, 24 * S, 26 * S, {236, 226, 196, 255});
    // Four command lines, 4 units apart, at rows 10, 14, 18 and 22.
    for (int Line = 0; Line < 4; Line++) PictoLine(I, 11 * S, (10 + 4 * Line) * S, 21 * S, (10 + 4 * Line) * S, 0.6 * S, HotbarShade);
    // The number's dots along the bottom edge tell the icons apart at a glance.
    for (int k = 0; k < N; k++) PictoDisc(I, (6 + 3.4 * k) * S, 29 * S, 1.2 * S, HotbarInk);
    return I;
}

// A shield's outline filled: a box above a point.
void SkillShield(FToolImage& I, double S, double X0, double Y0, double X1, double Y1, FRGBA Fill) {
    // The box fills the upper half and the triangle's point the lower half. The triangle's top
    // edge starts half a unit above Mid, so the two shapes overlap.
    const double Mid = (Y0 + Y1) / 2;
    PictoBox(I, X0 * S, Y0 * S, X1 * S, Mid * S, Fill);
    PictoTriangle(I, X0 * S, (Mid - 0.5) * S, X1 * S, (Mid - 0.5) * S, (X0 + X1) / 2 * S, Y1 * S, Fill);
}

// A drop: a disc under a point.
void SkillDrop(FToolImage& I, double S, double CX, double CY, double R, FRGBA Fill) {
    // The coordinates are in design units and are multiplied by S here, so callers pass unscaled
    // values, as they do for SkillShield.
    PictoDisc(I, CX * S, CY * S, R * S, Fill);
    // The point's base sits 0.4 R above the centre and is 0.92 R to each side; its tip is 2.1 R
    // above the centre.
    PictoTriangle(I, (CX - R * 0.92) * S, (CY - R * 0.4) * S, (CX + R * 0.92) * S, (CY - R * 0.4) * S, CX * S,
                  (CY - R * 2.1) * S, Fill);
}

// The skill's key: its icon name without the folder and the "_icon" ending, without the
// underscores ("Icon.Skill.StoneSkin_icon" and "Icon.skill_stone_skin" are both "stoneskin").
std::string SkillKey(const std::string& L) {
    // With no dot, rfind gives npos and npos + 1 wraps to 0, so the whole name is kept.
    std::string Key = L.substr(L.rfind('.') + 1);
    // "skill_stone_skin" becomes "stone_skin" here.
    if (Key.compare(0, 6, "skill_") == 0) Key = Key.substr(6);
    // The size check leaves a bare "_icon" as it is instead of emptying it.
    if (Key.size() > 5 && Key.compare(Key.size() - 5, 5, "_icon") == 0) Key.resize(Key.size() - 5);
    // Removing the underscores last makes "stone_skin" and "stoneskin" the same key.
    Key.erase(std::remove(Key.begin(), Key.end(), '_'), Key.end());
    return Key;
}

// A skill icon: a pictogram of the skill on a ground of its school.
FToolImage SkillIcon(int W, int H, const std::string& Name) {
    const double S = W / 32.0;
    const double C = 16 * S;
    // SkillKey does not lower the case itself, so the comparisons below rely on the caller passing
    // an already lowered name, as DrawHotbarTexture does.
    const std::string L = SkillKey(Name);
    // The three strokes share their ends (19,4 to 11,17 to 21,15 to 13,28), which gives one
    // unbroken zigzag bolt.
    if (L == "spark") {
        FToolImage I = IconGround(W, H, {70, 90, 170, 255}, {16, 20, 60, 255});
        PictoLine(I, 19 * S, 4 * S, 11 * S, 17 * S, 1.6 * S, {255, 248, 170, 255});
        PictoLine(I, 11 * S, 17 * S, 21 * S, 15 * S, 1.6 * S, {255, 248, 170, 255});
        PictoLine(I, 21 * S, 15 * S, 13 * S, 28 * S, 1.6 * S, {255, 248, 170, 255});
        return I;
    }
    if (L == "quickstep") {
        FToolImage I = IconGround(W, H, {90, 150, 110, 255}, {20, 54, 30, 255});
        // Three parallel rising strokes, 6 units apart.
        for (int k = 0; k < 3; k++) PictoLine(I, (6 + 6 * k) * S, 22 * S, (14 + 6 * k) * S, 10 * S, 1.4 * S, HotbarInk);
        return I;
    }
    if (L == "swiftfeet") {
        // A boot with speed strokes behind it.
        FToolImage I = IconGround(W, H, {80, 140, 150, 255}, {18, 44, 54, 255});
        PictoBox(I, 15 * S, 7 * S, 21 * S, 22 * S, HotbarInk);
        PictoBox(I, 15 * S, 18 * S, 27 * S, 24 * S, HotbarInk);
        for (int k = 0; k < 3; k++) PictoLine(I, 4 * S, (10 + 5 * k) * S, 11 * S, (10 + 5 * k) * S, 1.0 * S, HotbarInk);
        return I;
    }
    if (L == "windstep") {
        // Gusts: arcs of wind over a ground of the sky.
        FToolImage I = IconGround(W, H, {120, 170, 200, 255}, {34, 60, 90, 255});
        // Each box is drawn after its ring and covers the ring's whole lower half (the ring spans
        // x 8 to 16 from its centre row, the box x 8 to 17), so an upper arc stays. The middle
        // gust's box has its own colour.
        for (int k = 0; k < 3; k++) {
            PictoRing(I, (12 + 5 * k) * S, (9 + 7 * k) * S, 4 * S, 1.0 * S, HotbarInk);
            PictoBox(I, (8 + 5 * k) * S, (9 + 7 * k) * S, (17 + 5 * k) * S, (14 + 7 * k) * S, k == 1 ? FRGBA{80, 120, 150, 255} : FRGBA{100, 146, 178, 255});
            PictoLine(I, 4 * S, (13 + 7 * k) * S, (12 + 5 * k) * S, (13 + 7 * k) * S, 1.0 * S, HotbarInk);
        }
        return I;
    }
    if (L == "steadyhand") {
        FToolImage I = IconGround(W, H, {120, 110, 90, 255}, {44, 38, 28, 255});
        PictoRing(I, C, C, 10 * S, 1.2 * S, HotbarInk);
        PictoRing(I, C, C, 5 * S, 1.2 * S, HotbarInk);
        PictoDisc(I, C, C, 1.8 * S, {220, 60, 50, 255});
        return I;
    }
    if (L == "secondwind") {
        FToolImage I = IconGround(W, H, {150, 170, 190, 255}, {40, 54, 70, 255});
        for (int k = 0; k < 3; k++) PictoLine(I, 6 * S, (10 + 6 * k) * S, 26 * S, (8 + 6 * k) * S, 1.2 * S, HotbarInk);
        return I;
    }
    if (L == "stoneskin") {
        FToolImage I = IconGround(W, H, {130, 120, 110, 255}, {50, 46, 42, 255});
        PictoBox(I, 8 * S, 8 * S, 24 * S, 24 * S, {90, 84, 78, 255});
        PictoLine(I, 8 * S, 16 * S, 24 * S, 16 * S, 0.8 * S, HotbarShade);
        PictoLine(I, 16 * S, 8 * S, 16 * S, 24 * S, 0.8 * S, HotbarShade);
        return I;
    }
    if (L == "keenmind") {
        FToolImage I = IconGround(W, H, {130, 90, 170, 255}, {40, 24, 60, 255});
        PictoDisc(I, C, C, 7 * S, {230, 210, 255, 255});
        PictoDisc(I, C, C, 3 * S, {70, 40, 110, 255});
        return I;
    }
    if (L == "lingeringvenom" || L == "venom") {
        FToolImage I = IconGround(W, H, {90, 140, 60, 255}, {24, 50, 16, 255});
        PictoDisc(I, C, 18 * S, 7 * S, {160, 230, 90, 255});
        PictoTriangle(I, C, 5 * S, 10 * S, 15 * S, 22 * S, 15 * S, {160, 230, 90, 255});
        return I;
    }
    if (L == "blessing") {
        FToolImage I = IconGround(W, H, {170, 160, 90, 255}, {60, 54, 20, 255});
        PictoRing(I, C, C, 9 * S, 1.6 * S, {255, 240, 160, 255});
        // Eight rays at 45-degree steps (pi / 4) run from radius 11 to 14, just outside the ring
        // of radius 9.
        for (int k = 0; k < 8; k++) {
            const double A = k * 3.14159265 / 4;
            PictoLine(I, C + 11 * S * std::cos(A), C + 11 * S * std::sin(A), C + 14 * S * std::cos(A), C + 14 * S * std::sin(A),
                      0.9 * S, {255, 240, 160, 255});
        }
        return I;
    }
    if (L == "wardinghum") {
        FToolImage I = IconGround(W, H, {80, 130, 160, 255}, {20, 40, 60, 255});
        // Rings of radius 8, 13 and 18 centred at x 10.
        for (int k = 1; k <= 3; k++) PictoRing(I, 10 * S, C, (3 + 5 * k) * S, 0.9 * S, {200, 236, 255, 255});
        // The box is painted in IconGround's second colour over everything left of x 10, leaving
        // only the rings' right halves as outgoing waves.
        PictoBox(I, 0, 0, 10 * S, 32 * S, {20, 40, 60, 255});
        PictoDisc(I, 10 * S, C, 3 * S, {200, 236, 255, 255});
        return I;
    }
    if (L == "ironhide") {
        FToolImage I = IconGround(W, H, {120, 124, 136, 255}, {40, 42, 50, 255});
        SkillShield(I, S, 8, 5, 24, 28, {200, 204, 214, 255});
        PictoLine(I, C, 8 * S, C, 22 * S, 1.0 * S, {90, 94, 106, 255});
        return I;
    }
    if (L == "shieldbash") {
        FToolImage I = IconGround(W, H, {150, 120, 90, 255}, {56, 40, 28, 255});
        SkillShield(I, S, 4, 7, 17, 27, {200, 204, 214, 255});
        for (int k = 0; k < 3; k++) PictoLine(I, 20 * S, (9 + 6 * k) * S, 28 * S, (7 + 7 * k) * S, 1.1 * S, {255, 220, 120, 255});
        return I;
    }
    if (L == "clearthought") {
        FToolImage I = IconGround(W, H, {80, 120, 200, 255}, {18, 30, 70, 255});
        // The drop's point reaches 19 - 2.1 * 7 = 4.3 units from the top.
        SkillDrop(I, S, 15, 19, 7, {170, 210, 255, 255});
        PictoDisc(I, 24 * S, 8 * S, 2.2 * S, HotbarInk);
        return I;
    }
    if (L == "bittersap") {
        FToolImage I = IconGround(W, H, {110, 100, 50, 255}, {36, 40, 16, 255});
        SkillDrop(I, S, 16, 20, 7, {120, 190, 60, 255});
        PictoDisc(I, 13 * S, 20 * S, 1.6 * S, {36, 40, 16, 255});
        PictoDisc(I, 19 * S, 20 * S, 1.6 * S, {36, 40, 16, 255});
        return I;
    }
    if (L == "groveward") {
        FToolImage I = IconGround(W, H, {70, 130, 70, 255}, {20, 44, 22, 255});
        PictoBox(I, 14 * S, 17 * S, 18 * S, 27 * S, {110, 76, 40, 255});
        PictoDisc(I, C, 12 * S, 8 * S, {140, 210, 110, 255});
        PictoRing(I, C, C, 13.5 * S, 0.9 * S, {220, 240, 180, 255});
        return I;
    }
    if (L == "battlesong") {
        FToolImage I = IconGround(W, H, {190, 100, 60, 255}, {70, 26, 16, 255});
        PictoDisc(I, 11 * S, 23 * S, 3.6 * S, HotbarInk);
        PictoLine(I, 14 * S, 23 * S, 14 * S, 6 * S, 1.1 * S, HotbarInk);
        PictoLine(I, 14 * S, 6 * S, 23 * S, 10 * S, 1.5 * S, HotbarInk);
        PictoDisc(I, 22 * S, 20 * S, 3.0 * S, HotbarInk);
        PictoLine(I, 24.5 * S, 20 * S, 24.5 * S, 8 * S, 1.0 * S, HotbarInk);
        return I;
    }
    if (L == "mendinglight") {
        FToolImage I = IconGround(W, H, {200, 180, 90, 255}, {80, 64, 20, 255});
        PictoDisc(I, C, C, 10 * S, {255, 244, 190, 255});
        PictoBox(I, 13.5 * S, 8 * S, 18.5 * S, 24 * S, {220, 60, 50, 255});
        PictoBox(I, 8 * S, 13.5 * S, 24 * S, 18.5 * S, {220, 60, 50, 255});
        return I;
    }
    if (L == "howl") {
        FToolImage I = IconGround(W, H, {50, 60, 120, 255}, {12, 14, 40, 255});
        PictoDisc(I, 14 * S, 14 * S, 9 * S, {240, 236, 200, 255});
        // A dark disc offset over the light one leaves a crescent of the light disc visible.
        PictoDisc(I, 19 * S, 11 * S, 8 * S, {30, 36, 80, 255});
        for (int k = 0; k < 3; k++) PictoDisc(I, (8 + 7 * k) * S, 26 * S, 1.2 * S, HotbarInk);
        return I;
    }
    if (L == "rendingbite") {
        FToolImage I = IconGround(W, H, {170, 50, 50, 255}, {60, 12, 12, 255});
        // Four upper and four lower teeth, 5.5 units apart. Their points end at rows 15 and 17, so
        // they nearly meet across the middle.
        for (int k = 0; k < 4; k++) {
            const double X = (6 + 5.5 * k) * S;
            PictoTriangle(I, X, 7 * S, X + 5 * S, 7 * S, X + 2.5 * S, 15 * S, HotbarInk);
            PictoTriangle(I, X, 25 * S, X + 5 * S, 25 * S, X + 2.5 * S, 17 * S, HotbarInk);
        }
        return I;
    }
    if (L == "mendcompanion") {
        FToolImage I = IconGround(W, H, {90, 150, 110, 255}, {22, 54, 34, 255});
        PictoDisc(I, 13 * S, 20 * S, 5.5 * S, HotbarInk);
        for (int k = 0; k < 3; k++) PictoDisc(I, (7 + 6 * k) * S, 11 * S, 2.3 * S, HotbarInk);
        PictoBox(I, 23 * S, 17 * S, 26 * S, 28 * S, {230, 70, 60, 255});
        PictoBox(I, 19 * S, 21 * S, 30 * S, 24 * S, {230, 70, 60, 255});
        return I;
    }
    if (L == "angler") {
        FToolImage I = IconGround(W, H, {70, 130, 180, 255}, {16, 40, 70, 255});
        PictoLine(I, 19 * S, 4 * S, 19 * S, 20 * S, 1.1 * S, HotbarInk);
        PictoRing(I, 14 * S, 20 * S, 5 * S, 1.1 * S, HotbarInk);
        // This box, in IconGround's first colour, covers the ring's upper right part, which leaves
        // a hook under the line.
        PictoBox(I, 13 * S, 12 * S, 19 * S, 20 * S, {70, 130, 180, 255});
        PictoTriangle(I, 8 * S, 19 * S, 11 * S, 19 * S, 9 * S, 15 * S, HotbarInk);
        return I;
    }
    if (L == "clanrally") {
        FToolImage I = IconGround(W, H, {120, 80, 150, 255}, {36, 20, 50, 255});
        PictoLine(I, 9 * S, 4 * S, 9 * S, 28 * S, 1.2 * S, {180, 140, 80, 255});
        PictoBox(I, 10 * S, 6 * S, 25 * S, 18 * S, {210, 50, 50, 255});
        PictoDisc(I, 17.5 * S, 12 * S, 3 * S, {250, 220, 120, 255});
        return I;
    }
    // Any other key falls back to the generic icon. It is given the key and not the raw name, so
    // both spellings of a skill pass the same value to Hash.
    return Icon(W, H, Hash(L));
}

// The glow drawn over an active toggle skill: a bright ring fading inwards, clear in the
// middle so the icon shows.
FToolImage ToggleGlow(int W, int H) {
    FToolImage I(W, H);
    // For a 32 x 32 image, CX = CY = 15.5 and R = 16; R is half the shorter side.
    const double CX = (W - 1) / 2.0, CY = (H - 1) / 2.0, R = std::min(W, H) / 2.0;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            // D is the distance from the centre scaled by R: 0 at the centre and 1 at the edge of
            // the circle.
            const double D = std::sqrt((X - CX) * (X - CX) + (Y - CY) * (Y - CY)) / R;
            // Alpha grows as D cubed, so at D = 0.5 it is 0.125 * 230, about 29, and at the edge
            // it is 230. The corners beyond the circle stay fully clear.
            const double A = D > 1.0 ? 0.0 : std::pow(D, 3.0);
            // A never exceeds 1, so the alpha stays at or below 230 and fits in a byte.
            I.Set(X, Y, 255, 230, 120, (uint8_t)(A * 230.0));
        }
    return I;
}

// A skill book cell's frame: the normal one dim, the pressed one bright; clear inside.
FToolImage CellFrame(int W, int H, bool bPressed) {
    FToolImage I(W, H);
    if (bPressed) Frame(I, {255, 226, 130, 255}, {200, 160, 70, 255});
    else Frame(I, {130, 118, 90, 255}, {50, 44, 34, 255});
    return I;
}

std::optional<FToolImage> DrawHotbarTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    // A width or height of zero or less is replaced by 32 on its own; the other value is kept.
    const int Width = W > 0 ? W : 32, Height = H > 0 ? H : 32;
    const std::string MacroIconName = "q5ui.macrownd.macro_icon";
    // The name must be exactly the prefix plus one character, so "q5ui.macrownd.macro_icon3" draws
    // macro 3, while "macro_icon12" matches nothing here.
    if (L.compare(0, MacroIconName.size(), MacroIconName) == 0 && L.size() == MacroIconName.size() + 1)
        return MacroIcon(Width, Height, L.back() - '0');
    // Both the "icon.skill_" and the "icon.skill." spellings go to SkillIcon with the whole
    // lowered name; SkillKey strips it down to the key.
    if (L.compare(0, 11, "icon.skill_") == 0 || L.compare(0, 11, "icon.skill.") == 0) return SkillIcon(Width, Height, L);
    if (L == "q5_skilltime.toggleeffect.toggleeffect001") return ToggleGlow(Width, Height);
    // The cell frames default to 34 pixels, not 32; only "icon_click" draws the pressed frame.
    if (L == "q5ui.velpane.icon_back" || L == "q5ui.velpane.icon_click")
        return CellFrame(W > 0 ? W : 34, H > 0 ? H : 34, L == "q5ui.velpane.icon_click");
    // Returning nullopt means this drawer has no picture for the name.
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Hotbar, &DrawHotbarTexture);
