// mapres: builds the file-map tree of a folder of assets.
//   mapres [--crypt 0|1|2] [--compress 0|1] <assets folder> <output folder>
// Writes <output folder>/MapRes/... (the build's map folder) with the build's
// file-map key, offset and mask; every file gets the same cipher type
// (default 1) and compression (default on). Prints the meta file's path.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/mapres/MapResBuilder.h"

namespace {

int usage() {
    std::fprintf(stderr, "usage: mapres [--crypt 0|1|2] [--compress 0|1] <assets folder> <output folder>\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    mapres::MapResBuilder::Rule rule;
    std::vector<std::string> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--crypt" || arg == "--compress") && i + 1 < argc) {
            const std::string value = argv[++i];
            if (value != "0" && value != "1" && (arg == "--compress" || value != "2")) return usage();
            if (arg == "--crypt") {
                rule.cryptType = std::atoi(value.c_str());
            } else {
                rule.compressed = value == "1";
            }
        } else if (!arg.empty() && arg[0] == '-') {
            return usage();
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 2) return usage();
    std::string source = folders[0];
    while (source.size() > 1 && source.back() == '/') source.pop_back();
    std::vector<mapres::MapResBuilder::Asset> assets;
    mapres::MapResBuilder::Tree tree;
    if (!mapres::MapResBuilder::collect(source, rule, assets) || !mapres::MapResBuilder::build(assets, tree) ||
        !mapres::MapResBuilder::write(tree, folders[1])) {
        return 1;
    }
    std::printf("%zu files, meta %s\n", tree.entries.size(), tree.metaPath().c_str());
    return 0;
}
