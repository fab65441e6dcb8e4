/*
 * Supplies the non-template steps behind the header's JSON helpers: the emptiness check, the
 * recursive merge that Populate runs before converting back to the type, and the mock lookup below
 * a root that VORL_ASSETS can redirect.
 */
#include "core/utils/common/JsonExtensions.h"

#include <cstdlib>
#include <filesystem>

#include "core/utils/log/Logg.h"
#include "engine/device/Folders.h"

namespace Vorl::Utils {
namespace {

std::string AssetsRoot() {
  if (const char* env = std::getenv("VORL_ASSETS"); env && *env) return env;
  return "assets";
}

}  // namespace

bool JsonExtensions::IsNullOrEmpty(const nlohmann::json* token) {
  if (!token || token->is_null()) return true;
  if (token->is_array() || token->is_object()) return token->empty();
  if (token->is_string()) return token->get_ref<const std::string&>().empty();
  // Numbers and booleans hold a value, so 0 and false are not empty.
  return false;
}

void JsonExtensions::Merge(nlohmann::json& target, const nlohmann::json& patch) {
  if (!patch.is_object() || !target.is_object()) {
    target = patch;
    return;
  }
  // Recurses only where both sides are objects; arrays are replaced whole and a null is stored,
  // not treated as a deletion. Merging {"a":{"y":3}} into {"a":{"x":1,"y":2}} gives
  // {"a":{"x":1,"y":3}}.
  for (auto it = patch.begin(); it != patch.end(); ++it) {
    auto existing = target.find(it.key());
    if (existing != target.end() && existing->is_object() && it->is_object())
      Merge(*existing, *it);
    else
      target[it.key()] = *it;
  }
}

std::string JsonExtensions::GetMockJson(const std::string& name) {
  // Resources are named without their extension.
  const std::filesystem::path base = std::filesystem::path(AssetsRoot()) / "Mocks" / name;
  std::string text;
  for (const char* ext : {"", ".json", ".txt"})
    if (engine::Folders::ReadFile(base.string() + ext, text)) return text;
  return {};
}

void JsonExtensions::LogException(const std::exception_ptr& error) { Logg::LogCritical(error); }

void JsonExtensions::LogMock(const std::string& name, const std::string& text) {
  Logg::DebugLog(">>> MOCK: " + name + "\n" + text);
}

}  // namespace Vorl::Utils
