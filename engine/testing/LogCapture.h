// Collects the engine's log lines while it lives, for tests that assert on them.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {
namespace testing {

class LogCapture {
public:
    // Installs itself as the log sink; lines are kept instead of printed.
    LogCapture();
    // Restores the sink that was installed before.
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // A copy of every line logged so far.
    std::vector<std::string> lines() const;
    // Number of lines that start with the prefix ("error:" for example).
    size_t count(const std::string& prefix) const;
    // Whether some line contains the text.
    bool contains(const std::string& text) const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace testing
}  // namespace engine
