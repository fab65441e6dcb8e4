#pragma once
// The rewarded-video buttons: a reward button with its reward text, an icon-only one, the bank's
// coins entry and the lobby's hint popup with an advert. None grants anything: a press asks the
// advertising facade to show a video at the button's ad point, and the reward arrives through the
// facade's server check. A button takes presses only while a video is loaded; its owner refreshes
// it on the facade's loaded event and the availability and double-reward changes.

#include <optional>
#include <string>

#include "shop/offers/AdPointType.h"
#include "engine/loop/Scene.h"
#include "net/records/OffersRecords.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/RewardedVideoButton.h"
#include "ui/widgets/popups/HintPopup.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Image;
class Text;
}  // namespace engine

namespace Vorl {

class Advertising;

// The facade on the scene, or none.
Advertising* AdvertisingOnScene();

// The clapper-board picture shared by the reward buttons: doubled while the next video pays twice.
struct AdsClapperSprites {
  std::string normal = "emoji:🎬";
  std::string doubled = "emoji:🎞️";
  // Shows the doubled picture while the "ad_reward" record asks for it; without the record the
  // image keeps what its template set.
  void Apply(engine::Image* image) const;
};

class AdsRewardButton : public Widgets::RewardedVideoButton, public virtual UI::DeclaredParts {
 public:
  static constexpr float alphaEnabled = 1.0f;
  static constexpr float alphaDisabled = 0.6f;
  AdsClapperSprites sprites;

  // `key` is the label's localisation key ("You get {amount}{product}").
  void Initialize(const AdPoint& adPoint, const std::string& key) override;
  void SetInteractable(bool value) override;
  void InitSprite();
  void OnAdsButtonPressed();
  std::string labelText() const override;
  bool interactable() const override;
  float alpha() const;

 protected:
  void OnCreated() override { Resolve(); }

 private:
  void Resolve();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _label);
  // A part of that name, or the object's own button.
  VORL_BUTTON_OR_OWN(_button, OnAdsButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  engine::OpacityGroup* _canvasGroup = nullptr;
  std::optional<AdPoint> _adPoint;
};

class AdsRewardIconButton : public engine::Component, public virtual UI::DeclaredParts {
 public:
  AdsClapperSprites sprites;
  void Initialize(const AdPoint& adPoint);
  void SetInteractable(bool value);
  void InitSprite();
  void OnAdsButtonPressed();
  bool interactable() const;

 protected:
  void OnCreated() override { Resolve(); }

 private:
  void Resolve();
  // A part of that name, or the object's own button.
  VORL_BUTTON_OR_OWN(_button, OnAdsButtonPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _image);
  std::optional<AdPoint> _adPoint;
};

// The bank's coins for a video.
class AdsPack : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kAdPoint = AdPointType::rewardedCoinsStore;
  void Setup(int count);
  void OnAdsButtonPressed();
  std::string coinsText() const;
  bool interactable() const;

 protected:
  void OnCreated() override { Resolve(); }

 private:
  void Resolve();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _coinsText);
  // A part of that name, or the object's own button.
  VORL_BUTTON_OR_OWN(_button, OnAdsButtonPressed());
};

// A "?" hint of the lobby that also offers a video for its bonus.
class HintPopupAds : public UI::HintPopup {
 public:
  enum class AdsReward { none = 0, kick = 1, chance = 2, wheelOfFortune = 3 };
  AdsReward adsReward = AdsReward::none;
  void SetHintCurrentAndVisible() override;
  void CheckAds();
  void OnAdsButtonPressed();
  bool adsPanelShown() const;
  bool adsButtonInteractable() const;
  // The ad point of a hint's bonus ("meta_hint_kick" and so on; empty for none).
  static std::string AdPointOf(AdsReward reward);

 protected:
  void OnCreated() override;

 private:
  VORL_OPTIONAL_BUTTON(_adsButton, OnAdsButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _adsPanel);
  UI::RequestControls _presses;
};

}  // namespace Vorl
