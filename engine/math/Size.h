// A width and a height in points (or pixels where a name says so), the size
// type of content sizes, window sizes and frame sizes.
#pragma once

namespace engine {

class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}

    constexpr Size operator*(float s) const { return Size(width * s, height * s); }
    constexpr Size operator/(float s) const { return Size(width / s, height / s); }
    constexpr Size operator+(const Size& o) const { return Size(width + o.width, height + o.height); }
    constexpr Size operator-(const Size& o) const { return Size(width - o.width, height - o.height); }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    // Whether both sides differ by at most `tolerance`.
    bool fuzzyEquals(const Size& o, float tolerance) const;

    static const Size ZERO;
};

}  // namespace engine
