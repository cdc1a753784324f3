// The in-game interface as the host starts it, driven the way the engine drives it: the
// console window's Init (the in-game root window with its hand-built game windows, then the
// XML windows of the built sample content), the UI state GamingState, and then per frame the
// console window's Tick, ConsolePostRender on the counting canvas and DispatchWndMsg for the
// input, on a 1280 x 720 viewport.
//
// The game state holds what the HUD shows in play: the player's own panel, a grey wolf as the
// target, a pet, a party of eight whose members carry buffs (shown beside them), and an
// inventory of 200 items (its window closed but for the benchmarks that open it).
//
// The input plan is found on the screen as it stands, whatever game windows it holds: the
// clicks go to shown controls of the game windows (one per window while there are windows to
// spread them over) that are in front at their centre and whose click neither opens, closes
// nor hides a window (each is tried once at start and put back when it does); the keys go to
// the edit box that typing reaches with no window focused (the chat window's), which the last
// click of the mix focuses again. The program names what it clicks and types into.
//
// What is measured:
//   InGameInputMix   one frame's input: 25 mouse moves, 5 clicks (four on controls, the last
//                    on the edit box), 10 keys into the edit box (five letters typed, then
//                    taken back)
//   InGameKeys       the mix's 25 key messages alone, into the focused edit box
//   InGameKeysNoFocus  a key that is neither bound nor typing, with no window focused
//   InGameMouseMove  one mouse move of the mix's path
//   InGameTick       the console window's Tick
//   InGamePaintNull  the paint pass on the counting canvas, with canvas calls per frame
//   InGameFrame      input mix + tick + paint, with canvas calls and heap allocations per
//                    frame (counted by this program's malloc and operator new; the engine
//                    stand-in's call records are off)
//   InGamePaintNullInventory, InGameFrameInventory
//                    the same two with the inventory window open; the player holds 200
//                    items (sent on start, the window closed for the other benchmarks)
//   InGamePaintPixelsInventory  the paint pass with the inventory open on the 1280 x 720
//                    pixel canvas (the drawing itself), with heap allocations per frame
//   InGameStatusPaint/N  the paint of one status window with its children, on the counting
//                    canvas: 0 the player's panel, 1 the target panel (a wolf), 2 the party
//                    window of eight members with their buffs shown, 3 the pet's panel
//   InGameInventoryPaint  the same for the inventory window, open with its 200 items
//   InGameWindowPaint/<window>
//                    the paint of one game window with its children on the counting canvas,
//                    with canvas calls and allocations per paint: every window of the game
//                    screen that is shown, and the inventory (open for its own run)
//   InGameShopBuild  the NPC shop's buy list built: the list opened and its 200 goods sent
//                    as item events (the goods grid keeps its most, 160)
//   InGameShopMove   a move of the goods row under the player's hand: a click on it, the
//                    down arrow, then the purchased row back up (two moves)
//   InGameShopFrame  per frame: the buy list built, a goods row moved down, then input mix,
//                    tick and paint with the shop open, against the player's 200 items
//   InGameHotBarFrame  tick and paint with the hot bar loaded: 120 skill slots whose
//                    cool-downs run (the shown page's sweeps drawn) and a running macro,
//                    with heap allocations per frame
// Every benchmark reports the registered windows, the shown ones and the XML windows. With
// VELPANE_BENCH_LIST set, the plan's candidates are listed on stderr at start.
// bench/instructions.sh gives the instructions per iteration of each (BenchInstructions.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>
#include <vector>

#include "BenchInstructions.h"
#include "BenchSupport.h"
#include "Engine.h"
#include "ItemRecords.h"
#include "UnActor.h"
#include "UnClient.h"
#include "UnNetwork.h"
#include "UnParamStack.h"
#include "User.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "XMLUIManager.h"
#include "ZConsole.h"
#include "ZComboBox.h"
#include "ZControl.h"
#include "ZConsoleItemViews.h"
#include "ZConsoleWindow.h"
#include "ZButton.h"
#include "ZEditBox.h"
#include "ZFrameCtrl.h"
#include "ZGDevice.h"
#include "ZShortcutItemWnd.h"
#include "ZShopWnd.h"

// The module's entry for the player's own panel (the host's "playerstatus").
extern "C" INT VelpaneShowPlayerStatus(INT X, INT Y);

// Allocations are counted by BenchSupport.cpp, linked into this program.

namespace {

enum { ScreenW = 1280, ScreenH = 720 };

// ---- The engine, the console window and the in-game state, once per run -----------------

struct FInGameWorld : FBenchConsoleWorld {
    // The input plan.
    ZCEditBox* Edit = nullptr;
    FString EditName;
    std::vector<LPARAM> Moves;   // 25 points
    std::vector<LPARAM> Clicks;  // 5 points; the last one on the edit box
    std::vector<std::string> ClickNames;

    FInGameWorld() : FBenchConsoleWorld("bench_ingame", VELPANE_BUILD_CONTENT, ScreenW, ScreenH) {
        if (!Console->GetInGameRootWnd()) fprintf(stderr, "bench_ingame: no in-game root window\n");
        Console->SetUIState(FString(TEXT("GamingState")));
        BenchSendItemList(Console, 200, 0);
        MakeGoods();
        StartStatusWorld();
        MakePlan();
        // Settle: the first frames create timers, captures and focus.
        for (INT i = 0; i < 3; i++) Frame();
    }

    // ---- The status windows' world: the player, a wolf as the target, a pet, a party ----
    UQ5NetworkHandler* Net = nullptr;
    ZCWnd* StatusWnds[4] = {};  // player panel, target, party, pet
    static APawn* MakePawn(INT ID) {
        APawn* Pawn = ConstructObject<APawn>();
        Pawn->AddToRoot();
        Pawn->ObjectID = ID;
        return Pawn;
    }
    void StartStatusWorld() {
        Net = ConstructObject<UQ5NetworkHandler>();
        Net->AddToRoot();
        Net->bLogRequests = 0;
        Engine->NetworkHandler = Net;
        APlayerController* Controller = ConstructObject<AYsmerePlayerController>();
        Controller->AddToRoot();
        Controller->Pawn = MakePawn(7101);
        Engine->Client->GetViewport(0)->Actor = Controller;
        User Player;
        Player.ID = 7101, Player.Name = TEXT("Traveller"), Player.Level = 24, Player.Exp = 1950000;
        Player.HP = 610, Player.MaxHP = 980, Player.MP = 300, Player.MaxMP = 380, Player.CP = 120, Player.MaxCP = 420;
        Net->AddUser(Player);
        User Wolf;
        Wolf.ID = 8101, Wolf.Name = TEXT("Grey Wolf"), Wolf.NpcID = 20120, Wolf.Level = 20;
        Wolf.Flags = UF_NonPlayer | UF_Hostile, Wolf.HP = 1800, Wolf.MaxHP = 2400;
        Net->AddUser(Wolf);
        Engine->Client->TargetedActor = MakePawn(8101);
        Net->bHasPet = 1;
        Net->Pet.ID = 8201, Net->Pet.Kind = 2, Net->Pet.Name = TEXT("Bramble");
        Net->Pet.HP = 480, Net->Pet.MaxHP = 640, Net->Pet.MP = 150, Net->Pet.MaxMP = 220, Net->Pet.Fed = 70, Net->Pet.MaxFed = 100;
        Console->ShowPetStatusWnd(2);
        for (INT m = 0; m < 8; m++) {
            Q5ParamStack S(20);
            for (INT V : {7101, 7101 + m, 2}) S.PushBack(V);
            S.PushBack(*FString::Printf(TEXT("Member%d"), m));
            for (INT V : {300, 400, 500 + 20 * m, 900, 200, 380, 0, m, 0, 0}) S.PushBack(V);
            Console->PartyAddMemberPacket(&S);
            Q5ParamStack B(20);
            for (INT V : {0, 7101 + m, 3, 20, 1, 0, 21, 1, 0, 25, 1, 0}) B.PushBack(V);
            Console->ReceivePartySpelled(&B);
        }
        Console->ToggleShowPartyBuff();
        VelpaneShowPlayerStatus(620, 0);
        ZCConsole* Root = Console->GetInGameConsole();
        StatusWnds[0] = Root ? Root->GetChildWindowWithClassName(TEXT("PlayerStatusWnd")) : nullptr;
        StatusWnds[1] = Root ? Root->GetWnd(CWND_TargetStatus) : nullptr;
        StatusWnds[2] = Root ? Root->GetWnd(CWND_Party) : nullptr;
        StatusWnds[3] = Root ? Root->GetWnd(CWND_PetStatus) : nullptr;
        Console->Tick(1.f / 60.f);  // the target check shows the target panel
        for (INT i = 0; i < 4; i++)
            if (!IsShownOnScreen(StatusWnds[i])) fprintf(stderr, "bench_ingame: status window %d not shown\n", i);
    }
    // One window's paint and its shown children's, in child order, on a bound device.
    static void PaintTree(ZCWnd* Wnd, ZCGDevice* Device) {
        Wnd->WindowProc(WM_PAINT, (WPARAM)Device, 0);
        for (ZCWndChildNode* C = Wnd->GetChildTail(); C; C = C->Prev)
            if (C->Handle && C->Handle->m_bValid && C->Handle->m_pWnd && C->Handle->m_pWnd->IsShowWindow())
                PaintTree(C->Handle->m_pWnd, Device);
    }

    // Shown when the window and every window it is registered under are shown.
    static UBOOL IsShownOnScreen(ZCWnd* Wnd) {
        if (!Wnd || !Wnd->GetHandle()) return 0;
        for (ZCWndHandle* H = Wnd->GetHandle(); H; H = H->m_pParent)
            if (!H->m_bValid || !H->m_pWnd || !H->m_pWnd->IsShowWindow()) return 0;
        return 1;
    }
    static LPARAM Centre(ZCWnd* W) {
        return PackPoint(W->m_Rect.X + (INT)W->m_Rect.Width / 2, W->m_Rect.Y + (INT)W->m_Rect.Height / 2);
    }
    static UBOOL OnScreen(ZCWnd* W) {
        return W->m_Rect.Width > 0 && W->m_Rect.Height > 0 && W->m_Rect.X >= 0 && W->m_Rect.Y >= 0 &&
               W->m_Rect.X + W->m_Rect.Width <= (FLOAT)ScreenW && W->m_Rect.Y + W->m_Rect.Height <= (FLOAT)ScreenH;
    }

    // A window's name for the plan and the reports: its parents' names and its own, joined by
    // dots ("#Class" for an unnamed one, so every step says something).
    static std::string NameOf(ZCWnd* Wnd) {
        const FString Name = Wnd->GetWindowName();
        return Name.Len() ? appToUTF8(*Name) : "#" + appToUTF8(Wnd->GetClass()->GetName());
    }
    // The top-level windows of the screen in order from the back: the in-game root window and
    // the XML windows not under it, whatever they are.
    std::vector<ZCWnd*> ScreenRoots() const {
        std::vector<ZCWnd*> Out;
        for (ZCWndHandle* H : Console->m_pVirtualWndMain->GetTopWindows())
            if (H && H->m_pWnd && H->m_pWnd->IsCurrentState() && H->m_pWnd->IsShowWindow()) Out.push_back(H->m_pWnd);
        return Out;
    }
    // The game windows: the shown children of the top-level windows, each with its path name.
    std::vector<std::pair<std::string, ZCWnd*>> GameWindows() const {
        std::vector<std::pair<std::string, ZCWnd*>> Out;
        for (ZCWnd* Top : ScreenRoots())
            for (ZCWndChildNode* C = Top->GetChildHead(); C; C = C->Next) {
                ZCWnd* Child = C->Handle && C->Handle->m_bValid ? C->Handle->m_pWnd : nullptr;
                if (Child && Child->IsShowWindow() && Child->IsCurrentState())
                    Out.emplace_back(NameOf(Top) + "." + NameOf(Child), Child);
            }
        return Out;
    }
    // The shown windows under Wnd, in child order, with their names prefixed by the parents'.
    static void CollectShown(ZCWnd* Wnd, const std::string& Path, std::vector<std::pair<std::string, ZCWnd*>>& Out) {
        for (ZCWndChildNode* C = Wnd->GetChildHead(); C; C = C->Next) {
            ZCWnd* Child = C->Handle && C->Handle->m_bValid ? C->Handle->m_pWnd : nullptr;
            if (!Child || !Child->IsShowWindow()) continue;
            const std::string Name = Path + "." + NameOf(Child);
            Out.emplace_back(Name, Child);
            CollectShown(Child, Name, Out);
        }
    }
    // What a click could change that the plan must not: the shown windows and the modal stack.
    std::vector<ZCWndHandle*> ShownHandles() const {
        std::vector<ZCWndHandle*> Out;
        for (ZCWndHandle* H : Console->m_pVirtualWndMain->GetRegistry())
            if (H && H->m_pWnd && IsShownOnScreen(H->m_pWnd)) Out.push_back(H);
        std::sort(Out.begin(), Out.end());
        return Out;
    }
    // Shows again what a click hid and hides what it showed (a modal window is let go first).
    void PutBack(const std::vector<ZCWndHandle*>& Before) {
        const std::vector<ZCWndHandle*> After = ShownHandles();
        for (ZCWndHandle* H : After)
            if (!std::binary_search(Before.begin(), Before.end(), H) && H->m_pWnd && H->m_pWnd->IsShowWindow()) {
                if (H->m_pWnd->GetWindowStyle() & ZWS_MODAL) H->m_pWnd->ReleaseModal(H);
                H->m_pWnd->HideWindow();
            }
        for (ZCWndHandle* H : Before)
            if (Console->m_pVirtualWndMain->IsLiveHandle(H) && H->m_pWnd && !H->m_pWnd->IsShowWindow())
                H->m_pWnd->ShowWindow();
    }

    void MakePlan() {
        ZCVirtualWndMain* Root = Console->m_pVirtualWndMain;
        const bool bList = getenv("VELPANE_BENCH_LIST") != nullptr;
        // The edit box typing reaches: a letter typed with no window focused, then taken back.
        if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
        Send(WM_KEYDOWN, 'A', 0);
        Send(WM_CHAR, 'a', 0);
        Send(WM_KEYUP, 'A', 0);
        Send(WM_KEYDOWN, VK_BACK, 0);
        Send(WM_KEYUP, VK_BACK, 0);
        Edit = Cast<ZCEditBox>(ZCWnd::GetFocusedWnd());
        // The controls of the game windows, from the front window back, ranked: buttons, then
        // the other controls, title bars and resize grips last.
        auto Rank = [](ZCWnd* Wnd) {
            if (Cast<ZCFrameCtrl>(Wnd) || Cast<ZCResizeFrame>(Wnd)) return 2;
            for (ZCWnd* P = Wnd->GetParentWnd(); P; P = P->GetParentWnd())
                if (Cast<ZCFrameCtrl>(P)) return 2;
            return Cast<ZCButton>(Wnd) ? 0 : 1;
        };
        enum { Ranks = 3 };
        std::vector<std::vector<std::pair<std::string, ZCWnd*>>> PerWindow[Ranks];
        const std::vector<std::pair<std::string, ZCWnd*>> Windows = GameWindows();
        for (auto It = Windows.rbegin(); It != Windows.rend(); ++It) {
            std::vector<std::pair<std::string, ZCWnd*>> Shown;
            CollectShown(It->second, It->first, Shown);
            std::vector<std::pair<std::string, ZCWnd*>> Candidates[Ranks];
            for (const auto& [Name, Wnd] : Shown) {
                if (!Edit && Cast<ZCEditBox>(Wnd) && OnScreen(Wnd)) Edit = (ZCEditBox*)Wnd;
                if (Wnd == Edit) EditName = appFromUTF8(Name.c_str());
                const LPARAM C = Centre(Wnd);
                const bool bInFront = Root->FindVelpane(UnpackPointX(C), UnpackPointY(C)) == Wnd->GetHandle();
                if (bList)
                    fprintf(stderr, "%s %s rect=%d,%d %gx%g%s\n", Name.c_str(), appToUTF8(Wnd->GetClass()->GetName()).c_str(),
                            Wnd->m_Rect.X, Wnd->m_Rect.Y, Wnd->m_Rect.Width, Wnd->m_Rect.Height, bInFront ? "" : " (covered)");
                // Controls as the code knows them: the engine's tree counts a few (the fence
                // dialog) as plain windows.
                if (bInFront && OnScreen(Wnd) && dynamic_cast<ZControl*>(Wnd) && !dynamic_cast<ZCEditBox*>(Wnd) &&
                    !dynamic_cast<ZCComboBox*>(Wnd))
                    Candidates[Rank(Wnd)].emplace_back(Name, Wnd);
            }
            for (INT r = 0; r < Ranks; r++)
                if (!Candidates[r].empty()) PerWindow[r].push_back(Candidates[r]);
        }
        // Clicks: tried in turn, best rank first, one per window while windows are left, then
        // more from the same windows; a click that changes what is shown is put back and not
        // planned.
        for (INT r = 0; r < Ranks; r++)
            for (size_t Round = 0; Clicks.size() < 4 && Round < 8; Round++)
                for (auto& Candidates : PerWindow[r]) {
                    if (Clicks.size() >= 4 || Round >= Candidates.size()) continue;
                    const auto& [Name, Wnd] = Candidates[Round];
                    if (!Root->IsLiveHandle(Wnd->GetHandle()) || !IsShownOnScreen(Wnd)) continue;
                    const std::vector<ZCWndHandle*> Before = ShownHandles();
                    const INT Modal = Root->GetModalCount();
                    Click(Centre(Wnd));
                    if (ShownHandles() != Before || Root->GetModalCount() != Modal) {
                        PutBack(Before);
                        if (bList) fprintf(stderr, "not planned (changes the screen): %s\n", Name.c_str());
                        continue;
                    }
                    Clicks.push_back(Centre(Wnd));
                    ClickNames.push_back(Name);
                }
        if (Edit) Clicks.push_back(Centre(Edit));
        std::string Said;
        for (const std::string& N : ClickNames) Said += " " + N;
        fprintf(stderr, "bench_ingame: clicks on%s; keys into %s\n", Said.c_str(),
                Edit ? (EditName.Len() ? appToUTF8(*EditName).c_str() : NameOf(Edit).c_str()) : "no edit box");
        for (INT m = 0; m < 25; m++)
            Moves.push_back(PackPoint(40 + (m * 211) % (ScreenW - 80), 30 + (m * 127) % (ScreenH - 60)));
    }

    // ---- Driving ----
    LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam) { return Console->DispatchWndMsg(Msg, WParam, LParam); }
    void Move(LPARAM P) { Send(WM_MOUSEMOVE, 0, P); }
    void Click(LPARAM P) {
        Send(WM_LBUTTONDOWN, MK_LBUTTON, P);
        Send(WM_LBUTTONUP, 0, P);
    }
    // Five letters, then five backspaces: the edit box's text stays short frame after frame.
    void Keys() {
        for (INT k = 0; k < 5; k++) {
            Send(WM_KEYDOWN, 'A' + k, 0);
            Send(WM_CHAR, 'a' + k, 0);
            Send(WM_KEYUP, 'A' + k, 0);
        }
        for (INT k = 0; k < 5; k++) {
            Send(WM_KEYDOWN, VK_BACK, 0);
            Send(WM_KEYUP, VK_BACK, 0);
        }
    }
    void InputMix() {
        for (size_t c = 0; c < Clicks.size(); c++) {
            for (size_t m = c * 5; m < c * 5 + 5 && m < Moves.size(); m++) Move(Moves[m]);
            Click(Clicks[c]);
        }
        Keys();
    }
    void Tick() { Console->Tick(1.f / 60.f); }
    // The inventory window open or closed as the item-list event and the close button do it.
    void SetInventoryShown(bool bShown) {
        ZCWnd* Inventory = dynamic_cast<ZCWnd*>(Console->GetInventoryView());
        if (!Inventory) return;
        if (bShown) Inventory->ShowWindow();
        else Inventory->HideWindow();
    }
    void PaintNull() { Console->ConsolePostRender(Null); }
    void PaintPixels() { Console->ConsolePostRender(Pixels); }
    void Frame() {
        InputMix();
        Tick();
        PaintNull();
    }

    // ---- The NPC shop: 200 goods (the first a sword, which moves without a count) ----
    std::vector<FQ5ItemRecord> Goods;
    void MakeGoods() {
        static const INT Classes[] = {1, 1060, 100, 130, 110, 131, 120, 132, 104, 1835, 114, 2510, 121, 133};
        for (INT i = 0; i < 200; i++) {
            FQ5ItemRecord R;
            R.ClassID = Classes[i % (sizeof(Classes) / sizeof(Classes[0]))];
            R.Count = i % 3 == 0 ? 0 : 5 + i;  // every third row without a stock limit
            R.Price = 100 + 37 * i;
            Goods.push_back(R);
        }
    }
    ZCShopWnd* Shop() const {
        ZCConsole* Root = Console->GetInGameConsole();
        return Root ? Cast<ZCShopWnd>(Root->GetWnd(CWND_Shop)) : nullptr;
    }
    void BuildShop() {
        Console->ShowShopBuyList(125000, 1);
        for (const FQ5ItemRecord& R : Goods) Console->AddShopSecondListItem(R);
    }
    static LPARAM FirstCell(ZCItemWnd* Grid) { return PackPoint(Grid->m_Rect.X + 17, Grid->m_Rect.Y + 17); }
    // The first row of one grid to the other by its arrow button.
    void MoveFirstRow(UBOOL bDown) {
        ZCShopWnd* S = Shop();
        if (!S || !S->GetUpperGrid()) return;
        Click(FirstCell(bDown ? S->GetUpperGrid() : S->GetLowerGrid()));
        Click(Centre(bDown ? (ZCWnd*)S->GetDownButton() : (ZCWnd*)S->GetUpButton()));
    }
    void CloseShop() {
        if (ZCShopWnd* S = Shop()) S->HideWindow();
    }

    // ---- Counting windows ----
    static INT CountShownUnder(ZCWnd* Wnd) {
        INT N = 0;
        for (ZCWndChildNode* C = Wnd->GetChildHead(); C; C = C->Next)
            if (C->Handle && C->Handle->m_bValid && C->Handle->m_pWnd && C->Handle->m_pWnd->IsShowWindow())
                N += 1 + CountShownUnder(C->Handle->m_pWnd);
        return N;
    }
    INT CountShown() const {
        // The in-game root window's tree, and the XML top-level windows with theirs.
        INT N = 0;
        for (ZCWnd* Top : ScreenRoots()) N += 1 + CountShownUnder(Top);
        return N;
    }
};

FInGameWorld* GInGame = nullptr;

void InGameTearDownAtExit() {
    delete GInGame;
    GInGame = nullptr;
}

FInGameWorld& InGame() {
    if (!GInGame) {
        GInGame = new FInGameWorld();
        atexit(&InGameTearDownAtExit);
    }
    return *GInGame;
}

void SetInGameCounters(benchmark::State& State) {
    FInGameWorld& W = InGame();
    State.counters["windows"] = (double)W.Console->m_pVirtualWndMain->GetRegisteredCount();
    State.counters["shown"] = (double)W.CountShown();
    State.counters["xml_windows"] = (double)W.Console->m_pXMLUIManager->GetWindowCount();
    State.counters["clicks"] = (double)W.Clicks.size();
    State.SetLabel(W.Edit ? "keys into " + appToUTF8(*W.EditName) : "no edit box");
}

// ---- Benchmarks ---------------------------------------------------------------------------

void BM_InGameInputMix(benchmark::State& State) {
    FInGameWorld& W = InGame();
    FBenchInstructions Instr("InGameInputMix");
    for (auto _ : State) W.InputMix();
    Instr.Report(State);
    SetInGameCounters(State);
}

// The mix's parts alone: the 25 key messages, and one mouse move of its path.
void BM_InGameKeys(benchmark::State& State) {
    FInGameWorld& W = InGame();
    if (W.Edit) W.Click(W.Clicks.back());
    FBenchInstructions Instr("InGameKeys");
    for (auto _ : State) W.Keys();
    Instr.Report(State);
    SetInGameCounters(State);
}

// A key that is neither bound nor typing (F12, down or up) while no window has the focus:
// the keys a player presses over the scene.
void BM_InGameKeysNoFocus(benchmark::State& State) {
    FInGameWorld& W = InGame();
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
    size_t i = 0;
    FBenchInstructions Instr("InGameKeysNoFocus");
    for (auto _ : State) W.Send(i++ % 2 ? WM_KEYUP : WM_KEYDOWN, VK_F12, 0);
    Instr.Report(State);
    State.counters["focused"] = ZCWnd::GetFocusedWnd() ? 1 : 0;
    SetInGameCounters(State);
}

void BM_InGameMouseMove(benchmark::State& State) {
    FInGameWorld& W = InGame();
    size_t i = 0;
    FBenchInstructions Instr("InGameMouseMove");
    for (auto _ : State) W.Move(W.Moves[i++ % W.Moves.size()]);
    Instr.Report(State);
    SetInGameCounters(State);
}

void BM_InGameTick(benchmark::State& State) {
    FInGameWorld& W = InGame();
    FBenchInstructions Instr("InGameTick");
    for (auto _ : State) W.Tick();
    Instr.Report(State);
    SetInGameCounters(State);
}

void PaintNullWith(benchmark::State& State, const char* Name, bool bInventory) {
    FInGameWorld& W = InGame();
    W.SetInventoryShown(bInventory);
    W.PaintNull();
    W.Null->ClearCalls();
    FBenchInstructions Instr(Name);
    for (auto _ : State) W.PaintNull();
    Instr.Report(State);
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    SetInGameCounters(State);
    W.SetInventoryShown(false);
}
void BM_InGamePaintNull(benchmark::State& State) { PaintNullWith(State, "InGamePaintNull", false); }
void BM_InGamePaintNullInventory(benchmark::State& State) { PaintNullWith(State, "InGamePaintNullInventory", true); }

void BM_InGamePaintPixelsInventory(benchmark::State& State) {
    FInGameWorld& W = InGame();
    W.SetInventoryShown(true);
    W.PaintPixels();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr("InGamePaintPixelsInventory");
    for (auto _ : State) W.PaintPixels();
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_frame"] = (double)GAllocCount.load() / (double)State.iterations();
    SetInGameCounters(State);
    W.SetInventoryShown(false);
}

// One window's paint with its children on the counting canvas, with allocations per paint.
void PaintOneWindow(benchmark::State& State, const std::string& Name, ZCWnd* Wnd, const char* Label) {
    FInGameWorld& W = InGame();
    ZCGDevice* Device = W.Console->m_pVirtualWndMain->GetGDevice();
    if (!Wnd || !Device) {
        State.SkipWithError("the window is missing");
        return;
    }
    Device->SetCanvas(W.Null);
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr(Name.c_str());
    for (auto _ : State) FInGameWorld::PaintTree(Wnd, Device);
    Instr.Report(State);
    GCountAllocs = false;
    Device->ReleaseCanvas();
    State.counters["allocs_per_paint"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    State.SetLabel(Label);
}

void BM_InGameStatusPaint(benchmark::State& State) {
    static const char* const Names[4] = {"player panel", "target (wolf)", "party of eight with buffs", "pet"};
    PaintOneWindow(State, "InGameStatusPaint/" + std::to_string(State.range(0)), InGame().StatusWnds[State.range(0)],
                   Names[State.range(0)]);
}

void BM_InGameInventoryPaint(benchmark::State& State) {
    FInGameWorld& W = InGame();
    W.SetInventoryShown(true);
    PaintOneWindow(State, "InGameInventoryPaint", dynamic_cast<ZCWnd*>(W.Console->GetInventoryView()), "inventory of 200 items");
    W.SetInventoryShown(false);
}

// Every game window's paint on its own, found on the screen when the program starts (the
// inventory opened for the search, and for its own run).
void RegisterWindowPaints() {
    FInGameWorld& W = InGame();
    W.SetInventoryShown(true);
    const std::vector<std::pair<std::string, ZCWnd*>> Windows = W.GameWindows();
    W.SetInventoryShown(false);
    for (const auto& [Name, Wnd] : Windows) {
        const ZCWndRef Ref = ZCWndRef::To(Wnd);
        const std::string Label = Name;
        benchmark::RegisterBenchmark(("BM_InGameWindowPaint/" + Name).c_str(), [Ref, Label](benchmark::State& State) {
            ZCWnd* Shown = Ref.Get();
            const UBOOL bWasShown = Shown && Shown->IsShowWindow();
            if (Shown && !bWasShown) Shown->ShowWindow();
            PaintOneWindow(State, "InGameWindowPaint/" + Label, Shown, Label.c_str());
            if (Shown && !bWasShown && Ref.Get()) Shown->HideWindow();
        })->ComputeStatistics("min", [](const std::vector<double>& V) {
            return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end());
        })->Unit(benchmark::kMicrosecond);
    }
}

void FrameWith(benchmark::State& State, const char* Name, bool bInventory) {
    FInGameWorld& W = InGame();
    W.SetInventoryShown(bInventory);
    W.Frame();
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr(Name);
    for (auto _ : State) W.Frame();
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_frame"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    SetInGameCounters(State);
    W.SetInventoryShown(false);
}
void BM_InGameFrame(benchmark::State& State) { FrameWith(State, "InGameFrame", false); }
void BM_InGameFrameInventory(benchmark::State& State) { FrameWith(State, "InGameFrameInventory", true); }

void BM_InGameShopBuild(benchmark::State& State) {
    FInGameWorld& W = InGame();
    if (!W.Shop()) {
        State.SkipWithError("no NPC shop");
        return;
    }
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr("InGameShopBuild");
    for (auto _ : State) W.BuildShop();
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_build"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["goods_rows"] = (double)W.Shop()->GetUpperGrid()->GetItemNum();
    State.SetLabel("200 goods sent, 200 items carried");
    W.CloseShop();
}

void BM_InGameShopMove(benchmark::State& State) {
    FInGameWorld& W = InGame();
    if (!W.Shop()) {
        State.SkipWithError("no NPC shop");
        return;
    }
    W.BuildShop();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr("InGameShopMove");
    for (auto _ : State) {
        W.MoveFirstRow(1);
        W.MoveFirstRow(0);
    }
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_pair"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["purchase_rows"] = (double)W.Shop()->GetLowerGrid()->GetItemNum();
    State.SetLabel("a goods row down and back");
    W.CloseShop();
}

void BM_InGameShopFrame(benchmark::State& State) {
    FInGameWorld& W = InGame();
    if (!W.Shop()) {
        State.SkipWithError("no NPC shop");
        return;
    }
    W.BuildShop();
    W.Frame();
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr("InGameShopFrame");
    for (auto _ : State) {
        W.BuildShop();
        W.MoveFirstRow(1);
        W.Frame();
    }
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_frame"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    State.counters["purchase_rows"] = (double)W.Shop()->GetLowerGrid()->GetItemNum();
    SetInGameCounters(State);
    W.CloseShop();
}

// ---- The hot bar under load: 120 skill slots cooling down and a macro running ----
// Once: every slot of the ten pages holds a skill of the sample game, each skill's cool-down
// runs for an hour (the sweeps of the shown page are drawn), and a macro of twelve long delay
// lines runs (ticked every frame).
void StartHotBarLoad(FInGameWorld& W) {
    static bool bStarted = false;
    if (bStarted) return;
    bStarted = true;
    static const INT Skills[] = {1, 2, 4, 10, 11, 20, 21, 22, 23, 24, 25, 26};
    for (INT Slot = 0; Slot < ZConsoleWnd::SHORTCUT_SLOTS; Slot++) {
        Q5ParamStack Stack(10);
        const INT Skill = Skills[Slot % 12];
        for (INT V : {(INT)ZConsoleWnd::SHORTCUT_Skill, Slot, Skill, Skill == 1 ? 2 : 1, 0, 0}) Stack.PushInt(V);
        W.Console->AddShortCutItem(&Stack);
    }
    for (INT Skill : Skills) W.Console->SetSkillCoolTime(Skill, Skill == 1 ? 2 : 1, 3600000, 3600000);
    FQ5MacroRecord Macro;
    Macro.MacroID = 1001;
    FQ5MacroRecord::SetText(Macro.Name, TEXT("Siege"));
    Macro.LineCount = FQ5MacroRecord::LINE_COUNT;
    for (INT i = 0; i < FQ5MacroRecord::LINE_COUNT; i++) {
        Macro.Lines[i].Entry = (SBYTE)(i + 1);
        Macro.Lines[i].Type = 6;  // a delay
        Macro.Lines[i].Value1 = 3600;
    }
    W.Console->ReceiveMacroListEvent(1, 1, Macro, 2, Macro.MacroID);
    W.Console->ExecuteMacro(Macro.MacroID);
    // The sample hot bar's twelve buttons show page 1 (its script binds them in the game).
    for (INT i = 0; i < ZConsoleWnd::SHORTCUT_SLOTS_PER_PAGE; i++)
        if (auto* Slot = dynamic_cast<ZCShortcutItemWnd*>(W.Console->FindUIControl(*FString::Printf(TEXT("ShortcutWnd.ShortcutSlot%d"), i), nullptr)))
            Slot->SetItem(i);
    for (INT i = 0; i < 3; i++) {
        W.Tick();
        W.PaintNull();
    }
}

// One frame's tick and paint (no input) with the hot bar under load, with allocations per
// frame (none expected once steady).
void BM_InGameHotBarFrame(benchmark::State& State) {
    FInGameWorld& W = InGame();
    StartHotBarLoad(W);
    if (!W.Console->IsAnyMacroRunning()) {
        State.SkipWithError("the macro does not run");
        return;
    }
    W.Tick();
    W.PaintNull();
    W.Null->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    for (auto _ : State) {
        W.Tick();
        W.PaintNull();
    }
    GCountAllocs = false;
    State.counters["allocs_per_frame"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["canvas_calls"] = (double)W.Null->CallCount / (double)State.iterations();
    SetInGameCounters(State);
}

}  // namespace

// With --benchmark_repetitions, "median" and "min" are the figures to read on a shared machine.
double InGameMinOf(const std::vector<double>& V) { return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end()); }
BENCHMARK(BM_InGameInputMix)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameKeys)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameKeysNoFocus)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameMouseMove)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameTick)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGamePaintNull)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameFrame)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameStatusPaint)->DenseRange(0, 3)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGamePaintNullInventory)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameFrameInventory)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGamePaintPixelsInventory)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InGameInventoryPaint)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameShopBuild)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameShopMove)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InGameShopFrame)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);
// It leaves the hot bar loaded for the benchmarks after it (the window paints).
BENCHMARK(BM_InGameHotBarFrame)->ComputeStatistics("min", InGameMinOf)->Unit(benchmark::kMicrosecond);

// The window paints are registered once the screen is there to find them on.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RegisterWindowPaints();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
