#pragma once
// The middle of a truth-or-dare table, which every player of the room sees: what the round is
// doing (the stage's text and its countdown), the chosen player's name, what they chose (a truth
// or a dare icon beside their avatar), the task's short name while they do it, and Truth and Dare
// for the chosen player. The loop panel redraws it at each step of the round from the round's state.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/loop/Scene.h"
#include "engine/loop/Signal.h"
#include "net/backend/RoomStatus.h"
#include "net/records/ProfileSubRecords.h"
#include "net/records/TruthOrDareSpyRecords.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class SceneObject;
class Text;
}

namespace Vorl {

namespace Config {
struct ToDActivity;
}

// The truth or the dare picture: the dare's for Dare, the truth's for any other value.
class ToDSpriteSelector {
 public:
  void Bind(engine::SceneObject* truthSprite, engine::SceneObject* dareSprite);
  void Initialize(ToDTypeEnum type);

 private:
  engine::SceneObject* _truthSprite = nullptr;
  engine::SceneObject* _dareSprite = nullptr;
};

// Where the chosen player's avatar sits in the middle, with the icon of their choice.
class ToDAvatarZone {
 public:
  static constexpr float ALPHA_ANIMATION_DURATION = 0.8f;
  static constexpr float ALPHA_ANIMATION_DELAY = 0.5f;

  void Bind(engine::SceneObject* zone, engine::SceneObject* icon, engine::SceneObject* truthSprite, engine::SceneObject* dareSprite);
  void Show();
  void Hide();
  // The icon of the choice, only for Truth or Dare.
  void Setup(ToDTypeEnum type);
  void Clear();
  bool isShown() const;
  // The choice whose icon shows; None while no icon shows.
  ToDTypeEnum iconShown() const { return _iconShown; }

 private:
  engine::SceneObject* _zone = nullptr;
  engine::SceneObject* _icon = nullptr;
  ToDSpriteSelector _sprite;
  ToDTypeEnum _iconShown = ToDTypeEnum::None;
};

// The task's short name while the chosen player does it.
class ToDStatusPanel {
 public:
  void Bind(engine::Text* text) { _text = text; }
  void SetStatus(const Config::ToDActivity* choiceInfo);
  void SetShown(bool shown);
  bool isShown() const;
  std::string text() const;

 private:
  engine::Text* _text = nullptr;
};

// The stage's countdown with its two lines: what happens, and who or what it is about.
class ToDTimerInfoPanel {
 public:
  void Bind(engine::Text* countdown, engine::Text* infoLine, engine::Text* activityLine);
  // The countdown runs only for a duration above 0.
  void SetTime(int duration);
  // An empty activity line hides it.
  void SetLines(const std::string& info, const std::string& activity);
  void SetShown(bool shown);
  // Counts the countdown down by the frame's time.
  void Tick(float seconds);
  std::string infoLine() const;
  std::string activityLine() const;
  // The seconds shown; -1 while no countdown runs.
  int secondsShown() const { return _left < 0 ? -1 : _shownSeconds; }

 private:
  engine::Text* _countdown = nullptr;
  engine::Text* _infoLine = nullptr;
  engine::Text* _activityLine = nullptr;
  bool _shown = false;
  float _left = -1;
  int _shownSeconds = -1;
};

// Truth and Dare, for the chosen player.
class ToDAnswerButtons {
 public:
  void Bind(engine::SceneObject* panel) { _panel = panel; }
  void Show();
  void Hide();
  bool isShown() const;

 private:
  engine::SceneObject* _panel = nullptr;
};

class ToDCentralInfoPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  static constexpr const char* PLACE_FROM = "tod";

  // The chosen player's choice with the place it came from.
  engine::Signal<ToDTypeEnum, const std::string&> onTruthPressed;
  engine::Signal<ToDTypeEnum, const std::string&> onDarePressed;

  // A chance step's price (coins or chance products, with the count) and its factor; no price
  // (type Unknown) when the step was not paid.
  using ChancePrice = std::pair<Products, int>;
  // The room's chance operations: price a step, and pay for one (`ended` hears whether the server
  // took it); and the table's button and the own seat's mark, which the room shows.
  std::function<ChancePrice(int step)> getCurrentIncrementChancePrice;
  std::function<ChancePrice(int step, std::function<void(bool)> ended)> tryIncreaseChances;
  std::function<void(uint64_t count, bool coins, int factor)> showChanceButton;
  std::function<void()> hideChanceButton;
  std::function<void(int percent)> showOwnChance;

  void Show();
  void Hide();
  void HideAll();
  // Lifted above the tutorial's shade, for the rest of the panel's life.
  void SetupTutorial();
  bool isSetupTutorial() const { return _isSetupTutorial; }

  // ---- The stages; the name is the chosen player's first name, empty without a profile.
  void InitializeWaiting();
  void OnRoundStarted(int duration);
  void MeChoiceStarted(int duration);
  void ChoiceStarted(int duration, const std::string& name);
  void OnActivityConfirmed(int duration, const std::string& name, ToDTypeEnum choice, const Config::ToDActivity* activity);
  void OnActivityDoingEndStartVote(int duration, const std::string& name);
  void OnActivityDoingEndStartVoteMe(int duration);
  void OnActivityDoingEndStartVoteAuto(int duration, const std::string& name, const std::string& resultText);
  void ResetRound();
  // Before the spin, a player who may be chosen (at the table at the start, of the gender the
  // round asks for) may raise the chance; never in a competition round.
  void CheckShowChanceButton(const std::vector<std::optional<uint64_t>>& usersAtStart, Gender targetGender, bool isCompetition,
                             uint64_t ownUserId, std::optional<Gender> ownGender);
  void OnIncrementChancePressed(const std::function<void(bool)>& ended = {});
  int incrementChanceStep() const { return _incrementChanceStep; }
  bool isChanceButtonShown() const { return _chanceButtonShown && isShown(); }

  bool isShown() const;
  const ToDTimerInfoPanel& timerInfoPanel() const { return _timerInfoPanel; }
  const ToDAvatarZone& avatarZone() const { return _avatarZone; }
  const ToDStatusPanel& statusPanel() const { return _statusPanel; }
  const ToDAnswerButtons& answerButtons() const { return _answerButtons; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  void BindParts();
  void BeginStage(int duration, const std::string& info, const std::string& activity, bool avatarZone,
                  ToDTypeEnum icon = ToDTypeEnum::None);
  void OnTruthPressed();
  void OnDarePressed();
  void OnChoicePressed(ToDTypeEnum choice);
  void ShowChancePrice(const ChancePrice& price);
  void HideChanceButton();
  bool _bound = false;
  bool _isSetupTutorial = false;
  int _incrementChanceStep = 0;
  bool _chanceButtonShown = false;
  ToDTimerInfoPanel _timerInfoPanel;
  ToDAvatarZone _avatarZone;
  ToDStatusPanel _statusPanel;
  ToDAnswerButtons _answerButtons;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _countdownText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _infoText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _activityText);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _statusText);
  VORL_NAMED_OPTIONAL_PART(engine::SceneObject, _avatarZoneObject, "_avatarZone");
  VORL_OPTIONAL_PART(engine::SceneObject, _choiceIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _truthIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _dareIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _choicePanel);
  VORL_BUTTON(_truthButton, OnTruthPressed());
  VORL_BUTTON(_dareButton, OnDarePressed());
};

}  // namespace Vorl
