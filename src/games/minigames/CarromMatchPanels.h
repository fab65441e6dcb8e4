#pragma once
// The small widgets of a carrom match: each player's card with the token counter, the score with
// the red piece's four states, the turn timer and the emoji bubble, grouped into the players'
// panel at the top with its hints and the stake's prize; the emoji picker; the big messages shown
// one after another; the result card; and the carrom tile of a room's button column.
//
// Widgets find their template parts the first time they are used (a parent's component is made
// before its children's), so every part is optional and a widget without one simply shows less.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Tween.h"
#include "games/carrom_rules/RulesSettings.h"
#include "games/minigames/MicState.h"
#include "net/records/NameWithIconsData.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class Image;
class OpacityGroup;
class Slider;
class Text;
}  // namespace engine

namespace Vorl::UI {
class ISoundPlayer;
}
namespace Vorl::MiniGames {
struct BetModel;
class RemoteImageWithColoredBg;
}

namespace Vorl {
class ShortProfile;
struct UserPhoto;
class MiniGameDailyTaskService;
namespace Widgets {
class Counter;
class PlayerAvatar;
}  // namespace Widgets
}  // namespace Vorl

namespace Vorl::MiniGames {

// A player as a panel shows them.
struct CarromPlayerData {
  std::shared_ptr<UserPhoto> photo;
  NameWithIconsData nameWithIcons;
  int64_t tokens = 0;
  int32_t playerIndex = 0;
  static CarromPlayerData FromProfile(const ShortProfile& profile, int32_t playerIndex, int64_t tokens);
};

struct CarromPlayersData {
  CarromPlayerData player;
  CarromPlayerData opponent;
  Carrom::RulesSettings parameters;
};

// A widget that finds its declared parts on first use.
class PlayerMicButton;
class AnimatedSliderComponent;
class CarromWidget : public engine::Component, public virtual UI::DeclaredParts {
 protected:
  void EnsureParts();

 private:
  bool _bound = false;
};

// ---- Score

class ScoreView : public CarromWidget {
 public:
  void SetScore(int32_t score);
  void SetHighlightActive(bool isActive);
  void SetActive(bool isActive);
  std::string shownScore() const;
  bool highlightActive() const;

 private:
  VORL_OPTIONAL_PART(engine::Text, _scoreText);
  VORL_OPTIONAL_PART(engine::SceneObject, _highlight);
};

class PlayerChipView : public CarromWidget {
 public:
  struct PlayerChips {
    int32_t playerIndex = 0;
    std::string defaultChip;
  };
  // The first player plays black.
  std::vector<PlayerChips> _playerChipsList{{0, "emoji:⚫"}, {1, "emoji:⚪"}};
  void Initialize(int32_t playerIndex);
  std::string shownChip() const;

 private:
  VORL_OPTIONAL_PART(engine::Image, _defaultChipIcon);
};

class AnimatedScoreComponent : public CarromWidget {
 public:
  enum class ScoreAnimationState { DefaultChipOnly = 10, RedChipAtBottom = 20, RedChipAtTop = 30, RedChipCovered = 40 };
  static constexpr int32_t INIT_SCORE = 0;
  float _transitionDistance = 40.0f;
  float _chipMinScale = 0.6f;
  float _chipMaxScale = 1.0f;
  float _animationsDuration = 1.0f;

  void Initialize(int32_t maxChipsCount, int32_t playerIndex);
  void UpdateScore(int32_t score, int32_t redChipsScore, bool isQueenCovered, bool isAnimated);
  ScoreAnimationState GetNextState(int32_t score, int32_t redChipsScore, bool isQueenCovered) const;
  void ApplyNewState(ScoreAnimationState newState, int32_t score, int32_t redChipsScore, bool isAnimated);

  ScoreAnimationState currentState() const { return _currentState; }
  int32_t currentDefaultChipScore() const { return _currentDefaultChipScore; }
  // For tests of the table: a state and a piece count as a match would have left them.
  void SetStateForCheck(ScoreAnimationState state, int32_t maxChipCount, int32_t shownScore) {
    _currentState = state;
    _maxChipCount = maxChipCount;
    _currentDefaultChipScore = shownScore;
  }
  static const char* StateName(ScoreAnimationState state);

 protected:
  void OnDestroying() override;

 private:
  void HideRedChip(bool fromBottom, int32_t redChipsScore, bool isAnimated);
  void ShowRedChipAtBottom(int32_t redChipsScore, bool isAnimated);
  void MoveRedChipToTop(int32_t redChipsScore, bool isAnimated);
  void ShowRedChipAtTop(int32_t redChipsScore, bool isAnimated);
  void KillAnimation();

  VORL_OPTIONAL_PART(ScoreView, _defaultChipScore);
  VORL_OPTIONAL_PART(ScoreView, _redChipScore);
  VORL_OPTIONAL_PART(engine::SceneObject, _topScoreContainer);
  VORL_OPTIONAL_PART(engine::Image, _redChipIcon);
  VORL_OPTIONAL_PART(engine::Image, _defaultChipIcon);
  VORL_OPTIONAL_PART(PlayerChipView, _playerChipView);
  engine::OpacityGroup* _topCanvasGroup = nullptr;
  int32_t _maxChipCount = 0;
  int32_t _currentDefaultChipScore = INIT_SCORE;
  ScoreAnimationState _currentState = ScoreAnimationState::DefaultChipOnly;
  engine::Tween _sequence;
};

// ---- Player card, timer, emoji

// A token balance: shown at once, or counted from the old balance to the new one.
class CarromTokensPanel : public CarromWidget {
 public:
  float _animationDuration = 1.5f;
  // Shows the balance at once.
  void Initialize(int64_t tokensAmount) { UpdateTokensAmount(tokensAmount, tokensAmount, false); }
  void UpdateTokensAmount(int64_t toValue, int64_t fromValue, bool isAnimate);
  void SetTextFinalState(int64_t tokensAmount);
  std::string shownTokens() const;

 protected:
  void OnDestroying() override;

 private:
  VORL_OPTIONAL_PART(engine::Text, _tokensAmount);
  engine::Tween _counter;
};

// A player's card: the photo, the name with its icons and the token balance.
class CarromPlayerPanel : public CarromTokensPanel {
 public:
  void SetInfo(const std::shared_ptr<UserPhoto>& photo, const NameWithIconsData& nameData, int64_t tokensAmount);
  std::string shownName() const;

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerAvatar, _playerAvatar);
  VORL_OPTIONAL_PART(engine::SceneObject, _nameWithIcons);
};

// The bar of the seconds left for a turn.
class CarromTurnTimer : public CarromWidget {
 public:
  float turnTime = 0;
  void Show();
  void Hide();
  void UpdateTime(float remainingTime);
  bool shown() const { return _shown; }
  float fill() const { return _fill; }

 private:
  VORL_OPTIONAL_PART(engine::Image, _timer);
  VORL_OPTIONAL_PART(engine::OpacityGroup, _canvasGroup);
  VORL_OPTIONAL_PART(engine::Text, _secondsText);
  bool _shown = false;
  float _fill = 1;
};

struct EmojiData {
  std::string sprite;
  std::string emojiId;
};

// The emoji a player can send: the picker offers these, and only these are ever shown.
const std::vector<EmojiData>& CarromEmojis();
const EmojiData* FindCarromEmoji(const std::string& emojiId);

// A bubble that pops up with the emoji and goes again.
class CarromEmojiAnimator : public CarromWidget {
 public:
  static constexpr float kShowSeconds = 2.0f;
  // False (nothing shown) for an id the picker does not offer.
  bool PlayEmoji(const std::string& emojiId);
  const std::string& playing() const { return _playing; }

 protected:
  void OnDestroying() override;

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _emojiBubble);
  VORL_OPTIONAL_PART(engine::Image, _emojiImage);
  engine::Tween _sequence;
  std::string _playing;
};

class CarromPlayerProgressPanel : public CarromWidget {
 public:
  void Initialize(const CarromPlayerData& playerData, const Carrom::RulesSettings& settings, bool isNeedShowTimer);
  void UpdateScore(int32_t score, int32_t redChipsScore, bool isQueenCovered, bool isAnimatedUpdate);
  void StartTurnTimer(float time);
  void StopTurnTimer();
  void UpdateRemainingTurnTime(float remainingTime);
  bool ShowEmoji(const std::string& emojiId);
  CarromPlayerPanel* playerPanel() const { return _playerPanel; }
  CarromTurnTimer* turnTimer() const { return _turnTimer; }
  AnimatedScoreComponent* score() const { return _playerScore; }
  CarromEmojiAnimator* emoji() const { return _emojiAnimator; }
  // The player's small microphone button and speaking volume.
  PlayerMicButton* micButton() const { return _micButton; }
  AnimatedSliderComponent* volumeSlider() const { return _volumeSlider; }

 private:
  VORL_DECLARED_OPTIONAL_PART(PlayerMicButton, _micButton);
  VORL_DECLARED_OPTIONAL_PART(AnimatedSliderComponent, _volumeSlider);
  VORL_OPTIONAL_PART(CarromPlayerPanel, _playerPanel);
  VORL_OPTIONAL_PART(CarromTurnTimer, _turnTimer);
  VORL_OPTIONAL_PART(AnimatedScoreComponent, _playerScore);
  VORL_OPTIONAL_PART(CarromEmojiAnimator, _emojiAnimator);
};

class CarromPlayerTrophies : public CarromWidget {
 public:
  void SetData(const std::string& text);
  void SetActive(bool isActive);

 private:
  VORL_OPTIONAL_PART(engine::Text, _trophiesText);
};

// The stake's prize between the players; hidden when there is none.
class BetPrizePanel : public CarromWidget {
 public:
  void Init(int64_t value);
  std::string shownAmount() const;

 private:
  VORL_OPTIONAL_PART(engine::Text, _amountText);
};

// ---- The stake between the players

// The pot and both players' stakes.
class BetPrizeInfoPanel : public CarromWidget {
 public:
  void InitBetPrizeInfo(int64_t prizeAmount, int64_t playerTokens, int64_t opponentTokens);

 private:
  VORL_OPTIONAL_PART(engine::Text, _prizeAmountText);
  VORL_OPTIONAL_PART(engine::Text, _playerTokensText);
  VORL_OPTIONAL_PART(engine::Text, _opponentTokensText);
};

// Tokens flying from a player's stake to the pot (or from the pot to the winner): the component
// sits on the place they leave from; its template names the place they go to (`target`) and the
// layer they fly over (`container`), both looked for among its ancestors' children.
class SingleFlyingTokensComponent : public CarromWidget {
 public:
  uint32_t _flyingItemsAmount = 5;
  std::string _animationConfigName = "randomOffset";
  std::string _tokenSprite = "emoji:🪙";
  void AnimateFromSource(std::function<void()> onCompleted, std::function<void(float)> onItemsMoving);
  void StartTokensToBankFlyAnimation();
  int flightsStarted() const { return _flightsStarted; }

 protected:
  void OnDestroying() override;

 private:
  engine::SceneObject* FindNear(const char* property) const;
  engine::Image* TakeToken(engine::SceneObject* container);
  std::function<void()> _onAnimationCompleted;
  std::function<void(float)> _onItemsMoving;
  std::vector<engine::Weak<engine::Image>> _pool;
  int _flightsStarted = 0;
};

// The stakes flying into the pot as a match starts, and the pot going to the winner at its end.
class BetInfoPanel : public CarromWidget {
 public:
  float _fadeDuration = 1.0f;
  float _countersChangeDuration = 1.0f;
  float _pauseDuration = 2.0f;
  // The stake's logo and the pot with the two stakes in front of the players.
  void Init(const BetModel& betModel, int64_t playerTokens, int64_t opponentTokens);
  void InitLogo(const std::string& imgPath, const std::string& bgColor);
  void InitBetPrizeInfo(const BetModel& currentBet, int64_t playerTokens, int64_t opponentTokens);
  // Pot 0, both stakes in front of the players; the pot shows, fills while the stakes empty, then
  // after a pause `onFinish` runs (4 s in all).
  void AnimateBetOnStart(const BetModel& bet, UI::ISoundPlayer* sounds, std::function<void()> onFinish);
  // The pot empties to the winner; then `onAnimationFinished` runs.
  void AnimateBetOnFinish(const BetModel& bet, bool isWin, UI::ISoundPlayer* sounds, std::function<void()> onAnimationFinished);
  // Stops where it is; nothing more runs.
  void Stop();
  bool animating() const { return _sequence.IsActive(); }

 protected:
  void OnDestroying() override { _sequence.Kill(false); }

 private:
  BetPrizeInfoPanel* Prize();
  VORL_OPTIONAL_PART(BetPrizeInfoPanel, _betPrizeInfoPanel);
  VORL_DECLARED_OPTIONAL_PART(RemoteImageWithColoredBg, _betLogo);
  VORL_OPTIONAL_PART(engine::OpacityGroup, _prizeCanvasGroup);
  VORL_OPTIONAL_PART(SingleFlyingTokensComponent, _playerFlyingTokens);
  VORL_OPTIONAL_PART(SingleFlyingTokensComponent, _opponentFlyingTokens);
  engine::Tween _sequence;
};

// ---- Players' panel and hints

class CarromPlayersInfoHintView : public CarromWidget {
 public:
  enum class PlaceType { playerScore = 0, playerQueen = 1, opponentScore = 2, opponentQueen = 3 };
  float _showHintEndVal = 1;
  float _hideHintEndVal = 0;
  float _hintTweenDuration = 0.4f;
  std::vector<PlaceType> _placeTypes;
  void Show(const std::string& text, float duration, PlaceType type);
  std::string shownText() const;
  float alpha() const;

 protected:
  void OnDestroying() override;

 private:
  void ReadPlaces();
  void EndNow();
  bool _placesRead = false;
  VORL_OPTIONAL_PART(engine::OpacityGroup, _canvasGroup);
  VORL_OPTIONAL_PART(engine::Text, _hintText);
  engine::Tween _sequence;
};

class CarromPlayersInfoPanel : public CarromWidget {
 public:
  void Initialize(const CarromPlayersData& players, bool isNeedShowTimer, int64_t betValue);
  void ShowHint(const std::string& text, CarromPlayersInfoHintView::PlaceType place, float delay);
  void SetActive(bool isActive);
  void ShowEmoji(const std::string& emojiId, bool isPlayer);
  void StartTurn(float time, bool isPlayerTurn);
  void StopTurnTimers();
  void UpdatePlayerTurnTime(float timeLeft, bool isPlayerTurn);
  void UpdateScore(int32_t defaultScore, int32_t redChipsScore, bool isPlayer, bool isQueenCovered);
  CarromPlayerProgressPanel* player() const { return _player; }
  CarromPlayerProgressPanel* opponent() const { return _opponent; }
  BetPrizePanel* prize() const { return _betsPrizePanel; }

 private:
  VORL_OPTIONAL_PART(CarromPlayerProgressPanel, _player);
  VORL_OPTIONAL_PART(CarromPlayerProgressPanel, _opponent);
  VORL_OPTIONAL_PART(BetPrizePanel, _betsPrizePanel);
  std::vector<CarromPlayersInfoHintView*> _playerHints;
};

// ---- Emoji picker

class CarromEmojiItemButton : public CarromWidget {
 public:
  void InitializeEmoji(const std::string& sprite, const std::string& emojiId, std::function<void(const std::string&)> onPressed);
  void Press();

 private:
  VORL_OPTIONAL_PART(engine::Image, _emojiImage);
  VORL_OPTIONAL_PART(engine::Button, _button);
  std::string _emojiId;
  std::function<void(const std::string&)> _onPressed;
  engine::Button* _listened = nullptr;
};

class CarromEmojiChatPanel : public CarromWidget {
 public:
  std::vector<EmojiData> _data = CarromEmojis();
  void Initialize(std::function<void(const std::string&)> onEmojiPressed);
  const std::vector<CarromEmojiItemButton*>& items() const { return _items; }

 private:
  std::vector<CarromEmojiItemButton*> _items;
};

// The picker opens as a bubble above the chat button and closes with a choice or a tap outside.
class CarromChatHintPopup : public CarromWidget {
 public:
  void Initialize(std::function<void(const std::string&)> onEmojiPressed);
  // `showPoint`: the chat button's rectangle on the screen; the bubble opens above it.
  void Show(engine::Rect showPoint);
  void Hide();
  bool isShown() const;
  CarromEmojiChatPanel* panel() const { return _emojiChatPanel; }

 private:
  VORL_OPTIONAL_PART(engine::SceneObject, _hint);
  VORL_OPTIONAL_PART(CarromEmojiChatPanel, _emojiChatPanel);
  VORL_OPTIONAL_BUTTON(_closeArea, Hide());
};

// ---- Big messages

struct CarromMessage {
  std::string title;
  std::string text;
  bool isAltBack = false;
  std::function<void()> onShowCompleted;
  bool isShowImage = false;
  int32_t playerIndex = 0;
  float showDuration = 0;
};

class QueuedMessagesPanel : public CarromWidget {
 public:
  float _fadeBgMaxAlpha = 0.6f;
  std::string _defaultBackSprite = "#3b1f6e";
  std::string _altBackSprite = "#7a1f3d";
  float _showDelay = 1.0f;
  float _animationDuration = 1.0f;
  void AddMessage(CarromMessage message);
  // Drops the queue and whatever shows (the match is going).
  void Clear();
  bool isShowing() const { return _running; }
  size_t queued() const { return _queue.size(); }
  std::string shownTitle() const;

 protected:
  void OnDestroying() override;

 private:
  engine::Routine ShowQueue();
  VORL_OPTIONAL_PART(engine::Image, _fadeBg);
  VORL_OPTIONAL_PART(engine::SceneObject, _scalingObject);
  VORL_OPTIONAL_PART(engine::Image, _back);
  VORL_OPTIONAL_PART(engine::Text, _mainText);
  VORL_OPTIONAL_PART(engine::Text, _additionalText);
  VORL_OPTIONAL_PART(PlayerChipView, _playerChipView);
  std::deque<CarromMessage> _queue;
  engine::RoutineHandle _routine;
  bool _running = false;
};

// ---- Result card

class CarromPlayerResultPanel : public CarromWidget {
 public:
  void Initialize(const std::shared_ptr<UserPhoto>& photo, const NameWithIconsData& nameData, bool isWin);

 private:
  VORL_OPTIONAL_PART(CarromPlayerPanel, _playerPanel);
  VORL_OPTIONAL_PART(engine::OpacityGroup, _canvasGroup);
  VORL_OPTIONAL_PART(engine::SceneObject, _victoryAttributes);
  VORL_OPTIONAL_PART(engine::SceneObject, _loseAttributes);
};

// ---- Room tile

class CarromRoomButton : public CarromWidget {
 public:
  void Initialize(const MiniGameDailyTaskService* dailyTaskStgService, std::function<void()> onPressed,
                  std::function<void()> onTasksPressed);
  void UpdateCount();
  void OnPressed();
  void OnTasksPressed();
  int shownCount() const { return _shownCount; }

 private:
  VORL_DECLARED_OPTIONAL_PART(Widgets::Counter, _counter);
  VORL_OPTIONAL_BUTTON(_mainButton, OnPressed());
  VORL_OPTIONAL_BUTTON(_tasksButton, OnTasksPressed());
  const MiniGameDailyTaskService* _dailyTaskService = nullptr;
  std::function<void()> _onPressed;
  std::function<void()> _onTasksPressed;
  int _shownCount = 0;
};

// ---- Small state components

class AnimatedSliderComponent : public CarromWidget {
 public:
  float _animationDuraiton = 0.1f;
  float _sliderMinValue = 0;
  float _sliderMaxValue = 200;
  void Initialize(float initialValue);
  void AnimatedSetValue(float value);
  float value() const;

 protected:
  void OnDestroying() override;

 private:
  VORL_OPTIONAL_PART(engine::Slider, _slider);
  engine::Tween _sequence;
};

// A part shown only in some states of T; in one of them it shows that state's look.
template <class T>
class AResultStateComponent : public CarromWidget {
 public:
  virtual void ApplyState(T state) {
    const auto& states = getActiveStates();
    const bool shown = std::find(states.begin(), states.end(), state) != states.end();
    SetActive(shown);
    if (shown) ApplyData(state);
  }
  virtual const std::vector<T>& getActiveStates() const = 0;
  virtual void ApplyData(T state) = 0;
  void SetActive(bool isActive) { sceneObject()->SetActive(isActive); }
};

// A microphone button's part for some of its states (the template lists them in `activeStates`,
// "3" for `Disabled`).
class MicMultiStateComponent : public AResultStateComponent<MicButtonState> {
 public:
  using MicButtonStates = MicButtonState;
  std::vector<MicButtonStates> _componentsActiveStates;
  const std::vector<MicButtonStates>& getActiveStates() const override { return _componentsActiveStates; }
  void ApplyState(MicButtonStates state) override;
  void ApplyData(MicButtonStates state) override;

 private:
  void ReadStates();
  bool _statesRead = false;
};

// The microphone icon's colour by the button's state. The template lists the colours in
// `stateColors` ("1:#ffffff,2:#9aa0a6"); a state without one paints the icon transparent.
class ColorStateComponent : public CarromWidget {
 public:
  struct StateColor {
    MicButtonState state = MicButtonState::Default;
    engine::Color color;
  };
  std::vector<StateColor> _micIconStateColors;
  void ApplyStateColor(MicButtonState state);
  engine::Color iconColor() const;

 private:
  void ReadColors();
  bool _colorsRead = false;
  VORL_OPTIONAL_PART(engine::Image, _micIcon);
};

// The large microphone button's face by its state: the template names a picture for each state in
// `graphicStates` ("1:_onImage,2:_offImage"); the first for the state shows, the others hide (none
// when the state has no picture). A press asks for `Off` when the face shows `On`, else for `On`.
class MicButtonGraphicStateComponent : public CarromWidget {
 public:
  struct GraphicState {
    MicButtonState state = MicButtonState::Default;
    engine::SceneObject* targetImage = nullptr;
  };
  void SetOnClicked(std::function<void(MicButtonState)> onButtonClicked);
  void ApplyStateGraphic(MicButtonState state);
  void OnButtonPressed();
  MicButtonState currentState() const { return _currentState; }
  // The picture that shows for the state now; none when no entry matched.
  engine::SceneObject* targetGraphic() const { return _targetGraphic; }

 private:
  void ReadStates();
  bool _statesRead = false;
  engine::Button* _button = nullptr;
  std::vector<GraphicState> _buttonGraphicStates;
  engine::SceneObject* _targetGraphic = nullptr;
  MicButtonState _currentState = MicButtonState::Default;
  std::function<void(MicButtonState)> _onButtonClicked;
};

// The player's large microphone button. The button never changes its own state: its owner
// switches it to the state it accepted.
class PlayerMainMicButton : public CarromWidget {
 public:
  void Initialize(MicButtonState state, std::function<void(MicButtonState)> onButtonPressed);
  void SwitchState(MicButtonState state);
  MicButtonState state() const;

 private:
  void FindComponents();
  std::vector<MicMultiStateComponent*> _stateComponents;
  MicButtonGraphicStateComponent* _buttonGraphicStateComponent = nullptr;
  bool _found = false;
};

// A player's small microphone button on their card (the own and the opponent's). A press asks for
// `Off` when it shows `On`, else for `On`; its owner switches it to the state it accepted.
class PlayerMicButton : public CarromWidget {
 public:
  void Initialize(std::function<void(MicButtonState)> onButtonPressed);
  void SwitchState(MicButtonState state);
  void OnButtonPressed();
  MicButtonState state() const { return _currentState; }
  ColorStateComponent* colorState() const { return _colorStateComponent; }

 private:
  void FindComponents();
  std::vector<MicMultiStateComponent*> _stateComponents;
  ColorStateComponent* _colorStateComponent = nullptr;
  MicButtonState _currentState = MicButtonState::Disabled;
  std::function<void(MicButtonState)> _onButtonPressed;
  engine::Button* _listened = nullptr;
  bool _found = false;
};

// The state's name as the statistics give it: "Default", "On", "Off" or "Disabled".
const char* MicButtonStateName(MicButtonState state);

// A picture that pulses (fades and shrinks, then comes back) while it is on.
class PulseImageComponent : public CarromWidget {
 public:
  float _fadeDuration = 1.0f;
  float _fadeValue = 0.5f;
  float _scaleDuration = 1.0f;
  float _scaleValue = 0.5f;
  void SetActive(bool isActive);
  bool pulsing() const { return _pulseSequence.IsActive(); }

 protected:
  void OnShown() override { SetActive(true); }
  void OnHidden() override { SetActive(false); }
  void OnDestroying() override { _pulseSequence.Kill(false); }

 private:
  engine::Image* Target();
  VORL_OPTIONAL_PART(engine::Image, _targetImage);
  engine::Tween _pulseSequence;
};

}  // namespace Vorl::MiniGames
