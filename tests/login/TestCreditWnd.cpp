// The credits screen: started by the log-on screen's credits button, its pages turn by time
// and by clicks, stand where their position type puts them, keep the last background when a
// page names none, and only open plain page names of the pages folder; the credit musics come
// from the audio file (missing keys play "intro"); leaving by the last page or by Escape
// returns to the log-on screen once, with the intro music and the player's volume.
#include "LoginTestSupport.h"

#include "UnConfig.h"
#include "ZCreditWnd.h"
#include "ZHtmlViewer.h"
#include "ZLoginFunctionWnd.h"

namespace {

class CreditWndTest : public FLoginTest {
protected:
    void SetUp() override {
        bEachTestMakesRoot = 1;  // Prepare makes it, with the table and the audio file
        FLoginTest::SetUp();
        for (const char* Name : {"one", "two", "three"}) WriteGameBytes(std::string("Q5text/") + Name + ".htm", NamedPageBytes(Name));
        Audio = Engine->Audio;
        ASSERT_NE(Audio, nullptr);
    }
    // The credit table and the audio file ("" for none), then the window made again (it reads
    // both when it is made).
    void Prepare(const TCHAR* Rows, const std::string& AudioFile = "") {
        GQ5GameData.ParseCredits(FString(TEXT("index\tfile\tbackground\tseconds\tposition\n")) + Rows, TEXT("credit test"));
        GConfig->UnloadFile(TEXT("ALAudio.int"));
        WriteGameFile("System/ALAudio.int", AudioFile);
        RebuildRoot(LANG_English);
        Credits = dynamic_cast<ZCCreditWnd*>(Root()->GetWnd(CWND_Credit));
        ASSERT_NE(Credits, nullptr);
        ASSERT_NE(Credits->GetViewer(), nullptr);
        Audio->Calls.Empty();
        Console->Calls.Empty();
    }
    // The log-on screen's credits button.
    void ClickCreditButton() {
        ZCWnd* Buttons = Root()->GetWnd(CWND_LoginFunction);
        ASSERT_NE(Buttons, nullptr);
        Notify(Buttons, ZCLoginFunctionWnd::CREDIT_ID);
    }
    std::string Page() {
        const TCHAR* V = Credits->GetViewer()->GetFormValue(TEXT("page"));
        return V ? ToUtf8(V) : "";
    }
    INT CountCalls(const TArray<FString>& Calls, const char* Call) {
        INT N = 0;
        for (const FString& C : Calls) N += ToUtf8(C) == Call ? 1 : 0;
        return N;
    }
    INT CountCallsStarting(const TArray<FString>& Calls, const char* Start) {
        INT N = 0;
        for (const FString& C : Calls) N += ToUtf8(C).rfind(Start, 0) == 0 ? 1 : 0;
        return N;
    }
    std::string BackName() { return Credits->GetBackTexture() ? ToUtf8(Credits->GetBackTexture()->GetPathName()) : ""; }

    UAudioSubsystem* Audio = nullptr;
    ZCCreditWnd* Credits = nullptr;
};

TEST_F(CreditWndTest, TheButtonStartsThePagesAndTimeTurnsThem) {
    Prepare(TEXT("1\tone.htm\t\t0\t1\n2\ttwo.htm\t\t5\t1\n3\tthree.htm\t\t5\t1\n"));
    ClickCreditButton();
    EXPECT_EQ(UIState(), "CREDITSTATE");
    EXPECT_TRUE(Credits->IsShowWindow());
    EXPECT_EQ(Page(), "one");
    EXPECT_EQ(CountCalls(Console->Calls, "StopIntroMusic()"), 1);
    EXPECT_EQ(CountCalls(Audio->Calls, "StopMusic(0.00, 0)"), 1);
    const struct {
        FLOAT Delta;
        const char* Page;
        const char* Why;
    } Steps[] = {
        {0.f, "one", "no time passed: a page of 0 seconds waits for a positive tick"},
        {0.01f, "two", "the first positive tick turns a page of 0 seconds"},
        {5.f, "two", "five seconds are not more than the page's five"},
        {0.01f, "three", "past them it turns"},
    };
    for (const auto& S : Steps) {
        SCOPED_TRACE(S.Why);
        Console->Tick(S.Delta);
        EXPECT_EQ(Page(), S.Page);
    }
}

// The nine places on a 1024 x 768 screen, and the top left for any other type.
TEST_F(CreditWndTest, PositionTypesPlaceThePage) {
    const struct {
        INT Type, X, Y;
    } Cases[] = {
        {1, 30, 30},  {2, 312, 30},  {3, 594, 30},  {4, 30, 109}, {5, 312, 109}, {6, 594, 109},
        {7, 30, 188}, {8, 312, 188}, {9, 594, 188}, {0, 30, 30},  {10, 30, 30},  {-1, 30, 30},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Type);
        INT X = -1, Y = -1;
        ZCCreditWnd::PagePosition(C.Type, 1024, 768, X, Y);
        EXPECT_EQ(X, C.X);
        EXPECT_EQ(Y, C.Y);
    }
    // A page of the table is placed by its type, always 400 x 550.
    const INT SavedW = GTOVScreenX, SavedH = GTOVScreenY;
    GTOVScreenX = 1024;
    GTOVScreenY = 768;
    Prepare(TEXT("1\tone.htm\t\t5\t9\n2\ttwo.htm\t\t5\t10\n"));
    ClickCreditButton();
    const ZCRect First = Credits->GetViewer()->GetWindowRect();
    EXPECT_EQ((INT)First.X, 594);
    EXPECT_EQ((INT)First.Y, 188);
    EXPECT_EQ((INT)First.Width, 400);
    EXPECT_EQ((INT)First.Height, 550);
    Credits->NextPage();
    EXPECT_EQ((INT)Credits->GetViewer()->GetWindowRect().X, 30);
    EXPECT_EQ((INT)Credits->GetViewer()->GetWindowRect().Y, 30);
    GTOVScreenX = SavedW;
    GTOVScreenY = SavedH;
}

TEST_F(CreditWndTest, MissingMusicKeysPlayIntro) {
    const struct {
        std::string File;
        std::vector<std::string> Names;
        const char* Why;
    } Cases[] = {
        {"[Credit]\nCreditSound1=river\nCreditSound3=bridge\n",
         {"river", "intro", "bridge", "intro", "intro"},
         "two keys of five"},
        {"[Other]\nCreditSound1=river\n", {"intro", "intro", "intro", "intro", "intro"}, "no section"},
        {"", {"intro", "intro", "intro", "intro", "intro"}, "no file"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Prepare(TEXT("1\tone.htm\t\t50\t1\n"), C.File);
        for (INT i = 0; i < ZCCreditWnd::CREDIT_MUSIC_COUNT; i++) EXPECT_EQ(ToUtf8(Credits->GetMusicName(i)), C.Names[i]) << i;
    }
    // Without any key every credit music is the intro; it starts on the first tick, once.
    ClickCreditButton();
    Console->Tick(0.1f);
    Console->Tick(0.1f);
    EXPECT_EQ(CountCalls(Audio->Calls, "PlayMusic(intro, 1.50, 1.00)"), 1);
    EXPECT_NE(Credits->GetMusicHandle(), 0);
}

// The music played, then every page clicked (on the window and on the page) and more:
// the log-on screen comes back once, the credit music fades, the intro music and the
// player's volume return, and the credits are back at their first page.
TEST_F(CreditWndTest, ClickingThroughReturnsToTheLogOnScreenOnce) {
    Prepare(TEXT("1\tone.htm\t\t50\t1\n2\ttwo.htm\t\t50\t1\n3\tthree.htm\t\t50\t1\n"));
    Audio->SetMusicVolume(0.7f);
    ClickCreditButton();
    EXPECT_FLOAT_EQ(Audio->GetMusicVolume(), 0.f);
    Console->Tick(0.1f);
    const INT Handle = Credits->GetMusicHandle();
    ASSERT_NE(Handle, 0);
    Credits->OnLButtonDown(0, 0);
    EXPECT_EQ(Page(), "two");
    Credits->GetViewer()->OnLButtonDown(0, 0);
    EXPECT_EQ(Page(), "three");
    Credits->OnLButtonDown(0, 0);
    Credits->OnLButtonDown(0, 0);
    Credits->GetViewer()->OnLButtonDown(0, 0);
    Console->Tick(60.f);
    EXPECT_EQ(UIState(), "LOGINSTATE");
    EXPECT_FALSE(Credits->IsShowWindow());
    EXPECT_EQ(CountCalls(Console->Calls, "PlayIntroMusic()"), 1);
    EXPECT_EQ(CountCalls(Audio->Calls, ("StopMusicHandle(" + std::to_string(Handle) + ", 2.00)").c_str()), 1);
    EXPECT_FLOAT_EQ(Audio->GetMusicVolume(), 0.7f);
    EXPECT_EQ(Credits->GetPageCounter(), 0);
    EXPECT_EQ(Credits->GetPageTime(), 0);
    EXPECT_FLOAT_EQ(Credits->GetElapsed(), 0.f);
}

// Leaving before any credit music started still gives back the intro music and the volume
// (the silenced volume must not stay).
TEST_F(CreditWndTest, LeavingBeforeAnyMusicGivesTheVolumeBack) {
    Prepare(TEXT("1\tone.htm\t\t50\t1\n"));
    Audio->SetMusicVolume(0.6f);
    ClickCreditButton();
    // Entering the state again while shown must not save the silenced volume.
    Console->SetUIState(TEXT("CreditState"));
    Credits->ShowWindow();
    Credits->OnLButtonDown(0, 0);
    EXPECT_EQ(UIState(), "LOGINSTATE");
    EXPECT_EQ(CountCalls(Console->Calls, "PlayIntroMusic()"), 1);
    EXPECT_FLOAT_EQ(Audio->GetMusicVolume(), 0.6f);
}

// Escape on the window fades the credit music; on the page it stops the music at once.
TEST_F(CreditWndTest, EscapeLeavesFromTheWindowAndFromThePage) {
    enum { ESC_Window, ESC_Page, ESC_Typed, ESC_TypedAfterClick };
    const struct {
        INT Where;
        const char* Stop;
        const char* Why;
    } Cases[] = {
        {ESC_Window, "StopMusicHandle(%d, 2.00)", "the window"},
        {ESC_Page, "StopMusic(0.00, 0)", "the page"},
        {ESC_Typed, "StopMusicHandle(%d, 2.00)", "typed: the credits window holds the focus"},
        {ESC_TypedAfterClick, "StopMusic(0.00, 0)", "typed after a click on the page, which took the focus"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Prepare(TEXT("1\tone.htm\t\t50\t1\n2\ttwo.htm\t\t50\t1\n"));
        ClickCreditButton();
        Console->Tick(0.1f);
        const INT Handle = Credits->GetMusicHandle();
        Audio->Calls.Empty();
        if (C.Where == ESC_Page)
            Credits->GetViewer()->OnKeyDown(VK_ESCAPE, 0);
        else if (C.Where == ESC_Window)
            Credits->OnKeyDown(VK_ESCAPE, 0);
        else {
            if (C.Where == ESC_TypedAfterClick) {
                const ZCRect R = Credits->GetViewer()->GetWindowRect();
                // Below the page's one control.
                const LPARAM At = PackPoint((INT)R.X + 200, (INT)R.Y + 400);
                Console->m_pVirtualWndMain->DispatchWndMsg(WM_LBUTTONDOWN, MK_LBUTTON, At);
                Console->m_pVirtualWndMain->DispatchWndMsg(WM_LBUTTONUP, 0, At);
                EXPECT_EQ(Page(), "two");
                Audio->Calls.Empty();
            }
            Key(VK_ESCAPE);
        }
        EXPECT_EQ(UIState(), "LOGINSTATE");
        char Expected[64];
        snprintf(Expected, sizeof Expected, C.Stop, Handle);
        EXPECT_EQ(CountCalls(Audio->Calls, Expected), 1) << Expected;
        EXPECT_EQ(CountCalls(Console->Calls, "PlayIntroMusic()"), 1);
        EXPECT_EQ(Credits->GetPageCounter(), 0);
        // A second Escape, the credits gone, does nothing more.
        Credits->OnKeyDown(VK_ESCAPE, 0);
        EXPECT_EQ(CountCalls(Console->Calls, "PlayIntroMusic()"), 1);
    }
}

TEST_F(CreditWndTest, APageWithoutBackgroundKeepsThePreviousOne) {
    Prepare(TEXT("1\tone.htm\tDefault.WhiteTexture\t50\t1\n2\ttwo.htm\t\t50\t1\n3\tthree.htm\tDefault.BlackTexture\t50\t1\n"));
    ClickCreditButton();
    const std::string First = BackName();
    EXPECT_NE(First, "");
    Credits->NextPage();
    EXPECT_EQ(BackName(), First);
    Credits->NextPage();
    EXPECT_NE(BackName(), First);
    EXPECT_NE(BackName(), "");
}

// Page names come from the game data: only a plain name in the pages folder opens; any
// other is refused with a log line and an empty page shows (not the one before).
TEST_F(CreditWndTest, PageNamesOutsideThePagesFolderAreRefused) {
    WriteGameBytes("System/secret.htm", NamedPageBytes("secret"));
    WriteGameBytes("Q5text/sub/deep.htm", NamedPageBytes("deep"));
    const struct {
        const TCHAR* File;
        const char* Page;
    } Cases[] = {
        {TEXT("one.htm"), "one"},
        {TEXT("..\\System\\secret.htm"), ""},
        {TEXT("two.htm"), "two"},
        {TEXT("../System/secret.htm"), ""},
        {TEXT("three.htm"), "three"},
        {TEXT("sub\\deep.htm"), ""},
        {TEXT("one.htm"), "one"},
        {TEXT("/etc/passwd"), ""},
        {TEXT("two.htm"), "two"},
        {TEXT("C:\\Windows\\win.ini"), ""},
    };
    FString Rows;
    INT Index = 1;
    for (const auto& C : Cases) Rows += FString::Printf(TEXT("%d\t%s\t\t50\t1\n"), Index++, C.File);
    Prepare(*Rows);
    appClearLogHistory();
    ClickCreditButton();
    INT Refused = 0;
    for (const auto& C : Cases) {
        SCOPED_TRACE(ToUtf8(C.File));
        EXPECT_EQ(Page(), C.Page);
        if (!*C.Page) Refused++;
        EXPECT_EQ(CountLogLines(TEXT("Credits: page file")), Refused);
        Credits->NextPage();
    }
}

}  // namespace
