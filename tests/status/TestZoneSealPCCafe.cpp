// The zone title's fade timeline under the console's frame tick, the seasonal seal window and
// the PC-cafe point window with its rising change.
#include "EngineGlobals.h"
#include "HudTestSupport.h"
#include "ZButton.h"
#include "ZHtmlViewer.h"
#include "ZOptionManager.h"
#include "ZZoneTitleWnd.h"

namespace {

class FZoneTitleTest : public FHudTest {
protected:
    void SetUp() override {
        FHudTest::SetUp();
        Title = RowWnd<ZCZoneTitleWnd>(CWND_ZoneTitle, 0, 0);
        ASSERT_TRUE(Title);
        Console->SetUIState(TEXT("GamingState"));
        Console->RegisterUIState(Title, TEXT("GamingState"));
    }
    // The frame ticks of a quarter second up to the time T (seconds since the first title).
    void TickTo(FLOAT T) {
        while (Clock + 0.125f < T) {
            Console->Tick(0.25f);
            Clock += 0.25f;
        }
    }
    ZCZoneTitleWnd* Title = nullptr;
    FLOAT Clock = 0.f;
};

}  // namespace

TEST_F(FZoneTitleTest, TheTitleFadesInHoldsAndFadesOut) {
    Console->ShowZoneTitle(TEXT("Greywater"), TEXT("Vale of Reeds"), nullptr);
    EXPECT_FALSE(Title->IsShowWindow()) << "placed and shown by the next tick";
    const struct {
        FLOAT T;
        INT Text, Shadow;
        bool bShown;
    } Timeline[] = {
        {0.25f, 31, 21, true}, {1.f, 127, 85, true},   {1.75f, 223, 148, true}, {3.f, 223, 148, true},
        {4.f, 223, 148, true}, {5.f, 127, 85, true},   {5.5f, 63, 0, true},     {6.f, 0, 0, true},
        {8.f, 0, 0, true},     {8.25f, 0, 0, false},
    };
    for (const auto& P : Timeline) {
        TickTo(P.T);
        EXPECT_EQ(Title->GetTextAlpha(), P.Text) << P.T;
        EXPECT_EQ(Title->GetShadowAlpha(), P.Shadow) << P.T;
        EXPECT_EQ(Title->IsShowWindow() != 0, P.bShown) << P.T;
    }
    EXPECT_TRUE(Title->GetLine(0).IsEmpty());
    EXPECT_FLOAT_EQ(Title->GetClock(), 0.f);
}

TEST_F(FZoneTitleTest, ASecondTitleTakesOverTheRunningClock) {
    Console->ShowZoneTitle(TEXT("Greywater"), nullptr, nullptr);
    TickTo(1.f);
    const ZCRect First = Title->GetWindowRect();
    EXPECT_EQ(First.X, GTOVScreenX / 2 - Title->GetTitleWidth() / 2);
    EXPECT_EQ(First.Y, GTOVScreenY / 5);
    TickTo(5.f);
    Console->ShowZoneTitle(TEXT("Hollowmere"), TEXT("Its marsh"), TEXT("Its road"));
    TickTo(5.25f);
    EXPECT_EQ(Title->GetLine(0), FString(TEXT("Hollowmere")));
    EXPECT_EQ(Title->GetTextAlpha(), 95) << "fading, not starting again";
    EXPECT_EQ(Title->GetWindowRect().X, First.X) << "where the first one was";
    TickTo(8.25f);
    EXPECT_FALSE(Title->IsShowWindow()) << "three seconds later";
    // The lines are drawn centred, each with its shadow; the window is one line tall, yet
    // the clip lets the lower lines and the decoration around the title be seen.
    Console->ShowZoneTitle(TEXT("Greywater"), TEXT("Vale"), TEXT("Road"));
    TickTo(9.f);
    Paint();
    const std::vector<std::string> Drawn = Texts();
    EXPECT_EQ(std::count(Drawn.begin(), Drawn.end(), "Greywater"), 2);
    EXPECT_EQ(std::count(Drawn.begin(), Drawn.end(), "Vale"), 2);
    INT ClipX = 0, ClipY = 0, ClipR = 0, ClipB = 0, Checked = 0;
    for (const FCanvasCall& C : Canvas()->Calls) {
        if (C.Name.ExactEquals(FString(TEXT("SetClip")))) {
            ClipX = C.Args(0).AsInt(), ClipY = C.Args(1).AsInt();
            ClipR = ClipX + C.Args(2).AsInt(), ClipB = ClipY + C.Args(3).AsInt();
        }
        const bool bText = C.Name.ExactEquals(FString(TEXT("DrawText"))), bDeco = C.Name.ExactEquals(FString(TEXT("DrawTexture")));
        if (!bText && !bDeco) continue;
        const INT X = C.Args(0).AsInt(), Y = C.Args(1).AsInt(), H = bDeco ? C.Args(3).AsInt() : 12;
        EXPECT_TRUE(X >= ClipX && Y >= ClipY && Y + H <= ClipB && X < ClipR) << (bText ? "a line" : "the decoration") << " at " << X << "," << Y;
        Checked++;
    }
    EXPECT_GE(Checked, 6) << "three lines with their shadows (and the decoration where its texture loads)";
}

TEST_F(FZoneTitleTest, TheOptionOffAndAnEmptyFirstLineShowNothing) {
    Console->ShowZoneTitle(TEXT("Greywater"), nullptr, nullptr);
    Console->GetOptionManager()->SetOptionBool(TEXT("Game"), TEXT("ShowZoneTitle"), 0);
    Console->ShowZoneTitle(TEXT("Hollowmere"), nullptr, nullptr);
    EXPECT_EQ(Title->GetLine(0), FString(TEXT("Greywater"))) << "the window stays as it was";
    Console->GetOptionManager()->SetOptionBool(TEXT("Game"), TEXT("ShowZoneTitle"), 1);
    Console->ShowZoneTitle(nullptr, TEXT("Second"), nullptr);
    TickTo(2.f);
    EXPECT_FALSE(Title->IsShowWindow());
    EXPECT_FLOAT_EQ(Title->GetClock(), 0.f);
}

TEST_F(FHudTest, TheSealWindowShowsTheItemsPicture) {
    UseBuiltTextures();
    ZCXMasSealWnd* Seal = RowWnd<ZCXMasSealWnd>(CWND_XMasSeal, 100, 100);
    ASSERT_TRUE(Seal);
    Console->ToggleSealWnd(HI_Seal);
    EXPECT_TRUE(Seal->IsShowWindow());
    EXPECT_EQ(Seal->GetItemID(), HI_Seal);
    EXPECT_EQ(Seal->GetPicture(), ZCObject::LoadTexture(TEXT("Default.Darkyellow"), 0));
    Paint();
    EXPECT_EQ(TextureDraws(Seal->GetPicture()), std::vector<std::string>{"103,121,328,329"});
    Console->ToggleSealWnd(HI_Seal);
    EXPECT_FALSE(Seal->IsShowWindow());
    // A picture that does not load is the black texture; an item the game data lacks has no
    // picture at all (not the last one's).
    Console->ToggleSealWnd(HI_FadedSeal);
    EXPECT_EQ(Seal->GetPicture(), ZCObject::LoadTexture(TEXT("Default.BlackTexture"), 0));
    Console->ToggleSealWnd(HI_Seal);
    Console->ToggleSealWnd(HI_Unknown);
    EXPECT_TRUE(Seal->IsShowWindow());
    EXPECT_EQ(Seal->GetPicture(), nullptr);
    Paint();
}

TEST_F(FHudTest, PCCafePointsAndTheirRisingChange) {
    ZCPCCafeEventWnd* Wnd = RowWnd<ZCPCCafeEventWnd>(CWND_PCCafeEvent, 919, 100);
    ASSERT_TRUE(Wnd);
    auto Event = [&](std::initializer_list<INT> Values) {
        Q5ParamStack S = Stack(Values);
        Console->PCCafeEventEvent(&S);
    };
    // Kind 1 shows the window; the change is kept without its sign, shown with the mode's.
    Event({12500, -500, 1, 7, 2});
    EXPECT_TRUE(Wnd->IsShowWindow());
    EXPECT_EQ(Wnd->GetPoints(), 12500);
    EXPECT_EQ(Wnd->GetChange(), 500);
    Paint();
    EXPECT_TRUE(Drew("12,500"));
    EXPECT_TRUE(Drew("-500"));
    // The rise: 19 steps of 100 ms up one pixel and fading by 12, gone at the 20th.
    for (INT i = 0; i < 19; i++) Wnd->WindowProc(WM_TIMER, ZCPCCafeEventWnd::TIMER_ID, 0);
    EXPECT_EQ(Wnd->GetTextY(), 22);
    EXPECT_EQ(Wnd->GetTextAlpha(), 27);
    Wnd->WindowProc(WM_TIMER, 0x1234, 0);
    EXPECT_EQ(Wnd->GetTextY(), 22) << "another timer";
    Wnd->WindowProc(WM_TIMER, ZCPCCafeEventWnd::TIMER_ID, 0);
    EXPECT_EQ(Wnd->GetChange(), 0);
    EXPECT_EQ(Wnd->GetTextY(), 41);
    EXPECT_EQ(Wnd->GetTextAlpha(), 255);
    // The sign and colour follow the mode: 0 yellow "+", 1 red "+", 2 cyan "-", others none.
    const struct {
        INT Mode;
        const char* Text;
        DWORD Color;
    } Signs[] = {{0, "+500", 0xFFFFFF00}, {1, "+500", 0xFFFF0000}, {2, "-500", 0xFF00FFFF}, {3, "", 0}};
    for (const auto& S : Signs) {
        Event({12500, 500, 1, 7, S.Mode});
        Paint();
        std::string Drawn;
        DWORD Color = 0;
        for (const FCanvasCall& C : Canvas()->Calls)
            if (C.Name.ExactEquals(FString(TEXT("DrawText"))) && C.Args(1).AsInt() == 100 + 41) {
                Drawn = ToUtf8(C.Args(3).AsString());
                Color = (DWORD)C.Args(2).AsInt();
            }
        EXPECT_EQ(Drawn, S.Text) << S.Mode;
        EXPECT_EQ(Color, S.Color) << S.Mode;
    }
    // Kind 1 without a change shows no change text; other kinds keep the values only; kind 0
    // resets and hides.
    Event({300, 0, 2, 7, 0});
    Paint();
    EXPECT_TRUE(Drew("300"));
    EXPECT_FALSE(Drew("+0"));
    Wnd->HideWindow();
    Event({400, 0, 5, 7, 0});
    EXPECT_FALSE(Wnd->IsShowWindow());
    EXPECT_EQ(Wnd->GetPoints(), 400);
    Wnd->ShowWindow();
    Event({400, 50, 0, 7, 1});
    EXPECT_FALSE(Wnd->IsShowWindow());
    EXPECT_EQ(Wnd->GetPoints(), 0);
    EXPECT_EQ(Wnd->GetChange(), 0);
    // A short stack changes nothing.
    Event({9, 9});
    EXPECT_EQ(Wnd->GetPoints(), 0);
    // Leaving the game resets it.
    Event({700, 70, 1, 7, 0});
    Console->SetUIState(TEXT("GamingState"));
    Console->SetUIState(TEXT("LoginState"));
    EXPECT_EQ(Wnd->GetPoints(), 0);
    EXPECT_EQ(Wnd->GetChange(), 0);
    // The help button opens the help page in the help viewer.
    ZCNPCHtmlViewer* Help = RowWnd<ZCNPCHtmlViewer>(CWND_HelpHtmlViewer, 20, 20);
    ASSERT_TRUE(Help);
    Help->HideWindow();
    Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, ZCPCCafeEventWnd::HELPBTN_ID, 0);
    EXPECT_TRUE(Help->IsShowWindow());
}
