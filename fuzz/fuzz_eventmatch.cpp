// The game master's match option file and command-list file are ini files on the game
// master's disk, typed by hand. The input is:
//   bytes 0, 1   the length of the option file that follows (little-endian)
//   the option   the match option file as it lies on disk (any bytes)
//   the rest     the command-list file
// A read option file gives lists no longer than their counts and rules whose exceptions are
// exactly the lists; a huge count is cut to the limit; and the command page means, read with
// the viewer's own page reader, one link per command without a double quote, whose cmd is the
// command unchanged, the others as text, and no markup that a command brought.
#include "Core.h"
#include "HtmlParser.h"
#include "UnConfig.h"
#include "ZEventMatch.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

UBOOL FuzzEventMatchHasText(const FString& Command) {
    for (INT i = 0; i < Command.Len(); i++)
        if (!HtmlIsBlank(Command[i])) return 1;
    return 0;
}

// Whether the page, as the page reader reads it, is the page's own opening and closing tags
// (those of a page of no command) around, for each command in turn: a link whose only
// attribute is cmd holding the command as it stands, its text (a command of blanks shows
// none), the link's end and a break; or, for a command holding a double quote, its text and a
// break. Every element is one of these: nothing in a command became markup.
UBOOL FuzzEventMatchPageMeans(const TArray<FString>& Commands, const FString& Page) {
    static ListParser& Reader = *new ListParser;
    static const std::vector<std::pair<INT, INT>> Frame = [] {
        std::vector<std::pair<INT, INT>> Out;
        FHtmlElementList* Empty = Reader.CreateElementList(*MakeEventMatchCommandPage(TArray<FString>()));
        if (!Empty || Empty->Num() != 4) __builtin_trap();
        for (const HtmlElement* E : *Empty) Out.emplace_back(E->Kind, E->IsStart);
        ListParser::DeleteElementList(Empty);
        return Out;
    }();
    FHtmlElementList* List = Reader.CreateElementList(*Page);
    if (!List) return 0;
    INT At = 0;
    auto Next = [&](INT Kind, INT IsStart) -> const HtmlElement* {
        if (At >= List->Num()) return nullptr;
        const HtmlElement* E = (*List)(At++);
        return E->Kind == Kind && E->IsStart == IsStart ? E : nullptr;
    };
    UBOOL bMeans = Next(Frame[0].first, Frame[0].second) && Next(Frame[1].first, Frame[1].second);
    for (INT i = 0; bMeans && i < Commands.Num(); i++) {
        const FString& Command = Commands(i);
        if (Command.InStr(TEXT("\"")) == INDEX_NONE) {
            const HtmlElement* Link = Next(HEK_A, 1);
            const TCHAR* Cmd = Link && Link->NumAttributes == 1 ? Link->GetAttribute(HA_A_Cmd) : nullptr;
            bMeans = Cmd && FString(Cmd).ExactEquals(Command);
        }
        if (bMeans && FuzzEventMatchHasText(Command)) bMeans = Next(HEK_Text, 1) != nullptr;
        if (bMeans && Command.InStr(TEXT("\"")) == INDEX_NONE) bMeans = Next(HEK_A, 0) != nullptr;
        if (bMeans) bMeans = Next(HEK_Br1, 1) != nullptr;
    }
    bMeans = bMeans && Next(Frame[2].first, Frame[2].second) && Next(Frame[3].first, Frame[3].second) &&
             At == List->Num();
    ListParser::DeleteElementList(List);
    return bMeans;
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
    if (!FuzzEventMatchPageMeans(List, MakeEventMatchCommandPage(List))) __builtin_trap();
    GConfig->UnloadFile(*OptionName);
    GConfig->UnloadFile(*CommandsName);
    // The readers' warnings stay in the log's history: each input starts with an empty one, so
    // an input keeps nothing alive that the next finds (and the fuzzer's leak check stays quiet).
    appClearLogHistory();
    return 0;
}
