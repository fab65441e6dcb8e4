#pragma once
// The combined sale: more league points for vorls and gifts while the pets' storage gathers
// faster, counting down to the storage sale's end, when it closes itself. It leads to the bank or
// to the storage.

#include <any>
#include <cstdint>
#include <string>

#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/DialogContracts.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class TimerEx;
}

namespace Vorl::FeatureDialogs {

class CombinedSalesX2DialogView;

// Opened with the place of origin as a text, which names its statistics.
class CombinedSalesX2Dialog : public UI::ADialogWith<std::string, CombinedSalesX2DialogView> {
 public:
  VORL_UI_MODEL(CombinedSalesX2Dialog)
  bool waitsForPlay() const override { return true; }
  static constexpr const char* _fromPlace = "fromCombinedSalesX2Dialog";
  static constexpr const char* _goToPetStorageButtonClicked = "go_to_pet_storage_button_clicked";

  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void GoToCoinsShop();
  void GoToPetStorage();
  void OnTimerEnd();
  UI::IPetsStorageRoute* petsController() const;
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
  const std::string& place() const { return _customStatPlc; }

 private:
  uint64_t _timerEndToken = 0;
};

class CombinedSalesX2DialogView : public UI::AnimatedAppearDialogView<CombinedSalesX2Dialog> {
 public:
  // The countdown to `timeEnd` (unix seconds) and the sale's texts.
  void Initialize(int64_t timeEnd);
  void OnBuyCoinsPressed();
  void OnStorageButtonPressed();
  Widgets::TimerEx* timer();
  engine::Text* saleTitle() const { return _saleTitle; }
  engine::Text* saleDescription() const { return _saleDescription; }
  engine::Text* storageDescription() const { return _storageDescription; }
  engine::Text* receiveText() const { return _receiveText; }
  engine::Button* buyCoinsButton() const { return _buyCoinsButton; }
  engine::Button* storageButton() const { return _storageButton; }

  // The sale title's figure as the server's factor reads ("2", "2.5").
  static std::string PointsText(float points);

 protected:
  void OnCreated() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::TimerEx, _timer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _saleTitle);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _saleDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _storageDescription);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _receiveText);
  VORL_OPTIONAL_PART(engine::Button, _buyCoinsButton);
  VORL_OPTIONAL_PART(engine::Button, _storageButton);
  // The receive line's own text, which the sale ends with "!".
  std::string _receiveTemplate;
  bool _receiveRead = false;
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

}  // namespace Vorl::FeatureDialogs
