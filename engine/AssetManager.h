// The packaged assets: a read-only folder standing in for the files shipped inside
// the app. The host (runner, tests) points it at a folder, normally resources/.
#pragma once

#include <string>

#include "engine/Data.h"

namespace engine {

class AssetManager {
public:
    // Names the folder that holds the packaged assets. Process-wide; not locked, set it
    // before the game starts.
    static void setRoot(const std::string& folder);
    // The folder in force, with a trailing "/"; by default "resources/" under the
    // working directory at the time of the first call.
    static std::string getRoot();

    // Whether the asset exists as a regular file. Names are relative to the root
    // ("img/a.png"); absolute names and names with a ".." part are refused (false).
    static bool exists(const std::string& name);
    // Reads the whole asset; null data when it is missing, refused or unreadable.
    static Data read(const std::string& name);

private:
    static bool isSafeName(const std::string& name);
};

}  // namespace engine
