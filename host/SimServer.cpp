#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"
#include "User.h"

#include <cstdlib>

namespace {

// The greeting: NPC speech (speaker object id, chat type, NPC id as the server sends it, the
// table's id plus 1000000, text), then a numbered system message.
struct FHostGreetingLine {
    int SpeakerID;
    int ChatType;
    int NpcID;
    const TCHAR* Text;
};
const FHostGreetingLine GHostGreeting[] = {
    {501, 0, 1007001, TEXT("The gates are open. Mind the mud on the east road.")},
    {502, 1, 1007002, TEXT("Fresh bread at the square before the bells ring!")},
    {503, 8, 1007003, TEXT("Selling a bronze helm, fair price, ask at the forge.")},
    {502, 3, 1007002, TEXT("Your party waits by the old mill.")},
    {501, 4, 1007001, TEXT("Clan muster at dusk in the keep.")},
    {501, 2, 1007001, TEXT("A word in private: the warden wants you at the gate.")},
};
constexpr int HostGreetingSystemMsg = 34;
constexpr DWORD HostGreetingSystemColor = 0xFFB0D8FF;
constexpr int HostGreetingStackCells = 10;

// The account file, from the working folder (System/).
const TCHAR* const HostAccountFile = TEXT("..\\SimServer\\Accounts.tsv");
constexpr int HostHashRounds = 4096;
// Refusal reason for an unknown account or a wrong password.
constexpr DWORD HostRefuseWrongPassword = 1;
// Notice flags: the warning follows the licence.
constexpr int HostNoticeFlags = 1;

// The realm's servers: id, the two connection values, age limit, kind, users, maximum,
// status (1 up), flags, prefix index.
struct FHostServerRow {
    int ID, Connection1, Connection2, AgeLimit, Kind, Users, MaxUsers, Status, Flags, Prefix;
};
const FHostServerRow GHostServers[] = {
    {1, 0x7F000001, 7777, 15, 1, 420, 3000, 1, 0, 0},
    {2, 0x7F000001, 7778, 18, 0, 2900, 3000, 1, 0, 0},
    {3, 0x7F000001, 7779, 15, 1, 0, 3000, 0, 0, 0},
};

}  // namespace

// ---- Accounts -----------------------------------------------------------------------------

namespace {
// The pieces of Text between the separators (empty pieces kept).
std::vector<FString> HostSplit(const FString& Text, const TCHAR* Separator) {
    std::vector<FString> Out;
    FString Rest = Text;
    for (INT At = Rest.InStr(Separator); At != INDEX_NONE; At = Rest.InStr(Separator)) {
        Out.push_back(Rest.Left(At));
        Rest = Rest.Mid(At + 1);
    }
    Out.push_back(Rest);
    return Out;
}
}  // namespace

FString HostPasswordHash(const TCHAR* Salt, const TCHAR* Password) {
    constexpr QWORD Offset = 1469598103934665603ULL, Prime = 1099511628211ULL;
    auto Mix = [](QWORD H, const TCHAR* Text) {
        for (const TCHAR* P = Text; P && *P; ++P) {
            H = (H ^ (QWORD)(*P & 0xFF)) * Prime;
            H = (H ^ (QWORD)((*P >> 8) & 0xFF)) * Prime;
        }
        return H;
    };
    QWORD H = Mix(Mix(Offset, Salt), Password);
    for (int Round = 0; Round < HostHashRounds; Round++) {
        for (int Byte = 0; Byte < 8; Byte++) H = (H ^ ((H >> (Byte * 8)) & 0xFF)) * Prime;
        H = Mix(H, Salt);
    }
    return FString::Printf(TEXT("%08x%08x"), (DWORD)(H >> 32), (DWORD)H);
}

void FHostGameServer::LoadAccounts() {
    bAccountsLoaded = true;
    Accounts.clear();
    FString Text;
    if (!appLoadFileToString(Text, HostAccountFile)) {
        GLog->Logf(TEXT("Server: no account file %s: every log-on is refused"), HostAccountFile);
        return;
    }
    const std::vector<FString> Lines = HostSplit(Text.Substitute(TEXT("\r"), TEXT("")), TEXT("\n"));
    for (size_t i = 1; i < Lines.size(); i++) {  // the first line names the columns
        const std::vector<FString> Cells = HostSplit(Lines[i], TEXT("\t"));
        if (Cells.size() < 3) continue;
        FHostAccount Account;
        Account.Name = Cells[0];
        Account.Salt = Cells[1];
        Account.Hash = Cells[2];
        if (Cells.size() > 3) Account.BlockFlags = (INT)strtol(appToUTF8(Cells[3]).c_str(), nullptr, 0);
        if (Cells.size() > 4 && Cells[4].Len())
            for (const FString& Character : HostSplit(Cells[4], TEXT(","))) Account.Characters.push_back(Character);
        Accounts.push_back(Account);
    }
    GLog->Logf(TEXT("Server: %d accounts"), (INT)Accounts.size());
}

// ---- Requests -----------------------------------------------------------------------------

void FHostGameServer::Answer(std::function<void(UQ5ConsoleWnd*)> Event) {
    if (bDropNext) {
        bDropNext = false;
        GLog->Log(TEXT("Server: the answer is dropped"));
        return;
    }
    Pending.push_back(std::move(Event));
}

void FHostGameServer::OnRequest(const FNetRequest& Request) {
    Seen++;
    // The log line masks secrets: the server keeps what it needs from Request itself.
    GLog->Logf(TEXT("Server: received %s"), *Request.Describe());
    if (Request.Name == TEXT("NetAuthLogin")) AnswerLogOn(Request);
    else if (Request.Name == TEXT("NetRequestServerList")) AnswerServerList();
    else if (Request.Name == TEXT("NetServerLogin")) AnswerServerLogOn();
    else if (Request.Name == TEXT("NetGameStart")) AnswerGameStart();
}

void FHostGameServer::AnswerLogOn(const FNetRequest& Request) {
    if (!bAccountsLoaded) LoadAccounts();
    LoggedOn = -1;
    if (NextRefusal) {
        const int Reason = NextRefusal;
        NextRefusal = 0;
        GLog->Logf(TEXT("Server: log-on refused (reason %d)"), Reason);
        Answer([Reason](UQ5ConsoleWnd* Console) { Console->RefuseLogOn((DWORD)Reason); });
        return;
    }
    const FString Name = Request.GetString(0);
    int Found = -1;
    for (size_t i = 0; i < Accounts.size(); i++)
        if (Accounts[i].Name == Name) Found = (int)i;
    // The password is hashed straight from the request; no copy of it is kept.
    const TCHAR* Password = Request.Args.Num() > 1 ? *Request.Args(1).String : TEXT("");
    if (Found < 0 || HostPasswordHash(*Accounts[Found].Salt, Password) != Accounts[Found].Hash) {
        GLog->Logf(TEXT("Server: log-on of \"%s\" refused: unknown account or wrong password"), *Name);
        Answer([](UQ5ConsoleWnd* Console) { Console->RefuseLogOn(HostRefuseWrongPassword); });
        return;
    }
    const int Block = NextBlock ? NextBlock : Accounts[Found].BlockFlags;
    NextBlock = 0;
    if (Block) {
        GLog->Logf(TEXT("Server: account \"%s\" is blocked (flags 0x%x)"), *Name, Block);
        Answer([Block](UQ5ConsoleWnd* Console) { Console->BlockedAccount(Block); });
        return;
    }
    LoggedOn = Found;
    GLog->Logf(TEXT("Server: \"%s\" logged on"), *Name);
    DWORD* Mask = ServerMask;
    Answer([Mask](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostGreetingStackCells);
        Stack.PushBack(HostNoticeFlags);
        Stack.PushBack((void*)Mask);
        Console->ReceiveNotice(&Stack);
    });
}

void FHostGameServer::AnswerServerList() {
    Answer([](UQ5ConsoleWnd* Console) { Console->ReceiveServerList(GHostServers[0].ID); });
    for (const FHostServerRow& Row : GHostServers)
        Answer([Row](UQ5ConsoleWnd* Console) {
            Q5ParamStack Stack(HostGreetingStackCells);
            for (int V : {Row.ID, Row.Connection1, Row.Connection2, Row.AgeLimit, Row.Kind, Row.Users, Row.MaxUsers,
                          Row.Status, Row.Flags, Row.Prefix})
                Stack.PushBack(V);
            Console->AddServerList(&Stack);
        });
    Answer([](UQ5ConsoleWnd* Console) { Console->EndServerList(); });
}

void FHostGameServer::AnswerServerLogOn() {
    std::vector<FString> Names;
    if (LoggedOn >= 0 && LoggedOn < (int)Accounts.size()) Names = Accounts[LoggedOn].Characters;
    for (const FString& Name : Names)
        Answer([Name](UQ5ConsoleWnd* Console) {
            User Info;
            Info.Name = Name;
            Console->AddCharacterInfo(Info);
        });
    Answer([](UQ5ConsoleWnd* Console) { Console->ReceiveCharacterInfo(0); });
}

void FHostGameServer::AnswerGameStart() {
    Answer([](UQ5ConsoleWnd* Console) { Console->AcceptGameStart(0); });
    EnterGame();
}

void FHostGameServer::CloseConnection() {
    GLog->Log(TEXT("Server: the connection is closed"));
    LoggedOn = -1;
    Pending.clear();
    Pending.push_back([](UQ5ConsoleWnd* Console) { Console->ReceiveServerClose(); });
}

void FHostGameServer::Pump(UQ5ConsoleWnd* Console) {
    // Answers queued while delivering go to the next frame.
    size_t Count = Pending.size();
    while (Count-- > 0 && !Pending.empty()) {
        auto Event = std::move(Pending.front());
        Pending.pop_front();
        if (Console) Event(Console);
    }
}

void FHostGameServer::EnterGame() {
    for (const FHostGreetingLine& Line : GHostGreeting)
        Answer([Line](UQ5ConsoleWnd* Console) {
            Q5ParamStack Stack(HostGreetingStackCells);
            Stack.PushBack(Line.SpeakerID);
            Stack.PushBack(Line.ChatType);
            Stack.PushBack(Line.NpcID);
            Stack.PushBack(Line.Text);
            Console->NpcSay(&Stack);
        });
    Answer([](UQ5ConsoleWnd* Console) { Console->AddSystemMessage(HostGreetingSystemMsg, HostGreetingSystemColor); });
    GLog->Logf(TEXT("Server: the game started; %d greeting lines queued"), (int)(sizeof(GHostGreeting) / sizeof(GHostGreeting[0])) + 1);
}
