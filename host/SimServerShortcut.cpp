// The simulated server's hot bar, skills and macros: what the server keeps of them for the
// player and how it answers their requests.
//   NetSkillList       the player's skills, one SkillListPacket each (active, then passive)
//   NetUseSkill        a known skill: SetSkillLineDelay with its hit time (a running macro's
//                      skill line waits for it), then SetSkillCoolTime with its reuse delay
//   NetShortCutReg     the slot takes the shortcut (type, slot, id): AddShortCutItem
//   NetShortCutDel     the slot empties: ReceiveShortCutDelete
//   NetMakeMacro       the macro is stored (id 0: a new one with the next id, at most 24
//                      kept, 12 lines each) and the whole list sent back, one
//                      ReceiveMacroListEvent each
//   NetDeleteMacro     the macro goes; the list is sent back (an empty list as one event)
//                      with change 0 for that id, so the hot bar lets its slots go
// The scene "hotbar" sends the stored shortcut list (ReceiveShortCutList, one AddShortCutItem
// a slot) and the macro list, as the server does when the game starts.
#include <algorithm>
#include <map>
#include <vector>

#include "SimServer.h"
#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

// The player's skills: list kind (0 active, 1 passive), id, level, hit time and reuse delay
// in milliseconds.
struct FHostSkill {
    int Kind, ID, Level, HitMs, ReuseMs;
};
const FHostSkill GHostSkills[] = {
    {0, 1, 2, 500, 4000},   {0, 2, 1, 1500, 6000},  {0, 4, 1, 800, 12000},  {0, 10, 1, 1000, 9000},
    {0, 11, 1, 1000, 9000}, {0, 15, 1, 0, 1000},    {0, 20, 1, 1200, 15000}, {0, 25, 1, 1800, 20000},
    {0, 26, 1, 2000, 5000}, {1, 3, 1, 0, 0},
};
constexpr int HostShortcutMaxMacros = 24;
constexpr int HostShortcutMacroLines = FQ5MacroRecord::LINE_COUNT;
constexpr int HostShortcutSlots = 120;
constexpr int HostShortcutFirstMacroID = 1001;
// The shortcut types (item, skill, action, macro, recipe) and the hot bar's change codes.
enum { HostShortcutItem = 1, HostShortcutSkill = 2, HostShortcutAction = 3, HostShortcutMacro = 4, HostShortcutRecipe = 5 };
enum { HostMacroDeleted = 0, HostMacroChanged = 2 };

struct FHostShortcut {
    int Type = 0, ID = 0, Level = 0;
};
struct FHostShortcutWorld {
    std::map<int, FHostShortcut> Slots;  // by slot 0-119
    std::vector<FQ5MacroRecord> Macros;
    int NextMacroID = HostShortcutFirstMacroID;
};
FHostShortcutWorld GHostShortcut;

const FHostSkill* HostSkill(int ID) {
    for (const FHostSkill& S : GHostSkills)
        if (S.ID == ID) return &S;
    return nullptr;
}

void HostSendShortcut(UQ5ConsoleWnd* Console, int Slot, const FHostShortcut& S) {
    Q5ParamStack Stack(HostAnswerStackCells);
    Stack.PushInt(S.Type);
    Stack.PushInt(Slot);
    Stack.PushInt(S.ID);
    if (S.Type == HostShortcutSkill) {
        Stack.PushInt(S.Level);
        Stack.PushInt(0);
    } else if (S.Type == HostShortcutItem) {
        Stack.PushInt(1);  // the player's inventory
    }
    Stack.PushInt(0);
    Console->AddShortCutItem(&Stack);
}

void HostSendMacros(FHostGameServer& Server, int ChangeKind, int MacroID) {
    const std::vector<FQ5MacroRecord> Macros = GHostShortcut.Macros;
    Server.Answer([Macros, ChangeKind, MacroID](UQ5ConsoleWnd* Console) {
        if (Macros.empty()) {
            Console->ReceiveMacroListEvent(0, 0, FQ5MacroRecord(), ChangeKind, MacroID);
            return;
        }
        for (size_t i = 0; i < Macros.size(); i++)
            Console->ReceiveMacroListEvent((int)Macros.size(), i == 0 ? 1 : 0, Macros[i], ChangeKind, MacroID);
    });
}

void HostAnswerSkillList(FHostGameServer& Server, const FNetRequest&) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        for (int Kind : {0, 1})
            for (const FHostSkill& S : GHostSkills) {
                if (S.Kind != Kind) continue;
                Q5ParamStack Stack(HostAnswerStackCells);
                for (int V : {S.Kind, S.Level, S.ID, 0}) Stack.PushInt(V);
                Console->SkillListPacket(&Stack);
            }
    });
}

void HostAnswerUseSkill(FHostGameServer& Server, const FNetRequest& Request) {
    const FHostSkill* Skill = HostSkill(Request.GetInt(0));
    if (!Skill || Skill->Kind != 0) return;
    const FHostSkill S = *Skill;
    GLog->Logf(TEXT("Server: skill %d used (reuse %d ms)"), S.ID, S.ReuseMs);
    Server.Answer([S](UQ5ConsoleWnd* Console) {
        Console->SetSkillLineDelay(S.ID, S.HitMs);
        if (S.ReuseMs > 0) Console->SetSkillCoolTime(S.ID, S.Level, S.ReuseMs, S.ReuseMs);
    });
}

void HostAnswerShortCutReg(FHostGameServer& Server, const FNetRequest& Request) {
    FHostShortcut S;
    S.Type = Request.GetInt(0);
    const int Slot = Request.GetInt(1);
    S.ID = Request.GetInt(2);
    if (Slot < 0 || Slot >= HostShortcutSlots || S.Type < HostShortcutItem || S.Type > HostShortcutRecipe) return;
    if (S.Type == HostShortcutSkill) {
        const FHostSkill* Skill = HostSkill(S.ID);
        if (!Skill) return;
        S.Level = Skill->Level;
    }
    GHostShortcut.Slots[Slot] = S;
    Server.Answer([Slot, S](UQ5ConsoleWnd* Console) { HostSendShortcut(Console, Slot, S); });
}

void HostAnswerShortCutDel(FHostGameServer& Server, const FNetRequest& Request) {
    const int Slot = Request.GetInt(0);
    if (!GHostShortcut.Slots.erase(Slot)) return;
    Server.Answer([Slot](UQ5ConsoleWnd* Console) { Console->ReceiveShortCutDelete(Slot); });
}

// The request's stack: id, name, description, acronym, icon, count, then five values a line
// (entry, type, value 1, value 2, text).
void HostAnswerMakeMacro(FHostGameServer& Server, const FNetRequest& Request) {
    FQ5MacroRecord M;
    M.MacroID = Request.GetInt(0);
    FQ5MacroRecord::SetText(M.Name, *Request.GetString(1));
    FQ5MacroRecord::SetText(M.Description, *Request.GetString(2));
    FQ5MacroRecord::SetText(M.Acronym, *Request.GetString(3));
    M.IconNum = (SBYTE)std::clamp(Request.GetInt(4), 0, 6);
    M.LineCount = (SBYTE)std::clamp(Request.GetInt(5), 0, HostShortcutMacroLines);
    const int Groups = std::min((Request.Args.Num() - 6) / 5, HostShortcutMacroLines);
    for (int i = 0; i < Groups; i++) {
        const int At = 6 + 5 * i;
        const int Entry = Request.GetInt(At);
        if (Entry < 1 || Entry > HostShortcutMacroLines) continue;
        FQ5MacroLineRecord& Line = M.Lines[Entry - 1];
        Line.Entry = (SBYTE)Entry;
        Line.Type = (SBYTE)Request.GetInt(At + 1);
        Line.Value1 = Request.GetInt(At + 2);
        Line.Value2 = (SBYTE)Request.GetInt(At + 3);
        FQ5MacroRecord::SetText(Line.Text, *Request.GetString(At + 4));
    }
    auto It = std::find_if(GHostShortcut.Macros.begin(), GHostShortcut.Macros.end(),
                           [&](const FQ5MacroRecord& R) { return M.MacroID && R.MacroID == M.MacroID; });
    if (It != GHostShortcut.Macros.end()) {
        *It = M;
    } else {
        if ((int)GHostShortcut.Macros.size() >= HostShortcutMaxMacros) return;
        M.MacroID = GHostShortcut.NextMacroID++;
        GHostShortcut.Macros.push_back(M);
    }
    GLog->Logf(TEXT("Server: macro %d (%s) stored with %d lines"), M.MacroID, M.Name, (int)M.LineCount);
    HostSendMacros(Server, HostMacroChanged, M.MacroID);
}

void HostAnswerDeleteMacro(FHostGameServer& Server, const FNetRequest& Request) {
    const int ID = Request.GetInt(0);
    auto& Macros = GHostShortcut.Macros;
    auto It = std::find_if(Macros.begin(), Macros.end(), [ID](const FQ5MacroRecord& R) { return R.MacroID == ID; });
    if (It == Macros.end()) return;
    Macros.erase(It);
    // The slots that showed it go with it.
    for (auto S = GHostShortcut.Slots.begin(); S != GHostShortcut.Slots.end();)
        S = S->second.Type == HostShortcutMacro && S->second.ID == ID ? GHostShortcut.Slots.erase(S) : std::next(S);
    GLog->Logf(TEXT("Server: macro %d deleted"), ID);
    HostSendMacros(Server, HostMacroDeleted, ID);
}

// The stored shortcuts and macros as the game's start sends them; a first visit sets up a bar
// of a few skills and an action.
void HostPlayHotbar(FHostGameServer& Server) {
    if (GHostShortcut.Slots.empty()) {
        GHostShortcut.Slots[0] = {HostShortcutSkill, 2, 1};
        GHostShortcut.Slots[1] = {HostShortcutSkill, 10, 1};
        GHostShortcut.Slots[2] = {HostShortcutSkill, 15, 1};
        GHostShortcut.Slots[3] = {HostShortcutAction, 2, 0};
    }
    const std::map<int, FHostShortcut> Slots = GHostShortcut.Slots;
    HostSendMacros(Server, HostMacroChanged, 0);
    Server.Answer([Slots](UQ5ConsoleWnd* Console) {
        Console->ReceiveShortCutList();
        for (const auto& [Slot, S] : Slots) HostSendShortcut(Console, Slot, S);
    });
}

}  // namespace

HOST_SERVER_SCENE("hotbar", HostPlayHotbar);
HOST_SERVER_ANSWER(TEXT("NetSkillList"), HostAnswerSkillList);
HOST_SERVER_ANSWER(TEXT("NetUseSkill"), HostAnswerUseSkill);
HOST_SERVER_ANSWER(TEXT("NetShortCutReg"), HostAnswerShortCutReg);
HOST_SERVER_ANSWER(TEXT("NetShortCutDel"), HostAnswerShortCutDel);
HOST_SERVER_ANSWER(TEXT("NetMakeMacro"), HostAnswerMakeMacro);
HOST_SERVER_ANSWER(TEXT("NetDeleteMacro"), HostAnswerDeleteMacro);
