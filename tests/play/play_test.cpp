/*
 * Drives the running game as a player would, through pads, keys and clicks, and reads back scenes,
 * text, sounds, bots and frame costs for play tests. Scene helpers load a world and wait until
 * loading ends; joining helpers then press buttons and hand back what the player manager holds.
 * Because input takes effect over frames, steps are spaced by waits on text or by short runs of
 * game time. Fatal assertions leave just the helper they stand in, so a calling test goes on
 * unless it checks for failure itself.
 */
#include "play/play_test.h"

#include <set>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "game/avatar/avatar.h"
#include "game/avatar/entities/avatar_instance_spawner.h"
#include "game/camera/player_camera_component.h"
#include "game/core/scenes/scene_loading.h"
#include "game/core/scenes/scene_navigator.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/npc/bots/bot.h"
#include "game/npc/bots/bot_creation.h"
#include "game/npc/bots/bot_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/save/save_system.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {

// A name that cannot be loaded stops here, before navigation. The single frame lets a requested
// load get under way, as the wait would end at once if IsLoading were still false.
void Play::EnterScene(std::string_view name) {
  ASSERT_TRUE(World::CanLoadScene(name)) << name;
  zvSceneNavigator::GoToScene(name);
  RunFrames(1);
  WaitUntilLoaded();
}

// Each wait for text confirms that a page is up before the next press, so a missed page fails at
// its own step and not at the final scene check.
void Play::EnterThePartyRoom(TestPad& pad) {
  OpenScene("ZQ_Title_Screen");
  ASSERT_TRUE(WaitForText("Press any button or tap to start"));
  Press(pad, Control::Action2);
  ASSERT_TRUE(WaitForText("Play Game"));
  Press(pad, Control::DPadRight);
  Press(pad, Control::Action1);
  ASSERT_TRUE(WaitForText("Connect 2 controllers to play!"));
  Press(pad, Control::DPadDown);
  Press(pad, Control::Action1);
  RunSeconds(1);
  WaitUntilLoaded();
  ASSERT_EQ(zvSceneNavigator::ActiveSceneName(), "Character_Select_Core");
}

// Counts sources, not clips: the same clip playing on two sources at once gives 2, and silence
// gives 0. A source may have no clip, hence the null test before the name is read.
int Play::Heard(std::string_view clip) {
  int playing = 0;
  for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>())
    if (source->IsPlaying() && source->clip && source->clip->Name() == clip) ++playing;
  return playing;
}

void Play::EnterTown() {
  zvSaveSystem::SetPlatformDefaults();
  EnterScene(zvSceneNavigator::voveriz());
}

// An empty world means the town. Gives null unless exactly one player has joined, so callers need
// to check the result before using the avatar.
Ref<zvAvatar> Play::PickTheGreenFrogByKeys(const Vec3& at, const Quat& rotation, std::string_view world) {
  if (world.empty()) {
    EnterTown();
  } else {
    zvSaveSystem::SetPlatformDefaults();
    EnterScene(world);
  }
  // Set after the platform defaults, which could otherwise overwrite it.
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  RunFrames(2);
  Find("green frog's home")->SetPose(at, rotation);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  const auto& players = zvPlayerManagement::Instance()->players;
  return players.Count() == 1 ? players[0]->avatar : nullptr;
}

// Collects the objects that limiters govern, then keeps the bots whose spawner sits at or below
// one of them. Bots with no spawner or no avatar are left out.
List<Ref<zvBot>> Play::Population() {
  List<Ref<SceneObject>> populations;
  for (const Ref<zvBotLimiter>& limiter : FindAllInScenes<zvBotLimiter>()) {
    populations.Add(limiter->limiterParent ? limiter->limiterParent : limiter->Owner());
  }
  const auto ofThePopulation = [&](const Ref<zvBot>& bot) {
    if (!bot->instanceSpawner) return false;
    // The climb starts at the spawner's own object, so a limiter on that very object counts too.
    for (Ref<SceneObject> object = bot->instanceSpawner->Owner(); object; object = object->Parent()) {
      if (populations.Contains(object)) return true;
    }
    return false;
  };
  List<Ref<zvBot>> bots;
  const Ref<zvBotManager> manager = zvBotManager::instance();
  if (!manager) return bots;
  for (const auto& [id, bot] : manager->botsById) {
    if (bot->hasAvatar() && ofThePopulation(bot.get())) bots.Add(bot.get());
  }
  return bots;
}

// Returns whoever has joined, without checking that there are two; the count is for the caller to
// test.
List<Ref<zvPlayer>> Play::JoinTwoByPads(TestPad (&pads)[2]) {
  zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
  Find("plinths")->SetActive(false);
  RunFrames(2);
  for (TestPad& pad : pads) {
    Press(pad, Control::Action1);
    RunSeconds(0.5);
  }
  return zvPlayerManagement::Instance()->players;
}

void Play::OpenTheTravelPage() {
  Press(Key::Escape);
  RunSeconds(0.4);
  Press(Key::RightArrow);
  Press(Key::RightArrow);
  Press(Key::Return);
  RunSeconds(0.4);
}

// False means an awaited text never showed. True means the click on the settings entry was made,
// not that its page has opened.
bool Play::OpenAllTheSettingsByThePhone() {
  Press(Key::Escape);
  RunSeconds(0.4);
  // Up to the top row of the page above the dock, where Up stays; Leave is the middle of the second row.
  for (int row = 0; row < 4; ++row) {
    Press(Key::UpArrow);
    RunSeconds(0.35);
  }
  Press(Key::DownArrow);
  RunSeconds(0.35);
  Press(Key::RightArrow);
  RunSeconds(0.35);
  Press(Key::Return);
  RunSeconds(0.4);
  if (!WaitForText("Main menu")) return false;
  Press(Key::DownArrow);
  Press(Key::Return);
  WaitUntilLoaded();
  if (!WaitForText("ALL SETTINGS")) return false;
  ClickText("ALL SETTINGS");
  return true;
}

// Places are counted from the entry selected at the start: 0 confirms that entry, 2 moves down
// twice and then confirms.
void Play::GoDownTheTravelPage(int places) {
  RunSeconds(0.35);  // Past the calm that follows the page's freeze.
  for (int down = 0; down < places; ++down) {
    Press(Key::DownArrow);
    RunSeconds(0.2);
  }
  Press(Key::Return);
}

void Play::LookWithinTheBudget(std::string_view prefix, std::span<const Viewpoint> views) {
  if (const auto overview = Find("overview camera")) overview->SetActive(false);
  // The world as a player who has joined sees it: while nobody plays, the join sign stands in the middle of every
  // view a moment after the world has loaded, so Jump joins first. A cut-away camera then takes the whole screen, as
  // the game's own do.
  if (RunUntil([] { return Sees("Jump To Join"); }, 2)) {
    Press(Key::Space);
    // Where the game wants more players than one (a party's arena), the sign stays, as each player sees it.
    static_cast<void>(RunUntil([] { return !Sees("Jump To Join"); }, 1));
  }
  const auto camera = Spawn(R"({"template": "camera/movie"})");
  camera->Get<zvMovieCameraComponent>()->ActivateMovieCamera();
  for (const Viewpoint& view : views) {
    camera->SetPose(view.at, FromEuler(view.pitch, view.yaw, 0));
    RunSeconds(0.5);
    Picture(fmt::format("{}_{}", prefix, view.name));
    const FrameCost cost = Graphics::Get().LastCost();
    fmt::print("{:>16}: {:>3} draw calls, {:>6} triangles; shadows {:>3} and {:>6}\n", view.name, cost.drawCalls,
               cost.triangles, cost.shadowDrawCalls, cost.shadowTriangles);
    // Expectations, not assertions, so one costly view still lets the rest be measured and the
    // camera be destroyed.
    EXPECT_LE(cost.triangles, kMostTrianglesInAView) << view.name;
    EXPECT_LE(cost.drawCalls, kMostDrawCallsInAView) << view.name;
  }
  Destroy(camera);
}

void Play::WaitUntilLoaded() {
  ASSERT_TRUE(RunUntil([] { return !zvSceneLoading::IsLoading(); }, 30));
}

bool Play::WalkTheKeysToward(const std::function<Vec3()>& at, const Vec3& target, const std::function<bool()>& done,
                             double seconds) {
  return WalkTheKeysToward(
      at, [&] { return target; }, done, seconds);
}

// Steers relative to the camera with up to two keys, choosing afresh at each check, so a moving
// target or a turning camera is followed. A target 45 degrees to the side of D has sine and cosine
// 0.71, so W and D are held; at 10 degrees the sine is 0.17, so W alone is.
bool Play::WalkTheKeysToward(const std::function<Vec3()>& at, const std::function<Vec3()>& target,
                             const std::function<bool()>& done, double seconds) {
  constexpr float kOneWay = 0.38f;  // Sine of 22.5 degrees: nearer than that to a key's way, the key is held.
  const Ref<Camera> camera = Camera::Main();
  std::set<Key> held;
  // Sends only the differences: going from W and D to W releases D and leaves W down without a
  // second press.
  const auto hold = [&](std::set<Key> keys) {
    for (const Key key : held) {
      if (!keys.contains(key)) KeyUp(key);
    }
    for (const Key key : keys) {
      if (!held.contains(key)) KeyDown(key);
    }
    held = std::move(keys);
  };
  const bool reached = RunUntil(
      [&] {
        if (done()) return true;
        // Multiplying by (1, 0, 1) drops height, so a slope or a tilted camera does not bend the
        // heading.
        const float angle =
            Radians(SignedAngle(camera->Owner()->Forward() * Vec3(1, 0, 1), (target() - at()) * Vec3(1, 0, 1), kUp));
        std::set<Key> keys;
        if (std::cos(angle) > kOneWay) keys.insert(Key::W);
        if (std::cos(angle) < -kOneWay) keys.insert(Key::S);
        if (std::sin(angle) > kOneWay) keys.insert(Key::D);
        if (std::sin(angle) < -kOneWay) keys.insert(Key::A);
        hold(std::move(keys));
        return false;
      },
      seconds);
  // Runs on arrival and on timeout alike, so no key stays down into the test's next step.
  hold({});
  return reached;
}

}  // namespace game
