// An image in memory as straight (not premultiplied) RGBA8 pixels, rows top to bottom:
// decoded from PNG or JPEG bytes or files, made from raw pixels, saved as PNG or JPEG.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Image {
public:
    enum class Format { UNKNOWN, PNG, JPEG, RAW };

    // Larger images are refused before any pixel memory is taken (a broken or hostile
    // header must not make us allocate gigabytes).
    static constexpr int kMaxSide = 8192;
    static constexpr size_t kMaxPixels = size_t{4096} * 4096;
    // Quality of saved JPEG files, 0 .. 100.
    static constexpr int kDefaultJpegQuality = 90;

    Image() = default;

    // Decodes PNG or JPEG bytes (told apart by their signature). Returns false (logged)
    // on unknown, damaged or oversized data; the image is then empty.
    bool initWithImageData(const uint8_t* data, size_t size);
    // Reads the file through the file utilities (logical or absolute path) and decodes it.
    // Returns false (logged) when it cannot be read or decoded.
    bool initWithImageFile(const std::string& path);
    // Copies width x height RGBA8 pixels. False when a side is not positive, the image is
    // oversized or pixels is null.
    bool initWithRawData(const uint8_t* pixels, int width, int height);
    // A width x height image filled with one colour. Same limits as initWithRawData.
    bool initWithColor(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a);

    // Writes the image to an absolute path as PNG (".png") or JPEG (".jpg", ".jpeg"),
    // chosen by the extension in any case; JPEG drops the alpha channel. The file is
    // replaced atomically. Returns false (logged) for an empty image, another extension or
    // a failed encode or write.
    bool saveToFile(const std::string& path, int jpegQuality = kDefaultJpegQuality) const;
    // Encodes into out (replaced); false (logged) on failure or an empty image.
    bool encodePng(std::vector<uint8_t>& out) const;
    bool encodeJpeg(std::vector<uint8_t>& out, int quality = kDefaultJpegQuality) const;

    // The format told by the first bytes of data.
    static Format detectFormat(const uint8_t* data, size_t size);

    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    bool isEmpty() const { return pixels_.empty(); }
    // Where the pixels came from (RAW for raw data and colour fills).
    Format getFormat() const { return format_; }
    // width x height x 4 bytes.
    const std::vector<uint8_t>& getData() const { return pixels_; }
    std::vector<uint8_t>& getData() { return pixels_; }
    // One pixel as 0xRRGGBBAA; 0 outside the image.
    uint32_t pixelAt(int x, int y) const;

private:
    static bool sizeAllowed(int width, int height);
    bool decodePng(const uint8_t* data, size_t size);
    bool decodeJpeg(const uint8_t* data, size_t size);
    void clear();

    int width_ = 0;
    int height_ = 0;
    Format format_ = Format::UNKNOWN;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
