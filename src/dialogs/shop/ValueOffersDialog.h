#pragma once
// The value offer's dialog: the offer's title and countdown over its contents (a tile each, with
// its products, value label and store price). A content is bought through the purchase facade;
// its products are mirrored and fly, and the offer ends, which closes the dialog. The offer's end
// by its own timer closes it too.

#include <any>
#include <string>
#include <vector>

#include "net/records/ProductBasic.h"
#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class RectTransform;
}

namespace Vorl::Widgets {
class Timer;
}

namespace Vorl::FeatureDialogs {

class ValueOfferContentItemViewTMP;
class ValueOffersDialogView;

// Opened with the place of origin as a text; a show without one keeps the last.
class ValueOffersDialog : public UI::ADialogWith<std::string, ValueOffersDialogView> {
 public:
  VORL_UI_MODEL(ValueOffersDialog)
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  int GetLeftTimer() const;
  engine::Routine PurchasePack(UI::ProgressStatePtr state, std::string skuId);
  // Mirrors the bought products (league points come with the server's answer).
  void AddProducts(const std::vector<ProductBasic>& products);
  // After a purchase: the dialog goes and the offer ends.
  void RemoveOffer();
  void OnCompleted() { HideView(); }
  void HideView();
  const std::string& fromParam() const { return parameter(); }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }

 protected:
  // The place is the statistics' reference too.
  void OnParameter(const std::string& place) override { _customStatRef = place; }

 private:
  void Clear();
  uint64_t _completedToken = 0;
};

class ValueOffersDialogView : public UI::AnimatedAppearDialogView<ValueOffersDialog> {
 public:
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }
  void Initialize();
  void PurchaseItem(size_t index, const std::string& sku, const std::vector<ProductBasic>& products,
                    const std::vector<engine::RectTransform*>& contents);
  const std::vector<ValueOfferContentItemViewTMP*>& itemViews() const { return _itemViews; }
  size_t shownItems() const;
  engine::Text* titleText() const { return _titleText; }

 private:
  void SetItemsInteractable(bool value);
  engine::Routine Buy(UI::ProgressStatePtr state, std::string sku, std::vector<ProductBasic> products,
                      std::vector<engine::RectTransform*> contents);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  VORL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_PART(Widgets::Timer, _timer);
  std::vector<ValueOfferContentItemViewTMP*> _itemViews;
};

}  // namespace Vorl::FeatureDialogs
