/*
 * Turns the backend's lines into the records the chat shows, and works out the kind of a player's
 * line. Backend lines share one JSON reader, while a quiz line is copied member by member. The
 * kind is computed at each call from the line's content and the player signed in at that moment,
 * so it is not stored and can change with the sign-in.
 */
#include "ui/widgets/ChatMessageDataBase.h"

#include <algorithm>

#include "core/utils/log/Logg.h"
#include "core/mapping/RecordImpl.h"
#include "data/player/PlayerStats.h"
#include "engine/loop/Scene.h"
#include "ui/widgets/QuizMessageData.h"

namespace Vorl::Chat {

VORL_RECORD_IMPL(ChatMessageDataBase, ChatTranslationMessageData, ChatReplyMessageDataBase, ChatMessageData,
                 ChatGiftMessageData, GiftAnswerMessageData, TopicMessageData)

namespace {
// Returns null when the text does not start an object, so callers must check the result. A failed
// member read still gives a line.
template <class T, class Wire>
std::shared_ptr<T> ReadLine(const Wire& wire, const char* what) {
  const std::string& text = wire.json.text;
  const size_t first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos || text[first] != '{') {
    // Empty text and a bare "null" count as no line and stay silent; anything else, such as "[1]",
    // is logged.
    if (!text.empty() && text != "null") Logg::LogError(std::string("[RoomChatView] A ") + what + " that is no object was left out");
    return nullptr;
  }
  auto line = std::make_shared<T>();
  std::string error;
  // A member of the wrong type keeps its default; the rest of the line is shown.
  if (!Records::ReadJson(text, *line, error)) Logg::LogWarning(std::string("[RoomChatView] ") + what + ": " + error);
  return line;
}
}  // namespace

const Profile* SignedInProfile() {
  PlayerStats* stats = PlayerStats::Current();
  // A profile with user id 0 counts as nobody signed in.
  if (!stats || stats->profile().userId == 0) return nullptr;
  return &stats->profile();
}

uint64_t SignedInUserId() {
  const Profile* me = SignedInProfile();
  return me ? me->userId : 0;
}

bool ChatMessageData::isOwn() const {
  const uint64_t me = SignedInUserId();
  // Without the zero check, a sender with id 0 would count as the player's own while nobody is
  // signed in.
  return me != 0 && user && user->userId == me;
}

bool ChatMessageData::IsAddressedTo(uint64_t userId) const {
  // Id 0 matches nobody, even if the list holds a 0.
  return userId != 0 && std::find(receivers.begin(), receivers.end(), userId) != receivers.end();
}

std::string ChatMessageData::type() const {
  const bool own = isOwn();
  const bool reply = !replyId.empty();
  // The order decides: a sticker wins over an image, and replies are tested before plain lines. A
  // text reply has no kind of its own: with a replyId, stickerId 0 and no image it ends as
  // ChatMessage or ChatMeMessage.
  if (stickerId != 0 && reply) return own ? ChatMessageDataType::ChatMeStickerReplyMessage : ChatMessageDataType::ChatStickerReplyMessage;
  if (hasImage() && reply) return own ? ChatMessageDataType::ChatMeImageReplyMessage : ChatMessageDataType::ChatImageReplyMessage;
  if (stickerId != 0) return own ? ChatMessageDataType::ChatMeStickerMessage : ChatMessageDataType::ChatStickerMessage;
  if (!hasImage()) return own ? ChatMessageDataType::ChatMeMessage : ChatMessageDataType::ChatMessage;
  return own ? ChatMessageDataType::ChatMeImageMessage : ChatMessageDataType::ChatImageMessage;
}

std::shared_ptr<ChatMessageData> ReadChatLine(const Vorl::ChatMessageData& wire) {
  return ReadLine<ChatMessageData>(wire, "chat line");
}

std::shared_ptr<TopicMessageData> ReadTopicLine(const Vorl::TopicMessageData& wire) {
  return ReadLine<TopicMessageData>(wire, "topic line");
}

std::shared_ptr<ChatGiftMessageData> ReadGiftLine(const Vorl::ChatGiftMessageData& wire) {
  return ReadLine<ChatGiftMessageData>(wire, "gift line");
}

std::shared_ptr<GiftAnswerMessageData> ReadGiftAnswerLine(const Vorl::GiftAnswerMessageData& wire) {
  return ReadLine<GiftAnswerMessageData>(wire, "gift answer line");
}

std::shared_ptr<QuizMessageData> MakeQuizLine(const Vorl::QuizMessageData& quiz) {
  // Only the quiz members are filled; the inherited id, user and replyId keep their defaults, so
  // isOwn is false for this line.
  auto line = std::make_shared<QuizMessageData>();
  // The kind decides between the question and the answer panel.
  line->quizType = quiz.quizType;
  line->titleText = quiz.titleText;
  line->emojiText = quiz.emojiText;
  line->descriptionText = quiz.descriptionText;
  line->reward = quiz.reward;
  line->winner = quiz.winner;
  return line;
}

}  // namespace Vorl::Chat
