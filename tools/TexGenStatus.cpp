// velpane-texgen's drawer for the status windows: the small panel backs, whose middle piece is
// tiled across a panel and so must join itself seamlessly, in their 46- and 76-pixel heights,
// and the character sheet's back at its own size.
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

// One piece of a small panel: the dark fill with the frame's top and bottom edges, and the
// left or right edge on the end pieces only.
FToolImage StatusPanelPiece(int W, int H, bool bLeftEdge, bool bRightEdge, uint8_t Alpha = 235) {
    FToolImage I(W, H);
    Gradient(I, {34, 34, 50, Alpha}, {18, 18, 28, Alpha});
    const FRGBA Light{120, 108, 84, 255}, Dark{60, 54, 42, 255};
    Fill(I, 0, 0, W, 1, Light);
    Fill(I, 0, H - 1, W, 1, Dark);
    if (bLeftEdge) Fill(I, 0, 0, 1, H, Light);
    if (bRightEdge) Fill(I, W - 1, 0, 1, H, Dark);
    return I;
}

std::optional<FToolImage> DrawStatusTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    const bool bSmall = Has(L, ".smallwnd.smallwindow_back"), bTall = Has(L, ".smallwnd.smallwindow2_back");
    if (bSmall || bTall) {
        const int Height = H > 0 ? H : (bTall ? 76 : 46);
        const char Piece = L[L.find("_back") + 5];
        if (Piece == '1') return StatusPanelPiece(W > 0 ? W : 16, Height, true, false);
        if (Piece == '2') return StatusPanelPiece(W > 0 ? W : 16, Height, false, false);
        // The right end: "_ex" is drawn 19 wide (the status panels), the plain one 16 (the
        // menu bar, the olympiad fighters), so each carries its edge in its last column.
        if (Piece == '3') return StatusPanelPiece(W > 0 ? W : (Has(L, "_ex") ? 19 : 16), Height, false, true);
    }
    if (Has(L, ".playerstatuswnd.myinfo_back")) {
        // A window of text over other windows: opaque, or their text shows through its own.
        FToolImage I = StatusPanelPiece(W > 0 ? W : 256, H > 0 ? H : 335, true, true, 255);
        // The rows of the sheet sit on slightly lighter bands.
        for (int Y : {104, 208, 267}) Fill(I, 8, Y, I.Width - 16, 1, {90, 82, 64, 255});
        // The gauges' slots where the sheet draws them, and the caption of the skill points
        // centred on 198 below the weight.
        GaugeTrough(I, 35, 59, 85, "HP");
        GaugeTrough(I, 35, 73, 85, "MP");
        GaugeTrough(I, 35, 87, 85, "EXP");
        GaugeTrough(I, 156, 59, 85, "CP");
        GaugeTrough(I, 156, 73, 85, "WGT");
        PixelText(I, 146, 91, "SP", {163, 163, 163, 255});
        return I;
    }
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(Status, &DrawStatusTexture);
