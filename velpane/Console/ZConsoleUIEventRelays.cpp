// The game events the console window only passes on to the scripts (rows of
// ZConsoleRelays.inl), the raid-record request, the automatic-shot switch and two small
// tables (rank words, automatically usable items). The plain request forwarders are rows of
// ZConsoleForwarders.inl.
#include "EngineGlobals.h"
#include "GameData.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "XMLUIManager.h"
#include "ZConsoleWindow.h"
#include "ZConsoleShortcutViews.h"

// ---- UI-event relays -----------------------------------------------------------------------
// ExecuteUIEventWithStack and ExecuteUIEvent ask the XML UI manager and raise nothing without
// one, so a relay is harmless when the XML interface failed to start.

#define CONSOLE_RELAY(Op, EventId) \
    INT ZConsoleWnd::Op(Q5ParamStack* Stack) { return Stack ? ExecuteUIEventWithStack(EventId, Stack) : 0; }
#define CONSOLE_RELAY_EMPTY(Op, EventId) \
    INT ZConsoleWnd::Op() { return ExecuteUIEvent(EventId); }
#include "ZConsoleRelays.inl"
#undef CONSOLE_RELAY_EMPTY
#undef CONSOLE_RELAY

INT ZConsoleWnd::OnExAutoSoulShot(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnExAutoSoulShot);
    if (!Stack) return 0;
    const INT ItemClassID = Stack->Top();
    const INT bOn = Stack->Top();
    // The switch is the server's: every slot of the class takes it as its automatic-use
    // flag, which EquipAutoSpirit reads; without the hot bar the answer is the value sent.
    if (m_pShortcutItemManager) return m_pShortcutItemManager->SetAutoSoulShot(ItemClassID, bOn);
    return bOn;
    unguard;
}

// ---- Raid record ---------------------------------------------------------------------------

void ZConsoleWnd::RequestRaidRecord() {
    guard(ZConsoleWnd::RequestRaidRecord);
    if (GIsOnlyQ5Console) {
        if (!m_pXMLUIManager) return;
        XMLUIManager::PrintErrorMsg(TEXT("Network not found"));
        Q5ParamStack Stack(10);
        Stack.PushBack(0);
        ExecuteUIEventWithStack(10, &Stack);
        return;
    }
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return;
    // The record is asked for with the raid-record item the player carries (0 when none).
    Q5ParamStack Stack(10);
    Stack.PushBack(GetInventoryServerIDByClassID(RAID_RECORD_ITEM_CLASS));
    Net->NetRaidRecord(&Stack);
    unguard;
}

// ---- Rank words and automatically usable items -------------------------------------------

FString ZConsoleWnd::GetUserRankText(INT Rank) {
    // System string 1387 belongs to no rank.
    static const INT RankStrings[] = {1385, 1386, 1388, 1389, 1390, 1391, 1392, 1393, 1394};
    if (Rank < 0 || Rank >= (INT)(sizeof(RankStrings) / sizeof(RankStrings[0]))) return FString();
    const TCHAR* Text = GQ5GameData.GetSystemString(RankStrings[Rank]);
    return Text ? FString(Text) : FString();
}

INT ZConsoleWnd::IsAutoUseItem(INT ItemClassID) {
    // Inclusive class-id ranges: the shots and potions the hot-bar may use by itself.
    static const struct {
        INT First, Last;
    } AutoUseRanges[] = {
        {1463, 1467}, {1835, 1835}, {2509, 2514}, {3947, 3952},
        {5789, 5790}, {6535, 6540}, {6645, 6647},
    };
    for (const auto& Range : AutoUseRanges)
        if (ItemClassID >= Range.First && ItemClassID <= Range.Last) return 1;
    return 0;
}
