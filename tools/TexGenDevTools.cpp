// velpane-texgen's drawer for the developer viewers: the title strip and the body of their
// companion windows (both tiled across windows wider than they are, so they join themselves
// seamlessly) and the picture shown for an item or skill whose own icon is missing.
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

// The title strip: a dark bronze band, light at its top edge and dark at its bottom, the
// same at every column.
FToolImage ViewerTitleStrip(int W, int H) {
    FToolImage I(W, H);
    Gradient(I, {104, 88, 60, 240}, {52, 42, 28, 240});
    Fill(I, 0, 0, W, 1, {196, 176, 124, 255});
    Fill(I, 0, H - 1, W, 1, {28, 22, 14, 255});
    return I;
}

// The missing icon: a grey ground crossed out.
FToolImage NoImageIcon(int W, int H) {
    FToolImage I = IconGround(W, H, {96, 96, 104, 255}, {48, 48, 56, 255});
    const FRGBA Cross{200, 80, 72, 255};
    PictoLine(I, 7, 7, W - 7, H - 7, 1.5, Cross);
    PictoLine(I, W - 7, 7, 7, H - 7, 1.5, Cross);
    return I;
}

std::optional<FToolImage> DrawDevToolsTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    if (L == "tov.cbui168") return ViewerTitleStrip(W > 0 ? W : 240, H > 0 ? H : 20);
    if (L == "tov.cbui144") return Background(W > 0 ? W : 242, H > 0 ? H : 155, Hash(L));
    if (L == "icon.noimage") return NoImageIcon(W > 0 ? W : 32, H > 0 ? H : 32);
    // The sample skills' icons ("Icon.skill_<name>"): the icon picture every skill icon has.
    if (L.compare(0, 11, "icon.skill_") == 0) return Icon(W > 0 ? W : 32, H > 0 ? H : 32, Hash(L));
    return std::nullopt;
}

}  // namespace

TEXGEN_DRAWER(DevTools, &DrawDevToolsTexture);
