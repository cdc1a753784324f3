// ZConsoleCmdParser: typed-line tokens, command numbers and predefined variables (see
// ZConsoleCmdParser.h).
#include "ZConsoleCmdParser.h"

#include "GameData.h"
#include "UnNetwork.h"
#include "User.h"
#include "ZConsoleWindow.h"

namespace {

enum ECmdParserVar { CMDVAR_Target, CMDVAR_Self, CMDVAR_Pet, CMDVAR_Party1 };
constexpr INT CmdParserPartySlots = 8;

// Which variable a token is: the first match of the list, ignoring case; -1 for none.
// %party1 to %party8 give CMDVAR_Party1 + 0 to 7.
INT CmdParserVariable(const FString& Token) {
    if (Token == TEXT("%target")) return CMDVAR_Target;
    if (Token == TEXT("%self")) return CMDVAR_Self;
    if (Token == TEXT("%pet")) return CMDVAR_Pet;
    for (INT i = 0; i < CmdParserPartySlots; i++)
        if (Token == FString::Printf(TEXT("%%party%d"), i + 1)) return CMDVAR_Party1 + i;
    return -1;
}

// Party member Index's name: the members in the order the console counts and places them
// (the network handler's member table), their names from its character records.
const TCHAR* CmdParserPartyMemberName(INT Index) {
    UQ5NetworkHandler* Net = GConsoleWnd ? GConsoleWnd->GetNetworkHandler() : nullptr;
    if (!Net || Index < 0 || Index >= (INT)Net->PartyMembers.size()) return nullptr;
    auto It = Net->PartyMembers.begin();
    std::advance(It, Index);
    User* Member = Net->NetGetUserByID(It->first);
    return Member ? Member->GetName() : nullptr;
}

}  // namespace

ZConsoleCmdParser::ZConsoleCmdParser() {
    SetSperator(TEXT(" ,\t\n"));
}

INT ZConsoleCmdParser::GetCommandType(const TCHAR* Text) {
    guard(ZConsoleCmdParser::GetCommandType);
    if (!Text) return CMDKIND_NoText;
    if (Text[0] != '/' && Text[0] != 0xFF0F) return CMDKIND_PlainChat;
    const FString* First = SetString(Text);
    return GQ5GameData.GetCommandType(First ? **First : nullptr);
    unguard;
}

INT ZConsoleCmdParser::ReplacePredefinedVar(FString* Token) {
    guard(ZConsoleCmdParser::ReplacePredefinedVar);
    if (!Token) return 0;
    const INT Var = CmdParserVariable(*Token);
    if (Var < 0 || !GConsoleWnd) return 0;
    const TCHAR* Name = nullptr;
    FString PetName;
    switch (Var) {
        case CMDVAR_Target:
        case CMDVAR_Self: {
            User* Record = Var == CMDVAR_Target ? GConsoleWnd->GetSelectedActor() : GConsoleWnd->GetPlayerUserRecord();
            if (Record) Name = Record->GetName();
            break;
        }
        case CMDVAR_Pet: {
            FQ5PetInfo Pet;
            Pet.ID = -1;
            if (GConsoleWnd->GetPetInfo(&Pet)) PetName = Pet.Name;
            Name = *PetName;
            break;
        }
        default: Name = CmdParserPartyMemberName(Var - CMDVAR_Party1); break;
    }
    if (!Name || !*Name) return 0;
    *Token = Name;
    return 1;
    unguard;
}
