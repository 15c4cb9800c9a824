#include "game/legacy/scene_hopper.h"

#include "engine/app/application.h"
#include "game/core/platform/device_settings.h"
#include "game/legacy/scene_navigator.h"
#include "game/players/player.h"
#include "game/players/player_management.h"

namespace game::zvDepreciated {

namespace {

/// A bound hop to a scene that this build lacks would leave the player on the hop's loading scene.
void CheckHopTarget(Reader& reader, const Value& argument) {
  if (!World::CanLoadScene(argument.AsText()))
    reader.Problem(fmt::format("no scene \"{}\" to hop to", argument.AsText()));
}

}  // namespace

ZV_DESCRIBE(SceneHopper, "zvDepreciated") {
  ZV_FIELDS(myDelay, useDelay, lastSceneSelected, nextScene, loadingScreen);
  describe.AddOperation("QueueNextScene", static_cast<void (Self::*)(const std::string&)>(&Self::QueueNextScene));
  describe.CheckArgument("QueueNextScene", &CheckHopTarget);
  ZV_OPERATIONS(TimeToGo, GoSelected);
  ZV_SHARED_INSTANCE(DefaultCenter);
}
ZV_DESCRIBE(SceneHopperHelper, "zvDepreciated") {}
ZV_DESCRIBE(SceneHopperBegin, "zvDepreciated") { ZV_FIELDS(loadFirstLevel); }
ZV_DESCRIBE(ExitDisclaimerScene, "zvDepreciated") {}
ZV_DESCRIBE(zvLoadingScene, "zvDepreciated") {}
ZV_DESCRIBE(GoExit, "zvDepreciated") { ZV_FIELDS(cnt); }
ZV_DESCRIBE(GoMainScene, "zvDepreciated") {}

namespace {

Static<Ref<SceneHopper>> defaultCenter;
constexpr std::string_view kNavigation = "navigation";

}  // namespace

// The hopper.

Ref<SceneHopper> SceneHopper::DefaultCenter() {
  if (*defaultCenter) return *defaultCenter;
  // Made on its own object, it becomes the shared one and is kept as it is created.
  return SceneObject::Create(std::string(kObjectName))->Add<SceneHopper>();
}

void SceneHopper::Created() {
  if (*defaultCenter) return;
  *defaultCenter = this;
  // Only the hopper's own object is kept, not the managers that it may have been placed among.
  if (Owner()->Parent()) Owner()->SetParent(nullptr);
  World::Get().KeepAcrossLoads(Owner());
}

void SceneHopper::Destroyed() {
  if (*defaultCenter == this) *defaultCenter = nullptr;
}

void SceneHopper::QueueNextScene(const std::string& scene) {
  nextScene = scene;
  useDelay = false;
  lastSceneSelected = World::Get().ActiveScene()->Name();
  World::Get().LoadScene(loadingScreen);
}

void SceneHopper::QueueNextScene(const std::string& scene, float delay) {
  QueueNextScene(scene);
  useDelay = true;
  myDelay = delay;
}

void SceneHopper::TimeToGo() { Start(WaitAndGo(useDelay ? myDelay : kDefaultDelay)); }

Routine SceneHopper::WaitAndGo(float seconds) {
  co_await Seconds(seconds);
  GoSelected();
}

void SceneHopper::GoSelected() { World::Get().LoadScene(nextScene); }

// The scenes' own.

void SceneHopperHelper::Started() { SceneHopper::DefaultCenter()->TimeToGo(); }

void SceneHopperBegin::Started() { CallLater("goStart", 0.3f); }

void ExitDisclaimerScene::Frame() {
  const auto player = zvPlayerManagement::GetUniversalPlayer();
  if (player && player->Actions && player->Actions->Menu.WasPressed()) World::Get().LoadScene(kNavigation);
}

void zvLoadingScene::Started() { Start(BeginLoad()); }

Routine zvLoadingScene::BeginLoad() {
  SceneNavigator::GetInstance()->loadingSceneComplete();
  co_await NextFrame();
}

void GoExit::Frame() {
  if (++cnt > kFrames) Application::Get().Quit();
}

void GoMainScene::Started() { Start(GoVoveriz()); }

Routine GoMainScene::GoVoveriz() {
  co_await Seconds(kSeconds);
  zvDeviceSettings::Device();
  World::Get().LoadScene(kNavigation);
}

}  // namespace game::zvDepreciated
