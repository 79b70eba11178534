// Log.h -- printf-style log lines to standard error, with a sink that tests can replace.
//
// No levels or categories. The sink runs under the log's lock, so a sink must not log itself.
#pragma once

#include <functional>
#include <string>

namespace plume {

#if defined(__GNUC__)
#define PLUME_PRINTF_LIKE(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define PLUME_PRINTF_LIKE(fmt, args)
#endif

// Writes one line (a trailing newline is added when missing).
void log(const char* format, ...) PLUME_PRINTF_LIKE(1, 2);

using LogSink = std::function<void(const std::string& line)>;
// Replaces where lines go; an empty sink restores standard error. Returns the previous sink.
LogSink setLogSink(LogSink sink);

} // namespace plume
