// The automatic log-on window: it logs on only with an account and a password from its file,
// paces refused attempts, and draws its progress lines.
#include "LoginTestSupport.h"
#include "UnConfig.h"
#include "UnTime.h"
#include "ZAutoLogWnd.h"

// Each case builds its window through MakeWindow, which writes the file, resets the config and
// sets the test clock to 100 seconds, so the pacing below is timed from 100.0.
class FAutoLogTest : public FLoginTest {
protected:
    // The window goes before the base teardown, and the log-on values and the clock are reset too,
    // so no case inherits them.
    void TearDown() override {
        TearDownWindow();
        GetAutoLogOnValues().Wipe();
        appUseRealClock();
        FLoginTest::TearDown();
    }
    // The window made as its creator would, after the file (null: no file) is written.
    void MakeWindow(const char* File) {
        if (File) WriteGameFile("System/AutoLog.txt", File);
        GConfig->Reset();
        appSetTestClock(100.0, nullptr);
        ZCAutoLogWnd* New = new ZCAutoLogWnd();
        New->SetPosition(0, 0, 1000, 800, 0, 0, 3);
        Wnd = Root()->AdoptChild(New, ZWS_SHOW);
        ASSERT_NE(Wnd, nullptr);
    }
    void Paint() { DrawnTexts(Wnd); }
    // The window is unregistered from the root before it is deleted, so the root keeps no handle
    // to freed memory; clearing the requests gives the next case an empty record.
    void TearDownWindow() {
        if (!Wnd) return;
        Root()->UnRegisterChildWindow(Wnd->GetHandle());
        delete Wnd;
        Wnd = nullptr;
        Net->ClearRequests();
    }
    ZCAutoLogWnd* Wnd = nullptr;
};

TEST_F(FAutoLogTest, OnlyAFileWithAccountAndPasswordLogsOn) {
    struct FCase {
        const char* Name;
        const char* File;
        const char* Request;  // "" for none
        INT Slot;
    };
    const FCase Cases[] = {
        {"no file: nothing is sent", nullptr, "", 0},
        {"only an account: nothing is sent", "[AutoLogOn]\nQ5ID=tester\n", "", 0},
        {"only a password: nothing is sent", "[AutoLogOn]\nQ5Passwd=pw\n", "", 0},
        {"account, password and slot", "[AutoLogOn]\nQ5ID=tester\nQ5Passwd=pw\nQ5Slot=3\n",
         "NetAuthLogin(\"tester\", \"****\", 0)", 3},
        {"values are cut to 63 characters",
         "[AutoLogOn]\nQ5ID=aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nQ5Passwd=pw\n",
         "NetAuthLogin(\"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\", \"****\", 0)", 0},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        MakeWindow(C.File);
        // Two paints per case: the request is expected to go out exactly once across both, not
        // once per paint.
        Paint();
        Paint();
        const std::vector<std::string> Sent = TakeRequests();
        // An empty expected request means nothing may be sent.
        if (*C.Request) {
            EXPECT_EQ(Sent, (std::vector<std::string>{C.Request}));
            EXPECT_EQ(GetAutoLogOnValues().Slot, C.Slot);
            // Accepted: the password is not kept any longer.
            EXPECT_TRUE(GetAutoLogOnValues().Password.IsEmpty());
        } else {
            EXPECT_TRUE(Sent.empty());
        }
        TearDownWindow();
    }
}

TEST_F(FAutoLogTest, ARefusedLogOnIsRetriedAfterAGrowingPause) {
    MakeWindow("[AutoLogOn]\nQ5ID=tester\nQ5Passwd=pw\n");
    Net->SetResult(TEXT("NetAuthLogin"), 0);
    // Seconds after the first paint at which the frames come, and the attempts made by then.
    struct FStep {
        DOUBLE At;
        INT Attempts;
    };
    // The attempts come at 0, 1, 3 and 7 seconds, so the pauses between them grow as 1, 2 and 4
    // seconds; for example, 0.99 is still one attempt and 1.0 makes the second.
    const FStep Steps[] = {{0.0, 1}, {0.5, 1}, {0.99, 1}, {1.0, 2}, {2.5, 2}, {3.0, 3}, {6.9, 3}, {7.0, 4}};
    for (const FStep& S : Steps) {
        appSetTestClock(100.0 + S.At, nullptr);
        Paint();
        Paint();
        EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), S.Attempts) << S.At;
    }
    // Accepted at last: never again.
    Net->SetResult(TEXT("NetAuthLogin"), 1);
    appSetTestClock(200.0, nullptr);
    Paint();
    appSetTestClock(300.0, nullptr);
    Paint();
    EXPECT_EQ(Net->CountRequests(TEXT("NetAuthLogin")), 5);
    EXPECT_TRUE(Wnd->IsRequestSent());
}

TEST_F(FAutoLogTest, ProgressLinesUpToTheStep) {
    MakeWindow(nullptr);
    struct FCase {
        INT Step;
        std::vector<std::string> Lines;
    };
    // Steps 0 to 2 draw that many lines plus one, 12 pixels apart from 400,200; step 3 draws only
    // the failure line; step 4 draws nothing.
    const FCase Cases[] = {
        {0, {"400,200:1.Authorizing...."}},
        {2, {"400,200:1.Authorizing....", "400,212:2.Send infomations of character to server..", "400,224:3.Loading World......"}},
        {3, {"400,200:Can not connect to server"}},
        {4, {}},
    };
    for (const FCase& C : Cases) {
        Wnd->SetStep(C.Step);
        EXPECT_EQ(DrawnTexts(Wnd), C.Lines) << C.Step;
    }
}
