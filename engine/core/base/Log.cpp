/*
 * Formats a message into one line and hands it to the installed sink, or to stderr when none is
 * set. One mutex guards both the sink and the output.
 */
#include "engine/core/base/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <vector>

namespace plume {

namespace {
// Both never destroyed: destructors of other statics may still log at exit.
std::mutex& sinkMutex() {
    static std::mutex* mutex = new std::mutex();
    return *mutex;
}
LogSink& currentSink() {
    static LogSink* sink = new LogSink();
    return *sink;
}
} // namespace

void log(const char* format, ...) {
    char stackBuffer[512];
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(copy, args);
    const int needed = std::vsnprintf(stackBuffer, sizeof stackBuffer, format, args);
    va_end(args);
    std::string line;
    if (needed < 0) {
        line = "(log: bad format)";
    } else if (static_cast<std::size_t>(needed) < sizeof stackBuffer) {
        line.assign(stackBuffer, static_cast<std::size_t>(needed));
    } else {
        // needed excludes the terminating zero, so 512 characters already land here; the extra
        // byte is cut off again afterwards.
        line.resize(static_cast<std::size_t>(needed) + 1);
        std::vsnprintf(line.data(), line.size(), format, copy);
        line.resize(static_cast<std::size_t>(needed));
    }
    va_end(copy);
    while (!line.empty() && line.back() == '\n') {
        line.pop_back();
    }

    // The sink runs under this lock, so it must not call log() or setLogSink() itself.
    std::lock_guard lock(sinkMutex());
    if (currentSink()) {
        currentSink()(line);
    } else {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
}

LogSink setLogSink(LogSink sink) {
    std::lock_guard lock(sinkMutex());
    LogSink previous = std::move(currentSink());
    currentSink() = std::move(sink);
    return previous;
}

} // namespace plume
