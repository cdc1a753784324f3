// The game master's match option file and command-list file are ini files on the game
// master's disk, typed by hand. The input is:
//   bytes 0, 1   the length of the option file that follows (little-endian)
//   the option   the match option file as it lies on disk (any bytes)
//   the rest     the command-list file
// A read option file gives lists no longer than their counts and rules whose exceptions are
// exactly the lists; the command page is one link per command, nothing in a command can add a
// double quote or a tag of its own, and a huge count is cut to the limit.
#include "Core.h"
#include "UnConfig.h"
#include "ZEventMatch.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct FFuzzEventMatchWorld {
    std::string Folder;
    FFuzzEventMatchWorld() {
        appSetLogEcho(0);
        char Made[] = "/tmp/velpane-fuzz-eventmatch-XXXXXX";
        if (!mkdtemp(Made)) __builtin_trap();
        Folder = Made;
    }
    // The run ends through exit(), which runs this: no folder is left behind per run.
    ~FFuzzEventMatchWorld() {
        std::error_code Ignored;
        std::filesystem::remove_all(Folder, Ignored);
    }
};

void FuzzEventMatchWrite(const std::string& Path, const BYTE* Data, size_t Size) {
    std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
    Out.write((const char*)Data, (std::streamsize)Size);
}

INT FuzzEventMatchCount(const FString& Text, TCHAR C) {
    INT N = 0;
    for (INT i = 0; i < Text.Len(); i++) N += Text[i] == C;
    return N;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FFuzzEventMatchWorld World;
    if (Size < 2 || Size > (1 << 16)) return 0;
    const size_t OptionSize = std::min((size_t)(Data[0] | Data[1] << 8), Size - 2);
    const std::string Option = World.Folder + "/Option.ini", Commands = World.Folder + "/Commands.ini";
    FuzzEventMatchWrite(Option, Data + 2, OptionSize);
    FuzzEventMatchWrite(Commands, Data + 2 + OptionSize, Size - 2 - OptionSize);
    const FString OptionName = appFromUTF8(Option.c_str()), CommandsName = appFromUTF8(Commands.c_str());

    ZEventMatchOption Read;
    FEventMatchOptionError Error;
    if (ReadEventMatchOption(*OptionName, Read, Error)) {
        if (Error.SystemMsg != 0) __builtin_trap();
        const FString Rule = EventMatchCommand::SkillRule(TEXT("7"), Read);
        if (FuzzEventMatchCount(Rule, ' ') != 3 + Read.SkillExceptions.Num()) __builtin_trap();
    } else if (Error.SystemMsg < EMOPT_NoBuffCount || Error.SystemMsg > EMOPT_NoTeleportDelay) {
        __builtin_trap();
    }

    TArray<FString> List;
    ReadEventMatchCommandList(*CommandsName, List);
    if (List.Num() > EVENTMATCH_MAX_COMMANDS) __builtin_trap();
    const FString Page = MakeEventMatchCommandPage(List);
    // Each link has exactly its two attribute quotes and its two tags; the escaped commands
    // add none.
    if (FuzzEventMatchCount(Page, '"') != 2 * List.Num()) __builtin_trap();
    if (FuzzEventMatchCount(Page, '<') != 4 + 3 * List.Num()) __builtin_trap();
    GConfig->UnloadFile(*OptionName);
    GConfig->UnloadFile(*CommandsName);
    // The readers' warnings stay in the log's history: each input starts with an empty one, so
    // an input keeps nothing alive that the next finds (and the fuzzer's leak check stays quiet).
    appClearLogHistory();
    return 0;
}
