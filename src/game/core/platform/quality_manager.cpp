/*
 * Polls the engine's quality level at Init, late in each frame and whenever the quality is asked
 * for, and raises OnChangeQuality when it differs from the last one seen. The setters by name pass
 * the choice to the engine, so a new level is noticed at the next poll.
 */
#include "game/core/platform/quality_manager.h"

#include "engine/app/screen.h"
#include "engine/render/quality.h"
#include "game/core/texts.h"

namespace game {

namespace {

std::string NameOf(const Resolution& resolution) { return fmt::format("{} X {}", resolution.width, resolution.height); }

}  // namespace

ZV_DESCRIBE(zvQualityManager, "zvSystem") {}

zvQualityName zvQualityManager::GetRenderQuality() {
  EstablishQuality();
  return _pQuality;
}

void zvQualityManager::EstablishQuality() {
  // The new level is stored before the event is raised, so a listener that asks for the quality
  // does not raise it again.
  if (std::exchange(_lastQuality, Quality::Level()) == Quality::Level()) return;
  // A level whose name is not in the enum counts as Great.
  _pQuality = ParseEnum<zvQualityName>(Quality::Current().name).value_or(zvQualityName::Great);
  OnChangeQuality(_pQuality);
}

List<std::string> zvQualityManager::GetQualityNames() {
  List<std::string> names;
  for (const Enumerator& quality : EnumeratorsOf(zvQualityName{})) names.Add(std::string(quality.name));
  return names;
}

void zvQualityManager::SetQualityByName(std::string_view name) {
  const auto levels = Quality::Levels();
  const auto level = std::ranges::find(levels, ToUpper(name), [](const auto& each) { return ToUpper(each.name); });
  // The position in the engine's list is the level, not the enum's value, which runs the other
  // way.
  if (level != levels.end()) Quality::SetLevel(static_cast<int>(level - levels.begin()));
}

List<std::string> zvQualityManager::GetResolutionNames() {
  List<std::string> names;
  // Modes that differ in something other than size share one name, hence AddUnique.
  for (const Resolution& resolution : Screen::Resolutions()) names.AddUnique(NameOf(resolution));
  return names;
}

std::string zvQualityManager::GetCurrentResolutionName() { return NameOf(Screen::CurrentResolution()); }

void zvQualityManager::SetResolutionByName(std::string_view name) {
  for (const Resolution& resolution : Screen::Resolutions()) {
    if (NameOf(resolution) != name) continue;
    LogInfo("attempting to set resolution of {}", name);
    Screen::SetResolution(resolution.width, resolution.height, true);
  }
}

int zvQualityManager::GetVSync() { return Screen::VSync(); }

void zvQualityManager::SetVSync(int refreshes) {
  LogError("Attempt to set the Vsync");
  Screen::SetVSync(Clamp(refreshes, 0, 2));
}

}  // namespace game
