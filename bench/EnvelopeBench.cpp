// Envelope encode and decode of a 4 KB keyed record, with and without
// compression: the cost of one save or load of a small private file, keyed
// serialisation included.
#include <benchmark/benchmark.h>

#include <map>
#include <random>
#include <string>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamObj.h"

namespace {

// Both directions pass the same key, offset and mask, so the decode benchmarks can read what
// encodeData() produced.
const std::string kKey = "bench envelope key";
constexpr unsigned char kOffset = 0x21;
constexpr unsigned char kMask = 0x9E;

// A keyed record of about 4 KB, shaped like the save record: scalars and an
// int-keyed map of small per-machine records.
struct MachineState : kzq::KeyedStreamObj {
    int freeSpins = 0;
    int betLevel = 0;
    int lines = 0;
    void encode(kzq::KeyedStream& s) const override {
        s.push("freespin", freeSpins);
        s.push("betLevel", betLevel);
        s.push("betLineCount", lines);
    }
    // The names popped here must match those pushed in encode(), as they are what ties a stored
    // value to its field.
    void decode(const kzq::KeyedStream& s) override {
        s.pop("freespin", freeSpins);
        s.pop("betLevel", betLevel);
        s.pop("betLineCount", lines);
    }
};

struct SaveLikeRecord : kzq::KeyedStreamObj {
    long long coins = 0;
    int level = 0;
    std::string eventDate;
    std::map<int, MachineState> machines;
    void encode(kzq::KeyedStream& s) const override {
        s.push("coins", coins);
        s.push("level", level);
        s.push("latestEventDate", eventDate);
        s.push("freespins", machines);
    }
    void decode(const kzq::KeyedStream& s) override {
        s.pop("coins", coins);
        s.pop("level", level);
        s.pop("latestEventDate", eventDate);
        s.pop("freespins", machines);
    }
};

// The fixed seed gives the same record on every call, so encode and decode work on equal data and
// runs can be compared.
SaveLikeRecord sampleRecord() {
    SaveLikeRecord record;
    std::mt19937 noise(4096);
    record.coins = 123456789;
    record.level = 37;
    record.eventDate = "2015-3-2";
    // Each pass adds a new key, so the loop ends after 37 machines with ids 7, 14 and so on up to
    // 259. Free spins fall in 0 to 29 and bet levels in 1 to 20.
    for (int id = 1; record.machines.size() < 37; ++id) {
        MachineState& m = record.machines[id * 7];
        m.freeSpins = static_cast<int>(noise() % 30);
        m.betLevel = static_cast<int>(1 + noise() % 20);
        m.lines = 25;
    }
    return record;
}

std::string recordPayload() {
    kzq::KeyedStream stream;
    stream.push(sampleRecord());
    return stream.data();
}

// The stream is built inside the loop so that serialisation is timed along with the envelope.
// Throughput counts the payload's bytes before encoding, which keeps the compressed and plain
// figures on the same base; storedBytes shows the size after it.
void encode(benchmark::State& state, bool compress) {
    const SaveLikeRecord record = sampleRecord();
    const std::string payload = recordPayload();
    size_t storedBytes = 0;
    for (auto _ : state) {
        kzq::KeyedStream stream;
        stream.push(record);
        std::string data = stream.data();
        kzq::CommonUtils::encodeData(data, kKey, kOffset, kMask, compress);
        storedBytes = data.size();
        benchmark::DoNotOptimize(data.data());
    }
    state.counters["storedBytes"] = static_cast<double>(storedBytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * payload.size()));
}

// The envelope is made once, outside the timing. decodeData() works in place, so each iteration
// starts from a fresh copy, and that copy is part of the measured time.
void decode(benchmark::State& state, bool compress) {
    std::string stored = recordPayload();
    kzq::CommonUtils::encodeData(stored, kKey, kOffset, kMask, compress);
    for (auto _ : state) {
        std::string data = stored;
        if (!kzq::CommonUtils::decodeData(data, kKey, kOffset, kMask, compress)) state.SkipWithError("decode failed");
        SaveLikeRecord record;
        kzq::KeyedStream(data).pop(record);
        benchmark::DoNotOptimize(record.coins);
    }
    // The size of the serialised record, not of the envelope around it.
    state.counters["recordBytes"] = static_cast<double>(recordPayload().size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * recordPayload().size()));
}

// The flag reaches both encodeData() and decodeData(), so each decode benchmark reads an envelope
// made with its own setting.
void BM_EnvelopeEncode4K(benchmark::State& state) { encode(state, false); }
void BM_EnvelopeEncode4KCompressed(benchmark::State& state) { encode(state, true); }
void BM_EnvelopeDecode4K(benchmark::State& state) { decode(state, false); }
void BM_EnvelopeDecode4KCompressed(benchmark::State& state) { decode(state, true); }

}  // namespace

BENCHMARK(BM_EnvelopeEncode4K);
BENCHMARK(BM_EnvelopeEncode4KCompressed);
BENCHMARK(BM_EnvelopeDecode4K);
BENCHMARK(BM_EnvelopeDecode4KCompressed);
