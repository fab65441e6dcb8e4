#pragma once
// A profile's achievement medals: the row, a way to the medals screen on the player's own profile,
// and a word that there are none yet. Another player's profile without medals shows no block.

#include <vector>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"

namespace engine {
class Button;
}

namespace Vorl::Medals {

class AchievementMedalsPanelWithHint;

class AchievementsWidget : public engine::Component {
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
  engine::Button* _achievementsButton = nullptr;
  AchievementMedalsPanelWithHint* _achievementMedalsPanel = nullptr;
  engine::SceneObject* _noElementsPlaceholder = nullptr;
  bool _clearing = false;
};

}  // namespace Vorl::Medals
