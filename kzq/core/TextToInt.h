// The system library's integer reading of a text, made total: the leading
// decimal integer, 0 when the text is no number, clamped to the int range.
#pragma once

namespace kzq {

// What atoi would give for in-range text, without its undefined overflow.
int textToInt(const char* text);

}  // namespace kzq
