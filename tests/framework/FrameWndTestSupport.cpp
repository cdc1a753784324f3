/*
 * Builds the fixture for the frame-window tests. SetUp registers the "Interface" script package
 * before the base fixture starts, then adopts a 640 x 480 root named "Console" and makes it the
 * console's m_pConsole. The package's loader declares six script classes whose events all append
 * "<class>:<Event>(<args>)" to EventLog(). Frame() builds ZCSTestFrame windows under that root or
 * under a given parent. TearDown runs in the reverse order: base fixture first, then the package
 * is unregistered and garbage is collected.
 */
#include "FrameWndTestSupport.h"

#include "UIEvents.h"
#include "UnScript.h"
#include "VirtualMain.h"
#include "XMLUIManager.h"

IMPLEMENT_CLASS_FULL(ZCSTestFrame, ZCFrameWnd, 0, TEXT("VelpaneTests"), &ZCSTestFrame::InternalConstructor)

void ZCSTestFrame::Clear() { EventLog().push_back(ToUtf8(GetWindowName()) + ":Clear"); }

namespace {

// Logs "<class>:<Event>(<args>)".
void InterfaceRecordBody(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    // The event name is read from the function node being run, so this one body serves every event
    // declared with it; the class comes from Self.
    const std::string Event = ToUtf8(Stack.Node->GetName());
    const std::string Args = FormatScriptArgs(Stack);
    EventLog().push_back(ToUtf8(Self->GetClass()->GetName()) + ":" + Event + "(" + Args + ")");
}

void LoadInterfaceTestScripts(UPackage* Package) {
    const TCHAR* Pkg = Package->GetName();
    DeclareUIScriptEvents(UUIScript::StaticClass());
    for (const TCHAR* Name : {TEXT("StateWndA"), TEXT("StateWndB"), TEXT("TestFrame"), TEXT("TestFrame_j"),
                              TEXT("TestFrame_k"), TEXT("DrawerScript")}) {
        UClass* C = new UClass(Name, Pkg, UUIScript::StaticClass(), sizeof(UUIScript), nullptr);
        for (INT i = 0; i < UI_EVENT_COUNT; i++) {
            // Only events that UUIScript declares as its own functions are redeclared; a missing
            // one is skipped. Each copy keeps the base's parameter list, so FormatScriptArgs reads
            // arguments the same way for all six classes.
            UFunction* Base = UUIScript::StaticClass()->FindOwnFunction(FName(GetUIEventName(i), FNAME_Intrinsic));
            if (!Base) continue;
            TArray<FScriptParam> Params = Base->Params;
            DeclareScriptFunction(C, GetUIEventName(i), FUNC_Event, Params, &InterfaceRecordBody);
        }
    }
}

}  // namespace

void RegisterInterfaceTestScripts() { RegisterScriptPackage(TEXT("Interface"), &LoadInterfaceTestScripts); }

void UnregisterInterfaceTestScripts() { UnregisterScriptPackage(TEXT("Interface")); }

void FFrameWndTest::SetUp() {
    RegisterInterfaceTestScripts();
    FWndTest::SetUp();
    GLanguageType = 1;
    InGameRoot = new ZCWnd();
    InGameRoot->SetWindowName(TEXT("Console"));
    InGameRoot->m_Rect = ZCRect(0, 0, 640.f, 480.f);
    // AdoptTopWindow's return replaces the pointer, so InGameRoot always holds what the root
    // actually kept.
    InGameRoot = Root()->AdoptTopWindow(InGameRoot, ZWS_SHOW | ZWS_NOHIT);
    Console->m_pConsole = InGameRoot;
    // Cleared after set-up, so each test's log and history start with its own events only.
    EventLog().clear();
    appClearLogHistory();
}

void FFrameWndTest::TearDown() {
    FWndTest::TearDown();
    InGameRoot = nullptr;
    UnregisterInterfaceTestScripts();
    UObject::CollectGarbage();
}

ZCSTestFrame* FFrameWndTest::Frame(const char* Name, const char* Script, DWORD Style, INT X, INT Y, INT W, INT H,
                                   ZCWnd* Parent, const char* BackTexture) {
    ZCSTestFrame* Wnd = new ZCSTestFrame(appFromUTF8(BackTexture), appFromUTF8(Script));
    Wnd->SetWindowName(appFromUTF8(Name));
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    Wnd->SetXMLWnd(1);
    ZCWnd* P = Parent ? Parent : InGameRoot;
    // A refused adoption returns null from Frame; only frames under the in-game root, not under a
    // given parent, are entered in the XML manager's window map.
    if (!(Wnd = P->AdoptChild(Wnd, Style))) return nullptr;
    if (!Parent) Console->m_pXMLUIManager->AddWindow(appFromUTF8(Name), Wnd);
    return Wnd;
}
