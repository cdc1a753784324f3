// A control's title size, kept between paints.
#pragma once

#include "Velpane.h"

class UCanvas;

// The size ZCGDevice::GetTextSize gives a text in one font slot (no box, no wrap), kept for a
// control that draws the same title every paint, with all the measure depends on: the text,
// the font slot, the canvas texts are measured on and its glyph generation (which any change
// of a canvas's fonts moves on). Anything else is measured again, and kept in its place.
class FKeptTextSize {
public:
    void Measure(const TCHAR* Text, INT FontSlot, INT& Width, INT& Height);

private:
    FString m_Text;
    UCanvas* m_pCanvas = nullptr;
    DWORD m_Generation = 0;
    INT m_FontSlot = 0;
    UBOOL m_bKept = 0;
    INT m_Width = 0, m_Height = 0;
};
