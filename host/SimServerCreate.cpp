// The simulated server's character creation.
//   NetNewCharacter     AcceptNewCharacter(1) (the creation screen), then the recommended
//                       statistics row and its end
//   NetCharacterCreate  a name no account holds yet is accepted: AcceptCharacterCreate(1), the
//                       character joins the logged-on account and the character list follows
//                       (the lobby, with the new character last); a taken name is refused with
//                       reason 2 (name taken), a full account with reason 1, a creation without
//                       a log-on with reason 0
#include "SimServer.h"

#include "UnConsole.h"

namespace {

// The recommended row: two leading values, then least, recommended and greatest of six
// statistics. The creation request sends the recommended ones back.
const INT GHostCreateRecommended[UQ5ConsoleWnd::RECOMMENDED_DATA_VALUES] = {
    0, 0, 30, 40, 50, 20, 30, 40, 25, 35, 45, 15, 20, 25, 10, 15, 20, 5, 10, 15,
};
// An account holds at most seven characters.
constexpr size_t HostCreateMaxCharacters = 7;
enum { HOSTCREATE_Refused = 0, HOSTCREATE_AccountFull = 1, HOSTCREATE_NameTaken = 2 };

void HostAnswerNewCharacter(FHostGameServer& Server, const FNetRequest&) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->AcceptNewCharacter(1);
        Console->AddRecommandedData(GHostCreateRecommended);
        Console->EndRecommandedData();
    });
    GLog->Log(TEXT("Server: the creation screen is opened"));
}

bool HostCreateNameTaken(const FHostGameServer& Server, const FString& Name) {
    for (const FHostAccount& Account : Server.GetAccounts())
        for (const FString& Character : Account.Characters)
            if (Character == Name) return true;  // names compare without regard to case
    return false;
}

void HostCreateRefuse(FHostGameServer& Server, int Reason, const FString& Name, const TCHAR* Why) {
    GLog->Logf(TEXT("Server: the character \"%s\" is refused (reason %d: %s)"), *Name, Reason, Why);
    Server.Answer([Reason](UQ5ConsoleWnd* Console) { Console->OnCharacterCreateFail(Reason); });
}

void HostAnswerCharacterCreate(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Name = Request.GetString(0);
    const std::vector<FString>* Characters = Server.GetLoggedOnCharacters();
    if (!Characters) return HostCreateRefuse(Server, HOSTCREATE_Refused, Name, TEXT("no account logged on"));
    if (Characters->size() >= HostCreateMaxCharacters)
        return HostCreateRefuse(Server, HOSTCREATE_AccountFull, Name, TEXT("the account is full"));
    if (HostCreateNameTaken(Server, Name)) return HostCreateRefuse(Server, HOSTCREATE_NameTaken, Name, TEXT("name taken"));
    Server.AddAccountCharacter(Name);
    GLog->Logf(TEXT("Server: the character \"%s\" is created (race %d, class %d, gender %d, hair %d/%d, face %d)"), *Name,
               Request.GetInt(1), Request.GetInt(2), Request.GetInt(3), Request.GetInt(10), Request.GetInt(11),
               Request.GetInt(12));
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->AcceptCharacterCreate(1); });
    Server.AnswerCharacterList();
}

}  // namespace

HOST_SERVER_ANSWER(TEXT("NetNewCharacter"), HostAnswerNewCharacter);
HOST_SERVER_ANSWER(TEXT("NetCharacterCreate"), HostAnswerCharacterCreate);
