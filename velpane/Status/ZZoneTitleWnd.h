// Three small windows of the in-game screen, each fed by one or two console events:
//
//   ZCZoneTitleWnd    "CZoneTitleWnd"    up to three lines in the upper middle of the screen
//                                        when the player enters a zone, faded in and out over
//                                        8 seconds (row CWND_ZoneTitle)
//   ZCXMasSealWnd     "CXMasSealWnd"     a framed picture named by a seasonal item's game data
//                                        (row CWND_XMasSeal)
//   ZCPCCafeEventWnd  "CPCCafeEventWnd"  the player's PC-cafe points at the right edge, with a
//                                        gain or loss that rises and fades, and a help button
//                                        (row CWND_PCCafeEvent)
//
// Slots: ZCZoneTitleWnd 89; ZCXMasSealWnd 37, 38, 89; ZCPCCafeEventWnd 25, 36, 37, 38, 89 and
// adds OnHelpBtnClick.
#pragma once

#include "ZConsoleHudViews.h"
#include "ZWnd.h"

class ZCButton;
class UTexture;

class ZCZoneTitleWnd : public ZCWnd, public ZConsoleZoneTitle {
    DECLARE_CLASS(ZCZoneTitleWnd, ZCWnd, 0, Velpane)
public:
    enum { FONT = 4, LINES = 3 };
    static constexpr FLOAT ShowSeconds = 8.f;
    static constexpr DWORD TextRGB = 0xF0F0DC;

    // Loads the decoration; alphas 255.
    ZCZoneTitleWnd();
    ~ZCZoneTitleWnd() override;
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleZoneTitle ----
    // Nothing while option Game ShowZoneTitle is off. The clock is not reset: a title that
    // arrives while another is shown takes over what is left of its time.
    void SetZoneTitle(const TCHAR* Title1, const TCHAR* Title2, const TCHAR* Title3) override;
    // Only while the window belongs to the current UI state and line 1 has text: placed and
    // shown when hidden, the clock advanced, the fades computed, hidden after 8 seconds.
    void TickZoneTitle(FLOAT DeltaTime) override { Tick(DeltaTime); }
    void Tick(FLOAT DeltaTime);

    // The width in font 4 of the line with the most characters (the first on a tie).
    INT GetTitleWidth() const;
    const FString& GetLine(INT Index) const { return m_Lines[Index]; }
    FLOAT GetClock() const { return m_Clock; }
    BYTE GetTextAlpha() const { return m_TextAlpha; }
    BYTE GetShadowAlpha() const { return m_ShadowAlpha; }

private:
    FString m_Lines[LINES];
    FLOAT m_Clock = 0.f;
    BYTE m_TextAlpha = 255;
    BYTE m_ShadowAlpha = 255;
    UTexture* m_pDecoTexture = nullptr;
};

class ZCXMasSealWnd : public ZCWnd, public ZConsoleSealWindow {
    DECLARE_CLASS(ZCXMasSealWnd, ZCWnd, 0, Velpane)
public:
    enum : INT { FRAME_ID = 0xB000FA, WIDTH = 334 };
    ZCXMasSealWnd() = default;
    ~ZCXMasSealWnd() override;
    INT OnCreate() override;                  // 37
    INT OnDestroy() override;                 // 38
    INT OnPaint(ZCGDevice* Device) override;  // 89

    // ---- ZConsoleSealWindow ----
    // The picture named by the item's game data ("Default.BlackTexture" when that texture
    // does not load); an item the game data lacks leaves no picture.
    void SetSealItem(INT ItemClassID) override;
    INT GetItemID() const { return m_ItemID; }
    UTexture* GetPicture() const { return m_pPicture; }

private:
    INT m_ItemID = 0;
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pPicture = nullptr;
};

class ZCPCCafeEventWnd : public ZCWnd, public ZConsolePCCafeWindow {
    DECLARE_CLASS(ZCPCCafeEventWnd, ZCWnd, 0, Velpane)
public:
    enum : INT {
        TIMER_ID = 0xFFFA01,
        TIMER_MS = 100,
        HELPBTN_ID = 0xF0F006,
        TITLE = 1277,
        TOOLTIP_KIND1 = 1705,   // the help button's tooltip for kinds 1 and 2
        TOOLTIP_KIND2 = 1706,
        TEXT_START_Y = 41,
    };
    ZCPCCafeEventWnd() = default;
    ~ZCPCCafeEventWnd() override;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnTimer(INT ID) override;                                     // 36
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    INT OnPaint(ZCGDevice* Device) override;                          // 89
    // The help page in the console's help viewer, shown and focused; 1.
    virtual INT OnHelpBtnClick();

    // ---- ZConsolePCCafeWindow ----
    // Points, change (kept as its absolute value), kind, message parameter, sign mode. Kind 0
    // resets and hides; 1 and 2 show the window with the kind's tooltip; other kinds only
    // keep the values. A change starts the rising text.
    void SetPCCafePoint(Q5ParamStack* Stack) override;
    void ResetState() override;

    INT GetPoints() const { return m_Points; }
    INT GetChange() const { return m_Change; }
    BYTE GetKind() const { return m_Kind; }
    BYTE GetSignMode() const { return m_SignMode; }
    INT GetTextY() const { return m_TextY; }
    INT GetTextAlpha() const { return m_TextAlpha; }
    ZCButton* GetHelpButton() const { return m_pHelpBtn; }

private:
    INT m_Points = 0;
    INT m_Change = 0;
    BYTE m_Kind = 0;
    INT m_Param = 0;
    BYTE m_SignMode = 0;
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pHelpBtn = nullptr;
    INT m_TextY = TEXT_START_Y;
    INT m_TextAlpha = 255;
    FLOAT m_Clock = 0.f;
};
