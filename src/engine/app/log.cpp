/*
 * Writes formatted lines to spdlog while folding texts that keep coming back. WriteLog formats a
 * line, takes the lock of the one shared LogState, records the text in its History, and hands it
 * to spdlog only when the length of the run is a power of ten. ConfigureLog replaces the sinks and
 * clears the history under the same lock, and CountLogged reads the totals, which include the
 * folded repeats.
 */
#include "engine/app/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr size_t kMaxFileBytes = 2 << 20;
constexpr size_t kOlderFilesKept = 1;
constexpr size_t kTextsPerGeneration = 4096;
/// A line that stays away for this long is news again.
constexpr auto kFoldingGap = std::chrono::seconds(5);

/// How often one text has been logged.
struct Tally {
  int64_t total = 0;
  int64_t inRun = 0;
  SteadyClock::time_point lastSeen;
};

/// Tallies in two generations: when the newer one is full, the texts seen only in the older one are forgotten.
class History {
 public:
  /// Returns how many times in a row the text has now come without a long gap.
  int64_t Record(const std::string& text) {
    Tally& tally = Find(text);
    const auto now = SteadyClock::now();
    // The gap is measured from the last sighting, not from the start of the run: a text that comes
    // every 4 seconds stays one run, while a pause of 6 seconds starts again at 1, so it is
    // written at once.
    if (now - tally.lastSeen > kFoldingGap) tally.inRun = 0;
    tally.lastSeen = now;
    ++tally.total;
    return ++tally.inRun;
  }

  int Count(std::string_view part) const {
    int64_t count = 0;
    for (const Generation* generation : {&_newer, &_older}) {
      for (const auto& [text, tally] : *generation) {
        if (text.find(part) != std::string::npos) count += tally.total;
      }
    }
    return static_cast<int>(count);
  }

 private:
  using Generation = std::unordered_map<std::string, Tally>;

  Tally& Find(const std::string& text) {
    if (const auto found = _newer.find(text); found != _newer.end()) return found->second;
    // Extracting comes before the rotation, which would otherwise drop the tally along with the
    // old generation. Moving the node also keeps a text in one generation at a time, so Count does
    // not add it twice.
    auto known = _older.extract(text);
    if (_newer.size() >= kTextsPerGeneration) _older = std::exchange(_newer, {});
    return known ? _newer.insert(std::move(known)).position->second : _newer[text];
  }

  Generation _newer;
  Generation _older;
};

struct LogState {
  std::mutex mutex;
  spdlog::logger output{"voveriz"};
  History history;
  // Atomic because IsLogged reads it without the lock.
  std::atomic<bool> verbose = false;
};

LogState& State() {
  static LogState state;
  return state;
}

// Divides out the tens: 100 ends at 1, but 20 ends at 2. The number must not be 0, which would
// never stop dividing; Record answers at least 1.
bool IsPowerOfTen(int64_t number) {
  while (number % 10 == 0) number /= 10;
  return number == 1;
}

spdlog::level::level_enum ToOutputLevel(LogLevel level) {
  // Indexed by the value of LogLevel, so the order must match that enum.
  constexpr spdlog::level::level_enum kLevels[] = {spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                                   spdlog::level::err};
  return kLevels[static_cast<int>(level)];
}

void AddFile(spdlog::logger& output, const std::filesystem::path& file) {
  // The log tells of the player's saves, so it is as private as they are.
  spdlog::file_event_handlers handlers;
  handlers.after_open = [](const spdlog::filename_t&, std::FILE* stream) { fchmod(fileno(stream), S_IRUSR | S_IWUSR); };
  try {
    output.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(
        file.string(), kMaxFileBytes, kOlderFilesKept, /*rotate_on_open=*/false, handlers));
  } catch (const spdlog::spdlog_ex& error) {
    fmt::print(stderr, "Carrying on without a log file: {}\n", error.what());
  }
}

}  // namespace

void ConfigureLog(const LogSettings& settings) {
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  state.history = {};
  state.verbose = settings.verbose;
  state.output.sinks().clear();
  if (settings.verbose) state.output.sinks().push_back(std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  if (!settings.file.empty()) AddFile(state.output, settings.file);
  // The pattern goes to the sinks present at this moment, so they must be added first.
  state.output.set_pattern("%Y-%m-%d %T.%e %^%-7l%$ %v");
  state.output.set_level(spdlog::level::debug);
  state.output.flush_on(spdlog::level::info);
}

int CountLogged(std::string_view part) {
  const std::lock_guard lock(State().mutex);
  return State().history.Count(part);
}

bool IsLogged(LogLevel level) { return level != LogLevel::Debug || State().verbose; }

void WriteLog(LogLevel level, fmt::string_view format, fmt::format_args arguments) {
  std::string text = fmt::vformat(format, arguments);
  LogState& state = State();
  const std::lock_guard lock(state.mutex);
  // Recorded before the count is appended, or each written repeat would be a new text.
  const int64_t times = state.history.Record(text);
  if (!IsPowerOfTen(times)) return;
  if (times > 1) text += fmt::format(" ({} times)", times);
  state.output.log(ToOutputLevel(level), spdlog::string_view_t(text));
}

}  // namespace engine
