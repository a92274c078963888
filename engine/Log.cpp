/*
 * Formats printf-style messages and hands each line to one process-wide sink; log() formats before
 * logLine() takes the mutex, which also covers sink changes.
 */
#include "engine/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {
namespace {

std::mutex& sinkMutex() {
    static std::mutex m;
    return m;
}

LogSink& currentSink() {
    static LogSink sink;
    return sink;
}

}  // namespace

std::string vformat(const char* format, va_list args) {
    // vsnprintf uses up its va_list, so the measuring pass gets a copy. For 42 with %d it returns
    // 2: the buffer takes 3 chars, terminator included, and out keeps 2.
    va_list copy;
    va_copy(copy, args);
    const int needed = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string out;
    if (needed > 0) {
        std::vector<char> buffer(static_cast<size_t>(needed) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.assign(buffer.data(), static_cast<size_t>(needed));
    }
    return out;
}

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string line = vformat(format, args);
    va_end(args);
    logLine(line);
}

void logLine(const std::string& line) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    // The sink runs with the mutex held, so it must not log or replace the sink itself.
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard<std::mutex> lock(sinkMutex());
    LogSink old = std::move(currentSink());
    currentSink() = std::move(sink);
    return old;
}

}  // namespace engine
