/*
 * Exercises image decoding, encoding and raw access on a generated test card. The card is encoded
 * to PNG or JPEG, in memory or on disk, then decoded and compared exactly or within a tolerance,
 * depending on whether the format is lossless. Two helpers patch encoded bytes to forge headers
 * with huge dimensions. Refused input must leave the image empty and log a matching error.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "engine/Image.h"
#include "engine/testing/LogCapture.h"

namespace {

using engine::Image;

// A test card: four colour quadrants with different alphas and a gradient row.
Image testCard(int width, int height) {
    // The cast comes first so that the product is computed in size_t and not in int.
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            p[0] = right ? 230 : 20;
            p[1] = bottom ? 200 : 40;
            // Runs from 0 at the left edge to 255 at the right. The width must be at least 2, or
            // this divides by zero.
            p[2] = static_cast<uint8_t>(x * 255 / (width - 1));
            // Alphas are 64 and 128 on top, 0 and 255 below. The fully transparent quadrant still
            // has colour, so a codec path that drops colour under zero alpha fails the exact
            // comparison.
            p[3] = static_cast<uint8_t>(right ? (bottom ? 255 : 128) : (bottom ? 0 : 64));
        }
    }
    Image image;
    EXPECT_TRUE(image.initWithRawData(pixels.data(), width, height));
    return image;
}

// The CRC-32 that PNG chunks use, computed bit by bit: it starts with all bits set and is inverted
// at the end.
uint32_t crc32(const uint8_t* data, size_t size) {
    uint32_t crc = 0xffffffffu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        // The subtraction gives all ones when the low bit is set and zero otherwise, so the
        // polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites length bytes in place, highest first: 9000 is 0x2328, so with length 2 it becomes 23
// 28. The range must already exist in the vector, and value bits beyond length bytes are lost.
void putBigEndian(std::vector<uint8_t>& bytes, size_t at, uint32_t v, int length) {
    for (int i = 0; i < length; ++i) bytes[at + i] = static_cast<uint8_t>(v >> (8 * (length - 1 - i)));
}

TEST(ImageTest, PngRoundTripKeepsEveryPixelAndAlpha) {
    const Image card = testCard(37, 21);  // odd sizes catch stride mistakes
    std::vector<uint8_t> png;
    ASSERT_TRUE(card.encodePng(png));
    EXPECT_EQ(Image::detectFormat(png.data(), png.size()), Image::Format::PNG);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(png.data(), png.size()));
    EXPECT_EQ(decoded.getFormat(), Image::Format::PNG);
    EXPECT_EQ(decoded.getWidth(), 37);
    EXPECT_EQ(decoded.getHeight(), 21);
    // Compares the whole buffers, so the channels, the alpha and the row order must all match.
    EXPECT_EQ(decoded.getData(), card.getData());
}

TEST(ImageTest, JpegRoundTripIsCloseAndOpaque) {
    const Image card = testCard(64, 48);
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(card.encodeJpeg(jpeg, 95));
    EXPECT_EQ(Image::detectFormat(jpeg.data(), jpeg.size()), Image::Format::JPEG);
    Image decoded;
    ASSERT_TRUE(decoded.initWithImageData(jpeg.data(), jpeg.size()));
    EXPECT_EQ(decoded.getFormat(), Image::Format::JPEG);
    ASSERT_EQ(decoded.getWidth(), 64);
    ASSERT_EQ(decoded.getHeight(), 48);
    long totalError = 0;
    // Steps one RGBA pixel at a time. Only the three colour channels enter the error sum, because
    // the card's alpha varies while the decoded one must be 255 throughout.
    for (size_t i = 0; i < card.getData().size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) totalError += std::abs(card.getData()[i + c] - decoded.getData()[i + c]);
        ASSERT_EQ(decoded.getData()[i + 3], 255) << "JPEG has no alpha";
    }
    // The divisor is the number of colour samples, 64 * 48 * 3 = 9216.
    const double meanError = static_cast<double>(totalError) / (64.0 * 48.0 * 3.0);
    EXPECT_LT(meanError, 4.0);
    // Quadrant centres keep their colour within a few steps.
    EXPECT_NEAR(decoded.getData()[(12 * 64 + 48) * 4], 230, 8);
    // The index is (y * width + x) * 4 + channel. Here x = 16 and y = 36 lie in the bottom-left
    // quadrant, where green is 200; the line above reads red at x = 48, y = 12 in the top-right
    // one, where it is 230.
    EXPECT_NEAR(decoded.getData()[(36 * 64 + 16) * 4 + 1], 200, 8);
}

TEST(ImageTest, SavesByExtensionAndReadsBack) {
    engsvc_test::TempFolder tmp;
    const Image card = testCard(16, 8);
    // The last name covers two more rules: folders that do not exist yet are created, and the
    // extension is matched without regard to case.
    for (const std::string name : {"shot.png", "snapshot.jpg", "deep/folder/UPPER.JPEG"}) {
        ASSERT_TRUE(card.saveToFile(tmp.path(name))) << name;
        Image back;
        ASSERT_TRUE(back.initWithImageFile(tmp.path(name))) << name;
        EXPECT_EQ(back.getWidth(), 16) << name;
        EXPECT_EQ(back.getFormat(), name == "shot.png" ? Image::Format::PNG : Image::Format::JPEG) << name;
    }
    engine::testing::LogCapture log;
    EXPECT_FALSE(card.saveToFile(tmp.path("shot.bmp")));
    EXPECT_FALSE(card.saveToFile(tmp.path("no_extension")));
    // The dot belongs to the folder, so this name has no extension either.
    EXPECT_FALSE(card.saveToFile(tmp.path("dotted.dir/file")));
    EXPECT_EQ(log.count("error:Image::saveToFile, unsupported extension"), 3u);
    // The extension is fine here, so the refusal comes from the encoder, with its own message.
    EXPECT_FALSE(Image().saveToFile(tmp.path("empty.png")));
    EXPECT_TRUE(log.contains("error:Image::encodePng, empty image"));
    // A regular file stands where a folder would be needed, so the save has to fail.
    tmp.write("blocker", "x");
    EXPECT_FALSE(card.saveToFile(tmp.path("blocker/shot.png")));
}

TEST(ImageTest, BadDataIsRefusedAndLeavesTheImageEmpty) {
    const Image card = testCard(20, 20);
    std::vector<uint8_t> png;
    std::vector<uint8_t> jpeg;
    ASSERT_TRUE(card.encodePng(png));
    ASSERT_TRUE(card.encodeJpeg(jpeg));

    // A PNG whose header claims 100000 x 10 pixels, with a correct checksum.
    std::vector<uint8_t> hugePng = png;
    // The 8-byte signature, the chunk length and the chunk type take 4 bytes each after it, which
    // puts the width field at offset 16.
    putBigEndian(hugePng, 16, 100000, 4);
    // The checksum covers the chunk type and its 13 data bytes, 17 in all from offset 12, and is
    // stored right after them at 29. Without renewing it, the decoder could stop at the checksum
    // and never reach the size check.
    putBigEndian(hugePng, 29, crc32(&hugePng[12], 17), 4);
    // A JPEG whose frame header claims 9000 x 9000 pixels.
    std::vector<uint8_t> hugeJpeg = jpeg;
    // Looks for the baseline frame marker ff c0. Two length bytes and one precision byte follow
    // it, so the height is at i + 5 and the width at i + 7. The last byte written is i + 8, which
    // the loop bound keeps inside the vector. If no marker were found, the bytes would stay valid
    // and the case below would fail.
    for (size_t i = 2; i + 9 < hugeJpeg.size(); ++i) {
        if (hugeJpeg[i] == 0xff && hugeJpeg[i + 1] == 0xc0) {
            putBigEndian(hugeJpeg, i + 5, 9000, 2);
            putBigEndian(hugeJpeg, i + 7, 9000, 2);
            break;
        }
    }
    struct Case {
        std::string name;
        std::vector<uint8_t> bytes;
        std::string error;
    };
    const Case cases[] = {
        {"text", {'h', 'e', 'l', 'l', 'o'}, "unknown image format"},
        {"empty", {}, "unknown image format"},
        {"png signature only", std::vector<uint8_t>(png.begin(), png.begin() + 8), "error:Image::decodePng"},
        {"truncated png", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2), "error:Image::decodePng"},
        {"truncated jpeg", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 40), "error:Image::decodeJpeg"},
        {"huge png", hugePng, "image too large"},
        {"huge jpeg", hugeJpeg, "image too large"},
    };
    for (const Case& c : cases) {
        engine::testing::LogCapture log;
        // Starts from a filled image, so the checks show that a failed load clears the old content
        // rather than keeping it.
        Image image = card;
        EXPECT_FALSE(image.initWithImageData(c.bytes.data(), c.bytes.size())) << c.name;
        EXPECT_TRUE(image.isEmpty()) << c.name;
        EXPECT_EQ(image.getWidth(), 0) << c.name;
        EXPECT_TRUE(log.contains(c.error)) << c.name;
    }
    Image image;
    EXPECT_FALSE(image.initWithImageData(nullptr, 10));
}

TEST(ImageTest, RawDataLimitsAndPixelAccess) {
    Image image;
    const uint8_t pixel[4] = {1, 2, 3, 4};
    EXPECT_TRUE(image.initWithRawData(pixel, 1, 1));
    // Red is in the highest byte and alpha in the lowest.
    EXPECT_EQ(image.pixelAt(0, 0), 0x01020304u);
    // Outside coordinates, negative ones included, read as 0, the same value as a transparent
    // black pixel inside.
    EXPECT_EQ(image.pixelAt(1, 0), 0u);
    EXPECT_EQ(image.pixelAt(0, -1), 0u);
    EXPECT_FALSE(image.initWithRawData(nullptr, 1, 1));
    EXPECT_FALSE(image.initWithRawData(pixel, 0, 1));
    EXPECT_FALSE(image.initWithColor(Image::kMaxSide + 1, 1, 0, 0, 0, 0));
    // Each side is within its limit, so it is the separate limit on the pixel count that refuses
    // this one.
    EXPECT_FALSE(image.initWithColor(Image::kMaxSide, Image::kMaxSide, 0, 0, 0, 0)) << "too many pixels";
    // The image held a pixel from the first call; the failed calls after it have emptied it.
    EXPECT_TRUE(image.isEmpty());
    EXPECT_TRUE(image.initWithColor(2, 3, 9, 8, 7, 6));
    EXPECT_EQ(image.getFormat(), Image::Format::RAW);
    EXPECT_EQ(image.pixelAt(1, 2), 0x09080706u);
}

}  // namespace
