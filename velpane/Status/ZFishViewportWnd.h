// The fishing window: a view of the water drawn by the engine into a rectangle, and while a
// fish is hooked its HP gauge, a clock, short result messages that fade in their last
// second, a blinking hint and a flash over the gauge.
//
//   ZCViewportWnd      "CViewportWnd"      a window with a rectangle the engine's scene is
//                                          drawn into
//   ZCFishViewportWnd  "CFishViewportWnd"  the fishing window (row CWND_FishViewport)
//
// The console's fishing events set its state (ZConsoleFishWindow) and its frame tick runs its
// clocks; the window only stores and draws. Its button sends the engine's fishing request.
//
// Fight states: idle (hidden) -> shown -> fight started -> the fight display on once the
// clock has run 3 units -> the end countdown -> hidden 2 seconds later. InitFishing clears
// the fight at any time.
//
// Slots: ZCViewportWnd 38, 89 and adds DrawViewport; ZCFishViewportWnd 25, 37, 38, 89 and
// adds OnButtonClick.
#pragma once

#include "ZConsoleHudViews.h"
#include "ZWnd.h"

class ZCButton;
class UTexture;

class ZCViewportWnd : public ZCWnd {
    DECLARE_CLASS(ZCViewportWnd, ZCWnd, 0, Velpane)
public:
    ZCViewportWnd() = default;
    ~ZCViewportWnd() override;
    INT OnDestroy() override;                  // 38
    INT OnPaint(ZCGDevice* Device) override;   // 89: nothing of its own
    // The scene into the view rectangle, clipped to it; 1.
    virtual INT DrawViewport(ZCGDevice* Device);
    void SetViewRect(INT X, INT Y, FLOAT Width, FLOAT Height);

protected:
    INT m_ViewX = 0, m_ViewY = 0;
    FLOAT m_ViewWidth = 0.f, m_ViewHeight = 0.f;
};

class ZCFishViewportWnd : public ZCViewportWnd, public ZConsoleFishWindow {
    DECLARE_CLASS(ZCFishViewportWnd, ZCViewportWnd, 0, Velpane)
public:
    enum : INT {
        FRAME_ID = 0xB0000FF,
        BUTTON_ID = 0xB000100,
        BUTTON_TITLE = 1428,
        GAUGE_FULL = 230,       // the gauge's width: twice the fish's starting HP
        GAUGE_HALF = 115,
        // Messages of the steps (system strings; the two with a number are system messages).
        MSG_LOSING = 1256,      // kind 1, the fish lost HP
        MSG_GAINING = 1258,     // kind 1, the fish kept or gained HP
        MSG_PUMP_HIT = 1257,    // kind 2, lost HP without a bonus
        MSG_PUMP_MISS = 1259,   // kind 2, kept or gained HP
        MSG_KIND3 = 1261,
        MSG_KIND4 = 1264,
        MSG_LOSING_BONUS = 1672,  // kind 1, lost HP with a bonus number
        MSG_PUMP_BONUS = 1671,    // kind 2, lost HP with a bonus number
        HINT_TEXT_MODE = 1664,    // the hint's text by mode
        HINT_TEXT = 1665,
    };
    static constexpr FLOAT MessageSeconds = 2.f;
    static constexpr FLOAT EndSeconds = 2.f;

    ZCFishViewportWnd() = default;
    ~ZCFishViewportWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // Sends the engine's fishing request; 1.
    virtual INT OnButtonClick();

    // ---- ZConsoleFishWindow ----
    void InitFishing(INT bButton) override;
    void StartCombat(INT HP, INT Time, INT bHintOff) override;
    void UpdateCombat(INT HP, INT Time, INT Effect, INT Mode, INT Type, INT Param, INT Warning) override;
    void EndCombat() override;
    void TickFishing(FLOAT DeltaTime) override { Tick(DeltaTime); }

    // The message line: system string N with its number (red when the number is above 0),
    // or system message N filled with Param (red); shown for 2 seconds.
    void SetMessage(INT N, INT Number);
    void SetMessageParam(INT N, INT Number, INT Param);
    void StartHPWarning();
    void Tick(FLOAT DeltaTime);
    // The gauge's filled width for the HP (0 to 230).
    INT GetGaugeWidth() const;

    // The state, read by tests and the paint.
    INT GetMaxHP() const { return m_MaxHP; }
    INT GetHP() const { return m_HP; }
    INT GetTime() const { return m_Time; }
    INT IsFightDisplay() const { return m_bFightDisplay; }
    INT GetEffectAlpha() const { return m_EffectAlpha; }
    INT IsEffectOn() const { return m_bEffectOn; }
    FLOAT GetEndCountdown() const { return m_EndCountdown; }
    const FString& GetMessage() const { return m_Message; }
    INT GetMessageNumber() const { return m_MessageNumber; }
    FLOAT GetMessageTimer() const { return m_MessageTimer; }
    INT IsMessageRed() const { return m_bMessageRed; }
    INT IsHintRunning() const { return m_bHintRunning; }
    FLOAT GetHintTimer() const { return m_HintTimer; }
    BYTE GetMode() const { return m_Mode; }
    BYTE IsWarningLook() const { return m_WarningLook; }
    ZCButton* GetButton() const { return m_pButton; }

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pClockIcon = nullptr;
    UTexture* m_pGaugeBar = nullptr;
    UTexture* m_pGaugeRest = nullptr;
    UTexture* m_pWarningBar = nullptr;
    UTexture* m_pEffectTexture = nullptr;
    UTexture* m_pHintIcon = nullptr;      // without mode
    UTexture* m_pHintModeIcon = nullptr;  // with mode
    ZCButton* m_pButton = nullptr;
    INT m_MaxHP = 0;
    INT m_HP = 0;
    INT m_StartTime = 0;
    INT m_Time = 0;
    INT m_bFightDisplay = 0;
    INT m_EffectAlpha = 0;
    INT m_bEffectOn = 0;
    FLOAT m_EffectTimer = 0.f;
    FLOAT m_EndCountdown = 0.f;
    FString m_Message;
    INT m_MessageNumber = 0;
    FString m_NumberText;
    FLOAT m_MessageTimer = 0.f;
    INT m_bMessageRed = 0;
    INT m_bHintRunning = 0;
    FLOAT m_HintTimer = 0.f;
    BYTE m_HintOff = 0;
    BYTE m_Mode = 0;
    BYTE m_WarningLook = 0;
};
