#pragma once
#include <cstdint>

#include "engine/loop/Scene.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredParts.h"

namespace Vorl {
class ShortProfile;
}

namespace Vorl::Widgets {

class PlayerAvatar;

// One player's row of a top: "place.", the points, the name as typed (never as markup), the
// photo unless the entry is blocked, and the highlight on the own player's row. A top's row
// class adds its own buttons and data.
class TopPlayerRow : public engine::Component, public virtual UI::DeclaredParts {
 public:
  engine::Text* placeText() const { return _place; }
  engine::Text* nameText() const { return _name; }
  engine::Text* pointsText() const { return _points; }
  bool highlighted() const { return _select && _select->isActive(); }
  bool avatarReset() const { return _avatarReset; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }
  // Binds the row's parts and shows the entry; without a profile the row has no name or photo.
  void ShowTopRow(int64_t place, int64_t points, const ShortProfile* profile, bool blocked);

 private:
  VORL_OPTIONAL_PART(engine::Text, _place);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _avatar);
  VORL_OPTIONAL_PART(engine::Text, _name);
  VORL_OPTIONAL_PART(engine::Text, _points);
  VORL_OPTIONAL_PART(engine::SceneObject, _select);
  bool _avatarReset = false;
};

}  // namespace Vorl::Widgets
