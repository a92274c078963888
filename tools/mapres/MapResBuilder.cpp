/*
 * Turns plain assets into a file tree addressed by content. A caller gathers assets with collect,
 * passes them to build, which encodes each one and fills a Tree in memory, and hands that Tree to
 * write. The meta file is made after the assets because it holds their digests, and the version
 * file comes last because it names the meta file. The output folder is touched only in write, so a
 * failed build leaves nothing there.
 */
#include "tools/mapres/MapResBuilder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "kzq/BuildSettings.h"
#include "kzq/core/CommonUtils.h"
#include "kzq/core/MD5.h"

namespace mapres {
namespace {

constexpr int kSubFolderDigits = 3;

}  // namespace

std::string MapResBuilder::digestOf(const std::string& bytes) {
    kzq::MD5 md5;
    md5.update(bytes);
    std::string hex;
    md5.final(hex, true);
    return hex;
}

std::string MapResBuilder::subFolderFor(const std::string& hexDigest) {
    // Two hex digits give 0 to 255, so the remainder fits three digits; a digest starting "0A"
    // gives 10 and the folder "010" while kFileMapMaxDir is above 10.
    const unsigned long lead = std::strtoul(hexDigest.substr(0, 2).c_str(), nullptr, 16);
    char folder[kSubFolderDigits + 1];
    std::snprintf(folder, sizeof(folder), "%03lu", lead % static_cast<unsigned long>(kzq::FileMap::kFileMapMaxDir));
    return folder;
}

bool MapResBuilder::isUsableLogicalPath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/') return false;
    // The cast is needed because isspace is undefined for negative values, which bytes of UTF-8
    // names can have where char is signed.
    if (std::any_of(path.begin(), path.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)); })) {
        return false;
    }
    std::vector<std::string> parts;
    kzq::CommonUtils::splitString(path, "/", false, parts);
    // Whole parts are compared, so "a..b/c" passes while "a/../c" does not.
    return std::none_of(parts.begin(), parts.end(),
                        [](const std::string& part) { return part.empty() || part == "." || part == ".."; });
}

bool MapResBuilder::build(const std::vector<Asset>& assets, Tree& tree) {
    tree = Tree();
    std::string metaText;
    for (const Asset& asset : assets) {
        if (!isUsableLogicalPath(asset.logicalPath)) {
            std::fprintf(stderr, "mapres: unusable logical path \"%s\"\n", asset.logicalPath.c_str());
            return false;
        }
        // An empty file cannot be compressed; it is stored as it is.
        const bool compressed = asset.rule.compressed && !asset.bytes.empty();
        std::string stored = asset.bytes;
        if (!kzq::FileMap::encodeStoredBytes(stored, asset.rule.cryptType, compressed)) {
            std::fprintf(stderr, "mapres: cannot encode \"%s\"\n", asset.logicalPath.c_str());
            return false;
        }
        kzq::FileMap::FileInfo info;
        // The digest covers the encoded bytes, so the same asset under another rule can get
        // another name.
        info.digest = digestOf(stored);
        info.mappedName = info.digest;
        info.dir = subFolderFor(info.digest);
        info.size = static_cast<uint32_t>(stored.size());
        info.cryptType = asset.rule.cryptType;
        info.compressed = compressed ? 1 : 0;
        tree.files[info.getMapPath()] = stored;
        // A logical path given twice keeps its last entry.
        tree.entries[asset.logicalPath] = info;
    }
    for (const auto& entry : tree.entries) metaText += kzq::FileMap::formatMetaLine(entry.first, entry.second);
    if (!kzq::FileMap::sealEnvelope(metaText)) return false;
    // Taken after sealing, because the name must match the bytes that are written.
    tree.metaName = digestOf(metaText);
    tree.metaDir = subFolderFor(tree.metaName);
    tree.files[tree.metaPath()] = metaText;
    std::string version = tree.metaDir + " " + tree.metaName + "\n";
    if (!kzq::FileMap::sealEnvelope(version)) return false;
    tree.files[kzq::settings::kFileMapMetaMD5FileRelPath] = version;
    return true;
}

bool MapResBuilder::write(const Tree& tree, const std::string& outDir) {
    const std::string root = outDir + "/" + kzq::FileMap::getMapDirPrefix();
    for (const auto& file : tree.files) {
        if (!kzq::CommonUtils::writeFile(root + file.first, file.second)) {
            std::fprintf(stderr, "mapres: cannot write %s%s\n", root.c_str(), file.first.c_str());
            return false;
        }
    }
    return true;
}

bool MapResBuilder::collect(const std::string& sourceDir, const Rule& rule, std::vector<Asset>& assets) {
    std::vector<std::string> paths;
    if (!kzq::CommonUtils::traverseDir(sourceDir, paths)) return false;
    // Sorted so that the asset order does not depend on how the folder is walked.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) {
        Asset asset;
        // sourceDir must have no trailing slash: "art" turns "art/ui/a.png" into "ui/a.png".
        asset.logicalPath = path.substr(sourceDir.size() + 1);
        asset.rule = rule;
        if (!kzq::CommonUtils::readFile(path, asset.bytes)) {
            std::fprintf(stderr, "mapres: cannot read %s\n", path.c_str());
            return false;
        }
        assets.push_back(std::move(asset));
    }
    return true;
}

}  // namespace mapres
