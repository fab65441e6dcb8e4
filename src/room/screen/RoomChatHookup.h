#pragma once
// Connects the room's chat panel to the table: the room state's chat and gift events reach the
// chat view, and what the chat asks for (a line to send, a translation, a host's removal) reaches
// the room controller and the services. It lives on the chat panel of the room screen and listens
// while that panel is shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/room_games/PartyLoopContainers.h"
#include "games/room_games/ToDCompetitionService.h"
#include "data/player/RoomListeners.h"
#include "room/screen/RoomVoiceChannelLink.h"
#include "ui/framework/TableChat.h"

namespace Vorl {
class EntertainersController;
class MessageStickersController;
class ChatImageController;
class ModerationController;
class ToDController;
class RoomState;
class TranslationService;
namespace Chat {
class BaseChatLoopStarter;
class RoomChatView;
}
}  // namespace Vorl

namespace Vorl::Room {

class RoomScreenView;

class RoomChatHookup : public engine::Component,
                       public IChatEvents,
                       public IRoomGiftsEvents,
                       public IToDChatEvents,
                       public IToDCompetitionEvents,
                       public IRoomTransportEvents,
                       public UI::ITableChat {
 public:
  // What the chat reaches beyond the room state: the table's screen model (the bottle room's or
  // another table's), which sends lines and complaints and opens shops, and the services of the
  // app the screen belongs to. The model hands them at every show; each may be absent (the
  // gallery has no app).
  struct Collaborators {
    UI::IRoomChatHost* screen = nullptr;
    std::weak_ptr<char> screenLife;
    TranslationService* translationService = nullptr;
    EntertainersController* entertainersController = nullptr;
    MessageStickersController* messageStickersController = nullptr;
    ChatImageController* chatImageController = nullptr;
    const ModerationController* moderationController = nullptr;
    ToDController* toDController = nullptr;
    std::weak_ptr<char> gameLife;
  };

  ~RoomChatHookup() override;
  // Listens again with the new collaborators when the panel already listens.
  void SetupDependencies(Collaborators collaborators);
  const Collaborators& collaborators() const { return _collaborators; }
  // Another table's hand-over: the services from the app's record its card host reads.
  void SetupTable(UI::IRoomChatHost* host, const UI::IPlayerCardHost* cardHost, std::weak_ptr<char> life) override;
  void AddTargetPlayer(const std::shared_ptr<Profile>& profile) override;
  void SetupConversationsButton(bool shown, std::function<void()> onPressed) override;

  void OnChatInitialized(const std::vector<ChatMessageData>& messages) override;
  void OnNewChatMessage(const ChatMessageData& message) override;
  void OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) override;
  void OnChatMessageSent(const ChatMessageData& echo) override;
  void OnNewQuizChatMessage(const QuizMessageData& message) override;
  void OnNewTopicChatMessage(const TopicMessageData& message) override;
  void OnRoomBackgroundChangeChatMessage(const ShortProfile& profile) override;
  void OnRoomMusicPlayChatMessage(const Config::RoomMusicVideoQueueInfo& videoData) override;
  void OnGiftsReceived(uint64_t senderId, const std::shared_ptr<ShortProfile>& sender, const std::vector<GiftReceiver>& receivers,
                       const std::vector<ChatGiftMessageData>& adminMessages) override;
  void OnFreeGiftDeactivated(int) override {}
  // A truth-or-dare task ended: its line, held at the bottom for the configured lock time.
  void OnToDMessage(const std::shared_ptr<Config::ShortToDContext>& content, const std::shared_ptr<ToDVoting>& voting,
                    bool canVoteOther) override;
  // A task given up: the player's own is a line; another player's is a toast.
  void OnToDFailMessage(const std::shared_ptr<Config::ShortToDContext>& content) override;
  // A competition's start, round, cancel and end are lines of the chat.
  void OnToDCompetitionInfo(const std::string& messageType, const std::string& competitionId) override;
  void OnToDCompetitionFinish(const std::string& messageType, const std::string& competitionId,
                              const std::shared_ptr<Config::ToDCompetitionLeaderPair>& leaderPair,
                              const std::shared_ptr<Config::ToDCompetitionUserRankItem>& myResult) override;

  // A voice room's channel is joined at the entry and left at the exit.
  void OnRoomEnter(const std::vector<std::shared_ptr<Player>>&, int, int, int, int, int, bool, const std::string&, int) override;
  void OnRoomExit() override;
  void OnUserEnter(int, const std::shared_ptr<Player>&) override {}
  void OnUserExit(int, const std::shared_ptr<Player>&) override {}

  // In a truth-or-dare room, once the history shows: each task still open for voting is a line
  // again (without its vote row).
  void TryShowToDContextMessage();

  Chat::RoomChatView* chatView() const;
  // The advert, promotion and room-music loops, in that order; made at the first show.
  const std::vector<std::unique_ptr<Chat::BaseChatLoopStarter>>& chatLoopStarters() const { return _chatLoopStarters; }
  void StartChatLoops();
  void StopChatLoops();
  // The voice channel of the room shown, joined while a voice room's chat shows.
  const RoomVoiceChannelLink& voiceChannel() const { return _voiceChannel; }

 protected:
  void OnShown() override;
  void OnHidden() override;

 private:
  void Listen();
  void StopListening();
  void HandStickers();
  void EnterVoice();
  UI::IRoomChatHost* Screen() const;
  // The bottle room's view, where the table is the bottle room (its voice panel).
  RoomScreenView* BottleRoomView() const;
  TranslationService* Translation() const;
  EntertainersController* Entertainers() const;
  Collaborators _collaborators;
  bool _listening = false;
  RoomState* _room = nullptr;
  engine::Weak<engine::Component> _roomLife;
  // The competitions heard of while listening, with the life of the app that owns them.
  ToDCompetitionService* _competitions = nullptr;
  std::weak_ptr<char> _competitionsLife;
  // What takes each of the handlers off again.
  std::vector<std::function<void()>> _chatTokens;
  std::vector<std::unique_ptr<Chat::BaseChatLoopStarter>> _chatLoopStarters;
  RoomVoiceChannelLink _voiceChannel;
};

}  // namespace Vorl::Room
