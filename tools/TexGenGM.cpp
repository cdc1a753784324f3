// velpane-texgen's drawer for the game master's panel: its small buttons, "tov.cbui91" (up) and
// "tov.cbui93" (pressed). Their names say nothing of being buttons, so the generic rules would
// draw them as plain tiles.
#include <optional>
#include <string>

#include "TexGenDraw.h"

namespace {

std::optional<FToolImage> DrawGMTexture(const std::string& Name, int W, int H) {
    const std::string L = Lower(Name);
    if (L != "tov.cbui91" && L != "tov.cbui93") return std::nullopt;
    return Button(W > 0 ? W : 54, H > 0 ? H : 18, L == "tov.cbui93" ? BS_Down : BS_Normal);
}

}  // namespace

TEXGEN_DRAWER(GM, &DrawGMTexture);
