#pragma once
// The double-action sale's dialog: the sale's title, text and countdown over its coin packs (a
// tile each, priced once the store can sell). It stays open over several purchases; the sale's end
// closes it. It may show by itself only 4 hours after its last show.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class Button;
}

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::Offers {
class MagicalVorlPack;
}

namespace Vorl::FeatureDialogs {

class MagicalVorlDialogView;

// Opened with the place of origin as a text; a bare show keeps the last place.
class MagicalVorlDialog : public UI::ADialogWith<std::string, MagicalVorlDialogView> {
 public:
  VORL_UI_MODEL(MagicalVorlDialog)
  bool waitsForPlay() const override { return true; }
  // Seconds the packs wait for the store before the player is told the shop is not ready.
  static constexpr float kStoreWaitSeconds = 15.0f;
  // The promo may repeat: 4 hours since its last show, or never shown.
  static bool canShowByDelay();
  // Buys the sale's pack; `onSucceed` or `onFailed` (with the error) runs at its end.
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string sku);
  const std::string& statisticPlace() const { return _statisticPlace; }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 protected:
  std::optional<std::string> BareShowParameter() const override { return _statisticPlace; }
  // Every show: the promo's own show statistic with its place, the date the delay is counted
  // from, and the sale's end, which closes the dialog.
  void OnParameter(const std::string& place) override;

 private:
  static void StoreShownDate();
  std::string _statisticPlace;
};

class MagicalVorlDialogView : public UI::AnimatedAppearDialogView<MagicalVorlDialog> {
 public:
  // Every show: the sale's texts, timer and picture, and its packs once the store can sell.
  void Fill(const std::string& place);
  void Initialize();
  // Waits for the store, then fills the tiles with the sale's packs in order.
  engine::Routine LoadPacks();
  void OnPurchasePackPressed(const std::string& sku, std::function<void()> onSucceed, std::function<void(const std::string&)> onFailed);
  bool isCoinsAnimating() const;
  const std::vector<Offers::MagicalVorlPack*>& packs() const { return _packs; }
  size_t packsAmount() const { return _packsAmount; }
  engine::Text* titleText() const { return _titleText; }
  engine::Text* descriptionText() const { return _descriptionText; }
  // The sale's picture address with its sale id and the screen's density bucket put in.
  static std::string MainPictureUrl(std::string urlTemplate, const std::string& densityBucket);

 protected:
  void OnHidden() override;

 private:
  engine::Routine Buy(UI::ProgressStatePtr state, std::string sku, std::function<void()> onSucceed,
                      std::function<void(const std::string&)> onFailed);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_PART(Widgets::Timer, _timer);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _mainPicture);
  std::vector<Offers::MagicalVorlPack*> _packs;
  size_t _packsAmount = 0;
  // The buy button of the tile whose press is being handed on.
  engine::RoutineHandle _loading;
};

}  // namespace Vorl::FeatureDialogs
