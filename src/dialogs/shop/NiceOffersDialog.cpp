/*
 * Shows the packs of the current nice offer as buyable tiles and carries a purchase through to the
 * offer's end. The model takes the type from the controller, the view turns it into a content key
 * and parameters, and the content copies the configured offer and fills its tiles. A press goes
 * through PurchaseItem into the static Buy routine, which works on copies and weak references
 * because the dialog may go away while the payment runs. With the dialog visible, the products fly
 * before the offer ends; otherwise both the mirroring and the ending happen at once.
 */
#include "dialogs/shop/NiceOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include "core/utils/log/Logg.h"

#include <algorithm>
#include <memory>
#include "dialogs/DialogsCollaborators.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/ui/Prefab.h"
#include "ui/widgets/WidgetParts.h"
#include "net/records/ProductBasic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/NiceOfferItemView.h"
#include "shop/offers/NiceOffersController.h"
#include "shop/offers/OffersController.h"
#include "shop/payments/MobilePayments.h"
#include "ui/widgets/ProductsUtils.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/widgets/TimerBase.h"
#include "ui/framework/DeclaredPartsBinding.h"


namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(engine::Text);

VORL_DIALOG_RESOURCE(NiceOffersDialog, "NiceOffersDlg", NiceOffersDialogView)
VORL_DIALOG_ANSWERS(UI::NiceOffersDialogKey, NiceOffersDialog)

namespace {

NiceOffersController* NiceOffers(const DialogsCollaborators* game) { return game ? game->niceOffersController : nullptr; }

// The first configured offer of `type`; none when the options carry none.
const Config::NiceOffer* NiceOfferOf(Config::NiceOfferType type) {
  // The result points into the loaded options, so a caller that keeps the offer must copy it, as
  // Initialize does.
  auto config = GameConfig::hasInstance() ? GameConfig::instance()->niceOffersConfig : nullptr;
  if (!config) return nullptr;
  for (const Config::NiceOffer& offer : config->niceOffers)
    if (offer.type == type) return &offer;
  return nullptr;
}

// The content key of `type`; empty for none.
std::string NiceOfferTypeName(Config::NiceOfferType type) {
  switch (type) {
    case Config::NiceOfferType::goldRush: return "goldRush";
    case Config::NiceOfferType::roomMaster: return "roomMaster";
    case Config::NiceOfferType::superStyle: return "superStyle";
    // No default case: a value outside the enum also falls through to the empty key below.
    case Config::NiceOfferType::none: break;
  }
  return "";
}

// Its initializer runs during static initialization, so the content class is registered under its
// name without an explicit call.
[[maybe_unused]] const bool kNiceOffersContentRegistered = [] {
  engine::ComponentRegistry::Register<NiceOffersDialogContent>("NiceOffersDialogContent");
  return true;
}();

}  // namespace

// Without a controller the type falls back to goldRush, not none, so a dialog opened then still
// picks a real content.
Config::NiceOfferType NiceOffersDialog::currentType() const {
  const NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links));
  return nice ? nice->currentNiceOfferType : Config::NiceOfferType::goldRush;
}

engine::Routine NiceOffersDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  co_await ADialogWith::OnShowWith(std::move(state), given);
  if (auto* view = _view()) view->PrepareFlyAway();
  // A second show without a hide in between would otherwise add a second listener and lose the
  // first token.
  Unsubscribe();
  if (NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links))) {
    // The controller's listener holds the dialog weakly, so the subscription does not keep a
    // closed dialog alive.
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _completedToken = nice->onCompleted.Add([self](const Config::NiceOfferType& type) {
      if (auto alive = std::dynamic_pointer_cast<NiceOffersDialog>(self.lock())) alive->OnCompleted(type);
    });
  }
}

void NiceOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Unsubscribe();
}

// Token 0 stands for no subscription. It is zeroed even when the controller is gone, so a repeated
// call does nothing.
void NiceOffersDialog::Unsubscribe() {
  if (NiceOffersController* nice = NiceOffers(DialogsCollaborators::Of(_links)); nice && _completedToken) nice->onCompleted.RemoveRegistration(_completedToken);
  _completedToken = 0;
}

void NiceOffersDialog::OnCompleted(Config::NiceOfferType type) {
  // The controller reports the end of any type; an offer of another type ending must not close
  // this dialog.
  if (type != currentType()) return;
  if (auto* shown = view()) shown->Hide();
}

void NiceOffersDialog::PurchasePackSuccess(const DialogsCollaborators* game, const std::vector<Config::NiceProduct>& products) {
  if (game && game->playerStats)
    for (const Config::NiceProduct& product : products) UI::ProductsUtils::AddPurchasedProduct(*game->playerStats, product.productId, product.count);
}

void NiceOffersDialog::EndOfferAfterPurchase(const DialogsCollaborators* game, Config::NiceOfferType type) {
  // A purchase can finish after the game objects were torn down; an expired lifetime means the
  // controller must not be touched.
  if (!game || game->lifetime.expired()) return;
  // The offer's end closes a dialog that still shows it.
  if (NiceOffersController* nice = NiceOffers(game)) nice->RemoveOffer(type);
}

// ---- View

void NiceOffersDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  CustomVisualizationViewOf::BindTemplateParts(parts);
  // These names must stay equal to the strings NiceOfferTypeName returns, since GetContentKey uses
  // those to choose a variation.
  variations = ContentVariationsOf(sceneObject(), {"goldRush", "roomMaster", "superStyle"});
}

void NiceOffersDialogView::PrepareFlyAway() {
  const NiceOffersDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  // The hide animation's target is looked up on each show. A missing model, game or controller
  // passes null.
  InitializeCustomAnimation(game && game->offersController ? game->offersController->GetAnimationRT() : nullptr);
}

std::string NiceOffersDialogView::GetContentKey() const {
  const NiceOffersDialog* model = _model();
  // A view without a model yields the empty key, unlike a model without a controller, which yields
  // "goldRush".
  return NiceOfferTypeName(model ? model->currentType() : Config::NiceOfferType::none);
}

std::shared_ptr<UI::ADialogContentParams> NiceOffersDialogView::GetContentParams() const {
  auto params = std::make_shared<NiceOffersDialogContentParams>();
  if (const NiceOffersDialog* model = _model()) params->type = model->currentType();
  return params;
}

// ---- Content

void NiceOffersDialogContent::OnCreated() { Bind(); }

// Reached from both OnCreated and Initialize, whichever comes first. The flag keeps the item views
// from being collected twice, which would break their pairing with packs by index.
void NiceOffersDialogContent::Bind() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  root->FindComponentsInChildren<Offers::NiceOfferItemView>(_niceOfferItemViews, true);
}

// The order matters: the type selects the offer, and the timer and the items read both. Missing or
// foreign parameters give the type none, so no offer is found unless one is configured under none.
void NiceOffersDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  Bind();
  const auto* params = dynamic_cast<const NiceOffersDialogContentParams*>(parameters);
  _type = params ? params->type : Config::NiceOfferType::none;
  // Cleared first so that an offer from an earlier show does not survive when the new type has
  // none.
  _niceOffer.reset();
  if (const Config::NiceOffer* offer = NiceOfferOf(_type)) _niceOffer = *offer;
  InitializeTimer();
  InitializeItems();
}

void NiceOffersDialogContent::InitializeTimer() {
  const NiceOffersDialog* shown = model();
  NiceOffersController* nice = NiceOffers(shown ? shown->app() : nullptr);
  // Seconds left are turned into an absolute end time. With 90 seconds left the timer ends 90
  // seconds from now; with no controller it ends at once.
  if (_offerTimer) _offerTimer->SetEndTime(Utils::DateTime::Now().AddSeconds(nice ? nice->GetLeftTimer(_type) : 0));
}

void NiceOffersDialogContent::InitializeItems() {
  // Tiles are hidden before any return, so leftovers of a longer offer disappear. After an offer
  // of three packs, one of two leaves the third tile hidden.
  for (Offers::NiceOfferItemView* item : _niceOfferItemViews) item->sceneObject()->SetActive(false);
  if (!_niceOffer) {
    Logg::LogError("NiceOffersDialog: no offer configured for the type shown");
    return;
  }
  if (_niceOffer->niceOfferItems.size() > _niceOfferItemViews.size())
    Logg::LogError("NiceOffersDialog: the content holds fewer item views than the offer has packs");
  if (_descriptionText) _descriptionText->SetText(_niceOffer->description);
  const NiceOffersDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  const MobilePayments* payments = game ? game->mobilePayments : nullptr;
  auto self = weak<NiceOffersDialogContent>();
  // Pack i goes to tile i, and PurchaseItem relies on the same pairing. With four packs and three
  // tiles the first three are shown and the fourth is dropped after the error above.
  for (size_t i = 0; i < _niceOffer->niceOfferItems.size() && i < _niceOfferItemViews.size(); ++i) {
    _niceOfferItemViews[i]->sceneObject()->SetActive(true);
    _niceOfferItemViews[i]->Initialize(
        _niceOffer->niceOfferItems[i],
        [self](const std::string& sku, const std::vector<Config::NiceProduct>& products,
               const std::vector<engine::RectTransform*>& contents) {
          if (auto* content = self.get()) content->PurchaseItem(sku, products, contents);
        },
        payments);
  }
}

// Counts active tiles rather than packs, so it reflects what was really shown when the two numbers
// differ.
size_t NiceOffersDialogContent::shownItems() const {
  size_t shown = 0;
  for (const Offers::NiceOfferItemView* item : _niceOfferItemViews) shown += item->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

void NiceOffersDialogContent::PurchaseItem(const std::string& sku, const std::vector<Config::NiceProduct>& products,
                                           const std::vector<engine::RectTransform*>& contents) {
  NiceOffersDialog* shown = model();
  UI::IDialogView* view = _view();
  if (!shown || !view) return;
  // The pressed tile is the one showing the pack of that sku.
  engine::Button* pressed = nullptr;
  // The search ends at the first matching sku. If two packs shared one sku, the button of the
  // earlier tile would be taken.
  for (size_t i = 0; _niceOffer && i < _niceOffer->niceOfferItems.size() && i < _niceOfferItemViews.size() && !pressed; ++i)
    if (_niceOffer->niceOfferItems[i].sku == sku) pressed = _niceOfferItemViews[i]->buyButton();
  // Leaves before any button is turned off, so an unknown sku cannot lock the tiles.
  if (!pressed) return;
  _products = products;
  _contents = contents;
  // One purchase at a time: the other tiles wait with the pressed one, which the request holds.
  SetItemsInteractable(false);
  // The call above also turned off the pressed button, so it is turned back on before the request
  // takes it over.
  pressed->SetInteractable(true);
  auto self = weak<NiceOffersDialogContent>();
  std::weak_ptr<NiceOffersDialog> dialog = std::dynamic_pointer_cast<NiceOffersDialog>(shown->shared_from_this());
  const DialogsCollaborators* game = shown->app();
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  const Config::NiceOfferType type = _type;
  const std::string place = shown->fromParam();
  // The routine gets copies and weak references instead of this, because the content may be
  // destroyed while the store is still working.
  const bool started = view->StartRequest(pressed, [self, dialog, game, life, type, sku, place, products](UI::ProgressStatePtr state) {
    return Buy(self, dialog, game, life, type, std::move(state), sku, place, products);
  });
  // A refused request never reaches Buy, so nothing else would give the tiles back.
  if (!started) SetItemsInteractable(true);
}

void NiceOffersDialogContent::SetItemsInteractable(bool value) {
  for (Offers::NiceOfferItemView* item : _niceOfferItemViews)
    if (item->buyButton()) item->buyButton()->SetInteractable(value);
}

engine::Routine NiceOffersDialogContent::Buy(engine::Weak<NiceOffersDialogContent> self, std::weak_ptr<NiceOffersDialog> dialog,
                                             const DialogsCollaborators* game, std::weak_ptr<char> life, Config::NiceOfferType type,
                                             UI::ProgressStatePtr state, std::string sku, std::string place,
                                             std::vector<Config::NiceProduct> products) {
  // Parameters are taken by value and live in the coroutine frame across this wait. The state is
  // passed as a copy because its result is read afterwards.
  co_await Payments::PurchaseOfferPack(game && !life.expired() ? game->mobilePayments : nullptr, life, state, sku, place);
  // Must come before any use of game: it is a raw pointer, and this lifetime is what tells that it
  // may still be used.
  if (life.expired()) co_return;
  if (!state->isSuccess()) {
    if (auto* content = self.get()) content->PurchasePackFailed(state->error());
    co_return;
  }
  auto alive = dialog.lock();
  auto* content = self.get();
  // Being alive is not enough: a dialog that is hidden but still held takes the path below,
  // without a flight.
  if (alive && content && alive->isVisible()) {
    content->PurchasePackSuccess();
    co_return;
  }
  // Verified by the server with the dialog gone: the products are mirrored and the offer ends
  // all the same.
  NiceOffersDialog::PurchasePackSuccess(game, products);
  // With no flight to wait for, the coin counter is released right here; on the visible path the
  // flight's callback does it.
  Payments::HoldCoinsForPurchase(false);
  NiceOffersDialog::EndOfferAfterPurchase(game, type);
}

void NiceOffersDialogContent::PurchasePackSuccess() {
  NiceOffersDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  NiceOffersDialog::PurchasePackSuccess(game, _products);
  std::vector<ProductBasic> flown;
  // Negative counts become 0 before the unsigned cast; a count of -1 would otherwise turn into
  // 18446744073709551615.
  for (const Config::NiceProduct& product : _products) flown.push_back({static_cast<uint64_t>(std::max(product.count, 0)), product.productId});
  std::weak_ptr<NiceOffersDialog> dialog =
      shown ? std::dynamic_pointer_cast<NiceOffersDialog>(shown->shared_from_this()) : std::weak_ptr<NiceOffersDialog>();
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  const Config::NiceOfferType type = _type;
  // The callback runs after the flight and captures no pointer to the content. Coins are released
  // before the lifetime check, so the counter is not left held when the game goes away midway.
  // Ending the offer may already have hidden the dialog through OnCompleted, hence the visibility
  // check before Hide.
  Payments::FlyProducts(flown, _contents, [dialog, game, life, type] {
    Payments::HoldCoinsForPurchase(false);
    if (life.expired()) return;
    NiceOffersDialog::EndOfferAfterPurchase(game, type);
    if (auto done = dialog.lock())
      if (auto* view = done->view(); view && done->isVisible()) view->Hide();
  });
}

void NiceOffersDialogContent::PurchasePackFailed(const std::string& error) {
  // Turns the tiles back on that PurchaseItem disabled, so the player can try again or choose
  // another pack.
  SetItemsInteractable(true);
  Logg::LogError("PurchasePackFailed:" + error);
}

}  // namespace Vorl::FeatureDialogs
