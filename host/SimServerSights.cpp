// The simulated server's scenes for the windows no other scene opens, so the tour can show
// them too:
//   summon    the player calls a summon (Ember Sprite, 90 seconds): the summon's panel shows
//   tutorial  the tutorial mark lights its notice button, and the first tutorial page opens
//             in the tutorial viewer
//   observer  the player watches from an observer post: the observer bar shows
#include "Engine.h"
#include "SimServer.h"
#include "UnConsole.h"
#include "UnFile.h"
#include "UnParamStack.h"

namespace {

constexpr int SightsSummonID = 8401;
constexpr int SightsSummonKind = 1;  // a summon, not a pet
constexpr int SightsSummonSeconds = 90;
constexpr int SightsTutorialMark = 1;
// The page the tutorial event carries, as the game's pages folder holds it.
const TCHAR* const SightsTutorialPage = TEXT("..\\Q5text\\tutorial_01.htm");

UQ5NetworkHandler* SightsNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

void HostPlaySummon(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        UQ5NetworkHandler* Net = SightsNet(Console);
        if (!Net) return;
        Net->bHasPet = 1;
        Net->Pet = FQ5PetInfo();
        Net->Pet.ID = SightsSummonID;
        Net->Pet.Kind = SightsSummonKind;
        Net->Pet.Name = TEXT("Ember Sprite");
        Net->Pet.Level = 20;
        Net->Pet.HP = 410, Net->Pet.MaxHP = 520;
        Net->Pet.MP = 160, Net->Pet.MaxMP = 200;
        Console->ShowPetStatusWnd(SightsSummonKind);
        Console->SetSummonTime(SightsSummonSeconds, SightsSummonSeconds);
    });
    GLog->Logf(TEXT("Server: the player calls a summon"));
}

void HostPlayTutorial(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        FString Page;
        if (!appLoadFileToString(Page, SightsTutorialPage)) {
            GLog->Logf(TEXT("Server: no tutorial page %s"), SightsTutorialPage);
            return;
        }
        Console->ShowTutorialMark(SightsTutorialMark);
        Console->ShowTutorialHtml(*Page);
    });
    GLog->Logf(TEXT("Server: the first tutorial page"));
}

void HostPlayObserver(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ReceiveObserverModeOnPacket(); });
    GLog->Logf(TEXT("Server: the player watches from an observer post"));
}

}  // namespace

HOST_SERVER_SCENE("summon", HostPlaySummon);
HOST_SERVER_SCENE("tutorial", HostPlayTutorial);
HOST_SERVER_SCENE("observer", HostPlayObserver);
