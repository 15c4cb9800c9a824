#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/object/clock.h"
#include "play/older_frog.h"
#include "support/picture.h"

namespace game {
namespace {

/// The crate pad of the Balance Room and the chute whose crates it reveals, the frog woken a few steps north of it.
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

  void Stage() override { Find("start")->SetPose({28, 0, -5}, AngleAxis(180, kUp)); }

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
    if (sankAt < 0 && plate->Position().y < rest - 0.1f) sankAt = Clock::Now();
  }

  /// Walks from 3 m north of the pad onto its middle; answers whether a click was heard on the way.
  bool StepOnThePad() {
    WalkTo(padObject->Position() + Vec3(0, 0, 3));
    sankAt = -1;
    bool clicked = false;
    const bool on = RunUntil(
        [&] {
          Watch(clicked);
          const Vec3 toward = Level(padObject->Position() - Where());
          const float away = Length(Vec3(padObject->Position().x - Where().x, 0, padObject->Position().z - Where().z));
          if (away < 0.3f) {
            pad->PushLeftStick({0, 0});
            return true;
          }
          pad->PushLeftStick(Vec2(Dot(toward, Level(Camera()->Right())), Dot(toward, CameraForward())) * 0.6f);
          return false;
        },
        10);
    RunWatching(1, [&] { Watch(clicked); });
    EXPECT_TRUE(on) << "onto the pad";
    return clicked;
  }

  Ref<SceneObject> padObject;
  Ref<SceneObject> plate;
  Ref<SceneObject> crates;
  float rest = 0;
  float sankAt = -1;  ///< Engine seconds.
};

TEST_F(OlderFrogPressesPads, ThePadSinksWithAClickRevealsTheCratesAndRisesOnceTheyAreBroken) {
  EXPECT_EQ(WholeCrates(), 0) << "nothing shows before the press";
  EXPECT_TRUE(StepOnThePad()) << "a click";
  ASSERT_GE(sankAt, 0);
  const float pressedAt = sankAt;
  EXPECT_NEAR(plate->Position().y, rest - 0.18f, 0.01f) << "the pad sinks";
  EXPECT_EQ(WholeCrates(), 3) << "the crates appear";
  Picture("pads_pressed");

  // They fall from the chute and smash on the floor.
  ASSERT_TRUE(RunUntil([&] { return WholeCrates() == 0; }, 8)) << WholeCrates() << " crates whole";
  ASSERT_TRUE(RunUntil([&] { return plate->Position().y > rest - 0.01f; }, 5)) << "the pad rises again";
  EXPECT_GE(Clock::Now() - pressedAt, 2) << "not before 2 s after the press";
  Picture("pads_risen");

  // Off the pad and on again: new crates.
  EXPECT_TRUE(StepOnThePad());
  EXPECT_NEAR(plate->Position().y, rest - 0.18f, 0.01f);
  EXPECT_EQ(WholeCrates(), 3) << "the next press makes new ones";
  RunSeconds(1.5);
  Picture("pads_again");
}

}  // namespace
}  // namespace game
