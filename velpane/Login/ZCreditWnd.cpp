/*
 * Plays the staff credits. Start loads the credits font and the first page, each Tick advances the
 * page timer and keeps a credit music playing while the window is shown, and NextPage turns pages
 * until the table ends, then Leave returns to the log-on state. ShowWindow saves the music volume
 * and silences it; Leave restores that volume, restarts the intro music and resets the page
 * counter, elapsed time and font. Pages go into an HTML viewer child placed on a 3x3 grid of
 * screen positions.
 */
#include "ZCreditWnd.h"

#include "GameData.h"
#include "UnClient.h"
#include "UnConfig.h"
#include "UnRandom.h"
#include "VirtualKeys.h"
#include "ZConsoleWindow.h"
#include "ZGDevice.h"
#include "ZHtmlViewer.h"

VELPANE_CONSOLE_WINDOW(ZCCreditWnd)

namespace {

// The music names: keys CreditSound1-5 of [Credit] in the engine's audio file.
const TCHAR* const CreditWndAudioFile = TEXT("ALAudio.int");
const TCHAR* const CreditWndMusicSection = TEXT("Credit");
const TCHAR* const CreditWndDefaultMusic = TEXT("intro");
const TCHAR* const CreditWndFontTexture = TEXT("Q5UI.CreditWnd.CreditFont");
const TCHAR* const CreditWndFontGlyphs = TEXT("CreditFont.gly");
constexpr FLOAT CreditWndStopNow = 0.f;

}  // namespace

UAudioSubsystem* ZCCreditWnd::Audio() {
    UEngine* Engine = GConsoleServices ? GConsoleServices->GetEngine() : nullptr;
    return Engine ? Engine->Audio : nullptr;
}

INT ZCCreditWnd::OnCreate() {
    guard(ZCCreditWnd::OnCreate);
    ZControl::OnCreate();
    // The viewer draws with font slot 2, which Start loads and Reset releases.
    ZCHtmlViewer* Viewer = new ZCHtmlViewer(CREDIT_FONT_SLOT);
    Viewer->SetPosition(CREDIT_MARGIN, CREDIT_MARGIN, CREDIT_PAGE_W, CREDIT_PAGE_H, 0, 0, 3);
    if ((m_pViewer = AdoptChild(Viewer, ZWS_SHOW))) {
        m_pViewer->SetHost(this);
        m_pViewer->ShowWindow();
        m_pViewer->ShowScrollBar(0);
    }
    // Seeds the random source that Tick uses to pick among the five credit musics.
    appRandInit((INT)appCycles64());
    LoadMusicNames();
    m_nPageCount = GQ5GameData.GetCreditDataCount();
    return 1;
    unguard;
}

INT ZCCreditWnd::OnDestroy() {
    m_pViewer = nullptr;
    return ZControl::OnDestroy();
}

void ZCCreditWnd::LoadMusicNames() {
    for (INT i = 0; i < CREDIT_MUSIC_COUNT; i++) {
        const FString Key = FString::Printf(TEXT("CreditSound%d"), i + 1);
        FString Name;
        // A missing or empty CreditSoundN key falls back to "intro"; names longer than 255
        // characters are cut.
        if (GConfig && GConfig->GetString(CreditWndMusicSection, *Key, Name, CreditWndAudioFile) && Name.Len())
            m_MusicNames[i] = Name.Left(CREDIT_MUSIC_CHARS);
        else
            m_MusicNames[i] = CreditWndDefaultMusic;
    }
}

void ZCCreditWnd::PagePosition(INT PositionType, INT ScreenW, INT ScreenH, INT& X, INT& Y) {
    // Position types 1-9 map to a 3x3 grid, row by row, and anything else counts as 1. On a
    // 1024x768 screen, type 5 gives (312, 109) and type 9 gives (594, 188).
    if (PositionType < 1 || PositionType > 9) PositionType = 1;
    const INT Column = (PositionType - 1) % 3, Row = (PositionType - 1) / 3;
    const INT Xs[3] = {CREDIT_MARGIN, ScreenW / 2 - CREDIT_PAGE_W / 2, ScreenW - CREDIT_PAGE_W - CREDIT_MARGIN};
    const INT Ys[3] = {CREDIT_MARGIN, ScreenH / 2 - CREDIT_PAGE_H / 2, ScreenH - CREDIT_PAGE_H - CREDIT_MARGIN};
    X = Xs[Column];
    Y = Ys[Row];
}

void ZCCreditWnd::PlacePage(INT PositionType) {
    if (!m_pViewer) return;
    INT X = 0, Y = 0;
    PagePosition(PositionType, GTOVScreenX, GTOVScreenY, X, Y);
    m_pViewer->SetPosition(X, Y, CREDIT_PAGE_W, CREDIT_PAGE_H, 0, 0, 3);
}

void ZCCreditWnd::TakePage(INT Index) {
    guard(ZCCreditWnd::TakePage);
    const FQ5CreditData* Page = GQ5GameData.GetCreditData(Index);
    // A missing table row changes nothing, so the previous page's time stays in force.
    if (!Page) return;
    m_nPageTime = Page->Seconds;
    // A page without a background keeps the picture shown.
    if (Page->Background.Len()) m_pBackTexture = LoadTexture(*Page->Background, 0);
    if (m_pViewer) {
        FString Path;
        // Only a path that the resolver accepts inside the pages folder is loaded; otherwise an
        // empty page is shown.
        if (HtmlResolvePagePath(*Page->File, HTML_PAGES_FOLDER, Path)) {
            m_pViewer->LoadHtml(*Path);
        } else {
            GLog->Logf(TEXT("Credits: page file \"%s\" refused: only a plain name in the pages folder is opened"),
                       *Page->File);
            m_pViewer->LoadHtmlFormString(TEXT(""));
        }
        m_pViewer->ShowScrollBar(0);
    }
    PlacePage(Page->Position);
    unguard;
}

void ZCCreditWnd::Start() {
    guard(ZCCreditWnd::Start);
    ZCGDevice::LoadFont(CREDIT_FONT_SLOT, CreditWndFontTexture, CreditWndFontGlyphs);
    m_nPageCount = GQ5GameData.GetCreditDataCount();
    TakePage(0);
    // The engine music stops at once (fade 0), so Tick finds no music playing and starts a credit
    // music.
    if (UAudioSubsystem* A = Audio()) A->StopMusic(CreditWndStopNow, 0);
    unguard;
}

void ZCCreditWnd::ShowWindow() {
    guard(ZCCreditWnd::ShowWindow);
    if (GConsoleWnd)
        if (ZCWnd* Option = GConsoleWnd->FindControl(TEXT("OptionWnd"))) Option->HideWindow();
    // Showing a shown window again must not save the silenced volume over the player's.
    if (!IsShowWindow())
        if (UAudioSubsystem* A = Audio()) {
            m_fSavedVolume = A->GetMusicVolume();
            A->SetMusicVolume(0.f);
        }
    ZControl::ShowWindow();
    unguard;
}

void ZCCreditWnd::Tick(FLOAT DeltaTime) {
    guard(ZCCreditWnd::Tick);
    m_fElapsed += DeltaTime;
    UAudioSubsystem* A = Audio();
    if (A && !A->IsMusicPlaying() && IsShowWindow()) {
        // The old handle is stopped before a new random pick replaces it, so at most one credit
        // music handle is kept.
        if (m_nMusicHandle) A->StopMusicHandle(m_nMusicHandle, CreditWndStopNow);
        m_nMusicHandle = A->PlayMusic(*m_MusicNames[appRand() % CREDIT_MUSIC_COUNT], MusicFadeIn, MusicScale);
    }
    // Elapsed seconds are compared with the page's whole-second time; NextPage sets them back to
    // zero.
    if (m_fElapsed > (FLOAT)m_nPageTime) NextPage();
    unguard;
}

void ZCCreditWnd::NextPage() {
    guard(ZCCreditWnd::NextPage);
    // Only the shown credits turn: a click or tick after leaving must not leave twice.
    if (!IsShowWindow()) return;
    m_nPage++;
    m_fElapsed = 0.f;
    // With 3 pages, counters 1 and 2 take pages and counter 3 leaves.
    if (m_nPage < m_nPageCount) {
        TakePage(m_nPage);
        return;
    }
    Leave(0);
    unguard;
}

void ZCCreditWnd::Leave(UBOOL bStopAllMusic) {
    guard(ZCCreditWnd::Leave);
    if (GConsoleServices) GConsoleServices->SetUIState(TEXT("LoginState"));
    UAudioSubsystem* A = Audio();
    if (A) {
        if (bStopAllMusic)
            A->StopMusic(CreditWndStopNow, 0);
        else if (m_nMusicHandle)
            A->StopMusicHandle(m_nMusicHandle, MusicLeaveFade);
    }
    m_nMusicHandle = 0;
    // The intro music and the player's volume come back however the credits end, also
    // before any credit music started (else the music would stay silenced).
    if (GConsoleWnd) GConsoleWnd->PlayIntroMusic();
    // Restores the volume that ShowWindow saved, or 1.0 if ShowWindow never saved one.
    if (A) A->SetMusicVolume(m_fSavedVolume);
    Reset();
    unguard;
}

void ZCCreditWnd::OnViewerEscape() {
    if (IsShowWindow()) Leave(1);
}

void ZCCreditWnd::Reset() {
    guard(ZCCreditWnd::Reset);
    KillFocus();
    m_fElapsed = 0.f;
    m_nPage = 0;
    m_nPageTime = 0;
    ZCGDevice::ReleaseFont(CREDIT_FONT_SLOT);
    unguard;
}

INT ZCCreditWnd::OnPaint(ZCGDevice* Device) {
    guard(ZCCreditWnd::OnPaint);
    if (!Device) return 0;
    Device->SetClip(m_Rect.X, m_Rect.Y, m_Rect.Width, m_Rect.Height);
    Device->SetOrigin(m_Rect.X, m_Rect.Y);
    // The top-left 1024x768 of the background texture is stretched over the whole window.
    if (m_pBackTexture)
        Device->DrawTexture(0, 0, (INT)m_Rect.Width, (INT)m_Rect.Height, 0, 0, CREDIT_BACK_SOURCE_W, CREDIT_BACK_SOURCE_H,
                            m_pBackTexture, 255);
    Device->SetOrigin(0, 0);
    Device->ReleaseClip();
    return 1;
    unguard;
}

INT ZCCreditWnd::OnKeyDown(WPARAM Key, LPARAM LParam) {
    guard(ZCCreditWnd::OnKeyDown);
    // Escape leaves with a fade, and the key still goes on to ZControl.
    if (Key == VK_ESCAPE && IsShowWindow()) Leave(0);
    return ZControl::OnKeyDown(Key, LParam);
    unguard;
}

INT ZCCreditWnd::OnLButtonDown(WPARAM WParam, LPARAM LParam) {
    (void)WParam;
    (void)LParam;
    // Any left click turns the page early; NextPage ignores the click while the window is hidden.
    NextPage();
    return 1;
}
