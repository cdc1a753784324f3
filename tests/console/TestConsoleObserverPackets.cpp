// Watching from afar: the server's observer-mode packets save and switch off the mark setting,
// set the observer flag and show the observer window, and undo all three; without the
// observer window they change nothing.
#include "EngineGlobals.h"
#include "TestConsoleSupport.h"
#include "ZConsole.h"

namespace {

class FConsoleObserverPacketsTest : public FConsoleTest {
protected:
    void SetUp() override {
        bKeepInGameRoot = 1;
        bInGameRootMadeAgain = 1;
        FConsoleTest::SetUp();
        ASSERT_NE(Console->GetInGameConsole(), nullptr);
    }
    void TearDown() override {
        GIsQ5Mark = 0;
        FConsoleTest::TearDown();
    }
};

}  // namespace

TEST_F(FConsoleObserverPacketsTest, OnAndOffSaveAndRestoreTheMarkAndShowTheWindow) {
    ZCConsole* Root = Console->GetInGameConsole();
    // Without the observer window: nothing changes.
    GIsQ5Mark = 1;
    Console->ReceiveObserverModeOnPacket();
    EXPECT_EQ(Console->IsObserverMode(), 0);
    EXPECT_EQ(GIsQ5Mark, 1);

    ZCHNTestWnd* Observer = NewChildWnd(Root, TEXT("Observer"), 10, 10, 102, 32, 0);
    ASSERT_EQ(Root->FileRowWnd(CWND_Observer, Observer), 1);
    Console->ReceiveObserverModeOnPacket();
    EXPECT_EQ(Console->IsObserverMode(), 1);
    EXPECT_EQ(GIsQ5Mark, 0);
    EXPECT_TRUE(Observer->IsShowWindow());
    Console->ReceiveObserverModeOffPacket();
    EXPECT_EQ(Console->IsObserverMode(), 0);
    EXPECT_EQ(GIsQ5Mark, 1);
    EXPECT_FALSE(Observer->IsShowWindow());
    // A second "off" has nothing saved to restore.
    GIsQ5Mark = 0;
    Console->ReceiveObserverModeOffPacket();
    EXPECT_EQ(GIsQ5Mark, 0);
}
