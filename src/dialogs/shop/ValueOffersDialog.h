#pragma once
// The value offer's dialog: the offer's title and countdown over its contents (a tile each, with
// its products, cosmetic sets, value label and store price). A content is bought through the
// purchase facade; once the server verified it, its products are mirrored and fly, and the offer
// ends, which closes the dialog (the offer ends even when the dialog went first). The offer's end
// by its own timer closes it too. Refusing closes it, or first asks whether to lose the deal, as
// the offer's close action says.

#include <any>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "net/records/ProductBasic.h"
#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class RectTransform;
}

namespace Vorl {
class ExpiredGoodReadOnly;
}
namespace Vorl::Widgets {
class PopupWithText;
class Timer;
class VorlPassPopupInfo;
}

namespace Vorl::FeatureDialogs {

class ValueOfferContentItemViewTMP;
class ValueOffersDialogView;

// What refusing the offer does; any other value closes the dialog at once.
namespace ValueOfferCloseActionType {
inline constexpr const char* kConfirmationPopup = "confirmation_popup";
// The dialog flies into the offers block's button as it hides.
inline constexpr const char* kMinimizeToOffersBlock = "minimize_to_offers_block";
}  // namespace ValueOfferCloseActionType

// What follows a purchase besides the offer's end.
namespace ValueOfferPurchaseActionType {
inline constexpr const char* kVorlPassScreen = "vorl_pass_screen";
}  // namespace ValueOfferPurchaseActionType

// Opened with the place of origin as a text; a show without one keeps the last.
class ValueOffersDialog : public UI::ADialogWith<std::string, ValueOffersDialogView> {
 public:
  VORL_UI_MODEL(ValueOffersDialog)
  engine::Routine OnShow(UI::ProgressStatePtr state, std::any parameter) override;
  void OnHide() override;
  void OnHideClick() override;
  int GetLeftTimer() const;
  // The offer's type as its content key ("0" with no offer).
  std::string GetContentKey();
  // Mirrors the bought products (coins and league points come with the server's answer).
  static void AddProducts(const DialogsCollaborators* game, const std::vector<ProductBasic>& products);
  // After a purchase: the dialog goes and the offer ends.
  void RemoveOffer(const std::string& purchaseAction);
  // Ends the offer after a verified purchase whether or not a dialog still shows it.
  static void EndOfferAfterPurchase(const DialogsCollaborators* game, const std::string& purchaseAction);
  void OnCompleted() { HideView(); }
  void HideView();
  const std::string& fromParam() const { return parameter(); }
  const DialogsCollaborators* app() const { return DialogsCollaborators::Of(_links); }
  const UI::AppLinks* links() const { return _links; }

 protected:
  // The place is the statistics' reference too.
  void OnParameter(const std::string& place) override { _customStatRef = place; }

 private:
  void Clear();
  uint64_t _completedToken = 0;
  std::string _contentKey;
};

class ValueOffersDialogView : public UI::CustomVisualizationDialogView<ValueOffersDialog> {
 public:
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }
  void Initialize();
  void PrepareFlyAway();
  void PurchaseItem(size_t index, const std::string& sku, const std::vector<ProductBasic>& products,
                    const std::vector<engine::RectTransform*>& contents, bool fromClick = true);
  // The close control: closes, or asks first when the offer says so.
  void OnRefuseOrHidePressed();
  const std::vector<ValueOfferContentItemViewTMP*>& itemViews() const { return _itemViews; }
  size_t shownItems() const;
  engine::Text* titleText() const { return _titleText; }
  Widgets::PopupWithText* productHint() const { return _productHint; }

 private:
  void SetItemsInteractable(bool value);
  static engine::Routine Buy(engine::Weak<ValueOffersDialogView> self, std::weak_ptr<ValueOffersDialog> dialog,
                             const DialogsCollaborators* game, std::weak_ptr<char> life, UI::ProgressStatePtr state,
                             std::string sku, std::string place, std::string purchaseAction,
                             std::vector<ProductBasic> products, std::vector<engine::RectTransform*> contents);
  VORL_OPTIONAL_BUTTON(_closeButton, OnRefuseOrHidePressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _productHint);
  // The season pass's bubble of the bonus badges.
  VORL_DECLARED_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
  VORL_PART(engine::Text, _titleText);
  VORL_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_PART(Widgets::Timer, _timer);
  std::vector<ValueOfferContentItemViewTMP*> _itemViews;
};

}  // namespace Vorl::FeatureDialogs
