// A HUD-like screen, driven the way the engine drives the interface: through the console
// window's Tick, ConsolePostRender and DispatchWndMsg, with the sample content's fonts and
// textures on a 1280 x 720 viewport.
//
// The screen: N top-level frame windows (N = 10, 100, 200) of 260 x 230 with a 20-pixel title
// bar, overlapping over the screen, each holding ten controls: three texts, four buttons, a
// check box, an edit box and a list box with ten rows. Every frame window is in the XML UI
// manager's window map and its controls are not, as the XML loader makes them: the map's
// tick reaches a control through its frame window, once. With the title bar and its close
// button, the edit box's input-method window and the list's two scroll buttons and slider,
// each frame window is 18 registered windows.
//
// The same screen with every kind of control a HUD window holds (the "Kinds" benchmarks):
// each frame window holds three texts, two buttons, a check box, an edit box, a list box
// with ten rows, a progress bar and a picture, again 18 registered windows per frame window.
//
// What is measured, each at the three sizes:
//   HudInputMix         one frame's input: 25 mouse moves, 5 clicks, 10 keys into the edit
//                       box that the last click focused
//   HudMouseMove        one mouse move of that mix's path (hover comes and goes)
//   HudMouseMoveStill   a mouse move that changes no hover state (a pixel to and fro over the
//                       front window's bare background); its cost should not grow with N
//   HudTick             the console window's Tick
//   HudPaintNull        the paint pass on the counting canvas: canvas calls per frame,
//                       nanoseconds per call, and the module's own nanoseconds per call (the
//                       pass less the same calls replayed on the counting canvas alone; under
//                       callgrind the replay's count is HudPaintNullReplay)
//   HudPaintPixels      the paint pass on the 1280 x 720 pixel canvas
//   HudCanvasReplay     the canvas alone: one recorded paint pass replayed on each canvas
//   HudFrame            input mix + tick + paint on the counting canvas, with the heap
//                       allocations per frame (counted by this program's malloc and
//                       operator new; the engine stand-in's call records are off)
//   HudCreateDestroy    building the screen and taking it down
//   HudDestroy          taking it down alone, with the microseconds per window unregistered
//   HudKeyIntoEdit      one key message of the mix (down, char or up) into the edit box the
//                       last click focused
//   HudKeyNoFocus       one key message (F12 down or up: no binding, no typing) while no
//                       window has the focus
//   HudKinds...         input mix, tick, paint on the counting canvas and the whole frame of
//                       the screen with every kind of control
// bench/instructions.sh gives the instructions per iteration of each (BenchInstructions.h).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "BenchInstructions.h"
#include "BenchSupport.h"
#include "Engine.h"
#include "VirtualMain.h"
#include "WinMessages.h"
#include "XMLUIManager.h"
#include "ZButton.h"
#include "ZCheckBox.h"
#include "ZConsoleWindow.h"
#include "ZCountSpin.h"
#include "ZEditBox.h"
#include "ZFrameWnd.h"
#include "ZListBox.h"
#include "ZTextBox.h"
#include "ZTextureCtrl.h"

// Allocations are counted by BenchSupport.cpp, linked into this program.

namespace {


enum {
    ScreenW = 1280,
    ScreenH = 720,
    FrameW = 260,
    FrameH = 230,
    TitleH = 20,
    ListRows = 10,
};

// What each frame window holds: ten controls of five kinds (the first screen), or ten of
// every kind a HUD window holds (texts, buttons, check box, edit box, list, progress bar and
// picture).
enum EHudShape {
    HUD_Controls = 0,
    HUD_Kinds = 1,
};

// ---- The engine and the console window, once per run ---------------------------------------

// A copy of the built content in a temporary folder (the engine works in its System/), the
// engine with a 1280 x 720 pixel viewport and the interface fonts, a counting canvas sharing
// those fonts, and the started console window without its in-game root window: the game
// windows under it (over a thousand, hidden out of the game) would leave the registry, which
// holds VELPANE_MAX_HANDLES windows, no room for the largest screen's 3,600, and the screen
// measured is the frame windows alone (bench_ingame measures the game's own).
struct FHudWorld : FBenchConsoleWorld {
    FHudWorld() : FBenchConsoleWorld("bench_hud", VELPANE_BUILD_CONTENT, ScreenW, ScreenH) {
        Console->DestroyInGameRootWnd();
    }
    ZCVirtualWndMain* Root() const { return Console->m_pVirtualWndMain; }
};

class FHud;
FHudWorld* GWorld = nullptr;
FHud* GHud = nullptr;  // the screen built last, if it still stands
void TearDownAtExit();

FHudWorld& World() {
    // Made on first use; the screen and then the world go at the end of the process.
    if (!GWorld) {
        GWorld = new FHudWorld();
        atexit(&TearDownAtExit);
    }
    return *GWorld;
}

// ---- The HUD ----------------------------------------------------------------------------

template <class T> T* AddChild(ZCWnd* Parent, T* Child, const FString& Name, DWORD Style, INT X, INT Y, INT W, INT H) {
    Child->SetWindowName(Name);
    Child->m_Rect = ZCRect(X, Y, (FLOAT)W, (FLOAT)H);
    ZCWndHandle* Handle = Parent->RegisterChildWindow(Child, Style);
    if (!Handle) {
        delete Child;
        return nullptr;
    }
    Child->SetHandle(Handle);
    return Child;
}

struct FHudFrame {
    ZCFrameWnd* Frame = nullptr;
    ZCEditBox* Edit = nullptr;
    std::vector<ZCWnd*> Controls;  // click targets
};

// Where the pointer goes in one frame's input, and where the clicks land.
struct FInputPlan {
    std::vector<LPARAM> Moves;   // 25 points
    std::vector<LPARAM> Clicks;  // 5 points; the last one is on an edit box
    LPARAM StillA = 0, StillB = 0;  // two neighbouring points over bare background
};

class FHud {
public:
    explicit FHud(INT InCount, EHudShape InShape = HUD_Controls) : Count(InCount), Shape(InShape) { Build(); }
    ~FHud() { Destroy(); }

    INT Count;
    EHudShape Shape;
    std::vector<FHudFrame> Frames;
    FInputPlan Plan;

    void Build() {
        FHudWorld& W = World();
        ZCVirtualWndMain* Root = W.Root();
        Frames.reserve(Count);
        for (INT i = 0; i < Count; i++) {
            FHudFrame F;
            F.Frame = new ZCFrameWnd(FString(TEXT("Q5UI_VD3.Frame.WindowBack")), FString());
            const FString Name = FString::Printf(TEXT("HudWnd%d"), i);
            F.Frame->SetWindowName(Name);
            // Spread over the screen on a coarse grid that wraps, so neighbours overlap.
            const INT X = (i * 157) % (ScreenW - FrameW), Y = (i * 89 + (i / 7) * 31) % (ScreenH - FrameH);
            F.Frame->m_Rect = ZCRect(X, Y, (FLOAT)FrameW, (FLOAT)FrameH);
            ZCWndHandle* Handle = Root->RegisterVelpane(F.Frame, (INT)(ZWS_SHOW | ZWS_FRAME | ZWS_DRAGABLE), nullptr);
            if (!Handle) {
                delete F.Frame;
                continue;
            }
            F.Frame->SetHandle(Handle);
            F.Frame->SetWindowSize((FLOAT)FrameW, (FLOAT)FrameH);
            F.Frame->SetWindowTitle(*FString::Printf(TEXT("Window %d"), i));
            W.Console->m_pXMLUIManager->AddWindow(Name, F.Frame);

            const TCHAR* Labels[3] = {TEXT("Health 1200 / 1500"), TEXT("Mana 340 / 600"), TEXT("Level 42  Saltmarsh Flats")};
            for (INT t = 0; t < 3; t++)
                AddChild(F.Frame,
                         new ZCTextBox(FString(Labels[t]), TBA_Left, TBF_Normal, FString(), 0, -1, -1, 0xFFDCDCDC, 0, 0),
                         Name + FString::Printf(TEXT(".Text%d"), t), ZWS_SHOW, 10, TitleH + 6 + t * 16, 150, 14);
            const TCHAR* Buttons[4] = {TEXT("Attack"), TEXT("Guard"), TEXT("Trade"), TEXT("Close")};
            // The screen of every kind has two buttons, a progress bar under them and a picture
            // beside the texts.
            const INT ButtonCount = Shape == HUD_Kinds ? 2 : 4;
            for (INT b = 0; b < ButtonCount; b++) {
                ZCButton* Button = AddChild(F.Frame, new ZCButton(1, 0), Name + FString::Printf(TEXT(".Button%d"), b),
                                            ZWS_SHOW, 8 + (b % 2) * 70, TitleH + 58 + (b / 2) * 24, 66, 21);
                if (Button) {
                    Button->SetButtonName(Buttons[b]);
                    F.Controls.push_back(Button);
                }
            }
            if (Shape == HUD_Kinds) {
                if (ZCProgressCtrl* Bar = AddChild(F.Frame, new ZCProgressCtrl(), Name + TEXT(".Progress"), ZWS_SHOW,
                                                   8, TitleH + 58 + 24 + 4, 136, 13)) {
                    Bar->SetProgressTime(60000);
                    Bar->SetPos(24000 + (i % 10) * 3000);
                }
                AddChild(F.Frame, new ZCTextureCtrl(FString(TEXT("Icon.skill_blessing")), TCT_Stretch, ZCRect()),
                         Name + TEXT(".Picture"), ZWS_SHOW, 170, TitleH + 6, 44, 44);
            }
            if (ZCCheckBox* Check = AddChild(F.Frame, new ZCCheckBox(TEXT("Auto"), 0, 0, 0), Name + TEXT(".Check"),
                                             ZWS_SHOW, 160, TitleH + 58, 80, 16))
                F.Controls.push_back(Check);
            F.Edit = AddChild(F.Frame, new ZCEditBox(EBT_Default, nullptr, 0, 0, 0, 0), Name + TEXT(".Edit"), ZWS_SHOW,
                              160, TitleH + 80, 90, 18);
            if (F.Edit) F.Edit->SetLimitedCharNum(24);
            if (ZCListBox* List = AddChild(F.Frame, new ZCListBox(100, ListRows), Name + TEXT(".List"), ZWS_SHOW, 8,
                                           TitleH + 108, FrameW - 16, ListRows * 12 + 2)) {
                for (INT r = 0; r < ListRows; r++)
                    List->AddString(*FString::Printf(TEXT("Row %d of window %d"), r, i), 0xFFC8C8C8, r);
                F.Controls.push_back(List);
            }
            Frames.push_back(F);
        }
        MakePlan();
    }

    __attribute__((noinline)) void Destroy() {
        FHudWorld& W = World();
        for (FHudFrame& F : Frames) {
            if (F.Frame->GetHandle() && W.Root()->IsLiveHandle(F.Frame->GetHandle()))
                W.Root()->UnRegisterVelpane(F.Frame->GetHandle());
            delete F.Frame;
        }
        Frames.clear();
        ZCWnd::ResetWndGlobals();
    }

    // The front-most frame window whose rectangle holds the point (later windows are in
    // front), or -1.
    INT FrameAt(INT X, INT Y) const {
        for (INT i = (INT)Frames.size() - 1; i >= 0; i--)
            if (Frames[i].Frame->m_Rect.IsInclude(X, Y)) return i;
        return -1;
    }
    static LPARAM Centre(ZCWnd* W) {
        return PackPoint(W->m_Rect.X + (INT)W->m_Rect.Width / 2, W->m_Rect.Y + (INT)W->m_Rect.Height / 2);
    }
    // The control's centre when no window in front of its frame covers it.
    UBOOL Uncovered(INT FrameIndex, ZCWnd* W) const {
        const LPARAM P = Centre(W);
        return FrameAt(UnpackPointX(P), UnpackPointY(P)) == FrameIndex;
    }

    void MakePlan() {
        Plan = FInputPlan();
        const INT N = (INT)Frames.size();
        // Clicks from the front: a button, the check box, a list row..., the last on an edit.
        for (INT i = N - 1, k = 0; i >= 0 && (INT)Plan.Clicks.size() < 4; i--, k++) {
            if (Frames[i].Controls.empty()) continue;
            ZCWnd* Target = Frames[i].Controls[k % Frames[i].Controls.size()];
            if (Uncovered(i, Target)) Plan.Clicks.push_back(Centre(Target));
        }
        for (INT i = N - 1; i >= 0; i--)
            if (Frames[i].Edit && Uncovered(i, Frames[i].Edit)) {
                Plan.Clicks.push_back(Centre(Frames[i].Edit));
                break;
            }
        // Moves: a sweep across the screen that crosses windows, controls and gaps.
        for (INT m = 0; m < 25; m++)
            Plan.Moves.push_back(PackPoint(40 + (m * 211) % (ScreenW - 80), 30 + (m * 127) % (ScreenH - 60)));
        // Bare background of the front window: below its list box, inside the frame.
        const ZCRect& R = Frames[N - 1].Frame->m_Rect;
        Plan.StillA = PackPoint(R.X + FrameW - 6, R.Y + FrameH - 4);
        Plan.StillB = PackPoint(R.X + FrameW - 5, R.Y + FrameH - 4);
    }

    // ---- Driving ----
    static LRESULT Send(UINT Msg, WPARAM WParam, LPARAM LParam) {
        return World().Console->DispatchWndMsg(Msg, WParam, LParam);
    }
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
        // Moves and clicks interleaved as a hand would: five moves before each click.
        for (size_t c = 0; c < Plan.Clicks.size(); c++) {
            for (size_t m = c * 5; m < c * 5 + 5 && m < Plan.Moves.size(); m++) Move(Plan.Moves[m]);
            Click(Plan.Clicks[c]);
        }
        Keys();
    }
    void Tick() { World().Console->Tick(1.f / 60.f); }
    void PaintNull() { World().Console->ConsolePostRender(World().Null); }
    void PaintPixels() { World().Console->ConsolePostRender(World().Pixels); }
    void Frame() {
        InputMix();
        Tick();
        PaintNull();
    }
};

// One HUD at a time, rebuilt when a benchmark asks for another size or shape.
FHud& Hud(INT Count, EHudShape Shape = HUD_Controls) {
    if (!GHud || GHud->Count != Count || GHud->Shape != Shape) {
        delete GHud;
        GHud = nullptr;
        World();
        GHud = new FHud(Count, Shape);
        // Settle: the first frames create timers, captures and focus.
        for (INT i = 0; i < 3; i++) GHud->Frame();
    }
    return *GHud;
}

void TearDownAtExit() {
    delete GHud;
    GHud = nullptr;
    delete GWorld;
    GWorld = nullptr;
}

void SetWindowCounters(benchmark::State& State, FHud& H) {
    State.counters["frames"] = (double)H.Frames.size();
    State.counters["windows"] = (double)World().Root()->GetRegisteredCount();
}

// ---- Benchmarks ---------------------------------------------------------------------------

void RunInputMix(benchmark::State& State, EHudShape Shape, const char* Name) {
    FHud& H = Hud((INT)State.range(0), Shape);
    FBenchInstructions Instr(Name, State.range(0));
    for (auto _ : State) H.InputMix();
    Instr.Report(State);
    SetWindowCounters(State, H);
}

void BM_HudMouseMove(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    size_t i = 0;
    FBenchInstructions Instr("HudMouseMove", State.range(0));
    for (auto _ : State) H.Move(H.Plan.Moves[i++ % H.Plan.Moves.size()]);
    Instr.Report(State);
    SetWindowCounters(State, H);
}

void BM_HudMouseMoveStill(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    H.Move(H.Plan.StillA);
    UBOOL bA = 0;
    for (auto _ : State) {
        H.Move(bA ? H.Plan.StillA : H.Plan.StillB);
        bA = !bA;
    }
    SetWindowCounters(State, H);
}

void RunTick(benchmark::State& State, EHudShape Shape, const char* Name) {
    FHud& H = Hud((INT)State.range(0), Shape);
    FBenchInstructions Instr(Name, State.range(0));
    for (auto _ : State) H.Tick();
    Instr.Report(State);
    SetWindowCounters(State, H);
}

std::vector<FCanvasCall> RecordPaint(FHud& H);
UBOOL ReplayCall(UCanvas* C, const FCanvasCall& K);
using FBenchClock = std::chrono::steady_clock;
double NsSince(FBenchClock::time_point Start) {
    return (double)std::chrono::duration_cast<std::chrono::nanoseconds>(FBenchClock::now() - Start).count();
}

void RunPaintNull(benchmark::State& State, EHudShape Shape, const char* Name, const char* ReplayName) {
    FHud& H = Hud((INT)State.range(0), Shape);
    UCanvas* C = World().Null;
    C->ClearCalls();
    FBenchInstructions Instr(Name, State.range(0));
    const FBenchClock::time_point Start = FBenchClock::now();
    for (auto _ : State) H.PaintNull();
    Instr.Report(State);
    const double PaintNs = NsSince(Start) / (double)State.iterations();
    const double Calls = (double)C->CallCount / (double)State.iterations();
    State.counters["canvas_calls"] = Calls;
    State.counters["ns_per_call"] =
        benchmark::Counter(Calls * (double)State.iterations(), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The module's share: the same calls replayed on the counting canvas cost what the canvas
    // itself spends on them; the rest of the pass is the interface deciding what to draw.
    const std::vector<FCanvasCall> Recorded = RecordPaint(H);
    const INT Passes = (INT)Min<benchmark::IterationCount>(State.iterations(), 200);
    FBenchInstructions ReplayInstr(ReplayName, State.range(0));
    const FBenchClock::time_point ReplayStart = FBenchClock::now();
    for (INT p = 0; p < Passes; p++)
        for (const FCanvasCall& K : Recorded) ReplayCall(C, K);
    const double ReplayNs = NsSince(ReplayStart) / (double)Passes;
    ReplayInstr.Report(Passes);
    if (!Recorded.empty()) State.counters["module_ns_per_call"] = (PaintNs - ReplayNs) / (double)Recorded.size();
    SetWindowCounters(State, H);
}

void BM_HudPaintPixels(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    FBenchInstructions Instr("HudPaintPixels", State.range(0));
    for (auto _ : State) H.PaintPixels();
    Instr.Report(State);
    SetWindowCounters(State, H);
}

// HUD_PROFILE=N runs N frames in a function of their own before the timed loop, for an
// instruction count of whole frames only, written out as the dump "HudProfileFrames" before
// the loop's own count starts from zero:
//   HUD_PROFILE=10 valgrind --tool=callgrind --toggle-collect='*HudProfileFrames*'
//   bench_hud --benchmark_filter=BM_HudFrame/100 --benchmark_min_time=0.001
__attribute__((noinline)) void HudProfileFrames(FHud& H, int N) {
    for (int i = 0; i < N; i++) H.Frame();
}
void RunFrame(benchmark::State& State, EHudShape Shape, const char* Name) {
    FHud& H = Hud((INT)State.range(0), Shape);
    if (const char* Frames = getenv("HUD_PROFILE")) {
        HudProfileFrames(H, atoi(Frames));
        if (RUNNING_ON_VALGRIND) CALLGRIND_DUMP_STATS_AT("HudProfileFrames");
    }
    UCanvas* C = World().Null;
    C->ClearCalls();
    GAllocCount = 0;
    GCountAllocs = true;
    FBenchInstructions Instr(Name, State.range(0));
    for (auto _ : State) H.Frame();
    Instr.Report(State);
    GCountAllocs = false;
    State.counters["allocs_per_frame"] = (double)GAllocCount.load() / (double)State.iterations();
    State.counters["canvas_calls"] = (double)C->CallCount / (double)State.iterations();
    SetWindowCounters(State, H);
}

void BM_HudInputMix(benchmark::State& State) { RunInputMix(State, HUD_Controls, "HudInputMix"); }
void BM_HudTick(benchmark::State& State) { RunTick(State, HUD_Controls, "HudTick"); }
void BM_HudPaintNull(benchmark::State& State) { RunPaintNull(State, HUD_Controls, "HudPaintNull", "HudPaintNullReplay"); }
void BM_HudFrame(benchmark::State& State) { RunFrame(State, HUD_Controls, "HudFrame"); }
void BM_HudKindsInputMix(benchmark::State& State) { RunInputMix(State, HUD_Kinds, "HudKindsInputMix"); }
void BM_HudKindsTick(benchmark::State& State) { RunTick(State, HUD_Kinds, "HudKindsTick"); }
void BM_HudKindsPaintNull(benchmark::State& State) {
    RunPaintNull(State, HUD_Kinds, "HudKindsPaintNull", "HudKindsPaintNullReplay");
}
void BM_HudKindsFrame(benchmark::State& State) { RunFrame(State, HUD_Kinds, "HudKindsFrame"); }

// The canvas alone: one paint pass of the 100-window screen recorded, then replayed call by
// call on the counting canvas (range 1 = 2) or the pixel canvas (0). What the interface
// spends deciding what to draw is left out; the counters give the mix of operations.
std::vector<FCanvasCall> RecordPaint(FHud& H) {
    UCanvas* C = World().Null;
    C->ClearCalls();
    C->SetRecordCalls(1);
    H.PaintNull();
    C->SetRecordCalls(0);
    std::vector<FCanvasCall> Calls(C->Calls.begin(), C->Calls.end());
    C->ClearCalls();
    return Calls;
}

// Runs one recorded call again; 0 for an operation this replay does not know.
UBOOL ReplayCall(UCanvas* C, const FCanvasCall& K) {
    const TArray<FCanvasArg>& A = K.Args;
    auto I = [&](INT i) { return A[i].AsInt(); };
    auto F = [&](INT i) { return A[i].AsFloat(); };
    auto M = [&](INT i) { return (UMaterial*)A[i].AsObject(); };
    switch (K.Slot) {
    case 36: C->ReleaseClip(); return 1;
    case 71: C->SetClip(I(0), I(1), I(2), I(3)); return 1;
    case 37: C->DrawTile(I(0), I(1), I(2), I(3), I(4), I(5), I(6), I(7), M(8), I(9)); return 1;
    case 38: C->DrawTextureRect(I(0), I(1), I(2), I(3), M(4), I(5), I(6)); return 1;
    case 39: C->DrawTexture(I(0), I(1), I(2), I(3), F(4), F(5), F(6), F(7), M(8), I(9), I(10)); return 1;
    case 40: C->DrawLine(I(0), I(1), I(2), I(3), A[4].AsColor(), I(5)); return 1;
    case 42: C->FillRect(I(0), I(1), I(2), I(3), M(4), A[5].AsColor()); return 1;
    case 45: C->DrawTextureColor(I(0), I(1), I(2), I(3), F(4), F(5), F(6), F(7), M(8), A[9].AsColor()); return 1;
    case 46:
        C->DrawText(I(0), I(1), A[2].AsColor(), *A[3].AsString(), I(4), I(5), I(6), F(7), I(8), I(9), I(10), I(11),
                    I(12), I(13), I(14), I(15), I(16), I(17), I(18), I(19));
        return 1;
    case 51: {
        FTextSize Size;
        C->GetTextSize(*A[0].AsString(), &Size, I(2), I(3), I(4), I(5), nullptr, I(7));
        return 1;
    }
    case 58: C->DrawSpecialDigit(I(0), I(1), I(2), I(3), A[4].AsColor(), *A[5].AsString(), M(6), I(7)); return 1;
    default: return 0;
    }
}

void BM_HudCanvasReplay(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    const std::vector<FCanvasCall> Calls = RecordPaint(H);
    UCanvas* C = State.range(1) == CANVAS_Null ? World().Null : World().Pixels;
    INT Unknown = 0;
    for (const FCanvasCall& K : Calls) Unknown += ReplayCall(C, K) ? 0 : 1;
    for (auto _ : State)
        for (const FCanvasCall& K : Calls) ReplayCall(C, K);
    State.counters["canvas_calls"] = (double)Calls.size();
    State.counters["ns_per_call"] = benchmark::Counter((double)Calls.size() * (double)State.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    if (Unknown) State.counters["not_replayed"] = Unknown;
    if (State.range(1) == CANVAS_Null) {
        std::map<std::string, INT> Mix;
        for (const FCanvasCall& K : Calls) Mix[appToUTF8(K.Name)]++;
        for (const auto& [Name, N] : Mix) State.counters[Name] = N;
    }
    State.SetLabel(State.range(1) == CANVAS_Null ? "counting canvas" : "pixel canvas");
}

// One key message at a time: the mix's letters into the edit box its last click focused, or,
// with no window focused, a key that is neither bound nor typing (one that does not move
// the focus to the log-on box either).
void BM_HudKeyIntoEdit(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    H.Click(H.Plan.Clicks.back());
    size_t i = 0;
    FBenchInstructions Instr("HudKeyIntoEdit", State.range(0));
    for (auto _ : State) {
        // A letter typed, then taken back: the edit box's text stays short.
        switch (i++ % 5) {
        case 0: FHud::Send(WM_KEYDOWN, 'A', 0); break;
        case 1: FHud::Send(WM_CHAR, 'a', 0); break;
        case 2: FHud::Send(WM_KEYUP, 'A', 0); break;
        case 3: FHud::Send(WM_KEYDOWN, VK_BACK, 0); break;
        default: FHud::Send(WM_KEYUP, VK_BACK, 0); break;
        }
    }
    Instr.Report(State);
    State.counters["focused"] = ZCWnd::GetFocusedWnd() ? 1 : 0;
    SetWindowCounters(State, H);
}
void BM_HudKeyNoFocus(benchmark::State& State) {
    FHud& H = Hud((INT)State.range(0));
    if (ZCWnd* Focused = ZCWnd::GetFocusedWnd()) Focused->KillFocus();
    size_t i = 0;
    FBenchInstructions Instr("HudKeyNoFocus", State.range(0));
    for (auto _ : State) FHud::Send(i++ % 2 ? WM_KEYUP : WM_KEYDOWN, VK_F12, 0);
    Instr.Report(State);
    State.counters["focused"] = ZCWnd::GetFocusedWnd() ? 1 : 0;
    SetWindowCounters(State, H);
}

// Taking the screen down alone: the windows are made again outside the timing.
void BM_HudDestroy(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    World();
    delete GHud;  // only the screen being taken down stands
    GHud = nullptr;
    double Windows = 0;
    FBenchInstructions Instr("HudDestroy", State.range(0));
    for (auto _ : State) {
        State.PauseTiming();
        Instr.Pause();
        FHud* H = new FHud(N);
        const DWORD Before = World().Root()->GetRegisteredCount();
        Instr.Resume();
        State.ResumeTiming();
        H->Destroy();
        State.PauseTiming();
        Instr.Pause();
        Windows += (double)(Before - World().Root()->GetRegisteredCount());
        delete H;
        // A frame between screens, as the game has: the console sweeps the timers of the
        // windows taken down (else each run's would pile up for the next to pass over).
        World().Console->Tick(1.f / 60.f);
        Instr.Resume();
        State.ResumeTiming();
    }
    Instr.Report(State);
    State.counters["windows_destroyed"] = Windows / (double)State.iterations();
    State.counters["us_per_window"] =
        benchmark::Counter(Windows * 1e-6, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_HudCreateDestroy(benchmark::State& State) {
    const INT N = (INT)State.range(0);
    World();
    delete GHud;  // only the screen being made stands
    GHud = nullptr;
    FBenchInstructions Instr("HudCreateDestroy", State.range(0));
    for (auto _ : State) {
        FHud H(N);
        benchmark::DoNotOptimize(H.Frames.data());
    }
    Instr.Report(State);
    State.counters["frames"] = N;
}

}  // namespace

// With --benchmark_repetitions, "min" is the figure to read on a machine others share.
double MinOf(const std::vector<double>& V) { return V.empty() ? 0.0 : *std::min_element(V.begin(), V.end()); }
#define HUD_SIZES Arg(10)->Arg(100)->Arg(200)->ComputeStatistics("min", MinOf)
BENCHMARK(BM_HudInputMix)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudMouseMove)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudMouseMoveStill)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudTick)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPaintNull)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudPaintPixels)->HUD_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HudFrame)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudKindsInputMix)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudKindsTick)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudKindsPaintNull)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudKindsFrame)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudCanvasReplay)
    ->Args({100, CANVAS_Null})
    ->Args({100, CANVAS_Pixels})
    ->ComputeStatistics("min", MinOf)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudCreateDestroy)->HUD_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HudDestroy)->HUD_SIZES->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HudKeyIntoEdit)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HudKeyNoFocus)->HUD_SIZES->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
