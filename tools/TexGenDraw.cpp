// The drawing primitives of velpane-texgen and the rows through which an area's own file
// (tools/TexGen<Area>.cpp) draws the names it knows better than the generic rules do.
#include "TexGenDraw.h"

#include <algorithm>
#include <cctype>
#include <cmath>

// Returns a lowered copy; casting through unsigned char keeps std::tolower defined for bytes above
// 127.
std::string Lower(std::string S) {
    for (char& C : S) C = (char)std::tolower((unsigned char)C);
    return S;
}

// The first argument must already be lowered, because the search is case-sensitive:
// Has(Lower(Name), "hp") finds "HP", but Has(Name, "hp") does not.
bool Has(const std::string& LowerName, const char* Part) { return LowerName.find(Part) != std::string::npos; }

// Each byte is lowered, xored into H, then multiplied, so "Icon.A" and "icon.a" give the same
// seed; the empty string returns the starting constant.
uint32_t Hash(const std::string& S) {
    uint32_t H = 2166136261u;
    for (char C : S) H = (H ^ (uint8_t)std::tolower((unsigned char)C)) * 16777619u;
    return H;
}

void Fill(FToolImage& I, int X, int Y, int W, int H, FRGBA C) {
    for (int y = Y; y < Y + H; y++)
        for (int x = X; x < X + W; x++) I.Set(x, y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
}

// Plain linear blend per channel, truncated toward zero: T=0 gives A, T=1 gives B;
// Mix({190,..},{0,..},0.3) gives R 133.
FRGBA Mix(FRGBA A, FRGBA B, double T) {
    return {(int)(A.R + (B.R - A.R) * T), (int)(A.G + (B.G - A.G) * T), (int)(A.B + (B.B - A.B) * T),
            (int)(A.A + (B.A - A.A) * T)};
}

void Gradient(FToolImage& I, FRGBA Top, FRGBA Bottom) {
    // T runs from 0 on the first row to 1 on the last, so both end colours appear exactly; with
    // H=20 row 19 gets T=19/19. A one-row image takes Top alone.
    for (int y = 0; y < I.Height; y++) Fill(I, 0, y, I.Width, 1, Mix(Top, Bottom, I.Height > 1 ? (double)y / (I.Height - 1) : 0));
}

// The dark lines are drawn after the light ones, so the top-right and bottom-left corner pixels
// end dark while (0,0) stays light.
void Frame(FToolImage& I, FRGBA Light, FRGBA Dark) {
    Fill(I, 0, 0, I.Width, 1, Light);
    Fill(I, 0, 0, 1, I.Height, Light);
    Fill(I, 0, I.Height - 1, I.Width, 1, Dark);
    Fill(I, I.Width - 1, 0, 1, I.Height, Dark);
}

FToolImage Button(int W, int H, EButtonState S) {
    FToolImage I(W, H);
    FRGBA Top{96, 86, 66, 255}, Bottom{54, 46, 34, 255};
    if (S == BS_Over) Top = {130, 116, 84, 255}, Bottom = {74, 64, 46, 255};
    if (S == BS_Down) Top = {40, 34, 26, 255}, Bottom = {80, 70, 52, 255};
    if (S == BS_Disabled) Top = {70, 70, 70, 255}, Bottom = {50, 50, 50, 255};
    Gradient(I, Top, Bottom);
    // A pressed button swaps its frame, dark at top-left and light at bottom-right, so it looks
    // sunken rather than raised.
    if (S == BS_Down) Frame(I, {20, 18, 14, 255}, {150, 136, 104, 255});
    else Frame(I, {170, 154, 116, 255}, {24, 20, 16, 255});
    return I;
}

FToolImage Background(int W, int H, uint32_t Seed) {
    // Windows larger than their back texture draw it repeated: no edge and no gradient runs
    // across it, so the repeats join without lines. A faint grain keeps it from looking flat;
    // it repeats with the texture, so it joins too. Opaque: what lies behind a window must
    // not show through its text.
    FToolImage I(W, H);
    // Tint is 0..23 and only moves red and blue, so Ground.R is 22..33 and Ground.B is 34..57
    // while green stays 24.
    const int Tint = (int)(Seed % 24);
    const FRGBA Ground{22 + Tint / 2, 24, 34 + Tint, 255};
    for (int y = 0; y < H; y++)
        for (int x = 0; x < W; x++) {
            // The grain depends on x and y alone, never on Seed, so two backgrounds of one size
            // share the same grain and differ only in their ground.
            uint32_t N = (uint32_t)x * 73856093u ^ (uint32_t)y * 19349663u;
            N = (N ^ (N >> 13)) * 1274126177u;
            // Grain is -2..2; the clamps below keep each channel within a byte.
            const int Grain = (int)((N >> 16) % 5) - 2;
            I.Set(x, y, (uint8_t)std::clamp(Ground.R + Grain, 0, 255), (uint8_t)std::clamp(Ground.G + Grain, 0, 255),
                  (uint8_t)std::clamp(Ground.B + Grain, 0, 255), 255);
        }
    return I;
}

FToolImage Panel(int W, int H, uint32_t Seed) {
    FToolImage I(W, H);
    // Same 0..23 tint as Background, here pushing the blue of both gradient ends.
    const int Tint = (int)(Seed % 24);
    Gradient(I, {28 + Tint / 2, 30, 38 + Tint, 255}, {16, 18, 26 + Tint / 2, 255});
    Frame(I, {120, 108, 84, 255}, {60, 54, 42, 255});
    return I;
}

FToolImage Bar(int W, int H, uint32_t Seed, const std::string& L) {
    FToolImage I(W, H);
    // The seed gives each channel 90..189, so the default colour is never very dark or fully
    // saturated.
    FRGBA C{90 + (int)(Seed % 100), 90 + (int)((Seed >> 8) % 100), 90 + (int)((Seed >> 16) % 100), 255};
    // The first matching part wins in this order, so a name with both "hp" and "mp" draws red.
    if (Has(L, "hp")) C = {190, 40, 40, 255};
    else if (Has(L, "mp")) C = {40, 80, 200, 255};
    else if (Has(L, "cp")) C = {200, 150, 40, 255};
    else if (Has(L, "exp")) C = {140, 60, 170, 255};
    // Food: a deep amber, under which the light percentage stays readable.
    else if (Has(L, "food") || Has(L, "fatigue")) C = {150, 92, 30, 255};
    // "back" overrides any colour chosen above and lowers alpha to 220, so a bar's back is a dark,
    // slightly clear trough.
    if (Has(L, "back")) C = {30, 30, 30, 220};
    // The top end is 25% toward white and the bottom 30% toward black; for hp red the top R is 206
    // and the bottom R is 133.
    Gradient(I, Mix(C, {255, 255, 255, 255}, 0.25), Mix(C, {0, 0, 0, 255}, 0.3));
    return I;
}

FToolImage Icon(int W, int H, uint32_t Seed) {
    FToolImage I(W, H);
    // Each channel is 60..219, taken from separate bytes of the seed; bit 24 then picks the mark
    // below.
    FRGBA C{60 + (int)(Seed % 160), 60 + (int)((Seed >> 8) % 160), 60 + (int)((Seed >> 16) % 160), 255};
    Gradient(I, Mix(C, {255, 255, 255, 255}, 0.3), Mix(C, {0, 0, 0, 255}, 0.4));
    Frame(I, {220, 220, 200, 255}, {20, 20, 20, 255});
    // A simple mark so icons tell apart: a diagonal or a dot pattern from the seed.
    for (int k = 3; k < std::min(W, H) - 3; k++)
        if ((Seed >> 24) & 1) I.Set(k, k, 255, 255, 255, 200);
        else I.Set(k, H - 1 - k, 255, 255, 255, 200);
    // The mark runs k from 3 to min(W,H)-4. With bit 24 set it is the diagonal (3,3)..(28,28) of a
    // 32 x 32 icon; otherwise it runs from bottom left to top right.
    return I;
}

FToolImage Generic(int W, int H, uint32_t Seed) {
    FToolImage I(W, H);
    Gradient(I, {70, 66, 58, 255}, {40, 38, 34, 255});
    Frame(I, {150, 140, 110, 255}, {30, 28, 24, 255});
    (void)Seed;
    // Seed is ignored, so every generic image of one size is identical.
    return I;
}

namespace {
// Both pointers are constant-initialised to null before any dynamic initialiser runs, so a row
// registered from another file's static constructor always finds a valid empty list.
FTexDrawerRow* GFirstTexDrawer = nullptr;
FTexDrawerRow* GLastTexDrawer = nullptr;
}  // namespace

// Rows link themselves in constructor order. Within one file that is declaration order, but the
// language fixes no order across files.
FTexDrawerRow::FTexDrawerRow(const char* InArea, FTexDrawer InDraw) : Area(InArea), Draw(InDraw) {
    // Kept in registration order, so the order of the rows within one file is the order asked.
    if (GLastTexDrawer) GLastTexDrawer->Next = this;
    else GFirstTexDrawer = this;
    GLastTexDrawer = this;
}

// The first drawer that returns a picture wins, so a later drawer never sees a name an earlier one
// claims; nullopt means no drawer knows the name.
std::optional<FToolImage> DrawByAreaDrawers(const std::string& Name, int W, int H) {
    for (const FTexDrawerRow* R = GFirstTexDrawer; R; R = R->Next)
        if (std::optional<FToolImage> I = R->Draw(Name, W, H)) return I;
    return std::nullopt;
}

// 5 x 7 glyphs: the calculator's key faces and the captions baked into panels.
struct FPixelGlyph {
    // The lookup is case-sensitive, so 'x' (a times sign) and 'X' are different glyphs.
    char Ch;
    const char* Rows[7];
};
const FPixelGlyph GPixelGlyphs[] = {
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"####.", "....#", "....#", ".###.", "....#", "....#", "####."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {".###.", "#....", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "....#", ".###."}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'x', {".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "....."}},
    {'/', {"....#", "....#", "...#.", "..#..", ".#...", "#....", "#...."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'C', {".####", "#....", "#....", "#....", "#....", "#....", ".####"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'<', {"...#.", "..#..", ".#...", "#####", ".#...", "..#..", "...#."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    // The letters of the gauges' labels.
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".####", "#....", "#....", "#..##", "#...#", "#...#", ".###."}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
};

// Linear search over the table; any character without an entry gives null.
const char* const* PixelGlyphRows(char Ch) {
    for (const FPixelGlyph& G : GPixelGlyphs)
        if (G.Ch == Ch) return G.Rows;
    return nullptr;
}

void PixelText(FToolImage& I, int X, int Y, const std::string& Text, FRGBA C) {
    for (size_t k = 0; k < Text.size(); k++) {
        const char* const* Rows = PixelGlyphRows(Text[k]);
        // A character without a glyph draws nothing but still takes its 6-pixel step, because the
        // column comes from k; a space leaves a 6-pixel gap.
        if (!Rows) continue;
        for (int R = 0; R < 7; R++)
            for (int Col = 0; Col < 5; Col++)
                if (Rows[R][Col] == '#') Fill(I, X + (int)k * 6 + Col, Y + R, 1, 1, C);
    }
}

// The slot is one pixel inside a 14-high border at Y-1. Starting the text at Y+3 centres its 7
// rows in the 12-row slot. Label "HP" at X=40 starts at 26, so its last lit column is 37, one
// pixel before the border at 39.
void GaugeTrough(FToolImage& I, int X, int Y, int W, const std::string& Label) {
    Fill(I, X - 1, Y - 1, W + 2, 14, {60, 54, 42, 255});
    Fill(I, X, Y, W, 12, {10, 10, 14, 255});
    if (!Label.empty()) PixelText(I, X - 2 - (int)Label.size() * 6, Y + 3, Label, {163, 163, 163, 255});
}

// ---- Pictograms ----------------------------------------------------------------------------

void PictoLine(FToolImage& I, double X0, double Y0, double X1, double Y1, double Half, FRGBA C) {
    const double DX = X1 - X0, DY = Y1 - Y0, Len2 = DX * DX + DY * DY;
    // Only pixels in the line's bounding box, widened by Half plus a margin and clipped to the
    // image, are tested.
    const int MinX = std::max(0, (int)(std::min(X0, X1) - Half - 1)), MaxX = std::min(I.Width, (int)(std::max(X0, X1) + Half + 2));
    const int MinY = std::max(0, (int)(std::min(Y0, Y1) - Half - 1)), MaxY = std::min(I.Height, (int)(std::max(Y0, Y1) + Half + 2));
    for (int Y = MinY; Y < MaxY; Y++)
        for (int X = MinX; X < MaxX; X++) {
            const double PX = X + 0.5, PY = Y + 0.5;
            // T projects the pixel centre onto the segment and is clamped to 0..1, so the stroke
            // has round ends. A zero-length line gives T=0, a disc of radius Half at (X0, Y0).
            double T = Len2 > 0 ? ((PX - X0) * DX + (PY - Y0) * DY) / Len2 : 0;
            T = std::clamp(T, 0.0, 1.0);
            const double QX = X0 + T * DX - PX, QY = Y0 + T * DY - PY;
            if (QX * QX + QY * QY <= Half * Half) I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
        }
}

// Every pixel whose centre lies within R of (CX, CY) is set; the whole image is scanned.
void PictoDisc(FToolImage& I, double CX, double CY, double R, FRGBA C) {
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            const double DX = X + 0.5 - CX, DY = Y + 0.5 - CY;
            if (DX * DX + DY * DY <= R * R) I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
        }
}

// A pixel is set when its centre lies within Half of the circle of radius R, so the ring is 2*Half
// thick.
void PictoRing(FToolImage& I, double CX, double CY, double R, double Half, FRGBA C) {
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            const double DX = X + 0.5 - CX, DY = Y + 0.5 - CY, D = std::sqrt(DX * DX + DY * DY);
            if (std::fabs(D - R) <= Half) I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
        }
}

void PictoTriangle(FToolImage& I, double AX, double AY, double BX, double BY, double CX, double CY, FRGBA C) {
    auto Side = [](double PX, double PY, double X0, double Y0, double X1, double Y1) {
        return (X1 - X0) * (PY - Y0) - (Y1 - Y0) * (PX - X0);
    };
    for (int Y = 0; Y < I.Height; Y++)
        for (int X = 0; X < I.Width; X++) {
            const double PX = X + 0.5, PY = Y + 0.5;
            const double S1 = Side(PX, PY, AX, AY, BX, BY), S2 = Side(PX, PY, BX, BY, CX, CY), S3 = Side(PX, PY, CX, CY, AX, AY);
            // Accepting all-non-negative or all-non-positive signs fills the triangle whatever the
            // winding of A, B and C. Centres exactly on an edge count as inside.
            if ((S1 >= 0 && S2 >= 0 && S3 >= 0) || (S1 <= 0 && S2 <= 0 && S3 <= 0))
                I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
        }
}

void PictoBox(FToolImage& I, double X0, double Y0, double X1, double Y1, FRGBA C) {
    // The start is truncated and the end rounded up, both exclusive and clipped, so a box from 2.5
    // to 5.2 fills pixels 2 through 5.
    for (int Y = std::max(0, (int)Y0); Y < std::min(I.Height, (int)std::ceil(Y1)); Y++)
        for (int X = std::max(0, (int)X0); X < std::min(I.Width, (int)std::ceil(X1)); X++)
            I.Set(X, Y, (uint8_t)C.R, (uint8_t)C.G, (uint8_t)C.B, (uint8_t)C.A);
}

FToolImage IconGround(int W, int H, FRGBA Top, FRGBA Bottom) {
    FToolImage I(W, H);
    Gradient(I, Top, Bottom);
    // The frame colours are fixed; only the gradient varies with the caller.
    Frame(I, {176, 158, 116, 255}, {26, 22, 16, 255});
    return I;
}
