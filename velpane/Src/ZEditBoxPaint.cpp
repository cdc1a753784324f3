// ZCEditBox painting: frame, scrolled text, password masking, number colour, default string,
// caret, selection and the composition display.
//
// Positions are relative to the box's top-left corner (the device origin); text is one line
// in the default font at y = 2.
#include "ZEditBox.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZIME.h"

namespace {

constexpr DWORD TextColor = 0xFFDCDCDC;
constexpr DWORD DefaultStringColor = 0xFFB4B4B4;
constexpr DWORD HighlightTextColor = 0xFF000000;
constexpr DWORD InputErrorColor = 0xFFFF0000;

// Count '*' characters (Count may be large: the text is built once per paint).
FString Stars(INT Count) { return FString(Count > 0 ? Count : 0, (TCHAR)'*'); }

}  // namespace

INT ZCEditBox::OnPaint(ZCGDevice* Device) {
    guard(ZCEditBox::OnPaint);
    // A null device skips all drawing but still returns 1, the same value as a full paint.
    if (!Device) return 1;
    const INT W = BoxWidth();
    const INT H = (INT)m_Rect.Height;
    // Every draw below uses box-relative coordinates because of this origin. The clip keeps
    // scrolled text inside the box, and it is released just before returning.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);

    DWORD Color = TextColor;
    // A number box picks its colour from the whole value (left and right parts joined), so the
    // colour does not change with the caret position. The password branches below ignore this
    // colour and draw stars in TextColor.
    if (IsNumber()) {
        FString Joined = m_LeftString + m_RightString;
        Color = ZCWnd::GetNumberStrColor(*Joined);
    }

    // Frame: left cap, middle, right cap.
    UTexture* const* Frame = HasFocus() ? m_pFrameTexture : m_pFrameTextureDisable;
    // Each 8-pixel cap tiles an 8 x 17 source region to the box height. The middle piece is
    // clamped at zero width, so a box narrower than 16 pixels has no middle and its caps overlap.
    if (Frame[0]) Device->DrawTextureTiled(0, 0, 8, H, 0, 0, 8, 17, (UMaterial*)Frame[0], 255);
    if (Frame[1]) Device->DrawTextureTiled(8, 0, std::max(0, W - 16), H, 0, 0, 8, 17, (UMaterial*)Frame[1], 255);
    if (Frame[2]) Device->DrawTextureTiled(W - 8, 0, 8, H, 0, 0, 8, 17, (UMaterial*)Frame[2], 255);
    if (m_bHighLight && m_pHighLightTexture)
        Device->DrawTexture(0, 0, W, H, 0, 0, 193, 16, (UMaterial*)m_pHighLightTexture, 255);

    // With no character limit, typing is allowed only while the left text, the composition and the
    // right text together are narrower than the room minus 12. For example, with a room of 200,
    // widths 100 + 0 + 80 = 180 pass (180 < 188) and a total of 190 does not. With a limit set,
    // m_bCanType is left as it is.
    m_nTextRoom = GetTextRoom();
    const INT CompWidth = GetTextWidth(*m_CompositionString);
    if (m_nLimitCharNum <= 0)
        m_bCanType = PartWidth(m_LeftString) + CompWidth + PartWidth(m_RightString) < m_nTextRoom - 12 ? 1 : 0;

    // Left part.
    INT L = 0;
    // Password stars ignore the scroll offset and always start at the first character. Plain text
    // starts at m_nScrollOffset, and L stays 0 when the offset is past the left text.
    if (IsPassword()) {
        if (m_LeftString.Len()) {
            FString Mask = Stars(m_LeftString.Len());
            Device->DrawTextW(2, 2, TextColor, *Mask);
            L = GetTextWidth(*Mask);
        }
    } else if (m_nScrollOffset < m_LeftString.Len()) {
        FString Shown = m_LeftString.Mid(m_nScrollOffset);
        Device->DrawTextW(2, 2, Color, *Shown);
        L = GetTextWidth(*Shown);
    }

    const INT C = CompWidth;
    const INT Kind = GetIMEKind();
    INT R = 0;
    // For IME kind 6 the reading string reserves a fixed 12 pixels instead of its measured width.
    if (m_ReadingString.Len()) R = (Kind == 6) ? 12 : GetTextWidth(*m_ReadingString);

    if (!IsPassword() && GLanguageType == 0) DrawKoreanComposition(2, 2, L, 0, Device);

    // Right part.
    {
        // For kinds 9 and 10 no room is kept for the composition, so the right text follows the
        // left and reading parts directly. Otherwise, with L = 40, R = 0 and C = 14, the right
        // text starts at x = 56.
        const INT CShown = (!IsPassword() && (Kind == 9 || Kind == 10)) ? 0 : C;
        const INT X = L + R + 2 + CShown;
        if (IsPassword()) {
            if (m_RightString.Len()) Device->DrawTextW(X, 2, TextColor, *Stars(m_RightString.Len()));
        } else {
            // Once the offset has scrolled past the whole left text, the first Skip characters of
            // the right text are hidden. For example, a left length of 5 and an offset of 7 hide 2
            // characters.
            const INT Skip = m_nScrollOffset > m_LeftString.Len() ? m_nScrollOffset - m_LeftString.Len() : 0;
            if (Skip < m_RightString.Len()) Device->DrawTextW(X, 2, Color, *m_RightString.Mid(Skip));
        }
    }

    if (!m_LeftString.Len() && !m_RightString.Len() && !HasFocus() && m_DefaultString.Len())
        Device->DrawTextW(2, 2, DefaultStringColor, *m_DefaultString);

    const UBOOL bComposing = m_pIMEManager && m_pIMEManager->IsCompositionEnd() == 0;
    if (!bComposing) {
        // The caret sits after the visible left text plus the composition. The 2-pixel text inset
        // is not included here.
        m_nCaretX = L + C;
        if (m_nSelectCount == 0 && !IsPassword()) {
            // Keep the caret inside the box.
            FTextSize Size;
            // The offset moves forward, character by character, until the widths passed cover the
            // overflow. For example, W = 100 and a caret at 115 give D = 15; with 7-pixel
            // characters three are passed (21 >= 15). Each character counts at least 1 pixel, so
            // the loop always advances.
            if (m_nCaretX >= W) {
                const INT D = m_nCaretX - W;
                INT Sum = 0, i = m_nScrollOffset;
                while (i < m_LeftString.Len() && Sum < D) {
                    ZCGDevice::GetCharSize(&Size, m_LeftString[i]);
                    Sum += std::max(1, Size.Width);
                    i++;
                }
                m_nScrollOffset = i;
            } else {
                // The offset is recounted from the first character. When D <= 0 the loop does not
                // run and the offset returns to 0.
                const INT D = PartWidth(m_LeftString) - m_nCaretX;
                INT Sum = 0, i = 0;
                while (i < m_LeftString.Len() && Sum < D) {
                    ZCGDevice::GetCharSize(&Size, m_LeftString[i]);
                    Sum += std::max(1, Size.Width);
                    i++;
                }
                m_nScrollOffset = i;
            }
        }
        if (m_bShowCaret && HasFocus() && m_bCaretPhase)
            Device->DrawTextW(IsPassword() ? m_nCaretX : m_nCaretX - 1, 2, TextColor, TEXT("|"));
        if (m_pSelectTexture) {
            // A negative count marks a selection to the left of the caret, drawn as one rectangle
            // of m_nSelectWidth. A positive count gets one rectangle per selected character of the
            // right text.
            if (m_nSelectCount < 0) {
                Device->DrawTextureRect(m_nCaretX - m_nSelectWidth + 2, 2, m_nSelectWidth, 12,
                                        (UMaterial*)m_pSelectTexture, 0, 128);
            } else if (m_nSelectCount > 0) {
                INT Before = 0;
                for (INT j = 0; j < m_nSelectCount && j < m_RightString.Len(); j++) {
                    INT Width = CharWidth(m_RightString[j]);
                    // Thai cells take their width from canvas font 0, and a missing canvas gives
                    // width 0.
                    if (IsThai() && j < m_RightCells.Num()) {
                        UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
                        Width = Canvas ? m_RightCells(j).GetWidth(Canvas->GetFontExact(0)) : 0;
                    }
                    // Characters scrolled out of view are not drawn, but Before still grows by
                    // their width.
                    if (m_nScrollOffset <= m_LeftString.Len() + j)
                        Device->DrawTextureRect(m_nCaretX + 1 + Before, 2, Width, 12, (UMaterial*)m_pSelectTexture, 0,
                                                128);
                    Before += Width;
                }
            }
        }
    } else {
        // While composing, the caret is drawn at the left text's end only when the composition is
        // empty. Overflowing text is scrolled by AdvanceScroll(1) instead of by the offset loops
        // above.
        if (HasFocus() && GLanguageType == 0 && !IsPassword()) DrawCompositionBlock(2, 2, L, C, Device);
        if (HasFocus() && C == 0 && m_bShowCaret && m_bCaretPhase) Device->DrawTextW(L - 1, 2, TextColor, TEXT("|"));
        if (L + C > W) AdvanceScroll(1);
    }

    Device->ReleaseClip();
    return 1;
    unguard;
}

void ZCEditBox::DrawCompositionBlock(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device) {
    guard(ZCEditBox::DrawCompositionBlock);
    if (!Device || !m_CompositionString.Len()) return;
    // The block alternates with the caret phase. On the on phase, black text sits over the
    // selection texture; on the off phase, it is plain text.
    if (m_bCaretPhase) {
        if (m_pSelectTexture)
            Device->DrawTextureRect(X + LeftWidth, Y, CompositionWidth, 12, (UMaterial*)m_pSelectTexture, 0, 255);
        Device->DrawTextW(X + LeftWidth, Y, HighlightTextColor, *m_CompositionString);
    } else {
        Device->DrawTextW(X + LeftWidth, Y, TextColor, *m_CompositionString);
    }
    unguard;
}

void ZCEditBox::DrawKoreanComposition(INT X, INT Y, INT LeftWidth, INT ExtraX, ZCGDevice* Device) {
    guard(ZCEditBox::DrawKoreanComposition);
    if (!Device || !m_pIMEManager || !m_CompositionString.Len()) return;
    // When no character has attribute bit 1, the IME caret stays at LeftWidth, without X or ExtraX
    // added. The first character with that bit set moves it to that character's x.
    m_nIMECaretX = LeftWidth;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    // The underline goes 1 pixel above the text when the popup is above, and 13 pixels below the
    // top otherwise.
    const INT UnderlineY = m_bIMEPopupAbove ? Y - 1 : Y + 13;
    INT CX = X + LeftWidth + ExtraX;
    UBOOL bTargetSeen = 0;
    for (INT i = 0; i < m_CompositionString.Len(); i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = GetTextWidth(Ch);
        Device->DrawTextW(CX, Y, TextColor, Ch);
        const BYTE Attr = Ime ? Ime->GetCompositionAttr(i) : 0;
        if (!bTargetSeen && (Attr & 1)) {
            m_nIMECaretX = CX;
            bTargetSeen = 1;
        }
        if (HasFocus() && (Attr & 4) && CW > 0) {
            // One pixel shorter where a clause ends, so neighbouring clauses stay apart.
            const BYTE Next = (Ime && i + 1 < m_CompositionString.Len()) ? Ime->GetCompositionAttr(i + 1) : 0xFF;
            const INT End = CX + CW - (Next != Attr ? 1 : 0);
            Device->DrawLine(CX, UnderlineY, End, UnderlineY, InputErrorColor);
        }
        CX += CW;
    }
    unguard;
}
