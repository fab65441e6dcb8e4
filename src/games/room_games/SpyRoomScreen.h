#pragma once
// The full screen a spy game is played on: twelve seats, the central zone with ready and cancel
// or the player's word, the stage texts with their countdown, and the exit. The model enters the
// room (or resumes it when shown again for the same room) through the room controller's
// IRoomEntrance and leaves it again; leaving mid-round asks first. Everything shown of the game is
// read from the spy controller's state after each stage or player event.

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "data/player/RoomListeners.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/SpyTableWidgets.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/TableChat.h"
#include "ui/framework/TableConversations.h"
#include "ui/framework/TableGiftFlights.h"
#include "ui/framework/TablePlayerCard.h"
#include "ui/framework/TableRichEffects.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class SecCountdownTimerBack;
}  // namespace Vorl::Widgets

namespace Vorl {
class IRoomEntrance;
class SpyController;
}  // namespace Vorl

namespace Vorl::RoomGames {

class SpyRoomScreenView;

class SpyRoomScreen : public UI::AScreenWith<Room::RoomShowParameter, SpyRoomScreenView>,
                      public UI::IPlayerCardHost,
                      public UI::IRoomChatHost {
 public:
  VORL_UI_MODEL(SpyRoomScreen)
  static constexpr const char* fromRoom = "fromSpyRoom";
  // Where a seat's add-friend follows from.
  static constexpr const char* followPlace = "from_spy_room";

  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  void OnUnload() override;

  void EnterRoom();
  void OnRoomExit();
  // Asks first while a round runs.
  void OnExitRoomPressed();
  void ExitRoom();
  // Readiness declared or withdrawn: the statistic, then the request.
  // The app going to the background leaves the table the passive way (the screen stays, the
  // server keeps the seat); coming back asks for the room again, and where it is gone the lobby
  // opens with the can't-find-room dialog.
  void OnApplicationLostFocus();
  void OnApplicationResume();
  void ReadySend(std::function<void()> onCompleted, std::function<void(const std::string&)> onError);
  void CancelSend(std::function<void()> onCompleted, std::function<void(const std::string&)> onError);

  SpyController* spyController() const;
  // A round's stages run: the queue's offers wait for the round's end.
  bool inPlay() const override;
  IRoomEntrance* roomEntrance() const;
  // The rules, to browse by category; none configured opens nothing.
  void OnFaqPressed();
  // Shares the invitation to this game through the system's share sheet; `fromPlace` is where
  // it was pressed ("RoomButton", "RoomSlot").
  void InviteFriend(const std::string& fromPlace);
  static constexpr const char* INVITE_KEY = "ostrel_spy_invite_text";
  static constexpr const char* INVITE_DEFAULT_TEXT = "I'm playing Spy game, join me!";
  // Following a seat's player, where the app offers following.
  bool CanFollow() const;
  // The signed-in player follows this seated player, as the player's card says.
  bool IsInFriend(uint64_t userId) const;
  // A follow that succeeds marks the player's card as followed.
  void Follow(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed);
  // The paid actions on a seated player (the room's payments), while a room is shown: outside one
  // nothing is paid or sent, and an admire hears a failure.
  void KiskUser(uint64_t userId);
  void KickSaveUser(uint64_t userId);
  void SendRobber(uint64_t userId);
  void AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted);
  // The player card's other buttons, as at the bottle table.
  void OpenUserProfile(const ProfileReadOnly& profile);
  void OpenPrivateChat(const ProfileReadOnly& profile);
  void OpenComplainScreen(const ProfileReadOnly& profile);
  void TryShowLockedDialog(uint64_t userId);

  // What the player card reads of this table: the bottle room's record, the room, and the gift
  // shop for the player shown (one shop for every form: the table has no free or quest shops).
  const Room::RoomCollaborators* app() const override;
  RoomState* roomState() const override;
  const UI::AppLinks* appLinks() const { return _links; }
  // The players' rich enter and exit effects over the table; none where the app plays none.
  UI::ITableRichEffects* richEffects() const;
  // What the room holds of a player who took or left a seat; none outside the app.
  std::shared_ptr<const Profile> ProfileOf(const std::shared_ptr<Player>& player) const;
  void ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom, const std::string& category) override;
  void ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                const PlayerReadOnly& player) override;
  void ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>& freeGifts,
                                            const std::string& placeFrom) override;
  void ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) override;
  void ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) override;
  // The room chat at this table: a line goes out (not while a writing ban runs), the gift button
  // opens the shop for everybody seated, a gift line's player opens their card, a reported line
  // opens the complaint about its writer.
  void SendChatLine(const SendChatParameters& parameters) override;
  void OnChatGiftButtonPressed() override;
  void OpenShopByProfile(const ShortProfile& profile) override;
  void SendComplainSilently(uint64_t userId, const std::string& messageText) override;
  void DeleteChatMessage(const std::string& msg, uint64_t userId, const std::string& place) override;
  PlayerStats* playerStats() const override;
  int previousRoomId = -1;
  IRoomEntrance* currentRoomController = nullptr;
  // How often the room was entered and resumed on this screen.
  int enterCount = 0;
  int resumeCount = 0;
  int leaveConfirmations = 0;

 private:
  void RegisterListeners();
  void RemoveListeners();
  engine::Routine ExitRoutine(UI::ProgressStatePtr state);
  engine::Routine LostFocusRoutine(UI::ProgressStatePtr state);
  engine::Routine ReloadRoutine(UI::ProgressStatePtr state);
  bool _listening = false;
  // Ends with the model: the chat's hand-over checks it.
  std::shared_ptr<char> _life = std::make_shared<char>();
  IRoomEntrance* _listenedEntrance = nullptr;
  SpyLoopContainer* _listenedLoop = nullptr;
};

// The view's listener of the spy game: each stage and player event shows the state again.
class SpyLoopPanel : public ISpyLoopEvents, public ISpyUserEvents {
 public:
  explicit SpyLoopPanel(SpyRoomScreenView& view) : _view(view) {}
  void OnConnected() override;
  void OnWaiting() override;
  void OnReady() override;
  void OnRoundStarted() override;
  void OnAnswerRound() override;
  void OnVotingRound() override;
  void OnShortAnswerRound() override;
  void OnVoteResultRound() override;
  void OnShortVotingRound() override;
  void OnGameEnd() override;
  void OnUserReadyStatus(const Config::SpySlotInfo& slotInfo) override;
  void OnUserVoted(const Config::SpySlotInfo& userChosen, const Config::SpySlotInfo& userKiller,
                   const std::vector<Config::SpySlotInfo>& userVoted) override;
  void OnUserAnswered(const Network::Events::SpyUserAnswer& userAnswer) override;
  void OnSpyUpdateSlotInfo(const Config::SpySlotInfo& slotInfo, bool isGameEnd, Config::SpyGameEndState gameEndState) override;
  void OnUserLiked(const Config::SpySlotInfo& likedUser, int likedCount) override;

 private:
  SpyRoomScreenView& _view;
};

class SpyRoomScreenView : public UI::AScreenView<SpyRoomScreen>, public IRoomTransportEvents, public UI::ITableGiftSeats {
 public:
  static constexpr size_t kSeatCount = 12;
  // Where the header's presses (coins, league, competitions) say they came from.
  static constexpr const char* TOP_PANEL_STATISTIC_PLACE = "fromRoomHeaderInfo";
  SpyRoomScreenView();
  ~SpyRoomScreenView() override;
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  // While the table shows, the app's pauses and returns go to the model; the countdown stops
  // with the screen hidden and starts again from the state when it shows.
  void OnShow() override;
  void OnHide() override;
  void OnApplicationPause(bool paused);
  // The writing dots' steps, while the table shows and the app runs.
  void StartAnimations();
  void StopAnimations();
  bool animationsRunning() const { return _animations.IsRunning(); }

  // Shows the game as the state holds it; none shows the empty table.
  void ShowState(const SpyGameState* state);
  // A player's event: the seats and texts again, the countdown running on.
  void Refresh();
  // The same at the next frame: a burst of the players' pushes (a voting's votes) draws once.
  void RefreshSoon() { _refreshDue = true; }
  bool refreshDue() const { return _refreshDue; }
  void Update() override;
  // A stage began or the snapshot came: the countdown starts again from the stage's seconds.
  void RefreshStage();
  // The stage's countdown on its gradient; below 1 hides it.
  void SetupTimer(int seconds);

  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning, int timeoutAnswer,
                   int timeoutAfterAnswer, int bottleId, bool isResuming, const std::string& roomLabel, int roomPlayType) override;
  void OnRoomExit() override;
  void OnUserEnter(int position, const std::shared_ptr<Player>& player) override;
  void OnUserExit(int position, const std::shared_ptr<Player>& player) override;

  // The end badge rule: the winning side's seats get the winner's badge (the spies' with
  // `FreemanLose` or `SpyWin`, the freemen's with any other state), every other seat the default.
  static SpyNumberStatusIconType GetEndGameIconType(Config::SpyPlayerRole role, Config::SpyGameEndState gameEndState);
  // What the seat of a player who wrote no answer shows in the voting.
  static std::string GetPlaceHolderText();
  // The seat of that index; none out of range.
  SpyPlayerSlot* SlotAt(int index);
  SpyPlayerSlot* SlotOf(uint64_t userId);
  const std::array<SpyPlayerSlot, kSeatCount>& playerSlots() const { return _playerSlots; }
  SpyCentralZone& centralZone() { return _centralZone; }
  SpyLoopPanel& loopPanel() { return _loopPanel; }
  SpyCentralInfoPanel& infoPanel() { return _infoPanel; }
  std::string timerShown() const;
  // A like count the server told for a player of this game.
  void OnUserLiked(uint64_t userId, int likedCount);
  // The seated player's card, the bottle room's: another player's seat opens it; closing it, an
  // action taken or the player leaving the seat closes it.
  void OpenSeatCard(size_t index);
  void CloseSeatCard();
  // The seat's name of the player on the open card; empty while it is closed.
  std::string seatCardShown() const;
  UI::ITablePlayerCard* seatCard() const;
  UI::ITableChat* chat() const;
  UI::ITableConversations* conversations() const;
  // Hands the chat this table; the chat listens while it shows.
  void SetupChat(std::weak_ptr<char> life);
  // The room's gifts fly between the seats on the table's flight layer.
  std::optional<Seat> GiftSeatOf(uint64_t userId) const override;
  engine::SceneObject* giftFlightsLayer() const { return _giftFlights; }
  // The players' rich enter and exit effects play on this layer while the table shows.
  engine::SceneObject* richEffectsLayer() const { return _richEffectsRoom; }

 private:
  void OnVotePressed(size_t index);
  void OnLikePressed(size_t index);
  void OnAddFriendPressed(size_t index);
  // The seat's friend look: followed before, or a follow pressed in this game not refused.
  bool IsInFriend(uint64_t userId) const;
  // An empty seat invites a friend to it.
  void OnSeatPressed(size_t index);
  // A failure handler that takes the mark given at once back, then tells `failed`.
  std::function<void(const std::string&)> TakeBackOnFailure(std::set<uint64_t> SpyRoomScreenView::*marks, uint64_t target,
                                                            std::function<void(const std::string&)> failed);
  // The likes and follows of the game shown; a new game starts them afresh.
  void KeepMarksOf(const std::string& gameId);
  void OnReadinessPressed(bool ready);
  const SpyGameState* GameState() const;
  std::array<SpyPlayerSlot, kSeatCount> _playerSlots;
  SpyCentralZone _centralZone;
  SpyCentralInfoPanel _infoPanel;
  SpyLoopPanel _loopPanel{*this};
  VORL_PART(engine::Text, _timerText);
  VORL_PART(engine::SceneObject, _countdown);
  Widgets::SecCountdownTimerBack* _timer = nullptr;
  // The stage whose countdown runs ("game/round/stage"); empty: start it at the next showing.
  std::string _timerStage;
  VORL_BUTTON(_exitButton, OnExitPressed());
  VORL_PART(engine::SceneObject, _userHud);
  VORL_PART(engine::SceneObject, _vorlChat);
  VORL_PART(engine::SceneObject, _giftFlights);
  VORL_PART(engine::SceneObject, _richEffectsRoom);
  UI::ITableRichEffects* RichEffects() const;
  VORL_OPTIONAL_PART(engine::SceneObject, _personalDialogsPanel);
  VORL_PART(engine::SceneObject, _topPanelSwitcher);
  // The card's buttons go to the model; bound once, the card living as long as the view.
  void WireSeatCard();
  bool _seatCardWired = false;
  VORL_BUTTON(_faqButton, OnFaqButtonPressed());
  void OnFaqButtonPressed();
  void OnExitPressed();
  int _pauseToken = 0;
  bool _refreshDue = false;
  engine::Routine AnimationsRoutine();
  engine::RoutineHandle _animations;
  int _animationStep = 0;
  std::string _marksGameId;
  std::map<uint64_t, int> _likeCounts;
  std::set<uint64_t> _likedByMe;
  std::set<uint64_t> _followedByMe;
};

}  // namespace Vorl::RoomGames
