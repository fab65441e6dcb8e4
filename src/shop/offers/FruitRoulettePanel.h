#pragma once
// The roulette's panel that slides up over a room screen: the machine, the phase with its
// countdown, the round of today, the coins won today, the balance, the last winning fruits and
// the two jackpot counters, with the buttons to the rules, the winners top, the bet history and
// the coin shop. While shown it follows the rounds as a listener of the controller.
//
// A room screen opens it: Initialize once with its parameters, then on every opening
//   controller.ConnectFruitRoulette([&] { panel.SetData(*controller.fruitRouletteStateData()); });
//   panel.Show();

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/records/FruitRouletteRecords.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Tween.h"
#include "shop/offers/FruitRouletteController.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class OpacityGroup;
class Graphic;
class Image;
class RectTransform;
class Text;
}  // namespace engine
namespace Vorl::Widgets {
class DigitalClock;
class SecondsCountdownTimer;
}  // namespace Vorl::Widgets
namespace Vorl::Network::Events {
struct FruitRouletteStateData;
}

namespace Vorl {

class FruitRouletteMachineView;

struct FruitRoulettePanelInitParameters {
  std::shared_ptr<Config::FruitRouletteConfig> config;
  FruitRouletteController* fruitRouletteController = nullptr;
  // Takes the place the coin shop is opened from.
  std::function<void(const std::string&)> onBalancePressed;
  std::function<void()> onTopPressed;
  std::function<void()> onInfoPressed;
  std::function<void()> onBetHistoryPressed;
};

// The phase ("Choose:", "Lottery:", "Wait:") and its seconds.
class FruitRouletteStatusPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetState(FruitRouletteRoundStateEnum state, int seconds);
  std::string statusText() const;
  static std::string StatusTextFor(FruitRouletteRoundStateEnum state);

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  Widgets::SecondsCountdownTimer* _timer = nullptr;
};

// "{coins icon} {amount}": the coins won today, or the balance.
class FruitRouletteWinTodayPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetValue(uint64_t amount);
  std::string valueText() const;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);
};

// The player's balance, following the money while enabled.
class BalancePanel : public FruitRouletteWinTodayPanel {
 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void OnMoneyChanged(const uint64_t& money);
  uint64_t _subscription = 0;
};

class FruitRouletteLastWinItem : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetFruit(int32_t fruitId);
  int32_t fruitId = 0;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _fruitImage);
};

// The last winning fruits, the newest first, made from a template and reused from a pool.
class FruitRouletteLastWinsPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  // The snapshot's list: its last entry shows first.
  void SetWins(const std::vector<int32_t>& wins);
  void Add(int32_t fruitId);
  std::vector<int32_t> shownFruits() const;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  void HideAll();
  VORL_OPTIONAL_PART(engine::SceneObject, _itemsContent);
  engine::SceneObject* _itemTemplate = nullptr;
  std::vector<FruitRouletteLastWinItem*> _pool;
  std::vector<FruitRouletteLastWinItem*> _shown;
};

// A jackpot counter that counts up over one round cycle.
class FruitRouletteJackpotView : public engine::Component, public virtual UI::DeclaredParts {
 public:
  void SetJackpot(const Config::FruitRouletteJackpot& jackpot, float time, engine::Ease ease, uint64_t roundNumber);
  void Kill();
  uint64_t currentValue = 0;
  uint64_t endValue = 0;
  float time = 0;
  engine::Ease ease = engine::Ease::Linear;
  uint64_t roundNumber = 0;
  std::string valueText() const;

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();
  void OnDestroying() override { Kill(); }
  void ShowValue();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _valueText);

 private:
  engine::Tween _tween;
  bool _hasRound = false;
};

// The grand counter: active (the player's bets reach the grand jackpot) or not, with a hint.
class FruitRouletteJackpotStatesView : public FruitRouletteJackpotView {
 public:
  void SetActiveState(bool active);
  bool isActiveState() const { return _active; }
  void ShowHint(uint64_t jackpotGrandMinValue, bool hasConfig);
  static std::string HintText(uint64_t jackpotGrandMinValue, bool hasConfig);

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _activeBack);
  VORL_OPTIONAL_PART(engine::SceneObject, _hintPopup);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _hintText);
  VORL_OPTIONAL_PART(engine::Button, _hintButton);
  bool _active = false;
};

class FruitRouletteJackpotPanel : public engine::Component {
 public:
  friend class FruitRoulettePanel;
  void SetJackpot(FruitRouletteRoundStateEnum state, int timeLeft, uint64_t roundNumber,
                  const std::vector<Config::FruitRouletteJackpot>& jackpots);
  void Kill();
  std::shared_ptr<Config::FruitRouletteConfig> config;
  FruitRouletteJackpotView* minor() const { return _minor; }
  FruitRouletteJackpotStatesView* grand() const { return _grand; }
  // The seconds the counters run for in `state` with `timeLeft` of it left.
  static float AnimationTime(FruitRouletteRoundStateEnum state, int timeLeft, const Config::FruitRouletteTimerInfo* timers);

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();

 private:
  FruitRouletteJackpotView* _minor = nullptr;
  FruitRouletteJackpotStatesView* _grand = nullptr;
};

class FruitRoulettePanel : public engine::Component, public IFruitRouletteEventsDelegate, public virtual UI::DeclaredParts {
 public:
  static constexpr const char* kPrefab = "Widgets/hdpi/FruitRoulettePanel";
  static constexpr float kAnimationTime = 0.2f;
  static constexpr const char* kPlace = "fruit_roulette";

  void Initialize(FruitRoulettePanelInitParameters parameters);
  void SetData(const Network::Events::FruitRouletteStateData& data);
  void Show();
  void Hide();
  void Clear();
  bool isShowed = false;

  void OnStartRewardPhase(int winFruitId, uint64_t todayWining) override;
  void OnStartBetPhase(int roundSec, uint64_t roundNumber, const std::vector<Config::FruitRouletteJackpot>& jackpots) override;
  void OnStartSpinPhase(int roundSec, int winFruitId) override;
  void OnChangeBets(uint64_t sum) override;

  void OnBalancePressed();
  void OnTopPressed();
  void OnInfoPressed();
  void OnBetHistoryPressed();

  uint64_t roundNumber = 0;
  uint64_t jackpotGrandMinValue = 0;
  FruitRouletteMachineView* machine() const { return _machine; }
  FruitRouletteStatusPanel* statusPanel() const { return _statusPanel; }
  FruitRouletteWinTodayPanel* winTodayPanel() const { return _winTodayPanel; }
  FruitRouletteLastWinsPanel* lastWinsPanel() const { return _lastWinsPanel; }
  FruitRouletteJackpotPanel* jackpotPanel() const { return _jackpotPanel; }
  Widgets::DigitalClock* clock() const { return _clock; }
  std::string roundText() const;
  static std::string RoundTextFor(uint64_t round);

 protected:
  void OnCreated() override { Resolve(); }
  // Finds the parts; again until found, since the prefab may make them after this component.
  void Resolve();
  void OnDestroying() override;

 private:
  void SetRoundText(uint64_t round);
  void SetGrandActive(uint64_t sum);
  Widgets::DigitalClock* _clock = nullptr;
  FruitRouletteMachineView* _machine = nullptr;
  FruitRouletteJackpotPanel* _jackpotPanel = nullptr;
  FruitRouletteWinTodayPanel* _winTodayPanel = nullptr;
  FruitRouletteStatusPanel* _statusPanel = nullptr;
  FruitRouletteLastWinsPanel* _lastWinsPanel = nullptr;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _roundText);
  VORL_DECLARED_OPTIONAL_PART(engine::OpacityGroup, _background);
  VORL_OPTIONAL_PART(engine::SceneObject, _content);
  VORL_OPTIONAL_PART(engine::Button, _balanceButton);
  VORL_OPTIONAL_PART(engine::Button, _topButton);
  VORL_OPTIONAL_PART(engine::Button, _infoButton);
  VORL_OPTIONAL_PART(engine::Button, _historyButton);
  VORL_OPTIONAL_PART(engine::Button, _closeButton);
  FruitRoulettePanelInitParameters _parameters;
  std::weak_ptr<const bool> _controllerAlive;
  bool _listening = false;
  bool _buttonsBound = false;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl
