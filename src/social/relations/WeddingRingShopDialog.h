#pragma once
// The ring shop: every ring of the catalogue as a cell, an owned one marked, one not owned with
// its price; a purchase goes to the server, which charges the balance, and only its answer marks
// the ring owned. It lives beside the ring views it draws its cells with.

#include <any>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl {

class WeddingRingGridElement;

struct WeddingRingShopDialogParameters {
  std::string statPlace;
  // After a ring was bought and marked owned.
  std::function<void(int32_t ringId)> ringOwned;
};

class WeddingRingShopDialogView;
class WeddingRingShopDialog
    : public UI::ADialogWith<WeddingRingShopDialogParameters, WeddingRingShopDialogView> {
 public:
  VORL_UI_MODEL(WeddingRingShopDialog)
  // Buys the ring through the relationship controller; on the server's yes the ring is marked
  // owned and the caller told. A refusal changes nothing.
  engine::Routine BuyRing(UI::ProgressStatePtr state, int32_t ringId);

 protected:
  std::optional<WeddingRingShopDialogParameters> BareShowParameter() const override {
    return WeddingRingShopDialogParameters{};
  }
  void OnParameter(const WeddingRingShopDialogParameters& parameter) override { _customStatPlc = parameter.statPlace; }

 private:
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class WeddingRingShopDialogView : public UI::AnimatedAppearDialogView<WeddingRingShopDialog> {
 public:
  void Fill(const WeddingRingShopDialogParameters& parameter);
  // Builds the cells from the catalogue as it stands.
  void Rebuild();
  const std::vector<WeddingRingGridElement*>& cells() const { return _cells; }

 private:
  void OnBuyPressed(int32_t ringId, engine::Button* button);
  VORL_OPTIONAL_PART(engine::SceneObject, _ringsContainer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  std::vector<WeddingRingGridElement*> _cells;
};

}  // namespace Vorl
