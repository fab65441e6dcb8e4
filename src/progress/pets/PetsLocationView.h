#pragma once
// A pets location drawn as a house: floors from the bottom up, each with its background and a
// fixed set of slot places; an occupied slot shows the pet's view with its name title and feed
// mark. A pet with something to collect glows; a full pet shows the feed mark.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/OutlineGlow.h"
#include "engine/ui/UiElements.h"
#include "progress/pets/PetsSpriteChanger.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Image;
class RectTransform;
class SkeletonAnimation;
class Text;
}  // namespace engine

namespace Vorl {

class PetsSpriteChanger;
namespace Config {
struct Pet;
struct PetFloor;
struct PetLocation;
struct PetLocationSlot;
}  // namespace Config

using PetPressed = std::function<void(const std::shared_ptr<Config::Pet>&, engine::RectTransform*)>;

// A pet's picture: the skeleton when the pet's kind has one, its still picture otherwise, with
// the glow that blinks while the pet has something to collect.
class PetView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float AnimationDuration = 1.0f;
  static constexpr float DefaultOutline = 0;
  static constexpr float GlowOutline = 8;

  ~PetView() override;
  void Initialize(std::shared_ptr<Config::Pet> pet, PetPressed onPressed);
  void OnPetPressed();
  void CheckGlow();
  const std::shared_ptr<Config::Pet>& pet() const { return _pet; }
  // Whether the blinking runs, and the outline it shows now.
  bool glowing() const { return _glowRoutine.IsRunning(); }
  float outlineWidth() const { return _outline; }
  engine::OutlineGlow* glowMaterial() const { return _glowMaterial; }

 protected:
  void OnCreated() override;
  void OnDestroying() override;

 private:
  void Bind();
  void SetOutline(float width);
  void StopListening();
  engine::Routine GlowRoutine();

  VORL_OPTIONAL_PART(engine::SceneObject, _animationStartRectTransform);
  // The skeleton's object; its animation is looked up where the type is complete.
  VORL_OPTIONAL_PART(engine::SceneObject, _skeleton);
  VORL_OPTIONAL_PART(engine::Text, _picture);
  // The glowing outline of the pet's picture: one per view, its width set by the blinking.
  VORL_OPTIONAL_PART(engine::OutlineGlow, _glowMaterial);
  VORL_OPTIONAL_BUTTON(_petButton, OnPetPressed());
  std::shared_ptr<Config::Pet> _pet;
  PetPressed _onPressed;
  uint64_t _stateSubscription = 0;
  engine::RoutineHandle _glowRoutine;
  float _outline = DefaultOutline;
};

class PetNameTitleView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(const std::string& petName);
  void SetActive(bool isActive);
  void Clear();
  engine::Text* text() const { return nameText; }

 protected:
  void OnCreated() override { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

 private:
  VORL_OPTIONAL_PART(engine::Text, nameText);
};

// The name title and feed mark of a slot.
class PetInfoBlockView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~PetInfoBlockView() override;
  void Initialize(const std::shared_ptr<Config::Pet>& pet);
  void Clear();
  void CheckFeedIcon();
  PetNameTitleView* nameTitle() const { return _nameTitle; }
  bool feedIconShown() const;

 protected:
  void OnCreated() override;
  void OnShown() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::SceneObject, _feedIcon);
  VORL_OPTIONAL_PART(PetsSpriteChanger, _feedIconSpriteChanger);
  VORL_OPTIONAL_PART(PetNameTitleView, _nameTitle);
  std::shared_ptr<Config::Pet> _pet;
  uint64_t _stateSubscription = 0;
};

class PetsSlotView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  ~PetsSlotView() override;
  // `owner` holds the record the slot lives in: a slot whose record is gone is not touched.
  void Initialize(Config::PetLocationSlot* slot, PetPressed onPetPressed, std::weak_ptr<void> owner);
  void OnSlotChanged(Config::PetLocationSlot* slot);
  void OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect);
  void DestroyPet();
  void Clear();
  bool isEmpty() const;
  void SetNameTitleActive(bool active);
  PetView* petView() const { return _petView; }
  PetInfoBlockView* infoBlock() const { return _infoBlock; }
  Config::PetLocationSlot* slot() const { return _slot; }
  bool handHintShown() const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  void StopListening();
  VORL_OPTIONAL_PART(engine::SceneObject, _rectTransform);
  VORL_OPTIONAL_PART(engine::SceneObject, _handHint);
  VORL_OPTIONAL_PART(PetInfoBlockView, _infoBlock);
  PetView* _petView = nullptr;
  Config::PetLocationSlot* _slot = nullptr;
  std::weak_ptr<void> _slotOwner;
  uint64_t _slotSubscription = 0;
  PetPressed _onPetPressed;
  // Raised at every new pet view asked for: a view made for an earlier pet is dropped.
  uint64_t _loadNumber = 0;
};

class PetsFloorView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(Config::PetFloor& floor, PetPressed onPetPressed, std::weak_ptr<void> owner);
  void LoadBackground(const std::string& background);
  void UpdateSlotViews(Config::PetFloor& floor, PetPressed onPetPressed, std::weak_ptr<void> owner);
  void SetActive(bool value);
  void DisableNameTitles();
  void MoveToPool();
  const std::vector<PetsSlotView*>& slotViews() const { return _slotViews; }
  const std::string& backgroundShown() const { return _background; }

 protected:
  void OnCreated() override;

 private:
  void Bind();
  VORL_OPTIONAL_PART(engine::Text, _backgroundImage);
  std::vector<PetsSlotView*> _slotViews;
  std::string _background;
};

class PetsLocationView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr size_t kMaxShownFloors = 64;
  // `owner` holds the record the location lives in.
  void Initialize(Config::PetLocation* location, PetPressed onPetPressed, std::weak_ptr<void> owner);
  void UpdateLocation(Config::PetLocation* location, std::weak_ptr<void> owner);
  void Clear();
  void DisableNameTitles();
  void OnPetPressed(const std::shared_ptr<Config::Pet>& pet, engine::RectTransform* rect);
  const std::vector<PetsFloorView*>& floorViews() const { return _floorViews; }
  // Whether floors of the location are still to be made (they come over the next frames).
  bool makingFloors() const;
  // The slot view that shows the pet with that id, or none.
  PetsSlotView* FindSlotView(const std::string& petId) const;

 protected:
  void OnCreated() override;

 private:
  void Bind();
  PetsFloorView* GetPetFloorItemView();
  // Every floor view waiting in the pool is hidden.
  void HideAllElements();
  // Makes the next floors while this frame has room; true when some are left for later frames.
  bool MakeFloorsWhileThereIsRoom();
  engine::Routine MakeFloorsRoutine();
  void StopMakingFloors();
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  engine::SceneObject* _floorTemplate = nullptr;
  std::vector<PetsFloorView*> _floorViewsPool;
  std::vector<PetsFloorView*> _floorViews;
  PetPressed _onPetPressed;
  Config::PetLocation* _pendingLocation = nullptr;
  std::weak_ptr<void> _pendingOwner;
  bool _pendingHasOwner = false;
  engine::RoutineHandle _floorsRoutine;
};

}  // namespace Vorl
