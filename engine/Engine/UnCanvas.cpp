// The software canvas: pixels, recording and counting.
#include "UnCanvas.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CanvasRows.h"
#include "EngineGlobals.h"
#include "UnTextMatch.h"
#include "FQ5TextAlignParser.h"
#include "UnFile.h"
#include "UnFont.h"
#include "UnPNG.h"

IMPLEMENT_CLASS_FULL(UCanvas, UObject, 0, ENGINE_PACKAGE, &UCanvas::InternalConstructor)

namespace {
UCanvas* GViewportCanvas = nullptr;
UBOOL GViewportCanvasExplicit = 0;

// Every canvas made and not yet freed, so a font that goes leaves no slot pointing at it.
// Never destroyed: the libraries' static destructors reach it at the program's end, in
// whatever order they run.
std::vector<UCanvas*>& LiveCanvases() {
    static std::vector<UCanvas*>* List = new std::vector<UCanvas*>;
    return *List;
}

inline BYTE Mul255(INT A, INT B) { return (BYTE)((A * B + 127) / 255); }
inline INT ClampAlpha(INT A) { return A < 0 ? 0 : A > 255 ? 255 : A; }

UTexture* DrawTextureOf(UMaterial* M) {
    UTexture* T = M ? M->GetDrawTexture() : nullptr;
    return (T && T->USize > 0 && T->VSize > 0) ? T : nullptr;
}
}  // namespace

// Layouts already made, by text, font, box width, first-line offset and flags. The same
// texts are measured and drawn frame after frame; a hit copies the lines and allocates
// nothing. Two generations, each an open-addressed table of fixed-size slots with the texts
// and the lines in two arenas beside it, so that a look-up touches a slot, its text and its
// lines and nothing else. New layouts go into the current generation; when it is full (a
// screen of ever-new texts must not grow the cache without end) the older one is emptied
// and becomes the current one, so the layouts made last (a page's texts measured a moment
// ago and about to be drawn) stay. Everything goes when any font's glyphs change.
struct UCanvas::FLayoutCache {
    enum : size_t {
        SlotCount = 1 << 15,  // per generation; a power of two
        MaxEntries = SlotCount / 2,
        MaxTextChars = 1 << 20,
        MaxLines = 1 << 18,
    };
    // The flag of a slot whose text has Thai characters: no caller's text is laid out as it
    // is given when it has them (PrepareText makes cells of it), so such a slot is never a
    // caller's text. Kept among the flags, where a look-up by address (which never asks for
    // it) fails on it with no test of its own.
    enum : INT { FlagsAsked = 3, ThaiFlag = 4 };
    // A slot is one cache line, on a line of its own: a look-up by address reads its set's
    // line, the slot's line and the text's.
    struct alignas(64) FSlot {
        // The key the look-up by address compares first, together. Font null: empty.
        UQ5Font* Font = nullptr;
        INT BoxWidth = 0, FirstLineOffset = 0;
        INT Flags = 0;  // 1 wrap, 2 emoticons, ThaiFlag
        INT TextLen = 0;
        // The text and the lines in the generation's arenas, which never move (see
        // FGeneration).
        const TCHAR* Text = nullptr;
        const FTextLine* Lines = nullptr;
        INT LineCount = 0, LineHeight = 0;
        INT Widest = 0;  // the widest line's width
        size_t Hash = 0;  // 0: empty
    };
    static_assert(sizeof(FSlot) == 64, "a slot is one cache line");
    enum : size_t { NoSlot = ~(size_t)0 };
    // One generation. A slot is named across both by its generation times SlotCount plus its
    // place in the table; the two tables are one array, so a slot's name is its index there.
    // The arenas are given their whole room up front (HasRoomFor keeps them inside it), so
    // they never move and a slot points at its text and lines (the room is only address
    // space until a layout is written into it).
    struct FGeneration {
        FSlot* Slots = nullptr;  // SlotCount, in AllSlots
        std::vector<TCHAR> Texts;
        std::vector<FTextLine> Lines;
        size_t Used = 0;
        FGeneration() {
            Texts.reserve(MaxTextChars);
            Lines.reserve(MaxLines);
        }
        void Clear() {
            if (Used) std::fill(Slots, Slots + SlotCount, FSlot());
            Texts.clear();
            Lines.clear();
            Used = 0;
        }
        UBOOL HasRoomFor(INT Len, INT NumLines) const {
            return Used < MaxEntries && Texts.size() + (size_t)Len <= MaxTextChars &&
                   Lines.size() + (size_t)NumLines <= MaxLines;
        }
        // The slot holding the key, or the empty slot where it goes.
        FSlot& Probe(size_t Hash, std::u16string_view Text, UQ5Font* Font, INT BoxWidth, INT FirstLineOffset,
                     INT Flags) {
            for (size_t i = Hash & (SlotCount - 1);; i = (i + 1) & (SlotCount - 1)) {
                FSlot& S = Slots[i];
                if (!S.Hash) return S;
                // Equality only, so the texts are compared as bytes (the character-wise
                // compare of a u16string_view orders and is several times slower).
                if (S.Hash == Hash && S.Font == Font && S.BoxWidth == BoxWidth && S.FirstLineOffset == FirstLineOffset &&
                    (S.Flags & FlagsAsked) == Flags && (size_t)S.TextLen == Text.size() &&
                    memcmp(S.Text, Text.data(), Text.size() * sizeof(TCHAR)) == 0)
                    return S;
            }
        }
    };
    std::unique_ptr<FSlot[]> AllSlots;  // both generations' tables
    FGeneration Generations[2];
    size_t Current = 0;  // the generation new layouts go into
    DWORD Generation = 0;
    // The slot of the last text laid out (NoSlot when it was not kept).
    size_t LastSlot = NoSlot;
    // The slots callers' texts were last found in, by the texts' addresses. Windows measure
    // and draw their texts from the same buffers frame after frame (and a text is measured,
    // then drawn), so a text is first compared with the slots its address names, and prepared
    // and hashed only when none is its layout. Addresses fall into sets of eight (one cache
    // line); one text may have several layouts there (measured in one box, drawn in another).
    // A frame visits its texts in the same order every time, and a set holding more of them
    // than it has ways would lose each one just before it is looked for again: with four ways
    // a screen of a few thousand texts lost a fifth of them every frame. So a way keeps only
    // the low half of the address, which is enough to tell a set's texts apart. An entry is
    // only a hint either way: the slot's key and text are compared in full before it is used.
    // A set keeps its tags apart from its slots, so the ways holding a tag are found by
    // comparing all eight tags at once.
    enum : size_t { AddressSets = 1 << 11, AddressWays = 8 };
    enum : DWORD { NoAddressSlot = ~(DWORD)0 };
    struct alignas(64) FAddressSet {
        // Way w, the newest first: the tag (the address's low 32 bits) and the slot.
        DWORD Tags[AddressWays] = {};
        DWORD Slots[AddressWays] = {NoAddressSlot, NoAddressSlot, NoAddressSlot, NoAddressSlot,
                                    NoAddressSlot, NoAddressSlot, NoAddressSlot, NoAddressSlot};
        // Bit w set when way w has the tag.
        unsigned WaysTagged(DWORD Tag) const {
#if defined(__SSE2__)
            const __m128i T = _mm_set1_epi32((int)Tag);
            const __m128i Lo = _mm_cmpeq_epi32(_mm_loadu_si128((const __m128i*)Tags), T);
            const __m128i Hi = _mm_cmpeq_epi32(_mm_loadu_si128((const __m128i*)(Tags + 4)), T);
            return (unsigned)_mm_movemask_ps(_mm_castsi128_ps(Lo)) |
                   ((unsigned)_mm_movemask_ps(_mm_castsi128_ps(Hi)) << 4);
#else
            unsigned Mask = 0;
            for (size_t w = 0; w < AddressWays; w++) Mask |= (unsigned)(Tags[w] == Tag) << w;
            return Mask;
#endif
        }
    };
    static_assert(sizeof(FAddressSet) == 64, "an address set is one cache line");
    static DWORD AddressTag(const TCHAR* Text) { return (DWORD)(PTRINT)Text; }
    std::vector<FAddressSet> Addresses;

    FLayoutCache()
        : AllSlots(new FSlot[2 * SlotCount]), Generation(UQ5Font::GlyphGeneration()), Addresses(AddressSets) {
        Generations[0].Slots = AllSlots.get();
        Generations[1].Slots = AllSlots.get() + SlotCount;
    }
    void Clear() {
        for (FGeneration& G : Generations) G.Clear();
        LastSlot = NoSlot;
    }
    // Empties the older generation and makes it the current one.
    void Turn() {
        Current ^= 1;
        Generations[Current].Clear();
        LastSlot = NoSlot;
    }
    const FSlot& SlotAt(size_t SlotIndex) const { return AllSlots[SlotIndex]; }
    static size_t AddressIndex(const TCHAR* Text) {
        return (size_t)(((QWORD)(PTRINT)Text * 0x9E3779B97F4A7C15ull) >> 53) & (AddressSets - 1);
    }
    // The slot's layout, its lines read in place (valid until the next layout is kept).
    static void Fill(const FSlot& S, FLaidOutText& Out) {
        Out.LineHeight = S.LineHeight;
        Out.Lines = S.Lines;
        Out.NumLines = S.LineCount;
        Out.Widest = S.Widest;
    }
    // The slot Text's address names, when Text (cut at MaxChars when that is above 0) is that
    // slot's text as given and the layout's key is the same; null otherwise. Font is not
    // null (an empty slot has none). Text is read up to its end and no further.
    __attribute__((always_inline)) const FSlot* MatchAddress(const TCHAR* Text, INT MaxChars, UQ5Font* Font,
                                                             INT BoxWidth, INT FirstLineOffset, INT Flags) const {
        if (Generation != UQ5Font::GlyphGeneration()) return nullptr;
        const FAddressSet& Set = Addresses[AddressIndex(Text)];
        for (unsigned Ways = Set.WaysTagged(AddressTag(Text)); Ways; Ways &= Ways - 1) {
            const DWORD Slot = Set.Slots[__builtin_ctz(Ways)];
            if (Slot != NoAddressSlot && MatchSlot(AllSlots[Slot], Text, MaxChars, Font, BoxWidth, FirstLineOffset, Flags))
                return &AllSlots[Slot];
        }
        return nullptr;
    }
    // Remembers that the caller's text at this address was laid out in the slot: first in its
    // set, the oldest entry of the set giving way.
    void NoteAddress(const TCHAR* Text, size_t SlotIndex) {
        FAddressSet& Set = Addresses[AddressIndex(Text)];
        const DWORD Tag = AddressTag(Text);
        INT Last = AddressWays - 1;
        for (INT w = 0; w < (INT)AddressWays; w++)
            if (Set.Tags[w] == Tag && Set.Slots[w] == (DWORD)SlotIndex) {
                if (w == 0) return;
                Last = w;  // known already: it moves to the front
                break;
            }
        for (INT w = Last; w > 0; w--) {
            Set.Tags[w] = Set.Tags[w - 1];
            Set.Slots[w] = Set.Slots[w - 1];
        }
        Set.Tags[0] = Tag;
        Set.Slots[0] = (DWORD)SlotIndex;
    }
    // An empty slot has no font and a slot of Thai text has ThaiFlag, so neither passes the
    // key's compare with a caller's font and flags.
    static UBOOL MatchSlot(const FSlot& S, const TCHAR* Text, INT MaxChars, UQ5Font* Font, INT BoxWidth,
                           INT FirstLineOffset, INT Flags) {
        if (S.Font != Font || S.BoxWidth != BoxWidth || S.FirstLineOffset != FirstLineOffset || S.Flags != Flags)
            return 0;
        const INT N = S.TextLen;
        if (MaxChars > 0 && N > MaxChars) return 0;
        // The kept text has no terminator inside it, so a shorter Text differs at its end.
        if (!appTextStartsWithKept(Text, S.Text, (size_t)N)) return 0;
        return (MaxChars > 0 && N == MaxChars) || Text[N] == 0;
    }
    static size_t HashOf(std::u16string_view Text, UQ5Font* Font, INT BoxWidth, INT FirstLineOffset, INT Flags) {
        size_t H = std::hash<std::u16string_view>()(Text);
        const size_t Parts[] = {(size_t)Font, (size_t)(DWORD)BoxWidth, (size_t)(DWORD)FirstLineOffset, (size_t)Flags};
        for (size_t P : Parts) H ^= P + 0x9E3779B97F4A7C15ull + (H << 6) + (H >> 2);
        return H ? H : 1;
    }
    // The slot holding the key in either generation, or NoSlot.
    size_t Find(size_t Hash, std::u16string_view Text, UQ5Font* Font, INT BoxWidth, INT FirstLineOffset, INT Flags) {
        for (size_t g : {Current, Current ^ 1}) {
            FGeneration& G = Generations[g];
            if (!G.Used) continue;
            const FSlot& S = G.Probe(Hash, Text, Font, BoxWidth, FirstLineOffset, Flags);
            if (S.Hash) return (size_t)(&S - AllSlots.get());
        }
        return NoSlot;
    }
};

UCanvas::FLayoutCache* UCanvas::GLayoutCache = nullptr;

// ---- Recorded arguments -----------------------------------------------------------------

FString FCanvasArg::ToString() const {
    switch (Kind) {
    case ARG_Int: return appItoa(I);
    case ARG_Float: return FString::Printf(TEXT("%g"), (double)F);
    case ARG_String: return FString(TEXT("\"")) + S + TEXT("\"");
    case ARG_Object:
        return P ? FString(TEXT("<")) + ((UObject*)P)->GetPathName() + TEXT(">") : FString(TEXT("<null>"));
    case ARG_Pointer: return P ? FString(TEXT("<ptr>")) : FString(TEXT("<null>"));
    }
    return FString();
}

FString FCanvasCall::ToString() const {
    FString R = Name + TEXT("(");
    for (INT i = 0; i < Args.Num(); i++) {
        if (i) R += TEXT(", ");
        R += Args[i].ToString();
    }
    return R + TEXT(")");
}

// ---- Life -------------------------------------------------------------------------------

UCanvas::UCanvas() {
    UTexture::StaticInitTextures();
    LiveCanvases().push_back(this);
}

UCanvas::~UCanvas() {
    ReleaseOwnedFonts();
    std::vector<UCanvas*>& Live = LiveCanvases();
    Live.erase(std::remove(Live.begin(), Live.end(), this), Live.end());
    if (GViewportCanvas == this) {
        GViewportCanvas = nullptr;
        GViewportCanvasExplicit = 0;
    }
}

void UCanvas::Destroy() {
    ReleaseOwnedFonts();
    if (GViewportCanvas == this) {
        GViewportCanvas = nullptr;
        GViewportCanvasExplicit = 0;
    }
    UObject::Destroy();
}

void UCanvas::ReleaseOwnedFonts() {
    for (INT i = 0; i < CANVAS_MAX_FONTS; i++) {
        // The slot is emptied first: destroying the font calls ForgetFont on every canvas.
        UQ5Font* Font = Fonts[i];
        const UBOOL bOwned = FontOwned[i];
        Fonts[i] = nullptr;
        FontOwned[i] = 0;
        if (Font && bOwned && !Font->HasAnyFlags(RF_Destroyed)) {
            Font->UnloadFontFile();
            Font->ConditionalDestroy();
        }
    }
}

void UCanvas::ForgetFont(UQ5Font* Font) {
    if (!Font) return;
    UQ5Font::NoteGlyphsChanged();
    for (UCanvas* Canvas : LiveCanvases())
        for (INT i = 0; i < CANVAS_MAX_FONTS; i++)
            if (Canvas->Fonts[i] == Font) {
                Canvas->Fonts[i] = nullptr;
                Canvas->FontOwned[i] = 0;
            }
}

UCanvas* UCanvas::GetViewportCanvas() { return GViewportCanvas; }

void UCanvas::SetViewportCanvas(UCanvas* Canvas) {
    GViewportCanvas = Canvas;
    GViewportCanvasExplicit = Canvas != nullptr;
}

void UCanvas::Init(INT InSizeX, INT InSizeY, ECanvasMode InMode) {
    Mode = InMode;
    SizeX = Max(InSizeX, 0);
    SizeY = Max(InSizeY, 0);
    // Only the pixel canvas holds a surface; the others keep their size for layout.
    Pixels.Empty();
    if (Mode == CANVAS_Pixels) Pixels.Add(SizeX * SizeY);
    ViewportSizeX = SizeX;
    ViewportSizeY = SizeY;
    ClipX = ClipY = 0;
    ClipW = SizeX;
    ClipH = SizeY;
    if (!GViewportCanvas) GViewportCanvas = this;
}

void UCanvas::Clear(FColor C) { CanvasRows::Fill(Pixels.GetData(), Pixels.Num(), C); }

FColor UCanvas::GetPixel(INT X, INT Y) const {
    if (X < 0 || Y < 0 || X >= SizeX || Y >= SizeY || Pixels.Num() != SizeX * SizeY) return FColor(0, 0, 0, 0);
    return Pixels[Y * SizeX + X];
}

UBOOL UCanvas::SaveToPNG(const TCHAR* Filename, UBOOL bAnyFolder) {
    if (Pixels.Num() != SizeX * SizeY || SizeX <= 0 || SizeY <= 0) {
        GLog->Logf(TEXT("Canvas: nothing to save to %s (no pixel surface)"), Filename ? Filename : TEXT(""));
        return 0;
    }
    FString Error;
    if (!appSavePNG(Filename, (const BYTE*)Pixels.GetData(), SizeX, SizeY, Error, bAnyFolder ? (DWORD)FILEWRITE_AnyFolder : 0u)) {
        GWarn->Logf(TEXT("Canvas: cannot save %s: %s"), Filename ? Filename : TEXT(""), *Error);
        return 0;
    }
    return 1;
}

TArray<const FCanvasCall*> UCanvas::FindCalls(const TCHAR* Name) const {
    TArray<const FCanvasCall*> R;
    for (const FCanvasCall& C : Calls)
        if (C.Name == Name) R.AddItem(&C);
    return R;
}

void UCanvas::KeepCall(const TCHAR* Name, INT Slot, std::initializer_list<FCanvasArg> Args) {
    FCanvasCall& C = Calls.GetStd().emplace_back();
    C.Name = Name;
    C.Slot = Slot;
    C.Args.GetStd().assign(Args.begin(), Args.end());
}

// ---- Low-level drawing ------------------------------------------------------------------

void UCanvas::BlendPixel(INT X, INT Y, FColor C) {
    if (X < ClipX || Y < ClipY || X >= ClipX + ClipW || Y >= ClipY + ClipH || C.A == 0) return;
    FColor& D = Pixels[Y * SizeX + X];
    if (C.A == 255) D = C;
    else CanvasRows::BlendPixel(D, C);
}

void UCanvas::FillSolid(INT X, INT Y, INT W, INT H, FColor C) {
    if (!Drawing() || C.A == 0) return;
    const INT X0 = Max(X, ClipX), Y0 = Max(Y, ClipY);
    const INT X1 = Min((SQWORD)X + W, (SQWORD)ClipX + ClipW), Y1 = Min((SQWORD)Y + H, (SQWORD)ClipY + ClipH);
    if (X0 >= X1) return;
    for (INT y = Y0; y < Y1; y++) CanvasRows::BlendSolid(Pixels.GetData() + (size_t)y * SizeX + X0, X1 - X0, C);
}

void UCanvas::DrawRegion(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UTexture* Tex,
                         FColor Modulate, UBOOL bTile) {
    if (!Drawing() || !Tex || W <= 0 || H <= 0 || Modulate.A == 0) return;
    const FColor* Src = Tex->GetDrawPixels();
    if (!Src) return;
    const INT TW = Tex->USize, TH = Tex->VSize;
    const INT X0 = (INT)Max<SQWORD>(X, ClipX), Y0 = (INT)Max<SQWORD>(Y, ClipY);
    const INT X1 = (INT)Min<SQWORD>((SQWORD)X + W, (SQWORD)ClipX + ClipW);
    const INT Y1 = (INT)Min<SQWORD>((SQWORD)Y + H, (SQWORD)ClipY + ClipH);
    if (X0 >= X1 || Y0 >= Y1) return;
    const INT Count = X1 - X0;
    FColor* const Surface = Pixels.GetData();
    auto BlendRow = [&](FColor* Dest, const FColor* Row, INT N) { CanvasRows::BlendModulated(Dest, Row, N, Modulate); };

    // Texels taken one for one and inside the texture (glyphs, buttons, frames drawn at their
    // size): each destination row reads one source row straight through.
    if (!bTile && UL == (FLOAT)W && VL == (FLOAT)H && U == std::floor(U) && V == std::floor(V) && U >= 0.f &&
        V >= 0.f && U + W <= TW && V + H <= TH) {
        const INT SrcX = (INT)U + (X0 - X), SrcY = (INT)V + (Y0 - Y);
        CanvasRows::BlendModulatedRect(Surface + (size_t)Y0 * SizeX + X0, SizeX, Src + (size_t)SrcY * TW + SrcX, TW,
                                       Count, Y1 - Y0, Modulate);
        return;
    }

    // Otherwise the texel column of every destination column, worked out once per call, and
    // the runs of consecutive texels in it (a region wrapping past the texture's edge has a
    // few long ones; a stretched region many short ones, gathered into a row first).
    const INT TileU = bTile ? Max(Abs((INT)UL), 1) : 0, TileV = bTile ? Max(Abs((INT)VL), 1) : 0;
    std::vector<INT>& Columns = ColumnScratch.GetStd();
    Columns.resize((size_t)Count);
    for (INT x = X0; x < X1; x++) {
        INT tx;
        if (bTile) tx = (INT)U + ((x - X) % TileU);
        else tx = (INT)std::floor(U + ((x - X) + 0.5) * (double)UL / W);
        tx %= TW;
        Columns[x - X0] = tx < 0 ? tx + TW : tx;
    }
    std::vector<FTexelRun>& Runs = RunScratch.GetStd();
    Runs.clear();
    for (INT i = 0; i < Count; i++) {
        if (!Runs.empty() && Columns[i] == Runs.back().Src + Runs.back().Len) Runs.back().Len++;
        else Runs.push_back({i, Columns[i], 1});
    }
    const UBOOL bGather = (INT)Runs.size() * 4 > Count;
    std::vector<FColor>& Gathered = RowScratch.GetStd();
    if (bGather) Gathered.resize((size_t)Count);
    for (INT y = Y0; y < Y1; y++) {
        INT ty;
        if (bTile) ty = (INT)V + ((y - Y) % TileV);
        else ty = (INT)std::floor(V + ((y - Y) + 0.5) * (double)VL / H);
        ty %= TH;
        if (ty < 0) ty += TH;
        const FColor* Row = Src + (size_t)ty * TW;
        FColor* Dest = Surface + (size_t)y * SizeX + X0;
        if (bGather) {
            for (INT i = 0; i < Count; i++) Gathered[i] = Row[Columns[i]];
            BlendRow(Dest, Gathered.data(), Count);
        } else {
            for (const FTexelRun& R : Runs) BlendRow(Dest + R.Offset, Row + R.Src, R.Len);
        }
    }
}

// ---- Fonts ------------------------------------------------------------------------------

INT UCanvas::LoadFont(INT Slot, const TCHAR* TextureName, const TCHAR* GlyphFile) {
    Record(TEXT("LoadFont"), 34, Slot, TextureName ? TextureName : TEXT(""), GlyphFile ? GlyphFile : TEXT(""));
    if (Slot < 0 || Slot >= CANVAS_MAX_FONTS) {
        GLog->Logf(TEXT("Canvas: font slot %d is out of range"), Slot);
        return 0;
    }
    SetFont(Slot, nullptr);
    UClass* FontClass = UObject::StaticLoadClass(UQ5Font::StaticClass(), nullptr, *GFontClassName, nullptr, LOAD_NoWarn);
    if (!FontClass) {
        GLog->Logf(TEXT("Canvas: font class %s is not registered; font slot %d stays empty"), *GFontClassName, Slot);
        return 0;
    }
    UQ5Font* Font = (UQ5Font*)UObject::StaticConstructObject(FontClass);
    if (!Font) return 0;
    const TCHAR* File = GlyphFile ? GlyphFile : TEXT("");
    // Font files are content: a FIFO or a device under a font's name must not block the
    // start-up (the font class opens the file itself).
    FString Problem;
    if (FILE* F = appOpenRegularFile(File, nullptr, &Problem)) {
        fclose(F);
    } else {
        GLog->Logf(TEXT("Canvas: font file %s %s; font slot %d stays empty"), File, *Problem, Slot);
        Font->ConditionalDestroy();
        return 0;
    }
    if (Font->LoadFontFile(TextureName ? TextureName : TEXT(""), File) != 0) {
        GLog->Logf(TEXT("Canvas: cannot load font file %s into slot %d"), File, Slot);
        Font->ConditionalDestroy();
        return 0;
    }
    // Whatever the font class accepted, the canvas draws only fonts it can lay out safely.
    FString Why;
    if (!appCheckFontGlyphs(Font, Why)) {
        GWarn->Logf(TEXT("Canvas: font file %s refused: %s; font slot %d stays empty"), File, *Why, Slot);
        Font->UnloadFontFile();
        Font->ConditionalDestroy();
        return 0;
    }
    Fonts[Slot] = Font;
    FontOwned[Slot] = 1;
    UQ5Font::NoteGlyphsChanged();
    return 1;
}

void UCanvas::ReleaseFont(INT Slot) {
    Record(TEXT("ReleaseFont"), 35, Slot);
    SetFont(Slot, nullptr);
}

void UCanvas::SetFont(INT Slot, UQ5Font* Font, UBOOL bOwned) {
    if (Slot < 0 || Slot >= CANVAS_MAX_FONTS) return;
    UQ5Font* Old = Fonts[Slot];
    const UBOOL bOldOwned = FontOwned[Slot];
    Fonts[Slot] = Font;
    FontOwned[Slot] = Font ? bOwned : 0;
    if (Old != Font) UQ5Font::NoteGlyphsChanged();  // a layout never outlives its font
    if (Old && bOldOwned && Old != Font) {
        Old->UnloadFontFile();
        Old->ConditionalDestroy();
    }
}

UQ5Font* UCanvas::GetFont(INT Slot) const {
    if (Slot >= 0 && Slot < CANVAS_MAX_FONTS && Fonts[Slot]) return Fonts[Slot];
    return Fonts[0];
}

// ---- Clip -------------------------------------------------------------------------------

// The clip operations record themselves last: the clip does not depend on the record, and
// an operation that ends in its (rarely taken) record keeps nothing live across that call.
void UCanvas::ReleaseClip() {
    ClipX = ClipY = 0;
    ClipW = SizeX;
    ClipH = SizeY;
    Record(TEXT("ReleaseClip"), 36);
}

void UCanvas::SetClip(INT X, INT Y, INT W, INT H) {
    // Each axis on its own: the start clamped into [0, Size], the end (in 64 bits, so no
    // extent wraps) at most Size, and the extent what lies between (none when the end is
    // before the start).
    auto Axis = [](INT P, INT Extent, INT Size, INT& OutP, INT& OutExtent) {
        const SQWORD P0 = Min<SQWORD>(Max(P, 0), Size);
        const SQWORD P1 = Min<SQWORD>((SQWORD)P + Max(Extent, 0), Size);
        OutP = (INT)P0;
        OutExtent = (INT)Max<SQWORD>(P1 - P0, 0);
    };
    Axis(X, W, SizeX, ClipX, ClipW);
    Axis(Y, H, SizeY, ClipY, ClipH);
    Record(TEXT("SetClip"), 71, X, Y, W, H);
}

// ---- Textures ---------------------------------------------------------------------------
// A canvas that neither keeps its calls nor draws (the counting canvas) counts a texture
// operation and stops there: it has no texture to look up and nothing to clip.

void UCanvas::DrawTile(INT X, INT Y, INT W, INT H, INT U, INT V, INT UL, INT VL, UMaterial* Tex, INT Alpha) {
    if (!Recording() && !Drawing()) {
        CallCount++;
        return;
    }
    // The rest in a function of its own, so that the way above sets up no frame.
    auto Whole = [](UCanvas* C, INT X, INT Y, INT W, INT H, INT U, INT V, INT UL, INT VL, UMaterial* Tex,
                    INT Alpha) __attribute__((noinline)) {
        C->Record(TEXT("DrawTile"), 37, X, Y, W, H, U, V, UL, VL, (UObject*)Tex, Alpha);
        if (UTexture* T = DrawTextureOf(Tex))
            C->DrawRegion(X, Y, W, H, (FLOAT)U, (FLOAT)V, (FLOAT)UL, (FLOAT)VL, T,
                          FColor(255, 255, 255, (BYTE)ClampAlpha(Alpha)), 1);
    };
    Whole(this, X, Y, W, H, U, V, UL, VL, Tex, Alpha);
}

void UCanvas::DrawTextureRect(INT X, INT Y, INT W, INT H, UMaterial* Tex, INT A6, INT Alpha) {
    if (!Recording() && !Drawing()) {
        CallCount++;
        return;
    }
    Record(TEXT("DrawTextureRect"), 38, X, Y, W, H, (UObject*)Tex, A6, Alpha);
    if (UTexture* T = DrawTextureOf(Tex))
        DrawRegion(X, Y, W, H, 0.f, 0.f, (FLOAT)T->USize, (FLOAT)T->VSize, T,
                   FColor(255, 255, 255, (BYTE)ClampAlpha(Alpha)), 0);
}

void UCanvas::DrawTexture(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Tex, INT Alpha,
                          INT Flag) {
    if (!Recording() && !Drawing()) {
        CallCount++;
        return;
    }
    // The rest in a function of its own, so that the way above sets up no frame.
    auto Whole = [](UCanvas* C, INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Tex,
                    INT Alpha, INT Flag) __attribute__((noinline)) {
        C->Record(TEXT("DrawTexture"), 39, X, Y, W, H, U, V, UL, VL, (UObject*)Tex, Alpha, Flag);
        if (UTexture* T = DrawTextureOf(Tex))
            C->DrawRegion(X, Y, W, H, U, V, UL, VL, T, FColor(255, 255, 255, (BYTE)ClampAlpha(Alpha)), 0);
    };
    Whole(this, X, Y, W, H, U, V, UL, VL, Tex, Alpha, Flag);
}

void UCanvas::DrawLine(INT X1, INT Y1, INT X2, INT Y2, DWORD Color, INT A6) {
    Record(TEXT("DrawLine"), 40, X1, Y1, X2, Y2, Color, A6);
    if (!Drawing()) return;
    const FColor C(Color);
    const INT Thick = Clamp(A6, 1, 16);
    // Bresenham; far-away end points are clamped first so the walk stays short.
    auto ClampCoord = [](INT V, INT Lo, INT Hi) { return V < Lo ? Lo : V > Hi ? Hi : V; };
    const INT Lim = 4 * Max(SizeX, SizeY) + 64;
    INT x0 = ClampCoord(X1, -Lim, Lim), y0 = ClampCoord(Y1, -Lim, Lim);
    const INT x1 = ClampCoord(X2, -Lim, Lim), y1 = ClampCoord(Y2, -Lim, Lim);
    const INT dx = Abs(x1 - x0), dy = -Abs(y1 - y0), sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    INT Err = dx + dy;
    const INT Off = (Thick - 1) / 2;
    for (;;) {
        if (Thick == 1) BlendPixel(x0, y0, C);
        else FillSolid(x0 - Off, y0 - Off, Thick, Thick, C);
        if (x0 == x1 && y0 == y1) break;
        const INT E2 = 2 * Err;
        if (E2 >= dy) { Err += dy; x0 += sx; }
        if (E2 <= dx) { Err += dx; y0 += sy; }
    }
}

void UCanvas::FillRect(INT X, INT Y, INT W, INT H, UMaterial* Tex, DWORD Color) {
    if (!Recording() && !Drawing()) {
        CallCount++;
        return;
    }
    Record(TEXT("FillRect"), 42, X, Y, W, H, (UObject*)Tex, Color);
    if (UTexture* T = DrawTextureOf(Tex))
        DrawRegion(X, Y, W, H, 0.f, 0.f, (FLOAT)T->USize, (FLOAT)T->VSize, T, FColor(Color), 0);
}

void UCanvas::DrawTextureColor(INT X, INT Y, INT W, INT H, FLOAT U, FLOAT V, FLOAT UL, FLOAT VL, UMaterial* Tex,
                               DWORD Color) {
    if (!Recording() && !Drawing()) {
        CallCount++;
        return;
    }
    Record(TEXT("DrawTextureColor"), 45, X, Y, W, H, U, V, UL, VL, (UObject*)Tex, Color);
    if (UTexture* T = DrawTextureOf(Tex)) DrawRegion(X, Y, W, H, U, V, UL, VL, T, FColor(Color), 0);
}

// ---- Text -------------------------------------------------------------------------------

const TCHAR* UCanvas::PrepareText(const TCHAR* Text, INT MaxChars, INT& OutLen) {
    OutLen = 0;
    if (!Text) return TEXT("");
    INT Len = 0;
    UBOOL bThai = 0;
    // Every text drawn or measured passes here, most of them whole: that loop has one
    // test per character.
    if (MaxChars <= 0) {
        for (TCHAR C; (C = Text[Len]) != 0; Len++) bThai |= (UBOOL)((unsigned)(C - 0x0E00) <= 0x7Fu);
    } else {
        for (; Len < MaxChars && Text[Len]; Len++) bThai |= (UBOOL)((unsigned)(Text[Len] - 0x0E00) <= 0x7Fu);
    }
    if (!bThai) {
        OutLen = Len;
        return Text;
    }
    TArray<ThaiCharacter> Cells;
    appMakeThaiCells(*FString(Text, Len), Cells, TextScratch);
    OutLen = TextScratch.Len();
    return *TextScratch;
}

namespace {
// A Thai mark drawn over the character before it (it has no advance of its own).
inline UBOOL IsOverlayMark(TCHAR C) {
    const INT Class = (C >= 0x0E00 && C <= 0x0E7F) ? appThaiCharClass(C) : 0;
    return Class == 4 || Class == 8 || Class == 9;
}
}  // namespace

void UCanvas::LayoutTextKept(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap, INT FirstLineOffset,
                             UBOOL bEmoticons, TArray<FTextLine>& Scratch, FLaidOutText& Out) {
    if (FLayoutCache* LayoutCache = GLayoutCache) LayoutCache->LastSlot = FLayoutCache::NoSlot;
    auto FromScratch = [&](INT LineHeight) {
        Out.LineHeight = LineHeight;
        Out.Lines = Scratch.GetData();
        Out.NumLines = Scratch.Num();
        Out.Widest = 0;
        for (INT i = 0; i < Out.NumLines; i++) Out.Widest = Max(Out.Widest, Out.Lines[i].Width);
    };
    if (!Font || Len <= 0) {
        FromScratch(LayoutTextUncached(S, Len, Font, BoxWidth, bWrap, FirstLineOffset, bEmoticons, Scratch));
        return;
    }
    if (!GLayoutCache) GLayoutCache = new FLayoutCache;
    FLayoutCache& Cache = *GLayoutCache;
    if (Cache.Generation != UQ5Font::GlyphGeneration()) {
        Cache.Clear();
        Cache.Generation = UQ5Font::GlyphGeneration();
    }
    const std::u16string_view Text(S, (size_t)Len);
    const INT Flags = (bWrap ? 1 : 0) | (bEmoticons ? 2 : 0);
    const size_t Hash = FLayoutCache::HashOf(Text, Font, BoxWidth, FirstLineOffset, Flags);
    const size_t Found = Cache.Find(Hash, Text, Font, BoxWidth, FirstLineOffset, Flags);
    if (Found != FLayoutCache::NoSlot) {
        Cache.LastSlot = Found;
        FLayoutCache::Fill(Cache.SlotAt(Found), Out);
        return;
    }
    const INT LineHeight = LayoutTextUncached(S, Len, Font, BoxWidth, bWrap, FirstLineOffset, bEmoticons, Scratch);
    FromScratch(LineHeight);
    // Measuring may itself have changed a font (one set up on first use): keep nothing then.
    if (Cache.Generation != UQ5Font::GlyphGeneration()) return;
    // A text too long for the arenas on its own is laid out every time.
    if ((size_t)Len > FLayoutCache::MaxTextChars || (size_t)Scratch.Num() > FLayoutCache::MaxLines) return;
    if (!Cache.Generations[Cache.Current].HasRoomFor(Len, Scratch.Num())) Cache.Turn();
    FLayoutCache::FGeneration& G = Cache.Generations[Cache.Current];
    FLayoutCache::FSlot& Slot = G.Probe(Hash, Text, Font, BoxWidth, FirstLineOffset, Flags);
    Slot.Hash = Hash;
    Slot.Font = Font;
    Slot.BoxWidth = BoxWidth;
    Slot.FirstLineOffset = FirstLineOffset;
    UBOOL bHasThai = 0;
    for (INT i = 0; i < Len; i++) bHasThai |= (UBOOL)((unsigned)(S[i] - 0x0E00) <= 0x7Fu);
    Slot.Flags = Flags | (bHasThai ? (INT)FLayoutCache::ThaiFlag : 0);
    Slot.LineHeight = LineHeight;
    Slot.Text = G.Texts.data() + G.Texts.size();
    Slot.TextLen = Len;
    G.Texts.insert(G.Texts.end(), S, S + Len);
    Slot.Lines = G.Lines.data() + G.Lines.size();
    Slot.LineCount = Scratch.Num();
    Slot.Widest = Out.Widest;
    G.Lines.insert(G.Lines.end(), Scratch.begin(), Scratch.end());
    G.Used++;
    Cache.LastSlot = (size_t)(&Slot - Cache.AllSlots.get());
}

INT UCanvas::LayoutText(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap, INT FirstLineOffset,
                        UBOOL bEmoticons, TArray<FTextLine>& OutLines) {
    FLaidOutText Out;
    LayoutTextKept(S, Len, Font, BoxWidth, bWrap, FirstLineOffset, bEmoticons, OutLines, Out);
    if (Out.Lines != OutLines.GetData()) {
        OutLines.Empty();
        for (INT i = 0; i < Out.NumLines; i++) OutLines.AddItem(Out.Lines[i]);
    }
    return Out.LineHeight;
}

void UCanvas::PrepareAndLayout(const TCHAR* Text, INT MaxChars, UQ5Font* Font, INT BoxWidth, UBOOL bWrap,
                               INT FirstLineOffset, UBOOL bEmoticons, const TCHAR*& OutText, INT& OutLen,
                               FLaidOutText& Out) {
    const INT Flags = (bWrap ? 1 : 0) | (bEmoticons ? 2 : 0);
    if (FLayoutCache* LayoutCache = Text && Font ? GLayoutCache : nullptr) {
        if (const FLayoutCache::FSlot* Known =
                LayoutCache->MatchAddress(Text, MaxChars, Font, BoxWidth, FirstLineOffset, Flags)) {
            OutText = Text;
            OutLen = Known->TextLen;
            FLayoutCache::Fill(*Known, Out);
            return;
        }
    }
    OutText = PrepareText(Text, MaxChars, OutLen);
    LayoutTextKept(OutText, OutLen, Font, BoxWidth, bWrap, FirstLineOffset, bEmoticons, LineScratch, Out);
    // A text laid out as given is looked for by its address next time.
    if (GLayoutCache && Text && OutText == Text && GLayoutCache->LastSlot != FLayoutCache::NoSlot)
        GLayoutCache->NoteAddress(Text, GLayoutCache->LastSlot);
}

INT UCanvas::LayoutTextUncached(const TCHAR* S, INT Len, UQ5Font* Font, INT BoxWidth, UBOOL bWrap,
                                INT FirstLineOffset, UBOOL bEmoticons, TArray<FTextLine>& OutLines) {
    OutLines.Empty();
    INT LineHeight = Font ? Font->GlyphHeight('A') : 0;
    if (Font && LineHeight <= 0)
        for (INT i = 0; i < Len; i++) LineHeight = Max(LineHeight, Font->GlyphHeight(S[i]));
    std::vector<INT>& Widths = WidthScratch.GetStd();
    std::vector<BYTE>& Joined = JoinedScratch.GetStd();
    Widths.assign((size_t)Len + 1, 0);
    Joined.assign((size_t)Len + 1, 0);
    for (INT i = 0; i < Len; i++) {
        if (S[i] < 0x20 || !Font) continue;
        if (i > 0 && IsOverlayMark(S[i]) && !Joined[i] && S[i - 1] >= 0x20) {
            Joined[i] = 1;  // rides on the character before
            continue;
        }
        Widths[i] = Font->GlyphWidth(S[i]);
    }
    if (bEmoticons) {
        for (INT i = 0; i < Len; i++) {
            if (S[i] != '`') continue;
            INT j = i + 1;
            while (j < Len && S[j] != '`' && S[j] >= 0x20 && S[j] != ' ') j++;
            if (j >= Len || S[j] != '`' || j == i + 1) continue;
            Widths[i] = LineHeight;  // the icon is square
            for (INT k = i + 1; k <= j; k++) {
                Widths[k] = 0;
                Joined[k] = 1;
            }
            i = j;
        }
    }
    const UBOOL bBox = BoxWidth > 0 && bWrap;
    INT Start = 0, LineIndex = 0;
    while (Start < Len) {
        const INT Room = bBox ? (LineIndex == 0 ? BoxWidth - FirstLineOffset : BoxWidth) : INT_MAX;
        FTextLineBreak B = appFindLineBreakUnits(S, Len, Start, Room, 1, Widths.data(), Joined.data(),
                                                 bBox && LineIndex == 0 && FirstLineOffset > 0);
        FTextLine L;
        L.Start = Start;
        L.End = B.DrawEnd;
        L.Width = B.Width;
        L.X = LineIndex == 0 ? 0 : -FirstLineOffset;
        OutLines.AddItem(L);
        Start = B.End;
        LineIndex++;
        // A text ending in LF has an empty line after it.
        if (Start == Len && B.bHardBreak) {
            FTextLine E;
            E.Start = E.End = Len;
            E.X = -FirstLineOffset;
            OutLines.AddItem(E);
        }
    }
    return LineHeight;
}

void UCanvas::DrawGlyph(INT X, INT Y, const INT* Glyph, UTexture* Page, FColor Color, INT ClipRight) {
    if (!Glyph || !Page || Glyph[2] <= 0 || Glyph[3] <= 0) return;
    INT W = Glyph[2];
    if ((SQWORD)X + W > ClipRight) W = (INT)Max<SQWORD>((SQWORD)ClipRight - X, 0);
    if (W <= 0) return;
    // The glyph's cell of the font page, one texel for one pixel.
    DrawRegion(X, Y, W, Glyph[3], (FLOAT)Glyph[0], (FLOAT)Glyph[1], (FLOAT)W, (FLOAT)Glyph[3], Page, Color, 0);
}

INT UCanvas::DrawText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT A4, INT BoxWidth, INT WrapFlag, FLOAT A7,
                      INT ClipToBox, INT FontSlot, INT Emoticons, INT A11, INT A12, INT HtmlMode, INT FirstLineOffset,
                      INT A15, INT A16, INT A17, INT A18, INT MaxChars) {
    // A canvas that neither keeps its calls nor draws only counts the call and gives the
    // width: a text found by its address (as PrepareAndLayout would find it) needs nothing
    // more. Anything else takes the whole way below, which looks for it again.
    if (!Recording() && !Drawing() && Text && *Text)
        if (const FLayoutCache* Cache = GLayoutCache)
            if (UQ5Font* Font = GetFont(FontSlot))
                if (const FLayoutCache::FSlot* Known =
                        Cache->MatchAddress(Text, MaxChars, Font, BoxWidth, HtmlMode ? Max(FirstLineOffset, 0) : 0,
                                            (WrapFlag ? 1 : 0) | (Emoticons ? 2 : 0))) {
                    CallCount++;
                    return Known->Widest;
                }
    Record(TEXT("DrawText"), 46, X, Y, Color, Text ? Text : TEXT(""), A4, BoxWidth, WrapFlag, A7, ClipToBox, FontSlot,
           Emoticons, A11, A12, HtmlMode, FirstLineOffset, A15, A16, A17, A18, MaxChars);
    if (!Text || !*Text) return 0;
    UQ5Font* Font = GetFont(FontSlot);
    if (!Font) return 0;
    INT Len = 0;
    const TCHAR* P = nullptr;
    const INT Offset = HtmlMode ? Max(FirstLineOffset, 0) : 0;
    FLaidOutText Laid;
    PrepareAndLayout(Text, MaxChars, Font, BoxWidth, WrapFlag != 0, Offset, Emoticons != 0, P, Len, Laid);
    const INT Widest = Laid.Widest, LineHeight = Laid.LineHeight;
    if (!Drawing()) return Widest;

    UTexture* Page = Font->GetFontTexture();
    const FColor C(Color);
    const INT ClipRight = (ClipToBox && BoxWidth > 0) ? (INT)Min<SQWORD>((SQWORD)X + BoxWidth, INT_MAX) : INT_MAX;
    for (INT li = 0; li < Laid.NumLines; li++) {
        const FTextLine& L = Laid.Lines[li];
        // Positions in 64 bits: lines and glyphs far off the surface are skipped, never
        // wrapped round onto it.
        const SQWORD LineY64 = (SQWORD)Y + (SQWORD)li * LineHeight;
        if (LineY64 >= (SQWORD)SizeY + FONT_MAX_GLYPH_SIZE) break;
        if (LineY64 < -TEXT_MAX_EXTENT) continue;
        const INT LineY = (INT)LineY64;
        INT Pen = appTextExtent((SQWORD)X + L.X), LastX = Pen, LastW = 0;
        for (INT i = L.Start; i < L.End; i++) {
            const TCHAR Ch = P[i];
            if (Ch < 0x20) continue;
            if (Emoticons && Ch == '`') {
                INT j = i + 1;
                while (j < L.End && P[j] != '`' && P[j] != ' ') j++;
                if (j < L.End && P[j] == '`' && j > i + 1) {
                    const INT Size = Max(LineHeight, 1);
                    if ((SQWORD)Pen + Size <= ClipRight) FillSolid(Pen, LineY, Size, Size, C.WithAlpha((BYTE)(C.A / 2)));
                    Pen = appAddExtent(Pen, LineHeight);
                    i = j;
                    continue;
                }
            }
            const INT* G = Font->FindGlyph(Ch);
            if (!G || G[2] <= 0 || G[3] <= 0) continue;
            const INT GlyphY = LineY + (LineHeight > 0 ? LineHeight - G[3] : 0);
            if (i > L.Start && IsOverlayMark(Ch)) {
                // Thai marks sit over the right part of the character before.
                DrawGlyph(LastX + LastW - G[2], GlyphY, G, Page, C, ClipRight);
                continue;
            }
            DrawGlyph(Pen, GlyphY, G, Page, C, ClipRight);
            LastX = Pen;
            LastW = G[2];
            Pen = appAddExtent(Pen, G[2]);
        }
    }
    return Widest;
}

INT UCanvas::DrawRangedText(INT X, INT Y, DWORD Color, const TCHAR* Text, INT BoxWidth, INT FontSlot,
                            INT FirstLineOffset, const FCanvasColorRange* Ranges, INT NumRanges) {
    if (Recording()) {
        FString RangeText;
        for (INT i = 0; Ranges && i < NumRanges; i++) {
            if (i) RangeText += TEXT(";");
            RangeText += FString::Printf(TEXT("%d-%d:%08X"), Ranges[i].First, Ranges[i].Last, Ranges[i].Color);
        }
        Record(TEXT("DrawRangedText"), -1, X, Y, Color, Text ? Text : TEXT(""), BoxWidth, FontSlot, FirstLineOffset,
               *RangeText);
    } else {
        CallCount++;
    }
    if (!Text || !*Text) return 0;
    UQ5Font* Font = GetFont(FontSlot);
    if (!Font) return 0;
    INT Len = 0;
    const TCHAR* P = nullptr;
    const INT Offset = Max(FirstLineOffset, 0);
    FLaidOutText Laid;
    PrepareAndLayout(Text, 0, Font, BoxWidth, BoxWidth > 0, Offset, 0, P, Len, Laid);
    const INT Widest = Laid.Widest, LineHeight = Laid.LineHeight;
    if (!Drawing()) return Widest;
    UTexture* Page = Font->GetFontTexture();
    for (INT li = 0; li < Laid.NumLines; li++) {
        const FTextLine& L = Laid.Lines[li];
        const SQWORD LineY64 = (SQWORD)Y + (SQWORD)li * LineHeight;
        if (LineY64 >= (SQWORD)SizeY + FONT_MAX_GLYPH_SIZE) break;
        if (LineY64 < -TEXT_MAX_EXTENT) continue;
        const INT LineY = (INT)LineY64;
        INT Pen = appTextExtent((SQWORD)X + L.X), LastX = Pen, LastW = 0;
        for (INT i = L.Start; i < L.End; i++) {
            const TCHAR Ch = P[i];
            if (Ch < 0x20) continue;
            const INT* G = Font->FindGlyph(Ch);
            if (!G || G[2] <= 0 || G[3] <= 0) continue;
            DWORD CharColor = Color;
            for (INT r = 0; Ranges && r < NumRanges; r++)
                if (i >= Ranges[r].First && i <= Ranges[r].Last) CharColor = Ranges[r].Color;
            const FColor C(CharColor);
            const INT GlyphY = LineY + (LineHeight > 0 ? LineHeight - G[3] : 0);
            if (i > L.Start && IsOverlayMark(Ch)) {
                DrawGlyph(LastX + LastW - G[2], GlyphY, G, Page, C, INT_MAX);
                continue;
            }
            DrawGlyph(Pen, GlyphY, G, Page, C, INT_MAX);
            LastX = Pen;
            LastW = G[2];
            Pen = appAddExtent(Pen, G[2]);
        }
    }
    return Widest;
}

INT UCanvas::GetTextSize(const TCHAR* Text, FTextSize* Out, INT WrapWidth, INT P4, INT WrapFlag, INT FontSlot,
                         void* LineRecord, INT FirstLineOffset) {
    if (Recording())
        Record(TEXT("GetTextSize"), 51, Text ? Text : TEXT(""), FCanvasArg::Ptr(Out), WrapWidth, P4, WrapFlag, FontSlot,
               FCanvasArg::Ptr(LineRecord), FirstLineOffset);
    else
        CallCount++;
    FTextSize Size;
    INT EndOffset = 0;
    UQ5Font* Font = GetFont(FontSlot);
    if (Text && *Text && Font) {
        const INT Offset = Max(FirstLineOffset, 0);
        INT Len = 0;
        const TCHAR* P = nullptr;
        FLaidOutText Laid;
        PrepareAndLayout(Text, 0, Font, WrapWidth, WrapFlag != 0, Offset, 0, P, Len, Laid);
        Size.Width = Laid.Widest;
        Size.Height = appTextExtent((SQWORD)Laid.LineHeight * Laid.NumLines);
        if (Laid.NumLines)
            EndOffset = appAddExtent(Laid.Lines[Laid.NumLines - 1].Width, Laid.NumLines == 1 ? Offset : 0);
    }
    if (Out) *Out = Size;
    return EndOffset;
}

INT UCanvas::GetWidestWord(const TCHAR* Text, INT FontSlot) {
    UQ5Font* Font = GetFont(FontSlot);
    if (!Text || !Font) return 0;
    SQWORD Run = 0;  // 64 bits: a word of any length
    INT Widest = 0;
    TCHAR Before = 0;
    for (const TCHAR* P = Text; *P; P++) {
        const TCHAR C = *P;
        if (C < 0x20 || C == ' ' || C == 0x3000) {
            Run = 0;
            Before = 0;
            continue;
        }
        // A mark drawn over the character before it adds nothing and never starts a piece.
        if (Before && IsOverlayMark(C)) continue;
        if (appIsWideChar(C) || appIsWideChar(Before)) Run = 0;
        Run += Font->GlyphWidth(C);
        Widest = Max(Widest, appTextExtent(Run));
        Before = C;
    }
    return Widest;
}

INT UCanvas::GetLineHeight(INT FontSlot) const {
    UQ5Font* Font = GetFont(FontSlot);
    return Font ? Font->GlyphHeight('A') : 0;
}

void UCanvas::GetTrueTypeCharSize(TCHAR C, FLOAT& OutWidth, FLOAT& OutHeight) {
    UQ5Font* Font = GetFont(0);
    const INT* G = Font ? Font->FindGlyph(C) : nullptr;
    OutWidth = G ? G[2] * ScaleFactor : 0.f;
    OutHeight = G ? G[3] * ScaleFactor : 0.f;
}

INT UCanvas::DrawSpecialDigit(INT CellW, INT CellH, INT X, INT Y, DWORD Color, const TCHAR* Text, UMaterial* DigitTex,
                              INT InvAlpha) {
    Record(TEXT("DrawSpecialDigit"), 58, CellW, CellH, X, Y, Color, Text ? Text : TEXT(""), (UObject*)DigitTex, InvAlpha);
    if (!Text || CellW <= 0 || CellH <= 0) return 0;
    const TCHAR* Order = SpecialDigitChars();
    UTexture* T = DrawTextureOf(DigitTex);
    FColor C(Color);
    C.A = Mul255(C.A, 255 - ClampAlpha(InvAlpha));
    INT Pen = X;
    for (const TCHAR* P = Text; *P; P++) {
        if (*P == ' ') {
            Pen = appAddExtent(Pen, CellW);
            continue;
        }
        const TCHAR* Found = appStrchr(Order, *P);
        if (!Found) continue;
        const INT Cell = (INT)(Found - Order);
        if (T) DrawRegion(Pen, Y, CellW, CellH, (FLOAT)((SQWORD)Cell * CellW), 0.f, (FLOAT)CellW, (FLOAT)CellH, T, C, 0);
        Pen = appAddExtent(Pen, CellW);
    }
    return appTextExtent((SQWORD)Pen - X);
}

// ---- Scene and world --------------------------------------------------------------------

void UCanvas::DrawViewport(UObject* Scene, INT X, INT Y, INT W, INT H) {
    Record(TEXT("DrawViewport"), 60, Scene, X, Y, W, H);
    if (!Drawing() || W <= 0 || H <= 0) return;
    const INT Horizon = H * 11 / 20;
    for (INT y = 0; y < H; y++) {
        FColor C;
        if (y < Horizon) {
            const INT t = Horizon > 0 ? y * 255 / Horizon : 0;
            C = FColor((BYTE)(70 + t * 80 / 255), (BYTE)(110 + t * 80 / 255), (BYTE)(170 + t * 60 / 255), 255);
        } else {
            const INT t = (H - Horizon) > 0 ? (y - Horizon) * 255 / (H - Horizon) : 0;
            C = FColor((BYTE)(70 - t * 40 / 255), (BYTE)(96 - t * 50 / 255), (BYTE)(52 - t * 30 / 255), 255);
        }
        FillSolid(X, Y + y, W, 1, C);
    }
    FillSolid(X, Y + Horizon, W, 1, FColor(200, 210, 190, 255));
}

UBOOL UCanvas::Project(FLOAT WX, FLOAT WY, FLOAT WZ, INT& OutX, INT& OutY) const {
    OutX = OutY = 0;
    if (!(WX > 1.f) || !std::isfinite(WY) || !std::isfinite(WZ) || !std::isfinite(WX)) return 0;
    const double HalfW = ViewportSizeX * 0.5, HalfH = ViewportSizeY * 0.5;
    const double SX = HalfW + WY / WX * HalfW, SY = HalfH - WZ / WX * HalfW;
    if (SX < INT_MIN / 2 || SX > INT_MAX / 2 || SY < INT_MIN / 2 || SY > INT_MAX / 2) return 0;
    OutX = (INT)SX;
    OutY = (INT)SY;
    return 1;
}

void UCanvas::Draw3DCoordText(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4, INT A5,
                              INT A6, INT A7) {
    Record(TEXT("Draw3DCoordText"), 49, WX, WY, WZ, Color, Text ? Text : TEXT(""), A3, A4, A5, A6, A7);
    INT SX, SY;
    if (!Drawing() || !Text || !*Text || !Project(WX, WY, WZ, SX, SY)) return;
    UQ5Font* Font = GetFont(0);
    if (!Font) return;
    TArray<FTextLine> Lines;
    INT Len = 0;
    const TCHAR* S = PrepareText(Text, 0, Len);
    const INT LH = LayoutText(S, Len, Font, 0, 0, 0, 0, Lines);
    INT W = 0;
    for (const FTextLine& L : Lines) W = Max(W, L.Width);
    const ECanvasMode Saved = Mode;
    const UBOOL SavedRecord = bRecordCalls;
    bRecordCalls = 0;
    Mode = CANVAS_Pixels;
    DrawText(SX - W / 2, appTextExtent((SQWORD)SY - (SQWORD)LH * Lines.Num()), Color, Text, 0, 0, 0, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    CallCount--;  // the inner draw is part of this call
    Mode = Saved;
    bRecordCalls = SavedRecord;
}

void UCanvas::DrawChatting(FLOAT WX, FLOAT WY, FLOAT WZ, DWORD Color, const TCHAR* Text, INT A3, INT A4, INT A5, INT A6,
                           INT A7, INT A8) {
    Record(TEXT("DrawChatting"), 76, WX, WY, WZ, Color, Text ? Text : TEXT(""), A3, A4, A5, A6, A7, A8);
    INT SX, SY;
    if (!Drawing() || !Text || !*Text || !Project(WX, WY, WZ, SX, SY)) return;
    UQ5Font* Font = GetFont(0);
    if (!Font) return;
    TArray<FTextLine> Lines;
    INT Len = 0;
    const TCHAR* S = PrepareText(Text, 0, Len);
    const INT LH = LayoutText(S, Len, Font, 160, 1, 0, 0, Lines);
    INT W = 0;
    for (const FTextLine& L : Lines) W = Max(W, L.Width);
    const INT Pad = 4, BoxW = appAddExtent(W, 2 * Pad), BoxH = appTextExtent((SQWORD)LH * Lines.Num() + 2 * Pad);
    const INT BX = SX - BoxW / 2, BY = SY - BoxH - 6;
    FillSolid(BX, BY, BoxW, BoxH, FColor(0, 0, 0, 150));
    const FColor Border = FColor(Color).WithAlpha(200);
    FillSolid(BX, BY, BoxW, 1, Border);
    FillSolid(BX, BY + BoxH - 1, BoxW, 1, Border);
    FillSolid(BX, BY, 1, BoxH, Border);
    FillSolid(BX + BoxW - 1, BY, 1, BoxH, Border);
    for (INT i = 0; i < 5; i++) FillSolid(SX - 5 + i, BY + BoxH + i, 10 - 2 * i, 1, FColor(0, 0, 0, 150));  // the tail
    const ECanvasMode Saved = Mode;
    const UBOOL SavedRecord = bRecordCalls;
    bRecordCalls = 0;
    Mode = CANVAS_Pixels;
    DrawText(BX + Pad, BY + Pad, Color, Text, 0, 160, 1, 0.f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1);
    CallCount--;
    Mode = Saved;
    bRecordCalls = SavedRecord;
}

void UCanvas::BroadcastObserverEnter() {
    Record(TEXT("BroadcastObserverEnter"), 77);
    bBroadcastObserver = 1;
}

void UCanvas::BroadcastObserverExit() {
    Record(TEXT("BroadcastObserverExit"), 78);
    bBroadcastObserver = 0;
}

void UCanvas::DrawMinimapLoc(INT X, INT Y, UMaterial* Mat, INT Alpha) {
    Record(TEXT("DrawMinimapLoc"), -1, X, Y, (UObject*)Mat, Alpha);
    if (UTexture* T = DrawTextureOf(Mat))
        DrawRegion(X - T->USize / 2, Y - T->VSize / 2, T->USize, T->VSize, 0.f, 0.f, (FLOAT)T->USize, (FLOAT)T->VSize, T,
                   FColor(255, 255, 255, (BYTE)ClampAlpha(Alpha)), 0);
}

namespace {
struct FRadarGeometry {
    INT CX, CY, R;
};
}  // namespace

static FRadarGeometry RadarOf(const UCanvas* C) {
    const INT Size = Max(C->RadarSize, 8);
    const INT Left = C->RadarX >= 0 ? C->RadarX : Max(C->ViewportSizeX - Size - C->RadarY, 0);
    return {Left + Size / 2, C->RadarY + Size / 2, Size / 2};
}

void UCanvas::DrawRadarBack(DWORD Color) {
    Record(TEXT("DrawRadarBack"), -1, Color);
    if (!Drawing()) return;
    const FRadarGeometry G = RadarOf(this);
    const FColor C = FColor(Color).WithAlpha(RadarBackAlpha);
    for (INT dy = -G.R; dy <= G.R; dy++) {
        const INT Half = (INT)std::sqrt((double)G.R * G.R - (double)dy * dy);
        FillSolid(G.CX - Half, G.CY + dy, 2 * Half + 1, 1, C);
    }
}

void UCanvas::DrawRadarEtc() {
    Record(TEXT("DrawRadarEtc"), -1);
    if (!Drawing()) return;
    const FRadarGeometry G = RadarOf(this);
    const FColor Ring(200, 200, 180, 200);
    for (INT a = 0; a < 360; a++) {
        const double Rad = a * 3.14159265358979 / 180.0;
        BlendPixel(G.CX + (INT)std::lround(G.R * std::cos(Rad)), G.CY + (INT)std::lround(G.R * std::sin(Rad)), Ring);
    }
    FillSolid(G.CX - G.R, G.CY, 2 * G.R + 1, 1, Ring.WithAlpha(90));
    FillSolid(G.CX, G.CY - G.R, 1, 2 * G.R + 1, Ring.WithAlpha(90));
    FillSolid(G.CX - 1, G.CY - 1, 3, 3, FColor(255, 255, 255, 255));  // the player
}

void UCanvas::DrawRadarTarget(INT X, INT Y) {
    Record(TEXT("DrawRadarTarget"), -1, X, Y);
    if (!Drawing()) return;
    const FRadarGeometry G = RadarOf(this);
    double DX = (X - (double)RadarCentreX) * G.R / Max(RadarRange, 1.f);
    double DY = (Y - (double)RadarCentreY) * G.R / Max(RadarRange, 1.f);
    const double Dist = std::sqrt(DX * DX + DY * DY);
    if (Dist > G.R - 2) {  // past the rim: pinned to the edge
        DX = DX / Dist * (G.R - 2);
        DY = DY / Dist * (G.R - 2);
    }
    FillSolid(G.CX + (INT)DX - 1, G.CY + (INT)DY - 1, 3, 3, FColor(255, 80, 60, 255));
}

// ---- Thai -------------------------------------------------------------------------------

void UCanvas::MakeThaiCharArray(const TCHAR* Text, TArray<ThaiCharacter>& OutCells, FString& OutConverted) {
    Record(TEXT("MakeThaiCharArray"), -1, Text ? Text : TEXT(""));
    appMakeThaiCells(Text, OutCells, OutConverted);
}

// ---- Text animation ---------------------------------------------------------------------

void UCanvas::AddFadingText(const TCHAR* Text, INT X, INT Y, DWORD Color, FLOAT Duration, INT Rise, INT FontSlot) {
    if (!Text || !*Text) return;
    FFadingText F;
    F.Text = Text;
    F.X = X;
    F.Y = Y;
    F.Rise = Rise;
    F.FontSlot = FontSlot;
    F.Color = Color;
    F.Duration = Duration > 0.f ? Duration : 1.f;
    FadingTexts.AddItem(F);
}

void UCanvas::TickTextAnimations(FLOAT DeltaSeconds) {
    for (INT i = FadingTexts.Num() - 1; i >= 0; i--) {
        FadingTexts[i].Age += Max(DeltaSeconds, 0.f);
        if (FadingTexts[i].Age >= FadingTexts[i].Duration) FadingTexts.Remove(i);
    }
}

void UCanvas::DrawTextAnimations() {
    for (const FFadingText& F : FadingTexts) {
        const FLOAT T = Clamp(F.Age / F.Duration, 0.f, 1.f);
        FColor C(F.Color);
        C.A = (BYTE)(C.A * (1.f - T));
        DrawText(F.X, F.Y - (INT)(F.Rise * T), C.DWColor(), *F.Text, 0, 0, 0, 0.f, 0, F.FontSlot, 0, 0, 0, 0, 0, 0, 0, 0,
                 0, -1);
    }
}

// ---- Page text animation ----------------------------------------------------------------

void UCanvas::SetTextAnim(INT bOn, FLOAT Speed) {
    bTextAnim = bOn ? 1 : 0;
    TextAnimSpeed = Speed;
    Record(TEXT("SetTextAnim"), 0, bOn, Speed);
}

void UCanvas::StartTextAnim() { Record(TEXT("StartTextAnim"), 0); }

void UCanvas::EndTextAnim() { Record(TEXT("EndTextAnim"), 0); }
