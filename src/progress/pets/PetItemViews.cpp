/*
 * Holds the building blocks of the pet cards and the grid that fills them. BasePetItem paints what
 * the cards have in common and runs a temporary pet's timer; the derived cards call it first and
 * then add to it or override its lock and level badge. PetsOsaGridAdapter keeps the pet list and
 * the two callbacks, and BindRow paints a cell from them. A long list entering an empty grid is
 * let in over several frames by a routine, which a new SetData or hiding the grid stops.
 */
#include "progress/pets/PetItemViews.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "analytics/Statistic.h"
#include "data/config/GameConfig.h"
#include "data/player/ProductTexts.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/UiControls.h"
#include "net/records/PetRecords.h"
#include "ui/dialogs/common/DialogSupport.h"
#include "ui/dialogs/common/MessageDialogs.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/TimerBase.h"

namespace Vorl {

namespace {

engine::Color RarityColorOf(Config::PetRarityTypes rarity) {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  // Without the pets config the result is the default colour of the common rarity, whatever rarity
  // was asked for.
  return pets ? pets->GetRarityColor(rarity) : Config::PetsConfig::DefaultRarityColors()[Config::PetRarityTypes::common];
}

// Counts the server sends are multiplied without wrapping: the largest count stands for more.
uint64_t SaturatedProduct(uint64_t a, uint64_t b) {
  // The division detects an overflow before it can happen, and the zero test keeps the division
  // defined.
  if (a != 0 && b > std::numeric_limits<uint64_t>::max() / a) return std::numeric_limits<uint64_t>::max();
  return a * b;
}

}  // namespace

// A pet with no production counts as having nothing to lose, so replacing it needs no warning.
bool HasProduce(const PetsGalleryItem& pet) { return pet && pet->production && !pet->isStateIsEmpty(); }

void ShowPetsWarning(std::function<void()> onYes) {
  UI::Dialogs::MessageConfirmationDialogData data;
  data.title = UI::Dialogs::Loc("ostrel_task_deletion_title", "Attention!");
  data.description = UI::Dialogs::Loc("ostrel_pet_screen_warning", "All accumulated rewards will disappear.");
  data.buttonTextYes = UI::Dialogs::Loc("ostrel_pet_screen_warning_ok", "Ok");
  data.buttonTextNo = UI::Dialogs::Loc("ostrel_pet_screen_warning_cancel", "No");
  data.hideAnyway = true;
  data.onButtonYesPressed = std::move(onYes);
  // With no openers instance there is no dialog and onYes is not called, so the action behind the
  // warning does not take place.
  if (auto* openers = UI::Openers::instance()) openers->ShowDialogImmediately<UI::Dialogs::MessageConfirmationDialog>(data);
}

// ---- Badges

void PetLevelItem::SetLevel(int level) {
  if (_level) {
    // A level of -1 means no number and leaves the text blank. The text object is activated in
    // either case, which undoes an earlier SetLock(true).
    _level->SetText(level == -1 ? std::string() : std::to_string(level));
    _level->sceneObject()->SetActive(true);
  }
}

void PetLevelItem::SetLock(bool isLocked) {
  if (_lockIcon) _lockIcon->SetActive(isLocked);
  if (_level) _level->sceneObject()->SetActive(!isLocked);
}

// Unlike SetLock, this leaves the number visible beside the lock, because SetLevel activates the
// text last.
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
  // The rarity is used as a count of stars: 3 lights the first three children, 0 or less lights
  // none, and a value above the number of children lights them all.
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

// ---- Resources

std::vector<engine::Text*> PetResourceView::Views() const {
  std::vector<engine::Text*> views;
  for (engine::SceneObject* child : sceneObject()->children())
    if (auto* text = child->FindComponent<engine::Text>()) views.push_back(text);
  return views;
}

void PetResourceView::DisableViews() {
  for (engine::Text* view : Views()) view->sceneObject()->SetActive(false);
}

void PetResourceView::SetResources(const std::vector<ProductBasic>& products) { SetResourcesWithCurrentState(products, 0); }

void PetResourceView::SetResourcesWithCurrentState(const std::vector<ProductBasic>& products, int32_t currentState) {
  const std::vector<engine::Text*> views = Views();
  // All views go off first, so a shorter list leaves nothing behind from the pet shown before.
  // Products beyond the last view are not shown.
  DisableViews();
  const size_t shown = std::min(views.size(), products.size());
  for (size_t i = 0; i < shown; ++i) {
    // A state below 1 shows the plain count: 5 stays 5 at state 0 and becomes 15 at state 3. The
    // check also keeps a negative state from being cast to a huge unsigned number.
    const uint64_t count = currentState >= 1 ? SaturatedProduct(products[i].count, static_cast<uint64_t>(currentState)) : products[i].count;
    views[i]->SetMarkup(engine::Markup(Utils::Extensions::ProductToTextWithImages(products[i].id)) +
                        engine::Markup::Plain(std::to_string(count)));
    views[i]->sceneObject()->SetActive(true);
  }
}

std::vector<std::string> PetResourceView::shownTexts() const {
  std::vector<std::string> texts;
  for (engine::Text* view : Views())
    if (view->sceneObject()->isActive()) texts.push_back(view->text());
  return texts;
}

void PetBoxView::Initialize(const std::shared_ptr<PetBox>& petBox) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Set in both directions, so a reused cell hides the box of its former pet and shows one again
  // later.
  sceneObject()->SetActive(petBox != nullptr);
  if (petBox && _petBoxImage) _petBoxImage->Load(PetsResourcesProvider::GetPetBoxIconUrl(petBox->type, _petBoxIconSize), 0.3f);
}

void PetBoxViewWithCount::Initialize(const std::shared_ptr<PetBox>& petBox, int64_t multiply) {
  PetBoxView::Initialize(petBox);
  if (!petBox || !_amount) return;
  // With both factors held between 0 and the 32-bit maximum, their product fits in 64 bits and can
  // be capped afterwards. A negative count reads as 0.
  const int64_t count = std::clamp<int64_t>(petBox->count, 0, std::numeric_limits<int32_t>::max());
  const int64_t times = std::clamp<int64_t>(multiply, 0, std::numeric_limits<int32_t>::max());
  _amount->SetText(std::to_string(std::min<int64_t>(count * times, std::numeric_limits<int32_t>::max())));
}

void FoodGridItem::Initialize(uint64_t count) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (_foodIcon) _foodIcon->Load(PetsResourcesProvider::GetPetFoodIconUrl(PetFoodIconSize::big), 0.3f);
  if (_foodCount) _foodCount->SetText("x" + std::to_string(count));
}

// ---- Cards

void BasePetItem::StopTimer() {
  // A subscription of 0 stands for none, so a second call does nothing.
  if (_timer && _timerSubscription) _timer->onTimerEnded.RemoveRegistration(_timerSubscription);
  _timerSubscription = 0;
}

bool BasePetItem::timerShown() const { return _timer && _timer->sceneObject()->isActive(); }

void BasePetItem::ShowTimer(bool shown) {
  if (_timer) _timer->sceneObject()->SetActive(shown && _data && _data->isTemporary);
}

void BasePetItem::Initialize(const PetsGalleryItem& data, PetGalleryIconSize size, PetTimeEnded onTimeEnded) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // The parts are bound by now, but a null pet changes nothing else: the card keeps its earlier
  // pet and timer.
  if (!data) return;
  _data = data;
  _onTimeEnded = std::move(onTimeEnded);
  if (_starsPanel) _starsPanel->SetRarity(static_cast<int>(_data->rarity));
  if (_rarityColorComponent) _rarityColorComponent->SetRarityColor(RarityColorOf(_data->rarity));
  if (_icon) _icon->Load(PetsResourcesProvider::GetPetGalleryIconUrl(_data.get(), size), 0.3f);
  if (_petPicture) _petPicture->SetText(PetsResourcesProvider::GetPetPicture(_data->type));
  // A name is the player's own text: shown as typed.
  if (_petName) _petName->SetText(_data->name);
  // A recycled card may have counted down another pet's life: only a temporary pet keeps one.
  StopTimer();
  if (_timer) {
    _timer->sceneObject()->SetActive(_data->isTemporary);
    if (_data->isTemporary) {
      // Subscribed before the end time is set, so an ending raised by that call would still be
      // heard. StopTimer has removed the former subscription, so one ending is not reported twice.
      // The handler reads the card's pet when it fires.
      _timerSubscription = _timer->onTimerEnded.Add([self = weak<BasePetItem>()] {
        auto* card = self.get();
        if (card && card->_onTimeEnded && card->_data) card->_onTimeEnded(card->_data);
      });
      _timer->SetEndTime(Widgets::TimerBase::EndOfServerTime(_data->deadTime));
    }
  }
  if (_petLevelItem) {
    // SetLevel activates the number, so SetLock has to follow it to have the last word on whether
    // the number shows.
    if (!_data->isLocked) _petLevelItem->SetLevel(_data->level);
    _petLevelItem->SetLock(_data->isLocked);
  }
}

void PetGridItem::Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> onPetPressed) {
  Initialize(data, std::move(onPetPressed), nullptr);
}

void PetGridItem::Initialize(const PetsGalleryItem& data, std::function<void(const PetsGalleryItem&)> onPetPressed, PetTimeEnded onTimeEnded) {
  _onPetPressed = std::move(onPetPressed);
  BasePetItem::Initialize(data, PetGalleryIconSize::small, std::move(onTimeEnded));
  if (!data) return;
  // A pet without production still has its views cleared, because the cell may have shown another
  // pet's products.
  if (_petResourceView) {
    if (data->production) _petResourceView->SetResources(data->production->products);
    else _petResourceView->DisableViews();
  }
  if (_petBoxView) _petBoxView->Initialize(data->production ? data->production->petBox : nullptr);
  if (_newPetIcon) _newPetIcon->SetActive(!data->isLocked && data->isNew);
  if (_inSlotIcon) _inSlotIcon->SetActive(!data->isLocked && data->isInSlot);
  // The base call hid the number of a locked pet; this brings it back next to the lock.
  if (levelItem()) levelItem()->SetLockWithLevel(data->level, data->isLocked);
}

void PetGridItem::OnPetPressed() {
  const PetsGalleryItem& data = pet();
  if (!data) return;
  Statistic::Send("pets_button_click", data->isLocked ? "locked_pet_in_gallery_clicked" : "pet_in_gallery_clicked", data->ToStat(),
                  data->id);
  // Locked pets are handed on too, so the receiver has to check isLocked if it matters there.
  if (_onPetPressed) _onPetPressed(data);
}

void PetShortInfoItem::Initialize(const PetsGalleryItem& pet) {
  BasePetItem::Initialize(pet, PetGalleryIconSize::middle, nullptr);
  // The lock is shown here whatever the pet's isLocked says, with the level beside it.
  if (pet && levelItem()) levelItem()->SetLockWithLevel(pet->level, true);
}

// ---- The grid

void PetsOsaGridAdapter::Initialize(std::function<void(const PetsGalleryItem&)> petEvent, PetTimeEnded onTimeEnded) {
  // Both callbacks are stored before the list is set up, since BindRow passes them to each cell it
  // paints.
  _petEvent = std::move(petEvent);
  _onTimeEnded = std::move(onTimeEnded);
  Initialization({});
}

namespace {
// A list this short is made at once; a longer one into an empty grid a cell at a time, for this
// part of a frame.
constexpr int kPetsMadeAtOnce = 3;
// The time is checked after each cell, so one slow cell can run past this limit.
constexpr std::chrono::microseconds kPetsFillPart{1500};
}  // namespace

void PetsOsaGridAdapter::SetData(const std::vector<PetsGalleryItem>& pets) {
  // The cells in view are bound again where they stand: a new list makes cells only for the count
  // it adds.
  _data = pets;
  // A fill still running for the former list would go on raising the item count next to the new
  // one.
  StopRoutine(_fillRoutine);
  _fillRoutine = {};
  if (!Ready()) return;
  // An empty grid takes 3 pets in one go, while 4 start the gradual fill. A grid that already has
  // items takes any new count at once.
  if (_list->itemCount() > 0 || count() <= kPetsMadeAtOnce) {
    _list->SetItemCount(count());
    return;
  }
  // The first portion is made in this call; the routine starts only if some pets are left over.
  if (FillWhileThereIsRoom()) _fillRoutine = StartRoutine(FillRoutine());
}

// Raises the item count by one per pass. The result is true when time ran out with pets still to
// come, and false once the full count is set.
bool PetsOsaGridAdapter::FillWhileThereIsRoom() {
  const auto started = std::chrono::steady_clock::now();
  // The first cell is always made, so the fill never stalls.
  do {
    const int shown = std::min(count(), _list->itemCount() + 1);
    _list->SetItemCount(shown);
    if (shown >= count()) return false;
    // Rows past the view make no cells: the rest of the list comes at once.
    if (!_list->ViewForIndex(shown - 1)) {
      _list->SetItemCount(count());
      return false;
    }
  } while (std::chrono::steady_clock::now() - started < kPetsFillPart);
  return true;
}

engine::Routine PetsOsaGridAdapter::FillRoutine() {
  // The wait comes first because SetData has already spent this frame's share.
  do co_await engine::NextFrame();
  while (Ready() && FillWhileThereIsRoom());
  _fillRoutine = {};
}

void PetsOsaGridAdapter::OnHidden() {
  // A grid hidden while it fills has the whole list when it comes back.
  if (_fillRoutine.IsRunning()) {
    StopRoutine(_fillRoutine);
    _fillRoutine = {};
    if (Ready()) _list->SetItemCount(count());
  }
}

void PetsOsaGridAdapter::SetDataInItem(const PetsGalleryItem& pet) {
  if (!pet) return;
  const auto& data = GetData();
  // Only the first entry with the same id is bound again; null entries are passed over.
  for (size_t i = 0; i < data.size(); ++i)
    if (data[i] && data[i]->id == pet->id) {
      SetDataInWidget(static_cast<int>(i), pet);
      return;
    }
}

void PetsOsaGridAdapter::BindRow(engine::SceneObject* row, int index) {
  PetsGalleryCellViewsHolder* holder = HolderFor(row, index);
  // The index is used unchecked, so the list's item count must not exceed the size of _data.
  if (holder && holder->item) holder->item->Initialize(_data[static_cast<size_t>(index)], _petEvent, _onTimeEnded);
}

}  // namespace Vorl

namespace {
// The constant exists for its initialiser, which registers the classes by name during static
// initialisation.
[[maybe_unused]] const bool kPetItemViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::PetGridItem>("PetGridItem");
  engine::ComponentRegistry::Register<Vorl::PetShortInfoItem>("PetShortInfoItem");
  engine::ComponentRegistry::Register<Vorl::PetLevelItem>("PetLevelItem");
  engine::ComponentRegistry::Register<Vorl::StarsPanelView>("StarsPanelView");
  engine::ComponentRegistry::Register<Vorl::RarityColorComponent>("RarityColorComponent");
  engine::ComponentRegistry::Register<Vorl::PetResourceView>("PetResourceView");
  engine::ComponentRegistry::Register<Vorl::PetBoxView>("PetBoxView");
  engine::ComponentRegistry::Register<Vorl::PetBoxViewWithCount>("PetBoxViewWithCount");
  engine::ComponentRegistry::Register<Vorl::FoodGridItem>("FoodGridItem");
  engine::ComponentRegistry::Register<Vorl::PetsOsaGridAdapter>("PetsOsaGridAdapter");
  return true;
}();
}  // namespace
