/*
 * Shows an arrow hint and decides whether its advert button is visible. Show maps the reward type
 * to an advert point, looks for it among the player's available points and leaves the text and the
 * placing to the base popup.
 */
#include "shop/offers/PopupWithAds.h"
#include "shop/offers/AdPointType.h"

#include <algorithm>

#include "core/utils/ui/ExtensionsLayout.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

void PopupWithAds::OnCreated() {
  Widgets::PopupWithText::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

std::string PopupWithAds::AdPointOf(AdsRewardType rewardType) {
  switch (rewardType) {
    case AdsRewardType::kick: return AdPointType::rewardedMetaHintKick;
    case AdsRewardType::chance: return AdPointType::rewardedMetaHintChance;
    case AdsRewardType::wheelOfFortune: return AdPointType::rewardedMetaHintWheel;
    // Show reads the empty name as "no advert" and skips the player lookup.
    default: return {};
  }
}

void PopupWithAds::Show(engine::SceneObject* point, const std::string& text, AdsRewardType rewardType) {
  _adPoint = AdPointOf(rewardType);
  bool offer = false;
  if (!_adPoint.empty())
    if (auto player = UI::PlayerView()) {
      const auto& points = player->adPointAvailable();
      offer = std::find(points.begin(), points.end(), _adPoint) != points.end();
    }
  // Set both ways on every Show, so a popup reused for a hint without an advert hides the button
  // again.
  if (_adsButton) _adsButton->SetActive(offer);
  const engine::RectTransform* rt = point ? engine::RectTransform::Of(point) : nullptr;
  PopupWithText::Show(rt ? Utils::Extensions::GetScreenRect(rt) : engine::Rect{}, engine::Markup(text), true, false, nullptr);
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPopupWithAdsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PopupWithAds>("PopupWithAds");
  return true;
}();
}  // namespace
