/*
 * Owns the engine application of a test and drives it by hand, frame by frame. The ways of running
 * all end in RunFrames, which hands the engine a fixed 1 / framesPerSecond however long a frame
 * really takes. Stopping adds faults to a sum that outlives a restart, and the destructor compares
 * it with what the test expects.
 */
#include "support/engine_test.h"

#include <cstdlib>
#include <fstream>

namespace engine {

EngineTest::EngineTest() {
  settings.dataFolder = _folder / "data";
  settings.contentFolders.insert(settings.contentFolders.begin(), _folder / "content");
  settings.verbose = std::getenv("VOVERIZ_VERBOSE") != nullptr;
  _application.emplace(settings);
}

EngineTest::~EngineTest() {
  StopApplication();
  EXPECT_EQ(_faults, expectedFaults) << _faultSummary;
}

void EngineTest::StopApplication() {
  // Shutdown comes before the count, so that faults raised while quitting are included. The
  // application goes last because Content is still asked for its problems.
  _application->Shutdown();
  _faults += FaultCount();
  _faultSummary += FaultSummary();
  if (!expectContentProblems) {
    for (const std::string& problem : Content::Get().Problems()) ADD_FAILURE() << problem;
  }
  _application.reset();
}

void EngineTest::Restart() {
  StopApplication();
  _application.emplace(settings);
}

void EngineTest::RunFrames(int count) {
  for (int frame = 0; frame < count; ++frame) _application->RunFrame(1 / framesPerSecond);
}

void EngineTest::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond))); }

void EngineTest::RunSteps(int count) {
  const int last = Clock::StepCount() + count;
  // With the clock stopped no step would pass, and the loop below would never end.
  ASSERT_GT(Clock::Scale(), 0);
  while (Clock::StepCount() < last) RunFrames(1);
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, double mostSeconds) {
  // The condition is tried before the first frame and again after the last: 10 seconds at 60
  // frames a second allow 600 frames.
  for (int frame = 0; !condition(); ++frame) {
    if (frame >= mostSeconds * framesPerSecond) return false;
    RunFrames(1);
  }
  return true;
}

void EngineTest::WriteContent(const std::string& file, std::string_view text) {
  const std::filesystem::path path = _folder / "content" / file;
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

Ref<SceneObject> EngineTest::Spawn(std::string_view json) {
  // A new number for each spawn keeps it from loading the template of an earlier one.
  const std::string path = fmt::format("spawned/{}", ++_spawned);
  WriteContent("templates/" + path + ".json", json);
  return Instantiate(Load<SceneObject>(path));
}

void EngineTest::OpenScene(std::string_view name) {
  ASSERT_TRUE(World::Get().LoadScene(name)) << "no scene " << name;
  RunFrames(1);
}

}  // namespace engine
