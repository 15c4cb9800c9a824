#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <string_view>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

/// Where the log goes.
struct LogSettings {
  std::filesystem::path file;  ///< Capped in size; empty for no file.
  bool verbose = false;        ///< Also keeps debug lines, and shows every line on the terminal.
};

/// Starts the log afresh, forgetting what was logged before.
void ConfigureLog(const LogSettings& settings);

/// How many lines have contained `part`, folded repeats included. Only the last few thousand texts are remembered.
int CountLogged(std::string_view part);

bool IsLogged(LogLevel level);
/// Safe on any thread. A line that keeps coming back is written for the 1st, 10th, 100th... time only.
void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  if (IsLogged(LogLevel::Debug)) WriteLog(LogLevel::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine
