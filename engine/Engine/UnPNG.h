// PNG reading and writing for textures and screenshots (libpng). Memory forms do the
// work; the file forms go through GFileManager. Errors come back as text, never as a
// crash: libpng's error jumps end inside these functions.
#pragma once

#include "FColor.h"
#include "Core.h"

// Decodes a PNG held in memory to BGRA pixels. Returns 0 with Error set on failure.
ENGINE_API UBOOL appDecodePNG(const BYTE* Data, size_t Size, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA, FString& Error);
// Encodes BGRA pixels (Width * Height * 4 bytes) as an RGBA PNG.
ENGINE_API UBOOL appEncodePNG(const BYTE* BGRA, INT Width, INT Height, TArray<BYTE>& OutPNG, FString& Error);
// File forms through GFileManager.
ENGINE_API UBOOL appLoadPNG(const TCHAR* Filename, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA, FString& Error);
ENGINE_API UBOOL appSavePNG(const TCHAR* Filename, const BYTE* BGRA, INT Width, INT Height, FString& Error);
