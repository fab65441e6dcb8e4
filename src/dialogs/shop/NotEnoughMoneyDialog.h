#pragma once
// Not enough money: how many coins the player lacks for what was tapped, and the one coin pack of
// the store that covers it (the first configured pack whose coins reach the shortfall, or the
// last pack when none does), beside the bank's offer widget and the coins for a video. Buying the
// pack goes through the purchase facade; the server's verified answer credits the coins, which
// then fly to the counter, and the dialog closes. It never resumes the action that raised it.

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "dialogs/DialogsCollaborators.h"
#include "data/config/BankPackData.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class SceneObject;
class Text;
}  // namespace engine
namespace Vorl::Payments {
class BankWidgetController;
}
namespace Vorl::UI {
class LoadingSpinner;
}

namespace Vorl::FeatureDialogs {

class NotEnoughMoneyDialogView;

struct NotEnoughMoneyDialogParameters {
  // The coins missing: the price less the balance, as the caller counted it.
  int64_t value = 0;
  UI::NotEnoughMoneyReason reason = UI::NotEnoughMoneyReason::TryKick;
};

class NotEnoughMoneyDialog
    : public UI::ADialogWith<NotEnoughMoneyDialogParameters, NotEnoughMoneyDialogView,
                             UI::AMultiDialogWithStatistics<NotEnoughMoneyDialogView>> {
 public:
  VORL_UI_MODEL(NotEnoughMoneyDialog)
  using Parameters = NotEnoughMoneyDialogParameters;
  // The place the magic boxes are offered from after this dialog.
  static constexpr const char* KEY_FROM = "NotMoneyAutoShow";
  // Seconds the content waits for the store to start before it gives up and says so.
  static constexpr float kStoreWaitSeconds = 10.0f;

  // Shown over the others, never waiting in the queue.
  bool queued() const override { return false; }
  void OnHide() override;

  int64_t requiredMoney() const { return _parameter.value; }
  UI::NotEnoughMoneyReason reason() const { return _parameter.reason; }
  // The reason's name: the purchase's place of origin and the buy statistic's place.
  static const char* ReasonName(UI::NotEnoughMoneyReason reason);
  // The pack offered for the shortfall among the store's packs, in configuration order: the
  // first whose coins reach it, else the last; none when the store lists no pack.
  std::optional<Payments::BankPackData> GetBestPack() const;
  static std::optional<Payments::BankPackData> BestPackOf(const std::vector<Payments::BankPackData>& packs, int64_t required);
  // Buys `sku` through the purchase facade; `state` ends as the facade tells.
  engine::Routine BuyPack(UI::ProgressStatePtr state, std::string sku);
  // After every hide: the magic boxes when the bank shows no widget of its own and boxes are on.
  void CheckMagicBoxDialog() const;
  bool storeReady() const;

  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class NotEnoughMoneyDialogContent;

class NotEnoughMoneyDialogView : public UI::AnimatedAppearMultiDialogViewWithContent<NotEnoughMoneyDialog, NotEnoughMoneyDialogContent> {
 public:
  // The content fills itself from the model once it is made.
  void Fill(const NotEnoughMoneyDialogParameters& parameters) { (void)parameters; }
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // "NewStyle" when the bank's configuration asks for it, "default" otherwise.
  std::string GetContentKey() const override;

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// One look of the dialog: the shortfall, the pack with its price (and the price before a coins
// sale), the buy button, the coins for a video and the bank's widget.
class NotEnoughMoneyDialogContent : public UI::ADialogContentOf<NotEnoughMoneyDialog>, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnBuyPressed();
  void OnAdsButtonPressed();
  static std::string GetRequiredMoneyString(int64_t amount);
  // The price before the sale: the store's price raised by `percent`, in the store's currency.
  static std::string OldCostText(const std::string& storePrice, double localizedPrice, int32_t percent);
  void TryActivateCurrentWidget();

  const std::string& sku() const { return _sku; }
  int64_t count() const { return _count; }
  engine::Button* buyButton() const { return _buyButton; }
  engine::Text* description() const { return _description; }
  engine::Text* packCost() const { return _packCost; }
  engine::Text* oldCost() const { return _oldCost; }
  engine::Text* packCoins() const { return _packCoins; }
  engine::SceneObject* adsPanel() const { return _adsPanel; }
  bool filled() const { return _filled; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  engine::Routine InitializeView();
  void CheckAds();
  void OnPurchased();
  void Unsubscribe();

  VORL_DECLARED_OPTIONAL_PART(engine::Text, _description);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _coinsIcon);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _packCoins);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _packCost);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _oldCost);
  VORL_OPTIONAL_PART(engine::Button, _buyButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::Button, _adsButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _adsPanel);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _adsCount);
  VORL_DECLARED_OPTIONAL_PART(Payments::BankWidgetController, _bankWidget);
  std::string _sku;
  int64_t _count = 0;
  bool _filled = false;
  bool _bound = false;
  std::vector<std::pair<Utils::Event<>*, uint64_t>> _subscriptions;
  std::shared_ptr<char> _life = std::make_shared<char>();
};

}  // namespace Vorl::FeatureDialogs
