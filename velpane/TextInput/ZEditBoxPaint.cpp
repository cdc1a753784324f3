// ZCEditBox painting: frame, scrolled text, password masking, number colour, default string,
// caret, selection and the composition display. Page edits (m_bPageEditPaint) leave out the
// selection and the number colour and scroll towards the caret one cell per paint.
//
// Positions are relative to the box's top-left corner (the device origin); text is one line
// in the default font at y = 2.
#include "ZEditBox.h"

#include <algorithm>

#include "EngineGlobals.h"
#include "Imm32.h"
#include "ZCandidateBox.h"
#include "ZChineseIME.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZIME.h"

namespace {

// Colours as used below: ordinary text, caret and underlines; the default string of an empty,
// unfocused box; text drawn over a highlight or selection texture; and the underline of characters
// whose composition attribute has bit 4 set.
constexpr DWORD TextColor = 0xFFDCDCDC;
constexpr DWORD DefaultStringColor = 0xFFB4B4B4;
constexpr DWORD HighlightTextColor = 0xFF000000;
constexpr DWORD InputErrorColor = 0xFFFF0000;

// Count '*' characters (Count may be large: the text is built once per paint).
FString Stars(INT Count) { return FString(Count > 0 ? Count : 0, (TCHAR)'*'); }

// Characters of the display cell that starts at Text[At]: one, or in Thai the base with the
// marks and SARA AM that join it.
INT EditBoxPaintCellLength(const FString& Text, INT At, UBOOL bThai) {
    // End starts one past At, so a cell is never empty: outside Thai the result is always 1.
    INT End = At + 1;
    if (bThai)
        while (End < Text.Len()) {
            const INT Class = appThaiCharClass(Text[End]);
            // Only characters of classes 3, 4, 8 and 9 join the cell; the first character of any
            // other class ends it. For a base, one mark, then a new base at At = 0, the result is
            // 2.
            if (Class != 3 && Class != 4 && Class != 8 && Class != 9) break;
            End++;
        }
    return End - At;
}

}  // namespace

// Paints in a fixed order: frame, left part, language composition, right part, default string,
// then either the caret, scroll correction and selection (no composition running) or the
// composition overlay. Besides drawing, it recomputes m_nTextRoom, m_bCanType (without a character
// limit), m_nCaretX, m_nIMECaretX and m_nScrollOffset, so these fields hold the values of the last
// paint.
INT ZCEditBox::OnPaint(ZCGDevice* Device) {
    guard(ZCEditBox::OnPaint);
    // A null device draws nothing and updates none of the paint-derived state, but still reports
    // 1.
    if (!Device) return 1;
    const INT W = BoxWidth();
    const INT H = (INT)m_Rect.Height;
    // Origin and clip are set together; every coordinate below is box-relative, and the clip is
    // released only at the end.
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);

    DWORD Color = TextColor;
    // The colour depends on the whole text (left + right, without the composition); page edits
    // keep the plain colour.
    if (IsNumber() && !m_bPageEditPaint) {
        FString Joined = m_LeftString + m_RightString;
        Color = ZCWnd::GetNumberStrColor(*Joined);
    }

    // Frame: left cap, middle, right cap.
    UTexture* const* Frame = HasFocus() ? m_pFrameTexture : m_pFrameTextureDisable;
    // Caps are drawn 8 pixels wide from an 8x17 source region and the middle is tiled across W -
    // 16; the max keeps that width from going negative in a box narrower than 16.
    if (Frame[0]) Device->DrawTextureTiled(0, 0, 8, H, 0, 0, 8, 17, (UMaterial*)Frame[0], 255);
    if (Frame[1]) Device->DrawTextureTiled(8, 0, std::max(0, W - 16), H, 0, 0, 8, 17, (UMaterial*)Frame[1], 255);
    if (Frame[2]) Device->DrawTextureTiled(W - 8, 0, 8, H, 0, 0, 8, 17, (UMaterial*)Frame[2], 255);
    if (m_bHighLight && m_pHighLightTexture)
        Device->DrawTexture(0, 0, W, H, 0, 0, 193, 16, (UMaterial*)m_pHighLightTexture, 255);

    // Refreshed on every paint, before m_bCanType is derived from it.
    m_nTextRoom = GetTextRoom();
    const INT CompWidth = GetTextWidth(*m_CompositionString);
    // Only without a character limit: typing is allowed while left + composition + right measures
    // under the room less 12. With room 100 the cap is 88, so a text exactly 88 wide already sets
    // can type to 0.
    if (m_nLimitCharNum <= 0) m_bCanType = TextWidthUpTo(m_nTextRoom - 12, *m_CompositionString) < m_nTextRoom - 12 ? 1 : 0;

    // Left part.
    INT L = 0;
    // Password boxes draw the whole left part as stars, ignoring the scroll offset and the Number
    // colour; L is the stars' width so the caret and the right part line up with the mask.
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

    // C is the composition's full width, in Password boxes too, where it still moves the right
    // part and the caret.
    const INT C = CompWidth;
    // The input-method kind is asked of the system only when it can change a position: with a
    // reading string, or with a composition that some kinds do not move the right part past.
    // The question has no side effects, and it is the dearest part of a plain box's paint.
    const INT Kind = (m_ReadingString.Len() || (C && !IsPassword())) ? GetIMEKind() : IMEIND_None;
    INT R = 0;
    // For kind E008 the reading takes a fixed 12 pixels, the width of the one-cell column
    // DrawReadingString draws for it; other kinds use its text width.
    if (m_ReadingString.Len()) R = (Kind == IMEIND_ChineseE008) ? 12 : GetTextWidth(*m_ReadingString);

    // These painters run before the right part because they set m_nIMECaretX, and the Taiwanese
    // one TargetX, which the overlay below uses.
    if (!IsPassword() && GLanguageType == LANG_Korean) DrawKoreanComposition(2, 2, L, 0, Device);
    if (!IsPassword() && GLanguageType == LANG_Japanese) DrawJapaneseComposition(2, 2, L, 0, Device);
    INT TargetX = 0;
    if (!IsPassword() && GLanguageType == LANG_Taiwanese) DrawTaiwanComposition(2, 2, L, &TargetX, Device);
    // The Chinese painter runs on every paint, composing or not, since it also hides the composite
    // box when no composition runs.
    if (!IsPassword() && GLanguageType == LANG_Chinese) DrawChineseCandidate(2, 2, L, Device);

    // Right part.
    {
        // For kinds E001 and E004 the right part does not move past the composition: with L = 40,
        // R = 0 and C = 30 it starts at x 42 instead of 72.
        const INT CShown = (!IsPassword() && (Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE004)) ? 0 : C;
        const INT X = L + R + 2 + CShown;
        if (IsPassword()) {
            if (m_RightString.Len()) Device->DrawTextW(X, 2, TextColor, *Stars(m_RightString.Len()));
        } else {
            // An offset past the end of the left part hides that many leading characters of the
            // right part: left "abc" with offset 5 skips two.
            const INT Skip = m_nScrollOffset > m_LeftString.Len() ? m_nScrollOffset - m_LeftString.Len() : 0;
            if (Skip < m_RightString.Len()) Device->DrawTextW(X, 2, Color, *m_RightString.Mid(Skip));
        }
    }

    // The default string needs both parts empty and no focus; a running composition is not
    // checked.
    if (!m_LeftString.Len() && !m_RightString.Len() && !HasFocus() && m_DefaultString.Len())
        Device->DrawTextW(2, 2, DefaultStringColor, *m_DefaultString);

    // Without an IME manager the box is always treated as not composing.
    const UBOOL bComposing = m_pIMEManager && m_pIMEManager->IsCompositionEnd() == 0;
    if (!bComposing) {
        // Outside a composition the caret sits after the shown left part and the composition.
        m_nCaretX = L + C;
        // Scroll correction is skipped while a selection exists and in Password boxes, whose left
        // part is drawn unscrolled.
        if (m_nSelectCount == 0 && !IsPassword()) {
            // Keep the caret inside the box.
            FTextSize Size;
            // Page edits move the view one display cell per paint, so the caret comes into view
            // over several paints.
            if (m_nCaretX >= W && m_bPageEditPaint) {
                if (m_nScrollOffset < m_LeftString.Len())
                    m_nScrollOffset += EditBoxPaintCellLength(m_LeftString, m_nScrollOffset, IsThai());
            } else if (m_nCaretX >= W) {
                // Otherwise the offset advances by as many characters as cover the overflow D.
                // Each counts at least one pixel, so the loop always progresses. Caret 130 in a
                // box 120 wide gives D = 10; with 6-pixel characters two are skipped.
                const INT D = m_nCaretX - W;
                INT Sum = 0, i = m_nScrollOffset;
                while (i < m_LeftString.Len() && Sum < D) {
                    ZCGDevice::GetCharSize(&Size, m_LeftString[i]);
                    Sum += std::max(1, Size.Width);
                    i++;
                }
                m_nScrollOffset = i;
            } else {
                // With the caret inside the box the offset is rebuilt from the start: D is the
                // full left width minus the caret x, and as many leading characters as cover D
                // stay hidden; a negative D gives offset 0.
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
        // The caret needs the caret flag, the focus and the blink phase; it is drawn one pixel
        // left of the caret x except in Password boxes.
        if (m_bShowCaret && HasFocus() && m_bCaretPhase)
            Device->DrawTextW(IsPassword() ? m_nCaretX : m_nCaretX - 1, 2, TextColor, TEXT("|"));
        if (m_pSelectTexture && !m_bPageEditPaint) {
            // A negative count highlights m_nSelectWidth pixels ending at the caret; a positive
            // one draws one rectangle per selected character of the right part.
            if (m_nSelectCount < 0) {
                Device->DrawTextureRect(m_nCaretX - m_nSelectWidth + 2, 2, m_nSelectWidth, 12,
                                        (UMaterial*)m_pSelectTexture, 0, 128);
            } else if (m_nSelectCount > 0) {
                // Before sums the widths of the selected characters already passed, giving each
                // rectangle its x after the caret.
                INT Before = 0;
                for (INT j = 0; j < m_nSelectCount && j < m_RightString.Len(); j++) {
                    INT Width = CharWidth(m_RightString[j]);
                    // In Thai the width comes from display cell j in the canvas's font; without a
                    // canvas it is 0.
                    if (IsThai() && j < m_RightCells.Num()) {
                        UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
                        Width = Canvas ? m_RightCells(j).GetWidth(Canvas->GetFontExact(0)) : 0;
                    }
                    // Characters hidden by the scroll offset get no rectangle.
                    if (m_nScrollOffset <= m_LeftString.Len() + j)
                        Device->DrawTextureRect(m_nCaretX + 1 + Before, 2, Width, 12, (UMaterial*)m_pSelectTexture, 0,
                                                128);
                    Before = appAddExtent(Before, Width);
                }
            }
        }
    } else {
        // The composition overlays need the focus and a box that is not a Password box.
        if (HasFocus() && GLanguageType == LANG_Korean && !IsPassword()) DrawCompositionBlock(2, 2, L, C, Device);
        if (HasFocus() && GLanguageType == LANG_Japanese && !IsPassword()) DrawCompositionUnderline(2, 2, L, C, Device);
        if (HasFocus() && GLanguageType == LANG_Taiwanese && !IsPassword()) DrawReadingString(2, 2, L, C, TargetX, R, Device);
        if (HasFocus() && GLanguageType == LANG_Chinese && !IsPassword()) DrawChineseComposition(2, 2, L, C, Device);
        // With an empty composition the caret is drawn at the end of the shown left part.
        if (HasFocus() && C == 0 && m_bShowCaret && m_bCaretPhase) Device->DrawTextW(L - 1, 2, TextColor, TEXT("|"));
        // While composing the scroll moves one step per paint as long as left part and composition
        // overflow the box.
        if (L + C > W) AdvanceScroll(1);
    }

    Device->ReleaseClip();
    return 1;
    unguard;
}

// Korean composition block: on the blink-on phase the composition is drawn in the highlight colour
// over the selection texture, on the off phase as plain text, so it flashes with the caret timer.
// An empty composition draws nothing.
void ZCEditBox::DrawCompositionBlock(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device) {
    guard(ZCEditBox::DrawCompositionBlock);
    if (!Device || !m_CompositionString.Len()) return;
    if (m_bCaretPhase) {
        if (m_pSelectTexture)
            Device->DrawTextureRect(X + LeftWidth, Y, CompositionWidth, 12, (UMaterial*)m_pSelectTexture, 0, 255);
        Device->DrawTextW(X + LeftWidth, Y, HighlightTextColor, *m_CompositionString);
    } else {
        Device->DrawTextW(X + LeftWidth, Y, TextColor, *m_CompositionString);
    }
    unguard;
}

// Draws the Korean composition character by character, puts m_nIMECaretX at the first character
// with attribute bit 1 (else at the left width), and underlines characters with bit 4 while
// focused.
void ZCEditBox::DrawKoreanComposition(INT X, INT Y, INT LeftWidth, INT ExtraX, ZCGDevice* Device) {
    guard(ZCEditBox::DrawKoreanComposition);
    if (!Device || !m_pIMEManager || !m_CompositionString.Len()) return;
    m_nIMECaretX = LeftWidth;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    // The underline goes above the text when the input method's popup is above, else below it.
    const INT UnderlineY = m_bIMEPopupAbove ? Y - 1 : Y + 13;
    INT CX = X + LeftWidth + ExtraX;
    UBOOL bTargetSeen = 0;
    for (INT i = 0; i < m_CompositionString.Len(); i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = GetTextWidth(Ch);
        Device->DrawTextW(CX, Y, TextColor, Ch);
        // Without a language IME every attribute is 0: no target and no underline.
        const BYTE Attr = Ime ? Ime->GetCompositionAttr(i) : 0;
        if (!bTargetSeen && (Attr & 1)) {
            m_nIMECaretX = CX;
            bTargetSeen = 1;
        }
        if (HasFocus() && (Attr & 4) && CW > 0) {
            // One pixel shorter where a clause ends, so neighbouring clauses stay apart.
            const BYTE Next = (Ime && i + 1 < m_CompositionString.Len()) ? Ime->GetCompositionAttr(i + 1) : 0xFF;
            // A character at x 10 and 8 wide ends its line at 17 at a clause end, else at 18.
            const INT End = CX + CW - (Next != Attr ? 1 : 0);
            Device->DrawLine(CX, UnderlineY, End, UnderlineY, InputErrorColor);
        }
        CX += CW;
    }
    unguard;
}

// The Japanese composition: each character in the text colour; the target clause's first
// character is where the candidate box goes. While the box has the focus every character is
// underlined by its attribute: the target clause bold, other converted clauses thin, input
// errors red; a line stops one pixel short where its clause ends, so clauses stay apart.
// Plain input (attribute 0) gets its dotted line from DrawCompositionUnderline.
void ZCEditBox::DrawJapaneseComposition(INT X, INT Y, INT LeftWidth, INT ExtraX, ZCGDevice* Device) {
    guard(ZCEditBox::DrawJapaneseComposition);
    if (!Device || !m_pIMEManager || !m_CompositionString.Len()) return;
    m_nIMECaretX = LeftWidth;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    const INT N = m_CompositionString.Len();
    // Always below the text, unlike the Korean and Taiwanese underlines.
    const INT UnderlineY = Y + 13;
    // Where clauses end: the input method's clause offsets when it gave them, else where the
    // attribute changes.
    auto ClauseEndsAfter = [&](INT i) -> UBOOL {
        if (i + 1 >= N) return 1;
        // With two or more clause offsets a clause ends after i when some offset from the second
        // on equals i + 1: offsets 0 and 3 end one after index 2.
        if (Ime && Ime->GetCompositionClauseCount() > 1) {
            for (INT k = 1; k < Ime->GetCompositionClauseCount(); k++)
                if ((INT)Ime->GetCompositionClause(k) == i + 1) return 1;
            return 0;
        }
        // Without an IME only the last character ends a clause.
        return Ime && Ime->GetCompositionAttr(i + 1) != Ime->GetCompositionAttr(i);
    };
    INT CX = X + LeftWidth + ExtraX;
    UBOOL bTargetSeen = 0;
    for (INT i = 0; i < N; i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = GetTextWidth(Ch);
        Device->DrawTextW(CX, Y, TextColor, Ch);
        const BYTE Attr = Ime ? Ime->GetCompositionAttr(i) : 0;
        if (!bTargetSeen && (Attr & 1)) {
            m_nIMECaretX = CX;
            bTargetSeen = 1;
        }
        if (HasFocus() && CW > 0) {
            const INT End = CX + CW - (ClauseEndsAfter(i) ? 1 : 0);
            // The checks run in order, so an error mark wins over a target mark and a target over
            // bit 2, which alone gives the thin line.
            if (Attr & 4) {
                Device->DrawLine(CX, UnderlineY, End, UnderlineY, InputErrorColor);
            } else if (Attr & 1) {
                Device->DrawLine(CX, UnderlineY, End, UnderlineY, TextColor);
                Device->DrawLine(CX, UnderlineY + 1, End, UnderlineY + 1, TextColor);
            } else if (Attr & 3) {
                Device->DrawLine(CX, UnderlineY, End, UnderlineY, TextColor);
            }
        }
        CX += CW;
    }
    unguard;
}

INT ZCEditBox::GetCompositionCaretX(INT LeftWidth) {
    guard(ZCEditBox::GetCompositionCaretX);
    // The cursor is clamped to 0..length: a cursor of 5 in a three-character composition yields
    // its whole width.
    const INT Cursor = m_nCompositionCursor < 0 ? 0 : std::min(m_nCompositionCursor, m_CompositionString.Len());
    return LeftWidth + (Cursor > 0 ? GetTextWidth(*m_CompositionString.Left(Cursor)) : 0);
    unguard;
}

// While composing in Japanese: the unconverted input (the last run of attribute-0 characters)
// gets a dotted line under it, and the composition cursor blinks as a two-pixel bar.
void ZCEditBox::DrawCompositionUnderline(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device) {
    guard(ZCEditBox::DrawCompositionUnderline);
    (void)CompositionWidth;
    if (!Device) return;
    // The caret x is set before the manager check, so it moves even when no dots or bars can be
    // drawn.
    m_nCaretX = GetCompositionCaretX(LeftWidth);
    if (!m_pIMEManager) return;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    INT InputWidth = 0, RunOffset = 0, Offset = 0;
    UBOOL bInRun = 0;
    const INT N = m_CompositionString.Len();
    // Attributes beyond the composition's length are ignored; without a language IME nothing is
    // dotted.
    const INT Count = Ime ? std::min(Ime->GetCompositionAttrCount(), N) : 0;
    for (INT i = 0; i < Count; i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = GetTextWidth(Ch);
        if (Ime->GetCompositionAttr(i) == 0) {
            // RunOffset is reset whenever an attribute-0 run begins, so it ends as the start of
            // the most recent run.
            if (!bInRun) RunOffset = Offset;
            bInRun = 1;
            InputWidth += CW;
        } else {
            bInRun = 0;
        }
        Offset += CW;
    }
    if (InputWidth > 0)
        for (INT DX = 0; DX < InputWidth; DX += 3) Device->DrawTextW(X + LeftWidth - 2 + RunOffset + DX, Y + 3, TextColor, TEXT("."));
    // Two one-pixel bars side by side make the two-pixel composition cursor on the blink-on phase.
    if (m_bCaretPhase) {
        Device->DrawTextW(X + m_nCaretX - 1, Y, TextColor, TEXT("|"));
        Device->DrawTextW(X + m_nCaretX, Y, TextColor, TEXT("|"));
    }
    unguard;
}

// ---- Taiwanese and Chinese ----------------------------------------------------------------------

namespace {
// Reading colours: characters before the reading cursor, and the rest.
constexpr DWORD ReadingTypedColor = 0xFF0000FF;
constexpr DWORD ReadingRestColor = 0xFFFF0000;

// The texture is looked up by name on every call; callers skip the drawing when the result is
// null.
UMaterial* DefaultTexture(const TCHAR* Name) { return (UMaterial*)ZCObject::LoadTexture(Name, 0); }

// Dots every three pixels over Width from X at Y (unconverted input).
void DrawDots(ZCGDevice* Device, INT X, INT Y, INT Width) {
    // Width 10 puts dots at 0, 3, 6 and 9.
    for (INT DX = 0; DX < Width; DX += 3) Device->DrawTextW(X + DX, Y, TextColor, TEXT("."));
}
}  // namespace

// The Taiwanese composition, one character after the other. The target clause is drawn again
// in black on grey; input errors are underlined in red (marks only with the focus). The
// reading column follows the target clause: TargetX is the composition's width before the
// first target character, or its whole width when nothing is a target (the reading then
// follows the composition).
void ZCEditBox::DrawTaiwanComposition(INT X, INT Y, INT LeftWidth, INT* TargetX, ZCGDevice* Device) {
    guard(ZCEditBox::DrawTaiwanComposition);
    // Reset first, so an early return leaves TargetX at 0.
    if (TargetX) *TargetX = 0;
    if (!Device || !m_pIMEManager || !m_CompositionString.Len()) return;
    m_nIMECaretX = LeftWidth;
    ZCIME* Ime = m_pIMEManager->GetLanguageIME();
    const INT N = m_CompositionString.Len();
    const INT UnderlineY = m_bIMEPopupAbove ? Y - 1 : Y + 13;
    // The grey backing is loaded only with the focus, so target clauses lose it without the focus.
    UMaterial* Gray = HasFocus() ? DefaultTexture(TEXT("Default.GrayTexture")) : nullptr;
    INT CX = X + LeftWidth;
    INT Target = -1;
    for (INT i = 0; i < N; i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = GetTextWidth(Ch);
        const BYTE Attr = Ime ? Ime->GetCompositionAttr(i) : 0;
        Device->DrawTextW(CX, Y, TextColor, Ch);
        if (Target < 0 && (Attr & 1)) {
            // With 8-pixel characters and the first target at index 2, Target is 16.
            Target = CX - (X + LeftWidth);
            m_nIMECaretX = CX;
        }
        if (HasFocus() && CW > 0) {
            if (Attr & 1) {
                if (Gray) Device->DrawTextureRect(CX, Y, CW, 12, Gray, 0, 255);
                Device->DrawTextW(CX, Y, HighlightTextColor, Ch);
            }
            // Unlike the Korean underline, this one always ends one pixel short.
            if (Attr & 4) Device->DrawLine(CX, UnderlineY, CX + CW - 1, UnderlineY, InputErrorColor);
        }
        CX += CW;
    }
    if (TargetX) *TargetX = Target >= 0 ? Target : CX - (X + LeftWidth);
    unguard;
}

// First marks the composition (caret or dots, by kind), then draws the reading at the target
// clause: a vertical column for kind E008, an inline grey block for kind E002, nothing for other
// kinds.
void ZCEditBox::DrawReadingString(INT X, INT Y, INT LeftWidth, INT CompositionWidth, INT TargetX, INT ReadingWidth,
                                  ZCGDevice* Device) {
    guard(ZCEditBox::DrawReadingString);
    if (!Device) return;
    const INT Kind = GetIMEKind();
    if (CompositionWidth == 0) {
        // Only kind TaiwanE020 draws a caret without a composition; its x is LeftWidth - 1 without
        // X.
        if (Kind == IMEIND_TaiwanE020 && HasFocus() && m_bCaretPhase) Device->DrawTextW(LeftWidth - 1, Y, TextColor, TEXT("|"));
    } else if (Kind != IMEIND_ChineseE006 && Kind != IMEIND_TaiwanE020) {
        DrawDots(Device, X + LeftWidth - 2, Y + 3, CompositionWidth);
    }
    // The reading needs m_bShowReading and a non-empty reading.
    if (!m_bShowReading || !m_ReadingString.Len()) return;
    const INT ColumnX = X + LeftWidth + TargetX;
    const INT N = m_ReadingString.Len();
    if (Kind == IMEIND_ChineseE008) {
        // A column of 12-pixel cells below (or above) the box; the clip grows to hold it.
        const INT W = BoxWidth(), H = (INT)m_Rect.Height;
        UMaterial* White = DefaultTexture(TEXT("Default.WhiteTexture"));
        if (m_bIMEPopupAbove) {
            Device->SetClip(m_Rect.X, m_Rect.Y - 100, W, H + 100);
            // The white backing holds four 12-pixel cells starting 42 pixels above the text line.
            if (White) Device->DrawTextureRect(ColumnX, Y - 42, 12, 48, White, 0, 255);
            UMaterial* Gray = DefaultTexture(TEXT("Default.GrayTexture"));
            for (INT i = 0; i < N; i++) {
                const TCHAR Ch[2] = {m_ReadingString[i], 0};
                const INT CY = Y - 42 + 12 * i;
                // The default reading cursor of -1 paints every character in the rest colour on
                // grey.
                if (i < m_nReadingCursor) {
                    Device->DrawTextW(ColumnX, CY, ReadingTypedColor, Ch);
                } else {
                    if (Gray) Device->DrawTextureRect(ColumnX, CY, 12, 12, Gray, 0, 255);
                    Device->DrawTextW(ColumnX, CY, ReadingRestColor, Ch);
                }
            }
        } else {
            Device->SetClip(m_Rect.X, m_Rect.Y, W, H + 100);
            if (White) Device->DrawTextureRect(ColumnX, Y + 6, 12, 48, White, 0, 255);
            for (INT i = 0; i < N; i++) {
                const TCHAR Ch[2] = {m_ReadingString[i], 0};
                Device->DrawTextW(ColumnX, Y + 6 + 12 * i, i < m_nReadingCursor ? ReadingTypedColor : ReadingRestColor, Ch);
            }
        }
        Device->ReleaseClip();
    } else if (Kind == IMEIND_ChineseE002) {
        if (UMaterial* Gray = DefaultTexture(TEXT("Default.GrayTexture")))
            Device->DrawTextureRect(ColumnX, Y, ReadingWidth, 12, Gray, 0, 255);
        Device->DrawTextW(ColumnX, Y, HighlightTextColor, *m_ReadingString);
    }
    unguard;
}

// Chinese composition while composing: for kinds E001 to E020 only a blinking caret; for kind E00E
// the shown composition with dots, white-backed target clause, the composite and candidate boxes
// placed at the target, and scrolling that follows it.
void ZCEditBox::DrawChineseComposition(INT X, INT Y, INT LeftWidth, INT CompositionWidth, ZCGDevice* Device) {
    guard(ZCEditBox::DrawChineseComposition);
    (void)CompositionWidth;
    if (!Device || !m_pIMEManager || m_pIMEManager->IsCompositionEnd() != 0) return;
    const INT Kind = GetIMEKind();
    const INT XC = X + LeftWidth;
    // Range checks follow the enum's order of the kind values.
    if (Kind >= IMEIND_ChineseE001 && Kind <= IMEIND_ChineseE020) {
        if (HasFocus() && m_bCaretPhase) Device->DrawTextW(XC, Y, TextColor, TEXT("|"));
        return;
    }
    if (Kind != IMEIND_ChineseE00E) return;
    ZCChineseIME* Ime = m_pIMEManager->m_pChineseIME;
    // 137 pixels when the popup goes above, else 17.
    m_nIMEYOffset = m_bIMEPopupAbove ? 137 : 17;
    const INT N = m_CompositionString.Len();
    // Characters hidden by an offset past the left part, clamped to the composition's length.
    const INT First = m_nScrollOffset > m_LeftString.Len() ? std::min(m_nScrollOffset - m_LeftString.Len(), N) : 0;
    // As many characters as fit in the box after the left part.
    const INT Room = BoxWidth() - LeftWidth;
    INT Shown = 0, Width = 0;
    for (INT i = First; i < N; i++) {
        const INT CW = CharWidth(m_CompositionString[i]);
        if (Width + CW > Room) break;
        Width += CW;
        Shown++;
    }
    if (Shown > 0) Device->DrawTextW(XC, Y, TextColor, *m_CompositionString.Mid(First, Shown));
    // Dots run only under the shown characters.
    DrawDots(Device, XC, Y + 3, Width);
    UMaterial* White = DefaultTexture(TEXT("Default.WhiteTexture"));
    INT Target = -1, TargetOffset = 0, Offset = 0;
    for (INT i = First; i < N; i++) {
        const TCHAR Ch[2] = {m_CompositionString[i], 0};
        const INT CW = CharWidth(Ch[0]);
        // Target characters get the white backing only when shown, but the first target is
        // recorded even beyond the shown ones, with its offset counted over all.
        if (Ime && Ime->GetCompositionAttr(i) == ATTR_TARGET_CONVERTED) {
            if (i < First + Shown) {
                if (White) Device->DrawTextureRect(XC + Offset, Y, CW, 12, White, 0, 255);
                Device->DrawTextW(XC + Offset, Y, HighlightTextColor, Ch);
            }
            if (Target < 0) {
                Target = i;
                TargetOffset = Offset;
            }
        }
        Offset += CW;
    }
    if (Target >= 0 && Ime) {
        m_nIMECaretX = XC + TargetOffset + 5;
        if (ZCCompositeBox* Box = Ime->GetCompositeBox()) Box->SetPosition(m_nIMECaretX, Y - 10, 50, 15);
        // The candidate box's y is negated when the popup goes above.
        if (ZCCandidateBox* Box = Ime->GetCandidateBox())
            Box->SetPosition(m_nIMECaretX, m_bIMEPopupAbove ? -m_nIMEYOffset : m_nIMEYOffset, 0, 0);
    } else if (HasFocus() && m_bCaretPhase) {
        // Without a target the caret follows the shown characters.
        Device->DrawTextW(XC + Width, Y, TextColor, TEXT("|"));
    }
    // Keep the target inside the box.
    if (Target >= 0) {
        // One step per paint: back by one when the target is scrolled off to the left, forward by
        // one when it lies beyond the box's right edge.
        if (m_nScrollOffset > 0 && Target < First) m_nScrollOffset--;
        else if (LeftWidth + TargetOffset > BoxWidth()) AdvanceScroll(1);
    }
    unguard;
}

// Places the Chinese input method's composite and candidate boxes on every paint and hides the
// composite box when no composition runs; Device is not used.
void ZCEditBox::DrawChineseCandidate(INT X, INT Y, INT LeftWidth, ZCGDevice* Device) {
    guard(ZCEditBox::DrawChineseCandidate);
    (void)Device;
    if (!m_pIMEManager || !m_pIMEManager->m_pChineseIME) return;
    ZCChineseIME* Ime = m_pIMEManager->m_pChineseIME;
    ZCCompositeBox* Composite = Ime->GetCompositeBox();
    ZCCandidateBox* Candidates = Ime->GetCandidateBox();
    if (!Composite) return;
    if (m_pIMEManager->IsCompositionEnd() != 0) {
        Composite->HideWindow();
        return;
    }
    const INT Kind = GetIMEKind();
    if (Kind >= IMEIND_ChineseE001 && Kind <= IMEIND_ChineseE020) {
        // Above the box, kinds E001 and E020 sit 152 pixels up and other kinds in the range 137;
        // below, 17.
        if (m_bIMEPopupAbove) m_nIMEYOffset = (Kind == IMEIND_ChineseE001 || Kind == IMEIND_ChineseE020) ? 152 : 137;
        else m_nIMEYOffset = 17;
        const INT BoxY = m_bIMEPopupAbove ? -m_nIMEYOffset : m_nIMEYOffset;
        // The composite box is 100 wide at the end of the left part; the candidate box starts 105
        // past it, at m_nIMECaretX.
        Composite->SetPosition(X + LeftWidth, BoxY, 100, 15);
        Composite->ShowWindow();
        m_nIMECaretX = X + LeftWidth + 105;
        if (Candidates) Candidates->SetPosition(m_nIMECaretX, BoxY, 0, 0);
    } else if (Kind == IMEIND_ChineseE00E) {
        // For kind E00E the composite box shows the reading, placed over the composition's leading
        // run before its first input or target character.
        Composite->SetText(*m_ReadingString);
        // The composition's width up to its first unconverted or target character.
        const INT First = m_nScrollOffset > m_LeftString.Len() ? std::min(m_nScrollOffset - m_LeftString.Len(), m_CompositionString.Len()) : 0;
        INT S = 0;
        for (INT i = First; i < m_CompositionString.Len(); i++) {
            const BYTE Attr = Ime->GetCompositionAttr(i);
            if (Attr == ATTR_INPUT || Attr == ATTR_TARGET_CONVERTED) break;
            S += CharWidth(m_CompositionString[i]);
        }
        Composite->SetPosition(X + LeftWidth + S + 5, Y - 10, 50, 15);
        // Shown only while there is a reading.
        if (m_ReadingString.Len()) Composite->ShowWindow();
        else Composite->HideWindow();
    }
    // Only kind E004 shows a caret in the composite box; every other kind turns it off.
    Composite->SetShowCaret(Kind == IMEIND_ChineseE004 ? 1 : 0);
    unguard;
}
