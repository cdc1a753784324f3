// The GDI services the module calls to build the item-drag cursor: device contexts, bitmaps
// compatible with the desktop, pixels, and icons or cursors made from bitmaps or from raw
// mask and colour data. Nothing is drawn on a screen: an icon made here is a cursor record
// of WinUser (so SetCursor and the class cursor accept it) with its image kept beside it,
// which tests and the host read back through PlatformGetIconImage.
#pragma once

#include <vector>

#include "WinUser.h"

struct HDC__ { int Unused; };
struct HBITMAP__ { int Unused; };
struct HGDIOBJ__ { int Unused; };
typedef HDC__* HDC;
typedef HBITMAP__* HBITMAP;
typedef HGDIOBJ__* HGDIOBJ;
typedef DWORD COLORREF;

#define RGB(r, g, b) ((COLORREF)(((BYTE)(r) | ((WORD)((BYTE)(g)) << 8)) | (((DWORD)(BYTE)(b)) << 16)))
#define GetRValue(c) ((BYTE)(c))
#define GetGValue(c) ((BYTE)(((WORD)(c)) >> 8))
#define GetBValue(c) ((BYTE)((c) >> 16))
#define CLR_INVALID 0xFFFFFFFFu

// GetDeviceCaps indexes.
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14

struct ICONINFO {
    BOOL fIcon;        // TRUE icon, FALSE cursor
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;
    HBITMAP hbmColor;
};

// Device contexts. GetDC(null) is the desktop's; a memory DC takes a bitmap by SelectObject.
PLATFORM_API HDC GetDC(HWND Wnd);
PLATFORM_API int ReleaseDC(HWND Wnd, HDC Dc);
PLATFORM_API HDC CreateCompatibleDC(HDC Dc);
PLATFORM_API BOOL DeleteDC(HDC Dc);
PLATFORM_API int GetDeviceCaps(HDC Dc, int Index);

// Bitmaps: CreateCompatibleBitmap makes a bitmap of the DC's depth, pixels zero.
PLATFORM_API HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height);
PLATFORM_API HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object);
PLATFORM_API BOOL DeleteObject(HGDIOBJ Object);
// Writes a pixel of the bitmap selected into the DC; returns the colour set, or
// CLR_INVALID outside the bitmap or without one.
PLATFORM_API COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color);
PLATFORM_API COLORREF GetPixel(HDC Dc, int X, int Y);

// Icons and cursors. CreateIcon copies the AND mask (rows padded to 16 bits) and the
// colour data (rows padded to 16 bits); null for sizes out of range or missing data.
PLATFORM_API HICON CreateIcon(HINSTANCE Instance, int Width, int Height, BYTE Planes, BYTE BitsPixel,
                              const BYTE* AndBits, const BYTE* XorBits);
PLATFORM_API HICON CreateIconIndirect(ICONINFO* Info);
PLATFORM_API BOOL DestroyIcon(HICON Icon);

// ---- For tests and the host --------------------------------------------------------------
// The bits per pixel the desktop reports (32 unless set).
PLATFORM_API void PlatformSetDesktopBitsPerPixel(int Bits);
struct FPlatformIconImage {
    BOOL bIcon = TRUE;
    int Width = 0, Height = 0;
    int Planes = 1, BitsPixel = 0;
    int HotspotX = 0, HotspotY = 0;
    std::vector<BYTE> Mask;           // AND mask as given (CreateIcon) or the mask bitmap's
    std::vector<BYTE> Color;          // colour data as given (CreateIcon)
    std::vector<COLORREF> Pixels;     // the colour bitmap's pixels (CreateIconIndirect)
};
// Copies the image of an icon or cursor made here; FALSE for any other handle.
PLATFORM_API BOOL PlatformGetIconImage(HICON Icon, FPlatformIconImage* Out);
// Icons, bitmaps and DCs made here and not yet destroyed or deleted (leak checks).
PLATFORM_API int PlatformGetGDIObjectCount();
// Forgets every DC, bitmap and icon.
PLATFORM_API void PlatformResetGDI();
// Row length in bytes of a 1-bit or n-bit bitmap row padded to 16 bits.
inline int PlatformBitmapRowBytes(int Width, int BitsPixel) { return ((Width * BitsPixel + 15) / 16) * 2; }
