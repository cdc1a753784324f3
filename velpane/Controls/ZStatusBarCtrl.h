// ZCStatusBarCtrl, engine class "CStatusBarCtrl": the horizontal gauge of the HUD. A back
// texture over the whole control, a fill texture stretched over the filled part, a
// translucent regeneration extension after the fill (an amount still to come), a warning
// texture over the fill while the value is low, and a small text in the digit font: the
// caption with current / maximum (point mode) or a percentage between a base and a maximum
// (percent mode). The XML StatusBar element and the status windows make it; the scripts
// drive it through UUIAPI_STATUSBARCTRL.
//
// The experience table lives here too: the gauge's experience mode, the player panel and the
// character sheet read the start of each level from it.
//
// Slots: overrides 3 (deleting destructor) and 89 OnPaint.
#pragma once

#include "ZControl.h"

class UTexture;

// ---- Experience table --------------------------------------------------------------------
// Entry L (1-100) is the total experience at which level L begins.
enum { EXP_TABLE_LEVELS = 100 };
// The start of Level; -1 outside 1-100 (a read never leaves the table).
SQWORD GetLevelStartExp(INT Level);
// The span a gauge of Level shows: from the start of the level to the start of the next.
// Levels below 1 count as level 1. From level 100 on there is no next level: bComplete is
// set and the span is the last level's, so a gauge of such a level reads full.
struct FExpSpan {
    SQWORD Start = 0;
    SQWORD Next = 0;
    UBOOL bComplete = 0;
};
FExpSpan GetExpSpan(INT Level);
// The share of Level's span that Exp has reached (not clamped; 1 for a complete level; 0
// for an empty span).
DOUBLE GetExpProgress(SQWORD Exp, INT Level);

class ZCStatusBarCtrl : public ZControl {
    DECLARE_CLASS(ZCStatusBarCtrl, ZControl, 0, Velpane)
public:
    enum EMode { MODE_Point = 0, MODE_Percent = 1 };
    // The text: colour, alpha, the digit font's line, and its places (see OnPaint).
    static constexpr DWORD TextColor = 0xffdcdcdc;
    enum { TEXT_Y = 2, CAPTION_X = 9, REGEN_ALPHA = 128 };
    // A regeneration tick lasts the interval times this, in seconds.
    static constexpr DOUBLE RegenTickScale = 0.666;

    // Everything empty and 0 (the engine's class system).
    ZCStatusBarCtrl();
    // The definition values: caption, the source region of every texture (0, 0, width,
    // height) and the four texture names. A text "undefined" (or null or empty) is absent.
    // The regen flag follows the regen texture; the warning flag starts set with a warning
    // texture.
    ZCStatusBarCtrl(const TCHAR* Title, INT TextureWidth, INT TextureHeight, const TCHAR* ForeTexture,
                    const TCHAR* BackTexture, const TCHAR* RegenTexture, const TCHAR* WarnTexture);
    ~ZCStatusBarCtrl() override;

    INT OnPaint(ZCGDevice* Device) override;  // 89

    // Point mode; both values widened to 64 bits.
    void SetPoint(INT Current, INT Maximum);
    // Percent mode: the bar runs from Base (empty) to Maximum (full).
    void SetPointPercent(SQWORD Current, SQWORD Base, SQWORD Maximum);
    // Percent mode over Level's span of the experience table; a level of 0 or less changes
    // nothing.
    void SetPointExp(SQWORD Experience, INT Level);
    // A regeneration of Duration seconds, one tick of AmountPerTick every Interval x 0.666
    // seconds. An interval of 0 or less describes no regeneration and changes nothing.
    void SetRegenInfo(INT Duration, INT Interval, FLOAT AmountPerTick);

    // What the paint draws, for the windows that place the gauge and for tests.
    INT GetMode() const { return m_Mode; }
    SQWORD GetCurrent() const { return m_Current; }
    SQWORD GetMaximum() const { return m_Maximum; }
    SQWORD GetBase() const { return m_Base; }
    UBOOL IsWarning() const { return m_bWarning; }
    UBOOL HasRegen() const { return m_bRegen; }
    DOUBLE GetRegenTime() const { return m_RegenTime; }
    DOUBLE GetRegenAmount() const { return m_RegenAmount; }
    const FString& GetCaption() const { return m_Caption; }
    // The filled width and the extension's width for the control's current width.
    INT GetFillWidth() const;
    INT GetRegenWidth() const;
    // The percent mode's text: "%.2f%%" of the percentage (empty when the span is empty).
    // Point mode writes each value as "%d" of its low 32 bits.
    FString FormatPercent() const;

private:
    void SetValues(INT Mode, SQWORD Current, SQWORD Maximum);
    // Brings the regeneration up to the engine clock (only while one runs).
    void AgeRegen();
    void ClearRegen();

    UTexture* m_pForeTexture = nullptr;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pRegenTexture = nullptr;
    UTexture* m_pWarnTexture = nullptr;
    INT m_TextureWidth = 0;
    INT m_TextureHeight = 0;
    SQWORD m_Maximum = 0;
    SQWORD m_Current = 0;
    SQWORD m_Base = 0;
    INT m_Mode = MODE_Point;
    UBOOL m_bWarning = 0;
    UBOOL m_bRegen = 0;
    FString m_Caption;
    DOUBLE m_RegenTime = 0.0;
    INT m_RegenInterval = 0;
    DOUBLE m_RegenPerTick = 0.0;
    DOUBLE m_RegenAmount = 0.0;
    DOUBLE m_RegenUpdated = 0.0;
};
