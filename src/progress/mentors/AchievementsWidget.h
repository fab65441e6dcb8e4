#pragma once
// A profile's achievement medals: the row, a way to the medals screen on the player's own profile,
// and a word that there are none yet. Another player's profile without medals shows no block.

#include <vector>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl::Medals {

class AchievementMedalsPanelWithHint;

class AchievementsWidget : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::vector<AchievementMedalShort>& medalsData, bool isMe);
  void Clear();
  AchievementMedalsPanelWithHint* medalsPanel() const { return _achievementMedalsPanel; }

 protected:
  void OnCreated() override { Bind(); }
  void OnHidden() override {
    if (!_clearing) Clear();
  }

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Button, _achievementsButton);
  VORL_DECLARED_OPTIONAL_PART(AchievementMedalsPanelWithHint, _achievementMedalsPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _noElementsPlaceholder);
  bool _clearing = false;
};

}  // namespace Vorl::Medals
