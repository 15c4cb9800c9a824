#include <set>

#include "engine/app/screen.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/faps_desk_avatar_controller.h"
#include "game/body/physiology/avatar_physiology.h"
#include "game/environment/sound/music_channel_manager.h"
#include "game/environment/water/water_manager.h"
#include "game/environment/zones/zone.h"
#include "game/mechanics/doors/switch_components.h"
#include "game/npc/bots/perception_manager.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/spawn_gizmo.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/floppy_disk_ui.h"
#include "game/ui/elements/item_ui_display.h"
#include "game/ui/elements/item_ui_element.h"
#include "game/ui/layers/ui_faps_layer.h"
#include "game/weapons/damage/breakable_object.h"
#include "play/on_foot_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"

namespace game {
namespace {

const Vec3 kHut{26, -0.1f, -199.2f};  ///< The catalogue hut on the promenade, open to the sea.
const Vec3 kBeforeTheCounter = kHut + Vec3(1.2f, 0.1f, -2.3f);
const Vec3 kBeforeTheDesk = kHut + Vec3(-0.6f, 0.1f, -2.2f);
/// From the promenade at the jetty's head up the slope at its foot, past the lamp there, and out along the middle of
/// the deck, over the fish stall's pads and west of the lantern; past the gas bottles along the deck's east half, as
/// the moored motorboat's seats are taken from its west half there by walking into them; to its end west of the
/// telescope.
const std::vector<Vec3> kOutAlongTheJetty{{39.2f, 0.4f, -195.5f}, {39.6f, 0.4f, -200.5f}, {40.1f, 0.4f, -203.5f},
                                          {40.1f, 0.4f, -216.5f}, {40.1f, 0.4f, -219.5f}, {40.1f, 0.4f, -221.5f},
                                          {40.8f, 0.4f, -223.2f}, {40.8f, 0.4f, -226.5f}, {39.3f, 0.4f, -228}};

/// The idea bulb over the frog's head: it has something in view to use.
bool BulbShows(const Ref<zvAvatar>& frog) {
  const auto bulb = frog->physiology()->perceptionManager()->lightBulb;
  return bulb && bulb->isActive;
}

/// A frog on the beach by the catalogue hut, walked by the keys.
class OnTheBeach : public OnFootInTown {
 protected:
  static Vec3 Flat(const Vec3& point) { return point * Vec3(1, 0, 1); }
  /// Walks through the points in turn, each within `near`.
  bool WalkThrough(const std::vector<Vec3>& points, float near = 0.4f) {
    for (const Vec3& point : points) {
      if (WalkTo(point, near)) continue;
      ADD_FAILURE() << fmt::format("stuck at {} on the way to {}", FrogAt(), point);
      Picture("placing_stuck");
      return false;
    }
    return true;
  }
  /// Walks to `before`, then up toward `thing` until the bulb shows that the frog has it in view, as a player walks
  /// up; too close under its edge it is out of view again, and the frog steps back.
  /// Whether the bulb shows with the thing itself in view, not something lying by it.
  bool InView(const Vec3& thing) const {
    return BulbShows(frog) && Distance(Flat(frog->physiology()->GetFocus()), Flat(thing)) < 0.8f;
  }
  void UpUntilTheBulbShows(const Vec3& before, const Vec3& thing) {
    ASSERT_TRUE(WalkTo(before, 0.3f)) << fmt::format("before {}", thing);
    for (int attempt = 0; attempt < 4 && !InView(thing); ++attempt) {
      WalkTheKeysToward([this] { return FrogAt(); }, thing, [&] { return InView(thing); }, 1);
      RunFrames(3);
      if (InView(thing)) break;
      WalkTheKeysToward([this] { return FrogAt(); }, before + (before - thing), [] { return false; }, 0.3);
      RunSeconds(0.4);
    }
  }
  /// Up to a terminal, from `before`, and a press of E.
  void UpToAndPress(const Ref<SceneObject>& terminal, const Vec3& before) {
    UpUntilTheBulbShows(before, terminal->Position());
    Press(Key::E);
    RunSeconds(1);
  }
};

/// The green frog on the sand before the catalogue hut, with a fresh save: no disk is unlocked.
class PlayPlacing : public OnTheBeach {
 protected:
  void SetUp() override { Join(kHut + Vec3(0, 0.15f, -5), FromEuler(0, 0, 0)); }

  Ref<zvFAPSDeskAvatarController> Desk() const { return Find("catalogue hut/seat")->Get<zvFAPSDeskAvatarController>(); }
  Ref<zvSpawnGizmo> Gizmo() const { return Desk()->gizmo; }
  static Ref<zvUIFAPSLayer> Picker() {
    for (const auto& layer : FindAllInScenes<zvUIFAPSLayer>()) {
      if (layer->IsRendering()) return layer;
    }
    return nullptr;
  }
  /// Whether a sound of that clip is heard within so many frames.
  bool HeardWithin(std::string_view clip, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      RunFrames(1);
      for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>())
        if (source->IsPlaying() && source->clip && source->clip->Name() == clip) return true;
    }
    return false;
  }
  static int Placed(std::string_view source) {
    int count = 0;
    for (const auto& info : FindAllInScenes<zvFAPSSpawnInfo>()) count += info->source == source;
    return count;
  }
  bool Shown(const Ref<Renderer>& renderer) const {
    return renderer && renderer->IsEnabled() && renderer->Owner()->IsActive();
  }
  Ref<Renderer> Style(zvGizmoShape shape) const {
    for (const auto& style : Gizmo()->gizmoStyles)
      if (style.shape == shape) return style.display;
    return nullptr;
  }
  void Click(Mouse button = Mouse::Left) {
    MouseDown(button);
    RunFrames(2);
    MouseUp(button);
    RunFrames(2);
  }
  void Tap(Key key) {
    Press(key);
    RunFrames(2);
  }
  static bool OnScreen(const Vec3& point) {
    const Ref<Camera> camera = Camera::Main();
    const Vec3 seen = camera->WorldToViewport(point);
    return seen.z > 0 && seen.x > 0 && seen.x < 1 && seen.y > 0 && seen.y < 1;
  }
  /// Moves the crosshair with the mouse, by eye, until it lies within `near` of `target`, which may move.
  bool SteerTo(const std::function<Vec3()>& target, float near) {
    for (int frame = 0; frame < 600; ++frame) {
      const Vec3 off = Flat(target() - Gizmo()->Owner()->Position());
      if (Length(off) < near) return true;
      MoveMouseBy({std::clamp(-off.x * 6, -15.f, 15.f), std::clamp(-off.z * 6, -15.f, 15.f)});
      RunFrames(1);
    }
    return false;
  }
  void SitAtTheDesk() {
    // Up to the front of the desk, where a player sees what to press, not toward the seat behind it: a frog that comes
    // a little west of the desk's middle slides along its end into the gap and stands behind the desk, where the seat
    // is out of view.
    UpUntilTheBulbShows(kBeforeTheDesk, Find("catalogue hut/sit down")->Position());
    Tap(Key::E);
    RunSeconds(1.5);
    ASSERT_EQ(frog->controllerManager()->activeController, Desk()) << "E sits the frog at the desk";
  }
  void LeaveTheDesk() {
    Tap(Key::E);
    RunSeconds(1.5);
    ASSERT_NE(frog->controllerManager()->activeController, Desk()) << "E leaves the desk";
  }
  /// Takes the starter disk off the counter and sits down at the desk.
  void TakeTheDiskAndSit() {
    ASSERT_TRUE(WalkTo(kBeforeTheCounter, 0.3f)) << "before the counter";
    // Up against the counter, where the disk lies: the frog's touch takes it.
    WalkTheKeysToward([this] { return FrogAt(); }, kBeforeTheCounter + Vec3(0, 0, 1),
                      [] { return zvSavedInformation::IsFAPSDiskUnlocked("crate"); }, 3);
    ASSERT_TRUE(zvSavedInformation::IsFAPSDiskUnlocked("crate")) << "walking into the disk takes it";
    EXPECT_TRUE(WaitForText("UNLOCKED!", 2)) << "and the reward shows it";
    Picture("placing_starter_disk_reward");
    RunSeconds(3);
    SitAtTheDesk();
  }
};

TEST_F(PlayPlacing, PlacingAtTheDesk) {
  EXPECT_FALSE(zvSavedInformation::IsFAPSDiskUnlocked("crate")) << "a fresh save unlocks no disk";
  TakeTheDiskAndSit();
  const auto picker = Picker();
  ASSERT_TRUE(picker) << "the picker opens at the desk";
  EXPECT_EQ(picker->currentLibrary, "All Disks");
  ASSERT_EQ(picker->items.Count(), 3) << "the three boxes";
  EXPECT_EQ(picker->items[0]->assetId(), "crate");
  EXPECT_EQ(Desk()->currentFAPSAssetId(), "crate") << "the first cell is the desk's item";
  EXPECT_EQ(Gizmo()->input().shape, zvGizmoShape::SQUARE) << "the crosshair takes the crate's shape";
  EXPECT_TRUE(Shown(Style(zvGizmoShape::SQUARE)));
  EXPECT_FALSE(Shown(Style(zvGizmoShape::CIRCLE)));
  const Ref<SceneObject> spot = Find("catalogue hut/camera spot");
  EXPECT_LT(Distance(Camera::Main()->Owner()->Position(), spot->Position()), 0.3f)
      << "the view is held above and behind the desk";
  EXPECT_LT(Angle(Camera::Main()->Owner()->Forward(), spot->Forward()), 2.0f) << "looking as the spot does";
  EXPECT_TRUE(Camera::Main()->Owner()->Get<Camera>() && OnScreen(Gizmo()->Owner()->Position()))
      << "the crosshair is in view";
  Picture("placing_desk_picker");
  for (const auto& [width, height] : {std::pair(800, 480), {480, 800}}) {
    Screen::SetResolution(width, height, false);
    RunFrames(3);
    Picture(fmt::format("placing_desk_picker_{}", width));
  }
  Screen::SetResolution(1280, 720, false);
  RunFrames(3);

  // The mouse moves the crosshair over the sand: to the right of the view is the hut's west (-x), up is out to sea.
  const Vec3 start = Gizmo()->Owner()->Position();
  for (int frame = 0; frame < 20; ++frame) {
    MoveMouseBy({12, 12});
    RunFrames(1);
  }
  RunFrames(2);
  const Vec3 moved = Gizmo()->Owner()->Position();
  EXPECT_LT(moved.x, start.x - 1) << "right moves it right in the view";
  EXPECT_LT(moved.z, start.z - 1) << "up moves it away";
  EXPECT_TRUE(Find("catalogue hut/placement zone")->Get<zvZone>()->IsValid(moved));
  // Pushed far past the zone's edge, it stops at the edge.
  for (int frame = 0; frame < 90; ++frame) {
    MoveMouseBy({40, 0});
    RunFrames(1);
  }
  const Vec3 edge = Gizmo()->Owner()->Position();
  EXPECT_TRUE(Find("catalogue hut/placement zone")->Get<zvZone>()->IsValid(edge)) << "never out of the zone";
  EXPECT_NEAR(edge.x, kHut.x - 8, 0.6f) << "at the zone's west edge";
  // Back to where it started, by eye.
  for (int frame = 0; frame < 300 && Gizmo()->Owner()->Position().x < start.x - 0.2f; ++frame) {
    MoveMouseBy({-6, 0});
    RunFrames(1);
  }
  for (int frame = 0; frame < 300 && Gizmo()->Owner()->Position().z < start.z - 0.2f; ++frame) {
    MoveMouseBy({0, -6});
    RunFrames(1);
  }
  RunFrames(2);
  EXPECT_LT(Distance(Gizmo()->Owner()->Position() * Vec3(1, 0, 1), start * Vec3(1, 0, 1)), 0.6f);

  // One arrow press moves one cell, and a row wraps both ways.
  struct Step {
    Key key;
    int to;
  };
  for (const Step& step : {Step{Key::RightArrow, 1}, Step{Key::RightArrow, 2}, Step{Key::RightArrow, 0},
                           Step{Key::LeftArrow, 2}, Step{Key::UpArrow, 2}, Step{Key::DownArrow, 2}}) {
    Tap(step.key);
    EXPECT_EQ(picker->selectedItem, step.to);
  }
  EXPECT_EQ(Desk()->currentFAPSAssetId(), "cone");
  Tap(Key::LeftArrow);
  Tap(Key::LeftArrow);
  ASSERT_EQ(Desk()->currentFAPSAssetId(), "crate");

  // The chosen cell grows from 1 to 1.2 in 0.6 s, never above, its yaw swinging up to 45 degrees about 180 and
  // resting at 180; its disk drops out of view and slides back in over the same time.
  const auto cell = picker->items[0].As<zvFAPSUIElement>();
  const auto& item = picker->floppyDiskInspector;
  Tap(Key::RightArrow);
  RunSeconds(0.7);
  float largest = 0, widest = 0, lowest = 1e9f;
  KeyDown(Key::LeftArrow);
  for (int frame = 0; frame < 45; ++frame) {
    if (frame == 3) KeyUp(Key::LeftArrow);
    RunFrames(1);
    largest = std::max(largest, cell->uiDisplay->pTransform->LocalScale().x / cell->uiDisplay->origionalScale.x);
    widest = std::max(widest, std::abs(DeltaAngle(180, cell->uiDisplay->pTransform->LocalEuler().y)));
    lowest = std::min(lowest, item->rectTransform->AnchoredPosition().y);
  }
  ASSERT_EQ(picker->selectedItem, 0);
  EXPECT_NEAR(cell->uiDisplay->pTransform->LocalScale().x / cell->uiDisplay->origionalScale.x, 1.2f, 1e-3);
  EXPECT_LE(largest, 1.2f + 1e-3f);
  EXPECT_GT(widest, 20) << "it swings";
  EXPECT_LE(widest, 45 + 1e-2f);
  // The last step of the swing is taken a frame past its end: within a degree.
  EXPECT_NEAR(DeltaAngle(180, cell->uiDisplay->pTransform->LocalEuler().y), 0, 1) << "and rests at 180";
  EXPECT_LT(lowest, item->displayArrangement.y - 300) << "the item's disk slides in from below";
  EXPECT_NEAR(item->rectTransform->AnchoredPosition().y, item->displayArrangement.y, 0.5f) << "and rests in view";

  // J and L page, wrapping, the tab naming each page in capitals.
  for (const auto& [key, page] : {std::pair{Key::L, "BOXES"}, std::pair{Key::L, "ALL DISKS"},
                                  std::pair{Key::J, "BOXES"}, std::pair{Key::J, "ALL DISKS"}}) {
    Tap(key);
    EXPECT_EQ(picker->floppyDiskTab->displayText->GetText(), page);
  }

  // Z and X turn it.
  const float before = Gizmo()->Owner()->Euler().y;
  Hold(Key::Z, 1);
  const float turned = Gizmo()->Owner()->Euler().y;
  EXPECT_GT(std::abs(turned - before), 3) << "Z turns the crosshair";

  // A click places a crate there, turned as the crosshair is; a second press 0.2 s later places nothing more.
  ASSERT_EQ(Placed("desk"), 0);
  MouseDown();
  RunFrames(1);
  MouseUp();
  EXPECT_TRUE(HeardWithin("place", 6)) << "the crate pops into being";
  RunSeconds(0.1);
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "two presses 0.2 s apart place one";
  Picture("placing_desk_placed");
  RunSeconds(0.5);
  EXPECT_TRUE(Gizmo()->locked()) << "the crate stands in the volume";
  EXPECT_EQ(Style(zvGizmoShape::SQUARE)->SharedMaterial(), Gizmo()->lockedMaterial) << "red";
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "a press places nothing while the crate stands there";

  // A right click takes off what this desk placed under the crosshair, with a pop in reverse.
  MouseDown(Mouse::Right);
  RunFrames(1);
  MouseUp(Mouse::Right);
  EXPECT_TRUE(HeardWithin("remove", 6)) << "the crate is heard going";
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 0);
  RunSeconds(0.5);
  EXPECT_FALSE(Gizmo()->locked()) << "green again";

  // E leaves, and the crosshair hides.
  Tap(Key::E);
  RunSeconds(1);
  EXPECT_NE(frog->controllerManager()->activeController, Desk());
  EXPECT_FALSE(Shown(Style(zvGizmoShape::SQUARE)));
}

// No item of the catalogue has the dot or the square-dot shape: the four crosshairs are shown in turn at the desk, for
// the eye, with each shape alone on the gizmo.
TEST_F(PlayPlacing, TheFourCrosshairShapes) {
  TakeTheDiskAndSit();
  ContactSheet sheet(0.4f, 0.55f, 0.05f);
  for (const zvGizmoShape shape :
       {zvGizmoShape::CIRCLE, zvGizmoShape::SQUARE, zvGizmoShape::DOT, zvGizmoShape::SQUARE_DOT}) {
    Gizmo()->input().shape = shape;
    Gizmo()->ResolveGizmoVisibility();
    RunFrames(3);
    for (const auto& style : Gizmo()->gizmoStyles)
      EXPECT_EQ(Shown(style.display), style.shape == shape) << EnumName(shape) << " alone";
    sheet.Add();
  }
  sheet.Write("placing_four_crosshairs");
}

TEST_F(PlayPlacing, TheDeskTakesOffOnlyWhatItPlacedAndKeepsTheCarOffTheWater) {
  // A save in which the rides' disk was found on the park's hill.
  zvSavedInformation::UnlockFAPSDiskById("small_car");
  // The ball machine drops its ball on the sand before the hut, where the desk's crosshair reaches.
  const Ref<SceneObject> machine = Find("catalogue things/ball machine");
  UpToAndPress(machine, machine->Position() + Vec3(0, 0.15f, -1.3f));
  ASSERT_EQ(Placed("mini_Terminal"), 1) << "the machine's ball";
  const Ref<SceneObject> ball = machine->Get<zvFAPSMiniTerminal>()->spawnedItems[0]->Owner();
  TakeTheDiskAndSit();
  const auto picker = Picker();
  ASSERT_TRUE(picker);

  // Over the ball the crosshair is red, and a right click leaves the terminal's ball where it is.
  ASSERT_TRUE(SteerTo([&] { return ball->Position(); }, 0.25f)) << "the crosshair over the ball";
  RunSeconds(0.3);
  EXPECT_EQ(Style(zvGizmoShape::SQUARE)->SharedMaterial(), Gizmo()->lockedMaterial) << "red over the ball";
  Click(Mouse::Right);
  RunSeconds(0.5);
  EXPECT_EQ(Placed("mini_Terminal"), 1) << "the desk takes off only what it placed";

  // The car, fourth of "ALL DISKS", is refused over the water and placed on the sand.
  for (int step = 0; step < 3; ++step) Tap(Key::RightArrow);
  ASSERT_EQ(Desk()->currentFAPSAssetId(), "small_car");
  const Vec3 sea = kHut + Vec3(0, 0, -18);
  ASSERT_TRUE(SteerTo([&] { return sea; }, 0.3f)) << "the crosshair out over the shallows";
  RunSeconds(0.3);
  EXPECT_TRUE(Gizmo()->input().inWater) << "on the water";
  EXPECT_TRUE(Shown(Style(zvGizmoShape::SQUARE)));
  EXPECT_EQ(Style(zvGizmoShape::SQUARE)->SharedMaterial(), Gizmo()->lockedMaterial) << "red over the water";
  Picture("placing_car_over_the_water");
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 0) << "no car on the water";
  const Vec3 sand = kHut + Vec3(4, 0, -10);
  ASSERT_TRUE(SteerTo([&] { return sand; }, 0.3f)) << "back over the sand";
  RunSeconds(0.5);
  EXPECT_FALSE(Gizmo()->input().inWater);
  EXPECT_EQ(Style(zvGizmoShape::SQUARE)->SharedMaterial(), Gizmo()->unLockedmaterial) << "green on the sand";
  Click();
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "the car stands on the sand";
  Picture("placing_car_on_the_sand");
  RunSeconds(0.5);
  Click(Mouse::Right);
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 0) << "and goes again";
  EXPECT_EQ(Placed("mini_Terminal"), 1);
  LeaveTheDesk();
}

/// The town's walking way, which the townsfolk follow, from behind the desk where a frog stands up from it: out by the
/// gap between the desk and the west wall, to the sand before the hut and round to its back, each way walked by the
/// keys from one of its corners to the next.
TEST_F(PlayPlacing, FromBehindTheDeskTheWalkingWayLeadsOut) {
  SitAtTheDesk();
  LeaveTheDesk();
  Press(Key::C);
  RunSeconds(1.5);
  const Ref<SceneObject> hut = Find("catalogue hut");
  ASSERT_GT(hut->PointToLocal(FrogAt()).z, -0.15f) << fmt::format("behind the desk, at {}", FrogAt());
  const auto walkTheWay = [this](const Vec3& goal) {
    const std::vector<Vec3> way = Navigation::Get().FindWay(FrogAt(), goal, 3);
    if (way.empty()) return false;
    for (const Vec3& corner : way) {
      if (!WalkTo(corner, 0.35f, 8)) return false;
    }
    return Length(Flat(goal - FrogAt())) < 0.6f;
  };
  EXPECT_TRUE(walkTheWay(kHut + Vec3(0, 0.1f, -5))) << fmt::format("onto the sand, not stuck at {}", FrogAt());
  Picture("placing_out_of_the_hut");
  SitAtTheDesk();
  LeaveTheDesk();
  Press(Key::C);
  RunSeconds(1.5);
  EXPECT_TRUE(walkTheWay(kHut + Vec3(-2.6f, 0.1f, 3.7f))) << fmt::format("behind the hut, not stuck at {}", FrogAt());
}

/// The same frog, joined and played by a pad, on the sand before the counter where the starter disk lies.
class PlayPlacingByPad : public PlayPlacing {
 protected:
  void SetUp() override {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(kBeforeTheCounter + Vec3(0, 0.05f, -0.4f), kIdentity);
    Press(pad, Control::Action1);
    RunSeconds(1);
    Press(pad, Control::Action1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked by the pad";
    RunSeconds(1);
  }
  /// Pushes the left stick until `done`, for at most `seconds`.
  bool Push(Vec2 stick, const std::function<bool()>& done, double seconds) {
    pad.PushLeftStick(stick);
    const bool reached = RunUntil(done, seconds);
    pad.PushLeftStick(Vec2(0));
    RunSeconds(0.3);
    return reached;
  }

  TestPad pad;
};

TEST_F(PlayPlacingByPad, PlacingAtTheDesk) {
  ASSERT_TRUE(Push(
      {0, 1}, [] { return zvSavedInformation::IsFAPSDiskUnlocked("crate"); }, 3))
      << "walking into the starter disk takes it";
  ASSERT_TRUE(Push(
      {0, -1}, [this] { return FrogAt().z < kBeforeTheDesk.z + 0.1f; }, 2));
  ASSERT_TRUE(Push(
      {-1, 0}, [this] { return FrogAt().x < kBeforeTheDesk.x + 0.15f; }, 4))
      << "along to the desk";
  Push(
      {0, 0.4f}, [] { return false; }, 0.25);
  Press(pad, Control::Action4);
  RunSeconds(1.5);
  ASSERT_EQ(frog->controllerManager()->activeController, Desk()) << "the pad's Y sits the frog at the desk";
  const auto picker = Picker();
  ASSERT_TRUE(picker);
  ASSERT_EQ(picker->items.Count(), 3);

  // The d-pad held steps at once, then after 0.6 s, 0.47, 0.34, 0.21 and every 0.1 s.
  std::vector<double> steps;
  int last = picker->selectedItem;
  const double start = Clock::Now();
  pad.Down(Control::DPadRight);
  for (int frame = 0; frame < 150; ++frame) {
    RunFrames(1);
    if (picker->selectedItem != last) {
      steps.push_back(Clock::Now() - start);
      last = picker->selectedItem;
    }
  }
  pad.Up(Control::DPadRight);
  RunFrames(2);
  ASSERT_GE(steps.size(), 7u) << "a held d-pad repeats";
  const double gaps[] = {0.6, 0.47, 0.34, 0.21, 0.1, 0.1};
  for (size_t gap = 0; gap < std::size(gaps); ++gap)
    EXPECT_NEAR(steps[gap + 1] - steps[gap], gaps[gap], 0.04) << "repeat " << gap + 1;
  while (picker->selectedItem != 0) {
    Press(pad, Control::DPadRight);
    RunFrames(2);
  }

  // The bumpers page.
  Press(pad, Control::RightBumper);
  RunFrames(2);
  EXPECT_EQ(picker->floppyDiskTab->displayText->GetText(), "BOXES");
  Press(pad, Control::LeftBumper);
  RunFrames(2);
  EXPECT_EQ(picker->floppyDiskTab->displayText->GetText(), "ALL DISKS");

  // The left stick moves the crosshair, the triggers turn it. Held at 0.9, and held on past the picker's first
  // repeat, the stick never moves the chosen cell: only the d-pad does.
  const Vec3 from = Gizmo()->Owner()->Position();
  const int chosen = picker->selectedItem;
  pad.PushLeftStick({0.9f, 0});
  RunSeconds(1.5);
  EXPECT_EQ(picker->selectedItem, chosen) << "0.9 of the stick moves no cell";
  pad.PushLeftStick(Vec2(0));
  RunFrames(2);
  EXPECT_LT(Gizmo()->Owner()->Position().x, from.x - 0.5f) << "right in the view";
  const float before = Gizmo()->Owner()->Euler().y;
  Hold(pad, Control::RightTrigger, 0.6);
  EXPECT_GT(std::abs(DeltaAngle(before, Gizmo()->Owner()->Euler().y)), 3) << "a trigger turns it";

  // A places, X takes it off.
  Press(pad, Control::Action1);
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 1) << "A places";
  RunSeconds(0.5);
  Press(pad, Control::Action3);
  RunSeconds(0.5);
  EXPECT_EQ(Placed("desk"), 0) << "X takes it off";
  Press(pad, Control::Action4);
  RunSeconds(1);
  EXPECT_NE(frog->controllerManager()->activeController, Desk()) << "Y leaves";
}

TEST_F(PlayPlacing, FindingDisks) {
  const Ref<SceneObject> balls = Find("disks to find/balls disk");
  ASSERT_TRUE(balls && balls->IsActive()) << "the balls' disk lies at the jetty's end";
  ASSERT_TRUE(Find("disks to find/townsfolk disk") && Find("disks to find/rides disk"));
  TakeTheDiskAndSit();
  ASSERT_TRUE(Picker());
  ASSERT_EQ(Picker()->items.Count(), 3) << "the boxes only";
  LeaveTheDesk();

  // Out by the gap between the desk and the hut's west wall: let go behind the desk, the frog stands up by the Stand
  // key. Round the hut, along the promenade, and out along the jetty.
  Press(Key::C);
  RunSeconds(1.5);
  Picture("placing_left_the_desk");
  ASSERT_TRUE(WalkTo(kHut + Vec3(-1.35f, 0.1f, 0.3f), 0.2f)) << fmt::format("to the gap, not {}", FrogAt());
  ASSERT_TRUE(
      WalkThrough({kHut + Vec3(-1.35f, 0.1f, -2.4f), kHut + Vec3(-2.6f, 0.1f, -2.3f), kHut + Vec3(-2.6f, 0.1f, 3.7f)}))
      << "behind the hut";
  ASSERT_TRUE(WalkThrough(kOutAlongTheJetty)) << "to the jetty's end";
  WalkTheKeysToward([this] { return FrogAt(); }, balls->Position(),
                    [] { return zvSavedInformation::IsFAPSDiskUnlocked("ball"); }, 6);
  ASSERT_TRUE(zvSavedInformation::IsFAPSDiskUnlocked("ball")) << "walking into the disk takes it";
  EXPECT_TRUE(zvSavedInformation::IsFAPSDiskUnlocked("beach_ball") &&
              zvSavedInformation::IsFAPSDiskUnlocked("ring_buoy"));
  EXPECT_TRUE(WaitForText("UNLOCKED!", 2));
  Picture("placing_balls_disk_taken");
  RunSeconds(1);
  EXPECT_FALSE(balls->IsActive()) << "taken";

  // Back at the desk in the same visit.
  ASSERT_TRUE(WalkThrough({kOutAlongTheJetty.rbegin(), kOutAlongTheJetty.rend()})) << "back along the jetty";
  ASSERT_TRUE(WalkThrough({kHut + Vec3(-2.6f, 0.1f, 3.7f), kHut + Vec3(-2.6f, 0.1f, -2.3f), kBeforeTheCounter}))
      << "back to the hut";
  SitAtTheDesk();
  const auto picker = Picker();
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->floppyDiskTab->displayText->GetText(), "ALL DISKS");
  std::set<std::string> all;
  for (const auto& cell : picker->items) all.insert(cell->assetId());
  EXPECT_EQ(all, (std::set<std::string>{"crate", "barrel", "cone", "ball", "beach_ball", "ring_buoy"}))
      << "the balls join the boxes on \"ALL DISKS\"";
  std::set<std::string> pages;
  for (int page = 0; page < 3; ++page) {
    Tap(Key::L);
    const std::string tab = picker->floppyDiskTab->displayText->GetText();
    pages.insert(tab);
    if (tab == "BALLS") {
      std::set<std::string> shown;
      for (const auto& cell : picker->items) shown.insert(cell->assetId());
      EXPECT_EQ(shown, (std::set<std::string>{"ball", "beach_ball", "ring_buoy"})) << "and on their own page";
      Picture("placing_balls_page");
    }
  }
  EXPECT_EQ(pages, (std::set<std::string>{"BOXES", "BALLS", "ALL DISKS"}));
  LeaveTheDesk();

  // The taken disks are gone after a restart; the two not found lie where they were.
  Restart();
  EnterTown();
  RunSeconds(1);
  EXPECT_FALSE(Find("disks to find/balls disk") && Find("disks to find/balls disk")->IsActive());
  EXPECT_FALSE(Find("catalogue hut/starter disk") && Find("catalogue hut/starter disk")->IsActive());
  ASSERT_TRUE(Find("disks to find/townsfolk disk"));
  EXPECT_TRUE(Find("disks to find/townsfolk disk")->IsActive());
  EXPECT_TRUE(Find("disks to find/rides disk")->IsActive());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

/// The green frog on the sand before the crate dispenser beside the catalogue hut.
class PlayTerminals : public OnTheBeach {
 protected:
  void SetUp() override { Join(kDispenser + Vec3(0, 0.15f, -1.3f), FromEuler(0, 0, 0)); }

  static inline const Vec3 kDispenser{29.4f, -0.1f, -200.9f};
  Ref<zvFAPSMiniTerminal> Dispenser() const {
    return Find("catalogue things/crate dispenser")->Get<zvFAPSMiniTerminal>();
  }
  bool Ready() const {
    return Dispenser()->availableRenderer->IsEnabled() && !Dispenser()->unavailableRenderer->IsEnabled();
  }
  /// Presses E, and answers whether a sound of that clip was heard soon after.
  bool PressAndHear(std::string_view clip) {
    KeyDown(Key::E);
    bool heard = false;
    for (int frame = 0; frame < 20 && !heard; ++frame) {
      RunFrames(1);
      for (const auto& source : zvMusicChannelManager::Instance()->GetAllInChildren<AudioSource>())
        heard = heard || (source->IsPlaying() && source->clip && source->clip->Name() == clip);
    }
    KeyUp(Key::E);
    RunSeconds(0.5);
    return heard;
  }
  /// Walks through the crate on the dispenser's spot, pushing it south off the spot.
  void PushOffTheSpot() {
    WalkTheKeysToward([this] { return FrogAt(); }, kDispenser + Vec3(0, 0, -6.5f),
                      [this] { return FrogAt().z < kDispenser.z - 5.5f; }, 6);
    RunSeconds(0.5);
  }
};

TEST_F(PlayTerminals, MiniTerminals) {
  const auto dispenser = Dispenser();
  ASSERT_TRUE(dispenser && dispenser->inited);
  EXPECT_EQ(dispenser->maxSpawn, 2) << "5 at the title's density of 30";
  EXPECT_TRUE(Ready());
  Press(Key::E);
  RunSeconds(1);
  ASSERT_EQ(dispenser->spawnedItems.Count(), 1) << "E puts a crate on its crosshair";
  EXPECT_FALSE(Ready()) << "not ready while the crate stands there";
  Picture("placing_terminal_crate");
  EXPECT_TRUE(PressAndHear("refuse")) << "a press while it cannot place sparks and buzzes";
  EXPECT_EQ(dispenser->spawnedItems.Count(), 1) << "a press does nothing while it stands there";

  // Pushed off its spot, the crate lets the terminal place again; with two standing, the limit is reached.
  PushOffTheSpot();
  EXPECT_TRUE(RunUntil([&] { return Ready(); }, 2)) << "ready once the crate is pushed off";
  UpToAndPress(Find("catalogue things/crate dispenser"), kDispenser + Vec3(0, 0.15f, -1.3f));
  EXPECT_EQ(dispenser->spawnedItems.Count(), 2) << "a second crate";
  PushOffTheSpot();
  RunSeconds(1);
  EXPECT_FALSE(Ready()) << "two crates stand: not ready, though the spot is clear";
  EXPECT_TRUE(dispenser->brokenParticle->IsEnabled()) << "and it sparks";
  UpToAndPress(Find("catalogue things/crate dispenser"), kDispenser + Vec3(0, 0.15f, -1.3f));
  EXPECT_EQ(dispenser->spawnedItems.Count(), 2) << "a press does nothing";
  Picture("placing_terminal_two_crates");
  // The ball machine drops its ball on one of its six spots.
  const Ref<SceneObject> machine = Find("catalogue things/ball machine");
  ASSERT_TRUE(WalkThrough({kDispenser + Vec3(-2, 0.15f, -4.5f)}));
  UpToAndPress(machine, machine->Position() + Vec3(0, 0.15f, -1.3f));
  RunSeconds(0.5);
  const auto balls = machine->Get<zvFAPSMiniTerminal>();
  ASSERT_EQ(balls->spawnedItems.Count(), 1) << "E drops a ball";
  float nearest = 1e9f;
  for (const auto& spot : machine->Find("spots")->Children())
    nearest = std::min(nearest, Distance(Flat(spot->Position()), Flat(balls->spawnedItems[0]->Owner()->Position())));
  EXPECT_LT(nearest, 1.0f) << "on one of its spots";
  Picture("placing_ball_machine");

  // The buoy terminal at the jetty's end, where the frog stands in the sea's district: its first press, and any
  // within 5 s of it, place nothing; a later one puts its ring under the water about 20 m from the frog.
  ASSERT_TRUE(WalkThrough({machine->Position() + Vec3(1.5f, 0.15f, -1.3f), {22, 0.15f, -195.5f}}));
  ASSERT_TRUE(WalkThrough(kOutAlongTheJetty)) << "to the jetty's end";
  const Ref<SceneObject> buoy = Find("catalogue things/buoy terminal");
  const auto rings = buoy->Get<zvFAPSMiniTerminal>();
  UpToAndPress(buoy, buoy->Position() + Vec3(-1.3f, 0.1f, 0));
  EXPECT_EQ(rings->spawnedItems.Count(), 0) << "the first press places nothing";
  UpToAndPress(buoy, buoy->Position() + Vec3(-1.3f, 0.1f, 0));
  EXPECT_EQ(rings->spawnedItems.Count(), 0) << "nor one soon after";
  RunSeconds(4);
  UpUntilTheBulbShows(buoy->Position() + Vec3(-1.3f, 0.1f, 0), buoy->Position());
  Press(Key::E);
  RunFrames(1);
  ASSERT_EQ(rings->spawnedItems.Count(), 1) << "a press 5 s on puts a ring";
  const Vec3 spot = rings->FAPSGizmo->GetSpawnLocation();
  // Chosen under the water a metre over the sea bed, which lies shallow this near the shore: the waves that have moved
  // on since may leave it at the surface.
  EXPECT_TRUE(zvWaterManager::InWaterZone(spot));
  EXPECT_LT(spot.y, zvWaterManager::GetWaterLevelAtPosition(spot) + 0.15f) << "in the water, not over it";
  EXPECT_NEAR(Distance(Flat(spot), Flat(FrogAt())), 20, 2.5f) << "about 20 m from the frog";
  RunSeconds(2);
  const Vec3 ring = rings->spawnedItems[0]->Owner()->Position();
  EXPECT_LT(Distance(Flat(ring), Flat(spot)), 2) << "the ring comes up there";
  EXPECT_NEAR(ring.y, zvWaterManager::GetWaterLevelAtPosition(ring), 0.4f) << "and floats";
  Picture("placing_buoy_terminal");
}

TEST_F(PlayTerminals, ACrateBrokenByTheBatLetsTheNextPressPlaceAgain) {
  const auto dispenser = Dispenser();
  ASSERT_TRUE(dispenser && dispenser->inited);
  ASSERT_EQ(dispenser->maxSpawn, 2);
  for (int crate = 1; crate <= 2; ++crate) {
    UpToAndPress(Find("catalogue things/crate dispenser"), kDispenser + Vec3(0, 0.15f, -1.3f));
    ASSERT_EQ(dispenser->spawnedItems.Count(), crate);
    PushOffTheSpot();
  }
  RunSeconds(1);
  ASSERT_FALSE(Ready()) << "two crates stand";
  // A bat lies at the frog's feet; E takes it up.
  const Vec3 ahead = FrogAt() + Normalized(frog->targetTransform()->Forward() * Vec3(1, 0, 1)) * 0.6f;
  const auto bat =
      Spawn(fmt::format(R"({{"template": "props/bat", "position": [{}, {}, {}], "rotation": [0, 30, 90]}})", ahead.x,
                        kDispenser.y + 0.35f, ahead.z))
          ->Get<zvPropItem>();
  RunSeconds(1);
  for (int attempt = 0; attempt < 4 && !bat->fixing; ++attempt) {
    Press(Key::E);
    RunSeconds(0.8);
  }
  ASSERT_TRUE(bat->fixing) << "the frog holds the bat";
  // Round to the sea's side of the nearer crate, a step up to it, and a swing of Attack, until it bursts: walked up
  // to from the promenade's side, the crate is pushed, and knocked, down the beach into the sea.
  const Ref<SceneObject> crate = dispenser->spawnedItems[0]->Owner();
  const auto breakable = crate->Get<zvBreakableObject>();
  ASSERT_TRUE(breakable);
  const auto near = [&](float within) { return Distance(Flat(FrogAt()), Flat(crate->Position())) < within; };
  for (int swing = 0; swing < 8 && !breakable->broken; ++swing) {
    const Vec3 at = Flat(crate->Position());
    const float side = FrogAt().x < at.x ? -2.f : 2.f;
    if (FrogAt().z > at.z - 1) WalkTo(at + Vec3(side, 0, 0), 0.5f, 6);
    WalkTo(at + Vec3(0, 0, -2), 0.4f, 6);
    WalkTheKeysToward([this] { return FrogAt(); }, crate->Position(), [&] { return near(1.3f); }, 2);
    Press(Key::F);
    if (RunUntil([&] { return breakable->broken; }, 1)) break;
  }
  ASSERT_TRUE(breakable->broken) << "the bat bursts the crate";
  Picture("placing_terminal_crate_broken");
  RunSeconds(1);
  EXPECT_TRUE(RunUntil([&] { return Ready(); }, 3)) << "one crate stands: ready again";
  ASSERT_TRUE(WalkThrough({kDispenser + Vec3(0, 0.15f, -4)}));
  UpToAndPress(Find("catalogue things/crate dispenser"), kDispenser + Vec3(0, 0.15f, -1.3f));
  EXPECT_EQ(dispenser->spawnedItems.Count(), 2) << "the next press places again";
}

TEST_F(PlayTerminals, WithDensity100SetInTheSettingsTheNextVisitAllowsSix) {
  ASSERT_EQ(Dispenser()->maxSpawn, 2) << "at the title's density of 30";
  // The phone's Leave page leads to the main menu, whose page of all the settings holds the density.
  ASSERT_TRUE(OpenAllTheSettingsByThePhone());
  ASSERT_TRUE(WaitForText("Population Density"));
  // A finger drawn to the right along the row slides it up to its end.
  const Vec2 row = FindText("Population Density")->pixels.Center();
  FingerDown(row, 1);
  RunFrames(2);
  for (int step = 1; step <= 40; ++step) {
    FingerMove(row + Vec2(15.0f * static_cast<float>(step), 0), 1);
    RunFrames(1);
  }
  FingerUp(row + Vec2(600, 0), 1);
  RunFrames(2);
  EXPECT_EQ(zvSaveSystem::GetSettingInteger(zvSaveSystem::GAMESETTINGS_POPULATION_DENSITY, 0), 100);
  Picture("placing_density_100");
  ClickText("PLAY");
  ASSERT_TRUE(WaitForText("Visit Voveriz"));
  ClickText("Visit Voveriz");
  RunSeconds(1);
  WaitUntilLoaded();

  // The next visit: the green frog picked again before the dispenser.
  RunFrames(2);
  Find("green frog's home")->SetPose(kDispenser + Vec3(0, 0.15f, -1.3f), kIdentity);
  Press(Key::Space);
  RunSeconds(1);
  Press(Key::Space);
  const auto& players = zvPlayerManagement::Instance()->players;
  ASSERT_EQ(players.Count(), 1);
  frog = players[0]->avatar;
  ASSERT_TRUE(frog);
  RunSeconds(1);
  const auto dispenser = Dispenser();
  ASSERT_TRUE(RunUntil([&] { return dispenser->inited; }, 2));
  EXPECT_EQ(dispenser->maxSpawn, 6) << "5 at a density of 100";
  // A third crate, which the density of 30 refused.
  for (int crate = 1; crate <= 3; ++crate) {
    UpToAndPress(Find("catalogue things/crate dispenser"), kDispenser + Vec3(0, 0.15f, -1.3f));
    EXPECT_EQ(dispenser->spawnedItems.Count(), crate);
    PushOffTheSpot();
  }
  RunSeconds(1);
  EXPECT_TRUE(Ready()) << "three stand, and it is still ready";
}

/// The same, joined and played by a pad.
class PlayTerminalsByPad : public PlayTerminals {
 protected:
  void SetUp() override {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(kDispenser + Vec3(0, 0.05f, -1.3f), kIdentity);
    Press(pad, Control::Action1);
    RunSeconds(1);
    Press(pad, Control::Action1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked by the pad";
    RunSeconds(1);
  }

  TestPad pad;
};

TEST_F(PlayTerminalsByPad, MiniTerminals) {
  const auto dispenser = Dispenser();
  ASSERT_TRUE(dispenser && dispenser->inited);
  EXPECT_TRUE(Ready());
  Press(pad, Control::Action4);
  RunSeconds(1);
  ASSERT_EQ(dispenser->spawnedItems.Count(), 1) << "the pad's Y puts a crate on its crosshair";
  EXPECT_FALSE(Ready()) << "not ready while the crate stands there";
  Press(pad, Control::Action4);
  RunSeconds(1);
  EXPECT_EQ(dispenser->spawnedItems.Count(), 1) << "a press does nothing while it stands there";
}

}  // namespace
}  // namespace game
