// The item-order file: the order the player gives the main grid survives leaving and
// entering the game, for each character on its own; how a kept order is applied to the
// server's list; the file's name and bytes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ItemsTestSupport.h"

namespace {

namespace fs = std::filesystem;

class FItemOrderTest : public FItemsTest {
protected:
    fs::path FileOf(const TCHAR* Name, INT Server = 0) const {
        const FString Relative = ZCInventoryWnd::MakeItemOrderFileName(Name, Server);
        // "..\iwo\<name>.dat" from the game folder's System/.
        const std::string Leaf = ToUtf8(Relative.Mid(Relative.InStr(TEXT("iwo\\")) + 4));
        return fs::path(GameDir()) / "iwo" / Leaf;
    }
    // The class ids a file holds, "" when there is no file.
    static std::string Read(const fs::path& File) {
        std::ifstream In(File, std::ios::binary);
        if (!In) return "none";
        const std::vector<unsigned char> Bytes((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
        TArray<INT> Ids;
        ZCInventoryWnd::ReadItemOrder(Bytes.data(), (INT)Bytes.size(), Ids);
        std::string Out;
        for (INT i = 0; i < Ids.Num(); i++) Out += (i ? "," : "") + std::to_string(Ids(i));
        return Out;
    }
    // The character that plays: its pawn and record.
    void PlayAs(INT ID, const TCHAR* Name) {
        Pawn->ObjectID = ID;
        User Record = *Player;
        Record.ID = ID;
        Record.Name = Name;
        Player = Net->AddUser(Record);
    }
    void Toggle() { Root()->ToggleInventoryWnd(); }
    // The server's list of a character, the inventory opening with it (the toggle's answer).
    void OpenWith(const std::vector<FQ5ItemRecord>& Items) { SendList(Items, 1); }
    static std::vector<FQ5ItemRecord> HeroItems() {
        return {Rec(1, TI_Sword, KIND_Weapon), Rec(2, TI_Potion, KIND_Other, 4), Rec(3, TI_Helm, KIND_Armor)};
    }
    static std::vector<FQ5ItemRecord> MiraItems() { return {Rec(7, TI_Potion, KIND_Other, 2), Rec(8, TI_Sword, KIND_Weapon)}; }
};

TEST_F(FItemOrderTest, EachCharacterKeepsItsOwnOrderAcrossLeavingAndEntering) {
    PlayAs(500, TEXT("Hero"));
    OpenWith(HeroItems());
    EXPECT_EQ(Main(), "1,20,10");
    // The helm dragged to the front; closing keeps the order.
    Drag(GridCell(2).X, GridCell(2).Y, GridCell(0).X, GridCell(0).Y);
    Inventory()->HideWindow();
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "10,1,20");

    // Another character: its list arrives while the window is closed. Hero's order (the
    // sword before the potion) is not applied to it, and what is kept goes to its own file.
    PlayAs(501, TEXT("Mira"));
    Console->ReceiveItemList(0);
    for (const FQ5ItemRecord& R : MiraItems()) Console->AddInventoryItem(R);
    // Kept before her list has ended: her items fill the grid while the file name is still
    // Hero's. Nothing is written, under his name or hers.
    Inventory()->HideWindow();
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "10,1,20");
    EXPECT_EQ(Read(FileOf(TEXT("Mira"))), "none");
    Console->ApplyInventoryItemOrder();
    EXPECT_EQ(Main(), "20,1");
    Inventory()->HideWindow();
    EXPECT_EQ(Read(FileOf(TEXT("Mira"))), "20,1");
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "10,1,20");
    Inventory()->ShowWindow();
    Drag(GridCell(1).X, GridCell(1).Y, GridCell(0).X, GridCell(0).Y);
    Inventory()->HideWindow();
    EXPECT_EQ(Read(FileOf(TEXT("Mira"))), "1,20");
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "10,1,20");

    // Hero again: the server's own order becomes Hero's kept order; a new item comes first.
    PlayAs(500, TEXT("Hero"));
    std::vector<FQ5ItemRecord> Items = HeroItems();
    Items.push_back(Rec(4, TI_Arrows, KIND_Other, 10));
    Items.insert(Items.begin(), Rec(5, TI_Charm, KIND_Other));
    OpenWith(Items);
    EXPECT_EQ(Main(), "22,10,1,20,24");
}

TEST_F(FItemOrderTest, AnEmptyGridNeverReplacesAKeptOrder) {
    OpenWith(HeroItems());
    Inventory()->HideWindow();
    ASSERT_EQ(Read(FileOf(TEXT("Hero"))), "1,20,10");
    // Hidden and then destroyed with nothing in the main grid: the kept order stays.
    OpenWith({Rec(9, TI_Map, KIND_Quest)});
    Inventory()->HideWindow();
    Console->DestroyInGameRootWnd();
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "1,20,10");
}

TEST_F(FItemOrderTest, DestroyingTheWindowKeepsTheOrder) {
    OpenWith(HeroItems());
    Drag(GridCell(0).X, GridCell(0).Y, GridCell(2).X, GridCell(2).Y);
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "none");
    Console->DestroyInGameRootWnd();
    EXPECT_EQ(Read(FileOf(TEXT("Hero"))), "20,10,1");
}

// The file holds at most one id per item the main grid can hold: 250 ids, 1,000 bytes. A
// larger file is refused with a log line before a byte is read, and stays on disk as it was;
// the server's order stands.
TEST_F(FItemOrderTest, AFileLargerThanTheGridCanUseIsRefusedAndLeftAsItIs) {
    struct {
        const char* Why;
        std::uintmax_t Size;
        bool bApplied;
    } Cases[] = {
        {"250 ids: the most the grid holds", 1000, true},
        {"251 ids", 1004, false},
        {"2^31 - 1 bytes (a size that wrapped when counted in 32 bits)", 2147483647, false},
    };
    const fs::path File = FileOf(TEXT("Hero"));
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        // The kept order helm, sword, potion; the rest of the file is zeros, unwritten.
        fs::create_directories(File.parent_path());
        {
            std::ofstream Out(File, std::ios::binary | std::ios::trunc);
            for (INT Id : {10, 1, 20}) Out.write(reinterpret_cast<const char*>(&Id), sizeof(Id));
        }
        fs::resize_file(File, C.Size);
        appClearLogHistory();
        OpenWith(HeroItems());
        EXPECT_EQ(Main(), C.bApplied ? "10,1,20" : "1,20,10");
        INT Refusals = 0;
        for (const FString& Line : appLogHistory())
            Refusals += Line.InStr(TEXT("bytes, more than the 1000 that 250 items fill; its order is not applied")) >= 0;
        EXPECT_EQ(Refusals, C.bApplied ? 0 : 1);
        EXPECT_EQ(fs::file_size(File), C.Size);
        Inventory()->HideWindow();
    }
}

// The file is read from the game folder only, as it is written: a link in its place, or in
// its folder's, that leads out of the game folder is not followed (a log line says so); one
// that stays inside is.
TEST_F(FItemOrderTest, ALinkOutOfTheGameFolderIsNotReadThrough) {
    const fs::path Outside = fs::path(GameDir() + "-outside");
    const fs::path Inside = fs::path(GameDir()) / "kept";
    const fs::path File = FileOf(TEXT("Hero"));
    for (const fs::path& Folder : {Outside, Inside}) {
        fs::create_directories(Folder);
        std::ofstream Out(Folder / File.filename(), std::ios::binary);
        for (INT Id : {10, 1, 20}) Out.write(reinterpret_cast<const char*>(&Id), sizeof(Id));
    }
    struct {
        const char* Why;
        fs::path Link, Target;
        bool bApplied;
    } Cases[] = {
        {"the file's place links out of the game folder", File, Outside / File.filename(), false},
        {"the folder links out of the game folder", File.parent_path(), Outside, false},
        {"the file's place links inside the game folder", File, Inside / File.filename(), true},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        fs::remove_all(File.parent_path());
        fs::create_directories(File.parent_path().parent_path());
        if (C.Link == File) fs::create_directories(File.parent_path());
        fs::create_symlink(C.Target, C.Link);
        appClearLogHistory();
        OpenWith(HeroItems());
        EXPECT_EQ(Main(), C.bApplied ? "10,1,20" : "1,20,10");
        INT Refusals = 0;
        for (const FString& Line : appLogHistory()) Refusals += Line.InStr(TEXT("lies outside the game folder")) >= 0;
        EXPECT_EQ(Refusals, C.bApplied ? 0 : 1);
        Inventory()->HideWindow();
    }
    // Nothing outside was written through the links either.
    EXPECT_EQ(Read(Outside / File.filename()), "10,1,20");
    fs::remove_all(Outside);
}

TEST_F(FItemOrderTest, AFolderThatCannotBeMadeKeepsNothingAndStopsQuietly) {
    // A file where the folder should be.
    std::ofstream(fs::path(GameDir()) / "iwo") << "in the way";
    OpenWith(HeroItems());
    Inventory()->HideWindow();
    OpenWith(HeroItems());
    EXPECT_EQ(Main(), "1,20,10");
    EXPECT_TRUE(fs::is_regular_file(fs::path(GameDir()) / "iwo"));
}

// A kept order applied to the server's list (capitals are classes; 1 A, 20 B, 10 X, 11 Y,
// 21 C, 30 Z).
TEST_F(FItemOrderTest, AKeptOrderReordersTheServersListAsTheRulesSay) {
    struct {
        const char* Why;
        std::vector<INT> Grid, Order;
        const char* Expected;
    } Cases[] = {
        {"unlisted items move behind the listed ones", {20, 10, 1}, {1, 20}, "1,20,10"},
        {"new items before the first listed one stay in front", {10, 11, 1, 20}, {1, 20}, "10,11,1,20"},
        {"a class no longer held is skipped; positions past the grid are not searched",
         {21, 20, 1},
         {1, 30, 21, 20},
         "1,21,20"},
        {"several items of one class keep their own order", {1, 20, 1}, {1, 1, 20}, "1,1,20"},
        {"an empty order changes nothing", {20, 1}, {}, "20,1"},
    };
    ZCInvenItemWnd* Grid = Inventory()->GetMainGrid();
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Why);
        Grid->Clear();
        INT ServerID = 100;
        for (INT ClassID : C.Grid) {
            FQ5ItemRecord R = Rec(ServerID++, ClassID, KIND_Other);
            ZItemInfo Info;
            ASSERT_TRUE(ZConsoleWnd::MakeItemRecord(R, ZConsoleWnd::ITEMREC_Inventory, Info));
            Grid->AddItem(Info);
        }
        TArray<INT> Order;
        for (INT Id : C.Order) Order.AddItem(Id);
        ZCInventoryWnd::ApplyItemOrderTo(Grid, Order);
        EXPECT_EQ(Classes(Grid), C.Expected);
    }
    // The items themselves move with their class: the two of class 1 keep their server ids'
    // order.
    Grid->Clear();
    for (INT i = 0; i < 3; i++) {
        ZItemInfo Info;
        ASSERT_TRUE(ZConsoleWnd::MakeItemRecord(Rec(100 + i, i == 1 ? TI_Potion : TI_Sword, KIND_Other), 0, Info));
        Grid->AddItem(Info);
    }
    TArray<INT> Order;
    for (INT Id : {1, 1, 20}) Order.AddItem(Id);
    ZCInventoryWnd::ApplyItemOrderTo(Grid, Order);
    EXPECT_EQ(Grid->GetItem(0)->ServerID, 100);
    EXPECT_EQ(Grid->GetItem(1)->ServerID, 102);
    EXPECT_EQ(Grid->GetItem(2)->ServerID, 101);
}

TEST_F(FItemOrderTest, TheFileNameIsOfTheCharacterAndTheServerInDigits) {
    const FString Hero = ZCInventoryWnd::MakeItemOrderFileName(TEXT("Hero"), 2);
    EXPECT_EQ(Hero.Left(7), FString(TEXT("..\\iwo\\")));
    EXPECT_EQ(Hero.Right(6), FString(TEXT("_2.dat")));
    const FString Digits = Hero.Mid(7, Hero.Len() - 13);
    ASSERT_GT(Digits.Len(), 0);
    for (INT i = 0; i < Digits.Len(); i++) EXPECT_TRUE(appIsDigit(Digits[i])) << ToUtf8(Hero);
    EXPECT_TRUE(Hero.ExactEquals(ZCInventoryWnd::MakeItemOrderFileName(TEXT("Hero"), 2)));
    EXPECT_FALSE(Hero.ExactEquals(ZCInventoryWnd::MakeItemOrderFileName(TEXT("Hero"), 3)));
    EXPECT_FALSE(Hero.ExactEquals(ZCInventoryWnd::MakeItemOrderFileName(TEXT("Hera"), 2)));
    // Each byte gives one to three digits.
    EXPECT_GE(Digits.Len(), 4);
    EXPECT_LE(Digits.Len(), 12);
    // A long name makes a long file name; one that does not fit the code-page buffer makes
    // none (no file is read or written for it).
    EXPECT_GT(ZCInventoryWnd::MakeItemOrderFileName(*FString(200, 'a'), 1).Len(), 300);
    EXPECT_TRUE(ZCInventoryWnd::MakeItemOrderFileName(*FString(600, 'a'), 1).IsEmpty());
    EXPECT_TRUE(ZCInventoryWnd::MakeItemOrderFileName(TEXT(""), 1).IsEmpty());
}

TEST_F(FItemOrderTest, TheFileIsLittleEndianClassIdsAndAShortRestIsIgnored) {
    const BYTE Bytes[] = {0x39, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03};
    struct {
        INT Size;
        const char* Expected;
    } Cases[] = {{0, ""}, {3, ""}, {4, "57"}, {8, "57,-1"}, {11, "57,-1"}};
    for (const auto& C : Cases) {
        TArray<INT> Ids;
        ZCInventoryWnd::ReadItemOrder(Bytes, C.Size, Ids);
        std::string Out;
        for (INT i = 0; i < Ids.Num(); i++) Out += (i ? "," : "") + std::to_string(Ids(i));
        EXPECT_EQ(Out, C.Expected) << C.Size;
    }
}

}  // namespace
