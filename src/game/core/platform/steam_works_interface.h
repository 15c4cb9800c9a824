#pragma once

#include "game/core/singleton.h"
#include "game/prelude.h"

namespace game {

/// Stands where a platform's online service would, and answers everything locally: one fixed user, and no cloud.
class zvSteamWorksInterface : public zvDynamicSingleton<zvSteamWorksInterface> {
  ZV_TYPE(zvSteamWorksInterface, zvDynamicSingleton<zvSteamWorksInterface>);

 public:
  using Bytes = List<uint8_t>;

  bool isConnected = false;
  bool initialized = false;

  static Ref<zvSteamWorksInterface> GetInstance() { return Instance(); }
  static std::string GetUsername() { return "Pim"; }
  static std::string GetClientId() { return "uniqueID"; }
  static bool Ready() { return Instance()->initialized; }
  static void Shutdown() { Instance()->initialized = false; }
  static void TempShutdown() { TempInstance()->initialized = false; }

  void Connect() { isConnected = true; }
  void SteamInitialized(bool isInitialized) { initialized = isInitialized; }
  bool IsRunningVR() const { return false; }
  /// Seconds since 08:00 UTC on 1 January 1970.
  uint32_t GetTimeStamp() const;

  bool IsCloudEnabled() const { return false; }
  bool CloudFileExists(std::string_view /*path*/) const { return false; }
  Bytes ReadFromCloud(std::string_view /*path*/) const { return {}; }
  /// Accepts the bytes and keeps nothing.
  bool WriteToCloud(std::string_view /*path*/, const Bytes& /*bytes*/) { return true; }
  bool RemoveCloudFile(std::string_view /*path*/) { return false; }
};

}  // namespace game
