// The console window's request operations that do more than forward (the plain forwarders
// are rows of ZConsoleForwarders.inl).
#include "Engine.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"

// Null when there is no engine; each request below then returns 0 without sending anything.
UQ5NetworkHandler* ZConsoleWnd::GetNetworkHandler() const { return m_Engine ? m_Engine->NetworkHandler : nullptr; }

INT ZConsoleWnd::RequestUseItem(INT ItemServerID) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    // Room for ten cells, though only two are pushed here: the item's server ID first, then the
    // PK-mode flag.
    Q5ParamStack Stack(10);
    Stack.PushBack(ItemServerID);
    Stack.PushBack(IsPKMode());
    return Net->NetUseItem(&Stack);
}

INT ZConsoleWnd::RequestDestroyItem(const ZCItemRequestInfo& I) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    // The fields are passed by position, so their order must match the handler's parameter list.
    return Net->NetDestroyItem(I.ItemType, I.ServerID, I.ClassID, I.Count, I.Value1, I.Value2, I.BodyPart,
                               I.ItemValue17, I.Equipped, I.Enchant, I.ItemValue12, I.Value3);
}

INT ZConsoleWnd::RequestDropItem(const ZCItemRequestInfo& I, FLOAT X, FLOAT Y, FLOAT Z) {
    guard(ZConsoleWnd::RequestDropItem);
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    // The same twelve fields in the same order as the destroy request, followed by the drop
    // position.
    return Net->NetDropItem(I.ItemType, I.ServerID, I.ClassID, I.Count, I.Value1, I.Value2, I.BodyPart, I.ItemValue17,
                            I.Equipped, I.Enchant, I.ItemValue12, I.Value3, X, Y, Z);
    unguard;
}
