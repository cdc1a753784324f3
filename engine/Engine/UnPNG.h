// PNG reading and writing for textures and screenshots (libpng). Memory forms do the
// work; the file forms go through GFileManager. Errors come back as text, never as a
// crash: libpng's error jumps end inside these functions.
#pragma once

#include "FColor.h"
#include "Core.h"

// The largest image side read (either way), in pixels.
enum { PNG_MAX_SIDE = 8192 };

struct FPNGReadOptions {
    // Decoded images above this many bytes (4 per pixel) are refused before any pixel
    // memory is taken.
    SQWORD MaxPixelBytes = (SQWORD)PNG_MAX_SIDE * PNG_MAX_SIDE * 4;
    // Chunk checksums are checked on every file; fuzzing turns the check off so that its
    // inputs reach the decoder instead of stopping at the first checksum.
    UBOOL bIgnoreChecksums = 0;
};

// Width and height from a PNG's header (its first 24 bytes) without decoding anything;
// 0 when the bytes do not start like a PNG.
ENGINE_API UBOOL appReadPNGSize(const BYTE* Data, size_t Size, INT& OutWidth, INT& OutHeight);
// Decodes a PNG held in memory to BGRA pixels. Returns 0 with Error set on failure.
ENGINE_API UBOOL appDecodePNG(const BYTE* Data, size_t Size, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA,
                              FString& Error, const FPNGReadOptions& Options = FPNGReadOptions());
// Encodes BGRA pixels (Width * Height * 4 bytes) as an RGBA PNG.
ENGINE_API UBOOL appEncodePNG(const BYTE* BGRA, INT Width, INT Height, TArray<BYTE>& OutPNG, FString& Error);
// File forms through GFileManager (a content file: regular, and within the content limit).
ENGINE_API UBOOL appLoadPNG(const TCHAR* Filename, INT& OutWidth, INT& OutHeight, TArray<BYTE>& OutBGRA, FString& Error,
                            const FPNGReadOptions& Options = FPNGReadOptions());
// WriteFlags are the file manager's (FILEWRITE_AnyFolder for a file outside the game folder).
ENGINE_API UBOOL appSavePNG(const TCHAR* Filename, const BYTE* BGRA, INT Width, INT Height, FString& Error,
                            DWORD WriteFlags = 0);
