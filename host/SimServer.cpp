#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"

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

// The party scene: the inviter, the looting kind of the party, and the players' chat lines
// (sender object id, chat type, sender name, text).
const TCHAR* const HostPartyInviter = TEXT("Rowan");
constexpr int HostPartyLootingKind = 0;
struct FHostPlayerLine {
    int SenderID;
    int ChatType;
    const TCHAR* Sender;
    const TCHAR* Text;
};
const FHostPlayerLine GHostPartyLines[] = {
    {611, 2, TEXT("Rowan"), TEXT("We hunt at the old mill. Coming along?")},
    {612, 0, TEXT("Mira"), TEXT("Good hunting, all.")},
};
const FHostPlayerLine HostPartyWelcome = {611, 3, TEXT("Rowan"), TEXT("Welcome aboard!")};

void HostQueuePlayerLine(FHostGameServer& Server, const FHostPlayerLine& Line) {
    Server.Answer([Line](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostGreetingStackCells);
        Stack.PushBack(Line.SenderID);
        Stack.PushBack(Line.ChatType);
        Stack.PushBack(Line.Sender);
        Stack.PushBack(Line.Text);
        Console->ReceiveChatEvent(&Stack);
    });
}

}  // namespace

void FHostGameServer::OnRequest(const FNetRequest& Request) {
    Seen++;
    // The log line masks secrets: the server keeps what it needs from Request itself.
    GLog->Logf(TEXT("Server: received %s"), *Request.Describe());
    if (Request.Name == TEXT("NetAuthLogin")) {
        // The console window has no log-on events to answer with: the request is only
        // acknowledged in the log.
        GLog->Logf(TEXT("Server: log-on of \"%s\" acknowledged; no answer yet"), *Request.GetString(0));
    } else if (Request.Name == TEXT("NetAnswerJoinParty")) {
        const bool bAccepted = Request.GetInt(0) == 1;
        GLog->Logf(TEXT("Server: the party invitation was %s"), bAccepted ? TEXT("accepted") : TEXT("refused"));
        if (bAccepted) HostQueuePlayerLine(*this, HostPartyWelcome);
    }
}

bool FHostGameServer::PlayScene(const std::string& Name) {
    if (Name != "party-invite") return false;
    Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack Stack(HostGreetingStackCells);
        Stack.PushBack(HostPartyInviter);
        Stack.PushBack(HostPartyLootingKind);
        Console->AskJoinPartyEvent(&Stack);
    });
    for (const FHostPlayerLine& Line : GHostPartyLines) HostQueuePlayerLine(*this, Line);
    GLog->Logf(TEXT("Server: %s invites the player to a party"), HostPartyInviter);
    return true;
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
