#pragma once
// The dating routes' offer of a paid photo or a paid answer: for coins (the routes buy the photo
// with the server; the dialog does not wait for the answer) or for real money through the purchase
// facade, whose verified purchase alone lets the caller go on. The buy button acts once; a failed
// purchase gives it back. A store that cannot sell within 15 s closes the offer.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/records/ProductBasic.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::FeatureDialogs {

struct DatingRoutesPaidPhotoDialogParameters {
  // The store product sold for money; empty for a coin price.
  std::string sku;
  // The coin price.
  std::shared_ptr<ProductBasic> product;
  // Runs once the purchase is verified (a paid answer goes on).
  std::function<void()> onBuyComplete;
  // The photo sold for coins, by id; empty for an answer.
  std::string photoId;
  // The routes' coin purchase of the photo.
  std::function<void(const std::string& photoId)> buyPhoto;
};

class DatingRoutesPaidPhotoDialogView;
class DatingRoutesPaidPhotoDialog : public UI::ADialogWith<DatingRoutesPaidPhotoDialogParameters, DatingRoutesPaidPhotoDialogView> {
 public:
  VORL_UI_MODEL(DatingRoutesPaidPhotoDialog)
  using Parameters = DatingRoutesPaidPhotoDialogParameters;
  static constexpr int32_t kBuyAnswerReason = 9;

  const Parameters& parameters() const { return _parameters; }
  // What runs once a purchase of this showing is verified; the caller's, so it outlives the dialog.
  const std::function<void()>& onBuyComplete() const { return _onBuyComplete; }
  // The coins the server last reported.
  uint64_t coins() const;
  // The own balance of `type`; coins are the counted balance, other products the profile's.
  uint64_t balance(ProductType type) const;

 protected:
  void OnParameter(const Parameters& parameters) override {
    _parameters = parameters;
    _onBuyComplete = parameters.onBuyComplete;
  }

 private:
  Parameters _parameters;
  std::function<void()> _onBuyComplete;
};

class DatingRoutesPaidPhotoDialogView : public UI::AnimatedAppearDialogView<DatingRoutesPaidPhotoDialog> {
 public:
  static constexpr float kBubbleDelaySeconds = 0.5f;
  static constexpr float kStoreWaitSeconds = 15.f;
  void Fill(const DatingRoutesPaidPhotoDialogParameters& parameters);
  void OnBuyPressed();
  std::string buttonText() const;
  bool spinnerShown() const;
  bool bubbleShown() const;

 private:
  engine::Routine WaitForStoreRoutine(std::string sku);
  engine::Routine ShowBubbleLater();
  void ShowPrice(const std::string& priceText);
  std::string _sku;
  engine::RoutineHandle _storeWait, _bubbleWait;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_BUTTON(_button, OnBuyPressed());
  VORL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _bubble);
  VORL_OPTIONAL_PART(engine::Text, _bubbleText);
};

}  // namespace Vorl::FeatureDialogs
