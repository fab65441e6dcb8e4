#include "progress/pets/PetsGalleryScreen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "net/records/PetRecords.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "progress/ProgressCollaborators.h"
#include "progress/pets/PetOffersController.h"
#include "progress/pets/PetRealOfferWidgetView.h"
#include "progress/pets/PetsController.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(PetsGalleryScreen, "PetsGalleryScreen", PetsGalleryScreenView)
VORL_GALLERY_SAMPLE(PetsGalleryScreen, "default", [] { return std::any(); })

namespace {

const char* RarityName(Config::PetRarityTypes rarity) {
  switch (rarity) {
    case Config::PetRarityTypes::common: return "Common";
    case Config::PetRarityTypes::uncommon: return "Uncommon";
    case Config::PetRarityTypes::rare: return "Rare";
    case Config::PetRarityTypes::epic: return "Epic";
    case Config::PetRarityTypes::legendary: return "Legendary";
  }
  return "Common";
}

bool HasProduce(const std::shared_ptr<Config::Pet>& pet) { return pet && pet->production && !pet->isStateIsEmpty(); }

PetsGalleryItem FirstOtherThan(const std::vector<PetsGalleryItem>& pets, const PetsGalleryItem& first) {
  for (const auto& pet : pets)
    if (pet != first) return pet;
  return nullptr;
}

// What a pet has produced is lost with it: the player says yes first.
void ShowPetsWarning(std::function<void()> onYes) {
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = UI::Dialogs::Loc("ostrel_task_deletion_title", "Attention!");
  data.description = UI::Dialogs::Loc("ostrel_pet_screen_warning", "All accumulated rewards will disappear.");
  data.buttonTextYes = UI::Dialogs::Loc("ostrel_pet_screen_warning_ok", "Ok");
  data.buttonTextNo = UI::Dialogs::Loc("ostrel_pet_screen_warning_cancel", "No");
  data.hideAnyway = true;
  data.onButtonYesPressed = std::move(onYes);
  if (auto* openers = UI::Openers::instance()) openers->ShowDialogImmediately<UI::Dialogs::MessageConfirmationDialog>(data);
}

}  // namespace

// ---- Badges

void PetLevelItem::SetLevel(int level) {
  if (_level) {
    _level->SetText(level == -1 ? std::string() : std::to_string(level));
    _level->sceneObject()->SetActive(true);
  }
}

void PetLevelItem::SetLock(bool isLocked) {
  if (_lockIcon) _lockIcon->SetActive(isLocked);
  if (_level) _level->sceneObject()->SetActive(!isLocked);
}

void PetLevelItem::SetLockWithLevel(int level, bool isLocked) {
  if (_lockIcon) _lockIcon->SetActive(isLocked);
  SetLevel(level);
}

bool PetLevelItem::lockShown() const { return _lockIcon && _lockIcon->isActive(); }

std::vector<engine::SceneObject*> StarsPanelView::Stars() const { return sceneObject()->children(); }

void StarsPanelView::DisableViews() {
  for (engine::SceneObject* star : Stars()) star->SetActive(false);
}

void StarsPanelView::SetRarity(int rarity) {
  DisableViews();
  const std::vector<engine::SceneObject*> stars = Stars();
  const size_t shown = rarity > 0 ? std::min(stars.size(), static_cast<size_t>(rarity)) : 0;
  for (size_t i = 0; i < shown; ++i) stars[i]->SetActive(true);
}

int StarsPanelView::shownStars() const {
  int shown = 0;
  for (engine::SceneObject* star : Stars()) shown += star->isActive() ? 1 : 0;
  return shown;
}

void RarityColorComponent::SetRarityColor(const engine::Color& color) {
  std::vector<engine::Image*> images;
  sceneObject()->FindComponentsInChildren<engine::Image>(images, true);
  for (engine::Image* image : images) image->SetColor(color);
}

// ---- What a pet yields

int64_t StorageInfoItem::ConvertToCorrectValues(float fraction) {
  const float percent = fraction * 100.0f;
  if (std::isnan(percent)) return 0;
  // Halves go to the even neighbour in the default rounding mode.
  const float rounded = std::nearbyint(percent);
  if (rounded >= 9.2e18f) return std::numeric_limits<int64_t>::max();
  if (rounded <= -9.2e18f) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(rounded);
}

void StorageInfoItem::ShowInfo(float storagePercent) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_percentText) _percentText->SetText(std::to_string(ConvertToCorrectValues(storagePercent)) + "%");
}

void TimeInfoItem::ShowInfo(int64_t seconds) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_timerText) return;
  seconds = std::max<int64_t>(seconds, 0);
  if (seconds >= 3600)
    _timerText->SetText(std::to_string(seconds / 3600) + " " + UI::Dialogs::Loc("hour_short", "h"));
  else
    _timerText->SetText(std::to_string((seconds + 59) / 60) + " " + UI::Dialogs::Loc("minute_short", "min"));
}

void PetResourceInfoPanel::ShowResources(const Config::Production& production) {
  // Shown from a hidden panel: its parts are bound here, not only once it first shows.
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // A full storage: every tick's yield, the server's counts taken as they come but never below 0
  // and never past 64 bits.
  const uint64_t ticks = static_cast<uint64_t>(std::max(production.maxTickAmount, 0));
  if (_rewardsText) {
    engine::Markup line;
    for (const ProductBasic& product : production.products) {
      const uint64_t count = product.count;
      const uint64_t total = ticks != 0 && count > std::numeric_limits<uint64_t>::max() / ticks ? std::numeric_limits<uint64_t>::max()
                                                                                                 : count * ticks;
      if (!line.empty()) line += engine::Markup::Plain("  ");
      line += engine::Markup(Utils::Extensions::ProductToTextWithImages(product.id)) + engine::Markup::Plain(std::to_string(total));
    }
    _rewardsText->SetMarkup(line);
  }
  if (_timeItem) {
    const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
    const uint64_t tick = std::max<uint64_t>(pets ? pets->tickDuration : 0, 1);
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<int64_t>::max());
    _timeItem->ShowInfo(ticks != 0 && tick > limit / ticks ? std::numeric_limits<int64_t>::max() : static_cast<int64_t>(ticks * tick));
  }
  if (_storageItem) _storageItem->ShowInfo(production.storagePercent);
}

// ---- PetInfoItem

void PetInfoItem::Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _pet = data;
  _pressed = std::move(itemPressed);
  if (!_pet) return;
  if (_starsPanel) _starsPanel->SetRarity(static_cast<int>(_pet->rarity));
  if (_rarityColorComponent) {
    const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
    _rarityColorComponent->SetRarityColor(pets ? pets->GetRarityColor(_pet->rarity)
                                               : Config::PetsConfig::DefaultRarityColors()[Config::PetRarityTypes::common]);
  }
  if (_petPicture) _petPicture->SetText(PetsResourcesProvider::GetPetPicture(_pet->type));
  if (_petName) _petName->SetText(_pet->name);
  // A recycled card may have counted down another pet's life: only a temporary pet keeps one.
  if (_timer) {
    _timer->sceneObject()->SetActive(_pet->isTemporary);
    if (_pet->isTemporary) _timer->SetEndTime(_pet->GetDeathDate());
  }
  if (_newPetIcon) _newPetIcon->SetActive(!_pet->isLocked && _pet->isNew);
  if (_inSlotIcon) _inSlotIcon->SetActive(!_pet->isLocked && _pet->isInSlot);
  if (_petLevelItem) _petLevelItem->SetLockWithLevel(_pet->level, _pet->isLocked);
}

void PetInfoItem::Press() {
  if (!_pet) return;
  Statistic::Send("pets_button_click", _pet->isLocked ? "locked_pet_in_gallery_clicked" : "pet_in_gallery_clicked", _pet->ToStat(),
                  _pet->id);
  if (_pressed) _pressed(_pet);
}

// ---- PetsGalleryScreen

PetsController* PetsGalleryScreen::petsController() const {
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->petsController : nullptr;
}

PetOffersController* PetsGalleryScreen::petOffersController() const {
  const ProgressCollaborators* record = ProgressCollaborators::Of(_links);
  return record ? record->petOffersController : nullptr;
}

engine::Routine PetsGalleryScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenViewModelWithStat::OnShowing(state, parameter);
  PetsController* pets = petsController();
  if (!pets || !pets->isEnabled) {
    GoPreviousScreen();
    co_return;
  }
  auto fetched = state->SeparateSubProgress(1);
  co_await pets->RequestPetList(fetched);
  if (fetched->isFailed()) {
    Logg::LogError("[PetsGalleryScreen] the pets list failed: " + fetched->error());
    GoPreviousScreen();
    co_return;
  }
  if (auto* view = _view()) view->Initialize();
}

std::vector<PetsGalleryItem> PetsGalleryScreen::GetSortedPets() const {
  PetsController* pets = petsController();
  std::vector<PetsGalleryItem> out;
  if (!pets) return out;
  for (const auto& pet : pets->GetAllPets())
    if (pet) out.push_back(pet);
  std::stable_sort(out.begin(), out.end(), [](const PetsGalleryItem& a, const PetsGalleryItem& b) {
    if (a->isLocked != b->isLocked) return a->isLocked;
    if (a->rarity != b->rarity) return static_cast<int>(a->rarity) > static_cast<int>(b->rarity);
    return a->level > b->level;
  });
  return out;
}

std::vector<PetsGalleryItem> PetsGalleryScreen::FindMatchedPets(const PetsGalleryItem& data) const {
  std::vector<PetsGalleryItem> out;
  PetsController* pets = petsController();
  if (!pets || !data) return out;
  for (const auto& pet : pets->GetAllPets())
    if (pet && pet->Equals(*data)) out.push_back(pet);
  return out;
}

void PetsGalleryScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) {
    UI::Openers::instance()->SetBackButtonHandler(nullptr);
    UI::Openers::instance()->ShowPreviousScreen();
  }
}

// ---- PetsGalleryScreenView

void PetsGalleryScreenView::Initialize() {
  _galleryGridAdapter->Initialization([self = weak<PetsGalleryScreenView>()](const PetsGalleryItem& pet) {
    if (auto* v = self.get()) v->OnPetInfoPressed(pet);
  });
  ShowGrid();
}

void PetsGalleryScreenView::ShowGrid() {
  PetsGalleryScreen* model = _viewModel();
  _petsMergeView->SetActive(false);
  _mergeResult->SetActive(false);
  HideInfoPanel();
  _petsGalleryGridView->SetActive(true);
  _screenTitle->SetText(UI::Dialogs::Loc("ostrel_pet_gallery_collection_count", "Collections"));
  _galleryGridAdapter->ClearData();
  if (model) _galleryGridAdapter->SetData(model->GetSortedPets());
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
}

void PetsGalleryScreenView::OnPetInfoPressed(const PetsGalleryItem& pet) {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!pet || !pets) return;
  Config::PetLocationSlot* slot = pets->GetSlot(*pet);
  if (!slot) {
    Logg::LogError("slot is null!");
    return;
  }
  _shownPet = pet;
  const auto& occupant = slot->pet;
  bool canPlace = false;
  if (pet->isInSlot || occupant == pet) canPlace = false;
  else if (!occupant) canPlace = true;
  else canPlace = !(occupant->isTemporary && occupant->level >= _maxLevel) && pet->level > occupant->level;
  _infoTitle->SetText(pet->name);
  std::string details = std::string(RarityName(pet->rarity)) + " · " + UI::Dialogs::Loc("ostrel_pet_level", "Level") + " " +
                        std::to_string(pet->level);
  if (occupant && occupant != pet) details += "\n" + UI::Dialogs::Loc("ostrel_pet_gallery_place_taken", "Its place is taken by") + " " + occupant->name;
  _infoDetails->SetText(details);
  if (_resourceInfoPanel) {
    _resourceInfoPanel->sceneObject()->SetActive(pet->production != nullptr);
    if (pet->production) _resourceInfoPanel->ShowResources(*pet->production);
  }
  _setInSlotButton->sceneObject()->SetActive(!pet->isLocked);
  _updateButton->sceneObject()->SetActive(!pet->isLocked);
  _setInSlotButton->SetInteractable(canPlace);
  _updateButton->SetInteractable(pet->level < _maxLevel);
  _petGalleryInfoPanel->SetActive(true);
  CreateOfferWidget(*pet);
}

void PetsGalleryScreenView::HideInfoPanel() {
  DestroyOfferWidget();
  _petGalleryInfoPanel->SetActive(false);
}

PetRealOfferWidgetView* PetsGalleryScreenView::offerWidget() const {
  engine::SceneObject* widget = _offerWidget.get();
  return widget && !widget->isDestroyed() ? widget->FindComponent<PetRealOfferWidgetView>() : nullptr;
}

void PetsGalleryScreenView::DestroyOfferWidget() {
  if (engine::SceneObject* widget = _offerWidget.get()) engine::SceneObject::Destroy(widget);
  _offerWidget = {};
}

void PetsGalleryScreenView::CreateOfferWidget(const Config::Pet& pet) {
  DestroyOfferWidget();
  PetsGalleryScreen* model = _viewModel();
  PetOffersController* offers = model ? model->petOffersController() : nullptr;
  if (!offers || !_petInfoContainer || !offers->IsOfferConfigActiveAndHaveContent()) return;
  // Only the offer's first content is looked at.
  const Config::PetOfferContent content = PetOffersController::config()->content.front();
  const bool sameSubtype =
      std::any_of(content.pets.begin(), content.pets.end(), [&](const Config::Pet& offered) { return offered.subtype == pet.subtype; });
  if (!sameSubtype) return;
  engine::SceneObject* root = engine::Prefabs::Instantiate("Widgets/hdpi/PetRealOfferWidget", _petInfoContainer);
  auto* widget = root ? root->FindComponent<PetRealOfferWidgetView>() : nullptr;
  if (!widget) {
    Logg::LogError("[PetsGalleryScreenView] The pets offer's widget could not be made");
    return;
  }
  _offerWidget = root->weak();
  widget->onGoToPopupOfferPressed.Add([self = weak<PetsGalleryScreenView>()] {
    if (auto* v = self.get()) v->HideInfoPanel();
  });
  widget->Initialize(offers, content, _fromPlace, true);
}

void PetsGalleryScreenView::OnAddToSlotPressed() {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  auto pet = _shownPet;
  if (!pet || !pets) return;
  Statistic::Send("pets_button_click", "add_pet_to_slot_clicked", pet->ToStat(), pet->id);
  auto self = weak<PetsGalleryScreenView>();
  auto place = [self, pets, pet] {
    auto* v = self.get();
    if (!v) return;
    v->StartCallbackRequest(v->_setInSlotButton, [pets, pet, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
      pets->AddPetToSlot(pet, [done, self] {
        done();
        if (auto* view = self.get()) view->ShowGrid();
      }, failed);
    });
  };
  Config::PetLocationSlot* slot = pets->GetSlot(*pet);
  // An occupant with something to collect loses it.
  if (slot && slot->pet && slot->pet != pet && HasProduce(slot->pet)) {
    ShowPetsWarning(place);
    return;
  }
  place();
}

void PetsGalleryScreenView::OnShowMergeViewPressed() {
  PetsGalleryScreen* model = _viewModel();
  auto pet = _shownPet;
  if (!pet || !model) return;
  Statistic::Send("pets_button_click", "show_merge_panel_button_in_pet_info_clicked", pet->ToStat(), pet->id);
  _matched = model->FindMatchedPets(pet);
  _petsGalleryGridView->SetActive(false);
  HideInfoPanel();
  _mergeResult->SetActive(false);
  _petsMergeView->SetActive(true);
  _screenTitle->SetText(UI::Dialogs::Loc("ostrel_pet_merge_level_up", "Level up"));
  const std::string type = std::to_string(pet->type);
  if (_description1) _description1->SetText(UI::Dialogs::Loc("ostrel_pet_merge_1_part_description_" + type, "Combine 2 identical pets to level up."));
  if (_description2) _description2->SetText(UI::Dialogs::Loc("ostrel_pet_merge_2_part_description_" + type, "Pets used to upgrade will disappear."));
  if (_mergeHint) _mergeHint->sceneObject()->SetActive(false);
  _mergeText->SetText(pet->name + " · " + UI::Dialogs::Loc("ostrel_pet_level", "Level") + " " + std::to_string(pet->level) + "\n" +
                      std::to_string(_matched.size()) + " / 2 " + UI::Dialogs::Loc("ostrel_pet_merge_equal", "equal pets"));
  // Without an equal pet the button stays pressable and tells why nothing merges.
  _mergeButton->SetInteractable(true);
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->SetBackButtonHandler([self = weak<PetsGalleryScreenView>()] {
      if (auto* v = self.get()) v->OnBackPressed();
    });
}

void PetsGalleryScreenView::OnMergePressed() {
  auto first = _shownPet;
  if (!first) return;
  const PetsGalleryItem second = FirstOtherThan(_matched, first);
  if (!second) {
    if (_mergeHint) {
      const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
      const std::string type = pets ? std::to_string(pets->type) : std::string();
      _mergeHint->SetText(UI::Dialogs::Loc("ostrel_pet_merge_not_available_hint_" + type, "You don't have the same pet"));
      _mergeHint->sceneObject()->SetActive(true);
    }
    return;
  }
  if (!HasProduce(first) && !HasProduce(second)) {
    Merge();
    return;
  }
  ShowPetsWarning([self = weak<PetsGalleryScreenView>()] {
    if (auto* v = self.get()) v->Merge();
  });
}

void PetsGalleryScreenView::Merge() {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  auto first = _shownPet;
  if (!first || !pets || !_petsMergeView->isActive()) return;
  const PetsGalleryItem second = FirstOtherThan(_matched, first);
  if (!second) return;
  auto self = weak<PetsGalleryScreenView>();
  StartCallbackRequest(_mergeButton, [pets, first, second, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    pets->MergePet(
        first, second,
        [done, self](std::shared_ptr<Config::Pet> newPet) {
          done();
          auto* v = self.get();
          if (!v || !newPet) return;
          v->_shownPet = newPet;
          v->_mergeResult->SetActive(true);
          v->_mergeResultText->SetText(newPet->name + " · " + UI::Dialogs::Loc("ostrel_pet_level", "Level") + " " +
                                       std::to_string(newPet->level));
        },
        [failed, self](const std::string& error) {
          failed(error);
          // The server's list is the truth after a refusal: the gallery shows it again.
          if (auto* v = self.get()) v->ShowGrid();
        });
  });
}

void PetsGalleryScreenView::OnBackPressed() {
  if (!_petsMergeView->isActive()) {
    if (auto* model = _viewModel()) model->GoPreviousScreen();
    return;
  }
  ShowGrid();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetsGalleryViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetInfoItem>("PetInfoItem");
  engine::ComponentRegistry::Register<Vorl::PetLevelItem>("PetLevelItem");
  engine::ComponentRegistry::Register<Vorl::PetResourceInfoPanel>("PetResourceInfoPanel");
  engine::ComponentRegistry::Register<Vorl::TimeInfoItem>("TimeInfoItem");
  engine::ComponentRegistry::Register<Vorl::StorageInfoItem>("StorageInfoItem");
  engine::ComponentRegistry::Register<Vorl::StarsPanelView>("StarsPanelView");
  engine::ComponentRegistry::Register<Vorl::RarityColorComponent>("RarityColorComponent");
  engine::ComponentRegistry::Register<Vorl::PetsOsaGridAdapter>("PetsOsaGridAdapter");
  return true;
}();
}  // namespace
