/*
 * Checks when routines resume, how one waits for another and what ends them. The coroutine helpers
 * raise the probe's count around their waits, so the count shows how far they have come once the
 * test has run some frames or seconds.
 */
#include "engine/object/probe.h"
#include "support/engine_test.h"

namespace engine {
namespace {

class Routines : public EngineTest {
 protected:
  Routine CountAfter(Wait wait) {
    co_await wait;
    probe->Count();
  }

  template <class Other>
  Routine CountAround(Other other) {
    probe->Count();
    co_await other;
    probe->Count();
  }

  Routine Stumble() {
    co_await NextFrame();
    probe->other->Count();
  }

  Routine SwitchOffOwnObject() {
    co_await NextFrame();
    probe->Owner()->SetActive(false);
    probe->Owner()->SetActive(true);
    co_await CountAfter(NextFrame());
  }

  Ref<FrameProbe> probe = SceneObject::Create("p")->Add<FrameProbe>();
};

TEST_F(Routines, EachWaitEndsAtItsMoment) {
  // Frames last 1/60 s here, so half a second is 30 of them and 250 ms is 15.
  const std::pair<Wait, int> cases[] = {
      {EndOfFrame(), 1}, {NextFrame(), 1}, {Seconds(0.5f), 30}, {Milliseconds(250), 15}, {AfterPhysicsStep(), 2}};
  for (const auto& [wait, frames] : cases) {
    Restart();
    probe = SceneObject::Create("p")->Add<FrameProbe>();
    probe->Start(CountAfter(wait));
    ASSERT_TRUE(RunUntil([&] { return probe->count > 0; }));
    EXPECT_EQ(Clock::FrameCount(), frames);
  }
}

TEST_F(Routines, OneAwaitsAnotherAsAPartOrByItsHandle) {
  const RoutineHandle first = probe->Start(CountAround(CountAfter(Seconds(1))));
  const RoutineHandle second = probe->Start(CountAround(first));
  EXPECT_EQ(probe->count, 2);
  RunSeconds(1);
  // Both starts counted once at the outset; the inner part, the first caller and the second, which
  // waited on the first's handle, add one each: 2 + 3 = 5.
  EXPECT_EQ(probe->count, 5);
  EXPECT_FALSE(second.IsRunning());

  probe->Start(CountAround(Stumble()));
  RunFrames(2);
  expectedFaults = 1;
  EXPECT_EQ(probe->count, 6) << "the caller ends with the part that faulted";
}

TEST_F(Routines, RoutinesSurviveDisablingAndTasksDeactivation) {
  probe->Start(CountAfter(NextFrame()));
  probe->Start(CountAfter(NextFrame())).Stop();
  probe->SetEnabled(false);
  RunFrames(1);
  EXPECT_EQ(probe->count, 1);

  probe->Start(SwitchOffOwnObject());
  probe->Start(CountAfter(Seconds(0.1f)));
  StartTask(*probe, CountAfter(Milliseconds(200)));
  const RoutineHandle orphan = StartTask(*probe, CountAfter(Milliseconds(2000)));
  RunFrames(2);
  Clock::SetScale(0);
  RunSeconds(0.5);
  // The 200 ms task makes this count while the scale is 0, so its wait does not follow the scaled
  // clock. The two routines ended when their object was switched off, or the count would rise once
  // the scale is back.
  EXPECT_EQ(probe->count, 2);
  Clock::SetScale(1);
  RunSeconds(0.5);
  EXPECT_EQ(probe->count, 2);

  Destroy(probe);
  RunFrames(1);
  EXPECT_FALSE(orphan.IsRunning());
}

TEST_F(Routines, DelayedCallsRepeatWithoutDriftUntilCancelled) {
  probe->CallRepeatedly("Count", 1, 0.11f);
  RunSeconds(12.05);
  // (12.05 - 1) / 0.11 leaves room for 100 repeats after the first call. Timed from the frame that
  // ran the last call, the gap would round up to 7 frames and give about 95 calls.
  EXPECT_EQ(probe->count, 101);
  EXPECT_TRUE(probe->IsCallPending("Count"));
  probe->CancelCalls("Count");
  probe->CallLater("Count", 1);
  RunSeconds(3);
  EXPECT_EQ(probe->count, 102);
  EXPECT_FALSE(probe->IsCallPending("Count"));
}

}  // namespace
}  // namespace engine
