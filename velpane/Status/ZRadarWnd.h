// ZCRadarWnd, engine class "CRadarWnd": the small radar of the HUD (row CWND_Radar). It keeps
// the positions the server marks, has the engine's canvas draw the radar background in its
// colour, one blip per mark and the radar's decorations, and fades its colour to a new one
// over a given time, telling the scripts when the fade ended (UI event 6).
//
// Fade: every 100 ms (timer FADE_TIMER_ID) the colour moves one step toward the target; the
// step is the whole change divided by the number of 100-ms ticks the fade lasts. The tick
// that uses the time up sets the target colour itself, so the colour always lands exactly.
//
// Slots overridden: 3, 36 OnTimer, 37 OnCreate, 38 OnDestroy, 85 Clear, 89 OnPaint.
#pragma once

#include "ZConsoleMapViews.h"
#include "ZWnd.h"

class ZCRadarWnd : public ZCWnd, public ZConsoleRadarView {
    DECLARE_CLASS(ZCRadarWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FADE_TIMER_ID = (INT)0xFE000001 };
    enum { FADE_STEP_MS = 100, UIEVENT_FadeEnded = 6 };

    struct FRadarColor {
        FLOAT R = 0.f, G = 0.f, B = 0.f;
    };
    struct FTarget {
        INT X = 0, Y = 0, Z = 0;
        bool operator==(const FTarget& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
    };

    ZCRadarWnd() = default;
    ~ZCRadarWnd() override;

    INT OnTimer(INT ID) override;                 // 36
    INT OnCreate() override;                      // 37
    INT OnDestroy() override;                     // 38
    void Clear() override;                        // 85
    INT OnPaint(ZCGDevice* Device) override;      // 89

    // ---- ZConsoleRadarView ----
    void AddTargetLoc(INT X, INT Y, INT Z) override;
    void DeleteTargetLoc(INT X, INT Y, INT Z) override;
    // Colour bits 16-23 red, 8-15 green, 0-7 blue; a running fade restarts from the colour
    // reached so far.
    void SetRadarColor(DWORD Color, FLOAT Seconds) override;

    const TArray<FTarget>& GetTargets() const { return m_Targets; }
    const FRadarColor& GetCurrentColor() const { return m_Current; }
    const FRadarColor& GetTargetColor() const { return m_Target; }
    INT GetRemainingTime() const { return m_RemainingTime; }
    UBOOL IsFading() const { return m_FadeTimer != 0; }
    // The colour the canvas gets: each component truncated to a byte.
    DWORD GetDrawColor() const;

private:
    TArray<FTarget> m_Targets;
    FRadarColor m_Current;
    FRadarColor m_Target;
    FRadarColor m_Step;
    INT m_RemainingTime = 0;  // ms
    INT m_FadeTimer = 0;      // the handle ZSetTimer gave; 0 while no fade runs
};
