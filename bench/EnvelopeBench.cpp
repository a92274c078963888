// Envelope encode and decode of a 4 KB record-like payload, with and without
// compression: the cost of one save or load of a small private file.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "kzq/core/CommonUtils.h"

namespace {

const std::string kKey = "bench envelope key";
constexpr unsigned char kOffset = 0x21;
constexpr unsigned char kMask = 0x9E;
constexpr size_t kPayloadBytes = 4096;

// Keyed-record shaped bytes: short name tags, lengths and little-endian
// numbers, some of them random, as a save record holds.
std::string recordPayload() {
    static const char* const kNames[] = {"coins", "level", "exp", "betLevel", "slotId", "freeSpins", "taskData"};
    std::mt19937 noise(4096);
    std::string bytes;
    while (bytes.size() < kPayloadBytes) {
        const std::string name = kNames[noise() % 7];
        bytes.push_back(static_cast<char>(name.size()));
        bytes += name;
        const uint32_t valueBytes = 4 + 4 * (noise() % 2);
        bytes.push_back(static_cast<char>(valueBytes));
        const uint64_t value = noise() % 3 == 0 ? noise() : noise() % 1000;
        for (uint32_t k = 0; k < valueBytes; ++k) bytes.push_back(static_cast<char>(value >> (8 * (k % 8))));
    }
    bytes.resize(kPayloadBytes);
    return bytes;
}

void encode(benchmark::State& state, bool compress) {
    const std::string payload = recordPayload();
    size_t storedBytes = 0;
    for (auto _ : state) {
        std::string data = payload;
        kzq::CommonUtils::encodeData(data, kKey, kOffset, kMask, compress);
        storedBytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["storedBytes"] = static_cast<double>(storedBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}

void decode(benchmark::State& state, bool compress) {
    std::string stored = recordPayload();
    kzq::CommonUtils::encodeData(stored, kKey, kOffset, kMask, compress);
    for (auto _ : state) {
        std::string data = stored;
        if (!kzq::CommonUtils::decodeData(data, kKey, kOffset, kMask, compress)) state.SkipWithError("decode failed");
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kPayloadBytes));
}

void BM_EnvelopeEncode4K(benchmark::State& state) { encode(state, false); }
void BM_EnvelopeEncode4KCompressed(benchmark::State& state) { encode(state, true); }
void BM_EnvelopeDecode4K(benchmark::State& state) { decode(state, false); }
void BM_EnvelopeDecode4KCompressed(benchmark::State& state) { decode(state, true); }

}  // namespace

BENCHMARK(BM_EnvelopeEncode4K);
BENCHMARK(BM_EnvelopeEncode4KCompressed);
BENCHMARK(BM_EnvelopeDecode4K);
BENCHMARK(BM_EnvelopeDecode4KCompressed);
