// The tooltip painter and its record, as far as every window needs them: plain and
// system-string titles, their layout, and the nine-piece frame with the title inside.
#include "ZTooltip.h"

#include <new>

#include "UnCanvas.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZWnd.h"

// ---- TooltipInfo --------------------------------------------------------------------------

void TooltipInfo::Clear() {
    // The shortcut type and display flags are saved, the whole record is reset by default
    // construction, and the two values are then put back.
    const INT KeepShortcut = ShortcutType, KeepFlags = DisplayFlags;
    *this = TooltipInfo();
    ShortcutType = KeepShortcut;
    DisplayFlags = KeepFlags;
}

void TooltipInfo::SetTooltipInfo(const TCHAR* Text, INT Kind) {
    guard(TooltipInfo::SetTooltipInfo);
    // Null text returns before Clear, so the existing record stays as it was.
    if (!Text) return;
    Clear();
    Title = Text;
    TooltipKind = Kind;
    Layout();
    unguard;
}

void TooltipInfo::SetIndexTooltipInfo(INT Index, INT Kind) {
    guard(TooltipInfo::SetIndexTooltipInfo);
    Clear();
    TitleIndex = Index;
    TooltipKind = Kind;
    Layout();
    unguard;
}

FString TooltipInfo::GetTitleText() const {
    // An index wins over the plain title. A missing system string yields empty text.
    if (TitleIndex >= 0) {
        const TCHAR* S = GQ5GameData.GetSystemString(TitleIndex);
        return S ? FString(S) : FString();
    }
    return Title;
}

void TooltipInfo::Layout() {
    guard(TooltipInfo::Layout);
    const FString Text = GetTitleText();
    FTextSize Size;
    if (Text.Len()) ZCGDevice::GetTextSize(&Size, *Text);
    // The full and simple sizes are always the same here.
    FullWidth = SimpleWidth = (FLOAT)Size.Width;
    FullHeight = SimpleHeight = (FLOAT)Size.Height;
    unguard;
}

// ---- ZCTooltip ----------------------------------------------------------------------------

void* ZCTooltip::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

void ZCTooltip::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

ZCTooltip::ZCTooltip() = default;

ZCTooltip::~ZCTooltip() = default;

void ZCTooltip::DrawTooltip(ZCGDevice* Device, TooltipInfo InInfo, INT DX, INT DY, ZCRect WindowRect) {
    guard(ZCTooltip::DrawTooltip);
    Info = InInfo;
    // Each side gets 5 pixels of padding, matching the text drawn at +5. For example, a 60 x 12
    // title gives a 70 x 22 frame. A zero size stays 0, and the frame is then skipped.
    const FLOAT W = Info.FullWidth > 0.f ? Info.FullWidth + 10.f : 0.f;
    const FLOAT H = Info.FullHeight > 0.f ? Info.FullHeight + 10.f : 0.f;
    DrawFrameAndTitle(Device, DX, DY, WindowRect, W, H);
    unguard;
}

void ZCTooltip::DrawSimpleTooltip(ZCGDevice* Device, TooltipInfo InInfo, INT DX, INT DY, ZCRect WindowRect) {
    guard(ZCTooltip::DrawSimpleTooltip);
    Info = InInfo;
    // Only the simple path checks the title before drawing. DrawTooltip relies on the empty-text
    // check in DrawFrameAndTitle.
    if (Info.TitleIndex < 0 && Info.Title.Len() == 0) return;
    const FLOAT W = Info.SimpleWidth > 0.f ? Info.SimpleWidth + 10.f : 0.f;
    const FLOAT H = Info.SimpleHeight > 0.f ? Info.SimpleHeight + 10.f : 0.f;
    DrawFrameAndTitle(Device, DX, DY, WindowRect, W, H);
    unguard;
}

void ZCTooltip::DrawFrameAndTitle(ZCGDevice* Device, INT DX, INT DY, const ZCRect& R, FLOAT FW, FLOAT FH) {
    const FString Text = Info.GetTitleText();
    if (!Device || Text.Len() == 0) return;
    const INT W = (INT)FW, H = (INT)FH;
    if (W <= 0 || H <= 0) return;
    ZCWnd* Console = GConsoleWnd ? GConsoleWnd->m_pConsole : nullptr;
    const ZCRect S = Console ? Console->GetClientRect() : ZCRect(0, 0, (FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
    // Keep the box on the screen: pushed left at the right edge, never left of 0.
    const INT Right = S.X + (INT)S.Width;
    // A box past the right screen edge is pulled back by its overflow. For example, R.X = 700, DX
    // = 50, W = 100 and Right = 800 give DX = 0. A box left of the screen gets DX = -R.X, which
    // places it at screen x 0.
    if (R.X + DX + W > Right) DX -= R.X + DX + W - Right;
    else if (R.X + DX < 0) DX = -R.X;
    // Above the anchor; below the window's top when there is no room above.
    INT Top = DY - H;
    // A box that would rise above the screen top goes 32 pixels below the anchor instead.
    if (R.Y + DY - H < 0) Top = DY + 32;
    // The clip uses screen coordinates, while the pieces below are drawn relative to the window
    // origin.
    Device->SetClip(R.X + DX, R.Y + Top, W, H);
    UTexture* const* T = FrameTextures;
    // Corners draw their whole texture unstretched, while edges and centre are stretched. Any
    // piece with a size of zero or less is skipped, so frames under 16 pixels lose their edges and
    // centre.
    auto Piece = [&](UTexture* Tex, INT X, INT Y, INT PW, INT PH, UBOOL bStretch) {
        if (!Tex || PW <= 0 || PH <= 0) return;
        if (bStretch) Device->DrawTextureRect(X, Y, PW, PH, Tex, 0, 255);
        else Device->DrawTexture(X, Y, PW, PH, 0, 0, Tex->USize, Tex->VSize, Tex, 255, 1);
    };
    Piece(T[0], DX, Top, 8, 8, 0);
    Piece(T[1], DX + 8, Top, W - 16, 8, 1);
    Piece(T[2], DX + W - 8, Top, 8, 8, 0);
    Piece(T[3], DX, Top + 8, 8, H - 16, 1);
    Piece(T[4], DX + 8, Top + 8, W - 16, H - 16, 1);
    Piece(T[5], DX + W - 8, Top + 8, 8, H - 16, 1);
    Piece(T[6], DX, Top + H - 8, 8, 8, 0);
    Piece(T[7], DX + 8, Top + H - 8, W - 16, 8, 1);
    Piece(T[8], DX + W - 8, Top + H - 8, 8, 8, 0);
    Device->DrawTextW(DX + 5, Top + 5, 0xFFDCDCDC, *Text);
    Device->ReleaseClip();
}
