// Builds a file pack from a folder or a list of files, in the format version
// FilePackConfig::_saverVersion names. The pack file is replaced atomically.
#pragma once

#include <string>
#include <vector>

namespace kzq {

class FilePackSaver {
public:
    // Packs every regular file below folder (hidden names skipped), each
    // named by its path as the walk gives it (folder + "/" + ...). False when
    // the folder cannot be walked or the list form fails.
    static bool save(const std::string& packPath, const std::string& folder);
    // Packs the files in list order, each named by its path as given and read
    // from it. False when no writer has the saver's version, the writer fails
    // (a path too long for the format, an unreadable file) or the pack cannot
    // be written; a failed save leaves any earlier file at packPath as it was.
    static bool save(const std::string& packPath, const std::vector<std::string>& files);
};

}  // namespace kzq
