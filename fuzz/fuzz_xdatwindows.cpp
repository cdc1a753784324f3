// interface.xdat as far as its windows: the input is the archive's payload (the fuzzer need
// not make checksums; the header around it is made good), read into the started console's
// definition set, and when it reads back the windows, constants, key bindings and default
// places are made, ticked, painted, reset to their default places, and taken down again.
// Nothing may crash, hang or leak, and no window may be left registered.
#include "FuzzConsoleWorld.h"
#include "XMLDataManager.h"
#include "XMLUIManager.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzConsoleWorld& World = *new FFuzzConsoleWorld("xdatwindows");
    if (Size > (1 << 20)) return 0;
    FFuzzConsoleWorld::FFuzzFolder In(World);
    XMLUIManager* Manager = World.Console->m_pXMLUIManager;
    if (!Manager) __builtin_trap();
    XMLDataManager* Set = Manager->GetDataManager();
    TArray<BYTE> Payload, Whole;
    Payload.Add((INT)Size);
    if (Size) appMemcpy(Payload.GetData(), Data, (INT)Size);
    XMLDataManager::WrapPayload(Payload, Whole);
    const INT Before = (INT)World.Console->GetVirtualWndMain()->GetRegisteredCount();
    if (Set->LoadXdatBytes(Whole)) {
        Manager->CreateWindows();
        World.Frame();
        World.Console->DefaultPosition();
        World.Frame();
    }
    Manager->DestroyWindows();
    Set->DestroyUIData();
    if ((INT)World.Console->GetVirtualWndMain()->GetRegisteredCount() != Before) __builtin_trap();
    return 0;
}
