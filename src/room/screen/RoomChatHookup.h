#pragma once
// Connects the room's chat panel to the table: the room state's chat and gift events reach the
// chat view, and what the chat asks for (a line to send, a translation, a host's removal) reaches
// the room controller and the services. It lives on the chat panel of the room screen and listens
// while that panel is shown.
#include <cstdint>
#include <memory>
#include <memory>
#include <vector>

#include "engine/loop/Scene.h"
#include "games/room_games/PartyLoopContainers.h"
#include "room/game/RoomListeners.h"

namespace Vorl {
class EntertainersController;
class RoomState;
class TranslationService;
namespace Chat {
class BaseChatLoopStarter;
class RoomChatView;
}
}  // namespace Vorl

namespace Vorl::Room {

class RoomChatHookup : public engine::Component, public IChatEvents, public IRoomGiftsEvents, public IToDChatEvents {
 public:
  // Handed by the composition root with the room screen's controller.
  static inline TranslationService* translationService = nullptr;
  static inline EntertainersController* entertainersController = nullptr;

  ~RoomChatHookup() override;

  void OnChatInitialized(const std::vector<ChatMessageData>& messages) override;
  void OnNewChatMessage(const ChatMessageData& message) override;
  void OnIncorrectChatMessage(const ChatMessageData& message, bool isImage) override;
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

  Chat::RoomChatView* chatView() const;
  // The advert, promotion and room-music loops, in that order; made at the first show.
  const std::vector<std::unique_ptr<Chat::BaseChatLoopStarter>>& chatLoopStarters() const { return _chatLoopStarters; }
  void StartChatLoops();
  void StopChatLoops();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void StopListening();
  void HandStickers();
  RoomState* _room = nullptr;
  engine::Weak<engine::Component> _roomLife;
  std::vector<uint64_t> _chatTokens;
  uint64_t _autoTranslation = 0;
  uint64_t _removal = 0;
  std::vector<std::unique_ptr<Chat::BaseChatLoopStarter>> _chatLoopStarters;
};

}  // namespace Vorl::Room
