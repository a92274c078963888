// Static helpers shared by the library and the game: files and directories,
// lines and strings, random strings, calendar days, and the file envelope.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kzq {

class KeyedStreamObj;

class CommonUtils {
public:
    // --- files and directories (paths go to the system as given, '/' only) ---

    // Whether path names an existing regular file.
    static bool isFileExist(const std::string& path);
    // Whether path names an existing directory.
    static bool isDirExist(const std::string& path);
    // The file's size in bytes; 0 when it cannot be queried.
    static int64_t getFileSize(const std::string& path);
    // Bytes in every regular file traverseDir finds below dir; 0 when the walk fails.
    static int64_t getDirSize(const std::string& dir);
    // Appends dir + "/" + name for every regular file below dir, in listing
    // order, skipping names that begin with '.'. False (with a line on standard
    // error) when a directory cannot be listed; paths found before stay.
    static bool traverseDir(const std::string& dir, std::vector<std::string>& files);
    // Creates (mode 0755) every directory named by a prefix of path ending in
    // '/'; the part after the last '/' is never created. False when one cannot be made.
    static bool mkdir(const std::string& path);
    // Copies a file in 4 MiB blocks, creating the destination's directories.
    // False on any error; a half-written destination may remain.
    static bool copyFile(const std::string& from, const std::string& to);
    // Replaces the whole file with data, creating its directories. The new
    // bytes go to a hidden temporary file in the same folder, are synced and
    // then renamed over path, so a crash, kill or full disk leaves either the
    // old file or the new one, never a mix. False on any error: the old file
    // stays, unless only the closing sync of the folder failed after the rename.
    static bool writeFile(const std::string& path, const std::string& data);
    // data = the whole file; false with data untouched when it cannot be read
    // or (maxBytes 0 or more) holds more than maxBytes bytes, which are then not read.
    static bool readFile(const std::string& path, std::string& data, int64_t maxBytes = -1);
    // The whole file in a new[] array (caller delete[]s it), its length in size;
    // null on failure. An empty file gives a non-null array and size 0.
    static unsigned char* readFile(const std::string& path, int64_t& size);
    // Reads exactly len bytes at offset into buf; false unless offset < size
    // and offset + len <= size and every byte was read.
    static bool preadFile(const std::string& path, int64_t offset, void* buf, int64_t len);
    // len bytes at offset (to the end when len is -1 or runs past it) in a new[]
    // array, their count in outLen; null unless 0 <= offset < size.
    static unsigned char* preadFile(const std::string& path, int64_t offset, int64_t len, int64_t& outLen);
    // Removes the file; true when unlink succeeded.
    static bool rmFile(const std::string& path);
    // Removes the hidden temporary files that writeFile of path leaves beside it
    // when the writing process is killed (".<name>.<pid>.<n>.tmp"), except those
    // of this process, which may be in flight. Returns how many were removed.
    static int removeStaleTempFiles(const std::string& path);

    // --- strings ---

    // Remove leading, trailing, or both white space (POSIX locale) in place.
    static std::string& ltrim(std::string& s);
    static std::string& rtrim(std::string& s);
    static std::string& trim(std::string& s);
    // Hands each non-empty line (split at LF and CR) to onLine as a string it
    // may change; false as soon as onLine returns false, else true.
    static bool readLinesFromContent(const std::string& content, const std::function<bool(std::string&)>& onLine);
    // readFile, then readLinesFromContent; false when the file cannot be read.
    static bool readLinesFromFile(const std::string& path, const std::function<bool(std::string&)>& onLine);
    // Appends the pieces of s between non-overlapping delimiters to parts (never
    // clears it); empty pieces are dropped when skipEmpty, and a trailing empty
    // piece always. An empty delimiter splits nothing: s itself when non-empty.
    static void splitString(const std::string& s, const std::string& delimiter, bool skipEmpty,
                            std::vector<std::string>& parts);
    // out = length characters, each drawn from alphabet with one kzq::Random
    // word; an empty alphabet draws any byte 0 to 255. Returns out.
    static std::string& randomStr(std::string& out, unsigned length, const std::string& alphabet);

    // --- dates ---

    // Calendar days from t2's local date to t1's (seconds since the epoch):
    // positive when t1 is later, 0 on the same local day, whatever daylight
    // saving does in between. 0 when a time cannot be converted.
    static int datediff(long t1, long t2);

    // --- the file envelope: payload + MD5, optionally raw-deflated, enciphered ---

    // Appends the 16-byte MD5 digest of data.
    static void digestData(std::string& data);
    // True, and the trailing digest removed, when data holds at least 17 bytes
    // ending in the MD5 of the bytes before; else false and data unchanged.
    static bool checksumData(std::string& data);
    // data = its raw deflate / inflate; unchanged when that fails.
    static bool compressData(std::string& data);
    static bool decompressData(std::string& data);
    // data = its stored form under key, offset and mask; false (data
    // unchanged) when compression fails.
    static bool encodeData(std::string& data, const std::string& key, unsigned char offset, unsigned char mask,
                           bool compress);
    // data = the payload of its stored form; false (data unchanged) for a wrong
    // key, offset, mask or compress flag, or damaged bytes. An empty payload is
    // never loaded back (the digest check needs 17 bytes).
    static bool decodeData(std::string& data, const std::string& key, unsigned char offset, unsigned char mask,
                           bool compress);
    // Stores data in the envelope at path through writeFile; false without
    // touching the file when encoding fails.
    static bool saveDataToFile(const std::string& path, const std::string& data, const std::string& key,
                               unsigned char offset, unsigned char mask, bool compress);
    // The largest stored file loadDataFromFile reads: far beyond any save,
    // user-default or channel file.
    static constexpr int64_t kMaxStoredFileBytes = int64_t{16} << 20;
    // out = the payload stored at path; false with out unchanged on any failure.
    // A file over kMaxStoredFileBytes is refused unread, with an "error:" line.
    static bool loadDataFromFile(const std::string& path, std::string& out, const std::string& key,
                                 unsigned char offset, unsigned char mask, bool compress);
    // (The two record forms live in CommonUtilsObjects.cpp.)
    // Stores the record's keyed stream bytes with saveDataToFile.
    static bool saveObjectToFile(const std::string& path, const KeyedStreamObj& record, const std::string& key,
                                 unsigned char offset, unsigned char mask, bool compress);
    // Reads the record back from its envelope. False when the file, the
    // envelope or the keyed tree fails: the record is untouched, except that a
    // record failing part-way may keep the fields it read before the failure.
    static bool loadObjectFromFile(const std::string& path, KeyedStreamObj& record, const std::string& key,
                                   unsigned char offset, unsigned char mask, bool compress);
};

}  // namespace kzq
