/*
 * Fills the room's top bar, settings panel and player list from room data, and turns presses on
 * them into callbacks given by the screen. Parts are bound from the template on first use, and a
 * part the template lacks is skipped. Initialize stores the callbacks and the viewer's role, so on
 * the settings panel and the player list it comes before Show, which draws with them. The player
 * list sorts the players, wraps them in row data and gives the rows to its adapter; a row's press
 * comes back through the callbacks in its own data, and the panel hides before the screen's
 * handler runs.
 */
#include "games/voice_rooms/SpeakersRoomPanels.h"

#include <algorithm>

#include "games/voice_rooms/VoiceRoomsScreens.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfigAccess.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomEditPanels.h"
#include "games/voice_rooms/SpeakersRoomScreen.h"
#include "net/records/Profile.h"
#include "ui/widgets/RemoteRawImage.h"
#include "ui/widgets/WidgetParts.h"
#include "ui/widgets/effects/AnimatedComponents.h"
#include "ui/framework/DeclaredPartsBinding.h"

VORL_PART_BINDING(Vorl::OwnerBlockView);
VORL_PART_BINDING(Vorl::SpectatorBlockView);

VORL_PART_BINDING(::RemoteRawImage);
VORL_PART_BINDING(engine::Text);
VORL_PART_BINDING(Vorl::HashTagsGroupView);
VORL_PART_BINDING(Vorl::SpeakersPlayerListAdapter);
VORL_PART_BINDING(Vorl::SpeakersRoomCreationInputFieldView);
VORL_PART_BINDING(Vorl::SpeakersRoomFavoriteButtonView);
VORL_PART_BINDING(Vorl::UI::AnimatedMoveTextView);

namespace Vorl {

// The result follows the order and the repeats of room.hashTags, since each id is looked up on its
// own. With configured ids 1, 2 and 3 and a room holding 3, 9, 1 the answer is the tags 3 and 1.
// Without a loaded configuration it is empty.
std::vector<Config::HashTag> SpeakersRoomHashTagsOf(const Config::SpeakersRoomShort& room) {
  std::vector<Config::HashTag> tags;
  auto config = Config::Current::speakersRoomConfig();
  if (!config) return tags;
  for (int32_t id : room.hashTags) {
    auto it = std::find_if(config->hashTags.begin(), config->hashTags.end(), [id](const Config::HashTag& t) { return t.id == id; });
    if (it != config->hashTags.end()) tags.push_back(*it);
  }
  return tags;
}

// ---- Top panel

void SpeakersRoomTopPanel::Bind() {
  // The update methods call this first, so they work before Initialize has run. The flag is set
  // before the binding, which makes the binding a single attempt: parts added to the template
  // later are not picked up.
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

// Called again each time the panels are drawn, so the stored callbacks are replaced, not added to.
// The Update calls below are the same ones that later pushes use, which keeps a first draw and a
// refresh alike.
void SpeakersRoomTopPanel::Initialize(bool isOwner, const Config::SpeakersRoom& room, std::function<void()> onFavoritePressed,
                                      std::function<void()> onTopListenersPressed, std::function<void()> onLeagueStatPanelPressed,
                                      std::function<void()> onSettingsButtonPressed) {
  Bind();
  _onTopListenersPressed = std::move(onTopListenersPressed);
  _onLeagueStatPanelPressed = std::move(onLeagueStatPanelPressed);
  _onSettingsButtonPressed = std::move(onSettingsButtonPressed);
  UpdatePlayers(room.players.size());
  UpdatePoints(room.points);
  UpdateTitle(room.title);
  UpdateIcon(room.iconUrl);
  if (_settingsIcon) _settingsIcon->SetActive(isOwner);
  if (_adminMessageButton) _adminMessageButton->sceneObject()->SetActive(isOwner);
  // The favourite toggle is the listener's; the owner has the settings mark instead.
  if (_favoriteView) {
    _favoriteView->SetActive(!isOwner);
    // onFavoritePressed is moved on to the favourite view and not kept here; for the owner it is
    // simply dropped.
    if (!isOwner) _favoriteView->Init(std::move(onFavoritePressed), room.isFavorite);
  }
}

void SpeakersRoomTopPanel::UpdateTitle(const std::string& title) {
  Bind();
  if (_roomTitle) _roomTitle->SetText(title);
  // Comes after the text is set, so that the running title is initialised with the new words
  // already in place.
  if (_moveTitle) _moveTitle->Initialize();
}

// The first call with an empty address returns at once, because the remembered address starts
// empty too.
void SpeakersRoomTopPanel::UpdateIcon(const std::string& iconUrl) {
  Bind();
  // The same picture is not fetched again at every redraw.
  if (iconUrl == _iconUrl) return;
  // Remembered before the picture check, so iconUrl() gives the room's address even when the
  // picture is not loaded, and a refused address is not put to the check again at the next redraw.
  _iconUrl = iconUrl;
  if (_roomIcon && VoiceRoomsPictureAllowed("SpeakersRoomTopPanel", iconUrl)) _roomIcon->Load(iconUrl, 0.3f);
}

void SpeakersRoomTopPanel::UpdatePlayers(size_t players) {
  Bind();
  if (_playersCounter) _playersCounter->SetText(std::to_string(players));
}

void SpeakersRoomTopPanel::UpdatePoints(int64_t points) {
  Bind();
  if (_pointCounter) _pointCounter->SetText(std::to_string(points));
}

void SpeakersRoomTopPanel::Clear() {
  if (_moveTitle) _moveTitle->Clear();
}

// Returns a reference, so the case without a title part needs a string that outlives the call: the
// static empty one.
const std::string& SpeakersRoomTopPanel::title() const {
  static const std::string kNone;
  return _roomTitle ? _roomTitle->text() : kNone;
}

void SpeakersRoomTopPanel::OnTopListenersButtonPressed() {
  if (_onTopListenersPressed) _onTopListenersPressed();
}

void SpeakersRoomTopPanel::OnLeagueStatPanelPressed() {
  if (_onLeagueStatPanelPressed) _onLeagueStatPanelPressed();
}

void SpeakersRoomTopPanel::OnSettingsButtonPressed() {
  if (_onSettingsButtonPressed) _onSettingsButtonPressed();
}

// ---- Spectator block

void SpectatorBlockView::Bind() {
  if (_bound) return;
  _bound = true;
  auto* root = sceneObject();
  BindDeclaredParts(engine::TemplateParts(root));
}

void SpectatorBlockView::Close() { SetActive(false); }

// Fills the same kinds of fields as the owner's block and then switches their presses off. It ends
// by showing itself, so the caller needs no separate SetActive.
void SpectatorBlockView::Initialize(const Config::SpeakersRoom& roomData, const std::vector<Config::HashTag>& currentRoomTags) {
  Bind();
  if (_nameInput) {
    _nameInput->SetCharacterLimit(BaseSpeakersRoomEditPanel::kNameCharacterLimit);
    _nameInput->SetText(roomData.title);
    _nameInput->SetInteractable(false);
  }
  if (_descriptionInput) {
    _descriptionInput->SetCharacterLimit(BaseSpeakersRoomEditPanel::kDescriptionCharacterLimit);
    _descriptionInput->SetText(roomData.description);
    _descriptionInput->SetInteractable(false);
  }
  if (_icon && VoiceRoomsPictureAllowed("SpectatorBlockView", roomData.iconUrl)) _icon->Load(roomData.iconUrl, 0.3f);
  if (_iconStub) _iconStub->SetActive(false);
  if (_hashTags) {
    _hashTags->Clear();
    // The group is rebuilt from the room's own tags before the selection is applied, since
    // ActivateSelectedHashtags marks tags by id among those in the group. As the group holds the
    // room's tags and nothing else, the settings panel's call marks the whole group as selected.
    _hashTags->InitializeGroup(GetRoomHashTags(roomData));
    if (!currentRoomTags.empty()) {
      std::vector<int32_t> ids;
      for (const auto& tag : currentRoomTags) ids.push_back(tag.id);
      _hashTags->ActivateSelectedHashtags(ids);
    }
    // Comes after the tags are made and selected, so that it reaches the ones just created.
    _hashTags->SetHashTagsInteractable(false);
  }
  if (_chooseIconButton) _chooseIconButton->SetInteractable(false);
  SetActive(true);
}

void SpectatorBlockView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

// ---- Settings panel

void SpeakersMenuSettingsPanel::Bind() const {
  // The method is const, with _bound mutable, because the const accessors and isShown bind on
  // first use as well.
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

OwnerBlockView* SpeakersMenuSettingsPanel::ownerBlock() const {
  Bind();
  return _ownerBlock;
}

SpectatorBlockView* SpeakersMenuSettingsPanel::spectatorBlock() const {
  Bind();
  return _spectatorBlock;
}

// Stores and draws nothing. The blocks appear with Show, which reads the role and both callbacks
// kept here.
void SpeakersMenuSettingsPanel::Initialize(bool isOwner, const Config::SpeakersRoom& roomData, ConfirmCallback onConfirmButtonPressed,
                                           std::function<void()> onChooseIconPressed) {
  Bind();
  _isOwner = isOwner;
  _roomData = roomData;
  _onConfirmButtonPressed = std::move(onConfirmButtonPressed);
  _onChooseIconPressed = std::move(onChooseIconPressed);
}

// Exactly one kind of block is filled: the other is hidden first, so a change of role between two
// calls does not leave both on the screen. The owner's block gets the whole configured tag list to
// choose from, the spectator's just the room's tags.
void SpeakersMenuSettingsPanel::InitBlocks(const Config::SpeakersRoom& roomData) {
  Bind();
  const std::vector<Config::HashTag> roomTags = SpeakersRoomHashTagsOf(roomData);
  if (_isOwner) {
    if (_spectatorBlock) _spectatorBlock->SetActive(false);
    if (!_ownerBlock) return;
    auto config = Config::Current::speakersRoomConfig();
    // The callbacks are copied, not moved: the panel can be shown many times after one Initialize.
    _ownerBlock->Initialize(roomData, _onConfirmButtonPressed, _onChooseIconPressed, config ? config->hashTags : std::vector<Config::HashTag>{});
    return;
  }
  if (_ownerBlock) {
    _ownerBlock->Clear();
    _ownerBlock->SetActive(false);
  }
  // This block is filled from the stored room, not from the argument. Show stores the argument
  // first, which makes the two the same; a direct caller of InitBlocks has to keep that in mind.
  if (_spectatorBlock) _spectatorBlock->Initialize(_roomData, roomTags);
}

void SpeakersMenuSettingsPanel::Show(const Config::SpeakersRoom& roomData) {
  _roomData = roomData;
  InitBlocks(roomData);
}

void SpeakersMenuSettingsPanel::Hide() {
  Bind();
  if (_ownerBlock) {
    _ownerBlock->Clear();
    _ownerBlock->SetActive(false);
  }
  if (_spectatorBlock) _spectatorBlock->SetActive(false);
}

// Either block being active counts as shown, since the panel object itself is not switched by Show
// and Hide.
bool SpeakersMenuSettingsPanel::isShown() const {
  Bind();
  return (_ownerBlock && _ownerBlock->sceneObject()->isActive()) || (_spectatorBlock && _spectatorBlock->sceneObject()->isActive());
}

// Does nothing without an owner's block; the spectator's block takes its icon in Initialize.
void SpeakersMenuSettingsPanel::LoadIcon(const std::string& url) {
  if (auto* block = ownerBlock()) block->LoadIcon(url);
}

// ---- Player list

void SpeakersPlayerListWidget::Press(SpeakersButtonType type) const {
  if (_data.onButtonClick) _data.onButtonClick(type, _data.player);
}

// The index is the adapter's row number and is used on _data without a range check, so the caller
// must pass a row that exists.
void SpeakersPlayerListAdapter::BindRow(engine::SceneObject* row, int index) {
  SpeakersViewsHolder* holder = HolderFor(row, index);
  if (holder->item) holder->item->Initialize(_data[static_cast<size_t>(index)]);
}

// Runs again for each player a recycled row comes to show, so every visible part is set both ways,
// on and off; otherwise the last player's buttons would stay.
void SpeakersPlayerListWidget::Initialize(const SpeakersPlayerData& data) {
  _data = data;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
  const auto& profile = data.player.profile;
  // An unknown viewer has id 0, and so may a player; the check for 0 keeps such a row from passing
  // for the viewer's own.
  const bool self = profile && data.ownUserId != 0 && profile->userId == data.ownUserId;
  if (_name) _name->SetText(profile ? profile->firstName : std::string());
  if (_userPoints) _userPoints->SetText(std::to_string(data.player.voicePoint));
  if (_micIcon) _micIcon->SetActive(data.player.voiceSlot != 0);
  if (_msgBtn) _msgBtn->sceneObject()->SetActive(!self);
  if (_kickBtn) _kickBtn->sceneObject()->SetActive(!self && data.isOwner);
  if (_invitePanel) _invitePanel->SetActive(data.forInvite);
  // The rows are reused: the buttons' presses (declared, listened to once) read the row's current data.
  if (_bound) return;
  _bound = true;
  // The listener reads _data at the press and not at the binding. A row first bound to player A
  // and now showing player B therefore reports B, with one listener in place.
  if (auto* row = sceneObject()->FindComponent<engine::Button>())
    row->onClick.AddListener([self = weak<SpeakersPlayerListWidget>()] {
      if (auto* w = self.get(); w && w->_data.onCommonClick) w->_data.onCommonClick(w->_data.player);
    });
}

void SpeakersPlayerListWidget::OnProfilePressed() const { Press(SpeakersButtonType::ProfileFromPlayerList); }
void SpeakersPlayerListWidget::OnMessagePressed() const { Press(SpeakersButtonType::MessageFromPlayerList); }
void SpeakersPlayerListWidget::OnKickPressed() const { Press(SpeakersButtonType::RoomKickFromPlayerList); }
void SpeakersPlayerListWidget::OnInvitePressed() const { Press(SpeakersButtonType::SlotInviteFromPlayerList); }

void SpeakersMenuPlayerListPanel::Bind() {
  if (_bound) return;
  _bound = true;
  BindDeclaredParts(engine::TemplateParts(sceneObject()));
}

void SpeakersMenuPlayerListPanel::Initialize(bool isOwner, uint64_t ownUserId, OnButton onListMenuButtonPressed,
                                             std::function<void(const Config::SpeakerPlayer&)> onListMenuCommonPressed) {
  Bind();
  _isOwner = isOwner;
  _ownUserId = ownUserId;
  _onListMenuButtonPressed = std::move(onListMenuButtonPressed);
  _onListMenuCommonPressed = std::move(onListMenuCommonPressed);
}

// The sort is stable. For the room list, (seat 0, 90 points), (seat 2, 10), (seat 5, 40) becomes
// seat 5, seat 2, then the unseated 90: a seat outranks points, and points decide within each
// group.
void SpeakersMenuPlayerListPanel::SortForList(std::vector<Config::SpeakerPlayer>& players, SpeakerUserListType listType) {
  using P = Config::SpeakerPlayer;
  if (listType == SpeakerUserListType::TopPlayers)
    std::stable_sort(players.begin(), players.end(), [](const P& a, const P& b) { return a.voicePoint > b.voicePoint; });
  else if (listType == SpeakerUserListType::RoomPlayers)
    std::stable_sort(players.begin(), players.end(), [](const P& a, const P& b) {
      const bool sa = a.voiceSlot != 0, sb = b.voiceSlot != 0;
      if (sa != sb) return sa;
      return a.voicePoint > b.voicePoint;
    });
}

// Takes the players by value, because it sorts them and then moves them into the rows. voiceSlot
// is the slot an invitation is for; it is kept here and handed back with the press, so the handler
// knows where to seat the chosen listener.
void SpeakersMenuPlayerListPanel::Show(std::vector<Config::SpeakerPlayer> players, SpeakerUserListType listType,
                                       std::optional<Config::VoiceSlot> voiceSlot) {
  Bind();
  _currentListType = listType;
  _voiceSlot = std::move(voiceSlot);
  auto& texts = LocalizationData::instance();
  std::string title;
  switch (listType) {
    case SpeakerUserListType::RoomPlayers: title = texts.GetString("ostrel_speaker_tab_menu_player", "In the room"); break;
    case SpeakerUserListType::InvitePlayers: title = texts.GetString("ostrel_speaker_friend_invite", "To invite a friend"); break;
    case SpeakerUserListType::TopPlayers: title = texts.GetString("ostrel_speaker_tab_menu_top", "Top listeners"); break;
  }
  if (_tabTitle) _tabTitle->SetText(title);
  SortForList(players, listType);
  _rows.clear();
  // The rows outlive this call in the list, so their callbacks hold the panel weakly and do
  // nothing once it is gone.
  auto self = weak<SpeakersMenuPlayerListPanel>();
  for (auto& player : players) {
    SpeakersPlayerData row;
    row.player = std::move(player);
    row.isOwner = _isOwner;
    row.ownUserId = _ownUserId;
    row.forInvite = listType == SpeakerUserListType::InvitePlayers;
    row.onButtonClick = [self](SpeakersButtonType type, const Config::SpeakerPlayer& p) {
      // Fetched once per press and checked before use. Hiding does not clear the stored handler or
      // slot, so the list can be shown again without another Initialize.
      auto* panel = self.get();
      if (!panel) return;
      // Kept before the panel hides: the handler may show the list again.
      auto onPressed = panel->_onListMenuButtonPressed;
      auto slot = panel->_voiceSlot;
      panel->Hide();
      if (onPressed) onPressed(type, std::make_shared<Config::SpeakerPlayer>(p), slot);
    };
    row.onCommonClick = [self](const Config::SpeakerPlayer& p) {
      auto* panel = self.get();
      if (!panel) return;
      auto onPressed = panel->_onListMenuCommonPressed;
      panel->Hide();
      if (onPressed) onPressed(p);
    };
    _rows.push_back(std::move(row));
  }
  // Shown first: the list binds its rows while it is active.
  sceneObject()->SetActive(true);
  if (_playerList) {
    // The old rows are cleared before the new ones are set, so a list shown twice holds one set of
    // rows.
    _playerList->ClearData();
    _playerList->SetData(_rows);
  }
}

void SpeakersMenuPlayerListPanel::Hide() { sceneObject()->SetActive(false); }

bool SpeakersMenuPlayerListPanel::isShown() const { return sceneObject()->isActive(); }

const std::string& SpeakersMenuPlayerListPanel::tabTitle() const {
  static const std::string kNone;
  return _tabTitle ? _tabTitle->text() : kNone;
}

}  // namespace Vorl

namespace {
// Runs during static initialisation, so that the component classes are known under these names
// before a template asks for them. The bool exists to give the lambda something to initialise.
[[maybe_unused]] const bool kSpeakersRoomPanelsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomTopPanel>("SpeakersRoomTopPanel");
  engine::ComponentRegistry::Register<Vorl::SpectatorBlockView>("SpectatorBlockView");
  engine::ComponentRegistry::Register<Vorl::SpeakersMenuSettingsPanel>("SpeakersMenuSettingsPanel");
  engine::ComponentRegistry::Register<Vorl::SpeakersPlayerListWidget>("SpeakersPlayerListWidget");
  engine::ComponentRegistry::Register<Vorl::SpeakersPlayerListAdapter>("SpeakersPlayerListAdapter");
  engine::ComponentRegistry::Register<Vorl::SpeakersMenuPlayerListPanel>("SpeakersMenuPlayerListPanel");
  return true;
}();
}  // namespace
