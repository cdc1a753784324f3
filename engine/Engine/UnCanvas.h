// UCanvas: the engine's drawing surface for the interface. Three modes:
//   CANVAS_Pixels     a software RGBA surface (BGRA bytes, FColor) with a clip rectangle,
//                     alpha blending, textures sampled with UVs in texels (wrapping, so
//                     regions larger than the texture tile it) and bitmap-font text;
//   CANVAS_Recording  keeps every call with its arguments (Calls) and draws nothing;
//   CANVAS_Null       draws nothing and keeps nothing but the call count.
// In every mode text is measured with the loaded fonts, so callers get the same widths.
//
// Operations named by the engine's slot numbers (original build) and where they are here:
//   34 LoadFont            35 ReleaseFont        36 ReleaseClip        37 DrawTile (tiled)
//   38 DrawTextureRect     39 DrawTexture        40 DrawLine           42 FillRect
//   45 DrawTextureColor    46 DrawText           49 Draw3DCoordText    51 GetTextSize
//   58 DrawSpecialDigit    60 DrawViewport       71 SetClip            76 DrawChatting
//   77 BroadcastObserverEnter                    78 BroadcastObserverExit
// Unnumbered: DrawMinimapLoc, DrawRadarBack, DrawRadarEtc, DrawRadarTarget,
// MakeThaiCharArray, DrawRangedText.
//
// Colours are ARGB DWORDs (0xAARRGGBB); alphas are 0..255. "Texture" arguments take any
// UMaterial: a UFinalBlend draws the texture it wraps. Null or empty textures draw nothing.
#pragma once

#include "FColor.h"
#include "ThaiCells.h"
#include "UnTex.h"

class UQ5Font;

enum ECanvasMode {
    CANVAS_Pixels = 0,
    CANVAS_Recording = 1,
    CANVAS_Null = 2,
};

enum { CANVAS_MAX_FONTS = 8 };

// One recorded argument.
struct ENGINE_API FCanvasArg {
    enum EKind : BYTE { ARG_Int, ARG_Float, ARG_String, ARG_Object, ARG_Pointer };
    EKind Kind = ARG_Int;
    INT I = 0;
    FLOAT F = 0.f;
    FString S;
    const void* P = nullptr;

    FCanvasArg() = default;
    FCanvasArg(INT V) : Kind(ARG_Int), I(V) {}
    FCanvasArg(DWORD V) : Kind(ARG_Int), I((INT)V) {}
    FCanvasArg(FLOAT V) : Kind(ARG_Float), F(V) {}
    FCanvasArg(const TCHAR* V) : Kind(ARG_String), S(V), P(V) {}
    FCanvasArg(UObject* V) : Kind(ARG_Object), P(V) {}
    static FCanvasArg Ptr(const void* V) { FCanvasArg A; A.Kind = ARG_Pointer; A.P = V; return A; }

    INT AsInt() const { return Kind == ARG_Float ? (INT)F : I; }
    DWORD AsColor() const { return (DWORD)I; }
    FLOAT AsFloat() const { return Kind == ARG_Float ? F : (FLOAT)I; }
    const FString& AsString() const { return S; }
    UObject* AsObject() const { return Kind == ARG_Object ? (UObject*)P : nullptr; }
    // Readable form for test messages: 12, 1.5, "text", <Texture Pkg.Name>, <null>.
    FString ToString() const;
};

struct ENGINE_API FCanvasCall {
    FString Name;   // the operation, e.g. "DrawTexture"
    INT Slot = -1;  // the engine's slot number, -1 for unnumbered operations
    TArray<FCanvasArg> Args;
    FString ToString() const;  // "DrawTexture(1, 2, ...)"
};

// A span of characters [First, Last] of a text drawn in its own colour (DrawRangedText).
struct FCanvasColorRange {
    INT First = 0;
    INT Last = 0;
    DWORD Color = 0;
};

// Output of GetTextSize.
struct FTextSize {
    INT Width = 0;
    INT Height = 0;
};

class ENGINE_API UCanvas : public UObject {
    DECLARE_CLASS(UCanvas, UObject, 0, Engine)
public:
    UCanvas();
    ~UCanvas() override;
    void Destroy() override;

    // ---- Set-up --------------------------------------------------------------------------
    // Sizes the surface (cleared to transparent black), resets the clip and the viewport
    // size, and sets the mode.
    void Init(INT InSizeX, INT InSizeY, ECanvasMode InMode = CANVAS_Pixels);
    void SetMode(ECanvasMode InMode) { Mode = InMode; }
    ECanvasMode GetMode() const { return Mode; }
    // Whether the scene draws the names of targets (the broadcast view switches it).
    void ToggleTargetName() { bShowTargetName = !bShowTargetName; }
    UBOOL bShowTargetName = 1;
    // Keeps a call list in pixel mode too (recording mode always keeps one).
    void SetRecordCalls(UBOOL bRecord) { bRecordCalls = bRecord; }
    void Clear(FColor C = FColor(0, 0, 0, 0));
    void SetViewportSize(INT X, INT Y) { ViewportSizeX = X; ViewportSizeY = Y; }

    // ---- Surface -------------------------------------------------------------------------
    INT SizeX = 0, SizeY = 0;
    INT ViewportSizeX = 0, ViewportSizeY = 0;
    FLOAT ScaleFactor = 1.f;  // multiplies true-type measurements (see GetTrueTypeCharSize)
    TArray<FColor> Pixels;    // SizeX * SizeY, row by row
    FColor GetPixel(INT X, INT Y) const;
    // The surface as a PNG file; bAnyFolder for a file outside the game folder (a screenshot
    // whose place the person running the program chose).
    UBOOL SaveToPNG(const TCHAR* Filename, UBOOL bAnyFolder = 0);

    // Clip rectangle in canvas pixels (always inside the surface).
    INT ClipX = 0, ClipY = 0, ClipW = 0, ClipH = 0;

    // ---- Call record ---------------------------------------------------------------------
    TArray<FCanvasCall> Calls;
    INT CallCount = 0;  // every operation, in every mode
    void ClearCalls() { Calls.Empty(); CallCount = 0; }
    // The recorded calls of one operation, in order.
    TArray<const FCanvasCall*> FindCalls(const TCHAR* Name) const;

    // ---- Fonts ---------------------------------------------------------------------------
    // 34: makes a font of the configured class (the engine setting GFontClassName,
    // "Velpane.Q5Font" by default)
    // and loads the glyph file and its texture into the slot. 1 on success; 0 when the
    // slot is out of range, the class is not registered or the file does not load (the
    // slot is then left empty and the reason logged).
    virtual INT LoadFont(INT Slot, const TCHAR* TextureName, const TCHAR* GlyphFile);
    // 35: unloads and destroys the slot's font.
    virtual void ReleaseFont(INT Slot);
    // Puts a font object in a slot without loading a file (tests, UQ5FixedFont). With
    // bOwned the canvas destroys it when released.
    void SetFont(INT Slot, UQ5Font* Font, UBOOL bOwned = 0);
    // The slot's font; an empty or invalid slot falls back to slot 0 (null when empty).
    UQ5Font* GetFont(INT Slot) const;
    UQ5Font* GetFontExact(INT Slot) const { return Slot >= 0 && Slot < CANVAS_MAX_FONTS ? Fonts[Slot] : nullptr; }
    // A font is going (its Destroy calls this): every canvas that holds it in a slot, owned
    // or not, lets go of it without touching it. Fonts are objects of the module's class,
    // so at the program's end they may go before the engine's canvases do.
    static void ForgetFont(UQ5Font* Font);

    // ---- Clip ----------------------------------------------------------------------------
    virtual void ReleaseClip();                               // 36: the whole surface
    virtual void SetClip(INT X, INT Y, INT W, INT H);         // 71: intersected with the surface

    // ---- Textures ------------------------------------------------------------------------
    // 37: the region (U, V, UL, VL) repeated at its own size over the rectangle.
    virtual void DrawTile(INT X, INT Y, INT W, INT H, INT U, INT V, INT UL, INT VL, UMaterial* Tex, INT Alpha);
    // 38: the whole texture stretched over the rectangle. A6 is the engine's draw style;
    // the software canvas draws every style the same way.
    virtual void DrawTextureRect(INT X, INT Y, INT W, INT H, UMaterial* Tex, INT A6, INT Alpha);
    // 39: the region (U, V, UL, VL) in texels stretched over the rectangle; regions past
    // the texture's edge wrap. Flag is the engine's render style (recorded; no effect).
    virtual void DrawTexture(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Tex,
                             INT Alpha, INT Flag);
    // 40: a line in the colour; A6 is its thickness in pixels (below 1 draws 1, at most 16).
    virtual void DrawLine(INT X1, INT Y1, INT X2, INT Y2, DWORD Color, INT A6);
    // 42: the whole texture stretched over the rectangle, modulated by the colour (with the
    // white texture: a plain fill).
    virtual void FillRect(INT X, INT Y, INT W, INT H, UMaterial* Tex, DWORD Color);
    // 45: as DrawTexture, modulated by the colour (its alpha byte is the alpha).
    virtual void DrawTextureColor(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Tex,
                                  DWORD Color);

    // ---- Text ----------------------------------------------------------------------------
    // 46: draws Text at (X, Y), top-left of the first line, in the colour (ARGB; the
    // alpha byte is the alpha), and returns the width in pixels of the widest line drawn.
    // Arguments after Text, by position (a4 ... a19):
    //   a4  (0 from the drawing device) no effect
    //   a5  BoxWidth: width of the text box in pixels, 0 for none
    //   a6  WrapFlag: with a box width, lines are wrapped to it (at blanks; a longer word
    //       between characters); without, only LF starts a new line
    //   a7  (0.0) no effect
    //   a8  ClipToBox: with a box width, nothing is drawn right of X + BoxWidth
    //   a9  FontSlot: 0 to 7; an empty slot uses font 0
    //   a10 Emoticons: a word between backquotes (`name`) is drawn as an emoticon: a
    //       square as high as the line, in the text colour at half alpha; the backquotes
    //       are not drawn
    //   a11, a12 no effect
    //   a13 HtmlMode with a14 FirstLineOffset: the first line starts FirstLineOffset
    //       pixels into the box, so it has that much less room, and the following lines
    //       start at X - FirstLineOffset (a run of text continuing an HTML line)
    //   a15 ... a18 no effect
    //   a19 MaxChars: above 0, only that many characters of Text are used
    // CR draws nothing; LF starts a new line; characters without a glyph are skipped.
    // Lines are as high as the font's line height (the height of its glyph for 'A', or
    // the tallest glyph of the line when it has no 'A').
    virtual INT DrawText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A4, INT BoxWidth, INT WrapFlag, FLOAT A7,
                         INT ClipToBox, INT FontSlot, INT Emoticons, INT A11, INT A12, INT HtmlMode,
                         INT FirstLineOffset, INT A15, INT A16, INT A17, INT A18, INT MaxChars);
    // Short form: one font, no box.
    INT DrawTextSimple(INT X, INT Y, DWORD Color, const TCHAR* Text, INT FontSlot = 0) {
        return DrawText(X, Y, Color, Text, 0, 0, 0, 0.f, 0, FontSlot, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    }
    // Text of an HTML line in several colours: as DrawText with BoxWidth, wrapping when
    // BoxWidth is above 0, HTML mode with FirstLineOffset (the first line at X, the others
    // at X - FirstLineOffset), no emoticons; characters inside
    // a range take its colour (the last range that holds them), the others Color. Recorded
    // with the ranges as one text, "first-last:AARRGGBB" joined by ";". Returns the width
    // of the widest line.
    virtual INT DrawRangedText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT BoxWidth, INT FontSlot,
                               INT FirstLineOffset, const FCanvasColorRange* Ranges, INT NumRanges);
    // 51: measures Text as DrawText would lay it out: WrapWidth and WrapFlag as a5 and a6,
    // FontSlot as a9, FirstLineOffset as a14. Out gets the widest line's width and the
    // total height. Returns where the last line ends: its width, plus FirstLineOffset when
    // the text is one line. P4 and LineRecord are accepted and have no effect.
    virtual INT GetTextSize(const TCHAR* Text, FTextSize* Out, INT WrapWidth, INT P4, INT WrapFlag, INT FontSlot,
                            void* LineRecord, INT FirstLineOffset);
    // Line height of the slot's font (see DrawText); 0 without a font.
    INT GetLineHeight(INT FontSlot) const;
    // The width of the widest piece of Text that wrapping keeps on one line when it can: a
    // word between blanks and line breaks, where a character of a script written without
    // blanks (appIsWideChar) stands alone. 0 without a font. Not recorded.
    INT GetWidestWord(const TCHAR* Text, INT FontSlot);
    // The true-type measuring path: the character's size in font 0 times ScaleFactor.
    virtual void GetTrueTypeCharSize(TCHAR C, FLOAT& OutWidth, FLOAT& OutHeight);

    // 58: Text drawn in fixed cells CellW x CellH from DigitTex, a strip of cells in the
    // order "0123456789.%/-:+" (cell i at u = i * CellW, v = 0). A blank advances one
    // cell; other characters are skipped. InvAlpha is 255 - alpha. Returns the width.
    virtual INT DrawSpecialDigit(INT CellW, INT CellH, INT X, INT Y, DWORD Color, const TCHAR* Text, UMaterial* DigitTex,
                                 INT InvAlpha);
    // The strip order DrawSpecialDigit uses.
    // The digits and signs, then the capitals the gauges write their captions in ("HP").
    static const TCHAR* SpecialDigitChars() { return TEXT("0123456789.%/-:+ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }

    // ---- Scene and world -----------------------------------------------------------------
    // 60: the 3D scene of Scene into the rectangle. There is no 3D renderer: a sky and
    // ground gradient with a horizon line stands for it.
    virtual void DrawViewport(UObject* Scene, INT X, INT Y, INT W, INT H);
    // World positions project with a fixed camera at the world origin looking along +X
    // (+Y to the right, +Z up, a 90 degree field of view over the viewport). Returns 0 for
    // a point behind the camera.
    UBOOL Project(FLOAT WX, FLOAT WY, FLOAT WZ, INT& OutX, INT& OutY) const;
    // 49: Text centred above the projected point. A3 ... A7 are the engine's text options
    // (recorded; no effect).
    virtual void Draw3DCoordText(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4, INT A5,
                                 INT A6, INT A7);
    // 76: a chat balloon with Text above the projected point: a dark, half-transparent box
    // with a border in the colour and the text in it. A3 ... A8 are recorded only.
    virtual void DrawChatting(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4, INT A5,
                              INT A6, INT A7, INT A8);
    // 77 / 78: the broadcast-observer view starts and ends (a flag the scene may read).
    virtual void BroadcastObserverEnter();
    virtual void BroadcastObserverExit();
    UBOOL bBroadcastObserver = 0;

    // The minimap's own-position mark: the material centred on (X, Y).
    virtual void DrawMinimapLoc(INT X, INT Y, UMaterial* Mat, INT Alpha);
    // The radar: a disc of RadarSize pixels with its top-left at (RadarX, RadarY) (RadarX
    // -1: RadarY in from the viewport's right edge, where the interface's radar window
    // stands). Targets are world positions; the disc's middle is RadarCentreX, RadarCentreY
    // (the player's place, which the engine keeps), RadarRange world units reaching the rim.
    // The colour's alpha is not the interface's to give: the back is drawn at RadarBackAlpha.
    virtual void DrawRadarBack(DWORD Color);
    virtual void DrawRadarEtc();
    virtual void DrawRadarTarget(INT X, INT Y);
    INT RadarX = -1, RadarY = 4, RadarSize = 94;
    FLOAT RadarRange = 4096.f;
    FLOAT RadarCentreX = 0.f, RadarCentreY = 0.f;
    BYTE RadarBackAlpha = 170;

    // ---- Thai ----------------------------------------------------------------------------
    // Splits Text into display cells (ThaiCells.h) and gives the converted text.
    virtual void MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted);

    // ---- Text animation ------------------------------------------------------------------
    // A line of text that rises Rise pixels and fades out over Duration seconds.
    void AddFadingText(const TCHAR* Text, INT X, INT Y, DWORD Color, FLOAT Duration, INT Rise = 20, INT FontSlot = 0);
    void TickTextAnimations(FLOAT DeltaSeconds);
    void DrawTextAnimations();
    INT NumTextAnimations() const { return FadingTexts.Num(); }
    // The page text animation of the HTML viewer (a reveal of the page's text at a speed):
    // switched on or off with its speed, and bracketing one page's drawing. The stand-in
    // keeps the switch and records the calls; it draws the page text as it is.
    void SetTextAnim(INT bOn, FLOAT Speed);
    void StartTextAnim();
    void EndTextAnim();
    INT IsTextAnimOn() const { return bTextAnim; }
    FLOAT GetTextAnimSpeed() const { return TextAnimSpeed; }

    // ---- Texture conversion ----------------------------------------------------------------
    // Converts an uncompressed bitmap file (8-bit palettised, or 24/32-bit, rows bottom-up)
    // to a DXT1 texture file (DDS header and 4 x 4 colour blocks, no mipmaps). Width and
    // height must be multiples of 4. OutSize gets the texture file's size; 0 and OutSize 0
    // when the bitmap cannot be read or the texture file cannot be written. The two flags
    // and the value belong to the engine's converter; the stand-in records them with the
    // call (they do not change its output).
    virtual INT MakeBMPToDXT1(const TCHAR* BmpPath, const TCHAR* DdsPath, INT& OutSize, INT Flag1, INT Value,
                              INT Flag2);

    // ---- The viewport canvas -------------------------------------------------------------
    // The canvas text measuring and font loading use outside the paint pass: the one the
    // engine set, else the first canvas made (cleared when it goes).
    static UCanvas* GetViewportCanvas();
    static void SetViewportCanvas(UCanvas* Canvas);

    // ---- Low-level drawing (pixel mode; clipped; not recorded) ---------------------------
    // Blends C over the pixel.
    void BlendPixel(INT X, INT Y, FColor C);
    // Draws the texel region stretched (bTile = 0) or repeated (bTile = 1) over the
    // rectangle, each texel modulated by Modulate.
    void DrawRegion(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UTexture* Tex, FColor Modulate,
                    UBOOL bTile);
    void FillSolid(INT X, INT Y, INT W, INT H, FColor C);

private:
    struct FTextLine {
        INT Start = 0, End = 0, Width = 0, X = 0;
    };
    struct FFadingText {
        FString Text;
        INT X = 0, Y = 0, Rise = 0, FontSlot = 0;
        DWORD Color = 0;
        FLOAT Duration = 1.f, Age = 0.f;
    };
    UBOOL Recording() const { return Mode == CANVAS_Recording || bRecordCalls; }
    UBOOL Drawing() const { return Mode == CANVAS_Pixels && SizeX > 0 && SizeY > 0; }
    // Counts the call; keeps it with its arguments when calls are kept (the arguments are
    // only made then, so a counting canvas pays for the count alone: inlined, so a call
    // passes its arguments on only when they are kept).
    // The arguments are made into FCanvasArgs (strings among them, with their clean-up) in a
    // function of its own, kept out of the operation's body: the counting canvas then enters
    // and leaves an operation without the stack frame that clean-up would need.
    template <class... TArgs>
    __attribute__((always_inline)) inline void Record(const TCHAR* Name, INT Slot, const TArgs&... Args) {
        CallCount++;
        if (__builtin_expect(Recording(), 0)) KeepCallOf(Name, Slot, Args...);
    }
    template <class... TArgs>
    __attribute__((noinline, cold)) void KeepCallOf(const TCHAR* Name, INT Slot, const TArgs&... Args) {
        KeepCall(Name, Slot, {FCanvasArg(Args)...});
    }
    void KeepCall(const TCHAR* Name, INT Slot, std::initializer_list<FCanvasArg> Args);
    struct FLayoutCache;
    // One layout cache for every canvas: a layout depends on the text, the font and the box,
    // not on the canvas, and a text is often measured on the viewport's canvas and drawn on
    // another. Made on first use and kept for the process (a canvas may draw while the
    // process exits).
    static FLayoutCache* GLayoutCache;
    // Lays the text out through the layout cache (see LayoutText).
    INT LayoutTextUncached(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap, INT FirstLineOffset,
                           UBOOL bEmoticons, TArray<FTextLine>& OutLines);
    // Empties every font slot, unloading and destroying the fonts the canvas owns.
    void ReleaseOwnedFonts();
    // Lays the Len characters of S out into lines (see DrawText); returns the line height.
    // A layout is kept per text, font, box width and flags, and reused while no font's
    // glyphs change (UQ5Font::GlyphGeneration).
    INT LayoutText(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap, INT FirstLineOffset,
                   UBOOL bEmoticons, TArray<FTextLine>& OutLines);
    // The text as laid out, OutLen characters: MaxChars applied, Thai text converted to cell
    // order. Points into Text when nothing changes, else into the canvas's scratch string
    // (valid until the next call).
    const TCHAR* PrepareText(const TCHAR* Text, INT MaxChars, INT& OutLen);
    // A layout as the cache holds it: the lines are read in place, valid until the next
    // layout is made.
    struct FLaidOutText {
        INT LineHeight = 0, NumLines = 0, Widest = 0;
        const FTextLine* Lines = nullptr;
    };
    // LayoutText without copying the lines: Out reads them from the cache, or from Scratch
    // when the layout is not kept.
    void LayoutTextKept(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap, INT FirstLineOffset,
                        UBOOL bEmoticons, TArray<FTextLine>& Scratch, FLaidOutText& Out);
    // PrepareText and LayoutText together: OutText and OutLen as PrepareText gives them, and
    // the layout. A text asked for again from the same address (measured, then drawn, frame
    // after frame) is only compared with the layout found for it there last time.
    void PrepareAndLayout(const TCHAR* Text, INT MaxChars, UQ5Font* Font, INT BoxWidth, UBOOL bWrap,
                          INT FirstLineOffset, UBOOL bEmoticons, const TCHAR*& OutText, INT& OutLen,
                          FLaidOutText& Out);
    void DrawGlyph(INT X, INT Y, const INT* Glyph, UTexture* Page, FColor Color, INT ClipRight);

    // Consecutive texels of a texture row: destination offset, first texel, count.
    struct FTexelRun {
        INT Offset = 0, Src = 0, Len = 0;
    };

    ECanvasMode Mode = CANVAS_Pixels;
    UBOOL bRecordCalls = 0;
    INT bTextAnim = 0;
    FLOAT TextAnimSpeed = 0.f;
    // Scratch kept from call to call, so drawing and measuring allocate nothing once warm.
    TArray<INT> ColumnScratch;
    TArray<FTexelRun> RunScratch;
    TArray<FColor> RowScratch;
    TArray<INT> WidthScratch;
    TArray<BYTE> JoinedScratch;
    TArray<FTextLine> LineScratch;
    FString TextScratch;
    UQ5Font* Fonts[CANVAS_MAX_FONTS] = {};
    UBOOL FontOwned[CANVAS_MAX_FONTS] = {};
    TArray<FFadingText> FadingTexts;
};
