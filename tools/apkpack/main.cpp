// Build tool: packs a resource folder into a zip laid out like an installed app
// package: every file under "assets/", media that is already compressed stored
// as is (so the app can read it in place), everything else deflated; entries in
// name order with a fixed time, so the same folder gives the same bytes.
//   apkpack OUTPUT.apk RESOURCE_DIR PACKAGE_NAME
#include <dirent.h>
#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

constexpr time_t kEntryTime = 315532800;  // 1980-01-01, the earliest zip time
const std::set<std::string> kStoredExtensions = {"png", "jpg", "jpeg", "gif", "ogg", "mp3", "wav", "m4a", "mp4"};

bool isStored(const std::string& name) {
    const size_t dot = name.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = name.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return kStoredExtensions.count(extension) != 0;
}

// Appends the relative paths of the regular files below dir, hidden ones left out.
bool listFiles(const std::string& root, const std::string& relative, std::vector<std::string>& out) {
    const std::string dir = relative.empty() ? root : root + "/" + relative;
    DIR* handle = opendir(dir.c_str());
    if (handle == nullptr) return false;
    std::vector<std::string> names;
    while (const dirent* entry = readdir(handle)) {
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    closedir(handle);
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        const std::string path = relative.empty() ? name : relative + "/" + name;
        struct stat st {};
        if (stat((root + "/" + path).c_str(), &st) != 0) return false;
        if (S_ISDIR(st.st_mode)) {
            if (!listFiles(root, path, out)) return false;
        } else if (S_ISREG(st.st_mode)) {
            out.push_back(path);
        }
    }
    return true;
}

bool addEntry(zip_t* archive, const std::string& name, zip_source_t* source, zip_int32_t method) {
    if (source == nullptr) return false;
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    return zip_set_file_compression(archive, at, method, 0) == 0 && zip_file_set_mtime(archive, at, kEntryTime, 0) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: apkpack OUTPUT.apk RESOURCE_DIR PACKAGE_NAME\n");
        return 2;
    }
    const std::string output = argv[1];
    const std::string root = argv[2];
    const std::string temporary = output + ".part";
    std::vector<std::string> files;
    if (!listFiles(root, "", files)) {
        std::fprintf(stderr, "apkpack: cannot list %s\n", root.c_str());
        return 1;
    }
    int error = 0;
    zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (archive == nullptr) {
        std::fprintf(stderr, "apkpack: cannot create %s (code %d)\n", temporary.c_str(), error);
        return 1;
    }
    // A placeholder for the package's manifest, so the archive holds an entry outside "assets/".
    const std::string manifest = std::string("<manifest package=\"") + argv[3] + "\"/>\n";
    bool ok = addEntry(archive, "AndroidManifest.xml", zip_source_buffer(archive, manifest.data(), manifest.size(), 0),
                       ZIP_CM_DEFLATE);
    for (const std::string& file : files) {
        if (!ok) break;
        const std::string path = root + "/" + file;
        ok = addEntry(archive, "assets/" + file, zip_source_file(archive, path.c_str(), 0, -1),
                      isStored(file) ? ZIP_CM_STORE : ZIP_CM_DEFLATE);
    }
    if (!ok) {
        std::fprintf(stderr, "apkpack: %s\n", zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    if (zip_close(archive) != 0) {
        std::fprintf(stderr, "apkpack: cannot write %s: %s\n", temporary.c_str(), zip_strerror(archive));
        zip_discard(archive);
        return 1;
    }
    if (std::rename(temporary.c_str(), output.c_str()) != 0) {
        std::fprintf(stderr, "apkpack: cannot rename to %s\n", output.c_str());
        return 1;
    }
    return 0;
}
