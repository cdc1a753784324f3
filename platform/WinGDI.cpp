/*
 * Keeps every memory device context, bitmap and icon in one heap-allocated state object, hands out
 * each record's own address as its handle, and finds DCs and bitmaps again by linear search. A
 * bitmap is a grid of COLORREF pixels that SetPixel and GetPixel reach only after SelectObject
 * puts it into a memory DC; the single desktop DC reports a depth but never holds a bitmap. Each
 * icon is registered as a WinUser cursor under a generated name, and its image sits in a map keyed
 * by that cursor handle until DestroyIcon removes both.
 */
#include "WinGDI.h"

#include <map>
#include <memory>

#include "Core.h"

namespace {

struct FBitmapRecord : HBITMAP__ {
    int Width = 0, Height = 0, BitsPixel = 32;
    std::vector<COLORREF> Pixels;
};

struct FDCRecord : HDC__ {
    bool bDesktop = false;
    FBitmapRecord* Selected = nullptr;
};

struct FGDIState {
    std::vector<std::unique_ptr<FBitmapRecord>> Bitmaps;
    std::vector<std::unique_ptr<FDCRecord>> DCs;
    std::map<const void*, FPlatformIconImage> Icons;  // keyed by the cursor record
    int DesktopBits = 32;
    int NextIcon = 1;
    // The desktop DC lives inside the state rather than in DCs, so DeleteDC and PlatformResetGDI
    // never free it and GetDC always returns the same address.
    FDCRecord Desktop;
};

// Never destroyed: windows of the interface may still be taken down by the libraries' static
// destructors at the program's end, after this file's own would have run.
FGDIState& GDIState() {
    static FGDIState* S = new FGDIState;
    return *S;
}

FDCRecord* FindDC(HDC Dc) {
    if (Dc == &GDIState().Desktop) return &GDIState().Desktop;
    for (auto& D : GDIState().DCs)
        if (D.get() == Dc) return D.get();
    return nullptr;
}

FBitmapRecord* FindBitmap(const void* B) {
    for (auto& R : GDIState().Bitmaps)
        if (R.get() == B) return R.get();
    return nullptr;
}

// Module handle of the icons made here, so their cursor records never meet a loaded one.
HINSTANCE GDIModule() {
    static HINSTANCE__ Module;
    return &Module;
}

HICON MakeIconRecord(FPlatformIconImage&& Image) {
    // The counter gives each icon its own name, so the third icon asks for gdi-icon:3. The counter
    // is never reset, not even by PlatformResetGDI.
    FString Name = FString::Printf(TEXT("gdi-icon:%d"), GDIState().NextIcon++);
    HCURSOR Cursor = LoadCursorW(GDIModule(), *Name);
    GDIState().Icons[Cursor] = std::move(Image);
    return (HICON)Cursor;
}

}  // namespace

HDC GetDC(HWND Wnd) {
    (void)Wnd;
    GDIState().Desktop.bDesktop = true;
    return &GDIState().Desktop;
}

int ReleaseDC(HWND Wnd, HDC Dc) {
    (void)Wnd;
    // Only the desktop DC counts as released here; memory DCs have to go through DeleteDC.
    return Dc == &GDIState().Desktop ? 1 : 0;
}

HDC CreateCompatibleDC(HDC Dc) {
    (void)Dc;
    GDIState().DCs.push_back(std::make_unique<FDCRecord>());
    return GDIState().DCs.back().get();
}

BOOL DeleteDC(HDC Dc) {
    auto& V = GDIState().DCs;
    for (size_t i = 0; i < V.size(); i++)
        if (V[i].get() == Dc) {
            V.erase(V.begin() + i);
            return TRUE;
        }
    return FALSE;
}

int GetDeviceCaps(HDC Dc, int Index) {
    if (!FindDC(Dc)) return 0;
    switch (Index) {
    case BITSPIXEL: return GDIState().DesktopBits;
    case PLANES: return 1;
    default: return 0;
    }
}

HBITMAP CreateCompatibleBitmap(HDC Dc, int Width, int Height) {
    // Each side must be 1 to 4096, so a bitmap holds at most 4096 x 4096 = 16,777,216 pixels, all
    // starting at zero.
    if (!FindDC(Dc) || Width <= 0 || Height <= 0 || Width > 4096 || Height > 4096) return nullptr;
    auto B = std::make_unique<FBitmapRecord>();
    B->Width = Width;
    B->Height = Height;
    B->BitsPixel = GDIState().DesktopBits;
    B->Pixels.assign((size_t)Width * Height, 0);
    GDIState().Bitmaps.push_back(std::move(B));
    return GDIState().Bitmaps.back().get();
}

HGDIOBJ SelectObject(HDC Dc, HGDIOBJ Object) {
    FDCRecord* D = FindDC(Dc);
    FBitmapRecord* B = FindBitmap(Object);
    // Only bitmaps made here can be selected, and only into memory DCs; the desktop DC is refused
    // because GetDC marks it bDesktop.
    if (!D || D->bDesktop || !B) return nullptr;
    FBitmapRecord* Previous = D->Selected;
    D->Selected = B;
    // Windows hands back the DC's stock bitmap the first time; any non-null value will do.
    return (HGDIOBJ)(Previous ? (void*)Previous : (void*)D);
}

BOOL DeleteObject(HGDIOBJ Object) {
    auto& V = GDIState().Bitmaps;
    for (size_t i = 0; i < V.size(); i++)
        if (V[i].get() == (void*)Object) {
            // Before the bitmap is freed it is detached from every memory DC holding it, so a
            // later SetPixel or GetPixel on those DCs returns CLR_INVALID rather than reading its
            // pixels.
            for (auto& D : GDIState().DCs)
                if (D->Selected == V[i].get()) D->Selected = nullptr;
            V.erase(V.begin() + i);
            return TRUE;
        }
    return FALSE;
}

COLORREF SetPixel(HDC Dc, int X, int Y, COLORREF Color) {
    FDCRecord* D = FindDC(Dc);
    if (!D || !D->Selected) return CLR_INVALID;
    FBitmapRecord* B = D->Selected;
    if (X < 0 || Y < 0 || X >= B->Width || Y >= B->Height) return CLR_INVALID;
    // Pixels are stored row by row: pixel (X, Y) of a 10-wide bitmap is at Y*10+X. The top byte is
    // dropped, so only the three colour bytes are stored and returned.
    B->Pixels[(size_t)Y * B->Width + X] = Color & 0xFFFFFF;
    return Color & 0xFFFFFF;
}

COLORREF GetPixel(HDC Dc, int X, int Y) {
    FDCRecord* D = FindDC(Dc);
    if (!D || !D->Selected) return CLR_INVALID;
    FBitmapRecord* B = D->Selected;
    if (X < 0 || Y < 0 || X >= B->Width || Y >= B->Height) return CLR_INVALID;
    return B->Pixels[(size_t)Y * B->Width + X];
}

HICON CreateIcon(HINSTANCE Instance, int Width, int Height, BYTE Planes, BYTE BitsPixel, const BYTE* AndBits,
                 const BYTE* XorBits) {
    (void)Instance;
    if (Width <= 0 || Height <= 0 || Width > 256 || Height > 256 || Planes != 1 || !AndBits || !XorBits) return nullptr;
    if (BitsPixel != 1 && BitsPixel != 4 && BitsPixel != 8 && BitsPixel != 16 && BitsPixel != 24 && BitsPixel != 32)
        return nullptr;
    FPlatformIconImage Image;
    Image.bIcon = TRUE;
    Image.Width = Width;
    Image.Height = Height;
    Image.Planes = Planes;
    Image.BitsPixel = BitsPixel;
    // CreateIcon takes no hotspot, so the centre is used, for example (16, 16) for a 32 by 32
    // icon.
    Image.HotspotX = Width / 2;
    Image.HotspotY = Height / 2;
    // Both buffers follow the padded-row rule: a 24-wide 1-bit row takes ((24+15)/16)*2 = 4 bytes,
    // and the caller must supply Height such rows in each buffer.
    size_t MaskSize = (size_t)PlatformBitmapRowBytes(Width, 1) * Height;
    size_t ColorSize = (size_t)PlatformBitmapRowBytes(Width, BitsPixel) * Height;
    Image.Mask.assign(AndBits, AndBits + MaskSize);
    Image.Color.assign(XorBits, XorBits + ColorSize);
    return MakeIconRecord(std::move(Image));
}

HICON CreateIconIndirect(ICONINFO* Info) {
    if (!Info) return nullptr;
    FBitmapRecord* Color = FindBitmap(Info->hbmColor);
    FBitmapRecord* Mask = FindBitmap(Info->hbmMask);
    if (!Mask) return nullptr;
    FPlatformIconImage Image;
    Image.bIcon = Info->fIcon;
    Image.Width = Mask->Width;
    // Without a colour bitmap the image is half the mask's height, so a 32 by 64 mask gives a 32
    // by 32 image, as in the Windows monochrome layout.
    Image.Height = Color ? Mask->Height : Mask->Height / 2;
    Image.BitsPixel = Color ? Color->BitsPixel : 1;
    // Icons always use the centre as their hotspot; only cursors, where fIcon is FALSE, take the
    // given one.
    Image.HotspotX = Info->fIcon ? Image.Width / 2 : (int)Info->xHotspot;
    Image.HotspotY = Info->fIcon ? Image.Height / 2 : (int)Info->yHotspot;
    // The mask bitmap as 1-bit rows (a zero pixel is a clear bit).
    int Row = PlatformBitmapRowBytes(Mask->Width, 1);
    Image.Mask.assign((size_t)Row * Mask->Height, 0);
    for (int y = 0; y < Mask->Height; y++)
        for (int x = 0; x < Mask->Width; x++)
            if (Mask->Pixels[(size_t)y * Mask->Width + x]) Image.Mask[(size_t)y * Row + x / 8] |= (BYTE)(0x80 >> (x % 8));
    if (Color) Image.Pixels = Color->Pixels;
    return MakeIconRecord(std::move(Image));
}

BOOL DestroyIcon(HICON Icon) {
    auto It = GDIState().Icons.find((const void*)Icon);
    if (It == GDIState().Icons.end()) return FALSE;
    GDIState().Icons.erase(It);
    DestroyCursor((HCURSOR)Icon);
    return TRUE;
}

void PlatformSetDesktopBitsPerPixel(int Bits) { GDIState().DesktopBits = Bits; }

BOOL PlatformGetIconImage(HICON Icon, FPlatformIconImage* Out) {
    auto It = GDIState().Icons.find((const void*)Icon);
    if (It == GDIState().Icons.end()) return FALSE;
    if (Out) *Out = It->second;
    return TRUE;
}

int PlatformGetGDIObjectCount() {
    return (int)(GDIState().Bitmaps.size() + GDIState().DCs.size() + GDIState().Icons.size());
}

void PlatformResetGDI() {
    FGDIState& S = GDIState();
    S.Bitmaps.clear();
    S.DCs.clear();
    S.Icons.clear();
    S.DesktopBits = 32;
    // NextIcon is kept, so icon names stay unique across resets.
    S.Desktop.Selected = nullptr;
}
