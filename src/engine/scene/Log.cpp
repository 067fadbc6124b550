/*
 * Routes a line to the run's log callback; without a run or a callback, warnings and errors go to
 * standard error and Info lines are dropped.
 */
#include "engine/scene/Log.h"

#include <cstdio>

#include "engine/scene/Run.h"

namespace Engine {

void Log::Write(LogLevel level, const std::string& line) {
    if (Run::Exists() && Run::Current().Options().log) {
        Run::Current().Options().log(level, line);
    } else if (level != LogLevel::Info) {
        fmt::print(stderr, "{}: {}\n", level == LogLevel::Error ? "error" : "warning", line);
    }
}

} // namespace Engine
