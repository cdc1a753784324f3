// The pet and summon windows: the pet's inventory through the console's item events, its
// drag matrix and the requests it sends, the gauges over the creature record, the name
// button, the icon form, and the windows shown and hidden by the console's pet events.
#include <climits>

#include "HudTestSupport.h"
#include "ZActionWnd.h"
#include "ZConsoleHudViews.h"
#include "ZEquipItemWnd.h"
#include "ZIcon.h"
#include "ZInvenDropTargets.h"
#include "ZInventoryWnd.h"
#include "ZMSViewerWnd.h"
#include "ZPetWnd.h"
#include "ZTabControl.h"

namespace {

// A hot-bar slot as the pet's grid sees one (the hot-bar windows are made elsewhere).
class ZCPetTestSlot : public ZCWnd, public ZItemShortcutSlotTarget {
public:
    INT GetShortcutID() override { return 17; }
};

class FPetWndTest : public FHudTest {
protected:
    static constexpr INT PetX = 172, PetY = 76, InvX = 560, InvY = 40;

    ZCPetWnd* Pet() { return RowWnd<ZCPetWnd>(CWND_Pet, PetX, PetY); }
    ZCPetInvenItemWnd* Grid() { return Pet()->GetInventoryPage()->GetGrid(); }
    // The pet window shown on its inventory page, holding these items.
    void OpenInventory(const std::vector<FQ5ItemRecord>& Items) {
        Pet()->ShowWindow();
        Pet()->GetTabCtrl()->SetTopOrder(2, 0);
        Console->ClearPetWnd();
        for (const FQ5ItemRecord& R : Items) Console->AddPetInventoryItem(R);
    }
    // The screen centre of the pet grid's cell.
    ZCPoint Cell(INT Index) {
        const ZCRect R = Grid()->GetWindowRect();
        return ZCPoint(R.X + 1 + (Index % 6) * 37 + 16, R.Y + 1 + (Index / 6) * 35 + 16);
    }
    std::string ServerIDs() {
        std::string Out;
        for (INT i = 0; i < Grid()->GetItemNum(); i++) Out += (Out.empty() ? "" : ",") + std::to_string(Grid()->GetItem(i)->ServerID);
        return Out;
    }
    void SetCreature(INT Kind) {
        Net->bHasPet = 1;
        Net->Pet = FQ5PetInfo();
        Net->Pet.ID = 900;
        Net->Pet.Kind = Kind;
        Net->Pet.Name = TEXT("Bramble");
        Net->Pet.Level = 18;
    }
};

}  // namespace

TEST_F(FPetWndTest, InventoryEventsAddChangeAndRemoveItems) {
    // Without the pet window the events change nothing.
    Console->AddPetInventoryItem(Item(1, HI_Sword));
    Console->SetPetNameButton(0);
    OpenInventory({Item(11, HI_Sword), Item(12, HI_Potion, 5), Item(13, HI_Unknown), Item(14, HI_Collar, 1, 1)});
    EXPECT_EQ(ServerIDs(), "11,12,14") << "an item the game data lacks is not added";
    const struct {
        const char* Case;
        INT Kind;
        FQ5ItemRecord Record;
        const char* IDs;
        INT PotionCount;
    } Cases[] = {
        {"add", ZConsolePetWindow::PETITEM_Add, Item(15, HI_Sword), "11,12,14,15", 5},
        {"modify in place", ZConsolePetWindow::PETITEM_Modify, Item(12, HI_Potion, 3), "11,12,14,15", 3},
        {"modify an item the pet lacks", ZConsolePetWindow::PETITEM_Modify, Item(99, HI_Potion, 7), "11,12,14,15", 3},
        {"remove", ZConsolePetWindow::PETITEM_Remove, Item(11, HI_Sword), "12,14,15", 3},
        {"remove an item the pet lacks", ZConsolePetWindow::PETITEM_Remove, Item(99, HI_Sword), "12,14,15", 3},
        {"another kind", 4, Item(16, HI_Sword), "12,14,15", 3},
    };
    for (const auto& C : Cases) {
        Console->UpdatePetInventoryItem(C.Kind, C.Record);
        EXPECT_EQ(ServerIDs(), C.IDs) << C.Case;
        EXPECT_EQ(Grid()->FindItem(12)->Count, C.PotionCount) << C.Case;
    }
    EXPECT_EQ(Grid()->FindItem(14)->Equipped, 1);
    // A full grid refuses the 161st item.
    Console->ClearPetWnd();
    for (INT i = 0; i < 161; i++) Console->AddPetInventoryItem(Item(100 + i, HI_Sword));
    EXPECT_EQ(Grid()->GetItemNum(), 160);
    EXPECT_EQ(Grid()->FindItem(260), nullptr);
    // The hot-bar finds the pet's items by server id (owner 2).
    Q5ParamStack Reg = Stack({1, 5, 101, 2});
    EXPECT_EQ(Console->AddShortCutItem(&Reg), 1);
    Q5ParamStack Missing = Stack({1, 6, 999, 2});
    EXPECT_EQ(Console->AddShortCutItem(&Missing), 0);
}

TEST_F(FPetWndTest, DraggingAnItemOutOfThePetsGrid) {
    ZCInventoryWnd* Inv = RowWnd<ZCInventoryWnd>(CWND_Inventory, InvX, InvY);
    ASSERT_TRUE(Inv);
    Inv->ShowWindow();
    ZCPetTestSlot* Slot = new ZCPetTestSlot();
    Slot->SetPosition(400, 600, 32, 32);
    Slot = Root()->AdoptChild(Slot, ZWS_SHOW);
    ZCHNTestWnd* Other = NewChildWnd(Root(), TEXT("Other"), 400, 660, 40, 40, ZWS_SHOW);
    // A skill viewer page: a skill grid in C++ that the engine's class tree counts as an
    // inventory grid.
    ZCWnd* SkillPage = new ZCMSView_InvenItemWnd();
    SkillPage->SetPosition(460, 600, 60, 60);
    SkillPage = Root()->AdoptChild(SkillPage, ZWS_SHOW);
    const ZCRect InvGrid = Inv->GetMainGrid()->GetWindowRect();
    const ZCRect Doll = Inv->GetEquipWnd()->GetWindowRect();
    const ZCPoint ToGrid(InvGrid.X + 20, InvGrid.Y + 20), ToDoll(Doll.X + ZCEquipItemWnd::CellX(0) + 16, Doll.Y + ZCEquipItemWnd::CellY(0) + 16);
    const ZCPoint ToSlot(416, 616), ToOther(420, 680), ToNothing(300, 720), ToSkillPage(490, 630);
    enum { Single = 0, Stack5 = 1, Huge = 2 };
    const struct {
        const char* Case;
        INT Item;  // cell
        UBOOL bAlt;
        ZCPoint To;
        const char* Sent;
        const char* Dialog;
    } Cases[] = {
        {"a single item to the inventory", Single, 0, ToGrid, "NetGetItemFromPet(11, 1, 0)", "none"},
        {"a stack asks how many", Stack5, 0, ToGrid, "", "55 msg=m72 Potion r=12 count=5 edit=1"},
        {"a whole stack goes whole", Stack5, 1, ToGrid, "NetGetItemFromPet(12, 5, 0)", "none"},
        {"a whole stack over the count limit stays", Huge, 1, ToGrid, "", "31 msg=m1338  r=0 count=0 edit=0"},
        {"a single item to the paper doll", Single, 0, ToDoll, "NetGetItemFromPet(11, 1, 0)", "none"},
        {"a stack to the paper doll asks how many", Stack5, 0, ToDoll, "", "55 msg=m72 Potion r=12 count=5 edit=1"},
        {"onto a hot-bar slot", Stack5, 0, ToSlot, "NetShortCutReg(1, 17, 12, 2)", "none"},
        {"onto another window", Single, 0, ToOther, "", "none"},
        {"onto a window the engine counts as an inventory grid", Single, 0, ToSkillPage, "NetGetItemFromPet(11, 1, 0)", "none"},
        {"onto no window", Single, 0, ToNothing, "", "none"},
    };
    for (const auto& C : Cases) {
        OpenInventory({Item(11, HI_Sword), Item(12, HI_Potion, 5), Item(13, HI_Potion, 2000000)});
        if (Console->m_pGaraDialogBox1) Console->m_pGaraDialogBox1->HideWindow();
        Net->ClearRequests();
        PlatformSetKeyState(VK_MENU, C.bAlt);
        const ZCPoint From = Cell(C.Item);
        Drag(From.X, From.Y, C.To.X, C.To.Y);
        PlatformSetKeyState(VK_MENU, 0);
        EXPECT_EQ(Requests(), C.Sent) << C.Case;
        EXPECT_EQ(OpenDialog(), C.Dialog) << C.Case;
        EXPECT_EQ(ServerIDs(), "11,12,13") << C.Case;
    }
    (void)Other;
    (void)SkillPage;
    // Inside the grid the item moves: onto another item's cell, or past the last item to the
    // end. Nothing is sent.
    OpenInventory({Item(11, HI_Sword), Item(12, HI_Potion, 5), Item(13, HI_Collar)});
    Net->ClearRequests();
    Drag(Cell(0).X, Cell(0).Y, Cell(2).X, Cell(2).Y);
    EXPECT_EQ(ServerIDs(), "12,13,11");
    Drag(Cell(0).X, Cell(0).Y, Cell(7).X, Cell(7).Y);
    EXPECT_EQ(ServerIDs(), "13,11,12");
    EXPECT_EQ(Requests(), "");
}

TEST_F(FPetWndTest, UsingAnItemAndGivingOneFromTheInventory) {
    OpenInventory({Item(11, HI_Sword), Item(12, HI_Potion, 5)});
    ZCInventoryWnd* Inv = RowWnd<ZCInventoryWnd>(CWND_Inventory, InvX, InvY);
    Inv->ShowWindow();
    // A double click uses the item once; the release that follows takes nothing out, wherever
    // it comes.
    const ZCPoint C0 = Cell(0);
    const ZCRect InvGrid = Inv->GetMainGrid()->GetWindowRect();
    Send(WM_LBUTTONDOWN, C0.X, C0.Y);
    Send(WM_LBUTTONUP, C0.X, C0.Y);
    Send(WM_LBUTTONDBLCLK, C0.X, C0.Y);
    Send(WM_LBUTTONUP, InvGrid.X + 20, InvGrid.Y + 20);
    EXPECT_EQ(Requests(), "NetPetUseItem(11)");
    // The press after a double click arms no drag either.
    Drag(C0.X, C0.Y, InvGrid.X + 20, InvGrid.Y + 20);
    EXPECT_EQ(Requests(), "NetPetUseItem(11)");
    Drag(C0.X, C0.Y, InvGrid.X + 20, InvGrid.Y + 20);
    EXPECT_EQ(Requests(), "NetPetUseItem(11) NetGetItemFromPet(11, 1, 0)");
    Net->ClearRequests();
    Send(WM_RBUTTONDOWN, Cell(1).X, Cell(1).Y);
    Send(WM_RBUTTONDOWN, Cell(5).X, Cell(5).Y);
    EXPECT_EQ(Requests(), "NetPetUseItem(12)");
    // The inventory gives its items to the pet when they are dropped on the pet's grid.
    Net->ClearRequests();
    Console->ReceiveItemList(0);
    Console->AddInventoryItem(Item(31, HI_Sword));
    Drag(InvGrid.X + 17, InvGrid.Y + 17, Cell(4).X, Cell(4).Y);
    EXPECT_EQ(Requests(), "NetGiveItemToPet(31, 1)");
}

TEST_F(FPetWndTest, GaugesAndTheirTextsFollowTheRecord) {
    UseBuiltTextures();
    SetCreature(2);
    Pet()->ShowWindow();
    auto Tex = [](const TCHAR* Name) { return ZCObject::LoadTexture(Name, 0); };
    UTexture* HP = Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_HPbar"));
    UTexture* MP = Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_MPbar"));
    UTexture* Exp = Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_ExPbar"));
    UTexture* Food = Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_foodbar"));
    UTexture* Weight[4] = {Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar1")), Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar2")),
                           Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar3")), Tex(TEXT("Q5UI_VD3.PlayerStatusWnd.ps_weightbar4"))};
    ASSERT_TRUE(HP && MP && Exp && Food && Weight[0] && Weight[3]);
    const INT X = PetX + 35;
    const struct {
        const char* Case;
        INT HPv, HPm, MPv, MPm, Fed, FedM, Wt, WtM;
        SQWORD E, EMin, EMax;
        std::vector<std::string> HPd, MPd, Expd, Foodd;
        INT WeightBar;  // 0: none
        std::string WeightDraw, FoodPct, ExpPct, WeightPct;
    } Cases[] = {
        {"all maxima 0", 5, 0, 5, 0, 5, 0, 5, 0, 10, 0, 0, {}, {}, {}, {}, 0, "", "0.00%", "0.00%", "0.00%"},
        {"halfway", 40, 80, 11, 22, 103, 206, 85, 170, 150, 100, 200,
         {std::to_string(X) + ",127,42,12"}, {std::to_string(X) + ",141,42,12"}, {std::to_string(X) + ",155,103,12"},
         {std::to_string(X) + ",169,103,12"}, 1, std::to_string(PetX + 156) + ",127,42,12", "50.00%", "50.00%", "50.00%"},
        {"over the maxima", 90, 80, 30, 22, 300, 206, 300, 100, 300, 100, 200,
         {std::to_string(X) + ",127,85,12"}, {std::to_string(X) + ",141,85,10"}, {std::to_string(X) + ",155,206,12"},
         {std::to_string(X) + ",169,206,10"}, 4, std::to_string(PetX + 156) + ",127,255,12", "145.63%", "200.00%", "300.00%"},
        {"a level without a span", 1, 2, 1, 2, 1, 2, 80, 100, 500, 500, 500,
         {std::to_string(X) + ",127,42,12"}, {std::to_string(X) + ",141,42,12"}, {}, {std::to_string(X) + ",169,103,12"}, 3,
         std::to_string(PetX + 156) + ",127,68,12", "50.00%", "0.00%", "80.00%"},
        // The record's numbers at the ends of their fields: no product, quotient or span wraps;
        // a gauge is full (marked over full) or empty, and the weight runs past its frame.
        {"32-bit ends", INT_MAX, 1, INT_MIN, -1, INT_MAX, 1, INT_MAX, 1, LLONG_MAX, LLONG_MIN, LLONG_MAX,
         {std::to_string(X) + ",127,85,12"}, {}, {std::to_string(X) + ",155,206,12"}, {std::to_string(X) + ",169,206,10"}, 4,
         std::to_string(PetX + 156) + ",127,65536,12", "214748364800.00%", "100.00%", "214748364800.00%"},
        {"64-bit experience across the whole range", -5, 10, 1, INT_MIN, 0, 0, 0, 0, 0, LLONG_MIN, LLONG_MAX,
         {}, {}, {std::to_string(X) + ",155,103,12"}, {}, 0, "", "0.00%", "50.00%", "0.00%"},
        {"a reversed experience span", 1, 2, 1, 2, 1, 2, 0, 0, LLONG_MIN, LLONG_MAX, LLONG_MIN,
         {std::to_string(X) + ",127,42,12"}, {std::to_string(X) + ",141,42,12"}, {}, {std::to_string(X) + ",169,103,12"}, 0, "",
         "50.00%", "0.00%", "0.00%"},
    };
    for (const auto& C : Cases) {
        FQ5PetInfo& P = Net->Pet;
        P.HP = C.HPv, P.MaxHP = C.HPm, P.MP = C.MPv, P.MaxMP = C.MPm, P.Fed = C.Fed, P.MaxFed = C.FedM;
        P.Weight = C.Wt, P.MaxWeight = C.WtM, P.Exp = C.E, P.MinExp = C.EMin, P.MaxExp = C.EMax;
        Paint();
        EXPECT_EQ(TextureDraws(HP), C.HPd) << C.Case;
        EXPECT_EQ(TextureDraws(MP), C.MPd) << C.Case;
        EXPECT_EQ(TextureDraws(Exp), C.Expd) << C.Case;
        EXPECT_EQ(TextureDraws(Food), C.Foodd) << C.Case;
        for (INT i = 0; i < 4; i++) {
            const std::vector<std::string> Want = C.WeightBar == i + 1 ? std::vector<std::string>{C.WeightDraw} : std::vector<std::string>{};
            EXPECT_EQ(TextureDraws(Weight[i]), Want) << C.Case << " bar " << i + 1;
        }
        // The digits: HP and MP as "/", current, maximum; then food, experience and weight.
        std::vector<std::string> Digits;
        for (const std::string& D : DigitDraws()) Digits.push_back(D.substr(0, D.find('@')));
        ASSERT_EQ(Digits.size(), 9u) << C.Case;
        EXPECT_EQ(Digits[6] + " " + Digits[7] + " " + Digits[8], C.FoodPct + " " + C.ExpPct + " " + C.WeightPct) << C.Case;
    }
    // The weight bar's bands end inclusively at 50 % and 80 %.
    for (const auto& Band : {std::pair<FLOAT, INT>{50.f, 1}, {50.01f, 2}, {66.66f, 2}, {66.67f, 3}, {80.f, 3}, {80.01f, 4}})
        EXPECT_EQ(FCreatureWnd::WeightBar(Band.first), Band.second) << Band.first;
}

TEST_F(FPetWndTest, TheNameButtonTheIconFormAndTheDetailPage) {
    SetCreature(2);
    Net->Pet.Details[0] = 41;
    Net->Pet.Details[11] = 77;
    ZCPetWnd* Wnd = Pet();
    Wnd->ShowWindow();
    ASSERT_TRUE(Wnd->GetNameButton());
    EXPECT_TRUE(Wnd->GetNameButton()->IsShowWindow());
    // 0 hides it at once; 1 waits for the next showing.
    Console->SetPetNameButton(0);
    EXPECT_FALSE(Wnd->GetNameButton()->IsShowWindow());
    Console->SetPetNameButton(1);
    EXPECT_FALSE(Wnd->GetNameButton()->IsShowWindow());
    Wnd->ShowWindow();
    EXPECT_TRUE(Wnd->GetNameButton()->IsShowWindow());
    Wnd->WindowProc(WM_Q5_CONTROLNOTIFY, (WPARAM)(INT)ZCPetWnd::NAMEBTN_ID, 0);
    EXPECT_EQ(OpenDialog(), "57 msg=m535  r=0 count=0 edit=1");
    // The detail page shows the record's twelve values.
    Wnd->GetTabCtrl()->SetTopOrder(0, 0);
    Paint();
    EXPECT_TRUE(Drew("41"));
    EXPECT_TRUE(Drew("77"));
    EXPECT_TRUE(Drew("18 Bramble"));
    // Minimised: hidden, its named icon shown; shown again: where the icon was, the icon gone.
    ZCIcon* Icon = Wnd->GetIconWnd();
    ASSERT_TRUE(Icon);
    Wnd->MinimizeWindow();
    EXPECT_FALSE(Wnd->IsShowWindow());
    EXPECT_TRUE(Icon->IsShowWindow());
    Icon->SetPosition(40, 300, 0, 0);
    const ZCRect IconPlace = Icon->GetWindowRect();
    Wnd->ShowWindow();
    EXPECT_FALSE(Icon->IsShowWindow());
    EXPECT_EQ(Wnd->GetWindowRect().X, IconPlace.X);
    EXPECT_EQ(Wnd->GetWindowRect().Y, IconPlace.Y);
    EXPECT_EQ((INT)Wnd->GetWindowRect().Width, 256);
    // Shown again from the window form, it stays where it is.
    Wnd->ShowWindow();
    EXPECT_EQ(Wnd->GetWindowRect().X, IconPlace.X);
}

TEST_F(FPetWndTest, TheConsolesEventsShowAndHideTheWindowsByKind) {
    SetCreature(2);
    ZCPetWnd* PetWnd = Pet();
    ZCSummonedWnd* Summon = RowWnd<ZCSummonedWnd>(CWND_Summoned, PetX, PetY);
    ASSERT_TRUE(PetWnd && Summon);
    const struct {
        const char* Case;
        INT Kind;
        bool bPet, bSummon;
    } Cases[] = {{"a pet", 2, true, false}, {"a summon", 1, false, true}, {"any other kind opens the pet's", 7, true, false}};
    for (const auto& C : Cases) {
        Console->HidePetWndsEvent();
        Console->ShowPetWndEvent(C.Kind);
        EXPECT_EQ(PetWnd->IsShowWindow() != 0, C.bPet) << C.Case;
        EXPECT_EQ(Summon->IsShowWindow() != 0, C.bSummon) << C.Case;
    }
    // The summon's action grid holds its actions only while it is shown.
    ASSERT_EQ(GQ5GameData.ParseActions(TEXT("in use\tid\tsocial\tname\ticon\ttype\tnpcs\tdescription\tword\n"
                                            "1\t19\t0\tAttack\tDefault.WhiteTexture\t5\t-2\tAttacks.\tattack\n"
                                            "1\t20\t0\tFollow\tDefault.WhiteTexture\t5\t-2\tFollows.\tfollow\n"),
                                       TEXT("hud test")),
              0);
    Net->Pet.Kind = 1;
    Console->ShowPetWndEvent(1);
    ZCActionItemWnd* Actions = Summon->GetActionPage()->GetActionGrid();
    ASSERT_TRUE(Actions);
    const INT Shown = Actions->GetItemNum();
    EXPECT_EQ(Shown, 2);
    Console->HidePetWndsEvent2();
    EXPECT_FALSE(Summon->IsShowWindow());
    EXPECT_EQ(Actions->GetItemNum(), 0);
    Summon->ShowWindow();
    EXPECT_EQ(Actions->GetItemNum(), Shown);
}
