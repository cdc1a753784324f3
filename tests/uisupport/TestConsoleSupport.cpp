/*
 * Provides the console-test doubles: ZCHNTestWnd and the RecordScript event handler both append to
 * one shared event log, and ScriptTags maps each script made by MakeTestScript to the name its
 * lines carry. LoadTestScripts is the loader of the "HNTestScripts" package. It builds
 * RecordScript with a logging override for each event UIScript declares, and QuietScript with
 * none. FConsoleTest::SetUp registers that package, then starts an engine and a console; TearDown
 * destroys the tracked windows, the console and the engine before unregistering the package and
 * clearing the tags. The free helpers turn page text, network requests, log history and recorded
 * canvas calls into strings or bytes a test can compare.
 */
#include "TestConsoleSupport.h"

#include <filesystem>
#include <map>

#include "UnCanvas.h"
#include "UnNetwork.h"
#include "ZGDevice.h"
#include "UnParamStack.h"
#include "UnParamStackObject.h"
#include "UnScript.h"
#include "UnWorld.h"
#include "Imm32.h"
#include "WinMessages.h"

IMPLEMENT_CLASS_FULL(ZCHNTestWnd, ZCWnd, 0, TEXT("VelpaneTests"), &ZCHNTestWnd::InternalConstructor)

std::function<void(UUIScript*, const std::string&)> GScriptHook;

// A function-local static, so every caller shares one log and it exists on first use;
// FConsoleTest::SetUp clears it, so entries from one test do not reach the next.
std::vector<std::string>& EventLog() {
    static std::vector<std::string> Log;
    return Log;
}

std::string ToUtf8(const FString& S) { return appToUTF8(S); }

namespace {

// Filled by MakeTestScript and emptied by UnregisterTestScripts, so its keys last from SetUp's
// registration to TearDown.
std::map<const UUIScript*, std::string>& ScriptTags() {
    static std::map<const UUIScript*, std::string> Tags;
    return Tags;
}

// Only these messages are logged by ZCHNTestWnd::WindowProc; for any other message the null result
// makes it skip logging and just forward.
const char* MessageName(UINT Msg) {
    switch (Msg) {
        case WM_TIMER: return "WM_TIMER";
        case WM_Q5_DRAGLEAVE: return "DRAGLEAVE";
        case WM_Q5_LOAD: return "LOAD";
        case WM_Q5_XMLLOAD: return "XMLLOAD";
        case WM_Q5_TICK: return "TICK";
        case WM_Q5_LANGCHANGE: return "LANGCHANGE";
        case WM_KEYDOWN: return "WM_KEYDOWN";
        case WM_KEYUP: return "WM_KEYUP";
        default: return nullptr;
    }
}

}  // namespace

// Each P_GET_ macro consumes the next parameter from Stack, so the parameters are read strictly in
// declaration order and P_FINISH comes only after the loop. Example: Int 3, String "ok", Struct
// {Name "Sword", ClassID 57} gives "3,ok,Sword/57".
std::string FormatScriptArgs(FFrame& Stack, UParamStack** OutParams) {
    std::string Args;
    for (const FScriptParam& P : Stack.Node->Params) {
        // The caller passes no value for the return parameter, so there is nothing to read for it.
        if (P.Flags & CPF_ReturnParm) continue;
        if (!Args.empty()) Args += ",";
        switch (P.Type) {
            case ST_Int: {
                P_GET_INT(V);
                Args += std::to_string(V);
                break;
            }
            case ST_Byte: {
                P_GET_BYTE(V);
                Args += std::to_string((int)V);
                break;
            }
            case ST_String: {
                P_GET_STR(V);
                Args += ToUtf8(V);
                break;
            }
            case ST_Object: {
                P_GET_OBJECT(UParamStack, V);
                // With several object parameters, OutParams ends up holding the last one read.
                if (OutParams) *OutParams = V;
                Args += V ? "stack" : "null";
                break;
            }
            case ST_Struct: {
                P_GET_STRUCT(FItemInfo, V);
                Args += ToUtf8(V.Name) + "/" + std::to_string(V.ClassID);
                break;
            }
            default: Args += "?"; break;
        }
    }
    P_FINISH;
    return Args;
}

namespace {

// A RecordScript handler: logs "tag:Event(arg, ...)". OnEvent reads two ints from the
// shared parameter stack, before and after the hook.
void RecordBody(UObject* Self, FFrame& Stack, void* Result) {
    (void)Result;
    // RecordBody is only declared on RecordScript, a UUIScript subclass, so Self is always a
    // script.
    UUIScript* Script = (UUIScript*)Self;
    const std::string Event = ToUtf8(Stack.Node->GetName());
    UParamStack* Params = nullptr;
    const std::string Args = FormatScriptArgs(Stack, &Params);
    // First is read before the hook and Second after it, so the line shows what the hook left on
    // the shared stack. Here the hook runs before the line is logged, so anything it logs comes
    // first.
    if (Event == "OnEvent" && Params) {
        INT First = 0, Second = 0;
        FScriptCall(Params, TEXT("GetInt")).Invoke(&First);
        if (GScriptHook) GScriptHook(Script, Event);
        FScriptCall(Params, TEXT("GetInt")).Invoke(&Second);
        EventLog().push_back(ScriptTag(Script) + ":" + Event + "(" + Args + "," + std::to_string(First) + "," +
                             std::to_string(Second) + ")");
        return;
    }
    // For every other event the line is logged first and the hook runs after, so entries caused by
    // the hook follow it.
    EventLog().push_back(ScriptTag(Script) + ":" + Event + "(" + Args + ")");
    if (GScriptHook) GScriptHook(Script, Event);
}

void LoadTestScripts(UPackage* Package) {
    const TCHAR* Pkg = Package->GetName();
    UClass* Record = new UClass(TEXT("RecordScript"), Pkg, UUIScript::StaticClass(), sizeof(UUIScript), nullptr);
    // Overrides with the parameters the events are declared with on UIScript.
    UUIScript::StaticClass();
    // The base events must be declared on UIScript first: their parameter lists are looked up and
    // copied below, and an event with no function of its own there is skipped.
    DeclareUIScriptEvents(UUIScript::StaticClass());
    for (INT i = 0; i < UI_EVENT_COUNT; i++) {
        UFunction* Base = UUIScript::StaticClass()->FindOwnFunction(FName(GetUIEventName(i), FNAME_Intrinsic));
        if (!Base) continue;
        TArray<FScriptParam> Params = Base->Params;
        // The copied list gives the override the same parameters as the base event, in the order
        // FormatScriptArgs reads them.
        DeclareScriptFunction(Record, GetUIEventName(i), FUNC_Event, Params, &RecordBody);
    }
    // QuietScript declares no functions, so none of the events has an override on it.
    new UClass(TEXT("QuietScript"), Pkg, UUIScript::StaticClass(), sizeof(UUIScript), nullptr);
}

}  // namespace

// Registers LoadTestScripts as the loader for the package name that MakeTestScript's class paths
// start with.
void RegisterTestScripts() { RegisterScriptPackage(TEXT("HNTestScripts"), &LoadTestScripts); }

void UnregisterTestScripts() {
    // The tags are dropped before the package goes, so no script pointer is carried into the next
    // test's lookups.
    ScriptTags().clear();
    UnregisterScriptPackage(TEXT("HNTestScripts"));
}

// Returns null when the class cannot be loaded, for example an unknown class name or the package
// not registered. Only a constructed object gets a tag.
UUIScript* MakeTestScript(const TCHAR* ClassName, const std::string& Tag) {
    UClass* C = UObject::StaticLoadClass(UUIScript::StaticClass(), nullptr,
                                         *(FString(TEXT("HNTestScripts.")) + ClassName));
    if (!C) return nullptr;
    UUIScript* S = (UUIScript*)UObject::StaticConstructObject(C);
    if (S) ScriptTags()[S] = Tag;
    return S;
}

std::string ScriptTag(UUIScript* Script) {
    auto It = ScriptTags().find(Script);
    // Scripts not made by MakeTestScript show as "?".
    return It == ScriptTags().end() ? std::string("?") : It->second;
}

// Logs each named message as "who:NAME", with WParam added for timer and key messages: tag "A" and
// timer id 7 give "A:WM_TIMER(7)". A set OnTimerHook consumes the timer: it returns 1 and
// ZCWnd::WindowProc does not see it.
INT ZCHNTestWnd::WindowProc(UINT Msg, WPARAM WParam, LPARAM LParam) {
    if (const char* Name = MessageName(Msg)) {
        const std::string Who = Tag.empty() ? ToUtf8(GetWindowName()) : Tag;
        std::string Line = Who + ":" + Name;
        if (Msg == WM_TIMER || Msg == WM_KEYDOWN || Msg == WM_KEYUP) Line += "(" + std::to_string((INT)WParam) + ")";
        EventLog().push_back(Line);
        if (Msg == WM_TIMER && OnTimerHook) {
            OnTimerHook(this, (INT)WParam);
            return 1;
        }
    }
    return ZCWnd::WindowProc(Msg, WParam, LParam);
}

// Only logs the paint and returns 1; nothing is drawn on Device.
INT ZCHNTestWnd::OnPaint(ZCGDevice* Device) {
    (void)Device;
    EventLog().push_back((Tag.empty() ? ToUtf8(GetWindowName()) : Tag) + ":PAINT");
    return 1;
}

// ---- FConsoleTest ------------------------------------------------------------------------

void FConsoleTest::SetUp() {
    FVelpaneTest::SetUp();
    GEngineGlobals.Reset();
    PlatformResetIMM();
    appEngineStartup();
    EventLog().clear();
    GScriptHook = nullptr;
    // The script package is registered before the engine and console are made, and the log and
    // hook are reset first.
    RegisterTestScripts();

    // The game engine: the developer viewers' world controls reach its commands.
    Engine = ConstructObject<UGameEngine>();
    Engine->AddToRoot();
    Engine->Init(640, 480, CANVAS_Recording, 1, 1);
    Console = ConstructObject<ZConsoleWnd>();
    Console->AddToRoot();
    GQ5Console = Console;
    Engine->Console = Console;
    // A root that is taken down at once is made without its game windows (the XML-only
    // mode's root): making them all is most of a test's time under the sanitizers.
    const UBOOL bBareRoot = !bKeepInGameRoot || bInGameRootMadeAgain;
    if (bBareRoot) GIsOnlyXMLUI = 1;
    const INT bStarted = Console->Init(Engine);
    if (bBareRoot) GIsOnlyXMLUI = 0;
    // A failed start ends the fixture here, before any test body runs.
    ASSERT_EQ(bStarted, 1);
    if (!bKeepInGameRoot) {
        Console->DestroyInGameRootWnd();
        // Start-up enters the log-on state; the areas below the console count their state
        // changes from none.
        Console->GetUIGameStateManager().DestroyState();
        // Replaces the log-on state start-up entered with the pre-state, so state counts below the
        // console start from none.
        Console->GetUIGameStateManager().CreatePreState();
    }
}

// The hook is cleared first so no handler run during teardown calls back into the test. The list
// is swapped out so DestroyTopWnd's erase works on an emptied vector. Windows go before the
// console, and the console before the engine. The scripts are unregistered only after the objects
// that could hold them are destroyed.
void FConsoleTest::TearDown() {
    GScriptHook = nullptr;
    std::vector<ZCHNTestWnd*> Owned;
    Owned.swap(TopWindows);
    for (ZCHNTestWnd* Wnd : Owned) DestroyTopWnd(Wnd);
    if (Console) {
        Console->Finalize();
        Console->RemoveFromRoot();
        Console->ConditionalDestroy();
        // The global is cleared only while it still points at this console.
        if (GQ5Console == Console) GQ5Console = nullptr;
        Console = nullptr;
    }
    if (Engine) {
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        Engine = nullptr;
    }
    UnregisterTestScripts();
    UObject::CollectGarbage();
    PlatformResetIMM();
    GEngineGlobals.Reset();
    FVelpaneTest::TearDown();
}

// Wnd takes AdoptTopWindow's result: null when the root refused (and deleted) it, and then it is
// not tracked. With no started console, the window is tracked unregistered and deleted at
// TearDown.
ZCHNTestWnd* FConsoleTest::NewTopWnd(const TCHAR* Name, INT X, INT Y, INT W, INT H, DWORD Style) {
    ZCHNTestWnd* Wnd = new ZCHNTestWnd();
    Wnd->SetWindowName(Name);
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    // Without a started console the window stays unregistered (the test still owns it); a
    // window the root refuses is deleted by it.
    if (Console && Console->m_pVirtualWndMain) Wnd = Console->m_pVirtualWndMain->AdoptTopWindow(Wnd, Style);
    if (Wnd) TopWindows.push_back(Wnd);
    return Wnd;
}

ZCHNTestWnd* FConsoleTest::NewChildWnd(ZCWnd* Parent, const TCHAR* Name, INT X, INT Y, INT W, INT H, DWORD Style) {
    ZCHNTestWnd* Wnd = new ZCHNTestWnd();
    Wnd->SetWindowName(Name);
    Wnd->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    // Not tracked: the parent's destruction deletes it. Null when the parent refuses it.
    return Parent->AdoptChild(Wnd, Style);
}

void FConsoleTest::DestroyTopWnd(ZCHNTestWnd* Wnd) {
    if (!Wnd) return;
    // Dropped from TopWindows first so TearDown will not delete it again. It is unregistered only
    // while the root still counts the handle live.
    TopWindows.erase(std::remove(TopWindows.begin(), TopWindows.end(), Wnd), TopWindows.end());
    ZCWndHandle* Handle = Wnd->GetHandle();
    ZCVirtualWndMain* Root = Wnd->GetRoot();
    if (Handle && Root && Root->IsLiveHandle(Handle)) Root->UnRegisterVelpane(Handle);
    delete Wnd;
}

// Each character becomes one 16-bit unit with a zero high byte: "ab" gives FF FE 61 00 62 00.
std::vector<BYTE> PageFileBytes(const std::string& Ascii) {
    std::vector<BYTE> Out = {0xFF, 0xFE};
    for (char C : Ascii) {
        Out.push_back((BYTE)C);
        Out.push_back(0);
    }
    return Out;
}

std::vector<BYTE> NamedPageBytes(const std::string& Name) {
    // Name "inv" gives "<html><combobox var=page list=inv sel=inv></html>".
    return PageFileBytes("<html><combobox var=page list=" + Name + " sel=" + Name + "></html>");
}

std::string DescribeRequests(const UQ5NetworkHandler* Net) {
    std::string Out;
    if (!Net) return Out;
    for (const FNetRequest& R : Net->Requests) Out += (Out.empty() ? "" : " ") + ToUtf8(R.Describe());
    return Out;
}

// Matches substrings of each UTF-8 line; counts matching lines, not occurrences.
INT CountLogLinesHolding(const char* Part) {
    INT N = 0;
    for (const FString& Line : appLogHistory())
        if (ToUtf8(Line).find(Part) != std::string::npos) N++;
    return N;
}

std::string PaintedTexturePlaces(UCanvas* Canvas, ZCWnd* Wnd, UObject* Texture) {
    ZCGDevice Device;
    Device.SetCanvas(Canvas);
    // Recording is switched on and earlier calls are cleared, so only this paint's calls are read;
    // it is switched off again before returning.
    Canvas->SetRecordCalls(1);
    Canvas->ClearCalls();
    Wnd->OnPaint(&Device);
    std::string Out;
    const ZCRect R = Wnd->GetWindowRect();
    for (const FCanvasCall& C : Canvas->Calls) {
        // The texture sits at argument 8 of DrawTexture and argument 4 of DrawTextureRect; other
        // calls are skipped.
        const INT TexArg = C.Name.ExactEquals(FString(TEXT("DrawTexture")))       ? 8
                           : C.Name.ExactEquals(FString(TEXT("DrawTextureRect"))) ? 4
                                                                                  : -1;
        // Positions are relative to the window rect: a window at (100,50) drawing at (110,60)
        // gives "10,10".
        if (TexArg >= 0 && C.Args(TexArg).AsObject() == Texture)
            Out += (Out.empty() ? "" : "|") + std::to_string(C.Args(0).AsInt() - (INT)R.X) + "," +
                   std::to_string(C.Args(1).AsInt() - (INT)R.Y);
    }
    Canvas->SetRecordCalls(0);
    return Out;
}

void UseBuiltTextures(const std::string& GameDir) {
    namespace fs = std::filesystem;
    std::error_code Ec;
    const fs::path From = fs::path(VELPANE_CONTENT_DIR) / "Textures";
    // Hard links are tried first; where they fail (as across file systems) the files are copied
    // instead.
    fs::copy(From, fs::path(GameDir) / "Textures",
             fs::copy_options::recursive | fs::copy_options::overwrite_existing | fs::copy_options::create_hard_links, Ec);
    if (Ec) {
        Ec.clear();
        fs::copy(From, fs::path(GameDir) / "Textures", fs::copy_options::recursive | fs::copy_options::overwrite_existing, Ec);
    }
    ASSERT_FALSE(Ec) << "linking " << From.string() << ": " << Ec.message() << " (build the content target)";
}

void UseBuiltUIFont(const std::string& GameDir) {
    namespace fs = std::filesystem;
    std::error_code Ec;
    fs::copy_file(fs::path(VELPANE_CONTENT_DIR) / "System" / "Normal.gly", fs::path(GameDir) / "System" / "Normal.gly",
                  fs::copy_options::overwrite_existing, Ec);
    ASSERT_FALSE(Ec) << Ec.message() << " (build the content target)";
    // The font file must be in place before loading; LoadFont must report 1.
    ASSERT_EQ(ZCGDevice::LoadFont(0, TEXT("UIFont.Fonts.Normal"), TEXT("..\\System\\Normal.gly")), 1);
}
