// The two waits a player sees, measured on velpane-host as a player starts it (headless, on
// the built sample content, in a fresh work copy each run):
//   StartUpToLogOnScreen      from the process's start to the log-on screen drawn
//   GameStartToFirstFrame     from the server's game-start answer to the game's first frame
//                             drawn (the log-on road's scenario walks there)
// Each reports, besides its time (manual time, one host run per iteration), the milliseconds
// of it spent in texture look-ups (finding, reading and decoding, their file look-ups
// included) and in file look-ups, as the host logs them.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct FStartUpFigure {
    double Ms = -1.0, TextureMs = 0.0, LookupMs = 0.0;
};

// The figure of one log line the host writes ("<what> 12.3 ms (textures 4.5 ms, file
// look-ups 0.6 ms)").
bool ReadFigure(const std::string& Log, const std::string& What, FStartUpFigure& Out) {
    const size_t At = Log.find(What);
    if (At == std::string::npos) return false;
    return std::sscanf(Log.c_str() + At + What.size(), " %lf ms (textures %lf ms, file look-ups %lf ms)", &Out.Ms,
                       &Out.TextureMs, &Out.LookupMs) == 3;
}

// One host run of the log-on road; false (with the reason in Error) when it did not run or
// did not log both figures.
bool RunHost(FStartUpFigure& LogOn, FStartUpFigure& Game, std::string& Error) {
    char Folder[] = "/tmp/velpane-bench-startup-XXXXXX";
    if (!mkdtemp(Folder)) {
        Error = "no temporary folder";
        return false;
    }
    const std::string Log = std::string(Folder) + "/host.log";
    const std::string Command = std::string("cd '") + Folder + "' && '" + VELPANE_HOST + "' --content '" +
                                VELPANE_BUILD_CONTENT + "' --headless --frames 200 --scenario '" + VELPANE_ROAD_SCENARIO +
                                "' --log '" + Log + "' > /dev/null 2>&1";
    const int Code = std::system(Command.c_str());
    std::ifstream In(Log);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    std::error_code Ec;
    fs::remove_all(Folder, Ec);
    if (Code != 0) {
        Error = "velpane-host failed";
        return false;
    }
    if (!ReadFigure(Text, "Host: log-on screen drawn after", LogOn) ||
        !ReadFigure(Text, "Host: first game frame drawn after the game-start answer:", Game)) {
        Error = "the host logged no start-up figures";
        return false;
    }
    return true;
}

void Report(benchmark::State& State, bool bGame) {
    double Textures = 0.0, Lookups = 0.0;
    for (auto _ : State) {
        FStartUpFigure LogOn, Game;
        std::string Error;
        if (!RunHost(LogOn, Game, Error)) {
            State.SkipWithError(Error.c_str());
            return;
        }
        const FStartUpFigure& F = bGame ? Game : LogOn;
        State.SetIterationTime(F.Ms / 1000.0);
        Textures += F.TextureMs;
        Lookups += F.LookupMs;
    }
    State.counters["textures_ms"] = benchmark::Counter(Textures, benchmark::Counter::kAvgIterations);
    State.counters["file_lookups_ms"] = benchmark::Counter(Lookups, benchmark::Counter::kAvgIterations);
}

void StartUpToLogOnScreen(benchmark::State& State) { Report(State, false); }
void GameStartToFirstFrame(benchmark::State& State) { Report(State, true); }

}  // namespace

BENCHMARK(StartUpToLogOnScreen)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(GameStartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
