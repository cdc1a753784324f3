// The simulated server's NPC dialogue.
//   npc-talk      the ferrymaster (Orrin) greets the player: his dialogue page
//                 (..\Q5text\npc_ferry.htm) opens in the NPC viewer of the game.
//   NetBypassToServer  a page's bypass command: "ferry_rumours" answers with the rumours
//                 page, "ferry_talk" with the dialogue again; the ferry's other commands
//                 (booking, buying, leaving) are logged; any other command is logged as
//                 unanswered. The command is untrusted text: it only selects among these.
// The network layer hands a dialogue to the interface through the module's entry
// VelpaneShowNPCPageText (the module is loaded with its symbols global).
#include "SimServer.h"

#include <dlfcn.h>

#include "UnConsole.h"
#include "UnFile.h"
#include "UnParse.h"

namespace {

// The ferrymaster's pages, in the game's pages folder.
const TCHAR* const HostNpcTalkPage = TEXT("..\\Q5text\\npc_ferry.htm");
const TCHAR* const HostNpcRumoursPage = TEXT("..\\Q5text\\npc_ferry_rumours.htm");

// What each bypass command of the ferrymaster's pages gets: a page, or a log line only.
struct FHostNpcBypassRow {
    const TCHAR* Command;  // the command's first word
    const TCHAR* Page;    // the page sent back, or null
    const TCHAR* Said;    // the log line's end
};
const FHostNpcBypassRow GHostNpcBypassRows[] = {
    {TEXT("ferry_talk"), HostNpcTalkPage, TEXT("greets the player again")},
    {TEXT("ferry_rumours"), HostNpcRumoursPage, TEXT("tells the river rumours")},
    {TEXT("ferry_book"), nullptr, TEXT("books a seat")},
    {TEXT("ferry_buy"), nullptr, TEXT("sells a ticket")},
    {TEXT("ferry_leave"), nullptr, TEXT("bids the player farewell")},
};

// Sends one of the ferrymaster's pages: read now, shown at the next frame.
void HostNpcSendPage(FHostGameServer& Server, const TCHAR* Page) {
    FString Text;
    if (!appLoadFileToString(Text, Page) || Text.Len() == 0) {
        GLog->Logf(TEXT("Server: the NPC page %s cannot be read; nothing sent"), Page);
        return;
    }
    Server.Answer([Text](UQ5ConsoleWnd*) {
        typedef INT (*FShowPageText)(const TCHAR*);
        FShowPageText Show = (FShowPageText)dlsym(RTLD_DEFAULT, "VelpaneShowNPCPageText");
        if (!Show || !Show(*Text)) GLog->Log(TEXT("Server: the interface showed no NPC page"));
    });
}

void HostNpcPlayTalk(FHostGameServer& Server) {
    GLog->Log(TEXT("Server: the ferrymaster Orrin talks to the player"));
    HostNpcSendPage(Server, HostNpcTalkPage);
}

void HostNpcAnswerBypass(FHostGameServer& Server, const FNetRequest& Request) {
    const FString Command = Request.GetString(0);
    const TCHAR* Str = *Command;
    const FString First = ParseToken(Str, 0);
    for (const FHostNpcBypassRow& Row : GHostNpcBypassRows) {
        if (!First.ExactEquals(FString(Row.Command))) continue;
        GLog->Logf(TEXT("Server: the ferrymaster %s (bypass \"%s\")"), Row.Said, *Command);
        if (Row.Page) HostNpcSendPage(Server, Row.Page);
        return;
    }
    GLog->Logf(TEXT("Server: no NPC answers the bypass \"%s\""), *Command);
}

}  // namespace

HOST_SERVER_SCENE("npc-talk", HostNpcPlayTalk);
HOST_SERVER_ANSWER(TEXT("NetBypassToServer"), HostNpcAnswerBypass);
