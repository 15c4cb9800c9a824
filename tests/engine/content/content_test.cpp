/*
 * Writes JSON files, loads them and checks what comes out: copies of templates, references, event
 * bindings, scenes and the list of problems. The fixture's constructor writes the asset
 * "test/week" and the template "test/bell", which refer to each other and serve several tests;
 * other tests add files of their own before loading. Instantiate makes live copies from loaded
 * templates, while CheckAll goes through the written files and leaves its findings in Problems.
 */
#include <gmock/gmock.h>

#include "engine/object/probe.h"
#include "engine/physics/physics_material.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;

class Contents : public EngineTest {
 protected:
  Contents() {
    // The asset names itself as next, and its worker is a part of a template, the child "rope"
    // after the bar. Loading has to cope with both the loop and the mutual reference with the
    // bell.
    WriteContent("data/test/week.json",
                 R"({"type": "Rota", "days": 7, "next": "test/week", "worker": "test/bell|rope"})");
    // Fills many kinds of field at once, so that one copy can test them all. "./rope" starts at
    // the object itself, "/rope" at the top. The first OnRung binding has no argument and so takes
    // the event's; the second always passes the bell.
    WriteContent("templates/test/bell.json", R"({"layer": "Building", "components": {"Probe": {
        "count": 1, "mood": ["CROSS", "SLEEPY"], "sees": {"except": ["Water"]}, "tint": "#ff0000",
        "falloff": [[0, 1], [2, 0]], "other": "./rope", "greeter": "/rope", "rota": "test/week",
        "route": [{"place": "./rope"}], "chores": [{"effort": 1}, {"type": "Errand", "effort": 2, "to": "."}],
        "OnRung": [{"target": "./rope", "call": "Probe.SetCount"},
                   {"target": "./rope", "call": "Probe.Follow", "argument": "."}]}},
      "children": [{"name": "rope", "position": [0, -1, 0], "components": {"FrameProbe": {}}},
                   {"name": "hum", "layer": "Water"}]})");
  }
};

TEST_F(Contents, ACopyHasEveryFieldWithInnerReferencesRemapped) {
  const auto original = Load<Probe>("test/bell");
  EXPECT_FALSE(original->Owner()->IsActive());
  // Changed after loading, so a copy with 2 shows that it is made from the object in memory and
  // not read again from the file, which says 1.
  original->count = 2;

  const auto bell = Instantiate(original, {1, 0, 0}, kIdentity);
  // The trace starts with the copy: loading the inactive template has left nothing in it.
  EXPECT_EQ(TakeTrace(), "bell.Created bell.Enabled rope.Created rope.Enabled");
  // The rope holds a FrameProbe, which is found here as a Probe.
  const auto rope = bell->Owner()->Find("rope")->Get<Probe>();
  EXPECT_EQ(rope->Owner()->Position(), Vec3(1, -1, 0));
  EXPECT_EQ(bell->count, 2);
  EXPECT_EQ(bell->mood, Mood::CROSS | Mood::SLEEPY);
  EXPECT_EQ(bell->sees, ~LayerMask::Named({"Water"}));
  EXPECT_EQ(bell->tint, kRed);
  // The curve falls from 1 to 0 over 2, so at 0.5 it has lost a quarter.
  EXPECT_FLOAT_EQ(bell->falloff.Evaluate(0.5f), 0.75f);
  EXPECT_EQ(bell->other, rope);
  EXPECT_EQ(bell->greeter, rope);
  EXPECT_EQ(bell->route[0].place, rope->Owner());
  // Chores belong to their owner, so the copy has its own, whereas the rota is an asset that both
  // share.
  EXPECT_NE(bell->chores[0], original->chores[0]);
  EXPECT_EQ(Cast<Errand>(bell->chores[1].get())->to, bell->Owner());
  EXPECT_EQ(bell->rota, original->rota);
  EXPECT_EQ(bell->rota->next, bell->rota);

  // The 12 goes to SetCount on the copy's rope, then Follow points that rope at the copy. The
  // template's rope must stay at 0.
  bell->OnRung(12);
  EXPECT_EQ(rope->count, 12);
  EXPECT_EQ(rope->other, bell);
  EXPECT_EQ(original->other->count, 0);
}

TEST_F(Contents, PartsAndLiveObjectsCopyToo) {
  // Copies just the child that the asset points at; the copy is active although its template is
  // not.
  const auto rope = Instantiate(Load<Rota>("test/week")->worker);
  EXPECT_TRUE(rope->IsActive() && rope->Name() == "rope");

  const auto bell = Instantiate(Load<Probe>("test/bell"));
  bell->other = rope->Get<Probe>();
  // Subscribed from code rather than content. Were it copied to the twin, ringing the twin would
  // raise bell's count from 1 to 2.
  bell->OnRung.Add(bell, &Probe::Count);
  const auto twin = Instantiate(bell, rope);
  EXPECT_EQ(twin->other, bell->other) << "an outer reference is kept";
  twin->OnRung(0);
  EXPECT_EQ(bell->count, 1) << "what code subscribed stays behind";
}

TEST_F(Contents, ABindingMayActOnWhatTheEventPassesOrOnItsObject) {
  WriteContent("templates/test/door.json", R"({"components": {"Probe": {"OnMet": [
      {"target": {"eventArgument": 0}, "call": "Probe.SetCount", "argument": 5},
      {"target": {"eventArgument": 0}, "call": "FrameProbe.Count"},
      {"target": {"eventArgument": 0}, "call": "Probe.Follow", "argument": "."}]}}})");
  // A copy of a copy, so the bindings must survive being copied twice.
  const auto door = Instantiate(Instantiate(Load<Probe>("test/door")));
  const auto visitor = SceneObject::Create("visitor")->Add<Probe>();
  const auto walker = visitor->Owner()->Add<FrameProbe>();
  const auto stranger = SceneObject::Create("stranger")->Add<Probe>();

  // The visitor is a plain Probe, so SetCount and Follow act on it directly, while
  // FrameProbe.Count falls to the walker on the same object.
  door->OnMet(visitor);
  EXPECT_EQ(visitor->count, 5);
  EXPECT_EQ(walker->count, 1) << "a class that the argument is not is looked for on its object";
  EXPECT_EQ(visitor->other, door) << "the argument's path is read from the holder, as ever";
  EXPECT_EQ(door->count, 0);

  // The walker is itself a Probe, so SetCount must act on it and not on the visitor, which was
  // added to the object first.
  door->OnMet(walker);
  EXPECT_EQ(walker->count, 6) << "set to 5 on the walker itself, then counted";
  EXPECT_EQ(visitor->count, 5);

  door->OnMet(nullptr);
  door->OnMet(stranger);
  // One fault for both calls: the stranger's object has no FrameProbe, while the null argument
  // passes without a fault.
  expectedFaults = 1;
  EXPECT_EQ(stranger->count, 5) << "the bindings after the one that found nothing still run";
  EXPECT_EQ(stranger->other, door);
}

TEST_F(Contents, APathAboveATemplateIsReadWhereEachCopyIsPlaced) {
  // From a badge hung on a rope, ".." is the rope and "../.." the bell; the pin lies one level
  // deeper and needs one more step. The part after the colon names the component wanted.
  WriteContent("templates/test/badge.json", R"({"components": {"Probe": {"other": "../..:Probe", "count": 3}},
      "children": [{"name": "pin", "components": {"Probe": {"other": "../../..:Probe"}}}]})");
  const auto badge = Load<Probe>("test/badge");
  EXPECT_FALSE(badge->other) << "nothing stands above a template on its own";
  EXPECT_THAT(Content::Get().Problems(), testing::Not(Contains(HasSubstr("test/badge"))));

  const auto bell = Instantiate(Load<Probe>("test/bell"));
  const auto twin = Instantiate(Load<Probe>("test/bell"));
  const auto worn = Instantiate(badge, bell->Owner()->Find("rope"));
  // A second copy under another bell must find that bell, not the one found by the first copy.
  const auto other = Instantiate(badge, {0, 0, 0}, kIdentity, twin->Owner()->Find("rope"));
  EXPECT_EQ(worn->other, bell);
  EXPECT_EQ(worn->count, 3) << "the other fields are read as ever";
  EXPECT_EQ(worn->Owner()->Find("pin")->Get<Probe>()->other, bell);
  EXPECT_EQ(other->other, twin);
  EXPECT_FALSE(Instantiate(badge)->other) << "a copy placed nowhere keeps it empty";
  // Placing copies must not write what they found back into the template.
  EXPECT_FALSE(badge->other);
}

TEST_F(Contents, TemplatesExtendNestAndRepeat) {
  // "Probe" under "set" changes the inherited component, while "Probe#2" under "components" adds a
  // second one beside it.
  WriteContent("templates/test/big_bell.json", R"({"template": "test/bell", "scale": 2, "set": {"Probe": {"count": 5}},
    "components": {"Probe#2": {"rota": {"days": 2}}}})");
  WriteContent("scenes/test_church.json", R"({"objects": [
    {"template": "test/big_bell", "layer": "Terrain", "set": {"Probe#2": {"other": "/vicar"}},
     "inner": {"rope": {"set": {"Probe": {"count": 9}}}},
     "repeat": {"count": [2, 1, 2], "step": [3, 0, 4]}, "copies": [{}, {"name": "high", "position": [0, 10, 0]}]},
    {"name": "vicar", "components": {"Probe": {}}}]})");
  OpenScene("test_church");

  const auto roots = World::Get().ActiveScene()->Roots();
  // The repeat gives 2 * 1 * 2 = 4 places with two copies in each, so 8 bells, and the vicar makes
  // 9. It is an ASSERT because the indices below rely on it.
  ASSERT_EQ(roots.Count(), 9);
  EXPECT_EQ(roots[0]->Name(), "big_bell");
  const auto last = roots[7];
  EXPECT_EQ(last->Name(), "high");
  // The last place is at (3, 0, 4) and "high" adds 10 in height. The rope's -1 is doubled by the
  // scale, so its height is 10 - 2 = 8.
  EXPECT_EQ(last->Find("rope")->Position(), Vec3(3, 8, 4));
  // The scene's layer passes down to the rope, which names none, but not to "hum", which names its
  // own.
  EXPECT_EQ(LayerName(last->Find("rope")->Layer()), "Terrain");
  EXPECT_EQ(LayerName(last->Find("hum")->Layer()), "Water");
  const auto probes = last->GetAll<Probe>();
  EXPECT_EQ(probes[0]->count, 5);
  EXPECT_EQ(probes[0]->other->count, 9);
  // The vicar stands after the bells in the file, so the path must be resolved once all objects
  // exist.
  EXPECT_EQ(probes[1]->other->Name(), "vicar");
  EXPECT_EQ(probes[1]->rota->days, 2);
  EXPECT_EQ(probes[1]->rota, roots[0]->GetAll<Probe>()[1]->rota) << "an asset written in place is made once";
}

TEST_F(Contents, MissingResourcesAreQuietAndPathsStayInside) {
  WriteContent("text/test/page.json", R"({"rows": [1, "two"]})");
  // The bell exists but is neither a Rota nor has an EarlyProbe; a wrong type gives null just as a
  // missing file does.
  EXPECT_FALSE(Load<Rota>("test/none") || Load<Rota>("test/bell") || Load<EarlyProbe>("test/bell"));
  // Paths that climb out of the folder, start at the root of the disk or are empty give a null
  // value, even where they would lead to a file that exists.
  for (const char* path : {"../data/test/week", "../project", "test/../../project", "/etc/passwd", ""}) {
    EXPECT_TRUE(LoadText(path).IsNull()) << path;
  }

  const Value page = LoadText("test/page");
  Value rows = page["rows"];
  // The rows are a handle to the page's own list, so the addition shows in the page. Loading again
  // still gives two rows, so the change does not reach later loads.
  rows.Add(2.5);
  EXPECT_EQ(page.ToJson(), R"({"rows":[1,"two",2.5]})");
  EXPECT_EQ(LoadText("test/page")["rows"].Count(), 2);
}

TEST_F(Contents, TheCheckNamesFileAndPathOfEachProblem) {
  expectContentProblems = true;
  const auto probe = [](std::string_view fields) {
    return fmt::format(R"({{"components": {{"Probe": {{{}}}}}}})", fields);
  };
  // The place in this list is the number in the file name, and "bad/7" must stay eighth because it
  // names itself to form the cycle. The misspelt keys are meant. OnRung passes a number, so its
  // argument 0 is no reference; OnMet passes one reference, so 1 is out of range. A single binding
  // written without a list has no index in its path.
  const std::pair<std::string, std::string> cases[] = {
      {R"({"components": {"Prober": {}}})", "$.components.Prober: unknown type"},
      {R"({"components": {"Rota": {}}})", "$.components.Rota: not a component"},
      {R"({"children": [{}, {"postion": 1}]})", "$.children[1].postion: unknown field"},
      {R"({"layer": "Lava"})", "$.layer: unknown layer"},
      {R"({"position": [1e99, 0, 0]})", "$.position: expected 3 numbers"},
      {R"({"set": {"Probe": {}}})", "$.set.Probe: dangling reference"},
      {R"({"template": "test/none"})", "$.template: dangling reference"},
      {R"({"children": [{"template": "bad/7"}]})", "$.children[0].template: template cycle"},
      {R"({"children": [{"repeat": {"count": 2000000000}}]})", "$.children[0].repeat.count: expected"},
      {probe(R"("colour": 1)"), "$.components.Probe.colour: unknown field"},
      {probe(R"("count": 1.5)"), "$.components.Probe.count: expected a whole number"},
      {probe(R"("mood": "GLAD")"), "$.components.Probe.mood: unknown enumerator"},
      {probe(R"("route": [{"place": "./x"}])"), "$.components.Probe.route[0].place: dangling reference"},
      {probe(R"("chores": [{"type": "Rota"}])"), "$.components.Probe.chores[0].type: a Rota cannot"},
      {probe(R"("OnRung": [{"call": "Probe.Ring"}])"), "$.components.Probe.OnRung[0].call: unknown operation"},
      {probe(R"("OnRung": {"call": "Probe.SetCount", "argument": "x"})"),
       "$.components.Probe.OnRung.argument: expected"},
      {probe(R"("OnRung": {"target": {"eventArgument": 0}, "call": "Probe.Count"})"),
       "$.components.Probe.OnRung.target.eventArgument: the event passes no reference as its argument 0"},
      {probe(R"("OnMet": {"target": {"eventArgument": 1}, "call": "Probe.Count"})"),
       "$.components.Probe.OnMet.target.eventArgument: the event passes no reference as its argument 1"},
      {probe(R"("OnMet": {"target": {"argument": 0}, "call": "Probe.Count"})"),
       "$.components.Probe.OnMet.target.argument: unknown field"},
      {R"({"name": "a", "name": "b"})", "$: the key \"name\" stands twice"},
      {R"({"name": )", "$: parse error at line 1"},
      {std::string(100'000, '['), "$: nested too deeply"},
      {"[]", "$: expected a table"},
  };
  for (int index = 0; const auto& each : cases) WriteContent(fmt::format("templates/bad/{}.json", index++), each.first);
  WriteContent("scenes/bad.json", R"({"objects": [3]})");
  // The folder's name is misspelt on purpose: a file that no loader would look for must be
  // reported too.
  WriteContent("tempaltes/lost.json", "{}");

  Content::Get().CheckAll();
  const auto& problems = Content::Get().Problems();
  for (int index = 0; const auto& each : cases) {
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("templates/bad/{}.json: {}", index++, each.second))));
  }
  EXPECT_THAT(problems, Contains(HasSubstr("scenes/bad.json: $.objects[0]: expected a table")));
  EXPECT_THAT(problems, Contains(HasSubstr("tempaltes/lost.json")));
  // A sound template must bring no complaint, or the check would be of little use.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("test/bell"))));
}

TEST_F(Contents, NumbersThatTheEngineCannotSimulateOrDrawAreProblems) {
  expectContentProblems = true;
  const auto component = [](std::string_view type, std::string_view fields) {
    return fmt::format(R"({{"components": {{"{}": {{{}}}}}}})", type, fields);
  };
  // Each value is valid JSON but outside what its field takes. 1e-40 and 1e-39 lie below the
  // smallest normal float, about 1.2e-38, and are refused although 0 is allowed. For a pair such
  // as the lifetime, the message gives the number at fault, -1.
  const std::pair<std::string, std::string> cases[] = {
      {component("SphereCollider", R"("radius": 1e20)"),
       "$.components.SphereCollider.radius: expected numbers from 0 to 10000 m, found 1e+20"},
      {component("RigidBody", R"("mass": 1e308)"),
       "$.components.RigidBody.mass: expected numbers from 0.0001 to 1000000 kg, found 1e+308"},
      {component("ParticleSystem", R"("lifetime": [-1, 2])"),
       "$.components.ParticleSystem.lifetime: expected numbers from 0 to 1000000 s, found -1"},
      {component("Light", R"("intensity": 1e20)"),
       "$.components.Light.intensity: expected numbers from 0 to 1000, found 1e+20"},
      {component("BoxCollider", R"("size": [1e-40, 1, 1])"),
       "$.components.BoxCollider.size: expected 3 numbers, each a number of size 0 or from 1.2e-38"},
      {component("Light", R"("range": 1e-39)"), "$.components.Light.range: expected a number of size 0 or from"},
      {component("HingeJoint", R"("breakForce": -1)"),
       "$.components.HingeJoint.breakForce: expected numbers from 0 to infinity N, found -1"},
  };
  for (int index = 0; const auto& each : cases) WriteContent(fmt::format("templates/bad/{}.json", index++), each.first);
  WriteContent("physics/slippery.json", R"({"dynamicFriction": -0.5, "bounciness": 0.5})");
  // The limits of the range count as inside it: a force may be infinite, written as a string
  // because JSON has no such number.
  WriteContent("templates/good.json", component("HingeJoint", R"("breakForce": "infinity", "minAngle": -90)"));

  Content::Get().CheckAll();
  const auto& problems = Content::Get().Problems();
  for (int index = 0; const auto& each : cases) {
    EXPECT_THAT(problems, Contains(HasSubstr(fmt::format("templates/bad/{}.json: {}", index++, each.second))));
  }
  EXPECT_THAT(problems,
              Contains("physics/slippery.json: $.dynamicFriction: expected numbers from 0 to 100, found -0.5"));
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("good.json"))));
  // The bad friction must not drag the good field beside it into the report.
  EXPECT_THAT(problems, testing::Not(Contains(HasSubstr("bounciness"))));
  // A refused number leaves the field at its default, and the rest of the material still loads.
  EXPECT_EQ(Load<PhysicsMaterial>("slippery")->dynamicFriction, PhysicsMaterial().dynamicFriction);
}

}  // namespace
}  // namespace engine
