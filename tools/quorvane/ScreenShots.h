// The pictures of a session through the screens: the running scene drawn by the
// software renderer into numbered PNG files of one folder, each with a caption,
// and an HTML page (index.html) that shows them in order with their captions,
// so a person can page through the session.
#pragma once

#include <string>
#include <vector>

class ScreenShots {
public:
    // Pictures go to dir (relative to the working folder or absolute), made
    // when the first is taken.
    explicit ScreenShots(const std::string& dir);

    // Draws the running scene into the next numbered file named after the
    // caption ("0001-lobby.png"), shown with the caption and the detail.
    // False, with a line on standard error, when no scene runs or the file
    // cannot be written (the number is not used up then).
    bool take(const std::string& caption, const std::string& detail = "");
    // Writes index.html for the pictures taken so far, under the title; false,
    // with a line on standard error, when it cannot be written.
    bool writeIndex(const std::string& title) const;

    size_t count() const { return shots_.size(); }
    // The folder as an absolute path.
    const std::string& dir() const { return dir_; }

    // Text with &, <, > and " written as HTML entities.
    static std::string escapeHtml(const std::string& text);
    // The caption as a file-name part: lower-case letters and digits, the rest
    // one "-" between words, at most 40 characters.
    static std::string slug(const std::string& caption);

private:
    struct Shot {
        std::string file;
        std::string caption;
        std::string detail;
    };
    bool ready();

    std::string dir_;
    bool made_ = false;
    std::vector<Shot> shots_;
};
