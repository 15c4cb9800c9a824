/*
 * Builds the engine's subsystems in order of dependence and drives them through each frame.
 * RunFrame begins with the clock and the input, runs as many physics steps as the clock asks for,
 * and goes on to the hooks, the drawing and the end-of-frame work. Shutdown empties the world
 * while the other subsystems still stand.
 */
#include "engine/app/application.h"

#include "engine/app/log.h"
#include "engine/app/screen.h"
#include "engine/audio/audio.h"
#include "engine/canvas/canvas_system.h"
#include "engine/content/content.h"
#include "engine/input/input.h"
#include "engine/math/random.h"
#include "engine/navigation/navigation.h"
#include "engine/object/clock.h"
#include "engine/object/routine_runner.h"
#include "engine/object/scheduler.h"
#include "engine/object/static.h"
#include "engine/object/world.h"
#include "engine/physics/physics.h"
#include "engine/render/graphics.h"
#include "engine/storage/preferences.h"

namespace engine {

/// Each may use those above it as it starts and ends. All objects and assets are gone before the first one ends.
struct Application::Subsystems {
  explicit Subsystems(const ApplicationSettings& applicationSettings) : settings(applicationSettings) {}

  // Refers to the application's own copy, which outlives this. It stands first because members
  // start in the order declared, and several below read it.
  const ApplicationSettings& settings;

  Clock clock;
  Preferences preferences{settings.dataFolder / "preferences.txt"};
  Content content{settings.contentFolders};
  Screen screen{settings};
  Graphics graphics;
  Audio audio{settings.headless ? AudioOutput::None : AudioOutput::Speakers};
  Input input;
  CanvasSystem canvases;
  Physics physics;
  Navigation navigation;
  World world;
};

std::vector<std::filesystem::path> ApplicationSettings::ShippedContent() {
  std::error_code ignored;
  // A program at /usr/bin/x leads to a folder below /usr/share. If the link cannot be read, the
  // path is empty and the result is relative to the working directory.
  const auto data =
      std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path() / "share/voveriz";
  return {data / "content", data / "art"};
}

Application::Application(ApplicationSettings settings) : _settings(std::move(settings)) {
  // An ordinary day, on which no season is on.
  constexpr DateTime kHeadlessDate{.year = 2025, .month = 6, .day = 11, .hour = 12};

  std::error_code ignored;  // Whatever is saved later reports its own failure.
  std::filesystem::create_directories(_settings.dataFolder, ignored);
  ConfigureLog({.file = _settings.dataFolder / "voveriz.log", .verbose = _settings.verbose});
  StaticBase::ResetAll();
  SeedRandom(_settings.seed);
  // Comes after the data folder, the log and the seed, so that the subsystems find all three in
  // place as they start.
  _subsystems = std::make_unique<Subsystems>(_settings);
  _settings.headless ? Clock::SetDate(kHeadlessDate) : Clock::SetDateFromSystem();
}

Application::~Application() {
  // This is the second call when Play has already made one, so World::Shutdown has to bear being
  // run twice.
  Shutdown();
  StaticBase::ResetAll();
  _subsystems.reset();
}

void Application::Shutdown() {
  _quitting = true;
  _subsystems->world.Shutdown();
}

void Application::RunFrame(double realSeconds) {
  Subsystems& the = *_subsystems;
  Scheduler& phases = the.world.GetScheduler();
  RoutineRunner& routines = the.world.Routines();

  the.clock.BeginFrame(realSeconds);
  the.screen.BeginFrame();
  the.input.BeginFrame();
  phases.StartWaiting();

  while (the.clock.NextStep()) RunPhysicsStep();
  the.physics.Interpolate();

  phases.Run<Hook::Frame>();
  routines.Resume(RoutineRunner::Moment::AfterFramePhase);
  the.navigation.Update();
  phases.Run<Hook::Animate>();

  the.canvases.Settle();
  phases.Run<Hook::LateFrame>();
  // The solvers follow the Animate and LateFrame hooks, so that they bend the pose of this frame
  // and not of the last.
  phases.Run<Hook::SolveIK>();
  phases.Run<Hook::PostIK>();

  the.canvases.Settle();
  the.graphics.RunFrame();
  routines.Resume(RoutineRunner::Moment::EndOfFrame);
  the.world.EndFrame();
  the.audio.Update(realSeconds);
  the.preferences.Flush();
}

void Application::RunPhysicsStep() {
  Subsystems& the = *_subsystems;
  // Input begins anew for each step as well as for each frame, as one frame may run no step or
  // several.
  the.input.BeginStep();
  the.physics.BeginStep();
  the.world.GetScheduler().Run<Hook::PhysicsStep>();
  the.physics.Step();
  the.world.Routines().Resume(RoutineRunner::Moment::AfterPhysicsStep);
}

}  // namespace engine
