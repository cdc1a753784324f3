// The simulated server's map and quest scenes.
//   maps        the player stands in Greywater Vale (zone 1) in the afternoon, the party of
//               the status scene spread round it; the server's quest list (four quests: one
//               a step short of its end, one whose first step is not held), a radar mark on
//               the wolves' slopes for both the radar and the map, the radar's colour fading
//               to a dusk green, the quest notice for "Wolves of the Vale", and the items the
//               player carries for it (three wolf pelts in the quest grid, two teas).
//   town-map    the town map of the vale with the player's place marked.
//   quest-list  the quest list window.
//   minimap     the minimap key: the map window opens or closes.
// The map key and the menu's map button ask the server (NetOpenMinimap); it answers as the
// minimap scene does, so the window opens or closes.
// The quest list the player holds is also the answer to NetListQuests, which the engine gives
// back at once (each quest through AddQuestID) when the journal asks for it again.
#include "Engine.h"
#include "ItemRecords.h"
#include "SimServer.h"
#include "UnActor.h"
#include "UnCanvas.h"
#include "UnClient.h"
#include "UnConsole.h"
#include "UnParamStack.h"

namespace {

constexpr int HostMapsPlayerID = 7101;
constexpr float HostMapsPlayerX = -12000.f, HostMapsPlayerY = -11000.f, HostMapsPlayerZ = -3100.f;
constexpr int HostMapsZone = 1;
constexpr float HostMapsTimeOfDay = 15.4f;
// The wolves' slopes: the target of "Wolves of the Vale", step 2.
constexpr int HostMapsWolfX = -3000, HostMapsWolfY = -9000, HostMapsWolfZ = -3200;
constexpr unsigned HostMapsDuskGreen = 0x1E4A2A;
constexpr float HostMapsFadeSeconds = 1.5f;
constexpr int HostMapsNoticeQuest = 104;
// The town map: the vale's picture and the player's place on it (zone 1 map pixels).
constexpr int HostMapsTownX = 204, HostMapsTownY = 230;

// The quests the player holds: quest id and step state (a count, or the top bit and a mask).
struct FHostMapsQuest {
    int QuestID;
    unsigned State;
};
const FHostMapsQuest GHostMapsQuests[] = {
    {101, 1},            // The Lost Lantern, first step
    {102, 2},            // Reeds for the Thatcher, both steps
    {104, 2},            // Wolves of the Vale, two of three steps
    {103, 0x80000004u},  // The Quiet Bell: step 3 alone, no first step
};

// Where the party stands round the player (offsets in world units, by member id); -1, -1 for
// a place not known (the player's own entry among them: its own mark shows it).
struct FHostMapsMember {
    int ID;
    float DX, DY;
};
const FHostMapsMember GHostMapsParty[] = {
    {7101, -1, -1},     {7102, 6000, 2500},  {7103, -4500, 5000}, {7104, 8000, -3000},
    {7105, 2000, -6500}, {7106, -6000, -3500}, {7107, 9500, 6500}, {7108, -1, -1},
};
// What the player carries for "Wolves of the Vale": server id, class id, kind (3: quest item),
// count.
struct FHostMapsItem {
    int ServerID, ClassID, Kind, Count;
};
const FHostMapsItem GHostMapsItems[] = {
    {9101, 152, 3, 3},   // Wolf Pelt, five wanted
    {9102, 1060, 2, 2},  // Tea of Mending
};

UQ5NetworkHandler* HostMapsNet(UQ5ConsoleWnd* Console) {
    return Console && Console->m_Engine ? Console->m_Engine->NetworkHandler : nullptr;
}

APawn* HostMapsPawn(UQ5ConsoleWnd* Console) {
    UEngine* Engine = Console ? Console->m_Engine : nullptr;
    UViewport* Viewport = (Engine && Engine->Client) ? Engine->Client->GetViewport(0) : nullptr;
    if (!Viewport) return nullptr;
    APlayerController* Controller = Cast<APlayerController>(Viewport->Actor);
    if (!Controller) {
        Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Viewport->Actor = Controller;
    }
    if (!Controller->Pawn) {
        Controller->Pawn = ConstructObject<APawn>();
        Controller->Pawn->AddToRoot();
        Controller->Pawn->ObjectID = HostMapsPlayerID;
    }
    return Controller->Pawn;
}

void HostMapsSendQuestList(UQ5ConsoleWnd* Console) {
    for (const FHostMapsQuest& Q : GHostMapsQuests) Console->AddQuestID(Q.QuestID, (INT)Q.State);
}

void HostMapsEnter(UQ5ConsoleWnd* Console) {
    UQ5NetworkHandler* Net = HostMapsNet(Console);
    APawn* Pawn = HostMapsPawn(Console);
    if (!Net || !Pawn) return;
    Pawn->Location = FVector(HostMapsPlayerX, HostMapsPlayerY, HostMapsPlayerZ);
    GQ5GameData.SetCurrentZoneID(HostMapsZone);
    Console->m_Engine->TimeOfDay = HostMapsTimeOfDay;
    for (const FHostMapsMember& M : GHostMapsParty) {
        const bool bKnown = M.DX != -1 || M.DY != -1;
        Net->PartyMembers[M.ID] = PartyInfo{M.ID, bKnown ? HostMapsPlayerX + M.DX : -1.f,
                                            bKnown ? HostMapsPlayerY + M.DY : -1.f, HostMapsPlayerZ};
    }
    // The engine's radar turns about the player.
    if (UCanvas* Canvas = Console->GetCanvasPointer()) {
        Canvas->RadarCentreX = HostMapsPlayerX;
        Canvas->RadarCentreY = HostMapsPlayerY;
    }

    Console->ReceiveItemList(0);
    for (const FHostMapsItem& I : GHostMapsItems) {
        FQ5ItemRecord R;
        R.ServerID = I.ServerID;
        R.ClassID = I.ClassID;
        R.Kind = (SWORD)I.Kind;
        R.Count = I.Count;
        Console->AddInventoryItem(R);
    }
    Console->ApplyInventoryItemOrder();

    HostMapsSendQuestList(Console);
    Console->EndQuestList();
    Console->ReceiveRadarTarget(0, 2, HostMapsWolfX, HostMapsWolfY, HostMapsWolfZ);
    Console->SetRadarColor(HostMapsDuskGreen, HostMapsFadeSeconds);
    Q5ParamStack Notice(HostAnswerStackCells);
    Notice.PushBack(HostMapsNoticeQuest);
    Console->ShowQuestMark(&Notice);
}

void HostPlayMaps(FHostGameServer& Server) {
    Server.Answer(HostMapsEnter);
    GLog->Logf(TEXT("Server: the player stands in Greywater Vale with four quests and a mark on the wolves' slopes"));
}

void HostPlayTownMap(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) {
        Q5ParamStack S(HostAnswerStackCells);
        S.PushBack(TEXT("Q5Font.TownMap.greywater_vale"));
        S.PushBack(HostMapsTownX);
        S.PushBack(HostMapsTownY);
        Console->ShowTownMap(&S);
    });
}

void HostPlayQuestList(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ShowQuestListInfoWnd(0); });
}

void HostPlayMinimap(FHostGameServer& Server) {
    Server.Answer([](UQ5ConsoleWnd* Console) { Console->ShowMinimapWnd(1); });
}

void HostAnswerOpenMinimap(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Request;
    HostPlayMinimap(Server);
}

// The engine holds the player's quest list and hands it back at once.
void HostAnswerListQuests(FHostGameServer& Server, const FNetRequest& Request) {
    (void)Server;
    (void)Request;
    if (GQ5Console) HostMapsSendQuestList(GQ5Console);
}

}  // namespace

HOST_SERVER_SCENE("maps", HostPlayMaps);
HOST_SERVER_SCENE("town-map", HostPlayTownMap);
HOST_SERVER_SCENE("quest-list", HostPlayQuestList);
HOST_SERVER_SCENE("minimap", HostPlayMinimap);
HOST_SERVER_ANSWER(TEXT("NetListQuests"), HostAnswerListQuests);
HOST_SERVER_ANSWER(TEXT("NetOpenMinimap"), HostAnswerOpenMinimap);
