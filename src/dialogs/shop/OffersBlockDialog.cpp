/*
 * Keeps a block of offer cards in step with the offers registry. While shown, the dialog listens
 * for registry updates, and each one makes the view ask for the active kinds again, hide the cards
 * and show those that match. A tap goes from the card to the view, which hides the block and lets
 * the model run the registry's action for that kind. Cards end themselves through their timers,
 * and the block hides when a refresh finds no active kind.
 */
#include "dialogs/shop/OffersBlockDialog.h"

#include <algorithm>
#include <memory>

#include "core/utils/log/Logg.h"
#include "dialogs/DialogsCollaborators.h"
#include "data/config/AdvertRecords.h"
#include "data/config/GameConfig.h"
#include "data/config/OffersConfigRecords.h"
#include "net/records/PetRecords.h"
#include "engine/ui/TemplateValue.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl::FeatureDialogs {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(Vorl::Widgets::Timer);
VORL_PART_BINDING(Vorl::PetsSpriteChanger);

VORL_DIALOG_RESOURCE(OffersBlockDialog, "OffersBlockDlg", OffersBlockDialogView)

using Offers::OffersSales;

// ---- A card

void SaleOfferItem::OnCreated() { Bind(); }

// Called from creation, from the view and from the card's own setters, whichever comes first; the
// flag makes later calls do nothing. Declared parts are found before the subclass hook runs.
void SaleOfferItem::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  BindParts();
}

// Read when asked: the template's own value is set after the card's components are made.
OffersSales SaleOfferItem::type() const {
  const auto value = engine::TemplateValue(sceneObject(), "offerType");
  // Only plain digits are read as a number: "4" gives the kind numbered 4, while a missing value,
  // "", "-1" or "2a" falls back to vorl2.
  if (!value || value->empty() || value->find_first_not_of("0123456789") != std::string::npos) return OffersSales::vorl2;
  return static_cast<OffersSales>(std::stoi(*value));
}

void SaleOfferItem::Show(Utils::DateTime endTime) {
  Bind();
  sceneObject()->SetActive(true);
  // A card without a timer is still shown, and then stays until something else hides it.
  if (!_timer) return;
  _timer->SetEndTime(endTime);
  // A card can be shown again without being hidden first; dropping the old registration keeps one
  // timer end from calling Hide through two of them.
  if (_timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  // The callback holds the card weakly, so a timer that ends after the card has gone does nothing.
  _timerEndToken = _timer->onTimerEnded.Add([self = weak<SaleOfferItem>()] {
    if (auto* item = self.get()) item->Hide();
  });
}

// Can be called on a card already hidden. Zeroing the token marks that no registration is left, so
// the next Show has nothing to remove. The button's listeners stay; HideAll drops those.
void SaleOfferItem::Hide() {
  if (_timer && _timerEndToken) _timer->onTimerEnded.RemoveRegistration(_timerEndToken);
  _timerEndToken = 0;
  sceneObject()->SetActive(false);
}

void SaleOfferItem::SetLocale(const std::string& text) {
  Bind();
  if (_text) _text->SetText(text);
}

void SaleOfferMultiImageItem::BindParts() {
  _mainSprite = engine::TemplateValue(sceneObject(), "mainSprite").value_or("");
  _additionalSprite = engine::TemplateValue(sceneObject(), "additionalSprite").value_or("");
}

void SaleOfferMultiImageItem::SetMainSprite() {
  Bind();
  if (_image) _image->SetSprite(_mainSprite);
}

void SaleOfferMultiImageItem::SetAdditionSprite() {
  Bind();
  if (_image) _image->SetSprite(_additionalSprite);
}

void SaleOfferPetItem::Show(Utils::DateTime endTime) {
  // The base goes first because it binds the parts; before that the picture may not have been
  // found yet.
  SaleOfferItem::Show(endTime);
  if (_image) _image->UpdateSprite();
}

// ---- The dialog

namespace {
Offers::OffersController* Registry(const DialogsCollaborators* game) { return game ? game->offersController : nullptr; }
}  // namespace

engine::Routine OffersBlockDialog::OnShowWith(UI::ProgressStatePtr state, const std::string* given) {
  // A repeated show would otherwise leave the earlier registration in place and refresh the view
  // twice for one update.
  Unsubscribe();
  if (Offers::OffersController* offers = Registry(DialogsCollaborators::Of(_links))) {
    // The registry's callback must not keep the dialog alive, so it holds a weak pointer and locks
    // it for each update.
    std::weak_ptr<UI::IDialogViewModel> self = weak_from_this();
    _updateToken = offers->onUpdateOffer.Add([self] {
      if (auto alive = std::dynamic_pointer_cast<OffersBlockDialog>(self.lock())) alive->UpdateOffer();
    });
  }
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void OffersBlockDialog::OnHide() {
  Unsubscribe();
  ADialogWith::OnHide();
}

void OffersBlockDialog::Unsubscribe() {
  // The token is cleared even when the registry is gone, so a second call finds nothing to remove.
  if (Offers::OffersController* offers = Registry(DialogsCollaborators::Of(_links)); offers && _updateToken) offers->onUpdateOffer.RemoveRegistration(_updateToken);
  _updateToken = 0;
}

// Rebuilds the whole block instead of changing single cards; an update that comes while there is
// no view is dropped.
void OffersBlockDialog::UpdateOffer() {
  if (auto* view = _view()) view->Initialize();
}

// Four kinds carry the opener's place on to their own dialog: opened from "Lobby", magicBox gets
// "fromOffersBlockLobby", while other kinds get plain "fromOffersBlock".
std::string OffersBlockDialog::PlaceFor(OffersSales offer) const {
  const bool withReference = offer == OffersSales::magicBox || offer == OffersSales::valueOffer || offer == OffersSales::tripleOffer ||
                             offer == OffersSales::petOffer;
  return withReference ? fromPlc + _customStatRef : std::string(fromPlc);
}

void OffersBlockDialog::OnOfferWasClicked(OffersSales offer) {
  Offers::OffersController* offers = Registry(DialogsCollaborators::Of(_links));
  if (!offers) return;
  // The registry may answer with an empty action, and then the tap only closes the block.
  if (auto action = offers->GetOfferClickAction(offer, PlaceFor(offer))) action();
}

// ---- The view

void OffersBlockDialogView::OnShow() {
  UI::AnimatedAppearDialogView<OffersBlockDialog>::OnShow();
  Initialize();
}

void OffersBlockDialogView::HideAll() {
  for (const OfferItem& offer : _offers) {
    offer.saleOfferItem->Hide();
    // ShowItems adds a listener at each refresh, so the old ones must go here, or one tap would be
    // handled several times.
    if (offer.saleOfferItem->button()) offer.saleOfferItem->button()->onClick.RemoveAllListeners();
  }
}

std::string OffersBlockDialogView::GetLocaleValueOffer() {
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  return record && record->activeOffer ? record->activeOffer->title : std::string();
}

bool OffersBlockDialogView::IsMainSpriteValueOffer() {
  auto record = GameConfig::ModuleConfig<Config::ValueOffersConfig>();
  // With no record or no active offer this is true, so the template's picture is kept.
  return !(record && record->activeOffer && record->activeOffer->id == Config::ValueOfferType::BoxAdditional1);
}

void OffersBlockDialogView::Initialize() {
  // The cards are gathered once, on the first call that finds any; later refreshes reuse the list
  // together with the kinds read then.
  if (_offers.empty()) {
    sceneObject()->FindComponentsInChildren<SaleOfferItem>(_items, true);
    // The cards may be made after the view: their parts are found now.
    for (SaleOfferItem* item : _items) {
      item->Bind();
      _offers.push_back(OfferItem{item->type(), item});
    }
  }
  auto* model = _model();
  Offers::OffersController* offers = Registry(model ? model->app() : nullptr);
  // A missing registry counts as no active offers, which hides the block.
  _activeSales = offers ? offers->GetActiveSales() : std::vector<OffersSales>{};
  if (_activeSales.empty()) {
    Hide();
    return;
  }
  // Must come before ShowItems: it clears cards whose offers have ended and the listeners of the
  // last pass.
  HideAll();
  ShowItems();
}

void OffersBlockDialogView::ShowItems() {
  auto* model = _model();
  Offers::OffersController* offers = Registry(model ? model->app() : nullptr);
  if (!offers) return;
  GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  for (OffersSales kind : _activeSales) {
    // If two cards carry the same kind, the first one found is used and the other stays hidden.
    auto found = std::find_if(_offers.begin(), _offers.end(), [kind](const OfferItem& offer) { return offer.type == kind; });
    if (found == _offers.end()) {
      Logg::LogError("[OffersBlockDialogView] The template has no card for the offer kind " + std::to_string(static_cast<int>(kind)));
      continue;
    }
    SaleOfferItem* item = found->saleOfferItem;
    if (item->button())
      item->button()->onClick.AddListener([self = weak<OffersBlockDialogView>(), card = item->weak<SaleOfferItem>()] {
        auto* view = self.get();
        if (view && card.get()) view->OnOfferClick(card.get());
      });
    // Without a config or its record the card keeps the text it already has. The value offer
    // doesn't need this pointer, as it reads its own module's record.
    if (kind == OffersSales::remarketingBox && config) {
      if (auto ads = config->adsConfig(); ads && ads->remarketingBox) item->SetLocale(ads->remarketingBox->name);
    } else if (kind == OffersSales::petOffer && config) {
      if (auto pets = config->petOffersConfig()) item->SetLocale(pets->title);
    } else if (kind == OffersSales::valueOffer) {
      item->SetLocale(GetLocaleValueOffer());
      // The main picture stays as the template has it unless the offer asks for the other one.
      if (auto* pictures = dynamic_cast<SaleOfferMultiImageItem*>(item); pictures && !IsMainSpriteValueOffer()) pictures->SetAdditionSprite();
    }
    // Showing comes last, so the text and picture are in place when the card becomes visible.
    item->Show(offers->GetOfferTimer(kind));
  }
}

SaleOfferItem* OffersBlockDialogView::ShownItem(OffersSales type) const {
  for (const OfferItem& offer : _offers)
    if (offer.type == type && offer.saleOfferItem->sceneObject()->isActive()) return offer.saleOfferItem;
  // A card that exists but is hidden, for instance because its time ran out, also gives none.
  return nullptr;
}

void OffersBlockDialogView::OnOfferClick(SaleOfferItem* item) {
  auto* model = _model();
  if (!model || !item) return;
  const OffersSales type = item->type();
  // The block is told to hide before the action runs, so the request to close precedes the offer's
  // own dialog.
  Hide();
  model->OnOfferWasClicked(type);
}

}  // namespace Vorl::FeatureDialogs

namespace {
// Registers the card types by name while the program's static objects are set up. The constant
// exists only to run the lambda, so its value is never read.
[[maybe_unused]] const bool kSaleOfferItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::SaleOfferItem>("SaleOfferItem");
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::SaleOfferMultiImageItem>("SaleOfferMultiImageItem");
  engine::ComponentRegistry::Register<Vorl::FeatureDialogs::SaleOfferPetItem>("SaleOfferPetItem");
  return true;
}();
}  // namespace
