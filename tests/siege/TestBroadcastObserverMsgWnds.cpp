// The spectator view's score bar (digits, slide and hold), the skill-use message window (rings,
// modes, expiry, line texts) and the two banners (timers, pictures).
#include <algorithm>

#include "EventMatchTestSupport.h"

namespace {

class FObserverHudTest : public FEventMatchTest {
protected:
    void SetUp() override {
        FEventMatchTest::SetUp();
        // 1024 wide: the score bar is 904 wide, its middle pieces stretched by 32.
        View = AddWnd(new ZCBroadcastObserverWnd(), CWND_BroadcastObserver, 0, 0, 1024, 1210, ZWS_NONEXTFOCUS | ZWS_NOHIT);
        ASSERT_NE(View, nullptr);
        Console->RegisterUIState(View, TEXT("BroadcastObserverState"));
        Console->SetUIState(TEXT("BroadcastObserverState"));
        FQ5EventMatchStart Start;
        Start.MatchID = 7;
        Start.Mode = 1;
        Start.TeamName1 = TEXT("Hawks");
        Start.TeamName2 = TEXT("Wolves");
        Console->OnEventMatchObserver(Start);
        Top = View->GetTopWnd();
        Msg = View->GetMsgWnd();
    }
    // One call of a timer, as the console fires it.
    static void Fire(ZCWnd* Wnd, INT ID) { Wnd->WindowProc(WM_TIMER, (WPARAM)(INT_PTR)ID, 0); }
    // The rings' lines from the oldest slot on, "caster>target:skill" ("-" for a free slot).
    std::string Ring(INT Ring) const {
        std::string Out;
        for (INT i = 0; i < ZCBroadcastObserverMsgWnd::RING_LINES; i++) {
            const ZSkillUseMsg& L = Msg->GetLine(Ring, Msg->GetWritePos(Ring) + i);
            Out += (i ? " " : "") + (L.IsUsed() ? ToUtf8(L.CasterName) + ">" + ToUtf8(L.TargetName) + ":" + ToUtf8(L.SkillName)
                                                : std::string("-"));
        }
        return Out;
    }
    void Use(INT N, INT CasterTeam = 0) {
        const FString Name = FString::Printf(TEXT("L%d"), N);
        Msg->AddSkillMsg(Name, CasterTeam, 0, TEXT("t"), 1 - CasterTeam, 1, TEXT("s"));
    }
    ZCBroadcastObserverWnd* View = nullptr;
    ZCBroadcastObserverTopWnd* Top = nullptr;
    ZCBroadcastObserverMsgWnd* Msg = nullptr;
};

}  // namespace

// A score shows as one digit: 0 to 9 as they are, anything else as 0; a team index above 1
// gives 0.
TEST_F(FObserverHudTest, ScoreDigitIsClamped) {
    const struct {
        INT Score1, Score2, Digit1, Digit2;
    } Cases[] = {{3, 9, 3, 9}, {10, -1, 0, 0}, {0, 12345, 0, 0}};
    for (const auto& C : Cases) {
        Console->OnEventMatchScore(7, C.Score1, C.Score2);
        EXPECT_EQ(Top->GetScoreDigit(0), C.Digit1) << C.Score1;
        EXPECT_EQ(Top->GetScoreDigit(1), C.Digit2) << C.Score2;
    }
    EXPECT_EQ(Top->GetScoreDigit(2), 0);
    EXPECT_EQ(ToUtf8(Top->GetTeamName(2)), "");
    Console->OnEventMatchScore(8, 5, 5);
    EXPECT_EQ(Top->GetScoreDigit(0), 0);
}

// The bar at a width of 904 (S = 32): background 5 and team 2's name start at x 552, the
// digits and the colon stand at the middle less 105, less 51 and plus 5.
TEST_F(FObserverHudTest, ScoreBarPieces) {
    // The view made its bar before the textures were there: a bar made now finds them.
    UseBuiltTextures();
    ZCBroadcastObserverTopWnd* Bar = new ZCBroadcastObserverTopWnd(View);
    Bar->SetPosition(60, 0, 904, 113);
    Bar = View->AdoptChild(Bar, ZWS_SHOW);
    ASSERT_NE(Bar, nullptr);
    Console->OnEventMatchScore(7, 4, 12);
    Top->HideWindow();
    Paint();
    const INT X0 = Bar->GetWindowRect().X;
    EXPECT_EQ(ZCBroadcastObserverTopWnd::MiddleStretch(904), 32);
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_top_back5"))),
              (std::vector<std::string>{std::to_string(X0 + 552) + ",0,64,128"}));
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_top_back2"))),
              (std::vector<std::string>{std::to_string(X0 + 256) + ",0,32,128", std::to_string(X0 + 616) + ",0,32,128"}));
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_score4"))),
              (std::vector<std::string>{std::to_string(X0 + 452 - 105) + ",28,128,128"}));
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_score0"))),
              (std::vector<std::string>{std::to_string(X0 + 452 + 5) + ",28,128,128"}));
    EXPECT_EQ(TextureDraws(Tex(TEXT("Q5UI_VD3.BroadcastObs.br_scorecolon"))),
              (std::vector<std::string>{std::to_string(X0 + 452 - 51) + ",18,128,128"}));
    const std::vector<std::string> Texts = TextDraws();
    EXPECT_NE(std::find(Texts.begin(), Texts.end(), "Wolves@" + std::to_string(X0 + 552) + ",40#FFFF3737"), Texts.end());
}

// The first show after creation (at y 0) holds five seconds, then the bar slides up 3 pixels a
// timer call until it is above the screen. A later score slides it in from wherever it is and
// holds it five seconds once it is in place; a score while it slides in starts over from there.
TEST_F(FObserverHudTest, ScoreBarSlidesAndHolds) {
    using T = ZCBroadcastObserverTopWnd;
    Console->OnEventMatchScore(7, 1, 0);
    Fire(Top, T::SLIDE_IN_TIMER_ID);
    EXPECT_EQ(Top->GetRunningTimer(), T::HOLD_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect(), ZCRect(60, 0, 904, 113));
    Run(4.9f);
    EXPECT_EQ(Top->GetRunningTimer(), T::HOLD_TIMER_ID);
    Run(0.2f);
    EXPECT_EQ(Top->GetRunningTimer(), T::SLIDE_OUT_TIMER_ID);
    const INT Y = Top->GetWindowRect().Y;
    Fire(Top, T::SLIDE_OUT_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect().Y, Y - 3);
    for (INT i = 0; i < 60; i++) Fire(Top, T::SLIDE_OUT_TIMER_ID);
    EXPECT_EQ(Top->GetRunningTimer(), 0);
    EXPECT_EQ(Top->GetWindowRect().Y, -114);  // 113 = 3 x 37 + 2: the last step leaves it 1 above
    EXPECT_TRUE(Top->IsShowWindow());

    Console->OnEventMatchScore(7, 2, 0);
    for (INT i = 0; i < 10; i++) Fire(Top, T::SLIDE_IN_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect().Y, -84);
    Console->OnEventMatchScore(7, 2, 1);
    EXPECT_EQ(Top->GetRunningTimer(), T::SLIDE_IN_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect().Y, -84);
    for (INT i = 0; i < 27; i++) Fire(Top, T::SLIDE_IN_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect().Y, -3);
    EXPECT_EQ(Top->GetRunningTimer(), T::SLIDE_IN_TIMER_ID);
    Fire(Top, T::SLIDE_IN_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect(), ZCRect(60, 0, 904, 113));
    EXPECT_EQ(Top->GetRunningTimer(), T::HOLD_TIMER_ID);
    // A timer that is not running does nothing.
    Fire(Top, T::SLIDE_OUT_TIMER_ID);
    EXPECT_EQ(Top->GetWindowRect().Y, 0);
}

// Seven uses leave lines 2 to 7, line 2 the oldest (the top row); the team rings take the
// lines of their casters.
TEST_F(FObserverHudTest, SkillMessageRings) {
    using M = ZCBroadcastObserverMsgWnd;
    for (INT i = 1; i <= 7; i++) Use(i, i % 2);
    EXPECT_EQ(Ring(M::MSGRING_All), "L2>t:s L3>t:s L4>t:s L5>t:s L6>t:s L7>t:s");
    EXPECT_EQ(Ring(M::MSGRING_Team0), "- - - L2>t:s L4>t:s L6>t:s");
    EXPECT_EQ(Ring(M::MSGRING_Team1), "- - L1>t:s L3>t:s L5>t:s L7>t:s");
    Msg->AddSkillMsg(TEXT("X"), -1, 0, TEXT("t"), 0, 0, TEXT("s"));
    EXPECT_EQ(Ring(M::MSGRING_Team1), "- - L1>t:s L3>t:s L5>t:s L7>t:s");
}

// Expiry: ten seconds count down after a change, the eleventh removes the oldest line of the
// shown mode, then one every eleven; mode 2 removes nothing; switching back to mode 0 starts
// over at ten; an empty ring stops the count.
TEST_F(FObserverHudTest, SkillMessagesExpire) {
    using M = ZCBroadcastObserverMsgWnd;
    Use(1, 0);
    Use(2, 1);
    Use(3, 0);
    for (INT i = 0; i < 10; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - L1>t:s L2>t:s L3>t:s");
    Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - - L2>t:s L3>t:s");
    EXPECT_EQ(Msg->GetExpiry(), 10);
    for (INT i = 0; i < 11; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - - - L3>t:s");

    Msg->SwitchMsgMode();  // mode 1: the team rings expire
    EXPECT_EQ(Msg->GetMode(), M::MSGMODE_PerTeam);
    for (INT i = 0; i < 11; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_Team0), "- - - - - L3>t:s");
    EXPECT_EQ(Ring(M::MSGRING_Team1), "- - - - - -");
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - - - L3>t:s");

    Msg->SwitchMsgMode();  // mode 2: nothing expires
    EXPECT_EQ(Msg->GetExpiry(), -1);
    for (INT i = 0; i < 30; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - - - L3>t:s");

    Msg->SwitchMsgMode();  // mode 0 again, from ten
    EXPECT_EQ(Msg->GetExpiry(), 10);
    for (INT i = 0; i < 11; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Ring(M::MSGRING_All), "- - - - - -");
    for (INT i = 0; i < 11; i++) Fire(Msg, M::EXPIRY_TIMER_ID);
    EXPECT_EQ(Msg->GetExpiry(), -1);
}

// A line's parts, with and without names, their colours by team (a part of no team keeps its
// room but is not drawn), and where the modes draw them.
TEST_F(FObserverHudTest, SkillLineTextsAndColours) {
    UseBuiltTextures();
    LoadUIFont();
    ZSkillUseMsg Line;
    Line.CasterName = TEXT("Red1");
    Line.TargetName = TEXT("Blue5");
    Line.SkillName = TEXT("Heal");
    Line.CasterTeam = 0, Line.CasterIndex = 2, Line.TargetTeam = 1, Line.TargetIndex = 4;
    auto Joined = [&](UBOOL bWithNames) {
        FEventMatchText Parts[4];
        ZCBroadcastObserverMsgWnd::MakeLineParts(Line, bWithNames, Parts);
        return ToUtf8(FString(Parts[0]) + Parts[1] + Parts[2] + Parts[3]);
    };
    EXPECT_EQ(Joined(1), "3Red1>5Blue5: Heal");
    EXPECT_EQ(Joined(0), "3>5: Heal");

    Msg->AddSkillMsg(TEXT("Red1"), 0, 2, TEXT("Blue5"), 1, 4, TEXT("Heal"));
    Msg->AddSkillMsg(TEXT("Ghost"), 1, 0, TEXT("Who"), 5, 8, TEXT("Bolt"));
    Paint();
    const ZCRect R = Msg->GetWindowRect();
    std::vector<std::string> Lines;
    for (const std::string& T : TextDraws())
        if (T.find("," + std::to_string(R.Y + 120) + "#") != std::string::npos ||
            T.find("," + std::to_string(R.Y + 150) + "#") != std::string::npos)
            Lines.push_back(T.substr(0, T.find('@')) + T.substr(T.find('#')));
    EXPECT_EQ(Lines, (std::vector<std::string>{"3Red1>#FFDCDCDC", "5Blue5#FFFF3737", ": #FFFF3737", "Heal#FFFFD23C",
                                               "1Ghost>#FFFF3737", ": #FFFF3737", "Bolt#FFFFD23C"}));
    // Each part starts where the one before ends, the blank after the colon counted.
    FTextSize Caster, Colon, Blank;
    ZCGDevice::GetTextSize(&Caster, TEXT("3Red1>"), 0, 0, 0, nullptr, 0, ZCBroadcastObserverMsgWnd::TEXT_FONT);
    ZCGDevice::GetTextSize(&Colon, TEXT(":"), 0, 0, 0, nullptr, 0, ZCBroadcastObserverMsgWnd::TEXT_FONT);
    ZCGDevice::GetCharSize(&Blank, ' ', ZCBroadcastObserverMsgWnd::TEXT_FONT);
    const std::vector<std::string> Texts = TextDraws();
    auto XOf = [&](const std::string& Prefix) {
        for (const std::string& T : Texts)
            if (T.rfind(Prefix, 0) == 0) return std::stoi(T.substr(T.find('@') + 1));
        return -1;
    };
    EXPECT_EQ(XOf("5Blue5@"), R.X + 20 + Caster.Width);
    FTextSize Target;
    ZCGDevice::GetTextSize(&Target, TEXT("5Blue5"), 0, 0, 0, nullptr, 0, ZCBroadcastObserverMsgWnd::TEXT_FONT);
    EXPECT_EQ(XOf("Heal@"), R.X + 20 + Caster.Width + Target.Width + Colon.Width + Blank.Width);

    // Mode 1: one column per team, no names; team index 1's at the middle plus 20.
    Msg->SwitchMsgMode();
    Paint();
    const std::vector<std::string> PerTeam = TextDraws();
    EXPECT_NE(std::find(PerTeam.begin(), PerTeam.end(), "3>@" + std::to_string(R.X + 20) + "," + std::to_string(R.Y + 150) + "#FFDCDCDC"),
              PerTeam.end());
    EXPECT_NE(std::find(PerTeam.begin(), PerTeam.end(), "1>@" + std::to_string(R.X + 512 + 20) + "," + std::to_string(R.Y + 150) + "#FFFF3737"),
              PerTeam.end());
    // Mode 2: the background alone.
    Msg->SwitchMsgMode();
    Paint();
    for (const std::string& T : TextDraws()) EXPECT_EQ(T.find("Heal"), std::string::npos) << T;
}

// The banners through the console's message event: the announcement shows five seconds, a
// new one starts the five over; the start picture shows one second, every other type five;
// the countdown types 8 to 4 show the digits 5 to 1.
TEST_F(FObserverHudTest, BannersShowForTheirTime) {
    ZCBroadcastObserverGMMsgWnd* GMMsg = AddWnd(new ZCBroadcastObserverGMMsgWnd(), CWND_BroadcastGMMsg, 152, 705, 720, 88, 0);
    ZCBroadcastObserverSpecialMsgWnd* Special =
        AddWnd(new ZCBroadcastObserverSpecialMsgWnd(), CWND_BroadcastSpecialMsg, 152, 390, 720, 320, 0);
    ASSERT_TRUE(GMMsg && Special);
    auto Message = [&](BYTE Kind, const TCHAR* Text = TEXT("")) {
        FQ5EventMatchMessage M;
        M.Kind = Kind;
        M.Text = Text;
        Console->OnEventMatchMessage(M);
    };
    Message(0, TEXT("Hold the centre"));
    EXPECT_TRUE(GMMsg->IsShowWindow());
    EXPECT_EQ(ToUtf8(GMMsg->GetMsg()), "Hold the centre");
    Run(3.f);
    Message(0, TEXT("Again"));
    Run(3.f);
    EXPECT_TRUE(GMMsg->IsShowWindow());
    Run(2.1f);
    EXPECT_FALSE(GMMsg->IsShowWindow());
    EXPECT_FALSE(GMMsg->IsHideTimerRunning());

    const struct {
        BYTE Kind;
        FLOAT Shown;  // seconds
    } Times[] = {{2, 1.f}, {1, 5.f}, {3, 5.f}, {8, 5.f}};
    for (const auto& C : Times) {
        Message(C.Kind);
        EXPECT_TRUE(Special->IsShowWindow()) << (INT)C.Kind;
        Run(C.Shown - 0.1f);
        EXPECT_TRUE(Special->IsShowWindow()) << (INT)C.Kind;
        Run(0.2f);
        EXPECT_FALSE(Special->IsShowWindow()) << (INT)C.Kind;
    }
    Message(9);
    EXPECT_FALSE(Special->IsShowWindow());

    const struct {
        INT Type;
        const TCHAR* Texture;
        const char* Place;
    } Pictures[] = {
        {1, TEXT("Q5UI_VD3.BroadcastObs.br_msg1_finish"), "104,32 512x256"},
        {2, TEXT("Q5UI_VD3.BroadcastObs.br_msg1_start"), "104,32 512x512"},
        {3, TEXT("Q5UI_VD3.BroadcastObs.br_msg1_gameover"), "104,32 512x256"},
        {4, TEXT("Q5UI_VD3.BroadcastObs.br_msg1_count1"), "232,32 256x256"},
        {8, TEXT("Q5UI_VD3.BroadcastObs.br_msg1_count5"), "232,32 256x256"},
        {0, nullptr, "none"},
        {9, nullptr, "none"},
    };
    UseBuiltTextures();
    ZCBroadcastObserverSpecialMsgWnd* Fresh =
        AddWnd(new ZCBroadcastObserverSpecialMsgWnd(), -1, 152, 390, 720, 320, 0);
    for (const auto& P : Pictures) {
        ZCRect Place;
        UTexture* Picture = Fresh->GetPicture(P.Type, 720, Place);
        const std::string Got = Picture ? std::to_string(Place.X) + "," + std::to_string(Place.Y) + " " +
                                              std::to_string((INT)Place.Width) + "x" + std::to_string((INT)Place.Height)
                                        : "none";
        EXPECT_EQ(Got, P.Place) << P.Type;
        if (P.Texture) {
            EXPECT_EQ((UObject*)Picture, (UObject*)Tex(P.Texture)) << P.Type;
        }
    }
}
