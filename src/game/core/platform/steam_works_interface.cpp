/*
 * Gives the whole seconds from kEpoch to the present UTC clock, and logs the value when
 * initialized is false.
 */
#include "game/core/platform/steam_works_interface.h"

namespace game {

ZV_DESCRIBE(zvSteamWorksInterface, "zvSteamworks") {}

uint32_t zvSteamWorksInterface::GetTimeStamp() const {
  constexpr DateTime kEpoch{.hour = 8};
  const auto seconds = static_cast<uint32_t>(Clock::UniversalDate().ToUnixTime() - kEpoch.ToUnixTime());
  if (!initialized) LogInfo("using non steam time {}", seconds);
  return seconds;
}

}  // namespace game
