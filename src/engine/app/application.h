#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/object/service.h"

namespace engine {

/// How an application is set up.
struct ApplicationSettings {
  /// The content and art that were built or installed beside this program.
  static std::vector<std::filesystem::path> ShippedContent();

  std::vector<std::filesystem::path> contentFolders = ShippedContent();
  std::filesystem::path dataFolder;  ///< Saves, preferences and the log.
  int width = 1280;
  int height = 720;
  /// No window and no sound device, a fixed date, and nothing drawn unless a screenshot asks.
  bool headless = true;
  uint64_t seed = 0;
  bool verbose = false;
};

/// One life of the engine: it owns every subsystem, and runs them in the order of a frame.
class Application : public Service<Application> {
 public:
  /// Starts with an empty scene.
  explicit Application(ApplicationSettings settings);
  ~Application();

  const ApplicationSettings& Settings() const { return _settings; }
  const std::filesystem::path& DataFolder() const { return _settings.dataFolder; }

  /// Runs one frame, `realSeconds` after the last.
  void RunFrame(double realSeconds);

  /// Asks whoever runs the frames to stop after this one.
  void Quit() { _quitting = true; }
  bool IsQuitting() const { return _quitting; }
  /// Runs Quitting and destroys all objects, as the destructor would; afterwards the fault count is final.
  void Shutdown();

 private:
  struct Subsystems;

  void RunPhysicsStep();

  ApplicationSettings _settings;
  std::unique_ptr<Subsystems> _subsystems;
  bool _quitting = false;
};

}  // namespace engine
