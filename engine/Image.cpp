/*
 * Holds one picture as tightly packed 8-bit RGBA rows and converts it from and to PNG and JPEG.
 * Each init method clears the old picture and checks the new size against the limits before it
 * keeps pixels, so a failed init leaves an empty image. File loading runs through FileUtils and
 * then initWithImageData, which picks the decoder by the leading bytes; saving picks the encoder
 * by the file extension. libpng reports errors by return value, while libjpeg errors come back by
 * longjmp into the setjmp of decodeJpeg or encodeJpeg.
 */
#include "engine/Image.h"

#include <png.h>
#include <setjmp.h>
#include <stdio.h>

// jpeglib.h needs FILE and size_t declared before it.
#include <jpeglib.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "engine/Data.h"
#include "engine/FileUtils.h"
#include "engine/LocalFiles.h"
#include "engine/Log.h"

namespace engine {
namespace {

constexpr uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr uint8_t kJpegSignature[3] = {0xff, 0xd8, 0xff};
constexpr int kRgbaChannels = 4;

struct JpegErrorManager {
    // Must stay the first member: libjpeg only knows the address of pub, and jpegErrorExit casts
    // it back to the whole struct.
    jpeg_error_mgr pub;
    jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jpegErrorExit(j_common_ptr info) {
    auto* manager = reinterpret_cast<JpegErrorManager*>(info->err);
    (*info->err->format_message)(info, manager->message);
    // libjpeg expects error_exit never to return. The text is stored before the jump, so the code
    // after setjmp can log it.
    longjmp(manager->jump, 1);
}

void jpegSilentOutput(j_common_ptr /*info*/) {}

// Errors of libjpeg jump back to the caller's setjmp instead of ending the process.
jpeg_error_mgr* installErrorManager(JpegErrorManager& manager) {
    jpeg_error_mgr* error = jpeg_std_error(&manager.pub);
    error->error_exit = jpegErrorExit;
    error->output_message = jpegSilentOutput;
    return error;
}

// Everything libjpeg touches lives in this struct, so a longjmp out of the library
// leaves no C++ object half-changed in the frame that called setjmp.
struct JpegDecodeJob {
    jpeg_decompress_struct info;
    JpegErrorManager error;
};

struct JpegEncodeJob {
    jpeg_compress_struct info;
    JpegErrorManager error;
    unsigned char* buffer;
    unsigned long size;
};

std::string lowerExtension(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    const size_t slash = path.find_last_of('/');
    // A dot in a folder name starts no extension: "a.b/shot" gives "", while "a.b/Shot.PNG" gives
    // "png".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext;
}

}  // namespace

void Image::clear() {
    width_ = 0;
    height_ = 0;
    format_ = Format::UNKNOWN;
    pixels_.clear();
}

bool Image::sizeAllowed(int width, int height) {
    // The sides are tested first, and the area is computed in size_t because a product such as
    // 65536 x 65536 would overflow int.
    return width > 0 && height > 0 && width <= kMaxSide && height <= kMaxSide &&
           static_cast<size_t>(width) * static_cast<size_t>(height) <= kMaxPixels;
}

Image::Format Image::detectFormat(const uint8_t* data, size_t size) {
    if (data == nullptr) return Format::UNKNOWN;
    if (size >= sizeof kPngSignature && std::memcmp(data, kPngSignature, sizeof kPngSignature) == 0) {
        return Format::PNG;
    }
    if (size >= sizeof kJpegSignature && std::memcmp(data, kJpegSignature, sizeof kJpegSignature) == 0) {
        return Format::JPEG;
    }
    return Format::UNKNOWN;
}

bool Image::initWithImageData(const uint8_t* data, size_t size) {
    clear();
    switch (detectFormat(data, size)) {
        case Format::PNG: return decodePng(data, size);
        case Format::JPEG: return decodeJpeg(data, size);
        default: log("error:Image::initWithImageData, unknown image format, size=%zu", size); return false;
    }
}

bool Image::initWithImageFile(const std::string& path) {
    clear();
    const Data data = FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull()) {
        log("error:Image::initWithImageFile, cannot read, path=%s", path.c_str());
        return false;
    }
    if (!initWithImageData(data.getBytes(), data.getSize())) {
        log("error:Image::initWithImageFile, cannot decode, path=%s", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithRawData(const uint8_t* pixels, int width, int height) {
    clear();
    // pixels must point to width x height x 4 readable bytes, for example 24 for a 3 x 2 image;
    // the length cannot be checked here.
    if (pixels == nullptr || !sizeAllowed(width, height)) return false;
    width_ = width;
    height_ = height;
    format_ = Format::RAW;
    pixels_.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * kRgbaChannels);
    return true;
}

bool Image::initWithColor(int width, int height, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    clear();
    if (!sizeAllowed(width, height)) return false;
    width_ = width;
    height_ = height;
    format_ = Format::RAW;
    const size_t count = static_cast<size_t>(width) * static_cast<size_t>(height);
    pixels_.resize(count * kRgbaChannels);
    for (size_t i = 0; i < count; ++i) {
        pixels_[i * 4] = r;
        pixels_[i * 4 + 1] = g;
        pixels_[i * 4 + 2] = b;
        pixels_[i * 4 + 3] = a;
    }
    return true;
}

uint32_t Image::pixelAt(int x, int y) const {
    // Outside the image the result is 0, the same value as a transparent black pixel. An empty
    // image has width 0, so every position ends here.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)) * kRgbaChannels;
    // Red lands in the top byte: bytes 0x11, 0x22, 0x33, 0x44 give 0x11223344. Widening to
    // uint32_t before the shift keeps a red of 0x80 or more out of an int's sign bit.
    return (uint32_t{pixels_[i]} << 24) | (uint32_t{pixels_[i + 1]} << 16) | (uint32_t{pixels_[i + 2]} << 8) |
           uint32_t{pixels_[i + 3]};
}

bool Image::decodePng(const uint8_t* data, size_t size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_memory(&image, data, size) == 0) {
        log("error:Image::decodePng, bad header, reason=%s", image.message);
        png_image_free(&image);
        return false;
    }
    // Capping at kMaxSide + 1 keeps a huge unsigned width from turning negative in the cast, yet
    // leaves it too large for sizeAllowed to accept.
    const int width = static_cast<int>(std::min<png_uint_32>(image.width, kMaxSide + 1u));
    const int height = static_cast<int>(std::min<png_uint_32>(image.height, kMaxSide + 1u));
    if (!sizeAllowed(width, height)) {
        log("error:Image::decodePng, image too large, width=%u, height=%u", image.width, image.height);
        png_image_free(&image);
        return false;
    }
    // Makes libpng convert palette, grey or 16-bit files to four 8-bit channels. It has to be set
    // before PNG_IMAGE_SIZE, which derives the buffer size from it.
    image.format = PNG_FORMAT_RGBA;
    // Decoding into a local vector leaves the members empty if the data turns out damaged.
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) == 0) {
        log("error:Image::decodePng, damaged data, reason=%s", image.message);
        png_image_free(&image);
        return false;
    }
    png_image_free(&image);
    width_ = width;
    height_ = height;
    format_ = Format::PNG;
    pixels_ = std::move(pixels);
    return true;
}

bool Image::decodeJpeg(const uint8_t* data, size_t size) {
    JpegDecodeJob job;
    std::memset(&job, 0, sizeof job);
    // The error manager and the setjmp must both be in place before jpeg_create_decompress, since
    // that call can already raise an error.
    job.info.err = installErrorManager(job.error);
    // The pixels go straight into pixels_, a member: only the job, which libjpeg owns,
    // lives in this frame.
    if (setjmp(job.error.jump) != 0) {
        log("error:Image::decodeJpeg, damaged data, reason=%s", job.error.message);
        jpeg_destroy_decompress(&job.info);
        // The error may strike midway through the rows, when size and pixels are already set, so
        // they are dropped.
        clear();
        return false;
    }
    jpeg_create_decompress(&job.info);
    jpeg_mem_src(&job.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&job.info, TRUE);
    // libjpeg cannot convert these two to RGB, so they are turned away before decompression
    // starts.
    if (job.info.jpeg_color_space == JCS_CMYK || job.info.jpeg_color_space == JCS_YCCK) {
        log("error:Image::decodeJpeg, unsupported colour space, space=%d", static_cast<int>(job.info.jpeg_color_space));
        jpeg_destroy_decompress(&job.info);
        return false;
    }
    if (job.info.image_width > static_cast<JDIMENSION>(kMaxSide) ||
        job.info.image_height > static_cast<JDIMENSION>(kMaxSide) ||
        !sizeAllowed(static_cast<int>(job.info.image_width), static_cast<int>(job.info.image_height))) {
        log("error:Image::decodeJpeg, image too large, width=%u, height=%u", job.info.image_width,
            job.info.image_height);
        jpeg_destroy_decompress(&job.info);
        return false;
    }
    // An extension of libjpeg-turbo that writes four bytes per pixel with alpha 255, as JPEG
    // stores none. It must follow jpeg_read_header, which sets a default output space.
    job.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&job.info);
    width_ = static_cast<int>(job.info.output_width);
    height_ = static_cast<int>(job.info.output_height);
    const size_t stride = static_cast<size_t>(width_) * kRgbaChannels;
    pixels_.assign(stride * static_cast<size_t>(height_), 0);
    while (job.info.output_scanline < job.info.output_height) {
        // jpeg_read_scanlines advances output_scanline, which ends the loop. With width 10 the
        // stride is 40 bytes, so row 2 starts at byte 80.
        JSAMPROW row = pixels_.data() + static_cast<size_t>(job.info.output_scanline) * stride;
        jpeg_read_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_decompress(&job.info);
    jpeg_destroy_decompress(&job.info);
    format_ = Format::JPEG;
    return true;
}

bool Image::encodePng(std::vector<uint8_t>& out) const {
    out.clear();
    if (isEmpty()) {
        log("error:Image::encodePng, empty image");
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // First pass measures, second pass writes.
    if (png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr) == 0) {
        log("error:Image::encodePng, encode failed, reason=%s", image.message);
        png_image_free(&image);
        return false;
    }
    // size now holds the length from the first pass. The second pass takes it as the capacity and
    // returns the bytes written, hence the resize at the end.
    out.resize(size);
    if (png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr) == 0) {
        log("error:Image::encodePng, encode failed, reason=%s", image.message);
        png_image_free(&image);
        out.clear();
        return false;
    }
    png_image_free(&image);
    out.resize(size);
    return true;
}

bool Image::encodeJpeg(std::vector<uint8_t>& out, int quality) const {
    out.clear();
    if (isEmpty()) {
        log("error:Image::encodeJpeg, empty image");
        return false;
    }
    JpegEncodeJob job;
    std::memset(&job, 0, sizeof job);
    job.info.err = installErrorManager(job.error);
    if (setjmp(job.error.jump) != 0) {
        log("error:Image::encodeJpeg, encode failed, reason=%s", job.error.message);
        jpeg_destroy_compress(&job.info);
        std::free(job.buffer);
        return false;
    }
    jpeg_create_compress(&job.info);
    // With buffer null and size 0 from the memset, libjpeg allocates and grows the output itself
    // and hands it over through job.
    jpeg_mem_dest(&job.info, &job.buffer, &job.size);
    job.info.image_width = static_cast<JDIMENSION>(width_);
    job.info.image_height = static_cast<JDIMENSION>(height_);
    job.info.input_components = kRgbaChannels;
    job.info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on in_color_space, so that is set before; the quality then scales the
    // tables they install.
    jpeg_set_defaults(&job.info);
    // A quality of 150 is used as 100 and -5 as 0. TRUE limits the quantisation values to the
    // baseline range.
    jpeg_set_quality(&job.info, std::clamp(quality, 0, 100), TRUE);
    jpeg_start_compress(&job.info, TRUE);
    const size_t stride = static_cast<size_t>(width_) * kRgbaChannels;
    while (job.info.next_scanline < job.info.image_height) {
        // libjpeg takes rows as non-const although it only reads them.
        JSAMPROW row = const_cast<JSAMPROW>(pixels_.data() + static_cast<size_t>(job.info.next_scanline) * stride);
        jpeg_write_scanlines(&job.info, &row, 1);
    }
    jpeg_finish_compress(&job.info);
    jpeg_destroy_compress(&job.info);
    // The output buffer belongs to the caller, not to the compressor, so it outlives
    // jpeg_destroy_compress. libjpeg got it from malloc, which is why std::free releases it.
    out.assign(job.buffer, job.buffer + job.size);
    std::free(job.buffer);
    return true;
}

bool Image::saveToFile(const std::string& path, int jpegQuality) const {
    const std::string ext = lowerExtension(path);
    std::vector<uint8_t> bytes;
    bool encoded = false;
    if (ext == "png") {
        encoded = encodePng(bytes);
    } else if (ext == "jpg" || ext == "jpeg") {
        encoded = encodeJpeg(bytes, jpegQuality);
    } else {
        log("error:Image::saveToFile, unsupported extension, path=%s", path.c_str());
        return false;
    }
    if (!encoded) return false;
    // Reached only with a complete encoding, so a failed one leaves the file at path untouched.
    return LocalFiles::writeAtomically(path, bytes.data(), bytes.size());
}

}  // namespace engine
