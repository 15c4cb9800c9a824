/*
 * Loads melee attacks and combos from one text resource into two maps keyed by id, and hands them
 * out with a fallback to a default entry. Instance finds or creates the manager and makes it load
 * before returning it. A caller fetches a combo, asks it for the next id, and turns that id into a
 * profile whose style and timings steer the attack. Lookups share the stored objects, so the
 * position in a combo is common to whoever holds it.
 */
#include "game/frog/character/attack_library.h"

#include "game/core/singleton.h"

namespace game {

ZV_DESCRIBE(zvAttackLibrary, "") {}

ZV_DESCRIBE(zvAttackLauncher, "") { ZV_FIELDS(leftFoot, rightFoot, leftHand, rightHand, face, core, impact); }

ZV_DESCRIBE(zvAttackImpact, "") { ZV_FIELDS(impact); }

namespace {

constexpr std::string_view kObjectName = "zvAttackLibrary";
constexpr std::string_view kResource = "costume/expressions/attacks";
constexpr std::string_view kDefaultCombo = "default";
constexpr std::string_view kDefaultAttack = "hadokin";
constexpr int kFirstAttackId = 59, kLastAttackId = 69;

void Trace(std::string_view type, std::string_view field) { LogInfo("Obj: {}, Field: {}", type, field); }

// Leaves the field as it was when the entry lacks the key or holds another type, so the struct's
// defaults survive.
void TakeText(const Value& entry, std::string_view key, std::string& field) {
  Trace("String", key);
  if (entry[key].IsText()) field = entry[key].AsText();
}
void TakeBool(const Value& entry, std::string_view key, bool& field) {
  Trace("Boolean", key);
  if (entry[key].IsBool()) field = entry[key].AsBool();
}
// Always read: absent, they are 0.
void TakeSeconds(const Value& entry, std::string_view key, float& field) {
  Trace("Single", key);
  field = entry[key].AsFloat(0);
}

}  // namespace

void zvAttackProfile::Populate(const Value& entry) {
  TakeText(entry, "title", title);
  TakeText(entry, "description", description);
  Trace("Int32", "style");
  // Fractions round to the nearest whole style. Without a number the style stays 0, and IsValid
  // then keeps the profile out of the map.
  if (entry["style"].IsNumber()) style = static_cast<int>(std::nearbyint(entry["style"].AsDouble()));
  TakeText(entry, "id", id);
  TakeSeconds(entry, "minduration", minduration);
  TakeBool(entry, "allowexit", allowexit);
  TakeBool(entry, "candirect", candirect);
  TakeSeconds(entry, "attack", attack);
  TakeText(entry, "attacktype", attacktype);
}

std::string zvAttackCombo::NextId() {
  if (!combos || combos->IsEmpty()) return "";
  // After the last id the index stands one past the end and wraps here: with three ids the calls
  // use 0, 1, 2, then 3 is out of range and becomes 0.
  if (currentCombo < 0 || currentCombo >= combos->Count()) currentCombo = 0;
  return (*combos)[currentCombo++];
}

Ref<zvAttackLibrary> zvAttackLibrary::Instance() {
  const auto library = FindManager<zvAttackLibrary>({.byName = kObjectName, .create = kObjectName});
  library->Init();
  return library;
}

void zvAttackLibrary::Init() {
  // The flag is set before the load, so later calls return at once, even if the resource gave no
  // entries.
  if (std::exchange(inited, true)) return;
  const Value resource = LoadText(kResource);
  comboList = resource["attackcombos"];
  attacksList = resource["attacks"];
  for (const Value& entry : comboList.Items()) {
    auto combo = std::make_shared<zvAttackCombo>();
    combo->id = entry["id"].ToText();
    if (entry["list"].IsArray()) {
      // An empty array still makes a valid combo, one that NextId answers with an empty id;
      // without an array the combo is dropped.
      combo->combos.emplace();
      for (const Value& id : entry["list"].Items()) combo->combos->Add(id.ToText());
    }
    if (combo->IsValid()) combos.Set(combo->id, combo);
  }
  for (const Value& entry : attacksList.Items()) {
    auto profile = std::make_shared<zvAttackProfile>();
    profile->Populate(entry);
    if (profile->IsValid()) attacks.Set(profile->id, profile);
  }
}

std::shared_ptr<zvAttackCombo> zvAttackLibrary::GetAttackCombo(std::string_view id) const {
  if (auto found = combos.Get(id)) return found;
  return combos.Get(kDefaultCombo);
}

std::shared_ptr<zvAttackProfile> zvAttackLibrary::GetAttackProfile(std::string_view id) const {
  if (auto found = attacks.Get(id)) return found;
  return attacks.Get(kDefaultAttack);
}

int zvAttackLibrary::GetAttackId() { return RandomRange(kFirstAttackId, kLastAttackId + 1); }

// Other hook names are ignored without a message.
void zvAttackLauncher::AttackByType(std::string_view type) {
  if (type == "RightHandAttack") {
    RightHandAttack();
  } else if (type == "LeftHandAttack") {
    LeftHandAttack();
  }
}

}  // namespace game
