// The rules both private stores share: the price band a price must keep around the item's
// reference price before a deal goes through unasked, the total limit of a store's list,
// and the general dialogs the stores' moves ask through.
#pragma once

#include "Velpane.h"

class ZCItem;
class ZCItemWnd;
class ZCWndHandle;

namespace PrivateStore {

enum : INT {
    TOTAL_LIMIT = 2000000000,  // the most a store's list may be worth
    COUNT_MESSAGE = 72,
    BAND_MESSAGE = 569,        // "the price is far from the usual one"
    COUNT_REFUSED = 1036,      // more than the row holds
    CLOSE_SOUND = 6,
    PRESS_SOUND = 3,
};
constexpr DWORD MessageColor = 0xFFDCDCDC;

// r / 5 < p < 5 r for a reference price r above 0; any price without one. In 64 bits: 5 r
// never wraps into a band that lets a far price through.
UBOOL InPriceBand(INT Price, INT ReferencePrice);

// Whether the store's list, with Count of ClassID at Price added (the rows of that class
// taken at the new price), stays within the limit. 64-bit throughout.
UBOOL CheckTotalLimit(const ZCItemWnd* StoreGrid, INT ClassID, SQWORD Count, INT Price);

// A general dialog of a store: its request, owner, message (with the item's name), whether
// it reads a number (and checks it against the money limit), the class id it carries (-1
// none) and the number its all key enters (0 none).
struct FDialog {
    INT DialogID = 0;
    INT Message = 0;
    ZCWndHandle* Owner = nullptr;
    UBOOL bEdit = 1;
    UBOOL bMoney = 0;
    INT ClassID = -1;
    INT CountValue = 0;
    const TCHAR* ItemName = nullptr;
    const TCHAR* StartText = nullptr;  // a text dialog's starting text
    INT EditType = 3;
};
void ShowDialog(const FDialog& D);

// The player's own store message (empty when none).
FString GetPlayerStoreMessage();

}  // namespace PrivateStore
