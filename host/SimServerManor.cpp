// The simulated server's manors: three manors with four seeds each, the crops they buy and
// what the crops are rewarded with; the player is lord of Ashford and holds three crops.
//   manor        the manor list, then Ashford's seed information opens the manor window
//   manor-lord   Ashford's seed settings for tomorrow (after the crop settings, which wait
//                behind them)
//   manor-sale   the player's crops for sale
// Answers:
//   NetBypassToServer   "manor_menu_select?...": the manor shop's seeds (1) and crops (2)
//                       scenes, the seed (3), crop (4) and default (5) pages of the manor and
//                       day asked for, and the manors buying a crop (9)
//   NetSetSeed, NetSetCrop   tomorrow's settings are kept and shown at the next lord scene
//   NetProcureCropList  the crops sold leave the player's stock
#include <array>
#include <map>
#include <string>
#include <vector>

#include "SimServer.h"
#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

// Manor ids run 1 to 3; HostManorOrDefault sends any other id to Ashford, and the names below
// follow GHostManors in the same order.
constexpr int HostManorAshford = 1, HostManorBrightwater = 2, HostManorCinderfell = 3;
const int GHostManors[] = {HostManorAshford, HostManorBrightwater, HostManorCinderfell};
const TCHAR* const GHostManorNames[] = {TEXT("Ashford"), TEXT("Brightwater"), TEXT("Cinderfell")};
constexpr int HostManorStackCells = 512;

// A seed, the crop it grows and the crop's rewards (item ids; 0 ends a list).
struct FHostManorPlant {
    int Seed, Crop, Level;
    // Each reward list holds up to two item ids, and 0 marks an empty slot. HostManorPushRewards
    // sends the list as a count followed by that many ids.
    int Rewards1[2], Rewards2[2];
    int SeedPrice, CropPrice;
    // These caps are shown as the limits in the lord's settings. They are also the base the daily
    // amounts are scaled from in FHostManorWorld.
    int MaxSeeds, MaxCrops;
};
// The plant order here matters: every manor's day rows use the same order, so row i of Days always
// describes plant i.
const FHostManorPlant GHostManorPlants[] = {
    {5016, 5017, 20, {5110, 0}, {5113, 0}, 120, 340, 3000, 2400},
    {5018, 5019, 28, {5110, 0}, {5112, 5113}, 180, 520, 2000, 1600},
    {5020, 5021, 34, {5113, 0}, {5110, 0}, 240, 710, 1500, 1200},
    {5022, 5023, 41, {5111, 0}, {5111, 5112}, 310, 960, 800, 600},
};

// What each manor does today and tomorrow: per plant the seeds sold (amount, price), the
// crops bought (amount, price, reward type).
struct FHostManorDay {
    // RewardType is always 1 or 2 as built here. NetSetCrop can later store any value the client
    // sends.
    int SeedAmount, SeedPrice, CropAmount, CropPrice, RewardType;
};
struct FHostManorWorld {
    // Each manor's vector holds one row per plant in GHostManorPlants order. Senders index it by
    // plant, so the rows must stay four long.
    std::map<int, std::vector<FHostManorDay>> Days[2];  // [0] today, [1] tomorrow, by manor
    // The player's crops: sale key, crop, count.
    std::vector<std::array<int, 3>> Held{{{901, 5017, 140}}, {{902, 5019, 36}}, {{903, 5023, 12}}};
    FHostManorWorld() {
        for (int m = 0; m < 3; m++)
            for (int d = 0; d < 2; d++)
                for (const FHostManorPlant& P : GHostManorPlants) {
                    // Scale gives larger amounts to earlier manors and to tomorrow. For the first
                    // plant at Ashford today (Scale 3), that is seeds 3000/5*3 = 1800 at 120,
                    // crops 2400/6*3 = 1200 at 340, and reward type 1. At Brightwater today (Scale
                    // 2), it is 1200 seeds at 130 and 800 crops at 320 with reward type 2.
                    const int Scale = 3 - m + d;
                    Days[d][GHostManors[m]].push_back(
                        {P.MaxSeeds / 5 * Scale, P.SeedPrice + 10 * m, P.MaxCrops / 6 * Scale, P.CropPrice - 20 * m, 1 + (m + d) % 2});
                }
    }
};
FHostManorWorld GHostManor;

void HostManorPushRewards(Q5ParamStack& S, const int (&Rewards)[2]) {
    // The count is 2 when the second id is set; otherwise it is 1 or 0 depending on the first. For
    // example, {5110, 0} pushes 1 then 5110.
    const int Count = Rewards[1] ? 2 : Rewards[0] ? 1 : 0;
    S.PushBack(Count);
    for (int i = 0; i < Count; i++) S.PushBack(Rewards[i]);
}

// The fallback keeps Days lookups on a known manor. Without it, std::map::operator[] would insert
// an empty vector, and the row loops would send nothing.
int HostManorOrDefault(int Manor) {
    for (int M : GHostManors)
        if (M == Manor) return Manor;
    return HostManorAshford;
}

void HostManorSendList(UQ5ConsoleWnd* Console) {
    Q5ParamStack S(HostAnswerStackCells * 2);
    S.PushBack(3);
    for (int m = 0; m < 3; m++) {
        S.PushBack(GHostManors[m]);
        S.PushBack(GHostManorNames[m]);
    }
    Console->OnSendManorList(&S);
}

void HostManorSendSeeds(UQ5ConsoleWnd* Console, int Manor, int Day) {
    Manor = HostManorOrDefault(Manor);
    // A Day of 1 selects tomorrow; any other value, including a missing time= key, selects today.
    const std::vector<FHostManorDay>& Rows = GHostManor.Days[Day == 1 ? 1 : 0][Manor];
    Q5ParamStack S(HostManorStackCells);
    S.PushBack(0);  // the player may buy
    S.PushBack(Manor);
    S.PushBack(0);
    S.PushBack((int)Rows.size());
    for (size_t i = 0; i < Rows.size(); i++) {
        const FHostManorPlant& P = GHostManorPlants[i];
        S.PushBack(P.Seed);
        // A third of the amount is reported as sold and the rest as left. For example, 1800 seeds
        // show 1200 left and 600 sold.
        S.PushBack(Rows[i].SeedAmount - Rows[i].SeedAmount / 3);  // left
        S.PushBack(Rows[i].SeedPrice);
        S.PushBack(Rows[i].SeedAmount / 3);  // sold
        S.PushBack(P.Level);
        HostManorPushRewards(S, P.Rewards1);
        HostManorPushRewards(S, P.Rewards2);
    }
    Console->OnShowSeedInfo(&S);
}

void HostManorSendCrops(UQ5ConsoleWnd* Console, int Manor, int Day) {
    Manor = HostManorOrDefault(Manor);
    const std::vector<FHostManorDay>& Rows = GHostManor.Days[Day == 1 ? 1 : 0][Manor];
    Q5ParamStack S(HostManorStackCells);
    S.PushBack(0);
    S.PushBack(Manor);
    S.PushBack(0);
    S.PushBack((int)Rows.size());
    for (size_t i = 0; i < Rows.size(); i++) {
        const FHostManorPlant& P = GHostManorPlants[i];
        S.PushBack(P.Crop);
        // A quarter of the amount counts as already bought. For example, 1200 crops show 900 still
        // bought out of 1200.
        S.PushBack(Rows[i].CropAmount - Rows[i].CropAmount / 4);  // still bought
        S.PushBack(Rows[i].CropAmount);
        S.PushBack(Rows[i].CropPrice);
        S.PushBack(Rows[i].RewardType);
        S.PushBack(P.Level);
        HostManorPushRewards(S, P.Rewards1);
        HostManorPushRewards(S, P.Rewards2);
    }
    Console->OnShowCropInfo(&S);
}

void HostManorSendDefault(UQ5ConsoleWnd* Console) {
    Q5ParamStack S(HostManorStackCells);
    S.PushBack(0);
    S.PushBack((int)(sizeof(GHostManorPlants) / sizeof(GHostManorPlants[0])));
    for (const FHostManorPlant& P : GHostManorPlants) {
        S.PushBack(P.Crop);
        S.PushBack(P.Level);
        S.PushBack(P.SeedPrice);
        S.PushBack(P.CropPrice);
        HostManorPushRewards(S, P.Rewards1);
        HostManorPushRewards(S, P.Rewards2);
    }
    Console->OnShowManorDefaultInfo(&S);
}

void HostManorSendBuyers(UQ5ConsoleWnd* Console, int Crop) {
    // This is a linear search over the four plants. When Plant reaches 4, the crop is unknown and
    // the answer lists no manors.
    size_t Plant = 0;
    while (Plant < 4 && GHostManorPlants[Plant].Crop != Crop) Plant++;
    Q5ParamStack S(HostManorStackCells);
    S.PushBack(0);
    if (Plant == 4) {
        S.PushBack(0);
    } else {
        S.PushBack(3);
        for (int M : GHostManors) {
            // Only today's row is used, and it is taken from each of the three manors in turn.
            const FHostManorDay& D = GHostManor.Days[0][M][Plant];
            S.PushBack(M);
            S.PushBack(D.CropAmount - D.CropAmount / 4);
            S.PushBack(D.CropPrice);
            S.PushBack(D.RewardType);
        }
    }
    Console->OnShowProcureCropDetail(&S);
}

// ---- Scenes -------------------------------------------------------------------------------------

void HostPlayManor(FHostGameServer& Server) {
    // The manor scene first sends the list, then Ashford's seeds for today, which opens the
    // window.
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostManorSendList(Console);
        HostManorSendSeeds(Console, HostManorAshford, 0);
    });
}

void HostPlayManorLord(FHostGameServer& Server) {
    // Crop settings go out before seed settings, and both always describe Ashford.
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostManorSendList(Console);
        const int Manor = HostManorAshford;
        const std::vector<FHostManorDay>& Today = GHostManor.Days[0][Manor];
        const std::vector<FHostManorDay>& Tomorrow = GHostManor.Days[1][Manor];
        Q5ParamStack Crops(HostManorStackCells);
        Crops.PushBack(Manor);
        Crops.PushBack(4);
        for (size_t i = 0; i < 4; i++) {
            const FHostManorPlant& P = GHostManorPlants[i];
            for (int V : {P.Crop, P.Level}) Crops.PushBack(V);
            HostManorPushRewards(Crops, P.Rewards1);
            HostManorPushRewards(Crops, P.Rewards2);
            // Each crop sends its cap, then 0, then price bounds of half and double the base
            // price, then today's and tomorrow's amount, price and reward type. For the first
            // crop, the bounds are 170 to 680.
            for (int V : {P.MaxCrops, 0, P.CropPrice / 2, P.CropPrice * 2, Today[i].CropAmount, Today[i].CropPrice,
                          Today[i].RewardType, Tomorrow[i].CropAmount, Tomorrow[i].CropPrice, Tomorrow[i].RewardType})
                Crops.PushBack(V);
        }
        Console->OnShowCropSetting(&Crops);
        Q5ParamStack Seeds(HostManorStackCells);
        Seeds.PushBack(Manor);
        Seeds.PushBack(4);
        for (size_t i = 0; i < 4; i++) {
            const FHostManorPlant& P = GHostManorPlants[i];
            for (int V : {P.Seed, P.Level}) Seeds.PushBack(V);
            HostManorPushRewards(Seeds, P.Rewards1);
            HostManorPushRewards(Seeds, P.Rewards2);
            // Seeds send their cap, base price, half and double bounds, then today's and
            // tomorrow's amount and price. Seeds carry no reward type.
            for (int V : {P.MaxSeeds, P.SeedPrice, P.SeedPrice / 2, P.SeedPrice * 2, Today[i].SeedAmount, Today[i].SeedPrice,
                          Tomorrow[i].SeedAmount, Tomorrow[i].SeedPrice})
                Seeds.PushBack(V);
        }
        Console->OnShowSeedSetting(&Seeds);
    });
}

void HostPlayManorSale(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        HostManorSendList(Console);
        Q5ParamStack S(HostManorStackCells);
        S.PushBack(0);
        S.PushBack((int)GHostManor.Held.size());
        for (const auto& H : GHostManor.Held) {
            size_t Plant = 0;
            while (Plant < 3 && GHostManorPlants[Plant].Crop != H[1]) Plant++;
            const FHostManorPlant& P = GHostManorPlants[Plant];
            // Purchase figures always come from Ashford's row for today, whatever manor is chosen
            // later.
            const FHostManorDay& D = GHostManor.Days[0][HostManorAshford][Plant];
            S.PushBack(H[0]);
            S.PushBack(H[1]);
            S.PushBack(P.Level);
            HostManorPushRewards(S, P.Rewards1);
            HostManorPushRewards(S, P.Rewards2);
            // The entry finishes with the buying manor, crops still bought, price, reward type,
            // and the count the player holds.
            for (int V : {HostManorAshford, D.CropAmount - D.CropAmount / 4, D.CropPrice, D.RewardType, H[2]}) S.PushBack(V);
        }
        Console->OnShowSellCropList(&S);
    });
}

// ---- Answers ------------------------------------------------------------------------------------

void HostManorAnswerBypass(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Text = Request.GetString(0);
    if (!Text.StartsWith(FString(TEXT("manor_menu_select?")))) return;
    // Each value follows its key; a missing key reads 0.
    auto Value = [&Text](const TCHAR* Key) {
        const INT At = Text.InStr(Key);
        return At < 0 ? 0 : appAtoi(*Text.Mid(At + (INT)FString(Key).Len()));
    };
    // For example, "manor_menu_select?ask=3&state=2&time=1" shows tomorrow's seeds at Brightwater.
    const int Ask = Value(TEXT("ask=")), State = Value(TEXT("state=")), Time = Value(TEXT("time="));
    switch (Ask) {
    // Buying seeds and selling crops happen in the manor shop, whose scenes the shops' server
    // file plays.
    case 1: Server.PlayScene("manor-seeds"); break;
    case 2: Server.PlayScene("manor-crops"); break;
    case 3: Server.Answer([State, Time](UQ5ConsoleWnd* C) { HostManorSendSeeds(C, State, Time); }); break;
    case 4: Server.Answer([State, Time](UQ5ConsoleWnd* C) { HostManorSendCrops(C, State, Time); }); break;
    case 5: Server.Answer(HostManorSendDefault); break;
    // For ask 9, state= carries a crop id rather than a manor id.
    case 9: Server.Answer([State](UQ5ConsoleWnd* C) { HostManorSendBuyers(C, State); }); break;
    default: break;
    }
}

void HostManorAnswerSetSeed(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Server;
    // The request holds a manor, a row count, and then three ints per row: seed id, amount and
    // price. Only tomorrow's rows change, and seed ids not among the plants are skipped.
    std::vector<FHostManorDay>& Rows = GHostManor.Days[1][HostManorOrDefault(Request.GetInt(0))];
    for (int r = 0; r < Request.GetInt(1); r++)
        for (size_t i = 0; i < 4; i++)
            if (GHostManorPlants[i].Seed == Request.GetInt(2 + r * 3)) {
                Rows[i].SeedAmount = Request.GetInt(3 + r * 3);
                Rows[i].SeedPrice = Request.GetInt(4 + r * 3);
            }
}

void HostManorAnswerSetCrop(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Server;
    // Each row here is four ints: crop id, amount, price and reward type. Tomorrow's rows are what
    // the lord scene shows as the next settings.
    std::vector<FHostManorDay>& Rows = GHostManor.Days[1][HostManorOrDefault(Request.GetInt(0))];
    for (int r = 0; r < Request.GetInt(1); r++)
        for (size_t i = 0; i < 4; i++)
            if (GHostManorPlants[i].Crop == Request.GetInt(2 + r * 4)) {
                Rows[i].CropAmount = Request.GetInt(3 + r * 4);
                Rows[i].CropPrice = Request.GetInt(4 + r * 4);
                Rows[i].RewardType = Request.GetInt(5 + r * 4);
            }
}

void HostManorAnswerSale(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Server;
    // The request holds an entry count, then four ints per entry. The sale key is at 1+e*4 and the
    // count sold at 4+e*4; the two ints between them are not read.
    for (int e = 0; e < Request.GetInt(0); e++)
        for (auto& H : GHostManor.Held)
            if (H[0] == Request.GetInt(1 + e * 4)) {
                const int Sold = Request.GetInt(4 + e * 4);
                // A sale between 1 and the held count lowers the stock; any other count leaves it
                // unchanged. A stock that reaches 0 stays listed with a count of 0.
                if (Sold > 0 && Sold <= H[2]) H[2] -= Sold;
            }
}

}  // namespace

// These bind scene names to their players; the manor list header describes what each scene sends.
HOST_SERVER_SCENE("manor", HostPlayManor);
HOST_SERVER_SCENE("manor-lord", HostPlayManorLord);
HOST_SERVER_SCENE("manor-sale", HostPlayManorSale);
// Every NetBypassToServer reaches this handler, but it acts only on text starting with
// "manor_menu_select?".
HOST_SERVER_ANSWER(TEXT("NetBypassToServer"), HostManorAnswerBypass);
HOST_SERVER_ANSWER(TEXT("NetSetSeed"), HostManorAnswerSetSeed);
HOST_SERVER_ANSWER(TEXT("NetSetCrop"), HostManorAnswerSetCrop);
HOST_SERVER_ANSWER(TEXT("NetProcureCropList"), HostManorAnswerSale);
