/*
 * Swaps in a log sink that appends to a list, which a mutex guards so that logging and reading on
 * different threads do not race.
 */
#include "engine/testing/LogCapture.h"

namespace engine {
namespace testing {

LogCapture::LogCapture() {
    previous_ = setLogSink([this](const std::string& line) {
        std::lock_guard<std::mutex> lock(mutex_);
        lines_.push_back(line);
    });
}

// The sink holds a pointer to this object, so it must be replaced here. Nested captures must end
// in reverse order, as each restores the sink it found.
LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

std::vector<std::string> LogCapture::lines() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lines_;
}

size_t LogCapture::count(const std::string& prefix) const {
    std::lock_guard<std::mutex> lock(mutex_);
    size_t n = 0;
    for (const auto& line : lines_) {
        if (line.compare(0, prefix.size(), prefix) == 0) ++n;
    }
    return n;
}

bool LogCapture::contains(const std::string& text) const {
    std::lock_guard<std::mutex> lock(mutex_);
    for (const auto& line : lines_) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.clear();
}

}  // namespace testing
}  // namespace engine
