// The pawn-viewer start-up of the console window: it makes the three viewers hidden at the
// right edge of the game window, the engine shows and hides them by function number, and
// the console takes them down with itself.
#include "ViewerTestSupport.h"
#include "ZMSViewerWnd.h"
#include "ZNpcViewerWnd.h"
#include "ZPawnViewerPanels.h"
#include "ZPawnViewerWnd.h"

namespace {

class FViewerStartUpTest : public FViewerTest {
protected:
    void SetUp() override {
        FViewerTest::SetUp();
        // The fixture's console runs the ordinary start-up; this one starts again as the
        // engine's pawn-viewer mode starts it.
        Console->Finalize();
        ASSERT_EQ(Console->InitForPawnViewer(Engine), 1);
    }
    // Which of the three viewers show: pawn, NPC, skill. A viewer's character window shows
    // and hides with it; the pawn viewer's shortcut bar stays.
    std::vector<bool> Shown() const {
        std::vector<bool> Out;
        for (ZCWnd* Wnd : {Console->m_pPawnViewerWnd, Console->m_pNpcViewerWnd, Console->m_pSkillViewerWnd})
            Out.push_back(Wnd && Wnd->IsShowWindow());
        const auto* Pawn = Cast<ZCPawnViewrWnd>(Console->m_pPawnViewerWnd);
        const auto* Npc = Cast<ZCNpcViewrWnd>(Console->m_pNpcViewerWnd);
        const auto* Skill = Cast<ZCMSViewrWnd>(Console->m_pSkillViewerWnd);
        if (Pawn) {
            EXPECT_EQ(Pawn->GetCharacterWnd()->IsShowWindow() != 0, Out[0]);
            EXPECT_TRUE(Pawn->GetShortcutWnd()->IsShowWindow()) << "the shortcut bar stays whatever the viewer does";
        }
        if (Npc) { EXPECT_EQ(Npc->GetCharacterWnd()->IsShowWindow() != 0, Out[1]); }
        if (Skill) { EXPECT_EQ(Skill->GetCharacterWnd()->IsShowWindow() != 0, Out[2]); }
        return Out;
    }
};

}  // namespace

TEST_F(FViewerStartUpTest, TheViewersAreMadeHiddenAndTheEnginesFunctionsShowAndHideThem) {
    ZCWnd* Pawn = Console->m_pPawnViewerWnd;
    ZCWnd* Npc = Console->m_pNpcViewerWnd;
    ZCWnd* Skill = Console->m_pSkillViewerWnd;
    ASSERT_TRUE(Pawn && Npc && Skill);
    EXPECT_NE(Cast<ZCPawnViewrWnd>(Pawn), nullptr);
    EXPECT_NE(Cast<ZCNpcViewrWnd>(Npc), nullptr);
    EXPECT_NE(Cast<ZCMSViewrWnd>(Skill), nullptr);
    RECT Client = {0, 0, 0, 0};
    ASSERT_TRUE(::GetClientRect(Engine->Client->GetViewport(0)->GetWindow(), &Client));
    ASSERT_GT(Client.right, 291);
    struct FPlace {
        ZCWnd* Wnd;
        INT X, W, H;
    } Places[] = {{Pawn, Client.right - 291, 290, 599}, {Npc, Client.right - 241, 240, 275}, {Skill, Client.right - 241, 240, 400}};
    for (const FPlace& P : Places) {
        const ZCRect R = P.Wnd->GetWindowRect();
        EXPECT_EQ((INT)R.X, P.X);
        EXPECT_EQ((INT)R.Y, 100);
        EXPECT_EQ((INT)R.Width, P.W);
        EXPECT_EQ((INT)R.Height, P.H);
    }
    EXPECT_EQ(Shown(), (std::vector<bool>{false, false, false}));

    // Each function in turn, from all hidden: what shows afterwards.
    struct FCase {
        INT Function;
        std::vector<bool> After;
    } Cases[] = {
        {0, {true, false, false}}, {3, {true, true, false}}, {5, {true, true, true}}, {2, {true, true, true}},
        {7, {true, true, true}},   {-1, {true, true, true}}, {1, {false, true, true}}, {4, {false, false, true}},
        {6, {false, false, false}}, {1, {false, false, false}},
    };
    for (const FCase& C : Cases) {
        Console->PawnViewerFunction(C.Function);
        EXPECT_EQ(Shown(), C.After) << "function " << C.Function;
    }

    Console->Finalize();
    EXPECT_EQ(Console->m_pPawnViewerWnd, nullptr);
    EXPECT_EQ(Console->m_pNpcViewerWnd, nullptr);
    EXPECT_EQ(Console->m_pSkillViewerWnd, nullptr);
    Console->PawnViewerFunction(0);  // nothing left to show
}
