// What the soak's watch sees of the townsfolk: the quarters walked into, townsfolk felled by a car that a frog drives,
// the shipping container opened by the crowbar, and the townsfolk and scene components that the town holds every few
// minutes, which must stay level over a run.

#include <fmt/format.h>

#include "game/core/scenes/scene_navigator.h"
#include "game/legacy/unlock_shipping_container.h"
#include "game/npc/town/npc_light_controller.h"
#include "watch.h"

namespace soak {
namespace {

constexpr int kFramesPerSecond = 60;
/// Within this of a quarter's middle, over the ground, a frog is in the quarter; it has left once beyond the second.
constexpr float kInTheQuarter = 25;
constexpr float kOutOfTheQuarter = 40;
/// A townsperson that falls within this of a frog seated in a car was driven into.
constexpr float kStruckByTheCar = 8;
/// Game minutes between two looks at the town's townsfolk and components.
constexpr int kMinutesBetweenLevels = 5;
/// Seconds after the town comes before it is counted.
constexpr int kSettled = 30;
constexpr Activity kQuarterVisits[] = {Activity::HighStreet, Activity::Shore, Activity::Park};

float FlatDistance(const Vec3& from, const Vec3& to) { return Length(Vec3(to.x - from.x, 0, to.z - from.z)); }

}  // namespace

void Watch::LookAtTheTownsfolk() {
  // The townsfolk are counted once the town has stood a while after it came, its districts all made.
  if (_levelScene != _scene) {
    _levelScene = _scene;
    _levelSceneSince = _frames;
  }
  if (!game::zvSceneNavigator::IsVoveriz(_scene)) return;
  for (size_t quarter = 0; quarter < std::size(kQuarters); ++quarter) {
    const auto within = [&](float reach) {
      return std::ranges::any_of(_frogsAt,
                                 [&](const Vec3& frog) { return FlatDistance(frog, kQuarters[quarter]) < reach; });
    };
    if (!_inQuarter[quarter] && within(kInTheQuarter)) {
      _inQuarter[quarter] = true;
      Count(kQuarterVisits[quarter]);
    } else if (_inQuarter[quarter] && !within(kOutOfTheQuarter)) {
      _inQuarter[quarter] = false;
    }
  }
  std::vector<Vec3> drivers;
  for (const auto& [player, seen] : _players) {
    if (seen.seated && seen.at) drivers.push_back(*seen.at);
  }
  // A look every tenth of a second: a townsperson lies in its ragdoll for seconds once felled.
  if (_frames % 6 == 0) {
    for (const auto& townsperson : FindAllInScenes<game::zvNPCLightController>()) {
      const bool down = townsperson->IsRagdoll();
      const auto [was, isNew] = _townsfolkDown.try_emplace(townsperson.Get(), down);
      if (!isNew && down && !was->second) {
        const Vec3 at = townsperson->Owner()->Position();
        if (std::ranges::any_of(drivers, [&](const Vec3& driver) { return Distance(driver, at) < kStruckByTheCar; })) {
          Count(Activity::IntoTownsfolk);
        }
      }
      was->second = down;
    }
  }
  if (_frames % kFramesPerSecond == 0) {
    for (const auto& container : FindAllInScenes<game::zvUnlockShippingContainer>()) {
      const auto [was, isNew] = _containersShut.try_emplace(container.Get(), container->isLocked);
      if (!isNew && was->second && !container->isLocked) Count(Activity::Container);
      was->second = container->isLocked;
    }
  }
  const int minute = _frames / (60 * kFramesPerSecond);
  const bool due = _levels.empty() ? minute >= 1 : minute >= _levels.back().minute + kMinutesBetweenLevels;
  if (due && _frames % kFramesPerSecond == 0 && _frames - _levelSceneSince > kSettled * kFramesPerSecond) {
    _levels.push_back({minute, static_cast<int>(FindAllInScenes<game::zvNPCLightController>(Inactive::Include).Count()),
                       static_cast<int>(FindAllInScenes<Component>(Inactive::Include).Count())});
  }
}

std::string Watch::TownsfolkReport() const {
  if (_levels.empty()) return fmt::format("{:>18} never in the town after its first minute\n", "townsfolk");
  std::string townsfolk, components;
  for (const Level& level : _levels) {
    townsfolk += fmt::format("{}{} {}", townsfolk.empty() ? "" : ", ", level.minute, level.townsfolk);
    components += fmt::format("{}{} {}", components.empty() ? "" : ", ", level.minute, level.components);
  }
  return fmt::format("{:>18} in the town by the minute: {}\n{:>18} in the town by the minute: {}\n", "townsfolk",
                     townsfolk, "scene components", components);
}

}  // namespace soak
