// The text box: text resolution, line splitting, alignment, automatic sizing, hover tooltip.
#include "ZTextBox.h"

#include "GameData.h"
#include "UnCanvas.h"
#include "ZGDevice.h"

namespace {
// The digit strip kind of a font type, or -1.
INT DigitKind(INT FontType) {
    switch (FontType) {
    // The three digit font types map to strip kinds 0, 1 and 2 of GDigitCell.
    case TBF_SpecialDigitSmall: return GDD_Small;
    case TBF_SpecialDigitLarge: return GDD_Number;
    case TBF_SpecialDigitXLarge: return GDD_XLarge;
    default: return -1;
    }
}

// Cell sizes of the digit strips, by kind.
const INT GDigitCell[GDD_Max][2] = {{5, 5}, {8, 8}, {11, 14}};
}  // namespace

// The default form starts with no lines, so the first paint draws nothing until a text is set.
ZCTextBox::ZCTextBox() {
    m_pBackTexture = nullptr;
    m_DigitOffsetY = 0;
    m_bHovered = 0;
    m_Color = 0xFFDCDCDC;
    m_SystemStringIndex = m_SystemMsgIndex = -1;
    m_bEmoticon = 0;
    m_bAutoSize = 0;
    m_bResizePending = 0;
    m_Align = 0;
    m_FontType = 0;
    m_TextWidth = m_TextHeight = 0;
    m_LineHeight = 0;
    InitMultiLine();
}

// Fields this constructor does not assign keep their in-class initializers.
ZCTextBox::ZCTextBox(const FString& Text, INT Align, INT FontType, const FString& BackTextureName, INT OffsetY,
                     INT SystemStringIndex, INT SystemMsgIndex, DWORD Color, INT bEmoticon, INT bAutoSize) {
    m_Text = Text;
    m_Align = Align;
    m_FontType = FontType;
    if (BackTextureName.Len()) m_pBackTexture = LoadTexture(*BackTextureName, 1);
    m_DigitOffsetY = OffsetY;
    m_SystemStringIndex = SystemStringIndex;
    m_SystemMsgIndex = SystemMsgIndex;
    m_Color = Color;
    m_bEmoticon = bEmoticon;
    m_bAutoSize = bAutoSize;
    m_bHovered = 0;
    // Resolves and lays out the text at once, so the line arrays are ready before the first paint.
    SetProperText();
}

ZCTextBox::~ZCTextBox() { ConditionalDestroy(); }

void ZCTextBox::MeasureText(const TCHAR* Text, INT FontType, INT& Width, INT& Height) {
    Width = Height = 0;
    if (!Text) return;
    const INT Kind = DigitKind(FontType);
    if (Kind >= 0) {
        // A digit strip is measured by cell count, not by font. The text 123 in the small strip is
        // 3 times 5, so 15 wide and 5 high.
        Width = appTextExtent((SQWORD)appStrlen(Text) * GDigitCell[Kind][0]);
        Height = GDigitCell[Kind][1];
        return;
    }
    if (FontType >= 8) return;  // no font behind it
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text, 0, 0, 0, nullptr, 0, FontType);
    Width = Size.Width;
    Height = Size.Height;
}

void ZCTextBox::SetText(const FString& Text) {
    guard(ZCTextBox::SetText);
    // Clearing both indexes keeps a later SetProperText, such as on a language change, from
    // replacing the literal text.
    m_SystemStringIndex = m_SystemMsgIndex = -1;
    m_Text = Text;
    SetProperText();
    unguard;
}

void ZCTextBox::SetProperText() {
    guard(ZCTextBox::SetProperText);
    FString Text;
    // A system string index wins over a system message index, which wins over the literal text.
    if (m_SystemStringIndex != -1) {
        // An index the table does not hold shows nothing rather than reading past it.
        if (const TCHAR* S = GQ5GameData.GetSystemString(m_SystemStringIndex)) Text = S;
    } else if (m_SystemMsgIndex != -1) {
        if (const FQ5SystemMsg* Msg = GQ5GameData.GetSystemMsg(m_SystemMsgIndex)) Text = Msg->Text;
    } else {
        Text = m_Text;
    }
    // The lines are reset first because ParseNewLineCharacter appends to them and increments the
    // count.
    InitMultiLine();
    ParseNewLineCharacter(Text, Text);
    // m_Text now holds the resolved text with CR LF breaks, so parsing it again finds no
    // backslash-n.
    m_Text = Text;
    // Invalidates the single-line size cached for painting.
    m_bPaintMeasured = 0;
    if (m_bAutoSize) MeasureText(*m_Text, m_FontType, m_TextWidth, m_TextHeight);
    // The move and resize wait for the next paint, where ApplyAutoSize carries them out once.
    m_bResizePending = m_bAutoSize;
    unguard;
}

void ZCTextBox::InitMultiLine() {
    m_LineCount = 0;
    m_Lines.Empty();
    m_LineWidths.Empty();
}

void ZCTextBox::ParseNewLineCharacter(const FString& Source, FString& Destination) {
    guard(ZCTextBox::ParseNewLineCharacter);
    FString Work = Source;  // Source may be Destination
    // The count starts at one, so a text with no break stays a single line with empty line arrays.
    m_LineCount++;
    INT Start = 0;
    // The pattern is the two characters backslash and n, not a newline.
    INT P = Work.InStr(TEXT("\\n"));
    INT Tallest = 0;
    while (P >= 0) {
        // Two characters for two: every position stays valid.
        Work = Work.Left(P) + TEXT("\r\n") + Work.Mid(P + 2);
        INT W = 0, H = 0;
        const FString Piece = Work.Mid(Start, P - Start);
        MeasureText(*Piece, m_FontType, W, H);
        m_Lines.AddItem(Piece);
        m_LineWidths.AddItem(W);
        if (H > Tallest) Tallest = H;
        Start = P + 2;
        // Searches only the rest of the text and converts the result back to a whole-text
        // position. For ab\ncd, the first piece is ab at P 2, Start becomes 4, no further break is
        // found, and the last piece is cd with a count of 2.
        const INT Next = Work.Mid(Start).InStr(TEXT("\\n"));
        P = Next >= 0 ? Start + Next : -1;
        if (P < 0) {
            const FString Last = Work.Mid(Start);
            MeasureText(*Last, m_FontType, W, H);
            m_Lines.AddItem(Last);
            m_LineWidths.AddItem(W);
            if (H > Tallest) Tallest = H;
            // The tallest piece, so that an empty last line (a text ending in a line break)
            // does not stack every line at y 0.
            m_LineHeight = Tallest;
        }
        m_LineCount++;
    }
    Destination = Work;
    unguard;
}

INT ZCTextBox::AlignX(INT TextWidth) const {
    switch (m_Align) {
    case TBA_Left: return 0;
    // Centred text starts at half the box width minus half the text width, with integer halving. A
    // box 100 wide and text 31 wide give 50 minus 15, so x 35; right alignment gives 69.
    case TBA_Center: return (INT)(m_Rect.Width * 0.5f - (FLOAT)(TextWidth / 2));
    case TBA_Right: return (INT)(m_Rect.Width - (FLOAT)TextWidth);
    default: return 0;
    }
}

void ZCTextBox::DrawLine(ZCGDevice* Device, INT X, INT Y, const TCHAR* Text) {
    // Engine fonts are wrapped to the box width; font type 8 and types above 11 draw nothing.
    if (m_FontType < 8) {
        Device->DrawTextW(X, Y, m_Color, Text, (INT)m_Rect.Width, 0, 1, m_FontType, m_bEmoticon, 0, 0, 0, 0, 0, 0,
                          -1);
        return;
    }
    const INT Kind = DigitKind(m_FontType);
    if (Kind >= 0) Device->DrawSpecialDigit(Kind, X, Y, m_Color, Text, 255);
}

void ZCTextBox::ApplyAutoSize(INT X) {
    // Runs only once per new text, because the pending flag is cleared before the move.
    if (!m_bAutoSize || !m_bResizePending) return;
    m_bResizePending = 0;
    // The box is shifted by the x where the text was drawn, then sized to the text measured in
    // SetProperText.
    MoveWindow(X, 0, 0.f);
    SetWindowSize((FLOAT)m_TextWidth, (FLOAT)m_TextHeight);
}

void ZCTextBox::PaintSingleLine(ZCGDevice* Device) {
    guard(ZCTextBox::PaintSingleLine);
    // Measured once per text and font, not at every paint.
    UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
    // Only font types below 8 have a canvas font, so digit strips cache against a null font.
    UQ5Font* Font = (Canvas && m_FontType < 8) ? Canvas->GetFont(m_FontType) : nullptr;
    if (!m_bPaintMeasured || Font != m_pPaintMeasuredFont) {
        MeasureText(*m_Text, m_FontType, m_PaintMeasuredWidth, m_PaintMeasuredHeight);
        m_pPaintMeasuredFont = Font;
        m_bPaintMeasured = 1;
    }
    const INT X = AlignX(m_PaintMeasuredWidth);
    // Engine fonts draw at y 0; digit strips draw at the digit offset.
    DrawLine(Device, X, m_FontType < 8 ? 0 : m_DigitOffsetY, *m_Text);
    ApplyAutoSize(X);
    unguard;
}

void ZCTextBox::PaintMultiLine(ZCGDevice* Device) {
    guard(ZCTextBox::PaintMultiLine);
    // Starts high so that any drawn line's x replaces it; the result is the leftmost line start.
    INT Leftmost = 999;
    for (INT i = 0; i < m_LineCount && i < m_Lines.Num(); i++) {
        const INT X = AlignX(m_LineWidths(i));
        // Digit lines start at the digit offset and follow each other by the line height.
        const INT Y = (m_FontType < 8 ? 0 : m_DigitOffsetY) + i * m_LineHeight;
        DrawLine(Device, X, Y, *m_Lines(i));
        if (X < Leftmost) Leftmost = X;
    }
    ApplyAutoSize(Leftmost);
    unguard;
}

INT ZCTextBox::OnPaint(ZCGDevice* Device) {
    guard(ZCTextBox::OnPaint);
    // Without a device nothing is drawn, but the paint still reports success.
    if (!Device) return 1;
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height;
    Device->SetClip(m_Rect.X, m_Rect.Y, W, H);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The background covers the whole box; it is drawn even when the texture pointer is null.
    Device->DrawTexture(0, 0, W, H, 0, 0, W, H, m_pBackTexture, 255, 1);
    if (m_Text.Len()) {
        // A count above 1 arises only when ParseNewLineCharacter found at least one break.
        if (m_LineCount > 1) PaintMultiLine(Device);
        else PaintSingleLine(Device);
    }
    // The origin is reset and the clip released so that later painting is not offset or clipped to
    // this box.
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCTextBox::OnMouseMove(WPARAM WParam, LPARAM LParam) {
    guard(ZCTextBox::OnMouseMove);
    (void)WParam;
    // The cursor position is packed into LParam, with x in the low 16 bits and y in the next 16
    // bits.
    const INT X = (INT)(LParam & 0xFFFF);
    const INT Y = (INT)((LParam >> 16) & 0xFFFF);
    if (IsTopWindowAt(X, Y)) {
        m_bHovered = 1;
        // Capture is held while the cursor is over the box, so the move that leaves it still
        // arrives here and clears the hover.
        SetCapture();
    } else {
        m_bHovered = 0;
        ReleaseCapture();
    }
    return 1;
    unguard;
}

INT ZCTextBox::OnPostPaint(ZCGDevice* Device) {
    guard(ZCTextBox::OnPostPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, (INT)m_Rect.Width, (INT)m_Rect.Height);
    // The tooltip is drawn in the post-paint pass, after the paint, and only while hovered and
    // with a tooltip object present.
    if (m_bHovered && m_pTooltip) m_pTooltip->DrawSimpleTooltip(Device, m_TooltipInfo, 0, 0, m_Rect);
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCTextBox::OnLanguageChanged() {
    guard(ZCTextBox::OnLanguageChanged);
    ZControl::OnLanguageChanged();
    // Only text from a system string or system message changes here; a literal text is laid out
    // again unchanged.
    SetProperText();
    return 1;
    unguard;
}
