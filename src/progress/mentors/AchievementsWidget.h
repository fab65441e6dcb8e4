#pragma once
// A profile's achievement medals.

#include <vector>

#include "net/records/ShortProfile.h"
#include "engine/loop/Scene.h"

namespace Vorl::Medals {

class AchievementMedalsPanel;

class AchievementsWidget : public engine::Component {
 public:
  void Initialize(const std::vector<AchievementMedalShort>& medalsData, bool isMe);

 protected:
  void OnCreated() override { Bind(); }

 private:
  void Bind();
  AchievementMedalsPanel* _medalsPanel = nullptr;
};

}  // namespace Vorl::Medals
