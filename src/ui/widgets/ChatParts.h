#pragma once
// Finding the chat templates' optional controls.
#include <functional>
#include <string>

#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "ui/widgets/PartSwitches.h"

namespace Vorl::Chat {

// Binds the template's control of that name to the action; a template may leave it out.
inline engine::Button* BindOptionalButton(const engine::TemplateParts& parts, const std::string& name, std::function<void()> action) {
  engine::Button* button = nullptr;
  parts.BindOptional(button, name);
  Widgets::BindClick(button, std::move(action));
  return button;
}

}  // namespace Vorl::Chat
