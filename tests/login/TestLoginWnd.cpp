// The one-window log-on screen: where its children go and which of them each operation shows.
#include "LoginTestSupport.h"
#include "ZLoginWnd.h"

class FLoginWndTest : public FLoginTest {
protected:
    void SetUp() override {
        FLoginTest::SetUp();
        ZCLoginWnd* New = new ZCLoginWnd();
        New->SetPosition(0, 0, 1024, 768);
        Screen = Root()->AdoptChild(New, ZWS_SHOW);
        ASSERT_NE(Screen, nullptr);
    }
    void TearDown() override {
        if (Screen) {
            Root()->UnRegisterChildWindow(Screen->GetHandle());
            delete Screen;
        }
        FLoginTest::TearDown();
    }
    // Which children are shown, as letters in child order: A W E N S F R (a child that was not
    // made is left out).
    std::string Shown() const {
        static const char Letters[] = "AWENSFR";
        std::string Out;
        for (INT i = 0; i < ZCLoginWnd::CHILD_Count; i++)
            if (Screen->GetChild(i) && Screen->GetChild(i)->IsShowWindow()) Out += Letters[i];
        return Out;
    }
    ZCLoginWnd* Screen = nullptr;
};

TEST_F(FLoginWndTest, ChildrenSitWhereTheScreenPutsThem) {
    struct FCase {
        INT Which;
        INT X, Y, W, H;
    };
    const FCase Cases[] = {
        {ZCLoginWnd::CHILD_Auth, 384, 330, 256, 108},     {ZCLoginWnd::CHILD_Warning, 239, 172, 546, 425},
        {ZCLoginWnd::CHILD_Eula, 239, 172, 546, 425},     {ZCLoginWnd::CHILD_Announce, 239, 172, 546, 425},
        {ZCLoginWnd::CHILD_Function, 870, 568 + 52, 120, 138},
    };
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Which);
        ZCWnd* Child = Screen->GetChild(C.Which);
        ASSERT_NE(Child, nullptr);
        const ZCRect R = Child->GetWindowRect();
        EXPECT_EQ(R.X, C.X);
        EXPECT_EQ(R.Y, C.Y);
        EXPECT_EQ((INT)R.Width, C.W);
        EXPECT_EQ((INT)R.Height, C.H);
    }
}

TEST_F(FLoginWndTest, EachOperationShowsItsChildren) {
    for (INT i = 0; i < ZCLoginWnd::CHILD_Count; i++)
        if (Screen->GetChild(i)) Screen->GetChild(i)->ShowWindow();
    Screen->ShowWindow();
    EXPECT_EQ(Shown(), "AF");
    Screen->ShowReplayList();
    EXPECT_EQ(Shown(), "R");
    Screen->ShowLogOnBox();
    EXPECT_EQ(Shown(), "AF");
}
