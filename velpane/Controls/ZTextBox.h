// ZCTextBox, engine class "CTextBox": the static text control. It shows a literal text, a
// system string or the text of a system message, aligned left, centred or right, in an
// engine font or one of the three digit strips, in a colour, over an optional background
// texture; a literal backslash-n in the text starts a new line. With automatic sizing the
// box moves and shrinks onto its text at the first paint after a new text. A hovered box
// draws its own tooltip record in the post-paint pass.
//
// Slots replaced: 3 destructor, 89 OnPaint, 90 OnPostPaint, 94 OnMouseMove,
// 104 OnLanguageChanged (25 WindowProc is ZControl's). None added.
#pragma once

#include "ZControl.h"
#include "ZTooltip.h"

class UQ5Font;

// Alignments.
enum ETextBoxAlign {
    TBA_None = 0,  // drawn at x = 0
    TBA_Left = 1,
    TBA_Center = 2,
    TBA_Right = 3,
};

// Font types: below 8 an engine font slot; 9, 10, 11 the digit strips (kinds 0, 1, 2 of
// ZCGDevice::DrawSpecialDigit). 8 and above 11 draw nothing.
enum ETextBoxFontType {
    TBF_Normal = 0,
    TBF_Big = 1,
    TBF_Credit = 2,
    TBF_ZoneTitle = 4,
    TBF_Broadcast1 = 6,
    TBF_Broadcast2 = 7,
    TBF_SpecialDigitSmall = 9,
    TBF_SpecialDigitLarge = 10,
    TBF_SpecialDigitXLarge = 11,
};

class ZCTextBox : public ZControl {
    DECLARE_CLASS(ZCTextBox, ZControl, 0, Velpane)
public:
    // Empty text, no background, colour 0xFFDCDCDC, both indexes -1, no emoticons, no
    // automatic sizing; alignment, font type and sizes 0.
    ZCTextBox();
    // The XML definitions' form. The background is loaded (with fallback) only for a
    // non-empty name.
    ZCTextBox(const FString& Text, INT Align, INT FontType, const FString& BackTextureName, INT OffsetY,
              INT SystemStringIndex, INT SystemMsgIndex, DWORD Color, INT bEmoticon, INT bAutoSize);
    ~ZCTextBox() override;  // 3

    INT OnPaint(ZCGDevice* Device) override;                 // 89
    INT OnPostPaint(ZCGDevice* Device) override;             // 90
    INT OnMouseMove(WPARAM WParam, LPARAM LParam) override;  // 94
    INT OnLanguageChanged() override;                        // 104

    // A literal text; both indexes become -1.
    void SetText(const FString& Text);
    // Resolves the text (system string, system message or literal) and lays it out.
    void SetProperText();
    void InitMultiLine();
    // Destination = Source with each literal backslash-n turned into CR LF; fills the
    // lines, their widths, the line count and the line height. Source and Destination may
    // be the same string.
    void ParseNewLineCharacter(const FString& Source, FString& Destination);
    void PaintSingleLine(ZCGDevice* Device);
    void PaintMultiLine(ZCGDevice* Device);

    const FString& GetText() const { return m_Text; }
    // Width and height of a text in a font type (digit strips by their cell size).
    static void MeasureText(const TCHAR* Text, INT FontType, INT& Width, INT& Height);

    // Fields. Those the paint reads come first, together, in two cache lines: every frame
    // paints every text, and the fewer lines each paint reads, the more of a large screen the
    // cache still holds (ZCWnd's fields say the same). The rest follow in the order the text
    // box record keeps them.
    FString m_Text;
    INT m_Align = 0;
    INT m_FontType = 0;
    UTexture* m_pBackTexture = nullptr;
    INT m_DigitOffsetY = 0;
    DWORD m_Color = 0xFFDCDCDC;
    INT m_bEmoticon = 0;
    INT m_bAutoSize = 0;
    INT m_bResizePending = 0;
    INT m_LineCount = 0;

private:
    // The single line's size as last measured for painting, kept until the text changes
    // (SetProperText) or the font the painting canvas holds for the font type is another one.
    UBOOL m_bPaintMeasured = 0;
    UQ5Font* m_pPaintMeasuredFont = nullptr;
    INT m_PaintMeasuredWidth = 0;
    INT m_PaintMeasuredHeight = 0;

public:
    INT m_SystemStringIndex = -1;
    INT m_SystemMsgIndex = -1;
    INT m_TextWidth = 0;
    INT m_TextHeight = 0;
    INT m_bHovered = 0;
    TooltipInfo m_TooltipInfo;
    INT m_LineHeight = 0;
    TArray<FString> m_Lines;
    TArray<INT> m_LineWidths;

private:
    // x of a text of that width under the alignment (0 for an unknown alignment).
    INT AlignX(INT TextWidth) const;
    void DrawLine(ZCGDevice* Device, INT X, INT Y, const TCHAR* Text);
    void ApplyAutoSize(INT X);
};
