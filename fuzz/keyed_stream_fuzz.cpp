// Parses arbitrary bytes as a keyed tree and pops a save-like record from it.
// A record that was read must write itself back into bytes that read back to
// the same bytes again. Any crash, leak or sanitizer report is a bug; a
// refused parse is not.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>

#include "kzq/core/BinaryStreamException.h"
#include "kzq/core/KeyedStream.h"
#include "kzq/core/KeyedStreamCoder.h"
#include "kzq/core/KeyedStreamObj.h"

namespace {

struct Entry : kzq::KeyedStreamObj {
    int status = 0;
    unsigned int time = 0;
    std::string note;
    void encode(kzq::KeyedStream& s) const override { s.push("status", status).push("time", time).push("note", note); }
    void decode(const kzq::KeyedStream& s) override { s.pop("status", status).pop("time", time).pop("note", note); }
};

struct Save : kzq::KeyedStreamObj {
    int64_t coins = 0;
    int level = 0;
    signed char bought = 0;
    unsigned short us = 0;
    double d = 0;
    float f = 0;
    unsigned long long ull = 0;
    std::string date;
    Entry current;
    std::map<int, Entry> entries;

    void encode(kzq::KeyedStream& s) const override {
        s.push("coins", coins).push("level", level).push("bought", bought).push("us", us).push("d", d);
        s.push("f", f).push("ull", ull).push("date", date).push("current", current).push("entries", entries);
    }
    void decode(const kzq::KeyedStream& s) override {
        s.pop("coins", coins).pop("level", level).pop("bought", bought).pop("us", us).pop("d", d);
        s.pop("f", f).pop("ull", ull).pop("date", date).pop("current", current).pop("entries", entries);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // The stream itself throws on damaged bytes; that must be the only way out.
    try {
        const kzq::KeyedStream stream(bytes);
        Save direct;
        stream.pop(direct);
    } catch (const kzq::BinaryStreamException&) {
    }

    const kzq::KeyedStreamCoder coder;
    Save save;
    if (!coder.decode(bytes, save)) return 0;
    std::string first;
    coder.encode(save, first);
    Save again;
    if (!coder.decode(first, again)) __builtin_trap();
    std::string second;
    coder.encode(again, second);
    if (first != second) __builtin_trap();
    return 0;
}
