// The benchmark binary's entry: runs the benchmarks with the console report,
// then reads the goals of the spin engine, the random words and the save as
// ratios of this one run (times of one run share the machine's load).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

struct Measured {
    double nanoseconds = 0.0;  // per iteration, CPU time unless the benchmark uses real time
    std::map<std::string, double> counters;
};

// The console report, keeping each run's time and counters by name.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Failed runs and aggregates such as means are not kept, and a repeated run overwrites the
    // time of the one before. All runs still go to the base class, which prints the usual report.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
            const std::string name = run.benchmark_name();
            Measured& m = measured_[name];
            const double perUnit = benchmark::GetTimeUnitMultiplier(run.time_unit);
            // The library adds this suffix to the name of a benchmark that asks for real time, so
            // the name tells which clock to read.
            const bool realTime = name.find("/real_time") != std::string::npos;
            const double time = realTime ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
            // The adjusted time is in the run's own unit and perUnit is the number of such units
            // in a second: 2.5 ms gives 2.5 / 1e3 * 1e9 = 2,500,000 ns.
            m.nanoseconds = time / perUnit * 1e9;
            for (const auto& [counterName, counter] : run.counters) m.counters[counterName] = counter.value;
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // The pointer refers to a map node, so it stays valid while later runs are added. Null means
    // the benchmark did not run, for instance because a filter left it out.
    const Measured* find(const std::string& name) const {
        const auto it = measured_.find(name);
        return it == measured_.end() ? nullptr : &it->second;
    }

    // Returns -1 for a missing benchmark or counter. Callers rely on the sign: printRatio() skips
    // a scale that is not positive, and the allocation lines print only from 0 up.
    double counter(const std::string& name, const std::string& counterName) const {
        const Measured* m = find(name);
        if (m == nullptr) return -1.0;
        const auto it = m->counters.find(counterName);
        return it == m->counters.end() ? -1.0 : it->second;
    }

private:
    std::map<std::string, Measured> measured_;
};

// bScale multiplies the divisor: a spin of 300 ns that draws 5 words of 10 ns each prints 300 /
// (10 * 5) = 6.00. The goal is only printed as text; nothing compares the ratio with it.
void printRatio(const char* what, const char* goal, const Measured* a, const Measured* b, double bScale = 1.0) {
    if (a == nullptr || b == nullptr || b->nanoseconds <= 0.0 || bScale <= 0.0) return;
    std::printf("  %-44s %6.2f  (goal %s)\n", what, a->nanoseconds / (b->nanoseconds * bScale), goal);
}

void printRatios(const RatioReporter& r) {
    std::printf("\nRatios of this run:\n");
    const Measured* word = r.find("BM_RandomWord");
    // These names are looked up as exact strings, so renaming a benchmark without changing its
    // entry here makes its lines vanish from the report without an error.
    const struct Layout {
        const char* spin;
        const char* reference;
        const char* game;
        const char* fill;
        const char* name;
    } layouts[] = {
        {"BM_Spin3x5Lines25", "BM_ReferenceSpin3x5Lines25", "BM_GameSpin3x5Lines25", "BM_Fill3x5", "3 x 5, 25 lines"},
        {"BM_Spin4x5Lines50", "BM_ReferenceSpin4x5Lines50", "BM_GameSpin4x5Lines50", "BM_Fill4x5", "4 x 5, 50 lines"},
        {"BM_Spin3x3Lines10", "BM_ReferenceSpin3x3Lines10", "BM_GameSpin3x3Lines10", "BM_Fill3x3", "3 x 3, 10 lines"},
    };
    for (const Layout& layout : layouts) {
        const Measured* spin = r.find(layout.spin);
        std::printf(" %s\n", layout.name);
        printRatio("spin / reference evaluator", "<= 1", spin, r.find(layout.reference));
        printRatio("spin / the random words it draws", "<= 2", spin, word, r.counter(layout.spin, "draws"));
        printRatio("settled spin (LogicMan::startSpin) / spin", "<= 1.3", r.find(layout.game), spin);
        printRatio("window fill alone (genSymbols) / spin", "-", r.find(layout.fill), spin);
        const double allocs = r.counter(layout.spin, "allocs");
        if (allocs >= 0.0) std::printf("  %-44s %6.2f  (goal 0)\n", "allocations per spin", allocs);
        const double gameAllocs = r.counter(layout.game, "allocs");
        if (gameAllocs >= 0.0) std::printf("  %-44s %6.2f\n", "allocations per settled spin", gameAllocs);
    }
    std::printf(" random words\n");
    printRatio("kzq::Random word / std::mt19937 word", "<= 1.3", r.find("BM_RandomRawWord"), r.find("BM_Mt19937Word"));
    printRatio("same, taken to [0, 999]", "<= 1.3", word, r.find("BM_Mt19937Word999"));
    printRatio("word with 4 threads drawing / uncontended", "-", r.find("BM_RandomWord/real_time/threads:4"), word);
    std::printf(" save\n");
    const Measured* periodic = r.find("BM_PeriodicSave/real_time");
    const Measured* full = r.find("BM_SaveTypicalPlayer/real_time");
    if (periodic != nullptr) {
        std::printf("  %-44s %6.3f  (goal <= 0.1 ms)\n", "periodic save on the game thread, ms",
                    periodic->nanoseconds / 1e6);
    }
    if (full != nullptr) std::printf("  %-44s %6.3f\n", "full synchronous save, ms", full->nanoseconds / 1e6);
    std::printf(" slot scene\n");
    // One frame at 60 per second is about 16,666,667 ns, so a scene frame of 500,000 ns prints as
    // 3.00 %.
    constexpr double kFrameNanoseconds = 1e9 / 60.0;
    for (const char* layout : {"3x5", "4x5", "3x3"}) {
        const Measured* frame = r.find(std::string("BM_SlotSceneFrame") + layout);
        if (frame == nullptr) continue;
        std::printf("  %-44s %5.2f %%  (goal <= 3 %%)\n",
                    (std::string("running ") + layout + " slot scene / 16.7 ms frame").c_str(),
                    100.0 * frame->nanoseconds / kFrameNanoseconds);
    }
}

}  // namespace

// Initialize() removes the library's own flags from argv, so whatever is left is unknown and ends
// the program with 1. The ratios need the finished runs, and a missed goal does not change the
// exit code.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printRatios(reporter);
    benchmark::Shutdown();
    return 0;
}
