#pragma once

#include <exception>
#include <string>
#include <utility>

#include <fmt/core.h>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

namespace Log {

/// Hands a line to the run's log, or to standard error when there is no run.
void Write(LogLevel level, const std::string& line);

template <class... Args> void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args> void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

} // namespace Log

/// Calls game code so that an exception ends only that call, and is logged as an error.
template <class Function> void Guarded(Function&& function) {
    try {
        std::forward<Function>(function)();
    } catch (const std::exception& failure) {
        Log::Write(LogLevel::Error, failure.what());
    }
}

} // namespace Engine
