/*
 * Registers the test types' fields and operations with the engine, and keeps one trace string that
 * all probes share: Trace appends to it and TakeTrace hands it over and leaves it empty.
 */
#include "engine/object/probe.h"

namespace engine {
namespace {

Static<std::string> s_trace;

}  // namespace

ZV_DESCRIBE(Stop, "tests") { ZV_FIELDS(place, wait); }
ZV_DESCRIBE(Chore, "tests") { ZV_FIELDS(effort); }
ZV_DESCRIBE(Errand, "tests") { ZV_FIELDS(to); }
ZV_DESCRIBE(Rota, "tests") { ZV_FIELDS(days, next, worker); }
ZV_DESCRIBE(Probe, "tests") {
  ZV_FIELDS(OnRung, OnMet, count, mood, sees, tint, falloff, other, greeter, rota, route, chores);
  ZV_OPERATIONS(Count, SetCount, Follow, Take);
}
ZV_DESCRIBE(FrameProbe, "tests") {}
ZV_DESCRIBE(EarlyProbe, "tests") { describe.Order(-1); }

std::string TakeTrace() { return std::exchange(*s_trace, ""); }

void Probe::Trace(const char* hook) {
  *s_trace += fmt::format("{}{}.{}", s_trace->empty() ? "" : " ", Name(), hook);
  // The entry is written before the action runs, so hooks that the action sets off are traced
  // after it.
  if (const auto action = on.Get(hook)) action();
}

}  // namespace engine
