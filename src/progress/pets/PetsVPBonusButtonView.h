#pragma once
// The pets' bonus button of the season pass screen: the pets' pass-points bonus as an offer to
// raise it, or a quiet text while the bonus is nothing yet.

#include <string>

#include "engine/loop/Scene.h"

namespace engine {
class Text;
}

namespace Vorl {

class PetsSpriteChanger;

class PetsVPBonusButtonView : public engine::Component {
 public:
  void SetActive(bool isActive);
  void UpdateVPBonusInfo(int currentPercent);
  engine::Text* activeStateText() const { return _activeStateText; }
  engine::Text* inactiveStateText() const { return _inactiveStateText; }

 protected:
  void OnCreated() override;

 private:
  void BindParts();
  PetsSpriteChanger* _petImage = nullptr;
  engine::Text* _activeStateText = nullptr;
  engine::Text* _inactiveStateText = nullptr;
  engine::Text* _pressToIncreaseText = nullptr;
};

}  // namespace Vorl
