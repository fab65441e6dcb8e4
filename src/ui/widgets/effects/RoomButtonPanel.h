#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "ui/widgets/effects/VipIconData.h"
#include "ui/widgets/effects/ButtonTypes.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
}

namespace Vorl::Widgets {

struct RoomButton {
  ButtonTypes type = ButtonTypes::tasks;
  engine::SceneObject* buttonObj = nullptr;
  // Higher is more important.
  uint32_t priority = 0;
};

// The room's side column of feature buttons: at most `_maxButtonsCount` show at once, and when
// more want a place the least important gives way (never to one of equal priority).
class RoomButtonPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  uint32_t _maxButtonsCount = 8;
  std::vector<RoomButton> _roomButtons;
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _vipIcon);
  VipIconData _vipIconData;

  void ActivateButton(ButtonTypes type);
  void DeactivateButton(ButtonTypes type);
  // The VIP button shows the subscription's or the super VIP picture.
  void SetupVipButtonType();
  const std::vector<RoomButton>& activatedButtons() const { return _activatedButtons; }
  // Hides every configured button (done on waking; again after the buttons were set by code).
  void HideAll();

 protected:
  void OnCreated() override;

 private:
  void TrySwapButtons(ButtonTypes type);
  const RoomButton* Configured(ButtonTypes type) const;
  std::vector<RoomButton> _activatedButtons;
};

}  // namespace Vorl::Widgets
