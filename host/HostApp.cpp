#include "HostApp.h"

#include <dlfcn.h>
#include <stdlib.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "DemoPlugin.h"
#include "Engine.h"
#include "InterfaceScripts.h"
#include "UnConfig.h"
#include "UnFile.h"
#include "UnRandom.h"
#include "UnTime.h"
#include "UnWorld.h"
#include "WorkFolder.h"

namespace fs = std::filesystem;

namespace {

// The folder the host's program lies in, where its libraries, the content and the logs are
// found: as the system keeps it for the process, or where /proc is missing (a container or a
// chroot without it) from the name the program was started by, taken from the working directory
// it was started in (the host has not left it yet). "" when neither tells.
std::string ExecutableDir() {
    std::error_code Ec;
    fs::path Exe = fs::read_symlink("/proc/self/exe", Ec);
    if (!Ec) return Exe.parent_path().string();
    const char* Started = reinterpret_cast<const char*>(getauxval(AT_EXECFN));
    if (!Started || !*Started) return std::string();
    Exe = fs::canonical(Started, Ec);
    return Ec ? std::string() : Exe.parent_path().string();
}

FString Wide(const std::string& S) { return appFromUTF8(S); }

// The process's start as near as the host can take it: when its static data is set up, after
// the libraries were loaded.
const double GHostProcessStart = appRealSeconds();

// One start-up figure for the log: its time and the time the loading work took in it.
void LogStartUpTime(const TCHAR* What, double Seconds, const FLoadTimes& Before) {
    const FLoadTimes& Now = GLoadTimes();
    GLog->Logf(TEXT("Host: %s %.1f ms (textures %.1f ms, file look-ups %.1f ms)"), What, Seconds * 1000.0,
               (Now.TextureSeconds - Before.TextureSeconds) * 1000.0,
               (Now.FileLookupSeconds - Before.FileLookupSeconds) * 1000.0);
}

}  // namespace

FHostApp::~FHostApp() { Shutdown(); }

bool FHostApp::WantsToQuit() const { return bQuit || PendingStopSignal() != 0; }

std::string FHostApp::ResolveFromLaunchDir(const std::string& Path) const {
    if (Path.empty()) return Path;
    fs::path P(Path);
    if (P.is_relative()) P = fs::path(LaunchDir) / P;
    return P.lexically_normal().string();
}

UCanvas* FHostApp::GetCanvas() const {
    if (!Engine || !Engine->Client) return nullptr;
    UViewport* V = Engine->Client->GetViewport(0);
    return V ? V->Canvas : nullptr;
}

bool FHostApp::PrepareWorkFolder(std::string& Error) {
    std::error_code Ec;
    fs::path Content = fs::weakly_canonical(ContentDir, Ec);
    if (Ec || !fs::is_directory(Content)) {
        Error = "content folder \"" + ContentDir +
                "\" not found (build the project, which copies content/ to build/content, or give --content DIR)";
        return false;
    }
    if (!fs::is_directory(Content / "System")) {
        Error = "content folder \"" + ContentDir + "\" has no System folder: it is not a game folder";
        return false;
    }
    ContentDir = Content.string();
    if (!Options.WorkDir.empty()) {
        fs::path Work = fs::weakly_canonical(ResolveFromLaunchDir(Options.WorkDir), Ec);
        if (Ec) {
            Error = "work folder \"" + Options.WorkDir + "\" cannot be used: " + Ec.message();
            return false;
        }
        if (PathIsInside(Work, Content) || PathIsInside(Content, Work)) {
            Error = "work folder \"" + Work.string() + "\" overlaps the content folder \"" + ContentDir +
                    "\": the host never runs in its source";
            return false;
        }
        fs::create_directories(Work, Ec);
        if (Ec) {
            Error = "work folder \"" + Work.string() + "\" cannot be made: " + Ec.message();
            return false;
        }
        WorkDir = Work.string();
    } else {
        std::string Template = (fs::temp_directory_path(Ec) / "velpane-host-XXXXXX").string();
        std::vector<char> Buf(Template.begin(), Template.end());
        Buf.push_back(0);
        if (!mkdtemp(Buf.data())) {
            Error = "no temporary work folder could be made";
            return false;
        }
        WorkDir = Buf.data();
        bOwnWorkDir = !Options.bKeepWork;
        // From here on the folder goes however the run ends (see WorkFolder.h).
        if (bOwnWorkDir) SetOwnedWorkFolder(WorkDir);
    }
    int Skipped = 0;
    std::string CopyError;
    if (!CopyContentFolder(ContentDir, WorkDir, Skipped, CopyError)) {
        Error = "copying \"" + ContentDir + "\" to \"" + WorkDir + "\" failed: " + CopyError;
        return false;
    }
    if (Skipped) GLog->Logf(TEXT("Host: %d content entries left out of the work copy (see above)"), Skipped);
    return true;
}

void FHostApp::ReadSettings() {
    const TCHAR* S = TEXT("Engine.EngineGlobals");
    UBOOL B = 0;
    INT I = 0;
    FString Str;
    if (GConfig->GetInt(S, TEXT("LanguageType"), I)) GLanguageType = Clamp(I, 0, 5);
    // --ime japanese and the like run in that language: set before the console window starts,
    // so its edit boxes make that language's input-method object. The ini stays as it is.
    if (Options.LanguageType >= 0) {
        if (Options.LanguageType != GLanguageType)
            GLog->Logf(TEXT("Host: language type %d for this run (System/Q5.ini says %d)"), Options.LanguageType,
                       GLanguageType);
        GLanguageType = Options.LanguageType;
    }
    if (GConfig->GetBool(S, TEXT("IsUseXMLUI"), B)) GIsUseXMLUI = B;
    if (GConfig->GetBool(S, TEXT("IsOnlyXMLUI"), B)) GIsOnlyXMLUI = B;
    if (GConfig->GetBool(S, TEXT("IsOnlyQ5Console"), B)) GIsOnlyQ5Console = B;
    if (GConfig->GetBool(S, TEXT("IsEnterChatting"), B)) GIsEnterChatting = B;
    if (GConfig->GetBool(S, TEXT("IsStickyWindow"), B)) GIsStickyWindow = B;
    if (GConfig->GetString(S, TEXT("CountryName"), Str)) GCountryName = Str;
    if (GConfig->GetString(S, TEXT("FontClassName"), Str) && !Str.IsEmpty()) GFontClassName = Str;
    if (Options.bReplay) GQ5ReplayMode = GQ5ReplayStandAlone = 1;
    if (Options.bThaiHtml) {
        GQ5ThaiHtmlMode = 1;
        // The tool connects once, when the console makes it: the server is up before that.
        if (const int Port = WrapServer.Start(ExeDir, WorkDir)) {
            GConfig->SetInt(TEXT("ThaiHtmlWordWrap"), TEXT("Port"), Port);
            GLog->Logf(TEXT("Host: word-wrap server on 127.0.0.1:%d"), Port);
        } else {
            GLog->Log(TEXT("Host: the word-wrap server did not start; the tool runs without it"));
        }
    }
    Messenger.ReadSettings();
    GScreenWidth = GTOVScreenX = Options.Width;
    GScreenHeight = GTOVScreenY = Options.Height;
}

void FHostApp::LoadFonts() {
    UCanvas* Canvas = GetCanvas();
    if (!Canvas) return;
    for (INT Slot = 0; Slot < CANVAS_MAX_FONTS; Slot++) {
        FString Texture, File;
        if (!GConfig->GetString(TEXT("Engine.Fonts"), *FString::Printf(TEXT("Font%dTexture"), Slot), Texture)) continue;
        if (!GConfig->GetString(TEXT("Engine.Fonts"), *FString::Printf(TEXT("Font%dFile"), Slot), File)) continue;
        if (!Canvas->LoadFont(Slot, *Texture, *File))
            GLog->Logf(TEXT("Host: font %d (%s, %s) not loaded"), Slot, *Texture, *File);
    }
    if (!Canvas->GetFontExact(0)) {
        // Text must stay readable without the interface's font: a fixed-metric stand-in.
        UQ5FixedFont* Fixed = ConstructObject<UQ5FixedFont>();
        Fixed->Setup(7, 12);
        Canvas->SetFont(0, Fixed, 1);
        GLog->Log(TEXT("Host: font 0 is the fixed stand-in font"));
    }
}

void FHostApp::StartEngine() {
    ReadSettings();
    appEngineStartup();
    GQ5GameData.Load();
    Engine = ConstructObject<UGameEngine>();
    Engine->AddToRoot();
    Engine->Init(Options.Width, Options.Height, CANVAS_Pixels, 1, !GIsOnlyQ5Console);
    // The replay manager is the engine's for the whole run.
    static FQ5ReplayManager ReplayManager;
    ReplayManager = FQ5ReplayManager();
    Engine->ReplayManager = &ReplayManager;
    if (Engine->NetworkHandler) Engine->NetworkHandler->SetServer(&Server);
    Input = std::make_unique<FHostInput>(Engine->Client->GetViewport(0), [this](UINT Msg, WPARAM W, LPARAM L) -> LRESULT {
        return Console ? Console->DispatchWndMsg(Msg, W, L) : 0;
    });
    Input->bVerbose = Options.bVerbose;
    Ime.SetInput(Input.get());
}

void FHostApp::LoadModule() {
    std::string Path = Options.ModulePath.empty() ? (fs::path(ExeDir) / "libVelpane.so").string()
                                                  : ResolveFromLaunchDir(Options.ModulePath);
    ModuleHandle = dlopen(Path.c_str(), RTLD_NOW | RTLD_GLOBAL);
    if (!ModuleHandle) {
        const char* Why = dlerror();
        GLog->Logf(TEXT("Host: the interface module %s did not load: %s"), *Wide(Path), *Wide(Why ? Why : "unknown"));
        return;
    }
    GLog->Logf(TEXT("Host: loaded the interface module %s"), *Wide(Path));
    GAddNativeLibrary(ModuleHandle);
    // The module's classes registered themselves when it was loaded; loading the package
    // binds the natives its script classes declare.
    if (!UObject::LoadPackage(nullptr, TEXT("Velpane"), LOAD_NoWarn))
        GLog->Log(TEXT("Host: package Velpane has no script loader (its classes are registered)"));
    // The sample game's UI scripts: frame windows load the package when they are made.
    RegisterInterfaceScripts();
}

void FHostApp::CreateConsole() {
    UClass* Class = UObject::StaticLoadClass(UQ5ConsoleWnd::StaticClass(), nullptr, TEXT("Velpane.ConsoleWnd"), nullptr,
                                             LOAD_NoWarn);
    if (!Class) {
        GLog->Log(TEXT("Host: the module has no console window (Velpane.ConsoleWnd) yet: the engine runs alone"));
        return;
    }
    Console = (UQ5ConsoleWnd*)UObject::StaticConstructObject(Class);
    if (!Console) {
        GLog->Log(TEXT("Host: Velpane.ConsoleWnd could not be made: the engine runs alone"));
        return;
    }
    Console->AddToRoot();
    GQ5Console = Console;
    Engine->Console = Console;
    if (Options.bPawnViewer) {
        // The viewers act on the world from the moment they are made.
        PawnViewerWorld.Build(Cast<UGameEngine>(Engine), Console);
        if (!Console->InitForPawnViewer(Engine)) GLog->Log(TEXT("Host: the console window's pawn-viewer start-up failed"));
        else GLog->Log(TEXT("Host: console window started in the pawn-viewer mode"));
    } else if (!Console->Init(Engine)) GLog->Log(TEXT("Host: the console window's Init failed"));
    else GLog->Log(TEXT("Host: console window started"));
    // A replay run follows the replay manager's states in the interface.
    if (GQ5ReplayMode && Engine->ReplayManager) Engine->ReplayManager->StateListener = Console;
}

void FHostApp::StartIME() {
    if (Console && Input) {
        UViewport* Viewport = Engine && Engine->Client ? Engine->Client->GetViewport(0) : nullptr;
        Ime.Attach(Viewport ? Viewport->GetWindow() : nullptr);
    }
    if (Options.bKorean) Ime.SelectKorean(true);
    else Ime.SelectLayoutForLanguage(GLanguageType);
}

bool FHostApp::StartDemo(std::string& Error) {
    std::string Path = Options.DemoPath.empty() ? (fs::path(ExeDir) / "libvelpane-demo.so").string()
                                                : ResolveFromLaunchDir(Options.DemoPath);
    // The plugin links against the module, which is already loaded: it shares its classes
    // and globals.
    DemoHandle = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!DemoHandle) {
        const char* Why = dlerror();
        Error = "the demo plugin \"" + Path + "\" did not load: " + (Why ? Why : "unknown");
        return false;
    }
    FVelpaneDemoStart Start = (FVelpaneDemoStart)dlsym(DemoHandle, VELPANE_DEMO_START_NAME);
    DemoStop = (FVelpaneDemoStop)dlsym(DemoHandle, VELPANE_DEMO_STOP_NAME);
    if (!Start || !DemoStop) {
        Error = "the demo plugin \"" + Path + "\" has no " VELPANE_DEMO_START_NAME " and " VELPANE_DEMO_STOP_NAME;
        DemoStop = nullptr;
        return false;
    }
    GLog->Logf(TEXT("Host: loaded the demo plugin %s"), *Wide(Path));
    if (!Console) {
        GLog->Log(TEXT("Host: no console window: the demo has nothing to build on"));
        return true;
    }
    if (!Start(Console, Options.Width, Options.Height)) GLog->Log(TEXT("Host: the demo plugin built no windows"));
    return true;
}

void FHostApp::StopDemo() {
    if (DemoStop) DemoStop();
    DemoStop = nullptr;
    // The plugin stays loaded, as the module does: its classes are static objects.
    DemoHandle = nullptr;
}

void FHostApp::DrawNoConsoleNotice() {
    UCanvas* Canvas = GetCanvas();
    if (!Canvas) return;
    static const TCHAR* Lines[] = {
        TEXT("The interface module has no console window yet."),
        TEXT("The engine runs alone: this is its placeholder scene."),
    };
    const INT LineH = Max(Canvas->GetLineHeight(0), 12);
    INT BoxW = 0;
    for (const TCHAR* L : Lines) {
        FTextSize Size;
        Canvas->GetTextSize(L, &Size, 0, 0, 0, 0, nullptr, 0);
        BoxW = Max(BoxW, Size.Width);
    }
    BoxW += 32;
    const INT BoxH = LineH * 2 + 24;
    const INT X = (Options.Width - BoxW) / 2, Y = Options.Height / 2 - BoxH / 2;
    UTexture* White = UTexture::LoadByName(TEXT("Default.WhiteTexture"));
    Canvas->FillRect(X, Y, BoxW, BoxH, White, 0xA0101820);
    Canvas->DrawLine(X, Y, X + BoxW, Y, 0xFFB09B79, 1);
    Canvas->DrawLine(X, Y + BoxH, X + BoxW, Y + BoxH, 0xFFB09B79, 1);
    for (INT i = 0; i < 2; i++) Canvas->DrawTextSimple(X + 16, Y + 12 + i * LineH, 0xFFF0E6D2, Lines[i], 0);
}

// The state change a UI script asks for: the module's native SetUIState, called by name on
// an object of its window API class, as the sample scripts call natives.
void FHostApp::EnterUIState(const std::string& Name) {
    UClass* Class = UObject::StaticLoadClass(UObject::StaticClass(), nullptr, TEXT("Velpane.UIAPI_WINDOW"), nullptr, LOAD_NoWarn);
    if (!Class) {
        GLog->Logf(TEXT("Host: no UI state change to %s: the module has no window API class"), *appFromUTF8(Name));
        return;
    }
    UObject* Api = UObject::StaticFindObject(Class, UObject::GetTransientPackage(), TEXT("HostUIStateAPI"), 1);
    if (!Api) {
        Api = UObject::StaticConstructObject(Class, UObject::GetTransientPackage(), FName(TEXT("HostUIStateAPI")));
        if (!Api) return;
        Api->AddToRoot();
    }
    FScriptCall(Api, TEXT("SetUIState")).Str(appFromUTF8(Name)).Invoke();
}

// The scenes a scenario asks the server for are checked before anything starts: a misspelt
// one would otherwise pass unnoticed and show a world that is not there.
bool FHostApp::CheckScenarioScenes(std::string& Error) const {
    for (const FScenarioEvent& E : Scenario) {
        if (E.Kind != FScenarioEvent::Server) continue;
        if (E.Text == "refuse" || E.Text == "block" || E.Text == "drop" || E.Text == "close") continue;
        if (FHostGameServer::HasScene(E.Text)) continue;
        Error = "line " + std::to_string(E.Line) + ": the simulated server has no scene \"" + E.Text + "\"";
        return false;
    }
    return true;
}

// The UI states a scenario enters are checked once the interface has started and filed its
// windows under their states (the module knows the game's state names and those the XML
// windows name): an unknown one would show an empty screen. Without a module that answers,
// nothing is checked.
bool FHostApp::CheckScenarioStates(std::string& Error) const {
    typedef int (*FIsKnownState)(const TCHAR*);
    FIsKnownState IsKnown = ModuleHandle ? (FIsKnownState)dlsym(ModuleHandle, "VelpaneIsKnownUIState") : nullptr;
    if (!IsKnown || !Console) return true;
    for (const FScenarioEvent& E : Scenario) {
        if (E.Kind != FScenarioEvent::UiState || IsKnown(*appFromUTF8(E.Text))) continue;
        Error = "line " + std::to_string(E.Line) + ": the interface has no UI state \"" + E.Text + "\"";
        return false;
    }
    return true;
}

// The module's entry for showing one of its pages in the NPC page viewer (VelpaneShowNPCPage).
void FHostApp::ShowHtmlPage(const std::string& FileName) {
    typedef int (*FShowPage)(const TCHAR*);
    FShowPage Show = ModuleHandle ? (FShowPage)dlsym(ModuleHandle, "VelpaneShowNPCPage") : nullptr;
    if (!Show) {
        GLog->Logf(TEXT("Host: the module shows no pages: %s not opened"), *appFromUTF8(FileName));
        return;
    }
    if (!Show(*appFromUTF8(FileName))) GLog->Logf(TEXT("Host: page %s not shown"), *appFromUTF8(FileName));
}

// A converted page goes into the work copy's pages folder under its own (plain) name and is
// shown from there, as the game shows its pages.
void FHostApp::ShowThaiPage(const std::string& Name) {
    namespace fs = std::filesystem;
    const std::string Plain = fs::path(Name).filename().string();
    std::error_code Ec;
    std::ifstream In(fs::path(WorkDir) / "OUTPUT_THAI_HTML" / Plain, std::ios::binary);
    if (Plain.empty() || Plain != Name || !In) {
        GLog->Logf(TEXT("Host: converted page %s not found"), *appFromUTF8(Name));
        return;
    }
    // The tool writes UTF-16LE without a mark; the pages folder's reader knows UTF-16 by it.
    std::ofstream Out(fs::path(WorkDir) / "Q5text" / Plain, std::ios::binary | std::ios::trunc);
    Out << "\xFF\xFE" << In.rdbuf();
    Out.close();
    ShowHtmlPage(Plain);
}

// The module's entry for showing the hand-built main character window (VelpaneShowMainWndTab).
void FHostApp::ShowMainWndTab(int Tab) {
    typedef int (*FShowTab)(int);
    FShowTab Show = ModuleHandle ? (FShowTab)dlsym(ModuleHandle, "VelpaneShowMainWndTab") : nullptr;
    if (!Show || !Show(Tab)) GLog->Logf(TEXT("Host: the main window's tab %d not shown"), Tab);
}

// The module's entry for the player's own status panel (VelpaneShowPlayerStatus): the engine's
// class system makes the class, which nothing in the module makes.
void FHostApp::ShowPlayerStatus(int X, int Y) {
    typedef int (*FShowPanel)(int, int);
    FShowPanel Show = ModuleHandle ? (FShowPanel)dlsym(ModuleHandle, "VelpaneShowPlayerStatus") : nullptr;
    if (!Show || !Show(X, Y)) GLog->Logf(TEXT("Host: the player's status panel not shown"));
}

// The module's entry that logs the windows shown on the game's screen (VelpaneLogShownWindows).
void FHostApp::LogShownWindows() {
    typedef int (*FLogWindows)();
    FLogWindows Log = ModuleHandle ? (FLogWindows)dlsym(ModuleHandle, "VelpaneLogShownWindows") : nullptr;
    if (!Log || Log() < 0) GLog->Logf(TEXT("Host: the shown windows not listed"));
}

void FHostApp::RunScenarioEvents(double Now, bool bAfterFrame) {
    while (NextEvent < Scenario.size() && Scenario[NextEvent].Time <= Now + 1e-9) {
        const FScenarioEvent& E = Scenario[NextEvent];
        const bool bScreenshotOrQuit = E.Kind == FScenarioEvent::Screenshot || E.Kind == FScenarioEvent::Quit;
        // Input goes in before the frame; screenshots and quitting after it is drawn.
        if (bScreenshotOrQuit != bAfterFrame) return;
        NextEvent++;
        if (WindowInput && WindowInput->Post(E)) continue;
        switch (E.Kind) {
            case FScenarioEvent::MouseMove: Input->MouseMove(E.X, E.Y); break;
            case FScenarioEvent::Click:
                Input->ButtonDown(E.X, E.Y, E.Button);
                Input->ButtonUp(E.X, E.Y, E.Button);
                break;
            case FScenarioEvent::DoubleClick:
                Input->ButtonDown(E.X, E.Y, E.Button);
                Input->ButtonUp(E.X, E.Y, E.Button);
                Input->DoubleClick(E.X, E.Y, E.Button);
                Input->ButtonUp(E.X, E.Y, E.Button);
                break;
            case FScenarioEvent::ButtonDown: Input->ButtonDown(E.X, E.Y, E.Button); break;
            case FScenarioEvent::ButtonUp: Input->ButtonUp(E.X, E.Y, E.Button); break;
            case FScenarioEvent::Wheel: Input->Wheel(E.X, E.Y, E.Delta); break;
            case FScenarioEvent::Key:
                if (!Ime.KeyDown(E.VirtKey)) Input->KeyDown(E.VirtKey);
                Input->KeyUp(E.VirtKey);
                break;
            case FScenarioEvent::KeyDown:
                if (!Ime.KeyDown(E.VirtKey)) Input->KeyDown(E.VirtKey);
                break;
            case FScenarioEvent::KeyUp: Input->KeyUp(E.VirtKey); break;
            case FScenarioEvent::TypeText: Ime.TypeText(E.Text); break;
            case FScenarioEvent::ImeLayout: Ime.SelectKorean(E.Text == "korean"); break;
            case FScenarioEvent::Hangul: Ime.ToggleHangul(); break;
            case FScenarioEvent::Compose: Ime.Composition(E.Text, -1); break;
            case FScenarioEvent::Commit: Ime.Commit(E.Text); break;
            case FScenarioEvent::Candidates: Ime.SetCandidates(E.Entries); break;
            case FScenarioEvent::Pick: Ime.PickCandidate(E.X); break;
            case FScenarioEvent::UiState:
                EnterUIState(E.Text);
                if (E.Text == "GamingState") Server.EnterGame();
                break;
            case FScenarioEvent::ServerList: Server.AnswerServerList(); break;
            case FScenarioEvent::HtmlPage: ShowHtmlPage(E.Text); break;
            case FScenarioEvent::ThaiPage: ShowThaiPage(E.Text); break;
            case FScenarioEvent::MainWnd: ShowMainWndTab(E.X); break;
            case FScenarioEvent::PlayerStatus: ShowPlayerStatus(E.X, E.Y); break;
            case FScenarioEvent::Exec:
                if (UGameEngine* Game = Cast<UGameEngine>(Engine)) Game->Exec(*appFromUTF8(E.Text), *GLog);
                break;
            case FScenarioEvent::Windows: LogShownWindows(); break;
            case FScenarioEvent::Server:
                if (E.Text == "refuse") Server.RefuseNextLogOn(E.X);
                else if (E.Text == "block") Server.BlockNextLogOn(E.X);
                else if (E.Text == "drop") Server.DropNextAnswer();
                else if (E.Text == "close") Server.CloseConnection();
                else Server.PlayScene(E.Text);  // a known scene: checked before the run
                break;
            case FScenarioEvent::Messenger: Messenger.Command(E.Text); break;
            case FScenarioEvent::Screenshot:
                if (Options.bListWindows) LogShownWindows();
                WriteScreenshot(ResolveFromLaunchDir(E.Text));
                break;
            case FScenarioEvent::Quit: bQuit = true; break;
        }
    }
}

void FHostApp::Frame(double Delta, double Now) {
    UCanvas* Canvas = GetCanvas();
    Server.Pump(Console);
    // The world's player status panel, which nothing in the module makes, as the game starts.
    if (Server.TakeGameEntered() && !Options.World.empty()) ShowPlayerStatus(0, 0);
    Messenger.Pump(Console);
    Ime.Deliver();
    RunScenarioEvents(Now, false);
    // The world point under the mouse, as the engine finds it for the interface: on the
    // placeholder ground, 16 world units a pixel from the screen's middle.
    if (Console && Engine && Engine->Client)
        if (UViewport* V = Engine->Client->GetViewport(0)) {
            Console->PointerLocation[0] = (INT)((V->MouseX - Options.Width / 2) * 16.f);
            Console->PointerLocation[1] = (INT)((V->MouseY - Options.Height / 2) * 16.f);
            Console->PointerLocation[2] = 0;
        }
    if (Console) Console->Tick((FLOAT)Delta);
    if (Canvas) {
        Canvas->ReleaseClip();
        Canvas->Clear(FColor(0, 0, 0, 255));
        // The 3D scene: there is none, the canvas draws its placeholder sky and ground.
        Canvas->DrawViewport(nullptr, 0, 0, Options.Width, Options.Height);
        Canvas->TickTextAnimations((FLOAT)Delta);
        Canvas->DrawTextAnimations();
        if (Console) Console->ConsolePostRender(Canvas);
        else DrawNoConsoleNotice();
    }
    ReportStartUpTimes();
    RunScenarioEvents(Now, true);
    if (appIsExitRequested()) bQuit = true;
}

// The two waits a player sees: from the process's start to the log-on screen drawn, and from
// the server's game-start answer (delivered at the start of this frame; the game state is
// entered while it is taken in) to the game's first frame drawn; each with the time spent in
// texture and file look-ups.
void FHostApp::ReportStartUpTimes() {
    if (!Console) return;
    const double Now = appRealSeconds();
    if (!bLogOnScreenTimed && !Options.bDemo && !Options.bReplay) {
        bLogOnScreenTimed = true;
        LogStartUpTime(TEXT("log-on screen drawn after"), Now - GHostProcessStart, FLoadTimes());
    }
    double At = 0.0;
    FLoadTimes Before;
    if (Server.TakeGameStartDelivered(At, Before))
        LogStartUpTime(TEXT("first game frame drawn after the game-start answer:"), Now - At, Before);
}

namespace {
// Why a screenshot could not be written, in the system's words where it has them: no canvas,
// a folder that could not be made (FolderError), or the file itself refused.
std::string ScreenshotFailure(UCanvas* Canvas, const std::string& Path, const std::error_code& FolderError) {
    if (!Canvas) return "there is no canvas to take it from";
    if (Path.empty()) return "no file name";
    if (FolderError) return "its folder cannot be made: " + FolderError.message();
    std::error_code Ec;
    const bool bThere = fs::exists(Path, Ec);
    if (FILE* F = std::fopen(Path.c_str(), "ab")) {
        std::fclose(F);
        if (!bThere) fs::remove(Path, Ec);
        return "the picture could not be saved; the log says more";
    }
    return std::strerror(errno);
}
}  // namespace

bool FHostApp::WriteScreenshot(const std::string& Path) {
    UCanvas* Canvas = GetCanvas();
    std::error_code Ec;
    if (Canvas && !Path.empty()) fs::create_directories(fs::path(Path).parent_path(), Ec);
    if (!Canvas || Path.empty() || !Canvas->SaveToPNG(*Wide(Path), 1)) {
        // A run that was to show something and could not is a failed run (exit code 1).
        ScreenshotsFailed++;
        const std::string Why = ScreenshotFailure(Canvas, Path, Ec);
        GLog->Logf(TEXT("Host: screenshot %s could not be written (%s)"), *Wide(Path), *Wide(Why));
        fprintf(stderr, "velpane-host: screenshot \"%s\" could not be written (%s)\n", Path.c_str(), Why.c_str());
        return false;
    }
    ScreenshotsWritten++;
    GLog->Logf(TEXT("Host: screenshot written to %s"), *Wide(Path));
    fprintf(stdout, "Screenshot written to %s\n", Path.c_str());
    fflush(stdout);
    return true;
}

int FHostApp::Run() {
    std::error_code Ec;
    LaunchDir = fs::current_path(Ec).string();
    ExeDir = ExecutableDir();
    if (ExeDir.empty()) {
        fprintf(stderr, "velpane-host: the folder of its own program cannot be told (/proc/self/exe cannot be read, and "
                        "the name it was started by leads nowhere)\n");
        return 2;
    }
    ContentDir = Options.ContentDir.empty() ? (fs::path(ExeDir) / ".." / "content").lexically_normal().string()
                                            : ResolveFromLaunchDir(Options.ContentDir);

    {
        const std::string LogPath = Options.LogFile.empty()
                                        ? (fs::path(ExeDir) / ".." / "logs" / "velpane-host.log").lexically_normal().string()
                                    : Options.LogFile == "-" ? Options.LogFile
                                                             : ResolveFromLaunchDir(Options.LogFile);
        std::string LogError;
        if (!Log.Open(LogPath, LogError)) {
            fprintf(stderr, "velpane-host: %s\n", LogError.c_str());
            return 2;
        }
    }

    bHeadless = Options.bHeadless || !HostHasWindowSupport() || (!getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY"));
    if (!Options.Screenshot.empty()) FinalScreenshot = ResolveFromLaunchDir(Options.Screenshot);
    else if (bHeadless) FinalScreenshot = (fs::path(ExeDir) / ".." / "screenshots" / "host.png").lexically_normal().string();
    if (Options.Frames < 0 && bHeadless) Options.Frames = 60;

    if (!Options.ScenarioFile.empty()) {
        std::ifstream In(ResolveFromLaunchDir(Options.ScenarioFile), std::ios::binary);
        if (!In) {
            fprintf(stderr, "velpane-host: scenario file \"%s\" cannot be read\n", Options.ScenarioFile.c_str());
            return 2;
        }
        std::stringstream Text;
        Text << In.rdbuf();
        std::string Error;
        if (!ParseScenario(Text.str(), Scenario, Error) || !CheckScenarioScenes(Error)) {
            fprintf(stderr, "velpane-host: scenario file \"%s\": %s\n", Options.ScenarioFile.c_str(), Error.c_str());
            return 2;
        }
    }
    if (!Options.World.empty() && !FHostGameServer::HasScene(Options.World)) {
        fprintf(stderr, "velpane-host: --world \"%s\": the simulated server has no such scene\n", Options.World.c_str());
        return 2;
    }

    std::string Error;
    if (!PrepareWorkFolder(Error)) {
        fprintf(stderr, "velpane-host: %s\n", Error.c_str());
        return 2;
    }
    std::string SystemDir = (fs::path(WorkDir) / "System").string();
    if (chdir(SystemDir.c_str()) != 0 || !GFileManager->SetDefaultDirectory(*Wide(SystemDir))) {
        fprintf(stderr, "velpane-host: cannot work in \"%s\"\n", SystemDir.c_str());
        return 2;
    }
    GLog->Logf(TEXT("Host: running in %s (a copy of %s), %s, %dx%d"), *Wide(WorkDir), *Wide(ContentDir),
               bHeadless ? TEXT("headless") : TEXT("windowed"), Options.Width, Options.Height);

    if (bHeadless) appSetTestClock(0.0, nullptr);
    Server.SetWorldScene(Options.World);
    StartEngine();
    LoadModule();
    // The interface font's class comes with the module.
    LoadFonts();
    CreateConsole();
    StartIME();
    if (Console) Messenger.Start(ExeDir, WorkDir + "/System");
    // A headless run is repeatable: the engine's random numbers (where a new conversation window
    // opens, say) start from one seed, whatever the start-up drew before.
    if (bHeadless) appRandInit(0);
    // The game opens at its log-on screen (a replay run at its replay list). The demo's panels
    // stand in for it when asked for, beside the sample content's element-kind windows, which
    // show in a state of their own.
    // The pawn-viewer start-up enters its own state.
    if (Console && !Options.bPawnViewer)
        EnterUIState(Options.bDemo ? "SampleState" : Options.bReplay ? "ReplaySelectState" : "LoginState");
    {
        std::string StateError;
        if (!CheckScenarioStates(StateError)) {
            fprintf(stderr, "velpane-host: scenario file \"%s\": %s\n", Options.ScenarioFile.c_str(), StateError.c_str());
            Shutdown();
            return 2;
        }
    }
    if (Options.bDemo) {
        std::string DemoError;
        if (!StartDemo(DemoError)) {
            fprintf(stderr, "velpane-host: %s\n", DemoError.c_str());
            Shutdown();
            return 2;
        }
    }

    int Code = 0;
    bool bRanWindow = false;
    if (!bHeadless) {
        std::string WindowError;
        SetGracefulStop(true);
        bRanWindow = RunHostWindow(*this, WindowError);
        SetGracefulStop(false);
        if (!bRanWindow) {
            GLog->Logf(TEXT("Host: no window (%s): running headless"), *Wide(WindowError));
            if (Options.Frames < 0) Options.Frames = 60;
            if (FinalScreenshot.empty())
                FinalScreenshot = (fs::path(ExeDir) / ".." / "screenshots" / "host.png").lexically_normal().string();
            appSetTestClock(0.0, nullptr);
        }
    }
    if (!bRanWindow) {
        const double Delta = 1.0 / Options.Fps;
        SetGracefulStop(true);
        for (int FrameNo = 0; FrameNo < Options.Frames && !WantsToQuit(); FrameNo++) {
            appAdvanceTestClock(Delta);
            Frame(Delta, (FrameNo + 1) * Delta);
        }
        SetGracefulStop(false);
    }
    if (!FinalScreenshot.empty()) WriteScreenshot(FinalScreenshot);
    if (ScreenshotsFailed) Code = 1;
    Shutdown();
    // An interface that did not start whole, or that failed on the way, is a failed run even
    // though the frames ran: standard error has shown the errors, the log has the rest.
    if (Log.Errors()) {
        Code = 1;
        if (Log.IsFile())
            fprintf(stderr, "velpane-host: %d error%s logged; the whole log is in %s\n", Log.Errors(),
                    Log.Errors() == 1 ? "" : "s", Log.GetPath().c_str());
    }
    if (Log.IsFile()) fprintf(stdout, "Log written to %s\n", Log.GetPath().c_str());
    return Code;
}

void FHostApp::Shutdown() {
    // The demo's windows go while the interface that holds them is still there.
    StopDemo();
    Messenger.Stop();
    Ime.Detach();
    if (Console) {
        // However the run ends (its scenario, its frames, the window closed, a stop signal),
        // it ends as leaving the game does, so the window layout is written and the next run
        // starts with it: the interface writes it only when the game is left.
        if (Engine && Engine->ReplayManager) Engine->ReplayManager->StateListener = nullptr;
        Console->ExitGame();
        // The main window goes: the console window hears it, then the engine destroys it.
        Console->DispatchWndMsg(WM_DESTROY, 0, 0);
        Console->RemoveFromRoot();
        Console->ConditionalDestroy();
        if (GQ5Console == Console) GQ5Console = nullptr;
        Console = nullptr;
    }
    // As the engine does at exit: settings changed during the run (Option.ini through the
    // option manager, window places) go to the work copy's files.
    GConfig->Flush();
    PawnViewerWorld.Destroy();
    if (Engine) {
        Engine->RemoveFromRoot();
        Engine->ConditionalDestroy();
        Engine = nullptr;
        UObject::CollectGarbage(RF_Native);
    }
    WrapServer.Stop();
    Ime.SetInput(nullptr);
    Input.reset();
    UnregisterInterfaceScripts();
    // The module stays loaded until the process ends: its class objects are static and
    // objects of them may still be listed.
    if (ModuleHandle) {
        GRemoveNativeLibrary(ModuleHandle);
        ModuleHandle = nullptr;
    }
    if (bOwnWorkDir && !WorkDir.empty()) {
        if (chdir(LaunchDir.c_str()) != 0 && chdir("/") != 0) GLog->Log(TEXT("Host: cannot leave the work folder"));
        RemoveOwnedWorkFolder();
        bOwnWorkDir = false;
    }
}
