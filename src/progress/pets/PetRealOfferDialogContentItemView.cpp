/*
 * Fills the offer dialog's content, with a live pet view made asynchronously. The base class's
 * Initialize drives the overrides: the pet step starts the title and the pet's view, the products
 * step adds the food to that title, and the description step sets the text and the discount. The
 * container numbers its loads, so a view that arrives after a newer request or after the
 * container's end is destroyed instead of shown. Both components are registered by name during
 * static initialisation.
 */
#include "progress/pets/PetRealOfferDialogContentItemView.h"

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetItemViews.h"
#include "progress/pets/PetsLocationView.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "ui/dialogs/common/DialogSupport.h"

namespace Vorl {

// A load still under way then finds its number outdated and destroys what it made.
void PetsAnimationContainerView::OnDestroying() { ++_loadNumber; }

void PetsAnimationContainerView::DropView() {
  if (engine::SceneObject* shown = _shown.get()) engine::SceneObject::Destroy(shown);
  _shown = {};
}

PetView* PetsAnimationContainerView::petView() const {
  engine::SceneObject* shown = _shown.get();
  return shown ? shown->FindComponent<PetView>() : nullptr;
}

void PetsAnimationContainerView::ShowPet(const Config::Pet& petData) {
  // One pet at a time: the one shown goes first, and a view still being made for it is dropped.
  DropView();
  const uint64_t load = ++_loadNumber;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<PetView*>>();
  auto pet = std::make_shared<Config::Pet>(petData);
  // The lambda captures nothing and takes all it needs as parameters: those are copied into the
  // coroutine's frame, while captures would end with the lambda object at this statement.
  StartRoutine([](std::shared_ptr<Merovint::Utils::ProgressWithResultState<PetView*>> s, std::shared_ptr<Config::Pet> forPet,
                    engine::Weak<PetsAnimationContainerView> self, uint64_t number, engine::SceneObject* parent) -> engine::Routine {
    co_await PetsResourcesProvider::CreatePetView(s, *forPet, parent);
    PetView* made = s->isFailed() ? nullptr : s->result();
    if (s->isFailed()) Logg::LogError("Creating PetView is failed with error: " + s->error());
    PetsAnimationContainerView* container = self.get();
    // Pet A loads as 1, then pet B as 2: when A's view arrives, 1 no longer matches and the view
    // is dropped, whichever load ends first.
    if (!container || number != container->_loadNumber) {
      if (made) engine::SceneObject::Destroy(made->sceneObject());
      co_return;
    }
    if (!made) co_return;
    container->_shown = made->sceneObject()->weak();
    made->Initialize(forPet, nullptr);
  }(state, pet, weak<PetsAnimationContainerView>(), load, sceneObject()));
}

void PetRealOfferDialogContentItemView::OnCreated() {
  PetRealOfferContentItemViewBase::OnCreated();
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void PetRealOfferDialogContentItemView::InitializePetInfo() {
  // Emptied even when no pet is offered: InitializeProducts appends the food to whatever stands
  // here, so an old title would be carried on.
  _title = engine::Markup();
  if (const Config::Pet* pet = offeredPet()) {
    if (_petsAnimationContainer) _petsAnimationContainer->ShowPet(*pet);
    if (_starsPanel) _starsPanel->SetRarity(static_cast<int>(pet->rarity));
    // The name is the server's: it shows as typed.
    _title = engine::Markup::Plain(pet->name + " ") +
             engine::Markup::Format(UI::Dialogs::Loc("ostrel_pet_offer_pet_level_info", "{level} level"), {{"{level}", std::to_string(pet->level)}});
  }
  if (_petInfoTitleText) _petInfoTitleText->SetMarkup(_title);
  PetRealOfferContentItemViewBase::InitializePetInfo();
}

void PetRealOfferDialogContentItemView::InitializeProducts(const std::vector<ProductBasic>& products) {
  for (const ProductBasic& product : products)
    if (product.id == ProductType::Food) {
      _title += engine::Markup(" + " + Utils::Extensions::ProductToTextWithImages(ProductType::Food) + " " + std::to_string(product.count));
      if (_petInfoTitleText) _petInfoTitleText->SetMarkup(_title);
      // The title takes the first food entry and no other.
      return;
    }
}

void PetRealOfferDialogContentItemView::InitializeDescription() {
  if (_descriptionText) _descriptionText->SetText(_petOfferContent.description);
  ShowDiscount();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kPetOfferDialogItemRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetRealOfferDialogContentItemView>("PetRealOfferDialogContentItemView");
  engine::ComponentRegistry::Register<Vorl::PetsAnimationContainerView>("PetsAnimationContainerView");
  return true;
}();
}  // namespace
