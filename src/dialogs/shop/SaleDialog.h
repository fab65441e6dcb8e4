#pragma once
// The coins sale: a percentage off every coin pack until the sale's finish. The design is the one
// the sale's type names ("default" when none does); its shop button opens the bank. Hiding flies
// the panel toward the offers button when the lobby has one. The double league points sale counts
// down to its end, when it closes itself, and leads to the bank.

#include <any>
#include <functional>
#include <string>

#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::FeatureDialogs {

// What the view hands its design: the percent, the seconds left at the show and the view's hide.
struct SaleDialogContentParams : UI::ADialogContentParams {
  int salePercent = 0;
  int leftTime = 0;
  std::function<void()> hide;
};

class SaleDialogView;

class SaleDialog : public UI::ADialogWith<UI::NoParameter, SaleDialogView> {
 public:
  VORL_UI_MODEL(SaleDialog)
  bool waitsForPlay() const override { return true; }
  static constexpr int _delayInHours = 2;
  // The promo may repeat: more than 2 hours since its last show, or never shown.
  static bool canShowByDelay();
  // Stores the date of this show, which the delay is counted from.
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // The sale promo leaves the queue before the lighter promos.
  int32_t queueWeight() const override { return 10; }
  // The bank (or the store-not-ready notice) from the promo.
  void GoToShop();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
};

class SaleDialogView : public UI::CustomVisualizationAnimatedAppearMultiDialogView<SaleDialog> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnGoToShopPressed();
  // Ready before the show: the fly toward the offers button's place.
  void PrepareFlyAway();

 protected:
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;

 private:
  VORL_OPTIONAL_PART(engine::Button, _goToShopButton);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  // The card the appearance moves, as the template names it.
  VORL_NAMED_DECLARED_OPTIONAL_PART(engine::RectTransform, _dialogBackPart, "_dialogBack");
};

class SaleDialogContent : public UI::ADialogContent, public virtual UI::DeclaredParts {
 public:
  // The percent's colour in the description.
  std::string color = "#f03d6eff";
  std::function<void()> onHide;

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void InsertTextValues(int salePercent);
  void OnGoToShopPressed();
  void Hide();

  engine::Button* goToShopButton() const { return _goToShopButton; }
  engine::Text* ribbonText() const { return _ribbonText; }
  engine::Text* descriptionText() const { return _descriptionText; }
  Widgets::Timer* timer() const { return _timer; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _ribbonText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_NAMED_OPTIONAL_BUTTON(_goToShopButton, "goToShopButton", OnGoToShopPressed());
  bool _bound = false;
};

class SalesX2DialogView;

// Opened with the place of origin as a text (the league status widget's "fromLeagueStatusWidget",
// start-up's "startup"), which names its statistics; without one the place stays empty.
class SalesX2Dialog : public UI::ADialogWith<std::string, SalesX2DialogView> {
 public:
  VORL_UI_MODEL(SalesX2Dialog)
  bool waitsForPlay() const override { return true; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  // The bank, with no place of its own; the sale's dialog goes.
  void GoToCoinsShop();
  void OnTimerEnd();
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
  const std::string& place() const { return _customStatPlc; }

 private:
  uint64_t _timerEndToken = 0;
};

class SalesX2DialogView : public UI::AnimatedAppearDialogView<SalesX2Dialog> {
 public:
  void BuyCoins();
  Widgets::Timer* timer();

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_BUTTON(_buyCoinsButton, BuyCoins());
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
