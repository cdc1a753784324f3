// The quest journal's held counts (ZQuestHeldItems.h).
#include "ZQuestHeldItems.h"

INT CountHeldQuestItems(INT ClassID) {
    (void)ClassID;
    return 0;
}
