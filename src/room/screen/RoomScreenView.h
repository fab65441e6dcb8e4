#pragma once
// The view half of the room screen: the table as the player sees it. It keeps no game state of
// its own: it reads the room from the room state, turns the room's events into seat changes and
// the round into what the table shows (the spinner's mark, the bottle's turn, the pair in the
// centre, the answers and the vorl), and hands every player action to the model.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/loop/Routine.h"
#include "engine/loop/Signal.h"
#include "data/player/IProfileUpdateListener.h"
#include "data/player/RoomListeners.h"
#include "ui/framework/TutorialRoomViews.h"
#include "room/screen/PlayerSlot.h"
#include "ui/widgets/effects/ButtonTypes.h"
#include "ui/framework/Framework.h"
#include "ui/framework/DeclaredParts.h"
#include "ui/framework/RoomSeats.h"
#include "ui/framework/DialogLockQuestTargets.h"

namespace engine {
class Animator;
class RectTransform;
class Text;
}  // namespace engine

namespace Vorl::Widgets {
class RoomButtonPanel;
class PopupWithText;
}
namespace Vorl::RX {
class CompositeDisposable;
}
namespace Vorl::Network::Events {
struct RelationProgressChanged;
struct NewRelationAdded;
}
namespace Vorl::Config {
struct LoveHouseConfig;
struct FlirtationConfig;
}

namespace Vorl {
namespace Room {
struct RoomCollaborators;
}
enum class RoomPlayTypeEnum;
class ToDLoopPanel;
namespace RX {
class Subscription;
}
namespace Widgets {
class RoomMessageHint;
}
class FruitRoulettePanel;
struct SendChatParameters;
namespace Config {
enum class OnboardingPartnerTaskType;
}
class ProfileReadOnly;
class TutorialRoomAdapter;
class ShortProfile;
struct FriendListDialogData;
class RoomState;
class RoomMusicButtonHint;
class RoomMusicNotificationShower;
class RoomMusicPanel;
class RoomMusicService;
class RoomMusicCategoryModel;
namespace Config {
struct RoomMusicVideoInfoShort;
}
namespace Chat {
class RoomChatView;
}
}  // namespace Vorl

namespace Vorl {
class DatingRoutesOnboardingRoomTutorialController;
class DatingRoutesTutorialController;
class DialogLockedService;
class DialogLockQuestRoomHintController;
class IHintInfoProvider;
class RoomHintController;
class ToDHintController;
struct MessageHintData;
namespace Widgets {
class PopupWithTextInfo;
class PopupColorWithText;
}
class RoomPersonalDialogsPanel;
}
namespace Vorl::UI::RichEffects {
class RichEffectsRoomPlayer;
}
namespace Vorl::UI {
class TopPanelSwitcher;
}

namespace Vorl::FeatureDialogs {
class SimpleSpinePlayer;
}
namespace Vorl::Widgets {
class PopupWithButton;
}

namespace Vorl::Room {

class RoomHallOfFameTutorial;
class FieldGiftAnimator;
class RoomDecorView;

class Bottle;
class CentralZone;
class PlayerSlot;
enum class ServiceType;
class RoomScreen;
class SelectedUserHUD;
class SelectedUserHudView;
class ChangeRoomDropdown;
class ExitDropDownView;
class HardExitDropdown;
struct MatchedPlayersData;
class RoomBannersPanel;
class RoomButtonsPanel;
class RoomScreenTutorial;
class RoomTableAnimations;
class RectTransformHelper;
class MoveToCenterSpineData;

class RoomScreenView : public UI::AScreenView<RoomScreen>,
                       public ITutorialRoomView,
                       public IRoomTransportEvents,
                       public IRoomUserEvents,
                       public IRoomKickEvents,
                       public IRoomQueueEvents,
                       public IProfileUpdateListener,
                       public UI::IRoomSeats,
                       public UI::IDialogLockQuestTargets {
 public:
  static constexpr int kSeats = 12;

  // Both players of the round said yes.
  engine::Signal<> onMutualVorlHappened;
  // A dating-route onboarding partner's task was picked, and a partner's tasks dialog opened.
  engine::Signal<uint64_t, Config::OnboardingPartnerTaskType> onOnboardingPartnerTaskPressed;
  engine::Signal<> onOnboardingPartnerTaskDialogOpened;

  // The room's four round timeouts, copied on each entry; whole seconds.
  int timeoutChance = 0;
  int timeoutSpinning = 0;
  int timeoutAnswer = 0;
  int timeoutAfterAnswer = 0;
  bool verboseLogging = false;

  RoomScreenView();
  ~RoomScreenView() override;
  void BindTemplateParts(const engine::TemplateParts& parts) override;
  void OnInitialized() override;
  void OnShow() override;
  void OnHide() override;
  // The layer of the rich enter and exit effects; a layout may have none.
  UI::RichEffects::RichEffectsRoomPlayer* RichEffects() const;

  // ---- Room transport
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>& players, int timeoutChance, int timeoutSpinning,
                   int timeoutAnswer, int timeoutAfterAnswer, int bottleId, bool isResuming, const std::string& roomLabel,
                   int roomPlayType) override;
  void OnRoomExit() override;
  void OnUserEnter(int position, const std::shared_ptr<Player>& player) override;
  void OnUserExit(int position, const std::shared_ptr<Player>& player) override;
  // ---- Seats of the round
  void OnSpinningUserChanged(int, const std::shared_ptr<Player>&) override {}
  void OnSpinnedToUserChanged(int position, const std::shared_ptr<Player>& player) override;
  void OnUserIncrementChance(int position, int percent) override;
  void OnUserMatchChanged(int position) override;
  // ---- Kicks
  void OnUserKick(int senderId, int receiverId, bool isGoldenKick) override;
  void OnUserKickSaved(int position) override;

  // ---- A newer card of a player: the seat that holds the player reads it again.
  void OnProfileUpdated(const ShortProfile& data) override;
  // ---- Joining a friend's table
  void OnPlayerEnterQueueToJoinAFriend() override;
  void OnPlayerExitQueueToJoinAFriend() override;

  // ---- Changing the room
  // The change-room control: unless a pay-wall restriction shows instead, the table is changed.
  void OnChangeRoomPressed();
  // A room change from the menu: the pay-wall's lock first, then the table cleared for the next.
  void OnChangeRoomPressed(bool international, bool isVoice, RoomPlayTypeEnum roomPlayType);
  void ClearRoomToChange();
  // The change-room menu: chosen at each show, its events taken while the screen shows.
  void InitDropdown();
  void SubscribeDropdownEvents();
  void UnsubscribeDropdownEvents();
  void OnChangeRoomRandomPressed(bool isVoice);
  void OnChangeRoomTodPressed();
  void OnInternationalRoomPressed();
  void OnExitRoomPressed();
  void OnSearchSpeakersRoomPressed();
  void OnJoinToFriendPressed();
  void OnLeaveJoiningQueuePressed();
  void OnGetPremiumPressed();
  void OnOnboardingPartnerInDropdownPressed(const ShortProfile* partner);
  void OnMatchedUsersRefreshPressed(std::function<void()> answered);
  // Set by leaving with the menu's exit, taken by the next hide.
  bool exitToMeta() const { return _exitToMeta; }
  // The menu in its form with photos of matched players.
  bool isDatingAppMenu() const;
  // The menu that keeps a player whose leaving is locked; shown once however often it is asked.
  void ShowHardExitMenu();
  bool isHardExitMenuShown() const { return _hardExitMenuShown; }
  bool isRoomChanging() const { return _roomChanging; }
  bool isTutorial() const { return _isTutorial; }

  // ---- The tutorial room
  // Leaving tutorial mode puts the table and the overlay back as they are outside it.
  void SetTutorial(bool isTutorial) override;
  ITutorialRoomAdapter& tutorialRoomAdapter() override;
  void ProcessLoadUser() override;
  RoomScreenTutorial* tutorialSide() const { return _tutorialSide.get(); }
  // The mutual-vorl animation with its promotion and the partner badges' timer.
  RoomTableAnimations* tableAnimations() const { return _tableAnimations.get(); }
  // The tutorial's last step: the player goes on to a real room.
  void ChangeRoomAfterTutorial();
  // The leave and change-room controls, hidden while the tutorial plays.
  void ShowRoomControls(bool shown);
  // A press on a seat: the tutorial's gates, then the player card.
  void OnSlotPressed(PlayerSlot* slot);
  // The card's profile button: gated in the tutorial, then the player's profile.
  void OnCardProfilePressed(const ProfileReadOnly* profile);
  void OnRequestVpPressed(const ProfileReadOnly* profile, bool toGive);
  // The player card: set up at each show, its events the table's only while it shows.
  void InitUserHud(bool isUniversalHud);
  void SubscribeUserHudEvents();
  void UnsubscribeUserHudEvents();
  bool isUniversalHud() const { return _isUniversalHud; }
  // What a seat's own controls call: the model's emoticon picker, photo request, padawan quest
  // and partner tasks.
  PlayerSlot::Callbacks SeatCallbacks();
  // After a round with the local player in the centre: the magic boxes and the novice coins the
  // first time.
  void CheckMagicBoxFirstTime();
  void CheckFreeNoviceCoins();
  // A truth-or-dare table's round: the bottle in the stage's time, the chosen player's seat at the
  // panel and back, the round cleared.
  void SpinBottleToD(float spinningTime);
  void ResetRoundTod();
  void MoveSpinnedToPlayerToToDPanel();
  void MoveSpinnedToPlayerBackFromAnswerPlace();
  // The reply hints of players who wrote to the local player: those seated at the entry, then
  // those whose hint comes later; none while the chat is open or the gift shop shows.
  void TryStartMessageHintRoutine();
  void TryShowHintBySlot(const ProfileReadOnly* profile, int position);
  // The hall of fame's best player at the table, a few seconds after the entry or as they sit down.
  void CheckHallOfFameTutorial();
  void CheckHallOfFameTutorial(PlayerSlot* slot);
  void ShowHallOfFameTutorial(PlayerSlot* slot);
  RoomHallOfFameTutorial* hallOfFameTutorial() const { return _hallOfFameTutorial; }
  void StopSeatHints();
  bool EmoticonsEnabled() const;
  // The seated player is a partner the player chose for the dating routes' onboarding.
  bool IsOnboardingSelectedPartner(const PlayerReadOnly& player) const;
  // The round's chance button, and the player card in its tutorial forms.
  void ShowIncreaseChanceButton(int amount, bool isCoins, int incFactor);
  void TryShowIncreaseChanceButton();
  void ShowTutorialCard(bool giftStep, bool isLockGiftsPressed);
  void HideSelectedUserCard();
  const engine::SceneObject* selectedUserCardProfileButton() const;
  RoomScreen* model() const;
  // The room chat's panel, none when the prefab has none.
  Chat::RoomChatView* chatView() const;

  // ---- Feature events the model relays while the screen shows. The side buttons, the chat's
  // lines, the albums' and messenger's counters and the seats' badges read their features again.
  void UpdateRoomButtons();
  void UpdateTasksCounter();
  void UpdateVorlPassButton();
  void UpdateSuperVipButton();
  void UpdateMagicVorlButton();
  // The magic vorl's sale started (the button with its countdown) or ended.
  void ShowMagicVorlButton();
  void HideMagicVorlButton();
  void InitializeMagicboxButton();
  void InitializeLeaguepassButton();
  // The kind stopped being offered while the table shows.
  void HideMagicboxButton();
  void HideLeaguepassButton();
  void UpdateStickersBoosterButton();
  // The offers block's button with the time to its nearest end.
  void UpdateOffer();
  // Registers the offers block's tile as the offers' fly-away target while it shows.
  void RegisterOffersTile(bool shown);
  // "HH:MM" of the magic-vorl sale's time left, whole days counted into the hours.
  static std::string MagicVorlTimeLeft(int64_t secondsLeft);
  Widgets::RoomButtonPanel* buttonPanel() const { return _buttonPanel; }
  engine::SceneObject* SideButtonObject(Widgets::ButtonTypes type) const;
  void OnTasksButtonPressed();
  void OnMultipleGiftsPressed();
  void OnMagicVorlButtonPressed();
  void OnAlbumsButtonPressed();
  void OnDialogsButtonPressed();
  void OnSuperVipButtonPressed();
  void OnVorlPassButtonPressed();
  void OnMagicboxButtonPressed();
  void OnLeaguepassButtonPressed();
  void OnStickersBoosterPressed();
  void OnOffersBlockPressed();
  void OnAdsButtonPressed();
  void OnChangeActiveTask();
  void UpdateAdsButton();
  void UpdateMessengerCounter();
  void UpdateAlbumsCounter();
  // The albums' countdown, when their record asks for one, in at most two units.
  void UpdateAlbumsTimer();
  void UpdateAlbumsButton(bool enabled, bool isNew);
  void OnPadawanQuestUpdated(uint64_t padawanId, int icon);
  // The seat of the player a relation push names shows the relation's progress.
  void UpdateRelationProgress(const Network::Events::RelationProgressChanged& data);
  void AddNewRelationProgress(const Network::Events::NewRelationAdded& data);
  void OnRelationshipChanged(uint64_t userId, std::shared_ptr<Config::LoveHouseConfig> loveHouse,
                             std::shared_ptr<Config::FlirtationConfig> flirtation);
  void OnFruitRouletteWin(const std::shared_ptr<ShortProfile>& winner, uint64_t amount);
  // The fruit roulette's panel: set up at each show while the roulette is on, opened from the
  // chat bar's button, the chat's line or a jackpot's play button.
  void CheckFruitRoulettePanel();
  void OpenFruitRoulette(const std::string& val);
  void OnFruitRouletteButtonPressed();
  FruitRoulettePanel* fruitRoulettePanel() const { return _fruitRoulettePanel; }
  bool isFruitRouletteIsShowed() const;
  void SetAutoTranslatedText(const std::string& messageId, const std::string& text);
  // The partner marks on that player's seat go.
  void ResetOnboardingSelectedPartnerIcons(uint64_t userId);
  // A task in a partner's tasks dialog: a task not done yet starts with that partner.
  void OnOnboardingPartnerTaskPressed(uint64_t userId, Config::OnboardingPartnerTaskType task);
  // A seat's onboarding icon: the partner's tasks dialog.
  void OnOnboardingPartnerTasksPressed(uint64_t userId);

  // ---- Quest hints
  // The quest source whose hints the table shows: the first active of the bottle rooms' quests,
  // the mini-game's, the hidden and the visible story tasks, else the dating routes.
  IHintInfoProvider* GetRoomHintInfoProvider() const;
  // A truth-or-dare table's: its rooms' quests when active, else the game's daily tasks.
  IHintInfoProvider* GetToDRoomHintInfoProvider() const;
  // The quest changed: the room's hints start again from the new source.
  void OnReinitHintController();
  RoomHintController* roomHintController() const { return _roomHintController.get(); }
  ToDHintController* toDHintController() const { return _toDHintController.get(); }
  DatingRoutesOnboardingRoomTutorialController* onboardingRoomTutorialController() const { return _onboardingTutorial.get(); }
  DatingRoutesTutorialController* datingRoutesTutorialController() const { return _datingRoutesTutorial.get(); }
  RectTransformHelper* rectTransformHelper() const { return _rectTransformHelper; }
  // The invitation's sender at the table: 5 s after the entry, or at once when they sit down.
  static constexpr float kDatingHintDelay = 5.0f;
  void StartDatingAppHint();
  void ShowDatingAppRoomHint(int slot);
  Widgets::PopupWithTextInfo* datingPopupWithTextInfo() const;
  // The dating routes' quest hint bubble.
  Widgets::PopupColorWithText* datingRoutesPopupColorWithText() const;
  // The tutorial panel's buttons: the profile settings and the sign-in.
  void OnTutorialSettingsPressed();
  void OnTutorialAuthPressed();
  // The partner badges' timer, when the relations configure one.
  void CheckRelationshipPartnerAnimatedController(bool isResuming);
  // The truth-or-dare panel while an answer in words is checked, and its refusal.
  void ShowToDSpinner(bool shown);
  void ShowModerationError();
  ToDLoopPanel* toDLoopPanel() const { return _toDLoopPanel; }
  // The chat's send: the round's task answer when the truth-or-dare game takes the line, else
  // a chat line.
  void OnSendMessage(const SendChatParameters& parameters);
  void SetRoomLabel(const std::string& text);

  // ---- Seat hints during a round
  static constexpr float HINT_LOOP_STEP = 0.2f;
  static constexpr float HINT_DELAY = 5.0f;
  static constexpr float HINT_LIFETIME = 5.0f;
  static constexpr const char* RELATIONS_DISABLED_KEY = "ostrel_relation_lobby_disabled_hint";
  // Started at every entry: onlookers' seats are hinted one at a time, a free gift for newcomers
  // first, then a photo request, each player at most once of each kind an entry.
  void StartHintLoop();
  void StopHintLoop();
  bool isHintOpen() const { return _isHintOpen; }
  // The text the seat bubble shows last (the bubble itself may be absent from the layout).
  const std::string& shownSeatHint() const { return _shownSeatHint; }
  Widgets::PopupWithText* seatHint() const;
  RoomDecorView* roomDecorView() const { return _roomDecorView; }
  // An entertainer's room: its label comes back in the chat 5 s after the entry and then every
  // configured period (300 s without one); a new label or none restarts or ends it.
  static constexpr float kEntertainerFirstLineDelay = 5.0f;
  static constexpr int kEntertainerLinePeriod = 300;
  void CheckRoomEntertainerChatRoutine(const std::string& roomLabel);
  void StopEntertainerChatLoop();
  // The chat bar's buttons, set up at every show: gifts, conversations and relations.
  void SetupChatBar();
  // The chat bar's relations button: the relations screen, or how many vorls are still needed.
  void OnRelationsPressed();
  void OnPersonalDialogsPressed();
  // While the screen shows: the chat bar's relation counter and its lock while vorls are needed.
  void SubscribeRelations(bool subscribe);
  void OnRoomVorlesReceived(int vorlesAmount);

  // ---- The round on the table
  const ProfileReadOnly* GetSpinningPlayer() const;
  const ProfileReadOnly* GetSpinnedToPlayer() const;
  PlayerSlot* GetSpinningSlot() const;
  PlayerSlot* GetSpinnedToSlot() const;
  bool IsMe(const ProfileReadOnly* profile) const;
  bool CheckMeInCenter() const;
  void UpdateSelectedUser();
  void SpinBottle();
  void MovePlayersToAnswers();
  void CheckAnswers();
  void ResetRound();
  void ResetChances();
  void MovePlayersToPlaces();
  // The pair's move-to-centre animation of that id (0: none) over the table, played once.
  void TryPlayMoveToCenterAnimation(int animationId);
  void LockExitFromRoom(float lockTime);
  void UnlockExitFromRoom();

  // ---- Parts and lookups
  const std::vector<PlayerSlot*>& playerSlots() const { return _playerSlots; }
  std::vector<UI::IRoomSeats::Seat> SeatedPlayers() const override;
  std::optional<UI::IDialogLockQuestTargets::Seat> FindQuestSeat(uint64_t userId) const override;
  void AddChatTargetPlayer(const ShortProfileReadOnly* player) override;
  std::optional<engine::Rect> ShowPlayerCardAt(uint64_t userId) override;
  engine::RectTransform* playersContainer() const { return _playersContainer; }
  CentralZone* centralZone() const { return _centralZone; }
  Bottle* bottle() const { return _bottle; }
  SelectedUserHUD* selectedUserHud() const { return _selectedUserHud; }
  SelectedUserHudView* userSlotViewSelector() const { return _userSlotViewSelector; }
  ChangeRoomDropdown* roomDropdown() const { return _roomDropdown; }
  // The header's value panels.
  UI::TopPanelSwitcher* topPanelSwitcher() const { return _topPanelSwitcher; }
  static constexpr const char* HEADER_STAT_PLC = "fromRoomHeaderInfo";
  ExitDropDownView* dropDownView() const { return _dropDownView; }
  RoomButtonsPanel* roomButtonsPanel() const { return _roomButtonsPanel; }
  RoomBannersPanel* roomBannersPanel() const { return _roomBannersPanel; }
  // The activity buttons for the room's play type, when the reward track leaves them the place.
  void UpdateActivityButtons();
  // The activity column's dating-routes button: the table is left for the routes' screen.
  void DatingRoutesButtonPressed();
  // The banners set up again (after the reward-track events changed) and started.
  void ReinitRoomBanners();
  // A reward-track reward arrived or was collected: the banners' marks and timers.
  void RewardTrackHasRewardChanged();
  // Opens the change-room menu with the room's choices.
  void ShowChangeRoomMenu();
  // Opens the menu with what the model loaded for it; each may be absent.
  void ShowExitDropdown(const FriendListDialogData* data, const MatchedPlayersData* matchedUsers,
                        const std::vector<ShortProfile>* onboardingPartners);
  void HideDropdown();
  // A change begun ends with the next table's entry; one that brings no table ends after
  // kRoomChangeWaitSeconds, whichever path began it, and the controls take presses again.
  void SetRoomChangingAnimation(bool changing);
  static constexpr float kRoomChangeWaitSeconds = 30.0f;
  // The seat of the local player, none when the player has no seat or no profile.
  PlayerSlot* mySlot() const;
  PlayerSlot* FindPlayerSlot(uint64_t userId) const;
  // The room state the table shows; none outside the app's scene (a bare test).
  RoomState* room() const;
  bool isEntering() const { return !_entering.empty() && _entering.IsRunning(); }
  // The table's cover: up while a room change sets the next table, and the first entry's reveal.
  static constexpr const char* kRoomChangingParameter = "roomChanging";
  static constexpr const char* kOnlyEnterTrigger = "onlyEnter";
  static constexpr float kTableCoverSeconds = 1.0f;
  static constexpr float kOwnEnterEffectDelay = 0.5f;
  engine::Animator* tableAnimator() const;
  bool OwnProfileIsDeveloper() const;
  bool isFirstRoomEnter() const { return _firstRoomEnter; }

  // ---- Room music
  // The room-music service is on and the room is a music room.
  bool isMusicRoom() const;
  // On every room entry: the queue is loaded (music on) and the model's rules subscribed.
  void TryInitializeRoomMusic();
  void SubscribeOnRoomMusicEvents();
  void OnRoomMusicFeatureActivityChanged(bool isEnabled);
  void OnRoomMusicPlayerActivityChanged(bool isPlaying);
  // The chat's music button: switches music on, or opens the panel on the Selection tab.
  void OnRoomMusicButtonPressed();
  void OnRoomMusicSearchRequested(const std::string& textRequest,
                                  std::function<void(bool, const std::vector<Config::RoomMusicVideoInfoShort>*)> result);
  void OnRoomMusicCategoryChanged(int categoryId);
  void OnRoomMusicSelectionPageBottomReached(int categoryId);
  void OnAddToRoomMusicQueuePressed(const std::string& videoId, bool isSearchActive);
  void OnRoomMusicVideoPlayed();
  void OnPersonalDialogsPanelShow();
  void OnPersonalDialogsPanelHide();
  // The conversations panel over the table, set up at every show; null where the layout has none.
  void InitPersonalDialogsPanel();
  RoomPersonalDialogsPanel* personalDialogsPanel() const { return _personalDialogsPanel; }
  // The pointer at the quest picked to unlock a conversation, tried at every show and pick.
  void TryShowDialogLockQuestHint();
  void SubscribeDialogLockQuests(bool subscribe);
  DialogLockQuestRoomHintController* dialogLockQuestHint() const { return _dialogLockHint.get(); }
  RoomMusicPanel* roomMusicPanel() const { return _roomMusicPanel; }
  RoomMusicNotificationShower* roomMusicNotificationShower() const { return _roomMusicNotificationShower; }
  RoomMusicButtonHint* roomMusicButtonHint() const { return _roomMusicButtonHint; }
  bool isSubscribedOnRoomMusic() const { return _roomMusicCompositeDisposable != nullptr; }

 private:
  engine::Routine EnterRoom(std::vector<std::shared_ptr<Player>> players, bool isResuming, std::string roomLabel,
                            int roomPlayType);
  enum class SeatHintKind { FreeGift, AskPhoto };
  bool SeatHintHolds(size_t seat, SeatHintKind kind) const;
  void ShowSeatHint(size_t seat, SeatHintKind kind);
  engine::Routine HintLoop();
  engine::Routine EntertainerChatLoop(std::string roomLabel);
  // The local player's own room effect: a classic one plays on the seat and is waited for, a
  // rich or extra-large one goes to the rich-effects layer; none when resuming an entry. An
  // effect that plays waits `leadIn` seconds first (the table's reveal).
  engine::Routine PlayOwnRoomEffect(EffectType type, bool isResuming, float leadIn);
  void InitHintControllers();
  void ClearHintControllers();
  void OnMessageHintAdded(const MessageHintData& hint);
  Widgets::PopupWithTextInfo* PopupInfoPart(const char* name) const;
  void HideCenterRoom();
  void ResetView();
  PlayerSlot* SlotAt(int position) const;
  void PlaySound(int type) const;
  static const std::vector<std::pair<Widgets::ButtonTypes, std::string>>& SideButtonObjects();
  void BindSideButtons();
  void SetSideButton(Widgets::ButtonTypes type, bool on);
  const RoomCollaborators* app() const;
  // The player card: opened by a tap on an occupied seat; its actions go to the model.
  void WirePlayerCard();
  // The change-room menu's events, taken while the screen shows.
  std::vector<int> _dropdownTokens;
  void TakeBackKeyForDropdown();
  void OnApplicationPause(bool paused);
  int _pauseToken = 0;
  ChangeRoomDropdown* _dropdownClosedListened = nullptr;
  bool _dropdownHoldsBackKey = false;
  bool IsExitLockedByCompetition() const;
  // Runs `action` at once, or once the player confirms leaving a competition's room.
  void ConfirmLeaveThen(std::function<void()> action);
  HardExitDropdown* HardExitPopup();
  // The activity column and the banner strip beside the table: their services and actions.
  void WireActivityPanels();
  bool IsRewardTrackActive() const;
  RoomMusicService* roomMusicService() const;
  void StartRoomMusicPlayer();
  void StopRoomMusicPlayer();
  // Stops the player and drops the room's music subscriptions.
  void ResetRoomMusic();
  void DropRoomMusicSubscriptions();
  void SubscribeToSelectionPageEvents(const std::shared_ptr<RoomMusicCategoryModel>& category);
  engine::Routine RetryRoomMusicData(int attempt);
  ServiceType RelationServiceType() const;

  std::vector<PlayerSlot*> _playerSlots;
  VORL_PART(engine::RectTransform, _playersContainer);
  // The game field's clip, handed to the chat bar.
  VORL_OPTIONAL_PART(engine::RectTransform, _gameFieldClipRect);
  VORL_DECLARED_PART(Bottle, _bottle);
  VORL_DECLARED_PART(CentralZone, _centralZone);
  VORL_OPTIONAL_PART(engine::Text, _roomTitleText);
  VORL_DECLARED_OPTIONAL_PART(SelectedUserHudView, _userSlotViewSelector);
  // The card form in use, picked at each show.
  SelectedUserHUD* _selectedUserHud = nullptr;
  VORL_DECLARED_OPTIONAL_PART(ExitDropDownView, _dropDownView);
  // The form of the menu the room uses, picked at each show.
  ChangeRoomDropdown* _roomDropdown = nullptr;
  VORL_DECLARED_OPTIONAL_PART(UI::TopPanelSwitcher, _topPanelSwitcher);
  VORL_DECLARED_OPTIONAL_PART(ToDLoopPanel, _toDLoopPanel);
  FruitRoulettePanel* _fruitRoulettePanel = nullptr;
  // Where the roulette's panel is made: a layer above the table's own parts.
  VORL_OPTIONAL_PART(engine::SceneObject, _fruitRouletteLayer);
  void WireToDLoopPanel();
  void WireToDChanceButton();
  engine::RoutineHandle _entering;
  engine::RoutineHandle _answerButtonsDelay;
  engine::RoutineHandle _exitUnlock;
  engine::RoutineHandle _timerDelay;
  engine::RoutineHandle _hintLoop;
  engine::RoutineHandle _messageHintRoutine;
  engine::RoutineHandle _hallOfFameRoutine;
  std::shared_ptr<RX::Subscription> _messageHintsAdded;
  VORL_DECLARED_OPTIONAL_PART(RoomHallOfFameTutorial, _hallOfFameTutorial);
  bool IsBusyForHints() const;
  Widgets::RoomMessageHint* MessageHintAt(int position);
  engine::Routine MessageHintRoutine();
  void StopMessageHints();
  bool IsHallOfFameSeat(PlayerSlot* slot) const;
  void BindHallOfFameTutorial(const engine::TemplateParts& parts);
  engine::RoutineHandle _entertainerLoop;
  std::vector<uint64_t> _freeGiftHinted;
  std::vector<uint64_t> _photoHinted;
  bool _isHintOpen = false;
  std::string _shownSeatHint;
  VORL_DECLARED_OPTIONAL_PART(Widgets::RoomButtonPanel, _buttonPanel);
  VORL_DECLARED_OPTIONAL_PART(RoomButtonsPanel, _roomButtonsPanel);
  VORL_DECLARED_OPTIONAL_PART(RoomBannersPanel, _roomBannersPanel);
  std::unique_ptr<TutorialRoomAdapter> _tutorialRoomAdapter;
  std::unique_ptr<RoomScreenTutorial> _tutorialSide;
  std::unique_ptr<RoomTableAnimations> _tableAnimations;
  VORL_OPTIONAL_PART(engine::SceneObject, _leaveButton);
  VORL_OPTIONAL_PART(engine::SceneObject, _changeRoomButton);
  // The player is moving from one table to the next (a room change, a join-a-friend move, a
  // partner selection, or a kick of the local player). The first entry is no change: there is no
  // last table to cover, so it shows its table at once and only reveals it.
  bool _roomChanging = false;
  // Counts the changes begun, so that only the last one's wait may end it.
  uint64_t _roomChangeAttempt = 0;
  bool _firstRoomEnter = true;
  bool _isTutorial = false;
  bool _exitToMeta = false;
  bool _isUniversalHud = false;
  std::vector<std::function<void()>> _userHudEvents;
  bool _hardExitMenuShown = false;
  VORL_DECLARED_OPTIONAL_PART(RoomMusicPanel, _roomMusicPanel);
  VORL_DECLARED_OPTIONAL_PART(RoomPersonalDialogsPanel, _personalDialogsPanel);
  uint64_t _personalDialogsShowToken = 0, _personalDialogsHideToken = 0;
  std::shared_ptr<DialogLockQuestRoomHintController> _dialogLockHint;
  std::shared_ptr<RX::Subscription> _relationsCountSubscription;
  std::shared_ptr<RX::Subscription> _vorlesToUnlockSubscription;
  std::weak_ptr<char> _relationsLife;
  std::unique_ptr<RoomHintController> _roomHintController;
  std::unique_ptr<DatingRoutesOnboardingRoomTutorialController> _onboardingTutorial;
  std::unique_ptr<DatingRoutesTutorialController> _datingRoutesTutorial;
  std::unique_ptr<ToDHintController> _toDHintController;
  RectTransformHelper* _rectTransformHelper = nullptr;
  // Read from the template on the first move-to-centre animation.
  std::shared_ptr<MoveToCenterSpineData> _moveAnimationData;
  engine::RoutineHandle _datingHintRoutine;
  uint64_t _questSelectedToken = 0;
  DialogLockedService* _dialogLockService = nullptr;
  std::weak_ptr<char> _dialogLockLife;
  VORL_DECLARED_OPTIONAL_PART(RoomMusicNotificationShower, _roomMusicNotificationShower);
  VORL_DECLARED_OPTIONAL_PART(RoomMusicButtonHint, _roomMusicButtonHint);
  // The dating routes' hint bubbles and the onboarding's hint.
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupColorWithText, _datingRoutesPopupWithText);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PopupColorWithText, _onboardingPopupWithText);
  VORL_OPTIONAL_PART(engine::SceneObject, _onboardingHint);
  // The chat's object; its view is found under it when asked for.
  VORL_OPTIONAL_PART(engine::SceneObject, _vorlChat);
  VORL_DECLARED_OPTIONAL_PART(UI::RichEffects::RichEffectsRoomPlayer, _richEffectsRoom);
  VORL_DECLARED_OPTIONAL_PART(FieldGiftAnimator, _fieldGiftAnimator);
  VORL_DECLARED_OPTIONAL_PART(FeatureDialogs::SimpleSpinePlayer, _simpleSpinePlayer);
  VORL_DECLARED_OPTIONAL_PART(RoomDecorView, _roomDecorView);
  VORL_NAMED_DECLARED_OPTIONAL_PART(Widgets::PopupWithText, _seatHint, "_hint");
  // The hall of fame tutorial's hint and the button that presses it.
  struct HallOfFameTutorialParts : virtual UI::DeclaredParts {
    VORL_DECLARED_OPTIONAL_PART(Widgets::PopupWithButton, _hallOffFameTutorialHint);
    VORL_OPTIONAL_BUTTON(_button, OnButtonPressed());
    void OnButtonPressed();
  } _hallOfFameParts;
  std::shared_ptr<RX::CompositeDisposable> _roomMusicCompositeDisposable;
  std::shared_ptr<RX::CompositeDisposable> _roomMusicCategoryCompositeDisposable;
  uint64_t _roomMusicVideoPlayedToken = 0;
  RoomMusicService* _subscribedRoomMusicService = nullptr;
  std::weak_ptr<char> _roomMusicServiceLife;
  engine::RoutineHandle _roomMusicRetry;
  // Each entry's number: an answer for an earlier entry is dropped.
  int _roomMusicEntry = 0;
};

}  // namespace Vorl::Room
