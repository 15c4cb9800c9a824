/*
 * Keeps one set of enabled names for the whole program. Enabling a name twice leaves a single
 * entry, and disabling an absent one does nothing.
 */
#include "engine/render/shader_keywords.h"

#include <set>
#include <string>

#include "engine/object/static.h"

namespace engine {
namespace {

// The transparent std::less<> lets a string_view be looked up without building a string.
Static<std::set<std::string, std::less<>>> s_enabled;

}  // namespace

void ShaderKeywords::Enable(std::string_view keyword) { s_enabled->emplace(keyword); }

void ShaderKeywords::Disable(std::string_view keyword) {
  if (const auto found = s_enabled->find(keyword); found != s_enabled->end()) s_enabled->erase(found);
}

bool ShaderKeywords::IsEnabled(std::string_view keyword) { return s_enabled->contains(keyword); }

}  // namespace engine
