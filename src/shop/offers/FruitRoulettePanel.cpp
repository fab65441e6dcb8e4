/*
 * Drives the roulette panel from a room snapshot and from the round events that follow it. SetData
 * fills the whole panel from one snapshot and enters the phase it finds, and Show registers the
 * panel with the controller, whose callbacks then move it through bet, spin and reward until Hide
 * unregisters it. Initialize has to come first, since the config it stores decides whether the
 * jackpots show and what bet sum lights the grand one. The smaller views look their parts up again
 * whenever they are given a value, so they can be filled before the prefab is complete. The round
 * number kept from the last bet phase tells a reopening from a new round.
 */
#include "shop/offers/FruitRoulettePanel.h"

#include <algorithm>

#include "analytics/LogKeys.h"
#include "analytics/Statistic.h"
#include "app/shell/LocalizationData.h"
#include "core/utils/common/Extensions.h"
#include "core/utils/text/TextUtils.h"
#include "data/player/PlayerStatsReadOnly.h"
#include "net/records/ProductType.h"
#include "engine/ui/Markup.h"
#include "engine/ui/Prefab.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "net/records/ChannelSnapshotRecords.h"
#include "shop/offers/FruitRouletteMachineView.h"
#include "ui/framework/Openers.h"
#include "ui/widgets/player/PlayerView.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/DigitalClock.h"
#include "ui/widgets/timers/Countdowns.h"
#include "data/player/ProductTexts.h"
#include "ui/framework/DeclaredPartsBinding.h"

namespace Vorl {
VORL_PART_BINDING(engine::Image);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(engine::OpacityGroup);

namespace {

// The second argument is the English text passed along with the key.
std::string FruitRoulettePanelLoc(const std::string& key, const std::string& text) {
  return Shell::LocalizationData::instance().GetString(key, text);
}

// The number goes in as plain text, while the product text is read as markup so that its icon can
// show.
engine::Markup CoinsAmount(uint64_t amount) {
  return engine::Markup(Utils::Extensions::ProductToTextWithImages(ProductType::Coins)) +
         engine::Markup::Plain(" " + std::to_string(amount));
}

// Gives null when the root, the named child or the component is absent, so callers can store the
// result as it is and try again on a later Resolve.
template <class T>
T* FindIn(engine::SceneObject* root, const char* name) {
  engine::SceneObject* o = root ? root->FindChild(name) : nullptr;
  return o ? o->FindComponent<T>() : nullptr;
}

// The listener holds only a weak reference to the owner's token. A click that arrives after the
// owner is gone finds the token expired and does not run the action, which captures the owner's
// raw pointer. A null button is skipped, as the parts are optional.
void OnClick(engine::Button* button, const std::weak_ptr<char>& life, std::function<void()> action) {
  if (!button) return;
  button->onClick.AddListener([life, action = std::move(action)] {
    if (!life.expired()) action();
  });
}

}  // namespace

// ---- Status

void FruitRouletteStatusPanel::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  // Looked up by hand rather than through the declared parts, and only while still null, so
  // repeated calls cost nothing once the timer is found.
  if (!_timer) _timer = FindIn<Widgets::SecondsCountdownTimer>(sceneObject(), "_timer");
}

std::string FruitRouletteStatusPanel::StatusTextFor(FruitRouletteRoundStateEnum state) {
  switch (state) {
    case FruitRouletteRoundStateEnum::Bet: return FruitRoulettePanelLoc("ostrel_fruit_roulette_round_state_choose", "Choose:");
    case FruitRouletteRoundStateEnum::Spin: return FruitRoulettePanelLoc("ostrel_fruit_roulette_round_state_lottery", "Lottery:");
    // An unknown state shares the waiting text with the reward phase.
    case FruitRouletteRoundStateEnum::Unknown:
    case FruitRouletteRoundStateEnum::Reward: return FruitRoulettePanelLoc("ostrel_fruit_roulette_round_state_wait", "Wait:");
  }
  // Reached only by a value outside the enum, such as a number cast to it; the status is then
  // empty.
  return {};
}

void FruitRouletteStatusPanel::SetState(FruitRouletteRoundStateEnum state, int seconds) {
  Resolve();
  if (_statusText) _statusText->SetText(StatusTextFor(state));
  if (_timer) _timer->SetTime(seconds);
}

std::string FruitRouletteStatusPanel::statusText() const { return _statusText ? _statusText->text() : ""; }

// ---- Coins won today and the balance

void FruitRouletteWinTodayPanel::Resolve() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void FruitRouletteWinTodayPanel::SetValue(uint64_t amount) {
  Resolve();
  if (_valueText) _valueText->SetMarkup(CoinsAmount(amount));
}

std::string FruitRouletteWinTodayPanel::valueText() const { return _valueText ? _valueText->text() : ""; }

// Shows the present balance at once, then follows its changes. The subscription id doubles as a
// flag, with 0 for none, so being shown twice in a row does not add a second listener.
void BalancePanel::OnShown() {
  Resolve();
  auto player = UI::PlayerView();
  if (!player) return;
  SetValue(player->money());
  if (!_subscription)
    _subscription = player->onMoneyChanged().Add({this, &BalancePanel::OnMoneyChanged});
}

void BalancePanel::OnMoneyChanged(const uint64_t& money) { SetValue(money); }

void BalancePanel::OnHidden() {
  if (auto player = UI::PlayerView(); player && _subscription) player->onMoneyChanged().RemoveRegistration(_subscription);
  // Reset even when the player is already gone, so that the next OnShown subscribes afresh.
  _subscription = 0;
}

// ---- Last wins

void FruitRouletteLastWinItem::Resolve() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

void FruitRouletteLastWinItem::SetFruit(int32_t id) {
  // Stored before the image is touched, so shownFruits reports the fruit even if the item has no
  // picture part.
  fruitId = id;
  Resolve();
  if (_fruitImage) _fruitImage->SetSprite(FruitRouletteFruitData::Default().GetSpriteById(id));
}

void FruitRouletteLastWinsPanel::Resolve() {
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  if (!_itemTemplate) _itemTemplate = engine::Prefabs::FindTemplate(sceneObject(), "_itemTemplate");
}

// Items are switched off and handed to the pool rather than destroyed. An item is in either _shown
// or _pool, never both, and Add relies on this when it takes one for reuse.
void FruitRouletteLastWinsPanel::HideAll() {
  for (FruitRouletteLastWinItem* item : _shown) {
    item->sceneObject()->SetActive(false);
    _pool.push_back(item);
  }
  _shown.clear();
}

// Replaces the whole list. Each Add puts its fruit in front, so wins 3, 5, 2 end up shown as 2, 5,
// 3.
void FruitRouletteLastWinsPanel::SetWins(const std::vector<int32_t>& wins) {
  Resolve();
  HideAll();
  for (int32_t fruit : wins) Add(fruit);
}

// Takes an item from the pool first and makes one from the template only when the pool is empty.
// With neither a pooled item nor a template, the win is silently left out.
void FruitRouletteLastWinsPanel::Add(int32_t fruitId) {
  Resolve();
  FruitRouletteLastWinItem* item = nullptr;
  if (!_pool.empty()) {
    item = _pool.back();
    _pool.pop_back();
  } else if (_itemTemplate) {
    // Without a content part the item is placed directly under the panel.
    engine::SceneObject* made = engine::Instantiate(_itemTemplate, _itemsContent ? _itemsContent.get() : sceneObject());
    item = made ? made->FindComponent<FruitRouletteLastWinItem>() : nullptr;
    // A template that lacks the item component still works, because the component is added to the
    // copy.
    if (made && !item) item = made->MakeComponent<FruitRouletteLastWinItem>();
  }
  if (!item) return;
  item->sceneObject()->SetActive(true);
  item->SetFruit(fruitId);
  // A reused item keeps the place among its siblings from its last use, so it is placed anew every
  // time, in step with the insertion at the front of _shown.
  item->sceneObject()->MoveToBack();
  _shown.insert(_shown.begin(), item);
}

std::vector<int32_t> FruitRouletteLastWinsPanel::shownFruits() const {
  std::vector<int32_t> out;
  for (const FruitRouletteLastWinItem* item : _shown) out.push_back(item->fruitId);
  return out;
}

// ---- Jackpots

void FruitRouletteJackpotView::Resolve() { BindDeclaredParts(engine::TemplateParts(sceneObject())); }

// The handle is also emptied, so killing again, as SetJackpot and OnDestroying may do, has nothing
// left to act on.
void FruitRouletteJackpotView::Kill() {
  _tween.Kill();
  _tween = {};
}

void FruitRouletteJackpotView::ShowValue() {
  if (_valueText) _valueText->SetMarkup(engine::Markup(":coins: ") + engine::Markup::Plain(std::to_string(currentValue)));
}

std::string FruitRouletteJackpotView::valueText() const { return _valueText ? _valueText->text() : ""; }

// Moves the counter from the value now shown to the jackpot's end value over the given seconds.
// Calling it again in the same round keeps the number on screen and only restarts the run from
// there, so a snapshot on reopening causes no jump.
void FruitRouletteJackpotView::SetJackpot(const Config::FruitRouletteJackpot& jackpot, float seconds, engine::Ease curve,
                                          uint64_t round) {
  // A jackpot that was won starts again below the counter: count from zero.
  if (jackpot.animationEndValue < endValue) {
    currentValue = 0;
    endValue = 0;
  }
  // The begin value is taken only on the first call or in a new round, and only if it is not below
  // the number shown. A counter at 1050 given a begin of 1000 stays at 1050. After a win, with the
  // old end 5000 and the new range 1000 to 1200, the value was just zeroed, so a new round starts
  // at 1000 while the same round starts at 0.
  if ((!_hasRound || round != roundNumber) && jackpot.animationBeginValue >= currentValue) currentValue = jackpot.animationBeginValue;
  endValue = jackpot.animationEndValue;
  time = seconds;
  ease = curve;
  Resolve();
  roundNumber = round;
  _hasRound = true;
  ShowValue();
  // The old run has to stop before a new one starts, and also before the early return below, or it
  // would go on writing values towards its old end.
  Kill();
  // Nothing is left to count, and the number has already been drawn above.
  if (currentValue >= endValue) return;
  const double from = static_cast<double>(currentValue);
  const double to = static_cast<double>(endValue);
  auto life = std::weak_ptr<void>(lifeToken());
  // The run goes from 0 to 1 and the value is worked out in double, since a float could not hold
  // large coin counts exactly. From 1000 to 1200, an eased t of 0.25 shows 1050; fractions are cut
  // off.
  _tween = engine::Tweens::Value(0.0f, 1.0f, std::max(0.0f, time), [this, life, from, to](float t) {
                 if (life.expired()) return;
                 currentValue = static_cast<uint64_t>(from + (to - from) * static_cast<double>(t));
                 ShowValue();
               })
               .SetEase(ease)
               .SetLink(this);
}

// Resolve is not virtual: the base's SetJackpot calls the base version, while the methods of this
// class call this one. The explicit base call keeps the value text bound for both.
void FruitRouletteJackpotStatesView::Resolve() {
  FruitRouletteJackpotView::Resolve();
  engine::SceneObject* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void FruitRouletteJackpotStatesView::SetActiveState(bool active) {
  Resolve();
  _active = active;
  if (_activeBack) _activeBack->SetActive(active);
  if (_valueText) _valueText->SetColor(active ? engine::Color::white() : engine::Color::FromBytes(255, 214, 102));
}

// The amount is put in after the text is looked up, so a translation can place {amount} wherever
// its grammar needs. Without a config the placeholder is replaced by nothing.
std::string FruitRouletteJackpotStatesView::HintText(uint64_t minValue, bool hasConfig) {
  return Utils::TextUtils::ReplaceAll(
      FruitRoulettePanelLoc("ostrel_fruit_roulette_jackpot_hint",
          "Winning the rounds gives you the opportunity to win the jackpot!\n\n Participate in the Grand Jackpot with a bet "
          "greater than {amount}."),
      "{amount}", hasConfig ? std::to_string(minValue) : "");
}

void FruitRouletteJackpotStatesView::ShowHint(uint64_t minValue, bool hasConfig) {
  Resolve();
  if (_hintText) _hintText->SetText(HintText(minValue, hasConfig));
  // A toggle: the same button opens the hint and closes it again. The text is set on both taps.
  if (_hintPopup) _hintPopup->SetActive(!_hintPopup->isActive());
}

void FruitRouletteJackpotPanel::Resolve() {
  if (!_minor) _minor = FindIn<FruitRouletteJackpotView>(sceneObject(), "_minor");
  if (!_grand) _grand = FindIn<FruitRouletteJackpotStatesView>(sceneObject(), "_grand");
}

// Adds the lengths of the two other phases to what is left of this one, so that a counter runs
// until the present phase would come round to its end again. With 12 seconds left to bet, a spin
// of 8 and a result of 5, it runs for 25 seconds. Without timers, or in an unknown state, only the
// time left is used.
float FruitRouletteJackpotPanel::AnimationTime(FruitRouletteRoundStateEnum state, int timeLeft,
                                               const Config::FruitRouletteTimerInfo* timers) {
  const float left = static_cast<float>(timeLeft);
  if (!timers) return left;
  switch (state) {
    case FruitRouletteRoundStateEnum::Bet: return left + static_cast<float>(timers->result + timers->spin);
    case FruitRouletteRoundStateEnum::Spin: return left + static_cast<float>(timers->bet + timers->result);
    case FruitRouletteRoundStateEnum::Reward: return left + static_cast<float>(timers->bet + timers->spin);
    case FruitRouletteRoundStateEnum::Unknown: return left;
  }
  return left;
}

void FruitRouletteJackpotPanel::SetJackpot(FruitRouletteRoundStateEnum state, int timeLeft, uint64_t round,
                                           const std::vector<Config::FruitRouletteJackpot>& jackpots) {
  Resolve();
  // The panel's config is set by FruitRoulettePanel::Initialize; until then the jackpots stay
  // hidden whatever the server sends.
  if (jackpots.empty() || !config || !config->isJackpotEnabled) {
    sceneObject()->SetActive(false);
    return;
  }
  sceneObject()->SetActive(true);
  const float seconds = AnimationTime(state, timeLeft, config->timers.get());
  // Picks the first jackpot of a type and ignores later ones. If a type is missing from the list,
  // its counter is not touched and keeps its last value.
  auto first = [&](Config::FruitRouletteJackpotType type) -> const Config::FruitRouletteJackpot* {
    for (const auto& j : jackpots)
      if (j.type == type) return &j;
    return nullptr;
  };
  if (auto* minorJackpot = first(Config::FruitRouletteJackpotType::Minor); minorJackpot && _minor)
    _minor->SetJackpot(*minorJackpot, seconds, engine::Ease::InQuad, round);
  if (auto* grandJackpot = first(Config::FruitRouletteJackpotType::Grand); grandJackpot && _grand)
    _grand->SetJackpot(*grandJackpot, seconds, engine::Ease::InOutQuad, round);
}

void FruitRouletteJackpotPanel::Kill() {
  if (_minor) _minor->Kill();
  if (_grand) _grand->Kill();
}

// ---- Panel

void FruitRoulettePanel::Resolve() {
  engine::SceneObject* root = sceneObject();
  if (!_clock) _clock = FindIn<Widgets::DigitalClock>(root, "_clock");
  if (!_machine) _machine = FindIn<FruitRouletteMachineView>(root, "_machine");
  if (!_jackpotPanel) _jackpotPanel = FindIn<FruitRouletteJackpotPanel>(root, "_jackpotPanel");
  if (!_winTodayPanel) _winTodayPanel = FindIn<FruitRouletteWinTodayPanel>(root, "_winTodayPanel");
  if (!_statusPanel) _statusPanel = FindIn<FruitRouletteStatusPanel>(root, "_statusPanel");
  if (!_lastWinsPanel) _lastWinsPanel = FindIn<FruitRouletteLastWinsPanel>(root, "_lastWinsPanel");
  BindDeclaredParts(engine::TemplateParts(root));
  // The children may arrive in stages, so the close button stands for the full set: listeners are
  // added once, on the first call that finds it. The other buttons have to exist by then, as later
  // calls return here and would otherwise add each listener twice.
  if (_buttonsBound || !_closeButton) return;
  _buttonsBound = true;
  // The jackpot panel may not have found its own parts yet, and the hint button below is searched
  // for inside its grand counter.
  if (_jackpotPanel) _jackpotPanel->Resolve();
  std::weak_ptr<char> life = _life;
  OnClick(_balanceButton, life, [this] { OnBalancePressed(); });
  OnClick(_topButton, life, [this] { OnTopPressed(); });
  OnClick(_infoButton, life, [this] { OnInfoPressed(); });
  OnClick(_historyButton, life, [this] { OnBetHistoryPressed(); });
  OnClick(_closeButton, life, [this] { Hide(); });
  if (_jackpotPanel && _jackpotPanel->grand()) {
    if (auto* hint = FindIn<engine::Button>(_jackpotPanel->grand()->sceneObject(), "_hintButton"))
      OnClick(hint, life, [this] {
        // Looked up again at the time of the tap, along with the minimum and the config, so values
        // set by an Initialize after the binding are used.
        if (_jackpotPanel && _jackpotPanel->grand())
          _jackpotPanel->grand()->ShowHint(jackpotGrandMinValue, _parameters.config != nullptr);
      });
  }
}

void FruitRoulettePanel::OnDestroying() {
  // At shutdown the controller may have gone before the screen that holds the panel.
  if (_listening && _parameters.fruitRouletteController && !_controllerAlive.expired())
    _parameters.fruitRouletteController->RemoveEventsDelegate(this);
  _listening = false;
  Clear();
}

void FruitRoulettePanel::Initialize(FruitRoulettePanelInitParameters parameters) {
  Resolve();
  _parameters = std::move(parameters);
  // A token to ask whether the controller still exists, since the parameters hold it only as a raw
  // pointer.
  _controllerAlive = _parameters.fruitRouletteController ? _parameters.fruitRouletteController->lifetime() : std::weak_ptr<const bool>();
  const auto& config = _parameters.config;
  if (_machine && config) _machine->Initialize(*config, _parameters.fruitRouletteController);
  // Without a config the minimum is 0, which every bet sum reaches, but the jackpot panel is then
  // hidden.
  jackpotGrandMinValue = config ? config->jackpotGrandMinValue : 0;
  if (_jackpotPanel) {
    _jackpotPanel->config = config;
    _jackpotPanel->sceneObject()->SetActive(config && config->isJackpotEnabled);
  }
}

std::string FruitRoulettePanel::RoundTextFor(uint64_t round) {
  // Only the number is wrapped in colour tags, so round 12 reads "Round 12 of Today" with the 12
  // highlighted. The result is a markup string, which SetRoundText parses again rather than
  // showing as plain text.
  return engine::Markup::Format(FruitRoulettePanelLoc("ostrel_fruit_roulette_round_title", "Round {amount} of Today"),
                                {{"{amount}", engine::Markup("<color=#DEC851>" + std::to_string(round) + "</color>")}})
      .str();
}

void FruitRoulettePanel::SetRoundText(uint64_t round) {
  if (_roundText) _roundText->SetMarkup(engine::Markup(RoundTextFor(round)));
}

std::string FruitRoulettePanel::roundText() const { return _roundText ? _roundText->text() : ""; }

void FruitRoulettePanel::SetGrandActive(uint64_t sum) {
  if (_jackpotPanel && _jackpotPanel->grand()) _jackpotPanel->grand()->SetActiveState(sum >= jackpotGrandMinValue);
}

// Brings the panel to the server's present state, whichever phase that is. The bet and spin cases
// go through the same handlers as the live events, so an opening in mid round and a phase change
// look alike.
void FruitRoulettePanel::SetData(const Network::Events::FruitRouletteStateData& data) {
  Resolve();
  if (_winTodayPanel) _winTodayPanel->SetValue(data.todayWining);
  SetRoundText(data.roundNumber);
  if (_lastWinsPanel) _lastWinsPanel->SetWins(data.lastWins);
  switch (data.state) {
    case FruitRouletteRoundStateEnum::Bet: OnStartBetPhase(data.timeLeft, data.roundNumber, data.jackpots); break;
    case FruitRouletteRoundStateEnum::Spin: OnStartSpinPhase(data.timeLeft, data.winner); break;
    case FruitRouletteRoundStateEnum::Unknown:
    // OnStartRewardPhase is not used here. It would add the winner to a list that was just filled
    // from the snapshot, and would have the controller add the win and open the result dialog
    // again on every opening.
    case FruitRouletteRoundStateEnum::Reward:
      if (_statusPanel) _statusPanel->SetState(data.state, data.timeLeft);
      if (_clock) _clock->SetTime(data.timeLeft);
      break;
  }
  // Needed for the phases whose handlers leave the jackpots alone. After a bet phase it repeats
  // the call with the same round, which keeps the counters where they are and restarts their runs.
  if (_jackpotPanel) _jackpotPanel->SetJackpot(data.state, data.timeLeft, data.roundNumber, data.jackpots);
}

// Opens the slots for bets. A spin still running is stopped first, so that its lights do not carry
// on over the new round.
void FruitRoulettePanel::OnStartBetPhase(int roundSec, uint64_t round, const std::vector<Config::FruitRouletteJackpot>& jackpots) {
  if (_clock) _clock->SetTime(roundSec);
  if (_machine) {
    if (auto* slots = _machine->slotsPanel()) slots->StopSpin();
    // The same round again (a reopening) keeps the slots' bets.
    _machine->ClearSlots(round != roundNumber);
    // Read after the clearing, so the grand counter reflects only bets that still stand: those
    // kept on a reopening, or none in a new round.
    SetGrandActive(_machine->betSum());
    _machine->ShowHandHint();
    _machine->SetInteractable(true);
  }
  SetRoundText(round);
  if (_statusPanel) _statusPanel->SetState(FruitRouletteRoundStateEnum::Bet, roundSec);
  if (_jackpotPanel) _jackpotPanel->SetJackpot(FruitRouletteRoundStateEnum::Bet, roundSec, round, jackpots);
  // Stored last because ClearSlots above compares with the previous round. Set earlier, the two
  // would always be equal and the bets of the old round would stay on the slots.
  roundNumber = round;
}

// Bets are closed for the length of the spin; the next bet phase opens them again. The round
// number is left as it was, so that phase can still tell whether the round is new.
void FruitRoulettePanel::OnStartSpinPhase(int roundSec, int winFruitId) {
  if (_clock) _clock->SetTime(roundSec);
  if (_machine) {
    _machine->HideHandHint();
    _machine->StartSpin(roundSec, winFruitId);
    _machine->SetInteractable(false);
  }
  if (_statusPanel) _statusPanel->SetState(FruitRouletteRoundStateEnum::Spin, roundSec);
}

// Updates the panel's own views before the controller opens the result dialog, so they already
// show the new win behind it. The status and the clock are not changed here.
void FruitRoulettePanel::OnStartRewardPhase(int winFruitId, uint64_t todayWining) {
  if (_lastWinsPanel) _lastWinsPanel->Add(winFruitId);
  if (_winTodayPanel) _winTodayPanel->SetValue(todayWining);
  if (auto* controller = _parameters.fruitRouletteController) {
    controller->AddBetInfo();
    controller->AddWinProduct();
    controller->ShowResultDialog();
  }
}

// Called by the controller with the new sum of bets, which may light the grand counter in the
// middle of a bet phase.
void FruitRoulettePanel::OnChangeBets(uint64_t sum) { SetGrandActive(sum); }

// Can be called while already shown or while still sliding out: the flag prevents a second
// registration, and the old tweens are killed before new ones start.
void FruitRoulettePanel::Show() {
  Resolve();
  sceneObject()->SetActive(true);
  if (auto* controller = _parameters.fruitRouletteController; controller && !_listening) {
    controller->AddEventsDelegate(this);
    _listening = true;
  }
  isShowed = true;
  if (auto* rect = engine::RectTransform::Of(_content)) {
    engine::Tweens::Kill(rect);
    engine::Tweens::MoveY(rect, 0.0f, kAnimationTime).SetEase(engine::Ease::InOutQuad);
  }
  if (_background) {
    engine::Tweens::Kill(_background);
    // The backdrop waits for the slide to end, so it begins to darken at 0.2 seconds and reaches
    // half opacity at 0.4.
    engine::Tweens::Fade(_background, 0.5f, kAnimationTime).SetDelay(kAnimationTime);
  }
  if (UI::Openers::hasInstance()) {
    std::weak_ptr<char> life = _life;
    // The handler outlives this call and sits in a shared object, so it checks the token before it
    // touches the panel.
    UI::Openers::instance()->SetBackButtonHandler([this, life] {
      if (!life.expired() && isShowed) Hide();
    });
  }
}

// Stops listening at once but keeps the object active until the slide is over. Round events missed
// in the meantime are made up for by SetData on the next opening.
void FruitRoulettePanel::Hide() {
  isShowed = false;
  if (auto* controller = _parameters.fruitRouletteController; controller && _listening) controller->RemoveEventsDelegate(this);
  _listening = false;
  // Gives the back button up immediately, so a press during the slide does not hide the panel a
  // second time.
  if (UI::Openers::hasInstance()) UI::Openers::instance()->SetBackButtonHandler(nullptr);
  auto self = weak<FruitRoulettePanel>();
  if (auto* rect = engine::RectTransform::Of(_content)) {
    engine::Tweens::Kill(rect);
    // Slides down by the content's own height: content 900 high ends at -900.
    engine::Tweens::MoveY(rect, -rect->size().y, kAnimationTime)
        .SetEase(engine::Ease::InOutQuad)
        .OnComplete([self] {
          // Show may have been called during the slide, so the object is switched off only if the
          // panel still counts as hidden. The weak reference covers a panel destroyed before the
          // end.
          if (auto* panel = self.get(); panel && !panel->isShowed) panel->sceneObject()->SetActive(false);
        });
  } else {
    // With no content there is no slide to wait for.
    sceneObject()->SetActive(false);
  }
  if (_background) {
    engine::Tweens::Kill(_background);
    engine::Tweens::Fade(_background, 0.0f, kAnimationTime);
  }
  Statistic::Send(LogKeys::fruitRouletteButtonClick, "close", "");
}

// Stops what runs by itself: the machine, the clock and the jackpot counters. The parameters and
// the listening state stay, so it does not replace Hide.
void FruitRoulettePanel::Clear() {
  if (_machine) _machine->Clear();
  if (_clock) _clock->Clear();
  if (_jackpotPanel) _jackpotPanel->Kill();
}

void FruitRoulettePanel::OnBalancePressed() {
  // The callbacks are optional, and calling an empty std::function would throw. This one also
  // passes the place name, so the receiver knows where the shop was opened from.
  if (_parameters.onBalancePressed) _parameters.onBalancePressed(kPlace);
}
void FruitRoulettePanel::OnTopPressed() {
  if (_parameters.onTopPressed) _parameters.onTopPressed();
}
void FruitRoulettePanel::OnInfoPressed() {
  if (_parameters.onInfoPressed) _parameters.onInfoPressed();
}
void FruitRoulettePanel::OnBetHistoryPressed() {
  if (_parameters.onBetHistoryPressed) _parameters.onBetHistoryPressed();
}

}  // namespace Vorl

namespace {
// Nothing reads this constant; initialising it at program start is what runs the registrations,
// with no call needed from elsewhere. A component class added above needs its own line here to be
// known by name.
[[maybe_unused]] const bool kFruitRoulettePanelRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::FruitRouletteStatusPanel>("FruitRouletteStatusPanel");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteWinTodayPanel>("FruitRouletteWinTodayPanel");
  engine::ComponentRegistry::Register<Vorl::BalancePanel>("BalancePanel");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteLastWinItem>("FruitRouletteLastWinItem");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteLastWinsPanel>("FruitRouletteLastWinsPanel");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteJackpotView>("FruitRouletteJackpotView");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteJackpotStatesView>("FruitRouletteJackpotStatesView");
  engine::ComponentRegistry::Register<Vorl::FruitRouletteJackpotPanel>("FruitRouletteJackpotPanel");
  engine::ComponentRegistry::Register<Vorl::FruitRoulettePanel>("FruitRoulettePanel");
  return true;
}();
}  // namespace
