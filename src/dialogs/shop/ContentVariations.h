#pragma once
// The designs of a multi-content dialog, one template a key: the template part "_content_KEY" of
// the dialog's prefab carries the content of that key. A key without its template is left out.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/ui/Prefab.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl::FeatureDialogs {

inline std::vector<UI::DialogContentNote> ContentVariationsOf(engine::SceneObject* root, std::initializer_list<const char*> keys) {
  std::vector<UI::DialogContentNote> variations;
  for (const char* key : keys)
    if (engine::SceneObject* made = engine::Prefabs::FindTemplate(root, std::string("_content_") + key))
      variations.push_back(UI::DialogContentNote{key, made});
  return variations;
}

}  // namespace Vorl::FeatureDialogs
