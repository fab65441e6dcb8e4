/*
 * Ties the running value offer to its dialog in three layers: the model listens for the offer's
 * end, the view picks a design by content key, and the design's content fills the tiles and buys
 * from them. A purchase goes from a tile's callback, or from the confirmation shown on refusal,
 * through PurchaseItem into the Buy routine. Buy ends in PurchasePackSuccess, PurchasePackFailed
 * or, with the dialog gone, in the model's static methods. Callbacks that may outlive the dialog
 * hold weak references plus the collaborators' lifetime token, which has to be tested before the
 * raw collaborators pointer is used again.
 */
#include "dialogs/shop/ValueOffersDialog.h"
#include "ui/framework/dialog_keys/ShopDialogKeys.h"

#include <memory>

#include "analytics/LogKeys.h"
#include "core/mapping/RecordMapping.h"
#include "core/utils/log/Logg.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/Markup.h"
#include "net/backend/BackendConnection.h"
#include "net/records/FollowersOffersRecords.h"
#include "net/records/Profile.h"
#include "progress/inventory/GoodsUtils.h"
#include "progress/pass/VorlPassController.h"
#include "shop/offers/OffersController.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/UIManager.h"
#include "ui/framework/Openers.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/FrameworkStatistics.h"
#include "ui/widgets/popups/TextPopups.h"
#include "dialogs/DialogsCollaborators.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/text/DateTime.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "shop/payments/bank/ValueOfferContentItemViewTMP.h"
#include "ui/widgets/popups/VorlPassPopupInfo.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/ValueOffersController.h"
#include "shop/payments/MobilePayments.h"
#include "shop/payments/bank/OfferPackItemView.h"
#include "shop/payments/store/PaymentStore.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "core/utils/text/DateUtils.h"
#include "dialogs/shop/ContentVariations.h"
#include "engine/ui/TemplateValue.h"
#include "engine/loop/Scene.h"


namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Widgets::Timer);
VORL_PART_BINDING(engine::Image);

VORL_DIALOG_RESOURCE(ValueOffersDialog, "ValueOffersDlg", ValueOffersDialogView)
VORL_DIALOG_ANSWERS(UI::ValueOffersDialogKey, ValueOffersDialog)
VORL_PART_BINDING(Widgets::PopupWithText);
VORL_PART_BINDING(Widgets::VorlPassPopupInfo);

namespace {

ValueOffersController* ValueOffers(const DialogsCollaborators* game) { return game ? game->valueOffersController : nullptr; }

// The links' own manager wins over the global one. The result can be null, and
// OnRefuseOrHidePressed then closes without asking.
UI::UIManager* ValueOffersScreens(const UI::AppLinks* links) {
  if (links && links->uiManager) return links->uiManager;
  return UI::UIManager::hasInstance() ? UI::UIManager::instance() : nullptr;
}

// Reads the config anew at each call and gives null without a config or an active offer. The
// shared pointer keeps the record alive for a holder even when the config moves on to another one.
std::shared_ptr<Config::ValueOffer> ActiveValueOffer() {
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  return record ? record->activeOffer : nullptr;
}

// The constant exists for its initializer: the lambda runs during static initialization and
// registers both content classes by name.
[[maybe_unused]] const bool kValueOffersContentRegistered = [] {
  engine::ComponentRegistry::Register<ValueOffersDialogContent>("ValueOffersDialogContent");
  engine::ComponentRegistry::Register<ValueOffersDialogContentTMP>("ValueOffersDialogContentTMP");
  return true;
}();

// The designs' keys: the offer types' names, and the design of every other type.
constexpr std::initializer_list<const char*> kDesignKeys = {
    "BoxMain1", "BoxMain2", "BoxMain3", "BoxMain4", "BoxMain5", "BoxAdditional1", "BoxMainNew1", "BoxMainNewTriple1",
    "BoxTripleLinesMan", "BoxTripleLinesWoman", "BoxSelectDoubleMan", "BoxSelectDoubleWoman", "Reconversion1",
    "Reconversion2", "ReconversionType2", "ReconversionType3", "ReconversionType4", "ReconversionType5",
    "BoxTripleLinesUnisexStg", "X4Promo", "default"};

}  // namespace

// Clear comes first because a dialog may be shown again without a hide in between; a second
// registration would overwrite the token and leave the first handler in the controller for good.
engine::Routine ValueOffersDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  Clear();
  const DialogsCollaborators* game = DialogsCollaborators::Of(_links);
  if (ValueOffersController* offers = ValueOffers(game)) {
    // The controller outlives a showing, so its handler holds the dialog weakly and does nothing
    // once the dialog is gone.
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _completedToken = offers->onCompleted.Add([self] {
      if (auto alive = std::dynamic_pointer_cast<ValueOffersDialog>(self.lock())) alive->OnCompleted();
    });
  }
  // The design is made and filled as the view shows, after this routine.
  if (auto* view = _view()) view->PrepareFlyAway();
  // The server counts the showings; its answer carries nothing.
  if (game && game->backendConnection)
    game->backendConnection->SendServerRequestAsync<Network::ValueOffersShownRequest, Records::RawJson>(
        Network::ValueOffersShownRequest{}, {}, {});
  // Awaited last, so the end-of-offer handler and the hiding animation are already set when the
  // base carries on with the show.
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void ValueOffersDialog::OnHide() {
  ADialogWith::OnHide();
  Clear();
}

// Both ways of hiding drop the registration. If both run for one closing, the second Clear finds
// the token at 0 and removes nothing.
void ValueOffersDialog::OnHideClick() {
  ADialogWith::OnHideClick();
  Clear();
}

// Token 0 means no registration. It is reset even when the controller can't be reached, so a stale
// token is not used against a later controller.
void ValueOffersDialog::Clear() {
  if (ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links)); offers && _completedToken) offers->onCompleted.RemoveRegistration(_completedToken);
  _completedToken = 0;
}

// Seconds left of the offer; 0 without a controller, which makes the countdown end at once.
int ValueOffersDialog::GetLeftTimer() const {
  const ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links));
  return offers ? offers->GetLeftTimer() : 0;
}

// Kept after the first call, so the chosen design and the key sent with statistics stay the same
// for this dialog even if the controller's offer type changes meanwhile.
std::string ValueOffersDialog::GetContentKey() {
  if (!_contentKey.empty()) return _contentKey;
  const ValueOffersController* offers = ValueOffers(DialogsCollaborators::Of(_links));
  _contentKey = Records::EnumText(offers ? offers->GetCurrentOfferType() : static_cast<Config::ValueOfferType>(0));
  return _contentKey;
}

// Static and without use of the dialog, since a purchase can finish after it closed. From a pack
// of Coins, LeaguePoints and one other product, just that other product reaches the controller.
void ValueOffersDialog::AddProducts(const DialogsCollaborators* game, const std::vector<ProductBasic>& products) {
  ValueOffersController* offers = ValueOffers(game);
  if (!offers) return;
  for (const ProductBasic& product : products)
    if (product.id != ProductType::LeaguePoints && product.id != ProductType::Coins) offers->AddProduct(product);
}

void ValueOffersDialog::HideView() {
  if (auto* shown = view()) shown->Hide();
}

// The way out while the dialog still exists: it hides the view and leaves the rest to the static
// method, which serves the closed dialog too.
void ValueOffersDialog::RemoveOffer(const std::string& purchaseAction) {
  HideView();
  EndOfferAfterPurchase(DialogsCollaborators::Of(_links), purchaseAction);
}

// The lifetime test here reads the token through game, so game itself must still be alive. Callers
// that waited for the server or a flight therefore test their own copy of the token before they
// call.
void ValueOffersDialog::EndOfferAfterPurchase(const DialogsCollaborators* game, const std::string& purchaseAction) {
  if (!game || game->lifetime.expired()) return;
  if (ValueOffersController* offers = ValueOffers(game)) offers->RemoveOffer();
  // The bought pass: the season turns premium, its congratulation follows and the pass's screen
  // opens.
  if (purchaseAction == ValueOfferPurchaseActionType::kVorlPassScreen) {
    // Activation precedes the opening, so the pass is already active when its screen is asked for.
    if (game->vorlPassController) game->vorlPassController->ActivateVorlPass();
    if (UI::Openers::hasInstance()) UI::Openers::instance()->OpenVorlPassScreen("from_value_offer");
  }
}

// ---- View

void ValueOffersDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The base binds its parts first; then the design variations under this object are collected by
  // the keys above.
  CustomVisualizationViewOf::BindTemplateParts(parts);
  variations = ContentVariationsOf(sceneObject(), kDesignKeys);
}

// The key by which the view chooses its design; empty while no model is attached.
std::string ValueOffersDialogView::GetContentKey() const {
  ValueOffersDialog* model = _model();
  return model ? model->GetContentKey() : std::string();
}

// Called at each show, so the target of an earlier offer is replaced. With closeAction
// "minimize_to_offers_block" the offers controller's transform is passed; with another action, no
// offer or no controller, null is passed.
void ValueOffersDialogView::PrepareFlyAway() {
  auto offer = ActiveValueOffer();
  const ValueOffersDialog* model = _model();
  const DialogsCollaborators* game = model ? model->app() : nullptr;
  const bool minimize = offer && offer->closeAction == ValueOfferCloseActionType::kMinimizeToOffersBlock;
  InitializeCustomAnimation(minimize && game && game->offersController ? game->offersController->GetAnimationRT() : nullptr);
}

// The cross takes the same path as the design's refuse button, so a confirmation can't be bypassed
// by closing. Without a design there is nothing to ask, and the dialog just closes.
void ValueOffersDialogView::OnClosePressed() {
  if (ValueOffersDialogContent* shown = GetContent()) shown->OnRefuseOrHidePressed();
  else HideClick();
}

// ---- Content

void ValueOffersDialogContent::OnCreated() { Bind(); }

// Reached from OnCreated and again from each Initialize, whichever comes first; the flag lets the
// work happen once.
void ValueOffersDialogContent::Bind() {
  if (_bound) return;
  _bound = true;
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  // A background path in the template replaces the default only when it isn't empty, so a design
  // that leaves the value out or blank keeps the built-in sprite.
  if (auto male = engine::TemplateValue(root, "_maleBg"); male && !male->empty()) _maleBg = *male;
  if (auto female = engine::TemplateValue(root, "_femaleBg"); female && !female->empty()) _femaleBg = *female;
  // The order found here matters: tile i shows content i of the offer.
  root->FindComponentsInChildren<ValueOfferContentItemViewTMP>(_valueOfferContentItems, true);
}

// Takes the offer once into _valueOffer, and the items, title, refusal and purchase all work from
// that record. The timer's format is set before its end time, so the format is in place when the
// countdown starts. With 3600 seconds left, the end time is one hour from now.
void ValueOffersDialogContent::Initialize(const UI::ADialogContentParams* parameters) {
  (void)parameters;
  Bind();
  _valueOffer = ActiveValueOffer();
  const ValueOffersDialog* shown = model();
  InitializeTimerFormat();
  if (_offerTimer) _offerTimer->SetEndTime(Utils::DateTime::Now().AddSeconds(shown ? shown->GetLeftTimer() : 0));
  InitializeItems();
  InitializeBackground();
  if (_titleText && _valueOffer) _titleText->SetText(_valueOffer->title);
}

// The converter captures nothing, so it doesn't depend on this object's state; the limit of 4 is
// the number of clock parts.
void ValueOffersDialogContentTMP::InitializeTimerFormat() {
  if (_offerTimer)
    _offerTimer->AddTimeConvert(this, [](Utils::TimeSpan span) { return Utils::DateUtils::ConvertToShortClockFormat(span, 4); });
}

void ValueOffersDialogContent::InitializeItems() {
  // A design serves offers of several sizes: tiles beyond the offer's contents stay hidden.
  for (ValueOfferContentItemViewTMP* item : _valueOfferContentItems) item->sceneObject()->SetActive(false);
  if (!_valueOffer) return;
  const size_t count = _valueOffer->content.size();
  // With 6 contents and 5 tiles, the loop below fills tiles 0 to 4 and content 5 isn't shown; the
  // warning is the sole trace of it. With 3 contents, tiles 3 and 4 stay hidden.
  if (count > _valueOfferContentItems.size())
    Logg::LogWarning("[ValueOffersDialogContent] Out of range: " + std::to_string(count) + " contents for " +
                     std::to_string(_valueOfferContentItems.size()) + " tiles");
  auto* view = dynamic_cast<ValueOffersDialogView*>(_view());
  auto self = weak<ValueOffersDialogContent>();
  const ValueOffersDialog* shown = model();
  // model() is held as const here, while the weak pointer needs a mutable dialog, hence the
  // const_cast. A weak pointer keeps the tile's callback from prolonging the dialog's life.
  std::weak_ptr<ValueOffersDialog> dialog =
      shown ? std::dynamic_pointer_cast<ValueOffersDialog>(const_cast<ValueOffersDialog*>(shown)->shared_from_this())
            : std::weak_ptr<ValueOffersDialog>();
  for (size_t i = 0; i < count && i < _valueOfferContentItems.size(); ++i) {
    ValueOfferContentItemViewTMP* item = _valueOfferContentItems[i];
    item->sceneObject()->SetActive(true);
    // Skipped when the view is of another type; the tile is then set up without popups.
    if (view) item->SetPopups(view->productHint(), view->productHint(), view->popupInfo());
    item->Initialize(
        _valueOffer->content[i],
        [self](const std::string& sku, const std::vector<ProductBasic>& products, const std::vector<engine::RectTransform*>& contents,
               bool fromClick) {
          if (auto* content = self.get()) content->PurchaseItem(sku, products, contents, fromClick);
        },
        // A store that never gets ready cannot sell the offer: the dialog goes.
        [dialog] {
          if (auto alive = dialog.lock()) alive->HideView();
        });
    // A successful purchase leaves the buttons off, so a content filled again has to turn them on
    // here.
    item->SetButtonInteractable(true);
  }
}

void ValueOffersDialogContent::InitializeBackground() {
  if (!_backImage) return;
  const ValueOffersDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  const PlayerStats* stats = game ? game->playerStats : nullptr;
  // sharedProfile is tested before profile() is read. Without stats or a profile the male
  // background is used.
  const bool male = !stats || !stats->sharedProfile() || stats->profile().gender == Gender::Male;
  _backImage->SetSprite(male ? _maleBg : _femaleBg);
  if (_descriptionText)
    _descriptionText->SetText(Shell::LocalizationData::instance().GetString("value_offers_new_description",
                                                                            "Unique discount available only to the best."));
}

// Counts active tile objects and not the offer's contents, so the result can't exceed the number
// of tiles in the design.
size_t ValueOffersDialogContent::shownItems() const {
  size_t shown = 0;
  for (const ValueOfferContentItemViewTMP* item : _valueOfferContentItems) shown += item->sceneObject()->isActive() ? 1 : 0;
  return shown;
}

// Covers hidden tiles as well, so the state is the same for the whole design whatever the offer's
// size.
void ValueOffersDialogContent::SetItemsInteractable(bool value) {
  for (ValueOfferContentItemViewTMP* item : _valueOfferContentItems) item->SetButtonInteractable(value);
}

// Closes at once unless the offer asks for a confirmation and there is a manager to show it. With
// a confirmation, this dialog stays open until the answer: "buy" starts a purchase and "refuse"
// hides it.
void ValueOffersDialogContent::OnRefuseOrHidePressed() {
  ValueOffersDialog* shown = model();
  if (!shown) return;
  // Copied now, because the answer's statistics need the key even if the dialog has gone by then.
  const std::string key = shown->GetContentKey();
  if (!_valueOffer || _valueOffer->closeAction != ValueOfferCloseActionType::kConfirmationPopup) {
    HideClick();
    return;
  }
  UI::UIManager* manager = ValueOffersScreens(shown->links());
  if (!manager) {
    HideClick();
    return;
  }
  UI::FrameworkStatistics::Send(LogKeys::popupShow, "ValueOfferWantToLeaveDialog", key, "");
  auto text = [](const char* k, const char* fallback) { return Shell::LocalizationData::instance().GetString(k, fallback); };
  UI::Dialogs::MessageConfirmationDialogData confirm;
  confirm.title = text("ostrel_value_offer_confirmed_dialog_title", "Are you ready to lose the best deal?");
  confirm.description = text("ostrel_value_offer_confirmed_dialog_description", "If you refuse now, then there will be no such advantageous offer!");
  confirm.buttonTextYes = text("buy", "buy");
  confirm.buttonTextNo = text("ostrel_super_vip_refuse", "Refuse");
  confirm.hideAnyway = true;
  confirm.blockHideFromBackClick = true;
  auto self = weak<ValueOffersDialogContent>();
  // The click is sent to statistics even when the content is gone and nothing can be bought.
  confirm.onButtonYesPressed = [self, key] {
    auto* content = self.get();
    if (content && content->_valueOffer && !content->_valueOffer->content.empty()) {
      // The confirmation buys the offer's last content: of 3 contents, index 2. The empty case is
      // excluded above, so the subtraction can't wrap below zero.
      const size_t index = content->_valueOffer->content.size() - 1;
      const Config::ValueOfferContent& last = content->_valueOffer->content[index];
      std::vector<engine::RectTransform*> from;
      // The contents may outnumber the tiles, so the index is tested before the tile's transforms
      // are read.
      if (index < content->_valueOfferContentItems.size()) from = content->_valueOfferContentItems[index]->productTransforms();
      // fromClick is false because no tile was pressed; the statistics line below reports this
      // click instead of SendPopupButtonClick.
      content->PurchaseItem(last.sku, std::vector<ProductBasic>(last.products.begin(), last.products.end()), from, false);
    }
    UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, "ValueOfferWantToLeaveDialog", "buy", key);
  };
  confirm.onButtonNoPressed = [self, key] {
    UI::FrameworkStatistics::Send(LogKeys::popupButtonClick, "ValueOfferWantToLeaveDialog", "refuse", key);
    if (auto* content = self.get()) content->Hide();
  };
  manager->ShowDialogOnce<UI::Dialogs::MessageConfirmationDialog>(std::move(confirm));
}

// Nothing is changed until the tile is found, so an early return leaves the buttons and the kept
// products as they were.
void ValueOffersDialogContent::PurchaseItem(const std::string& sku, const std::vector<ProductBasic>& products,
                                            const std::vector<engine::RectTransform*>& contents, bool fromClick) {
  ValueOffersDialog* shown = model();
  UI::IDialogView* view = _view();
  if (!shown || !view) return;
  // The pressed tile is the one showing the content of that sku.
  engine::Button* pressed = nullptr;
  // Hidden tiles are passed over, since they may still carry the sku of an earlier fill. If two
  // visible tiles share a sku, the first one is taken.
  for (ValueOfferContentItemViewTMP* item : _valueOfferContentItems)
    if (item->sceneObject()->isActive() && item->sku() == sku) {
      pressed = item->buyButton();
      break;
    }
  if (!pressed) {
    Logg::LogWarning("[ValueOffersDialogContent] No tile shows the content to buy: " + sku);
    return;
  }
  if (fromClick) shown->SendPopupButtonClick(sku);
  // Kept in members for PurchasePackSuccess, which runs after the server's answer. They hold one
  // purchase, which is why the other tiles are disabled next.
  _products = products;
  _contents = contents;
  // One purchase at a time: the other tiles wait with the pressed one, which the request holds.
  SetItemsInteractable(false);
  // Has to come after the call above, which disabled this tile's button too.
  pressed->SetInteractable(true);
  auto self = weak<ValueOffersDialogContent>();
  std::weak_ptr<ValueOffersDialog> dialog = std::dynamic_pointer_cast<ValueOffersDialog>(shown->shared_from_this());
  const DialogsCollaborators* game = shown->app();
  // A copy of the token, so later steps can learn that the collaborators are gone without reading
  // through game.
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  // Copied together with the place while the dialog is certain to exist; ending the offer needs
  // the action even after the content is destroyed.
  const std::string purchaseAction = _valueOffer ? _valueOffer->purchaseAction : std::string();
  const std::string place = shown->fromParam();
  const bool started = view->StartRequest(pressed, [self, dialog, game, life, sku, place, purchaseAction](UI::ProgressStatePtr state) {
    return Buy(self, dialog, game, life, std::move(state), sku, place, purchaseAction);
  });
  // When no request started, neither outcome handler will come to turn the tiles back on.
  if (!started) SetItemsInteractable(true);
}

// Static, with its arguments taken by value: they live in the coroutine's frame across the wait,
// where references or a this pointer could dangle.
engine::Routine ValueOffersDialogContent::Buy(engine::Weak<ValueOffersDialogContent> self, std::weak_ptr<ValueOffersDialog> dialog,
                                              const DialogsCollaborators* game, std::weak_ptr<char> life, UI::ProgressStatePtr state,
                                              std::string sku, std::string place, std::string purchaseAction) {
  // What the purchase grants, kept here: the design may go before the server answers.
  std::vector<ProductBasic> products;
  if (auto* content = self.get()) products = content->_products;
  co_await Payments::PurchaseOfferPack(game && !life.expired() ? game->mobilePayments : nullptr, life, state, sku, place);
  // Must be the first step after the wait, as everything below may use game. When the
  // application's objects are gone, nothing is mirrored or ended here.
  if (life.expired()) co_return;
  if (!state->isSuccess()) {
    // A failure with the content gone needs no handling: there are no buttons left to restore, and
    // the offer goes on.
    if (auto* content = self.get()) content->PurchasePackFailed(state->error());
    co_return;
  }
  auto alive = dialog.lock();
  // The flight needs a living content and a dialog that is still visible; if one of them is
  // missing, the purchase is finished without it below.
  if (auto* content = self.get(); content && alive && alive->isVisible()) {
    content->PurchasePackSuccess();
    co_return;
  }
  // Verified by the server with the dialog gone: its products are mirrored and the offer ends
  // all the same.
  ValueOffersDialog::AddProducts(game, products);
  // No flight follows on this path, so the hold on coins is released here; PurchasePackSuccess
  // does it when the flight ends.
  Payments::HoldCoinsForPurchase(false);
  ValueOffersDialog::EndOfferAfterPurchase(game, purchaseAction);
}

// Mirrors the products first, then lets them fly, and ends the offer only in the flight's
// callback, so the dialog stays up during the animation.
void ValueOffersDialogContent::PurchasePackSuccess() {
  ValueOffersDialog* shown = model();
  const DialogsCollaborators* game = shown ? shown->app() : nullptr;
  ValueOffersDialog::AddProducts(game, _products);
  // League points come with the server's status and do not fly; every product keeps its own
  // start place.
  std::vector<ProductBasic> flown;
  std::vector<engine::RectTransform*> from;
  // Products and start places are filtered together so that their indexes keep matching. Products
  // A, LeaguePoints, B with two places p0 and p1 give the flown A, B and the places p0, null,
  // since B had index 2 and no place there.
  for (size_t i = 0; i < _products.size(); ++i)
    if (_products[i].id != ProductType::LeaguePoints) {
      flown.push_back(_products[i]);
      from.push_back(i < _contents.size() ? _contents[i] : nullptr);
    }
  std::weak_ptr<ValueOffersDialog> dialog =
      shown ? std::dynamic_pointer_cast<ValueOffersDialog>(shown->shared_from_this()) : std::weak_ptr<ValueOffersDialog>();
  std::weak_ptr<char> life = game ? game->lifetime : std::weak_ptr<char>();
  const std::string purchaseAction = _valueOffer ? _valueOffer->purchaseAction : std::string();
  // The dialog may close during the flight, so the callback holds it weakly and carries its own
  // copy of the purchase action.
  Payments::FlyProducts(flown, from, [dialog, game, life, purchaseAction] {
    // Comes before the lifetime test, so the hold is released even when the rest is skipped.
    Payments::HoldCoinsForPurchase(false);
    if (life.expired()) return;
    // A living dialog is hidden as well; otherwise only the offer is ended.
    if (auto done = dialog.lock()) done->RemoveOffer(purchaseAction);
    else ValueOffersDialog::EndOfferAfterPurchase(game, purchaseAction);
  });
}

// The offer and the dialog both remain, and all tiles can be pressed again for another try; the
// next purchase overwrites the kept products.
void ValueOffersDialogContent::PurchasePackFailed(const std::string& error) {
  SetItemsInteractable(true);
  Logg::LogError("PurchasePackFailed:" + error);
}

}  // namespace Vorl::FeatureDialogs
