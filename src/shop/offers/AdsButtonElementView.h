#pragma once
#include <optional>

#include "shop/offers/AdPointType.h"
#include "net/records/OffersRecords.h"
#include "ui/widgets/effects/AButtonElementView.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
}

namespace Vorl {

class Advertising;
class GameConfig;

// The room panel's advert button: shown while its advert point is open to the player.
class AdsButtonElementData : public Widgets::ButtonPanelElementData {
 public:
  static constexpr const char* kAdPoint = AdPointType::rewardedRoomRibbon;
  AdsButtonElementData(Advertising* advertising, const GameConfig* config);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::ads; }
  bool isButtonActive() const override;
  // The configuration's advert point of the button, when adverts reward the player.
  std::optional<AdPoint> adPoint() const;
  bool isAdsButtonActive() const;

 private:
  Advertising* _advertising;
  const GameConfig* _config;
};

// Shown at once and never hidden by the panel's refreshes; tappable while a video is loaded.
class AdsButtonElementView : public Widgets::AButtonElementView, public virtual UI::DeclaredParts {
 public:
  // A part of that name, or the view's own button.
  VORL_PART_OR_OWN(engine::Button, _button);
  Widgets::ButtonTypes buttonType() const override { return Widgets::ButtonTypes::ads; }
  void Init(std::shared_ptr<Widgets::ButtonPanelElementData> data) override;
  void UpdateButton() override;

 protected:
  void BindParts() override;
};

}  // namespace Vorl
