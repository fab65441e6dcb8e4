#pragma once
// The pets' bonus button of the season pass screen: the pets' pass-points bonus as an offer to
// raise it, or a quiet text while the bonus is nothing yet.

#include <string>

#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Text;
}

namespace Vorl {

class PetsSpriteChanger;

class PetsVPBonusButtonView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetActive(bool isActive);
  void UpdateVPBonusInfo(int currentPercent);
  engine::Text* activeStateText() const { return _activeStateText; }
  engine::Text* inactiveStateText() const { return _inactiveStateText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  VORL_DECLARED_OPTIONAL_PART(PetsSpriteChanger, _petImage);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _activeStateText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _inactiveStateText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pressToIncreaseText);
};

}  // namespace Vorl
