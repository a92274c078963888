// The yardsticks the game's spin and random words are read against, not game
// code: a plain hand-written evaluator (one std::mt19937 word per cell of the
// window, a symbol strip for the weights, fixed lines, a flat pay table, no
// allocation) for each layout, and a bare std::mt19937 word.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <random>

namespace {

constexpr int kSymbols = 12;
constexpr int kWild = 0;
constexpr int kStripSize = 256;

template <int Rows, int Reels, int Lines>
class ReferenceEvaluator {
public:
    ReferenceEvaluator() : generator_(1) {
        // Weights 40, 36, 32, ... over the symbols, spread over a 256-cell strip.
        int at = 0;
        for (int symbol = 0; symbol < kSymbols && at < kStripSize; ++symbol) {
            const int cells = symbol == kSymbols - 1 ? kStripSize - at : 40 - 3 * symbol;
            for (int i = 0; i < cells && at < kStripSize; ++i) strip_[at++] = static_cast<uint8_t>(symbol);
        }
        for (int symbol = 0; symbol < kSymbols; ++symbol) {
            for (int run = 3; run <= Reels; ++run) pays_[symbol][run] = (kSymbols - symbol) * (run - 2) * 5;
        }
        for (int line = 0; line < Lines; ++line) {
            for (int reel = 0; reel < Reels; ++reel) lines_[line][reel] = (line + reel * (line / Rows + 1)) % Rows;
        }
    }

    // One spin: the window drawn, every line evaluated; the summed multiplier.
    int spin() {
        for (int cell = 0; cell < Rows * Reels; ++cell) grid_[cell] = strip_[generator_() >> 24];
        int total = 0;
        for (int line = 0; line < Lines; ++line) {
            int symbol = kWild;
            int run = 0;
            for (; run < Reels; ++run) {
                const int s = grid_[lines_[line][run] * Reels + run];
                if (s == kWild) continue;
                if (symbol == kWild) {
                    symbol = s;
                } else if (s != symbol) {
                    break;
                }
            }
            total += pays_[symbol][run];
        }
        return total;
    }

private:
    std::mt19937 generator_;
    std::array<uint8_t, kStripSize> strip_{};
    std::array<uint8_t, Rows * Reels> grid_{};
    int pays_[kSymbols][Reels + 1] = {};
    int lines_[Lines][Reels] = {};
};

template <int Rows, int Reels, int Lines>
void referenceSpin(benchmark::State& state) {
    ReferenceEvaluator<Rows, Reels, Lines> evaluator;
    for (auto _ : state) benchmark::DoNotOptimize(evaluator.spin());
    state.counters["draws"] = Rows * Reels;
    state.SetItemsProcessed(state.iterations());
}

void BM_ReferenceSpin3x5Lines25(benchmark::State& state) { referenceSpin<3, 5, 25>(state); }
void BM_ReferenceSpin4x5Lines50(benchmark::State& state) { referenceSpin<4, 5, 50>(state); }
void BM_ReferenceSpin3x3Lines10(benchmark::State& state) { referenceSpin<3, 3, 10>(state); }

void BM_Mt19937Word(benchmark::State& state) {
    std::mt19937 generator(1);
    for (auto _ : state) benchmark::DoNotOptimize(generator());
    state.SetItemsProcessed(state.iterations());
}

// A bare word taken to [0, 999] the way kzq::Random does it.
void BM_Mt19937Word999(benchmark::State& state) {
    std::mt19937 generator(1);
    for (auto _ : state) {
        const uint32_t u = generator();
        benchmark::DoNotOptimize(static_cast<uint32_t>(1000.0 * (static_cast<double>(u) * (1.0 / 4294967296.0))));
    }
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_ReferenceSpin3x5Lines25);
BENCHMARK(BM_ReferenceSpin4x5Lines50);
BENCHMARK(BM_ReferenceSpin3x3Lines10);
BENCHMARK(BM_Mt19937Word);
BENCHMARK(BM_Mt19937Word999);

}  // namespace
