// Scenario files for headless runs: timed input events and screenshot points, one per line
// (format in README.md). Events run at the first frame whose time has reached theirs, in
// file order among equal times.
#pragma once

#include <string>
#include <vector>

struct FScenarioEvent {
    enum EKind {
        MouseMove,
        Click,        // button down and up
        DoubleClick,  // down, up, double-click, up
        ButtonDown,
        ButtonUp,
        Wheel,
        Key,          // key down and up (with its character, when it has one)
        KeyDown,
        KeyUp,
        TypeText,     // characters, one WM_CHAR per UTF-16 unit (through Korean composition when on)
        ImeLayout,    // Text "korean" or "english"
        Hangul,       // the Hangul/English key
        Compose,      // a system input method's composition (Text; "" ends it)
        Commit,       // a system input method's committed text
        Candidates,   // the input method's candidate list (Entries; none closes it)
        Pick,         // the user picks entry X (from 1) of the candidate list
        UiState,      // the interface enters UI state Text (as a UI script would ask)
        ServerList,   // the simulated server sends its server list (as after a log-on)
        HtmlPage,     // the NPC page viewer shows page Text of the pages folder
        ThaiPage,     // the NPC page viewer shows the word-wrap tool's converted page Text
        MainWnd,      // the hand-built main character window shows tab X (0-4; 3 is the clan page)
        PlayerStatus, // the player's own status panel, made through the class system at (X, Y)
        Exec,         // the engine's console command Text (as typed into the engine's console)
        Windows,      // the log lists every window shown at the top of the game's screen, with its place
        Messenger,    // a control command of the simulated messenger service (Text: the whole command)
        Server,       // the simulated server's next answer (Text "refuse", "block", "drop" or "close", X its
                      // value) or a scene it plays (Text its name)
        Screenshot,
        Quit,
    };
    double Time = 0.0;
    EKind Kind = MouseMove;
    int X = 0, Y = 0;
    int Button = 0;    // 0 left, 1 right, 2 middle
    int VirtKey = 0;
    int Delta = 0;     // wheel: 120 per notch, positive away from the user
    std::string Text;  // UTF-8: the text, or the screenshot file
    std::vector<std::string> Entries;  // UTF-8 candidates
    int Line = 0;
};

// Parses a whole scenario; false with Error ("line N: ...") on the first bad line. A UTF-8
// byte-order mark at the start is skipped; positions and wheel deltas must fit the signed
// 16-bit halves the window messages carry them in (-32768 to 32767).
bool ParseScenario(const std::string& Text, std::vector<FScenarioEvent>& Out, std::string& Error);
// A virtual-key code from "VK_RETURN", "RETURN", "Enter", a single letter or digit, or a
// number ("13", "0x0D"); -1 when unknown.
int ParseVirtualKey(const std::string& Name);
