/*
 * Reads the command line and takes the program to its exit status. Parse fills in the options, or
 * answers a status at once for help or a mistake; then one application is made, which runs a tool
 * operation, checks the content or plays a scene. Play goes in fixed steps when headless and by
 * the real clock otherwise. Summary lines go to standard output, problems and faults to standard
 * error, and either of those makes the status a failure.
 */
#include "engine/app/command_line.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <random>

#include "engine/app/application.h"
#include "engine/content/content.h"
#include "engine/content/tool_operation.h"
#include "engine/object/clock.h"
#include "engine/object/world.h"
#include "engine/render/graphics.h"

namespace engine {
namespace {

// At 60 frames a second this comes to 600 million frames, which the rounding in RunHeadless holds
// with ease.
constexpr double kMostSeconds = 1e7;

struct Options {
  // Overrides the default of true, so that a window opens unless an option says otherwise.
  ApplicationSettings settings{.headless = false};
  std::string scene;
  std::optional<double> seconds;
  std::filesystem::path screenshot;
  bool checkContent = false;
  std::vector<std::string> toolOperation;  ///< File, object and operation.
};

int Fail(std::string_view message) {
  fmt::print(stderr, "voveriz: {}\n", message);
  return EXIT_FAILURE;
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative XDG_DATA_HOME is passed over. Without HOME too, the folder lies below the working
  // directory.
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "voveriz";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/voveriz";
}

void ParseSize(const std::string& text, ApplicationSettings& settings) {
  constexpr int kSmallest = 16;
  constexpr int kGreatest = 8192;
  char surplus = 0;
  // Only a count of 2 is a match: 800 gives 1, and 800x600p gives 3 through the surplus character.
  // At most five digits are read for each number, which keeps it within an int.
  if (std::sscanf(text.c_str(), "%5dx%5d%c", &settings.width, &settings.height, &surplus) != 2 ||
      std::min(settings.width, settings.height) < kSmallest || std::max(settings.width, settings.height) > kGreatest) {
    throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", kSmallest, kGreatest));
  }
}

/// Answers an exit status when the program should end at once.
std::optional<int> Parse(int argumentCount, char** arguments, Options& options) {
  ApplicationSettings& settings = options.settings;
  settings.dataFolder = DefaultDataFolder();
  // Empty until given, so that a seed of 0 can be told from none.
  std::optional<uint64_t> seed;

  CLI::App parser("Voveriz: a frog in a small town.", "voveriz");
  parser.add_option("--scene", options.scene, "Start in this scene")->type_name("NAME");
  parser.add_option("--data-dir", settings.dataFolder, "Where saves, preferences and the log are kept")
      ->type_name("DIR");
  // Replaces the first folder, the content, and leaves the art folder in place.
  parser.add_option("--content", settings.contentFolders.front(), "Use this content folder")
      ->type_name("DIR")
      ->check(CLI::ExistingDirectory.description(""));
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { ParseSize(text, settings); }, "The picture's size in pixels")
      ->type_name("WxH");
  parser.add_flag("--headless", settings.headless, "No window or sound: simulate 60 frames a second at full speed");
  parser.add_option("--seconds", options.seconds, "Stop after this long (headless: 5 unless given)")
      ->option_text("N")
      ->check(CLI::Validator(
          [](std::string& text) {
            double seconds = -1;
            // The whole text has to be one number: 5s stops short of the end, and nan parses but
            // fails both comparisons.
            const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
            const bool fits =
                error == std::errc() && end == text.data() + text.size() && seconds >= 0 && seconds <= kMostSeconds;
            return fits ? std::string()
                        : fmt::format("expected a number of seconds from 0 to {}, found \"{}\"", kMostSeconds, text);
          },
          ""));
  parser.add_option("--seed", seed, "Seed of all chance (headless: 0 unless given)")->type_name("N");
  parser.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")->type_name("FILE");
  parser.add_flag("--check-content", options.checkContent, "Load every content file, and report what is wrong");
  // Takes exactly three values, which RunTool counts on when it indexes them.
  parser
      .add_option("--tool-operation", options.toolOperation,
                  "Run a component's tool operation on an object of a template or scene file, and keep what it makes "
                  "in the file")
      ->expected(3)
      ->type_name("FILE OBJECT COMPONENT.OPERATION");
  parser.add_flag("--verbose", settings.verbose, "Show the log in the terminal");
  try {
    parser.parse(argumentCount, arguments);
  } catch (const CLI::ParseError& error) {
    // A call for help arrives as an exception too, and its status is 0.
    return parser.exit(error);
  }

  // Has to come before the seed, whose default depends on it: 0 when headless, so that runs start
  // alike, and a random one in a window.
  settings.headless |= options.checkContent || !options.toolOperation.empty();
  settings.seed = seed.value_or(settings.headless ? 0 : std::random_device()());
  return std::nullopt;
}

int CheckContent() {
  const int fileCount = Content::Get().CheckAll();
  const auto& problems = Content::Get().Problems();
  const size_t listed = std::min(problems.size(), Content::kMostProblemsListed);
  for (size_t index = 0; index < listed; ++index) fmt::print(stderr, "{}\n", problems[index]);
  if (listed < problems.size()) fmt::print(stderr, "... and {} more problems\n", problems.size() - listed);
  fmt::print(stderr, "{}", FaultSummary());
  // Counts all problems, including those beyond the listed ones, and adds the faults.
  fmt::print("files={} problems={}\n", fileCount, problems.size() + FaultCount());
  return problems.empty() && FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int RunTool(const std::vector<std::string>& arguments) {
  const std::optional<std::string> failure = RunToolOperation(arguments[0], arguments[1], arguments[2]);
  if (failure) return Fail(*failure);
  fmt::print(stderr, "{}", FaultSummary());
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

void RunHeadless(Application& application, double seconds) {
  constexpr double kFramesPerSecond = 60;
  // Half a second makes 30 frames, and 0 seconds still makes 1.
  const auto frames = std::max(std::llround(seconds * kFramesPerSecond), 1ll);
  while (Clock::FrameCount() < frames && !application.IsQuitting()) application.RunFrame(1 / kFramesPerSecond);
}

void RunInRealTime(Application& application, std::optional<double> seconds) {
  auto last = std::chrono::steady_clock::now();
  while (!application.IsQuitting() && (!seconds || Clock::RealTime() < *seconds)) {
    const auto now = std::chrono::steady_clock::now();
    // The exchange stores now and hands back the old value, so each frame gets the time since the
    // one before it began, and none is lost in between.
    application.RunFrame(std::chrono::duration<double>(now - std::exchange(last, now)).count());
  }
}

int Play(Application& application, const Options& options) {
  constexpr double kDefaultHeadlessSeconds = 5;
  World& world = World::Get();
  // From the start, so that what cameras draw into textures on the way is there for the screenshot.
  if (!options.screenshot.empty()) Graphics::Get().OpenDevice();
  if (options.scene.empty()) {
    if (!world.LoadScene(0)) return Fail("the content has no first scene");
  } else if (!world.LoadScene(options.scene)) {
    std::vector<std::string> names;
    for (const std::string& path : Content::Get().ListFiles("scenes", ".json")) {
      names.push_back(std::filesystem::path(path).filename().string());
    }
    return Fail(fmt::format("there is no scene \"{}\"; the scenes are {}", options.scene, fmt::join(names, ", ")));
  }
  // Does ahead of the first frame what RunFrame leaves to the end of each one.
  world.EndFrame();

  if (options.settings.headless) {
    RunHeadless(application, options.seconds.value_or(kDefaultHeadlessSeconds));
  } else {
    RunInRealTime(application, options.seconds);
  }

  // Taken while the objects still exist, as is the screenshot below; Shutdown destroys them.
  const uint64_t state = world.StateHash();
  if (!options.screenshot.empty() && !Graphics::Get().Screenshot().WritePng(options.screenshot)) {
    return Fail(fmt::format("cannot write {}", options.screenshot.string()));
  }
  // Called here rather than left to the destructor, so that faults raised while quitting are in
  // the summary and the status.
  application.Shutdown();
  fmt::print(stderr, "{}", FaultSummary());
  if (options.settings.headless)
    fmt::print("frames={} faults={} state={:016x}\n", Clock::FrameCount(), FaultCount(), state);
  return FaultCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int RunFromCommandLine(int argumentCount, char** arguments) {
  Options options;
  if (const auto status = Parse(argumentCount, arguments, options)) return *status;
  try {
    // Made inside the try, so that a failure to start is printed as a message and gives a failing
    // status.
    Application application(options.settings);
    // A tool operation wins if a content check is asked for as well.
    if (!options.toolOperation.empty()) return RunTool(options.toolOperation);
    return options.checkContent ? CheckContent() : Play(application, options);
  } catch (const std::exception& failure) {
    return Fail(failure.what());
  }
}

}  // namespace engine
