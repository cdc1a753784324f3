// The item windows' fixture (ItemsTestSupport.h).
#include "ItemsTestSupport.h"

#include "UnClient.h"

namespace {

// Items: id, name, additional name, kind, data type, consume type, description, icon, two
// product values. The icons are the engine's built-in textures, so paints can tell them apart.
const char* const GTestItems =
    "id\tname\tadditional\tkind\tdata type\tconsume\tdescription\ticon\tp0\tp1\n"
    "1\tSword\t\t0\t0\t0\tA sword.\tDefault.WhiteTexture\t0\t0\n"
    "2\tBow\t\t0\t0\t0\tA bow.\tDefault.WhiteTexture\t0\t0\n"
    "3\tGreatsword\t\t0\t0\t0\tBig.\tDefault.WhiteTexture\t0\t0\n"
    "10\tHelm\t\t1\t3\t0\tA helm.\tDefault.WhiteTexture\t0\t0\n"
    "11\tRing\t\t1\t0\t0\tA ring.\tDefault.WhiteTexture\t0\t0\n"
    "12\tEarring\t\t1\t0\t0\tAn earring.\tDefault.WhiteTexture\t0\t0\n"
    "57\tGold\t\t2\t0\t3\tCoins.\tDefault.WhiteTexture\t0\t0\n"
    "20\tPotion\t\t2\t0\t2\tHeals.\tDefault.WhiteTexture\t0\t0\n"
    "21\tScroll\t\t2\t0\t2\tTakes you home.\tDefault.WhiteTexture\t0\t0\n"
    "22\tCharm\t\t2\t0\t0\tNamed.\tDefault.WhiteTexture\t0\t0\n"
    "23\tLantern\t\t2\t0\t0\tSpecial.\tDefault.WhiteTexture\t0\t0\n"
    "24\tArrows\t\t2\t0\t2\tFor bows.\tDefault.BlackTexture\t0\t0\n"
    "25\tRecipe\tBlue\t2\t0\t0\tTeaches.\tDefault.WhiteTexture\t0\t0\n"
    "30\tMap\t\t2\t0\t0\tOld.\tDefault.WhiteTexture\t0\t0\n"
    "1835\tShot\t\t2\t0\t2\tA shot.\t\t0\t0\n"
    "2509\tSpirit\t\t2\t0\t2\tA spirit shot.\t\t0\t0\n"
    "5789\tShot B\t\t2\t0\t2\tAnother shot.\t\t0\t0\n"
    "8153\tLedger\t\t2\t0\t0\tRaids.\t\t0\t0\n";

// Details: id, weight, price, grade, subtype, confirm message, recipe value, weapon type,
// attack speed, physical attack, magic attack, defense, magic defense, part icons; the
// greatsword and the helm add the further values (value 2, shield defence, values 3-7, MP cost,
// values 11 and 13, shots, spirit shots).
const char* const GTestItemDetails =
    "id\tweight\tprice\tgrade\tsubtype\tconfirm\trecipe\twtype\tspeed\tpatk\tmatk\tdef\tmdef\tparts\n"
    "1\t100\t10\t0\t0\t0\t0\t1\t1\t8\t6\t0\t0\t\n"
    "2\t100\t10\t1\t0\t0\t0\t6\t0\t12\t5\t0\t0\t\n"
    "3\t300\t90\t5\t0\t0\t0\t1\t1\t40\t20\t0\t0\tDefault.GrayTexture,Default.Darkyellow\t6\t0\t0\t9\t0\t0\t0\t4\t0\t0\t2\t3\n"
    "10\t50\t10\t2\t0\t0\t0\t0\t0\t0\t0\t18\t0\t\t0\t0\t0\t5\t0\t0\t0\t0\t4\t12\t0\t0\n"
    "11\t5\t10\t3\t0\t0\t0\t0\t0\t0\t0\t0\t8\t\n"
    "20\t5\t3\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t\n"
    "21\t5\t3\t0\t0\t77\t0\t0\t0\t0\t0\t0\t0\t\n"
    "22\t1\t3\t0\t5\t0\t0\t0\t0\t0\t0\t0\t0\t\n"
    "23\t1\t3\t0\t8\t0\t0\t0\t0\t0\t0\t0\t0\t\n"
    "24\t1\t3\t0\t2\t0\t0\t0\t0\t0\t0\t0\t0\t\n"
    "25\t1\t3\t0\t0\t0\t1\t0\t0\t0\t0\t0\t0\t\n";

// Two hennas, each with six comma-separated bonus values: Might adds 1 to the first and takes 1
// from the third.
const char* const GTestHennas =
    "id\tname\ticon\tsecond\tdescription\tbonuses\n"
    "1\tMight\tDefault.WhiteTexture\tSTR +1\tStrong.\t1,0,-1,0,0,0\n"
    "2\tCunning\tDefault.GrayTexture\tDEX +1\tQuick.\t0,1,0,0,-1,0\n";

// System strings the item windows look up by id, including the six stat names at ids 104 to 109.
const char* const GTestStrings =
    "id\ttext\n2\tItems\n118\tQuest\n637\tAmount:\n638\tDye\n639\tSymbol\n640\tStats\n651\tDraw\n652\tRemove\n"
    "659\tDyes:\n660\tSymbols:\n1220\tEnchant\n1221\tPick one.\n104\tSTR\n105\tDEX\n106\tCON\n107\tINT\n108\tWIT\n109\tMEN\n";

}  // namespace

// The root flags are set before the base SetUp runs. The network and player are started before the
// pawn takes the player's id, so the pawn and the added user record share one id.
void FItemsTest::SetUp() {
    bKeepInGameRoot = 1;
    bInGameRootMadeAgain = 1;  // the root without game windows: the test makes its own
    FConsoleGameTest::SetUp();
    StartNetwork();
    StartPlayer();
    Pawn->ObjectID = PlayerID;
    User Record;
    Record.ID = PlayerID;
    Record.Name = TEXT("Hero");
    Record.ClassID = 5;  // the third class step: three henna frames
    Record.Weight = 250;
    Record.MaxWeight = 1000;
    Record.CraftValue = 1;
    Record.ItemLimit = 80;
    Player = Net->AddUser(Record);
    // Game data is cleared before parsing so tables from an earlier test cannot mix into this one;
    // each table is parsed from UTF-8.
    GQ5GameData.Clear();
    GQ5GameData.ParseItems(appFromUTF8(GTestItems), TEXT("items test"));
    GQ5GameData.ParseItemDetails(appFromUTF8(GTestItemDetails), TEXT("items test"));
    GQ5GameData.ParseHennas(appFromUTF8(GTestHennas), TEXT("items test"));
    GQ5GameData.ParseSystemStrings(appFromUTF8(GTestStrings), TEXT("items test"));
    FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n");
    // Each message id gets a text naming itself plus a placeholder. Id 71, for example, becomes
    // "m71 $s1", so a test can tell which message was shown and what filled $s1.
    for (INT Id : {71, 72, 73, 74, 77, 179, 336, 400, 575, 651, 798, 1338, 1369, 1833})
        Msgs += FString::Printf(TEXT("%d\tm%d $s1\tNone\tNone\t0\tFFDCDCDC\n"), Id, Id);
    GQ5GameData.ParseSystemMsgs(Msgs, TEXT("items test"));
    ASSERT_NE(Root(), nullptr);
}

// The Alt key is released so a state left held by one test does not reach the next; game data is
// cleared before the base teardown.
void FItemsTest::TearDown() {
    PlatformSetKeyState(VK_MENU, 0);
    GQ5GameData.Clear();
    FConsoleGameTest::TearDown();
}

// Each accessor goes through RowWnd with its window id and a fixed rectangle. The henna list and
// info windows share one position, and they and the enchant window share the 256 by 401 size.
ZCInventoryWnd* FItemsTest::Inventory() {
    return RowWnd<ZCInventoryWnd>(CWND_Inventory, InvX, InvY, ZCInventoryWnd::WIDTH, ZCInventoryWnd::HEIGHT);
}
ZCItemEnchantWnd* FItemsTest::Enchant() { return RowWnd<ZCItemEnchantWnd>(CWND_ItemEnchant, 20, 40, 256, 401); }
ZCHennaListWnd* FItemsTest::HennaList() { return RowWnd<ZCHennaListWnd>(CWND_HennaList, ListX, ListY, 256, 401); }
ZCHennaInfoWnd* FItemsTest::HennaInfo() { return RowWnd<ZCHennaInfoWnd>(CWND_HennaInfo, ListX, ListY, 256, 401); }

// Kind and Equipped are narrowed to SWORD; any field not set here keeps its default.
FQ5ItemRecord FItemsTest::Rec(INT ServerID, INT ClassID, INT Kind, INT Count, INT BodyPart, INT Equipped, INT Enchant) {
    FQ5ItemRecord R;
    R.ServerID = ServerID;
    R.ClassID = ClassID;
    R.Kind = (SWORD)Kind;
    R.Count = Count;
    R.BodyPart = BodyPart;
    R.Equipped = (SWORD)Equipped;
    R.Enchant = Enchant;
    return R;
}

// Inventory is called first so the window exists before the list arrives. The console then
// receives the list start, each item and finally the order, in that sequence.
void FItemsTest::SendList(const std::vector<FQ5ItemRecord>& Items, INT bShow) {
    Inventory();
    Console->ReceiveItemList(bShow);
    for (const FQ5ItemRecord& R : Items) Console->AddInventoryItem(R);
    Console->ApplyInventoryItemOrder();
}

// Joins the class ids with commas, as "1,2,3" for three swords' worth of ids; a null or empty grid
// gives an empty string.
std::string FItemsTest::Classes(ZCItemWnd* Grid) {
    std::string Out;
    for (INT i = 0; Grid && i < Grid->GetItemNum(); i++)
        Out += (Out.empty() ? "" : ",") + std::to_string(Grid->GetItem(i)->ClassID);
    return Out;
}

std::string FItemsTest::Classes(ZCEquipItemWnd* Doll) {
    std::string Out;
    for (INT i = 0; Doll && i < Doll->GetItemNum(); i++)
        Out += (Out.empty() ? "" : ",") + std::to_string(Doll->GetItem(i)->ClassID);
    return Out;
}

// The button is pressed at the start, moved through the integer midpoint and released at the end.
// A drag from (10,10) to (50,30) passes (30,20).
void FItemsTest::Drag(INT FromX, INT FromY, INT ToX, INT ToY) {
    Send(WM_MOUSEMOVE, FromX, FromY);
    Send(WM_LBUTTONDOWN, FromX, FromY);
    Send(WM_MOUSEMOVE, (FromX + ToX) / 2, (FromY + ToY) / 2);
    Send(WM_MOUSEMOVE, ToX, ToY);
    Send(WM_LBUTTONUP, ToX, ToY);
}

// The grid has six columns, 37 pixels apart across and 35 down, inside a one-pixel border; the +16
// aims inside the cell. Index 7 is column 1, row 1: X = R.X + 54, Y = R.Y + 52.
ZCPoint FItemsTest::GridCell(INT Index) {
    const ZCRect R = Inventory()->GetMainGrid()->GetWindowRect();
    return ZCPoint(R.X + 1 + (Index % 6) * 37 + 16, R.Y + 1 + (Index / 6) * 35 + 16);
}

// Cell offsets come from the doll's own CellX and CellY, plus the same 16-pixel step into the
// cell.
ZCPoint FItemsTest::DollCell(INT Cell) {
    const ZCRect R = Inventory()->GetEquipWnd()->GetWindowRect();
    return ZCPoint(R.X + ZCEquipItemWnd::CellX(Cell) + 16, R.Y + ZCEquipItemWnd::CellY(Cell) + 16);
}

// Describes the first shown box of the two dialogs as "id msg=… r=… count=… edit=…". It gives
// "none" when both are absent or hidden.
std::string FItemsTest::OpenDialog() const {
    for (ZCGaraDialogBox* Dlg : {Console->m_pGaraDialogBox1, Console->m_pGaraDialogBox2})
        if (Dlg && Dlg->IsShowWindow())
            return std::to_string(Dlg->GetDialogID()) + " msg=" + ToUtf8(Dlg->GetMessage()) + " r=" +
                   std::to_string(Dlg->GetReserved1()) + " count=" + std::to_string(Dlg->GetMaxCount()) +
                   " edit=" + std::to_string(Dlg->GetEditMode());
    return "none";
}
