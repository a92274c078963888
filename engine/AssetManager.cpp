/*
 * Resolves asset names against one process-wide root folder and reads them through LocalFiles,
 * after refusing names that could leave that root.
 */
#include "engine/AssetManager.h"

#include "engine/LocalFiles.h"

namespace engine {
namespace {

constexpr const char* kDefaultRootFolder = "resources/";

std::string& rootSlot() {
    static std::string root;
    return root;
}

}  // namespace

void AssetManager::setRoot(const std::string& folder) {
    // An empty folder selects the working directory itself, not the default subfolder.
    std::string root = folder.empty() ? LocalFiles::workingDirectory() : folder;
    if (root.back() != '/') root += '/';
    rootSlot() = root;
}

std::string AssetManager::getRoot() {
    if (rootSlot().empty()) rootSlot() = LocalFiles::workingDirectory() + kDefaultRootFolder;
    return rootSlot();
}

bool AssetManager::isSafeName(const std::string& name) {
    if (name.empty() || name.front() == '/') return false;
    // A packaged file can never lie outside the package, so no part may climb out.
    size_t start = 0;
    // Parts are compared whole, so "img/../a.png" is refused at its second part while "a..b"
    // passes. When no slash remains, end becomes size and start moves past it, ending the loop.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string::npos) end = name.size();
        if (name.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool AssetManager::exists(const std::string& name) {
    return isSafeName(name) && LocalFiles::isRegularFile(getRoot() + name);
}

Data AssetManager::read(const std::string& name) {
    if (!isSafeName(name)) return Data();
    return LocalFiles::readAll(getRoot() + name);
}

}  // namespace engine
