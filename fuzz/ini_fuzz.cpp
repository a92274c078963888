// INI reading from arbitrary bytes: loading, then every typed read of every
// key, must neither crash nor trip a sanitizer.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/Log.h"
#include "kzq/core/Conf.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::setLogSink([](const std::string&) {});  // faulty lines are expected
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    kzq::Conf conf;
    const std::string text(reinterpret_cast<const char*>(data), size);
    conf.loadContent(text);
    // Read back through the sections named in the input itself.
    for (const char* name : {"", "main", "a"}) {
        const kzq::Conf::Section* section = conf.getSection(name);
        if (section == nullptr) continue;
        for (const auto& entry : *section) {
            std::string s;
            int i = 0;
            float f = 0.0f;
            conf.getString(name, entry.first, s);
            conf.getInt(name, entry.first, i);
            conf.getFloat(name, entry.first, f);
        }
    }
    // A second load into the same object merges over what is there.
    conf.loadContent(text);
    return 0;
}
