// The drawing device (see ZGDevice.h).
#include "ZGDevice.h"
#include "ZKeptTextSize.h"

#include <memory>
#include <new>
#include <string>
#include <vector>

#include "UnMem.h"
#include "UnTextMatch.h"
#include "ZConsoleServices.h"

namespace {

// The digit strips: cell size and texture name per kind.
struct FDigitKind {
    INT CellWidth;
    INT CellHeight;
    const TCHAR* TextureName;
};
const FDigitKind GDigitKinds[GDD_Max] = {
    {5, 5, TEXT("TOV.cbui13")},
    {8, 8, TEXT("Q5UI.Velpane.Number")},
    {11, 14, TEXT("Q5UI_VD3.Etc.XLargeNumber")},
};

// Module-wide wrap state: one text is wrapped at a time, first line then next lines. The
// buffers keep their room between texts, so ordinary texts allocate nothing; a text longer
// than the usual room makes them grow instead of being cut or overrun.
struct FWrapState {
    std::vector<TCHAR> Text;  // the text being wrapped, terminated
    std::vector<TCHAR> Line;  // the line handed out, terminated
    INT Length = 0;
    INT Position = 0;

    void Reserve() {
        if (Text.capacity() < GDEVICE_WRAP_BUFFER) Text.reserve(GDEVICE_WRAP_BUFFER);
        if (Line.capacity() < GDEVICE_WRAP_BUFFER) Line.reserve(GDEVICE_WRAP_BUFFER);
    }
    void SetText(const TCHAR* Src, INT Len) {
        Reserve();
        Text.assign(Src, Src + Len);
        Text.push_back(0);
        Length = Len;
        Position = 0;
    }
    // Room for a line of up to Len characters and its terminator.
    TCHAR* LineRoom(INT Len) {
        Reserve();
        if ((INT)Line.size() < Len + 1) Line.resize((size_t)Len + 1);
        return Line.data();
    }
};
FWrapState GWrap;

// The device whose paint of a window runs (SetPaintingWindow), if any: the text services are
// static, and measure through the painting window's memo while it paints.
ZCGDevice* GPaintingDevice = nullptr;

// A + B held to +-GDeviceMaxCoord: a window may give any place and size, and the canvas
// takes whatever lies off its surface. Two places held there differ by less than the INT
// range, so a push's step always fits.
constexpr INT GDeviceMaxCoord = (1 << 30) - 1;
INT GDeviceAdd(INT A, INT B) {
    const SQWORD V = (SQWORD)A + B;
    // One unsigned compare for the usual sum, which lies inside the range.
    if (__builtin_expect((QWORD)(V + GDeviceMaxCoord) <= (QWORD)2 * GDeviceMaxCoord, 1)) return (INT)V;
    return V > 0 ? GDeviceMaxCoord : -GDeviceMaxCoord;
}

// The measuring canvas of the paint pass that runs (FPaintPass), if one does.
UCanvas* GPassCanvas = nullptr;
UBOOL GInPaintPass = 0;
UCanvas* FindViewportCanvas() {
    if (GConsoleServices) {
        if (UCanvas* C = GConsoleServices->GetCanvasPointer()) return C;
    }
    return UCanvas::GetViewportCanvas();
}
// ZCGDevice::GetViewportCanvas, here for the draws and measures of a paint to have inline.
inline UCanvas* GDeviceMeasuringCanvas() { return GInPaintPass ? GPassCanvas : FindViewportCanvas(); }

// The English line breaker, made by Initialize when the language is English.
FQ5TextAlignParser* GTextAlignParser = nullptr;

INT TextLength(const TCHAR* Text) {
    INT N = 0;
    while (Text[N]) N++;
    return N;
}

// The bitmap font in exactly that slot of the canvas (no fallback to slot 0).
UQ5Font* SlotFont(UCanvas* Canvas, INT FontSlot) { return Canvas ? Canvas->GetFontExact(FontSlot) : nullptr; }

INT GlyphWidthOf(UQ5Font* Font, TCHAR C) {
    if (!Font || !C) return 0;
    return Font->GlyphWidth(C);
}

// Width of one Thai display cell: a lone character alone; else the base plus its
// following vowel, or the following vowel alone, or a stray mark.
INT ThaiCellWidth(UQ5Font* Font, const ThaiCharacter& Cell) {
    if (Cell.Chars[7]) return GlyphWidthOf(Font, Cell.Chars[7]);
    INT W = 0;
    if (Cell.Chars[1]) {
        W += GlyphWidthOf(Font, Cell.Chars[1]);
        if (Cell.Chars[0]) W += GlyphWidthOf(Font, Cell.Chars[0]);
    } else if (Cell.Chars[0]) {
        W += GlyphWidthOf(Font, Cell.Chars[0]);
    } else if (Cell.Chars[5]) {
        W += GlyphWidthOf(Font, Cell.Chars[5]);
    }
    return W;
}

// The next line of the wrap text in Thai display cells.
const TCHAR* NextThaiLine(UCanvas* Canvas, UQ5Font* Font, INT Width, UBOOL bFirst) {
    TArray<ThaiCharacter> Cells;
    FString Converted;
    const TCHAR* Rest = GWrap.Text.data() + GWrap.Position;
    Canvas->MakeThaiCharArray(Rest, Cells, Converted);
    if (bFirst) {
        // The converted text (cell order) is what the lines are cut from.
        GWrap.SetText(*Converted, Converted.Len());
    }
    SQWORD Sum = 0;  // 64 bits: a long line of wide cells cannot wrap round
    INT Covered = 0;
    for (INT i = 0; i < Cells.Num(); i++) {
        const ThaiCharacter& Cell = Cells(i);
        const TCHAR Single = Cell.Chars[7];
        UBOOL bEndLine = 0;
        if (Single && Single < 0x20) {
            // Control characters take no room; a line feed ends the line.
            bEndLine = Single == '\n';
        } else {
            const INT W = ThaiCellWidth(Font, Cell);
            if (Sum + W > (SQWORD)(DWORD)Width) break;
            Sum += W;
        }
        const INT Count = Cell.GetCharCount();
        GWrap.Position += Count;
        Covered += Count;
        if (bEndLine) break;
    }
    const INT Available = Converted.Len();
    if (Covered > Available) Covered = Available;
    if (GWrap.Position > GWrap.Length) GWrap.Position = GWrap.Length;
    if (Covered <= 0) return nullptr;
    TCHAR* Out = GWrap.LineRoom(Covered);
    appMemcpy(Out, *Converted, (size_t)Covered * sizeof(TCHAR));
    Out[Covered] = 0;
    return Out;
}

// The next line of the wrap text. Text of the scripts written without blanks breaks between
// any two characters; a word of other letters (English words and numbers in a Japanese or
// Korean line) breaks at a blank or next to such a character, and between two of its own
// characters only when it is wider than a whole line.
const TCHAR* NextPlainLine(UQ5Font* Font, INT Width) {
    TCHAR* Out = GWrap.LineRoom(GWrap.Length - GWrap.Position);
    INT Copied = 0;
    QWORD Running = 0;  // 64 bits: the sum never wraps round past the width
    // The last place in the line a break may come (read position and characters copied then),
    // and the character drawn before the current one.
    INT BreakPosition = -1, BreakCopied = 0;
    TCHAR Before = 0;
    auto IsBlank = [](TCHAR C) { return C == ' ' || C == '\t' || C == 0x3000; };
    while (GWrap.Position < GWrap.Length) {
        const TCHAR C = GWrap.Text[GWrap.Position];
        if (C == '\r') {
            Out[Copied++] = C;
            GWrap.Position++;
            continue;
        }
        if (C == '\n') {
            Out[Copied++] = C;
            GWrap.Position++;
            break;
        }
        if (C < 0x20) {
            GWrap.Position++;
            continue;
        }
        const UBOOL bBreakBefore = !Before || IsBlank(Before) || IsBlank(C) || appIsWideChar(C) || appIsWideChar(Before);
        Running += (QWORD)(DWORD)GlyphWidthOf(Font, C);
        if (Running > (QWORD)(DWORD)Width) {
            // Inside a word that began on this line: the word goes to the next line whole.
            if (!bBreakBefore && BreakPosition >= 0 && BreakCopied > 0) {
                GWrap.Position = BreakPosition;
                Copied = BreakCopied;
            }
            break;
        }
        if (bBreakBefore) {
            BreakPosition = GWrap.Position;
            BreakCopied = Copied;
        }
        Out[Copied++] = C;
        GWrap.Position++;
        Before = C;
    }
    Out[Copied] = 0;
    return Copied ? Out : nullptr;
}

}  // namespace

// ---- Set-up -----------------------------------------------------------------------------

ZCGDevice::ZCGDevice() {}

ZCGDevice::~ZCGDevice() {
    ConditionalDestroy();
    if (GPaintingDevice == this) GPaintingDevice = nullptr;
}

void ZCGDevice::Destroy() {
    guard(ZCGDevice::Destroy);
    ZCObject::Destroy();
    if (GTextAlignParser) {
        GTextAlignParser->Clear();
        GTextAlignParser->~FQ5TextAlignParser();
        GMalloc->Free(GTextAlignParser);
        GTextAlignParser = nullptr;
    }
    m_pCanvas = nullptr;
    unguard;
}

void ZCGDevice::Initialize() {
    guard(ZCGDevice::Initialize);
    for (INT Kind = 0; Kind < GDD_Max; Kind++) m_pDigitTexture[Kind] = LoadTexture(GDigitKinds[Kind].TextureName, 1);
    if (GLanguageType == LANG_English && !GTextAlignParser) {
        void* Mem = GMalloc->Malloc(sizeof(FQ5TextAlignParser), TEXT("new"));
        GTextAlignParser = new (Mem) FQ5TextAlignParser();
    }
    unguard;
}

INT ZCGDevice::SetCanvas(UCanvas* InCanvas) {
    m_pCanvas = InCanvas;
    return 1;
}

void ZCGDevice::ReleaseCanvas() {
    m_pCanvas = nullptr;
    SetPaintingWindow(nullptr);
}

UTexture* ZCGDevice::GetDigitTexture(INT Kind) const {
    return Kind >= 0 && Kind < GDD_Max ? m_pDigitTexture[Kind] : nullptr;
}

INT ZCGDevice::GetDigitTextWidth(INT Kind, const TCHAR* Text) {
    if (!Text || Kind < 0 || Kind >= GDD_Max) return 0;
    return appTextExtent((SQWORD)appStrlen(Text) * GDigitKinds[Kind].CellWidth);
}

FString ZCGDevice::FitTextToWidth(const TCHAR* Text, INT Width, INT FontSlot) {
    guard(ZCGDevice::FitTextToWidth);
    if (!Text) return FString();
    auto WidthOf = [FontSlot](const FString& S) {
        FTextSize Size;
        GetTextSize(&Size, *S, 0, 0, 0, nullptr, 0, FontSlot);
        return Size.Width;
    };
    const FString Whole(Text);
    if (!GetViewportCanvas() || WidthOf(Whole) <= Width) return Whole;
    // The longest beginning that fits with the marker: widths grow with the length, so a
    // binary search finds it in a few measurements.
    const FString Marker(TEXT("..."));
    INT Lo = 0, Hi = Whole.Len() - 1;
    while (Lo < Hi) {
        const INT Mid = (Lo + Hi + 1) / 2;
        if (WidthOf(Whole.Left(Mid) + Marker) <= Width) Lo = Mid;
        else Hi = Mid - 1;
    }
    if (Lo > 0 || WidthOf(Marker) <= Width) return Whole.Left(Lo) + Marker;
    INT Dots = Marker.Len();
    while (Dots > 0 && WidthOf(Marker.Left(Dots)) > Width) Dots--;
    return Marker.Left(Dots);
    unguard;
}

FQ5TextAlignParser* ZCGDevice::GetTextAlignParser() { return GTextAlignParser; }

// ---- Origin -----------------------------------------------------------------------------

void ZCGDevice::SetOrigin(INT X, INT Y) {
    m_nOriginX = GDeviceAdd(X, 0);
    m_nOriginY = GDeviceAdd(Y, 0);
    m_nLineStartX = m_nOriginX;
    m_nDrawnTop = m_nOriginY;
    m_nDrawnBottom = 0;
}

void ZCGDevice::PushOrigin(INT DX, INT DY) {
    FOriginStep Step;
    const INT OldX = m_nOriginX, OldY = m_nOriginY;
    m_nOriginX = GDeviceAdd(m_nOriginX, DX);
    m_nOriginY = GDeviceAdd(m_nOriginY, DY);
    Step.DX = m_nOriginX - OldX;
    Step.DY = m_nOriginY - OldY;
    m_OriginStack.AddItem(Step);
}

INT ZCGDevice::PopOrigin() {
    // A pop without a matching push is a caller's slip: the origin stays where it is.
    if (m_OriginStack.Num() == 0) return 0;
    const FOriginStep Step = m_OriginStack.Last();
    m_OriginStack.Remove(m_OriginStack.Num() - 1);
    m_nOriginX = GDeviceAdd(m_nOriginX, -Step.DX);
    m_nOriginY = GDeviceAdd(m_nOriginY, -Step.DY);
    return m_OriginStack.Num();
}

void ZCGDevice::AddExtent(INT AbsY, INT Height) {
    const INT Bottom = GDeviceAdd(AbsY, Height);
    if (Bottom > m_nDrawnBottom) m_nDrawnBottom = Bottom;
    if (AbsY < m_nDrawnTop) m_nDrawnTop = AbsY;
}

// ---- Alpha ------------------------------------------------------------------------------

BYTE ZCGDevice::GetFinalAlpha(BYTE Alpha) const { return Alpha != 255 ? Alpha : m_FullFinalAlpha; }

// ---- Clip -------------------------------------------------------------------------------

void ZCGDevice::SetClip(INT X, INT Y, INT Width, INT Height) {
    guard(ZCGDevice::SetClip);
    if (!m_pCanvas) return;
    if (!m_bBaseClip) {
        m_pCanvas->SetClip(X, Y, Width, Height);
        return;
    }
    const ZCRect& B = m_BaseClipRect;
    const INT ClipX = Max(X, B.X);
    const INT ClipY = Max(Y, B.Y);
    const FLOAT Right = Min((FLOAT)X + (FLOAT)Width, (FLOAT)B.X + B.Width);
    const FLOAT Bottom = Min((FLOAT)Y + (FLOAT)Height, (FLOAT)B.Y + B.Height);
    m_pCanvas->SetClip(ClipX, ClipY, (INT)(Right - (FLOAT)ClipX), (INT)(Bottom - (FLOAT)ClipY));
    unguard;
}

void ZCGDevice::SetClip(INT X, INT Y, FLOAT Width, FLOAT Height) { SetClip(X, Y, (INT)Width, (INT)Height); }

void ZCGDevice::ReleaseClip() {
    if (m_pCanvas) m_pCanvas->ReleaseClip();
}

void ZCGDevice::SetBaseClip(ZCRect Rect, ZCWndHandle* Owner) {
    // Nested base clips keep the outer one.
    if (m_bBaseClip) return;
    m_BaseClipRect = Rect;
    m_pBaseClipOwner = Owner;
    m_bBaseClip = 1;
}

void ZCGDevice::ReleaseBaseClip(ZCWndHandle* Owner) {
    if (m_bBaseClip && Owner == m_pBaseClipOwner) {
        m_bBaseClip = 0;
        m_pBaseClipOwner = nullptr;
    }
}

// ---- Texts a window measured -------------------------------------------------------------

// One text a window measured (itself, or by drawing it) in its last paint, at one place in
// the order of its measures: what it was measured with and what that gave. A window measures
// the same texts frame after frame, most of them from the same buffers, and comparing a text
// with the copy kept here costs less than measuring it on the viewport canvas again. The
// measure depends on the text, the box, the flags and the slot's font on that canvas; any
// font change moves UQ5Font::GlyphGeneration on, which makes every kept measure stale.
//
// A record is one cache line, and a window's records lie side by side, held by its handle
// record (which the paint reads anyway) without a header between: a text found again reads
// its record's line and its copy's, and every paint of every window finds its texts again.
struct alignas(64) FPaintText {
    const TCHAR* Text = nullptr;
    UCanvas* Canvas = nullptr;
    DWORD Generation = 0;
    INT P3 = 0, P4 = 0, P5 = 0, P7 = 0, P8 = 0;
    FTextSize Size;
    INT EndOffset = 0;
    INT Len = 0;                    // the characters of the copy
    std::unique_ptr<TCHAR[]> Copy;  // the text: Len characters and a terminator, in a room of Room(Len)

    // The room a copy of Len characters takes: whole groups of eight, the terminator
    // included, so that the text compare's eight-character reads of a short text stay inside.
    static size_t Room(size_t Len) { return (Len + 8) & ~(size_t)7; }
    void KeepCopy(const TCHAR* InText) {
        const size_t N = appStrlen(InText);
        if (!Copy || Room(N) != Room((size_t)Len)) Copy.reset(new TCHAR[Room(N)]);
        appMemcpy(Copy.get(), InText, (N + 1) * sizeof(TCHAR));
        Len = (INT)N;
    }

    // Inline whole where a paint measures: a hit is most measures, and the text compare is most
    // of a hit.
    UBOOL Matches(const TCHAR* InText, UCanvas* InCanvas, INT InP3, INT InP4,
                                                 INT InP5, INT InP7, INT InP8) const {
        if (InText != Text || InCanvas != Canvas || Generation != UQ5Font::GlyphGeneration() || InP3 != P3 ||
            InP4 != P4 || InP5 != P5 || InP7 != P7 || InP8 != P8)
            return 0;
        // The copy has no terminator inside it, so a shorter InText differs at its end.
        return appTextMatchesKept(InText, Copy.get(), (size_t)Len);
    }
};
static_assert(sizeof(FPaintText) == 64, "a kept measure is one cache line");
// Past this many measures in one paint, the rest are measured each time.
enum { PaintTextsMax = 256 };

void FreePaintTextMemo(FPaintText* Texts, INT Num) {
    for (INT i = 0; i < Num; i++) Texts[i].~FPaintText();
    ::operator delete(Texts, std::align_val_t(alignof(FPaintText)));
}

void ZCGDevice::SetPaintingWindow(ZCWndHandle* Handle, INT MeasureIndex) {
    m_pPaintingWnd = Handle;
    m_nPaintMeasureIndex = MeasureIndex;
    if (Handle) GPaintingDevice = this;
    else if (GPaintingDevice == this) GPaintingDevice = nullptr;
}

// The usual case, inline in the draws and measures of a paint (they are flattened): the
// window's handle holds a record at this place of its order. A record is made by
// MeasureInPaintNew.
INT ZCGDevice::MeasureInPaint(UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5,
                                     INT P7, INT P8) {
    ZCWndHandle* const Painting = m_pPaintingWnd;
    const INT Index = m_nPaintMeasureIndex;
    if (Painting && Painting->m_bRegistered && (unsigned)Index < (unsigned)Painting->m_nPaintTexts) {
        FPaintText& Kept = Painting->m_pPaintTexts[Index];
        m_nPaintMeasureIndex = Index + 1;
        if (Kept.Matches(Text, Canvas, P3, P4, P5, P7, P8)) {
            if (Out) *Out = Kept.Size;
            return Kept.EndOffset;
        }
        return MeasureAndKeep(&Kept, Canvas, Out, Text, P3, P4, P5, P7, P8);
    }
    return MeasureInPaintNew(Canvas, Out, Text, P3, P4, P5, P7, P8);
}

__attribute__((noinline)) INT ZCGDevice::MeasureInPaintNew(UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5, INT P7,
                                 INT P8) {
    // The kept record of this measure; none once the window's registration has ended (its
    // record keeps nothing more) or past the most kept.
    ZCWndHandle* Painting = m_pPaintingWnd;
    FPaintText* Kept = nullptr;
    const INT Index = m_nPaintMeasureIndex;
    if (Painting && Painting->m_bRegistered && Index >= 0 && Index < PaintTextsMax) {
        if (Index >= Painting->m_nPaintTexts) {
            // The window measures more texts than it did: its records move to a run twice as long
            // (up to the most kept), so a first paint of many texts moves them a few times, not
            // once a text. The records past the last measure are empty and match no text.
            const INT Old = Painting->m_nPaintTexts;
            const INT Num = Min<INT>(Max<INT>(Index + 1, 2 * Old), PaintTextsMax);
            FPaintText* Texts = (FPaintText*)::operator new(sizeof(FPaintText) * (size_t)Num,
                                                           std::align_val_t(alignof(FPaintText)));
            for (INT i = 0; i < Old; i++) new (&Texts[i]) FPaintText(std::move(Painting->m_pPaintTexts[i]));
            for (INT i = Old; i < Num; i++) new (&Texts[i]) FPaintText();
            if (Painting->m_pPaintTexts) FreePaintTextMemo(Painting->m_pPaintTexts, Old);
            Painting->m_pPaintTexts = Texts;
            Painting->m_nPaintTexts = Num;
        }
        Kept = &Painting->m_pPaintTexts[Index];
        m_nPaintMeasureIndex = Index + 1;
    }
    if (Kept && Kept->Matches(Text, Canvas, P3, P4, P5, P7, P8)) {
        if (Out) *Out = Kept->Size;
        return Kept->EndOffset;
    }
    return MeasureAndKeep(Kept, Canvas, Out, Text, P3, P4, P5, P7, P8);
}

__attribute__((noinline)) INT ZCGDevice::MeasureAndKeep(FPaintText* Kept, UCanvas* Canvas, FTextSize* Out, const TCHAR* Text, INT P3, INT P4,
                              INT P5, INT P7, INT P8) {
    const DWORD Generation = UQ5Font::GlyphGeneration();
    FTextSize Size;
    const INT EndOffset = Canvas->GetTextSize(Text, &Size, P3, P4, P5, P8, nullptr, P7);
    if (Out) *Out = Size;
    if (!Kept) return EndOffset;
    // Measuring may itself change a font (one set up on first use): nothing is kept then.
    if (Generation != UQ5Font::GlyphGeneration()) {
        Kept->Text = nullptr;
        return EndOffset;
    }
    Kept->Text = Text;
    Kept->Canvas = Canvas;
    Kept->Generation = Generation;
    Kept->P3 = P3, Kept->P4 = P4, Kept->P5 = P5, Kept->P7 = P7, Kept->P8 = P8;
    Kept->Size = Size;
    Kept->EndOffset = EndOffset;
    Kept->KeepCopy(Text);
    return EndOffset;
}

// ---- A control's kept title size ------------------------------------------------------------

void FKeptTextSize::Measure(const TCHAR* Text, INT FontSlot, INT& Width, INT& Height) {
    UCanvas* Canvas = ZCGDevice::GetViewportCanvas();
    const DWORD Generation = UQ5Font::GlyphGeneration();
    if (m_bKept && Canvas == m_pCanvas && Generation == m_Generation && FontSlot == m_FontSlot &&
        appTextMatchesKept(Text, *m_Text, (size_t)m_Text.Len())) {
        Width = m_Width;
        Height = m_Height;
        return;
    }
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text, 0, 0, 0, nullptr, 0, FontSlot);
    Width = Size.Width;
    Height = Size.Height;
    // Nothing is kept without a canvas (nothing was measured) or when measuring changed a font.
    m_bKept = Canvas && Generation == UQ5Font::GlyphGeneration();
    if (!m_bKept) return;
    m_Text = Text;
    m_pCanvas = Canvas;
    m_Generation = Generation;
    m_FontSlot = FontSlot;
    m_Width = Size.Width;
    m_Height = Size.Height;
}

// ---- Draws ------------------------------------------------------------------------------

UBOOL ZCGDevice::CanDrawTexture(UMaterial* Texture) const {
    if (!m_pCanvas || !Texture) return 0;
    // MaterialUSize() != 0 || MaterialVSize() != 0, with the texture both measure asked for once.
    const UTexture* Shown = Texture->GetDrawTexture();
    return Shown && (Shown->USize != 0 || Shown->VSize != 0);
}

// Flattened, as GetTextSize is: the kept measure and its text compare are inline, which the
// compiler's estimate alone does not do (it takes the compare for a rare path).
__attribute__((flatten)) INT ZCGDevice::DrawTextW(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A5, INT A6, INT A7, INT A8, INT A9,
                         INT A10, INT A11, INT A12, INT A13, INT A14, INT A15, INT A16) {
    guard(ZCGDevice::DrawTextW);
    (void)A15;
    if (!m_pCanvas || !Text) return 0;
    // Measured as it is drawn: the box width, the wrap flag and the font slot of the draw.
    FTextSize Size;
    if (GPaintingDevice == this) {
        if (UCanvas* Measurer = GDeviceMeasuringCanvas()) MeasureInPaint(Measurer, &Size, Text, A5, 0, A6, 0, A8);
    } else {
        GetTextSize(&Size, Text, A5, 0, A6, nullptr, 0, A8);
    }
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    const DWORD FinalColor = Color & m_TextColorMask;  // the alpha byte ANDed with GetFinalAlpha(255)
    const INT Drawn = m_pCanvas->DrawText(AbsX, AbsY, FinalColor, Text, 0, A5, A6, 0.f, A7, A8, A9, A10, A11, A12,
                                          A13, A14, 0, 0, 0, A16);
    m_nLastTextHeight = Size.Height;
    AddExtent(AbsY, Size.Height);
    return Drawn;
    unguard;
}

INT ZCGDevice::DrawHtmlText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A5, INT A6, INT A7, INT A8, INT A9,
                            INT A10, INT A11, INT A12, INT A13) {
    guard(ZCGDevice::DrawHtmlText);
    (void)A13;
    if (!m_pCanvas || !Text) return 0;
    FTextSize Size;
    GetTextSize(&Size, Text, A5, 0, A6, nullptr, 0, A8);
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    const INT Drawn = m_pCanvas->DrawText(AbsX, AbsY, Color, Text, 0, A5, A6, 0.f, A7, A8, A9, A10, A11, 1,
                                          m_nOriginX - m_nLineStartX, 1, A12, 0, 0, -1);
    m_nLastTextHeight = Size.Height;
    AddExtent(AbsY, Size.Height);
    return Drawn;
    unguard;
}

INT ZCGDevice::DrawHtmlTextRanges(INT X, INT Y, const TCHAR* Text, INT WrapWidth, INT FontSlot, INT StartOffset,
                                  const FCanvasColorRange* Ranges, INT NumRanges, DWORD Color, UBOOL bLink,
                                  DWORD LinkColor) {
    guard(ZCGDevice::DrawHtmlTextRanges);
    if (!m_pCanvas || !Text) return 0;
    FTextSize Size;
    GetTextSize(&Size, Text, WrapWidth, 0, WrapWidth > 0, nullptr, StartOffset, FontSlot);
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    const INT Drawn = m_pCanvas->DrawRangedText(AbsX, AbsY, bLink ? LinkColor : Color, Text, WrapWidth, FontSlot,
                                                StartOffset, Ranges, NumRanges);
    m_nLastTextHeight = Size.Height;
    AddExtent(AbsY, Size.Height);
    return Drawn;
    unguard;
}

void ZCGDevice::FillRect(INT X, INT Y, INT Width, INT Height, DWORD Color) {
    guard(ZCGDevice::FillRect);
    if (!m_pCanvas) return;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    m_pCanvas->FillRect(AbsX, AbsY, Width, Height, UTexture::LoadByName(TEXT("Default.WhiteTexture")), Color);
    AddExtent(AbsY, Height);
    unguard;
}

void ZCGDevice::DrawTextureColor(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL,
                                 UMaterial* Texture, DWORD Color) {
    guard(ZCGDevice::DrawTextureColor);
    if (!CanDrawTexture(Texture)) return;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    m_pCanvas->DrawTextureColor(AbsX, AbsY, Width, Height, (FLOAT)U, (FLOAT)V, (FLOAT)UL, (FLOAT)VL, Texture, Color);
    AddExtent(AbsY, Height);
    unguard;
}

void ZCGDevice::DrawTextureRect(INT X, INT Y, INT Width, INT Height, UMaterial* Texture, INT A6, BYTE Alpha) {
    guard(ZCGDevice::DrawTextureRect);
    if (!CanDrawTexture(Texture)) return;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    m_pCanvas->DrawTextureRect(AbsX, AbsY, Width, Height, Texture, A6, GetFinalAlpha(Alpha));
    AddExtent(AbsY, Height);
    unguard;
}

void ZCGDevice::DrawTextureTiled(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL,
                                 UMaterial* Texture, BYTE Alpha) {
    guard(ZCGDevice::DrawTextureTiled);
    if (!CanDrawTexture(Texture)) return;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    m_pCanvas->DrawTile(AbsX, AbsY, Width, Height, U, V, UL, VL, Texture, GetFinalAlpha(Alpha));
    AddExtent(AbsY, Height);
    unguard;
}

void ZCGDevice::DrawTexture(INT X, INT Y, INT Width, INT Height, INT U, INT V, INT UL, INT VL, UMaterial* Texture,
                            BYTE Alpha, INT Flag) {
    guard(ZCGDevice::DrawTexture);
    if (!CanDrawTexture(Texture)) return;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    m_pCanvas->DrawTexture(AbsX, AbsY, Width, Height, (FLOAT)U, (FLOAT)V, (FLOAT)UL, (FLOAT)VL, Texture,
                           GetFinalAlpha(Alpha), Flag);
    AddExtent(AbsY, Height);
    unguard;
}

INT ZCGDevice::DrawCrest(INT X, INT Y, UTexture* Crest, INT Width) {
    if (!CanDrawTexture(Crest)) return 0;
    const INT AbsX = GDeviceAdd(m_nOriginX, X);
    const INT AbsY = GDeviceAdd(m_nOriginY, Y);
    // The crest sits 4 texels down its texture; it is always drawn opaque.
    m_pCanvas->DrawTexture(AbsX, AbsY, Width, 12, 0.f, 4.f, (FLOAT)Width, 12.f, Crest, 255, 1);
    AddExtent(AbsY, 12);
    return 1;
}

INT ZCGDevice::DrawPledgeCrest(INT X, INT Y, INT ClanID) {
    guard(ZCGDevice::DrawPledgeCrest);
    if (ClanID <= 0 || !GConsoleServices) return 0;
    return DrawCrest(X, Y, GConsoleServices->GetPledgeCrestTexture(ClanID), 16);
    unguard;
}

INT ZCGDevice::DrawAllianceCrest(INT X, INT Y, INT AllianceID) {
    guard(ZCGDevice::DrawAllianceCrest);
    if (AllianceID <= 0 || !GConsoleServices) return 0;
    return DrawCrest(X, Y, GConsoleServices->GetAllyCrestTexture(AllianceID), 8);
    unguard;
}

void ZCGDevice::DrawLine(INT X1, INT Y1, INT X2, INT Y2, DWORD Color, INT A6) {
    guard(ZCGDevice::DrawLine);
    if (!m_pCanvas) return;
    const INT AbsY1 = GDeviceAdd(m_nOriginY, Y1);
    const INT AbsY2 = GDeviceAdd(m_nOriginY, Y2);
    m_pCanvas->DrawLine(GDeviceAdd(m_nOriginX, X1), AbsY1, GDeviceAdd(m_nOriginX, X2), AbsY2, Color, A6);
    AddExtent(AbsY1, 0);
    AddExtent(AbsY2, 0);
    unguard;
}

INT ZCGDevice::DrawSpecialDigit(INT Kind, INT X, INT Y, DWORD Color, const TCHAR* Text, BYTE Alpha) {
    guard(ZCGDevice::DrawSpecialDigit);
    if (!Text || !m_pCanvas) return 0;
    // Only the three strips have a cell size.
    if (Kind < 0 || Kind >= GDD_Max) return 0;
    const FDigitKind& K = GDigitKinds[Kind];
    return m_pCanvas->DrawSpecialDigit(K.CellWidth, K.CellHeight, GDeviceAdd(m_nOriginX, X), GDeviceAdd(m_nOriginY, Y), Color, Text,
                                       m_pDigitTexture[Kind], 255 - Alpha);
    unguard;
}

void ZCGDevice::DrawMinimapLoc(INT X, INT Y, UMaterial* Material, BYTE Alpha) {
    if (!m_pCanvas || !Material) return;
    m_pCanvas->DrawMinimapLoc(GDeviceAdd(m_nOriginX, X), GDeviceAdd(m_nOriginY, Y), Material, GetFinalAlpha(Alpha));
}

void ZCGDevice::DrawViewport(UObject* Scene, INT X, INT Y, INT Width, INT Height) {
    if (!m_pCanvas) return;
    m_pCanvas->DrawViewport(Scene, GDeviceAdd(m_nOriginX, X), GDeviceAdd(m_nOriginY, Y), Width, Height);
}

void ZCGDevice::Draw3DCoordText(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4,
                                INT A5, INT A6) {
    if (!m_pCanvas) return;
    m_pCanvas->Draw3DCoordText(WX, WY, WZ, Color, Text, A3, A4, A5, A6, 0);
}

void ZCGDevice::DrawChatting(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4, INT A5,
                             INT A6, INT A7, INT A8) {
    if (!m_pCanvas) return;
    m_pCanvas->DrawChatting(WX, WY, WZ, Color, Text, A3, A4, A5, A6, A7, A8);
}

void ZCGDevice::DrawRadarBack(DWORD Color) {
    if (m_pCanvas) m_pCanvas->DrawRadarBack(Color);
}

void ZCGDevice::DrawRadarEtc() {
    if (m_pCanvas) m_pCanvas->DrawRadarEtc();
}

void ZCGDevice::DrawRadarTarget(INT X, INT Y) {
    if (m_pCanvas) m_pCanvas->DrawRadarTarget(X, Y);
}

// ---- Text services ----------------------------------------------------------------------

ZCGDevice::FPaintPass::FPaintPass() : m_pOuter(GPassCanvas), m_bOuter(GInPaintPass) {
    GPassCanvas = FindViewportCanvas();
    GInPaintPass = 1;
}

ZCGDevice::FPaintPass::~FPaintPass() {
    GPassCanvas = m_pOuter;
    GInPaintPass = m_bOuter;
}

UCanvas* ZCGDevice::GetViewportCanvas() { return GDeviceMeasuringCanvas(); }

__attribute__((flatten)) INT ZCGDevice::GetTextSize(FTextSize* Out, const TCHAR* Text, INT P3, INT P4, INT P5, void* P6, INT P7, INT P8) {
    guard(ZCGDevice::GetTextSize);
    if (!Text) return 0;
    UCanvas* Canvas = GDeviceMeasuringCanvas();
    if (!Canvas) return 0;
    // While a window paints, what it measured in its last paint is not measured again.
    if (GPaintingDevice && !P6) return GPaintingDevice->MeasureInPaint(Canvas, Out, Text, P3, P4, P5, P7, P8);
    return Canvas->GetTextSize(Text, Out, P3, P4, P5, P8, P6, P7);
    unguard;
}

INT ZCGDevice::GetWidestWord(const TCHAR* Text, INT FontSlot) {
    UCanvas* Canvas = GetViewportCanvas();
    return Canvas && Text ? Canvas->GetWidestWord(Text, FontSlot) : 0;
}

void ZCGDevice::GetCharSize(FTextSize* Out, TCHAR Character, INT FontSlot) {
    guard(ZCGDevice::GetCharSize);
    if (!Out) return;
    Out->Width = 0;
    Out->Height = 0;
    UCanvas* Canvas = GetViewportCanvas();
    if (!Canvas) return;
    if (GIsTrueFontUse) {
        // The true-type path gives the size already scaled by the canvas's factor.
        FLOAT W = 0.f, H = 0.f;
        Canvas->GetTrueTypeCharSize(Character, W, H);
        Out->Width = (INT)W;
        Out->Height = (INT)H;
        return;
    }
    UQ5Font* Font = SlotFont(Canvas, FontSlot);
    const INT* Glyph = Font ? Font->FindGlyph(Character) : nullptr;
    if (!Glyph) return;
    Out->Width = Glyph[2];
    Out->Height = Glyph[3];
    unguard;
}

INT ZCGDevice::LoadFont(INT FontSlot, const TCHAR* TextureName, const TCHAR* GlyphFile) {
    guard(ZCGDevice::LoadFont);
    UCanvas* Canvas = GetViewportCanvas();
    return Canvas ? Canvas->LoadFont(FontSlot, TextureName, GlyphFile) : 0;
    unguard;
}

void ZCGDevice::ReleaseFont(INT FontSlot) {
    guard(ZCGDevice::ReleaseFont);
    if (UCanvas* Canvas = GetViewportCanvas()) Canvas->ReleaseFont(FontSlot);
    unguard;
}

void ZCGDevice::MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted) {
    guard(ZCGDevice::MakeThaiCharArray);
    UCanvas* Canvas = GetViewportCanvas();
    if (Canvas) {
        Canvas->MakeThaiCharArray(Text, OutCells, OutConverted);
    } else {
        OutCells.Empty();
        OutConverted = FString();
    }
    unguard;
}

const TCHAR* ZCGDevice::GetFirstLineString(const TCHAR* Text, INT Width, INT FontSlot) {
    guard(ZCGDevice::GetFirstLineString);
    UCanvas* Canvas = GetViewportCanvas();
    if (!Canvas || !Text) return nullptr;
    UQ5Font* Font = SlotFont(Canvas, FontSlot);
    if (!Font) return nullptr;
    if (GLanguageType == LANG_English && GTextAlignParser) {
        GTextAlignParser->Clear();
        GTextAlignParser->SetParserParam(Text, Width, FontSlot, 0, 0, 1, 0, nullptr, 0);
        return GTextAlignParser->GetLineBuffer();
    }
    if (GLanguageType == LANG_Thai) {
        GWrap.SetText(Text, TextLength(Text));
        return NextThaiLine(Canvas, Font, Width, 1);
    }
    GWrap.SetText(Text, TextLength(Text));
    return NextPlainLine(Font, Width);
    unguard;
}

const TCHAR* ZCGDevice::GetNextLineString(INT Width, INT FontSlot) {
    guard(ZCGDevice::GetNextLineString);
    UCanvas* Canvas = GetViewportCanvas();
    if (!Canvas) return nullptr;
    if (GLanguageType == LANG_English && GTextAlignParser) {
        GTextAlignParser->SetWidthParam(Width);
        return GTextAlignParser->GetLineBuffer();
    }
    UQ5Font* Font = SlotFont(Canvas, FontSlot);
    if (!Font || GWrap.Text.empty() || GWrap.Position >= GWrap.Length) return nullptr;
    if (GLanguageType == LANG_Thai) return NextThaiLine(Canvas, Font, Width, 0);
    return NextPlainLine(Font, Width);
    unguard;
}
