// ZCDetailStatusWnd, engine class "CDetailStatusWnd": the player's character sheet, 256 x 335.
// Name and title, clan, level and class, rank, the HP, MP, CP, weight and experience gauges
// with their numbers, and the statistics in labelled rows; every label is a system string.
// It draws everything from the player's record, read in every paint. The main character
// window makes it as the page of its status tab; in the XML interface the script's
// SetTabStatusWnd makes it inside "MainWnd.WndHolder0".
//
// Slots: overrides 3, 37 OnCreate and 89 OnPaint (the others are the framework's).
#pragma once

#include "ZWnd.h"

class UTexture;
class User;

class ZCDetailStatusWnd : public ZCWnd {
    DECLARE_CLASS(ZCDetailStatusWnd, ZCWnd, 0, Velpane)
public:
    enum { WIDTH = 256, HEIGHT = 335, GAUGE_WIDTH = 85, WEIGHT_BARS = 5, TITLE_ROOM = 220, PART_ROOM = 109, SHORT_CHARS = 9 };

    ZCDetailStatusWnd() = default;
    ~ZCDetailStatusWnd() override;

    INT OnCreate() override;                  // 37
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // The name's colour by the criminal rate: white at 0, red from 255 on.
    static DWORD GetNameColor(INT CriminalRate);
    // A gauge's fill for current of maximum (0 for a maximum of 0), and its drawn size: a
    // fill above the gauge is drawn at full width, 2 pixels lower.
    static INT GaugeFill(INT Current, INT Maximum);
    // The weight bar (0-4) by the weight's percentage, and whether that bar is the overload's.
    static INT WeightBar(FLOAT Percent);
    // The first nine characters and ".." when the text is wider than the room for a part.
    static FString ShortenPart(const FString& Text, INT Width);
    // The speed the sheet shows: the multiplier times the speed of the pawn's run flag and
    // medium. A run flag other than 0 or 1 counts as running.
    static INT ChooseSpeed(const User& Player, INT RunFlag, INT Medium);

private:
    void DrawGauges(ZCGDevice* Device, const User& Player);
    void DrawLabels(ZCGDevice* Device);
    void DrawValues(ZCGDevice* Device, const User& Player);

    User* m_pPlayer = nullptr;  // borrowed: the record as last read
    UTexture* m_pBackground = nullptr;
    UTexture* m_pHPBar = nullptr;
    UTexture* m_pMPBar = nullptr;
    UTexture* m_pExpBar = nullptr;
    UTexture* m_pCPBar = nullptr;
    UTexture* m_pWeightBars[WEIGHT_BARS] = {};
    UTexture* m_pHeroMark = nullptr;
    UTexture* m_pNobleMark = nullptr;
};
