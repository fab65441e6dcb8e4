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
  for (const auto& p : room.players)
    if (p.voiceSlot == slot.slotId) holder = &p;
  const bool ownerSlot = slot.slotId == VoiceRooms::SpeakersRoomState::OWNER_ONLY_SLOT;
  const bool viewerIsOwner = ownUserId != 0 && room.ownerId == ownUserId;
  if (holder) {
    look.caption = SpeakerNameOf(*holder);
    if (holder->profile && holder->profile->userId == ownUserId) look.action = SpeakersSlotAction::LeaveSlot;
    return look;
  }
  if (ownerSlot) {
    look.caption = "Owner";
    if (viewerIsOwner) look.action = SpeakersSlotAction::TakeSlot;
    return look;
  }
  if (slot.isBlocked) {
    look.caption = "Locked";
    return look;
  }
  look.caption = "Free";
  if (ownUserId != 0) look.action = SpeakersSlotAction::TakeSlot;
  return look;
}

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
  if (!slot) return;
  const uint64_t own = OwnUserId();
  switch (SpeakersSlotLookOf(room, *slot, own).action) {
    case SpeakersSlotAction::TakeSlot: c->SetSpeaker(own, slotId); break;
    case SpeakersSlotAction::LeaveSlot: c->SetSpeaker(own, 0); break;
    case SpeakersSlotAction::None: break;
  }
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
  _ownerView = owner;
  RefreshAdminMessagePanel();
  if (_listenersText) _listenersText->SetText(std::to_string(room.players.size()));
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
  std::weak_ptr<UI::IScreenViewModel> owner = model->weak_from_this();
  _requests.StartCallback(
      _ownerBlock->confirmButton(),
      [owner, data](std::function<void()> done, std::function<void(const std::string&)> failed) {
        auto screen = std::static_pointer_cast<SpeakersRoomScreen>(owner.lock());
        if (!screen) {
          failed("gone");
          return;
        }
        screen->EditRoom(data, std::move(done), std::move(failed));
      },
      {model->shared_from_this(), [self = weak<SpeakersRoomScreenView>()] { return self.get() != nullptr; }},
      UI::AfterSuccess::TakesPresses);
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
  return true;
}();
}  // namespace
