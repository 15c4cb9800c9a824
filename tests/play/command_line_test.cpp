/*
 * Runs the built program as a child process and checks its exit status and printed text, since
 * those are what a caller of the command line sees. Each test hands an option string to one shared
 * helper, which gives the run its own data folder and waits for it to end. The tests cover
 * repeatable headless runs, screenshots, error messages and the content check's capped list.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/content/bitmap.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

/// Starts the real program, from another working folder, without a display, and with no saves.
class CommandLine : public EngineTest {
 protected:
  struct Outcome {
    int status;
    std::string output;
  };

  // `options` goes into the shell command unquoted so that it splits into arguments; a caller must
  // quote a path itself, and make it absolute, as the program starts in `/`.
  Outcome Run(std::string_view options) {
    // The link resolves to the running test binary, so `voveriz` must lie in the same folder.
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("voveriz");
    // Counting up before use gives each run in a test a new folder, so nothing saved by one
    // reaches the next.
    const auto data = settings.dataFolder / std::to_string(++_runs);
    const std::string command = fmt::format("cd / && env -u DISPLAY -u WAYLAND_DISPLAY '{}' --data-dir '{}' {} 2>&1",
                                            program.string(), data.string(), options);
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    // `letter` is an int so that EOF stays distinct from a byte of 255. Reading to the end before
    // `pclose` lets the child finish writing.
    for (int letter; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status)) << output;
    return {WEXITSTATUS(status), output};
  }

 private:
  int _runs = 0;
};

TEST_F(CommandLine, OneSeedGivesOneLastLine) {
  const Outcome first = Run("--headless --scene Showroom --seconds 2 --seed 5");
  EXPECT_EQ(first.status, 0);
  // Two seconds make 120 frames, at 60 a second; the anchors allow no other output.
  EXPECT_THAT(first.output, ContainsRegex("^frames=120 faults=0 state=[0-9a-f]{16}\n$"));
  EXPECT_EQ(Run("--headless --scene Showroom --seconds 2 --seed 5").output, first.output);
  // "frames=60" is one character shorter than "frames=120", so cutting at 20 and 21 starts both
  // texts just inside "state=", and only the hashes are compared.
  EXPECT_NE(Run("--headless --scene Showroom --seconds 1 --seed 5").output.substr(20), first.output.substr(21));
}

TEST_F(CommandLine, AScreenshotIsWrittenAndItsCostToldWhenVerbose) {
  const auto file = settings.dataFolder / "portrait.png";
  const Outcome outcome = Run(fmt::format(
      "--headless --scene Showroom --seconds 0.5 --size 180x320 --screenshot '{}' --verbose", file.string()));
  EXPECT_EQ(outcome.status, 0);
  EXPECT_THAT(outcome.output, ContainsRegex("The picture took [1-9][0-9]* draw calls and [1-9][0-9]* triangles"));
  const std::optional<Bitmap> picture = Bitmap::Read(file);
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->width, 180);
  EXPECT_EQ(picture->height, 320);
}

TEST_F(CommandLine, MistakesAreExplained) {
  WriteContent("project.json", "{}");
  WriteContent("templates/bad.json", R"({"layer": "Lava"})");
  const std::pair<std::string, std::string> cases[] = {
      {"--headless --scene Atlantis", "no scene \"Atlantis\"; the scenes are "},
      {"--headless --scene Atlantis", "Showroom, StartUp, V2_MainMenu"},
      {"--headless --seconds abc", "expected a number of seconds from 0 to 10000000, found \"abc\""},
      {"--headless --seconds -1", "found \"-1\""},
      {"--fly", "--fly"},
      {"--size 12", "WxH"},
      {"--seconds 1", "--headless"},
      {"--check-content --content " + settings.contentFolders.front().string(), "templates/bad.json: $.layer"},
  };
  for (const auto& [options, message] : cases) {
    const Outcome outcome = Run(options);
    EXPECT_NE(outcome.status, 0) << options;
    EXPECT_THAT(outcome.output, HasSubstr(message));
  }
}

TEST_F(CommandLine, TheCheckListsAFewHundredProblemsAndCountsTheRest) {
  constexpr int kProblems = 5000;
  std::string children;
  for (int index = 0; index < kProblems; ++index)
    children += fmt::format(R"({}{{"colour{}": 1}})", index ? "," : "", index);
  WriteContent("project.json", "{}");
  WriteContent("templates/many.json", fmt::format(R"({{"children": [{}]}})", children));

  const Outcome outcome = Run("--check-content --content " + settings.contentFolders.front().string());
  EXPECT_NE(outcome.status, 0);
  // Indices 0 to 499 are listed, which leaves 5000 - 500 = 4500 for the closing line.
  EXPECT_THAT(outcome.output,
              HasSubstr("many.json: $.children[499].colour499: unknown field\n... and 4500 more problems\n"));
  EXPECT_THAT(outcome.output, testing::Not(HasSubstr("colour500")));
  EXPECT_THAT(outcome.output, HasSubstr("problems=5000\n"));
}

}  // namespace
}  // namespace engine
