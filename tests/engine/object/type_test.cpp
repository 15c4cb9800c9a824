/*
 * Checks how types with the same short name are told apart, first by looking them up directly and
 * then through spawned content, whose component keys and event calls use the same names. A full
 * name is the string given to ZV_DESCRIBE, a dot and the short name.
 */
#include <gmock/gmock.h>

#include "engine/object/probe.h"

#include "support/engine_test.h"

namespace engine {
namespace {

// Two lanterns, one of them in a C++ namespace, and two rakes that both are.
class Lantern : public Component {
  ZV_TYPE(Lantern, Component);

 public:
  int lit = 0;
  void Light() { ++lit; }
};

namespace porch {
class Lantern : public Component {
  ZV_TYPE(Lantern, Component);

 public:
  int lit = 0;
  void Light() { ++lit; }
};
}  // namespace porch

namespace shed {
class Rake : public Component {
  ZV_TYPE(Rake, Component);
};
}  // namespace shed

namespace yard {
class Rake : public Component {
  ZV_TYPE(Rake, Component);
};
}  // namespace yard

// This type lies in no namespace called garden, so finding it as "garden.Lantern" shows that the
// prefix comes from this string.
ZV_DESCRIBE(Lantern, "garden") {
  ZV_FIELDS(lit);
  ZV_OPERATIONS(Light);
}
ZV_DESCRIBE(porch::Lantern, "porch") {
  ZV_FIELDS(lit);
  ZV_OPERATIONS(Light);
}
ZV_DESCRIBE(shed::Rake, "shed") {}
ZV_DESCRIBE(yard::Rake, "yard") {}

class Types : public EngineTest {};

TEST_F(Types, ANamesakeInANamespaceIsFoundByItsFullNameAndThePlainOneKeepsTheShortName) {
  EXPECT_EQ(porch::Lantern::StaticType().name, "Lantern") << "the C++ namespace is no part of the name";
  EXPECT_EQ(porch::Lantern::StaticType().FullName(), "porch.Lantern");
  // The short name goes to the Lantern outside a nested namespace. Both rakes are in one, so
  // "Rake" finds neither, and C++ spelling with colons is not understood.
  const std::pair<std::string_view, const Type*> cases[] = {
      {"Lantern", &Lantern::StaticType()},
      {"garden.Lantern", &Lantern::StaticType()},
      {"porch.Lantern", &porch::Lantern::StaticType()},
      {"shed.Rake", &shed::Rake::StaticType()},
      {"yard.Rake", &yard::Rake::StaticType()},
      {"Rake", nullptr},
      {"porch::Lantern", nullptr},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(Type::Find(name), type) << name;
}

TEST_F(Types, ContentNamesEachNamesakeAndCallsItsOperations) {
  const auto porch = Spawn(R"({"components": {"Lantern": {"lit": 1}, "porch.Lantern": {"lit": 10},
      "Probe": {"OnRung": [{"call": "porch.Lantern.Light"}, {"call": "garden.Lantern.Light"}]}}})");
  porch->Get<Probe>()->OnRung(1);
  // Each start value rises by one. Had both calls reached the same Lantern, the pair would read 3
  // and 10, or 1 and 12.
  EXPECT_EQ(porch->GetExactly<Lantern>()->lit, 2);
  EXPECT_EQ(porch->GetExactly<porch::Lantern>()->lit, 11);

  expectContentProblems = true;
  // An ambiguous component name has to be reported with its file, not settled by picking one of
  // the rakes.
  WriteContent("templates/bad/rake.json", R"({"components": {"Rake": {}}})");
  Content::Get().CheckAll();
  EXPECT_THAT(Content::Get().Problems(), testing::Contains(testing::HasSubstr("templates/bad/rake.json")));
}

}  // namespace
}  // namespace engine
