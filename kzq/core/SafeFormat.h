// printf-style formatting of texts that come from outside the program (localized
// texts, server texts): only the conversions the caller expects are honoured.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace kzq {

class SafeFormat {
public:
    // One argument the caller passes, with the conversions that may take it:
    // integers "d i u o x X c", floating point "f F e E g G a A", text "s".
    class Arg {
    public:
        enum class Kind { Integer, Real, Text };
        Arg(int v) : kind_(Kind::Integer), integer_(v) {}
        Arg(long v) : kind_(Kind::Integer), integer_(v) {}
        Arg(long long v) : kind_(Kind::Integer), integer_(v) {}
        Arg(double v) : kind_(Kind::Real), real_(v) {}
        Arg(const char* v) : kind_(Kind::Text), text_(v != nullptr ? v : "") {}
        Arg(const std::string& v) : kind_(Kind::Text), text_(v.c_str()) {}

        Kind kind() const { return kind_; }
        long long integer() const { return integer_; }
        double real() const { return real_; }
        const char* text() const { return text_; }

    private:
        Kind kind_;
        long long integer_ = 0;
        double real_ = 0.0;
        const char* text_ = "";
    };

    // The text with its conversions filled from args, in order. Flags, a width
    // and a precision written as digits (at most 256), and any length modifier are allowed
    // ("%05.2f", "%ld"); "%%" is a percent sign. The text is returned as it
    // stands when it holds anything else: more conversions than args, a
    // conversion that does not fit its argument's kind, "*" widths, positional
    // arguments, "%n", or a lone "%" at the end. Fewer conversions than args is
    // allowed (a translation may leave a number out).
    static std::string format(const std::string& text, std::initializer_list<Arg> args);
    // format() as a C buffer of bufferSize bytes holds it: at most
    // bufferSize - 1 bytes, cut on a UTF-8 character boundary ("" for size 0).
    static std::string format(const std::string& text, std::initializer_list<Arg> args, size_t bufferSize);
    // Whether format() would fill the text rather than return it as it stands.
    static bool accepts(const std::string& text, std::initializer_list<Arg> args);
};

}  // namespace kzq
