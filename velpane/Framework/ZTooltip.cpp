// The tooltip record (setters and layout) and the painter (frame placement, full and simple
// content, set-item lines).
#include "ZTooltip.h"

#include <new>

#include "GameData.h"
#include "UnCanvas.h"
#include "ZConsoleServices.h"
#include "ZGDevice.h"
#include "ZWnd.h"
#include "ZWndUtil.h"

namespace {

const DWORD ColorText = 0xFFDCDCDC;
const DWORD ColorSecond = 0xFFFFD969;
const DWORD ColorLabel = 0xFFA3A3A3;
const DWORD ColorValue = 0xFFB09B79;
const DWORD ColorDescription = 0xFFB2BECF;

// Set through ZCTooltip::SetEquipment and shared by every tooltip. While it is null, DrawSetItems
// counts nothing as worn.
FTooltipEquipment* GTooltipEquipment = nullptr;

// ---- Measures (font 0 of the viewport canvas) ----

INT LineHeight() {
    FTextSize S;
    // The height of 'A' in font 0 is the line height for every layout. Each line advances by this
    // plus a gap of 6.
    ZCGDevice::GetCharSize(&S, 'A', 0);
    return S.Height;
}

// The advance of a blank: the measured width of a text leaves out its trailing blanks.
INT BlankWidth() {
    FTextSize S;
    ZCGDevice::GetCharSize(&S, ' ', 0);
    return S.Width;
}

// Draws one piece of a line and returns the x where the next piece starts (trailing blanks
// included).
INT DrawPiece(ZCGDevice* Device, INT X, INT Y, DWORD Color, const TCHAR* Text, INT Emoticons = 0) {
    // A null or empty text leaves X unchanged.
    if (!Text || !*Text) return X;
    const INT Drawn = Device->DrawTextW(X, Y, Color, Text, 0, 0, 0, 0, Emoticons);
    INT Trailing = 0;
    // Counts trailing blanks from the end. Example: " : " has one, so the next piece starts
    // BlankWidth after the drawn width.
    for (INT i = appStrlen(Text) - 1; i >= 0 && Text[i] == ' '; i--) Trailing++;
    return X + Drawn + Trailing * BlankWidth();
}

FTextSize Measure(const FString& Text) {
    FTextSize S;
    // Empty text is not measured, so callers get the untouched FTextSize.
    if (Text.Len()) ZCGDevice::GetTextSize(&S, *Text);
    return S;
}

INT WidthOf(const FString& Text) { return Measure(Text).Width; }

// The height of Text wrapped to Width.
INT WrappedHeight(const FString& Text, INT Width) {
    FTextSize S;
    // Measures with wrapping at Width. An empty text or a non-positive width is not measured.
    if (Text.Len() && Width > 0) ZCGDevice::GetTextSize(&S, *Text, Width, 0, 1);
    return S.Height;
}

// Descriptions, set names and set effects carry literal "\n" line markers.
FString NewLines(const FString& Text) {
    FString Out;
    if (GConsoleServices) GConsoleServices->GetNewLineString(Text, Out);
    else Out = Text.Substitute(TEXT("\\n"), TEXT("\n"));
    return Out;
}

const TCHAR* SystemStringOrNull(INT Index) { return GQ5GameData.GetSystemString(Index); }
FString SystemStr(INT Index) {
    const TCHAR* S = SystemStringOrNull(Index);
    // A missing system string becomes an empty FString.
    return S ? FString(S) : FString();
}

const TCHAR* GradeWord(INT Grade) { return ZConsoleServices::GetItemGradeString(Grade); }

// Which layout group a kind belongs to (the first that matches; the top three bits are
// ignored). 0 for none.
DWORD GroupOf(INT Kind) {
    // Groups are tested in the listed order, so a kind matching two groups lays out as the earlier
    // one.
    const DWORD K = (DWORD)Kind & 0x1FFFFFFFu;
    for (DWORD G : {(DWORD)TTG_TEXT, (DWORD)TTG_ITEM, (DWORD)TTG_SHORTCUT, (DWORD)TTG_SKILL, (DWORD)TTG_LIST,
                    (DWORD)TTG_QUEST, (DWORD)TTG_ICONLINE})
        if (K & G) return G;
    return 0;
}

// Stack types 1 to 3 show a count.
UBOOL IsStack(INT StackType) { return StackType >= 1 && StackType <= 3; }

// "+%d " of the enchant when the item header shows it.
FString EnchantPrefix(const TooltipInfo& I, UBOOL bFlagTests) {
    if (bFlagTests && (I.DisplayFlags & TDF_NOENCHANT)) return FString();
    // Shown only for an enchant of at least 1 on item types 0 to 3. Example: Enchant 5 gives "+5
    // ".
    if (I.Enchant < 1 || I.ItemType < 0 || I.ItemType > 3) return FString();
    return FString::Printf(TEXT("+%d "), I.Enchant);
}

FString CountSuffix(const TooltipInfo& I, UBOOL bFlagTests) {
    if (bFlagTests && (I.DisplayFlags & TDF_NOCOUNT)) return FString();
    if (!IsStack(I.StackType)) return FString();
    // GetCommaNumString returns a shared static buffer, consumed here before any other call can
    // overwrite it.
    return FString::Printf(TEXT(" (%s)"), GetCommaNumString(I.Count));
}

// T, or T, a blank and the second text.
FString TitleWithSecond(const TooltipInfo& I) {
    FString T = I.GetTitleText();
    if (I.SecondText.Len()) T += FString(TEXT(" ")) + I.SecondText;
    return T;
}

// The item header text of the layout.
FString ItemHeader(const TooltipInfo& I, UBOOL bFlagTests) {
    // Example: enchant 3, title T, second text S, stack count 1200 gives "+3 T S (1,200)". With
    // bFlagTests, the display flags can drop the prefix and the suffix.
    return EnchantPrefix(I, bFlagTests) + TitleWithSecond(I) + CountSuffix(I, bFlagTests);
}

// "%s : %s" or "%s %s" of a line, or its value alone.
FString LineText(const TooltipLine& L, UBOOL bAlwaysColon) {
    if (!L.bHasLabel) return FString(L.Value);
    // bAlwaysColon forces " : " whatever the line's own separator flag says.
    return FString::Printf(TEXT("%s%s%s"), L.Label, (bAlwaysColon || L.bColonSeparator) ? TEXT(" : ") : TEXT(" "),
                           L.Value);
}

// The skill header: T (with the second text), and the level with system string 88.
FString SkillHeader(const TooltipInfo& I, UBOOL bAlwaysLevel) {
    const FString T = I.GetTitleText();
    // With no level below 1 and no forcing, the header is just the title and second text.
    if (I.Level < 1 && !bAlwaysLevel) return TitleWithSecond(I);
    if (I.SecondText.Len())
        return FString::Printf(TEXT("%s %s %s %d"), *T, *I.SecondText, *SystemStr(88), I.Level);
    return FString::Printf(TEXT("%s %s %d"), *T, *SystemStr(88), I.Level);
}

FString AdenaWords(INT Count) {
    return FString::Printf(TEXT("(%s)"), *ZWndUtil::ConvertNumToText(*FString::Printf(TEXT("%d"), Count), 0));
}

// Splits a comma list.
TArray<FString> SplitComma(const FString& Text) {
    TArray<FString> Out;
    INT Start = 0;
    // The loop runs to Len inclusive to emit the last piece, and empty pieces are kept. Example:
    // "a,,b" gives "a", "" and "b".
    for (INT i = 0; i <= Text.Len(); i++) {
        if (i == Text.Len() || Text[i] == ',') {
            Out.AddItem(Text.Mid(Start, i - Start));
            Start = i + 1;
        }
    }
    // An empty text would otherwise yield one empty piece.
    if (Text.IsEmpty()) Out.Empty();
    return Out;
}

}  // namespace

// ---- Kind names ---------------------------------------------------------------------------

INT GetTooltipKindByName(const TCHAR* Name) {
    static const struct {
        const TCHAR* Name;
        INT Kind;
    } Table[] = {
        {TEXT("Default"), 0x1},         {TEXT("Inventory"), 0x2},       {TEXT("Skill"), 0x4},
        {TEXT("Action"), 0x8},          {TEXT("AbnormalStatus"), 0x10}, {TEXT("Shortcut"), 0x20},
        {TEXT("RecipeManufacture"), 0x40}, {TEXT("Henna"), 0x80},       {TEXT("Macro"), 0x100},
        {TEXT("Match"), 0x200},         {TEXT("Button"), 0x400},        {TEXT("PrivateBuy"), 0x800},
        {TEXT("IconHelp"), 0x1000},     {TEXT("Minimap"), 0x2000},      {TEXT("Shop"), 0x4000},
        {TEXT("ClanInfo"), 0x8000},     {TEXT("QuestInfo"), 0x10000},   {TEXT("PartyMatch"), 0x800000},
        {TEXT("QuestList"), 0x1000000}, {TEXT("HuntingZoneList"), 0x4000000}, {TEXT("RaidList"), 0x8000000},
        {TEXT("ZoneList"), 0x10000000},
    };
    // Matching ignores case. A null or unknown name gives 0, which GroupOf maps to no layout.
    if (!Name) return 0;
    for (const auto& E : Table)
        if (appStricmp(Name, E.Name) == 0) return E.Kind;
    return 0;
}

// ---- TooltipLine --------------------------------------------------------------------------

void TooltipLine::SetLabel(const TCHAR* Text) { appStrncpy(Label, Text ? Text : TEXT(""), TextSize); }

// The copy is bounded by TextSize, and a null text stores an empty string.
void TooltipLine::SetValue(const TCHAR* Text) { appStrncpy(Value, Text ? Text : TEXT(""), TextSize); }

// ---- TooltipInfo --------------------------------------------------------------------------

void TooltipInfo::Clear() {
    // ShortcutType and DisplayFlags survive the reset, so a caller can set them before calling a
    // setter, and the layout will see them.
    const INT KeepShortcut = ShortcutType, KeepFlags = DisplayFlags;
    *this = TooltipInfo();
    ShortcutType = KeepShortcut;
    DisplayFlags = KeepFlags;
}

void TooltipInfo::SetTooltipInfo(const TCHAR* TitleText, const TCHAR* DescriptionText, INT Kind) {
    guard(TooltipInfo::SetTooltipInfo);
    // With both texts null the record is left as it was, not even cleared.
    if (!TitleText && !DescriptionText) return;
    Clear();
    TooltipKind = Kind;
    // The title gets its line markers converted now. The description is stored raw and converted
    // each time it is measured or drawn.
    if (TitleText) ZWndUtil::GetNewLineString(TitleText, Title);
    if (DescriptionText) Description = DescriptionText;
    CalcTooltipSize();
    unguard;
}

void TooltipInfo::SetTextTooltipInfo(const TCHAR* Text, INT Kind) {
    guard(TooltipInfo::SetTextTooltipInfo);
    Clear();
    Title = Text ? Text : TEXT("");
    TooltipKind = Kind;
    CalcTooltipSize();
    unguard;
}

void TooltipInfo::SetIndexTooltipInfo(INT Index, INT Kind) {
    guard(TooltipInfo::SetIndexTooltipInfo);
    Clear();
    TooltipKind = Kind;
    // A TitleIndex of 0 or more makes GetTitleText read system strings instead of Title.
    TitleIndex = Index;
    CalcTooltipSize();
    unguard;
}

void TooltipInfo::SetIconLineTooltipInfo(const TArray<FString>& Texts, const TArray<UTexture*>& Icons, INT Kind) {
    guard(TooltipInfo::SetIconLineTooltipInfo);
    Clear();
    TooltipKind = Kind;
    for (INT i = 0; i < Texts.Num(); i++) {
        TooltipLine Line;
        Line.SetLabel(*Texts[i]);
        // When there are fewer icons than texts, the later lines have no icon.
        Line.Icon = i < Icons.Num() ? Icons[i] : nullptr;
        AddLine(Line);
    }
    CalcTooltipSize();
    unguard;
}

INT TooltipInfo::AddLine(const TooltipLine& Line) { return Lines.AddItem(Line); }

FString TooltipInfo::GetTitleText() const {
    if (TitleIndex >= 0) return SystemStr(TitleIndex);
    return Title;
}

void TooltipInfo::CalcTooltipSize() {
    guard(TooltipInfo::CalcTooltipSize);
    const DWORD Group = GroupOf(TooltipKind);
    // Another shortcut type keeps its size; every other layout starts from nothing, so
    // laying a record out twice gives the same size.
    if (Group == TTG_SHORTCUT && (ShortcutType < 1 || ShortcutType > 5)) return;
    // Zeroed first, so a kind with no group lays out as 0 by 0 and DrawTooltip then draws nothing.
    FullWidth = FullHeight = SimpleWidth = SimpleHeight = 0.f;
    if (!Group) return;
    const INT H = LineHeight();
    const INT Blank = BlankWidth();
    const INT NumLines = Lines.Num();
    const UBOOL bGradeWord = GradeWord(Grade) != nullptr;
    auto AddDescription = [&](INT WrapWidth) {
        if (Description.IsEmpty()) return;
        // Each wrapped block adds 6 for the gap that DrawTooltipContent leaves above it.
        FullHeight += (FLOAT)(WrappedHeight(NewLines(Description), WrapWidth) + 6);
    };

    switch (Group) {
    case TTG_TEXT: {
        const FString Header = TitleWithSecond(*this);
        const FTextSize HS = Measure(Header);
        INT W = HS.Width + (bGradeWord ? Blank + 12 : 0);
        FullWidth = (FLOAT)(W > 144 ? W : 144);
        FullHeight = (FLOAT)HS.Height;
        if ((DisplayFlags & TDF_WIDESECOND) && NumLines >= 2) {
            const INT W2 = WidthOf(FString(Lines[1].Value));
            if ((FLOAT)W2 > FullWidth) FullWidth = (FLOAT)W2;
        }
        // Every line costs H + 6, matching the 6-pixel gap plus line height in DrawTooltipContent.
        FullHeight += (FLOAT)(NumLines * (H + 6));
        AddDescription((INT)FullWidth);
        // The simple box also carries the stack count, which the full header leaves out.
        const FString Simple = Header + (IsStack(StackType) ? FString::Printf(TEXT(" (%s)"), GetCommaNumString(Count))
                                                             : FString());
        const FTextSize SS = Measure(Simple);
        SimpleWidth = (FLOAT)(SS.Width + (bGradeWord ? 12 : 0));
        SimpleHeight = (FLOAT)SS.Height;
        break;
    }
    case TTG_ITEM: {
        // This header width is also the simple width, unless a price or amount line is wider.
        INT W = WidthOf(ItemHeader(*this, 1)) + (bGradeWord ? Blank + 12 : 0);
        FullWidth = (FLOAT)(W > 144 ? W : 144);
        FullHeight = (FLOAT)H;
        for (INT i = 0; i < NumLines; i++) {
            const INT LW = WidthOf(LineText(Lines[i], 0));
            if ((FLOAT)LW > FullWidth) FullWidth = (FLOAT)LW;
        }
        FullHeight += (FLOAT)(NumLines * (H + 6));
        AddDescription((INT)FullWidth);
        // Up to three sets, stopping at the first whose name list is empty.
        if (ClassID >= 1 && GQ5GameData.IsSetItem(ClassID)) {
            for (INT Set = 0; Set < 3; Set++) {
                const FString Names = GQ5GameData.GetItemSetListName(ClassID, Set, 1);
                if (Names.IsEmpty()) break;
                for (const FString& N : SplitComma(Names))
                    FullHeight += (FLOAT)(WrappedHeight(NewLines(N), (INT)FullWidth) + 6);
                FullHeight += (FLOAT)(WrappedHeight(NewLines(GQ5GameData.GetItemSetEffect(ClassID, Set)), (INT)FullWidth) + 6);
            }
            if (GQ5GameData.GetItemSetEnchantCount(ClassID) >= 1)
                FullHeight += (FLOAT)(WrappedHeight(NewLines(GQ5GameData.GetItemSetEnchantEffect(ClassID)), (INT)FullWidth) + 6);
        }
        if (NumLines >= 1) {
            const INT W1 = WidthOf(Lines[0].bHasLabel ? LineText(Lines[0], 1) : FString(Lines[0].Value));
            if ((FLOAT)W1 > FullWidth) FullWidth = (FLOAT)W1;
        }
        if (NumLines >= 2) {
            const INT W2 = WidthOf(FString(Lines[1].Value));
            if ((FLOAT)W2 > FullWidth) FullWidth = (FLOAT)W2;
        }
        SimpleWidth = (FLOAT)W;
        SimpleHeight = (FLOAT)H;
        if (DisplayFlags & (TDF_PRICE | TDF_PRICE_LABEL)) {
            if (NumLines >= 1) {
                const INT W1 = WidthOf(LineText(Lines[0], 1));
                if ((FLOAT)W1 > SimpleWidth) SimpleWidth = (FLOAT)W1;
                SimpleHeight += (FLOAT)(H + 6);
            }
            if (NumLines >= 2) {
                const INT W2 = WidthOf(FString(Lines[1].Value));
                if ((FLOAT)W2 > SimpleWidth) SimpleWidth = (FLOAT)W2;
                SimpleHeight += (FLOAT)(H + 6);
            }
        }
        // Class 57 adds the AdenaWords line to both boxes, widening either if needed.
        if (ClassID == 57) {
            const INT WA = WidthOf(AdenaWords(Count));
            if ((FLOAT)WA > FullWidth) FullWidth = (FLOAT)WA;
            if ((FLOAT)WA > SimpleWidth) SimpleWidth = (FLOAT)WA;
            FullHeight += (FLOAT)(H + 6);
            SimpleHeight += (FLOAT)(H + 6);
        }
        break;
    }
    case TTG_SHORTCUT: {
        FTextSize S;
        INT Extra = 0;
        // Types 3 to 5 show the title only. Type 2 shows the skill header with a forced level and
        // a use count. Other types show the item header without flag tests.
        if (ShortcutType >= 3) {
            S = Measure(GetTitleText());
        } else if (ShortcutType == 2) {
            FString Text = SkillHeader(*this, 1);
            if (UseCount >= 1) Text += FString::Printf(TEXT(" (%s:%d)"), *SystemStr(91), UseCount);
            S = Measure(Text);
        } else {
            S = Measure(ItemHeader(*this, 0));
            if (bGradeWord) Extra = Blank + 12;
        }
        FullWidth = (FLOAT)(S.Width + Extra);
        FullHeight = (FLOAT)S.Height;
        break;
    }
    case TTG_SKILL: {
        const INT W = WidthOf(SkillHeader(*this, 0));
        FullWidth = (FLOAT)(W > 144 ? W : 144);
        // One header line of height H plus H + 6 for each line.
        FullHeight = (FLOAT)(NumLines * (H + 6) + H);
        AddDescription((INT)FullWidth);
        break;
    }
    case TTG_LIST:
        // List layouts use a fixed width of 174 and wrap their description to it.
        FullWidth = 174.f;
        FullHeight += (FLOAT)(NumLines * (H + 6));
        AddDescription(174);
        break;
    case TTG_QUEST: {
        if (NumLines == 0) {
            FullWidth = 144.f;
        } else {
            INT W = WidthOf(LineText(Lines[0], 1));
            if (NumLines >= 2) {
                const INT W2 = WidthOf(LineText(Lines[1], 1));
                if (W2 > W) W = W2;
            }
            // Example: a widest line of 160 gives 190; one of 100 gives 174. At exactly 144 both
            // rules give 174.
            FullWidth = (FLOAT)(W >= 144 ? W + 30 : 174);
        }
        FullHeight += (FLOAT)(NumLines * (H + 6));
        AddDescription((INT)FullWidth);
        break;
    }
    case TTG_ICONLINE:
        // Icon lines size only the simple box. Full sizes stay 0, so DrawTooltip shows nothing for
        // this kind.
        SimpleWidth = 174.f;
        SimpleHeight += (FLOAT)(NumLines * (H + 6));
        break;
    default: break;
    }
    unguard;
}

// ---- ZCTooltip ----------------------------------------------------------------------------

void* ZCTooltip::operator new(size_t Size) { return GMalloc->Malloc(Size, TEXT("new")); }

// Pairs with operator new above: both go through GMalloc.
void ZCTooltip::operator delete(void* Ptr) { GMalloc->Free(Ptr); }

ZCTooltip::ZCTooltip() = default;

ZCTooltip::~ZCTooltip() = default;

// One pointer for all tooltips, not per instance.
void ZCTooltip::SetEquipment(FTooltipEquipment* Equipment) { GTooltipEquipment = Equipment; }

FTooltipEquipment* ZCTooltip::GetEquipment() { return GTooltipEquipment; }

void ZCTooltip::PlaceFrame(const ZCRect& R, INT W, INT H, UBOOL bSimple, INT& DX, INT DY, INT& Top) {
    ZCWnd* Console = GConsoleServices ? GConsoleServices->GetInGameRootWnd() : nullptr;
    // Without a console root window, the global screen size bounds the box.
    const ZCRect S = Console ? Console->GetClientRect() : ZCRect(0, 0, (FLOAT)GTOVScreenX, (FLOAT)GTOVScreenY);
    // Keep the box on the screen: pushed left at the right edge, never left of 0.
    const INT Right = S.X + (INT)S.Width;
    // Example: a right edge of 800, R.X 700, DX 50 and W 100 reach 850, so DX drops by 50 to 0 and
    // the box ends at 800.
    if (R.X + DX + W > Right) DX -= R.X + DX + W - Right;
    else if (R.X + DX < 0) DX = -R.X;
    // Above the anchor; below it when there is no room above.
    Top = DY - H;
    // When there is no room above, the simple box starts at DY, and the full box starts 32 below
    // that.
    if (R.Y + DY - H < 0) Top = bSimple ? DY : DY + 32;
}

void ZCTooltip::DrawFrame(ZCGDevice* Device, INT DX, INT Top, INT W, INT H) {
    UTexture* const* T = FrameTextures;
    // Nine pieces in 3x3 order: 8-pixel corners drawn at natural scale, edges and centre
    // stretched. A size under 16 makes the middle pieces non-positive, and they are skipped.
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
}

void ZCTooltip::DrawTooltip(ZCGDevice* Device, TooltipInfo InInfo, INT DX, INT DY, ZCRect WindowRect) {
    guard(ZCTooltip::DrawTooltip);
    // Info is copied before the device check, so later drawing calls work on this record.
    Info = InInfo;
    if (!Device) return;
    // The layout size plus 5 pixels of padding on each side, matching the content offset of 5
    // below.
    const INT W = Info.FullWidth > 0.f ? (INT)(Info.FullWidth + 10.f) : 0;
    const INT H = Info.FullHeight > 0.f ? (INT)(Info.FullHeight + 10.f) : 0;
    if (W <= 0 || H <= 0) return;  // nothing laid out: nothing to show
    INT Top = 0;
    PlaceFrame(WindowRect, W, H, 0, DX, DY, Top);
    Device->SetClip(WindowRect.X + DX, WindowRect.Y + Top, W, H);
    DrawFrame(Device, DX, Top, W, H);
    DrawTooltipContent(Device, DX + 5, Top + 5);
    Device->ReleaseClip();
    unguard;
}

void ZCTooltip::DrawSimpleTooltip(ZCGDevice* Device, TooltipInfo InInfo, INT DX, INT DY, ZCRect WindowRect) {
    guard(ZCTooltip::DrawSimpleTooltip);
    Info = InInfo;
    if (!Device) return;
    // A record with no title and no lines draws nothing, even with a laid-out size.
    if (Info.TitleIndex < 0 && Info.Title.IsEmpty() && Info.Lines.Num() == 0) return;
    const INT W = Info.SimpleWidth > 0.f ? (INT)(Info.SimpleWidth + 10.f) : 0;
    const INT H = Info.SimpleHeight > 0.f ? (INT)(Info.SimpleHeight + 10.f) : 0;
    if (W <= 0 || H <= 0) return;
    INT Top = 0;
    PlaceFrame(WindowRect, W, H, 1, DX, DY, Top);
    Device->SetClip(WindowRect.X + DX, WindowRect.Y + Top, W, H);
    DrawFrame(Device, DX, Top, W, H);
    DrawSimpleContent(Device, DX + 5, Top + 5);
    Device->ReleaseClip();
    unguard;
}

// Enchant, title, second text, grade icon and (optionally) the count on one line; returns
// the x after the last piece.
INT ZCTooltip::DrawItemHeader(ZCGDevice* Device, INT X, INT Y, UBOOL bFlagTests) {
    const FString Prefix = EnchantPrefix(Info, bFlagTests);
    if (Prefix.Len()) X = DrawPiece(Device, X, Y, ColorValue, *Prefix);
    const FString T = Info.GetTitleText();
    if (T.Len()) X = DrawPiece(Device, X, Y, ColorText, *T);
    if (Info.SecondText.Len()) X = DrawPiece(Device, X, Y, ColorSecond, *FString::Printf(TEXT(" %s"), *Info.SecondText));
    // The grade word goes between backticks with the last DrawTextW argument set to 1.
    if (const TCHAR* Word = GradeWord(Info.Grade))
        X = DrawPiece(Device, X, Y, ColorText, *FString::Printf(TEXT(" `%s`"), Word), 1);
    const FString Count = CountSuffix(Info, bFlagTests);
    if (Count.Len()) X = DrawPiece(Device, X, Y, ColorText, *Count);
    return X;
}

INT ZCTooltip::DrawSkillHeader(ZCGDevice* Device, INT X, INT Y, UBOOL bAlwaysLevel, UBOOL bUseCount) {
    const FString T = Info.GetTitleText();
    if (T.Len()) X = DrawPiece(Device, X, Y, ColorText, *T);
    INT Level = Info.Level;
    if (Info.SecondText.Len()) {
        // A 5-pixel gap instead of the blank the layout measures in SkillHeader.
        X += 5;
        X = DrawPiece(Device, X, Y, ColorSecond, *Info.SecondText);
        // Some skills show another number than their level.
        const FQ5MSData* MS = GQ5GameData.GetMSData(Info.ClassID, Info.Level);
        // When the MS data's Value27 is non-zero, Value28 is shown in place of the level.
        if (MS && MS->Value27 != 0) Level = MS->Value28;
    }
    if (Level > 0 || bAlwaysLevel) {
        X = DrawPiece(Device, X, Y, ColorLabel, *FString::Printf(TEXT(" %s "), *SystemStr(88)));
        X = DrawPiece(Device, X, Y, ColorValue, *FString::Printf(TEXT("%d"), Level));
    }
    if (bUseCount && Info.UseCount > 0)
        X = DrawPiece(Device, X, Y, ColorText, *FString::Printf(TEXT(" (%s:%d)"), *SystemStr(91), Info.UseCount));
    return X;
}

// A label line: label, separator, value; a value-only line: the value. Returns the width.
INT ZCTooltip::DrawLine(ZCGDevice* Device, INT X, INT Y, const TooltipLine& Line) {
    const INT X0 = X;
    if (Line.bHasLabel) {
        X = DrawPiece(Device, X, Y, ColorLabel, Line.Label);
        X = DrawPiece(Device, X, Y, ColorText, Line.bColonSeparator ? TEXT(" : ") : TEXT(" "));
    }
    X = DrawPiece(Device, X, Y, Line.ValueColor, Line.Value);
    // Returns the drawn width, including trailing blanks.
    return X - X0;
}

void ZCTooltip::DrawTooltipContent(ZCGDevice* Device, INT X, INT Y) {
    guard(ZCTooltip::DrawTooltipContent);
    if (!Device) return;
    const INT H = LineHeight();
    const DWORD Kind = (DWORD)Info.TooltipKind;
    // Header.
    if (Kind & (0xC9 | 0x2100)) {
        INT CX = X;
        const FString T = Info.GetTitleText();
        if (T.Len()) CX = DrawPiece(Device, CX, Y, ColorText, *T);
        if (Info.SecondText.Len()) CX = DrawPiece(Device, CX, Y, ColorSecond, *FString::Printf(TEXT(" %s"), *Info.SecondText));
        if (const TCHAR* Word = GradeWord(Info.Grade))
            Device->DrawTextW(CX, Y, ColorText, *FString::Printf(TEXT(" `%s`"), Word), 0, 0, 0, 0, 1);
        // Moves down by the header's measured height, as the layout counts it: nothing for a
        // record with only a description, two lines for a title with a line break.
        Y += Measure(TitleWithSecond(Info)).Height;
    } else if (Kind & 0x2) {
        // Inventory header: its return value is unused, and it takes one line.
        DrawItemHeader(Device, X, Y, 1);
        Y += H;
        if (Info.ClassID == 57) {
            // The amount line sits 6 below the header, matching the H + 6 that the layout adds for
            // class 57.
            Device->DrawTextW(X, Y + 6, ColorText, *AdenaWords(Info.Count));
            Y += 6 + H;
        }
    } else if (Kind & 0x14) {
        DrawSkillHeader(Device, X, Y, 0, 0);
        Y += H;
    } else if (Kind & 0x20) {
        // The shortcut header does not move the lines down.
        if (Info.ShortcutType == 1) DrawItemHeader(Device, X, Y, 0);
        else if (Info.ShortcutType == 2) DrawSkillHeader(Device, X, Y, 1, 1);
        else if (Info.ShortcutType >= 3 && Info.ShortcutType <= 5) {
            const FString T = Info.GetTitleText();
            if (T.Len()) Device->DrawTextW(X, Y, ColorText, *T);
        }
    }
    // Lines.
    for (INT i = 0; i < Info.Lines.Num(); i++) {
        // A gap of 6 before each line, matching H + 6 per line in CalcTooltipSize.
        Y += 6;
        DrawLine(Device, X, Y, Info.Lines[i]);
        Y += H;
    }
    // Description.
    const INT Width = (INT)Info.FullWidth;
    if (Info.Description.Len()) {
        const FString D = NewLines(Info.Description);
        // Wraps at FullWidth, the same width the layout used, so the drawn height matches the
        // measured one.
        Device->DrawTextW(X, Y + 6, ColorDescription, *D, Width, 1);
        Y += WrappedHeight(D, Width) + 6;
    }
    // Set lists apply only to Inventory kinds with a positive class that the game data marks as a
    // set item.
    if ((Kind & 0x2) && Info.ClassID > 0 && GQ5GameData.IsSetItem(Info.ClassID)) Y = DrawSetItems(Device, X, Y);
    unguard;
}

// The set lists of a set item: the other pieces (bright when worn with this one), each
// set's effect (bright while every piece so far is worn), and the enchant effect.
INT ZCTooltip::DrawSetItems(ZCGDevice* Device, INT X, INT Y) {
    FTooltipEquipment* E = GTooltipEquipment;
    const INT Width = (INT)Info.FullWidth;
    const INT Own = Info.ClassID;
    // With no equipment registered, nothing counts as worn.
    auto Worn = [&](INT ClassID) { return E && E->HasClassID(ClassID); };
    INT EnchantCount = 0;
    UBOOL bEnchantComplete = 0;
    UBOOL bAllWorn = 1;
    for (INT Set = 0; Set < 3; Set++) {
        const TArray<FString> IDText = SplitComma(GQ5GameData.GetItemSetListID(Own, Set));
        const TArray<FString> Names = SplitComma(GQ5GameData.GetItemSetListName(Own, Set, 0));
        if (IDText.Num() == 0 || Names.Num() == 0) break;
        TArray<INT> IDs;
        // Each ID is trimmed before conversion; text that is not a number becomes 0.
        for (const FString& S : IDText) IDs.AddItem(appAtoi(*S.Trim()));
        if (Set == 0) {
            EnchantCount = GQ5GameData.GetItemSetEnchantCount(Own);
            // The enchant effect is bright only when every ID of set 0 reaches the required
            // enchant count.
            if (EnchantCount > 0 && IDs.Num() > 0) {
                bEnchantComplete = 1;
                for (INT ID : IDs)
                    if (!E || E->GetEnchantCount(ID) < EnchantCount) bEnchantComplete = 0;
            }
        }
        for (INT i = 0; i < Names.Num(); i++) {
            const INT ID = i < IDs.Num() ? IDs[i] : 0;
            // The item itself is not listed. A name beyond the ID list gets ID 0.
            if (ID == Own) continue;
            // A piece is bright only while both it and this item are worn.
            const DWORD Color = (Worn(Own) && Worn(ID)) ? 0xFFB0B9CD : 0xFF70737B;
            const FString N = NewLines(Names[i]);
            Device->DrawTextW(X, Y + 6, Color, *N, Width, 1);
            Y += WrappedHeight(N, Width) + 6;
        }
        for (INT ID : IDs)
            if (!Worn(ID)) bAllWorn = 0;
        const FString Effect = NewLines(GQ5GameData.GetItemSetEffect(Own, Set));
        Device->DrawTextW(X, Y + 6, bAllWorn ? 0xFFB7B27A : 0xFF807F67, *Effect, Width, 1);
        Y += WrappedHeight(Effect, Width) + 6;
    }
    if (EnchantCount > 0) {
        const FString Effect = NewLines(GQ5GameData.GetItemSetEnchantEffect(Own));
        Device->DrawTextW(X, Y + 6, bEnchantComplete ? 0xFF6F92A9 : 0xFF4A5C68, *Effect, Width, 1);
        Y += WrappedHeight(Effect, Width) + 6;
    }
    return Y;
}

void ZCTooltip::DrawSimpleContent(ZCGDevice* Device, INT X, INT Y) {
    guard(ZCTooltip::DrawSimpleContent);
    if (!Device) return;
    const INT H = LineHeight();
    // The header is drawn with flag tests for every kind, including icon help.
    DrawItemHeader(Device, X, Y, 1);
    // Lets the amount line below follow whichever block was drawn last.
    INT LastY = Y;  // top of the last line drawn
    if (Info.TooltipKind == TOOLTIP_ICONHELP) {
        INT LY = Y;
        for (INT i = 0; i < Info.Lines.Num(); i++) {
            const TooltipLine& L = Info.Lines[i];
            INT IconW = 0;
            if (L.Icon) {
                IconW = L.Icon->USize;
                Device->DrawTexture(X, LY, L.Icon->USize, L.Icon->VSize, 0, 0, L.Icon->USize, L.Icon->VSize, L.Icon);
            }
            // The label starts 5 pixels past the icon's width, or 5 from X when the line has no
            // icon.
            Device->DrawTextW(X + IconW + 5, LY, ColorText, L.Label);
            LastY = LY;
            LY += H + 6;
        }
    }
    if (Info.DisplayFlags & (TDF_PRICE | TDF_PRICE_LABEL)) {
        if (Info.Lines.Num() >= 1) {
            // Price lines start one H + 6 step below the header, as the layout's SimpleHeight
            // counts them.
            LastY = Y + H + 6;
            DrawLine(Device, X, LastY, Info.Lines[0]);
        }
        if (Info.Lines.Num() >= 2) {
            LastY += H + 6;
            Device->DrawTextW(X, LastY, Info.Lines[1].ValueColor, Info.Lines[1].Value);
        }
    }
    // Placed one H + 6 step below the last line drawn.
    if (Info.ClassID == 57) Device->DrawTextW(X, LastY + H + 6, ColorText, *AdenaWords(Info.Count));
    unguard;
}

// ---- Amount texts -------------------------------------------------------------------------

const TCHAR* GetCommaNumString(INT Value) {
    // One static buffer shared by every call: each call overwrites it, so callers must use or copy
    // the text before calling again.
    static TCHAR Buffer[32];
    TCHAR Digits[16];
    // Unsigned magnitude, so the most negative int has digits too.
    DWORD Magnitude = Value < 0 ? (DWORD)0 - (DWORD)Value : (DWORD)Value;
    INT N = 0;
    do {
        Digits[N++] = (TCHAR)('0' + Magnitude % 10);
        Magnitude /= 10;
    } while (Magnitude);
    INT Out = 0;
    if (Value < 0) Buffer[Out++] = '-';
    for (INT i = N - 1; i >= 0; i--) {
        Buffer[Out++] = Digits[i];
        // A comma follows a digit when the number of digits still to come is a multiple of 3.
        // Example: 1234567 gives "1,234,567".
        if (i > 0 && i % 3 == 0) Buffer[Out++] = ',';
    }
    Buffer[Out] = 0;
    return Buffer;
}

DWORD GetAmountColor(const TCHAR* Text) {
    INT N = 0;
    // Counts every character except commas, including a minus sign.
    for (const TCHAR* P = Text; P && *P; P++)
        if (*P != ',') N++;
    if (N <= 4) return 0xFFDCDCDC;
    static const DWORD Colors[4] = {0xFFFF80FF, 0xFFFFFF00, 0xFF00FF00, 0xFF00FFFF};
    // Texts of up to 4 digits get the base colour. Longer ones cycle through four colours.
    // Example: "12,345" has 5 digits, so index (5-2)%4 = 3; 6 digits give index 0.
    return Colors[(N - 2) % 4];
}
