// The console's siege, seven-signs, hero and olympiad events with malformed packets and
// without their windows: a count larger than what follows, values of the wrong kind and a
// missing stack end the reading where the values end; without a window nothing happens.
#include "SiegeBoardsTestSupport.h"
#include "ZHeroTowerWnd.h"
#include "ZListCtrl.h"
#include "ZSSQWnd.h"

namespace {

class FSiegeEventsTest : public FSiegeBoardsTest {};

constexpr INT SiegeHugeCount = 0x7fffffff;

}  // namespace

TEST_F(FSiegeEventsTest, MalformedPacketsEndWhereTheirValuesEnd) {
    ZCSSQMainBoard* Board = AddWnd(new ZCSSQMainBoard(), CWND_SSQMainBoard, 0, 0, 256, 401, 0);
    ZCHeroTowerWnd* Heroes = AddWnd(new ZCHeroTowerWnd(), CWND_HeroTower, 212, 221, 600, 326, 0);
    ASSERT_TRUE(Board && Heroes);
    const struct {
        const char* Why;
        std::function<void(Q5ParamStack*)> Event;
        std::function<INT()> Count;  // what the window holds afterwards
        INT Expected;
    } Cases[] = {
        {"contests: a huge event count", [&](Q5ParamStack* S) { Console->OnSSQMainEvent(S); },
         [&] { return Board->GetMainEventWnd()->GetTreeCtrl()->GetRoot()->GetChildCount(); }, 0},
        {"seals: a huge seal count", [&](Q5ParamStack* S) { Console->ReceiveSSQSealList(S); },
         [&] { return Board->GetSealWnd()->GetSealTreeCtrl()->GetRoot()->GetChildCount(); }, 0},
        {"winners: a huge entry count", [&](Q5ParamStack* S) { Console->OnSSQPreWinners(S); },
         [&] { return Board->GetStatusWnd()->GetPreWinnerWnd()->GetEntryCount(); }, 0},
        {"heroes: a huge hero count", [&](Q5ParamStack* S) { Console->OnHeroList(S); },
         [&] { return Heroes->GetList()->GetRecordCount(); }, 0},
    };
    Console->ClearSSQMainEvent();
    for (const auto& C : Cases) {
        Q5ParamStack Huge = SiegeStack({SiegeHugeCount, SiegeHugeCount, SiegeHugeCount, SiegeHugeCount});
        C.Event(&Huge);
        EXPECT_EQ(C.Count(), C.Expected) << C.Why;
        // A text where a number belongs, and no stack at all.
        Q5ParamStack Wrong = SiegeStack({TEXT("seven"), TEXT("signs")});
        C.Event(&Wrong);
        C.Event(nullptr);
        EXPECT_EQ(C.Count(), C.Expected) << C.Why;
    }
    // A member count past the texts that follow: the contest is not taken.
    Q5ParamStack Members = SiegeStack({2, 1, 0, 1, 1, 100, 10, SiegeHugeCount, TEXT("only one")});
    Console->OnSSQMainEvent(&Members);
    EXPECT_EQ(Board->GetMainEventWnd()->GetTreeCtrl()->GetRoot()->GetChildCount(), 0);
}

TEST_F(FSiegeEventsTest, WithoutTheirWindowsTheEventsDoNothing) {
    Q5ParamStack S = SiegeStack({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    User Someone;
    Someone.ID = 41;
    Console->ResetSiegePartList1();
    Console->ResetSiegePartList2();
    Console->ReceiveSSQStatus(&S);
    Console->OnSSQPreWinners(&S);
    Console->ClearSSQMainEvent();
    Console->OnSSQMainEvent(&S);
    Console->ReceiveSSQSealList(&S);
    Console->OnHeroList(&S);
    Console->OnAttack(Someone, Someone, 1, 1, 1);
    Console->OnReceiveMagicSkillUse(Someone, Someone, 1);
    EXPECT_EQ(TakeRequests(), "");
}
