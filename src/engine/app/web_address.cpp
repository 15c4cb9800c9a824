/*
 * Checks an address and starts xdg-open on it as a separate process, or only logs it in a headless
 * run.
 */
#include "engine/app/web_address.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <string>
#include <thread>

#include "engine/app/application.h"
#include "engine/app/log.h"

extern char** environ;

namespace engine {
namespace {

bool IsWebAddress(std::string_view address) {
  const bool isWeb = address.starts_with("https://") || address.starts_with("http://");
  // The unsigned char matters: bytes from 0x80 up would be negative as signed chars and be refused
  // as control characters.
  return isWeb && std::ranges::none_of(address, [](unsigned char c) { return c <= ' ' || c == 0x7f; });
}

}  // namespace

bool OpenWebAddress(std::string_view address) {
  if (!IsWebAddress(address)) {
    LogWarning("Not a web address: {}", address);
    return false;
  }
  if (Application::Get().Settings().headless) {
    LogInfo("Would open {}", address);
    return true;
  }
  std::string opener = "xdg-open";
  std::string argument(address);
  char* arguments[] = {opener.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Returns an error number, not -1. Zero means that the process was started, not that a browser
  // opened.
  if (posix_spawnp(&child, opener.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    LogWarning("No browser could be started for {}", address);
    return false;
  }
  // Some openers wait for the browser, which the game must not.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

}  // namespace engine
