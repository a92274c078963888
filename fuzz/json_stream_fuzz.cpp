// Decodes arbitrary text as JSON into a record with every field type and
// nested containers, then writes the record back out. Any crash, leak or
// sanitizer report is a bug; a refused decode is not.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "kzq/core/JsonStream.h"
#include "kzq/core/JsonStreamCoder.h"
#include "kzq/core/JsonStreamObj.h"

namespace {

// Used by Record both as a single field and as vector elements, so one decode is exercised in both
// positions.
struct Cell : kzq::JsonStreamObj {
    int row = 0;
    std::string name;
    std::vector<std::pair<long long, long long>> ranges;
    void encode(kzq::JsonStream& s) const override { s.push("row", row).push("name", name).push("ranges", ranges); }
    void decode(const kzq::JsonStream& s) override { s.pop("row", row).pop("name", name).pop("ranges", ranges); }
};

// Scalars carry initial values so that a field decode leaves untouched still has a defined value
// when encode reads it; without them that read would be undefined behaviour.
struct Record : kzq::JsonStreamObj {
    int type = 0;
    unsigned int time = 0;
    long long coins = 0;
    // On platforms where int64_t is long, this is a different type from the long long above, so it
    // can select another overload.
    int64_t exp = 0;
    unsigned char quit = 0;
    signed char valid = 0;
    bool flag = false;
    float ratio = 0;
    std::string text;
    Cell cell;
    std::vector<int> ints;
    std::vector<std::string> strings;
    std::vector<std::vector<unsigned int>> rows;
    std::vector<Cell> cells;
    std::set<int> ids;
    std::set<std::string> names;
    std::map<int, int> levels;
    std::map<int, std::string> labels;
    // Three map levels deep: reaching payTables[1][2][3] passes through two inner maps before an
    // int is read.
    std::map<int, std::map<int, std::map<int, int>>> payTables;
    std::vector<std::map<int, std::map<int, unsigned int>>> probs;

    void encode(kzq::JsonStream& s) const override {
        s.push("type", type).push("time", time).push("coins", coins).push("exp", exp).push("quit", quit);
        s.push("valid", valid).push("flag", flag).push("ratio", ratio).push("text", text).push("cell", cell);
        s.push("ints", ints).push("strings", strings).push("rows", rows).push("cells", cells).push("ids", ids);
        s.push("names", names).push("levels", levels).push("labels", labels).push("payTables", payTables);
        s.push("probs", probs);
    }
    // Keys must stay the same as in encode, and a new field needs adding to both, or only one
    // direction gets exercised.
    void decode(const kzq::JsonStream& s) override {
        s.pop("type", type).pop("time", time).pop("coins", coins).pop("exp", exp).pop("quit", quit);
        s.pop("valid", valid).pop("flag", flag).pop("ratio", ratio).pop("text", text).pop("cell", cell);
        s.pop("ints", ints).pop("strings", strings).pop("rows", rows).pop("cells", cells).pop("ids", ids);
        s.pop("names", names).pop("levels", levels).pop("labels", labels).pop("payTables", payTables);
        s.pop("probs", probs);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The explicit size keeps embedded NUL bytes and is required because the input has no
    // terminator.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const kzq::JsonStreamCoder* coder = kzq::JsonStreamCoder::getDefaultInstance();
    // Built anew for each input, so no field values carry over from the previous run.
    Record record;
    if (coder->decode(text, record)) {
        std::string out;
        // The output is not compared with the input; this call is here to run the encoder over
        // decoded values.
        coder->encode(record, out);
    }
    // Refused text also returns 0, as libFuzzer gives other return values their own meaning.
    return 0;
}
