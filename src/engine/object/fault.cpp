/*
 * Turns faults into exceptions and keeps their record: `Guarded` catches what `RaiseFault` throws
 * and passes its text to `ReportFault`.
 */
#include "engine/object/fault.h"

#include <stdexcept>

#include "engine/app/log.h"
#include "engine/object/list.h"
#include "engine/object/referent.h"
#include "engine/object/static.h"

namespace engine {
namespace {

Static<int> s_count;
Static<List<std::string>> s_distinct;

}  // namespace

void RaiseFault(std::string_view reason) { throw std::logic_error(std::string(reason)); }

void ReportFault(const Referent* culprit, std::string_view callback, std::string_view reason) {
  constexpr int kMostRemembered = 500;
  ++*s_count;
  const std::string line =
      fmt::format("Fault in {} of {}: {}", callback, culprit ? culprit->Label() : "the game", reason);
  // The size test comes first, so once 500 different lines are stored, new ones are neither
  // searched for, kept nor logged; the count above still rises.
  if (s_distinct->Count() < kMostRemembered && s_distinct->AddUnique(line)) LogError("{}", line);
}

int FaultCount() { return *s_count; }

std::string FaultSummary() {
  std::string summary;
  for (const std::string& line : *s_distinct) summary += line + '\n';
  return summary;
}

}  // namespace engine
