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

#include "net/records/ProductType.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace Vorl {

namespace Config {
struct WeddingRing;
}

class WeddingRingGridElement;
struct WeddingRingData;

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
  // The server's yes: the ring owned, the caller told, its cell shown owned.
  void OnBuySuccess(int32_t ringId);
  // Sends the buy statistic and checks the own balance of the ring's price product; short of it,
  // the not-enough-money dialog opens for coins and false comes back.
  bool CanAfford(const Config::WeddingRing& ring);
  uint64_t Balance(ProductType type) const;

 protected:
  std::optional<WeddingRingShopDialogParameters> BareShowParameter() const override {
    return WeddingRingShopDialogParameters{};
  }
  void OnParameter(const WeddingRingShopDialogParameters& parameter) override {
    _customStatPlc = parameter.statPlace;
    _ringOwned = parameter.ringOwned;
  }

 private:
  std::function<void(int32_t ringId)> _ringOwned;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

class WeddingRingShopDialogView : public UI::AnimatedAppearDialogView<WeddingRingShopDialog> {
 public:
  void Fill(const WeddingRingShopDialogParameters& parameter);
  // Builds the cells from the catalogue as it stands.
  void Rebuild();
  const std::vector<WeddingRingGridElement*>& cells() const { return _cells; }
  const std::vector<WeddingRingData>& osaData() const { return _osaData; }
  // Buys the ring of that id (from its cell's button or from its preview); an id not shown does nothing.
  void TryToBuyRing(int32_t ringId);
  // A ring pressed: its preview over the shop, owned or to buy.
  void OnRingClicked(const WeddingRingData& data);
  // The ring's cell read again from the catalogue.
  void UpdateShop(int32_t ringId);

 private:
  // The cell's place in the grid, or -1.
  int IndexOf(int32_t ringId) const;
  WeddingRingData CellData(const Config::WeddingRing& ring);
  VORL_OPTIONAL_PART(engine::SceneObject, _ringsContainer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // One cell and its data per ring of the catalogue, in its order.
  std::vector<WeddingRingGridElement*> _cells;
  std::vector<WeddingRingData> _osaData;
};

}  // namespace Vorl
