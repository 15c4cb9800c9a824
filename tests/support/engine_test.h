#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/app/application.h"
#include "engine/engine.h"
#include "support/temporary_folder.h"

namespace engine {

/// Runs the whole engine headless, with a temporary data folder and an empty scene.
///
/// A fault or a content problem fails the test, unless the test says that it expects it.
class EngineTest : public testing::Test {
 protected:
  EngineTest();
  ~EngineTest() override;

  /// Quits and starts again on the same data folder, with `settings` as they are now.
  void Restart();

  void RunFrames(int count);
  void RunSeconds(double seconds);
  /// Runs until `count` more physics steps have passed.
  void RunSteps(int count);
  /// Answers false when `mostSeconds` pass before the condition holds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double mostSeconds = 10);

  /// Adds a file, such as "templates/crate.json", in front of the shipped content. Write it before its first use.
  void WriteContent(const std::string& file, std::string_view text);
  /// Builds one object entry, written as in a template file, into the active scene.
  Ref<SceneObject> Spawn(std::string_view json);
  /// Loads a scene singly, and runs the frame that does it.
  void OpenScene(std::string_view name);

  ApplicationSettings settings;
  double framesPerSecond = 60;
  int expectedFaults = 0;
  bool expectContentProblems = false;

 private:
  void StopApplication();

  TemporaryFolder _folder;
  std::optional<Application> _application;
  int _faults = 0;
  std::string _faultSummary;
  int _spawned = 0;
};

}  // namespace engine
