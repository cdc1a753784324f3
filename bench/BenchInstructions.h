// Instruction counts of a benchmark's loop, for figures that a busy machine does not move the
// way it moves times. The count is taken by callgrind: run natively, this does nothing.
//
//   FBenchInstructions Instr("HudFrame", State.range(0));  // counting from here
//   for (auto _ : State) { ... }
//   Instr.Report(State);                                    // the loop's count written out
//
// Pause and Resume leave out what a benchmark does with its timing paused. Under
//   valgrind --tool=callgrind --callgrind-out-file=cg bench_x --benchmark_min_time=1
// each Report writes a dump named "<name>[/<arg>] iterations=<n>"; bench/instructions.sh
// turns the dumps into instructions per iteration (the last dump of each name: the run the
// benchmark reports).
#pragma once

#include <benchmark/benchmark.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(Name) ((void)(Name))
#define RUNNING_ON_VALGRIND 0
#endif

#include <cstdint>
#include <string>

class FBenchInstructions {
public:
    explicit FBenchInstructions(const char* InName, int64_t Arg = -1) : Name(InName) {
        if (Arg >= 0) Name += "/" + std::to_string(Arg);
        CALLGRIND_ZERO_STATS;
    }
    FBenchInstructions(const FBenchInstructions&) = delete;
    FBenchInstructions& operator=(const FBenchInstructions&) = delete;

    void Pause() { CALLGRIND_TOGGLE_COLLECT; }
    void Resume() { CALLGRIND_TOGGLE_COLLECT; }
    void Report(benchmark::State& State) const { Report((int64_t)State.iterations()); }
    // For a loop of the benchmark's own beside its timed one.
    void Report(int64_t Iterations) const {
        if (!RUNNING_ON_VALGRIND) return;
        const std::string Dump = Name + " iterations=" + std::to_string((long long)Iterations);
        CALLGRIND_DUMP_STATS_AT(Dump.c_str());
    }

private:
    std::string Name;
};
