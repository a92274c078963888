// A table of names by platform id, as the platform-id classes keep them: built
// once on first use, read for the life of the process.
#pragma once

#include <map>
#include <string>

namespace kzq {

class NameTable {
public:
    using Entries = std::map<int, std::string>;

    // The name of id, or the empty string when the table has no entry for it.
    static const std::string& lookup(const Entries& table, int id);
};

}  // namespace kzq
