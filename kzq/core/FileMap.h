// The file map: shipped and downloaded resources lie under the folder "MapRes"
// (a build setting) with hashed names; a meta file lists, per logical path,
// where its stored file lies and how its bytes are enciphered and compressed.
// Static functions over process-wide state, used on the game thread only (no lock).
//
// Stored formats, all below the map folder of some search path and all in the
// library's file envelope under the file-map key, offset and mask, compressed:
//   version file (kFileMapMetaMD5FileRelPath): "<meta sub-folder> <meta name>";
//   meta file: lines "<logical path> <dir> <mapped name> <size> <cipher type>
//     <compressed> [<digest>]"; an empty line ends the list. The optional
//     seventh token is the upper-case hexadecimal MD5 of the stored bytes,
//     which readers of six tokens skip; the resource update checks it.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "engine/Data.h"

namespace kzq {

class FileMap {
public:
    // Values of FileInfo::cryptType; any other value means plain bytes.
    enum CryptType : int32_t {
        kCryptNone = 0,
        kCryptWhole = 1,       // the whole file under kzq::Crypt
        kCryptLeadingXor = 2,  // the first kFileMapMaxBitFlipNum bytes XORed with the mask byte
    };
    // How many leading bytes cipher type 2 XORs.
    static constexpr int32_t kFileMapMaxBitFlipNum = 128;
    // How many sub-folders a map spreads its stored files over (the tool's
    // choice; nothing reading the map depends on it).
    static constexpr int32_t kFileMapMaxDir = 20;

    // One meta entry; empty or zero when made.
    struct FileInfo {
        std::string dir;         // sub-folder of the map folder
        std::string mappedName;  // the stored file's name
        uint32_t size = 0;       // stored size in bytes
        int32_t cryptType = 0;
        int32_t compressed = 0;  // nonzero: the deciphered bytes are a raw deflate stream
        std::string digest;      // MD5 of the stored bytes in hexadecimal; empty when not given
        // dir + "/" + mappedName.
        std::string getMapPath() const;
    };
    using Map = std::map<std::string, FileInfo>;

    // Whether the build sets the map up at start-up.
    static bool isEnabled();
    // Whether the last init() built a non-empty map now in force.
    static bool isInited();
    // Reads the version file and the meta file it names through the engine's
    // file utilities (the first search path that has them wins) and puts the
    // map in force. False, with the map off, when either file is missing,
    // does not open or lists nothing. Forgets the engine's cached full paths
    // both before (so the version file is looked up afresh) and after.
    static bool init();
    // Reads the entries of an enveloped meta file into map (entries are added
    // or overwritten). False when the envelope does not open.
    static bool parseMetaFile(const std::string& text, Map& map);
    // The name of the meta file in force (the resource version); empty before.
    static const std::string& getMetaFileMD5();
    // The map folder with a trailing "/".
    static const std::string& getMapDirPrefix();
    // The entries in force by logical path.
    static const Map& getFileMap();

    // While the map is in force: when dir + file is a listed logical path,
    // dir becomes the map folder + its sub-folder + "/" and file its stored
    // name; otherwise both stay.
    static void mapFileAndPath(std::string& dir, std::string& file);
    // While the map is in force: when the resolved name of filename is a
    // stored name of the map, turns data from the stored form into the plain
    // bytes. A failed inflate keeps the deciphered bytes.
    static void transformFileData(const std::string& filename, engine::Data& data);

    // The stored form of plain bytes for an entry's cipher type and
    // compressed flag (what transformFileData undoes); false when compression
    // fails (an empty file cannot be compressed).
    static bool encodeStoredBytes(std::string& bytes, int32_t cryptType, bool compressed);
    // The envelope of version, meta and progress files: seal and open in place
    // (open gives false, data unchanged, for anything not sealed with the
    // build's file-map key, offset and mask).
    static bool sealEnvelope(std::string& data);
    static bool openEnvelope(std::string& data);
    // One meta line for an entry (with its digest when it has one), ending in "\n".
    static std::string formatMetaLine(const std::string& logicalPath, const FileInfo& info);

private:
    static void decodeStoredBytes(std::string& bytes, const FileInfo& info);
};

}  // namespace kzq
