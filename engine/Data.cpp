/*
 * Copies outside bytes into the owned buffer; null or zero-size input empties it.
 */
#include "engine/Data.h"

namespace engine {

void Data::copy(const uint8_t* bytes, size_t size) {
    if (bytes == nullptr || size == 0) {
        bytes_.clear();
        return;
    }
    bytes_.assign(bytes, bytes + size);
}

}  // namespace engine
