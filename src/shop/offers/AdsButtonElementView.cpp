/*
 * Supplies the advert button of a room button panel: the data object answers questions about the
 * advert point and the loaded video, and the view turns one of those answers into the button's
 * tappable state. Init must run first with data of the matching type, because UpdateButton reads
 * what Init stored and does nothing without it. The loaded state is not cached, so the button is
 * only as fresh as the last UpdateButton call.
 */
#include "shop/offers/AdsButtonElementView.h"

#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "shop/offers/Advertising.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/RoomButtonPanel.h"

namespace Vorl {

AdsButtonElementData::AdsButtonElementData(Advertising* advertising, const GameConfig* config)
    : _advertising(advertising), _config(config) {}

bool AdsButtonElementData::isButtonActive() const { return _advertising && _advertising->IsAdPointActive(kAdPoint); }

std::optional<AdPoint> AdsButtonElementData::adPoint() const {
  if (!_config) return std::nullopt;
  for (const AdPoint& point : _config->adPoints)
    if (point.point == kAdPoint) return point;
  return std::nullopt;
}

bool AdsButtonElementData::isAdsButtonActive() const { return _advertising && _advertising->IsRewardedLoaded(); }

void AdsButtonElementView::BindParts() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void AdsButtonElementView::Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) {
  BindParts();
  // Data of another type leaves the earlier data in place and does not activate the panel's
  // button.
  if (!std::dynamic_pointer_cast<AdsButtonElementData>(data)) return;
  _baseData = std::move(data);
  if (_buttonPanel) _buttonPanel->ActivateButton(Widgets::ButtonTypes::ads);
}

void AdsButtonElementView::UpdateButton() {
  auto data = std::dynamic_pointer_cast<AdsButtonElementData>(_baseData);
  if (!data || !_button) return;
  // With an advert point the button plays its video once one is loaded; without one it is
  // tappable exactly while a video is loaded.
  _button->SetInteractable(data->isAdsButtonActive());
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kAdsButtonElementViewRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::AdsButtonElementView>("AdsButtonElementView");
  return true;
}();
}  // namespace
