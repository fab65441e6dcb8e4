#pragma once
// The room screen's model. At every show it picks the room's controller (the tutorial room's when
// the server still has a tutorial for the player, else the normal room's), registers the view and
// its parts as the room state's listeners, and follows the feature services' events while the
// screen shows. Every action the player takes at the table reaches it first and goes on to the
// current controller or a service: the paid table actions with their local payment and its undo,
// changing and leaving rooms, the answer and the chat line.

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/utils/common/RevertAction.h"
#include "net/records/ProfileSubRecords.h"
#include "engine/ui/Geometry.h"
#include "net/records/RoomStateRecords.h"
#include "room/screen/IRoomScreen.h"
#include "ui/framework/TableChat.h"
#include "ui/framework/RoomShopSettings.h"
#include "ui/framework/RoomShowParameter.h"
#include "ui/framework/Framework.h"

namespace engine {
class SceneObject;
}

namespace Vorl {
class IRoomController;
class Profile;
class ITutorialRoomView;
class PlayerStats;
class ProfileReadOnly;
class RoomState;
struct SendChatParameters;
namespace Config {
struct LoveHouseConfig;
struct FlirtationConfig;
}
namespace Network::Events {
struct DialogsReceiveMessage;
struct RelationProgressChanged;
struct NewRelationAdded;
}
namespace Network {
struct MatchedProfileData;
}
namespace Widgets {
class PlayerIcon;
class EmoticonDataAsset;
}
class PlayerReadOnly;
struct EmoticonModel;
class ShortProfile;
class IProfileUpdateListener;
struct GiftPack;
class ToDController;
class DatingRoutesOnboardingService;
struct FruitRouletteJackpotWin;
enum class ToDTypeEnum;
namespace Config {
enum class OnboardingPartnerTaskType;
}
enum class PadawanQuestIconType;
}  // namespace Vorl

namespace Vorl::Room {

class RoomScreenView;
class RoomPopups;
class TablePayments;
using Vorl::PadawanQuestIconType;
class RoomDialogsController;

class RoomScreen : public UI::AScreenWith<RoomShowParameter, RoomScreenView>, public IRoomScreen, public UI::IRoomChatHost {
 public:
  VORL_UI_MODEL(RoomScreen)
  static constexpr int MATCHED_USERS_COUNT = 6;
  static constexpr const char* STAT_FROM_ROOM = "fromRoom";
  static constexpr const char* FROM_ROOM = "change";
  static constexpr const char* STAT_FROM_ROOM_CONTEXT_MENU = "fromRoomContextMenu";

  RoomScreen();
  ~RoomScreen() override;

  // ---- Screen lifecycle
  bool canGoBack() const override;
  // The tutorial table's steps are not interrupted by the queue's offers.
  bool holdsQueuedDialogs() const override;
  // The player's truth-or-dare turn: the queue's offers wait for its end.
  bool inPlay() const override;
  void OnInitialized() override;
  bool OnGoBackHandle() override;
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  void OnUnload() override;

  // ---- Room hooks of the view
  // The view entered a room: remembered, so that showing again in the same room resumes it.
  void EnterRoom();
  // The room state reports that the player left the room.
  void OnRoomExit();
  // The room state's listeners: the view and its parts. Registering twice keeps one registration.
  void AddEventDelegates();
  void RemoveEventsDelegates();

  // ---- Chance increase and paid table actions
  // A price: the product (coins or chance products) and its count, and the chance factor used.
  using Price = std::pair<Products, int>;
  // The price of chance step `step` (0: the round's first increase).
  Price GetCurrentIncrementChancePrice(int step) const;
  // Pays for step `step` and sends the increase; the price of the next step, or an empty price
  // (no product, factor 0) when it did not pay.
  // `ended` hears once whether the server took the step (false also when nothing was sent).
  Price TryIncreaseChances(int step, std::function<void(bool)> ended = {});
  // The seat's paid actions, as TablePayments takes them through this screen's controller.
  void KiskUser(uint64_t userId);
  void KickSaveUser(uint64_t userId);
  void PaySaveFromKick(uint64_t userId);
  void SendRobber(uint64_t userId);
  void SendRobberComfirmed(uint64_t userId);
  void AdmireTryStart(int cost, uint64_t userId, std::function<void(bool, bool)> onCompleted);

  // ---- Actions on a seated player
  void OpenUserProfile(uint64_t userId);
  // The locked-conversation offer for the seated player, when the player's messages are locked.
  void TryShowLockedDialog(uint64_t userId);
  // A seat's relation mark: the match dialog with that player.
  void OnRelationsPressed(uint64_t userId);
  void OpenInventory();
  // The bank, or why it cannot open while the store is not ready.
  void GoToCoinsShop(const std::string& fromPlace);
  void ShowGiftsAndCollectionsShopForMultipleUsers();
  // The gift shop for the seated player of `icon`, anchored at the seat: with a shop category,
  // with a list of free gifts, or as the short league shop. Nothing for a player without a seat.
  void ShowGiftsAndCollectionsShopForUser(Widgets::PlayerIcon* icon, const std::string& placeFrom, const std::string& category) override;
  // The gift shop for a player who has no seat here (the card opened from a chat line), anchored
  // at the card's `icon`. Nothing without both.
  void ShowGiftsAndCollectionsShopForUserNoRoom(Widgets::PlayerIcon* icon, const std::string& placeFrom,
                                                const PlayerReadOnly& player) override;
  void ShowGiftsAndCollectionsShopFreeGifts(Widgets::PlayerIcon* icon, const std::vector<uint32_t>& freeGifts,
                                            const std::string& placeFrom) override;
  void ShowGiftsAndCollectionsShopLeague(Widgets::PlayerIcon* icon, const std::string& placeFrom) override;
  // The dating-route quest's short shop for the seated player, with its gifts where the routes run.
  void ShowGiftsAndCollectionsShopDsShortShopGifts(Widgets::PlayerIcon* icon, const std::string& placeFrom) override;
  // A gift line of the chat naming a player: the card of that player's seat with the shop beside
  // it, or the card without a seat (no actions, the shop beside it) for one who has left.
  void OpenShopByProfile(const ShortProfile& profile) override;
  // The conversation with the seated player, from the card.
  void OpenPrivateChat(const ProfileReadOnly& profile);
  // A nudge received at the table opens the conversation with its sender over the table.
  void ShakeReceived(const std::shared_ptr<ShortProfile>& sender, bool isWard) override;
  bool isVoiceRoom() const override;
  bool isToDRoom() const override;
  // ---- Seat hints
  // The reply hint's button: the conversation with that player over the table.
  void OnHintReplyPressed(const ProfileReadOnly& profile);
  void OnMessageHintClosed(const ProfileReadOnly& profile);

  // ---- The seats' own controls
  // Asks a new player for a photo; nobody reads the answer.
  void AskForPhoto(uint64_t userId);
  // The padawan's quest mark on a seat; none without a player.
  PadawanQuestIconType GetPadawanQuestState(const PlayerReadOnly& player) const;
  // The padawan's current quest in the masters' dialog; nothing without one.
  void OnPadawanIconClick(uint64_t padawanId);
  // The emoticon picker of a seat: the list, the animations under the spinner, the dialog; the
  // chosen emoticon is sent and shown on the seat.
  void OnEmoticonPressed(int slotPosition);
  void OnEmoticonsReady(int slotIndex);
  void LoadEmoticonDataAnimations(const std::vector<int>& emoticonIds,
                                  std::function<void(const std::map<int, std::shared_ptr<Widgets::EmoticonDataAsset>>&)> onLoaded);
  void OnEmoticonAnimationsLoaded(int slotIndex, const std::vector<EmoticonModel>& emoticons,
                                  const std::map<int, std::shared_ptr<Widgets::EmoticonDataAsset>>& animations);
  void OnEmoticonSelected(int emoticonId, int slotIndex);

  // The season pass bought as a gift for `profile`, or asked of the player `userId`.
  void ShowBuyVpDialogForGift(const ProfileReadOnly* profile);
  void ShowRequestVpDialog(uint64_t userId);
  // Follows the player; `onCompleted` once the server agreed, `onFailed` with its reason.
  void SubscribeOnUser(uint64_t userId, std::function<void()> onCompleted, std::function<void(const std::string&)> onFailed,
                       const std::string& from);
  // The complaint form for the player, behind the loading screen.
  void OpenComplainScreen(const ProfileReadOnly& profile);
  // A chat line reported from its menu: sent with the chat line's reason, and the player told that
  // it arrived. A report of the same player still on its way is not sent again.
  void SendComplainSilently(uint64_t userId, const std::string& messageText) override;
  // Completes `state` when the server took the complaint.
  engine::Routine SendComplain(UI::ProgressStatePtr state, uint64_t userId, int reasonId, std::string messageText);
  // A host's removal of a line; the server decides whether the player may and removes it by push.
  void DeleteChatMessage(const std::string& msg, uint64_t userId, const std::string& place) override;
  // The shop a task's target asked for when it opened the room: the gift list for the table, or
  // the collections of the own seat or of the first other seated player. Nothing without one.
  void OpenShopByParameters(const RoomShopSettings* settings);
  // Gifts the shop sent for the player: the room's controller shows them at once.
  void OnGiftsSent(uint64_t userId, const std::vector<GiftPack>& gifts);

  // ---- Navigation from the room
  void OpenTasksList(engine::SceneObject* buttonCanvas);
  void GoToMagicVorlDialog(const std::string& fromPlace);
  // The magic-boxes dialog when boxes are on sale; else nothing.
  void GoToMagicboxDialog(const std::string& fromPlace);
  void ShowLeaguepass(const std::string& place);
  void ShowStickersBoostersDialog();
  void ShowOffersBlockDialog();
  void GoToAlbums();
  // Whole seconds left of the albums' season; 0 without albums.
  int64_t albumsRemainingTime() const;
  void GoToDialogs(const std::string& placeFrom);
  void GoToVipScreen(const std::string& place);
  void OpenVipPromoDialog(const std::string& place);
  void OpenVipFeatureDialog(int32_t benefitType);
  void GoToVorlPass(const std::string& placeFrom);
  // The activity column's and the banners' openers.
  void GoToPets(const std::string& place);
  void SaveTheGirlScreenOpen();
  void SaveTheGirlTasksDialogOpen();
  void CarromBetsScreenOpen();
  void CarromTasksDialogOpen();
  void MultiQuestTasksDialogOpen();
  void WinStreakDialogOpen();
  void OpenEventGallery();
  // The fruit roulette: connected under the place `val`, the panel then gets the round's state.
  void ConnectFruitRoulette(const std::string& val);
  // Somebody's jackpot: its dialog, with the play button while the roulette is not open.
  void FruitRouletteOnJackpotWin(const FruitRouletteJackpotWin& data);
  void FruitRouletteOnWinNotify(const std::shared_ptr<ShortProfile>& winner, uint64_t amount);
  // The chat's roulette line opens the roulette.
  void OnFruitRouletteMsgClicked();
  bool isFruitRouletteIsShowed() const;
  // True unless the dating routes are on and hold the pass back.
  bool IsVorlPassActiveInDatingRoutes() const;
  // The VIP system screen on the page of the badge (badge 1 is the first page).
  void GoToVipSystem(int badgeType, const std::string& place);
  // The chat's VIP-system line.
  void OnVipSystemMsgClicked();
  // The tutorial's settings button: the profile settings in their tutorial form.
  void GoToTutorialSettings();
  // The hall-of-fame hint: the room's hint is done with, and the hall of fame opens.
  void GoToHallOfFame();
  void GoToDatingRoutes(const std::string& placeFrom);
  // The tutorial's sign-in offer; outside the tutorial nothing.
  void OpenAuthDialog();
  // The side column's advert for a reward.
  void ShowVideoAds();

  // ---- Changing and leaving rooms
  void ChangeRoom(bool international, bool isVoice, RoomPlayTypeEnum roomPlayType);
  // True when a pay-wall restriction is shown instead of changing the room.
  bool TryLockChangeRoom();
  // Leaves the room for the lobby behind the loading screen.
  void ExitRoom();
  // Leaves the room while another screen or action takes over.
  void ExitRoomWithoutChangeScreen();
  void OnApplicationLostFocus();
  void OnApplicationResume(bool isTest);
  // Joining a friend's table: the friends online in their dialog, the join, the queue.
  void JoinToFriend();
  void OnJoinFriendUserPressed(const ShortProfile& friendProfile);
  void LeaveJoinFriendQueue();
  // The server put the player in the friend's queue: the friend the player waits for.
  void ApplyFriendProfileToQueue();
  // The change-room control: loads what the menu needs, then the view opens it.
  void OnShowExitDropdownPressed();
  // The recent partners online, in the menu.
  void GetInteractionsList();
  void OnJoinInteractionUserPressed(const ShortProfile& partner);
  // Change with photos: the matched players in the menu, a choice, a refresh, the premium offer.
  void OnMatchedUsersReceived(const std::vector<Network::MatchedProfileData>* users);
  void OnProfilePressed(const Network::MatchedProfileData& profile);
  void OnMatchedUserRefreshPressed(std::function<void(const std::vector<Network::MatchedProfileData>&)> onCompleted);
  void ShowVipFeatureDialog();
  // Leaves for a voice room.
  void SearchSpeakersRoom();
  const std::shared_ptr<ShortProfile>& transitJoinProfile() const { return _transitJoinProfile; }

  // ---- The round and the chat
  // The local player's answer; a round is answered once.
  void OnUserAnswered(PlayerAnswer answer, const std::string& placeFrom);
  // Tells the server that the silent partner `userId` counts as a yes.
  void SendFakePositiveAnswer(uint64_t userId);
  void SendChatMessage(const SendChatParameters& parameters);
  // The chat's line: through the view (a truth-or-dare answer may take it), else sent.
  void SendChatLine(const SendChatParameters& parameters) override;
  void OnChatGiftButtonPressed() override;
  void InitializeChat();
  // The room's music queue, loaded through the room music service; `onFailed` when it could not be.
  void TryInitRoomMusicData(std::function<void()> onCompleted, std::function<void()> onFailed = {});
  // Seat effects on trial: the player of the configured seat leaves and comes back after the
  // configured seconds, as the server's pushes would tell it.
  engine::Routine TestEffect();
  // Reloads the own user record and shows the own profile on the table again.
  engine::Routine AsyncLoadDefaultAvatar(UI::ProgressStatePtr state);

  // ---- State
  // "room 12: Mia, Leo, Ivy" for the log; empty outside a room.
  std::string Summary() const;
  IRoomController* currentRoomController() const { return _currentRoomController; }
  int previousRoomId() const { return _previousRoomId; }
  // The view entered a room and has not left it.
  bool isEntered() const { return _previousRoomId > 0; }
  // The feature subscriptions in force (made at show, removed at hide).
  size_t featureSubscriptionCount() const { return _featureSubscriptions.size(); }
  // False while the view keeps the player at the table.
  bool canExitRoom = true;

  // Used by the subscription table: the room's own handlers of feature events.
  void OnChangedQuestCount();
  void OnMiniGameChangeTaskCountCompleted() { UpdateRoomButtons(); }
  void DatingRoutesOnQuestProgressChange() { UpdateRoomButtons(); }
  // A dating-route quest was completed; its reward photo id.
  void DatingRoutesOnQuestComplete(const std::string&) { UpdateRoomButtons(); }
  void OnTotalUnreadMessagesChanged();
  void OnAutoTranslateReceived(const std::string& messageId, const std::string& text);
  // A player's love house or flirtation changed: the seated player's record follows.
  void OnFlirtationStateChanged(uint64_t userId, std::shared_ptr<Config::LoveHouseConfig> loveHouse,
                                std::shared_ptr<Config::FlirtationConfig> flirtation);
  // The room background's picture for the decor; empty without one.
  std::string GetDecorBackgroundUrl(int backgroundId) const;
  void OnRequestedVpByMe(uint64_t userId);
  void OnRoomLabelUpdated(const std::string& text);
  void OnDeleteChatMessage(uint64_t userId, const std::string& text);
  void OnEmoticonShow(uint64_t userId, int emoticonId, int roomId);
  void OnDoubleRewardedChangeToDoubleDoubleRewardChange();
  void UpdateRoomButtons();
  // The gift toast's tap: the shop opens for the sender, the gift going to the sender's seat.
  void OnGiftPopupPressed(const std::shared_ptr<Profile>& senderProfile, engine::Rect giftReceiver,
                          engine::Rect giftsShopPlaceholder);
  // The gift shop closed by its own controls: the card it stood beside closes with it.
  void OnGiftShopClosed();
  void OnPrivateMessageReceived(const Network::Events::DialogsReceiveMessage& message);
  // The relation pushes about another player: that player's seat shows the progress.
  void OnRelationProgressChanged(const Network::Events::RelationProgressChanged& data);
  void OnNewRelationAdded(const Network::Events::NewRelationAdded& data);
  void OnSessionSocketStarted();
  void OnTodAutoSubmit();
  // The view has seated a truth-or-dare room's players.
  void SetupToDReadyState();

  // ---- Truth or dare
  void OnToDUserChoose(ToDTypeEnum choice, const std::string& placeFrom);
  void SendTodActivityDoingStatistic(const std::string& id);
  void OnToDImageSelected(const std::string& imageId);
  void OnToDPrescriptSelected(int prescriptId);
  void OnToDProfileSelected(uint64_t profileId);
  // A chat line that answers the round's task; the panel's spinner shows until the server's word.
  void SendToDChatAnswer(const SendChatParameters* parameters);
  void OnTodAnswerOrCompleted(bool isSuccess);
  // A truth-or-dare competition's chat line: its result once the line says it ended, else its
  // leaders; nothing (an error in the log) for a competition the player has not seen.
  void OnTodCompetitionMsgClicked(const std::string& messageType, const std::string& competitionId);
  // The room's competition button: the running competition's result or leaders.
  void ToDCompetitionDialogOpen();
  void ToDTasksDialogOpen();

  // ---- Dating routes' partner onboarding
  static constexpr int kPartnerLeft = 1;
  // The task icon on a chosen partner's seat: the tasks with that partner.
  void OnOnboardingPartnerTasksPressed(uint64_t userId);
  void RequestDatingRoutesOnboardingPartnerTaskSelected(uint64_t userId, Config::OnboardingPartnerTaskType task);
  // A partner chosen in the menu or the dialog: the server moves the player to the partner's
  // table; a refusal offers the choice again.
  void OnOnboardingPartnerSelected(const ShortProfile& user, const std::string& fromPlace);
  // Only while the onboarding runs.
  void ShowDatingRoutesOnboardingChoosePartnerDialog(const std::string& description, const std::string& statPlace);
  static std::string GetDatingRoutesOnboardingGirlLeftDescription(const ShortProfile* user);
  // A partner's progress was reset: the seat's marks go; a partner who left offers another.
  void OnOnboardingPartnerProgressReset(const std::shared_ptr<ShortProfile>& user, int reason);

  RoomScreenView* roomScreenView() const;
  // Ends with this model: what holds the model outside it checks this first.
  std::weak_ptr<char> life() const { return _life; }
  RoomState* roomState() const override;
  PlayerStats* playerStats() const override;
  const RoomCollaborators* app() const override;
  // The links the screen was made with, while they live; none before or without them.
  const UI::AppLinks* appLinks() const;

 protected:
  // The room kind and the referring player of a show.
  void OnParameter(const RoomShowParameter& shown) override;

 private:
  friend struct RoomScreenSubscriptionsAccess;
  engine::Routine ChooseController(UI::ProgressStatePtr state);
  ToDController* toDController() const;
  void ShowEmoticonOnSeat(int slotIndex, int emoticonId);
  DatingRoutesOnboardingService* onboardingService() const;
  // The current truth-or-dare activity's kind by name; empty without one.
  std::string CurrentToDActivityName() const;
  engine::Routine ExitRoomRoutine(UI::ProgressStatePtr state, bool openLobby);
  engine::Routine ReloadRoom(UI::ProgressStatePtr state);
  engine::Routine GetContactsOnline(UI::ProgressStatePtr state);
  // The shop's sent handler: the gifts go to OnGiftsSent while this model lives.
  std::function<void(uint64_t, const std::vector<GiftPack>&)> SentHandler();
  std::shared_ptr<Profile> SeatedProfileOf(const Widgets::PlayerIcon* icon) const;
  engine::Routine GetInteractionsOnline(UI::ProgressStatePtr state);
  // The menu with the partners of the dating routes' onboarding, when its quest runs; false
  // when the onboarding does not offer them.
  bool ShowOnboardingPartnersInMenu();
  engine::Routine JoinFriend(UI::ProgressStatePtr state, uint64_t friendId);
  void HideJoinFriendDialog();
  // The seat's paid actions, made at the first one.
  TablePayments& payments();
  void MakeFeatureSubscriptions();
  void RemoveFeatureSubscriptions();
  void MakeShowHooks();
  void RemoveShowHooks();
  void StopPopupWatchers();
  void MakeChatLineHooks();
  // Made at the first show and kept until the screen is unloaded.
  void SubscribeToRelations();
  void UnsubscribeFromRelations();
  void RemoveChatLineHooks();
  void SetExitRoomActions(bool set);
  // The tutorial room drives this screen's view while it shows.
  void HandViewToTutorial(bool shown);
  bool gameAlive() const;
  // The room notices and the kick dialog: made anew at every show, kept while hidden.
  void RenewRoomNotices();
  void DisposeRoomNotices();
  void LeaveForScreenNamed(const char* name, std::any parameter);
  engine::Routine SendComplainAndTell(uint64_t userId, std::string messageText);
  // The chat panel's collaborators: this model and the app's services.
  void HandChatCollaborators();

  IRoomController* _currentRoomController = nullptr;
  std::unique_ptr<TablePayments> _payments;
  // The friend whose table the player is on the way to.
  std::shared_ptr<ShortProfile> _transitJoinProfile;
  std::vector<Network::MatchedProfileData> _matchedProfiles;
  bool _isOnboardingPartnersLoading = false;
  int _previousRoomId = -1;
  RoomState* _listenedRoom = nullptr;
  ITutorialRoomView* _viewGivenToTutorial = nullptr;
  std::vector<std::function<void()>> _featureSubscriptions;
  bool _privateMessageListening = false;
  // The view while it hears of newer cards (from show to hide).
  IProfileUpdateListener* _viewListensToProfiles = nullptr;
  std::weak_ptr<const void> _gameLife;
  // The round whose answer was sent, so that a second press of the round sends nothing.
  std::optional<std::string> _answeredRoundId;
  std::vector<uint64_t> _complaintsInFlight;
  bool _isSubscribedToRelations = false;
  std::vector<std::function<void()>> _relationSubscriptions;
  // What takes the chat lines' handlers off again (made at show, removed at hide).
  std::vector<std::function<void()>> _chatLineHooks;
  // The place a shop opening counts under while a gift toast's tap opens the sender's card.
  std::optional<std::string> _shopPlaceOverride;
  std::unique_ptr<RoomPopups> _popups;
  std::unique_ptr<RoomDialogsController> _roomDialogsController;
  std::shared_ptr<char> _life = std::make_shared<char>(0);
};

}  // namespace Vorl::Room
