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

#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/framework/Framework.h"
#include "ui/framework/RequestControls.h"
#include "ui/widgets/lists/OsaListAdapters.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Vorl {

class ShortProfile;
class SpeakersRoomController;

// The open parameter of the speakers room screen.
struct SpeakersRoomIdData {
  int32_t roomId = 0;
  std::string fromPlace;
};

// One chat line as the room shows it: the author's name and the text, both plain.
struct SpeakersChatLine {
  std::string author;
  std::string text;
};

class SpeakersChatLineItem : public engine::Component, public Widgets::IItemView<SpeakersChatLine> {
 public:
  void Initialize(const SpeakersChatLine& data, std::function<void(const SpeakersChatLine&)> itemPressed) override;
};

class SpeakersChatOsaListAdapter : public Widgets::SimpleBaseOsaListAdapter<SpeakersChatLine> {};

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
enum class SpeakersButtonType {
  Profile = 0, Message = 1, RoomKick = 2, SlotFree = 3, SlotLock = 4, SlotMute = 5, SlotInvite = 6,
  SlotInviteFromPlayerList = 7, Mention = 8, ProfileFromPlayerList = 9, RoomKickFromPlayerList = 10,
  MessageFromPlayerList = 11, OffersBlock = 12, Albums = 13, ClanSearch = 14, Clans = 15,
};
// The set a press on a player opens, by the viewer's role and the target.
SpeakersUserPermissions SpeakersPermissionsFor(bool viewerIsOwner, bool targetIsSelf, bool targetSeated);
// The menu's buttons of a set, in their order.
const std::vector<SpeakersButtonType>& SpeakersMenuButtonsOf(SpeakersUserPermissions permissions);

// The context menu of a slot or a player: the buttons of the set that this room has, each named
// "_menu" and its type ("_menuSlotLock"), under "_menuButtonPlaceholder"; "_menuTitle" names the
// player or the slot, "_menuCloseButton" closes it.
class SpeakersMenuButtonsPanel : public engine::Component {
 public:
  using OnPressed = std::function<void(SpeakersButtonType, const std::shared_ptr<Config::SpeakerPlayer>&, const std::optional<Config::VoiceSlot>&)>;
  void Show(SpeakersUserPermissions permissions, OnPressed onPressed, std::optional<Config::VoiceSlot> slot,
            std::shared_ptr<Config::SpeakerPlayer> player);
  void Hide();
  // The buttons shown now, in their order.
  const std::vector<SpeakersButtonType>& shownButtons() const { return _shown; }

 private:
  std::vector<SpeakersButtonType> _shown;
};

// The listener's favourite toggle in the room's top bar: "_favorite" or "_notFavorite" shows, and a
// press on "_favoriteButton" flips the look at once, before the server answers.
class SpeakersRoomFavoriteButtonView : public engine::Component {
 public:
  void Init(std::function<void()> onFavoritePressed, bool isFavorite);
  void SetView();
  void OnFavoritePressed();
  void SetActive(bool isActive);
  bool isFavorite() const { return _isFavorite; }

 private:
  void BindFavoriteParts();
  engine::SceneObject* _favorite = nullptr;
  engine::SceneObject* _notFavorite = nullptr;
  engine::Button* _favoriteButton = nullptr;
  bool _isFavorite = false;
  std::function<void()> _onFavoritePressed;
};

class SpeakersRoomScreenView;
class SpeakersRoomScreen : public UI::AScreenWith<SpeakersRoomIdData, SpeakersRoomScreenView> {
 public:
  VORL_UI_MODEL(SpeakersRoomScreen)
  static constexpr int kSlotCount = 8;

  bool canGoBack() const override { return true; }
  engine::Routine OnShowing(UI::ProgressStatePtr state, std::any parameter) override;
  engine::Routine OnHiding(UI::ProgressStatePtr state) override;
  // Switches the open room to another one: the server is told of the exit, then the room loads.
  void ChangeRoom(int32_t roomId);
  int32_t roomId() const { return _roomId; }

  void OnSlotPressed(int32_t slotId);
  // Sends a line; the send control stays off while it runs.
  engine::Routine SendLine(Merovint::Utils::ProgressStatePtr state, std::string text);
  // Offers the friends online for an invitation into this room.
  engine::Routine TryInviteFriend(Merovint::Utils::ProgressStatePtr state);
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
  // The owner removes a player for good, once the owner has said yes.
  void KickFromRoom(uint64_t userId);
  void Leave();
  uint64_t OwnUserId() const;
  SpeakersRoomController* controller() const;
  // Seconds between two own lines.
  double chatDelaySeconds() const;

 private:
  engine::Routine EnterRoom(int32_t roomId, bool leaveFirst);
  void Subscribe();
  void Unsubscribe();
  void FailEntering(bool serverLeft);
  void OnEditRoomComplete(const Network::SpeakersRoomEditResponse& answer);
  void FlipSlot(int32_t slotId, bool lock);
  void RedrawSlots();
  int32_t _roomId = 0;
  std::vector<std::function<void()>> _unsubscribe;
  uint64_t _entering = 0;
  // Set while the screen itself leaves, so the room's exit does not navigate a second time.
  bool _leaving = false;
};

class SpeakersRoomScreenView : public UI::AScreenView<SpeakersRoomScreen> {
 public:
  void OnShow() override;
  void OnHide() override;
  void ShowRoom(const Config::SpeakersRoom& room, uint64_t ownUserId);
  void ShowSlots(const Config::SpeakersRoom& room, uint64_t ownUserId);
  void AddLine(const SpeakersChatLine& line);
  void ClearLines();
  // The send control rests for `seconds`, its hint counting down.
  void StartCooldown(double seconds);
  const std::vector<SpeakersChatLine>& lines() const { return _lines; }
  const std::string& cooldownHint() const;
  OwnerBlockView* ownerBlock() const { return _ownerBlock; }
  // The owner's block hides after an edit the server took.
  void HideOwnerBlock();
  // The room's points in the top bar.
  void UpdatePoints(int64_t points);
  // The owner's message to the listeners, shown as written; hidden while there is none.
  void ShowAdminMessage(const std::string& text);
  void OpenPlayerContextMenu(const Config::SpeakerPlayer& player, uint64_t ownUserId, bool viewerIsOwner);
  void OpenSlotContextMenu(const Config::VoiceSlot& slot);
  // Adds the player's name to the line being written.
  void AddTargetPlayerText(const std::string& name);
  SpeakersMenuButtonsPanel* menuButtonsPanel() const { return _menuButtonsPanel; }
  SpeakersRoomFavoriteButtonView* favoriteView() const { return _favoriteView; }

 private:
  void BindSlots();
  void OnSendPressed();
  void OnLeavePressed();
  void OnInviteFriendPressed();
  void OnSettingsPressed();
  void OnAdminMessagePressed();
  // The message's panel shows while there is a message or the owner may write one.
  void RefreshAdminMessagePanel();
  bool _ownerView = false;
  void OnEditConfirmPressed(const CreateEditSpeakersRoomData& data);
  void StopCooldown();
  VORL_PART(engine::Text, _roomTitle);
  VORL_OPTIONAL_PART(engine::Text, _listenersText);
  VORL_OPTIONAL_PART(engine::Text, _pointCounter);
  VORL_PART(SpeakersChatOsaListAdapter, _chatList);
  VORL_PART(engine::InputField, _messageInput);
  VORL_PART(engine::Button, _sendButton);
  VORL_OPTIONAL_PART(engine::Text, _cooldownText);
  VORL_BUTTON(_leaveButton, OnLeavePressed());
  VORL_OPTIONAL_BUTTON(_inviteFriendButton, OnInviteFriendPressed());
  VORL_OPTIONAL_BUTTON(_settingsButton, OnSettingsPressed());
  VORL_OPTIONAL_BUTTON(_adminMessageButton, OnAdminMessagePressed());
  VORL_OPTIONAL_PART(engine::Text, _adminMessageText);
  VORL_OPTIONAL_PART(engine::SceneObject, _adminMessagePanel);
  VORL_OPTIONAL_PART(SpeakersMenuButtonsPanel, _menuButtonsPanel);
  VORL_OPTIONAL_PART(SpeakersRoomFavoriteButtonView, _favoriteView);
  VORL_OPTIONAL_PART(OwnerBlockView, _ownerBlock);
  engine::Button* _slotButtons[SpeakersRoomScreen::kSlotCount] = {};
  engine::Text* _slotTexts[SpeakersRoomScreen::kSlotCount] = {};
  std::vector<SpeakersChatLine> _lines;
  UI::RequestControls _requests;
  engine::RoutineHandle _cooldown;
  bool _slotsBound = false;
  bool _sendBound = false;
};

}  // namespace Vorl
