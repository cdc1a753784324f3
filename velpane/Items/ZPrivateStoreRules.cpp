// The private stores' shared rules (ZPrivateStoreRules.h).
#include "ZPrivateStoreRules.h"

#include "User.h"
#include "ZCommerceItemWnd.h"
#include "ZConsoleWindow.h"
#include "ZDialogBox.h"
#include "ZItem.h"

namespace PrivateStore {

UBOOL InPriceBand(INT Price, INT ReferencePrice) {
    if (ReferencePrice < 1) return 1;
    const SQWORD P = Price, R = ReferencePrice;
    return R / 5 < P && P < 5 * R;
}

UBOOL CheckTotalLimit(const ZCItemWnd* StoreGrid, INT ClassID, SQWORD Count, INT Price) {
    if (Count < 0) return 0;
    // Counts are held to 32 bits and prices to 31, so each product fits 64 bits. The rows the
    // server lists in the store come with its counts and prices unchecked, so their sum is kept
    // in 128 bits: it cannot wrap back under the limit.
    const SQWORD Added = (SQWORD)Price * Count;
    if (Added < 0 || Added > TOTAL_LIMIT) return 0;
    __int128 Total = 0;
    for (INT i = 0; StoreGrid && i < StoreGrid->m_Items.Num(); i++) {
        const ZCItem* Row = StoreGrid->m_Items(i);
        if (!Row) continue;
        const SQWORD Chosen = (SQWORD)(DWORD)(ZCCommerceItemWnd::GetChosenCount(Row) & 0xFFFFFFFFll);
        Total += Chosen * (SQWORD)(Row->ClassID == ClassID ? Price : Row->Price);
    }
    const __int128 Sum = Added + Total;
    return Sum >= 0 && Sum <= TOTAL_LIMIT;
}

void ShowDialog(const FDialog& D) {
    if (!GConsoleWnd) return;
    ZCDialogBoxInfo Info;
    Info.DialogID = D.DialogID;
    Info.EditType = D.EditType;
    Info.OwnerHandle = D.Owner;
    Info.UseFirstDialog = 1;
    Info.EditMode = D.bEdit ? 1 : 0;
    Info.UseLargeLimit = D.bMoney ? 1 : 0;
    Info.SetSystemMessage(D.Message);
    if (D.ItemName) Info.SetMessageParams(D.ItemName, nullptr, nullptr);
    if (D.ClassID >= 0) {
        Info.SetReserved(D.ClassID, 0, 0);
        Info.LimitClassID = D.ClassID;
    }
    Info.MaxCount = D.CountValue;
    if (D.StartText) Info.SetDefaultEditText(D.StartText);
    GConsoleWnd->ShowDialogBox(Info);
}

FString GetPlayerStoreMessage() {
    User* Player = GConsoleWnd ? GConsoleWnd->GetPlayerInfo() : nullptr;
    return Player ? Player->StoreMessage : FString();
}

}  // namespace PrivateStore
