#include "progress/pets/PetsGalleryScreen.h"

#include <algorithm>

#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/ModulesConfig.h"
#include "data/config/PetRecords.h"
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

}  // namespace

// ---- PetInfoItem

void PetInfoItem::Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> itemPressed) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  _pet = data;
  _pressed = std::move(itemPressed);
  if (!_pet) return;
  if (_petPicture) _petPicture->SetText(PetsResourcesProvider::GetPetPicture(_pet->type));
  if (_petName) _petName->SetText(_pet->name);
  if (_petLevel) _petLevel->SetText(UI::Dialogs::Loc("ostrel_pet_level", "Level") + " " + std::to_string(_pet->level));
  if (_rarityBackground) {
    const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
    _rarityBackground->SetColor(pets ? pets->GetRarityColor(_pet->rarity) : Config::PetsConfig::DefaultRarityColors()[Config::PetRarityTypes::common]);
  }
  if (_lockedMark) _lockedMark->SetActive(_pet->isLocked);
  if (_inSlotMark) _inSlotMark->SetActive(_pet->isInSlot);
}

void PetInfoItem::Press() {
  if (_pet && _pressed) _pressed(_pet);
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
  // An occupant with something to collect loses it: the player says yes first.
  if (slot && slot->pet && slot->pet != pet && HasProduce(slot->pet)) {
    UI::Dialogs::MessageConfirmationDialogData data;
    data.title = UI::Dialogs::Loc("ostrel_task_deletion_title", "Attention!");
    data.description = UI::Dialogs::Loc("ostrel_pet_screen_warning", "All accumulated rewards will disappear.");
    data.buttonTextYes = UI::Dialogs::Loc("ostrel_pet_screen_warning_ok", "Ok");
    data.buttonTextNo = UI::Dialogs::Loc("ostrel_pet_screen_warning_cancel", "No");
    data.hideAnyway = true;
    data.onButtonYesPressed = place;
    if (auto* openers = UI::Openers::instance()) openers->ShowDialogImmediately<UI::Dialogs::MessageConfirmationDialog>(data);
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
  _screenTitle->SetText(UI::Dialogs::Loc("ostrel_pet_merge_title", "Merge"));
  const bool enough = _matched.size() >= 2;
  _mergeText->SetText(pet->name + " · " + UI::Dialogs::Loc("ostrel_pet_level", "Level") + " " + std::to_string(pet->level) + "\n" +
                      std::to_string(_matched.size()) + " / 2 " + UI::Dialogs::Loc("ostrel_pet_merge_equal", "equal pets"));
  _mergeButton->SetInteractable(enough);
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->SetBackButtonHandler([self = weak<PetsGalleryScreenView>()] {
      if (auto* v = self.get()) v->OnBackPressed();
    });
}

void PetsGalleryScreenView::OnMergePressed() {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  auto first = _shownPet;
  if (!first || !pets || _matched.size() < 2) return;
  PetsGalleryItem second;
  for (const auto& pet : _matched)
    if (pet != first) {
      second = pet;
      break;
    }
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
  engine::ComponentRegistry::Register<Vorl::PetsOsaGridAdapter>("PetsOsaGridAdapter");
  return true;
}();
}  // namespace
