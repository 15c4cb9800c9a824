/*
 * Loads the phone's expressions and tips from text tables, once for each library, and looks them
 * up. GetInstance finds or makes the library and runs init, which reads the table and keeps the
 * owner across scene loads. CheckTask picks the current task from saved progress, and GetNextTip
 * finds the tip by that task's name, so the names in CheckTask must match the "check" values in
 * the table.
 */
#include "game/phone/libraries.h"

#include "game/core/singleton.h"
#include "game/save/profiles/save_data_manager.h"

namespace game {

namespace {

/// The cached one, one in the scenes, or one on an object of that name.
template <class Library>
Ref<Library> FindOrMake(std::string_view objectName) {
  const auto library = FindManager<Library>({.byName = objectName, .create = objectName});
  // Runs on each lookup, so init must do nothing after its first run.
  library->init();
  return library;
}

}  // namespace

ZV_DESCRIBE(zvExpressionLibrary, "zvDereruz.vPhone") {}
ZV_DESCRIBE(zvTipsLibrary, "zvDereruz.vPhone") { ZV_FIELDS(currentTask); }

Ref<zvExpressionLibrary> zvExpressionLibrary::GetInstance() {
  return FindOrMake<zvExpressionLibrary>("_zvExpressionLibrary");
}

void zvExpressionLibrary::init() {
  if (std::exchange(isInited, true)) return;
  LoadExpressions();
  World::Get().KeepAcrossLoads(Owner());
}

void zvExpressionLibrary::LoadExpressions() {
  const Value table = LoadText("costume/expressions/expressions");
  // A missing or wrong table becomes an empty array, so the loop adds nothing and GetExpressionId
  // falls back to 0.
  expressionsList = table["expressions"].IsArray() ? table["expressions"] : Value::MakeArray();
  for (const Value& entry : expressionsList.Items()) {
    zvExpressionProfile profile;
    const auto text = [&](std::string_view key, std::string& field) {
      // An absent key keeps the default from zvExpressionProfile, such as "expression" for
      // playstyle.
      if (entry.Has(key)) field = entry[key].ToText();
    };
    text("title", profile.title);
    text("description", profile.description);
    text("id", profile.id);
    text("lib", profile.lib);
    text("playstyle", profile.playstyle);
    text("loadPath", profile.loadPath);
    profile.style = entry["style"].AsInt();
    // GetExpressionId answers 0 for an unknown id, so an entry with style 0 or less is not
    // indexed. It still stays in expressionsList.
    if (!profile.id.empty() && profile.style > 0) expressions.Set(profile.id, profile);
  }
}

int zvExpressionLibrary::GetExpressionId(std::string_view animId) const {
  const zvExpressionProfile* profile = expressions.Find(std::string(animId));
  return profile ? profile->style : 0;
}

Ref<zvTipsLibrary> zvTipsLibrary::GetInstance() { return FindOrMake<zvTipsLibrary>("_zvTipsLibrary"); }

void zvTipsLibrary::init() {
  if (std::exchange(isInited, true)) return;
  LoadTips();
  World::Get().KeepAcrossLoads(Owner());
}

void zvTipsLibrary::LoadTips() {
  const Value table = LoadText("tips/tips");
  tipsList = table["tips"].IsArray() ? table["tips"] : Value::MakeArray();
  extraTipsList = table["extratips"].IsArray() ? table["extratips"] : Value::MakeArray();
  for (const Value& entry : tipsList.Items()) {
    zvTipProfile profile{entry["tip"].ToText(), entry["check"].ToText()};
    if (!profile.tip.empty() && !profile.check.empty()) tips.Set(profile.check, profile);
  }
  for (const Value& entry : extraTipsList.Items()) {
    zvTipProfile profile{entry["tip"].ToText(), entry["check"].ToText()};
    // An extra tip needs no task, as it is drawn by chance and not by key.
    if (!profile.tip.empty()) extraTips.Add(profile);
  }
}

void zvTipsLibrary::CheckTask() {
  using M = zvSaveDataManager;
  // Later lines overrule earlier ones, so their order matters and the last one that holds wins.
  // With just "sewer" and "moon" set, the task becomes keycard and then plunger, whatever is unset
  // between them.
  currentTask = "sewer";
  if (M::GetBoolean(M::KEYS, "sewer")) currentTask = "keycard";
  if (M::GetBoolean(M::KEYS, "keycard")) currentTask = "microscopes";
  if (M::ItemExistsInArray("lab_5", M::KEYS, "trophies")) currentTask = "launchcodes";
  if (M::GetBoolean(M::KEYS, "launchcodes")) currentTask = "moon";
  if (M::GetBoolean(M::KEYS, "moon")) currentTask = "plunger";
  if (M::GetBoolean(M::KEYS, "magicplunger")) currentTask = "flush";
}

Value zvTipsLibrary::GetNextTip() {
  CheckTask();
  const zvTipProfile* profile = tips.Find(currentTask);
  const std::string text = profile ? profile->tip : std::string(kNotFound);
  return Value::MakeTable({{"content", "<color=#000000>" + text + "</color>"}, {"align", "center"}});
}

Value zvTipsLibrary::GetExtraTip() {
  std::string text(kNotFound);
  if (!extraTips.IsEmpty()) text = extraTips[RandomRange(0, extraTips.Count())].tip;
  return Value::MakeTable({{"content", "<color=#666666>" + text + "</color>"}, {"align", "center"}});
}

}  // namespace game
