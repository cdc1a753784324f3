// Command line of velpane-host.
#pragma once

#include <string>

struct FHostOptions {
    std::string ContentDir;     // sample game folder to copy ("" = build/content beside the binary)
    std::string WorkDir;        // where the copy goes ("" = a fresh temporary folder)
    std::string ModulePath;     // the module library ("" = libVelpane.so beside the binary)
    std::string Screenshot;     // PNG written after the last frame ("" = none, see DefaultScreenshot)
    std::string ScenarioFile;   // timed input events and screenshots for headless runs
    std::string LogFile;        // the log ("" = build/logs/velpane-host.log, "-" = standard error)
    int Width = 1024;
    int Height = 768;
    int Frames = -1;            // -1: windowed until closed; headless 60
    double Fps = 30.0;          // frame rate of the simulated clock (headless) and the window
    bool bHeadless = false;     // forced headless
    bool bKeepWork = false;     // keep a temporary work folder
    bool bVerbose = false;      // log every window message (typed values left out)
    bool bDemo = false;         // load the demo plugin (libvelpane-demo.so beside the binary)
    std::string DemoPath;       // the demo plugin ("" = libvelpane-demo.so beside the binary)
    bool bKorean = false;       // --ime korean: the Korean layout, input method open in Hangul mode
    // --ime japanese|taiwan|chinese|thai: the language type (GLanguageType 2, 3, 4, 5) the run
    // uses instead of System/Q5.ini's, with the matching input method; -1 keeps the ini's.
    int LanguageType = -1;
    bool bReplay = false;       // run as a stand-alone replay player (replay list first)
    bool bThaiHtml = false;     // Thai page mode with the word-wrap tool and its server
    bool bPawnViewer = false;   // the developer viewers' mode, with a small world (HostPawnViewer.h)
    // The simulated server's scene the game starts into (--world NAME; "" none), and whether
    // the player's own status panel is shown at the top left when it does.
    std::string World;
    bool bListWindows = false;  // --list-windows: each scenario screenshot logs the shown windows
    bool bHelp = false;
};

// Parses argv; on a bad argument returns false with Error set.
bool ParseHostOptions(int Argc, const char* const* Argv, FHostOptions& Out, std::string& Error);
const char* HostUsage();
