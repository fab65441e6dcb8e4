/*
 * Runs the roulette's playing field: a ring of fruit slots, the chips that choose the bet, the
 * running light of a spin and the hand that hints at the slots. The machine view fills slots and
 * chips from the config once and keeps the chosen amount. A tap on a slot goes to the controller's
 * SetBet, whose callbacks drive that slot's spinner and bet text. The slots panel runs the spin
 * and the hint as two separate routines, which have to be stopped before the panel goes, since
 * both keep touching its slots.
 */
#include "shop/offers/FruitRouletteMachineView.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/reactive/CoroutinesHost.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/TextUtils.h"
#include "net/records/ProductType.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Tween.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "shop/offers/FruitRouletteController.h"
#include "ui/widgets/WidgetParts.h"
#include "data/player/ProductTexts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(FruitRouletteSlotsPanel);
VORL_PART_BINDING(engine::OpacityGroup);

namespace {

using Merovint::Utils::CoroutinesHost;

std::string CoinsIcon() { return Utils::Extensions::ProductToTextWithImages(ProductType::Coins); }

}  // namespace

// ---- Fruit pictures

std::string FruitRouletteFruitData::GetSpriteById(int32_t id) const {
  // An id missing from the table gives an empty sprite name.
  for (const Entry& e : entries)
    if (e.id == id) return e.sprite;
  return {};
}

const FruitRouletteFruitData& FruitRouletteFruitData::Default() {
  static const FruitRouletteFruitData data{{{"emoji:🍒", 1},
                                            {"emoji:🍋", 2},
                                            {"emoji:🍇", 3},
                                            {"emoji:🍉", 4},
                                            {"emoji:🍊", 5},
                                            {"emoji:🍓", 6},
                                            {"emoji:🍏", 7},
                                            {"emoji:🍌", 8},
                                            {"emoji:🍍", 9},
                                            {"emoji:🥝", 10}}};
  return data;
}

// ---- Slot

void FruitRouletteSlotItem::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// Ends in Clear, so binding a slot to new data also drops any bet, light and spinner it showed.
void FruitRouletteSlotItem::Initialize(const Config::FruitRouletteSlotInfo& info) {
  Resolve();
  _info = info;
  // Marks the slot as playable: a spin cannot land on a slot without data, and a tap on one is
  // ignored.
  _hasData = true;
  // The placeholder is replaced by the multiplier, so the fallback pattern with 5 reads "x5".
  if (_multiplyText)
    _multiplyText->SetText(Utils::TextUtils::ReplaceAll(
        Shell::LocalizationData::instance().GetString("ostrel_fruit_roulette_multiply", "x{amount}"), "{amount}",
        std::to_string(info.multiply)));
  if (_fruitImage) _fruitImage->SetSprite(FruitRouletteFruitData::Default().GetSpriteById(info.fruitId));
  Clear();
}

void FruitRouletteSlotItem::Clear() {
  Resolve();
  currentBetValue = 0;
  SetLit(false);
  if (_hasBetFrame) _hasBetFrame->SetActive(false);
  if (_betText) {
    _betText->SetText("");
    _betText->sceneObject()->SetActive(false);
  }
  if (_fruitImage) _fruitImage->SetAlpha(1.0f);
  SetSpinnerActive(false);
}

// Bets on one slot add up: 100 and then 50 shows 150 with the coins icon. It also takes the
// spinner off, so a completed bet needs no separate call for that.
void FruitRouletteSlotItem::AddBet(uint64_t value) {
  Resolve();
  currentBetValue += value;
  if (_betText) {
    _betText->SetMarkup(engine::Markup(CoinsIcon()) + engine::Markup::Plain(std::to_string(currentBetValue)));
    _betText->sceneObject()->SetActive(true);
  }
  if (_hasBetFrame) _hasBetFrame->SetActive(true);
  // The fruit is dimmed to let the bet text stand out over it; Clear restores full opacity.
  if (_fruitImage) _fruitImage->SetAlpha(kBetFruitAlpha);
  SetSpinnerActive(false);
}

void FruitRouletteSlotItem::SetSpinnerActive(bool active) {
  if (_spinner) _spinner->SetActive(active);
}

void FruitRouletteSlotItem::SetLit(bool lit) {
  _lit = lit;
  // The lit look is the prefab's own active background, shown while lit.
  if (_activeBack) _activeBack->SetActive(lit);
}

// A hidden bet text counts as no bet and reads as empty.
std::string FruitRouletteSlotItem::betText() const { return _betText && _betText->sceneObject()->isActive() ? _betText->text() : ""; }
std::string FruitRouletteSlotItem::multiplyText() const { return _multiplyText ? _multiplyText->text() : ""; }
float FruitRouletteSlotItem::fruitAlpha() const { return _fruitImage ? _fruitImage->alpha() : 1.0f; }
bool FruitRouletteSlotItem::betFrameShown() const { return _hasBetFrame && _hasBetFrame->isActive(); }
bool FruitRouletteSlotItem::spinnerShown() const { return _spinner && _spinner->isActive(); }
engine::RectTransform* FruitRouletteSlotItem::rect() const { return engine::RectTransform::Of(sceneObject()); }

// ---- Bet chip

void FruitRouletteBetItem::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

// A chip starts unselected; the machine's SelectBet lights one afterwards.
void FruitRouletteBetItem::Initialize(uint64_t amount) {
  Resolve();
  betAmount = amount;
  if (_amountText) _amountText->SetText(std::to_string(amount));
  SetSelected(false);
}

void FruitRouletteBetItem::SetSelected(bool selected) {
  isSelected = selected;
  if (_outline) _outline->SetActive(selected);
  if (_chipBackground) _chipBackground->SetColor(selected ? engine::Color::FromBytes(255, 201, 64) : engine::Color::FromBytes(92, 52, 150));
  if (_amountText) _amountText->SetColor(selected ? engine::Color::FromBytes(45, 16, 82) : engine::Color::white());
}

// ---- Slots panel

void FruitRouletteSlotsPanel::Resolve() {
  // The slots are collected once, and their order in this list is the order the light runs in.
  // Indexes used by Light and Spin refer to it.
  if (_slots.empty()) sceneObject()->FindComponentsInChildren(_slots, true);
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void FruitRouletteSlotsPanel::OnDestroying() {
  StopSpin();
  StopHandHint();
}

// Keeps at most one slot lit by switching the previous one off first. An index outside the ring,
// such as -1, just leaves it dark, and still counts as a step.
void FruitRouletteSlotsPanel::Light(int index) {
  if (_lit >= 0 && _lit < static_cast<int>(_slots.size())) _slots[_lit]->SetLit(false);
  _lit = index;
  if (index >= 0 && index < static_cast<int>(_slots.size())) _slots[index]->SetLit(true);
  ++_lightCount;
}

void FruitRouletteSlotsPanel::OnStartSpin(int roundSec, int fruitId) {
  Resolve();
  // A spin still running would light slots alongside the new one.
  StopSpin();
  _lightCount = 0;
  int target = -1;
  for (size_t i = 0; i < _slots.size(); ++i)
    if (_slots[i]->hasData() && _slots[i]->fruitId() == fruitId) {
      target = static_cast<int>(i);
      break;
    }
  // A winning fruit that no slot shows cannot be landed on: the ring stays unlit.
  if (target < 0) {
    Light(-1);
    return;
  }
  _spinRoutine = CoroutinesHost::StartCoroutine(Spin(roundSec, target));
}

// Stops the light where it is: the slot lit last stays lit until ClearSlots or the next Light.
void FruitRouletteSlotsPanel::StopSpin() {
  CoroutinesHost::StopCoroutine(_spinRoutine);
  _spinRoutine = {};
}

// Runs whole fast laps while more than 2.5 seconds remain, then spreads the rest evenly over one
// more lap and the way to the target. With 3 seconds, 20 slots and target 5 there is no fast lap:
// left is 2.5, the step 2.5 / 25 = 0.1, the lap takes 2 seconds and slots 0 to 4 another 0.5, so
// the target lights half a second before the round ends.
engine::Routine FruitRouletteSlotsPanel::Spin(int roundSec, int target) {
  const int count = static_cast<int>(_slots.size());
  float left = static_cast<float>(roundSec) - 0.5f;
  while (left > 2.5f) {
    for (int i = 0; i < count; ++i) {
      Light(i);
      co_await engine::WaitSeconds(kFastStep);
    }
    left -= kFastStep * static_cast<float>(count);
  }
  // The last fast lap may take left below zero, as may a round of 0 seconds; the clamp turns that
  // into steps without delay. The divisor is at least 1, because a target was found among the
  // slots.
  const float step = std::max(0.0f, left) / static_cast<float>(count + target);
  for (int i = 0; i < count; ++i) {
    Light(i);
    co_await engine::WaitSeconds(step);
  }
  for (int i = 0; i < target; ++i) {
    Light(i);
    co_await engine::WaitSeconds(step);
  }
  Light(target);
  // The routine is over, so its handle is dropped and a later StopSpin has nothing to stop.
  _spinRoutine = {};
}

void FruitRouletteSlotsPanel::OnStartHandHint() {
  Resolve();
  StopHandHint();
  // The routine relies on this check: with no slots, back() would be undefined and its endless
  // loop would never reach a wait.
  if (!_handHint || _slots.empty()) return;
  _hintRoutine = CoroutinesHost::StartCoroutine(HandHint());
}

void FruitRouletteSlotsPanel::StopHandHint() {
  CoroutinesHost::StopCoroutine(_hintRoutine);
  _hintRoutine = {};
  if (_handHint) {
    // The move runs apart from the routine, so stopping the routine alone would leave the hand
    // travelling.
    engine::Tweens::Kill(engine::RectTransform::Of(_handHint));
    _handHint->SetActive(false);
  }
}

bool FruitRouletteSlotsPanel::handHintShown() const { return _handHint && _handHint->isActive(); }

// Has no end of its own and goes round the ring until StopHandHint. The hand starts hidden on the
// last slot and appears after the first wait, so its first move leads from the last slot to the
// first, like on every later lap.
engine::Routine FruitRouletteSlotsPanel::HandHint() {
  auto* hand = engine::RectTransform::Of(_handHint);
  _handHint->SetActive(false);
  if (hand && _slots.back()->rect()) hand->SetPosition(_slots.back()->rect()->position());
  for (;;) {
    for (FruitRouletteSlotItem* slot : _slots) {
      co_await engine::WaitSeconds(kHintWait);
      _handHint->SetActive(true);
      if (hand && slot->rect()) engine::Tweens::MoveWorld(hand, slot->rect()->position(), kHintMove);
    }
  }
}

// ---- Machine

void FruitRouletteMachineView::Resolve() {
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
  if (_bets.empty()) root->FindComponentsInChildren(_bets, true);
}

void FruitRouletteMachineView::OnDestroying() { Clear(); }

// The controller is taken over on each call, but slots and chips are set up on the first one
// alone; repeating that would wipe the bets shown and reset the chosen chip.
void FruitRouletteMachineView::Initialize(const Config::FruitRouletteConfig& config, FruitRouletteController* controller) {
  Resolve();
  // Fills the panel's slot list, which the loop below reads.
  if (_slotsPanel) _slotsPanel->Resolve();
  _controller = controller;
  if (initialized) return;
  initialized = true;
  if (_slotsPanel) {
    const auto& slots = _slotsPanel->slots();
    std::weak_ptr<char> life = _life;
    // Entries beyond the ring are left out; slots beyond the list keep no data.
    for (size_t i = 0; i < slots.size() && i < config.slotInfoList.size(); ++i) {
      slots[i]->Initialize(config.slotInfoList[i]);
      // Named by their fruit, so that a scripted tap finds one among the ring's like slots.
      slots[i]->sceneObject()->SetName("rouletteSlot" + std::to_string(config.slotInfoList[i].fruitId));
      // The handler captures this, so it checks the view's life token first and does nothing once
      // the view is gone.
      slots[i]->onPressed = [this, life](FruitRouletteSlotItem& slot) {
        if (!life.expired()) OnSlotPressed(slot);
      };
    }
  }
  InitializeBets(config.betInfoList);
}

// Matches chips to amounts by position and hides the chips left over. With four chips and the
// amounts 100, 50 and 500, the fourth is hidden and 50 is preselected as the smallest.
void FruitRouletteMachineView::InitializeBets(const std::vector<Config::FruitRouletteBetInfo>& bets) {
  std::weak_ptr<char> life = _life;
  FruitRouletteBetItem* smallest = nullptr;
  for (size_t i = 0; i < _bets.size(); ++i) {
    FruitRouletteBetItem* chip = _bets[i];
    const bool has = i < bets.size();
    chip->sceneObject()->SetActive(has);
    if (!has) continue;
    chip->Initialize(bets[i].betAmount);
    chip->sceneObject()->SetName("rouletteChip" + std::to_string(bets[i].betAmount));
    chip->onPressed = [this, life](uint64_t amount) {
      if (life.expired()) return;
      SelectBet(amount);
      // Reported here and not in SelectBet, so the preselection at setup is not counted as a
      // button click.
      Statistic::Send(LogKeys::fruitRouletteButtonClick, "bet", std::to_string(amount));
    };
    if (!smallest || chip->betAmount < smallest->betAmount) smallest = chip;
  }
  if (smallest) SelectBet(smallest->betAmount);
}

void FruitRouletteMachineView::SelectBet(uint64_t amount) {
  bool chosen = false;
  for (FruitRouletteBetItem* chip : _bets) {
    // Only the first chip of an amount lights up, even when two carry the same amount.
    const bool on = !chosen && chip->sceneObject()->isActive() && chip->betAmount == amount;
    chip->SetSelected(on);
    chosen = chosen || on;
  }
  // Taken even when no visible chip carries the amount; no chip is lit then.
  currentBet = amount;
}

// Without a controller, slot data or a chosen amount the tap has no effect and is not reported.
void FruitRouletteMachineView::OnSlotPressed(FruitRouletteSlotItem& slot) {
  if (!_controller || !slot.hasData() || currentBet == 0) return;
  // Copied because the player may pick another chip before the bet completes; the slot must then
  // show the amount this tap placed.
  const uint64_t amount = currentBet;
  FruitRouletteLocalBet bet{slot.slotId(), amount, slot.fruitId()};
  // The callbacks may run after the slot is destroyed, so they hold it weakly and skip it when it
  // is gone.
  engine::Weak<FruitRouletteSlotItem> target = slot.weak<FruitRouletteSlotItem>();
  // The callbacks come in the order complete, error, prepare. Prepare turns the spinner on; the
  // other two turn it off, the first through AddBet.
  _controller->SetBet(
      bet,
      [target, amount] {
        if (auto* s = target.get()) s->AddBet(amount);
      },
      [target] {
        if (auto* s = target.get()) s->SetSpinnerActive(false);
      },
      [target] {
        if (auto* s = target.get()) s->SetSpinnerActive(true);
      });
  // Counts the tap itself, whatever becomes of the bet.
  Statistic::Send(LogKeys::fruitRouletteButtonClick, 0, "slot", std::to_string(amount), std::to_string(slot.fruitId()));
}

void FruitRouletteMachineView::SetInteractable(bool value) {
  if (_interactiveGroup) _interactiveGroup->SetInteractable(value);
}

// A prefab without the group cannot be blocked, so it reports as interactable.
bool FruitRouletteMachineView::interactable() const { return !_interactiveGroup || _interactiveGroup->interactable(); }

// With clearBetInfo the slots lose their bets as well; without it just the lights go out and the
// bets stay on show.
void FruitRouletteMachineView::ClearSlots(bool clearBetInfo) {
  if (!_slotsPanel) return;
  for (FruitRouletteSlotItem* slot : _slotsPanel->slots()) {
    if (clearBetInfo) slot->Clear();
    else slot->SetLit(false);
  }
}

void FruitRouletteMachineView::StartSpin(int roundSec, int winFruitId) {
  if (_slotsPanel) _slotsPanel->OnStartSpin(roundSec, winFruitId);
}

void FruitRouletteMachineView::ShowHandHint() {
  if (_slotsPanel) _slotsPanel->OnStartHandHint();
}

void FruitRouletteMachineView::HideHandHint() {
  if (_slotsPanel) _slotsPanel->StopHandHint();
}

// Stops both routines and leaves the bets and lights as they are. Destruction goes through here
// too.
void FruitRouletteMachineView::Clear() {
  if (!_slotsPanel) return;
  _slotsPanel->StopHandHint();
  _slotsPanel->StopSpin();
}

// Adds up what the slots show. A slot's value grows in AddBet, which runs on completion, so a bet
// still waiting is not in the sum.
uint64_t FruitRouletteMachineView::betSum() const {
  uint64_t sum = 0;
  if (_slotsPanel)
    for (const FruitRouletteSlotItem* slot : _slotsPanel->slots()) sum += slot->currentBetValue;
  return sum;
}

}  // namespace Vorl

namespace {
// Registers the components by name during static initialization, as a side effect of setting the
// constant.
[[maybe_unused]] const bool kFruitRouletteMachineRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FruitRouletteSlotItem>("FruitRouletteSlotItem");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteBetItem>("FruitRouletteBetItem");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteSlotsPanel>("FruitRouletteSlotsPanel");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteMachineView>("FruitRouletteMachineView");
  return true;
}();
}  // namespace
