// ZCInvenWeightWnd, engine class "CInvenWeightWnd": the weight gauge. A bar filled to the
// share of the carriable weight the player carries, its texture by that share, the share
// written over it as a percentage, and the two weights as its tooltip. It reads the player's
// record at every paint, so nothing has to tell it of a change. A window where the player
// picks items before confirming (shop, storage, trade, private store) keeps a pending weight
// in its own gauge: what the choice would add, drawn after the bar.
//
// Bar textures by the share p (percent): p <= 50 bar 1, <= 66.6 bar 2, <= 80 bar 3, <= 100
// bar 4, above 100 bar 5. The pending part takes the pending texture while the total stays
// below the limit, bar 5 when it would reach it; it never passes the gauge's right edge and
// is not drawn while p is 100 or more, nor for a pending weight of 0 or less.
//
// Slots overridden: 3 destructor, 37 OnCreate, 38 OnDestroy, 89 OnPaint, 90 OnPostPaint.
#pragma once

#include "ZTooltip.h"
#include "ZWnd.h"

class UTexture;
class User;

class ZCInvenWeightWnd : public ZCWnd {
    DECLARE_CLASS(ZCInvenWeightWnd, ZCWnd, 0, Velpane)
public:
    enum {
        BAR_COUNT = 5,
        BAR_HEIGHT = 12,
        TEXT_Y = 2,
        DIGIT_KIND = 1,  // the percentage's digit strip
    };
    static constexpr DWORD TextColor = 0xFFDCDCDC;

    ZCInvenWeightWnd();
    ~ZCInvenWeightWnd() override;

    INT OnCreate() override;                   // 37
    INT OnDestroy() override;                  // 38
    INT OnPaint(ZCGDevice* Device) override;   // 89
    INT OnPostPaint(ZCGDevice* Device) override;  // 90

    // The pending weight stays within the 32-bit range (held at its ends, not wrapped).
    void AddWeight(INT Weight) { m_AddedWeight = HoldWeight((SQWORD)m_AddedWeight + Weight); }
    void ReduceWeight(INT Weight) { m_AddedWeight = HoldWeight((SQWORD)m_AddedWeight - Weight); }
    void ResetAddedWeight() { m_AddedWeight = 0; }
    INT GetAddedWeight() const { return m_AddedWeight; }

    // The bar (1-5) of a share in percent.
    static INT GetBarIndex(FLOAT Percent);
    // The percentage text ("45.30%"); "0.00%" when the maximum is 0, which gives no share.
    static FString MakePercentText(INT Current, INT Maximum);
    // The tooltip text "[current]/[maximum]".
    static FString MakeTooltipText(INT Current, INT Maximum);

private:
    User* GetPlayer() const;
    static INT HoldWeight(SQWORD Weight) { return (INT)Clamp<SQWORD>(Weight, -0x7FFFFFFFLL - 1, 0x7FFFFFFFLL); }

    UTexture* m_pBarTextures[BAR_COUNT] = {};
    UTexture* m_pAddedTexture = nullptr;
    INT m_AddedWeight = 0;
    TooltipInfo m_TooltipInfo;
};
