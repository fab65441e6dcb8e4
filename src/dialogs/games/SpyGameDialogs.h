#pragma once
// The spy word game's dialogs: the answer (the own word, a field and the send button, with the
// seconds left), the round's result (who was voted out, or the tie) and the game's end (who the
// spies were and the reward). The round's and the game's ends close by themselves.

#include <any>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/Gradient.h"
#include "net/records/SpyGameRecords.h"
#include "ui/framework/AnimatedAppearDialogView.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
class TemplateParts;
class Image;
class InputField;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class SecCountdownTimerBack;
}

namespace Vorl::FeatureDialogs {

// The spies still to find, localised by their count; the default carries the count too.
std::string SpiesToFindText(int spyAliveCount);

// Sends the typed answer; exactly one of `done` and `failed` runs.
using SpyAnswerSend = std::function<void(const std::string& answer, std::function<void()> done, std::function<void(const std::string&)> failed)>;

struct SpyAnswerDialogParameters {
  std::string word;
  // Seconds to answer.
  int time = 0;
  SpyAnswerSend send;
};

class SpyAnswerDialogView;

class SpyAnswerDialog : public UI::ADialogWith<SpyAnswerDialogParameters, SpyAnswerDialogView> {
 public:
  VORL_UI_MODEL(SpyAnswerDialog)
  using ShowParameters = SpyAnswerDialogParameters;
  const SpyAnswerDialogParameters& parameters() const { return _parameter; }
};

class SpyAnswerDialogView : public UI::AnimatedAppearDialogView<SpyAnswerDialog> {
 public:
  static constexpr int CharacterLimit = 120;
  void Fill(const SpyAnswerDialogParameters& parameters);
  void OnSendPressed();
  void OnHide() override;
  // The field's error colours (red, green, blue, alpha): its frame and its fill.
  static constexpr engine::Color kWrongBorder{0.85f, 0.22f, 0.37f, 1};
  static constexpr engine::Color kWrongBackground{1, 0.89f, 0.92f, 1};
  // An empty send or a refused one: the field is coloured and stays so for this showing.
  bool isInputWrong() const { return _inputWrong; }
  engine::Color inputBorderColor() const;
  engine::Color inputBackgroundColor() const;
  Widgets::SecCountdownTimerBack* timer() const { return _timer; }

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void SetInputWrong(bool wrong);
  void StopListeningToTimer();
  VORL_PART(engine::Text, _wordText);
  // The seconds left on a bar that shrinks over the stage; its colours come from the template.
  VORL_DECLARED_PART(Widgets::SecCountdownTimerBack, _timer);
  // The timer's own text and bar, which the template keeps beside it.
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _timerText);
  VORL_DECLARED_OPTIONAL_PART(engine::Image, _timerBackground);
  engine::Gradient _timerGradient;
  uint64_t _timerEndRegistration = 0;
  VORL_PART(engine::Image, _inputBackgroundBorder);
  VORL_PART(engine::Image, _inputBackground);
  VORL_PART(engine::InputField, _input);
  VORL_BUTTON(_sendButton, OnSendPressed());
  bool _inputWrong = false;
  // The template's own colours, taken at the first fill.
  std::optional<engine::Color> _normalBorder, _normalBackground;
};

// What a round's or a game's end shows for one outcome: the header picture, the title and the
// line under it (keys with their defaults; no description key: no line).
template <typename State>
struct SpyEndDialogDataInfo {
  State state{};
  std::string headerSpriteRef;
  std::string titleDefaultText;
  std::string titleLocalizedKey;
  std::string descriptionDefaultText;
  std::string descriptionLocalizedKey;
};
using SpyRoundEndDialogDataInfo = SpyEndDialogDataInfo<Config::SpyRoundEndState>;
using SpyGameEndDialogDataInfo = SpyEndDialogDataInfo<Config::SpyGameEndState>;

// One player of an end dialog: name (plain, as typed), slot number, role and status.
class SpyEndPlayerSlotView {
 public:
  void Bind(const engine::TemplateParts& parts, const std::string& prefix);
  void Initialize(const Config::SpySlotInfo& slot);
  std::string nameShown() const;

 private:
  engine::Text* _name = nullptr;
  engine::Text* _number = nullptr;
  engine::Text* _role = nullptr;
  engine::Text* _roleIcon = nullptr;
};

// The players' row of both end dialogs: slot views "_player0…" to "_player3…".
class SpyEndPlayersRow {
 public:
  static constexpr int kSlots = 4;
  void Bind(const engine::TemplateParts& parts);
  // Slot i shows player i and is shown, the rest hidden.
  void Show(const std::vector<Config::SpySlotInfo>& players);
  // The names shown, in slot order.
  std::vector<std::string> names() const;

 private:
  std::vector<SpyEndPlayerSlotView> _spyPlayerViewList;
  std::vector<engine::SceneObject*> _slots;
};

// Shows for `duration` seconds, then closes.
struct SpyRoundEndDialogParameters {
  Config::SpyRoundEndState roundEndState = Config::SpyRoundEndState::AllAlive;
  int spyAliveCount = 0;
  std::vector<Config::SpySlotInfo> players;
  int duration = 2;
};

class SpyRoundEndDialogView;

class SpyRoundEndDialog : public UI::ADialogWith<SpyRoundEndDialogParameters, SpyRoundEndDialogView> {
 public:
  VORL_UI_MODEL(SpyRoundEndDialog)
  using ShowParameters = SpyRoundEndDialogParameters;
  // The title of the round's outcome, localised.
  static std::string TitleOf(const SpyRoundEndDialogParameters& parameters);
  const std::string& statReference() const { return _customStatRef; }

 protected:
  void OnParameter(const SpyRoundEndDialogParameters& parameters) override;
};

class SpyRoundEndDialogView : public UI::AnimatedAppearDialogView<SpyRoundEndDialog> {
 public:
  static const std::vector<SpyRoundEndDialogDataInfo> _dataInfos;
  void Fill(const SpyRoundEndDialogParameters& parameters);
  void Update() override;
  std::string title() const;
  // Empty while the line is hidden.
  std::string description() const;
  std::string goal() const;
  std::string headerSprite() const;
  bool playersShown() const;
  std::vector<std::string> players() const { return _players.names(); }

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Image, _headerImage);
  VORL_PART(engine::Text, _goalText);
  VORL_PART(engine::SceneObject, _playersContainer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  SpyEndPlayersRow _players;
  double _closesIn = 0;
};

struct SpyGameEndDialogParameters {
  Config::SpyGameEndState gameEndState = Config::SpyGameEndState::None;
  // The game's players as the server lists them.
  std::vector<Config::SpySlotInfo> players;
  int rewardAmount = 0;
  int duration = 2;
};

class SpyGameEndDialogView;

class SpyGameEndDialog : public UI::ADialogWith<SpyGameEndDialogParameters, SpyGameEndDialogView> {
 public:
  VORL_UI_MODEL(SpyGameEndDialog)
  using ShowParameters = SpyGameEndDialogParameters;
  static std::string TitleOf(Config::SpyGameEndState state);
  const std::string& statReference() const { return _customStatRef; }

 protected:
  void OnParameter(const SpyGameEndDialogParameters& parameters) override;
};

class SpyGameEndDialogView : public UI::AnimatedAppearDialogView<SpyGameEndDialog> {
 public:
  static const std::vector<SpyGameEndDialogDataInfo> _dataInfos;
  void Fill(const SpyGameEndDialogParameters& parameters);
  void Update() override;
  std::string title() const;
  std::string description() const;
  std::string reward() const;
  std::vector<std::string> players() const { return _players.names(); }

 private:
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::Image, _headerImage);
  VORL_PART(engine::Text, _yourRewardAmountText);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  SpyEndPlayersRow _players;
  double _closesIn = 0;
};

// The player is barred from the spy game until `unbanTime` (Unix seconds); the dialog counts
// down to it and closes by itself then, or by ok.
struct SpyGameLimitDialogParameters {
  uint64_t unbanTime = 0;
  // The device clock in Unix seconds the ban is measured on; none: the system clock.
  uint64_t (*now)() = nullptr;
};

class SpyGameLimitDialogView;

class SpyGameLimitDialog : public UI::ADialogWith<SpyGameLimitDialogParameters, SpyGameLimitDialogView> {
 public:
  VORL_UI_MODEL(SpyGameLimitDialog)
  using ShowParameters = SpyGameLimitDialogParameters;
  bool queued() const override { return false; }
  // "1:02:03", "4:05": what is left of `seconds`.
  static std::string TimeLeftText(int64_t seconds);
};

class SpyGameLimitDialogView : public UI::AnimatedAppearDialogView<SpyGameLimitDialog> {
 public:
  void Fill(const SpyGameLimitDialogParameters& parameters);
  void Update() override;
  void OnOkButtonPressed();
  std::string timerShown() const;

 private:
  void ShowTimeLeft();
  VORL_PART(engine::Text, _timer);
  VORL_BUTTON(_okButton, OnOkButtonPressed());
  uint64_t Now() const;
  uint64_t _unbanTime = 0;
  uint64_t (*_now)() = nullptr;
};

// The friend's spy room is full: the player may play another spy game.
class SpyGameNotFoundDialogView;

class SpyGameNotFoundDialog : public UI::ADialogWith<UI::NoParameter, SpyGameNotFoundDialogView, UI::ADialog<SpyGameNotFoundDialogView>> {
 public:
  VORL_UI_MODEL(SpyGameNotFoundDialog)
  bool queued() const override { return false; }
  engine::Routine OnShowWith(UI::ProgressStatePtr state, const UI::NoParameter* given) override;
  // Opens another spy room, then closes.
  void OnPlayPressed();
};

class SpyGameNotFoundDialogView : public UI::AnimatedAppearDialogView<SpyGameNotFoundDialog> {
 public:
  void SetPlayHandler(std::function<void()> onPlayPressed) { _onPlayPressed = std::move(onPlayPressed); }
  void Close() { Hide(); }

 private:
  void OnPlayButtonPressed();
  VORL_BUTTON(_playButton, OnPlayButtonPressed());
  VORL_OPTIONAL_BUTTON(_closeButton, Close());
  std::function<void()> _onPlayPressed;
};

// The spy game's rules by category: a list to browse (the room's rules button) or, before the
// first game, a flow of next presses whose end marks the rules seen and runs `onCompleted`.
struct SpyGameFaqDialogParameters {
  bool isMultiButton = false;
  std::vector<Config::SpyFaqCategory> faqData;
  std::function<void()> onCompleted;
};

class SpyGameFaqDialogView;

class SpyGameFaqDialog : public UI::ADialogWith<SpyGameFaqDialogParameters, SpyGameFaqDialogView> {
 public:
  VORL_UI_MODEL(SpyGameFaqDialog)
  using ShowParameters = SpyGameFaqDialogParameters;
  static constexpr const char* STAT_REF_NEW = "new";
  // Present once the first-time rules were read to their end.
  static constexpr const char* seenKey = "isSpyMiniTutorialShown";
  bool queued() const override { return false; }
  // Shows category `index`; an index past the list is logged and changes nothing.
  void ActivateCategory(int index);
  // The next category, or the end of the flow.
  void OnNextPressed();
  void OnCategoryPressed(int index);
  int currentCategoryIndex() const { return _currentCategoryIndex; }

 protected:
  void OnParameter(const SpyGameFaqDialogParameters& parameters) override {
    _faqData = parameters.faqData;
    _onCompleted = parameters.onCompleted;
  }

 private:
  std::vector<Config::SpyFaqCategory> _faqData;
  std::function<void()> _onCompleted;
  int _currentCategoryIndex = 0;
};

class SpyGameFaqDialogView : public UI::AnimatedAppearDialogView<SpyGameFaqDialog> {
 public:
  // Category buttons the browsable form offers; further categories are left off with a log line.
  static constexpr int kCategoryButtons = 4;
  void Fill(const SpyGameFaqDialogParameters& parameters);
  void ShowCategory(const Config::SpyFaqCategory& category, int index);
  std::string titleShown() const;
  std::string descriptionShown() const;

 private:
  void OnNextPressed();
  VORL_PART(engine::Text, _titleText);
  VORL_PART(engine::Text, _descriptionText);
  VORL_PART(engine::SceneObject, _nextButtonContainer);
  VORL_BUTTON(_nextButton, OnNextPressed());
  VORL_PART(engine::SceneObject, _flowButtonsContainer);
  VORL_OPTIONAL_BUTTON(_closeButton, HideClick());
  bool _categoryButtonsBound = false;
};

}  // namespace Vorl::FeatureDialogs
