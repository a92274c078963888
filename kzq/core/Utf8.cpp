#include "kzq/core/Utf8.h"

namespace kzq {

namespace {

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0U) == 0x80U; }

// Bytes a UTF-8 character carries after its lead byte, at most.
constexpr size_t kMaxContinuationBytes = 3;

}  // namespace

std::string Utf8::cut(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte left out: while it continues a character,
    // that character does not fit either.
    size_t end = maxBytes;
    for (size_t back = 0; end > 0 && back < kMaxContinuationBytes && isContinuation(text[end]); ++back) --end;
    // No character starts there: the text is not UTF-8 at this point, so the limit stands.
    if (isContinuation(text[end])) return text.substr(0, maxBytes);
    return text.substr(0, end);
}

}  // namespace kzq
