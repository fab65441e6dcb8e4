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
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {
class ExpiredGoodReadOnly;
}
namespace Vorl::Config {
struct ValueOffer;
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

// Opened with the place of origin as a text; a show without one keeps the last. The offer's type
// picks the design ("BoxMain1", ... by the type's name; "default" for the others).
class ValueOffersDialog
    : public UI::ADialogWith<std::string, ValueOffersDialogView, UI::AMultiDialogWithStatistics<ValueOffersDialogView>> {
 public:
  VORL_UI_MODEL(ValueOffersDialog)
  bool waitsForPlay() const override { return true; }
  // Only its own cross or refusal closes it, never the back key.
  bool canClose() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
  void OnHide() override;
  void OnHideClick() override;
  int GetLeftTimer() const;
  // The offer's type as its content key ("0" with no offer), worked out once a dialog.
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

class ValueOffersDialogContent;

class ValueOffersDialogView
    : public UI::CustomVisualizationViewOf<UI::AnimatedAppearMultiDialogViewWithContent<ValueOffersDialog, ValueOffersDialogContent>> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }
  void PrepareFlyAway();
  // The close control: the design's refusal, or a plain close without a design.
  void OnClosePressed();
  Widgets::PopupWithText* productHint() const { return _productHint; }
  Widgets::VorlPassPopupInfo* popupInfo() const { return _popupInfo; }

 protected:
  std::string GetContentKey() const override;

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, OnClosePressed());
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _productHint);
  // The season pass's bubble of the bonus badges.
  VORL_DECLARED_OPTIONAL_PART(Widgets::VorlPassPopupInfo, _popupInfo);
};

// One design of the offer: its title, the line on the deal over a background for the player's
// sex, the countdown and a tile per content. A content is bought one purchase at a time.
class ValueOffersDialogContent : public UI::ADialogContentOf<ValueOffersDialog>, public virtual UI::DeclaredParts {
 public:
  // The background for a male player or one without a profile, and for the others.
  std::string _maleBg = "Sprites/value_offer_back_male.png";
  std::string _femaleBg = "Sprites/value_offer_back_female.png";

  void Initialize(const UI::ADialogContentParams* parameters) override;
  void OnRefuseOrHidePressed();
  // The buy action of every tile: the pack's products and the tile's product places are kept
  // for the flight.
  void PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                    const std::vector<engine::RectTransform*>& contents, bool fromClick = true);
  // Verified by the server: the products are mirrored and fly, then the offer ends.
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);

  const std::vector<ValueOfferContentItemViewTMP*>& itemViews() const { return _valueOfferContentItems; }
  size_t shownItems() const;
  engine::Text* titleText() const { return _titleText; }
  engine::Image* backImage() const { return _backImage; }
  Widgets::Timer* offerTimer() const { return _offerTimer; }

 protected:
  void OnCreated() override;
  // The countdown's text; the timer's own format here.
  virtual void InitializeTimerFormat() {}

  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _offerTimer);

 private:
  void Bind();
  void InitializeItems();
  void InitializeBackground();
  void SetItemsInteractable(bool value);
  static engine::Routine Buy(engine::Weak<ValueOffersDialogContent> self, std::weak_ptr<ValueOffersDialog> dialog,
                             const DialogsCollaborators* game, std::weak_ptr<char> life, UI::ProgressStatePtr state,
                             std::string sku, std::string place, std::string purchaseAction);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _titleText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _backImage);
  VORL_OPTIONAL_BUTTON(_refuseButton, OnRefuseOrHidePressed());
  std::vector<ValueOfferContentItemViewTMP*> _valueOfferContentItems;
  std::vector<engine::RectTransform*> _contents;
  std::vector<ProductBasic> _products;
  // A copy: the options may be reloaded while the dialog shows.
  std::shared_ptr<const Config::ValueOffer> _valueOffer;
  bool _bound = false;
};

// The design whose countdown reads as a short clock of at most four parts ("1d 02:05:09").
class ValueOffersDialogContentTMP : public ValueOffersDialogContent {
 protected:
  void InitializeTimerFormat() override;
};

}  // namespace Vorl::FeatureDialogs
