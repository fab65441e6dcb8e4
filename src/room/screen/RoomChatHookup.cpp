/*
 * Ties the room's chat view to the room around it in both directions. Listen registers this object
 * for the events of RoomState, its truth-or-dare container and the competition service, and the
 * On... methods turn those into chat lines; it also adds handlers to the chat's own events, which
 * go to the screen's model, the translator or back to the view. Chat, room, screen and game can
 * each end on their own, so raw pointers are paired with a life handle that is tested before use.
 * StopListening undoes the registrations, and every Listen begins with it.
 */
#include "room/screen/RoomChatHookup.h"

#include "ui/framework/Openers.h"

#include "core/utils/log/Logg.h"
#include "room/screen/RoomCollaborators.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "net/records/TruthOrDareRecords.h"
#include "net/records/ShortProfile.h"
#include "data/player/PlayerStats.h"
#include "net/records/Profile.h"
#include "data/player/SocialStores.h"
#include "ui/widgets/ChatMessageDataBase.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "net/records/RoomMusicRecords.h"
#include "engine/ui/Prefab.h"
#include "games/room_games/ToDController.h"
#include "room/chat/ChatLoopStarters.h"
#include "ui/widgets/QuizMessageData.h"
#include "room/chat/RoomChatView.h"
#include "room/chat/TranslationService.h"
#include "room/game/EntertainersController.h"
#include "room/game/IRoomController.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

using Chat::RoomChatView;

// Repeats the teardown of OnHidden for an object destroyed while still shown. The room and the
// competition service hold a plain `this`, so they must let go of it before it is gone.
RoomChatHookup::~RoomChatHookup() {
  StopChatLoops();
  StopListening();
  _voiceChannel.Leave();
}

// Looked up on the same scene object at each call and never stored; callers have to expect null.
RoomChatView* RoomChatHookup::chatView() const { return sceneObject()->FindComponent<RoomChatView>(); }

// The loop starters are made once and kept across shows. If the chat is not there yet the list
// stays empty and the next show tries again. Nothing starts here: the loops begin when
// OnChatInitialized delivers the history.
void RoomChatHookup::OnShown() {
  if (_chatLoopStarters.empty())
    if (RoomChatView* chat = chatView()) {
      _chatLoopStarters.push_back(std::make_unique<Chat::ChatAdsLoopStarter>(chat));
      _chatLoopStarters.push_back(std::make_unique<Chat::MultiChatLoopStarter>(chat));
      _chatLoopStarters.push_back(std::make_unique<Chat::RoomMusicChatLoopStarter>(chat));
    }
  Listen();
}

// The loop starters are stopped but kept, ready for the next OnChatInitialized.
void RoomChatHookup::OnHidden() {
  StopChatLoops();
  StopListening();
  _voiceChannel.Leave();
}

void RoomChatHookup::StartChatLoops() {
  for (auto& loop : _chatLoopStarters) loop->StartLoop();
}

void RoomChatHookup::StopChatLoops() {
  for (auto& loop : _chatLoopStarters) loop->StopLoop();
}

void RoomChatHookup::SetupDependencies(Collaborators collaborators) {
  _collaborators = std::move(collaborators);
  // Listen registers with the competition service it finds in the collaborators, so a new set
  // means listening again. When not listening, the next OnShown picks the new set up.
  if (_listening) Listen();
}

// The raw screen pointer is used only while its life handle holds; after that every caller sees
// null and does without the screen.
UI::IRoomChatHost* RoomChatHookup::Screen() const {
  return _collaborators.screenLife.expired() ? nullptr : _collaborators.screen;
}

// A host that is not a RoomScreen, or no host at all, gives null, since dynamic_cast passes a null
// pointer through.
RoomScreenView* RoomChatHookup::BottleRoomView() const {
  auto* room = dynamic_cast<RoomScreen*>(Screen());
  return room ? room->roomScreenView() : nullptr;
}

// Without a card host, or with one that has no app, only the screen is filled in. `gameLife` then
// stays empty and counts as expired, so Translation, Entertainers and the sticker source answer as
// if there were no services.
void RoomChatHookup::SetupTable(UI::IRoomChatHost* host, const UI::IPlayerCardHost* cardHost, std::weak_ptr<char> life) {
  Collaborators collaborators;
  collaborators.screen = host;
  collaborators.screenLife = std::move(life);
  if (const RoomCollaborators* g = cardHost ? cardHost->app() : nullptr) {
    collaborators.translationService = g->translationService;
    collaborators.entertainersController = g->entertainersController;
    collaborators.messageStickersController = g->messageStickersController;
    collaborators.chatImageController = g->chatImageController;
    collaborators.moderationController = g->moderationController;
    collaborators.toDController = g->toDController;
    collaborators.gameLife = g->lifetime;
  }
  SetupDependencies(std::move(collaborators));
}

void RoomChatHookup::AddTargetPlayer(const std::shared_ptr<Profile>& profile) {
  if (RoomChatView* chat = chatView(); chat && profile) chat->AddTargetPlayer(profile);
}
void RoomChatHookup::SetupConversationsButton(bool shown, std::function<void()> onPressed) {
  RoomChatView* chat = chatView();
  if (!chat) return;
  // The chat collapses before the action runs. The action is called even when the chat has gone in
  // the meantime, because only the collapse depends on the view.
  chat->SetupConversationsButton(shown, [life = chat->weak<RoomChatView>(), pressed = std::move(onPressed)] {
    if (RoomChatView* view = life.get()) view->TryCollapse();
    if (pressed) pressed();
  });
}

TranslationService* RoomChatHookup::Translation() const {
  return _collaborators.gameLife.expired() ? nullptr : _collaborators.translationService;
}
EntertainersController* RoomChatHookup::Entertainers() const {
  return _collaborators.gameLife.expired() ? nullptr : _collaborators.entertainersController;
}

// Starting with StopListening makes repeated calls harmless: OnShown and SetupDependencies may
// both come here without an event arriving twice. With no chat or no room it returns with
// `_listening` false.
void RoomChatHookup::Listen() {
  StopListening();
  RoomChatView* chat = chatView();
  _room = engine::Scene::FindFirstOfType<RoomState>(true);
  if (!chat || !_room) return;
  _listening = true;
  // StopListening tests this handle before it touches the raw `_room`, which may have been
  // destroyed by then.
  _roomLife = _room->weak<engine::Component>();
  _room->AddChatEventsDelegate(this);
  _room->AddRoomGiftsEventsDelegate(this);
  _room->toDLoopContainer().AddToDChatEventsDelegate(this);
  _room->AddTransportEventsDelegate(this);
  if (_collaborators.toDController && !_collaborators.gameLife.expired()) {
    // The service and its life are copied out of the collaborators. SetupDependencies replaces
    // those before Listen removes the old registration, so StopListening could not find the old
    // service through them.
    _competitions = &_collaborators.toDController->toDCompetitionService;
    _competitionsLife = _collaborators.gameLife;
    _competitions->AddToDChatEventsDelegate(this);
  }
  // Handlers capture weak handles instead of `this` or `chat`, so a call that comes after either
  // is gone finds null and does nothing.
  auto life = chat->weak<RoomChatView>();
  auto self = weak<RoomChatHookup>();
  // The handlers look the model up at each call: it may be handed again between shows.
  auto screen = [self]() -> UI::IRoomChatHost* {
    RoomChatHookup* hookup = self.get();
    return hookup ? hookup->Screen() : nullptr;
  };
  HandStickers();
  // The input bar's gift button is the table's gift button.
  chat->SetGiftButtonHandler([screen] {
    if (UI::IRoomChatHost* model = screen()) model->OnChatGiftButtonPressed();
  });
  // Stores the undo for one registration. `event` is a member of the chat captured by reference,
  // so the undo may touch it only after the life check shows the chat still exists.
  auto keep = [this, chat](auto& event, uint64_t id) {
    _chatTokens.push_back([&event, id, life = chat->weak<RoomChatView>()] {
      if (life.get()) event.RemoveRegistration(id);
    });
  };
  // A line goes out through the room screen's model, which hands it to the room's controller.
  keep(chat->onSendMessage, chat->onSendMessage.Add([screen](const SendChatParameters& p) {
    if (UI::IRoomChatHost* model = screen()) model->SendChatLine(p);
  }));
  keep(chat->onAvatarClicked, chat->onAvatarClicked.Add([life](const std::shared_ptr<Profile>& profile) {
    if (RoomChatView* view = life.get(); view && profile) view->AddTargetPlayer(profile);
  }));
  keep(chat->onGiftAvatarClicked, chat->onGiftAvatarClicked.Add([life](const std::shared_ptr<ShortProfile>& profile) {
    if (RoomChatView* view = life.get(); view && profile) view->AddTargetPlayer(profile);
  }));
  // A gift line naming a player: the card of that player's seat, or their card without one.
  keep(chat->onGiftProfileMsgClicked, chat->onGiftProfileMsgClicked.Add([screen](const std::shared_ptr<ShortProfile>& profile) {
    if (UI::IRoomChatHost* model = screen(); model && profile) model->OpenShopByProfile(*profile);
  }));
  keep(chat->onComplainMsgClicked, chat->onComplainMsgClicked.Add([screen](const std::string& message, uint64_t userId) {
    if (UI::IRoomChatHost* model = screen()) model->SendComplainSilently(userId, message);
  }));
  // The answer goes to the line that asked, whichever line was pressed since.
  keep(chat->onTranslate, chat->onTranslate.Add([self, life](const std::string& msg, const std::string& lang, const std::string& place,
                                                             const std::shared_ptr<Chat::ChatMessageData>& line) {
    RoomChatHookup* hookup = self.get();
    TranslationService* translation = hookup ? hookup->Translation() : nullptr;
    // With no translator the failure is reported at once, so the line that asked still gets its
    // answer.
    if (!translation) {
      if (RoomChatView* view = life.get()) view->OnTranslationFailed(line);
      return;
    }
    // Held weakly because the answer comes through a callback: a line dropped from the chat before
    // then is not kept alive for it, and its result is discarded.
    std::weak_ptr<Chat::ChatMessageData> asked = line;
    translation->SendMsgToTranslator(
        msg, lang, place,
        [life, asked](const std::string& text) {
          RoomChatView* view = life.get();
          if (auto l = asked.lock(); view && l) view->OnTranslated(l, text);
        },
        [life, asked] {
          RoomChatView* view = life.get();
          if (auto l = asked.lock(); view && l) view->OnTranslationFailed(l);
        });
  }));
  keep(chat->onDeleteMsgClicked, chat->onDeleteMsgClicked.Add([screen](const std::string& msg, uint64_t userId, const std::string& place) {
    // Whether the player may remove it is the server's decision; the line leaves on its push.
    if (UI::IRoomChatHost* model = screen()) model->DeleteChatMessage(msg, userId, place);
  }));
  // Opening the chat wide may start one of its tutorials.
  keep(chat->onChatExpanded, chat->onChatExpanded.Add([life] {
    Statistic::Send("room_open_chat_click");
    if (RoomChatView* view = life.get()) view->CheckRoomTutorial(view->sceneObject());
  }));
  // Automatic translations and hosts' removals reach the chat through the room screen's model,
  // which follows those services while the screen shows.
  // The room may have been entered before its chat showed.
  EnterVoice();
}

// The sticker panel takes its catalogue from the app the room screen belongs to, read at each
// opening.
void RoomChatHookup::HandStickers() {
  RoomChatView* chat = chatView();
  if (!chat) return;
  // The sources set here are not among the tokens StopListening undoes. They may be called at any
  // later time, so each call checks the hookup and the game again and returns an empty set if
  // either is gone.
  chat->SetStickersSource([self = weak<RoomChatHookup>()] {
    RoomChatHookup* hookup = self.get();
    if (!hookup || hookup->_collaborators.gameLife.expired() || !hookup->_collaborators.messageStickersController)
      return RoomChatView::StickersCatalogue{};
    // The catalogue is still handed over when there is no game config, with a null leagues config.
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    return RoomChatView::StickersCatalogue{hookup->_collaborators.messageStickersController,
                                           config ? &config->leaguesConfig : nullptr, hookup->_collaborators.gameLife};
  });
  chat->SetImageButtonSource([self = weak<RoomChatHookup>()] {
    RoomChatHookup* hookup = self.get();
    if (!hookup || hookup->_collaborators.gameLife.expired()) return ChatImageButton::Services{};
    return ChatImageButton::Services{hookup->_collaborators.chatImageController, hookup->_collaborators.moderationController,
                                     hookup->_collaborators.gameLife};
  });
}

// Can be called at any time, also when nothing is registered: each part is guarded by its own life
// handle, and the pointers are cleared so that a second call finds nothing to remove.
void RoomChatHookup::StopListening() {
  _listening = false;
  if (RoomState* room = _roomLife.get() ? _room : nullptr) {
    room->RemoveChatEventsDelegate(this);
    room->RemoveRoomGiftsEventsDelegate(this);
    room->toDLoopContainer().RemoveToDChatEventsDelegate(this);
    room->RemoveTransportEventsDelegate(this);
  }
  if (_competitions && !_competitionsLife.expired()) _competitions->RemoveToDChatEventsDelegate(this);
  _competitions = nullptr;
  _competitionsLife.reset();
  _room = nullptr;
  _roomLife = {};
  // The list is emptied before the first undo runs, so a further StopListening reached from within
  // one would not run them twice.
  auto undo = std::move(_chatTokens);
  _chatTokens.clear();
  for (auto& u : undo) u();
}

// Rebuilds the chat for a fresh history: old content and coroutines go first, then Initialize gets
// the messages with the room's flags. A missing service or room simply turns its flag off; without
// a translator, for instance, automatic translation is passed as false.
void RoomChatHookup::OnChatInitialized(const std::vector<ChatMessageData>& messages) {
  RoomChatView* chat = chatView();
  if (!chat) return;
  chat->RefreshChat();
  chat->ClearCoroutines();
  EntertainersController* entertainers = Entertainers();
  TranslationService* translation = Translation();
  const bool entertainer = entertainers && entertainers->IsMeEntertainer();
  const bool autoTranslation = translation && translation->isAutoTranslationOn();
  const bool musicRoom = _room && _room->isMusicRoom();
  const bool voiceRoom = _room && _room->isVoiceRoom();
  chat->Initialize(messages, _room ? _room->adminMessagesConfig() : nullptr, entertainer, false, 0, voiceRoom, musicRoom,
                   autoTranslation);
  EnterVoice();
  // Open votes come after Initialize so that they are added to the chat the history has just
  // filled.
  if (_room && _room->isTodRoom()) TryShowToDContextMessage();
  // The history comes with every entry: the loops start again from their first wait.
  StopChatLoops();
  StartChatLoops();
}

// A voice room shows its panel and joins its channel; any other room hides it and leaves.
void RoomChatHookup::EnterVoice() {
  RoomChatView* chat = chatView();
  // Until the room has its start state nothing is entered or left. Listen, OnChatInitialized and
  // OnRoomEnter all call this method, so whichever comes after the state is there does the work.
  if (!chat || !_room || !_room->roomStartState()) return;
  chat->SetIsVoiceRoom(_room->isVoiceRoom());
  // The voice channel gets a lookup instead of the view itself, so it asks for the current screen
  // each time and gets null once the hookup is gone.
  _voiceChannel.Enter(*_room, chat->voicePanelView(), [self = weak<RoomChatHookup>()]() -> RoomScreenView* {
    RoomChatHookup* hookup = self.get();
    return hookup ? hookup->BottleRoomView() : nullptr;
  });
}

// None of the arguments is used: what EnterVoice needs is read from `_room`.
void RoomChatHookup::OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&, int) {
  EnterVoice();
}

void RoomChatHookup::OnRoomExit() { _voiceChannel.Leave(); }

// Puts the votes still running back into the chat after an entry. They pass a lock time of 0,
// unlike new tasks, which pass ToDChatLockTime().
void RoomChatHookup::TryShowToDContextMessage() {
  RoomChatView* chat = chatView();
  ToDController* tod = _collaborators.gameLife.expired() ? nullptr : _collaborators.toDController;
  if (!chat || !tod) return;
  for (const auto& context : tod->activeVotingContextList())
    if (context) chat->ShowToDMessage(context, 0, nullptr, true);
}

// A message that ReadChatLine makes no line of is dropped.
void RoomChatHookup::OnNewChatMessage(const ChatMessageData& message) {
  RoomChatView* chat = chatView();
  const std::shared_ptr<Chat::ChatMessageData> line = chat ? Chat::ReadChatLine(message) : nullptr;
  if (!line) return;
  // What a player on the local player's black list writes does not show here.
  UI::IRoomChatHost* screen = Screen();
  PlayerStats* stats = screen ? screen->playerStats() : nullptr;
  // The filter needs both the stats and a line with a user. Lines without a user skip it, as do
  // all lines while no screen is set.
  if (stats && line->user && stats->blackList().IsPlayerInBlackList(line->user->userId)) return;
  chat->OnNewChatMessage(line);
}

void RoomChatHookup::OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) {
  if (RoomChatView* chat = chatView()) chat->MarkIncorrectMessage(message, isImage);
}

// The echo is read the same way as an incoming line, and its id tells the view which of the
// player's own lines to confirm.
void RoomChatHookup::OnChatMessageSent(const ChatMessageData& echo) {
  RoomChatView* chat = chatView();
  if (!chat) return;
  if (auto line = Chat::ReadChatLine(echo)) chat->ConfirmOwnMessage(line->id);
}

void RoomChatHookup::OnNewQuizChatMessage(const QuizMessageData& message) {
  if (RoomChatView* chat = chatView()) chat->OnQuizReceived(message);
}

void RoomChatHookup::OnNewTopicChatMessage(const TopicMessageData& message) {
  if (RoomChatView* chat = chatView()) chat->OnTopicReceived(message);
}

// The view takes a shared pointer while the event only lends a reference, so the profile is
// copied.
void RoomChatHookup::OnRoomBackgroundChangeChatMessage(const ShortProfile& profile) {
  if (RoomChatView* chat = chatView()) chat->ShowRoomBackgroundChangeChatMessage(std::make_shared<ShortProfile>(profile));
}

// The address of the caller's object is passed, which is good only as long as the caller keeps
// `videoData`.
void RoomChatHookup::OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& videoData) {
  if (RoomChatView* chat = chatView()) chat->ShowRoomMusicPlayChatMessage(&videoData);
}

// Only the ready-made admin messages and the sender reach the chat; the receivers are not used.
// Without a sender no line is shown.
void RoomChatHookup::OnGiftsReceived(uint64_t, const std::shared_ptr<ShortProfile>& sender, const std::vector<GiftReceiver>&,
                                     const std::vector<ChatGiftMessageData>& adminMessages) {
  RoomChatView* chat = chatView();
  if (chat && sender) chat->OnUserGifted(adminMessages, sender);
}

[[maybe_unused]] const bool kRoomChatHookupRegistered = [] {
  engine::ComponentRegistry::Register<RoomChatHookup>("RoomChatHookup");
  return true;
}();

namespace {
// How long a new task line holds the bottom of the chat: the module's vote settings, 0 without.
float ToDChatLockTime() {
  // Both the module config and its vote settings may be missing, and either case gives 0.
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  return config && config->voteInfo ? static_cast<float>(config->voteInfo->chatLockTime) : 0.0f;
}
}  // namespace

void RoomChatHookup::OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                                  bool canVoteOther) {
  if (RoomChatView* chat = chatView(); chat && content) chat->ShowToDMessage(content, ToDChatLockTime(), voting, canVoteOther);
}

// The local player's failed task goes into the chat as a task line with no voting attached.
// Anybody else's becomes a short toast.
void RoomChatHookup::OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>& content) {
  if (!content) return;
  const uint64_t own = _room ? _room->OwnUserId() : 0;
  // An own id of 0 means it is not known, so it must not match a user whose id is also 0; such a
  // case takes the toast.
  if (content->user && own != 0 && content->user->userId == own) {
    if (RoomChatView* chat = chatView()) chat->ShowToDMessage(content, ToDChatLockTime(), nullptr, true);
    return;
  }
  std::string text = LocalizationData::instance().GetString("ostrel_tod_skips_a_turn", "{name} skips a turn");
  const std::string name = content->user ? content->user->firstName : std::string();
  // 6 is the length of "{name}". For the default text and a first name Ann, the match is at 0 and
  // the toast reads "Ann skips a turn". Only the first placeholder is replaced, and a translation
  // without one is shown unchanged.
  if (const size_t at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, name);
  if (UI::Openers::hasInstance()) UI::Openers::instance()->ShowToastDialog(text);
}

void RoomChatHookup::OnToDCompetitionInfo(const std::string& messageType, const std::string& competitionId) {
  if (RoomChatView* chat = chatView()) chat->ShowTodCompetitionChatMessage(messageType, competitionId);
}

// Ends in the same view call as OnToDCompetitionInfo, with the leaders and the player's own rank
// added. Neither is checked for null here.
void RoomChatHookup::OnToDCompetitionFinish(const std::string& messageType, const std::string& competitionId,
                                            const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair,
                                            const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult) {
  if (RoomChatView* chat = chatView()) chat->ShowTodCompetitionChatMessage(messageType, competitionId, leaderPair, myResult);
}

}  // namespace Vorl::Room
