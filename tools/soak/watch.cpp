#include "watch.h"

#include <fmt/format.h>

#include "engine/object/fault.h"
#include "engine/object/world.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/frog/player/frog_data.h"
#include "game/frog/player/frog_manager.h"
#include "game/frog/player/frog_placement.h"
#include "game/frog/player/frog_starter.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/avatar_prop_manager.h"
#include "game/props/carried/switch_pad.h"
#include "game/props/prop_item.h"
#include "game/ui/ui_display.h"
#include "game/weapons/guns/gun_system.h"
#include "support/visible_text.h"

namespace soak {
namespace {

constexpr int kFramesPerSecond = 60;
/// A frog that has gone this far has got somewhere.
constexpr float kProgress = 2;

constexpr std::string_view kNames[] = {"reached the town",
                                       "reached the room",
                                       "picked a frog",
                                       "fell",
                                       "carried",
                                       "shot",
                                       "drove",
                                       "sat",
                                       "pressed a pad",
                                       "used the phone",
                                       "died",
                                       "unplugged a pad",
                                       "left the town",
                                       "quit the game"};
static_assert(std::size(kNames) == static_cast<size_t>(Activity::kCount));

bool IsFinite(const Vec3& point) { return std::isfinite(point.x) && std::isfinite(point.y) && std::isfinite(point.z); }

/// The older frog that the player drives, alive or dead, or none.
Ref<game::zvFrogData> OlderFrogOf(const Ref<game::zvPlayer>& player) {
  const auto registry = FindInScenes<game::zvDepreciated::zvFrogManager>(Inactive::Include);
  if (!registry) return nullptr;
  for (const auto* list : {&registry->playerFrogs, &registry->deadPlayers}) {
    for (const Ref<game::zvFrogData>& frog : *list) {
      if (frog && frog->player == player) return frog;
    }
  }
  return nullptr;
}

/// Who plays, and with what.
std::string Players() {
  std::string players;
  if (!game::zvPlayerManagement::IsFound()) return players;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (!player) continue;
    players += fmt::format("player {} on {}{}{}{}\n", player->identity, player->deviceName(),
                           player->hasAvatar() ? " with a frog" : "", player->disconnected ? ", disconnected" : "",
                           player->inSelection ? ", choosing" : "");
  }
  return players;
}

std::string Screen() {
  std::string screen;
  for (const VisibleText& text : VisibleTexts()) screen += text.text + "\n";
  return screen;
}

}  // namespace

void Watch::Begin() {
  _players.clear();
  _scene.clear();
  _anyFrog = false;
  Progressed();
}

std::string Watch::Report() const {
  std::string report;
  for (size_t activity = 0; activity < _counts.size(); ++activity) {
    report += fmt::format("{:>18} {}\n", kNames[activity], _counts[activity]);
  }
  constexpr std::string_view kSituations[] = {"away", "waiting", "on foot", "limp", "seated", "phone"};
  long long all = 0;
  for (const long long frames : _frameCounts) all += frames;
  report += fmt::format("{:>18}", "minutes");
  for (size_t situation = 0; situation < _frameCounts.size(); ++situation) {
    report += fmt::format(" {} {:.1f}", kSituations[situation], _frameCounts[situation] / 3600.0);
  }
  return report + "\n";
}

void Watch::Progressed() { _framesSinceProgress = 0; }

std::optional<std::string> Watch::Look() {
  ++_frames;
  ++_framesSinceProgress;
  if (FaultCount() > 0) return fmt::format("a fault:\n{}", FaultSummary());

  const std::string scene = World::Get().ActiveScene()->Name();
  if (scene != _scene) {
    const bool wasInTown = game::zvSceneNavigator::IsVoveriz(_scene);
    const bool inTown = game::zvSceneNavigator::IsVoveriz(scene);
    if (inTown && !wasInTown) Count(Activity::Town);
    if (FindInScenes<game::zvFrogStarter>()) Count(Activity::Room);
    if (wasInTown && !inTown) Count(Activity::Leave);
    _scene = scene;
    _players.clear();
    _pads.clear();
    _anyFrog = false;
    Progressed();
  }
  if (auto failure = LookAtPlayers()) return failure;
  LookAtPads();
  Situation situation = game::zvSceneNavigator::IsVoveriz(scene) ? Situation::Waiting : Situation::Away;
  if (_anyFrog) situation = _situation;
  ++_frameCounts[static_cast<size_t>(situation)];

  if (!_anyFrog && _frames % kFramesPerSecond == 0) {
    // Without a frog to move, a way on shows as a change on the screen.
    std::string screen = Screen();
    if (screen != _screen) {
      _screen = std::move(screen);
      Progressed();
    }
  }
  if (_framesSinceProgress > kMostSecondsStuck * kFramesPerSecond) {
    return fmt::format("no way on for {} s in {}, with\n{}{}the screen showing:\n{}", kMostSecondsStuck, scene,
                       Players(), _frogs, Screen());
  }
  return std::nullopt;
}

std::optional<std::string> Watch::LookAtPlayers() {
  if (!game::zvPlayerManagement::IsFound()) return std::nullopt;
  bool anyFrog = false;
  bool situated = false;  // The first frog tells the situation.
  std::string frogs;
  for (const Ref<game::zvPlayer>& player : game::zvPlayerManagement::Instance()->players) {
    if (!player) continue;
    Seen& seen = _players[player->identity];
    const bool phone = game::zvUIDisplay::IsPhoneOpen(player);
    Vec3 at;
    std::string state;
    Seen now;
    if (const Ref<game::zvAvatar> frog = player->avatar; frog && frog->controllerManager()) {
      at = frog->controllerManager()->GetCorePosition();
      state = frog->controllerManager()->activeControllerName;
      const auto props = frog->propManager();
      now = {.limp = frog->isLimp(),
             .dead = frog->isDead(),
             .seated = frog->isSeated(),
             .phone = phone,
             .carries = props && !props->carriedItems().IsEmpty(),
             .lastShot = seen.lastShot};
      if (now.carries) {
        for (const auto& item : props->carriedItems()) {
          const auto gun = item ? item->GetInChildren<game::zvGunSystem>() : nullptr;
          if (gun && gun->lastShot > now.lastShot) now.lastShot = gun->lastShot;
        }
      }
    } else if (const Ref<game::zvFrogData> older = OlderFrogOf(player)) {
      at = older->GetLocation();
      state = EnumName(older->GetMovementState());
      const bool locked = older->IsLocked();
      const auto placement = older->GetPlayerPlacement();
      now = {.limp = older->GetMovementState() == game::zvFrogMovementState::RAGDOLL,
             .dead = older->isKilled,
             .sits = locked && placement && placement != older->startPlacement,
             .phone = phone,
             .carries = older->IsHoldingSomething(),
             .lastShot = seen.lastShot};
    } else {
      seen = {};
      continue;
    }
    if (auto failure = LookAtFrog(player->identity, seen, at, state, now)) return failure;
    // Someone who plays on with any frog has a way on.
    anyFrog = true;
    frogs += fmt::format("player {}'s frog as {} near ({:.1f}, {:.1f}, {:.1f}){}\n", player->identity, state,
                         seen.anchor->x, seen.anchor->y, seen.anchor->z, phone ? ", the phone open" : "");
    if (!situated) {
      situated = true;
      _situation = now.phone                ? Situation::Phone
                   : now.seated || now.sits ? Situation::Seated
                   : now.limp || now.dead   ? Situation::Limp
                                            : Situation::OnFoot;
    }
  }
  _anyFrog = anyFrog;
  _frogs = std::move(frogs);
  return std::nullopt;
}

std::optional<std::string> Watch::LookAtFrog(int player, Seen& seen, const Vec3& at, const std::string& state,
                                             Seen now) {
  if (!IsFinite(at)) return fmt::format("player {}'s frog is at no number, as {}", player, state);
  if (at.y < kUnderTheWorld) {
    return fmt::format("player {}'s frog is under the world, at ({:.1f}, {:.1f}, {:.1f}) as {}", player, at.x, at.y,
                       at.z, state);
  }
  if (!seen.anchor) Count(Activity::Join);
  now.anchor = seen.anchor;
  if (!now.anchor || Distance(*now.anchor, at) > kProgress) {
    now.anchor = at;
    Progressed();
  }
  if (now.limp && !seen.limp && !now.dead) Count(Activity::Fall);
  if (now.dead && !seen.dead) Count(Activity::Death);
  if (now.seated && !seen.seated) Count(Activity::Drive);
  if (now.sits && !seen.sits) Count(Activity::Sit);
  if (now.phone && !seen.phone) Count(Activity::Phone);
  if (now.carries && !seen.carries) Count(Activity::Carry);
  if (now.lastShot > seen.lastShot && seen.lastShot >= 0) Count(Activity::Shot);
  seen = now;
  return std::nullopt;
}

void Watch::LookAtPads() {
  // The pads of a scene are there once it has loaded; a scene without any is looked at again once a second.
  if (_pads.empty() && _frames % kFramesPerSecond == 0) {
    for (const auto& pad : FindAllInScenes<game::zvInteraction::zvSwitchPadDetection>())
      _pads.emplace_back(pad, pad->switchActivated);
  }
  for (auto& [pad, down] : _pads) {
    if (!pad) continue;
    if (pad->switchActivated && !down) Count(Activity::Pad);
    down = pad->switchActivated;
  }
}

}  // namespace soak
