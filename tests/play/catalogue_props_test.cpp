#include "engine/app/screen.h"
#include "engine/canvas/rectangle.h"
#include "engine/canvas/text.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderer.h"
#include "game/avatar/avatar.h"
#include "game/avatar/controllers/avatar_controller_manager.h"
#include "game/avatar/controllers/wardrobe_avatar_controller.h"
#include "game/players/player.h"
#include "game/players/player_management.h"
#include "game/props/controllers/physical_input_prop_controllers.h"
#include "game/props/faps/faps_gizmo.h"
#include "game/props/faps/faps_identity.h"
#include "game/props/faps/faps_portable_controller.h"
#include "game/props/faps/faps_portable_placement.h"
#include "game/props/prop_item.h"
#include "game/save/save_system.h"
#include "game/save/saved_information.h"
#include "game/ui/elements/ui_buttons.h"
#include "game/weapons/ballistics/trajectory_paths.h"
#include "game/wraps/pickers/wardrobe_picker.h"
#include "game/wraps/wraps_assembler.h"
#include "play/props_in_town.h"
#include "support/input_events.h"
#include "support/picture.h"
#include "support/visible_text.h"

namespace game {
namespace {

const Vec3 kHut{26, -0.1f, -199.2f};  ///< The catalogue hut on the promenade, open to the sea (-z).

/// The green frog beside the catalogue hut, facing the shelf against its west wall with the portable spawner, the TV
/// remote and the toy radio controller.
class CatalogueProps : public PropsInTown {
 protected:
  void SetUp() override { StartAt(kHut + Vec3(-3.15f, 0.15f, -0.45f), 90); }

  Ref<zvPropItem> OnTheShelf(std::string_view name) const {
    const Ref<SceneObject> thing = Find(fmt::format("catalogue hut/{}", name));
    return thing ? thing->Get<zvPropItem>() : nullptr;
  }
  /// Turns toward `point` with a short step of the keys.
  void Face(const Vec3& point) {
    WalkTheKeysToward([this] { return Where(); }, point, [] { return false; }, 0.25);
    RunSeconds(0.4);
  }
  static bool Shown(const Ref<Renderer>& renderer) {
    return renderer && renderer->IsEnabled() && renderer->Owner()->IsActive();
  }
  void Click() {
    MouseDown();
    RunFrames(2);
    MouseUp();
    RunFrames(2);
  }
  static int Placed(std::string_view source) {
    int count = 0;
    for (const auto& info : FindAllInScenes<zvFAPSSpawnInfo>()) count += info->source == source;
    return count;
  }
};

TEST_F(CatalogueProps, PortableSpawner) {
  const Ref<zvPropItem> prop = OnTheShelf("portable spawner");
  ASSERT_TRUE(prop);
  Face(prop->Owner()->Position());
  ASSERT_TRUE(PickUp(prop)) << "E picks it up";
  const auto portable = prop->Get<zvFAPSPortableController>();
  const auto placing = prop->Get<zvFAPSPortablePlacementPropController>();
  const Ref<zvFAPSGizmo> gizmo = portable->FAPSGizmo;
  ASSERT_TRUE(portable && placing && gizmo);

  // Round the hut's corner and onto the sand, facing the sea.
  ASSERT_TRUE(WalkBy({kHut + Vec3(-3.2f, 0, -3), kHut + Vec3(-1, 0, -5.5f)}))
      << fmt::format("onto the sand, not stuck at {}", Where());
  Face(kHut + Vec3(-1, 0, -20));
  RunSeconds(0.5);
  EXPECT_TRUE(gizmo->isVisible) << "its crosshair shows in the hand";
  const Vec3 lands = gizmo->Owner()->Position();
  EXPECT_LT(lands.z, Where().z - 1) << "ahead, where the arc lands";
  EXPECT_LT(std::abs(lands.y - Where().y), 1.5f) << "on the sand";
  Picture("portable_spawner_held");

  // Strafe aims 20 degrees above the view and draws the arc; the crosshair lies on the sand that it hits.
  KeyDown(Key::LeftControl);
  RunSeconds(0.6);
  EXPECT_TRUE(placing->input.aim);
  EXPECT_GE(prop->Get<zvFAPSProjectionPath>()->lineReference, 0) << "the arc is drawn";
  const Vec3 aimed = gizmo->Owner()->Position();
  EXPECT_GT(Dot(gizmo->Owner()->Up(), kUp), 0.9f) << "lying on the sand";
  EXPECT_GT(Distance(aimed, Where()), 2);
  Picture("portable_spawner_aimed");

  // Z and X turn it.
  const float before = gizmo->frame()->Euler().y;
  Hold(Key::Z, 0.5);
  EXPECT_GT(std::abs(DeltaAngle(before, gizmo->frame()->Euler().y)), 10) << "Z turns the crosshair";
  const float turned = gizmo->frame()->Euler().y;
  Hold(Key::X, 0.5);
  EXPECT_GT(std::abs(DeltaAngle(turned, gizmo->frame()->Euler().y)), 10) << "X turns it back";

  // A click places a crate there.
  Click();
  RunSeconds(0.6);
  ASSERT_EQ(Placed("portable_device"), 1) << "a click places a crate";
  Picture("portable_spawner_placed");

  // The arc now ends on the crate's lid, and a crate placed there would stand on it. Steps back bring the crosshair
  // down the crate's front onto the sand before it, and a turn of the crosshair there sweeps its square into the crate:
  // the lamp shows not-ready, and a click places nothing.
  Ref<SceneObject> first;
  for (const auto& info : FindAllInScenes<zvFAPSSpawnInfo>()) {
    if (info->source == "portable_device") first = info->Owner();
  }
  ASSERT_TRUE(first);
  const auto onTheSand = [&] { return gizmo->frame()->Position().y < first->Position().y - 0.2f; };
  for (int step = 0; step < 40 && !onTheSand(); ++step) {
    KeyDown(Key::S);
    RunFrames(2);
    KeyUp(Key::S);
    RunFrames(6);
  }
  ASSERT_TRUE(onTheSand()) << fmt::format("the crosshair down on the sand, not at {}", gizmo->Owner()->Position());
  EXPECT_TRUE(Shown(portable->availableRenderer)) << "clear of the crate, the lamp is ready";
  const auto blocked = [&] { return Shown(portable->unavailableRenderer) && !Shown(portable->availableRenderer); };
  KeyDown(Key::Z);
  const bool red = RunUntil(blocked, 2);
  KeyUp(Key::Z);
  RunFrames(2);
  ASSERT_TRUE(red && blocked()) << "the ready lamp is out and the not-ready lamp lit with the crate in the way";
  EXPECT_LT(Length((gizmo->frame()->Position() - first->Position()) * Vec3(1, 0, 1)), 1.3f) << "beside the crate";
  Picture("portable_spawner_blocked");
  Click();
  RunSeconds(0.6);
  EXPECT_EQ(Placed("portable_device"), 1) << "a click with a crate in the way places nothing";

  // Turned a little each time, ten in a row: it has no limit.
  for (int crate = 1; crate < 10; ++crate) {
    for (int frame = 0; frame < 10; ++frame) {
      MoveMouseBy({crate % 2 ? 14.f : -14.f, 0});
      RunFrames(1);
    }
    RunSeconds(0.5);
    Click();
    RunSeconds(0.5);
  }
  EXPECT_GE(Placed("portable_device"), 10) << "ten in a row";
  KeyUp(Key::LeftControl);
  RunSeconds(0.5);

  // On the back it places nothing.
  Press(Key::H);
  RunSeconds(0.8);
  ASSERT_TRUE(prop->IsHolstered());
  const int placed = Placed("portable_device");
  for (int frame = 0; frame < 10; ++frame) {
    MoveMouseBy({20, 0});
    RunFrames(1);
  }
  Click();
  RunSeconds(0.6);
  EXPECT_EQ(Placed("portable_device"), placed) << "holstered, it places nothing";
}

TEST_F(CatalogueProps, HeldRemotes) {
  const Ref<SceneObject> lamp = Find("catalogue hut")->Find("lamp");
  ASSERT_TRUE(lamp && !lamp->IsActiveSelf()) << "the hut's lamp is off";
  const Ref<zvPropItem> remote = OnTheShelf("tv remote");
  ASSERT_TRUE(remote);
  Face(remote->Owner()->Position());
  ASSERT_TRUE(PickUp(remote)) << "E picks the remote up";
  KeyDown(Key::L);
  bool clicked = false;
  for (int frame = 0; frame < 4 && !clicked; ++frame) {
    RunFrames(1);
    clicked = lamp->IsActiveSelf() && lamp->Get<AudioSource>()->IsPlaying();
  }
  KeyUp(Key::L);
  RunFrames(2);
  EXPECT_TRUE(lamp->IsActiveSelf()) << "L switches the lamp on";
  EXPECT_TRUE(clicked) << "with a click";
  Picture("remote_lamp_on");
  RunSeconds(0.5);
  Press(Key::L);
  RunFrames(2);
  EXPECT_FALSE(lamp->IsActiveSelf()) << "and again off";
  RunSeconds(0.5);
  Press(Key::H);
  RunSeconds(0.8);
  ASSERT_TRUE(remote->IsHolstered());
  Press(Key::L);
  RunFrames(2);
  EXPECT_FALSE(lamp->IsActiveSelf()) << "on the frog's back it does nothing";

  // With the remote on its back, the frog takes up the toy controller.
  const Ref<zvPropItem> toy = OnTheShelf("toy controller");
  ASSERT_TRUE(toy);
  Face(toy->Owner()->Position());
  ASSERT_TRUE(PickUp(toy)) << "E picks the toy controller up";
  const auto left = toy->Get<zvPhysicsStickPropController>();
  const auto button = toy->Owner()->Find("button a")->Get<zvPhysicalButtonPropController>();
  ASSERT_TRUE(left && button);
  const Quat rest = left->YTransform->LocalRotation();
  const Vec3 up = button->physicalButton->LocalPosition();
  // W is the drone's pitch forward: the left stick tilts all the way.
  KeyDown(Key::W);
  RunSeconds(0.3);
  EXPECT_NEAR(Angle(rest, left->YTransform->LocalRotation()), 20, 0.5f) << "full stick tilts it 20 degrees";
  KeyUp(Key::W);
  RunSeconds(0.3);
  EXPECT_NEAR(Angle(rest, left->YTransform->LocalRotation()), 0, 0.5f) << "back at rest";
  // Space is Jump, which presses its A button.
  KeyDown(Key::Space);
  RunFrames(3);
  EXPECT_NEAR(Distance(up, button->physicalButton->LocalPosition()), 0.006f, 1e-4f) << "a full press sinks it";
  KeyUp(Key::Space);
  RunFrames(3);
  EXPECT_NEAR(Distance(up, button->physicalButton->LocalPosition()), 0, 1e-4f) << "and it rises on release";
}

/// The same frog beside the shelf, joined and played by a pad.
class CataloguePropsByPad : public CatalogueProps {
 protected:
  void SetUp() override {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(kHut + Vec3(-3.15f, 0.05f, -0.45f), AngleAxis(90.0f, kUp));
    Press(pad, Control::Action1);
    RunSeconds(1);
    Press(pad, Control::Action1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked by the pad";
    RunSeconds(1.5);
  }
  /// Pushes the left stick toward `point`, in the view's frame, until the frog is within half a metre of it.
  bool WalkThePadTo(const Vec3& point) {
    for (int frame = 0; frame < 8 * 60; ++frame) {
      const Vec3 off = (point - Where()) * Vec3(1, 0, 1);
      if (Length(off) < 0.5f) break;
      const Ref<SceneObject> camera = Camera::Main()->Owner();
      const Vec3 ahead = Normalized(camera->Forward() * Vec3(1, 0, 1));
      const Vec3 right = Normalized(camera->Right() * Vec3(1, 0, 1));
      pad.PushLeftStick(Normalized(Vec2(Dot(off, right), Dot(off, ahead))));
      RunFrames(1);
    }
    pad.PushLeftStick({0, 0});
    RunSeconds(0.4);
    return Distance(Where() * Vec3(1, 0, 1), point * Vec3(1, 0, 1)) < 0.6f;
  }

  TestPad pad;
};

TEST_F(CataloguePropsByPad, PortableSpawnerPlacesOnAWhichAlsoJumps) {
  const Ref<zvPropItem> prop = OnTheShelf("portable spawner");
  ASSERT_TRUE(prop);
  for (int attempt = 0; attempt < 4 && !Holds(prop); ++attempt) {
    Press(pad, Control::Action4);
    RunSeconds(0.8);
  }
  ASSERT_TRUE(Holds(prop)) << "Y picks it up";
  ASSERT_TRUE(WalkThePadTo(kHut + Vec3(-3.2f, 0, -3))) << fmt::format("round the corner, not stuck at {}", Where());
  ASSERT_TRUE(WalkThePadTo(kHut + Vec3(-1, 0, -5.5f))) << fmt::format("onto the sand, not stuck at {}", Where());
  // A step toward the sea, so that the arc lands on the open sand ahead.
  WalkThePadTo(kHut + Vec3(-1, 0, -6.5f));
  RunSeconds(0.5);
  ASSERT_EQ(Controller(), "walking_controller");
  const float standing = Where().y;
  // A is the pad's Place, and also its Jump: the crate goes down where the arc lands, and the frog launches.
  pad.Down(Control::Action1);
  float highest = standing;
  bool launched = false;
  for (int frame = 0; frame < 40; ++frame) {
    RunFrames(1);
    highest = std::max(highest, Where().y);
    launched = launched || Controller() != "walking_controller";
    if (frame == 6) pad.Up(Control::Action1);
  }
  RunSeconds(1);
  EXPECT_EQ(Placed("portable_device"), 1) << "A places a crate";
  EXPECT_TRUE(launched || highest > standing + 0.3f) << "and the frog jumps as it places";
  Picture("portable_spawner_pad_place");
}

/// The green frog in the costume shop's changing room, before the wardrobe, whose open front faces west.
class ChangingRoom : public PropsInTown {
 protected:
  void SetUp() override { StartAt(kWardrobe + Vec3(-1.3f, 0.05f, 0), 90); }

  static inline const Vec3 kWardrobe{16.8f, 0, -183.5f};
  static Ref<zvUIWardrobeLayer> Picker() {
    for (const auto& layer : FindAllInScenes<zvUIWardrobeLayer>()) {
      if (layer->IsRendering()) return layer;
    }
    return nullptr;
  }
  static std::string Label() { return Picker()->currentLabel->GetText(); }
  bool InTheWardrobe() const { return frog->controllerManager()->activeController.Is<zvWardrobeAvatarController>(); }
  bool Wears(std::string_view id) const { return frog->WRAPSAssembler()->HasItem(std::string(id)); }
  using PropsInTown::Tap;
  void Tap(Key key) {
    Press(key);
    RunFrames(2);
  }
  void StepIn() {
    Press(Key::E);
    ASSERT_TRUE(RunUntil([this] { return InTheWardrobe() && Picker(); }, 2)) << "E stands the frog in the wardrobe";
    RunSeconds(0.8);
  }
};

TEST_F(ChangingRoom, Wardrobe) {
  StepIn();
  const auto picker = Picker();
  EXPECT_EQ(Label(), "'All Costumes'");
  EXPECT_EQ(picker->pageLeft->description->GetText(), "< Previous");
  EXPECT_EQ(picker->pageRight->description->GetText(), "Next >");
  ASSERT_FALSE(picker->items.IsEmpty());
  for (const auto& cell : picker->items) {
    EXPECT_TRUE(picker->freeCostumeIds.Contains(cell->assetId()) ||
                zvSavedInformation::IsCostumeItemUnlocked(cell->assetId()))
        << cell->assetId() << " is free or won";
  }
  Picture("wardrobe_all_costumes");
  for (const auto& [width, height] : {std::pair(800, 480), {480, 800}}) {
    Screen::SetResolution(width, height, false);
    RunFrames(3);
    Picture(fmt::format("wardrobe_picker_{}", width));
  }
  Screen::SetResolution(1280, 720, false);
  RunFrames(3);

  // L pages, skipping the jackets and the onesies, of which nothing is won; J pages back.
  for (const auto& [key, label] :
       {std::pair{Key::L, "'T-Shirts'"}, std::pair{Key::L, "'Hats'"}, std::pair{Key::L, "'All Costumes'"},
        std::pair{Key::J, "'Hats'"}, std::pair{Key::J, "'T-Shirts'"}}) {
    Tap(key);
    EXPECT_EQ(Label(), label);
  }
  // "Next >" on the screen pages too.
  Tap(ScreenPointOf(picker->pageRight->Owner()));
  RunFrames(3);
  EXPECT_EQ(Label(), "'Hats'");
  Tap(Key::J);
  ASSERT_EQ(Label(), "'T-Shirts'");
  Picture("wardrobe_t_shirts");

  // An arrow only highlights.
  ASSERT_GE(picker->items.Count(), 2);
  const std::string second = picker->items[1]->assetId();
  Tap(Key::RightArrow);
  ASSERT_EQ(picker->selectedItem, 1);
  EXPECT_FALSE(Wears(second)) << "a move only highlights";
  // The highlighted cell grows to 1.2 in 0.6 s, never above, wobbling up to 45 degrees, and rests upright.
  const Ref<SceneObject> icon = picker->items[1]->Owner()->Find("icon");
  ASSERT_TRUE(icon);
  float largest = 0, widest = 0;
  for (int frame = 0; frame < 45; ++frame) {
    largest = std::max(largest, icon->LocalScale().x);
    widest = std::max(widest, std::abs(DeltaAngle(0, icon->LocalEuler().y)));
    RunFrames(1);
  }
  EXPECT_NEAR(icon->LocalScale().x, 1.2f, 1e-3f) << "grown";
  EXPECT_LE(largest, 1.2f + 1e-3f);
  EXPECT_GT(widest, 20) << "it wobbles";
  EXPECT_LE(widest, 45 + 1e-2f);
  EXPECT_NEAR(DeltaAngle(0, icon->LocalEuler().y), 0, 1e-2f) << "and rests upright";
  // Submit puts it on.
  Tap(Key::Return);
  RunSeconds(0.5);
  EXPECT_TRUE(Wears(second)) << "Submit puts the highlighted costume on";

  // A tap on a cell puts it on at once.
  const std::string first = picker->items[0]->assetId();
  Tap(ScreenPointOf(picker->items[0]->Owner()));
  RunSeconds(0.5);
  EXPECT_TRUE(Wears(first)) << "a tap puts it on";
  Picture("wardrobe_tapped");

  // Leaving keeps the outfit, and so does a restart.
  Press(Key::E);
  ASSERT_TRUE(RunUntil([this] { return !InTheWardrobe(); }, 3)) << "E steps out";
  RunSeconds(1);
  EXPECT_TRUE(Wears(first));
  Restart();
  StartAt(kWardrobe + Vec3(-1.3f, 0.05f, 0), 90);
  EXPECT_TRUE(Wears(first)) << "still worn after a restart";
}

/// The town's walking way, which the townsfolk follow, from before the bench where a frog stands up after changing:
/// round the bench and out of the changing room by its doorway, to the mirror, and out of the shop by its door onto the
/// high street, each way walked by the keys from one of its corners to the next.
TEST_F(ChangingRoom, FromTheChangingRoomTheWalkingWayLeadsOut) {
  StepIn();
  Press(Key::E);
  ASSERT_TRUE(RunUntil([this] { return !InTheWardrobe(); }, 3)) << "E steps out onto the bench";
  RunSeconds(1);
  Press(Key::Space);
  RunSeconds(1.5);
  const Ref<SceneObject> shop = Find("costume shop");
  ASSERT_TRUE(shop);
  ASSERT_LT(shop->PointToLocal(Where()).z, -2.1f) << fmt::format("in the changing room, at {}", Where());
  const auto walkTheWay = [this](const Vec3& goal) {
    const std::vector<Vec3> way = Navigation::Get().FindWay(Where(), goal, 3);
    if (way.empty()) return false;
    for (const Vec3& corner : way) {
      if (!WalkBy({corner})) return false;
    }
    return Length((goal - Where()) * Vec3(1, 0, 1)) < 0.6f;
  };
  const Vec3 mirror = Find("costume shop/before the mirror")->Position();
  EXPECT_TRUE(walkTheWay(mirror)) << fmt::format("before the mirror, not stuck at {}", Where());
  const Vec3 street = shop->PointToWorld({2.5f, 0, 7.5f});
  EXPECT_TRUE(walkTheWay(street)) << fmt::format("onto the street, not stuck at {}", Where());
  Picture("costume_shop_out_by_the_walking_way");
}

/// The same changing room, joined and played by a pad.
class ChangingRoomByPad : public ChangingRoom {
 protected:
  void SetUp() override {
    EnterTown();
    zvSaveSystem::SetSettingBool(zvSaveSystem::GAMESETTINGS_ALLOW_MULTI, true);
    RunFrames(2);
    Find("green frog's home")->SetPose(kWardrobe + Vec3(-1.3f, 0.05f, 0), AngleAxis(90.0f, kUp));
    Press(pad, Control::Action1);
    RunSeconds(1);
    Press(pad, Control::Action1);
    const auto& players = zvPlayerManagement::Instance()->players;
    ASSERT_EQ(players.Count(), 1);
    frog = players[0]->avatar;
    ASSERT_TRUE(frog) << "a frog picked by the pad";
    RunSeconds(1.5);
  }
  void PressPad(Control control) {
    Press(pad, control);
    RunFrames(2);
  }

  TestPad pad;
};

TEST_F(ChangingRoomByPad, Wardrobe) {
  PressPad(Control::Action4);
  ASSERT_TRUE(RunUntil([this] { return InTheWardrobe() && Picker(); }, 2)) << "Y stands the frog in the wardrobe";
  RunSeconds(0.8);
  EXPECT_EQ(Label(), "'All Costumes'");
  // The bumpers page, skipping what nothing is won of, both ways.
  for (const auto& [control, label] :
       {std::pair{Control::RightBumper, "'T-Shirts'"}, std::pair{Control::RightBumper, "'Hats'"},
        std::pair{Control::LeftBumper, "'T-Shirts'"}}) {
    PressPad(control);
    EXPECT_EQ(Label(), label);
  }
  // The d-pad only highlights; A puts the highlighted costume on.
  const auto picker = Picker();
  ASSERT_GE(picker->items.Count(), 2);
  const std::string second = picker->items[1]->assetId();
  PressPad(Control::DPadRight);
  ASSERT_EQ(picker->selectedItem, 1);
  RunSeconds(0.3);
  EXPECT_FALSE(Wears(second)) << "a move only highlights";
  PressPad(Control::Action1);
  RunSeconds(0.5);
  EXPECT_TRUE(Wears(second)) << "A puts it on";
  PressPad(Control::Action4);
  ASSERT_TRUE(RunUntil([this] { return !InTheWardrobe(); }, 3)) << "Y steps out";
  RunSeconds(1);
  EXPECT_TRUE(Wears(second)) << "and keeps it on";
}

}  // namespace
}  // namespace game
