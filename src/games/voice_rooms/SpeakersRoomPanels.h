#pragma once
// The speakers room's bar and sliding panels: the top bar (listeners, points, the running title,
// the icon that opens the settings, the owner's or the listener's buttons), the spectator's
// read-only view of the room in the settings, the settings panel holding it or the owner's
// block, and the player list (the room's players, the listeners to invite to a slot, the top
// listeners) with its rows.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "games/voice_rooms/CreateEditSpeakersRoomData.h"
#include "net/records/VoiceRoomRecords.h"
#include "ui/widgets/lists/ListAdapters.h"
#include "ui/framework/DeclaredParts.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class RemoteRawImage;

namespace Vorl {
namespace UI {
class AnimatedMoveTextView;
}  // namespace UI


class HashTagsGroupView;
class OwnerBlockView;
class SpeakersRoomCreationInputFieldView;
class SpeakersRoomFavoriteButtonView;
enum class SpeakersButtonType;

// The room's configured hashtags of the room, in the room's order; ids the configuration does
// not know are skipped.
std::vector<Config::HashTag> SpeakersRoomHashTagsOf(const Config::SpeakersRoomShort& room);

// The bar at the top of the room. Template parts: "_playersCounter", "_pointCounter",
// "_roomTitle" (inside "_moveTitle", its running title), "_roomIcon" (RemoteRawImage) on the
// "_settingsButton" with the owner's "_settingsIcon" mark, "_adminMessageButton" (the owner's),
// "_favoriteView" (the listener's), "_topListenersButton", "_leagueStatPanel".
class SpeakersRoomTopPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(bool isOwner, const Config::SpeakersRoom& room, std::function<void()> onFavoritePressed,
                  std::function<void()> onTopListenersPressed, std::function<void()> onLeagueStatPanelPressed,
                  std::function<void()> onSettingsButtonPressed);
  void UpdateTitle(const std::string& title);
  void UpdateIcon(const std::string& iconUrl);
  void UpdatePlayers(size_t players);
  void UpdatePoints(int64_t points);
  // Stops the running title.
  void Clear();
  void OnTopListenersButtonPressed();
  void OnLeagueStatPanelPressed();
  void OnSettingsButtonPressed();
  SpeakersRoomFavoriteButtonView* favoriteView() const { return _favoriteView; }
  engine::Button* adminMessageButton() const { return _adminMessageButton; }
  const std::string& title() const;
  const std::string& iconUrl() const { return _iconUrl; }

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _playersCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _pointCounter);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _roomTitle);
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _roomIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _settingsIcon);
  VORL_OPTIONAL_PART(engine::Button, _adminMessageButton);
  VORL_OPTIONAL_BUTTON(_settingsButton, OnSettingsButtonPressed());
  VORL_OPTIONAL_BUTTON(_topListenersButton, OnTopListenersButtonPressed());
  VORL_OPTIONAL_BUTTON(_leagueStatPanel, OnLeagueStatPanelPressed());
  VORL_DECLARED_OPTIONAL_PART(SpeakersRoomFavoriteButtonView, _favoriteView);
  VORL_DECLARED_OPTIONAL_PART(UI::AnimatedMoveTextView, _moveTitle);
  bool _bound = false;
  std::string _iconUrl;
  std::function<void()> _onTopListenersPressed;
  std::function<void()> _onLeagueStatPanelPressed;
  std::function<void()> _onSettingsButtonPressed;
};

// What anyone but the owner sees of the room in its settings: name, description, icon and
// hashtags, none of them taking presses. Template parts as the edit panel's: "_icon",
// "_iconStub" (the camera mark), "_chooseIconButton" (the photo button), "_hashTags",
// "_nameInput", "_descriptionInput"; "_cancelButton" closes it.
class SpectatorBlockView : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const Config::SpeakersRoom& roomData, const std::vector<Config::HashTag>& currentRoomTags);
  static std::vector<Config::HashTag> GetRoomHashTags(const Config::SpeakersRoomShort& roomData) { return SpeakersRoomHashTagsOf(roomData); }
  void SetActive(bool isActive);
  HashTagsGroupView* hashTags() const { return _hashTags; }

 private:
  void Bind();
  void Close();
  VORL_DECLARED_OPTIONAL_PART(::RemoteRawImage, _icon);
  VORL_OPTIONAL_PART(engine::SceneObject, _iconStub);
  VORL_DECLARED_OPTIONAL_PART(HashTagsGroupView, _hashTags);
  VORL_DECLARED_OPTIONAL_PART(SpeakersRoomCreationInputFieldView, _nameInput);
  VORL_DECLARED_OPTIONAL_PART(SpeakersRoomCreationInputFieldView, _descriptionInput);
  VORL_OPTIONAL_PART(engine::Button, _chooseIconButton);
  VORL_OPTIONAL_BUTTON(_cancelButton, Close());
  bool _bound = false;
};

// The room's settings: the owner's block for the owner, the spectator's block for anyone else.
// Template parts: "_ownerBlock", "_spectatorBlock".
class SpeakersMenuSettingsPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using ConfirmCallback = std::function<void(const CreateEditSpeakersRoomData&)>;
  void Initialize(bool isOwner, const Config::SpeakersRoom& roomData, ConfirmCallback onConfirmButtonPressed,
                  std::function<void()> onChooseIconPressed);
  void InitBlocks(const Config::SpeakersRoom& roomData);
  void Show(const Config::SpeakersRoom& roomData);
  void Hide();
  void LoadIcon(const std::string& url);
  OwnerBlockView* ownerBlock() const;
  SpectatorBlockView* spectatorBlock() const;
  bool isShown() const;

 private:
  void Bind() const;
  VORL_DECLARED_OPTIONAL_PART(OwnerBlockView, _ownerBlock);
  VORL_DECLARED_OPTIONAL_PART(SpectatorBlockView, _spectatorBlock);
  mutable bool _bound = false;
  bool _isOwner = false;
  Config::SpeakersRoom _roomData;
  ConfirmCallback _onConfirmButtonPressed;
  std::function<void()> _onChooseIconPressed;
};

// What the player list holds.
enum class SpeakerUserListType { RoomPlayers = 0, InvitePlayers = 1, TopPlayers = 2 };

// One row of the player list.
struct SpeakersPlayerData {
  Config::SpeakerPlayer player;
  // The viewer owns the room; the viewer's own user id.
  bool isOwner = false;
  uint64_t ownUserId = 0;
  bool forInvite = false;
  std::function<void(SpeakersButtonType, const Config::SpeakerPlayer&)> onButtonClick;
  std::function<void(const Config::SpeakerPlayer&)> onCommonClick;
};

// A row: "_name", "_micIcon" (seated), "_userPoints", the row's Button, "_profileBtn",
// "_msgBtn" (not on the viewer's own row), "_kickBtn" (the owner's, not on his own row),
// "_invitePanel" with "_inviteBtn" (an invitation list's).
class SpeakersPlayerListWidget : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  void Initialize(const SpeakersPlayerData& data);

 private:
  void Press(SpeakersButtonType type) const;
  // The buttons' presses, each naming its kind of press (defined where the kinds are known).
  void OnProfilePressed() const;
  void OnMessagePressed() const;
  void OnKickPressed() const;
  void OnInvitePressed() const;
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _name);
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _userPoints);
  VORL_OPTIONAL_PART(engine::SceneObject, _micIcon);
  VORL_OPTIONAL_PART(engine::SceneObject, _invitePanel);
  VORL_OPTIONAL_BUTTON(_profileBtn, OnProfilePressed());
  VORL_OPTIONAL_BUTTON(_msgBtn, OnMessagePressed());
  VORL_OPTIONAL_BUTTON(_kickBtn, OnKickPressed());
  VORL_OPTIONAL_BUTTON(_inviteBtn, OnInvitePressed());
  SpeakersPlayerData _data;
  bool _bound = false;
};

// A row of the player list and the widget on it.
class SpeakersViewsHolder : public Widgets::BaseItemViewsHolder {
 public:
  SpeakersPlayerListWidget* item = nullptr;
  void CollectViews() override { item = Widgets::FindOnRoot<SpeakersPlayerListWidget>(root); }
  bool HasViews() const override { return item != nullptr; }
};

// The player list's rows; each row's buttons and press go through its own data.
class SpeakersPlayerListAdapter : public Widgets::ListAdapterCore<SpeakersPlayerData, std::function<void()>, SpeakersViewsHolder> {
 protected:
  void BindRow(engine::SceneObject* row, int index) override;
};

// The sliding player list. Template parts: "_tabTitle", "_playerList", "_playerListCloseButton".
class SpeakersMenuPlayerListPanel : public engine::Component, public virtual ::Vorl::UI::DeclaredParts {
 public:
  using OnButton = std::function<void(SpeakersButtonType, const std::shared_ptr<Config::SpeakerPlayer>&, const std::optional<Config::VoiceSlot>&)>;
  void Initialize(bool isOwner, uint64_t ownUserId, OnButton onListMenuButtonPressed,
                  std::function<void(const Config::SpeakerPlayer&)> onListMenuCommonPressed);
  void Show(std::vector<Config::SpeakerPlayer> players, SpeakerUserListType listType, std::optional<Config::VoiceSlot> voiceSlot);
  void Hide();
  bool isShown() const;
  SpeakerUserListType currentListType() const { return _currentListType; }
  const std::vector<SpeakersPlayerData>& rows() const { return _rows; }
  const std::string& tabTitle() const;
  // The order the list shows: the top by points, the room's seated players first and then by
  // points, an invitation list as given; equal keys keep the given order.
  static void SortForList(std::vector<Config::SpeakerPlayer>& players, SpeakerUserListType listType);

 private:
  void Bind();
  VORL_DECLARED_OPTIONAL_PART(engine::Text, _tabTitle);
  VORL_DECLARED_OPTIONAL_PART(SpeakersPlayerListAdapter, _playerList);
  VORL_OPTIONAL_BUTTON(_playerListCloseButton, Hide());
  bool _bound = false;
  bool _isOwner = false;
  uint64_t _ownUserId = 0;
  OnButton _onListMenuButtonPressed;
  std::function<void(const Config::SpeakerPlayer&)> _onListMenuCommonPressed;
  SpeakerUserListType _currentListType = SpeakerUserListType::RoomPlayers;
  std::optional<Config::VoiceSlot> _voiceSlot;
  std::vector<SpeakersPlayerData> _rows;
};

}  // namespace Vorl
