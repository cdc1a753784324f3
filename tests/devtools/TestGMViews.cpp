// The game master's inspection views, filled through the console's events as the server's
// answers fill them: the inventory view's paper doll (cells by mask, earrings and rings on
// alternate sides, the cap), its grids and counter, clicks that change nothing; the status
// view's sheet of the inspected record; the clan view's buttons and header.
#include "GMTestSupport.h"
#include "UnParamStack.h"
#include "ZButton.h"
#include "ZInventoryWnd.h"
#include "ZGDevice.h"
#include "ZListCtrl.h"

namespace {

class FGMViewsTest : public FGMTest {
protected:
    ZCGMEquipItemWnd* Doll() { return InventoryView()->GetEquipWnd(); }
    // The slot the paper doll draws its Index-th item in (19: held, never drawn; -1: none).
    INT SlotOf(INT Index) {
        ZCItem* Item = Doll()->GetItem(Index);
        return Item ? Doll()->GetEquipSlotIndex(Item->BodyPart, Item->ServerID) : -99;
    }
    // The server id of the item a click on the paper doll's cell reaches; 0 when none.
    INT AtCell(INT Cell) {
        ZCItem* Item = Doll()->GetItemOfCell(Cell);
        return Item ? Item->ServerID : 0;
    }
};

TEST_F(FGMViewsTest, ThePaperDollPlacesItemsByTheirMaskAlone) {
    struct {
        INT Mask;
        INT Slot;  // 15-18 cover several cells, 19 and -1 are not drawn
    } const Cases[] = {
        {0x1, 3},       {0x8, 4},       {0x40, 1},     {0x80, 5},      {0x100, 7},     {0x200, 10},
        {0x400, 6},     {0x800, 11},    {0x1000, 12},  {0x2000, 19},   {0x4000, 16},   {0x8000, 15},
        {0x10000, 0},   {0x40000, 2},   {0x80000, 18}, {0x20000, -1},  {0x0, -1},      {0x3, 9},
        {0x180, -1},    {0x11, 14},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Mask);
        SendItems({Rec(1, GTI_Sword, GKIND_Weapon, 1, C.Mask, 1)});
        ASSERT_EQ(Doll()->GetItemNum(), 1);
        EXPECT_EQ(SlotOf(0), C.Slot);
        const INT Cell = ZCEquipItemWnd::PrimaryCellOfSlot(C.Slot);
        for (INT c = 0; c < ZCEquipItemWnd::CAPACITY; c++) EXPECT_EQ(AtCell(c), c == Cell ? 1 : 0) << c;
    }
}

TEST_F(FGMViewsTest, EarringsAndRingsTakeTheRightSideFirstThenTheLeft) {
    // Earrings and rings as the server sends them: either side's bit, or both.
    SendItems({Rec(1, GTI_Earring, GKIND_Jewel, 1, 0x6, 1), Rec(2, GTI_Earring, GKIND_Jewel, 1, 0x4, 1),
               Rec(3, GTI_Earring, GKIND_Jewel, 1, 0x2, 1), Rec(4, GTI_Ring, GKIND_Jewel, 1, 0x10, 1),
               Rec(5, GTI_Ring, GKIND_Jewel, 1, 0x30, 1)});
    const INT Slots[] = {9, 8, 8, 14, 13};
    for (INT i = 0; i < 5; i++) EXPECT_EQ(SlotOf(i), Slots[i]) << i;
    EXPECT_EQ(AtCell(9), 1);
    EXPECT_EQ(AtCell(8), 2);
    EXPECT_EQ(AtCell(14), 4);
    EXPECT_EQ(AtCell(13), 5);
    // A new list, or a new slot table, starts both sides over.
    SendItems({Rec(6, GTI_Earring, GKIND_Jewel, 1, 0x2, 1)});
    EXPECT_EQ(SlotOf(0), 9);
    INT Table[UQ5ConsoleWnd::EQUIP_SLOT_VALUES] = {};
    Console->GMSetEquipSlotItems(Table);
    Console->AddGMInventoryItem(Rec(7, GTI_Earring, GKIND_Jewel, 1, 0x2, 1));
    EXPECT_EQ(SlotOf(0), 9);
}

TEST_F(FGMViewsTest, ItemsGoToTheirContainersAndTheCounterCountsThemAll) {
    std::vector<FQ5ItemRecord> Items = {Rec(1, GTI_Adena, GKIND_Other, 1200000), Rec(2, GTI_Adena, GKIND_Other, 34567),
                                        Rec(3, GTI_Sword, GKIND_Weapon, 1, 0x80, 1), Rec(4, GTI_Map, GKIND_Quest),
                                        Rec(5, GTI_Potion, GKIND_Other, 9), Rec(6, 999, GKIND_Other)};
    SendItems(Items, 80);
    ZCGMInventoryWnd* View = InventoryView();
    EXPECT_TRUE(View->IsShowWindow());
    EXPECT_EQ(View->GetFirstGrid()->GetItemNum(), 3);
    EXPECT_EQ(View->GetSecondGrid()->GetItemNum(), 1);
    EXPECT_EQ(View->GetSecondGrid()->GetItem(0)->ClassID, GTI_Map);
    EXPECT_EQ(Doll()->GetItemNum(), 1);
    // The first tab is in front: the quest items' grid stays hidden.
    EXPECT_TRUE(View->GetFirstGrid()->IsShowWindow());
    EXPECT_FALSE(View->GetSecondGrid()->IsShowWindow());
    const std::string Texts = PaintedTexts(View);
    EXPECT_NE(Texts.find(":1,234,567"), std::string::npos) << Texts;
    EXPECT_NE(Texts.find(",162:(5/80)"), std::string::npos) << Texts;
    // The paper doll takes fifteen; a sixteenth is refused and not counted.
    std::vector<FQ5ItemRecord> Worn;
    for (INT i = 0; i < 16; i++) Worn.push_back(Rec(100 + i, GTI_Sword, GKIND_Weapon, 1, 0x80, 1));
    SendItems(Worn);
    EXPECT_EQ(Doll()->GetItemNum(), ZCEquipItemWnd::CAPACITY);
    EXPECT_EQ(View->GetHeldItemCount(), ZCEquipItemWnd::CAPACITY);
}

// The grids' cells are 32 pixels with gaps of one: the pointer over a cell finds that cell's
// item (the hover that shows its tooltip).
TEST_F(FGMViewsTest, TheGridsCellsAreOnePixelApart) {
    std::vector<FQ5ItemRecord> Items;
    for (INT i = 0; i < 24; i++) Items.push_back(Rec(100 + i, GTI_Potion, GKIND_Other, 1));
    SendItems(Items);
    ZCItemWnd* Grid = InventoryView()->GetFirstGrid();
    const ZCRect R = Grid->GetWindowRect();
    const struct {
        INT X, Y;  // from the grid's first cell's corner (one pixel in from the window's)
        INT Index;
    } Cases[] = {{0, 0, 0}, {32, 0, 0}, {34, 0, 1}, {33 * 5 + 2, 0, 5}, {0, 34, 6}, {33 * 5 + 2, 33 * 3 + 2, 23}};
    for (const auto& C : Cases) {
        Send(WM_MOUSEMOVE, R.X + 1 + C.X, R.Y + 1 + C.Y);
        EXPECT_EQ(Grid->GetHoverIndex(), C.Index) << C.X << "," << C.Y;
    }
}

TEST_F(FGMViewsTest, ClicksInTheViewChangeNothing) {
    SendItems({Rec(1, GTI_Potion, GKIND_Other, 9), Rec(2, GTI_Adena, GKIND_Other, 500), Rec(3, GTI_Sword, GKIND_Weapon, 1, 0x80, 1)});
    Net->ClearRequests();
    const ZCRect Grid = InventoryView()->GetFirstGrid()->GetWindowRect();
    const ZCRect DollRect = Doll()->GetWindowRect();
    const ZCPoint Potion(Grid.X + 17, Grid.Y + 17);
    const ZCPoint Sword(DollRect.X + ZCEquipItemWnd::CellX(5) + 16, DollRect.Y + ZCEquipItemWnd::CellY(5) + 16);
    for (const ZCPoint& At : {Potion, Sword}) {
        Send(WM_MOUSEMOVE, At.X, At.Y);
        Send(WM_RBUTTONDOWN, At.X, At.Y);
        Send(WM_RBUTTONUP, At.X, At.Y);
        Send(WM_LBUTTONDOWN, At.X, At.Y);
        Send(WM_LBUTTONUP, At.X, At.Y);
        Send(WM_LBUTTONDBLCLK, At.X, At.Y);
        Send(WM_LBUTTONUP, At.X, At.Y);
        // A drag onto the other grid cell and out into the world.
        Send(WM_LBUTTONDOWN, At.X, At.Y);
        Send(WM_MOUSEMOVE, Grid.X + 60, Grid.Y + 17);
        Send(WM_LBUTTONUP, Grid.X + 60, Grid.Y + 17);
        Send(WM_LBUTTONDOWN, At.X, At.Y);
        Send(WM_MOUSEMOVE, 600, 450);
        Send(WM_LBUTTONUP, 600, 450);
    }
    EXPECT_EQ(Requests(), "");
    EXPECT_EQ(OpenDialog(), "none");
    EXPECT_EQ(InventoryView()->GetFirstGrid()->GetItem(0)->ClassID, GTI_Potion);
    EXPECT_EQ(Doll()->GetItemNum(), 1);
    EXPECT_FALSE(InventoryView()->GetFirstGrid()->IsPressed());
    EXPECT_FALSE(Doll()->IsPressed());
}

TEST_F(FGMViewsTest, TheInspectedItemsAndThePlayersOwnKeepApart) {
    // The player's own inventory beside the view.
    ZCInventoryWnd* Own = new ZCInventoryWnd();
    Own->SetWindowName(TEXT("CInventoryWnd"));
    Own->SetPosition(300, 20, ZCInventoryWnd::WIDTH, ZCInventoryWnd::HEIGHT);
    Own = Root()->AdoptChild(Own, 0);
    ASSERT_EQ(Root()->FileRowWnd(CWND_Inventory, Own), 1);
    Console->ReceiveItemList(0);
    Console->AddInventoryItem(Rec(50, GTI_Potion, GKIND_Other, 3));
    SendItems({Rec(1, GTI_Sword, GKIND_Weapon, 1, 0x80, 1), Rec(2, GTI_Map, GKIND_Quest)});
    EXPECT_EQ(Own->GetHeldItemCount(), 1);
    Console->ReceiveItemList(0);
    EXPECT_EQ(InventoryView()->GetHeldItemCount(), 2);
}

TEST_F(FGMViewsTest, ASlotTableEmptiesThePaperDollAndGoesToTheStatusView) {
    StatusView();
    SendItems({Rec(1, GTI_Sword, GKIND_Weapon, 1, 0x80, 1), Rec(2, GTI_Potion, GKIND_Other)});
    INT Table[UQ5ConsoleWnd::EQUIP_SLOT_VALUES];
    for (INT i = 0; i < UQ5ConsoleWnd::EQUIP_SLOT_VALUES; i++) Table[i] = 100 + i;
    Console->GMSetEquipSlotItems(Table);
    EXPECT_EQ(Doll()->GetItemNum(), 0);
    EXPECT_EQ(InventoryView()->GetFirstGrid()->GetItemNum(), 1);
    EXPECT_EQ(StatusView()->GetEquipSlot(0), 100);
    EXPECT_EQ(StatusView()->GetEquipSlot(16), 116);
}

TEST_F(FGMViewsTest, TheStatusViewDrawsTheInspectedRecordBelowItsTitle) {
    User Pat;
    Pat.Name = TEXT("Pat");
    Pat.Level = 30;
    Pat.Flags = UF_Hero;
    Pat.SpeedMultiplier = 1.5;
    const INT Speeds[USPD_Count] = {120, 80, 50, 40, 200, 150};  // run, walk, swim run/walk, fly run/walk
    for (INT i = 0; i < USPD_Count; i++) Pat.Speeds[i] = Speeds[i];
    Pat.Stats[USTAT_CastingSpeed] = 333;
    StatusView()->ShowWindow();
    Console->SetGMDetailStatusUser(Pat);
    // The game master's own record is not what the view draws.
    Player->Name = TEXT("Sage");
    const std::string Texts = PaintedTexts(StatusView());
    auto Has = [&](const std::string& Part) { return Texts.find(Part) != std::string::npos; };
    EXPECT_TRUE(Has("15,29:Pat")) << Texts;
    EXPECT_FALSE(Has(":Sage")) << Texts;
    EXPECT_FALSE(Has(":Rank")) << Texts;
    // The speed label goes last in its column, the casting speed beside its own label.
    EXPECT_TRUE(Has("137,198:Casting")) << Texts;
    EXPECT_TRUE(Has("137,213:Speed")) << Texts;
    EXPECT_TRUE(Has(",197:333")) << Texts;
    // Water, air and ground, running and walking, times the speed factor.
    const std::string Row = "75,60/300,225/180,120";
    const size_t At = Texts.find(":" + Row);
    ASSERT_NE(At, std::string::npos) << Texts;
    const std::string Place = Texts.substr(Texts.rfind('|', At) + 1, At - Texts.rfind('|', At) - 1);
    EXPECT_EQ(Place.substr(Place.find(',')), ",228");
    EXPECT_TRUE(Has(Place.substr(0, Place.find(',')) + ",240:Water/Air/Ground")) << Texts;
}

TEST_F(FGMViewsTest, TheStatusViewsWeightGaugeHasFourBars) {
    struct {
        FLOAT Percent;
        INT Bar;
    } const Cases[] = {{0.f, 0}, {50.f, 0}, {50.1f, 1}, {66.66f, 1}, {66.7f, 2}, {80.f, 2}, {80.1f, 3}, {140.f, 3}};
    for (const auto& C : Cases) EXPECT_EQ(ZCGMDetailStatusWnd::WeightBarOfFour(C.Percent), C.Bar) << C.Percent;
}

TEST_F(FGMViewsTest, TheClanViewKeepsOnlyTheMastersButtonAndShowsTheClan) {
    // The game master leads no clan: his own standing would disable every button.
    ZCGMPledgeWnd* Clan = ClanView()->GetPledgeWnd();
    OpenPanel(TEXT("Rowan"));
    ClickButton(ZCGMWnd::ID_Action);
    ASSERT_TRUE(Clan->IsShowWindow());
    for (INT ID : ZCGMActionWnd::ShowDisabledIDs) EXPECT_FALSE(Clan->FindButtonByID(ID)->IsEnableWindow()) << ID;
    ZCButton* Master = Clan->FindButtonByID(ZCGMActionWnd::MASTER_POWER_ID);
    EXPECT_TRUE(Master->IsEnableWindow());
    // The server's answer fills the clan window the view holds.
    FQ5PledgeInfo Info;
    Info.Name = TEXT("Wardens");
    Info.MasterName = TEXT("Hero");
    Info.Level = 4;
    Info.HoldingFlagA = 1;
    Info.HoldingFlagB = 1;
    Console->GMViewReceivePledgeInfo(&Info);
    Console->ReceivePledgeMemberList();
    for (const TCHAR* Name : {TEXT("Hero"), TEXT("Rowan")}) {
        Q5ParamStack Stack(10);
        Stack.PushBack(Name);
        for (INT V : {40, 2, 0, 0, 611}) Stack.PushBack(V);
        Console->AddPledgeMember(&Stack);
    }
    EXPECT_EQ(Clan->GetMemberList()->GetRecordArray().Num(), 2);
    FTextSize Castle;
    ZCGDevice::GetTextSize(&Castle, TEXT("Castle"));
    const std::string Texts = PaintedTexts(Clan);
    for (const std::string& Part : {std::string("19,10:Wardens"), std::string("61,26:Hero"), std::string("208,26:4"),
                                    std::string("61,42:Castle"), std::to_string(Castle.Width + 63) + ",42:Hall"})
        EXPECT_NE(Texts.find(Part), std::string::npos) << Part << " in " << Texts;
    Info.HoldingFlagA = 0;
    Console->GMViewReceivePledgeInfo(&Info);
    EXPECT_NE(PaintedTexts(Clan).find("61,42:Hall"), std::string::npos);
    Console->ClearGMPledgeMemberList();
    EXPECT_EQ(Clan->GetMemberList()->GetRecordArray().Num(), 0);
    // Shown again, the view disables the same buttons again.
    Clan->FindButtonByID(0xF01A)->SetEnable(1);
    ClanView()->HideWindow();
    ClanView()->ShowWindow();
    EXPECT_FALSE(Clan->FindButtonByID(0xF01A)->IsEnableWindow());
    EXPECT_TRUE(Master->IsEnableWindow());
}

}  // namespace
