// The messenger frame of the game screen: its two pages behind the tabs, its icon while
// minimised (telling the presence), and the version notice of the sign-in page.
#include "MsnSignInPanels.h"
#include "MsnStatusWnd.h"
#include "MsnWndTestSupport.h"
#include "ZIcon.h"
#include "ZTabControl.h"

namespace {

class MsnFrameTest : public FMsnWndTest {
protected:
    void SetUp() override {
        bUseBuiltTextures = true;
        FMsnWndTest::SetUp();
    }
    std::string IconPicture() const {
        ZCIcon* Icon = Frame->GetIconWnd();
        std::string Path = Icon && Icon->m_pIconTexture ? ToUtf8(FString(Icon->m_pIconTexture->GetPathName())) : "none";
        for (char& Ch : Path) Ch = (char)tolower((unsigned char)Ch);
        return Path.substr(Path.rfind('.') + 1);
    }
};

}  // namespace

TEST_F(MsnFrameTest, TheTabsShowOnePageAtATime) {
    ZCTabControl* Tabs = Frame->GetTabControl();
    ASSERT_EQ(Tabs->GetTabCount(), 2);
    EXPECT_TRUE(Panel->IsShowWindow());
    EXPECT_FALSE(Friends->IsShowWindow());
    Tabs->OnTabClick(1, 1);
    EXPECT_FALSE(Panel->IsShowWindow());
    EXPECT_TRUE(Friends->IsShowWindow());
    // Hidden and shown again, the frame keeps the page in front.
    Frame->HideWindow();
    Frame->ShowWindow();
    EXPECT_TRUE(Friends->IsShowWindow());
    EXPECT_FALSE(Panel->IsShowWindow());
    Tabs->OnTabClick(0, 1);
    EXPECT_TRUE(Panel->IsShowWindow());
    EXPECT_FALSE(Friends->IsShowWindow());
}

TEST_F(MsnFrameTest, MinimisedTheFrameShowsThePresenceAsItsIcon) {
    const ZCRect Placed = Frame->GetWindowRect();
    Frame->MinimizeWindow();
    EXPECT_FALSE(Frame->IsShowWindow());
    EXPECT_TRUE(Frame->IsIconShown());
    EXPECT_EQ(IconPicture(), "msnminiicon5") << "signed out";
    Frame->ShowWindow();
    EXPECT_FALSE(Frame->IsIconShown());
    EXPECT_EQ(Frame->GetWindowRect().X, Placed.X);
    EXPECT_EQ(Frame->GetWindowRect().Y, Placed.Y);
    ASSERT_TRUE(SignIn("wanderer"));
    struct FCase {
        const char* Status;
        const char* Picture;
    } const Cases[] = {{"NLN", "msnminimumicon1"}, {"BSY", "msnminimumicon2"}, {"LUN", "msnminimumicon3"},
                       {"HDN", "msnminimumicon4"}};
    for (const FCase& C : Cases) {
        SCOPED_TRACE(C.Status);
        Panel->GetClient()->ChangeStatus(appFromUTF8(C.Status));
        ASSERT_TRUE(Pump([&] { return Frame->GetMsnStatus() == appFromUTF8(C.Status); }));
        Frame->MinimizeWindow();
        EXPECT_EQ(IconPicture(), C.Picture);
        Frame->ShowWindow();
    }
    // Signed out while minimised: the icon says so.
    Frame->MinimizeWindow();
    ASSERT_EQ(Service.Command("kick " + Account("wanderer") + " SSD"), "ok");
    ASSERT_TRUE(Pump([&] { return !Panel->IsSignedIn(); }));
    EXPECT_EQ(IconPicture(), "msnminiicon5");
}

TEST_F(MsnFrameTest, TheVersionNoticeReplacesTheSignInPanelUntilBack) {
    LoginWnd* Login = Panel->GetLoginWnd();
    VersionWnd* Version = Panel->GetVersionWnd();
    Login->ShowVersion();
    EXPECT_FALSE(Login->IsShowWindow());
    EXPECT_TRUE(Version->IsShowWindow());
    EXPECT_EQ(ToUtf8(VersionWnd::MakeNotice()),
              "You can talk to your messenger contacts from inside the game.\r\n\r\n\r\n"
              "Some features need the messenger program installed on this computer.\r\n\r\n\r\n"
              "Sign in with your messenger account to begin.");
    Version->OnBackBtn();
    EXPECT_TRUE(Login->IsShowWindow());
    EXPECT_FALSE(Version->IsShowWindow());
}

// The messenger's classes have no prefix letter: the engine knows them by their whole names,
// beside the game's own windows of similar names.
// The frame's place is saved in WindowsInfo.ini under its window name: the class's whole name,
// which has no prefix letter to drop.
TEST_F(MsnFrameTest, TheFrameIsNamedAndSavedUnderItsWholeClassName) {
    EXPECT_EQ(ToUtf8(Frame->GetWindowName()), "MessengerWnd");
}

TEST(MsnClassNames, EachIsRegisteredUnderItsWholeName) {
    const struct {
        UClass* Class;
        const char* Name;
    } Rows[] = {
        {MessengerWnd::StaticClass(), "MessengerWnd"},
        {MsnWnd::StaticClass(), "MsnWnd"},
        {LoginWnd::StaticClass(), "LoginWnd"},
        {StatusWnd::StaticClass(), "StatusWnd"},
    };
    for (const auto& Row : Rows) EXPECT_EQ(ToUtf8(FString(Row.Class->GetName())), Row.Name);
}
