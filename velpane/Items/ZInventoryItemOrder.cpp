// ZCInventoryWnd: the item-order file. The server sends the inventory in its own order and
// new items come first, so the order the player gave the main grid is kept in a small file
// per character and server: written when the window hides (with items in the main grid) and
// when it is destroyed, read when it shows, and applied when the server's list has ended.
// Only the main grid takes part.
//
// File "..\iwo\<scrambled name>_<server>.dat": no header, one little-endian 32-bit class id
// per item of the main grid in display order (an unstackable class may come several times).
// The scrambled name is the character name in the system's code page, each byte combined
// with a key byte (one for even positions, one for odd), written as unsigned decimal numbers
// without a separator.
//
// The file is read only while it holds no more ids than the main grid holds items (250 ids,
// 1,000 bytes) and only from the game folder: a larger file, or one a link leads to outside
// the game folder, is refused with a log line and left as it is (the server's order stands,
// and the next save replaces the file with the grid's order).
//
// Whose file it is: the list and the file name belong to the character they were built for
// (m_ItemOrderOwner: name and server). The name is rebuilt whenever another character's
// items arrive, so one character's order is never applied to another's items nor written
// into another's file; and a main grid with no items never replaces a saved order.
#include "ZInventoryWnd.h"

#include <memory>

#include "Imm32.h"
#include "UnFile.h"
#include "User.h"
#include "ZConsoleWindow.h"

namespace {

// The key bytes the name is scrambled with. Any two fixed values serve; save and load must
// agree, and a file of an earlier release with other keys is simply not found.
constexpr BYTE ItemOrderKeyEven = 0x5A;
constexpr BYTE ItemOrderKeyOdd = 0xC3;
const TCHAR* const ItemOrderFolder = TEXT("..\\iwo");
constexpr INT ItemOrderIdBytes = 4;
// The largest file read: one id per item the main grid can hold.
constexpr INT ItemOrderMaxBytes = ZCInventoryWnd::GRID_MAX_ITEMS * ItemOrderIdBytes;

}  // namespace

FString ZCInventoryWnd::ScrambleName(const char* Bytes) {
    FString Out;
    for (INT i = 0; Bytes && Bytes[i]; i++) {
        const BYTE B = (BYTE)Bytes[i] ^ ((i % 2) == 0 ? ItemOrderKeyEven : ItemOrderKeyOdd);
        Out += FString::Printf(TEXT("%u"), (UINT)B);
    }
    return Out;
}

FString ZCInventoryWnd::MakeItemOrderFileName(const TCHAR* PlayerName, INT ServerNumber) {
    if (!PlayerName || !*PlayerName) return FString();
    // The conversion never writes past the buffer; a name that does not fit (or does not
    // convert) gets no file.
    char Bytes[ITEMORDER_NAME_BYTES] = {};
    if (WideCharToMultiByte(CP_ACP, 0, PlayerName, -1, Bytes, ITEMORDER_NAME_BYTES, nullptr, nullptr) <= 0) return FString();
    Bytes[ITEMORDER_NAME_BYTES - 1] = 0;
    return FString::Printf(TEXT("%s\\%s_%d.dat"), ItemOrderFolder, *ScrambleName(Bytes), ServerNumber);
}

void ZCInventoryWnd::ReadItemOrder(const BYTE* Data, INT Size, TArray<INT>& Out) {
    Out.Empty();
    if (!Data || Size < ItemOrderIdBytes) return;
    FBufferReader Reader(Data, Size);
    for (INT i = 0; i < Size / ItemOrderIdBytes; i++) {
        INT ClassID = 0;
        Reader << ClassID;
        Out.AddItem(ClassID);
    }
}

FString ZCInventoryWnd::CurrentItemOrderOwner() const {
    const User* Player = GetPlayer();
    if (!Player || Player->Name.IsEmpty() || !GConsoleWnd) return FString();
    return FString::Printf(TEXT("%s_%d"), *Player->Name, GConsoleWnd->m_VersionCheckValue);
}

void ZCInventoryWnd::LoadItemOrder() {
    guard(ZCInventoryWnd::LoadItemOrder);
    const User* Player = GetPlayer();
    if (!Player || !GConsoleWnd) return;
    m_ItemOrder.Empty();
    m_ItemOrderOwner = CurrentItemOrderOwner();
    m_ItemOrderFileName = MakeItemOrderFileName(*Player->Name, GConsoleWnd->m_VersionCheckValue);
    if (m_ItemOrderFileName.IsEmpty() || !GFileManager) return;
    FArchive* Reader = GFileManager->CreateFileReader(*m_ItemOrderFileName, FILEREAD_GameFolderOnly, GNull);
    if (!Reader) return;
    const INT Size = Reader->TotalSize();
    if (Size > ItemOrderMaxBytes) {
        GLog->Logf(TEXT("Inventory: the item-order file %s is %d bytes, more than the %d that %d items fill; its order "
                        "is not applied"),
                   *m_ItemOrderFileName, Size, ItemOrderMaxBytes, (INT)GRID_MAX_ITEMS);
    } else if (Size > 0) {
        BYTE Bytes[ItemOrderMaxBytes];
        Reader->Serialize(Bytes, Size);
        if (!Reader->IsError()) ReadItemOrder(Bytes, Size, m_ItemOrder);
    }
    Reader->Close();
    delete Reader;
    unguard;
}

void ZCInventoryWnd::SaveItemOrder() {
    guard(ZCInventoryWnd::SaveItemOrder);
    m_ItemOrder.Empty();
    for (INT i = 0; m_pMainGrid && i < m_pMainGrid->GetItemNum(); i++)
        if (ZCItem* Item = m_pMainGrid->GetItem(i)) m_ItemOrder.AddItem(Item->ClassID);
    // An empty main grid has no order to keep: the one saved before stays.
    if (m_ItemOrder.Num() == 0) return;
    // The grid holds the items of the character the name was built for; while another
    // character plays, that name is stale and nothing is written.
    const FString Current = CurrentItemOrderOwner();
    if (m_ItemOrderFileName.IsEmpty() || (Current.Len() && !Current.ExactEquals(m_ItemOrderOwner))) return;
    if (!GFileManager || !GFileManager->MakeDirectory(ItemOrderFolder, 0)) return;
    FArchive* Writer = GFileManager->CreateFileWriter(*m_ItemOrderFileName, FILEWRITE_EvenIfReadOnly, GNull);
    if (!Writer) return;
    for (INT i = 0; i < m_ItemOrder.Num(); i++) *Writer << m_ItemOrder(i);
    Writer->Close();
    delete Writer;
    unguard;
}

void ZCInventoryWnd::ApplyItemOrder() {
    guard(ZCInventoryWnd::ApplyItemOrder);
    if (!m_pMainGrid || m_pMainGrid->GetItemNum() == 0) return;
    // The list belongs to the character whose items just arrived: read again when another
    // character's list is in hand.
    const FString Current = CurrentItemOrderOwner();
    if (Current.Len() && !Current.ExactEquals(m_ItemOrderOwner)) LoadItemOrder();
    ApplyItemOrderTo(m_pMainGrid, m_ItemOrder);
    unguard;
}

// The items before the first one whose class the list names stay in front (new since the
// list was saved); from there, list position j takes the first item of its class found from
// grid position j on, swapped into the next place. Examples (capitals are classes):
//   grid B X A, list A B          -> A B X
//   grid X Y A B, list A B        -> X Y A B
//   grid C B A, list A Z C B      -> A C B   (Z is gone; B at list position 3 is not
//                                             searched: no grid position 3)
//   grid A1 B A2, list A A B      -> A1 A2 B
void ZCInventoryWnd::ApplyItemOrderTo(ZCItemWnd* Grid, const TArray<INT>& Order) {
    guard(ZCInventoryWnd::ApplyItemOrderTo);
    const INT Count = Grid ? Grid->GetItemNum() : 0;
    if (Count == 0) return;
    auto ClassAt = [Grid](INT i) {
        ZCItem* Item = Grid->GetItem(i);
        return Item ? Item->ClassID : -1;
    };
    INT K = Count;
    for (INT i = 0; i < Count && K == Count; i++)
        if (Order.FindItemIndex(ClassAt(i)) != INDEX_NONE) K = i;
    for (INT J = 0; J < Order.Num(); J++) {
        if (J >= Count) continue;
        for (INT M = J; M < Count && K < Count; M++) {
            if (ClassAt(M) != Order(J)) continue;
            if (M != K) {
                // The cells keep their item objects; only the contents change places.
                std::unique_ptr<ZCItem> Temp(new ZCItem());
                Temp->CopyItemInfo(Grid->GetItem(K));
                Grid->GetItem(K)->CopyItemInfo(Grid->GetItem(M));
                Grid->GetItem(M)->CopyItemInfo(Temp.get());
            }
            K++;
            break;
        }
    }
    unguard;
}
