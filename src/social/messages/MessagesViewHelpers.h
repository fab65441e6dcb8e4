/*
 * Gives the conversation views localised text, and lets them switch scene objects on or off, or
 * test them, without a null check: a null object counts as hidden.
 */
#pragma once
// Small helpers the conversation views share.

#include <string>

#include "app/shell/LocalizationData.h"
#include "engine/loop/Scene.h"

namespace Vorl::MessagesViews {

inline std::string Text(const std::string& key, const std::string& defaultText) {
  return Shell::LocalizationData::instance().GetString(key, defaultText);
}
inline void Shown(engine::SceneObject* object, bool shown) {
  if (object) object->SetActive(shown);
}
inline bool IsShown(const engine::SceneObject* object) { return object && object->isActive(); }

}  // namespace Vorl::MessagesViews
