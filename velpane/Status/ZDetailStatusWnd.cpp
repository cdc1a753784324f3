// ZCDetailStatusWnd: the character sheet (ZDetailStatusWnd.h).
#include "ZDetailStatusWnd.h"

#include "GameData.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "User.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZMainWnd.h"
#include "ZStatusBarCtrl.h"

namespace {

// Text colours: SheetLabel and SheetHeading for the label table, SheetValue for statistics, SP and
// clan, SheetNumber for gauge digits and the no-clan text, SheetExpText for the experience
// percentage and SheetTitle for the title.
constexpr DWORD SheetLabel = 0xffa3a3a3, SheetHeading = 0xffdcdcdc, SheetValue = 0xffb09b79, SheetNumber = 0xffdcdcdc,
                SheetExpText = 0xffb4b4b4, SheetTitle = 0xffa2f9ec;

// One label: system string, place, colour.
struct FSheetLabel {
    INT String;
    INT X, Y;
    DWORD Color;
};
// DrawLabels draws these in order. String 1432 is skipped without a rank, and strings 432 and 112
// swap rows when the speed goes last.
constexpr FSheetLabel GSheetLabels[] = {
    {430, 15, 25, SheetLabel},    {88, 15, 46, SheetLabel},     {1432, 136, 46, SheetLabel},  {93, 22, 110, SheetHeading},
    {94, 16, 132, SheetLabel},    {95, 16, 147, SheetLabel},    {96, 16, 162, SheetLabel},    {113, 16, 177, SheetLabel},
    {111, 16, 192, SheetLabel},   {98, 137, 132, SheetLabel},   {99, 137, 148, SheetLabel},   {97, 137, 163, SheetLabel},
    {432, 137, 178, SheetLabel},  {112, 137, 193, SheetLabel},  {103, 22, 214, SheetHeading}, {104, 16, 236, SheetLabel},
    {105, 96, 236, SheetLabel},   {106, 177, 236, SheetLabel},  {107, 16, 252, SheetLabel},   {108, 96, 252, SheetLabel},
    {109, 177, 252, SheetLabel},  {100, 22, 273, SheetHeading}, {101, 16, 294, SheetLabel},   {102, 137, 294, SheetLabel},
    {709, 16, 310, SheetLabel},   {710, 137, 310, SheetLabel},
};
// The row of a label in the table (0 when the table has none).
constexpr INT GSheetLabelY(INT String) {
    // The first match wins, so a string that appears twice gives its earlier row.
    for (const FSheetLabel& L : GSheetLabels)
        if (L.String == String) return L.Y;
    return 0;
}
constexpr INT SheetClanWidthString = 873, SheetNoClan = 431;
constexpr INT SheetRankLabel = 1432, SheetSpeedLabel = 432, SheetCastingLabel = 112;
constexpr INT SheetSpeedRowY = 177;  // the speed's row; the casting speed's is 15 lower
// The statistic under each row, with where its number goes: right-aligned to X, or centred on it.
struct FSheetValue {
    INT Stat;
    INT X, Y;
    UBOOL bCentred;
};
// No entry covers the speed: DrawValues draws it separately when the layout asks for it.
const FSheetValue GSheetValues[] = {
    {USTAT_Attack, 114, 132, 0},      {USTAT_Defence, 114, 147, 0},      {USTAT_Accuracy, 114, 162, 0},
    {USTAT_Critical, 114, 177, 0},    {USTAT_AttackSpeed, 114, 192, 0},  {USTAT_MagicAttack, 235, 132, 0},
    {USTAT_MagicDefence, 235, 147, 0}, {USTAT_Evasion, 235, 162, 0},     {USTAT_CastingSpeed, 235, 192, 0},
    {USTAT_Str, 65, 236, 1},
    {USTAT_Dex, 148, 236, 1},          {USTAT_Con, 229, 236, 1},          {USTAT_Int, 65, 252, 1},
    {USTAT_Wit, 148, 252, 1},          {USTAT_Men, 229, 252, 1},
};
// A reputation at or above this value shows as "999999+".
constexpr INT SheetReputationCap = 999999;

// Width in pixels of Text in the device's text font, used for right-aligning and centring.
INT SheetTextWidth(const TCHAR* Text) {
    FTextSize Size;
    ZCGDevice::GetTextSize(&Size, Text);
    return Size.Width;
}

}  // namespace

// The main character window's status tab: the page under the tabs.
static ZCWnd* DetailStatusMakeMainPage() {
    // The page sits 66 pixels down inside the main window.
    ZCDetailStatusWnd* Wnd = new ZCDetailStatusWnd();
    Wnd->SetPosition(0, 66, ZCDetailStatusWnd::WIDTH, ZCDetailStatusWnd::HEIGHT);
    return Wnd;
}
// The object exists only for its constructor, which runs during static initialization.
[[maybe_unused]] static const ZCMainWnd::FPageMakerRow GDetailStatusMainPageRow(MAINTAB_Status, &DetailStatusMakeMainPage);
// The script's SetTabStatusWnd makes this window as the XML main window's status page.
[[maybe_unused]] static const UBOOL GDetailStatusPageMakerSet =
    (ZConsoleWnd::TabPageMaker(MAINTAB_Status) = []() -> ZCWnd* { return new ZCDetailStatusWnd(); }, 1);

ZCDetailStatusWnd::~ZCDetailStatusWnd() { ConditionalDestroy(); }

// Weight bars are loaded as ps_weightBar1 through ps_weightBar with suffix WEIGHT_BARS, so index 0
// is the texture with suffix 1.
INT ZCDetailStatusWnd::OnCreate() {
    guard(ZCDetailStatusWnd::OnCreate);
    ZCWnd::OnCreate();
    m_pBackground = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.myinfo_back"), 0);
    m_pHPBar = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_hpbar"), 0);
    m_pMPBar = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_mpbar"), 0);
    m_pExpBar = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_expbar"), 0);
    m_pCPBar = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_cpbar"), 0);
    for (INT i = 0; i < WEIGHT_BARS; i++)
        m_pWeightBars[i] = LoadTexture(*FString::Printf(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightBar%d"), i + 1), 0);
    m_pHeroMark = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.myinfo_heroicon"), 0);
    m_pNobleMark = LoadTexture(TEXT("Q5UI_VD3.PlayerStatusWnd.myinfo_nobleicon"), 0);
    return 1;
    unguard;
}

// Trace: rate 0 gives 0xffffffff. Rate 32 gives K = max(32, 102) = 102 and GB = 153 (0x99), so
// 0xffff9999. Rate 2000 is capped to 255, giving 0xffff0000. Any positive rate gets K of at least
// 100.
DWORD ZCDetailStatusWnd::GetNameColor(INT Rate) {
    if (Rate > 255) Rate = 255;
    INT K = Rate;
    if (Rate > 0) {
        K = Rate < Rate / 16 + 100 ? Rate / 16 + 100 : Rate;
        if (K > 255) K = 255;
    }
    // A rate below 0 is no crime at all: white, as at 0 (the colour keeps its own bytes).
    if (K < 0) K = 0;
    // The top two bytes stay 0xff and the bottom two fall together as K grows.
    const DWORD GB = (DWORD)(0xff - K);
    return 0xffff0000 | (GB << 8) | GB;
}

// A zero maximum gives 0, so the gauge is skipped. Current above Maximum gives more than
// GAUGE_WIDTH, which DrawGauges handles.
INT ZCDetailStatusWnd::GaugeFill(INT Current, INT Maximum) {
    if (Maximum == 0) return 0;
    // The product is formed in double precision, so large values cannot overflow INT.
    return (INT)((DOUBLE)Current * (DOUBLE)GAUGE_WIDTH / (DOUBLE)Maximum);
}

// Examples: 50 gives 0, 60 gives 1, 75 gives 2, 90 gives 3 and 120 gives 4; each bound itself
// belongs to the lower bar.
INT ZCDetailStatusWnd::WeightBar(FLOAT P) {
    if (P <= 50.f) return 0;
    if (P <= 66.6f) return 1;
    if (P <= 80.f) return 2;
    if (P <= 100.f) return 3;
    return 4;
}

// Width is the part's measured pixel width. A part within PART_ROOM stays whole; a wider one keeps
// SHORT_CHARS characters plus "..".
FString ZCDetailStatusWnd::ShortenPart(const FString& Text, INT Width) {
    if (Width <= PART_ROOM) return Text;
    return Text.Left(SHORT_CHARS) + TEXT("..");
}

INT ZCDetailStatusWnd::ChooseSpeed(const User& P, INT RunFlag, INT Medium) {
    // A run flag other than 0 counts as running, so the row always shows a speed of the
    // pawn's medium rather than the text of another row.
    const INT Walk = RunFlag == 0 ? 1 : 0;
    // Speeds holds a run value at each base and the walk value right after it. Any medium other
    // than 1 or 2 counts as land.
    const INT Base = Medium == 1 ? USPD_SwimRun : Medium == 2 ? USPD_FlyRun : USPD_Run;
    // Example: swimming while walking reads Speeds[USPD_SwimRun + 1]. The product with
    // SpeedMultiplier is truncated toward zero.
    return (INT)(P.SpeedMultiplier * (DOUBLE)P.Speeds[Base + Walk]);
}

void ZCDetailStatusWnd::DrawLabels(ZCGDevice* Device, const FSheetLayout& Layout) {
    for (const FSheetLabel& L : GSheetLabels) {
        // The rank label is drawn only when the layout shows a rank.
        if (L.String == SheetRankLabel && !Layout.bRank) continue;
        INT Y = L.Y;
        if (Layout.bSpeedLast && L.String == SheetSpeedLabel) Y = GSheetLabelY(SheetCastingLabel);
        if (Layout.bSpeedLast && L.String == SheetCastingLabel) Y = GSheetLabelY(SheetSpeedLabel);
        // A label whose system string is missing is skipped.
        if (const TCHAR* Text = GQ5GameData.GetSystemString(L.String)) Device->DrawTextW(L.X, Y, L.Color, Text);
    }
}

void ZCDetailStatusWnd::DrawGauges(ZCGDevice* Device, const User& P, const FSheetLayout& Layout) {
    struct {
        UTexture* Tex;
        INT X, Y, Cur, Max;
    } const Bars[] = {{m_pHPBar, 35, 59, P.HP, P.MaxHP}, {m_pMPBar, 35, 73, P.MP, P.MaxMP}, {m_pCPBar, 156, 59, P.CP, P.MaxCP}};
    for (const auto& B : Bars) {
        const INT Fill = GaugeFill(B.Cur, B.Max);
        // A gauge that would fill less than one pixel is not drawn.
        if (Fill < 1) continue;
        // A gauge above its maximum is drawn at full width and 10 pixels high instead of 12, and
        // no wider.
        if (Fill > GAUGE_WIDTH) Device->DrawTexture(B.X, B.Y, GAUGE_WIDTH, 10, 0, 0, 8, 12, B.Tex, 255);
        else Device->DrawTexture(B.X, B.Y, Fill, 12, 0, 0, 8, 12, B.Tex, 255);
    }
    const DOUBLE Progress = GetExpProgress(P.Exp, P.Level);
    INT ExpFill = (INT)(Progress * (DOUBLE)GAUGE_WIDTH);
    if (ExpFill > GAUGE_WIDTH) ExpFill = GAUGE_WIDTH;
    if (ExpFill >= 1) Device->DrawTexture(35, 87, ExpFill, 12, 0, 0, 8, 12, m_pExpBar, 255);
    const INT WeightFill = GaugeFill(P.Weight, P.MaxWeight);
    // A zero maximum weight reads as 0 percent, which avoids a division by zero.
    const FLOAT Percent = P.MaxWeight ? (FLOAT)P.Weight / (FLOAT)P.MaxWeight * 100.f : 0.f;
    if (WeightFill >= 1) {
        // The bar is chosen from the percentage by the layout; the layout's overload bar is drawn
        // 10 pixels high.
        const INT Bar = Layout.PickWeightBar(Percent);
        if (Bar >= 0 && Bar < WEIGHT_BARS)
            Device->DrawTexture(156, 73, WeightFill, Bar == Layout.OverloadBar ? 10 : 12, 0, 0, WeightFill, 12,
                                m_pWeightBars[Bar], 255);
    }

    TCHAR Text[64];
    // Centre puts the midpoint of the special-digit text at X.
    auto Centre = [&](INT X, INT Y, DWORD Color, const TCHAR* T) {
        Device->DrawSpecialDigit(GDD_Number, X - ZCGDevice::GetDigitTextWidth(GDD_Number, T) / 2, Y, Color, T, 255);
    };
    // Pair centres the slash on Slash, right-aligns the current value 10 pixels to its left, and
    // starts the maximum 6 pixels to its right.
    auto Pair = [&](INT Slash, INT Y, INT Cur, INT Max) {
        Centre(Slash, Y, SheetNumber, TEXT("/"));
        appSprintf(Text, TEXT("%d"), Cur);
        Device->DrawSpecialDigit(GDD_Number, Slash - 10 - ZCGDevice::GetDigitTextWidth(GDD_Number, Text), Y, SheetNumber, Text, 255);
        appSprintf(Text, TEXT("%d"), Max);
        Device->DrawSpecialDigit(GDD_Number, Slash + 6, Y, SheetNumber, Text, 255);
    };
    // The "%" goes in through %s, so no escaped percent is needed; a progress of 0.4567 prints
    // "45.67%".
    appSprintf(Text, TEXT("%.2f%s"), Progress * 100.0, TEXT("%"));
    Centre(77, 89, SheetExpText, Text);
    Pair(77, 61, P.HP, P.MaxHP);
    Pair(77, 75, P.MP, P.MaxMP);
    Pair(198, 61, P.CP, P.MaxCP);
    appSprintf(Text, TEXT("%.2f%s"), (DOUBLE)Percent, TEXT("%"));
    Centre(198, 75, SheetNumber, Text);
    appSprintf(Text, TEXT("%d"), P.SP);
    Device->DrawTextW(198 - SheetTextWidth(Text) / 2, 88, SheetValue, Text);
}

void ZCDetailStatusWnd::DrawValues(ZCGDevice* Device, const User& P, const FSheetLayout& Layout) {
    TCHAR Text[64];
    auto Right = [&](INT X, INT Y, const TCHAR* T) { Device->DrawTextW(X - SheetTextWidth(T), Y, SheetValue, T); };
    for (const FSheetValue& V : GSheetValues) {
        appSprintf(Text, TEXT("%d"), P.Stats[V.Stat]);
        // The casting speed follows its label when the speed label goes last.
        const INT Y = (Layout.bSpeedLast && V.Stat == USTAT_CastingSpeed) ? SheetSpeedRowY : V.Y;
        if (V.bCentred) Device->DrawTextW(V.X - SheetTextWidth(Text) / 2, Y, SheetValue, Text);
        else Right(V.X, Y, Text);
    }
    // The speed is shown only when the layout asks for it. Without a pawn it is read as running on
    // land (flag 1, medium 0).
    if (Layout.bSpeedValue) {
        const APawn* Pawn = GConsoleWnd ? GConsoleWnd->GetPlayerPawn() : nullptr;
        appSprintf(Text, TEXT("%d"), ChooseSpeed(P, Pawn ? Pawn->RunFlag : 1, Pawn ? Pawn->MoveMedium : 0));
        Right(235, SheetSpeedRowY, Text);
    }
    const INT Reputation = P.Stats[USTAT_Reputation];
    // Reputation is capped in the text only; the stored value is not changed.
    if (Reputation >= SheetReputationCap) appSprintf(Text, TEXT("%d+"), SheetReputationCap);
    else appSprintf(Text, TEXT("%d"), Reputation);
    Right(114, 294, Text);
    appSprintf(Text, TEXT("%d / %d"), P.Stats[USTAT_PK], P.Stats[USTAT_PvP]);
    Right(235, 294, Text);
    appSprintf(Text, TEXT("%d"), (INT)P.Fame);
    Right(114, 310, Text);
    appSprintf(Text, TEXT("%d"), (INT)P.Recommendations);
    Right(235, 310, Text);
}

INT ZCDetailStatusWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCDetailStatusWnd::OnPaint);
    if (!Device) return 1;
    // The player is fetched again on every paint. Without a console window it is null, and only
    // the background and labels appear.
    m_pPlayer = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    PaintSheet(Device, m_pPlayer, FSheetLayout());
    return 1;
    unguard;
}

void ZCDetailStatusWnd::PaintSheet(ZCGDevice* Device, const User* P, const FSheetLayout& Layout) {
    guard(ZCDetailStatusWnd::PaintSheet);
    // Below is the height left under the layout's offset; the background fills only that part.
    const INT W = (INT)m_Rect.Width, H = (INT)m_Rect.Height, Below = H - Layout.OffsetY;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->DrawTexture(0, Layout.OffsetY, W, Below, 0, 0, W, Below, m_pBackground, 255);
    // Moving the origin by OffsetY lets every table coordinate stay the same for any offset.
    Device->SetOrigin(m_Rect.X, m_Rect.Y + Layout.OffsetY);
    DrawLabels(Device, Layout);
    if (P) {
        DrawGauges(Device, *P, Layout);
        // Name and title: a long pair shortens each part that is too wide.
        FString Title = P->NickName, Name = P->Name;
        const DWORD NameColor = GetNameColor(P->CriminalRate);
        if (Title.Len()) {
            const INT TitleW = SheetTextWidth(*Title), NameW = SheetTextWidth(*Name);
            // Shortening starts only when title and name together pass TITLE_ROOM, and then each
            // part is checked against PART_ROOM on its own.
            if (TitleW + NameW > TITLE_ROOM) {
                Title = ShortenPart(Title, TitleW);
                Name = ShortenPart(Name, NameW);
            }
            Device->DrawTextW(15, 9, SheetTitle, *Title);
            // The name starts 6 pixels after the title, which begins at 15: width + 15 + 6.
            Device->DrawTextW(SheetTextWidth(*Title) + 21, 9, NameColor, *Name);
        } else {
            Device->DrawTextW(15, 9, NameColor, *Name);
        }
        // Clan.
        const TCHAR* ClanLabel = GQ5GameData.GetSystemString(SheetClanWidthString);
        // The clan text starts 20 pixels after the width of system string 873.
        const INT X0 = (ClanLabel ? SheetTextWidth(ClanLabel) : 0) + 20;
        const FQ5PledgeInfo* Pledge = P->PledgeID ? GConsoleWnd->GetEnginePledgeByID(P->PledgeID) : nullptr;
        if (Pledge) {
            if (UTexture* Crest = GConsoleWnd->GetPledgeCrestTexture(P->PledgeID))
                Device->DrawTexture(X0, 25, 16, 12, 0, 4, 16, 12, Crest, 255);
            // The clan name moves 20 pixels right, past the crest, when the clan has a crest ID of
            // 1 or more.
            if (Pledge->Name.Len()) Device->DrawTextW(Pledge->CrestID >= 1 ? X0 + 20 : X0, 25, SheetValue, *Pledge->Name);
        } else if (const TCHAR* NoClan = GQ5GameData.GetSystemString(SheetNoClan)) {
            Device->DrawTextW(X0, 25, SheetNumber, NoClan);
        }
        Device->DrawTextW(35, 46, SheetValue, *FString::Printf(TEXT("%d %s"), P->Level, *ZConsoleServices::GetClassName(P->ClassID)));
        if (Layout.bRank) Device->DrawTextW(188, 46, SheetValue, *ZConsoleWnd::GetUserRankText(P->Rank));
        DrawValues(Device, *P, Layout);
        // A player with both flags gets the hero mark.
        UTexture* Mark = (P->Flags & UF_Hero) ? m_pHeroMark : (P->Flags & UF_Noble) ? m_pNobleMark : nullptr;
        if (Mark) Device->DrawTexture(Layout.MarkX, Layout.MarkY, 13, 15, 0, 0, 13, 15, Mark, 255);
    }
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    unguard;
}
