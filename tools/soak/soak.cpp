// Plays the whole game headless for a while, with a restless player's random hands, and fails on what no player
// should ever meet: a fault, a frog at no number or under the world, or no way on.

#include <fmt/format.h>

#include <malloc.h>
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/object/clock.h"
#include "engine/object/fault.h"
#include "engine/object/world.h"
#include "soak_player.h"
#include "support/temporary_folder.h"
#include "watch.h"

namespace soak {
namespace {

constexpr double kFramesPerSecond = 60;

/// Resident memory in megabytes.
struct Resident {
  double now = 0;
  double most = 0;       ///< So far.
  double anonymous = 0;  ///< Of `now`, what is no file's.
  int threads = 0;
};

// Reads the process's own status file line by line, so it works on Linux; where the file can't be
// opened, the loop never runs and all fields stay 0.
Resident Memory() {
  std::ifstream status("/proc/self/status");
  Resident resident;
  for (std::string line; std::getline(status, line);) {
    // The kernel gives these sizes in kB, so "VmRSS: 204800 kB" becomes 200 MB; atof skips the
    // blanks and stops at the unit. On a line without a colon, npos + 1 wraps to 0 and the parse
    // starts at the line's beginning.
    const double megabytes = std::atof(line.c_str() + line.find(':') + 1) / 1024;
    if (line.starts_with("VmRSS:")) resident.now = megabytes;
    if (line.starts_with("VmHWM:")) resident.most = megabytes;
    if (line.starts_with("RssAnon:")) resident.anonymous = megabytes;
    if (line.starts_with("Threads:")) resident.threads = std::atoi(line.c_str() + 8);
  }
  return resident;
}

// With `trips` at 0 the run lasts `minutes`; above 0 it ends after that many trips, and `minutes`
// is ignored.
struct Options {
  double minutes = 1;
  uint64_t seed = 1;
  std::optional<std::filesystem::path> dataFolder;
  bool verbose = false;
  int trips = 0;
};

// Runs launch after launch until the frames are used up, something fails or the trips are done,
// then prints the reports. The player, the watch and the counters live outside the loop, so they
// carry over from one launch to the next.
int Soak(const Options& options) {
  // A trip takes well under a minute; twice that is the most that a traveller is given.
  const double minutes = options.trips > 0 ? 2.0 * options.trips : options.minutes;
  // Time is counted in frames: 1 minute is 3600, and 3 trips allow 6 minutes, or 21600.
  const auto frames = static_cast<long long>(std::llround(minutes * 60 * kFramesPerSecond));
  std::optional<TemporaryFolder> temporary;
  // Made once, before the launches, so that each of them finds the saves of the one before.
  if (!options.dataFolder) temporary.emplace();
  // The argument of value_or is evaluated even when a folder was given, hence the test of
  // `temporary` before its path is taken.
  ApplicationSettings settings{.dataFolder = options.dataFolder.value_or(temporary ? temporary->Path() : ""),
                               .headless = true,
                               .seed = options.seed,
                               .verbose = options.verbose};
  SoakPlayer player(options.seed, options.trips > 0);
  Watch watch;
  long long played = 0;
  int faults = 0;
  uint64_t state = 0;
  std::optional<std::string> failure;
  double memoryAtStart = 0;
  std::vector<double> memoryAsTheyFell;  ///< At every tenth creature felled.

  // Each pass is one launch of the game; a player who quits starts it again on the same saves.
  const auto travelled = [&] { return options.trips > 0 && watch.CountOf(Activity::Leave) >= options.trips; };
  while (played < frames && !failure && !travelled()) {
    Application application(settings);
    World& world = World::Get();
    if (!world.LoadScene(0)) {
      fmt::print(stderr, "soak: the content has no first scene\n");
      return EXIT_FAILURE;
    }
    world.EndFrame();
    player.Begin();
    watch.Begin();
    while (played < frames && !application.IsQuitting() && !failure && !travelled()) {
      player.Act();
      application.RunFrame(1 / kFramesPerSecond);
      ++played;
      // Taken before the look, so that a rise in the count afterwards marks a trip that ended in
      // this very frame.
      const int trips = watch.CountOf(Activity::Leave);
      failure = watch.Look();
      // Hit once, at frame 3600 over all launches; a shorter run reports 0 MB here.
      if (played == static_cast<long long>(kFramesPerSecond) * 60) memoryAtStart = Memory().now;
      // Entry n belongs to 10 * (n + 1) creatures. A loop, since a count that jumps from 9 to 20
      // in one frame owes two entries.
      while (watch.CountOf(Activity::Felled) >= 10 * static_cast<int>(memoryAsTheyFell.size() + 1)) {
        memoryAsTheyFell.push_back(Memory().now);
      }
      if (options.trips > 0 && watch.CountOf(Activity::Leave) > trips) {
        const Resident resident = Memory();
        const struct mallinfo2 heap = mallinfo2();
        fmt::print(
            "{:>18} {} back at the title: {:.1f} MB, {:.1f} MB of it no file's, {:.1f} MB taken from the heap, {} "
            "thread(s)\n",
            "trip", trips + 1, resident.now, resident.anonymous,
            static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20), resident.threads);
      }
    }
    // Quitting is no failure: it is counted, and the outer loop launches again if frames remain.
    if (application.IsQuitting()) {
      watch.Count(Activity::Quit);
      fmt::print("soak: the game quit at minute {:.1f}, in the scene {}, after {}\n", played / kFramesPerSecond / 60,
                 world.ActiveScene() ? world.ActiveScene()->Name() : "none", player.LastPress());
    }
    player.End();
    // The hash must be taken while the world still stands, before the shutdown; each launch
    // overwrites it, so the last one's is printed.
    state = world.StateHash();
    application.Shutdown();
    faults += FaultCount();
    // Looked at after the shutdown, so that faults raised during it count too; an earlier failure
    // keeps its own message.
    if (!failure && FaultCount() > 0) failure = fmt::format("a fault on the way out:\n{}", FaultSummary());
  }

  watch.CountOverall(Activity::Unplug, player.unplugs);
  const Resident memory = Memory();
  fmt::print("{}", watch.Report());
  fmt::print("{}", watch.FireReport());
  fmt::print("{}", watch.ToysReport());
  fmt::print("{}", watch.CatalogueReport());
  fmt::print("{}", watch.TownsfolkReport());
  fmt::print("{:>18} {:.0f} MB after the first minute, {:.0f} MB at the end, {:.0f} MB at most\n", "memory",
             memoryAtStart, memory.now, memory.most);
  if (!memoryAsTheyFell.empty()) {
    std::string felled;
    for (size_t n = 0; n < memoryAsTheyFell.size(); ++n) {
      felled += fmt::format("{}{} {:.0f}", n > 0 ? ", " : "", 10 * (n + 1), memoryAsTheyFell[n]);
    }
    fmt::print("{:>18} MB as the felled creatures reached {}\n", "memory", felled);
  }
  // Reached when the frames ran out first.
  if (options.trips > 0 && !travelled() && !failure) failure = "the traveller did not get through its trips";
  if (failure) {
    fmt::print(stderr, "soak: after {:.1f} minutes, {}\n", played / kFramesPerSecond / 60, *failure);
  }
  fmt::print("frames={} faults={} state={:016x}\n", played, faults, state);
  return failure ? EXIT_FAILURE : EXIT_SUCCESS;
}

}  // namespace
}  // namespace soak

int main(int argumentCount, char** arguments) {
  soak::Options options;
  CLI::App parser("Plays the whole game headless with random hands, and fails on a fault or a dead end.", "soak");
  parser.add_option("--minutes", options.minutes, "Game time to play")->check(CLI::Range(0.0, 1e5));
  parser.add_option("--seed", options.seed, "Seed of the hands and of the game's chance");
  parser.add_option("--data-dir", options.dataFolder, "Keep saves and the log here, rather than in a new folder")
      ->type_name("DIR");
  parser.add_flag("--verbose", options.verbose, "Show the game's log");
  // The range starts at 1, so 0 can only mean that the option was not given.
  parser.add_option("--trips", options.trips, "Only go from the title to the town and back, this often")
      ->check(CLI::Range(1, 1000));
  try {
    parser.parse(argumentCount, arguments);
  } catch (const CLI::ParseError& error) {
    // A request for help also arrives as a ParseError; exit() prints the text and returns 0 for
    // it, and nonzero for a real mistake.
    return parser.exit(error);
  }
  try {
    return soak::Soak(options);
  } catch (const std::exception& failure) {
    fmt::print(stderr, "soak: {}\n", failure.what());
    return EXIT_FAILURE;
  }
}
