// Thrown by a binary or keyed stream read that would run past the end of its
// bytes. Stream operations never catch it; the coders do.
#pragma once

#include <exception>

namespace kzq {

class BinaryStreamException : public std::exception {
public:
    const char* what() const noexcept override { return "kzq::BinaryStreamException"; }
};

}  // namespace kzq
