#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace engine {

class Referent;

/// Ends the running callback because it did something impossible, such as going through an empty `Ref`.
[[noreturn]] void RaiseFault(std::string_view reason);

/// Counts a fault, and logs it unless the same one was logged before. `culprit` may be null.
void ReportFault(const Referent* culprit, std::string_view callback, std::string_view reason);

/// How many faults there have been since the engine started.
int FaultCount();

/// Every different fault so far, one a line.
std::string FaultSummary();

/// The net under all game code: a fault ends `body` alone, and the caller carries on.
template <class Body>
void Guarded(const Referent* culprit, std::string_view callback, Body&& body) {
  try {
    body();
  } catch (const std::exception& fault) {
    ReportFault(culprit, callback, fault.what());
  }
}

}  // namespace engine
