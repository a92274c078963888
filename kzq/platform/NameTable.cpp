/*
 * Looks names up by reference; the static empty string gives a miss something that outlives the
 * call.
 */
#include "kzq/platform/NameTable.h"

namespace kzq {

const std::string& NameTable::lookup(const Entries& table, int id) {
    static const std::string kNoName;
    const auto it = table.find(id);
    return it == table.end() ? kNoName : it->second;
}

}  // namespace kzq
