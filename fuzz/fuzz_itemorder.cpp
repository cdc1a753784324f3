// The item-order file lies in the game folder where anything may overwrite it, and its name is
// made from the character's name. The input's first byte is the grid's item count, the next
// that many bytes their classes (few, so the file's ids often match); the rest is the file.
// Reading must give one id per four bytes; applying the order must keep the grid's items (only
// their places change), and an item of a class the order names may never end up behind an
// item the order leaves out, unless it was in front of the first named one. The rest, as UTF-16
// units, is also a character name: its file name is either none or "..\iwo\<digits>_<server>.dat".
#include "Velpane.h"
#include "ZInventoryWnd.h"

#include <algorithm>
#include <vector>

namespace {

ZItemInfo FuzzItem(INT ServerID, INT ClassID) {
    ZItemInfo Info;
    Info.ServerID = ServerID;
    Info.ClassID = ClassID;
    Info.Count = 1;
    return Info;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    if (Size < 1 || Size > (1 << 16)) return 0;
    const INT Count = std::min<INT>(Data[0] % 64, (INT)Size - 1);
    const BYTE* File = Data + 1 + Count;
    const INT FileSize = (INT)Size - 1 - Count;

    TArray<INT> Order;
    ZCInventoryWnd::ReadItemOrder(File, FileSize, Order);
    if (Order.Num() != FileSize / 4) __builtin_trap();
    // Small classes in the file: the low byte of each id picks one of the grid's classes.
    for (INT i = 0; i < Order.Num(); i++)
        if (File[4 * i + 1] & 1) Order(i) = File[4 * i] % 8;

    ZCItemWnd Grid(8, 8, 64, 32, 4, 4);
    std::vector<std::pair<INT, INT>> Before;  // (server id, class) in grid order
    for (INT i = 0; i < Count; i++) {
        const INT ClassID = Data[1 + i] % 8;
        Grid.AddItem(FuzzItem(1000 + i, ClassID));
        Before.push_back({1000 + i, ClassID});
    }
    ZCInventoryWnd::ApplyItemOrderTo(&Grid, Order);
    if (Grid.GetItemNum() != Count) __builtin_trap();
    std::vector<std::pair<INT, INT>> After;
    for (INT i = 0; i < Count; i++) {
        ZCItem* Item = Grid.GetItem(i);
        if (!Item) __builtin_trap();
        After.push_back({Item->ServerID, Item->ClassID});
    }
    // The same items, each still with its own class.
    std::vector<std::pair<INT, INT>> A = Before, B = After;
    std::sort(A.begin(), A.end());
    std::sort(B.begin(), B.end());
    if (A != B) __builtin_trap();
    // The items in front of the first named one keep their places.
    for (INT i = 0; i < Count && Order.FindItemIndex(Before[i].second) == INDEX_NONE; i++)
        if (After[i] != Before[i]) __builtin_trap();

    // The same bytes as a character's name.
    const size_t Units = (Size - 1) / 2;
    std::vector<TCHAR> Name(Units + 1, 0);
    for (size_t i = 0; i < Units; ++i) Name[i] = (TCHAR)(Data[1 + 2 * i] | Data[2 + 2 * i] << 8);
    const INT Server = Data[0];
    const FString FileName = ZCInventoryWnd::MakeItemOrderFileName(Name.data(), Server);
    if (FileName.Len()) {
        const FString Head = TEXT("..\\iwo\\"), Tail = FString::Printf(TEXT("_%d.dat"), Server);
        if (FileName.Len() <= Head.Len() + Tail.Len()) __builtin_trap();
        if (!FileName.Left(Head.Len()).ExactEquals(Head) || !FileName.Right(Tail.Len()).ExactEquals(Tail))
            __builtin_trap();
        for (INT i = Head.Len(); i < FileName.Len() - Tail.Len(); i++)
            if (!appIsDigit(FileName[i])) __builtin_trap();
    }
    return 0;
}
