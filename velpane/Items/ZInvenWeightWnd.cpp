// ZCInvenWeightWnd: the weight gauge's bar, pending part, percentage and tooltip.
#include "ZInvenWeightWnd.h"

#include "UnCanvas.h"
#include "User.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZOutsideNumbers.h"

namespace {

// Indexed by GetBarIndex minus one, so entry 0 is bar 1 and entry 4 is bar 5.
const TCHAR* const GInvenWeightBars[ZCInvenWeightWnd::BAR_COUNT] = {
    TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar1"), TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar2"),
    TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar3"), TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar4"),
    TEXT("Q5UI_VD3.PlayerStatusWnd.PS_weightbar5"),
};
const TCHAR* const GInvenWeightAdded = TEXT("Q5UI_VD3.PlayerStatusWnd.PS_mpbar");

// The upper bounds (percent, inclusive) of bars 1 to 4; above the last, bar 5.
constexpr FLOAT GInvenWeightBands[] = {50.f, 66.6f, 80.f, 100.f};

}  // namespace

ZCInvenWeightWnd::ZCInvenWeightWnd() {}

ZCInvenWeightWnd::~ZCInvenWeightWnd() { ConditionalDestroy(); }

INT ZCInvenWeightWnd::OnCreate() {
    guard(ZCInvenWeightWnd::OnCreate);
    ZCWnd::OnCreate();
    for (INT i = 0; i < BAR_COUNT; i++) m_pBarTextures[i] = LoadTexture(GInvenWeightBars[i], 0);
    m_pAddedTexture = LoadTexture(GInvenWeightAdded, 0);
    return 1;
    unguard;
}

INT ZCInvenWeightWnd::OnDestroy() {
    guard(ZCInvenWeightWnd::OnDestroy);
    return ZCWnd::OnDestroy();
    unguard;
}

User* ZCInvenWeightWnd::GetPlayer() const { return GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr; }

// Walks the bands in order and returns the first one whose bound the share does not exceed. For
// example, 70 passes 50 and 66.6 and stops at 80, giving bar 3; 120 passes every bound and gives
// BAR_COUNT (bar 5).
INT ZCInvenWeightWnd::GetBarIndex(FLOAT Percent) {
    for (INT i = 0; i < (INT)(sizeof(GInvenWeightBands) / sizeof(GInvenWeightBands[0])); i++)
        if (Percent <= GInvenWeightBands[i]) return i + 1;
    return BAR_COUNT;
}

FString ZCInvenWeightWnd::MakePercentText(INT Current, INT Maximum) {
    // With a zero maximum the share is 0 rather than a division by zero. For example, 453 of 1000
    // gives 45.30.
    const FLOAT Percent = Maximum != 0 ? (FLOAT)Current / (FLOAT)Maximum * 100.f : 0.f;
    return FString::Printf(TEXT("%.2f%s"), (DOUBLE)Percent, TEXT("%"));
}

FString ZCInvenWeightWnd::MakeTooltipText(INT Current, INT Maximum) {
    return FString::Printf(TEXT("[%d]/[%d]"), Current, Maximum);
}

INT ZCInvenWeightWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCInvenWeightWnd::OnPaint);
    if (!Device) return 1;
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    if (const User* Player = GetPlayer()) {
        const INT W = (INT)m_Rect.Width;
        const INT Current = Player->Weight, Maximum = Player->MaxWeight;
        // A zero maximum gives ratio 0, and the Maximum check below then keeps the bar from being
        // drawn; the percentage text is still written.
        const FLOAT Ratio = Maximum != 0 ? (FLOAT)Current / (FLOAT)Maximum : 0.f;
        const FLOAT Percent = Ratio * 100.f;
        // The record's weights may be any ints: the fill is computed wide, and beyond 100 % it
        // is held to a width beyond any screen.
        const INT Filled = ZGaugeFill(Current, Maximum, W, ZGAUGE_PAST_FRAME_LIMIT);
        if (Maximum != 0 && Filled >= 1) {
            // Beyond 100 % the bar is wider than the gauge and the clip cuts it.
            if (UTexture* Bar = m_pBarTextures[GetBarIndex(Percent) - 1])
                Device->DrawTexture(0, 0, Filled, BAR_HEIGHT, 0, 0, Filled, BAR_HEIGHT, Bar, 255);
            if (m_AddedWeight > 0 && Percent < 100.f) {
                INT Added = ZGaugeFill(m_AddedWeight, Maximum, W);
                // Keeps the pending part inside the gauge. For example, with W 100, Filled 90 and
                // Added 20, only 10 is drawn.
                if (Filled + Added > W) Added = W - Filled;
                // The sum is taken in 64 bits so two large weights cannot wrap. A total that
                // reaches the maximum switches the pending part to bar 5.
                UTexture* Tex = (SQWORD)Current + m_AddedWeight < Maximum ? m_pAddedTexture : m_pBarTextures[BAR_COUNT - 1];
                if (Tex && Added > 0) Device->DrawTexture(Filled, 0, Added, BAR_HEIGHT, 0, 0, Added, BAR_HEIGHT, Tex, 255);
            }
        }
        const FString Text = MakePercentText(Current, Maximum);
        FTextSize Size;
        ZCGDevice::GetTextSize(&Size, *Text);
        // Centres the text. For example, a gauge 120 wide and text 40 wide give X = 60 - 20 = 40.
        const INT X = (INT)((FLOAT)W * 0.5f - (FLOAT)(Size.Width / 2));
        Device->DrawSpecialDigit(DIGIT_KIND, X, TEXT_Y, TextColor, *Text, 255);
    }
    Device->ReleaseClip();
    Device->SetOrigin(0, 0);
    return 1;
    unguard;
}

INT ZCInvenWeightWnd::OnPostPaint(ZCGDevice* Device) {
    guard(ZCInvenWeightWnd::OnPostPaint);
    const User* Player = GetPlayer();
    if (!Player || !Device) return 1;
    // The tooltip text is rebuilt from the player's record at every post paint, so it follows
    // weight changes just as the bar does.
    m_TooltipInfo.SetTextTooltipInfo(*MakeTooltipText(Player->Weight, Player->MaxWeight), TOOLTIP_DEFAULT);
    if (m_pTooltip) {
        Device->SetOrigin(m_Rect.X, m_Rect.Y);
        // The tooltip is drawn with the gauge's origin set, and the origin is restored afterwards
        // so later painting is not offset.
        m_pTooltip->DrawSimpleTooltip(Device, m_TooltipInfo, 3, 3, m_Rect);
        Device->SetOrigin(0, 0);
    }
    return 1;
    unguard;
}
