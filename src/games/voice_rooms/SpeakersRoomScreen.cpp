#include "games/voice_rooms/SpeakersRoomScreen.h"

#include <nlohmann/json.hpp>

#include "analytics/Statistic.h"
#include "core/utils/log/Logg.h"
#include "data/config/GameConfig.h"
#include "data/config/GameConfigAccess.h"
#include "data/player/PlayerStats.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/UiElements.h"
#include "games/voice_rooms/SpeakersRoomController.h"
#include "games/voice_rooms/SpeakersRoomState.h"
#include "games/voice_rooms/VoiceGameController.h"
#include "games/voice_rooms/VoiceRoomsCollaborators.h"
#include "net/records/Profile.h"
#include "net/records/SpeakersRoomsRecords.h"
#include "ui/framework/AppLinks.h"
#include "ui/framework/Gallery.h"
#include "ui/framework/Openers.h"
#include "ui/framework/PersonalDialogShowParameter.h"
#include "ui/framework/dialog_keys/GamesDialogKeys.h"
#include "ui/widgets/WidgetParts.h"

namespace Vorl {

VORL_SCREEN_RESOURCE(SpeakersRoomScreen, "SpeakersRoomScreen", SpeakersRoomScreenView)
VORL_GALLERY_SAMPLE(SpeakersRoomScreen, "default", [] { return std::any(SpeakersRoomIdData{12, "fromInviteNotification"}); })

namespace {
UI::Openers* SpeakersRoomUi() { return UI::Openers::hasInstance() ? UI::Openers::instance() : nullptr; }

std::string SpeakerNameOf(const Config::SpeakerPlayer& p) { return p.profile ? p.profile->firstName : std::string(); }

// A chat line's author and text as the server wrote them; a line that does not read shows nothing.
bool ReadSpeakersChatLine(const ChatMessageData& message, SpeakersChatLine& line) {
  auto json = nlohmann::json::parse(message.json.text, nullptr, false);
  if (!json.is_object()) return false;
  if (auto t = json.find("message"); t != json.end() && t->is_string()) line.text = t->get<std::string>();
  if (auto u = json.find("user"); u != json.end() && u->is_object())
    if (auto n = u->find("firstName"); n != u->end() && n->is_string()) line.author = n->get<std::string>();
  return !line.text.empty();
}

std::string SpeakersCooldownText(int seconds) { return "Next message in " + std::to_string(seconds) + " s"; }
}  // namespace

SpeakersSlotLook SpeakersSlotLookOf(const Config::SpeakersRoom& room, const Config::VoiceSlot& slot, uint64_t ownUserId) {
  SpeakersSlotLook look;
  look.locked = slot.isBlocked;
  look.muted = slot.isMuted;
  const Config::SpeakerPlayer* holder = nullptr;
  bool viewerSeated = false;
  for (const auto& p : room.players) {
    if (p.voiceSlot == slot.slotId) holder = &p;
    if (ownUserId != 0 && p.voiceSlot != 0 && p.profile && p.profile->userId == ownUserId) viewerSeated = true;
  }
  const bool ownerSlot = slot.slotId == VoiceRooms::SpeakersRoomState::OWNER_ONLY_SLOT;
  const bool viewerIsOwner = ownUserId != 0 && room.ownerId == ownUserId;
  if (holder) {
    look.caption = SpeakerNameOf(*holder);
    if (ownUserId != 0) look.action = SpeakersSlotAction::OpenPlayerMenu;
    return look;
  }
  if (ownerSlot) {
    look.caption = "Owner";
    if (viewerIsOwner) look.action = SpeakersSlotAction::TakeSlot;
    return look;
  }
  look.caption = slot.isBlocked ? "Locked" : "Free";
  // The owner locks, mutes and frees any empty slot; anyone else takes a free one when seated nowhere.
  if (viewerIsOwner) look.action = SpeakersSlotAction::OpenSlotMenu;
  else if (ownUserId != 0 && !slot.isBlocked && !viewerSeated) look.action = SpeakersSlotAction::TakeSlot;
  return look;
}

SpeakersUserPermissions SpeakersPermissionsFor(bool viewerIsOwner, bool targetIsSelf, bool targetSeated) {
  using P = SpeakersUserPermissions;
  if (viewerIsOwner) return targetIsSelf ? P::AdminClicksHimself : targetSeated ? P::AdminClicksSlotUser : P::AdminClicksChatUser;
  if (!targetIsSelf) return P::UserClicksAnyUser;
  return targetSeated ? P::UserClicksHimselfInSlot : P::UserClicksHimselfInChat;
}

const std::vector<SpeakersButtonType>& SpeakersMenuButtonsOf(SpeakersUserPermissions permissions) {
  using B = SpeakersButtonType;
  using P = SpeakersUserPermissions;
  static const std::vector<B> kSlotEmpty{B::SlotLock, B::SlotMute, B::SlotInvite};
  static const std::vector<B> kSlotUser{B::Profile, B::Message, B::RoomKick, B::SlotLock, B::SlotMute, B::SlotFree, B::Mention};
  static const std::vector<B> kChatUser{B::Profile, B::Message, B::RoomKick, B::Mention};
  static const std::vector<B> kHimself{B::Profile, B::SlotMute};
  static const std::vector<B> kAnyUser{B::Profile, B::Message, B::Mention};
  static const std::vector<B> kHimselfInSlot{B::Profile, B::SlotMute, B::SlotFree};
  static const std::vector<B> kHimselfInChat{B::Profile};
  static const std::vector<B> kSubmenu{B::Albums, B::OffersBlock, B::Clans, B::ClanSearch};
  switch (permissions) {
    case P::AdminClicksSlotEmpty: return kSlotEmpty;
    case P::AdminClicksSlotUser: return kSlotUser;
    case P::AdminClicksChatUser: return kChatUser;
    case P::AdminClicksHimself: return kHimself;
    case P::UserClicksAnyUser: return kAnyUser;
    case P::UserClicksHimselfInSlot: return kHimselfInSlot;
    case P::UserClicksHimselfInChat: return kHimselfInChat;
    case P::UserClicksOnSubmenuButtonPanel: return kSubmenu;
  }
  return kHimselfInChat;
}

// ---- Context menu

namespace {
const char* SpeakersButtonPartName(SpeakersButtonType type) {
  switch (type) {
    case SpeakersButtonType::Profile: return "_menuProfile";
    case SpeakersButtonType::Message: return "_menuMessage";
    case SpeakersButtonType::SlotFree: return "_menuSlotFree";
    case SpeakersButtonType::SlotLock: return "_menuSlotLock";
    case SpeakersButtonType::SlotMute: return "_menuSlotMute";
    case SpeakersButtonType::Mention: return "_menuMention";
    case SpeakersButtonType::RoomKick: return "_menuRoomKick";
    default: return nullptr;  // not in this room's menu yet
  }
}
constexpr SpeakersButtonType kSpeakersMenuParts[] = {SpeakersButtonType::Profile,  SpeakersButtonType::Message,  SpeakersButtonType::RoomKick,
                                                     SpeakersButtonType::SlotFree, SpeakersButtonType::SlotLock, SpeakersButtonType::SlotMute,
                                                     SpeakersButtonType::Mention};
}  // namespace

void SpeakersRoomFavoriteButtonView::BindFavoriteParts() {
  Widgets::BindPart(_favorite, sceneObject(), "_favorite");
  Widgets::BindPart(_notFavorite, sceneObject(), "_notFavorite");
  if (_favoriteButton) return;
  Widgets::BindPart(_favoriteButton, sceneObject(), "_favoriteButton");
  if (_favoriteButton)
    _favoriteButton->onClick.AddListener([self = weak<SpeakersRoomFavoriteButtonView>()] {
      if (auto* v = self.get()) v->OnFavoritePressed();
    });
}

void SpeakersRoomFavoriteButtonView::Init(std::function<void()> onFavoritePressed, bool isFavorite) {
  BindFavoriteParts();
  _onFavoritePressed = std::move(onFavoritePressed);
  _isFavorite = isFavorite;
  SetView();
}

void SpeakersRoomFavoriteButtonView::SetView() {
  if (_favorite) _favorite->SetActive(_isFavorite);
  if (_notFavorite) _notFavorite->SetActive(!_isFavorite);
}

void SpeakersRoomFavoriteButtonView::OnFavoritePressed() {
  if (_onFavoritePressed) _onFavoritePressed();
  _isFavorite = !_isFavorite;
  SetView();
}

void SpeakersRoomFavoriteButtonView::SetActive(bool isActive) { sceneObject()->SetActive(isActive); }

void SpeakersMenuButtonsPanel::Show(SpeakersUserPermissions permissions, OnPressed onPressed, std::optional<Config::VoiceSlot> slot,
                                    std::shared_ptr<Config::SpeakerPlayer> player) {
  _shown.clear();
  auto* root = sceneObject();
  const auto& wanted = SpeakersMenuButtonsOf(permissions);
  for (SpeakersButtonType type : kSpeakersMenuParts) {
    engine::Button* button = nullptr;
    Widgets::BindPart(button, root, SpeakersButtonPartName(type));
    if (!button) continue;
    const bool show = std::find(wanted.begin(), wanted.end(), type) != wanted.end();
    button->sceneObject()->SetActive(show);
    button->onClick.RemoveAllListeners();
    if (!show) continue;
    _shown.push_back(type);
    engine::Text* caption = nullptr;
    Widgets::BindPart(caption, button->sceneObject(), "_caption");
    // A locked or muted slot offers the way back.
    if (caption && type == SpeakersButtonType::SlotLock) caption->SetText(slot && slot->isBlocked ? "Unlock slot" : "Lock slot");
    if (caption && type == SpeakersButtonType::SlotMute) caption->SetText(slot && slot->isMuted ? "Unmute" : "Mute");
    // The owner frees another speaker's slot; a speaker leaves his own.
    if (caption && type == SpeakersButtonType::SlotFree)
      caption->SetText(permissions == SpeakersUserPermissions::UserClicksHimselfInSlot ? "Leave slot" : "Free slot");
    button->onClick.AddListener([self = weak<SpeakersMenuButtonsPanel>(), type, onPressed, slot, player] {
      if (auto* panel = self.get()) panel->Hide();
      if (onPressed) onPressed(type, player, slot);
    });
  }
  engine::Text* title = nullptr;
  Widgets::BindPart(title, root, "_menuTitle");
  if (title) title->SetText(player ? SpeakerNameOf(*player) : slot ? "Slot " + std::to_string(slot->slotId) : std::string());
  engine::Button* close = nullptr;
  Widgets::BindPart(close, root, "_menuCloseButton");
  if (close) {
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener([self = weak<SpeakersMenuButtonsPanel>()] {
      if (auto* panel = self.get()) panel->Hide();
    });
  }
  root->SetActive(true);
}

void SpeakersMenuButtonsPanel::Hide() { sceneObject()->SetActive(false); }

// ---- Chat row

void SpeakersChatLineItem::Initialize(const SpeakersChatLine& data, std::function<void(const SpeakersChatLine&)>) {
  engine::Text* author = nullptr;
  engine::Text* text = nullptr;
  Widgets::BindPart(author, sceneObject(), "_author");
  Widgets::BindPart(text, sceneObject(), "_text");
  if (author) author->SetText(data.author);
  if (text) text->SetText(data.text);
}

// ---- Screen

SpeakersRoomController* SpeakersRoomScreen::controller() const {
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  return links ? links->speakersRoomController : nullptr;
}

uint64_t SpeakersRoomScreen::OwnUserId() const {
  return _links && _links->playerStats && _links->playerStats->sharedProfile() ? _links->playerStats->profile().userId : 0;
}

double SpeakersRoomScreen::chatDelaySeconds() const {
  auto* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
  auto room = config ? config->speakersRoomConfig() : nullptr;
  return room ? static_cast<double>(room->chatMessageDelay) : 0.0;
}

engine::Routine SpeakersRoomScreen::OnShowing(UI::ProgressStatePtr state, std::any parameter) {
  co_await AScreenWith::OnShowing(state, std::move(parameter));
  SpeakersRoomController* c = controller();
  auto* view = _view();
  if (view) view->ClearLines();
  if (!c) {
    // Without the voice rooms (the gallery) the screen shows the room it was asked for, empty.
    Config::SpeakersRoom sample;
    sample.roomId = _parameter.roomId;
    sample.title = "Voice room";
    for (int s = 1; s <= kSlotCount; ++s) sample.slots.push_back({s, false, s == 6});
    if (view) view->ShowRoom(sample, 0);
    co_return;
  }
  Subscribe();
  const auto& active = c->roomState()->activeRoom();
  const int32_t wanted = _parameter.roomId != 0 ? _parameter.roomId : (active ? active->roomId : 0);
  if (active && active->roomId == wanted) {
    // Back in the room the player is in (a resume, a toast of this room): shown as it stands.
    _roomId = wanted;
    c->StartRoomWatch();
    c->roomState()->TryConnectVoice();
    if (view) view->ShowRoom(*active, OwnUserId());
    co_return;
  }
  // A room other than the one the player is in goes through a room change.
  co_await EnterRoom(wanted, static_cast<bool>(active));
}

engine::Routine SpeakersRoomScreen::OnHiding(UI::ProgressStatePtr state) {
  Unsubscribe();
  co_await AScreenWith::OnHiding(std::move(state));
}

void SpeakersRoomScreen::ChangeRoom(int32_t roomId) {
  SpeakersRoomController* c = controller();
  if (!c || roomId == 0 || (c->roomState()->activeRoom() && c->roomState()->activeRoom()->roomId == roomId)) return;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::weak_ptr<UI::IScreenViewModel> self, int32_t roomId) -> engine::Routine {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (!screen) co_return;
    co_await screen->EnterRoom(roomId, true);
  }(self, roomId));
}

engine::Routine SpeakersRoomScreen::EnterRoom(int32_t roomId, bool leaveFirst) {
  SpeakersRoomController* c = controller();
  if (!c) co_return;
  const uint64_t attempt = ++_entering;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  if (leaveFirst) {
    // The old room's channel goes before the server hears of the exit.
    c->roomState()->TryDisconnectVoice();
    auto exit = std::make_shared<Merovint::Utils::ProgressState>();
    co_await c->ExitRoomAsync(exit);
    if (self.expired() || attempt != _entering) co_return;
  }
  auto load = std::make_shared<Merovint::Utils::ProgressState>();
  co_await c->LoadRoom(load, roomId);
  if (self.expired() || attempt != _entering) co_return;
  if (load->isFailed()) {
    FailEntering(leaveFirst);
    co_return;
  }
  _roomId = roomId;
  c->StartRoomWatch();
  c->roomState()->TryConnectVoice();
  if (auto* view = _view(); view && c->roomState()->activeRoom()) {
    view->ClearLines();
    view->ShowRoom(*c->roomState()->activeRoom(), OwnUserId());
  }
}

void SpeakersRoomScreen::FailEntering(bool serverLeft) {
  SpeakersRoomController* c = controller();
  if (c && c->roomState()->activeRoom()) {
    // The server has left the old room already: it is cleared here without a second exit.
    _leaving = true;
    if (serverLeft)
      c->roomState()->ExitActiveRoom();
    else
      c->ExitRoom();
    _leaving = false;
  }
  if (auto* ui = SpeakersRoomUi()) {
    ui->ShowToastDialog("The voice room could not be opened");
    ui->OpenLobbyScreen();
  }
}

void SpeakersRoomScreen::Subscribe() {
  Unsubscribe();
  SpeakersRoomController* c = controller();
  if (!c) return;
  VoiceRooms::SpeakersRoomState* s = c->roomState();
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  auto redraw = [self] {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* ctl = screen ? screen->controller() : nullptr;
    if (!ctl || !ctl->roomState()->activeRoom()) return;
    if (auto* view = screen->_view()) view->ShowSlots(*ctl->roomState()->activeRoom(), screen->OwnUserId());
  };
  auto keep = [this, s](auto& signal, int token) { _unsubscribe.push_back([&signal, token] { signal.RemoveListener(token); }); (void)s; };
  keep(s->onSlotUse, s->onSlotUse.AddListener([redraw](const Config::SpeakerPlayer&, int32_t) { redraw(); }));
  keep(s->onSlotUpdate, s->onSlotUpdate.AddListener([redraw](const Config::VoiceSlot&) { redraw(); }));
  keep(s->onUserEnter, s->onUserEnter.AddListener([redraw](const std::shared_ptr<Profile>&) { redraw(); }));
  keep(s->onOtherUserExit, s->onOtherUserExit.AddListener([redraw](uint64_t, int32_t, const std::shared_ptr<Profile>&) { redraw(); }));
  keep(s->onChatMessageReceived, s->onChatMessageReceived.AddListener([self](const ChatMessageData& message) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersChatLine line;
    if (!screen || !ReadSpeakersChatLine(message, line)) return;
    if (auto* view = screen->_view()) view->AddLine(line);
  }));
  keep(s->onUpdateAdminMessage, s->onUpdateAdminMessage.AddListener([self](const std::string& text) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (auto* view = screen ? screen->_view() : nullptr) view->ShowAdminMessage(text);
  }));
  keep(s->onPointUpdate, s->onPointUpdate.AddListener([self](uint64_t, int32_t) {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* c = screen ? screen->controller() : nullptr;
    const auto& room = c ? c->roomState()->activeRoom() : nullptr;
    if (auto* view = screen && room ? screen->_view() : nullptr) view->UpdatePoints(room->points);
  }));
  keep(s->onRoomExit, s->onRoomExit.AddListener([self] {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    if (!screen) return;
    screen->_roomId = 0;
    // Removed by the server while the room shows: the room list takes its place.
    if (!screen->_leaving)
      if (SpeakersRoomController* ctl = screen->controller()) ctl->ForceChangeScreen();
  }));
}

void SpeakersRoomScreen::Unsubscribe() {
  for (auto& off : _unsubscribe) off();
  _unsubscribe.clear();
}

void SpeakersRoomScreen::OnSlotPressed(int32_t slotId) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) return;
  const auto& room = *c->roomState()->activeRoom();
  const Config::VoiceSlot* slot = c->roomState()->GetSlotById(slotId);
  if (!slot) {
    Logg::LogError("SlotData is null: " + std::to_string(slotId));
    return;
  }
  const uint64_t own = OwnUserId();
  auto* view = _view();
  switch (SpeakersSlotLookOf(room, *slot, own).action) {
    case SpeakersSlotAction::TakeSlot: c->SetSpeaker(own, slotId); break;
    case SpeakersSlotAction::OpenPlayerMenu:
      for (const auto& p : room.players)
        if (p.voiceSlot == slotId && view) view->OpenPlayerContextMenu(p, own, IsOwner());
      break;
    case SpeakersSlotAction::OpenSlotMenu:
      if (view) view->OpenSlotContextMenu(*slot);
      break;
    case SpeakersSlotAction::None: break;
  }
}

void SpeakersRoomScreen::OnAllMenuButtonPressed(SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& player,
                                                const std::optional<Config::VoiceSlot>& slot) {
  SpeakersRoomController* c = controller();
  if (!c) return;
  const std::string room = std::to_string(_roomId);
  switch (type) {
    case SpeakersButtonType::Profile:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "user_profile_button_clicked", room, std::to_string(player->profile->userId));
        if (auto* ui = SpeakersRoomUi()) ui->OpenProfileScreen(player->profile);
      }
      break;
    case SpeakersButtonType::Message:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "user_message_button_clicked", room, std::to_string(player->profile->userId));
        SendMessage(*player->profile);
      }
      break;
    case SpeakersButtonType::SlotFree:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "slot_free_button_clicked", room, std::to_string(player->profile->userId));
        c->SetSpeaker(player->profile->userId, 0);
      }
      break;
    case SpeakersButtonType::RoomKick:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "user_kick_button_clicked", room, std::to_string(player->profile->userId));
        KickFromRoom(player->profile->userId);
      }
      break;
    case SpeakersButtonType::SlotLock:
      if (slot) LockSlot(slot->slotId);
      break;
    case SpeakersButtonType::SlotMute:
      if (slot) MuteSlot(slot->slotId);
      break;
    case SpeakersButtonType::Mention:
      if (player && player->profile) {
        Statistic::Send("speakers_room_button_click", "user_mention_button_clicked", room, std::to_string(player->profile->userId));
        if (auto* view = _view()) view->AddTargetPlayerText(player->profile->firstName);
      }
      break;
    default: break;
  }
}

void SpeakersRoomScreen::FavoriteButtonHandle() {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  if (!room || IsOwner()) return;
  // The reference is the state after the press.
  Statistic::Send("speakers_room_button_click", "subscribe_button_clicked", std::to_string(_roomId),
                  room->isFavorite ? "not_favorite_room" : "favorite_room");
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  Merovint::Utils::CoroutinesHost::StartCoroutine([](std::weak_ptr<UI::IScreenViewModel> self) -> engine::Routine {
    auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    SpeakersRoomController* c = screen ? screen->controller() : nullptr;
    if (!c) co_return;
    auto state = std::make_shared<Merovint::Utils::ProgressState>();
    co_await c->SetFavorite(state);
  }(self));
}

void SpeakersRoomScreen::SendMessage(const ShortProfile& profile) {
  // The conversation opens as its own screen, its progress always shown; back returns to the room.
  if (auto* ui = SpeakersRoomUi())
    ui->ShowScreenNamedWithProgress(
        "PersonalDialogScreen", std::any(PersonalDialogShowParameter(PersonalDialogScreenParams{std::make_shared<ShortProfile>(profile), false, ""})));
}

void SpeakersRoomScreen::KickFromRoom(uint64_t userId) {
  auto* ui = SpeakersRoomUi();
  if (!ui || !IsOwner()) return;
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  ui->ShowKickConfirmationDialog(
      [self, userId] {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
        if (SpeakersRoomController* c = screen ? screen->controller() : nullptr) c->KickFromRoomWithBan(userId);
      },
      nullptr);
}

void SpeakersRoomScreen::LockSlot(int32_t slotId) {
  Statistic::Send("speakers_room_button_click", "slot_block_button_clicked", std::to_string(_roomId));
  FlipSlot(slotId, true);
}

void SpeakersRoomScreen::MuteSlot(int32_t slotId) {
  Statistic::Send("speakers_room_button_click", "slot_mute_button_clicked", std::to_string(_roomId));
  FlipSlot(slotId, false);
}

void SpeakersRoomScreen::FlipSlot(int32_t slotId, bool lock) {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  if (!room) return;
  auto it = std::find_if(room->slots.begin(), room->slots.end(), [slotId](const Config::VoiceSlot& s) { return s.slotId == slotId; });
  if (it == room->slots.end()) return;
  // The owner locks and mutes any slot; a speaker mutes only his own.
  const uint64_t own = OwnUserId();
  const bool ownSlot = std::any_of(room->players.begin(), room->players.end(), [&](const Config::SpeakerPlayer& p) {
    return p.voiceSlot == slotId && p.profile && own != 0 && p.profile->userId == own;
  });
  if (!IsOwner() && (lock || !ownSlot)) return;
  bool& flag = lock ? it->isBlocked : it->isMuted;
  flag = !flag;
  const bool wanted = flag;
  RedrawSlots();
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  std::weak_ptr<Config::SpeakersRoom> held = room;
  c->UpdateSlot(*it, [self, held, slotId, lock, wanted] {
    // Refused: the slot shows what the server keeps, unless it changed again since.
    auto r = held.lock();
    if (!r) return;
    for (auto& s : r->slots) {
      bool& f = lock ? s.isBlocked : s.isMuted;
      if (s.slotId == slotId && f == wanted) f = !wanted;
    }
    if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->RedrawSlots();
  });
}

void SpeakersRoomScreen::RedrawSlots() {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) return;
  if (auto* view = _view()) view->ShowSlots(*c->roomState()->activeRoom(), OwnUserId());
}

engine::Routine SpeakersRoomScreen::SendLine(Merovint::Utils::ProgressStatePtr state, std::string text) {
  SpeakersRoomController* c = controller();
  if (!c || !c->roomState()->activeRoom()) {
    state->OnFailed("not in a room");
    co_return;
  }
  SendChatParameters parameters;
  parameters.message = std::move(text);
  co_await c->ChatSend(state, std::move(parameters));
}

engine::Routine SpeakersRoomScreen::TryInviteFriend(Merovint::Utils::ProgressStatePtr state) {
  Statistic::Send("speakers_room_button_click", "invite_friend_button_clicked", std::to_string(_roomId));
  SpeakersRoomController* c = controller();
  if (!c) {
    state->Complete();
    co_return;
  }
  co_await c->InviteFriend(state);
}

bool SpeakersRoomScreen::IsOwner() const {
  SpeakersRoomController* c = controller();
  const auto& room = c ? c->roomState()->activeRoom() : nullptr;
  const uint64_t own = OwnUserId();
  return room && own != 0 && room->ownerId == own;
}

void SpeakersRoomScreen::EditRoom(const CreateEditSpeakersRoomData& data, std::function<void()> done,
                                  std::function<void(const std::string&)> failed) {
  SpeakersRoomController* c = controller();
  if (!c) {
    failed("no voice rooms");
    return;
  }
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  c->CreateEditRoom(
      data,
      [self, done](const Network::SpeakersRoomEditResponse& answer) {
        if (auto screen = std::static_pointer_cast<SpeakersRoomScreen>(self.lock())) screen->OnEditRoomComplete(answer);
        done();
      },
      std::move(failed));
}

void SpeakersRoomScreen::OnEditRoomComplete(const Network::SpeakersRoomEditResponse& answer) {
  if (!SpeakersRoomEditAnswerAccepted(answer, "editing")) return;
  SpeakersRoomController* c = controller();
  if (!c) return;
  // The room the server keeps now; its live players stay those the pushes told.
  auto room = std::make_shared<Config::SpeakersRoom>(*answer.room);
  if (const auto& active = c->roomState()->activeRoom(); active && active->roomId == room->roomId) {
    room->players = active->players;
    room->slots = active->slots;
    room->messages = active->messages;
  }
  c->roomState()->SetRoomData(room);
  const auto* links = _links ? _links->collaborators<VoiceRoomsCollaborators>() : nullptr;
  if (VoiceGameController* voiceGame = links ? links->voiceGameController : nullptr)
    voiceGame->SetMyRoom(std::make_shared<Config::SpeakersRoomShort>(*room));
  if (auto* view = _view()) {
    view->HideOwnerBlock();
    view->ShowSlots(*room, OwnUserId());
  }
}

void SpeakersRoomScreen::OpenAdminMessage() {
  SpeakersRoomController* c = controller();
  auto* ui = SpeakersRoomUi();
  if (!c || !ui || !IsOwner()) return;
  Statistic::Send("speakers_room_button_click", "admin_message_button_clicked", std::to_string(_roomId));
  ui->ShowDialogImmediately<UI::EntertainersEditRoomMessageDialogKey>(UI::EntertainersEditRoomMessageDialogParameters{
      UI::EditRoomMessageDialogType::SpeakersRoom, c->roomState()->activeRoom()->adminMessage});
}

void SpeakersRoomScreen::GetPhoto() {
  std::weak_ptr<UI::IScreenViewModel> self = weak_from_this();
  auto blockOf = [self]() -> OwnerBlockView* {
    auto held = std::static_pointer_cast<SpeakersRoomScreen>(self.lock());
    auto* view = held ? held->_view() : nullptr;
    return view ? view->ownerBlock() : nullptr;
  };
  PickAndUploadSpeakersRoomIcon(
      controller(), [blockOf](const Network::SpeakersRoomAddIconResponse& answer) { ShowSpeakersRoomIconAnswer(blockOf(), answer); },
      [blockOf] {
        if (auto* block = blockOf()) block->StopIconWait();
      });
}

void SpeakersRoomScreen::Leave() {
  _leaving = true;
  if (SpeakersRoomController* c = controller()) c->ExitRoom();
  _leaving = false;
  if (auto* ui = SpeakersRoomUi()) ui->ShowPreviousScreen();
}

// ---- View

void SpeakersRoomScreenView::BindSlots() {
  if (_slotsBound) return;
  _slotsBound = true;
  for (int i = 0; i < SpeakersRoomScreen::kSlotCount; ++i) {
    const std::string name = "_slot" + std::to_string(i + 1);
    Widgets::BindPart(_slotButtons[i], sceneObject(), name);
    Widgets::BindPart(_slotTexts[i], sceneObject(), name + "Text");
    if (!_slotButtons[i]) continue;
    _slotButtons[i]->onClick.AddListener([self = weak<SpeakersRoomScreenView>(), slotId = i + 1] {
      if (auto* v = self.get())
        if (auto* m = v->_viewModel()) m->OnSlotPressed(slotId);
    });
  }
  if (_sendButton && !_sendBound) {
    _sendBound = true;
    _sendButton->onClick.AddListener([self = weak<SpeakersRoomScreenView>()] {
      if (auto* v = self.get()) v->OnSendPressed();
    });
  }
}

void SpeakersRoomScreenView::OnShow() {
  BindSlots();
  _requests.Restore();
}

void SpeakersRoomScreenView::OnHide() {
  StopCooldown();
  HideOwnerBlock();
  if (_menuButtonsPanel) _menuButtonsPanel->Hide();
}

void SpeakersRoomScreenView::ShowRoom(const Config::SpeakersRoom& room, uint64_t ownUserId) {
  BindSlots();
  ShowAdminMessage(room.adminMessage);
  for (const auto& m : room.messages) {
    SpeakersChatLine line;
    if (!IsImageLineWithoutPreview(m) && ReadSpeakersChatLine(m, line)) AddLine(line);
  }
  ShowSlots(room, ownUserId);
}

void SpeakersRoomScreenView::ShowSlots(const Config::SpeakersRoom& room, uint64_t ownUserId) {
  BindSlots();
  if (_roomTitle) _roomTitle->SetText(room.title);
  const bool owner = ownUserId != 0 && room.ownerId == ownUserId;
  if (_settingsButton) _settingsButton->sceneObject()->SetActive(owner);
  if (_adminMessageButton) _adminMessageButton->sceneObject()->SetActive(owner);
  // The favourite toggle is the listener's; the owner has the settings instead.
  if (_favoriteView) {
    _favoriteView->SetActive(!owner);
    if (!owner)
      _favoriteView->Init([self = weak<SpeakersRoomScreenView>()] {
        if (auto* m = self.get() ? self.get()->_viewModel() : nullptr) m->FavoriteButtonHandle();
      }, room.isFavorite);
  }
  _ownerView = owner;
  RefreshAdminMessagePanel();
  if (_listenersText) _listenersText->SetText(std::to_string(room.players.size()));
  UpdatePoints(room.points);
  for (int i = 0; i < SpeakersRoomScreen::kSlotCount; ++i) {
    const Config::VoiceSlot* slot = nullptr;
    for (const auto& s : room.slots)
      if (s.slotId == i + 1) slot = &s;
    if (_slotButtons[i]) _slotButtons[i]->sceneObject()->SetActive(slot != nullptr);
    if (!slot) continue;
    const SpeakersSlotLook look = SpeakersSlotLookOf(room, *slot, ownUserId);
    if (_slotTexts[i]) _slotTexts[i]->SetText((look.muted ? "🔇 " : "") + look.caption);
    if (_slotButtons[i]) _slotButtons[i]->SetInteractable(look.action != SpeakersSlotAction::None);
  }
}

void SpeakersRoomScreenView::AddLine(const SpeakersChatLine& line) {
  _lines.push_back(line);
  if (!_chatList) return;
  _chatList->SetData(_lines);
}

void SpeakersRoomScreenView::ClearLines() {
  _lines.clear();
  if (_chatList) _chatList->SetData(_lines);
}

const std::string& SpeakersRoomScreenView::cooldownHint() const {
  static const std::string kNone;
  return _cooldownText ? _cooldownText->text() : kNone;
}

void SpeakersRoomScreenView::OnSendPressed() {
  auto* model = _viewModel();
  if (!model || !_messageInput || !_sendButton) return;
  const std::string text = _messageInput->text();
  if (text.empty()) return;
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  const bool started = _requests.Start(
      _sendButton,
      [owner, text, self = weak<SpeakersRoomScreenView>()](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        return [](std::shared_ptr<SpeakersRoomScreen> screen, engine::Weak<SpeakersRoomScreenView> self, std::string text,
                  Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
          co_await screen->SendLine(state, text);
          if (state->isFailed()) co_return;
          // The cooldown follows a line that was sent.
          if (auto* v = self.get()) {
            if (v->_messageInput) v->_messageInput->SetText("");
            v->StartCooldown(screen->chatDelaySeconds());
          }
        }(screen, self, text, state);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }},
      UI::AfterSuccess::StaysOff);
  (void)started;
}

void SpeakersRoomScreenView::StartCooldown(double seconds) {
  StopCooldown();
  if (seconds <= 0) {
    if (_sendButton) _sendButton->SetInteractable(true);
    return;
  }
  if (_sendButton) _sendButton->SetInteractable(false);
  _cooldown = StartCoroutine([](SpeakersRoomScreenView* view, engine::Weak<SpeakersRoomScreenView> self, double seconds) -> engine::Routine {
    for (int left = static_cast<int>(seconds + 0.999); left > 0; --left) {
      if (auto* v = self.get(); v && v->_cooldownText) {
        v->_cooldownText->sceneObject()->SetActive(true);
        v->_cooldownText->SetText(SpeakersCooldownText(left));
      }
      co_await engine::WaitSeconds(1.0);
      if (!self.get()) co_return;
    }
    (void)view;
    if (auto* v = self.get()) {
      if (v->_cooldownText) v->_cooldownText->sceneObject()->SetActive(false);
      if (v->_sendButton) v->_sendButton->SetInteractable(true);
    }
  }(this, weak<SpeakersRoomScreenView>(), seconds));
}

void SpeakersRoomScreenView::StopCooldown() {
  StopCoroutine(_cooldown);
  _cooldown = {};
  if (_cooldownText) _cooldownText->sceneObject()->SetActive(false);
  if (_sendButton && !_requests.IsRunning(_sendButton)) _sendButton->SetInteractable(true);
}

void SpeakersRoomScreenView::OnSettingsPressed() {
  auto* model = _viewModel();
  SpeakersRoomController* c = model ? model->controller() : nullptr;
  if (!_ownerBlock || !c || !c->roomState()->activeRoom() || !model->IsOwner()) return;
  auto config = Config::Current::speakersRoomConfig();
  auto self = weak<SpeakersRoomScreenView>();
  _ownerBlock->Initialize(
      *c->roomState()->activeRoom(),
      [self](const CreateEditSpeakersRoomData& data) {
        if (auto* v = self.get()) v->OnEditConfirmPressed(data);
      },
      [self] {
        if (auto* v = self.get())
          if (auto* m = v->_viewModel()) m->GetPhoto();
      },
      config ? config->hashTags : std::vector<Config::HashTag>{});
}

// One press sends one edit; the block stays with its values until the server took them.
void SpeakersRoomScreenView::OnEditConfirmPressed(const CreateEditSpeakersRoomData& data) {
  auto* model = _viewModel();
  if (!model || !_ownerBlock) return;
  StartSpeakersRoomEditRequest(_requests, _ownerBlock->confirmButton(), *model, *this, &SpeakersRoomScreen::EditRoom, data);
}

void SpeakersRoomScreenView::OpenPlayerContextMenu(const Config::SpeakerPlayer& player, uint64_t ownUserId, bool viewerIsOwner) {
  if (!_menuButtonsPanel) return;
  const bool self = player.profile && ownUserId != 0 && player.profile->userId == ownUserId;
  std::optional<Config::VoiceSlot> slot;
  if (auto* model = _viewModel(); model && player.voiceSlot != 0)
    if (SpeakersRoomController* c = model->controller())
      if (const Config::VoiceSlot* s = c->roomState()->GetSlotById(player.voiceSlot)) slot = *s;
  auto self_ = weak<SpeakersRoomScreenView>();
  _menuButtonsPanel->Show(
      SpeakersPermissionsFor(viewerIsOwner, self, player.voiceSlot != 0),
      [self_](SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& p, const std::optional<Config::VoiceSlot>& s) {
        if (auto* v = self_.get())
          if (auto* m = v->_viewModel()) m->OnAllMenuButtonPressed(type, p, s);
      },
      slot, std::make_shared<Config::SpeakerPlayer>(player));
}

void SpeakersRoomScreenView::OpenSlotContextMenu(const Config::VoiceSlot& slot) {
  if (!_menuButtonsPanel) return;
  auto self_ = weak<SpeakersRoomScreenView>();
  _menuButtonsPanel->Show(
      SpeakersUserPermissions::AdminClicksSlotEmpty,
      [self_](SpeakersButtonType type, const std::shared_ptr<Config::SpeakerPlayer>& p, const std::optional<Config::VoiceSlot>& s) {
        if (auto* v = self_.get())
          if (auto* m = v->_viewModel()) m->OnAllMenuButtonPressed(type, p, s);
      },
      slot, nullptr);
}

void SpeakersRoomScreenView::AddTargetPlayerText(const std::string& name) {
  if (!_messageInput || name.empty()) return;
  const std::string current = _messageInput->text();
  _messageInput->SetText(current + (current.empty() || current.back() == ' ' ? "" : " ") + name + ", ");
}

void SpeakersRoomScreenView::UpdatePoints(int64_t points) {
  if (_pointCounter) _pointCounter->SetText(std::to_string(points));
}

void SpeakersRoomScreenView::ShowAdminMessage(const std::string& text) {
  if (!_adminMessageText) return;
  _adminMessageText->SetText(text);
  _adminMessageText->sceneObject()->SetActive(!text.empty());
  RefreshAdminMessagePanel();
}

void SpeakersRoomScreenView::RefreshAdminMessagePanel() {
  const bool hasText = _adminMessageText && !_adminMessageText->text().empty();
  if (_adminMessagePanel) _adminMessagePanel->SetActive(hasText || _ownerView);
}

void SpeakersRoomScreenView::OnAdminMessagePressed() {
  if (auto* m = _viewModel()) m->OpenAdminMessage();
}

void SpeakersRoomScreenView::HideOwnerBlock() {
  if (!_ownerBlock) return;
  _ownerBlock->Clear();
  _ownerBlock->SetActive(false);
}

void SpeakersRoomScreenView::OnInviteFriendPressed() {
  auto* model = _viewModel();
  if (!model || !_inviteFriendButton) return;
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  _requests.Start(
      _inviteFriendButton,
      [owner](Merovint::Utils::ProgressStatePtr state) -> engine::Routine {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) return [](Merovint::Utils::ProgressStatePtr s) -> engine::Routine { s->OnFailed("gone"); co_return; }(state);
        return screen->TryInviteFriend(state);
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }},
      UI::AfterSuccess::TakesPresses);
}

void SpeakersRoomScreenView::OnLeavePressed() {
  if (auto* m = _viewModel()) m->Leave();
}

}  // namespace Vorl

namespace {
[[maybe_unused]] const bool kSpeakersRoomViewsRegistered = [] {
  engine::ComponentRegistry::Register<Vorl::SpeakersChatLineItem>("SpeakersChatLineItem");
  engine::ComponentRegistry::Register<Vorl::SpeakersChatOsaListAdapter>("SpeakersChatOsaListAdapter");
  engine::ComponentRegistry::Register<Vorl::SpeakersMenuButtonsPanel>("SpeakersMenuButtonsPanel");
  engine::ComponentRegistry::Register<Vorl::SpeakersRoomFavoriteButtonView>("SpeakersRoomFavoriteButtonView");
  return true;
}();
}  // namespace
