/*
 * Turns velpane-host's argv into an FHostOptions and supplies the help text. ParseHostOptions
 * walks the arguments once, left to right, setting fields of Out as it goes. A later option of the
 * same kind overrides an earlier one, and a field no argument names keeps what Out held on entry.
 * Options that take a value read the next argument through a shared helper that also moves the
 * loop past it; numbers and layout names are checked by ParseInt and ParseImeName. Parsing stops
 * at the first bad argument with Error naming it, and Out may already hold what the earlier
 * arguments set.
 */
#include "HostOptions.h"

#include <cstdlib>
#include <cstring>

namespace {

// Base 10, and the whole string must be the number: null, empty or trailing text fails ("30"
// passes, "30fps" fails), as does a value outside Min..Max, so "0" fails when Min is 1. Out is
// only written on success.
bool ParseInt(const char* S, int Min, int Max, int& Out) {
    if (!S || !*S) return false;
    char* End = nullptr;
    long V = strtol(S, &End, 10);
    // V is a long and is checked against Max before the cast, so a value too large for int is
    // rejected rather than truncated.
    if (*End || V < Min || V > Max) return false;
    Out = (int)V;
    return true;
}

// The layout names of --ime. English and Korean keep the ini's language type (they only choose
// the keyboard layout); the others run in their language, whose edit boxes then make the
// matching input-method object.
bool ParseImeName(const char* Name, FHostOptions& Out) {
    // LanguageType -1 keeps the ini's language type; the other entries give the language type the
    // run uses instead.
    static const struct {
        const char* Name;
        bool bKorean;
        int LanguageType;
    } Names[] = {
        {"english", false, -1}, {"korean", true, -1}, {"japanese", false, 2},
        {"taiwan", false, 3},   {"chinese", false, 4}, {"thai", false, 5},
    };
    for (const auto& N : Names) {
        // The match is exact and case-sensitive, so "Korean" is rejected. Both fields are set on
        // every match, so "--ime japanese --ime english" ends with bKorean false and LanguageType
        // -1.
        if (strcmp(Name, N.Name)) continue;
        Out.bKorean = N.bKorean;
        Out.LanguageType = N.LanguageType;
        return true;
    }
    // No match leaves Out unchanged; the caller builds the error text.
    return false;
}

}  // namespace

// One literal. Keep it in step with the branches of ParseHostOptions when an option is added or
// renamed.
const char* HostUsage() {
    return "usage: velpane-host [options]\n"
           "  --content DIR      sample game folder to run on (copied first; default: content/ beside\n"
           "                     the binary's folder, i.e. build/content)\n"
           "  --work DIR         where to put the copy (default: a new temporary folder, removed at exit)\n"
           "  --keep-work        keep the temporary copy\n"
           "  --module FILE      the interface module (default: libVelpane.so beside the binary)\n"
           "  --size WxH         viewport size (default 1024x768)\n"
           "  --frames N         run N frames, then stop (headless default 60)\n"
           "  --fps N            frames per second (default 30)\n"
           "  --headless         no window even when a display is there\n"
           "  --screenshot FILE  write a PNG of the last frame (headless default:\n"
           "                     build/screenshots/host.png); a file already there is replaced\n"
           "  --scenario FILE    timed input events and screenshots (see host/README.md); a\n"
           "                     scenario's screenshot replaces a file already there\n"
           "  --log FILE         the log, every line (default: build/logs/velpane-host.log); standard\n"
           "                     error shows only errors; --log - sends the whole log there instead\n"
           "  --demo             build the demo windows (plugin libvelpane-demo.so beside the binary)\n"
           "  --no-demo          do not (cancels an earlier --demo)\n"
           "  --demo-plugin FILE the demo plugin to load (implies --demo)\n"
           "  --ime LAYOUT       english (default) or korean: the keyboard layout; korean composes Hangul\n"
           "                     from the 2-set keyboard (Right Alt or the Hangul key toggles);\n"
           "                     japanese, taiwan, chinese or thai: runs in that language (instead of\n"
           "                     System/Q5.ini's LanguageType) with its input method\n"
           "  --world SCENE      the simulated server plays SCENE whenever the game starts, and the\n"
           "                     player's status panel shows at the top left (./run demo: --world hud,\n"
           "                     the everyday world: a fight beside a party, buffs, talk)\n"
           "  --list-windows     before each scenario screenshot, log the windows shown on the game's\n"
           "                     screen (\"Layout: NAME X Y W H covering ...\"), as ./run tour does\n"
           "  --replay           start as a stand-alone replay player: the list of System/../REPLAY/*.Q5R\n"
           "  --thai-html        Thai page mode: the word-wrap tool, with velpane-wrapserver started beside\n"
           "                     the host on a free loopback port (the tool converts ../INPUT_THAI_HTML)\n"
           "  --pawn-viewer      the developer viewers' mode: a small world with the player's pawn and a\n"
           "                     target; the engine command \"pawnviewer N\" shows and hides the viewers\n"
           "  --verbose          log every window message (the values of keyboard, character and\n"
           "                     input-method messages are never logged: they carry passwords)\n"
           "  --help             this text\n";
}

bool ParseHostOptions(int Argc, const char* const* Argv, FHostOptions& Out, std::string& Error) {
    // Starts at 1 to skip the program name.
    for (int i = 1; i < Argc; i++) {
        const char* A = Argv[i];
        // Takes the option's value: the next argument, advancing i so the loop does not read the
        // value as an option ("--fps 60" uses up both). When A is last, Error names the option.
        auto Value = [&](const char*& V) -> bool {
            if (i + 1 >= Argc) {
                Error = std::string(A) + " needs a value";
                return false;
            }
            V = Argv[++i];
            return true;
        };
        const char* V = nullptr;
        if (!strcmp(A, "--help") || !strcmp(A, "-h")) {
            Out.bHelp = true;
        } else if (!strcmp(A, "--headless")) {
            Out.bHeadless = true;
        } else if (!strcmp(A, "--keep-work")) {
            Out.bKeepWork = true;
        } else if (!strcmp(A, "--replay")) {
            Out.bReplay = true;
        } else if (!strcmp(A, "--thai-html")) {
            Out.bThaiHtml = true;
        } else if (!strcmp(A, "--pawn-viewer")) {
            Out.bPawnViewer = true;
        } else if (!strcmp(A, "--verbose")) {
            Out.bVerbose = true;
        } else if (!strcmp(A, "--demo")) {
            Out.bDemo = true;
        } else if (!strcmp(A, "--no-demo")) {
            // Clears only bDemo; a DemoPath set earlier stays in Out. Order counts: "--demo-plugin
            // F --no-demo" ends with bDemo false.
            Out.bDemo = false;
        } else if (!strcmp(A, "--ime")) {
            if (!Value(V)) return false;
            if (!ParseImeName(V, Out)) {
                Error = std::string("--ime wants english, korean, japanese, taiwan, chinese or thai, not \"") + V + "\"";
                return false;
            }
        } else if (!strcmp(A, "--list-windows")) {
            Out.bListWindows = true;
        } else if (!strcmp(A, "--world")) {
            if (!Value(V)) return false;
            Out.World = V;
        } else if (!strcmp(A, "--demo-plugin")) {
            if (!Value(V)) return false;
            Out.DemoPath = V;
            // A plugin path turns the demo on, but a later --no-demo still turns it off.
            Out.bDemo = true;
        } else if (!strcmp(A, "--content")) {
            if (!Value(V)) return false;
            Out.ContentDir = V;
        } else if (!strcmp(A, "--work")) {
            if (!Value(V)) return false;
            Out.WorkDir = V;
        } else if (!strcmp(A, "--module")) {
            if (!Value(V)) return false;
            Out.ModulePath = V;
        } else if (!strcmp(A, "--screenshot")) {
            if (!Value(V)) return false;
            Out.Screenshot = V;
        } else if (!strcmp(A, "--log")) {
            if (!Value(V)) return false;
            // An empty name is refused because "" in LogFile means the default log; "-" passes
            // here as a name.
            if (!*V) {
                Error = "--log wants a file name or -";
                return false;
            }
            Out.LogFile = V;
        } else if (!strcmp(A, "--scenario")) {
            if (!Value(V)) return false;
            Out.ScenarioFile = V;
        } else if (!strcmp(A, "--frames")) {
            if (!Value(V)) return false;
            // Frames keeps its -1 default only when --frames is absent; the command line cannot
            // give -1 or 0.
            if (!ParseInt(V, 1, 100000000, Out.Frames)) {
                Error = std::string("--frames wants a number from 1, not \"") + V + "\"";
                return false;
            }
        } else if (!strcmp(A, "--fps")) {
            if (!Value(V)) return false;
            // Read as an int and then stored in the double Fps, so only whole rates from 1 to 1000
            // can be given. Out.Fps is untouched on error.
            int Fps = 0;
            if (!ParseInt(V, 1, 1000, Fps)) {
                Error = std::string("--fps wants a number from 1 to 1000, not \"") + V + "\"";
                return false;
            }
            Out.Fps = Fps;
        } else if (!strcmp(A, "--size")) {
            if (!Value(V)) return false;
            // A lowercase x is looked for first, then X. "800x600" splits into W "800" and Height
            // from "600"; "x600" gives an empty W, which ParseInt rejects.
            const char* X = strchr(V, 'x');
            if (!X) X = strchr(V, 'X');
            std::string W = X ? std::string(V, X - V) : std::string();
            // Width is parsed before Height, so "800x10" leaves Out.Width at 800 when it fails on
            // the height.
            if (!X || !ParseInt(W.c_str(), 64, 8192, Out.Width) || !ParseInt(X + 1, 64, 8192, Out.Height)) {
                Error = std::string("--size wants WIDTHxHEIGHT (64 to 8192 each), not \"") + V + "\"";
                return false;
            }
        } else {
            // Any other argument fails, positional ones included.
            Error = std::string("unknown argument \"") + A + "\"";
            return false;
        }
    }
    // Also true for --help; acting on bHelp is left to the caller.
    return true;
}
