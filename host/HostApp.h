// velpane-host's run: prepares a writable copy of the game folder, starts the engine
// stand-in, loads the interface module and creates its console window, then drives frames
// (Tick, the placeholder 3D scene, ConsolePostRender) headless or in a window.
#pragma once

#include "HostMessenger.h"
#include <memory>
#include <string>
#include <vector>

#include "HostIME.h"
#include "HostLog.h"
#include "HostPawnViewer.h"
#include "HostInput.h"
#include "HostWrapServer.h"
#include "HostOptions.h"
#include "Scenario.h"
#include "SimServer.h"

class UEngine;
class UCanvas;
class UQ5ConsoleWnd;

// The window's own way in for a scenario's input: with a window open, scenario input is
// posted to the window's event queue and takes the way the player's input takes. Post
// returns false for an event it does not carry (it then goes straight to the input).
class FHostWindowInput {
public:
    virtual ~FHostWindowInput() = default;
    virtual bool Post(const FScenarioEvent& E) = 0;
};

class FHostApp {
public:
    explicit FHostApp(const FHostOptions& InOptions) : Options(InOptions) {}
    ~FHostApp();

    // The whole run; the process exit code (0 fine, 1 failure while running, 2 bad set-up).
    int Run();

    // ---- Used by the window loop ----
    // One frame of Delta seconds at simulated time Now (seconds since start).
    void Frame(double Delta, double Now);
    // The run's own end, or a stop signal (Ctrl+C, SIGTERM) that came during the frames.
    bool WantsToQuit() const;
    void RequestQuit() { bQuit = true; }
    UCanvas* GetCanvas() const;
    FHostInput* GetInput() { return Input.get(); }
    FHostIME* GetIME() { return &Ime; }
    int Width() const { return Options.Width; }
    int Height() const { return Options.Height; }
    double Fps() const { return Options.Fps; }
    int FrameLimit() const { return Options.Frames; }
    void ReportStartUpTimes();
    void LogShownWindows();
    bool WriteScreenshot(const std::string& Path);
    // Set by the window loop while it runs; null otherwise.
    void SetWindowInput(FHostWindowInput* In) { WindowInput = In; }

private:
    bool PrepareWorkFolder(std::string& Error);
    void ReadSettings();
    void StartEngine();
    void LoadFonts();
    void LoadModule();
    void CreateConsole();
    // The demo plugin (--demo): loaded and started after the console window's Init, stopped
    // before the console window goes. False with Error when the plugin cannot be loaded.
    bool StartDemo(std::string& Error);
    // Connects the input-method stand-in to the console window (--ime selects the layout).
    void StartIME();
    void StopDemo();
    void Shutdown();
    void RunScenarioEvents(double Now, bool bAfterFrame);
    // The scenario's "uistate": the module's UI state changes as a UI script would ask.
    void EnterUIState(const std::string& Name);
    // Whether every scene ("server NAME") and every UI state ("uistate NAME") the scenario
    // asks for exists; false with Error ("line N: ...") for the first that does not. The
    // states are checked once the console window has started.
    bool CheckScenarioScenes(std::string& Error) const;
    bool CheckScenarioStates(std::string& Error) const;
    void ShowHtmlPage(const std::string& FileName);
    // A page the word-wrap tool wrote (../OUTPUT_THAI_HTML/Name), shown in the NPC page viewer.
    void ShowThaiPage(const std::string& Name);
    void ShowMainWndTab(int Tab);
    void ShowPlayerStatus(int X, int Y);
    void DrawNoConsoleNotice();
    std::string ResolveFromLaunchDir(const std::string& Path) const;

    FHostOptions Options;
    std::string LaunchDir;
    std::string ExeDir;
    std::string ContentDir;
    std::string WorkDir;
    bool bOwnWorkDir = false;
    bool bHeadless = true;
    bool bQuit = false;
    std::string FinalScreenshot;
    std::vector<FScenarioEvent> Scenario;
    size_t NextEvent = 0;
    int ScreenshotsWritten = 0;
    bool bLogOnScreenTimed = false;
    int ScreenshotsFailed = 0;  // any makes the run end with exit code 1
    FHostLog Log;               // errors logged make the run end with exit code 1 too
    FHostWindowInput* WindowInput = nullptr;

    UEngine* Engine = nullptr;
    UQ5ConsoleWnd* Console = nullptr;
    void* ModuleHandle = nullptr;
    void* DemoHandle = nullptr;
    void (*DemoStop)() = nullptr;
    FHostGameServer Server;
    FHostMessenger Messenger;
    std::unique_ptr<FHostInput> Input;
    FHostWrapServer WrapServer;  // with --thai-html
    FHostPawnViewerWorld PawnViewerWorld;  // with --pawn-viewer
    FHostIME Ime;
};

// The window loop (SdlWindow.cpp); false when no window could be opened (the caller then
// runs headless).
bool HostHasWindowSupport();
bool RunHostWindow(FHostApp& App, std::string& Error);
