#pragma once
// The speakers room: its title, the eight slots by role (the owner's slot 1, a free, taken,
// locked or muted slot), the chat with its cooldown, and leaving. Opened with the room to enter;
// a room other than the one the player is in is entered through a room change.

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/IVoiceRoom.h"
#include "games/voice_rooms/AVoicePanel.h"
#include "games/voice_rooms/SpeakersButtonView.h"
#include "games/voice_rooms/SpeakersRoomAdminMessageService.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomGiftAnimator.h"
#include "games/voice_rooms/SpeakersRoomPanels.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/GiftShopTypes.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl {

class ShortProfile;
class SpeakersRoomController;
struct VoiceRoomsCollaborators;
struct FruitRouletteJackpotWin;
namespace UI {
class IRoomButtonPanelFeed;
class ITableRichEffects;
}  // namespace UI
namespace Widgets {
class AButtonElementView;
class PlayerIcon;
class RoomButtonPanel;
}  // namespace Widgets

// The open parameter of the speakers room screen.
struct SpeakersRoomIdData {
  int32_t roomId = 0;
  std::string fromPlace;
};

// One chat line as the room shows it: the author's name and the text, both plain.
struct SpeakersChatLine {
  std::string author;
  std::string text;
  // The room's own line that offers a free slot; a press takes it.
  bool joinSlot = false;
  // The author's user id (0 on the room's own lines): a press opens the author's menu.
  uint64_t userId = 0;
  // A gift answer line: `userId` is the gift's sender, whose menu a press opens.
  bool giftAnswer = false;
  // The line answers a free gift to a beginner: the sender's menu offers the beginner's gifts.
  bool noviceGiftAnswer = false;
  // The line asks the others to give the beginner `userId` the free gift; a press opens his menu
  // with the beginners' gifts.
  bool noviceGift = false;
  // A player's big win at the fruit roulette: a press opens the roulette.
  bool fruitRoulette = false;
  // A player's line: the language it was written in and, once asked for, its translation, which
  // the row shows in place of the text.
  std::string lang;
  std::string translatedText;
  // A sticker's picture or a picture's preview, shown under the text (empty: none).
  std::string pictureUrl;
  // The player's own line that did not go: the row marks it.
  bool failed = false;
  // The chat's own number for the line, given as it is added (0 before).
  uint64_t lineId = 0;
  // A player's own words, which the line menu acts on (the room's lines have none).
  bool isPlayerLine() const { return userId != 0 && !joinSlot && !giftAnswer && !noviceGift && !fruitRoulette; }
};
// The author shown on the room's own lines: the owner's message, gift answers.
inline constexpr const char* kSpeakersRoomLineAuthor = "📢";

// A chat row; the root's Button, where the template has one, hands a press on the row on, and
// the author's button (`_authorButton`) a press on the author's name to the room's view.
class SpeakersChatLineItem : public engine::Component, public Widgets::IItemView<SpeakersChatLine>, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const SpeakersChatLine& data, std::function<void(const SpeakersChatLine&)> itemPressed) override;
  const SpeakersChatLine& data() const { return _data; }

 private:
  void OnAuthorPressed();
  VORL_OPTIONAL_BUTTON(_authorButton, OnAuthorPressed());
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _author);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _text);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _picture);
  VORL_OPTIONAL_PART(engine::SceneObject, _failedMark);
  SpeakersChatLine _data;
  std::function<void(const SpeakersChatLine&)> _itemPressed;
  bool _bound = false;
};

class SpeakersChatListAdapter : public Widgets::SimpleBaseOsaListAdapter<SpeakersChatLine> {
 public:
  // Replaces one line and has its row bound again.
  void SetDataInWidget(int idx, const SpeakersChatLine& data) {
    if (idx < 0 || idx >= count()) return;
    _data[static_cast<size_t>(idx)] = data;
    if (Ready()) _list->RefreshItem(idx);
  }
};

// What a slot shows and what a press on it does, by the viewer's role: a seated player's menu, the
// owner's menu of an empty slot, or taking a free slot.
enum class SpeakersSlotAction { None, TakeSlot, OpenPlayerMenu, OpenSlotMenu };
struct SpeakersSlotLook {
  std::string caption;
  bool locked = false;
  bool muted = false;
  SpeakersSlotAction action = SpeakersSlotAction::None;
};
SpeakersSlotLook SpeakersSlotLookOf(const Config::SpeakersRoom& room, const Config::VoiceSlot& slot, uint64_t ownUserId);

// Who pressed what: the set of menu buttons follows it.
enum class SpeakersUserPermissions {
  AdminClicksSlotEmpty = 0, AdminClicksSlotUser = 1, AdminClicksChatUser = 2, AdminClicksHimself = 3,
  UserClicksAnyUser = 4, UserClicksHimselfInSlot = 5, UserClicksHimselfInChat = 6, UserClicksOnSubmenuButtonPanel = 7,
};
// The set a press on a player opens, by the viewer's role and the target.
SpeakersUserPermissions SpeakersPermissionsFor(bool viewerIsOwner, bool targetIsSelf, bool targetSeated);
// The menu's buttons of a set, in their order.
const std::vector<SpeakersButtonType>& SpeakersMenuButtonsOf(SpeakersUserPermissions permissions);

// The small card of the player a menu is for: "_name", the microphone "_micIcon" while the player
// has a slot, the player's points "_userPoints", and "_complainButton" to report the player.
class SpeakersProfilePanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void SetActive(bool value) { sceneObject()->SetActive(value); }
  // `canComplain` is false on the viewer's own card.
  void Initialize(const Config::SpeakerPlayer& player, bool canComplain);
  engine::Button* complainButton() const { return _complainButton; }

 private:
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userPoints);
  VORL_OPTIONAL_PART(engine::SceneObject, _micIcon);
  // Shown or hidden here; its press is the menu's, which listens to it once.
  VORL_OPTIONAL_PART(engine::Button, _complainButton);
};

// The context menu of a slot or a player. Each showing makes the buttons of its set anew from the
// template "_buttonTemplate" under "_menuButtonPlaceholder", each named "_menu" and its kind
// ("_menuSlotLock") and dressed by the kind's row of the panel's "buttonsViewData" table;
// "_menuTitle" names the player or the slot, "_menuCloseButton" closes it.
class SpeakersMenuButtonsPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using OnPressed = SpeakersButtonView::OnClick;
  void Show(SpeakersUserPermissions permissions, OnPressed onPressed, std::optional<Config::VoiceSlot> slot,
            std::shared_ptr<Config::SpeakerPlayer> player, const std::vector<SpeakersButtonParams>& buttonParams = {});
  void Hide();
  // The button of that kind the last showing made, and where it stands on the screen; none when
  // the menu has no such button.
  SpeakersButtonView* buttonView(SpeakersButtonType type) const;
  std::optional<engine::Rect> GetButtonRect(SpeakersButtonType type) const;
  // The card's report button: the menu and its shop go, then the callback gets the player's id.
  void SetOnComplainClick(std::function<void(uint64_t)> onComplainClick, uint64_t ownUserId) {
    _onComplainClick = std::move(onComplainClick);
    _ownUserId = ownUserId;
  }
  void OnComplainPressed();
  SpeakersProfilePanel* profilePanel() const { return _profilePanel; }
  // The menu goes, and the gift shop it opened with it.
  void HideWithShop();
  // The gift shop for the menu's player: the beginners' gifts given for the kinds `Free` and
  // `Novice`, the room's own gifts for every other kind. The gifts fly to `playerIcon`, or to the
  // card's own icon "_playerIconStub" (showing the player) when none is given.
  void ShowGiftShop(std::shared_ptr<Profile> profile, CustomShortShop shopType, std::vector<uint32_t> freeGifts,
                    Widgets::PlayerIcon* playerIcon = nullptr);
  // The icon the shop's gifts fly to; none while no shop is open.
  Widgets::PlayerIcon* playerIcon() const { return _playerIcon; }
  Widgets::PlayerIcon* playerIconStub() const { return _playerIconStub; }
  // The buttons shown now, in their order.
  const std::vector<SpeakersButtonType>& shownButtons() const { return _shown; }
  // The kind of the gift shop the menu opened; none while the menu opened none.
  std::optional<CustomShortShop> shopType() const { return _shopType; }
  const std::vector<uint32_t>& shopGifts() const { return _shopGifts; }

 private:
  std::vector<SpeakersButtonType> _shown;
  std::vector<SpeakersButtonView*> _buttons;
  std::vector<SpeakersButtonViewData> _buttonsViewData;
  bool _buttonsViewDataRead = false;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _menuTitle);
  VORL_OPTIONAL_PART(engine::SceneObject, _menuButtonPlaceholder);
  VORL_OPTIONAL_PART(engine::SceneObject, _giftShopPlaceholder);
  VORL_OPTIONAL_PART(SpeakersProfilePanel, _profilePanel);
  VORL_DECLARED_OPTIONAL_PART(Widgets::PlayerIcon, _playerIconStub);
  VORL_OPTIONAL_BUTTON(_menuCloseButton, HideWithShop());
  engine::SceneObject* _buttonTemplate = nullptr;
  void ClearButtons();
  void HideShopOnly();
  std::function<void(uint64_t)> _onComplainClick;
  uint64_t _ownUserId = 0;
  std::shared_ptr<Config::SpeakerPlayer> _player;
  bool _complainBound = false;
  engine::RoutineHandle _dockShop;
  std::optional<CustomShortShop> _shopType;
  std::vector<uint32_t> _shopGifts;
  Widgets::PlayerIcon* _playerIcon = nullptr;
};

// The listener's favourite toggle in the room's top bar: "_favorite" or "_notFavorite" shows, and a
// press on "_favoriteButton" flips the look at once, before the server answers.
class SpeakersRoomFavoriteButtonView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Init(std::function<void()> onFavoritePressed, bool isFavorite);
  void SetView();
  void OnFavoritePressed();
  void SetActive(bool isActive);
  bool isFavorite() const { return _isFavorite; }

 private:
  void BindFavoriteParts();
  VORL_OPTIONAL_PART(engine::SceneObject, _favorite);
  VORL_OPTIONAL_PART(engine::SceneObject, _notFavorite);
  VORL_OPTIONAL_BUTTON(_favoriteButton, OnFavoritePressed());
  bool _isFavorite = false;
  std::function<void()> _onFavoritePressed;
};

class SpeakersRoomScreenView;
class SpeakersRoomScreen : public UI::AScreenWith<SpeakersRoomIdData, SpeakersRoomScreenView> {
 public:
  VORL_UI_MODEL(SpeakersRoomScreen)
  static constexpr int kSlotCount = 8;
  // The statistics' reference of a room the viewer owns.
  static constexpr const char* ownerRoom = "owner_room";

  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  // Switches the open room to another one: the server is told of the exit, then the room loads.
  void ChangeRoom(int32_t roomId);
  int32_t roomId() const { return _roomId; }
  // Back from the background the room is loaded afresh (unless the microphone prompt paused the
  // app); a room the server no longer gives is left for the lobby.
  void OnApplicationResume();
  void OnApplicationLostFocus();
  // The voice channel has joined the room's channel.
  void VoiceRoomOnConnected();
  // The player switched the room's sound on or off.
  void VoicePanelViewOnSoundSettingChanged(bool enabled);
  // The server's new flirtation state of a player: his entries in the room take it, where their
  // profiles carry relationship data.
  void OnFlirtationStateChanged(uint64_t userId, const std::shared_ptr<Config::LoveHouseConfig>& loveHouse,
                                const std::shared_ptr<Config::FlirtationConfig>& flirtation);
  // Another player's jackpot: its news, with a play button that opens the roulette while the
  // roulette is not showing already.
  void FruitRouletteOnJackpotWin(const FruitRouletteJackpotWin& data);
  // A player's big win at the roulette: a line in the chat.
  void FruitRouletteOnWinNotify(const std::shared_ptr<ShortProfile>& winner, uint64_t amount);
  // The win line was pressed: the roulette opens.
  void OnFruitRouletteMsgClicked();

  // A slot's press: the viewer takes a free slot, opens its player's menu or, as the owner, the
  // empty slot's menu.
  void SlotPressedHandle(int32_t slotIdx);
  // The join-slot line's press: the viewer takes `slotId` when it is free, open and he sits nowhere.
  void JoinSlotMessagePressedHandle(int32_t slotId);
  // A gift's answer line was pressed: its sender's menu with the shop of the gift's kind, while the
  // sender is in the room.
  void OnUserGiftAnswerMessageClicked(const SpeakersChatLine& messageData);
  // Sends a line; the send control stays off while it runs.
  engine::Routine SendLine(Merovint::Utils::ProgressStatePtr state, std::string text);
  // The chat line menu's actions. A translation answers with the text in the player's translator
  // language (a failure shows its own notice). A silent complaint about a line tells the player it
  // was taken once the server answered, whatever it answered; a failed request tells nothing. The
  // owner's deletion asks the server, whose push takes the line from the chat.
  void SendMsgToTranslator(const std::string& msg, const std::string& lang, const std::string& place,
                           std::function<void(const std::string&)> onTranslated);
  engine::Routine SendComplainSilently(Merovint::Utils::ProgressStatePtr state, std::string messageText, uint64_t userId);
  engine::Routine DeleteMsgClicked(Merovint::Utils::ProgressStatePtr state, std::string msg, uint64_t userId, std::string place);
  // Offers the friends online for an invitation into this room.
  engine::Routine TryInviteFriend(Merovint::Utils::ProgressStatePtr state);
  // The chat's gift button: the gift shop for every seated speaker (nothing while nobody sits).
  void ShowGiftsAndCollectionsShopForMultipleUsers();
  // The room's banners lead to the dating routes and to the pets; the room stays.
  void GoToDatingRoutes();
  void GoToPets();
  // The sub-menu's ways out: the clan, the clan search, the albums, the offers block.
  void GoToClans();
  void GoToClanSearch();
  void GoToAlbums();
  void ShowOffersBlock();
  // The player leaves his slot (the owner frees another's) and stays in the room.
  void ExitSlot(const ShortProfile& profile);
  // The owner's edit of the room; `done` or `failed` is called once.
  void EditRoom(const CreateEditSpeakersRoomData& data, std::function<void()> done, std::function<void(const std::string&)> failed);
  // Lets the owner pick a picture and uploads it as the room's new icon.
  void GetPhoto();
  bool IsOwner() const;
  // The owner writes the message the listeners see above the chat.
  void OpenAdminMessage();
  // A menu button's effect on the player or the slot it was opened for.
  void OnAllMenuButtonPressed(SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& player,
                              const std::optional<Config::VoiceSlot>& slot);
  // The owner switches a slot's lock or mute: shown at once, taken back when the server refuses.
  void LockSlot(int32_t slotId);
  void MuteSlot(int32_t slotId);
  // The listener marks the room as a favourite or takes the mark away; the mark flips at once.
  void FavoriteButtonHandle();
  // Opens the conversation with the player.
  void SendMessage(const ShortProfile& profile);
  // The report of a player of the room.
  void OpenComplainScreen(uint64_t userId);
  // The owner removes a player for good, once the owner has said yes.
  void KickFromRoom(uint64_t userId);
  void Leave();
  // Off the room's screen, back where the player came from.
  void ExitSpeakersRoomScreen();
  uint64_t OwnUserId() const;
  // The signed-in player's first name, the author of his own lines.
  std::string OwnName() const;
  // The player is on the viewer's black list.
  bool IsBlocked(uint64_t userId) const;
  SpeakersRoomController* controller() const;
  const VoiceRoomsCollaborators* links() const;
  // The statistics' reference of the room's bar: "owner_room", "favorite_room" or "not_favorite_room".
  std::string statIsFavorite() const;
  void GoToLeagueScreen();
  // The owner seats a listener on a free slot.
  void SitToSlot(uint64_t userId, int32_t slotId);
  // The sub-menu's buttons, each shown where the player can use it.
  std::vector<SpeakersButtonParams> SubMenuButtonParams() const;
  // The side panel's feature buttons: their data, made at the first showing and kept.
  UI::IRoomButtonPanelFeed* buttonPanelDataProvider() const { return _buttonPanelDataProvider.get(); }
  // Where the side panel's buttons lead; the room stays.
  void OpenTasksList();
  void GoToVorlPass();
  void GoToDialogs();
  void GoToVipScreen();
  void ShowVideoAds();
  void ShowEventContest();
  void GoToCoinsShop(const std::string& fromPlace);
  // Counts the roulette's opening (`val`: from where in the room) and connects it.
  bool ConnectFruitRoulette(const std::string& val);

 private:
  engine::Routine EnterRoom(int32_t roomId, bool leaveFirst);
  engine::Routine ReloadAfterResume();
  void Subscribe();
  void Unsubscribe();
  void FailEntering(bool serverLeft);
  void OnEditRoomComplete(const Network::SpeakersRoomEditResponse& answer);
  void FlipSlot(int32_t slotId, bool lock);
  void RedrawSlots();
  int32_t _roomId = 0;
  std::shared_ptr<UI::IRoomButtonPanelFeed> _buttonPanelDataProvider;
  std::vector<std::function<void()>> _unsubscribe;
  uint64_t _entering = 0;
  // Set while the screen itself leaves, so the room's exit does not navigate a second time.
  bool _leaving = false;
};

class SpeakersRoomScreenView : public UI::AScreenView<SpeakersRoomScreen> {
 public:
  ~SpeakersRoomScreenView() override;
  void OnShow() override;
  void OnHide() override;
  // A full showing of the room: bar, settings, player list, slots, chat and its admin loop, and the
  // viewer's own entrance unless the room is only shown again.
  void ShowRoom(const Config::SpeakersRoom& room, uint64_t ownUserId, bool onlyRefresh = false);
  // A player's rich entrance effect over the room, if he owns one (nothing while hidden).
  void PlayEntrance(const std::shared_ptr<const Profile>& profile);
  // A guest left: their entrance does not play any more.
  void RemoveEntrances(uint64_t userId);
  UI::ITableRichEffects* RichEffects() const;
  engine::SceneObject* richEffectsLayer() const { return _richEffects; }
  Widgets::RoomButtonPanel* buttonPanel() const { return _buttonPanel; }
  const std::vector<Widgets::AButtonElementView*>& buttonPanelElementViews() const { return _buttonPanelElementViews; }
  // The fruit roulette's panel shows over the room (`val` says from where it was opened).
  void OpenFruitRoulette(const std::string& val);
  bool isFruitRouletteIsShowed() const;
  // Where the roulette's panel is made: its layer over the room, or the screen itself.
  engine::SceneObject* fruitRouletteLayer() const { return _fruitRouletteLayer ? _fruitRouletteLayer.get() : sceneObject(); }
  // The bar, the settings and the player list for the room as it stands, then its slots.
  void ShowPanels(const Config::SpeakersRoom& room, uint64_t ownUserId);
  // The slots and the bar's counts.
  void ShowSlots(const Config::SpeakersRoom& room, uint64_t ownUserId);
  void AddLine(const SpeakersChatLine& line);
  // The player's own line, shown as it is sent; `EndOwnLine` tells how its request ended (a failed
  // one is marked). The server's copy of it takes its place rather than adding a second line.
  uint64_t EchoOwnLine(const SpeakersChatLine& line);
  void EndOwnLine(uint64_t lineId, bool failed);
  // A line the server sent: the copy of an own line shown already takes that line's place.
  void AddServerLine(const SpeakersChatLine& line);
  // A moderator took a player's line back: its first showing goes from the chat.
  void OnDeleteChatMessage(uint64_t userId, const std::string& text);
  // The chat's line of a player's big win at the roulette (none without a winner).
  void ShowFruitRouletteChatMessage(const std::shared_ptr<ShortProfile>& winner, uint64_t amount);
  void ClearLines();
  // The sound switch over the chat; null where the template has none.
  VoiceRooms::AVoicePanel* voicePanel() const { return _voicePanel; }
  const std::vector<SpeakersChatLine>& lines() const { return _lines; }
  int chatListCount() const;
  // The hint over the chat (the seconds left of the rest, shown at a press on the locked input).
  const std::string& cooldownHint() const;
  OwnerBlockView* ownerBlock() const;
  // The settings hide after an edit the server took.
  void HideOwnerBlock();
  // The room's points in the top bar.
  void UpdatePoints(int64_t points);
  // The owner's message to the listeners: shown as written above the chat, hidden while there is
  // none, and its loop in the chat started anew.
  void UpdateAdminMessage(const std::string& text);
  // The player's menu with the gift shop of `shopType` docked to it.
  void OpenPlayerContextMenu(const Config::SpeakerPlayer& player, uint64_t ownUserId, bool viewerIsOwner,
                             CustomShortShop shopType = CustomShortShop::SpeakersRoom);
  // The dating routes' banner shows while the routes have a location whose progress is open; the
  // pets' tile only where that banner does not show.
  void UpdateDatingRoutesButton();
  void UpdateBanners();
  bool datingRoutesButtonShown() const;
  bool petsButtonShown() const;
  void OpenSlotContextMenu(const Config::VoiceSlot& slot);
  void OpenSubMenuButtonPanel();
  // The player list of the room's players, the listeners to seat on `slot`, or the top.
  void ShowPlayerList(std::vector<Config::SpeakerPlayer> players, SpeakerUserListType listType, std::optional<Config::VoiceSlot> slot);
  // Adds the player's name to the line being written; while the chat rests, anyone but the owner
  // gets the hint instead.
  void TryMention(const std::string& name);
  void AddTargetPlayerText(const std::string& name);
  // A gift's answer lines, at most once per sender and interval, and its flights.
  void OnGiftReceived(uint64_t senderId, const std::vector<GiftReceiver>& receivers, const std::vector<GiftAnswerMessageData>* adminMessages);
  FieldGiftSpeakersAnimator* giftAnimations() const { return _giftAnimations; }
  void OnLockedAreaClicked();
  // Twenty seconds after each full showing the chat offers a free slot; leaving stops the wait.
  static constexpr double kJoinSlotLineDelay = 20.0;
  void StopJoinSlotTimer();
  // A press on a player's line opens the line menu; on the room's own lines it does what the line
  // offers.
  void OnChatLinePressed(const SpeakersChatLine& line);
  // A press on a line's author: that player's menu (the room's own lines act as on a press).
  void OnChatLineAuthorPressed(const SpeakersChatLine& line);
  // The line menu: translate, a silent complaint (not on the player's own lines) and, for the
  // room's owner, the line's deletion; each request goes once.
  void OpenChatLineMenu(const SpeakersChatLine& line);
  void OnChatLineTranslatePressed(uint64_t lineId);
  void OnChatLineComplainPressed(uint64_t lineId);
  void OnChatLineDeletePressed(uint64_t lineId);
  // The translation of a line arrived: the row shows it.
  void OnTranslateReceived(uint64_t lineId, const std::string& text);
  // The line whose menu is open; 0 while none is.
  uint64_t chatLineMenuLine() const { return _menuLineId; }
  // A beginner came in: the chat asks the others to give him the free gift.
  void ShowSendNoviceGiftMessage(const Profile& user);
  void OnSendNoviceGiftMessageButtonPressed(uint64_t userId);
  // The join-slot line's press offers the first slot the viewer could take.
  void OnJoinSlotMessageButtonPressed();
  // The voice channel's report of who speaks how loud: the slot of each player heard lights up,
  // every other slot goes dark.
  void VoiceRoomOnSpeaking(const std::vector<VoiceRooms::SpeakingPlayerInfo>& usersSpeaking);
  bool slotSpeaking(int32_t slotId) const;
  // The room state's slot events: a slot's marks changed; a player took, changed or left a slot.
  void OnSlotStateUpdate(const Config::VoiceSlot& slotData);
  void OnSlotPlayerUpdate(const Config::SpeakerPlayer& player, int32_t oldSlotId);
  // The free gift of the player on that slot was given: the slot's gift mark is checked again.
  void OnFreeGiftDeactivated(int32_t slotId);
  // A seated beginner who may still be given the free gift carries the slot's gift mark.
  bool slotFreeGiftShown(int32_t slotId) const;
  // A press on a player's line: that player's menu, while the player is in the room.
  void OnChatAvatarClicked(uint64_t userId);
  // Where a gift to the player on that slot flies; none for a slot the view does not have.
  engine::RectTransform* SlotRect(int32_t slotId);
  SpeakersMenuButtonsPanel* menuButtonsPanel() const { return _menuButtonsPanel; }
  SpeakersMenuPlayerListPanel* playerListPanel() const { return _menuPlayerListPanel; }
  SpeakersMenuSettingsPanel* settingsPanel() const { return _settingsPanel; }
  SpeakersRoomTopPanel* topPanel() const { return _topPanel; }
  SpeakersRoomFavoriteButtonView* favoriteView() const { return _topPanel ? _topPanel->favoriteView() : nullptr; }
  SpeakersRoomAdminMessageService& adminMessageService() { return _adminMessageService; }
  bool isChatLocked() const { return _chatLocked; }

 private:
  void BindSlots();
  void OnSlotPressed(int32_t slotId);
  // The room the view's slots show; null outside a room.
  const Config::SpeakersRoom* ActiveRoom() const;
  void CheckFreeGift(int32_t slotId, const Config::SpeakersRoom& room);
  void OnSendPressed();
  void OnLeavePressed();
  void OnInviteFriendBtnPressed();
  void OnSettingsPressed();
  void OnTopListenersPressed();
  void OnLeagueStatPanelPressed();
  void OnPlayersButtonPressed();
  void OnAdminMessageButtonPressed();
  void OnCommonButtonPressed(const Config::SpeakerPlayer& player);
  void ShowChatAdminLine(const std::string& label, bool isOwner);
  // Every menu's buttons, the player list's included, reach the screen's dispatch.
  SpeakersMenuButtonsPanel::OnPressed MenuButtonHandler();
  void SetChatLocked(bool locked);
  void ShowHint(const std::string& text);
  // The message's panel shows while there is a message.
  void RefreshAdminMessagePanel();
  bool _ownerView = false;
  uint64_t _ownUserId = 0;
  void OnEditConfirmPressed(const CreateEditSpeakersRoomData& data);
  VORL_PART(SpeakersRoomTopPanel, _topPanel);
  VORL_PART(SpeakersChatListAdapter, _chatList);
  VORL_PART(engine::InputField, _messageInput);
  VORL_PART(engine::Button, _sendButton);
  VORL_OPTIONAL_PART(engine::Text, _hint);
  VORL_OPTIONAL_BUTTON(_lockedArea, OnLockedAreaClicked());
  VORL_BUTTON(_leaveButton, OnLeavePressed());
  VORL_OPTIONAL_BUTTON(_inviteFriendButton, OnInviteFriendBtnPressed());
  VORL_OPTIONAL_BUTTON(_datingRoutesRoomButton, OnDatingRoutesButtonPressed());
  VORL_OPTIONAL_BUTTON(_petsLobbyButton, OnPetsButtonPressed());
  void OnDatingRoutesButtonPressed();
  void OnPetsButtonPressed();
  VORL_OPTIONAL_BUTTON(_giftButton, OnGiftButtonPressed());
  void OnGiftButtonPressed();
  VORL_OPTIONAL_BUTTON(_playersButton, OnPlayersButtonPressed());
  VORL_OPTIONAL_BUTTON(_subMenuButton, OpenSubMenuButtonPanel());
  // In the top bar, shown to the owner.
  VORL_OPTIONAL_BUTTON(_adminMessageButton, OnAdminMessageButtonPressed());
  VORL_OPTIONAL_PART(engine::Text, _adminMessageText);
  VORL_OPTIONAL_PART(engine::SceneObject, _adminMessagePanel);
  VORL_OPTIONAL_PART(SpeakersMenuButtonsPanel, _menuButtonsPanel);
  VORL_OPTIONAL_PART(SpeakersMenuPlayerListPanel, _menuPlayerListPanel);
  VORL_OPTIONAL_PART(SpeakersMenuSettingsPanel, _settingsPanel);
  VORL_OPTIONAL_PART(VoiceRooms::AVoicePanel, _voicePanel);
  VORL_OPTIONAL_PART(FieldGiftSpeakersAnimator, _giftAnimations);
  VORL_OPTIONAL_PART(engine::SceneObject, _richEffects);
  VORL_DECLARED_OPTIONAL_PART(Widgets::RoomButtonPanel, _buttonPanel);
  VORL_OPTIONAL_PART(engine::SceneObject, _fruitRouletteLayer);
  std::vector<Widgets::AButtonElementView*> _buttonPanelElementViews;
  // The panel's views take their data at the first showing; the presses are bound with them.
  void ShowButtonPanel();
  void OnFruitRouletteButtonPressed();
  void SetupGiftAnimations();
  engine::Button* _slotButtons[SpeakersRoomScreen::kSlotCount] = {};
  engine::Text* _slotTexts[SpeakersRoomScreen::kSlotCount] = {};
  engine::SceneObject* _slotSpeaking[SpeakersRoomScreen::kSlotCount] = {};
  engine::SceneObject* _slotFreeGift[SpeakersRoomScreen::kSlotCount] = {};
  std::vector<SpeakersChatLine> _lines;
  // The own lines shown before their copy came. One answered a while ago no longer waits for its
  // copy: a line of the same words then is a new line (typed again, or on another device).
  struct OwnEcho {
    uint64_t lineId = 0;
    std::string text;
    bool answered = false;
    double answeredAt = 0;
  };
  std::vector<OwnEcho> _ownEchoes;
  uint64_t _nextLineId = 0;
  uint64_t _menuLineId = 0;
  // Lines whose translation or deletion is on its way: a second press asks nothing more.
  std::vector<uint64_t> _linesAsked;
  SpeakersChatLine* FindLine(uint64_t lineId);
  void RedrawLine(uint64_t lineId);
  void RemoveLineAt(size_t index);
  UI::RequestControls _requests;
  int _pauseToken = 0;
  SpeakersRoomAdminMessageService _adminMessageService;
  engine::RoutineHandle _hintTimer;
  engine::RoutineHandle _showJoinSlotMessageWithDelayRoutine;
  int _soundSettingListener = 0;
  bool _chatLocked = false;
  bool _slotsBound = false;
  bool _sendBound = false;
};

}  // namespace Vorl
