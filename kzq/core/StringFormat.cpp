/*
 * Gathers the variadic arguments and lets engine::vformat build the text, closing the list before
 * returning.
 */
#include "kzq/core/StringFormat.h"

#include <cstdarg>

#include "engine/Log.h"

namespace kzq {

std::string stringFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string out = engine::vformat(format, args);
    va_end(args);
    return out;
}

}  // namespace kzq
