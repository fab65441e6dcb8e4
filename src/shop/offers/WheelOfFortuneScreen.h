#pragma once
// The wheel of fortune screen: spins bought for coins, a free spin once a period, a rewarded video
// when none is left, and the wheel spun by the button or a flick. The server picks the prize; the
// screen animates the wheel to it. A spin that does not go through is given back and the wheel
// stops without a prize.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/ProductType.h"
#include "engine/loop/Routine.h"
#include "shop/ShopCollaborators.h"
#include "shop/offers/AdPointType.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
class RectTransform;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl {

class CoinsPanel;

namespace Config {
struct WheelSector;
}
class WheelOfFortune;
class WheelSpinsPanel;
namespace Widgets {
class TimerBase;
}
class WheelOfFortuneScreenView;

class WheelOfFortuneScreen : public UI::AScreenViewModelWithStat<WheelOfFortuneScreenView> {
 public:
  VORL_UI_MODEL(WheelOfFortuneScreen)
  bool destroyingOnHide() const override { return true; }
  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  // The server's spin: one spin taken at once, given back when the spin does not go through.
  engine::Routine SpinWheel(UI::ProgressStatePtr state);
  engine::Routine AddFreeSpinTask(UI::ProgressStatePtr state);
  engine::Routine BuySpinsRequest(UI::ProgressStatePtr state, int amount, int cost);
  // False (and the not-enough-money dialog) when the coins do not cover the pack.
  bool CanBuySpins(int amount, int cost);
  void GoToCoinsShop(const std::string& fromPlace);
  void GoPrevScreen();

  // The player's spins (0 without a profile).
  uint64_t spins() const;
  static constexpr const char* kAdPoint = AdPointType::rewardedWheelOfFortune;
  const ShopCollaborators* app() const { return ShopCollaborators::Of(_links); }
};

class WheelOfFortuneScreenView : public UI::AScreenView<WheelOfFortuneScreen> {
 public:
  void OnShow() override;
  void OnHide() override;

  void OnSpinPressed();
  void OnFreeSpinButtonPressed();
  void OnBackButtonPressed();
  void OnCoinsButtonPressed();
  void OnSpinStarted();
  // The spin's outcome: `index` the sector, or -1 when the spin did not go through.
  void OnSpinResultReceived(bool failed, int index);
  void SetFreeSpinElement();
  // The free spin's countdown as it shows now; empty while the button is offered.
  std::string freeSpinTimerShown() const;
  // The server granted the free spin: the element is set again, and the spins panel waits for
  // the spin still flying to it.
  void OnFreeSpinReceived();
  void CheckButtonLabel();
  void UpdateBuyItems();

  WheelOfFortune* wheel() const { return _wheelControl; }
  // The prize of the last result, shown when the wheel has stopped.
  std::shared_ptr<const Config::WheelSector> lastPrize() const { return _prize; }
  const std::string& resultText() const;
  // The pack buttons shown, in the configuration's order.
  const std::vector<engine::SceneObject*>& packButtons() const { return _packButtons; }
  WheelSpinsPanel* spinsPanel() const { return _spinsPanel; }
  CoinsPanel* coinsPanel() const { return _coinsPanel; }
  // A pack button's press: the pack's spins fly from its icon once the purchase has started.
  void OnPackPressed(engine::Button* pack, int amount, int cost, engine::RectTransform* icon);

 protected:
  void BindTemplateParts(const engine::TemplateParts& parts) override;

 private:
  void OnSpinningStopped();
  // Flies `count` of `type` from `from`; `landed` runs once they have landed, at once when nothing
  // can fly, and never after the view has gone.
  void Fly(ProductType type, uint64_t count, engine::RectTransform* from, std::function<void()> landed);
  // After a flight: the coins panel shows the player's money again and the spin button is set.
  void AfterFlight();
  // The spins the panel shows: one less while a spin is on its way.
  uint64_t shownSpins() const;
  VORL_BUTTON(_spinButton, OnSpinPressed());
  VORL_PART(engine::Text, _spinButtonText);
  VORL_OPTIONAL_PART(engine::SceneObject, _wheelIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _clapperIcon);
  VORL_BUTTON(_freeSpinButton, OnFreeSpinButtonPressed());
  VORL_OPTIONAL_PART(engine::Text, _freeSpinTimerText);
  Widgets::TimerBase* _freeSpinTimer = nullptr;
  VORL_BUTTON(_backButton, OnBackButtonPressed());
  VORL_BUTTON(_coinsButton, OnCoinsButtonPressed());
  VORL_DECLARED_PART(WheelSpinsPanel, _spinsPanel);
  VORL_DECLARED_OPTIONAL_PART(CoinsPanel, _coinsPanel);
  VORL_PART(engine::Text, _resultText);
  VORL_PART(engine::SceneObject, _wheel);
  // The piece the wheel copies for each sector.
  VORL_OPTIONAL_PART(engine::SceneObject, _piecePrefab);
  VORL_PART(engine::SceneObject, _packContainer);
  WheelOfFortune* _wheelControl = nullptr;
  std::vector<engine::SceneObject*> _packButtons;
  std::shared_ptr<const Config::WheelSector> _prize;
  std::vector<uint64_t> _subscriptions;
  std::vector<engine::RoutineHandle> _flights;
  // Spins on their way to the spins panel: while any fly, their landing releases the panel.
  int _spinFlightsInAir = 0;
  uint64_t _productSubscription = 0;
  uint64_t _advertSubscription = 0;
  std::string _result;
};

}  // namespace Vorl
