#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// The crate pad of the Balance Room and the chute whose crates it reveals, the frog woken a few steps west of it.
class OlderFrogPressesPads : public OlderFrogPlay {
 protected:
  void SetUp() override {
    OlderFrogPlay::SetUp();
    WakeByPad();
    padObject = Find("crate pad");
    ASSERT_TRUE(padObject);
    plate = padObject->Find("plate");
    crates = Find("crate chute")->Find("crates");
    rest = plate->Position().y;
  }

  /// West of the pad, facing it, the beds' sign off to the side of the way.
  void Stage() override { Find("start")->SetPose({19, 0, -16}, AngleAxis(90, kUp)); }

  /// The crates in the chute that are whole and shown.
  int WholeCrates() const {
    if (!crates->IsActive()) return 0;
    int whole = 0;
    for (const auto& crate : crates->Children()) whole += crate->IsActiveSelf() ? 1 : 0;
    return whole;
  }

  static bool ClickHeard() {
    for (const auto& source : FindAllInScenes<AudioSource>()) {
      if (source->IsPlaying() && source->clip == Load<AudioClip>("interface/click")) return true;
    }
    return false;
  }

  /// Listens for a click, and notes when the pad has sunk.
  void Watch(bool& clicked) {
    clicked |= ClickHeard();
    if (sankAt >= 0 || plate->Position().y > rest - 0.01f) return;
    sankAt = Clock::Now();
    sankTo = plate->Position().y;
    shownWhenSunk = WholeCrates();
    if (!pictureWhenSunk.empty()) Picture{pictureWhenSunk};
  }

  /// Pushes the stick toward `point`, at `strength`, watching the pad, until the frog is within `near` metres of it or
  /// `seconds` have passed; whether it got there.
  bool Steer(const Vec3& point, float strength, float near, double seconds, bool& clicked) {
    const bool there = RunUntil(
        [&] {
          Watch(clicked);
          if (Length(Vec3(point.x - Where().x, 0, point.z - Where().z)) < near) {
            pad->PushLeftStick({0, 0});
            return true;
          }
          pad->PushLeftStick(StickFor(point - Where(), strength));
          return false;
        },
        seconds);
    pad->PushLeftStick({0, 0});
    return there;
  }

  /// Gets up, walks to 3 m from the pad on the side where the frog is, so as not to cross it, then onto its middle,
  /// watching the pad all the while; answers whether a click was heard.
  bool StepOnThePad() {
    sankAt = -1;
    bool clicked = false;
    for (int tries = 0; tries < 3 && Limp(); ++tries) {
      Press(*pad, Control::Action2);
      RunWatching(1.5, [&] { Watch(clicked); });
    }
    Vec3 side = Where() - padObject->Position();
    side.y = 0;
    side = Length(side) > 0.1f ? Normalized(side) : kForward;
    EXPECT_TRUE(Steer(padObject->Position() + side * 3.0f, 1, 0.5f, 30, clicked)) << "to the pad's side";
    RunWatching(0.5, [&] { Watch(clicked); });
    EXPECT_TRUE(Steer(padObject->Position(), 0.6f, 0.3f, 10, clicked)) << "onto the pad";
    RunWatching(1, [&] { Watch(clicked); });
    return clicked;
  }

  Ref<SceneObject> padObject;
  Ref<SceneObject> plate;
  Ref<SceneObject> crates;
  float rest = 0;
  // What the last step onto the pad saw as the pad went down.
  float sankAt = -1;  ///< Engine seconds.
  float sankTo = 0;   ///< The plate's height.
  int shownWhenSunk = 0;
  std::string pictureWhenSunk;
};

TEST_F(OlderFrogPressesPads, ThePadSinksWithAClickRevealsTheCratesAndRisesOnceTheyAreBroken) {
  EXPECT_EQ(WholeCrates(), 0) << "nothing shows before the press";
  pictureWhenSunk = "pads_pressed";
  EXPECT_TRUE(StepOnThePad()) << "a click";
  ASSERT_GE(sankAt, 0) << "pressed";
  const float pressedAt = sankAt;
  EXPECT_NEAR(sankTo, rest - 0.18f, 0.01f) << "the pad sinks";
  EXPECT_EQ(shownWhenSunk, 3) << "the crates appear";

  // They fall from the chute and smash on the floor.
  ASSERT_TRUE(RunUntil([&] { return WholeCrates() == 0; }, 8)) << WholeCrates() << " crates whole";
  ASSERT_TRUE(RunUntil([&] { return plate->Position().y > rest - 0.01f; }, 5)) << "the pad rises again";
  EXPECT_GE(Clock::Now() - pressedAt, 2) << "not before 2 s after the press";
  Picture("pads_risen");

  // Off the pad and on again: new crates.
  pictureWhenSunk = "pads_again";
  EXPECT_TRUE(StepOnThePad());
  ASSERT_GE(sankAt, 0) << "pressed again";
  EXPECT_NEAR(sankTo, rest - 0.18f, 0.01f);
  EXPECT_EQ(shownWhenSunk, 3) << "the next press makes new ones";
}

}  // namespace
}  // namespace game
