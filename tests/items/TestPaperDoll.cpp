// The paper doll's drawing: the cells each body-part slot covers and the pictures on them,
// the slot shared by arrows, the henna frames per class step with dimmed inactive symbols,
// and the press that selects only through an item's first cell.
#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "UnCanvas.h"
#include <filesystem>

#include "UnClient.h"
#include "UnPNG.h"
#include "ZGDevice.h"

namespace {

class FPaperDollTest : public FItemsTest {
protected:
    void SetUp() override {
        FItemsTest::SetUp();
        Canvas = Engine->Client->GetViewport(0)->Canvas;
        Device.SetCanvas(Canvas);
        White = ZCObject::LoadTexture(TEXT("Default.WhiteTexture"), 0);
        Gray = ZCObject::LoadTexture(TEXT("Default.GrayTexture"), 0);
        Yellow = ZCObject::LoadTexture(TEXT("Default.Darkyellow"), 0);
        Black = ZCObject::LoadTexture(TEXT("Default.BlackTexture"), 0);
    }
    // The cells drawn at cell size, in drawing order: "5W 7G" (W white, G grey, Y yellow,
    // B black picture), from the doll's paint.
    std::string DrawnCells() {
        ZCEquipItemWnd* Doll = Inventory()->GetEquipWnd();
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Doll->OnPaint(&Device);
        std::string Out;
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawTexture"))) {
            if (Call->Args[2].AsInt() != 32 || Call->Args[3].AsInt() != 32) continue;
            const INT X = Call->Args[0].AsInt() - Doll->m_Rect.X, Y = Call->Args[1].AsInt() - Doll->m_Rect.Y;
            INT Cell = -1;
            for (INT c = 0; c < ZCEquipItemWnd::CAPACITY; c++)
                if (ZCEquipItemWnd::CellX(c) == X && ZCEquipItemWnd::CellY(c) == Y) Cell = c;
            const UObject* Tex = Call->Args[8].AsObject();
            const char* Name = Tex == White ? "W" : Tex == Gray ? "G" : Tex == Yellow ? "Y" : Tex == Black ? "B" : "?";
            if (*Name == '?') continue;  // the overlays and frames
            Out += (Out.empty() ? "" : " ") + std::to_string(Cell) + Name;
        }
        return Out;
    }
    UCanvas* Canvas = nullptr;
    ZCGDevice Device;
    UTexture *White = nullptr, *Gray = nullptr, *Yellow = nullptr, *Black = nullptr;
};

TEST_F(FPaperDollTest, EachSlotIsDrawnOnItsCells) {
    Player->EarringIDs[0] = 7, Player->EarringIDs[1] = 8;
    Player->RingIDs[0] = 9, Player->RingIDs[1] = 10;
    struct {
        const char* Why;
        FQ5ItemRecord Item;
        const char* Cells;
    } Cases[] = {
        {"head", Rec(1, TI_Helm, KIND_Armor, 1, 0x40, 1), "1W"},
        {"the second earring", Rec(8, TI_Earring, KIND_Jewel, 1, 0x6, 1), "9W"},
        {"an earring in neither slot is not drawn", Rec(5, TI_Earring, KIND_Jewel, 1, 0x6, 1), ""},
        {"the second ring", Rec(10, TI_Ring, KIND_Jewel, 1, 0x30, 1), "14W"},
        {"both hands: its two parts, the first cell first", Rec(1, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1), "5G 7Y"},
        {"full armour on chest and legs", Rec(1, TI_Greatsword, KIND_Armor, 1, 0x8000, 1), "6G 11Y"},
        {"the chest-and-legs slot with four parts", Rec(1, TI_Greatsword, KIND_Armor, 1, 0x20000, 1), "6G 11Y 10Y 12Y"},
        {"without parts every cell shows the picture", Rec(1, TI_Sword, KIND_Weapon, 1, 0x80000, 1), "0W 2W"},
        {"slot 19 is held, never drawn", Rec(1, TI_Helm, KIND_Armor, 1, 0x2000, 1), ""},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        SendList({C.Item});
        EXPECT_EQ(DrawnCells(), C.Cells);
    }
    // After a change only the first picture is loaded: a multi-cell item shows it everywhere.
    SendList({Rec(1, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1)});
    Console->UpdateInventoryItem(2, Rec(1, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1, 2));
    EXPECT_EQ(DrawnCells(), "5W 7W");
}

TEST_F(FPaperDollTest, WhileArrowsShareTheSlotABowIsDrawnInTheRightHandAlone) {
    SendList({Rec(1, TI_Bow, KIND_Weapon, 1, 0x4000, 1)});
    EXPECT_EQ(DrawnCells(), "5W 7W");
    Console->UpdateInventoryItem(1, Rec(2, TI_Arrows, KIND_Other, 40, 0x100, 1));
    EXPECT_EQ(DrawnCells(), "5W 7B");  // the bow alone in 5, the arrows in 7
    EXPECT_TRUE(Inventory()->GetEquipWnd()->IsSlotShared());
    Console->UpdateInventoryItem(3, Rec(2, TI_Arrows, KIND_Other, 40, 0x100, 1));
    EXPECT_FALSE(Inventory()->GetEquipWnd()->IsSlotShared());
}

TEST_F(FPaperDollTest, AMultiCellItemIsSelectedOnlyThroughItsFirstCell) {
    SendList({Rec(1, TI_Greatsword, KIND_Weapon, 1, 0x4000, 1)}, 1);
    ZCEquipItemWnd* Doll = Inventory()->GetEquipWnd();
    for (INT Cell : {7, 5}) {
        const ZCPoint P = DollCell(Cell);
        Send(WM_LBUTTONDOWN, P.X, P.Y);
        Send(WM_LBUTTONUP, P.X, P.Y);
        EXPECT_EQ(Doll->GetSelectedIndex(), Cell == 5 ? 0 : -1) << Cell;
    }
}

TEST_F(FPaperDollTest, HennaFramesFollowTheClassStepAndInactiveSymbolsAreDimmed) {
    // The frames are drawn only with their texture: a small one in the game folder, in place
    // before the inventory is made.
    const std::filesystem::path Folder = std::filesystem::path(GameDir()) / "Textures" / "Q5UI_VD3" / "InventoryWnd";
    std::filesystem::create_directories(Folder);
    const BYTE Pixels[4 * 4] = {};
    FString Error;
    ASSERT_TRUE(appSavePNG(*appFromUTF8((Folder / "Inventory_Mark.png").string().c_str()), Pixels, 2, 2, Error));
    SendList({});
    INT Slots[UQ5ConsoleWnd::EQUIP_SLOT_VALUES] = {};
    Console->SetEquipSlotItems(Slots);
    Console->AddHennaSymbol(1, 1);
    Console->AddHennaSymbol(2, 0);
    Console->AddHennaSymbol(99, 1);  // no such henna: no symbol
    ZCEquipItemWnd* Doll = Inventory()->GetEquipWnd();
    ASSERT_EQ(Doll->GetHennaNum(), 2);
    UTexture* Dim = ZCObject::LoadTexture(TEXT("Default.ChatBack"), 0);
    struct {
        INT ClassID, Frames;
    } Steps[] = {{0, 1}, {1, 2}, {5, 3}, {60, 0}};
    for (const auto& S : Steps) {
        SCOPED_TRACE(S.ClassID);
        Player->ClassID = S.ClassID;
        Canvas->SetRecordCalls(1);
        Canvas->ClearCalls();
        Doll->OnPaint(&Device);
        INT Frames = 0, Symbols = 0, Dimmed = 0;
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawTexture")))
            if (Call->Args[2].AsInt() == ZCEquipItemWnd::HENNA_FRAME_SIZE) Frames++;
        for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawTextureRect"))) {
            if (Call->Args[4].AsObject() == Dim) Dimmed++;
            else Symbols++;
        }
        EXPECT_EQ(Frames, S.Frames);
        EXPECT_EQ(Symbols, S.Frames < 2 ? S.Frames : 2);
        EXPECT_EQ(Dimmed, S.Frames >= 2 ? 1 : 0);
    }
    // A new slot table takes the symbols away before they come again.
    Console->SetEquipSlotItems(Slots);
    EXPECT_EQ(Doll->GetHennaNum(), 0);
}

}  // namespace
