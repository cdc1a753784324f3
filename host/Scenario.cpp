/*
 * Turns a scenario text into a list of timed input and control events, one event per line. Each
 * line holds a time in seconds, a command word in any case, and that command's arguments.
 * ParseScenario checks every argument as it reads the line. Key names go through ParseVirtualKey,
 * and positions are limited to the 16-bit range of window messages. The first bad line stops the
 * parse with an error that names its line number, and a full parse is ordered by time.
 */
#include "Scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "VirtualKeys.h"

namespace {

// One spelling of a key and its virtual-key code; several spellings share a code, as ENTER and
// RETURN both give VK_RETURN.
struct FKeyName {
    const char* Name;
    int Code;
};

// Names are upper case because lookups upper-case their input first. The table is scanned in order
// only after the letter, digit, function-key and NUMPAD forms have been tried.
const FKeyName GKeyNames[] = {
    {"LBUTTON", VK_LBUTTON}, {"RBUTTON", VK_RBUTTON}, {"MBUTTON", VK_MBUTTON}, {"BACK", VK_BACK},
    {"BACKSPACE", VK_BACK}, {"TAB", VK_TAB}, {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN},
    {"SHIFT", VK_SHIFT}, {"CONTROL", VK_CONTROL}, {"CTRL", VK_CONTROL}, {"MENU", VK_MENU}, {"ALT", VK_MENU},
    {"PAUSE", VK_PAUSE}, {"CAPITAL", VK_CAPITAL}, {"CAPSLOCK", VK_CAPITAL}, {"ESCAPE", VK_ESCAPE},
    {"ESC", VK_ESCAPE}, {"SPACE", VK_SPACE}, {"PRIOR", VK_PRIOR}, {"PAGEUP", VK_PRIOR}, {"NEXT", VK_NEXT},
    {"PAGEDOWN", VK_NEXT}, {"END", VK_END}, {"HOME", VK_HOME}, {"LEFT", VK_LEFT}, {"UP", VK_UP},
    {"RIGHT", VK_RIGHT}, {"DOWN", VK_DOWN}, {"SNAPSHOT", VK_SNAPSHOT}, {"INSERT", VK_INSERT},
    {"DELETE", VK_DELETE}, {"LSHIFT", VK_LSHIFT}, {"RSHIFT", VK_RSHIFT}, {"LCONTROL", VK_LCONTROL},
    {"RCONTROL", VK_RCONTROL}, {"LMENU", VK_LMENU}, {"RMENU", VK_RMENU}, {"NUMLOCK", VK_NUMLOCK},
    {"SCROLL", VK_SCROLL}, {"MULTIPLY", VK_MULTIPLY}, {"ADD", VK_ADD}, {"SUBTRACT", VK_SUBTRACT},
    {"DECIMAL", VK_DECIMAL}, {"DIVIDE", VK_DIVIDE}, {"OEM_1", VK_OEM_1}, {"OEM_PLUS", VK_OEM_PLUS},
    {"OEM_COMMA", VK_OEM_COMMA}, {"OEM_MINUS", VK_OEM_MINUS}, {"OEM_PERIOD", VK_OEM_PERIOD},
    {"OEM_2", VK_OEM_2}, {"OEM_3", VK_OEM_3}, {"OEM_4", VK_OEM_4}, {"OEM_5", VK_OEM_5}, {"OEM_6", VK_OEM_6},
    {"OEM_7", VK_OEM_7}, {"PROCESSKEY", VK_PROCESSKEY},
};

// The cast to unsigned char keeps toupper defined for bytes above 127.
std::string Upper(std::string S) {
    for (char& C : S) C = (char)toupper((unsigned char)C);
    return S;
}

// Base 0 lets strtol read "0x41" as 65 and "010" as 8. Trailing characters, and values beyond plus
// or minus one million, make the parse fail.
bool ParseNumber(const std::string& S, int& Out) {
    if (S.empty()) return false;
    char* End = nullptr;
    long V = strtol(S.c_str(), &End, 0);
    if (*End || V < -1000000 || V > 1000000) return false;
    Out = (int)V;
    return true;
}

// !(V >= 0.0) rejects NaN as well as negative times. Trailing characters fail, so "2s" is no time,
// while "1.5" is.
bool ParseTime(const std::string& S, double& Out) {
    if (S.empty()) return false;
    char* End = nullptr;
    double V = strtod(S.c_str(), &End);
    if (*End || !(V >= 0.0) || V > 1e7) return false;
    Out = V;
    return true;
}

// An empty word means the left button, so a click with no button name is a left click; an unknown
// name gives -1.
int ParseButton(const std::string& S) {
    std::string U = Upper(S);
    if (U.empty() || U == "LEFT") return 0;
    if (U == "RIGHT") return 1;
    if (U == "MIDDLE") return 2;
    return -1;
}

}  // namespace

// Tries the forms in a fixed order and gives -1 when none matches. A single letter or digit gives
// its upper-case character code, so "a" gives 65. The fallback parses the name as a number, so
// "13" gives 13.
int ParseVirtualKey(const std::string& InName) {
    std::string Name = Upper(InName);
    // A bare "VK_" is not stripped and goes on to fail as a name.
    if (Name.size() > 3 && Name.compare(0, 3, "VK_") == 0) Name = Name.substr(3);
    if (Name.size() == 1 && (isupper((unsigned char)Name[0]) || isdigit((unsigned char)Name[0]))) return Name[0];
    // "F12" gives VK_F1 + 11. "F25" is outside 1 to 24, and "FOO" fails as a number; neither is in
    // the table, so both end as -1.
    if (Name.size() >= 2 && Name[0] == 'F' && isdigit((unsigned char)Name[1])) {
        int N = 0;
        if (ParseNumber(Name.substr(1), N) && N >= 1 && N <= 24) return VK_F1 + N - 1;
    }
    // Only NUMPAD0 to NUMPAD9 are built this way, from the offset of the digit.
    if (Name.compare(0, 6, "NUMPAD") == 0 && Name.size() == 7 && isdigit((unsigned char)Name[6]))
        return VK_NUMPAD0 + (Name[6] - '0');
    for (const FKeyName& K : GKeyNames)
        if (Name == K.Name) return K.Code;
    int Code = 0;
    // The number is read from the name as given, and only codes 1 to 254 are taken.
    if (ParseNumber(InName, Code) && Code > 0 && Code < 255) return Code;
    return -1;
}

namespace {

// Window messages carry a position as two signed 16-bit halves of one parameter (and the
// wheel its delta in a signed 16-bit half): anything outside would wrap onto another value.
const int MinCoord = -32768, MaxCoord = 32767;

// On failure it leaves the reason in Why, named after the field (X, Y or DELTA), so the caller can
// report it in place of a usage line.
bool ParseCoord(const std::string& S, int& Out, const char* Name, std::string& Why) {
    if (!ParseNumber(S, Out)) {
        Why = std::string(Name) + " \"" + S + "\" is not a number";
        return false;
    }
    if (Out < MinCoord || Out > MaxCoord) {
        Why = std::string(Name) + " " + S + " is outside the window's 16-bit range (" + std::to_string(MinCoord) +
              " to " + std::to_string(MaxCoord) + ")";
        return false;
    }
    return true;
}

}  // namespace

// Out is cleared first. When a line fails, Out keeps the events of the lines before it, and Error
// reads "line N: reason".
bool ParseScenario(const std::string& InText, std::vector<FScenarioEvent>& Out, std::string& Error) {
    Out.clear();
    // Editors that save UTF-8 with a byte-order mark put it before the first time.
    const std::string Text = InText.compare(0, 3, "\xEF\xBB\xBF") == 0 ? InText.substr(3) : InText;
    std::istringstream In(Text);
    std::string Line;
    int LineNo = 0;
    // The lambda reads LineNo when it is called, so the message always names the line being
    // parsed.
    auto Fail = [&](const std::string& Why) {
        Error = "line " + std::to_string(LineNo) + ": " + Why;
        return false;
    };
    while (std::getline(In, Line)) {
        LineNo++;
        // Removes the carriage return that CRLF files leave on each line.
        if (!Line.empty() && Line.back() == '\r') Line.pop_back();
        size_t First = Line.find_first_not_of(" \t");
        // Blank lines and comment lines are skipped but still counted, so reported line numbers
        // match the file.
        if (First == std::string::npos || Line[First] == '#') continue;
        std::istringstream Words(Line);
        std::string TimeWord, Command;
        // A line with only a time leaves Command empty; it then fails as an unknown command "".
        Words >> TimeWord >> Command;
        FScenarioEvent E;
        E.Line = LineNo;
        if (!ParseTime(TimeWord, E.Time)) return Fail("\"" + TimeWord + "\" is not a time in seconds");
        Command = Upper(Command);
        std::vector<std::string> Args;
        std::string Word;
        // "text", "compose" and "commit" keep the rest of the line as written (after one blank),
        // "candidates" splits it.
        size_t Pos = Line.find_first_not_of(" \t", First);
        // Each search starts where the last one ended, and npos carries through to the end. In "1
        // text hello  world", Pos lands on the blank after "text", and Pos + 1 keeps "hello
        // world" with its inner blanks.
        Pos = Line.find_first_of(" \t", Pos);          // after the time
        Pos = Line.find_first_not_of(" \t", Pos);      // the command
        Pos = Line.find_first_of(" \t", Pos);          // after the command
        if (Command == "CANDIDATES") {
            // Entries separated by "|", blanks around each dropped; nothing closes the list.
            E.Kind = FScenarioEvent::Candidates;
            const std::string Rest = Pos == std::string::npos ? std::string() : Line.substr(Pos);
            // A rest that is blank or absent gives a candidates event with no entries.
            if (Rest.find_first_not_of(" \t") != std::string::npos) {
                size_t From = 0;
                for (;;) {
                    // "a | b|c" gives a, b and c. "a||b" fails at entry 2, and a trailing "|"
                    // leaves an empty last entry, which also fails.
                    const size_t Bar = Rest.find('|', From);
                    const std::string Part = Rest.substr(From, Bar == std::string::npos ? std::string::npos : Bar - From);
                    const size_t A = Part.find_first_not_of(" \t"), B = Part.find_last_not_of(" \t");
                    if (A == std::string::npos)
                        return Fail("candidates: entry " + std::to_string(E.Entries.size() + 1) +
                                    " is empty (entries are separated by |)");
                    E.Entries.push_back(Part.substr(A, B - A + 1));
                    if (Bar == std::string::npos) break;
                    From = Bar + 1;
                }
            }
            Out.push_back(E);
            continue;
        }
        if (Command == "MESSENGER") {
            // The rest of the line is a control command of the simulated messenger service.
            E.Kind = FScenarioEvent::Messenger;
            // Like the text commands, this keeps everything after the one blank that follows the
            // command.
            E.Text = Pos == std::string::npos ? std::string() : Line.substr(Pos + 1);
            if (E.Text.empty()) return Fail("messenger wants a command of the messenger service, such as ring ann ACCOUNT");
            Out.push_back(E);
            continue;
        }
        if (Command == "TEXT" || Command == "COMPOSE" || Command == "COMMIT") {
            E.Kind = Command == "TEXT" ? FScenarioEvent::TypeText
                     : Command == "COMPOSE" ? FScenarioEvent::Compose
                                            : FScenarioEvent::Commit;
            E.Text = Pos == std::string::npos ? std::string() : Line.substr(Pos + 1);
            // Only compose may carry an empty text.
            if (E.Text.empty() && Command != "COMPOSE") return Fail(Command == "TEXT" ? "text needs something to type"
                                                                                   : "commit needs a text");
            Out.push_back(E);
            continue;
        }
        // A word that starts with "#" begins a comment to the line's end.
        while (Words >> Word && Word[0] != '#') Args.push_back(Word);
        std::string Why;
        // Needs two words from index At. Short-circuiting stops at the first bad coordinate, so
        // Why names that coordinate.
        auto Point = [&](size_t At) {
            return Args.size() > At + 1 && ParseCoord(Args[At], E.X, "X", Why) && ParseCoord(Args[At + 1], E.Y, "Y", Why);
        };
        // The usage line, or what is wrong with the position when that is the fault.
        auto Usage = [&](const std::string& Text) { return Fail(Why.empty() ? Text : Why); };
        if (Command == "MOUSEMOVE") {
            E.Kind = FScenarioEvent::MouseMove;
            if (Args.size() != 2 || !Point(0)) return Usage("mousemove wants X Y");
        } else if (Command == "CLICK" || Command == "DBLCLICK" || Command == "DOWN" || Command == "UP" ||
                   Command == "RCLICK") {
            E.Kind = Command == "DBLCLICK" ? FScenarioEvent::DoubleClick
                     : Command == "DOWN"   ? FScenarioEvent::ButtonDown
                     : Command == "UP"     ? FScenarioEvent::ButtonUp
                                           : FScenarioEvent::Click;
            // RCLICK becomes a Click with button 1, and a third word after it is not read. "click
            // 10 20 right" gives a Click with button 1.
            if (Args.size() < 2 || Args.size() > 3 || !Point(0)) return Usage(Upper(Command) + " wants X Y [left|right|middle]");
            E.Button = Command == "RCLICK" ? 1 : ParseButton(Args.size() == 3 ? Args[2] : std::string());
            // Args[2] exists here, because a missing third word yields button 0.
            if (E.Button < 0) return Fail("unknown button \"" + Args[2] + "\"");
        } else if (Command == "WHEEL") {
            E.Kind = FScenarioEvent::Wheel;
            // The wheel delta is held to the same signed 16-bit range as the position.
            if (Args.size() != 3 || !Point(0) || !ParseCoord(Args[2], E.Delta, "DELTA", Why))
                return Usage("wheel wants X Y DELTA");
        } else if (Command == "KEY" || Command == "KEYDOWN" || Command == "KEYUP") {
            E.Kind = Command == "KEY" ? FScenarioEvent::Key : Command == "KEYDOWN" ? FScenarioEvent::KeyDown : FScenarioEvent::KeyUp;
            if (Args.size() != 1) return Fail("key wants one key name, such as VK_RETURN");
            E.VirtKey = ParseVirtualKey(Args[0]);
            // ParseVirtualKey reports an unknown name as -1, which this test catches.
            if (E.VirtKey <= 0) return Fail("unknown key \"" + Args[0] + "\"");
        } else if (Command == "SCREENSHOT") {
            E.Kind = FScenarioEvent::Screenshot;
            if (Args.size() != 1) return Fail("screenshot wants one file name");
            E.Text = Args[0];
        } else if (Command == "IME") {
            E.Kind = FScenarioEvent::ImeLayout;
            // Unlike the command word, the layout name must be in lower case.
            if (Args.size() != 1 || (Args[0] != "korean" && Args[0] != "english")) return Fail("ime wants korean or english");
            E.Text = Args[0];
        } else if (Command == "PICK") {
            E.Kind = FScenarioEvent::Pick;
            // The candidate number goes in X and counts from 1.
            if (Args.size() != 1 || !ParseNumber(Args[0], E.X) || E.X < 1)
                return Fail("pick wants the number of a candidate, from 1");
        } else if (Command == "HANGUL") {
            E.Kind = FScenarioEvent::Hangul;
            if (!Args.empty()) return Fail("hangul takes nothing");
        } else if (Command == "UISTATE") {
            E.Kind = FScenarioEvent::UiState;
            if (Args.size() != 1) return Fail("uistate wants one state name, such as GamingState");
            E.Text = Args[0];
        } else if (Command == "SERVERLIST") {
            E.Kind = FScenarioEvent::ServerList;
            if (!Args.empty()) return Fail("serverlist takes nothing");
        } else if (Command == "HTMLPAGE") {
            E.Kind = FScenarioEvent::HtmlPage;
            if (Args.size() != 1) return Fail("htmlpage wants one page file name, such as npc_ferry.htm");
            E.Text = Args[0];
        } else if (Command == "THAIPAGE") {
            E.Kind = FScenarioEvent::ThaiPage;
            if (Args.size() != 1) return Fail("thaipage wants one converted page's file name, such as harbour.htm");
            E.Text = Args[0];
        } else if (Command == "MAINWND") {
            E.Kind = FScenarioEvent::MainWnd;
            // The tab number goes in X.
            if (Args.size() != 1 || !ParseNumber(Args[0], E.X) || E.X < 0 || E.X > 4)
                return Fail("mainwnd wants a tab number from 0 to 4 (3: the clan page)");
        } else if (Command == "PLAYERSTATUS") {
            E.Kind = FScenarioEvent::PlayerStatus;
            // These are read as plain numbers, within plus or minus one million, not held to the
            // 16-bit window range.
            if (Args.size() != 2 || !ParseNumber(Args[0], E.X) || !ParseNumber(Args[1], E.Y))
                return Fail("playerstatus wants the panel's place: x and y");
        } else if (Command == "EXEC") {
            E.Kind = FScenarioEvent::Exec;
            if (Args.empty()) return Fail("exec wants an engine command, such as pawnviewer 0");
            // The words are joined with single blanks, so spacing is lost and any words from a "#"
            // onward are dropped.
            for (const std::string& Arg : Args) E.Text += (E.Text.empty() ? "" : " ") + Arg;
        } else if (Command == "WINDOWS") {
            E.Kind = FScenarioEvent::Windows;
            if (!Args.empty()) return Fail("windows takes nothing");
        } else if (Command == "SERVER") {
            // server refuse <reason> | server block <flags> | server drop | server close, or
            // server <scene> (such as party-invite)
            E.Kind = FScenarioEvent::Server;
            if (Args.empty()) return Fail("server wants refuse <reason>, block <flags>, drop, close or a scene name");
            std::string What = Args[0];
            // The sub-command is lower-cased before it is compared and stored, so "Refuse" and
            // "refuse" match.
            for (char& C : What) C = (char)tolower((unsigned char)C);
            E.Text = What;
            if (What == "refuse" || What == "block") {
                if (Args.size() != 2) return Fail("server " + What + " wants one number");
                char* End = nullptr;
                const long V = strtol(Args[1].c_str(), &End, 0);
                // Hex is accepted as well. The value must fit 0 to 0x7fffffff and is stored in X.
                if (!End || *End || V < 0 || V > 0x7fffffff) return Fail("server " + What + ": \"" + Args[1] + "\" is no number");
                E.X = (int)V;
            } else if (What == "drop" || What == "close") {
                if (Args.size() != 1) return Fail("server " + What + " takes nothing more");
            } else {
                // A scene of the server, by name (the host refuses an unknown one before the run).
                if (Args.size() != 1) return Fail("server wants one scene name, such as party-invite");
                // The scene name keeps the case it was written in, unlike the sub-commands.
                E.Text = Args[0];
            }
        } else if (Command == "QUIT") {
            E.Kind = FScenarioEvent::Quit;
            if (!Args.empty()) return Fail("quit takes nothing");
        } else {
            return Fail("unknown command \"" + Command + "\"");
        }
        Out.push_back(E);
    }
    // Events may be written in any order. The stable sort keeps events with the same time in file
    // order, so two events at 1.0 run as written.
    std::stable_sort(Out.begin(), Out.end(), [](const FScenarioEvent& A, const FScenarioEvent& B) { return A.Time < B.Time; });
    return true;
}
