// The engine's log: every diagnostic line of the system ("error:..." and the rest)
// goes through here. By default lines go to standard error; a test or the runner
// may install its own sink.
#pragma once

#include <cstdarg>
#include <functional>
#include <string>

namespace engine {

// Receives one finished line, without a trailing newline. Called on the thread
// that logged; sinks must be safe to call from any thread.
using LogSink = std::function<void(const std::string& line)>;

// Formats and writes one line, printf style. Safe from any thread.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));

// printf-style formatting into a string (the formatter of log()).
std::string vformat(const char* format, va_list args);

// Writes one already formatted line.
void logLine(const std::string& line);

// Replaces the sink; an empty function restores the standard-error sink.
// Returns the sink that was installed before.
LogSink setLogSink(LogSink sink);

}  // namespace engine
