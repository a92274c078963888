// The registry of file packs: registers packs found by resource path, tells
// whether a named file exists, and loads it from a pack or as a loose
// ("scatter") file in the order the load mode sets. All static.
//
// Threads: no lock. Register packs before any thread looks files up; lookups
// may then run on any thread (the app's Java side asks from its own).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kzq/core/FilePack.h"

namespace kzq {

class FilePackLoader {
public:
    // What a sound player needs to open a file through the packs.
    struct AudioFileReadContext {
        std::string name;
    };

    // Values of _loadMode: where existFile and loadFile look, in order.
    enum LoadMode { kPackOnly = 0, kScatterOnly = 1, kPackThenScatter = 2, kScatterThenPack = 3 };

    // Finds a resource name: its full path and whether it lies in the app package.
    using ResPathLookup = std::function<bool(const std::string& name, std::string& path, bool& inBundle)>;

    // Registers the pack found under the resource name: its names then find
    // their records, a later pack's shadowing an earlier one's name by name.
    // False, and the registry unchanged, when the pack is not found, cannot be
    // read, has an unknown version or is damaged (logged).
    static bool loadPack(const std::string& name);

    // Whether the file exists where _loadMode looks.
    static bool existFile(const std::string& name);
    // Whether a registered pack holds the name.
    static bool existFileInPack(const std::string& name);
    // Whether the resource-path lookup finds the name.
    static bool existFileInScatter(const std::string& name);

    // The file's bytes from where _loadMode looks first, in a new[] array the
    // caller delete[]s, their count in size; null when it is found nowhere or
    // cannot be read.
    static unsigned char* loadFile(const std::string& name, int64_t& size);
    // From the packs: deciphered when stored enciphered.
    static unsigned char* loadFileInPack(const std::string& name, int64_t& size);
    // As a loose file through the resource-path lookup.
    static unsigned char* loadFileInScatter(const std::string& name, int64_t& size);

    // The name's record and the pack it lies in; false when no pack holds it.
    static bool getFileInfo(const std::string& name, FilePack& pack, FilePackRecord& record);
    // Appends every registered name, in name order.
    static void getFileNames(std::vector<std::string>& names);
    // When existFile(name): context.name = name and true; else false.
    static bool getAudioFileReadContext(const std::string& name, AudioFileReadContext& context);

    // Replaces the resource-path lookup (ClientUtils::findResPath, which finds
    // nothing on this platform); an empty function restores it.
    static void setResPathLookup(ResPathLookup lookup);
    // Forgets every pack and record (the load mode stays).
    static void clear();

    // Registered packs, in registration order.
    static std::vector<FilePack> _filePacks;
    // File name to its record.
    static std::map<std::string, std::unique_ptr<FilePackRecord>> _fileRecords;
    // A LoadMode; any other value finds nothing. 2 unless set.
    static int32_t _loadMode;

private:
    static bool findResPath(const std::string& name, std::string& path, bool& inBundle);
};

}  // namespace kzq
