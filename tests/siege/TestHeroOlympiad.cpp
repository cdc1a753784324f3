// The hero list and the olympiad match windows through the console's events: hero rows and
// their crests, the words box for heroes, the diary request; the fighters' gauges, their ring
// of combat lines, the skill-id bound, the attack lines, the mode table, the match end and the
// buff strip that follows an expanding player window.
#include <climits>

#include "SiegeBoardsTestSupport.h"
#include "ZAbnormalStatusWnd.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZHeroTowerWnd.h"
#include "ZListCtrl.h"
#include "ZOlympiadWnd.h"

namespace {

// ---- Heroes -----------------------------------------------------------------------------------

class FHeroTest : public FSiegeBoardsTest {
protected:
    void SetUp() override {
        FSiegeBoardsTest::SetUp();
        Heroes = AddWnd(new ZCHeroTowerWnd(), CWND_HeroTower, 212, 221, 600, 326, 0);
        ASSERT_TRUE(Heroes);
        ClanCrest = NewObject<UTexture>();
        AllyCrest = NewObject<UTexture>();
        Net->PledgeCrests[5] = ClanCrest;
        Net->AllyCrests[6] = AllyCrest;
    }
    // One hero: name, class, clan and its crest id, alliance and its crest id, a count.
    static void PushHero(Q5ParamStack& S, const TCHAR* Name, INT ClassID, INT ClanCrestID, INT AllyCrestID) {
        S.PushBack(Name);
        S.PushBack(ClassID);
        S.PushBack(TEXT("Clan"));
        S.PushBack(ClanCrestID);
        S.PushBack(TEXT("Alliance"));
        S.PushBack(AllyCrestID);
        S.PushBack(3);
    }
    ZCHeroTowerWnd* Heroes = nullptr;
    UTexture* ClanCrest = nullptr;
    UTexture* AllyCrest = nullptr;
};

}  // namespace

// Four heroes cover every crest case. An alliance crest is 8 wide at x 10, and a clan crest beside
// it starts at 10 + 8 = 18 and is 16 wide. A clan crest alone takes x 10. Crest ids 7 and 8 have
// no registered texture, so they add no slot.
TEST_F(FHeroTest, RowsPlaceTheAllianceCrestFirstAndTheClanCrestBesideIt) {
    StartGame();
    Q5ParamStack S(64);
    // The hero count read first; OnHeroList then reads seven values per hero in PushHero's order.
    S.PushBack(4);
    PushHero(S, TEXT("Both"), 2, 5, 6);
    PushHero(S, TEXT("Alliance only"), 3, 0, 6);
    PushHero(S, TEXT("Clan only"), 4, 5, 0);
    PushHero(S, TEXT("Neither"), 5, 7, 8);  // crest ids without a texture
    Console->OnHeroList(&S);
    EXPECT_TRUE(Heroes->IsShowWindow());
    ZCListCtrl* List = Heroes->GetList();
    ASSERT_EQ(List->GetRecordCount(), 4);
    // Slot labels in the row's order, one vector per hero; "ally@10" means the alliance texture at
    // x 10.
    const std::vector<std::string> Expected[4] = {{"ally@10", "clan@18"}, {"ally@10"}, {"clan@10"}, {}};
    for (INT i = 0; i < 4; i++) {
        const ZCLVRecord* Row = List->GetRecordArray()(i);
        std::vector<std::string> Slots;
        const ZCLVData* Clan = Row->GetData(2);
        for (INT k = 0; k < Clan->GetTextureCount(); k++) {
            const ZCLVTextureSlot& Slot = Clan->GetTextureSlot(k);
            // Each slot is named by which registered texture it holds, so the check fails if the
            // crests swap places.
            Slots.push_back(std::string(Slot.Texture == AllyCrest ? "ally@" : "clan@") + std::to_string(Slot.X));
            EXPECT_EQ(Slot.Width, Slot.Texture == AllyCrest ? 8 : 16);
            EXPECT_EQ(Slot.V, 4);
        }
        EXPECT_EQ(Slots, Expected[i]) << i;
        EXPECT_EQ(Row->GetDataCount(), HERO_ROW_CELLS);
        // Reserved slot 0 holds the class id; PushHero gave the heroes classes 2 to 5 in order.
        EXPECT_EQ(Row->GetReserved(0), 2 + i);  // the class id
        EXPECT_TEXT_EQ(Row->GetData(4)->GetText(), TEXT("3"));
    }
    // A list of none empties the window and still shows it.
    Heroes->HideWindow();
    Q5ParamStack None = SiegeStack({0});
    Console->OnHeroList(&None);
    EXPECT_EQ(List->GetRecordCount(), 0);
    EXPECT_TRUE(Heroes->IsShowWindow());
    // A list shorter than its count ends where the stack ends.
    Q5ParamStack Short(64);
    // A count of 3 with one hero behind it: the list takes the one row the stack holds.
    Short.PushBack(3);
    PushHero(Short, TEXT("One"), 2, 0, 0);
    Console->OnHeroList(&Short);
    EXPECT_EQ(List->GetRecordCount(), 1);
}

TEST_F(FHeroTest, OnlyAHeroWritesWordsAndAnyoneAsksForTheDiary) {
    // The replacement row makes "***" stand in for the banned word "rotten"; the parser returns 0
    // when the table reads cleanly.
    ASSERT_EQ(GQ5GameData.ParseBannedWords(appFromUTF8("kind\ttext\nreplacement\t***\nword\trotten\n"), TEXT("test")), 0);
    // The same list is shown first to a plain player and then to a hero; only the words box and
    // its button follow the flag.
    for (DWORD Flags : {0u, (DWORD)UF_Hero}) {
        StartGame(0, Flags);
        Q5ParamStack S(16);
        S.PushBack(1);
        PushHero(S, TEXT("Ilse"), 12, 0, 0);
        Console->OnHeroList(&S);
        EXPECT_EQ(Heroes->GetEditBox()->IsShowWindow(), Flags != 0) << Flags;
        EXPECT_EQ(Heroes->GetWordsButton()->IsShowWindow(), Flags != 0) << Flags;
        EXPECT_TRUE(Heroes->GetContentButton()->IsShowWindow());
    }
    // Drains the requests from StartGame and the list events, so the next check sees only the
    // words request.
    TakeRequests();
    Heroes->GetEditBox()->SetString(TEXT("Not rotten at all"), 0);
    // The window still holds the last round's hero state, so the words button works. Sending
    // filters the text and then clears the box, as the nullptr check shows.
    Heroes->WindowProc(WM_Q5_CONTROLNOTIFY, HERO_ID_WORDS, 0);
    EXPECT_EQ(TakeRequests(), "NetWriteHeroWords(\"Not *** at all\")");
    EXPECT_EQ(Heroes->GetEditBox()->GetString(), nullptr);
    // The diary: nothing without a selection; the selected hero's class from the button or a
    // double click on the row.
    Heroes->WindowProc(WM_Q5_CONTROLNOTIFY, HERO_ID_CONTENT, 0);
    // Without a selected row the content button sends nothing.
    EXPECT_EQ(TakeRequests(), "");
    Heroes->GetList()->SetSelectedIndex(0, 0);
    Heroes->WindowProc(WM_Q5_CONTROLNOTIFY, HERO_ID_CONTENT, 0);
    // The list notify stands for the double click. Both requests carry class 12 from Ilse's row.
    Heroes->WindowProc(WM_Q5_CONTROLNOTIFY, HERO_ID_LIST, 0);
    EXPECT_EQ(TakeRequests(), "NetBypassToServer(\"_diary?class=12&page=1\") NetBypassToServer(\"_diary?class=12&page=1\")");
}

namespace {

// ---- Olympiad ---------------------------------------------------------------------------------

class FOlympiadTest : public FSiegeBoardsTest {
protected:
    // Skills 0, 1999 and 2000 and messages 42, 44, 46 and 111 give the events below readable
    // lines. The player windows sit at x 0 and x 676, each with its buff strip just below at y 47.
    void SetUp() override {
        FSiegeBoardsTest::SetUp();
        const std::string Skills = "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\n"
                                   "0\t1\tSpark\t\t\t\t0\t0\t-1\t0\t0\t0\t\t0\t0\n"
                                   "1999\t1\tWind Strike\t\t\t\t0\t0\t-1\t0\t0\t0\t\t0\t0\n"
                                   "2000\t1\tBeast Roar\t\t\t\t0\t0\t-1\t0\t0\t0\t\t0\t0\n";
        ASSERT_EQ(GQ5GameData.ParseSkills(appFromUTF8(Skills), TEXT("test")), 0);
        // Message 46 puts the skill name into $s1, and message 42 puts the attacker's name there.
        LoadMessages("42\tHit by $s1.\tNone\tNone\t0\tFFFFFFFF\n44\tCrushing blow!\tNone\tNone\t0\tFFFFFFFF\n"
                     "46\t$s1 used.\tNone\tNone\t0\tFFFFFFFF\n111\tDodged.\tNone\tNone\t0\tFFFFFFFF\n");
        First = AddWnd(new ZCOlympiadPlayerWnd(), CWND_OlympiadPlayer1, 0, 0, 348, 46);
        Second = AddWnd(new ZCOlympiadPlayerWnd(), CWND_OlympiadPlayer2, 676, 0, 348, 46);
        Strip1 = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects1, 0, 47, 252, 50, 0);
        Strip2 = AddWnd(new ZCAbnormalStatusWnd(24), CWND_OlympiadEffects2, 676, 47, 252, 50, 0);
        Target = AddWnd(new ZCOlympiadTargetWnd(), CWND_OlympiadTarget, 0, 152, 172, 46, 0);
        ASSERT_TRUE(First && Second && Strip1 && Strip2 && Target);
    }
    // The user-info event: player number, id, name, an unread value, HP, max HP, CP, max CP.
    void SendUserInfo(INT Number, INT ID, const TCHAR* Name, INT HP, INT MaxHP, INT CP, INT MaxCP) {
        Q5ParamStack S = SiegeStack({Number, ID, Name, 0, HP, MaxHP, CP, MaxCP});
        Console->OnOlympiadUserInfo(&S);
    }
    // Builds a User with only its ID and name set; the events below match those IDs against the
    // player windows.
    static User Fighter(INT ID, const TCHAR* Name) {
        User U;
        U.ID = ID;
        U.Name = Name;
        return U;
    }
    // Reads every line slot of a window in index order; the last index holds the newest line.
    std::vector<std::string> Lines(ZCOlympiadPlayerWnd* P) const {
        std::vector<std::string> Out;
        for (INT i = 0; i < OLYMPIAD_MSG_LINES; i++) Out.push_back(ToUtf8(P->GetMsgLine(i)));
        return Out;
    }
    // Switches to the observer state, then fills player 1 with Ilse (41, HP 50/100, CP 30/60) and
    // player 2 with Tarn (42, full).
    void Observe() {
        Console->SetUIState(TEXT("OlympiadObserverState"));
        SendUserInfo(1, 41, TEXT("Ilse"), 50, 100, 30, 60);
        SendUserInfo(2, 42, TEXT("Tarn"), 100, 100, 60, 60);
    }
    ZCOlympiadPlayerWnd* First = nullptr;
    ZCOlympiadPlayerWnd* Second = nullptr;
    ZCAbnormalStatusWnd* Strip1 = nullptr;
    ZCAbnormalStatusWnd* Strip2 = nullptr;
    ZCOlympiadTargetWnd* Target = nullptr;
};

}  // namespace

TEST_F(FOlympiadTest, PlayerWindowsShowTheFightersAndTheirLastFiveLines) {
    UseBuiltTextures();
    First->m_Look.Load();
    Observe();
    EXPECT_EQ(First->GetID(), 41);
    EXPECT_TEXT_EQ(*Second->GetInfo().Name, TEXT("Tarn"));
    // A number no window shows changes nothing.
    SendUserInfo(3, 43, TEXT("Nobody"), 1, 1, 1, 1);
    EXPECT_EQ(First->GetID(), 41);
    EXPECT_EQ(Second->GetID(), 42);

    // Six lines go into five slots, so "1", the oldest, is dropped.
    for (const TCHAR* Line : {TEXT("1"), TEXT("2"), TEXT("3"), TEXT("4"), TEXT("5"), TEXT("6")}) First->AddMsg(Line);
    EXPECT_EQ(Lines(First), (std::vector<std::string>{"2", "3", "4", "5", "6"}));
    // Collapsed the lines are not drawn; expanded, oldest first from y 45; the gauges are
    // 326 wide when full.
    Paint();
    EXPECT_TRUE(WhereDrawn("2").empty());
    // HP 50 of 100 fills 326 × 50 / 100 = 163 pixels; CP 30 of 60 gives the same. The HP gauge is
    // at y 33 and the CP gauge at y 26.
    EXPECT_EQ(TextureDraws(First->m_Look.HpBar), std::vector<std::string>{"16,33,163,6"});
    EXPECT_EQ(TextureDraws(First->m_Look.CpBar), std::vector<std::string>{"16,26,163,6"});
    First->GetFrameCtrl()->OnExpandBtnClick();
    Paint();
    // Five lines from y 45 to y 105 are 15 pixels apart.
    EXPECT_EQ(WhereDrawn("2"), "18,45");
    EXPECT_EQ(WhereDrawn("6"), "18,105");
}

// The server's HP and CP may be any 32-bit numbers: the fill is held to the 326-pixel gauge,
// and a product or quotient past 32 bits neither wraps nor stops the client.
TEST_F(FOlympiadTest, GaugesHoldExtremeServerValuesToTheirWidth) {
    UseBuiltTextures();
    First->m_Look.Load();
    Console->SetUIState(TEXT("OlympiadObserverState"));
    const struct {
        INT Cur, Max;
        std::vector<std::string> Fill;
        const char* Why;
    } Cases[] = {
        {100000000, 100000000, {"16,33,326,6"}, "full, the product past 32 bits"},
        {1 << 30, -1, {"16,33,0,6"}, "a negative maximum (INT_MIN / -1 in 32 bits)"},
        {INT_MIN, -1, {"16,33,0,6"}, "the most negative value over -1"},
        {INT_MAX, 1, {"16,33,326,6"}, "far past the maximum"},
        {-50, 100, {"16,33,0,6"}, "a negative value"},
        {INT_MAX - 1, INT_MAX, {"16,33,325,6"}, "just short of full"},
        {50, 0, {}, "no maximum: no fill"},
    };
    for (const auto& C : Cases) {
        // The same value and maximum go to HP and CP, so one fill list serves both gauges.
        SendUserInfo(1, 41, TEXT("Ilse"), C.Cur, C.Max, C.Cur, C.Max);
        Paint();
        EXPECT_EQ(TextureDraws(First->m_Look.HpBar), C.Fill) << C.Why;
        std::vector<std::string> Cp;
        // substr(5) drops "16,33" and keeps ",326,6"; the CP draw is the same fill at y 26. An
        // empty Fill gives an empty Cp.
        for (const std::string& D : C.Fill) Cp.push_back("16,26" + D.substr(5));
        EXPECT_EQ(TextureDraws(First->m_Look.CpBar), Cp) << C.Why;
    }
}

// The order of OnAttack's last three arguments follows the Why texts: flag 1, flag 2, flag 3. With
// flags 1 and 2 both set, the "Hit by" line wins. A skill id counts only from 0 to 1999.
TEST_F(FOlympiadTest, SkillUsesAndAttacksAddLinesOfTheirFighter) {
    Observe();
    const User Ilse = Fighter(41, TEXT("Ilse")), Tarn = Fighter(42, TEXT("Tarn")), Other = Fighter(50, TEXT("Other"));
    const struct {
        const char* Why;
        std::function<void()> Event;
        const char* FirstLine;   // the newest line of each window ("" none added)
        const char* SecondLine;
    } Cases[] = {
        {"the highest player skill", [&] { Console->OnReceiveMagicSkillUse(Ilse, Tarn, 1999); }, "Wind Strike used.", ""},
        {"skill 0", [&] { Console->OnReceiveMagicSkillUse(Tarn, Ilse, 0); }, "", "Spark used."},
        {"2000 is no player skill", [&] { Console->OnReceiveMagicSkillUse(Ilse, Tarn, 2000); }, "", ""},
        {"nor a negative id", [&] { Console->OnReceiveMagicSkillUse(Ilse, Tarn, -1); }, "", ""},
        {"a fighter no window shows", [&] { Console->OnReceiveMagicSkillUse(Other, Ilse, 1999); }, "", ""},
        {"flag 3: the attacker's line", [&] { Console->OnAttack(Ilse, Tarn, 0, 0, 1); }, "Crushing blow!", ""},
        {"flag 1: the target's line names the attacker", [&] { Console->OnAttack(Ilse, Tarn, 1, 1, 0); }, "", "Hit by Ilse."},
        {"flag 2 without flag 1", [&] { Console->OnAttack(Tarn, Ilse, 0, 1, 0); }, "Dodged.", ""},
        {"no flags", [&] { Console->OnAttack(Tarn, Ilse, 0, 0, 0); }, "", ""},
        {"strangers", [&] { Console->OnAttack(Other, Other, 1, 1, 1); }, "", ""},
    };
    for (const auto& C : Cases) {
        // Both windows are cleared and observed again, so each case starts from empty lines and
        // the ids 41 and 42.
        First->Initialize(), Second->Initialize();
        Observe();
        C.Event();
        // Only the newest slot is checked; "" means the event added no line to that window.
        EXPECT_EQ(ToUtf8(First->GetMsgLine(OLYMPIAD_MSG_LINES - 1)), C.FirstLine) << C.Why;
        EXPECT_EQ(ToUtf8(Second->GetMsgLine(OLYMPIAD_MSG_LINES - 1)), C.SecondLine) << C.Why;
    }
}

// The cases run in order and carry state. Modes 0 and 3 keep the player number left by mode 2. The
// unknown mode 4 keeps the shown target and number 2 left by 0x101.
TEST_F(FOlympiadTest, ModesMoveBetweenObservingAndTheTargetWindow) {
    const struct {
        const char* From;
        INT Mode;
        const char* To;
        UBOOL bTargetShown;
        INT TargetNum;
    } Cases[] = {
        {"GamingState", 1, "GamingState", 1, 2},
        {"GamingState", 2, "GamingState", 1, 1},
        {"GamingState", 0, "GamingState", 0, 1},
        {"GamingState", 3, "OlympiadObserverState", 0, 1},
        {"OlympiadObserverState", 0, "GamingState", 0, 1},
        {"OlympiadObserverState", 3, "OlympiadObserverState", 0, 1},
        {"GamingState", 0x101, "GamingState", 1, 2},  // only the low byte counts
        {"GamingState", 4, "GamingState", 1, 2},      // unknown: nothing
    };
    // Hidden first, so the first case proves mode 1 shows the target.
    Target->HideWindow();
    for (const auto& C : Cases) {
        Console->SetUIState(appFromUTF8(C.From));
        Console->OnOlympiadMode(C.Mode);
        EXPECT_TRUE(Console->IsInUIState(*appFromUTF8(C.To))) << C.From << " " << C.Mode;
        EXPECT_EQ(Target->IsShowWindow(), C.bTargetShown) << C.From << " " << C.Mode;
        EXPECT_EQ(Target->GetPlayerNum(), C.TargetNum) << C.From << " " << C.Mode;
    }
    // Following player 2, the target takes player 2's values only.
    Console->SetUIState(TEXT("GamingState"));
    Console->OnOlympiadMode(1);
    // While the target follows player 2, player 1's info leaves its name empty.
    SendUserInfo(1, 41, TEXT("Ilse"), 10, 100, 10, 60);
    EXPECT_EQ(Target->GetInfo().Name.Len(), 0);
    SendUserInfo(2, 42, TEXT("Tarn"), 90, 100, 20, 60);
    EXPECT_TEXT_EQ(*Target->GetInfo().Name, TEXT("Tarn"));
    EXPECT_EQ(Target->GetInfo().CurHP, 90);
}

TEST_F(FOlympiadTest, TheMatchEndEmptiesEveryWindow) {
    Observe();
    First->AddMsg(TEXT("line"));
    Console->SetUIState(TEXT("GamingState"));
    Console->OnOlympiadMode(1);
    SendUserInfo(2, 42, TEXT("Tarn"), 90, 100, 20, 60);
    Console->OnOlympiadMatchEnd();
    for (ZCOlympiadPlayerWnd* P : {First, Second}) {
        EXPECT_EQ(P->GetID(), -1);
        EXPECT_EQ(P->GetInfo().Name.Len(), 0);
        // Both maximums were positive before the match end, so a zero sum means both were reset.
        EXPECT_EQ(P->GetInfo().MaxHP + P->GetInfo().MaxCP, 0);
        EXPECT_EQ(Lines(P), std::vector<std::string>(OLYMPIAD_MSG_LINES, ""));
    }
    EXPECT_EQ(Target->GetPlayerNum(), 0);
    EXPECT_EQ(Target->GetInfo().Name.Len(), 0);
    // Until the next mode event the target follows nobody.
    SendUserInfo(2, 42, TEXT("Tarn"), 90, 100, 20, 60);
    EXPECT_EQ(Target->GetInfo().Name.Len(), 0);
}

TEST_F(FOlympiadTest, TheBuffStripFollowsTheExpansionFromWhereItWasLeft) {
    const INT Top = Strip1->GetWindowRect().Y;
    ZCFrameCtrl* Frame = First->GetFrameCtrl();
    // Expanding grows player 1's window to OLYMPIAD_EXPANDED_HEIGHT and pushes only its own strip
    // down by OLYMPIAD_BUFF_SHIFT; the second click takes it back.
    Frame->OnExpandBtnClick();
    EXPECT_EQ(First->GetWindowRect().Height, (FLOAT)OLYMPIAD_EXPANDED_HEIGHT);
    EXPECT_EQ(Strip1->GetWindowRect().Y, Top + OLYMPIAD_BUFF_SHIFT);
    EXPECT_EQ(Strip2->GetWindowRect().Y, Top);  // the other fighter's strip stays
    Frame->OnExpandBtnClick();
    EXPECT_EQ(Strip1->GetWindowRect().Y, Top);
    // A strip the player moved elsewhere stays where it is.
    Strip1->MoveWindow(0, 200, 0.f);
    Frame->OnExpandBtnClick();
    EXPECT_EQ(Strip1->GetWindowRect().Y, Top + 200);
    Frame->OnExpandBtnClick();
    EXPECT_EQ(Strip1->GetWindowRect().Y, Top + 200);
}

TEST_F(FOlympiadTest, TheSpectatorsBarSendsItsRequests) {
    ZCOlympiadControlWnd* Bar = AddWnd(new ZCOlympiadControlWnd(), CWND_OlympiadControl, 474, 0, 102, 56);
    ASSERT_TRUE(Bar);
    TakeRequests();
    Bar->WindowProc(WM_Q5_CONTROLNOTIFY, OLYMPIAD_ID_STOP_OBSERVING, 0);
    Bar->WindowProc(WM_Q5_CONTROLNOTIFY, OLYMPIAD_ID_OTHER_GAME, 0);
    // The two buttons send their requests in the order they were pressed.
    EXPECT_EQ(TakeRequests(), "NetOlympiadObserverEnd() NetOlympiadMatchList()");
}
