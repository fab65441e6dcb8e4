/*
 * Builds a house of pets from a location's data: floors, the slots on each floor and the pet
 * standing in each slot. Initialize passes the data down from location to floor to slot, while a
 * pet's press travels back up the same chain to the owner's callback. Floors and pets draw on one
 * time budget per frame, so much of the work happens in routines that check, when they resume,
 * whether their target is still wanted. Slots and locations are held as raw pointers, with a weak
 * owner telling whether they still exist. Cleared floors go to a pool and are used again.
 */
#include "progress/pets/PetsLocationView.h"

#include <algorithm>
#include <chrono>

#include "core/reactive/ProgressState.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "net/records/PetRecords.h"
#include "engine/loop/Time.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SkeletonAnimation.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsResourcesProvider.h"
#include "progress/pets/PetsSpriteChanger.h"

namespace Vorl {

namespace {

// Without a pets config this is none, so the hand hint stays off unless the config names the
// temporary pet's step.
Config::TutorialState PetsTutorialStep() {
  const auto pets = GameConfig::ModuleConfig<Config::PetsConfig>();
  return pets ? pets->tutorialStep : Config::TutorialState::none;
}

// The floor pictures by background name; the art is drawn as emoji scenery here.
enum class FloorBackgroundTypes { floor1 = 0, floor2 = 1, floor3 = 2, floor4 = 3, floor5 = 4 };
struct FloorBackground {
  FloorBackgroundTypes id;
  const char* name;
  const char* sprite;
};
constexpr FloorBackground kFloorBackgrounds[] = {
    {FloorBackgroundTypes::floor1, "floor1", "🌷🌿🌷"}, {FloorBackgroundTypes::floor2, "floor2", "🪴🛋️🪴"},
    {FloorBackgroundTypes::floor3, "floor3", "🖼️🕯️🖼️"}, {FloorBackgroundTypes::floor4, "floor4", "🎈🧸🎈"},
    {FloorBackgroundTypes::floor5, "floor5", "🌙⭐🌙"},
};

// The house is made a part at a time: the floors and pet views one frame makes stop at this much
// of the main thread, and the rest come in the next frames, the floors in view first. The first
// part a frame asks for is always made, so the house never stalls.
constexpr std::chrono::milliseconds kHouseFrameBudget{12};

// A single instance serves floors and pets alike, so time spent on floors leaves less for pets in
// the same frame.
struct HouseFrameBudget {
  int64_t frame = -1;
  std::chrono::steady_clock::time_point started;
};

// Time counts from the first request of a frame, not from the frame's start. If that request comes
// at 0 ms, another at 5 ms still gets true and one at 13 ms gets false, so its caller has to wait
// for the next frame. Asking doesn't reserve time: a long step runs to its end and only the next
// request is refused.
bool HouseFrameHasRoom() {
  static HouseFrameBudget budget;
  const int64_t frame = engine::Time::frameCount();
  const auto now = std::chrono::steady_clock::now();
  // A frame number seen long ago is a clock started anew (tests reset it), not this frame.
  if (budget.frame != frame || now - budget.started > std::chrono::seconds(1)) {
    budget.frame = frame;
    budget.started = now;
    return true;
  }
  return now - budget.started < kHouseFrameBudget;
}

}  // namespace

// ---- PetView

PetView::~PetView() { StopListening(); }

void PetView::OnCreated() { Bind(); }

// Called from both OnCreated and Initialize, so the parts are bound whichever of them runs first.
void PetView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// The glow loop has no end of its own, so it has to be stopped here.
void PetView::OnDestroying() {
  StopListening();
  StopRoutine(_glowRoutine);
}

// A subscription of 0 means none, so a second call does nothing; both OnDestroying and the
// destructor make one.
void PetView::StopListening() {
  if (_pet && _stateSubscription) _pet->onPetStateUpdated.RemoveRegistration(_stateSubscription);
  _stateSubscription = 0;
}

void PetView::Initialize(std::shared_ptr<Config::Pet> pet, PetPressed onPressed) {
  Bind();
  // Has to come before _pet is replaced, since the registration is removed from the old pet's
  // event.
  StopListening();
  _pet = std::move(pet);
  _onPressed = std::move(onPressed);
  if (!_pet) return;
  auto* skeleton = _skeleton ? _skeleton->FindComponent<engine::SkeletonAnimation>() : nullptr;
  // The animation shows only if the skeleton really has data; otherwise the still picture takes
  // its place, so the two are never switched on together.
  const bool animated = skeleton && skeleton->hasSkeletonData();
  if (_skeleton) _skeleton->SetActive(animated);
  if (_picture) {
    _picture->sceneObject()->SetActive(!animated);
    _picture->SetText(PetsResourcesProvider::GetPetPicture(_pet->type));
  }
  _stateSubscription = _pet->onPetStateUpdated.Add([self = weak<PetView>()](Config::Pet* const&) {
    if (auto* view = self.get()) view->CheckGlow();
  });
  // The event reports later changes only, so the state the pet already has is applied here.
  CheckGlow();
}

void PetView::OnPetPressed() {
  // The rect tells the receiver where an animation starts; without a dedicated object, the view's
  // own is used.
  if (_onPressed && _pet) _onPressed(_pet, engine::RectTransform::Of(_animationStartRectTransform ? _animationStartRectTransform.get() : sceneObject()));
}

void PetView::SetOutline(float width) {
  // The width is remembered even when there is no glow part to draw it.
  _outline = width;
  if (!_glowMaterial) return;
  _glowMaterial->SetOutlineWidth(width);
  _glowMaterial->sceneObject()->SetActive(width > 0);
}

void PetView::CheckGlow() {
  // The old loop ends before another starts, so repeated state changes never leave two loops
  // blinking against each other.
  StopRoutine(_glowRoutine);
  _glowRoutine = {};
  if (!_pet || _pet->isStateIsEmpty()) {
    SetOutline(DefaultOutline);
    return;
  }
  // One glow per view: the blinking only switches it on and off.
  _glowRoutine = StartRoutine(GlowRoutine());
}

// Waits first, then switches: the glow comes on after one AnimationDuration, goes off after two
// and on again after three. Only StopRoutine ends it.
engine::Routine PetView::GlowRoutine() {
  bool on = true;
  while (true) {
    co_await engine::WaitSeconds(AnimationDuration);
    SetOutline(on ? GlowOutline : DefaultOutline);
    on = !on;
  }
}

// ---- PetNameTitleView

void PetNameTitleView::Initialize(const std::string& petName) {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!nameText) return;
  nameText->SetText("");
  if (!petName.empty()) nameText->SetText(petName);
}

void PetNameTitleView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void PetNameTitleView::Clear() {
  if (nameText) nameText->SetText("");
}

// ---- PetInfoBlockView

PetInfoBlockView::~PetInfoBlockView() {
  if (_pet && _stateSubscription) _pet->onPetStateUpdated.RemoveRegistration(_stateSubscription);
}

void PetInfoBlockView::OnCreated() { Bind(); }

void PetInfoBlockView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void PetInfoBlockView::OnShown() {
  if (_feedIconSpriteChanger) _feedIconSpriteChanger->UpdateSprite();
}

void PetInfoBlockView::Initialize(const std::shared_ptr<Config::Pet>& pet) {
  Bind();
  if (!pet) {
    if (_feedIcon) _feedIcon->SetActive(false);
    return;
  }
  // Removes the registration from the pet followed before, so it must run while _pet still points
  // to that pet.
  Clear();
  _pet = pet;
  if (_nameTitle) _nameTitle->Initialize(pet->name);
  // Sets the icon for the pet's present state; the subscription below covers only what changes
  // later.
  CheckFeedIcon();
  _stateSubscription = _pet->onPetStateUpdated.Add([self = weak<PetInfoBlockView>()](Config::Pet* const&) {
    if (auto* block = self.get()) block->CheckFeedIcon();
  });
}

void PetInfoBlockView::Clear() {
  if (_pet && _stateSubscription) _pet->onPetStateUpdated.RemoveRegistration(_stateSubscription);
  _stateSubscription = 0;
  _pet.reset();
  if (_feedIcon) _feedIcon->SetActive(false);
}

void PetInfoBlockView::CheckFeedIcon() {
  if (!_feedIcon) return;
  // The icon means that the production is full, so a pet without production never shows it.
  _feedIcon->SetActive(_pet && _pet->production && _pet->production->IsFull());
}

bool PetInfoBlockView::feedIconShown() const { return _feedIcon && _feedIcon->isActive(); }

// ---- PetsSlotView

PetsSlotView::~PetsSlotView() { StopListening(); }

void PetsSlotView::OnCreated() { Bind(); }

void PetsSlotView::Bind() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// _slot is a raw pointer into the owner's data, so the event is touched only while the owner is
// known to live. Clearing _slot also makes OnSlotChanged ignore a notice that still arrives.
void PetsSlotView::StopListening() {
  if (_slot && _slotSubscription && !_slotOwner.expired()) _slot->onSlotChanged.RemoveRegistration(_slotSubscription);
  _slotSubscription = 0;
  _slot = nullptr;
  _slotOwner.reset();
}

void PetsSlotView::Initialize(Config::PetLocationSlot* slot, PetPressed onPetPressed, std::weak_ptr<void> owner) {
  Bind();
  // One slot at a time: the slot followed before is released, so a re-bound view never hears it.
  StopListening();
  _onPetPressed = std::move(onPetPressed);
  if (!slot) return;
  // Set before OnSlotChanged is called below, which turns away a slot other than _slot.
  _slot = slot;
  _slotOwner = std::move(owner);
  if (_infoBlock) _infoBlock->Initialize(slot->pet);
  _slotSubscription = slot->onSlotChanged.Add([self = weak<PetsSlotView>()](Config::PetLocationSlot* const& changed) {
    if (auto* view = self.get()) view->OnSlotChanged(changed);
  });
  // The first fill takes the same path as a later change, so there is one way for a pet to appear.
  OnSlotChanged(slot);
}

void PetsSlotView::OnSlotChanged(Config::PetLocationSlot* slot) {
  if (!slot || slot != _slot) return;
  // A new pet replaces the old view at once: two pets never stand in one place.
  DestroyPet();
  if (slot->IsEmpty()) return;
  // Marks this load as the newest one. Say the number stood at 4: DestroyPet made it 5 and this
  // load is 6. If the slot changes while the load waits, DestroyPet makes it 7, and the load sees
  // that 6 is out of date and gives up.
  const uint64_t load = ++_loadNumber;
  auto state = std::make_shared<Merovint::Utils::ProgressWithResultState<PetView*>>();
  engine::SceneObject* place = _rectTransform ? _rectTransform.get() : sceneObject();
  auto pet = slot->pet;
  // The lambda captures nothing and takes its state as parameters, because a coroutine copies its
  // parameters into its frame, while captures would die with this temporary closure at the first
  // wait. The shared pet pointer also keeps the pet alive until the view is made.
  StartRoutine([](std::shared_ptr<Merovint::Utils::ProgressWithResultState<PetView*>> s, engine::SceneObject* parent,
                    std::shared_ptr<Config::Pet> forPet, engine::Weak<PetsSlotView> self, uint64_t number) -> engine::Routine {
    while (!HouseFrameHasRoom()) {
      co_await engine::NextFrame();
      // The slot moved on while its pet waited for its frame: nothing is made for it.
      PetsSlotView* waiting = self.get();
      if (!waiting || number != waiting->_loadNumber) co_return;
    }
    co_await PetsResourcesProvider::CreatePetView(s, *forPet, parent);
    // Looked up again after the wait, since this slot view may have been destroyed while the pet
    // view was loading.
    PetsSlotView* view = self.get();
    PetView* made = s->isFailed() ? nullptr : s->result();
    if (s->isFailed()) Logg::LogError("Creating PetView is failed with error: " + s->error());
    // A view that comes back after the slot moved on (another pet, another slot) is not shown.
    if (!view || number != view->_loadNumber || !view->_slot || view->_slot->pet != forPet) {
      // Nothing points to this view yet, so without this it would stay in the slot's place beside
      // the newer pet.
      if (made) engine::SceneObject::Destroy(made->sceneObject());
      co_return;
    }
    if (!made) co_return;
    // From here on DestroyPet can find the view and remove it.
    view->_petView = made;
    made->Initialize(forPet, [self](const std::shared_ptr<Config::Pet>& p, engine::RectTransform* rect) {
      if (auto* v = self.get()) v->OnPetPressed(p, rect);
    });
  }(state, place, pet, weak<PetsSlotView>(), load));
  // The hint is set at once, without waiting for the pet's view, and needs both a temporary pet
  // and the matching tutorial step.
  if (_handHint) _handHint->SetActive(pet->isTemporary && PetsTutorialStep() == Config::TutorialState::temporaryPetTutorial);
}

void PetsSlotView::OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
  // The callback runs first because PetsLocationView answers it by hiding the name titles of all
  // its floors; this slot's title is then switched on below and is the only one left showing.
  if (_onPetPressed) _onPetPressed(pet, rect);
  if (_handHint) _handHint->SetActive(false);
  SetNameTitleActive(true);
}

void PetsSlotView::DestroyPet() {
  // Raised before the early return, so a load still under way, which has no view yet, is cancelled
  // as well.
  ++_loadNumber;
  if (_handHint) _handHint->SetActive(false);
  if (!_petView) return;
  if (_infoBlock) _infoBlock->Clear();
  engine::SceneObject::Destroy(_petView->sceneObject());
  _petView = nullptr;
}

void PetsSlotView::Clear() {
  // Dropping the slot first makes isEmpty true afterwards, which lets UpdateSlotViews bind this
  // place again.
  StopListening();
  DestroyPet();
}

bool PetsSlotView::isEmpty() const { return !_slot || _slot->IsEmpty(); }

void PetsSlotView::SetNameTitleActive(bool active) {
  if (_infoBlock && _infoBlock->nameTitle()) _infoBlock->nameTitle()->SetActive(active);
}

bool PetsSlotView::handHintShown() const { return _handHint && _handHint->isActive(); }

// ---- PetsFloorView

void PetsFloorView::OnCreated() { Bind(); }

void PetsFloorView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Bind runs more than once in a floor's life, so the list is built anew each time.
  _slotViews.clear();
  sceneObject()->FindComponentsInChildren<PetsSlotView>(_slotViews, true);
}

// Each slot view keeps the address of its entry in floor.slots, so that vector must not grow or
// move while the floor is shown.
void PetsFloorView::Initialize(Config::PetFloor& floor, PetPressed onPetPressed, std::weak_ptr<void> owner) {
  Bind();
  SetActive(true);
  LoadBackground(floor.background);
  // A floor of more slots than the template has places shows the places it has.
  if (floor.slots.size() > _slotViews.size())
    Logg::LogError("PetsFloorView: floor " + floor.id + " has " + std::to_string(floor.slots.size()) + " slots for " +
                   std::to_string(_slotViews.size()) + " places");
  // The smaller count keeps both indexes in range: 4 slots with 3 places bind the first 3.
  const size_t count = std::min(floor.slots.size(), _slotViews.size());
  for (size_t i = 0; i < count; ++i) _slotViews[i]->Initialize(&floor.slots[i], onPetPressed, owner);
}

// Names have to match exactly. For an unknown one the error is logged and the picture already
// there stays, which on a pooled floor is the one from its former use.
void PetsFloorView::LoadBackground(const std::string& background) {
  for (const FloorBackground& row : kFloorBackgrounds)
    if (background == row.name) {
      _background = background;
      if (_backgroundImage) _backgroundImage->SetText(row.sprite);
      return;
    }
  Logg::LogError("Can't find FloorBackground image background=" + background);
}

// Only places without a pet are bound again, so pets already standing keep their views and aren't
// loaded a second time.
void PetsFloorView::UpdateSlotViews(Config::PetFloor& floor, PetPressed onPetPressed, std::weak_ptr<void> owner) {
  const size_t count = std::min(floor.slots.size(), _slotViews.size());
  for (size_t i = 0; i < count; ++i)
    if (_slotViews[i]->isEmpty()) _slotViews[i]->Initialize(&floor.slots[i], onPetPressed, owner);
}

void PetsFloorView::SetActive(bool value) { sceneObject()->SetActive(value); }

void PetsFloorView::DisableNameTitles() {
  for (PetsSlotView* slot : _slotViews) slot->SetNameTitleActive(false);
}

// Releases the slots and pets, so a pooled floor no longer follows the old house, but keeps the
// floor object itself for the next one.
void PetsFloorView::MoveToPool() {
  for (PetsSlotView* slot : _slotViews) slot->Clear();
}

// ---- PetsLocationView

void PetsLocationView::OnCreated() { Bind(); }

void PetsLocationView::Bind() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_floorTemplate) _floorTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_floorViewTemplate");
}

// Reaches only the floors waiting in the pool, not those on show.
void PetsLocationView::HideAllElements() {
  for (PetsFloorView* pooled : _floorViewsPool) pooled->SetActive(false);
}

// Takes the floor that has waited longest before making a new one. A pooled floor comes out still
// inactive; PetsFloorView::Initialize switches it on. Null means the template, the container or
// the component is missing, and the caller stops there.
PetsFloorView* PetsLocationView::GetPetFloorItemView() {
  if (!_floorViewsPool.empty()) {
    PetsFloorView* view = _floorViewsPool.front();
    _floorViewsPool.erase(_floorViewsPool.begin());
    return view;
  }
  if (!_floorTemplate || !_content) return nullptr;
  engine::SceneObject* made = engine::Instantiate(_floorTemplate, _content);
  if (!made) return nullptr;
  made->SetActive(true);
  return made->FindComponent<PetsFloorView>();
}

void PetsLocationView::Initialize(Config::PetLocation* location, PetPressed onPetPressed, std::weak_ptr<void> owner) {
  Bind();
  // Ends a build still under way, which would otherwise go on adding the former location's floors.
  // Floors already shown aren't taken down here, so Clear has to come first when another house is
  // to replace them.
  StopMakingFloors();
  HideAllElements();
  _onPetPressed = std::move(onPetPressed);
  if (location) {
    // A house of more floors than a player can climb shows its first ones.
    if (location->floors.size() > kMaxShownFloors)
      Logg::LogError("PetsLocationView: location " + location->id + " has " + std::to_string(location->floors.size()) +
                     " floors; the first " + std::to_string(kMaxShownFloors) + " are shown");
    _pendingLocation = location;
    _pendingOwner = owner;
    // An empty weak pointer looks just like one whose owner has died. This flag keeps them apart,
    // so a location given without an owner is still built.
    _pendingHasOwner = !owner.expired();
    // The bottom floors, those in view, come in this frame; the ones above over the next frames.
    if (MakeFloorsWhileThereIsRoom()) _floorsRoutine = StartRoutine(MakeFloorsRoutine());
  }
  DisableNameTitles();
}

// Returns true while floors remain and the frame's time is used up, which asks the caller to try
// again next frame; false means there is nothing more to do.
bool PetsLocationView::MakeFloorsWhileThereIsRoom() {
  Config::PetLocation* location = _pendingLocation;
  if (!location || (_pendingHasOwner && _pendingOwner.expired())) return false;
  const size_t shown = std::min(location->floors.size(), kMaxShownFloors);
  // The number of floors made is also the index of the next one, so a build resumes where it
  // stopped: with 5 floors and 2 made, it goes on at floors[2].
  while (_floorViews.size() < shown) {
    if (!HouseFrameHasRoom()) return true;
    Config::PetFloor& floor = location->floors[_floorViews.size()];
    PetsFloorView* view = GetPetFloorItemView();
    if (!view) {
      Logg::LogError("PetsLocationView: no floor view to show floor " + floor.id);
      break;
    }
    // The first floor ends up last among the children: the bottom of the house.
    view->sceneObject()->SetSiblingIndex(0);
    view->Initialize(floor, [self = weak<PetsLocationView>()](const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
      if (auto* v = self.get()) v->OnPetPressed(pet, rect);
    }, _pendingOwner);
    // Floors made in later frames come after Initialize has hidden the titles, so each one hides
    // its own here.
    view->DisableNameTitles();
    _floorViews.push_back(view);
  }
  // Also reached when no floor view could be had, so a failed build ends rather than trying again
  // every frame.
  _pendingLocation = nullptr;
  return false;
}

engine::Routine PetsLocationView::MakeFloorsRoutine() {
  // Waits before the first try, because the caller has just used up this frame's time.
  do co_await engine::NextFrame();
  while (MakeFloorsWhileThereIsRoom());
}

void PetsLocationView::StopMakingFloors() {
  StopRoutine(_floorsRoutine);
  _floorsRoutine = {};
  _pendingLocation = nullptr;
  _pendingOwner.reset();
}

bool PetsLocationView::makingFloors() const { return _pendingLocation != nullptr; }

void PetsLocationView::UpdateLocation(Config::PetLocation* location, std::weak_ptr<void> owner) {
  if (!location) return;
  // Covers only the floors made so far; those still to come read the location's slots when they
  // are built.
  const size_t count = std::min(location->floors.size(), _floorViews.size());
  for (size_t i = 0; i < count; ++i) _floorViews[i]->UpdateSlotViews(location->floors[i], _onPetPressed, owner);
}

void PetsLocationView::Clear() {
  // Comes first, so the routine can't add another floor after the list has been emptied.
  StopMakingFloors();
  for (PetsFloorView* view : _floorViews) {
    view->MoveToPool();
    view->SetActive(false);
    _floorViewsPool.push_back(view);
  }
  _floorViews.clear();
}

void PetsLocationView::DisableNameTitles() {
  for (PetsFloorView* view : _floorViews) view->DisableNameTitles();
}

void PetsLocationView::OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect) {
  if (_onPetPressed) _onPetPressed(pet, rect);
  // Hides every title, after which the pressed slot shows its own again once this call returns to
  // it.
  DisableNameTitles();
}

// Finds a pet by its slot's data, so it answers even while the pet's view is still loading. Null
// means that no floor made so far holds the pet.
PetsSlotView* PetsLocationView::FindSlotView(const std::string& petId) const {
  for (PetsFloorView* floor : _floorViews)
    for (PetsSlotView* slot : floor->slotViews())
      if (slot->slot() && slot->slot()->pet && slot->slot()->pet->id == petId) return slot;
  return nullptr;
}

// Registration happens as a side effect of initialising this constant when the program loads; its
// value is not read, hence the attribute.
[[maybe_unused]] const bool kPetsLocationViewsRegistered = [] {
  engine::ComponentRegistry::Register<PetView>("PetView");
  engine::ComponentRegistry::Register<PetNameTitleView>("PetNameTitleView");
  engine::ComponentRegistry::Register<PetInfoBlockView>("PetInfoBlockView");
  engine::ComponentRegistry::Register<PetsSlotView>("PetsSlotView");
  engine::ComponentRegistry::Register<PetsFloorView>("PetsFloorView");
  engine::ComponentRegistry::Register<PetsLocationView>("PetsLocationView");
  return true;
}();

}  // namespace Vorl
