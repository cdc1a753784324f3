// The windows around a loaded replay, each shown by its UI state:
//   ZCReplayMenuWnd       "BenchMarkMenuState": title picture and the button panel
//   ZCReplayFunctionWnd   the panel: play, benchmark, options, quit
//   ZCReplayPlayWnd       "BenchMarkPlayState": transparent, over the running replay
//   ZCBenchMarkResultWnd  "BenchMarkResultState": the benchmark's score and the machine
//   ZCReplayWnd           the three in one window (an engine class no window here makes)
// A benchmark runs from the benchmark button to the result's OK: GIsBenchmarking is 1 in
// between. The replay manager's state changes switch the states through the console
// window's replay-state event.
//
// Slots: ZCReplayMenuWnd 37 OnCreate, 38 OnDestroy, 73 HideWindow, 89 OnPaint.
// ZCReplayFunctionWnd 25 WindowProc, 37, 38, 73, 89, then OnPlayBtnClick, OnBenchMarkBtnClick,
// OnOptionBtnClick, OnQuitBtnClick. ZCReplayPlayWnd 37, 38, 73, 89. ZCBenchMarkResultWnd
// 25, 37, 38, 72 ShowWindow, 73, 89, then OnOKBtnClick. ZCReplayWnd 37, 38, 70 SetWindowSize,
// 73, 89.
#pragma once

#include "ZWnd.h"

class ZCButton;
class UTexture;

class ZCReplayFunctionWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayFunctionWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { PLAY_ID = 0xAFF22011, BENCHMARK_ID = 0xAFF22012, OPTION_ID = 0xAFF22013, QUIT_ID = 0xAFF22014 };
    enum { BUTTON_COUNT = 4, WIDTH = 120, HEIGHT = 138 };

    ZCReplayFunctionWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    void HideWindow() override { ZCWnd::HideWindow(); }               // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Plays the replay (state 0); the benchmark flag stays as it is.
    virtual INT OnPlayBtnClick();
    // Flag on, state 0, measurements reset, random numbers seeded with 0: in this order, so
    // the run starts from the same numbers each time.
    virtual INT OnBenchMarkBtnClick();
    virtual INT OnOptionBtnClick();
    virtual INT OnQuitBtnClick();

    ZCButton* GetButton(INT Index) const { return Index >= 0 && Index < BUTTON_COUNT ? m_pButtons[Index] : nullptr; }

private:
    UTexture* m_pBackTexture = nullptr;
    ZCButton* m_pButtons[BUTTON_COUNT] = {};
};

class ZCReplayMenuWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayMenuWnd, ZCWnd, 0, Velpane)
public:
    ZCReplayMenuWnd() = default;

    INT OnCreate() override;                             // 37
    INT OnDestroy() override;                            // 38
    void HideWindow() override { ZCWnd::HideWindow(); }  // 73
    INT OnPaint(ZCGDevice* Device) override;             // 89

    ZCReplayFunctionWnd* GetPanel() const { return m_pFunctionWnd; }

private:
    ZCReplayFunctionWnd* m_pFunctionWnd = nullptr;
    UTexture* m_pTitleTexture = nullptr;
};

class ZCReplayPlayWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayPlayWnd, ZCWnd, 0, Velpane)
public:
    ZCReplayPlayWnd() = default;

    INT OnCreate() override { return ZCWnd::OnCreate(); }    // 37
    INT OnDestroy() override { return ZCWnd::OnDestroy(); }  // 38
    void HideWindow() override { ZCWnd::HideWindow(); }      // 73
    // Draws nothing: the replay's own picture shows through.
    INT OnPaint(ZCGDevice* Device) override;                 // 89
};

class ZCBenchMarkResultWnd : public ZCWnd {
    DECLARE_CLASS(ZCBenchMarkResultWnd, ZCWnd, 0, Velpane)
public:
    enum : DWORD { OK_ID = 0xAFF22015 };
    static constexpr DWORD TextColor = 0xFFFFFFFF;
    // The score's two parts are split where this separator begins.
    static constexpr const TCHAR* ScoreSeparator = TEXT(" -- ");

    ZCBenchMarkResultWnd() = default;

    INT WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) override;  // 25
    INT OnCreate() override;                                          // 37
    INT OnDestroy() override;                                         // 38
    // Takes the manager's score (keeps the previous one without a manager), then shows.
    void ShowWindow() override;                                       // 72
    void HideWindow() override { ZCWnd::HideWindow(); }               // 73
    INT OnPaint(ZCGDevice* Device) override;                          // 89

    // Flag off, measurements reset, state 1, then the console's replay-state event.
    virtual INT OnOKBtnClick();

    // The score's first part (before the separator) and the rest from the separator on
    // (empty when the score holds none).
    static void SplitScore(const FString& Score, FString& First, FString& Rest);
    const FString& GetScore() const { return m_Score; }

private:
    UTexture* m_pBackTexture = nullptr;
    UTexture* m_pMiniLogoTexture = nullptr;
    ZCButton* m_pOKButton = nullptr;
    FString m_Score;
};

class ZCReplayWnd : public ZCWnd {
    DECLARE_CLASS(ZCReplayWnd, ZCWnd, 0, Velpane)
public:
    ZCReplayWnd() = default;

    INT OnCreate() override;                                  // 37
    INT OnDestroy() override;                                 // 38
    void SetWindowSize(FLOAT Width, FLOAT Height) override;   // 70
    void HideWindow() override { ZCWnd::HideWindow(); }       // 73
    INT OnPaint(ZCGDevice* Device) override { return 1; }     // 89

private:
    ZCWnd* m_pChildren[3] = {};  // menu, play, result
};
