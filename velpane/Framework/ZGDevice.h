// ZCGDevice: the one drawing surface of the interface, engine class "CGDevice".
//
// Every window paints through it (OnPaint, OnPostPaint). It wraps the engine canvas of the
// frame being painted, adds a drawing origin to window-relative coordinates, clips
// (optionally inside a base clip that a window sets for its whole subtree), applies the
// window alpha and the transparency mode, records how far up and down the drawing reached
// since the last SetOrigin, and offers text measuring and line wrapping on the viewport
// canvas, which exists outside the paint pass.
//
// The root window manager makes one device and owns it; the canvas is bound only between
// ZCVirtualWndMain::SetGDevice and ReleaseGDevice. Draws without a bound canvas do nothing
// and return 0 where they return a value.
//
// Canvas operations used, by the engine's slot numbers:
//   34 LoadFont   35 ReleaseFont   36 ReleaseClip   37 DrawTile         38 DrawTextureRect
//   39 DrawTexture  40 DrawLine    42 FillRect      45 DrawTextureColor 46 DrawText
//   49 Draw3DCoordText  51 GetTextSize  58 DrawSpecialDigit  60 DrawViewport  71 SetClip
//   76 DrawChatting
// Own virtual slots: 3 the deleting destructor, 10 Destroy.
#pragma once

#include "Velpane.h"
#include "ZWnd.h"
#include "ZWndTypes.h"

class UCanvas;
class UMaterial;
class UTexture;
struct FTextSize;
struct FPaintText;
struct FCanvasColorRange;
struct ThaiCharacter;
class FQ5TextAlignParser;

// The wrap buffers hold this many characters, terminator included; a longer text is still
// wrapped whole (the buffers grow for it), the fixed size only keeps ordinary texts free
// of allocation.
enum { GDEVICE_WRAP_BUFFER = 2048 };

// Kinds of DrawSpecialDigit: the digit strips and their cell sizes.
enum EGDeviceDigitKind {
    GDD_Small = 0,   // 5 x 5   "TOV.cbui13"
    GDD_Number = 1,  // 8 x 8   "Q5UI.Velpane.Number"
    GDD_XLarge = 2,  // 11 x 14 "Q5UI_VD3.Etc.XLargeNumber"
    GDD_Max = 3,
};

class ZCGDevice : public ZCObject {
    DECLARE_CLASS(ZCGDevice, ZCObject, 0, Velpane)
public:
    // No canvas, origin 0,0, empty origin stack, no base clip, transparency off, alpha 255.
    ZCGDevice();
    ~ZCGDevice() override;                 // slot 3
    // The ZCObject Destroy, then the text-align parser (if any) is cleared and freed.
    void Destroy() override;               // slot 10

    // Called by the root's constructor: loads the three digit textures (LoadTexture with
    // fallback) and, when the language is English, creates the text-align parser.
    void Initialize();

    // ---- Canvas binding (SetGDevice / ReleaseGDevice) ----
    INT SetCanvas(UCanvas* InCanvas);  // returns 1
    void ReleaseCanvas();
    UCanvas* GetCanvas() const { return m_pCanvas; }

    // ---- The window being painted ----
    // The root names the window whose paint message runs (null outside one, and between
    // paints). While it paints, the text measures (GetTextSize, and DrawTextW's) are kept per
    // window in the order they were asked for, so a window that measures and draws the same
    // texts again is not measured again. MeasureIndex is where in that order the window is
    // (0 when its paint begins).
    void SetPaintingWindow(ZCWndHandle* Handle, INT MeasureIndex = 0);
    ZCWndHandle* GetPaintingWindow() const { return m_pPaintingWnd; }
    INT GetPaintMeasureIndex() const { return m_nPaintMeasureIndex; }

    // ---- Origin ----
    // origin = (X, Y); line start x = X; drawn top = Y; drawn bottom = 0.
    void SetOrigin(INT X, INT Y);
    // Pushes (DX, DY) and adds it to the origin.
    void PushOrigin(INT DX, INT DY);
    // Takes the last pushed pair off the origin; returns the remaining depth. With nothing
    // pushed it changes nothing and returns 0.
    INT PopOrigin();
    INT GetOriginX() const { return m_nOriginX; }
    INT GetOriginY() const { return m_nOriginY; }
    INT GetOriginDepth() const { return m_OriginStack.Num(); }
    INT GetLineStartX() const { return m_nLineStartX; }
    INT GetDrawnTop() const { return m_nDrawnTop; }
    INT GetDrawnBottom() const { return m_nDrawnBottom; }
    INT GetLastTextHeight() const { return m_nLastTextHeight; }

    // ---- Alpha and transparency ----
    void SetAlpha(BYTE Alpha) {
        m_Alpha = Alpha;
        NoteAlphaChange();
    }
    BYTE GetAlpha() const { return m_Alpha; }
    // A caller alpha other than 255 is used as it is; 255 gives the device alpha, halved
    // while the transparency mode is on.
    BYTE GetFinalAlpha(BYTE Alpha) const;
    void SetTransparencyMode(UBOOL bOn) {
        m_bTransparencyMode = bOn ? 1 : 0;
        NoteAlphaChange();
    }
    UBOOL GetTransparencyMode() const { return m_bTransparencyMode; }

    // ---- Clip (absolute canvas pixels) ----
    // Intersected with the base clip when one is set; canvas slot 71.
    void SetClip(INT X, INT Y, INT Width, INT Height);
    void SetClip(INT X, INT Y, FLOAT Width, FLOAT Height);  // sizes truncated
    void ReleaseClip();                                      // canvas slot 36
    // Ignored while a base clip is set (the outer one stays); else recorded with its owner.
    void SetBaseClip(ZCRect Rect, ZCWndHandle* Owner);
    // Clears the base clip when Owner is the one that set it.
    void ReleaseBaseClip(ZCWndHandle* Owner);
    UBOOL IsBaseClipSet() const { return m_bBaseClip; }
    ZCWndHandle* GetBaseClipOwner() const { return m_pBaseClipOwner; }
    const ZCRect& GetBaseClipRect() const { return m_BaseClipRect; }

    // ---- Draws (x, y window-relative; the origin is added) ----
    // Text in Color (its alpha byte ANDed with the final alpha of 255). A5 width of the
    // text box, A6 wrap flag, A7 clip to the box, A8 font slot, A9 emoticons, A12/A13 the
    // canvas's HTML mode and first-line offset, A16 the most characters drawn (-1 all);
    // A15 is not used. Returns the drawn width in pixels (0 without canvas or text).
    INT DrawTextW(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A5 = 0, INT A6 = 0, INT A7 = 0, INT A8 = 0,
                  INT A9 = 0, INT A10 = 0, INT A11 = 0, INT A12 = 0, INT A13 = 0, INT A14 = 0, INT A15 = 0,
                  INT A16 = -1);
    // A run of an HTML line: the colour as given, the canvas's HTML mode on with the first
    // line starting (origin x - line start x) into the box.
    INT DrawHtmlText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A5 = 0, INT A6 = 0, INT A7 = 0, INT A8 = 0,
                     INT A9 = 0, INT A10 = 0, INT A11 = 0, INT A12 = 0, INT A13 = 0);
    // A text of an HTML page in several colours: the first line starts at (X, Y),
    // StartOffset into a box WrapWidth wide (0 no wrapping), and the following lines start
    // StartOffset to the left of X, so a run continues the line of the text before it. Characters inside Ranges take the
    // range's colour; the others Color, or LinkColor when bLink marks the text as a link.
    // Returns the widest line's width (0 without canvas or text).
    INT DrawHtmlTextRanges(INT X, INT Y, const TCHAR* Text, INT WrapWidth, INT FontSlot, INT StartOffset,
                           const FCanvasColorRange* Ranges, INT NumRanges, DWORD Color, UBOOL bLink,
                           DWORD LinkColor);
    // The white texture stretched over the rectangle in the colour (slot 42).
    void FillRect(INT X, INT Y, INT Width, INT Height, DWORD Color);
    // Slot 45: the texel region modulated by the colour.
    void DrawTextureColor(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UMaterial* Texture,
                          DWORD Color);
    // Slot 38: the whole texture stretched.
    void DrawTextureRect(INT X, INT Y, INT Width, INT Height, UMaterial* Texture, INT A6, BYTE Alpha);
    // Slot 37: the texel region repeated over the rectangle.
    void DrawTextureTiled(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UMaterial* Texture,
                          BYTE Alpha);
    // Slot 39: the texel region stretched; the common drawing call.
    void DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UMaterial* Texture,
                     BYTE Alpha = 255, INT Flag = 0);
    // The 16 x 12 clan crest / 8 x 12 alliance crest from the console window. 0 for an id
    // of 0 or less, no crest texture or one of no size; else 1.
    INT DrawPledgeCrest(INT X, INT Y, INT ClanID);
    INT DrawAllianceCrest(INT X, INT Y, INT AllianceID);
    // Slot 40: A6 is the thickness.
    void DrawLine(INT X1, INT Y1, INT X2, INT Y2, DWORD Color, INT A6 = 1);
    // Slot 58: Text in the digit strip of Kind (EGDeviceDigitKind). 0 without text, canvas
    // or a known kind; else the drawn width. Leaves the extent alone.
    INT DrawSpecialDigit(INT Kind, INT X, INT Y, DWORD Color, const TCHAR* Text, BYTE Alpha = 255);
    // The minimap's own-position mark (no extent).
    void DrawMinimapLoc(INT X, INT Y, UMaterial* Material, BYTE Alpha = 255);
    // Slot 60: the 3D scene into the rectangle (no extent).
    void DrawViewport(UObject* Scene, INT X, INT Y, INT Width, INT Height);
    // World-positioned draws (no origin, no extent): slot 49 and slot 76.
    void Draw3DCoordText(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3 = 0, INT A4 = 0,
                         INT A5 = 0, INT A6 = 0);
    void DrawChatting(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3 = 0, INT A4 = 0,
                      INT A5 = 0, INT A6 = 0, INT A7 = 0, INT A8 = 0);
    // The radar, passed to the canvas unchanged (no origin).
    void DrawRadarBack(DWORD Color);
    void DrawRadarEtc();
    void DrawRadarTarget(INT X, INT Y);

    // ---- Text services (static; the viewport canvas; usable outside the paint pass) ----
    // The canvas that measures and holds the fonts: the console window's when there is
    // one, else the engine's viewport canvas. Null when neither exists.
    static UCanvas* GetViewportCanvas();
    // For the length of one paint pass the measuring canvas is asked for once: the engine's
    // viewport does not change while the windows draw, and a pass asks for it with every
    // text it measures. Passes nest (a paint may paint another root); each scope restores
    // what it found.
    class FPaintPass {
    public:
        FPaintPass();
        ~FPaintPass();
        FPaintPass(const FPaintPass&) = delete;
        FPaintPass& operator=(const FPaintPass&) = delete;

    private:
        UCanvas* m_pOuter;
        UBOOL m_bOuter;
    };
    // Slot 51 with (Text, Out, P3, P4, P5, P8, P6, P7): P3 wrap width, P5 wrap flag, P7
    // first-line offset, P8 font slot, P4 and P6 passed through. Out is untouched for a
    // null text or without a canvas. Returns the canvas's answer (where the last line
    // ends), 0 when nothing was measured.
    static INT GetTextSize(FTextSize* Out, const TCHAR* Text, INT P3 = 0, INT P4 = 0, INT P5 = 0,
                           void* P6 = nullptr, INT P7 = 0, INT P8 = 0);
    // The width and height of one character: the true-type path when GIsTrueFontUse, else
    // the glyph of the bitmap font in the slot (0, 0 when none).
    static void GetCharSize(FTextSize* Out, TCHAR Character, INT FontSlot = 0);
    // The widest word of Text in the slot's font on the viewport canvas, as its wrapping keeps
    // words (UCanvas::GetWidestWord); 0 without a canvas.
    static INT GetWidestWord(const TCHAR* Text, INT FontSlot = 0);
    // Slot 34 / 35 on the viewport canvas. LoadFont returns the canvas's answer (1 loaded).
    static INT LoadFont(INT FontSlot, const TCHAR* TextureName, const TCHAR* GlyphFile);
    static void ReleaseFont(INT FontSlot);
    static void MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted);
    // Line wrapping, one text at a time: the first line of Text no wider than Width pixels
    // in the slot's font, then the following lines. Null when the text is used up, the
    // next character does not fit, or there is no viewport canvas or font. The line is
    // valid until the next wrapping call.
    static const TCHAR* GetFirstLineString(const TCHAR* Text, INT Width, INT FontSlot = 0);
    static const TCHAR* GetNextLineString(INT Width, INT FontSlot = 0);
    // Text as it fits a space Width pixels wide in the slot's font: the whole text when it
    // fits, else its longest beginning followed by "..." that fits (as much of "..." as fits
    // when nothing else does). Without a canvas the text is returned whole.
    static FString FitTextToWidth(const TCHAR* Text, INT Width, INT FontSlot = 0);
    // The module-wide text-align parser (English), null when none was made.
    static FQ5TextAlignParser* GetTextAlignParser();

    // The digit strip of a kind (null for other kinds or when not loaded).
    UTexture* GetDigitTexture(INT Kind) const;
    // The width DrawSpecialDigit gives Text in the strip of Kind (one cell per character);
    // 0 for a null text or an unknown kind.
    static INT GetDigitTextWidth(INT Kind, const TCHAR* Text);

private:
    // What a push moved the origin by, taken back by its pop.
    struct FOriginStep {
        INT DX = 0;
        INT DY = 0;
    };
    // Widens the drawn extent by an absolute y and a height.
    void AddExtent(INT AbsY, INT Height);
    // 1 when the texture is drawable (not null, not of no size) and a canvas is bound.
    UBOOL CanDrawTexture(UMaterial* Texture) const;
    INT DrawCrest(INT X, INT Y, UTexture* Crest, INT Width);

    UCanvas* m_pCanvas = nullptr;
    INT m_nOriginX = 0;
    INT m_nOriginY = 0;
    TArray<FOriginStep> m_OriginStack;
    INT m_nDrawnTop = 0;
    INT m_nDrawnBottom = 0;
    INT m_nLastTextHeight = 0;
    UTexture* m_pDigitTexture[GDD_Max] = {nullptr, nullptr, nullptr};
    INT m_nLineStartX = 0;
    UBOOL m_bTransparencyMode = 0;
    BYTE m_Alpha = 255;
    // GetFinalAlpha(255), and the mask a text's colour is drawn through (that alpha in the top
    // byte), kept by the two setters above: every draw asks for them.
    BYTE m_FullFinalAlpha = 255;
    DWORD m_TextColorMask = 0xFFFFFFFFu;
    void NoteAlphaChange() {
        m_FullFinalAlpha = m_bTransparencyMode ? (BYTE)(m_Alpha >> 1) : m_Alpha;
        m_TextColorMask = ((DWORD)m_FullFinalAlpha << 24) | 0xFFFFFFu;
    }
    UBOOL m_bBaseClip = 0;
    ZCWndHandle* m_pBaseClipOwner = nullptr;
    ZCRect m_BaseClipRect;
    // GetTextSize for the painting window: the kept measure when the text, its buffer and
    // the circumstances are those of the same measure of its last paint, else the canvas's.
    INT MeasureInPaint(UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5, INT P7, INT P8);
    // The same where the window has no record at this place yet (or keeps none).
    INT MeasureInPaintNew(UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5, INT P7, INT P8);
    // The canvas's measure, kept in Kept (when not null) for the next paint.
    INT MeasureAndKeep(FPaintText* Kept, UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5,
                       INT P7, INT P8);
    ZCWndHandle* m_pPaintingWnd = nullptr;
    INT m_nPaintMeasureIndex = 0;
};
