#include "room/screen/RoomChatHookup.h"

#include "ui/facade/VorlUI.h"

#include "analytics/Logg.h"
#include "app/Game.h"
#include "core/utils/text/LocalizationData.h"
#include "data/config/GameConfig.h"
#include "data/config/TruthOrDareRecords.h"
#include "data/player/ShortProfile.h"
#include "analytics/Statistic.h"
#include "core/reactive/CoroutinesHost.h"
#include "data/config/RoomMusicRecords.h"
#include "engine/ui/Prefab.h"
#include "room/chat/ChatLoopStarters.h"
#include "room/chat/QuizMessageData.h"
#include "room/chat/RoomChatView.h"
#include "room/chat/TranslationService.h"
#include "room/game/EntertainersController.h"
#include "room/game/IRoomController.h"
#include "room/game/RoomState.h"
#include "room/screen/RoomScreen.h"
#include "room/screen/RoomScreenView.h"

namespace Vorl::Room {

using Chat::RoomChatView;

RoomChatHookup::~RoomChatHookup() {
  StopChatLoops();
  StopListening();
}

RoomChatView* RoomChatHookup::chatView() const { return sceneObject()->FindComponent<RoomChatView>(); }

void RoomChatHookup::OnEnable() {
  if (_chatLoopStarters.empty())
    if (RoomChatView* chat = chatView()) {
      _chatLoopStarters.push_back(std::make_unique<Chat::ChatAdsLoopStarter>(chat));
      _chatLoopStarters.push_back(std::make_unique<Chat::MultiChatLoopStarter>(chat));
      _chatLoopStarters.push_back(std::make_unique<Chat::RoomMusicChatLoopStarter>(chat, nullptr));
    }
  Listen();
}

void RoomChatHookup::OnDisable() {
  StopChatLoops();
  StopListening();
}

void RoomChatHookup::StartChatLoops() {
  for (auto& loop : _chatLoopStarters) loop->StartLoop();
}

void RoomChatHookup::StopChatLoops() {
  for (auto& loop : _chatLoopStarters) loop->StopLoop();
}

void RoomChatHookup::Listen() {
  StopListening();
  RoomChatView* chat = chatView();
  _room = engine::Scene::FindFirstOfType<RoomState>(true);
  if (!chat || !_room) return;
  _roomLife = _room->weak<engine::Component>();
  _room->AddChatEventsDelegate(this);
  _room->AddRoomGiftsEventsDelegate(this);
  _room->toDLoopContainer().AddToDChatEventsDelegate(this);
  auto life = chat->weak<RoomChatView>();
  HandStickers();
  // The input bar's gift button opens the shop for the table's players.
  chat->SetGiftButtonHandler([] {
    if (auto* ui = UI::VorlUI::hasInstance() ? UI::VorlUI::instance() : nullptr)
      ui->ShowGiftAndCollectionsShopMultiple(true, nullptr, nullptr);
  });
  _chatTokens.push_back(chat->onSendMessage.Add([](const SendChatParameters& p) {
    // A line goes out through the room screen's model, which hands it to the room's controller.
    auto* view = engine::Scene::FindFirstOfType<RoomScreenView>(true);
    if (auto* model = view ? dynamic_cast<RoomScreen*>(view->viewModel()) : nullptr) model->SendChatMessage(p);
  }));
  _chatTokens.push_back(chat->onAvatarClicked.Add([life](const std::shared_ptr<Profile>& profile) {
    if (RoomChatView* view = life.get(); view && profile) view->AddTargetPlayer(profile);
  }));
  _chatTokens.push_back(chat->onGiftAvatarClicked.Add([life](const std::shared_ptr<ShortProfile>& profile) {
    if (RoomChatView* view = life.get(); view && profile) view->AddTargetPlayer(profile);
  }));
  _chatTokens.push_back(chat->onTranslate.Add([life](const std::string& msg, const std::string& lang, const std::string& place) {
    if (!translationService) return;
    translationService->SendMsgToTranslator(
        msg, lang, place,
        [life](const std::string& text) {
          if (RoomChatView* view = life.get()) view->SetTranslateText(text);
        },
        [life] {
          if (RoomChatView* view = life.get()) view->OnCancelButtonPressed();
        });
  }));
  _chatTokens.push_back(chat->onDeleteMsgClicked.Add([](const std::string& msg, uint64_t userId, const std::string&) {
    // Whether the player may remove it is the server's decision; the line leaves on its push.
    if (entertainersController) entertainersController->DeleteRoomChatMessage(msg, userId);
  }));
  // Opening the chat wide may start one of its tutorials.
  _chatTokens.push_back(chat->onChatExpanded.Add([life] {
    Statistic::Send("room_open_chat_click");
    if (RoomChatView* view = life.get()) view->CheckRoomTutorial(view->sceneObject());
  }));
  if (translationService)
    _autoTranslation = translationService->onAutoTranslationReceived.Add([life](const std::string& id, const std::string& text) {
      if (RoomChatView* view = life.get()) view->SetAutoTranslatedText(id, text);
    });
  if (entertainersController)
    _removal = entertainersController->onDeleteChatMessage.Add([life](uint64_t authorId, const std::string& text) {
      if (RoomChatView* view = life.get()) view->DeleteMessage(authorId, text);
    });
}

// The sticker panel takes its catalogue from the game the room screen belongs to, looked up at
// each opening (the screen's model is bound after the chat is enabled).
void RoomChatHookup::HandStickers() {
  RoomChatView* chat = chatView();
  if (!chat) return;
  chat->SetStickersSource([] {
    auto* view = engine::Scene::FindFirstOfType<RoomScreenView>(true);
    auto* model = view ? dynamic_cast<RoomScreen*>(view->viewModel()) : nullptr;
    Game* game = model ? model->game() : nullptr;
    if (!game) return RoomChatView::StickersCatalogue{};
    const GameConfig* config = GameConfig::hasInstance() ? GameConfig::instance() : nullptr;
    return RoomChatView::StickersCatalogue{game->messageStickersController.get(), config ? &config->leaguesConfig : nullptr,
                                           game->lifetime};
  });
}

void RoomChatHookup::StopListening() {
  if (RoomState* room = _roomLife.get() ? _room : nullptr) {
    room->RemoveChatEventsDelegate(this);
    room->RemoveRoomGiftsEventsDelegate(this);
    room->toDLoopContainer().RemoveToDChatEventsDelegate(this);
  }
  _room = nullptr;
  _roomLife = {};
  if (RoomChatView* chat = chatView(); chat && _chatTokens.size() == 6) {
    chat->onSendMessage.RemoveRegistration(_chatTokens[0]);
    chat->onAvatarClicked.RemoveRegistration(_chatTokens[1]);
    chat->onGiftAvatarClicked.RemoveRegistration(_chatTokens[2]);
    chat->onTranslate.RemoveRegistration(_chatTokens[3]);
    chat->onDeleteMsgClicked.RemoveRegistration(_chatTokens[4]);
    chat->onChatExpanded.RemoveRegistration(_chatTokens[5]);
  }
  _chatTokens.clear();
  if (translationService) translationService->onAutoTranslationReceived.RemoveRegistration(_autoTranslation);
  if (entertainersController) entertainersController->onDeleteChatMessage.RemoveRegistration(_removal);
  _autoTranslation = _removal = 0;
}

void RoomChatHookup::OnChatInitialized(const std::vector<ChatMessageData>& messages) {
  RoomChatView* chat = chatView();
  if (!chat) return;
  chat->RefreshChat();
  chat->ClearCoroutines();
  const bool entertainer = entertainersController && entertainersController->IsMeEntertainer();
  const bool autoTranslation = translationService && translationService->isAutoTranslationOn();
  const bool musicRoom = _room && _room->isMusicRoom();
  chat->Initialize(messages, _room ? _room->adminMessagesConfig() : nullptr, entertainer, false, 0, false, musicRoom, autoTranslation);
  // The history comes with every entry: the loops start again from their first wait.
  StopChatLoops();
  StartChatLoops();
}

void RoomChatHookup::OnNewChatMessage(const ChatMessageData& message) {
  if (RoomChatView* chat = chatView()) chat->OnNewChatMessage(message);
}

void RoomChatHookup::OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) {
  if (RoomChatView* chat = chatView()) chat->MarkIncorrectMessage(message, isImage);
}

void RoomChatHookup::OnNewQuizChatMessage(const QuizMessageData& message) {
  if (RoomChatView* chat = chatView()) chat->OnQuizReceived(message);
}

void RoomChatHookup::OnNewTopicChatMessage(const TopicMessageData& message) {
  if (RoomChatView* chat = chatView()) chat->OnTopicReceived(message);
}

void RoomChatHookup::OnRoomBackgroundChangeChatMessage(const ShortProfile& profile) {
  if (RoomChatView* chat = chatView()) chat->ShowRoomBackgroundChangeChatMessage(std::make_shared<ShortProfile>(profile));
}

void RoomChatHookup::OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& videoData) {
  if (RoomChatView* chat = chatView()) chat->ShowRoomMusicPlayChatMessage(&videoData);
}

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
  auto config = GameConfig::ModuleConfig<Config::ToDConfig>();
  return config && config->voteInfo ? static_cast<float>(config->voteInfo->chatLockTime) : 0.0f;
}
}  // namespace

void RoomChatHookup::OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                                  bool canVoteOther) {
  if (RoomChatView* chat = chatView(); chat && content) chat->ShowToDMessage(content, ToDChatLockTime(), voting, canVoteOther);
}

void RoomChatHookup::OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>& content) {
  if (!content) return;
  const uint64_t own = _room ? _room->OwnUserId() : 0;
  if (content->user && own != 0 && content->user->userId == own) {
    if (RoomChatView* chat = chatView()) chat->ShowToDMessage(content, ToDChatLockTime(), nullptr, true);
    return;
  }
  std::string text = LocalizationData::instance().GetString("ostrel_tod_skips_a_turn", "{name} skips a turn");
  const std::string name = content->user ? content->user->firstName : std::string();
  if (const size_t at = text.find("{name}"); at != std::string::npos) text.replace(at, 6, name);
  if (UI::VorlUI::hasInstance()) UI::VorlUI::instance()->ShowToastDialog(text);
}

}  // namespace Vorl::Room
