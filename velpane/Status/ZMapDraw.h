// Small drawing helpers the map, radar and quest windows share.
#pragma once

#include "GameData.h"
#include "UnTex.h"
#include "ZGDevice.h"

// The whole texture stretched over the rectangle; nothing for a null texture.
inline void MapDrawWhole(ZCGDevice* Device, INT X, INT Y, INT W, INT H, UTexture* Texture) {
    if (Texture) Device->DrawTexture(X, Y, W, H, 0, 0, Texture->USize, Texture->VSize, Texture, 255);
}

// A system string of the game data; "" when the table lacks it.
inline const TCHAR* MapSystemString(INT Index) {
    const TCHAR* Text = GQ5GameData.GetSystemString(Index);
    return Text ? Text : TEXT("");
}

// The size of a text in the UI font (wrapped to WrapWidth pixels when it is above 0).
inline FTextSize MapMeasureText(const TCHAR* Text, INT WrapWidth = 0) {
    FTextSize Size;
    if (WrapWidth > 0) ZCGDevice::GetTextSize(&Size, Text, WrapWidth, 0, 1);
    else ZCGDevice::GetTextSize(&Size, Text);
    return Size;
}
