/*
 * Shows the player's pets as a sorted grid, with a detail panel and a merge view that open from
 * it. The model finds the pets controller, waits for its list and only then has the view wire
 * itself up and show the grid; with no controller, a sample passed as the parameter stands in for
 * the list. Presses come from the child views to the screen view, which asks the controller, and a
 * finished request leads to the merge result or back to ShowGrid. The callbacks hold the view
 * weakly, so an answer that comes after the view is gone changes nothing on screen.
 */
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
#include "ui/widgets/lists/ListAdapters.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(PetsGalleryScreen, "PetsGalleryScreen", PetsGalleryScreenView)

namespace {

// The three owls share type, subtype, rarity and level, so they can stand as equal pets in a
// merge, while their ids differ so that ShowSample can tell the first from the second.
PetsGalleryScreen::Shown PetsGallerySample(bool merge, bool merged, const char* panelPetId = "") {
  PetsGalleryScreen::Shown shown;
  const auto make = [&](const char* id, int type, int rarity, int level, const char* name, uint64_t count, bool locked) {
    auto pet = std::make_shared<Config::Pet>();
    pet->id = id;
    pet->type = type;
    pet->subtype = 1;
    pet->rarity = static_cast<Config::PetRarityTypes>(rarity);
    pet->level = level;
    pet->name = name;
    pet->isLocked = locked;
    pet->production = std::make_shared<Config::Production>();
    pet->production->maxTickAmount = 6;
    pet->production->storagePercent = 0.15f;
    pet->production->products.push_back(ProductBasic{count, ProductType(1)});
    shown.pets.push_back(pet);
  };
  make("cat", 1, 2, 3, "Whiskers", 10, false);
  make("owl-a", 4, 3, 1, "Hoot", 12, false);
  make("owl-b", 4, 3, 1, "Hooty", 12, false);
  make("owl-c", 4, 3, 1, "Hoots", 12, false);
  make("fox", 5, 5, 2, "Foxy", 30, true);
  if (merge) {
    shown.mergePetId = "owl-a";
    shown.secondPetId = "owl-b";
    shown.merged = merged;
  }
  shown.panelPetId = panelPetId;
  return shown;
}

}  // namespace

// The std::any has to hold exactly a Shown: OnShowing looks for that type, and with other content
// and no controller the screen just goes back.
VORL_GALLERY_SAMPLE(PetsGalleryScreen, "default", [] { return std::any(PetsGallerySample(false, false)); })
VORL_GALLERY_SAMPLE(PetsGalleryScreen, "panel", [] { return std::any(PetsGallerySample(false, false, "cat")); })
VORL_GALLERY_SAMPLE(PetsGalleryScreen, "merge", [] { return std::any(PetsGallerySample(true, false)); })
VORL_GALLERY_SAMPLE(PetsGalleryScreen, "merged", [] { return std::any(PetsGallerySample(true, true)); })


// ---- PetsGalleryScreen

PetsController* PetsGalleryScreen::petsController() const {
  // Null is an ordinary answer here, and callers check for it; OnShowing even takes it as the
  // condition for using a sample.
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
  // The pointer form of any_cast gives null for another type instead of throwing. A sample counts
  // only without a controller, so it can't replace the real pets.
  if (const auto* shown = std::any_cast<Shown>(&parameter); shown && !pets) {
    _shown = *shown;
    if (auto* view = _view()) view->Initialize();
    co_return;
  }
  if (!pets || !pets->isEnabled) {
    GoPreviousScreen();
    co_return;
  }
  auto fetched = state->SeparateSubProgress(1);
  co_await pets->RequestPetList(fetched);
  // On failure the view's Initialize never runs, so the player goes back instead of seeing an
  // empty grid.
  if (fetched->isFailed()) {
    Logg::LogError("[PetsGalleryScreen] the pets list failed: " + fetched->error());
    GoPreviousScreen();
    co_return;
  }
  if (auto* view = _view()) view->Initialize();
}

// The vector belongs to the controller or to _shown, so callers read it at once and keep copies of
// the entries, not this pointer.
const std::vector<PetsGalleryItem>* PetsGalleryScreen::ShownPets() const {
  PetsController* pets = petsController();
  return pets ? &pets->GetAllPets() : _shown ? &_shown->pets : nullptr;
}

size_t PetsGalleryScreen::GetPetsCount() const {
  const std::vector<PetsGalleryItem>* all = ShownPets();
  if (!all) return 0;
  // Null entries are passed over before isLocked is read.
  return static_cast<size_t>(std::count_if(all->begin(), all->end(), [](const PetsGalleryItem& pet) { return pet && pet->isLocked; }));
}

std::vector<PetsGalleryItem> PetsGalleryScreen::GetSortedPets() const {
  std::vector<PetsGalleryItem> out;
  const std::vector<PetsGalleryItem>* all = ShownPets();
  if (!all) return out;
  // Nulls are dropped here because SortPets dereferences both sides of each comparison. The copy
  // also leaves the controller's own order untouched.
  for (const auto& pet : *all)
    if (pet) out.push_back(pet);
  SortPets(out);
  return out;
}

// With the sample pets the order is fox, owl-a, owl-b, owl-c, cat: the fox is locked, the owls'
// rarity 3 beats the cat's 2 although the cat has the higher level, and the stable sort keeps the
// equal owls as they were listed.
void PetsGalleryScreen::SortPets(std::vector<PetsGalleryItem>& pets) {
  std::stable_sort(pets.begin(), pets.end(), [](const PetsGalleryItem& a, const PetsGalleryItem& b) {
    if (a->isLocked != b->isLocked) return a->isLocked;
    if (a->rarity != b->rarity) return static_cast<int>(a->rarity) > static_cast<int>(b->rarity);
    return a->level > b->level;
  });
}

std::vector<PetsGalleryItem> PetsGalleryScreen::FindMatchedPets(const PetsGalleryItem& data) const {
  std::vector<PetsGalleryItem> out;
  const std::vector<PetsGalleryItem>* all = ShownPets();
  if (!all || !data) return out;
  for (const auto& pet : *all)
    if (pet && pet->Equals(*data)) out.push_back(pet);
  return out;
}

void PetsGalleryScreen::GoPreviousScreen() {
  if (UI::Openers::hasInstance()) {
    // The handler lives in the shared Openers instance, so it is cleared before leaving; otherwise
    // the next screen's back button could still call into this one.
    UI::Openers::instance()->SetBackButtonHandler(nullptr);
    UI::Openers::instance()->ShowPreviousScreen();
  }
}

void PetsGalleryScreen::OnInfoPressed() {
  if (PetsController* pets = petsController()) pets->OpenDialog("PetsTutorMultipageDialog", {});
}

// ---- PetsGalleryScreenView

void PetsGalleryScreenView::Initialize() {
  // The child views and the controller's requests keep these callbacks, so they hold a weak handle
  // and ask again at each call whether the view still exists.
  auto self = weak<PetsGalleryScreenView>();
  const auto timeEnded = [self](const PetsGalleryItem& pet) {
    if (auto* v = self.get()) v->OnTemporaryPetTimeEnded(pet);
  };
  _petsGalleryGridView->Initialize([self](const PetsGalleryItem& pet) {
    if (auto* v = self.get()) v->OnPetInfoPressed(pet);
  }, timeEnded, _screenTitle);
  _petsMergeView->Initialize([self](const PetsGalleryItem& first, const PetsGalleryItem& second) {
    if (auto* v = self.get()) v->OnMergePressed(first, second);
  }, timeEnded, _screenTitle);
  _petsMergeView->Hide();
  ShowGrid();
  // shown() is set only when OnShowing took a sample, so with a controller this step is passed
  // over. It comes after ShowGrid, which would hide the panel or merge it opens.
  if (const PetsGalleryScreen* model = _viewModel(); model && model->shown()) ShowSample(*model->shown());
}

void PetsGalleryScreenView::ShowSample(const PetsGalleryScreen::Shown& shown) {
  PetsGalleryItem first, second, panel;
  for (const auto& pet : shown.pets) {
    if (pet && pet->id == shown.mergePetId) first = pet;
    if (pet && pet->id == shown.secondPetId) second = pet;
    if (pet && pet->id == shown.panelPetId) panel = pet;
  }
  // The panel gets no slot pet, callbacks or offers controller, since a sample has no controller
  // behind it.
  if (panel) _petGalleryInfoPanel->Show(panel, nullptr, nullptr, nullptr, nullptr);
  if (!first) return;
  // This hides the info panel again, so a sample that names both a panel pet and a merge pet ends
  // up showing the merge.
  OnShowMergeViewPressed(first);
  if (second) _petsMergeView->FillMergeSlot(second);
  if (!shown.merged || !second) return;
  // Copying a pet shares its production pointer, so the production is cloned before its counts
  // change; otherwise the second pet's own counts would double too. For owl-b, level 1 with a
  // count of 12, the result is level 2 with 24.
  auto next = std::make_shared<Config::Pet>(*second);
  next->level = second->level + 1;
  if (second->production) {
    next->production = std::make_shared<Config::Production>(*second->production);
    for (ProductBasic& product : next->production->products) product.count *= 2;
  }
  _petsMergeView->OnMergeCompleted(first, next, nullptr);
}

void PetsGalleryScreenView::ShowGrid() {
  PetsGalleryScreen* model = _viewModel();
  // The result panel is tested separately, so a merge result still on screen is closed even when
  // the merge view reports itself hidden.
  if (!_petsMergeView->isHidden() || _petsMergeView->mergedPanel()->sceneObject()->isActive()) _petsMergeView->Hide();
  _petGalleryInfoPanel->Hide();
  // The list is read and sorted anew at each call, which is how a placement, a merge or an expired
  // pet reaches the grid.
  _petsGalleryGridView->Show(model ? model->GetSortedPets() : std::vector<PetsGalleryItem>{});
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
}

void PetsGalleryScreenView::OnTemporaryPetTimeEnded(const PetsGalleryItem& pet) {
  PetsGalleryScreen* model = _viewModel();
  // The controller is told about the pet whether or not a merge is open; only the redrawing of the
  // grid depends on that.
  if (PetsController* pets = model ? model->petsController() : nullptr) pets->CheckTemporaryPetLeavingDlgShow(pet);
  if (infoPanelShown()) _petGalleryInfoPanel->Hide();
  // An open merge keeps its slots; the grid behind it shows the list again when it comes back.
  if (_petsMergeView->isHidden()) ShowGrid();
}

void PetsGalleryScreenView::OnPetInfoPressed(const PetsGalleryItem& pet) {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!pet || !pets) return;
  // The slot's present pet goes to the panel beside the pressed one. Without a slot there is
  // nothing to place the pet in, so the panel stays closed.
  Config::PetLocationSlot* slot = pets->GetSlot(*pet);
  if (!slot) {
    Logg::LogError("slot is null!");
    return;
  }
  auto self = weak<PetsGalleryScreenView>();
  _petGalleryInfoPanel->Show(
      pet, slot->pet,
      [self](const PetsGalleryItem& chosen) {
        if (auto* v = self.get()) v->OnAddToSlotPressed(chosen);
      },
      [self](const PetsGalleryItem& chosen) {
        if (auto* v = self.get()) v->OnShowMergeViewPressed(chosen);
      },
      model->petOffersController());
}

// Places the pet in its kind's slot, once, behind the button's spinner; the grid shows again after.
void PetsGalleryScreenView::OnAddToSlotPressed(const PetsGalleryItem& pet) {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!pet || !pets) return;
  auto self = weak<PetsGalleryScreenView>();
  StartCallbackRequest(_petGalleryInfoPanel->setInSlotButton(),
                       [pets, pet, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
                         pets->AddPetToSlot(pet, [done, self] {
                           // done() runs before the view is looked up, so the request is closed
                           // even when the view has gone in the meantime.
                           done();
                           if (auto* view = self.get()) view->ShowGrid();
                         }, failed);
                       });
}

void PetsGalleryScreenView::OnShowMergeViewPressed(const PetsGalleryItem& pet) {
  PetsGalleryScreen* model = _viewModel();
  if (!pet || !model) return;
  _petsGalleryGridView->Hide();
  _petGalleryInfoPanel->Hide();
  // The candidates include the pressed pet itself, so a single entry means it has no partner to
  // merge with.
  _petsMergeView->Show(pet->id, model->FindMatchedPets(pet));
  // While the merge is open, back leads to the grid instead of leaving the screen; ShowGrid and
  // OnBackPressed take this handler away again.
  if (UI::Openers::hasInstance())
    UI::Openers::instance()->SetBackButtonHandler([self = weak<PetsGalleryScreenView>()] {
      if (auto* v = self.get()) v->OnBackPressed();
    });
}

void PetsGalleryScreenView::OnMergePressed(const PetsGalleryItem& firstPet, const PetsGalleryItem& secondPet) {
  PetsGalleryScreen* model = _viewModel();
  PetsController* pets = model ? model->petsController() : nullptr;
  if (!firstPet || !secondPet || !pets) return;
  auto self = weak<PetsGalleryScreenView>();
  // Both pets are captured as shared pointers, so they outlive the wait even if the controller's
  // list is replaced before the answer.
  StartCallbackRequest(mergeButton(), [pets, firstPet, secondPet, self](std::function<void()> done, std::function<void(const std::string&)> failed) {
    pets->MergePet(
        firstPet, secondPet,
        [done, self, firstPet](std::shared_ptr<Config::Pet> newPet) {
          done();
          auto* v = self.get();
          if (!v || !newPet) return;
          // Handed to the result panel and run later, so it looks the view up again rather than
          // keeping the pointer found above.
          auto onGoToGallery = [self] {
            if (auto* view = self.get()) view->ShowGrid();
          };
          v->_petsMergeView->OnMergeCompleted(firstPet, newPet, onGoToGallery);
        },
        [failed, self](const std::string& error) {
          failed(error);
          auto* v = self.get();
          if (!v) return;
          // The merge view hears of the failure first, because ShowGrid then hides it.
          v->_petsMergeView->OnMergeFailed();
          // The server's list is the truth after a refusal: the gallery shows it again.
          v->ShowGrid();
        });
  });
}

void PetsGalleryScreenView::OnBackPressed() {
  // Cleared before either branch, so one press is handled once and leaving the screen can't bring
  // the handler back in.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
  if (_petsMergeView->isHidden()) {
    if (auto* model = _viewModel()) model->GoPreviousScreen();
    return;
  }
  ShowGrid();
}

void PetsGalleryScreenView::OnInfoPressed() {
  if (auto* model = _viewModel()) model->OnInfoPressed();
}

}  // namespace Vorl
