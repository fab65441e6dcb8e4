// The binding of the engine's own part types, for headers that only declare them, and the
// failure of a part whose type was never bound.
#include "engine/device/Log.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

#include <string>

VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);

namespace Vorl::UI {

void FailUnboundPartType(const engine::TemplateParts& parts, const char* name) {
  const std::string text = "Prefab \"" + parts.prefabName() + "\": template part \"" + name +
                           "\" has a type no source binds (VORL_PART_BINDING)";
  engine::Log::Write(engine::LogLevel::Error, "[Prefab] " + text);
  throw engine::PrefabError(text);
}

}  // namespace Vorl::UI
