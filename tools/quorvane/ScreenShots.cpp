/*
 * Draws the running scene into numbered PNG files of one folder and later writes a page that lists
 * them. A picture joins the list in shots_ only after its file was saved, and that list supplies
 * both the next number and the figures of the page. The folder is made on the first picture, so a
 * session that takes none leaves nothing on disk.
 */
#include "ScreenShots.h"

#include <unistd.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <memory>

#include "engine/testing/SceneShot.h"
#include "kzq/core/CommonUtils.h"

namespace {

constexpr size_t kSlugLength = 40;

struct FileCloser {
    void operator()(FILE* file) const {
        if (file != nullptr) std::fclose(file);
    }
};

// Fixes the folder at construction, so a later change of the working folder doesn't move the
// pictures. When getcwd fails the path stays relative.
std::string absolute(const std::string& dir) {
    if (!dir.empty() && dir.front() == '/') return dir;
    char here[PATH_MAX];
    if (::getcwd(here, sizeof here) == nullptr) return dir;
    return std::string(here) + "/" + dir;
}

}  // namespace

// Trailing slashes go because file names are joined with "/" later: "pics//" under /work becomes
// /work/pics. The size check keeps a bare "/" from turning into an empty path.
ScreenShots::ScreenShots(const std::string& dir) : dir_(absolute(dir)) {
    while (dir_.size() > 1 && dir_.back() == '/') dir_.pop_back();
}

// Remembers only success: after a failure the next picture tries to make the folder again.
bool ScreenShots::ready() {
    if (!made_) made_ = kzq::CommonUtils::mkdir(dir_ + "/");
    if (!made_) std::fprintf(stderr, "quorvane: cannot make the folder %s\n", dir_.c_str());
    return made_;
}

bool ScreenShots::take(const std::string& caption, const std::string& detail) {
    if (!ready()) return false;
    char number[16];
    // The number comes from the pictures already saved, so a failed save leaves no gap: after 0001
    // and a failure, the next try is 0002 again.
    std::snprintf(number, sizeof number, "%04zu", shots_.size() + 1);
    const std::string file = std::string(number) + "-" + slug(caption) + ".png";
    if (!engine::testing::SceneShot::saveToFile(dir_ + "/" + file)) {
        std::fprintf(stderr, "quorvane: cannot write the picture %s/%s\n", dir_.c_str(), file.c_str());
        return false;
    }
    shots_.push_back(Shot{file, caption, detail});
    return true;
}

bool ScreenShots::writeIndex(const std::string& title) const {
    if (!made_) return true;  // nothing taken, nothing to show
    const std::string path = dir_ + "/index.html";
    std::unique_ptr<FILE, FileCloser> file(std::fopen(path.c_str(), "w"));
    if (!file) {
        std::fprintf(stderr, "quorvane: cannot write %s\n", path.c_str());
        return false;
    }
    FILE* out = file.get();
    std::fprintf(out,
                 "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>%s</title>\n"
                 "<style>\nbody { font-family: sans-serif; background: #222; color: #eee; }\n"
                 "figure { display: inline-block; margin: 8px; vertical-align: top; }\n"
                 "img { width: 480px; border: 1px solid #555; }\n"
                 "figcaption { max-width: 480px; }\n</style>\n</head>\n<body>\n<h1>%s</h1>\n",
                 escapeHtml(title).c_str(), escapeHtml(title).c_str());
    for (size_t i = 0; i < shots_.size(); ++i) {
        const Shot& shot = shots_[i];
        const std::string name = escapeHtml(shot.file);
        const std::string caption = escapeHtml(shot.caption);
        const std::string detail = shot.detail.empty() ? "" : " <small>(" + escapeHtml(shot.detail) + ")</small>";
        std::fprintf(out,
                     "<figure id=\"p%zu\"><a href=\"%s\"><img src=\"%s\" alt=\"%s\"></a>"
                     "<figcaption>%zu. %s%s</figcaption></figure>\n",
                     i + 1, name.c_str(), name.c_str(), caption.c_str(), i + 1, caption.c_str(), detail.c_str());
    }
    std::fprintf(out, "</body>\n</html>\n");
    // Output is buffered, so a full disk may show only at the flush; ferror also catches a write
    // that failed earlier.
    if (std::fflush(out) != 0 || std::ferror(out) != 0) {
        std::fprintf(stderr, "quorvane: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

std::string ScreenShots::escapeHtml(const std::string& text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

std::string ScreenShots::slug(const std::string& caption) {
    std::string out;
    for (const char c : caption) {
        const auto u = static_cast<unsigned char>(c);
        // Bytes from 0x80 up count as separators whatever the locale says, which keeps the names
        // plain ASCII. "Big win!" gives "big-win": the "!" adds a "-" that the trimming below
        // removes.
        if (std::isalnum(u) != 0 && u < 0x80) {
            out += static_cast<char>(std::tolower(u));
        } else if (!out.empty() && out.back() != '-') {
            out += '-';
        }
        if (out.size() >= kSlugLength) break;
    }
    while (!out.empty() && out.back() == '-') out.pop_back();
    // A caption without a usable character still needs a name.
    return out.empty() ? "screen" : out;
}
