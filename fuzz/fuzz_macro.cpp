// A macro as the server sends it, run on a scripted clock in the started console's macro list.
// The input is:
//   bytes 0-1019   the packed macro record (a shorter input is filled with zeros)
//   the rest       the clock, one byte a step: below 0xF0 a frame of byte / 32 seconds; 0xF0 a
//                  skill-used event (skill 0, 1500 ms), 0xF1 the target changed, 0xF2 the
//                  engine's one-second event, 0xF3 every macro stopped and this one started
//                  again, anything above a frame of no time
// The hot bar holds a macro in slot 0 and a skill in slot 1, so lines that name them are
// reached. The record is kept only as far as it fits (12 lines, texts ended inside their
// fields); the run's current line stays inside the macro; nothing may crash or hang.
#include "FuzzConsoleWorld.h"
#include "GameData.h"
#include "MacroRecords.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "ZConsole.h"
#include "ZMacroInfo.h"
#include "ZMacroListWnd.h"

#include <string.h>

#include <tuple>

namespace {

constexpr size_t FuzzMacroClockLimit = 4096;

ZCMacroListWnd* FuzzMacroList(FFuzzConsoleWorld& World) {
    FFuzzConsoleWorld::FFuzzFolder In(World);
    const std::string Commands = "number\tword\n12\ttarget\n13\tnexttarget\n14\tnearest\n15\tassist\n21\tgreet\n"
                                 "24\tskill\n25\tforceskill\n26\tstandskill\n27\tshortcut\n28\tforceshortcut\n"
                                 "29\tstandshortcut\n57\tsit\n76\tdelay\n";
    GQ5GameData.ParseCommands(appFromUTF8(Commands.c_str(), (INT)Commands.size()), TEXT("fuzz"));
    const std::string Skills = "id\tlevel\tname\tsecond\tdesc\top\thp\tmp\trange\tv27\tv28\thidden\ticon\tkind\tflag\n"
                               "2\t1\tSpark\t\tA bolt.\tActive\t0\t9\t600\t0\t0\t0\tIcon.skill_spark\t0\t0\n";
    GQ5GameData.ParseSkills(appFromUTF8(Skills.c_str(), (INT)Skills.size()), TEXT("fuzz"));
    ZCConsole* Root = World.Console->GetInGameConsole();
    if (!Root) __builtin_trap();
    ZCMacroListWnd* List = new ZCMacroListWnd();
    List->SetPosition(0, 20, 256, 401);
    List = Root->AdoptChild(List, 0);
    if (!List || !Root->FileRowWnd(CWND_MacroList, List)) __builtin_trap();
    for (const auto& [Type, Slot, ID] : {std::tuple{ZConsoleWnd::SHORTCUT_Macro, 0, 77}, std::tuple{ZConsoleWnd::SHORTCUT_Skill, 1, 2}}) {
        Q5ParamStack Stack(10);
        for (INT V : {(INT)Type, Slot, ID}) Stack.PushInt(V);
        if (Type == ZConsoleWnd::SHORTCUT_Skill)
            for (INT V : {1, 0}) Stack.PushInt(V);
        Stack.PushInt(0);
        World.Console->AddShortCutItem(&Stack);
    }
    return List;
}

UBOOL FuzzMacroEnded(const TCHAR* Field, INT Units) {
    for (INT i = 0; i < Units; i++)
        if (!Field[i]) return 1;
    return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzConsoleWorld& World = *new FFuzzConsoleWorld("macro");
    static ZCMacroListWnd* List = FuzzMacroList(World);
    if (Size > FQ5MacroRecord::WIRE_SIZE + FuzzMacroClockLimit) return 0;
    FFuzzConsoleWorld::FFuzzFolder In(World);

    BYTE Wire[FQ5MacroRecord::WIRE_SIZE] = {};
    memcpy(Wire, Data, Size < sizeof(Wire) ? Size : sizeof(Wire));
    FQ5MacroRecord Record;
    if (!FQ5MacroRecord::Decode(Wire, (INT)sizeof(Wire), Record)) __builtin_trap();
    World.Console->ReceiveMacroListEvent(1, 1, Record, 2, Record.MacroID);
    if (List->GetMacroCount() != 1) __builtin_trap();
    FMacroInfo* Macro = List->GetMacro(0);
    if (!Macro || Macro->LineCount < 0 || Macro->LineCount > FMacroInfo::LINE_COUNT) __builtin_trap();
    if (!FuzzMacroEnded(Macro->Name, FMacroInfo::NAME_UNITS) || !FuzzMacroEnded(Macro->Description, FMacroInfo::DESCRIPTION_UNITS) ||
        !FuzzMacroEnded(Macro->Acronym, FMacroInfo::ACRONYM_UNITS))
        __builtin_trap();
    for (INT i = 0; i < FMacroInfo::LINE_COUNT; i++)
        if (!FuzzMacroEnded(Macro->GetLine(i).Text, FMacroLine::TEXT_UNITS)) __builtin_trap();

    const INT ID = Macro->MacroID;
    World.Console->ExecuteMacro(ID);
    for (size_t i = sizeof(Wire); i < Size; i++) {
        const BYTE Step = Data[i];
        switch (Step) {
            case 0xF0: World.Console->SetSkillLineDelay(0, 1500); break;
            case 0xF1: World.Console->EndTargetLineDelay(); break;
            case 0xF2: World.Console->SetOneSecondLineDelay(); break;
            case 0xF3:
                World.Console->StopAllMacroExecution();
                World.Console->ExecuteMacro(ID);
                break;
            default: World.Console->Tick(Step < 0xF0 ? Step / 32.f : 0.f); break;
        }
        if (Macro->CurrentLine < 0 || Macro->CurrentLine > Macro->LineCount) __builtin_trap();
    }
    World.Console->StopAllMacroExecution();
    // The requests the run sent and the lines it logged are kept by the network handler and
    // the log's history: each input starts with none.
    if (World.Engine->NetworkHandler) World.Engine->NetworkHandler->ClearRequests();
    appClearLogHistory();
    return 0;
}
