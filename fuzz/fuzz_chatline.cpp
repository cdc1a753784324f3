// Typed chat lines and macro lines come from the player, and from other players through
// pasted text: the line splitter and the command-word look-up take any text.
#include "Engine.h"
#include "FParser.h"
#include "GameData.h"
#include "UnFile.h"

extern "C" int LLVMFuzzerTestOneInput(const BYTE* Data, size_t Size) {
    static FQ5GameData* Words = [] {
        FQ5GameData* G = new FQ5GameData();
        G->ParseCommands(FString(TEXT("number\tword\n16\tinvite\n27\tshortcut\n")), TEXT("fuzz"));
        return G;
    }();
    const FString Text = appDecodeText(Data, Size);
    FParser Parser;
    Parser.SetSperator(TEXT(" ,\t\n"));
    FString* Token = Parser.SetString(*Text);
    Words->GetCommandType(Token ? **Token : nullptr);
    for (INT n = 0; n < 2000 && Token; n++) {
        Parser.GetRemainStr();
        *Token = TEXT("a name written over the token, longer than the token was");
        Token = Parser.GetNextToken();
    }
    Parser.GetRemainStr();
    return 0;
}
