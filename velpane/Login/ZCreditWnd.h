// ZCCreditWnd: the staff credits of the log-on screen. A sequence of pages from the game
// data's credit table, each shown for its time at one of nine places over an optional
// full-window background, in a page viewer drawing with the credits font, while one of five
// credit musics plays. The in-game root makes it (row CWND_Credit) and shows it in the UI
// state "CreditState"; the console window's frame drives it.
//
//   event                           what happens
//   Start (credits button)          font slot 2 loaded, page 0 taken, the engine music stops
//   ShowWindow                      "OptionWnd" hidden, music volume saved and set to 0
//   Tick                            page time runs; a credit music starts when none plays
//   page time passed, click         next page; after the last one: leave
//   Escape (window or viewer)       leave
//   leave                           "LoginState", the credit music stops, the intro music
//                                   starts, the saved volume comes back, Reset
//
// Page file names come from the game data: only plain names inside the pages folder are
// opened ("..", subfolders and absolute paths are refused, logged, and an empty page shows).
//
// Slots overridden: 37 OnCreate, 38 OnDestroy, 72 ShowWindow, 89 OnPaint, 92 OnKeyDown,
// 95 OnLButtonDown.
#pragma once

#include "ZConsole.h"
#include "ZControl.h"

class ZCHtmlViewer;
class UTexture;
class UAudioSubsystem;

class ZCCreditWnd : public ZControl, public ZConsoleCreditWindow {
    DECLARE_CLASS(ZCCreditWnd, ZControl, 0, Velpane)
public:
    enum {
        CREDIT_PAGE_W = 400,
        CREDIT_PAGE_H = 550,
        CREDIT_MARGIN = 30,           // from the screen's edges
        CREDIT_MUSIC_COUNT = 5,
        CREDIT_MUSIC_CHARS = 255,     // characters of a music name
        CREDIT_FONT_SLOT = 2,
        CREDIT_BACK_SOURCE_W = 1024,  // the part of a background texture that is drawn
        CREDIT_BACK_SOURCE_H = 768,
    };
    // Music call values, passed to the engine's audio as they stand.
    static constexpr FLOAT MusicFadeIn = 1.5f;
    static constexpr FLOAT MusicScale = 1.0f;
    static constexpr FLOAT MusicLeaveFade = 2.0f;  // the credit music fading out on leaving

    ZCCreditWnd() = default;

    INT OnCreate() override;                                   // 37
    INT OnDestroy() override;                                  // 38
    void ShowWindow() override;                                // 72
    INT OnPaint(ZCGDevice* Device) override;                   // 89
    INT OnKeyDown(WPARAM Key, LPARAM LParam) override;         // 92
    INT OnLButtonDown(WPARAM WParam, LPARAM LParam) override;  // 95

    // ---- ZConsoleCreditWindow ----
    void Start() override;
    void Tick(FLOAT DeltaTime) override;
    void NextPage() override;
    void OnViewerEscape() override;

    // Focus away, back to page 0 with no time, the credits font released.
    void Reset();
    // The viewer placed by a position type (1-9; any other stands at the top left).
    void PlacePage(INT PositionType);
    // Where a page of that position type stands on a screen of that size.
    static void PagePosition(INT PositionType, INT ScreenW, INT ScreenH, INT& X, INT& Y);

    ZCHtmlViewer* GetViewer() const { return m_pViewer; }
    UTexture* GetBackTexture() const { return m_pBackTexture; }
    FLOAT GetElapsed() const { return m_fElapsed; }
    INT GetPageCounter() const { return m_nPage; }
    INT GetPageTime() const { return m_nPageTime; }
    INT GetPageCount() const { return m_nPageCount; }
    INT GetMusicHandle() const { return m_nMusicHandle; }
    const FString& GetMusicName(INT i) const { return m_MusicNames[i]; }
    FLOAT GetSavedVolume() const { return m_fSavedVolume; }

private:
    void TakePage(INT Index);
    void LoadMusicNames();
    // Back to the log-on screen. bStopAllMusic: the engine's music stops at once (the
    // viewer's Escape); else a playing credit music fades out.
    void Leave(UBOOL bStopAllMusic);
    static UAudioSubsystem* Audio();

    UTexture* m_pBackTexture = nullptr;
    ZCHtmlViewer* m_pViewer = nullptr;
    FLOAT m_fElapsed = 0.f;
    INT m_nPage = 0;
    FString m_MusicNames[CREDIT_MUSIC_COUNT];
    FLOAT m_fSavedVolume = 1.f;
    INT m_nPageTime = 0;
    INT m_nMusicHandle = 0;
    INT m_nPageCount = 0;
};
