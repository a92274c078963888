// filepack: builds a file pack from a folder, or lists what a pack holds.
//   filepack <pack file> <folder>   packs every file below the folder (hidden
//                                   names skipped), each named by its path
//                                   relative to the folder (at most 63 characters)
//   filepack --list <pack file>     prints each packed name with its offset,
//                                   size and whether it is enciphered
// Packs are written in format version 0 with the build's file-pack keys,
// offsets and masks; "lua", "js", "strings", "plist" and "ccbi" files are
// enciphered. The pack file is replaced atomically.
#include <unistd.h>

#include <cinttypes>
#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "kzq/core/CommonUtils.h"
#include "kzq/core/FilePackConfig.h"
#include "kzq/core/FilePackLoader.h"
#include "kzq/core/FilePackSaver.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: filepack <pack file> <folder>\n       filepack --list <pack file>\n");
    return 2;
}

std::string absolute(const std::string& path) {
    if (!path.empty() && path[0] == '/') return path;
    char cwd[PATH_MAX];
    if (getcwd(cwd, sizeof cwd) == nullptr) return path;
    return std::string(cwd) + "/" + path;
}

int pack(const std::string& packPath, std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::vector<std::string> found;
    if (!kzq::CommonUtils::traverseDir(folder, found)) return 1;
    // The walk names files folder + "/" + relative path; packs name them relative.
    std::vector<std::string> names;
    const std::string prefix = folder + "/";
    for (const std::string& path : found) names.push_back(path.substr(prefix.size()));
    const std::string output = absolute(packPath);
    if (chdir(folder.c_str()) != 0) {
        std::fprintf(stderr, "filepack: cannot enter %s\n", folder.c_str());
        return 1;
    }
    kzq::FilePackConfig::_saverVersion = 0;
    if (!kzq::FilePackSaver::save(output, names)) {
        std::fprintf(stderr, "filepack: %s not written\n", output.c_str());
        return 1;
    }
    std::printf("%zu files packed into %s\n", names.size(), output.c_str());
    return 0;
}

int list(const std::string& packPath) {
    kzq::FilePackLoader::setResPathLookup([](const std::string& name, std::string& path, bool& inBundle) {
        path = name;
        inBundle = false;
        return kzq::CommonUtils::isFileExist(name);
    });
    if (!kzq::FilePackLoader::loadPack(packPath)) {
        std::fprintf(stderr, "filepack: %s is not a readable pack\n", packPath.c_str());
        return 1;
    }
    std::vector<std::string> names;
    kzq::FilePackLoader::getFileNames(names);
    for (const std::string& name : names) {
        kzq::FilePack where;
        kzq::FilePackRecord record;
        kzq::FilePackLoader::getFileInfo(name, where, record);
        std::printf("%s\t%" PRId64 "\t%" PRId64 "\t%s\n", name.c_str(), record.offset, record.size,
                    record.encrypted ? "enciphered" : "plain");
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return usage();
    const std::string first = argv[1];
    if (first == "--list") return list(argv[2]);
    if (!first.empty() && first[0] == '-') return usage();
    return pack(first, argv[2]);
}
