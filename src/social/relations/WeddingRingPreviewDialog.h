#pragma once
// One ring large, with its title and love points, and the button its opener asks for (choose it
// for a proposal or as the house's public ring); the ring already public has its button off.

#include <functional>
#include <optional>

#include "net/records/RelationshipRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Text;
}

namespace Vorl {

class WeddingRingWithDataView;

enum class WeddingRingPreviewType { ShopBuy = 0, ShopOwned = 1, WeddingSelect = 2, LoveHouseSelect = 3, LoveHouseAlreadySet = 4 };

struct WeddingRingPreviewDialogParameters {
  Config::WeddingRing ring;
  WeddingRingPreviewType type = WeddingRingPreviewType::ShopBuy;
  std::function<void()> buttonPressed;
};

class WeddingRingPreviewDialogView;
class WeddingRingPreviewDialog
    : public UI::ADialogWith<WeddingRingPreviewDialogParameters, WeddingRingPreviewDialogView> {
 public:
  VORL_UI_MODEL(WeddingRingPreviewDialog)
  // Opened over the shop, the love house or the wedding's selection: never waits behind them.
  bool queued() const override { return false; }

 protected:
  std::optional<WeddingRingPreviewDialogParameters> BareShowParameter() const override {
    return WeddingRingPreviewDialogParameters{};
  }
  // The statistics place by where the preview was opened, the ring as reference.
  void OnParameter(const WeddingRingPreviewDialogParameters& parameter) override;

 public:
  static std::string StatPlace(WeddingRingPreviewType type);
};

class WeddingRingPreviewDialogView : public UI::AnimatedAppearDialogView<WeddingRingPreviewDialog> {
 public:
  void Fill(const WeddingRingPreviewDialogParameters& parameter);
  static std::string ButtonText(WeddingRingPreviewType type);
  // What an owned (from the shop) or installed (in the love house) ring reads; empty otherwise.
  static std::string OwnedText(WeddingRingPreviewType type);

 private:
  void Press();
  VORL_DECLARED_OPTIONAL_PART(WeddingRingWithDataView, _ringWithData);
  VORL_OPTIONAL_PART(engine::Text, _buttonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _ownedLabel);
  VORL_OPTIONAL_PART(engine::Text, _ownedText);
  VORL_OPTIONAL_BUTTON(_previewButton, Press());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::function<void()> _buttonPressed;
};

}  // namespace Vorl
