// The XML UI's road from definition files to windows, on a generated set of 1,000 top-level
// windows of 10 controls each (11,000 element definitions in 10 files), with the sample
// game's Schema.xsd.
//
//   XmlLoadFromFiles    LoadXML from the files: parse, validate against the schema, read
//                       the definitions, write interface.xdat (goal: 100 ms on one core)
//   XmlLoadFromArchive  LoadXML from a fresh interface.xdat (goal: 15 ms on one core)
//
// (Building the windows is not measured here: 11,000 windows are more than the root window
// manager registers at once.)
// Each iteration is LoadXML and the UnloadXML that frees what it read. Counters: windows/s
// (top-level windows loaded per second), defs (element definitions), held_kb (heap held by
// the loaded set right after LoadXML, measured outside the timing; each file's document is
// freed once its definitions are read), xdat_kb
// (the archive's size). bench/instructions.sh gives the instructions per iteration of each
// (BenchInstructions.h).
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchInstructions.h"
#include "Engine.h"
#include "UnFile.h"
#include "XMLDataManager.h"
#include "XMLUIManager.h"
#include "XMLWindowData.h"
#include "ZConsoleWindow.h"

namespace fs = std::filesystem;

namespace {

constexpr int Windows = 1000;
constexpr int ControlsPerWindow = 10;
constexpr int Files = 10;

std::string Placement(int W, int H, int X, int Y) {
    return "<Size><AbsoluteSize width=\"" + std::to_string(W) + "\" height=\"" + std::to_string(H) +
           "\"/></Size><Position anchorPoint=\"TopLeft\" relativePoint=\"TopLeft\" offsetX=\"" + std::to_string(X) +
           "\" offsetY=\"" + std::to_string(Y) + "\"/>";
}

std::string GenerateFile(int First, int Count) {
    std::string Out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Q5UI xmlns=\"urn:velpane:interface\">\n";
    for (int w = First; w < First + Count; w++) {
        Out += "<Window backTex=\"Q5UI.etcWnd.OptionBack\" frame=\"true\" title=\"57\" hidden=\"true\">"
               "<DefaultProperty name=\"BenchWnd" + std::to_string(w) + "\">" +
               Placement(260, 230, (w * 7) % 900, (w * 13) % 500) + "<Tooltip type=\"Default\" text=\"57\"/>"
               "</DefaultProperty><Frame direction=\"Top\"/>";
        for (int c = 0; c < ControlsPerWindow; c++)
            Out += "<Window passThrough=\"true\"><DefaultProperty name=\"Ctrl" + std::to_string(w) + "_" +
                   std::to_string(c) + "\">" + Placement(100, 18, 10, 24 + c * 20) + "</DefaultProperty></Window>";
        Out += "</Window>\n";
    }
    return Out + "</Q5UI>\n";
}

size_t HeapInUse() { return mallinfo2().uordblks; }

// A game folder with the generated set and a started console window (the windows need the
// root window manager); made once for the process.
struct FXmlWorld {
    std::string WorkDir;
    UEngine* Engine = nullptr;
    ZConsoleWnd* Console = nullptr;

    FXmlWorld() {
        appSetLogEcho(0);
        appSetAssertHandler(&appDefaultAssertHandler);
        std::error_code Ec;
        WorkDir = (fs::temp_directory_path() / ("velpane-bench-xmlui-" + std::to_string(getpid()))).string();
        fs::remove_all(WorkDir, Ec);
        fs::create_directories(WorkDir + "/System");
        fs::create_directories(WorkDir + "/Interface");
        fs::copy_file(VELPANE_SOURCE_CONTENT "/Interface/Schema.xsd", WorkDir + "/Interface/Schema.xsd", Ec);
        if (Ec) fprintf(stderr, "bench_xmlui: no schema: %s\n", Ec.message().c_str());
        const std::string System = WorkDir + "/System";
        if (chdir(System.c_str()) != 0) fprintf(stderr, "bench_xmlui: cannot work in %s\n", System.c_str());
        GFileManager->SetDefaultDirectory(*appFromUTF8(System.c_str()));
        GScreenWidth = GTOVScreenX = 1280;
        GScreenHeight = GTOVScreenY = 720;
        appEngineStartup();
        Engine = ConstructObject<UEngine>();
        Engine->AddToRoot();
        Engine->Init(1280, 720, CANVAS_Null, 0, 0);
        Console = ConstructObject<ZConsoleWnd>();
        Console->AddToRoot();
        GQ5Console = Console;
        Engine->Console = Console;
        if (!Console->Init(Engine)) fprintf(stderr, "bench_xmlui: the console window did not start\n");
        // Written after the start-up, which would otherwise build them.
        const int PerFile = Windows / Files;
        for (int f = 0; f < Files; f++) {
            std::ofstream Out(WorkDir + "/Interface/Bench" + std::to_string(f) + ".xml", std::ios::binary);
            Out << GenerateFile(f * PerFile, PerFile);
        }
    }
    ~FXmlWorld() {
        Console->Finalize();
        std::error_code Ec;
        if (chdir("/") == 0) fs::remove_all(WorkDir, Ec);
    }
};

FXmlWorld* GWorld = nullptr;
void TearDownAtExit() {
    delete GWorld;
    GWorld = nullptr;
}
FXmlWorld& World() {
    if (!GWorld) {
        GWorld = new FXmlWorld();
        atexit(&TearDownAtExit);
    }
    return *GWorld;
}

INT CountDefinitions(XMLDataManager* Set) {
    INT Count = 0;
    for (XMLWindowData* W : Set->GetWindows()) Count += 1 + W->GetChildren().Num();
    return Count;
}

void Report(benchmark::State& State, size_t Held, INT Defs) {
    State.counters["windows/s"] = benchmark::Counter((double)Windows, benchmark::Counter::kIsIterationInvariantRate);
    State.counters["defs"] = Defs;
    State.counters["held_kb"] = (double)Held / 1024.0;
    State.counters["xdat_kb"] = (double)GFileManager->FileSize(XMLUIManager::GetXdatPath()) / 1024.0;
}

}  // namespace

static void XmlLoadFromFiles(benchmark::State& State) {
    World();
    size_t Held = 0;
    INT Defs = 0;
    FBenchInstructions Instr("XmlLoadFromFiles");
    for (auto _ : State) {
        State.PauseTiming();
        Instr.Pause();
        const size_t Before = HeapInUse();
        Instr.Resume();
        State.ResumeTiming();
        XMLUIManager Manager(1);  // the files, never the archive
        if (!Manager.LoadXML()) State.SkipWithError("the generated set did not load");
        State.PauseTiming();
        Instr.Pause();
        Held = HeapInUse() - Before;
        Defs = CountDefinitions(Manager.GetDataManager());
        Instr.Resume();
        State.ResumeTiming();
        Manager.UnloadXML();
    }
    Instr.Report(State);
    Report(State, Held, Defs);
}
BENCHMARK(XmlLoadFromFiles)->Unit(benchmark::kMillisecond);

static void XmlLoadFromArchive(benchmark::State& State) {
    World();
    {
        XMLUIManager Writer(1);
        Writer.LoadXML();
    }
    size_t Held = 0;
    INT Defs = 0;
    FBenchInstructions Instr("XmlLoadFromArchive");
    for (auto _ : State) {
        State.PauseTiming();
        Instr.Pause();
        const size_t Before = HeapInUse();
        Instr.Resume();
        State.ResumeTiming();
        XMLUIManager Manager(0);
        if (!Manager.LoadXML() || !Manager.GetLoadSource().ExactEquals(TEXT("interface.xdat")))
            State.SkipWithError("the archive was not used");
        State.PauseTiming();
        Instr.Pause();
        Held = HeapInUse() - Before;
        Defs = CountDefinitions(Manager.GetDataManager());
        Instr.Resume();
        State.ResumeTiming();
        Manager.UnloadXML();
    }
    Instr.Report(State);
    Report(State, Held, Defs);
}
BENCHMARK(XmlLoadFromArchive)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
