#pragma once
#include <vector>

#include "net/records/NameWithIconsData.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/player/IMedalsRow.h"

namespace engine {
class Text;
}

namespace Vorl {
struct AchievementMedalShort;
}

namespace Vorl::Widgets {

class NameWithIcons;

// The name line followed by the player's medals.
class NameWithAdditionInfo : public engine::Component {
 public:
  NameWithIcons* _nameWithIcons = nullptr;
  IMedalsRow* _achievementMedalsPanel = nullptr;

  // No medal list leaves the row empty.
  void SetNameWithAdditionInfo(const Vorl::NameWithIconsData& nameData, const std::vector<Vorl::AchievementMedalShort>* medals);
  void Reset();
  engine::Text* nameText() const;

 protected:
  void OnCreated() override;
  void Start() override { Parts(); }

 private:
  // The inner widgets' components are made after this one's.
  void Parts();
};

}  // namespace Vorl::Widgets
