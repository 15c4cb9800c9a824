/*
 * Logs a warning the first time a given name is passed and stays silent on repeats.
 */
#include "game/core/not_built.h"

#include <set>

namespace game {

void LogNotBuilt(std::string_view what) {
  static Static<std::set<std::string, std::less<>>> s_told;
  if (s_told->contains(what)) return;
  s_told->emplace(what);
  LogWarning("{} does nothing yet", what);
}

}  // namespace game
