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
    // A gauge's fill for current of maximum (0 for a maximum or a current of 0 or less; a fill
    // past the gauge held beyond any screen), and its drawn size: a fill above the gauge is
    // drawn at full width, 2 pixels lower.
    static INT GaugeFill(INT Current, INT Maximum);
    // The weight bar (0-4) by the weight's percentage, and whether that bar is the overload's.
    static INT WeightBar(FLOAT Percent);
    // The first nine characters and ".." when the text is wider than the room for a part.
    static FString ShortenPart(const FString& Text, INT Width);
    // The speed the sheet shows: the multiplier times the speed of the pawn's run flag and
    // medium. A run flag other than 0 or 1 counts as running.
    static INT ChooseSpeed(const User& Player, INT RunFlag, INT Medium);

protected:
    // What another kind of sheet draws differently (the game master's view of another
    // character, under a title bar of its own). The defaults are the player's sheet.
    struct FSheetLayout {
        INT OffsetY = 0;          // everything this much lower; the background fills below it
        UBOOL bRank = 1;          // the rank label and the rank
        // The speed row: with bSpeedValue the pawn's speed is drawn in it; with bSpeedLast
        // the speed label and the casting-speed row trade places, so the speed label stands
        // last in the right column (a sheet without the pawn's speed lists its speeds below).
        UBOOL bSpeedValue = 1;
        UBOOL bSpeedLast = 0;
        INT MarkX = 231, MarkY = 10;  // the hero or noble mark
        // The weight gauge's bar by percentage, and the bar drawn 10 high.
        INT (*PickWeightBar)(FLOAT Percent) = &ZCDetailStatusWnd::WeightBar;
        INT OverloadBar = WEIGHT_BARS - 1;
    };
    // The whole sheet of Record (nothing but the background and labels without one), inside
    // the window's clip; the origin is reset at the end.
    void PaintSheet(ZCGDevice* Device, const User* Record, const FSheetLayout& Layout);

private:
    void DrawGauges(ZCGDevice* Device, const User& Player, const FSheetLayout& Layout);
    void DrawLabels(ZCGDevice* Device, const FSheetLayout& Layout);
    void DrawValues(ZCGDevice* Device, const User& Player, const FSheetLayout& Layout);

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
