/*
 * Turns the loosely typed lists of an opening request into pets and food, and builds one item for
 * each from the templates inside the view. PetsReceived::From does the conversion for both the
 * model, which keeps the result, and the view's Fill, which draws it. Fill removes the items of
 * the last showing before it makes new ones. The view holds weak handles to what it made, so its
 * getters and ClearItems cope with items destroyed elsewhere.
 */
#include "dialogs/games/PetsReceiveDialog.h"

#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/StoreProductRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/dialog_keys/ProgressDialogKeys.h"
#include "ui/widgets/lists/ViewsHolders.h"

namespace Vorl::FeatureDialogs {

VORL_DIALOG_RESOURCE(PetsReceiveDialog, "PetsReceiveDlg", PetsReceiveDialogView)
VORL_DIALOG_ANSWERS(UI::PetsReceiveDialogKey, PetsReceiveDialog)

namespace {

// Two pets, so that the ribbon shows as well: it stays hidden for exactly one. Together with the
// 30 food the sample covers cards, badge and ribbon.
PetReceiveOpenParams PetsReceivedSample() {
  std::vector<Config::Pet> pets;
  const char* names[] = {"Hoot", "Whiskers"};
  for (int i = 0; i < 2; ++i) {
    Config::Pet pet;
    pet.id = "sample-" + std::to_string(i);
    pet.type = i == 0 ? 4 : 1;
    pet.subtype = 1;
    pet.rarity = i == 0 ? Config::PetRarityTypes::rare : Config::PetRarityTypes::uncommon;
    pet.level = 1;
    pet.name = names[i];
    pet.isNew = true;
    pets.push_back(pet);
  }
  return PetReceiveOpenParams{ProductBasic{30, ProductType::Food}, std::move(pets)};
}

}  // namespace

VORL_GALLERY_SAMPLE(PetsReceiveDialog, "two pets and food", [] { return std::any(PetsReceivedSample()); })

PetsReceived PetsReceived::From(const PetReceiveOpenParams& parameters) {
  // Both fields start out absent and are set only when a known type is found. The pointer form of
  // any_cast gives null for another type and does not throw, so the possible types can be tried
  // one after another.
  PetsReceived out;
  // The callers hand the food as the pets' product or as a store product, the pets as records or
  // as the controller's shared pets.
  if (const auto* food = std::any_cast<ProductBasic>(&parameters.food)) out.food = *food;
  else if (const auto* product = std::any_cast<Config::Product>(&parameters.food))
    out.food = ProductBasic{product->count, static_cast<ProductType>(product->type)};
  else if (parameters.food.has_value()) Logg::LogWarning("[PetsReceiveDialog] The food is of an unknown kind: none is shown");
  if (const auto* pets = std::any_cast<std::vector<Config::Pet>>(&parameters.pets)) {
    // The list is created before the loop, so an empty input becomes an empty list and not an
    // absent one. A value of any other type leaves `pets` absent: no cards and no ribbon.
    out.pets.emplace();
    // The cards take shared pets, so each plain record is copied into one of its own. The branch
    // below shares the caller's pets instead.
    for (const Config::Pet& pet : *pets) out.pets->push_back(std::make_shared<Config::Pet>(pet));
  } else if (const auto* shared = std::any_cast<std::vector<std::shared_ptr<Config::Pet>>>(&parameters.pets)) {
    // Null entries are dropped and don't count: one pet and one null make a list of one, which
    // shows no ribbon.
    out.pets.emplace();
    for (const auto& pet : *shared)
      if (pet) out.pets->push_back(pet);
  }
  return out;
}

void PetsReceiveDialog::OnShownWithoutParameter() {
  Logg::LogWarning("[PetsReceiveDialog] Shown without what was received: it closes");
  if (auto* view = _view()) view->Hide();
}

bool PetsReceiveDialogView::ribbonShown() const {
  // Picks the same object that Fill switches: the ribbon if the template has one, otherwise the
  // title text.
  engine::SceneObject* ribbon = _ribbon ? _ribbon.get() : _ribbonText->sceneObject();
  return ribbon->isActive();
}

void PetsReceiveDialogView::ClearItems() {
  // An item may already be gone, in which case its weak handle gives null and is skipped.
  for (auto& item : _petItems)
    if (engine::SceneObject* made = item.get()) engine::SceneObject::Destroy(made);
  _petItems.clear();
  if (engine::SceneObject* food = _foodItem.get()) engine::SceneObject::Destroy(food);
  _foodItem = {};
}

void PetsReceiveDialogView::Fill(const PetReceiveOpenParams& parameters) {
  // Without this a second Fill would put its cards next to those of the first.
  ClearItems();
  const PetsReceived received = PetsReceived::From(parameters);
  const auto petsConfig = GameConfig::ModuleConfig<Config::PetsConfig>();
  // The pets' type ends the title's key: type 2 asks for "ostrel_pet_receive_title_2".
  const std::string type = petsConfig ? std::to_string(petsConfig->type) : std::string();
  _ribbonText->SetText(UI::Dialogs::Loc("ostrel_pet_receive_title_" + type, "You've got new pets!"));
  // An absent list or a single pet gives no ribbon; an empty list or two pets give one.
  const bool ribbon = received.pets && received.pets->size() != 1;
  if (_ribbon) _ribbon->SetActive(ribbon);
  else _ribbonText->sceneObject()->SetActive(ribbon);
  if (received.pets)
    if (engine::SceneObject* petTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_petPrefab"))
      for (const auto& pet : *received.pets) {
        // The copies are placed under the placeholder in the order of the list.
        engine::SceneObject* made = engine::Instantiate(petTemplate, _itemPlaceholder);
        auto* card = Widgets::FindOnRoot<Widgets::IItemView<std::shared_ptr<Config::Pet>>>(made);
        // Only a copy whose root carries the matching item view is switched on, filled and counted
        // in shownPets().
        if (!card) continue;
        made->SetActive(true);
        card->Initialize(pet, nullptr);
        _petItems.push_back(made->weak());
      }
  // The food comes after the pets, so its badge is added to the same placeholder behind the cards.
  if (received.food)
    if (engine::SceneObject* foodTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_foodPrefab")) {
      engine::SceneObject* made = engine::Instantiate(foodTemplate, _itemPlaceholder);
      if (auto* badge = Widgets::FindOnRoot<Widgets::IItemView<ProductBasic>>(made)) {
        made->SetActive(true);
        badge->Initialize(*received.food, nullptr);
        _foodItem = made->weak();
      }
    }
}

}  // namespace Vorl::FeatureDialogs
