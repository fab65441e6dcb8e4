#pragma once
// The chat line records: one class tree whose `type` is the line's kind and picks its row view.
// Players' lines, topic and gift lines come from the backend (read from their JSON here); every
// other kind is made on the device by the room chat view. Handlers are set by the chat view before
// a line is shown and never travel on the wire.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/mapping/RecordMacros.h"
#include "core/mapping/RecordMapping.h"
#include "net/records/MessengerConfigRecords.h"
#include "net/records/ProductBasic.h"
#include "net/records/Profile.h"
#include "engine/loop/Scene.h"
#include "engine/ui/Geometry.h"
#include "net/records/ChatLineRecords.h"
#include "net/records/OffersRecords.h"
#include "ui/widgets/paging/ScrollUtilities.h"

namespace Vorl {
struct QuizMessageData;
class ToDVoting;
namespace Config {
struct ShortToDContext;
struct ToDZoomPictureInfo;
struct ToDCompetitionLeaderPair;
struct ToDCompetitionUserRankItem;
}  // namespace Config
}  // namespace Vorl

namespace Vorl::Chat {

class ChatMessagePartsPool;

// The kind keys of the lines whose kind is computed or shared by several records.
struct ChatMessageDataType {
  static constexpr const char* ChatMessage = "ChatMessage";
  static constexpr const char* ChatMeMessage = "ChatMeMessage";
  static constexpr const char* ChatImageTechMessage = "ChatImageTechMessage";
  static constexpr const char* ChatStickerMessage = "ChatStickerMessage";
  static constexpr const char* ChatMeStickerMessage = "ChatMeStickerMessage";
  static constexpr const char* ChatImageMessage = "ChatImageMessage";
  static constexpr const char* ChatMeImageMessage = "ChatMeImageMessage";
  static constexpr const char* ChatGiftProfileMessage = "ChatGiftProfileMessage";
  static constexpr const char* ChatGiftStackProfileMessage = "ChatGiftStackProfileMessage";
  static constexpr const char* ChatStickerReplyMessage = "ChatStickerReplyMessage";
  static constexpr const char* ChatImageReplyMessage = "ChatImageReplyMessage";
  static constexpr const char* ChatMeStickerReplyMessage = "ChatMeStickerReplyMessage";
  static constexpr const char* ChatMeImageReplyMessage = "ChatMeImageReplyMessage";
  static constexpr const char* ChatQuizMessage = "ChatQuizMessage";
  static constexpr const char* ChatToDMessage = "ChatToDMessage";
  static constexpr const char* ChatTopicMessage = "ChatTopicMessage";
};

// The user id of the signed-in player, 0 when no player is signed in.
uint64_t SignedInUserId();
// The signed-in player's profile, none when no player is signed in.
const Profile* SignedInProfile();

class ChatMessageDataBase : public Widgets::AScrollElementData {
 public:
  std::string type() const override { return "ChatMessageBase"; }
  // The server's id; local lines have none or a local one.
  std::string id;
};
VORL_RECORD(ChatMessageDataBase, VORL_FIELD(id))

class ChatTranslationMessageData : public ChatMessageDataBase {
 public:
  bool isAutoTranslationOn = false;
  std::string translatedText;
  std::string lang;
  MessageTranslationStatus translationStatus = MessageTranslationStatus::Original;
};
VORL_RECORD_DERIVED(ChatTranslationMessageData, ChatMessageDataBase, VORL_FIELD(isAutoTranslationOn),
                    VORL_FIELD(translatedText), VORL_FIELD(lang), VORL_FIELD(translationStatus))

// A line that can be answered and can quote another.
class ChatReplyMessageDataBase : public ChatTranslationMessageData {
 public:
  std::string replyId;
  std::shared_ptr<Profile> user;
  // Linked on the device from `replyId`.
  std::shared_ptr<ChatReplyMessageDataBase> repliedMessageData;
  std::function<void(const std::shared_ptr<ChatReplyMessageDataBase>&)> onReply;
  std::function<void(const std::shared_ptr<Widgets::AScrollElementData>&)> onReplyPressed;

  uint64_t senderId() const { return user ? user->userId : 0; }
};
VORL_RECORD_DERIVED(ChatReplyMessageDataBase, ChatTranslationMessageData, VORL_FIELD(replyId), VORL_FIELD(user))

class ChatMessageData;
using ChatLinePressed = std::function<void(engine::Rect, const std::shared_ptr<ChatMessageDataBase>&)>;

// A player's line: text, sticker or image.
class ChatMessageData : public ChatReplyMessageDataBase {
 public:
  std::string type() const override;
  std::string text;
  int32_t stickerId = 0;
  Attachment attachment;
  std::vector<uint64_t> receivers;
  bool isError = false;
  bool isSelected = false;
  ChatLinePressed onErrorPressed;
  ChatLinePressed onMsgPressed;
  std::function<void(const std::shared_ptr<Profile>&)> onAvatarPressed;
  std::function<void(const std::string& urlFull, uint64_t userId)> onImagePressed;

  bool isOwn() const;
  bool hasImage() const { return attachment.image && !attachment.image->urlPreview.empty(); }
  bool IsAddressedTo(uint64_t userId) const;
};
VORL_RECORD_DERIVED(ChatMessageData, ChatReplyMessageDataBase, VORL_FIELD(text), VORL_FIELD(stickerId),
                    VORL_FIELD(attachment), VORL_FIELD(receivers))

class QuizMessageData : public ChatMessageData {
 public:
  std::string type() const override { return ChatMessageDataType::ChatQuizMessage; }
  Config::QuizType quizType{};
  std::string titleText;
  std::string emojiText;
  std::string descriptionText;
  std::shared_ptr<ProductBasic> reward;
  std::shared_ptr<ShortProfile> winner;
};

class ChatGiftMessageData : public ChatReplyMessageDataBase {
 public:
  std::string type() const override { return "ChatGiftMessage"; }
  int32_t count = 0;
  uint32_t giftId = 0;
  std::string text;
  uint64_t receiverId = 0;
  uint64_t senderId = 0;
  std::string receiverName;
  int32_t receiverSex = 0;
  std::string senderName;
  int32_t senderSex = 0;
};
VORL_RECORD_DERIVED(ChatGiftMessageData, ChatReplyMessageDataBase, VORL_FIELD(count), VORL_FIELD(giftId),
                    VORL_FIELD(text), VORL_FIELD(receiverId), VORL_FIELD(senderId),
                    VORL_FIELD_AS(receiverName, "receiver_name"), VORL_FIELD_AS(receiverSex, "receiver_sex"),
                    VORL_FIELD_AS(senderName, "sender_name"), VORL_FIELD_AS(senderSex, "sender_sex"))

class GiftAnswerMessageData : public ChatGiftMessageData {
 public:
  std::string type() const override { return "GiftAnswerMessage"; }
  bool isFreeNovice = false;
  bool isNoviceGiftAnswer = false;
  std::function<void(const std::shared_ptr<GiftAnswerMessageData>&)> onMsgPressed;
};
VORL_RECORD_DERIVED(GiftAnswerMessageData, ChatGiftMessageData, VORL_FIELD(isFreeNovice), VORL_FIELD(isNoviceGiftAnswer))

class GiftProfileMessageData : public ChatReplyMessageDataBase {
 public:
  std::string type() const override { return ChatMessageDataType::ChatGiftProfileMessage; }
  std::shared_ptr<ShortProfile> profile;
  std::shared_ptr<ChatGiftMessageData> chatGiftMessageData;
  std::function<void(const std::shared_ptr<GiftProfileMessageData>&)> onMsgPressed;
  std::function<void(const std::shared_ptr<GiftProfileMessageData>&)> onAvatarPressed;
};

class GiftStackProfileMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return ChatMessageDataType::ChatGiftStackProfileMessage; }
  std::vector<std::shared_ptr<GiftProfileMessageData>> stack;
  std::function<void(const std::string& id, bool expand)> onExpandPressed;
  // Kept by the chat across row reuse.
  bool isExpanded = false;
};

class ChatImageTechMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return ChatMessageDataType::ChatImageTechMessage; }
  bool isError = false;
};

class ChatSystemMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return "ChatSystemMessage"; }
  std::string text;
};

class TopicMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return ChatMessageDataType::ChatTopicMessage; }
  std::string message;
  std::string characterImageId;
};
VORL_RECORD_DERIVED(TopicMessageData, ChatMessageDataBase, VORL_FIELD(message), VORL_FIELD(characterImageId))

// A line of our own with one text and, for most kinds, a press handler.
class ChatNoticeMessageData : public ChatMessageDataBase {
 public:
  std::string text;
  std::function<void()> onMsgPressed;
};

#define VORL_CHAT_NOTICE_KIND(Record, kind)                        \
  class Record : public ChatNoticeMessageData {                    \
   public:                                                         \
    std::string type() const override { return kind; }             \
  };
VORL_CHAT_NOTICE_KIND(AdsMessageData, "AdsChatMessage")
VORL_CHAT_NOTICE_KIND(VorlPassMessageData, "VorlPassChatMessage")
VORL_CHAT_NOTICE_KIND(EntertainersChatMessageData, "EntertainersChatMessage")
VORL_CHAT_NOTICE_KIND(SpeakersRoomChatMessageData, "SpeakersRoomChatMessage")
VORL_CHAT_NOTICE_KIND(GoToSpeakersRoomChatMessageData, "GoToSpeakersRoomMessage")
VORL_CHAT_NOTICE_KIND(VipSystemPromoChatMessageData, "VipSystemChatMessage")
VORL_CHAT_NOTICE_KIND(SpeakersRoomJoinSlotMessageData, "SpeakersRoomJoinSlotMessage")
VORL_CHAT_NOTICE_KIND(RoomMusicPlayChatMessageData, "RoomMusicPlayChatMessage")
#undef VORL_CHAT_NOTICE_KIND

class AdsRewardedMessageData : public ChatNoticeMessageData {
 public:
  std::string type() const override { return "AdsChatRewardedMessage"; }
  // `text` is a localisation key here.
  AdPoint adPoint;
};

class SVipMessageData : public ChatNoticeMessageData {
 public:
  std::string type() const override { return "SVipChatMessage"; }
  bool isRedesign = false;
  // The text is one of the module's configured texts (shown plain), not our localised one.
  bool isConfiguredText = false;
};

class LinkChatMessageData : public ChatNoticeMessageData {
 public:
  std::string type() const override { return "LinkChatMessage"; }
  std::shared_ptr<ProductBasic> product;
};

class FruitRouletteWinMessageData : public ChatNoticeMessageData {
 public:
  std::string type() const override { return "FruitRouletteWinMessage"; }
  std::shared_ptr<ShortProfile> user;
  uint64_t winAmount = 0;
};

class RoomChangeBackgroundMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return "RoomChangeBackgroundMessage"; }
  std::shared_ptr<ShortProfile> user;
};

class SendNoviceGiftMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return "SendNoviceGiftMessage"; }
  std::shared_ptr<ShortProfile> user;
  std::function<void(uint64_t userId)> onMsgPressed;
};

class RoleMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return "RoleChatMessage"; }
  std::string roleIc;
  int32_t roleId = 0;
};

class ToDCompetitionMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return "ToDCompetitionMessage"; }
  std::string messageType;
  std::string competitionId;
  std::function<void(const std::string& messageType, const std::string& competitionId)> onMsgPressed;
  // The winners and the player's own result, once the competition has finished.
  std::shared_ptr<Config::ToDCompetitionLeaderPair> leaderPair;
  std::shared_ptr<Config::ToDCompetitionUserRankItem> myResult;
};

// A truth-or-dare task line: the task's context, built from pooled message parts by its view.
class ChatToDMessageData : public ChatMessageDataBase {
 public:
  std::string type() const override { return ChatMessageDataType::ChatToDMessage; }
  std::shared_ptr<Config::ShortToDContext> context;
  // The pool of the chat that made the line.
  engine::Weak<ChatMessagePartsPool> partsPool;
  // The open voting on the task, or none.
  std::shared_ptr<ToDVoting> voting;
  bool canVoteOther = false;
  std::function<void(const std::shared_ptr<ShortProfile>&)> onAvatarPressed;
  // A look-alike line's picture, tapped: the zoomed picture with the photo shown beside it.
  std::function<void(const Config::ToDZoomPictureInfo&, const std::shared_ptr<UserPhoto>&)> onZoomPicture;
};

// ---- Reading the backend's lines

// A player's line from its JSON; none when the JSON is no object.
std::shared_ptr<ChatMessageData> ReadChatLine(const Vorl::ChatMessageData& wire);
std::shared_ptr<TopicMessageData> ReadTopicLine(const Vorl::TopicMessageData& wire);
std::shared_ptr<ChatGiftMessageData> ReadGiftLine(const Vorl::ChatGiftMessageData& wire);
std::shared_ptr<GiftAnswerMessageData> ReadGiftAnswerLine(const Vorl::GiftAnswerMessageData& wire);
// The quiz line the room logic made from its push, with its kind copied.
std::shared_ptr<QuizMessageData> MakeQuizLine(const Vorl::QuizMessageData& quiz);

}  // namespace Vorl::Chat
