/*
 * Fills the pet dialogs from the pets configuration and the localized texts, and passes button
 * presses on to the pets controller or to other screens. A dialog without a parameter fills its
 * view first and only then awaits the base's show routine; the view's handlers answer through
 * `_model()`. In the two reward popups a press travels from the view's AddCoins to the model's, on
 * to the controller, and back through a callback to Fly, which adds the product and hides the
 * dialog. Routines and answers can outlast a dialog, so their callbacks hold weak handles and do
 * nothing once it is gone.
 */
#include "dialogs/games/PetsCollectionDialogs.h"

#include "core/utils/log/Logg.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/ProductTexts.h"
#include "dialogs/DialogsCollaborators.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/backend/ServerTime.h"
#include "progress/pets/PetInfoItem.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/framework/DeclaredPartsBinding.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/UiTypes.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"
#include "ui/widgets/effects/FlyingPrizesAnimator.h"

// The component types that the views of these dialogs declare as their parts.
VORL_PART_BINDING(Vorl::PetsSpriteChanger);
VORL_PART_BINDING(RemoteRawImage);
VORL_PART_BINDING(Vorl::PetInfoItem);
VORL_PART_BINDING(engine::Text);

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetsWelcomeDialog, "PetsWelcomeDlg", PetsWelcomeDialogView)
VORL_DIALOG_RESOURCE(PetsTutorMultipageDialog, "PetsTutorMultipageDlg", PetsTutorMultipageDialogView)
VORL_DIALOG_RESOURCE(PetsNewPromoDialog, "PetsNewPromoDlg", PetsNewPromoDialogView)
VORL_DIALOG_RESOURCE(PetInfoDialog, "PetInfoDlg", PetInfoDialogView)
VORL_DIALOG_RESOURCE(PetsConversionDialog, "PetsConversionDlg", PetsConversionDialogView)
VORL_DIALOG_RESOURCE(PetsRebalanceDialog, "PetsRebalanceDlg", PetsRebalanceDialogView)

namespace {

std::string PetsDialogText(const std::string& key, const char* fallback) { return LocalizationData::instance().GetString(key, fallback); }

// The pets' season: the text keys of the season's art end with it.
std::string PetsSeason() {
  // Without a pets configuration the season counts as 0, so a text key can still be built.
  const auto pets = Config::Current::petsConfig();
  return std::to_string(pets ? pets->type : 0);
}

// The sprite changers are optional parts of their templates, so the null check sits here once for
// all the Fill methods.
void UpdatePetsSprite(PetsSpriteChanger* changer) {
  if (changer) changer->UpdateSprite();
}

}  // namespace

// The controller linked directly wins; the one held by the offers controller is the second choice.
// The result is null when neither is there, so callers test it before use.
PetsController* PetsControllerOf(const UI::AppLinks* links) {
  const DialogsCollaborators* game = DialogsCollaborators::Of(links);
  if (!game) return nullptr;
  if (game->petsController) return game->petsController;
  return game->petOffersController ? game->petOffersController->petsController() : nullptr;
}

void OpenPetsScreenNamed(const std::string& screen, std::any parameter) {
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowScreenNamed(screen, std::move(parameter));
}

// The shop's dialog is looked up by its registered name, which spares a dependency on its class.
// An unknown name or an absent opener makes the call do nothing.
void OpenPetOffers(std::any parameter) {
  const UI::UiTypePtr type = UI::UiTypes::FindByName("PetOffersDialog");
  if (type && UI::Openers::hasInstance()) UI::Openers::instance()->ShowDialogImmediately(type, std::move(parameter), false, false);
}

Utils::DateTime PetsCountdownEnd(int64_t unixSeconds) { return Widgets::TimerBase::EndOfServerTime(unixSeconds); }

// ---- The welcome

engine::Routine PetsWelcomeDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // The contents are set before the base routine is awaited, so that routine already works with a
  // filled view. `state` is moved into it and must not be used afterwards.
  if (auto* view = _view()) view->Fill();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

void PetsWelcomeDialog::GoToContinue() {
  SendPopupButtonClick("continue");
  OpenPetsScreenNamed("PetsScreen");
}

void PetsWelcomeDialogView::Fill() {
  UpdatePetsSprite(_spriteChanger);
  // A second Fill leaves a running swing alone; starting anew would flip the direction in the
  // middle of a turn.
  if (!_tween.IsActive()) DoRotateRays();
}

// Each swing turns back the way the last came, for as long as the view lives.
void PetsWelcomeDialogView::DoRotateRays() {
  // The sign flips before it is used. `_direction` starts at 1, so the first swing turns by 12 *
  // -1 = -12 degrees over 5 seconds, the second by +12, and so on.
  _direction = -_direction;
  // The old tween ends before its handle is overwritten, so two swings never turn the rays
  // together.
  _tween.Kill();
  engine::RectTransform* rays = _rays ? engine::RectTransform::Of(_rays) : nullptr;
  if (!rays) return;
  _tween = engine::Tweens::Rotate(rays, _rotationVector * static_cast<float>(_direction), _duration)
               .SetEase(_ease)
               .SetLink(this)
               .OnComplete([self = weak<PetsWelcomeDialogView>()] {
                 // Each completed swing starts the next, which makes the motion endless. The weak
                 // handle ends the chain if the view is gone by then.
                 if (auto* view = self.get()) view->DoRotateRays();
               });
}

void PetsWelcomeDialogView::OnHide() {
  // Stops the swing before the base hides the view; otherwise the chain of swings would go on
  // behind a hidden dialog.
  _tween.Kill();
  AnimatedAppearDialogView::OnHide();
}

void PetsWelcomeDialogView::OnContinuePressed() {
  // The model opens the next screen first, then the dialog hides. It hides even when there is no
  // model to ask.
  RunOnce(_continueButton, [this] {
    if (auto* model = _model()) model->GoToContinue();
    Hide();
  });
}

VORL_GALLERY_SAMPLE(PetsWelcomeDialog, "default", [] { return std::any(); })

// ---- The tutorial's pages

engine::Routine PetsTutorMultipageDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Fill();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

// Both OnHide and OnHideClick come here, so the controller has to bear being told again about a
// tutorial that is already complete.
void PetsTutorMultipageDialog::CompleteTutorial() {
  if (PetsController* pets = PetsControllerOf(_links)) pets->CompleteCommonTutorial();
}

void PetsTutorMultipageDialog::OnHide() {
  // The tutorial is completed before the base goes on with closing; OnHideClick keeps the same
  // order.
  CompleteTutorial();
  ADialogWithStatistics::OnHide();
}

void PetsTutorMultipageDialog::OnHideClick() {
  CompleteTutorial();
  ADialogWithStatistics::OnHideClick();
}

void PetsTutorMultipageDialogView::Fill() {
  UpdatePetsSprite(_spriteChanger);
  if (_foodImg) _foodImg->Load(PetsResourcesProvider::GetPetFoodIconUrl(PetFoodIconSize::big), 0.3f);
}

VORL_GALLERY_SAMPLE(PetsTutorMultipageDialog, "default", [] { return std::any(); })

// ---- The new pets' announcement

engine::Routine PetsNewPromoDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  if (auto* view = _view()) view->Fill();
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

std::string PetsNewPromoDialog::DescriptionText() {
  // For season 2 the key is "ostrel_pet_new_promo_description_2"; the English sentence goes along
  // as the fallback text.
  return PetsDialogText("ostrel_pet_new_promo_description_" + PetsSeason(), "Four new dogs have appeared in the house!");
}

void PetsNewPromoDialog::GoToContinue() {
  SendPopupButtonClick("continue");
  OpenPetsScreenNamed("PetsGalleryScreen");
}

void PetsNewPromoDialog::GoToShop() {
  SendPopupButtonClick("shop");
  OpenPetOffers();
}

void PetsNewPromoDialogView::Fill() {
  UpdatePetsSprite(_mainSpriteChanger);
  UpdatePetsSprite(_chestSpriteChanger);
  // The description is a required part of the template, so it is used without the null check that
  // the optional sprite changers get.
  _descriptionText->SetMarkup(engine::Markup::Format(PetsNewPromoDialog::DescriptionText(), {}));
}

void PetsNewPromoDialogView::OnContinuePressed() {
  RunOnce(_continueButton, [this] {
    if (auto* model = _model()) model->GoToContinue();
    Hide();
  });
}

void PetsNewPromoDialogView::OnShopPressed() {
  // Same order as the continue button: the shop is asked for first, then this dialog hides.
  RunOnce(_shopButton, [this] {
    if (auto* model = _model()) model->GoToShop();
    Hide();
  });
}

VORL_GALLERY_SAMPLE(PetsNewPromoDialog, "default", [] { return std::any(); })

// ---- A pet's card

void PetInfoDialog::OnShownWithoutParameter() {
  Logg::LogWarning("[PetInfoDialog] Opened without a pet: nothing to show");
  // The card has no default contents, so a dialog opened without a pet closes itself again.
  if (auto* view = _view()) view->Hide();
}

void PetInfoDialogView::BindTemplateParts(const engine::TemplateParts& parts) {
  // The base call has to come first: it binds `_resourcePanel`, and the panel's own text is then
  // searched for inside that panel. Without a panel `_resourceKinds` stays unbound, which Fill
  // allows for.
  AnimatedAppearDialogView::BindTemplateParts(parts);
  if (_resourcePanel) _resourcePanelParts.BindDeclaredParts(engine::TemplateParts(_resourcePanel));
}

// Shows the pet's card at once and prepares the panel of yields to slide in later. A null pet
// leaves the view as it was, and a template without a panel shows the card alone.
void PetInfoDialogView::Fill(const PetCard& pet) {
  if (!pet) return;
  _petInfoItem->sceneObject()->SetActive(true);
  _petInfoItem->Initialize(pet, nullptr, false);
  _petInfoItem->ShowResources();
  if (!_resourcePanel) return;
  // The resources slide in from the side once the card is up: the pictures of what this pet
  // yields, its pet box last.
  _resourcePanel->SetActive(false);
  // A slide still waiting from an earlier Fill would otherwise switch the panel on again after it
  // was hidden just above.
  _tween.Kill();
  engine::Markup kinds;
  if (pet->production) {
    // Builds one line of pictures separated by single spaces. A product without a picture is
    // skipped before the space is added, so no double gaps appear. With pictures for coins and
    // food, the gallery's cat gets the coin, a space, the food, then a space and the box.
    for (const ProductBasic& product : pet->production->products) {
      const std::string picture = Utils::Extensions::ProductToTextWithImages(product.id);
      if (picture.empty()) continue;
      if (!kinds.empty()) kinds += engine::Markup(" ");
      kinds += engine::Markup(picture);
    }
    // A pet box with a count of zero is not shown. The leading space is left out when the box is
    // the only thing on the line.
    if (pet->production->petBox && pet->production->petBox->count > 0) kinds += engine::Markup(kinds.empty() ? "🎁" : " 🎁");
  }
  if (_resourcePanelParts._resourceKinds) _resourcePanelParts._resourceKinds->SetMarkup(kinds);
  // Nothing to show: the panel stays switched off, as it was set above.
  if (kinds.empty()) return;
  if (engine::RectTransform* panel = engine::RectTransform::Of(_resourcePanel)) {
    // The start callback keeps a raw pointer, so the tween must not outlive the panel. SetLink
    // ties it to this view, and OnHide kills it.
    engine::SceneObject* object = _resourcePanel;
    // The panel is switched on by the tween's start and not here, so resourcePanelShown() stays
    // false until the slide begins. With a delay of 0.5 and a duration of 1 second, the panel
    // reaches x = 160 about 1.5 seconds after Fill.
    _tween = engine::Tweens::MoveX(panel, 160.0f, 1.0f).SetDelay(0.5f).SetEase(_ease).SetLink(this).OnStart([object] {
      object->SetActive(true);
    });
  }
}

bool PetInfoDialogView::resourcePanelShown() const { return _resourcePanel && _resourcePanel->isActive(); }

void PetInfoDialogView::OnHide() {
  // Also drops a slide that is still in its delay, so the panel is not switched on after the card
  // was hidden.
  _tween.Kill();
  AnimatedAppearDialogView::OnHide();
}

// Long enough for the yield to have slid in.
VORL_GALLERY_SAMPLE(PetInfoDialog, "a cat", [] {
  auto pet = std::make_shared<Config::Pet>();
  pet->id = "gallery-cat";
  pet->type = 1;
  pet->subtype = 1;
  pet->level = 2;
  pet->rarity = Config::PetRarityTypes::rare;
  pet->name = "Whiskers";
  // What a player's cat yields: coins and food over eight ticks, a share of points and a box.
  pet->production = std::make_shared<Config::Production>();
  pet->production->maxTickAmount = 8;
  pet->production->storagePercent = 0.1f;
  // The count comes first in each pair: 24 coins and 6 food.
  pet->production->products = {{24, ProductType::Coins}, {6, ProductType::Food}};
  pet->production->petBox = std::make_shared<PetBox>();
  pet->production->petBox->type = 2;
  // Fill draws the box only for a count above zero.
  pet->production->petBox->count = 1;
  return std::any(PetCard(pet));
}, 120)

// ---- The conversion and rebalance popups

std::optional<Config::PetsPopupInfo> PetsPopupDialogBase::FindPopup() const {
  // Gives back a copy, so callers don't depend on how long the configuration lives. The result is
  // empty when the configuration, its list of popups or the popup of this type is missing.
  const auto pets = Config::Current::petsConfig();
  if (!pets || !pets->petsPopups) return std::nullopt;
  const Config::PetsPopupInfo* popup = pets->petsPopups->GetPopup(popupType());
  if (!popup) return std::nullopt;
  return *popup;
}

engine::Routine PetsPopupDialogBase::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // An empty result is passed on as well: Fill then clears the product left from an earlier
  // showing.
  if (auto* view = _view()) view->Fill(FindPopup());
  co_await ADialogWith::OnShowWith(std::move(state), given);
}

engine::Routine PetsRebalanceDialog::OnShowWith(Merovint::Utils::ProgressStatePtr state, const UI::NoParameter* given) {
  // The dialog keeps its own copy for petsPopupInfo(). It is taken before the base routine, which
  // looks the popup up once more for the view, so both are refreshed on each show.
  _petsPopupInfo = FindPopup();
  co_await PetsPopupDialogBase::OnShowWith(std::move(state), given);
}

// Asks the controller for the reward of this popup type and calls at most one of the two
// callbacks. Without a controller `onRefused` runs before this method returns, so callers must
// have set their own state before the call.
void PetsPopupDialogBase::AddCoins(std::function<void()> onGranted, std::function<void()> onRefused) {
  PetsController* pets = PetsControllerOf(_links);
  if (!pets) {
    if (onRefused) onRefused();
    return;
  }
  // `_life` belongs to the dialog, so this weak copy expires with it. An answer that comes later
  // calls neither callback.
  std::weak_ptr<char> life = _life;
  pets->TakePopupReward(popupType(), [life, onGranted, onRefused](bool granted) {
    if (life.expired()) return;
    if (granted) {
      if (onGranted) onGranted();
    } else if (onRefused) {
      onRefused();
    }
  });
}

void PetsPopupDialogBase::AddProductToPlayer(const ProductBasic& product) {
  if (PetsController* pets = PetsControllerOf(_links)) pets->AddProductToPlayer(product);
}

// Clears what an earlier showing left, then writes the texts for the popup's first product. When
// the popup is missing or lists no products, `_product` stays empty and the texts are left
// untouched.
void PetsPopupDialogViewBase::Fill(const std::optional<Config::PetsPopupInfo>& popup) {
  _product.reset();
  _taking = false;
  PetsPopupDialogBase* model = _model();
  if (!popup || !popup->popupData || popup->popupData->products.empty()) return;
  // Only the first product counts: the button names it, and Fly animates it and adds it to the
  // player.
  _product = popup->popupData->products.front();
  // With the fallback text and a count of 50 this gives "Get 50 ", and the product's picture
  // follows.
  const std::string take = PetsDialogText("ostrel_receive", "Get") + " " + std::to_string(_product->count) + " ";
  _buttonText->SetMarkup(engine::Markup::Format(take, {}) + engine::Markup::Format(Utils::Extensions::ProductToTextWithImages(_product->id), {}));
  // Only the rebalance popup writes this text, and its key ends with the season. The conversion
  // popup shares this method but skips the step.
  if (model && model->popupType() == Config::PetPopupTypes::rebalance && _eventDescription)
    _eventDescription->SetMarkup(
        engine::Markup::Format(PetsDialogText("ostrel_pet_rebalance_event_description_" + PetsSeason(), "The pets have become stronger!"), {}));
}

void PetsPopupDialogViewBase::AddCoins() {
  PetsPopupDialogBase* model = _model();
  // A second press is ignored while a request is out. Both answers lead to hiding the dialog, so
  // the flag is cleared only by the next Fill.
  if (!model || _taking) return;
  // One request: the button stays off until the dialog goes.
  _taking = true;
  _takeButton->SetInteractable(false);
  auto self = weak<PetsPopupDialogViewBase>();
  model->AddCoins(
      [self] {
        if (auto* view = self.get()) view->Fly();
      },
      [self] {
        if (auto* view = self.get()) view->Hide();
      });
}

void PetsPopupDialogViewBase::Fly() {
  // The server granted the reward, but the configuration named no product, so there is nothing to
  // animate or add.
  if (!_product) {
    Hide();
    return;
  }
  // A copy, because the flight ends later and a new Fill may have reset `_product` by then.
  const ProductBasic product = *_product;
  PetsPopupDialogBase* model = _model();
  auto self = weak<PetsPopupDialogViewBase>();
  // The dialog stays until the product has landed on its counter, then it is the player's.
  if (model) model->SetCanClose(false);
  // The single ending for both the animated and the direct path. Closing is allowed again before
  // Hide is called, which undoes the SetCanClose(false) above.
  auto landed = [self, product] {
    auto* view = self.get();
    if (!view) return;
    if (PetsPopupDialogBase* owner = view->_model()) {
      owner->AddProductToPlayer(product);
      owner->SetCanClose(true);
    }
    view->Hide();
  };
  auto* animator = Widgets::FlyingPrizesAnimator::hasInstance() ? Widgets::FlyingPrizesAnimator::instance() : nullptr;
  // Without a start point in the template the product flies from the take button.
  engine::SceneObject* start = _animationStartPoint ? static_cast<engine::SceneObject*>(_animationStartPoint) : _takeButton->sceneObject();
  if (animator && start) {
    // Animate's outcome is read from the number of collected sequences. If it grows, say from 0 to
    // 1, there is a flight to flush, and `landed` runs at its end; if it stays the same, nothing
    // would fly.
    const size_t before = animator->collectedSequences();
    animator->Animate(product.id, engine::RectTransform::Of(start), static_cast<int64_t>(product.count), nullptr);
    if (animator->collectedSequences() > before) {
      animator->Flush(nullptr, std::move(landed));
      return;
    }
  }
  // No flight: the product is added and the dialog hides at once. `landed` was moved from only on
  // the path that has already returned.
  landed();
}

namespace {

// Empty because these popups take no parameter; their contents come from the pets configuration.
std::any PetsPopupSample() { return std::any(); }

}  // namespace

VORL_GALLERY_SAMPLE(PetsConversionDialog, "default", PetsPopupSample)
VORL_GALLERY_SAMPLE(PetsRebalanceDialog, "default", PetsPopupSample)

}  // namespace Vorl::FeatureDialogs
