#include "games/minigames/CarromHardLockOverlay.h"

#include <algorithm>

#include "core/utils/text/LocalizationData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiElements.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::MiniGames {
VORL_PART_BINDING(engine::Text);

const CarromTutorialInfo* FindCarromTutorialInfo(const std::vector<CarromTutorialInfo>& infos, int32_t step) {
  for (const auto& info : infos)
    if (info.step == step) return &info;
  return nullptr;
}

void CarromHardLockOverlay::Bind(engine::SceneObject* panel) {
  _panel = panel;
  // A null panel finds no part: the hint and the hand are cleared.
  BindDeclaredParts(engine::TemplateParts(panel));
  // The hint and its hand point at a control: the finger goes through them to it.
  if (_hand) _hand->SetRaycastTarget(false);
  if (_hintText) _hintText->SetRaycastTarget(false);
}

void CarromHardLockOverlay::Show(const CarromHardLockSettings& settings, engine::SceneObject* target) {
  if (!_panel) return;
  _target = target ? target->weak() : engine::Weak<engine::SceneObject>();
  if (_hintText) _hintText->SetText(LocalizationData::instance().GetString(settings.localizationKey, settings.defaultText));
  _panel->SetActive(true);
  // The hand points at the target from just beside it.
  auto* hand = _hand ? engine::RectTransform::Of(_hand->sceneObject()) : nullptr;
  auto* at = target ? engine::RectTransform::Of(target) : nullptr;
  if (hand && at) {
    const auto corners = at->worldCorners();
    hand->SetPosition({(corners[0].x + corners[2].x) / 2 + 30.0f, std::min(corners[0].y, corners[2].y) - 40.0f, 0});
  }
}

void CarromHardLockOverlay::Hide() {
  _target = {};
  if (_panel) _panel->SetActive(false);
}

bool CarromHardLockOverlay::shown() const { return _panel && _panel->isActiveInTree(); }

std::string CarromHardLockOverlay::text() const { return _hintText ? _hintText->text() : std::string(); }

}  // namespace Vorl::MiniGames
