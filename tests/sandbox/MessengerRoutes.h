#pragma once
// The sandbox's private conversations: the player talks with players of its world (some with
// names a hostile player could pick), each conversation a few days long and one long enough to
// page through. Routes: api/messenger/get_chats, api/messenger/read_messages, api/messenger/canCreateDialog,
// api/messenger/send_message (text, sticker, or a picture as a multipart form; the picture is then
// served by the content server), api/messenger/mark_as_read, api/messenger/clear_chat,
// api/mentor/acceptReward (a ward's reward, once the ward may give it; the ward then leaves),
// api/datingGoals/inviteMessageSent (an invitation sent to a partner). A partner
// answers a while after each message the player sends, as the push "messenger.receive_message".
// As strict as a server: a session is needed, a partner must exist, a message must hold a text,
// a sticker or a picture, and a blocked partner takes no messages.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace sandbox {

class Sandbox;
class SessionSocket;

class Messenger {
 public:
  struct Conversation {
    nlohmann::json interlocutor;            // the partner's card
    std::vector<nlohmann::json> messages;   // oldest first
    int unread = 0;
    bool isWard = false;
    nlohmann::json wardData;                // a ward's progress (null for others)
    bool blocked = false;                   // the partner blocked the player
  };
  struct Options {
    uint64_t ownUserId = 4242;
    // Seconds between a message the player sends and the partner's answer.
    double answerDelay = 1.5;
    int pageSize = 20;
    // The fixed "now" of the generated history (Unix seconds); 0: the real clock.
    uint64_t now = 0;
    // The player mentors three wards (ids 7101 to 7103): one whose reward may be collected.
    bool wards = false;
  };

  Messenger(Sandbox& server, SessionSocket& socket, Options options);
  ~Messenger();

  std::vector<Conversation>& conversations() { return _conversations; }
  Conversation* Find(uint64_t userId);
  // The card of a player met elsewhere (a table's seat), to whom the player may write a first
  // message: the conversation starts with it. None: only the known partners take messages.
  void SetStrangerCards(std::function<std::optional<nlohmann::json>(uint64_t)> cards) { _strangerCards = std::move(cards); }
  // The player's present clan, which a clan invitation names as it is read ("fromClan"; left out
  // while the card is null). None: the invitations keep the card they were written with.
  void SetPlayerClan(std::function<nlohmann::json()> card) { _playerClan = std::move(card); }
  // Steps the answers' clock (tests); RunRealTime lets it run by the wall clock.
  void Advance(double seconds);
  void RunRealTime();
  // Pushes a message from `userId` to the player now; `extra` adds fields to the line (a clan
  // invitation's type and record).
  void PushFrom(uint64_t userId, const std::string& text, const nlohmann::json& extra = nlohmann::json::object());
  // The texts the partners answer with, in turn.
  static std::vector<std::string> Answers();
  int pendingAnswers() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
  std::vector<Conversation> _conversations;
  std::function<std::optional<nlohmann::json>(uint64_t)> _strangerCards;
  std::function<nlohmann::json()> _playerClan;
};

}  // namespace sandbox
