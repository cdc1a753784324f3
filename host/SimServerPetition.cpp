// The simulated server's petitions and game-master watching.
//   NetPetition       the petition is received (a system message), the game master on duty
//                     answers with two lines of game-master petition chat, then ends the
//                     petition, which lets the player give feedback
//   NetPetitionCancel, NetPetitionFeedback  logged
//   gm-snoop          (scene) two watched characters' chat reaches the game master's snoop
//                     windows: a few lines each, in several channels, and one line of a
//                     channel the snoop windows do not show
#include "SimServer.h"

#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

constexpr int HostPetitionReceivedMessage = 2461;
constexpr DWORD HostPetitionReceivedColor = 0xFF80FFFF;
constexpr int HostPetitionGameMasterType = 7;
const FHostPlayerLine GHostPetitionAnswers[] = {
    {900, HostPetitionGameMasterType, TEXT("GM Ilsa"), TEXT("Hello! I am looking into your petition now.")},
    {900, HostPetitionGameMasterType, TEXT("GM Ilsa"), TEXT("All done: please try again, and rate our help.")},
};

void HostAnswerPetition(FHostGameServer& Server, const FNetRequest& Request) {
    GLog->Logf(TEXT("Server: petition of category %d received: \"%s\""), Request.GetInt(1), *Request.GetString(0));
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Console->AddSystemMessage(HostPetitionReceivedMessage, HostPetitionReceivedColor);
    });
    for (const FHostPlayerLine& Line : GHostPetitionAnswers) HostQueuePlayerLine(Server, Line);
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->EndPetitionEvent(); });
    GLog->Logf(TEXT("Server: the petition was answered and ended"));
}

void HostAnswerPetitionCancel(FHostGameServer&, const FNetRequest&) {
    GLog->Logf(TEXT("Server: the petition was cancelled"));
}

void HostAnswerPetitionFeedback(FHostGameServer&, const FNetRequest&) {
    GLog->Logf(TEXT("Server: petition feedback received"));
}

// One reported line: the watched character, the speaker's chat type, speaker and text.
struct FHostSnoopLine {
    int CharacterID;
    const TCHAR* Character;
    int ChatType;
    const TCHAR* Speaker;
    const TCHAR* Text;
};
const FHostSnoopLine GHostSnoopLines[] = {
    {5101, TEXT("Garrick"), 0, TEXT("Garrick"), TEXT("Anyone seen the mill keeper?")},
    {5102, TEXT("Selene"), 3, TEXT("Selene"), TEXT("Party, gather at the bridge.")},
    {5101, TEXT("Garrick"), 1, TEXT("Garrick"), TEXT("Selling wolf pelts, cheap!")},
    {5101, TEXT("Garrick"), 2, TEXT("Bram"), TEXT("Meet me behind the inn.")},
    {5102, TEXT("Selene"), 4, TEXT("Selene"), TEXT("Clan hall at dusk.")},
    {5102, TEXT("Selene"), 6, TEXT("Selene"), TEXT("(a petition line: never shown here)")},
    {5102, TEXT("Selene"), 8, TEXT("Tomas"), TEXT("Buying iron ore.")},
};

void HostPlayGMSnoop(FHostGameServer& Server) {
    for (const FHostSnoopLine& Line : GHostSnoopLines)
        Server.Answer([Line](UQ5ConsoleWnd* Console) {
            Q5ParamStack Stack(HostAnswerStackCells);
            Stack.PushBack(Line.CharacterID);
            Stack.PushBack(Line.Character);
            Stack.PushBack(0);
            Stack.PushBack(Line.ChatType);
            Stack.PushBack(Line.Speaker);
            Stack.PushBack(Line.Text);
            Console->ReceiveSnoopMessage(&Stack);
        });
    GLog->Logf(TEXT("Server: the game master watches two characters"));
}

}  // namespace

HOST_SERVER_ANSWER(TEXT("NetPetition"), HostAnswerPetition);
HOST_SERVER_ANSWER(TEXT("NetPetitionCancel"), HostAnswerPetitionCancel);
HOST_SERVER_ANSWER(TEXT("NetPetitionFeedback"), HostAnswerPetitionFeedback);
HOST_SERVER_SCENE("gm-snoop", HostPlayGMSnoop);
