#pragma once
// The nice offer of the current type: its packs (a tile each) under the offer's countdown. A pack
// is bought through the purchase facade; its products are mirrored and fly, and the offer ends,
// which closes the dialog. The offer's end by its own timer closes it too.

#include <any>
#include <string>
#include <vector>

#include "net/records/NiceOfferRecords.h"
#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::Offers {
class NiceOfferItemView;
}

namespace Vorl::FeatureDialogs {

class NiceOffersDialogView;

// Opened with the place of origin as a text ("fromSocket" from a push); a show without one keeps
// the last.
class NiceOffersDialog : public UI::ADialogWith<std::string, NiceOffersDialogView> {
 public:
  VORL_UI_MODEL(NiceOffersDialog)
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  // Mirrors the bought products other than coins, which come with the server's answer.
  static void PurchasePackSuccess(const DialogsCollaborators* game, const std::vector<Config::NiceProduct>& products);
  // Ends the offer of `type` after a verified purchase, whether or not a dialog still shows it.
  static void EndOfferAfterPurchase(const DialogsCollaborators* game, Config::NiceOfferType type);
  void OnCompleted(Config::NiceOfferType type);
  Config::NiceOfferType currentType() const;
  const std::string& fromParam() const { return parameter(); }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 private:
  void Unsubscribe();
  uint64_t _completedToken = 0;
};

class NiceOffersDialogView : public UI::AnimatedAppearDialogView<NiceOffersDialog> {
 public:
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }
  void Initialize();
  // The tile `index` was pressed: its pack is bought, one purchase at a time.
  void PurchaseItem(size_t index, const std::string& sku, const std::vector<Config::NiceProduct>& products,
                    const std::vector<engine::RectTransform*>& contents);
  const std::vector<Offers::NiceOfferItemView*>& itemViews() const { return _itemViews; }
  // The items shown for the offer, in its order.
  size_t shownItems() const;
  Widgets::Timer* offerTimer() const { return _offerTimer; }

 private:
  void SetItemsInteractable(bool value);
  static engine::Routine Buy(engine::Weak<NiceOffersDialogView> self, std::weak_ptr<NiceOffersDialog> dialog,
                             const DialogsCollaborators* game, std::weak_ptr<char> life, Config::NiceOfferType type,
                             UI::ProgressStatePtr state, std::string sku, std::string place,
                             std::vector<Config::NiceProduct> products, std::vector<engine::RectTransform*> contents);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_DECLARED_PART(Widgets::Timer, _offerTimer);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  std::vector<Offers::NiceOfferItemView*> _itemViews;
};

}  // namespace Vorl::FeatureDialogs
