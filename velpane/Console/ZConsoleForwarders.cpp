// The console window's request forwarders: the rows of ZConsoleForwarders.inl, and the few
// requests with logic of their own (hot-bar deletion, picking up the nearest item, builder
// commands typed as text, tutorial-event acknowledgements). The module never builds a
// packet: the network handler does.
#include "Engine.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsoleWindow.h"
#include "ZItem.h"
#include "ZOptionManager.h"

namespace {

// Texts from windows and scripts may be null; the handler always gets a text.
inline const TCHAR* ConsoleFwdText(const TCHAR* Text) { return Text ? Text : TEXT(""); }

}  // namespace

#define CONSOLE_FORWARD(Op, NetOp, Params, Args)      \
    INT ZConsoleWnd::Op Params {                      \
        UQ5NetworkHandler* Net = GetNetworkHandler(); \
        return Net ? Net->NetOp Args : 0;             \
    }
#define CONSOLE_FORWARD_STACK(Op, NetOp)              \
    INT ZConsoleWnd::Op(Q5ParamStack* Stack) {        \
        UQ5NetworkHandler* Net = GetNetworkHandler(); \
        return Net && Stack ? Net->NetOp(Stack) : 0;  \
    }
#include "ZConsoleForwarders.inl"
#undef CONSOLE_FORWARD_STACK
#undef CONSOLE_FORWARD

INT ZConsoleWnd::RequestShortCutDel(Q5ParamStack* Stack) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net || !Stack) return 0;
    // A locked hot-bar keeps its shortcuts: the deletion is not even asked for.
    UBOOL bLocked = 0;
    if (m_pOptionManager && m_pOptionManager->GetOptionBool(TEXT("Game"), TEXT("IsLockShortcutWnd"), bLocked) &&
        bLocked)
        return 0;
    return Net->NetShortCutDel(Stack);
}

INT ZConsoleWnd::RequestPickUpNearestItem(INT Radius, INT Mode) {
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    const INT ObjectID = Net->NetFindNearestObject((FLOAT)Radius, Mode);
    if (!ObjectID) return 0;
    return Net->NetPickUp(ObjectID);
}

INT ZConsoleWnd::SendBypassBuildCmd(FString Text) {
    Q5ParamStack Stack(10);
    Stack.PushBack(Text);
    return RequestBuilderCommand(&Stack);
}

INT ZConsoleWnd::AckTutorialEvent(DWORD Bit) {
    // One event at a time: zero or several bits name no single event.
    if (Bit == 0 || (Bit & (Bit - 1)) != 0) return 0;
    if (!(m_TutorialEventMask & Bit)) return 0;
    UQ5NetworkHandler* Net = GetNetworkHandler();
    if (!Net) return 0;
    m_TutorialEventMask &= ~Bit;
    return Net->NetAckTutorialEvent((INT)Bit);
}
