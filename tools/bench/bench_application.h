#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/application.h"

namespace engine {

/// The whole engine, headless, on a data folder that goes with it.
class BenchApplication {
 public:
  BenchApplication() {
    std::string folder = std::filesystem::temp_directory_path() / "voveriz-bench-XXXXXX";
    if (!mkdtemp(folder.data())) throw std::system_error(errno, std::generic_category(), folder);
    _application.emplace(ApplicationSettings{.dataFolder = folder});
  }

  ~BenchApplication() {
    const std::filesystem::path folder = _application->DataFolder();
    _application.reset();
    std::filesystem::remove_all(folder);
  }

  void RunFrame(double seconds = 1.0 / 60) { _application->RunFrame(seconds); }

 private:
  std::optional<Application> _application;
};

}  // namespace engine
