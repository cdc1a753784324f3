// ZConsoleWnd, continued: the manor events. The manor list is kept by the console (the
// manor windows read it); the other events hand their stacks to one window of the in-game
// root each (ZConsoleManorViews.h), and a missing window drops them.
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZConsoleManorViews.h"
#include "ZConsoleWindow.h"

namespace {

template <class T> T* ManorEventWindow(ZConsoleWnd* Console, INT Row) {
    ZCConsole* Root = Console->GetInGameConsole();
    return Root ? dynamic_cast<T*>(Root->GetWnd(Row)) : nullptr;
}

Q5ParamStack ManorEventCopy(Q5ParamStack* Stack) {
    Q5ParamStack Copy(*Stack);
    Copy.Restart();
    return Copy;
}

template <class T, class F> void ManorEventPass(ZConsoleWnd* Console, INT Row, Q5ParamStack* Stack, F Call) {
    if (!Stack) return;
    if (T* View = ManorEventWindow<T>(Console, Row)) {
        Q5ParamStack S = ManorEventCopy(Stack);
        Call(View, &S);
    }
}

}  // namespace

void ZConsoleWnd::OnSendManorList(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnSendManorList);
    m_ManorList.Empty();
    if (!Stack) return;
    Q5ParamStack S = ManorEventCopy(Stack);
    if (S.GetKind(S.GetReadIndex()) != PK_Int) return;
    const INT Count = S.Top();
    for (INT i = 0; i < Count; i++) {
        if (S.GetKind(S.GetReadIndex()) != PK_Int || S.GetKind(S.GetReadIndex() + 1) != PK_String) return;
        FManorEntry Entry;
        Entry.ManorID = S.Top();
        Entry.Name = S.TopString();
        m_ManorList.AddItem(Entry);
    }
    unguard;
}

void ZConsoleWnd::OnShowSeedInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowSeedInfo);
    ManorEventPass<ZConsoleManorInfo>(this, CWND_ManorInfo, Stack,
                                      [](ZConsoleManorInfo* V, Q5ParamStack* S) { V->OnShowSeedInfo(S); });
    unguard;
}

void ZConsoleWnd::OnShowCropInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowCropInfo);
    ManorEventPass<ZConsoleManorInfo>(this, CWND_ManorInfo, Stack,
                                      [](ZConsoleManorInfo* V, Q5ParamStack* S) { V->OnShowCropInfo(S); });
    unguard;
}

void ZConsoleWnd::OnShowManorDefaultInfo(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowManorDefaultInfo);
    ManorEventPass<ZConsoleManorInfo>(this, CWND_ManorInfo, Stack,
                                      [](ZConsoleManorInfo* V, Q5ParamStack* S) { V->OnShowManorDefaultInfo(S); });
    unguard;
}

void ZConsoleWnd::OnShowSeedSetting(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowSeedSetting);
    ManorEventPass<ZConsoleManorSetting>(this, CWND_ManorSeedSetting, Stack,
                                         [](ZConsoleManorSetting* V, Q5ParamStack* S) { V->OnShowSetting(S); });
    unguard;
}

void ZConsoleWnd::OnShowCropSetting(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowCropSetting);
    ManorEventPass<ZConsoleManorSetting>(this, CWND_ManorCropSetting, Stack,
                                         [](ZConsoleManorSetting* V, Q5ParamStack* S) { V->OnShowSetting(S); });
    unguard;
}

void ZConsoleWnd::OnShowSellCropList(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowSellCropList);
    ManorEventPass<ZConsoleManorCropSale>(this, CWND_ManorCropSell, Stack,
                                          [](ZConsoleManorCropSale* V, Q5ParamStack* S) { V->OnShowSellCropList(S); });
    unguard;
}

void ZConsoleWnd::OnShowProcureCropDetail(Q5ParamStack* Stack) {
    guard(ZConsoleWnd::OnShowProcureCropDetail);
    ManorEventPass<ZConsoleManorSaleDetail>(
        this, CWND_ManorCropSellChange, Stack,
        [](ZConsoleManorSaleDetail* V, Q5ParamStack* S) { V->OnShowProcureCropDetail(S); });
    unguard;
}
