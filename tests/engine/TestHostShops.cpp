// velpane-host playing host/demo/shops.scenario: the merchant sells and buys back, the tailor's
// armour is tried on, the warehouse takes in and gives out, a trade with Marta completes and a
// second one is cancelled, a charm goes by freight, seeds are bought from the manor and Marta
// cancels a third trade. Each request reaches the simulated server with the cells the windows
// composed, and the windows are drawn where the game's layout puts them.
#include "HostRunSupport.h"

namespace {

class HostShops : public FHostRunTest {
protected:
    void SetUp() override {
        FHostRunTest::SetUp();
        SetUpHost("shops.scenario");
    }
};

}  // namespace

TEST_F(HostShops, TheShopsTourReachesTheServerAndEachWindowDraws) {
    const FHostRun R = RunTourRow("shops");
    ASSERT_EQ(R.ExitCode, 0) << R.Output;
    for (const char* Line : {"Server: received NetBuyItem(501, 2, 1, 1, 1060, 10)", "Server: the merchant sells 2 rows for 800 adena",
                             "Server: received NetSellItem(502, 2, 3022, 130, 5, 3034, 2, 1)",
                             "Server: received NetPreviewItem(1, 503, 2, 114, 115)", "Server: 2 rows deposited for 60 adena",
                             "Server: received NetWarehouseWithdraw(2, 9002, 15, 9004, 1)",
                             "Server: received NetAddTradeItem(-1, 3021, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0)",
                             "Server: the goods change hands", "Server: the trade is cancelled", "Server: received NetFreightTarget(7201)",
                             "Server: 1 rows sent to character 7201 for 1000 adena", "Server: received NetBuySeed(1, 1, 5016, 50)",
                             "Server: Marta cancels the trade"})
        EXPECT_NE(R.Output.find(Line), std::string::npos) << Line << "\n" << R.Output;

    const FHostPicture Goods = Load("shops-01-goods.png"), Purchase = Load("shops-03-purchase.png"),
                       Trade = Load("shops-10-trade.png"), Confirmed = Load("shops-11-trade-confirmed.png"),
                       Cancelled = Load("shops-13-trade-cancelled.png");
    ASSERT_EQ(Goods.Height, 768);
    // The shop at the left page: the goods drawn, the purchase below filled by the moves.
    const FHostArea UpperGrid{9, 180, 222, 139}, LowerGrid{9, 347, 222, 104};
    EXPECT_GT(Colours(Goods, UpperGrid), 16u);
    EXPECT_GT(Changed(Goods, Purchase, LowerGrid), 0.02);
    // The trade at the right page; the partner's confirmation lays the lock over her offer.
    const FHostArea PartnerOffer{731, 461, 239, 108};
    EXPECT_GT(Colours(Trade, FHostArea{731, 167, 222, 139}), 16u);
    EXPECT_GT(Changed(Trade, Confirmed, PartnerOffer), 0.3);
    // A cancelled trade leaves no window there, whoever cancels it.
    const FHostArea TradeArea{722, 132, 256, 471};
    EXPECT_GT(Changed(Confirmed, Cancelled, TradeArea), 0.5);
    EXPECT_GT(Changed(Load("shops-17-trade-again.png"), Load("shops-18-partner-cancelled.png"), TradeArea), 0.5);
}
