// Builds a file-map tree ("MapRes" with its version file, meta file and stored
// files) from plain assets, with the build's file-map key, offset and mask.
// Stored files are named by the MD5 of their stored bytes, so equal files are
// stored once, and spread over the map's sub-folders by that digest.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "kzq/core/FileMap.h"

namespace mapres {

class MapResBuilder {
public:
    // How one file is stored.
    struct Rule {
        int32_t cryptType = kzq::FileMap::kCryptWhole;
        bool compressed = true;
    };
    // One plain asset under its logical path (no white space, no "..").
    struct Asset {
        std::string logicalPath;
        std::string bytes;
        Rule rule;
    };
    // What a build produced; every path is relative to the map folder.
    struct Tree {
        std::string metaDir;
        std::string metaName;
        kzq::FileMap::Map entries;
        // map path -> bytes of every file of the tree: stored files, the meta
        // file and the version file.
        std::map<std::string, std::string> files;
        // metaDir + "/" + metaName.
        std::string metaPath() const { return metaDir + "/" + metaName; }
    };

    // Builds the tree of assets in memory; false (with a line on standard
    // error) for an unusable logical path or a failed encoding.
    static bool build(const std::vector<Asset>& assets, Tree& tree);
    // Writes every file of tree below outDir + "/" + the map folder; false on
    // any write error.
    static bool write(const Tree& tree, const std::string& outDir);
    // Every regular file below sourceDir as an asset under its path relative
    // to sourceDir, stored by rule; false when the folder cannot be listed.
    static bool collect(const std::string& sourceDir, const Rule& rule, std::vector<Asset>& assets);

    // The sub-folder of a stored name: three digits chosen by its digest.
    static std::string subFolderFor(const std::string& hexDigest);
    // The upper-case hexadecimal MD5 of bytes.
    static std::string digestOf(const std::string& bytes);
    // Whether a logical path can stand in a meta line: not empty, no white
    // space, not absolute, no "." or ".." part.
    static bool isUsableLogicalPath(const std::string& path);
};

}  // namespace mapres
