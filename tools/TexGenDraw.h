// Drawing primitives shared by velpane-texgen's files, and the drawer rows of the game areas.
//
// An area that needs textures of its own look (item icons, map tiles, gauges) draws them in
// tools/TexGen<Area>.cpp and registers one drawer there:
//   TEXGEN_DRAWER(Items, &DrawItemsTexture);
// A drawer gets the dotted name and the size asked for (0 when the list gives none) and
// returns the picture, or nothing when the name is not one of its own. Drawers are asked
// before the generic rules of TexGen.cpp; the names still come from the lists in
// tools/textures/*.txt.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ToolPng.h"

struct FRGBA {
    int R, G, B, A;
};

std::string Lower(std::string S);
bool Has(const std::string& LowerName, const char* Part);
uint32_t Hash(const std::string& S);
void Fill(FToolImage& I, int X, int Y, int W, int H, FRGBA C);
FRGBA Mix(FRGBA A, FRGBA B, double T);
void Gradient(FToolImage& I, FRGBA Top, FRGBA Bottom);
void Frame(FToolImage& I, FRGBA Light, FRGBA Dark);

enum EButtonState { BS_Normal, BS_Over, BS_Down, BS_Disabled };

FToolImage Button(int W, int H, EButtonState S);
// An opaque window ground that repeats without seams (for backs drawn larger than their
// texture), and an opaque framed panel for a texture made to its window's size.
FToolImage Background(int W, int H, uint32_t Seed);
FToolImage Panel(int W, int H, uint32_t Seed);
FToolImage Bar(int W, int H, uint32_t Seed, const std::string& L);
FToolImage Icon(int W, int H, uint32_t Seed);
FToolImage Generic(int W, int H, uint32_t Seed);

using FTexDrawer = std::optional<FToolImage> (*)(const std::string& Name, int W, int H);
struct FTexDrawerRow {
    FTexDrawerRow(const char* InArea, FTexDrawer InDraw);
    const char* Area;
    FTexDrawer Draw;
    FTexDrawerRow* Next = nullptr;
};
std::optional<FToolImage> DrawByAreaDrawers(const std::string& Name, int W, int H);

#define TEXGEN_DRAWER(Area, Draw) static const FTexDrawerRow GTexDrawerRow##Area(#Area, Draw)

// Pixel text: 5 x 7 glyphs of digits, a few signs and the capitals of the panels' captions,
// each a 6-pixel step; the rows of a glyph (7 strings of "#" and "."), null for one not drawn.
const char* const* PixelGlyphRows(char Ch);
// The text in one-pixel dots from (X, Y).
void PixelText(FToolImage& I, int X, int Y, const std::string& Text, FRGBA C);
// A gauge's trough in a panel: the sunken 12-pixel slot that a window's bar fills from the
// left, with its caption ending two pixels before it.
void GaugeTrough(FToolImage& I, int X, int Y, int W, const std::string& Label);

// Pictograms for icons and buttons, in pixel coordinates of the image (a pixel's centre is
// at +0.5): strokes of half-width Half, filled discs, rings, triangles and boxes.
void PictoLine(FToolImage& I, double X0, double Y0, double X1, double Y1, double Half, FRGBA C);
void PictoDisc(FToolImage& I, double CX, double CY, double R, FRGBA C);
void PictoRing(FToolImage& I, double CX, double CY, double R, double Half, FRGBA C);
void PictoTriangle(FToolImage& I, double AX, double AY, double BX, double BY, double CX, double CY, FRGBA C);
void PictoBox(FToolImage& I, double X0, double Y0, double X1, double Y1, FRGBA C);
// The ground of an icon: an opaque gradient in a light-over-dark frame.
FToolImage IconGround(int W, int H, FRGBA Top, FRGBA Bottom);
