// velpane-host playing host/demo/manor.scenario: the manor window's choosers and tabs ask the
// server for other pages and its buy button for the manor shop, the lord changes a seed's
// setting in the change dialog and sends the settings, and a crop is sold through the sale
// dialog. Every request reaches the server by the real path (clicks, typed text), and the
// windows draw what came back.
#include "HostRunSupport.h"

namespace {

class HostManor : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("manor.scenario");
    }
};

}  // namespace

TEST_F(HostManor, ManorPagesSettingsAndASaleThroughTheServer) {
    const FHostRun R = RunTourRow("manor");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Sent :
         {"received NetBypassToServer(\"manor_menu_select?ask=3&state=2&time=1\")",
          "received NetBypassToServer(\"manor_menu_select?ask=4&state=1&time=0\")",
          "received NetBypassToServer(\"manor_menu_select?ask=5&state=-1&time=0\")",
          "received NetBypassToServer(\"manor_menu_select?ask=1&state=-1&time=0\")",
          "received NetSetSeed(1, 4, 5016, 2400, 120, 5018, 450, 130, ",
          "received NetBypassToServer(\"manor_menu_select?ask=9&state=5019&time=0\")",
          "received NetProcureCropList(1, 902, 5019, 1, 36)"})
        EXPECT_NE(R.Output.find(Sent), std::string::npos) << Sent;
    const FHostPicture Seeds = Load("manor-01-seeds.png"), Tomorrow = Load("manor-03-tomorrow.png"),
                       Default = Load("manor-05-default.png"), Shop = Load("manor-05-shop.png"),
                       Crops = Load("manor-04-crops.png"), Setting = Load("manor-06-seed-setting.png"),
                       Changed1 = Load("manor-08-changed.png"), Sale = Load("manor-10-sale.png"),
                       ToSell = Load("manor-14-to-sell.png");
    ASSERT_EQ(Seeds.Height, 768);
    // The list holds texts; another manor and day, and the crop page, redraw it.
    const FHostArea List{220, 330, 580, 80};
    EXPECT_GT(Colours(Seeds, List), 4u);
    EXPECT_GT(Changed(Seeds, Tomorrow, FHostArea{636, 334, 40, 66}), 0.02);
    EXPECT_GT(Changed(Seeds, Crops, List), 0.05);
    // Buy seeds opens the manor shop at the left.
    EXPECT_GT(Changed(Default, Shop, FHostArea{4, 180, 240, 40}), 0.2);
    // The changed row and the total follow the dialog.
    EXPECT_GT(Changed(Setting, Changed1, FHostArea{630, 334, 170, 14}), 0.02);
    EXPECT_GT(Changed(Setting, Changed1, FHostArea{338, 498, 84, 18}), 0.02);
    // The sold row shows its manor's values and the amount.
    EXPECT_GT(Changed(Sale, ToSell, FHostArea{720, 334, 80, 14}), 0.02);
}
