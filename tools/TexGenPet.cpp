// velpane-texgen's drawer for the pet and summon windows, the training window, the fishing
// window, the zone title's ornament, the seal and PC-cafe windows, the calculator and the
// tutorial frame: panel backs at their windows' sizes, tabs, the calculator's keys with their
// faces, the fishing gauge and flash, the hint and skill icons and the seal's picture.
#include <cmath>
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

// Text of glyphs, each Scale pixels a dot, centred in the image.
void PetFace(FToolImage& I, const std::string& Text, int Scale, FRGBA C, int DX = 0, int DY = 0) {
    const int Advance = 6 * Scale, W = (int)Text.size() * Advance - Scale, H = 7 * Scale;
    const int X0 = (I.Width - W) / 2 + DX, Y0 = (I.Height - H) / 2 + DY;
    for (size_t k = 0; k < Text.size(); k++) {
        const char* const* Rows = PixelGlyphRows(Text[k]);
        if (!Rows) continue;
        for (int Y = 0; Y < 7; Y++)
            for (int X = 0; X < 5; X++)
                if (Rows[Y][X] == '#') Fill(I, X0 + (int)k * Advance + X * Scale, Y0 + Y * Scale, Scale, Scale, C);
    }
}

// A calculator key: the button with its face, pressed one pixel down.
FToolImage PetCalcKey(const std::string& Face, int W, int H, bool bDown) {
    FToolImage I = Button(W, H, bDown ? BS_Down : BS_Normal);
    std::string Text;
    if (Face == "add") Text = "+";
    else if (Face == "sub") Text = "-";
    else if (Face == "mul") Text = "x";
    else if (Face == "div") Text = "/";
    else if (Face == "eq") Text = "=";
    else if (Face == "c") Text = "C";
    else if (Face == "ce") Text = "CE";
    else if (Face == "bs") Text = "<";
    else Text = Face;
    const bool bOperator = Text.find_first_of("0123456789") == std::string::npos;
    PetFace(I, Text, 2, bOperator ? FRGBA{250, 214, 120, 255} : FRGBA{240, 232, 210, 255}, 0, bDown ? 1 : 0);
    return I;
}

// A framed panel with a sunken field (the calculator's display, a list's area).
void PetWell(FToolImage& I, int X, int Y, int W, int H) {
    Fill(I, X, Y, W, H, {10, 10, 14, 255});
    Fill(I, X, Y, W, 1, {6, 6, 8, 255});
    Fill(I, X, Y, 1, H, {6, 6, 8, 255});
    Fill(I, X, Y + H - 1, W, 1, {120, 108, 84, 255});
    Fill(I, X + W - 1, Y, 1, H, {120, 108, 84, 255});
}

// A horizontal rule of the panel colour a little lighter: sections of a window.
void PetRule(FToolImage& I, int Y, int Right = -1) {
    Fill(I, 6, Y, (Right < 0 ? I.Width - 6 : Right) - 6, 1, {90, 82, 64, 255});
}

// A tab: the front one (pushed) lighter and open at the bottom.
FToolImage PetTab(int W, int H, bool bFront) {
    FToolImage I(W, H);
    if (bFront) Gradient(I, {92, 84, 64, 255}, {44, 40, 34, 255});
    else Gradient(I, {46, 44, 42, 255}, {26, 24, 24, 255});
    Fill(I, 0, 0, W, 1, {170, 154, 116, 255});
    Fill(I, 0, 0, 1, H, {150, 136, 104, 255});
    Fill(I, W - 1, 0, 1, H, {40, 36, 30, 255});
    if (!bFront) Fill(I, 0, H - 1, W, 1, {120, 108, 84, 255});
    return I;
}

// The hint icons: a fish (pulling) or a hand with a rod (pumping).
FToolImage PetHintIcon(int W, int H, bool bPump) {
    FToolImage I = IconGround(W, H, bPump ? FRGBA{70, 110, 150, 255} : FRGBA{60, 120, 110, 255},
                              bPump ? FRGBA{24, 40, 70, 255} : FRGBA{20, 50, 44, 255});
    const FRGBA Light{236, 226, 190, 255};
    if (bPump) {
        PictoLine(I, 7, 25, 24, 7, 1.2, Light);
        PictoLine(I, 24, 7, 26, 24, 0.5, Light);
        PictoRing(I, 12, 20, 3, 1.0, Light);
    } else {
        PictoDisc(I, 15, 16, 7, Light);
        PictoTriangle(I, 21, 16, 27, 10, 27, 22, Light);
        PictoDisc(I, 12, 14, 1.2, {24, 30, 40, 255});
    }
    return I;
}

// The festive seal: a red wax disc with a raised snowflake and a ring, on parchment.
FToolImage PetSeal(int W, int H) {
    FToolImage I(W, H);
    Gradient(I, {214, 196, 150, 255}, {176, 152, 104, 255});
    Frame(I, {120, 96, 60, 255}, {80, 62, 40, 255});
    const double CX = W / 2.0, CY = H / 2.0, R = std::min(W, H) * 0.36;
    const FRGBA Raised{236, 196, 150, 255};
    PictoDisc(I, CX, CY, R, {150, 28, 34, 255});
    PictoRing(I, CX, CY, R * 0.86, 3.0, {204, 70, 64, 255});
    for (int k = 0; k < 6; k++) {
        const double A = -M_PI / 2 + k * M_PI / 3, C = std::cos(A), S = std::sin(A);
        const double Arm = R * 0.66;
        PictoLine(I, CX, CY, CX + Arm * C, CY + Arm * S, 4.0, Raised);
        // Two pairs of twigs on each arm, pointing outwards.
        for (double T : {0.45, 0.72}) {
            const double BX = CX + Arm * T * C, BY = CY + Arm * T * S, Twig = Arm * (T < 0.5 ? 0.28 : 0.2);
            for (double Side : {-1.0, 1.0}) {
                const double B = A + Side * M_PI / 4;
                PictoLine(I, BX, BY, BX + Twig * std::cos(B), BY + Twig * std::sin(B), 3.0, Raised);
            }
        }
    }
    PictoDisc(I, CX, CY, R * 0.1, Raised);
    return I;
}

// The pet biscuit's icon: a bone-shaped biscuit on a warm ground.
FToolImage PetBiscuitIcon(int W, int H) {
    FToolImage I = IconGround(W, H, {120, 84, 52, 255}, {54, 36, 24, 255});
    const FRGBA Crust{232, 190, 120, 255}, Shade{176, 128, 70, 255};
    PictoLine(I, 10, 21, 22, 11, 3.2, Crust);
    const double Knobs[4][2] = {{8.0, 20.0}, {11.0, 23.5}, {20.5, 8.5}, {24.0, 12.0}};
    for (const auto& K : Knobs) PictoDisc(I, K[0], K[1], 3.4, Crust);
    PictoDisc(I, 14.5, 17.5, 0.9, Shade);
    PictoDisc(I, 18.0, 14.0, 0.9, Shade);
    return I;
}

// The counting frame's icon: a wooden frame with three wires of beads.
FToolImage PetCountingFrameIcon(int W, int H) {
    FToolImage I = IconGround(W, H, {70, 90, 110, 255}, {26, 34, 46, 255});
    const FRGBA Wood{176, 120, 64, 255}, Wire{200, 200, 190, 255};
    const FRGBA Beads[3] = {{220, 70, 60, 255}, {240, 200, 80, 255}, {90, 170, 220, 255}};
    Fill(I, 5, 6, 22, 2, Wood);
    Fill(I, 5, 24, 22, 2, Wood);
    Fill(I, 5, 6, 2, 20, Wood);
    Fill(I, 25, 6, 2, 20, Wood);
    for (int Row = 0; Row < 3; Row++) {
        const int Y = 11 + Row * 5;
        Fill(I, 7, Y, 18, 1, Wire);
        for (int k = 0; k < 3; k++) PictoDisc(I, 10 + k * 3.5 + (Row == 1 ? 6 : 0), Y + 0.5, 1.8, Beads[Row]);
    }
    return I;
}

// The zone title's ornament: a soft golden glow with a thin band under the first line,
// transparent around. The window draws it from 100 left of and 80 above the title's corner,
// so the glow sits right of the texture's middle, under a title of usual width.
FToolImage PetFontDeco(int W, int H) {
    FToolImage I(W, H);
    const double CX = W * 0.74, CY = H * 0.46, RX = W * 0.26, RY = H * 0.16, BandY = H * 0.41;
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const double DX = (X - CX) / RX, DY = (Y - CY) / RY;
            const double A = std::max(0.0, 1.0 - DX * DX - DY * DY);
            const bool bBand = Y == (int)BandY && std::abs(DX) < 0.95;
            if (bBand) I.Set(X, Y, 236, 206, 120, 200);
            else if (A > 0) I.Set(X, Y, 200, 170, 90, (uint8_t)(std::sqrt(A) * 150));
        }
    return I;
}

FToolImage PetFlash(int W, int H) {
    FToolImage I(W, H);
    for (int Y = 0; Y < H; Y++)
        for (int X = 0; X < W; X++) {
            const double DX = (X - W / 2.0) / (W / 2.0), DY = (Y - H / 2.0) / (H / 2.0);
            const double A = std::max(0.0, 1.0 - DX * DX) * std::max(0.0, 1.0 - DY * DY);
            I.Set(X, Y, 255, 240, 190, (uint8_t)(A * 255));
        }
    return I;
}

// The fishing window's back: the frame round a dark view, the gauge's bed at the bottom.
FToolImage PetFishingBack(int W, int H) {
    FToolImage I = Panel(W, H, 11);
    Fill(I, 2, 0, W - 4, H - 2, {12, 22, 34, 255});
    PetWell(I, 12, 215, 232, 34);
    return I;
}

// The clock beside the fight's time.
FToolImage PetClock(int W, int H) {
    FToolImage I(W, H);
    const double CX = (W - 1) / 2.0, CY = H - W / 2.0 - 1, R = W / 2.0 - 1;
    PictoDisc(I, CX, CY, R, {230, 220, 190, 255});
    PictoRing(I, CX, CY, R, 0.8, {90, 70, 40, 255});
    PictoLine(I, CX, CY, CX, CY - R * 0.7, 0.6, {40, 30, 20, 255});
    PictoLine(I, CX, CY, CX + R * 0.5, CY, 0.6, {40, 30, 20, 255});
    Fill(I, (int)CX - 1, 0, 3, 2, {200, 180, 140, 255});
    return I;
}

// The mark of an item the pet wears: a bright "E" badge in the cell's corner.
FToolImage PetEquippedMark(int W, int H) {
    FToolImage I(W, H);
    Fill(I, W - 11, 1, 10, 11, {40, 90, 40, 230});
    for (int Y = 0; Y < 7; Y++)
        for (int X = 0; X < 5; X++)
            if (PixelGlyphRows('E')[Y][X] == '#') I.Set(W - 9 + X, 3 + Y, 220, 250, 200, 255);
    return I;
}

// The help button of the PC-cafe counter: a round badge with "?".
FToolImage PetHelpBadge(int W, int H, bool bOver) {
    FToolImage I(W, H);
    PictoDisc(I, (W - 1) / 2.0, (H - 1) / 2.0, W / 2.0 - 0.5, bOver ? FRGBA{110, 150, 210, 255} : FRGBA{70, 104, 160, 255});
    PetFace(I, "?", 1, {250, 250, 240, 255});
    return I;
}

// The tutorial frame's three pieces, stacked: the top has the upper edge, the middle only the
// side edges (it repeats down the frame), the bottom the lower edge.
FToolImage PetTutorialPiece(int W, int H, int Piece) {
    FToolImage I(W, H);
    Fill(I, 0, 0, W, H, {24, 26, 36, 255});
    Fill(I, 0, 0, 1, H, {120, 108, 84, 255});
    Fill(I, W - 1, 0, 1, H, {60, 54, 42, 255});
    if (Piece == 0) Fill(I, 0, 0, W, 1, {150, 132, 96, 255});
    if (Piece == 2) Fill(I, 0, H - 1, W, 1, {60, 54, 42, 255});
    return I;
}

std::optional<FToolImage> DrawPetTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    auto Size = [&](int DW, int DH) { return std::pair<int, int>{W > 0 ? W : DW, H > 0 ? H : DH}; };
    // A key's hover look comes from the generic rule (its normal look, lit): the face is read
    // from the name below, and "4_over" is no face.
    if (Has(L, ".calculate.calculate2_") && !(Leaf.size() > 5 && Leaf.compare(Leaf.size() - 5, 5, "_over") == 0)) {
        if (Leaf == "calculate2_back") {
            const auto S = Size(256, 191);
            FToolImage I = Panel(S.first, S.second, 5);
            PetWell(I, 33, 19, 190, 19);
            return I;
        }
        std::string Face = Leaf.substr(11);
        const bool bDown = Face.size() > 5 && Face.compare(Face.size() - 5, 5, "_down") == 0;
        if (bDown) Face.resize(Face.size() - 5);
        const auto S = Size(Face == "00" ? 73 : 35, 24);
        return PetCalcKey(Face, S.first, S.second, bDown);
    }
    if (Has(L, ".petwnd.") || Has(L, ".summonwnd.")) {
        if (Leaf == "petinterface_back1" || Leaf == "summon_back1") {
            const auto S = Size(256, Leaf == "summon_back1" ? 67 : 95);
            FToolImage I = Panel(S.first, S.second, 3);
            // Stops short of the name button at the right of the same row.
            PetRule(I, 28, 160);
            // The gauges' slots, where the window draws them (its y less the 20 of the title
            // bar): HP and MP, and the pet's experience, food and load.
            GaugeTrough(I, 35, 31, 85, "HP");
            GaugeTrough(I, 35, 45, 85, "MP");
            if (Leaf == "petinterface_back1") {
                GaugeTrough(I, 35, 59, 206, "EXP");
                GaugeTrough(I, 35, 73, 206, "FOOD");
                GaugeTrough(I, 156, 31, 85, "WGT");
            }
            return I;
        }
        if (Leaf == "petinterface_back2" || Leaf == "summon_back2") {
            const auto S = Size(256, 23);
            FToolImage I = Panel(S.first, S.second, 3);
            return I;
        }
        if (Leaf == "petinterface_back31" || Leaf == "petinterface_back32" || Leaf == "petinterface_back33" ||
            Leaf == "summon_back31" || Leaf == "summon_back32") {
            const auto S = Size(256, 91);
            FToolImage I = Panel(S.first, S.second, 4);
            if (Leaf != "petinterface_back31" && Leaf != "summon_back31") PetWell(I, 16, 7, 222, 73);
            return I;
        }
        if (Leaf == "petinterface_tab1" || Leaf == "petinterface_tab2" || Leaf == "summon_tab1" || Leaf == "summon_tab2") {
            const auto S = Size(74, 23);
            return PetTab(S.first, S.second, Leaf.back() == '1');
        }
        if (Leaf == "petitem_click") {
            const auto S = Size(32, 32);
            return PetEquippedMark(S.first, S.second);
        }
        if (Leaf == "peticon" || Leaf == "summonicon") {
            const auto S = Size(32, 32);
            FToolImage I = IconGround(S.first, S.second, {90, 70, 50, 255}, {40, 30, 24, 255});
            PictoDisc(I, 16, 18, 8, {230, 200, 150, 255});
            PictoTriangle(I, 9, 14, 12, 5, 15, 12, {230, 200, 150, 255});
            PictoTriangle(I, 17, 12, 20, 5, 23, 14, {230, 200, 150, 255});
            return I;
        }
    }
    if (Has(L, ".skilltrainwnd.")) {
        const auto S = Size(256, 381);
        FToolImage I = Panel(S.first, S.second, 6);
        if (Leaf == "skilltrain1") PetWell(I, 18, 25, 234, 278);
        else PetRule(I, Leaf == "skilltrain2" ? 196 : 151);
        return I;
    }
    if (Has(L, ".fishingwnd.")) {
        if (Leaf == "fishing_back") {
            const auto S = Size(256, 256);
            return PetFishingBack(S.first, S.second);
        }
        if (Leaf == "fishing_bar1") {
            const auto S = Size(8, 11);
            FToolImage I(S.first, S.second);
            Gradient(I, {250, 150, 60, 255}, {170, 60, 30, 255});
            return I;
        }
        if (Leaf == "fishing_bar2") {
            const auto S = Size(8, 11);
            FToolImage I(S.first, S.second);
            Gradient(I, {40, 46, 56, 255}, {20, 24, 30, 255});
            return I;
        }
        if (Leaf == "fishing_effect") {
            const auto S = Size(297, 41);
            return PetFlash(S.first, S.second);
        }
        if (Leaf == "fishing_clockicon") {
            const auto S = Size(12, 16);
            return PetClock(S.first, S.second);
        }
    }
    if (L == "icon.skill_i.skill1313" || L == "icon.skill_i.skill1314") {
        const auto S = Size(32, 32);
        return PetHintIcon(S.first, S.second, L.back() == '4');
    }
    if (L == "q5ui_vd3.sealwnd.festiveseal") {
        const auto S = Size(328, 329);
        return PetSeal(S.first, S.second);
    }
    if (L == "icon.etc.petbiscuit" || L == "icon.etc.countingframe") {
        const auto S = Size(32, 32);
        return Leaf == "petbiscuit" ? PetBiscuitIcon(S.first, S.second) : PetCountingFrameIcon(S.first, S.second);
    }
    if (L == "q5ui_vd3.etc.fontdeco") {
        const auto S = Size(256, 256);
        return PetFontDeco(S.first, S.second);
    }
    if (L == "q5ui_vd3.wnd_pcpoint_back") {
        const auto S = Size(83, 38);
        FToolImage I = Panel(S.first, S.second, 9);
        PetRule(I, 19);
        return I;
    }
    if (L == "q5ui_vd3.icn_aboutpoint_down" || L == "q5ui_vd3.icn_aboutpoint_over") {
        const auto S = Size(14, 14);
        return PetHelpBadge(S.first, S.second, Has(Leaf, "over"));
    }
    if (Has(L, ".tutorialwnd.tutorial_back")) {
        const int Piece = Leaf.back() - '1';
        const auto S = Size(310, Piece == 2 ? 9 : 12);
        return PetTutorialPiece(S.first, S.second, Piece);
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Pet, &DrawPetTexture);
