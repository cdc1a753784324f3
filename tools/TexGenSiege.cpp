// velpane-texgen's drawer for the castle siege, seven-signs, hero and olympiad windows: their
// panel backs at the sizes the windows draw them, the tabs, the share bars of the two sides
// (Dawn gold, Dusk violet; the part beyond the needed share lighter), the tree buttons, the
// expanded small-window pieces, the manor windows' backs and tabs, and the sample clans' crests.
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

const FRGBA SiegeRule{150, 132, 96, 255}, SiegeDarkRule{60, 54, 42, 255};

// A dark panel with a bronze frame; Bands adds lighter lines under rows at those heights.
FToolImage SiegePanel(int W, int H, std::initializer_list<int> Bands = {}) {
    FToolImage I(W, H);
    Gradient(I, {30, 30, 44, 255}, {16, 16, 26, 255});
    Frame(I, {120, 108, 84, 255}, SiegeDarkRule);
    for (int Y : Bands)
        if (Y > 0 && Y < H - 1) Fill(I, 6, Y, W - 12, 1, {90, 82, 64, 255});
    return I;
}

// A tab: darker when behind, lit and open at the bottom when in front.
FToolImage SiegeTab(int W, int H, bool bFront) {
    FToolImage I(W, H);
    if (bFront) Gradient(I, {120, 104, 74, 255}, {60, 52, 38, 255});
    else Gradient(I, {60, 54, 44, 255}, {34, 30, 26, 255});
    Fill(I, 0, 0, W, 1, SiegeRule);
    Fill(I, 0, 0, 1, H, SiegeRule);
    Fill(I, W - 1, 0, 1, H, SiegeDarkRule);
    if (!bFront) Fill(I, 0, H - 1, W, 1, SiegeRule);
    return I;
}

// A side's share bar piece: Dawn (1) gold, Dusk (2) violet; Part 1 the share up to the
// needed share, 2 beyond it (lighter), 0 the empty back.
FToolImage SiegeShareBar(int W, int H, int Side, int Part) {
    FToolImage I(W, H);
    FRGBA C = Side == 1 ? FRGBA{196, 150, 52, 255} : FRGBA{120, 76, 176, 255};
    if (Part == 2) C = Mix(C, {255, 255, 255, 255}, 0.35);
    if (Part == 0) C = {26, 24, 30, 230};
    // No frame: the piece is stretched along the bar, which would stretch a frame's edge too.
    Gradient(I, Mix(C, {255, 255, 255, 255}, 0.2), Mix(C, {0, 0, 0, 255}, 0.35));
    return I;
}

// A tree button: a framed square with a plus or minus, or an arrow pointing down or up.
FToolImage SiegeTreeButton(int W, int H, char Sign) {
    FToolImage I(W, H);
    Gradient(I, {70, 62, 48, 255}, {36, 32, 26, 255});
    Frame(I, {186, 168, 126, 255}, {22, 18, 14, 255});
    const FRGBA Mark{236, 226, 190, 255};
    const int CX = W / 2, CY = H / 2;
    if (Sign == '+' || Sign == '-') {
        Fill(I, 3, CY, W - 6, 1, Mark);
        if (Sign == '+') Fill(I, CX, 3, 1, H - 6, Mark);
    } else {
        for (int R = 0; R < 4; R++) {
            const int Y = Sign == 'v' ? CY - 2 + R : CY + 1 - R;
            Fill(I, CX - 3 + R, Y, 7 - 2 * R, 1, Mark);
        }
    }
    return I;
}

// A piece of the expanded small window (126 high): edges on the outer pieces only, and a
// rule under the gauges where the combat lines begin.
FToolImage SiegeSmallPiece(int W, int H, bool bLeft, bool bRight) {
    FToolImage I(W, H);
    Gradient(I, {34, 34, 50, 235}, {18, 18, 28, 235});
    const FRGBA Light{120, 108, 84, 255};
    Fill(I, 0, 0, W, 1, Light);
    Fill(I, 0, H - 1, W, 1, SiegeDarkRule);
    Fill(I, 0, 42, W, 1, {70, 64, 50, 255});
    if (bLeft) Fill(I, 0, 0, 1, H, Light);
    if (bRight) Fill(I, W - 1, 0, 1, H, SiegeDarkRule);
    return I;
}

// A crest: the picture sits in rows 4 to 15 (the rows the windows draw), a field of two
// colours split by a bend or a band, with a light border.
FToolImage SiegeCrest(int W, FRGBA A, FRGBA B, bool bBend) {
    FToolImage I(W, 16);
    for (int Y = 4; Y < 16; Y++)
        for (int X = 0; X < W; X++) {
            const bool bFirst = bBend ? X + (Y - 4) < W : Y < 10;
            const FRGBA C = bFirst ? A : B;
            I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, 255);
        }
    Fill(I, 0, 4, W, 1, {230, 220, 190, 255});
    Fill(I, 0, 15, W, 1, {40, 36, 30, 255});
    Fill(I, 0, 4, 1, 12, {230, 220, 190, 255});
    Fill(I, W - 1, 4, 1, 12, {40, 36, 30, 255});
    return I;
}

struct FSiegeCrestRow {
    const char* Leaf;
    FRGBA A, B;
    bool bBend;
};
const FSiegeCrestRow SiegeCrests[] = {
    {"wardens", {40, 90, 170, 255}, {220, 200, 120, 255}, true},
    {"ravens", {30, 30, 36, 255}, {170, 40, 40, 255}, false},
    {"thorns", {40, 120, 60, 255}, {210, 210, 200, 255}, true},
    {"lanterns", {200, 140, 40, 255}, {90, 40, 20, 255}, false},
    {"ironfold", {120, 120, 130, 255}, {60, 70, 110, 255}, true},
    {"riverpact", {60, 140, 190, 255}, {240, 240, 240, 255}, false},
    {"northmark", {150, 150, 160, 255}, {100, 40, 120, 255}, false},
};

std::optional<FToolImage> DrawSiegeTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const std::string Leaf = L.substr(L.rfind('.') + 1);
    auto Size = [&](int DW, int DH) { return std::pair<int, int>{W > 0 ? W : DW, H > 0 ? H : DH}; };
    // Hover looks come from the generic rule: the normal look drawn here, lit. (The tab rules
    // below match by the start of a name and would take them for a tab of their own.)
    if (Leaf.size() > 5 && Leaf.compare(Leaf.size() - 5, 5, "_over") == 0) return std::nullopt;
    if (Has(L, ".siegewnd.")) {
        if (Leaf == "siege_back1") return SiegePanel(Size(256, 105).first, Size(256, 105).second, {64, 80, 96});
        if (Leaf == "siege_back2") return SiegePanel(Size(256, 23).first, Size(256, 23).second);
        if (Leaf == "siege_back31" || Leaf == "siege_back32") return SiegePanel(Size(256, 253).first, Size(256, 253).second);
        // The tab row's third picture is every tab's back look; the first two the front look.
        if (Leaf.compare(0, 9, "siege_tab") == 0) return SiegeTab(Size(74, 23).first, Size(74, 23).second, Leaf != "siege_tab3");
    }
    if (Has(L, ".ssqwnd.")) {
        if (Leaf == "ssq_back") return SiegePanel(Size(256, 28).first, Size(256, 28).second);
        if (Leaf == "ssq_back1") return SiegePanel(Size(256, 353).first, Size(256, 353).second, {68, 165, 230});
        if (Leaf == "ssq_back1_1" || Leaf == "ssq_back2") return SiegePanel(Size(256, 353).first, Size(256, 353).second);
        if (Leaf == "ssq_barline") {
            FToolImage I(W > 0 ? W : 1, H > 0 ? H : 11);
            Fill(I, 0, 0, I.Width, I.Height, {250, 244, 220, 255});
            return I;
        }
        // ssq_bar<side><part>: part 1 or 2, or "back".
        if (Leaf.size() >= 8 && Leaf.compare(0, 7, "ssq_bar") == 0 && (Leaf[7] == '1' || Leaf[7] == '2')) {
            const int Side = Leaf[7] - '0';
            const int Part = Has(Leaf, "back") ? 0 : Leaf.back() - '0';
            return SiegeShareBar(Size(8, 11).first, Size(8, 11).second, Side, Part);
        }
    }
    if (Has(L, ".questwnd.")) {
        if (Leaf == "questwndplusbtn") return SiegeTreeButton(Size(14, 14).first, Size(14, 14).second, '+');
        if (Leaf == "questwndminusbtn") return SiegeTreeButton(Size(14, 14).first, Size(14, 14).second, '-');
        if (Leaf == "questwnddownbtn") return SiegeTreeButton(Size(14, 14).first, Size(14, 14).second, 'v');
        if (Leaf == "questwndupbtn") return SiegeTreeButton(Size(14, 14).first, Size(14, 14).second, '^');
    }
    // The panels under the trees' details: a top edge, a middle stretched to any height (its
    // rows all alike), a bottom edge. Every column is alike too, so a panel read wider than
    // the picture (the seal tree's) looks the same.
    if (Has(L, ".questwnd.questwndpanel")) {
        FToolImage I(W > 0 ? W : 211, H > 0 ? H : 8);
        Fill(I, 0, 0, I.Width, I.Height, {24, 24, 36, 255});
        if (Leaf.back() == '1') Fill(I, 0, 0, I.Width, 1, {120, 108, 84, 255});
        if (Leaf.back() == '3') Fill(I, 0, I.Height - 1, I.Width, 1, SiegeDarkRule);
        return I;
    }
    if (Has(L, ".smallwnd.smallwindow3_back")) {
        const char Piece = Leaf.back();
        return SiegeSmallPiece(Size(16, 126).first, Size(16, 126).second, Piece == '1', Piece == '3');
    }
    if (Has(L, ".herotower.")) {
        if (Leaf == "herotower1_back") return SiegePanel(Size(600, 306).first, Size(600, 306).second, {276});
        if (Leaf == "herotower2_back") return SiegePanel(Size(310, 381).first, Size(310, 381).second, {346});
    }
    // The manor windows: panel backs at the sizes they are drawn (the pages and the setting
    // and sale windows below their title bars) with a line above the buttons, and the
    // information window's tabs ("manor1_tab1" the front look).
    if (Has(L, ".manor.")) {
        if (Leaf == "manor1_back1") return SiegePanel(Size(600, 28).first, Size(600, 28).second);
        if (Leaf == "manor1_back2") return SiegePanel(Size(600, 278).first, Size(600, 278).second, {244});
        if (Leaf == "manor1_tab1" || Leaf == "manor1_tab2")
            return SiegeTab(Size(94, 23).first, Size(94, 23).second, Leaf == "manor1_tab1");
        if (Leaf == "manor2_back") return SiegePanel(Size(600, 306).first, Size(600, 306).second, {44, 254});
        if (Leaf == "manor3_back") return SiegePanel(Size(336, 286).first, Size(336, 286).second, {66, 186, 250});
        if (Leaf == "manor4_back") return SiegePanel(Size(256, 201).first, Size(256, 201).second, {40, 146});
    }
    // The board's tabs: "normal_tab" the front look, "normal_tab_on" the back look.
    if (Has(L, ".tabbutton.normal_tab")) return SiegeTab(Size(74, 23).first, Size(74, 23).second, Leaf == "normal_tab");
    if (L == "q5ui_vd3.olympiad.olympiad_back") return SiegePanel(Size(90, 56).first, Size(90, 56).second);
    if (L.compare(0, 11, "siegecrest.") == 0)
        for (const FSiegeCrestRow& C : SiegeCrests)
            if (Leaf == C.Leaf) return SiegeCrest(Has(L, ".alliance.") ? 8 : 16, C.A, C.B, C.bBend);
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Siege, &DrawSiegeTexture);
