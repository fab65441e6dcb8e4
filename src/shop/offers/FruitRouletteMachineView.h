#pragma once
// The roulette's machine: a ring of fruit slots with their multipliers and the player's bets on
// them, the bet chips below, the lap of lights that runs to the server's winning fruit, and the
// hand that shows a new player where to tap.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "net/records/FruitRouletteRecords.h"
#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl {

class FruitRouletteController;

// The fruit pictures by fruit id (design assets; emoji stand in for the pictures).
class FruitRouletteFruitData {
 public:
  struct Entry {
    std::string sprite;
    int32_t id = 0;
  };
  std::vector<Entry> entries;
  // The first entry's sprite with that id, or none.
  std::string GetSpriteById(int32_t id) const;
  static const FruitRouletteFruitData& Default();
};

// One fruit slot of the ring.
class FruitRouletteSlotItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  static constexpr float kBetFruitAlpha = 0.35f;
  void Initialize(const Config::FruitRouletteSlotInfo& info);
  // Back to no bet: value 0, default look, no bet frame or text, the fruit opaque, no spinner.
  void Clear();
  // The confirmed bet `value` added to the slot.
  void AddBet(uint64_t value);
  void SetSpinnerActive(bool active);
  // The lap of lights: the active sprite while lit.
  void SetLit(bool lit);

  uint32_t slotId() const { return _info.id; }
  int32_t fruitId() const { return _info.fruitId; }
  bool hasData() const { return _hasData; }
  uint64_t currentBetValue = 0;
  bool isLit() const { return _lit; }
  std::string betText() const;
  std::string multiplyText() const;
  float fruitAlpha() const;
  bool betFrameShown() const;
  bool spinnerShown() const;
  engine::RectTransform* rect() const;

  std::function<void(FruitRouletteSlotItem&)> onPressed;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  Config::FruitRouletteSlotInfo _info;
  bool _hasData = false;
  bool _lit = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _betText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _multiplyText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _fruitImage);
  VORL_OPTIONAL_PART(engine::SceneObject, _spinner);
  VORL_OPTIONAL_PART(engine::SceneObject, _activeBack);
  VORL_OPTIONAL_PART(engine::SceneObject, _hasBetFrame);
  VORL_OPTIONAL_BUTTON(_button, Pressed());
  void Pressed() {
    if (onPressed) onPressed(*this);
  }
};

// One bet chip.
class FruitRouletteBetItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void Initialize(uint64_t betAmount);
  void SetSelected(bool selected);
  uint64_t betAmount = 0;
  bool isSelected = false;
  std::function<void(uint64_t)> onPressed;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _amountText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _chipBackground);
  VORL_OPTIONAL_PART(engine::SceneObject, _outline);
  VORL_OPTIONAL_BUTTON(_button, Pressed());
  void Pressed() {
    if (onPressed) onPressed(betAmount);
  }
};

// The ring of slots, the lap of lights and the hand hint.
class FruitRouletteSlotsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  friend class FruitRouletteMachineView;
  static constexpr float kFastStep = 0.1f;
  static constexpr float kHintWait = 1.5f;
  static constexpr float kHintMove = 0.5f;

  const std::vector<FruitRouletteSlotItem*>& slots() const { return _slots; }
  // The lap of lights to the first slot showing `fruitId`, ending when the spin does.
  void OnStartSpin(int roundSec, int fruitId);
  void StopSpin();
  void OnStartHandHint();
  void StopHandHint();
  // The slot lit now (-1 for none), and how many times a slot was lit since the spin began.
  int litIndex() const { return _lit; }
  int lightCount() const { return _lightCount; }
  bool handHintShown() const;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();
  void OnDestroying() override;

 private:
  void Light(int index);
  engine::Routine Spin(int roundSec, int target);
  engine::Routine HandHint();
  std::vector<FruitRouletteSlotItem*> _slots;
  VORL_OPTIONAL_PART(engine::SceneObject, _handHint);
  engine::RoutineHandle _spinRoutine;
  engine::RoutineHandle _hintRoutine;
  int _lit = -1;
  int _lightCount = 0;
};

class FruitRouletteMachineView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  friend class FruitRoulettePanel;
  // Once per panel: the slots from the slot list, the chips from the bet list.
  void Initialize(const Config::FruitRouletteConfig& config, FruitRouletteController* controller);
  void InitializeBets(const std::vector<Config::FruitRouletteBetInfo>& bets);
  void SetInteractable(bool interactable);
  bool interactable() const;
  void ClearSlots(bool clearBetInfo);
  void StartSpin(int roundSec, int winFruitId);
  void ShowHandHint();
  void HideHandHint();
  void Clear();
  // The chip chosen.
  void SelectBet(uint64_t amount);
  // A tap on a slot: one bet of the chosen chip's amount.
  void OnSlotPressed(FruitRouletteSlotItem& slot);

  uint64_t currentBet = 0;
  bool initialized = false;
  // The sum of the slots' bets.
  uint64_t betSum() const;
  FruitRouletteSlotsPanel* slotsPanel() const { return _slotsPanel; }
  const std::vector<FruitRouletteBetItem*>& bets() const { return _bets; }

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();
  void OnDestroying() override;

 private:
  VORL_DECLARED_OPTIONAL_PART(FruitRouletteSlotsPanel, _slotsPanel);
  std::vector<FruitRouletteBetItem*> _bets;
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _interactiveGroup);
  FruitRouletteController* _controller = nullptr;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
