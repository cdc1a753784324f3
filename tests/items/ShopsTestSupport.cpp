// The shop-like windows' fixture (ShopsTestSupport.h).
#include "ShopsTestSupport.h"

#include <filesystem>

#include "UnClient.h"
#include "UnPNG.h"
#include "ZEditBox.h"
#include "ZTextBox.h"

namespace {

// The labels and titles the windows draw, as "S<n>", and the messages they show.
const INT GShopStrings[] = {131, 132, 133, 134, 135, 136, 137, 138, 139, 140, 141, 142, 143,
                            560, 561, 738, 811, 812, 813, 847, 1216, 1217, 1218, 1435};
// Each of these messages gets the text "m<n> $s1", so a shown message reads as its id followed by
// its first argument.
const INT GShopMessages[] = {664, 1036, 1157};

}  // namespace

// The base fixture's setup runs first. The shop strings and messages are then parsed on top of the
// item tables. Viewport 0's canvas is handed to Device here, before any test paints, so that Texts
// and Amounts can paint through Device.
void FShopsTest::SetUp() {
    FItemsTest::SetUp();
    FString Strings = TEXT("id\ttext\n");
    for (INT Id : GShopStrings) Strings += FString::Printf(TEXT("%d\tS%d\n"), Id, Id);
    GQ5GameData.ParseSystemStrings(Strings, TEXT("shops test"));
    FString Msgs = TEXT("id\ttext\tsound\tvoice\tkind\tcolor\n");
    for (INT Id : GShopMessages) Msgs += FString::Printf(TEXT("%d\tm%d $s1\tNone\tNone\t0\tFFDCDCDC\n"), Id, Id);
    GQ5GameData.ParseSystemMsgs(Msgs, TEXT("shops test"));
    Canvas = Engine->Client->GetViewport(0)->Canvas;
    Device.SetCanvas(Canvas);
}

// Starts from a plain record of the given count and sets only its price.
FQ5ItemRecord FShopsTest::Priced(INT ServerID, INT ClassID, INT Kind, INT Count, INT Price) {
    FQ5ItemRecord R = Rec(ServerID, ClassID, Kind, Count);
    R.Price = Price;
    return R;
}

FQ5ItemRecord FShopsTest::Slotted(INT ServerID, INT ClassID, INT Kind, INT Count, INT Slot) {
    FQ5ItemRecord R = Rec(ServerID, ClassID, Kind, Count);
    R.SlotValue = Slot;
    return R;
}

// The shop window is made as its row before the console's events arrive, so the list has a window
// to fill. Goods go in as second-list items, in the order given.
void FShopsTest::OpenBuy(const std::vector<FQ5ItemRecord>& Goods, INT ListID, INT Adena) {
    Shop();
    Console->ShowShopBuyList(Adena, ListID);
    for (const FQ5ItemRecord& R : Goods) Console->AddShopSecondListItem(R);
}

// Same order as OpenBuy, but the player's items go into the first list.
void FShopsTest::OpenSell(const std::vector<FQ5ItemRecord>& Items, INT ListID, INT Adena) {
    Shop();
    Console->ShowShopSellList(Adena, ListID);
    for (const FQ5ItemRecord& R : Items) Console->AddShopFirstListItem(R);
}

void FShopsTest::OpenPreview(const std::vector<FQ5ItemRecord>& Offered, INT PreviewValue, INT ListID) {
    Preview();
    Console->ShowShopPreviewList(PreviewValue, 1000, ListID);
    for (const FQ5ItemRecord& R : Offered) Console->AddShopPreviewItem(R);
}

void FShopsTest::OpenDeposit(const std::vector<FQ5ItemRecord>& Items, INT Type) {
    Store();
    Console->ShowWarehouseDeposit(Type, 5000);
    for (const FQ5ItemRecord& R : Items) Console->AddStoreFirstListItem(R);
}

// Stored items go into the store's second list, and deposits into its first.
void FShopsTest::OpenWithdraw(const std::vector<FQ5ItemRecord>& Stored, INT Type) {
    Store();
    Console->ShowWarehouseWithdraw(Type, 5000);
    for (const FQ5ItemRecord& R : Stored) Console->AddStoreSecondListItem(R);
}

// A null grid or an empty one gives "". Each row reads "<class>x<chosen count>", joined by commas.
std::string FShopsTest::Rows(ZCItemWnd* Grid) {
    std::string Out;
    for (INT i = 0; Grid && i < Grid->GetItemNum(); i++) {
        const ZCItem* Item = Grid->GetItem(i);
        Out += (Out.empty() ? "" : ",") + std::to_string(Item->ClassID) + "x" +
               std::to_string(ZCCommerceItemWnd::GetChosenCount(Item));
    }
    return Out;
}

// The index is split into column and row, and the grid's top row is subtracted so scrolled grids
// still hit the cell. For example, with 6 columns, index 8 and top row 1: column 2, row 0. The
// point is 1 pixel past the window edge plus 16 into the cell. Cells above the top row give
// negative rows.
ZCPoint FShopsTest::Cell(ZCItemWnd* Grid, INT Index) {
    const ZCRect R = Grid->GetWindowRect();
    const INT Columns = Grid->GetColumns();
    const INT Row = Index / Columns - Grid->GetTopRow();
    return ZCPoint(R.X + 1 + (Index % Columns) * (Grid->GetCellWidth() + Grid->GetGapX()) + 16,
                   R.Y + 1 + Row * (Grid->GetCellHeight() + Grid->GetGapY()) + 16);
}

ZCPoint FShopsTest::Centre(ZCWnd* Wnd) {
    const ZCRect R = Wnd->GetWindowRect();
    return ZCPoint(R.X + (INT)R.Width / 2, R.Y + (INT)R.Height / 2);
}

// A full click (move, press, release) comes first, then the double-click and a second release.
void FShopsTest::DoubleClick(ZCItemWnd* Grid, INT Index) {
    const ZCPoint P = Cell(Grid, Index);
    Click(P);
    Send(WM_LBUTTONDBLCLK, P.X, P.Y);
    Send(WM_LBUTTONUP, P.X, P.Y);
}

void FShopsTest::DragRow(ZCItemWnd* From, INT Index, ZCWnd* To) {
    const ZCPoint A = Cell(From, Index), B = Centre(To);
    Drag(A.X, A.Y, B.X, B.Y);
}

// If no dialog is shown, the failed ASSERT ends only this helper, not the calling test.
void FShopsTest::Answer(const TCHAR* Count) {
    ZCGaraDialogBox* Dialog = Console->m_pGaraDialogBox1;
    ASSERT_TRUE(Dialog && Dialog->IsShowWindow());
    Dialog->GetEditBox()->SetString(Count, 0);
    Dialog->OnOKBtnClick();
}

std::string FShopsTest::Amounts(ZCCommerceWnd* Wnd) {
    Wnd->OnPaint(&Device);
    return ToUtf8(Wnd->GetAmountBox()->GetText()) + " " + ToUtf8(Wnd->GetAdenaBox()->GetText());
}

// Canvas calls are recorded only during this one paint and cleared beforehand. Each DrawText's
// first two arguments are made relative to the window's m_Rect, and its fourth argument is the
// text.
std::string FShopsTest::Texts(ZCWnd* Wnd) {
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    Wnd->OnPaint(&Device);
    std::string Out;
    for (const FCanvasCall* Call : Canvas->FindCalls(TEXT("DrawText")))
        Out += (Out.empty() ? "" : " ") + std::to_string(Call->Args[0].AsInt() - Wnd->m_Rect.X) + "," +
               std::to_string(Call->Args[1].AsInt() - Wnd->m_Rect.Y) + ":" + ToUtf8(Call->Args[3].AsString());
    Canvas->SetRecordCalls(0);
    return Out;
}

// "Pkg.Group.Name" becomes Textures/Pkg/Group/Name.png under the game folder. Missing folders are
// created, and a 2×2 picture of four-byte pixels is saved there.
void FShopsTest::WriteTexture(const char* Dotted) {
    std::string Path = Dotted;
    for (char& C : Path)
        if (C == '.') C = '/';
    const std::filesystem::path File = std::filesystem::path(GameDir()) / "Textures" / (Path + ".png");
    std::filesystem::create_directories(File.parent_path());
    const BYTE Pixels[2 * 2 * 4] = {};
    FString Error;
    ASSERT_TRUE(appSavePNG(*appFromUTF8(File.string().c_str()), Pixels, 2, 2, Error));
}
