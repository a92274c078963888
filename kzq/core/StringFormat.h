// printf-style formatting into a std::string, for texts built from trusted
// format strings (picture paths, log texts). Never pass outside text as format.
#pragma once

#include <string>

namespace kzq {

std::string stringFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace kzq
