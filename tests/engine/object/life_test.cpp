/*
 * Runs scene objects through their whole life, from creation through the phases of a frame,
 * searches and scene loads to destruction, and checks what happens in which order. Probes write
 * each callback to a shared trace, and TakeTrace hands it over and empties it, so a test calls it
 * once beforehand to drop what it does not care about. Functions stored in a probe's `on` run
 * inside the named callback, which lets a test change the scene in the middle of a phase. The last
 * tests cover the clock, statics and transforms.
 */
#include "engine/object/probe.h"
#include "engine/object/scene_time.h"
#include "support/engine_test.h"

namespace engine {
namespace {

/// A component that no search of these tests is after.
class Bystander : public Component {
  ZV_TYPE(Bystander, Component);
};
ZV_DESCRIBE(Bystander, "tests") {}

class Life : public EngineTest {
 protected:
  // At 50 frames a second one frame lasts 0.02 s, exactly one physics step, which keeps the traces
  // predictable.
  Life() { framesPerSecond = 50; }

  template <class T = Probe>
  static Ref<T> Make(std::string name, const Ref<SceneObject>& parent = nullptr) {
    return SceneObject::Create(std::move(name), parent)->Add<T>();
  }
};

TEST_F(Life, PhasesRunByOrderThenByCreation) {
  Make<FrameProbe>("a");
  Make<EarlyProbe>("early");
  Make<FrameProbe>("b");
  // Creation and enabling are reported at once, in the order of the calls; only the phases of a
  // frame put early first.
  EXPECT_EQ(TakeTrace(), "a.Created a.Enabled early.Created early.Enabled b.Created b.Enabled");
  RunFrames(1);
  EXPECT_EQ(TakeTrace(),
            "early.Started a.Started b.Started early.PhysicsStep a.PhysicsStep b.PhysicsStep "
            "early.Frame a.Frame b.Frame early.LateFrame a.LateFrame b.LateFrame");
}

TEST_F(Life, ChangesInTheMiddleOfAPhaseWaitOrHoldAtOnce) {
  const auto a = Make<FrameProbe>("a");
  const auto b = Make<FrameProbe>("b");
  const auto c = Make<FrameProbe>("c");
  RunFrames(1);
  a->on["Frame"] = [&] {
    Make<FrameProbe>("new");
    Destroy(b->Owner());
    c->SetEnabled(false);
    c->SetEnabled(true);
  };
  TakeTrace();
  // With time standing still no physics step is due, so the trace below has none.
  Clock::SetScale(0);
  RunFrames(1);
  // The new object is started before LateFrame but gets no Frame. b is disabled at once and
  // destroyed after the frame. c, switched off and on again, loses its Frame but not its
  // LateFrame.
  EXPECT_EQ(TakeTrace(),
            "a.Frame new.Created new.Enabled b.Disabled c.Disabled c.Enabled "
            "new.Started a.LateFrame c.LateFrame new.LateFrame b.Destroyed");
}

TEST_F(Life, CreationWaitsForActivityButNotForEnabling) {
  const auto parent = SceneObject::Create("parent");
  parent->SetActive(false);
  const auto probe = Make("p", parent);
  probe->SetEnabled(false);
  EXPECT_EQ(TakeTrace(), "");
  parent->SetActive(true);
  RunFrames(1);
  // Being active is enough for Created, although the component is disabled; Enabled needs both.
  EXPECT_EQ(TakeTrace(), "p.Created");
  probe->SetEnabled(true);
  parent->SetActive(false);
  EXPECT_EQ(TakeTrace(), "p.Enabled p.Disabled");
}

TEST_F(Life, TheDoomedAreUnfindableAtOnceAndGoneAfterTheFrame) {
  const auto root = SceneObject::Create("root");
  const auto first = root->Add<Probe>();
  const auto child = Make("child", root);
  const auto rescued = Make("rescued", child->Owner());
  const auto grandchild = Make("grandchild", Make("below", child->Owner())->Owner());
  // This runs while the child is being torn down and moves one object out from under it, which
  // saves that object from its parent's end.
  child->on["Disabled"] = [&] { rescued->Owner()->SetParent(nullptr); };

  Destroy(first);
  Destroy(child->Owner());
  // The first probe is already doomed, so GetOrAdd passes over it and adds another.
  const auto second = root->GetOrAdd<Probe>();
  EXPECT_TRUE(first && child && second != first);
  // A reference holds to the end of the frame, so a cache must ask whether its target is on its way out.
  EXPECT_TRUE(grandchild && grandchild->IsDoomed() && first->IsDoomed());
  EXPECT_FALSE(rescued->IsDoomed() || second->IsDoomed());
  EXPECT_EQ(root->ChildCount(), 0);
  EXPECT_EQ(FindAllInScenes<Probe>(Inactive::Include), (List<Ref<Probe>>{rescued, second}));

  RunFrames(1);
  EXPECT_FALSE(first || child);
  EXPECT_TRUE(rescued->IsLive());

  // With a delay of one second the object is still there after 0.9 and gone by 1.1.
  Destroy(root, 1);
  RunSeconds(0.9);
  EXPECT_TRUE(root);
  RunSeconds(0.2);
  EXPECT_FALSE(root || second);
}

TEST_F(Life, AFaultEndsOneCallbackAndIsLoggedOnce) {
  const auto clumsy = Make<FrameProbe>("clumsy");
  const auto next = Make<FrameProbe>("next");
  clumsy->on["Frame"] = [&] { clumsy->other->Count(); };
  // The route is empty, so index 0 is out of range and faults.
  clumsy->on["LateFrame"] = [&] { clumsy->route[0].wait = 2; };
  next->on["Frame"] = [&] { next->Count(); };
  RunFrames(3);
  // Two faulting callbacks over three frames make 6 faults, yet each message is logged once.
  expectedFaults = 6;
  EXPECT_EQ(next->count, 3);
  EXPECT_EQ(CountLogged("Fault in Frame of tests.FrameProbe on \"clumsy\": empty reference"), 1);
}

TEST_F(Life, SearchesGoByClassExactTypeAndInterface) {
  const auto root = Spawn(R"({"name": "root", "components": {"EarlyProbe": {}, "Probe": {}}, "children": [
    {"name": "off", "active": false, "tag": "marked", "components": {"FrameProbe": {}}},
    {"name": "on", "children": [{"name": "deep", "tag": "marked", "components": {"Probe": {}}}]}]})");
  const auto deep = root->Find("**/deep");
  EXPECT_TRUE(root->Get<Probe>().Is<EarlyProbe>());
  // An EarlyProbe is also a Probe, so the search by class finds it first; the exact one skips it
  // and answers the second.
  EXPECT_EQ(root->GetExactly<Probe>(), root->GetAll<Probe>()[1]);
  // The search climbs from deep past "on", which has no component, up to the root.
  EXPECT_EQ(deep->GetInParents<Greeter>()->Greeting(), "hello from root");
  EXPECT_EQ(root->GetAllInChildren<Probe>().Count(), 3);
  // Children come in order after the root's own two probes, so the inactive one is third.
  EXPECT_EQ(root->GetAllInChildren<Probe>(Inactive::Include)[2]->Name(), "off");
  EXPECT_EQ(FindAllInScenes<Greeter>().Count(), 1);
  EXPECT_EQ(FindAllInScenes<Greeter>(Inactive::Include).Count(), 2) << "templates are in no scene";
  EXPECT_EQ(World::Get().FindByTag("marked"), deep);
  EXPECT_EQ(World::Get().FindByName("on/deep"), deep);
  EXPECT_FALSE(World::Get().FindByName("off"));
}

TEST_F(Life, SearchesFindTypesThatCameOrCameBackAfterThem) {
  const auto names = [](const auto& found) {
    std::string all;
    for (const auto& each : found) all += Cast<Component>(&*each)->Name() + " ";
    return all;
  };
  // FrameProbe, and with it EarlyProbe, can greet; a plain Probe cannot, so this count follows the
  // subclasses alone.
  const auto greetings = [] { return FindAllInScenes<Greeter>().Count(); };
  Make("plain");
  EXPECT_EQ(names(FindAllInScenes<Probe>()), "plain ");
  EXPECT_EQ(greetings(), 0);
  EXPECT_FALSE(FindInScenes<FrameProbe>());

  Make<EarlyProbe>("early");
  Make<FrameProbe>("frame");
  const auto later = Make("later");
  EXPECT_EQ(names(FindAllInScenes<Probe>()), "plain early frame later ");
  EXPECT_EQ(names(FindAllInScenes<FrameProbe>()), "early frame ");
  EXPECT_EQ(FindInScenes<FrameProbe>()->Name(), "early");
  EXPECT_EQ(greetings(), 2);
  EXPECT_EQ(names(World::Get().FindComponents(Wanted::Exactly(Probe::StaticType()), Inactive::Skip)), "plain later ");
  // The last argument limits the result to the first two found.
  EXPECT_EQ(names(World::Get().FindComponents(Wanted::Of<Probe>(), Inactive::Skip, 2)), "plain early ");

  // Every component of the subclasses goes, and a search is made while they have none.
  Destroy(FindInScenes<EarlyProbe>()->Owner());
  Destroy(FindAllInScenes<FrameProbe>().Last()->Owner());
  // No frame has run since Destroy, so the doomed must already be left out.
  EXPECT_EQ(names(FindAllInScenes<Probe>()), "plain later ");
  RunFrames(1);
  // A component of an unrelated type joins the scene, and the results must stay as they were.
  SceneObject::Create("aside")->Add<Bystander>();
  EXPECT_EQ(names(FindAllInScenes<Probe>()), "plain later ");
  EXPECT_EQ(greetings(), 0);

  Make<FrameProbe>("back");
  later->Owner()->SetActive(false);
  EXPECT_EQ(names(FindAllInScenes<Probe>()), "plain back ");
  EXPECT_EQ(names(FindAllInScenes<Probe>(Inactive::Include)), "plain later back ");
  EXPECT_EQ(greetings(), 1);
  EXPECT_FALSE(FindInScenes<EarlyProbe>());
}

TEST_F(Life, ASingleLoadReplacesAllButWhatIsKept) {
  WriteContent("scenes/places/next.json", R"({"objects": [
    {"name": "x", "components": {"Probe": {}}}, {"name": "y", "components": {"Probe": {}}}]})");
  const auto old = Make("old");
  const auto kept = Make("kept");
  World::Get().KeepAcrossLoads(kept->Owner());
  // Creates an object while the old scene is being taken down; it must go with that scene and not
  // slip into the next.
  old->on["Destroyed"] = [] { Make("late"); };
  RunFrames(1);
  TakeTrace();

  EXPECT_FALSE(World::Get().LoadScene("nowhere"));
  ASSERT_TRUE(World::Get().LoadScene("next"));
  // LoadScene only asks for the change; the old scene stands until a frame runs.
  EXPECT_TRUE(old);
  RunFrames(2);
  // Even the kept object hears that the scene is unloading. In the new scene everything is created
  // and enabled before anything is started.
  EXPECT_EQ(TakeTrace(),
            "old.SceneUnloading kept.SceneUnloading old.Disabled old.Destroyed "
            "late.Created late.Enabled late.Disabled late.Destroyed "
            "x.Created x.Enabled y.Created y.Enabled x.Started y.Started");
  EXPECT_TRUE(kept->IsLive());
  EXPECT_EQ(World::Get().ActiveScene()->Name(), "next");
}

TEST_F(Life, AnAdditiveLoadIsSpreadOverFramesAndCanBeAbandoned) {
  WriteContent("scenes/crowd.json", R"({"objects": [
    {"repeat": {"count": 900}, "components": {"Probe": {}}}, {"repeat": {"count": 900}, "components": {"Probe": {}}}]})");
  WriteContent("scenes/empty.json", R"({"objects": []})");
  const auto load = World::Get().LoadSceneAdditively("crowd");
  RunFrames(2);
  EXPECT_GT(load->progress, 0);
  // Until the load is done none of its objects can be found, not even when inactive ones are
  // included.
  EXPECT_FALSE(load->isDone || FindInScenes<Probe>(Inactive::Include));
  ASSERT_TRUE(RunUntil([&] { return load->isDone; }));
  EXPECT_EQ(FindAllInScenes<Probe>().Count(), 1800);

  const auto abandoned = World::Get().LoadSceneAdditively("crowd");
  RunFrames(1);
  OpenScene("empty");
  RunFrames(20);
  // An abandoned load still reports that it is done, so code waiting for it does not wait for
  // ever.
  EXPECT_TRUE(abandoned->isDone);
  EXPECT_FALSE(FindInScenes<Probe>(Inactive::Include));
}

TEST_F(Life, TheTimeSinceTheSceneLoadedStartsAgainOnlyWithASingleLoad) {
  WriteContent("scenes/empty.json", R"({"objects": []})");
  WriteContent("scenes/crowd.json", R"({"objects": [{"components": {"Probe": {}}}]})");
  // Lets the time since loading grow to two seconds first, so that a restart shows.
  RunSeconds(2);
  OpenScene("empty");
  const float loaded = Clock::Now();
  EXPECT_LT(SinceSceneLoaded(), 0.05f);
  const auto extra = World::Get().LoadSceneAdditively("crowd");
  ASSERT_TRUE(RunUntil([&] { return extra->isDone; }));
  EXPECT_NEAR(SinceSceneLoaded(), Clock::Now() - loaded, 0.05f) << "an additive load leaves it be";
}

TEST_F(Life, StepsFollowGameTimeAndAreCapped) {
  const auto probe = Make<FrameProbe>("p");
  probe->on["PhysicsStep"] = [] { EXPECT_EQ(Clock::Delta(), 0.02f); };
  for (const double rate : {20, 60, 144}) {
    const int before = Clock::StepCount();
    framesPerSecond = rate;
    RunSeconds(2);
    // Two seconds hold 100 steps of 0.02 s at any frame rate; at 20 frames a second some frames
    // take two steps and some three.
    EXPECT_EQ(Clock::StepCount() - before, 100) << rate;
  }
  Application::Get().RunFrame(3600);
  // The three rates made 300 steps. A single frame of an hour adds just 5, so a long pause is not
  // made up step by step.
  EXPECT_EQ(Clock::StepCount(), 305);

  Clock::SetDate({2024, 2, 28, 23, 0, 0}, 3600);
  // An offset of 3600 seconds takes 23:00 on the 28th to midnight on the 29th, which exists in a
  // leap year: day 31 + 29 = 60.
  EXPECT_EQ(Clock::LocalDate(), (DateTime{2024, 2, 29, 0, 0, 0}));
  EXPECT_EQ(Clock::LocalDate().DayOfYear(), 60);
}

TEST_F(Life, StaticsStartAfreshWithTheEngine) {
  static Static<int> lives(9);
  --*lives;
  Restart();
  EXPECT_EQ(*lives, 9);
}

TEST_F(Life, ReparentingKeepsTheWorldPoseUnderScaledParents) {
  const auto parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 4, 8]})");
  const auto child = Spawn(R"({"position": [5, 0, 0], "rotation": [90, 0, 0], "scale": [1, 2, 3]})");
  // The child goes under the parent and then back to the top, and its world pose must survive both
  // moves.
  for (const auto& adopter : {parent, Ref<SceneObject>()}) {
    child->SetParent(adopter);
    EXPECT_LT(Distance(child->Position(), Vec3(5, 0, 0)), 1e-4);
    EXPECT_LT(Distance(child->WorldScale(), Vec3(1, 2, 3)), 1e-4);
    EXPECT_LT(Distance(child->Forward(), kDown), 1e-4);
  }
  child->SetParent(parent, Keep::LocalPose);
  // Its local place (5, 0, 0) is doubled by the parent's scale and turned by 90 degrees to (0, 0,
  // -10), then added to (1, 2, 3).
  EXPECT_LT(Distance(child->Position(), Vec3(1, 2, -7)), 1e-4);
  // An object cannot go under its own child, as that would close a loop, so the parent stays at
  // the top.
  parent->SetParent(child);
  EXPECT_FALSE(parent->Parent());
  EXPECT_ANY_THROW(child->SetPosition({NAN, 0, 0}));
}

TEST_F(Life, APlaceUnderAParentFlattenedToNothingKeepsWhatCanBeKept) {
  const auto parent = Spawn(R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [1, 0, 2]})");
  const auto child = Spawn("{}");
  child->SetParent(parent, Keep::LocalPose);
  child->SetPosition({5, 7, 3});
  // The offset to reach is (4, 5, 0). The 4 lies along the parent's z, which is scaled by 2, so 2
  // remains; the 5 lies along the flattened axis and cannot be reached, so the height stays at 2.
  EXPECT_LT(Distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5);
  EXPECT_LT(Distance(child->Position(), Vec3(5, 2, 3)), 1e-5);
}

TEST_F(Life, AnAngleAddedToEachFrameGoesOverThePole) {
  const auto wheel = Spawn(R"({"rotation": [0, 30, 0]})");
  for (int turn = 0; turn < 80; ++turn) wheel->SetLocalEuler(wheel->LocalEuler() + Vec3(7, 0, 0));
  // 80 turns of 7 degrees are 560, a full circle and 200. Reading the angles back must give what
  // was set, not other angles for the same pose, or the sum would go astray past 90.
  EXPECT_LT(Distance(wheel->LocalEuler(), Vec3(200, 30, 0)), 1e-2);
}

}  // namespace
}  // namespace engine
