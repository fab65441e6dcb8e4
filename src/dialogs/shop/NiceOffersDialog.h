#pragma once
// The nice offer of the current type: its packs (a tile each) under the offer's countdown. A pack
// is bought through the purchase facade; its products are mirrored and fly, and the offer ends,
// which closes the dialog. The offer's end by its own timer closes it too.

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/records/NiceOfferRecords.h"
#include "dialogs/DialogsCollaborators.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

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
class NiceOffersDialog
    : public UI::ADialogWith<std::string, NiceOffersDialogView, UI::AMultiDialogWithStatistics<NiceOffersDialogView>> {
 public:
  VORL_UI_MODEL(NiceOffersDialog)
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const std::string* given) override;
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

// What the view hands its content: the offer type on show.
struct NiceOffersDialogContentParams : UI::ADialogContentParams {
  Config::NiceOfferType type = Config::NiceOfferType::none;
};

class NiceOffersDialogContent;

// One content a nice-offer type ("goldRush", "roomMaster", "superStyle"), chosen by the type the
// offers controller has on show. It flies into the offers button as it hides.
class NiceOffersDialogView
    : public UI::CustomVisualizationViewOf<UI::AnimatedAppearMultiDialogViewWithContent<NiceOffersDialog, NiceOffersDialogContent>> {
 public:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void PrepareFlyAway();
  // The place names the purchase's statistics only.
  void Fill(const std::string& place) { (void)place; }

 protected:
  std::string GetContentKey() const override;
  std::shared_ptr<UI::ADialogContentParams> GetContentParams() const override;

 private:
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
};

// A nice offer's packs under its countdown; a pack is bought one purchase at a time.
class NiceOffersDialogContent : public UI::ADialogContentOf<NiceOffersDialog>, public virtual UI::DeclaredParts {
 public:
  void Initialize(const UI::ADialogContentParams* parameters) override;
  void InitializeTimer();
  void InitializeItems();
  // The buy action of every item view: the pack's products and the tile's product places are
  // kept for the flight.
  void PurchaseItem(const std::string& sku, const std::vector<Config::NiceProduct>& products,
                    const std::vector<engine::RectTransform*>& contents);
  // Verified by the server: the products are mirrored and fly, then the offer ends.
  void PurchasePackSuccess();
  void PurchasePackFailed(const std::string& error);

  const std::vector<Offers::NiceOfferItemView*>& itemViews() const { return _niceOfferItemViews; }
  // The items shown for the offer, in its order.
  size_t shownItems() const;
  Widgets::Timer* offerTimer() const { return _offerTimer; }
  Config::NiceOfferType type() const { return _type; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void SetItemsInteractable(bool value);
  static engine::Routine Buy(engine::Weak<NiceOffersDialogContent> self, std::weak_ptr<NiceOffersDialog> dialog,
                             const DialogsCollaborators* game, std::weak_ptr<char> life, Config::NiceOfferType type,
                             UI::ProgressStatePtr state, std::string sku, std::string place, std::vector<Config::NiceProduct> products);
  VORL_DECLARED_OPTIONAL_PART(Widgets::Timer, _offerTimer);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _descriptionText);
  std::vector<Offers::NiceOfferItemView*> _niceOfferItemViews;
  // A copy: the options may be reloaded while the dialog shows.
  std::optional<Config::NiceOffer> _niceOffer;
  std::vector<engine::RectTransform*> _contents;
  std::vector<Config::NiceProduct> _products;
  Config::NiceOfferType _type = Config::NiceOfferType::none;
  bool _bound = false;
};

}  // namespace Vorl::FeatureDialogs
