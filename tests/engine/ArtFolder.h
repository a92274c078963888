// Packaged assets for engine tests: a fresh temporary assets root with images and
// frame lists written by the test, and an image manifest of the test's choosing.
// Caches and file utilities start and end empty.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/AssetManager.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/ImageManifest.h"
#include "engine/textures/AnimationCache.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "support/TempDir.h"

namespace enginetest {

class ArtFolder {
public:
    ArtFolder() {
        engine::AssetManager::setRoot(dir_.file("assets"));
        engine::FileUtils::destroyInstance();
        engine::ImageManifest::reset();
        engine::ImageManifest::loadFromText(R"({"default": [64, 64], "images": {}})");
        emptyCaches();
    }
    ~ArtFolder() {
        emptyCaches();
        engine::ImageManifest::reset();
        engine::FileUtils::destroyInstance();
    }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    static void emptyCaches() {
        engine::AnimationCache::getInstance()->removeAllAnimations();
        engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
        engine::TextureCache::getInstance()->removeAllTextures();
    }

    // Writes bytes as the packaged asset `name`; returns name.
    std::string put(const std::string& name, const std::string& bytes) const {
        const std::filesystem::path full(dir_.file("assets/" + name));
        std::filesystem::create_directories(full.parent_path());
        testsupport::putFile(full.string(), bytes);
        engine::FileUtils::getInstance()->purgeCachedEntries();
        return name;
    }
    // Writes the image as a PNG asset; returns name.
    std::string putPng(const std::string& name, const engine::Image& image) const {
        std::vector<uint8_t> png;
        EXPECT_TRUE(image.encodePng(png));
        return put(name, std::string(png.begin(), png.end()));
    }
    // An absolute path inside the temporary folder (outside the assets).
    std::string scratch(const std::string& name) const { return dir_.file(name); }

    // A width x height image of one colour.
    static engine::Image solid(int width, int height, uint32_t rgba) {
        engine::Image image;
        image.initWithColor(width, height, static_cast<uint8_t>(rgba >> 24), static_cast<uint8_t>(rgba >> 16),
                            static_cast<uint8_t>(rgba >> 8), static_cast<uint8_t>(rgba));
        return image;
    }
    // An image whose columns hold the colours given, left to right, each `cell`
    // pixels wide and `height` high.
    static engine::Image stripes(const std::vector<uint32_t>& colours, int cell, int height) {
        std::vector<uint8_t> pixels;
        const int width = static_cast<int>(colours.size()) * cell;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                const uint32_t c = colours[static_cast<size_t>(x / cell)];
                pixels.push_back(static_cast<uint8_t>(c >> 24));
                pixels.push_back(static_cast<uint8_t>(c >> 16));
                pixels.push_back(static_cast<uint8_t>(c >> 8));
                pixels.push_back(static_cast<uint8_t>(c));
            }
        }
        engine::Image image;
        image.initWithRawData(pixels.data(), width, height);
        return image;
    }

private:
    testsupport::TempDir dir_;
};

}  // namespace enginetest
