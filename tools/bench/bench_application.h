#pragma once

#include "engine/app/application.h"
#include "support/temporary_folder.h"

namespace engine {

/// The whole engine, headless, on a data folder that goes with it.
class BenchApplication {
 public:
  void RunFrame(double seconds = 1.0 / 60) { _application.RunFrame(seconds); }

 private:
  TemporaryFolder _folder;
  Application _application{{.dataFolder = _folder.Path()}};
};

}  // namespace engine
