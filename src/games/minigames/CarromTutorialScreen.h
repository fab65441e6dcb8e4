#pragma once
// The carrom tutorial: a board that runs entirely in the app, with no opponent and no server.
// The player first places the striker with the slider on an empty board, then pots a single
// black piece; every shot is simulated at once by the local rules. Each gesture's hint is an
// overlay with a moving hand; the second version of the tutorial adds a text banner and hides the
// player panels. The tutorial's steps are the mini-games controller's, which the backend keeps;
// at the end the player goes on to matchmaking.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/loop/Signal.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "games/carrom_rules/CarromGameContainer.h"
#include "games/carrom_rules/CarromGameRulesV1.h"
#include "games/minigames/CarromHardLockOverlay.h"
#include "games/minigames/CarromScreen.h"
#include "games/session/GameGuid.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
class DragHandle;
}  // namespace engine

namespace Vorl {
class MiniGamesController;
}

namespace Vorl::MiniGames {

// The tutorial's game: the local rules with one player who always has the turn. It has no
// connection of any kind: nothing it does is sent anywhere, and every shot is simulated here.
class CarromBaseTutorialGameContainer {
 public:
  using CarromMoveData = Carrom::CarromGameContainer::CarromMoveData;
  explicit CarromBaseTutorialGameContainer(std::shared_ptr<Carrom::CarromGameRulesV1> rules);

  engine::Signal<const CarromMoveData&> onMovePredicted;

  int32_t blackChipsLeftCount() const { return _rules->GetLeftPiecesCount(true); }
  const Carrom::RulesSettings& parameters() const { return _rules->Parameters(); }
  Carrom::CarromGameRulesV1& rules() { return *_rules; }
  void ResetPiecePositions();
  void PlacePiecesForPlaceStrikerStep(engine::Vector2 strikerPos);
  void PlacePiecesForHitStrikerStep(engine::Vector2 hitChipPosition);
  std::optional<engine::Vector2> GetPiecePosition(int32_t pieceId) const { return _rules->GetPiecePosition(pieceId); }
  engine::Vector2 CalculatePosition(const Carrom::Physics::MoveSegment& segment, float time) const {
    return _rules->Physics().GetPositionAtTime(segment, time);
  }
  bool IsBlackPiece(int32_t pieceId) const { return _rules->IsBlackPiece(pieceId); }
  int32_t FirstBlackPieceId() const;
  bool TryPlaceStriker(const Session::GameGuid& playerGuid, float localPosition, engine::Vector2& gamePosition);
  // False, with the reason logged, when it is not that player's turn or the striker is off the board.
  bool HitStriker(Carrom::Vector2f hit, const Session::GameGuid& localPlayerGuid);
  const CarromMoveData& lastMove() const { return _moveData; }

 private:
  std::shared_ptr<Carrom::CarromGameRulesV1> _rules;
  Carrom::Physics::SegmentLists _predictedMoveSegments;
  std::vector<int32_t> _predictedMovePocketed;
  CarromMoveData _moveData;
};

class CarromBaseTutorialScreenView;
class CarromBaseTutorialScreen : public UI::AScreenViewModel<CarromBaseTutorialScreenView> {
 public:
  static constexpr const char* STAT_PLACE = "fromBaseTutorial";
  VORL_UI_MODEL(CarromBaseTutorialScreen)
  ~CarromBaseTutorialScreen() override;
  bool destroyingOnHide() const override { return true; }
  // Leaving goes back to the screen the tutorial was opened from.
  bool canGoBack() const override { return true; }
  bool holdsQueuedDialogs() const override { return true; }
  // The back key asks as the exit button does.
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;

  CarromBaseTutorialGameContainer* gameContainer() const { return _gameContainer.get(); }
  const Session::GameGuid& localPlayerGuid() const { return _localPlayerGuid; }
  const std::string& rulesSettingsJson() const { return _settingsJson; }
  const UI::AppLinks* appLinks() const { return _links; }
  bool CheckTutorialStepAvailable(int32_t step) const;
  void SetTutorialStepComplete(int32_t step);
  // The leave warning; yes leaves with the progress back at its last checkpoint.
  void ExitMatch(const std::string& warningBack, std::function<void()> onAccept, std::function<void()> onDecline);
  void OnGameFinished() { GoToMatchmakingScreen(); }
  void GoToMatchmakingScreen();
  void GotoPreviousScreen();
  std::shared_ptr<BetsModel> betsModel() const;
  // The game's modes as the options give them; none without the record.
  std::shared_ptr<GameModesModel> gameModesModel() const;
  // The player's own name and token balance, for the player panel.
  std::string playerName() const;

 private:
  MiniGamesController* Controller() const;
  std::shared_ptr<CarromBaseTutorialGameContainer> _gameContainer;
  Session::GameGuid _localPlayerGuid;
  std::string _settingsJson;
  bool _left = false;
};

// The V2 instruction banner: the panel widens, then its text fades in; hiding runs the reverse.
class CarromTutorialTextPanel : public engine::Component, public virtual UI::DeclaredParts {
 public:
  float _showEndVal = 1.0f;
  float _hideEndVal = 0.0f;
  float _textFadeDuration = 0.2f;
  float _scaleDuration = 0.4f;
  void Show(const std::string& text);
  void Hide(std::function<void()> onComplete);
  void SetActive(bool isActive);
  bool isShown() const { return _isShown; }
  const std::string& shownText() const { return _shownText; }

 protected:
  void OnCreated() override;
  void Update() override;

 private:
  engine::Text* TextPart() const { return _text; }
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  void Animate(float from, float to, float duration, bool scale, std::function<void()> then);
  struct Step {
    float from = 0, to = 0, duration = 0, elapsed = 0;
    bool scale = false;
    std::function<void()> then;
  };
  std::optional<Step> _step;
  std::string _shownText;
  bool _isShown = false;
};

class CarromBaseTutorialScreenView : public UI::AScreenView<CarromBaseTutorialScreen> {
 public:
  static constexpr float FIRST_STEP_SHOW_DELAY = 0.5f;
  static constexpr float HIT_RESULT_DELAY = 3.0f;
  static constexpr float kVictorySeconds = 2.0f;
  static constexpr int kMaxPieces = 20;
  enum class Stage { Loading, PlaceStriker, HitStriker, Finished };

  // Board positions of the striker in step 1 and of the black piece in step 2.
  engine::Vector2 _placeStrikerStepStrikerPosition{0.0f, -1.7f};
  engine::Vector2 _hitStrikerStepChipPosition{-1.11f, 0.26f};
  // The two steps' overlays (the second version of the tutorial takes its own keys).
  CarromHardLockSettings _placeStrikerShowSettings{"ostrel_carrom_tutor_place_striker", "Place the striker"};
  CarromHardLockSettings _hitStrikerShowSettings{"ostrel_carrom_tutor_aim_striker", "Pull the striker back and release"};

  ~CarromBaseTutorialScreenView() override;
  void Initialize(const std::shared_ptr<CarromBaseTutorialGameContainer>& container, bool secondVersion);
  Stage stage() const { return _stage; }
  bool isPlaying() const { return _boardView.isPlaying(); }
  Carrom::Visual::HighlightColor strikerHighlight() const { return _boardView.strikerHighlight(); }
  Carrom::Visual::HighlightColor queenHighlight() const { return _boardView.queenHighlight(); }
  int shots() const { return _shots; }
  const CarromBoardMapping& mapping() const { return _boardView.mapping(); }
  std::optional<engine::Vector2> PieceTexturePos(int32_t id) const { return _boardView.PieceTexturePos(id); }
  bool overlayShown() const;
  std::string overlayText() const;
  // The control the overlay points at.
  engine::SceneObject* overlayTarget() const;
  bool aimEnabled() const { return _aimEnabled; }
  // The leave warning, with the exit button off while it shows.
  void RequestLeave() { OnExitPressed(); }

 protected:
  void Update() override;
  void OnHide() override;
  void OnDestroying() override;

 private:
  void ResetView();
  void ConfigurePlaceStrikerStep();
  void ConfigureHitStrikerStep();
  void PlaceStriker(float shift);
  // The aim's pull over a full-force pull (picture, y up).
  void OnAimDone(engine::Vector2 direction);
  void OnMovePredicted(const CarromBaseTutorialGameContainer::CarromMoveData& move);
  // The tutorial's shots are never confirmed, so no pocket is told: each part of a path sounds
  // here, pockets too.
  void OnPieceCollided(Carrom::Physics::MovementReason reason);
  void Finish();
  void StopResultRoutine();
  void ShowOverlay(const std::string& key, const std::string& defaultText, engine::SceneObject* target);
  void HideOverlay();
  void OnExitPressed();
  // The slider takes drags only while enabled; it shows at half opacity otherwise.
  void SetSliderEnabled(bool enabled);

  VORL_BUTTON(_exitButton, OnExitPressed());
  // Template value: the leave warning's background (none: the dialog's own).
  std::string _leaveMatchWarningSprite;
  VORL_PART(engine::SceneObject, _playersTopPanel);
  VORL_PART(engine::Text, _playerNameText);
  VORL_PART(engine::Text, _opponentNameText);
  VORL_PART(engine::Text, _playerTokensText);
  VORL_PART(CarromTutorialTextPanel, _textTopPanel);
  // The board takes the aiming pull.
  VORL_PART(engine::DragHandle, _board);
  VORL_PART(CarromStrikerPositionerView, _strikerPositionerView);
  VORL_PART(engine::SceneObject, _aimLine);
  VORL_PART(engine::SceneObject, _hardLockTutorialPanel);
  VORL_PART(engine::SceneObject, _queuedMessagesPanel);
  VORL_PART(engine::Text, _messageTitleText);

  CarromBaseTutorialGameContainer* _container = nullptr;
  // The screen owns the game; the view lets go of it when it has gone.
  std::weak_ptr<CarromBaseTutorialGameContainer> _containerLife;
  bool ContainerGone();
  Session::GameGuid _local;
  // The board keeps a shot's final picture until it is built again.
  CarromView _boardView;
  Stage _stage = Stage::Loading;
  bool _secondVersion = false;
  bool _sliderEnabled = false;
  bool _aimEnabled = false;
  StrikerDirectionAimView _strikerAimView;
  int _moveToken = -1;
  int _shots = 0;
  engine::RoutineHandle _hitResultRoutine;
  engine::RoutineHandle _firstStepRoutine;
  engine::RoutineHandle _victoryRoutine;
  std::optional<engine::Vector2> _prevPos;
  CarromSlideSound _slideSound;
  CarromHardLockOverlay _overlay;
};

}  // namespace Vorl::MiniGames
