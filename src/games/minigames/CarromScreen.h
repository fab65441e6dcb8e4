#pragma once
// The carrom match. The screen starts the match's session through the mini-games controller,
// hands the game container to its view once the session is connected, turns the session's end
// into the match result and opens the results. The view draws the board (pieces at board
// coordinates, turned half a turn for the second player), places the striker with its slider,
// aims by a drag pulled back from the striker and plays every move: the own shot at once as
// predicted, then each confirmed move of the server. While the screen is current, a lost backend
// connection is ignored (the game has a connection of its own).

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Geometry.h"
#include "engine/ui/Input.h"
#include "games/carrom_rules/CarromTypes.h"
#include "games/minigames/CarromHardLockOverlay.h"
#include "games/minigames/CarromMatchPanels.h"
#include "games/minigames/CarromStrikerPositionerView.h"
#include "games/minigames/CarromView.h"
#include "games/minigames/MicState.h"
#include "ui/dialogs/common/MiniGameLeaveMatchWarning.h"
#include "games/minigames/MiniGameModels.h"
#include "games/minigames/StrikerDirectionAimView.h"
#include "games/session/GameGuid.h"
#include "games/session/PlayerPreference.h"
#include "net/records/GameSessionRecords.h"
#include "ui/framework/Framework.h"

namespace engine {
class Text;
class RectTransform;
}  // namespace engine

namespace Vorl {
class MiniGamesController;
}
namespace Vorl::UI {
class ISoundPlayer;
}
namespace Vorl::UI::Dialogs {
struct MessageConfirmationDialogData;
}

namespace Vorl::Carrom {
class CarromGameContainer;
}

namespace Vorl::Config {
struct GameData;
}
namespace Vorl::VoiceRooms {
struct SpeakingPlayerInfo;
}

namespace Vorl::MiniGames {

class IVoiceManager;
class VoiceStatHandler;
class PlayerMainMicButton;
class PlayerMicButton;

// What the matchmaking screen hands the match screen.
struct CarromScreenShowParameters {
  CarromPlayer opponent;
  std::shared_ptr<MiniGameSessionData> session;
  // The match's voice, the mini-games controller's; none: a match without voice.
  IVoiceManager* carromVoice = nullptr;
  // Seconds from the matchmaking's show to the match.
  float matchmakingTime = 0;
};

// The end of a match as the local player sees it.
struct GameResultData {
  GameResultData() = default;
  GameResultData(const Session::GameGuid& local, const std::vector<MiniGamePlayerResult>& results,
                 std::function<void()> onFinish);
  std::function<void()> onGameFinishAction;
  bool isWin = false;
  bool isFinished = false;
  bool isReasonConceded = false;
};

// The striker slider's sound, kept from rattling: it plays when the striker has gone more than
// 40 layout units from where it last sounded, then rests for 0.3 s; while it rests every move is
// remembered, so the next sound counts from where the striker stood last.
class CarromSlideSound {
 public:
  static constexpr float kDistance = 40.0f;
  static constexpr float SLIDE_SOUND_COOLDOWN = 0.3f;
  // True when the sound is to play for the striker now at `at`.
  bool Moved(engine::Vector2 at, double now);

 private:
  engine::Vector2 _prevPos{0, 0};
  float _slideSoundCooldown = SLIDE_SOUND_COOLDOWN;
  bool _soundCanBePlayed = true;
  // When the rest ends; the sound can play again from then on.
  double _soundAllowedAgainAt = 0;
};


class CarromScreenView;
class ConnectionHandler;
class CarromScreen : public UI::AScreenWith<CarromScreenShowParameters, CarromScreenView> {
 public:
  using ShowParameters = CarromScreenShowParameters;
  static constexpr float kFinalMessageSeconds = 2.0f;
  VORL_UI_MODEL(CarromScreen)
  ~CarromScreen() override;
  bool destroyingOnHide() const override { return true; }
  bool holdsQueuedDialogs() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  // The back key asks to leave as the leave button does: it never leaves a match silently.
  bool OnGoBackHandle() override;

  Carrom::CarromGameContainer* gameContainer() const { return _gameContainer; }
  const Session::GameGuid& localPlayerGuid() const { return _localPlayerGuid; }
  const std::optional<GameResultData>& gameResult() const { return _gameResult; }
  const CarromScreenShowParameters& showParameters() const { return _parameter; }
  int readyCount() const { return _readyCount; }
  int32_t playerScore() const;
  int32_t opponentScore() const;
  std::shared_ptr<BetsModel> betsModel() const;
  // The game's data of the mini-games record; none without it.
  std::shared_ptr<Config::GameData> gameData() const;
  const UI::AppLinks* appLinks() const { return _links; }

  // The player asks to leave: a warning first (played for a stake, with the stake that leaving
  // loses); its Leave concedes the match, which ends it as a defeat, then calls `onYesPressed`;
  // its Continue calls `onNoPressed`.
  void ExitMatch(const std::string& background, const std::string& dialogPicture, std::function<void()> onYesPressed,
                 std::function<void()> onNoPressed);
  // The warning names the stake: the match is played for one.
  bool IsGameWithExtendedDialog() const;
  void ProceedToResult();
  // Ends the session; the session's later calls reach nothing.
  void RemoveClientContainer();
  // The match's container is still the entry point's: a logout ends the session under the screen.
  bool IsContainerStanding() const;
  // The carrom tutorial's steps the match shows (the slider's and the aim's hints).
  bool CheckTutorialStepAvailable(int32_t step) const;
  void SetTutorialStepComplete(int32_t step);
  // The tutorial's step of the first match, played with the view's custom rules.
  static constexpr int32_t kCustomChipsTutorialStep = 302;

  // The match's voice (none without one): the microphone's permission dialog, and the presses of
  // the player's and the opponent's microphone buttons with the state each asks for.
  static constexpr const char* kLastLocalMicStateKey = "CarromScreen.LastLocalMicState";
  void ShowMicAccessDialog(const std::string& fromPlace);
  void OnPlayerMicButtonPressed(MicButtonState newState);
  void OnOpponentMicButtonPressed(MicButtonState newState);
  IVoiceManager* carromVoice() const;
  const VoiceStatHandler* voiceStatHandler() const { return _voiceStatHandler.get(); }

 private:
  MiniGamesController* Controller() const;
  void ApplyTutorialSessionSetup();
  void OnYesMicAccessDialog();
  void OnNoMicAccessDialog();
  void OnPermissionUpdate(bool isGranted);
  void OnVoiceChannelConnected();
  void OnUsersSpeaking(const std::vector<VoiceRooms::SpeakingPlayerInfo>& reports);
  void UnsubscribeVoice();
  // The match's voice: the manager, while the match has a channel; none otherwise.
  IVoiceManager* MatchVoice() const;
  // The match is over for the voice: the channel is left and, at the match's end, the player's
  // speaking time reported (once: the counter goes with it).
  void EndVoice(bool reportSpeaking);
  // The session's GUID, as the match's statistics name it.
  std::string SessionPlace() const;
  void OnClientConnected();
  // The session's ping of its server, every 10 s: reported with the server's address.
  void OnPingResult(const std::string& serverAddress, float result);
  // Each attempt to make the link again plays the view's connection popup.
  void ShowOnReconnectPopup(int attempt);
  void OnGameComplete(const std::vector<MiniGamePlayerResult>& results);
  void FailStart(const std::string& error);
  // The link stayed down for the handler's time: the match is over for this player.
  void OnConnectionLostForGood();

  Carrom::CarromGameContainer* _gameContainer = nullptr;
  std::unique_ptr<ConnectionHandler> _connectionHandler;
  int _reconnectListener = 0, _connectedListener = 0;
  Session::GameGuid _localPlayerGuid;
  std::optional<GameResultData> _gameResult;
  std::shared_ptr<char> _sessionLife;
  int _readyCount = 0;
  bool _viewInitialised = false;
  bool _left = false;
  // Whether the player's microphone was on the last time they switched it.
  Session::PlayerPreference<bool> _lastLocalMicState{kLastLocalMicStateKey, false};
  std::unique_ptr<VoiceStatHandler> _voiceStatHandler;
  bool _voiceInMatch = false;
  IVoiceManager* _subscribedVoice = nullptr;
  std::weak_ptr<char> _subscribedVoiceAlive;
  int _speakingToken = 0, _voiceConnectedToken = 0, _permissionToken = 0;
};

class CarromScreenView : public UI::AScreenView<CarromScreen> {
 public:
  static constexpr int kMaxPieces = CarromView::kMaxPieces;
  // The striker's id without the game's data.
  static constexpr int32_t DEFAULT_ID = 0;
  // The rules of the first match after the tutorial: the template's `customChipsTutorialSessionSetting`
  // (rules JSON) over three pieces a colour.
  const Carrom::RulesSettings& customChipsTutorialSessionSetting();
  const CarromView& boardView() const { return _boardView; }
  bool chipsShineRunning() const { return _chipsShineRoutine.IsRunning(); }
  static constexpr float kConnectionPopupFadeSeconds = 0.5f;
  // How long the connection popup holds between its fades.
  static constexpr float SHOW_CONNECTION_POPUP_DELAY = 2.0f;
  // How long the opening hint ("Pot all your pucks…") stays at the player's score.
  static constexpr float SHOW_HINT_DELAY = 10.0f;
  ~CarromScreenView() override;
  // Runs once a match, when the session first is connected and synchronised.
  // `player`: the local player's card; `stake`: the prize the match is played for (0: none).
  // `playerMicInitialState`: the player's microphone as the match starts (`Disabled` without voice).
  void InitGame(Carrom::CarromGameContainer* container, const Session::GameGuid& local, const CarromPlayer& opponent,
                const CarromPlayerData& player, int64_t stake, MicButtonState playerMicInitialState = MicButtonState::Disabled);
  // The microphone buttons switched to the state the screen accepted, and the speaking volumes.
  void SetPlayerMainMicEnabled(MicButtonState state);
  void SetPlayerMicEnabled(MicButtonState state);
  void SetOpponentMicState(MicButtonState state);
  void AnimateVolumeSlider(bool isPlayer, float volume);
  AnimatedSliderComponent* GetPlayerSlider(bool isPlayer) const;
  PlayerMainMicButton* playerMainMicButton() const { return _playerMainMicButton; }
  PlayerMicButton* playerMicButton() const { return _playerMicButton; }
  PlayerMicButton* opponentMicButton() const { return _opponentMicButton; }
  // Keeps the match's first result and queues its final message once; a won or lost last shot
  // plays out first, a concession does not wait.
  void SetGameFinished(GameResultData& result);
  CarromPlayersInfoPanel* topPanel() const { return _topPanel; }
  CarromChatHintPopup* chatPopup() const { return _chatPopup; }
  QueuedMessagesPanel* queuedMessages() const { return _queuedMessagesPanel; }
  // The emoji picker's choice: sent to the match, shown when the match relays it.
  void SendEmoji(const std::string& emojiId);
  const CarromBoardMapping& mapping() const { return _boardView.mapping(); }
  bool isPlaying() const { return _boardView.isPlaying(); }
  Carrom::Visual::HighlightColor strikerHighlight() const { return _boardView.strikerHighlight(); }
  Carrom::Visual::HighlightColor queenHighlight() const { return _boardView.queenHighlight(); }
  int playedMoves() const { return _playedMoves; }
  int lastPlayedMove() const { return _lastPlayedMove; }
  // Whether the last move has played out and the board takes the next shot.
  bool awaitsShot() const { return _isVisualizationDone; }
  // Where a piece is drawn, in picture coordinates; none when it is off the board.
  std::optional<engine::Vector2> PieceTexturePos(int32_t id) const { return _boardView.PieceTexturePos(id); }
  // The local player's shot with the aim's pull over a full-force pull (picture, y up); a pull
  // too short shoots nothing and gives the slider back.
  bool OnAimDone(engine::Vector2 direction);
  // The striker at `localOffset` (-1..1) along the player's line; aiming only where it fits.
  void PlaceStriker(float localOffset);
  // The finger took the aim: the slider rests until the shot or its cancel.
  void OnAimStarted();
  CarromStrikerPositionerView* strikerPositioner() const { return _strikerPositionerView; }
  // The tutorial overlay of steps 200 (the slider) and 300 (the aim), and what it points at.
  static constexpr int32_t kPlaceStrikerHintStep = 200;
  static constexpr int32_t kAimHintStep = 300;
  bool tutorialOverlayShown() const { return _overlay.shown(); }
  std::string tutorialOverlayText() const { return _overlay.text(); }
  engine::SceneObject* tutorialOverlayTarget() const { return _overlay.target(); }
  bool isStrikerPlacedCorrectly() const { return _isStrikerPlacedCorrectly; }
  const StrikerDirectionAimView& strikerAimView() const { return _strikerAimView; }
  // The opponent's last shot, drawn as an aim from where its striker stood.
  bool opponentAimShown() const { return _opponentAimUntil >= 0; }
  bool isVisualizationDone() const { return _isVisualizationDone; }
  // At each attempt to make the match's link again: the popup fades in, holds and fades out; an
  // attempt while it shows goes on from its present opacity. The link back fades it out at once.
  void AnimateConnectionPopup();
  // The leave button (and the back key): off at once, then the warning.
  void OnLeavePressed();
  void HideConnectionPopup();
  bool connectionPopupShown() const;

  // The board's drags: a pull back from the striker aims, letting go shoots.
  void OnBeginDrag(engine::PointerInput& eventData);
  void OnDrag(engine::PointerInput& eventData);
  void OnEndDrag(engine::PointerInput& eventData);

 protected:
  void Update() override;
  void OnHide() override;
  void OnDestroying() override;

 private:
  void OnMove(bool predicted);
  void OnPlayerEmoji(const Session::GameGuid& from, const std::string& emojiId);
  void OnCollidedPiece(Carrom::Physics::MovementReason reason);
  void OnPocketedPiece(int32_t pieceId, const CarromViewMove& move);
  void OnDoneVisualizingMove(const CarromViewMove& move);
  void PrepareTurn();
  void UpdatePlayersScore();
  void CheckStatus();
  void StartTurn();
  // Every 5 s the shine runs over the pieces while the player's turn waits for a shot.
  void StartChipsShine();
  void StopChipsShine();
  engine::Routine ChipsShineRoutine();
  void TryToFinishGame();
  void OnChatButtonPressed();
  // The board's playback and pieces for the match as it stands.
  void InitBoard(const Carrom::RulesSettings& settings);
  UI::ISoundPlayer* Sounds() const;
  void UpdateHud();
  void Unsubscribe();
  // The session went under the view: its container is gone and is not touched again.
  void ForgetContainer();
  // The opponent's shot from board position `strikerPos` with the striker's start velocity `hit`.
  void ShowOpponentAim(engine::Vector2 strikerPos, engine::Vector2 hit);
  void UpdateConnectionPopup();
  void InitializeVoiceComponents(MicButtonState playerMicInitialState);
  VORL_BUTTON(_leaveButton, OnLeavePressed());
  VORL_PART(engine::SceneObject, _board);
  VORL_PART(CarromStrikerPositionerView, _strikerPositionerView);
  VORL_PART(engine::Text, _turnText);
  VORL_PART(engine::SceneObject, _aimLine);
  VORL_PART(CarromPlayersInfoPanel, _topPanel);
  VORL_PART(CarromChatHintPopup, _chatPopup);
  VORL_PART(QueuedMessagesPanel, _queuedMessagesPanel);
  VORL_BUTTON(_chatButton, OnChatButtonPressed());
  VORL_OPTIONAL_PART(engine::SceneObject, _connectionPopup);
  VORL_OPTIONAL_PART(engine::SceneObject, _hardLockTutorialPanel);
  VORL_DECLARED_OPTIONAL_PART(PlayerMainMicButton, _playerMainMicButton);
  // On the players' cards.
  PlayerMicButton* _playerMicButton = nullptr;
  PlayerMicButton* _opponentMicButton = nullptr;
  AnimatedSliderComponent* _playerVolumeSlider = nullptr;
  AnimatedSliderComponent* _opponentVolumeSlider = nullptr;
  // Shows the step's overlay when the step is still to do.
  bool ShowTutorialStep(int32_t step);
  void OnSliderBeginDrag();
  void OnSliderDragEnd();
  // Template values: the seconds before the opponent's shot plays, for which its aim shows; the
  // leave warning's background, and its picture with and without a stake.
  float _opponentStrikerHitDelay = 0.5f;
  std::string _leaveMatchWarningSprite;
  std::optional<Carrom::RulesSettings> _customChipsTutorialSessionSetting;
  std::string _rewardWarningSprite = "emoji:🏆";
  std::string _betWarninigSprite = "emoji:🪙";
  double _opponentAimUntil = -1;
  // The popup's animation: whether it fades out (else in, then holds) and when that began.
  bool _connectionFadingOut = false;
  double _connectionFadeStartedAt = -1;
  float _connectionFadeFrom = 0;

  Carrom::CarromGameContainer* _container = nullptr;
  std::shared_ptr<char> _containerLife;
  Session::GameGuid _local;
  CarromView _boardView;
  engine::RoutineHandle _chipsShineRoutine;
  int _playedMoves = 0;
  int32_t _lastPlayedMove = 0;
  StrikerDirectionAimView _strikerAimView;
  bool _isStrikerPlacedCorrectly = false;
  // No move of the player's is being played out: the slider and the aim may take the finger.
  bool _isVisualizationDone = true;
  bool _initialised = false;
  int _predictToken = 0, _resimulateToken = 0, _emojiToken = 0;
  int32_t _playerIndex = 0;
  // The turn state the status check keeps.
  bool _isTurnActive = false;
  // Whose turn the last clock started, which the turn's words name while it runs or its shot plays.
  bool _isTurnMine = false;
  int _previousGameStatus = -1;
  // The red piece as each side has it: 1 once pocketed until covered or put back.
  int32_t _playerRedChipsScore = 0, _opponentRedChipsScore = 0;
  bool _isQueenCovered = false;
  // The result waiting for its last move to play out, and whether its message went out.
  std::optional<GameResultData> _pendingResult;
  bool _finalQueued = false;
  std::string _sessionPlace;
  CarromSlideSound _slideSound;
  CarromHardLockOverlay _overlay;
  std::vector<CarromTutorialInfo> _tutorialInfos;
  int32_t _overlayStep = 0;
  // After step 200, each slide's end shows step 300 until the aim is first taken.
  bool _aimStepOnSlideEnd = false;
};

// The board's finger: a pull that starts on the board, its moves and its release go to the match
// view above it as one pull (the striker's slider keeps its own). A dialog over the match takes
// the finger itself; a pull left running when the match hides is dropped.
class CarromBoardInput : public engine::Component,
                         public engine::IDragStartReceiver,
                         public engine::IDragReceiver,
                         public engine::IDragEndReceiver {
 public:
  void OnBeginDrag(engine::PointerInput& eventData) override;
  void OnDrag(engine::PointerInput& eventData) override;
  void OnEndDrag(engine::PointerInput& eventData) override;

 private:
  CarromScreenView* View() const;
  bool _held = false;
};

}  // namespace Vorl::MiniGames
